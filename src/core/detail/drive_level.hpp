// Element-wise drivers that take the processor level: for a rule with wider blocks (a member wide()),
// single elements and SSE2 blocks up to the destination's 64-byte boundary, then the level's blocks,
// then SSE2 blocks and single elements for what is left; every other rule, Level::Sse2, short vectors
// and vectors that are not element-aligned run the SSE2 driver as before (so no wider block sees a
// misaligned typed pointer). Which elements a path takes never changes a result: every path of a rule stores
// the bits of its scalar rule.
//
// wide(level, pointers..., n) runs whole blocks over a prefix of the n elements and returns the prefix
// length (0 when the level has no kernel for the rule, or n is below one block).
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "core/detail/cpu_level.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/drive_unaligned.hpp"

namespace olks::detail {

template <class Op, class S, class D>
concept UnaryWide = requires(const Op& op, Level l, const S* a, D* d, std::ptrdiff_t n) {
  { op.wide(l, a, d, n) } -> std::same_as<std::ptrdiff_t>;
};

template <class Op, class A, class B, class D>
concept BinaryWide = requires(const Op& op, Level l, const A* a, const B* b, D* d, std::ptrdiff_t n) {
  { op.wide(l, a, b, d, n) } -> std::same_as<std::ptrdiff_t>;
};

// Below this many bytes of destination the wider blocks do not pay for their head and tail.
inline constexpr std::ptrdiff_t kWideMinBytes = 256;

template <class Op, class S, class D>
inline void drive_unary_at(Level l, const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  if constexpr (UnaryWide<Op, S, D>) {
    if (l != Level::Sse2 && n * static_cast<std::ptrdiff_t>(sizeof(D)) >= kWideMinBytes && !any_misaligned(a, d)) {
      std::ptrdiff_t i = elems_to_align<64>(d, n);
      drive_unary<Path::Simd>(op, a, d, i);
      i += op.wide(l, a + i, d + i, n - i);
      drive_unary<Path::Simd>(op, a + i, d + i, n - i);
      return;
    }
  }
  drive_unary<Path::Simd>(op, a, d, n);
}

template <class Op, class A, class B, class D>
inline void drive_binary_at(Level l, const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n) noexcept {
  if constexpr (BinaryWide<Op, A, B, D>) {
    if (l != Level::Sse2 && n * static_cast<std::ptrdiff_t>(sizeof(D)) >= kWideMinBytes &&
        !any_misaligned(a, b, d)) {
      std::ptrdiff_t i = elems_to_align<64>(d, n);
      drive_binary<Path::Simd>(op, a, b, d, i);
      i += op.wide(l, a + i, b + i, d + i, n - i);
      drive_binary<Path::Simd>(op, a + i, b + i, d + i, n - i);
      return;
    }
  }
  drive_binary<Path::Simd>(op, a, b, d, n);
}

// The drivers the entry layers call: the machine's level for rules that have wider blocks.
template <class Op, class S, class D>
inline void drive_unary_best(const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  if constexpr (UnaryWide<Op, S, D>) drive_unary_at(cpu_level(), op, a, d, n);
  else drive_unary<Path::Simd>(op, a, d, n);
}

template <class Op, class A, class B, class D>
inline void drive_binary_best(const Op& op, const A* a, const B* b, D* d, std::ptrdiff_t n) noexcept {
  if constexpr (BinaryWide<Op, A, B, D>) drive_binary_at(cpu_level(), op, a, b, d, n);
  else drive_binary<Path::Simd>(op, a, b, d, n);
}

// The any-address driver of drive_unaligned.hpp with the level's blocks where the buffers are
// element-aligned and the element order does not decide the result.
template <class Op, class S, class D>
inline void drive_unary_any_best(const Op& op, const S* a, D* d, std::ptrdiff_t n, bool ascending) noexcept {
  if constexpr (UnaryWide<Op, S, D>) {
    if (!ascending && !any_misaligned(a, d)) {
      drive_unary_at(cpu_level(), op, a, d, n);
      return;
    }
  }
  drive_unary_any(op, a, d, n, ascending);
}

// For wide() of rules whose wider blocks stop before a block they cannot reproduce: runs that block of
// step elements (a multiple of Op::kLanes) by the SSE2 body, which takes such lanes by the element
// rule, and resumes. blocks(a, b, d, n) returns the length it stored.
template <class Op, class A, class B, class D, class Blocks>
inline std::ptrdiff_t resuming(const Op& op, std::ptrdiff_t step, const A* a, const B* b, D* d, std::ptrdiff_t n,
                               Blocks blocks) noexcept {
  std::ptrdiff_t i = 0;
  for (;;) {
    i += blocks(a + i, b + i, d + i, n - i);
    if (n - i < step) return i;
    for (std::ptrdiff_t k = i; k < i + step; k += Op::kLanes) op.sse2(a + k, b + k, d + k);
    i += step;
  }
}

// For wide(): calls f with the level (above SSE2) as a compile-time constant, capped at the highest
// level the family has kernels for.
template <Level Top = Level::Avx512, class F>
inline std::ptrdiff_t on_wide_level(Level l, F&& f) noexcept {
  if constexpr (Top == Level::Avx512) {
    if (l == Level::Avx512) return f(std::integral_constant<Level, Level::Avx512>{});
  }
  return f(std::integral_constant<Level, Level::Avx2>{});
}

}  // namespace olks::detail
