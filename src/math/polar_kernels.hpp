// Magnitude, phase, power spectrum and polar conversion rules of the double-precision and 32-bit
// integer forms. Internal; nothing here is exported.
//
// Doubles: re^2 + im^2 in double, the magnitudes storing the sums first and then taking the roots in
// place (ownsSqrt_64f); phases and the polar-to-Cartesian conversion by the library's atan2, cos and sin
// (core/detail/elem.hpp, the same bits on every processor) in double. 32-bit complex integers: the parts converted exactly to double, the arithmetic in SSE2
// double (the x87's results at 53 bits), rounding by the caller's MXCSR where a result is rounded,
// truncation where it is truncated.
//
// Single precision and 16-bit sources (ownsMagnitude_*, ownsPowerSpectr_*): re^2 + im^2 in single
// precision (16-bit: the exact 32-bit sum, the one wrapped value -2^31 read as 2^31). Magnitudes: a
// reciprocal-square-root estimate refined once, multiplied back into the sum (about 21 bits), +0 for a
// zero element; a float sum that is infinite, or below the smallest normal while a part is nonzero, is
// redone in double and rounded.
// The single-precision blocks are written once for every level (polar_blocks.hpp; eight lanes at AVX2).
// Float power spectra: blocks of eight in SSE2, the len mod 8 last elements in double rounded once to
// float (no flushing there), so an element may differ in its last bit by position. Path::Scalar runs
// the block formulas lane by lane with the same estimate instruction: the same bits.
#pragma once

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>
#include <type_traits>
#include <xmmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/fpenv.hpp"
#include "math/arctan_kernels.hpp"
#include "math/polar_blocks.hpp"
#include "math/polar_wide.hpp"

namespace olks::math {

inline double sum_sq(double re, double im) noexcept { return re * re + im * im; }

// |z| * 2^-sf rounded by the MXCSR, saturated; constants where every result is 0 or saturated.
struct Magnitude32sc {
  int sf;
  double f = 1.0;
  explicit Magnitude32sc(int s) noexcept : sf(s) {
    if (s >= 1 && s <= 32) for (int k = 0; k < s; ++k) f *= 0.5;
    if (s <= -1 && s >= -30) for (int k = 0; k < -s; ++k) f += f;
  }
  Olk32s operator()(Olk32sc z) const noexcept {
    if (sf >= 33) return 0;
    if (sf < -30) return z.re == 0 && z.im == 0 ? 0 : INT32_MAX;
    const double v = std::sqrt(sum_sq(z.re, z.im)) * f;
    if (v > 2147483647.0) return INT32_MAX;
    return _mm_cvtsd_si32(_mm_set_sd(v));
  }
};

// (re^2 + im^2) * 2^-sf truncated, saturated. A zero element stores 0 for every scale factor (the
// factor may be infinite).
struct MagSquared32sc {
  double f;
  explicit MagSquared32sc(int sf) noexcept : f(std::pow(2.0, -static_cast<double>(sf))) {}
  Olk32s operator()(Olk32sc z) const noexcept {
    const double p = sum_sq(z.re, z.im);
    if (p == 0) return 0;
    const double v = p * f;
    if (v > 2147483647.0) return INT32_MAX;
    return _mm_cvttsd_si32(_mm_set_sd(v));
  }
};

// The first-order angle of the 32-bit phase at scale factor 0, in single precision.
inline float ownsAtan2Approx_32f(float re, float im) noexcept {
  if (re == 0 && im == 0) return 0.0f;
  const double a = std::fabs(static_cast<double>(im)) + 1e-10, r = re;
  const double angle = r >= 0 ? 0.7853981633974483 - 0.7853981633974483 * (r - a) / (r + a)
                              : 2.356194490192345 - 0.7853981633974483 * (r + a) / (a - r);
  const auto t = static_cast<float>(angle);
  return im < 0 ? -t : t;
}

// t rounded half away from zero as a 32-bit integer (saturated), t in single precision.
inline Olk32s round_away_32(float t) noexcept {
  const float u = t >= 0 ? t + 0.5f : t - 0.5f;
  if (u >= 0x1p31f) return INT32_MAX;
  if (u < -0x1p31f) return INT32_MIN;
  return _mm_cvtt_ss2si(_mm_set_ss(u));
}

// atan2(im, re) * 2^-sf; sf = 0 takes the first-order angle. A zero angle stores 0 for every scale
// factor (the factor may be infinite).
struct Phase32sc {
  int sf;
  float f;
  explicit Phase32sc(int s) noexcept : sf(s), f(static_cast<float>(std::pow(2.0, -static_cast<double>(s)))) {}
  Olk32s operator()(Olk32sc z) const noexcept {
    if (sf == 0) return round_away_32(ownsAtan2Approx_32f(static_cast<float>(z.re), static_cast<float>(z.im)));
    const auto t = static_cast<float>(detail::elem::atan2(static_cast<double>(z.im), static_cast<double>(z.re)));
    if (t == 0) return 0;
    return round_away_32(t * f);
  }
};

using detail::Path;

// ---- sources as (re, im) pairs ------------------------------------------------------------------

// Interleaved or separate parts, read four elements at a time as re and im vectors.
template <class T> struct Joint2 { const T* z; };
template <class P> struct Split2 { const P* re; const P* im; };

inline void load4(Joint2<Olk32fc> s, std::ptrdiff_t i, __m128& re, __m128& im) noexcept {
  const float* p = reinterpret_cast<const float*>(s.z + i);
  const __m128 a = _mm_loadu_ps(p), b = _mm_loadu_ps(p + 4);
  re = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
  im = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
}
inline void load4(Split2<float> s, std::ptrdiff_t i, __m128& re, __m128& im) noexcept {
  re = _mm_loadu_ps(s.re + i);
  im = _mm_loadu_ps(s.im + i);
}
inline float re_of(Joint2<Olk32fc> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.z, i).re; }
inline float im_of(Joint2<Olk32fc> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.z, i).im; }
inline float re_of(Split2<float> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.re, i); }
inline float im_of(Split2<float> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.im, i); }

