// The wider blocks of division (fdiv_kernels.hpp): declarations only, defined in fdiv_avx2.cpp and
// fdiv_avx512.cpp. The element-wise forms stop before the first block that holds a lane the block
// form cannot reproduce (a zero or NaN divisor, a double quotient the x87 would round twice, a zero
// or NaN squared magnitude) and return the length done; the caller runs that block by the SSE2 body,
// which takes such lanes by the element rule, and resumes.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::arith {

// Elements of T in one register of the level.
constexpr std::ptrdiff_t wide_elems(detail::Level l, std::size_t size) noexcept {
  return static_cast<std::ptrdiff_t>((l == detail::Level::Avx512 ? 64 : 32) / size);
}

// d = b / a, a the divisors
template <detail::Level L, class F>
std::ptrdiff_t div_blocks(const F* a, const F* b, F* d, std::ptrdiff_t n) noexcept;

// d = a / b for single-precision complex elements, computed in double, b the divisors
template <detail::Level L>
std::ptrdiff_t cdiv_blocks(const Olk32fc* b, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept;

// DivC32fc (nvi = -vi): numerators in single precision, times the double reciprocal r of the squared
// magnitude
template <detail::Level L>
std::ptrdiff_t divc32fc_blocks(const Olk32fc* a, float vr, float vi, float nvi, double r, Olk32fc* d,
                               std::ptrdiff_t n) noexcept;

}  // namespace olks::arith
