// Sums, means and standard deviations through the public header: check order, the integer finishing
// rule, exact 16-bit sums at every length and address, the fixed summation orders against models
// written from their rules, and the double results that need the x87's exponent range.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/detail/fpenv.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Compares the exported sums, means and deviations with literal values and with models that
// restate the order of additions. The helpers sum32s, sum16s32s, mean16s and dev expect status 0
// and return the result, so one line can hold a whole case. sum8_model and formula compute in
// plain double, which allows comparison to the last bit; inputs near DBL_MAX instead test results
// whose intermediates exceed a double. Guarded places vectors at chosen offsets where the address
// matters, and with_mxcsr changes the rounding mode for single cases.
constexpr double kMax = DBL_MAX;
constexpr float kInfF = INFINITY;

// ---- check order ------------------------------------------------------------------------------------

// call(src, dst, len) for one export; dst's first byte pattern must survive every failure.
struct CheckCase {
  const char* name;
  // Shortest accepted length: 1 for sums and means, 2 for deviations, whose formula divides by n -
  // 1.
  int min_len;
  std::function<OlkStatus(bool src_null, bool dst_null, int len, unsigned char* dst)> call;
};

// Wraps exports of differing types in one signature. S, D and the trailing parameter types X are
// deduced from the function pointer, so an export without a scale or hint gets an empty pack.
template <class S, class D, class... X>
CheckCase case_of(const char* name, int min_len, OlkStatus (*fn)(const S*, int, D*, X...)) {
  // X{1}... passes 1 for each trailing parameter, be it a scale or a hint. The source holds four
  // zero elements, enough for the longest length used on a non-null pointer.
  return {name, min_len, [fn](bool sn, bool dn, int len, unsigned char* dst) {
            static const std::vector<S> src(4);
            return fn(sn ? nullptr : src.data(), len, dn ? nullptr : reinterpret_cast<D*>(dst), X{1}...);
          }};
}

TEST(SumChecks, PointersThenLengthNothingWritten) {
  const std::vector<CheckCase> cases = {
      case_of("Sum_32f", 1, olksSum_32f), case_of("Sum_64f", 1, olksSum_64f),
      case_of("Sum_32fc", 1, olksSum_32fc), case_of("Sum_64fc", 1, olksSum_64fc),
      case_of("Sum_32s_Sfs", 1, olksSum_32s_Sfs), case_of("Sum_16s32s_Sfs", 1, olksSum_16s32s_Sfs),
      case_of("Sum_16sc32sc_Sfs", 1, olksSum_16sc32sc_Sfs), case_of("Sum_16s_Sfs", 1, olksSum_16s_Sfs),
      case_of("Sum_16sc_Sfs", 1, olksSum_16sc_Sfs), case_of("Mean_32f", 1, olksMean_32f),
      case_of("Mean_64f", 1, olksMean_64f), case_of("Mean_32fc", 1, olksMean_32fc),
      case_of("Mean_64fc", 1, olksMean_64fc), case_of("Mean_16s_Sfs", 1, olksMean_16s_Sfs),
      case_of("Mean_16sc_Sfs", 1, olksMean_16sc_Sfs), case_of("StdDev_32f", 2, olksStdDev_32f),
      case_of("StdDev_64f", 2, olksStdDev_64f), case_of("StdDev_16s32s_Sfs", 2, olksStdDev_16s32s_Sfs),
      case_of("StdDev_16s_Sfs", 2, olksStdDev_16s_Sfs)};
  for (const auto& c : cases) {
    // Sixteen bytes hold the largest result, a complex number of two doubles.
    unsigned char dst[16];
    std::memset(dst, 0xA5, sizeof dst);
    const auto untouched = [&] { for (auto b : dst) if (b != 0xA5) return false; return true; };
    EXPECT_EQ(c.call(true, false, 4, dst), olkStatusNullPointer) << c.name;
    EXPECT_EQ(c.call(false, true, 4, dst), olkStatusNullPointer) << c.name;
    // With all arguments bad, the null pointer must win over the length, which fixes the order of
    // the checks.
    EXPECT_EQ(c.call(true, true, 0, dst), olkStatusNullPointer) << c.name;
    EXPECT_EQ(c.call(false, false, 0, dst), olkStatusBadDataSize) << c.name;
    EXPECT_EQ(c.call(false, false, -5, dst), olkStatusBadDataSize) << c.name;
    // For deviations this is length 1, a non-empty vector that is still too short; for the others
    // it repeats length 0.
    EXPECT_EQ(c.call(false, false, c.min_len - 1, dst), olkStatusBadDataSize) << c.name;
    // This has to precede the successful call below, which does write to dst.
    EXPECT_TRUE(untouched()) << c.name << " wrote on failure";
    EXPECT_EQ(c.call(false, false, c.min_len, dst), olkStatusNoError) << c.name;
  }
}

