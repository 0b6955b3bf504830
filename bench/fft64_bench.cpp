// Double-precision FFT, forward, out of place with a caller's work buffer: complex interleaved at
// orders 6, 8, 10, 16 and 20, real to Perm at orders 10 and 16, beside FFTW's double-precision plans
// of the same kind (single thread, FFTW_MEASURE, out of place; r2c for the real transform) where it
// is installed. Compare each library row with the FFTW row of the same order and kind (target: at
// most 1.5 times its time, goal 1.0).
#include <benchmark/benchmark.h>

#include <cmath>

#include <olks.h>
#if defined(OLKS_HAVE_FFTW_DOUBLE)
#include <fftw3.h>
#endif

namespace {

void orders(benchmark::internal::Benchmark* b) { b->Arg(6)->Arg(8)->Arg(10)->Arg(16)->Arg(20); }

// The same samples for every library: N complex values, or 2N reals read in pairs.
void fill(double* x, int n) {
  for (int k = 0; k < n; ++k) {
    x[2 * k] = std::sin(0.1 * k);
    x[2 * k + 1] = std::cos(0.37 * k);
  }
}

// One library form: its specification type, the sample type of source and destination, and the calls.
template <class Spec, class T>
struct Form {
  OlkStatus (*init)(Spec**, int, int, OlkAlgorithmHint);
  OlkStatus (*bufsize)(const Spec*, int*);
  OlkStatus (*fwd)(const T*, T*, const Spec*, Olk8u*);
  OlkStatus (*release)(Spec*);
  int doubles_per_point;
};

template <class Spec, class T>
void run_olks(benchmark::State& st, const Form<Spec, T>& f) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  Spec* spec = nullptr;
  f.init(&spec, order, olkFFTNormNone, olkHintDefault);
  int bytes = 0;
  f.bufsize(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  Olk64f* src = olksMalloc_64f(n * f.doubles_per_point);
  Olk64f* dst = olksMalloc_64f(n * f.doubles_per_point);
  fill(src, n * f.doubles_per_point / 2);
  for (auto _ : st) {
    f.fwd(reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  f.release(spec);
}

void BM_olksFFTFwd_CToC_64fc(benchmark::State& st) {
  run_olks(st, Form<OlksFFTSpec_C_64fc, Olk64fc>{olksFFTInitAlloc_C_64fc, olksFFTGetBufSize_C_64fc, olksFFTFwd_CToC_64fc,
                                                 olksFFTFree_C_64fc, 2});
}
BENCHMARK(BM_olksFFTFwd_CToC_64fc)->Apply(orders);

void BM_olksFFTFwd_RToPerm_64f(benchmark::State& st) {
  run_olks(st, Form<OlksFFTSpec_R_64f, Olk64f>{olksFFTInitAlloc_R_64f, olksFFTGetBufSize_R_64f, olksFFTFwd_RToPerm_64f,
                                               olksFFTFree_R_64f, 1});
}
BENCHMARK(BM_olksFFTFwd_RToPerm_64f)->Arg(10)->Arg(16);

#ifdef OLKS_HAVE_FFTW_DOUBLE
// make: the plan for source and destination of n points.
template <class Make>
void run_fftw(benchmark::State& st, int doubles_per_point, int dst_doubles, const Make& make) {
  const int order = static_cast<int>(st.range(0)), n = 1 << order;
  auto* src = static_cast<double*>(fftw_malloc(sizeof(double) * n * doubles_per_point));
  auto* dst = static_cast<double*>(fftw_malloc(sizeof(double) * dst_doubles));
  const fftw_plan plan = make(n, src, dst);
  fill(src, n * doubles_per_point / 2);
  for (auto _ : st) {
    fftw_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  fftw_destroy_plan(plan);
  fftw_free(src);
  fftw_free(dst);
}

void BM_fftw_dft_1d_measure(benchmark::State& st) {
  run_fftw(st, 2, 2 << st.range(0), [](int n, double* s, double* d) {
    return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(s), reinterpret_cast<fftw_complex*>(d), FFTW_FORWARD,
                            FFTW_MEASURE);
  });
}
BENCHMARK(BM_fftw_dft_1d_measure)->Apply(orders);

void BM_fftw_r2c_1d_measure(benchmark::State& st) {
  run_fftw(st, 1, (1 << st.range(0)) + 2, [](int n, double* s, double* d) {
    return fftw_plan_dft_r2c_1d(n, s, reinterpret_cast<fftw_complex*>(d), FFTW_MEASURE);
  });
}
BENCHMARK(BM_fftw_r2c_1d_measure)->Arg(10)->Arg(16);
#endif

}  // namespace
