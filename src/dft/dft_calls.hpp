// The plan routines of each precision under one set of overloaded names, so that one entry-point
// template serves both: single precision reaches the engine's routines, double precision the engine's
// mixed radix and this library's direct and chirp-z kernels. D chooses the direction.
#pragma once

#include <olks/fft.h>

#include "dft/chirp64.hpp"
#include "dft/dft_engines.hpp"
#include "dft/direct_kernels.hpp"

namespace olks::dft {

inline constexpr int dir_of(Dir D) noexcept { return D == Dir::Fwd ? 1 : -1; }

// ---- power of two: the inner FFT of the specification ----
template <Dir D> inline OlkStatus fft_c(const Olk32fc* x, Olk32fc* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_32fc*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_32fc(x, y, p, b) : olksFFTInv_CToC_32fc(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_c(const Olk64fc* x, Olk64fc* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_64fc*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_64fc(x, y, p, b) : olksFFTInv_CToC_64fc(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_s(const Olk32f* a, const Olk32f* b, Olk32f* c, Olk32f* d, const void* f, Olk8u* w) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_32f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_32f(a, b, c, d, p, w) : olksFFTInv_CToC_32f(a, b, c, d, p, w);
}
template <Dir D> inline OlkStatus fft_s(const Olk64f* a, const Olk64f* b, Olk64f* c, Olk64f* d, const void* f, Olk8u* w) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_C_64f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_CToC_64f(a, b, c, d, p, w) : olksFFTInv_CToC_64f(a, b, c, d, p, w);
}
template <Dir D> inline OlkStatus fft_r(const Olk32f* x, Olk32f* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_R_32f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_RToPerm_32f(x, y, p, b) : olksFFTInv_PermToR_32f(x, y, p, b);
}
template <Dir D> inline OlkStatus fft_r(const Olk64f* x, Olk64f* y, const void* f, Olk8u* b) noexcept {
  const auto* p = static_cast<const OlksFFTSpec_R_64f*>(f);
  return D == Dir::Fwd ? olksFFTFwd_RToPerm_64f(x, y, p, b) : olksFFTInv_PermToR_64f(x, y, p, b);
}

// ---- mixed radix ----
template <Dir D> inline void mixed_c(const DFTSpec32f* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_32fc(s, x, y, b); else ownsDFTMixedInv_32fc(s, x, y, b);
}
template <Dir D> inline void mixed_c(const DFTSpec64f* s, const Olk64fc* x, Olk64fc* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_CToC_64fc(s, x, y, b); else ownsDFTMixedInv_CToC_64fc(s, x, y, b);
}
template <Dir D> inline void mixed_s(const DFTSpec32f* s, const Olk32f* a, const Olk32f* b, Olk32f* c, Olk32f* d, Olk8u* w) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_32f(s, a, b, c, d, w); else ownsDFTMixedInv_32f(s, a, b, c, d, w);
}
template <Dir D> inline void mixed_s(const DFTSpec64f* s, const Olk64f* a, const Olk64f* b, Olk64f* c, Olk64f* d, Olk8u* w) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_CToC_64f(s, a, b, c, d, w); else ownsDFTMixedInv_CToC_64f(s, a, b, c, d, w);
}
template <Dir D> inline void mixed_r(const DFTSpec32f* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_R_32f(s, x, y, b); else ownsDFTMixedInv_R_32f(s, x, y, b);
}
template <Dir D> inline void mixed_r(const DFTSpec64f* s, const Olk64f* x, Olk64f* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTMixedFwd_RToPerm_64f(s, x, y, b); else ownsDFTMixedInv_PermToR_64f(s, x, y, b);
}
template <Dir D> inline void outord_c(const DFTSpec32f* s, const Olk32fc* x, Olk32fc* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTOutOrdFwd_32fc(s, x, y, b); else ownsDFTOutOrdInv_32fc(s, x, y, b);
}
template <Dir D> inline void outord_c(const DFTSpec64f* s, const Olk64fc* x, Olk64fc* y, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTOutOrdFwd_CToC_64fc(s, x, y, b); else ownsDFTOutOrdInv_CToC_64fc(s, x, y, b);
}

// ---- chirp-z ----
inline OlkStatus chirp_c(const DFTSpec32f* s, const Olk32fc* x, Olk32fc* y, int L, int dir, Olk8u* b) noexcept { return ownsDFTChirp_CToC_32fc(s, x, y, L, dir, b); }
inline OlkStatus chirp_c(const DFTSpec64f* s, const Olk64fc* x, Olk64fc* y, int L, int dir, Olk8u* b) noexcept { return ownsDFTChirp_CToC_64fc(s, x, y, L, dir, b); }
inline OlkStatus chirp_s(const DFTSpec32f* s, const Olk32f* a, const Olk32f* b, Olk32f* c, Olk32f* d, int dir, Olk8u* w) noexcept { return ownsDFTChirp_CToC_32f(s, a, b, c, d, dir, w); }
inline OlkStatus chirp_s(const DFTSpec64f* s, const Olk64f* a, const Olk64f* b, Olk64f* c, Olk64f* d, int dir, Olk8u* w) noexcept { return ownsDFTChirp_CToC_64f(s, a, b, c, d, dir, w); }
template <Dir D> inline OlkStatus chirp_r(const DFTSpec32f* s, const Olk32f* x, Olk32f* y, Olk8u* b) noexcept {
  return D == Dir::Fwd ? ownsDFTChirpFwd_RToPerm_32f(s, x, y, b) : ownsDFTChirpInv_PermToR_32f(s, x, y, b);
}
template <Dir D> inline OlkStatus chirp_r(const DFTSpec64f* s, const Olk64f* x, Olk64f* y, Olk8u* b) noexcept {
  return D == Dir::Fwd ? ownsDFTChirpFwd_RToPerm_64f(s, x, y, b) : ownsDFTChirpInv_PermToR_64f(s, x, y, b);
}

// ---- direct ----
inline void direct_c(const Olk32fc* x, Olk32fc* y, int L, int dir, const Olk32fc* t, Olk8u* b) noexcept { ownsDFTDirect_CToC_32fc(x, y, L, dir, t, b); }
inline void direct_c(const Olk64fc* x, Olk64fc* y, int L, int dir, const Olk64fc* t, Olk8u* b) noexcept { ownsDFTDirect_CToC_64fc(x, y, L, dir, t, b); }
inline void direct_s(const Olk32f* a, const Olk32f* b, Olk32f* c, Olk32f* d, int L, int dir, const Olk32fc* t, Olk8u* w) noexcept { ownsDFTDirect_CToC_32f(a, b, c, d, L, dir, t, w); }
inline void direct_s(const Olk64f* a, const Olk64f* b, Olk64f* c, Olk64f* d, int L, int dir, const Olk64fc* t, Olk8u* w) noexcept { ownsDFTDirect_CToC_64f(a, b, c, d, L, dir, t, w); }
template <Dir D> inline void direct_r(const Olk32f* x, Olk32f* y, int N, const Olk32fc* t, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTDirectFwd_RToPerm_32f(x, y, N, t, b); else ownsDFTDirectInv_PermToR_32f(x, y, N, t, b);
}
template <Dir D> inline void direct_r(const Olk64f* x, Olk64f* y, int N, const Olk64fc* t, Olk8u* b) noexcept {
  if constexpr (D == Dir::Fwd) ownsDFTDirectFwd_RToPerm_64f(x, y, N, t, b); else ownsDFTDirectInv_PermToR_64f(x, y, N, t, b);
}

// ---- even real recombination ----
inline void recomb_fwd(Olk32f* y, int h, const Olk32fc* t) noexcept { ownsDFTRecombFwd_32f(y, h, t); }
inline void recomb_fwd(Olk64f* y, int h, const Olk64fc* t) noexcept { ownsDFTRecombFwd_64f(y, h, t); }
inline void recomb_inv(const Olk32f* x, Olk32f* y, int h, const Olk32fc* t) noexcept { ownsDFTRecombInv_32f(x, y, h, t); }
inline void recomb_inv(const Olk64f* x, Olk64f* y, int h, const Olk64fc* t) noexcept { ownsDFTRecombInv_64f(x, y, h, t); }

}  // namespace olks::dft
