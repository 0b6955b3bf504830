// The single-precision DFT of any length through the public entry points: every method against a
// long-double DFT for every normalisation flag and direction, the real Perm, Pack and CCS layouts, the
// out-of-order order, in place = out of place and separate = interleaved bit for bit, caller buffers
// at odd offsets and null buffers, and the buffer sizes of the method boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <olks.h>

#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"
#include "dft32_ref.hpp"

namespace {

using namespace olks::test;
using olks::dft::DFTSpec32f;
using olks::dft::spec_cast;
using C = Olk32fc;

const int kFlags[] = {1, 2, 4, 8};

// Forward and inverse factors of a flag.
double scale(int flag, int N, int dir) {
  if (flag == 8) return 1;
  if (flag == 4) return static_cast<double>(1.0f / std::sqrt(static_cast<float>(N)));
  return (flag == 1) == (dir > 0) ? 1.0 / N : 1.0;
}

// Rounding of the methods (single-precision sums; chirp-z adds two FFTs of 2N points or more).
double tolerance(int N) {
  if (N > 150 && !(N % 2 == 0 && N / 2 <= 150)) return 3e-5;
  return 4e-6;
}

std::vector<int> lengths() {
  std::vector<int> v;
  for (int n = 1; n <= 64; ++n) v.push_back(n);
  for (int n : {128, 149, 150, 151, 179, 180, 181, 196, 302, 894, 1009, 1800, 2001, 2400, 4099}) v.push_back(n);
  return v;
}

std::vector<cld> scaled(std::vector<cld> v, double f) {
  for (auto& z : v) z *= static_cast<long double>(f);
  return v;
}

std::vector<std::uint8_t> buffer_for(int size) { return std::vector<std::uint8_t>(size + 32); }

TEST(Dft32Public, ComplexEveryLengthAndFlag) {
  for (int N : lengths()) {
    const auto x = seeded_cplx(N, 7 * N);
    const auto Xf = ref_dft(widen(x), 1), Xi = ref_dft(widen(x), -1);
    for (int flag : kFlags) {
      OlksDFTSpec_C_32fc* sc = nullptr;
      OlksDFTSpec_C_32f* ss = nullptr;
      ASSERT_EQ(olksDFTInitAlloc_C_32fc(&sc, N, flag, 0), 0) << N;
      ASSERT_EQ(olksDFTInitAlloc_C_32f(&ss, N, flag, 0), 0) << N;
      int size = 0;
      ASSERT_EQ(olksDFTGetBufSize_C_32fc(sc, &size), 0);
      auto buf = buffer_for(size);
      for (int dir : {1, -1}) {
        const auto call = [&](const C* s, C* d, Olk8u* b) {
          return dir > 0 ? olksDFTFwd_CToC_32fc(s, d, sc, b) : olksDFTInv_CToC_32fc(s, d, sc, b);
        };
        std::vector<C> y(N), z = x;
        ASSERT_EQ(call(x.data(), y.data(), buf.data() + 3), 0);  // caller buffer at an odd address
        ASSERT_EQ(call(z.data(), z.data(), nullptr), 0);           // in place, buffer of the call
        EXPECT_LT(rel_err(y.data(), scaled(dir > 0 ? Xf : Xi, scale(flag, N, dir))), tolerance(N))
            << "N " << N << " flag " << flag << " dir " << dir;
        EXPECT_EQ(std::memcmp(y.data(), z.data(), 8 * N), 0) << N;
        std::vector<float> re(N), im(N);
        for (int i = 0; i < N; ++i) re[i] = x[i].re, im[i] = x[i].im;
        ASSERT_EQ(dir > 0 ? olksDFTFwd_CToC_32f(re.data(), im.data(), re.data(), im.data(), ss, buf.data())
                          : olksDFTInv_CToC_32f(re.data(), im.data(), re.data(), im.data(), ss, buf.data()),
                  0);
        const bool same = N > 4 && (N & (N - 1)) != 0;  // our own methods: the same sums in both layouts
        for (int i = 0; i < N; ++i) {
          if (same) {
            EXPECT_EQ(re[i], y[i].re) << N << " " << i;
            EXPECT_EQ(im[i], y[i].im) << N << " " << i;
          } else {
            EXPECT_NEAR(re[i], y[i].re, 1e-5) << N << " " << i;
            EXPECT_NEAR(im[i], y[i].im, 1e-5) << N << " " << i;
          }
        }
      }
      EXPECT_EQ(olksDFTFree_C_32fc(sc), 0);
      EXPECT_EQ(olksDFTFree_C_32f(ss), 0);
    }
  }
}

// Perm of the reference spectrum of N reals.
std::vector<cld> perm_of(const std::vector<cld>& X, int N) {
  std::vector<cld> p(N);
  p[0] = X[0].real();
  int i = 1;
  if (N % 2 == 0) p[i++] = X[N / 2].real();
  for (int k = 1; 2 * k < N; ++k) {
    p[i++] = X[k].real();
    p[i++] = X[k].imag();
  }
  return p;
}
double rel_err_real(const float* y, const std::vector<cld>& ref) {
  std::vector<C> w(ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) w[i] = {y[i], 0.0f};
  return rel_err(w.data(), ref);
}

TEST(Dft32Public, RealEveryLengthFlagAndLayout) {
  auto v = lengths();
  for (int n : {9, 15, 45, 105, 225, 2025, 3375}) v.push_back(n);
  for (int N : v) {
    const auto x = seeded_real(N, 11 * N);
    const auto P = perm_of(ref_dft(widen(x), 1), N);
    for (int flag : kFlags) {
      OlksDFTSpec_R_32f* s = nullptr;
      ASSERT_EQ(olksDFTInitAlloc_R_32f(&s, N, flag, 0), 0) << N;
      int size = 0;
      ASSERT_EQ(olksDFTGetBufSize_R_32f(s, &size), 0);
      auto buf = buffer_for(size);
      std::vector<float> y(N), z = x;
      ASSERT_EQ(olksDFTFwd_RToPerm_32f(x.data(), y.data(), s, buf.data() + 5), 0);
      ASSERT_EQ(olksDFTFwd_RToPerm_32f(z.data(), z.data(), s, nullptr), 0);
      EXPECT_LT(rel_err_real(y.data(), scaled(P, scale(flag, N, 1))), tolerance(N)) << "N " << N << " flag " << flag;
      EXPECT_EQ(std::memcmp(y.data(), z.data(), 4 * N), 0) << N;
      // Pack and CCS are reorderings of the same values.
      std::vector<float> pk(N), ccs(N + 2);
      ASSERT_EQ(olksDFTFwd_RToPack_32f(x.data(), pk.data(), s, buf.data()), 0);
      ASSERT_EQ(olksDFTFwd_RToCCS_32f(x.data(), ccs.data(), s, buf.data()), 0);
      EXPECT_EQ(pk[0], y[0]);
      EXPECT_EQ(ccs[0], y[0]);
      EXPECT_EQ(ccs[1], 0.0f);
      if (N % 2 == 0) {
        EXPECT_EQ(pk[N - 1], y[1]) << N;
        EXPECT_EQ(ccs[N], y[1]) << N;
        EXPECT_EQ(ccs[N + 1], 0.0f) << N;
        for (int i = 2; i < N; ++i) {
          EXPECT_EQ(pk[i - 1], y[i]) << N;
          EXPECT_EQ(ccs[i], y[i]) << N;
        }
      } else {
        for (int i = 1; i < N; ++i) {
          EXPECT_EQ(pk[i], y[i]) << N;
          EXPECT_EQ(ccs[i + 1], y[i]) << N;
        }
      }
      // Inverse of the exact spectrum.
      std::vector<float> Pf(N), back(N), pin(N), bpk(N), bccs(N);
      for (int i = 0; i < N; ++i) Pf[i] = static_cast<float>(P[i].real());
      pin = Pf;
      ASSERT_EQ(olksDFTInv_PermToR_32f(Pf.data(), back.data(), s, buf.data() + 1), 0);
      ASSERT_EQ(olksDFTInv_PermToR_32f(pin.data(), pin.data(), s, nullptr), 0);
      EXPECT_EQ(std::memcmp(back.data(), pin.data(), 4 * N), 0) << N;
      std::vector<cld> xs(N);
      for (int i = 0; i < N; ++i) xs[i] = static_cast<long double>(x[i]) * N * scale(flag, N, -1);
      EXPECT_LT(rel_err_real(back.data(), xs), tolerance(N)) << "inverse N " << N << " flag " << flag;
      EXPECT_EQ(olksDFTFree_R_32f(s), 0);
    }
  }
}

// Forward then inverse without normalisation: N times the input.
TEST(Dft32Public, RoundTripTimesN) {
  for (int N : {6, 7, 12, 150, 151, 181, 302, 1009, 1800, 2025, 2400, 4099}) {
    OlksDFTSpec_C_32fc* sc = nullptr;
    OlksDFTSpec_R_32f* sr = nullptr;
    ASSERT_EQ(olksDFTInitAlloc_C_32fc(&sc, N, 8, 0), 0);
    ASSERT_EQ(olksDFTInitAlloc_R_32f(&sr, N, 8, 0), 0);
    const auto x = seeded_cplx(N, N);
    std::vector<C> y(N);
    ASSERT_EQ(olksDFTFwd_CToC_32fc(x.data(), y.data(), sc, nullptr), 0);
    ASSERT_EQ(olksDFTInv_CToC_32fc(y.data(), y.data(), sc, nullptr), 0);
    std::vector<cld> nx(N);
    for (int i = 0; i < N; ++i) nx[i] = cld(x[i].re, x[i].im) * static_cast<long double>(N);
    EXPECT_LT(rel_err(y.data(), nx), 2 * tolerance(N)) << N;
    const auto r = seeded_real(N, N);
    std::vector<float> w(N);
    ASSERT_EQ(olksDFTFwd_RToPerm_32f(r.data(), w.data(), sr, nullptr), 0);
    ASSERT_EQ(olksDFTInv_PermToR_32f(w.data(), w.data(), sr, nullptr), 0);
    std::vector<cld> nr(N);
    for (int i = 0; i < N; ++i) nr[i] = static_cast<long double>(r[i]) * N;
    EXPECT_LT(rel_err_real(w.data(), nr), 2 * tolerance(N)) << N;
    olksDFTFree_C_32fc(sc);
    olksDFTFree_R_32f(sr);
  }
}

// Position i = d_0 + r_0·(d_1 + … + r_(K-1)·(d_K + r_K·d_p)) holds X(d_p + m·(d_K + r_K·(… + r_1·d_0))).
int out_ord_index(const DFTSpec32f* s, int i) {
  const int K = s->lastFactor;
  std::vector<int> d(K + 1);
  for (int k = 0; k <= K; ++k) {
    d[k] = i % s->factors[k].radix;
    i /= s->factors[k].radix;
  }
  int k = 0;
  for (int j = 0; j <= K; ++j) k = k * s->factors[j].radix + d[j];
  return i + s->factors[K].remain * k;
}

TEST(Dft32Public, OutOfOrder) {
  for (int N : {1800, 2010, 2025, 2086, 2400, 6006}) {
    OlksDFTOutOrdSpec_C_32fc* so = nullptr;
    OlksDFTSpec_C_32fc* sc = nullptr;
    ASSERT_EQ(olksDFTOutOrdInitAlloc_C_32fc(&so, N, 8, 0), 0);
    ASSERT_EQ(olksDFTInitAlloc_C_32fc(&sc, N, 8, 0), 0);
    const auto* rec = spec_cast<Olk32f>(so);
    EXPECT_EQ(rec->outOrd, N > 2000 ? 1 : 0) << N;
    const auto x = seeded_cplx(N, 3 * N);
    std::vector<C> yo(N), yc(N), z = x;
    ASSERT_EQ(olksDFTOutOrdFwd_CToC_32fc(x.data(), yo.data(), so, nullptr), 0);
    ASSERT_EQ(olksDFTFwd_CToC_32fc(x.data(), yc.data(), sc, nullptr), 0);
    ASSERT_EQ(olksDFTOutOrdFwd_CToC_32fc(z.data(), z.data(), so, nullptr), 0);
    EXPECT_EQ(std::memcmp(yo.data(), z.data(), 8 * N), 0);
    if (N <= 2000) {
      EXPECT_EQ(std::memcmp(yo.data(), yc.data(), 8 * N), 0);  // natural order, the same plan
    } else {
      std::vector<cld> perm(N);
      for (int i = 0; i < N; ++i) perm[i] = cld(yc[out_ord_index(rec, i)].re, yc[out_ord_index(rec, i)].im);
      EXPECT_LT(rel_err(yo.data(), perm), 4e-6) << N;
    }
    // The inverse takes that order back to N times the samples, in place too.
    ASSERT_EQ(olksDFTOutOrdInv_CToC_32fc(z.data(), z.data(), so, nullptr), 0);
    std::vector<cld> nx(N);
    for (int i = 0; i < N; ++i) nx[i] = cld(x[i].re, x[i].im) * static_cast<long double>(N);
    EXPECT_LT(rel_err(z.data(), nx), 4e-6) << N;
    olksDFTOutOrdFree_C_32fc(so);
    olksDFTFree_C_32fc(sc);
  }
}

int fft_buf(int order) {
  OlksFFTSpec_C_32fc* f = nullptr;
  EXPECT_EQ(olksFFTInitAlloc_C_32fc(&f, order, 8, 0), 0);
  int b = 0;
  olksFFTGetBufSize_C_32fc(f, &b);
  olksFFTFree_C_32fc(f);
  return b;
}

// Which method a length gets, by its record and buffer size.
TEST(Dft32Public, MethodBoundaries) {
  enum Method { Mixed, Chirp, Direct };
  struct Row { bool real; int N; Method m; int bufSize; };
  const Row rows[] = {
      {false, 149, Direct, 8 * 149 + 16},
      {false, 150, Mixed, 8 * 150 + 8 * 75 + 16},
      {false, 151, Chirp, 8 * 512 + 16 + fft_buf(9)},
      {false, 6, Mixed, 88},
      {false, 1800, Mixed, 21616},
      {true, 7, Direct, 44},
      {true, 179, Direct, 4 * 179 + 16},
      {true, 181, Chirp, 8 * 512 + 16 + fft_buf(9)},
      {true, 10, Direct, 8 * 5 + 16},
      {true, 12, Mixed, 8 * 6 + 8 * 3 + 16},
      {true, 302, Chirp, 8 * 512 + 16 + fft_buf(9)},
      {true, 2025, Mixed, 8 * 2025 + 8 * 675 + 16},
  };
  for (const Row& r : rows) {
    void* p = nullptr;
    const OlkStatus st = r.real ? olksDFTInitAlloc_R_32f(reinterpret_cast<OlksDFTSpec_R_32f**>(&p), r.N, 8, 0)
                                : olksDFTInitAlloc_C_32fc(reinterpret_cast<OlksDFTSpec_C_32fc**>(&p), r.N, 8, 0);
    ASSERT_EQ(st, 0) << r.N;
    const auto* s = spec_cast<Olk32f>(static_cast<const OlksDFTSpec_C_32fc*>(p));
    EXPECT_EQ(s->isMixed, r.m == Mixed) << r.N;
    EXPECT_EQ(s->directTable != nullptr, r.m == Direct) << r.N;
    EXPECT_EQ(s->chirpLen, r.m == Chirp ? 512 : 0) << r.N;
    EXPECT_EQ(s->recombFwd != nullptr, r.real && r.N % 2 == 0) << r.N;
    EXPECT_EQ(s->bufSize, r.bufSize) << r.N;
    if (r.real) olksDFTFree_R_32f(static_cast<OlksDFTSpec_R_32f*>(p));
    else olksDFTFree_C_32fc(static_cast<OlksDFTSpec_C_32fc*>(p));
  }
}

// Even real lengths: the recombination tables and the sign of the middle element.
TEST(Dft32Public, EvenRealMiddleElement) {
  // N = 12: M = 6 is even, X(3) sits at complex position 3 of the Perm spectrum; x = cos(2π·3n/12) +
  // sin(2π·3n/12) has X(3) = 6 - 6i exactly in exact arithmetic.
  const int N = 12;
  OlksDFTSpec_R_32f* s = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_R_32f(&s, N, 8, 0), 0);
  const float x[12] = {1, 1, -1, -1, 1, 1, -1, -1, 1, 1, -1, -1};
  float y[12], back[12];
  ASSERT_EQ(olksDFTFwd_RToPerm_32f(x, y, s, nullptr), 0);
  // Perm: X0, X6, Re X1, Im X1, …, Re X5, Im X5; X(3) at floats 6, 7.
  for (int i = 0; i < 12; ++i) {
    if (i == 6) EXPECT_NEAR(y[i], 6.0f, 1e-5);
    else if (i == 7) EXPECT_NEAR(y[i], -6.0f, 1e-5);
    else EXPECT_NEAR(y[i], 0.0f, 1e-5) << i;
  }
  ASSERT_EQ(olksDFTInv_PermToR_32f(y, back, s, nullptr), 0);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(back[i], 12 * x[i], 1e-4);
  olksDFTFree_R_32f(s);
}


