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

template <detail::Level Lv>
std::ptrdiff_t cdiv_blocks(const Olk32fc* b, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  return steps_while(detail::simd<Lv, float>::n / 2, n, [&](std::ptrdiff_t i) { return cdiv_step<Lv>(b + i, a + i, d + i); });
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
