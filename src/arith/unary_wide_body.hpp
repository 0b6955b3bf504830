// The wider blocks of absolute values and floating-point squares (unary_wide.hpp), for unary_avx2.cpp
// and unary_avx512.cpp only: the block bodies of unary_blocks.hpp at the file's level.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "arith/unary_blocks.hpp"
#include "arith/unary_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {

// Gives the internal-linkage loops of unary_blocks.hpp externally visible names, so code built for
// another level can call them through the declarations in unary_wide.hpp. Each wrapper returns the
// count of elements done, and the caller must finish the rest: 20 floats in 32-byte registers
// return 16, leaving 4.
template <detail::Level Lv, class T>
std::ptrdiff_t abs_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept {
  return abs_steps<Lv>(a, d, n);
}

template <detail::Level Lv, class T>
std::ptrdiff_t sqr_blocks(const T* a, T* d, std::ptrdiff_t n) noexcept {
  return sqr_steps<Lv>(a, d, n);
}

template <detail::Level Lv, bool Factored>
std::ptrdiff_t sqr32fc_blocks(const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  // Factored appears in no parameter type, so it must be passed explicitly. Counts are in complex
  // elements, four to a 32-byte register.
  return sqr32fc_steps<Lv, Factored>(a, d, n);
}

// Expand this inside namespace olks::arith, once per level. A type used through unary_wide.hpp but
// not listed here compiles and then fails to link.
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
