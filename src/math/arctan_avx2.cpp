// The arctangent's blocks at AVX2 (compiled with -mavx2 alone). No AVX-512 instance: the single-precision
// reciprocal estimate (rcp14) has other bits there, and the double groups have no eight-lane body yet,
// so AVX-512 machines run these.
#include "math/arctan_blocks.hpp"
#include "math/arctan_wide.hpp"

namespace olks::math {
template <detail::Level Lv>
std::ptrdiff_t atan32_down_blocks(const float* a, float* d, std::ptrdiff_t i) noexcept {
  return atan32_down<Lv>(a, d, i);
}
template std::ptrdiff_t atan32_down_blocks<detail::Level::Avx2>(const float*, float*, std::ptrdiff_t) noexcept;

template <detail::Level Lv>
std::ptrdiff_t atan64_down_blocks(const double* a, double* d, std::ptrdiff_t i) noexcept {
  return atan64_down_avx2(a, d, i);
}
template std::ptrdiff_t atan64_down_blocks<detail::Level::Avx2>(const double*, double*, std::ptrdiff_t) noexcept;
}  // namespace olks::math
