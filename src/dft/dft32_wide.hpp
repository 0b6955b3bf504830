// The wider blocks of the single-precision mixed-radix passes (declarations only; the bodies are in
// dft32_avx2.cpp, on the block bodies of dft32_blocks.hpp). radix_pass_blocks runs positions
// 1 … q1-1 (q1 - 1 a multiple of 8) of every group of a radix-R pass, interleaved source and
// destination (in place allowed), eight positions at a time, and stores the bits of the one-value rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::dft32 {

// The highest level with blocks of its own here.
inline constexpr detail::Level kDft32TopLevel = detail::Level::Avx2;

namespace wide {
// Then, when q1 + 4 <= m, positions q1 … q1+3 of groups 0 … 2k-1 (two groups per register); returns 2k.
template <detail::Level L, int R, bool Inv>
int radix_pass_blocks(const Olk32fc* src, Olk32fc* dst, std::ptrdiff_t m, int count, const Olk32fc* W,
                      std::ptrdiff_t q1) noexcept;
// Positions 0 and qv … m-1 of groups 0 … 8k-1 (eight groups per register, one twiddle for all);
// returns 8k, the groups done (0 when count < 8).
template <detail::Level L, int R, bool Inv>
int radix_column_blocks(const Olk32fc* src, Olk32fc* dst, std::ptrdiff_t m, int count, const Olk32fc* W,
                        std::ptrdiff_t qv) noexcept;
// The first 8k of the count·r innermost M-point DFTs (eight sub-transforms per register, input read
// through digit and the stride as by prime_small); returns 8k.
template <detail::Level L, int M, bool Inv>
std::ptrdiff_t prime_small_blocks(const Olk32fc* src, std::ptrdiff_t s, Olk32fc* dst, int r, int count,
                                  const std::int32_t* digit) noexcept;
}  // namespace wide
}  // namespace olks::dft32
