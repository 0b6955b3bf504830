// Half precision (IEEE binary16) by bit manipulation, eight elements per SSE2 block.
//
// 16f -> 32f is exact: the exponent is rebiased (and exponent 31 moved to 255, so a NaN keeps its
// fraction in the top bits and a signalling NaN stays signalling); subnormals are fraction * 2^-24.
// 16s -> 16f and 32f -> 16f round at bit 13 of the single's pattern: nearest adds 0x0FFF plus the kept
// lowest bit (half to even), toward zero drops the bits. 32f -> 16f first multiplies |x| (held to
// 65536) by 2^-112 under the MXCSR, which the entry layer has set to the wanted rounding: a value below
// 2^-14 becomes a single-precision subnormal there and is rounded twice, and flush-to-zero, when the
// caller has it on, zeroes it. 16f -> 16s scales by 2^-s, rounds and saturates; scale factors below
// -14 take an integer loop in which a NaN gives -32768, the others go through single precision, where
// a NaN saturates by its sign. Vectors of 16 elements and more run in blocks of eight after a head
// that aligns the destination.
#pragma once

#include <bit>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/lanes.hpp"
#include "core/detail/sat.hpp"

namespace olks::core {

namespace half_detail {

inline float bits_f(std::uint32_t b) noexcept { return std::bit_cast<float>(b); }
inline std::uint32_t f_bits(float x) noexcept { return std::bit_cast<std::uint32_t>(x); }
using detail::select;
using detail::splat32;

// Eight 16-bit lanes widened to two vectors of four 32-bit lanes (zero or sign extension).
inline void widen_u16(__m128i v, __m128i& lo, __m128i& hi) noexcept {
  lo = _mm_unpacklo_epi16(v, _mm_setzero_si128());
  hi = _mm_unpackhi_epi16(v, _mm_setzero_si128());
}
inline void widen_s16(__m128i v, __m128i& lo, __m128i& hi) noexcept {
  lo = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
  hi = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
}
// Two vectors of 32-bit lanes holding 0..0xFFFF narrowed to eight 16-bit lanes, bits kept.
inline __m128i narrow_bits16(__m128i lo, __m128i hi) noexcept {
  return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(lo, 16), 16), _mm_srai_epi32(_mm_slli_epi32(hi, 16), 16));
}

// Nearest: add 0x0FFF and bit 13, so a tie goes to the even neighbour (32-bit wrap-around is intended).
inline std::uint32_t round13(std::uint32_t b) noexcept { return b + 0x0FFFu + ((b >> 13) & 1u); }
inline __m128i round13(__m128i b) noexcept {
  const __m128i lsb = _mm_and_si128(_mm_srli_epi32(b, 13), splat32(1));
  return _mm_add_epi32(_mm_add_epi32(b, splat32(0x0FFF)), lsb);
}

}  // namespace half_detail

struct Half16fTo32f {
  static constexpr int kLanes = 8, kMinSimd = 16;

  float operator()(Olk16f h) const noexcept {
    using namespace half_detail;
    const std::uint32_t e = (h >> 10) & 31u, sign = static_cast<std::uint32_t>(h & 0x8000u) << 16;
    if (e == 0) {
      const float m = static_cast<float>(static_cast<std::int32_t>(h & 0x3FFu)) * 0x1p-24f;
      return bits_f(f_bits(m) | sign);
    }
    std::uint32_t b = (static_cast<std::uint32_t>(h & 0x7FFFu) << 13) + (112u << 23);
    if (e == 31) b += 112u << 23;
    return bits_f(b | sign);
  }

  static __m128 four(__m128i h) noexcept {  // h: four halves in 32-bit lanes
    using namespace half_detail;
    const __m128i sign = _mm_slli_epi32(_mm_and_si128(h, splat32(0x8000)), 16);
    const __m128i em = _mm_and_si128(h, splat32(0x7FFF));
    const __m128i e = _mm_and_si128(em, splat32(0x7C00));
    const __m128i top = _mm_and_si128(_mm_cmpeq_epi32(e, splat32(0x7C00)), splat32(112u << 23));
    const __m128i normal = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(em, 13), splat32(112u << 23)), top);
    const __m128i sub = _mm_castps_si128(_mm_mul_ps(_mm_cvtepi32_ps(em), _mm_set1_ps(0x1p-24f)));
    const __m128i bits = select(_mm_cmpeq_epi32(e, _mm_setzero_si128()), sub, normal);
    return _mm_castsi128_ps(_mm_or_si128(bits, sign));
  }

  void sse2(const Olk16f* s, float* d) const noexcept {
    __m128i lo, hi;
    half_detail::widen_u16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), lo, hi);
    _mm_storeu_ps(d, four(lo));
    _mm_storeu_ps(d + 4, four(hi));
  }
};

