// IIR filtering of 16-bit data with single-precision taps. Internal.
//
// The 16-bit samples enter the single-precision filter exactly; the filter and its delay line run as
// for float data, in the units of the unscaled output, so the scale factor never reaches the state.
// Only the outputs are scaled by 2^-scaleFactor (exact: a power of two), rounded by the rounding mode
// in force and saturated; a NaN gives -32768. The unscaled outputs of a chunk live in the second work
// buffer, where the recursion and the delay-line update read them. The block recursion groups its sums
// differently from the float one (Grouping::Int16), the first outputs of a cascade section and the
// delay-line halves are formed in double precision and rounded once, and the complex order-2
// feed-forward pass always takes the aligned grouping.
#pragma once

#include <cmath>
#include <emmintrin.h>

#include <olks/core.h>

#include "iir/iir_biquad_kernels.hpp"

namespace olks::iir {

// y * 2^-scaleFactor to 16 bits. From -127 to 126 the factor is exact, 127 gives the factor 0; beyond,
// 2^-scaleFactor is applied exactly (every nonzero value saturates, or gives 0).
struct OutScale {
  double f = 1.0;
  int beyond = 0;   // 0 inside -127..127; else the exponent that stands for 2^-scaleFactor
  int sf;           // the scale factor itself
  explicit OutScale(int scaleFactor) noexcept : sf(scaleFactor) {
    if (sf >= -127 && sf <= 127) f = sf == 127 ? 0.0 : std::ldexp(1.0, -sf);
    else beyond = sf < 0 ? 1100 : -1100;
  }
  Olk16s operator()(double y) const noexcept {
    const double v = beyond ? std::ldexp(y, beyond) : y * f;
    if (v >= 32767.0) return 32767;
    const int r = _mm_cvtsd_si32(_mm_set_sd(v));   // NaN and values below -2^31 give -2^31
    return static_cast<Olk16s>(r < -32768 ? -32768 : (r > 32767 ? 32767 : r));
  }
  Olk16sc operator()(C y) const noexcept { return {(*this)(y.r), (*this)(y.i)}; }

  // n values at once. Inside -127..127 the factor is a power of two (or 0), so the single-precision
  // product gives the same integers as the double one (exact, or overflowing to a saturated value, or
  // below 2^-126 and rounding to 0); the SIMD body saturates and rounds as operator() does.
  template <Path P>
  void block(const float* y, Olk16s* d, std::ptrdiff_t n) const noexcept {
    std::ptrdiff_t i = 0;
    if constexpr (P == Path::Simd) {
      if (!beyond) {
        const __m128 f4 = _mm_set1_ps(static_cast<float>(f)), hi = _mm_set1_ps(32767.0f);
        const __m128i max4 = _mm_set1_epi32(32767);
        for (; i + 8 <= n; i += 8) {
          __m128i r[2];
          for (int h = 0; h < 2; ++h) {
            const __m128 v = _mm_mul_ps(_mm_loadu_ps(y + i + 4 * h), f4);
            const __m128i big = _mm_castps_si128(_mm_cmpge_ps(v, hi));
            const __m128i c = _mm_cvtps_epi32(v);   // NaN and out of range: -2^31
            r[h] = _mm_or_si128(_mm_and_si128(big, max4), _mm_andnot_si128(big, c));
          }
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packs_epi32(r[0], r[1]));
        }
      }
    }
    for (; i < n; ++i) store_at(d, i, (*this)(load_at(y, i)));
  }
};

// ---- real arbitrary order -----------------------------------------------------------------------------

inline void ownsIIROneKeep_32f16s(Olk16s x, Olk16s* pDstVal, float* pY, Header* h, const OutScale& sc) noexcept {
  float y;
  ownsIIROne_32f(static_cast<float>(x), &y, h);
  store_at(pDstVal, 0, sc(y));
  if (pY) *pY = y;
}
inline void ownsIIROne_32f16s(Olk16s x, Olk16s* pDstVal, Header* h, const OutScale& sc) noexcept {
  ownsIIROneKeep_32f16s(x, pDstVal, nullptr, h, sc);
}

