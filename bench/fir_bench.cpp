// Single-rate FIR with single-precision taps: olksFIR_32f (Init state, direct path, one thread) beside a
// plain blocked loop of the same filter built for SSE2 and for the build machine. scipy's lfilter on the
// same sizes: bench/fir_lfilter.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <random>
#include <vector>

#include <olks.h>

#include "fir_loop.inc"

void plain_fir_native(const float* h, int taps, const float* x, float* y, int len);

namespace {

constexpr int kTaps = 64, kLen = 1 << 20;

std::vector<float> noise(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

void BM_olksFIR_32f(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = noise(kTaps, 1), x = noise(kLen, 2);
  std::vector<float> y(kLen);
  int size = 0;
  olksFIRGetStateSize_32f(kTaps, &size);
  std::vector<Olk8u> buf(static_cast<std::size_t>(size));
  OlksFIRState_32f* s = nullptr;
  olksFIRInit_32f(&s, h.data(), kTaps, nullptr, buf.data());
  for (auto _ : st) {
    olksFIR_32f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR_32f)->Unit(benchmark::kMillisecond);

template <void (*Loop)(const float*, int, const float*, float*, int)>
void BM_plain(benchmark::State& st) {
  const auto h = noise(kTaps, 1), x = noise(kLen + kTaps - 1, 2);
  std::vector<float> y(kLen);
  for (auto _ : st) {
    Loop(h.data(), kTaps, x.data(), y.data(), kLen);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain<plain_fir_loop>)->Name("BM_plain_fir_loop_sse2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain<plain_fir_native>)->Name("BM_plain_fir_loop_native")->Unit(benchmark::kMillisecond);

}  // namespace
