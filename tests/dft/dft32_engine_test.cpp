// The single-precision engine's plans and routines on a stand-in record: plan tables of the worked
// examples, every method against a long-double DFT, forward∘inverse = N·x, in place = out of place,
// separate = interleaved, and the out-of-order mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "dft/dft32_chirp.hpp"
#include "dft/dft32_direct.hpp"
#include "dft/dft32_mixed.hpp"
#include "dft/dft32_outord.hpp"
#include "dft/dft32_plan.hpp"
#include "dft/dft32_real.hpp"
#include "dft32_ref.hpp"
#include "fft/fft_mem.hpp"

namespace {

using namespace olks;
using namespace olks::test;
using dft32::C;

struct Rec {
  std::int32_t radix, remain, before, block;
  Olk32fc* radixTable;
  Olk32fc* passTwiddles;
};
struct Spec {
  std::int32_t len, bufSize, outOrd, chirpLen, lastFactor;
  Olk32fc* chirp;
  Olk32fc* chirpSpectrum;
  OlksFFTSpec_C_32fc* chirpFftSpec;
  std::int32_t* permTable;
  Rec factors[20];
};

bool factorize(Spec* s, int len) {
  int L = len, n = 0;
  while (L % 4 == 0) { s->factors[n++].radix = 4; L /= 4; }
  if (L % 2 == 0) { s->factors[n++].radix = 4; s->factors[0].radix = 2; L /= 2; }
  if (L >= 9) {
    int d = 3;
    do {
      if (L % d == 0) { s->factors[n++].radix = d; L /= d; }
      else if ((d += 2) > 150) return false;
    } while (L >= d * d);
  }
  if (n == 0 || L > 150) return false;
  s->lastFactor = n - 1;
  int p = 1;
  for (int i = 0; i < n; ++i) {
    s->factors[i].before = p;
    p *= s->factors[i].radix;
    s->factors[i].remain = len / p;
  }
  return true;
}

std::vector<C> twiddle_table(int N) {
  std::vector<C> t(N);
  const long double pi = 3.141592653589793238462643383279502884L;
  for (int k = 0; k < N; ++k) {
    const long double a = 2 * pi * k / N;
    t[k] = {static_cast<float>(std::cos(a)), static_cast<float>(-std::sin(a))};
  }
  return t;
}

void free_spec(Spec* s) {
  olksFree(s->chirp);
  olksFree(s->chirpSpectrum);
  olksFree(s->permTable);
  if (s->chirpFftSpec) olksFFTFree_C_32fc(s->chirpFftSpec);
  const void* last = nullptr;
  for (int k = 0; k <= s->lastFactor + 1; ++k) {
    olksFree(s->factors[k].passTwiddles);
    if (s->factors[k].radixTable && s->factors[k].radixTable != last) olksFree(s->factors[k].radixTable);
    last = s->factors[k].radixTable ? s->factors[k].radixTable : last;
  }
  delete s;
}

struct Plan {
  Spec* s = new Spec{};
  std::vector<std::uint8_t> buf;
  Plan(int N, bool outOrd = false) {
    s->len = N;
    s->outOrd = outOrd;
    EXPECT_TRUE(factorize(s, N)) << N;
    const auto t = twiddle_table(N);
    EXPECT_EQ(dft32::ownsDFTInitMixed_32fc(s, N, t.data(), N, fft::LibMem{}), 0);
    buf.resize(s->bufSize + 64);
  }
  ~Plan() { free_spec(s); }
  std::uint8_t* b() { return fft::align16(buf.data()); }
};

}  // namespace

