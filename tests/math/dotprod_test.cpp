// Dot products through the public header: check order, the three scaling rules, exactness of the
// 16-bit sums, complex products, the single-precision orders against models, and double results
// that need the x87's exponent range.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// ---- check order ------------------------------------------------------------------------------------

struct DotCase {
  const char* name;
  // The three flags replace the first source, the second source and the destination with null, in
  // that order. The destination travels as raw bytes, so one signature serves every result type in
  // the table.
  std::function<OlkStatus(bool, bool, bool, int, unsigned char*)> call;
};

// X is empty for the plain forms and one int for the _Sfs forms, so X{0}... passes a scale factor
// of 0 only where the function takes one.
template <class A, class B, class D, class... X>
DotCase dcase(const char* name, OlkStatus (*fn)(const A*, const B*, int, D*, X...)) {
  return {name, [fn](bool an, bool bn, bool dn, int len, unsigned char* dst) {
            // One zero-filled vector per instantiation, kept alive between calls. It holds 4
            // elements, so a call with valid pointers must not pass a length above 4.
            static const std::vector<A> a(4);
            static const std::vector<B> b(4);
            return fn(an ? nullptr : a.data(), bn ? nullptr : b.data(), len, dn ? nullptr : reinterpret_cast<D*>(dst), X{0}...);
          }};
}

TEST(DotChecks, PointersThenLengthNothingWritten) {
  const std::vector<DotCase> cases = {
      dcase("32f", olksDotProd_32f), dcase("32fc", olksDotProd_32fc), dcase("32f32fc", olksDotProd_32f32fc),
      dcase("32f64f", olksDotProd_32f64f), dcase("32fc64fc", olksDotProd_32fc64fc),
      dcase("32f32fc64fc", olksDotProd_32f32fc64fc), dcase("64f", olksDotProd_64f),
      dcase("64fc", olksDotProd_64fc), dcase("64f64fc", olksDotProd_64f64fc), dcase("16s64s", olksDotProd_16s64s),
      dcase("16sc64sc", olksDotProd_16sc64sc), dcase("16s16sc64sc", olksDotProd_16s16sc64sc),
      dcase("16s32f", olksDotProd_16s32f), dcase("16s16sc32fc", olksDotProd_16s16sc32fc),
      dcase("16sc32fc", olksDotProd_16sc32fc), dcase("16s_Sfs", olksDotProd_16s_Sfs),
      dcase("16sc_Sfs", olksDotProd_16sc_Sfs), dcase("16s16sc_Sfs", olksDotProd_16s16sc_Sfs),
      dcase("16s32s_Sfs", olksDotProd_16s32s_Sfs), dcase("16sc32sc_Sfs", olksDotProd_16sc32sc_Sfs),
      dcase("16s16sc32sc_Sfs", olksDotProd_16s16sc32sc_Sfs), dcase("32s_Sfs", olksDotProd_32s_Sfs),
      dcase("32sc_Sfs", olksDotProd_32sc_Sfs), dcase("32s32sc_Sfs", olksDotProd_32s32sc_Sfs),
      dcase("16s32s32s_Sfs", olksDotProd_16s32s32s_Sfs)};
  // Guards the table itself: an entry dropped by mistake fails here instead of silently going
  // untested.
  ASSERT_EQ(cases.size(), 25u);
  for (const auto& c : cases) {
    // Sixteen bytes hold the largest result, a complex pair of 64-bit parts. The 0xA5 fill makes
    // any stray write visible.
    unsigned char dst[16];
    std::memset(dst, 0xA5, sizeof dst);
    EXPECT_EQ(c.call(true, false, false, 4, dst), olkStatusNullPointer) << c.name;
    EXPECT_EQ(c.call(false, true, false, 4, dst), olkStatusNullPointer) << c.name;
    EXPECT_EQ(c.call(false, false, true, 4, dst), olkStatusNullPointer) << c.name;
    // Both arguments are bad here: the pointer status must win, which fixes the order of the two
    // checks.
    EXPECT_EQ(c.call(false, false, true, 0, dst), olkStatusNullPointer) << c.name;
    EXPECT_EQ(c.call(false, false, false, 0, dst), olkStatusBadDataSize) << c.name;
    EXPECT_EQ(c.call(false, false, false, -1, dst), olkStatusBadDataSize) << c.name;
    // The bytes must be compared before the valid call below, which is expected to write its
    // result into the same buffer.
    for (auto b : dst) EXPECT_EQ(b, 0xA5) << c.name << " wrote on failure";
    // The same arguments with a good length succeed, so the refusals above came from the argument
    // under test.
    EXPECT_EQ(c.call(false, false, false, 1, dst), olkStatusNoError) << c.name;
  }
}

