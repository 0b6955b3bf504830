// Copy, set and zero beside the runtime's memcpy and memset, at a size that fits the first cache, one
// that fits the second and one far beyond the last. Buffers are 32-byte aligned blocks of the
// library's allocator, written before timing so no page fault is measured. Compare each library row with
// the runtime row of the same size (target: at most 1.1 times its time).
#include <benchmark/benchmark.h>

#include <cstring>

#include <olks.h>

namespace {

struct Buffers {
  Olk8u* src;
  Olk8u* dst;
  explicit Buffers(int bytes) : src(olksMalloc_8u(bytes)), dst(olksMalloc_8u(bytes)) {
    std::memset(src, 0x5A, static_cast<std::size_t>(bytes));
    std::memset(dst, 0xA5, static_cast<std::size_t>(bytes));
  }
  ~Buffers() {
    olksFree(src);
    olksFree(dst);
  }
};

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(4 << 10)->Arg(256 << 10)->Arg(64 << 20);
}

template <class F>
void run(benchmark::State& st, F f) {
  const int bytes = static_cast<int>(st.range(0));
  Buffers b(bytes);
  for (auto _ : st) {
    f(b, bytes);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * bytes);
}

void BM_memcpy(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { std::memcpy(b.dst, b.src, static_cast<std::size_t>(n)); });
}
void BM_olksCopy_8u(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { olksCopy_8u(b.src, b.dst, n); });
}
void BM_memset(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { std::memset(b.dst, 0x3F, static_cast<std::size_t>(n)); });
}
void BM_olksSet_32f(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { olksSet_32f(1.5f, reinterpret_cast<Olk32f*>(b.dst), n / 4); });
}
void BM_memset_zero(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { std::memset(b.dst, 0, static_cast<std::size_t>(n)); });
}
void BM_olksZero_32f(benchmark::State& st) {
  run(st, [](Buffers& b, int n) { olksZero_32f(reinterpret_cast<Olk32f*>(b.dst), n / 4); });
}

}  // namespace

BENCHMARK(BM_memcpy)->Apply(sizes);
BENCHMARK(BM_olksCopy_8u)->Apply(sizes);
BENCHMARK(BM_memset)->Apply(sizes);
BENCHMARK(BM_olksSet_32f)->Apply(sizes);
BENCHMARK(BM_memset_zero)->Apply(sizes);
BENCHMARK(BM_olksZero_32f)->Apply(sizes);
