// The block bodies of absolute values and floating-point squares, written once for every level on the
// lane trait (simdi<L>, simd<L, P>): whole registers over the longest prefix of n elements, returning
// its length. The SSE2 rules (abs_kernels.hpp, sqr_kernels.hpp) run one register of the SSE2 instance;
// unary_wide_body.hpp exports the wider ones. Internal linkage, so each level's copy stays in its own
// translation unit.
#pragma once

#include <cstddef>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

// Integers: (x ^ m) - m with m the sign mask; the 16-bit subtraction saturates (-32768 -> 32767), the
// 32-bit one leaves -2^31, which the second sign mask turns into 2^31 - 1. Floating point: the sign
// bit cleared, by an integer and.
template <detail::Level Lv, class T>
inline std::ptrdiff_t abs_steps(const T* a, T* d, std::ptrdiff_t n) noexcept {
  using I = detail::simdi<Lv>;
  using V = typename I::V;
  constexpr std::ptrdiff_t step = I::bytes / static_cast<std::ptrdiff_t>(sizeof(T));
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    const V x = I::load(a + i);
    if constexpr (std::is_same_v<T, Olk16s>) {
      const V s = I::srai16(x, 15);
      I::store(d + i, I::subs16(I::xor_(x, s), s));
    } else if constexpr (std::is_same_v<T, Olk32s>) {
      const V s = I::srai32(x, 31);
      const V v = I::sub32(I::xor_(x, s), s);
      I::store(d + i, I::xor_(v, I::srai32(v, 31)));
    } else if constexpr (std::is_same_v<T, Olk32f>) {
      I::store(d + i, I::and_(x, I::set1_32(0x7FFFFFFF)));
    } else {
      I::store(d + i, I::and_(x, I::set1_64(0x7FFFFFFFFFFFFFFFll)));
    }
  }
  return m;
}

// x * x (32f, 64f).
template <detail::Level Lv, class T>
inline std::ptrdiff_t sqr_steps(const T* a, T* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, T>;
  const std::ptrdiff_t m = n / L::n * L::n;
  for (std::ptrdiff_t i = 0; i < m; i += L::n) {
    const auto x = L::load(a + i);
    L::store(d + i, L::mul(x, x));
  }
  return m;
}

// Single-precision complex squares: factored ((re + im)(re - im), (re + re)im) or direct
// (re*re - im*im, re*im + re*im).
template <detail::Level Lv, bool Factored>
inline std::ptrdiff_t sqr32fc_steps(const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  constexpr std::ptrdiff_t step = L::n / 2;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    const auto x = L::load(&a[i].re);
    const auto re = L::dup_re(x);
    if constexpr (Factored) {
      const auto sw = L::swap(x);
      L::store(&d[i].re, L::mul(L::add(re, sw), L::blend_re_im(L::sub(re, sw), x)));  // (re+im, re+re) (re-im, im)
    } else {
      const auto q = L::mul(re, x), sq = L::mul(x, x);   // (re*re, re*im), (re*re, im*im)
      const auto b = L::blend_re_im(L::dup_im(sq), q);  // (im*im, re*im)
      L::store(&d[i].re, L::blend_re_im(L::sub(q, b), L::add(q, b)));
    }
  }
  return m;
}

}  // namespace
}  // namespace olks::arith
