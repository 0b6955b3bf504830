// Single-precision mixed-radix kernels of the any-length DFT: the butterflies of lengths 2, 3, 4, 5 and
// of any odd length, the innermost kernels (short DFTs read with a stride straight from the caller's
// input) and the radix passes (twiddle, then butterfly) over groups of sub-transforms.
//
// Every product and sum is one single-precision IEEE operation in the order written here (no fused
// multiply-add): the results of a kernel do not depend on where its data lie. The inverse twins use
// conj(w) for the twiddles and the mirrored butterflies; nothing is scaled. A butterfly reads all its
// inputs before it writes, so passes run in place. Data sources and sinks are small views (interleaved
// complex or separate real and imaginary arrays) so one kernel serves both layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <olks/types.h>

namespace olks::dft32 {

using C = Olk32fc;
using Idx = std::ptrdiff_t;

inline C cadd(C a, C b) noexcept { return {a.re + b.re, a.im + b.im}; }
inline C csub(C a, C b) noexcept { return {a.re - b.re, a.im - b.im}; }

// x·w forward, x·conj(w) inverse.
template <bool Inv>
inline C twiddle(C x, C w) noexcept {
  if constexpr (!Inv) return {x.re * w.re - x.im * w.im, x.im * w.re + x.re * w.im};
  else return {x.re * w.re + x.im * w.im, x.im * w.re - x.re * w.im};
}

inline constexpr float kC3 = -0.5f, kS3 = -0.8660254f;
inline constexpr float kC51 = 0.309017f, kC52 = -0.809017f, kS51 = -0.95105654f, kS52 = -0.58778524f;

// ---- views -------------------------------------------------------------------------------------
struct InC {
  const C* p;
  C operator[](Idx i) const noexcept { return p[i]; }
  InC at(Idx o) const noexcept { return {p + o}; }
};
struct InS {
  const float* re;
  const float* im;
  C operator[](Idx i) const noexcept { return {re[i], im[i]}; }
  InS at(Idx o) const noexcept { return {re + o, im + o}; }
};
struct OutC {
  C* p;
  void put(Idx i, C v) const noexcept { p[i] = v; }
  OutC at(Idx o) const noexcept { return {p + o}; }
};
struct OutS {
  float* re;
  float* im;
  void put(Idx i, C v) const noexcept { re[i] = v.re; im[i] = v.im; }
  OutS at(Idx o) const noexcept { return {re + o, im + o}; }
};

// ---- direct tables: m twiddles exp(-2πik/m), then 2m indices 2·(t mod m) -------------------------
inline const C* dir_twiddles(const void* t) noexcept { return static_cast<const C*>(t); }
inline const std::int32_t* dir_index(const void* t, int m) noexcept {
  return reinterpret_cast<const std::int32_t*>(static_cast<const C*>(t) + m);
}

// ---- butterflies on a[0..R-1] -> y[0..R-1] --------------------------------------------------------
template <int R, bool Inv>
inline void bfly(const C* a, C* y) noexcept {
  if constexpr (R == 2) {
    const C y0 = cadd(a[0], a[1]), y1 = csub(a[0], a[1]);
    y[0] = y0;
    y[1] = y1;
  } else if constexpr (R == 3) {
    const C S = cadd(a[1], a[2]), D = csub(a[1], a[2]);
    const C T = {a[0].re + kC3 * S.re, a[0].im + kC3 * S.im};
    const C y0 = cadd(a[0], S);
    C y1, y2;
    if constexpr (!Inv) {
      y1 = {T.re - kS3 * D.im, T.im + kS3 * D.re};
      y2 = {T.re + kS3 * D.im, T.im - kS3 * D.re};
    } else {
      y1 = {T.re + kS3 * D.im, T.im - kS3 * D.re};
      y2 = {T.re - kS3 * D.im, T.im + kS3 * D.re};
    }
    y[0] = y0;
    y[1] = y1;
    y[2] = y2;
  } else if constexpr (R == 4) {
    const C A = cadd(a[0], a[2]), B = csub(a[0], a[2]), Cc = cadd(a[1], a[3]), E = csub(a[1], a[3]);
    const C p = {B.re + E.im, B.im - E.re}, m = {B.re - E.im, B.im + E.re};
    y[0] = cadd(A, Cc);
    y[2] = csub(A, Cc);
    y[1] = Inv ? m : p;
    y[3] = Inv ? p : m;
  } else {
    static_assert(R == 5);
    const C S1 = cadd(a[1], a[4]), D1 = csub(a[1], a[4]), S2 = cadd(a[2], a[3]), D2 = csub(a[2], a[3]);
    const C y0 = {a[0].re + S1.re + S2.re, a[0].im + S1.im + S2.im};
    const C T1 = {a[0].re + kC51 * S1.re + kC52 * S2.re, a[0].im + kC51 * S1.im + kC52 * S2.im};
    const C T2 = {a[0].re + kC52 * S1.re + kC51 * S2.re, a[0].im + kC52 * S1.im + kC51 * S2.im};
    C U1 = {kS51 * D1.re + kS52 * D2.re, kS51 * D1.im + kS52 * D2.im};
    C U2 = {kS52 * D1.re - kS51 * D2.re, kS52 * D1.im - kS51 * D2.im};
    if constexpr (Inv) {
      U1 = {-U1.re, -U1.im};
      U2 = {-U2.re, -U2.im};
    }
    y[0] = y0;
    y[1] = {T1.re - U1.im, T1.im + U1.re};
    y[4] = {T1.re + U1.im, T1.im - U1.re};
    y[2] = {T2.re - U2.im, T2.im + U2.re};
    y[3] = {T2.re + U2.im, T2.im - U2.re};
  }
}

// Four floats of a symmetric pair in a scratch area: sum re, sum im, difference re, difference im.
inline void put_pair(float* p, C S, C D) noexcept {
  p[0] = S.re;
  p[1] = S.im;
  p[2] = D.re;
  p[3] = D.im;
}

// Odd length n > 5 with its direct table: get(p) gives input p, put(q, v) takes output q. Pair sums
// and differences go to the scratch area (four floats per pair).
template <bool Inv, class Get, class Put>
inline void bfly_odd(int n, const Get& get, const Put& put, const C* tbl, float* scr) noexcept {
  const int h = (n + 1) / 2;
  const C a0 = get(0);
  C y0 = a0;
  for (int p = 1; p < h; ++p) {
    const C u = get(p), v = get(n - p);
    const C S = cadd(u, v);
    put_pair(scr + 4 * (p - 1), S, csub(u, v));
    y0 = cadd(y0, S);
  }
  put(0, y0);
  for (int q = 1; q < h; ++q) {
    C R = a0;
    float A = 0.0f, B = 0.0f;
    int t = 0;
    for (int p = 1; p < h; ++p) {
      t += q;
      if (t >= n) t -= n;
      const float* s = scr + 4 * (p - 1);
      const C w = tbl[t];
      R.re += s[0] * w.re;
      R.im += s[1] * w.re;
      A += s[3] * w.im;
      B += s[2] * w.im;
    }
    if constexpr (!Inv) {
      put(q, C{R.re - A, R.im + B});
      put(n - q, C{R.re + A, R.im - B});
    } else {
      put(q, C{R.re + A, R.im - B});
      put(n - q, C{R.re - A, R.im + B});
    }
  }
}

// Twiddle entry of source element (q, j), j >= 1, of a record of radix r.
inline Idx tw_index(int r, Idx q, int j) noexcept {
  if (r == 2) return q;
  if (r <= 5) return (r - 1) * q + (j - 1);
  return r * q + j;
}

// ---- innermost kernels ------------------------------------------------------------------------------
// Group g, sub-transform j < r: input n < M at b + j·s + n·r·s (b = digit[g], or 0 without a table);
// the M outputs at (g·r + j)·M.
template <int M, bool Inv, class In>
inline void prime_small(In src, Idx s, C* dst, int r, int count, const std::int32_t* digit) noexcept {
  for (int g = 0; g < count; ++g) {
    const Idx b = digit ? digit[g] : 0;
    for (int j = 0; j < r; ++j) {
      C a[M], y[M];
      for (int n = 0; n < M; ++n) a[n] = src[b + j * s + n * r * s];
      bfly<M, Inv>(a, y);
      C* d = dst + (static_cast<Idx>(g) * r + j) * M;
      for (int q = 0; q < M; ++q) d[q] = y[q];
    }
  }
}

// One group of odd length m > 5 (offset already applied to src).
template <bool Inv, class In>
inline void prime_odd(In src, Idx s, C* dst, int m, int r, const C* tbl, float* scr) noexcept {
  for (int j = 0; j < r; ++j) {
    C* d = dst + static_cast<Idx>(j) * m;
    const Idx base = j * s, step = r * s;
    bfly_odd<Inv>(
        m, [&](int n) { return src[base + n * step]; }, [&](int q, C v) { d[q] = v; }, tbl, scr);
  }
}

// ---- radix passes -----------------------------------------------------------------------------------
// count groups of r·m elements; element q + j·m of a group is output q of sub-transform j.
template <int R, bool Inv, class In, class Out>
inline void radix_pass(In src, Out dst, Idx m, int count, const C* W) noexcept {
  for (int g = 0; g < count; ++g) {
    const Idx base = static_cast<Idx>(g) * R * m;
    for (Idx q = 0; q < m; ++q) {
      C a[R], y[R];
      a[0] = src[base + q];
      for (int j = 1; j < R; ++j) {
        const C x = src[base + q + j * m];
        a[j] = q == 0 ? x : twiddle<Inv>(x, W[tw_index(R, q, j)]);
      }
      bfly<R, Inv>(a, y);
      for (int p = 0; p < R; ++p) dst.put(base + q + p * m, y[p]);
    }
  }
}

// One group of an odd radix r > 5.
template <bool Inv, class In, class Out>
inline void radix_odd(In src, Out dst, int r, Idx m, const C* tbl, const C* W, float* scr) noexcept {
  for (Idx q = 0; q < m; ++q) {
    bfly_odd<Inv>(
        r,
        [&](int j) {
          const C x = src[q + j * m];
          return (q == 0 || j == 0) ? x : twiddle<Inv>(x, W[r * q + j]);
        },
        [&](int p, C v) { dst.put(q + p * m, v); }, tbl, scr);
  }
}

}  // namespace olks::dft32
