// Entry helpers shared by the floating-point arithmetic families: the constant tests that count an
// unordered comparison as equal, the copy and zero fills the shortcuts hand their work to (the
// exported copy and zero functions, whose status the shortcut returns), and the element-wise form
// that runs a complex call as its 2*len parts after checking the length first.
#pragma once

#include <olks/core.h>
#include <olks/types.h>

#include "core/detail/entry.hpp"

namespace olks::arith {

// a == c, or unordered (a NaN constant takes the branch of the value it is compared with).
template <class T> constexpr bool counts_equal(T a, T c) noexcept { return !(a < c) && !(a > c); }

inline OlkStatus copy_vec(const Olk32f* s, Olk32f* d, int len) noexcept { return olksCopy_32f(s, d, len); }
inline OlkStatus copy_vec(const Olk64f* s, Olk64f* d, int len) noexcept { return olksCopy_64f(s, d, len); }
inline OlkStatus zero_vec(Olk32f* d, int len) noexcept { return olksZero_32f(d, len); }
inline OlkStatus zero_vec(Olk64f* d, int len) noexcept { return olksZero_64f(d, len); }

// A real-constant call whose zero (or NaN) constant leaves the source as it is: a copy out of place,
// nothing at all in place (the copy of a vector onto itself writes nothing).
template <class Op, class T>
inline OlkStatus unary_or_copy(const Op& op, T val, const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = detail::check(len, src, dst)) return st;
  if (counts_equal(val, T(0))) return copy_vec(src, dst, len);
  detail::drive_unary_best(op, src, dst, len);
  return olkStatusNoError;
}

// Element-wise complex call as the real call over its parts: the length is checked before the pointers.
template <class Op, class T>
inline OlkStatus binary_parts(const Op& op, const T* a, const T* b, T* d, int len) noexcept {
  if (len < 1) return olkStatusBadDataSize;
  if (detail::any_null(a, b, d)) return olkStatusNullPointer;
  detail::drive_binary_best(op, detail::as_parts(a), detail::as_parts(b), detail::as_parts(d),
                                           detail::parts_count<T>(len));
  return olkStatusNoError;
}

}  // namespace olks::arith
