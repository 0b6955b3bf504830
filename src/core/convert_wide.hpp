// The wider blocks of the conversions (convert_kernels.hpp): declarations only, defined in
// convert_avx2.cpp and convert_avx512.cpp. Each runs whole blocks over the longest prefix of n
// elements it can and returns that prefix's length, storing the bits of the element rule.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/detail/level.hpp"

namespace olks::core {

// d = convert(a) * f (IntToFp)
template <detail::Level L, class S, class D>
std::ptrdiff_t int_to_fp_blocks(const S* a, D f, D* d, std::ptrdiff_t n) noexcept;

// F32ToInt with factor f and the 32s overflow threshold's bits t
template <detail::Level L, class D>
std::ptrdiff_t f32_to_int_blocks(const float* a, float f, std::int32_t t, D* d, std::ptrdiff_t n) noexcept;

template <detail::Level L>
std::ptrdiff_t f32_to_f64_blocks(const float* a, double* d, std::ptrdiff_t n) noexcept;

template <detail::Level L>
std::ptrdiff_t f64_to_f32_blocks(const double* a, float* d, std::ptrdiff_t n) noexcept;

}  // namespace olks::core
