// Block bodies of the conversions at a wider level, for convert_avx2.cpp and convert_avx512.cpp only.
// Each step is the SSE2 block's operation sequence on wider registers (the same conversions, clamps
// and saturating packs); the packs of AVX2 work within 128-bit halves, so a permutation puts the
// elements back in order. AVX-512 narrows with its saturating conversions, which saturate as the packs
// do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/convert_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::core {
namespace {

using detail::Level;

// Eight source integers as 32-bit lanes (sign- or zero-extended by type).
template <class S>
__m256i widen8(const S* a) noexcept {
  if constexpr (sizeof(S) == 4) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  } else if constexpr (sizeof(S) == 2) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    return std::is_signed_v<S> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x);
  } else {
    const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    return std::is_signed_v<S> ? _mm256_cvtepi8_epi32(x) : _mm256_cvtepu8_epi32(x);
  }
}

#if defined(__AVX512F__)
template <class S>
__m512i widen16(const S* a) noexcept {
  if constexpr (sizeof(S) == 4) {
    return _mm512_loadu_si512(a);
  } else if constexpr (sizeof(S) == 2) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    return std::is_signed_v<S> ? _mm512_cvtepi16_epi32(x) : _mm512_cvtepu16_epi32(x);
  } else {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    return std::is_signed_v<S> ? _mm512_cvtepi8_epi32(x) : _mm512_cvtepu8_epi32(x);
  }
}
#endif

constexpr std::int32_t kPosInf = 0x7F800000;

// Eight converted lanes of F32ToInt<D> before the narrowing.
template <class D>
__m256i conv8(const float* a, __m256 f, __m256i t) noexcept {
  const __m256 x = _mm256_loadu_ps(a);
  const __m256 p = _mm256_mul_ps(x, f);
  if constexpr (std::is_same_v<D, std::uint16_t>) {
    return _mm256_cvtps_epi32(_mm256_max_ps(p, _mm256_setzero_ps()));
  } else if constexpr (std::is_same_v<D, std::int32_t>) {
    const __m256i xb = _mm256_castps_si256(x);
    const __m256i over = _mm256_or_si256(_mm256_cmpgt_epi32(xb, t), _mm256_cmpeq_epi32(xb, _mm256_set1_epi32(kPosInf)));
    return _mm256_or_si256(_mm256_andnot_si256(over, _mm256_cvtps_epi32(p)), _mm256_srli_epi32(over, 1));
  } else {
    const float hi = static_cast<float>(std::numeric_limits<D>::max());
    return _mm256_cvtps_epi32(_mm256_min_ps(p, _mm256_set1_ps(hi)));
  }
}

#if defined(__AVX512F__)
template <class D>
__m512i conv16(const float* a, __m512 f, __m512i t) noexcept {
  const __m512 x = _mm512_loadu_ps(a);
  const __m512 p = _mm512_mul_ps(x, f);
  if constexpr (std::is_same_v<D, std::uint16_t>) {
    return _mm512_cvtps_epi32(_mm512_max_ps(p, _mm512_setzero_ps()));
  } else if constexpr (std::is_same_v<D, std::int32_t>) {
    const __m512i xb = _mm512_castps_si512(x);
    const __mmask16 over = _mm512_cmpgt_epi32_mask(xb, t) | _mm512_cmpeq_epi32_mask(xb, _mm512_set1_epi32(kPosInf));
    return _mm512_mask_mov_epi32(_mm512_cvtps_epi32(p), over, _mm512_set1_epi32(0x7FFFFFFF));
  } else {
    const float hi = static_cast<float>(std::numeric_limits<D>::max());
    return _mm512_cvtps_epi32(_mm512_min_ps(p, _mm512_set1_ps(hi)));
  }
}
#endif

}  // namespace

