// Bitwise AND, OR and exclusive OR of unsigned 8-, 16- and 32-bit vectors, element with element or
// element with a constant. Pure bit operations: no saturation, no sign, so any lane layout gives the
// same bits and the SIMD block is the scalar rule on two 16-byte vectors at a time.
//
// Overlap: the 8- and 16-bit forms accept a destination that is a source or lies apart from it. The
// 32-bit forms accept any overlap and then store what the one-element-at-a-time loop in increasing
// index order stores; `partial_overlap` tells the entry layer when it must take that loop.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "core/detail/lanes.hpp"

namespace olks::core {

struct BitAnd {
  template <class T> static constexpr T apply(T a, T b) noexcept { return static_cast<T>(a & b); }
  static __m128i apply(__m128i a, __m128i b) noexcept { return _mm_and_si128(a, b); }
};
struct BitOr {
  template <class T> static constexpr T apply(T a, T b) noexcept { return static_cast<T>(a | b); }
  static __m128i apply(__m128i a, __m128i b) noexcept { return _mm_or_si128(a, b); }
};
struct BitXor {
  template <class T> static constexpr T apply(T a, T b) noexcept { return static_cast<T>(a ^ b); }
  static __m128i apply(__m128i a, __m128i b) noexcept { return _mm_xor_si128(a, b); }
};

using detail::loadu;
using detail::storeu;

// d = a op b.
template <class T, class Bit>
struct Logic {
  static constexpr int kLanes = 32 / sizeof(T), kMinSimd = 32 / sizeof(T);  // two vectors per block
  T operator()(T a, T b) const noexcept { return Bit::apply(a, b); }
  void sse2(const T* a, const T* b, T* d) const noexcept {
    constexpr int h = kLanes / 2;
    const __m128i r0 = Bit::apply(loadu(a), loadu(b)), r1 = Bit::apply(loadu(a + h), loadu(b + h));
    storeu(d, r0);
    storeu(d + h, r1);
  }
};

// d = a op val.
template <class T, class Bit>
struct LogicC {
  static constexpr int kLanes = 32 / sizeof(T), kMinSimd = 32 / sizeof(T);  // two vectors per block
  explicit LogicC(T v) noexcept : val(v), vec(detail::broadcast(v)) {}
  T operator()(T a) const noexcept { return Bit::apply(a, val); }
  void sse2(const T* a, T* d) const noexcept {
    constexpr int h = kLanes / 2;
    const __m128i r0 = Bit::apply(loadu(a), vec), r1 = Bit::apply(loadu(a + h), vec);
    storeu(d, r0);
    storeu(d + h, r1);
  }
  T val;
  __m128i vec;
};

// True when the len-element ranges at s and d share an element without being the same range. Only
// then can the ascending loop differ from a block that loads before it stores: a store into a source
// element that a later index still reads.
template <class T>
inline bool partial_overlap(const T* s, const T* d, int len) noexcept {
  const auto a = reinterpret_cast<std::uintptr_t>(s), b = reinterpret_cast<std::uintptr_t>(d);
  const auto bytes = static_cast<std::uintptr_t>(len) * sizeof(T);
  return a != b && a < b + bytes && b < a + bytes;
}

}  // namespace olks::core
