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
#include "core/detail/cpu_level.hpp"
#include "dft/dft_init.hpp"
#include "fft/fft_mem.hpp"
#include "fft/failing_mem.hpp"

namespace {

using namespace olks;
using namespace olks::test;
using dft32::C;

using Spec = dft::DFTSpec32f;

// The engine's builders through a chosen allocator, as the constructors call them.
struct TestEng {
  // Each builder is a template over the allocator, so a test can pass in an allocator that fails
  // on request and the construction code stays the same.
  template <class Mem>
  static OlkStatus mixed(Spec* s, int L, const C* t, int T, const Mem& m) noexcept { return dft::ownsDFTInitMixed(s, L, t, T, m); }
  template <class Mem>
  static OlkStatus chirp(Spec* s, int L, const C* t, int T, const Mem& m) noexcept {
    return dft::ownsDFTInitChirp(s, L, t, T, m);
  }
  template <class Mem>
  static OlkStatus direct(Spec* s, int L, const C* t, int T, const Mem& m) noexcept {
    // The pointer goes into the record before it is tested, so a failed allocation leaves
    // directTable null and is reported through the status.
    s->directTable = dft::ownsDFTInitDirect_32fc(L, t, T, m);
    return s->directTable ? olkStatusNoError : olkStatusNotEnoughMemory;
  }
  template <class Mem>
  static OlkStatus recomb(Spec* s, int N, const C* t, const Mem& m) noexcept {
    return dft::ownsDFTInitRecomb(s, N, t, m);
  }
  // The double-precision overloads are placeholders with matching parameter lists. Should one be
  // reached, -9999 matches neither of the statuses the tests accept from build, so the test fails.
  template <class Mem>
  static OlkStatus mixed(dft::DFTSpec64f*, int, const Olk64fc*, int, const Mem&) noexcept { return -9999; }
  template <class Mem>
  static OlkStatus recomb(dft::DFTSpec64f*, int, const Olk64fc*, const Mem&) noexcept { return -9999; }
};

template <class Mem = fft::LibMem>
OlkStatus build(Spec** s, int N, std::int32_t id, const Mem& m = {}) {
  // Flag 8 asks for no scaling in either direction, which is why the round trips below expect N·x
  // and not x.
  return dft::dft_init<Olk32f, Mem, TestEng>(s, N, 8, 0, id, m);
}

std::vector<C> twiddle_table(int N) {
  C* t = dft::ownsInitTwiddle_32fc(N);
  // The copy lets the library's block go back through olksFree at once, so callers hold an
  // ordinary vector with nothing to release.
  std::vector<C> v(t, t + N);
  olksFree(t);
  return v;
}

// Pairs a record with a work buffer of the size it asks for. The destructor releases s, so a Plan
// must remain the sole owner of its record; tests keep it as a local and lend out p.s and p.b().
struct Plan {
  Spec* s = nullptr;
  std::vector<std::uint8_t> buf;
  explicit Plan(int N, bool outOrd = false) {
    // EXPECT and not ASSERT, because the ASSERT macros return from the enclosing function and
    // cannot be used in a constructor.
    EXPECT_EQ(build(&s, N, outOrd ? dft::kIdOutOrd_32fc : dft::kIdC_32fc), 0) << N;
    // align16 may move the start forward by up to 15 bytes, and the 64 spare bytes cover that
    // shift.
    buf.resize(s->bufSize + 64);
  }
  ~Plan() { dft::ownsDFTFreeSpec(s); }
  std::uint8_t* b() { return fft::align16(buf.data()); }
};

}  // namespace

