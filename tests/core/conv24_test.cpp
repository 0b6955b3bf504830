/*
 * Checks the 24-bit conversions through their public calls against results worked out by hand or
 * by exact arithmetic. The tables fix single rules such as saturation, ties to even and the
 * clamping of scale factors, and the later tests widen the cover to each 24-bit pattern and to
 * random sources. Packed values are built with pack and read back with bytes_of, so a signed
 * expectation has to be cut to its low 24 bits before it is compared.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Stores the low byte first and drops bits 24 to 31, so 0x123456 becomes the bytes 56, 34, 12.
template <class T>
T pack(std::uint32_t u) { return T{{Olk8u(u), Olk8u(u >> 8), Olk8u(u >> 16)}}; }
// Gives the raw 24 bits with no sign extension: a packed -1 comes back as 0xFFFFFF, not as
// 0xFFFFFFFF.
template <class T>
std::uint32_t bytes_of(const T& p) { return p.b[0] | (p.b[1] << 8) | (std::uint32_t(p.b[2]) << 16); }

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Conv24, WideningReadsThreeBytesLowFirst) {
  const std::vector<std::uint32_t> pat = {0x7FFFFF, 0x800000, 0xFFFFFF, 0x000000, 0x000001, 0x123456, 0xFEDCBA};
  // The signed reading subtracts 2^24 when bit 23 is set: 0xFEDCBA - 0x1000000 = -0x012346.
  const std::vector<Olk32s> want_s = {8388607, -8388608, -1, 0, 1, 0x123456, -0x012346};
  const std::vector<Olk32u> want_u = {8388607, 8388608, 16777215, 0, 1, 0x123456, 0xFEDCBA};
  const std::size_t n = pat.size();
  // Sixteen offsets put the three-byte elements at each byte position within a 16-byte block.
  for (std::size_t off = 0; off < 16; ++off) {
    Guarded<Olk24s> s(n, off);
    Guarded<Olk24u> u(n, off);
    for (std::size_t i = 0; i < n; ++i) { s.data()[i] = pack<Olk24s>(pat[i]); u.data()[i] = pack<Olk24u>(pat[i]); }
    Guarded<Olk32s> ds(n, 0); Guarded<Olk32u> du(n, 0); Guarded<Olk32f> fs(n, 0), fu(n, 0);
    MxcsrGuard g;
    ASSERT_EQ(olksConvert_24s32s(s.data(), ds.data(), int(n)), olkStatusNoError);
    ASSERT_EQ(olksConvert_24u32u(u.data(), du.data(), int(n)), olkStatusNoError);
    ASSERT_EQ(olksConvert_24s32f(s.data(), fs.data(), int(n)), olkStatusNoError);
    ASSERT_EQ(olksConvert_24u32f(u.data(), fu.data(), int(n)), olkStatusNoError);
    EXPECT_TRUE(vectors_match(want_s, ds.vec()));
    EXPECT_TRUE(vectors_match(want_u, du.vec()));
    for (std::size_t i = 0; i < n; ++i) {
      // Exact equality is right here: a 24-bit magnitude fits the significand of a float, so no
      // rounding takes place.
      EXPECT_EQ(fs.data()[i], float(want_s[i]));
      EXPECT_EQ(fu.data()[i], float(want_u[i]));
    }
    EXPECT_TRUE(ds.intact() && du.intact() && fs.intact() && fu.intact());
  }
}

// x and want are 64-bit so that one row type holds both the signed and the full unsigned 32-bit
// sources.
struct IntRow { const char* name; std::int64_t x; int sf; std::int64_t want; };

// The result is x / 2^sf, rounded half to even and then saturated. Thus 5 at sf 1 is 2.5 and gives
// 2, while 3 is 1.5 and also gives 2. Factors beyond 31 act as 31: INT32_MIN at 200 still gives
// -1, where a true shift by 200 would give 0. Zero stays zero however far it is scaled up.
TEST(Conv24, Narrow32sRules) {
  const IntRow rows[] = {
      {"sat_high", 8388608, 0, 8388607},          {"sat_low", -9000000, 0, -8388608},
      {"exact", -8388608, 0, -8388608},           {"tie_down_even", 5, 1, 2},
      {"tie_up_even", 3, 1, 2},                   {"tie_neg", -3, 1, -2},
      {"tie_neg_odd", -5, 1, -2},                 {"below_half", 0x17F, 8, 1},
      {"up_sat_high", 4194304, -1, 8388607},      {"up_sat_low", -4194304, -1, -8388608},
      {"up_exact", -4194304 / 2, -1, -4194304},   {"up_clamp_pos", 1, -40, 8388607},
      {"up_clamp_neg", -1, -40, -8388608},        {"up_clamp_zero", 0, -40, 0},
      {"down_clamp", INT32_MAX, 40, 1},           {"down_clamp_min", INT32_MIN, 200, -1},
      {"down_31_tie", 1 << 30, 31, 0},            {"down_31_max", INT32_MAX, 31, 1},
      {"int_min_sf31", INT32_MIN, 31, -1},        {"down_30_tie_odd", 3 << 29, 30, 2},
      {"sf_min", 5, INT32_MIN, 8388607},          {"sf_max", -5, INT32_MAX, 0},
  };
  for (const auto& r : rows) {
    const Olk32s x = Olk32s(r.x);
    Olk24s d{};
    MxcsrGuard g;
    ASSERT_EQ(olksConvert_32s24s_Sfs(&x, &d, 1, r.sf), olkStatusNoError) << r.name;
    // A negative want is masked to the three stored bytes: -2 is compared as 0xFFFFFE.
    EXPECT_EQ(bytes_of(d), std::uint32_t(r.want) & 0xFFFFFF) << r.name;
  }
}

// The same rounding with bounds 0 and 16777215. 640 at sf 8 is 2.5 and gives 2, and 896 is 3.5 and
// gives 4. The largest source at sf 99 is scaled as at 31, which is just under 2 and rounds to 2.
TEST(Conv24, Narrow32uRules) {
  const IntRow rows[] = {
      {"sat", 4294967295u, 0, 16777215},  {"max", 16777215, 0, 16777215}, {"over", 16777216, 0, 16777215},
      {"tie_even", 384, 8, 2},            {"tie_even_up", 640, 8, 2},     {"tie_odd", 896, 8, 4},
      {"clamp31", 4294967295u, 99, 2},    {"tie31", 1u << 30, 31, 0},     {"tie31_odd", 3u << 30, 31, 2},
      {"up", 8388607, -1, 16777214},      {"up_sat", 8388608, -1, 16777215},
      {"up_clamp", 1, -99, 16777215},     {"up_zero", 0, -99, 0},
  };
  for (const auto& r : rows) {
    const Olk32u x = Olk32u(r.x);
    Olk24u d{};
    ASSERT_EQ(olksConvert_32u24u_Sfs(&x, &d, 1, r.sf), olkStatusNoError) << r.name;
    EXPECT_EQ(bytes_of(d), std::uint32_t(r.want)) << r.name;
  }
}

// One source and scale factor with both expected results, since the signed and unsigned forms
// differ at the bounds and for negative input.
struct FloatRow { const char* name; float x; int sf; std::int32_t want_s, want_u; };

// Both single-precision forms round half to even in every caller rounding mode, and a subnormal source
// keeps its value when the caller has denormals-are-zero on.
TEST(Conv24, NarrowFloatRules) {
  // NaN of either sign gives the low bound of the destination. At sf 127 the factor is 0: 1e38 /
  // 2^127 is about 0.59 and would round to 1, yet 0 is expected, and infinity times 0 is NaN,
  // hence -8388608 and 0. The near_half row catches rounding by adding 0.5, which in single
  // precision would reach 1. The top_tie row saturates when signed but rounds to the even 8388608
  // when unsigned.
  const FloatRow rows[] = {
      {"half", 0.5f, 0, 0, 0},               {"one_half", 1.5f, 0, 2, 2},
      {"two_half", 2.5f, 0, 2, 2},           {"neg_half", -0.5f, 0, 0, 0},
      {"neg_one_half", -1.5f, 0, -2, 0},     {"neg_two_half", -2.5f, 0, -2, 0},
      {"below_top", 8388606.5f, 0, 8388606, 8388606},
      {"top_tie", 8388607.5f, 0, 8388607, 8388608},
      {"big", 1e9f, 0, 8388607, 16777215},   {"huge", 1e30f, 0, 8388607, 16777215},
      {"inf", kInf, 0, 8388607, 16777215},   {"ninf", -kInf, 0, -8388608, 0},
      {"nan", kNaN, 0, -8388608, 0},         {"neg_nan", -kNaN, 0, -8388608, 0},
      {"neg", -3.0f, 0, -3, 0},              {"neg_zero", -0.0f, 0, 0, 0},
      {"low_exact", -8388608.0f, 0, -8388608, 0},
      {"u_top", 16777215.0f, 0, 8388607, 16777215},
      {"near_half", 0.49999997f, 0, 0, 0},   {"above_half", 0.50000006f, 0, 1, 1},
      {"scaled_tie", 5.0f, 1, 2, 2},         {"scaled_tie_odd", 7.0f, 1, 4, 4},
      {"scale_up", 3.0f, -2, 12, 12},        {"scale_127", 1e38f, 127, 0, 0},
      {"scale_200", 3e38f, 200, 0, 0},       {"scale_127_inf", kInf, 127, -8388608, 0},
      {"scale_126", 0x1p126f, 126, 1, 1},
      {"scale_m127", 0x1p-127f, -127, 1, 1}, // a subnormal source, scaled up exactly
      {"scale_m127_odd", 0x3p-128f, -127, 2, 2},
      {"scale_m127_neg", -0x1p-127f, -127, -1, 0},      // negative subnormal sources keep their sign
      {"scale_m127_neg_frac", -0x5p-129f, -127, -1, 0},  // under DAZ too: -1.25 rounds to -1
      {"scale_m127_neg_tie", -0x5p-128f, -127, -2, 0},   // -2.5 to even
      {"scale_m200", 0x1p-149f, -200, 0, 0}, // -200 acts as -127: 2^-22 rounds to 0
      {"tiny_neg", -1e-30f, 0, 0, 0},
  };
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp, kMxcsrFtzDaz}) {
    for (const auto& r : rows) {
      Olk24s ds{}; Olk24u du{};
      // Only the two calls run under the tested mode; the comparisons and their messages come
      // after it.
      with_mxcsr(mode, [&] {
        ASSERT_EQ(olksConvert_32f24s_Sfs(&r.x, &ds, 1, r.sf), olkStatusNoError);
        ASSERT_EQ(olksConvert_32f24u_Sfs(&r.x, &du, 1, r.sf), olkStatusNoError);
      });
      EXPECT_EQ(bytes_of(ds), std::uint32_t(r.want_s) & 0xFFFFFF) << r.name << " mode " << std::hex << mode;
      EXPECT_EQ(bytes_of(du), std::uint32_t(r.want_u)) << r.name << " mode " << std::hex << mode;
    }
  }
}

// Round trip of every 24-bit pattern through 32-bit integers and single precision.
TEST(Conv24, AllPatternsRoundTrip) {
  // 2^24 elements, so the index of an element is also its bit pattern and serves as the expected
  // value throughout.
  constexpr int n = 1 << 24;
  std::vector<Olk24u> p(n);
  for (int i = 0; i < n; ++i) p[i] = pack<Olk24u>(std::uint32_t(i));
  std::vector<Olk32u> w(n);
  std::vector<Olk32f> f(n);
  std::vector<Olk24u> back(n);
  ASSERT_EQ(olksConvert_24u32u(p.data(), w.data(), n), olkStatusNoError);
  ASSERT_EQ(olksConvert_24u32f(p.data(), f.data(), n), olkStatusNoError);
  for (int i = 0; i < n; ++i) ASSERT_TRUE(w[i] == Olk32u(i) && f[i] == float(i)) << i;
  ASSERT_EQ(olksConvert_32u24u_Sfs(w.data(), back.data(), n, 0), olkStatusNoError);
  for (int i = 0; i < n; ++i) ASSERT_EQ(bytes_of(back[i]), std::uint32_t(i));
  ASSERT_EQ(olksConvert_32f24u_Sfs(f.data(), back.data(), n, 0), olkStatusNoError);
  for (int i = 0; i < n; ++i) ASSERT_EQ(bytes_of(back[i]), std::uint32_t(i));

  // The same bytes are now read as signed elements, so the patterns need not be built again.
  const auto* ps = reinterpret_cast<const Olk24s*>(p.data());
  std::vector<Olk32s> ws(n);
  ASSERT_EQ(olksConvert_24s32s(ps, ws.data(), n), olkStatusNoError);
  ASSERT_EQ(olksConvert_24s32f(ps, f.data(), n), olkStatusNoError);
  auto* bs = reinterpret_cast<Olk24s*>(back.data());
  for (int i = 0; i < n; ++i) {
    // Two's complement by hand: 0x7FFFFF stays 8388607, and 0x800000 becomes 8388608 - 16777216 =
    // -8388608.
    const std::int32_t v = i < (1 << 23) ? i : i - (1 << 24);
    ASSERT_TRUE(ws[i] == v && f[i] == float(v)) << i;
  }
  ASSERT_EQ(olksConvert_32s24s_Sfs(ws.data(), bs, n, 0), olkStatusNoError);
  // Compared as raw patterns, so the negative half needs no separate expectation.
  for (int i = 0; i < n; ++i) ASSERT_EQ(bytes_of(bs[i]), std::uint32_t(i));
  ASSERT_EQ(olksConvert_32f24s_Sfs(f.data(), bs, n, 0), olkStatusNoError);
  for (int i = 0; i < n; ++i) ASSERT_EQ(bytes_of(bs[i]), std::uint32_t(i));
}

// Narrowing against an exact reference over random sources and scale factors.
TEST(Conv24, NarrowMatchesExactScaling) {
  const auto xs = random_vec<Olk32s>(4000, 24);
  const auto xf = random_vec<Olk32f>(4000, 25);
  for (int sf : {-33, -31, -9, -1, 0, 1, 2, 7, 8, 15, 30, 31, 32}) {
    std::vector<Olk24s> d(xs.size());
    ASSERT_EQ(olksConvert_32s24s_Sfs(xs.data(), d.data(), int(xs.size()), sf), olkStatusNoError);
    // The reference applies the same limit of 31 either way, so that sf 32 and -33 expect the
    // results of 31 and -31.
    const int s = std::clamp(sf, -31, 31);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const long double exact = std::ldexp((long double)xs[i], -s);
      // nearbyint follows the current rounding mode, which has to be nearest here for ties to go
      // to even. Rounding comes before the clamp, as in the kernel's rule.
      const long double r = std::clamp(std::nearbyint(exact), -8388608.0L, 8388607.0L);
      ASSERT_EQ(bytes_of(d[i]), std::uint32_t(std::int32_t(r)) & 0xFFFFFF) << xs[i] << " sf " << sf;
    }
  }
  for (int sf : {-127, -100, -20, -1, 0, 1, 5, 20, 126, 127}) {
    std::vector<Olk24s> d(xf.size());
    std::vector<Olk24u> u(xf.size());
    ASSERT_EQ(olksConvert_32f24s_Sfs(xf.data(), d.data(), int(xf.size()), sf), olkStatusNoError);
    ASSERT_EQ(olksConvert_32f24u_Sfs(xf.data(), u.data(), int(xf.size()), sf), olkStatusNoError);
    for (std::size_t i = 0; i < xf.size(); ++i) {
      const double x = xf[i];
      // Double has room for a float scaled by up to 2^127 either way, so ldexp is exact. At 127
      // the product with 0.0 mirrors the zero factor: finite sources give 0, infinities give NaN.
      const double v = sf == 127 ? x * 0.0 : std::ldexp(x, -sf);
      // NaN is sorted out first because clamp would pass it through, and converting NaN to an
      // integer is undefined.
      const double rs = std::isnan(v) ? -8388608.0 : std::clamp(std::nearbyint(v), -8388608.0, 8388607.0);
      const double ru = std::isnan(v) ? 0.0 : std::clamp(std::nearbyint(v), 0.0, 16777215.0);
      // The cast goes through a signed integer, as converting a negative floating value straight
      // to unsigned is undefined.
      ASSERT_EQ(bytes_of(d[i]), std::uint32_t(std::int32_t(rs)) & 0xFFFFFF) << x << " sf " << sf;
      ASSERT_EQ(bytes_of(u[i]), std::uint32_t(ru)) << x << " sf " << sf;
    }
  }
}

// Several calls break both rules at once, such as a null destination with length -1, to show that
// the null status wins. The buffers hold known values beforehand, so a store made before the
// checks would be seen at the end.
TEST(Conv24, ChecksNullBeforeLengthAndWritesNothing) {
  Olk24s p[2] = {pack<Olk24s>(0xABCDEF), pack<Olk24s>(0xABCDEF)};
  Olk32s w[2] = {7, 7};
  const float f[2] = {1.0f, 2.0f};
  EXPECT_EQ(olksConvert_24s32s(nullptr, w, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_24s32s(p, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_24s32s(p, w, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_24u32f(reinterpret_cast<Olk24u*>(p), nullptr, -1), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_32s24s_Sfs(w, p, -1, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_32u24u_Sfs(nullptr, reinterpret_cast<Olk24u*>(p), 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_32f24s_Sfs(f, p, 0, 99), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_32f24u_Sfs(f, nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_TRUE(w[0] == 7 && w[1] == 7 && bytes_of(p[0]) == 0xABCDEF && bytes_of(p[1]) == 0xABCDEF);
}

}  // namespace
}  // namespace olks::test
