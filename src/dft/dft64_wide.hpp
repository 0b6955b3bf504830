// The wider blocks of the double-precision mixed-radix passes (declarations only; the bodies are in
// dft64_avx2.cpp). Each stores the same bits as the SSE2 pass of dft64_kernels.hpp / dft64_outord.hpp
// with the same arguments: two neighbouring columns share a 256-bit register, every lane runs the same
// operations in the same order, and column 0 of a natural-order pass (no products) stays 128 bits wide.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::dft {

// The highest level with kernels of its own here.
inline constexpr detail::Level kDFT64TopLevel = detail::Level::Avx2;

namespace wide {

// Natural-order twiddle pass of radix r (2, 3, 4, 5, 7, 11 or 13): G groups of r*L interleaved points; T
// the r-point table (r above 5).
template <detail::Level Lv>
void twiddle_pass_64fc_blocks(bool inv, int r, const Olk64f* src, Olk64f* dst, std::int64_t L, std::int64_t G,
                              const Olk64fc* tw, const Olk64fc* T) noexcept;

// Natural-order prime pass of q = 3, 5, 7, 11 or 13 points: G groups (perm offsets, or one group at 0
// when perm is null); T the q-point table (q above 5).
template <detail::Level Lv>
void prime_pass_64fc_blocks(bool inv, int q, const Olk64f* src, std::int64_t P, Olk64f* dst, std::int64_t rm,
                            std::int64_t G, const std::int32_t* perm, const Olk64fc* T) noexcept;

// Out-of-order group pass of radix r (2, 3, 4, 5, 7, 11 or 13) on groups g0 .. g0+G-1 of span S, in place;
// T the r-point table (r above 5).
template <detail::Level Lv>
void group_pass_64fc_blocks(bool inv, int r, Olk64f* x, std::int64_t S, std::int64_t g0, std::int64_t G,
                            const Olk64fc* tw, const Olk64fc* T) noexcept;

// Out-of-order first pass of q = 3, 5, 7, 11 or 13 points (span N/q); src may be dst.
template <detail::Level Lv>
void first_pass_64fc_blocks(bool inv, int q, const Olk64f* src, Olk64f* dst, std::int64_t span,
                            const Olk64fc* T) noexcept;

}  // namespace wide
}  // namespace olks::dft
