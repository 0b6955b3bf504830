// Recombination of the real FFT: the N/2-point complex transform Z of the samples read in pairs
// becomes the Perm spectrum X of the N real samples, and back.
//
// Forward, for k = 1 .. n/2-1 (n = N/2), Z[k] = (a, b), Z[n-k] = (c, d): s = b + d, t = a - c,
// P = s*A_k + t*B_k, Q = s*B_k - t*A_k, X[k] = (c + P, Q - d), X[n-k] = (a - P, Q - b); the middle
// bin's imaginary part is negated. Inverse, X[k] = (a, b), X[n-k] = (c, d): s = b + d, t = a - c,
// U = s*D_k + t*C_k, V = t*D_k - s*C_k, Z[k] = ((a + c) + V, (b - d) + U), Z[n-k] = ((a + c) - V,
// U - (b - d)); the middle becomes (2*re, -2*im). Every product and sum is rounded once, in that
// order, so the four-bin SSE2 steps and the single-bin steps give the same bits. Single-precision
// tables hold groups of four bins (k = 4g+1 .. 4g+4): four A (or C), then four B (or D); double-
// precision tables pairs per bin from k = 0. The data need no alignment. From AVX2 the single-
// precision groups of eight bins run first (radix_avx2.cpp), the same operations lane for lane.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"
#include "fft/radix_wide.hpp"

namespace olks::fft {

template <class T>
inline void recomb_fwd_bin(T* p, std::int64_t n, std::int64_t k, T A, T B) noexcept {
  T* zk = p + 2 * k;
  T* zm = p + 2 * (n - k);
  const T a = zk[0], b = zk[1], c = zm[0], d = zm[1];
  const T s = b + d, t = a - c;
  const T P = s * A + t * B, Q = s * B - t * A;
  zk[0] = c + P;
  zk[1] = Q - d;
  zm[0] = a - P;
  zm[1] = Q - b;
}

template <class T>
inline void recomb_inv_bin(const T* src, T* dst, std::int64_t n, std::int64_t k, T C, T D) noexcept {
  const T a = src[2 * k], b = src[2 * k + 1], c = src[2 * (n - k)], d = src[2 * (n - k) + 1];
  const T s = b + d, t = a - c;
  const T U = s * D + t * C, V = t * D - s * C;
  const T ac = a + c, bd = b - d;
  dst[2 * k] = ac + V;
  dst[2 * k + 1] = bd + U;
  dst[2 * (n - k)] = ac - V;
  dst[2 * (n - k) + 1] = U - bd;
}

namespace simd {

// Four bins k..k+3 as (re, im) lane vectors, and their mirrors n-k .. n-k-3 in the same lane order.
inline void load_bins(const Olk32f* p, __m128& re, __m128& im) noexcept {
  const __m128 lo = _mm_loadu_ps(p), hi = _mm_loadu_ps(p + 4);
  re = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
  im = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
}
inline void store_bins(Olk32f* p, __m128 re, __m128 im) noexcept {
  _mm_storeu_ps(p, _mm_unpacklo_ps(re, im));
  _mm_storeu_ps(p + 4, _mm_unpackhi_ps(re, im));
}
inline __m128 rev4(__m128 v) noexcept { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)); }

// Bins k..k+3 as (a, b) and their mirrors n-k .. n-k-3 as (c, d), lane j holding bin k+j and n-k-j.
struct Group {
  __m128 a, b, c, d;
};
inline Group load_group(const Olk32f* p, std::int64_t n, std::int64_t k) noexcept {
  Group g;
  load_bins(p + 2 * k, g.a, g.b);
  load_bins(p + 2 * (n - k - 3), g.c, g.d);
  g.c = rev4(g.c);
  g.d = rev4(g.d);
  return g;
}
inline void store_group(Olk32f* p, std::int64_t n, std::int64_t k, __m128 kre, __m128 kim, __m128 mre, __m128 mim) noexcept {
  store_bins(p + 2 * k, kre, kim);
  store_bins(p + 2 * (n - k - 3), rev4(mre), rev4(mim));
}

}  // namespace simd

