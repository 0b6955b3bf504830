// Extrema through the public header: check order, the sign-magnitude order of the doubles, ties and
// NaN placement of the value and index searches, the order of magnitude and the nearest-value search.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// memcpy carries the sign, quiet bit and payload of a NaN over unchanged, which a calculated NaN
// would not guarantee.
double from_bits(std::uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }

// The expected order is that of the bits read as sign and magnitude: positive NaNs lie above +Inf,
// negative NaNs below -Inf, and -0.0 below +0.0. Unlike an ordinary comparison this is a total
// order, so the result does not depend on where a NaN stands.
TEST(Extrema64f, SignMagnitudeOrder) {
  const double pz = 0.0, nz = -0.0, inf = INFINITY;
  const double pnan = from_bits(0x7FF8000000000001ull), nnan = from_bits(0xFFF8000000000001ull);
  const double snan = from_bits(0x7FF0000000000001ull);
  struct Row { std::vector<double> v; double max, min; };
  // The last row ranks NaNs by payload: the larger payload is farther from zero, so it is the
  // maximum among the positive ones and the minimum among the negative ones.
  const Row rows[] = {
      {{nz, pz}, pz, nz}, {{pz, nz}, pz, nz}, {{inf, pnan}, pnan, inf}, {{pnan, inf}, pnan, inf},
      {{-inf, nnan}, -inf, nnan}, {{nnan, -inf}, -inf, nnan}, {{1.0, pnan}, pnan, 1.0},
      {{snan}, snan, snan}, {{-1.0, -2.0, -0.5}, -0.5, -2.0}, {{3, -7, 2, 9, -1, 9, 0, -7, 4}, 9, -7},
      {{from_bits(0x7FF8000000000002ull), pnan, nnan, from_bits(0xFFF8000000000002ull)},
       from_bits(0x7FF8000000000002ull), from_bits(0xFFF8000000000002ull)}};
  for (const auto& r : rows) {
    // 7 is not an expected result in any row, so an output that was never written fails the check.
    double mx = 7, mn = 7;
    ASSERT_EQ(olksMax_64f(r.v.data(), static_cast<int>(r.v.size()), &mx), 0);
    ASSERT_EQ(olksMin_64f(r.v.data(), static_cast<int>(r.v.size()), &mn), 0);
    // Bits are compared because a NaN is unequal to itself and -0.0 equals 0.0.
    EXPECT_TRUE(same_bits(mx, r.max)) << show(mx);
    EXPECT_TRUE(same_bits(mn, r.min)) << show(mn);
  }
  // Long vectors: the extreme anywhere, also in the tail of the groups of four.
  for (std::size_t n : {2, 5, 8, 9, 100, 1001}) {
    for (std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
      std::vector<double> v(n);
      // The filler stays within -100 to 100, which leaves the 1000 and the -1000 as the single
      // extreme.
      for (std::size_t i = 0; i < n; ++i) v[i] = std::sin(double(i)) * 100;
      v[at] = 1000;
      double mx = 0;
      ASSERT_EQ(olksMax_64f(v.data(), static_cast<int>(n), &mx), 0);
      EXPECT_EQ(mx, 1000) << n << " " << at;
      // The same slot is overwritten, so the earlier 1000 is gone and the minimum is searched at
      // exactly the same position.
      v[at] = -1000;
      double mn = 0;
      ASSERT_EQ(olksMin_64f(v.data(), static_cast<int>(n), &mn), 0);
      EXPECT_EQ(mn, -1000) << n << " " << at;
    }
  }
}

// The null check comes before the length check: a null source with length 0 reports the pointer.
// Every call here fails, so r must still hold 5 at the end.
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

