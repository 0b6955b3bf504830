// Integer subtraction through the public header: every form against the rule's definition (the second
// source minus the first, vector minus constant, constant minus vector), the shortcuts, sources that
// are also the destination, and the argument checks.
#include <climits>
#include <cstdint>
#include <vector>

#include "harness/harness.hpp"
#include "harness/pages.hpp"
#include "harness/scaled_ref.hpp"
#include "harness/zero_bound.hpp"

namespace olks::test {
namespace {

// 128 bits hold the exact difference for every part type used here. For 32-bit parts it reaches
// 2^32 - 1 in magnitude, too much for 32 bits.
template <class P> i128 second_minus_first(P x, P y) { return i128{y} - i128{x}; }
template <class P> i128 first_minus_second(P x, P y) { return i128{x} - i128{y}; }

// Left without a general definition: only the three part types specialised below have tables, and
// a call with another type does not link.
template <class P>
std::vector<ScaledRow<P>> rows();

// 8 is the last scale factor at which the largest difference survives: 255 / 256 rounds to 1, 255
// / 512 to 0. At -7 a difference of 1 is still 128, and one step lower every positive difference
// saturates. The constant is the second operand of each rule, so the vector-minus-constant forms
// take first_minus_second, and the Rev forms take the same rule as the element-wise ones.
template <>
std::vector<ScaledRow<Olk8u>> rows() {
  const auto sub = second_minus_first<Olk8u>, subc = first_minus_second<Olk8u>;
  return {
      {"olksSub_8u_Sfs", 8, -7, Shape::Each, sub, call_each<Olk8u>(olksSub_8u_Sfs)},
      {"olksSub_8u_ISfs", 8, -7, Shape::Each, sub, call_each_i<Olk8u>(olksSub_8u_ISfs)},
      {"olksSubC_8u_Sfs", 8, -7, Shape::Const, subc, call_const<Olk8u>(olksSubC_8u_Sfs)},
      {"olksSubC_8u_ISfs", 8, -7, Shape::Const, subc, call_const_i<Olk8u>(olksSubC_8u_ISfs)},
      {"olksSubCRev_8u_Sfs", 8, -7, Shape::Const, sub, call_const<Olk8u>(olksSubCRev_8u_Sfs)},
      {"olksSubCRev_8u_ISfs", 8, -7, Shape::Const, sub, call_const_i<Olk8u>(olksSubCRev_8u_ISfs)},
  };
}

// The largest difference is 65535, which gives 1 at scale factor 16 and 0 at 17. Subtraction never
// mixes real and imaginary parts, so the complex forms share this table and its rules; ConstPair
// marks a constant made of two parts. The forms without a scale factor carry 0 for both bounds,
// and their lambdas accept the extra argument only to match the common call.
template <>
std::vector<ScaledRow<Olk16s>> rows() {
  const auto sub = second_minus_first<Olk16s>, subc = first_minus_second<Olk16s>;
  return {
      {"olksSub_16s_Sfs", 16, -15, Shape::Each, sub, call_each<Olk16s>(olksSub_16s_Sfs)},
      {"olksSub_16s_ISfs", 16, -15, Shape::Each, sub, call_each_i<Olk16s>(olksSub_16s_ISfs)},
      {"olksSub_16sc_Sfs", 16, -15, Shape::Each, sub, call_each<Olk16sc>(olksSub_16sc_Sfs)},
      {"olksSub_16sc_ISfs", 16, -15, Shape::Each, sub, call_each_i<Olk16sc>(olksSub_16sc_ISfs)},
      {"olksSubC_16s_Sfs", 16, -15, Shape::Const, subc, call_const<Olk16s>(olksSubC_16s_Sfs)},
      {"olksSubC_16s_ISfs", 16, -15, Shape::Const, subc, call_const_i<Olk16s>(olksSubC_16s_ISfs)},
      {"olksSubC_16sc_Sfs", 16, -15, Shape::ConstPair, subc, call_const<Olk16sc>(olksSubC_16sc_Sfs)},
      {"olksSubC_16sc_ISfs", 16, -15, Shape::ConstPair, subc, call_const_i<Olk16sc>(olksSubC_16sc_ISfs)},
      {"olksSubCRev_16s_Sfs", 16, -15, Shape::Const, sub, call_const<Olk16s>(olksSubCRev_16s_Sfs)},
      {"olksSubCRev_16s_ISfs", 16, -15, Shape::Const, sub, call_const_i<Olk16s>(olksSubCRev_16s_ISfs)},
      {"olksSubCRev_16sc_Sfs", 16, -15, Shape::ConstPair, sub, call_const<Olk16sc>(olksSubCRev_16sc_Sfs)},
      {"olksSubCRev_16sc_ISfs", 16, -15, Shape::ConstPair, sub, call_const_i<Olk16sc>(olksSubCRev_16sc_ISfs)},
      {"olksSub_16s", 0, 0, Shape::Each, sub,
       call_each<Olk16s>([](const Olk16s* x, const Olk16s* y, Olk16s* d, int n, int) { return olksSub_16s(x, y, d, n); })},
      {"olksSub_16s_I", 0, 0, Shape::Each, sub,
       call_each_i<Olk16s>([](const Olk16s* x, Olk16s* d, int n, int) { return olksSub_16s_I(x, d, n); })},
      {"olksSubC_16s_I", 0, 0, Shape::Const, subc,
       call_const_i<Olk16s>([](Olk16s c, Olk16s* d, int n, int) { return olksSubC_16s_I(c, d, n); })},
  };
}

// The largest difference is 2^32 - 1, so scale factor 32 still gives 1 and 33 gives 0. At -30 a
// difference of 1 becomes 2^30 and fits; at -31 it would be 2^31 and saturate.
template <>
std::vector<ScaledRow<Olk32s>> rows() {
  const auto sub = second_minus_first<Olk32s>, subc = first_minus_second<Olk32s>;
  return {
      {"olksSub_32s_Sfs", 32, -30, Shape::Each, sub, call_each<Olk32s>(olksSub_32s_Sfs)},
      {"olksSub_32s_ISfs", 32, -30, Shape::Each, sub, call_each_i<Olk32s>(olksSub_32s_ISfs)},
      {"olksSub_32sc_Sfs", 32, -30, Shape::Each, sub, call_each<Olk32sc>(olksSub_32sc_Sfs)},
      {"olksSub_32sc_ISfs", 32, -30, Shape::Each, sub, call_each_i<Olk32sc>(olksSub_32sc_ISfs)},
      {"olksSubC_32s_Sfs", 32, -30, Shape::Const, subc, call_const<Olk32s>(olksSubC_32s_Sfs)},
      {"olksSubC_32s_ISfs", 32, -30, Shape::Const, subc, call_const_i<Olk32s>(olksSubC_32s_ISfs)},
      {"olksSubC_32sc_Sfs", 32, -30, Shape::ConstPair, subc, call_const<Olk32sc>(olksSubC_32sc_Sfs)},
      {"olksSubC_32sc_ISfs", 32, -30, Shape::ConstPair, subc, call_const_i<Olk32sc>(olksSubC_32sc_ISfs)},
      {"olksSubCRev_32s_Sfs", 32, -30, Shape::Const, sub, call_const<Olk32s>(olksSubCRev_32s_Sfs)},
      {"olksSubCRev_32s_ISfs", 32, -30, Shape::Const, sub, call_const_i<Olk32s>(olksSubCRev_32s_ISfs)},
      {"olksSubCRev_32sc_Sfs", 32, -30, Shape::ConstPair, sub, call_const<Olk32sc>(olksSubCRev_32sc_Sfs)},
      {"olksSubCRev_32sc_ISfs", 32, -30, Shape::ConstPair, sub, call_const_i<Olk32sc>(olksSubCRev_32sc_ISfs)},
  };
}

TEST(IntSub, Bytes_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk8u>()) check_scaled_row(r); }
TEST(IntSub, Words_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk16s>()) check_scaled_row(r); }
TEST(IntSub, Dwords_RuleAtEveryBoundAndOperand) { for (const auto& r : rows<Olk32s>()) check_scaled_row(r); }

