// Windows in place beside a plain loop with one libm cosine per element. Every iteration first restores
// the input (memcpy, in both variants), so repeated windowing cannot drive the data into subnormals.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include <olks.h>

namespace {

// Measures windowing of a buffer in place, by library calls and by loops that evaluate one cosine
// per element. Each benchmark gives run a callable taking the buffer and its length; run keeps an
// unchanged source, copies it into the working buffer before each call and counts n items per
// pass. The copy lies inside the timed region, so its cost is part of each figure.
template <class T, class F>
void run(benchmark::State& st, F f) {
  const auto n = static_cast<int>(st.range(0));
  std::vector<T> src(static_cast<std::size_t>(n)), buf(src.size());
  for (int i = 0; i < n; ++i) src[i] = static_cast<T>(1000 + (i * 7919) % 20000);
  for (auto _ : st) {
    std::memcpy(buf.data(), src.data(), src.size() * sizeof(T));
    f(buf.data(), n);
    benchmark::DoNotOptimize(buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void BM_WinHann_32f_I(benchmark::State& st) { run<float>(st, [](float* x, int n) { olksWinHann_32f_I(x, n); }); }
void BM_WinBlackman_32f(benchmark::State& st) {
  // This function takes separate source and destination pointers; passing x twice makes it work in
  // place.
  run<float>(st, [](float* x, int n) { olksWinBlackman_32f(x, x, n, -0.16f); });
}
void BM_WinHamming_16s_I(benchmark::State& st) { run<Olk16s>(st, [](Olk16s* x, int n) { olksWinHamming_16s_I(x, n); }); }
void BM_WinHann_64f_I(benchmark::State& st) { run<double>(st, [](double* x, int n) { olksWinHann_64f_I(x, n); }); }

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void BM_LoopHann_32f(benchmark::State& st) {
  run<float>(st, [](float* x, int n) {
    // Dividing by n - 1 puts weight 0 on both the first and the last element, and needs n of at
    // least 2. At n = 1025 the angle at i = 512 is pi, which gives weight 1.
    const float t = static_cast<float>(kTwoPi / (n - 1));
    for (int i = 0; i < n; ++i) x[i] *= 0.5f - 0.5f * std::cos(t * static_cast<float>(i));
  });
}
void BM_LoopBlackman_32f(benchmark::State& st) {
  run<float>(st, [](float* x, int n) {
    const float t = static_cast<float>(kTwoPi / (n - 1));
    for (int i = 0; i < n; ++i) {
      const float c = std::cos(t * static_cast<float>(i));
      // 2c * c - 1 is the cosine of the doubled angle. In the middle, c = -1 gives 0.42 + 0.5 +
      // 0.08 = 1.
      x[i] *= 0.42f - 0.5f * c + 0.08f * (2.0f * c * c - 1.0f);  // one cosine per element
    }
  });
}
void BM_LoopHamming_16s(benchmark::State& st) {
  run<Olk16s>(st, [](Olk16s* x, int n) {
    const float t = static_cast<float>(kTwoPi / (n - 1));
    // lrint rounds to nearest where a bare cast would truncate. Weights lie between 0.08 and 1, so
    // the product stays within 16 bits.
    for (int i = 0; i < n; ++i) x[i] = static_cast<Olk16s>(std::lrint(x[i] * (0.54f - 0.46f * std::cos(t * static_cast<float>(i)))));
  });
}
void BM_LoopHann_64f(benchmark::State& st) {
  run<double>(st, [](double* x, int n) {
    const double t = kTwoPi / (n - 1);
    for (int i = 0; i < n; ++i) x[i] *= 0.5 - 0.5 * std::cos(t * i);
  });
}

// 1025 has a single middle element, 1026 has two.
#define WIN_SIZES ->Arg(1025)->Arg(1026)->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)
// Kaiser with beta = alpha (N - 1) / 2 = 8 at every length (peer, timed outside: x * numpy.kaiser(N, 8.0)).
float kaiser_alpha(int n) { return 16.0f / static_cast<float>(n - 1); }
void BM_WinKaiser_64f_I(benchmark::State& st) { run<double>(st, [](double* x, int n) { olksWinKaiser_64f_I(x, n, kaiser_alpha(n)); }); }
void BM_WinKaiser_32f_I(benchmark::State& st) { run<float>(st, [](float* x, int n) { olksWinKaiser_32f_I(x, n, kaiser_alpha(n)); }); }

BENCHMARK(BM_WinKaiser_64f_I)->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(BM_WinKaiser_32f_I)->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(BM_WinHann_32f_I) WIN_SIZES;
BENCHMARK(BM_LoopHann_32f) WIN_SIZES;
BENCHMARK(BM_WinBlackman_32f) WIN_SIZES;
BENCHMARK(BM_LoopBlackman_32f) WIN_SIZES;
BENCHMARK(BM_WinHamming_16s_I) WIN_SIZES;
BENCHMARK(BM_LoopHamming_16s) WIN_SIZES;
BENCHMARK(BM_WinHann_64f_I) WIN_SIZES;
BENCHMARK(BM_LoopHann_64f) WIN_SIZES;

}  // namespace
