// The single-precision exponential's blocks at AVX2 (compiled with -mavx2 alone). There is no AVX-512
// instance: its reciprocal estimate (rcp14) has other bits than the SSE2 and AVX2 one, so AVX-512
// machines run these blocks.
#include "math/exp_blocks.hpp"
#include "math/exp_wide.hpp"

namespace olks::math {
template <detail::Level Lv>
std::ptrdiff_t exp32_blocks(const float* a, float* d, std::ptrdiff_t n) noexcept {
  return exp32_steps<Lv>(a, d, n);
}
template std::ptrdiff_t exp32_blocks<detail::Level::Avx2>(const float*, float*, std::ptrdiff_t) noexcept;
}  // namespace olks::math
