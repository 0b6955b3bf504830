// Bitwise logic through the public header: the element-wise result of every form at every start
// address, NOT as exclusive OR with all ones, the check order, and the overlap rule of the 32-bit forms.
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T>
struct LogicForms {
  const char* name;
  T (*ref)(T, T);
  OlkStatus (*c)(const T*, T, T*, int);
  OlkStatus (*c_i)(T, T*, int);
  OlkStatus (*v)(const T*, const T*, T*, int);
  OlkStatus (*v_i)(const T*, T*, int);
};

template <class T> T ref_and(T a, T b) { return static_cast<T>(a & b); }
template <class T> T ref_or(T a, T b) { return static_cast<T>(a | b); }
template <class T> T ref_xor(T a, T b) { return static_cast<T>(a ^ b); }
template <class T> T ref_not(T a, T) { return static_cast<T>(~a); }

#define OLKS_LOGIC_FORMS(T)                                                                              \
  std::vector<LogicForms<Olk##T>> {                                                                    \
    {"And", ref_and<Olk##T>, olksAndC_##T, olksAndC_##T##_I, olksAnd_##T, olksAnd_##T##_I},            \
    {"Or", ref_or<Olk##T>, olksOrC_##T, olksOrC_##T##_I, olksOr_##T, olksOr_##T##_I},                  \
    {"Xor", ref_xor<Olk##T>, olksXorC_##T, olksXorC_##T##_I, olksXor_##T, olksXor_##T##_I},            \
  }

template <class T>
struct NotForms {
  OlkStatus (*n)(const T*, T*, int);
  OlkStatus (*n_i)(T*, int);
};

// Every form with len 1 to 40, at every start address modulo 8 of the destination and of the sources
// (16- and 32-bit vectors at addresses that are no multiple of the element size included).
template <class T>
void sweep(const std::vector<LogicForms<T>>& forms, NotForms<T> nots) {
  const T val = static_cast<T>(0x5AC3F00Fu);
  for (int len = 1; len <= 40; ++len) {
    const auto va = random_vec<T>(len, 100 + len), vb = random_vec<T>(len, 200 + len);
    for (std::size_t od = 0; od < 8; ++od) {
      for (std::size_t os = 0; os < 8; ++os) {
        const std::size_t os2 = (os + 3) % 8;
        auto expect = [&](auto ref, T b_or_val, bool vector_b) {
          std::vector<T> w(len);
          for (int k = 0; k < len; ++k) w[k] = ref(va[k], vector_b ? vb[k] : b_or_val);
          return w;
        };
        for (const auto& f : forms) {
          SCOPED_TRACE(::testing::Message() << f.name << " len=" << len << " dst+" << od << " src+" << os);
          {
            Guarded<T> a(va, os), d(len, od);
            ASSERT_EQ(f.c(a.data(), val, d.data(), len), olkStatusNoError);
            ASSERT_TRUE(vectors_match(expect(f.ref, val, false), d.vec()));
            ASSERT_TRUE(d.intact());
          }
          {
            Guarded<T> a(va, os), b(vb, os2), d(len, od);
            ASSERT_EQ(f.v(a.data(), b.data(), d.data(), len), olkStatusNoError);
            ASSERT_TRUE(vectors_match(expect(f.ref, T{}, true), d.vec()));
            ASSERT_TRUE(d.intact());
            ASSERT_TRUE(vectors_match(va, a.vec()) && vectors_match(vb, b.vec()));
          }
          {
            Guarded<T> d(va, od);
            ASSERT_EQ(f.c_i(val, d.data(), len), olkStatusNoError);
            ASSERT_TRUE(vectors_match(expect(f.ref, val, false), d.vec()));
            ASSERT_TRUE(d.intact());
          }
          {
            Guarded<T> b(vb, os), d(va, od);
            ASSERT_EQ(f.v_i(b.data(), d.data(), len), olkStatusNoError);
            ASSERT_TRUE(vectors_match(expect(f.ref, T{}, true), d.vec()));
            ASSERT_TRUE(d.intact());
          }
        }
        SCOPED_TRACE(::testing::Message() << "Not len=" << len << " dst+" << od << " src+" << os);
        Guarded<T> a(va, os), d(len, od), di(va, od);
        ASSERT_EQ(nots.n(a.data(), d.data(), len), olkStatusNoError);
        ASSERT_EQ(nots.n_i(di.data(), len), olkStatusNoError);
        ASSERT_TRUE(vectors_match(expect(ref_not<T>, T{}, false), d.vec()));
        ASSERT_TRUE(vectors_match(expect(ref_not<T>, T{}, false), di.vec()));
        ASSERT_TRUE(d.intact() && di.intact());
      }
    }
  }
}

TEST(Logic, EveryFormEveryAddress8u) { sweep(OLKS_LOGIC_FORMS(8u), {olksNot_8u, olksNot_8u_I}); }
TEST(Logic, EveryFormEveryAddress16u) { sweep(OLKS_LOGIC_FORMS(16u), {olksNot_16u, olksNot_16u_I}); }
TEST(Logic, EveryFormEveryAddress32u) { sweep(OLKS_LOGIC_FORMS(32u), {olksNot_32u, olksNot_32u_I}); }

TEST(Logic, NotValues) {
  const std::vector<Olk8u> a8{0x5A, 0x00, 0xFF};
  std::vector<Olk8u> d8(3);
  ASSERT_EQ(olksNot_8u(a8.data(), d8.data(), 3), olkStatusNoError);
  EXPECT_TRUE(vectors_match({0xA5, 0xFF, 0x00}, d8));
  const std::vector<Olk32u> a32{0u, 0x80000001u};
  std::vector<Olk32u> d32(2);
  ASSERT_EQ(olksNot_32u(a32.data(), d32.data(), 2), olkStatusNoError);
  EXPECT_TRUE(vectors_match({4294967295u, 0x7FFFFFFEu}, d32));
  // NOT in place is exclusive OR with 255 in place, including the SIMD blocks.
  auto v = random_vec<Olk8u>(100, 9), w = v;
  ASSERT_EQ(olksXorC_8u_I(255, v.data(), 100), olkStatusNoError);
  ASSERT_EQ(olksNot_8u_I(w.data(), 100), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v, w));
}

TEST(Logic, ChecksNullBeforeLength) {
  Olk16u b16[4] = {1, 2, 3, 4};
  Olk32u b32[4] = {1, 2, 3, 4};
  EXPECT_EQ(olksNot_16u_I(nullptr, 4), olkStatusNullPointer);
  EXPECT_EQ(olksNot_16u_I(nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNot_16u_I(b16, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksNot_32u(b32, nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksAnd_32u(b32, nullptr, b32, 4), olkStatusNullPointer);
  EXPECT_EQ(olksOr_16u(b16, b16, b16, -5), olkStatusBadDataSize);
  EXPECT_EQ(olksXorC_8u(nullptr, 1, reinterpret_cast<Olk8u*>(b16), 0), olkStatusNullPointer);
  EXPECT_EQ(olksAndC_32u_I(7, b32, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksOr_8u_I(reinterpret_cast<Olk8u*>(b32), nullptr, 4), olkStatusNullPointer);
  // A failed check writes nothing.
  EXPECT_TRUE(b16[0] == 1 && b16[3] == 4 && b32[0] == 1 && b32[3] == 4);
}

// 32-bit forms on overlapping vectors store what the one-element loop in increasing order stores.
// One buffer holds both vectors; the destination starts `shift` elements from the source (below,
// the same, or above); the whole buffer is compared, so nothing outside the destination may change.
enum class Shape { Const, Not, Vec1, Vec2, InPlaceVec };

void overlap_case(Shape shape, const LogicForms<Olk32u>& f, int shift, int len, std::size_t offset) {
  constexpr int kPad = 4;
  const Olk32u val = 0x0F0F00FFu;
  const auto init = random_vec<Olk32u>(len + 2 * kPad, 1000 + len);
  const auto second = random_vec<Olk32u>(len, 2000 + len);
  const int s = kPad, d = kPad + shift;
  std::vector<Olk32u> want = init;
  for (int k = 0; k < len; ++k) {
    Olk32u& out = want[d + k];
    const Olk32u in = want[s + k];
    switch (shape) {
      case Shape::Const: out = f.ref(in, val); break;
      case Shape::Not: out = ~in; break;
      case Shape::Vec1: out = f.ref(in, second[k]); break;
      case Shape::Vec2: out = f.ref(second[k], in); break;
      case Shape::InPlaceVec: out = f.ref(in, out); break;
    }
  }
  Guarded<Olk32u> g(init, offset), other(second, offset);
  Olk32u* const p = g.data();
  OlkStatus st = olkStatusNoError;
  switch (shape) {
    case Shape::Const: st = f.c(p + s, val, p + d, len); break;
    case Shape::Not: st = olksNot_32u(p + s, p + d, len); break;
    case Shape::Vec1: st = f.v(p + s, other.data(), p + d, len); break;
    case Shape::Vec2: st = f.v(other.data(), p + s, p + d, len); break;
    case Shape::InPlaceVec: st = f.v_i(p + s, p + d, len); break;
  }
  ASSERT_EQ(st, olkStatusNoError);
  ASSERT_TRUE(vectors_match(want, g.vec()));
  ASSERT_TRUE(g.intact());
}

TEST(Logic, Overlapping32uGiveTheAscendingLoop) {
  for (const auto& f : OLKS_LOGIC_FORMS(32u))
    for (Shape shape : {Shape::Const, Shape::Not, Shape::Vec1, Shape::Vec2, Shape::InPlaceVec})
      for (int shift = -3; shift <= 3; ++shift)
        for (int len = 1; len <= 40; ++len)
          for (std::size_t offset = 0; offset < 8; ++offset) {
            SCOPED_TRACE(::testing::Message() << f.name << " shape " << static_cast<int>(shape) << " shift "
                                              << shift << " len " << len << " +" << offset);
            overlap_case(shape, f, shift, len, offset);
            if (::testing::Test::HasFatalFailure()) return;
          }
}

TEST(Logic, OverlapOneAboveSpreadsTheFirstElement) {
  Olk32u v[5] = {0x12345678u, 1, 2, 3, 4};
  ASSERT_EQ(olksAndC_32u(v, 0xFF00FF00u, v + 1, 4), olkStatusNoError);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(v[k], 0x12005600u);
  Olk32u w[5] = {0x12345678u, 1, 2, 3, 4};
  ASSERT_EQ(olksXorC_32u(w, 0xFFFFu, w + 1, 4), olkStatusNoError);
  const Olk32u x = 0x12345678u, y = x ^ 0xFFFFu;
  EXPECT_TRUE(w[1] == y && w[2] == x && w[3] == y && w[4] == x);
}

}  // namespace
}  // namespace olks::test
