// LMS filters beside a plain loop of the same recursion (a doubled line, sequential sums).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

namespace {

constexpr int kSamples = 1 << 16;

// A given seed reproduces the same samples, so a library filter and its plain loop receive
// identical data.
std::vector<float> signal(int n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<float> v(static_cast<std::size_t>(n));
  for (auto& x : v) x = u(g);
  return v;
}

std::vector<Olk16s> signal16(unsigned seed) {
  std::mt19937 g(seed);
  std::vector<Olk16s> v(kSamples);
  // Values lie in 0 to 1999, well inside 16 bits.
  for (auto& x : v) x = static_cast<Olk16s>(g() % 2000);
  return v;
}

// One library LMS kind over the prepared signals: create, filter the whole block per iteration, free.
template <class T, class S, class Init, class Filter, class Free>
void run_lms(benchmark::State& st, const std::vector<T>& x, const std::vector<T>& r, float mu, Init init, Filter filter,
             Free release) {
  std::vector<T> y(kSamples);
  S* s = nullptr;
  // The benchmark argument is the tap count. The state is created once, before timing, so the taps
  // go on adapting from one iteration to the next, as they do in the plain loops.
  init(&s, nullptr, static_cast<int>(st.range(0)), nullptr, 0);
  for (auto _ : st) {
    filter(x.data(), r.data(), y.data(), kSamples, mu, s);
    benchmark::DoNotOptimize(y.data());
  }
  // Runs after the timed loop, so neither creation nor release is measured.
  release(s);
  st.SetItemsProcessed(st.iterations() * kSamples);
}

void BM_FIRLMS_32f(benchmark::State& st) {
  run_lms<float, OlksFIRLMSState_32f>(st, signal(kSamples, 1), signal(kSamples, 2), 1e-4f, olksFIRLMSInitAlloc_32f,
                                      olksFIRLMS_32f, olksFIRLMSFree_32f);
}
// The step is tiny because the samples are integers: 64 taps times 1999^2 is about 2.56e8, and
// times 2 * 1e-9 that is about 0.51. One update therefore removes at most about half of the error
// on its window.
void BM_FIRLMS32f_16s(benchmark::State& st) {
  run_lms<Olk16s, OlksFIRLMSState32f_16s>(st, signal16(3), signal16(4), 1e-9f, olksFIRLMSInitAlloc32f_16s,
                                          olksFIRLMS32f_16s, olksFIRLMSFree32f_16s);
}

void BM_LoopLMS_32f(benchmark::State& st) {
  const int l = static_cast<int>(st.range(0));
  const auto x = signal(kSamples, 1), r = signal(kSamples, 2);
  // Twice the tap count, so that a full window is contiguous wherever the ring position stands.
  std::vector<float> y(kSamples), taps(static_cast<std::size_t>(l)), line(2 * static_cast<std::size_t>(l));
  int p = 0;
  const float mu = 1e-4f;
  for (auto _ : st) {
    for (int i = 0; i < kSamples; ++i) {
      // Each sample is stored in both halves. With l = 4 and p = 0 it goes to line[0] and line[4];
      // p then becomes 1 and the window line[1] to line[4] runs from oldest to newest, with no
      // wrap inside the sum.
      line[p] = line[p + l] = x[i];
      p = p + 1 == l ? 0 : p + 1;
      const float* w = line.data() + p;
      float acc = 0;
      for (int k = 0; k < l; ++k) acc += taps[k] * w[k];
      y[i] = acc;
      // The error comes from the output of the taps before this update, and the update below must
      // use the same window w that produced it.
      const float e = r[i] - acc, stp = (e + e) * mu;
      for (int k = 0; k < l; ++k) taps[k] += w[k] * stp;
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kSamples);
}

void BM_LoopLMS_16s(benchmark::State& st) {
  const int l = static_cast<int>(st.range(0));
  const auto x = signal16(3), r = signal16(4);
  std::vector<Olk16s> y(kSamples);
  std::vector<float> taps(static_cast<std::size_t>(l)), line(2 * static_cast<std::size_t>(l));
  int p = 0;
  for (auto _ : st) {
    for (int i = 0; i < kSamples; ++i) {
      line[p] = line[p + l] = x[i];
      p = p + 1 == l ? 0 : p + 1;
      const float* w = line.data() + p;
      float acc = 0;
      for (int k = 0; k < l; ++k) acc += taps[k] * w[k];
      // Clamping comes before the conversion so the result fits 16 bits. The error below uses the
      // clamped value, but not the rounded one.
      acc = acc < -32768.0f ? -32768.0f : (acc > 32767.0f ? 32767.0f : acc);
      y[i] = static_cast<Olk16s>(__builtin_lrintf(acc));
      const float e = static_cast<float>(r[i]) - acc, stp = (e + e) * 1e-9f;
      for (int k = 0; k < l; ++k) taps[k] += w[k] * stp;
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kSamples);
}

void BM_FIRLMSMR_OneValUpdate(benchmark::State& st) {
  const int l = static_cast<int>(st.range(0));
  OlksFIRLMSMRState32s_16s* s = nullptr;
  olksFIRLMSMRInitAlloc32s_16s(&s, nullptr, l, nullptr, 0, 1, 2, 100);
  std::vector<Olk16s> x(kSamples);
  std::mt19937 g(4);
  for (auto& v : x) v = static_cast<Olk16s>(g());
  for (auto _ : st) {
    Olk32s y = 0;
    for (int i = 0; i < kSamples; ++i) {
      // Filter first, then update: the update's error argument needs the y just produced for this
      // sample. The shift by 16 brings the 32-bit output down to the scale of the 16-bit input.
      olksFIRLMSMROneVal32s_16s(x[i], &y, s);
      olksFIRLMSMRUpdateTaps32s_16s(x[i] - (y >> 16), s);
    }
    benchmark::DoNotOptimize(y);
  }
  olksFIRLMSMRFree32s_16s(s);
  st.SetItemsProcessed(st.iterations() * kSamples);
}

void BM_LoopLMSMR(benchmark::State& st) {
  // The ring holds u samples more than the filter needs, because the tap update works on a window
  // that lags the filter window by u.
  const int l = static_cast<int>(st.range(0)), u = 2, d = l + u;
  std::vector<std::int32_t> taps(static_cast<std::size_t>(l));
  std::vector<Olk16s> line(2 * static_cast<std::size_t>(d)), x(kSamples);
  std::mt19937 g(4);
  for (auto& v : x) v = static_cast<Olk16s>(g());
  int idx = 0;
  const std::int32_t mu = 100;
  for (auto _ : st) {
    Olk32s y = 0;
    for (int i = 0; i < kSamples; ++i) {
      line[idx] = line[idx + d] = x[i];
      idx = idx + 1 == d ? 0 : idx + 1;
      // Skipping u entries selects the l newest samples. With l = 4, u = 2 and idx = 1 the filter
      // reads line[3] to line[6], while the update reads line[1] to line[4].
      const Olk16s* w = line.data() + idx + u;
      std::uint32_t acc = 0;
      // Only the upper 16 bits of each tap take part in the product; the lower bits just
      // accumulate small updates. Unsigned arithmetic makes overflow wrap instead of being
      // undefined.
      for (int k = 0; k < l; ++k) acc += static_cast<std::uint32_t>(taps[k] >> 16) * static_cast<std::uint32_t>(w[k]);
      y = static_cast<Olk32s>(acc);
      const std::int32_t err = x[i] - (y >> 16);
      // Adding 16384, half of 2^15, rounds the shifted product to nearest: err = 500 gives 50000 +
      // 16384 = 66384, and the shift yields 2, where the plain product would give 1.
      const std::int32_t sv = static_cast<std::int32_t>(static_cast<std::uint32_t>(mu) * static_cast<std::uint32_t>(err) + 16384u) >> 15;
      const Olk16s* v = line.data() + idx;
      for (int k = 0; k < l; ++k)
        taps[k] = static_cast<std::int32_t>(static_cast<std::uint32_t>(taps[k]) + static_cast<std::uint32_t>(v[k]) * static_cast<std::uint32_t>(sv));
    }
    benchmark::DoNotOptimize(y);
  }
  st.SetItemsProcessed(st.iterations() * kSamples);
}

// The argument is the number of taps. The library and loop versions are registered with the same
// counts, so each row has a direct counterpart.
BENCHMARK(BM_FIRLMS_32f)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_LoopLMS_32f)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_FIRLMS32f_16s)->Arg(64);
BENCHMARK(BM_LoopLMS_16s)->Arg(64);
BENCHMARK(BM_FIRLMSMR_OneValUpdate)->Arg(64);
BENCHMARK(BM_LoopLMSMR)->Arg(64);

}  // namespace
