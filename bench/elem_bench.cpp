// Exponential, logarithm and arctangent beside glibc's vector math library (libmvec: the SSE2 "b"
// variants and, where the machine has AVX2, the eight- and four-lane "d" variants) and SLEEF's SSE2 kernels, at 64 Ki and 1 Mi elements. Each benchmark also reports
// max_ulp: the largest distance of its results on the benchmark input from the long double function
// rounded to the element type. Inputs: exp on [-80, 80] (double [-700, 700]), log and sqrt on
// 2^[-60, 60], cbrt on +-2^[-60, 60], atan on [-10, 10]. Buffers are 32-byte aligned. The square roots
// are also set beside a plain loop of std::sqrt built with -O3 (no -march), and the complex and 16-bit
// roots are recorded alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <type_traits>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <random>
#include <vector>

#include <olks.h>
#ifdef OLKS_HAVE_SLEEF
#include <sleef.h>
#endif

extern "C" {
// These follow the x86 vector function naming: N means unmasked, the digit is the number of lanes,
// and each v stands for one vector argument. _ZGVbN4v_expf therefore maps four floats to four
// floats. They are declared by hand so that they can be called directly with intrinsic types.
__m128 _ZGVbN4v_cbrtf(__m128);
__m128 _ZGVbN4v_expf(__m128);
__m128 _ZGVbN4v_logf(__m128);
__m128 _ZGVbN4v_atanf(__m128);
__m128d _ZGVbN2v_exp(__m128d);
__m128d _ZGVbN2v_log(__m128d);
__m128d _ZGVbN2v_atan(__m128d);
__m256 _ZGVdN8v_expf(__m256);
__m256 _ZGVdN8v_logf(__m256);
__m256 _ZGVdN8v_atanf(__m256);
__m256d _ZGVdN4v_exp(__m256d);
__m256d _ZGVdN4v_log(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
}

namespace {

// Selects both the input range in input() and the reference function in max_ulp(), so a benchmark
// must pass the value that matches the function it runs.
enum class Fn { Exp, Ln, Atan, Sqrt, Cbrt };

// The generator is seeded with a constant, so every contender for the same function, type and size
// gets the same vector.
template <class T>
std::vector<T> input(Fn f, std::size_t n) {
  std::mt19937_64 g(1);
  std::vector<T> v(n);
  for (auto& x : v) {
    const double u = std::uniform_real_distribution<double>(-1, 1)(g);
    // The exponential ranges keep results finite and normal: e^80 is about 5.5e34, below the float
    // limit of 3.4e38, and e^-80 is still a normal float. Logarithm and roots use 2^(60u) to
    // spread inputs evenly over exponents; u = 0.5 gives 2^30. For the cube root the sign follows
    // u, so u = -0.5 gives -2^-30.
    x = static_cast<T>(f == Fn::Exp ? u * (sizeof(T) == 4 ? 80 : 700)
                       : f == Fn::Ln || f == Fn::Sqrt ? std::exp2(60 * u)
                       : f == Fn::Cbrt ? std::exp2(60 * u) * (u < 0 ? -1 : 1) : 10 * u);
  }
  return v;
}

// Measures error in representable steps. For two values of the same sign, the difference of their
// bit patterns read as integers is the number of steps between them: 1.0f is 0x3F800000 and the
// next float 0x3F800001, a distance of 1.
template <class T>
std::uint64_t max_ulp(Fn f, const T* x, const T* y, std::size_t n) {
  std::uint64_t worst = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const long double v = x[i];
    // The reference is computed in long double and rounded once to T, so a correctly rounded
    // result normally scores 0.
    const T ref = static_cast<T>(f == Fn::Exp ? expl(v) : f == Fn::Ln ? logl(v) : f == Fn::Sqrt ? sqrtl(v)
                                 : f == Fn::Cbrt ? cbrtl(v) : atanl(v));
    using I = std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>;
    I a, b;
    // memcpy reads the bits without breaking the aliasing rules, as a pointer cast would.
    std::memcpy(&a, &y[i], sizeof a);
    std::memcpy(&b, &ref, sizeof b);
    const auto d = static_cast<std::uint64_t>(a > b ? a - b : b - a);
    if (d > worst) worst = d;
  }
  return worst;
}

// Owns an uninitialised block of n elements from the library's allocator and frees it on
// destruction. Callers fill it themselves.
template <class T>
struct Buf {
  explicit Buf(std::size_t n) : n(n), p(reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(n * sizeof(T))))) {}
  ~Buf() { olksFree(p); }
  std::size_t n;
  T* p;
};

