// Single-precision thresholds built on reciprocal estimates: the complex clamp and the real and
// complex inverse. Their results come from an estimate refined by one Newton step, so values are
// checked against double-precision references within 2^-20 relative (one step leaves about 2^-22,
// plus the roundings of the step); signs, zeros, infinities and statuses are checked exactly.
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>
#include <xmmintrin.h>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

constexpr double kRel = 1.0 / (1 << 20);

float fbits(std::uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }

void near(double want, float got, const char* what, int i) {
  if (want == 0 || std::isinf(want)) { EXPECT_EQ(double{got}, want) << what << " at " << i; return; }
  EXPECT_LE(std::fabs(got - want), kRel * std::fabs(want)) << what << " at " << i << ": " << got << " vs " << want;
}

// Runs a call in both placements; returns the copy result after checking that in place agrees.
template <class T, class Copy, class InPlace>
std::vector<T> both(const std::vector<T>& v, int want_status, Copy&& copy, InPlace&& inplace) {
  std::vector<T> d(v.size()), ip = v;
  EXPECT_EQ(copy(v.data(), d.data(), static_cast<int>(v.size())), want_status);
  EXPECT_EQ(inplace(ip.data(), static_cast<int>(v.size())), want_status);
  EXPECT_EQ(std::memcmp(d.data(), ip.data(), v.size() * sizeof(T)), 0);
  return d;
}

double ref_inv(float x, float level) {
  if (level == 0) return 1.0 / double{x};
  if (std::isnan(x)) return std::signbit(x) ? -1.0 / level : 1.0 / level;
  return std::fabs(x) > level ? 1.0 / double{x} : std::copysign(1.0 / level, x);
}

TEST(ThresholdInv32f, Rows) {
  const float pn = fbits(0x7FC00000), nn = fbits(0xFFC00000);
  const std::vector<float> v{4.0f, 0.25f, -0.1f, -0.0f, pn, nn, INFINITY, -INFINITY, 0.0f, 3.0f, -7.0f};
  auto r = both(v, 0, [](const float* s, float* d, int n) { return olksThreshold_LTInv_32f(s, d, n, 0.5f); },
                [](float* d, int n) { return olksThreshold_LTInv_32f_I(d, n, 0.5f); });
  const double want[] = {0.25, 2, -2, -2, 2, -2, 0, -0.0, 2, 1.0 / 3, -1.0 / 7};
  for (int i = 0; i < 11; ++i) near(want[i], r[i], "level 0.5", i);
  EXPECT_FALSE(std::signbit(r[6]));
  EXPECT_TRUE(std::signbit(r[7]));
  // From about 2^126 the estimate is zero: a zero of the element's sign.
  r = both(std::vector<float>{std::ldexp(1.0f, 127), -std::ldexp(1.0f, 127), 8.0f, 1.0f}, 0,
           [](const float* s, float* d, int n) { return olksThreshold_LTInv_32f(s, d, n, 0.5f); },
           [](float* d, int n) { return olksThreshold_LTInv_32f_I(d, n, 0.5f); });
  EXPECT_TRUE(same_bits(r[0], 0.0f));
  EXPECT_TRUE(same_bits(r[1], -0.0f));
  near(0.125, r[2], "huge group", 2);
}

TEST(ThresholdInv32f, LevelZeroStatusAndMxcsr) {
  const std::uint32_t caller = _mm_getcsr();
  for (std::uint32_t flags : {0u, 0x20u}) {  // none, or inexact raised before the call
    _mm_setcsr((caller & ~0x3Fu) | flags);
    const std::vector<float> z{2.0f, 0.0f, -0.0f, 4.0f, -8.0f};
    auto r = both(z, 4, [](const float* s, float* d, int n) { return olksThreshold_LTInv_32f(s, d, n, 0.0f); },
                  [](float* d, int n) { return olksThreshold_LTInv_32f_I(d, n, 0.0f); });
    EXPECT_EQ(_mm_getcsr(), (caller & ~0x3Fu) | flags);
    _mm_setcsr((caller & ~0x3Fu) | flags);
    EXPECT_EQ(r[1], INFINITY);
    EXPECT_EQ(r[2], -INFINITY);
    near(0.5, r[0], "level 0", 0);
    near(-0.125, r[4], "level 0", 4);
    _mm_setcsr((caller & ~0x3Fu) | flags);
    const std::vector<float> nz{2.0f, -4.0f, 5.0f, 1e-3f, 3.0f, 7.0f, -1.0f};
    r = both(nz, 0, [](const float* s, float* d, int n) { return olksThreshold_LTInv_32f(s, d, n, 0.0f); },
             [](float* d, int n) { return olksThreshold_LTInv_32f_I(d, n, 0.0f); });
    EXPECT_EQ(_mm_getcsr(), (caller & ~0x3Fu) | flags);
    _mm_setcsr(caller);
    for (int i = 0; i < 7; ++i) near(1.0 / nz[i], r[i], "no zero", i);
  }
  _mm_setcsr(caller);
}

