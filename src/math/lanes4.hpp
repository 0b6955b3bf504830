// Four single-precision lane accumulators, as an SSE register (Path::Simd) or a four-element array
// (Path::Scalar, the reference), combined by one operation with the accumulator on the left:
// addition, or the SSE maximum / minimum max(a, b) = a > b ? a : b (so NaNs and equal zeros give b).
// Both forms do the same operation on the same lanes in the same order, hence the same bits.
#pragma once

#include <xmmintrin.h>

#include "core/detail/drive.hpp"

namespace olks::math {

using detail::Path;

struct AddOp {
  static float f(float a, float b) noexcept { return a + b; }
  static __m128 ps(__m128 a, __m128 b) noexcept { return _mm_add_ps(a, b); }
  static __m128 ss(__m128 a, __m128 b) noexcept { return _mm_add_ss(a, b); }
};
struct MaxOp {
  static float f(float a, float b) noexcept { return a > b ? a : b; }
  static __m128 ps(__m128 a, __m128 b) noexcept { return _mm_max_ps(a, b); }
  static __m128 ss(__m128 a, __m128 b) noexcept { return _mm_max_ss(a, b); }
};
struct MinOp {
  static float f(float a, float b) noexcept { return a < b ? a : b; }
  static __m128 ps(__m128 a, __m128 b) noexcept { return _mm_min_ps(a, b); }
  static __m128 ss(__m128 a, __m128 b) noexcept { return _mm_min_ss(a, b); }
};

template <Path P, class Op> struct Lanes4;

template <class Op>
struct Lanes4<Path::Simd, Op> {
  __m128 v;
  explicit Lanes4(float x = 0.0f) noexcept : v(_mm_set1_ps(x)) {}
  void take(__m128 x) noexcept { v = Op::ps(v, x); }
  void take(const float* p) noexcept { take(_mm_loadu_ps(p)); }
  void take(const Lanes4& o) noexcept { take(o.v); }
  void take2(float a, float b) noexcept { take(_mm_setr_ps(a, b, 0.0f, 0.0f)); }  // (a, b, +0, +0)
  void take1(float a) noexcept { take(_mm_setr_ps(a, 0.0f, 0.0f, 0.0f)); }        // (a, +0, +0, +0)
  void take0(float a) noexcept { v = Op::ss(v, _mm_set_ss(a)); }                  // lane 0 alone
  void load(const float* p) noexcept { v = _mm_loadu_ps(p); }
  float at(int i) const noexcept {
    alignas(16) float l[4];
    _mm_store_ps(l, v);
    return l[i];
  }
};

template <class Op>
struct Lanes4<Path::Scalar, Op> {
  float v[4];
  explicit Lanes4(float x = 0.0f) noexcept : v{x, x, x, x} {}
  void take(const float* p) noexcept { for (int l = 0; l < 4; ++l) v[l] = Op::f(v[l], detail::load_at(p, l)); }
  void take(const Lanes4& o) noexcept { take(o.v); }
  void take2(float a, float b) noexcept { const float x[4] = {a, b, 0.0f, 0.0f}; take(x); }
  void take1(float a) noexcept { const float x[4] = {a, 0.0f, 0.0f, 0.0f}; take(x); }
  void take0(float a) noexcept { v[0] = Op::f(v[0], a); }
  void load(const float* p) noexcept { for (int l = 0; l < 4; ++l) v[l] = detail::load_at(p, l); }
  float at(int i) const noexcept { return v[i]; }
};

}  // namespace olks::math
