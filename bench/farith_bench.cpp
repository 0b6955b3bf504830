// Floating-point arithmetic beside VOLK's matching kernels and a plain loop built with -O3 (no
// -march: the same SSE2 baseline as the library). Buffers are 32-byte aligned, out of place.
#include <benchmark/benchmark.h>

#include <cstddef>

#include <olks.h>
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Compares element-wise arithmetic across implementations at equal sizes. Each row passes a lambda
// to run, which builds one set of two inputs and a destination, calls the lambda once per
// iteration and reports items and bytes. Inputs are never written by the kernels, so every
// iteration computes the same results from the same values.
template <class T>
struct Buffers {
  explicit Buffers(int n)
      : n(n), a(reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(n * sizeof(T))))),
        b(reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(n * sizeof(T))))),
        d(reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(n * sizeof(T))))) {
    auto* pa = reinterpret_cast<float*>(a);
    auto* pb = reinterpret_cast<float*>(b);
    // Fills by float, so a complex buffer gets 2n values with real and imaginary parts
    // alternating. a spans 1.00 to 1.96 and b spans 1.12 to 2.00, which keeps divisors away from
    // zero and real quotients between 0.5 and 1.75. The periods 97 and 89 differ, so the pairings
    // vary along the buffer.
    for (std::size_t k = 0; k < n * sizeof(T) / sizeof(float); ++k) {
      pa[k] = 1.0f + static_cast<float>(k % 97) * 0.01f;
      pb[k] = 2.0f - static_cast<float>(k % 89) * 0.01f;
    }
  }
  // The struct owns all three buffers. Kernels take it by reference because destroying a copy
  // would free the same pointers again.
  ~Buffers() { olksFree(a); olksFree(b); olksFree(d); }
  int n;
  T *a, *b, *d;
};

template <class T, class F>
void run(benchmark::State& st, F f) {
  Buffers<T> buf(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    f(buf);
    // Exposes the destination pointer, so that the clobber after it makes the compiler treat the
    // stores as observable and keep them.
    benchmark::DoNotOptimize(buf.d);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  // Charges three elements' worth of bytes per item whichever kernel runs: 12 bytes for Olk32f, 24
  // for Olk32fc.
  st.SetBytesProcessed(st.iterations() * st.range(0) * static_cast<std::int64_t>(3 * sizeof(T)));
}

using B32 = Buffers<Olk32f>;
using B32c = Buffers<Olk32fc>;

void Mul32f_olks(benchmark::State& st) { run<Olk32f>(st, [](B32& b) { olksMul_32f(b.a, b.b, b.d, b.n); }); }
void Mul32f_loop(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { for (int k = 0; k < b.n; ++k) b.d[k] = b.a[k] * b.b[k]; });
}
void Add32f_olks(benchmark::State& st) { run<Olk32f>(st, [](B32& b) { olksAdd_32f(b.a, b.b, b.d, b.n); }); }
void Add32f_loop(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { for (int k = 0; k < b.n; ++k) b.d[k] = b.a[k] + b.b[k]; });
}
void Mul32fc_olks(benchmark::State& st) { run<Olk32fc>(st, [](B32c& b) { olksMul_32fc(b.a, b.b, b.d, b.n); }); }
void Mul32fc_loop(benchmark::State& st) {
  run<Olk32fc>(st, [](B32c& b) {
    for (int k = 0; k < b.n; ++k) {
      const Olk32fc x = b.a[k], y = b.b[k];
      // x and y are copied out before d is written, and the two parts follow (1+2i)(3+4i) = (3-8)
      // + (4+6)i = -5+10i.
      b.d[k] = Olk32fc{x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
    }
  });
}
void MulC32f_olks(benchmark::State& st) { run<Olk32f>(st, [](B32& b) { olksMulC_32f(b.a, 1.5f, b.d, b.n); }); }
void MulC32f_loop(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { for (int k = 0; k < b.n; ++k) b.d[k] = b.a[k] * 1.5f; });
}