// The chirp of a complex length takes a 2N-point table of its own; the half-length chirp of an even
// real length takes the N-point table it is given: c(n) = T(n² mod 2L) for the planned length L.
TEST(Dft32Public, ChirpTables) {
  const struct { bool real; int N, L; } rows[] = {{false, 151, 151}, {true, 302, 151}, {true, 181, 181}};
  for (const auto& r : rows) {
    void* p = nullptr;
    ASSERT_EQ(r.real ? olksDFTInitAlloc_R_32f(reinterpret_cast<OlksDFTSpec_R_32f**>(&p), r.N, 8, 0)
                     : olksDFTInitAlloc_C_32fc(reinterpret_cast<OlksDFTSpec_C_32fc**>(&p), r.N, 8, 0),
              0);
    const auto* s = spec_cast<Olk32f>(static_cast<const OlksDFTSpec_C_32fc*>(p));
    C* T = olks::dft::ownsInitTwiddle_32fc(2 * r.L);
    for (long n = 0; n < r.L; ++n) {
      const C want = T[(n * n) % (2 * r.L)];
      EXPECT_EQ(std::memcmp(&s->chirp[n], &want, 8), 0) << r.N << " " << n;
    }
    olksFree(T);
    if (r.real) olksDFTFree_R_32f(static_cast<OlksDFTSpec_R_32f*>(p));
    else olksDFTFree_C_32fc(static_cast<OlksDFTSpec_C_32fc*>(p));
  }
}

}  // namespace
