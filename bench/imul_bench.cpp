// Integer multiplication and add-product throughput (elements per second) at 64 Ki elements.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <olks.h>
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

constexpr int kN = 1 << 16;

// Works for real and complex elements alike because it writes raw bytes instead of converting a
// number.
template <class T>
std::vector<T> data(unsigned seed) {
  std::vector<T> v(kN);
  for (auto& x : v) {
    seed = seed * 1103515245u + 12345u;
    // Copies at most the four bytes of seed. A smaller element receives only its first bytes, and
    // one wider than four bytes keeps the zero from the vector's construction in the rest.
    std::memcpy(static_cast<void*>(&x), &seed, sizeof(T) < sizeof(seed) ? sizeof(T) : sizeof(seed));
  }
  return v;
}

// The two sources and the destination have separate types, because the 16u16s product mixes an
// unsigned and a signed operand. Seeds 1 and 2 give the operands different contents.
template <class A, class B, class D, class F>
void run(benchmark::State& st, F f, int s) {
  const auto a = data<A>(1), b = data<B>(2);
  std::vector<D> d(kN);
  for (auto _ : st) {
    f(a.data(), b.data(), d.data(), kN, s);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}

void BM_olksMul_8u_Sfs(benchmark::State& st) { run<Olk8u, Olk8u, Olk8u>(st, olksMul_8u_Sfs, 3); }
void BM_olksMul_16s_Sfs(benchmark::State& st) { run<Olk16s, Olk16s, Olk16s>(st, olksMul_16s_Sfs, 5); }
void BM_olksMul_16u16s_Sfs(benchmark::State& st) { run<Olk16u, Olk16s, Olk16s>(st, olksMul_16u16s_Sfs, 5); }
void BM_olksMul_16sc_Sfs(benchmark::State& st) { run<Olk16sc, Olk16sc, Olk16sc>(st, olksMul_16sc_Sfs, 0); }
void BM_olksMul_32s_Sfs(benchmark::State& st) { run<Olk32s, Olk32s, Olk32s>(st, olksMul_32s_Sfs, 7); }
void BM_olksMul_32sc_Sfs(benchmark::State& st) { run<Olk32sc, Olk32sc, Olk32sc>(st, olksMul_32sc_Sfs, 7); }
BENCHMARK(BM_olksMul_8u_Sfs);
BENCHMARK(BM_olksMul_16s_Sfs);
BENCHMARK(BM_olksMul_16u16s_Sfs);
BENCHMARK(BM_olksMul_16sc_Sfs);
BENCHMARK(BM_olksMul_32s_Sfs);
BENCHMARK(BM_olksMul_32sc_Sfs);

#ifdef OLKS_HAVE_VOLK
// Peer: complex 16-bit product without scaling (its own overflow behaviour).
void BM_volk_16ic_x2_multiply_16ic(benchmark::State& st) {
  // Uses the same seeds as run, so the generator produces the same byte stream for this peer as
  // for olksMul_16sc_Sfs.
  const auto a = data<lv_16sc_t>(1), b = data<lv_16sc_t>(2);
  std::vector<lv_16sc_t> d(kN);
  for (auto _ : st) {
    // VOLK takes the destination first, the reverse of the olks calls, and has no scale argument.
    volk_16ic_x2_multiply_16ic(d.data(), a.data(), b.data(), kN);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_volk_16ic_x2_multiply_16ic);
#endif

void BM_olksAddProduct_32f(benchmark::State& st) {
  // The constant inputs have the exact product 0.75. The vectors are filled once before timing,
  // and d is not reset between iterations.
  std::vector<Olk32f> a(kN, 1.5f), b(kN, 0.5f), d(kN, 0.0f);
  for (auto _ : st) {
    olksAddProduct_32f(a.data(), b.data(), d.data(), kN);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_olksAddProduct_32f);

}  // namespace
