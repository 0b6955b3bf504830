// DCT kernels: the orthonormal 2-, 4- and 8-point kernels, the unnormalised 8-point kernels and the
// power-of-two recursions built on them, the direct O(N^2) sums, and the tables they read.
//
// Arithmetic is in the element type's precision (P = float or double), separately rounded products and
// sums (no contraction), in exactly the grouping written: parentheses first, otherwise left to right.
// A subtracted product "- K*d" is the product with the stored constant, then subtracted, which gives
// the same bits as adding the product with -K. Exceptions: the single-precision 4-point kernels form
// their half-sums in double and round once. Every kernel reads all of its input before it writes, so
// source and destination may be the same vector.
//
// Sums that "start from 0" add their first term to +0.0, so a first term of -0 gives +0.
//
// SSE2: the recursion's two unnormalised forward leaves of a 16-point level run side by side in two
// lanes (Path::Simd), each lane doing the scalar rule's operations; the element-wise passes are plain
// loops the compiler vectorises without changing any operation.
//
// Tables: the direct plan's cosines cos(i * 2pi/(4N)), i < 4N; the recursion's reciprocals
// 0.5 / cos((2j+1) pi/(2L)) in blocks L = N, N/2, ..., 16. Cosines come from the library's double-precision cos;
// the single-precision tables take them at single-precision angles and round once. The reciprocal of
// the single-precision recursion table is the correctly rounded 1/c (our "estimate", the same on every
// processor) refined by one Newton step in single precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/simd.hpp"
#include "fft/fft_mem.hpp"

