// Companding: encoders by scalar rule and SSE2 block; table decoding through the export.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <olks.h>

#include "core/law_kernels.hpp"
#include "rule_bench.hpp"

namespace {

using olks::detail::Path;

// One limit of 1.1 is passed for both sample types. It is slightly above 1.
template <class T>
std::vector<T> samples(std::size_t n) { return olks::bench::uniform_inputs<T>(n, 1.1f); }

// Op is default-constructed and the output is one byte per sample. S is listed separately from Op
// and has to match the sample type that Op was instantiated with.
template <Path P, class Op, class S>
void run_encoder(benchmark::State& st) { olks::bench::run_rule<P, Olk8u>(st, Op{}, samples<S>(4096)); }

template <Path P> void BM_ALawEncode16s(benchmark::State& st) { run_encoder<P, olks::core::ALawEncode<Olk16s>, Olk16s>(st); }
template <Path P> void BM_MuLawEncode16s(benchmark::State& st) { run_encoder<P, olks::core::MuLawEncode<Olk16s>, Olk16s>(st); }
template <Path P> void BM_ALawEncode32f(benchmark::State& st) { run_encoder<P, olks::core::ALawEncode<Olk32f>, Olk32f>(st); }
template <Path P> void BM_MuLawEncode32f(benchmark::State& st) { run_encoder<P, olks::core::MuLawEncode<Olk32f>, Olk32f>(st); }

// Scalar and Simd rows are registered next to each other for each encoder, so the gain of the
// block code can be read from adjacent lines.
BENCHMARK(BM_ALawEncode16s<Path::Scalar>);
BENCHMARK(BM_ALawEncode16s<Path::Simd>);
BENCHMARK(BM_MuLawEncode16s<Path::Scalar>);
BENCHMARK(BM_MuLawEncode16s<Path::Simd>);
BENCHMARK(BM_ALawEncode32f<Path::Scalar>);
BENCHMARK(BM_ALawEncode32f<Path::Simd>);
BENCHMARK(BM_MuLawEncode32f<Path::Scalar>);
BENCHMARK(BM_MuLawEncode32f<Path::Simd>);

void BM_olksALawToLin_8u16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  std::vector<Olk8u> src(static_cast<std::size_t>(n));
  // Since 37 is odd, i * 37 modulo 256 visits all 256 byte codes once in every 256 elements, and
  // 4096 elements cover them 16 times. Neighbouring codes are 37 apart, so lookups do not walk a
  // table in order.
  for (int i = 0; i < n; ++i) src[static_cast<std::size_t>(i)] = static_cast<Olk8u>(i * 37);
  std::vector<Olk16s> dst(static_cast<std::size_t>(n));
  for (auto _ : st) {
    olksALawToLin_8u16s(src.data(), dst.data(), n);
    benchmark::DoNotOptimize(dst.data());
  }
  // Counts decoded samples, so the rate is directly comparable with a per-element cost.
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
}
BENCHMARK(BM_olksALawToLin_8u16s)->Arg(4096);

}  // namespace
