// Half-precision conversions: the scalar rule against the SSE2 blocks, and the exported calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <olks.h>

#include "core/half_kernels.hpp"
#include "rule_bench.hpp"

namespace {

using olks::detail::Path;

// The limit handed to uniform_inputs is 70000, which is above 65504, the largest finite
// half-precision value.
template <class T>
std::vector<T> inputs(std::size_t n) { return olks::bench::uniform_inputs<T>(n, 70000.0f); }

using olks::bench::run_rule;
constexpr std::size_t kLen = 4096;

// The path is a template argument, so the Scalar and Simd instances run the same functor over the
// same number of inputs, and the two rows differ only in P.
template <Path P> void BM_Half16fTo32f(benchmark::State& st) { run_rule<P, Olk32f>(st, olks::core::Half16fTo32f{}, inputs<Olk16f>(kLen)); }
template <Path P> void BM_Half16sTo16f(benchmark::State& st) { run_rule<P, Olk16f>(st, olks::core::Half16sTo16f{true}, inputs<Olk16s>(kLen)); }
template <Path P> void BM_Half32fTo16f(benchmark::State& st) { run_rule<P, Olk16f>(st, olks::core::Half32fTo16f{true}, inputs<Olk32f>(kLen)); }
template <Path P> void BM_Half16fTo16s(benchmark::State& st) {
  run_rule<P, Olk16s>(st, olks::core::Half16fTo16s::make(0, false), inputs<Olk16f>(kLen));
}

BENCHMARK(BM_Half16fTo32f<Path::Scalar>);
BENCHMARK(BM_Half16fTo32f<Path::Simd>);
BENCHMARK(BM_Half16sTo16f<Path::Scalar>);
BENCHMARK(BM_Half16sTo16f<Path::Simd>);
BENCHMARK(BM_Half32fTo16f<Path::Scalar>);
BENCHMARK(BM_Half32fTo16f<Path::Simd>);
BENCHMARK(BM_Half16fTo16s<Path::Scalar>);
BENCHMARK(BM_Half16fTo16s<Path::Simd>);

// Times the public entry point instead of a kernel, so whatever the call does around its loop is
// included. At 64 elements that fixed cost weighs far more per element than at 4096.
void BM_olksConvert_32f16f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto src = inputs<Olk32f>(static_cast<std::size_t>(n));
  std::vector<Olk16f> dst(static_cast<std::size_t>(n));
  for (auto _ : st) {
    olksConvert_32f16f(src.data(), dst.data(), n, 0);  // toward zero: the MXCSR is switched per call
    benchmark::DoNotOptimize(dst.data());
  }
  // Items are elements, not calls: 1000 iterations with n = 64 count as 64000 items, which makes
  // the two lengths comparable.
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
}
BENCHMARK(BM_olksConvert_32f16f)->Arg(64)->Arg(4096);

}  // namespace
