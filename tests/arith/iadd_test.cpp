// Integer addition through the public header: every scaled form against the rule's definition, the
// shortcuts, the unsigned forms, the overlap rule of the unsigned 16-bit sum, and the argument checks.
#include <climits>
#include <cstdint>
#include <vector>

#include "harness/harness.hpp"
#include "harness/pages.hpp"
#include "harness/scaled_ref.hpp"
#include "harness/zero_bound.hpp"

namespace olks::test {
namespace {

template <class P> i128 add(P x, P y) { return i128{x} + i128{y}; }

template <class P>
std::vector<ScaledRow<P>> rows();

template <>
std::vector<ScaledRow<Olk8u>> rows() {
  const auto a = add<Olk8u>;
  return {
      {"olksAdd_8u_Sfs", 9, -7, Shape::Each, a, call_each<Olk8u>(olksAdd_8u_Sfs)},
      {"olksAdd_8u_ISfs", 9, -7, Shape::Each, a, call_each_i<Olk8u>(olksAdd_8u_ISfs)},
      {"olksAddC_8u_Sfs", 9, -7, Shape::Const, a, call_const<Olk8u>(olksAddC_8u_Sfs)},
      {"olksAddC_8u_ISfs", 9, -7, Shape::Const, a, call_const_i<Olk8u>(olksAddC_8u_ISfs)},
  };
}

template <>
std::vector<ScaledRow<Olk16s>> rows() {
  const auto a = add<Olk16s>;
  return {
      {"olksAdd_16s_Sfs", 16, -15, Shape::Each, a, call_each<Olk16s>(olksAdd_16s_Sfs)},
      {"olksAdd_16s_ISfs", 16, -15, Shape::Each, a, call_each_i<Olk16s>(olksAdd_16s_ISfs)},
      {"olksAddC_16s_Sfs", 16, -15, Shape::Const, a, call_const<Olk16s>(olksAddC_16s_Sfs)},
      {"olksAddC_16s_ISfs", 16, -15, Shape::Const, a, call_const_i<Olk16s>(olksAddC_16s_ISfs)},
      {"olksAdd_16sc_Sfs", 16, -15, Shape::Each, a, call_each<Olk16sc>(olksAdd_16sc_Sfs)},
      {"olksAdd_16sc_ISfs", 16, -15, Shape::Each, a, call_each_i<Olk16sc>(olksAdd_16sc_ISfs)},
      {"olksAddC_16sc_Sfs", 16, -15, Shape::ConstPair, a, call_const<Olk16sc>(olksAddC_16sc_Sfs)},
      {"olksAddC_16sc_ISfs", 16, -15, Shape::ConstPair, a, call_const_i<Olk16sc>(olksAddC_16sc_ISfs)},
      {"olksAdd_16s", 0, 0, Shape::Each, a,
       call_each<Olk16s>([](const Olk16s* x, const Olk16s* y, Olk16s* d, int n, int) { return olksAdd_16s(x, y, d, n); })},
      {"olksAdd_16s_I", 0, 0, Shape::Each, a,
       call_each_i<Olk16s>([](const Olk16s* x, Olk16s* d, int n, int) { return olksAdd_16s_I(x, d, n); })},
      {"olksAddC_16s_I", 0, 0, Shape::Const, a,
       call_const_i<Olk16s>([](Olk16s c, Olk16s* d, int n, int) { return olksAddC_16s_I(c, d, n); })},
  };
}

template <>
std::vector<ScaledRow<Olk32s>> rows() {
  const auto a = add<Olk32s>;
  return {
      {"olksAdd_32s_Sfs", 32, -30, Shape::Each, a, call_each<Olk32s>(olksAdd_32s_Sfs)},
      {"olksAdd_32s_ISfs", 32, -30, Shape::Each, a, call_each_i<Olk32s>(olksAdd_32s_ISfs)},
      {"olksAddC_32s_Sfs", 32, -30, Shape::Const, a, call_const<Olk32s>(olksAddC_32s_Sfs)},
      {"olksAddC_32s_ISfs", 32, -30, Shape::Const, a, call_const_i<Olk32s>(olksAddC_32s_ISfs)},
      {"olksAdd_32sc_Sfs", 32, -30, Shape::Each, a, call_each<Olk32sc>(olksAdd_32sc_Sfs)},
      {"olksAdd_32sc_ISfs", 32, -30, Shape::Each, a, call_each_i<Olk32sc>(olksAdd_32sc_ISfs)},
      {"olksAddC_32sc_Sfs", 32, -30, Shape::ConstPair, a, call_const<Olk32sc>(olksAddC_32sc_Sfs)},
      {"olksAddC_32sc_ISfs", 32, -30, Shape::ConstPair, a, call_const_i<Olk32sc>(olksAddC_32sc_ISfs)},
  };
}

TEST(IntAdd, Bytes_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk8u>()) check_scaled_row(r); }
TEST(IntAdd, Words_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk16s>()) check_scaled_row(r); }
TEST(IntAdd, Dwords_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk32s>()) check_scaled_row(r); }