// Four exact 16-bit sums of squares (wrapping at 2^31).
inline __m128i sums4(Joint2<Olk16sc> s, std::ptrdiff_t i) noexcept {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.z + i));
  return _mm_madd_epi16(v, v);
}
inline __m128i sums4(Split2<Olk16s> s, std::ptrdiff_t i) noexcept {
  const __m128i r = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.re + i));
  const __m128i m = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s.im + i));
  const __m128i v = _mm_unpacklo_epi16(r, m);
  return _mm_madd_epi16(v, v);
}
inline std::int32_t sum1(Joint2<Olk16sc> s, std::ptrdiff_t i) noexcept {
  const Olk16sc z = detail::load_at(s.z, i);
  const std::int32_t re = z.re, im = z.im;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(re * re) + static_cast<std::uint32_t>(im * im));
}
inline std::int32_t sum1(Split2<Olk16s> s, std::ptrdiff_t i) noexcept {
  const std::int32_t re = detail::load_at(s.re, i), im = detail::load_at(s.im, i);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(re * re) + static_cast<std::uint32_t>(im * im));
}

// ---- magnitudes ---------------------------------------------------------------------------------

namespace mag32 {
inline float rsqrt(float v) noexcept { return _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(v))); }

// The refined step on s with estimate input sp (sp = s except for a substituted zero).
inline float refine(float s, float sp) noexcept {
  const float y = rsqrt(sp);
  const float x = s * y, t = y * x, u = (3.0f - t) * 0.5f;
  return x * u;
}
inline __m128 refine4(__m128 s, __m128 sp) noexcept { return mag32_refine<detail::Level::Sse2>(s, sp); }

// Float sums that are infinite, or below the smallest normal float while a part is nonzero (subnormal
// or underflowed to 0): the root in double, rounded.
inline bool redo(float s, float re, float im) noexcept {
  return s == HUGE_VALF || (s < 0x1p-126f && (re != 0 || im != 0));
}
inline float in_double(float re, float im) noexcept {
  const double r = re, i = im;
  return static_cast<float>(std::sqrt(r * r + i * i));
}

// One float element.
inline float one(float re, float im) noexcept {
  const float s = detail::opaque(re * re) + detail::opaque(im * im);
  if (redo(s, re, im)) return in_double(re, im);
  if (s == 0 || s != s) return s;
  return refine(s, s);
}

// One 16-bit element from its exact (wrapped) sum.
inline float one16(std::int32_t sum) noexcept {
  const float c = std::fabs(static_cast<float>(sum));
  if (c == 0) return 0.0f;
  return refine(c, c);
}
}  // namespace mag32

// The float parts of element i for the wider blocks (polar_blocks.hpp): the interleaved elements, or
// the real and the imaginary parts.
inline const float* part0(Joint2<Olk32fc> s, std::ptrdiff_t i) noexcept { return reinterpret_cast<const float*>(s.z + i); }
inline const float* part1(Joint2<Olk32fc>, std::ptrdiff_t) noexcept { return nullptr; }
inline const float* part0(Split2<float> s, std::ptrdiff_t i) noexcept { return s.re + i; }
inline const float* part1(Split2<float> s, std::ptrdiff_t i) noexcept { return s.im + i; }
template <class Src> inline constexpr bool is_joint = std::is_same_v<Src, Joint2<Olk32fc>>;