namespace olks::test {
namespace {

// ---- first index on ties, every path ----------------------------------------------------------------

template <class T>
using IndxFn = OlkStatus (*)(const T*, int, T*, int*);

// Runs of the extreme value (lengths 4, 8, 16) at positions around the alignment prefix and the chunk
// edges of the long searches; a second, later run must not move the index.
template <class T>
void ties(IndxFn<T> fn, bool is_max, T extreme, const char* name) {
  // Besides small lengths the list surrounds 32, 2048 and 4096, where a search changes from one
  // chunk to the next or to its tail.
  std::vector<std::size_t> lengths{1, 2, 5, 31, 32, 33, 34, 35, 40, 100, 2047, 2048, 2049, 2060, 4095, 4096, 4097, 4120, 9000};
  std::mt19937 g(5);
  for (std::size_t n : lengths) {
    // For short vectors some of these positions coincide or lie beyond the end. Repeats only cost
    // time, and the loop skips the ones outside.
    std::vector<std::size_t> at{0, 1, 2, 3, n / 2, n - 1};
    for (std::size_t e : {2047, 2048, 2049, 2050, 4095, 4096, 4097, 4098})
      if (e < n) at.push_back(e);
    for (std::size_t run : {4, 8, 16}) {
      for (std::size_t p : at) {
        if (p >= n) continue;
        std::vector<T> v(n);
        // The remainder is cast to int before 1000 is subtracted, because the generator's result
        // is unsigned and would wrap. The filler is then -1000 to 1000, well inside the extremes
        // of about 5000 either way.
        for (auto& x : v) x = static_cast<T>(static_cast<int>(g() % 2001) - 1000);
        for (std::size_t k = p; k < std::min(n, p + run); ++k) v[k] = extreme;
        // The later run begins three elements after the first one and is 17 long. With p = 0 and
        // run = 4 it covers indices 7 to 23. It is added only if it fits entirely into the vector.
        if (p + run + 20 < n) for (std::size_t k = p + run + 3; k < p + run + 20; ++k) v[k] = extreme;
        for (std::size_t off : element_offsets<T>()) {
          Guarded<T> a(v, off);
          T val{};
          int idx = -1;
          ASSERT_EQ(fn(a.data(), static_cast<int>(n), &val, &idx), 0);
          // The first run starts at p, so any other index means that a later equal element
          // replaced the first.
          ASSERT_EQ(idx, static_cast<int>(p)) << name << " n=" << n << " run " << run << " off " << off
                                              << (is_max ? " max" : " min");
          ASSERT_TRUE(same_bits(val, extreme));
        }
      }
    }
  }
}

// The extremes 5000.5 and -5000.5 are exact in both float and double, so the returned value can be
// compared bit for bit.
TEST(ExtremaIndex, FirstIndexOnTies) {
  ties<Olk16s>(olksMaxIndx_16s, true, 5000, "MaxIndx_16s");
  ties<Olk16s>(olksMinIndx_16s, false, -5000, "MinIndx_16s");
  ties<Olk32f>(olksMaxIndx_32f, true, 5000.5f, "MaxIndx_32f");
  ties<Olk32f>(olksMinIndx_32f, false, -5000.5f, "MinIndx_32f");
  ties<Olk64f>(olksMaxIndx_64f, true, 5000.5, "MaxIndx_64f");
  ties<Olk64f>(olksMinIndx_64f, false, -5000.5, "MinIndx_64f");
}

template <class T>
void minmax_ties(OlkStatus (*fn)(const T*, int, T*, int*, T*, int*), T lo, T hi) {
  std::mt19937 g(9);
  for (std::size_t n : {1, 3, 17, 100, 5000}) {
    for (std::size_t p : {std::size_t{0}, n / 3, n - 1}) {
      std::vector<T> v(n);
      // Each bound is halved before the sum, since a difference such as 2000000000 - (-2000000000)
      // would overflow int. For the 8-bit case the filler is 101 to 150, strictly between 3 and
      // 200.
      for (auto& x : v) x = static_cast<T>(lo / 2 + hi / 2 + static_cast<T>(g() % 50));
      // The high run starts half a length after the low one and wraps round, so either of them can
      // come first.
      const std::size_t q = (p + n / 2) % n;
      for (std::size_t k = p; k < std::min(n, p + 8); ++k) v[k] = lo;
      // Elements of the low run are left alone, which keeps p the first index of the minimum even
      // where the runs overlap.
      for (std::size_t k = q; k < std::min(n, q + 16); ++k) if (v[k] != lo) v[k] = hi;
      if (n == 1) v[0] = lo;
      std::size_t first_hi = n;
      // The first high index is searched because the low run may cover part or all of the high
      // run. With n = 3 and p = 0 all three elements are lo, first_hi stays n, and the maximum is
      // not checked.
      for (std::size_t k = 0; k < n; ++k) if (v[k] == hi) { first_hi = k; break; }
      T mn{}, mx{};
      int mi = -1, xi = -1;
      ASSERT_EQ(fn(v.data(), static_cast<int>(n), &mn, &mi, &mx, &xi), 0);
      EXPECT_EQ(mn, lo);
      EXPECT_EQ(mi, static_cast<int>(p)) << n;
      if (first_hi < n) {
        EXPECT_EQ(mx, hi);
        EXPECT_EQ(xi, static_cast<int>(first_hi)) << n;
      }
    }
  }
}

// The unsigned maxima 200, 60000 and 4000000000 would be negative if read as signed values of the
// same width, so a signed comparison would take them for the minimum.
TEST(ExtremaIndex, MinMaxIndxFirstIndices) {
  minmax_ties<Olk8u>(olksMinMaxIndx_8u, 3, 200);
  minmax_ties<Olk16s>(olksMinMaxIndx_16s, -30000, 30000);
  minmax_ties<Olk16u>(olksMinMaxIndx_16u, 3, 60000);
  minmax_ties<Olk32s>(olksMinMaxIndx_32s, -2000000000, 2000000000);
  minmax_ties<Olk32u>(olksMinMaxIndx_32u, 3, 4000000000u);
  minmax_ties<Olk32f>(olksMinMaxIndx_32f, -1e30f, 1e30f);
  minmax_ties<Olk64f>(olksMinMaxIndx_64f, -1e300, 1e300);
  // Both extremes are repeated: 7 first stands at index 1 and 1 at index 3.
  const Olk16s w[] = {3, 7, 7, 1, 1};
  Olk16s mn, mx;
  int mi, xi;
  ASSERT_EQ(olksMinMaxIndx_16s(w, 5, &mn, &mi, &mx, &xi), 0);
  EXPECT_EQ(mn, 1); EXPECT_EQ(mi, 3); EXPECT_EQ(mx, 7); EXPECT_EQ(xi, 1);
  std::vector<Olk16s> forty(40, 100);
  // The two equal minima lie 32 elements apart, and the earlier one must win.
  forty[5] = forty[37] = -7;
  int idx = -1;
  ASSERT_EQ(olksMinIndx_16s(forty.data(), 40, &mn, &idx), 0);
  EXPECT_EQ(idx, 5);
}

// ---- NaN placement ---------------------------------------------------------------------------------

TEST(ExtremaNaN, IndexSearchesAndMinMax) {
  const float nan = NAN;
  struct Idx { std::vector<float> v; bool is_max; float val; int idx; };
  // For the minimum a NaN replaces the kept value and the next element replaces the NaN, so
  // earlier values are forgotten: {4, 1, NaN, 3} gives 3 at index 3, not 1. For the maximum a NaN
  // in the middle is passed over, but a NaN in first place stays to the end with index 0.
  const Idx rows[] = {{{2, nan, 5}, false, 5, 2}, {{nan, 1, 2}, true, nan, 0}, {{1, nan, 2}, true, 2, 2},
                      {{1, 2, nan}, false, nan, 2}, {{nan, 3, 1}, false, 1, 2}, {{4, 1, nan, 3}, false, 3, 3}};
  for (const auto& r : rows) {
    float val = 0;
    int idx = -1;
    const int n = static_cast<int>(r.v.size());
    ASSERT_EQ(r.is_max ? olksMaxIndx_32f(r.v.data(), n, &val, &idx) : olksMinIndx_32f(r.v.data(), n, &val, &idx), 0);
    EXPECT_TRUE(same_value(val, r.val)) << r.v[0] << "," << r.v[1] << "," << r.v[2];
    EXPECT_EQ(idx, r.idx);
    // The same rows serve the double searches, which must place a NaN exactly like the
    // single-precision ones.
    std::vector<double> d(r.v.begin(), r.v.end());
    double dv = 0;
    ASSERT_EQ(r.is_max ? olksMaxIndx_64f(d.data(), n, &dv, &idx) : olksMinIndx_64f(d.data(), n, &dv, &idx), 0);
    EXPECT_TRUE(same_value(dv, double(r.val)));
    EXPECT_EQ(idx, r.idx);
  }
  // A signalling NaN comes back quiet.
  const float snan = std::numeric_limits<float>::signaling_NaN();
  const float one[] = {snan};
  float val = 0;
  int idx = -1;
  ASSERT_EQ(olksMaxIndx_32f(one, 1, &val, &idx), 0);
  // The test needs the raw bits: 0x00400000 is the top fraction bit of a float and marks a NaN as
  // quiet.
  std::uint32_t bits;
  std::memcpy(&bits, &val, 4);
  EXPECT_EQ(bits & 0x00400000u, 0x00400000u);
  // MinMax and MinMaxIndx with a NaN first, in the middle, last.
  struct MM { std::vector<float> v; float mn, mx; float imn; int imi; float imx; int ixi; double dmn, dmx; };
  const MM mm[] = {
      {{nan, 1, 3}, nan, nan, 1, 0, 3, 2, 1, nan},
      {{2, nan, 3, 1}, 1, 3, 1, 3, 3, 2, 1, 3},
      {{2, 3, nan}, 2, 3, nan, 0, nan, 2, nan, 3},
  };
  for (const auto& r : mm) {
    const int n = static_cast<int>(r.v.size());
    float mn = 0, mx = 0;
    ASSERT_EQ(olksMinMax_32f(r.v.data(), n, &mn, &mx), 0);
    EXPECT_TRUE(same_value(mn, r.mn)) << "MinMax_32f min, first " << r.v[0];
    EXPECT_TRUE(same_value(mx, r.mx)) << "MinMax_32f max, first " << r.v[0];
    std::vector<double> d(r.v.begin(), r.v.end());
    double dmn = 0, dmx = 0;
    ASSERT_EQ(olksMinMax_64f(d.data(), n, &dmn, &dmx), 0);
    EXPECT_TRUE(same_value(dmn, r.dmn)) << "MinMax_64f min, first " << r.v[0];
    EXPECT_TRUE(same_value(dmx, r.dmx)) << "MinMax_64f max, first " << r.v[0];
    int mi = -1, xi = -1;
    ASSERT_EQ(olksMinMaxIndx_32f(r.v.data(), n, &mn, &mi, &mx, &xi), 0);
    EXPECT_TRUE(same_value(mn, r.imn)) << "MinMaxIndx_32f min, first " << r.v[0];
    EXPECT_EQ(mi, r.imi);
    EXPECT_TRUE(same_value(mx, r.imx)) << "MinMaxIndx_32f max, first " << r.v[0];
    EXPECT_EQ(xi, r.ixi);
  }
}

TEST(ExtremaNaN, MinMaxIndx64fRules) {
  // m and its index on m > x; M and its index on !(M >= x): a NaN becomes the maximum with its index,
  // the next element replaces it again, and so does a larger one after it.
  const double nan = NAN;
  // The maximum goes from 2 to NaN at index 1, then to 1 at index 2, because NaN >= 1 is false,
  // and finally to 3 at index 3. The minimum ignores the NaN, since 2 > NaN is false, and moves
  // only for the 1.
  const double v[] = {2, nan, 1, 3};
  double mn, mx;
  int mi, xi;
  ASSERT_EQ(olksMinMaxIndx_64f(v, 4, &mn, &mi, &mx, &xi), 0);
  EXPECT_EQ(mn, 1); EXPECT_EQ(mi, 2);
  EXPECT_EQ(mx, 3); EXPECT_EQ(xi, 3);
  // With the NaN in last place no element follows to replace it, so it remains the maximum with
  // index 2.
  const double w[] = {2, 3, nan};
  ASSERT_EQ(olksMinMaxIndx_64f(w, 3, &mn, &mi, &mx, &xi), 0);
  EXPECT_EQ(mn, 2); EXPECT_EQ(mi, 0);
  EXPECT_TRUE(std::isnan(mx)); EXPECT_EQ(xi, 2);
}

// ---- single precision lane order ----------------------------------------------------------------------

TEST(Extrema32f, ZerosAtAThirtyTwoByteAddress) {
  // Both vectors hold two equal zeros, and the maximum returned is the one in the second place.
  // Swapping the operands of a lane comparison would return the other sign.
  Guarded<float> a({0.0f, -0.0f}, 0), b({-0.0f, 0.0f}, 0);
  float r = 1;
  ASSERT_EQ(olksMax_32f(a.data(), 2, &r), 0);
  EXPECT_TRUE(same_bits(r, -0.0f));
  ASSERT_EQ(olksMax_32f(b.data(), 2, &r), 0);
  EXPECT_TRUE(same_bits(r, 0.0f));
  for (std::size_t n : {1, 3, 4, 7, 16, 17, 100, 1001}) {
    // Edge values are left out, so the lane order cannot influence the result and the standard
    // algorithms serve as reference at every offset.
    auto v = random_vec<float>(n, n, false);
    const float want_max = *std::max_element(v.begin(), v.end()), want_min = *std::min_element(v.begin(), v.end());
    for (std::size_t off : {0, 4, 8, 12, 16, 20}) {
      Guarded<float> g(v, off);
      ASSERT_EQ(olksMax_32f(g.data(), static_cast<int>(n), &r), 0);
      EXPECT_EQ(r, want_max);
      ASSERT_EQ(olksMin_32f(g.data(), static_cast<int>(n), &r), 0);
      EXPECT_EQ(r, want_min);
    }
  }
  // Both ends of the 16-bit range are present, and the length of five is shorter than a vector of
  // eight.
  std::vector<Olk16s> s{5, -9, 32767, -32768, 0};
  Olk16s r16;
  ASSERT_EQ(olksMax_16s(s.data(), 5, &r16), 0);
  ASSERT_EQ(olksMax_16s(s.data(), 5, &r16), 0);
  EXPECT_EQ(r16, 32767);
  ASSERT_EQ(olksMin_16s(s.data(), 5, &r16), 0);
  EXPECT_EQ(r16, -32768);
}

// Floats at an address that is not a multiple of 4 take the unaligned walk; without NaNs and both
// zeros it gives the same extremum, and the sanitizer build sees no misaligned access.
TEST(Extrema32f, UnalignedSource) {
  for (std::size_t n : {1, 3, 4, 7, 16, 17, 100, 1001}) {
    auto v = random_vec<float>(n, n, false);
    const float want_max = *std::max_element(v.begin(), v.end()), want_min = *std::min_element(v.begin(), v.end());
    // These offsets are bytes, and none of them is a multiple of four.
    for (std::size_t off : {1, 2, 3, 5}) {
      Guarded<float> g(v, off);
      float r = 0;
      ASSERT_EQ(olksMax_32f(g.data(), static_cast<int>(n), &r), 0);
      EXPECT_EQ(r, want_max);
      ASSERT_EQ(olksMin_32f(g.data(), static_cast<int>(n), &r), 0);
      EXPECT_EQ(r, want_min);
      // The second index call gets its own value and index variables, so both pairs are still
      // available for the checks below.
      float v2 = 0;
      int i = -1, j = -1;
      ASSERT_EQ(olksMaxIndx_32f(g.data(), static_cast<int>(n), &r, &i), 0);
      ASSERT_EQ(olksMinIndx_32f(g.data(), static_cast<int>(n), &v2, &j), 0);
      EXPECT_EQ(r, want_max);
      EXPECT_EQ(v2, want_min);
      // std::max_element returns the first of equal elements, so this requires the first index
      // from the unaligned walk as well.
      EXPECT_EQ(i, std::max_element(v.begin(), v.end()) - v.begin());
      EXPECT_EQ(j, std::min_element(v.begin(), v.end()) - v.begin());
    }
  }
}

// ---- orders ----------------------------------------------------------------------------------------

template <class T>
std::pair<int, OlkStatus> order(OlkStatus (*fn)(const T*, int, int*), std::vector<T> v) {
  // -99 is not an order expected anywhere below, so an order that was not written shows up in the
  // returned pair.
  int o = -99;
  const OlkStatus st = fn(v.data(), static_cast<int>(v.size()), &o);
  return {o, st};
}

// For integers the order is the number of bits of the largest magnitude: 5 needs three, 255 eight,
// 256 nine, and -32768 sixteen although its positive counterpart does not fit the type.
TEST(MaxOrder, Values) {
  using P = std::pair<int, OlkStatus>;
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(-32768)}), P(16, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(0), Olk16s(0)}), P(0, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(5), Olk16s(-3)}), P(3, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(1)}), P(1, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(-1)}), P(1, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(255)}), P(8, 0));
  EXPECT_EQ(order(olksMaxOrder_16s, {Olk16s(255), Olk16s(-256)}), P(9, 0));
  EXPECT_EQ(order(olksMaxOrder_32s, {INT_MIN}), P(32, 0));
  EXPECT_EQ(order(olksMaxOrder_32s, {7, -8, 0}), P(4, 0));
  // For floating point the order is the exponent e with the magnitude in [0.5, 1) * 2^e. So 1.0
  // gives 1, while 0.75 and 0.5 both give 0, and 3.0 gives 2.
  EXPECT_EQ(order(olksMaxOrder_32f, {1.0f}), P(1, 0));
  EXPECT_EQ(order(olksMaxOrder_32f, {0.75f}), P(0, 0));
  EXPECT_EQ(order(olksMaxOrder_32f, {0.5f}), P(0, 0));
  EXPECT_EQ(order(olksMaxOrder_32f, {3.0f, -0.1f}), P(2, 0));
  EXPECT_EQ(order(olksMaxOrder_32f, {FLT_MAX}), P(128, 0));
  // A subnormal gives the lowest exponent, -126, rather than one from its own leading bit, which
  // would be -132 for 1e-40. Zeros alone give order 0.
  EXPECT_EQ(order(olksMaxOrder_32f, {1e-40f}), P(-126, 0));
  EXPECT_EQ(order(olksMaxOrder_32f, {0.0f, -0.0f}), P(0, 0));
  // An infinity or NaN is left out of the order but turns the status into 9. The order then comes
  // from the finite elements, and is 0 if there are none.
  EXPECT_EQ(order(olksMaxOrder_32f, {1.0f, INFINITY}), P(1, 9));
  EXPECT_EQ(order(olksMaxOrder_32f, {1.0f}), P(1, 0));  // the warning belongs to the call
  EXPECT_EQ(order(olksMaxOrder_32f, {NAN}), P(0, 9));
  EXPECT_EQ(order(olksMaxOrder_32f, {2.0f}), P(2, 0));
  EXPECT_EQ(order(olksMaxOrder_64f, {1.0}), P(1, 0));
  EXPECT_EQ(order(olksMaxOrder_64f, {0.0, -0.0}), P(0, 0));
  // The smallest subnormal between two zeros gives -1022, so a zero must not be treated as a
  // candidate with order 0, which would win here.
  EXPECT_EQ(order(olksMaxOrder_64f, {0.0, 4.9e-324, -0.0}), P(-1022, 0));
  EXPECT_EQ(order(olksMaxOrder_64f, {1.0, INFINITY}), P(1, 9));
  EXPECT_EQ(order(olksMaxOrder_64f, {1.0}), P(1, 0));
  // This pattern has the highest finite exponent, hence order 1024, and sits directly below the
  // infinity in its upper word.
  const double hi = from_bits(0x7FEFFFFF00000000ull);
  for (int at = 0; at < 5; ++at) {
    std::vector<double> v(5, 1.0);
    v[at] = hi;
    // The infinity stands two places after the large value and wraps round, so over the five
    // rounds each of them visits every position. Its larger magnitude must not take the place of
    // the finite maximum.
    v[(at + 2) % 5] = -INFINITY;
    EXPECT_EQ(order(olksMaxOrder_64f, v), P(1024, 9)) << at;
  }
  // Long vectors, the extreme anywhere.
  std::vector<Olk16s> s(1000, 3);
  // The magnitude 1024 is 2^10 and needs eleven bits. A search for the plain maximum would find 3
  // and give order 2.
  s[777] = -1024;
  EXPECT_EQ(order(olksMaxOrder_16s, s), P(11, 0));
  std::vector<float> f(1000, 1.0f);
  f[999] = 1024.0f;
  // The NaN comes long before the largest element, so the scan has to go on after noting the
  // warning.
  f[3] = NAN;
  EXPECT_EQ(order(olksMaxOrder_32f, f), P(11, 9));
}