TEST(IntSub, StatedValues) {
  // The first source is the one subtracted: 200 and 100 give -100, which is 0 at any scale factor,
  // while 100 and 200 give 100, doubled to 200 at -1. 255 over 2 is 127.5 and goes to 128; 128
  // over 256 is a tie and goes to 0.
  struct Row { Olk8u src1, src2; int s; Olk8u want; };
  for (const Row& r : std::vector<Row>{{200, 100, 0, 0}, {200, 100, -3, 0}, {200, 100, -8, 0}, {100, 200, -1, 200},
                                       {100, 200, -7, 255}, {0, 255, 1, 128}, {0, 255, 8, 1}, {0, 255, 9, 0},
                                       {0, 128, 8, 0}, {0, 3, 1, 2}}) {
    // Several expected results are 0, so the destination starts at another value and a missing
    // store is noticed.
    Olk8u d = 0x77;
    ASSERT_EQ(olksSub_8u_Sfs(&r.src1, &r.src2, &d, 1, r.s), olkStatusNoError);
    EXPECT_EQ(d, r.want) << +r.src2 << "-" << +r.src1 << " s=" << r.s;
  }
  const Olk16s lo = -32768, hi = 32767;
  // The difference is 65535. Halved it is 32767.5, whose even neighbour 32768 is again out of
  // range, so scale factor 1 saturates just as 0 does.
  for (auto [s, want] : std::vector<std::pair<int, Olk16s>>{{0, 32767}, {1, 32767}, {16, 1}, {17, 0}, {-16, 32767}}) {
    Olk16s d = 0;
    ASSERT_EQ(olksSub_16s_Sfs(&lo, &hi, &d, 1, s), olkStatusNoError);
    EXPECT_EQ(d, want) << s;
  }
  const Olk32s a = INT32_MIN, b = INT32_MAX;
  // 2^32 - 1 behaves alike: its half is a tie that goes to 2^31 and is then limited to the
  // maximum.
  for (auto [s, want] : std::vector<std::pair<int, Olk32s>>{{0, INT32_MAX}, {1, INT32_MAX}, {-31, INT32_MAX}, {32, 1}, {33, 0}}) {
    Olk32s d = 0;
    ASSERT_EQ(olksSub_32s_Sfs(&a, &b, &d, 1, s), olkStatusNoError);
    EXPECT_EQ(d, want) << s;
  }
  const Olk16sc x{-32768, 32767};
  Olk16sc y{};
  // -32768 - 1 and 32767 + 1 leave the range at opposite ends, one in each part of the same
  // element.
  ASSERT_EQ(olksSubC_16sc_Sfs(&x, Olk16sc{1, -1}, &y, 1, 0), olkStatusNoError);
  EXPECT_TRUE(y.re == -32768 && y.im == 32767);
}

