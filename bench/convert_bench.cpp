// Conversions on the 16-bit and precision roads (16s -> 32f, 32f -> 16s scaled, 32f <-> 64f) beside
// VOLK's matching kernels where VOLK is installed. Buffers from the library's aligned allocator.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <olks.h>

#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Owns one block from the library's allocator. Copying is deleted because two owners would free
// the same pointer.
template <class T>
struct Buf {
  // The allocator takes its byte count as an int, so n * sizeof(T) must fit one; the largest case
  // here is 1048576 * 8 = 8388608. Filling every element also touches the memory before timing
  // starts.
  Buf(int n, T (*fill)(int)) : p(reinterpret_cast<T*>(olksMalloc_8u(n * static_cast<int>(sizeof(T))))) {
    for (int i = 0; i < n; ++i) p[i] = fill(i);
  }
  ~Buf() { olksFree(p); }
  Buf(const Buf&) = delete;
  Buf& operator=(const Buf&) = delete;
  T* p;
};

Olk16s fill16(int i) { return static_cast<Olk16s>(i * 7919); }
// Cycles through 2001 values from -31250 to 31250 in steps of 31.25. They stay inside the 16-bit
// range, so conversion to Olk16s does not have to clip, while the fractions still make it round.
Olk32f fill32f(int i) { return static_cast<Olk32f>((i % 2001) - 1000) * 31.25f; }
// Steps of 0.3 from -300 to 300; most of these have no exact binary form, so narrowing to 32 bits
// has to round.
Olk64f fill64f(int i) { return static_cast<Olk64f>((i % 2001) - 1000) * 0.3; }

// Shared driver for all rows of this benchmark: S and D are the source and destination element
// types, fs fills the source, and call does one conversion of n elements.
template <class S, class D, class F>
void run(benchmark::State& st, S (*fs)(int), F call) {
  const int n = static_cast<int>(st.range(0));
  Buf<S> src(n, fs);
  // The destination is written once as well, so its first-touch page faults fall outside the loop.
  Buf<D> dst(n, [](int) { return D{}; });
  for (auto _ : st) {
    call(src.p, dst.p, n);
    // Tells the compiler that memory may be read here, so the stores to dst cannot be removed or
    // moved out of the loop.
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  // Bytes count both reading and writing: 1024 elements from 16s to 32f make 1024 * (2 + 4) = 6144
  // per iteration.
  st.SetBytesProcessed(st.iterations() * n * static_cast<std::int64_t>(sizeof(S) + sizeof(D)));
}

void BM_olks_16s32f(benchmark::State& st) {
  run<Olk16s, Olk32f>(st, fill16, [](const Olk16s* s, Olk32f* d, int n) { olksConvert_16s32f(s, d, n); });
}
void BM_olks_32f16s_Sfs(benchmark::State& st) {
  run<Olk32f, Olk16s>(st, fill32f, [](const Olk32f* s, Olk16s* d, int n) { olksConvert_32f16s_Sfs(s, d, n, 1, 0); });
}
void BM_olks_32f64f(benchmark::State& st) {
  run<Olk32f, Olk64f>(st, fill32f, [](const Olk32f* s, Olk64f* d, int n) { olksConvert_32f64f(s, d, n); });
}
void BM_olks_64f32f(benchmark::State& st) {
  run<Olk64f, Olk32f>(st, fill64f, [](const Olk64f* s, Olk32f* d, int n) { olksConvert_64f32f(s, d, n); });
}

// Element counts of 1024, 65536 and 1048576, applied to the library and VOLK rows alike so that
// they can be compared size by size.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20); }

BENCHMARK(BM_olks_16s32f)->Apply(sizes);
BENCHMARK(BM_olks_32f16s_Sfs)->Apply(sizes);
BENCHMARK(BM_olks_32f64f)->Apply(sizes);
BENCHMARK(BM_olks_64f32f)->Apply(sizes);

#ifdef OLKS_HAVE_VOLK
void BM_volk_16i_s32f_convert_32f(benchmark::State& st) {
  run<Olk16s, Olk32f>(st, fill16, [](const Olk16s* s, Olk32f* d, int n) {
    // VOLK takes the destination first, so the pointers are swapped against the library call. The
    // scalar 1.0f leaves the values unscaled.
    volk_16i_s32f_convert_32f(d, s, 1.0f, static_cast<unsigned>(n));
  });
}
void BM_volk_32f_s32f_convert_16i(benchmark::State& st) {
  run<Olk32f, Olk16s>(st, fill32f, [](const Olk32f* s, Olk16s* d, int n) {
    volk_32f_s32f_convert_16i(d, s, 1.0f, static_cast<unsigned>(n));
  });
}
void BM_volk_32f_convert_64f(benchmark::State& st) {
  run<Olk32f, Olk64f>(st, fill32f, [](const Olk32f* s, Olk64f* d, int n) {
    volk_32f_convert_64f(d, s, static_cast<unsigned>(n));
  });
}
void BM_volk_64f_convert_32f(benchmark::State& st) {
  run<Olk64f, Olk32f>(st, fill64f, [](const Olk64f* s, Olk32f* d, int n) {
    volk_64f_convert_32f(d, s, static_cast<unsigned>(n));
  });
}
// The same kernels pinned to VOLK's SSE-level implementations, beside this library's SSE2 baseline.
void BM_volk_sse_16i_s32f_convert_32f(benchmark::State& st) {
  run<Olk16s, Olk32f>(st, fill16, [](const Olk16s* s, Olk32f* d, int n) {
    // The manual form bypasses VOLK's choice of the best kernel for the machine and runs the one
    // named. The a_ prefix marks a kernel that requires aligned pointers, which is why the data
    // must come from Buf.
    volk_16i_s32f_convert_32f_manual(d, s, 1.0f, static_cast<unsigned>(n), "a_sse");
  });
}
void BM_volk_sse2_32f_s32f_convert_16i(benchmark::State& st) {
  run<Olk32f, Olk16s>(st, fill32f, [](const Olk32f* s, Olk16s* d, int n) {
    volk_32f_s32f_convert_16i_manual(d, s, 1.0f, static_cast<unsigned>(n), "a_sse2");
  });
}
void BM_volk_sse2_32f_convert_64f(benchmark::State& st) {
  run<Olk32f, Olk64f>(st, fill32f, [](const Olk32f* s, Olk64f* d, int n) {
    volk_32f_convert_64f_manual(d, s, static_cast<unsigned>(n), "a_sse2");
  });
}
void BM_volk_sse2_64f_convert_32f(benchmark::State& st) {
  run<Olk64f, Olk32f>(st, fill64f, [](const Olk64f* s, Olk32f* d, int n) {
    volk_64f_convert_32f_manual(d, s, static_cast<unsigned>(n), "a_sse2");
  });
}
BENCHMARK(BM_volk_16i_s32f_convert_32f)->Apply(sizes);
BENCHMARK(BM_volk_32f_s32f_convert_16i)->Apply(sizes);
BENCHMARK(BM_volk_32f_convert_64f)->Apply(sizes);
BENCHMARK(BM_volk_64f_convert_32f)->Apply(sizes);
BENCHMARK(BM_volk_sse_16i_s32f_convert_32f)->Apply(sizes);
BENCHMARK(BM_volk_sse2_32f_s32f_convert_16i)->Apply(sizes);
BENCHMARK(BM_volk_sse2_32f_convert_64f)->Apply(sizes);
BENCHMARK(BM_volk_sse2_64f_convert_32f)->Apply(sizes);
#endif

}  // namespace
