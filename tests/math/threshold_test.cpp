// Real thresholds through the public header: the four comparison rules on signed zeros and NaNs,
// integer extremes, the relOp rule, the two-sided form and the checks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Copies the bits through memcpy, so a test can build a value that no literal spells reliably,
// such as a NaN with a chosen sign, payload or signalling bit.
float fbits(std::uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }
double dbits(std::uint64_t b) { double d; std::memcpy(&d, &b, 8); return d; }

// The vector comes in by value, so an in-place run overwrites a private copy and the caller's
// input stays intact for the next run. In place, both arguments of the call are the same pointer,
// and the call itself has to choose the matching form.
template <class T, class Call>
std::vector<T> out_of(std::vector<T> v, Call&& call, bool in_place) {
  // The status is checked with EXPECT because the ASSERT macros return without a value, which does
  // not compile in a function that returns a vector.
  if (in_place) { EXPECT_EQ(call(v.data(), v.data()), 0); return v; }
  std::vector<T> d(v.size());
  EXPECT_EQ(call(v.data(), d.data()), 0);
  return d;
}

// The expectations follow the order of the bit patterns: negative NaNs, -Inf, negative numbers,
// -0, +0, positive numbers, +Inf, positive NaNs. An ordinary float comparison would treat the two
// zeros as equal and leave each NaN unordered. The replacement value 9 does not occur in the
// input, so a replaced element is easy to tell apart.
TEST(Threshold, ValueFormsTotalOrder32f) {
  const float pn = fbits(0x7FC00000), nn = fbits(0xFFC00000), sn = fbits(0x7F800001);
  const std::vector<float> v{-0.0f, 0.0f, pn, nn, sn, 0.5f, 2.0f, -INFINITY, INFINITY};
  for (bool ip : {false, true}) {
    // The in-place branch ignores s, because out_of passes the same buffer as s and d and that
    // buffer already holds the input. The length 9 is the size of v and has to change with it.
    auto lt = [&](float level) {
      return out_of(v, [&](const float* s, float* d) { return ip ? olksThreshold_LTVal_32f_I(d, 9, level, 9.0f) : olksThreshold_LTVal_32f(s, d, 9, level, 9.0f); }, ip);
    };
    auto gt = [&](float level) {
      return out_of(v, [&](const float* s, float* d) { return ip ? olksThreshold_GTVal_32f_I(d, 9, level, 9.0f) : olksThreshold_GTVal_32f(s, d, 9, level, 9.0f); }, ip);
    };
    // Level +0: -0 is below it; level -0: neither zero is below.
    auto r = lt(0.0f);
    EXPECT_EQ(r[0], 9.0f);
    // A plain equality would also accept -0 here, so the zeros are compared by their bits.
    EXPECT_TRUE(same_bits(r[1], 0.0f));
    r = lt(-0.0f);
    EXPECT_TRUE(same_bits(r[0], -0.0f));
    EXPECT_TRUE(same_bits(r[1], 0.0f));
    // Level 1: the negative NaN is below, the positive ones stay (bits unchanged, signalling too).
    r = lt(1.0f);
    EXPECT_TRUE(same_bits(r[2], pn));
    EXPECT_EQ(r[3], 9.0f);
    EXPECT_TRUE(same_bits(r[4], sn));
    EXPECT_EQ(r[5], 9.0f);
    EXPECT_EQ(r[7], 9.0f);
    // The greater rule mirrors this: both positive NaNs lie above level 1, the signalling one
    // included, since 0x7F800001 is just past the +Inf pattern 0x7F800000. The negative NaN is
    // lowest in the order and stays.
    r = gt(1.0f);
    EXPECT_EQ(r[2], 9.0f);
    EXPECT_TRUE(same_bits(r[3], nn));
    EXPECT_EQ(r[4], 9.0f);
    EXPECT_EQ(r[6], 9.0f);
    EXPECT_EQ(r[8], 9.0f);
    // The largest pattern: nothing lies above it.
    r = gt(fbits(0x7FFFFFFF));
    EXPECT_TRUE(vectors_match(v, r));
  }
}

