// Tone rules: magn*cos(w*n + phase) (complex: with magn*sin(...) as the imaginary part), w = 2*pi*rFreq.
//
// Plain path: double precision throughout, two cosines, then c = 2*cos(w); real forms run y2 = c*y1 - y0,
// y3 = c*y2 - y1 and from n = 4 on two interleaved lag-2 chains with c2 = c*c - 2; complex forms a lag-1
// chain per part. Only the stored samples are rounded: to nearest single, or truncated (then saturated)
// to 16 bits.
// Block path (hint 1): blocks of 1024 samples, each from scratch: a double head of 16 floats (16 real or
// 8 complex samples; its first two samples by cosine of w*s + phase, then lag 1), then the single-precision
// recurrence v[i] = K*v[i-8] - v[i-16] over the interleaved floats, K = 2*cos(8w) (real) or 2*cos(4w)
// (complex) formed in double from c and rounded once. 16-bit heads truncate; the recurrence values
// round in the caller's MXCSR mode, saturated. The lag-8 routines give the same bits at every address.
// Q15 state: every sample by its own cosine, rounded half away from zero.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/entry.hpp"
#include "gen/gen_common.hpp"

namespace olks::gen {

using detail::Path;

// One stored part of a double sample.
template <class P>
inline P store_part(double y) noexcept {
  if constexpr (std::is_same_v<P, Olk16s>) return trunc_sat16(y);
  else return static_cast<P>(y);
}

// ---- plain path ------------------------------------------------------------------------------------

template <class P>
void tone_plain_real(P* d, std::int64_t len, double magn, double w, double phase) noexcept {
  const double y0 = magn * std::cos(phase);
  detail::store_at(d, 0, store_part<P>(y0));
  if (len == 1) return;
  const double y1 = magn * std::cos(w + phase);
  detail::store_at(d, 1, store_part<P>(y1));
  if (len == 2) return;
  const double c = 2.0 * std::cos(w);
  const double y2 = c * y1 - y0;
  detail::store_at(d, 2, store_part<P>(y2));
  if (len == 3) return;
  const double y3 = c * y2 - y1;
  detail::store_at(d, 3, store_part<P>(y3));
  const double c2 = c * c + (-2.0);
  double a = y0, b = y1, e = y2, f = y3;  // y[n-4], y[n-3], y[n-2], y[n-1]
  std::int64_t n = 4;
  for (; n + 1 < len; n += 2) {
    const double u = c2 * e - a, v = c2 * f - b;
    detail::store_at(d, n, store_part<P>(u));
    detail::store_at(d, n + 1, store_part<P>(v));
    a = e; b = f; e = u; f = v;
  }
  if (n < len) detail::store_at(d, n, store_part<P>(c2 * e - a));
}

// d holds 2*len interleaved parts.
template <class P>
void tone_plain_cplx(P* d, std::int64_t len, double magn, double w, double phase) noexcept {
  double r0 = magn * std::cos(phase), i0 = magn * std::sin(phase);
  detail::store_at(d, 0, store_part<P>(r0));
  detail::store_at(d, 1, store_part<P>(i0));
  if (len == 1) return;
  double r1 = magn * std::cos(w + phase), i1 = magn * std::sin(w + phase);
  detail::store_at(d, 2, store_part<P>(r1));
  detail::store_at(d, 3, store_part<P>(i1));
  const double c = 2.0 * std::cos(w);
  for (std::int64_t n = 2; n < len; ++n) {
    const double r = c * r1 - r0, i = c * i1 - i0;
    detail::store_at(d, 2 * n, store_part<P>(r));
    detail::store_at(d, 2 * n + 1, store_part<P>(i));
    r0 = r1; i0 = i1; r1 = r; i1 = i;
  }
}

// ---- single-precision lag-8 recurrence ----------------------------------------------------------------

// v[0..15] is the history; writes v[16 .. 16 + n) by v[i] = K*v[i-8] - v[i-16].
template <Path P = Path::Simd>
void ownsToneLag8_32f(float* v, std::int64_t n, float K) noexcept {
  std::int64_t i = 16;
  const std::int64_t end = 16 + n;
  if constexpr (P == Path::Simd) {
    for (const auto head = detail::elems_to_align<16>(v + i, n); i < 16 + head; ++i) detail::store_at(v, i, K * detail::load_at(v, i - 8) - detail::load_at(v, i - 16));
    if (i + 8 <= end) {
      const __m128 k = _mm_set1_ps(K);
      __m128 h0 = _mm_loadu_ps(v + i - 16), h1 = _mm_loadu_ps(v + i - 12);
      __m128 h2 = _mm_loadu_ps(v + i - 8), h3 = _mm_loadu_ps(v + i - 4);
      const bool aligned = reinterpret_cast<std::uintptr_t>(v + i) % 16 == 0;
      for (; i + 8 <= end; i += 8) {
        const __m128 a = _mm_sub_ps(_mm_mul_ps(k, h2), h0), b = _mm_sub_ps(_mm_mul_ps(k, h3), h1);
        if (aligned) { _mm_store_ps(v + i, a); _mm_store_ps(v + i + 4, b); }
        else { _mm_storeu_ps(v + i, a); _mm_storeu_ps(v + i + 4, b); }
        h0 = h2; h1 = h3; h2 = a; h3 = b;
      }
    }
  }
  for (; i < end; ++i) detail::store_at(v, i, K * detail::load_at(v, i - 8) - detail::load_at(v, i - 16));
}

// The same recurrence from a 16-float history h; the n values after it go to d, each rounded in the
// MXCSR mode and saturated to 16 bits.
template <Path P = Path::Simd>
void ownsToneLag8_32f16s(const float* h, Olk16s* d, std::int64_t n, float K) noexcept {
  float r[16];
  std::copy(h, h + 16, r);
  std::int64_t i = 0;
  if constexpr (P == Path::Simd) {
    if (n >= 8) {
      const __m128 k = _mm_set1_ps(K);
      __m128 h0 = _mm_loadu_ps(r), h1 = _mm_loadu_ps(r + 4), h2 = _mm_loadu_ps(r + 8), h3 = _mm_loadu_ps(r + 12);
      for (; i + 8 <= n; i += 8) {
        const __m128 a = _mm_sub_ps(_mm_mul_ps(k, h2), h0), b = _mm_sub_ps(_mm_mul_ps(k, h3), h1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packs_epi32(_mm_cvtps_epi32(a), _mm_cvtps_epi32(b)));
        h0 = h2; h1 = h3; h2 = a; h3 = b;
      }
      const std::int64_t b = i % 16;  // the ring position of v[i] (i is a multiple of 8)
      _mm_storeu_ps(r + b, h0); _mm_storeu_ps(r + b + 4, h1);
      _mm_storeu_ps(r + (b + 8) % 16, h2); _mm_storeu_ps(r + (b + 12) % 16, h3);
    }
  }
  // r is a ring of the last 16 values: r[j % 16] holds v[j] (j counted from the history's start).
  for (; i < n; ++i) {
    const std::int64_t j = i + 16;
    const float x = K * r[(j - 8) % 16] - r[j % 16];
    r[j % 16] = x;
    detail::store_at(d, i, sat16(round32(x)));
  }
}

// ---- block path --------------------------------------------------------------------------------------

inline constexpr std::int64_t kToneBlock = 1024;

// K for the lag of 8 floats: 2*cos(8w) for real samples, 2*cos(4w) for complex ones.
inline float tone_lag_constant(double c, bool cplx) noexcept {
  const double k4 = (c * c) * (c * c - 4.0) + 2.0;
  return static_cast<float>(cplx ? k4 : k4 * k4 - 2.0);
}

// One block of bl samples starting at index s. P is the stored part type (float or 16-bit).
template <Path Pa, class P, bool Cplx>
void tone_block(double magn, double rFreq, double phase, P* d, std::int64_t bl, std::int64_t s) noexcept {
  const double w = kTwoPi * rFreq, c = 2.0 * std::cos(w);
  constexpr std::int64_t kParts = Cplx ? 2 : 1;
  const std::int64_t hn = std::min<std::int64_t>(16 / kParts, bl);  // head samples
  float hist[16];
  double r0 = 0, r1 = 0, i0 = 0, i1 = 0;
  for (std::int64_t k = 0; k < hn; ++k) {
    double re, im = 0;
    if (k < 2) {
      const double a = w * static_cast<double>(s + k) + phase;
      re = magn * std::cos(a);
      if constexpr (Cplx) im = magn * std::sin(a);
    } else {
      re = c * r1 - r0;
      if constexpr (Cplx) im = c * i1 - i0;
    }
    r0 = r1; r1 = re; i0 = i1; i1 = im;
    detail::store_at(d, kParts * k, store_part<P>(re));
    hist[kParts * k] = static_cast<float>(re);
    if constexpr (Cplx) {
      detail::store_at(d, 2 * k + 1, store_part<P>(im));
      hist[2 * k + 1] = static_cast<float>(im);
    }
  }
  if (bl <= hn) return;
  const float K = tone_lag_constant(c, Cplx);
  const std::int64_t rest = kParts * (bl - hn);
  if constexpr (std::is_same_v<P, float>) ownsToneLag8_32f<Pa>(d, rest, K);
  else ownsToneLag8_32f16s<Pa>(hist, d + 16, rest, K);
}

template <Path Pa = Path::Simd>
void ownsToneBlock_32f(float magn, float rFreq, float phase, Olk32f* d, std::int64_t bl, std::int64_t s) noexcept {
  tone_block<Pa, float, false>(magn, rFreq, phase, d, bl, s);
}
template <Path Pa = Path::Simd>
void ownsToneBlock_32fc(float magn, float rFreq, float phase, Olk32fc* d, std::int64_t bl, std::int64_t s) noexcept {
  tone_block<Pa, float, true>(magn, rFreq, phase, detail::as_parts(d), bl, s);
}
template <Path Pa = Path::Simd>
void ownsToneBlock_16s(std::int32_t magn, float rFreq, float phase, Olk16s* d, std::int64_t bl, std::int64_t s) noexcept {
  tone_block<Pa, Olk16s, false>(magn, rFreq, phase, d, bl, s);
}
template <Path Pa = Path::Simd>
void ownsToneBlock_16sc(std::int32_t magn, float rFreq, float phase, Olk16sc* d, std::int64_t bl, std::int64_t s) noexcept {
  tone_block<Pa, Olk16s, true>(magn, rFreq, phase, detail::as_parts(d), bl, s);
}

// The whole block path over len samples.
template <Path Pa = Path::Simd, class T, class M>
void tone_blocks(T* d, std::int64_t len, M magn, float rFreq, float phase) noexcept {
  for (std::int64_t s = 0; s < len; s += kToneBlock) {
    const std::int64_t bl = std::min(kToneBlock, len - s);
    if constexpr (std::is_same_v<T, Olk32f>) ownsToneBlock_32f<Pa>(magn, rFreq, phase, d + s, bl, s);
    else if constexpr (std::is_same_v<T, Olk32fc>) ownsToneBlock_32fc<Pa>(magn, rFreq, phase, d + s, bl, s);
    else if constexpr (std::is_same_v<T, Olk16s>) ownsToneBlock_16s<Pa>(magn, rFreq, phase, d + s, bl, s);
    else ownsToneBlock_16sc<Pa>(magn, rFreq, phase, d + s, bl, s);
  }
}

// ---- Q15 state ---------------------------------------------------------------------------------------

inline constexpr std::uint32_t kToneQ15Id = 0x4C4D535A;

// The documented field order; the sample index is a 64-bit count so that a stream may pass 2^31 samples.
struct ToneStateQ15 {
  std::uint32_t id;
  std::uint32_t spare;
  double magn, rFreq, phase;
  std::int64_t next;
  std::uint32_t owned, started;
};
static_assert(sizeof(ToneStateQ15) == 48);

// Samples start .. start + n - 1 of magn*cos((2*pi*rFreq)*index + phase), rounded half away from zero.
inline void tone_q15(Olk16s* d, std::int64_t n, std::int64_t start, double magn, double rFreq, double phase) noexcept {
  const double w = kTwoPi * rFreq;
  for (std::int64_t i = 0; i < n; ++i)
    detail::store_at(d, i, static_cast<Olk16s>(round_away32(magn * std::cos(w * static_cast<double>(start + i) + phase))));
}

}  // namespace olks::gen
