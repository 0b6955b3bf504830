// Norms through the public header: check order, the 16-bit finishing rules, exactness past 65536
// elements, the single-precision lane order, the double and complex rules and the x87 range.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Checks the norm functions against hand-computed or correctly rounded values. The 16-bit tests go
// through two helpers that expect a zero status and hand back the result, for one source or for
// the difference of two; the other tests call the entry points directly. Scaled integer results
// are the norm divided by 2^scale, cut toward zero and clamped to INT_MAX. The last test covers
// failing calls, which must leave their outputs as they were.
template <class R, class... X>
R n16(OlkStatus (*fn)(const Olk16s*, int, R*, X...), const std::vector<Olk16s>& v, X... x) {
  R r{};
  EXPECT_EQ(fn(v.data(), static_cast<int>(v.size()), &r, x...), 0);
  return r;
}
// The length comes from a alone, so b needs at least as many elements.
template <class R, class... X>
R d16(OlkStatus (*fn)(const Olk16s*, const Olk16s*, int, R*, X...), const std::vector<Olk16s>& a,
      const std::vector<Olk16s>& b, X... x) {
  R r{};
  EXPECT_EQ(fn(a.data(), b.data(), static_cast<int>(a.size()), &r, x...), 0);
  return r;
}

TEST(Norm16, ScaledRules) {
  const std::vector<Olk16s> m{-32768};
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, 0), 32768);
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, 1), 16384);
  // 32768 * 2^16 is 2^31, one past INT_MAX, and clamps; at -15 the product 2^30 still fits.
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, -16), INT_MAX);
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, -15), 1073741824);
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, 32), 0);
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, m, 31), 0);
  // Zero stays zero at a scale where any nonzero magnitude would clamp.
  EXPECT_EQ(n16(olksNorm_Inf_16s32s_Sfs, {Olk16s(0), Olk16s(0)}, -40), 0);
  EXPECT_EQ(n16(olksNorm_Inf_16s32f, m), 32768.0f);
  const std::vector<Olk16s> big(65536, -32768);
  // 65536 * 32768 is 2^31, so the unscaled sum clamps and scale 1 gives 2^30; the float form holds
  // 2^31 exactly.
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, big, 0), INT_MAX);
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, big, 1), 1073741824);
  EXPECT_EQ(n16(olksNorm_L1_16s32f, big), 2147483648.0f);
  // 3 / 2 is cut to 1, not rounded to 2.
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, {Olk16s(3)}, 1), 1);
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, {Olk16s(3)}, -29), 1610612736);
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, {Olk16s(3)}, -30), INT_MAX);
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, {Olk16s(0)}, -100), 0);
  // Past 65536 elements: chunks of 65536 summed in 64 bits.
  const std::vector<Olk16s> longer(200000, -32767);
  const std::uint64_t S = 200000ull * 32767;
  // S is 6553400000: doubling clamps, >> 32 leaves 1 and >> 10 leaves 6399804. Scale 64 gives 0,
  // though a C++ shift of a 64-bit value by 64 would be undefined.
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, longer, -1), INT_MAX);
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, longer, 32), static_cast<Olk32s>(S >> 32));
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, longer, 10), static_cast<Olk32s>(S >> 10));
  EXPECT_EQ(n16(olksNorm_L1_16s32s_Sfs, longer, 64), 0);
  EXPECT_EQ(n16(olksNorm_L1_16s32f, longer), static_cast<float>(S));
  // L2.
  const std::vector<Olk16s> tf{3, 4};
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, tf, 0), 5);
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, tf, 1), 2);
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, tf, 40), 0);
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, tf, -31), INT_MAX);
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, tf, -28), 1342177280);
  EXPECT_EQ(n16(olksNorm_L2_16s32f, tf), 5.0f);
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, {Olk16s(1), Olk16s(1)}, 0), 1);  // sqrt 2 truncated
  // The halved root is about 7326923.94, so truncation gives 7326923 where rounding would give
  // 7326924.
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, longer, 1), static_cast<Olk32s>(std::sqrt(200000.0) * 32767 / 2));
}

TEST(Norm16, PerfectSquareAboveTwoToThe53) {
  const std::size_t m = 2999;  // m^2 elements of 32767: the sum is (32767 m)^2, odd and above 2^53
  const std::vector<Olk16s> v(m * m, 32767);
  // The root is 32767 * 2999 = 98268233. Truncation makes this strict: a root even slightly below
  // it would return 98268232.
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, v, 0), static_cast<Olk32s>(32767 * m));
  EXPECT_EQ(n16(olksNorm_L2_16s32s_Sfs, v, 3), static_cast<Olk32s>(32767 * m / 8));
  EXPECT_EQ(n16(olksNorm_L2_16s32f, v), static_cast<float>(32767 * m));
}

