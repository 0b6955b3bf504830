// Bodies of the radix kernels and the real recombination at the wider levels, for level translation
// units only (radix_avx2.cpp; no FMA).
//
// The working areas are those of the SSE2 kernels (groups of four positions: four real parts, then
// four imaginary parts; or four entries of each array). A 256-bit register holds two such groups: in
// a radix-4 pass the same position of two blocks (one twiddle group for both halves) or, in the pass
// of one block, two neighbouring groups; the last two levels run in one sweep. From a natural-order
// source the first pass takes eight (or four) runs a step, a lane per run, and transposes its results
// into their groups; N = 64 runs whole in registers; N = 128 to 1024 run every level but the last two
// inside runs of N/16, a lane per run, and the last two on groups of eight positions. The large-order
// path's four-step rows and columns run L transforms side by side, a lane per transform. Every output
// is the same sequence of roundings as in the SSE2 kernels (same operations, same order), so the bits
// are the same.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_body.hpp belongs to the level translation units"
#endif

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/types.h>

#include "fft/radix_wide.hpp"

namespace olks::fft::wide {
namespace {

inline bool al16(const void* p) noexcept { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

inline int log2_int(std::int64_t n) noexcept {
  int k = 0;
  while ((std::int64_t{1} << k) < n) ++k;
  return k;
}

// One set of names for the 128- and 256-bit registers, so the butterflies are written once.
inline __m256 fadd(__m256 a, __m256 b) noexcept { return _mm256_add_ps(a, b); }
inline __m128 fadd(__m128 a, __m128 b) noexcept { return _mm_add_ps(a, b); }
inline __m256 fsub(__m256 a, __m256 b) noexcept { return _mm256_sub_ps(a, b); }
inline __m128 fsub(__m128 a, __m128 b) noexcept { return _mm_sub_ps(a, b); }
inline __m256 fmul(__m256 a, __m256 b) noexcept { return _mm256_mul_ps(a, b); }
inline __m128 fmul(__m128 a, __m128 b) noexcept { return _mm_mul_ps(a, b); }
inline __m256 vneg(__m256 x) noexcept { return _mm256_xor_ps(x, _mm256_set1_ps(-0.0f)); }
inline __m128 vneg(__m128 x) noexcept { return _mm_xor_ps(x, _mm_set1_ps(-0.0f)); }
#if defined(__AVX512F__)
inline __m512 fadd(__m512 a, __m512 b) noexcept { return _mm512_add_ps(a, b); }
inline __m512 fsub(__m512 a, __m512 b) noexcept { return _mm512_sub_ps(a, b); }
inline __m512 fmul(__m512 a, __m512 b) noexcept { return _mm512_mul_ps(a, b); }
inline __m512 vneg(__m512 x) noexcept {
  return _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(x), _mm512_set1_epi32(INT32_MIN)));
}
#endif
// L: lanes per register (16 in the AVX-512 file, 8 or 4).
template <int L> struct RegOf;
#if defined(__AVX512F__)
template <> struct RegOf<16> { using type = __m512; };
#endif
template <> struct RegOf<8> { using type = __m256; };
template <> struct RegOf<4> { using type = __m128; };
template <int L> using Reg = typename RegOf<L>::type;
template <int L> struct Lanes {};

// A value the compiler must not see through: a product by a known constant stays a product (folding
// x*(-r) into -(x*r) is exact only when rounding to nearest).
template <class R>
[[gnu::always_inline]] inline R opaque(R v) noexcept {
  __asm__("" : "+x"(v));
  return v;
}
#if defined(__AVX512F__)
[[gnu::always_inline]] inline __m512 opaque(__m512 v) noexcept {
  __asm__("" : "+v"(v));
  return v;
}
#endif

template <int L> Reg<L> fset1(float x) noexcept;
template <> inline Reg<8> fset1<8>(float x) noexcept { return _mm256_set1_ps(x); }
template <> inline Reg<4> fset1<4>(float x) noexcept { return _mm_set1_ps(x); }
#if defined(__AVX512F__)
template <> inline Reg<16> fset1<16>(float x) noexcept { return _mm512_set1_ps(x); }
#endif

template <int L>
struct VR { Reg<L> re, im; };
using V = VR<8>;
using V4 = VR<4>;

template <int L> [[gnu::always_inline]] inline VR<L> vadd(VR<L> a, VR<L> b) noexcept { return {fadd(a.re, b.re), fadd(a.im, b.im)}; }
template <int L> [[gnu::always_inline]] inline VR<L> vsub(VR<L> a, VR<L> b) noexcept { return {fsub(a.re, b.re), fsub(a.im, b.im)}; }

template <bool I, int L>
[[gnu::always_inline]] inline VR<L> vprod(VR<L> x, Reg<L> wr, Reg<L> wi) noexcept {
  if constexpr (!I) return {fsub(fmul(x.re, wr), fmul(x.im, wi)), fadd(fmul(x.im, wr), fmul(x.re, wi))};
  else return {fadd(fmul(x.re, wr), fmul(x.im, wi)), fsub(fmul(x.im, wr), fmul(x.re, wi))};
}

template <bool I, int L>
[[gnu::always_inline]] inline void vdft4(const VR<L>* u, VR<L>* U) noexcept {
  const VR<L> a = vadd(u[0], u[1]), b = vsub(u[0], u[1]), c = vadd(u[2], u[3]), d = vsub(u[2], u[3]);
  const VR<L> t = !I ? VR<L>{d.im, vneg(d.re)} : VR<L>{vneg(d.im), d.re};
  U[0] = vadd(a, c);
  U[1] = vadd(b, t);
  U[2] = vsub(a, c);
  U[3] = vsub(b, t);
}

// One twiddle group (24 floats: c re, c im, b re, b im, d re, d im) per half.
template <int L>
struct TwR { Reg<L> v[6]; };
using Tw = TwR<8>;
inline Tw tw_same(const Olk32f* tb) noexcept {
  Tw t;
  for (int i = 0; i < 6; ++i) t.v[i] = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(tb + 4 * i));
  return t;
}
inline Tw tw_pair(const Olk32f* lo, const Olk32f* hi) noexcept {
  Tw t;
  for (int i = 0; i < 6; ++i) t.v[i] = _mm256_loadu2_m128(hi + 4 * i, lo + 4 * i);
  return t;
}

template <bool I, int L>
[[gnu::always_inline]] inline void vbutterfly(VR<L> a, VR<L> b, VR<L> c, VR<L> d, const TwR<L>& t, VR<L>* y) noexcept {
  const VR<L> b2 = vprod<I>(b, t.v[2], t.v[3]);
  const VR<L> c1 = vprod<I>(c, t.v[0], t.v[1]);
  const VR<L> d3 = vprod<I>(d, t.v[4], t.v[5]);
  const VR<L> g = vadd(c1, d3), h = vsub(c1, d3), e = vadd(a, b2), f = vsub(a, b2);
  y[0] = vadd(e, g);
  y[2] = vsub(e, g);
  const VR<L> fmih{fadd(f.re, h.im), fsub(f.im, h.re)}, fpih{fsub(f.re, h.im), fadd(f.im, h.re)};
  y[1] = !I ? fmih : fpih;
  y[3] = !I ? fpih : fmih;
}

