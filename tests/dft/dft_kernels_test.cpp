// The DFT's own tables and kernels: twiddle tables (exact entries for 1, 2, 8 and 12 points, the
// symmetries and the rounding of every entry over a sweep), direct tables, the 3-point kernels with
// their worked vectors, the double-precision direct kernels and the small-size kernels through the
// entry points, with the Pack and CCS moves of the real forms.
#include "dft/chirp64.hpp"
#include "dft/dft_chirp_plan.hpp"
#include "dft/dft_api.hpp"
#include "dft/dft_tables.hpp"
#include "dft/direct_kernels.hpp"
#include "dft/small_kernels.hpp"

namespace olks::test {
namespace {

using namespace olks::dft;

template <class T> std::uint64_t bits(T x) {
  std::uint64_t b = 0;
  std::memcpy(&b, &x, sizeof x);
  return b;
}
template <class C> void expect_bits(const C& got, const C& want, const char* what, int k) {
  EXPECT_EQ(bits(got.re), bits(want.re)) << what << " " << k << " re " << got.re;
  EXPECT_EQ(bits(got.im), bits(want.im)) << what << " " << k << " im " << got.im;
}

template <class C, class P = decltype(C{}.re)>
void check_small_tables(C* (*make)(int)) {
  const P c = static_cast<P>(std::cos(0.785398163397448309615660845819875721L));
  const std::vector<C> t1 = {{1, -P(0)}};
  const std::vector<C> t2 = {{1, -P(0)}, {-1, -P(0)}};
  const std::vector<C> t8 = {{1, -P(0)}, {c, -c}, {P(0), -1}, {-c, -c}, {-1, -P(0)}, {-c, c}, {P(0), 1}, {c, c}};
  for (const auto& want : {t1, t2, t8}) {
    const int N = static_cast<int>(want.size());
    C* T = make(N);
    ASSERT_NE(T, nullptr);
    for (int k = 0; k < N; ++k) expect_bits(T[k], want[k], "table", N * 100 + k);
    olksFree(T);
  }
  C* T = make(12);  // elements 3, 6 and 9 are copies: exactly (0, -1), (-1, -0), (0, 1)
  expect_bits(T[3], C{P(0), -1}, "12", 3);
  expect_bits(T[6], C{-1, -P(0)}, "12", 6);
  expect_bits(T[9], C{P(0), 1}, "12", 9);
  olksFree(T);
}

TEST(DftTwiddle, ExactSmallTables) {
  check_small_tables<Olk64fc>([](int n) { return ownsInitTwiddle_64fc(n); });
  check_small_tables<Olk32fc>([](int n) { return ownsInitTwiddle_32fc(n); });
}

// Every entry within half an ulp (plus the evaluation's own error) of exp(-2 pi i k/N); the symmetric
// copies exact; T[N/4] = (+0, -1) for N divisible by 4.
template <class C>
void check_sweep(C* (*make)(int), double ulps) {
  using P = decltype(C{}.re);
  const long double pi = 3.14159265358979323846264338327950288L;
  for (const int N : {3, 5, 6, 7, 10, 12, 15, 16, 20, 24, 100, 149, 151, 302, 1000, 1009, 4099, 65536 + 12}) {
    C* T = make(N);
    ASSERT_NE(T, nullptr);
    for (int k = 0; k < N; ++k) {
      const long double a = 2 * pi * k / N;
      const long double tol = ulps * std::numeric_limits<P>::epsilon();
      EXPECT_NEAR(T[k].re, static_cast<double>(std::cos(a)), static_cast<double>(tol)) << N << " " << k;
      EXPECT_NEAR(T[k].im, static_cast<double>(-std::sin(a)), static_cast<double>(tol)) << N << " " << k;
      if (k > 0) {
        EXPECT_EQ(T[k].re, T[N - k].re);
        EXPECT_EQ(T[k].im, -T[N - k].im);
      }
    }
    if (N % 4 == 0) expect_bits(T[N / 4], C{P(0), P(-1)}, "quarter", N);
    olksFree(T);
  }
}

TEST(DftTwiddle, SweepAndSymmetries) {
  check_sweep<Olk64fc>([](int n) { return ownsInitTwiddle_64fc(n); }, 1.0);
  check_sweep<Olk32fc>([](int n) { return ownsInitTwiddle_32fc(n); }, 0.5);
}

TEST(DftTwiddle, DirectTableTakesEveryStrideEntry) {
  Olk64fc* T = ownsInitTwiddle_64fc(302);
  Olk64fc* D = ownsDFTInitDirect_64fc(151, T, 302);
  for (int j = 0; j < 151; ++j) expect_bits(D[j], T[2 * j], "direct", j);
  olksFree(D);
  D = ownsDFTInitDirect_64fc(302, T, 302);
  for (int j = 0; j < 302; ++j) expect_bits(D[j], T[j], "copy", j);
  olksFree(D);
  olksFree(T);
}

// ---- three points ---------------------------------------------------------------------------------

template <class P>
void check_three_point() {
  using C = cplx_t<P>;
  const P s = dft3_consts<P>::s;
  const C e0[3] = {{1, 0}, {0, 0}, {0, 0}}, e1[3] = {{0, 0}, {1, 0}, {0, 0}};
  C y[3];
  if constexpr (sizeof(P) == 4) ownsDFT3Fwd_CToC_32fc(e0, y); else ownsDFT3Fwd_CToC_64fc(e0, y);
  for (int k = 0; k < 3; ++k) expect_bits(y[k], C{1, 0}, "impulse", k);
  if constexpr (sizeof(P) == 4) ownsDFT3Fwd_CToC_32fc(e1, y); else ownsDFT3Fwd_CToC_64fc(e1, y);
  expect_bits(y[0], C{1, 0}, "shifted", 0);
  EXPECT_EQ(y[1].re, P(-0.5));
  EXPECT_EQ(y[1].im, s);
  EXPECT_EQ(y[2].re, P(-0.5));
  EXPECT_EQ(y[2].im, -s);
  // Inverse of the forward: 3 times the input; with the factor 1/3, the input (within rounding).
  const auto x = random_complex<C>(3, 11);
  C f[3], b[3], bs[3];
  const P third = P(1) / P(3);
  if constexpr (sizeof(P) == 4) {
    ownsDFT3Fwd_CToC_32fc(x.data(), f);
    ownsDFT3Inv_CToC_32fc(f, b);
    ownsDFT3InvScale_CToC_32fc(f, bs, third);
  } else {
    ownsDFT3Fwd_CToC_64fc(x.data(), f);
    ownsDFT3Inv_CToC_64fc(f, b);
    ownsDFT3InvScale_CToC_64fc(f, bs, third);
  }
  const double eps = std::numeric_limits<P>::epsilon();
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b[k].re, 3 * x[k].re, 16 * eps);
    EXPECT_NEAR(b[k].im, 3 * x[k].im, 16 * eps);
    EXPECT_NEAR(bs[k].re, x[k].re, 8 * eps);
    EXPECT_NEAR(bs[k].im, x[k].im, 8 * eps);
  }
  // Real: (1, 2, 3) -> (6, -1.5, -s); back to about (3, 6, 9).
  const P r[3] = {1, 2, 3};
  P R[3], back[3];
  if constexpr (sizeof(P) == 4) { ownsDFT3Fwd_RToPerm_32f(r, R); ownsDFT3Inv_PermToR_32f(R, back); }
  else { ownsDFT3Fwd_RToPerm_64f(r, R); ownsDFT3Inv_PermToR_64f(R, back); }
  EXPECT_EQ(R[0], P(6));
  EXPECT_EQ(R[1], P(-1.5));
  EXPECT_EQ(R[2], -s);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], 3 * r[k], 16 * eps);
  // In place = out of place, every kernel of the 3-point column of the table.
  const auto& t = dft_small_table<P>();
  const P fac = P(0.375);
  auto z = x;
  for (int row = 0; row < 4; ++row) {
    C out[3];
    z = x;
    if (row % 2 == 0) {
      (row == 0 ? t.fwd_scaled : t.inv_scaled)[2](x.data(), out, fac);
      (row == 0 ? t.fwd_scaled : t.inv_scaled)[2](z.data(), z.data(), fac);
    } else {
      (row == 1 ? t.fwd : t.inv)[2](x.data(), out);
      (row == 1 ? t.fwd : t.inv)[2](z.data(), z.data());
    }
    for (int k = 0; k < 3; ++k) expect_bits(z[k], out[k], "in place", row);
  }
}

