// Arctangent through the public header: check order, the double patterns in every position, the
// grouping of both precisions (shared division, libm remainder, one-by-one elements), odd symmetry,
// accuracy against long double, and the single-precision group against its scalar twin.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/detail/elem.hpp"
#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/arctan_kernels.hpp"

namespace olks::test {
namespace {

TEST(ArctanChecks, PointersThenLengthNothingWritten) {
  expect_checks("Arctan_32f", olksArctan_32f);
  expect_checks("Arctan_32f_I", olksArctan_32f_I);
  expect_checks("Arctan_64f", olksArctan_64f);
  expect_checks("Arctan_64f_I", olksArctan_64f_I);
}

TEST(Arctan64f, PatternsInEveryPosition) {
  struct { const char* name; std::uint64_t x, want; } rows[] = {
      {"1", db(1.0), 0x3FE921FB54442D18ull}, {"-1", db(-1.0), 0xBFE921FB54442D18ull},
      {"2", db(2.0), 0x3FF1B6E192EBBE44ull}, {"0.5", db(0.5), 0x3FDDAC670561BB4Full},
      {"1e300", db(1e300), 0x3FF921FB54442D18ull}, {"1e-300", db(1e-300), db(1e-300)},
      {"+Inf", db(HUGE_VAL), 0x3FF921FB54442D18ull}, {"-Inf", db(-HUGE_VAL), 0xBFF921FB54442D18ull},
      {"NaN", 0x7FF8000012345678ull, 0x7FF8000000000000ull},
      {"signalling NaN", 0x7FF0000112345678ull, 0x7FF8000100000000ull},
      {"negative NaN", 0xFFF8000312345678ull, 0xFFF8000300000000ull}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    at_every_position(std::bit_cast<double>(r.x), 0.75, 9, [&](std::vector<double> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<double> d(n);
      ASSERT_EQ(olksArctan_64f(x.data(), d.data(), n), 0);
      // alone (len < 4), by libm (the lowest len mod 4) or non-finite: the pattern; in a group of four
      // finite elements the shared quotient may move the last bit
      const bool grouped = n >= 4 && at >= n % 4 && std::isfinite(x[at]);
      if (grouped) { EXPECT_LE(ulp_distance(d[at], std::bit_cast<double>(r.want)), 1u); }
      else { EXPECT_EQ(db(d[at]), r.want); }
      ASSERT_EQ(olksArctan_64f_I(x.data(), n), 0);
      EXPECT_TRUE(vectors_match(d, x)) << "in place";
    });
  }
}

// len 5: indices 4..1 share one division, index 0 is libm's; len 3: each element alone, as with
// len 1; len 4 with a NaN: the three finite elements are libm's.
TEST(Arctan64f, Grouping) {
  const std::vector<double> x5{0.3, -7.5, 0.9, 1e-5, 3.25};
  std::vector<double> d(5);
  ASSERT_EQ(olksArctan_64f(x5.data(), d.data(), 5), 0);
  EXPECT_EQ(db(d[0]), db(olks::detail::elem::atan(0.3)));
  for (int i = 1; i < 5; ++i) EXPECT_LE(ulp_distance(d[i], static_cast<double>(atanl(x5[i]))), 4u);
  for (int i = 0; i < 3; ++i) {
    double one = 0;
    ASSERT_EQ(olksArctan_64f(&x5[i], &one, 1), 0);
    std::vector<double> d3(3);
    ASSERT_EQ(olksArctan_64f(x5.data(), d3.data(), 3), 0);
    EXPECT_EQ(db(d3[i]), db(one));
  }
  for (int at = 0; at < 4; ++at) {
    std::vector<double> x4{0.3, -7.5, 0.9, 2.5}, d4(4);
    x4[at] = std::bit_cast<double>(0x7FF8000000000001ull);
    ASSERT_EQ(olksArctan_64f(x4.data(), d4.data(), 4), 0);
    for (int i = 0; i < 4; ++i)
      if (i != at) { EXPECT_EQ(db(d4[i]), db(olks::detail::elem::atan(x4[i]))) << at << " " << i; }
  }
  // -0: the rational form gives +0, libm gives -0
  double z = -0.0, r = 1;
  ASSERT_EQ(olksArctan_64f(&z, &r, 1), 0);
  EXPECT_EQ(db(r), 0u);
  std::vector<double> zs{-0.0, 1, 2, 3, -0.0}, dz(5);
  ASSERT_EQ(olksArctan_64f(zs.data(), dz.data(), 5), 0);
  EXPECT_EQ(db(dz[0]), db(-0.0)) << "libm";
  EXPECT_EQ(db(dz[4]), 0u) << "grouped";
}

TEST(Arctan64f, WithinFourUlp) {
  std::mt19937_64 g(21);
  std::uniform_real_distribution<double> u(-30, 30);
  for (int n : {3, 4, 1001}) {
    std::vector<double> x(n), d(n);
    for (auto& v : x) v = (g() & 1 ? 1 : -1) * std::exp2(u(g));
    ASSERT_EQ(olksArctan_64f(x.data(), d.data(), n), 0);
    for (int i = 0; i < n; ++i) ASSERT_LE(ulp_distance(d[i], static_cast<double>(atanl(x[i]))), 4u) << x[i];
  }
}

// ---- single -----------------------------------------------------------------------------------------

TEST(Arctan32f, SpecialsInEveryPosition) {
  struct { const char* name; std::uint32_t x, want; } rows[] = {
      {"+0", 0, 0}, {"-0", 0x80000000u, 0}, {"+Inf", 0x7F800000u, 0x3FC90FDBu},
      {"-Inf", 0xFF800000u, 0xBFC90FDBu}, {"NaN", 0x7F801234u, 0x7FC00000u}, {"negative NaN", 0xFFC01234u, 0xFFC00000u}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    at_every_position(std::bit_cast<float>(r.x), 2.5f, 10, [&](std::vector<float> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<float> d(n);
      ASSERT_EQ(olksArctan_32f(x.data(), d.data(), n), 0);
      EXPECT_EQ(fb(d[at]), r.want);
      ASSERT_EQ(olksArctan_32f_I(x.data(), n), 0);
      EXPECT_TRUE(vectors_match(d, x)) << "in place";
    });
  }
}

// Both forms within 3 ulp of atan (estimates refined once: about 22 bits) plus the rational
// forms' absolute error (2e-9 on [0, 1]); pi/4 at +-1 within 2 ulp in a reduced group.
TEST(Arctan32f, AccuracyAndOddSymmetry) {
  std::mt19937_64 g(8);
  std::uniform_real_distribution<float> u(-20, 20);
  for (int n : {1, 3, 7, 1000}) {
    std::vector<float> x(n), nx(n), d(n), nd(n);
    for (int i = 0; i < n; ++i) { x[i] = std::exp2(u(g)); nx[i] = -x[i]; }
    if (n == 1000) { x[500] = 1.0f; nx[500] = -1.0f; x[501] = 0x1p-140f; nx[501] = -0x1p-140f; }
    ASSERT_EQ(olksArctan_32f(x.data(), d.data(), n), 0);
    ASSERT_EQ(olksArctan_32f(nx.data(), nd.data(), n), 0);
    for (int i = 0; i < n; ++i) {
      const long double ref = atanl(x[i]);
      const double ulp = std::ldexp(1.0, std::ilogb(static_cast<float>(ref)) - 23);
      ASSERT_LE(std::fabs(static_cast<double>(d[i] - ref)), 3 * ulp + 2.5e-9) << x[i];
      ASSERT_EQ(fb(nd[i]), fb(d[i]) ^ 0x80000000u) << x[i];
    }
    if (n == 1000) { EXPECT_LE(ulp_distance(d[500], static_cast<float>(M_PI / 4)), 2u); }  // reduced group
  }
}

// Length 6, zero at index 3: one group of indices 5, 4, 2, 1, index 0 one by one.
TEST(Arctan32f, GroupSpansAZero) {
  namespace m = olks::math;
  const std::vector<float> x{0.75f, 3.0f, -0.5f, 0.0f, 1.0f, 0.25f};
  std::vector<float> d(6);
  ASSERT_EQ(olksArctan_32f(x.data(), d.data(), 6), 0);
  EXPECT_EQ(fb(d[3]), 0u);
  EXPECT_EQ(fb(d[0]), fb(m::atan32::one(x[0])));
  for (int i : {5, 4, 2, 1}) EXPECT_EQ(fb(d[i]), fb(m::atan32::lane(fb(x[i]), true))) << i;  // 3 > 1: reduced
  // An infinity met while the second lane is sought makes the group reduced: x = 1 then takes 1/x.
  const std::vector<float> y{0.5f, 0.5f, 0.5f, 0.5f, INFINITY, 1.0f};
  ASSERT_EQ(olksArctan_32f(y.data(), d.data(), 6), 0);
  EXPECT_EQ(fb(d[5]), fb(m::atan32::lane(fb(1.0f), true)));
  const std::vector<float> w{0.5f, 0.5f, 0.5f, 1.0f, 0.5f, INFINITY};
  ASSERT_EQ(olksArctan_32f(w.data(), d.data(), 6), 0);
  EXPECT_EQ(fb(d[3]), fb(m::atan32::lane(fb(1.0f), false))) << "infinity before the first lane";
}

TEST(Arctan32f, SimdEqualsScalar) {
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsArctan_32f<decltype(P)::value>(a, d, n); });
  });
}

}  // namespace
}  // namespace olks::test