// ---- integer finishing ------------------------------------------------------------------------------

Olk32s sum32s(std::vector<Olk32s> v, int sf) {
  Olk32s r = 0;
  EXPECT_EQ(olksSum_32s_Sfs(v.data(), static_cast<int>(v.size()), &r, sf), 0);
  return r;
}
Olk32s sum16s32s(const std::vector<Olk16s>& v, int sf) {
  Olk32s r = 0;
  EXPECT_EQ(olksSum_16s32s_Sfs(v.data(), static_cast<int>(v.size()), &r, sf), 0);
  return r;
}

TEST(SumFinish, TiesToEvenAtScaleOne) {
  // Halves go to the even neighbour: 3 / 2 = 1.5 and 5 / 2 = 2.5 both give 2, 1 / 2 gives 0, and
  // negative sums mirror this.
  const std::pair<int, int> ties[] = {{3, 2}, {5, 2}, {1, 0}, {-3, -2}, {-1, 0}};
  for (auto [s, want] : ties) {
    EXPECT_EQ(sum32s({s}, 1), want) << s;
    EXPECT_EQ(sum16s32s({static_cast<Olk16s>(s)}, 1), want) << s;
    // With s and -s in the two parts, one call tests both signs and shows whether the parts are
    // finished independently.
    Olk16sc c{static_cast<Olk16s>(s), static_cast<Olk16s>(-s)};
    Olk32sc rc{};
    ASSERT_EQ(olksSum_16sc32sc_Sfs(&c, 1, &rc, 1), 0);
    EXPECT_EQ(rc.re, want);
    EXPECT_EQ(rc.im, -want);
    Olk16s r16 = 0;
    ASSERT_EQ(olksSum_16s_Sfs(&c.re, 1, &r16, 1), 0);
    EXPECT_EQ(r16, want);
  }
}

