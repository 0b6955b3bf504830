// Absolute value. Integers saturate: -32768 gives 32767 and -2^31 gives 2^31 - 1. Floating point clears
// the sign bit and nothing else: no floating-point instruction runs, so NaN kind and payload survive, no
// flag is raised, and FTZ/DAZ do not touch subnormals. The in-place 32-bit integer form writes only the
// elements that were negative, and the in-place double form only the upper 32-bit word of each element.
// The blocks of every Abs are written once for every level (unary_blocks.hpp); the AVX2 and AVX-512
// ones (unary_wide.hpp) run by the level drivers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "arith/unary_blocks.hpp"
#include "arith/unary_wide.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/drive_level.hpp"

namespace olks::arith {

using detail::Path;

template <class T> struct Abs;

// The blocks of every Abs: one SSE2 register, and the wider levels' (unary_wide.hpp).
template <class T>
struct AbsBlocks {
  void sse2(const T* a, T* d) const noexcept { abs_steps<detail::Level::Sse2>(a, d, 16 / sizeof(T)); }
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return abs_blocks<decltype(L)::value, T>(a, d, n); });
  }
};

template <> struct Abs<Olk16s> : AbsBlocks<Olk16s> {
  static constexpr int kLanes = 8, kMinSimd = 8;
  Olk16s operator()(Olk16s x) const noexcept {
    return x == -32768 ? Olk16s{32767} : static_cast<Olk16s>(x < 0 ? -x : x);
  }
};

template <> struct Abs<Olk32s> : AbsBlocks<Olk32s> {
  static constexpr int kLanes = 4, kMinSimd = 4;
  Olk32s operator()(Olk32s x) const noexcept {
    return x == INT32_MIN ? INT32_MAX : (x < 0 ? -x : x);
  }
};

template <class F, class U>
struct AbsBits : AbsBlocks<F> {
  static constexpr int kLanes = 16 / sizeof(F), kMinSimd = kLanes;
  static constexpr U kMask = ~U{0} >> 1;
  F operator()(F x) const noexcept { return std::bit_cast<F>(static_cast<U>(std::bit_cast<U>(x) & kMask)); }
};
template <> struct Abs<Olk32f> : AbsBits<Olk32f, std::uint32_t> {};
template <> struct Abs<Olk64f> : AbsBits<Olk64f, std::uint64_t> {};

template <Path P, class T>
inline void abs_inplace(T* p, std::ptrdiff_t n) noexcept {
  if constexpr (std::is_same_v<T, Olk32s>) {
    const Abs<Olk32s> op;
    for (std::ptrdiff_t i = 0; i < n; ++i)
      if (const Olk32s x = detail::load_at(p, i); x < 0) detail::store_at(p, i, op(x));
  } else if constexpr (std::is_same_v<T, Olk64f>) {
    auto* bytes = reinterpret_cast<unsigned char*>(p);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      std::uint32_t hi;
      std::memcpy(&hi, bytes + 8 * i + 4, 4);
      hi &= 0x7FFFFFFFu;
      std::memcpy(bytes + 8 * i + 4, &hi, 4);
    }
  } else {
    if constexpr (P == Path::Simd) detail::drive_unary_best(Abs<T>{}, p, p, n);
    else detail::drive_unary<P>(Abs<T>{}, p, p, n);
  }
}

}  // namespace olks::arith
