// Radix passes of the single-precision complex FFT (8 to 1024 points) and the kernels that fold the
// bit-reversal permutation into their first pass.
//
// One decimation-in-time sequence on data in bit-reversed order: a radix-8 first pass (odd orders:
// two 4-point DFTs and the eighth-root step) or a radix-16 first pass (even orders: four 4-point DFTs
// and one radix-4 butterfly with the first block of the 16-point level), then radix-4 passes of spans
// 8, 32, 128 or 16, 64, 256 while 4*span <= N. Products: forward x*w = (xr*wr - xi*wi, xi*wr + xr*wi),
// inverse x*conj(w) = (xr*wr + xi*wi, xi*wr - xr*wi), each product rounded before its one sum; the
// eighth roots use 0x3F3504F4 (one unit above the float nearest to sqrt(1/2)). The inverse differs
// only in the sign of -i*d in the 4-point DFT, the conjugating product and the exchange of f -/+ i*h.
//
// The SIMD kernels hold N points in the blocked layout (groups of four: four real parts, then four
// imaginary parts) in the destination when it is 16-byte aligned and not the source, otherwise in
// the work buffer; separate arrays use four entries of each array as a group, in the arrays when
// both are aligned, otherwise in the buffer. Whatever the grouping, each output is the same sequence
// of roundings, so every kernel gives the bits of passes_rule (the element-by-element reference).
// The kernels take the specification's level last: from AVX2 (and N >= 32) the blocks of
// radix_avx2.cpp run (radix_wide_body.hpp), with the same bits.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "core/detail/level.hpp"
#include "core/detail/log2.hpp"
#include "fft/bitrev.hpp"
#include "fft/fft_mem.hpp"
#include "fft/radix_wide.hpp"
#include "fft/small_kernels.hpp"