TEST(Threshold, DoubleForms) {
  // The payload of 1 makes a NaN that was passed through distinguishable from a freshly generated
  // default NaN.
  const double pn = dbits(0x7FF8000000000001ull), nn = dbits(0xFFF8000000000001ull), sn = dbits(0x7FF0000000000001ull);
  // In place (total order) against the copy form (double comparison) on -0.
  std::vector<double> v{-0.0, 1.0};
  auto ip = v;
  ASSERT_EQ(olksThreshold_LTVal_64f_I(ip.data(), 2, 0.0, 7.0), 0);
  EXPECT_EQ(ip[0], 7.0);
  std::vector<double> cp(2);
  // The double comparison finds -0 equal to level +0, hence not below it, and the element keeps
  // its sign bit. The in-place call above replaced the same element with 7.
  ASSERT_EQ(olksThreshold_LTVal_64f(v.data(), cp.data(), 2, 0.0, 7.0), 0);
  EXPECT_TRUE(same_bits(cp[0], -0.0));
  // Copy forms: LTVal replaces NaNs, GTVal keeps them (signalling ones quiet).
  const std::vector<double> w{pn, sn, 3.0};
  std::vector<double> d(3);
  // LTVal behaves as "keep if x >= level" and GTVal as "replace if x > level". Both comparisons
  // are false for a NaN, so the first rule replaces it and the second keeps it.
  ASSERT_EQ(olksThreshold_LTVal_64f(w.data(), d.data(), 3, 1.0, 7.0), 0);
  EXPECT_EQ(d[0], 7.0);
  EXPECT_EQ(d[1], 7.0);
  EXPECT_EQ(d[2], 3.0);
  ASSERT_EQ(olksThreshold_GTVal_64f(w.data(), d.data(), 3, 1.0, 7.0), 0);
  EXPECT_TRUE(same_bits(d[0], pn));
  // Quieting sets the top fraction bit and leaves the payload: 0x7FF0000000000001 becomes
  // 0x7FF8000000000001, which is also the pattern of pn.
  EXPECT_TRUE(same_bits(d[1], dbits(0x7FF8000000000001ull)));
  EXPECT_EQ(d[2], 7.0);
  // In-place clamp, total order: level +0 raises -0; level 5 with the greater rule lowers +Inf and
  // positive NaNs, negative NaNs stay.
  std::vector<double> z{-0.0, -1.0, 2.0};
  // The clamp has to write the level's own pattern over -0. The bit check on z[0] matters, because
  // an untouched -0 would still compare equal to 0.
  ASSERT_EQ(olksThreshold_64f_I(z.data(), 3, 0.0, olkCompareLess), 0);
  EXPECT_TRUE(same_bits(z[0], 0.0));
  EXPECT_EQ(z[1], 0.0);
  EXPECT_EQ(z[2], 2.0);
  std::vector<double> g{INFINITY, pn, nn, sn, 6.0, 4.0, -INFINITY};
  ASSERT_EQ(olksThreshold_GT_64f_I(g.data(), 7, 5.0), 0);
  EXPECT_EQ(g[0], 5.0);
  EXPECT_EQ(g[1], 5.0);
  EXPECT_TRUE(same_bits(g[2], nn));
  EXPECT_EQ(g[3], 5.0);
  EXPECT_EQ(g[4], 5.0);
  EXPECT_EQ(g[5], 4.0);
  EXPECT_EQ(g[6], -INFINITY);
  // Copy clamp: plain comparison.
  std::vector<double> c{-3.0, 2.0, 9.0}, cd(3);
  ASSERT_EQ(olksThreshold_LT_64f(c.data(), cd.data(), 3, 1.0), 0);
  EXPECT_EQ(cd, (std::vector<double>{1.0, 2.0, 9.0}));
  ASSERT_EQ(olksThreshold_64f(c.data(), cd.data(), 3, 1.0, olkCompareGreater), 0);
  EXPECT_EQ(cd, (std::vector<double>{-3.0, 1.0, 1.0}));
}

// The results are those of MAXPS (less) and MINPS (greater) with the level as the second operand:
// these instructions return the second operand when either input is a NaN or when both are zeros.
// Swapping the operands would keep NaN elements and the sign of -0, and would break the checks
// below.
TEST(Threshold, SingleClampSseRule) {
  const float nan = fbits(0x7FC00001);
  std::vector<float> v{nan, -0.0f, 3.0f, -3.0f};
  for (OlkCompareOp op : {olkCompareLess, olkCompareGreater}) {
    std::vector<float> d(4);
    ASSERT_EQ(olksThreshold_32f(v.data(), d.data(), 4, 0.0f, op), 0);
    EXPECT_TRUE(same_bits(d[0], 0.0f)) << "a NaN element becomes the level";
    EXPECT_TRUE(same_bits(d[1], 0.0f)) << "an equal element takes the level's pattern";
    EXPECT_EQ(d[2], op == olkCompareLess ? 3.0f : 0.0f);
    EXPECT_EQ(d[3], op == olkCompareLess ? 0.0f : -3.0f);
    // The payload is distinctive so that the bit check proves the level itself was written, not
    // some other NaN. A NaN level is accepted here with status 0.
    const float nl = fbits(0xFFC12345);
    ASSERT_EQ(olksThreshold_32f(v.data(), d.data(), 4, nl, op), 0);
    for (float x : d) EXPECT_TRUE(same_bits(x, nl)) << "a NaN level turns every element into it";
  }
  // Only relOp 4 is greater: 1, 2, 3, -1 behave as 0.
  auto base = random_vec<float>(300, 5, true);
  // ref first holds the result for relOp 0, the less rule, and serves as reference for the other
  // relOp values, in both placements, and for the LT form.
  std::vector<float> ref(300);
  ASSERT_EQ(olksThreshold_32f(base.data(), ref.data(), 300, 0.25f, 0), 0);
  for (OlkCompareOp op : {1, 2, 3, -1}) {
    std::vector<float> d(300);
    ASSERT_EQ(olksThreshold_32f(base.data(), d.data(), 300, 0.25f, op), 0);
    EXPECT_TRUE(vectors_match(ref, d)) << op;
    auto in = base;
    ASSERT_EQ(olksThreshold_32f_I(in.data(), 300, 0.25f, op), 0);
    EXPECT_TRUE(vectors_match(ref, in)) << op;
  }
  std::vector<float> lt(300), gt(300);
  ASSERT_EQ(olksThreshold_LT_32f(base.data(), lt.data(), 300, 0.25f), 0);
  EXPECT_TRUE(vectors_match(ref, lt));
  ASSERT_EQ(olksThreshold_GT_32f(base.data(), gt.data(), 300, 0.25f), 0);
  // Reuses ref for the greater rule, so the comparison with lt has to come before this call.
  ASSERT_EQ(olksThreshold_32f(base.data(), ref.data(), 300, 0.25f, olkCompareGreater), 0);
  EXPECT_TRUE(vectors_match(ref, gt));
}