TEST(SumFinish, ThirtyTwoBitSaturation) {
  // 2^30 * 2 = 2^31 is one above INT_MAX and saturates, while the next line's -2^31 is exactly
  // INT_MIN and fits.
  EXPECT_EQ(sum32s({1 << 30}, -1), INT_MAX);
  EXPECT_EQ(sum32s({-(1 << 30)}, -1), INT_MIN);
  // The shift by 40 exceeds the width of the result type; a nonzero sum goes to the limit of its
  // sign and a zero sum stays 0.
  EXPECT_EQ(sum32s({1}, -40), INT_MAX);
  EXPECT_EQ(sum32s({0}, -40), 0);
  EXPECT_EQ(sum32s({-1}, -40), INT_MIN);
  EXPECT_EQ(sum32s({INT_MAX, INT_MAX}, 0), INT_MAX);            // the 64-bit sum saturates
  EXPECT_EQ(sum32s({INT_MAX, INT_MAX}, 1), INT_MAX);            // 2^31 - 1 exactly
  // -3 * 2^31 does not fit 32 bits, but divided by 4 it does, so the sum has to be kept wide until
  // it is scaled.
  EXPECT_EQ(sum32s({INT_MIN, INT_MIN, INT_MIN}, 2), -1610612736);
  EXPECT_EQ(sum32s({INT_MIN, INT_MIN}, 63), 0);                 // -2^32 / 2^63 rounds to 0
  EXPECT_EQ(sum32s({INT_MAX}, 1000), 0);
  EXPECT_EQ(sum16s32s({-32768}, 48), 0);
  EXPECT_EQ(sum16s32s({-32768}, 16), 0);                       // -1/2: tie to even 0
  EXPECT_EQ(sum16s32s({-32768, -32768, -32768}, 16), -2);       // -3/2 -> -2
  // 1 * 2^31 is out of range and gives INT_MAX; the -1 on the next line lands exactly on INT_MIN.
  EXPECT_EQ(sum16s32s({1}, -31), INT_MIN == 0 ? 0 : INT_MAX);
  EXPECT_EQ(sum16s32s({-1}, -31), INT_MIN);
  EXPECT_EQ(sum16s32s({-1}, -300), INT_MIN);
  EXPECT_EQ(sum16s32s({0}, -300), 0);
}

TEST(SumFinish, SixteenBitClamp) {
  const std::vector<Olk16s> v{32767, 32767};
  // The sum 65534 is clamped at scale 0, while at scale 1 it is exactly 32767 and needs no clamp.
  for (int sf : {0, 1}) {
    Olk16s r = 0;
    ASSERT_EQ(olksSum_16s_Sfs(v.data(), 2, &r, sf), 0);
    EXPECT_EQ(r, 32767) << sf;
  }
  const std::vector<Olk16sc> c{{-32768, 32767}, {-32768, 32767}};
  Olk16sc rc{};
  ASSERT_EQ(olksSum_16sc_Sfs(c.data(), 2, &rc, 0), 0);
  EXPECT_EQ(rc.re, -32768);
  EXPECT_EQ(rc.im, 32767);
  ASSERT_EQ(olksSum_16sc_Sfs(c.data(), 2, &rc, 2), 0);
  EXPECT_EQ(rc.re, -16384);
  EXPECT_EQ(rc.im, 16384);  // 65534 / 4 = 16383.5 -> 16384
}

TEST(SumExact, LongSixteenBitVectors) {
  // 65536 * 32767 + 1 = 2147418113 lies just under INT_MAX, so the total is exact only if no
  // partial sum is lost or clamped along the way.
  std::vector<Olk16s> v(65537, 32767);
  v.back() = 1;
  EXPECT_EQ(sum16s32s(v, 0), 2147418113);
  // The sum, -6553600000, is beyond 32 bits. Scale 8 brings it back into range and reveals the
  // true value; scale 0 shows the saturation.
  const std::vector<Olk16s> w(200000, -32768);
  EXPECT_EQ(sum16s32s(w, 8), -25600000);  // -6553600000 / 256
  EXPECT_EQ(sum16s32s(w, 0), INT_MIN);
  Olk16s m = 0;
  ASSERT_EQ(olksMean_16s_Sfs(w.data(), 200000, &m, 0), 0);
  EXPECT_EQ(m, -32768);
  ASSERT_EQ(olksMean_16s_Sfs(w.data(), 200000, &m, 3), 0);
  EXPECT_EQ(m, -4096);
  for (std::size_t off : {0, 1, 2, 3, 4, 6}) {
    // Opposite signs in re and im would expose a path that swaps or mixes the two parts at some
    // offset.
    Guarded<Olk16sc> c(std::vector<Olk16sc>(70000, Olk16sc{1, -1}), off);
    Olk32sc r{};
    ASSERT_EQ(olksSum_16sc32sc_Sfs(c.data(), 70000, &r, 0), 0);
    EXPECT_EQ(r.re, 70000) << off;
    EXPECT_EQ(r.im, -70000) << off;
    Olk16sc mc{};
    ASSERT_EQ(olksMean_16sc_Sfs(c.data(), 70000, &mc, -2), 0);
    EXPECT_EQ(mc.re, 4);
    EXPECT_EQ(mc.im, -4);
  }
}