TEST(Norm16, Differences) {
  // The difference 65535 needs 17 signed bits, so it has to be formed wider than the sources.
  EXPECT_EQ(d16(olksNormDiff_Inf_16s32s_Sfs, {32767}, {-32768}, 0), 65535);
  EXPECT_EQ(d16(olksNormDiff_Inf_16s32f, {-32768, 5}, {32767, 5}), 65535.0f);
  EXPECT_EQ(d16(olksNormDiff_Inf_16s32s_Sfs, {32767}, {-32768}, -16), INT_MAX);
  const std::vector<Olk16s> a(40000, 32767), b(40000, -32768);
  EXPECT_EQ(d16(olksNormDiff_L1_16s32s_Sfs, a, b, 0), INT_MAX);
  // The sum 2621400000 is above INT_MAX; divided by 65536 it is 39999.39, cut to 39999.
  EXPECT_EQ(d16(olksNormDiff_L1_16s32s_Sfs, a, b, 16), static_cast<Olk32s>(40000ull * 65535 >> 16));
  const std::vector<Olk16s> a3{32767, -32768, 32767}, b3{-32768, 32767, -32768};
  // One squared difference, 65535^2 = 4294836225, already exceeds a signed 32-bit integer. The
  // root of three of them is about 113509.95, which the integer form cuts to 113509.
  EXPECT_EQ(d16(olksNormDiff_L2_16s32f, a3, b3), static_cast<float>(std::sqrt(3.0 * 4294836225.0)));
  EXPECT_EQ(d16(olksNormDiff_L2_16s32s_Sfs, a3, b3, 0), static_cast<Olk32s>(std::sqrt(3.0 * 4294836225.0)));
  const std::vector<Olk16s> la(150000, 32767), lb(150000, -32768);
  EXPECT_EQ(d16(olksNormDiff_L1_16s32f, la, lb), static_cast<float>(150000.0 * 65535));
  EXPECT_EQ(d16(olksNormDiff_L1_16s32s_Sfs, la, lb, 20), static_cast<Olk32s>(150000ull * 65535 >> 20));
}

TEST(Norm32f, LaneOrder) {
  const std::vector<float> nine{16777216, 1, 1, 1, 1, 1, 1, 1, 1};
  Guarded<float> a0(nine, 0), a4(nine, 4);
  float r = 0;
  // In single precision 2^24 + 1 rounds back to 2^24, so a plain left-to-right sum would end at
  // 16777216. Six of the eight ones survive at offset 0 and four at offset 4: the result depends
  // on where the source starts.
  ASSERT_EQ(olksNorm_L1_32f(a0.data(), 9, &r), 0);
  EXPECT_EQ(r, 16777222.0f);
  ASSERT_EQ(olksNorm_L1_32f(a4.data(), 9, &r), 0);
  EXPECT_EQ(r, 16777220.0f);
  // Absolute values must drop the sign of -0; only a bit comparison tells, as -0.0 == 0.0.
  const std::vector<float> z(13, -0.0f);
  for (std::size_t off : {0, 1, 3, 4, 8, 12}) {
    Guarded<float> g(z, off);
    ASSERT_EQ(olksNorm_Inf_32f(g.data(), 13, &r), 0);
    EXPECT_TRUE(same_bits(r, 0.0f));
  }
  const float tf[] = {3, -4};
  ASSERT_EQ(olksNorm_L2_32f(tf, 2, &r), 0);
  EXPECT_EQ(r, 5.0f);
  const float o[] = {1, 1};
  ASSERT_EQ(olksNormDiff_L2_32f(tf, o, 2, &r), 0);
  EXPECT_EQ(r, std::sqrt(29.0f));
  ASSERT_EQ(olksNormDiff_Inf_32f(tf, o, 2, &r), 0);
  EXPECT_EQ(r, 5.0f);
  ASSERT_EQ(olksNormDiff_L1_32f(tf, o, 2, &r), 0);
  EXPECT_EQ(r, 7.0f);
}

TEST(NormDouble, EvenOddRules) {
  const double nan = NAN;
  double r = 5;
  // The NaN is skipped; alone, it leaves the maximum at +0.
  const double a[] = {nan, -2.0, 1.0};
  ASSERT_EQ(olksNorm_Inf_64f(a, 3, &r), 0);
  EXPECT_EQ(r, 2.0);
  ASSERT_EQ(olksNorm_Inf_64f(a, 1, &r), 0);
  EXPECT_TRUE(same_bits(r, 0.0));
  const double e[] = {1, 2};
  ASSERT_EQ(olksNormDiff_L2_64f(e, e, 2, &r), 0);
  EXPECT_TRUE(same_bits(r, 0.0));
  // Even and odd sums: 2^53 at even, ones at odd positions: (1 + 1) + 2^53 exactly.
  const double s[] = {0x1p53, 1, 0, 1};
  // Added in order, both ones would be lost, since 2^53 + 1 rounds back to 2^53.
  ASSERT_EQ(olksNorm_L1_64f(s, 4, &r), 0);
  EXPECT_EQ(r, 0x1p53 + 2);
  const double big[] = {1e200};
  // The square 1e400 is past DBL_MAX, so the sum needs a wider exponent range than double. The
  // tiny pair below is the opposite end: 1e-400 would underflow to zero.
  ASSERT_EQ(olksNorm_L2_64f(big, 1, &r), 0);
  EXPECT_EQ(r, 1e200);
  const double bb[] = {1e200, -1e200};
  ASSERT_EQ(olksNorm_L2_64f(bb, 2, &r), 0);
  EXPECT_TRUE(std::isfinite(r));
  const double mx[] = {DBL_MAX}, mn[] = {-DBL_MAX};
  // The difference is twice DBL_MAX, which no finite double can hold.
  ASSERT_EQ(olksNormDiff_Inf_64f(mx, mn, 1, &r), 0);
  EXPECT_EQ(r, INFINITY);
  ASSERT_EQ(olksNormDiff_L2_64f(mx, mn, 1, &r), 0);
  EXPECT_EQ(r, INFINITY);
  const double tiny[] = {1e-200, 1e-200};
  ASSERT_EQ(olksNorm_L2_64f(tiny, 2, &r), 0);
  EXPECT_EQ(r, std::sqrt(2.0) * 1e-200);
}

