// Magnitude, power spectrum, phase and polar conversion of doubles and 32-bit complex integers through
// the public header: check order (CartToPolar's partial writes), the scale-factor rows, and the double
// forms against long double.
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/detail/elem.hpp"
#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/polar_kernels.hpp"

namespace olks::test {
namespace {

// Checks the polar functions in two ways: fixed rows of inputs and expected results go through the
// public entry points, and the kernels in olks::math are run on their Simd and Scalar paths and
// compared. Row tests move one element of interest through the positions of short vectors, so that
// block and remainder code both meet it. Where a function takes interleaved or separate parts,
// both forms get the same values and have to agree. Scaled magnitude and power rows expect the
// value times 2^-sf, clamped to the result type, with ties going to even under the default
// rounding.
TEST(PolarChecks, PointersThenLengthNothingWritten) {
  expect_checks("Magnitude_64fc", olksMagnitude_64fc);
  expect_checks("PowerSpectr_64fc", olksPowerSpectr_64fc);
  expect_checks("Phase_64fc", olksPhase_64fc);
  expect_checks("Magnitude_32sc_Sfs", olksMagnitude_32sc_Sfs);
  expect_checks("MagSquared_32sc32s_Sfs", olksMagSquared_32sc32s_Sfs);
  expect_checks("Phase_32sc_Sfs", olksPhase_32sc_Sfs);
  // forms with separate parts and two results: every pointer, then the length
  std::vector<double> a(2, 1.0), b(2, 1.0), c(2, 7.0), e(2, 7.0);
  using F3 = OlkStatus (*)(const Olk64f*, const Olk64f*, Olk64f*, int);
  for (F3 f : {olksMagnitude_64f, olksPowerSpectr_64f, olksPhase_64f}) {
    // Each null call also passes length 0, so the status shows that pointers are tested before the
    // length.
    EXPECT_EQ(f(nullptr, b.data(), c.data(), 0), olkStatusNullPointer);
    EXPECT_EQ(f(a.data(), nullptr, c.data(), 0), olkStatusNullPointer);
    EXPECT_EQ(f(a.data(), b.data(), nullptr, 0), olkStatusNullPointer);
    EXPECT_EQ(f(a.data(), b.data(), c.data(), 0), olkStatusBadDataSize);
  }
  // Only the second result is null here, and c must still hold its 7s at the end: both
  // destinations are checked before anything is written, unlike in CartToPolar below.
  EXPECT_EQ(olksPolarToCart_64f(a.data(), b.data(), c.data(), nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksPolarToCart_64f(a.data(), b.data(), c.data(), e.data(), -1), olkStatusBadDataSize);
  std::vector<Olk64fc> z(2, Olk64fc{7, 7});
  EXPECT_EQ(olksPolarToCart_64fc(a.data(), nullptr, z.data(), 2), olkStatusNullPointer);
  EXPECT_EQ(olksPolarToCart_64fc(a.data(), b.data(), z.data(), 0), olkStatusBadDataSize);
  EXPECT_EQ(c[0], 7.0);
  EXPECT_EQ(e[0], 7.0);
  EXPECT_EQ(z[0].re, 7.0);
}

// CartToPolar runs both entry points: a null magnitude pointer still lets the phases be written.
TEST(CartToPolar, NullMagnitudeWritesPhases) {
  const std::vector<Olk64fc> z{{0, 1}, {-1, 0}};
  std::vector<double> ph(2, 9.0), mg(2, 9.0);
  // The call fails, yet ph must hold the phases of (0, 1) and (-1, 0), pi/2 and pi. A caller can't
  // take the null-pointer status to mean that its buffers are untouched.
  EXPECT_EQ(olksCartToPolar_64fc(z.data(), nullptr, ph.data(), 2), olkStatusNullPointer);
  EXPECT_EQ(ph[0], olks::detail::elem::atan2(1.0, 0.0));
  EXPECT_EQ(ph[1], olks::detail::elem::atan2(0.0, -1.0));
  EXPECT_EQ(olksCartToPolar_64fc(z.data(), mg.data(), nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(mg[0], 1.0);
  const std::vector<double> re{3, -1}, im{4, 0};
  std::vector<double> m2(2), p2(2, 9.0);
  EXPECT_EQ(olksCartToPolar_64f(re.data(), im.data(), nullptr, p2.data(), 2), olkStatusNullPointer);
  EXPECT_EQ(p2[1], olks::detail::elem::atan2(0.0, -1.0));
  // Length 0 is reported when the pointers are good; the valid call after it gives |(3, 4)| = 5
  // and |(-1, 0)| = 1.
  EXPECT_EQ(olksCartToPolar_64f(re.data(), im.data(), m2.data(), p2.data(), 0), olkStatusBadDataSize);
  EXPECT_EQ(olksCartToPolar_64f(re.data(), im.data(), m2.data(), p2.data(), 2), 0);
  EXPECT_EQ(m2[0], 5.0);
  EXPECT_EQ(m2[1], 1.0);
}

TEST(Polar64, AgainstLongDouble) {
  std::mt19937_64 g(3);
  std::uniform_real_distribution<double> u(-100, 100), ph(-7, 7);
  const int n = 1001;
  std::vector<Olk64fc> z(n);
  std::vector<double> re(n), im(n), mag(n), mag2(n), pw(n), pha(n), pha2(n), magn(n), phase(n), cr(n), ci(n);
  std::vector<Olk64fc> cz(n);
  for (int i = 0; i < n; ++i) { re[i] = u(g); im[i] = u(g); z[i] = {re[i], im[i]}; magn[i] = std::fabs(u(g)); phase[i] = ph(g); }
  ASSERT_EQ(olksMagnitude_64fc(z.data(), mag.data(), n), 0);
  ASSERT_EQ(olksMagnitude_64f(re.data(), im.data(), mag2.data(), n), 0);
  ASSERT_EQ(olksPowerSpectr_64fc(z.data(), pw.data(), n), 0);
  ASSERT_EQ(olksPhase_64fc(z.data(), pha.data(), n), 0);
  ASSERT_EQ(olksPhase_64f(re.data(), im.data(), pha2.data(), n), 0);
  ASSERT_EQ(olksPolarToCart_64fc(magn.data(), phase.data(), cz.data(), n), 0);
  ASSERT_EQ(olksPolarToCart_64f(magn.data(), phase.data(), cr.data(), ci.data(), n), 0);
  for (int i = 0; i < n; ++i) {
    const double p = re[i] * re[i] + im[i] * im[i];
    EXPECT_EQ(pw[i], p);
    EXPECT_EQ(mag[i], std::sqrt(p));  // the stored sum, then its correctly rounded root
    EXPECT_EQ(mag2[i], mag[i]);
    EXPECT_LE(ulp_distance(pha[i], static_cast<double>(atan2l(im[i], re[i]))), 1u);
    EXPECT_EQ(pha2[i], pha[i]);
    // libm's cos and sin: within 1 ulp each, times the magnitude
    EXPECT_LE(ulp_distance(cz[i].re, static_cast<double>(magn[i] * cosl(phase[i]))), 2u);
    EXPECT_LE(ulp_distance(cz[i].im, static_cast<double>(magn[i] * sinl(phase[i]))), 2u);
    EXPECT_EQ(cr[i], cz[i].re);
    EXPECT_EQ(ci[i], cz[i].im);
  }
  // the sums are stored first: parts above 1.3e154 overflow to +Inf
  const Olk64fc big{1e200, 1e200};
  double m = 0;
  // Squares of 1e200 are 1e400, past DBL_MAX. The complex maximum norm in norm_test.cpp gives a
  // finite 1.41e200 for the same input; the magnitude here does not.
  ASSERT_EQ(olksMagnitude_64fc(&big, &m, 1), 0);
  EXPECT_EQ(m, HUGE_VAL);
  // odd symmetry of the conversion
  const double mg = 2.5, a = 0.7, na = -0.7;
  Olk64fc p1, p2;
  olksPolarToCart_64fc(&mg, &a, &p1, 1);
  olksPolarToCart_64fc(&mg, &na, &p2, 1);
  EXPECT_EQ(p1.re, p2.re);
  EXPECT_EQ(p1.im, -p2.im);
}

// sf is the scale factor, z the input and want the result after division by 2^sf and clamping.
struct Row32 { int sf; Olk32sc z; Olk32s want; };

// Runs a table through fn, which takes source, destination, length and scale factor. The lambda
// gets the vector and the index of the row's element, and compares only that element. Destinations
// start at -7, a value no table expects, so an element left unwritten shows up. A failed ASSERT_EQ
// leaves just the lambda.
template <class F>
void rows_32sc(F fn, std::initializer_list<Row32> rows) {
  for (const auto& r : rows) {
    at_every_position<Olk32sc>(r.z, Olk32sc{5, 5}, 3, [&](std::vector<Olk32sc> z, int at) {
      std::vector<Olk32s> d(z.size(), -7);
      ASSERT_EQ(fn(z.data(), d.data(), static_cast<int>(z.size()), r.sf), 0);
      EXPECT_EQ(d[at], r.want) << "sf " << r.sf << " (" << r.z.re << ", " << r.z.im << ")";
    });
  }
}

TEST(Polar32sc, MagnitudeRows) {
  // Halves go to even: |(3, 4)| / 2 = 2.5 gives 2 and |(5, 12)| / 2 = 6.5 gives 6. |(INT32_MAX,
  // INT32_MAX)| is about 3.04e9: it clamps at sf 0, is 0.71 and gives 1 at sf 32, and is 0.35 and
  // gives 0 at sf 33. INT32_MIN has magnitude 2^31, one too many, and clamps.
  rows_32sc(olksMagnitude_32sc_Sfs, {
      {0, {INT32_MAX, INT32_MAX}, INT32_MAX}, {0, {3, 4}, 5}, {1, {3, 4}, 2}, {1, {5, 12}, 6},
      {33, {INT32_MAX, INT32_MAX}, 0}, {32, {INT32_MAX, INT32_MAX}, 1}, {-31, {0, 1}, INT32_MAX}, {-31, {0, 0}, 0},
      {-30, {1, 0}, 1073741824}, {-30, {2, 0}, INT32_MAX}, {0, {INT32_MIN, 0}, INT32_MAX}, {0, {-7, 0}, 7},
      {INT_MIN, {1, 1}, INT32_MAX}, {INT_MAX, {1, 1}, 0}});
  // rounding follows the MXCSR: toward zero, 2.5 gives 2 and 5.5 gives 5
  with_mxcsr(kMxcsrTowardZero, [] {
    const Olk32sc z{11, 0};
    Olk32s d = 0;
    olksMagnitude_32sc_Sfs(&z, &d, 1, 1);
    EXPECT_EQ(d, 5);
  });
}

TEST(Polar32sc, MagSquaredRows) {
  // 46340^2 = 2147395600 is the largest square that fits 32 signed bits, and twice that clamps.
  // Two parts of INT32_MIN sum to 2^63, one past the signed 64-bit maximum: sf 63 gives 1 and sf
  // 64 gives 0.5, which goes to the even 0. Zero stays zero even at sf INT_MIN, where a sum of 1
  // clamps.
  rows_32sc(olksMagSquared_32sc32s_Sfs, {
      {1, {1, 2}, 2}, {0, {65536, 0}, INT32_MAX}, {0, {3, 4}, 25}, {-1, {3, 4}, 50}, {0, {46340, 46340}, INT32_MAX},
      {0, {46340, 0}, 2147395600}, {31, {INT32_MIN, INT32_MIN}, INT32_MAX}, {63, {INT32_MIN, INT32_MIN}, 1}, {64, {INT32_MIN, INT32_MIN}, 0},
      {INT_MIN, {0, 0}, 0}, {INT_MIN, {0, 1}, INT32_MAX}, {INT_MAX, {INT32_MAX, 0}, 0}});
}

TEST(Polar32sc, PhaseRows) {
  // The phase is in radians: at sf 0 pi gives 3, pi/2 = 1.57 gives 2 and -3pi/4 = -2.36 gives -2.
  // At sf -1 pi becomes 6.28 and gives 6; at sf 2 it is 0.79 and gives 1. A phase of exactly 0
  // stays 0 at sf -200.
  rows_32sc(olksPhase_32sc_Sfs, {
      {0, {-1, 0}, 3}, {0, {0, 1}, 2}, {0, {1, 1}, 1}, {0, {0, 0}, 0}, {0, {0, -1}, -2}, {0, {1, -1}, -1},
      {0, {-1, -1}, -2}, {0, {-5, 1}, 3}, {-30, {-1, 1}, INT32_MAX}, {-30, {-1, -1}, INT32_MIN},
      {-1, {-1, 0}, 6}, {2, {-1, 0}, 1}, {3, {-1, 0}, 0}, {-200, {1, 0}, 0}, {-200, {1, 1}, INT32_MAX},
      {200, {-1, 1}, 0}});
}

// ---- single precision and 16-bit sources ----------------------------------------------------------

namespace m = olks::math;

TEST(PolarFloat, SimdEqualsScalar) {
  PathsOptions o;
  // Where a result is NaN, the two paths may give different NaNs.
  o.nan_any = true;
  check_paths_unary<Olk32fc, Olk32f>([](Path p, const Olk32fc* a, Olk32f* d, std::ptrdiff_t n) {
    // on_path turns the run-time path into a type, so that decltype(P)::value can be the kernel's
    // template argument.
    on_path(p, [&](auto P) { m::ownsMagnitude_32f<decltype(P)::value>(m::Joint2<Olk32fc>{a}, d, n); });
  }, o);
  check_paths_unary<Olk32fc, Olk32f>([](Path p, const Olk32fc* a, Olk32f* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { m::ownsPowerSpectr_32f<decltype(P)::value>(m::Joint2<Olk32fc>{a}, d, n); });
  }, o);
  check_paths_binary<Olk32f, Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, Olk32f* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { m::ownsMagnitude_32f<decltype(P)::value>(m::Split2<float>{a, b}, d, n); });
  }, o);
  check_paths_binary<Olk32f, Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, Olk32f* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { m::ownsPowerSpectr_32f<decltype(P)::value>(m::Split2<float>{a, b}, d, n); });
  }, o);
  // Integer sources can't hold NaN, so nan_any is not needed from here on.
  check_paths_unary<Olk16sc, Olk32f>([](Path p, const Olk16sc* a, Olk32f* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) {
      m::ownsMagnitude_16s32f<decltype(P)::value>(m::Joint2<Olk16sc>{a}, d, n);
    });
  });
  check_paths_binary<Olk16s, Olk16s, Olk32f>([](Path p, const Olk16s* a, const Olk16s* b, Olk32f* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { m::ownsPowerSpectr_16s32f<decltype(P)::value>(m::Split2<Olk16s>{a, b}, d, n); });
  });
  // The factors cover the turning points of a 16-bit result: at -20 a nonzero sum clamps, at -14 a
  // sum of 1 is still 16384, at 31 the largest sum, 2^31, gives 1, and at 32 it gives 0.
  for (int sf : {-20, -14, -1, 0, 1, 15, 31, 32, 40}) {
    check_paths_unary<Olk16sc, Olk16s>([sf](Path p, const Olk16sc* a, Olk16s* d, std::ptrdiff_t n) {
      on_path(p, [&](auto P) { m::ownsPowerSpectr_16s_Sfs<decltype(P)::value>(m::Joint2<Olk16sc>{a}, d, n, sf); });
    }, PathsOptions{.lengths = {0, 1, 7, 8, 9, 17, 64, 257}});
  }
}

