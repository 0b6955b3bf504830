// The order of a transform: the base-2 logarithm of n rounded up (0 for n <= 1). Baseline and level
// translation units both include this, so the function has internal linkage: a copy compiled with a
// wider target can never stand in for the baseline one (see cpu_level.hpp).
#pragma once

#include <cstdint>

namespace olks::detail {
namespace {

constexpr int ceil_log2(std::int64_t n) noexcept {
  int k = 0;
  while ((std::int64_t{1} << k) < n) ++k;
  return k;
}

}  // namespace
}  // namespace olks::detail
