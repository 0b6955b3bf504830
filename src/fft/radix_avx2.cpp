// The radix kernels and the real recombination at AVX2 (compiled with -mavx2 alone, no FMA).
//
// The working areas are those of the SSE2 kernels (groups of four positions: four real parts, then
// four imaginary parts; or four entries of each array). A 256-bit register holds two such groups: in
// the first pass the groups of two sets of four 4-point DFTs; in a radix-4 pass the same position of
// two blocks (one twiddle group for both halves) or, in the pass of one block, two neighbouring
// groups. Every lane runs the operations of the SSE2 lane in the same order, so the bits are the same.
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "fft/radix_wide.hpp"

namespace olks::fft::wide {
namespace {

bool al16(const void* p) noexcept { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

int log2_int(std::int64_t n) noexcept {
  int k = 0;
  while ((std::int64_t{1} << k) < n) ++k;
  return k;
}

struct V { __m256 re, im; };

V vadd(V a, V b) noexcept { return {_mm256_add_ps(a.re, b.re), _mm256_add_ps(a.im, b.im)}; }
V vsub(V a, V b) noexcept { return {_mm256_sub_ps(a.re, b.re), _mm256_sub_ps(a.im, b.im)}; }
__m256 vneg(__m256 x) noexcept { return _mm256_xor_ps(x, _mm256_set1_ps(-0.0f)); }

template <bool I>
V vprod(V x, __m256 wr, __m256 wi) noexcept {
  if constexpr (!I)
    return {_mm256_sub_ps(_mm256_mul_ps(x.re, wr), _mm256_mul_ps(x.im, wi)),
            _mm256_add_ps(_mm256_mul_ps(x.im, wr), _mm256_mul_ps(x.re, wi))};
  else
    return {_mm256_add_ps(_mm256_mul_ps(x.re, wr), _mm256_mul_ps(x.im, wi)),
            _mm256_sub_ps(_mm256_mul_ps(x.im, wr), _mm256_mul_ps(x.re, wi))};
}

template <bool I>
void vdft4(const V* u, V* U) noexcept {
  const V a = vadd(u[0], u[1]), b = vsub(u[0], u[1]), c = vadd(u[2], u[3]), d = vsub(u[2], u[3]);
  const V t = !I ? V{d.im, vneg(d.re)} : V{vneg(d.im), d.re};
  U[0] = vadd(a, c);
  U[1] = vadd(b, t);
  U[2] = vsub(a, c);
  U[3] = vsub(b, t);
}

// One twiddle group (24 floats: c re, c im, b re, b im, d re, d im) per half.
struct Tw { __m256 v[6]; };
Tw tw_same(const Olk32f* tb) noexcept {
  Tw t;
  for (int i = 0; i < 6; ++i) t.v[i] = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(tb + 4 * i));
  return t;
}
Tw tw_pair(const Olk32f* lo, const Olk32f* hi) noexcept {
  Tw t;
  for (int i = 0; i < 6; ++i) t.v[i] = _mm256_loadu2_m128(hi + 4 * i, lo + 4 * i);
  return t;
}

template <bool I>
void vbutterfly(V a, V b, V c, V d, const Tw& t, V* y) noexcept {
  const V b2 = vprod<I>(b, t.v[2], t.v[3]);
  const V c1 = vprod<I>(c, t.v[0], t.v[1]);
  const V d3 = vprod<I>(d, t.v[4], t.v[5]);
  const V g = vadd(c1, d3), h = vsub(c1, d3), e = vadd(a, b2), f = vsub(a, b2);
  y[0] = vadd(e, g);
  y[2] = vsub(e, g);
  const V fmih{_mm256_add_ps(f.re, h.im), _mm256_sub_ps(f.im, h.re)},
      fpih{_mm256_sub_ps(f.re, h.im), _mm256_add_ps(f.im, h.re)};
  y[1] = !I ? fmih : fpih;
  y[3] = !I ? fpih : fmih;
}

// 4x4 transposes inside each 128-bit half.
void tr4(__m256& a, __m256& b, __m256& c, __m256& d) noexcept {
  const __m256 t0 = _mm256_unpacklo_ps(a, b), t1 = _mm256_unpacklo_ps(c, d), t2 = _mm256_unpackhi_ps(a, b),
               t3 = _mm256_unpackhi_ps(c, d);
  a = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
  b = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
  c = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
  d = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
}
void transpose(V* x) noexcept {
  tr4(x[0].re, x[1].re, x[2].re, x[3].re);
  tr4(x[0].im, x[1].im, x[2].im, x[3].im);
}

// Two complex points at any float address (8-byte loads, no merge with an old register).
__m128 pair_at(const Olk32fc* p0, const Olk32fc* p1) noexcept {
  const __m128 lo = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)));
  return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(p1));
}
// Eight complex points as one lane vector.
V gather8(const Olk32fc* const* p) noexcept {
  const __m256 a = _mm256_set_m128(pair_at(p[4], p[5]), pair_at(p[0], p[1]));
  const __m256 b = _mm256_set_m128(pair_at(p[6], p[7]), pair_at(p[2], p[3]));
  return {_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
}

// The sources of the SSE2 kernels, eight 4-point DFTs t[0..7] at a time: u[i] lane l = input i of DFT t[l].
struct FromBitRev {
  const Olk32fc* x;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    for (int i = 0; i < 4; ++i) {
      const Olk32fc* p[8];
      for (int l = 0; l < 8; ++l) p[l] = x + 4 * t[l] + i;
      u[i] = gather8(p);
    }
  }
};
struct FromNatural {
  const Olk32fc* x;
  const std::int32_t* e;
  std::int64_t Q;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    const std::int64_t off[4] = {0, 2 * Q, Q, 3 * Q};
    const Olk32fc* b[8];
    for (int l = 0; l < 8; ++l) b[l] = x + e[t[l]] / 2;
    for (int i = 0; i < 4; ++i) {
      const Olk32fc* p[8];
      for (int l = 0; l < 8; ++l) p[l] = b[l] + off[i];
      u[i] = gather8(p);
    }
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
struct FromNaturalSplit {
  const Olk32f* re;
  const Olk32f* im;
  const std::int32_t* e;
  std::int64_t Q;
  void fetch(const std::int64_t* t, V* u) const noexcept {
    const std::int64_t off[4] = {0, 2 * Q, Q, 3 * Q};
    std::int64_t r[8];
    for (int l = 0; l < 8; ++l) r[l] = e[t[l]] / 2;
    for (int i = 0; i < 4; ++i) {
      const Olk32f* a = re + off[i];
      const Olk32f* b = im + off[i];
      u[i] = {_mm256_setr_ps(a[r[0]], a[r[1]], a[r[2]], a[r[3]], a[r[4]], a[r[5]], a[r[6]], a[r[7]]),
              _mm256_setr_ps(b[r[0]], b[r[1]], b[r[2]], b[r[3]], b[r[4]], b[r[5]], b[r[6]], b[r[7]])};
    }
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
};

struct ToInterleaved {
  Olk32f* p;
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
  void store2(std::int64_t ga, std::int64_t gb, V v) const noexcept {
    _mm256_storeu2_m128(re + stride * gb, re + stride * ga, v.re);
    _mm256_storeu2_m128(im + stride * gb, im + stride * ga, v.im);
  }
};

Olk32f eighth_root() noexcept {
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
struct RunsInterleaved {  // lane l holds source entry {0, 1, 4, 5, 2, 3, 6, 7}[l] of the eight
  const Olk32fc* x;
  static constexpr int lane[8] = {0, 1, 4, 5, 2, 3, 6, 7};
  V load8(std::int64_t at) const noexcept {
    const Olk32f* p = reinterpret_cast<const Olk32f*>(x + at);
    const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
    return {_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
  }
};
struct RunsSplit {
  const Olk32f* re;
  const Olk32f* im;
  static constexpr int lane[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  V load8(std::int64_t at) const noexcept { return {_mm256_loadu_ps(re + at), _mm256_loadu_ps(im + at)}; }
};

template <bool I, class Src>
void first_pass_runs(const Src& src, const std::int32_t* e, const Area<8>& w, std::int64_t N, const Olk32f* tw) noexcept {
  const int k = log2_int(N);
  const std::int64_t Q = N / 4, off[4] = {0, 2 * Q, Q, 3 * Q};
  if (k % 2 == 1) {
    const Olk32f r = eighth_root();
    const Olk32f w8re[4] = {1, r, 0, -r}, w8im[4] = {0, -r, -1, -r};
    for (std::int64_t R = 0; R < N / 8; R += 8) {
      V E[4], O[4], u[4], X[8];
      for (int i = 0; i < 4; ++i) u[i] = src.load8(R + off[i]);
      vdft4<I>(u, E);
      for (int i = 0; i < 4; ++i) u[i] = src.load8(R + Q / 2 + off[i]);
      vdft4<I>(u, O);
      for (int o = 0; o < 4; ++o) {
        const V T = vprod<I>(O[o], _mm256_set1_ps(w8re[o]), _mm256_set1_ps(w8im[o]));
        X[o] = vadd(E[o], T);
        X[4 + o] = vsub(E[o], T);
      }
      transpose(X);
      transpose(X + 4);
      for (int l = 0; l < 4; ++l) {
        const std::int64_t ga = e[2 * (R + Src::lane[l])], gb = e[2 * (R + Src::lane[4 + l])];
        w.store2(ga, gb, X[l]);
        w.store2(ga + 1, gb + 1, X[4 + l]);
      }
    }
  } else {
    const std::int64_t R4 = N / 16;
    const int rv[4] = {0, 2, 1, 3};
    for (std::int64_t R = 0; R < R4; R += 8) {
      V U[4][4];
      for (int j = 0; j < 4; ++j) {
        V u[4];
        for (int i = 0; i < 4; ++i) u[i] = src.load8(R + rv[j] * R4 + off[i]);
        vdft4<I>(u, U[j]);
      }
      V Y[4][4];  // Y[j][o]: leg j, position o of the run
      for (int o = 0; o < 4; ++o) {
        Tw t;
        for (int c = 0; c < 6; ++c) t.v[c] = _mm256_set1_ps(tw[4 * c + o]);
        V y[4];
        vbutterfly<I>(U[0][o], U[1][o], U[2][o], U[3][o], t, y);
        for (int j = 0; j < 4; ++j) Y[j][o] = y[j];
      }
      for (int j = 0; j < 4; ++j) {
        transpose(Y[j]);
        for (int l = 0; l < 4; ++l)
          w.store2(2 * std::int64_t{e[4 * (R + Src::lane[l])]} + j, 2 * std::int64_t{e[4 * (R + Src::lane[4 + l])]} + j,
                   Y[j][l]);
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
  for (; 16 * s <= N; lvl += 6 * s, s *= 4) pass(s, lvl, w);
  pass(s, lvl, out);
}

template <bool I>
void bitrev_passes_32fc(const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw, const std::int32_t* idx,
                        Olk8u* buf) noexcept {
  Olk32f* W = (dst != src && al16(dst)) ? reinterpret_cast<Olk32f*>(dst) : reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) first_pass_runs<I>(RunsInterleaved{src}, idx, w, N, tw);
  else first_pass<I>(FromNatural{src, idx, N / 4}, w, N, tw);
  radix4_passes<I>(w, N, tw, ToInterleaved{reinterpret_cast<Olk32f*>(dst)});
}

template <bool I>
void bitrev_passes_32f(const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N, const Olk32f* tw,
                       const std::int32_t* idx, Olk8u* buf) noexcept {
  Olk32f* W = reinterpret_cast<Olk32f*>(buf);
  const Area<8> w{W, W + 4};
  if (N >= 128) first_pass_runs<I>(RunsSplit{sre, sim}, idx, w, N, tw);
  else first_pass<I>(FromNaturalSplit{sre, sim, idx, N / 4}, w, N, tw);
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

void load_bins8(const Olk32f* p, __m256& re, __m256& im) noexcept {
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
  const __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
  re = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
  im = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
}
void store_bins8(Olk32f* p, __m256 re, __m256 im) noexcept {
  const __m256 lo = _mm256_unpacklo_ps(re, im), hi = _mm256_unpackhi_ps(re, im);
  _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
  _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}
__m256 rev8(__m256 v) noexcept { return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }

struct Group8 { __m256 a, b, c, d; };
Group8 load_group8(const Olk32f* p, std::int64_t n, std::int64_t k) noexcept {
  Group8 g;
  load_bins8(p + 2 * k, g.a, g.b);
  load_bins8(p + 2 * (n - k - 7), g.c, g.d);
  g.c = rev8(g.c);
  g.d = rev8(g.d);
  return g;
}
void store_group8(Olk32f* p, std::int64_t n, std::int64_t k, __m256 kre, __m256 kim, __m256 mre, __m256 mim) noexcept {
  store_bins8(p + 2 * k, kre, kim);
  store_bins8(p + 2 * (n - k - 7), rev8(mre), rev8(mim));
}
// The table's two groups of four at tg: first values (A or C), second values (B or D).
void load_tab8(const Olk32f* tg, __m256& x, __m256& y) noexcept {
  x = _mm256_loadu2_m128(tg + 8, tg);
  y = _mm256_loadu2_m128(tg + 12, tg + 4);
}

}  // namespace

void bitrev_passes_32fc_avx2(bool inv, const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw,
                             const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32fc<true>(src, dst, N, tw, idx, buf);
  else bitrev_passes_32fc<false>(src, dst, N, tw, idx, buf);
}
void bitrev_passes_32f_avx2(bool inv, const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N,
                            const Olk32f* tw, const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32f<true>(sre, sim, dre, dim, N, tw, idx, buf);
  else bitrev_passes_32f<false>(sre, sim, dre, dim, N, tw, idx, buf);
}
void passes_32fc_avx2(bool inv, Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept {
  if (inv) passes_32fc<true>(x, N, tw, buf, form);
  else passes_32fc<false>(x, N, tw, buf, form);
}
void passes_32f_avx2(bool inv, Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept {
  if (inv) passes_32f<true>(re, im, N, tw, buf);
  else passes_32f<false>(re, im, N, tw, buf);
}

std::int64_t recomb_fwd_avx2(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept {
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

std::int64_t recomb_inv_avx2(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept {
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
