// DCT and Hilbert transform: olksDCTFwd_32f / _64f at 1024 and 65536 points (hint 0: recursion; hint 2:
// one real FFT of 2N points) and 1000 points (chirp-z), beside FFTW's REDFT10 (the unnormalised DCT-II)
// planned with FFTW_MEASURE at the same length and precision; olksHilbert_32f32fc at 65536 and 1000
// points beside an FFTW analytic signal (r2c, spectrum reweighted, c2c backward, times 1/N), in one run.
// scipy.fft.dct and scipy.signal.hilbert on the same sizes: dct_scipy.py.
#include <benchmark/benchmark.h>

#include <cmath>
#include <olks.h>

#ifdef OLKS_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

// Each pair is a length and the hint handed to init.
void dct_args(benchmark::internal::Benchmark* b) {
  b->Args({1024, 0})->Args({1024, 2})->Args({65536, 0})->Args({65536, 2})->Args({1000, 0});
}

// Gives the float and double entry points the same four names, so the benchmark body is written
// once. The primary template is only declared, so any other type fails to compile.
template <class P> struct Dct;
template <> struct Dct<float> {
  using Spec = OlksDCTFwdSpec_32f;
  static OlkStatus init(Spec** s, int n, int h) { return olksDCTFwdInitAlloc_32f(s, n, h); }
  static OlkStatus buf(const Spec* s, int* b) { return olksDCTFwdGetBufSize_32f(s, b); }
  static OlkStatus run(const float* x, float* y, const Spec* s, Olk8u* b) { return olksDCTFwd_32f(x, y, s, b); }
  static OlkStatus free(Spec* s) { return olksDCTFwdFree_32f(s); }
};
template <> struct Dct<double> {
  using Spec = OlksDCTFwdSpec_64f;
  static OlkStatus init(Spec** s, int n, int h) { return olksDCTFwdInitAlloc_64f(s, n, h); }
  static OlkStatus buf(const Spec* s, int* b) { return olksDCTFwdGetBufSize_64f(s, b); }
  static OlkStatus run(const double* x, double* y, const Spec* s, Olk8u* b) { return olksDCTFwd_64f(x, y, s, b); }
  static OlkStatus free(Spec* s) { return olksDCTFwdFree_64f(s); }
};

