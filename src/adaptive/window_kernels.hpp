// Window weights applied from both ends inward: Bartlett, Hann, Hamming, Blackman. Internal.
//
// Every window computes one weight per pair (k, N-1-k) and multiplies both elements (both parts of a
// complex element) by it; source == destination acts in place, since both ends are read before they are
// written. The setup values (step, A = h1 cos(theta), B = 2 cos(theta), C) are formed in double by the
// entry layer and handed in.
//
// 16s, 16sc, 32f, 32fc: rounds of four single-precision lanes (16sc: two complex elements per side) fed by
// recurrences seeded in double, then a scalar tail whose weight and product are formed in double. 32f and
// 32fc leave the lanes above a half length of 512 pairs (Bartlett 640) for a scalar double loop. 16-bit
// products are clamped to [-32768, 32767] (a NaN product to -32768) before the 32-bit conversion and
// rounded in the caller's MXCSR mode. Path::Scalar and Path::Simd run the same steps; the lane type V4 is
// the only difference, so they give the same bits at any address.
//
// 64f, 64fc: one scalar double loop: Bartlett by a running sum of the step, Hann and Hamming by the
// Chebyshev recurrence, Blackman by a rotation. The scaled Q15 Blackman form rounds half away from zero.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/entry.hpp"

namespace olks::adaptive {

using detail::load_at;
using detail::Path;
using detail::part_t;
using detail::store_at;

// ---- four single-precision lanes ------------------------------------------------------------------

template <Path P> struct V4;

template <> struct V4<Path::Scalar> {
  float v[4];
  static V4 of(float a, float b, float c, float d) noexcept { return {{a, b, c, d}}; }
  static V4 set1(float x) noexcept { return of(x, x, x, x); }
  float lane(int i) const noexcept { return v[i]; }
  friend V4 operator+(V4 a, V4 b) noexcept { return of(a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]); }
  friend V4 operator-(V4 a, V4 b) noexcept { return of(a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2], a.v[3] - b.v[3]); }
  friend V4 operator*(V4 a, V4 b) noexcept { return of(a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]); }
  V4 reversed() const noexcept { return of(v[3], v[2], v[1], v[0]); }
  V4 halves_swapped() const noexcept { return of(v[2], v[3], v[0], v[1]); }
  V4 dup_lo() const noexcept { return of(v[0], v[0], v[1], v[1]); }
  V4 dup_hi() const noexcept { return of(v[2], v[2], v[3], v[3]); }
};

template <> struct V4<Path::Simd> {
  __m128 v;
  static V4 of(float a, float b, float c, float d) noexcept { return {_mm_setr_ps(a, b, c, d)}; }
  static V4 set1(float x) noexcept { return {_mm_set1_ps(x)}; }
  float lane(int i) const noexcept {
    alignas(16) float t[4];
    _mm_store_ps(t, v);
    return t[i];
  }
  friend V4 operator+(V4 a, V4 b) noexcept { return {_mm_add_ps(a.v, b.v)}; }
  friend V4 operator-(V4 a, V4 b) noexcept { return {_mm_sub_ps(a.v, b.v)}; }
  friend V4 operator*(V4 a, V4 b) noexcept { return {_mm_mul_ps(a.v, b.v)}; }
  V4 reversed() const noexcept { return {_mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3))}; }
  V4 halves_swapped() const noexcept { return {_mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2))}; }
  V4 dup_lo() const noexcept { return {_mm_unpacklo_ps(v, v)}; }
  V4 dup_hi() const noexcept { return {_mm_unpackhi_ps(v, v)}; }
};

// ---- products ----------------------------------------------------------------------------------------

// A 16-bit result: the product clamped to the 16-bit range (max first, so a NaN gives -32768), then the
// 32-bit conversion in the current rounding mode.
inline Olk16s round16(float p) noexcept {
  const __m128 c = _mm_min_ss(_mm_max_ss(_mm_set_ss(p), _mm_set_ss(-32768.0f)), _mm_set_ss(32767.0f));
  return static_cast<Olk16s>(_mm_cvtss_si32(c));
}
inline Olk16s round16(double p) noexcept {
  const __m128d c = _mm_min_sd(_mm_max_sd(_mm_set_sd(p), _mm_set_sd(-32768.0)), _mm_set_sd(32767.0));
  return static_cast<Olk16s>(_mm_cvtsd_si32(c));
}

