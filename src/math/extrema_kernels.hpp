// Extrema of a vector. Internal.
//
// Doubles (Max/Min): the greatest or least 64-bit pattern in sign-magnitude order, -NaN < -Inf <
// negative numbers < -0 < +0 < positive numbers < +Inf < +NaN. The pattern maps onto a signed 64-bit
// key (the magnitude bits flipped when the sign is set) that ranks the same way, so the scan is an
// integer reduction and any blocking gives the same result; the pattern is stored unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <olks/types.h>

namespace olks::math {

// The order key of a double's pattern and back (the map is its own inverse).
inline std::int64_t sm_key(std::int64_t b) noexcept { return b ^ ((b >> 63) & 0x7FFFFFFFFFFFFFFFll); }

template <bool IsMax>
double extreme_64f(const Olk64f* x, std::ptrdiff_t n) noexcept {
  const auto key = [&](std::ptrdiff_t i) {
    std::int64_t b;
    std::memcpy(&b, x + i, sizeof b);
    return sm_key(b);
  };
  const auto better = [](std::int64_t a, std::int64_t b) { return IsMax ? (a > b ? a : b) : (a < b ? a : b); };
  std::int64_t k[4] = {key(0), key(0), key(0), key(0)};
  std::ptrdiff_t i = 1;
  for (; i + 4 <= n; i += 4)
    for (int j = 0; j < 4; ++j) k[j] = better(k[j], key(i + j));
  for (; i < n; ++i) k[0] = better(k[0], key(i));
  const std::int64_t r = sm_key(better(better(k[0], k[1]), better(k[2], k[3])));
  double d;
  std::memcpy(&d, &r, sizeof d);
  return d;
}

inline double ownsMax_64f(const Olk64f* x, std::ptrdiff_t n) noexcept { return extreme_64f<true>(x, n); }
inline double ownsMin_64f(const Olk64f* x, std::ptrdiff_t n) noexcept { return extreme_64f<false>(x, n); }

}  // namespace olks::math
