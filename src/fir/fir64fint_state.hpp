// Double-precision taps on integer data: 16-bit ("FI25" real, "FI26" complex) and 32-bit ("FI21",
// "FI22"). The double-tap states with integer samples at the interfaces: samples widen exactly, the
// history and every sum are double (the direct kernels of double data, one running sum per output in tap
// order), and each result leaves by one of two roundings. Internal.
//
// 16-bit outputs, blocks and single samples alike: v = r * m, m = 2^-s with s the low seven bits of
// |scaleFactor| carrying its sign; below -32768 or NaN -32768, above 32767 32767, 0 stays 0, otherwise
// v + 0.5 (v - 0.5 below 0) in double, truncated. Blocks form m in double (every power exact), single
// samples in single precision (scaleFactor 127 gives m = 0).
// 32-bit outputs: blocks through the 64f -> 32s conversion (times 2^-scaleFactor, saturated, ties to
// even); single samples by the 16-bit rule's steps with the 32-bit range and the single-precision m.
// Direct chunks: 2048 samples, 4096 complex; a region per chunk above 1600 outputs (complex 800).
// In-place direct pieces (real 4096, complex 2048) are copied behind 16384 (complex 32768) bytes of
// results, which fits the scratch area of any state whatever thread count it was sized for.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include "fir/fir64f_state.hpp"
#include "fir/fir_direct_kernels.hpp"
#include "fir/fir_block_paths.hpp"

namespace olks::fir {

// ---- the 16-bit output rule on a block ------------------------------------------------------------

// y[i] = the 16-bit rule of r[i] * m. SSE2, same bits: the product clamped to [-32768, 32767] with a NaN
// kept, plus 0.5 carrying the product's sign, the truncating conversion (NaN -> -2^31) and a saturating
// pack; the scalar rule does heads and tails.
template <Path P = Path::Simd>
void ownsOut16_64f(const double* r, Olk16s* y, std::int64_t count, double m) noexcept {
  std::int64_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128d mm = _mm_set1_pd(m), hi = _mm_set1_pd(32767.0), lo = _mm_set1_pd(-32768.0),
                  half = _mm_set1_pd(0.5), sign = _mm_set1_pd(-0.0);
    auto two = [&](const double* p) noexcept {
      __m128d v = _mm_mul_pd(_mm_loadu_pd(p), mm);
      v = _mm_max_pd(lo, _mm_min_pd(hi, v));  // min/max return their second operand for a NaN
      v = _mm_add_pd(v, _mm_or_pd(_mm_and_pd(v, sign), half));
      return _mm_cvttpd_epi32(v);
    };
    for (; i + 4 <= count; i += 4) {
      const __m128i q = _mm_unpacklo_epi64(two(r + i), two(r + i + 2));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(y + i), _mm_packs_epi32(q, q));
    }
  }
  for (; i < count; ++i) {
    double v;
    std::memcpy(&v, r + i, sizeof v);
    const Olk16s o = direct::to_int<Olk16s>(v * m);
    std::memcpy(y + i, &o, sizeof o);
  }
}

// ---- the data families -----------------------------------------------------------------------------

template <class TT, class XX, int Chunk, int Piece, std::int64_t CopyOffset>
struct Data64Of {
  using T = TT;
  using X = XX;
  using Spec = typename FloatTaps<T>::Spec;
  using Lib = FirLib64;
  static constexpr int kParts = std::is_same_v<T, Olk64f> ? 1 : 2;
  static constexpr bool k16 = std::is_same_v<X, Olk16s> || std::is_same_v<X, Olk16sc>;
  static constexpr int kChunk = Chunk, kDirectPiece = Piece, kFftPiece = 8192;
  static constexpr std::int64_t kCopyOffset = CopyOffset, kRegionMin = FloatTaps<T>::kRegionMin;
  static constexpr bool kBlock0First = false;