namespace {

std::vector<std::int32_t> digits(const Spec* s) {
  // The table has one entry per innermost group, and that count is the block of the last factor:
  // 72 entries for N = 1800. An out-of-order plan has a null permTable, so this must not be called
  // on one.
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
    // 88 = 8·6 + 8·3 + 16: N complex values, N/2 more, and 16 bytes. The rows for 894 and 1800
    // follow the same sum.
    EXPECT_EQ(p.s->bufSize, 88);
  }
  {
    // 894 = 2·3·149. Two radix steps leave 149, which is prime and is not split further.
    Plan p(894);
    EXPECT_EQ(p.s->lastFactor, 1);
    EXPECT_EQ(p.s->factors[0].radix, 2);
    EXPECT_EQ(p.s->factors[1].radix, 3);
    EXPECT_EQ(p.s->factors[1].remain, 149);
    // The entry after lastFactor carries the table for the innermost length, here 149. Radices 2
    // and 3 have no table, as the next two checks show.
    ASSERT_NE(p.s->factors[2].radixTable, nullptr);
    EXPECT_EQ(p.s->factors[0].radixTable, nullptr);
    EXPECT_EQ(p.s->factors[1].radixTable, nullptr);
    EXPECT_EQ(p.s->bufSize, 8 * 894 + 8 * 447 + 16);
    EXPECT_EQ(digits(p.s), (std::vector<std::int32_t>{0, 1}));
  }
  {
    // 196 = 4·7·7, so 7 occurs both as a radix and as the innermost length.
    Plan p(196);
    EXPECT_EQ(p.s->lastFactor, 1);
    EXPECT_EQ(p.s->factors[0].radix, 4);
    EXPECT_EQ(p.s->factors[1].radix, 7);
    EXPECT_EQ(p.s->factors[1].remain, 7);
    ASSERT_NE(p.s->factors[1].radixTable, nullptr);
    // Both entries point at one shared table, so code that releases the record has to free that
    // block once, not once per entry.
    EXPECT_EQ(p.s->factors[1].radixTable, p.s->factors[2].radixTable);
    EXPECT_EQ(digits(p.s), (std::vector<std::int32_t>{0, 1, 2, 3}));
  }
  {
    Plan p(1800);
    // Each count is the product of the radices before it: 1, 2, 2·4 = 8, 8·3 = 24, 24·3 = 72. With
    // the last radix 5 and remain 5, 72·5·5 = 1800.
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
      // The last digit of g varies fastest but has the largest stride. For g = 1 the digits are 0,
      // 0, 0, 1 and the offset is 24; for g = 3 they are 0, 0, 1, 0 and the offset is 8.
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
    // The count stays at 1 for the second step, where 1800 already has 2. So block cannot be
    // computed as the product of all earlier radices for every length.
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
    // No permutation table is built here, because the spectrum is left in the order the passes
    // produce.
    EXPECT_EQ(p.s->permTable, nullptr);
  }
}

// Every allocation of a construction failing in turn: -9, nothing stored, nothing left allocated.
TEST(Dft32Plan, AllocationFailure) {
  // The rows reach the different methods: 1800 is mixed, 151 chirp, real 7 direct, while real 12
  // and 302 are even and add the recombination tables on top of a half-length plan.
  const struct { int N; std::int32_t id; } rows[] = {
      {1800, dft::kIdC_32fc}, {2400, dft::kIdC_32fc}, {196, dft::kIdC_32fc}, {894, dft::kIdC_32f},
      {2025, dft::kIdOutOrd_32fc}, {2010, dft::kIdOutOrd_32fc}, {151, dft::kIdC_32fc}, {7, dft::kIdR_32f},
      {302, dft::kIdR_32f}, {12, dft::kIdR_32f}, {2025, dft::kIdR_32f}};
  for (const auto& r : rows) {
    int total = 0;
    {
      FailingMem m;
      Spec* s = nullptr;
      ASSERT_EQ(build(&s, r.N, r.id, m), 0);
      // A first run without failures counts the allocations, so the loop below can fail each of
      // them by its zero-based index.
      total = m.calls;
      EXPECT_GT(total, 2) << r.N;
      // The release must use the allocator that built the record, or its live count would not come
      // back to zero.
      dft::ownsDFTFreeSpec(s, m);
      EXPECT_EQ(m.live, 0) << r.N;
    }
    for (int k = 0; k < total; ++k) {
      FailingMem m;
      m.fail_at = k;
      Spec* s = nullptr;
      EXPECT_EQ(build(&s, r.N, r.id, m), olkStatusNotEnoughMemory) << r.N << " step " << k;
      EXPECT_EQ(s, nullptr);
      EXPECT_EQ(m.live, 0) << r.N << " step " << k;
    }
  }
}

std::vector<int> mixed_lengths() {
  std::vector<int> v;
  for (int n = 5; n <= 64; ++n) {
    Spec s{};
    // n & (n - 1) is zero just for powers of two: 8 & 7 = 0, but 12 & 11 = 8. Those are left out,
    // as are lengths that ownsDFTFactorize turns down.
    if ((n & (n - 1)) != 0 && dft::ownsDFTFactorize(&s, n)) v.push_back(n);
  }
  // The tests hand the record straight to the mixed routines, so a length added here must be one
  // for which dft_init builds a mixed plan.
  for (int n : {150, 196, 894, 1000, 1800, 2001, 2010, 2025, 2400, 4620, 6006}) v.push_back(n);
  return v;
}