namespace {

std::vector<std::int32_t> digits(const Spec* s) {
  return std::vector<std::int32_t>(s->permTable, s->permTable + s->factors[s->lastFactor].block);
}

TEST(Dft32Plan, WorkedExamples) {
  {
    Plan p(6);
    EXPECT_EQ(p.s->lastFactor, 0);
    EXPECT_EQ(p.s->factors[0].radix, 2);
    EXPECT_EQ(p.s->factors[0].remain, 3);
    EXPECT_EQ(p.s->factors[0].before, 1);
    EXPECT_EQ(p.s->factors[0].block, 1);
    EXPECT_EQ(digits(p.s), std::vector<std::int32_t>{0});
    EXPECT_EQ(p.s->bufSize, 88);
  }
  {
    Plan p(894);
    EXPECT_EQ(p.s->lastFactor, 1);
    EXPECT_EQ(p.s->factors[0].radix, 2);
    EXPECT_EQ(p.s->factors[1].radix, 3);
    EXPECT_EQ(p.s->factors[1].remain, 149);
    ASSERT_NE(p.s->factors[2].radixTable, nullptr);
    EXPECT_EQ(p.s->factors[0].radixTable, nullptr);
    EXPECT_EQ(p.s->factors[1].radixTable, nullptr);
    EXPECT_EQ(p.s->bufSize, 8 * 894 + 8 * 447 + 16);
    EXPECT_EQ(digits(p.s), (std::vector<std::int32_t>{0, 1}));
  }
  {
    Plan p(196);
    EXPECT_EQ(p.s->lastFactor, 1);
    EXPECT_EQ(p.s->factors[0].radix, 4);
    EXPECT_EQ(p.s->factors[1].radix, 7);
    EXPECT_EQ(p.s->factors[1].remain, 7);
    ASSERT_NE(p.s->factors[1].radixTable, nullptr);
    EXPECT_EQ(p.s->factors[1].radixTable, p.s->factors[2].radixTable);
    EXPECT_EQ(digits(p.s), (std::vector<std::int32_t>{0, 1, 2, 3}));
  }
  {
    Plan p(1800);
    const int radix[] = {2, 4, 3, 3, 5}, count[] = {1, 2, 8, 24, 72};
    ASSERT_EQ(p.s->lastFactor, 4);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(p.s->factors[k].radix, radix[k]);
      EXPECT_EQ(p.s->factors[k].block, count[k]);
    }
    EXPECT_EQ(p.s->factors[4].remain, 5);
    EXPECT_EQ(p.s->bufSize, 21616);
    const auto d = digits(p.s);
    ASSERT_EQ(d.size(), 72u);
    // Offsets of the innermost groups: mixed-radix digit reversal over 2, 4, 3, 3.
    for (int g = 0; g < 72; ++g) {
      int i = g, o = 0;
      const int rs[] = {2, 4, 3, 3}, st[] = {1, 2, 8, 24};
      int w[4];
      for (int k = 3; k >= 0; --k) { w[k] = i % rs[k]; i /= rs[k]; }
      for (int k = 0; k < 4; ++k) o += w[k] * st[k];
      EXPECT_EQ(d[g], o) << g;
    }
  }
  {
    Plan p(2400);
    const int count[] = {1, 1, 4, 16, 48};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p.s->factors[k].block, count[k]);
    EXPECT_EQ(digits(p.s).size(), 48u);
  }
  {
    Plan p(1500, true);  // out-of-order request of a short length: in-order plan
    EXPECT_EQ(p.s->outOrd, 0);
    EXPECT_NE(p.s->permTable, nullptr);
  }
  {
    Plan p(2025, true);
    EXPECT_EQ(p.s->outOrd, 1);
    EXPECT_EQ(p.s->permTable, nullptr);
  }
}

// Every allocation of the plan failing in turn: -9, and everything built so far is in the record.
struct CountMem {
  int fail_at, calls = 0;
  void* alloc(std::int64_t n) { return calls++ == fail_at ? nullptr : fft::LibMem{}.alloc(n); }
  void release(void* p) const { olksFree(p); }
};
TEST(Dft32Plan, AllocationFailure) {
  for (int N : {1800, 196, 2025}) {
    for (int k = 0;; ++k) {
      Spec* s = new Spec{};
      s->len = N;
      s->outOrd = N == 2025;
      ASSERT_TRUE(factorize(s, N));
      const auto t = twiddle_table(N);
      struct M {
        CountMem* c;
        void* alloc(std::int64_t n) const { return c->alloc(n); }
        void release(void* p) const { c->release(p); }
      };
      CountMem cm{k};
      const OlkStatus st = dft32::ownsDFTInitMixed_32fc(s, N, t.data(), N, M{&cm});
      free_spec(s);
      if (cm.calls <= k) { EXPECT_EQ(st, 0); break; }
      EXPECT_EQ(st, olkStatusNotEnoughMemory) << N << " " << k;
    }
  }
}

