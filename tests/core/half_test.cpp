/*
 * Checks the conversions between half precision and single precision or 16-bit integers through
 * the public olksConvert calls. 16-bit inputs are tried in full and singles by a dense sweep, with
 * expected values computed in double arithmetic from the number format, while short tables pin
 * hand-written bits. Conversions run inside with_mxcsr under several control words, but the
 * references are evaluated outside it, because their std::nearbyint follows the current rounding
 * mode and would otherwise change along with the code under test.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Where a conversion takes a rnd argument, that argument alone picks the rounding, so the expected
// results are the same under all four of these modes.
constexpr std::uint32_t kCallerModes[] = {kMxcsrDefault, kMxcsrTowardZero, kMxcsrUp, kMxcsrDown};

float f_of(std::uint32_t b) { return std::bit_cast<float>(b); }
std::uint32_t bits_of(float x) { return std::bit_cast<std::uint32_t>(x); }

// Value of a half from its definition (finite halves only).
double half_value(std::uint16_t h) {
  // A subnormal is f steps of 2^-24; a normal number gains the hidden bit 1024. For 0x3C00, e is
  // 15 and f is 0, so the value is 1024 * 2^-10 = 1.
  const int e = (h >> 10) & 31, f = h & 0x3FF;
  const double m = e == 0 ? std::ldexp(f, -24) : std::ldexp(1024 + f, e - 25);
  return (h & 0x8000) ? -m : m;
}

std::vector<Olk16f> all_halves() {
  std::vector<Olk16f> v(65536);
  for (int i = 0; i < 65536; ++i) v[i] = Olk16f(i);
  return v;
}

TEST(Half, ToSingleExhaustive) {
  const auto h = all_halves();
  // Every half fits a single exactly, and even the smallest one, 2^-24, is a normal single, so
  // neither rounding nor flush-to-zero may alter a result.
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrFtzDaz}) {
    std::vector<Olk32f> d(h.size());
    with_mxcsr(mode, [&] { ASSERT_EQ(olksConvert_16f32f(h.data(), d.data(), 65536), olkStatusNoError); });
    for (int i = 0; i < 65536; ++i) {
      const std::uint32_t sign = std::uint32_t(i & 0x8000) << 16;
      std::uint32_t want;
      // half_value covers finite halves only, so infinities and NaNs are built from bits: the
      // payload moves up 13 places and a signalling NaN is not quieted.
      if (((i >> 10) & 31) == 31) want = sign | 0x7F800000u | (std::uint32_t(i & 0x3FF) << 13);
      else want = bits_of(float(half_value(Olk16f(i)))) | sign;  // sign kept for -0 too
      ASSERT_EQ(bits_of(d[i]), want) << std::hex << i << " mode " << mode;
    }
  }
}

TEST(Half, ToSingleEdges) {
  const std::vector<Olk16f> h = {0x3C00, 0x0001, 0x8000, 0x7BFF, 0xFC00, 0x7E00, 0x7C01, 0x03FF, 0x8001};
  const std::vector<std::uint32_t> want = {0x3F800000, 0x33800000, 0x80000000, 0x477FE000, 0xFF800000,
                                           0x7FC00000, 0x7F802000, 0x387FC000, 0xB3800000};
  std::vector<Olk32f> d(h.size());
  ASSERT_EQ(olksConvert_16f32f(h.data(), d.data(), int(h.size())), olkStatusNoError);
  for (std::size_t i = 0; i < h.size(); ++i) EXPECT_EQ(bits_of(d[i]), want[i]) << std::hex << h[i];
}

// Correctly rounded half of an integer (every 16-bit integer lies in the normal half range).
std::uint16_t ref_int_to_half(int x, bool nearest) {
  // Zero has no exponent for ilogb to return, so it leaves before the arithmetic below.
  if (x == 0) return 0;
  const double ax = std::fabs(double(x));
  const int e = std::ilogb(ax);
  // Up to 2047 each integer is exact, hence a step of 1. For 2049 the exponent is 11 and the step
  // 2: 1024.5 ties to the even 1024, giving 2048, or 0x6800.
  const double ulp = e >= 10 ? std::ldexp(1.0, e - 10) : 1.0;
  const double q = nearest ? std::nearbyint(ax / ulp) : std::trunc(ax / ulp);
  const double r = q * ulp;
  // Rounding can carry into the next power of two, so the exponent is read again. 32767 has step
  // 16 and rounds from 2047.94 to 2048 steps, which is 32768 with exponent 15, or 0x7800.
  const int re = std::ilogb(r);
  const std::uint16_t mag = std::uint16_t(((re + 15) << 10) | (int(std::ldexp(r, 10 - re)) - 1024));
  return std::uint16_t(mag | (x < 0 ? 0x8000 : 0));
}

TEST(Half, FromInt16Exhaustive) {
  std::vector<Olk16s> s(65536);
  for (int i = 0; i < 65536; ++i) s[i] = Olk16s(i - 32768);
  for (int rnd : {1, 0, 2, -1}) {
    for (std::uint32_t mode : kCallerModes) {
      std::vector<Olk16f> d(s.size());
      with_mxcsr(mode, [&] { ASSERT_EQ(olksConvert_16s16f(s.data(), d.data(), 65536, rnd), olkStatusNoError); });
      for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], ref_int_to_half(s[i], rnd == 1)) << s[i] << " rnd " << rnd;
    }
  }
}

TEST(Half, FromInt16Edges) {
  struct Row { const char* name; Olk16s x; int rnd; Olk16f want; };
  const Row rows[] = {{"tie_even_down", 2049, 1, 0x6800}, {"tie_even_up", 2051, 1, 0x6804 - 2},
                      {"min", -32768, 1, 0xF800},        {"max_near", 32767, 1, 0x7800},
                      {"max_trunc", 32767, 0, 0x77FF},   {"zero", 0, 1, 0x0000},
                      {"minus_one", -1, 0, 0xBC00},      {"trunc_other_mode", 2051, 7, 0x6801}};
  for (const auto& r : rows) {
    // No row expects this fill value, so an output that was never written fails the comparison.
    Olk16f d = 0xDEAD;
    ASSERT_EQ(olksConvert_16s16f(&r.x, &d, 1, r.rnd), olkStatusNoError);
    EXPECT_EQ(d, r.want) << r.name;
  }
}

// The half bits nearest to a (nearest: ties to even; else toward zero), saturating as the kernel does.
// Below 2^-14 the value is first rounded to a multiple of 2^-37 (the single-precision subnormal
// step the kernel passes through), then to the half step 2^-24.
std::uint16_t ref_float_to_half(float x, bool nearest) {
  const std::uint16_t sign = std::signbit(x) ? 0x8000 : 0;
  const double a = std::fabs(double(x));
  auto rnd = [&](double v) { return nearest ? std::nearbyint(v) : std::trunc(v); };
  // 65520 lies midway between the largest half, 65504, and 65536, and the tie goes to infinity.
  // Truncation holds 65504 until 65536 is reached, and from there it gives infinity too.
  if (nearest ? a >= 65520.0 : a >= 65536.0) return sign | 0x7C00;
  if (a >= 65504.0) return sign | 0x7BFF;
  double q;
  if (a < 0x1p-14) {
    // The two roundings can differ from a single one. The float just above 2^-25 is about
    // 4096.0005 steps here and becomes 4096, then 0.5 ties to 0, where rounding once would give 1.
    const double a1 = rnd(std::ldexp(a, 37));
    q = rnd(std::ldexp(a1, -13));  // half subnormal step 2^-24 = 2^13 steps of 2^-37
  } else {
    // Scaling by 10 - e puts a in [1024, 2048), so rounding to an integer keeps exactly the 11
    // significant bits of a normal half.
    const int e = std::ilogb(a);
    q = std::ldexp(rnd(std::ldexp(a, 10 - e)), e - 10 + 24);  // units of 2^-24
  }
  // Map a multiple of 2^-24 to its half bits (normal halves: exponent from the magnitude).
  if (q < 1024) return sign | std::uint16_t(q);
  const double v = std::ldexp(q, -24);
  const int e = std::ilogb(v);
  return sign | std::uint16_t(((e + 15) << 10) | (int(std::ldexp(v, 10 - e)) - 1024));
}

// Every midpoint between adjacent halves, with its float neighbours, plus a stride over all floats.
std::vector<Olk32f> single_sweep() {
  std::vector<Olk32f> v;
  for (std::uint32_t h = 0; h < 0x7C00; ++h) {
    // For the last h, 0x7BFF, h + 1 is the infinity pattern, which half_value reads as 65536. The
    // midpoint is then 65520, the very threshold where nearest rounding turns to infinity.
    const double mid = (half_value(std::uint16_t(h)) + half_value(std::uint16_t(h + 1))) / 2;
    const float m = float(mid);
    for (float y : {m, std::nextafter(m, 0.0f), std::nextafter(m, 1e9f), float(half_value(std::uint16_t(h)))}) {
      v.push_back(y);
      v.push_back(-y);
    }
  }
  // 65537 is 0x10001, so the values are k * 0x10001 with the same 16 bits in both halves. Every
  // combination of sign, exponent and top seven fraction bits turns up once, NaNs included.
  for (std::uint64_t b = 0; b < 0x100000000ull; b += 65537) v.push_back(f_of(std::uint32_t(b)));
  for (float y : {65519.0f, 65519.99f, 65520.0f, 65535.0f, 65535.99f, 65536.0f, 1e6f, 0x1p-25f, 0x1p-26f,
                  0x3p-26f, 0x1p-149f, 0x1p-126f})
    v.push_back(y);
  return v;
}

bool is_half_nan(std::uint16_t h) { return (h & 0x7C00) == 0x7C00 && (h & 0x3FF) != 0; }

TEST(Half, FromSingleAgainstReference) {
  const auto x = single_sweep();
  for (int rnd : {1, 0, 3}) {
    for (std::uint32_t mode : kCallerModes) {
      std::vector<Olk16f> d(x.size());
      with_mxcsr(mode, [&] { ASSERT_EQ(olksConvert_32f16f(x.data(), d.data(), int(x.size()), rnd), olkStatusNoError); });
      for (std::size_t i = 0; i < x.size(); ++i) {
        // The reference has no answer for a NaN, so only its class and sign are checked here;
        // exact payloads are pinned in FromSingleEdges.
        if (std::isnan(x[i])) {
          ASSERT_TRUE(is_half_nan(d[i]) && (d[i] >> 15) == (bits_of(x[i]) >> 31)) << std::hex << bits_of(x[i]) << " -> " << d[i];
        } else {
          ASSERT_EQ(d[i], ref_float_to_half(x[i], rnd == 1)) << std::hexfloat << x[i] << " rnd " << rnd << " mode " << mode;
        }
      }
    }
  }
}

TEST(Half, FromSingleEdges) {
  struct Row { const char* name; float x; int rnd; Olk16f want; };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // 2^-25 is half a subnormal step and ties to 0, while 3 * 2^-25 is 1.5 steps and ties to 2.
  // 1.0009765f lies just below 1 + 2^-10, so it truncates to 0x3C00 but rounds to 0x3C01.
  const Row rows[] = {
      {"one", 1.0f, 1, 0x3C00},            {"max", 65504.0f, 1, 0x7BFF},      {"below_inf", 65519.0f, 1, 0x7BFF},
      {"to_inf", 65520.0f, 1, 0x7C00},     {"big", 1e6f, 1, 0x7C00},          {"neg_big", -1e6f, 1, 0xFC00},
      {"sub_min", 0x1p-24f, 1, 0x0001},    {"sub_tie", 0x1p-25f, 1, 0x0000},  {"neg_zero", -0.0f, 1, 0x8000},
      {"sub_tie_up", 0x3p-25f, 1, 0x0002}, {"inf", inf, 1, 0x7C00},           {"neg_inf", -inf, 0, 0xFC00},
      {"nan", nan, 1, 0x7E00},             {"neg_nan", -nan, 0, 0xFE00},
      {"nan_top", f_of(0x7FFFFFFF), 1, 0x7FFF},   // overflows the rounding addition
      {"nan_top_trunc", f_of(0x7FFFFFFF), 0, 0x7FFF},
      {"snan", f_of(0xFF800001), 1, 0xFE00},      // quieted by the scaling product
      {"trunc_max", 65535.0f, 0, 0x7BFF},  {"trunc_65504", 65504.0f, 0, 0x7BFF}, {"trunc_inf", 1e6f, 0, 0x7C00},
      {"trunc_65536", 65536.0f, 0, 0x7C00}, {"trunc_one", 1.0009765f, 0, 0x3C00},
      {"trunc_sub", 0x1.fp-24f, 0, 0x0001}, {"near_one", 1.0009765f, 1, 0x3C01},
  };
  for (const auto& r : rows) {
    for (std::uint32_t mode : kCallerModes) {
      Olk16f d = 0xDEAD;
      with_mxcsr(mode, [&] { ASSERT_EQ(olksConvert_32f16f(&r.x, &d, 1, r.rnd), olkStatusNoError); });
      EXPECT_EQ(d, r.want) << r.name << " mode " << std::hex << mode;
    }
  }
}

TEST(Half, FromSingleFlushToZeroKeepsSign) {
  // The first two inputs are normal singles but subnormal as halves; with flushing on they become
  // zeros that keep their sign. 2^-14 is the smallest normal half and must survive as 0x0400.
  const std::vector<Olk32f> x = {0x1p-15f, -0x1p-20f, 0x1p-14f, 1.0f};
  const std::vector<Olk16f> want = {0x0000, 0x8000, 0x0400, 0x3C00};
  std::vector<Olk16f> d(x.size());
  with_mxcsr(kMxcsrFtzDaz, [&] { ASSERT_EQ(olksConvert_32f16f(x.data(), d.data(), 4, 1), olkStatusNoError); });
  EXPECT_TRUE(vectors_match(want, d));
}

// v * 2^-s rounded and saturated; a NaN gives -32768 for s below -14 and goes by its sign otherwise.
Olk16s ref_half_to_int(std::uint16_t h, bool nearest, int s) {
  const bool neg = h & 0x8000;
  if ((h & 0x7C00) == 0x7C00) {
    if ((h & 0x3FF) && s < -14) return -32768;
    return neg ? -32768 : 32767;
  }
  // The factor is widened before negation because -INT32_MIN overflows an int. A limit of 100
  // loses nothing: 2^-24 * 2^100 already saturates, and 65504 * 2^-100 already rounds to 0.
  const int k = int(std::clamp(-std::int64_t{s}, std::int64_t{-100}, std::int64_t{100}));
  const double v = std::ldexp(half_value(h), k);
  const double r = nearest ? std::nearbyint(v) : std::trunc(v);
  // The clamp has to come before the cast, since converting an out-of-range double to a 16-bit
  // integer is undefined.
  return Olk16s(std::clamp(r, -32768.0, 32767.0));
}

TEST(Half, ToInt16ExhaustiveBothPaths) {
  const auto h = all_halves();
  // The factors sit closely on both sides of -15 and -14, where the result for a NaN changes, and
  // reach both ends of int, where negating or adding to the factor could overflow.
  const int factors[] = {INT32_MIN, -80, -40, -30, -25, -24, -23, -20, -16, -15,  // integer path
                         -14, -13, -10, -1, 0, 1, 2, 5, 15, 16, 17, 40, INT32_MAX};
  for (int rnd : {1, 0, 2}) {
    for (int sf : factors) {
      for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrFtzDaz}) {
        std::vector<Olk16s> d(h.size());
        with_mxcsr(mode, [&] {
          ASSERT_EQ(olksConvert_16f16s_Sfs(h.data(), d.data(), 65536, rnd, sf), olkStatusNoError);
        });
        for (int i = 0; i < 65536; ++i)
          ASSERT_EQ(d[i], ref_half_to_int(Olk16f(i), rnd == 1, sf)) << std::hex << i << std::dec << " rnd " << rnd << " sf " << sf;
      }
    }
  }
}

TEST(Half, ToInt16Edges) {
  struct Row { const char* name; Olk16f h; int rnd, sf; Olk16s want; };
  // With factor -23 the smallest half becomes 0.5 and ties to 0, while 0x0003 becomes 1.5 and ties
  // to 2. 0x0200 is 2^-15, so factor -40 makes it 2^25, which saturates.
  const Row rows[] = {
      {"tie_1_5", 0x3E00, 1, 0, 2},        {"tie_2_5", 0x4100, 1, 0, 2},      {"max", 0x7BFF, 1, 0, 32767},
      {"min", 0xFBFF, 1, 0, -32768},      {"inf", 0x7C00, 1, 0, 32767},      {"nan", 0x7E00, 1, 0, 32767},
      {"neg_nan", 0xFE00, 1, 0, -32768},  {"nan_wide", 0x7E00, 1, -20, -32768},
      {"neg_nan_wide", 0xFE00, 1, -20, -32768}, {"inf_wide", 0x7C00, 1, -20, 32767},
      {"sub_24", 0x0001, 1, -24, 1},      {"sub_14", 0x0001, 1, -14, 0},     {"sub_15", 0x0001, 1, -15, 0},
      {"sub_23_tie", 0x0001, 1, -23, 0},  {"sub_23_tie_odd", 0x0003, 1, -23, 2},
      {"tiny_17", 0x7BFF, 1, 17, 0},      {"trunc", 0x3E00, 0, 0, 1},        {"neg_trunc", 0xBE00, 0, 0, -1},
      {"neg_zero", 0x8000, 1, -40, 0},    {"sub_sat", 0x0200, 1, -40, 32767}, {"inf_17", 0xFC00, 0, 17, -32768},
  };
  for (const auto& r : rows) {
    Olk16s d = 12345;
    ASSERT_EQ(olksConvert_16f16s_Sfs(&r.h, &d, 1, r.rnd, r.sf), olkStatusNoError);
    EXPECT_EQ(d, r.want) << r.name;
  }
}

TEST(Half, ChecksNullBeforeLengthAndWritesNothing) {
  Olk16f h[2] = {0x3C00, 0x3C00};
  Olk16s s[2] = {5, 5};
  Olk32f f[2] = {1.0f, 1.0f};
  MxcsrGuard g;
  // Both arguments are bad here, and the null pointer must be the one reported.
  EXPECT_EQ(olksConvert_16f32f(nullptr, f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_16f32f(h, f, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_16s16f(s, nullptr, -3, 1), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_16s16f(s, h, -3, 1), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_32f16f(nullptr, h, 1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksConvert_32f16f(f, h, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_16f16s_Sfs(h, nullptr, 0, 1, -20), olkStatusNullPointer);
  // The length check is tried with factors -20 and 0, so that it holds on either side of the -14
  // boundary.
  EXPECT_EQ(olksConvert_16f16s_Sfs(h, s, 0, 1, -20), olkStatusBadDataSize);
  EXPECT_EQ(olksConvert_16f16s_Sfs(h, s, 0, 1, 0), olkStatusBadDataSize);
  EXPECT_TRUE(h[0] == 0x3C00 && h[1] == 0x3C00 && s[0] == 5 && s[1] == 5 && f[0] == 1.0f);
}

}  // namespace
}  // namespace olks::test