template <Level Lv, class S, class D>
std::ptrdiff_t int_to_fp_blocks(const S* a, D f, D* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, D>;
  constexpr std::ptrdiff_t step = Lv == Level::Avx512 ? 16 : 8;  // 32-bit lanes of one register
  const std::ptrdiff_t m = n / step * step;
  const auto vf = L::set1(f);
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    if constexpr (Lv == Level::Avx512) {
#if defined(__AVX512F__)
      const __m512i v = widen16(a + i);
      if constexpr (std::is_same_v<D, float>) {
        L::store(d + i, L::mul(_mm512_cvtepi32_ps(v), vf));
      } else {
        L::store(d + i, L::mul(_mm512_cvtepi32_pd(_mm512_castsi512_si256(v)), vf));
        L::store(d + i + 8, L::mul(_mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(v, 1)), vf));
      }
#endif
    } else {
      const __m256i v = widen8(a + i);
      if constexpr (std::is_same_v<D, float>) {
        L::store(d + i, L::mul(_mm256_cvtepi32_ps(v), vf));
      } else {
        L::store(d + i, L::mul(_mm256_cvtepi32_pd(_mm256_castsi256_si128(v)), vf));
        L::store(d + i + 4, L::mul(_mm256_cvtepi32_pd(_mm256_extracti128_si256(v, 1)), vf));
      }
    }
  }
  return m;
}

template <Level Lv, class D>
std::ptrdiff_t f32_to_int_blocks(const float* a, float f, std::int32_t t, D* d, std::ptrdiff_t n) noexcept {
  // One step: 32 elements for bytes, 16 for 16-bit, 8 (AVX2) or 16 (AVX-512) for 32-bit.
  constexpr std::ptrdiff_t step = sizeof(D) == 1 ? 32 : sizeof(D) == 2 ? 16 : Lv == Level::Avx512 ? 16 : 8;
  const std::ptrdiff_t m = n / step * step;
  auto* out = reinterpret_cast<unsigned char*>(d);
  if constexpr (Lv == Level::Avx512) {
#if defined(__AVX512F__)
    const __m512 vf = _mm512_set1_ps(f);
    const __m512i vt = _mm512_set1_epi32(t);
    for (std::ptrdiff_t i = 0; i < m; i += step) {
      for (std::ptrdiff_t k = 0; k < step; k += 16) {
        const __m512i c = conv16<D>(a + i + k, vf, vt);
        unsigned char* o = out + (i + k) * static_cast<std::ptrdiff_t>(sizeof(D));
        if constexpr (std::is_same_v<D, std::int32_t>) {
          _mm512_storeu_si512(o, c);
        } else if constexpr (std::is_same_v<D, std::int16_t>) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm512_cvtsepi32_epi16(c));
        } else if constexpr (std::is_same_v<D, std::uint16_t>) {
          // n - 32768 with wrap-around, signed saturation, bit 15 flipped, as the SSE2 block does.
          const __m256i v = _mm512_cvtsepi32_epi16(_mm512_sub_epi32(c, _mm512_set1_epi32(32768)));
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))));
        } else if constexpr (std::is_signed_v<D>) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm512_cvtsepi32_epi8(c));
        } else {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm512_cvtusepi32_epi8(_mm512_max_epi32(c, _mm512_setzero_si512())));
        }
      }
    }
