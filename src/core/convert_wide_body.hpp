// The wider blocks of the conversions (convert_wide.hpp), for convert_avx2.cpp and convert_avx512.cpp
// only: the block bodies of convert_blocks.hpp at the file's level.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/convert_blocks.hpp"
#include "core/convert_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::core {

using detail::Level;

template <Level Lv, class S, class D>
std::ptrdiff_t int_to_fp_blocks(const S* a, D f, D* d, std::ptrdiff_t n) noexcept {
  return int_to_fp_steps<Lv>(a, f, d, n);
}

template <Level Lv, class D>
std::ptrdiff_t f32_to_int_blocks(const float* a, float f, std::int32_t t, D* d, std::ptrdiff_t n) noexcept {
  // Both scalars are spread over vectors here, before the block loop. t is a bit pattern, so it
  // goes through the integer set1_32; a float set1 would convert its value, turning the bits
  // 0x3F800000 into 1065353216.0 instead of 1.0.
  return f32_to_int_steps<Lv>(a, detail::simd<Lv, float>::set1(f), detail::simdi<Lv>::set1_32(t), d, n);
}

template <Level Lv>
std::ptrdiff_t f32_to_f64_blocks(const float* a, double* d, std::ptrdiff_t n) noexcept {
  return f32_to_f64_steps<Lv>(a, d, n);
}

template <Level Lv>
std::ptrdiff_t f64_to_f32_blocks(const double* a, float* d, std::ptrdiff_t n) noexcept {
  return f64_to_f32_steps<Lv>(a, d, n);
}

// Explicit instantiations for one level, to be expanded inside olks::core and once per level in
// the whole program. A new type pair needs its own line here, or its callers fail to link. The
// last line carries its own semicolon, and a line comment inside the list would swallow the lines
// joined after it.
#define OLKS_CONVERT_WIDE_INSTANCES(Lv)                                                                  \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk8s, float>(const Olk8s*, float, float*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk8u, float>(const Olk8u*, float, float*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16s, float>(const Olk16s*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16u, float>(const Olk16u*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk32s, float>(const Olk32s*, float, float*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk16s, double>(const Olk16s*, double, double*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t int_to_fp_blocks<Lv, Olk32s, double>(const Olk32s*, double, double*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk8s>(const float*, float, std::int32_t, Olk8s*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk8u>(const float*, float, std::int32_t, Olk8u*, std::ptrdiff_t) noexcept;   \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk16s>(const float*, float, std::int32_t, Olk16s*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk16u>(const float*, float, std::int32_t, Olk16u*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_int_blocks<Lv, Olk32s>(const float*, float, std::int32_t, Olk32s*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t f32_to_f64_blocks<Lv>(const float*, double*, std::ptrdiff_t) noexcept;                        \
  template std::ptrdiff_t f64_to_f32_blocks<Lv>(const double*, float*, std::ptrdiff_t) noexcept;

}  // namespace olks::core