// The wider levels (polar_blocks.hpp; AVX-512 machines run the AVX2 ones) take registers up to one that
// holds a sum for the double path; its four-element block, like every block at SSE2, runs here.
template <Path P, class Src, bool Wide>
inline void magnitude32(Src s, float* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    if constexpr (P == Path::Simd) {
      if constexpr (Wide) {
        i += mag32_blocks<detail::Level::Avx2, is_joint<Src>>(part0(s, i), part1(s, i), d + i, n - i);
        if (i + 4 > n) break;
      }
      __m128 re, im, r;
      load4(s, i, re, im);
      if (!mag32_value<detail::Level::Sse2>(re, im, r)) {  // computed from the sources before anything is stored (in place)
        float v[4];
        for (int j = 0; j < 4; ++j) v[j] = mag32::one(re_of(s, i + j), im_of(s, i + j));
        for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, v[j]);
        continue;
      }
      _mm_storeu_ps(d + i, r);
    } else {
      for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, mag32::one(re_of(s, i + j), im_of(s, i + j)));
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, mag32::one(re_of(s, i), im_of(s, i)));
}

template <Path P = Path::Simd, class Src>
inline void ownsMagnitude_32f(Src s, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  if (P == Path::Simd && lv != detail::Level::Sse2) magnitude32<P, Src, true>(s, d, n);
  else magnitude32<P, Src, false>(s, d, n);
}

template <Path P = Path::Simd, class Src>
inline void ownsMagnitude_16s32f(Src s, float* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) {
      const __m128 c = _mm_and_ps(_mm_cvtepi32_ps(sums4(s, i)), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
      const __m128 zero = _mm_cmpeq_ps(c, _mm_setzero_ps());
      const __m128 sp = _mm_or_ps(_mm_andnot_ps(zero, c), _mm_and_ps(zero, _mm_set1_ps(0.5f)));
      _mm_storeu_ps(d + i, mag32::refine4(c, sp));
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, mag32::one16(sum1(s, i)));
}

// ---- power spectra -------------------------------------------------------------------------------

// The one-by-one float step: the squares and their sum in double (exact conversions, no flushing),
// rounded once to float by the caller's rounding mode.
inline float power_tail(float re, float im) noexcept {
  const auto wide = [](float v) {
    const auto b = std::bit_cast<std::uint32_t>(v);
    if ((b & 0x7F800000u) != 0) return static_cast<double>(v);
    const double m = static_cast<double>(static_cast<std::int32_t>(b & 0x7FFFFFu)) * 0x1p-149;  // subnormal
    return (b >> 31) ? -m : m;
  };
  const double r = wide(re), i = wide(im);
  return static_cast<float>(r * r + i * i);
}

// Blocks of eight; at the wider levels one register each (polar_blocks.hpp).
template <Path P = Path::Simd, class Src>
inline void ownsPowerSpectr_32f(Src s, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  const std::ptrdiff_t m = n / 8 * 8;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    i = lv != detail::Level::Sse2 ? power32_blocks<detail::Level::Avx2, is_joint<Src>>(part0(s, 0), part1(s, 0), d, m)
                                  : power32_up<detail::Level::Sse2, is_joint<Src>>(part0(s, 0), part1(s, 0), d, m);
  } else {
    for (; i < m; ++i) {
      const float re = re_of(s, i), im = im_of(s, i);
      detail::store_at(d, i, detail::opaque(re * re) + detail::opaque(im * im));
    }
  }
  if (i < n) {
    const detail::MxcsrScope env;
    _mm_setcsr(env.saved() & ~(detail::kMxcsrFtz | detail::kMxcsrDaz));
    for (; i < n; ++i) detail::store_at(d, i, power_tail(re_of(s, i), im_of(s, i)));
  }
}

template <Path P = Path::Simd, class Src>
inline void ownsPowerSpectr_16s32f(Src s, float* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4)
      _mm_storeu_ps(d + i, _mm_and_ps(_mm_cvtepi32_ps(sums4(s, i)), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))));
  }
  for (; i < n; ++i) detail::store_at(d, i, std::fabs(static_cast<float>(sum1(s, i))));
}

// Scaled: sf >= 0 the sum shifted right (0 from 32), sf < 0 times 2^-sf; at most 32767.
inline Olk16s power_scaled(std::int32_t sum, int sf) noexcept {
  const std::uint64_t p = static_cast<std::uint32_t>(sum);
  std::uint64_t v;
  if (sf >= 0) v = sf >= 32 ? 0 : p >> sf;
  else v = p == 0 ? 0 : sf < -14 ? 32767 : p << -sf;
  return static_cast<Olk16s>(v > 32767 ? 32767 : v);
}

