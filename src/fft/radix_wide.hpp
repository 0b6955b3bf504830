// The wider blocks of the radix kernels and of the real recombination (declarations only; the bodies
// are in radix_wide_body.hpp, instantiated by radix_avx2.cpp). Each takes the arguments of the SSE2
// kernel of the same name in radix_kernels.hpp / real_kernels.hpp (inv: the inverse direction) and
// stores the same bits: each output is the same sequence of roundings. The radix kernels need N >= 32.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::fft {

// The highest level with kernels of its own here; a specification records the lower of this and the
// machine's level. At AVX-512 the transforms run the AVX2 blocks (the same blocks built for AVX-512,
// with its 32 registers, ran slower here); only the chirp-z sweep of the DFT has sixteen-lane blocks.
inline constexpr detail::Level kFFTTopLevel = detail::Level::Avx512;

namespace wide {

template <detail::Level L>
void bitrev_passes_32fc_blocks(bool inv, const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw,
                               const std::int32_t* idx, Olk8u* buf) noexcept;
template <detail::Level L>
void bitrev_passes_32f_blocks(bool inv, const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N,
                              const Olk32f* tw, const std::int32_t* idx, Olk8u* buf) noexcept;
template <detail::Level L>
void passes_32fc_blocks(bool inv, Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept;
template <detail::Level L>
void passes_32f_blocks(bool inv, Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept;

// The four-step column step of the large path (large_kernels.hpp fourstep: every column of K1 rows of
// K2 points times its step twiddles, transformed as K1 points, back in place): interleaved rows in
// the blocked layout (top: the result as interleaved pairs), or separate arrays.
template <detail::Level L>
void columns_32fc_blocks(bool inv, Olk32f* x, bool top, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                         const Olk32f* ctw, Olk8u* buf) noexcept;
template <detail::Level L>
void columns_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                        const Olk32f* ctw, Olk8u* buf) noexcept;

// The halving path's radix-2 merge of n points (large_kernels.hpp merge): interleaved data in the
// blocked layout (top: the result as interleaved pairs), or separate arrays.
template <detail::Level L>
void merge_32fc_blocks(bool inv, Olk32f* x, std::int64_t n, const Olk32f* mt, bool top) noexcept;
template <detail::Level L>
void merge_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t n, const Olk32f* mt) noexcept;

// The four-step row step straight from natural-order interleaved data (out of place; the top level's
// rows are leaves of k2 <= 10): the bit reversal and each row's passes (normalised when norm, by f),
// the rows in the blocked layout in dst. False, with nothing done, where the buffer is too small.
template <detail::Level L>
bool rows_32fc_blocks(bool inv, const Olk32fc* src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm,
                      Olk32f f, Olk8u* buf) noexcept;

// The whole groups of eight bins below the middle (k = 1 .. 8m); they return the next bin k.
template <detail::Level L>
std::int64_t recomb_fwd_blocks(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept;
template <detail::Level L>
std::int64_t recomb_inv_blocks(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept;

}  // namespace wide
}  // namespace olks::fft
