// Packed 24-bit integers: three bytes per element, least significant first, no padding, any address.
//
// Widening is exact. Narrowing scales by 2^-s, rounds half to even and saturates to the 24-bit range;
// the scale factor is clamped, never rejected (integer sources: |s| beyond 31 acts as 31; single
// precision: s is held to [-127, 127], and s = 127 multiplies by 0.0). The single-precision forms round
// half to even whatever the caller's rounding mode, and a NaN gives the lower bound. The packed side
// has no SIMD body: three-byte lanes cost more to shuffle with SSE2 than the byte loop does.
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/sat.hpp"

namespace olks::core {

template <class T> struct packed24;
template <> struct packed24<Olk24s> {
  using wide = Olk32s;
  static constexpr std::int64_t lo = -8388608, hi = 8388607;
};
template <> struct packed24<Olk24u> {
  using wide = Olk32u;
  static constexpr std::int64_t lo = 0, hi = 16777215;
};

template <class T>
inline typename packed24<T>::wide load24(const T& p) noexcept {
  const std::uint32_t u = p.b[0] | (std::uint32_t{p.b[1]} << 8) | (std::uint32_t{p.b[2]} << 16);
  if constexpr (packed24<T>::lo < 0) {
    return static_cast<Olk32s>(u << 8) >> 8;  // byte 2 carries the sign
  } else {
    return u;
  }
}

template <class T>
inline T store24(std::int64_t r) noexcept {
  const auto u = static_cast<std::uint32_t>(r);
  return T{{static_cast<Olk8u>(u), static_cast<Olk8u>(u >> 8), static_cast<Olk8u>(u >> 16)}};
}

template <class T>
constexpr std::int64_t clamp24(std::int64_t r) noexcept {
  return r < packed24<T>::lo ? packed24<T>::lo : r > packed24<T>::hi ? packed24<T>::hi : r;
}

// 24-bit to 32-bit integer or single precision (every 24-bit value is exact in a float).
template <class S, class D>
struct Widen24 {
  D operator()(const S& x) const noexcept { return static_cast<D>(load24(x)); }
};

// 32-bit integer to 24-bit: x * 2^-s, half to even, saturated; every intermediate fits 64 bits.
template <class D>
struct Narrow24 {
  int s;  // already clamped to [-31, 31]
  static Narrow24 clamped(int sf) noexcept { return {sf > 31 ? 31 : sf < -31 ? -31 : sf}; }
  D operator()(typename packed24<D>::wide x) const noexcept {
    const std::int64_t w = x;
    const std::int64_t r = s > 0 ? detail::shift_rne(w, s) : w * (std::int64_t{1} << -s);
    return store24<D>(clamp24<D>(r));
  }
};

// A float widened to double without the DAZ setting of the caller touching subnormal inputs.
inline double widen_exact(float x) noexcept {
  std::uint32_t b;
  std::memcpy(&b, &x, sizeof b);
  if ((b & 0x7F800000u) != 0) return static_cast<double>(x);
  const double m = static_cast<double>(static_cast<std::int32_t>(b & 0x007FFFFFu)) * 0x1p-149;
  return (b >> 31) ? -m : m;
}

// Single precision to 24-bit. v = x * 2^-s is exact in double; adding one half and truncating, then
// stepping an odd result that was exactly halfway back toward zero, rounds half to even without
// depending on the caller's rounding mode (the sum is exact whenever it can matter).
template <class D>
struct Narrow24f {
  double f;  // 2^-s, or 0.0 for s = 127
  static Narrow24f clamped(int sf) noexcept {
    const int s = sf > 127 ? 127 : sf < -127 ? -127 : sf;
    double k = 0.0;
    if (s < 127) {
      const std::uint64_t bits = static_cast<std::uint64_t>(1023 - s) << 52;
      std::memcpy(&k, &bits, sizeof k);
    }
    return {k};
  }
  D operator()(float x) const noexcept {
    constexpr double lo = packed24<D>::lo, hi = packed24<D>::hi;
    const double v = widen_exact(x) * f;
    if (v >= hi) return store24<D>(packed24<D>::hi);
    if (!(v > lo)) return store24<D>(packed24<D>::lo);  // a NaN lands here too
    const bool neg = x < 0.0f;  // -0.0 rounds as a positive value
    const double y = neg ? v - 0.5 : v + 0.5;
    std::int32_t t = _mm_cvttsd_si32(_mm_set_sd(y));
    if ((t & 1) && static_cast<double>(t) == y) t += neg ? 1 : -1;
    return store24<D>(t);
  }
};

}  // namespace olks::core
