// Integer division throughput (elements per second) at 64 Ki elements, divisors never zero.
#include <benchmark/benchmark.h>

#include <vector>

#include <olks.h>

namespace {

constexpr int kN = 1 << 16;

template <class T>
std::vector<T> nonzero(unsigned seed) {
  std::vector<T> v(kN);
  for (auto& x : v) {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is well defined and repeats for a
    // given seed.
    seed = seed * 1103515245u + 12345u;
    // The shift drops the low bits, which have short periods in such a generator. The result lies
    // in 1 to 200, so it fits even an 8-bit unsigned element and is never zero.
    x = static_cast<T>((seed >> 8) % 200 + 1);
  }
  return v;
}

// F is deduced, so exports with different element types share one loop. Both sources come from
// nonzero, so either may act as divisor.
template <class T, class F>
void run(benchmark::State& st, F f, int s) {
  const auto a = nonzero<T>(1), b = nonzero<T>(2);
  std::vector<T> d(kN);
  for (auto _ : st) {
    f(a.data(), b.data(), d.data(), kN, s);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}

void BM_olksDiv_8u_Sfs(benchmark::State& st) { run<Olk8u>(st, olksDiv_8u_Sfs, 0); }
void BM_olksDiv_16s_Sfs(benchmark::State& st) { run<Olk16s>(st, olksDiv_16s_Sfs, 0); }
void BM_olksDiv_32s_Sfs(benchmark::State& st) { run<Olk32s>(st, olksDiv_32s_Sfs, 0); }
// Has its own loop because the second operand is a single constant, not a vector, and does not fit
// run.
void BM_olksDivC_16s_Sfs(benchmark::State& st) {
  const auto a = nonzero<Olk16s>(1);
  std::vector<Olk16s> d(kN);
  for (auto _ : st) {
    olksDivC_16s_Sfs(a.data(), 7, d.data(), kN, 0);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * kN);
}
BENCHMARK(BM_olksDiv_8u_Sfs);
BENCHMARK(BM_olksDiv_16s_Sfs);
BENCHMARK(BM_olksDiv_32s_Sfs);
BENCHMARK(BM_olksDivC_16s_Sfs);

}  // namespace