std::vector<int> mixed_lengths() {
  std::vector<int> v;
  for (int n = 5; n <= 64; ++n) {
    Spec s{};
    if ((n & (n - 1)) != 0 && factorize(&s, n)) v.push_back(n);
  }
  for (int n : {150, 196, 894, 1000, 1800, 2001, 2010, 2025, 2400, 4620, 6006}) v.push_back(n);
  return v;
}

TEST(Dft32Mixed, ComplexAgainstReference) {
  for (int N : mixed_lengths()) {
    Plan p(N);
    const auto x = seeded_cplx(N, N);
    for (int dir : {1, -1}) {
      const auto ref = ref_dft(widen(x), dir);
      std::vector<C> y(N), z = x;
      std::vector<float> re(N), im(N), yre(N), yim(N);
      for (int i = 0; i < N; ++i) { re[i] = x[i].re; im[i] = x[i].im; }
      if (dir > 0) {
        dft32::ownsDFTMixedFwd_32fc(p.s, x.data(), y.data(), p.b());
        dft32::ownsDFTMixedFwd_32fc(p.s, z.data(), z.data(), p.b());
        dft32::ownsDFTMixedFwd_32f(p.s, re.data(), im.data(), yre.data(), yim.data(), p.b());
      } else {
        dft32::ownsDFTMixedInv_32fc(p.s, x.data(), y.data(), p.b());
        dft32::ownsDFTMixedInv_32fc(p.s, z.data(), z.data(), p.b());
        dft32::ownsDFTMixedInv_32f(p.s, re.data(), im.data(), yre.data(), yim.data(), p.b());
      }
      EXPECT_LT(rel_err(y.data(), ref), 3e-6) << N << " dir " << dir;
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0) << N;
      for (int i = 0; i < N; ++i) {
        EXPECT_EQ(yre[i], y[i].re) << N << " " << i;
        EXPECT_EQ(yim[i], y[i].im) << N << " " << i;
      }
    }
  }
}

TEST(Dft32Mixed, RealOddAgainstReference) {
  for (int N : {9, 15, 21, 25, 27, 45, 49, 105, 147, 343, 441, 1005, 2025, 2187, 3375, 6125}) {
    Plan p(N);
    const auto x = seeded_real(N, N);
    const auto ref = ref_dft(widen(x), 1);
    std::vector<float> y(N), z = x, back(N);
    dft32::ownsDFTMixedFwd_R_32f(p.s, x.data(), y.data(), p.b());
    dft32::ownsDFTMixedFwd_R_32f(p.s, z.data(), z.data(), p.b());
    EXPECT_LT(rel_err(unpack_odd(y.data(), N).data(), ref), 3e-6) << N;
    EXPECT_EQ(std::memcmp(y.data(), z.data(), 4 * N), 0) << N;
    // Inverse of the exact spectrum gives N·x.
    std::vector<float> X(N);
    X[0] = static_cast<float>(ref[0].real());
    for (int k = 1; 2 * k < N + 1; ++k) {
      X[2 * k - 1] = static_cast<float>(ref[k].real());
      X[2 * k] = static_cast<float>(ref[k].imag());
    }
    std::vector<float> w = X;
    dft32::ownsDFTMixedInv_R_32f(p.s, X.data(), back.data(), p.b());
    dft32::ownsDFTMixedInv_R_32f(p.s, w.data(), w.data(), p.b());
    EXPECT_EQ(std::memcmp(back.data(), w.data(), 4 * N), 0) << N;
    double e = 0;
    for (int i = 0; i < N; ++i) e = std::max(e, std::abs(back[i] / N - static_cast<double>(x[i])));
    EXPECT_LT(e, 3e-6) << N;
  }
}

// Position i = d_0 + r_0·(d_1 + … + r_(K-1)·(d_K + r_K·d_p)) holds X(d_p + m·(d_K + r_K·(… + r_1·d_0))).
int out_ord_index(const Spec* s, int i) {
  const int K = s->lastFactor;
  std::vector<int> d(K + 1);
  for (int k = 0; k <= K; ++k) { d[k] = i % s->factors[k].radix; i /= s->factors[k].radix; }
  int k = 0;
  for (int j = 0; j <= K; ++j) k = k * s->factors[j].radix + d[j];
  return i + s->factors[K].remain * k;
}