// run(src, dst, n) computes the whole vector.
template <class T, class Run>
void bench(benchmark::State& st, Fn f, Run run) {
  const auto n = static_cast<std::size_t>(st.range(0));
  // Inputs are generated in a vector and then copied into a Buf, because the vector loops below
  // use aligned loads and stores, which fault on a misaligned address.
  const auto in = input<T>(f, n);
  Buf<T> a(n), d(n);
  std::memcpy(a.p, in.data(), n * sizeof(T));
  for (auto _ : st) {
    run(a.p, d.p, n);
    benchmark::ClobberMemory();
  }
  // Accuracy is checked once, after the loop, on the output of the last iteration, so the slow
  // long double reference does not count in the time.
  st.counters["max_ulp"] = static_cast<double>(max_ulp(f, a.p, d.p, n));
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The kernel is a template argument, so each instantiation calls it directly and not through a
// run-time pointer. There is no tail loop: n must be a multiple of 4 and both pointers 16-byte
// aligned. The sizes used, 65536 and 1048576, satisfy this.
template <auto V>
void lanes4(const float* a, float* d, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 4) _mm_store_ps(d + i, V(_mm_load_ps(a + i)));
}
// The same for two doubles per step, so n must be even.
template <auto V>
void lanes2(const double* a, double* d, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 2) _mm_store_pd(d + i, V(_mm_load_pd(a + i)));
}

// The AVX2 variants: only where the machine has AVX2 (the caller is compiled for it, the rest is not).
template <auto V>
__attribute__((target("avx2"))) void lanes8(const float* a, float* d, std::size_t n) {
  // Aligned 256-bit access needs 32-byte alignment, and n must be a multiple of 8.
  for (std::size_t i = 0; i < n; i += 8) _mm256_store_ps(d + i, V(_mm256_load_ps(a + i)));
}
template <auto V>
__attribute__((target("avx2"))) void lanes4d(const double* a, double* d, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 4) _mm256_store_pd(d + i, V(_mm256_load_pd(a + i)));
}

// Defines one benchmark function and registers it at both sizes. The body is pasted into a lambda
// whose parameters are named a, d and n, so it has to use those names. A comma outside parentheses
// in the body would split the macro argument.
#define OLKS_ELEM_BENCH(name, T, fn, body)                                          \
  void name(benchmark::State& st) { bench<T>(st, fn, [](const T* a, T* d, std::size_t n) { body; }); } \
  BENCHMARK(name)->Arg(1 << 16)->Arg(1 << 20);

// Rows come in pairs, library first and peer second, with the same type and Fn. Both therefore see
// the same input, and their times and max_ulp values can be compared directly.
OLKS_ELEM_BENCH(Exp32f_olks, float, Fn::Exp, olksExp_32f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Exp32f_libmvec, float, Fn::Exp, lanes4<_ZGVbN4v_expf>(a, d, n))
OLKS_ELEM_BENCH(Ln32f_olks, float, Fn::Ln, olksLn_32f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Ln32f_libmvec, float, Fn::Ln, lanes4<_ZGVbN4v_logf>(a, d, n))
OLKS_ELEM_BENCH(Arctan32f_olks, float, Fn::Atan, olksArctan_32f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Arctan32f_libmvec, float, Fn::Atan, lanes4<_ZGVbN4v_atanf>(a, d, n))
OLKS_ELEM_BENCH(Exp64f_olks, double, Fn::Exp, olksExp_64f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Exp64f_libmvec, double, Fn::Exp, lanes2<_ZGVbN2v_exp>(a, d, n))
OLKS_ELEM_BENCH(Ln64f_olks, double, Fn::Ln, olksLn_64f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Ln64f_libmvec, double, Fn::Ln, lanes2<_ZGVbN2v_log>(a, d, n))
OLKS_ELEM_BENCH(Arctan64f_olks, double, Fn::Atan, olksArctan_64f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Arctan64f_libmvec, double, Fn::Atan, lanes2<_ZGVbN2v_atan>(a, d, n))
OLKS_ELEM_BENCH(Sqrt32f_olks, float, Fn::Sqrt, olksSqrt_32f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Sqrt32f_loop, float, Fn::Sqrt, for (std::size_t i = 0; i < n; ++i) d[i] = std::sqrt(a[i]))
OLKS_ELEM_BENCH(Sqrt64f_olks, double, Fn::Sqrt, olksSqrt_64f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Sqrt64f_loop, double, Fn::Sqrt, for (std::size_t i = 0; i < n; ++i) d[i] = std::sqrt(a[i]))
OLKS_ELEM_BENCH(Cubrt32f_olks, float, Fn::Cbrt, olksCubrt_32f(a, d, static_cast<int>(n)))
OLKS_ELEM_BENCH(Cubrt32f_libmvec, float, Fn::Cbrt, lanes4<_ZGVbN4v_cbrtf>(a, d, n))