// Byte constants: a zero constant subtracted below the saturation bound keeps zeros and turns the rest
// into 255, a constant c turns exactly the bytes above c into 255; a vector subtracted from a zero
// constant is 0 at every scale factor (without reading the vector).
TEST(IntSub, ByteConstantShortcuts) {
  std::vector<Olk8u> v(100);
  // The cast wraps modulo 256: i = 51 gives 255 and i = 52 gives 4. The values 0 and 10 occur
  // exactly once each, at i = 0 and i = 2, so both comparisons below meet their boundary.
  for (int i = 0; i < 100; ++i) v[i] = static_cast<Olk8u>(i * 5);
  auto w = v;
  ASSERT_EQ(olksSubC_8u_ISfs(0, w.data(), 100, -8), olkStatusNoError);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(w[i], v[i] ? 255 : 0);
  w = v;
  // At -8 a difference is multiplied by 256, so 15 - 10 is far past 255, while 10 - 10 stays 0 and
  // anything smaller is negative and becomes 0.
  ASSERT_EQ(olksSubC_8u_ISfs(10, w.data(), 100, -8), olkStatusNoError);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(w[i], v[i] > 10 ? 255 : 0);
  const ProtectedPage none(PROT_NONE);
  ASSERT_TRUE(none.ok());
  for (int s : {INT_MIN, -20, -1, 0, 1, 8, 100}) {
    std::vector<Olk8u> d(100, 7);
    ASSERT_EQ(olksSubCRev_8u_Sfs(none.as<const Olk8u>(), 0, d.data(), 100, s), olkStatusNoError);
    for (Olk8u x : d) EXPECT_EQ(x, 0) << s;
    w = v;
    ASSERT_EQ(olksSubCRev_8u_ISfs(0, w.data(), 100, s), olkStatusNoError);
    for (Olk8u x : w) EXPECT_EQ(x, 0) << s;
  }
  // 255 - v lies between 0 and 255 for every byte, so nothing is clipped and each result is exact.
  ASSERT_EQ(olksSubCRev_8u_Sfs(v.data(), 255, w.data(), 100, 0), olkStatusNoError);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(w[i], 255 - v[i]);
}

