// LMS adaptive FIR filters with single-precision taps: the block kernels of the LMS states and the
// one-sample direct forms (single precision, 16-bit data, and the normalised Q15 form). Internal.
//
// Taps are held reversed (tap k weights the sample at position p' + k of the doubled line, p' the index
// after the write), the newest sample weighted by tap L-1. The output is a single-precision sum in a fixed
// order: four partial sums s_j over the products k = j (mod 4) below 4 floor(L/4), combined as
// (s0 + s2) + (s1 + s3); the block kernels add the last L mod 4 products to that total one at a time, the
// single-precision one-sample form puts them into s0, s1 (then s0) before combining. L <= 3 (single-
// precision data only) runs the same steps with double intermediates. 16-bit outputs are the sum clamped
// to [-32768, 32767] (NaN: -32768), converted in the caller's MXCSR mode; the error uses the clamped,
// unrounded sum. Then e = r - y, step = (e + e) mu and tap k += x_k step. Path::Scalar and Path::Simd run
// the same lane sums and give the same bits.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::adaptive {

using detail::load_at;
using detail::Path;
using detail::store_at;

inline float to_f(float x) noexcept { return x; }
inline float to_f(Olk16s x) noexcept { return static_cast<float>(x); }

// Four 16-bit or single-precision samples as single precision.
inline __m128 load4f(const float* x) noexcept { return _mm_loadu_ps(x); }
inline __m128 load4f(const Olk16s* x) noexcept {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x));
  return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
}

// s_j = sum of t[k] x[k] over k = j (mod 4), k < m (m a multiple of 4), in increasing k.
template <Path P, class X>
inline void lane_sums(const float* t, const X* x, std::int64_t m, float s[4]) noexcept {
  if constexpr (P == Path::Simd) {
    __m128 acc = _mm_setzero_ps();
    for (std::int64_t k = 0; k < m; k += 4) acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(t + k), load4f(x + k)));
    _mm_storeu_ps(s, acc);
  } else {
    s[0] = s[1] = s[2] = s[3] = 0.0f;
    for (std::int64_t k = 0; k < m; ++k) s[k & 3] = s[k & 3] + load_at(t, k) * to_f(load_at(x, k));
  }
}

// The block order: (s0 + s2) + (s1 + s3), then the rest one at a time.
template <Path P, class X>
inline float dot_block(const float* t, const X* x, std::int64_t len) noexcept {
  const std::int64_t m = len & ~std::int64_t{3};
  float y;
  if constexpr (P == Path::Simd) {
    __m128 acc = _mm_setzero_ps();
    for (std::int64_t k = 0; k < m; k += 4) acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(t + k), load4f(x + k)));
    const __m128 pair = _mm_add_ps(acc, _mm_movehl_ps(acc, acc));  // s0 + s2, s1 + s3
    y = _mm_cvtss_f32(_mm_add_ss(pair, _mm_shuffle_ps(pair, pair, _MM_SHUFFLE(1, 1, 1, 1))));
  } else {
    float s[4];
    lane_sums<P>(t, x, m, s);
    y = (s[0] + s[2]) + (s[1] + s[3]);
  }
  for (std::int64_t k = m; k < len; ++k) y = y + load_at(t, k) * to_f(load_at(x, k));
  return y;
}

// The single-precision one-sample order: two more products into s0, s1, an odd last one into s0.
template <Path P>
inline float dot_one(const float* t, const float* x, std::int64_t len) noexcept {
  std::int64_t m = len & ~std::int64_t{3};
  float s[4];
  lane_sums<P>(t, x, m, s);
  if (len & 2) {
    s[0] = s[0] + load_at(t, m) * load_at(x, m);
    s[1] = s[1] + load_at(t, m + 1) * load_at(x, m + 1);
    m += 2;
  }
  if (len & 1) s[0] = s[0] + load_at(t, m) * load_at(x, m);
  return (s[0] + s[2]) + (s[1] + s[3]);
}

// t[k] = t[k] + x[k] step.
template <Path P, class X>
inline void update(float* t, const X* x, std::int64_t len, float step) noexcept {
  std::int64_t k = 0;
  if constexpr (P == Path::Simd) {
    const __m128 st = _mm_set1_ps(step);
    for (; k + 4 <= len; k += 4) _mm_storeu_ps(t + k, _mm_add_ps(_mm_loadu_ps(t + k), _mm_mul_ps(load4f(x + k), st)));
  }
  for (; k < len; ++k) store_at(t, k, load_at(t, k) + to_f(load_at(x, k)) * step);
}

// y clamped to the 16-bit range; a NaN becomes -32768.
inline float clamp16(float y) noexcept {
  return _mm_cvtss_f32(_mm_min_ss(_mm_max_ss(_mm_set_ss(y), _mm_set_ss(-32768.0f)), _mm_set_ss(32767.0f)));
}
inline Olk16s out16(float yc) noexcept { return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(yc))); }

// L <= 3 with double intermediates: y = (p0 + p1) + p2 rounded once for the output, the error from the
// unrounded y, each new tap rounded once.
inline float short_step(float* t, const float* x, int len, float r, float mu) noexcept {
  double y = static_cast<double>(load_at(t, 0)) * load_at(x, 0);
  for (int k = 1; k < len; ++k) y = y + static_cast<double>(load_at(t, k)) * load_at(x, k);
  const double e = static_cast<double>(r) - y, step = (e + e) * static_cast<double>(mu);
  for (int k = 0; k < len; ++k) {
    store_at(t, k, static_cast<float>(static_cast<double>(load_at(t, k)) + static_cast<double>(load_at(x, k)) * step));
  }
  return static_cast<float>(y);
}