// 4x4 transposes (inside each 128-bit half).
[[gnu::always_inline]] inline void tr4(__m256& a, __m256& b, __m256& c, __m256& d) noexcept {
  const __m256 t0 = _mm256_unpacklo_ps(a, b), t1 = _mm256_unpacklo_ps(c, d), t2 = _mm256_unpackhi_ps(a, b),
               t3 = _mm256_unpackhi_ps(c, d);
  a = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
  b = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
  c = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
  d = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
}
[[gnu::always_inline]] inline void tr4(__m128& a, __m128& b, __m128& c, __m128& d) noexcept {
  const __m128 t0 = _mm_unpacklo_ps(a, b), t1 = _mm_unpacklo_ps(c, d), t2 = _mm_unpackhi_ps(a, b),
               t3 = _mm_unpackhi_ps(c, d);
  a = _mm_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
  b = _mm_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
  c = _mm_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
  d = _mm_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
}
template <int L>
[[gnu::always_inline]] inline void transpose(VR<L>* x) noexcept {
  tr4(x[0].re, x[1].re, x[2].re, x[3].re);
  tr4(x[0].im, x[1].im, x[2].im, x[3].im);
}


// 8 x 8 transpose of r[0..7] (r[k] lane l becomes r[l] lane k).
[[gnu::always_inline]] inline void tr8(__m256* r) noexcept {
  __m256 u[8];
  for (int h = 0; h < 8; h += 4) {
    const __m256 t0 = _mm256_unpacklo_ps(r[h], r[h + 1]), t1 = _mm256_unpackhi_ps(r[h], r[h + 1]);
    const __m256 t2 = _mm256_unpacklo_ps(r[h + 2], r[h + 3]), t3 = _mm256_unpackhi_ps(r[h + 2], r[h + 3]);
    u[h] = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
    u[h + 1] = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    u[h + 2] = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
    u[h + 3] = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
  }
  for (int l = 0; l < 4; ++l) {
    r[l] = _mm256_permute2f128_ps(u[l], u[4 + l], 0x20);
    r[l + 4] = _mm256_permute2f128_ps(u[l], u[4 + l], 0x31);
  }
}

#if defined(__AVX512F__)
// 16 x 16 transpose of r[0..15] (r[k] lane l becomes r[l] lane k).
[[gnu::always_inline]] inline void tr16(__m512* r) noexcept {
  __m512 t[16], u[16];
  for (int i = 0; i < 8; ++i) {
    t[2 * i] = _mm512_unpacklo_ps(r[2 * i], r[2 * i + 1]);
    t[2 * i + 1] = _mm512_unpackhi_ps(r[2 * i], r[2 * i + 1]);
  }
  for (int i = 0; i < 4; ++i) {
    u[4 * i] = _mm512_shuffle_ps(t[4 * i], t[4 * i + 2], 0x44);
    u[4 * i + 1] = _mm512_shuffle_ps(t[4 * i], t[4 * i + 2], 0xEE);
    u[4 * i + 2] = _mm512_shuffle_ps(t[4 * i + 1], t[4 * i + 3], 0x44);
    u[4 * i + 3] = _mm512_shuffle_ps(t[4 * i + 1], t[4 * i + 3], 0xEE);
  }
  for (int k = 0; k < 4; ++k) {
    const __m512 s0 = _mm512_shuffle_f32x4(u[k], u[4 + k], 0x44), s1 = _mm512_shuffle_f32x4(u[k], u[4 + k], 0xEE);
    const __m512 s2 = _mm512_shuffle_f32x4(u[8 + k], u[12 + k], 0x44), s3 = _mm512_shuffle_f32x4(u[8 + k], u[12 + k], 0xEE);
    r[k] = _mm512_shuffle_f32x4(s0, s2, 0x88);
    r[4 + k] = _mm512_shuffle_f32x4(s0, s2, 0xDD);
    r[8 + k] = _mm512_shuffle_f32x4(s1, s3, 0x88);
    r[12 + k] = _mm512_shuffle_f32x4(s1, s3, 0xDD);
  }
}
[[gnu::always_inline]] inline void tr_lanes(__m512* r) noexcept { tr16(r); }
#endif
// The L x L transpose of one register width.
[[gnu::always_inline]] inline void tr_lanes(__m256* r) noexcept { tr8(r); }

// The sources of the SSE2 kernels, eight 4-point DFTs t[0..7] at a time: u[i] lane l = input i of DFT t[l].
struct FromBitRev {  // t[0..7] follow each other: the eight DFTs' inputs are 32 neighbouring points
  const Olk32fc* x;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    const Olk32f* p = reinterpret_cast<const Olk32f*>(x + 4 * t[0]);
    __m256 r[8];
    for (int l = 0; l < 8; ++l) r[l] = _mm256_loadu_ps(p + 8 * l);
    tr8(r);
    for (int i = 0; i < 4; ++i) u[i] = {r[2 * i], r[2 * i + 1]};
  }
};
struct FromBitRevSplit {
  const Olk32f* re;
  const Olk32f* im;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    for (int l = 0; l < 4; ++l)
      u[l] = {_mm256_loadu2_m128(re + 4 * t[l + 4], re + 4 * t[l]), _mm256_loadu2_m128(im + 4 * t[l + 4], im + 4 * t[l])};
    transpose(u);
  }
};
// Group ga in the low half, gb in the high half.
template <int S>
struct Area {
  Olk32f* re;
  Olk32f* im;
  V load2(std::int64_t ga, std::int64_t gb) const noexcept {
    return {_mm256_loadu2_m128(re + S * gb, re + S * ga), _mm256_loadu2_m128(im + S * gb, im + S * ga)};
  }
  void store2(std::int64_t ga, std::int64_t gb, V v) const noexcept {
    _mm256_storeu2_m128(re + S * gb, re + S * ga, v.re);
    _mm256_storeu2_m128(im + S * gb, im + S * ga, v.im);
  }
  void store1(std::int64_t g, V4 v) const noexcept {
    _mm_storeu_ps(re + S * g, v.re);
    _mm_storeu_ps(im + S * g, v.im);
  }
};

