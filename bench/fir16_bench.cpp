// Single-precision taps on 16-bit data: olksFIR32f_16s_Sfs with 64 taps over 1 Mi samples, one thread, on
// an Init state (direct path) and an InitAlloc state (overlap-save), beside a plain -O3 loop that converts,
// filters in blocks, rounds and saturates.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

#include "fir_loop.inc"

namespace {

constexpr int kTaps = 64, kLen = 1 << 20, kBlock = 4096;

std::vector<float> taps16() {
  std::mt19937 g(1);
  std::uniform_real_distribution<float> u(-0.05f, 0.05f);
  std::vector<float> v(kTaps);
  for (auto& x : v) x = u(g);
  return v;
}
std::vector<Olk16s> samples(std::size_t n) {
  std::mt19937 g(2);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(static_cast<int>(g() % 65536) - 32768);
  return v;
}

template <bool kInitAlloc>
void BM_olksFIR32f_16s_Sfs(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = taps16();
  const auto x = samples(kLen);
  std::vector<Olk16s> y(kLen);
  std::vector<Olk8u> buf;
  OlksFIRState_32f* s = nullptr;
  if (kInitAlloc) {
    olksFIRInitAlloc32f_16s(&s, h.data(), kTaps, nullptr);
  } else {
    int size = 0;
    olksFIRGetStateSize32f_16s(kTaps, &size);
    buf.resize(static_cast<std::size_t>(size));
    olksFIRInit32f_16s(&s, h.data(), kTaps, nullptr, buf.data());
  }
  for (auto _ : st) {
    olksFIR32f_16s_Sfs(x.data(), y.data(), kLen, s, 0);
    benchmark::DoNotOptimize(y.data());
  }
  if (kInitAlloc) olksFIRFree32f_16s(s);
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_olksFIR32f_16s_Sfs<false>)->Name("BM_olksFIR32f_16s_Sfs_direct")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_olksFIR32f_16s_Sfs<true>)->Name("BM_olksFIR32f_16s_Sfs_overlap_save")->Unit(benchmark::kMillisecond);

// Convert a block (with its taps - 1 history samples), filter it with the blocked loop, round and saturate.
__attribute__((noipa)) void plain_fir16(const float* h, const Olk16s* x, Olk16s* y, int len, float* xf, float* yf) {
  for (int b = 0; b < len; b += kBlock) {
    const int n = len - b < kBlock ? len - b : kBlock;
    for (int k = 0; k < n + kTaps - 1; ++k) xf[k] = static_cast<float>(x[b + k]);
    plain_fir_loop(h, kTaps, xf, yf, n);
    for (int k = 0; k < n; ++k) {
      const float v = std::nearbyint(yf[k]);
      y[b + k] = static_cast<Olk16s>(v > 32767.0f ? 32767 : v < -32768.0f ? -32768 : static_cast<int>(v));
    }
  }
}

void BM_plain_fir16_loop(benchmark::State& st) {
  const auto h = taps16();
  const auto x = samples(kLen + kTaps - 1);
  std::vector<Olk16s> y(kLen);
  std::vector<float> xf(kBlock + kTaps), yf(kBlock);
  for (auto _ : st) {
    plain_fir16(h.data(), x.data(), y.data(), kLen, xf.data(), yf.data());
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain_fir16_loop)->Unit(benchmark::kMillisecond);

}  // namespace
