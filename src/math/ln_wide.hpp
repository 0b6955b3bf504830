// The logarithm's wider blocks (ln_blocks.hpp): declarations only, defined in
// ln_avx2.cpp. From index i downwards, whole registers while their lanes are ordinary; returns how many
// elements below i it stored, each with the SSE2 block's bits.
#pragma once

#include <cstddef>

#include "core/detail/level.hpp"

namespace olks::math {

template <detail::Level L>
std::ptrdiff_t ln32_down_blocks(const float* a, float* d, std::ptrdiff_t i) noexcept;

// The double sources, to float (To32) or double: groups of four ordinary normal elements.
template <detail::Level L, bool To32, class D>
std::ptrdiff_t ln64_down_blocks(const double* a, D* d, std::ptrdiff_t i) noexcept;

}  // namespace olks::math