template <Path P = Path::Simd, class Src>
inline void ownsPowerSpectr_16s_Sfs(Src s, Olk16s* d, std::ptrdiff_t n, int sf) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    if (sf >= -14) {
      const __m128i cnt = _mm_cvtsi32_si128(sf >= 0 ? (sf > 63 ? 63 : sf) : 0);
      const __m128i up = _mm_cvtsi32_si128(sf < 0 ? -sf : 0);
      const __m128i top = _mm_set1_epi32(32767);
      // min(v, 32767) for v read as unsigned
      const auto clamp = [&](__m128i v) {
        const __m128i small = _mm_cmpeq_epi32(_mm_srli_epi32(v, 15), _mm_setzero_si128());
        return _mm_or_si128(_mm_and_si128(small, v), _mm_andnot_si128(small, top));
      };
      for (; i + 8 <= n; i += 8) {
        __m128i a = sums4(s, i), b = sums4(s, i + 4);
        a = clamp(_mm_srl_epi32(a, cnt));
        b = clamp(_mm_srl_epi32(b, cnt));
        if (sf < 0) { a = clamp(_mm_sll_epi32(a, up)); b = clamp(_mm_sll_epi32(b, up)); }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packs_epi32(a, b));
      }
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, power_scaled(sum1(s, i), sf));
}

// ---- phase, single precision ---------------------------------------------------------------------

// atan2(im, re) of floats: blocks of four from index 0 by the single-precision rational arctangent of
// the arctangent family in a quadrant reduction (reciprocal estimates refined once; an exact division
// for the whole block when a real part is at least 1e36 or NaN), the len mod 4 last elements by the
// double form. Zero, infinite and NaN parts answer from a table at every position; block lanes whose
// real part is a nonzero subnormal or whose quotient overflows take the double form (made safe).
// The invalid and underflow flags are cleared at the end when either is set.
namespace phase32 {
using atan32::f;
inline float rcp(float v) noexcept { return atan32::rcp(v); }
inline float R(float v) noexcept { const float r = rcp(v); return r * (2.0f - v * r); }
inline constexpr std::uint32_t kPi = 0x40490FDBu, kHalfPi = 0x3FC90FDBu, kQuarterPi = 0x3F490FDBu,
                               k3QuarterPi = 0x4016CBE4u;

inline bool special(float re, float im) noexcept {
  return re == 0 || !std::isfinite(re) || !std::isfinite(im);
}
inline float table(float re, float im) noexcept {
  const std::uint32_t sg = std::bit_cast<std::uint32_t>(im) & 0x80000000u;
  if (re != re || im != im) return f(0x7FC00000u);
  if (re == 0) return im == 0 ? 0.0f : f(kHalfPi | sg);
  if (std::isinf(re)) {
    if (re < 0) return f((std::isinf(im) ? k3QuarterPi : kPi) | sg);
    return std::isinf(im) ? f(kQuarterPi | sg) : 0.0f;
  }
  return f(kHalfPi | sg);  // finite nonzero re, infinite im
}

// The double-precision form of one element.
inline float scalar(float re, float im) noexcept {
  if (special(re, im)) return table(re, im);
  const double t = std::fabs(static_cast<double>(im)) / std::fabs(static_cast<double>(re));
  const bool big = std::bit_cast<std::uint32_t>(static_cast<float>(t)) > 0x3F800000u;
  const double u = big ? 1.0 / t : t;
  const double z = u * u, z2 = z * z, z3 = z2 * z;
  const double num = ((atan32::A3 * z3 + atan32::A2 * z2) + atan32::A1 * z) + atan32::A0;
  const double den = ((atan32::B1 * z + atan32::B3 * z3) + atan32::B2 * z2) + atan32::B0;
  double q = u - (num * u) / den;
  if (big) q = atan32::HalfPi - q;
  if (std::signbit(re)) q = static_cast<double>(f(kPi)) - q;
  return f(std::bit_cast<std::uint32_t>(static_cast<float>(q)) | (std::bit_cast<std::uint32_t>(im) & 0x80000000u));
}

// One lane of the block form (x = |re|, y = |im|); exact: the block divides exactly.
inline float lane(float re, float im, bool exact) noexcept {
  const float x = detail::opaque(std::fabs(re)), y = std::fabs(im);
  const float t = exact ? y / x : y * R(x);
  const bool mask = t <= 1.0f;
  const float u = mask ? t : R(t);
  const float z = u * u;
  const float N = ((atan32::P3 * z + atan32::P2) * z + atan32::P1) * z + atan32::P0;
  const float D = ((atan32::D3 * z + atan32::D2) * z + atan32::D1) * z + atan32::D0;
  const float a = R(D) * (N * u);
  const float b = mask ? a : f(kHalfPi) - a;
  const float c = re < 0 ? f(kPi) - b : b;
  return f(std::bit_cast<std::uint32_t>(c) | (std::bit_cast<std::uint32_t>(im) & 0x80000000u));
}

// Lanes the block form cannot serve: answered from the table or by the double form.
inline bool odd(float re, float im, bool exact) noexcept {
  if (special(re, im)) return true;
  const float x = std::fabs(re);
  if (x < 0x1p-126f) return true;
  const float t = exact ? std::fabs(im) / x : std::fabs(im) * R(x);
  return !(t <= FLT_MAX);
}
inline float fix(float re, float im) noexcept { return special(re, im) ? table(re, im) : scalar(re, im); }

inline __m128 R4(__m128 v) noexcept {
  const __m128 r = _mm_rcp_ps(v);
  return _mm_mul_ps(r, _mm_sub_ps(_mm_set1_ps(2.0f), _mm_mul_ps(v, r)));
}
inline __m128 block(__m128 re, __m128 im, bool exact) noexcept {
  const __m128 absm = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128 x = _mm_and_ps(re, absm), y = _mm_and_ps(im, absm);
  const __m128 t = exact ? _mm_div_ps(y, x) : _mm_mul_ps(y, R4(x));
  const __m128 mask = _mm_cmple_ps(t, _mm_set1_ps(1.0f));
  const __m128 u = _mm_or_ps(_mm_and_ps(mask, t), _mm_andnot_ps(mask, R4(t)));
  const __m128 z = _mm_mul_ps(u, u);
  __m128 N = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(atan32::P3), z), _mm_set1_ps(atan32::P2));
  N = _mm_add_ps(_mm_mul_ps(N, z), _mm_set1_ps(atan32::P1));
  N = _mm_add_ps(_mm_mul_ps(N, z), _mm_set1_ps(atan32::P0));
  __m128 D = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(atan32::D3), z), _mm_set1_ps(atan32::D2));
  D = _mm_add_ps(_mm_mul_ps(D, z), _mm_set1_ps(atan32::D1));
  D = _mm_add_ps(_mm_mul_ps(D, z), _mm_set1_ps(atan32::D0));
  const __m128 a = _mm_mul_ps(R4(D), _mm_mul_ps(N, u));
  const __m128 b = _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, _mm_sub_ps(_mm_set1_ps(f(kHalfPi)), a)));
  const __m128 neg = _mm_cmplt_ps(re, _mm_setzero_ps());
  const __m128 c = _mm_or_ps(_mm_and_ps(neg, _mm_sub_ps(_mm_set1_ps(f(kPi)), b)), _mm_andnot_ps(neg, b));
  return _mm_or_ps(c, _mm_and_ps(im, _mm_castsi128_ps(_mm_set1_epi32(INT32_MIN))));
}
}  // namespace phase32

