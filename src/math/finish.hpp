// Finishing steps of the integer reductions: an exact 64-bit sum (or 128-bit square) turned into the
// stored result. Every rule rounds half to even and saturates, on detail::shift_rne and saturate.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include "core/detail/sat.hpp"

namespace olks::math {

using detail::int128;

// S * 2^-s, nearest with ties to even, saturated to T. Every scale factor gives the exact rule's
// value, so the shift limits of the sums (63 for 32-bit data, zero from 49 on for 16-bit data) and
// the pre-saturation of 16-bit sums at negative factors need no code of their own.
template <class T>
constexpr T scale_sum(std::int64_t S, int s) noexcept { return detail::scaled<T>(S, s); }

// Dot products of 16-bit data: positive scale factors act as 31 at most (a factor of 40 divides by
// 2^31); negative ones are exact (their limits, 15 or 31 by type, change no result).
template <class T>
constexpr T scale_dot16(std::int64_t v, int s) noexcept { return detail::scaled<T>(v, std::min(s, 31)); }

// 2^k as a double, for -1022 <= k <= 1023.
inline double pow2(int k) noexcept {
  const std::uint64_t bits = static_cast<std::uint64_t>(1023 + k) << 52;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// v * 2^-s for the finishing of the 16-bit deviations and norms, whose nonzero values lie between
// 2^-31 and 2^47: factors beyond -64 .. 1100 are clamped, since past them every such value is stored
// alike (saturated, or rounded or truncated from below 2^-1000).
inline double times_pow2(double v, int s) noexcept {
  if (s > 0) {
    for (int k = s > 1100 ? 1100 : s; k > 0; k -= 1000) v *= pow2(-(k > 1000 ? 1000 : k));
  } else if (s < 0) {
    v *= pow2(-s > 64 ? 64 : -s);
  }
  return v;
}

// Dot products of 32-bit data: the double sum times 2^-s (s clamped to -31..93), clamped to the
// 32-bit range, then rounded half to even: +-0.5 added, truncated, and an odd result of a tie moved
// one step toward zero.
inline std::int32_t scale_dot32(double sum, int s) noexcept {
  s = std::clamp(s, -31, 93);
  double v = s == 0 ? sum : sum * pow2(-s);
  v = std::clamp(v, -2147483648.0, 2147483647.0);
  const double h = v >= 0 ? v + 0.5 : v - 0.5;
  std::int32_t t = _mm_cvttsd_si32(_mm_set_sd(h));
  if ((t & 1) && static_cast<double>(t) == h) t += v >= 0 ? -1 : 1;
  return t;
}

// A non-negative 128-bit integer rounded once to double by the MXCSR rounding field: above 2^62 the
// bits below the top 62 fold into a sticky low bit, which rounds as the full value would.
inline double to_double(unsigned __int128 v) noexcept {
  int sh = 0;
  while ((v >> sh) >> 62) sh += 1;
  std::uint64_t q = static_cast<std::uint64_t>(v >> sh);
  if (sh && (v & ((static_cast<unsigned __int128>(1) << sh) - 1))) q |= 1;
  const double d = _mm_cvtsd_f64(_mm_cvtsi64_sd(_mm_setzero_pd(), static_cast<long long>(q)));
  return sh ? d * pow2(sh) : d;
}

// A 64-bit integer to the nearest float by the MXCSR rounding field.
inline float to_float(std::int64_t v) noexcept { return _mm_cvtss_f32(_mm_cvtsi64_ss(_mm_setzero_ps(), v)); }

}  // namespace olks::math