// A few values written out, so that a fault shared by the reference and the library still shows.
TEST(IntAdd, StatedValues) {
  struct Row { Olk8u a, b; int s; Olk8u want; };
  for (const Row& r : std::vector<Row>{{200, 100, 0, 255}, {200, 100, 1, 150}, {201, 100, 1, 150}, {202, 101, 1, 152},
                                       {255, 255, 9, 1}, {128, 128, 9, 0}, {129, 128, 9, 1}, {255, 255, 10, 0},
                                       {1, 0, -7, 128}, {1, 0, -8, 255}, {0, 0, INT_MIN, 0}}) {
    Olk8u d = 0x77;
    ASSERT_EQ(olksAdd_8u_Sfs(&r.a, &r.b, &d, 1, r.s), olkStatusNoError);
    EXPECT_EQ(d, r.want) << +r.a << "+" << +r.b << " s=" << r.s;
  }
  const Olk32s big[2] = {INT32_MAX, INT32_MIN};
  Olk32s d[2];
  for (auto [s, hi, lo] : std::vector<std::tuple<int, Olk32s, Olk32s>>{
           {0, INT32_MAX, INT32_MIN}, {1, INT32_MAX, INT32_MIN}, {32, 1, -1}, {33, 0, 0}}) {
    ASSERT_EQ(olksAdd_32s_Sfs(big, big, d, 2, s), olkStatusNoError);
    EXPECT_EQ(d[0], hi) << s;
    EXPECT_EQ(d[1], lo) << s;
  }
  const Olk32sc x{INT32_MAX, 0};
  Olk32sc y{};
  ASSERT_EQ(olksAddC_32sc_Sfs(&x, Olk32sc{1, 1}, &y, 1, 0), olkStatusNoError);
  EXPECT_TRUE(y.re == INT32_MAX && y.im == 1);
}

TEST(IntAdd, UnsignedForms) {
  const Olk8u a8[3] = {255, 0, 7}, b8[3] = {255, 0, 9};
  Olk16u d8[3];
  ASSERT_EQ(olksAdd_8u16u(a8, b8, d8, 3), olkStatusNoError);
  EXPECT_EQ(d8[0], 510); EXPECT_EQ(d8[1], 0); EXPECT_EQ(d8[2], 16);
  const Olk16u a16[3] = {40000, 65535, 1}, b16[3] = {30000, 0, 2};
  Olk16u d16[3];
  ASSERT_EQ(olksAdd_16u(a16, b16, d16, 3), olkStatusNoError);
  EXPECT_EQ(d16[0], 65535); EXPECT_EQ(d16[1], 65535); EXPECT_EQ(d16[2], 3);
  const Olk32u a32[3] = {4000000000u, 0xFFFFFFFFu, 1}, b32[3] = {300000000u, 1, 2};
  Olk32u d32[3];
  ASSERT_EQ(olksAdd_32u(a32, b32, d32, 3), olkStatusNoError);
  EXPECT_EQ(d32[0], 0xFFFFFFFFu); EXPECT_EQ(d32[1], 0xFFFFFFFFu); EXPECT_EQ(d32[2], 3u);
  // long vectors take the SIMD paths; every element against its own sum
  const auto x = random_vec<Olk32u>(1000, 5), y = random_vec<Olk32u>(1000, 6);
  std::vector<Olk32u> z(1000);
  ASSERT_EQ(olksAdd_32u(x.data(), y.data(), z.data(), 1000), olkStatusNoError);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(z[i], std::uint32_t(std::min<std::uint64_t>(std::uint64_t{x[i]} + y[i], 0xFFFFFFFFu)));
  const auto p = random_vec<Olk16u>(1000, 7), q = random_vec<Olk16u>(1000, 8);
  std::vector<Olk16u> r(1000);
  ASSERT_EQ(olksAdd_16u(p.data(), q.data(), r.data(), 1000), olkStatusNoError);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(r[i], std::min(p[i] + q[i], 65535));
}

