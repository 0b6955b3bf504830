// Extrema, thresholds and sorting beside plain -O3 loops, std::sort, VOLK's matching kernels and the vectorized
// quicksort of Highway where installed. Sort timings include restoring the unsorted input (a copy of
// the same size in every contender).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <olks.h>
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif
#ifdef OLKS_HAVE_HWY
#include <hwy/contrib/sort/vqsort.h>
#endif

namespace {

// Times kernels on fixed pseudo-random data, with rows of the same name prefix doing the same job
// through different implementations. The extrema and threshold rows hand a lambda to scan or
// cscan, which own the buffers, the timing loop and the item count; the 16-bit threshold rows
// carry their own loop because those two drivers supply float samples. Sort rows go through
// sort_run, which copies a fresh unsorted input into a work buffer before each call. Generators
// are seeded with constants, so rows compared at one size see identical values.
std::vector<float> floats(std::size_t n) {
  std::mt19937 g(11);
  std::vector<float> v(n);
  for (auto& x : v) x = std::uniform_real_distribution<float>(-1000, 1000)(g);
  return v;
}

// Gives every kernel one shape (source, destination, length), so index and maximum lambdas simply
// leave the destination unnamed. Both vectors are filled before the timed loop and live through
// all iterations, so whatever a kernel writes to d is still there on the next pass.
template <class F>
void scan(benchmark::State& st, F f) {
  const auto v = floats(static_cast<std::size_t>(st.range(0)));
  std::vector<float> d = floats(v.size());
  for (auto _ : st) {
    f(v.data(), d.data(), static_cast<int>(v.size()));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

void MaxIndx32f_olks(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) { float m; int i; olksMaxIndx_32f(a, n, &m, &i); benchmark::DoNotOptimize(i); });
}
void MaxIndx32f_loop(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) {
    float m = a[0]; int k = 0;
    // The strict comparison keeps the first index among equal maxima: {3, 7, 7} gives 1. Reading
    // a[0] first requires n of at least 1.
    for (int i = 1; i < n; ++i) if (a[i] > m) { m = a[i]; k = i; }
    benchmark::DoNotOptimize(k);
  });
}
void MinMaxIndx32f_olks(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) { float mn, mx; int i, j; olksMinMaxIndx_32f(a, n, &mn, &i, &mx, &j); benchmark::DoNotOptimize(i + j); });
}
void MinMaxIndx32f_loop(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) {
    float mn = a[0], mx = a[0]; int i0 = 0, i1 = 0;
    // Two independent tests update both extremes in one pass, each keeping its first position: {5,
    // 2, 5} gives minimum index 1 and maximum index 0. The sum of the indices is consumed so that
    // neither search can be dropped.
    for (int i = 1; i < n; ++i) { if (a[i] < mn) { mn = a[i]; i0 = i; } if (a[i] > mx) { mx = a[i]; i1 = i; } }
    benchmark::DoNotOptimize(i0 + i1);
  });
}
void Max32f_olks(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) { float m; olksMax_32f(a, n, &m); benchmark::DoNotOptimize(m); });
}
void Max32f_loop(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) { float m = a[0]; for (int i = 1; i < n; ++i) m = a[i] > m ? a[i] : m; benchmark::DoNotOptimize(m); });
}
void MaxEvery32f_olks(benchmark::State& st) {
  scan(st, [](const float* a, float* d, int n) { olksMaxEvery_32f_I(a, d, n); });
}
void MaxEvery32f_loop(benchmark::State& st) {
  // d is input and output, so later iterations start from earlier results. Taking the maximum with
  // the same a again changes nothing, so the values are stable after the first pass.
  scan(st, [](const float* a, float* d, int n) { for (int i = 0; i < n; ++i) d[i] = a[i] > d[i] ? a[i] : d[i]; });
}
void ThresholdLT32f_olks(benchmark::State& st) { scan(st, [](const float* a, float* d, int n) { olksThreshold_LT_32f(a, d, n, 10.0f); }); }
void ThresholdLT32f_loop(benchmark::State& st) {
  // Values below 10 are raised to 10 and the rest copied: -500 gives 10, 12.5 stays. With inputs
  // uniform over -1000 to 1000, about half fall on each side.
  scan(st, [](const float* a, float* d, int n) { for (int i = 0; i < n; ++i) d[i] = a[i] < 10.0f ? 10.0f : a[i]; });
}
void ThresholdGTVal32f_olks(benchmark::State& st) { scan(st, [](const float* a, float* d, int n) { olksThreshold_GTVal_32f(a, d, n, 10.0f, 0.0f); }); }
void ThresholdGTVal32f_loop(benchmark::State& st) {
  // Values above the limit become 0 rather than the limit itself: 12.5 gives 0, while exactly 10
  // stays 10.
  scan(st, [](const float* a, float* d, int n) { for (int i = 0; i < n; ++i) d[i] = a[i] > 10.0f ? 0.0f : a[i]; });
}
void ThresholdLT16s_olks(benchmark::State& st) {
  std::vector<Olk16s> a(static_cast<std::size_t>(st.range(0))), d(a.size());
  // The cast keeps the low 16 bits, which spreads the ramp over both signs: i = 4 gives 31676, but
  // i = 5 gives 39595, stored as -25941. Since 7919 is odd, 65536 consecutive indices hit each
  // 16-bit value once. The loop row must use the same formula to stay comparable.
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<Olk16s>(i * 7919);
  for (auto _ : st) { olksThreshold_LT_16s(a.data(), d.data(), static_cast<int>(a.size()), 100); benchmark::ClobberMemory(); }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}