struct PRow { int sf; Olk16sc z; Olk16s want; };

TEST(PolarFloat, PowerSpectrumScaledRows) {
  // 181^2 = 32761 fits and 182^2 = 33124 clamps. At sf 1, 4.5 gives 4, 0.5 gives 0 and 2.5 gives
  // 2. At sf -1, 127^2 * 2 = 32258 fits while 128^2 * 2 = 32768 is one too many. At sf -14 a sum
  // of 1 gives 16384, but a sum of 2 already clamps.
  const PRow rows[] = {
      {0, {181, 0}, 32761}, {0, {182, 0}, 32767}, {0, {-32768, -32768}, 32767}, {1, {3, 0}, 4}, {1, {1, 0}, 0},
      {1, {1, 2}, 2}, {31, {-32768, -32768}, 1}, {32, {-32768, -32768}, 0}, {40, {-32768, -32768}, 0},
      {-1, {127, 0}, 32258}, {-1, {128, 0}, 32767}, {-14, {1, 0}, 16384}, {-14, {1, 1}, 32767}, {-14, {0, 0}, 0},
      {-15, {0, 1}, 32767}, {-15, {0, 0}, 0}, {INT_MIN, {0, 1}, 32767}, {INT_MAX, {-32768, -32768}, 0}};
  for (const auto& r : rows) {
    at_every_position<Olk16sc>(r.z, Olk16sc{3, 4}, 10, [&](std::vector<Olk16sc> z, int at) {
      const int n = static_cast<int>(z.size());
      // Expected results are never negative, so a -1 left over marks an element that was not
      // written.
      std::vector<Olk16s> d(n, -1), d2(n, -1);
      std::vector<Olk16s> re(n), im(n);
      for (int i = 0; i < n; ++i) { re[i] = z[i].re; im[i] = z[i].im; }
      ASSERT_EQ(olksPowerSpectr_16sc_Sfs(z.data(), d.data(), n, r.sf), 0);
      ASSERT_EQ(olksPowerSpectr_16s_Sfs(re.data(), im.data(), d2.data(), n, r.sf), 0);
      EXPECT_EQ(d[at], r.want) << "sf " << r.sf << " (" << r.z.re << ", " << r.z.im << ")";
      EXPECT_EQ(d2[at], r.want);
    });
  }
}