// The doubled line: x written at p and p + L; returns p' (p + 1, or 0 at L).
template <class X>
inline std::int64_t put(X* line, std::int64_t p, std::int64_t len, X x) noexcept {
  store_at(line, p, x);
  store_at(line, p + len, x);
  return p + 1 == len ? 0 : p + 1;
}

// ---- block kernels -----------------------------------------------------------------------------------------

// Single-precision data; returns the final index.
template <Path P = Path::Simd>
std::int64_t ownsFIRLMS_32f(const float* src, const float* ref, float* dst, std::int64_t n, float mu, float* taps,
                            float* line, std::int64_t len, std::int64_t p) noexcept {
  for (std::int64_t i = 0; i < n; ++i) {
    p = put(line, p, len, load_at(src, i));
    const float* x = line + p;
    if (len <= 3) {
      store_at(dst, i, short_step(taps, x, static_cast<int>(len), load_at(ref, i), mu));
      continue;
    }
    const float y = dot_block<P>(taps, x, len);
    store_at(dst, i, y);
    const float e = load_at(ref, i) - y;
    update<P>(taps, x, len, (e + e) * mu);
  }
  return p;
}

// 16-bit data held as single precision in the state's line; the grouped order for every L.
template <Path P = Path::Simd>
std::int64_t ownsFIRLMS32f_16s(const Olk16s* src, const Olk16s* ref, Olk16s* dst, std::int64_t n, float mu,
                               float* taps, float* line, std::int64_t len, std::int64_t p) noexcept {
  for (std::int64_t i = 0; i < n; ++i) {
    p = put(line, p, len, static_cast<float>(load_at(src, i)));
    const float* x = line + p;
    const float yc = clamp16(dot_block<P>(taps, x, len));
    store_at(dst, i, out16(yc));
    const float e = static_cast<float>(load_at(ref, i)) - yc;
    update<P>(taps, x, len, (e + e) * mu);
  }
  return p;
}

// ---- one-sample direct forms ---------------------------------------------------------------------------------

template <Path P = Path::Simd>
float ownsFIRLMSOne_32f(float src, float ref, float* taps, std::int64_t len, float mu, float* line,
                        std::int32_t* index) noexcept {
  const std::int64_t p = put(line, load_at(index, 0), len, src);
  store_at(index, 0, static_cast<std::int32_t>(p));
  const float* x = line + p;
  if (len <= 3) return short_step(taps, x, static_cast<int>(len), ref, mu);
  const float y = dot_one<P>(taps, x, len);
  const float e = ref - y;
  update<P>(taps, x, len, (e + e) * mu);
  return y;
}

template <Path P = Path::Simd>
Olk16s ownsFIRLMSOne32f_16s(Olk16s src, Olk16s ref, float* taps, std::int64_t len, float mu, Olk16s* line,
                            std::int32_t* index) noexcept {
  const std::int64_t p = put(line, load_at(index, 0), len, src);
  store_at(index, 0, static_cast<std::int32_t>(p));
  const Olk16s* x = line + p;
  const float yc = clamp16(dot_block<P>(taps, x, len));
  const float e = static_cast<float>(ref) - yc;
  update<P>(taps, x, len, (e + e) * mu);
  return out16(yc);
}

// Normalised LMS with Q15 taps, all in double: y = A / 32768 clamped, taps += ((r - y) mu / E) x, each new
// tap rounded in the MXCSR mode (nearest even by default) and saturated to 32 bits; E = 0 leaves them.
inline Olk16s ownsFIRLMSOneQ15_16s(Olk16s src, Olk16s ref, Olk32s* taps, std::int64_t len, std::int32_t mu,
                                   Olk16s* line, std::int32_t* index) noexcept {
  const std::int64_t p = put(line, load_at(index, 0), len, src);
  store_at(index, 0, static_cast<std::int32_t>(p));
  const Olk16s* x = line + p;
  double a = 0.0, en = 0.0;
  for (std::int64_t k = 0; k < len; ++k) {
    const double xk = load_at(x, k);
    a = a + static_cast<double>(load_at(taps, k)) * xk;
    en = en + xk * xk;
  }
  const double y = _mm_cvtsd_f64(_mm_min_sd(_mm_max_sd(_mm_set_sd(a / 32768.0), _mm_set_sd(-32768.0)), _mm_set_sd(32767.0)));
  const auto out = static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(y)));
  if (en == 0.0) return out;
  const double step = ((static_cast<double>(ref) - y) * mu) / en;
  for (std::int64_t k = 0; k < len; ++k) {
    const double v = static_cast<double>(load_at(taps, k)) + step * load_at(x, k);
    const __m128d c = _mm_min_sd(_mm_max_sd(_mm_set_sd(v), _mm_set_sd(-2147483648.0)), _mm_set_sd(2147483647.0));
    store_at(taps, k, _mm_cvtsd_si32(c));
  }
  return out;
}

}  // namespace olks::adaptive