// Four parts times four single-precision weights.
template <Path P>
inline void mul4(const float* s, float* d, V4<P> w) noexcept {
  if constexpr (P == Path::Simd) {
    _mm_storeu_ps(d, _mm_mul_ps(_mm_loadu_ps(s), w.v));
  } else {
    for (int i = 0; i < 4; ++i) store_at(d, i, load_at(s, i) * w.v[i]);
  }
}
template <Path P>
inline void mul4(const Olk16s* s, Olk16s* d, V4<P> w) noexcept {
  if constexpr (P == Path::Simd) {
    const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
    const __m128 f = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16));
    const __m128 p = _mm_min_ps(_mm_max_ps(_mm_mul_ps(f, w.v), _mm_set1_ps(-32768.0f)), _mm_set1_ps(32767.0f));
    const __m128i r = _mm_cvtps_epi32(p);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(r, r));
  } else {
    for (int i = 0; i < 4; ++i) store_at(d, i, round16(static_cast<float>(load_at(s, i)) * w.v[i]));
  }
}

// One part times a double weight: the product in double, rounded to the part type.
inline void mul1(const float* s, float* d, double w) noexcept {
  store_at(d, 0, static_cast<float>(static_cast<double>(load_at(s, 0)) * w));
}
inline void mul1(const double* s, double* d, double w) noexcept { store_at(d, 0, load_at(s, 0) * w); }
inline void mul1(const Olk16s* s, Olk16s* d, double w) noexcept { store_at(d, 0, round16(static_cast<double>(load_at(s, 0)) * w)); }

// ---- lane arrangement of a type ---------------------------------------------------------------------

template <class T> struct Shape {
  static constexpr int kParts = detail::is_complex_v<T> ? 2 : 1;
  static constexpr int kRound = std::is_same_v<T, Olk16sc> ? 2 : 4;  // elements per side and round
  static constexpr int kChunks = kRound * kParts / 4;                 // four-part vectors per side and round
  // The weights of a chunk for the mirrored back elements: lanes reversed by element.
  template <Path P> static V4<P> mirror(V4<P> w) noexcept {
    if constexpr (kParts == 2) return w.halves_swapped();
    else return w.reversed();
  }
};

template <class Gen, Path P>
concept HasRounds = requires(Gen& g, V4<P>* w) { g.round(w); };

// A weight generator may bring its own product rule (g.mul(s, d, w)); otherwise mul1 applies.
template <class Gen, class Part>
concept HasMul = requires(const Gen& g, const Part* s, Part* d) { g.mul(s, d, 0.0); };

// The pairs k0 ... floor(n/2) - 1: block rounds when block is set, then the scalar tail, then the middle
// copy of an odd out-of-place window. Gen gives round(V4 w[kChunks]) and tail() (the next pair's weight).
template <Path P, class T, class Gen>
inline void run_pairs(const T* src, T* dst, int n, Gen& g, bool block, std::int64_t k0 = 0) noexcept {
  using S = Shape<T>;
  constexpr int pp = S::kParts;
  const auto* s = detail::as_parts(src);
  auto* d = detail::as_parts(dst);
  const std::int64_t h = n / 2;
  std::int64_t k = k0;
  if constexpr (HasRounds<Gen, P>) {
    if (block) {
      for (; k + S::kRound <= h; k += S::kRound) {
        V4<P> w[S::kChunks];
        g.round(w);
        const std::int64_t f = k * pp, b = (n - k - S::kRound) * pp;
        for (int c = 0; c < S::kChunks; ++c) {
          mul4<P>(s + f + 4 * c, d + f + 4 * c, w[c]);
          const std::int64_t bc = b + 4 * (S::kChunks - 1 - c);
          mul4<P>(s + bc, d + bc, S::mirror(w[c]));
        }
      }
    }
  }
  for (; k < h; ++k) {
    const double w = g.tail();
    for (int p = 0; p < pp; ++p) {
      if constexpr (HasMul<Gen, part_t<T>>) {
        g.mul(s + k * pp + p, d + k * pp + p, w);
        g.mul(s + (n - 1 - k) * pp + p, d + (n - 1 - k) * pp + p, w);
      } else {
        mul1(s + k * pp + p, d + k * pp + p, w);
        mul1(s + (n - 1 - k) * pp + p, d + (n - 1 - k) * pp + p, w);
      }
    }
  }
  if ((n & 1) && src != dst) store_at(dst, n / 2, load_at(src, n / 2));
}

