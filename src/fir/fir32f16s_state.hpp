// Single-precision taps on 16-bit data ("FI05" real, "FI06" complex): the states of the single-precision
// data kinds with 16-bit samples at the interfaces. Samples are converted exactly on the way in; block
// outputs leave through the 16-bit conversion (nearest-even, the caller's scale factor), single samples
// through their own rule (2^-s from the exponent field, the caller's rounding mode, saturation). Internal.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include "core/detail/exp_scale.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir32f_state.hpp"
#include "fir/fir_block_paths.hpp"

namespace olks::fir {

// 16-bit samples to single precision (both parts of complex samples).
template <class T, class X>
inline void to32(const X* x, T* d, std::int64_t count) noexcept {
  constexpr int parts = std::is_same_v<T, Olk32f> ? 1 : 2;
  olksConvert_16s32f(reinterpret_cast<const Olk16s*>(x), reinterpret_cast<Olk32f*>(d), static_cast<int>(count * parts));
}
// Single-precision results to 16 bits: nearest-even, the caller's scale factor.
template <class T, class X>
inline void to16(const T* r, X* y, std::int64_t count, int sf) noexcept {
  constexpr int parts = std::is_same_v<T, Olk32f> ? 1 : 2;
  olksConvert_32f16s_Sfs(reinterpret_cast<const Olk32f*>(r), reinterpret_cast<Olk16s*>(y),
                         static_cast<int>(count * parts), 1, sf);
}

// The 16-bit data family of single-precision taps (see fir_block_paths.hpp): the direct chunk (complex
// 2048, so results and the in-place copy stay apart), the in-place pieces, the expanded-tap kernels.
template <class TT, class XX, int Piece, std::int64_t CopyOffset>
struct Data16Of {
  using T = TT;
  using X = XX;
  using Spec = typename FloatTaps<T>::Spec;
  using Lib = FirLib;
  static constexpr int kChunk = 2048, kDirectPiece = Piece, kFftPiece = 8192;
  static constexpr std::int64_t kCopyOffset = CopyOffset, kRegionMin = FloatTaps<T>::kRegionMin;
  static constexpr bool kBlock0First = false;
  static void widen(const X* x, T* d, std::int64_t count) noexcept { to32(x, d, count); }
  static void narrow(const T* r, X* y, std::int64_t count, int sf) noexcept { to16(r, y, count, sf); }
  template <Path P>
  static void head(const FirHeader* h, const T* w, T* S, int count, int n) noexcept {
    kernel<P>(area<float>(h, h->tapsExp), w, S, count, n);
  }
  template <Path P>
  static void rest(const FirHeader* h, const X* x, T* S, int count, int n) noexcept {
    kernel<P>(area<float>(h, h->tapsExp), x, S, count, n);
  }
};
template <> struct Data<Olk32f, Olk16s> : Data16Of<Olk32f, Olk16s, 4096, 8192> {};     // copy behind 2048 results
template <> struct Data<Olk32fc, Olk16sc> : Data16Of<Olk32fc, Olk16sc, 2048, 16384> {};

// ---- single samples --------------------------------------------------------------------------------

// The single-sample output rule: below -32768 or not a number -32768, above 32767 32767, otherwise the
// value rounded in the caller's rounding mode.
inline Olk16s out16(float v) noexcept {
  if (!(v >= -32768.0f)) return -32768;
  if (v > 32767.0f) return 32767;
  return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(v)));
}
inline Olk16s out16(double v) noexcept {
  if (!(v >= -32768.0)) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(v)));
}

// ownsFIROne32f_16s_Sfs: the single-precision sample rule; with fewer than 4 taps the products are summed
// in double, left to right, and scaled there.
inline void ownsFIROne32f_16s_Sfs(FirHeader* h, Olk16s src, Olk16s* out, int sf) noexcept {
  const float m = detail::ownsExpMultiplier_32f(sf);
  float r;
  ownsFIROne_32f(h, static_cast<float>(src), &r);
  const int n = h->tapsLen;
  if (n >= 4) {
    *out = out16(r * m);
    return;
  }
  const float* w = area<float>(h, h->dly) + h->dlyIdx;
  const float* t = area<float>(h, h->taps);
  double acc = static_cast<double>(w[0]) * t[0];
  for (int k = 1; k < n; ++k) acc = acc + static_cast<double>(w[k]) * t[k];
  *out = out16(acc * static_cast<double>(m));
}

// ownsFIROne32fc_16sc_Sfs: both sums of the complex single-sample kernel, scaled, real part first.
inline void ownsFIROne32fc_16sc_Sfs(FirHeader* h, Olk16sc src, Olk16sc* out, int sf) noexcept {
  const float m = detail::ownsExpMultiplier_32f(sf);
  Olk32fc r;
  ownsFIROne_32fc(h, Olk32fc{static_cast<float>(src.re), static_cast<float>(src.im)}, &r);
  const Olk16s re = out16(r.re * m);
  const Olk16s im = out16(r.im * m);
  *out = Olk16sc{re, im};
}

}  // namespace olks::fir
