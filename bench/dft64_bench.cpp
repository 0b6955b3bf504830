// Double-precision mixed-radix DFT, complex interleaved forward, out of place with a caller's work
// buffer, at 1000 (2*4*5*5*5) and 5040 (4*4*3*3*5*7) points, beside FFTW's double-precision plan of the
// same kind (single thread, FFTW_MEASURE, out of place) in the same run. Compare each library row with
// the FFTW row of the same length (target: at most 1.5 times its time, goal 1.0).
#include <benchmark/benchmark.h>

#include <cmath>

#include <olks.h>
#ifdef OLKS_HAVE_FFTW_DOUBLE
#include <fftw3.h>
#endif

namespace {

void lengths(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(5040); }

void BM_olksDFTFwd_CToC_64fc_mixed(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  OlksDFTSpec_C_64fc* spec = nullptr;
  olksDFTInitAlloc_C_64fc(&spec, n, 8, 0);
  int bytes = 0;
  olksDFTGetBufSize_C_64fc(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk64fc* src = olksMalloc_64fc(n);
  Olk64fc* dst = olksMalloc_64fc(n);
  for (int k = 0; k < n; ++k) src[k] = {std::sin(0.1 * k), std::cos(0.37 * k)};
  for (auto _ : st) {
    olksDFTFwd_CToC_64fc(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  olksDFTFree_C_64fc(spec);
}
BENCHMARK(BM_olksDFTFwd_CToC_64fc_mixed)->Apply(lengths);

#ifdef OLKS_HAVE_FFTW_DOUBLE
void BM_fftw_dft_1d_mixed_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* src = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * n));
  auto* dst = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * n));
  const fftw_plan plan = fftw_plan_dft_1d(n, src, dst, FFTW_FORWARD, FFTW_MEASURE);
  for (int k = 0; k < n; ++k) {
    src[k][0] = std::sin(0.1 * k);
    src[k][1] = std::cos(0.37 * k);
  }
  for (auto _ : st) {
    fftw_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftw_destroy_plan(plan);
  fftw_free(src);
  fftw_free(dst);
}
BENCHMARK(BM_fftw_dft_1d_mixed_measure)->Apply(lengths);
#endif

}  // namespace
