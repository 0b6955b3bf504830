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

// The chirp-z convolution of the single-precision DFT in one sweep, for M = 2^(k1 + k2) points whose
// FFT's top level is four-step with leaf rows: the forward FFT of u(n)*c(n) (n < N, zero above) with
// its rows read straight from the caller's data and the kernel spectrum's product in its last pass,
// the inverse FFT with its rows in place (row a's entry q where input q of that row was) and its
// columns gathered from there, and only the outputs y(n) = c(n)*conv(n), n < the form's count, written
// straight to the caller's arrays. Every value is the same sequence of roundings as the zero fill, the
// in-place FFTs and the three products of dft32_chirp.hpp, so the bits are those of that sequence.
// The input forms; each output form below has one (Cplx, CplxRev: Cplx; Split, SplitRev: Split;
// Perm: Real; Real: Perm).
enum class ChirpIn : std::int32_t {
  Cplx,   // a: N interleaved points
  Split,  // a, b: real and imaginary parts
  Real,   // a: N reals, u(n)*c(n) taken as (x*c.re, x*c.im)
  Perm    // a: the Perm spectrum of an odd length N, expanded to its conjugated Hermitian sequence
};
enum class ChirpOut : std::int32_t {
  Cplx,      // y: N interleaved points
  CplxRev,   // the same with y(k) and y(N - k) exchanged (y(0) stays)
  Split,     // y, z: real and imaginary parts
  SplitRev,  // the same, exchanged as CplxRev
  Perm,      // y: y(0).re, then y(k).re, y(k).im for k = 1 .. (N - 1)/2
  Real       // y: the N real parts
};
struct ChirpArgs {
  const Olk32fc* c;  // N chirp values
  const Olk32fc* H;  // the M-point kernel spectrum
  std::int64_t N;
  int k1, k2;          // the FFT's top-level split
  const Olk32f* tw;    // its row (leaf) twiddles
  const Olk32f* step;  // its top-level step twiddles
  const Olk32f* ctw;   // its top-level column twiddles
  const Olk32f* a;     // the input, in the form that goes with out (see ChirpIn)
  const Olk32f* b;
  ChirpOut out;
  Olk32f* y;
  Olk32f* z;
};
// Whether the sweep serves the split k1 x k2 with the FFT's documented buffer.
template <detail::Level L>
bool chirp_fits_blocks(int k1, int k2) noexcept;
// w: the M-point work area; fbuf: the FFT's buffer.
template <detail::Level L>
void chirp_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept;
// The same sweep sixteen lanes wide (AVX-512, chirp_avx512.cpp), for splits of 16 .. 64 rows: false,
// with nothing done, where the caller's destination cannot serve as its working area.
template <detail::Level L>
bool chirp16_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept;

// The whole groups of eight bins below the middle (k = 1 .. 8m); they return the next bin k.
template <detail::Level L>
std::int64_t recomb_fwd_blocks(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept;
template <detail::Level L>
std::int64_t recomb_inv_blocks(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept;

}  // namespace wide
}  // namespace olks::fft
