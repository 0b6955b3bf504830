// Scaled integer addition at 64 Ki elements beside a plain loop of the same rule, compiled at -O3:
// saturating (scale factor 0) and halving with ties to even (scale factor 1).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

namespace {

constexpr int kLen = 1 << 16;

template <class T>
std::vector<T> noise(std::uint64_t seed) {
  // The generator is seeded by the caller with a fixed number, so the library run and the plain
  // run add exactly the same vectors.
  std::mt19937_64 g(seed);
  std::vector<T> v(kLen);
  // The cast keeps the low bits of a 64-bit draw, so values cover the whole range of T and sums
  // often leave it.
  for (auto& x : v) x = static_cast<T>(g());
  return v;
}

// W must be wider than T so that the sum of two elements is exact before it is clamped: 32 bits
// for 16s and 64 bits for 32s.
template <class T, class W>
void plain_loop(const T* a, const T* b, T* d, int n, int s) {
  constexpr W lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  // The scale is tested once, outside the loops, which leaves each loop body uniform for the
  // vectorizer. Every s other than 0 takes the halving branch.
  if (s == 0) {
    for (int i = 0; i < n; ++i) {
      const W r = W{a[i]} + W{b[i]};
      // For 16-bit data 32767 + 1 gives 32768 in W and is stored as 32767.
      d[i] = static_cast<T>(r < lo ? lo : r > hi ? hi : r);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      const W r = W{a[i]} + W{b[i]};
      // Adds 1 before the shift only when the floored half is odd, so ties go to even: r = 3 gives
      // (3 + 1) >> 1 = 2, and r = 5 gives 5 >> 1 = 2.
      const W v = (r + ((r >> 1) & 1)) >> 1;
      d[i] = static_cast<T>(v < lo ? lo : v > hi ? hi : v);
    }
  }
}

template <class T>
void run(benchmark::State& st, OlkStatus (*f)(const T*, const T*, T*, int, int)) {
  const auto a = noise<T>(1), b = noise<T>(2);
  std::vector<T> d(kLen);
  const int s = static_cast<int>(st.range(0));
  for (auto _ : st) {
    f(a.data(), b.data(), d.data(), kLen, s);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

template <class T, class W>
void run_plain(benchmark::State& st) {
  const auto a = noise<T>(1), b = noise<T>(2);
  std::vector<T> d(kLen);
  const int s = static_cast<int>(st.range(0));
  for (auto _ : st) {
    plain_loop<T, W>(a.data(), b.data(), d.data(), kLen, s);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

void BM_olksAdd_16s_Sfs(benchmark::State& st) { run<Olk16s>(st, olksAdd_16s_Sfs); }
void BM_plain_add_16s(benchmark::State& st) { run_plain<Olk16s, std::int32_t>(st); }
void BM_olksAdd_32s_Sfs(benchmark::State& st) { run<Olk32s>(st, olksAdd_32s_Sfs); }
void BM_plain_add_32s(benchmark::State& st) { run_plain<Olk32s, std::int64_t>(st); }

}  // namespace

BENCHMARK(BM_olksAdd_16s_Sfs)->ArgName("sf")->Arg(0)->Arg(1);
BENCHMARK(BM_plain_add_16s)->ArgName("sf")->Arg(0)->Arg(1);
BENCHMARK(BM_olksAdd_32s_Sfs)->ArgName("sf")->Arg(0)->Arg(1);
BENCHMARK(BM_plain_add_32s)->ArgName("sf")->Arg(0)->Arg(1);