TEST(PolarFloat, PowerSpectrumFloatRows) {
  std::vector<Olk16sc> z{{-32768, -32768}, {32767, 32767}, {0, 0}, {-3, 4}, {1, 1}};
  std::vector<Olk32f> d(5);
  ASSERT_EQ(olksPowerSpectr_16sc32f(z.data(), d.data(), 5), 0);
  // 2^30 + 2^30 is exact. Next, 2 * 32767^2 = 2147352578, but floats of this size are 128 apart,
  // so it becomes 2147352576.
  EXPECT_EQ(d[0], 2147483648.0f);
  EXPECT_EQ(d[1], 2147352576.0f);
  EXPECT_EQ(d[2], 0.0f);
  EXPECT_EQ(d[3], 25.0f);
  // length 9: elements 0..7 single-precision squares and sum, element 8 the double sum rounded once
  const float v = 1.0f + 0x1p-12f, w = 3.0f + 0x1p-11f;
  std::vector<Olk32f> re(9, v), im(9, w), p(9);
  ASSERT_EQ(olksPowerSpectr_32f(re.data(), im.data(), p.data(), 9), 0);
  EXPECT_EQ(p[0], v * v + w * w);
  EXPECT_EQ(p[8], static_cast<float>(static_cast<double>(v) * v + static_cast<double>(w) * w));
  std::vector<Olk32fc> c(10, Olk32fc{v, w});
  // Index 1 lies in the first eight elements and 9 beyond them, so infinity meets both steps. 3e38
  // is finite, but its square is past FLT_MAX and the sum becomes infinity.
  c[1] = {INFINITY, 0}; c[9] = {INFINITY, 0}; c[2] = {NAN, 1}; c[3] = {3e38f, 3e38f};
  std::vector<Olk32f> q(10);
  ASSERT_EQ(olksPowerSpectr_32fc(c.data(), q.data(), 10), 0);
  EXPECT_EQ(q[0], p[0]);
  EXPECT_EQ(q[1], INFINITY);
  EXPECT_EQ(q[9], INFINITY);
  EXPECT_TRUE(std::isnan(q[2]));
  EXPECT_EQ(q[3], INFINITY);
  // the one-by-one step ignores flushing: a subnormal square survives with FTZ and DAZ on
  with_mxcsr(kMxcsrFtzDaz, [] {
    const float t = 0x1p-70f, z0 = 0.0f;
    float r = 1;
    olksPowerSpectr_32f(&t, &z0, &r, 1);
    EXPECT_EQ(r, 0x1p-140f);
  });
}