// The lanes of a block that block() cannot serve (the vector form of odd()).
inline int odd4(__m128 re, __m128 im, bool exact) noexcept {
  const __m128 absm = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)), inf = _mm_set1_ps(HUGE_VALF);
  const __m128 x = _mm_and_ps(re, absm), y = _mm_and_ps(im, absm);
  const __m128 t = exact ? _mm_div_ps(y, x) : _mm_mul_ps(y, phase32::R4(x));
  const __m128 bad = _mm_or_ps(_mm_or_ps(_mm_cmpnlt_ps(x, inf), _mm_cmpnlt_ps(y, inf)),
                               _mm_or_ps(_mm_cmplt_ps(x, _mm_set1_ps(0x1p-126f)), _mm_cmpnle_ps(t, _mm_set1_ps(FLT_MAX))));
  return _mm_movemask_ps(bad);
}

template <Path P = Path::Simd, class Src>
inline void ownsPhase_32f(Src s, float* d, std::ptrdiff_t n) noexcept {
  const float big = std::bit_cast<float>(0x7B4097CEu);  // 1e36: from here (or NaN) the block divides
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    float r[4];
    if constexpr (P == Path::Simd) {
      __m128 re, im;
      load4(s, i, re, im);
      const bool exact = _mm_movemask_ps(_mm_cmpnlt_ps(_mm_and_ps(re, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))),
                                                       _mm_set1_ps(big))) != 0;
      const __m128 v = phase32::block(re, im, exact);
      const int odd = odd4(re, im, exact);
      if (!odd) { _mm_storeu_ps(d + i, v); continue; }
      _mm_storeu_ps(r, v);
      for (int j = 0; j < 4; ++j)
        if (odd >> j & 1) r[j] = phase32::fix(re_of(s, i + j), im_of(s, i + j));
    } else {
      bool exact = false;
      for (int j = 0; j < 4; ++j) exact |= !(std::fabs(re_of(s, i + j)) < big);
      for (int j = 0; j < 4; ++j) {
        const float a = re_of(s, i + j), b = im_of(s, i + j);
        r[j] = phase32::odd(a, b, exact) ? phase32::fix(a, b) : phase32::lane(a, b, exact);
      }
    }
    for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, r[j]);
  }
  for (; i < n; ++i) detail::store_at(d, i, phase32::scalar(re_of(s, i), im_of(s, i)));
  const std::uint32_t csr = _mm_getcsr();
  if (csr & 0x11u) _mm_setcsr(csr & ~0x11u);
}

// ---- phase of 16-bit values ------------------------------------------------------------------------

