// Shifts of every element by one count 0 <= s < width: left shifts are logical for every type (bits
// leave at the top, no saturation), right shifts logical for unsigned and arithmetic for signed types.
// Counts at or above the width are settled by the entry layer before a rule is built.
//
// The SIMD blocks use the 16- and 32-bit vector shifts; bytes have no vector shift, so the 8-bit block
// shifts 16-bit lanes and clears in every byte the bits that crossed from its neighbour.
#pragma once

#include <emmintrin.h>

#include <type_traits>

#include "core/detail/lanes.hpp"

namespace olks::core {

template <class T, bool Left>
struct Shift {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
  using U = std::make_unsigned_t<T>;
  static constexpr int kLanes = 32 / sizeof(T), kMinSimd = 32 / sizeof(T);  // two vectors per block

  explicit Shift(int count) noexcept
      : s(count), cnt(_mm_cvtsi32_si128(count)),
        mask(_mm_set1_epi8(static_cast<char>(Left ? (0xFF << count) & 0xFF : 0xFF >> count))) {}

  T operator()(T a) const noexcept {
    if constexpr (Left) return static_cast<T>(static_cast<U>(static_cast<U>(a) << s));
    else return static_cast<T>(a >> s);  // promoted: zeros enter an unsigned value, sign copies a signed one
  }

  void sse2(const T* a, T* d) const noexcept {
    const __m128i x0 = detail::loadu(a), x1 = detail::loadu(a + kLanes / 2);
    detail::storeu(d, block(x0));
    detail::storeu(d + kLanes / 2, block(x1));
  }

  __m128i block(__m128i x) const noexcept {
    if constexpr (sizeof(T) == 1) {
      return _mm_and_si128(Left ? _mm_sll_epi16(x, cnt) : _mm_srl_epi16(x, cnt), mask);
    } else if constexpr (sizeof(T) == 2) {
      if constexpr (Left) return _mm_sll_epi16(x, cnt);
      else if constexpr (std::is_signed_v<T>) return _mm_sra_epi16(x, cnt);
      else return _mm_srl_epi16(x, cnt);
    } else {
      if constexpr (Left) return _mm_sll_epi32(x, cnt);
      else if constexpr (std::is_signed_v<T>) return _mm_sra_epi32(x, cnt);
      else return _mm_srl_epi32(x, cnt);
    }
  }

  int s;
  __m128i cnt, mask;
};

}  // namespace olks::core
