// Half-precision conversions: the scalar rule against the SSE2 blocks, and the exported calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

#include "core/detail/drive.hpp"
#include "core/half_kernels.hpp"

namespace {

using olks::detail::Path;

template <class T>
std::vector<T> inputs(std::size_t n) {
  std::mt19937 g(7);
  std::vector<T> v(n);
  for (auto& x : v) {
    if constexpr (std::is_floating_point_v<T>) x = std::uniform_real_distribution<T>(-70000, 70000)(g);
    else x = static_cast<T>(g());
  }
  return v;
}

template <Path P, class Op, class S, class D>
void run_rule(benchmark::State& st, const Op& op) {
  const auto n = static_cast<std::size_t>(st.range(0));
  const auto src = inputs<S>(n);
  std::vector<D> dst(n);
  for (auto _ : st) {
    olks::detail::drive_unary<P>(op, src.data(), dst.data(), static_cast<std::ptrdiff_t>(n));
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * st.range(0));
}

template <Path P> void BM_Half16fTo32f(benchmark::State& st) { run_rule<P, olks::core::Half16fTo32f, Olk16f, Olk32f>(st, {}); }
template <Path P> void BM_Half16sTo16f(benchmark::State& st) { run_rule<P, olks::core::Half16sTo16f, Olk16s, Olk16f>(st, {true}); }
template <Path P> void BM_Half32fTo16f(benchmark::State& st) { run_rule<P, olks::core::Half32fTo16f, Olk32f, Olk16f>(st, {true}); }
template <Path P> void BM_Half16fTo16s(benchmark::State& st) {
  run_rule<P, olks::core::Half16fTo16s, Olk16f, Olk16s>(st, olks::core::Half16fTo16s::make(0, false));
}

BENCHMARK(BM_Half16fTo32f<Path::Scalar>)->Arg(4096);
BENCHMARK(BM_Half16fTo32f<Path::Simd>)->Arg(4096);
BENCHMARK(BM_Half16sTo16f<Path::Scalar>)->Arg(4096);
BENCHMARK(BM_Half16sTo16f<Path::Simd>)->Arg(4096);
BENCHMARK(BM_Half32fTo16f<Path::Scalar>)->Arg(4096);
BENCHMARK(BM_Half32fTo16f<Path::Simd>)->Arg(4096);
BENCHMARK(BM_Half16fTo16s<Path::Scalar>)->Arg(4096);
BENCHMARK(BM_Half16fTo16s<Path::Simd>)->Arg(4096);

void BM_olksConvert_32f16f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto src = inputs<Olk32f>(static_cast<std::size_t>(n));
  std::vector<Olk16f> dst(static_cast<std::size_t>(n));
  for (auto _ : st) {
    olksConvert_32f16f(src.data(), dst.data(), n, 0);  // toward zero: the MXCSR is switched per call
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
}
BENCHMARK(BM_olksConvert_32f16f)->Arg(64)->Arg(4096);

}  // namespace
