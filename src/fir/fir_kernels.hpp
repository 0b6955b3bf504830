// Direct-form FIR block kernels with single-precision taps, real and complex. Internal.
//
// Output n of a call is the sum over the window x = pSrc + n of P_j = x[j] * h[N-1-j] (j = 0 is the
// oldest sample), every product and sum in single precision, in an order that depends on where the output
// falls in the call:
//  real:    head outputs (single ones until pDst is 16-byte aligned; none when pDst is not a multiple of 4
//           bytes) are sequential sums from +0; N <= 4 uses a short form for every other output; N >= 5
//           sums groups of four taps as pairs of pairs in blocks of four outputs, the last (len - head) mod 4
//           outputs sequentially. One exception: N = 4, pDst a multiple of 4 bytes and the window 12 bytes
//           past a 16-byte boundary after the head: the first four outputs of each eight-output step add
//           ((P0 + P1) + P3) + P2.
//  complex: one head output by the head rule when pDst is 8 bytes past a 16-byte boundary; N <= 4 a short
//           form for every other output; N >= 5 pairs of outputs by the grouped rule, an odd last one by the
//           tail rule.
// The expanded taps hold four copies of each real tap in the caller's order (complex: hr x4, then -hi, hi,
// -hi, hi), 16-byte aligned. Windows and destinations may have any byte address: scalar elements move
// through memcpy, vectors through unaligned loads and stores. The kernel reads only the window
// pSrc[0 .. len+N-2] and the taps, and writes only pDst[0 .. len-1].
// Path::Simd computes blocks of outputs as the lanes of SSE2 vectors with the same bits as Path::Scalar.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::fir {

using detail::Path;

inline float ldf(const float* p) noexcept { float v; std::memcpy(&v, p, sizeof v); return v; }
inline void stf(float* p, float v) noexcept { std::memcpy(p, &v, sizeof v); }
inline std::uintptr_t addr(const void* p) noexcept { return reinterpret_cast<std::uintptr_t>(p); }

// Window loads: single-precision samples as they are, 16-bit samples converted exactly as they load.
inline float ld1(const float* p) noexcept { return ldf(p); }
inline float ld1(const Olk16s* p) noexcept { Olk16s v; std::memcpy(&v, p, sizeof v); return static_cast<float>(v); }
inline __m128 ld4(const float* p) noexcept { return _mm_loadu_ps(p); }
inline __m128 ld4(const Olk16s* p) noexcept {
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
}

// ---- real taps -------------------------------------------------------------------------------------

// Product P_j of output window x with taps te (expanded, h[k] at te[4k]).
template <class S>
inline float rp(const float* te, const S* x, int N, int j) noexcept { return ld1(x + j) * te[4 * (N - 1 - j)]; }

template <class S>
inline float real_sequential(const float* te, const S* x, int N) noexcept {
  float acc = 0.0f;
  for (int j = 0; j < N; ++j) acc = acc + rp(te, x, N, j);
  return acc;
}

template <class S>
inline float real_grouped(const float* te, const S* x, int N) noexcept {
  float acc = 0.0f;
  const int j0 = N & ~3;
  for (int j = 0; j < j0; j += 4)
    acc = acc + ((rp(te, x, N, j) + rp(te, x, N, j + 1)) + (rp(te, x, N, j + 2) + rp(te, x, N, j + 3)));
  switch (N & 3) {
    case 1: acc = acc + rp(te, x, N, j0); break;
    case 2: acc = acc + (rp(te, x, N, j0) + rp(te, x, N, j0 + 1)); break;
    case 3:
      acc = acc + rp(te, x, N, j0 + 2);
      acc = acc + (rp(te, x, N, j0) + rp(te, x, N, j0 + 1));
      break;
    default: break;
  }
  return acc;
}

