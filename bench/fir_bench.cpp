// Single-rate FIR with single-precision taps: olksFIR_32f (Init state, direct path, one thread) beside a
// plain blocked loop of the same filter built for SSE2 and for the build machine. scipy's lfilter on the
// same sizes: bench/fir_lfilter.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

#include "fir_loop.inc"

// Times single-precision and integer-tap FIR filters, each library call beside a plain loop over
// equally seeded data. The float loop runs as two builds of one routine, and BM_plain takes the
// build as a template argument so that both share their setup. This one is defined in
// fir_loop_native.cpp and must stay outside the unnamed namespace, or the declaration would name a
// different function and fail to link. The integer pair shares its tap formula, data seed and
// shift of 15, which must change together.
void plain_fir_native(const float* h, int taps, const float* x, float* y, int len);

namespace {

constexpr int kTaps = 64, kLen = 1 << 20;

std::vector<float> noise(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

void BM_olksFIR_32f(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = noise(kTaps, 1), x = noise(kLen, 2);
  std::vector<float> y(kLen);
  int size = 0;
  olksFIRGetStateSize_32f(kTaps, &size);
  // Sized by the library for this tap count; the state works in this memory, so it has to live
  // until the last olksFIR_32f call.
  std::vector<Olk8u> buf(static_cast<std::size_t>(size));
  OlksFIRState_32f* s = nullptr;
  olksFIRInit_32f(&s, h.data(), kTaps, nullptr, buf.data());
  for (auto _ : st) {
    olksFIR_32f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR_32f)->Unit(benchmark::kMillisecond);

template <void (*Loop)(const float*, int, const float*, float*, int)>
void BM_plain(benchmark::State& st) {
  // The loop is given the kTaps - 1 additional samples that a full window at every output needs.
  // With the same seed, the first kLen samples equal those of BM_olksFIR_32f.
  const auto h = noise(kTaps, 1), x = noise(kLen + kTaps - 1, 2);
  std::vector<float> y(kLen);
  for (auto _ : st) {
    Loop(h.data(), kTaps, x.data(), y.data(), kLen);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain<plain_fir_loop>)->Name("BM_plain_fir_loop_sse2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain<plain_fir_native>)->Name("BM_plain_fir_loop_native")->Unit(benchmark::kMillisecond);

// Integer taps: olksFIR32s_16s_Sfs beside a plain loop of the same rule (modulo-2^32 sums of 16-bit
// products, half-to-even right shift, saturation).
std::vector<Olk16s> noise16(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(static_cast<int>(g() % 20001) - 10000);
  return v;
}

// Each output is computed directly from a full window, so x must hold len + taps - 1 samples. The
// shift s must be at least 1, because the rounding term shifts by s - 1.
__attribute__((noipa)) void plain_int_fir(const Olk16s* h, int taps, const Olk16s* x, Olk16s* y, int len, int s) {
  for (int n = 0; n < len; ++n) {
    // Unsigned, so that overflow wraps modulo 2^32 instead of being undefined. Wrapping is
    // possible here: 64 products of up to 10000 * 10000 can reach 6.4e9.
    std::uint32_t acc = 0;
    // w is the newest sample of the window; w[-k] walks back to x[n] at k = taps - 1.
    const Olk16s* w = x + n + taps - 1;
    for (int k = 0; k < taps; ++k) acc += static_cast<std::uint32_t>(h[k] * w[-k]);
    const auto r = static_cast<std::int32_t>(acc);
    // Adds half minus one, plus one more if the quotient is odd, so ties go to even. With s = 15,
    // 49152 (1.5) becomes 65536 and gives 2, while 81920 (2.5) becomes 98303 and also gives 2. The
    // 64-bit sum cannot overflow near the 32-bit limits.
    const std::int64_t v = (std::int64_t{r} + (std::int64_t{1} << (s - 1)) - 1 + ((r >> s) & 1)) >> s;
    y[n] = static_cast<Olk16s>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
  }
}

void BM_olksFIR32s_16s_Sfs(benchmark::State& st) {
  std::vector<Olk32s> h(kTaps);
  for (int k = 0; k < kTaps; ++k) h[k] = (k * 977) % 20000 - 10000;
  const auto x = noise16(kLen, 2);
  std::vector<Olk16s> y(kLen);
  OlksFIRState32s_16s* s = nullptr;
  olksFIRInitAlloc32s_16s(&s, h.data(), kTaps, 0, nullptr);
  for (auto _ : st) {
    olksFIR32s_16s_Sfs(x.data(), y.data(), kLen, s, 15);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree32s_16s(s);
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR32s_16s_Sfs)->Unit(benchmark::kMillisecond);

void BM_plain_int_fir(benchmark::State& st) {
  std::vector<Olk16s> h(kTaps);
  // The values lie between -10000 and 9999, so the narrowing loses nothing and the taps equal the
  // 32-bit ones of the library run. For example, k = 21 gives 20517 % 20000 - 10000 = -9483.
  for (int k = 0; k < kTaps; ++k) h[k] = static_cast<Olk16s>((k * 977) % 20000 - 10000);
  const auto x = noise16(kLen + kTaps - 1, 2);
  std::vector<Olk16s> y(kLen);
  for (auto _ : st) {
    plain_int_fir(h.data(), kTaps, x.data(), y.data(), kLen, 15);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain_int_fir)->Unit(benchmark::kMillisecond);

}  // namespace