namespace olks::fft {

inline float eighth_root_r() noexcept {
  const std::uint32_t bits = 0x3F3504F4u;
  float r;
  std::memcpy(&r, &bits, 4);
  return r;
}

// ---- the reference: natural complex arithmetic on an array in bit-reversed order -------------------

namespace rule {

template <Dir D>
inline Olk32fc prod(Olk32fc x, Olk32f wr, Olk32f wi) noexcept {
  if constexpr (D == Dir::Fwd) return {x.re * wr - x.im * wi, x.im * wr + x.re * wi};
  else return {x.re * wr + x.im * wi, x.im * wr - x.re * wi};
}

// 4-point DFT of u0..u3 in bit-reversed order, results in natural order.
template <Dir D>
inline void dft4(const Olk32fc* u, Olk32fc* U) noexcept {
  const Olk32fc a = add(u[0], u[1]), b = sub(u[0], u[1]), c = add(u[2], u[3]), d = sub(u[2], u[3]);
  const Olk32fc t = D == Dir::Fwd ? Olk32fc{d.im, -d.re} : Olk32fc{-d.im, d.re};
  U[0] = add(a, c);
  U[1] = add(b, t);
  U[2] = sub(a, c);
  U[3] = sub(b, t);
}

// Radix-4 butterfly: legs at x[0], x[s], x[2s], x[3s]; tb the twiddle block, j the position in it.
template <Dir D>
inline void butterfly(Olk32fc a, Olk32fc b, Olk32fc c, Olk32fc d, const Olk32f* tb, int j, Olk32fc* y0,
                      Olk32fc* y1, Olk32fc* y2, Olk32fc* y3) noexcept {
  const Olk32fc b2 = prod<D>(b, tb[8 + j], tb[12 + j]);
  const Olk32fc c1 = prod<D>(c, tb[j], tb[4 + j]);
  const Olk32fc d3 = prod<D>(d, tb[16 + j], tb[20 + j]);
  const Olk32fc g = add(c1, d3), h = sub(c1, d3), e = add(a, b2), f = sub(a, b2);
  *y0 = add(e, g);
  *y2 = sub(e, g);
  const Olk32fc fmih{f.re + h.im, f.im - h.re}, fpih{f.re - h.im, f.im + h.re};
  *y1 = D == Dir::Fwd ? fmih : fpih;
  *y3 = D == Dir::Fwd ? fpih : fmih;
}

}  // namespace rule

// The whole sequence on x (N points in bit-reversed order, in place, natural order out).
template <Dir D>
inline void passes_rule(Olk32fc* x, std::int64_t N, const Olk32f* tw) noexcept {
  const int k = detail::ceil_log2(N);
  const Olk32f r = eighth_root_r();
  const Olk32f w8re[4] = {1, r, 0, -r}, w8im[4] = {0, -r, -1, -r};
  if (k % 2 == 1) {
    for (std::int64_t m = 0; m < N; m += 8) {
      Olk32fc E[4], O[4];
      rule::dft4<D>(x + m, E);
      rule::dft4<D>(x + m + 4, O);
      for (int j = 0; j < 4; ++j) {
        const Olk32fc T = rule::prod<D>(O[j], w8re[j], w8im[j]);
        x[m + j] = add(E[j], T);
        x[m + 4 + j] = sub(E[j], T);
      }
    }
  } else {
    for (std::int64_t m = 0; m < N; m += 16) {
      Olk32fc U[4][4];
      for (int q = 0; q < 4; ++q) rule::dft4<D>(x + m + 4 * q, U[q]);
      for (int j = 0; j < 4; ++j)
        rule::butterfly<D>(U[0][j], U[1][j], U[2][j], U[3][j], tw, j, &x[m + j], &x[m + 4 + j], &x[m + 8 + j],
                           &x[m + 12 + j]);
    }
  }
  const Olk32f* lvl = tw + (k % 2 == 1 ? 0 : 24);
  for (std::int64_t s = k % 2 == 1 ? 8 : 16; 4 * s <= N; lvl += 6 * s, s *= 4) {
    for (std::int64_t b = 0; b < N; b += 4 * s) {
      for (std::int64_t p = 0; p < s; ++p) {
        Olk32fc* y = x + b + p;
        rule::butterfly<D>(y[0], y[s], y[2 * s], y[3 * s], lvl + 24 * (p / 4), static_cast<int>(p % 4), &y[0], &y[s],
                           &y[2 * s], &y[3 * s]);
      }
    }
  }
}

// ---- SSE2 ---------------------------------------------------------------------------------------

namespace simd {

struct V { __m128 re, im; };

inline V vadd(V a, V b) noexcept { return {_mm_add_ps(a.re, b.re), _mm_add_ps(a.im, b.im)}; }
inline V vsub(V a, V b) noexcept { return {_mm_sub_ps(a.re, b.re), _mm_sub_ps(a.im, b.im)}; }

template <Dir D>
inline V vprod(V x, __m128 wr, __m128 wi) noexcept {
  if constexpr (D == Dir::Fwd)
    return {_mm_sub_ps(_mm_mul_ps(x.re, wr), _mm_mul_ps(x.im, wi)), _mm_add_ps(_mm_mul_ps(x.im, wr), _mm_mul_ps(x.re, wi))};
  else
    return {_mm_add_ps(_mm_mul_ps(x.re, wr), _mm_mul_ps(x.im, wi)), _mm_sub_ps(_mm_mul_ps(x.im, wr), _mm_mul_ps(x.re, wi))};
}

inline __m128 vneg(__m128 x) noexcept { return _mm_xor_ps(x, _mm_set1_ps(-0.0f)); }

template <Dir D>
inline void vdft4(const V* u, V* U) noexcept {
  const V a = vadd(u[0], u[1]), b = vsub(u[0], u[1]), c = vadd(u[2], u[3]), d = vsub(u[2], u[3]);
  const V t = D == Dir::Fwd ? V{d.im, vneg(d.re)} : V{vneg(d.im), d.re};
  U[0] = vadd(a, c);
  U[1] = vadd(b, t);
  U[2] = vsub(a, c);
  U[3] = vsub(b, t);
}

template <Dir D>
inline void vbutterfly(V a, V b, V c, V d, const Olk32f* tb, V* y) noexcept {
  const V b2 = vprod<D>(b, _mm_load_ps(tb + 8), _mm_load_ps(tb + 12));
  const V c1 = vprod<D>(c, _mm_load_ps(tb), _mm_load_ps(tb + 4));
  const V d3 = vprod<D>(d, _mm_load_ps(tb + 16), _mm_load_ps(tb + 20));
  const V g = vadd(c1, d3), h = vsub(c1, d3), e = vadd(a, b2), f = vsub(a, b2);
  y[0] = vadd(e, g);
  y[2] = vsub(e, g);
  const V fmih{_mm_add_ps(f.re, h.im), _mm_sub_ps(f.im, h.re)}, fpih{_mm_sub_ps(f.re, h.im), _mm_add_ps(f.im, h.re)};
  y[1] = D == Dir::Fwd ? fmih : fpih;
  y[3] = D == Dir::Fwd ? fpih : fmih;
}

inline void transpose(V* x) noexcept {
  _MM_TRANSPOSE4_PS(x[0].re, x[1].re, x[2].re, x[3].re);
  _MM_TRANSPOSE4_PS(x[0].im, x[1].im, x[2].im, x[3].im);
}

// Four complex points at any float alignment as one lane vector.
inline V gather4(const Olk32fc* p0, const Olk32fc* p1, const Olk32fc* p2, const Olk32fc* p3) noexcept {
  // 8-byte loads that clear the upper half (no merge with an old register value), then movhps
  const auto low = [](const Olk32fc* p) { return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))); };
  const __m128 lo = _mm_loadh_pi(low(p0), reinterpret_cast<const __m64*>(p1));
  const __m128 hi = _mm_loadh_pi(low(p2), reinterpret_cast<const __m64*>(p3));
  return {_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))};
}