// Blocks of four from index 0 by the single-precision arctangent above (a zero real part computed as 1
// and the lane overwritten from the table: 0, +-pi/2, coarse 0, +-2), the len mod 4 last elements by
// the library's atan2 of the integers (float results, coarse results rounded by the MXCSR); the scaled form
// uses the single-precision arctangent on every element, times the multiplier, rounded by the MXCSR
// and saturated to 16 bits. The coarse block is the first-order angle pi/4 - (pi/4)(x - y)/(x + y).
inline int re16(Joint2<Olk16sc> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.z, i).re; }
inline int im16(Joint2<Olk16sc> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.z, i).im; }
inline int re16(Split2<Olk16s> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.re, i); }
inline int im16(Split2<Olk16s> s, std::ptrdiff_t i) noexcept { return detail::load_at(s.im, i); }

namespace phase16 {
using atan32::f;
inline float half_pi(int im) noexcept { return im == 0 ? 0.0f : f(phase32::kHalfPi | (im < 0 ? 0x80000000u : 0u)); }

inline float lane(int re, int im) noexcept {
  return re == 0 ? half_pi(im) : phase32::lane(static_cast<float>(re), static_cast<float>(im), false);
}
inline float coarse_lane(int re, int im) noexcept {
  const float x = detail::opaque(std::fabs(static_cast<float>(re))), y = std::fabs(static_cast<float>(im)) + f(0x2EDBE6FFu);
  const float sum = x + y;
  float e = x - y;
  if (re < 0) e = -e;
  const float v = (phase32::R(sum) * e) * f(0x3F490FDBu);
  float th = re < 0 ? f(0x4016CBE4u) - v : f(0x3F490FDBu) - v;
  if (im < 0) th = -th;
  return th;
}
inline int coarse_zero(int im) noexcept { return im == 0 ? 0 : im < 0 ? -2 : 2; }
inline Olk16s sat16(std::int32_t v) noexcept { return static_cast<Olk16s>(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

// Four elements gathered as floats (zero real parts as 1).
template <class Src>
inline void gather(Src s, std::ptrdiff_t i, __m128& re, __m128& im, int& zero_mask) noexcept {
  float r[4], m[4];
  zero_mask = 0;
  for (int j = 0; j < 4; ++j) {
    const int a = re16(s, i + j);
    zero_mask |= (a == 0) << j;
    r[j] = a == 0 ? 1.0f : static_cast<float>(a);
    m[j] = static_cast<float>(im16(s, i + j));
  }
  re = _mm_loadu_ps(r);
  im = _mm_loadu_ps(m);
}

inline __m128 coarse_block(__m128 re, __m128 im) noexcept {
  const __m128 absm = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)), sgn = _mm_castsi128_ps(_mm_set1_epi32(INT32_MIN));
  const __m128 x = _mm_and_ps(re, absm), y = _mm_add_ps(_mm_and_ps(im, absm), _mm_set1_ps(f(0x2EDBE6FFu)));
  const __m128 neg = _mm_cmplt_ps(re, _mm_setzero_ps());
  const __m128 e = _mm_xor_ps(_mm_sub_ps(x, y), _mm_and_ps(neg, sgn));
  const __m128 v = _mm_mul_ps(_mm_mul_ps(phase32::R4(_mm_add_ps(x, y)), e), _mm_set1_ps(f(0x3F490FDBu)));
  const __m128 th = _mm_or_ps(_mm_and_ps(neg, _mm_sub_ps(_mm_set1_ps(f(0x4016CBE4u)), v)),
                              _mm_andnot_ps(neg, _mm_sub_ps(_mm_set1_ps(f(0x3F490FDBu)), v)));
  return _mm_xor_ps(th, _mm_and_ps(_mm_cmplt_ps(im, _mm_setzero_ps()), sgn));
}

inline void clear_flags(std::uint32_t when, std::uint32_t which) noexcept {
  const std::uint32_t csr = _mm_getcsr();
  if (csr & when) _mm_setcsr(csr & ~which);
}
}  // namespace phase16

template <Path P = Path::Simd, class Src>
inline void ownsPhase_16s32f(Src s, float* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    float r[4];
    if constexpr (P == Path::Simd) {
      __m128 re, im;
      int z;
      phase16::gather(s, i, re, im, z);
      _mm_storeu_ps(r, phase32::block(re, im, false));
      for (int j = 0; j < 4; ++j) if (z >> j & 1) r[j] = phase16::half_pi(im16(s, i + j));
    } else {
      for (int j = 0; j < 4; ++j) r[j] = phase16::lane(re16(s, i + j), im16(s, i + j));
    }
    for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, r[j]);
  }
  for (; i < n; ++i) {
    const int re = re16(s, i), im = im16(s, i);
    detail::store_at(d, i, re == 0 ? phase16::half_pi(im) : static_cast<float>(detail::elem::atan2(static_cast<double>(im), static_cast<double>(re))));
  }
  phase16::clear_flags(0x01u, 0x11u);
}