// Every length 1..13 (groups, the pair and the single tail) against the reference; subnormal
// elements at level 0 and a subnormal level divide truly.
TEST(ThresholdInv32f, LengthsAndRanges) {
  std::mt19937 g(7);
  std::uniform_real_distribution<float> u(-4.0f, 4.0f);
  for (float level : {0.0f, 0.5f, 1e-39f, 3.0f}) {
    for (int n = 1; n <= 13; ++n) {
      std::vector<float> v(n);
      for (auto& x : v) { x = u(g); if (x == 0) x = 1; }
      if (n > 3 && n % 2) v[2] = 1e-39f;  // subnormal (odd lengths only, so even ones keep the estimate)
      std::vector<float> d(n);
      olksThreshold_LTInv_32f(v.data(), d.data(), n, level);
      for (int i = 0; i < n; ++i) {
        const double w = ref_inv(v[i], level);
        if (std::fabs(w) > 3.4e38) EXPECT_TRUE(std::isinf(d[i]) && std::signbit(d[i]) == std::signbit(w)) << i;
        else near(w, d[i], "lengths", i);
      }
    }
  }
}

// Blocks of eight and the groups of four compute each lane alike: a vector of 16 gives the bits of
// its quarters (the pair and the single element too, each value repeated).
TEST(ThresholdInv32f, BlocksEqualGroups) {
  std::mt19937 g(3);
  std::uniform_real_distribution<float> u(-9.0f, 9.0f);
  for (float level : {0.0f, 1.5f}) {
    std::vector<float> v(16), whole(16), parts(16);
    for (auto& x : v) { x = u(g); if (x == 0) x = 1; }
    olksThreshold_LTInv_32f(v.data(), whole.data(), 16, level);
    for (int i = 0; i < 16; i += 4) olksThreshold_LTInv_32f(v.data() + i, parts.data() + i, 4, level);
    EXPECT_EQ(std::memcmp(whole.data(), parts.data(), sizeof(float) * 16), 0);
    olksThreshold_LTInv_32f(v.data(), parts.data(), 2, level);
    olksThreshold_LTInv_32f(v.data() + 2, parts.data() + 2, 1, level);
    EXPECT_EQ(std::memcmp(whole.data(), parts.data(), sizeof(float) * 3), 0);
  }
}

using C = Olk32fc;