// Every scale factor's rows, both source forms, every position.
TEST(PolarInt16, ScaledMagnitudeRows) {
  // At sf 1 the halves 0.5, 1.5, 2.5 and 3.5 give 0, 2, 2 and 4; at sf 15, 16384 is a half and
  // gives 0 while 16385 gives 1. The largest magnitude, 46340.95, gives 23170 at sf 1, is 0.71 and
  // gives 1 at sf 16, and is 0.35 and gives 0 at sf 17.
  const PRow rows[] = {
      {0, {3, 4}, 5}, {0, {1, 1}, 1}, {0, {1, 2}, 2}, {0, {2, 3}, 4}, {0, {-32768, -32768}, 32767}, {0, {32767, 32767}, 32767},
      {1, {1, 0}, 0}, {1, {3, 0}, 2}, {1, {5, 0}, 2}, {1, {7, 0}, 4}, {1, {-32768, -32768}, 23170}, {1, {-32768, 32767}, 23170},
      {2, {3, 4}, 1}, {2, {6, 8}, 2}, {15, {16384, 0}, 0}, {15, {16385, 0}, 1}, {15, {-32768, 0}, 1}, {15, {-32768, -32768}, 1},
      {16, {-32768, -32768}, 1}, {16, {0, 32767}, 0}, {16, {-32768, 0}, 0}, {17, {-32768, -32768}, 0},
      {-14, {1, 0}, 16384}, {-14, {1, 1}, 23170}, {-14, {2, 0}, 32767}, {-14, {0, 0}, 0}, {-15, {0, 1}, 32767}, {-15, {0, 0}, 0},
      {INT_MIN, {0, 1}, 32767}, {INT_MAX, {-32768, -32768}, 0}};
  for (const auto& r : rows) {
    at_every_position<Olk16sc>(r.z, Olk16sc{0, 0}, 9, [&](std::vector<Olk16sc> z, int at) {
      const int n = static_cast<int>(z.size());
      std::vector<Olk16s> d(n, -1), d2(n, -1), re(n), im(n);
      for (int i = 0; i < n; ++i) { re[i] = z[i].re; im[i] = z[i].im; }
      ASSERT_EQ(olksMagnitude_16sc_Sfs(z.data(), d.data(), n, r.sf), 0);
      ASSERT_EQ(olksMagnitude_16s_Sfs(re.data(), im.data(), d2.data(), n, r.sf), 0);
      EXPECT_EQ(d[at], r.want) << "sf " << r.sf << " (" << r.z.re << ", " << r.z.im << ")";
      EXPECT_EQ(d2[at], r.want);
      // The neighbours are zero and must stay zero: clamping or rounding in one lane may not leak
      // into another.
      if (n > 1) { EXPECT_EQ(d[at == 0 ? n - 1 : 0], 0); }
    });
  }
}

