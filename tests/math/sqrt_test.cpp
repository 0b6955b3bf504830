// Square roots through the public header: check order, the sign rules of each type in block and tail
// positions, correct rounding, and the caller's MXCSR.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/sqrt_kernels.hpp"

namespace olks::test {
namespace {

// Exercises the square and cube root exports and, in the SimdEqualsScalar tests, compares the
// kernels behind them on both paths. Results fixed to the bit are compared as bit patterns,
// results of estimates or of extreme ranges by absolute, relative or ulp distance, and integer
// roots with the long double model ref_root or with literal rows. sign_rows moves one special
// element through the positions of a vector filled with 2, so status and value can be tied to that
// element alone.
TEST(SqrtChecks, PointersThenLengthNothingWritten) {
  expect_checks("Sqrt_32f", olksSqrt_32f);
  expect_checks("Sqrt_32f_I", olksSqrt_32f_I);
  expect_checks("Sqrt_64f", olksSqrt_64f);
  expect_checks("Sqrt_64f_I", olksSqrt_64f_I);
  expect_checks("Sqrt_32fc", olksSqrt_32fc);
  expect_checks("Sqrt_32fc_I", olksSqrt_32fc_I);
  expect_checks("Sqrt_64fc", olksSqrt_64fc);
  expect_checks("Sqrt_64fc_I", olksSqrt_64fc_I);
  expect_checks("Sqrt_16s_Sfs", olksSqrt_16s_Sfs);
  expect_checks("Sqrt_16s_ISfs", olksSqrt_16s_ISfs);
  expect_checks("Sqrt_64s_Sfs", olksSqrt_64s_Sfs);
  expect_checks("Sqrt_64s_ISfs", olksSqrt_64s_ISfs);
  expect_checks("Sqrt_16sc_Sfs", olksSqrt_16sc_Sfs);
  expect_checks("Sqrt_16sc_ISfs", olksSqrt_16sc_ISfs);
  expect_checks("Sqrt_8u_Sfs", olksSqrt_8u_Sfs);
  expect_checks("Sqrt_8u_ISfs", olksSqrt_8u_ISfs);
  expect_checks("Sqrt_16u_Sfs", olksSqrt_16u_Sfs);
  expect_checks("Sqrt_16u_ISfs", olksSqrt_16u_ISfs);
  expect_checks("Cubrt_32f", olksCubrt_32f);
  expect_checks("Cubrt_32s16s_Sfs", olksCubrt_32s16s_Sfs);
}

TEST(Sqrt64f, WorkedExample) {
  std::vector<double> v{4, -1, 9};
  // A negative element does not end the call: its slot becomes a positive quiet NaN, the 9 behind
  // it still yields 3, and the status reports that it was met.
  EXPECT_EQ(olksSqrt_64f_I(v.data(), 3), olkStatusSqrtNegativeArgument);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(v[1]), 0x7FF8000000000000ull);
  EXPECT_EQ(v[2], 3.0);
}

// Input and expected output are bit patterns held in U, the unsigned type as wide as the float
// type, because NaN payloads and the sign of zero cannot be told apart with ==.
template <class U> struct Row { const char* name; U x, want; OlkStatus st; };

// Each row's value at every index of vectors up to max_len, the other elements 2: the status, the
// pattern at its index and the correctly rounded sqrt(2) elsewhere, out of place and in place.
template <class F, class U>
void sign_rows(std::initializer_list<Row<U>> rows, OlkStatus (*fn)(const F*, F*, int),
               OlkStatus (*fni)(F*, int), int max_len) {
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The filler 2 raises no status of its own, so r.st has to come from the element at index at.
    // The lambda takes x by value and may overwrite it.
    at_every_position(std::bit_cast<F>(r.x), F(2), max_len, [&](std::vector<F> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<F> d(n);
      MxcsrGuard guard;
      // The out-of-place call must run first, since the in-place call below destroys the input in
      // x.
      EXPECT_EQ(fn(x.data(), d.data(), n), r.st);
      EXPECT_EQ(std::bit_cast<U>(d[at]), r.want);
      EXPECT_EQ(fni(x.data(), n), r.st);
      EXPECT_EQ(std::bit_cast<U>(x[at]), r.want);
      for (int i = 0; i < n; ++i) {
        // IEEE 754 requires a correctly rounded square root, so std::sqrt serves as an exact
        // reference and == is enough.
        if (i != at) { EXPECT_EQ(d[i], std::sqrt(F(2))); }
      }
    });
  }
}

