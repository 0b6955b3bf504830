// Saturation and the scaled-integer rule, scalar form (the reference every SIMD body reproduces).
//
// The stored value of an exact integer result r under scale factor s is r * 2^-s rounded to the nearest
// integer with ties to the even one (s > 0), or shifted left exactly (s < 0), then saturated to the
// destination type. Wide types: any signed integer type able to hold r (int32_t, int64_t, __int128).
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace olks::detail {

using int128 = __int128;

template <class W>
constexpr int bits_of = static_cast<int>(sizeof(W) * 8);

// Clamp an integer of any width into T's range (compared in 128 bits, so any W/T pair is safe).
template <class T, class W>
constexpr T saturate(W v) noexcept {
  using L = std::numeric_limits<T>;
  const auto w = static_cast<int128>(v);
  if (w < static_cast<int128>(L::min())) return L::min();
  if (w > static_cast<int128>(L::max())) return L::max();
  return static_cast<T>(v);
}

// r / 2^s rounded to nearest, ties to even, for 1 <= s < bits_of<W>. No intermediate can overflow:
// the quotient is floor(r / 2^s) and the remainder decides the rounding.
// The unsigned type of the same width (also for __int128, which strict C++ does not call integral).
template <class W> struct uint_of { using type = std::make_unsigned_t<W>; };
template <> struct uint_of<int128> { using type = unsigned __int128; };
template <class W> using uint_t = typename uint_of<W>::type;

// r * 2^k wrapped to W; the callers keep the product inside W, and the unsigned shift keeps 2^k
// itself from overflowing when k is W's top bit.
template <class W>
constexpr W shl_wrap(W r, int k) noexcept {
  return static_cast<W>(static_cast<uint_t<W>>(r) << k);
}

template <class W>
constexpr W shift_rne(W r, int s) noexcept {
  const W q = r >> s;
  // The low s bits of r, taken unsigned: 2^s itself does not fit in W when s is W's top bit.
  const W rem = static_cast<W>(static_cast<uint_t<W>>(r) & ((static_cast<uint_t<W>>(1) << s) - 1));
  const W half = static_cast<W>(1) << (s - 1);
  return q + static_cast<W>(rem > half || (rem == half && (q & 1)));
}

// Sign result of a scale factor so negative that every nonzero result saturates.
template <class T, class W>
constexpr T sign_result(W r) noexcept {
  using L = std::numeric_limits<T>;
  if (r > 0) return L::max();
  if (r < 0) return L::is_signed ? L::min() : T{0};
  return T{0};
}

// The full definition for every scale factor.
template <class T, class W>
constexpr T scaled(W r, int s) noexcept {
  using L = std::numeric_limits<T>;
  if (s == 0) return saturate<T>(r);
  if (s > 0) {
    if (s >= bits_of<W>) return T{0};  // |r| <= 2^(bits-1) <= 2^(s-1): rounds to 0 (the tie -1/2 too)
    return saturate<T>(shift_rne(r, s));
  }
  if (r == 0) return T{0};
  if (s <= -64) return sign_result<T>(r);
  const int k = -s;
  if (r > 0) {
    if (static_cast<int128>(r) > static_cast<int128>(static_cast<std::uint64_t>(L::max()) >> k)) return L::max();
    return static_cast<T>(shl_wrap(r, k));
  }
  if constexpr (!L::is_signed) {
    return T{0};
  } else {
    // r * 2^k >= min  <=>  r >= -(2^(bits(T)-1) / 2^k), rounded toward zero.
    const auto mag = static_cast<std::uint64_t>(1) << (bits_of<T> - 1);
    if (k >= bits_of<T>) return L::min();
    const W lim = -static_cast<W>(mag >> k);
    if (r < lim) return L::min();
    return static_cast<T>(shl_wrap(r, k));
  }
}

}  // namespace olks::detail
