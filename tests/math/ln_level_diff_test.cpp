// Every level of the logarithm against the scalar rule (the block formula lane by lane):
// the same bits and the same flag (the kind of the lowest-indexed zero or negative element) for lengths
// 0-300 and 4096, every offset, in place, under each rounding mode and FTZ/DAZ, with zeros, negatives,
// subnormals, infinities and NaNs scattered among ordinary values so that wide blocks stop and resume.
#include <bit>
#include <cmath>
#include <type_traits>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/levels.hpp"
#include "math/ln_kernels.hpp"

namespace olks::test {
namespace {

class LnLevels : public AtLevel {};

std::vector<float> ln32_inputs() {
  std::vector<float> x;
  std::mt19937 g(11);
  std::uniform_real_distribution<float> u(-60.0f, 60.0f);
  for (int i = 0; i < 1000; ++i) x.push_back(std::exp2(u(g)));
  for (std::uint32_t b = 0x3F3504E0u; b < 0x3F350500u; ++b) x.push_back(std::bit_cast<float>(b));  // m near sqrt 2 / 2
  for (std::uint32_t b = 0x3FB504E0u; b < 0x3FB50500u; ++b) x.push_back(std::bit_cast<float>(b));
  for (std::uint32_t b : {0x00000001u, 0x007FFFFFu, 0x00400000u, 0x7F7FFFFFu, 0x3F800000u})
    x.push_back(std::bit_cast<float>(b));
  const std::uint32_t specials[] = {0u, 0x80000000u, 0xBF800000u, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 0x7FA00001u, 0xFFC00000u};
  for (std::size_t k = 0; k < 40; ++k) x[(k * 97 + 13) % 1000] = std::bit_cast<float>(specials[k % 8]);
  return x;
}

TEST_P(LnLevels, Single) {
  int scalar_flag = 0;
  const auto run = [&, l = level()](Path p, const float* a, float* d, std::ptrdiff_t n) {
    if (p == Path::Scalar) {
      scalar_flag = math::ownsLn_32f<Path::Scalar>(a, d, n);
    } else {
      ASSERT_EQ(math::ownsLn_32f<Path::Simd>(a, d, n, l), scalar_flag) << "flag, n=" << n;
    }
  };
  const auto fixed = ln32_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<float, float>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The double forms: groups of four sharing one division, with subnormals (split one by one), zeros,
// negatives, infinities and NaNs among them, so that the wider groups stop and resume.
std::vector<double> ln64_inputs() {
  std::vector<double> x;
  std::mt19937 g(13);
  std::uniform_real_distribution<double> u(-900.0, 900.0);
  for (int i = 0; i < 1000; ++i) x.push_back(std::exp2(u(g)));
  const double odd[] = {0.0, -0.0, -1.0, HUGE_VAL, -HUGE_VAL, std::nan("3"), 4.9e-324, 2.2e-308, 1e-320, 1.0,
                        1.4142135623730951, 0.7071067811865476};
  for (std::size_t k = 0; k < 48; ++k) x[(k * 71 + 11) % 1000] = odd[k % 12];
  return x;
}

template <class D, class K>
void ln64_levels(Level l, K kernel) {
  int scalar_flag = 0;
  const auto run = [&](Path p, const double* a, D* d, std::ptrdiff_t n) {
    if (p == Path::Scalar) scalar_flag = kernel(std::integral_constant<Path, Path::Scalar>{}, a, d, n, Level::Sse2);
    else ASSERT_EQ(kernel(std::integral_constant<Path, Path::Simd>{}, a, d, n, l), scalar_flag) << "flag, n=" << n;
  };
  const auto fixed = ln64_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<double, D>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(LnLevels, Double) {
  ln64_levels<double>(level(), [](auto P, const double* a, double* d, std::ptrdiff_t n, Level l) {
    return math::ownsLn_64f<decltype(P)::value>(a, d, n, l);
  });
}
TEST_P(LnLevels, DoubleToSingle) {
  ln64_levels<float>(level(), [](auto P, const double* a, float* d, std::ptrdiff_t n, Level l) {
    return math::ownsLn_64f32f<decltype(P)::value>(a, d, n, l);
  });
}

INSTANTIATE_LEVELS(LnLevels);

}  // namespace
}  // namespace olks::test