TEST(Sqrt64f, SignRulesInEveryPosition) {
  // Status 3 is the value the worked example names olkStatusSqrtNegativeArgument. Here -0 passes
  // through with status 0, while a NaN with its sign bit set counts as negative and is replaced by
  // the positive quiet NaN. A positive signalling NaN keeps its pattern unquieted. The smallest
  // subnormal, 2^-1074, has the exact root 2^-537.
  sign_rows<double, std::uint64_t>({
      {"-0", 0x8000000000000000ull, 0x8000000000000000ull, 0},
      {"-1", std::bit_cast<std::uint64_t>(-1.0), 0x7FF8000000000000ull, 3},
      {"-Inf", 0xFFF0000000000000ull, 0x7FF8000000000000ull, 3},
      {"negative NaN", 0xFFF8000000000001ull, 0x7FF8000000000000ull, 3},
      {"negative subnormal", 0x8000000000000001ull, 0x7FF8000000000000ull, 3},
      {"+Inf", 0x7FF0000000000000ull, 0x7FF0000000000000ull, 0},
      {"positive quiet NaN", 0x7FF8000012345678ull, 0x7FF8000012345678ull, 0},
      {"positive signalling NaN", 0x7FF0000000000001ull, 0x7FF0000000000001ull, 0},
      {"+0", 0, 0, 0},
      {"smallest subnormal", 1, std::bit_cast<std::uint64_t>(0x1p-537), 0},
      {"4", std::bit_cast<std::uint64_t>(4.0), std::bit_cast<std::uint64_t>(2.0), 0},
  }, olksSqrt_64f, olksSqrt_64f_I, 6);
}

TEST(Sqrt32f, SignRulesInEveryPosition) {
  // The single-precision rules differ from the double ones: -0 keeps its value but reports status
  // 3, a negative input gives the NaN with the sign bit set (0xFFC00000), and a signalling NaN
  // comes back quieted, 0x7F800001 turning into 0x7FC00001.
  sign_rows<float, std::uint32_t>({
      {"-0", 0x80000000u, 0x80000000u, 3},
      {"-1", 0xBF800000u, 0xFFC00000u, 3},
      {"-Inf", 0xFF800000u, 0xFFC00000u, 3},
      {"+Inf", 0x7F800000u, 0x7F800000u, 0},
      {"+0", 0, 0, 0},
      {"NaN quieted", 0x7F800001u, 0x7FC00001u, 0},
      {"smallest subnormal", 1, std::bit_cast<std::uint32_t>(std::sqrt(0x1p-149f)), 0},
      {"16", std::bit_cast<std::uint32_t>(16.0f), std::bit_cast<std::uint32_t>(4.0f), 0},
  }, olksSqrt_32f, olksSqrt_32f_I, 9);
}

// The caller's MXCSR comes back exactly, flags included (an invalid operation inside is masked).
TEST(Sqrt32f, CallerMxcsrExactlyRestored) {
  std::vector<float> x{-1, 4, 9, 16, -2, 0};
  // The modes are the default, round toward zero with the invalid exception unmasked, the default
  // with the invalid flag already raised, and flush-to-zero plus denormals-are-zero. In the second
  // one the roots of -1 and -2 would trap if the function kept the caller's mask while computing.
  for (std::uint32_t mode : {0x1F80u, 0x1F00u | 0x6000u, 0x1F81u, 0x1F80u | 0x8040u}) {
    const std::uint32_t saved = _mm_getcsr();
    _mm_setcsr(mode);
    std::vector<float> d(x.size());
    const OlkStatus st = olksSqrt_32f(x.data(), d.data(), static_cast<int>(x.size()));
    // MXCSR is read straight after the call and put back before the expectations, so the test
    // framework does not run under the altered mode or disturb the value to be checked.
    const std::uint32_t after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(after, mode);
  }
}

TEST(Sqrt, SimdEqualsScalar) {
  // decltype(P)::value turns the path chosen at run time into a template argument. The kernel's
  // return value is dropped, so this test compares output elements and not the status.
  check_paths_unary<double, double>([](Path p, const double* a, double* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_64f<decltype(P)::value>(a, d, n); });
  });
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_32f<decltype(P)::value>(a, d, n); });
  });
}

// ---- complex ---------------------------------------------------------------------------------------

