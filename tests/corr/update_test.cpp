// Running updates: alpha 1 and 0, the shift clamps, the path choice (alpha 182 against -180 and 181),
// the two ceilings, the fast path's prologue at every source byte offset, and the checks. The
// references are the Part's groupings written out independently of the library code.
#include <cstring>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

using Fn = OlkStatus (*)(const Olk16s*, int, Olk32s*, int, Olk16s, OlkAlgorithmHint);

std::int32_t upd(Fn f, const std::vector<Olk16s>& x, std::int32_t y, int s, int alpha, int hint) {
  EXPECT_EQ(f(x.data(), static_cast<int>(x.size()), &y, s, static_cast<Olk16s>(alpha), hint), 0);
  return y;
}

TEST(Update, AlphaOneAndZero) {
  const std::vector<Olk16s> x{100, -7, 32767, -32768, 5};
  for (int hint : {0, 1}) {
    // With alpha 1 the weight of the samples, 1 - alpha, is 0 and y is kept. With alpha 0 the old
    // y is dropped at each step, so just the last sample remains: 5, or its square 25.
    EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 123456, 2, 1, hint), 123456);
    EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, -98765, 2, 1, hint), -98765);
    EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 123456, 0, 0, hint), 5);
    EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, {3, -9}, 7, 2, 0, hint), -3);   // -9 >> 2 = -3
    EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, 7, 0, 0, hint), 25);
    EXPECT_EQ(upd(olksUpdatePower_16s32s_I, {-32768}, 7, 1, 0, hint), 536870912);
  }
  // The fast path rounds a value above 2^24 to single precision and stores at most 2147483520.
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 16777217, 0, 1, 1), 16777216);
  // A double holds 2^24 + 1 exactly; in single precision it lies halfway between two values and
  // goes to the even one, 16777216.
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 16777217, 0, 1, 0), 16777217);
}

TEST(Update, ShiftClamps) {
  const std::vector<Olk16s> x{-32768, 12345, -1, 32767};
  for (int hint : {0, 1}) {
    for (int alpha : {0, 3, -2}) {
      EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 9, -5, alpha, hint), upd(olksUpdateLinear_16s32s_I, x, 9, 0, alpha, hint));
      EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 9, 40, alpha, hint), upd(olksUpdateLinear_16s32s_I, x, 9, 15, alpha, hint));
      EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, 9, -5, alpha, hint), upd(olksUpdatePower_16s32s_I, x, 9, 0, alpha, hint));
      // The power form clamps at 31 and not at 15, because it shifts the square, which can reach
      // 2^30, and not the 16-bit sample.
      EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, 9, 40, alpha, hint), upd(olksUpdatePower_16s32s_I, x, 9, 31, alpha, hint));
    }
  }
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, {-32768}, 0, 40, 0, 0), -1);  // 15 keeps the sign
  EXPECT_EQ(upd(olksUpdatePower_16s32s_I, {-32768}, 0, 40, 0, 0), 0);    // 2^30 >> 31
}

// One sample, d = 0: y = alpha * 8388609, exact in double, rounded in single (a multiple of 128).
TEST(Update, PathChoice) {
  const std::vector<Olk16s> x{0};
  // alpha * (1 - alpha) is -32580 at both 181 and -180, which fits 16 bits, and -32942 at 182 and
  // -181, which does not; the linear form changes path at the same bounds. The expected values
  // tell the paths apart: 181 * 8388609 = 1518338229 in double, and the nearest multiple of 128 is
  // 1518338176.
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, 182, 1), 1526726838);   // double path
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, 181, 1), 1518338176);   // fast
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, -180, 1), -1509949568); // fast
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, -181, 1), -1518338229); // double path
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, 181, 0), 1518338229);
  EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 8388609, 0, 181, 2), 1518338229);
  EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, 8388609, 0, 182, 1), 1526726784);    // power: any alpha
  EXPECT_EQ(upd(olksUpdatePower_16s32s_I, x, 8388609, 0, 182, 0), 1526726838);
}

