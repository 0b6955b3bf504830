// Entry-layer helpers: argument checks in the documented order (null pointers, then the length),
// complex vectors seen as their parts, and the status-returning wrappers around the drivers.
#pragma once

#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/parts.hpp"

namespace olks::detail {

template <class... P>
constexpr bool any_null(const P*... p) noexcept { return ((p == nullptr) || ...); }

// A complex vector as 2*len interleaved parts; the count is formed in 64 bits.
template <class T> inline part_t<T>* as_parts(T* p) noexcept { return reinterpret_cast<part_t<T>*>(p); }
template <class T> inline const part_t<T>* as_parts(const T* p) noexcept {
  return reinterpret_cast<const part_t<T>*>(p);
}
template <class T> constexpr std::int64_t parts_count(int len) noexcept {
  return is_complex_v<T> ? 2 * static_cast<std::int64_t>(len) : len;
}

// The byte ranges [p, p + pn] and [q, q + qn] meet: they overlap or touch (both ends included). The
// families whose overlapping vectors see the one-element-at-a-time ascending result test this.
inline bool ranges_meet(const void* p, std::uint64_t pn, const void* q, std::uint64_t qn) noexcept {
  const auto x = reinterpret_cast<std::uintptr_t>(p), y = reinterpret_cast<std::uintptr_t>(q);
  return x <= y + qn && y <= x + pn;
}

// Checks of an element-wise call: pointers, then length.
template <class... P>
constexpr OlkStatus check(int len, const P*... p) noexcept {
  if (any_null(p...)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  return olkStatusNoError;
}

// For kernels that are not a plain element-wise drive: the checks of check(), then the kernel call.
template <class Run, class... P>
inline OlkStatus checked(int len, Run&& run, const P*... p) noexcept {
  if (const OlkStatus st = check(len, p...)) return st;
  run();
  return olkStatusNoError;
}

template <class Op, class S, class D>
inline OlkStatus unary(const Op& op, const S* a, D* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  drive_unary_best(op, a, d, len);
  return olkStatusNoError;
}

template <class Op, class A, class B, class D>
inline OlkStatus binary(const Op& op, const A* a, const B* b, D* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  drive_binary_best(op, a, b, d, len);
  return olkStatusNoError;
}

}  // namespace olks::detail