TEST(Sqrt64fc, RowsAndRange) {
  // The expected roots follow re = sqrt((|z| + x) / 2) with the sign of the input's imaginary part
  // on im. For 3 - 4i, |z| is 5, re is sqrt(4) = 2 and im is -4 / (2 * 2) = -1.
  struct { Olk64fc z, want; } rows[] = {
      {{-4, 0}, {0, 2}}, {{0, -8}, {2, -2}}, {{3, 4}, {2, 1}}, {{0, 8}, {2, 2}}, {{4, 0}, {2, 0}},
      {{3, -4}, {2, -1}}, {{-3, -4}, {1, -2}}, {{0, 0}, {0, 0}}};
  for (const auto& r : rows) {
    Olk64fc d{9, 9};
    ASSERT_EQ(olksSqrt_64fc(&r.z, &d, 1), 0);
    EXPECT_EQ(d.re, r.want.re) << r.z.re << "," << r.z.im;
    EXPECT_EQ(d.im, r.want.im) << r.z.re << "," << r.z.im;
  }
  // parts whose squares leave the double range: the x87 range gives the true root
  for (double m : {1e200, 1e-200, 1e300, 1e-310}) {
    const Olk64fc z{m, m};
    Olk64fc d{}, i = z;
    ASSERT_EQ(olksSqrt_64fc(&z, &d, 1), 0);
    ASSERT_EQ(olksSqrt_64fc_I(&i, 1), 0);
    // For z = m + mi, |z| is sqrt(2) * m, which avoids squaring m: 1e200 squared would be 1e400,
    // beyond a double. The imaginary part then follows from 2 * re * im = m.
    const long double az = sqrtl(2.0L) * m, re = sqrtl((az + m) / 2), im = m / (2 * re);
    EXPECT_LE(ulp_distance(d.re, static_cast<double>(re)), 2u) << m;
    EXPECT_LE(ulp_distance(d.im, static_cast<double>(im)), 2u) << m;
    // The in-place and out-of-place results must agree to the bit, although the distance to the
    // reference may be up to 2 ulp.
    EXPECT_TRUE(same_bits(d, i));
  }
}

TEST(Sqrt32fc, RowsAndRange) {
  struct { Olk32fc z, want; } rows[] = {{{-4, 0}, {0, 2}}, {{0, 2}, {1, 1}}, {{3, -4}, {2, -1}}, {{0, 0}, {0, 0}}};
  for (int n = 1; n <= 9; ++n)
    for (const auto& r : rows)
      for (int at = 0; at < n; ++at) {
        // The filler 5 + 12i has |z| = 13 and the root 3 + 2i. Only the row's own element is
        // checked, at each index of vectors of 1 to 9 elements.
        std::vector<Olk32fc> z(n, Olk32fc{5, 12}), d(n);
        z[at] = r.z;
        ASSERT_EQ(olksSqrt_32fc(z.data(), d.data(), n), 0);
        // estimates refined once: about 21 bits
        EXPECT_NEAR(d[at].re, r.want.re, 4e-6f) << n << " " << at;
        EXPECT_NEAR(d[at].im, r.want.im, 4e-6f);
        // The tolerance above would let -0 or a tiny negative real part pass, for example for -4,
        // whose root is 0 + 2i; the principal root needs a clear sign bit.
        EXPECT_FALSE(std::signbit(d[at].re));
        if (r.z.re == 0 && r.z.im == 0) { EXPECT_EQ(fb(d[at].re) | fb(d[at].im), 0u); }
      }
  // |z| outside the range of single-precision squares: the double formula, rounded
  for (float m : {1e30f, -1e30f, 1e-25f, -1e-25f, 3e38f}) {
    // 1e30 squared is 1e60, above FLT_MAX, and 1e-25 squared is 1e-50, below the smallest float
    // subnormal, so |z| cannot be formed from single-precision squares.
    std::vector<Olk32fc> z(5, Olk32fc{m, m}), d(5);
    ASSERT_EQ(olksSqrt_32fc(z.data(), d.data(), 5), 0);
    double x, y;
    // The reference is the library's own double routine, so these lines pin that the float
    // function falls back to exactly that result, rounded, at all five positions.
    olks::math::sqrt_complex(m, m, x, y);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(d[i].re, static_cast<float>(x)) << m;
      EXPECT_EQ(d[i].im, static_cast<float>(y)) << m;
    }
  }
  // An infinite part makes the matching part of the root infinite: the real one for +Inf or an
  // infinite imaginary input, the imaginary one for -Inf. The last element is ordinary input and
  // carries no expectation.
  std::vector<Olk32fc> z{{INFINITY, 1}, {1, INFINITY}, {NAN, 1}, {-INFINITY, 2}, {1, 1}};
  ASSERT_EQ(olksSqrt_32fc_I(z.data(), 5), 0);
  EXPECT_EQ(z[0].re, INFINITY);
  EXPECT_EQ(z[1].re, INFINITY);
  EXPECT_TRUE(std::isnan(z[2].re));
  EXPECT_EQ(z[3].im, INFINITY);
}

