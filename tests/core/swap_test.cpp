#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

TEST(SwapBytes, Values) {
  std::vector<Olk16u> s16(19, 0x1234), d16(19);
  ASSERT_EQ(olksSwapBytes_16u(s16.data(), d16.data(), 19), olkStatusNoError);
  ASSERT_EQ(olksSwapBytes_16u_I(s16.data(), 19), olkStatusNoError);
  for (int i = 0; i < 19; ++i) EXPECT_TRUE(d16[i] == 0x3412 && s16[i] == 0x3412);
  std::vector<Olk32u> s32(13, 0x0A0B0C0Du), d32(13);
  ASSERT_EQ(olksSwapBytes_32u(s32.data(), d32.data(), 13), olkStatusNoError);
  for (auto x : d32) EXPECT_EQ(x, 0x0D0C0B0Au);
  std::vector<Olk8u> s24{1, 2, 3, 4, 5, 6}, d24(6);
  ASSERT_EQ(olksSwapBytes_24u(s24.data(), d24.data(), 2), olkStatusNoError);
  ASSERT_EQ(olksSwapBytes_24u_I(s24.data(), 2), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>{3, 2, 1, 6, 5, 4}, d24));
  EXPECT_TRUE(vectors_match(d24, s24));
}

// The same vector as source and destination, at every offset and through both names; a source one
// element past the destination runs element by element, so each element sees its already swapped
// predecessor.
TEST(SwapBytes, InPlaceAndOverlap32u) {
  for (std::size_t n : {1u, 7u, 8u, 9u, 33u, 257u})
    for (std::size_t off : element_offsets<Olk32u>()) {
      const auto v = random_vec<Olk32u>(n, n);
      std::vector<Olk32u> want;
      for (auto x : v) want.push_back(__builtin_bswap32(x));
      Guarded<Olk32u> a(v, off), b(v, off);
      ASSERT_EQ(olksSwapBytes_32u(a.data(), a.data(), static_cast<int>(n)), olkStatusNoError);
      ASSERT_EQ(olksSwapBytes_32u_I(b.data(), static_cast<int>(n)), olkStatusNoError);
      EXPECT_TRUE(vectors_match(want, a.vec()) && vectors_match(want, b.vec())) << n << " +" << off;
      EXPECT_TRUE(a.intact() && b.intact());
    }
  std::vector<Olk32u> v{0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u, 1, 2, 3, 4, 5, 6};
  ASSERT_EQ(olksSwapBytes_32u(v.data(), v.data() + 1, 9), olkStatusNoError);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(v[i], i % 2 ? 0x44332211u : 0x11223344u) << i;
  // The 16-bit swap is an element loop too: long enough for blocks, still element by element.
  std::vector<Olk16u> w(34, 0x1234);
  ASSERT_EQ(olksSwapBytes_16u(w.data(), w.data() + 1, 33), olkStatusNoError);
  for (int i = 1; i < 34; ++i) EXPECT_EQ(w[i], i % 2 ? 0x3412 : 0x1234) << i;
}

