// Double-precision taps on integer data: olksFIR64f_16s_Sfs and olksFIR64f_32s_Sfs, 64 taps over 1 Mi
// samples, one thread, on Init states (direct path), beside plain -O3 loops of the same rules: samples
// widened to double, one running sum per output in tap order, times 2^-sf, then the 16-bit rule
// (saturation, +-0.5, truncation) or the 32-bit block rule (saturation, nearest even).
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

namespace {

// Times a 64-tap double filter on 16-bit and 32-bit samples, once through the library on a state
// in a caller's buffer and once through a hand-written loop. Both sides draw taps and samples from
// the same seeds; the loop takes its taps reversed and kTaps - 1 extra samples. The sample type X
// picks the library calls and the rounding rule at compile time. kSf goes to the library as it is
// and to the loop as the factor 2^-4 = 0.0625, so one change moves both sides.
constexpr int kTaps = 64, kLen = 1 << 20, kSf = 4;

std::vector<double> taps64() {
  std::mt19937 g(1);
  std::uniform_real_distribution<double> u(-0.5, 0.5);
  std::vector<double> v(kTaps);
  for (auto& x : v) x = u(g);
  return v;
}
template <class X>
std::vector<X> samples(std::size_t n) {
  std::mt19937 g(2);
  std::vector<X> v(n);
  // The draw is cut to the width of X, so samples span the whole type. A scaled 16-bit sum is
  // bounded by 64 * 0.5 * 32768 / 16 = 65536, beyond 32767, so saturation can occur.
  for (auto& x : v) x = static_cast<X>(g());
  return v;
}

template <class X>
void BM_direct(benchmark::State& st) {
  omp_set_num_threads(1);
  const auto h = taps64();
  const auto x = samples<X>(kLen);
  std::vector<X> y(kLen);
  int size = 0;
  if constexpr (sizeof(X) == 2) olksFIRGetStateSize64f_16s(kTaps, &size);
  else olksFIRGetStateSize64f_32s(kTaps, &size);
  // The state works in this buffer, so buf must outlive the filter calls, and no free call
  // follows.
  std::vector<Olk8u> buf(static_cast<std::size_t>(size));
  OlksFIRState_64f* s = nullptr;
  if constexpr (sizeof(X) == 2) olksFIRInit64f_16s(&s, h.data(), kTaps, nullptr, buf.data());
  else olksFIRInit64f_32s(&s, h.data(), kTaps, nullptr, buf.data());
  for (auto _ : st) {
    if constexpr (sizeof(X) == 2) olksFIR64f_16s_Sfs(x.data(), y.data(), kLen, s, kSf);
    else olksFIR64f_32s_Sfs(x.data(), y.data(), kLen, s, kSf);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_direct<Olk16s>)->Name("BM_olksFIR64f_16s_Sfs_direct")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_direct<Olk32s>)->Name("BM_olksFIR64f_32s_Sfs_direct")->Unit(benchmark::kMillisecond);

inline Olk16s plain_rule16(double v) {
  // The negated comparison is also true for NaN, which therefore gives -32768 and never reaches
  // the int conversion, undefined for NaN.
  if (!(v >= -32768.0)) return -32768;
  if (v > 32767.0) return 32767;
  // Ties go away from zero: a sum of 40 scales to 2.5, becomes 3.0 and gives 3, while -2.5 gives
  // -3. At the limit, 32767.5 still truncates to 32767.
  return static_cast<Olk16s>(v > 0 ? static_cast<int>(v + 0.5) : static_cast<int>(v - 0.5));
}
inline Olk32s plain_rule32(double v) {
  if (!(v >= -2147483648.0)) return INT32_MIN;
  if (v > 2147483647.0) return INT32_MAX;
  // nearbyint follows the current rounding mode, by default ties to even, so 2.5 gives 2 here but
  // 3 in plain_rule16.
  return static_cast<Olk32s>(std::nearbyint(v));
}

template <class X>
__attribute__((noipa)) void plain_loop(const double* r, const X* x, X* y, int len, double m) {
  for (int i = 0; i < len; ++i) {
    double s = 0.0;
    for (int k = 0; k < kTaps; ++k) s = s + r[k] * static_cast<double>(x[i + k]);
    if constexpr (sizeof(X) == 2) y[i] = plain_rule16(s * m);
    else y[i] = plain_rule32(s * m);
  }
}

template <class X>
void BM_plain(benchmark::State& st) {
  const auto h = taps64();
  const std::vector<double> r(h.rbegin(), h.rend());
  // Output i reads x[i] to x[i + 63], so the last output needs kTaps - 1 samples beyond kLen.
  const auto x = samples<X>(kLen + kTaps - 1);
  std::vector<X> y(kLen);
  for (auto _ : st) {
    plain_loop(r.data(), x.data(), y.data(), kLen, std::ldexp(1.0, -kSf));
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}
BENCHMARK(BM_plain<Olk16s>)->Name("BM_plain_loop_64f_16s")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain<Olk32s>)->Name("BM_plain_loop_64f_32s")->Unit(benchmark::kMillisecond);

}  // namespace
