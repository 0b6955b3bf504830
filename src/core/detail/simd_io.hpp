// Sixteen-byte loads and stores at any address, for block bodies whose pointers are typed by element.
#pragma once

#include <emmintrin.h>

namespace olks::detail {

inline __m128i load16(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void store16(void* p, __m128i v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

}  // namespace olks::detail
