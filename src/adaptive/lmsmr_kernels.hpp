// Multi-rate integer LMS: output and tap-update kernels, and the state record. Internal.
//
// All sums and products wrap modulo 2^32 (formed in unsigned 32-bit arithmetic). The output weights every
// S-th sample by the upper 16 bits of each tap (an arithmetic shift by 16); the update adds sample * s to
// all 32 bits, s = (mu * err + 16384) >> 15 (arithmetic shift of the wrapped sum). The SSE2 bodies (real
// kind, S = 1 and S = 2 for the output, S = 1 for the update) give the same sums as the scalar loop, which
// also serves every other S, the tails and the complex kind: pmaddwd pairs wrap exactly as the 32-bit sum
// does, and the update takes 16x16-bit products when |s| < 32768 and 32-bit products otherwise.
#pragma once

#include <emmintrin.h>

#include <cstdint>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::adaptive {

using detail::Path;
using u32 = std::uint32_t;

inline std::int32_t hi16(std::int32_t t) noexcept { return t >> 16; }
inline u32 wrap(std::int32_t v) noexcept { return static_cast<u32>(v); }

// s = (mu * err + 16384) >> 15 in 32-bit two's complement.
inline std::int32_t mr_step(std::int32_t mu, std::int32_t err) noexcept {
  const u32 p = wrap(mu) * wrap(err) + 16384u;
  return static_cast<std::int32_t>(p) >> 15;
}

// The upper halves of taps k ... k + 7 as eight 16-bit lanes.
inline __m128i tap_highs(const Olk32s* t) noexcept {
  const __m128i a = _mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)), 16);
  const __m128i b = _mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 4)), 16);
  return _mm_packs_epi32(a, b);  // exact: each value lies in the 16-bit range
}
inline u32 lane_sum(__m128i v) noexcept {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<u32>(_mm_cvtsi128_si32(v));
}

// y = sum over k of hi(taps[k]) * x[k * step].
template <Path P = Path::Simd>
std::int32_t ownsFIRLMSMRDot_32s16s(const Olk32s* taps, const Olk16s* x, std::int64_t len, std::int64_t step) noexcept {
  u32 y = 0;
  std::int64_t k = 0;
  if constexpr (P == Path::Simd) {
    if (step <= 2) {
      __m128i acc = _mm_setzero_si128();
      for (; k + 8 <= len; k += 8) {
        __m128i xv;
        if (step == 1) {
          xv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k));
        } else {  // the even words of 16 samples
          const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + 2 * k));
          const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + 2 * k + 8));
          xv = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
        }
        acc = _mm_add_epi32(acc, _mm_madd_epi16(tap_highs(taps + k), xv));
      }
      y = lane_sum(acc);
    }
  }
  for (; k < len; ++k) y += wrap(hi16(taps[k])) * wrap(x[k * step]);
  return static_cast<std::int32_t>(y);
}

// taps[k] += x[k * step] * s.
template <Path P = Path::Simd>
void ownsFIRLMSMRUpdate_32s16s(Olk32s* taps, const Olk16s* x, std::int64_t len, std::int64_t step, std::int32_t s) noexcept {
  std::int64_t k = 0;
  if constexpr (P == Path::Simd) {
    if (step == 1) {
      if (s > -32768 && s < 32768) {  // 16x16-bit products
        const __m128i sv = _mm_set1_epi16(static_cast<short>(s));
        for (; k + 8 <= len; k += 8) {
          const __m128i xv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k));
          const __m128i lo = _mm_mullo_epi16(xv, sv), hi = _mm_mulhi_epi16(xv, sv);
          __m128i* d = reinterpret_cast<__m128i*>(taps + k);
          _mm_storeu_si128(d, _mm_add_epi32(_mm_loadu_si128(d), _mm_unpacklo_epi16(lo, hi)));
          _mm_storeu_si128(d + 1, _mm_add_epi32(_mm_loadu_si128(d + 1), _mm_unpackhi_epi16(lo, hi)));
        }
      } else {  // 32-bit products: the low halves of unsigned 64-bit products
        const __m128i sv = _mm_set1_epi32(s);
        for (; k + 4 <= len; k += 4) {
          const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + k));
          const __m128i xv = _mm_srai_epi32(_mm_unpacklo_epi16(w, w), 16);
          const __m128i even = _mm_mul_epu32(xv, sv);
          const __m128i odd = _mm_mul_epu32(_mm_srli_si128(xv, 4), sv);
          const __m128i prod = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                                  _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
          __m128i* d = reinterpret_cast<__m128i*>(taps + k);
          _mm_storeu_si128(d, _mm_add_epi32(_mm_loadu_si128(d), prod));
        }
      }
    }
  }
  for (; k < len; ++k) taps[k] = static_cast<std::int32_t>(wrap(taps[k]) + wrap(x[k * step]) * wrap(s));
}

// Complex: y = sum hi(h) x as complex products of the parts.
template <Path P = Path::Simd>
Olk32sc ownsFIRLMSMRDot_32sc16sc(const Olk32sc* taps, const Olk16sc* x, std::int64_t len, std::int64_t step) noexcept {
  u32 re = 0, im = 0;
  for (std::int64_t k = 0; k < len; ++k) {
    const u32 hr = wrap(hi16(taps[k].re)), hm = wrap(hi16(taps[k].im));
    const Olk16sc v = x[k * step];
    re += hr * wrap(v.re) - hm * wrap(v.im);
    im += hr * wrap(v.im) + hm * wrap(v.re);
  }
  return {static_cast<std::int32_t>(re), static_cast<std::int32_t>(im)};
}

// Complex: h += conj(x) s.
template <Path P = Path::Simd>
void ownsFIRLMSMRUpdate_32sc16sc(Olk32sc* taps, const Olk16sc* x, std::int64_t len, std::int64_t step, std::int32_t sre,
                                 std::int32_t sim) noexcept {
  for (std::int64_t k = 0; k < len; ++k) {
    const Olk16sc v = x[k * step];
    const u32 xr = wrap(v.re), xi = wrap(v.im);
    taps[k].re = static_cast<std::int32_t>(wrap(taps[k].re) + (xr * wrap(sre) + xi * wrap(sim)));
    taps[k].im = static_cast<std::int32_t>(wrap(taps[k].im) + (xr * wrap(sim) - xi * wrap(sre)));
  }
}

}  // namespace olks::adaptive