template <Path P = Path::Simd, class Src>
inline void ownsPhase_16s_Sfs(Src s, Olk16s* d, std::ptrdiff_t n, float mult) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) {
      __m128 re, im;
      int z;
      phase16::gather(s, i, re, im, z);
      float r[4];
      _mm_storeu_ps(r, phase32::block(re, im, false));
      for (int j = 0; j < 4; ++j) if (z >> j & 1) r[j] = phase16::half_pi(im16(s, i + j));
      const __m128i v = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(r), _mm_set1_ps(mult)));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packs_epi32(v, v));
    }
  }
  for (; i < n; ++i)
    detail::store_at(d, i, phase16::sat16(_mm_cvtss_si32(_mm_set_ss(phase16::lane(re16(s, i), im16(s, i)) * mult))));
  phase16::clear_flags(0x09u, 0x19u);
}

template <Path P = Path::Simd, class Src>
inline void ownsPhaseCoarse_16s(Src s, Olk16s* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::int32_t r[4];
    if constexpr (P == Path::Simd) {
      __m128 re, im;
      int z;
      phase16::gather(s, i, re, im, z);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(r), _mm_cvtps_epi32(phase16::coarse_block(re, im)));
      for (int j = 0; j < 4; ++j) if (z >> j & 1) r[j] = phase16::coarse_zero(im16(s, i + j));
    } else {
      for (int j = 0; j < 4; ++j) {
        const int re = re16(s, i + j), im = im16(s, i + j);
        r[j] = re == 0 ? phase16::coarse_zero(im) : _mm_cvtss_si32(_mm_set_ss(phase16::coarse_lane(re, im)));
      }
    }
    for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, phase16::sat16(r[j]));
  }
  for (; i < n; ++i) {
    const int re = re16(s, i), im = im16(s, i);
    detail::store_at(d, i, static_cast<Olk16s>(re == 0 ? phase16::coarse_zero(im)
                                                       : _mm_cvtsd_si32(_mm_set_sd(detail::elem::atan2(static_cast<double>(im), static_cast<double>(re))))));
  }
  phase16::clear_flags(0x01u, 0x11u);
}

// Scale factors below -28: atan2 in double rounded to float, times 2^-sf in float, rounded half away
// from zero and saturated (a zero angle stays 0 whatever the factor).
inline Olk16s phase16_wide(int re, int im, float f) noexcept {
  const auto t = static_cast<float>(detail::elem::atan2(static_cast<double>(im), static_cast<double>(re)));
  if (t == 0) return 0;
  const float v = t * f;
  const float u = v >= 0 ? v + 0.5f : v - 0.5f;
  if (u > 32767.0f) return 32767;
  if (u < -32768.0f) return -32768;
  return static_cast<Olk16s>(_mm_cvtt_ss2si(_mm_set_ss(u)));
}

// ---- polar to Cartesian, single precision --------------------------------------------------------