TEST(PolarToCart32, BitExactRows) {
  // re and im hold bit patterns. A 0 there means that the result is only compared with re_near or
  // im_near, within 1e-7; the exception is im in the phase 0 row, where 0 is the exact pattern
  // expected. That row also fixes re at 0x3F7FFFFF, the float just below 1, not 1 itself.
  struct { std::uint32_t phase; std::uint32_t re, im; float re_near, im_near; } rows[] = {
      {0, 0x3F7FFFFFu, 0, 0, 0},
      {0x40490FDBu, fb(-1.0f), 0, 0, -8.74e-8f},
      {0xBFC90FDBu, 0, 0xBF7FFFFFu, 4.37e-8f, 0},
      {fb(1.0f), 0, 0, 0.540302277f, 0.841470957f}};
  for (const auto& r : rows)
    for (int n = 1; n <= 9; ++n)
      for (int at = 0; at < n; ++at) {
        std::vector<float> mg(n, 2.0f), ph(n, 0.3f), re(n), im(n);
        std::vector<Olk32fc> c(n);
        mg[at] = 1.0f;
        ph[at] = std::bit_cast<float>(r.phase);
        MxcsrGuard guard;
        ASSERT_EQ(olksPolarToCart_32f(mg.data(), ph.data(), re.data(), im.data(), n), 0);
        ASSERT_EQ(olksPolarToCart_32fc(mg.data(), ph.data(), c.data(), n), 0);
        if (r.re) { EXPECT_EQ(fb(re[at]), r.re); } else { EXPECT_NEAR(re[at], r.re_near, 1e-7f); }
        if (r.im || r.phase == 0) { EXPECT_EQ(fb(im[at]), r.im); } else { EXPECT_NEAR(im[at], r.im_near, 1e-7f); }
        EXPECT_TRUE(same_bits(c[at].re, re[at]) && same_bits(c[at].im, im[at]));
        if (n > 1) {
          // Another element, with magnitude 2 and phase 0.3, must match a call of length 1 bit for
          // bit, whatever the length and position.
          const int o = at == 0 ? 1 : 0;
          float r1, i1;
          std::vector<float> one{2.0f}, p1{0.3f};
          olksPolarToCart_32f(one.data(), p1.data(), &r1, &i1, 1);
          EXPECT_TRUE(same_bits(re[o], r1) && same_bits(im[o], i1)) << "position-independent";
        }
      }
}