// alt: the N = 4 order ((P0 + P1) + P3) + P2.
template <class S>
inline float real_short(const float* te, const S* x, int N, bool alt) noexcept {
  switch (N) {
    case 1: return rp(te, x, N, 0);
    case 2: return rp(te, x, N, 0) + rp(te, x, N, 1);
    case 3: return (rp(te, x, N, 0) + rp(te, x, N, 1)) + rp(te, x, N, 2);
    default:
      if (alt) return ((rp(te, x, N, 0) + rp(te, x, N, 1)) + rp(te, x, N, 3)) + rp(te, x, N, 2);
      return (rp(te, x, N, 0) + rp(te, x, N, 1)) + (rp(te, x, N, 2) + rp(te, x, N, 3));
  }
}

// Four outputs x[0..3] of the short form (N <= 4) or the grouped rule (N >= 5).
template <Path P, class S>
inline void real_block4(const float* te, const S* x, float* d, int N, bool alt) noexcept {
  if constexpr (P == Path::Simd) {
    auto pv = [&](int j) { return _mm_mul_ps(ld4(x + j), _mm_load_ps(te + 4 * (N - 1 - j))); };
    __m128 r;
    if (N <= 4) {
      switch (N) {
        case 1: r = pv(0); break;
        case 2: r = _mm_add_ps(pv(0), pv(1)); break;
        case 3: r = _mm_add_ps(_mm_add_ps(pv(0), pv(1)), pv(2)); break;
        default:
          r = alt ? _mm_add_ps(_mm_add_ps(_mm_add_ps(pv(0), pv(1)), pv(3)), pv(2))
                  : _mm_add_ps(_mm_add_ps(pv(0), pv(1)), _mm_add_ps(pv(2), pv(3)));
      }
    } else {
      __m128 acc = _mm_setzero_ps();
      const int j0 = N & ~3;
      for (int j = 0; j < j0; j += 4)
        acc = _mm_add_ps(acc, _mm_add_ps(_mm_add_ps(pv(j), pv(j + 1)), _mm_add_ps(pv(j + 2), pv(j + 3))));
      switch (N & 3) {
        case 1: acc = _mm_add_ps(acc, pv(j0)); break;
        case 2: acc = _mm_add_ps(acc, _mm_add_ps(pv(j0), pv(j0 + 1))); break;
        case 3:
          acc = _mm_add_ps(acc, pv(j0 + 2));
          acc = _mm_add_ps(acc, _mm_add_ps(pv(j0), pv(j0 + 1)));
          break;
        default: break;
      }
      r = acc;
    }
    _mm_storeu_ps(d, r);
  } else {
    for (int k = 0; k < 4; ++k)
      stf(d + k, N <= 4 ? real_short(te, x + k, N, alt) : real_grouped(te, x + k, N));
  }
}

// Eight outputs of the grouped rule with two accumulators (the lanes are the outputs, so the values are
// those of two four-output blocks).
template <class S>
inline void real_block8_grouped(const float* te, const S* x, float* d, int N) noexcept {
  __m128 a0 = _mm_setzero_ps(), a1 = _mm_setzero_ps();
  auto step = [&](int j) {
    const __m128 t = _mm_load_ps(te + 4 * (N - 1 - j));
    return std::pair{_mm_mul_ps(ld4(x + j), t), _mm_mul_ps(ld4(x + 4 + j), t)};
  };
  const int j0 = N & ~3;
  for (int j = 0; j < j0; j += 4) {
    const auto [p0, q0] = step(j);
    const auto [p1, q1] = step(j + 1);
    const auto [p2, q2] = step(j + 2);
    const auto [p3, q3] = step(j + 3);
    a0 = _mm_add_ps(a0, _mm_add_ps(_mm_add_ps(p0, p1), _mm_add_ps(p2, p3)));
    a1 = _mm_add_ps(a1, _mm_add_ps(_mm_add_ps(q0, q1), _mm_add_ps(q2, q3)));
  }
  switch (N & 3) {
    case 1: {
      const auto [p0, q0] = step(j0);
      a0 = _mm_add_ps(a0, p0);
      a1 = _mm_add_ps(a1, q0);
      break;
    }
    case 2: {
      const auto [p0, q0] = step(j0);
      const auto [p1, q1] = step(j0 + 1);
      a0 = _mm_add_ps(a0, _mm_add_ps(p0, p1));
      a1 = _mm_add_ps(a1, _mm_add_ps(q0, q1));
      break;
    }
    case 3: {
      const auto [p0, q0] = step(j0);
      const auto [p1, q1] = step(j0 + 1);
      const auto [p2, q2] = step(j0 + 2);
      a0 = _mm_add_ps(_mm_add_ps(a0, p2), _mm_add_ps(p0, p1));
      a1 = _mm_add_ps(_mm_add_ps(a1, q2), _mm_add_ps(q0, q1));
      break;
    }
    default: break;
  }
  _mm_storeu_ps(d, a0);
  _mm_storeu_ps(d + 4, a1);
}