// ---- scaling ----------------------------------------------------------------------------------------

// One-element dot products v * 1 (or v = a * b) give any exact sum wanted.
Olk16s d16(std::vector<Olk16s> a, std::vector<Olk16s> b, int sf) {
  // The length comes from a alone, so b must be at least as long. The status is checked with
  // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
  Olk16s r = 0;
  EXPECT_EQ(olksDotProd_16s_Sfs(a.data(), b.data(), static_cast<int>(a.size()), &r, sf), 0);
  return r;
}
// The same 16-bit operands as d16 but a 32-bit result, so saturation sets in at the int limits
// instead.
Olk32s d32(std::vector<Olk16s> a, std::vector<Olk16s> b, int sf) {
  Olk32s r = 0;
  EXPECT_EQ(olksDotProd_16s32s_Sfs(a.data(), b.data(), static_cast<int>(a.size()), &r, sf), 0);
  return r;
}
// With 32-bit operands one product can reach 2^62, which is what makes the large scale factors
// below meaningful.
Olk32s d32s(std::vector<Olk32s> a, std::vector<Olk32s> b, int sf) {
  Olk32s r = 0;
  EXPECT_EQ(olksDotProd_32s_Sfs(a.data(), b.data(), static_cast<int>(a.size()), &r, sf), 0);
  return r;
}

TEST(DotScale, SixteenBitResults) {
  // Factor 1 halves the sum, so each odd value is an exact tie that goes to the even neighbour:
  // 3/2 = 1.5 gives 2 and 5/2 = 2.5 also gives 2. Rounding halves away from zero would give 3 for
  // the second, truncation 1 for the first.
  const std::pair<int, int> ties[] = {{3, 2}, {5, 2}, {1, 0}, {-3, -2}, {-1, 0}};
  for (auto [v, want] : ties) {
    EXPECT_EQ(d16({Olk16s(v)}, {1}, 1), want) << v;
    EXPECT_EQ(d32({Olk16s(v)}, {1}, 1), want) << v;
    EXPECT_EQ(d32s({v}, {1}, 1), want) << v;
    // Zero imaginary parts reduce the real part to v * 1 - 0 * 0 = v, so the complex forms meet
    // the same ties.
    Olk16sc a{Olk16s(v), 0}, b{1, 0};
    Olk16sc r{};
    ASSERT_EQ(olksDotProd_16sc_Sfs(&a, &b, 1, &r, 1), 0);
    EXPECT_EQ(r.re, want);
    Olk32sc a32{v, 0}, b32{1, 0}, r32{};
    ASSERT_EQ(olksDotProd_32sc_Sfs(&a32, &b32, 1, &r32, 1), 0);
    EXPECT_EQ(r32.re, want);
  }
  // A negative factor multiplies: 16384 * 2 = 32768 is one too many and saturates, while -32768
  // and 32766 fit exactly.
  EXPECT_EQ(d16({16384}, {1}, -1), 32767);
  EXPECT_EQ(d16({-16384}, {1}, -1), -32768);
  EXPECT_EQ(d16({16383}, {1}, -1), 32766);
  // At -15 the value -1 lands exactly on -32768 and 1 just passes 32767. Larger shifts can only
  // saturate, except that zero must stay zero however extreme the factor.
  for (int sf : {-15, -16, -40, -1000}) {
    EXPECT_EQ(d16({-1}, {1}, sf), -32768) << sf;
    EXPECT_EQ(d16({0}, {1}, sf), 0) << sf;
    EXPECT_EQ(d16({1}, {1}, sf), 32767) << sf;
    EXPECT_EQ(d16({-2}, {1}, sf), -32768) << sf;
  }
  // Each product is 2^30, so the sum is 2^31: saturated at factor 0, and 2^31 / 2^17 = 2^14 =
  // 16384 at factor 17.
  EXPECT_EQ(d16({-32768, -32768}, {-32768, -32768}, 0), 32767);
  EXPECT_EQ(d16({-32768, -32768}, {-32768, -32768}, 17), 16384);
  // Positive factors act as 31 at most: 2^31 / 2^31 = 1 at 40 too.
  EXPECT_EQ(d32({-32768, -32768}, {-32768, -32768}, 40), 1);
  EXPECT_EQ(d32({-32768, -32768}, {-32768, -32768}, 31), 1);
  // Without the bound on the factor, 2^31 / 2^1000 would round to 0 instead of 1.
  EXPECT_EQ(d16({-32768, -32768}, {-32768, -32768}, 1000), 1);
  // 2^31 is one above INT_MAX, so it saturates; halved, it is 2^30 and fits.
  EXPECT_EQ(d32({-32768, -32768}, {-32768, -32768}, 0), INT_MAX);
  EXPECT_EQ(d32({-32768, -32768}, {-32768, -32768}, 1), 1073741824);
  // The limits are not symmetric: 2^31 saturates, but -2^31 is INT_MIN exactly and needs no
  // clamping.
  EXPECT_EQ(d32({1}, {1}, -31), INT_MAX);
  EXPECT_EQ(d32({-1}, {1}, -31), INT_MIN);
  EXPECT_EQ(d32({-1}, {1}, -30), -1073741824);
}

