// Median filter through the public header: the worked vectors of every type, short vectors, the check
// order, the work-area failure, in place against out of place, and a sweep of lengths, offsets and
// windows against a sorting reference of the rule (NaN-free data, where every method agrees).
#include <algorithm>
#include <climits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T> struct Median;
#define OLKS_MEDIAN(T, S)                                                                     \
  template <> struct Median<T> {                                                              \
    static OlkStatus inplace(T* p, int n, int m) { return olksFilterMedian_##S##_I(p, n, m); } \
    static OlkStatus copy(const T* s, T* d, int n, int m) { return olksFilterMedian_##S(s, d, n, m); } \
  };
OLKS_MEDIAN(Olk8u, 8u)
OLKS_MEDIAN(Olk16s, 16s)
OLKS_MEDIAN(Olk32s, 32s)
OLKS_MEDIAN(Olk32f, 32f)
OLKS_MEDIAN(Olk64f, 64f)
#undef OLKS_MEDIAN

// The rule: rank h of the clamped window, with m = maskSize or maskSize - 1.
template <class T>
std::vector<T> median_ref(const std::vector<T>& x, int maskSize) {
  const int m = maskSize % 2 ? maskSize : maskSize - 1, h = (m - 1) / 2;
  const auto n = static_cast<std::int64_t>(x.size());
  std::vector<T> y(x.size()), w(static_cast<std::size_t>(m));
  for (std::int64_t i = 0; i < n; ++i) {
    for (int k = 0; k < m; ++k) w[k] = x[std::clamp<std::int64_t>(i - h + k, 0, n - 1)];
    std::nth_element(w.begin(), w.begin() + h, w.end());
    y[i] = w[h];
  }
  return y;
}

template <class T>
std::vector<T> as(const std::vector<int>& v) { return std::vector<T>(v.begin(), v.end()); }

// A misaligned start for every type: 4 bytes past a boundary (8 for double).
template <class T> constexpr std::size_t kOff = alignof(T) > 4 ? alignof(T) : 4;

template <class T>
void expect_filter(const std::vector<int>& in, int mask, const std::vector<int>& want, OlkStatus st) {
  const auto x = as<T>(in);
  Guarded<T> d(x.size(), kOff<T>), s(x, 0);
  EXPECT_EQ(Median<T>::copy(s.data(), d.data(), static_cast<int>(x.size()), mask), st) << "mask " << mask;
  EXPECT_TRUE(vectors_match(as<T>(want), d.vec())) << "mask " << mask;
  EXPECT_TRUE(vectors_match(x, s.vec())) << "source changed";
  Guarded<T> p(x, kOff<T>);
  EXPECT_EQ(Median<T>::inplace(p.data(), static_cast<int>(x.size()), mask), st);
  EXPECT_TRUE(vectors_match(as<T>(want), p.vec())) << "in place, mask " << mask;
  EXPECT_TRUE(d.intact() && p.intact());
}

template <class T>
void worked_rows() {
  const std::vector<int> x{3, 1, 4, 1, 5, 9, 2, 6};
  expect_filter<T>(x, 3, {3, 3, 1, 4, 5, 5, 6, 6}, 0);
  expect_filter<T>(x, 4, {3, 3, 1, 4, 5, 5, 6, 6}, 5);
  expect_filter<T>(x, 5, {3, 3, 3, 4, 4, 5, 6, 6}, 0);
  for (int m : {7, 9, 11}) expect_filter<T>(x, m, {3, 3, 3, 3, 4, 5, 6, 6}, 0);
  expect_filter<T>({0, 5, 6, 7, 1}, 5, {0, 5, 5, 5, 1}, 0);
  for (int m : {7, 9}) expect_filter<T>({0, 5, 6, 7, 1}, m, {0, 1, 1, 1, 1}, 0);
  for (int m = 3; m <= 101; m += 2) expect_filter<T>({9, 2, 7}, m, {9, 7, 7}, 0);
}

template <class T>
void short_vectors() {
  for (int n : {1, 2}) {
    for (int m = 1; m <= 12; ++m) {
      std::vector<int> x{7, 3};
      x.resize(static_cast<std::size_t>(n));
      expect_filter<T>(x, m, x, m % 2 ? 0 : 5);
    }
  }
  const std::vector<int> x{5, 1, 9, 2, 8, 3};
  expect_filter<T>(x, 1, x, 0);
  expect_filter<T>(x, 2, x, 5);
}

template <class T>
void checks() {
  std::vector<T> x = as<T>({4, 2, 6, 1});
  Guarded<T> p(x, 0), d(x.size(), 0);
  const auto before = d.vec();
  EXPECT_EQ(Median<T>::inplace(nullptr, 4, 3), olkStatusNullPointer);
  EXPECT_EQ(Median<T>::inplace(p.data(), 0, 3), olkStatusBadDataSize);
  EXPECT_EQ(Median<T>::inplace(p.data(), 4, 0), olkStatusBadDataSize);
  EXPECT_EQ(Median<T>::inplace(p.data(), -1, -1), olkStatusBadDataSize);
  EXPECT_EQ(Median<T>::copy(nullptr, d.data(), 4, 3), olkStatusNullPointer);
  EXPECT_EQ(Median<T>::copy(p.data(), nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(Median<T>::copy(p.data(), d.data(), 0, 3), olkStatusBadDataSize);
  EXPECT_EQ(Median<T>::copy(p.data(), d.data(), 4, 0), olkStatusBadDataSize);
  EXPECT_TRUE(vectors_match(x, p.vec()));
  EXPECT_TRUE(vectors_match(before, d.vec()));
  // A work area of 2 * 2^31 elements cannot be asked for: -9, the vector untouched; out of place the
  // destination holds the copy of the source.
  for (int m : {INT_MAX, INT_MAX - 1}) {
    EXPECT_EQ(Median<T>::inplace(p.data(), 4, m), olkStatusNotEnoughMemory);
    EXPECT_TRUE(vectors_match(x, p.vec()));
    Guarded<T> d2(x.size(), 0);
    EXPECT_EQ(Median<T>::copy(p.data(), d2.data(), 4, m), olkStatusNotEnoughMemory);
    EXPECT_TRUE(vectors_match(x, d2.vec()));
  }
}

template <class T>
void extremes() {
  using L = std::numeric_limits<T>;
  const T lo = L::lowest(), hi = L::max();
  const std::vector<T> x{lo, hi, hi, lo, lo, hi, lo, hi, hi};
  for (int m : {3, 5, 7, 9, 11, 13}) {
    Guarded<T> p(x, 0);
    ASSERT_EQ(Median<T>::inplace(p.data(), static_cast<int>(x.size()), m), 0);
    EXPECT_TRUE(vectors_match(median_ref(x, m), p.vec())) << "mask " << m;
  }
}

// Integer-valued data inside every type's range, so all five types see the same numbers.
std::vector<int> common_data(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<int> v(n);
  for (auto& e : v) e = static_cast<int>(g() % 41) * (g() % 3 ? 1 : 6);  // many ties, 0..240
  return v;
}

template <class T>
void sweep() {
  std::vector<std::size_t> lengths;
  for (std::size_t n = 1; n <= 40; ++n) lengths.push_back(n);
  for (std::size_t n : {63, 64, 65, 255, 256, 257, 1023, 1024, 1025, 1030, 2049, 4099}) lengths.push_back(n);
  const std::vector<int> masks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 21, 33, 101};
  for (std::size_t n : lengths) {
    for (int m : masks) {
      if (n > 300 && m > 33) continue;
      const auto x = as<T>(common_data(n, 1000 * n + static_cast<std::size_t>(m)));
      const auto want = median_ref(x, m);
      const OlkStatus st = m % 2 ? 0 : 5;
      for (std::size_t off : element_offsets<T>()) {
        if (off != 0 && n > 300 && off % 8 != alignof(T) % 8) continue;
        Guarded<T> p(x, off), s(x, (off + 8) % 16 / alignof(T) * alignof(T)), d(n, off);
        ASSERT_EQ(Median<T>::inplace(p.data(), static_cast<int>(n), m), st);
        ASSERT_TRUE(vectors_match(want, p.vec())) << "n=" << n << " mask=" << m << " +" << off;
        ASSERT_EQ(Median<T>::copy(s.data(), d.data(), static_cast<int>(n), m), st);
        ASSERT_TRUE(vectors_match(want, d.vec())) << "copy n=" << n << " mask=" << m << " +" << off;
        ASSERT_TRUE(vectors_match(x, s.vec()));
        ASSERT_TRUE(p.intact() && d.intact() && s.intact()) << "n=" << n << " mask=" << m;
      }
    }
  }
}

#define OLKS_MEDIAN_TESTS(T)                                   \
  TEST(Median, WorkedRows_##T) { worked_rows<T>(); }           \
  TEST(Median, ShortVectors_##T) { short_vectors<T>(); }       \
  TEST(Median, Checks_##T) { checks<T>(); }                    \
  TEST(Median, Extremes_##T) { extremes<T>(); }                \
  TEST(Median, SweepAgainstRule_##T) { sweep<T>(); }
OLKS_MEDIAN_TESTS(Olk8u)
OLKS_MEDIAN_TESTS(Olk16s)
OLKS_MEDIAN_TESTS(Olk32s)
OLKS_MEDIAN_TESTS(Olk32f)
OLKS_MEDIAN_TESTS(Olk64f)

// Mask 101 on 10 samples: the end copies decide every window.
TEST(Median, MaskFarAboveLength) {
  const std::vector<Olk32f> x{5, -1, 8, 3, 3, 9, 0, 2, 7, 4};
  Guarded<Olk32f> p(x, 0);
  ASSERT_EQ(olksFilterMedian_32f_I(p.data(), 10, 101), 0);
  EXPECT_TRUE(vectors_match(median_ref(x, 101), p.vec()));
  EXPECT_EQ(p.vec().front(), 5.0f);
  EXPECT_EQ(p.vec().back(), 4.0f);
}

// pSrc equal to pDst is the in-place filter.
TEST(Median, SameSourceAndDestination) {
  const auto x = as<Olk16s>(common_data(300, 9));
  for (int m : {3, 9, 15}) {
    Guarded<Olk16s> a(x, 2), b(x, 2);
    ASSERT_EQ(olksFilterMedian_16s(a.data(), a.data(), 300, m), 0);
    ASSERT_EQ(olksFilterMedian_16s_I(b.data(), 300, m), 0);
    EXPECT_TRUE(vectors_match(b.vec(), a.vec()));
  }
}

// Windows holding NaN: the result is left open, but every call stays inside the vector and its work
// area (guards here, ASan in the sanitizer build) and keeps the end samples.
template <class T>
void nan_windows() {
  for (std::size_t n : {3, 4, 17, 100, 1500}) {
    auto x = random_vec<T>(n, 77 + n, true);
    for (std::size_t i = 0; i < n; i += 3) x[i] = std::numeric_limits<T>::quiet_NaN();
    for (int m : {3, 5, 7, 9, 11, 25, 201}) {
      Guarded<T> p(x, kOff<T>);
      ASSERT_EQ(Median<T>::inplace(p.data(), static_cast<int>(n), m), 0);
      ASSERT_TRUE(p.intact());
      const auto y = p.vec();
      EXPECT_TRUE(same_value(x.front(), y.front()) && same_value(x.back(), y.back()));
    }
  }
}
TEST(Median, NaNWindowsInBounds32f) { nan_windows<Olk32f>(); }
TEST(Median, NaNWindowsInBounds64f) { nan_windows<Olk64f>(); }

}  // namespace
}  // namespace olks::test
