// Element-wise drivers for vectors whose overlap a family defines: one element at a time in increasing
// index order, each element loaded before it is stored, every access through load_at/store_at (any
// byte address, drive.hpp).
#pragma once

#include <cstddef>

#include "core/detail/drive.hpp"

namespace olks::detail {

// d[i] = op(a[i]) for i = 0, 1, ... in turn.
template <class Op, class S, class D>
inline void drive_unary_ascending(const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) store_at(d, i, static_cast<D>(op(load_at(a, i))));
}

// d[i] = op(a[i], b[i]) for i = 0, 1, ... in turn.
template <class Op, class A, class B, class D>
inline void drive_binary_ascending(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) store_at(d, i, static_cast<D>(op(load_at(a, i), load_at(b, i))));
}

// The SIMD drivers, or the ascending loop when the caller asks for it (an overlap whose result the
// family defines). Vectors that are not element-aligned run the scalar rule inside the block driver.
template <class Op, class S, class D>
inline void drive_unary_any(const Op& op, const S* a, D* d, std::ptrdiff_t n, bool ascending) noexcept {
  if (ascending) drive_unary_ascending(op, a, d, n);
  else drive_unary<Path::Simd>(op, a, d, n);
}

template <class Op, class A, class B, class D>
inline void drive_binary_any(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n, bool ascending) noexcept {
  if (ascending) drive_binary_ascending(op, a, b, d, n);
  else drive_binary<Path::Simd>(op, a, b, d, n);
}

}  // namespace olks::detail