// ---- means ------------------------------------------------------------------------------------------

Olk16s mean16s(std::vector<Olk16s> v, int sf) {
  // 99 is no expected mean, so an unwritten result fails.
  Olk16s r = 99;
  EXPECT_EQ(olksMean_16s_Sfs(v.data(), static_cast<int>(v.size()), &r, sf), 0);
  return r;
}

TEST(Mean, SixteenBitRule) {
  EXPECT_EQ(mean16s({1, 2}, 0), 2);
  EXPECT_EQ(mean16s({1, 0}, 0), 0);
  EXPECT_EQ(mean16s({3, 0}, 0), 2);
  EXPECT_EQ(mean16s({-3, 0}, 0), -2);
  // 32767 / 65536 is just under a half and rounds to 0.
  EXPECT_EQ(mean16s({32767, 32767}, 16), 0);
  EXPECT_EQ(mean16s({32767, 32767}, 1000), 0);
  // At scale -15 the mean 1/2 would scale to 16384, which fits, yet the limit is expected: here
  // the sign of the sum alone decides, and only a zero sum gives 0.
  EXPECT_EQ(mean16s({1, 0}, -15), 32767);
  EXPECT_EQ(mean16s({-1, 0}, -15), -32768);
  EXPECT_EQ(mean16s({0, 0}, -15), 0);
  // One step further the arithmetic applies again: 0.5 * 16384 = 8192 and 1.5 * 16384 = 24576,
  // whereas 2.5 * 16384 = 40960 saturates.
  EXPECT_EQ(mean16s({1, 0}, -14), 8192);
  EXPECT_EQ(mean16s({3, 0}, -14), 24576);
  EXPECT_EQ(mean16s({5, 0}, -14), 32767);
  EXPECT_EQ(mean16s({-5, 0}, -14), -32768);
  EXPECT_EQ(mean16s({100, 0}, 3), 6);  // 6.25
  with_mxcsr(kMxcsrTowardZero, [] { EXPECT_EQ(mean16s({1, 2}, 0), 1); });
  with_mxcsr(kMxcsrUp, [] { EXPECT_EQ(mean16s({1, 0}, 0), 1); });
  Olk16sc c[2] = {{1, -1}, {2, 0}};
  Olk16sc r{};
  ASSERT_EQ(olksMean_16sc_Sfs(c, 2, &r, 0), 0);
  EXPECT_EQ(r.re, 2);
  EXPECT_EQ(r.im, 0);
  ASSERT_EQ(olksMean_16sc_Sfs(c, 2, &r, -15), 0);
  EXPECT_EQ(r.re, 32767);
  EXPECT_EQ(r.im, -32768);
  ASSERT_EQ(olksMean_16sc_Sfs(c, 2, &r, 16), 0);
  EXPECT_EQ(r.re, 0);
  EXPECT_EQ(r.im, 0);
}