TEST(Threshold, Integers) {
  const std::vector<Olk16s> v{-32768, -1, 0, 7, 32767};
  std::vector<Olk16s> d(5);
  // A level at the end of the type's range selects nothing: no value is below -32768, and none is
  // above 32767 in the next call.
  ASSERT_EQ(olksThreshold_16s(v.data(), d.data(), 5, -32768, olkCompareLess), 0);
  EXPECT_EQ(d, v);
  ASSERT_EQ(olksThreshold_16s(v.data(), d.data(), 5, 32767, olkCompareGreater), 0);
  EXPECT_EQ(d, v);
  ASSERT_EQ(olksThreshold_LT_16s(v.data(), d.data(), 5, 0), 0);
  EXPECT_EQ(d, (std::vector<Olk16s>{0, 0, 0, 7, 32767}));
  ASSERT_EQ(olksThreshold_GT_16s(v.data(), d.data(), 5, 0), 0);
  EXPECT_EQ(d, (std::vector<Olk16s>{-32768, -1, 0, 0, 0}));
  // The clamps cannot show whether the comparison is strict, since an element equal to the level
  // gives the same result either way. The value forms can: 0 at level 0 stays 0 instead of
  // becoming 99, and below 7 at level 7 does not become -99.
  ASSERT_EQ(olksThreshold_LTVal_16s(v.data(), d.data(), 5, 0, 99), 0);
  EXPECT_EQ(d, (std::vector<Olk16s>{99, 99, 0, 7, 32767}));
  ASSERT_EQ(olksThreshold_GTVal_16s(v.data(), d.data(), 5, 7, -99), 0);
  EXPECT_EQ(d, (std::vector<Olk16s>{-32768, -1, 0, 7, -99}));
  std::vector<Olk32s> w{INT32_MIN, -5, 5, INT32_MAX};
  // INT32_MIN against a positive level catches a comparison made by subtraction: INT32_MIN - 5
  // wraps around to 2147483643, which would look greater than the level.
  ASSERT_EQ(olksThreshold_LT_32s_I(w.data(), 4, 5), 0);
  EXPECT_EQ(w, (std::vector<Olk32s>{5, 5, 5, INT32_MAX}));
  std::vector<Olk32s> w2{INT32_MIN, 0}, wd(2);
  ASSERT_EQ(olksThreshold_LT_32s(w2.data(), wd.data(), 2, INT32_MIN), 0);
  EXPECT_EQ(wd, w2);
}