TEST(Update, Ceilings) {
  const std::vector<Olk16s> x{1, 2, 3, 4, 5};
  for (Fn f : {olksUpdateLinear_16s32s_I, olksUpdatePower_16s32s_I}) {
    EXPECT_EQ(upd(f, x, 2147483647, 0, 1, 0), 2147483647);
    // 2147483647 becomes 2^31 in single precision, which an int32 cannot hold, so the fast path
    // stops at 2147483520, the largest float below it. The lower bound -2^31 is itself a float, so
    // there both paths store the same value.
    EXPECT_EQ(upd(f, x, 2147483647, 0, 1, 1), 2147483520);
    EXPECT_EQ(upd(f, x, 1 << 30, 0, 3, 0), 2147483647);
    EXPECT_EQ(upd(f, x, 1 << 30, 0, 3, 1), 2147483520);
    EXPECT_EQ(upd(f, x, -(1 << 30), 0, 3, 0), -2147483647 - 1);
    EXPECT_EQ(upd(f, x, -(1 << 30), 0, 3, 1), -2147483647 - 1);
  }
}

// The double path's grouping: fours, then a pair, then one.
double linear_double(const std::vector<Olk16s>& x, double y, int s, int alpha) {
  // Four steps of y = y * alpha + d * (1 - alpha) are unrolled, which gives the samples the
  // weights ba3, ba2, ba and b. Floating-point addition is not associative, so the order of the
  // additions, with d(i + 3) before d(i + 1) and d(i + 2), is part of the expected result and must
  // not be sorted by index.
  const double a = alpha, b = 1 - alpha, a2 = a * a, a4 = a2 * a2, ba = b * a, ba2 = ba * a, ba3 = ba2 * a;
  std::size_t i = 0;
  const auto d = [&](std::size_t k) { return static_cast<double>(x[k] >> s); };
  for (; i + 4 <= x.size(); i += 4) y = (((y * a4 + d(i) * ba3) + d(i + 3) * b) + d(i + 1) * ba2) + d(i + 2) * ba;
  if (x.size() - i >= 2) { y = (y * a2 + d(i) * ba) + d(i + 1) * b; i += 2; }
  if (i < x.size()) y = y * a + d(i) * b;
  return y;
}

TEST(Update, DoubleGrouping) {
  std::mt19937_64 g(4);
  for (std::size_t n = 1; n <= 13; ++n) {
    std::vector<Olk16s> x(n);
    for (auto& v : x) v = static_cast<Olk16s>(g());
    for (int alpha : {-3, 2, 7, 300, -1000}) {
      const double y = linear_double(x, 1234567, 1, alpha);
      // The double path truncates toward zero. The bounds are tested first because casting a
      // double outside the int32 range is undefined.
      const std::int32_t want = y > 2147483647.0 ? 2147483647 : y < -2147483648.0 ? -2147483647 - 1 : static_cast<std::int32_t>(y);
      EXPECT_EQ(upd(olksUpdateLinear_16s32s_I, x, 1234567, 1, alpha, 0), want) << n << " " << alpha;
    }
  }
}

// The fast rules with k leading single samples.
float linear_fast(const Olk16s* x, std::size_t n, std::size_t k, float y, int s, int alpha) {
  // ab stays an integer here. For alpha from -180 to 181 a pair d * ab + d * b is at most 32768 *
  // 32761 in size, so it fits an int and is rounded just once, on its conversion to float.
  const int b = 1 - alpha, ab = alpha * b;
  const float a = static_cast<float>(alpha), a2 = a * a, a4 = a2 * a2;
  // x may be an odd address, where reading through the pointer directly would be a misaligned
  // access, so the bytes are copied.
  const auto d = [&](std::size_t i) { Olk16s v; std::memcpy(&v, x + i, 2); return v >> s; };
  std::size_t i = 0;
  for (; i < k && i < n; ++i) y = y * a + static_cast<float>(d(i) * b);
  for (; i + 4 <= n; i += 4)
    y = (y * a4 + static_cast<float>(d(i) * ab + d(i + 1) * b) * a2) + static_cast<float>(d(i + 2) * ab + d(i + 3) * b);
  if (n - i >= 2) { y = y * a2 + static_cast<float>(d(i) * ab + d(i + 1) * b); i += 2; }
  if (i < n) y = y * a + static_cast<float>(d(i) * b);
  return y;
}
float power_fast(const Olk16s* x, std::size_t n, std::size_t k, float y, int s, int alpha) {
  const float a = static_cast<float>(alpha), b = static_cast<float>(1 - alpha);
  const float a2 = a * a, a4 = a2 * a2, ab = a * b, a3b = a2 * ab, a2b = a2 * b;
  const auto q = [&](std::size_t i) { Olk16s v; std::memcpy(&v, x + i, 2); return static_cast<float>((v * v) >> s); };
  std::size_t i = 0;
  for (; i < k && i < n; ++i) y = y * a + q(i) * b;
  // Unlike the linear form, each product is rounded on its own in single precision, and the even
  // and odd samples are summed apart before they join y.
  for (; i + 4 <= n; i += 4) y = ((y * a4) + (q(i + 2) * ab + q(i) * a3b)) + (q(i + 3) * b + q(i + 1) * a2b);
  if (n - i >= 2) { y = ((y * a2) + q(i) * ab) + q(i + 1) * b; i += 2; }
  if (i < n) y = y * a + q(i) * b;
  return y;
}

