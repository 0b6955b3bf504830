// The lanes of the IIR kernels. Every block kernel is written once over a lane trait with the names of
// core/detail/simd.hpp: the SIMD path runs simd<Level::Sse2, float>, and Lanes<K> is its scalar twin,
// K floats with each operation done lane by lane in C++ (the scalar path, the reference, and the
// single outputs of the tails on either path). Both round every product and sum separately, so a
// kernel gives the same bits on either; the paths differ only in speed. Lanes<K> moves its floats
// through load_at/store_at, the SIMD trait through unaligned loads and stores, so either reads and
// writes caller vectors at any address.
//
// A complex pair vector holds (re0, im0, re1, im1): two outputs, or one value against two coefficients.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/detail/drive.hpp"
#include "core/detail/simd.hpp"

namespace olks::iir {

using detail::load_at;
using detail::Path;
using detail::store_at;

template <int K>
struct Lanes {
  struct V { float v[K]; };
  static constexpr int n = K;

  static V load(const float* p) noexcept { V r; for (int i = 0; i < K; ++i) r.v[i] = load_at(p, i); return r; }
  static V load_16s(const std::int16_t* p) noexcept { V r; for (int i = 0; i < K; ++i) r.v[i] = load_at(p, i); return r; }
  static void store(float* p, V a) noexcept { for (int i = 0; i < K; ++i) store_at(p, i, a.v[i]); }
  static V set1(float x) noexcept { V r; for (int i = 0; i < K; ++i) r.v[i] = x; return r; }
  static V zero() noexcept { return set1(0.0f); }
  static V add(V a, V b) noexcept { for (int i = 0; i < K; ++i) a.v[i] = a.v[i] + b.v[i]; return a; }
  static V mul(V a, V b) noexcept { for (int i = 0; i < K; ++i) a.v[i] = a.v[i] * b.v[i]; return a; }
  // Real and imaginary parts exchanged within each complex pair.
  static V swap(V a) noexcept requires(K % 2 == 0) {
    for (int i = 0; i < K; i += 2) { const float t = a.v[i]; a.v[i] = a.v[i + 1]; a.v[i + 1] = t; }
    return a;
  }
  template <int L> static V bcast(V a) noexcept { return set1(a.v[L]); }
  template <int S> static V window(V a, V b) noexcept {
    V r; for (int i = 0; i < K; ++i) r.v[i] = i + S < K ? a.v[i + S] : b.v[i + S - K]; return r;
  }
  static V last(float x) noexcept { V r = zero(); r.v[K - 1] = x; return r; }
  static V keep_last(V a) noexcept { return last(a.v[K - 1]); }
  static V keep_hi(V a) noexcept { for (int i = 0; i < K / 2; ++i) a.v[i] = 0.0f; return a; }
  static V load_hi(const float* p) noexcept { V r = zero(); for (int i = K / 2; i < K; ++i) r.v[i] = load_at(p, i - K / 2); return r; }
  static float lane(V a, int i) noexcept { return a.v[i]; }
};

// The four-lane trait of a path.
template <Path P> struct quad_of { using type = Lanes<4>; };
template <> struct quad_of<Path::Simd> { using type = detail::simd<detail::Level::Sse2, float>; };
template <Path P> using Quad = typename quad_of<P>::type;

// n samples from p as floats: float samples as they are, 16-bit samples exactly.
template <class L, class X>
inline typename L::V load_x(const X* p) noexcept {
  if constexpr (std::is_same_v<X, std::int16_t>) return L::load_16s(p);
  else return L::load(p);
}

}  // namespace olks::iir
