// Block bodies of absolute values and floating-point squares at a wider level, for unary_avx2.cpp and
// unary_avx512.cpp only: the SSE2 blocks' operations on wider registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <olks/types.h>

#include "arith/unary_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {

template <detail::Level Lv, class T>
std::ptrdiff_t abs_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept {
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

template <detail::Level Lv, class T>
std::ptrdiff_t sqr_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, T>;
  const std::ptrdiff_t m = n / L::n * L::n;
  for (std::ptrdiff_t i = 0; i < m; i += L::n) {
    const auto x = L::load(a + i);
    L::store(d + i, L::mul(x, x));
  }
  return m;
}

template <detail::Level Lv, bool Factored>
std::ptrdiff_t sqr32fc_blocks(const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  constexpr std::ptrdiff_t step = L::n / 2;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    const auto x = L::load(&a[i].re);
    const auto re = L::dup_re(x);
    if constexpr (Factored) {
      const auto sw = L::swap(x);
      L::store(&d[i].re, L::mul(L::add(re, sw), L::blend_re_im(L::sub(re, sw), x)));
    } else {
      const auto q = L::mul(re, x), sq = L::mul(x, x);
      const auto b = L::blend_re_im(L::dup_im(sq), q);
      L::store(&d[i].re, L::blend_re_im(L::sub(q, b), L::add(q, b)));
    }
  }
  return m;
}

#define OLKS_UNARY_WIDE_INSTANCES(Lv)                                                                   \
  template std::ptrdiff_t abs_blocks<Lv, Olk16s>(const Olk16s*, Olk16s*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t abs_blocks<Lv, Olk32s>(const Olk32s*, Olk32s*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t abs_blocks<Lv, Olk32f>(const Olk32f*, Olk32f*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t abs_blocks<Lv, Olk64f>(const Olk64f*, Olk64f*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t sqr_blocks<Lv, Olk32f>(const Olk32f*, Olk32f*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t sqr_blocks<Lv, Olk64f>(const Olk64f*, Olk64f*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t sqr32fc_blocks<Lv, true>(const Olk32fc*, Olk32fc*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t sqr32fc_blocks<Lv, false>(const Olk32fc*, Olk32fc*, std::ptrdiff_t) noexcept;

}  // namespace olks::arith