TEST(Sqrt32fc, SimdEqualsScalar) {
  check_paths_unary<Olk32fc, Olk32fc>([](Path p, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsSqrt_32fc<decltype(P)::value>(a, d, n); });
  }, PathsOptions{.nan_any = true});
}

// ---- integers ---------------------------------------------------------------------------------------

// The reference: sqrt(x) * 2^-sf in long double (exact for perfect squares), rounded to even, saturated.
long double ref_root(long double x, int sf, long double top) {
  // A positive sf divides and a negative one multiplies: x = 225 with sf = 1 gives 15 / 2 = 7.5.
  const long double v = ldexpl(sqrtl(x), -sf);
  // In the default rounding mode ties go to the even integer, so 7.5 becomes 8 and 6.5 becomes 6.
  const long double r = nearbyintl(v);
  // A lower clamp is not needed because a root is never negative; the callers handle negative
  // inputs themselves.
  return r > top ? top : r;
}

TEST(SqrtInt, EightBitEveryValue) {
  std::vector<Olk8u> x(256), d(256);
  for (int i = 0; i < 256; ++i) x[i] = static_cast<Olk8u>(i);
  // The range runs past both ends. At -8 the root of 1 is already 256 and saturates to 255, and at
  // 5 the largest root, 15.97, is divided by 32 and rounds to 0.
  for (int sf = -9; sf <= 6; ++sf) {
    ASSERT_EQ(olksSqrt_8u_Sfs(x.data(), d.data(), 256, sf), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(d[i], static_cast<Olk8u>(ref_root(i, sf, 255))) << sf << " " << i;
  }
  // The unary plus promotes the byte to int, so a failure prints a number and not a character.
  const auto at = [&](int sf, int v) { Olk8u r = 0, s = static_cast<Olk8u>(v); olksSqrt_8u_Sfs(&s, &r, 1, sf); return +r; };
  EXPECT_EQ(at(1, 1), 0); EXPECT_EQ(at(1, 8), 1); EXPECT_EQ(at(1, 9), 2); EXPECT_EQ(at(1, 25), 2);
  EXPECT_EQ(at(1, 169), 6); EXPECT_EQ(at(1, 225), 8); EXPECT_EQ(at(1, 255), 8);
  // sqrt(3) * 128 = 221.7 gives 222, whereas 2 * 128 = 256 saturates. A zero input stays 0 at any
  // of these scales.
  EXPECT_EQ(at(-7, 3), 222); EXPECT_EQ(at(-7, 4), 255); EXPECT_EQ(at(-8, 1), 255); EXPECT_EQ(at(-8, 0), 0);
  // Around a half: 8 / 16 is a tie and goes to 0, while sqrt(65) / 16 = 0.504 goes to 1. sqrt(255)
  // * 16 = 255.4995 reaches 255 by rounding down.
  EXPECT_EQ(at(4, 64), 0); EXPECT_EQ(at(4, 65), 1); EXPECT_EQ(at(-4, 255), 255); EXPECT_EQ(at(-4, 64), 128);
  EXPECT_EQ(at(0, 2), 1); EXPECT_EQ(at(0, 3), 2);
  std::vector<Olk8u> v = x;
  ASSERT_EQ(olksSqrt_8u_ISfs(v.data(), 256, -2), 0);
  ASSERT_EQ(olksSqrt_8u_Sfs(x.data(), d.data(), 256, -2), 0);
  EXPECT_EQ(v, d);
}

TEST(SqrtInt, SixteenBitEveryValue) {
  std::vector<Olk16s> xs(65536), ds(65536);
  std::vector<Olk16u> xu(65536), du(65536);
  for (int i = 0; i < 65536; ++i) { xs[i] = static_cast<Olk16s>(i - 32768); xu[i] = static_cast<Olk16u>(i); }
  for (int sf = -17; sf <= 10; ++sf) {
    // Half of xs is negative, so the warning status is expected at each scale, and the loop below
    // still requires correct roots for the other half.
    ASSERT_EQ(olksSqrt_16s_Sfs(xs.data(), ds.data(), 65536, sf), olkStatusSqrtNegativeArgument);
    ASSERT_EQ(olksSqrt_16u_Sfs(xu.data(), du.data(), 65536, sf), 0);
    for (int i = 0; i < 65536; ++i) {
      const int v = i - 32768;
      ASSERT_EQ(ds[i], v < 0 ? 0 : static_cast<Olk16s>(ref_root(v, sf, 32767))) << sf << " " << v;
      ASSERT_EQ(du[i], static_cast<Olk16u>(ref_root(i, sf, 65535))) << sf << " " << i;
    }
  }
  const auto s16 = [](int sf, Olk16s v) { Olk16s r = 0; olksSqrt_16s_Sfs(&v, &r, 1, sf); return +r; };
  const auto u16 = [](int sf, Olk16u v) { Olk16u r = 0; olksSqrt_16u_Sfs(&v, &r, 1, sf); return +r; };
  EXPECT_EQ(s16(0, 32767), 181); EXPECT_EQ(s16(2, 4), 0); EXPECT_EQ(s16(2, 36), 2); EXPECT_EQ(s16(2, 100), 2);
  // 16384 has the root 128, and 128 / 256 is a tie that goes to 0; 16385 lies just above it and
  // gives 1.
  EXPECT_EQ(s16(8, 16384), 0); EXPECT_EQ(s16(8, 16385), 1); EXPECT_EQ(s16(-8, 32767), 32767);
  EXPECT_EQ(s16(-15, 1), 32767); EXPECT_EQ(s16(-15, 0), 0); EXPECT_EQ(s16(9, 32767), 0);
  EXPECT_EQ(u16(0, 65535), 256); EXPECT_EQ(u16(1, 65535), 128); EXPECT_EQ(u16(-8, 65535), 65535);
  EXPECT_EQ(u16(9, 65535), 0); EXPECT_EQ(u16(-16, 0), 0); EXPECT_EQ(u16(-16, 1), 65535);
  std::vector<Olk16s> pos{0, 4, 9};
  EXPECT_EQ(olksSqrt_16s_ISfs(pos.data(), 3, 0), 0);
  EXPECT_EQ(pos, (std::vector<Olk16s>{0, 2, 3}));
  std::vector<Olk16s> neg{4, -5, 9};
  // With sf = 9 even the positive elements round to 0, yet the status still reports the -5: it
  // depends on the input, not on the scaled result. Source and destination are the same array
  // here.
  EXPECT_EQ(olksSqrt_16s_Sfs(neg.data(), neg.data(), 3, 9), olkStatusSqrtNegativeArgument);
  EXPECT_EQ(neg, (std::vector<Olk16s>{0, 0, 0}));
}

TEST(SqrtInt, SixteenBitSimdEqualsScalar) {
  for (int sf : {-17, -15, -14, -9, -8, -3, -1, 0, 1, 2, 5, 8, 9}) {
    SCOPED_TRACE(sf);
    PathsOptions o;
    o.lengths = {0, 1, 7, 8, 9, 15, 16, 17, 63, 257};
    check_paths_unary<Olk16s, Olk16s>([sf](Path p, const Olk16s* a, Olk16s* d, std::ptrdiff_t n) {
      on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_16_Sfs<decltype(P)::value>(a, d, n, sf); });
    }, o);
    check_paths_unary<Olk16u, Olk16u>([sf](Path p, const Olk16u* a, Olk16u* d, std::ptrdiff_t n) {
      on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_16_Sfs<decltype(P)::value>(a, d, n, sf); });
    }, o);
  }
}