// ownsFIRKernel_32f: pDst[n] = sum_k h[k] * pSrc[n+N-1-k], n < len. With 16-bit samples (S = Olk16s)
// the same rules on the converted samples, without the N = 4 window exception.
template <Path P, class S = float>
void ownsFIRKernel_32f(const float* te, const S* src, float* dst, int len, int N) noexcept {
  int n = 0;
  const bool word_dst = std::is_same_v<S, float> && addr(dst) % 4 == 0;  // 16-bit windows: no head
  if (word_dst)
    for (; n < len && addr(dst + n) % 16 != 0; ++n) stf(dst + n, real_sequential(te, src + n, N));
  if (N <= 4) {
    const bool alt = std::is_same_v<S, float> && N == 4 && word_dst && addr(src + n) % 16 == 12;
    const int start = n, end8 = n + (len - n) / 8 * 8;
    for (; n + 4 <= len; n += 4) real_block4<P>(te, src + n, dst + n, N, alt && n < end8 && (n - start) % 8 == 0);
    for (; n < len; ++n) stf(dst + n, real_short(te, src + n, N, false));
  } else {
    if constexpr (P == Path::Simd)
      for (; n + 8 <= len; n += 8) real_block8_grouped(te, src + n, dst + n, N);
    for (; n + 4 <= len; n += 4) real_block4<P>(te, src + n, dst + n, N, false);
    for (; n < len; ++n) stf(dst + n, real_sequential(te, src + n, N));
  }
}

// ---- complex taps ----------------------------------------------------------------------------------

// Products of window sample j for one part of an output (im: the imaginary part). te: tap m = N-1-j at
// te[8m]: hr at 8m, -hi at 8m+4, hi at 8m+5.
struct CP { float a, b; };
template <class S>
inline CP cp(const float* te, const S* x, int N, int j, bool im) noexcept {
  const float* t = te + 8 * (N - 1 - j);
  const float xr = ld1(x + 2 * j), xi = ld1(x + 2 * j + 1);
  return im ? CP{xi * t[0], xr * t[5]} : CP{xr * t[0], xi * t[4]};
}

template <class S>
inline float cplx_tail(const float* te, const S* x, int N, bool im) noexcept {
  float acc = 0.0f;
  for (int j = 0; j < N; ++j) {
    const CP p = cp(te, x, N, j, im);
    acc = acc + p.a;
    acc = acc + p.b;
  }
  return acc;
}