TEST(PolarToCart32, OddSymmetryRangeAndPaths) {
  std::mt19937_64 g(6);
  std::uniform_real_distribution<float> u(-1000, 1000);
  const int n = 1003;
  std::vector<float> mg(n), ph(n), nph(n), re(n), im(n), nre(n), nim(n);
  for (int i = 0; i < n; ++i) { mg[i] = std::fabs(u(g)); ph[i] = u(g); nph[i] = -ph[i]; }
  // Not only infinity and NaN give NaN results: the finite phase 1e10 does too, while phases up to
  // 1000 are computed.
  ph[7] = INFINITY; nph[7] = -INFINITY; ph[8] = 1e10f; nph[8] = -1e10f; ph[9] = NAN; nph[9] = NAN;
  // Rounding toward zero cuts positive and negative values alike, so the bitwise symmetry below is
  // expected under it.
  with_mxcsr(kMxcsrTowardZero, [&] {
    ASSERT_EQ(olksPolarToCart_32f(mg.data(), ph.data(), re.data(), im.data(), n), 0);
    ASSERT_EQ(olksPolarToCart_32f(mg.data(), nph.data(), nre.data(), nim.data(), n), 0);
  });
  for (int i = 0; i < n; ++i) {
    if (i >= 7 && i <= 9) {
      EXPECT_TRUE(std::isnan(re[i]) && std::isnan(im[i]) && std::isnan(nre[i])) << i;
      continue;
    }
    EXPECT_TRUE(same_bits(re[i], nre[i])) << ph[i];
    // The sign bit must be the only difference; comparing patterns also tells +0 from -0.
    EXPECT_EQ(fb(im[i]), fb(nim[i]) ^ 0x80000000u) << ph[i];
    EXPECT_NEAR(re[i], mg[i] * std::cos(static_cast<double>(ph[i])), 1.5e-7 * mg[i]) << ph[i];  // the polynomial: about 1e-7
    EXPECT_NEAR(im[i], mg[i] * std::sin(static_cast<double>(ph[i])), 1.5e-7 * mg[i]) << ph[i];
  }
  check_paths_binary<Olk32f, Olk32f, Olk32fc>([](Path p, const Olk32f* a, const Olk32f* b, Olk32fc* d, std::ptrdiff_t k) {
    on_path(p, [&](auto P) { m::ownsPolarToCart_32fc<decltype(P)::value>(a, b, d, k); });
  }, PathsOptions{.nan_any = true});
}

struct PhRow { float re, im; std::uint32_t want; };  // want 1: compare with atan2 (within 8 ulp)

TEST(Phase32, TableAndMendedLanesInEveryPosition) {
  const float inf = INFINITY;
  // Some special cases differ from the C atan2: (-0, -0) gives +0 where C gives -pi, and (inf, -3)
  // gives +0 where C gives -0. Except for (3, 4), the rows with want 1 have extreme parts; for
  // (1e-30, 1e30) the ratio 1e60 is beyond single precision.
  const PhRow rows[] = {
      {1, -0.0f, 0x80000000u}, {-1, -0.0f, 0xC0490FDBu}, {-inf, -inf, 0xC016CBE4u}, {inf, -3, 0},
      {-0.0f, -0.0f, 0}, {0, 5, 0x3FC90FDBu}, {0, -5, 0xBFC90FDBu}, {-3, 0, 0x40490FDBu}, {5, inf, 0x3FC90FDBu},
      {inf, inf, 0x3F490FDBu}, {-inf, 2, 0x40490FDBu}, {-0.0f, inf, 0x3FC90FDBu},
      {1e-40f, 1, 1}, {-1e-40f, -1, 1}, {1e-30f, 1e30f, 1}, {1e37f, 1, 1}, {-1e37f, 3e36f, 1}, {3, 4, 1}};
  for (const auto& r : rows)
    for (int n = 1; n <= 9; ++n)
      for (int at = 0; at < n; ++at) {
        std::vector<Olk32fc> z(n, Olk32fc{2, -1});
        z[at] = {r.re, r.im};
        std::vector<float> re(n), im(n), d(n), d2(n), mg(n);
        for (int i = 0; i < n; ++i) { re[i] = z[i].re; im[i] = z[i].im; }
        ASSERT_EQ(olksPhase_32fc(z.data(), d.data(), n), 0);
        ASSERT_EQ(olksPhase_32f(re.data(), im.data(), d2.data(), n), 0);
        EXPECT_TRUE(same_bits(d[at], d2[at]));
        if (r.want == 1) {
          EXPECT_LE(ulp_distance(d[at], static_cast<float>(std::atan2(static_cast<double>(r.im), static_cast<double>(r.re)))), 8u)
              << r.re << "," << r.im << " n " << n << " at " << at;
        } else {
          EXPECT_EQ(fb(d[at]), r.want) << r.re << "," << r.im << " n " << n << " at " << at;
        }
        // MXCSR exception flags are sticky: a lane that raised invalid (0x01) or underflow (0x10)
        // on the way to a correct result would still show here.
        EXPECT_EQ(_mm_getcsr() & 0x11u, 0u) << "invalid and underflow flags clear";
      }
  // A NaN in either part gives a NaN phase; (2, 2) and (3, 3) between them are ordinary.
  std::vector<Olk32fc> nanz{{NAN, 1}, {1, NAN}, {2, 2}, {3, 3}, {NAN, NAN}};
  std::vector<float> dn(5);
  ASSERT_EQ(olksPhase_32fc(nanz.data(), dn.data(), 5), 0);
  EXPECT_TRUE(std::isnan(dn[0]) && std::isnan(dn[1]) && std::isnan(dn[4]));
  std::vector<float> ph(5, 9), mg(5, 9);
  EXPECT_EQ(olksCartToPolar_32fc(nanz.data(), nullptr, ph.data(), 5), olkStatusNullPointer);
  EXPECT_TRUE(same_bits(ph[2], dn[2]));
  std::vector<float> re{3, -1}, im{4, 0};
  EXPECT_EQ(olksCartToPolar_32f(re.data(), im.data(), mg.data(), ph.data(), 2), 0);
  EXPECT_NEAR(mg[0], 5.0f, 3e-6f);
  EXPECT_EQ(fb(ph[1]), 0x40490FDBu);
}