// Where the 4-point DFTs find their inputs: fetch(t, u) gives, for the four DFTs numbered t[0..3]
// (entries 4t .. 4t+3 of the bit-reversed sequence), u[i] = input i of each, lane l for DFT t[l].
struct FromBitRev {  // interleaved data already in bit-reversed order
  const Olk32fc* x;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    for (int i = 0; i < 4; ++i) u[i] = gather4(x + 4 * t[0] + i, x + 4 * t[1] + i, x + 4 * t[2] + i, x + 4 * t[3] + i);
  }
};
struct FromNatural {  // interleaved data in natural order, through the index list
  const Olk32fc* x;
  const std::int32_t* e;
  std::int64_t Q;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    const std::int64_t off[4] = {0, 2 * Q, Q, 3 * Q};
    const Olk32fc* p[4] = {x + e[t[0]] / 2, x + e[t[1]] / 2, x + e[t[2]] / 2, x + e[t[3]] / 2};
    for (int i = 0; i < 4; ++i) u[i] = gather4(p[0] + off[i], p[1] + off[i], p[2] + off[i], p[3] + off[i]);
  }
};
struct FromBitRevSplit {  // separate arrays already in bit-reversed order
  const Olk32f* re;
  const Olk32f* im;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    for (int l = 0; l < 4; ++l) u[l] = {_mm_loadu_ps(re + 4 * t[l]), _mm_loadu_ps(im + 4 * t[l])};
    transpose(u);
  }
};
struct FromNaturalSplit {  // separate arrays in natural order, through the index list
  const Olk32f* re;
  const Olk32f* im;
  const std::int32_t* e;
  std::int64_t Q;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    const std::int64_t off[4] = {0, 2 * Q, Q, 3 * Q};
    const std::int64_t r[4] = {e[t[0]] / 2, e[t[1]] / 2, e[t[2]] / 2, e[t[3]] / 2};
    for (int i = 0; i < 4; ++i) {
      const std::int64_t o = off[i];
      u[i] = {_mm_setr_ps(re[r[0] + o], re[r[1] + o], re[r[2] + o], re[r[3] + o]),
              _mm_setr_ps(im[r[0] + o], im[r[1] + o], im[r[2] + o], im[r[3] + o])};
    }
  }
};

// The working area: group g at re + S*g and im + S*g (S = 8 blocked, 4 for separate arrays).
template <int S>
struct Area {
  Olk32f* re;
  Olk32f* im;
  V load(std::int64_t g) const noexcept { return {_mm_load_ps(re + S * g), _mm_load_ps(im + S * g)}; }
  void store(std::int64_t g, V v) const noexcept {
    _mm_store_ps(re + S * g, v.re);
    _mm_store_ps(im + S * g, v.im);
  }
};

