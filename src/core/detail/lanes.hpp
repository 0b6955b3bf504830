// Small SSE2 lane helpers shared by the block bodies: 16-byte loads and stores at any address, a 32-bit
// constant in every lane, a bitwise lane select, and the quieting of signalling NaNs in double lanes.
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

namespace olks::detail {

inline __m128i loadu(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void storeu(void* p, __m128i v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// An element of 1, 2 or 4 bytes (integer, or a 4-byte record such as a 16-bit complex) in every lane.
template <class T>
inline __m128i broadcast(T v) noexcept {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
  if constexpr (sizeof(T) == 1) {
    return _mm_set1_epi8(static_cast<char>(v));
  } else if constexpr (sizeof(T) == 2) {
    return _mm_set1_epi16(static_cast<short>(v));
  } else {
    int bits;
    std::memcpy(&bits, &v, sizeof bits);
    return _mm_set1_epi32(bits);
  }
}

inline __m128i splat32(std::int64_t v) noexcept { return _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(v))); }

// m ? a : b, lane by lane; m holds all-ones or all-zero lanes.
inline __m128i select(__m128i m, __m128i a, __m128i b) noexcept {
  return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}

// Every NaN lane gets its quiet bit. A compare, so a signalling NaN raises invalid as an x87 load would.
inline __m128d quiet_pd(__m128d x) noexcept {
  const __m128d nan = _mm_cmpunord_pd(x, x);
  return _mm_or_pd(x, _mm_and_pd(nan, _mm_castsi128_pd(_mm_set1_epi64x(0x0008000000000000ll))));
}

}  // namespace olks::detail