TEST(Phase32, AccuracyAndPaths) {
  std::mt19937_64 g(9);
  std::uniform_real_distribution<float> u(-50, 50);
  const int n = 1003;
  std::vector<Olk32fc> z(n);
  std::vector<float> d(n);
  for (auto& c : z) c = {u(g), u(g)};
  ASSERT_EQ(olksPhase_32fc(z.data(), d.data(), n), 0);
  for (int i = 0; i < n; ++i)  // estimates refined once and the rational's 2e-9: within 8 ulp
    EXPECT_LE(ulp_distance(d[i], static_cast<float>(std::atan2(static_cast<double>(z[i].im), static_cast<double>(z[i].re)))), 8u);
  PathsOptions o;
  o.nan_any = true;
  check_paths_unary<Olk32fc, Olk32f>([](Path p, const Olk32fc* a, Olk32f* dd, std::ptrdiff_t k) {
    on_path(p, [&](auto P) { m::ownsPhase_32f<decltype(P)::value>(m::Joint2<Olk32fc>{a}, dd, k); });
  }, o);
  check_paths_binary<Olk32f, Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, Olk32f* dd, std::ptrdiff_t k) {
    on_path(p, [&](auto P) { m::ownsPhase_32f<decltype(P)::value>(m::Split2<float>{a, b}, dd, k); });
  }, o);
}

// block is the result expected in the leading groups of four elements, tail the one in the
// remainder.
struct P16Row { int sf; Olk16sc z; int block, tail; };  // sf 99: the float result's pattern

TEST(Phase16, RowsInBlockAndTailPositions) {
  // Only (100, 50) tells the two apart: its phase is 0.46, which at sf 0 gives 1 in a block and 0
  // in the tail. Results clamp to 32767 and -32768, and a phase of 0 stays 0 even at sf -300.
  const P16Row rows[] = {
      {99, {0, 0}, 0, 0}, {99, {0, 5}, 0x3FC90FDB, 0x3FC90FDB}, {99, {0, -5}, static_cast<int>(0xBFC90FDBu), static_cast<int>(0xBFC90FDBu)},
      {99, {-3, 0}, 0x40490FDB, 0x40490FDB},
      {0, {0, 0}, 0, 0}, {0, {0, 5}, 2, 2}, {0, {0, -5}, -2, -2}, {0, {-3, 0}, 3, 3}, {0, {100, 50}, 1, 0},
      {1, {-3, 0}, 2, 2}, {1, {0, 0}, 0, 0}, {-28, {0, 1}, 32767, 32767}, {-28, {-1, 0}, 32767, 32767},
      {-28, {0, -1}, -32768, -32768}, {3, {-1, 0}, 0, 0}, {3, {0, -1}, 0, 0}, {-29, {-1, 0}, 32767, 32767},
      {-29, {1, 0}, 0, 0}, {-29, {0, -1}, -32768, -32768}, {-300, {1, 0}, 0, 0}, {-2, {-1, 0}, 13, 13}};
  for (const auto& r : rows)
    for (int n = 1; n <= 9; ++n)
      for (int at = 0; at < n; ++at) {
        std::vector<Olk16sc> z(n, Olk16sc{7, -3});
        z[at] = r.z;
        std::vector<Olk16s> re(n), im(n);
        for (int i = 0; i < n; ++i) { re[i] = z[i].re; im[i] = z[i].im; }
        // Length 6 has one block, indices 0 to 3, and a tail of 4 and 5; below length 4 the whole
        // vector is tail.
        const bool tail = at >= n / 4 * 4;
        const int want = tail ? r.tail : r.block;
        if (r.sf == 99) {
          std::vector<float> d(n), d2(n);
          ASSERT_EQ(olksPhase_16sc32f(z.data(), d.data(), n), 0);
          ASSERT_EQ(olksPhase_16s32f(re.data(), im.data(), d2.data(), n), 0);
          // The float patterns are stored in int fields, negative for a set sign bit, and cast
          // back before comparing.
          EXPECT_EQ(fb(d[at]), static_cast<std::uint32_t>(want)) << r.z.re << "," << r.z.im << " n " << n << " at " << at;
          EXPECT_TRUE(same_bits(d[at], d2[at]));
        } else {
          std::vector<Olk16s> d(n), d2(n);
          ASSERT_EQ(olksPhase_16sc_Sfs(z.data(), d.data(), n, r.sf), 0);
          ASSERT_EQ(olksPhase_16s_Sfs(re.data(), im.data(), d2.data(), n, r.sf), 0);
          EXPECT_EQ(d[at], want) << "sf " << r.sf << " " << r.z.re << "," << r.z.im << " n " << n << " at " << at;
          EXPECT_EQ(d2[at], d[at]);
        }
      }
}