// b.b goes first here, whereas the loop and VOLK rows divide a by b. Keep this order when editing,
// since swapping it would change which buffer is the divisor.
void Div32f_olks(benchmark::State& st) { run<Olk32f>(st, [](B32& b) { olksDiv_32f(b.b, b.a, b.d, b.n); }); }
void Div32f_loop(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { for (int k = 0; k < b.n; ++k) b.d[k] = b.a[k] / b.b[k]; });
}
void Div32fc_olks(benchmark::State& st) { run<Olk32fc>(st, [](B32c& b) { olksDiv_32fc(b.b, b.a, b.d, b.n); }); }

#ifdef OLKS_HAVE_VOLK
void Div32f_volk(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { volk_32f_x2_divide_32f(b.d, b.a, b.b, static_cast<unsigned>(b.n)); });
}
void Div32fc_volk(benchmark::State& st) {
  run<Olk32fc>(st, [](B32c& b) {
    // The casts only reinterpret the re, im pairs as VOLK's complex type; no data is converted.
    // The destination comes first, then dividend and divisor.
    volk_32fc_x2_divide_32fc(reinterpret_cast<lv_32fc_t*>(b.d), reinterpret_cast<const lv_32fc_t*>(b.a),
                             reinterpret_cast<const lv_32fc_t*>(b.b), static_cast<unsigned>(b.n));
  });
}
void Mul32f_volk(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { volk_32f_x2_multiply_32f(b.d, b.a, b.b, static_cast<unsigned>(b.n)); });
}
void Add32f_volk(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { volk_32f_x2_add_32f(b.d, b.a, b.b, static_cast<unsigned>(b.n)); });
}
void Mul32fc_volk(benchmark::State& st) {
  run<Olk32fc>(st, [](B32c& b) {
    volk_32fc_x2_multiply_32fc(reinterpret_cast<lv_32fc_t*>(b.d), reinterpret_cast<const lv_32fc_t*>(b.a),
                               reinterpret_cast<const lv_32fc_t*>(b.b), static_cast<unsigned>(b.n));
  });
}
void MulC32f_volk(benchmark::State& st) {
  run<Olk32f>(st, [](B32& b) { volk_32f_s32f_multiply_32f(b.d, b.a, 1.5f, static_cast<unsigned>(b.n)); });
}
#endif

}  // namespace

// Used by all rows except division, which runs at 1 << 16 alone. The largest size needs 8 MiB per
// complex buffer, well within the int passed to olksMalloc_8u.
#define OLKS_FARITH_SIZES ->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)
BENCHMARK(Mul32f_olks) OLKS_FARITH_SIZES;
BENCHMARK(Mul32f_loop) OLKS_FARITH_SIZES;
BENCHMARK(Add32f_olks) OLKS_FARITH_SIZES;
BENCHMARK(Add32f_loop) OLKS_FARITH_SIZES;
BENCHMARK(Mul32fc_olks) OLKS_FARITH_SIZES;
BENCHMARK(Mul32fc_loop) OLKS_FARITH_SIZES;
BENCHMARK(MulC32f_olks) OLKS_FARITH_SIZES;
BENCHMARK(MulC32f_loop) OLKS_FARITH_SIZES;
BENCHMARK(Div32f_olks)->Arg(1 << 16);
BENCHMARK(Div32f_loop)->Arg(1 << 16);
BENCHMARK(Div32fc_olks)->Arg(1 << 16);
#ifdef OLKS_HAVE_VOLK
BENCHMARK(Div32f_volk)->Arg(1 << 16);
BENCHMARK(Div32fc_volk)->Arg(1 << 16);
BENCHMARK(Mul32f_volk) OLKS_FARITH_SIZES;
BENCHMARK(Add32f_volk) OLKS_FARITH_SIZES;
BENCHMARK(Mul32fc_volk) OLKS_FARITH_SIZES;
BENCHMARK(MulC32f_volk) OLKS_FARITH_SIZES;
#endif