TEST(Mean, FloatingPoint) {
  const double d[] = {1, 2, 4};
  double md = 0;
  ASSERT_EQ(olksMean_64f(d, 3, &md), 0);
  EXPECT_EQ(md, 7.0 / 3.0);
  const float f[] = {1, 2, 4};
  float mf = 0;
  for (int hint : {0, 1, 2}) {
    ASSERT_EQ(olksMean_32f(f, 3, &mf, hint), 0);
    EXPECT_EQ(mf, static_cast<float>(7.0 / 3.0));
  }
  const Olk64fc z[] = {{1, 2}, {2, 2}, {4, -1}};
  Olk64fc mz{};
  ASSERT_EQ(olksMean_64fc(z, 3, &mz), 0);
  // The complex means multiply by a rounded reciprocal where the real mean divides. The expected
  // values repeat that product, since 7.0 * r and 7.0 / 3.0 need not share their last bit.
  const double r = 1.0 / 3.0;
  EXPECT_EQ(mz.re, 7.0 * r);
  EXPECT_EQ(mz.im, 3.0 * r);
  const Olk32fc zf[] = {{1, 2}, {2, 2}, {4, -1}};
  Olk32fc mzf{};
  ASSERT_EQ(olksMean_32fc(zf, 3, &mzf, 0), 0);
  EXPECT_EQ(mzf.re, static_cast<float>(7.0 * r));
  EXPECT_EQ(mzf.im, static_cast<float>(3.0 * r));
  // The x87 range: 2 * DBL_MAX exists before the division.
  const double big[] = {kMax, kMax};
  ASSERT_EQ(olksMean_64f(big, 2, &md), 0);
  EXPECT_EQ(md, kMax);
}

// ---- summation orders -------------------------------------------------------------------------------

// Model of the accurate double sum, written from its rule.
double sum8_model(const std::vector<double>& x) {
  double p[8] = {};
  const std::size_t K = x.size() / 8;
  // Block k is rotated by k places before it is added: element j goes to slot (j - k) mod 8.
  // Element 8 has k = 1 and j = 0 and so lands in slot 7.
  for (std::size_t k = 0; k < K; ++k)
    for (std::size_t j = 0; j < 8; ++j) p[(j + 8 - k % 8) % 8] += x[8 * k + j];
  // The leftovers share a single slot and do not spread over all eight. With 11 elements K is 1,
  // and elements 8, 9 and 10 are added to slot 7 in turn; with fewer than eight elements
  // everything goes to slot 0.
  for (std::size_t i = 8 * K; i < x.size(); ++i) p[(8 - K % 8) % 8] += x[i];
  // The brackets are part of the rule: another grouping can round differently and break the
  // comparisons to the bit.
  return ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
}

TEST(SumOrder, AccurateDoubleSum) {
  // Nine elements: 0..7 alone in P0..P7, element 8 joins element 7 in P7.
  std::vector<double> nine{0x1p53, 0, 0, 0, 0, 0, 0, 1, 1};
  double s = 0;
  ASSERT_EQ(olksSum_64f(nine.data(), 9, &s), 0);
  // The two ones meet in their slot first and add 2 to 2^53. Added one at a time, each would be a
  // tie rounded back to 2^53, as in the three-element case below.
  EXPECT_EQ(s, 0x1p53 + 2);
  EXPECT_EQ(s, sum8_model(nine));
  // Under eight elements: left to right from +0, so negative zeros give +0.
  std::vector<double> zeros(7, -0.0);
  ASSERT_EQ(olksSum_64f(zeros.data(), 7, &s), 0);
  // same_bits is needed here because == would also accept -0.
  EXPECT_TRUE(same_bits(s, 0.0));
  std::vector<double> few{0x1p53, 1, 1};
  ASSERT_EQ(olksSum_64f(few.data(), 3, &s), 0);
  EXPECT_EQ(s, 0x1p53);
  for (std::size_t n = 1; n < 100; n += 7) {
    auto v = random_vec<double>(n, 40 + n, false);
    // Scaling a third of the elements by 2^60 makes rounding depend on the order of addition, so a
    // different order is likely to show.
    for (std::size_t i = 0; i < n; i += 3) v[i] *= 0x1p60;
    ASSERT_EQ(olksSum_64f(v.data(), static_cast<int>(n), &s), 0);
    EXPECT_TRUE(same_bits(s, sum8_model(v))) << n;
    std::vector<float> f(v.begin(), v.end());
    // The float sum adds in double in the same order and rounds to float once at the end, hence
    // the model runs on the widened values.
    std::vector<double> fd(f.begin(), f.end());
    float sf = 0;
    ASSERT_EQ(olksSum_32f(f.data(), static_cast<int>(n), &sf, 0), 0);
    EXPECT_TRUE(same_bits(sf, static_cast<float>(sum8_model(fd)))) << n;
  }
}