#define OLKS_ELEM_BENCH_AVX2(name, T, fn, body)                                     \
  void name(benchmark::State& st) {                                                 \
    if (!__builtin_cpu_supports("avx2")) return st.SkipWithError("no AVX2");        \
    bench<T>(st, fn, [](const T* a, T* d, std::size_t n) { body; });                \
  }                                                                                 \
  BENCHMARK(name)->Arg(1 << 16)->Arg(1 << 20);

OLKS_ELEM_BENCH_AVX2(Exp32f_libmvec_avx2, float, Fn::Exp, lanes8<_ZGVdN8v_expf>(a, d, n))
OLKS_ELEM_BENCH_AVX2(Ln32f_libmvec_avx2, float, Fn::Ln, lanes8<_ZGVdN8v_logf>(a, d, n))
OLKS_ELEM_BENCH_AVX2(Arctan32f_libmvec_avx2, float, Fn::Atan, lanes8<_ZGVdN8v_atanf>(a, d, n))
OLKS_ELEM_BENCH_AVX2(Exp64f_libmvec_avx2, double, Fn::Exp, lanes4d<_ZGVdN4v_exp>(a, d, n))
OLKS_ELEM_BENCH_AVX2(Ln64f_libmvec_avx2, double, Fn::Ln, lanes4d<_ZGVdN4v_log>(a, d, n))
OLKS_ELEM_BENCH_AVX2(Arctan64f_libmvec_avx2, double, Fn::Atan, lanes4d<_ZGVdN4v_atan>(a, d, n))

// Complex and 16-bit roots: throughput only.
template <class T, class Run>
void bench_plain(benchmark::State& st, Run run) {
  const auto n = static_cast<std::size_t>(st.range(0));
  Buf<T> a(n), d(n);
  // The block is first filled as plain 16-bit words, which suits both Olk16s and Olk16sc; the
  // complex type simply takes two words per element.
  auto* p = reinterpret_cast<std::uint16_t*>(a.p);
  // A multiplicative hash scatters the values without a random generator. i = 1 gives 2654435761
  // >> 17 = 20251; the cast keeps the low 16 bits, so about half the words are negative when read
  // as signed.
  for (std::size_t i = 0; i < n * sizeof(T) / 2; ++i) p[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 17);
  // Complex floats replace that pattern, since arbitrary bits could form NaNs or subnormals that
  // distort the timing. Real parts run from 1 to 97 and imaginary parts from -20 to 24.
  if constexpr (std::is_same_v<T, Olk32fc>) for (std::size_t i = 0; i < n; ++i) a.p[i] = {1.0f + i % 97, 0.5f * (i % 89) - 20};
  for (auto _ : st) {
    run(a.p, d.p, n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}
void Sqrt32fc_olks(benchmark::State& st) {
  bench_plain<Olk32fc>(st, [](const Olk32fc* a, Olk32fc* d, std::size_t n) { olksSqrt_32fc(a, d, static_cast<int>(n)); });
}
void Sqrt32fc_loop(benchmark::State& st) {
  bench_plain<Olk32fc>(st, [](const Olk32fc* a, Olk32fc* d, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      // Goes through std::complex to reach the standard library's complex root, then copies the
      // two parts back into the library's own struct.
      const auto r = std::sqrt(std::complex<float>(a[i].re, a[i].im));
      d[i] = {r.real(), r.imag()};
    }
  });
}
void Sqrt16s_olks(benchmark::State& st) {
  bench_plain<Olk16s>(st, [](const Olk16s* a, Olk16s* d, std::size_t n) { olksSqrt_16s_Sfs(a, d, static_cast<int>(n), 0); });
}
void Sqrt16sc_olks(benchmark::State& st) {
  bench_plain<Olk16sc>(st, [](const Olk16sc* a, Olk16sc* d, std::size_t n) { olksSqrt_16sc_Sfs(a, d, static_cast<int>(n), 1); });
}
BENCHMARK(Sqrt32fc_olks)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Sqrt32fc_loop)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Sqrt16s_olks)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Sqrt16sc_olks)->Arg(1 << 16)->Arg(1 << 20);

