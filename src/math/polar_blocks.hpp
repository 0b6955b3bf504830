// The single-precision magnitude and power-spectrum blocks, written once for every level: the lanes of
// simd<L, float>, from interleaved elements (joint) or separate parts. The SSE2 kernels
// (polar_kernels.hpp) run the SSE2 instance, polar_avx2.cpp the eight-lane one. Internal linkage, as
// exp_blocks.hpp.
#pragma once

#include <cstddef>

#include "core/detail/simd.hpp"

namespace olks::math {
namespace {

// The parts of one register of elements from index i.
template <detail::Level Lv, bool Joint>
struct parts_at {
  using L = detail::simd<Lv, float>;
  typename L::V re, im;
  parts_at(const float* p0, const float* p1, std::ptrdiff_t i) noexcept {
    if constexpr (Joint) L::unzip(L::load(p0 + 2 * i), L::load(p0 + 2 * i + L::n), re, im);
    else re = L::load(p0 + i), im = L::load(p1 + i);
  }
  // A result on the lanes of re and im, in element order.
  static typename L::V out(typename L::V r) noexcept {
    if constexpr (Joint) return L::from_unzip(r);
    else return r;
  }
};

// The refined step on sums s with estimate inputs sp (sp = s except for substituted zeros).
template <detail::Level Lv>
inline typename detail::simd<Lv, float>::V mag32_refine(typename detail::simd<Lv, float>::V s,
                                                        typename detail::simd<Lv, float>::V sp) noexcept {
  using L = detail::simd<Lv, float>;
  const auto y = L::rsqrt(sp);
  const auto x = L::mul(s, y), t = L::mul(y, x);
  const auto u = L::mul(L::sub(L::set1(3.0f), t), L::set1(0.5f));
  return L::mul(x, u);
}

// The magnitudes of one register: a reciprocal-square-root estimate refined once, multiplied back into
// the sum, +0 for a zero sum. False (nothing formed) when a sum is infinite, or below the smallest
// normal while a part is nonzero: those take the double path.
template <detail::Level Lv>
inline bool mag32_value(typename detail::simd<Lv, float>::V re, typename detail::simd<Lv, float>::V im,
                        typename detail::simd<Lv, float>::V& out) noexcept {
  using L = detail::simd<Lv, float>;
  const auto sum = L::add(L::mul(re, re), L::mul(im, im));
  const auto zero = L::cmpeq(sum, L::zero());
  const auto parts = L::or_(L::cmpneq(re, L::zero()), L::cmpneq(im, L::zero()));
  const auto odd = L::or_(L::cmpeq(sum, L::bits(0x7F800000u)), L::and_(L::cmplt(sum, L::set1(0x1p-126f)), parts));
  if (L::any(odd)) return false;
  const auto sp = L::or_(L::andnot(zero, sum), L::and_(zero, L::set1(3.0f)));
  out = mag32_refine<Lv>(sum, sp);
  return true;
}

// Registers from index 0 up while mag32_value forms them; returns how many elements it stored.
template <detail::Level Lv, bool Joint>
inline std::ptrdiff_t mag32_up(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  using S = parts_at<Lv, Joint>;
  std::ptrdiff_t i = 0;
  for (; i + L::n <= n; i += L::n) {
    const S s(p0, p1, i);
    typename L::V r;
    if (!mag32_value<Lv>(s.re, s.im, r)) break;
    L::store(d + i, S::out(r));
  }
  return i;
}

// re^2 + im^2 in single precision over whole registers of n; returns how many elements it stored.
template <detail::Level Lv, bool Joint>
inline std::ptrdiff_t power32_up(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  using S = parts_at<Lv, Joint>;
  const auto one = [&](std::ptrdiff_t i) {
    const S s(p0, p1, i);
    L::store(d + i, S::out(L::add(L::mul(s.re, s.re), L::mul(s.im, s.im))));
  };
  const std::ptrdiff_t m = n / L::n * L::n;
  std::ptrdiff_t i = 0;
  for (; i + 2 * L::n <= m; i += 2 * L::n) {  // two registers a step (measured faster at both levels)
    one(i);
    one(i + L::n);
  }
  if (i < m) one(i);
  return m;
}

}  // namespace
}  // namespace olks::math
