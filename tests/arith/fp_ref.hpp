// Reference arithmetic for the floating-point rule tables: each operation written out as separate
// rounded steps on run-time values, independent of the library's own rules.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "harness/harness.hpp"

namespace olks::test {

template <class T> T ref_add(T a, T b) {
  if constexpr (is_complex<T>) return {a.re + b.re, a.im + b.im}; else return a + b;
}
template <class T> T ref_sub(T a, T b) {
  if constexpr (is_complex<T>) return {a.re - b.re, a.im - b.im}; else return a - b;
}
template <class T> T ref_mul(T a, T b) {
  if constexpr (is_complex<T>) {
    const auto rr = a.re * b.re, ii = a.im * b.im, ri = a.re * b.im, ir = a.im * b.re;
    return {rr - ii, ri + ir};
  } else {
    return a * b;
  }
}

template <class F> F from_bits(std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t> b) {
  F f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}
template <class F> auto bits_of(F f) {
  std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t> b;
  std::memcpy(&b, &f, sizeof f);
  return b;
}

// Lengths on both sides of the scalar/SIMD switch.
inline const std::size_t kRuleLengths[] = {1, 4, 10, 11, 37, 100};

}  // namespace olks::test