// In place on the n complex values at p (Z, DC and Nyquist already formed at positions 0 and 1).
inline void ownsRealRecombFwd_32f(Olk32f* p, int n, const Olk32f* tab, detail::Level lv = detail::Level::Sse2) noexcept {
  const std::int64_t h = n / 2;
  std::int64_t k = 1;
  if (lv >= detail::Level::Avx2) k = wide::recomb_fwd_blocks<detail::Level::Avx2>(p, n, tab);
  for (; k + 3 < h; k += 4) {  // whole groups below the middle
    const Olk32f* tg = tab + 2 * (k - 1);
    const __m128 A = _mm_load_ps(tg), B = _mm_load_ps(tg + 4);
    const simd::Group z = simd::load_group(p, n, k);
    const __m128 s = _mm_add_ps(z.b, z.d), t = _mm_sub_ps(z.a, z.c);
    const __m128 P = _mm_add_ps(_mm_mul_ps(s, A), _mm_mul_ps(t, B));
    const __m128 Q = _mm_sub_ps(_mm_mul_ps(s, B), _mm_mul_ps(t, A));
    simd::store_group(p, n, k, _mm_add_ps(z.c, P), _mm_sub_ps(Q, z.d), _mm_sub_ps(z.a, P), _mm_sub_ps(Q, z.b));
  }
  for (; k < h; ++k) {
    const Olk32f* tg = tab + 8 * ((k - 1) / 4) + (k - 1) % 4;
    recomb_fwd_bin(p, n, k, tg[0], tg[4]);
  }
  p[n + 1] = -p[n + 1];
}

// From the Perm-ordered bins of src (positions 2 .. N-1) to the n complex values at dst; dst may be
// src. Positions 0 and 1 of dst are the caller's.
inline void ownsRealRecombInv_32f(const Olk32f* src, Olk32f* dst, int n, const Olk32f* tab,
                                  detail::Level lv = detail::Level::Sse2) noexcept {
  const std::int64_t h = n / 2;
  const Olk32f mre = src[n], mim = src[n + 1];
  std::int64_t k = 1;
  if (lv >= detail::Level::Avx2) k = wide::recomb_inv_blocks<detail::Level::Avx2>(src, dst, n, tab);
  for (; k + 3 < h; k += 4) {
    const Olk32f* tg = tab + 2 * (k - 1);
    const __m128 C = _mm_load_ps(tg), D = _mm_load_ps(tg + 4);
    const simd::Group x = simd::load_group(src, n, k);
    const __m128 s = _mm_add_ps(x.b, x.d), t = _mm_sub_ps(x.a, x.c);
    const __m128 U = _mm_add_ps(_mm_mul_ps(s, D), _mm_mul_ps(t, C));
    const __m128 V = _mm_sub_ps(_mm_mul_ps(t, D), _mm_mul_ps(s, C));
    const __m128 ac = _mm_add_ps(x.a, x.c), bd = _mm_sub_ps(x.b, x.d);
    simd::store_group(dst, n, k, _mm_add_ps(ac, V), _mm_add_ps(bd, U), _mm_sub_ps(ac, V), _mm_sub_ps(U, bd));
  }
  for (; k < h; ++k) {
    const Olk32f* tg = tab + 8 * ((k - 1) / 4) + (k - 1) % 4;
    recomb_inv_bin(src, dst, n, k, tg[0], tg[4]);
  }
  dst[n] = mre * 2.0f;
  dst[n + 1] = mim * -2.0f;
}

// The layouts: Perm to Pack and CCS inside the destination, and a Pack or CCS source read into Perm
// order in the destination (source and destination may be one vector).
template <class T>
inline void perm_to_pack(T* p, std::int64_t N) noexcept {
  if (N <= 2) return;
  const T nyq = p[1];
  for (std::int64_t i = 1; i < N - 1; ++i) p[i] = p[i + 1];
  p[N - 1] = nyq;
}
// Values of a CCS spectrum of N samples: the bins 0 .. N/2 as pairs (N + 2 for even N, N + 1 for odd).
constexpr std::int64_t ccs_values(std::int64_t N) noexcept { return 2 * (N / 2 + 1); }
// Values a CCS inverse reads: all but the imaginary part of X[N/2] (and of X[0] for a single sample).
constexpr std::int64_t ccs_read(std::int64_t N) noexcept { return N == 1 ? 1 : N + 1; }

template <class T>
inline void perm_to_ccs(T* p, std::int64_t N) noexcept {
  if (N != 1) {
    p[N] = p[1];
    p[N + 1] = 0;
  }
  p[1] = 0;
}
template <class T>
inline void pack_to_perm(const T* s, T* d, std::int64_t N) noexcept {
  const T r0 = s[0], nyq = s[N - 1];
  for (std::int64_t i = N - 2; i >= 1; --i) d[i + 1] = s[i];
  d[0] = r0;
  if (N > 1) d[1] = nyq;
}
template <class T>
inline void ccs_to_perm(const T* s, T* d, std::int64_t N) noexcept {
  d[0] = s[0];
  if (N > 1) d[1] = s[N];
  for (std::int64_t i = 2; i < N; ++i) d[i] = s[i];
}

}  // namespace olks::fft
