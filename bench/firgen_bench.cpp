// Window-method FIR design (Hamming, normalised). The peer, scipy.signal.firwin, is timed outside this
// program.
#include <benchmark/benchmark.h>

#include <vector>

#include <olks.h>

namespace {

void BM_FIRGenLowpass_64f(benchmark::State& st) {
  const auto n = static_cast<int>(st.range(0));
  std::vector<double> t(static_cast<std::size_t>(n));
  for (auto _ : st) {
    olksFIRGenLowpass_64f(0.2, t.data(), n, olkWindowHamming, 1);
    benchmark::DoNotOptimize(t.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

BENCHMARK(BM_FIRGenLowpass_64f)->Arg(65)->Arg(255)->Arg(1023);

}  // namespace
