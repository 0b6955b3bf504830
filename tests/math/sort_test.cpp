// Sorting through the public header: checks, sorted, reversed, equal and two-valued inputs on the
// short, long and byte-counting paths, NaN placement and the permutation property.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Runs the exported in-place sorts, ascending and descending, for five element types. For each
// length, sorts takes the six vectors that inputs builds, sorts a guarded copy of each in both
// directions and hands the untouched vector and the result to expect_sorted, which checks NaN
// slots first, then neighbours, then bit patterns. The remaining tests compare 8-bit results with
// std::sort and pin where infinities land beside NaNs.
template <class T>
using SortFn = OlkStatus (*)(T*, int);

// Sorted by value, NaNs last ascending and first descending, and the same multiset of bit patterns as
// the input.
template <class T>
void expect_sorted(const std::vector<T>& in, const std::vector<T>& out, bool descend, const char* what) {
  ASSERT_EQ(in.size(), out.size());
  const std::size_t n = out.size();
  std::size_t nans = 0;
  // x != x holds only for a NaN, so the count stays 0 for integer types and no slot is reserved.
  for (T x : in) nans += x != x;
  for (std::size_t i = 0; i < n; ++i) {
    // With 10 elements and 2 NaNs the NaN slots are 8 and 9 ascending, 0 and 1 descending; a
    // number in such a slot fails as well.
    const bool nan_slot = descend ? i < nans : i >= n - nans;
    ASSERT_EQ(out[i] != out[i], nan_slot) << what << " NaN placement at " << i;
  }
  for (std::size_t i = 1; i < n; ++i) {
    if (out[i] != out[i] || out[i - 1] != out[i - 1]) continue;
    // Only a strict inversion fails, so equal neighbours pass and -0 and +0 may stand in either
    // order.
    ASSERT_TRUE(descend ? !(out[i - 1] < out[i]) : !(out[i] < out[i - 1])) << what << " order at " << i;
  }
  // Patterns are compared as integers because == would take -0 for +0 and reject a NaN matched
  // with itself; a changed zero sign or NaN payload therefore shows.
  auto bits = [](std::vector<T> v) {
    std::vector<std::uint64_t> b(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) { b[i] = 0; std::memcpy(&b[i], &v[i], sizeof(T)); }
    std::sort(b.begin(), b.end());
    return b;
  };
  ASSERT_EQ(bits(in), bits(out)) << what << " not a permutation";
}

template <class T>
std::vector<std::vector<T>> inputs(std::size_t n, std::uint64_t seed) {
  auto r = random_vec<T>(n, seed, std::is_floating_point_v<T>);
  auto sorted = random_vec<T>(n, seed + 1, false);
  // std::sort needs a strict weak order, which a NaN under < would break; the edge flag is false
  // for this vector.
  std::sort(sorted.begin(), sorted.end(), [](T a, T b) { return a < b; });
  auto rev = sorted;
  std::reverse(rev.begin(), rev.end());
  std::vector<T> equal(n, static_cast<T>(3)), two(n);
  std::mt19937 g(static_cast<unsigned>(seed));
  for (auto& x : two) x = g() % 2 ? static_cast<T>(1) : static_cast<T>(-2);
  std::vector<T> narrow(n);  // few distinct values in the low byte only
  for (auto& x : narrow) x = static_cast<T>(g() % 7);
  return {r, sorted, rev, equal, two, narrow};
}

template <class T>
void sorts(SortFn<T> asc, SortFn<T> desc) {
  for (std::size_t n : {1, 2, 3, 9, 10, 11, 33, 127, 128, 129, 255, 256, 257, 1000, 5000, 70000}) {
    int which = 0;
    for (const auto& in : inputs<T>(n, n)) {
      for (bool d : {false, true}) {
        Guarded<T> g(in, 0);
        ASSERT_EQ((d ? desc : asc)(g.data(), static_cast<int>(n)), 0);
        ASSERT_TRUE(g.intact());
        expect_sorted(in, g.vec(), d, (std::to_string(n) + " input " + std::to_string(which)).c_str());
      }
      ++which;
    }
  }
  T one[1] = {static_cast<T>(5)};
  EXPECT_EQ(asc(one, 1), 0);
  EXPECT_EQ(one[0], static_cast<T>(5));
  EXPECT_EQ(asc(one, 0), olkStatusBadDataSize);
  EXPECT_EQ(desc(one, -3), olkStatusBadDataSize);
  EXPECT_EQ(asc(nullptr, 4), olkStatusNullPointer);
  // Null with length 0 reports the pointer, so the pointer check has to come before the length
  // check.
  EXPECT_EQ(desc(nullptr, 0), olkStatusNullPointer);
}

TEST(Sort, EveryType) {
  sorts<Olk8u>(olksSortAscend_8u_I, olksSortDescend_8u_I);
  sorts<Olk16s>(olksSortAscend_16s_I, olksSortDescend_16s_I);
  sorts<Olk32s>(olksSortAscend_32s_I, olksSortDescend_32s_I);
  sorts<Olk32f>(olksSortAscend_32f_I, olksSortDescend_32f_I);
  sorts<Olk64f>(olksSortAscend_64f_I, olksSortDescend_64f_I);
}

TEST(Sort, BytesCountedOrNotAgree) {
  std::vector<Olk8u> v(128);
  std::mt19937 g(3);
  for (auto& x : v) x = static_cast<Olk8u>(g());
  std::vector<Olk8u> a(v.begin(), v.begin() + 127), b = v;
  ASSERT_EQ(olksSortAscend_8u_I(a.data(), 127), 0);
  ASSERT_EQ(olksSortAscend_8u_I(b.data(), 128), 0);
  std::vector<Olk8u> want(v.begin(), v.begin() + 127);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(a, want);
  want = v;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(b, want);
  ASSERT_EQ(olksSortDescend_8u_I(b.data(), 128), 0);
  std::reverse(want.begin(), want.end());
  EXPECT_EQ(b, want);
}

TEST(Sort, SpecialFloats) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = INFINITY;
  std::vector<float> v{1, -nan, inf, -0.0f, -inf, nan, 0.0f, -1, 1e-45f, -1e-45f};
  auto a = v;
  ASSERT_EQ(olksSortAscend_32f_I(a.data(), 10), 0);
  expect_sorted(v, a, false, "ascending");
  EXPECT_EQ(a[0], -inf);
  // Two of the ten values are NaNs, which leaves indices 0 to 7 for the numbers; descending, the
  // numbers start at index 2.
  EXPECT_EQ(a[7], inf);
  auto d = v;
  ASSERT_EQ(olksSortDescend_32f_I(d.data(), 10), 0);
  expect_sorted(v, d, true, "descending");
  EXPECT_EQ(d[2], inf);
  EXPECT_EQ(d[9], -inf);
  std::vector<double> w{2, NAN, -INFINITY, 0.0, -0.0, 1e-310, -5};
  auto wa = w;
  ASSERT_EQ(olksSortAscend_64f_I(wa.data(), 7), 0);
  expect_sorted(w, wa, false, "ascending 64f");
  auto wd = w;
  ASSERT_EQ(olksSortDescend_64f_I(wd.data(), 7), 0);
  expect_sorted(w, wd, true, "descending 64f");
}

}  // namespace
}  // namespace olks::test