struct ToInterleaved {
  Olk32f* p;
  // Groups g and g + 1 (one run of 64 bytes).
  void store_next(std::int64_t g, V v) const noexcept {
    const __m256 lo = _mm256_unpacklo_ps(v.re, v.im), hi = _mm256_unpackhi_ps(v.re, v.im);
    _mm256_storeu_ps(p + 8 * g, _mm256_permute2f128_ps(lo, hi, 0x20));
    _mm256_storeu_ps(p + 8 * g + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
  }
  void store2(std::int64_t ga, std::int64_t gb, V v) const noexcept {
    const __m256 lo = _mm256_unpacklo_ps(v.re, v.im), hi = _mm256_unpackhi_ps(v.re, v.im);
    _mm256_storeu2_m128(p + 8 * gb, p + 8 * ga, lo);
    _mm256_storeu2_m128(p + 8 * gb + 4, p + 8 * ga + 4, hi);
  }
};
struct ToArrays {
  Olk32f* re;
  Olk32f* im;
  std::int64_t stride;
  void store_next(std::int64_t g, V v) const noexcept {
    if (stride == 4) {
      _mm256_storeu_ps(re + 4 * g, v.re);
      _mm256_storeu_ps(im + 4 * g, v.im);
    } else {
      store2(g, g + 1, v);
    }
  }
  void store2(std::int64_t ga, std::int64_t gb, V v) const noexcept {
    _mm256_storeu2_m128(re + stride * gb, re + stride * ga, v.re);
    _mm256_storeu2_m128(im + stride * gb, im + stride * ga, v.im);
  }
};

inline Olk32f eighth_root() noexcept {
  const std::uint32_t bits = 0x3F3504F4u;
  Olk32f r;
  std::memcpy(&r, &bits, 4);
  return r;
}

// The first pass over eight DFTs a step (N >= 32): DFTs q..q+3 in the low halves, q+4..q+7 in the high.
template <bool I, int S, class Src>
void first_pass(const Src& src, const Area<S>& w, std::int64_t N, const Olk32f* tw) noexcept {
  const int k = log2_int(N);
  V u[4], U[4];
  const Olk32f r = eighth_root();
  const __m256 w8re = _mm256_setr_ps(1, r, 0, -r, 1, r, 0, -r), w8im = _mm256_setr_ps(0, -r, -1, -r, 0, -r, -1, -r);
  const Tw t16 = tw_same(tw);
  for (std::int64_t q = 0; q < N / 4; q += 8) {
    const std::int64_t t[8] = {q, q + 1, q + 2, q + 3, q + 4, q + 5, q + 6, q + 7};
    src.fetch(t, u);
    vdft4<I>(u, U);
    transpose(U);
    if (k % 2 == 1) {
      for (int h = 0; h < 2; ++h) {
        const V T = vprod<I>(U[2 * h + 1], w8re, w8im);
        w.store2(q + 2 * h, q + 4 + 2 * h, vadd(U[2 * h], T));
        w.store2(q + 2 * h + 1, q + 5 + 2 * h, vsub(U[2 * h], T));
      }
    } else {
      V y[4];
      vbutterfly<I>(U[0], U[1], U[2], U[3], t16, y);
      for (int j = 0; j < 4; ++j) w.store2(q + j, q + 4 + j, y[j]);
    }
  }
}

// The first pass from a source in natural order, eight runs at a time (N >= 128): the inputs of one
// 4-point DFT of eight runs whose bit-reversed numbers follow each other lie side by side in the
// source, so a lane is a run. Input i of DFT t sits at rev(t) + off[i]; DFT j of run m (t = 4m + j,
// or 2m + j at odd orders) at rev(m) + {0, 2, 1, 3}[j] * N/16 (or j * N/8). The outputs are
// transposed into the groups of their runs; the index list gives each run's number (rev is its own
// inverse). The values and operations per output are those of first_pass.
struct RunsInterleaved {  // eight lanes: lane l holds entry {0, 1, 4, 5, 2, 3, 6, 7}[l]; four: entry l
  const Olk32fc* x;
  static constexpr int lane8[8] = {0, 1, 4, 5, 2, 3, 6, 7};
  V load(std::int64_t at, Lanes<8>) const noexcept {
    const Olk32f* p = reinterpret_cast<const Olk32f*>(x + at);
    const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
    return {_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
  }
  V4 load(std::int64_t at, Lanes<4>) const noexcept {
    const Olk32f* p = reinterpret_cast<const Olk32f*>(x + at);
    const __m128 a = _mm_loadu_ps(p), b = _mm_loadu_ps(p + 4);
    return {_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
  }
};
struct RunsSplit {
  const Olk32f* re;
  const Olk32f* im;
  static constexpr int lane8[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  V load(std::int64_t at, Lanes<8>) const noexcept { return {_mm256_loadu_ps(re + at), _mm256_loadu_ps(im + at)}; }
  V4 load(std::int64_t at, Lanes<4>) const noexcept { return {_mm_loadu_ps(re + at), _mm_loadu_ps(im + at)}; }
};

// Store the transposed outputs of lane set l: run lane l's group ga (and, with eight lanes, run lane
// l + 4's group gb).
[[gnu::always_inline]] inline void put_run(const Area<8>& w, const V& v, std::int64_t ga, std::int64_t gb) noexcept {
  w.store2(ga, gb, v);
}
[[gnu::always_inline]] inline void put_run(const Area<8>& w, const V4& v, std::int64_t ga, std::int64_t) noexcept {
  w.store1(ga, v);
}

// L: runs a step (eight, or four for N = 32 and 64).
template <bool I, int L, class Src>
void first_pass_runs(const Src& src, const std::int32_t* e, const Area<8>& w, std::int64_t N,
                     const Olk32f* tw) noexcept {
  const auto lane = [](int l) { return L == 8 ? Src::lane8[l] : l; };
  const int k = log2_int(N);
  const std::int64_t Q = N / 4, off[4] = {0, 2 * Q, Q, 3 * Q};
  if (k % 2 == 1) {
    const Olk32f r = eighth_root();
    const Olk32f w8re[4] = {1, r, 0, -r}, w8im[4] = {0, -r, -1, -r};
    for (std::int64_t B = 0; B < N / 8; B += L) {
      VR<L> E[4], O[4], u[4], X[8];
      for (int i = 0; i < 4; ++i) u[i] = src.load(B + off[i], Lanes<L>{});
      vdft4<I>(u, E);
      for (int i = 0; i < 4; ++i) u[i] = src.load(B + Q / 2 + off[i], Lanes<L>{});
      vdft4<I>(u, O);
      for (int o = 0; o < 4; ++o) {
        const VR<L> T = vprod<I>(O[o], opaque(fset1<L>(w8re[o])), opaque(fset1<L>(w8im[o])));
        X[o] = vadd(E[o], T);
        X[4 + o] = vsub(E[o], T);
      }
      transpose(X);
      transpose(X + 4);
      for (int l = 0; l < 4; ++l) {
        const std::int64_t ga = e[2 * (B + lane(l))], gb = L == 8 ? e[2 * (B + lane(4 + l))] : 0;
        put_run(w, X[l], ga, gb);
        put_run(w, X[4 + l], ga + 1, gb + 1);
      }
    }
  } else {
    const std::int64_t R4 = N / 16;
    const int rv[4] = {0, 2, 1, 3};
    for (std::int64_t B = 0; B < R4; B += L) {
      VR<L> U[4][4];
      for (int j = 0; j < 4; ++j) {
        VR<L> u[4];
        for (int i = 0; i < 4; ++i) u[i] = src.load(B + rv[j] * R4 + off[i], Lanes<L>{});
        vdft4<I>(u, U[j]);
      }
      VR<L> Y[4][4];  // Y[j][o]: leg j, position o of the run
      for (int o = 0; o < 4; ++o) {
        TwR<L> t;
        for (int c = 0; c < 6; ++c) t.v[c] = fset1<L>(tw[4 * c + o]);
        VR<L> y[4];
        vbutterfly<I>(U[0][o], U[1][o], U[2][o], U[3][o], t, y);
        for (int j = 0; j < 4; ++j) Y[j][o] = y[j];
      }
      for (int j = 0; j < 4; ++j) {
        transpose(Y[j]);
        for (int l = 0; l < 4; ++l) {
          const std::int64_t ga = 2 * std::int64_t{e[4 * (B + lane(l))]} + j;
          const std::int64_t gb = L == 8 ? 2 * std::int64_t{e[4 * (B + lane(4 + l))]} + j : 0;
          put_run(w, Y[j][l], ga, gb);
        }
      }
    }
  }
}

template <bool I, int S, class Out>
void radix4_passes(const Area<S>& w, std::int64_t N, const Olk32f* tw, const Out& out) noexcept {
  const int k = log2_int(N);
  const Olk32f* lvl = tw + (k % 2 == 1 ? 0 : 24);
  std::int64_t s = k % 2 == 1 ? 8 : 16;
  if (4 * s > N) {
    for (std::int64_t g = 0; g < N / 4; g += 2) out.store2(g, g + 1, w.load2(g, g + 1));
    return;
  }
  const auto pass = [&](std::int64_t span, const Olk32f* level, const auto& dst) {
    const std::int64_t gs = span / 4, G = N / 4;
    V y[4];
    if (2 * span <= G) {  // blocks b and b + span share each twiddle group
      for (std::int64_t b = 0; b < G; b += 2 * span) {
        for (std::int64_t g = 0; g < gs; ++g) {
          const Tw t = tw_same(level + 24 * g);
          const std::int64_t a0 = b + g, b0 = a0 + span;
          vbutterfly<I>(w.load2(a0, b0), w.load2(a0 + gs, b0 + gs), w.load2(a0 + 2 * gs, b0 + 2 * gs),
                        w.load2(a0 + 3 * gs, b0 + 3 * gs), t, y);
          for (int j = 0; j < 4; ++j) dst.store2(a0 + j * gs, b0 + j * gs, y[j]);
        }
      }
    } else {  // one block: neighbouring groups
      for (std::int64_t g = 0; g < gs; g += 2) {
        const Tw t = tw_pair(level + 24 * g, level + 24 * (g + 1));
        vbutterfly<I>(w.load2(g, g + 1), w.load2(g + gs, g + 1 + gs), w.load2(g + 2 * gs, g + 1 + 2 * gs),
                      w.load2(g + 3 * gs, g + 1 + 3 * gs), t, y);
        for (int j = 0; j < 4; ++j) dst.store2(g + j * gs, g + 1 + j * gs, y[j]);
      }
    }
  };
  // The last two levels (spans s and 4s, 16s = N) in one sweep: the sixteen legs
  // g + q*gs + c*4gs (q, c = 0..3) are closed under both levels' butterflies.
  const auto last_two = [&](std::int64_t span, const Olk32f* l1, const Olk32f* l2) {
    const std::int64_t gs = span / 4;
    for (std::int64_t g = 0; g < gs; g += 2) {
      V x[4][4];  // x[c][q]
      const Tw t1 = tw_pair(l1 + 24 * g, l1 + 24 * (g + 1));
      for (int c = 0; c < 4; ++c) {
        V a[4];
        for (int q = 0; q < 4; ++q) a[q] = w.load2(g + q * gs + 4 * c * gs, g + 1 + q * gs + 4 * c * gs);
        vbutterfly<I>(a[0], a[1], a[2], a[3], t1, x[c]);
      }
      for (int q = 0; q < 4; ++q) {
        const std::int64_t p = g + q * gs;
        const Tw t2 = tw_pair(l2 + 24 * p, l2 + 24 * (p + 1));
        V y[4];
        vbutterfly<I>(x[0][q], x[1][q], x[2][q], x[3][q], t2, y);
        for (int c = 0; c < 4; ++c) out.store2(p + 4 * c * gs, p + 1 + 4 * c * gs, y[c]);
      }
    }
  };
  for (; 64 * s <= N; lvl += 6 * s, s *= 4) pass(s, lvl, w);
  if (16 * s == N) last_two(s, lvl, lvl + 6 * s);
  else pass(s, lvl, out);
}

// N = 64 from a natural-order source in registers: the first pass of first_pass_runs (four runs,
// lane l the run of bit-reversed number l), then its transposed groups are the legs of the one
// radix-4 pass (span 16: leg m of group j is run m's group j, held by lane rev2(m)), two groups a
// register. Every input
// is read before the first store, so the destination may be the source.
template <bool I, class Src, class Out>
void whole_64(const Src& src, const Olk32f* tw, const Out& out) noexcept {
  constexpr std::int64_t Q = 16, R4 = 4;
  const std::int64_t off[4] = {0, 2 * Q, Q, 3 * Q};
  const int rv[4] = {0, 2, 1, 3};
  V4 U[4][4];
  for (int j = 0; j < 4; ++j) {
    V4 u[4];
    for (int i = 0; i < 4; ++i) u[i] = src.load(rv[j] * R4 + off[i], Lanes<4>{});
    vdft4<I>(u, U[j]);
  }
  V4 Y[4][4];
  for (int o = 0; o < 4; ++o) {
    TwR<4> t;
    for (int c = 0; c < 6; ++c) t.v[c] = fset1<4>(tw[4 * c + o]);
    V4 y[4];
    vbutterfly<I>(U[0][o], U[1][o], U[2][o], U[3][o], t, y);
    for (int j = 0; j < 4; ++j) Y[j][o] = y[j];
  }
  // Groups j and j + 1 side by side: Z[l] holds run lane l's groups j and j + 1.
  const Olk32f* lvl = tw + 24;
  for (int j = 0; j < 4; j += 2) {
    V Z[4];
    for (int o = 0; o < 4; ++o)
      Z[o] = {_mm256_set_m128(Y[j + 1][o].re, Y[j][o].re), _mm256_set_m128(Y[j + 1][o].im, Y[j][o].im)};
    transpose(Z);
    const Tw t = tw_pair(lvl + 24 * j, lvl + 24 * (j + 1));
    V y[4];
    vbutterfly<I>(Z[0], Z[2], Z[1], Z[3], t, y);
    for (int c = 0; c < 4; ++c) out.store_next(j + 4 * c, y[c]);
  }
}

// Rows of the four-step decomposition lie K2 (or K1) points apart: their lines are fetched kAhead
// rows ahead.
inline constexpr std::int64_t kAhead = 8;

// ---- the four-step columns: L columns at once, a lane per column ---------------------------------
//
// Element r of the L columns is one VR<L> (lane c: column j + c), so the K1-point passes of every
// column run side by side with no transposes; the twiddles of a position are broadcast. The first
// pass reads the rows (times the step twiddles), the last pass writes them; between the passes the
// columns are in the work buffer (element r at floats 2Lr .. 2Lr + 2L - 1).

template <int L> Reg<L> floadu(const Olk32f* p) noexcept;
template <> inline Reg<8> floadu<8>(const Olk32f* p) noexcept { return _mm256_loadu_ps(p); }
template <> inline Reg<4> floadu<4>(const Olk32f* p) noexcept { return _mm_loadu_ps(p); }
inline void fstoreu(Olk32f* p, __m256 v) noexcept { _mm256_storeu_ps(p, v); }
inline void fstoreu(Olk32f* p, __m128 v) noexcept { _mm_storeu_ps(p, v); }
#if defined(__AVX512F__)
template <> inline Reg<16> floadu<16>(const Olk32f* p) noexcept { return _mm512_loadu_ps(p); }
inline void fstoreu(Olk32f* p, __m512 v) noexcept { _mm512_storeu_ps(p, v); }
#endif

template <int L>
struct VBuf {
  static constexpr int kL = L;
  Olk32f* f;
  [[gnu::always_inline]] VR<L> load(std::int64_t r) const noexcept { return {floadu<L>(f + 2 * L * r), floadu<L>(f + 2 * L * r + L)}; }
  [[gnu::always_inline]] void store(std::int64_t r, VR<L> v) const noexcept {
    fstoreu(f + 2 * L * r, v.re);
    fstoreu(f + 2 * L * r + L, v.im);
  }
};
// The same elements in pieces of 2^sh elements, piece c at floats c*stride of f (the rows of a later
// step's eight rows, in the destination, serve the row step as its working area).
template <int L>
struct VSeg {
  static constexpr int kL = L;
  Olk32f* f;
  std::int64_t stride;
  int sh;
  [[gnu::always_inline]] Olk32f* at(std::int64_t r) const noexcept {
    return f + (r >> sh) * stride + 2 * L * (r & ((std::int64_t{1} << sh) - 1));
  }
  [[gnu::always_inline]] VR<L> load(std::int64_t r) const noexcept { const Olk32f* p = at(r); return {floadu<L>(p), floadu<L>(p + L)}; }
  [[gnu::always_inline]] void store(std::int64_t r, VR<L> v) const noexcept {
    Olk32f* p = at(r);
    fstoreu(p, v.re);
    fstoreu(p + L, v.im);
  }
};

// The twiddles of position p of a radix-4 level, broadcast.
template <int L>
[[gnu::always_inline]] inline TwR<L> tw_at(const Olk32f* lvl, std::int64_t p) noexcept {
  const Olk32f* tb = lvl + 24 * (p / 4) + p % 4;
  TwR<L> t;
  for (int c = 0; c < 6; ++c) t.v[c] = fset1<L>(tb[4 * c]);
  return t;
}

// The first pass (radix-8 at odd orders, radix-16 at even ones) from in(r) into w.
// Len: std::int64_t, or a std::integral_constant where the length is fixed (loops unrolled).
template <bool I, class In, class W, class Len>
[[gnu::always_inline]] inline void vert_first(const In& in, const W& w, Len len, const Olk32f* tw) noexcept {
  constexpr int L = W::kL;
  const std::int64_t N = len;
  if (log2_int(N) % 2 == 1) {
    const Olk32f r = eighth_root();
    const Olk32f w8re[4] = {1, r, 0, -r}, w8im[4] = {0, -r, -1, -r};
    for (std::int64_t m = 0; m < N; m += 8) {
      VR<L> u[4], E[4], O[4];
      for (int i = 0; i < 4; ++i) u[i] = in(m + i);
      vdft4<I>(u, E);
      for (int i = 0; i < 4; ++i) u[i] = in(m + 4 + i);
      vdft4<I>(u, O);
      for (int j = 0; j < 4; ++j) {
        const VR<L> T = vprod<I>(O[j], opaque(fset1<L>(w8re[j])), opaque(fset1<L>(w8im[j])));
        w.store(m + j, vadd(E[j], T));
        w.store(m + 4 + j, vsub(E[j], T));
      }
    }
  } else {
    for (std::int64_t m = 0; m < N; m += 16) {
      VR<L> U[4][4];
      for (int q = 0; q < 4; ++q) {
        VR<L> u[4];
        for (int i = 0; i < 4; ++i) u[i] = in(m + 4 * q + i);
        vdft4<I>(u, U[q]);
      }
      for (int j = 0; j < 4; ++j) {
        VR<L> y[4];
        vbutterfly<I>(U[0][j], U[1][j], U[2][j], U[3][j], tw_at<L>(tw, j), y);
        for (int c = 0; c < 4; ++c) w.store(m + j + 4 * c, y[c]);
      }
    }
  }
}

// The radix-4 passes on w; the last one hands its elements to out(q, v) (N >= 32: there is one).
// Prune: only the outputs q < want are wanted; the last pass (4s = N, so b = p there) forms just
// those, y0 alone as in vbutterfly where the other three are not wanted.
template <bool I, bool Prune = false, class W, class Len, class Out>
[[gnu::always_inline]] inline void vert_passes(const W& w, Len len, const Olk32f* tw, const Out& out,
                                               std::int64_t want = 0) noexcept {
  constexpr int L = W::kL;
  const std::int64_t N = len;
  const bool odd = log2_int(N) % 2 == 1;
  const Olk32f* lvl = tw + (odd ? 0 : 24);
  for (std::int64_t s = odd ? 8 : 16; 4 * s <= N; lvl += 6 * s, s *= 4) {
    const bool last = 16 * s > N;
    for (std::int64_t p = 0; p < s; ++p) {
      const TwR<L> t = tw_at<L>(lvl, p);
      if constexpr (Prune) {
        if (last && p >= want) break;
        if (last && p + s >= want) {
          const VR<L> b2 = vprod<I>(w.load(p + s), t.v[2], t.v[3]);
          const VR<L> c1 = vprod<I>(w.load(p + 2 * s), t.v[0], t.v[1]);
          const VR<L> d3 = vprod<I>(w.load(p + 3 * s), t.v[4], t.v[5]);
          out(p, vadd(vadd(w.load(p), b2), vadd(c1, d3)));
          continue;
        }
      }
      for (std::int64_t b = p; b < N; b += 4 * s) {
        VR<L> y[4];
        vbutterfly<I>(w.load(b), w.load(b + s), w.load(b + 2 * s), w.load(b + 3 * s), t, y);
        for (int c = 0; c < 4; ++c) {
          if (!last) w.store(b + c * s, y[c]);
          else if (!Prune || b + c * s < want) out(b + c * s, y[c]);
        }
      }
    }
  }
}

// Interleaved rows, blocked (group g: four real parts at 8g, four imaginary parts at 8g + 4): the
// values of columns j .. j + L - 1 in row r (groups (r*K2 + j)/4 and the next).
[[gnu::always_inline]] inline V4 row_load(const Olk32f* p, Lanes<4>) noexcept { return {_mm_loadu_ps(p), _mm_loadu_ps(p + 4)}; }
[[gnu::always_inline]] inline V row_load(const Olk32f* p, Lanes<8>) noexcept {
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
  return {_mm256_permute2f128_ps(a, b, 0x20), _mm256_permute2f128_ps(a, b, 0x31)};
}
[[gnu::always_inline]] inline void row_store(Olk32f* p, V4 v, bool pairs) noexcept {
  if (pairs) {
    _mm_storeu_ps(p, _mm_unpacklo_ps(v.re, v.im));
    _mm_storeu_ps(p + 4, _mm_unpackhi_ps(v.re, v.im));
  } else {
    _mm_storeu_ps(p, v.re);
    _mm_storeu_ps(p + 4, v.im);
  }
}
[[gnu::always_inline]] inline void row_store(Olk32f* p, V v, bool pairs) noexcept {
  __m256 a = v.re, b = v.im;
  if (pairs) {
    a = _mm256_unpacklo_ps(v.re, v.im);
    b = _mm256_unpackhi_ps(v.re, v.im);
  }
  _mm256_storeu_ps(p, _mm256_permute2f128_ps(a, b, 0x20));
  _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(a, b, 0x31));
}
// The step twiddles of row r for columns j .. j + L - 1 (tg: those of group j/4; the next group's at
// tg + 8*K1).
[[gnu::always_inline]] inline V4 step_tw(const Olk32f* tg, std::int64_t, Lanes<4>) noexcept {
  return {_mm_load_ps(tg), _mm_load_ps(tg + 4)};
}
[[gnu::always_inline]] inline V step_tw(const Olk32f* tg, std::int64_t K1, Lanes<8>) noexcept {
  return {_mm256_loadu2_m128(tg + 8 * K1, tg), _mm256_loadu2_m128(tg + 8 * K1 + 4, tg + 4)};
}
#if defined(__AVX512F__)
[[gnu::always_inline]] inline VR<16> step_tw(const Olk32f* tg, std::int64_t K1, Lanes<16>) noexcept {
  __m512 re = _mm512_castps128_ps512(_mm_load_ps(tg)), im = _mm512_castps128_ps512(_mm_load_ps(tg + 4));
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 8 * K1), 1);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 8 * K1 + 4), 1);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 16 * K1), 2);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 16 * K1 + 4), 2);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 24 * K1), 3);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 24 * K1 + 4), 3);
  return {re, im};
}
#endif

