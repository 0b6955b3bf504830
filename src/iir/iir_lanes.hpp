// Lane types of the IIR kernels. Every block kernel is written once over a lane type: Lanes<K> holds K
// floats and does each operation lane by lane in C++ (the scalar path, and the single outputs of the
// tails), Sse4 holds one __m128 (the SIMD path). Both round every product and sum separately, so a
// kernel gives the same bits on either; the paths differ only in speed.
// Lanes<K> moves its floats through load_at/store_at and Sse4 through unaligned loads and stores, so
// either reads and writes caller vectors at any address.
//
// A complex pair vector holds (re0, im0, re1, im1): two outputs, or one value against two coefficients.
#pragma once

#include <cstdint>
#include <emmintrin.h>

#include "core/detail/drive.hpp"

namespace olks::iir {

using detail::load_at;
using detail::Path;
using detail::store_at;

template <int K>
struct Lanes {
  static constexpr int kLanes = K;
  float v[K];

  static Lanes load(const float* p) noexcept { Lanes r; for (int i = 0; i < K; ++i) r.v[i] = load_at(p, i); return r; }
  // 16-bit samples enter exactly.
  static Lanes load(const std::int16_t* p) noexcept { Lanes r; for (int i = 0; i < K; ++i) r.v[i] = load_at(p, i); return r; }
  static Lanes splat(float x) noexcept { Lanes r; for (int i = 0; i < K; ++i) r.v[i] = x; return r; }
  static Lanes zero() noexcept { return splat(0.0f); }
  // (0, ..., 0, x): the one lane a feed-forward value enters with weight 1.
  static Lanes last(float x) noexcept { Lanes r = zero(); r.v[K - 1] = x; return r; }
  // (0, 0, p[0], p[1]): a complex value entering the second output of a pair.
  static Lanes high_pair(const float* p) noexcept requires(K == 4) {
    Lanes r = zero(); r.v[2] = load_at(p, 0); r.v[3] = load_at(p, 1); return r;
  }
  // Real and imaginary parts exchanged within each complex pair.
  Lanes swap_pairs() const noexcept requires(K % 2 == 0) {
    Lanes r; for (int i = 0; i < K; i += 2) { r.v[i] = v[i + 1]; r.v[i + 1] = v[i]; } return r;
  }
  static Lanes set(float a, float b, float c, float d) noexcept requires(K == 4) { return {{a, b, c, d}}; }
  // Lane L in every lane.
  template <int L> Lanes dup() const noexcept { return splat(v[L]); }
  // Lanes S..3 of a, then lanes 0..S-1 of b: four consecutive values of a sequence held in a, b.
  template <int S> static Lanes window(Lanes a, Lanes b) noexcept requires(K == 4) {
    Lanes r; for (int i = 0; i < 4; ++i) r.v[i] = i + S < 4 ? a.v[i + S] : b.v[i + S - 4]; return r;
  }
  // (0, 0, lane 2, lane 3): the second complex value of a pair alone.
  Lanes high_only() const noexcept requires(K == 4) { Lanes r = zero(); r.v[2] = v[2]; r.v[3] = v[3]; return r; }
  // (0, 0, 0, last lane).
  Lanes last_only() const noexcept { return last(v[K - 1]); }
  void store(float* p) const noexcept { for (int i = 0; i < K; ++i) store_at(p, i, v[i]); }
  float lane(int i) const noexcept { return v[i]; }

  friend Lanes operator+(Lanes a, Lanes b) noexcept { for (int i = 0; i < K; ++i) a.v[i] = a.v[i] + b.v[i]; return a; }
  friend Lanes operator*(Lanes a, Lanes b) noexcept { for (int i = 0; i < K; ++i) a.v[i] = a.v[i] * b.v[i]; return a; }
};

struct Sse4 {
  static constexpr int kLanes = 4;
  __m128 m;

  static Sse4 load(const float* p) noexcept { return {_mm_loadu_ps(p)}; }
  static Sse4 load(const std::int16_t* p) noexcept {
    const __m128i h = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return {_mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(h, h), 16))};
  }
  static Sse4 splat(float x) noexcept { return {_mm_set1_ps(x)}; }
  static Sse4 zero() noexcept { return {_mm_setzero_ps()}; }
  static Sse4 last(float x) noexcept { return {_mm_setr_ps(0.0f, 0.0f, 0.0f, x)}; }
  static Sse4 high_pair(const float* p) noexcept {
    return {_mm_castpd_ps(_mm_loadh_pd(_mm_setzero_pd(), reinterpret_cast<const double*>(p)))};
  }
  static Sse4 set(float a, float b, float c, float d) noexcept { return {_mm_setr_ps(a, b, c, d)}; }
  template <int L> Sse4 dup() const noexcept { return {_mm_shuffle_ps(m, m, _MM_SHUFFLE(L, L, L, L))}; }
  template <int S> static Sse4 window(Sse4 a, Sse4 b) noexcept {
    static_assert(S == 2 || S == 3);
    if constexpr (S == 2) {
      return {_mm_shuffle_ps(a.m, b.m, _MM_SHUFFLE(1, 0, 3, 2))};
    } else {
      const __m128 u = _mm_shuffle_ps(a.m, b.m, _MM_SHUFFLE(0, 0, 3, 3));   // a3 a3 b0 b0
      return {_mm_shuffle_ps(u, b.m, _MM_SHUFFLE(2, 1, 2, 0))};           // a3 b0 b1 b2
    }
  }
  Sse4 high_only() const noexcept { return {_mm_and_ps(m, _mm_castsi128_ps(_mm_setr_epi32(0, 0, -1, -1)))}; }
  Sse4 last_only() const noexcept { return {_mm_and_ps(m, _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1)))}; }
  Sse4 swap_pairs() const noexcept { return {_mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 3, 0, 1))}; }
  void store(float* p) const noexcept { _mm_storeu_ps(p, m); }
  float lane(int i) const noexcept { alignas(16) float t[4]; _mm_store_ps(t, m); return t[i]; }

  friend Sse4 operator+(Sse4 a, Sse4 b) noexcept { return {_mm_add_ps(a.m, b.m)}; }
  friend Sse4 operator*(Sse4 a, Sse4 b) noexcept { return {_mm_mul_ps(a.m, b.m)}; }
};

// The four-lane type of a path.
template <Path P> struct quad_of { using type = Lanes<4>; };
template <> struct quad_of<Path::Simd> { using type = Sse4; };
template <Path P> using Quad = typename quad_of<P>::type;

}  // namespace olks::iir
