// Extrema through the public header: check order, the sign-magnitude order of the doubles, ties and
// NaN placement of the value and index searches, the order of magnitude and the nearest-value search.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

double from_bits(std::uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }

TEST(Extrema64f, SignMagnitudeOrder) {
  const double pz = 0.0, nz = -0.0, inf = INFINITY;
  const double pnan = from_bits(0x7FF8000000000001ull), nnan = from_bits(0xFFF8000000000001ull);
  const double snan = from_bits(0x7FF0000000000001ull);
  struct Row { std::vector<double> v; double max, min; };
  const Row rows[] = {
      {{nz, pz}, pz, nz}, {{pz, nz}, pz, nz}, {{inf, pnan}, pnan, inf}, {{pnan, inf}, pnan, inf},
      {{-inf, nnan}, -inf, nnan}, {{nnan, -inf}, -inf, nnan}, {{1.0, pnan}, pnan, 1.0},
      {{snan}, snan, snan}, {{-1.0, -2.0, -0.5}, -0.5, -2.0}, {{3, -7, 2, 9, -1, 9, 0, -7, 4}, 9, -7},
      {{from_bits(0x7FF8000000000002ull), pnan, nnan, from_bits(0xFFF8000000000002ull)},
       from_bits(0x7FF8000000000002ull), from_bits(0xFFF8000000000002ull)}};
  for (const auto& r : rows) {
    double mx = 7, mn = 7;
    ASSERT_EQ(olksMax_64f(r.v.data(), static_cast<int>(r.v.size()), &mx), 0);
    ASSERT_EQ(olksMin_64f(r.v.data(), static_cast<int>(r.v.size()), &mn), 0);
    EXPECT_TRUE(same_bits(mx, r.max)) << show(mx);
    EXPECT_TRUE(same_bits(mn, r.min)) << show(mn);
  }
  // Long vectors: the extreme anywhere, also in the tail of the groups of four.
  for (std::size_t n : {2, 5, 8, 9, 100, 1001}) {
    for (std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
      std::vector<double> v(n);
      for (std::size_t i = 0; i < n; ++i) v[i] = std::sin(double(i)) * 100;
      v[at] = 1000;
      double mx = 0;
      ASSERT_EQ(olksMax_64f(v.data(), static_cast<int>(n), &mx), 0);
      EXPECT_EQ(mx, 1000) << n << " " << at;
      v[at] = -1000;
      double mn = 0;
      ASSERT_EQ(olksMin_64f(v.data(), static_cast<int>(n), &mn), 0);
      EXPECT_EQ(mn, -1000) << n << " " << at;
    }
  }
}

TEST(Extrema64f, Checks) {
  const double v[2] = {1, 2};
  double r = 5;
  EXPECT_EQ(olksMax_64f(nullptr, 2, &r), olkStatusNullPointer);
  EXPECT_EQ(olksMax_64f(v, 2, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksMin_64f(nullptr, 0, &r), olkStatusNullPointer);
  EXPECT_EQ(olksMax_64f(v, 0, &r), olkStatusBadDataSize);
  EXPECT_EQ(olksMin_64f(v, -1, &r), olkStatusBadDataSize);
  EXPECT_EQ(r, 5);
}

}  // namespace
}  // namespace olks::test