// st(p, n, v): the outputs of columns j .. j + L - 1 of row q, n = q*K2 + j, p their place in x.
// B8: the rows in groups of L positions (L real parts, then L imaginary parts; L >= 8).
template <bool I, int L, class St, bool B8 = false>
void columns_cx_st(Olk32f* x, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                   const St& st) noexcept {
  const VBuf<L> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2; j += L, step += 8 * K1 * (L / 4)) {
    const auto in = [&](std::int64_t r) {
      if (r + kAhead < K1) __builtin_prefetch(x + 2 * ((r + kAhead) * K2 + j), 0);
      const VR<L> t = step_tw(step + 8 * r, K1, Lanes<L>{});
      const Olk32f* p = x + 2 * (r * K2 + j);
      if constexpr (B8) return vprod<I>(VR<L>{floadu<L>(p), floadu<L>(p + L)}, t.re, t.im);
      else return vprod<I>(row_load(p, Lanes<L>{}), t.re, t.im);
    };
    const auto out = [&](std::int64_t q, VR<L> v) {
      if (q + kAhead < K1) __builtin_prefetch(x + 2 * ((q + kAhead) * K2 + j), 1);
      st(x + 2 * (q * K2 + j), q * K2 + j, v);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes<I>(w, K1, ctw, out);
  }
}