TEST(DotScale, ThirtyTwoBitOperands) {
  EXPECT_EQ(d32s({INT_MAX, INT_MAX}, {2, 2}, 0), INT_MAX);
  EXPECT_EQ(d32s({INT_MIN, INT_MIN}, {2, 2}, 0), INT_MIN);
  EXPECT_EQ(d32s({INT_MIN}, {INT_MIN}, 93), 0);           // 2^62 / 2^93
  EXPECT_EQ(d32s({INT_MIN}, {INT_MIN}, 61), 2);
  EXPECT_EQ(d32s({INT_MIN}, {INT_MIN}, 62), 1);
  EXPECT_EQ(d32s({INT_MIN}, {INT_MIN}, 63), 0);           // 1/2: tie to even
  // The two products add up to 2^63, one more than a signed 64-bit integer can hold; even at the
  // bound of 93 the quotient is 2^-30, which rounds to 0.
  EXPECT_EQ(d32s({INT_MIN, INT_MIN}, {INT_MIN, INT_MIN}, 2000), 0);  // clamped to 93
  EXPECT_EQ(d32s({1}, {1}, -31), INT_MAX);
  EXPECT_EQ(d32s({-1}, {1}, -31), INT_MIN);
  EXPECT_EQ(d32s({-1}, {1}, -300), INT_MIN);               // clamped to -31
  EXPECT_EQ(d32s({7}, {1}, 2), 2);                         // 1.75
  EXPECT_EQ(d32s({-6}, {1}, 2), -2);                       // -1.5 -> -2
  EXPECT_EQ(d32s({-10}, {1}, 2), -2);                      // -2.5 -> -2
  Olk32s r = 0;
  const Olk16s a16[] = {3};
  const Olk32s b32[] = {-1};
  // 3 * -1 = -3, and half of that is -1.5, which ties to the even -2.
  ASSERT_EQ(olksDotProd_16s32s32s_Sfs(a16, b32, 1, &r, 1), 0);
  EXPECT_EQ(r, -2);
  const Olk32s x[] = {2};
  const Olk32sc z[] = {{3, -5}};
  Olk32sc rz{};
  ASSERT_EQ(olksDotProd_32s32sc_Sfs(x, z, 1, &rz, 2), 0);
  EXPECT_EQ(rz.re, 2);   // 6/4 -> 2
  EXPECT_EQ(rz.im, -2);  // -10/4 -> -2
}

// ---- exactness --------------------------------------------------------------------------------------