// 16-bit integer to half: always finite (|x| <= 32768 < 65504).
struct Half16sTo16f {
  static constexpr int kLanes = 8, kMinSimd = 16;
  bool nearest;

  Olk16f operator()(Olk16s x) const noexcept {
    using namespace half_detail;
    const std::uint32_t b0 = f_bits(static_cast<float>(x));
    const std::uint32_t b = nearest ? round13(b0) : b0;
    // Rebias by lowering the upper half-word by 0x3800, stopping at zero so that 0 stays 0.
    const std::uint32_t up = b >> 16, low = b & 0xFFFFu;
    const std::uint32_t r = ((up >= 0x3800u ? up - 0x3800u : 0u) << 16) | low;
    return static_cast<Olk16f>(((r >> 13) & 0x7FFFu) | ((b0 >> 16) & 0x8000u));
  }

  __m128i four(__m128i x) const noexcept {  // x: four integers in 32-bit lanes
    using namespace half_detail;
    const __m128i b0 = _mm_castps_si128(_mm_cvtepi32_ps(x));
    const __m128i b = nearest ? round13(b0) : b0;
    const __m128i r = _mm_subs_epu16(b, splat32(0x38000000u));
    const __m128i mag = _mm_and_si128(_mm_srli_epi32(r, 13), splat32(0x7FFF));
    return _mm_or_si128(mag, _mm_and_si128(_mm_srli_epi32(b0, 16), splat32(0x8000)));
  }

  void sse2(const Olk16s* s, Olk16f* d) const noexcept {
    __m128i lo, hi;
    half_detail::widen_s16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), half_detail::narrow_bits16(four(lo), four(hi)));
  }
};

// Single to half; the MXCSR rounding field must already be the one that matches `nearest`.
struct Half32fTo16f {
  static constexpr int kLanes = 8, kMinSimd = 16;
  bool nearest;

  Olk16f operator()(float x) const noexcept {
    using namespace half_detail;
    const std::uint32_t xb = f_bits(x);
    // min(65536, |x|) keeps a NaN |x|: the second operand wins an unordered comparison.
    const __m128 a = _mm_min_ss(_mm_set_ss(65536.0f), _mm_set_ss(bits_f(xb & 0x7FFFFFFFu)));
    const auto b = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_castps_si128(_mm_mul_ss(a, _mm_set_ss(0x1p-112f)))));
    std::int32_t h;
    if (nearest) {
      h = (static_cast<std::int32_t>(round13(b)) >> 13) & 0x70007FFF;
      h = detail::saturate<Olk16s>(h);  // a NaN that overflowed the addition ends at 0x7FFF
    } else {
      h = static_cast<std::int32_t>((b >> 13) & 0x7FFFu);
    }
    return static_cast<Olk16f>(static_cast<std::uint32_t>(h) | ((xb >> 16) & 0x8000u));
  }

  __m128i four(__m128 x) const noexcept {  // four results in 32-bit lanes, not yet saturated
    using namespace half_detail;
    const __m128 a = _mm_min_ps(_mm_set1_ps(65536.0f), _mm_and_ps(x, _mm_castsi128_ps(splat32(0x7FFFFFFF))));
    const __m128i b = _mm_castps_si128(_mm_mul_ps(a, _mm_set1_ps(0x1p-112f)));
    if (nearest) return _mm_and_si128(_mm_srai_epi32(round13(b), 13), splat32(0x70007FFF));
    return _mm_and_si128(_mm_srli_epi32(b, 13), splat32(0x7FFF));
  }

  void sse2(const float* s, Olk16f* d) const noexcept {
    const __m128 x0 = _mm_loadu_ps(s), x1 = _mm_loadu_ps(s + 4);
    const __m128i h = _mm_packs_epi32(four(x0), four(x1));  // signed saturation, as the scalar rule
    const __m128i sign = _mm_packs_epi32(_mm_srai_epi32(_mm_castps_si128(x0), 31), _mm_srai_epi32(_mm_castps_si128(x1), 31));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(h, _mm_and_si128(sign, _mm_set1_epi16(-0x8000))));
  }
};

