// The fixed-point path of the 16-bit FFT (orders 1 to 5): Q14 tables, the radix-4 kernel on complex
// integers, the real recombinations, the 23170/32768 factor, pre-shift and interleaving.
//
// Q14: a 16-bit v stands for v/16384. A twiddle quad (C, S, -S, C) holds the Q14 cosine and sine of one
// angle; the Q14 product of (a, b) by a quad (w0, w1, w2, w3) with rounding term r (0 or 4096) is
//   re = floor(((a >> 1)*w0 + (b >> 1)*w1 + r) / 8192),  im = floor(((a >> 1)*w2 + (b >> 1)*w3 + r) / 8192),
// which is the split-halves rule 4*(h_a*w0 + h_b*w1) + floor(((l_a >> 1)*w0 + (l_b >> 1)*w1 + r) / 8192)
// (h the upper 16 bits, l the lower) written as one sum. Every value between the steps is a 64-bit
// integer: a transform of near-full-scale data whose intermediates pass 2^31 keeps them, and the final
// narrowing saturates; where no 32-bit sum would wrap, the results are those of 32-bit arithmetic. The
// data of one call (at most 33 complex values) live in a frame on the stack.
#pragma once

#include <cmath>
#include <cstdint>
#include <olks/types.h>

#include "core/detail/elem.hpp"
#include "fft/fft_mem.hpp"

