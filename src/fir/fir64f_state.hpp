// States with double-precision taps (real "FI13" double data / "FI17" single-precision data, complex
// "FI14" / "FI18"; the 16-bit and 32-bit integer data kinds reuse the same workers with their own kind):
// delay lines, the double kernels with their data families and single samples; traits, sizes,
// construction and taps go through the templates of fir32f_state.hpp over FloatTaps, block filtering
// through fir_block_paths.hpp. Internal.
//
// Layout after the 112-byte header (bytes): reversed taps, delay buffer (3N+4 doubles or complex
// doubles), per-thread statuses (InitAlloc), taps spectrum, per-thread FFT work buffers and per-thread
// FFT data (both only with an FFT), scratch (real 32752 + 16T, complex 65536). Taps and history are held
// in double whatever the data type; the data are widened on the way in and rounded on the way out.
// An InitAlloc state has an FFT of order floor(log2 N) + 2 from N >= 32 real (16 complex) taps.
#pragma once

#include <emmintrin.h>
#include <omp.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/arith.h>
#include <olks/core.h>
#include <olks/fft.h>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir32f_state.hpp"
#include "fir/fir_block_paths.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir {

// The double-precision states use the one policy (fir32f_state.hpp); the name stays for their callers.
using FirLib64 = FirLib;

// k samples widened into state elements (the same type: moved).
template <class T, class X>
inline void widen_n(T* to, const X* from, std::int64_t k) noexcept {
  if constexpr (std::is_same_v<T, X>) {
    std::memmove(static_cast<void*>(to), from, sizeof(T) * static_cast<std::size_t>(k));
  } else {
    for (std::int64_t j = 0; j < k; ++j) {
      X v;
      std::memcpy(&v, from + j, sizeof v);
      to[j] = widen<T>(v);
    }
  }
}

// Reversed taps only (double-precision states keep no expanded taps).
template <class T>
void write_reversed(FirHeader* h, const T* taps) noexcept {
  const std::int64_t n = h->tapsLen;
  T* rev = area<T>(h, h->taps);
  for (std::int64_t i = 0; i < n; ++i) std::memcpy(static_cast<void*>(rev + (n - 1 - i)), taps + i, sizeof(T));
}
inline void write_taps(FirHeader* h, const Olk64f* taps) noexcept { write_reversed(h, taps); }
inline void write_taps(FirHeader* h, const Olk64fc* taps) noexcept { write_reversed(h, taps); }

// ---- rounding of results to the data type ---------------------------------------------------------

// Real single-precision data: at or beyond the range -> +-largest finite single, NaN -> -largest.
inline void store_out(const Olk64f* r, Olk32f* out, std::int64_t k) noexcept {
  olksConvert_64f32f(r, out, static_cast<int>(k));
}
// Complex single-precision data: each part to the nearest single (overflow -> +-inf, NaN kept).
inline void store_out(const Olk64fc* r, Olk32fc* out, std::int64_t k) noexcept {
  for (std::int64_t j = 0; j < k; ++j) {
    const Olk32fc v{static_cast<float>(r[j].re), static_cast<float>(r[j].im)};
    std::memcpy(static_cast<void*>(out + j), &v, sizeof v);
  }
}
template <class T>
inline void store_out(const T* r, T* out, std::int64_t k) noexcept {
  std::memcpy(static_cast<void*>(out), r, sizeof(T) * static_cast<std::size_t>(k));
}

// ---- kernels ---------------------------------------------------------------------------------------

// Two consecutive window values as doubles.
inline __m128d ld2(const Olk64f* p) noexcept { return _mm_loadu_pd(p); }
inline __m128d ld2(const Olk32f* p) noexcept {
  return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}
// Integer samples convert exactly as they load.
inline __m128d ld2(const Olk32s* p) noexcept {
  return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}
