// Entry templates of integer addition and subtraction: checks, shortcuts and the scale-factor case.
//
// Check order: null pointers (-8), then a length below 1 (-6); a failed check writes nothing. The
// element-wise complex forms test their length first and then run the real form over 2*len parts,
// a count formed in 64 bits. No scale factor or constant is refused.
//
// Shortcuts, after the checks: above the zero bound the destination is zero-filled and no source is
// read. A zero constant that leaves the vector unchanged (added, or subtracted from it) at scale factor
// 0 copies the source, or touches nothing in place. Bytes below the saturation bound: a nonzero added
// constant makes every result positive (all 255, source unread); a zero constant leaves only the
// nonzero test. A byte vector subtracted from a zero constant is 0 at every scale factor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "arith/iadd_kernels.hpp"
#include "arith/satnz.hpp"
#include "core/copy_kernels.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/entry.hpp"

namespace olks::arith {

using detail::Path;
using detail::ScaleBounds;
using detail::ScaleCase;

inline constexpr ScaleBounds kBounds8uAdd{9, -7}, kBounds8uSub{8, -7}, kBounds16s{16, -15}, kBounds32s{32, -30};

template <class... Ptr>
constexpr OlkStatus check_n(std::int64_t n, const Ptr*... p) noexcept {
  if (detail::any_null(p...)) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadDataSize;
  return olkStatusNoError;
}

template <class T>
inline void zero_fill(T* d, std::int64_t n) noexcept {
  core::ownsZero_8u(d, static_cast<std::size_t>(n) * sizeof(T));
}

// Element-wise over n parts: d = rule(a op b).
template <class P, Combine C>
inline OlkStatus scaled_each(const P* a, const P* b, P* d, std::int64_t n, int s, ScaleBounds bd) noexcept {
  if (const OlkStatus st = check_n(n, a, b, d)) return st;
  const ScaleCase sc = detail::scale_case(s, bd);
  if (sc == ScaleCase::ZeroFill) {
    zero_fill(d, n);
    return olkStatusNoError;
  }
  with_case<P, C>(sc, s, [&](const auto& k) {
    detail::drive_binary_best(Each<std::decay_t<decltype(k)>>{k}, a, b, d, n);
  });
  return olkStatusNoError;
}

// Element-wise complex: the length is tested before any pointer, then the real form runs on the parts.
template <Combine C, class T>
inline OlkStatus scaled_each_c(const T* a, const T* b, T* d, int len, int s, ScaleBounds bd) noexcept {
  if (len < 1) return olkStatusBadDataSize;
  return scaled_each<detail::part_t<T>, C>(detail::as_parts(a), detail::as_parts(b), detail::as_parts(d),
                                           detail::parts_count<T>(len), s, bd);
}

// A real vector and a constant (x may equal d: the in-place forms).
template <class P, Combine C, ConstAt A>
inline OlkStatus scaled_const(const P* x, P c, P* d, int len, int s, ScaleBounds bd) noexcept {
  if (const OlkStatus st = check_n(len, x, d)) return st;
  constexpr bool bytes = std::is_same_v<P, Olk8u>;
  constexpr bool zero_is_neutral = C == Combine::Add || A == ConstAt::First;
  if constexpr (bytes && !zero_is_neutral) {
    if (c == 0) {  // 0 - x <= 0
      zero_fill(d, len);
      return olkStatusNoError;
    }
  }
  const ScaleCase sc = detail::scale_case(s, bd);
  if (sc == ScaleCase::ZeroFill) {
    zero_fill(d, len);
    return olkStatusNoError;
  }
  if constexpr (zero_is_neutral) {
    if (sc == ScaleCase::Saturate && c == 0) {
      core::ownsCopy_8u(x, d, static_cast<std::size_t>(len) * sizeof(P));  // nothing to do in place
      return olkStatusNoError;
    }
    if constexpr (bytes) {
      if (sc == ScaleCase::Sign && c == 0) {
        ownsSatNonZero_8u(x, d, len);
        return olkStatusNoError;
      }
      if (C == Combine::Add && sc == ScaleCase::Sign) {  // every sum is positive
        core::fill_any(Olk8u{255}, d, static_cast<std::size_t>(len));
        return olkStatusNoError;
      }
    }
  }
  with_case<P, C>(sc, s, [&](const auto& k) {
    detail::drive_unary_best(WithConst<std::decay_t<decltype(k)>, A>{k, c}, x, d, len);
  });
  return olkStatusNoError;
}

// A complex vector and a complex constant: computed in every case but the zero fill.
template <Combine C, ConstAt A, class T>
inline OlkStatus scaled_const_c(const T* x, T c, T* d, int len, int s, ScaleBounds bd) noexcept {
  if (const OlkStatus st = check_n(len, x, d)) return st;
  const ScaleCase sc = detail::scale_case(s, bd);
  if (sc == ScaleCase::ZeroFill) {
    zero_fill(d, len);
    return olkStatusNoError;
  }
  with_case<detail::part_t<T>, C>(sc, s, [&](const auto& k) {
    detail::drive_unary_best(WithConstC<std::decay_t<decltype(k)>, A, T>{k, c}, x, d, len);
  });
  return olkStatusNoError;
}

// Saturating element-wise sums without a scale factor (unsigned types and bytes to words).
template <class Op, class S, class D>
inline OlkStatus plain_each(const Op& op, const S* a, const S* b, D* d, int len) noexcept {
  if (const OlkStatus st = check_n(len, a, b, d)) return st;
  detail::drive_binary<Path::Simd>(op, a, b, d, len);
  return olkStatusNoError;
}

// Unsigned 16-bit sums: a source overlapping the destination is summed element by element in
// ascending order, so an element written early is read back as a later source element.
inline OlkStatus add_16u(const Olk16u* a, const Olk16u* b, Olk16u* d, int len) noexcept {
  if (const OlkStatus st = check_n(len, a, b, d)) return st;
  const auto bytes = static_cast<std::size_t>(len) * sizeof(Olk16u);
  const Each<Sat<Olk16u, Combine::Add>> op{};
  if (detail::ranges_meet(a, bytes, d, bytes) || detail::ranges_meet(b, bytes, d, bytes)) detail::drive_binary<Path::Scalar>(op, a, b, d, len);
  else detail::drive_binary<Path::Simd>(op, a, b, d, len);
  return olkStatusNoError;
}

}  // namespace olks::arith
