// The block bodies of the generic floating-point rules, written once for every level: two registers of
// the level's lanes a step (simd<L, P>), each element the bits of its element form. The SSE2 rules run
// one step of the SSE2 instance per 32 bytes of destination; fp_wide_body.hpp exports the wider ones.
// Internal linkage, so each level's copy stays in its own translation unit.
#pragma once

#include <cstddef>

#include "arith/fp_ops.hpp"
#include "core/detail/parts.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

// Elements a step: two registers of parts. SSE2 stores each register as it is formed, the wider levels
// form both and then store them (each the faster order there, measured on short vectors and at 4 Ki
// complex products); a step's stores never meet its loads, so the order changes no result.
template <detail::Level Lv, class T>
constexpr std::ptrdiff_t fp_step = 2 * detail::simd<Lv, detail::part_t<T>>::n / (detail::is_complex_v<T> ? 2 : 1);

// d[i] = F(a[i], b[i]) over the whole steps of n elements; returns how many elements it stored.
template <detail::Level Lv, class T, class F>
inline std::ptrdiff_t elementwise_steps(const T* a, const T* b, T* d, std::ptrdiff_t n) noexcept {
  using P = detail::part_t<T>;
  using L = detail::simd<Lv, P>;
  constexpr std::ptrdiff_t step = fp_step<Lv, T>, parts = detail::is_complex_v<T> ? 2 : 1;
  const P* pa = reinterpret_cast<const P*>(a);
  const P* pb = reinterpret_cast<const P*>(b);
  P* pd = reinterpret_cast<P*>(d);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m * parts; i += 2 * L::n) {
    if constexpr (Lv == detail::Level::Sse2) {
      for (std::ptrdiff_t k = i; k < i + 2 * L::n; k += L::n)
        L::store(pd + k, F::template vec<T, L>(L::load(pa + k), L::load(pb + k)));
    } else {
      const auto x0 = F::template vec<T, L>(L::load(pa + i), L::load(pb + i));
      const auto x1 = F::template vec<T, L>(L::load(pa + i + L::n), L::load(pb + i + L::n));
      L::store(pd + i, x0);
      L::store(pd + i + L::n, x1);
    }
  }
  return m;
}

// d[i] = F(a[i], c) over the whole steps of n elements.
template <detail::Level Lv, class T, class F>
inline std::ptrdiff_t withconstant_steps(const T* a, T c, T* d, std::ptrdiff_t n) noexcept {
  using P = detail::part_t<T>;
  using L = detail::simd<Lv, P>;
  constexpr std::ptrdiff_t step = fp_step<Lv, T>, parts = detail::is_complex_v<T> ? 2 : 1;
  typename L::V vc;
  if constexpr (detail::is_complex_v<T>) vc = L::set2(c.re, c.im); else vc = L::set1(c);
  const P* pa = reinterpret_cast<const P*>(a);
  P* pd = reinterpret_cast<P*>(d);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m * parts; i += 2 * L::n) {
    if constexpr (Lv == detail::Level::Sse2) {
      for (std::ptrdiff_t k = i; k < i + 2 * L::n; k += L::n) L::store(pd + k, F::template vec<T, L>(L::load(pa + k), vc));
    } else {
      const auto x0 = F::template vec<T, L>(L::load(pa + i), vc);
      const auto x1 = F::template vec<T, L>(L::load(pa + i + L::n), vc);
      L::store(pd + i, x0);
      L::store(pd + i + L::n, x1);
    }
  }
  return m;
}

}  // namespace
}  // namespace olks::arith
