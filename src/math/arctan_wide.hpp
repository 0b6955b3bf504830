// The arctangent's wider blocks (arctan_blocks.hpp): declarations only, defined in
// arctan_avx2.cpp. From index i downwards, whole registers of groups while every lane is finite and
// nonzero; returns how many elements below i it stored, each with the SSE2 group's bits.
#pragma once

#include <cstddef>

#include "core/detail/level.hpp"

namespace olks::math {

template <detail::Level L>
std::ptrdiff_t atan32_down_blocks(const float* a, float* d, std::ptrdiff_t i) noexcept;

// The double groups: from index i downwards while four elements in a row are finite.
template <detail::Level L>
std::ptrdiff_t atan64_down_blocks(const double* a, double* d, std::ptrdiff_t i) noexcept;

}  // namespace olks::math