TEST(SqrtInt, SixtyFourBitRows) {
  // The rows sit on rounding and saturation edges. 2^23 * 2^40 is 2^63, one more than INT64_MAX,
  // and saturates; the root of 2^46 - 1 scaled alike is 2^63 - 2^16, which still fits. INT_MIN is
  // a trap for code that negates sf, as -INT_MIN does not fit an int.
  struct { int sf; Olk64s x, want; } rows[] = {
      {0, 12, 3}, {0, 13, 4}, {0, std::int64_t{1} << 62, std::int64_t{1} << 31}, {0, INT64_MAX, 3037000500},
      {1, 9, 2}, {1, 25, 2}, {1, 49, 4}, {1, 81, 4}, {33, INT64_MAX, 0}, {32, INT64_MAX, 1},
      {-1, 2, 3}, {-40, std::int64_t{1} << 46, INT64_MAX}, {-40, (std::int64_t{1} << 46) - 1, 9223372036854710272LL},
      {-63, 1, INT64_MAX}, {-63, 0, 0}, {-62, 1, std::int64_t{1} << 62}, {-62, 4, INT64_MAX},
      {INT_MIN, 5, INT64_MAX}, {INT_MAX, 5, 0}, {-31, 3, 3719550787}};
  for (const auto& r : rows) {
    // -7 is no expected result, so a call that writes nothing fails.
    Olk64s d = -7;
    MxcsrGuard guard;
    ASSERT_EQ(olksSqrt_64s_Sfs(&r.x, &d, 1, r.sf), 0);
    EXPECT_EQ(d, r.want) << "sf " << r.sf << " x " << r.x;
  }
  std::vector<Olk64s> v{-1, 4, -9};
  EXPECT_EQ(olksSqrt_64s_ISfs(v.data(), 3, 0), olkStatusSqrtNegativeArgument);
  EXPECT_EQ(v, (std::vector<Olk64s>{0, 2, 0}));
  // The previous call replaced the negative elements by 0, so the same vector now reports no
  // error; the fresh -1 below does, even at a scale that sends roots to 0.
  EXPECT_EQ(olksSqrt_64s_ISfs(v.data(), 3, 33), 0);
  std::vector<Olk64s> w{-1};
  EXPECT_EQ(olksSqrt_64s_ISfs(w.data(), 1, 33), olkStatusSqrtNegativeArgument);
}

