// The wider blocks of the generic floating-point rules (fp_wide.hpp), for fp_avx2.cpp and fp_avx512.cpp
// only: the block bodies of fp_blocks.hpp at the file's level, and the widening of 16-bit sources (one
// sign extension here, where SSE2 widens by unpacking and shifting), so every level stores the SSE2 bits.
#pragma once

#include <cstddef>
#include <type_traits>

#include <olks/types.h>

#include "arith/fp_blocks.hpp"
#include "arith/fp_ops.hpp"
#include "arith/fp_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {

template <detail::Level Lv, class T, class F>
std::ptrdiff_t elementwise_blocks(const T* a, const T* b, T* d, std::ptrdiff_t n) noexcept {
  return elementwise_steps<Lv, T, F>(a, b, d, n);
}

template <detail::Level Lv, class T, class F>
std::ptrdiff_t withconstant_blocks(const T* a, T c, T* d, std::ptrdiff_t n) noexcept {
  return withconstant_steps<Lv, T, F>(a, c, d, n);
}

template <detail::Level Lv, class F>
std::ptrdiff_t widened16s_blocks(const Olk16s* a, const Olk16s* b, Olk32f* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  const std::ptrdiff_t m = n / L::n * L::n;
  // Each 16-bit value sign-extended and converted exactly.
  const auto widen = [](const Olk16s* p) {
    if constexpr (Lv == detail::Level::Avx512) {
#if defined(__AVX512F__)
      return _mm512_cvtepi32_ps(_mm512_cvtepi16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))));
#endif
    } else {
      return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    }
  };
  for (std::ptrdiff_t i = 0; i < m; i += L::n) L::store(d + i, F::template vec<Olk32f, L>(widen(a + i), widen(b + i)));
  return m;
}

// The instantiations of one level (a list: every part type with every operation).
#define OLKS_FP_WIDE_INSTANCES(Lv)                                                                   \
  OLKS_FP_WIDE_16S(Lv, Times) OLKS_FP_WIDE_16S(Lv, Plus) OLKS_FP_WIDE_16S(Lv, RevMinus)                \
  OLKS_FP_WIDE_TYPE(Lv, Olk32f) OLKS_FP_WIDE_TYPE(Lv, Olk64f) OLKS_FP_WIDE_TYPE(Lv, Olk32fc)          \
  OLKS_FP_WIDE_TYPE(Lv, Olk64fc)
#define OLKS_FP_WIDE_16S(Lv, F) \
  template std::ptrdiff_t widened16s_blocks<Lv, F>(const Olk16s*, const Olk16s*, Olk32f*, std::ptrdiff_t) noexcept;
#define OLKS_FP_WIDE_TYPE(Lv, T)                                                                     \
  OLKS_FP_WIDE_OP(Lv, T, Times) OLKS_FP_WIDE_OP(Lv, T, Plus) OLKS_FP_WIDE_OP(Lv, T, Minus)            \
  OLKS_FP_WIDE_OP(Lv, T, RevMinus)
#define OLKS_FP_WIDE_OP(Lv, T, F)                                                                    \
  template std::ptrdiff_t elementwise_blocks<Lv, T, F>(const T*, const T*, T*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t withconstant_blocks<Lv, T, F>(const T*, T, T*, std::ptrdiff_t) noexcept;

}  // namespace olks::arith