TEST(ThresholdInv32fc, Rows) {
  const std::vector<C> v{{0, 0}, {-0.0f, 0}, {1, 0}, {4, 0}, {0, 4}, {3, 4}, {1, 1}};
  auto r = both(v, 0, [](const C* s, C* d, int n) { return olksThreshold_LTInv_32fc(s, d, n, 2.0f); },
                [](C* d, int n) { return olksThreshold_LTInv_32fc_I(d, n, 2.0f); });
  near(0.5, r[0].re, "re", 0);
  EXPECT_TRUE(same_bits(r[0].im, 0.0f));
  near(-0.5, r[1].re, "re", 1);
  EXPECT_TRUE(same_bits(r[1].im, 0.0f));
  near(0.5, r[2].re, "re", 2);
  EXPECT_TRUE(same_bits(r[2].im, 0.0f));
  near(0.25, r[3].re, "re", 3);
  EXPECT_TRUE(same_bits(r[4].re, 0.0f));
  near(-0.25, r[4].im, "im", 4);
  near(0.12, r[5].re, "re", 5);
  near(-0.16, r[5].im, "im", 5);
  near(1 / (std::sqrt(2.0) * 2), r[6].re, "re", 6);  // |z| below: conj(z) / (|z| level)
  near(-1 / (std::sqrt(2.0) * 2), r[6].im, "im", 6);
  // Level 0.
  r = both(std::vector<C>{{0, 0}, {2, 0}, {-0.0f, -0.0f}}, 4,
           [](const C* s, C* d, int n) { return olksThreshold_LTInv_32fc(s, d, n, 0.0f); },
           [](C* d, int n) { return olksThreshold_LTInv_32fc_I(d, n, 0.0f); });
  EXPECT_EQ(r[0].re, INFINITY);
  EXPECT_TRUE(same_bits(r[0].im, 0.0f));
  near(0.5, r[1].re, "re", 1);
  EXPECT_TRUE(same_bits(r[1].im, 0.0f));
  EXPECT_EQ(r[2].re, -INFINITY);
  r = both(std::vector<C>{{2, 0}, {0, -1}}, 0,
           [](const C* s, C* d, int n) { return olksThreshold_LTInv_32fc(s, d, n, 0.0f); },
           [](C* d, int n) { return olksThreshold_LTInv_32fc_I(d, n, 0.0f); });
  near(1.0, r[1].im, "im", 1);
  // From |z| about 2^63 the estimate of 1/p is zero: zeros.
  r = both(std::vector<C>{{1e19f, 0}, {0, 1.5e19f}}, 0,
           [](const C* s, C* d, int n) { return olksThreshold_LTInv_32fc(s, d, n, 2.0f); },
           [](C* d, int n) { return olksThreshold_LTInv_32fc_I(d, n, 2.0f); });
  EXPECT_TRUE(r[0].re == 0 && r[0].im == 0 && r[1].re == 0 && r[1].im == 0);
}

// Finite elements whose single-precision p overflows or is subnormal are computed in double: no NaN.
TEST(ThresholdInv32fc, MendedRanges) {
  const std::vector<C> v{{1e20f, 0}, {3, 4}, {1e-20f, 1e-20f}, {0, -1e25f}, {1e30f, 1e30f}};
  for (float level : {0.0f, 1e-30f}) {
    std::vector<C> d(v.size());
    olksThreshold_LTInv_32fc(v.data(), d.data(), 5, level);
    for (int i = 0; i < 5; ++i) {
      const std::complex<double> z(v[i].re, v[i].im);
      std::complex<double> w = 1.0 / z;
      if (std::abs(z) <= level) w = std::conj(z) / (std::abs(z) * double{level});
      if (w.real() != 0) near(w.real(), d[i].re, "re", i); else EXPECT_EQ(d[i].re, 0.0f) << i;
      if (w.imag() != 0) near(w.imag(), d[i].im, "im", i); else EXPECT_EQ(d[i].im, 0.0f) << i;
    }
  }
}

TEST(Threshold32fc, Clamp) {
  auto gt = [](const std::vector<C>& v, float level) {
    return both(v, 0, [&](const C* s, C* d, int n) { return olksThreshold_GT_32fc(s, d, n, level); },
                [&](C* d, int n) { return olksThreshold_GT_32fc_I(d, n, level); });
  };
  auto lt = [](const std::vector<C>& v, float level) {
    return both(v, 0, [&](const C* s, C* d, int n) { return olksThreshold_LT_32fc(s, d, n, level); },
                [&](C* d, int n) { return olksThreshold_LT_32fc_I(d, n, level); });
  };
  auto r = gt({{3, 4}}, 1.0f);
  near(0.6, r[0].re, "re", 0);
  near(0.8, r[0].im, "im", 0);
  // A group of four all below the level is unchanged exactly, the lone element on the level too.
  const std::vector<C> low{{0, 0}, {0.5f, -0.5f}, {0.1f, 0.2f}, {-0.3f, 0}, {0.6f, 0.8f}};
  r = gt(low, 1.0f);
  EXPECT_EQ(std::memcmp(r.data(), low.data(), sizeof(C) * 5), 0);
  r = lt({{3, 4}}, 5.0f);
  EXPECT_TRUE(r[0].re == 3 && r[0].im == 4);
  r = lt({{0, 0}, {1, 1}, {-0.6f, 0.8f}, {30, 40}}, 2.0f);
  near(2.0, r[0].re, "re", 0);
  EXPECT_EQ(r[0].im, 0.0f);
  near(std::sqrt(2.0), r[1].re, "re", 1);
  near(-1.2, r[2].re, "re", 2);
  near(1.6, r[2].im, "im", 2);
  near(30.0, r[3].re, "re kept", 3);  // kept: multiplied by a factor within the estimate's accuracy of 1
  // Generic form: relOp 4 alone selects greater.
  std::vector<C> s{{30, 40}}, d(1);
  for (int op : {0, 1, 2, 3, -1}) {
    EXPECT_EQ(olksThreshold_32fc(s.data(), d.data(), 1, 5.0f, static_cast<OlkCompareOp>(op)), 0);
    EXPECT_EQ(d[0].re, 30.0f);
  }
  EXPECT_EQ(olksThreshold_32fc(s.data(), d.data(), 1, 5.0f, olkCompareGreater), 0);
  near(3.0, d[0].re, "generic", 0);
  // Level 0: greater gives zeros, less copies.
  const std::vector<C> any{{1, -2}, {0, 0}, {-0.0f, 5}};
  r = gt(any, 0.0f);
  for (auto& z : r) EXPECT_TRUE(same_bits(z.re, 0.0f) && same_bits(z.im, 0.0f));
  r = lt(any, 0.0f);
  EXPECT_EQ(std::memcmp(r.data(), any.data(), sizeof(C) * 3), 0);
  // Mended: parts whose squares overflow single precision, subnormal p, a level whose square underflows.
  r = gt({{1e20f, 0}, {3e19f, -4e19f}, {0.5f, 0}}, 1.0f);
  near(1.0, r[0].re, "huge", 0);
  near(0.6, r[1].re, "huge", 1);
  near(-0.8, r[1].im, "huge", 1);
  EXPECT_EQ(r[2].re, 0.5f);
  r = lt({{1e-20f, 1e-20f}, {3e-25f, 4e-25f}}, 1e-21f);
  EXPECT_EQ(r[0].re, 1e-20f);
  near(6e-22, r[1].re, "tiny", 1);
  near(8e-22, r[1].im, "tiny", 1);
}

