// Single-precision FFT, forward, out of place with a caller's work buffer: complex at orders 6, 8,
// 10, 13, 14, 15, 16 and 20, real to Perm at order 10, beside FFTW (single thread, FFTW_MEASURE, out of place; r2c for
// the real transform) where it is installed. Data and buffers are 32-byte aligned blocks, written
// before timing. Compare each library row with the FFTW row of the same order (target: at most 1.5
// times its time, goal 1.0). Double precision: fft64_bench.cpp.
#include <benchmark/benchmark.h>

#include <cmath>

#include <olks.h>
#if defined(OLKS_HAVE_FFTW)
#include <fftw3.h>
#endif

namespace {

void orders(benchmark::internal::Benchmark* b) { b->Arg(6)->Arg(8)->Arg(10)->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Arg(20); }

void fill(Olk32fc* x, int n) {
  for (int k = 0; k < n; ++k) x[k] = {std::sin(0.1f * k), std::cos(0.37f * k)};
}

void BM_olksFFTFwd_CToC_32fc(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  OlksFFTSpec_C_32fc* spec = nullptr;
  olksFFTInitAlloc_C_32fc(&spec, order, olkFFTNormNone, olkHintDefault);
  int bytes = 0;
  olksFFTGetBufSize_C_32fc(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk32fc* src = olksMalloc_32fc(n);
  Olk32fc* dst = olksMalloc_32fc(n);
  fill(src, n);
  for (auto _ : st) {
    olksFFTFwd_CToC_32fc(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksFFTFree_C_32fc(spec);
}
BENCHMARK(BM_olksFFTFwd_CToC_32fc)->Apply(orders);

void BM_olksFFTFwd_RToPerm_32f(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  OlksFFTSpec_R_32f* spec = nullptr;
  olksFFTInitAlloc_R_32f(&spec, order, olkFFTNormNone, olkHintDefault);
  int bytes = 0;
  olksFFTGetBufSize_R_32f(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk32f* src = olksMalloc_32f(n);
  Olk32f* dst = olksMalloc_32f(n);
  fill(reinterpret_cast<Olk32fc*>(src), n / 2);
  for (auto _ : st) {
    olksFFTFwd_RToPerm_32f(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksFFTFree_R_32f(spec);
}
BENCHMARK(BM_olksFFTFwd_RToPerm_32f)->Arg(10);

#ifdef OLKS_HAVE_FFTW
void BM_fftwf_r2c_1d_measure(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  auto* src = static_cast<float*>(fftwf_malloc(sizeof(float) * n));
  auto* dst = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * (n / 2 + 1)));
  const fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, src, dst, FFTW_MEASURE);
  fill(reinterpret_cast<Olk32fc*>(src), n / 2);
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(plan);
  fftwf_free(src);
  fftwf_free(dst);
}
BENCHMARK(BM_fftwf_r2c_1d_measure)->Arg(10);

void BM_fftwf_dft_1d_measure(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  auto* src = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  auto* dst = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  const fftwf_plan plan = fftwf_plan_dft_1d(n, src, dst, FFTW_FORWARD, FFTW_MEASURE);
  fill(reinterpret_cast<Olk32fc*>(src), n);
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftwf_destroy_plan(plan);
  fftwf_free(src);
  fftwf_free(dst);
}
BENCHMARK(BM_fftwf_dft_1d_measure)->Apply(orders);
#endif

}  // namespace