// Both end elements (both parts) set to +0.
template <class T>
inline void zero_ends(T* dst, int n) noexcept {
  auto* d = detail::as_parts(dst);
  constexpr int pp = Shape<T>::kParts;
  for (int p = 0; p < pp; ++p) {
    store_at(d, p, part_t<T>{0});
    store_at(d, static_cast<std::int64_t>(n - 1) * pp + p, part_t<T>{0});
  }
}

// Length 3 where the window finishes it: ends +0, the middle kept (copied out of place).
template <class T>
inline void three(const T* src, T* dst) noexcept {
  store_at(dst, 1, load_at(src, 1));
  zero_ends(dst, 3);
}

// ---- Bartlett, single-precision lanes -----------------------------------------------------------------

// Lane weights j * step (complex: one weight per element over its two parts), each round's groups adding
// G * step; the tail starts from the first lane and adds step in double.
template <Path P, class T>
struct BartlettLanes {
  static constexpr int kGroup = Shape<T>::kParts == 2 ? 2 : 4;  // elements per lane group
  V4<P> lanes, inc;
  double w = 0.0, step;
  bool started = false;

  explicit BartlettLanes(float stepf) noexcept
      : lanes(kGroup == 4 ? V4<P>::of(0.0f * stepf, 1.0f * stepf, 2.0f * stepf, 3.0f * stepf)
                          : V4<P>::of(0.0f * stepf, 0.0f * stepf, 1.0f * stepf, 1.0f * stepf)),
        inc(V4<P>::set1(static_cast<float>(kGroup) * stepf)),
        step(stepf) {}

  void round(V4<P>* w4) noexcept {
    for (int c = 0; c < Shape<T>::kChunks; ++c) {
      w4[c] = lanes;
      lanes = lanes + inc;
    }
  }
  double tail() noexcept {
    if (!started) {
      started = true;
      w = lanes.lane(0);
    } else {
      w += step;
    }
    return w;
  }
};

// ---- cosine windows, single-precision lanes ------------------------------------------------------------

enum class Cos { Hann, Hamming, Blackman };

struct CosConsts {
  float h1f, h0f;   // single-precision u_0 and offset
  double h1, h0;    // the same in double (the double path)
  float pf, qf;     // Blackman: alpha + 0.5 and -(4 alpha), rounded to single
  double pd, a4;    // Blackman: alpha + 0.5 and 4 alpha in double
};

inline CosConsts cos_consts(Cos win, float alpha) noexcept {
  const double a = alpha;
  if (win == Cos::Hamming) return {0.46f, 0.54f, 0.46, 0.54, 0, 0, 0, 0};
  return {0.5f, 0.5f, 0.5, 0.5, static_cast<float>(a + 0.5), static_cast<float>(-(4.0 * a)), a + 0.5, 4.0 * a};
}

template <Cos W, Path P>
inline V4<P> lane_weight(V4<P> u, const CosConsts& c) noexcept {
  if constexpr (W == Cos::Blackman) return ((u * u) * V4<P>::set1(c.qf)) + (V4<P>::set1(c.pf) - u);
  else return V4<P>::set1(c.h0f) - u;
}
template <Cos W>
inline double double_weight(double u, double h0, const CosConsts& c) noexcept {
  if constexpr (W == Cos::Blackman) return (c.pd - u) - c.a4 * (u * u);
  else return h0 - u;
}

// The double recurrence u_(k+1) = B u_k - u_(k-1), from u_(-1) = A and u_0.
struct Chebyshev {
  double prev, cur, b;
  double next() noexcept {
    const double n = b * cur - prev;
    prev = cur;
    cur = n;
    return n;
  }
};

// 32f, 32fc: u_k in double throughout, four values rounded to single held for each round.
template <Cos W, Path P, class T>
struct CosLanes32 {
  const CosConsts& c;
  Chebyshev r;
  float held[4];
  int used = 0;

  CosLanes32(const CosConsts& cc, double a, double b) noexcept : c(cc), r{a, cc.h1f, b} {
    held[0] = cc.h1f;
    for (int i = 1; i < 4; ++i) held[i] = static_cast<float>(r.next());
  }
  void round(V4<P>* w4) noexcept {
    const V4<P> w = lane_weight<W, P>(V4<P>::of(held[0], held[1], held[2], held[3]), c);
    if constexpr (Shape<T>::kParts == 2) {
      w4[0] = w.dup_lo();
      w4[1] = w.dup_hi();
    } else {
      w4[0] = w;
    }
    for (float& h : held) h = static_cast<float>(r.next());
  }
  double tail() noexcept { return double_weight<W>(held[used++], c.h0f, c); }
};

