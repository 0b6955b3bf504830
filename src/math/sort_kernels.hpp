// In-place sorting. Internal.
//
// NaNs are first moved to the end (ascending) or the start (descending) and take no part; -0 and +0
// come out in either order. Bytes from 128 elements on: one counting pass and one writing pass.
// Other vectors under 256 elements: the values by comparison (the standard library's in-place sort).
// Longer ones: each element maps onto an unsigned key whose ascending order is the requested order
// (signed integers with the sign bit flipped; floats by sign-magnitude, negatives with all bits
// flipped; descending: the key complemented); the keys are sorted in place by most-significant-byte
// radix partitioning, a byte per level with its 256 counters in the frame (at most 8 levels), buckets
// under 256 keys by comparison; then mapped back. The result is always a permutation of the input,
// and no memory beyond the frame is used. Elements are read and written by byte copies, so a vector
// at any address works; a comparison sort of one that is not element-aligned runs on a copy in the
// frame (at most 255 elements), with the same result.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::math {

template <class T> struct KeyOf;
template <> struct KeyOf<Olk8u> { using type = std::uint8_t; };
template <> struct KeyOf<Olk16s> { using type = std::uint16_t; };
template <> struct KeyOf<Olk32s> { using type = std::uint32_t; };
template <> struct KeyOf<Olk32f> { using type = std::uint32_t; };
template <> struct KeyOf<Olk64f> { using type = std::uint64_t; };
template <class T> using key_t = typename KeyOf<T>::type;

template <class U> constexpr U top_bit = static_cast<U>(U(1) << (sizeof(U) * 8 - 1));

// The key of an element's bits, and back, for ascending order.
template <class T, class U = key_t<T>>
constexpr U to_key(U b) noexcept {
  if constexpr (std::is_floating_point_v<T>) return (b & top_bit<U>) ? static_cast<U>(~b) : static_cast<U>(b | top_bit<U>);
  else if constexpr (std::is_signed_v<T>) return static_cast<U>(b ^ top_bit<U>);
  else return b;
}
template <class T, class U = key_t<T>>
constexpr U from_key(U k) noexcept {
  if constexpr (std::is_floating_point_v<T>) return (k & top_bit<U>) ? static_cast<U>(k & ~top_bit<U>) : static_cast<U>(~k);
  else if constexpr (std::is_signed_v<T>) return static_cast<U>(k ^ top_bit<U>);
  else return k;
}

inline constexpr std::ptrdiff_t kRadixMin = 256;

// std::sort of a[0..n), n < kRadixMin; a vector that is not element-aligned is sorted in the frame.
template <class T, class... Less>
void small_sort(T* a, std::ptrdiff_t n, Less... less) noexcept {
  if (!detail::any_misaligned(a)) {
    std::sort(a, a + n, less...);
    return;
  }
  T t[kRadixMin];
  std::memcpy(t, a, static_cast<std::size_t>(n) * sizeof(T));
  std::sort(t, t + n, less...);
  std::memcpy(a, t, static_cast<std::size_t>(n) * sizeof(T));
}

// Sorts keys a[0..n) whose bytes above shift + 8 are all equal.
template <class U>
void radix_sort(U* a, std::ptrdiff_t n, int shift) noexcept {
  for (;;) {
    if (n < kRadixMin) {
      small_sort(a, n);
      return;
    }
    std::uint32_t count[256] = {};
    for (std::ptrdiff_t i = 0; i < n; ++i) ++count[(detail::load_at(a, i) >> shift) & 0xFF];
    // One bucket holding everything: the byte decides nothing, go to the next one.
    if (count[(detail::load_at(a, 0) >> shift) & 0xFF] == static_cast<std::uint32_t>(n)) {
      if (shift == 0) return;
      shift -= 8;
      continue;
    }
    std::uint32_t next[256], end[256];
    std::uint32_t s = 0;
    for (int b = 0; b < 256; ++b) { next[b] = s; s += count[b]; end[b] = s; }
    // Cycle leader permutation: each element goes straight to its bucket.
    for (int b = 0; b < 256; ++b) {
      while (next[b] < end[b]) {
        U v = detail::load_at(a, next[b]);
        unsigned d = (v >> shift) & 0xFF;
        while (d != static_cast<unsigned>(b)) {
          const U w = detail::load_at(a, next[d]);
          detail::store_at(a, next[d]++, v);
          v = w;
          d = (v >> shift) & 0xFF;
        }
        detail::store_at(a, next[b]++, v);
      }
    }
    if (shift == 0) return;
    std::uint32_t begin = 0;
    for (int b = 0; b < 256; ++b) {
      if (count[b] > 1) radix_sort(a + begin, count[b], shift - 8);
      begin += count[b];
    }
    return;
  }
}

