// Shifts through the public header: counts below, at and above the element width, the check order
// (-8, then -6, then -32), and the element-wise result at every start address.
#include <climits>
#include <cstdint>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Reference from the definition: the bit pattern shifted in 64 bits, then cut to the width.
template <class T>
T expected_shift(T x, int s, bool left) {
  constexpr int w = 8 * sizeof(T);
  if (left) return s >= w ? T{0} : static_cast<T>(static_cast<std::uint64_t>(x) << s);
  if constexpr (std::is_signed_v<T>) return s >= w ? static_cast<T>(x < 0 ? -1 : 0) : static_cast<T>(std::int64_t{x} >> s);
  else return s >= w ? T{0} : static_cast<T>(std::uint64_t{x} >> s);
}

template <class T>
struct ShiftForms {
  const char* name;
  bool left;
  OlkStatus (*out)(const T*, int, T*, int);
  OlkStatus (*in)(int, T*, int);
};

#define OLKS_SHIFT_FORMS(T)                                                \
  std::vector<ShiftForms<Olk##T>> {                                      \
    {"LShiftC_" #T, true, olksLShiftC_##T, olksLShiftC_##T##_I},         \
    {"RShiftC_" #T, false, olksRShiftC_##T, olksRShiftC_##T##_I},        \
  }

template <class T>
std::vector<T> shifted(const std::vector<T>& v, int s, bool left) {
  std::vector<T> w(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) w[k] = expected_shift(v[k], s, left);
  return w;
}

// Lengths 1-40 and one long vector (SIMD blocks on every byte lane), at every start address modulo 8,
// for every count below the width and a few at and above it.
template <class T>
void sweep(const std::vector<ShiftForms<T>>& forms) {
  constexpr int w = 8 * sizeof(T);
  std::vector<int> counts;
  for (int s = 0; s <= w + 1; ++s) counts.push_back(s);
  counts.insert(counts.end(), {100, INT_MAX});
  std::vector<int> lengths;
  for (int n = 1; n <= 40; ++n) lengths.push_back(n);
  lengths.push_back(257);
  for (const auto& f : forms)
    for (int s : counts)
      for (int len : lengths) {
        const auto src = random_vec<T>(len, 7u * static_cast<unsigned>(len) + static_cast<unsigned>(s));
        const auto want = shifted(src, s, f.left);
        for (std::size_t od = 0; od < 8; ++od) {
          SCOPED_TRACE(::testing::Message() << f.name << " val=" << s << " len=" << len << " +" << od);
          Guarded<T> a(src, (od + 5) % 8), d(len, od), di(src, od);
          ASSERT_EQ(f.out(a.data(), s, d.data(), len), olkStatusNoError);
          ASSERT_EQ(f.in(s, di.data(), len), olkStatusNoError);
          ASSERT_TRUE(vectors_match(want, d.vec()));
          ASSERT_TRUE(vectors_match(want, di.vec()));
          ASSERT_TRUE(d.intact() && di.intact());
          ASSERT_TRUE(vectors_match(src, a.vec()));
        }
      }
}

TEST(Shift, EveryCountEveryAddress8u) { sweep(OLKS_SHIFT_FORMS(8u)); }
TEST(Shift, EveryCountEveryAddress16u) { sweep(OLKS_SHIFT_FORMS(16u)); }
TEST(Shift, EveryCountEveryAddress16s) { sweep(OLKS_SHIFT_FORMS(16s)); }
TEST(Shift, EveryCountEveryAddress32s) { sweep(OLKS_SHIFT_FORMS(32s)); }

TEST(Shift, Values) {
  const std::vector<Olk8u> b{0x03, 0xFF};
  std::vector<Olk8u> b_out(2);
  ASSERT_EQ(olksLShiftC_8u(b.data(), 7, b_out.data(), 2), olkStatusNoError);
  EXPECT_TRUE(vectors_match({0x80, 0x80}, b_out));
  ASSERT_EQ(olksLShiftC_8u(b.data(), 8, b_out.data(), 2), olkStatusNoError);
  EXPECT_TRUE(vectors_match({0, 0}, b_out));

  // Left shifts of 16s are logical: no saturation, the sign takes the bit that arrives.
  const std::vector<Olk16s> h{1, 3, 16384, -1};
  std::vector<Olk16s> h_out(4);
  ASSERT_EQ(olksLShiftC_16s(h.data(), 15, h_out.data(), 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match({-32768, -32768, 0, -32768}, h_out));
  ASSERT_EQ(olksLShiftC_16s(h.data(), 1, h_out.data(), 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match({2, 6, -32768, -2}, h_out));

  const std::vector<Olk16s> sgn{-32768, -1, 0, 1, 32767};
  for (int s : {15, 16, 100}) {
    std::vector<Olk16s> out(5);
    ASSERT_EQ(olksRShiftC_16s(sgn.data(), s, out.data(), 5), olkStatusNoError);
    EXPECT_TRUE(vectors_match({-1, -1, 0, 0, 0}, out)) << s;
  }
  const std::vector<Olk16u> u{0xFFFF, 1};
  std::vector<Olk16u> u_out{9, 9};
  ASSERT_EQ(olksRShiftC_16u(u.data(), 16, u_out.data(), 2), olkStatusNoError);
  EXPECT_TRUE(vectors_match({0, 0}, u_out));

  for (int s : {31, 32}) {
    std::vector<Olk32s> v{-5, 5};
    ASSERT_EQ(olksRShiftC_32s_I(s, v.data(), 2), olkStatusNoError);
    EXPECT_TRUE(vectors_match({-1, 0}, v)) << s;
  }

  // Long enough for the vector blocks: the bits crossing between bytes must be cleared in every lane.
  const std::vector<Olk8u> ones(67, 0xFF);
  std::vector<Olk8u> r(67), l(67);
  ASSERT_EQ(olksRShiftC_8u(ones.data(), 3, r.data(), 67), olkStatusNoError);
  ASSERT_EQ(olksLShiftC_8u(ones.data(), 3, l.data(), 67), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>(67, 0x1F), r));
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>(67, 0xF8), l));
}

TEST(Shift, ChecksPointersThenLengthThenCount) {
  std::vector<Olk16s> v{1, 2, 3}, d{7, 8, 9};
  EXPECT_EQ(olksRShiftC_16s(v.data(), -1, d.data(), 3), olkStatusNegativeShift);
  EXPECT_EQ(olksLShiftC_16s_I(-1, d.data(), 3), olkStatusNegativeShift);
  EXPECT_EQ(olksLShiftC_32s(nullptr, 1, reinterpret_cast<Olk32s*>(d.data()), 1), olkStatusNullPointer);
  EXPECT_EQ(olksRShiftC_16s(v.data(), -1, nullptr, 3), olkStatusNullPointer);
  EXPECT_EQ(olksLShiftC_8u_I(-1, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksRShiftC_16s(v.data(), -1, d.data(), 0), olkStatusBadDataSize);
  EXPECT_EQ(olksRShiftC_16u_I(-1, reinterpret_cast<Olk16u*>(d.data()), -3), olkStatusBadDataSize);
  EXPECT_EQ(olksLShiftC_16u(reinterpret_cast<Olk16u*>(v.data()), 100, reinterpret_cast<Olk16u*>(d.data()), 0),
            olkStatusBadDataSize);
  EXPECT_TRUE(vectors_match({7, 8, 9}, d));  // a failed check writes nothing
}

}  // namespace
}  // namespace olks::test