TEST(Dft32Mixed, ComplexAgainstReference) {
  for (int N : mixed_lengths()) {
    Plan p(N);
    const auto x = seeded_cplx(N, N);
    for (int dir : {1, -1}) {
      const auto ref = ref_dft(widen(x), dir);
      // z starts as a copy of x and serves as both source and destination, which leaves x intact
      // for the other calls.
      std::vector<C> y(N), z = x;
      std::vector<float> re(N), im(N), yre(N), yim(N);
      for (int i = 0; i < N; ++i) { re[i] = x[i].re; im[i] = x[i].im; }
      if (dir > 0) {
        dft32::ownsDFTMixedFwd_CToC(p.s, x.data(), y.data(), p.b());
        dft32::ownsDFTMixedFwd_CToC(p.s, z.data(), z.data(), p.b());
        dft32::ownsDFTMixedFwd_CToC(p.s, re.data(), im.data(), yre.data(), yim.data(), p.b());
      } else {
        dft32::ownsDFTMixedInv_CToC(p.s, x.data(), y.data(), p.b());
        dft32::ownsDFTMixedInv_CToC(p.s, z.data(), z.data(), p.b());
        dft32::ownsDFTMixedInv_CToC(p.s, re.data(), im.data(), yre.data(), yim.data(), p.b());
      }
      // 3e-6 is about 25 times the float epsilon, which leaves room for rounding to build up over
      // the passes.
      EXPECT_LT(rel_err(y.data(), ref), 3e-6) << N << " dir " << dir;
      // The comparison is on bytes, so even a zero of the other sign counts as a difference.
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0) << N;
      for (int i = 0; i < N; ++i) {
        // Here floats are compared by value, so +0 and -0 pass as equal, unlike in the memcmp
        // above.
        EXPECT_EQ(yre[i], y[i].re) << N << " " << i;
        EXPECT_EQ(yim[i], y[i].im) << N << " " << i;
      }
    }
  }
}

TEST(Dft32Mixed, RealOddAgainstReference) {
  for (int N : {9, 15, 21, 25, 27, 45, 49, 105, 147, 343, 441, 1005, 2025, 2187, 3375, 6125}) {
    // The record is built for the complex type, and the odd-length real routines run on it
    // unchanged.
    Plan p(N);
    const auto x = seeded_real(N, N);
    const auto ref = ref_dft(widen(x), 1);
    std::vector<float> y(N), z = x, back(N);
    dft32::ownsDFTMixedFwd_RToPerm(p.s, x.data(), y.data(), p.b());
    dft32::ownsDFTMixedFwd_RToPerm(p.s, z.data(), z.data(), p.b());
    EXPECT_LT(rel_err(unpack_odd(y.data(), N).data(), ref), 3e-6) << N;
    EXPECT_EQ(std::memcmp(y.data(), z.data(), 4 * N), 0) << N;
    // Inverse of the exact spectrum gives N·x.
    std::vector<float> X(N);
    X[0] = static_cast<float>(ref[0].real());
    // Perm order for odd N: Re X(0), then the pairs Re X(k), Im X(k) at 2k - 1 and 2k. For N = 9,
    // k runs from 1 to 4 and fills elements 1 to 8.
    for (int k = 1; 2 * k < N + 1; ++k) {
      X[2 * k - 1] = static_cast<float>(ref[k].real());
      X[2 * k] = static_cast<float>(ref[k].imag());
    }
    std::vector<float> w = X;
    dft32::ownsDFTMixedInv_PermToR(p.s, X.data(), back.data(), p.b());
    dft32::ownsDFTMixedInv_PermToR(p.s, w.data(), w.data(), p.b());
    EXPECT_EQ(std::memcmp(back.data(), w.data(), 4 * N), 0) << N;
    double e = 0;
    // This error is absolute, per sample after division by N, not relative to the whole signal
    // like rel_err.
    for (int i = 0; i < N; ++i) e = std::max(e, std::abs(back[i] / N - static_cast<double>(x[i])));
    EXPECT_LT(e, 3e-6) << N;
  }
}

