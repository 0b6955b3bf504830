// Conversion rules through the public header: one row per rule, every destination type, each rounding
// mode, scale-factor clamps; the caller's MXCSR around every call; overlap and in-place behaviour.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Held as 64-bit so that the tables can list limits for each destination type in one column type
// without narrowing.
constexpr std::int64_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInfD = std::numeric_limits<double>::infinity();

// Copying the bytes gives exact control of the pattern, which a numeric conversion could not do
// for a NaN payload or the smallest subnormal.
float f_of(std::uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }
double d_of(std::uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }
std::uint32_t bits_of(float f) { std::uint32_t b; std::memcpy(&b, &f, 4); return b; }
std::uint64_t bits_of(double d) { std::uint64_t b; std::memcpy(&b, &d, 8); return b; }

// 0x7F800001 has the quiet bit clear, which makes it a signalling NaN. Its one payload bit is
// traced again in the widening test.
const float kNanF = f_of(0x7FC00000), kNegNanF = f_of(0xFFC00000), kSnanF = f_of(0x7F800001);
const double kNanD = d_of(0x7FF8000000000000ull), kNegNanD = d_of(0xFFF8000000000000ull);

// Runs call() with the MXCSR set to word and returns the whole MXCSR, flags included, found after it.
template <class F>
std::uint32_t mxcsr_after(std::uint32_t word, F&& call) {
  // The word is read back before the saved one is restored. The exception flags are sticky, so a
  // flag raised inside call() remains set and shows up in the returned value.
  const std::uint32_t saved = _mm_getcsr();
  _mm_setcsr(word);
  call();
  const std::uint32_t after = _mm_getcsr();
  _mm_setcsr(saved);
  return after;
}

// Caller words the float -> integer forms must neither depend on nor change: default, toward zero with
// the invalid and precision flags raised, round-down with the overflow flag.
const std::uint32_t kCallerWords[] = {kMxcsrDefault, kMxcsrTowardZero | 0x21, kMxcsrDown | 0x08};

// One value converted under every caller word, alone and as every element of a vector long enough for
// the block path; the result must not depend on the word or the path, and the word must come back
// unchanged.
template <class S, class D>
std::int64_t one(S x, int rnd, int sf, OlkStatus (*fn)(const S*, D*, int, OlkRoundingMode, int)) {
  // Set by the first run, a single element under the default word, and then the yardstick for the
  // other runs.
  std::int64_t first = 0;
  for (std::uint32_t word : kCallerWords) {
    // One element leaves no full block to process; 37 gives whole blocks with a remainder.
    for (int n : {1, 37}) {
      const std::vector<S> src(n, x);
      std::vector<D> dst(n);
      OlkStatus st = -1;
      // The full word is compared, flags as well as control bits. An inexact conversion that left
      // the precision flag set under the default word would fail here even if its result were
      // right.
      EXPECT_EQ(mxcsr_after(word, [&] { st = fn(src.data(), dst.data(), n, rnd, sf); }), word)
          << "caller MXCSR changed";
      EXPECT_EQ(st, olkStatusNoError);
      if (word == kCallerWords[0] && n == 1) first = dst[0];
      for (int i = 0; i < n; ++i)
        EXPECT_EQ(dst[i], first) << "element " << i << " of " << n << ", caller MXCSR " << std::hex << word;
    }
  }
  // Widened to 64 bits, so the callers can compare any of the destination types with the same kind
  // of table entry.
  return first;
}

// ---- single precision -> every integer type ------------------------------------------------------

enum Mode { N, Z };  // N: rndMode 1; Z: run with 0, 7 and -3
// One source with the expected result for each of the five destinations, because saturation and
// the NaN result differ between them.
struct F2I { float x; Mode m; int sf; std::int64_t s8, u8, s16, u16, s32; };

