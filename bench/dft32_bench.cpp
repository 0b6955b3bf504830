// Single-precision DFT of any length, forward, out of place with a caller's work buffer: complex 1000
// (mixed radix 2·4·5·5·5), 1009 and 4099 (prime: chirp-z through power-of-two FFTs), and real 2025
// (odd mixed radix 3^4·5^2 on packed half spectra), each beside FFTW's single-precision plan of the
// same kind (single thread, FFTW_MEASURE, out of place; r2c for the real one). Compare each library
// row with the FFTW row of the same length (target: at most 1.5 times its time, goal 1.0).
#include <benchmark/benchmark.h>

#include <cmath>

#include <olks.h>
#ifdef OLKS_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

void fill(Olk32f* x, int n) {
  for (int k = 0; k < n; ++k) x[k] = std::sin(0.1f * k) + std::cos(0.37f * k);
}

void BM_olksDFTFwd_CToC_32fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  OlksDFTSpec_C_32fc* spec = nullptr;
  olksDFTInitAlloc_C_32fc(&spec, n, olkFFTNormNone, olkHintDefault);
  int bytes = 0;
  olksDFTGetBufSize_C_32fc(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk32fc* src = olksMalloc_32fc(n);
  Olk32fc* dst = olksMalloc_32fc(n);
  fill(reinterpret_cast<Olk32f*>(src), 2 * n);
  for (auto _ : st) {
    olksDFTFwd_CToC_32fc(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksDFTFree_C_32fc(spec);
}
BENCHMARK(BM_olksDFTFwd_CToC_32fc)->Arg(1000)->Arg(1009)->Arg(4099);

void BM_olksDFTFwd_RToPerm_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  OlksDFTSpec_R_32f* spec = nullptr;
  olksDFTInitAlloc_R_32f(&spec, n, olkFFTNormNone, olkHintDefault);
  int bytes = 0;
  olksDFTGetBufSize_R_32f(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk32f* src = olksMalloc_32f(n);
  Olk32f* dst = olksMalloc_32f(n);
  fill(src, n);
  for (auto _ : st) {
    olksDFTFwd_RToPerm_32f(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksDFTFree_R_32f(spec);
}
BENCHMARK(BM_olksDFTFwd_RToPerm_32f)->Arg(2025);

#ifdef OLKS_HAVE_FFTW
void BM_fftwf_dft_any_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* src = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  auto* dst = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  const fftwf_plan plan = fftwf_plan_dft_1d(n, src, dst, FFTW_FORWARD, FFTW_MEASURE);
  fill(reinterpret_cast<float*>(src), 2 * n);
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(plan);
  fftwf_free(src);
  fftwf_free(dst);
}
BENCHMARK(BM_fftwf_dft_any_measure)->Arg(1000)->Arg(1009)->Arg(4099);

void BM_fftwf_r2c_any_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* src = static_cast<float*>(fftwf_malloc(sizeof(float) * n));
  auto* dst = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * (n / 2 + 1)));
  const fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, src, dst, FFTW_MEASURE);
  fill(src, n);
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(plan);
  fftwf_free(src);
  fftwf_free(dst);
}
BENCHMARK(BM_fftwf_r2c_any_measure)->Arg(2025);
#endif

}  // namespace
