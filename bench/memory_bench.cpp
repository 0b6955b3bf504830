// Aligned allocation round trip beside the runtime's own aligned allocator.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <olks.h>

// Times one allocation and its release per iteration, for 256 and 65536 four-byte elements,
// through the library and through std::aligned_alloc.
static void BM_olksMallocFree(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    Olk32f* p = olksMalloc_32f(n);
    benchmark::DoNotOptimize(p);
    olksFree(p);
  }
}
BENCHMARK(BM_olksMallocFree)->Arg(256)->Arg(1 << 16);

static void BM_aligned_alloc(benchmark::State& st) {
  const std::size_t bytes = static_cast<std::size_t>(st.range(0)) * 4;
  for (auto _ : st) {
    // Rounds the size up to a multiple of the alignment: 1024 stays 1024, 1025 would become 1056.
    void* p = std::aligned_alloc(32, (bytes + 31) / 32 * 32);
    benchmark::DoNotOptimize(p);
    std::free(p);
  }
}
BENCHMARK(BM_aligned_alloc)->Arg(256)->Arg(1 << 16);