  static void widen(const X* x, T* d, std::int64_t count) noexcept {
    const int k = static_cast<int>(count * kParts);
    if constexpr (k16) olksConvert_16s64f_Sfs(reinterpret_cast<const Olk16s*>(x), reinterpret_cast<Olk64f*>(d), k, 0);
    else olksConvert_32s64f(reinterpret_cast<const Olk32s*>(x), reinterpret_cast<Olk64f*>(d), k);
  }
  static void narrow(const T* r, X* y, std::int64_t count, int sf) noexcept {
    const auto* v = reinterpret_cast<const Olk64f*>(r);
    if constexpr (k16) ownsOut16_64f(v, reinterpret_cast<Olk16s*>(y), count * kParts, direct::dscale(sf));
    else olksConvert_64f32s_Sfs(v, reinterpret_cast<Olk32s*>(y), static_cast<int>(count * kParts), olkRoundNearestEven, sf);
  }
  template <Path>
  static void head(const FirHeader* h, const T* w, T* S, int count, int n) noexcept {
    kernel64(area<T>(h, h->taps), w, S, count, n);
  }
  // Up to kWidenTaps taps the samples are widened in pieces into a buffer on the stack (the SIMD
  // conversion beats converting in every tap's load); the sums are the same either way.
  static constexpr int kWidenPiece = 512, kWidenTaps = 1024;
  template <Path>
  static void rest(const FirHeader* h, const X* x, T* S, int count, int n) noexcept {
    const T* R = area<T>(h, h->taps);
    if (n > kWidenTaps) {
      kernel64(R, x, S, count, n);
      return;
    }
    alignas(16) T buf[kWidenPiece + kWidenTaps - 1];
    for (int done = 0; done < count; done += kWidenPiece) {
      const int k = count - done < kWidenPiece ? count - done : kWidenPiece;
      widen(x + done, buf, k + n - 1);
      kernel64(R, buf, S + done, k, n);
    }
  }
};
template <> struct Data<Olk64f, Olk16s> : Data64Of<Olk64f, Olk16s, 2048, 4096, 16384> {};
template <> struct Data<Olk64fc, Olk16sc> : Data64Of<Olk64fc, Olk16sc, 4096, 2048, 32768> {};
template <> struct Data<Olk64f, Olk32s> : Data64Of<Olk64f, Olk32s, 2048, 4096, 16384> {};
template <> struct Data<Olk64fc, Olk32sc> : Data64Of<Olk64fc, Olk32sc, 4096, 2048, 32768> {};

// ---- block paths (fir_block_paths.hpp) -------------------------------------------------------------

// ownsFIRSR64f_16s_Sfs, ownsFIRSR64fc_16sc_Sfs, ownsFIRSR64f_32s_Sfs, ownsFIRSR64fc_32sc_Sfs: one chunk.
template <class T, class X>
void ownsFIRSR64i(FirHeader* h, const X* src, T* S, X* dst, int len, int sf) noexcept {
  chunk_int<Data<T, X>>(h, src, S, dst, len, sf);
}

// ---- single samples --------------------------------------------------------------------------------

// ownsFIROne64f_16s_Sfs / 64f_32s_Sfs: the double sum of the single-sample step, times the
// single-precision multiplier, by the rule of the data type.
template <class X>
inline X ownsFIROne64i(FirHeader* h, X src, int sf) noexcept {
  const double m = direct::fscale(sf);
  return direct::to_int<X>(one64(h, static_cast<double>(src)) * m);
}
// ownsFIROne64fc_16sc_Sfs / 64fc_32sc_Sfs: both sums, real part first, the same multiplier.
template <class X>
inline X ownsFIROne64ic(FirHeader* h, X src, int sf) noexcept {
  using P = decltype(src.re);
  const double m = direct::fscale(sf);
  const Olk64fc r = one64c(h, Olk64fc{static_cast<double>(src.re), static_cast<double>(src.im)});
  const P re = direct::to_int<P>(r.re * m);
  const P im = direct::to_int<P>(r.im * m);
  return X{re, im};
}

}  // namespace olks::fir
