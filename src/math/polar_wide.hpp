// The single-precision magnitude and power-spectrum wider blocks (polar_blocks.hpp): declarations only,
// defined in polar_avx2.cpp. p0 holds the interleaved elements (joint) or the real parts, p1 the
// imaginary parts (separate). Each stores whole registers from index 0 and returns how many elements.
#pragma once

#include <cstddef>

#include "core/detail/level.hpp"

namespace olks::math {

// Up to the first register holding a sum for the double path.
template <detail::Level L, bool Joint>
std::ptrdiff_t mag32_blocks(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept;

template <detail::Level L, bool Joint>
std::ptrdiff_t power32_blocks(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept;

}  // namespace olks::math