namespace olks::fft {

struct C64 { std::int64_t re, im; };

inline constexpr int kFixedMaxOrder = 5;
inline constexpr std::int64_t kFixedMaxN = std::int64_t{1} << kFixedMaxOrder;

// Quarter-wave Q14 sine table of order t: S[i] = 16384 sin(2 pi i / T) rounded half up, i = 0..T/4
// (one entry below order 2); the second half of the quarter from the cosine of the complement.
template <class Mem = LibMem>
inline Olk16s* ownsInitSinTable_16s(int t, const Mem& mem = {}) noexcept {
  const std::int64_t T = std::int64_t{1} << t, q = T / 4;
  auto* S = alloc_array<Olk16s>(mem, q + 1);
  if (S == nullptr) return nullptr;
  const double step = 2.0 * 3.14159265358979323846 / static_cast<double>(T);
  for (std::int64_t i = 0; i <= q; ++i) {
    const double v = i <= T / 8 ? detail::elem::sin(static_cast<double>(i) * step) : detail::elem::cos(static_cast<double>(q - i) * step);
    S[i] = static_cast<Olk16s>(std::floor(16384.0 * v + 0.5));
  }
  return S;
}

// Twiddle quads of order n sampled from the sine table S of order t >= n: quad k = (C, S, -S, C) of
// the angle 2 pi k / 2^n. Below order 2 no kernel reads the quads; they are zero.
template <class Mem = LibMem>
inline Olk16s* ownsInitTwiddleQuads_16s(int n, const Olk16s* S, int t, const Mem& mem = {}) noexcept {
  const std::int64_t N = std::int64_t{1} << n, q = N / 4, d = std::int64_t{1} << (t - n);
  auto* w = alloc_array<Olk16s>(mem, 4 * N);
  if (w == nullptr) return nullptr;
  for (std::int64_t i = 0; i < 4 * N; ++i) w[i] = 0;
  if (N < 4) return w;
  const auto set = [w](std::int64_t k, int a, int b, int c, int e) {
    w[4 * k] = static_cast<Olk16s>(a); w[4 * k + 1] = static_cast<Olk16s>(b);
    w[4 * k + 2] = static_cast<Olk16s>(c); w[4 * k + 3] = static_cast<Olk16s>(e);
  };
  for (std::int64_t k = 0; k < q; ++k) set(k, S[(q - k) * d], S[k * d], -S[k * d], S[(q - k) * d]);
  for (std::int64_t k = q; k < N / 2; ++k) {
    const Olk16s* c = w + 4 * (k - q);
    set(k, -c[1], c[0], -c[0], -c[1]);
  }
  for (std::int64_t k = N / 2; k < N; ++k) {
    const Olk16s* c = w + 4 * (k - N / 2);
    set(k, -c[0], -c[1], -c[2], -c[3]);
  }
  return w;
}

// The Q14 product of one component: the pair (x, y) with the coefficients (w0, w1).
inline std::int64_t q14(std::int64_t x, std::int64_t y, int w0, int w1, int r = 0) noexcept {
  return ((x >> 1) * w0 + (y >> 1) * w1 + r) >> 13;
}

inline C64 q14_mul(C64 v, const Olk16s* w, int r = 0) noexcept {
  return {q14(v.re, v.im, w[0], w[1], r), q14(v.re, v.im, w[2], w[3], r)};
}

// dst[i] = src[i] * 2^k, exactly.
inline void ownsPreShift_16s32s(const Olk16s* src, std::int64_t* dst, std::int64_t count, int k) noexcept {
  for (std::int64_t i = 0; i < count; ++i) dst[i] = std::int64_t{src[i]} * (std::int64_t{1} << k);
}

// In place: Y[m] = sum y[j] exp(-2 pi i jm/n) (direction +1) or exp(+2 pi i jm/n) (-1), left in
// bit-reversed order; radix-4 decimation in frequency, a radix-2 pass last for odd log2 n.
inline void ownsFFTRadix4_32sc(C64* x, std::int64_t n, int direction, const Olk16s* quads) noexcept {
  const auto add = [](C64 a, C64 b) { return C64{a.re + b.re, a.im + b.im}; };
  const auto sub = [](C64 a, C64 b) { return C64{a.re - b.re, a.im - b.im}; };
  if (n <= 2) {
    const C64 a = x[0], b = x[1];
    x[0] = add(a, b);
    x[1] = sub(a, b);
    return;
  }
  if (direction < 0) {
    for (std::int64_t j = 1; j < n - j; ++j) { const C64 t = x[j]; x[j] = x[n - j]; x[n - j] = t; }
  }
  std::int64_t L = n;
  for (; L > 2; L /= 4) {
    const std::int64_t q = L / 4, t = n / L;
    for (C64* blk = x; blk < x + n; blk += L) {
      for (std::int64_t k = 0; k < q; ++k) {
        const C64 a = blk[k], b = blk[k + q], c = blk[k + 2 * q], d = blk[k + 3 * q];
        const C64 ac = add(a, c), bd = add(b, d), p = sub(a, c), r = sub(b, d);
        const C64 u = sub(ac, bd);
        const C64 v2{p.re + r.im, p.im - r.re};  // (a - c) - i(b - d)
        const C64 v3{p.re - r.im, p.im + r.re};  // (a - c) + i(b - d)
        blk[k] = add(ac, bd);
        if (k == 0) {
          blk[k + q] = u; blk[k + 2 * q] = v2; blk[k + 3 * q] = v3;
        } else if (2 * k == q) {
          const C64 s1 = add(p, r), s2 = sub(p, r);
          blk[k + q] = {u.im, -u.re};
          blk[k + 2 * q] = {q14(s1.im, s2.re, 11585, 11585), q14(s1.re, s2.im, -11585, 11585)};
          blk[k + 3 * q] = {q14(s1.im, s2.re, 11585, -11585), q14(s1.re, s2.im, -11585, -11585)};
        } else {
          blk[k + q] = q14_mul(u, quads + 4 * (2 * k * t));
          blk[k + 2 * q] = q14_mul(v2, quads + 4 * (k * t));
          blk[k + 3 * q] = q14_mul(v3, quads + 4 * (3 * k * t));
        }
      }
    }
  }
  if (L == 2) {
    for (std::int64_t i = 0; i < n; i += 2) {
      const C64 a = x[i], b = x[i + 1];
      x[i] = add(a, b);
      x[i + 1] = sub(a, b);
    }
  }
}

// The M-point transform Z of z[m] = x[2m] + i x[2m+1] (natural order) to X[1..M-1] of the 2M real
// points, in place; Z[0] is left for the caller. quads: order log2 2M.
inline void ownsRealRecombFwd_32sc(C64* z, std::int64_t M, const Olk16s* quads) noexcept {
  if (M == 1) return;
  for (std::int64_t k = 1; k < M / 2; ++k) {
    const C64 zk = z[k], zm = z[M - k];
    const C64 A{(zk.re + zm.re) >> 1, (zk.im + zm.im) >> 1}, B{(zk.re - zm.re) >> 1, (zk.im - zm.im) >> 1};
    const C64 D{A.re, B.im}, C{-A.im, B.re};
    const C64 P = q14_mul(C, quads + 4 * k);
    z[k] = {D.re - P.re, D.im - P.im};
    z[M - k] = {D.re + P.re, -(D.im + P.im)};
  }
  z[M / 2].im = -z[M / 2].im;
}

// A Perm spectrum (element 0 = (X0 + X[N/2], X0 - X[N/2]), element k = X[k]) to the values 2 Z[M - j]
// (element 0: 2 Z[0]), whose forward M-point transform is N z[m]; in place.
inline void ownsRealRecombInv_32sc(C64* z, std::int64_t M, const Olk16s* quads) noexcept {
  if (M == 1) return;
  for (std::int64_t k = 1; k < M / 2; ++k) {
    const C64 xk = z[k], xm = z[M - k];
    const C64 A{xk.re + xm.re, xk.im + xm.im}, B{xk.re - xm.re, xk.im - xm.im};
    const C64 D{A.re, B.im}, C{-A.im, B.re};
    const C64 P = q14_mul(C, quads + 4 * (2 * M - k), 4096);
    z[M - k] = {D.re + P.re, D.im + P.im};
    z[k] = {D.re - P.re, -(D.im - P.im)};
  }
  z[M / 2] = {2 * z[M / 2].re, -2 * z[M / 2].im};
}

// v = floor(v * 23170 / 32768), exactly.
inline void ownsMulSqrtHalf_32s_I(std::int64_t* v, std::int64_t count) noexcept {
  for (std::int64_t i = 0; i < count; ++i) v[i] = (v[i] * 23170) >> 15;
}

// Element i of the complex array is (re[i], im[i]), i < 2^order.
inline void ownsRealToCplx_16s(Olk16sc* d, const Olk16s* re, const Olk16s* im, int order) noexcept {
  for (std::int64_t i = 0; i < (std::int64_t{1} << order); ++i) d[i] = {re[i], im[i]};
}

inline void ownsCplxToReal_16sc(const Olk16sc* s, Olk16s* re, Olk16s* im, int order) noexcept {
  for (std::int64_t i = 0; i < (std::int64_t{1} << order); ++i) { re[i] = s[i].re; im[i] = s[i].im; }
}

}  // namespace olks::fft
