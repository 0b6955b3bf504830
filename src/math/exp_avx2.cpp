// The exponential's blocks at AVX2 (compiled with -mavx2 alone). No AVX-512 instance: the single-
// precision block's reciprocal estimate (rcp14) has other bits there, and the double one has no
// sixteen-lane body yet, so AVX-512 machines run these blocks.
#include "math/exp_blocks.hpp"
#include "math/exp_wide.hpp"

namespace olks::math {
template <detail::Level Lv>
std::ptrdiff_t exp32_blocks(const float* a, float* d, std::ptrdiff_t n) noexcept {
  return exp32_steps<Lv>(a, d, n);
}
template std::ptrdiff_t exp32_blocks<detail::Level::Avx2>(const float*, float*, std::ptrdiff_t) noexcept;

template <detail::Level Lv, class S>
std::ptrdiff_t exp64_down_blocks(const S* a, double* d, std::ptrdiff_t i) noexcept {
  return exp64_down<Lv>(a, d, i);
}
template std::ptrdiff_t exp64_down_blocks<detail::Level::Avx2>(const double*, double*, std::ptrdiff_t) noexcept;
template std::ptrdiff_t exp64_down_blocks<detail::Level::Avx2>(const float*, double*, std::ptrdiff_t) noexcept;
}  // namespace olks::math