// Each row is x * 2^-sf, rounded by the mode and then saturated for each type. -128.6 to nearest
// is -129, which 16s keeps and 8s clamps to -128; 127.5 goes to 128, which 8u keeps. NaN gives the
// maximum in 8s, 8u and 16s, but 0 in 16u. In 32s the result for these NaN sources follows the
// sign: the positive ones give the maximum, the negative one the minimum.
const F2I kF2I[] = {
    // specials, both rounding modes alike
    {kInfF, N, 0, 127, 255, 32767, 65535, kI32Max},
    {-kInfF, N, 0, -128, 0, -32768, 0, kI32Min},
    {kNanF, N, 0, 127, 255, 32767, 0, kI32Max},
    {kNegNanF, N, 0, 127, 255, 32767, 0, kI32Min},
    {kSnanF, N, 0, 127, 255, 32767, 0, kI32Max},
    {kInfF, Z, 0, 127, 255, 32767, 65535, kI32Max},
    {-kInfF, Z, 0, -128, 0, -32768, 0, kI32Min},
    {kNanF, Z, 0, 127, 255, 32767, 0, kI32Max},
    {kNegNanF, Z, 0, 127, 255, 32767, 0, kI32Min},
    {-0.0f, N, 0, 0, 0, 0, 0, 0},
    {f_of(1), N, 0, 0, 0, 0, 0, 0},
    // ties, to even
    {0.5f, N, 0, 0, 0, 0, 0, 0},
    {1.5f, N, 0, 2, 2, 2, 2, 2},
    {2.5f, N, 0, 2, 2, 2, 2, 2},
    {3.5f, N, 0, 4, 4, 4, 4, 4},
    {-0.5f, N, 0, 0, 0, 0, 0, 0},
    {-2.5f, N, 0, -2, 0, -2, 0, -2},
    {-3.5f, N, 0, -4, 0, -4, 0, -4},
    // toward zero
    {2.7f, Z, 0, 2, 2, 2, 2, 2},
    {-2.7f, Z, 0, -2, 0, -2, 0, -2},
    {3.5f, Z, 0, 3, 3, 3, 3, 3},
    {-3.5f, Z, 0, -3, 0, -3, 0, -3},
    // 8-bit edges
    {127.4f, N, 0, 127, 127, 127, 127, 127},
    {127.5f, N, 0, 127, 128, 128, 128, 128},
    {127.9f, Z, 0, 127, 127, 127, 127, 127},
    {128.0f, Z, 0, 127, 128, 128, 128, 128},
    {-128.4f, N, 0, -128, 0, -128, 0, -128},
    {-128.6f, N, 0, -128, 0, -129, 0, -129},
    {-128.9f, Z, 0, -128, 0, -128, 0, -128},
    {-129.0f, Z, 0, -128, 0, -129, 0, -129},
    {255.4f, N, 0, 127, 255, 255, 255, 255},
    {255.6f, N, 0, 127, 255, 256, 256, 256},
    {255.9f, Z, 0, 127, 255, 255, 255, 255},
    {-1.0f, N, 0, -1, 0, -1, 0, -1},
    // 16-bit edges
    {32767.4f, N, 0, 127, 255, 32767, 32767, 32767},
    {32767.6f, N, 0, 127, 255, 32767, 32768, 32768},
    {32767.9f, Z, 0, 127, 255, 32767, 32767, 32767},
    {40000.0f, N, 0, 127, 255, 32767, 40000, 40000},
    {-32768.4f, N, 0, -128, 0, -32768, 0, -32768},
    {-32768.6f, N, 0, -128, 0, -32768, 0, -32769},
    {-32768.9f, Z, 0, -128, 0, -32768, 0, -32768},
    {-1e10f, N, 0, -128, 0, -32768, 0, kI32Min},
    {-5.0f, N, 0, -5, 0, -5, 0, -5},
    {65535.4f, N, 0, 127, 255, 32767, 65535, 65535},
    {65535.6f, N, 0, 127, 255, 32767, 65535, 65536},
    {65535.9f, Z, 0, 127, 255, 32767, 65535, 65535},
    {70000.0f, N, 0, 127, 255, 32767, 65535, 70000},
    {3e9f, N, 0, 127, 255, 32767, 65535, kI32Max},
    // 32-bit edges
    {2147483520.0f, N, 0, 127, 255, 32767, 65535, 2147483520},
    {2147483648.0f, N, 0, 127, 255, 32767, 65535, kI32Max},
    {2147483648.0f, Z, 0, 127, 255, 32767, 65535, kI32Max},
    {-2147483648.0f, N, 0, -128, 0, -32768, 0, kI32Min},
    {-2147483904.0f, Z, 0, -128, 0, -32768, 0, kI32Min},
    {-3e9f, N, 0, -128, 0, -32768, 0, kI32Min},
    // scale factors
    {3.0f, N, 1, 2, 2, 2, 2, 2},
    {5.0f, N, 1, 2, 2, 2, 2, 2},
    {-3.0f, N, 1, -2, 0, -2, 0, -2},
    {7.0f, Z, 1, 3, 3, 3, 3, 3},
    {20000.0f, N, -1, 127, 255, 32767, 40000, 40000},
    {40000.0f, N, -1, 127, 255, 32767, 65535, 80000},
    {1e38f, N, 150, 0, 0, 0, 0, 0},
    {-1e38f, Z, 200, 0, 0, 0, 0, 0},
    {0x1p127f, N, 126, 2, 2, 2, 2, 2},
    {0x1p127f, N, 127, 1, 1, 1, 1, 1},     // subnormal factor
    {0x1p127f, N, 149, 0, 0, 0, 0, 0},
    {kInfF, N, 100, 127, 255, 32767, 65535, kI32Max},
    {1.0f, N, -30, 127, 255, 32767, 65535, 1073741824},
    {1.0f, N, -31, 127, 255, 32767, 65535, kI32Max},
    // factor 0 (150 and above): Inf * 0 is NaN and gives the type's NaN result, except 32s +Inf
    {kInfF, N, 150, 127, 255, 32767, 0, kI32Max},
    {-kInfF, N, 150, 127, 255, 32767, 0, kI32Min},
    // factor +Inf (nearest) or the largest float (toward zero) from -128 down
    {0.0f, N, -128, 127, 255, 32767, 0, kI32Min},
    {0.0f, Z, -128, 0, 0, 0, 0, 0},
    {1.0f, N, -128, 127, 255, 32767, 65535, kI32Max},
    {1.0f, Z, -200, 127, 255, 32767, 65535, kI32Max},
    {-1.0f, N, -128, -128, 0, -32768, 0, kI32Min},
    {-1.0f, Z, -128, -128, 0, -32768, 0, kI32Min},
};

// Runs each row through the five public forms by way of one(), so that a row also covers the
// caller words and both lengths.
TEST(ConvertFloatToInt, RuleTable) {
  for (const F2I& r : kF2I) {
    // The values 0, 7 and -3 share one expected result: modes other than 1 are taken as
    // truncation.
    const std::vector<int> modes = r.m == N ? std::vector<int>{1} : std::vector<int>{0, 7, -3};
    for (int rnd : modes) {
      const auto tag = ::testing::Message() << "x=" << r.x << " rnd=" << rnd << " sf=" << r.sf;
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_32f8s_Sfs), r.s8) << tag;
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_32f8u_Sfs), r.u8) << tag;
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_32f16s_Sfs), r.s16) << tag;
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_32f16u_Sfs), r.u16) << tag;
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_32f32s_Sfs), r.s32) << tag;
    }
  }
}