// Bytes: counts, then the runs in order.
inline void counting_sort_8u(Olk8u* a, std::ptrdiff_t n, bool descend) noexcept {
  std::uint32_t count[256] = {};
  for (std::ptrdiff_t i = 0; i < n; ++i) ++count[a[i]];
  std::ptrdiff_t k = 0;
  for (int v = 0; v < 256; ++v) {
    const int b = descend ? 255 - v : v;
    std::memset(a + k, b, count[b]);
    k += count[b];
  }
}

// A NaN's bits: all-ones exponent, nonzero fraction.
template <class T, class U = key_t<T>>
constexpr bool nan_bits(U b) noexcept {
  if constexpr (std::is_floating_point_v<T>) {
    constexpr U inf = std::is_same_v<T, float> ? U(0x7F800000u) : U(0x7FF0000000000000ull);
    return static_cast<U>(b & ~top_bit<U>) > inf;
  } else {
    return false;
  }
}

struct Span { std::ptrdiff_t lo, hi; };

template <class P>
inline void swap_at(P* a, std::ptrdiff_t i, std::ptrdiff_t j) noexcept {
  const P x = detail::load_at(a, i);
  detail::store_at(a, i, detail::load_at(a, j));
  detail::store_at(a, j, x);
}

// Moves the elements for which is_nan holds to the end (ascending) or the start (descending); returns
// the range of the others.
template <class P, class IsNan>
Span move_nans(P* a, std::ptrdiff_t n, bool descend, IsNan&& is_nan) noexcept {
  std::ptrdiff_t lo = 0, hi = n;
  if (!descend) {
    for (std::ptrdiff_t i = 0; i < hi;) {
      if (is_nan(detail::load_at(a, i))) swap_at(a, i, --hi);
      else ++i;
    }
  } else {
    for (std::ptrdiff_t i = n; i > lo;) {
      if (is_nan(detail::load_at(a, i - 1))) swap_at(a, i - 1, lo++);
      else --i;
    }
  }
  return {lo, hi};
}

template <class T>
void sort_in_place(T* a, std::ptrdiff_t n, bool descend) noexcept {
  if constexpr (std::is_same_v<T, Olk8u>) {
    if (n >= 128) { counting_sort_8u(a, n, descend); return; }
  }
  constexpr bool fp = std::is_floating_point_v<T>;
  if (n < kRadixMin) {
    Span r{0, n};
    if constexpr (fp) {
      bool any = false;
      for (std::ptrdiff_t i = 0; i < n; ++i) {
        const T x = detail::load_at(a, i);
        any |= x != x;
      }
      if (any) r = move_nans(a, n, descend, [](T x) { return x != x; });
    }
    if (descend) small_sort(a + r.lo, r.hi - r.lo, [](T x, T y) { return y < x; });
    else small_sort(a + r.lo, r.hi - r.lo);
    return;
  }
  // Long vectors are worked on as their unsigned bit patterns throughout.
  using U = key_t<T>;
  U* k = reinterpret_cast<U*>(a);
  Span r{0, n};
  if constexpr (fp) r = move_nans(k, n, descend, [](U b) { return nan_bits<T>(b); });
  const U flip = descend ? static_cast<U>(~U(0)) : U(0);
  for (std::ptrdiff_t i = r.lo; i < r.hi; ++i) detail::store_at(k, i, static_cast<U>(to_key<T>(detail::load_at(k, i)) ^ flip));
  radix_sort(k + r.lo, r.hi - r.lo, static_cast<int>(sizeof(U) * 8 - 8));
  for (std::ptrdiff_t i = r.lo; i < r.hi; ++i) detail::store_at(k, i, from_key<T>(static_cast<U>(detail::load_at(k, i) ^ flip)));
}

}  // namespace olks::math
