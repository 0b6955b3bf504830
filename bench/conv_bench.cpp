// Convolution and correlation: olksConv_32f at 4096 x 4096 (one transform of 8192) and 1 Mi x 64 taps
// (overlap-save, N 256, one thread and all), olksCrossCorr_32f 65536 x 65536 over the full window and
// olksAutoCorr_32f with 65536 lags (transforms of 131072), beside FFTW single-precision code doing the
// same transforms of the same N (overlap-save blocks for the convolutions). numpy/scipy on the same
// sizes: bench/conv_scipy.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include <olks.h>

#ifdef OLKS_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

// A fixed seed makes the sequence repeatable. The library row and its FFTW peer pass the same
// seeds (1 and 2 for convolution, 3 and 4 for cross-correlation, 5 for auto-correlation), so both
// work on identical signals.
std::vector<float> noise_f(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

// Arguments: lx, lh, threads (0: all).
void BM_olksConv_32f(benchmark::State& st) {
  const int lx = static_cast<int>(st.range(0)), lh = static_cast<int>(st.range(1));
  // The OpenMP thread count outlives this function, so it is saved here and put back after the
  // loop; otherwise a one-thread row would slow the benchmarks that run after it.
  const int saved = omp_get_max_threads();
  if (st.range(2) > 0) omp_set_num_threads(static_cast<int>(st.range(2)));
  const auto x = noise_f(lx, 1), h = noise_f(lh, 2);
  // A full linear convolution has lx + lh - 1 samples, e.g. 4096 + 4096 - 1 = 8191.
  std::vector<float> d(lx + lh - 1);
  for (auto _ : st) {
    olksConv_32f(x.data(), lx, h.data(), lh, d.data());
    benchmark::DoNotOptimize(d.data());
  }
  omp_set_num_threads(saved);
  st.SetItemsProcessed(st.iterations() * (lx + lh - 1));
}
// Wall-clock time is used because the CPU time of the calling thread would miss the work done by
// the other OpenMP threads.
BENCHMARK(BM_olksConv_32f)->Args({4096, 4096, 1})->Args({4096, 4096, 0})->Args({1 << 20, 64, 1})->Args({1 << 20, 64, 4})->Args({1 << 20, 64, 0})
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_olksCrossCorr_32f_full(benchmark::State& st) {
  const int n = 65536;
  const auto a = noise_f(n, 3), b = noise_f(n, 4);
  std::vector<float> d(2 * n - 1);
  for (auto _ : st) {
    // The last two arguments are the number of lags and the lowest one: 131071 lags starting at
    // -65535.
    olksCrossCorr_32f(a.data(), n, b.data(), n, d.data(), 2 * n - 1, 1 - n);
    benchmark::DoNotOptimize(d.data());
  }
}
BENCHMARK(BM_olksCrossCorr_32f_full)->Unit(benchmark::kMicrosecond);

void BM_olksAutoCorr_32f(benchmark::State& st) {
  const int n = 65536;
  const auto a = noise_f(n, 5);
  std::vector<float> d(n);
  for (auto _ : st) {
    olksAutoCorr_32f(a.data(), n, d.data(), n);
    benchmark::DoNotOptimize(d.data());
  }
}
BENCHMARK(BM_olksAutoCorr_32f)->Unit(benchmark::kMicrosecond);

#ifdef OLKS_HAVE_FFTW
// Overlap-save of x with h in blocks of N (one block of N >= lx + lh - 1 when L covers it), r2c/c2r.
struct FftwOs {
  int N;
  // Real block of N samples: the input of fwd and also the output of inv, so it must be refilled
  // before each forward transform.
  float* buf;
  fftwf_complex* spec;
  // Keeps the spectrum of h, since spec is overwritten by every block of x.
  fftwf_complex* hs;
  fftwf_plan fwd, inv;
  explicit FftwOs(int n) : N(n) {
    buf = fftwf_alloc_real(N);
    spec = fftwf_alloc_complex(N / 2 + 1);
    hs = fftwf_alloc_complex(N / 2 + 1);
    // FFTW_MEASURE overwrites the arrays while it tries out algorithms, so the plans are made
    // before any data is loaded. Both stay bound to buf and spec.
    fwd = fftwf_plan_dft_r2c_1d(N, buf, spec, FFTW_MEASURE);
    inv = fftwf_plan_dft_c2r_1d(N, spec, buf, FFTW_MEASURE);
  }
  ~FftwOs() {
    fftwf_destroy_plan(fwd);
    fftwf_destroy_plan(inv);
    fftwf_free(buf);
    fftwf_free(spec);
    fftwf_free(hs);
  }
  // Replaces b by a * b / N, or conj(a) * b / N. The factor 1/N is needed because FFTW's forward
  // and inverse pair returns N times its input. With a = (1, 2) and b = (3, 4) the product before
  // scaling is (-5, 10), or (11, -2) with conj_a.
  void mul(const fftwf_complex* a, fftwf_complex* b, bool conj_a) const {
    const float s = 1.0f / static_cast<float>(N);
    for (int k = 0; k <= N / 2; ++k) {
      const float ar = a[k][0], ai = conj_a ? -a[k][1] : a[k][1], br = b[k][0], bi = b[k][1];
      b[k][0] = (ar * br - ai * bi) * s;
      b[k][1] = (ar * bi + ai * br) * s;
    }
  }
  // Needs lh <= N, and N >= 2 * lh - 2 when more than one block runs, so that s never falls below
  // 0. With lx = 1048576, lh = 64 and N = 256, each block yields L = 193 samples; the second has p
  // = 193, o = 63 and s = 130 and reads 256 inputs.
  void conv(const float* x, int lx, const float* h, int lh, float* out) {
    std::fill(buf, buf + N, 0.0f);
    std::copy(h, h + lh, buf);
    fftwf_execute(fwd);
    std::memcpy(hs, spec, sizeof(fftwf_complex) * (N / 2 + 1));
    const long dstLen = long(lx) + lh - 1, L = N + 1 - lh;
    for (long p = 0; p < dstLen; p += L) {
      // The first block takes only L inputs, so its zero tail prevents wraparound and output
      // starts at 0. Later blocks begin lh - 1 inputs early, and those first lh - 1 results,
      // spoiled by circular wrap, are skipped.
      const long o = p == 0 ? 0 : lh - 1, s = p - o, q = std::min(L + o, long(lx) - s);
      std::copy(x + s, x + s + q, buf);
      std::fill(buf + q, buf + N, 0.0f);
      fftwf_execute(fwd);
      mul(hs, spec, false);
      fftwf_execute(inv);
      // The last block is cut to what remains of the output, 70 samples in the example above.
      const long c = std::min(L, dstLen - p);
      std::copy(buf + o, buf + o + c, out + p);
    }
  }
};

void BM_fftwConv_32f(benchmark::State& st) {
  const int lx = static_cast<int>(st.range(0)), lh = static_cast<int>(st.range(1));
  const int dstLen = lx + lh - 1;
  // 4096 x 4096 gives N = 8192, the first power of two to hold 8191 samples. For 64 taps p is 64
  // and N is 256.
  int N = 4;
  if (lx < 3 * lh) while (N < dstLen) N *= 2;   // one transform, as olksConv_32f
  else { int p = 1; while (p < lh) p *= 2; N = 4 * p; }
  FftwOs os(N);
  const auto x = noise_f(lx, 1), h = noise_f(lh, 2);
  std::vector<float> d(dstLen);
  for (auto _ : st) {
    // conv transforms h again on every call, so that cost is part of the measured time; planning
    // is not.
    os.conv(x.data(), lx, h.data(), lh, d.data());
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * dstLen);
}
BENCHMARK(BM_fftwConv_32f)->Args({4096, 4096})->Args({1 << 20, 64})->Unit(benchmark::kMicrosecond);

// Full cross-correlation (two forward transforms, one inverse) and auto-correlation (one forward,
// power spectrum, one inverse) at N = 131072.
void BM_fftwCrossCorr_32f_full(benchmark::State& st) {
  // N must be at least 2 * n - 1 = 131071 for the whole lag window to fit.
  const int n = 65536, N = 131072;
  FftwOs os(N);
  std::vector<std::complex<float>> sa(N / 2 + 1);
  const auto a = noise_f(n, 3), b = noise_f(n, 4);
  std::vector<float> d(2 * n - 1);
  for (auto _ : st) {
    std::copy(a.begin(), a.end(), os.buf);
    std::fill(os.buf + n, os.buf + N, 0.0f);
    fftwf_execute(os.fwd);
    std::memcpy(static_cast<void*>(sa.data()), os.spec, sizeof(fftwf_complex) * (N / 2 + 1));
    // Shifting b by n - 1 places the lowest lag, 1 - n, at index 0 and lag 0 at index n - 1, so
    // the result can be copied out in one piece. Indices that wrap past N land in these leading
    // zeros and add nothing.
    std::fill(os.buf, os.buf + n - 1, 0.0f);
    std::copy(b.begin(), b.end(), os.buf + n - 1);
    std::fill(os.buf + 2 * n - 1, os.buf + N, 0.0f);
    fftwf_execute(os.fwd);
    os.mul(reinterpret_cast<fftwf_complex*>(sa.data()), os.spec, true);
    fftwf_execute(os.inv);
    std::copy(os.buf, os.buf + 2 * n - 1, d.begin());
    benchmark::DoNotOptimize(d.data());
  }
}
BENCHMARK(BM_fftwCrossCorr_32f_full)->Unit(benchmark::kMicrosecond);

void BM_fftwAutoCorr_32f(benchmark::State& st) {
  const int n = 65536, N = 131072;
  FftwOs os(N);
  const auto a = noise_f(n, 5);
  std::vector<float> d(n);
  for (auto _ : st) {
    std::copy(a.begin(), a.end(), os.buf);
    std::fill(os.buf + n, os.buf + N, 0.0f);
    fftwf_execute(os.fwd);
    const float s = 1.0f / static_cast<float>(N);
    // The spectrum times its own conjugate is real, hence the zero imaginary part. The inverse
    // then puts lag k at index k, and the zero padding keeps negative lags above index n.
    for (int k = 0; k <= N / 2; ++k) {
      const float re = os.spec[k][0], im = os.spec[k][1];
      os.spec[k][0] = (re * re + im * im) * s;
      os.spec[k][1] = 0.0f;
    }
    fftwf_execute(os.inv);
    std::copy(os.buf, os.buf + n, d.begin());
    benchmark::DoNotOptimize(d.data());
  }
}
BENCHMARK(BM_fftwAutoCorr_32f)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