TEST(DftThreePoint, WorkedVectorsBothPrecisions) {
  check_three_point<Olk32f>();
  check_three_point<Olk64f>();
  EXPECT_EQ(dft3_consts<Olk32f>::s, -0.8660253882408142f);
  EXPECT_EQ(dft3_consts<Olk64f>::s, -0.8660254037844386);
}

// The scaled 3-point kernel scales x0, the sum and the difference before the butterfly.
TEST(DftThreePoint, ScaledRule) {
  const Olk64fc x[3] = {{0.1, 0.7}, {1.3, -0.2}, {-0.4, 0.9}};
  const double f = 1.0 / 3.0, c = -0.5, s = -0.8660254037844386;
  Olk64fc y[3];
  ownsDFT3FwdScale_CToC_64fc(x, y, f);
  const double ar = (x[1].re + x[2].re) * f, ai = (x[1].im + x[2].im) * f;
  const double br = (x[1].re - x[2].re) * f, bi = (x[1].im - x[2].im) * f;
  const double x0r = x[0].re * f, x0i = x[0].im * f;
  expect_bits(y[0], Olk64fc{x0r + ar, x0i + ai}, "y0", 0);
  expect_bits(y[1], Olk64fc{(x0r + c * ar) - s * bi, (x0i + c * ai) + s * br}, "y1", 1);
  expect_bits(y[2], Olk64fc{(x0r + c * ar) + s * bi, (x0i + c * ai) - s * br}, "y2", 2);
}

