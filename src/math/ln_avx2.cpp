// The single-precision logarithm's blocks at AVX2 (compiled with -mavx2 alone). No AVX-512 instance: its
// reciprocal estimate (rcp14) has other bits than the SSE2 and AVX2 one, so AVX-512 machines run these.
#include "math/ln_blocks.hpp"
#include "math/ln_wide.hpp"

namespace olks::math {
template <detail::Level Lv>
std::ptrdiff_t ln32_down_blocks(const float* a, float* d, std::ptrdiff_t i) noexcept {
  return ln32_down<Lv>(a, d, i);
}
template std::ptrdiff_t ln32_down_blocks<detail::Level::Avx2>(const float*, float*, std::ptrdiff_t) noexcept;
}  // namespace olks::math