// These functions test the length before the pointers, the reverse of the other extrema functions.
// A null source with length 0 therefore reports the size, and the pointer status appears only with
// a valid length.
TEST(MaxOrder, LengthBeforePointers) {
  int o = 5;
  const Olk16s s[1] = {1};
  EXPECT_EQ(olksMaxOrder_16s(nullptr, 0, &o), olkStatusBadDataSize);
  EXPECT_EQ(olksMaxOrder_32s(nullptr, 0, nullptr), olkStatusBadDataSize);
  EXPECT_EQ(olksMaxOrder_32f(nullptr, -1, &o), olkStatusBadDataSize);
  EXPECT_EQ(olksMaxOrder_64f(nullptr, 0, &o), olkStatusBadDataSize);
  EXPECT_EQ(olksMaxOrder_16s(nullptr, 1, &o), olkStatusNullPointer);
  EXPECT_EQ(olksMaxOrder_16s(s, 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(o, 5);
}

// ---- checks of the other forms --------------------------------------------------------------------

TEST(ExtremaChecks, PointersThenLength) {
  const float f[3] = {1, 2, 3};
  float v = 9;
  int i = 9;
  EXPECT_EQ(olksMaxIndx_32f(nullptr, 3, &v, &i), olkStatusNullPointer);
  EXPECT_EQ(olksMaxIndx_32f(f, 3, nullptr, &i), olkStatusNullPointer);
  EXPECT_EQ(olksMinIndx_32f(f, 0, &v, &i), olkStatusBadDataSize);
  EXPECT_EQ(olksMinMax_32f(f, 3, &v, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksMinMax_32f(f, 0, &v, &v), olkStatusBadDataSize);
  EXPECT_EQ(olksMinMaxIndx_32f(f, 3, &v, &i, &v, nullptr), olkStatusNullPointer);
  // Null pointers are combined with length 0 here, and the pointer status must win.
  EXPECT_EQ(olksMinMaxIndx_16s(nullptr, 0, nullptr, &i, nullptr, &i), olkStatusNullPointer);
  EXPECT_EQ(olksMax_32f(f, 0, &v), olkStatusBadDataSize);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(i, 9);
  // A null index pointer: the plain extremum of the type, same status.
  const float g[] = {2, 0.0f, -0.0f, 1};
  float a = 0, b = 0;
  // The minimum is a zero of either sign. Comparing two calls on the same array, instead of fixing
  // the sign, ties the form without an index to the plain minimum whatever its lane order gives.
  EXPECT_EQ(olksMinIndx_32f(g, 4, &a, nullptr), olksMin_32f(g, 4, &b));
  EXPECT_TRUE(same_bits(a, b));
  EXPECT_EQ(olksMinIndx_32f(g, 0, &a, nullptr), olkStatusBadDataSize);
  // Leaving out the index is allowed, but the source is still required.
  EXPECT_EQ(olksMinIndx_32f(nullptr, 4, &a, nullptr), olkStatusNullPointer);
  const Olk16s h[] = {4, -4, 9};
  Olk16s hv = 0;
  EXPECT_EQ(olksMaxIndx_16s(h, 3, &hv, nullptr), 0);
  EXPECT_EQ(hv, 9);
  const double d[] = {1, 3, 3};
  double dv = 0;
  EXPECT_EQ(olksMaxIndx_64f(d, 3, &dv, &i), 0);
  EXPECT_EQ(dv, 3);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(olksMaxIndx_64f(d, 3, &dv, nullptr), 0);
}

// ---- element-wise ------------------------------------------------------------------------------------

TEST(Every, KeepsTheDestination) {
  const float nan = NAN;
  // s is the source and d the destination, which is also the second operand. The destination stays
  // unless the source is strictly smaller or larger, so a NaN on either side and a zero of the
  // other sign leave it as it is.
  std::vector<float> s{1, nan, -0.0f, 0.0f, 5, -5}, d{nan, 1, 0.0f, -0.0f, 5, 3};
  // Each call overwrites its destination, so both work on copies of d.
  auto dmin = d, dmax = d;
  ASSERT_EQ(olksMinEvery_32f_I(s.data(), dmin.data(), 6), 0);
  ASSERT_EQ(olksMaxEvery_32f_I(s.data(), dmax.data(), 6), 0);
  EXPECT_TRUE(vectors_match(std::vector<float>{nan, 1, 0.0f, -0.0f, 5, -5}, dmin, true));
  EXPECT_TRUE(vectors_match(std::vector<float>{nan, 1, 0.0f, -0.0f, 5, 3}, dmax, true));
  // The sign of the kept zero needs a bit comparison, since -0.0f == 0.0f holds.
  EXPECT_TRUE(same_bits(dmin[2], 0.0f));
  EXPECT_TRUE(same_bits(dmax[3], -0.0f));
  // These pairs span the whole int range. Deciding by the sign of a difference would overflow, for
  // example in 5 - INT_MAX against INT_MIN - 0 and similar pairs.
  std::vector<Olk32s> a{INT_MIN, 5, -1}, b{0, INT_MAX, -1};
  ASSERT_EQ(olksMinEvery_32s_I(a.data(), b.data(), 3), 0);
  EXPECT_EQ(b, (std::vector<Olk32s>{INT_MIN, 5, -1}));
  std::vector<Olk16s> x{-32768, 7}, y{32767, 9};
  ASSERT_EQ(olksMaxEvery_16s_I(x.data(), y.data(), 2), 0);
  EXPECT_EQ(y, (std::vector<Olk16s>{32767, 9}));
  EXPECT_EQ(olksMaxEvery_16s_I(nullptr, y.data(), 2), olkStatusNullPointer);
  EXPECT_EQ(olksMaxEvery_16s_I(x.data(), y.data(), 0), olkStatusBadDataSize);
}

// ---- nearest value ---------------------------------------------------------------------------------

TEST(Nearest, TableRules) {
  const Olk16u t[] = {10, 20, 30};
  struct Row { Olk16u v, val; int idx; };
  // The table is in ascending order. A value halfway between two entries goes to the lower one: 15
  // gives 10 and 16 gives 20. Values beyond either end get the first or the last entry.
  const Row rows[] = {{5, 10, 0}, {10, 10, 0}, {15, 10, 0}, {16, 20, 1}, {25, 20, 1}, {26, 30, 2}, {30, 30, 2}, {40, 30, 2}, {0, 10, 0}, {65535, 30, 2}};
  std::vector<Olk16u> vals, want_v;
  std::vector<int> want_i;
  for (const auto& r : rows) {
    Olk16u out = 0;
    int idx = -1;
    ASSERT_EQ(olksFindNearestOne_16u(r.v, &out, &idx, t, 3), 0);
    EXPECT_EQ(out, r.val) << r.v;
    EXPECT_EQ(idx, r.idx) << r.v;
    // The inputs and expected results are collected so that the vector form below is held to
    // exactly the same answers.
    vals.push_back(r.v); want_v.push_back(r.val); want_i.push_back(r.idx);
  }
  std::vector<Olk16u> outs(vals.size());
  std::vector<int> idxs(vals.size());
  ASSERT_EQ(olksFindNearest_16u(vals.data(), outs.data(), idxs.data(), static_cast<int>(vals.size()), t, 3), 0);
  EXPECT_EQ(outs, want_v);
  EXPECT_EQ(idxs, want_i);
  // Repeated entries: at or below the first, the first of them; otherwise the last entry not above v.
  const Olk16u r[] = {5, 5, 8, 8, 8, 12};
  // With 7 the last entry not above it is the 5 at index 1, but the 8 at index 2 is nearer and
  // wins. With 8 the last equal entry, index 4, is taken. With 10 the distances to 8 and 12 are
  // equal, so the lower entry stays.
  const std::pair<Olk16u, int> rep[] = {{5, 0}, {3, 0}, {6, 1}, {7, 2}, {8, 4}, {9, 4}, {10, 4}, {11, 5}, {12, 5}};
  for (auto [v, idx] : rep) {
    Olk16u out = 0;
    int i = -1;
    ASSERT_EQ(olksFindNearestOne_16u(v, &out, &i, r, 6), 0);
    EXPECT_EQ(i, idx) << v;
    // Comparing with r[idx] ties the returned value to the returned index, which matters because
    // repeated entries share one value.
    EXPECT_EQ(out, r[idx]);
  }
  // One entry.
  const Olk16u one[] = {77};
  // With a single entry there is no neighbour to compare with, so values below, at and far above
  // it all give index 0.
  const Olk16u many[] = {0, 77, 1000, 65535};
  Olk16u o4[4];
  int i4[4];
  ASSERT_EQ(olksFindNearest_16u(many, o4, i4, 4, one, 1), 0);
  for (int k = 0; k < 4; ++k) { EXPECT_EQ(o4[k], 77); EXPECT_EQ(i4[k], 0); }
  // Checks: pointers, then lengths; nothing written.
  Olk16u out = 1;
  int idx = 1;
  EXPECT_EQ(olksFindNearestOne_16u(5, nullptr, &idx, t, 3), olkStatusNullPointer);
  EXPECT_EQ(olksFindNearestOne_16u(5, &out, &idx, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFindNearestOne_16u(5, &out, &idx, t, 0), olkStatusBadDataSize);
  // A null source is reported even though both lengths are zero. The two calls after it set one
  // length to zero at a time, so each length is tested separately.
  EXPECT_EQ(olksFindNearest_16u(nullptr, o4, i4, 0, t, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFindNearest_16u(many, o4, i4, 0, t, 3), olkStatusBadDataSize);
  EXPECT_EQ(olksFindNearest_16u(many, o4, i4, 4, t, 0), olkStatusBadDataSize);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(idx, 1);
}

}  // namespace
}  // namespace olks::test