TEST(Dft32OutOrd, MappingAndRoundTrip) {
  for (int N : {2010, 2025, 2086, 4620, 6006, 9999}) {
    Plan p(N, true);
    ASSERT_EQ(p.s->outOrd, 1);
    const auto x = seeded_cplx(N, N);
    const auto ref = ref_dft(widen(x), 1);
    std::vector<C> y(N), z = x;
    dft32::ownsDFTOutOrdFwd_32fc(p.s, x.data(), y.data(), p.b());
    dft32::ownsDFTOutOrdFwd_32fc(p.s, z.data(), z.data(), p.b());
    EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0);
    std::vector<cld> perm(N);
    for (int i = 0; i < N; ++i) perm[i] = ref[out_ord_index(p.s, i)];
    EXPECT_LT(rel_err(y.data(), perm), 3e-6) << N;
    std::vector<C> back(N);
    dft32::ownsDFTOutOrdInv_32fc(p.s, y.data(), back.data(), p.b());
    dft32::ownsDFTOutOrdInv_32fc(p.s, z.data(), z.data(), p.b());
    EXPECT_EQ(std::memcmp(back.data(), z.data(), 8 * N), 0);
    std::vector<cld> nx(N);
    for (int i = 0; i < N; ++i) nx[i] = cld(x[i].re, x[i].im) * static_cast<long double>(N);
    EXPECT_LT(rel_err(back.data(), nx), 3e-6) << N;
  }
}

TEST(Dft32OutOrd, NinetyPointOrder) {
  // Records 2, 3, 3 and innermost 5: positions 0 … 6 hold X(0), X(45), X(15), X(60), X(30), X(75), X(5).
  Spec s{};
  ASSERT_TRUE(factorize(&s, 90));
  const int want[] = {0, 45, 15, 60, 30, 75, 5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out_ord_index(&s, i), want[i]);
}

TEST(Dft32Direct, ComplexAndRealAgainstReference) {
  for (int N : {5, 7, 11, 13, 17, 31, 61, 127, 149, 179}) {
    const auto t = twiddle_table(N);
    C* dt = dft32::ownsDFTInitDirTable_32fc(N, t.data(), N, fft::LibMem{});
    std::vector<std::uint8_t> buf(8 * N + 32);
    const auto x = seeded_cplx(N, N);
    for (int dir : {1, -1}) {
      std::vector<C> y(N), z = x;
      dft32::ownsDFTDirect_CToC_32fc(x.data(), y.data(), N, dir, dt, fft::align16(buf.data()));
      dft32::ownsDFTDirect_CToC_32fc(z.data(), z.data(), N, dir, dt, fft::align16(buf.data()));
      EXPECT_LT(rel_err(y.data(), ref_dft(widen(x), dir)), 3e-6) << N;
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0);
    }
    const auto r = seeded_real(N, N + 1);
    std::vector<float> y(N), back(N);
    dft32::ownsDFTDirectFwd_RToPerm_32f(r.data(), y.data(), N, dt, buf.data());
    EXPECT_LT(rel_err(unpack_odd(y.data(), N).data(), ref_dft(widen(r), 1)), 3e-6) << N;
    dft32::ownsDFTDirectInv_PermToR_32f(y.data(), back.data(), N, dt, buf.data());
    for (int i = 0; i < N; ++i) EXPECT_NEAR(back[i] / N, r[i], 3e-6) << N;
    olksFree(dt);
  }
}