// Position i = d_0 + r_0·(d_1 + … + r_(K-1)·(d_K + r_K·d_p)) holds X(d_p + m·(d_K + r_K·(… + r_1·d_0))).
int out_ord_index(const Spec* s, int i) {
  const int K = s->lastFactor;
  std::vector<int> d(K + 1);
  // Digits come off the low end, and what is left of i afterwards is d_p, the index within the
  // innermost transform.
  for (int k = 0; k <= K; ++k) { d[k] = i % s->factors[k].radix; i /= s->factors[k].radix; }
  int k = 0;
  // The digits are put together again with the first one most significant. For radices 2, 3, 3 and
  // remain 5, i = 5 gives digits 1, 2, 0, so k = (1·3 + 2)·3 + 0 = 15, and the result is 0 + 5·15
  // = 75.
  for (int j = 0; j <= K; ++j) k = k * s->factors[j].radix + d[j];
  return i + s->factors[K].remain * k;
}

TEST(Dft32OutOrd, MappingAndRoundTrip) {
  // The lengths are all above 2000, since shorter ones get an in-order plan and would fail the
  // outOrd check.
  for (int N : {2010, 2025, 2086, 4620, 6006, 9999}) {
    Plan p(N, true);
    ASSERT_EQ(p.s->outOrd, 1);
    const auto x = seeded_cplx(N, N);
    const auto ref = ref_dft(widen(x), 1);
    std::vector<C> y(N), z = x;
    dft32::ownsDFTOutOrdFwd_CToC(p.s, x.data(), y.data(), p.b());
    dft32::ownsDFTOutOrdFwd_CToC(p.s, z.data(), z.data(), p.b());
    EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0);
    std::vector<cld> perm(N);
    for (int i = 0; i < N; ++i) perm[i] = ref[out_ord_index(p.s, i)];
    EXPECT_LT(rel_err(y.data(), perm), 3e-6) << N;
    std::vector<C> back(N);
    dft32::ownsDFTOutOrdInv_CToC(p.s, y.data(), back.data(), p.b());
    // z already holds the out-of-order spectrum from the forward call, so the inverse takes it as
    // it is, with no reordering between the two.
    dft32::ownsDFTOutOrdInv_CToC(p.s, z.data(), z.data(), p.b());
    EXPECT_EQ(std::memcmp(back.data(), z.data(), 8 * N), 0);
    std::vector<cld> nx(N);
    for (int i = 0; i < N; ++i) nx[i] = cld(x[i].re, x[i].im) * static_cast<long double>(N);
    EXPECT_LT(rel_err(back.data(), nx), 3e-6) << N;
  }
}

TEST(Dft32OutOrd, NinetyPointOrder) {
  // Records 2, 3, 3 and innermost 5: positions 0 … 6 hold X(0), X(45), X(15), X(60), X(30), X(75), X(5).
  Spec s{};
  // Factorizing alone is enough, as out_ord_index reads just the radices, lastFactor and remain. A
  // full build would not give an out-of-order plan at this length.
  ASSERT_TRUE(dft::ownsDFTFactorize(&s, 90));
  const int want[] = {0, 45, 15, 60, 30, 75, 5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out_ord_index(&s, i), want[i]);
}

TEST(Dft32Direct, ComplexAndRealAgainstReference) {
  for (int N : {5, 7, 11, 13, 17, 31, 61, 127, 149, 179}) {
    const auto t = twiddle_table(N);
    C* dt = dft::ownsDFTInitDirect_32fc(N, t.data(), N, fft::LibMem{});
    std::vector<std::uint8_t> buf(8 * N + 32);
    const auto x = seeded_cplx(N, N);
    for (int dir : {1, -1}) {
      std::vector<C> y(N), z = x;
      dft32::ownsDFTDirect_CToC(x.data(), y.data(), N, dir, dt, fft::align16(buf.data()));
      dft32::ownsDFTDirect_CToC(z.data(), z.data(), N, dir, dt, fft::align16(buf.data()));
      EXPECT_LT(rel_err(y.data(), ref_dft(widen(x), dir)), 3e-6) << N;
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0);
    }
    const auto r = seeded_real(N, N + 1);
    std::vector<float> y(N), back(N);
    dft32::ownsDFTDirectFwd_RToPerm(r.data(), y.data(), N, dt, buf.data());
    EXPECT_LT(rel_err(unpack_odd(y.data(), N).data(), ref_dft(widen(r), 1)), 3e-6) << N;
    // The inverse starts from the computed spectrum, not an exact one, so the tolerance has to
    // cover the rounding of both directions.
    dft32::ownsDFTDirectInv_PermToR(y.data(), back.data(), N, dt, buf.data());
    for (int i = 0; i < N; ++i) EXPECT_NEAR(back[i] / N, r[i], 3e-6) << N;
    olksFree(dt);
  }
}

