// Every level of the single-precision magnitudes and power spectra (interleaved and separate parts)
// against the scalar rule: lengths 0-300 and 4096, every offset, in place, each rounding mode and
// FTZ/DAZ. Sums that overflow or fall below the smallest normal sit among ordinary ones, so the wider
// magnitude blocks stop for the double path and resume. NaN payloads are open (re^2 + im^2 of two NaNs).
#include <cstdint>
#include <random>
#include <vector>

#include "harness/levels.hpp"
#include "math/polar_kernels.hpp"

namespace olks::test {
namespace {

namespace m = olks::math;

class PolarLevels : public AtLevel {};

std::vector<Olk32fc> polar32_inputs() {
  std::vector<Olk32fc> x;
  std::mt19937 g(5);
  std::uniform_real_distribution<float> u(-3.0f, 3.0f);
  for (int i = 0; i < 1200; ++i) x.push_back({u(g), u(g)});
  const Olk32fc odd[] = {{2e19f, 3e19f}, {1e-20f, 0}, {0, -3e-23f}, {0, 0}, {-0.0f, 0}, {1e-38f, 1e-38f}, {3e38f, 1}};
  for (std::size_t k = 0; k < 60; ++k) x[(k * 83 + 7) % x.size()] = odd[k % 7];
  return x;
}

template <class Run>
void joint_levels(const Run& run) {
  const auto fixed = polar32_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<Olk32fc, Olk32f>(run, level_sweep(true), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

template <class Run>
void split_levels(const Run& run) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_binary<Olk32f, Olk32f, Olk32f>(run, level_sweep(true)); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(PolarLevels, Magnitude) {
  joint_levels([l = level()](Path p, const Olk32fc* a, Olk32f* d, std::ptrdiff_t n) {
    if (p == Path::Simd) m::ownsMagnitude_32f<Path::Simd>(m::Joint2<Olk32fc>{a}, d, n, l);
    else m::ownsMagnitude_32f<Path::Scalar>(m::Joint2<Olk32fc>{a}, d, n);
  });
  split_levels([l = level()](Path p, const Olk32f* a, const Olk32f* b, Olk32f* d, std::ptrdiff_t n) {
    if (p == Path::Simd) m::ownsMagnitude_32f<Path::Simd>(m::Split2<float>{a, b}, d, n, l);
    else m::ownsMagnitude_32f<Path::Scalar>(m::Split2<float>{a, b}, d, n);
  });
}

TEST_P(PolarLevels, PowerSpectrum) {
  joint_levels([l = level()](Path p, const Olk32fc* a, Olk32f* d, std::ptrdiff_t n) {
    if (p == Path::Simd) m::ownsPowerSpectr_32f<Path::Simd>(m::Joint2<Olk32fc>{a}, d, n, l);
    else m::ownsPowerSpectr_32f<Path::Scalar>(m::Joint2<Olk32fc>{a}, d, n);
  });
  split_levels([l = level()](Path p, const Olk32f* a, const Olk32f* b, Olk32f* d, std::ptrdiff_t n) {
    if (p == Path::Simd) m::ownsPowerSpectr_32f<Path::Simd>(m::Split2<float>{a, b}, d, n, l);
    else m::ownsPowerSpectr_32f<Path::Scalar>(m::Split2<float>{a, b}, d, n);
  });
}

INSTANTIATE_LEVELS(PolarLevels);

}  // namespace
}  // namespace olks::test