template <class S>
inline float cplx_grouped(const float* te, const S* x, int N, bool im) noexcept {
  float acc = 0.0f;
  const int j0 = N & ~3;
  for (int j = 0; j < j0; j += 4) {
    const CP p0 = cp(te, x, N, j, im), p1 = cp(te, x, N, j + 1, im), p2 = cp(te, x, N, j + 2, im),
             p3 = cp(te, x, N, j + 3, im);
    acc = acc + ((p0.a + p1.a) + (p2.a + p3.a));
    acc = acc + ((p0.b + p1.b) + (p2.b + p3.b));
  }
  switch (N & 3) {
    case 1: {
      const CP p0 = cp(te, x, N, j0, im);
      acc = acc + (p0.a + p0.b);
      break;
    }
    case 2: {
      const CP p0 = cp(te, x, N, j0, im), p1 = cp(te, x, N, j0 + 1, im);
      acc = acc + ((p0.a + p1.a) + (p0.b + p1.b));
      break;
    }
    case 3: {
      const CP p0 = cp(te, x, N, j0, im), p1 = cp(te, x, N, j0 + 1, im), p2 = cp(te, x, N, j0 + 2, im);
      acc = acc + (p1.b + p2.b);
      acc = acc + ((p0.a + p1.a) + (p2.a + p0.b));
      break;
    }
    default: break;
  }
  return acc;
}

// alt3: the N = 3 order ((PA0 + PA1) + (PA2 + PB0)) + (PB1 + PB2) of the 16-bit kernel's two-output steps.
template <class S>
inline float cplx_short(const float* te, const S* x, int N, bool im, bool alt3 = false) noexcept {
  const CP p0 = cp(te, x, N, 0, im);
  if (N == 1) return p0.a + p0.b;
  const CP p1 = cp(te, x, N, 1, im);
  if (N == 2) return (p0.a + p0.b) + (p1.a + p1.b);
  const CP p2 = cp(te, x, N, 2, im);
  if (N == 3 && alt3) return ((p0.a + p1.a) + (p2.a + p0.b)) + (p1.b + p2.b);
  if (N == 3) return ((p2.a + p0.b) + (p1.b + p2.b)) + (p0.a + p1.a);
  const CP p3 = cp(te, x, N, 3, im);
  return ((p0.a + p1.a) + (p2.a + p3.a)) + ((p0.b + p1.b) + (p2.b + p3.b));
}

// The head rule: each product pair rounded, then added to the part.
template <class S>
inline void cplx_head(const float* te, const S* x, float* d, int N) noexcept {
  float re = 0.0f, im = 0.0f;
  for (int j = 0; j < N; ++j) {
    const float* t = te + 8 * (N - 1 - j);
    const float xr = ld1(x + 2 * j), xi = ld1(x + 2 * j + 1);
    re = re + (t[0] * xr + t[4] * xi);
    im = im + (t[0] * xi - t[4] * xr);
  }
  stf(d, re);
  stf(d + 1, im);
}

