// Seeded single-precision inputs in [-1, 1) for the wavelet tests.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace olks::test {

inline std::vector<float> rnd(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

}  // namespace olks::test
