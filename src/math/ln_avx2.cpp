// The logarithm's blocks at AVX2 (compiled with -mavx2 alone). No AVX-512 instance: the single-precision
// reciprocal estimate (rcp14) has other bits there, and the double groups have no eight-lane body yet,
// so AVX-512 machines run these.
#include "math/ln_blocks.hpp"
#include "math/ln_wide.hpp"

namespace olks::math {
template <detail::Level Lv>
std::ptrdiff_t ln32_down_blocks(const float* a, float* d, std::ptrdiff_t i) noexcept {
  return ln32_down<Lv>(a, d, i);
}
template std::ptrdiff_t ln32_down_blocks<detail::Level::Avx2>(const float*, float*, std::ptrdiff_t) noexcept;

template <detail::Level Lv, bool To32, class D>
std::ptrdiff_t ln64_down_blocks(const double* a, D* d, std::ptrdiff_t i) noexcept {
  return ln64_down<Lv, To32>(a, d, i);
}
template std::ptrdiff_t ln64_down_blocks<detail::Level::Avx2, true>(const double*, float*, std::ptrdiff_t) noexcept;
template std::ptrdiff_t ln64_down_blocks<detail::Level::Avx2, false>(const double*, double*, std::ptrdiff_t) noexcept;
}  // namespace olks::math
