// Test-side reference of the scaled-integer definition, written from its formula in 128 bits
// ((r + 2^(s-1) - 1 + ((r >> s) & 1)) >> s for s > 0, r * 2^-s for s < 0, then saturation), and the
// scale factors worth sweeping for an export with zero bound Z: both extremes and every value from
// beyond the saturation region to just past Z.
#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

namespace olks::test {

using int128 = __int128;

template <class T>
T ref_saturate(int128 v) {
  using L = std::numeric_limits<T>;
  if (v < static_cast<int128>(L::min())) return L::min();
  if (v > static_cast<int128>(L::max())) return L::max();
  return static_cast<T>(v);
}

// Exact value r (|r| <= 2^64) scaled by 2^-s, then saturated to T.
template <class T>
T ref_scaled(int128 r, int s) {
  if (s > 0) {
    if (s > 100) return T{0};
    const int128 one = 1;
    return ref_saturate<T>((r + (one << (s - 1)) - 1 + ((r >> s) & 1)) >> s);
  }
  if (s < 0) {
    if (r == 0) return T{0};
    const int n = s < -60 ? 60 : -s;  // |r| * 2^60 already leaves every destination range
    return ref_saturate<T>(r * (int128{1} << n));
  }
  return ref_saturate<T>(r);
}

inline std::vector<int> scale_sweep(int zero_bound) {
  std::vector<int> v{INT_MIN, -1000, INT_MAX, 1000};
  for (int s = -66; s <= zero_bound + 3; ++s) v.push_back(s);
  return v;
}

}  // namespace olks::test
