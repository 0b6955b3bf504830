// Single-precision lane accumulators, as the registers of a level (Path::Simd, simd<L, float>: four
// lanes at SSE2) or an array of as many floats (Path::Scalar, the reference), combined by one operation
// with the accumulator on the left: addition, or the SSE maximum / minimum max(a, b) = a > b ? a : b
// (so NaNs and equal zeros give b). Both forms do the same operation on the same lanes in the same
// order, hence the same bits. The kernels' stated orders are those of the SSE2 instance (four lanes).
// LaneVec holds the values such an accumulator takes (products, sums), in the same two forms.
#pragma once

#include "core/detail/drive.hpp"
#include "core/detail/simd.hpp"

namespace olks::math {

using detail::Level;
using detail::Path;

// The single-precision lanes of the SSE2 kernels.
using Sse2f = detail::simd<Level::Sse2, float>;

// f: one element; vec: every lane of a register; vec0: lane 0 alone, the others the accumulator's.
struct AddOp {
  static float f(float a, float b) noexcept { return a + b; }
  template <class S> static typename S::V vec(typename S::V a, typename S::V b) noexcept { return S::add(a, b); }
  template <class S> static typename S::V vec0(typename S::V a, typename S::V b) noexcept { return S::add0(a, b); }
};
struct MaxOp {
  static float f(float a, float b) noexcept { return a > b ? a : b; }
  template <class S> static typename S::V vec(typename S::V a, typename S::V b) noexcept { return S::max(a, b); }
  template <class S> static typename S::V vec0(typename S::V a, typename S::V b) noexcept { return S::max0(a, b); }
};
struct MinOp {
  static float f(float a, float b) noexcept { return a < b ? a : b; }
  template <class S> static typename S::V vec(typename S::V a, typename S::V b) noexcept { return S::min(a, b); }
  template <class S> static typename S::V vec0(typename S::V a, typename S::V b) noexcept { return S::min0(a, b); }
};

// A register's worth of single-precision values, lane by lane: the register (Path::Simd) or an array
// (Path::Scalar). Products and sums are one rounding per lane, as in the register.
template <Path P, Level L = Level::Sse2> struct LaneVec;

template <Level L>
struct LaneVec<Path::Simd, L> {
  using S = detail::simd<L, float>;
  typename S::V v;
  static LaneVec load(const float* p) noexcept { return {S::load(p)}; }
  static LaneVec first2(float a, float b) noexcept { return {S::first2(a, b)}; }  // (a, b, +0, ...)
  static LaneVec first1(float a) noexcept { return {S::first1(a)}; }               // (a, +0, ...)
  LaneVec swap() const noexcept { return {S::swap(v)}; }                          // (1, 0, 3, 2, ...)
  friend LaneVec operator+(LaneVec a, LaneVec b) noexcept { return {S::add(a.v, b.v)}; }
  friend LaneVec operator*(LaneVec a, LaneVec b) noexcept { return {S::mul(a.v, b.v)}; }
  friend LaneVec mul0(LaneVec a, LaneVec b) noexcept { return {S::mul0(a.v, b.v)}; }  // lane 0 alone
};

template <Level L>
struct LaneVec<Path::Scalar, L> {
  static constexpr int n = 4 << static_cast<int>(L);  // the lanes of simd<L, float>
  float v[n];
  static LaneVec load(const float* p) noexcept {
    LaneVec r;
    for (int l = 0; l < n; ++l) r.v[l] = detail::load_at(p, l);
    return r;
  }
  static LaneVec first2(float a, float b) noexcept { return {{a, b}}; }
  static LaneVec first1(float a) noexcept { return {{a}}; }
  LaneVec swap() const noexcept {
    LaneVec r;
    for (int l = 0; l < n; ++l) r.v[l] = v[l ^ 1];
    return r;
  }
  friend LaneVec operator+(LaneVec a, LaneVec b) noexcept {
    for (int l = 0; l < n; ++l) a.v[l] = a.v[l] + b.v[l];
    return a;
  }
  friend LaneVec operator*(LaneVec a, LaneVec b) noexcept {
    for (int l = 0; l < n; ++l) a.v[l] = a.v[l] * b.v[l];
    return a;
  }
  friend LaneVec mul0(LaneVec a, LaneVec b) noexcept {
    a.v[0] = a.v[0] * b.v[0];
    return a;
  }
};

template <Path P, class Op, Level L = Level::Sse2> struct LaneAcc;

template <class Op, Level L>
struct LaneAcc<Path::Simd, Op, L> {
  using S = detail::simd<L, float>;
  static constexpr int n = S::n;
  typename S::V v;
  explicit LaneAcc(float x = 0.0f) noexcept : v(S::set1(x)) {}
  void take(typename S::V x) noexcept { v = Op::template vec<S>(v, x); }
  void take(const float* p) noexcept { take(S::load(p)); }
  void take(const LaneAcc& o) noexcept { take(o.v); }
  void take(const LaneVec<Path::Simd, L>& x) noexcept { take(x.v); }
  void take0(const LaneVec<Path::Simd, L>& x) noexcept { v = Op::template vec0<S>(v, x.v); }
  void take2(float a, float b) noexcept { take(S::first2(a, b)); }           // (a, b, +0, ...)
  void take1(float a) noexcept { take(S::first1(a)); }                       // (a, +0, ...)
  void take0(float a) noexcept { v = Op::template vec0<S>(v, S::first1(a)); }  // lane 0 alone
  void load(const float* p) noexcept { v = S::load(p); }
  float at(int i) const noexcept { return S::lane(v, i); }
};

template <class Op, Level L>
struct LaneAcc<Path::Scalar, Op, L> {
  static constexpr int n = 4 << static_cast<int>(L);  // the lanes of simd<L, float>
  float v[n];
  explicit LaneAcc(float x = 0.0f) noexcept { for (float& l : v) l = x; }
  void take(const float* p) noexcept { for (int l = 0; l < n; ++l) v[l] = Op::f(v[l], detail::load_at(p, l)); }
  void take(const LaneAcc& o) noexcept { take(o.v); }
  void take(const LaneVec<Path::Scalar, L>& x) noexcept { take(x.v); }
  void take0(const LaneVec<Path::Scalar, L>& x) noexcept { take0(x.v[0]); }
  void take2(float a, float b) noexcept { const float x[n] = {a, b}; take(x); }  // the rest +0
  void take1(float a) noexcept { const float x[n] = {a}; take(x); }
  void take0(float a) noexcept { v[0] = Op::f(v[0], a); }
  void load(const float* p) noexcept { for (int l = 0; l < n; ++l) v[l] = detail::load_at(p, l); }
  float at(int i) const noexcept { return v[i]; }
};

}  // namespace olks::math