// ---- direct kernels -------------------------------------------------------------------------------

TEST(DftDirect, ImpulseAndToneOfFivePoints) {
  Olk64fc* T = ownsInitTwiddle_64fc(5);
  std::vector<Olk8u> w(16 * 5 + 16);
  Olk64fc x[5] = {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, y[5];
  ownsDFTDirect_CToC_64fc(x, y, 5, 1, T, w.data());
  for (int k = 0; k < 5; ++k) { EXPECT_EQ(y[k].re, 1.0); EXPECT_EQ(y[k].im, 0.0); }
  for (int k = 0; k < 5; ++k) x[k] = {T[(5 - k) % 5].re, T[(5 - k) % 5].im};  // exp(+2 pi i k/5)
  ownsDFTDirect_CToC_64fc(x, y, 5, 1, T, w.data());
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(y[k].re, k == 1 ? 5.0 : 0.0, 1e-15);
    EXPECT_NEAR(y[k].im, 0.0, 1e-15);
  }
  Olk64fc z[5];
  ownsDFTDirect_CToC_64fc(y, z, 5, -1, T, w.data());
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(z[k].re, 5 * x[k].re, 1e-14);
    EXPECT_NEAR(z[k].im, 5 * x[k].im, 1e-14);
  }
  ownsDFTDirect_CToC_64fc(y, y, 5, -1, T, w.data());  // in place
  for (int k = 0; k < 5; ++k) expect_bits(y[k], z[k], "in place", k);
  olksFree(T);
}

TEST(DftDirect, RealSevenPointsPermAndBack) {
  Olk64fc* T = ownsInitTwiddle_64fc(7);
  std::vector<Olk8u> w(8 * 7 + 16);
  const auto x = random_real<Olk64f>(7, 5);
  std::vector<Olk64fc> xc(7);
  for (int k = 0; k < 7; ++k) xc[k] = {x[k], 0};
  const auto X = dft_ref(xc, -1);
  Olk64f p[7], q[7];
  ownsDFTDirectFwd_RToPerm_64f(x.data(), p, 7, T, w.data());
  const long double want[7] = {X[0].re, X[1].re, X[1].im, X[2].re, X[2].im, X[3].re, X[3].im};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(p[k], static_cast<double>(want[k]), 1e-15) << k;
  ownsDFTDirectInv_PermToR_64f(p, q, 7, T, w.data());
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(q[k], 7 * x[k], 1e-14) << k;
  std::vector<Olk64f> in(x);
  ownsDFTDirectFwd_RToPerm_64f(in.data(), in.data(), 7, T, w.data());
  for (int k = 0; k < 7; ++k) EXPECT_EQ(in[k], p[k]);
  ownsDFTDirectInv_PermToR_64f(in.data(), in.data(), 7, T, w.data());
  for (int k = 0; k < 7; ++k) EXPECT_EQ(in[k], q[k]);
  olksFree(T);
}

