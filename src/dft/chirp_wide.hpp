// The chirp-z convolution sweep of the single-precision DFT at the wider levels (declarations only; the
// body is chirp_wide_body.hpp, written on the FFT's wider row and column steps and instantiated by
// chirp_avx2.cpp and chirp_avx512.cpp).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::fft::wide {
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

}  // namespace olks::fft::wide