TEST(SumOrder, XrangeOfTheX87) {
  const double v[] = {kMax, kMax, -kMax};
  double s = 0;
  // The first two elements add up to 2 * DBL_MAX, infinite in a double; the third brings the total
  // back only if the partial sum was kept in the wider exponent range.
  ASSERT_EQ(olksSum_64f(v, 3, &s), 0);
  EXPECT_EQ(s, kMax);
  const Olk64fc z[] = {{kMax, -kMax}, {kMax, -kMax}, {-kMax, kMax}};
  Olk64fc sz{};
  ASSERT_EQ(olksSum_64fc(z, 3, &sz), 0);
  EXPECT_EQ(sz.re, kMax);
  EXPECT_EQ(sz.im, -kMax);
  const double w[] = {kMax, kMax};
  ASSERT_EQ(olksSum_64f(w, 2, &s), 0);
  // Without a third element the overflow remains and appears when the result is stored as a
  // double.
  EXPECT_EQ(s, INFINITY);
}

TEST(SumOrder, FastSumDependsOnTheAddress) {
  // 2^24 + 1 has no float representation and rounds to 2^24, so single-precision adding loses both
  // ones and double keeps them.
  const std::vector<float> v{0x1p24f, 1, 1};
  // At 4 mod 16 all three are head elements, added in double: 2^24 + 2.
  Guarded<float> a4(v, 4), a0(v, 0);
  float s = 0;
  ASSERT_EQ(olksSum_32f(a4.data(), 3, &s, olkHintFast), 0);
  EXPECT_EQ(s, 0x1p24f + 2);
  // Aligned: one block, the pair (2^24, 1, 0, 0) then 1 into lane 0 in single precision.
  ASSERT_EQ(olksSum_32f(a0.data(), 3, &s, olkHintFast), 0);
  EXPECT_EQ(s, 0x1p24f);
  for (int hint : {0, 2, -1, 7}) {
    ASSERT_EQ(olksSum_32f(a0.data(), 3, &s, hint), 0);
    EXPECT_EQ(s, 0x1p24f + 2) << hint;  // double accumulation
  }
}

TEST(SumOrder, HintsOtherThanFastAreTheDefault) {
  auto v = random_vec<float>(5000, 3, false);
  // A fifth of the elements are 1e7 times larger, so single and double accumulation round
  // differently. The final expectation of this test relies on that and may need another input if
  // seed or length change.
  for (std::size_t i = 0; i < v.size(); i += 5) v[i] *= 1e7f;
  const auto z = random_vec<Olk32fc>(3000, 4, false);
  float s0 = 0, s = 0, d0 = 0, d = 0, m0 = 0, m = 0;
  Olk32fc c0{}, c{};
  ASSERT_EQ(olksSum_32f(v.data(), 5000, &s0, 0), 0);
  ASSERT_EQ(olksMean_32f(v.data(), 5000, &m0, 0), 0);
  ASSERT_EQ(olksSum_32fc(z.data(), 3000, &c0, 0), 0);
  ASSERT_EQ(olksStdDev_32f(v.data(), 5000, &d0, 0), 0);
  // Unlisted hints such as -1 and 100 are accepted with status 0 and must match hint 0 to the bit.
  for (int hint : {2, -1, 100}) {
    ASSERT_EQ(olksSum_32f(v.data(), 5000, &s, hint), 0);
    EXPECT_TRUE(same_bits(s, s0));
    ASSERT_EQ(olksMean_32f(v.data(), 5000, &m, hint), 0);
    EXPECT_TRUE(same_bits(m, m0));
    ASSERT_EQ(olksSum_32fc(z.data(), 3000, &c, hint), 0);
    EXPECT_TRUE(same_bits(c, c0));
    ASSERT_EQ(olksStdDev_32f(v.data(), 5000, &d, hint), 0);
    EXPECT_TRUE(same_bits(d, d0));
  }
  ASSERT_EQ(olksSum_32f(v.data(), 5000, &s, olkHintFast), 0);
  EXPECT_FALSE(same_bits(s, s0));  // this input tells the single-precision blocks apart
}

