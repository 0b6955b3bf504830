/*
 * Checks that the absolute-value calls saturate integers, clear the sign bit of floats and report
 * argument errors in a fixed order. The numeric tests prepare an expected vector, run the
 * out-of-place and in-place forms on equal input, and compare both results with it. Float data
 * starts as integer bit patterns and passes through from_bits, which moves bytes without
 * arithmetic.
 */
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Copies raw bytes, because a value conversion would turn 0x80000000 into 2147483648.0 instead of
// the float with those bits. T and U must have the same size: the byte count uses sizeof(T), so a
// wider T would read past the end of b.
template <class T, class U>
std::vector<T> from_bits(const std::vector<U>& b) {
  std::vector<T> v(b.size());
  std::memcpy(v.data(), b.data(), b.size() * sizeof(T));
  return v;
}

TEST(Abs, IntegersSaturate) {
  // 32768 does not fit in 16 bits, so -32768 is expected to give 32767, the result that -32767
  // reaches exactly.
  const std::vector<Olk16s> s16{-32768, -32767, -1, 0, 32767, -300};
  const std::vector<Olk16s> w16{32767, 32767, 1, 0, 32767, 300};
  std::vector<Olk16s> d16(s16.size()), i16 = s16;
  ASSERT_EQ(olksAbs_16s(s16.data(), d16.data(), 6), olkStatusNoError);
  ASSERT_EQ(olksAbs_16s_I(i16.data(), 6), olkStatusNoError);
  EXPECT_TRUE(vectors_match(w16, d16));
  EXPECT_TRUE(vectors_match(w16, i16));
  const std::vector<Olk32s> s32{INT32_MIN, -2147483647, -5, 0, 7, INT32_MAX};
  const std::vector<Olk32s> w32{INT32_MAX, INT32_MAX, 5, 0, 7, INT32_MAX};
  std::vector<Olk32s> d32(s32.size()), i32 = s32;
  ASSERT_EQ(olksAbs_32s(s32.data(), d32.data(), 6), olkStatusNoError);
  ASSERT_EQ(olksAbs_32s_I(i32.data(), 6), olkStatusNoError);
  EXPECT_TRUE(vectors_match(w32, d32));
  EXPECT_TRUE(vectors_match(w32, i32));
}

// Only the sign bit changes: NaN kind and payload survive, subnormals survive FTZ and DAZ. Long enough
// for the block path, with the rows repeated.
TEST(Abs, FloatClearsOnlyTheSignBit) {
  const std::vector<std::uint32_t> in32{0x80000000u, 0xFF800000u, 0xFFC00000u, 0xFF800001u, 0x80000001u,
                                        0xFFA00123u, 0x7F800001u, 0xBF800000u};
  const std::vector<std::uint64_t> in64{0x8000000000000000ull, 0xFFF8000000000000ull, 0xFFF0000000000001ull,
                                        0x8000000000000001ull, 0x7FF0000000000123ull, 0xBFF0000000000000ull};
  std::vector<std::uint32_t> b32;
  std::vector<std::uint64_t> b64;
  // Five rounds give 5 * 8 = 40 floats and 5 * 6 = 30 doubles.
  for (int r = 0; r < 5; ++r) { b32.insert(b32.end(), in32.begin(), in32.end()); b64.insert(b64.end(), in64.begin(), in64.end()); }
  std::vector<std::uint32_t> w32(b32);
  std::vector<std::uint64_t> w64(b64);
  // Integer masks keep the expectation free of floating-point rules: 0xFFA00123 becomes
  // 0x7FA00123, while 0x7F800001 stays as it is.
  for (auto& x : w32) x &= 0x7FFFFFFFu;
  for (auto& x : w64) x &= 0x7FFFFFFFFFFFFFFFull;
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrFtzDaz}) {
    with_mxcsr(mode, [&] {
      const auto s32 = from_bits<Olk32f>(b32);
      const auto s64 = from_bits<Olk64f>(b64);
      Guarded<Olk32f> d32(s32.size(), 4), i32(s32, 4);
      Guarded<Olk64f> d64(s64.size(), 8), i64(s64, 8);
      ASSERT_EQ(olksAbs_32f(s32.data(), d32.data(), static_cast<int>(s32.size())), olkStatusNoError);
      ASSERT_EQ(olksAbs_32f_I(i32.data(), static_cast<int>(s32.size())), olkStatusNoError);
      ASSERT_EQ(olksAbs_64f(s64.data(), d64.data(), static_cast<int>(s64.size())), olkStatusNoError);
      ASSERT_EQ(olksAbs_64f_I(i64.data(), static_cast<int>(s64.size())), olkStatusNoError);
      EXPECT_TRUE(vectors_match(from_bits<Olk32f>(w32), d32.vec())) << mode;
      EXPECT_TRUE(vectors_match(from_bits<Olk32f>(w32), i32.vec())) << mode;
      EXPECT_TRUE(vectors_match(from_bits<Olk64f>(w64), d64.vec())) << mode;
      EXPECT_TRUE(vectors_match(from_bits<Olk64f>(w64), i64.vec())) << mode;
      EXPECT_TRUE(d32.intact() && i32.intact() && d64.intact() && i64.intact());
      // Signalling NaNs and subnormals went through: a floating-point operation would have raised a flag.
      EXPECT_EQ(_mm_getcsr() & kMxcsrFlags, 0u) << mode;
    });
  }
}

TEST(Abs, ChecksNullBeforeLength) {
  Olk32f f[2] = {};
  Olk64f g[2] = {};
  // The pointer and the length are both wrong here, and the null status must win; with valid
  // pointers the same length 0 gives the size status.
  EXPECT_EQ(olksAbs_32f(nullptr, f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAbs_32f(f, f, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAbs_64f_I(nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksAbs_64f_I(g, -1), olkStatusBadDataSize);
  EXPECT_EQ(olksAbs_16s(reinterpret_cast<Olk16s*>(f), nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksAbs_32s_I(reinterpret_cast<Olk32s*>(f), 0), olkStatusBadDataSize);
}

}  // namespace
}  // namespace olks::test
