// Median filter and pre-emphasis over 1 Mi samples, out of place for the median (pSrc kept), in place
// for pre-emphasis. Peers: a plain -O3 loop of the same rule (pre-emphasis); scipy's median filter is
// timed outside this program (see the issue notes).
#include <benchmark/benchmark.h>

#include <vector>

#include <olks.h>

#include "rule_bench.hpp"

namespace {

constexpr int kN = 1 << 20;

void Median32f_olks(benchmark::State& st) {
  const auto src = olks::bench::uniform_inputs<float>(kN, 100.0f);
  std::vector<float> dst(kN);
  const int mask = static_cast<int>(st.range(0));
  for (auto _ : st) {
    olksFilterMedian_32f(src.data(), dst.data(), kN, mask);
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(Median32f_olks)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond);

void Preemph32f_olks(benchmark::State& st) {
  auto x = olks::bench::uniform_inputs<float>(kN, 1.0f);
  for (auto _ : st) {
    olksPreemphasize_32f(x.data(), kN, 0.97f);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(Preemph32f_olks)->Unit(benchmark::kMicrosecond);

void Preemph32f_loop(benchmark::State& st) {
  auto x = olks::bench::uniform_inputs<float>(kN, 1.0f);
  for (auto _ : st) {
    float* p = x.data();
    const float v = 0.97f;
    float prev = 0.0f;
    for (int n = 0; n < kN; ++n) {
      const float cur = p[n];
      p[n] = cur - v * prev;
      prev = cur;
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(Preemph32f_loop)->Unit(benchmark::kMicrosecond);

}  // namespace
