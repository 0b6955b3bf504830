// Element-wise drivers for vectors that the block drivers cannot take: addresses that are not a
// multiple of the element size (a caller may hand a 16-bit vector at an odd address), and vectors
// that overlap where a family defines the overlapping result. One element at a time in increasing
// index order, each element loaded before it is stored; every access goes through byte pointers, so no
// access assumes the element type's alignment (an odd 16-bit address must not meet an aligned load).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/detail/drive.hpp"

namespace olks::detail {

template <class... T>
inline bool any_misaligned(const T*... p) noexcept {
  return ((reinterpret_cast<std::uintptr_t>(p) % sizeof(T) != 0) || ...);
}

template <class T>
inline T load_at(const T* p, std::ptrdiff_t i) noexcept {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + i * static_cast<std::ptrdiff_t>(sizeof(T)), sizeof(T));
  return v;
}

template <class T>
inline void store_at(T* p, std::ptrdiff_t i, T v) noexcept {
  std::memcpy(reinterpret_cast<unsigned char*>(p) + i * static_cast<std::ptrdiff_t>(sizeof(T)), &v, sizeof(T));
}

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

// The SIMD drivers for vectors at any address: the ascending loop when a vector is not element-aligned
// or when the caller asks for it (an overlap whose result the family defines), the block driver else.
template <class Op, class S, class D>
inline void drive_unary_any(const Op& op, const S* a, D* d, std::ptrdiff_t n, bool ascending) noexcept {
  if (ascending || any_misaligned(a, d)) drive_unary_ascending(op, a, d, n);
  else drive_unary<Path::Simd>(op, a, d, n);
}

template <class Op, class A, class B, class D>
inline void drive_binary_any(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n, bool ascending) noexcept {
  if (ascending || any_misaligned(a, b, d)) drive_binary_ascending(op, a, b, d, n);
  else drive_binary<Path::Simd>(op, a, b, d, n);
}

}  // namespace olks::detail