TEST(Flip, OrderAndBits) {
  std::vector<Olk8u> b{1, 2, 3, 4, 5};
  ASSERT_EQ(olksFlip_8u_I(b.data(), 1), olkStatusNoError);
  EXPECT_EQ(b[0], 1);
  ASSERT_EQ(olksFlip_8u_I(b.data(), 5), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>{5, 4, 3, 2, 1}, b));
  std::vector<Olk16u> w{1, 2, 3}, wd(3);
  ASSERT_EQ(olksFlip_16u(w.data(), wd.data(), 3), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk16u>{3, 2, 1}, wd));
  // Single precision keeps a signalling NaN; double precision quiets it (the middle element of an odd
  // in-place flip is not moved, so it stays as it was).
  std::vector<std::uint32_t> f32b(21, 0x7F800001u);
  std::vector<Olk32f> f32(21), f32d(21);
  std::memcpy(f32.data(), f32b.data(), 84);
  ASSERT_EQ(olksFlip_32f(f32.data(), f32d.data(), 21), olkStatusNoError);
  ASSERT_EQ(olksFlip_32f_I(f32.data(), 21), olkStatusNoError);
  EXPECT_TRUE(vectors_match(f32, f32d));
  EXPECT_EQ(std::memcmp(f32.data(), f32b.data(), 84), 0);
  std::vector<Olk64f> f64(11), f64d(11);
  const std::uint64_t snan = 0x7FF0000000000001ull, qnan = 0x7FF8000000000001ull;
  for (auto& x : f64) std::memcpy(&x, &snan, 8);
  ASSERT_EQ(olksFlip_64f(f64.data(), f64d.data(), 11), olkStatusNoError);
  ASSERT_EQ(olksFlip_64f_I(f64.data(), 11), olkStatusNoError);
  for (int i = 0; i < 11; ++i) {
    std::uint64_t d, p;
    std::memcpy(&d, &f64d[i], 8);
    std::memcpy(&p, &f64[i], 8);
    EXPECT_EQ(d, qnan);
    EXPECT_EQ(p, i == 5 ? snan : qnan) << i;
  }
}

TEST(SwapFlip, CheckOrder) {
  Olk32u u[2] = {7, 7};
  EXPECT_EQ(olksSwapBytes_32u(nullptr, u, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSwapBytes_32u(u, u, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSwapBytes_24u_I(nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksSwapBytes_16u_I(reinterpret_cast<Olk16u*>(u), -1), olkStatusBadDataSize);
  EXPECT_EQ(olksFlip_64f(nullptr, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFlip_32f_I(reinterpret_cast<Olk32f*>(u), 0), olkStatusBadDataSize);
  EXPECT_TRUE(u[0] == 7 && u[1] == 7);
}

TEST(Join, ValuesRoundToNearestWhateverTheMode) {
  const Olk32f c0[] = {1.5f, 2.5f}, c1[] = {-0.5f, 40000.0f}, c2[] = {NAN, -1e10f};
  const Olk32f* chans[] = {c0, c1, c2};
  const std::vector<Olk16s> want{2, 0, 32767, 2, 32767, -32768};
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrUp, kMxcsrDown}) {
    with_mxcsr(mode, [&] {
      Guarded<Olk16s> d(6, 2);
      ASSERT_EQ(olksJoin_32f16s_D2L(chans, 3, 2, d.data()), olkStatusNoError);
      EXPECT_TRUE(vectors_match(want, d.vec())) << mode;
      EXPECT_TRUE(d.intact());
    });
  }
  const Olk32f one[] = {-32768.5f, -40000.0f, 32767.4f, 3.5f, NAN};
  const Olk32f* single[] = {one};
  std::vector<Olk16s> d1(5);
  ASSERT_EQ(olksJoin_32f16s_D2L(single, 1, 5, d1.data()), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk16s>{-32768, -32768, 32767, 4, 32767}, d1));
}

TEST(Join, CheckOrder) {
  const Olk32f c0[] = {1.0f};
  const Olk32f* ok[] = {c0, c0};
  const Olk32f* holes[] = {c0, nullptr};
  Olk16s d[2] = {9, 9};
  EXPECT_EQ(olksJoin_32f16s_D2L(ok, 0, 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksJoin_32f16s_D2L(nullptr, 0, 1, d), olkStatusBadDataSize);
  EXPECT_EQ(olksJoin_32f16s_D2L(nullptr, 2, 0, d), olkStatusBadDataSize);
  EXPECT_EQ(olksJoin_32f16s_D2L(nullptr, 2, 1, d), olkStatusNullPointer);
  EXPECT_EQ(olksJoin_32f16s_D2L(holes, 2, 1, d), olkStatusNullPointer);
  EXPECT_TRUE(d[0] == 9 && d[1] == 9);
  EXPECT_EQ(olksJoin_32f16s_D2L(ok, 2, 1, d), olkStatusNoError);
  EXPECT_TRUE(d[0] == 1 && d[1] == 1);
}

}  // namespace
}  // namespace olks::test
