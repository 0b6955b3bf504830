// Stateless 16-bit IIR forms: the single-sample integer rules (half up at order 0, half to even
// otherwise, wrapping, unsaturated feedback), the block forms against the state they stand for, the
// delay-line write-back, the checks (the cascade's shift checked before anything is written).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"
#include "iir/iir_direct_kernels.hpp"

namespace olks::test {
namespace {

Olk16s one(Olk16s x, const std::vector<Olk16s>& t, int n, std::vector<Olk32s>& d) {
  Olk16s y = 0;
  EXPECT_EQ(olksIIROne_Direct_16s(x, &y, t.data(), n, d.data()), 0);
  return y;
}

TEST(IIRDirectOne, RoundingRules) {
  std::vector<Olk32s> d(1, 99);
  // Order 0, b0 = 3: exact at s = 0; half up at s = 1; the delay line is not touched.
  EXPECT_EQ(one(7, {3, 0}, 0, d), 21);
  EXPECT_EQ(one(-7, {3, 0}, 0, d), -21);
  EXPECT_EQ(one(1, {3, 1}, 0, d), 2);
  EXPECT_EQ(one(-1, {3, 1}, 0, d), -1);
  EXPECT_EQ(d[0], 99);
  // Order 1, s = 1, b0 = 1, b1 = a1 = 0: v = 3, 5, -3 give 2, 2, -2 (ties to even).
  d = {0};
  const std::vector<Olk16s> t1 = {1, 0, 1, 0};
  EXPECT_EQ(one(3, t1, 1, d), 2);
  EXPECT_EQ(one(5, t1, 1, d), 2);
  EXPECT_EQ(one(-3, t1, 1, d), -2);
  EXPECT_EQ(one(-5, t1, 1, d), -2);
  EXPECT_EQ(one(7, t1, 1, d), 4);
  // The delay term enters v: D = 1, x = 2 gives v = 3.
  d = {1};
  EXPECT_EQ(one(2, t1, 1, d), 2);
}

// An output beyond 16 bits saturates while the unsaturated value feeds back.
TEST(IIRDirectOne, UnsaturatedFeedback) {
  std::vector<Olk32s> d = {0};
  const std::vector<Olk16s> t = {2, 0, 0, 1};   // y = 2x - y[-1] (D = -a1 y)
  EXPECT_EQ(one(20000, t, 1, d), 32767);
  EXPECT_EQ(d[0], -40000);
  EXPECT_EQ(one(0, t, 1, d), -32768);
  EXPECT_EQ(d[0], 40000);
  // A shift of 0 is an exact integer filter: y = x + y[-1] / 1 accumulates.
  std::vector<Olk32s> e = {0};
  const std::vector<Olk16s> acc = {1, 0, 0, -1};
  Olk16s y = 0;
  for (int i = 0; i < 5; ++i) y = one(1000, acc, 1, e);
  EXPECT_EQ(y, 5000);
  // Products and sums wrap in 32 bits (no trap, no saturation inside).
  std::vector<Olk32s> w = {2147483647};
  EXPECT_EQ(one(1, {1, 0, 0, 0}, 1, w), -32768);   // 1 + (2^31 - 1) wraps to -2^31
}

TEST(IIRDirectOne, Cascade) {
  // Two sections, each y = (x + D0) >> 1 rounding half to even, D0 = b1 x - a1 y.
  const std::vector<Olk16s> t = {1, 1, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0};
  std::vector<Olk32s> d = {0, 0, 0, 0};
  Olk16s y = 0;
  ASSERT_EQ(olksIIROne_BiQuadDirect_16s(5, &y, t.data(), 2, d.data()), 0);
  EXPECT_EQ(y, 6);   // (5 >> 1, even) = 2, times 3
  EXPECT_EQ(d[0], 5);
  ASSERT_EQ(olksIIROne_BiQuadDirect_16s(1, &y, t.data(), 2, d.data()), 0);
  EXPECT_EQ(y, 9);   // (1 + 5) / 2 = 3, times 3
  // In place.
  Olk16s io = 5;
  std::vector<Olk32s> d2 = {0, 0, 0, 0};
  ASSERT_EQ(olksIIROne_BiQuadDirect_16s_I(&io, t.data(), 2, d2.data()), 0);
  EXPECT_EQ(io, 6);
  Olk16s io1 = 3;
  std::vector<Olk32s> d1 = {0};
  ASSERT_EQ(olksIIROne_Direct_16s_I(&io1, std::vector<Olk16s>{1, 0, 1, 0}.data(), 1, d1.data()), 0);
  EXPECT_EQ(io1, 2);
}

// A negative shift in a later section: nothing is written by either cascade form (the single-sample
// form checks every section first).
TEST(IIRDirect, NegativeShiftLaterSection) {
  const std::vector<Olk16s> t = {1, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0};
  std::vector<Olk32s> d = {7, 8, 9, 10};
  Olk16s y = 123;
  EXPECT_EQ(olksIIROne_BiQuadDirect_16s(5, &y, t.data(), 2, d.data()), olkStatusScaleBoundsOutOfRange);
  EXPECT_EQ(y, 123);
  EXPECT_EQ(d, (std::vector<Olk32s>{7, 8, 9, 10}));
  std::vector<Olk16s> x(20, 5), out(20, 1);
  EXPECT_EQ(olksIIR_BiQuadDirect_16s(x.data(), out.data(), 20, t.data(), 2, d.data()), olkStatusScaleBoundsOutOfRange);
  EXPECT_EQ(d, (std::vector<Olk32s>{7, 8, 9, 10}));
  EXPECT_EQ(out, std::vector<Olk16s>(20, 1));
  // Shifts past the representable division: 32 for single samples, 127 for blocks.
  const std::vector<Olk16s> big = {1, 0, 32, 0};
  std::vector<Olk32s> d1 = {0};
  EXPECT_EQ(olksIIROne_Direct_16s(1, &y, big.data(), 1, d1.data()), olkStatusScaleBoundsOutOfRange);
  const std::vector<Olk16s> big2 = {1, 0, 127, 0};
  EXPECT_EQ(olksIIR_Direct_16s(x.data(), out.data(), 20, big2.data(), 1, d1.data()), olkStatusScaleBoundsOutOfRange);
  const std::vector<Olk16s> ok = {1, 0, 126, 0};
  EXPECT_EQ(olksIIR_Direct_16s(x.data(), out.data(), 20, ok.data(), 1, d1.data()), 0);
}

TEST(IIRDirect, CheckOrder) {
  const std::vector<Olk16s> t = {1, 0, -1, 0};
  std::vector<Olk32s> d(4, 0);
  Olk16s x[4] = {1, 2, 3, 4}, y[4];
  EXPECT_EQ(olksIIR_Direct_16s(nullptr, y, 0, t.data(), -1, d.data()), olkStatusBadIIROrder);   // -25 before -8
  EXPECT_EQ(olksIIR_Direct_16s(nullptr, y, 0, t.data(), 1, d.data()), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_Direct_16s(x, y, 0, t.data(), 1, d.data()), olkStatusScaleBoundsOutOfRange);   // -13 before -6
  EXPECT_EQ(olksIIR_Direct_16s(x, y, 0, std::vector<Olk16s>{1, 0, 1, 0}.data(), 1, d.data()), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR_Direct_16s_I(x, 4, t.data(), 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_BiQuadDirect_16s(nullptr, y, 0, t.data(), 0, d.data()), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIR_BiQuadDirect_16s(x, nullptr, 0, t.data(), 1, d.data()), olkStatusNullPointer);
  const std::vector<Olk16s> tb = {1, 0, 0, -1, 0, 0};
  EXPECT_EQ(olksIIR_BiQuadDirect_16s(x, y, 0, tb.data(), 1, d.data()), olkStatusBadDataSize);   // -6 before -13
  EXPECT_EQ(olksIIR_BiQuadDirect_16s_I(x, 4, tb.data(), 1, d.data()), olkStatusScaleBoundsOutOfRange);
  EXPECT_EQ(olksIIROne_Direct_16s(1, nullptr, t.data(), -1, d.data()), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIROne_Direct_16s(1, nullptr, t.data(), 1, d.data()), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne_Direct_16s(1, y, t.data(), 1, d.data()), olkStatusScaleBoundsOutOfRange);
  EXPECT_EQ(olksIIROne_Direct_16s_I(nullptr, t.data(), -1, d.data()), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne_BiQuadDirect_16s(1, y, tb.data(), 0, d.data()), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIROne_BiQuadDirect_16s(1, y, tb.data(), 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne_BiQuadDirect_16s_I(nullptr, tb.data(), 0, d.data()), olkStatusNullPointer);
}

// The block form is the 16-bit state with taps (b, 2^s, a) and delay line D / 2^s, filtered with
// scale factor 0; the delay line comes back as d 2^s rounded to nearest even.
TEST(IIRDirect, BlockEqualsItsState) {
  for (int n : {1, 2, 3, 5}) {
    for (int s : {0, 3, 12}) {
      std::mt19937_64 g(400 + n + s);
      std::vector<Olk16s> t(2 * n + 2);
      for (int k = 0; k <= n; ++k) t[k] = static_cast<Olk16s>(static_cast<int>(g() % 2000) - 1000);
      t[n + 1] = static_cast<Olk16s>(s);
      // Stable: the feedback taps sum to less than a0 / 2 in magnitude.
      const int amax = (1 << s) / (2 * n + 2);
      for (int k = 1; k <= n; ++k) t[n + 1 + k] = static_cast<Olk16s>(amax ? static_cast<int>(g() % (2 * amax + 1)) - amax : 0);
      std::vector<Olk32s> d(n);
      for (auto& v : d) v = static_cast<Olk32s>(g() % 100000) - 50000;
      std::vector<Olk16s> x(700);
      for (auto& v : x) v = static_cast<Olk16s>(static_cast<int>(g() % 4000) - 2000);
      std::vector<Olk32f> tf(t.begin(), t.end());
      tf[n + 1] = std::ldexp(1.0f, s);
      std::vector<Olk32f> df(n);
      for (int k = 0; k < n; ++k) df[k] = static_cast<float>(std::ldexp(double(d[k]), -s));
      OlksIIRState_32f* st = nullptr;
      ASSERT_EQ(olksIIRInitAlloc32f_16s(&st, tf.data(), n, df.data()), 0);
      std::vector<Olk16s> want(700), got(700), gi = x;
      ASSERT_EQ(olksIIR32f_16s_Sfs(x.data(), want.data(), 700, st, 0), 0);
      std::vector<Olk32f> dw(n);
      olksIIRGetDlyLine32f_16s(st, dw.data());
      olksIIRFree32f_16s(st);
      auto di = d;
      ASSERT_EQ(olksIIR_Direct_16s(x.data(), got.data(), 700, t.data(), n, d.data()), 0);
      ASSERT_EQ(olksIIR_Direct_16s_I(gi.data(), 700, t.data(), n, di.data()), 0);
      EXPECT_TRUE(vectors_match(want, got)) << n << " " << s;
      EXPECT_TRUE(vectors_match(want, gi)) << "in place";
      EXPECT_EQ(d, di);
      for (int k = 0; k < n; ++k) EXPECT_EQ(double(d[k]), std::nearbyint(std::ldexp(double(dw[k]), s))) << k;
    }
  }
}

// Order 0: x b0 2^-s rounded to nearest even, saturated; the delay line is neither read nor written.
TEST(IIRDirect, BlockOrderZero) {
  std::vector<Olk32s> d = {12345};
  const std::vector<Olk16s> x = {1, 3, 5, -5, 20000}, t = {3, 1};
  std::vector<Olk16s> y(5);
  ASSERT_EQ(olksIIR_Direct_16s(x.data(), y.data(), 5, t.data(), 0, d.data()), 0);
  EXPECT_EQ(y, (std::vector<Olk16s>{2, 4, 8, -8, 30000}));   // 1.5 -> 2, 4.5 -> 4, 7.5 -> 8
  EXPECT_EQ(d[0], 12345);
}

// The cascade block form: b0 = 0 accepted; the write-back truncates; equal to its state otherwise.
TEST(IIRDirect, BlockCascade) {
  const std::vector<Olk16s> t = {0, 3, 1, 2, -3, 1, 5, 1, 0, 1, 1, 0};
  std::vector<Olk32s> d = {100, -7, 3, 0}, di = d;
  std::vector<Olk16s> x(300);
  for (int i = 0; i < 300; ++i) x[i] = static_cast<Olk16s>((i * 37) % 201 - 100);
  std::vector<Olk16s> y(300), yi = x;
  ASSERT_EQ(olksIIR_BiQuadDirect_16s(x.data(), y.data(), 300, t.data(), 2, d.data()), 0);
  ASSERT_EQ(olksIIR_BiQuadDirect_16s_I(yi.data(), 300, t.data(), 2, di.data()), 0);
  EXPECT_TRUE(vectors_match(y, yi));
  EXPECT_EQ(d, di);
  // The same through the internal state: delay values d 2^s truncated.
  iir::Header* h = nullptr;
  std::vector<Olk32s> d0 = {100, -7, 3, 0};
  ASSERT_EQ(iir::ownsIIRDirectState_BiQuad_16s(&h, t.data(), 2, d0.data()), 0);
  EXPECT_EQ(iir::area(h, h->taps)[0], 0.0f);
  EXPECT_EQ(iir::area(h, h->taps)[1], 0.75f);
  EXPECT_EQ(iir::area(h, h->dly)[0], 25.0f);
  EXPECT_EQ(iir::area(h, h->dly)[1], -1.75f);
  olksFree(h);
  EXPECT_EQ(iir::trunc32(-1.75f * 4), -7);
  EXPECT_EQ(iir::trunc32(2.9f), 2);
  EXPECT_EQ(iir::trunc32(-2.9f), -2);
  EXPECT_EQ(iir::trunc32(3e9f), 2147483647);
  EXPECT_EQ(iir::trunc32(-3e9f), -2147483647 - 1);
  volatile float nan = std::nanf("");
  EXPECT_EQ(iir::trunc32(nan), -2147483647 - 1);
}

// A block call followed by single-sample calls continues the same filter (up to the rounding the two
// arithmetics feed back).
TEST(IIRDirect, BlockThenSingleSamples) {
  const std::vector<Olk16s> t = {64, 32, 4, -12};   // s = 4: y = (64 x + 32 x[-1] + 12 y[-1]) / 16
  std::vector<Olk32s> da = {0}, db = {0};
  std::vector<Olk16s> x(60);
  for (int i = 0; i < 60; ++i) x[i] = static_cast<Olk16s>(i % 9 * 100 - 400);
  std::vector<Olk16s> ya(60), yb(60);
  ASSERT_EQ(olksIIR_Direct_16s(x.data(), ya.data(), 40, t.data(), 1, da.data()), 0);
  for (int i = 40; i < 60; ++i) ASSERT_EQ(olksIIROne_Direct_16s(x[i], &ya[i], t.data(), 1, da.data()), 0);
  for (int i = 0; i < 60; ++i) ASSERT_EQ(olksIIROne_Direct_16s(x[i], &yb[i], t.data(), 1, db.data()), 0);
  for (int i = 0; i < 60; ++i) EXPECT_LE(std::abs(ya[i] - yb[i]), 3) << i;
}

struct FailingAlloc {
  static void* allocate(std::int64_t) noexcept { return nullptr; }
};

TEST(IIRDirect, TemporaryStateFailure) {
  const std::vector<Olk16s> t = {1, 0, 0, 0}, tb = {1, 0, 0, 0, 0, 0};
  std::vector<Olk32s> d = {5, 6};
  std::vector<Olk16s> x(10, 1), y(10, 7);
  EXPECT_EQ((iir::direct_block_16s<Path::Simd, FailingAlloc>(x.data(), y.data(), 10, t.data(), 1, d.data())), olkStatusNotEnoughMemory);
  EXPECT_EQ((iir::direct_block_bq_16s<Path::Simd, FailingAlloc>(x.data(), y.data(), 10, tb.data(), 1, d.data())), olkStatusNotEnoughMemory);
  EXPECT_EQ(y, std::vector<Olk16s>(10, 7));
  EXPECT_EQ(d, (std::vector<Olk32s>{5, 6}));
}

}  // namespace
}  // namespace olks::test
