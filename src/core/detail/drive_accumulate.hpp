// Accumulating driver: d[i] = op(a[i], b[i], d[i]), the destination being the third operand
// (multiply-accumulate). Same shape as the element-wise drivers: scalar below Op::kMinSimd or when a
// vector is not element-aligned, single elements until d is 16-byte aligned, blocks of Op::kLanes
// through op.sse2(a, b, d), scalar tail; elements are accessed at any byte address (drive.hpp).
// The scalar path runs in ascending order, which is what a caller whose vectors overlap relies on.
#pragma once

#include <cstddef>

#include "core/detail/drive.hpp"

namespace olks::detail {

template <Path P, class Op, class A, class B, class D>
inline void drive_accumulate(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n) noexcept {
  const auto one = [&](std::ptrdiff_t i) { store_at(d, i, op(load_at(a, i), load_at(b, i), load_at(d, i))); };
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd && BinarySimd<Op, A, B, D>) {
    if (n >= Op::kMinSimd && !any_misaligned(a, b, d)) {
      for (const auto head = elems_to_align<16>(d, n); i < head; ++i) one(i);
      for (; i + Op::kLanes <= n; i += Op::kLanes) op.sse2(a + i, b + i, d + i);
    }
  }
  for (; i < n; ++i) one(i);
}

}  // namespace olks::detail
