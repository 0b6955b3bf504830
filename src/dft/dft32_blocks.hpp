// The lanes, butterflies and block bodies of the single-precision mixed-radix kernels, written once for
// every level on the lane trait (core/detail/simd.hpp): the baseline kernels (dft32_kernels.hpp) run the
// SSE2 instances, dft32_avx2.cpp the AVX2 ones. The butterflies and twiddle products are written over a
// complex type Z whose parts are one float (Olk32fc) or a register of lanes with the same operators
// (Vc<L>), one IEEE operation per lane either way, so every lane is the same sequence of roundings as
// the one-value rule. Internal linkage: each level's copy stays in its own translation unit.
//
// A register of complex values holds their parts apart (Vc: re lanes, im lanes), in the order the
// level's in-part shuffles give: natural at SSE2, positions 0 1 4 5 2 3 6 7 at AVX2, for data and
// twiddles alike; the stores undo it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"
#include "core/detail/simd.hpp"

namespace olks::dft32 {

using C = Olk32fc;
using Idx = std::ptrdiff_t;

namespace {

#define OLKS_DFT32_INLINE [[gnu::always_inline]] inline

using detail::Level;
template <Level L> using Lanes = detail::simd<L, float>;

// One part of n values with the scalar operators.
template <Level L> struct Fl {
  typename Lanes<L>::V v;
};
template <Level L> OLKS_DFT32_INLINE Fl<L> operator+(Fl<L> a, Fl<L> b) noexcept { return {Lanes<L>::add(a.v, b.v)}; }
template <Level L> OLKS_DFT32_INLINE Fl<L> operator-(Fl<L> a, Fl<L> b) noexcept { return {Lanes<L>::sub(a.v, b.v)}; }
template <Level L> OLKS_DFT32_INLINE Fl<L> operator*(Fl<L> a, Fl<L> b) noexcept { return {Lanes<L>::mul(a.v, b.v)}; }
template <Level L> OLKS_DFT32_INLINE Fl<L> operator*(float c, Fl<L> a) noexcept {
  return {Lanes<L>::mul(Lanes<L>::set1(c), a.v)};
}
template <Level L> OLKS_DFT32_INLINE Fl<L> operator-(Fl<L> a) noexcept { return {Lanes<L>::neg(a.v)}; }
// n complex values.
template <Level L> struct Vc {
  Fl<L> re, im;
};

// ---- complex lanes ------------------------------------------------------------------------------
template <Level L> OLKS_DFT32_INLINE Vc<L> split(typename Lanes<L>::V a, typename Lanes<L>::V b) noexcept {
  return {{Lanes<L>::evens(a, b)}, {Lanes<L>::odds(a, b)}};
}
// n consecutive complex values, and back.
template <Level L> OLKS_DFT32_INLINE Vc<L> cload(const C* p) noexcept {
  return split<L>(Lanes<L>::load(&p[0].re), Lanes<L>::load(&p[Lanes<L>::n / 2].re));
}
template <Level L> OLKS_DFT32_INLINE void cstore(C* p, Vc<L> z) noexcept {
  Lanes<L>::store(&p[0].re, Lanes<L>::unpacklo(z.re.v, z.im.v));
  Lanes<L>::store(&p[Lanes<L>::n / 2].re, Lanes<L>::unpackhi(z.re.v, z.im.v));
}
// Where the complex values of a gather or scatter are: p + k·st, p + o[k] + d, and at(k + h).
template <class T> struct Strided {
  T* p;
  Idx st;
  OLKS_DFT32_INLINE T* operator()(int k) const noexcept { return p + k * st; }
};
struct Offsets {
  const C* p;
  const Idx* o;
  Idx d;
  OLKS_DFT32_INLINE const C* operator()(int k) const noexcept { return p + o[k] + d; }
};
template <class At> struct From {
  At at;
  int h;
  OLKS_DFT32_INLINE auto operator()(int k) const noexcept { return at(k + h); }
};
// The values at(0), at(1), … at(n - 1).
template <Level L, class At> OLKS_DFT32_INLINE Vc<L> cgather(const At& at) noexcept {
  return split<L>(Lanes<L>::load_pairs(at), Lanes<L>::load_pairs(From<At>{at, Lanes<L>::n / 2}));
}
// p[0], p[st], … p[(n - 1)·st], and back.
template <Level L> OLKS_DFT32_INLINE Vc<L> cgather(const C* p, Idx st) noexcept { return cgather<L>(Strided<const C>{p, st}); }
template <Level L> OLKS_DFT32_INLINE void cscatter(C* p, Idx st, Vc<L> z) noexcept {
  Lanes<L>::store_pairs(Lanes<L>::unpacklo(z.re.v, z.im.v), Strided<C>{p, st});
  Lanes<L>::store_pairs(Lanes<L>::unpackhi(z.re.v, z.im.v), Strided<C>{p + Lanes<L>::n / 2 * st, st});
}
template <Level L> OLKS_DFT32_INLINE Vc<L> csplat(C w) noexcept { return {{Lanes<L>::set1(w.re)}, {Lanes<L>::set1(w.im)}}; }

// ---- butterflies and twiddle products -----------------------------------------------------------
template <class Z>
OLKS_DFT32_INLINE Z cadd(Z a, Z b) noexcept { return {a.re + b.re, a.im + b.im}; }
template <class Z>
OLKS_DFT32_INLINE Z csub(Z a, Z b) noexcept { return {a.re - b.re, a.im - b.im}; }

// x·w forward, x·conj(w) inverse.
template <bool Inv, class Z>
OLKS_DFT32_INLINE Z twiddle(Z x, Z w) noexcept {
  if constexpr (!Inv) return {x.re * w.re - x.im * w.im, x.im * w.re + x.re * w.im};
  else return {x.re * w.re + x.im * w.im, x.im * w.re - x.re * w.im};
}

inline constexpr float kC3 = -0.5f, kS3 = -0.8660254f;
inline constexpr float kC51 = 0.309017f, kC52 = -0.809017f, kS51 = -0.95105654f, kS52 = -0.58778524f;

// Twiddle entry of source element (q, j), j >= 1, of a record of radix r.
inline Idx tw_index(int r, Idx q, int j) noexcept {
  if (r == 2) return q;
  if (r <= 5) return (r - 1) * q + (j - 1);
  return r * q + j;
}

// a[0..R-1] -> y[0..R-1].
template <int R, bool Inv, class Z>
OLKS_DFT32_INLINE void bfly(const Z* a, Z* y) noexcept {
  if constexpr (R == 2) {
    const Z y0 = cadd(a[0], a[1]), y1 = csub(a[0], a[1]);
    y[0] = y0;
    y[1] = y1;
  } else if constexpr (R == 3) {
    const Z S = cadd(a[1], a[2]), D = csub(a[1], a[2]);
    const Z T = {a[0].re + kC3 * S.re, a[0].im + kC3 * S.im};
    const Z y0 = cadd(a[0], S);
    Z y1, y2;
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
    const Z A = cadd(a[0], a[2]), B = csub(a[0], a[2]), Cc = cadd(a[1], a[3]), E = csub(a[1], a[3]);
    const Z p = {B.re + E.im, B.im - E.re}, m = {B.re - E.im, B.im + E.re};
    y[0] = cadd(A, Cc);
    y[2] = csub(A, Cc);
    y[1] = Inv ? m : p;
    y[3] = Inv ? p : m;
  } else {
    static_assert(R == 5);
    const Z S1 = cadd(a[1], a[4]), D1 = csub(a[1], a[4]), S2 = cadd(a[2], a[3]), D2 = csub(a[2], a[3]);
    const Z y0 = {a[0].re + S1.re + S2.re, a[0].im + S1.im + S2.im};
    const Z T1 = {a[0].re + kC51 * S1.re + kC52 * S2.re, a[0].im + kC51 * S1.im + kC52 * S2.im};
    const Z T2 = {a[0].re + kC52 * S1.re + kC51 * S2.re, a[0].im + kC52 * S1.im + kC51 * S2.im};
    Z U1 = {kS51 * D1.re + kS52 * D2.re, kS51 * D1.im + kS52 * D2.im};
    Z U2 = {kS52 * D1.re - kS51 * D2.re, kS52 * D1.im - kS51 * D2.im};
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

// ---- block bodies ---------------------------------------------------------------------------------
// Innermost kernels from sub-transform u on, Wd per register (Wd = 1: one value): ld(o, d) reads
// input d past the Wd offsets o, st(p, stride, v) writes the Wd outputs p, p + stride, …; returns the
// first sub-transform u left (whole registers only).
template <int Wd, int M, bool Inv, class V, class Ld, class St>
OLKS_DFT32_INLINE Idx prime_lanes(Idx s, C* dst, int r, int count, const std::int32_t* digit, Idx u, const Ld& ld,
                                  const St& st) noexcept {
  const Idx U = static_cast<Idx>(count) * r, rs = r * s;
  int g = static_cast<int>(u / r), j = static_cast<int>(u % r);  // u = g·r + j
  for (; u + Wd <= U; u += Wd) {
    Idx o[Wd];
    for (int l = 0; l < Wd; ++l) {
      o[l] = (digit ? digit[g] : 0) + j * s;
      if (++j == r) j = 0, ++g;
    }
    V a[M], y[M];
    for (int n = 0; n < M; ++n) a[n] = ld(o, n * rs);
    bfly<M, Inv>(a, y);
    for (int q = 0; q < M; ++q) st(dst + u * M + q, M, y[q]);
  }
  return u;
}

// Positions q0, q0 + n, … below q1 of the group at base of a radix-R pass (m positions per
// sub-transform, twiddles W), n positions a register; put(i, v) stores the n outputs from i.
template <Level L, int R, bool Inv, class Put>
OLKS_DFT32_INLINE void rows_block(const C* src, Idx base, Idx q0, Idx q1, Idx m, const C* W, const Put& put) noexcept {
  constexpr Idx st = R == 2 ? 1 : R - 1;  // twiddle entries from q to q+1
  for (Idx q = q0; q < q1; q += Lanes<L>::n) {
    Vc<L> a[R], y[R];
    a[0] = cload<L>(src + base + q);
    for (int j = 1; j < R; ++j) {
      const C* w = W + tw_index(R, q, j);
      a[j] = twiddle<Inv>(cload<L>(src + base + q + j * m), st == 1 ? cload<L>(w) : cgather<L>(w, st));
    }
    bfly<R, Inv>(a, y);
    for (int p = 0; p < R; ++p) put(base + q + p * m, y[p]);
  }
}

// Positions 0 and qv … m-1 of the n groups from base, one group a lane (one twiddle for all);
// scatter(i, stride, v) stores the n outputs i, i + stride, ….
template <Level L, int R, bool Inv, class Scatter>
OLKS_DFT32_INLINE void column_block(const C* src, Idx base, Idx m, Idx qv, const C* W, const Scatter& scatter) noexcept {
  const Idx gl = R * m;
  for (Idx q = 0; q < m; q = q == 0 ? qv : q + 1) {
    Vc<L> a[R], y[R];
    a[0] = cgather<L>(src + base + q, gl);
    for (int j = 1; j < R; ++j) {
      const Vc<L> x = cgather<L>(src + base + q + j * m, gl);
      a[j] = q == 0 ? x : twiddle<Inv>(x, csplat<L>(W[tw_index(R, q, j)]));
    }
    bfly<R, Inv>(a, y);
    for (int p = 0; p < R; ++p) scatter(base + q + p * m, gl, y[p]);
  }
}

// Positions q … q + n/2 - 1 of groups 0 … 2k-1, two groups a register (the same twiddles for both),
// interleaved source and destination; returns 2k. The wider levels only: at SSE2 the positions of one
// group fill a register.
template <Level L, int R, bool Inv>
OLKS_DFT32_INLINE int pair_groups_block(const C* src, C* dst, Idx m, int count, const C* W, Idx q) noexcept {
  using S = Lanes<L>;
  constexpr Idx st = R == 2 ? 1 : R - 1;
  const Idx gl = R * m;
  Vc<L> w[R];
  for (int j = 1; j < R; ++j) {
    const C* t = W + tw_index(R, q, j);
    const auto a = S::load_pairs(Strided<const C>{t, st});
    w[j] = split<L>(a, a);
  }
  int g = 0;
  for (; g + 2 <= count; g += 2) {
    const C* s0 = src + g * gl + q;
    Vc<L> a[R], y[R];
    a[0] = split<L>(S::load(&s0[0].re), S::load(&s0[gl].re));
    for (int j = 1; j < R; ++j) a[j] = twiddle<Inv>(split<L>(S::load(&s0[j * m].re), S::load(&s0[gl + j * m].re)), w[j]);
    bfly<R, Inv>(a, y);
    C* d0 = dst + g * gl + q;
    for (int p = 0; p < R; ++p) {
      S::store(&d0[p * m].re, S::unpacklo(y[p].re.v, y[p].im.v));
      S::store(&d0[gl + p * m].re, S::unpackhi(y[p].re.v, y[p].im.v));
    }
  }
  return g;
}

}  // namespace
}  // namespace olks::dft32