// Half to 16-bit integer for scale factors of -14 and above, through a single of the same value times
// 2^-s. Factors above 16 act as 17: every finite value is then below one half and gives 0. The MXCSR
// must round to nearest when `nearest` is set; otherwise the conversion truncates.
struct Half16fTo16s {
  static constexpr int kLanes = 8, kMinSimd = 16;
  int s;         // -14 .. 17
  bool nearest;

  static Half16fTo16s make(int sf, bool nearest) noexcept { return {sf > 16 ? 17 : sf, nearest}; }

  float sub_scale() const noexcept { return half_detail::bits_f(static_cast<std::uint32_t>(127 - 24 - s) << 23); }

  Olk16s operator()(Olk16f h) const noexcept {
    using namespace half_detail;
    const std::uint32_t e = (h >> 10) & 31u;
    if (e == 31) return (h & 0x8000u) ? Olk16s{-32768} : Olk16s{32767};  // infinities and NaNs alike
    float v;
    if (e == 0) {
      v = static_cast<float>(static_cast<std::int32_t>(h & 0x3FFu)) * sub_scale();
    } else {
      v = bits_f((static_cast<std::uint32_t>(h & 0x7FFFu) << 13) + (static_cast<std::uint32_t>(112 - s) << 23));
    }
    v = bits_f(f_bits(v) | (static_cast<std::uint32_t>(h & 0x8000u) << 16));
    const __m128 w = _mm_set_ss(v);
    return detail::saturate<Olk16s>(nearest ? _mm_cvtss_si32(w) : _mm_cvttss_si32(w));
  }

  __m128i four(__m128i h) const noexcept {  // h: four halves in 32-bit lanes
    using namespace half_detail;
    const __m128i sign = _mm_slli_epi32(_mm_and_si128(h, splat32(0x8000)), 16);
    const __m128i em = _mm_and_si128(h, splat32(0x7FFF));
    const __m128i e = _mm_and_si128(em, splat32(0x7C00));
    const __m128i normal = _mm_add_epi32(_mm_slli_epi32(em, 13), splat32(static_cast<std::uint32_t>(112 - s) << 23));
    const __m128i sub = _mm_castps_si128(_mm_mul_ps(_mm_cvtepi32_ps(em), _mm_set1_ps(sub_scale())));
    __m128i bits = select(_mm_cmpeq_epi32(e, _mm_setzero_si128()), sub, normal);
    bits = select(_mm_cmpeq_epi32(e, splat32(0x7C00)), splat32(0x47800000), bits);  // 65536.0 saturates
    const __m128 v = _mm_castsi128_ps(_mm_or_si128(bits, sign));
    return nearest ? _mm_cvtps_epi32(v) : _mm_cvttps_epi32(v);
  }

  void sse2(const Olk16f* s, Olk16s* d) const noexcept {
    __m128i lo, hi;
    half_detail::widen_u16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), lo, hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(four(lo), four(hi)));
  }
};

// Half to 16-bit integer for scale factors below -14, in integer arithmetic: the value is M * 2^k
// with M the significand; no control register is involved. A NaN gives -32768.
struct Half16fTo16sWide {
  int s;         // -64 .. -15
  bool nearest;

  // From 2^-64 on every nonzero value saturates, so lower factors act as -64.
  static Half16fTo16sWide make(int sf, bool nearest) noexcept { return {sf < -64 ? -64 : sf, nearest}; }

  Olk16s signed_result(bool neg, std::int64_t mag) const noexcept {
    return detail::saturate<Olk16s>(neg ? -mag : mag);
  }
  std::int64_t shifted(std::int64_t m, int k) const noexcept {  // m * 2^k, rounded when k < 0
    if (k >= 0) return k >= 16 ? std::int64_t{1} << 16 : m << k;  // 2^16 already saturates
    return nearest ? detail::shift_rne(m, -k) : m >> -k;
  }

  Olk16s operator()(Olk16f h) const noexcept {
    const std::uint32_t e = (h >> 10) & 31u, frac = h & 0x3FFu;
    const bool neg = (h & 0x8000u) != 0;
    if (e == 31) return (frac != 0 || neg) ? Olk16s{-32768} : Olk16s{32767};
    if (e == 0) return frac == 0 ? Olk16s{0} : signed_result(neg, shifted(frac, -24 - s));
    return signed_result(neg, shifted(1024 + frac, static_cast<int>(e) - s - 25));
  }
};

}  // namespace olks::core
