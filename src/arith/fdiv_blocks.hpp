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
