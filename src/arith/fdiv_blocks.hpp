// The block steps of division, written once for every level on the lane trait (simd<L, P>): each
// forms one register of quotients by true SIMD division and tests its lanes first; a step whose lanes
// hold a case the block form cannot reproduce stores nothing and returns false. The SSE2 rules
// (fdiv_kernels.hpp) take such a register by the element rule; the wider blocks (fdiv_wide_body.hpp)
// stop there and leave it to the SSE2 body. Internal linkage, so each level's copy stays in its own
// translation unit.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

// Lanes that are neither zero nor NaN.
template <class L>
inline typename L::M nonzero_lanes(typename L::V x) noexcept {
  return L::and_m(L::neq(x, L::zero()), L::ord(x, x));
}

// d = b / a for one register (a the divisors); false where a divisor is zero or NaN, or (double) a
// quotient is one the x87 would round twice: |q| <= 2^-1022 with a nonzero dividend.
template <detail::Level Lv, class F>
inline bool div_step(const F* a, const F* b, F* d) noexcept {
  using L = detail::simd<Lv, F>;
  const auto dv = L::load(a), nv = L::load(b), q = L::div(nv, dv);
  auto ok = nonzero_lanes<L>(dv);
  if constexpr (sizeof(F) == 8) {
    const auto tiny = L::le(L::abs(q), L::set1(0x1p-1022));
    ok = L::andnot_m(L::and_m(tiny, L::neq(nv, L::zero())), ok);
  }
  if (!L::all(ok)) [[unlikely]] return false;
  L::store(d, q);
  return true;
}

// The complex element rule's steps in doubles for the elements whose interleaved parts fill two
// registers (b0, b1 the divisors, a0, a1 the dividends): unpacking puts the real and the imaginary
// parts of the same elements side by side, in an order that the final unpacking undoes. Gives the
// quotients as (re, im) pairs lo and hi; false, with nothing computed, unless every lane of each mask
// in ok is set and every squared magnitude is a nonzero number.
template <detail::Level Lv, class... Ok>
inline bool quotient_pairs(typename detail::simd<Lv, double>::V b0, typename detail::simd<Lv, double>::V b1,
                           typename detail::simd<Lv, double>::V a0, typename detail::simd<Lv, double>::V a1,
                           typename detail::simd<Lv, double>::V& lo, typename detail::simd<Lv, double>::V& hi,
                           Ok... ok) noexcept {
  using L = detail::simd<Lv, double>;
  const auto br = L::unpacklo(b0, b1), bi = L::unpackhi(b0, b1);
  const auto ar = L::unpacklo(a0, a1), ai = L::unpackhi(a0, a1);
  const auto m = L::add(L::mul(br, br), L::mul(bi, bi));
  auto good = nonzero_lanes<L>(m);
  ((good = L::and_m(ok, good)), ...);
  if (!L::all(good)) [[unlikely]] return false;
  const auto r = L::div(L::set1(1.0), m);
  const auto re = L::mul(L::add(L::mul(ar, br), L::mul(ai, bi)), r);
  const auto im = L::mul(L::sub(L::mul(br, ai), L::mul(bi, ar)), r);
  lo = L::unpacklo(re, im);
  hi = L::unpackhi(re, im);
  return true;
}

// d = a / b for one register of single-precision complex elements, computed in double (b the divisors).
template <detail::Level Lv>
inline bool cdiv_step(const Olk32fc* b, const Olk32fc* a, Olk32fc* d) noexcept {
  using LF = detail::simd<Lv, float>;
  const auto vb = LF::load(&b->re), va = LF::load(&a->re);
  typename detail::simd<Lv, double>::V lo, hi;
  if (!quotient_pairs<Lv>(LF::widen_lo(vb), LF::widen_hi(vb), LF::widen_lo(va), LF::widen_hi(va), lo, hi))
    return false;
  LF::store(&d->re, LF::narrow(lo, hi));
  return true;
}

// DivC32fc over the whole registers of n elements: (x * (vr, vr) + swap(x) * (vi, -vi)) in single
// precision, each part widened and times the double reciprocal r, rounded back; returns the length done.
template <detail::Level Lv>
inline std::ptrdiff_t divc32fc_steps(const Olk32fc* a, float vr, float vi, float nvi, double r, Olk32fc* d,
                                     std::ptrdiff_t n) noexcept {
  using LF = detail::simd<Lv, float>;
  using L = detail::simd<Lv, double>;
  constexpr std::ptrdiff_t step = LF::n / 2;
  const auto re = LF::set1(vr), im = LF::set2(vi, nvi);
  const auto rr = L::set1(r);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    const auto x = LF::load(&a[i].re);
    const auto num = LF::add(LF::mul(x, re), LF::mul(LF::swap(x), im));
    LF::store(&d[i].re, LF::narrow(L::mul(LF::widen_lo(num), rr), L::mul(LF::widen_hi(num), rr)));
  }
  return m;
}

}  // namespace
}  // namespace olks::arith
