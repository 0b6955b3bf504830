// SSE2 lanes of the floating-point arithmetic families: one set of load/store/arithmetic names for
// float (four lanes) and double (two lanes), so each rule is written once for both precisions, and the
// element-level forms of the same operations (real and interleaved complex).
//
// Complex products are two products and one sum per part, each rounded, in this order:
//   re = a.re*b.re + -(a.im*b.im),  im = a.re*b.im + a.im*b.re.
// The SIMD form negates the product with a sign flip and adds, as the element form does; compilers may
// turn the element form into a subtraction, which differs only in the sign of a NaN.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "arith/fp_wide.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/entry.hpp"

namespace olks::arith {

template <class P> struct lanes;

template <> struct lanes<float> {
  using V = __m128;
  static constexpr int n = 4;
  static V load(const float* p) noexcept { return _mm_loadu_ps(p); }
  static void store(float* p, V v) noexcept { _mm_storeu_ps(p, v); }
  static V set1(float x) noexcept { return _mm_set1_ps(x); }
  static V set2(float lo, float hi) noexcept { return _mm_setr_ps(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm_div_ps(a, b); }
  // Interleaved complex pairs: (re, re) and (im, im) of each element, and (im, re) swapped.
  static V dup_re(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0)); }
  static V dup_im(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1)); }
  static V swap(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)); }
  static V neg_re(V a) noexcept { return _mm_xor_ps(a, _mm_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f)); }
  static int special(V ok) noexcept { return _mm_movemask_ps(ok) != 0xF; }
};

template <> struct lanes<double> {
  using V = __m128d;
  static constexpr int n = 2;
  static V load(const double* p) noexcept { return _mm_loadu_pd(p); }
  static void store(double* p, V v) noexcept { _mm_storeu_pd(p, v); }
  static V set1(double x) noexcept { return _mm_set1_pd(x); }
  static V set2(double lo, double hi) noexcept { return _mm_setr_pd(lo, hi); }
  static V mul(V a, V b) noexcept { return _mm_mul_pd(a, b); }
  static V add(V a, V b) noexcept { return _mm_add_pd(a, b); }
  static V sub(V a, V b) noexcept { return _mm_sub_pd(a, b); }
  static V div(V a, V b) noexcept { return _mm_div_pd(a, b); }
  static V dup_re(V a) noexcept { return _mm_unpacklo_pd(a, a); }
  static V dup_im(V a) noexcept { return _mm_unpackhi_pd(a, a); }
  static V swap(V a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  static V neg_re(V a) noexcept { return _mm_xor_pd(a, _mm_setr_pd(-0.0, 0.0)); }
  static int special(V ok) noexcept { return _mm_movemask_pd(ok) != 0x3; }
};

// Complex product of interleaved elements, lane for lane the element form cmul below.
template <class P>
inline typename lanes<P>::V cmul_lanes(typename lanes<P>::V a, typename lanes<P>::V b) noexcept {
  using L = lanes<P>;
  return L::add(L::mul(L::dup_re(a), b), L::neg_re(L::mul(L::dup_im(a), L::swap(b))));
}

template <class C>
inline C cmul(C a, C b) noexcept {
  return {a.re * b.re + -(a.im * b.im), a.re * b.im + a.im * b.re};
}

// The element operations, real or complex (complex: part by part for + and -).
template <class T> inline T times(T a, T b) noexcept {
  if constexpr (detail::is_complex_v<T>) return cmul(a, b); else return a * b;
}
template <class T> inline T plus(T a, T b) noexcept {
  if constexpr (detail::is_complex_v<T>) return {a.re + b.re, a.im + b.im}; else return a + b;
}
template <class T> inline T minus(T a, T b) noexcept {
  if constexpr (detail::is_complex_v<T>) return {a.re - b.re, a.im - b.im}; else return a - b;
}

// A constant element spread over one register of parts.
template <class T> inline auto splat(T c) noexcept {
  using L = lanes<detail::part_t<T>>;
  if constexpr (detail::is_complex_v<T>) return L::set2(c.re, c.im); else return L::set1(c);
}

// ---- generic rules: F names the operation (F::elem on elements, F::vec<T> on registers) ----------

// d = F(a, b) element by element, in blocks of 32 bytes of destination.
template <class T, class F>
struct Elementwise {
  using P = detail::part_t<T>;
  static constexpr int kLanes = static_cast<int>(32 / sizeof(T));
  static constexpr int kMinSimd = detail::is_complex_v<T> ? 5 : 11;
  T operator()(T a, T b) const noexcept { return F::elem(a, b); }
  void sse2(const T* a, const T* b, T* d) const noexcept {
    using L = lanes<P>;
    const P* pa = detail::as_parts(a);
    const P* pb = detail::as_parts(b);
    P* pd = detail::as_parts(d);
    for (int k = 0; k < 32 / 16 * L::n; k += L::n)
      L::store(pd + k, F::template vec<T>(L::load(pa + k), L::load(pb + k)));
  }
  std::ptrdiff_t wide(detail::Level l, const T* a, const T* b, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return elementwise_blocks<decltype(L)::value, T, F>(a, b, d, n); });
  }
};

