// Drivers of the reversing shape: d[n-1-k] = op(a[k]) out of place, and the pairwise exchange of both
// ends of one vector in place.
//
// A rule gives operator() for one element (the reference) and, optionally, a block form of Op::kLanes
// elements: vload/vstore (unaligned) and vrev, which applies the rule to every lane of a block and
// reverses the lane order. Out of place the source and destination must not overlap; they may touch
// (d == a + n or a == d + n), since each block is read whole before its reversed image is stored and no
// block reaches past either range. The head runs singly until the end of the part of the destination
// still to be written is 16-byte aligned. Elements are accessed at any byte address, and blocks run only
// when both vectors are element-aligned (drive.hpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/detail/drive.hpp"

namespace olks::detail {

template <class Op, class S, class D>
concept FlipSimd = requires(const Op& op, const S* a, D* d) { Op::vstore(d, op.vrev(Op::vload(a))); };

// Elements to take off the end of [p - n, p) singly before p is A-byte aligned; 0 when it cannot be.
template <std::size_t A, class T>
inline std::ptrdiff_t elems_to_align_end(const T* p, std::ptrdiff_t n) noexcept {
  const auto mis = reinterpret_cast<std::uintptr_t>(p) % A;
  if (mis % sizeof(T) != 0) return 0;
  const auto k = static_cast<std::ptrdiff_t>(mis / sizeof(T));
  return k < n ? k : n;
}

template <Path P, class Op, class S, class D>
inline void drive_flip(const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd && FlipSimd<Op, S, D>) {
    if (n >= Op::kMinSimd && !any_misaligned(a, d)) {
      for (const auto head = elems_to_align_end<16>(d + n, n); i < head; ++i) store_at(d, n - 1 - i, op(load_at(a, i)));
      for (; i + Op::kLanes <= n; i += Op::kLanes) Op::vstore(d + n - i - Op::kLanes, op.vrev(Op::vload(a + i)));
    }
  }
  for (; i < n; ++i) store_at(d, n - 1 - i, op(load_at(a, i)));
}

// p[i] and p[n-1-i] exchanged through op for every i < n/2; the middle element of an odd n is neither
// read nor written.
template <Path P, class Op, class T>
inline void drive_flip_inplace(const Op& op, T* p, std::ptrdiff_t n) noexcept {
  const std::ptrdiff_t half = n / 2;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd && FlipSimd<Op, T, T>) {
    if (!any_misaligned(p)) {
      for (; i + Op::kLanes <= half; i += Op::kLanes) {
        T* lo = p + i;
        T* hi = p + n - i - Op::kLanes;
        const auto vlo = Op::vload(lo);
        const auto vhi = Op::vload(hi);
        Op::vstore(lo, op.vrev(vhi));
        Op::vstore(hi, op.vrev(vlo));
      }
    }
  }
  for (; i < half; ++i) {
    const T lo = load_at(p, i);
    const T hi = load_at(p, n - 1 - i);
    store_at(p, i, op(hi));
    store_at(p, n - 1 - i, op(lo));
  }
}

}  // namespace olks::detail
