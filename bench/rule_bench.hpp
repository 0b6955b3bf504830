// Shared runner for element-rule benchmarks: one path of the driver over a prepared source.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "core/detail/drive.hpp"

namespace olks::bench {

// Seeded inputs: floats uniform in [-range, range], integers over all their bits.
template <class T>
std::vector<T> uniform_inputs(std::size_t n, float range) {
  std::mt19937 g(7);
  std::vector<T> v(n);
  for (auto& x : v) {
    if constexpr (std::is_floating_point_v<T>) x = std::uniform_real_distribution<T>(-range, range)(g);
    else x = static_cast<T>(g());
  }
  return v;
}

template <olks::detail::Path P, class D, class Op, class S>
void run_rule(benchmark::State& st, const Op& op, const std::vector<S>& src) {
  std::vector<D> dst(src.size());
  for (auto _ : st) {
    olks::detail::drive_unary<P>(op, src.data(), dst.data(), static_cast<std::ptrdiff_t>(src.size()));
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(src.size()));
}

}  // namespace olks::bench