// ---- chirp-z --------------------------------------------------------------------------------------

// With no normalisation the inverse of 151 points is the forward with outputs 1..150 reversed, bit
// for bit; an impulse gives all ones up to rounding.
TEST(DftChirp, InverseIsReversedForward) {
  OlksDFTSpec_C_64fc* s = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_C_64fc(&s, 151, 8, 0), 0);
  const auto x = random_complex<Olk64fc>(151, 3);
  std::vector<Olk64fc> f(151), b(151);
  ASSERT_EQ(olksDFTFwd_CToC_64fc(x.data(), f.data(), s, nullptr), 0);
  ASSERT_EQ(olksDFTInv_CToC_64fc(x.data(), b.data(), s, nullptr), 0);
  expect_bits(b[0], f[0], "dc", 0);
  for (int k = 1; k < 151; ++k) expect_bits(b[k], f[151 - k], "reversed", k);
  std::vector<Olk64fc> e(151, Olk64fc{0, 0});
  e[0] = {1, 0};
  ASSERT_EQ(olksDFTFwd_CToC_64fc(e.data(), f.data(), s, nullptr), 0);
  for (int k = 0; k < 151; ++k) {
    EXPECT_NEAR(f[k].re, 1.0, 1e-14);
    EXPECT_NEAR(f[k].im, 0.0, 1e-14);
  }
  olksDFTFree_C_64fc(s);
}

// The kernel before its transform: conj(chirp) at 0..L-1, zeros at L..M-L, position M-j = position j;
// recovered here from the stored spectrum by the inverse transform (times M/M = 1).
TEST(DftChirp, KernelLayout) {
  DFTSpec64f s{};
  Olk64fc* T = ownsInitTwiddle_64fc(151);
  ASSERT_EQ(ownsDFTInitChirp(&s, 151, T, 151), 0);
  std::vector<Olk64fc> k(s.chirpSpectrum, s.chirpSpectrum + 512);
  ASSERT_EQ(olksFFTInv_CToC_64fc(k.data(), k.data(), s.chirpFftSpec, nullptr), 0);
  for (int j = 0; j < 512; ++j) {
    Olk64fc want{0, 0};
    if (j < 151) want = {s.chirp[j].re, -s.chirp[j].im};
    else if (j > 512 - 151) want = {s.chirp[512 - j].re, -s.chirp[512 - j].im};
    EXPECT_NEAR(k[j].re, want.re, 1e-14) << j;
    EXPECT_NEAR(k[j].im, want.im, 1e-14) << j;
  }
  olksFree(T);
  DFTSpec64f* h = static_cast<DFTSpec64f*>(static_cast<void*>(olksMalloc_8s(sizeof s)));
  *h = s;
  ownsDFTFreeSpec(h);
}

// ---- small lengths through the entry points --------------------------------------------------------