// A zero constant subtracted at scale factor 0 in place writes nothing.
TEST(IntSub, ZeroConstantInPlaceWritesNothing) {
  // A store to this page faults even when it would write back the value already there, so the four
  // calls must return before their loops.
  const ProtectedPage ro(PROT_READ, 3);
  ASSERT_TRUE(ro.ok());
  EXPECT_EQ(olksSubC_8u_ISfs(0, ro.as<Olk8u>(), 4096, 0), olkStatusNoError);
  EXPECT_EQ(olksSubC_16s_ISfs(0, ro.as<Olk16s>(), 2048, 0), olkStatusNoError);
  EXPECT_EQ(olksSubC_16s_I(0, ro.as<Olk16s>(), 2048), olkStatusNoError);
  EXPECT_EQ(olksSubC_32s_ISfs(0, ro.as<Olk32s>(), 1024, 0), olkStatusNoError);
}

TEST(IntSub, WordConstantValues) {
  const auto v = random_vec<Olk16s>(100, 11);
  std::vector<Olk16s> d(100);
  ASSERT_EQ(olksSubC_16s_Sfs(v.data(), 0, d.data(), 100, 0), olkStatusNoError);
  EXPECT_TRUE(vectors_match(v, d));
  const Olk16s odd[3] = {3, 5, -3};
  // With scale factor 1 a zero constant is no longer a copy: 1.5 and 2.5 go to 2, and -1.5 goes to
  // -2.
  ASSERT_EQ(olksSubC_16s_Sfs(odd, 0, d.data(), 3, 1), olkStatusNoError);
  EXPECT_EQ(d[0], 2); EXPECT_EQ(d[1], 2); EXPECT_EQ(d[2], -2);
  Olk16s n[2] = {-32768, 5};
  // 0 - (-32768) is 32768 and must saturate; a plain 16-bit negation would return -32768 again.
  ASSERT_EQ(olksSubCRev_16s_ISfs(0, n, 2, 0), olkStatusNoError);
  EXPECT_EQ(n[0], 32767); EXPECT_EQ(n[1], -5);
  Olk16s m[3] = {0, 1, -1};
  // Subtracting -32768 adds 32768. Only -1 lands on 32767 exactly; 0 and 1 reach it by saturation,
  // so adding a wrapped constant would fail here.
  ASSERT_EQ(olksSubC_16s_ISfs(-32768, m, 3, 0), olkStatusNoError);
  EXPECT_EQ(m[0], 32767); EXPECT_EQ(m[1], 32767); EXPECT_EQ(m[2], 32767);
}

// Every out-of-place form may be handed a source as its destination (either source of the element-wise
// forms) and stores what it stores into a separate vector, at every scale factor.
template <class P>
void check_dst_is_source(const ScaledRow<P>& row) {
  // The in-place forms are told apart by the suffix of their name, so a new row must keep that
  // naming to be skipped here.
  if (row.name.ends_with("_I") || row.name.ends_with("_ISfs")) return;
  const auto x = random_vec<P>(300, 31), y = random_vec<P>(300, 32);  // constants: y[0], y[1]
  // A zero bound of 0 marks a form without a scale factor. Its call ignores s, so other factors
  // would only repeat the same run.
  const auto factors = row.zero == 0 ? std::vector<int>{0} : scale_factors(row.zero, row.sat);
  for (int s : factors) {
    std::vector<P> want(x.size()), o = x;
    ASSERT_EQ(row.call(x, y, want, s), olkStatusNoError);
    ASSERT_EQ(row.call(o, y, o, s), olkStatusNoError);
    EXPECT_TRUE(vectors_match(want, o)) << row.name << " into the first source, s=" << s;
    // The constant forms have no second source vector; y merely supplies their constant.
    if (row.shape != Shape::Each) continue;
    o = y;
    ASSERT_EQ(row.call(x, o, o, s), olkStatusNoError);
    EXPECT_TRUE(vectors_match(want, o)) << row.name << " into the second source, s=" << s;
  }
}