namespace olks::xform {

using fft::alloc_array;
using fft::LibMem;
using detail::Path;

inline constexpr double kDctPi = 3.141592653589793;
inline constexpr double kDctTwoPi = 6.283185307179586;

// The constants of the kernels, each rounded to the element type.
template <class P> struct DctK {
  static constexpr P H = P(0.7071067811865476), P4 = P(0.6532814824381883), Q4 = P(0.2705980500730985);
  static constexpr P R = P(1.4142135623730951), K0 = P(0.3535533905932738);
  static constexpr P K1 = P(0.46193976625564337), K2 = P(0.1913417161825449);
  static constexpr P K3 = P(0.3467599613305369), K4 = P(0.06897484482073576);
  static constexpr P K5 = P(0.1964237395967756), K6 = P(0.2939689006048397);
  static constexpr P U0 = P(0.7071067811865476), U1 = P(0.9238795325112867), U2 = P(0.3826834323650898);
  static constexpr P U3 = P(0.6935199226610738), U4 = P(0.13794968964147153);
  static constexpr P U5 = P(0.3928474791935512), U6 = P(0.5879378012096794);
};

// ---- fixed-size orthonormal kernels ------------------------------------------------------------------

template <class P> inline void ownsDCT1(const P* s, P* d) noexcept { d[0] = s[0]; }

template <class P> inline void ownsDCT2(const P* s, P* d) noexcept {
  const P a = s[0] * DctK<P>::H, b = s[1] * DctK<P>::H;
  d[0] = a + b;
  d[1] = a - b;
}

// (u + v) * 0.5 and (u - v) * 0.5: single precision forms them in double and rounds once.
template <class P> inline P half_sum(P u, P v) noexcept {
  if constexpr (std::is_same_v<P, float>) return static_cast<float>((double(u) + double(v)) * 0.5);
  else return (u + v) * 0.5;
}
template <class P> inline P half_diff(P u, P v) noexcept {
  if constexpr (std::is_same_v<P, float>) return static_cast<float>((double(u) - double(v)) * 0.5);
  else return (u - v) * 0.5;
}

template <class P> inline void ownsDCTFwd4(const P* s, P* d) noexcept {
  using K = DctK<P>;
  const P x0 = s[0], x1 = s[1], x2 = s[2], x3 = s[3];
  const P s03 = x0 + x3, s12 = x1 + x2, d03 = x0 - x3, d12 = x1 - x2;
  d[0] = half_sum(s03, s12);
  d[2] = half_diff(s03, s12);
  d[1] = K::P4 * d03 + K::Q4 * d12;
  d[3] = K::Q4 * d03 - K::P4 * d12;
}

template <class P> inline void ownsDCTInv4(const P* s, P* d) noexcept {
  using K = DctK<P>;
  const P x0 = s[0], x1 = s[1], x2 = s[2], x3 = s[3];
  const P A = K::Q4 * x3 + K::P4 * x1, B = K::Q4 * x1 - K::P4 * x3;
  const P e = half_sum(x0, x2), o = half_diff(x0, x2);
  d[0] = e + A;
  d[3] = e - A;
  d[1] = o + B;
  d[2] = o - B;
}

// The 8-point rules on any value type V with +, -, * (a scalar, or lanes that each follow the scalar
// operations); Norm selects the orthonormal constants (K) or the unnormalised ones (U).
template <class P, bool Norm, class V> inline void fwd8_rule(const V* x, V* y) noexcept {
  using K = DctK<P>;
  const V s07 = x[0] + x[7], s16 = x[1] + x[6], s25 = x[2] + x[5], s34 = x[3] + x[4];
  const V d07 = x[0] - x[7], d16 = x[1] - x[6], d25 = x[2] - x[5], d34 = x[3] - x[4];
  const V a = s07 + s34, b = s07 - s34, c = s16 + s25, d = s16 - s25;
  const V e = d07 * V(K::R), f = d34 * V(K::R), g = d25 + d16, h = d16 - d25;
  const V c1 = V(Norm ? K::K1 : K::U1), c2 = V(Norm ? K::K2 : K::U2), c3 = V(Norm ? K::K3 : K::U3);
  const V c4 = V(Norm ? K::K4 : K::U4), c5 = V(Norm ? K::K5 : K::U5), c6 = V(Norm ? K::K6 : K::U6);
  if constexpr (Norm) {
    y[0] = (a + c) * V(K::K0);
    y[4] = (a - c) * V(K::K0);
  } else {
    y[0] = a + c;
    y[4] = (a - c) * V(K::U0);
  }
  y[2] = c1 * b + c2 * d;
  y[6] = c2 * b - c1 * d;
  y[1] = c3 * (e + g) + c4 * (f + h);
  y[7] = c4 * (e + g) - c3 * (f + h);
  y[5] = c5 * (e - g) + c6 * (f - h);
  y[3] = c6 * (e - g) - c5 * (f - h);
}

template <class P, bool Norm> inline void dct_fwd8(const P* s, P* dst) noexcept {
  P x[8];
  for (int i = 0; i < 8; ++i) x[i] = s[i];
  fwd8_rule<P, Norm>(x, dst);
}

template <class P, bool Norm> inline void dct_inv8(const P* s, P* d) noexcept {
  using K = DctK<P>;
  const P x0 = s[0], x1 = s[1], x2 = s[2], x3 = s[3], x4 = s[4], x5 = s[5], x6 = s[6], x7 = s[7];
  const P c1 = Norm ? K::K1 : K::U1, c2 = Norm ? K::K2 : K::U2, c3 = Norm ? K::K3 : K::U3;
  const P c4 = Norm ? K::K4 : K::U4, c5 = Norm ? K::K5 : K::U5, c6 = Norm ? K::K6 : K::U6;
  const P pa = c4 * x7 + c3 * x1, pb = c6 * x3 + c5 * x5;
  const P qa = c4 * x1 - c3 * x7, qb = c6 * x5 - c5 * x3;
  const P Pv = pa - pb, Qv = qa - qb, S = (pa + pb) * K::R, T = (qa + qb) * K::R;
  P u, v;
  if constexpr (Norm) {
    u = (x0 + x4) * K::K0;
    v = (x0 - x4) * K::K0;
  } else {
    u = x0 + x4 * K::U0;
    v = x0 - x4 * K::U0;
  }
  const P ev = c1 * x2 + c2 * x6, od = c2 * x2 - c1 * x6;
  const P F0 = u + ev, F3 = u - ev, F1 = v + od, F2 = v - od;
  d[0] = S + F0;
  d[7] = F0 - S;
  d[1] = (Pv + Qv) + F1;
  d[6] = F1 - (Pv + Qv);
  d[2] = (Pv - Qv) + F2;
  d[5] = F2 - (Pv - Qv);
  d[3] = T + F3;
  d[4] = F3 - T;
}

template <class P> inline void ownsDCTFwd8(const P* s, P* d) noexcept { dct_fwd8<P, true>(s, d); }
template <class P> inline void ownsDCTInv8(const P* s, P* d) noexcept { dct_inv8<P, true>(s, d); }

// The fixed-size kernel of length N (1, 2, 4, 8) and direction.
template <class P> using DctKernel = void (*)(const P*, P*) noexcept;
template <class P, bool Fwd> inline DctKernel<P> dct_codelet(int N) noexcept {
  switch (N) {
    case 1: return ownsDCT1<P>;
    case 2: return ownsDCT2<P>;
    case 4: return Fwd ? ownsDCTFwd4<P> : ownsDCTInv4<P>;
    default: return Fwd ? ownsDCTFwd8<P> : ownsDCTInv8<P>;
  }
}

// ---- two leaves at once ------------------------------------------------------------------------------

// The two 8-point blocks of a 16-point level side by side on the lane trait: lane 0 the first block,
// lane 1 the second (the lanes above at zero). Every lane does the scalar rule's operations, so the
// results are the scalar kernel's bits.
template <class P, detail::Level L = detail::Level::Sse2>
struct Leaves2 {
  using S = detail::simd<L, P>;
  typename S::V v;
  explicit Leaves2(P c) noexcept : v(S::set1(c)) {}
  explicit Leaves2(typename S::V x) noexcept : v(x) {}
  Leaves2() noexcept : v(S::zero()) {}
  static Leaves2 load(const P* p) noexcept { return Leaves2(S::first2(p[0], p[8])); }
  void store(P* p) const noexcept { S::store2(p, p + 8, v); }
  friend Leaves2 operator+(Leaves2 a, Leaves2 b) noexcept { return Leaves2(S::add(a.v, b.v)); }
  friend Leaves2 operator-(Leaves2 a, Leaves2 b) noexcept { return Leaves2(S::sub(a.v, b.v)); }
  friend Leaves2 operator*(Leaves2 a, Leaves2 b) noexcept { return Leaves2(S::mul(a.v, b.v)); }
};

// The unnormalised forward kernel in place on w[0 .. 7] and w[8 .. 15].
template <class P, Path Pa> inline void fwd8_two(P* w) noexcept {
  if constexpr (Pa == Path::Simd) {
    using V = Leaves2<P>;
    V x[8], y[8];
    for (int i = 0; i < 8; ++i) x[i] = V::load(w + i);
    fwd8_rule<P, false>(x, y);
    for (int i = 0; i < 8; ++i) y[i].store(w + i);
  } else {
    dct_fwd8<P, false>(w, w);
    dct_fwd8<P, false>(w + 8, w + 8);
  }
}

// ---- recursion -------------------------------------------------------------------------------------

// Unnormalised DCT-II of L = 2^k >= 16 points; t is the table block of L; w holds L elements; s may be d.
template <class P, Path Pa = Path::Simd> void ownsDCTFwdRec(const P* s, P* d, int L, const P* t, P* w) noexcept {
  const int h = L / 2;
  for (int j = 0; j < h; ++j) {
    const P a = s[j], b = s[L - 1 - j];
    w[j] = a + b;
    w[h + j] = (a - b) * t[j];
  }
  if (h > 8) {
    ownsDCTFwdRec<P, Pa>(w, w, h, t + h, d);
    ownsDCTFwdRec<P, Pa>(w + h, w + h, h, t + h, d);
  } else {
    fwd8_two<P, Pa>(w);
  }
  // Odd outputs: each difference-half value plus its right neighbour (the last one alone), interleaved
  // with the even outputs in the same pass.
  for (int i = 0; i < h - 1; ++i) {
    d[2 * i] = w[i];
    d[2 * i + 1] = w[h + i] + w[h + i + 1];
  }
  d[L - 2] = w[h - 1];
  d[L - 1] = w[L - 1];
}

// Unnormalised DCT-III (y[0] with weight 1), same conditions.
template <class P, Path Pa = Path::Simd> void ownsDCTInvRec(const P* s, P* d, int L, const P* t, P* w) noexcept {
  const int h = L / 2;
  for (int i = 0; i < h; ++i) {
    w[i] = s[2 * i];
    w[h + i] = s[2 * i + 1] * t[i];
  }
  if (h > 8) {
    ownsDCTInvRec<P, Pa>(w, w, h, t + h, d);
    ownsDCTFwdRec<P, Pa>(w + h, w + h, h, t + h, d);
  } else {
    dct_inv8<P, false>(w, w);
    dct_fwd8<P, false>(w + 8, w + 8);
  }
  // The odd half's value n is its own plus its right neighbour (the last one alone).
  for (int n = 0; n < h - 1; ++n) {
    const P e = w[n], o = w[h + n] + w[h + n + 1];
    d[n] = e + o;
    d[L - 1 - n] = e - o;
  }
  d[h - 1] = w[h - 1] + w[L - 1];
  d[h] = w[h - 1] - w[L - 1];
}

// ---- direct sums -------------------------------------------------------------------------------------

// Unnormalised DCT-II of N points (N not a power of two, N <= 100); c = cosTable (4N entries), w holds N.
template <class P> void ownsDCTFwdDirect(const P* s, P* d, int N, const P* c, P* w) noexcept {
  const int m = N / 2, N4 = 4 * N;
  // Pairs (s_j, d_j).
  for (int j = 0; j < m; ++j) {
    const P a = s[j], b = s[N - 1 - j];
    w[2 * j] = a + b;
    w[2 * j + 1] = a - b;
  }
  auto sum = [&](int k, int part, P acc) {
    int idx = k;
    const int step = 2 * k;
    for (int j = 0; j < m; ++j) {
      acc = acc + w[2 * j + part] * c[idx];
      idx += step;
      if (idx >= N4) idx -= N4;
    }
    return acc;
  };
  if (N % 2 != 0) {
    const P mid = s[m];
    P y0 = mid;
    for (int j = 0; j < m; ++j) y0 = y0 + w[2 * j];
    d[0] = y0;
    for (int k = 1; k <= N - 2; k += 2) {
      d[k] = sum(k, 1, P(0));
      d[k + 1] = sum(k + 1, 0, (k + 1) % 4 == 2 ? -mid : mid);
    }
  } else {
    P y0 = P(0);
    for (int j = 0; j < m; ++j) y0 = y0 + w[2 * j];
    d[1] = sum(1, 1, P(0));
    d[0] = y0;
    for (int k = 2; k <= N - 2; k += 2) {
      d[k] = sum(k, 0, P(0));
      d[k + 1] = sum(k + 1, 1, P(0));
    }
  }
}

// DCT-III sums of the scaled coefficients w into d (d is not w).
template <class P> void ownsDCTInvDirect(const P* w, P* d, int N, const P* c) noexcept {
  const int N4 = 4 * N;
  for (int n = 0; n < N / 2; ++n) {
    const int base = 2 * n + 1, step = 2 * base;
    P E = w[0];
    int idx = 2 * base;
    if (idx >= N4) idx -= N4;
    for (int k = 2; k < N; k += 2) {
      E = E + w[k] * c[idx];
      idx += step;
      if (idx >= N4) idx -= N4;
    }
    idx = base;
    P O = (N % 2 != 0) ? P(0) + w[1] * c[idx] : w[1] * c[idx];
    idx += step;
    if (idx >= N4) idx -= N4;
    for (int k = 3; k < N; k += 2) {
      O = O + w[k] * c[idx];
      idx += step;
      if (idx >= N4) idx -= N4;
    }
    d[n] = E + O;
    d[N - 1 - n] = E - O;
  }
  if (N % 2 != 0) {
    P a = P(0), b = P(0);
    for (int k = 0; k < N; k += 4) a = a + w[k];
    for (int k = 2; k < N; k += 4) b = b + w[k];
    d[N / 2] = a - b;
  }
}

// ---- tables ------------------------------------------------------------------------------------------

template <class P, class Mem = LibMem>
P* ownsDCTInitCosTable(int N, const Mem& mem = {}) noexcept {
  const std::int64_t n4 = 4 * static_cast<std::int64_t>(N);
  P* t = alloc_array<P>(mem, n4);
  if (t == nullptr) return nullptr;
  if constexpr (std::is_same_v<P, double>) {
    const double step = kDctTwoPi / static_cast<double>(n4);
    for (std::int64_t i = 0; i < n4; ++i) t[i] = detail::elem::cos(static_cast<double>(i) * step);
  } else {
    const float step = static_cast<float>(kDctTwoPi / static_cast<double>(n4));
    for (std::int64_t i = 0; i < n4; ++i) t[i] = static_cast<float>(detail::elem::cos(double(static_cast<float>(i) * step)));
  }
  return t;
}

template <class P, class Mem = LibMem>
P* ownsDCTInitRecTable(int N, const Mem& mem = {}) noexcept {
  P* t = alloc_array<P>(mem, static_cast<std::int64_t>(N) - 8);
  if (t == nullptr) return nullptr;
  P* b = t;
  for (int L = N; L >= 16; L /= 2) {
    if constexpr (std::is_same_v<P, double>) {
      const double step = kDctPi / (2.0 * L);
      for (int j = 0; j < L / 2; ++j) b[j] = (1.0 / detail::elem::cos(static_cast<double>(2 * j + 1) * step)) * 0.5;
    } else {
      const float step = static_cast<float>(kDctPi / (2.0 * L));
      for (int j = 0; j < L / 2; ++j) {
        const float c = static_cast<float>(detail::elem::cos(double(static_cast<float>(2 * j + 1) * step)));
        const float r = 1.0f / c;
        b[j] = (2.0f * r - c * r * r) * 0.5f;
      }
    }
    b += L / 2;
  }
  return t;
}

}  // namespace olks::xform