// The positive-overflow threshold of 32s follows the scale factor: the largest float below 2^31 times
// 2^sf still converts, the next float gives the maximum.
TEST(ConvertFloatToInt, ThresholdOf32s) {
  for (int sf : {0, 1, -1, 50, -100, 90}) {
    for (int rnd : {1, 0}) {
      // 2147483520 is 2^31 - 128, the float just below 2^31. ldexp changes just the exponent for
      // these factors, so the two sources remain neighbours and scaling them back is exact.
      const float below = std::ldexp(2147483520.0f, sf), at = std::ldexp(2147483648.0f, sf);
      EXPECT_EQ(one(below, rnd, sf, olksConvert_32f32s_Sfs), 2147483520) << sf;
      EXPECT_EQ(one(-below, rnd, sf, olksConvert_32f32s_Sfs), -2147483520) << sf;
      EXPECT_EQ(one(at, rnd, sf, olksConvert_32f32s_Sfs), kI32Max) << sf;
      // The negative side needs no threshold of its own: -2^31 is itself the minimum, so
      // conversion and saturation agree there.
      EXPECT_EQ(one(-at, rnd, sf, olksConvert_32f32s_Sfs), kI32Min) << sf;
      EXPECT_EQ(one(std::nextafter(at, kInfF), rnd, sf, olksConvert_32f32s_Sfs), kI32Max) << sf;
    }
  }
}

// Under FTZ or DAZ the subnormal factors of 127..149 are 0.
TEST(ConvertFloatToInt, SubnormalFactorFlushed) {
  // 0x8000 is the flush-to-zero bit and 0x0040 the denormals-are-zero bit; each is tried alone
  // because either one is enough to lose the factor.
  for (std::uint32_t word : {kMxcsrDefault | 0x8000u, kMxcsrDefault | 0x0040u}) {
    with_mxcsr(word, [&] {
      Olk32f src[1] = {0x1p127f};
      Olk16s d16[1];
      Olk16u d16u[1];
      Olk32s d32[1];
      // With 2^-127 kept, this source would give 1, as the rule table shows. Flushed, the factor
      // makes it 0.
      ASSERT_EQ(olksConvert_32f16s_Sfs(src, d16, 1, 1, 127), olkStatusNoError);
      EXPECT_EQ(d16[0], 0);
      // 2^-126 is still a normal number, so the neighbouring factor is untouched and 2^127 gives
      // 2.
      ASSERT_EQ(olksConvert_32f32s_Sfs(src, d32, 1, 1, 126), olkStatusNoError);
      EXPECT_EQ(d32[0], 2);
      src[0] = kInfF;  // Inf times a zero factor
      // The product is NaN, for which 16u gives 0; with a factor that was not flushed, infinity
      // would saturate to 65535.
      ASSERT_EQ(olksConvert_32f16u_Sfs(src, d16u, 1, 0, 127), olkStatusNoError);
      EXPECT_EQ(d16u[0], 0);
    });
  }
}

// ---- double precision -> 32s ---------------------------------------------------------------------

struct D2I { double x; int sf; std::int64_t nearest, toward_zero; };
// Both modes stand side by side because NaN, infinity and saturation mostly agree while fractions
// do not: -2147483647.6 gives the minimum to nearest but -2147483647 toward zero. For the wide
// exponents, 2^-1074 at sf -1100 is 2^26 = 67108864, and at -1106 it is 2^32, which saturates. At
// 20000 the factor is 0, so infinity becomes NaN and gives the minimum, whereas at 5000 infinity
// still saturates to the maximum.
const D2I kD2I[] = {
    {2147483647.4, 0, kI32Max, kI32Max},
    {2147483647.6, 0, kI32Max, kI32Max},
    {2147483648.0, 0, kI32Max, kI32Max},
    {-2147483648.6, 0, kI32Min, kI32Min},
    {-2147483647.6, 0, kI32Min, -2147483647},
    {-2147483649.0, 0, kI32Min, kI32Min},
    {0.5, 0, 0, 0},
    {1.5, 0, 2, 1},
    {2.5, 0, 2, 2},
    {-1.5, 0, -2, -1},
    {-2.5, 0, -2, -2},
    {-0.0, 0, 0, 0},
    {kNanD, 0, kI32Min, kI32Min},
    {kNegNanD, 0, kI32Min, kI32Min},
    {kInfD, 0, kI32Max, kI32Max},
    {-kInfD, 0, kI32Min, kI32Min},
    {1e300, 0, kI32Max, kI32Max},
    {5.0, 1, 2, 2},
    {3.0, 1, 2, 1},
    {1.25, -1, 2, 2},
    {1.5e9, -1, kI32Max, kI32Max},
    {kNanD, 7, kI32Min, kI32Min},
    {kInfD, 40, kI32Max, kI32Max},
    // the wide exponent range: x * 2^-sf is exact wherever it can round to nonzero
    {0x1.8p1023, 1023, 2, 1},
    {0x1p1023, 1054, 0, 0},
    {kInfD, 5000, kI32Max, kI32Max},
    {-kInfD, 5000, kI32Min, kI32Min},
    {1e308, 5000, 0, 0},
    {0x1.8p-1030, -1030, 2, 1},
    {0x1p-1074, -1100, 67108864, 67108864},
    {-0x1p-1074, -1105, kI32Min, kI32Min},
    {0x1p-1074, -1106, kI32Max, kI32Max},
    {0x1p-1074, -16000, kI32Max, kI32Max},
    {0.0, -16000, 0, 0},
    // past the wide range the factor is 0 (down) or +Inf / the largest finite value (up)
    {kInfD, 20000, kI32Min, kI32Min},
    {1e308, 20000, 0, 0},
    {0.0, -20000, kI32Min, 0},
    {0x1p-1074, -20000, kI32Max, kI32Max},
    {-1.0, -20000, kI32Min, kI32Min},
};