TEST(IntSub, DestinationIsASource) {
  for (const auto& r : rows<Olk8u>()) check_dst_is_source(r);
  for (const auto& r : rows<Olk16s>()) check_dst_is_source(r);
  for (const auto& r : rows<Olk32s>()) check_dst_is_source(r);
}

// Every scaled form zero-fills above its own zero bound, reading no source.
TEST(IntSub, AboveZeroBoundReadsNoSource) {
  // The bound depends on the part width alone. Complex forms share the bound of the real ones,
  // since each part is a single difference.
  for (const ZeroBoundRow& r : std::vector<ZeroBoundRow>{
           OLKS_ZB(each, olksSub_8u_Sfs, 8), OLKS_ZB(each_i, olksSub_8u_ISfs, 8),
           OLKS_ZB(const, olksSubC_8u_Sfs, 8), OLKS_ZB(const_i, olksSubC_8u_ISfs, 8),
           OLKS_ZB(const, olksSubCRev_8u_Sfs, 8), OLKS_ZB(const_i, olksSubCRev_8u_ISfs, 8),
           OLKS_ZB(each, olksSub_16s_Sfs, 16), OLKS_ZB(each_i, olksSub_16s_ISfs, 16),
           OLKS_ZB(each, olksSub_16sc_Sfs, 16), OLKS_ZB(each_i, olksSub_16sc_ISfs, 16),
           OLKS_ZB(const, olksSubC_16s_Sfs, 16), OLKS_ZB(const_i, olksSubC_16s_ISfs, 16),
           OLKS_ZB(const, olksSubC_16sc_Sfs, 16), OLKS_ZB(const_i, olksSubC_16sc_ISfs, 16),
           OLKS_ZB(const, olksSubCRev_16s_Sfs, 16), OLKS_ZB(const_i, olksSubCRev_16s_ISfs, 16),
           OLKS_ZB(const, olksSubCRev_16sc_Sfs, 16), OLKS_ZB(const_i, olksSubCRev_16sc_ISfs, 16),
           OLKS_ZB(each, olksSub_32s_Sfs, 32), OLKS_ZB(each_i, olksSub_32s_ISfs, 32),
           OLKS_ZB(each, olksSub_32sc_Sfs, 32), OLKS_ZB(each_i, olksSub_32sc_ISfs, 32),
           OLKS_ZB(const, olksSubC_32s_Sfs, 32), OLKS_ZB(const_i, olksSubC_32s_ISfs, 32),
           OLKS_ZB(const, olksSubC_32sc_Sfs, 32), OLKS_ZB(const_i, olksSubC_32sc_ISfs, 32),
           OLKS_ZB(const, olksSubCRev_32s_Sfs, 32), OLKS_ZB(const_i, olksSubCRev_32s_ISfs, 32),
           OLKS_ZB(const, olksSubCRev_32sc_Sfs, 32), OLKS_ZB(const_i, olksSubCRev_32sc_ISfs, 32)})
    check_zero_bound(r);
}

TEST(IntSub, ArgumentChecks) {
  Olk32s v[2] = {};
  Olk32sc c[1] = {};
  EXPECT_EQ(olksSub_32s_Sfs(v, nullptr, v, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSub_32s_Sfs(v, v, v, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSubCRev_8u_Sfs(nullptr, 0, nullptr, -1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSubC_16s_I(0, nullptr, 0), olkStatusNullPointer);
  // The complex forms check the length first: three null pointers with length 0 give the size
  // error, whereas the real forms above report the null pointer for the same combination. With a
  // valid length, the null destination below is reported.
  EXPECT_EQ(olksSub_16sc_Sfs(nullptr, nullptr, nullptr, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSub_32sc_ISfs(nullptr, nullptr, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSub_32sc_Sfs(c, c, nullptr, 1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSubC_32sc_ISfs(Olk32sc{}, c, 0, 0), olkStatusBadDataSize);
  // The constant 0 would fill this vector with zeros if the shortcut ran before the length check,
  // so unchanged contents show that both failed calls stored nothing.
  Guarded<Olk8u> g(std::vector<Olk8u>{5, 6, 7}, 3);
  EXPECT_EQ(olksSubCRev_8u_ISfs(0, g.data(), 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSub_8u_ISfs(nullptr, g.data(), 3, 0), olkStatusNullPointer);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>{5, 6, 7}, g.vec()));
  EXPECT_TRUE(g.intact());
}

}  // namespace
}  // namespace olks::test