template <bool I, int L>
void columns_cx(Olk32f* x, bool top, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw,
                Olk8u* buf) noexcept {
  columns_cx_st<I, L>(x, K1, K2, step, ctw, buf,
                      [top](Olk32f* p, std::int64_t, VR<L> v) { row_store(p, v, top); });
}

template <bool I, int L>
void columns_sx(Olk32f* re, Olk32f* im, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw,
                Olk8u* buf) noexcept {
  const VBuf<L> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2; j += L, step += 8 * K1 * (L / 4)) {
    const auto in = [&](std::int64_t r) {
      const VR<L> t = step_tw(step + 8 * r, K1, Lanes<L>{});
      const VR<L> v{floadu<L>(re + r * K2 + j), floadu<L>(im + r * K2 + j)};
      return vprod<I>(v, t.re, t.im);
    };
    const auto out = [&](std::int64_t q, VR<L> v) {
      fstoreu(re + q * K2 + j, v.re);
      fstoreu(im + q * K2 + j, v.im);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes<I>(w, K1, ctw, out);
  }
}

// ---- the four-step rows straight from a natural-order source -------------------------------------
//
// Out of place, when the top level's rows are leaves (K2 <= 1024 points): entry i of row a of the
// bit-reversed data is x[K1*rev(i) + rev(a)] (rev over k2 and k1 bits), so the rows a whose rev(a)
// follow each other read neighbouring points: L rows at once, a lane per row, with no permutation
// pass; each row normalised (one product per element) when norm; then each L positions are transposed
// into the blocked groups of their rows in dst.
inline std::int64_t rev_n(std::int64_t v, int bits) noexcept {
  std::int64_t r = 0;
  for (int b = 0; b < bits; ++b) r |= ((v >> b) & 1) << (bits - 1 - b);
  return r;
}