// ---- standard deviations ------------------------------------------------------------------------------

template <class T, class R, class... X>
R dev(OlkStatus (*fn)(const T*, int, R*, X...), std::vector<T> v, X... x) {
  R r{};
  EXPECT_EQ(fn(v.data(), static_cast<int>(v.size()), &r, x...), 0);
  return r;
}

TEST(StdDev, Values) {
  EXPECT_TRUE(same_bits(dev(olksStdDev_64f, {1.0, 1.0}), 0.0));
  // S = 2, Q = 4 and n = 2 give (4 * 2 - 2 * 2) / (2 * 1) = 2: the divisor is n(n - 1), the sample
  // deviation.
  EXPECT_EQ(dev(olksStdDev_64f, {0.0, 2.0}), std::sqrt(2.0));
  EXPECT_EQ(dev(olksStdDev_64f, {1.0, 3.0}), std::sqrt(2.0));
  EXPECT_TRUE(same_bits(dev(olksStdDev_32f, {1.0f, 1.0f}, 0), 0.0f));
  EXPECT_EQ(dev(olksStdDev_32f, {0.0f, 2.0f}, 1), std::sqrt(2.0f));
  // Many equal values never give a negative result: a variance rounded below zero gives +0, one
  // rounded above zero a tiny deviation.
  int zeros = 0;
  for (double x : {0.1, 1e10, 3.3e-5, 7e150, -0.7}) {
    for (std::size_t n : {3, 10, 1001}) {
      const double d = dev(olksStdDev_64f, std::vector<double>(n, x));
      EXPECT_FALSE(std::signbit(d));
      // For equal values n * Q and S * S nearly cancel, and the root magnifies what rounding
      // leaves: a relative error near 1e-16 in the variance becomes about 1e-8 in the deviation.
      EXPECT_LE(d, std::fabs(x) * 1e-6) << x << " n=" << n;
      zeros += d == 0;
    }
    for (int hint : {0, 1}) {
      // 7e150 is infinite as a float. With the cap at 1e15, the 1500 squares add up to 1.5e33,
      // which still fits.
      const float xf = static_cast<float>(x > 1e15 ? 1e15 : x);  // single-precision squares
      const float f = dev(olksStdDev_32f, std::vector<float>(1500, xf), hint);
      EXPECT_FALSE(std::signbit(f));
      EXPECT_LE(f, std::fabs(xf) * 1e-2f) << x;  // single-precision block sums
    }
  }
  // At least one of the inputs must reach an exact zero, or the sign check above would never have
  // seen one.
  EXPECT_GT(zeros, 0);
  // An infinite element: the variance is NaN, and so is the deviation.
  EXPECT_TRUE(std::isnan(dev(olksStdDev_32f, {kInfF, 1.0f}, 0)));
  EXPECT_TRUE(std::isnan(dev(olksStdDev_32f, {kInfF, 1.0f}, 1)));
  EXPECT_TRUE(std::isnan(dev(olksStdDev_64f, {1.0, -double(INFINITY), 3.0})));
  // The x87 range: Q = 2e400 exists, the result is finite.
  const double big = dev(olksStdDev_64f, {1e200, -1e200});
  long double want;
  {
    // The reference is computed in a scope of its own so that the precision setting held by p ends
    // before the comparisons; want is declared outside to outlive it.
    const detail::X87Precision53 p;
    const long double q = detail::after_control_word(1e200L);
    const long double qq = q * q + q * q;
    // Here S = 0 and n = 2, so the variance is Q * 2 / (2 * 1) and its root is about 1.41e200.
    want = std::sqrt(qq * 2 / 2);
  }
  EXPECT_EQ(big, static_cast<double>(want));
  EXPECT_TRUE(std::isfinite(big));
}

