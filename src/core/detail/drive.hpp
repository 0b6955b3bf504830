// Element-wise drivers: the one place where heads, SIMD blocks and tails are decided.
//
// A rule struct gives operator() for one element (the reference) and, optionally, sse2() for one block
// of Op::kLanes elements, which must store the same bits as operator() on every element. Vectors shorter
// than Op::kMinSimd run wholly scalar. Otherwise single elements run until the destination is 16-byte
// aligned (when its address allows it at all), then blocks, then the scalar tail. Block bodies load with
// unaligned loads and may store with either form: the destination is aligned only when the element size
// divides its misalignment. Path is a template argument so tests run both paths of the same build.
//
// Any byte address: a caller may hand a vector at an address that is not a multiple of its element size
// (a 16-bit vector at an odd address). The drivers touch elements only through load_at/store_at, byte
// copies that compile to the same moves as typed accesses but assume no alignment, and they hand blocks
// to a body only when every vector is element-aligned, so no body ever sees a misaligned typed pointer;
// other vectors run the scalar rule, which stores the same bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace olks::detail {

enum class Path { Scalar, Simd };

template <class T>
inline T load_at(const T* p, std::ptrdiff_t i) noexcept {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + i * static_cast<std::ptrdiff_t>(sizeof(T)), sizeof(T));
  return v;
}

// The value converts to T as an assignment d[i] = v would.
template <class T>
inline void store_at(T* p, std::ptrdiff_t i, std::type_identity_t<T> v) noexcept {
  std::memcpy(reinterpret_cast<unsigned char*>(p) + i * static_cast<std::ptrdiff_t>(sizeof(T)), &v, sizeof(T));
}

// Some vector's address is not a multiple of its element size.
template <class... T>
inline bool any_misaligned(const T*... p) noexcept {
  return ((reinterpret_cast<std::uintptr_t>(p) % alignof(T) != 0) || ...);
}

// Elements to process singly before p is A-byte aligned; 0 when p cannot get there by whole elements.
template <std::size_t A, class T>
inline std::ptrdiff_t elems_to_align(const T* p, std::ptrdiff_t n) noexcept {
  const auto mis = reinterpret_cast<std::uintptr_t>(p) % A;
  if (mis == 0 || mis % sizeof(T) != 0) return 0;
  const auto k = static_cast<std::ptrdiff_t>((A - mis) / sizeof(T));
  return k < n ? k : n;
}

template <class Op, class S, class D>
concept UnarySimd = requires(const Op& op, const S* a, D* d) { op.sse2(a, d); };

template <class Op, class A, class B, class D>
concept BinarySimd = requires(const Op& op, const A* a, const B* b, D* d) { op.sse2(a, b, d); };

// d[i] = op(a[i]); a may equal d (in place).
template <Path P, class Op, class S, class D>
inline void drive_unary(const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd && UnarySimd<Op, S, D>) {
    if (n >= Op::kMinSimd && !any_misaligned(a, d)) {
      for (const auto head = elems_to_align<16>(d, n); i < head; ++i) store_at(d, i, op(load_at(a, i)));
      for (; i + Op::kLanes <= n; i += Op::kLanes) op.sse2(a + i, d + i);
    }
  }
  for (; i < n; ++i) store_at(d, i, op(load_at(a, i)));
}

// d[i] = op(a[i], b[i]); b (or a) may equal d (in place).
template <Path P, class Op, class A, class B, class D>
inline void drive_binary(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd && BinarySimd<Op, A, B, D>) {
    if (n >= Op::kMinSimd && !any_misaligned(a, b, d)) {
      for (const auto head = elems_to_align<16>(d, n); i < head; ++i) store_at(d, i, op(load_at(a, i), load_at(b, i)));
      for (; i + Op::kLanes <= n; i += Op::kLanes) op.sse2(a + i, b + i, d + i);
    }
  }
  for (; i < n; ++i) store_at(d, i, op(load_at(a, i), load_at(b, i)));
}

}  // namespace olks::detail
