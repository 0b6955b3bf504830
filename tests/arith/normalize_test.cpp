/*
 * Calls the public normalisation functions, which compute (x - sub) / div per element, and
 * compares status codes and results with values worked out by hand. Rejected calls are checked for
 * their status, the order of the argument checks and, for several of them, an untouched
 * destination. Accepted calls are checked for the precision of each step, because the reciprocal,
 * the product and the final conversion each round. The 16-bit tests also set the MXCSR register
 * around the call, since the expected integers depend on the caller's rounding mode.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

TEST(Normalize, DivisorRulesWriteNothing) {
  const std::vector<Olk32f> src(9, 5.0f);
  // A divisor counts as zero when it is NaN or its magnitude is below the smallest normal float.
  // 1e-39f and -FLT_MIN / 2 are non-zero subnormals, yet they are refused like 0.
  for (float div : {1e-39f, 0.0f, -0.0f, NAN, -FLT_MIN / 2}) {
    Guarded<Olk32f> d(9, 0);
    EXPECT_EQ(olksNormalize_32f(src.data(), d.data(), 9, 1.0f, div), olkStatusDivideByZero) << div;
    Guarded<Olk32fc> c(4, 0);
    const std::vector<Olk32fc> sc(4, Olk32fc{1, 2});
    EXPECT_EQ(olksNormalize_32fc(sc.data(), c.data(), 4, Olk32fc{0, 0}, div), olkStatusDivideByZero) << div;
    EXPECT_TRUE(d.intact() && c.intact());
    for (auto x : d.vec()) EXPECT_TRUE(same_bits(x, d.vec()[0]));  // still the fill pattern
  }
  std::vector<Olk32f> d(9);
  // FLT_MIN itself is the first magnitude accepted. This call is checked for its status alone; the
  // next one overwrites d with (5 - 1) / -2 = -2, which the loop verifies.
  EXPECT_EQ(olksNormalize_32f(src.data(), d.data(), 9, 1.0f, FLT_MIN), olkStatusNoError);
  EXPECT_EQ(olksNormalize_32f(src.data(), d.data(), 9, 1.0f, -2.0f), olkStatusNoError);
  for (float x : d) EXPECT_EQ(x, -2.0f);
  const std::vector<Olk64f> s64(3, 4.0);
  std::vector<Olk64f> d64(3, 7.0);
  // The double form applies the same rule at its own limit: 1e-310 is below DBL_MIN, about
  // 2.2e-308. The 7.0 put in d64 beforehand shows afterwards that nothing was stored.
  for (double div : {1e-310, 0.0, double(NAN), -DBL_MIN / 2})
    EXPECT_EQ(olksNormalize_64f(s64.data(), d64.data(), 3, 0.0, div), olkStatusDivideByZero) << div;
  EXPECT_EQ(d64[0], 7.0);
  std::vector<Olk64fc> c64(2);
  EXPECT_EQ(olksNormalize_64fc(reinterpret_cast<const Olk64fc*>(s64.data()), c64.data(), 1, Olk64fc{0, 0}, 1e-310),
            olkStatusDivideByZero);
  EXPECT_EQ(olksNormalize_64f(s64.data(), d64.data(), 3, 0.0, DBL_MIN), olkStatusNoError);
  const std::vector<Olk16s> s16(3, 5);
  std::vector<Olk16s> d16(3, 9);
  EXPECT_EQ(olksNormalize_16s_Sfs(s16.data(), d16.data(), 3, 0, 0, 0), olkStatusDivideByZero);
  EXPECT_EQ(d16[0], 9);
  std::vector<Olk16sc> c16(1);
  EXPECT_EQ(olksNormalize_16sc_Sfs(c16.data(), c16.data(), 1, Olk16sc{0, 0}, 0, 0), olkStatusDivideByZero);
}

// Pins the precedence null pointer, then length, then divisor. Each call breaks several rules at
// once, so the status tells which check ran first: with valid pointers, length 0 and divisor 0 the
// answer is the length error.
TEST(Normalize, CheckOrder) {
  Olk32f f[2] = {};
  EXPECT_EQ(olksNormalize_32f(nullptr, f, 0, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNormalize_32f(f, f, 0, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksNormalize_64f(nullptr, nullptr, -1, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNormalize_16s_Sfs(reinterpret_cast<Olk16s*>(f), nullptr, 1, 0, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNormalize_16sc_Sfs(reinterpret_cast<Olk16sc*>(f), reinterpret_cast<Olk16sc*>(f), 0, {0, 0}, 0, 0),
            olkStatusBadDataSize);
}

// The volatile read hides the value from the compiler, so expressions built on it are evaluated at
// run time instead of being folded.
float opaque(float x) { volatile float v = x; return v; }

// The last len mod 8 elements are computed with double-precision steps, the groups of eight with single.
TEST(Normalize, TailAgainstBlock) {
  // The float reciprocal of 3 is rounded up, and 5 times it lands on 1.66666675. With double steps
  // the product stays next to 5/3 and narrows to the float below, 1.66666663.
  const float block = (opaque(5.0f) - opaque(0.0f)) * (1.0f / opaque(3.0f));
  const float tail = static_cast<float>(5.0 * (1.0 / static_cast<double>(opaque(3.0f))));
  // Without a difference between the two values the loop below could not tell which route produced
  // an element.
  ASSERT_NE(block, tail);
  for (int n : {1, 7, 8, 9, 16, 19}) {
    std::vector<Olk32f> src(n, 5.0f), dst(n);
    ASSERT_EQ(olksNormalize_32f(src.data(), dst.data(), n, 0.0f, 3.0f), olkStatusNoError);
    // n / 8 * 8 rounds down to whole groups: for n = 19 elements 0 to 15 expect the block value
    // and 16 to 18 the tail value, while n = 7 is all tail.
    for (int i = 0; i < n; ++i) EXPECT_EQ(dst[i], i < n / 8 * 8 ? block : tail) << n << " " << i;
  }
  // The complex form has no such split: with 9 elements the last one still gets the
  // single-precision value.
  std::vector<Olk32fc> c(9, Olk32fc{5.0f, 5.0f}), cd(9);
  ASSERT_EQ(olksNormalize_32fc(c.data(), cd.data(), 9, Olk32fc{0, 0}, 3.0f), olkStatusNoError);
  for (auto x : cd) EXPECT_TRUE(x.re == block && x.im == block);
}

TEST(Normalize, DoubleKeepsTheWideExponent) {
  MxcsrGuard g;
  const std::vector<Olk64f> src{1.7e308, -1e-300, 3.0, 1e308};
  std::vector<Olk64f> d(4);
  ASSERT_EQ(olksNormalize_64f(src.data(), d.data(), 2, -1.7e308, 4.0), olkStatusNoError);
  EXPECT_EQ(d[0], 1.7e308 / 2);  // the difference 3.4e308 overflows only outside the x87
  // An infinite divisor is accepted, unlike NaN. Its reciprocal is 0, so finite differences become
  // 0.
  ASSERT_EQ(olksNormalize_64f(src.data() + 2, d.data(), 2, 0.0, INFINITY), olkStatusNoError);
  EXPECT_TRUE(d[0] == 0.0 && d[1] == 0.0);
  // 1/1.5e308 is subnormal as a double but keeps 53 bits on the x87.
  ASSERT_EQ(olksNormalize_64f(src.data() + 3, d.data(), 1, 0.0, 1.5e308), olkStatusNoError);
  EXPECT_EQ(d[0], 0x1.5555555555555p-1);  // the subnormal double reciprocal would give ...556p-1
  // The reciprocal too has 53 bits: with the x87's 64-bit significand it would give ...a70p+0.
  const std::vector<Olk64f> x{1.871};
  ASSERT_EQ(olksNormalize_64f(x.data(), d.data(), 1, 0.0, 1.45), olkStatusNoError);
  EXPECT_EQ(d[0], 0x1.4a5409e30ba71p+0);
  // Both parts go through the wide range: the real difference is again 3.4e308 before the division
  // by 4, and the imaginary part is (2 - 1) / 4 = 0.25.
  std::vector<Olk64fc> c{{1.7e308, 2.0}}, cd(1);
  ASSERT_EQ(olksNormalize_64fc(c.data(), cd.data(), 1, Olk64fc{-1.7e308, 1.0}, 4.0), olkStatusNoError);
  EXPECT_EQ(cd[0].re, 1.7e308 / 2);
  EXPECT_EQ(cd[0].im, 0.25);
}

// Normalises a single value, so the rows below exercise the one-element route and not the blocks
// of eight. Call it inside with_mxcsr to choose the rounding mode.
Olk16s norm16(Olk16s x, Olk16s sub, int div, int s) {
  Olk16s d = 0;
  EXPECT_EQ(olksNormalize_16s_Sfs(&x, &d, 1, sub, div, s), olkStatusNoError);
  return d;
}

TEST(Normalize, Int16RoundsUnderTheCallersMode) {
  // The rounding field governs the reciprocal and the products as well as the conversion.
  struct Row { const char* rule; Olk16s x, sub; int div, s; Olk16s nearest, zero, up, down; };
  // Results are (x - sub) / div * 2^-s, saturated to 16 bits. In "third", 1/3 rounded to nearest
  // or up is slightly too large and rounded down slightly too small, so 3 * (1/3) ends as 1, 0, 2
  // and 0 in the four modes. In "nan_at_huge_scale", 2^200 overflows to infinity under nearest and
  // up, and 0 * infinity is NaN, expected as 32767; under the other two modes the overflow stops
  // at the largest finite float and the product is 0.
  const Row rows[] = {
      {"tie_even_2", 5, 0, 2, 0, 2, 2, 3, 2},       {"tie_even_4", 7, 0, 2, 0, 4, 3, 4, 3},
      {"tie_neg", -5, 0, 2, 0, -2, -2, -2, -3},     {"third", 3, 0, 3, 0, 1, 0, 2, 0},
      {"sat_high", 32767, -32768, 1, 0, 32767, 32767, 32767, 32767},
      {"to_zero", -32768, -32768, 1, 0, 0, 0, 0, 0}, {"scaled", 6, 0, 1, 1, 3, 3, 3, 3},
      {"sat_low", -32768, 32767, 1, 0, -32768, -32768, -32768, -32768},
      {"huge_scale", 1, 0, 1, -200, 32767, 32767, 32767, 32767},
      {"nan_at_huge_scale", 4, 4, 1, -200, 32767, 0, 32767, 0},
      {"tiny_scale", 32767, -32768, 1, 200, 0, 0, 0, 0}};
  for (const auto& r : rows) {
    with_mxcsr(kMxcsrDefault, [&] { EXPECT_EQ(norm16(r.x, r.sub, r.div, r.s), r.nearest) << r.rule; });
    with_mxcsr(kMxcsrTowardZero, [&] { EXPECT_EQ(norm16(r.x, r.sub, r.div, r.s), r.zero) << r.rule; });
    with_mxcsr(kMxcsrUp, [&] { EXPECT_EQ(norm16(r.x, r.sub, r.div, r.s), r.up) << r.rule; });
    with_mxcsr(kMxcsrDown, [&] { EXPECT_EQ(norm16(r.x, r.sub, r.div, r.s), r.down) << r.rule; });
  }
  // Blocks of eight and single elements agree, and the complex form uses each part of vSub.
  std::vector<Olk16s> src, dst(19);
  // Halving the odd numbers gives i + 0.5 everywhere, a tie that goes to the even neighbour: 7 / 2
  // = 3.5 becomes 4 at i = 3, and 9 / 2 = 4.5 becomes 4 at i = 4. Nineteen elements make two
  // blocks and three singles.
  for (int i = 0; i < 19; ++i) src.push_back(static_cast<Olk16s>(2 * i + 1));
  ASSERT_EQ(olksNormalize_16s_Sfs(src.data(), dst.data(), 19, 0, 2, 0), olkStatusNoError);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(dst[i], (i % 2 == 0) ? i : i + 1) << i;
  std::vector<Olk16sc> c(9, Olk16sc{10, 20}), cd(9);
  ASSERT_EQ(olksNormalize_16sc_Sfs(c.data(), cd.data(), 9, Olk16sc{2, 4}, 2, 0), olkStatusNoError);
  for (auto x : cd) EXPECT_TRUE(x.re == 4 && x.im == 8);
}

TEST(Normalize, Int16DropsTheInvalidFlag) {
  const std::uint32_t saved = _mm_getcsr();
  // The scale of -100 multiplies 100 by 2^100, far outside any 32-bit integer, so the conversion
  // itself can raise the invalid flag too. Neither that flag nor the caller's earlier one may
  // remain after the call.
  _mm_setcsr(kMxcsrDefault | 0x1);  // invalid flag already raised by the caller
  std::vector<Olk16s> src(20, 100), dst(20);
  const OlkStatus st = olksNormalize_16s_Sfs(src.data(), dst.data(), 20, 0, 1, -100);
  // The register is read straight after the call and restored before any EXPECT, so the test
  // framework runs under the original state.
  const std::uint32_t after = _mm_getcsr();
  _mm_setcsr(saved);
  EXPECT_EQ(st, olkStatusNoError);
  EXPECT_EQ(after, kMxcsrDefault);
  EXPECT_EQ(dst[19], 32767);
}

}  // namespace
}  // namespace olks::test