TEST(StdDev, SixteenBit) {
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{3}}, 0), 1);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{3}}, -1), 3);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{3}}, -2), 6);
  EXPECT_EQ(dev(olksStdDev_16s_Sfs, {Olk16s{1}, Olk16s{3}}, -2), 6);
  // The unscaled deviation is 65535 / sqrt(2), about 46340.5. Doubled, it is clamped to 32767 in
  // 16 bits, while the 32-bit export on the next line keeps 92680.
  EXPECT_EQ(dev(olksStdDev_16s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, -1), 32767);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, -1), 92680);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, -16), INT_MAX);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, -1000), INT_MAX);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, 1), 23170);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{-32768}, Olk16s{32767}}, 1000), 0);
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{5}, Olk16s{5}, Olk16s{5}}, -5), 0);
  // sqrt(1/2) rounds by the MXCSR rounding field.
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{2}}, 0), 1);
  with_mxcsr(kMxcsrTowardZero, [] { EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{2}}, 0), 0); });
  // When rounding up, even a deviation divided by 2^1000 gives 1, so a large scale must not be cut
  // short to 0 in this mode.
  with_mxcsr(kMxcsrUp, [] { EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, {Olk16s{1}, Olk16s{2}}, 1000), 1); });
  // Long vectors: every element counts once.
  std::vector<Olk16s> alt(140000);
  for (std::size_t i = 0; i < alt.size(); ++i) alt[i] = i % 2 ? -32767 : 32767;
  // S is 0 and the factor sqrt(n / (n - 1)) adds only about 0.12 to 32767, so the result rounds
  // back to 32767.
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, alt, 0), 32767);
  alt[0] = -32767;  // S = -65534
  const double n = 140000, S = -65534, Q = n * 32767.0 * 32767.0;
  // The factor 1024 matches scale -10 and lifts the fraction of the deviation into the integer
  // result, where a miscounted element would show.
  const double want = std::sqrt((n * Q - S * S) / (n * (n - 1))) * 1024;
  EXPECT_EQ(dev(olksStdDev_16s32s_Sfs, alt, -10), static_cast<Olk32s>(std::nearbyint(want)));
}

// Model of the deviation formula on given sums.
double formula(double S, double Q, double n) {
  const double ss = S * S, qn = Q * n, d = n * (n - 1), var = (qn - ss) / d;
  // Rounding can push a variance of nearly equal values below zero; the sign bit test turns this
  // into +0 before the root would make it a NaN.
  return std::signbit(var) ? 0.0 : std::sqrt(var);
}

TEST(StdDev, FastOfEightIsRunningSums) {
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    auto v = random_vec<float>(8, seed, false);
    double S = 0, Q = 0;
    // The product is formed in double, where the square of a 24-bit significand is exact, so only
    // the additions round.
    for (float x : v) { S += x; Q += double(x) * x; }
    EXPECT_TRUE(same_bits(dev(olksStdDev_32f, v, 1), static_cast<float>(formula(S, Q, 8)))) << seed;
    // Hint 0 is modelled with separate sums over even and odd indices, joined at the end. Both
    // models add the same numbers and may differ in the last bits, so each hint is held to its own
    // order.
    double se = 0, so = 0, qe = 0, qo = 0;
    for (int i = 0; i < 8; i += 2) { se += v[i]; so += v[i + 1]; qe += double(v[i]) * v[i]; qo += double(v[i + 1]) * v[i + 1]; }
    EXPECT_TRUE(same_bits(dev(olksStdDev_32f, v, 0), static_cast<float>(formula(se + so, qe + qo, 8)))) << seed;
  }
}

}  // namespace
}  // namespace olks::test
