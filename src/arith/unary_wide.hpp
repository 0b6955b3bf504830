// The wider blocks of absolute values (abs_kernels.hpp) and floating-point squares (sqr_kernels.hpp):
// declarations only, defined in unary_avx2.cpp and unary_avx512.cpp. Each runs whole blocks over the
// longest prefix of n elements it can and returns its length.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::arith {

// Abs<T>: 16s and 32s saturating, 32f and 64f by the sign bit alone.
template <detail::Level L, class T>
std::ptrdiff_t abs_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept;

// SqrF<T> (32f, 64f): x * x.
template <detail::Level L, class T>
std::ptrdiff_t sqr_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept;

// Sqr32fcFactored (Factored = true) and Sqr32fcDirect.
template <detail::Level L, bool Factored>
std::ptrdiff_t sqr32fc_blocks(const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept;

}  // namespace olks::arith
