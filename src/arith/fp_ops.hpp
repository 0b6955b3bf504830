// The operations of the generic floating-point rules, on elements (elem) and on the registers of any
// level (vec<T, L>, L a lane trait of core/detail/simd.hpp): templates only, so the level translation
// units use the same definitions as the SSE2 code.
//
// Complex products are two products and one sum per part, each rounded, in this order:
//   re = a.re*b.re + -(a.im*b.im),  im = a.re*b.im + a.im*b.re.
// The register form negates the product with a sign flip and adds, as the element form does; compilers
// may turn the element form into a subtraction, which differs only in the sign of a NaN.
#pragma once

#include "core/detail/parts.hpp"

namespace olks::arith {

// Complex product of interleaved elements, lane for lane the element form cmul below.
template <class L>
inline typename L::V cmul_lanes(typename L::V a, typename L::V b) noexcept {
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

// The operations. Rev forms swap the operands: RevMinus(a, b) = b - a.
struct Times {
  template <class T> static T elem(T a, T b) noexcept { return times(a, b); }
  template <class T, class L> static typename L::V vec(typename L::V a, typename L::V b) noexcept {
    if constexpr (detail::is_complex_v<T>) return cmul_lanes<L>(a, b); else return L::mul(a, b);
  }
};
struct Plus {
  template <class T> static T elem(T a, T b) noexcept { return plus(a, b); }
  template <class T, class L> static typename L::V vec(typename L::V a, typename L::V b) noexcept { return L::add(a, b); }
};
struct Minus {
  template <class T> static T elem(T a, T b) noexcept { return minus(a, b); }
  template <class T, class L> static typename L::V vec(typename L::V a, typename L::V b) noexcept { return L::sub(a, b); }
};
struct RevMinus {
  template <class T> static T elem(T a, T b) noexcept { return minus(b, a); }
  template <class T, class L> static typename L::V vec(typename L::V a, typename L::V b) noexcept { return L::sub(b, a); }
};

}  // namespace olks::arith