template <Path P>
inline void ownsIIRBlock32f_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Header* h, const OutScale& sc) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const float* t = area(h, h->taps);
  if (n == 0) {
    for (int i = 0; i < len; ++i) store_at(pDst, i, sc(static_cast<double>(load_at(pSrc, i)) * t[0]));
    return;
  }
  if (len <= 4 * n) {
    for (int i = 0; i < len; ++i) ownsIIROne_32f16s(load_at(pSrc, i), pDst + i, h, sc);
    return;
  }
  float* w = area(h, h->work);
  float* y = area(h, h->work2);
  float* d = area(h, h->dly);
  ownsIIRFeedFwd_32f<P>(pSrc, w, len - n, area(h, h->rep), n);
  for (int i = 0; i < n; ++i) ownsIIROneKeep_32f16s(load_at(pSrc, i), pDst + i, y + i, h, sc);
  dly_ff_real<double>(t, pSrc, len, n, d);
  recur_real<P, Grouping::Int16>(w, y, len - n, area(h, h->block), n);
  sc.block<P>(y + n, pDst + n, len - n);
  dly_fb_real<double>(t, y, len, n, d);
}

// ---- real cascade -----------------------------------------------------------------------------------------

inline void ownsIIROne_BiQuad_32f16s(Olk16s x, Olk16s* pDstVal, Header* h, const OutScale& sc) noexcept {
  float y;
  ownsIIROne_BiQuad_32f(static_cast<float>(x), &y, h);
  store_at(pDstVal, 0, sc(y));
}

// The sections run side by side as for float data (bq_passes with the 16-bit rules), the last one
// into the second work buffer, whose unscaled outputs are then converted.
template <Path P>
inline void ownsIIRBlock32f_BiQuad_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Header* h, const OutScale& sc) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32f16s(load_at(pSrc, i), pDst + i, h, sc);
    return;
  }
  float* y = area(h, h->work2);
  bq_passes<P, true>(pSrc, y, len, h);
  sc.block<P>(y, pDst, len);
}

// ---- complex arbitrary order -------------------------------------------------------------------------------

inline Olk32fc to32fc(Olk16sc x) noexcept { return {static_cast<float>(x.re), static_cast<float>(x.im)}; }

inline void ownsIIROneKeep_32fc16sc(Olk16sc x, Olk16sc* pDstVal, Olk32fc* pY, Header* h, const OutScale& sc) noexcept {
  Olk32fc y;
  ownsIIROne_32fc(to32fc(x), &y, h);
  store_at(pDstVal, 0, sc(C{y.re, y.im}));
  if (pY) *pY = y;
}
inline void ownsIIROne_32fc16sc(Olk16sc x, Olk16sc* pDstVal, Header* h, const OutScale& sc) noexcept {
  ownsIIROneKeep_32fc16sc(x, pDstVal, nullptr, h, sc);
}

template <Path P>
inline void ownsIIRBlock32fc_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Header* h, const OutScale& sc) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const C* t = area<C>(h, h->taps);
  Olk32fc* w = area<Olk32fc>(h, h->work);
  if (n == 0) {   // the gain-only path through the vector conversions
    olksConvert_16s32f(reinterpret_cast<const Olk16s*>(pSrc), reinterpret_cast<Olk32f*>(w), 2 * len);
    olksMulC_32fc_I(Olk32fc{t[0].r, t[0].i}, w, len);
    olksConvert_32f16s_Sfs(reinterpret_cast<const Olk32f*>(w), reinterpret_cast<Olk16s*>(pDst), 2 * len, olkRoundNearestEven, sc.sf);
    return;
  }
  if (len <= 4 * n) {
    for (int i = 0; i < len; ++i) ownsIIROne_32fc16sc(load_at(pSrc, i), pDst + i, h, sc);
    return;
  }
  Olk32fc* y = area<Olk32fc>(h, h->work2);
  C* d = area<C>(h, h->dly);
  ownsIIRFeedFwd_32fc<P>(pSrc, w, len - n, area(h, h->rep), n);
  for (int i = 0; i < n; ++i) ownsIIROneKeep_32fc16sc(load_at(pSrc, i), pDst + i, y + i, h, sc);
  dly_ff_cplx<double>(t, pSrc, len, n, d);
  recur_cplx<P, Grouping::Int16>(w, y, len - n, area(h, h->block), n);
  sc.block<P>(reinterpret_cast<const float*>(y + n), reinterpret_cast<Olk16s*>(pDst + n), 2 * std::ptrdiff_t{len - n});
  dly_fb_cplx<double>(t, y, len, n, d);
}