[[gnu::always_inline]] inline V4 pts_load(const Olk32fc* x, Lanes<4>) noexcept { return RunsInterleaved{x}.load(0, Lanes<4>{}); }
[[gnu::always_inline]] inline V pts_load(const Olk32fc* x, Lanes<8>) noexcept { return RunsInterleaved{x}.load(0, Lanes<8>{}); }

// The natural-order source of the row step: L neighbouring points from n on (lanes as RunsInterleaved).
struct PtsSource {
  const Olk32fc* x;
  template <int L>
  [[gnu::always_inline]] VR<L> load(std::int64_t n, Lanes<L>) const noexcept { return pts_load(x + n, Lanes<L>{}); }
  [[gnu::always_inline]] void prefetch(std::int64_t n) const noexcept { __builtin_prefetch(x + n, 0); }
};

// Rows d0 .. d1 - 1 (in steps of L), T the working area of L rows, rv the bit-reversed entry indices.
// B8: the rows in groups of L positions (see columns_cx_st; L >= 8) instead of the blocked layout
// (L = 8 or 4).
template <bool I, int L, class W, class Src, bool B8 = false>
void rows_cx_range(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
                   const std::int16_t* rv, const W& T, std::int64_t d0, std::int64_t d1) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  const Reg<L> fv = fset1<L>(f);
  for (std::int64_t d = d0; d < d1; d += L) {
    const auto in = [&](std::int64_t i) {
      if (i + kAhead < K2) src.prefetch(K1 * rv[i + kAhead] + d);
      return src.load(K1 * rv[i] + d, Lanes<L>{});
    };
    vert_first<I>(in, T, K2, tw);
    vert_passes<I>(T, K2, tw, [&](std::int64_t q, VR<L> v) {
      if (norm) v = {fmul(v.re, fv), fmul(v.im, fv)};
      T.store(q, v);
    });
    Olk32f* row[L];
    for (int l = 0; l < L; ++l) row[l] = dst + 2 * K2 * rev_n(d + (L == 8 ? RunsInterleaved::lane8[l] : l), k1);
    if constexpr (L >= 8) {
      static_assert(B8 || L == 8, "the blocked layout has groups of four");
      for (std::int64_t p = 0; p < K2; p += L) {
        Reg<L> re[L], im[L];
        for (int k = 0; k < L; ++k) {
          const VR<L> v = T.load(p + k);
          re[k] = v.re;
          im[k] = v.im;
        }
        tr_lanes(re);
        tr_lanes(im);
        for (int l = 0; l < L; ++l) {
          if constexpr (B8) {
            fstoreu(row[l] + 2 * p, re[l]);
            fstoreu(row[l] + 2 * p + L, im[l]);
          } else {
            _mm256_storeu_ps(row[l] + 2 * p, _mm256_permute2f128_ps(re[l], im[l], 0x20));
            _mm256_storeu_ps(row[l] + 2 * p + 8, _mm256_permute2f128_ps(re[l], im[l], 0x31));
          }
        }
      }
    } else {
      for (std::int64_t p = 0; p < K2; p += 4) {
        V4 v[4] = {T.load(p), T.load(p + 1), T.load(p + 2), T.load(p + 3)};
        transpose(v);
        for (int l = 0; l < 4; ++l) {
          _mm_storeu_ps(row[l] + 2 * p, v[l].re);
          _mm_storeu_ps(row[l] + 2 * p + 4, v[l].im);
        }
      }
    }
  }
}

inline void row_indices(std::int16_t* rv, int k2) noexcept {
  for (std::int64_t i = 0; i < (std::int64_t{1} << k2); ++i) rv[i] = static_cast<std::int16_t>(rev_n(i, k2));
}

// The work buffer holds L rows' K2 elements.
template <bool I, int L, class Src>
void rows_cx(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
             Olk8u* buf) noexcept {
  std::int16_t rv[1024];
  row_indices(rv, k2);
  rows_cx_range<I, L>(src, dst, k1, k2, tw, norm, f, rv, VBuf<L>{reinterpret_cast<Olk32f*>(buf)}, 0,
                      std::int64_t{1} << k1);
}

// Eight rows a step where the buffer holds only four rows: every step but the last works in the
// destination rows of the last step (rows rev(K1 - 8) + c*K1/8, one row each K2/8 elements), the last
// step runs four rows at a time in the buffer.
template <bool I, class Src>
void rows_cx_in_dst(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
                    Olk8u* buf) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  std::int16_t rv[1024];
  row_indices(rv, k2);
  const VSeg<8> T{dst + 2 * K2 * rev_n(K1 - 8, k1), 2 * K2 * (K1 / 8), k2 - 3};
  rows_cx_range<I, 8>(src, dst, k1, k2, tw, norm, f, rv, T, 0, K1 - 8);
  rows_cx_range<I, 4>(src, dst, k1, k2, tw, norm, f, rv, VBuf<4>{reinterpret_cast<Olk32f*>(buf)}, K1 - 8, K1);
}

// The row step of an order whose rows and buffer allow it (see rows_32fc_blocks); with Run false only
// whether they do.
template <bool Run, bool I, class Src>
bool rows_from(const Src& src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm, Olk32f f,
               Olk8u* buf) noexcept {
  const std::int64_t room = 32 * (std::int64_t{1} << k1) + 8192, K2 = std::int64_t{1} << k2;
  if (64 * K2 <= room) {
    if constexpr (Run) rows_cx<I, 8>(src, dst, k1, k2, tw, norm, f, buf);
  } else if (32 * K2 <= room && K2 <= 512) {  // K1 >= 32 here
    if constexpr (Run) rows_cx_in_dst<I>(src, dst, k1, k2, tw, norm, f, buf);
  } else {
    return false;
  }
  return true;
}

// ---- the halving merge: two groups of four points a step ---------------------------------------
//
// For k < n/4, t = w^k*B[k], else -i*(w^(k-n/4)*B[k]) forward, +i*(conj(w)*B[k]) inverse; A, B =
// A + t, A - t (large_kernels.hpp merge). Groups g, g + 1 of a half are 16 neighbouring floats
// (blocked layout) or 8 of each array; the merge table's groups g, g + 1 likewise.
[[gnu::always_inline]] inline V blocked_load(const Olk32f* p) noexcept { return row_load(p, Lanes<8>{}); }