inline __m128d ld2(const Olk16s* p) noexcept {
  std::int32_t v;
  std::memcpy(&v, p, sizeof v);
  const __m128i x = _mm_cvtsi32_si128(v);
  return _mm_cvtepi32_pd(_mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16));
}
inline double ldd(const Olk64f* p) noexcept { double v; std::memcpy(&v, p, sizeof v); return v; }
inline double ldd(const Olk32f* p) noexcept { float v; std::memcpy(&v, p, sizeof v); return v; }
inline double ldd(const Olk32s* p) noexcept { Olk32s v; std::memcpy(&v, p, sizeof v); return v; }
inline double ldd(const Olk16s* p) noexcept { Olk16s v; std::memcpy(&v, p, sizeof v); return v; }
// One complex window value as (re, im).
inline __m128d ldc(const Olk64fc* p) noexcept { return _mm_loadu_pd(reinterpret_cast<const double*>(p)); }
inline __m128d ldc(const Olk32fc* p) noexcept { return ld2(reinterpret_cast<const float*>(p)); }
inline __m128d ldc(const Olk32sc* p) noexcept { return ld2(reinterpret_cast<const Olk32s*>(p)); }
inline __m128d ldc(const Olk16sc* p) noexcept { return ld2(reinterpret_cast<const Olk16s*>(p)); }

// ownsFIRKernel_64f (and its single-precision-window twin): out[i] = sum over k of R_k * w[i+k], one
// running sum per output from 0.0 with the products added in tap order; SSE2 lanes hold outputs.
template <class W>
void ownsFIRKernel64(const double* R, const W* w, double* out, std::int64_t count, int n) noexcept {
  std::int64_t i = 0;
  for (; i + 8 <= count; i += 8) {  // four independent sums in flight hide the add latency
    __m128d a = _mm_setzero_pd(), b = _mm_setzero_pd(), c = _mm_setzero_pd(), e = _mm_setzero_pd();
    const W* x = w + i;
    for (int k = 0; k < n; ++k) {
      const __m128d t = _mm_set1_pd(R[k]);
      a = _mm_add_pd(a, _mm_mul_pd(t, ld2(x + k)));
      b = _mm_add_pd(b, _mm_mul_pd(t, ld2(x + k + 2)));
      c = _mm_add_pd(c, _mm_mul_pd(t, ld2(x + k + 4)));
      e = _mm_add_pd(e, _mm_mul_pd(t, ld2(x + k + 6)));
    }
    _mm_storeu_pd(out + i, a);
    _mm_storeu_pd(out + i + 2, b);
    _mm_storeu_pd(out + i + 4, c);
    _mm_storeu_pd(out + i + 6, e);
  }
  for (; i + 4 <= count; i += 4) {
    __m128d a = _mm_setzero_pd(), b = _mm_setzero_pd();
    const W* x = w + i;
    for (int k = 0; k < n; ++k) {
      const __m128d t = _mm_set1_pd(R[k]);
      a = _mm_add_pd(a, _mm_mul_pd(t, ld2(x + k)));
      b = _mm_add_pd(b, _mm_mul_pd(t, ld2(x + k + 2)));
    }
    _mm_storeu_pd(out + i, a);
    _mm_storeu_pd(out + i + 2, b);
  }
  for (; i < count; ++i) {
    double s = 0.0;
    for (int k = 0; k < n; ++k) s = s + R[k] * ldd(w + i + k);
    detail::store_at(out, i, s);
  }
}

// ownsFIRKernel_64fc (and its twin): re = (re + Re(R)Re(w)) - Im(R)Im(w), im = (im + Im(R)Re(w)) +
// Re(R)Im(w), taps in order from 0.0; one output per SSE2 register (re, im).
template <class W>
void ownsFIRKernel64c(const Olk64fc* R, const W* w, Olk64fc* out, std::int64_t count, int n) noexcept {
  const __m128d neg_re = _mm_set_pd(0.0, -0.0);
  for (std::int64_t i = 0; i < count; ++i) {
    __m128d s = _mm_setzero_pd();
    for (int k = 0; k < n; ++k) {
      const __m128d t = _mm_loadu_pd(reinterpret_cast<const double*>(R + k));  // (Rr, Ri)
      const __m128d x = ldc(w + i + k);                                         // (wr, wi)
      const __m128d ts = _mm_shuffle_pd(t, t, 1);                               // (Ri, Rr)
      s = _mm_add_pd(s, _mm_mul_pd(t, _mm_unpacklo_pd(x, x)));                  // + (Rr wr, Ri wr)
      s = _mm_add_pd(s, _mm_xor_pd(_mm_mul_pd(ts, _mm_unpackhi_pd(x, x)), neg_re));  // (-Ri wi, +Rr wi)
    }
    _mm_storeu_pd(reinterpret_cast<double*>(out + i), s);
  }
}