void ThresholdLT16s_loop(benchmark::State& st) {
  std::vector<Olk16s> a(static_cast<std::size_t>(st.range(0))), d(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<Olk16s>(i * 7919);
  for (auto _ : st) {
    // Olk16s{100} gives both arms of the conditional the same type, so the result is not promoted
    // to int and narrowed again.
    for (std::size_t i = 0; i < a.size(); ++i) d[i] = a[i] < 100 ? Olk16s{100} : a[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}
void ThresholdLTInv32f_olks(benchmark::State& st) { scan(st, [](const float* a, float* d, int n) { olksThreshold_LTInv_32f(a, d, n, 10.0f); }); }
void ThresholdLTInv32f_loop(benchmark::State& st) {
  scan(st, [](const float* a, float* d, int n) {
    // Magnitudes of 10 or less are pushed out to 10 with their sign kept before inverting: 4 gives
    // 0.1, -4 gives -0.1, 50 gives 0.02. A zero input therefore never reaches the division, and
    // results stay within -0.1 to 0.1.
    for (int i = 0; i < n; ++i) d[i] = 1.0f / (std::fabs(a[i]) > 10.0f ? a[i] : std::copysign(10.0f, a[i]));
  });
}
// Complex: st.range(0) complex elements.
template <class F>
void cscan(benchmark::State& st, F f) {
  // Two floats back each complex element, viewed as re, im pairs by the casts below. The length
  // and the item count stay in complex elements, not floats.
  const auto v = floats(2 * static_cast<std::size_t>(st.range(0)));
  std::vector<float> d = floats(v.size());
  for (auto _ : st) {
    f(reinterpret_cast<const Olk32fc*>(v.data()), reinterpret_cast<Olk32fc*>(d.data()), static_cast<int>(st.range(0)));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}
void ThresholdGT32fc_olks(benchmark::State& st) { cscan(st, [](const Olk32fc* a, Olk32fc* d, int n) { olksThreshold_GT_32fc(a, d, n, 10.0f); }); }
void ThresholdGT32fc_loop(benchmark::State& st) {
  cscan(st, [](const Olk32fc* a, Olk32fc* d, int n) {
    for (int i = 0; i < n; ++i) {
      const float p = a[i].re * a[i].re + a[i].im * a[i].im;
      // Comparing the squared magnitude with 100 avoids a root in the test. 30+40i has p = 2500,
      // so f = 10/50 = 0.2 and the result is 6+8i, of magnitude 10 and unchanged phase; 3+4i has p
      // = 25 and passes through. A zero p takes the 1.0f arm, so nothing divides by zero.
      const float f = p > 100.0f ? 10.0f / std::sqrt(p) : 1.0f;
      d[i] = Olk32fc{a[i].re * f, a[i].im * f};
    }
  });
}

#ifdef OLKS_HAVE_VOLK
void MaxIndx32f_volk(benchmark::State& st) {
  scan(st, [](const float* a, float*, int n) { std::uint32_t i; volk_32f_index_max_32u(&i, a, static_cast<unsigned>(n)); benchmark::DoNotOptimize(i); });
}
void MaxEvery32f_volk(benchmark::State& st) {
  // VOLK puts the destination first; d is passed again as the second input to match the in-place
  // form of the other two rows.
  scan(st, [](const float* a, float* d, int n) { volk_32f_x2_max_32f(d, a, d, static_cast<unsigned>(n)); });
}
#endif

template <class T>
std::vector<T> sort_input(std::size_t n, unsigned seed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    // Integer types keep the low bits of a 64-bit draw and so cover their whole range. Narrow
    // types then repeat heavily: 1 << 20 Olk8u elements share 256 values, about 4096 copies of
    // each.
    if constexpr (std::is_floating_point_v<T>) x = static_cast<T>(std::uniform_real_distribution<double>(-1e6, 1e6)(g));
    else x = static_cast<T>(g());
  }
  return v;
}

// Eight different inputs in turn, so that the branch predictor cannot learn one input's comparisons.
template <class T, class F>
void sort_run(benchmark::State& st, F f) {
  std::vector<std::vector<T>> ins;
  for (unsigned s = 0; s < 8; ++s) ins.push_back(sort_input<T>(static_cast<std::size_t>(st.range(0)), s + 5));
  std::vector<T> w(ins[0].size());
  unsigned k = 0;
  for (auto _ : st) {
    // The counter may wrap without disturbing the rotation, because 8 divides the range of
    // unsigned.
    const auto& in = ins[k++ % 8];
    std::memcpy(w.data(), in.data(), in.size() * sizeof(T));
    f(w.data(), static_cast<int>(w.size()));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
}

// Maps the element type to the typed library call. The primary template has no body, so a new
// Sort_olks type needs its own specialization here.
template <class T> OlkStatus olks_sort(T* p, int n);
template <> OlkStatus olks_sort(Olk32f* p, int n) { return olksSortAscend_32f_I(p, n); }
template <> OlkStatus olks_sort(Olk64f* p, int n) { return olksSortAscend_64f_I(p, n); }
template <> OlkStatus olks_sort(Olk16s* p, int n) { return olksSortAscend_16s_I(p, n); }
template <> OlkStatus olks_sort(Olk8u* p, int n) { return olksSortAscend_8u_I(p, n); }

template <class T> void Sort_olks(benchmark::State& st) { sort_run<T>(st, [](T* p, int n) { olks_sort(p, n); }); }
template <class T> void Sort_std(benchmark::State& st) { sort_run<T>(st, [](T* p, int n) { std::sort(p, p + n); }); }
#ifdef OLKS_HAVE_HWY
template <class T> void Sort_vqsort(benchmark::State& st) {
  // Built once, outside the timed loop, and captured by reference.
  const hwy::Sorter sorter;
  sort_run<T>(st, [&](T* p, int n) { sorter(p, static_cast<std::size_t>(n), hwy::SortAscending()); });
}
#endif

}  // namespace

// Continues the expression that BENCHMARK opens, so each use supplies its own semicolon.
#define OLKS_EXT_SIZES ->Arg(1 << 16)->Arg(1 << 20)
BENCHMARK(MaxIndx32f_olks) OLKS_EXT_SIZES;
BENCHMARK(MaxIndx32f_loop) OLKS_EXT_SIZES;
BENCHMARK(MinMaxIndx32f_olks) OLKS_EXT_SIZES;
BENCHMARK(MinMaxIndx32f_loop) OLKS_EXT_SIZES;
BENCHMARK(Max32f_olks) OLKS_EXT_SIZES;
BENCHMARK(Max32f_loop) OLKS_EXT_SIZES;
BENCHMARK(MaxEvery32f_olks) OLKS_EXT_SIZES;
BENCHMARK(MaxEvery32f_loop) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLT32f_olks) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLT32f_loop) OLKS_EXT_SIZES;
BENCHMARK(ThresholdGTVal32f_olks) OLKS_EXT_SIZES;
BENCHMARK(ThresholdGTVal32f_loop) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLT16s_olks) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLT16s_loop) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLTInv32f_olks) OLKS_EXT_SIZES;
BENCHMARK(ThresholdLTInv32f_loop) OLKS_EXT_SIZES;
BENCHMARK(ThresholdGT32fc_olks) OLKS_EXT_SIZES;
BENCHMARK(ThresholdGT32fc_loop) OLKS_EXT_SIZES;
#ifdef OLKS_HAVE_VOLK
BENCHMARK(MaxIndx32f_volk) OLKS_EXT_SIZES;
BENCHMARK(MaxEvery32f_volk) OLKS_EXT_SIZES;
#endif

#define OLKS_SORT_SIZES ->Arg(1 << 10)->Arg(1 << 16)->Arg(1 << 20)
BENCHMARK(Sort_olks<Olk32f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_std<Olk32f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_olks<Olk64f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_std<Olk64f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_olks<Olk16s>) OLKS_SORT_SIZES;
BENCHMARK(Sort_std<Olk16s>) OLKS_SORT_SIZES;
BENCHMARK(Sort_olks<Olk8u>) OLKS_SORT_SIZES;
BENCHMARK(Sort_std<Olk8u>) OLKS_SORT_SIZES;
#ifdef OLKS_HAVE_HWY
BENCHMARK(Sort_vqsort<Olk32f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_vqsort<Olk64f>) OLKS_SORT_SIZES;
BENCHMARK(Sort_vqsort<Olk16s>) OLKS_SORT_SIZES;
#endif
