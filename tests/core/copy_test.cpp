#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

TEST(Copy, ExactAtEveryOffset) {
  for (std::size_t bytes : {1u, 63u, 64u, 65u, 8191u, 8192u, 16383u, 16384u, 20479u, 20480u}) {
    const auto src = random_vec<Olk8u>(bytes, bytes);
    for (std::size_t od = 0; od < 16; ++od)
      for (std::size_t os = 0; os < 8; ++os) {
        Guarded<Olk8u> s(src, os), d(bytes, od);
        ASSERT_EQ(olksCopy_8u(s.data(), d.data(), static_cast<int>(bytes)), olkStatusNoError);
        ASSERT_TRUE(vectors_match(src, d.vec())) << bytes << " " << od << " " << os;
        ASSERT_TRUE(d.intact());
      }
  }
}

TEST(Copy, SameBufferAndOverlapDownward) {
  auto v = random_vec<Olk32f>(1000, 7);
  auto w = v;
  EXPECT_EQ(olksCopy_32f(w.data(), w.data(), 1000), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v, w));
  EXPECT_EQ(olksCopy_32f(w.data() + 3, w.data(), 997), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk32f>(v.begin() + 3, v.end()),
                            std::vector<Olk32f>(w.begin(), w.begin() + 997)));
}

TEST(Move, BothDirections) {
  const auto v = random_vec<Olk16s>(100, 3);
  for (int shift : {2, -2}) {
    auto w = v;
    const Olk16s* src = w.data() + (shift > 0 ? 0 : 2);
    Olk16s* dst = w.data() + (shift > 0 ? 2 : 0);
    std::vector<Olk16s> tmp(src, src + 98);
    ASSERT_EQ(olksMove_16s(src, dst, 98), olkStatusNoError);
    EXPECT_TRUE(vectors_match(tmp, std::vector<Olk16s>(dst, dst + 98)));
  }
}

TEST(Set, ExactBits) {
  const float nan_payload = [] { std::uint32_t b = 0x7FA00001u; float f; std::memcpy(&f, &b, 4); return f; }();
  for (float v : {nan_payload, -0.0f, 1.5f}) {
    std::vector<Olk32f> d(37);
    ASSERT_EQ(olksSet_32f(v, d.data(), 37), olkStatusNoError);
    for (float x : d) EXPECT_TRUE(same_bits(x, v));
  }
  const double snan = [] { std::uint64_t b = 0x7FF0000000000123ull; double f; std::memcpy(&f, &b, 8); return f; }();
  std::vector<Olk64f> d(9);
  ASSERT_EQ(olksSet_64f(snan, d.data(), 9), olkStatusNoError);
  for (double x : d) {
    std::uint64_t b; std::memcpy(&b, &x, 8);
    EXPECT_EQ(b, 0x7FF8000000000123ull);
  }
  std::vector<Olk16sc> c(5);
  ASSERT_EQ(olksSet_16sc(Olk16sc{1, -2}, c.data(), 5), olkStatusNoError);
  for (auto x : c) EXPECT_TRUE(x.re == 1 && x.im == -2);
}

TEST(CopyFamily, ChecksNullBeforeLength) {
  Olk32f buf[4] = {};
  EXPECT_EQ(olksCopy_32f(nullptr, buf, 0), olkStatusNullPointer);
  EXPECT_EQ(olksCopy_32f(buf, nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksCopy_32f(buf, buf, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMove_32f(buf, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksZero_64fc(nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksZero_64fc(reinterpret_cast<Olk64fc*>(buf), 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSet_32f(1.0f, nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksSet_32f(1.0f, buf, -1), olkStatusBadDataSize);
}

}  // namespace
}  // namespace olks::test