TEST(SqrtInt, SixteenBitComplexRows) {
  // A negative real input with no imaginary part has a purely imaginary root: -18 with sf = 1
  // gives 4.24 / 2, rounded to 2, in im. The parts saturate separately, and a zero part stays 0
  // even at scale -100.
  struct { int sf; Olk16sc z, want; } rows[] = {
      {1, {8, 0}, {1, 0}}, {1, {9, 0}, {2, 0}}, {1, {25, 0}, {2, 0}}, {1, {18, 0}, {2, 0}}, {1, {-18, 0}, {0, 2}},
      {9, {32767, 32767}, {0, 0}}, {-8, {32767, 0}, {32767, 0}}, {0, {-32768, 0}, {0, 181}},
      {0, {3, -4}, {2, -1}}, {0, {0, 0}, {0, 0}}, {-100, {0, 0}, {0, 0}}, {-100, {-1, 0}, {0, 32767}},
      {-1, {-4, 0}, {0, 4}}, {8, {-32768, -32768}, {0, -1}}};
  for (const auto& r : rows) {
    Olk16sc d{7, 7};
    ASSERT_EQ(olksSqrt_16sc_Sfs(&r.z, &d, 1, r.sf), 0);
    EXPECT_EQ(d.re, r.want.re) << "sf " << r.sf << " " << r.z.re << "," << r.z.im;
    EXPECT_EQ(d.im, r.want.im) << "sf " << r.sf << " " << r.z.re << "," << r.z.im;
  }
}

// 1 <= sf <= 8: each part the nearest integer to the scaled part of the principal root (ties to even),
// over a grid of elements; a reference within 1e-9 of a half is skipped (exact halves are the rows').
TEST(SqrtInt, SixteenBitComplexAgainstRoot) {
  for (int sf = 1; sf <= 8; ++sf)
    for (int re = -32768; re < 32768; re += 251)
      for (int im = -32768; im < 32768; im += 509) {
        const Olk16sc z{static_cast<Olk16s>(re), static_cast<Olk16s>(im)};
        Olk16sc d;
        olksSqrt_16sc_Sfs(&z, &d, 1, sf);
        // Each product is widened before the addition, because two squares of 2^30 add up to 2^31,
        // too large for an int.
        const long double az = sqrtl(static_cast<long double>(re) * re + static_cast<long double>(im) * im);
        // x and y are magnitudes, both taken from |z|; the sign of y is put back from im in the
        // comparison below.
        const long double x = ldexpl(sqrtl((az + re) / 2), -sf), y = ldexpl(sqrtl((az - re) / 2), -sf);
        const auto near_half = [](long double v) { return std::fabs(v - floorl(v) - 0.5L) < 1e-9L; };
        if (near_half(x) || near_half(y)) continue;
        ASSERT_EQ(d.re, static_cast<Olk16s>(nearbyintl(x))) << sf << " " << re << "," << im;
        ASSERT_EQ(d.im, static_cast<Olk16s>(im < 0 ? -nearbyintl(y) : nearbyintl(y))) << sf << " " << re << "," << im;
      }
}