#ifdef OLKS_HAVE_SLEEF
// The suffix of a SLEEF name gives its error bound in tenths of an ulp: u05 is 0.5, u10 is 1.0 and
// u35 is 3.5. The Ln32f and Arctan32f rows use u35 kernels, so read their speed together with
// max_ulp.
OLKS_ELEM_BENCH(Sqrt32f_sleef, float, Fn::Sqrt, lanes4<Sleef_sqrtf4_u05sse2>(a, d, n))
OLKS_ELEM_BENCH(Sqrt64f_sleef, double, Fn::Sqrt, lanes2<Sleef_sqrtd2_u05sse2>(a, d, n))
OLKS_ELEM_BENCH(Cubrt32f_sleef, float, Fn::Cbrt, lanes4<Sleef_cbrtf4_u10sse2>(a, d, n))
OLKS_ELEM_BENCH(Exp32f_sleef, float, Fn::Exp, lanes4<Sleef_expf4_u10sse2>(a, d, n))
OLKS_ELEM_BENCH(Ln32f_sleef, float, Fn::Ln, lanes4<Sleef_logf4_u35sse2>(a, d, n))
OLKS_ELEM_BENCH(Arctan32f_sleef, float, Fn::Atan, lanes4<Sleef_atanf4_u35sse2>(a, d, n))
OLKS_ELEM_BENCH(Exp64f_sleef, double, Fn::Exp, lanes2<Sleef_expd2_u10sse2>(a, d, n))
OLKS_ELEM_BENCH(Ln64f_sleef, double, Fn::Ln, lanes2<Sleef_logd2_u10sse2>(a, d, n))
OLKS_ELEM_BENCH(Arctan64f_sleef, double, Fn::Atan, lanes2<Sleef_atand2_u10sse2>(a, d, n))
#endif

}  // namespace

// Magnitudes and power spectra of complex floats and 16-bit complex values, beside libmvec's hypotf,
// VOLK and a plain -O3 loop.
extern "C" __m128 _ZGVbN4vv_hypotf(__m128, __m128);
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Both parts lie between -100 and 100. The fixed seed gives every complex-float row the same
// points.
void cplx_input(Olk32fc* z, std::size_t n) {
  std::mt19937_64 g(2);
  std::uniform_real_distribution<float> u(-100, 100);
  for (std::size_t i = 0; i < n; ++i) z[i] = {u(g), u(g)};
}

// Driver for functions that turn a complex vector into a float vector. S is the complex source
// type; the result is always one float per element. No accuracy is reported here.
template <class S, class Run>
void bench_cplx(benchmark::State& st, Run run) {
  const auto n = static_cast<std::size_t>(st.range(0));
  Buf<S> a(n);
  Buf<float> d(n);
  // The branch is chosen at compile time by the source type. The 16-bit data covers the whole
  // range with two different strides: i = 0 gives (-32768, -32768) and i = 1 gives (-24849, 6425).
  if constexpr (std::is_same_v<S, Olk32fc>) cplx_input(a.p, n);
  else for (std::size_t i = 0; i < n; ++i) a.p[i] = {static_cast<Olk16s>(i * 7919 % 65536 - 32768), static_cast<Olk16s>(i * 104729 % 65536 - 32768)};
  for (auto _ : st) {
    run(a.p, d.p, n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void Magnitude32fc_olks(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) { olksMagnitude_32fc(a, d, static_cast<int>(n)); });
}
void Magnitude32fc_libmvec(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    const float* p = reinterpret_cast<const float*>(a);
    for (std::size_t i = 0; i < n; i += 4) {
      // Two registers hold four interleaved values, re0 im0 re1 im1 and re2 im2 re3 im3. The first
      // shuffle gathers the four real parts, the second the four imaginary parts. The offset is 2
      // * i because p counts floats, two per element.
      const __m128 x = _mm_load_ps(p + 2 * i), y = _mm_load_ps(p + 2 * i + 4);
      _mm_store_ps(d + i, _ZGVbN4vv_hypotf(_mm_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0)),
                                            _mm_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1))));
    }
  });
}
void Magnitude32fc_loop(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    // Squares directly, without the rescaling that hypotf uses against overflow. With parts up to
    // 100 the sum stays at or below 20000, so nothing is lost on this input.
    for (std::size_t i = 0; i < n; ++i) d[i] = std::sqrt(a[i].re * a[i].re + a[i].im * a[i].im);
  });
}
void PowerSpectr32fc_olks(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) { olksPowerSpectr_32fc(a, d, static_cast<int>(n)); });
}
void PowerSpectr32fc_loop(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = a[i].re * a[i].re + a[i].im * a[i].im;
  });
}
void Magnitude16sc32f_olks(benchmark::State& st) {
  bench_cplx<Olk16sc>(st, [](const Olk16sc* a, float* d, std::size_t n) { olksMagnitude_16sc32f(a, d, static_cast<int>(n)); });
}
// The extra size of 4096 elements, 32 KiB of input, is run only for the library and VOLK rows of
// the complex-float functions.
BENCHMARK(Magnitude32fc_olks)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Magnitude32fc_libmvec)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Magnitude32fc_loop)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(PowerSpectr32fc_olks)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(PowerSpectr32fc_loop)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Magnitude16sc32f_olks)->Arg(1 << 16)->Arg(1 << 20);
#ifdef OLKS_HAVE_VOLK
void Magnitude32fc_volk(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    // The cast reads the library's re, im pairs as VOLK's complex type; both are two consecutive
    // floats. As in VOLK generally, the output comes first.
    volk_32fc_magnitude_32f(d, reinterpret_cast<const lv_32fc_t*>(a), static_cast<unsigned>(n));
  });
}
void PowerSpectr32fc_volk(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    volk_32fc_magnitude_squared_32f(d, reinterpret_cast<const lv_32fc_t*>(a), static_cast<unsigned>(n));
  });
}
void Magnitude16sc32f_volk(benchmark::State& st) {
  bench_cplx<Olk16sc>(st, [](const Olk16sc* a, float* d, std::size_t n) {
    // The scalar 1.0f leaves the magnitude unscaled, so the result corresponds to the library row.
    volk_16ic_s32f_magnitude_32f(d, reinterpret_cast<const lv_16sc_t*>(a), 1.0f, static_cast<unsigned>(n));
  });
}
BENCHMARK(Magnitude32fc_volk)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(PowerSpectr32fc_volk)->Arg(1 << 12)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Magnitude16sc32f_volk)->Arg(1 << 16)->Arg(1 << 20);
#endif

}  // namespace