TEST(Convert64fTo32s, RuleTable) {
  for (const D2I& r : kD2I) {
    // 1 selects the nearest column; 0, 7 and -3 share the truncated one.
    for (int rnd : {1, 0, 7, -3}) {
      EXPECT_EQ(one(r.x, rnd, r.sf, olksConvert_64f32s_Sfs), rnd == 1 ? r.nearest : r.toward_zero)
          << "x=" << r.x << " sf=" << r.sf << " rnd=" << rnd;
    }
  }
}

// ---- integer -> floating point -------------------------------------------------------------------

TEST(ConvertIntToFloat, ExactWidening) {
  // The type limits are included because they expose a wrong extension: 255 read as signed would
  // give -1, and -128 read as unsigned would give 128.
  const Olk8s s8[] = {-128, 127, 0, -1};
  const Olk8u u8[] = {255, 0, 128, 1};
  const Olk16s s16[] = {-32768, 32767, 0, -1};
  const Olk16u u16[] = {65535, 0, 32768, 1};
  const Olk32s s32[] = {kI32Min, kI32Max, 0, -1};
  Olk32f f[4];
  Olk64f d[4];
  ASSERT_EQ(olksConvert_8s32f(s8, f, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk32f>({-128.0f, 127.0f, 0.0f, -1.0f}, {f, f + 4}));
  ASSERT_EQ(olksConvert_8u32f(u8, f, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk32f>({255.0f, 0.0f, 128.0f, 1.0f}, {f, f + 4}));
  ASSERT_EQ(olksConvert_16s32f(s16, f, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk32f>({-32768.0f, 32767.0f, 0.0f, -1.0f}, {f, f + 4}));
  ASSERT_EQ(olksConvert_16u32f(u16, f, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk32f>({65535.0f, 0.0f, 32768.0f, 1.0f}, {f, f + 4}));
  ASSERT_EQ(olksConvert_32s64f(s32, d, 4), olkStatusNoError);
  // A double holds any 32-bit integer exactly, so the limits come through unrounded, unlike in the
  // single-precision case tested next.
  EXPECT_TRUE(vectors_match<Olk64f>({-2147483648.0, 2147483647.0, 0.0, -1.0}, {d, d + 4}));
}

TEST(ConvertIntToFloat, Int32ToSingleRoundsByCallerMode) {
  // Above 2^24 a float can hold just the even integers. 16777217 lies midway between 16777216 and
  // 16777218, and 16777219 midway between 16777218 and 16777220, so nearest picks the neighbour
  // with the even significand: down for the first, up for the second. The negative source tells
  // round-down from truncation.
  const Olk32s src[] = {16777217, 16777219, kI32Max, -16777217};
  struct Row { std::uint32_t word; float want[4]; };
  const Row rows[] = {
      {kMxcsrDefault, {16777216.0f, 16777220.0f, 2147483648.0f, -16777216.0f}},
      {kMxcsrTowardZero, {16777216.0f, 16777218.0f, 2147483520.0f, -16777216.0f}},
      {kMxcsrUp, {16777218.0f, 16777220.0f, 2147483648.0f, -16777216.0f}},
      {kMxcsrDown, {16777216.0f, 16777218.0f, 2147483520.0f, -16777218.0f}},
  };
  for (const Row& r : rows) {
    with_mxcsr(r.word, [&] {
      Olk32f d[4];
      ASSERT_EQ(olksConvert_32s32f(src, d, 4), olkStatusNoError);
      EXPECT_TRUE(vectors_match<Olk32f>({r.want, r.want + 4}, {d, d + 4})) << std::hex << r.word;
      // Scaled: the same rounding, then an exact power of two.
      ASSERT_EQ(olksConvert_32s32f_Sfs(src, d, 4, 2), olkStatusNoError);
      // Dividing by 4 is exact for these values, so the expectation adds no rounding of its own
      // under the mode being tested.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i], r.want[i] / 4) << i;
    });
  }
}

// The factor 2^-sf is held within limits, so that even the most negative source yields a finite
// product and a source of 1 yields a normal one. The tables step over each limit by one and then
// go far beyond it.
TEST(ConvertIntToFloat, ScaleFactorClamps) {
  const float min_normal = 0x1p-126f;
  struct Row { int sf; Olk16s x; float want; };
  // For 16s the limits are 126 and -112. -32768 at -112 is -2^15 * 2^112 = -2^127, and -113 or
  // -200 give the same. At 127 a source of 1 still gives 2^-126, the smallest normal float.
  const Row r16[] = {
      {3, 8, 1.0f},          {3, 1, 0.125f},           {126, 1, min_normal},     {127, 1, min_normal},
      {200, -3, -3 * min_normal}, {std::numeric_limits<int>::max(), 1, min_normal},
      {-112, -32768, -0x1p127f}, {-113, -32768, -0x1p127f}, {-200, -32768, -0x1p127f},
      {std::numeric_limits<int>::min(), 1, 0x1p112f}, {-1, 32767, 65534.0f},
  };
  for (std::uint32_t word : {kMxcsrDefault, kMxcsrFtzDaz}) {  // every product is normal: FTZ changes nothing
    with_mxcsr(word, [&] {
      for (const Row& r : r16) {
        Olk32f d[1];
        ASSERT_EQ(olksConvert_16s32f_Sfs(&r.x, d, 1, r.sf), olkStatusNoError);
        EXPECT_TRUE(same_bits(d[0], r.want)) << r.sf << " " << r.x;
      }
    });
  }
  struct Row32 { int sf; Olk32s x; float want; };
  // A 32-bit source is up to 2^16 times larger, so the lower limit moves to -96: -2^31 * 2^96 is
  // again -2^127. The maximum rounds up to 2^31 on conversion and so reaches 2^127. 16777217 shows
  // the order of steps: it rounds to 16777216 first and is halved afterwards.
  const Row32 r32[] = {
      {-96, kI32Min, -0x1p127f}, {-97, kI32Min, -0x1p127f}, {-96, kI32Max, 0x1p127f},
      {126, 1, min_normal},      {500, 1, min_normal},      {1, 16777217, 8388608.0f},
  };
  for (const Row32& r : r32) {
    Olk32f d[1];
    ASSERT_EQ(olksConvert_32s32f_Sfs(&r.x, d, 1, r.sf), olkStatusNoError);
    EXPECT_TRUE(same_bits(d[0], r.want)) << r.sf << " " << r.x;
  }
  struct RowD { int sf; std::int32_t x; double want16, want32; };
  // Two expected columns, because the lower limits differ: a source of 1 at sf -1000 gives 2^1000
  // from 16s but 2^992 from 32s, whose factor stops at 2^992. The upper limit is 1022 for both.
  const RowD rd[] = {
      {1022, 1, 0x1p-1022, 0x1p-1022},       {1023, 1, 0x1p-1022, 0x1p-1022},
      {5000, -1, -0x1p-1022, -0x1p-1022},    {-1008, -32768, -0x1p1023, -0x1p1023},
      {-1000, 1, 0x1p1000, 0x1p992},          {-2000, -32768, -0x1p1023, -0x1p1023},
      {-2, 3, 12.0, 12.0},
  };
  for (const RowD& r : rd) {
    const Olk16s x16 = static_cast<Olk16s>(r.x);
    // The 16-bit minimum stands for the minimum of either type. In 32s it becomes -2^31, which
    // times 2^992 is -2^1023, the same end point that 16s reaches with -2^15 * 2^1008.
    const Olk32s x32 = r.x == -32768 ? kI32Min : r.x;
    Olk64f d[1];
    ASSERT_EQ(olksConvert_16s64f_Sfs(&x16, d, 1, r.sf), olkStatusNoError);
    EXPECT_TRUE(same_bits(d[0], r.want16)) << r.sf;
    ASSERT_EQ(olksConvert_32s64f_Sfs(&x32, d, 1, r.sf), olkStatusNoError);
    const double want32 = r.x == -32768 ? -0x1p1023 : r.want32;
    EXPECT_TRUE(same_bits(d[0], want32)) << r.sf;
  }
}

// ---- widths and precisions -----------------------------------------------------------------------

TEST(ConvertWidth, ExtendAndSaturate) {
  const Olk8s s8[] = {-128, 127, -1, 0};
  Olk16s d16[4];
  ASSERT_EQ(olksConvert_8s16s(s8, d16, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk16s>({-128, 127, -1, 0}, {d16, d16 + 4}));
  const Olk16s s16[] = {-32768, 32767, -1, 0};
  Olk32s d32[4];
  ASSERT_EQ(olksConvert_16s32s(s16, d32, 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match<Olk32s>({-32768, 32767, -1, 0}, {d32, d32 + 4}));
  const Olk32s s32[] = {40000, -40000, 32767, -32768, 32768, -32769, kI32Max, kI32Min};
  // Pairs just inside and just outside each bound: 32767 and -32768 pass unchanged, while 32768
  // and -32769 are clamped to them.
  const std::vector<Olk16s> want{32767, -32768, 32767, -32768, 32767, -32768, 32767, -32768};
  Olk16s n16[8];
  ASSERT_EQ(olksConvert_32s16s(s32, n16, 8), olkStatusNoError);
  EXPECT_TRUE(vectors_match(want, {n16, n16 + 8}));
  // A scale factor of 0 has to agree with the unscaled form, saturation included.
  ASSERT_EQ(olksConvert_32s16s_Sfs(s32, n16, 8, 0), olkStatusNoError);
  EXPECT_TRUE(vectors_match(want, {n16, n16 + 8}));
}

TEST(ConvertWidth, ScaledNarrowingTiesAndClamps) {
  struct Row { int sf; Olk32s x; Olk16s want; };
  // Ties go to even at small and large shifts: 98304 / 65536 is 1.5 and gives 2, and 163840 /
  // 65536 is 2.5 and gives 2. Factors above 31 act as 31, so the minimum at 40 is still -1, and
  // 1073741825, just over half of 2^31, gives 1. Shifts to the left saturate by sign: -1 at -20 is
  // -2^20 and gives -32768, while 0 stays 0. -1 at -15 reaches -32768 exactly.
  const Row rows[] = {
      {1, 3, 2},   {1, 5, 2},   {1, -3, -2}, {1, -5, -2}, {1, 7, 4},   {1, 1, 0},   {1, -1, 0},
      {2, 6, 2},   {2, 10, 2},  {2, -6, -2}, {2, 7, 2},   {16, 98304, 2}, {16, 163840, 2},
      {16, 2147418112, 32767},  {15, kI32Max, 32767},     {15, kI32Min, -32768},
      {31, kI32Min, -1},        {40, kI32Min, -1},        {std::numeric_limits<int>::max(), kI32Min, -1},
      {31, 1073741825, 1},      {40, 1073741825, 1},      {31, 1073741824, 0},   {31, kI32Max, 1},
      {-1, 16384, 32767},       {-1, -16384, -32768},     {-1, 16383, 32766},    {-1, -16385, -32768},
      {-20, -1, -32768},        {-20, 0, 0},              {-20, 1, 32767},
      {-15, 1, 32767},          {-15, -1, -32768},        {-14, 1, 16384},       {-14, -2, -32768},
      {std::numeric_limits<int>::min(), 1, 32767},        {std::numeric_limits<int>::min(), -1, -32768},
  };
  for (const Row& r : rows) {
    Olk16s d[1];
    ASSERT_EQ(olksConvert_32s16s_Sfs(&r.x, d, 1, r.sf), olkStatusNoError);
    EXPECT_EQ(d[0], r.want) << "sf=" << r.sf << " x=" << r.x;
  }
}

TEST(ConvertPrecision, SingleToDoubleExact) {
  const Olk32f src[] = {0.1f, -0.0f, kInfF, -kInfF, f_of(1), kSnanF, f_of(0xFFC00001)};
  Olk64f d[7];
  ASSERT_EQ(olksConvert_32f64f(src, d, 7), olkStatusNoError);
  EXPECT_TRUE(same_bits(d[0], 0.100000001490116119384765625));
  EXPECT_EQ(bits_of(d[1]), 0x8000000000000000ull);
  EXPECT_EQ(d[2], kInfD);
  EXPECT_EQ(d[3], -kInfD);
  EXPECT_EQ(d[4], 0x1p-149);
  // The payload moves up by 29 bits, the difference between 52 and 23 fraction bits: bit 0 becomes
  // 0x20000000, and the quiet bit is added on top.
  EXPECT_EQ(bits_of(d[5]), 0x7FF8000020000000ull);  // signalling NaN comes out quiet, payload kept
  EXPECT_EQ(bits_of(d[6]), 0xFFF8000020000000ull);
}

TEST(ConvertPrecision, DoubleToSingleClampsToFiniteRange) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // Infinities and values beyond the float range go to the largest finite float of the same sign,
  // and NaN of either sign to the negative one. 3.4028235677973366e38 lies halfway between the
  // largest float and 2^128, where plain rounding to nearest would give infinity. 2^-140 is a
  // subnormal float and is exact.
  const Olk64f src[] = {1e39, kInfD, -1e39, -kInfD, kNanD, kNegNanD, 1e-50, 0x1p-140,
                        3.4028235677973366e38, static_cast<double>(kMax), -3.4028235677973366e38, 0.1};
  const std::vector<Olk32f> want{kMax, kMax, -kMax, -kMax, -kMax, -kMax, 0.0f, 0x1p-140f,
                                 kMax, kMax, -kMax, 0.1f};
  Olk32f d[12];
  with_mxcsr(kMxcsrDefault, [&] {
    ASSERT_EQ(olksConvert_64f32f(src, d, 12), olkStatusNoError);
    EXPECT_TRUE(vectors_match(want, {d, d + 12}));
  });
  // The caller's rounding: 0.1 rounds down toward zero; the clamp does not depend on it.
  with_mxcsr(kMxcsrTowardZero, [&] {
    ASSERT_EQ(olksConvert_64f32f(src, d, 12), olkStatusNoError);
    // Nearest would give 0x3DCCCCCD; truncation leaves the pattern one lower.
    EXPECT_EQ(bits_of(d[11]), 0x3DCCCCCCu);
    EXPECT_EQ(d[0], kMax);
    EXPECT_EQ(d[4], -kMax);
  });
}

// The caller's FTZ and DAZ bits apply to the precision conversions as to all SSE arithmetic.
TEST(ConvertPrecision, CallerFlushBitsApply) {
  const Olk32f f[2] = {f_of(1), -0x1p-130f};
  const Olk64f d[2] = {0x1p-140, d_of(1)};
  Olk64f wide[2];
  Olk32f narrow[2];
  with_mxcsr(kMxcsrDefault | 0x0040, [&] {  // DAZ: subnormal sources read as zero
    ASSERT_EQ(olksConvert_32f64f(f, wide, 2), olkStatusNoError);
    EXPECT_EQ(bits_of(wide[0]), 0u);
    // The source sign outlives the flush: a negative subnormal is read as -0, so the bits are
    // compared, since -0 equals 0 numerically.
    EXPECT_EQ(bits_of(wide[1]), 0x8000000000000000ull);
  });
  with_mxcsr(kMxcsrDefault | 0x8000, [&] {  // FTZ: subnormal results flushed
    // 2^-140 is a normal double and becomes zero here because its single-precision result is
    // subnormal. The other source is too small for a float in any case.
    ASSERT_EQ(olksConvert_64f32f(d, narrow, 2), olkStatusNoError);
    EXPECT_EQ(bits_of(narrow[0]), 0u);
    EXPECT_EQ(bits_of(narrow[1]), 0u);
  });
  // The control run: with both flush bits off, the same subnormal sources widen exactly.
  with_mxcsr(kMxcsrDefault, [&] {
    ASSERT_EQ(olksConvert_32f64f(f, wide, 2), olkStatusNoError);
    EXPECT_EQ(wide[0], 0x1p-149);
    EXPECT_EQ(wide[1], -0x1p-130);
  });
}

// ---- buffers that touch or overlap ---------------------------------------------------------------

// The definition for touching or overlapping buffers: one element at a time in ascending order, each
// read just before its result is written.
template <class S, class D, class F>
void ascending_reference(unsigned char* mem, std::ptrdiff_t src_off, std::ptrdiff_t dst_off, int n, F rule) {
  for (int i = 0; i < n; ++i) {
    S x;
    // memcpy allows unaligned offsets, and taking the whole element into x before the store keeps
    // a result from spoiling the element it was computed from. Elements further on may well be
    // changed by it, and that is the behaviour being defined.
    std::memcpy(&x, mem + src_off + i * sizeof(S), sizeof x);
    const D y = rule(x);
    std::memcpy(mem + dst_off + i * sizeof(D), &y, sizeof y);
  }
}

TEST(ConvertWidth, InPlaceWideningIsTheAscendingLoop) {
  for (Olk8s first : {Olk8s{5}, Olk8s{-5}}) {
    std::vector<Olk16s> buf(40, 0);
    auto* bytes = reinterpret_cast<Olk8s*>(buf.data());
    // The filler stays between -47 and 67 and differs from the 0 or -1 expected later, so a block
    // that read ahead would be noticed.
    for (int i = 0; i < 40; ++i) bytes[i] = static_cast<Olk8s>(i == 0 ? first : 3 * i - 50);
    ASSERT_EQ(olksConvert_8s16s(bytes, buf.data(), 40), olkStatusNoError);
    // Element 0 is read before anything is written; every later byte is a byte of an earlier result.
    EXPECT_EQ(buf[0], first);
    // The first result of -5 is stored as the bytes FB FF. Element 1 then reads FF, which is -1,
    // and writes FF FF, and so on to the end. With 5 the high byte is 00, so the zeros spread in
    // the same way.
    for (int i = 1; i < 40; ++i) EXPECT_EQ(buf[i], first < 0 ? -1 : 0) << i;
  }
}

TEST(ConvertWidth, OverlapFollowsAscendingOrder) {
  constexpr int n = 100;
  const auto seed = random_vec<Olk8u>(1024, 99);
  // The range runs past 16 bytes on both sides, so it takes in buffers that overlap within one
  // 16-byte block as well as those a block or more apart.
  for (std::ptrdiff_t shift = -24; shift <= 24; ++shift) {
    for (int sf : {0, 2, -3}) {
      {  // 8s -> 16s
        auto mem = seed, ref = seed;
        // Starting at 400 leaves margins at both ends of the 1024 bytes: the furthest destination
        // ends at 400 + 24 + 200.
        const std::ptrdiff_t so = 400, dof = 400 + shift;
        ascending_reference<Olk8s, Olk16s>(ref.data(), so, dof, n, [](Olk8s x) { return Olk16s{x}; });
        ASSERT_EQ(olksConvert_8s16s(reinterpret_cast<Olk8s*>(mem.data() + so),
                                    reinterpret_cast<Olk16s*>(mem.data() + dof), n), olkStatusNoError);
        // The comparison covers the full buffer, so writes outside the destination would fail as
        // well.
        ASSERT_TRUE(vectors_match(ref, mem)) << "8s16s shift " << shift;
      }
      {  // 32s -> 16s, scaled; the rule is checked above, here only the order of reads and writes
        auto mem = seed, ref = seed;
        // Doubling the shift keeps the distance a whole number of 16-bit results, from -48 to 48
        // bytes.
        const std::ptrdiff_t so = 400, dof = 400 + 2 * shift;
        std::vector<Olk16s> rule_out(1);
        ascending_reference<Olk32s, Olk16s>(ref.data(), so, dof, n, [&](Olk32s x) {
          // A call with one element has no later element to disturb, so it gives the bare rule,
          // and the reference loop supplies the order.
          EXPECT_EQ(olksConvert_32s16s_Sfs(&x, rule_out.data(), 1, sf), olkStatusNoError);
          return rule_out[0];
        });
        ASSERT_EQ(olksConvert_32s16s_Sfs(reinterpret_cast<Olk32s*>(mem.data() + so),
                                         reinterpret_cast<Olk16s*>(mem.data() + dof), n, sf), olkStatusNoError);
        ASSERT_TRUE(vectors_match(ref, mem)) << "32s16s shift " << 2 * shift << " sf " << sf;
      }
    }
  }
}

// In place, result i occupies bytes 2i and 2i + 1, never past the start of source element i at 4i.
// Each element is therefore still intact when it is read in ascending order, and the outcome has
// to equal that of separate buffers.
TEST(ConvertWidth, InPlaceNarrowing) {
  for (int n : {1, 7, 8, 9, 33, 1000}) {
    for (int sf : {0, 1, 5, -2}) {
      const auto src = random_vec<Olk32s>(n, 17 + n);
      std::vector<Olk16s> want(n);
      ASSERT_EQ(olksConvert_32s16s_Sfs(src.data(), want.data(), n, sf), olkStatusNoError);
      auto buf = src;
      ASSERT_EQ(olksConvert_32s16s_Sfs(buf.data(), reinterpret_cast<Olk16s*>(buf.data()), n, sf), olkStatusNoError);
      const auto* got = reinterpret_cast<const Olk16s*>(buf.data());
      EXPECT_TRUE(vectors_match(want, {got, got + n})) << n << " " << sf;
      // With no scaling, the unscaled form has to give the same results in place, starting from a
      // fresh copy because the first call has overwritten the source.
      if (sf == 0) {
        buf = src;
        ASSERT_EQ(olksConvert_32s16s(buf.data(), reinterpret_cast<Olk16s*>(buf.data()), n), olkStatusNoError);
        EXPECT_TRUE(vectors_match(want, {got, got + n})) << n;
      }
    }
  }
}

// ---- argument checks -----------------------------------------------------------------------------

// The contract every form shares: a null pointer (-8) before a length below 1 (-6), nothing written
// on either; buffers at any byte address, not only at multiples of the element size, give the results
// of aligned buffers and nothing is written outside.
template <class S, class D, class F>
void contract(const char* name, F call) {
  constexpr int n = 45;
  const auto src = random_vec<S>(n, 4242);
  std::vector<D> want(n);
  // This run on ordinary vectors supplies the reference for the shifted buffers below.
  ASSERT_EQ(call(src.data(), want.data(), n), olkStatusNoError) << name;
  {
    Guarded<D> d(n, 0);
    const S* no_src = nullptr;
    D* no_dst = nullptr;
    // Both arguments are wrong here and in the next call, which shows that the pointers are
    // checked ahead of the length.
    EXPECT_EQ(call(no_src, d.data(), 0), olkStatusNullPointer) << name;
    EXPECT_EQ(call(src.data(), no_dst, -1), olkStatusNullPointer) << name;
    EXPECT_EQ(call(src.data(), d.data(), 0), olkStatusBadDataSize) << name;
    EXPECT_EQ(call(src.data(), d.data(), -7), olkStatusBadDataSize) << name;
    // A newly made buffer of the same size stands for the untouched state, so no fill value has to
    // be known here.
    EXPECT_TRUE(d.intact() && vectors_match(Guarded<D>(n, 0).vec(), d.vec())) << name << " wrote on an error";
  }
  // Running up to and including sizeof(S) covers each misalignment of the source element and then
  // a shift by one whole element.
  for (std::size_t os = 0; os < sizeof(S) + 1; ++os) {
    for (std::size_t od = 0; od < 8; ++od) {
      Guarded<S> a(src, os);
      Guarded<D> d(n, od);
      ASSERT_EQ(call(a.data(), d.data(), n), olkStatusNoError) << name;
      ASSERT_TRUE(vectors_match(want, d.vec())) << name << " src+" << os << " dst+" << od;
      ASSERT_TRUE(d.intact()) << name << " src+" << os << " dst+" << od;
    }
  }
}

// The generic lambdas bind the extra arguments, so that forms with a scale factor or rounding mode
// fit the three-argument call of contract(). The factors to integer types are mostly negative,
// which enlarges the source values before they are rounded.
TEST(ConvertChecks, EveryFormChecksAndTakesAnyAddress) {
  contract<Olk8s, Olk32f>("8s32f", [](auto s, auto d, int n) { return olksConvert_8s32f(s, d, n); });
  contract<Olk8u, Olk32f>("8u32f", [](auto s, auto d, int n) { return olksConvert_8u32f(s, d, n); });
  contract<Olk16s, Olk32f>("16s32f", [](auto s, auto d, int n) { return olksConvert_16s32f(s, d, n); });
  contract<Olk16u, Olk32f>("16u32f", [](auto s, auto d, int n) { return olksConvert_16u32f(s, d, n); });
  contract<Olk32s, Olk32f>("32s32f", [](auto s, auto d, int n) { return olksConvert_32s32f(s, d, n); });
  contract<Olk32s, Olk64f>("32s64f", [](auto s, auto d, int n) { return olksConvert_32s64f(s, d, n); });
  contract<Olk16s, Olk32f>("16s32f_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_16s32f_Sfs(s, d, n, 3); });
  contract<Olk32s, Olk32f>("32s32f_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32s32f_Sfs(s, d, n, -5); });
  contract<Olk16s, Olk64f>("16s64f_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_16s64f_Sfs(s, d, n, 7); });
  contract<Olk32s, Olk64f>("32s64f_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32s64f_Sfs(s, d, n, -9); });
  contract<Olk32f, Olk8s>("32f8s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32f8s_Sfs(s, d, n, 1, -3); });
  contract<Olk32f, Olk8u>("32f8u_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32f8u_Sfs(s, d, n, 0, -3); });
  contract<Olk32f, Olk16s>("32f16s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32f16s_Sfs(s, d, n, 1, -8); });
  contract<Olk32f, Olk16u>("32f16u_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32f16u_Sfs(s, d, n, 0, -8); });
  contract<Olk32f, Olk32s>("32f32s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32f32s_Sfs(s, d, n, 1, -12); });
  contract<Olk64f, Olk32s>("64f32s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_64f32s_Sfs(s, d, n, 1, -12); });
  contract<Olk8s, Olk16s>("8s16s", [](auto s, auto d, int n) { return olksConvert_8s16s(s, d, n); });
  contract<Olk16s, Olk32s>("16s32s", [](auto s, auto d, int n) { return olksConvert_16s32s(s, d, n); });
  contract<Olk32s, Olk16s>("32s16s", [](auto s, auto d, int n) { return olksConvert_32s16s(s, d, n); });
  contract<Olk32s, Olk16s>("32s16s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32s16s_Sfs(s, d, n, 0); });
  contract<Olk32s, Olk16s>("32s16s_Sfs",
                 [](auto s, auto d, int n) { return olksConvert_32s16s_Sfs(s, d, n, 9); });
  contract<Olk32f, Olk64f>("32f64f", [](auto s, auto d, int n) { return olksConvert_32f64f(s, d, n); });
  contract<Olk64f, Olk32f>("64f32f", [](auto s, auto d, int n) { return olksConvert_64f32f(s, d, n); });
}

TEST(ConvertChecks, OneElementAtEveryOffset) {
  // Steps of 4 place the single float at each of its positions within a 16-byte block, where a
  // store wider than one element would reach the guard bytes.
  for (std::size_t od = 0; od < 16; od += 4) {
    Guarded<Olk16s> s(std::vector<Olk16s>{-32768}, 0);
    Guarded<Olk32f> d(1, od);
    ASSERT_EQ(olksConvert_16s32f(s.data(), d.data(), 1), olkStatusNoError);
    EXPECT_EQ(d.vec()[0], -32768.0f);
    EXPECT_TRUE(d.intact());
  }
}

}  // namespace
}  // namespace olks::test
