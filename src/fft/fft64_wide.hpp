// The wider blocks of the double-precision complex kernels (declarations only; the bodies are in
// fft64_wide_body.hpp, instantiated by fft64_avx2.cpp). Each takes the arguments of the SSE2 code of
// the same step in fft64_kernels.hpp (inv: the inverse direction) on interleaved data and stores the
// same bits: each output is the same sequence of roundings.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::fft {

// The highest level with double-precision kernels of its own.
inline constexpr detail::Level kFFT64TopLevel = detail::Level::Avx2;

namespace wide {

// The radix kernel of N = 16..512 points on x in bit-reversed order (radix-4 table tw of that order);
// staged: its first pass (and the radix-2 pass of odd orders) already done by the first stage.
template <detail::Level L>
void radix4_64fc_blocks(bool inv, Olk64f* x, std::int64_t N, const Olk64f* tw, bool staged) noexcept;
// The first stage of an out-of-place transform of N = 16..2048 points: the bit-reversal permutation
// of src into dst, the first radix-4 pass of the kernels and, for odd (their order is odd), their
// radix-2 pass (the constant from their table tw).
template <detail::Level L>
void first_stage_64fc_blocks(bool inv, const Olk64f* src, Olk64f* dst, std::int64_t N, bool odd,
                             const Olk64f* tw) noexcept;
// The same for the rows of a four-step level (2^k1 rows of 2^k2 = 16..512 points; the bit reversal of
// the whole array).
template <detail::Level L>
void rows_first_stage_64fc_blocks(bool inv, const Olk64f* src, Olk64f* dst, int k1, int k2, const Olk64f* tw) noexcept;
// The block path of 1024 points on x in bit-reversed order: the two 512-point kernels (radix-4 table
// tw of order 9; staged as above), each normalised by *scale unless scale is null, and the merge
// (merge table t).
template <detail::Level L>
void block_path_1024_64fc_blocks(bool inv, Olk64f* x, const Olk64f* tw, const Olk64f* t, const Olk64f* scale,
                                 bool staged) noexcept;
// The radix-2 merges of the block path (N = 1024 or 2048 points, merge table t).
template <detail::Level L>
void merge_64fc_blocks(bool inv, Olk64f* x, std::int64_t N, const Olk64f* t) noexcept;
// The column step of a four-step level: K1 rows of K2 points, step table tw, column table ctw,
// four columns at a time through cols (64*K1 bytes).
template <detail::Level L>
void columns_64fc_blocks(bool inv, Olk64f* x, std::int64_t K1, std::int64_t K2, const Olk64f* tw,
                         const Olk64f* ctw, Olk64f* cols) noexcept;

// The real recombination of the double-precision real forms (n = N/2 complex values, pairs table):
// whole groups of four bins from k = 1 below the middle; they return the next bin k.
template <detail::Level L>
std::int64_t recomb_fwd_64f_blocks(Olk64f* p, std::int64_t n, const Olk64f* tab) noexcept;
template <detail::Level L>
std::int64_t recomb_inv_64f_blocks(const Olk64f* src, Olk64f* dst, std::int64_t n, const Olk64f* tab) noexcept;

}  // namespace wide
}  // namespace olks::fft