TEST(Update, FastPrologueAtEveryOffset) {
  std::mt19937_64 g(8);
  std::vector<unsigned char> raw(64 + 2 * 40);
  for (auto& c : raw) c = static_cast<unsigned char>(g());
  const auto base = (64 - reinterpret_cast<std::uintptr_t>(raw.data()) % 64) % 64;  // an 8-byte boundary
  for (std::size_t n : {1, 2, 3, 4, 5, 7, 9, 21, 22}) {
    for (std::size_t off = 0; off < 16; ++off) {
      const auto* x = reinterpret_cast<const Olk16s*>(raw.data() + base + off);
      // The count of single samples depends on the address alone. Offset 2 needs 3 samples to
      // reach 8; offset 3 also needs 3 and reaches 9, since steps of two bytes cannot bring an odd
      // address to a multiple of 8. A run shorter than k ends inside the prologue.
      const std::size_t k = ((off & 1) + 8 - off % 8) % 8 / 2;  // to 8m, or 8m + 1 for odd addresses
      for (int alpha : {-3, 2, 181}) {
        const float yl = linear_fast(x, n, k, 1000.0f, 1, alpha), yp = power_fast(x, n, k, 1000.0f, 3, alpha);
        // The fast path rounds to the nearest integer, where the double path truncates, and clamps
        // before the conversion so that the cast stays in range.
        const auto store = [](float y) {
          return y >= 2147483520.0f ? 2147483520 : y <= -2147483648.0f ? -2147483647 - 1 : static_cast<std::int32_t>(std::nearbyint(y));
        };
        std::int32_t v = 1000;
        ASSERT_EQ(olksUpdateLinear_16s32s_I(x, static_cast<int>(n), &v, 1, static_cast<Olk16s>(alpha), 1), 0);
        EXPECT_EQ(v, store(yl)) << "linear n=" << n << " +" << off << " alpha " << alpha;
        v = 1000;
        ASSERT_EQ(olksUpdatePower_16s32s_I(x, static_cast<int>(n), &v, 3, static_cast<Olk16s>(alpha), 1), 0);
        EXPECT_EQ(v, store(yp)) << "power n=" << n << " +" << off << " alpha " << alpha;
      }
    }
  }
}

TEST(Update, Checks) {
  const Olk16s x[2] = {1, 2};
  for (Fn f : {olksUpdateLinear_16s32s_I, olksUpdatePower_16s32s_I}) {
    Olk32s y = 42;
    EXPECT_EQ(f(nullptr, 2, &y, 0, 0, 0), olkStatusNullPointer);
    EXPECT_EQ(f(x, 0, nullptr, 0, 0, 0), olkStatusNullPointer);
    EXPECT_EQ(f(x, 0, &y, 0, 0, 0), olkStatusBadDataSize);
    EXPECT_EQ(f(x, -1, &y, 0, 0, 1), olkStatusBadDataSize);
    // alpha is 0 in these calls, so an update that went ahead in spite of the error would have
    // replaced 42.
    EXPECT_EQ(y, 42);
  }
}

}  // namespace
}  // namespace olks::test
