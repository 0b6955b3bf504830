// The wider blocks of division (fdiv_wide.hpp), for fdiv_avx2.cpp and fdiv_avx512.cpp only: the steps
// of fdiv_blocks.hpp at the file's level, run until the first register that fails the lane tests.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "arith/fdiv_blocks.hpp"
#include "arith/fdiv_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

// Runs step(i) for i = 0, s, 2s, ... while a whole step fits n and the step succeeds; returns the length done.
template <class Step>
inline std::ptrdiff_t steps_while(std::ptrdiff_t s, std::ptrdiff_t n, Step step) noexcept {
  const std::ptrdiff_t m = n / s * s;
  std::ptrdiff_t i = 0;
  for (; i < m; i += s)
    if (!step(i)) break;
  return i;
}

}  // namespace

template <detail::Level Lv, class F>
std::ptrdiff_t div_blocks(const F* a, const F* b, F* d, std::ptrdiff_t n) noexcept {
  return steps_while(detail::simd<Lv, F>::n, n, [&](std::ptrdiff_t i) { return div_step<Lv>(a + i, b + i, d + i); });
}

// The steps of quotient_pairs (fdiv_kernels.hpp) on the level's lanes: unpacking pairs of registers
// puts the real and the imaginary parts of the same elements side by side (in an order that the final
// unpacking undoes). This rule keeps a body per level: written as one step for SSE2 and the wider
// levels, its calls measured 5 to 9 % slower at AVX2 (the SSE2 step's form costs there).
template <detail::Level Lv>
std::ptrdiff_t cdiv_blocks(const Olk32fc* b, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  using LF = detail::simd<Lv, float>;
  using L = detail::simd<Lv, double>;
  constexpr std::ptrdiff_t step = LF::n / 2;
  std::ptrdiff_t i = 0;
  for (; i + step <= n; i += step) {
    const auto vb = LF::load(&b[i].re), va = LF::load(&a[i].re);
    const auto b0 = LF::widen_lo(vb), b1 = LF::widen_hi(vb), a0 = LF::widen_lo(va), a1 = LF::widen_hi(va);
    const auto br = L::unpacklo(b0, b1), bi = L::unpackhi(b0, b1);
    const auto ar = L::unpacklo(a0, a1), ai = L::unpackhi(a0, a1);
    const auto m = L::add(L::mul(br, br), L::mul(bi, bi));
    if (!L::all(nonzero_lanes<L>(m))) break;
    const auto r = L::div(L::set1(1.0), m);
    const auto re = L::mul(L::add(L::mul(ar, br), L::mul(ai, bi)), r);
    const auto im = L::mul(L::sub(L::mul(br, ai), L::mul(bi, ar)), r);
    LF::store(&d[i].re, LF::narrow(L::unpacklo(re, im), L::unpackhi(re, im)));
  }
  return i;
}

template <detail::Level Lv>
std::ptrdiff_t divc32fc_blocks(const Olk32fc* a, float vr, float vi, float nvi, double r, Olk32fc* d,
                               std::ptrdiff_t n) noexcept {
  return divc32fc_steps<Lv>(a, vr, vi, nvi, r, d, n);
}

#define OLKS_FDIV_WIDE_INSTANCES(Lv)                                                                 \
  template std::ptrdiff_t div_blocks<Lv, Olk32f>(const Olk32f*, const Olk32f*, Olk32f*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t div_blocks<Lv, Olk64f>(const Olk64f*, const Olk64f*, Olk64f*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t cdiv_blocks<Lv>(const Olk32fc*, const Olk32fc*, Olk32fc*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t divc32fc_blocks<Lv>(const Olk32fc*, float, float, float, double, Olk32fc*, std::ptrdiff_t) noexcept;

}  // namespace olks::arith
