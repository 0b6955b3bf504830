// Shared runners for transform benchmarks: one library transform on a spec with its work buffer, and
// the FFTW plan of the same kind beside it. Both time the forward call out of place on data written
// before timing, and count n items per call.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <olks.h>
#if defined(OLKS_HAVE_FFTW) || defined(OLKS_HAVE_FFTW_DOUBLE)
#include <fftw3.h>
#endif

namespace olks::bench {

// n complex points, interleaved: x[2k] = sin(0.1 k), x[2k + 1] = cos(0.37 k).
template <class R>
void wave(R* x, int n) {
  for (int k = 0; k < n; ++k) {
    x[2 * k] = std::sin(static_cast<R>(0.1) * k);
    x[2 * k + 1] = std::cos(static_cast<R>(0.37) * k);
  }
}

template <class T>
T* olks_block(std::size_t count) {
  return reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(count * sizeof(T))));
}

// fwd(src, dst, spec, buf) on a spec made by init(&spec) and freed by done(spec), with the work buffer
// that size(spec, &bytes) asks for. fill(src) writes the source block of src_count elements.
template <class Spec, class S, class D, class Init, class Size, class Fwd, class Done, class Fill>
void run_spec(benchmark::State& st, int n, std::size_t src_count, std::size_t dst_count, Init init,
              Size size, Fwd fwd, Done done, Fill fill) {
  Spec* spec = nullptr;
  init(&spec);
  int bytes = 0;
  size(spec, &bytes);
  Olk8u* buf = olksMalloc_8u(bytes > 0 ? bytes : 1);
  S* src = olks_block<S>(src_count);
  D* dst = olks_block<D>(dst_count);
  fill(src);
  for (auto _ : st) {
    fwd(src, dst, spec, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  olksFree(src);
  olksFree(dst);
  olksFree(buf);
  done(spec);
}

template <class R>
struct Fftw;
#ifdef OLKS_HAVE_FFTW
template <>
struct Fftw<float> {
  using Complex = fftwf_complex;
  using Plan = fftwf_plan;
  static void* alloc(std::size_t bytes) { return fftwf_malloc(bytes); }
  static void release(void* p) { fftwf_free(p); }
  static void execute(Plan p) { fftwf_execute(p); }
  static void destroy(Plan p) { fftwf_destroy_plan(p); }
};
#endif
#ifdef OLKS_HAVE_FFTW_DOUBLE
template <>
struct Fftw<double> {
  using Complex = fftw_complex;
  using Plan = fftw_plan;
  static void* alloc(std::size_t bytes) { return fftw_malloc(bytes); }
  static void release(void* p) { fftw_free(p); }
  static void execute(Plan p) { fftw_execute(p); }
  static void destroy(Plan p) { fftw_destroy_plan(p); }
};
#endif

// The FFTW plan made by plan(src, dst) over blocks of src_count S and dst_count D elements, executed
// after fill(src) has written the source (FFTW_MEASURE overwrites the blocks while it plans).
template <class R, class S, class D, class MakePlan, class Fill>
void run_fftw(benchmark::State& st, int n, std::size_t src_count, std::size_t dst_count, MakePlan plan,
              Fill fill) {
  using F = Fftw<R>;
  auto* src = static_cast<S*>(F::alloc(sizeof(S) * src_count));
  auto* dst = static_cast<D*>(F::alloc(sizeof(D) * dst_count));
  const typename F::Plan p = plan(src, dst);
  fill(src);
  for (auto _ : st) {
    F::execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
  F::destroy(p);
  F::release(src);
  F::release(dst);
}

}  // namespace olks::bench