TEST(Phase16, AccuracyAndPaths) {
  std::mt19937_64 g(12);
  const int n = 1003;
  std::vector<Olk16sc> z(n);
  for (auto& c : z) c = {static_cast<Olk16s>(g()), static_cast<Olk16s>(g())};
  std::vector<float> d(n);
  ASSERT_EQ(olksPhase_16sc32f(z.data(), d.data(), n), 0);
  for (int i = 0; i < n; ++i)
    EXPECT_LE(ulp_distance(d[i], static_cast<float>(std::atan2(static_cast<double>(z[i].im), static_cast<double>(z[i].re)))), 8u);
  check_paths_unary<Olk16sc, Olk32f>([](Path p, const Olk16sc* a, Olk32f* dd, std::ptrdiff_t k) {
    on_path(p, [&](auto P) { m::ownsPhase_16s32f<decltype(P)::value>(m::Joint2<Olk16sc>{a}, dd, k); });
  });
  check_paths_unary<Olk16sc, Olk16s>([](Path p, const Olk16sc* a, Olk16s* dd, std::ptrdiff_t k) {
    on_path(p, [&](auto P) { m::ownsPhaseCoarse_16s<decltype(P)::value>(m::Joint2<Olk16sc>{a}, dd, k); });
  });
  // Multipliers 2^-2, 2^3 and 2^28 stand where the public form has a scale factor. At 2^28 a phase
  // of pi/2 is about 4.2e8, far past the 16-bit range, so clamping is compared too.
  for (float mult : {0.25f, 8.0f, 0x1p28f})
    check_paths_binary<Olk16s, Olk16s, Olk16s>([mult](Path p, const Olk16s* a, const Olk16s* b, Olk16s* dd, std::ptrdiff_t k) {
      on_path(p, [&](auto P) { m::ownsPhase_16s_Sfs<decltype(P)::value>(m::Split2<Olk16s>{a, b}, dd, k, mult); });
    });
}

TEST(PolarFloat, MagnitudeRowsAndMendedLanes) {
  for (int n = 1; n <= 10; ++n)
    for (int at = 0; at < n; ++at) {
      std::vector<Olk32fc> z(n, Olk32fc{3, 4});
      z[at] = {-0.0f, 0.0f};
      std::vector<Olk32f> d(n);
      ASSERT_EQ(olksMagnitude_32fc(z.data(), d.data(), n), 0);
      EXPECT_EQ(fb(d[at]), 0u);
      for (int i = 0; i < n; ++i) {
        if (i != at) { EXPECT_NEAR(d[i], 5.0f, 5 * 4.8e-7f); }  // about 21 bits
      }
      std::vector<Olk16sc> s(n, Olk16sc{3, 4});
      // The sum of squares is 2^31, one past the signed 32-bit maximum, so a signed sum would turn
      // negative; the root is 46340.95.
      s[at] = {-32768, -32768};
      ASSERT_EQ(olksMagnitude_16sc32f(s.data(), d.data(), n), 0);
      EXPECT_NEAR(d[at], 46340.950f, 46341 * 5e-7f);
      s[at] = {0, 0};
      ASSERT_EQ(olksMagnitude_16sc32f(s.data(), d.data(), n), 0);
      EXPECT_EQ(fb(d[at]), 0u);
    }
  // mended lanes: sums that overflow single precision or are nonzero subnormals, and infinite parts
  std::vector<Olk32fc> z{{1e20f, 1e20f}, {1e-30f, 1e-30f}, {INFINITY, 1}, {NAN, 1}, {3, 4}, {2e19f, 0}, {-1e-25f, 0}, {1, 1}};
  std::vector<Olk32f> d(8), re(8), im(8), d2(8);
  for (int i = 0; i < 8; ++i) { re[i] = z[i].re; im[i] = z[i].im; }
  // Elements 0 and 5 have squares of 1e40 and 4e38, above FLT_MAX, and element 1 has 1e-60, which
  // is zero in single precision. Their expected values are exact, not within a tolerance, so these
  // lanes need a wider intermediate.
  ASSERT_EQ(olksMagnitude_32fc(z.data(), d.data(), 8), 0);
  ASSERT_EQ(olksMagnitude_32f(re.data(), im.data(), d2.data(), 8), 0);
  EXPECT_EQ(d[0], static_cast<float>(1e20 * std::sqrt(2.0)));
  EXPECT_EQ(d[1], static_cast<float>(std::sqrt(2.0) * 1e-30));
  EXPECT_EQ(d[2], INFINITY);
  EXPECT_TRUE(std::isnan(d[3]));
  EXPECT_EQ(d[5], 2e19f);
  // The square 1e-50 vanishes in single precision; the result must not.
  EXPECT_GT(d[6], 0.0f);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(same_value(d[i], d2[i])) << i;
}

}  // namespace
}  // namespace olks::test
