// Every level of the exponential against the scalar rule (single precision: the block formula lane by
// lane; double: the element rule): the same bits for lengths 0-300 and 4096, every offset, in place, under each rounding mode and
// FTZ/DAZ, with the thresholds' neighbourhoods, NaNs, infinities, zeros and subnormals among the inputs.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/levels.hpp"
#include "math/exp_kernels.hpp"

namespace olks::test {
namespace {

class ExpLevels : public AtLevel {};

std::vector<float> exp32_inputs() {
  std::vector<float> x;
  std::mt19937 g(7);
  std::uniform_real_distribution<float> u(-104.0f, 90.0f);
  for (int i = 0; i < 1000; ++i) x.push_back(u(g));
  for (std::uint32_t c : {0x42B17218u, 0xC2AEAC4Au, 0x42FE0000u})  // overflow, zero and n = 128 bounds
    for (std::uint32_t b = c - 40; b < c + 40; ++b) x.push_back(std::bit_cast<float>(b));
  for (std::uint32_t b : {0x7FC00000u, 0xFFC00001u, 0x7FA00000u, 0x7F800000u, 0xFF800000u, 0u, 0x80000000u,
                          0x00000001u, 0x807FFFFFu, 0x3F800000u, 0xBF800000u})
    x.push_back(std::bit_cast<float>(b));
  return x;
}

TEST_P(ExpLevels, Single) {
  const auto run = [l = level()](Path p, const float* a, float* d, std::ptrdiff_t n) {
    if (p == Path::Simd) math::ownsExp_32f<Path::Simd>(a, d, n, l);
    else math::ownsExp_32f<Path::Scalar>(a, d, n);
  };
  const auto fixed = exp32_inputs();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<float, float>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The double forms: the thresholds, subnormal results and specials among ordinary values, so that the
// wider blocks stop at a special lane and resume; in place widening for 32f64f.
template <class S>
std::vector<S> exp64_inputs() {
  std::vector<S> x;
  std::mt19937 g(9);
  std::uniform_real_distribution<double> u(sizeof(S) == 8 ? -760.0 : -110.0, sizeof(S) == 8 ? 720.0 : 100.0);
  for (int i = 0; i < 1000; ++i) x.push_back(static_cast<S>(u(g)));
  const double odd[] = {709.78271289338397, 709.7827128933841, -745.2, -708.5, 1e-310, -0.0, 0.0,
                        HUGE_VAL, -HUGE_VAL, std::nan("1"), -std::nan("2"), 88.8, -103.9};
  for (std::size_t k = 0; k < 52; ++k) x[(k * 61 + 3) % x.size()] = static_cast<S>(odd[k % 13]);
  return x;
}

template <class S>
void exp64_levels(Level l) {
  const auto run = [l](Path p, const S* a, double* d, std::ptrdiff_t n) {
    if (p == Path::Simd) math::ownsExp_64f<Path::Simd>(a, d, n, l);
    else math::ownsExp_64f<Path::Scalar>(a, d, n);
  };
  const auto fixed = exp64_inputs<S>();
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] { check_paths_unary<S, double>(run, level_sweep(), fixed); });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(ExpLevels, Double) { exp64_levels<double>(level()); }
TEST_P(ExpLevels, Widening) { exp64_levels<float>(level()); }

INSTANTIATE_LEVELS(ExpLevels);

}  // namespace
}  // namespace olks::test