template <bool I, class Ld, class St>
void merge_wide(std::int64_t n, const Olk32f* mt, const Ld& load, const St& store) noexcept {
  const std::int64_t G = n / 8, Q = n / 16;
  for (std::int64_t g = 0; g < G; g += 2) {
    const V w = blocked_load(mt + 8 * (g < Q ? g : g - Q));
    const V a = load(g);
    V t = vprod<I>(load(G + g), w.re, w.im);
    if (g >= Q) t = !I ? V{t.im, vneg(t.re)} : V{vneg(t.im), t.re};
    store(g, vadd(a, t));
    store(G + g, vsub(a, t));
  }
}

// ---- N = 512 and 1024 from a natural-order source: the levels inside runs of N/16 -----------------
//
// The bit-reversed sequence in 16 runs of R = N/16 entries: entry i of run m is x[16*revR(i) + rev4(m)]
// (revR: the bits of i reversed within log2 R bits). Eight runs whose rev4(m) follow each other are
// eight neighbouring points of x, so input i of those runs is one load; the first pass and the
// radix-4 levels of span < R run a lane per run (vert_first, vert_passes) in a local block; then
// each four positions are transposed into the groups of their runs, and only the last two levels
// remain. Every output is the sequence of roundings of first_pass and radix4_passes.
struct Rev6 {  // the six bits of i reversed; within five bits: rev6(i) / 2
  std::int8_t v[64];
  constexpr Rev6() : v{} {
    for (int i = 0; i < 64; ++i) {
      int r = 0;
      for (int b = 0; b < 6; ++b) r |= ((i >> b) & 1) << (5 - b);
      v[i] = static_cast<std::int8_t>(r);
    }
  }
};
inline constexpr Rev6 kRev6{};

// Their area: groups of eight positions (eight real parts, then eight imaginary parts), so a
// register of the last two levels (two neighbouring groups of four) is one load.
struct Area8 {
  Olk32f* f;
  V load(std::int64_t g8) const noexcept { return {_mm256_loadu_ps(f + 16 * g8), _mm256_loadu_ps(f + 16 * g8 + 8)}; }
};

template <bool I, std::int64_t R, class Src>
void first_levels_runs(const Src& src, const Area8& w, const Olk32f* tw) noexcept {
  using Len = std::integral_constant<std::int64_t, R>;
  const int sh = R == 64 ? 0 : R == 32 ? 1 : R == 16 ? 2 : 3;  // revR(i) = rev6(i) >> sh
  alignas(32) Olk32f blk[2 * 8 * 64];
  const VBuf<8> T{blk};
  for (int c = 0; c < 16; c += 8) {
    const auto in = [&](std::int64_t i) { return src.load(16 * (kRev6.v[i] >> sh) + c, Lanes<8>{}); };
    vert_first<I>(in, T, Len{}, tw);
    vert_passes<I>(T, Len{}, tw, [&](std::int64_t q, V v) { T.store(q, v); });
    Olk32f* run[8];  // the first group of the run in each lane
    for (int l = 0; l < 8; ++l) run[l] = w.f + 16 * (R / 8) * (kRev6.v[c + Src::lane8[l]] >> 2);
    for (std::int64_t g = 0; g < R / 8; ++g) {
      // Positions 8g .. 8g + 7 of the eight runs: after the transposes row l is the run in lane l.
      __m256 r[8];
      for (int k = 0; k < 8; ++k) r[k] = _mm256_load_ps(blk + 16 * (8 * g + k));
      tr8(r);
      for (int l = 0; l < 8; ++l) _mm256_storeu_ps(run[l] + 16 * g, r[l]);
      for (int k = 0; k < 8; ++k) r[k] = _mm256_load_ps(blk + 16 * (8 * g + k) + 8);
      tr8(r);
      for (int l = 0; l < 8; ++l) _mm256_storeu_ps(run[l] + 16 * g + 8, r[l]);
    }
  }
}

// The last two levels (spans s and 4s, 16s = N) on that area, as radix4_passes' last_two.
template <bool I, class Out>
void last_two8(const Area8& w, std::int64_t span, const Olk32f* l1, const Olk32f* l2, const Out& out) noexcept {
  const std::int64_t gs = span / 4;
  for (std::int64_t g = 0; g < gs; g += 2) {
    V x[4][4];
    const Tw t1 = tw_pair(l1 + 24 * g, l1 + 24 * (g + 1));
    for (int c = 0; c < 4; ++c) {
      V a[4];
      for (int q = 0; q < 4; ++q) a[q] = w.load((g + q * gs + 4 * c * gs) / 2);
      vbutterfly<I>(a[0], a[1], a[2], a[3], t1, x[c]);
    }
    for (int q = 0; q < 4; ++q) {
      const std::int64_t p = g + q * gs;
      const Tw t2 = tw_pair(l2 + 24 * p, l2 + 24 * (p + 1));
      V y[4];
      vbutterfly<I>(x[0][q], x[1][q], x[2][q], x[3][q], t2, y);
      for (int c = 0; c < 4; ++c) out.store_next(p + 4 * c * gs, y[c]);
    }
  }
}

template <bool I>
void bitrev_passes_32fc(const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw, const std::int32_t* idx,
                        Olk8u* buf) noexcept {
  if (N == 64) return whole_64<I>(RunsInterleaved{src}, tw, ToInterleaved{reinterpret_cast<Olk32f*>(dst)});
  Olk32f* W = (dst != src && al16(dst)) ? reinterpret_cast<Olk32f*>(dst) : reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) {
    const Area8 w8{W};
    const ToInterleaved out{reinterpret_cast<Olk32f*>(dst)};
    switch (N) {
      case 1024:
        first_levels_runs<I, 64>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 64, tw + 24 + 6 * 16, tw + 24 + 6 * 16 + 6 * 64, out);
      case 512:
        first_levels_runs<I, 32>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 32, tw + 6 * 8, tw + 6 * 8 + 6 * 32, out);
      case 256:
        first_levels_runs<I, 16>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 16, tw + 24, tw + 24 + 6 * 16, out);
      default:
        first_levels_runs<I, 8>(RunsInterleaved{src}, w8, tw);
        return last_two8<I>(w8, 8, tw, tw + 6 * 8, out);
    }
  }
  if (N >= 128) first_pass_runs<I, 8>(RunsInterleaved{src}, idx, w, N, tw);
  else first_pass_runs<I, 4>(RunsInterleaved{src}, idx, w, N, tw);
  radix4_passes<I>(w, N, tw, ToInterleaved{reinterpret_cast<Olk32f*>(dst)});
}

template <bool I>
void bitrev_passes_32f(const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N, const Olk32f* tw,
                       const std::int32_t* idx, Olk8u* buf) noexcept {
  if (N == 64) return whole_64<I>(RunsSplit{sre, sim}, tw, ToArrays{dre, dim, 4});
  Olk32f* W = reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) first_pass_runs<I, 8>(RunsSplit{sre, sim}, idx, w, N, tw);
  else first_pass_runs<I, 4>(RunsSplit{sre, sim}, idx, w, N, tw);
  radix4_passes<I>(w, N, tw, ToArrays{dre, dim, 4});
}