// Random vectors of every length 1..13 against the double-precision rule (away from the level).
TEST(Threshold32fc, Lengths) {
  std::mt19937 g(11);
  std::uniform_real_distribution<float> u(-3.0f, 3.0f);
  for (bool greater : {false, true}) {
    for (int n = 1; n <= 13; ++n) {
      std::vector<C> v(n), d(n);
      for (auto& z : v) z = {u(g), u(g)};
      const float level = 2.0f;
      olksThreshold_32fc(v.data(), d.data(), n, level, greater ? olkCompareGreater : olkCompareLess);
      for (int i = 0; i < n; ++i) {
        const double m = std::hypot(double{v[i].re}, double{v[i].im});
        const bool sel = greater ? m > level : m < level;
        const double f = sel ? level / m : 1.0;
        near(v[i].re * f, d[i].re, "re", i);
        near(v[i].im * f, d[i].im, "im", i);
      }
    }
  }
}

TEST(ThresholdEst, Checks) {
  std::vector<C> c(2, C{7, 7});
  std::vector<float> f(2, 7.0f);
  EXPECT_EQ(olksThreshold_32fc(nullptr, c.data(), 2, 1.0f, olkCompareLess), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_GT_32fc_I(nullptr, 2, 1.0f), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LTInv_32f(f.data(), nullptr, 2, 1.0f), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LTInv_32fc_I(nullptr, 2, 1.0f), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LT_32fc(c.data(), c.data(), 0, -1.0f), olkStatusBadDataSize);  // length before level
  EXPECT_EQ(olksThreshold_LTInv_32f_I(f.data(), -1, NAN), olkStatusBadDataSize);
  for (float bad : {-1.0f, -0.5f, NAN}) {
    EXPECT_EQ(olksThreshold_32fc_I(c.data(), 2, bad, olkCompareGreater), olkStatusNegativeThresholdLevel);
    EXPECT_EQ(olksThreshold_LTInv_32f_I(f.data(), 2, bad), olkStatusNegativeThresholdLevel);
    EXPECT_EQ(olksThreshold_LTInv_32fc_I(c.data(), 2, bad), olkStatusNegativeThresholdLevel);
  }
  for (auto& z : c) EXPECT_TRUE(z.re == 7 && z.im == 7);  // nothing written on failure
  EXPECT_TRUE(f[0] == 7.0f && f[1] == 7.0f);
  EXPECT_EQ(olksThreshold_LTInv_32f_I(f.data(), 2, -0.0f), olkStatusNoError);  // -0 compares >= 0: level 0
  near(1.0 / 7, f[0], "level -0", 0);
}

}  // namespace
}  // namespace olks::test
