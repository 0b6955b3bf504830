// The library's elementary functions against extended-precision references (the C library's long
// double functions, accurate to about 2^-63 relative, i.e. 0.001 units in the last place of a double)
// over every range that the tables and kernels feed them, special values by IEEE 754, and a few
// arguments whose correctly rounded results were computed with 3000-bit arithmetic (the hardest
// reductions among them).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "core/detail/elem.hpp"

namespace {

namespace elem = olks::detail::elem;

std::uint64_t bits(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
double hexd(const char* s) { return std::strtod(s, nullptr); }

// |got - ref| in units in the last place of the double nearest ref (below a power of two, the finer ulp
// when ref lies below it); subnormal results count in units of 2^-1074.
double ulps(double got, long double ref) {
  if (std::isnan(ref)) return std::isnan(got) ? 0.0 : 1e9;
  const double r = static_cast<double>(ref);
  if (std::isinf(r) || std::isinf(got)) return got == r ? 0.0 : 1e9;
  int e;
  std::frexp(r == 0 ? 0x1p-1074 : r, &e);
  long double u = std::ldexp(1.0L, std::max(e - 53, -1074));
  if (std::fabs(r) == std::ldexp(1.0, e - 1) && std::fabs(ref) < std::fabs(static_cast<long double>(r)))
    u = std::ldexp(1.0L, std::max(e - 54, -1074));
  return static_cast<double>(std::fabs(static_cast<long double>(got) - ref) / u);
}

constexpr double kBound = 0.502;  // 0.5 + the functions' extended-precision error + the references'

struct Range { const char* name; int lo_exp, hi_exp; bool negative; };

// Random doubles with a uniformly chosen exponent in [lo_exp, hi_exp] and a random significand.
double draw(std::mt19937_64& g, const Range& r) {
  const int e = std::uniform_int_distribution<int>(r.lo_exp, r.hi_exp)(g);
  const double m = 1.0 + static_cast<double>(g() >> 12) * 0x1p-52;
  const double x = std::ldexp(m, e);
  return r.negative && (g() & 1) ? -x : x;
}

double max_error(const Range& r, int n, double (*f)(double), long double (*ref)(long double)) {
  std::mt19937_64 g(std::hash<std::string>{}(r.name));
  double worst = 0;
  for (int i = 0; i < n; ++i) {
    const double x = draw(g, r);
    const double e = ulps(f(x), ref(static_cast<long double>(x)));
    if (e > worst) worst = e;
  }
  return worst;
}

TEST(ElemAccuracy, SineCosineByRange) {
  // Below pi/4 (no reduction), the table angles up to a few turns, the three-part reduction below 2^19,
  // the reduction by the bits of 2/pi up to the largest double, and subnormal arguments.
  const Range ranges[] = {{"direct", -30, -1, true}, {"turns", -2, 5, true}, {"moderate", 5, 18, true},
                          {"large", 19, 80, true},   {"huge", 80, 1023, true}, {"tiny", -1074, -1023, true}};
  for (const Range& r : ranges) {
    EXPECT_LE(max_error(r, 40000, elem::sin, [](long double x) { return sinl(x); }), kBound) << "sin " << r.name;
    EXPECT_LE(max_error(r, 40000, elem::cos, [](long double x) { return cosl(x); }), kBound) << "cos " << r.name;
  }
}

TEST(ElemAccuracy, SinCosIsSinAndCos) {
  std::mt19937_64 g(7);
  for (int i = 0; i < 20000; ++i) {
    const double x = draw(g, {"any", -40, 1023, true});
    double s, c;
    elem::sincos(x, &s, &c);
    ASSERT_EQ(bits(s), bits(elem::sin(x))) << std::hexfloat << x;
    ASSERT_EQ(bits(c), bits(elem::cos(x))) << std::hexfloat << x;
  }
}

TEST(ElemAccuracy, ArctangentByRange) {
  const Range ranges[] = {{"small", -40, -1, true}, {"unit", -1, 1, true}, {"large", 1, 1023, true}, {"tiny", -1074, -1023, true}};
  for (const Range& r : ranges)
    EXPECT_LE(max_error(r, 40000, elem::atan, [](long double x) { return atanl(x); }), kBound) << r.name;
}

TEST(ElemAccuracy, TwoArgumentArctangent) {
  // Every quadrant; ratios from 2^-60 to 2^60, and pairs at the ends of the exponent range.
  std::mt19937_64 g(8);
  double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    const int ey = std::uniform_int_distribution<int>(-1074, 1023)(g);
    const int spread = i % 2 ? 60 : 2;
    const int ex = std::clamp(ey + std::uniform_int_distribution<int>(-spread, spread)(g), -1074, 1023);
    const double y = draw(g, {"y", ey, ey, true}), x = draw(g, {"x", ex, ex, true});
    const double e = ulps(elem::atan2(y, x), atan2l(y, x));
    if (e > worst) worst = e;
  }
  EXPECT_LE(worst, kBound);
}

TEST(ElemAccuracy, LogarithmByRange) {
  const Range ranges[] = {{"normal", -1022, 1023, false}, {"subnormal", -1074, -1023, false}, {"unit", -1, 0, false}};
  for (const Range& r : ranges)
    EXPECT_LE(max_error(r, 60000, elem::log, [](long double x) { return logl(x); }), kBound) << r.name;
  // Next to 1, where the result is small: 1 +- 2^-k times a random factor.
  std::mt19937_64 g(9);
  double worst = 0;
  for (int i = 0; i < 40000; ++i) {
    const double d = draw(g, {"d", -52, -3, true}), x = 1.0 + d;
    worst = std::max(worst, ulps(elem::log(x), logl(static_cast<long double>(x))));
  }
  EXPECT_LE(worst, kBound) << "next to 1";
}

TEST(ElemAccuracy, ExponentialOverItsRange) {
  std::mt19937_64 g(10);
  double worst = 0;
  for (int i = 0; i < 200000; ++i) {
    const double x = i % 4 ? std::uniform_real_distribution<double>(-745.2, 709.79)(g)
                           : draw(g, {"small", -60, 3, true});
    worst = std::max(worst, ulps(elem::exp(x), expl(static_cast<long double>(x))));
  }
  EXPECT_LE(worst, kBound);
}

// Correctly rounded results from 3000-bit arithmetic.
struct Exact { const char* fn; const char* x; const char* y; const char* want; };
const Exact kExact[] = {
    {"sin", "0x1.6ac5b262ca1ffp+849", "", "0x1.0000000000000p+0"},  // the double nearest a multiple of pi/2
    {"cos", "0x1.6ac5b262ca1ffp+849", "", "-0x1.14ae72e6ba22fp-61"},
    {"sin", "0x1.2e5f0f521a58dp+20", "", "0x1.0329f874b29a0p-2"},
    {"cos", "0x1.2e5f0f521a58dp+20", "", "-0x1.ef54a96622e25p-1"},
    {"cos", "0x1.921fb54442d18p+0", "", "0x1.1a62633145c07p-54"},   // the double nearest pi/2
    {"sin", "0x1.921fb54442d18p+1", "", "0x1.1a62633145c07p-53"},   // the double nearest pi
    {"sin", "0x1.0f0cf064dd592p+73", "", "-0x1.b453ab76bf397p-1"},  // 1e22
    {"cos", "0x1.7e43c8800759cp+996", "", "-0x1.2699022adc4c1p-1"}, // 1e300
    {"sin", "0x1.ffbe76c8b4396p+1023", "", "-0x1.cf127b4eeea4dp-1"},
    {"sin", "0x1.6300000000000p+8", "", "-0x1.f9bd0307d1de3p-16"},  // 355
    {"cos", "0x1.9639000000000p+16", "", "0x1.fffffffe6da77p-1"},   // 103993
    {"cos", "0x1.01c20318f3120p+13", "", "0x1.ceec1c3fcfd7ap-22"},
    {"log", "0x1p+1", "", "0x1.62e42fefa39efp-1"},
    {"log", "0x1p-1074", "", "-0x1.74385446d71c3p+9"},
    {"log", "0x1.fffffffffffffp+1023", "", "0x1.62e42fefa39efp+9"},
    {"exp", "0x1p+0", "", "0x1.5bf0a8b145769p+1"},
    {"exp", "-0x1.74385446d71c3p+9", "", "0x0.0000000000001p-1022"},
    {"atan", "0x1p+0", "", "0x1.921fb54442d18p-1"},
    {"atan2", "0x1p+0", "-0x1p+0", "0x1.2d97c7f3321d2p+1"},
    {"atan2", "0x1p-1074", "-0x1p+1023", "0x1.921fb54442d18p+1"},
};

double call(const Exact& c) {
  const double x = hexd(c.x);
  const std::string f = c.fn;
  if (f == "sin") return elem::sin(x);
  if (f == "cos") return elem::cos(x);
  if (f == "log") return elem::log(x);
  if (f == "exp") return elem::exp(x);
  if (f == "atan") return elem::atan(x);
  return elem::atan2(x, hexd(c.y));
}

TEST(ElemExact, CorrectlyRoundedCases) {
  for (const Exact& c : kExact) EXPECT_EQ(bits(call(c)), bits(hexd(c.want))) << c.fn << "(" << c.x << " " << c.y << ")";
}

TEST(ElemSpecial, Ieee754Values) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double pi = 3.141592653589793, pi2 = 1.5707963267948966, pi4 = 0.7853981633974483;
  struct Row { const char* name; double got, want; };
  const Row rows[] = {
      {"sin(+0)", elem::sin(0.0), 0.0},        {"sin(-0)", elem::sin(-0.0), -0.0},
      {"cos(-0)", elem::cos(-0.0), 1.0},       {"sin(2^-1074)", elem::sin(0x1p-1074), 0x1p-1074},
      {"atan(-0)", elem::atan(-0.0), -0.0},    {"atan(-inf)", elem::atan(-inf), -pi2},
      {"atan2(+0,+0)", elem::atan2(0.0, 0.0), 0.0},     {"atan2(-0,+0)", elem::atan2(-0.0, 0.0), -0.0},
      {"atan2(+0,-0)", elem::atan2(0.0, -0.0), pi},     {"atan2(-0,-1)", elem::atan2(-0.0, -1.0), -pi},
      {"atan2(1,0)", elem::atan2(1.0, 0.0), pi2},       {"atan2(-1,-0)", elem::atan2(-1.0, -0.0), -pi2},
      {"atan2(inf,inf)", elem::atan2(inf, inf), pi4},   {"atan2(-inf,-inf)", elem::atan2(-inf, -inf), -3 * pi4},
      {"atan2(1,-inf)", elem::atan2(1.0, -inf), pi},    {"atan2(-1,inf)", elem::atan2(-1.0, inf), -0.0},
      {"atan2(-inf,5)", elem::atan2(-inf, 5.0), -pi2},
      {"log(+0)", elem::log(0.0), -inf},        {"log(-0)", elem::log(-0.0), -inf},
      {"log(1)", elem::log(1.0), 0.0},          {"log(inf)", elem::log(inf), inf},
      {"exp(-inf)", elem::exp(-inf), 0.0},      {"exp(inf)", elem::exp(inf), inf},
      {"exp(0)", elem::exp(0.0), 1.0},          {"exp(710)", elem::exp(710.0), inf},
      {"exp(-746)", elem::exp(-746.0), 0.0},
  };
  for (const Row& r : rows) EXPECT_EQ(bits(r.got), bits(r.want)) << r.name << " " << std::hexfloat << r.got;
  // NaN results: invalid arguments, and NaN arguments come back quiet with their payload.
  EXPECT_TRUE(std::isnan(elem::sin(inf)) && std::isnan(elem::cos(-inf)) && std::isnan(elem::log(-1.0)));
  const double payload = std::bit_cast<double>(std::uint64_t{0x7ff8000000012345});
  const double signalling = std::bit_cast<double>(std::uint64_t{0x7ff0000000012345});
  for (double v : {payload, signalling}) {
    const std::uint64_t q = bits(v) | 0x0008000000000000u;
    EXPECT_EQ(bits(elem::sin(v)), q);
    EXPECT_EQ(bits(elem::cos(v)), q);
    EXPECT_EQ(bits(elem::atan(v)), q);
    EXPECT_EQ(bits(elem::log(v)), q);
    EXPECT_EQ(bits(elem::exp(v)), q);
    EXPECT_EQ(bits(elem::atan2(v, 1.0)), q);
    EXPECT_EQ(bits(elem::atan2(1.0, v)), q);
    EXPECT_EQ(bits(elem::atan2(nan, v)), q) << "x's NaN when both are NaN";
  }
  (void)nan;
}

}  // namespace