// A source that overlaps the destination is summed element by element in ascending order: with the
// destination one element past a source, each sum feeds the next. Either source may be the one.
TEST(IntAdd, UnsignedWordsOverlapAscending) {
  for (bool second : {false, true})
    for (int shift : {1, 3, -1, 0}) {
      std::vector<Olk16u> buf(300, 1);
      std::vector<Olk16u> ones(260, 1);
      Olk16u* src = buf.data() + 20;
      Olk16u* dst = src + shift;
      std::vector<Olk16u> want(buf);
      for (int i = 0; i < 260; ++i) want[20 + shift + i] = static_cast<Olk16u>(std::min(want[20 + i] + 1, 65535));
      const OlkStatus st = second ? olksAdd_16u(ones.data(), src, dst, 260) : olksAdd_16u(src, ones.data(), dst, 260);
      ASSERT_EQ(st, olkStatusNoError);
      EXPECT_TRUE(vectors_match(want, buf)) << "shift " << shift << (second ? " second source" : " first source");
    }
}

// A zero constant at scale factor 0 copies bit for bit or, in place, touches nothing; the complex
// constant forms compute, with the same values.
TEST(IntAdd, ZeroConstantShortcuts) {
  const auto v16 = random_vec<Olk16s>(100, 1);
  std::vector<Olk16s> d16(100);
  ASSERT_EQ(olksAddC_16s_Sfs(v16.data(), 0, d16.data(), 100, 0), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v16, d16));
  auto i16 = v16;
  ASSERT_EQ(olksAddC_16s_I(0, i16.data(), 100), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v16, i16));
  const auto v32 = random_vec<Olk32s>(50, 2);
  std::vector<Olk32s> d32(50);
  ASSERT_EQ(olksAddC_32s_Sfs(v32.data(), 0, d32.data(), 50, 0), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v32, d32));
  const auto vc = random_vec<Olk16sc>(50, 3);
  std::vector<Olk16sc> dc(50);
  ASSERT_EQ(olksAddC_16sc_Sfs(vc.data(), Olk16sc{0, 0}, dc.data(), 50, 0), olkStatusNoError);
  EXPECT_TRUE(vectors_match(vc, dc));
}

// Bytes below the saturation bound: a zero constant keeps zeros and turns the rest into 255; any other
// constant makes every element 255.
TEST(IntAdd, ByteConstantBelowSaturationBound) {
  std::vector<Olk8u> v(100);
  for (int i = 0; i < 100; ++i) v[i] = static_cast<Olk8u>(i % 3 == 0 ? 0 : i);
  for (int s : {-8, -100, INT_MIN}) {
    auto w = v;
    ASSERT_EQ(olksAddC_8u_ISfs(0, w.data(), 100, s), olkStatusNoError);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(w[i], v[i] ? 255 : 0);
    ASSERT_EQ(olksAddC_8u_ISfs(3, w.data(), 100, s), olkStatusNoError);
    for (Olk8u x : w) EXPECT_EQ(x, 255);
  }
}

// Every scaled form zero-fills above its own zero bound, reading no source.
TEST(IntAdd, AboveZeroBoundReadsNoSource) {
  for (const ZeroBoundRow& r : std::vector<ZeroBoundRow>{
           OLKS_ZB(each, olksAdd_8u_Sfs, 9), OLKS_ZB(each_i, olksAdd_8u_ISfs, 9),
           OLKS_ZB(const, olksAddC_8u_Sfs, 9), OLKS_ZB(const_i, olksAddC_8u_ISfs, 9),
           OLKS_ZB(each, olksAdd_16s_Sfs, 16), OLKS_ZB(each_i, olksAdd_16s_ISfs, 16),
           OLKS_ZB(const, olksAddC_16s_Sfs, 16), OLKS_ZB(const_i, olksAddC_16s_ISfs, 16),
           OLKS_ZB(each, olksAdd_16sc_Sfs, 16), OLKS_ZB(each_i, olksAdd_16sc_ISfs, 16),
           OLKS_ZB(const, olksAddC_16sc_Sfs, 16), OLKS_ZB(const_i, olksAddC_16sc_ISfs, 16),
           OLKS_ZB(each, olksAdd_32s_Sfs, 32), OLKS_ZB(each_i, olksAdd_32s_ISfs, 32),
           OLKS_ZB(const, olksAddC_32s_Sfs, 32), OLKS_ZB(const_i, olksAddC_32s_ISfs, 32),
           OLKS_ZB(each, olksAdd_32sc_Sfs, 32), OLKS_ZB(each_i, olksAdd_32sc_ISfs, 32),
           OLKS_ZB(const, olksAddC_32sc_Sfs, 32), OLKS_ZB(const_i, olksAddC_32sc_ISfs, 32)})
    check_zero_bound(r);
}