// Phase and polar-to-Cartesian of complex floats beside libmvec's atan2f and a plain sin/cos loop.
extern "C" __m128 _ZGVbN4vv_atan2f(__m128, __m128);

namespace {

// Uses the same driver and input as the magnitude rows, so points fall in all four quadrants.
void Phase32fc_olks(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) { olksPhase_32fc(a, d, static_cast<int>(n)); });
}
void Phase32fc_libmvec(benchmark::State& st) {
  bench_cplx<Olk32fc>(st, [](const Olk32fc* a, float* d, std::size_t n) {
    const float* p = reinterpret_cast<const float*>(a);
    for (std::size_t i = 0; i < n; i += 4) {
      const __m128 x = _mm_load_ps(p + 2 * i), y = _mm_load_ps(p + 2 * i + 4);
      // atan2f takes the imaginary part first, so the two shuffles stand in the opposite order to
      // the hypotf call, where the order made no difference.
      _mm_store_ps(d + i, _ZGVbN4vv_atan2f(_mm_shuffle_ps(x, y, _MM_SHUFFLE(3, 1, 3, 1)),
                                            _mm_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0))));
    }
  });
}
// A separate driver is needed because this conversion has two float inputs and a complex output,
// the reverse of bench_cplx.
template <class Run>
void bench_p2c(benchmark::State& st, Run run) {
  const auto n = static_cast<std::size_t>(st.range(0));
  Buf<float> mg(n), ph(n);
  Buf<Olk32fc> d(n);
  // Magnitudes cycle through 1 to 13. Phases cycle through 1000 steps from -3.1 to about 3.17,
  // close to one full turn, so sine and cosine are exercised in every quadrant.
  for (std::size_t i = 0; i < n; ++i) { mg.p[i] = 1.0f + static_cast<float>(i % 13); ph.p[i] = static_cast<float>(i % 1000) * 0.00628f - 3.1f; }
  for (auto _ : st) {
    run(mg.p, ph.p, d.p, n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}
void PolarToCart32fc_olks(benchmark::State& st) {
  bench_p2c(st, [](const float* m, const float* p, Olk32fc* d, std::size_t n) { olksPolarToCart_32fc(m, p, d, static_cast<int>(n)); });
}
void PolarToCart32fc_loop(benchmark::State& st) {
  bench_p2c(st, [](const float* m, const float* p, Olk32fc* d, std::size_t n) {
    // Baseline that makes one cosine and one sine call in the source for each element, with no
    // hand-written vector code.
    for (std::size_t i = 0; i < n; ++i) d[i] = {m[i] * std::cos(p[i]), m[i] * std::sin(p[i])};
  });
}
BENCHMARK(Phase32fc_olks)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(Phase32fc_libmvec)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(PolarToCart32fc_olks)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(PolarToCart32fc_loop)->Arg(1 << 16)->Arg(1 << 20);

}  // namespace