TEST(DftSmall, RealLayoutsOfFourAndThreePoints) {
  OlksDFTSpec_R_64f* s4 = nullptr;
  OlksDFTSpec_R_64f* s3 = nullptr;
  OlksDFTSpec_R_64f* s1 = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_R_64f(&s4, 4, 8, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_R_64f(&s3, 3, 8, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_R_64f(&s1, 1, 1, 0), 0);
  const Olk64f x4[4] = {1, 2, 3, 5};
  Olk64f perm[4], pack[4], ccs[6];
  ASSERT_EQ(olksDFTFwd_RToPerm_64f(x4, perm, s4, nullptr), 0);
  ASSERT_EQ(olksDFTFwd_RToPack_64f(x4, pack, s4, nullptr), 0);
  ASSERT_EQ(olksDFTFwd_RToCCS_64f(x4, ccs, s4, nullptr), 0);
  // Perm (R0, R2, R1, I1) -> Pack (R0, R1, I1, R2) -> CCS (R0, 0, R1, I1, R2, 0)
  const Olk64f R0 = 11, R2 = -3, R1 = -2, I1 = 3;
  const Olk64f wp[4] = {R0, R2, R1, I1}, wk[4] = {R0, R1, I1, R2}, wc[6] = {R0, 0, R1, I1, R2, 0};
  for (int k = 0; k < 4; ++k) { EXPECT_EQ(perm[k], wp[k]); EXPECT_EQ(pack[k], wk[k]); }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ccs[k], wc[k]);
  Olk64f b[6];
  for (const auto inv : {olksDFTInv_PermToR_64f, olksDFTInv_PackToR_64f, olksDFTInv_CCSToR_64f}) {
    const Olk64f* in = inv == olksDFTInv_PermToR_64f ? perm : inv == olksDFTInv_PackToR_64f ? pack : ccs;
    ASSERT_EQ(inv(in, b, s4, nullptr), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b[k], 4 * x4[k]);
  }
  const Olk64f x3[3] = {1, 2, 3};
  Olk64f c3[4];
  ASSERT_EQ(olksDFTFwd_RToCCS_64f(x3, c3, s3, nullptr), 0);  // (R0, 0, R1, I1)
  EXPECT_EQ(c3[0], 6.0);
  EXPECT_EQ(c3[1], 0.0);
  EXPECT_EQ(c3[2], -1.5);
  EXPECT_EQ(c3[3], 0.8660254037844386);
  ASSERT_EQ(olksDFTInv_CCSToR_64f(c3, c3, s3, nullptr), 0);  // in place
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(c3[k], 3 * x3[k], 1e-14);
  const Olk64f one = 2.5;
  Olk64f c1[2] = {-1, -1};
  ASSERT_EQ(olksDFTFwd_RToCCS_64f(&one, c1, s1, nullptr), 0);  // (x0 / 1, 0) with flag 1
  EXPECT_EQ(c1[0], 2.5);
  EXPECT_EQ(c1[1], 0.0);
  olksDFTFree_R_64f(s4);
  olksDFTFree_R_64f(s3);
  olksDFTFree_R_64f(s1);
}

// N = 1: the forward copies the value, times the factor when scaled.
TEST(DftSmall, OnePointScaled) {
  OlksDFTSpec_C_32fc* s = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_C_32fc(&s, 1, 4, 0), 0);
  const Olk32fc x{3.0f, -2.0f};
  Olk32fc y{};
  ASSERT_EQ(olksDFTFwd_CToC_32fc(&x, &y, s, nullptr), 0);
  EXPECT_EQ(y.re, 3.0f);
  EXPECT_EQ(y.im, -2.0f);
  olksDFTFree_C_32fc(s);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// The SSE2 sums of the direct kernel give the scalar rule's bits, every odd length to 151.
TEST(DftDirect, Sse2SumsEqualScalarRule) {
  for (int L = 3; L <= 151; L += 2) {
    Olk64fc* T = ownsInitTwiddle_64fc(L);
    const auto x = random_complex<Olk64fc>(L, 40 + L);
    std::vector<Olk64fc> a(L), b(L), w(L);
    for (const int dir : {1, -1}) {
      direct_c64<Path::Scalar>(L, dir, T, w.data(), [&](int k) { return x[k]; }, [&](int k, Olk64fc v) { a[k] = v; });
      direct_c64<Path::Simd>(L, dir, T, w.data(), [&](int k) { return x[k]; }, [&](int k, Olk64fc v) { b[k] = v; });
      for (int k = 0; k < L; ++k) expect_bits(b[k], a[k], "paths", L * 1000 + k);
    }
    olksFree(T);
  }
}

}  // namespace
}  // namespace olks::test
