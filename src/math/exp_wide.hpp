// The exponential's wider blocks (exp_blocks.hpp): declarations only, defined in
// exp_avx2.cpp. Each runs whole registers over the longest prefix of n elements from index 0 and returns
// its length; every element gets the SSE2 block's bits.
#pragma once

#include <cstddef>

#include "core/detail/level.hpp"

namespace olks::math {

template <detail::Level L>
std::ptrdiff_t exp32_blocks(const float* a, float* d, std::ptrdiff_t n) noexcept;

// The double forms (S double or float): from index i downwards while no lane is special; returns how
// many elements below i it stored.
template <detail::Level L, class S>
std::ptrdiff_t exp64_down_blocks(const S* a, double* d, std::ptrdiff_t i) noexcept;

}  // namespace olks::math