TEST(DotExact, SixteenBitSums) {
  // The extreme operand: each product is 2^30, so eight add up to 2^33. Two already make 2^31,
  // which a signed 32-bit pair sum cannot hold and would turn negative.
  std::vector<Olk16s> m(8, -32768);
  Olk64s r = 0;
  ASSERT_EQ(olksDotProd_16s64s(m.data(), m.data(), 8, &r), 0);
  EXPECT_EQ(r, 8589934592ll);
  ASSERT_EQ(olksDotProd_16s64s(m.data(), m.data(), 2, &r), 0);
  EXPECT_EQ(r, 2147483648ll);
  // Squaring -32768 * (1 + i) cancels the real part, 2^30 - 2^30, and gives 2^31 in the imaginary
  // part; two elements make 2^32.
  const std::vector<Olk16sc> z(2, Olk16sc{-32768, -32768});
  Olk64sc rz{};
  ASSERT_EQ(olksDotProd_16sc64sc(z.data(), z.data(), 2, &rz), 0);
  EXPECT_EQ(rz.re, 0);
  EXPECT_EQ(rz.im, 4294967296ll);
  ASSERT_EQ(olksDotProd_16s16sc64sc(m.data(), z.data(), 2, &rz), 0);
  EXPECT_EQ(rz.re, 2147483648ll);
  EXPECT_EQ(rz.im, 2147483648ll);
  // Odd lengths and every address: the plain 64-bit sum.
  for (std::size_t n : {1, 3, 9, 31, 1001, 70001}) {
    const auto a = random_vec<Olk16sc>(n, n, true), b = random_vec<Olk16sc>(n, n + 1, true);
    const auto x = random_vec<Olk16s>(n, n + 2, true);
    std::int64_t re = 0, im = 0, xr = 0, xi = 0, xx = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Widening one factor first keeps the arithmetic in 64 bits: a sum of two extreme products
      // would overflow int. Even at 70001 elements the total stays below 2^48.
      re += std::int64_t{a[i].re} * b[i].re - std::int64_t{a[i].im} * b[i].im;
      im += std::int64_t{a[i].re} * b[i].im + std::int64_t{a[i].im} * b[i].re;
      xr += std::int64_t{x[i]} * b[i].re;
      xi += std::int64_t{x[i]} * b[i].im;
      xx += std::int64_t{x[i]} * x[i];
    }
    for (std::size_t off : {0, 1, 2, 3, 4, 6}) {
      // The second operand's offset differs from the first's in every pass, so the two sources are
      // not placed alike.
      Guarded<Olk16sc> ga(a, off), gb(b, (off + 4) % 16);
      Guarded<Olk16s> gx(x, off);
      ASSERT_EQ(olksDotProd_16sc64sc(ga.data(), gb.data(), static_cast<int>(n), &rz), 0);
      EXPECT_EQ(rz.re, re);
      EXPECT_EQ(rz.im, im);
      // These sums are exact and the product commutes, so exchanging the sources must not change a
      // bit.
      ASSERT_EQ(olksDotProd_16sc64sc(gb.data(), ga.data(), static_cast<int>(n), &rz), 0);  // exchanged
      EXPECT_EQ(rz.re, re);
      EXPECT_EQ(rz.im, im);
      ASSERT_EQ(olksDotProd_16s16sc64sc(gx.data(), gb.data(), static_cast<int>(n), &rz), 0);
      EXPECT_EQ(rz.re, xr);
      EXPECT_EQ(rz.im, xi);
      ASSERT_EQ(olksDotProd_16s64s(gx.data(), gx.data(), static_cast<int>(n), &r), 0);
      EXPECT_EQ(r, xx);
    }
  }
}

TEST(DotExact, ConversionsToSingle) {
  // 2^24 + 1 is not a float: nearest even 2^24, up 2^24 + 2.
  const Olk16s a[] = {4096, 1}, b[] = {4096, 1};
  float f = 0;
  ASSERT_EQ(olksDotProd_16s32f(a, b, 2, &f), 0);
  EXPECT_EQ(f, 0x1p24f);
  // The conversion to float follows the caller's rounding mode, so the same integers give the next
  // float up. An ASSERT that fails in here leaves only the lambda.
  with_mxcsr(kMxcsrUp, [&] {
    ASSERT_EQ(olksDotProd_16s32f(a, b, 2, &f), 0);
    EXPECT_EQ(f, 0x1p24f + 2);
  });
  const Olk16sc z[] = {{1, 2}}, w[] = {{3, 4}};
  Olk32fc c{};
  ASSERT_EQ(olksDotProd_16sc32fc(z, w, 1, &c), 0);
  EXPECT_EQ(c.re, -5.0f);
  EXPECT_EQ(c.im, 10.0f);
  const Olk16s two[] = {2};
  ASSERT_EQ(olksDotProd_16s16sc32fc(two, w, 1, &c), 0);
  EXPECT_EQ(c.re, 6.0f);
  EXPECT_EQ(c.im, 8.0f);
}

