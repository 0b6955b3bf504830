// Single-precision DFT of any length, forward, out of place with a caller's work buffer: complex 1000
// (mixed radix 2·4·5·5·5), 1009 and 4099 (prime: chirp-z through power-of-two FFTs), and real 2025
// (odd mixed radix 3^4·5^2 on packed half spectra), each beside FFTW's single-precision plan of the
// same kind (single thread, FFTW_MEASURE, out of place; r2c for the real one). Compare each library
// row with the FFTW row of the same length (target: at most 1.5 times its time, goal 1.0).
#include <cmath>

#include "spectrum_bench.hpp"

namespace {

void fill(Olk32f* x, int n) {
  for (int k = 0; k < n; ++k) x[k] = std::sin(0.1f * k) + std::cos(0.37f * k);
}

void BM_olksDFTFwd_CToC_32fc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_spec<OlksDFTSpec_C_32fc, Olk32fc, Olk32fc>(
      st, n, n, n,
      [n](OlksDFTSpec_C_32fc** s) { olksDFTInitAlloc_C_32fc(s, n, olkFFTNormNone, olkHintDefault); },
      olksDFTGetBufSize_C_32fc, olksDFTFwd_CToC_32fc, olksDFTFree_C_32fc,
      [n](Olk32fc* x) { fill(reinterpret_cast<Olk32f*>(x), 2 * n); });
}
BENCHMARK(BM_olksDFTFwd_CToC_32fc)->Arg(1000)->Arg(1009)->Arg(4099);

void BM_olksDFTFwd_RToPerm_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_spec<OlksDFTSpec_R_32f, Olk32f, Olk32f>(
      st, n, n, n,
      [n](OlksDFTSpec_R_32f** s) { olksDFTInitAlloc_R_32f(s, n, olkFFTNormNone, olkHintDefault); },
      olksDFTGetBufSize_R_32f, olksDFTFwd_RToPerm_32f, olksDFTFree_R_32f,
      [n](Olk32f* x) { fill(x, n); });
}
BENCHMARK(BM_olksDFTFwd_RToPerm_32f)->Arg(2025);

#ifdef OLKS_HAVE_FFTW
void BM_fftwf_dft_any_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_fftw<float, fftwf_complex, fftwf_complex>(
      st, n, n, n,
      [n](fftwf_complex* src, fftwf_complex* dst) {
        return fftwf_plan_dft_1d(n, src, dst, FFTW_FORWARD, FFTW_MEASURE);
      },
      [n](fftwf_complex* x) { fill(&x[0][0], 2 * n); });
}
BENCHMARK(BM_fftwf_dft_any_measure)->Arg(1000)->Arg(1009)->Arg(4099);

void BM_fftwf_r2c_any_measure(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_fftw<float, float, fftwf_complex>(
      st, n, n, n / 2 + 1,
      [n](float* src, fftwf_complex* dst) { return fftwf_plan_dft_r2c_1d(n, src, dst, FFTW_MEASURE); },
      [n](float* x) { fill(x, n); });
}
BENCHMARK(BM_fftwf_r2c_any_measure)->Arg(2025);
#endif

}  // namespace
