// Block bodies of the generic floating-point rules at a wider level, for fp_avx2.cpp and
// fp_avx512.cpp only. The operations are those of fp_lanes.hpp lane for lane (complex products in the
// same order, the negated product added), so every level stores the SSE2 bits.
#pragma once

#include <cstddef>
#include <type_traits>

#include <olks/types.h>

#include "arith/fp_wide.hpp"
#include "core/detail/wide_lanes.hpp"

namespace olks::arith {
namespace {

template <class T> struct wparts { using type = T; static constexpr bool cplx = false; };
template <> struct wparts<Olk32fc> { using type = Olk32f; static constexpr bool cplx = true; };
template <> struct wparts<Olk64fc> { using type = Olk64f; static constexpr bool cplx = true; };

template <class F> struct wop;
template <> struct wop<Times> {
  template <class L, bool C> static typename L::V f(typename L::V a, typename L::V b) noexcept {
    if constexpr (C) return L::add(L::mul(L::dup_re(a), b), L::neg_re(L::mul(L::dup_im(a), L::swap(b))));
    else return L::mul(a, b);
  }
};
template <> struct wop<Plus> {
  template <class L, bool C> static typename L::V f(typename L::V a, typename L::V b) noexcept { return L::add(a, b); }
};
template <> struct wop<Minus> {
  template <class L, bool C> static typename L::V f(typename L::V a, typename L::V b) noexcept { return L::sub(a, b); }
};
template <> struct wop<RevMinus> {
  template <class L, bool C> static typename L::V f(typename L::V a, typename L::V b) noexcept { return L::sub(b, a); }
};

// Two registers per step.
template <detail::Level Lv, class T>
constexpr std::ptrdiff_t wstep = 2 * detail::wlanes<Lv, typename wparts<T>::type>::n / (wparts<T>::cplx ? 2 : 1);

}  // namespace

template <detail::Level Lv, class T, class F>
std::ptrdiff_t elementwise_blocks(const T* a, const T* b, T* d, std::ptrdiff_t n) noexcept {
  using P = typename wparts<T>::type;
  using L = detail::wlanes<Lv, P>;
  constexpr bool C = wparts<T>::cplx;
  constexpr std::ptrdiff_t step = wstep<Lv, T>;
  const P* pa = reinterpret_cast<const P*>(a);
  const P* pb = reinterpret_cast<const P*>(b);
  P* pd = reinterpret_cast<P*>(d);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m * (C ? 2 : 1); i += 2 * L::n) {
    const auto x0 = wop<F>::template f<L, C>(L::load(pa + i), L::load(pb + i));
    const auto x1 = wop<F>::template f<L, C>(L::load(pa + i + L::n), L::load(pb + i + L::n));
    L::store(pd + i, x0);
    L::store(pd + i + L::n, x1);
  }
  return m;
}

template <detail::Level Lv, class T, class F>
std::ptrdiff_t withconstant_blocks(const T* a, T c, T* d, std::ptrdiff_t n) noexcept {
  using P = typename wparts<T>::type;
  using L = detail::wlanes<Lv, P>;
  constexpr bool C = wparts<T>::cplx;
  constexpr std::ptrdiff_t step = wstep<Lv, T>;
  typename L::V vc;
  if constexpr (C) vc = L::set2(c.re, c.im); else vc = L::set1(c);
  const P* pa = reinterpret_cast<const P*>(a);
  P* pd = reinterpret_cast<P*>(d);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m * (C ? 2 : 1); i += 2 * L::n) {
    const auto x0 = wop<F>::template f<L, C>(L::load(pa + i), vc);
    const auto x1 = wop<F>::template f<L, C>(L::load(pa + i + L::n), vc);
    L::store(pd + i, x0);
    L::store(pd + i + L::n, x1);
  }
  return m;
}

// The instantiations of one level (a list: every part type with every operation).
#define OLKS_FP_WIDE_INSTANCES(Lv)                                                                   \
  OLKS_FP_WIDE_TYPE(Lv, Olk32f) OLKS_FP_WIDE_TYPE(Lv, Olk64f) OLKS_FP_WIDE_TYPE(Lv, Olk32fc)          \
  OLKS_FP_WIDE_TYPE(Lv, Olk64fc)
#define OLKS_FP_WIDE_TYPE(Lv, T)                                                                     \
  OLKS_FP_WIDE_OP(Lv, T, Times) OLKS_FP_WIDE_OP(Lv, T, Plus) OLKS_FP_WIDE_OP(Lv, T, Minus)            \
  OLKS_FP_WIDE_OP(Lv, T, RevMinus)
#define OLKS_FP_WIDE_OP(Lv, T, F)                                                                    \
  template std::ptrdiff_t elementwise_blocks<Lv, T, F>(const T*, const T*, T*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t withconstant_blocks<Lv, T, F>(const T*, T, T*, std::ptrdiff_t) noexcept;

}  // namespace olks::arith
