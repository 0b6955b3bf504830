// The wider blocks of the generic floating-point rules (fp_lanes.hpp): declarations only, defined in
// fp_avx2.cpp and fp_avx512.cpp. Each runs whole blocks over the longest prefix of n elements it can
// and returns that prefix's length; every element gets the bits of the rule's element form.
#pragma once

#include <cstddef>

#include "core/detail/level.hpp"

namespace olks::arith {

struct Times;
struct Plus;
struct Minus;
struct RevMinus;

// d[i] = F(a[i], b[i])
template <detail::Level L, class T, class F>
std::ptrdiff_t elementwise_blocks(const T* a, const T* b, T* d, std::ptrdiff_t n) noexcept;

// d[i] = F(a[i], c)
template <detail::Level L, class T, class F>
std::ptrdiff_t withconstant_blocks(const T* a, T c, T* d, std::ptrdiff_t n) noexcept;

}  // namespace olks::arith