TEST(Threshold, TwoSided) {
  std::vector<Olk16s> v{3, 6, 7, 8, 12};
  std::vector<Olk16s> d(5);
  // After the length come the lower level, its value, the upper level and its value. Equal levels
  // are allowed: with both at 7, the elements 3 and 6 become -1, 8 and 12 become 100, and 7 is
  // neither below nor above and stays.
  ASSERT_EQ(olksThreshold_LTValGTVal_16s(v.data(), d.data(), 5, 7, -1, 7, 100), 0);
  EXPECT_EQ(d, (std::vector<Olk16s>{-1, -1, 7, 100, 100}));
  EXPECT_EQ(olksThreshold_LTValGTVal_16s(v.data(), d.data(), 5, 7, -1, 6, 100), olkStatusBadThresholdBounds);
  const std::vector<float> f{NAN, 0.0f, 5.0f, 20.0f};
  std::vector<float> fd(4);
  // The NaN takes the lower value, as if it were below the lower level. No NaN is left in the
  // output, so the vectors can be compared with plain equality.
  ASSERT_EQ(olksThreshold_LTValGTVal_32f(f.data(), fd.data(), 4, 1.0f, -1.0f, 10.0f, 11.0f), 0);
  EXPECT_EQ(fd, (std::vector<float>{-1.0f, -1.0f, 5.0f, 11.0f}));
  // The levels are accepted only when lower <= upper holds, and a NaN on either side makes that
  // false. The double form below is given its NaN as the upper level.
  EXPECT_EQ(olksThreshold_LTValGTVal_32f(f.data(), fd.data(), 4, NAN, 0, 1, 0), olkStatusBadThresholdBounds);
  // These arguments also have crossed levels, and the next call has a bad length as well, so the
  // two calls fix the pointer check as the first one.
  EXPECT_EQ(olksThreshold_LTValGTVal_64f_I(nullptr, 4, 1, 0, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LTValGTVal_64f_I(nullptr, 0, 1, 0, 0, 0), olkStatusNullPointer);
  std::vector<double> dd{1, 2, 3};
  EXPECT_EQ(olksThreshold_LTValGTVal_64f_I(dd.data(), 0, 5, 0, 1, 0), olkStatusBadDataSize);  // length before bounds
  EXPECT_EQ(olksThreshold_LTValGTVal_64f_I(dd.data(), 3, 2, 0, NAN, 0), olkStatusBadThresholdBounds);
  ASSERT_EQ(olksThreshold_LTValGTVal_64f_I(dd.data(), 3, 2, -7, 2, 70), 0);
  EXPECT_EQ(dd, (std::vector<double>{-7, 2, 70}));
}

TEST(Threshold, Checks) {
  float f[3] = {1, 2, 3};
  EXPECT_EQ(olksThreshold_32f(nullptr, f, 3, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_32f(f, nullptr, 3, 0, 0), olkStatusNullPointer);
  // The NaN level plays no part in the status: the real single-precision clamp accepts one, so the
  // length is the error reported.
  EXPECT_EQ(olksThreshold_32f_I(f, 0, NAN, 4), olkStatusBadDataSize);
  EXPECT_EQ(olksThreshold_LTVal_32f_I(nullptr, 0, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_GT_64f(nullptr, nullptr, -1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LT_32s_I(nullptr, 1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LT_32s(reinterpret_cast<const Olk32s*>(f), reinterpret_cast<Olk32s*>(f), 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(f[0], 1);
  // Negative levels are accepted by the real forms.
  ASSERT_EQ(olksThreshold_32f_I(f, 3, -5.0f, 0), 0);
  EXPECT_EQ(f[0], 1);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// The rule is 1/x above the level in magnitude, and 1/level with the sign of x otherwise. At level
// 0 a zero element gives infinity and a warning status, yet the whole output is still written.
// Unlike the single-precision form, -0 gives +Inf here.
TEST(ThresholdInv, Double) {
  std::vector<double> z{0.0, -0.0, 2.0, 4.0, -8.0};
  std::vector<double> d(5);
  EXPECT_EQ(olksThreshold_LTInv_64f(z.data(), d.data(), 5, 0.0), olkStatusInvThreshInfResult);
  EXPECT_EQ(d, (std::vector<double>{INFINITY, INFINITY, 0.5, 0.25, -0.125}));
  // These are powers of two, whose reciprocals and products are exact, so exact equality holds
  // whether an element is divided alone or shares a division with others.
  std::vector<double> p{1, 2, 4, 8, 0.5, 0.25, -2, -4, 16};
  ASSERT_EQ(olksThreshold_LTInv_64f_I(p.data(), 9, 0.0), 0);
  EXPECT_EQ(p, (std::vector<double>{1, 0.5, 0.25, 0.125, 2, 4, -0.5, -0.25, 0.0625}));
  // With level 2, the element 0 gives 1/2 and -1 gives -1/2, while 4 and 3 lie above the level and
  // are inverted as they are.
  std::vector<double> l{0.0, -1.0, 4.0, 3.0, -0.0};
  ASSERT_EQ(olksThreshold_LTInv_64f(l.data(), d.data(), 5, 2.0), 0);
  EXPECT_EQ(d[0], 0.5);
  EXPECT_EQ(d[1], -0.5);
  EXPECT_EQ(d[2], 0.25);
  EXPECT_EQ(d[3], 1.0 / 3.0);
  // Shared divisions only where every step stays normal: tiny pairs above a tinier level, huge pairs.
  std::vector<double> t{1e-200, 1e-200, 1e300, 1e300, 1e-200, 1e-200, 3e-170, 1e-160};
  std::vector<double> td(8);
  ASSERT_EQ(olksThreshold_LTInv_64f(t.data(), td.data(), 8, 1e-300), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(td[k], 1.0 / t[k]) << k;
  ASSERT_EQ(olksThreshold_LTInv_64f(t.data(), td.data(), 8, 0.0), 0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(td[k], 1.0 / t[k]) << k;
  // Shared reciprocals round twice: within 2 units in the last place of 1/x.
  const auto v = random_vec<double>(1001, 3, false);
  std::vector<double> a(1001), b = v;
  ASSERT_EQ(olksThreshold_LTInv_64f(v.data(), a.data(), 1001, 1e-3), 0);
  ASSERT_EQ(olksThreshold_LTInv_64f_I(b.data(), 1001, 1e-3), 0);
  EXPECT_TRUE(vectors_match(a, b));
  for (std::size_t k = 0; k < v.size(); ++k) {
    // Elements within the level become 1e3 with the sign of the element, 1e3 being 1/level.
    const double want = std::fabs(v[k]) > 1e-3 ? 1.0 / v[k] : (v[k] < 0 ? -1e3 : 1e3);
    EXPECT_LE(ulp_distance(a[k], want), 2u) << k;
  }
  // Checks: pointers, length, then the level.
  EXPECT_EQ(olksThreshold_LTInv_64f(nullptr, d.data(), 5, -1.0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LTInv_64f(z.data(), d.data(), 0, -1.0), olkStatusBadDataSize);
  EXPECT_EQ(olksThreshold_LTInv_64f(z.data(), d.data(), 5, -1.0), olkStatusNegativeThresholdLevel);
  EXPECT_EQ(olksThreshold_LTInv_64f_I(z.data(), 5, NAN), olkStatusNegativeThresholdLevel);
  EXPECT_EQ(z[0], 0.0);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// Gives the nested braces a type: with auto alone, a list of brace lists cannot be deduced.
std::vector<Olk64fc> cvec(std::initializer_list<Olk64fc> l) { return l; }

// Here p stands for re^2 + im^2, which is compared with level^2, and a selected element is
// multiplied by sqrt(level^2 / p). For {0.3, 0.4} at level 2 that is sqrt(4 / 0.25) = 4, giving
// {1.2, 1.6}. With p = 0 there is no direction to scale along, hence the special case.
TEST(ThresholdComplex, Double) {
  auto v = cvec({{0, -0.0}, {NAN, 1}, {1, 0}, {1.2, 1.6}, {0.3, 0.4}, {-0.0, 0}});
  auto w = v;
  ASSERT_EQ(olksThreshold_LT_64fc_I(w.data(), 6, 2.0), 0);
  EXPECT_TRUE(same_bits(w[0], Olk64fc{2, -0.0}));  // p = 0: the real part takes the level
  EXPECT_TRUE(same_bits(w[1], Olk64fc{2, 1}));     // unordered: selected, then as p = 0
  EXPECT_TRUE(same_bits(w[2], Olk64fc{2, 0}));
  EXPECT_TRUE(same_bits(w[3], v[3]));  // on the level: unchanged
  EXPECT_TRUE(same_bits(w[4], Olk64fc{1.2, 1.6}));
  EXPECT_TRUE(same_bits(w[5], Olk64fc{2, 0}));
  std::vector<Olk64fc> d(6);
  ASSERT_EQ(olksThreshold_64fc(v.data(), d.data(), 6, 2.0, 3), 0);  // relOp 3 acts as less-than
  EXPECT_TRUE(vectors_match(w, d, true));
  auto g = cvec({{30, 40}, {3, 4}, {-1, 0.5}, {0, 0}});
  std::vector<Olk64fc> gd(4);
  ASSERT_EQ(olksThreshold_GT_64fc(g.data(), gd.data(), 4, 5.0), 0);
  // The factor is written in the same form as the rule, 5^2 over 30^2 + 40^2, because the results
  // are compared bit for bit. The literal 0.1 or a quotient of magnitudes could round differently.
  const double s = std::sqrt(25.0 / 2500.0);
  EXPECT_TRUE(same_bits(gd[0], Olk64fc{30 * s, 40 * s}));
  EXPECT_TRUE(same_bits(gd[1], g[1]));
  EXPECT_TRUE(same_bits(gd[2], g[2]));
  // At level 0 the factor is 0, and multiplying keeps the sign: -1 * 0 is -0. The zero element is
  // not above the level and is left alone.
  ASSERT_EQ(olksThreshold_GT_64fc(g.data(), gd.data(), 4, 0.0), 0);
  EXPECT_TRUE(same_bits(gd[0], Olk64fc{0, 0}));
  EXPECT_TRUE(same_bits(gd[2], Olk64fc{-0.0, 0}));
  EXPECT_TRUE(same_bits(gd[3], Olk64fc{0, 0}));
  // No p lies below 0, so the less rule at level 0 is a plain copy.
  ASSERT_EQ(olksThreshold_LT_64fc(g.data(), gd.data(), 4, 0.0), 0);
  EXPECT_TRUE(vectors_match(g, gd));
  // The x87 range: p = 2e400 exists, the element takes magnitude 1.
  auto h = cvec({{1e200, 1e200}});
  ASSERT_EQ(olksThreshold_GT_64fc_I(h.data(), 1, 1.0), 0);
  EXPECT_LE(ulp_distance(h[0].re, std::sqrt(0.5)), 1u);
  EXPECT_EQ(h[0].re, h[0].im);
  // Values.
  auto lv = cvec({{1, 1}, {3, 4}, {10, 0}, {1e200, 0}});
  std::vector<Olk64fc> ld(4);
  // {1, 1} has p = 2 < 25 and is replaced, while {3, 4} has p = 25 and stays because the
  // comparison is strict. For 1e200, p is beyond the double range but must still compare as above
  // the level.
  ASSERT_EQ(olksThreshold_LTVal_64fc(lv.data(), ld.data(), 4, 5.0, Olk64fc{7, 8}), 0);
  EXPECT_TRUE(same_bits(ld[0], Olk64fc{7, 8}));
  EXPECT_TRUE(same_bits(ld[1], lv[1]));
  EXPECT_TRUE(same_bits(ld[2], lv[2]));
  ASSERT_EQ(olksThreshold_GTVal_64fc_I(lv.data(), 4, 1e199, Olk64fc{7, 8}), 0);  // p = 1e400 > 1e398
  EXPECT_TRUE(same_bits(lv[3], Olk64fc{7, 8}));
  EXPECT_TRUE(same_bits(lv[2], Olk64fc{10, 0}));
  // Checks: pointers, length, then the level (-19 for negative or NaN).
  EXPECT_EQ(olksThreshold_LT_64fc_I(nullptr, 0, -1.0), olkStatusNullPointer);
  EXPECT_EQ(olksThreshold_LT_64fc_I(w.data(), 0, -1.0), olkStatusBadDataSize);
  EXPECT_EQ(olksThreshold_LT_64fc_I(w.data(), 6, -0.5), olkStatusNegativeThresholdLevel);
  EXPECT_EQ(olksThreshold_GTVal_64fc(g.data(), gd.data(), 4, NAN, Olk64fc{1, 1}), olkStatusNegativeThresholdLevel);
  EXPECT_EQ(olksThreshold_LTInv_64fc(g.data(), gd.data(), 4, -2.0), olkStatusNegativeThresholdLevel);
}

// Elements whose squares, level^2, factor or results leave the double range, and the less rule's
// p = 0 and NaN elements: each element's bits as the x87 gives them with 53-bit significands, in every
// clamping form (generic relOp, LT/GT, in place and copy), at every position among elements on the
// level (which stay).
std::uint64_t bits64(double x) { std::uint64_t b; std::memcpy(&b, &x, 8); return b; }

TEST(ThresholdComplex, DoubleX87Range) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // re and im hold the expected results as bit patterns, so signed zeros, NaN payloads and the
  // last bit of the rounding are checked too.
  struct Case { Olk64fc z; double level; bool greater; std::uint64_t re, im; };
  // In the first row the magnitude is 5e-200 and the factor 4e199, which leads to about 1.2 and
  // 1.6. Computed in double, p = 25e-400 would be 0 and the element would wrongly take the path
  // for p = 0.
  const Case cases[] = {
      {{3e-200, 4e-200}, 2, false, 0x3FF3333333333334, 0x3FF999999999999A},  // p underflows in double
      {{-0.0, 0x1p-1074}, 1, false, 0x8000000000000000, 0x3FF0000000000000},
      {{3e200, 4e200}, 1, true, 0x3FE3333333333333, 0x3FE9999999999999},     // p overflows in double
      {{0, -0.0}, 2, false, 0x4000000000000000, 0x8000000000000000},         // imaginary part kept
      {{-0.0, 0}, 2, false, 0x4000000000000000, 0x0000000000000000},
      {{nan, 1}, 2, false, 0x4000000000000000, 0x3FF0000000000000},           // unordered: selected
      {{1, nan}, 2, false, 0x4000000000000000, bits64(nan)},
      {{nan, 1}, 2, true, bits64(nan), 0x3FF0000000000000},                   // greater: kept
      {{nan, 1}, 0, false, 0x0000000000000000, 0x3FF0000000000000},
      {{3e-171, 4e-171}, 1e-170, false, 0x1C972FEDFC9524D2, 0x1C9EEA92A61C3118},  // level^2 underflows
      {{3e-170, 4e-170}, 1e-170, true, 0x1C972FEDFC9524D3, 0x1C9EEA92A61C3118},
      {{3e200, 4e200}, 1e200, true, 0x6969155103027606, 0x6970B8E0ACAC4EAF},
      {{1e-160, 1}, 0.5, true, 0x1EA67E9C127B6E74, 0x3FE0000000000000},
      {{0x1p-1074, 0x1p-1074}, 1e300, false, 0x7E30E4D50F99B211, 0x7E30E4D50F99B211},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.z.re << " " << c.z.im << " level " << c.level << (c.greater ? " GT" : " LT"));
    // Its p equals level^2, so neither strict rule selects it. Any change to such a neighbour
    // means the handling of the special element has spilled over.
    const Olk64fc on{c.level, 0};  // exactly on the level: never replaced
    // The special element visits each index of several short lengths, so a result that depends on
    // how elements are grouped or on the tail shows up.
    for (int n : {1, 2, 3, 5}) {
      for (int at = 0; at < n; ++at) {
        std::vector<Olk64fc> v(n, on);
        v[at] = c.z;
        const OlkCompareOp op = c.greater ? olkCompareGreater : olkCompareLess;
        for (int form = 0; form < 4; ++form) {
          // The output starts as {7, 7}, so an element that a copy form fails to write is noticed.
          // The in-place forms copy w into d, which lets one loop check the four forms.
          std::vector<Olk64fc> w = v, d(n, Olk64fc{7, 7});
          OlkStatus st;
          switch (form) {
            case 0: st = olksThreshold_64fc_I(w.data(), n, c.level, op); d = w; break;
            case 1: st = c.greater ? olksThreshold_GT_64fc_I(w.data(), n, c.level) : olksThreshold_LT_64fc_I(w.data(), n, c.level); d = w; break;
            case 2: st = olksThreshold_64fc(v.data(), d.data(), n, c.level, op); break;
            default: st = c.greater ? olksThreshold_GT_64fc(v.data(), d.data(), n, c.level) : olksThreshold_LT_64fc(v.data(), d.data(), n, c.level); break;
          }
          ASSERT_EQ(st, 0) << form;
          for (int i = 0; i < n; ++i) {
            if (i != at) { EXPECT_TRUE(same_bits(d[i], on)) << form << " " << i; continue; }
            EXPECT_EQ(bits64(d[i].re), c.re) << form << " n " << n << " at " << at;
            EXPECT_EQ(bits64(d[i].im), c.im) << form << " n " << n << " at " << at;
          }
        }
      }
    }
  }
}

// The value forms and the inverse compare and scale with the same range: level^2 = 1e-340 and
// p = 1e-342 exist (underflowing to 0 in double), and a factor sqrt(1e-200 * 1e-308) = 1e-254.
TEST(ThresholdComplex, DoubleX87RangeValuesAndInverse) {
  const Olk64fc val{7, 8};
  struct VCase { Olk64fc z; double level; bool greater, replaced; };
  // In double, both p and level^2 would underflow to 0 and compare equal, so the first two rows
  // would not be replaced. The last two rows swap the rule and must keep the element.
  const VCase vcases[] = {
      {{1e-171, 0}, 1e-170, false, true}, {{1e-170, 0}, 1e-171, true, true},
      {{1e-170, 0}, 1e-171, false, false}, {{1e-171, 0}, 1e-170, true, false},
  };
  for (const VCase& c : vcases) {
    Olk64fc d{0, 0}, w = c.z;
    ASSERT_EQ(c.greater ? olksThreshold_GTVal_64fc(&c.z, &d, 1, c.level, val) : olksThreshold_LTVal_64fc(&c.z, &d, 1, c.level, val), 0);
    ASSERT_EQ(c.greater ? olksThreshold_GTVal_64fc_I(&w, 1, c.level, val) : olksThreshold_LTVal_64fc_I(&w, 1, c.level, val), 0);
    EXPECT_TRUE(same_bits(d, c.replaced ? val : c.z)) << c.z.re << " " << c.level << " " << c.greater;
    EXPECT_TRUE(same_bits(w, d));
  }
  struct ICase { Olk64fc z; double level; std::uint64_t re, im; };
  // Below the level the result is conj(z) * sqrt(1/p * 1/level^2). For {3e100, -4e100} the
  // magnitude is 5e100, so the parts are about 6e-155 and 8e-155, the second positive through the
  // conjugate. In the first row the imaginary part 0 turns into -0 the same way.
  const ICase icases[] = {
      {{1e100, 0}, 1e154, 0x1FF573D68F903EA2, 0x8000000000000000},
      {{3e100, -4e100}, 1e154, 0x1FE9BE34AC46B18F, 0x1FF1297872D9CBB5},
  };
  for (const ICase& c : icases) {
    for (int n : {1, 4, 5}) {  // alone, and in a group of four
      std::vector<Olk64fc> v(n, c.z), d(n);
      ASSERT_EQ(olksThreshold_LTInv_64fc(v.data(), d.data(), n, c.level), 0);
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(bits64(d[i].re), c.re) << n << " " << i;
        EXPECT_EQ(bits64(d[i].im), c.im) << n << " " << i;
      }
    }
  }
}

TEST(ThresholdComplex, InverseDouble) {
  auto v = cvec({{0, 0}, {1, 1}, {4, 0}, {0, 4}, {2, 0}});
  std::vector<Olk64fc> d(5);
  ASSERT_EQ(olksThreshold_LTInv_64fc(v.data(), d.data(), 5, 2.0), 0);
  EXPECT_TRUE(same_bits(d[0], Olk64fc{0.5, 0}));
  // {1, 1} has p = 2 and lies below level 2, so the factor is sqrt(1/2 * 1/4). It is written as
  // that product because the comparison is bit for bit.
  const double s = std::sqrt(0.5 * 0.25);
  EXPECT_TRUE(same_bits(d[1], Olk64fc{s, -s}));
  EXPECT_TRUE(same_bits(d[2], Olk64fc{0.25, -0.0}));
  EXPECT_TRUE(same_bits(d[3], Olk64fc{0, -0.25}));
  EXPECT_TRUE(same_bits(d[4], Olk64fc{0.5, -0.0}));  // |z| = level: 1/p >= 1/level^2, sqrt(1/16)
  // The zero element raises the status at level 0, but the elements after it are still inverted,
  // as d[4] shows.
  EXPECT_EQ(olksThreshold_LTInv_64fc(v.data(), d.data(), 5, 0.0), olkStatusInvThreshInfResult);
  EXPECT_TRUE(same_bits(d[0], Olk64fc{INFINITY, 0}));
  EXPECT_TRUE(same_bits(d[4], Olk64fc{0.5, -0.0}));
  // Groups of four nonzero elements share one division where everything stays normal.
  auto q = cvec({{2, 0}, {0, 2}, {4, 0}, {1, 0}, {8, 0}, {0.5, 0}, {0, -1}, {-2, 0}, {1e300, 0}, {1e-300, 0}, {3, 0}, {5, 0}});
  std::vector<Olk64fc> qd(12);
  ASSERT_EQ(olksThreshold_LTInv_64fc(q.data(), qd.data(), 12, 0.0), 0);
  for (int k = 0; k < 12; ++k) {
    if (k == 8 || k == 9) continue;  // p beyond the double range: below
    // The reference p is computed in double, which is enough here because the two elements that
    // leave its range are skipped.
    const double p = q[k].re * q[k].re + q[k].im * q[k].im;
    EXPECT_LE(ulp_distance(qd[k].re, q[k].re / p), 2u) << k;
    EXPECT_LE(ulp_distance(qd[k].im, -q[k].im / p), 2u) << k;
  }
  // 1e300 and 1e-300: p = 1e600 and 1e-600 exist on the x87, and the reciprocals are finite.
  EXPECT_LE(ulp_distance(qd[8].re, 1e-300), 2u);
  EXPECT_LE(ulp_distance(qd[9].re, 1e300), 2u);
  EXPECT_TRUE(same_bits(qd[8].im, -0.0));
  auto in = q;
  ASSERT_EQ(olksThreshold_LTInv_64fc_I(in.data(), 12, 0.0), 0);
  EXPECT_TRUE(vectors_match(qd, in));
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

TEST(ThresholdComplex, SixteenBit) {
  MxcsrGuard guard;
  std::vector<Olk16sc> v{{0, 0}, {3, 4}, {300, 400}, {-3, 4}};
  std::vector<Olk16sc> d(4);
  // For {3, 4} the factor is 100 / 5 = 20, giving {60, 80}. The zero element takes the level as
  // its real part.
  ASSERT_EQ(olksThreshold_LT_16sc(v.data(), d.data(), 4, 100), 0);
  EXPECT_TRUE(same_bits(d[0], Olk16sc{100, 0}));
  EXPECT_TRUE(same_bits(d[1], Olk16sc{60, 80}));
  EXPECT_TRUE(same_bits(d[2], Olk16sc{300, 400}));
  EXPECT_TRUE(same_bits(d[3], Olk16sc{-60, 80}));
  // For {-32768, -32768}, p is 2^31, one more than a signed 32-bit integer holds. Scaled to level
  // 5 each part is about -3.54 and is cut toward zero to -3.
  std::vector<Olk16sc> g{{30, 40}, {-32768, -32768}, {3, 4}, {0, 0}, {-30, 40}};
  std::vector<Olk16sc> gd(5);
  ASSERT_EQ(olksThreshold_GT_16sc(g.data(), gd.data(), 5, 5), 0);
  EXPECT_TRUE(same_bits(gd[0], Olk16sc{3, 4}));
  EXPECT_TRUE(same_bits(gd[1], Olk16sc{-3, -3}));
  EXPECT_TRUE(same_bits(gd[2], Olk16sc{3, 4}));  // on the level: unchanged
  EXPECT_TRUE(same_bits(gd[3], Olk16sc{0, 0}));
  EXPECT_TRUE(same_bits(gd[4], Olk16sc{-3, 4}));
  // At level 1, {30, 40} scales to 0.6 and 0.8. Zeros are expected, which shows that parts are
  // truncated; rounding to nearest would give {1, 1}.
  ASSERT_EQ(olksThreshold_GT_16sc(g.data(), gd.data(), 5, 1), 0);
  EXPECT_TRUE(same_bits(gd[0], Olk16sc{0, 0}));
  ASSERT_EQ(olksThreshold_16sc(g.data(), gd.data(), 5, 0, olkCompareGreater), 0);
  for (const auto& z : gd) EXPECT_TRUE(same_bits(z, Olk16sc{0, 0}));
  ASSERT_EQ(olksThreshold_16sc(g.data(), gd.data(), 5, 0, 1), 0);
  EXPECT_TRUE(vectors_match(g, gd));
  // No result exceeds the level; long vectors (past 512 elements) in place equal out of place.
  for (int n : {511, 512, 513, 1024, 1500}) {
    const auto r = random_vec<Olk16sc>(static_cast<std::size_t>(n), static_cast<std::uint64_t>(n), true);
    for (bool gt : {false, true}) {
      std::vector<Olk16sc> o(static_cast<std::size_t>(n));
      auto in = r;
      ASSERT_EQ(olksThreshold_16sc(r.data(), o.data(), n, 1000, gt ? olkCompareGreater : olkCompareLess), 0);
      ASSERT_EQ(olksThreshold_16sc_I(in.data(), n, 1000, gt ? olkCompareGreater : olkCompareLess), 0);
      EXPECT_TRUE(vectors_match(o, in));
      for (int k = 0; k < n; ++k) {
        // The squares are summed in 64 bits because two full-scale parts reach 2^31.
        const std::int64_t p = std::int64_t{r[k].re} * r[k].re + std::int64_t{r[k].im} * r[k].im;
        const std::int64_t q = std::int64_t{o[k].re} * o[k].re + std::int64_t{o[k].im} * o[k].im;
        // 1000000 is the square of the level 1000. An element exactly on it is selected by neither
        // rule and falls to the unchanged branch.
        if (gt ? p > 1000000 : p < 1000000) {
          // A replaced element must not end above the level. Parts of about 600.9 and 799.3, if
          // raised to 601 and 800, would give 1001201 and fail here.
          if (gt) EXPECT_LE(q, 1000000) << k;
          else EXPECT_GE(q, 1000000 - 2 * 1000 - 2) << k;  // parts rounded up from just below
        } else {
          EXPECT_TRUE(same_bits(o[k], r[k])) << k;
        }
      }
    }
  }
  // Values, exact powers; (-32768, -32768) is above every level^2.
  std::vector<Olk16sc> w{{3, 4}, {-32768, -32768}, {1, 1}};
  std::vector<Olk16sc> wd(3);
  // The largest 16-bit level squares to 1073676289, still below the 2147483648 of the second
  // element, so that element is replaced even here.
  ASSERT_EQ(olksThreshold_GTVal_16sc(w.data(), wd.data(), 3, 32767, Olk16sc{7, 7}), 0);
  EXPECT_TRUE(same_bits(wd[1], Olk16sc{7, 7}));
  EXPECT_TRUE(same_bits(wd[0], Olk16sc{3, 4}));
  // {3, 4} has p = 25, equal to 5^2, and stays, while {1, 1} is replaced.
  ASSERT_EQ(olksThreshold_LTVal_16sc_I(w.data(), 3, 5, Olk16sc{-1, -1}), 0);
  EXPECT_TRUE(same_bits(w[0], Olk16sc{3, 4}));
  EXPECT_TRUE(same_bits(w[2], Olk16sc{-1, -1}));
  EXPECT_EQ(olksThreshold_LT_16sc(v.data(), d.data(), 4, -1), olkStatusNegativeThresholdLevel);
  EXPECT_EQ(olksThreshold_LT_16sc(v.data(), d.data(), 0, -1), olkStatusBadDataSize);
  EXPECT_EQ(olksThreshold_GTVal_16sc_I(nullptr, 0, -1, Olk16sc{0, 0}), olkStatusNullPointer);
}

// The value forms replace an element only when the comparison is true. The NaN element is
// unordered and survives LTVal, unlike in the double clamp, where the less rule selects it. {3, 4}
// lies exactly on level 5 and is kept by both rules.
TEST(ThresholdComplex, SingleValues) {
  std::vector<Olk32fc> v{{3, 4}, {1, 1}, {NAN, 0}, {10, 0}};
  std::vector<Olk32fc> d(4);
  ASSERT_EQ(olksThreshold_LTVal_32fc(v.data(), d.data(), 4, 5.0f, Olk32fc{9, 9}), 0);
  EXPECT_TRUE(same_bits(d[0], Olk32fc{3, 4}));
  EXPECT_TRUE(same_bits(d[1], Olk32fc{9, 9}));
  EXPECT_TRUE(std::isnan(d[2].re));
  EXPECT_TRUE(same_bits(d[3], Olk32fc{10, 0}));
  ASSERT_EQ(olksThreshold_GTVal_32fc_I(v.data(), 4, 5.0f, Olk32fc{9, 9}), 0);
  EXPECT_TRUE(same_bits(v[3], Olk32fc{9, 9}));
  EXPECT_TRUE(same_bits(v[0], Olk32fc{3, 4}));
  EXPECT_EQ(olksThreshold_GTVal_32fc_I(v.data(), 4, NAN, Olk32fc{9, 9}), olkStatusNegativeThresholdLevel);
}

}  // namespace
}  // namespace olks::test