TEST(NormComplex, Values) {
  const Olk32fc z[] = {{3, 4}};
  float f = 0;
  ASSERT_EQ(olksNorm_Inf_32fc32f(z, 1, &f), 0);
  EXPECT_EQ(f, 5.0f);
  double d = 0;
  const Olk64fc w[] = {{3, 4}, {0, -1}};
  ASSERT_EQ(olksNorm_L1_64fc64f(w, 2, &d), 0);
  EXPECT_EQ(d, 6.0);
  ASSERT_EQ(olksNorm_L2_64fc64f(w, 2, &d), 0);
  EXPECT_EQ(d, std::sqrt(26.0));
  ASSERT_EQ(olksNorm_Inf_64fc64f(w, 2, &d), 0);
  EXPECT_EQ(d, 5.0);
  const Olk32fc zz[] = {{3, 4}, {0, -1}};
  ASSERT_EQ(olksNorm_L1_32fc64f(zz, 2, &d), 0);
  EXPECT_EQ(d, 6.0);
  ASSERT_EQ(olksNorm_L2_32fc64f(zz, 2, &d), 0);
  EXPECT_EQ(d, std::sqrt(26.0));
  const Olk32fc one[] = {{0, 0}, {1, 1}};
  // The differences are (3, 4) and (-1, -2), with magnitudes 5 and sqrt 5 and squares 25 and 5.
  ASSERT_EQ(olksNormDiff_Inf_32fc32f(zz, one, 2, &f), 0);
  EXPECT_EQ(f, 5.0f);
  ASSERT_EQ(olksNormDiff_L1_32fc64f(zz, one, 2, &d), 0);
  EXPECT_EQ(d, 5.0 + static_cast<double>(std::sqrt(5.0f)));  // magnitudes rounded to single first
  ASSERT_EQ(olksNormDiff_L2_32fc64f(zz, one, 2, &d), 0);
  EXPECT_EQ(d, std::sqrt(30.0));
  const Olk64fc one64[] = {{0, 0}, {1, 1}};
  ASSERT_EQ(olksNormDiff_L2_64fc64f(w, one64, 2, &d), 0);
  EXPECT_EQ(d, std::sqrt(30.0));
  ASSERT_EQ(olksNormDiff_L1_64fc64f(w, one64, 2, &d), 0);
  EXPECT_EQ(d, 5.0 + std::sqrt(5.0));
  ASSERT_EQ(olksNormDiff_Inf_64fc64f(w, one64, 2, &d), 0);
  EXPECT_EQ(d, 5.0);
  // The x87 range: |(1e200, 1e200)| exists.
  const Olk64fc h[] = {{1e200, 1e200}};
  ASSERT_EQ(olksNorm_Inf_64fc64f(h, 1, &d), 0);
  EXPECT_EQ(d, std::sqrt(2.0) * 1e200);
  // NaN magnitudes never enter the maxima.
  const Olk32fc n[] = {{NAN, 0}, {1, 0}};
  ASSERT_EQ(olksNorm_Inf_32fc32f(n, 2, &f), 0);
  EXPECT_EQ(f, 1.0f);
}

TEST(NormChecks, PointersThenLength) {
  const Olk16s s[2] = {1, 2};
  const float f[2] = {1, 2};
  Olk32s r = 7;
  float rf = 7;
  EXPECT_EQ(olksNorm_L1_16s32s_Sfs(nullptr, 2, &r, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNorm_L1_16s32s_Sfs(s, 2, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksNorm_L1_16s32s_Sfs(s, 0, &r, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksNormDiff_L2_32f(f, nullptr, 2, &rf), olkStatusNullPointer);
  // A null pointer together with length 0 reports the pointer, so pointers are tested first.
  EXPECT_EQ(olksNormDiff_L2_32f(nullptr, f, 0, &rf), olkStatusNullPointer);
  EXPECT_EQ(olksNormDiff_L2_32f(f, f, 0, &rf), olkStatusBadDataSize);
  EXPECT_EQ(olksNorm_Inf_64f(nullptr, 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(rf, 7);
}

}  // namespace
}  // namespace olks::test
