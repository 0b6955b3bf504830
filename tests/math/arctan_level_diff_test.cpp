// Every level of the arctangent against the scalar rule (single precision: the group formula lane by
// lane; double: the group rule): the same bits for lengths 0-300 and 4096, every offset, in place, under each rounding mode and
// FTZ/DAZ. The inputs mix runs within [-1, 1] (groups that are not reduced) with runs beyond it, exact
// ones, zeros, infinities and NaNs, so that registers hold one reduced and one plain group and the wider
// blocks stop and resume.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/levels.hpp"
#include "math/arctan_kernels.hpp"

namespace olks::test {
namespace {

class ArctanLevels : public AtLevel {};

std::vector<float> atan32_inputs() {
  std::vector<float> x;
  std::mt19937 g(3);
  std::uniform_real_distribution<float> small(-1.0f, 1.0f), wide(-1e4f, 1e4f);
  for (int run = 0; run < 120; ++run) {
    const int len = 1 + static_cast<int>(g() % 13);
    const bool beyond = g() % 2;
    for (int k = 0; k < len; ++k) x.push_back(beyond ? wide(g) : small(g));
  }
  const std::uint32_t specials[] = {0u, 0x80000000u, 0x3F800000u, 0xBF800000u, 0x7F800000u, 0xFF800000u,
                                    0x7FC00000u, 0x7FA00001u, 0x00000001u, 0x7F7FFFFFu};
  for (std::size_t k = 0; k < 50; ++k) x[(k * 89 + 5) % x.size()] = std::bit_cast<float>(specials[k % 10]);
  return x;
}

TEST_P(ArctanLevels, Single) {
  const auto run = [l = level()](Path p, const float* a, float* d, std::ptrdiff_t n) {
    if (p == Path::Simd) math::ownsArctan_32f<Path::Simd>(a, d, n, l);
    else math::ownsArctan_32f<Path::Scalar>(a, d, n);
  };
  const auto fixed = atan32_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<float, float>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The double form: groups of four finite elements share one division, gathered across infinities and
// NaNs; the wider level takes four in a row, so specials among ordinary values make it stop and resume.
std::vector<double> atan64_inputs() {
  std::vector<double> x;
  std::mt19937 g(17);
  std::uniform_real_distribution<double> small(-1.0, 1.0), wide(-1e6, 1e6);
  for (int run = 0; run < 120; ++run) {
    const int len = 1 + static_cast<int>(g() % 11);
    const bool beyond = g() % 2;
    for (int k = 0; k < len; ++k) x.push_back(beyond ? wide(g) : small(g));
  }
  const double odd[] = {0.0, -0.0, 1.0, -1.0, HUGE_VAL, -HUGE_VAL, std::nan("4"), 4.9e-324, 1e300, -1e-300};
  for (std::size_t k = 0; k < 50; ++k) x[(k * 67 + 9) % x.size()] = odd[k % 10];
  return x;
}

TEST_P(ArctanLevels, Double) {
  const auto run = [l = level()](Path p, const double* a, double* d, std::ptrdiff_t n) {
    math::arctan_64f(a, d, n, p == Path::Simd ? l : Level::Sse2);
  };
  const auto fixed = atan64_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<double, double>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(ArctanLevels);

}  // namespace
}  // namespace olks::test
