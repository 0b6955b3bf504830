// The single-precision magnitude and power-spectrum blocks at AVX2 (compiled with -mavx2 alone). No
// AVX-512 instance of the magnitude: its square-root estimate (rsqrt14) has other bits than the SSE2 and
// AVX2 one, so AVX-512 machines run these.
#include "math/polar_blocks.hpp"
#include "math/polar_wide.hpp"

namespace olks::math {
template <detail::Level Lv, bool Joint>
std::ptrdiff_t mag32_blocks(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept {
  return mag32_up<Lv, Joint>(p0, p1, d, n);
}
template <detail::Level Lv, bool Joint>
std::ptrdiff_t power32_blocks(const float* p0, const float* p1, float* d, std::ptrdiff_t n) noexcept {
  return power32_up<Lv, Joint>(p0, p1, d, n);
}
#define OLKS_POLAR_AVX2(J)                                                                                      \
  template std::ptrdiff_t mag32_blocks<detail::Level::Avx2, J>(const float*, const float*, float*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t power32_blocks<detail::Level::Avx2, J>(const float*, const float*, float*, std::ptrdiff_t) noexcept;
OLKS_POLAR_AVX2(true)
OLKS_POLAR_AVX2(false)
}  // namespace olks::math