// (1 + 2i)(3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i, with neither operand conjugated; conjugating
// one would make the real part 11. The values are small integers, exact in every type, so the
// floating-point forms can be compared with plain equality too.
TEST(DotComplex, WorkedExamplesInEveryForm) {
  const Olk16sc a16[] = {{1, 2}}, b16[] = {{3, 4}};
  const Olk32sc a32[] = {{1, 2}}, b32[] = {{3, 4}};
  const Olk32fc af[] = {{1, 2}}, bf[] = {{3, 4}};
  const Olk64fc ad[] = {{1, 2}}, bd[] = {{3, 4}};
  Olk64sc r64{};
  ASSERT_EQ(olksDotProd_16sc64sc(a16, b16, 1, &r64), 0);
  EXPECT_EQ(r64.re, -5);
  EXPECT_EQ(r64.im, 10);
  Olk16sc r16{};
  ASSERT_EQ(olksDotProd_16sc_Sfs(a16, b16, 1, &r16, 0), 0);
  EXPECT_EQ(r16.re, -5);
  EXPECT_EQ(r16.im, 10);
  Olk32sc r32{};
  ASSERT_EQ(olksDotProd_16sc32sc_Sfs(a16, b16, 1, &r32, 0), 0);
  EXPECT_EQ(r32.re, -5);
  EXPECT_EQ(r32.im, 10);
  ASSERT_EQ(olksDotProd_32sc_Sfs(a32, b32, 1, &r32, 0), 0);
  EXPECT_EQ(r32.re, -5);
  EXPECT_EQ(r32.im, 10);
  Olk32fc rf{};
  ASSERT_EQ(olksDotProd_32fc(af, bf, 1, &rf), 0);
  EXPECT_EQ(rf.re, -5.0f);
  EXPECT_EQ(rf.im, 10.0f);
  Olk64fc rd{};
  ASSERT_EQ(olksDotProd_32fc64fc(af, bf, 1, &rd), 0);
  EXPECT_EQ(rd.re, -5.0);
  EXPECT_EQ(rd.im, 10.0);
  ASSERT_EQ(olksDotProd_64fc(ad, bd, 1, &rd), 0);
  EXPECT_EQ(rd.re, -5.0);
  EXPECT_EQ(rd.im, 10.0);
  // Mixed: 2 * (3, 4) = (6, 8).
  const Olk16s x16[] = {2};
  const Olk32s x32[] = {2};
  const Olk32f xf[] = {2};
  const Olk64f xd[] = {2};
  ASSERT_EQ(olksDotProd_16s16sc64sc(x16, b16, 1, &r64), 0);
  EXPECT_EQ(r64.re, 6);
  EXPECT_EQ(r64.im, 8);
  ASSERT_EQ(olksDotProd_16s16sc_Sfs(x16, b16, 1, &r16, 0), 0);
  EXPECT_EQ(r16.re, 6);
  EXPECT_EQ(r16.im, 8);
  ASSERT_EQ(olksDotProd_16s16sc32sc_Sfs(x16, b16, 1, &r32, 0), 0);
  EXPECT_EQ(r32.re, 6);
  EXPECT_EQ(r32.im, 8);
  ASSERT_EQ(olksDotProd_32s32sc_Sfs(x32, b32, 1, &r32, 0), 0);
  EXPECT_EQ(r32.re, 6);
  EXPECT_EQ(r32.im, 8);
  ASSERT_EQ(olksDotProd_32f32fc(xf, bf, 1, &rf), 0);
  EXPECT_EQ(rf.re, 6.0f);
  EXPECT_EQ(rf.im, 8.0f);
  ASSERT_EQ(olksDotProd_32f32fc64fc(xf, bf, 1, &rd), 0);
  EXPECT_EQ(rd.re, 6.0);
  EXPECT_EQ(rd.im, 8.0);
  ASSERT_EQ(olksDotProd_64f64fc(xd, bd, 1, &rd), 0);
  EXPECT_EQ(rd.re, 6.0);
  EXPECT_EQ(rd.im, 8.0);
}

// ---- orders -------------------------------------------------------------------------------------------

