// Small SSE2 lane helpers shared by the conversion kernels: a 32-bit constant in every lane from any
// integer (its low 32 bits) and a bitwise lane select.
#pragma once

#include <cstdint>
#include <emmintrin.h>

namespace olks::detail {

inline __m128i splat32(std::int64_t v) noexcept { return _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(v))); }

// m ? a : b, lane by lane; m holds all-ones or all-zero lanes.
inline __m128i select(__m128i m, __m128i a, __m128i b) noexcept {
  return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}

}  // namespace olks::detail