// 16s, 16sc: u_0 ... u_7 (16sc u_0 ... u_3, each twice) from the double recurrence, then the lanes advance
// by the single-precision recurrence u_(k+R) = C u_k - u_(k-R).
template <Cos W, Path P, class T>
struct CosLanes16 {
  static constexpr bool kCplx = Shape<T>::kParts == 2;
  const CosConsts& c;
  V4<P> cur, nxt, cc;
  int used = 0;

  CosLanes16(const CosConsts& k, double a, double b, float cf) noexcept : c(k), cc(V4<P>::set1(cf)) {
    Chebyshev r{a, k.h1f, b};
    float u[8];
    u[0] = k.h1f;
    for (int i = 1; i < (kCplx ? 4 : 8); ++i) u[i] = static_cast<float>(r.next());
    if constexpr (kCplx) {
      cur = V4<P>::of(u[0], u[0], u[1], u[1]);
      nxt = V4<P>::of(u[2], u[2], u[3], u[3]);
    } else {
      cur = V4<P>::of(u[0], u[1], u[2], u[3]);
      nxt = V4<P>::of(u[4], u[5], u[6], u[7]);
    }
  }
  void round(V4<P>* w4) noexcept {
    w4[0] = lane_weight<W, P>(cur, c);
    const V4<P> n = (cc * nxt) - cur;
    cur = nxt;
    nxt = n;
  }
  double tail() noexcept { return double_weight<W>(cur.lane(used++ * Shape<T>::kParts), c.h0f, c); }
};

// The double path of 32f and 32fc above the lane limit, and the 64f Hann and Hamming kernels: u_0 = h1 in
// double; 64f starts from its own w_0 (first), 32f from h0 - h1.
template <Cos W>
struct CosDouble {
  const CosConsts& c;
  Chebyshev r;
  double first;
  bool has_first;
  double tail() noexcept {
    double w;
    if (has_first) {
      w = first;
      has_first = false;
    } else {
      w = double_weight<W>(r.cur, c.h0, c);
    }
    r.next();
    return w;
  }
};

// ---- 64f and the scaled Q15 form ---------------------------------------------------------------------------

// Bartlett 64f: w = w + step before each pair from k = 1.
struct BartlettSum {
  double w, step;
  double tail() noexcept { return w += step; }
};

// Blackman 64f: the weight from cos(k theta) and cos(2k theta) by rotation.
struct BlackmanRotation {
  double a0, a2, c1, s1, c = 1.0, s = 0.0, cc = 1.0;
  BlackmanRotation(double alpha, int n) noexcept
      : a0((1.0 + alpha) * 0.5), a2(0.5 * alpha), c1(detail::elem::cos(2.0 * std::numbers::pi / (n - 1))),
        s1(std::sqrt(1.0 - c1 * c1)) {}
  BlackmanRotation(double a0_, double a2_, int n) noexcept
      : a0(a0_), a2(a2_), c1(detail::elem::cos(2.0 * std::numbers::pi / (n - 1))), s1(std::sqrt(1.0 - c1 * c1)) {}
  double tail() noexcept {
    const double w = (a0 + (-0.5) * c) + (-a2) * cc;
    const double cn = c * c1 + (-s1) * s;
    s = s * c1 + c * s1;
    c = cn;
    cc = (c + c) * c + (-1.0);
    return w;
  }
};

// Half away from zero after saturation; a NaN product (0 times an infinite scale) gives 0.
inline Olk16s round_away16(double y) noexcept {
  if (y > 32767.0) return 32767;
  if (y < -32768.0) return -32768;
  if (y >= 0.0) return static_cast<Olk16s>(_mm_cvttsd_si32(_mm_set_sd(y + 0.5)));
  if (y < 0.0) return static_cast<Olk16s>(_mm_cvttsd_si32(_mm_set_sd(y - 0.5)));
  return 0;
}

// ---- the windows by type ------------------------------------------------------------------------------------

template <class T> constexpr bool is_double_v = std::is_same_v<part_t<T>, double>;
template <class T> constexpr std::int64_t lane_limit(bool bartlett) noexcept {
  if constexpr (std::is_same_v<part_t<T>, float>) return bartlett ? 640 : 512;
  else return INT64_MAX;
}

// theta = 2 pi / (n - 1) for the float and double kernels, 2 pi * (1 / (n - 1)) for the 16-bit ones.
template <class T>
inline double theta_of(int n) noexcept {
  if constexpr (std::is_same_v<part_t<T>, Olk16s>) return 2.0 * std::numbers::pi * (1.0 / (n - 1));
  else return 2.0 * std::numbers::pi / (n - 1);
}