template <bool I>
void passes_32fc(Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept {
  Olk32f* px = reinterpret_cast<Olk32f*>(x);
  Olk32f* W = al16(x) ? px : reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  first_pass<I>(FromBitRev{x}, w, N, tw);
  if (form == 1) radix4_passes<I>(w, N, tw, ToInterleaved{px});
  else radix4_passes<I>(w, N, tw, ToArrays{px, px + 4, 8});
}

template <bool I>
void passes_32f(Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept {
  const bool inside = al16(re) && al16(im);
  const Area<4> w{inside ? re : reinterpret_cast<Olk32f*>(buf), inside ? im : reinterpret_cast<Olk32f*>(buf) + N};
  first_pass<I>(FromBitRevSplit{re, im}, w, N, tw);
  radix4_passes<I>(w, N, tw, ToArrays{re, im, 4});
}

// ---- real recombination: eight bins k..k+7 (lane j) and their mirrors n-k-j -----------------------

inline void load_bins8(const Olk32f* p, __m256& re, __m256& im) noexcept {
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
  const __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
  re = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
  im = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
}
inline void store_bins8(Olk32f* p, __m256 re, __m256 im) noexcept {
  const __m256 lo = _mm256_unpacklo_ps(re, im), hi = _mm256_unpackhi_ps(re, im);
  _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
  _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}
inline __m256 rev8(__m256 v) noexcept { return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }

struct Group8 { __m256 a, b, c, d; };
inline Group8 load_group8(const Olk32f* p, std::int64_t n, std::int64_t k) noexcept {
  Group8 g;
  load_bins8(p + 2 * k, g.a, g.b);
  load_bins8(p + 2 * (n - k - 7), g.c, g.d);
  g.c = rev8(g.c);
  g.d = rev8(g.d);
  return g;
}
inline void store_group8(Olk32f* p, std::int64_t n, std::int64_t k, __m256 kre, __m256 kim, __m256 mre, __m256 mim) noexcept {
  store_bins8(p + 2 * k, kre, kim);
  store_bins8(p + 2 * (n - k - 7), rev8(mre), rev8(mim));
}
// The table's two groups of four at tg: first values (A or C), second values (B or D).
inline void load_tab8(const Olk32f* tg, __m256& x, __m256& y) noexcept {
  x = _mm256_loadu2_m128(tg + 8, tg);
  y = _mm256_loadu2_m128(tg + 12, tg + 4);
}

}  // namespace
}  // namespace olks::fft::wide

namespace olks::fft::wide {

// The entry points (radix_wide.hpp), instantiated by each level's file.
template <detail::Level L>
void bitrev_passes_32fc_blocks(bool inv, const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw,
                             const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32fc<true>(src, dst, N, tw, idx, buf);
  else bitrev_passes_32fc<false>(src, dst, N, tw, idx, buf);
}
template <detail::Level L>
void bitrev_passes_32f_blocks(bool inv, const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N,
                            const Olk32f* tw, const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32f<true>(sre, sim, dre, dim, N, tw, idx, buf);
  else bitrev_passes_32f<false>(sre, sim, dre, dim, N, tw, idx, buf);
}
template <detail::Level L>
void passes_32fc_blocks(bool inv, Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept {
  if (inv) passes_32fc<true>(x, N, tw, buf, form);
  else passes_32fc<false>(x, N, tw, buf, form);
}
template <detail::Level L>
void passes_32f_blocks(bool inv, Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept {
  if (inv) passes_32f<true>(re, im, N, tw, buf);
  else passes_32f<false>(re, im, N, tw, buf);
}

template <detail::Level L>
void merge_32fc_blocks(bool inv, Olk32f* x, std::int64_t n, const Olk32f* mt, bool top) noexcept {
  const auto load = [x](std::int64_t g) { return blocked_load(x + 8 * g); };
  const auto store = [x, top](std::int64_t g, V v) { row_store(x + 8 * g, v, top); };
  if (inv) merge_wide<true>(n, mt, load, store);
  else merge_wide<false>(n, mt, load, store);
}
template <detail::Level L>
void merge_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t n, const Olk32f* mt) noexcept {
  const auto load = [re, im](std::int64_t g) { return V{_mm256_loadu_ps(re + 4 * g), _mm256_loadu_ps(im + 4 * g)}; };
  const auto store = [re, im](std::int64_t g, V v) {
    _mm256_storeu_ps(re + 4 * g, v.re);
    _mm256_storeu_ps(im + 4 * g, v.im);
  };
  if (inv) merge_wide<true>(n, mt, load, store);
  else merge_wide<false>(n, mt, load, store);
}

// Lanes of the row step: eight rows where the buffer holds them (64*K2 <= 32*K1 + 8192 bytes), else,
// up to 512 points, eight rows in the destination with the last four-row steps in the buffer; false (nothing done) otherwise (four rows of 1024 points read half cache
// lines 8 KB apart, each line twice: the permutation pass and the leaves are faster there).
template <detail::Level L>
bool rows_32fc_blocks(bool inv, const Olk32fc* src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm,
                      Olk32f f, Olk8u* buf) noexcept {
  return inv ? rows_from<true, true>(PtsSource{src}, dst, k1, k2, tw, norm, f, buf)
             : rows_from<true, false>(PtsSource{src}, dst, k1, k2, tw, norm, f, buf);
}

// Eight columns a step where the buffer holds them (K1 <= 256: 64*K1 <= 32*K1 + 8192 bytes), else four.
template <detail::Level L>
void columns_32fc_blocks(bool inv, Olk32f* x, bool top, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                         const Olk32f* ctw, Olk8u* buf) noexcept {
  if (K1 <= 256) {
    if (inv) columns_cx<true, 8>(x, top, K1, K2, step, ctw, buf);
    else columns_cx<false, 8>(x, top, K1, K2, step, ctw, buf);
  } else {
    if (inv) columns_cx<true, 4>(x, top, K1, K2, step, ctw, buf);
    else columns_cx<false, 4>(x, top, K1, K2, step, ctw, buf);
  }
}
template <detail::Level L>
void columns_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                        const Olk32f* ctw, Olk8u* buf) noexcept {
  if (K1 <= 256) {
    if (inv) columns_sx<true, 8>(re, im, K1, K2, step, ctw, buf);
    else columns_sx<false, 8>(re, im, K1, K2, step, ctw, buf);
  } else {
    if (inv) columns_sx<true, 4>(re, im, K1, K2, step, ctw, buf);
    else columns_sx<false, 4>(re, im, K1, K2, step, ctw, buf);
  }
}

template <detail::Level L>
std::int64_t recomb_fwd_blocks(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept {
  const std::int64_t h = n / 2;
  std::int64_t k = 1;
  for (; k + 7 < h; k += 8) {
    __m256 A, B;
    load_tab8(tab + 2 * (k - 1), A, B);
    const Group8 z = load_group8(p, n, k);
    const __m256 s = _mm256_add_ps(z.b, z.d), t = _mm256_sub_ps(z.a, z.c);
    const __m256 P = _mm256_add_ps(_mm256_mul_ps(s, A), _mm256_mul_ps(t, B));
    const __m256 Q = _mm256_sub_ps(_mm256_mul_ps(s, B), _mm256_mul_ps(t, A));
    store_group8(p, n, k, _mm256_add_ps(z.c, P), _mm256_sub_ps(Q, z.d), _mm256_sub_ps(z.a, P), _mm256_sub_ps(Q, z.b));
  }
  return k;
}

template <detail::Level L>
std::int64_t recomb_inv_blocks(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept {
  const std::int64_t h = n / 2;
  std::int64_t k = 1;
  for (; k + 7 < h; k += 8) {
    __m256 C, D;
    load_tab8(tab + 2 * (k - 1), C, D);
    const Group8 x = load_group8(src, n, k);
    const __m256 s = _mm256_add_ps(x.b, x.d), t = _mm256_sub_ps(x.a, x.c);
    const __m256 U = _mm256_add_ps(_mm256_mul_ps(s, D), _mm256_mul_ps(t, C));
    const __m256 V = _mm256_sub_ps(_mm256_mul_ps(t, D), _mm256_mul_ps(s, C));
    const __m256 ac = _mm256_add_ps(x.a, x.c), bd = _mm256_sub_ps(x.b, x.d);
    store_group8(dst, n, k, _mm256_add_ps(ac, V), _mm256_add_ps(bd, U), _mm256_sub_ps(ac, V), _mm256_sub_ps(U, bd));
  }
  return k;
}

}  // namespace olks::fft::wide