TEST(Dft32Direct, RecombinationOfEvenReal) {
  for (int N : {10, 12, 14, 22, 36, 60, 298}) {
    const int M = N / 2;
    const auto T = twiddle_table(N);
    C* A = dft32::ownsDFTInitRealFwd_32f(N, T.data(), fft::LibMem{});
    C* B = dft32::ownsDFTInitRealInv_32f(N, T.data(), fft::LibMem{});
    const auto x = seeded_real(N, N);
    // Z = the exact M-point DFT of the pairs, rounded.
    std::vector<cld> z(M);
    for (int n = 0; n < M; ++n) z[n] = cld(x[2 * n], x[2 * n + 1]);
    const auto Z = ref_dft(z, 1);
    std::vector<float> d(N);
    for (int k = 0; k < M; ++k) { d[2 * k] = static_cast<float>(Z[k].real()); d[2 * k + 1] = static_cast<float>(Z[k].imag()); }
    dft32::ownsDFTRecombFwd_32f(d.data(), M, A);
    const auto X = ref_dft(widen(x), 1);
    std::vector<C> full(N);
    full[0] = {d[0], 0};
    full[M] = {d[1], 0};
    for (int k = 1; k < M; ++k) { full[k] = {d[2 * k], d[2 * k + 1]}; full[N - k] = {d[2 * k], -d[2 * k + 1]}; }
    EXPECT_LT(rel_err(full.data(), X), 3e-6) << N;
    // Inverse: 2·Z from the Perm spectrum.
    std::vector<float> twoZ(N);
    dft32::ownsDFTRecombInv_32f(d.data(), twoZ.data(), M, B);
    std::vector<cld> zz(M);
    for (int k = 0; k < M; ++k) zz[k] = 2.0L * Z[k];
    EXPECT_LT(rel_err(reinterpret_cast<C*>(twoZ.data()), zz), 3e-6) << N;
    std::vector<float> same = d;
    dft32::ownsDFTRecombInv_32f(same.data(), same.data(), M, B);
    EXPECT_EQ(std::memcmp(same.data(), twoZ.data(), 4 * N), 0);
    olksFree(A);
    olksFree(B);
  }
}

TEST(Dft32Chirp, ComplexRealAndSeparate) {
  for (int N : {151, 181, 1009, 4099}) {
    Spec* s = new Spec{};
    s->len = N;
    const auto t2 = twiddle_table(2 * N);
    ASSERT_EQ(dft32::ownsDFTInitChirp_32fc(s, N, t2.data(), 2 * N, fft::LibMem{}, [](int) { return static_cast<C*>(nullptr); }), 0);
    int M = 1;
    while (M < 2 * N - 1) M *= 2;
    EXPECT_EQ(s->chirpLen, M);
    int fb = 0;
    olksFFTGetBufSize_C_32fc(s->chirpFftSpec, &fb);
    EXPECT_EQ(s->bufSize, 8 * M + 16 + fb);
    std::vector<std::uint8_t> buf(s->bufSize + 16);
    auto* b = fft::align16(buf.data());
    const auto x = seeded_cplx(N, N);
    for (int dir : {1, -1}) {
      std::vector<C> y(N), z = x;
      std::vector<float> re(N), im(N);
      for (int i = 0; i < N; ++i) { re[i] = x[i].re; im[i] = x[i].im; }
      EXPECT_EQ(dft32::ownsDFTChirp_CToC_32fc(s, x.data(), y.data(), N, dir, b), 0);
      EXPECT_EQ(dft32::ownsDFTChirp_CToC_32fc(s, z.data(), z.data(), N, dir, b), 0);
      EXPECT_EQ(dft32::ownsDFTChirp_CToC_32f(s, re.data(), im.data(), re.data(), im.data(), dir, b), 0);
      EXPECT_LT(rel_err(y.data(), ref_dft(widen(x), dir)), 2e-5) << N;
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0);
      for (int i = 0; i < N; ++i) { EXPECT_EQ(re[i], y[i].re); EXPECT_EQ(im[i], y[i].im); }
    }
    const auto r = seeded_real(N, N + 3);
    std::vector<float> y(N), back(N);
    EXPECT_EQ(dft32::ownsDFTChirpFwd_RToPerm_32f(s, r.data(), y.data(), b), 0);
    EXPECT_LT(rel_err(unpack_odd(y.data(), N).data(), ref_dft(widen(r), 1)), 2e-5) << N;
    EXPECT_EQ(dft32::ownsDFTChirpInv_PermToR_32f(s, y.data(), back.data(), b), 0);
    for (int i = 0; i < N; ++i) EXPECT_NEAR(back[i] / N, r[i], 2e-5) << N;
    free_spec(s);
  }
}

}  // namespace