// First pass: every run of 8 (odd order) or 16 (even order) entries becomes its DFT.
template <Dir D, int S, class Src>
inline void first_pass(const Src& src, const Area<S>& w, std::int64_t N, const Olk32f* tw) noexcept {
  const int k = detail::ceil_log2(N);
  V u[4], U[4];
  if (k % 2 == 1) {
    const Olk32f r = eighth_root_r();
    const __m128 w8re = _mm_setr_ps(1, r, 0, -r), w8im = _mm_setr_ps(0, -r, -1, -r);
    // Two runs of 8 at a time: DFTs E, O of the first run, then of the second.
    const std::int64_t step = N >= 16 ? 4 : 2;
    for (std::int64_t q = 0; q < N / 4; q += step) {
      const std::int64_t t[4] = {q, q + 1, q + (step == 4 ? 2 : 0), q + (step == 4 ? 3 : 1)};
      src.fetch(t, u);
      vdft4<D>(u, U);
      transpose(U);
      for (int h = 0; h < step / 2; ++h) {
        const V T = vprod<D>(U[2 * h + 1], w8re, w8im);
        w.store(q + 2 * h, vadd(U[2 * h], T));
        w.store(q + 2 * h + 1, vsub(U[2 * h], T));
      }
    }
  } else {
    for (std::int64_t q = 0; q < N / 4; q += 4) {
      const std::int64_t t[4] = {q, q + 1, q + 2, q + 3};
      src.fetch(t, u);
      vdft4<D>(u, U);
      transpose(U);
      V y[4];
      vbutterfly<D>(U[0], U[1], U[2], U[3], tw, y);
      for (int j = 0; j < 4; ++j) w.store(q + j, y[j]);
    }
  }
}

// Where the last step puts a group: back into an area, as four interleaved pairs, or into two arrays.
struct ToInterleaved {
  Olk32f* p;
  bool a16;
  void store(std::int64_t g, V v) const noexcept {
    Olk32f* q = p + 8 * g;
    const __m128 lo = _mm_unpacklo_ps(v.re, v.im), hi = _mm_unpackhi_ps(v.re, v.im);
    if (a16) {
      _mm_store_ps(q, lo);
      _mm_store_ps(q + 4, hi);
    } else {
      _mm_storel_pi(reinterpret_cast<__m64*>(q), lo);
      _mm_storeh_pi(reinterpret_cast<__m64*>(q + 2), lo);
      _mm_storel_pi(reinterpret_cast<__m64*>(q + 4), hi);
      _mm_storeh_pi(reinterpret_cast<__m64*>(q + 6), hi);
    }
  }
};
struct ToArrays {  // stride 4: two plain arrays; stride 8 with im = re + 4: one array, blocked
  Olk32f* re;
  Olk32f* im;
  std::int64_t stride;
  void store(std::int64_t g, V v) const noexcept {
    _mm_storeu_ps(re + stride * g, v.re);
    _mm_storeu_ps(im + stride * g, v.im);
  }
};

// The radix-4 passes; the last one stores its groups through out (each group goes to the bytes it
// was read from when out is the area itself or the interleaved destination that holds the area, so
// in place is safe). Without any radix-4 pass the groups are copied from the area through out.
template <Dir D, int S, class Out>
inline void radix4_passes(const Area<S>& w, std::int64_t N, const Olk32f* tw, const Out& out) noexcept {
  const int k = detail::ceil_log2(N);
  const Olk32f* lvl = tw + (k % 2 == 1 ? 0 : 24);
  std::int64_t s = k % 2 == 1 ? 8 : 16;
  if (4 * s > N) {
    for (std::int64_t g = 0; g < N / 4; ++g) out.store(g, w.load(g));
    return;
  }
  const auto pass = [&](std::int64_t span, const Olk32f* level, const auto& dst) {
    const std::int64_t gs = span / 4;  // groups per leg
    for (std::int64_t b = 0; b < N / 4; b += span) {
      for (std::int64_t g = 0; g < gs; ++g) {
        V y[4];
        vbutterfly<D>(w.load(b + g), w.load(b + g + gs), w.load(b + g + 2 * gs), w.load(b + g + 3 * gs),
                      level + 24 * g, y);
        for (int j = 0; j < 4; ++j) dst.store(b + g + j * gs, y[j]);
      }
    }
  };
  for (; 16 * s <= N; lvl += 6 * s, s *= 4) pass(s, lvl, w);
  pass(s, lvl, out);
}

}  // namespace simd

