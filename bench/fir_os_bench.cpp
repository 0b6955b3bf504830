// Long FIR filters by overlap-save: olksFIR_32f on InitAlloc states (64 taps, F = 256; 1024 taps,
// F = 4096) over 1 Mi samples with one and four threads, beside the plain -O3 loop of the same filter.
// scipy's oaconvolve and lfilter on the same sizes: bench/fir_os_scipy.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <random>
#include <vector>

#include <olks.h>

#include "fir_loop.inc"

namespace {

constexpr int kLen = 1 << 20;

std::vector<float> noise(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

// Arguments: taps, threads (the state is made with the same thread count).
void BM_olksFIR_32f_overlap_save(benchmark::State& st) {
  const int taps = static_cast<int>(st.range(0));
  omp_set_num_threads(static_cast<int>(st.range(1)));
  const auto h = noise(taps, 1), x = noise(kLen, 2);
  std::vector<float> y(kLen);
  OlksFIRState_32f* s = nullptr;
  olksFIRInitAlloc_32f(&s, h.data(), taps, nullptr);
  for (auto _ : st) {
    olksFIR_32f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree_32f(s);
  omp_set_num_threads(1);
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR_32f_overlap_save)->Args({64, 1})->Args({64, 4})->Args({1024, 1})->Args({1024, 4})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_plain_fir_loop_O3(benchmark::State& st) {
  const int taps = static_cast<int>(st.range(0));
  const auto h = noise(taps, 1), x = noise(kLen + taps - 1, 2);
  std::vector<float> y(kLen);
  for (auto _ : st) {
    plain_fir_loop(h.data(), taps, x.data(), y.data(), kLen);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain_fir_loop_O3)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