// The order of calls matters: init creates the spec, the spec determines the work buffer size, and
// only then can the transform run. All of this happens before timing.
template <class P> void BM_olksDCTFwd(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  typename Dct<P>::Spec* spec = nullptr;
  Dct<P>::init(&spec, n, static_cast<int>(st.range(1)));
  int bytes = 0;
  Dct<P>::buf(spec, &bytes);
  // A reported size of 0 still becomes a request for one byte, so the allocator is not asked for
  // an empty block.
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  auto* x = static_cast<P*>(static_cast<void*>(olksMalloc_8u(n * static_cast<int>(sizeof(P)))));
  auto* y = static_cast<P*>(static_cast<void*>(olksMalloc_8u(n * static_cast<int>(sizeof(P)))));
  // The same two-tone signal is used in the FFTW rows, so both sides transform equal data.
  for (int k = 0; k < n; ++k) x[k] = static_cast<P>(std::sin(0.1 * k) + 0.25 * std::cos(0.37 * k));
  for (auto _ : st) {
    Dct<P>::run(x, y, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(x);
  olksFree(y);
  olksFree(buf);
  // The spec goes back through the matching free function of its own type, not through olksFree
  // like the plain buffers.
  Dct<P>::free(spec);
}
void BM_olksDCTFwd_32f(benchmark::State& st) { BM_olksDCTFwd<float>(st); }
void BM_olksDCTFwd_64f(benchmark::State& st) { BM_olksDCTFwd<double>(st); }
BENCHMARK(BM_olksDCTFwd_32f)->Apply(dct_args);
BENCHMARK(BM_olksDCTFwd_64f)->Apply(dct_args);

void hilbert_args(benchmark::internal::Benchmark* b) { b->Arg(65536)->Arg(1000); }

// Real input of n samples, complex output of n samples. Unlike the DCT above, the call takes no
// work buffer, so only the spec has to be set up first.
void BM_olksHilbert_32f32fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  OlksHilbertSpec_32f32fc* spec = nullptr;
  olksHilbertInitAlloc_32f32fc(&spec, n, olkHintDefault);
  Olk32f* x = olksMalloc_32f(n);
  Olk32fc* z = olksMalloc_32fc(n);
  for (int k = 0; k < n; ++k) x[k] = static_cast<float>(std::sin(0.1 * k) + 0.25 * std::cos(0.37 * k));
  for (auto _ : st) {
    olksHilbert_32f32fc(x, z, spec);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(x);
  olksFree(z);
  olksHilbertFree_32f32fc(spec);
}
BENCHMARK(BM_olksHilbert_32f32fc)->Apply(hilbert_args);

#ifdef OLKS_HAVE_FFTW
// The lengths of dct_args without the hint, so the FFTW row at 1024 or 65536 points is the peer of
// two library rows.
void fftw_lengths(benchmark::internal::Benchmark* b) { b->Arg(1024)->Arg(65536)->Arg(1000); }

void BM_fftw_redft10_32f_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* x = static_cast<float*>(fftwf_malloc(sizeof(float) * n));
  auto* y = static_cast<float*>(fftwf_malloc(sizeof(float) * n));
  // Planning with FFTW_MEASURE overwrites x and y, so the input is filled only afterwards. Filling
  // it first would time a transform of lost data.
  const fftwf_plan plan = fftwf_plan_r2r_1d(n, x, y, FFTW_REDFT10, FFTW_MEASURE);
  for (int k = 0; k < n; ++k) x[k] = static_cast<float>(std::sin(0.1 * k) + 0.25 * std::cos(0.37 * k));
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(plan);
  fftwf_free(x);
  fftwf_free(y);
}
BENCHMARK(BM_fftw_redft10_32f_measure)->Apply(fftw_lengths);

// The analytic signal: r2c into the first N/2 + 1 bins, bins 1 .. ceil(N/2)-1 doubled, the rest
// cleared, c2c backward in place, times 1/N.
void BM_fftw_analytic_32f_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* x = static_cast<float*>(fftwf_malloc(sizeof(float) * n));
  // Room for all n bins, although r2c writes only n / 2 + 1 of them, because the backward
  // transform runs over the full length in place.
  auto* z = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  const fftwf_plan fwd = fftwf_plan_dft_r2c_1d(n, x, z, FFTW_MEASURE);
  const fftwf_plan inv = fftwf_plan_dft_1d(n, z, z, FFTW_BACKWARD, FFTW_MEASURE);
  for (int k = 0; k < n; ++k) x[k] = static_cast<float>(std::sin(0.1 * k) + 0.25 * std::cos(0.37 * k));
  // The 1/N that FFTW leaves out is folded into the bin weights, which saves a separate scaling
  // pass over the output.
  const float f = 1.0f / static_cast<float>(n);
  for (auto _ : st) {
    fftwf_execute(fwd);
    // For n = 1000, m is 500: bins 1 to 499 are doubled, bin 500 is scaled once, and bins 501 to
    // 999 are cleared. For an odd length such as 5, m is 3: bins 1 and 2 are doubled, and 3 and 4
    // cleared.
    const int m = (n + 1) / 2;
    z[0][0] *= f;
    z[0][1] *= f;
    for (int k = 1; k < m; ++k) {
      z[k][0] *= 2 * f;
      z[k][1] *= 2 * f;
    }
    // Only an even length has a bin at half the sampling rate; like bin 0 it has no mirror image,
    // so it is not doubled.
    if (n % 2 == 0) {
      z[n / 2][0] *= f;
      z[n / 2][1] *= f;
    }
    // This must be repeated in each iteration: r2c does not write these bins, and the in-place
    // inverse has left the previous output in them.
    for (int k = n / 2 + 1; k < n; ++k) z[k][0] = z[k][1] = 0;
    fftwf_execute(inv);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(fwd);
  fftwf_destroy_plan(inv);
  fftwf_free(x);
  fftwf_free(z);
}
BENCHMARK(BM_fftw_analytic_32f_measure)->Apply(hilbert_args);
#endif

#ifdef OLKS_HAVE_FFTW_DOUBLE
// Double-precision twin of the REDFT10 row above. It depends on a separate build switch because
// FFTW's double library is linked apart from the single one, and its memory and plans use the
// fftw_ functions throughout.
void BM_fftw_redft10_64f_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* x = static_cast<double*>(fftw_malloc(sizeof(double) * n));
  auto* y = static_cast<double*>(fftw_malloc(sizeof(double) * n));
  const fftw_plan plan = fftw_plan_r2r_1d(n, x, y, FFTW_REDFT10, FFTW_MEASURE);
  for (int k = 0; k < n; ++k) x[k] = std::sin(0.1 * k) + 0.25 * std::cos(0.37 * k);
  for (auto _ : st) {
    fftw_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftw_destroy_plan(plan);
  fftw_free(x);
  fftw_free(y);
}
// The lengths are spelled out since fftw_lengths exists only when the single-precision switch is
// set.
BENCHMARK(BM_fftw_redft10_64f_measure)->Arg(1024)->Arg(65536)->Arg(1000);
#endif

}  // namespace