// ---- the kernels --------------------------------------------------------------------------------

// Bit reversal and all passes from src (natural order) to dst (natural order), 8 <= N <= 1024.
template <Dir D>
inline void bitrev_passes_32fc(const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw, const std::int32_t* idx,
                               Olk8u* buf, detail::Level lv = detail::Level::Sse2) noexcept {
  if (lv >= detail::Level::Avx2 && N >= 32) {
    wide::bitrev_passes_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, src, dst, N, tw, idx, buf);
    return;
  }
  Olk32f* W = (dst != src && aligned16(dst)) ? reinterpret_cast<Olk32f*>(dst) : reinterpret_cast<Olk32f*>(buf);
  const simd::Area<8> w{W, W + 4};
  simd::first_pass<D>(simd::FromNatural{src, idx, N / 4}, w, N, tw);
  simd::radix4_passes<D>(w, N, tw, simd::ToInterleaved{reinterpret_cast<Olk32f*>(dst), aligned16(dst)});
}

template <Dir D>
inline void bitrev_passes_32f(const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N, const Olk32f* tw,
                              const std::int32_t* idx, Olk8u* buf, detail::Level lv = detail::Level::Sse2) noexcept {
  if (lv >= detail::Level::Avx2 && N >= 32) {
    wide::bitrev_passes_32f_blocks<detail::Level::Avx2>(D == Dir::Inv, sre, sim, dre, dim, N, tw, idx, buf);
    return;
  }
  Olk32f* W = reinterpret_cast<Olk32f*>(buf);
  const simd::Area<8> w{W, W + 4};
  simd::first_pass<D>(simd::FromNaturalSplit{sre, sim, idx, N / 4}, w, N, tw);
  simd::radix4_passes<D>(w, N, tw, simd::ToArrays{dre, dim, 4});
}

// All passes on data already in bit-reversed order, in place. form 1: interleaved result; any other
// value: the blocked layout.
template <Dir D>
inline void passes_32fc(Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form,
                        detail::Level lv = detail::Level::Sse2) noexcept {
  if (lv >= detail::Level::Avx2 && N >= 32) {
    wide::passes_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, x, N, tw, buf, form);
    return;
  }
  const bool inside = aligned16(x);
  Olk32f* W = inside ? reinterpret_cast<Olk32f*>(x) : reinterpret_cast<Olk32f*>(buf);
  Olk32f* px = reinterpret_cast<Olk32f*>(x);
  const simd::Area<8> w{W, W + 4};
  simd::first_pass<D>(simd::FromBitRev{x}, w, N, tw);
  if (form == 1) simd::radix4_passes<D>(w, N, tw, simd::ToInterleaved{px, inside});
  else simd::radix4_passes<D>(w, N, tw, simd::ToArrays{px, px + 4, 8});
}

template <Dir D>
inline void passes_32f(Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf,
                       detail::Level lv = detail::Level::Sse2) noexcept {
  if (lv >= detail::Level::Avx2 && N >= 32) {
    wide::passes_32f_blocks<detail::Level::Avx2>(D == Dir::Inv, re, im, N, tw, buf);
    return;
  }
  const bool inside = aligned16(re) && aligned16(im);
  Olk32f* wre = inside ? re : reinterpret_cast<Olk32f*>(buf);
  Olk32f* wim = inside ? im : reinterpret_cast<Olk32f*>(buf) + N;
  const simd::Area<4> w{wre, wim};
  simd::first_pass<D>(simd::FromBitRevSplit{re, im}, w, N, tw);
  simd::radix4_passes<D>(w, N, tw, simd::ToArrays{re, im, 4});
}

}  // namespace olks::fft
