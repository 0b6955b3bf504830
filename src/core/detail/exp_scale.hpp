// The multiplier 2^-s of a 16-bit output scale factor, from the exponent field of 1.0f. Internal; shared
// by the FIR families with 16-bit and integer outputs.
#pragma once

#include <cstdint>
#include <cstring>

namespace olks::detail {

// Only the low seven bits of the factor's magnitude count (s = sf & 127, or -((-sf) & 127) below 0), so
// 128 acts as 0 and -130 as -2. s is subtracted from the exponent field of 1.0f: 127 gives 0 (exponent
// field 0, fraction 0), every other s in -127 .. 126 the exact power of two.
inline float ownsExpMultiplier_32f(int scaleFactor) noexcept {
  const std::int64_t sf = scaleFactor;
  const std::int64_t s = sf >= 0 ? (sf & 127) : -((-sf) & 127);
  const std::uint32_t bits = static_cast<std::uint32_t>(127 - s) << 23;
  float m;
  std::memcpy(&m, &bits, sizeof m);
  return m;
}

}  // namespace olks::detail