TEST(DotOrder, SinglePrecision) {
  // Under 16 elements, both sources aligned: the left-to-right sum of the rounded products from +0.
  for (std::size_t n = 1; n < 16; ++n) {
    const auto x = random_vec<float>(n, 300 + n, false), y = random_vec<float>(n, 400 + n, false);
    Guarded<float> gx(x, 0), gy(y, 0);
    float want = 0;
    for (std::size_t i = 0; i < n; ++i) want += x[i] * y[i];
    // Mirrors a final pairing of four partial sums of which three are +0. It leaves the value as
    // it was, since a sum started from +0 does not become -0 in round-to-nearest.
    want = (want + 0.0f) + (0.0f + 0.0f);
    float got = 0;
    ASSERT_EQ(olksDotProd_32f(gx.data(), gy.data(), static_cast<int>(n), &got), 0);
    EXPECT_TRUE(same_bits(got, want)) << n;
  }
  // Lanes: 16 aligned elements are one block; lane 0 of A holds x0*y0 + x12*y12 (last block: G3 to A).
  std::vector<float> x(16, 0.0f), y(16, 1.0f);
  // Floats above 2^24 are 2 apart, so a lone 1 added to 2^24 is lost, while 1 + 1 added together
  // survives. An order that joined elements 8 and 12 first would give 2^24 + 2.
  x[0] = 0x1p24f; x[8] = 1; x[12] = 1;
  Guarded<float> gx(x, 0), gy(y, 0);
  float got = 0;
  ASSERT_EQ(olksDotProd_32f(gx.data(), gy.data(), 16, &got), 0);
  // A0 = 2^24 + 1 -> 2^24 (tie to even), B0 = 1; A0 + B0 = 2^24 again.
  EXPECT_EQ(got, 0x1p24f);
  // The 32f32fc Inf lane: the first block overflows in lane 2; the ninth element touches lanes 0, 1.
  std::vector<float> r(9, 0.0f);
  std::vector<Olk32fc> c(9, Olk32fc{0, 0});
  // Elements 1 and 5 share a lane, where 3e38 + 3e38 exceeds the float range and becomes infinity.
  // The exact total, 3e38, would be finite, so the test pins the overflow as part of the expected
  // result.
  r[1] = r[5] = 1;
  c[1].re = c[5].re = 3e38f;
  r[8] = 1;
  c[8] = {-3e38f, 1};
  Olk32fc cz{};
  ASSERT_EQ(olksDotProd_32f32fc(r.data(), c.data(), 9, &cz), 0);
  EXPECT_EQ(cz.re, INFINITY);
  // The infinity belongs to the real part alone and must not reach the imaginary sum.
  EXPECT_EQ(cz.im, 1.0f);
  // Complex pairs: re = (A0 + A2) - (A1 + A3).
  const Olk32fc a[] = {{0x1p24f, 1}, {1, 1}}, b[] = {{1, 1}, {1, 0}};
  // The sums of like products are formed before they are combined, so the 1 from the second
  // element is absorbed by 2^24 before the subtraction. In the imaginary part the two 1s meet
  // first and survive as 2.
  ASSERT_EQ(olksDotProd_32fc(a, b, 2, &cz), 0);
  EXPECT_EQ(cz.re, 0x1p24f - 1);  // (2^24 + 1 -> 2^24) - (1 + 0); index order would give 2^24
  EXPECT_EQ(cz.im, 0x1p24f + 2);  // (2^24 + 0) + (1 + 1)
}

TEST(DotDouble, IndexOrderAndX87Range) {
  const double big[] = {1e300, -1e300}, ten[] = {1e10, 1e10};
  // Starts at 1 so that a result left unwritten cannot pass for the expected zero.
  double d = 1;
  // In plain double arithmetic both products would overflow and infinity minus infinity would give
  // NaN.
  ASSERT_EQ(olksDotProd_64f(big, ten, 2, &d), 0);
  EXPECT_TRUE(same_bits(d, 0.0));  // 1e310 - 1e310 in the x87 range
  // Also shows that only the exponent range is extended: with a 64-bit significand, 2^53 + 1 would
  // be exact and the sum would end at 2^53 + 2.
  const double o[] = {0x1p53, 1, 1}, ones[] = {1, 1, 1};
  ASSERT_EQ(olksDotProd_64f(o, ones, 3, &d), 0);
  EXPECT_EQ(d, 0x1p53);  // index order: each +1 is a tie to even
  const Olk64fc z[] = {{1e300, 1e300}}, w[] = {{1e10, 1e10}};
  Olk64fc rz{};
  ASSERT_EQ(olksDotProd_64fc(z, w, 1, &rz), 0);
  EXPECT_TRUE(same_bits(rz.re, 0.0));
  // The imaginary sum, 2e310, is finite in the x87 range but too large for a double, so it becomes
  // infinity when stored.
  EXPECT_EQ(rz.im, INFINITY);
  // The same shape as the 2^53 case, but float sources are summed in wider precision, so both 1s
  // are kept; a float accumulator would stay at 2^24.
  const float f[] = {0x1p24f, 1, 1}, g[] = {1, 1, 1};
  ASSERT_EQ(olksDotProd_32f64f(f, g, 3, &d), 0);
  EXPECT_EQ(d, 0x1p24 + 2);
}

}  // namespace
}  // namespace olks::test
