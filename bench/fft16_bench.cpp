// 16-bit complex FFT, forward, out of place with a caller's work buffer and flag 1 (forward results
// times 1/N), scale factor 0: the fixed-point path (hint 0) at orders 5 (the largest order it serves)
// and the float path (hint 2 at order 5; every hint at order 10), beside FFTW single precision
// (single thread, FFTW_MEASURE, in place on a float buffer) with the conversions around it: 16-bit to
// float, the plan, float to 16-bit with the 1/N factor folded into the scale. Compare each library row
// with the FFTW row of the same order.
#include <benchmark/benchmark.h>

#include <cmath>

#include <olks.h>
#ifdef OLKS_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

void fill16(Olk16sc* x, int n) {
  for (int k = 0; k < n; ++k)
    x[k] = {static_cast<Olk16s>(20000 * std::sin(0.1 * k)), static_cast<Olk16s>(20000 * std::cos(0.37 * k))};
}

// Args: order, hint.
void BM_olksFFTFwd_CToC_16sc_Sfs(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  OlksFFTSpec_C_16sc* spec = nullptr;
  olksFFTInitAlloc_C_16sc(&spec, order, olkFFTNormForward, static_cast<OlkAlgorithmHint>(st.range(1)));
  int bytes = 0;
  olksFFTGetBufSize_C_16sc(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk16sc* src = olksMalloc_16sc(n);
  Olk16sc* dst = olksMalloc_16sc(n);
  fill16(src, n);
  for (auto _ : st) {
    olksFFTFwd_CToC_16sc_Sfs(src, dst, spec, 0, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksFFTFree_C_16sc(spec);
}
BENCHMARK(BM_olksFFTFwd_CToC_16sc_Sfs)->ArgNames({"order", "hint"})->Args({5, 0})->Args({5, 2})->Args({10, 0})->Args({10, 2});

#ifdef OLKS_HAVE_FFTW
void BM_fftwf_dft_16sc_converted(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  auto* f = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
  const fftwf_plan plan = fftwf_plan_dft_1d(n, f, f, FFTW_FORWARD, FFTW_MEASURE);
  Olk16sc* src = olksMalloc_16sc(n);
  Olk16sc* dst = olksMalloc_16sc(n);
  fill16(src, n);
  auto* fl = reinterpret_cast<Olk32f*>(f);
  for (auto _ : st) {
    olksConvert_16s32f(&src[0].re, fl, 2 * n);
    fftwf_execute(plan);
    olksConvert_32f16s_Sfs(fl, &dst[0].re, 2 * n, olkRoundNearestEven, order);  // times 1/N
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  fftwf_destroy_plan(plan);
  fftwf_free(f);
}
BENCHMARK(BM_fftwf_dft_16sc_converted)->ArgName("order")->Arg(5)->Arg(10);
#endif

}  // namespace
