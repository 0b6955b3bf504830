// The inner FFT of each precision under one set of overloaded names, and the engine's transforms
// with the direction as a template argument, so that one entry-point template serves both
// precisions. D chooses the direction.
#pragma once

#include <olks/fft.h>

#include "dft/dft_engines.hpp"

namespace olks::dft {

using fft::Dir;

// Maps the template direction to the +1 / -1 argument that the chirp-z and direct complex routines
// take at run time.
inline constexpr int dir_of(Dir D) noexcept { return D == Dir::Fwd ? 1 : -1; }

// ---- power of two: the inner FFT of the specification ----
template <Dir D> inline OlkStatus fft_c(const Olk32fc* x, Olk32fc* y, const void* f, Olk8u* b) noexcept {
  // The void pointer lets callers name one specification field for both precisions. The cast is
  // unchecked, so f must point to the specification type that matches the element type of x, which
  // is what selects the overload.
  const auto* p = static_cast<const OlksFFTSpec_C_32fc*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_32fc(x, y, p, b) : olksFFTInv_CToC_32fc(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_c(const Olk64fc* x, Olk64fc* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_64fc*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_64fc(x, y, p, b) : olksFFTInv_CToC_64fc(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_s(const Olk32f* a, const Olk32f* b, Olk32f* c, Olk32f* d, const void* f, Olk8u* w) noexcept {
  // Split-array form: a and b are the source real and imaginary parts, c and d the destination
  // ones, and w is the work buffer.
  const auto* p = static_cast<const OlksFFTSpec_C_32f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_32f(a, b, c, d, p, w) : olksFFTInv_CToC_32f(a, b, c, d, p, w);
}
template <Dir D> inline OlkStatus fft_s(const Olk64f* a, const Olk64f* b, Olk64f* c, Olk64f* d, const void* f, Olk8u* w) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_64f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_64f(a, b, c, d, p, w) : olksFFTInv_CToC_64f(a, b, c, d, p, w);
}
template <Dir D> inline OlkStatus fft_r(const Olk32f* x, Olk32f* y, const void* f, Olk8u* b) noexcept {
  // The two directions are not symmetric in layout: forward takes reals and writes Perm, inverse
  // takes Perm and writes reals. Callers with Pack or CCS data convert around this call.
  const auto* p = static_cast<const OlksFFTSpec_R_32f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_RToPerm_32f(x, y, p, b) : olksFFTInv_PermToR_32f(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_r(const Olk64f* x, Olk64f* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_R_64f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_RToPerm_64f(x, y, p, b) : olksFFTInv_PermToR_64f(x, y, p, b);
}

// ---- the engine of the precision ----
template <Dir D, class P> inline void mixed_c(const DFTSpec<P>* s, const cplx_t<P>* x, cplx_t<P>* y, Olk8u* b) noexcept {
  // The mixed-radix routines return nothing, so a caller's status stays at olkStatusNoError on
  // this path.
  if constexpr (D == Dir::Fwd) DFTEngine<P>::MixedFwd_CToC(s, x, y, b);
  else DFTEngine<P>::MixedInv_CToC(s, x, y, b);
}
template <Dir D, class P> inline void mixed_s(const DFTSpec<P>* s, const P* a, const P* b, P* c, P* d, Olk8u* w) noexcept {
  // Same engine names as the interleaved form; the four data pointers pick the split overload.
  if constexpr (D == Dir::Fwd) DFTEngine<P>::MixedFwd_CToC(s, a, b, c, d, w);
  else DFTEngine<P>::MixedInv_CToC(s, a, b, c, d, w);
}
template <Dir D, class P> inline void mixed_r(const DFTSpec<P>* s, const P* x, P* y, Olk8u* b) noexcept {
  // For odd N only; an even real N goes through mixed_c on N/2 points and a recombination step.
  if constexpr (D == Dir::Fwd) DFTEngine<P>::MixedFwd_RToPerm(s, x, y, b);
  else DFTEngine<P>::MixedInv_PermToR(s, x, y, b);
}
template <Dir D, class P> inline void outord_c(const DFTSpec<P>* s, const cplx_t<P>* x, cplx_t<P>* y, Olk8u* b) noexcept {
  // The digit-reversed order is on the spectrum side: the output of the forward transform and the
  // input of the inverse.
  if constexpr (D == Dir::Fwd) DFTEngine<P>::OutOrdFwd_CToC(s, x, y, b);
  else DFTEngine<P>::OutOrdInv_CToC(s, x, y, b);
}
template <Dir D, class P> inline OlkStatus chirp_r(const DFTSpec<P>* s, const P* x, P* y, Olk8u* b) noexcept {
  // Unlike the mixed and direct wrappers this one returns a status, because chirp-z runs inner
  // FFTs that can fail. The caller must test it before scaling the result.
  return D == Dir::Fwd ? DFTEngine<P>::ChirpFwd_RToPerm(s, x, y, b) : DFTEngine<P>::ChirpInv_PermToR(s, x, y, b);
}
template <Dir D, class P> inline void direct_r(const P* x, P* y, int N, const cplx_t<P>* t, Olk8u* b) noexcept {
  // Direct evaluation gets its length and table as arguments rather than a specification, so t
  // must be the table built for exactly N points.
  if constexpr (D == Dir::Fwd) DFTEngine<P>::DirectFwd_RToPerm(x, y, N, t, b);
  else DFTEngine<P>::DirectInv_PermToR(x, y, N, t, b);
}

}  // namespace olks::dft
