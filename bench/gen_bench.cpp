// Tone and triangle generators beside a plain -O3 loop of the math library's cosine (and of the
// piecewise-linear triangle of a wrapped phase), at 64 Ki and 1 Mi samples. Compare each library row with
// the loop row of the same size (target: at most 1.0 times its time, and below numpy's cos/sawtooth).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <olks.h>

namespace {

void sizes(benchmark::internal::Benchmark* b) { b->Arg(64 << 10)->Arg(1 << 20); }

template <class T, class F>
void run(benchmark::State& st, F f) {
  const int n = static_cast<int>(st.range(0));
  std::vector<T> d(n);
  for (auto _ : st) {
    f(d.data(), n);
    benchmark::DoNotOptimize(d.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
}

void BM_Tone_32f_hint0(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTone_Direct_32f(d, n, 1.0f, 0.0123f, &ph, 0); });
}
void BM_Tone_32f_hint1(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTone_Direct_32f(d, n, 1.0f, 0.0123f, &ph, 1); });
}
void BM_Tone_64f(benchmark::State& st) {
  run<Olk64f>(st, [](Olk64f* d, int n) { double ph = 0.5; olksTone_Direct_64f(d, n, 1.0, 0.0123, &ph, 0); });
}
void BM_LoopCos_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = std::cos(6.283185307179586 * 0.0123 * i + 0.5);
  });
}
void BM_LoopCos_64f(benchmark::State& st) {
  run<double>(st, [](double* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = std::cos(6.283185307179586 * 0.0123 * i + 0.5);
  });
}
void BM_Triangle_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTriangle_Direct_32f(d, n, 1.0f, 0.0123f, 0.5f, &ph); });
}
void BM_LoopTriangle_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    const double h = 3.141592653589793 + 0.5, g = 3.141592653589793 - 0.5;
    for (int i = 0; i < n; ++i) {
      const double t = std::fmod(6.283185307179586 * 0.0123 * i + 0.5, 6.283185307179586);
      d[i] = static_cast<float>(t <= h ? 1 - 2 * t / h : 2 * (t - h) / g - 1);
    }
  });
}

BENCHMARK(BM_Tone_32f_hint0)->Apply(sizes);
BENCHMARK(BM_Tone_32f_hint1)->Apply(sizes);
BENCHMARK(BM_LoopCos_32f)->Apply(sizes);
BENCHMARK(BM_Tone_64f)->Apply(sizes);
BENCHMARK(BM_LoopCos_64f)->Apply(sizes);
BENCHMARK(BM_Triangle_32f)->Apply(sizes);
BENCHMARK(BM_LoopTriangle_32f)->Apply(sizes);

}  // namespace
