// Pre-emphasis rules. Internal; nothing here is exported.
//
// y[n] = x[n] - val * x[n - 1] in place, x[-1] = 0, x the input values. The vector is walked from its
// end downwards, so x[n - 1] is still unfiltered when y[n] is formed. 32f: the product and the
// difference rounded to single (no contraction), under the caller's MXCSR. 16s: y[0] = x[0];
// v = x[n] - x[n - 1] * val in single precision, then 32767 above 32767, v truncated toward zero from
// -32768 up, and -32768 below (and for NaN). SIMD from 8 samples, four or eight outputs per block;
// the scalar rule does the rest and the whole of Path::Scalar. Every access assumes no alignment
// (unaligned block moves, byte copies for single samples).
#pragma once

#include <emmintrin.h>

#include <cstddef>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::corr {

using detail::load_at;
using detail::Path;
using detail::store_at;

inline constexpr std::ptrdiff_t kPreemphMinSimd = 8;

template <Path P>
void preemph_32f(Olk32f* x, std::ptrdiff_t n, Olk32f val) noexcept {
  std::ptrdiff_t i = n;  // outputs 1 .. i - 1 remain, highest first
  if constexpr (P == Path::Simd) {
    if (n >= kPreemphMinSimd) {
      const __m128 v = _mm_set1_ps(val);
      for (; i - 4 >= 1; i -= 4) {
        const __m128 cur = _mm_loadu_ps(x + i - 4), prev = _mm_loadu_ps(x + i - 5);
        _mm_storeu_ps(x + i - 4, _mm_sub_ps(cur, _mm_mul_ps(v, prev)));
      }
    }
  }
  for (; i > 1; --i) store_at(x, i - 1, load_at(x, i - 1) - val * load_at(x, i - 2));
  const Olk32f zero = 0.0f;
  store_at(x, 0, load_at(x, 0) - val * zero);
}

inline Olk16s preemph_store(float v) noexcept {
  if (v > 32767.0f) return 32767;
  if (v >= -32768.0f) return static_cast<Olk16s>(_mm_cvttss_si32(_mm_set_ss(v)));
  return -32768;
}

inline __m128 widen_lo(__m128i v) noexcept { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)); }
inline __m128 widen_hi(__m128i v) noexcept { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)); }

// max(v, -32768) first: a NaN takes the second operand, so it ends at -32768 as in the scalar rule.
inline __m128i preemph_store4(__m128 v) noexcept {
  return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(v, _mm_set1_ps(-32768.0f)), _mm_set1_ps(32767.0f)));
}

template <Path P>
void preemph_16s(Olk16s* x, std::ptrdiff_t n, Olk32f val) noexcept {
  std::ptrdiff_t i = n;
  if constexpr (P == Path::Simd) {
    if (n >= kPreemphMinSimd) {
      const __m128 v = _mm_set1_ps(val);
      for (; i - 8 >= 1; i -= 8) {
        const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + i - 8));
        const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + i - 9));
        const __m128i lo = preemph_store4(_mm_sub_ps(widen_lo(cur), _mm_mul_ps(widen_lo(prev), v)));
        const __m128i hi = preemph_store4(_mm_sub_ps(widen_hi(cur), _mm_mul_ps(widen_hi(prev), v)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(x + i - 8), _mm_packs_epi32(lo, hi));
      }
    }
  }
  for (; i > 1; --i) {
    const float cur = load_at(x, i - 1), prev = load_at(x, i - 2);
    store_at(x, i - 1, preemph_store(cur - prev * val));
  }
}

}  // namespace olks::corr