TEST(Dft32Direct, RecombinationOfEvenReal) {
  for (int N : {10, 12, 14, 22, 36, 60, 298}) {
    const int M = N / 2;
    const auto T = twiddle_table(N);
    C* A = dft::ownsDFTInitRecombFwd<Olk32f>(N, T.data(), fft::LibMem{});
    C* B = dft::ownsDFTInitRecombInv<Olk32f>(N, T.data(), fft::LibMem{});
    const auto x = seeded_real(N, N);
    // Z = the exact M-point DFT of the pairs, rounded.
    std::vector<cld> z(M);
    // Even samples become real parts and odd samples imaginary parts, which turns N reals into M =
    // N/2 complex values.
    for (int n = 0; n < M; ++n) z[n] = cld(x[2 * n], x[2 * n + 1]);
    const auto Z = ref_dft(z, 1);
    std::vector<float> d(N);
    // Rounding the long-double Z to float keeps the error of an M-point transform out, so the
    // check measures the recombination alone.
    for (int k = 0; k < M; ++k) { d[2 * k] = static_cast<float>(Z[k].real()); d[2 * k + 1] = static_cast<float>(Z[k].imag()); }
    dft::recombine_fwd(d.data(), M, A);
    const auto X = ref_dft(widen(x), 1);
    std::vector<C> full(N);
    // For even N, d[0] and d[1] hold the real values X(0) and X(M). X(k) sits at 2k and 2k + 1,
    // and the upper half of the spectrum is its conjugate mirror.
    full[0] = {d[0], 0};
    full[M] = {d[1], 0};
    for (int k = 1; k < M; ++k) { full[k] = {d[2 * k], d[2 * k + 1]}; full[N - k] = {d[2 * k], -d[2 * k + 1]}; }
    EXPECT_LT(rel_err(full.data(), X), 3e-6) << N;
    // Inverse: 2·Z from the Perm spectrum.
    std::vector<float> twoZ(N);
    dft32::ownsDFTRecombInv(d.data(), twoZ.data(), M, B);
    std::vector<cld> zz(M);
    // The factor 2 completes the scaling: an unscaled M-point inverse of Z gives M times the
    // pairs, so 2·Z gives 2M = N times.
    for (int k = 0; k < M; ++k) zz[k] = 2.0L * Z[k];
    EXPECT_LT(rel_err(reinterpret_cast<C*>(twoZ.data()), zz), 3e-6) << N;
    std::vector<float> same = d;
    dft32::ownsDFTRecombInv(same.data(), same.data(), M, B);
    EXPECT_EQ(std::memcmp(same.data(), twoZ.data(), 4 * N), 0);
    olksFree(A);
    olksFree(B);
  }
}


// The four-lane kernels give the bits of the one-value rule: every pass shape (position blocks, group
// columns, tails), in place and out of place, interleaved and separate.
TEST(Dft32Mixed, SimdEqualsScalar) {
  for (int N : {6, 15, 20, 45, 60, 100, 150, 196, 1000, 1800, 2400, 4620, 6006}) {
    Plan p(N);
    const auto x = seeded_cplx(N, 5 * N);
    std::vector<float> re(N), im(N);
    for (int i = 0; i < N; ++i) re[i] = x[i].re, im[i] = x[i].im;
    for (detail::Level lv : detail::kLevels) {
      // Levels the processor lacks cannot be executed, and those above kDft32TopLevel are skipped
      // as well. The integer comparison relies on the enumerators being in ascending order.
      if (static_cast<int>(lv) > static_cast<int>(detail::machine_level()) || static_cast<int>(lv) > static_cast<int>(dft32::kDft32TopLevel)) continue;
      for (bool inv : {false, true}) {
        std::vector<C> a(N), b(N), c = x;
        std::vector<float> ar(N), ai(N);
        // The direction is a template argument and must be a compile-time constant, so the calls
        // are spelled out for both values of inv.
        if (!inv) {
          // The scalar result a is the yardstick for the three Simd runs: out of place, in place
          // and separate arrays.
          dft32::mixed_32fc<false, detail::Path::Scalar>(p.s, x.data(), a.data(), p.b());
          dft32::mixed_32fc<false, detail::Path::Simd>(p.s, x.data(), b.data(), p.b(), lv);
          dft32::mixed_32fc<false, detail::Path::Simd>(p.s, c.data(), c.data(), p.b(), lv);
          dft32::mixed_32f<false, detail::Path::Simd>(p.s, re.data(), im.data(), ar.data(), ai.data(), p.b(), lv);
        } else {
          dft32::mixed_32fc<true, detail::Path::Scalar>(p.s, x.data(), a.data(), p.b());
          dft32::mixed_32fc<true, detail::Path::Simd>(p.s, x.data(), b.data(), p.b(), lv);
          dft32::mixed_32fc<true, detail::Path::Simd>(p.s, c.data(), c.data(), p.b(), lv);
          dft32::mixed_32f<true, detail::Path::Simd>(p.s, re.data(), im.data(), ar.data(), ai.data(), p.b(), lv);
        }
        const char* ln = detail::level_name(lv);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), 8 * N), 0) << N << " inv " << inv << " " << ln;
        EXPECT_EQ(std::memcmp(a.data(), c.data(), 8 * N), 0) << N << " inv " << inv << " " << ln;
        for (int i = 0; i < N; ++i) {
          EXPECT_EQ(ar[i], a[i].re) << N << " " << ln;
          EXPECT_EQ(ai[i], a[i].im) << N << " " << ln;
        }
      }
    }
  }
}

