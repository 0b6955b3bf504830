// The wider blocks of the radix kernels and of the real recombination (declarations only; the bodies
// are in radix_avx2.cpp). Each takes the arguments of the SSE2 kernel of the same name in
// radix_kernels.hpp / real_kernels.hpp (inv: the inverse direction), chooses the same working area
// and stores the same bits: eight lanes are two groups of four positions, each output the same
// sequence of roundings. The radix kernels need N >= 32.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::fft {

// The highest level with kernels of its own here; a specification records the lower of this and the
// machine's level.
inline constexpr detail::Level kFFTTopLevel = detail::Level::Avx2;

namespace wide {

void bitrev_passes_32fc_avx2(bool inv, const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw,
                             const std::int32_t* idx, Olk8u* buf) noexcept;
void bitrev_passes_32f_avx2(bool inv, const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N,
                            const Olk32f* tw, const std::int32_t* idx, Olk8u* buf) noexcept;
void passes_32fc_avx2(bool inv, Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept;
void passes_32f_avx2(bool inv, Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept;

// The whole groups of eight bins below the middle (k = 1 .. 8m); returns the next bin k.
std::int64_t recomb_fwd_avx2(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept;
std::int64_t recomb_inv_avx2(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept;

}  // namespace wide
}  // namespace olks::fft