template <Path P = Path::Simd, class T>
void ownsWinBartlett(const T* src, T* dst, int n) noexcept {
  if constexpr (is_double_v<T>) {
    BartlettSum g{0.0, 2.0 / (n - 1)};
    zero_ends(dst, n);
    run_pairs<P>(src, dst, n, g, false, 1);
  } else {
    if (n == 3) return three(src, dst);
    BartlettLanes<P, T> g(static_cast<float>(2.0 / (n - 1)));
    run_pairs<P>(src, dst, n, g, n / 2 <= lane_limit<T>(true));
  }
}

// Hann, Hamming and Blackman (alpha: single for the lane types, double for 64f and 64fc).
template <Cos W, Path P = Path::Simd, class T, class A>
void cosine(const T* src, T* dst, int n, A alpha) noexcept {
  if constexpr (is_double_v<T>) {
    if constexpr (W == Cos::Blackman) {
      if (n == 3) return three(src, dst);
      BlackmanRotation g(static_cast<double>(alpha), n);
      run_pairs<P>(src, dst, n, g, false);
    } else {
      const CosConsts c = cos_consts(W, 0.0f);
      const double cs = detail::elem::cos(theta_of<T>(n));
      CosDouble<W> g{c, {c.h1 * cs, c.h1, 2.0 * cs}, W == Cos::Hamming ? 0.08 : 0.0, true};
      run_pairs<P>(src, dst, n, g, false);
    }
  } else {
    if (W != Cos::Hamming && n == 3) return three(src, dst);
    const CosConsts c = cos_consts(W, static_cast<float>(alpha));
    const double th = theta_of<T>(n), cs = detail::elem::cos(th);
    const double a = c.h1 * cs, b = 2.0 * cs;
    if constexpr (std::is_same_v<part_t<T>, Olk16s>) {
      const double r = 1.0 / (n - 1);
      const double cd = 2.0 * detail::elem::cos((Shape<T>::kParts == 2 ? 4.0 : 8.0) * std::numbers::pi * r);
      CosLanes16<W, P, T> g(c, a, b, static_cast<float>(cd));
      run_pairs<P>(src, dst, n, g, true);
    } else if (n / 2 <= lane_limit<T>(false)) {
      CosLanes32<W, P, T> g(c, a, b);
      run_pairs<P>(src, dst, n, g, true);
    } else {
      CosDouble<W> g{c, {a, c.h1, b}, 0.0, false};
      run_pairs<P>(src, dst, n, g, false);
    }
    if constexpr (W == Cos::Blackman && std::is_same_v<part_t<T>, float>) zero_ends(dst, n);
  }
}

template <Path P = Path::Simd, class T>
void ownsWinHann(const T* src, T* dst, int n) noexcept { cosine<Cos::Hann, P>(src, dst, n, 0.0f); }
template <Path P = Path::Simd, class T>
void ownsWinHamming(const T* src, T* dst, int n) noexcept { cosine<Cos::Hamming, P>(src, dst, n, 0.0f); }
template <Path P = Path::Simd, class T, class A>
void ownsWinBlackman(const T* src, T* dst, int n, A alpha) noexcept { cosine<Cos::Blackman, P>(src, dst, n, alpha); }

// Scaled Q15 Blackman, in place on 16-bit data: each result R(x * w * 2^-sf).
inline void blackman_q15_sfs(Olk16s* x, int n, int alpha_q15, int sf) noexcept {
  const double sc = std::pow(2.0, -static_cast<double>(sf));
  const double alpha = alpha_q15 * 0x1p-15;
  const double a0 = (1.0 + alpha) * 0.5, a2 = (0.5 * alpha_q15) * 0x1p-15;
  if (n == 3) {
    store_at(x, 0, 0);
    store_at(x, 1, round_away16(load_at(x, 1) * sc));
    store_at(x, 2, 0);
    return;
  }
  BlackmanRotation g(a0, a2, n);
  for (std::int64_t k = 0; k < n / 2; ++k) {
    const double v = g.tail() * sc;
    store_at(x, k, round_away16(load_at(x, k) * v));
    store_at(x, n - 1 - k, round_away16(load_at(x, n - 1 - k) * v));
  }
  if (n & 1) store_at(x, n / 2, round_away16(load_at(x, n / 2) * sc));
}

}  // namespace olks::adaptive
