// The wider blocks of the single-precision mixed-radix passes (declarations only; the bodies are in
// dft32_avx2.cpp, built from the butterflies of dft32_bfly.inc). radix_pass_blocks runs positions
// 1 … q1-1 (q1 - 1 a multiple of 8) of every group of a radix-R pass, interleaved source and
// destination (in place allowed), eight positions at a time, and stores the bits of the one-value rule.
#pragma once

#include <cstddef>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::dft32 {

// The highest level with blocks of its own here.
inline constexpr detail::Level kDft32TopLevel = detail::Level::Avx2;

namespace wide {
template <detail::Level L, int R, bool Inv>
void radix_pass_blocks(const Olk32fc* src, Olk32fc* dst, std::ptrdiff_t m, int count, const Olk32fc* W,
                       std::ptrdiff_t q1) noexcept;
}  // namespace wide
}  // namespace olks::dft32
