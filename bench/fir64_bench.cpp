// Single-rate FIR with double-precision taps: olksFIR_64f, 64 taps over 1 Mi samples, one thread, on an
// Init state (direct path) and an InitAlloc state (overlap-save, F = 256), beside a plain -O3 double loop
// with the same sums (one running sum per output in tap order). scipy's lfilter: bench/fir64_lfilter.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <random>
#include <vector>

#include <olks.h>

namespace {

constexpr int kTaps = 64, kLen = 1 << 20;

std::vector<double> noise64(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<double> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

void BM_olksFIR_64f_direct(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = noise64(kTaps, 1), x = noise64(kLen, 2);
  std::vector<double> y(kLen);
  int size = 0;
  olksFIRGetStateSize_64f(kTaps, &size);
  std::vector<Olk8u> buf(static_cast<std::size_t>(size));
  OlksFIRState_64f* s = nullptr;
  olksFIRInit_64f(&s, h.data(), kTaps, nullptr, buf.data());
  for (auto _ : st) {
    olksFIR_64f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR_64f_direct)->Unit(benchmark::kMillisecond);

void BM_olksFIR_64f_overlap_save(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = noise64(kTaps, 1), x = noise64(kLen, 2);
  std::vector<double> y(kLen);
  OlksFIRState_64f* s = nullptr;
  olksFIRInitAlloc_64f(&s, h.data(), kTaps, nullptr);
  for (auto _ : st) {
    olksFIR_64f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree_64f(s);
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR_64f_overlap_save)->Unit(benchmark::kMillisecond);

void BM_plain_loop_64f(benchmark::State& st) {
  const auto h = noise64(kTaps, 1), x = noise64(kLen + kTaps - 1, 2);
  std::vector<double> r(h.rbegin(), h.rend()), y(kLen);
  for (auto _ : st) {
    for (int i = 0; i < kLen; ++i) {
      double s = 0.0;
      for (int k = 0; k < kTaps; ++k) s = s + r[k] * x[i + k];
      y[i] = s;
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain_loop_64f)->Unit(benchmark::kMillisecond);

}  // namespace