// Two outputs (four floats) of the short form (N <= 4) or the grouped rule.
template <Path P, class S>
inline void cplx_block2(const float* te, const S* x, float* d, int N, bool alt3 = false) noexcept {
  if constexpr (P == Path::Simd) {
    // Window vector of sample j for both outputs, its pair swap; A = hr x4, B = (-hi, hi, -hi, hi).
    auto pa = [&](int j) { return _mm_mul_ps(ld4(x + 2 * j), _mm_load_ps(te + 8 * (N - 1 - j))); };
    auto pb = [&](int j) {
      const __m128 v = ld4(x + 2 * j);
      return _mm_mul_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)), _mm_load_ps(te + 8 * (N - 1 - j) + 4));
    };
    __m128 r;
    switch (N) {
      case 1: r = _mm_add_ps(pa(0), pb(0)); break;
      case 2: r = _mm_add_ps(_mm_add_ps(pa(0), pb(0)), _mm_add_ps(pa(1), pb(1))); break;
      case 3:
        if (alt3) {
          r = _mm_add_ps(_mm_add_ps(_mm_add_ps(pa(0), pa(1)), _mm_add_ps(pa(2), pb(0))), _mm_add_ps(pb(1), pb(2)));
          break;
        }
        r = _mm_add_ps(_mm_add_ps(_mm_add_ps(pa(2), pb(0)), _mm_add_ps(pb(1), pb(2))), _mm_add_ps(pa(0), pa(1)));
        break;
      case 4:
        r = _mm_add_ps(_mm_add_ps(_mm_add_ps(pa(0), pa(1)), _mm_add_ps(pa(2), pa(3))),
                       _mm_add_ps(_mm_add_ps(pb(0), pb(1)), _mm_add_ps(pb(2), pb(3))));
        break;
      default: {
        __m128 acc = _mm_setzero_ps();
        const int j0 = N & ~3;
        for (int j = 0; j < j0; j += 4) {
          acc = _mm_add_ps(acc, _mm_add_ps(_mm_add_ps(pa(j), pa(j + 1)), _mm_add_ps(pa(j + 2), pa(j + 3))));
          acc = _mm_add_ps(acc, _mm_add_ps(_mm_add_ps(pb(j), pb(j + 1)), _mm_add_ps(pb(j + 2), pb(j + 3))));
        }
        switch (N & 3) {
          case 1: acc = _mm_add_ps(acc, _mm_add_ps(pa(j0), pb(j0))); break;
          case 2:
            acc = _mm_add_ps(acc, _mm_add_ps(_mm_add_ps(pa(j0), pa(j0 + 1)), _mm_add_ps(pb(j0), pb(j0 + 1))));
            break;
          case 3:
            acc = _mm_add_ps(acc, _mm_add_ps(pb(j0 + 1), pb(j0 + 2)));
            acc = _mm_add_ps(acc, _mm_add_ps(_mm_add_ps(pa(j0), pa(j0 + 1)), _mm_add_ps(pa(j0 + 2), pb(j0))));
            break;
          default: break;
        }
        r = acc;
      }
    }
    _mm_storeu_ps(d, r);
  } else {
    for (int k = 0; k < 2; ++k)
      for (int part = 0; part < 2; ++part)
        stf(d + 2 * k + part, N <= 4 ? cplx_short(te, x + 2 * k, N, part == 1, alt3)
                                     : cplx_grouped(te, x + 2 * k, N, part == 1));
  }
}

// The complex kernel over a window of interleaved parts (x) into d; alt3: the 16-bit N = 3 step order.
template <Path P, class S>
void cplx_kernel(const float* te, const S* x, float* d, int len, int N, bool alt3) noexcept {
  int n = 0;
  if (std::is_same_v<S, float> && len > 0 && addr(d) % 16 == 8) {  // 16-bit windows: no head
    cplx_head(te, x, d, N);
    n = 1;
  }
  for (; n + 2 <= len; n += 2) cplx_block2<P>(te, x + 2 * n, d + 2 * n, N, alt3);
  if (n < len)
    for (int part = 0; part < 2; ++part)
      stf(d + 2 * n + part, N <= 4 ? cplx_short(te, x + 2 * n, N, part == 1) : cplx_tail(te, x + 2 * n, N, part == 1));
}

// ownsFIRKernel_32fc: the complex twin; src and dst as floats (re, im interleaved), len in complex samples.
template <Path P>
void ownsFIRKernel_32fc(const float* te, const Olk32fc* src, Olk32fc* dst, int len, int N) noexcept {
  cplx_kernel<P>(te, reinterpret_cast<const float*>(src), reinterpret_cast<float*>(dst), len, N, false);
}

// ownsFIRKernel32fc_16sc: the same rules on complex 16-bit samples converted as they load; the two-output
// steps of N = 3 add ((PA0 + PA1) + (PA2 + PB0)) + (PB1 + PB2); single outputs keep the short form.
template <Path P>
void ownsFIRKernel32fc_16sc(const float* te, const Olk16sc* src, Olk32fc* dst, int len, int N) noexcept {
  cplx_kernel<P>(te, reinterpret_cast<const Olk16s*>(src), reinterpret_cast<float*>(dst), len, N, true);
}

}  // namespace olks::fir
