// The register vocabulary and the radix passes of the wider levels, for level translation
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
//
// The other sections: radix_wide_columns.hpp, radix_wide_rows.hpp, radix_wide_merge.hpp,
// radix_wide_runs.hpp, radix_wide_recomb.hpp; radix_wide_body.hpp holds the entry points.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_passes.hpp belongs to the level translation units"
#endif

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/log2.hpp"
#include "fft/radix_wide.hpp"

namespace olks::fft::wide {
namespace {

inline bool al16(const void* p) noexcept { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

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
  const int k = detail::ceil_log2(N);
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
  const int k = detail::ceil_log2(N);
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
  const int k = detail::ceil_log2(N);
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

}  // namespace
}  // namespace olks::fft::wide
