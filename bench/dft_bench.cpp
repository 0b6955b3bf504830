// DFT of any length, double precision, complex interleaved forward, out of place with a caller's work
// buffer, beside FFTW's complex double transform of the same length (single thread, FFTW_MEASURE, out
// of place) in the same run:
// - the chirp-z plan of a prime length (1009 points: two complex FFTs of 2048 points around the kernel
//   product) and the direct plan (149 points), with 151 and 4099 beside them;
// - the mixed-radix plan at 1000 (2*4*5*5*5) and 5040 (4*4*3*3*5*7) points (the *_mixed rows).
// Compare each library row with the FFTW row of the same length (target: at most 1.5 times its time,
// goal 1.0).
#include "spectrum_bench.hpp"

namespace {

using olks::bench::wave;

void lengths(benchmark::internal::Benchmark* b) { b->Arg(149)->Arg(151)->Arg(1009)->Arg(4099); }
void mixed_lengths(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(5040); }

void olks_c2c(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_spec<OlksDFTSpec_C_64fc, Olk64fc, Olk64fc>(
      st, n, n, n,
      [n](OlksDFTSpec_C_64fc** s) { olksDFTInitAlloc_C_64fc(s, n, olkFFTNormNone, olkHintDefault); },
      olksDFTGetBufSize_C_64fc, olksDFTFwd_CToC_64fc, olksDFTFree_C_64fc,
      [n](Olk64fc* x) { wave(reinterpret_cast<double*>(x), n); });
}

void BM_olksDFTFwd_CToC_64fc(benchmark::State& st) { olks_c2c(st); }
BENCHMARK(BM_olksDFTFwd_CToC_64fc)->Apply(lengths);
void BM_olksDFTFwd_CToC_64fc_mixed(benchmark::State& st) { olks_c2c(st); }
BENCHMARK(BM_olksDFTFwd_CToC_64fc_mixed)->Apply(mixed_lengths);

#ifdef OLKS_HAVE_FFTW_DOUBLE
void fftw_c2c(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  olks::bench::run_fftw<double, fftw_complex, fftw_complex>(
      st, n, n, n,
      [n](fftw_complex* src, fftw_complex* dst) {
        return fftw_plan_dft_1d(n, src, dst, FFTW_FORWARD, FFTW_MEASURE);
      },
      [n](fftw_complex* x) { wave(&x[0][0], n); });
}

void BM_fftw_dft_64fc_measure(benchmark::State& st) { fftw_c2c(st); }
BENCHMARK(BM_fftw_dft_64fc_measure)->Apply(lengths);
void BM_fftw_dft_1d_mixed_measure(benchmark::State& st) { fftw_c2c(st); }
BENCHMARK(BM_fftw_dft_1d_mixed_measure)->Apply(mixed_lengths);
#endif

}  // namespace
