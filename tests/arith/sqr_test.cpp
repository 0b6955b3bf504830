/*
 * Checks the public squaring functions against expected results computed independently or written
 * out by hand. The integer part squares whole value ranges and compares them with detail::scaled
 * applied to the exact 64-bit square, then adds rows for ties, saturation and the scales at which
 * results vanish. The floating-point part looks at overflow, signed zeros and rounding, and at
 * which of two complex formulas was used, something that can depend on the buffer address. In most
 * tests the out-of-place call comes first, because the in-place call destroys the input it shares.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/detail/sat.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The two trailing ints are the length and then the scale factor. Both have the same type, so the
// compiler does not notice if they are swapped.
template <class T>
using SqrSfsFn = OlkStatus (*)(const T*, T*, int, int);
template <class T>
using SqrISfsFn = OlkStatus (*)(T*, int, int);

// Every value of the type, squared at every scale factor from -17 to 34, out of place at two offsets and
// in place, against the scaled-integer rule applied to the exact square.
template <class T>
void exhaustive(SqrSfsFn<T> out_of_place, SqrISfsFn<T> in_place) {
  std::vector<T> all;
  // The counter is 64 bits wide so that it can step past the maximum of T. A counter of type T
  // would wrap there and the loop would never end.
  for (std::int64_t v = std::numeric_limits<T>::min(); v <= std::numeric_limits<T>::max(); ++v)
    all.push_back(static_cast<T>(v));
  const int n = static_cast<int>(all.size());
  for (int s = -17; s <= 34; ++s) {
    std::vector<T> want(all.size());
    // Widening comes before the multiplication, since 65535 squared is 4294836225 and does not fit
    // a signed 32-bit int.
    for (std::size_t i = 0; i < all.size(); ++i) want[i] = detail::scaled<T>(std::int64_t{all[i]} * all[i], s);
    // The destination offset is the source offset plus 8 modulo 16, so the two buffers are never
    // equally aligned: 0 pairs with 8, 3 with 11, 6 with 14 and 1 with 9.
    for (std::size_t off : {std::size_t{0}, sizeof(T) == 1 ? std::size_t{3} : std::size_t{6}, std::size_t{1}}) {
      Guarded<T> src(all, off), dst(all.size(), (off + 8) % 16);
      ASSERT_EQ(out_of_place(src.data(), dst.data(), n, s), olkStatusNoError);
      ASSERT_TRUE(vectors_match(want, dst.vec())) << "s=" << s << " offset " << off;
      ASSERT_TRUE(dst.intact());
      // The in-place run needs its own copy of the inputs at the same offset; src stays as the
      // source of the out-of-place run.
      Guarded<T> io(all, off);
      ASSERT_EQ(in_place(io.data(), n, s), olkStatusNoError);
      ASSERT_TRUE(vectors_match(want, io.vec())) << "in place s=" << s;
    }
  }
}

TEST(SqrSfs, Every8uValueAtEveryScale) { exhaustive<Olk8u>(olksSqr_8u_Sfs, olksSqr_8u_ISfs); }
TEST(SqrSfs, Every16uValueAtEveryScale) { exhaustive<Olk16u>(olksSqr_16u_Sfs, olksSqr_16u_ISfs); }
TEST(SqrSfs, Every16sValueAtEveryScale) { exhaustive<Olk16s>(olksSqr_16s_Sfs, olksSqr_16s_ISfs); }

template <class T>
T sqr1(SqrSfsFn<T> f, T x, int s) {
  std::vector<T> src(1, x), dst(1);
  EXPECT_EQ(f(src.data(), dst.data(), 1, s), olkStatusNoError);
  return dst[0];
}

TEST(SqrSfs, RoundingAndBoundRows) {
  struct Row { const char* rule; std::int64_t x; int s; std::int64_t want; };
  // The rule is x * x * 2^-s, rounded to nearest with ties to even, then saturated. 6 at scale 3
  // is 36 / 8 = 4.5 and gives 4; 10 is 100 / 8 = 12.5 and gives 12. -32768 squared is 2^30, so
  // scale 30 gives 1 and scale 31 gives the tie 0.5, which goes to 0. A zero input stays 0 even at
  // INT32_MIN, where any other input saturates.
  const Row rows16s[] = {
      {"sat_min_sq", -32768, 0, 32767}, {"z_bound", -32768, 30, 1}, {"above_z", -32768, 31, 0},
      {"max_at_z", 32767, 30, 1},       {"s_bound", 1, -14, 16384}, {"below_s", 1, -15, 32767},
      {"tie_down_1", 1, 1, 0},          {"round_up_1", 3, 1, 4},    {"tie_down_3", 2, 3, 0},
      {"tie_6_3", 6, 3, 4},             {"tie_10_3", 10, 3, 12},    {"zero_min_s", 0, INT32_MIN, 0},
      {"sign_min_s", -7, INT32_MIN, 32767}, {"zero_max_s", -32768, INT32_MAX, 0}};
  for (const auto& r : rows16s) EXPECT_EQ(sqr1<Olk16s>(olksSqr_16s_Sfs, Olk16s(r.x), r.s), r.want) << r.rule;
  // 181 and 182 lie on either side of one half at scale 16: 32761 / 65536 rounds to 0 and 33124 /
  // 65536 rounds to 1.
  const Row rows8u[] = {{"sat", 255, 0, 255},  {"s8", 255, 8, 254},  {"s10", 255, 10, 64}, {"s15", 255, 15, 2},
                        {"z", 255, 16, 1},     {"above_z", 255, 17, 0}, {"z_182", 182, 16, 1}, {"z_181", 181, 16, 0},
                        {"s_bound", 1, -7, 128}, {"below_s", 1, -8, 255}, {"s_sat", 2, -7, 255},
                        {"tie_6_3", 6, 3, 4}, {"tie_10_3", 10, 3, 12}, {"tie_1_1", 1, 1, 0}, {"up_3_1", 3, 1, 4}};
  for (const auto& r : rows8u) EXPECT_EQ(sqr1<Olk8u>(olksSqr_8u_Sfs, Olk8u(r.x), r.s), r.want) << r.rule;
  // The same boundary for 16 bits lies between 46340 and 46341, whose squares fall just below and
  // just above 2^31. At scale -1, 181 gives 2 * 32761 = 65522, which still fits, while 182 gives
  // 66248 and saturates.
  const Row rows16u[] = {{"s16", 65535, 16, 65534}, {"s18", 65535, 18, 16384}, {"z", 65535, 32, 1},
                         {"above_z", 65535, 33, 0}, {"z_46341", 46341, 32, 1}, {"z_46340", 46340, 32, 0},
                         {"sat_256", 256, 0, 65535}, {"255", 255, 0, 65025}, {"tie_256_17", 256, 17, 0},
                         {"tie_768_17", 768, 17, 4}, {"s_bound", 1, -15, 32768}, {"below_s", 1, -16, 65535},
                         {"left_181", 181, -1, 65522}, {"left_182", 182, -1, 65535}, {"tie_10_3", 10, 3, 12}};
  for (const auto& r : rows16u) EXPECT_EQ(sqr1<Olk16u>(olksSqr_16u_Sfs, Olk16u(r.x), r.s), r.want) << r.rule;
}

TEST(SqrSfs, ComplexRowsAndExtremes) {
  struct Row { const char* rule; Olk16s re, im; int s; Olk16s wre, wim; };
  // The real part is re * re - im * im and the imaginary part 2 * re * im, each scaled, rounded
  // and saturated by itself. For (3, 4) at scale 1 that is -3.5, which rounds to the even -4, and
  // 12. Two parts of -32768 give an imaginary value of 2^31, one more than a signed 32-bit int
  // holds, so an intermediate in that type would turn negative. At scale -14, (1, -1) reaches
  // exactly -32768, while (1, 1) reaches 32768 and is clamped to 32767.
  const Row rows[] = {
      {"min_min_s0", -32768, -32768, 0, 0, 32767}, {"min_min_z", -32768, -32768, 31, 0, 1},
      {"min_min_above_z", -32768, -32768, 32, 0, 0}, {"3_4_s0", 3, 4, 0, -7, 24}, {"3_4_s1", 3, 4, 1, -4, 12},
      {"3_4_s3", 3, 4, 3, -1, 3}, {"s_bound_pos", 1, 1, -14, 0, 32767}, {"s_bound_neg", 1, -1, -14, 0, -32768},
      {"sign_re_pos", 3, 1, -15, 32767, 32767}, {"sign_re_neg", 1, 3, -15, -32768, 32767},
      {"sign_im_zero", 0, 5, -15, -32768, 0}};
  for (const auto& r : rows) {
    std::vector<Olk16sc> src(1, Olk16sc{r.re, r.im}), dst(1);
    ASSERT_EQ(olksSqr_16sc_Sfs(src.data(), dst.data(), 1, r.s), olkStatusNoError);
    EXPECT_EQ(dst[0].re, r.wre) << r.rule;
    EXPECT_EQ(dst[0].im, r.wim) << r.rule;
  }
  // Every pair of extreme parts at every scale factor, against the rule on each exact part.
  const Olk16s e[] = {-32768, -32767, -32766, -16384, -181, -2, -1, 0, 1, 2, 3, 181, 16384, 32766, 32767};
  std::vector<Olk16sc> src;
  // Fifteen values paired with themselves give 225 elements, so one call covers long runs as well
  // as a remainder.
  for (Olk16s a : e) for (Olk16s b : e) src.push_back({a, b});
  for (int s : {INT32_MIN, -40, -17, -16, -15, -14, -13, -8, -1, 0, 1, 2, 3, 15, 16, 29, 30, 31, 32, 33, INT32_MAX}) {
    std::vector<Olk16sc> dst(src.size());
    ASSERT_EQ(olksSqr_16sc_Sfs(src.data(), dst.data(), static_cast<int>(src.size()), s), olkStatusNoError);
    for (std::size_t i = 0; i < src.size(); ++i) {
      // With 64-bit operands the reference keeps the sum and the doubled product exact before
      // scaling.
      const std::int64_t re = src[i].re, im = src[i].im;
      ASSERT_EQ(dst[i].re, detail::scaled<Olk16s>(re * re - im * im, s)) << re << "," << im << " s=" << s;
      ASSERT_EQ(dst[i].im, detail::scaled<Olk16s>(2 * re * im, s)) << re << "," << im << " s=" << s;
    }
  }
}

// A null pointer is reported even when the length is also invalid, and a null destination counts
// as much as a null source.
TEST(SqrSfs, ChecksNullBeforeLength) {
  Olk16s b[4] = {};
  Olk16sc c[2] = {};
  EXPECT_EQ(olksSqr_16s_Sfs(nullptr, b, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_16s_Sfs(b, nullptr, 4, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_16s_Sfs(b, b, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSqr_8u_ISfs(nullptr, -1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_16u_ISfs(reinterpret_cast<Olk16u*>(b), -1, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSqr_16sc_ISfs(c, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSqr_16sc_Sfs(c, nullptr, 0, 0), olkStatusNullPointer);
}

// ---- floating point ------------------------------------------------------------------------------------

float f32(std::uint32_t b) { float f; std::memcpy(&f, &b, 4); return f; }
// Comparing bit patterns separates -0 from +0, which compare equal as floating-point numbers.
std::uint32_t bits(float f) { std::uint32_t b; std::memcpy(&b, &f, 4); return b; }
std::uint64_t bits(double f) { std::uint64_t b; std::memcpy(&b, &f, 8); return b; }

TEST(SqrFloat, RealRows) {
  // The inputs cover a negative zero, whose square is +0; 2^64, whose square 2^128 overflows to
  // infinity; and 2^-80, whose square 2^-160 is below the smallest subnormal float and becomes 0.
  std::vector<Olk32f> src{-0.0f, -3.0f, 0x1p64f, -INFINITY, 0x1p-80f}, dst(src.size());
  ASSERT_EQ(olksSqr_32f(src.data(), dst.data(), 5), olkStatusNoError);
  EXPECT_EQ(bits(dst[0]), 0u);
  EXPECT_EQ(dst[1], 9.0f);
  EXPECT_EQ(dst[2], INFINITY);
  EXPECT_EQ(dst[3], INFINITY);
  EXPECT_EQ(dst[4], 0.0f);
  // This overwrites src with its squares, so it must follow the out-of-place call whose result it
  // is compared with.
  ASSERT_EQ(olksSqr_32f_I(src.data(), 5), olkStatusNoError);
  EXPECT_TRUE(vectors_match(dst, src));
  std::vector<Olk64f> d64{-0.0, 3.0, 1e200, 0x1.0000001p0}, r64(4);
  ASSERT_EQ(olksSqr_64f(d64.data(), r64.data(), 4), olkStatusNoError);
  EXPECT_EQ(bits(r64[0]), 0u);
  EXPECT_EQ(r64[1], 9.0);
  EXPECT_EQ(r64[2], INFINITY);
  EXPECT_EQ(r64[3], 0x1.0000002p0);  // 1 + 2^-27 + 2^-56 rounds to the nearest double
  ASSERT_EQ(olksSqr_64f_I(d64.data(), 4), olkStatusNoError);
  EXPECT_TRUE(vectors_match(r64, d64));
}

TEST(SqrFloat, ComplexFormsDiffer) {
  struct Row { const char* rule; float re, im; std::uint32_t dre, dim, fre, fim; };  // direct, factored
  // The direct real part is re * re - im * im, the factored one (re - im) * (re + im). In
  // "rounding" the direct square loses its 2^-24 term before the subtraction, while the factored
  // product keeps it. In "overflow_sq" the direct form subtracts infinity from infinity, whereas
  // the factored form multiplies 0 by 2e20. In "overflow_sum" the factored imaginary part doubles
  // 3e38 to infinity before multiplying by 0, hence the NaN. Expected values are stored as bits so
  // that NaN and -0 fit in the table.
  const Row rows[] = {
      {"rounding", 1 + 0x1p-12f, 1, bits(0x1p-11f), bits(2 + 0x1p-11f), bits(0x1p-11f + 0x1p-24f), bits(2 + 0x1p-11f)},
      {"overflow_sq", 1e20f, 1e20f, 0x7FC00000u, bits(INFINITY), 0, bits(INFINITY)},
      {"overflow_sum", 3e38f, 0, bits(INFINITY), 0, bits(INFINITY), 0x7FC00000u},
      {"signed_zero", -1, -1, 0, bits(2.0f), bits(-0.0f), bits(2.0f)},
      {"plain", 3, 4, bits(-7.0f), bits(24.0f), bits(-7.0f), bits(24.0f)}};
  for (const auto& r : rows) {
    // Out of place: factored. In place on a 32-byte boundary with 4 elements: direct.
    Guarded<Olk32fc> src(std::vector<Olk32fc>(4, Olk32fc{r.re, r.im}), 0), dst(4, 0);
    ASSERT_EQ(olksSqr_32fc(src.data(), dst.data(), 4), olkStatusNoError);
    ASSERT_EQ(olksSqr_32fc_I(src.data(), 4), olkStatusNoError);
    for (int i = 0; i < 4; ++i) {
      const auto f = dst.vec()[i], d = src.vec()[i];
      EXPECT_TRUE(same_value(f.re, f32(r.fre)) && same_value(f.im, f32(r.fim))) << r.rule << " factored";
      EXPECT_TRUE(same_value(d.re, f32(r.dre)) && same_value(d.im, f32(r.dim))) << r.rule << " direct";
    }
  }
}

// Elements (1e20, 1e20): the direct form gives (NaN, +Inf), the factored form (0, +Inf).
TEST(SqrFloat, InPlaceComplexFormByAddress) {
  struct Row { std::size_t offset, n; const char* forms; };  // D direct, F factored, per element
  // Elements are 8 bytes and offsets are in bytes. Single elements are factored until the address
  // reaches a 32-byte boundary, whole groups of four are then direct, and leftovers are factored.
  // Offset 8 needs three singles: with n = 8 a group of four and one leftover follow, but with n =
  // 5 just two elements remain and no group forms. Offsets 4 and 12 never reach a boundary in
  // steps of 8, so everything there is factored.
  const Row rows[] = {{0, 5, "DDDDF"}, {8, 5, "FFFFF"}, {8, 8, "FFFDDDDF"}, {4, 9, "FFFFFFFFF"},
                      {12, 7, "FFFFFFF"}, {16, 7, "FFDDDDF"}, {24, 4, "FFFF"}, {24, 5, "FDDDD"}};
  for (const auto& r : rows) {
    Guarded<Olk32fc> v(std::vector<Olk32fc>(r.n, Olk32fc{1e20f, 1e20f}), r.offset);
    ASSERT_EQ(olksSqr_32fc_I(v.data(), static_cast<int>(r.n)), olkStatusNoError);
    const auto got = v.vec();
    for (std::size_t i = 0; i < r.n; ++i) {
      EXPECT_EQ(got[i].im, INFINITY);
      if (r.forms[i] == 'D') EXPECT_TRUE(std::isnan(got[i].re)) << "offset " << r.offset << " element " << i;
      else EXPECT_EQ(got[i].re, 0.0f) << "offset " << r.offset << " element " << i;
    }
    ASSERT_TRUE(v.intact());
    // Out of place the same offsets and lengths give the factored result for each element, so the
    // address does not affect the formula there.
    Guarded<Olk32fc> s(std::vector<Olk32fc>(r.n, Olk32fc{1e20f, 1e20f}), r.offset), d(r.n, r.offset);
    ASSERT_EQ(olksSqr_32fc(s.data(), d.data(), static_cast<int>(r.n)), olkStatusNoError);
    for (const auto& x : d.vec()) EXPECT_TRUE(x.re == 0.0f && x.im == INFINITY);
  }
}

TEST(SqrFloat, ComplexDoubleKeepsTheWideExponentAnd53Bits) {
  MxcsrGuard g;  // the x87 control word comes back as it was
  // For (1e308, 1e308) the sum 2e308 exceeds the double range; held with a wider exponent it stays
  // finite, and 0 times it is 0 instead of NaN. The imaginary part, 2e616, becomes infinite once
  // stored as a double.
  std::vector<Olk64fc> v{{1e308, 1e308}, {-1e300, 1e300}, {0x1.269191784d232p+0, 0x1.f0394511e0728p+0}};
  std::vector<Olk64fc> d(v.size());
  ASSERT_EQ(olksSqr_64fc(v.data(), d.data(), 3), olkStatusNoError);
  EXPECT_EQ(bits(d[0].re), 0u);
  EXPECT_EQ(d[0].im, INFINITY);
  // The negative zero also reveals the factored form: subtracting two equal squares would give +0
  // under rounding to nearest.
  EXPECT_EQ(bits(d[1].re), 0x8000000000000000ull);  // 0 * -2e300
  EXPECT_EQ(d[1].im, -INFINITY);
  EXPECT_EQ(d[2].im, 0x1.1d7df7de23b03p+2);  // 64-bit significands would round this up by one unit
  ASSERT_EQ(olksSqr_64fc_I(v.data(), 3), olkStatusNoError);
  EXPECT_TRUE(vectors_match(d, v));
}

// The floating-point functions follow the same precedence: null wins over lengths of 0 and -3, and
// a bad length is reported once the pointers are valid.
TEST(SqrFloat, ChecksNullBeforeLength) {
  Olk32fc c[2] = {};
  Olk64fc z[2] = {};
  EXPECT_EQ(olksSqr_32f(nullptr, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_32fc_I(nullptr, -3), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_32fc_I(c, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSqr_64fc(z, nullptr, 1), olkStatusNullPointer);
  EXPECT_EQ(olksSqr_64fc_I(z, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksSqr_64f_I(nullptr, 0), olkStatusNullPointer);
}

}  // namespace
}  // namespace olks::test