template <class W>
inline void kernel64(const Olk64f* R, const W* w, Olk64f* out, std::int64_t count, int n) noexcept {
  ownsFIRKernel64(R, w, out, count, n);
}
template <class W>
inline void kernel64(const Olk64fc* R, const W* w, Olk64fc* out, std::int64_t count, int n) noexcept {
  ownsFIRKernel64c(R, w, out, count, n);
}

// count outputs over window w into out of the data type (double results rounded through a temporary).
template <class T, class W, class X>
void run64(const T* R, const W* w, X* out, std::int64_t count, int n) noexcept {
  if constexpr (std::is_same_v<X, T>) {
    kernel64(R, w, out, count, n);
  } else {
    constexpr std::int64_t kPiece = 256;
    alignas(16) T tmp[kPiece];
    for (std::int64_t done = 0; done < count; done += kPiece) {
      const std::int64_t k = count - done < kPiece ? count - done : kPiece;
      kernel64(R, w + done, tmp, k, n);
      store_out(tmp, out + done, k);
    }
  }
}

// ---- block paths (fir_block_paths.hpp) -------------------------------------------------------------

// Double and single-precision data on double taps ("FI13", "FI14", "FI17", "FI18"): the double kernels,
// results rounded to the data type. The history is double whatever the data type. Data of the state's
// own type: overlap-save runs block 0 in the calling thread first (a failure there returns at once with
// history and index as on entry), then the rest in order up to 1600 outputs beyond block 0 (complex 800)
// or interleaved in a region; in place, each piece is copied into the scratch area and filtered back
// into place. Single-precision data: overlap-save runs block 0 in the region above 1600 outputs; in
// place, with an FFT longer-than rule met once for the call, pieces of 8192 by overlap-save into the
// scratch (8192 samples fit it), the last piece too however short, otherwise pieces of 4096 copied into
// the scratch and filtered from there (the scratch holds 4096 samples of every data type).
template <class TT, class XX>
struct Data64Float {
  using T = TT;
  using X = XX;
  using Spec = typename FloatTaps<T>::Spec;
  using Lib = FirLib64;
  static constexpr std::int64_t kRegionMin = FloatTaps<T>::kRegionMin, kCopyOffset = 0;
  static constexpr bool kBlock0First = std::is_same_v<T, X>, kInPlaceThroughScratch = false;
  static constexpr int kFftPiece = 8192, kDirectPiece = 4096;
  static void widen(const X* x, T* d, std::int64_t count) noexcept { widen_n(d, x, count); }
  static void narrow(const T* r, X* y, std::int64_t count, int) noexcept { store_out(r, y, count); }
  template <Path, class W>
  static void run(const FirHeader* h, const W* w, X* y, std::int64_t count, int n) noexcept {
    run64(area<T>(h, h->taps), w, y, count, n);
  }
};
template <> struct Data<Olk64f, Olk64f> : Data64Float<Olk64f, Olk64f> {};
template <> struct Data<Olk64fc, Olk64fc> : Data64Float<Olk64fc, Olk64fc> {};
template <> struct Data<Olk64f, Olk32f> : Data64Float<Olk64f, Olk32f> {};
template <> struct Data<Olk64fc, Olk32fc> : Data64Float<Olk64fc, Olk32fc> {};

// ---- single samples --------------------------------------------------------------------------------

// ownsFIROne_64f: the sample pushed, one running sum in tap order.
inline double one64(FirHeader* h, double x) noexcept {
  const int n = h->tapsLen;
  const double* w = push_sample(h, x);
  const double* R = area<double>(h, h->taps);
  double s = 0.0;
  for (int j = 0; j < n; ++j) s = s + R[j] * w[j];
  return s;
}

// ownsFIROne_64fc: re = re + Re(R)Re(d) - Im(R)Im(d), im = im + Re(R)Im(d) + Im(R)Re(d), left to right.
inline Olk64fc one64c(FirHeader* h, Olk64fc x) noexcept {
  const int n = h->tapsLen;
  const Olk64fc* w = push_sample(h, x);
  const auto* R = area<Olk64fc>(h, h->taps);
  double re = 0.0, im = 0.0;
  for (int j = 0; j < n; ++j) {
    const Olk64fc t = R[j], v = w[j];
    re = re + t.re * v.re - t.im * v.im;
    im = im + t.re * v.im + t.im * v.re;
  }
  return Olk64fc{re, im};
}

}  // namespace olks::fir