// d = F(x, c) with one constant element c.
template <class T, class F>
struct WithConstant {
  using P = detail::part_t<T>;
  static constexpr int kLanes = static_cast<int>(32 / sizeof(T));
  static constexpr int kMinSimd = detail::is_complex_v<T> ? 5 : 11;
  T c;
  T operator()(T x) const noexcept { return F::elem(x, c); }
  void sse2(const T* a, T* d) const noexcept {
    using L = lanes<P>;
    const auto vc = splat(c);
    const P* pa = detail::as_parts(a);
    P* pd = detail::as_parts(d);
    for (int k = 0; k < 32 / 16 * L::n; k += L::n) L::store(pd + k, F::template vec<T>(L::load(pa + k), vc));
  }
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return withconstant_blocks<decltype(L)::value, T, F>(a, c, d, n); });
  }
};

// Two 16-bit integer vectors into single precision: both values convert exactly, then F in float.
template <class F>
struct Widened16s {
  static constexpr int kLanes = 8, kMinSimd = 8;
  Olk32f operator()(Olk16s a, Olk16s b) const noexcept {
    return F::elem(static_cast<Olk32f>(a), static_cast<Olk32f>(b));
  }
  void sse2(const Olk16s* a, const Olk16s* b, Olk32f* d) const noexcept {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    // Each 16-bit value moved to the top half of its 32-bit lane, then an arithmetic shift back.
    const auto lo = [](__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)); };
    const auto hi = [](__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)); };
    lanes<float>::store(d, F::template vec<Olk32f>(lo(va), lo(vb)));
    lanes<float>::store(d + 4, F::template vec<Olk32f>(hi(va), hi(vb)));
  }
};

// The operations. Rev forms swap the operands: RevMinus(a, b) = b - a.
struct Times {
  template <class T> static T elem(T a, T b) noexcept { return times(a, b); }
  template <class T, class V> static V vec(V a, V b) noexcept {
    using P = detail::part_t<T>;
    if constexpr (detail::is_complex_v<T>) return cmul_lanes<P>(a, b); else return lanes<P>::mul(a, b);
  }
};
struct Plus {
  template <class T> static T elem(T a, T b) noexcept { return plus(a, b); }
  template <class T, class V> static V vec(V a, V b) noexcept { return lanes<detail::part_t<T>>::add(a, b); }
};
struct Minus {
  template <class T> static T elem(T a, T b) noexcept { return minus(a, b); }
  template <class T, class V> static V vec(V a, V b) noexcept { return lanes<detail::part_t<T>>::sub(a, b); }
};
struct RevMinus {
  template <class T> static T elem(T a, T b) noexcept { return minus(b, a); }
  template <class T, class V> static V vec(V a, V b) noexcept { return lanes<detail::part_t<T>>::sub(b, a); }
};

}  // namespace olks::arith