// re = magn cos(phase), im = magn sin(phase) from one odd polynomial after reduction by multiples of
// pi (sine) and half-odd multiples of pi (cosine), every step in single precision rounded to nearest
// (the kernel loads that rounding for the call); bit-exact and independent of the position. A phase
// that is infinite, NaN or whose quotient by pi leaves the 32-bit range gives NaN in both parts.
namespace p2c {
inline float f(std::uint32_t b) noexcept { return std::bit_cast<float>(b); }
inline const float InvPi = f(0x3EA2F983u), C1 = f(0x40490000u), C2 = f(0x3A7DA000u), C3 = f(0x34222000u),
                   C4 = f(0x2CB40000u), C5 = f(0x284234C4u), S1 = f(0xBE2AAAAAu), S2 = f(0x3C08880Au),
                   S3 = f(0xB94FD5B1u), S4 = f(0x36307FA3u);
inline constexpr float kRange = 2147483520.0f;  // the largest float below 2^31

inline float poly(float y) noexcept {
  const float y2 = y * y, y3 = y2 * y;
  return y + y3 * (((S4 * y2 + S3) * y2 + S2) * y2 + S1);
}

inline void lane(float magn, float x, float& re, float& im) noexcept {
  const float q = detail::opaque(x * InvPi);
  if (!(std::fabs(q) < kRange)) { re = im = std::bit_cast<float>(0x7FC00000u); return; }
  const std::int32_t k = _mm_cvtss_si32(_mm_set_ss(q)), j = _mm_cvttss_si32(_mm_set_ss(q));
  const float m = std::bit_cast<float>(std::bit_cast<std::uint32_t>(static_cast<float>(j < 0 ? -j : j) + 0.5f) |
                                       (std::bit_cast<std::uint32_t>(x) & 0x80000000u));
  const float kf = static_cast<float>(k);
  const float ys = x - kf * C1 - kf * C2 - kf * C3 - kf * C4 - kf * C5;
  const float yc = std::fabs(x - m * C1 - m * C2 - m * C3 - m * C4 - m * C5);
  float sn = poly(ys), cs = poly(yc);
  if (k & 1) { sn = -sn; cs = -cs; }
  re = cs * magn;
  im = sn * magn;
}

inline void block(__m128 magn, __m128 x, __m128& re, __m128& im) noexcept {
  const __m128 q = _mm_mul_ps(x, _mm_set1_ps(InvPi));
  const __m128 bad = _mm_cmpnlt_ps(_mm_and_ps(q, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))), _mm_set1_ps(kRange));
  const __m128i k = _mm_cvtps_epi32(q), j = _mm_cvttps_epi32(q);
  const __m128i js = _mm_srai_epi32(j, 31);
  const __m128 aj = _mm_cvtepi32_ps(_mm_sub_epi32(_mm_xor_si128(j, js), js));
  const __m128 sign = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(INT32_MIN)));
  const __m128 m = _mm_or_ps(_mm_add_ps(aj, _mm_set1_ps(0.5f)), sign);
  const __m128 kf = _mm_cvtepi32_ps(k);
  const auto reduce = [](__m128 v, __m128 n) {
    v = _mm_sub_ps(v, _mm_mul_ps(n, _mm_set1_ps(C1)));
    v = _mm_sub_ps(v, _mm_mul_ps(n, _mm_set1_ps(C2)));
    v = _mm_sub_ps(v, _mm_mul_ps(n, _mm_set1_ps(C3)));
    v = _mm_sub_ps(v, _mm_mul_ps(n, _mm_set1_ps(C4)));
    return _mm_sub_ps(v, _mm_mul_ps(n, _mm_set1_ps(C5)));
  };
  const auto poly4 = [](__m128 y) {
    const __m128 y2 = _mm_mul_ps(y, y), y3 = _mm_mul_ps(y2, y);
    __m128 p = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(S4), y2), _mm_set1_ps(S3));
    p = _mm_add_ps(_mm_mul_ps(p, y2), _mm_set1_ps(S2));
    p = _mm_add_ps(_mm_mul_ps(p, y2), _mm_set1_ps(S1));
    return _mm_add_ps(y, _mm_mul_ps(y3, p));
  };
  const __m128 ys = reduce(x, kf);
  const __m128 yc = _mm_and_ps(reduce(x, m), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
  const __m128 par = _mm_castsi128_ps(_mm_slli_epi32(k, 31));
  const __m128 nan = _mm_castsi128_ps(_mm_set1_epi32(0x7FC00000));
  const __m128 r = _mm_mul_ps(_mm_xor_ps(poly4(yc), par), magn);
  const __m128 i = _mm_mul_ps(_mm_xor_ps(poly4(ys), par), magn);
  re = _mm_or_ps(_mm_andnot_ps(bad, r), _mm_and_ps(bad, nan));
  im = _mm_or_ps(_mm_andnot_ps(bad, i), _mm_and_ps(bad, nan));
}
}  // namespace p2c

// out(i, re, im) stores element i; out4(i, re, im) stores four.
template <Path P = Path::Simd, class Out, class Out4>
inline void polar_to_cart_32f(const float* magn, const float* ph, std::ptrdiff_t n, Out out, Out4 out4) noexcept {
  const detail::MxcsrScope env;
  _mm_setcsr(env.saved() & ~detail::kMxcsrRound);
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) {
      __m128 re, im;
      p2c::block(_mm_loadu_ps(magn + i), _mm_loadu_ps(ph + i), re, im);
      out4(i, re, im);
    }
  }
  for (; i < n; ++i) {
    float re, im;
    p2c::lane(detail::load_at(magn, i), detail::load_at(ph, i), re, im);
    out(i, re, im);
  }
  _mm_setcsr(env.saved() & ~0x12u);  // the caller's word, denormal and underflow flags cleared
}

template <Path P = Path::Simd>
inline void ownsPolarToCart_32f(const float* magn, const float* ph, float* re, float* im, std::ptrdiff_t n) noexcept {
  polar_to_cart_32f<P>(magn, ph, n, [&](std::ptrdiff_t i, float r, float m) { detail::store_at(re, i, r); detail::store_at(im, i, m); },
                       [&](std::ptrdiff_t i, __m128 r, __m128 m) { _mm_storeu_ps(re + i, r); _mm_storeu_ps(im + i, m); });
}

template <Path P = Path::Simd>
inline void ownsPolarToCart_32fc(const float* magn, const float* ph, Olk32fc* d, std::ptrdiff_t n) noexcept {
  float* o = reinterpret_cast<float*>(d);
  polar_to_cart_32f<P>(magn, ph, n, [&](std::ptrdiff_t i, float r, float m) { detail::store_at(d, i, {r, m}); },
                       [&](std::ptrdiff_t i, __m128 r, __m128 m) {
                         _mm_storeu_ps(o + 2 * i, _mm_unpacklo_ps(r, m));
                         _mm_storeu_ps(o + 2 * i + 4, _mm_unpackhi_ps(r, m));
                       });
}

}  // namespace olks::math
