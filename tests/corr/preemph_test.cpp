// Pre-emphasis: the 16-bit worked rows (saturation, truncation toward zero), len 1, the single-precision
// rule for short and long vectors at every offset, the checks, and the SIMD path against its twin.
#include "corr/preemph_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The routine filters in place, so x is taken by value and the changed copy is returned.
std::vector<Olk16s> pre16(std::vector<Olk16s> x, float val) {
  EXPECT_EQ(olksPreemphasize_16s(x.data(), static_cast<int>(x.size()), val), 0);
  return x;
}

TEST(Preemphasis, Rows16s) {
  // The first sample is kept and each later one subtracts val times the input before it: 32767 - 0
  // * -1 stays 32767, then -32768 + 32767 = -1.
  EXPECT_EQ(pre16({0, 32767, -32768}, -1.0f), (std::vector<Olk16s>{0, 32767, -1}));
  // 32767 + 32768 = 65535 saturates to 32767; the next row reaches -65535 and saturates to -32768.
  EXPECT_EQ(pre16({-32768, 32767}, 1.0f), (std::vector<Olk16s>{-32768, 32767}));
  EXPECT_EQ(pre16({32767, -32768}, 1.0f), (std::vector<Olk16s>{32767, -32768}));
  // 1 - 0.5 = 0.5 truncates to 0, and in the next row -1 - 0.5 = -1.5 truncates to -1, where
  // rounding down would give -2.
  EXPECT_EQ(pre16({1, 1}, 0.5f), (std::vector<Olk16s>{1, 0}));
  EXPECT_EQ(pre16({1, -1}, 0.5f), (std::vector<Olk16s>{1, -1}));
  EXPECT_EQ(pre16({-7}, 3.0f), (std::vector<Olk16s>{-7}));
  EXPECT_EQ(pre16({5, 5}, std::numeric_limits<float>::quiet_NaN()), (std::vector<Olk16s>{5, -32768}));
}

float pre32_rule(float x, float prev, float val) { return x - val * prev; }

TEST(Preemphasis, Rule32fShortAndLong) {
  std::vector<std::size_t> lengths;
  for (std::size_t n = 1; n <= 20; ++n) lengths.push_back(n);
  for (std::size_t n : {64, 255, 1001}) lengths.push_back(n);
  for (std::size_t n : lengths) {
    for (float val : {0.97f, -1.5f, 0.0f, 1e30f, std::numeric_limits<float>::infinity()}) {
      const auto x = random_vec<Olk32f>(n, 40 + n, false);
      std::vector<Olk32f> want(n);
      // The previous value comes from the unmodified x, so an in-place routine that picked up its
      // own output as x[i - 1] would fail here.
      for (std::size_t i = 0; i < n; ++i) want[i] = pre32_rule(x[i], i ? x[i - 1] : 0.0f, val);
      for (std::size_t off = 0; off < 16; off += 4) {
        Guarded<Olk32f> p(x, off);
        ASSERT_EQ(olksPreemphasize_32f(p.data(), static_cast<int>(n), val), 0);
        ASSERT_TRUE(vectors_match(want, p.vec(), true)) << n << " " << val << " +" << off;
        ASSERT_TRUE(p.intact());
      }
    }
  }
  // The first sample is x[0] - val * 0: an infinite val makes it NaN.
  float one = 2.0f;
  ASSERT_EQ(olksPreemphasize_32f(&one, 1, std::numeric_limits<float>::infinity()), 0);
  EXPECT_TRUE(one != one);
}

TEST(Preemphasis, Rule16sLong) {
  for (std::size_t n : {9, 16, 17, 100, 1003}) {
    const auto x = random_vec<Olk16s>(n, 50 + n);
    for (float val : {0.95f, -1.0f, 2.5f, -3e4f}) {
      std::vector<Olk16s> want(x);
      for (std::size_t i = 1; i < n; ++i) {
        const float v = static_cast<float>(x[i]) - static_cast<float>(x[i - 1]) * val;
        // A NaN fails both comparisons and falls to -32768. The range is tested before the cast
        // because converting an out-of-range float to an integer is undefined: x = 0 after 2 with
        // val -3e4 gives v = 60000 and so 32767.
        want[i] = v > 32767.0f ? 32767 : v >= -32768.0f ? static_cast<Olk16s>(std::trunc(v)) : -32768;
      }
      for (std::size_t off = 0; off < 16; off += 2) {
        Guarded<Olk16s> p(x, off);
        ASSERT_EQ(olksPreemphasize_16s(p.data(), static_cast<int>(n), val), 0);
        ASSERT_TRUE(vectors_match(want, p.vec())) << n << " " << val << " +" << off;
        ASSERT_TRUE(p.intact());
      }
    }
  }
}

TEST(Preemphasis, Checks) {
  Olk32f f[2] = {1, 2};
  Olk16s s[2] = {1, 2};
  EXPECT_EQ(olksPreemphasize_32f(nullptr, 2, 0.5f), olkStatusNullPointer);
  EXPECT_EQ(olksPreemphasize_32f(f, 0, 0.5f), olkStatusBadDataSize);
  // Length 0 is wrong here too, so this row fixes the pointer check as the earlier one.
  EXPECT_EQ(olksPreemphasize_16s(nullptr, 0, 0.5f), olkStatusNullPointer);
  EXPECT_EQ(olksPreemphasize_16s(s, -3, 0.5f), olkStatusBadDataSize);
  EXPECT_EQ(f[1], 2.0f);
  EXPECT_EQ(s[1], 2);
}

template <class T, class K>
void preemph_paths(K kernel) {
  PathsOptions o;
  // run copies a to d with memcpy, whose ranges must not overlap, before the kernel filters d in
  // place.
  o.in_place = false;
  o.nan_any = true;  // payloads of a NaN from two NaN operands are left open
  for (float val : {0.9375f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const auto run = [&](Path p, const T* a, T* d, std::ptrdiff_t n) {
      if (n == 0) return;
      std::memcpy(static_cast<void*>(d), a, static_cast<std::size_t>(n) * sizeof(T));
      on_path(p, [&](auto P) { kernel(P, d, n, val); });
    };
    check_paths_unary<T, T>(run, o);
  }
}

TEST(PreemphasisPaths, Both) {
  // The path is carried by the type of P, so decltype(P)::value is a constant that can serve as
  // the kernel's template argument.
  preemph_paths<Olk32f>([](auto P, Olk32f* d, std::ptrdiff_t n, float v) { corr::preemph_32f<decltype(P)::value>(d, n, v); });
  preemph_paths<Olk16s>([](auto P, Olk16s* d, std::ptrdiff_t n, float v) { corr::preemph_16s<decltype(P)::value>(d, n, v); });
}

}  // namespace
}  // namespace olks::test