// ---- cube roots ---------------------------------------------------------------------------------

TEST(Cubrt, RowsAndMendedSpecials) {
  const std::vector<float> x{27, -8, 1e-39f, FLT_MIN, 0.0f, -0.0f, INFINITY, -INFINITY, NAN, 0x1p-149f, 1000, -3.375f};
  std::vector<float> d(x.size());
  ASSERT_EQ(olksCubrt_32f(x.data(), d.data(), static_cast<int>(x.size())), 0);
  EXPECT_EQ(d[0], 3.0f);
  EXPECT_EQ(d[1], -2.0f);
  EXPECT_NEAR(d[2], std::cbrt(1e-39), 1e-20);
  EXPECT_NEAR(d[3], 2.2737368e-13f, 1e-20f);
  EXPECT_EQ(fb(d[4]), 0u);
  EXPECT_EQ(fb(d[5]), 0u);
  EXPECT_EQ(d[6], INFINITY);
  EXPECT_EQ(d[7], -INFINITY);
  EXPECT_TRUE(std::isnan(d[8]));
  // The remaining elements are 2^-149, 1000 and -3.375; the last two have the exact roots 10 and
  // -1.5.
  for (std::size_t i = 9; i < x.size(); ++i)
    EXPECT_LE(ulp_distance(d[i], static_cast<float>(std::cbrt(static_cast<double>(x[i])))), 1u) << x[i];
  // within the approximation's 3e-8 over every binade
  std::vector<float> y, e(3000);
  // Exponents cycle from -100 to 99 while the fraction climbs from 1 towards 2, and odd indices
  // are negative.
  for (int i = 0; i < 3000; ++i) y.push_back(std::ldexp(1.0f + i / 3000.0f, i % 200 - 100) * (i & 1 ? -1 : 1));
  ASSERT_EQ(olksCubrt_32f(y.data(), e.data(), 3000), 0);
  // Dividing by the reference checks relative error, so one bound fits tiny and huge roots alike;
  // no y is zero.
  for (int i = 0; i < 3000; ++i) EXPECT_NEAR(e[i] / std::cbrt(static_cast<double>(y[i])), 1.0, 1e-7) << y[i];
}

TEST(Cubrt, SimdEqualsScalar) {
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::cubrt::ownsCubrt_32f<decltype(P)::value>(a, d, n); });
  });
  std::vector<float> x;  // every exponent, both signs
  // 1.7 * 2^127 is still below FLT_MAX, so the list holds only finite normal numbers.
  for (int e = -126; e <= 127; ++e) { x.push_back(std::ldexp(1.3f, e)); x.push_back(-std::ldexp(1.7f, e)); }
  check_paths_input<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::cubrt::ownsCubrt_32f<decltype(P)::value>(a, d, n); });
  }, x);
}

TEST(Cubrt, ThirtyTwoToSixteenRows) {
  // 2 * 2^14 = 32768 saturates to 32767, but -32768 fits unchanged. With sf = 2, 3 / 4 rounds to
  // 1.
  struct { int sf; Olk32s x; Olk16s want; } rows[] = {
      {0, 27, 3}, {0, -27, -3}, {0, 0, 0}, {-14, 8, 32767}, {-14, -8, -32768}, {0, INT_MIN, -1290},
      {0, INT_MAX, 1290}, {2, 27, 1}, {-1, 27, 6}, {INT_MIN, 1, 32767}, {INT_MAX, -1, 0}};
  for (const auto& r : rows) {
    Olk16s d = 99;
    ASSERT_EQ(olksCubrt_32s16s_Sfs(&r.x, &d, 1, r.sf), 0);
    EXPECT_EQ(d, r.want) << "sf " << r.sf << " x " << r.x;
  }
}

}  // namespace
}  // namespace olks::test