#endif
  } else {
    const __m256 vf = _mm256_set1_ps(f);
    const __m256i vt = _mm256_set1_epi32(t);
    for (std::ptrdiff_t i = 0; i < m; i += step) {
      auto* o = reinterpret_cast<__m256i*>(out + i * static_cast<std::ptrdiff_t>(sizeof(D)));
      if constexpr (std::is_same_v<D, std::int32_t>) {
        _mm256_storeu_si256(o, conv8<D>(a + i, vf, vt));
      } else if constexpr (sizeof(D) == 2) {
        __m256i c0 = conv8<D>(a + i, vf, vt), c1 = conv8<D>(a + i + 8, vf, vt);
        if constexpr (std::is_same_v<D, std::uint16_t>) {
          c0 = _mm256_sub_epi32(c0, _mm256_set1_epi32(32768));
          c1 = _mm256_sub_epi32(c1, _mm256_set1_epi32(32768));
        }
        __m256i v = _mm256_permute4x64_epi64(_mm256_packs_epi32(c0, c1), 0xD8);
        if constexpr (std::is_same_v<D, std::uint16_t>) v = _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000)));
        _mm256_storeu_si256(o, v);
      } else {
        const __m256i lo = _mm256_packs_epi32(conv8<D>(a + i, vf, vt), conv8<D>(a + i + 8, vf, vt));
        const __m256i hi = _mm256_packs_epi32(conv8<D>(a + i + 16, vf, vt), conv8<D>(a + i + 24, vf, vt));
        const __m256i v = std::is_signed_v<D> ? _mm256_packs_epi16(lo, hi) : _mm256_packus_epi16(lo, hi);
        _mm256_storeu_si256(o, _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
      }
    }
  }
  return m;
}

template <Level Lv>
std::ptrdiff_t f32_to_f64_blocks(const float* a, double* d, std::ptrdiff_t n) noexcept {
  constexpr std::ptrdiff_t step = Lv == Level::Avx512 ? 16 : 8;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    if constexpr (Lv == Level::Avx512) {
#if defined(__AVX512F__)
      _mm512_storeu_pd(d + i, _mm512_cvtps_pd(_mm256_loadu_ps(a + i)));
      _mm512_storeu_pd(d + i + 8, _mm512_cvtps_pd(_mm256_loadu_ps(a + i + 8)));
#endif
    } else {
      _mm256_storeu_pd(d + i, _mm256_cvtps_pd(_mm_loadu_ps(a + i)));
      _mm256_storeu_pd(d + i + 4, _mm256_cvtps_pd(_mm_loadu_ps(a + i + 4)));
    }
  }
  return m;
}

// Rounded first, then clamped, as the SSE2 block (convert_kernels.hpp says why that is the same).
template <Level Lv>
std::ptrdiff_t f64_to_f32_blocks(const double* a, float* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  constexpr std::ptrdiff_t step = L::n;
  const std::ptrdiff_t m = n / step * step;
  const float mx = std::numeric_limits<float>::max();
  const auto lo = L::set1(-mx), hi = L::set1(mx);
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    if constexpr (Lv == Level::Avx512) {
#if defined(__AVX512F__) && defined(__AVX512DQ__)
      const __m512 r = _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(_mm512_loadu_pd(a + i))),
                                          _mm512_cvtpd_ps(_mm512_loadu_pd(a + i + 8)), 1);
      L::store(d + i, _mm512_min_ps(_mm512_max_ps(r, lo), hi));
#endif
    } else {
      const __m256 r = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(_mm256_loadu_pd(a + i))),
                                            _mm256_cvtpd_ps(_mm256_loadu_pd(a + i + 4)), 1);
      L::store(d + i, _mm256_min_ps(_mm256_max_ps(r, lo), hi));
    }
  }
  return m;
}

#define OLKS_CONVERT_WIDE_INSTANCES(Lv)                                                                  \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk8s, float>(const Olk8s*, float, float*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk8u, float>(const Olk8u*, float, float*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16s, float>(const Olk16s*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16u, float>(const Olk16u*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk32s, float>(const Olk32s*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16s, double>(const Olk16s*, double, double*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk32s, double>(const Olk32s*, double, double*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk8s>(const float*, float, std::int32_t, Olk8s*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk8u>(const float*, float, std::int32_t, Olk8u*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk16s>(const float*, float, std::int32_t, Olk16s*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk16u>(const float*, float, std::int32_t, Olk16u*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk32s>(const float*, float, std::int32_t, Olk32s*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_f64_blocks<Lv>(const float*, double*, std::ptrdiff_t) noexcept;                        \
  template std::ptrdiff_t f64_to_f32_blocks<Lv>(const double*, float*, std::ptrdiff_t) noexcept;

}  // namespace olks::core