// ---- complex cascade --------------------------------------------------------------------------------------

inline void ownsIIROne_BiQuad_32fc16sc(Olk16sc x, Olk16sc* pDstVal, Header* h, const OutScale& sc) noexcept {
  Olk32fc y;
  ownsIIROne_BiQuad_32fc(to32fc(x), &y, h);
  store_at(pDstVal, 0, sc(C{y.re, y.im}));
}

template <Path P>
inline void ownsIIRBlock32fc_BiQuad_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Header* h, const OutScale& sc) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32fc16sc(load_at(pSrc, i), pDst + i, h, sc);
    return;
  }
  Olk32fc* w = area<Olk32fc>(h, h->work);
  Olk32fc* y = area<Olk32fc>(h, h->work2);
  for (int s = 0; s < m; ++s) {
    const C* u = area<C>(h, h->taps) + 5 * s;
    const float* tab = area(h, h->block) + 48 * s;
    const float* rep = area(h, h->rep) + 24 * s;
    C* d = area<C>(h, h->dly) + 2 * s;
    double pr, pi, qr, qi;   // the section's last two inputs
    if (s == 0) {
      ownsIIRFeedFwd_32fc<P>(pSrc, w, len - 2, rep, 2);
      first_two_bq_cplx<double>(pSrc, y, 0, h);
      const Olk16sc p = load_at(pSrc, len - 2), q = load_at(pSrc, len - 1);
      pr = p.re; pi = p.im; qr = q.re; qi = q.im;
    } else {
      ownsIIRFeedFwd_32fc<P>(y, w, len - 2, rep, 2);
      first_two_bq_cplx<double>(y, y, s, h);
      pr = y[len - 2].re; pi = y[len - 2].im; qr = y[len - 1].re; qi = y[len - 1].im;
    }
    const double b1r = u[1].r, b1i = u[1].i, b2r = u[2].r, b2i = u[2].i;
    const C f0{static_cast<float>((((b2r * pr) - (b2i * pi)) + (b1r * qr)) - (b1i * qi)),
               static_cast<float>((((b2r * pi) + (b2i * pr)) + (b1r * qi)) + (b1i * qr))};
    const C f1{static_cast<float>((b2r * qr) - (b2i * qi)), static_cast<float>((b2r * qi) + (b2i * qr))};
    if (s < m - 1) {
      ownsIIRRecur_32fc<P>(w, y, len - 2, tab, 2);
    } else {
      store_at(pDst, 0, sc(C{y[0].re, y[0].im}));
      store_at(pDst, 1, sc(C{y[1].re, y[1].im}));
      recur_cplx<P, Grouping::Int16>(w, y, len - 2, tab, 2);
      sc.block<P>(reinterpret_cast<const float*>(y + 2), reinterpret_cast<Olk16s*>(pDst + 2), 2 * std::ptrdiff_t{len - 2});
    }
    const double a1r = u[3].r, a1i = u[3].i, a2r = u[4].r, a2i = u[4].i;
    const double yr = y[len - 2].re, yi = y[len - 2].im, zr = y[len - 1].re, zi = y[len - 1].im;
    d[0] = {static_cast<float>(f0.r - ((((a2r * yr) + ((-yi) * a2i)) + (a1r * zr)) + ((-zi) * a1i))),
            static_cast<float>(f0.i - ((((a2r * yi) + (a2i * yr)) + (a1r * zi)) + (a1i * zr)))};
    d[1] = {static_cast<float>(f1.r - ((a2r * zr) + ((-zi) * a2i))), static_cast<float>(f1.i - ((a2r * zi) + (a2i * zr)))};
  }
}

}  // namespace olks::iir
