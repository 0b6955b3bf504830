// Multi-rate FIR: olksFIR_32f on an olksFIRMRInitAlloc_32f state (64 taps, down by 4 and up by 4, 1 Mi
// inputs, one and four threads), the same with double taps and data (olksFIR_64f), and the stateless
// olksFIRMR_Direct_32f, beside a plain -O3 polyphase loop of the same filter. scipy's upfirdn and
// resample_poly on the same sizes: bench/firmr_upfirdn.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <random>
#include <vector>

#include <olks.h>

namespace {

// Times a 64-tap resampling filter at up-factor U and down-factor D, through library states in
// float and double, a call without a state, and a plain loop. The benchmark arguments are U, D
// and, for the float state only, the thread count. The library calls take a count of iterations,
// each using D inputs and giving U outputs, whereas the loop takes its output count directly. No
// item rate is set, so compare times only between rows with the same U and D: {1, 4} makes 262144
// outputs and {4, 1} makes 4194304.
constexpr int kTaps = 64, kIn = 1 << 20;

std::vector<float> noise(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

// y[m] = sum_i h[i] * u[m*D - i], u[n*U] = x[n]; the history before x is zero.
void plain_polyphase(const float* h, int L, int U, int D, const float* x, int nin, float* y, int nout) {
  for (int m = 0; m < nout; ++m) {
    // Position in the upsampled stream, widened before the multiplication so that a large m * D
    // cannot overflow int.
    const long long pos = static_cast<long long>(m) * D;
    float s = 0.0f;
    // Only taps that meet a non-zero upsampled sample are visited. With U = 4, D = 1 and m = 6, i
    // runs 2, 6, 10 and so on, and n runs 1, 0, -1; the negative ones fall in the zero history and
    // are skipped. pos - i is a multiple of U, so the division is exact.
    for (long long i = pos % U; i < L; i += U) {
      const long long n = (pos - i) / U;
      if (n >= 0 && n < nin) s += h[i] * x[n];
    }
    y[m] = s;
  }
}

void BM_olksFIRMR_32f(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  omp_set_num_threads(static_cast<int>(st.range(2)));
  const auto h = noise(kTaps, 1), x = noise(kIn, 2);
  const int iters = kIn / D;
  std::vector<float> y(static_cast<std::size_t>(iters) * U);
  OlksFIRState_32f* s = nullptr;
  olksFIRMRInitAlloc_32f(&s, h.data(), kTaps, U, 0, D, 0, nullptr);
  for (auto _ : st) {
    olksFIR_32f(x.data(), y.data(), iters, s);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree_32f(s);
  // The thread count outlives this function, so it is put back to one for benchmarks that run
  // later in the process.
  omp_set_num_threads(1);
}
BENCHMARK(BM_olksFIRMR_32f)->Args({1, 4, 1})->Args({4, 1, 1})->Args({1, 4, 4})->Args({4, 1, 4})->Unit(benchmark::kMillisecond);

void BM_olksFIRMR_64f(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  omp_set_num_threads(1);
  const auto hf = noise(kTaps, 1), xf = noise(kIn, 2);
  // Drawn as float and widened, which is exact, so this run filters the same values as the float
  // one.
  const std::vector<double> h(hf.begin(), hf.end()), x(xf.begin(), xf.end());
  const int iters = kIn / D;
  std::vector<double> y(static_cast<std::size_t>(iters) * U);
  OlksFIRState_64f* s = nullptr;
  olksFIRMRInitAlloc_64f(&s, h.data(), kTaps, U, 0, D, 0, nullptr);
  for (auto _ : st) {
    olksFIR_64f(x.data(), y.data(), iters, s);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree_64f(s);
}
BENCHMARK(BM_olksFIRMR_64f)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

void BM_olksFIRMR_Direct_32f(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  const auto h = noise(kTaps, 1), x = noise(kIn, 2);
  const int iters = kIn / D;
  // The delay line holds the tap count divided by U, rounded up: 64 entries for U = 1 and 67 / 4 =
  // 16 for U = 4. The vector starts it at zero.
  std::vector<float> y(static_cast<std::size_t>(iters) * U), dly((kTaps + U - 1) / U);
  for (auto _ : st) {
    olksFIRMR_Direct_32f(x.data(), y.data(), iters, h.data(), kTaps, U, 0, D, 0, dly.data());
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_olksFIRMR_Direct_32f)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

void BM_plain_polyphase(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  const auto h = noise(kTaps, 1), x = noise(kIn, 2);
  const int nout = kIn / D * U;
  std::vector<float> y(static_cast<std::size_t>(nout));
  for (auto _ : st) {
    plain_polyphase(h.data(), kTaps, U, D, x.data(), kIn, y.data(), nout);
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_plain_polyphase)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

}  // namespace