// Odd real lengths: the four-lane packed passes give the bits of the one-value rule.
TEST(Dft32Mixed, RealSimdEqualsScalar) {
  for (int N : {9, 27, 45, 75, 135, 375, 625, 1125, 2025, 3375, 6125}) {
    Spec* s = nullptr;
    // This record is built for the real type and not through Plan, so the test sizes its own
    // buffer and frees s at the end of the loop.
    ASSERT_EQ(build(&s, N, dft::kIdR_32f), 0);
    std::vector<std::uint8_t> buf(s->bufSize + 64);
    const auto x = seeded_real(N, N);
    std::vector<float> a(N), b(N), c(N), d(N);
    dft32::ownsDFTMixedFwd_RToPerm<Spec, detail::Path::Scalar>(s, x.data(), a.data(), fft::align16(buf.data()));
    dft32::ownsDFTMixedFwd_RToPerm<Spec, detail::Path::Simd>(s, x.data(), b.data(), fft::align16(buf.data()));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), 4 * N), 0) << N;
    dft32::ownsDFTMixedInv_PermToR<Spec, detail::Path::Scalar>(s, a.data(), c.data(), fft::align16(buf.data()));
    // Both inverses start from the scalar spectrum a, so a difference here comes from the inverse
    // passes and not from the forward ones.
    dft32::ownsDFTMixedInv_PermToR<Spec, detail::Path::Simd>(s, a.data(), d.data(), fft::align16(buf.data()));
    EXPECT_EQ(std::memcmp(c.data(), d.data(), 4 * N), 0) << N;
    dft::ownsDFTFreeSpec(s);
  }
}

// The 12-point twiddle table: only elements 0 and 1 are evaluated, the rest are exact copies.
TEST(Dft32Plan, TwelvePointTable) {
  const auto t = twiddle_table(12);
  // Comparing the bytes tells -0 from +0, which matters for element 0: its imaginary part is -sin
  // 0 and must be -0.
  const auto is = [](C z, float re, float im) { return std::memcmp(&z.re, &re, 4) == 0 && std::memcmp(&z.im, &im, 4) == 0; };
  EXPECT_TRUE(is(t[0], 1.0f, -0.0f));
  // s is negative, about -0.5, so -s below is +0.5. Element 2, at 60°, is then cos 60° = -s and
  // -sin 60° = -c.
  const float c = t[1].re, s = t[1].im;  // cos 30°, -sin 30°
  EXPECT_NEAR(c, 0.8660254f, 1e-7f);
  EXPECT_NEAR(s, -0.5f, 1e-7f);
  EXPECT_TRUE(is(t[2], -s, -c));
  EXPECT_TRUE(is(t[3], 0.0f, -1.0f));
  EXPECT_TRUE(is(t[4], s, -c));
  EXPECT_TRUE(is(t[5], -c, s));
  // Only the real part is checked at 180°, so the sign of the zero in the imaginary part is left
  // open.
  EXPECT_EQ(t[6].re, -1.0f);
  EXPECT_TRUE(is(t[7], -c, -s));
  EXPECT_TRUE(is(t[8], s, c));
  EXPECT_TRUE(is(t[9], 0.0f, 1.0f));
  EXPECT_TRUE(is(t[10], -s, c));
  EXPECT_TRUE(is(t[11], c, -s));
}

}  // namespace