// A nonzero byte constant below the saturation bound fills 255 without reading the source; a zero
// constant at scale factor 0 in place writes nothing.
TEST(IntAdd, ShortcutsReadOrWriteNothing) {
  const ProtectedPage none(PROT_NONE), ro(PROT_READ, 3);
  ASSERT_TRUE(none.ok() && ro.ok());
  std::vector<Olk8u> d8(64, 9);
  EXPECT_EQ(olksAddC_8u_Sfs(none.as<const Olk8u>(), 1, d8.data(), 64, -8), olkStatusNoError);
  for (Olk8u x : d8) EXPECT_EQ(x, 255);
  EXPECT_EQ(olksAddC_8u_ISfs(0, ro.as<Olk8u>(), 4096, 0), olkStatusNoError);
  EXPECT_EQ(olksAddC_16s_ISfs(0, ro.as<Olk16s>(), 2048, 0), olkStatusNoError);
  EXPECT_EQ(olksAddC_16s_I(0, ro.as<Olk16s>(), 2048), olkStatusNoError);
  EXPECT_EQ(olksAddC_32s_ISfs(0, ro.as<Olk32s>(), 1024, 0), olkStatusNoError);
  EXPECT_EQ(olksAddC_16s_Sfs(ro.as<Olk16s>(), 0, ro.as<Olk16s>(), 2048, 0), olkStatusNoError);
}

TEST(IntAdd, ArgumentChecks) {
  Olk16s v[4] = {1, 2, 3, 4};
  Olk16sc c[2] = {};
  EXPECT_EQ(olksAdd_16s_Sfs(nullptr, v, v, 0, 0), olkStatusNullPointer);  // null before length
  EXPECT_EQ(olksAdd_16s_Sfs(v, v, nullptr, -1, 99), olkStatusNullPointer);
  EXPECT_EQ(olksAdd_16s_Sfs(v, v, v, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAddC_8u_ISfs(1, nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAdd_8u16u(nullptr, nullptr, nullptr, 5), olkStatusNullPointer);
  EXPECT_EQ(olksAdd_32u(reinterpret_cast<Olk32u*>(v), reinterpret_cast<Olk32u*>(v), reinterpret_cast<Olk32u*>(v), -3),
            olkStatusBadDataSize);
  // element-wise complex forms: length first, then pointers
  EXPECT_EQ(olksAdd_16sc_Sfs(nullptr, nullptr, nullptr, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAdd_32sc_ISfs(nullptr, nullptr, -5, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAdd_16sc_Sfs(c, nullptr, c, 1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAdd_16sc_ISfs(nullptr, c, 1 << 30, 0), olkStatusNullPointer);  // a count whose double passes 2^31
  EXPECT_EQ(olksAddC_16sc_Sfs(c, Olk16sc{}, nullptr, 0, 0), olkStatusNullPointer);
  // a failed check writes nothing
  Guarded<Olk16s> g(std::vector<Olk16s>{5, 6, 7}, 2);
  EXPECT_EQ(olksAdd_16s_ISfs(nullptr, g.data(), 3, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAddC_16s_ISfs(1, g.data(), 0, 0), olkStatusBadDataSize);
  EXPECT_TRUE(vectors_match(std::vector<Olk16s>{5, 6, 7}, g.vec()));
  EXPECT_TRUE(g.intact());
}

// 2^30 complex elements and more are processed, not refused as a wrapped doubled count would be: the
// call goes on to read its source, which here is reserved address space it may not read.
TEST(IntAddDeathTest, ComplexCountPastInt32IsProcessed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::size_t bytes = std::size_t{1} << 33;  // 2^31 parts of 4 bytes
  void* p = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(p, MAP_FAILED);
  EXPECT_DEATH(olksAdd_16sc_Sfs(static_cast<Olk16sc*>(p), static_cast<Olk16sc*>(p), static_cast<Olk16sc*>(p), 1 << 30, 0), "");
  EXPECT_DEATH(olksSub_32sc_ISfs(static_cast<Olk32sc*>(p), static_cast<Olk32sc*>(p), INT_MAX, 3), "");
  munmap(p, bytes);
}

}  // namespace
}  // namespace olks::test
