// Sums, deviations, dot products and norms beside VOLK's matching kernels and plain loops built with -O3
// (no -march: the same SSE2 baseline as the library). Buffers are 32-byte aligned.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <olks.h>
#ifdef OLKS_HAVE_VOLK
#include <volk/volk.h>
#endif

namespace {

// Times statistics kernels of the library beside plain loops and, where it is built in, VOLK, over
// 65536 and 1048576 elements. Each benchmark hands run a lambda that takes two buffers of one
// element type and returns its result; run owns the buffers, the timed loop and the rate counters,
// so the lambda holds just the work to be measured. Kernels with one source leave the second
// buffer unused. The trellis benchmark stands apart: it works on small local tables, takes no size
// and reports no item or byte rate.
template <class T>
struct Vec {
  explicit Vec(int n) : n(n), p(reinterpret_cast<T*>(olksMalloc_8u(static_cast<int>(n * sizeof(T))))) {
    auto* f = reinterpret_cast<float*>(p);
    // Types whose size is a multiple of 4 bytes are filled as floats, so a complex element takes
    // two consecutive values. Values run from 1.00 to 1.96 and restart at index 97. A 32-bit
    // integer type would land here too and receive float bit patterns.
    if constexpr (sizeof(T) % sizeof(float) == 0) {
      for (std::size_t k = 0; k < n * sizeof(T) / sizeof(float); ++k) f[k] = 1.0f + static_cast<float>(k % 97) * 0.01f;
    } else {
      // Runs from -1000 at k = 0 to 1000 at k = 2000, then starts again at -1000.
      for (int k = 0; k < n; ++k) p[k] = static_cast<T>(k % 2001 - 1000);
    }
  }
  // The object owns its block, and the implicit copy would lead to a second free of the same
  // pointer, so the lambdas take it by reference.
  ~Vec() { olksFree(p); }
  int n;
  T* p;
};

// Sources is the number of buffers the kernel reads. It scales the byte rate and nothing else:
// Olk32f with two sources at n = 65536 counts 524288 bytes per pass.
template <class T, int Sources, class F>
void run(benchmark::State& st, F f) {
  // Both buffers get identical contents, so the difference norms measured here have a true result
  // of 0.
  Vec<T> a(static_cast<int>(st.range(0))), b(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    auto r = f(a, b);
    // Consuming the returned value keeps the compiler from dropping a plain loop as dead code.
    benchmark::DoNotOptimize(r);
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  st.SetBytesProcessed(st.iterations() * st.range(0) * static_cast<std::int64_t>(Sources * sizeof(T)));
}

using V32 = Vec<Olk32f>;
using V32c = Vec<Olk32fc>;
using V16 = Vec<Olk16s>;

void Sum32f_olks_hint0(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksSum_32f(a.p, a.n, &s, 0); return s; }); }
void Sum32f_olks_hint1(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksSum_32f(a.p, a.n, &s, 1); return s; }); }
void Sum32f_loop(benchmark::State& st) {
  // Without relaxed floating-point rules the compiler may not reorder these additions, so the sum
  // is formed strictly in element order.
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s = 0; for (int k = 0; k < a.n; ++k) s += a.p[k]; return s; });
}
void StdDev32f_olks_hint1(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksStdDev_32f(a.p, a.n, &s, 1); return s; }); }
void StdDev32f_loop(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) {
    float s = 0, q = 0;
    // One pass gathers the sum s and the sum of squares q, from which the deviation with divisor n
    // - 1 follows. For 1, 2, 3: s = 6, q = 14, and (3 * 14 - 36) / (3 * 2) = 1. At least two
    // elements are needed, or the divisor is 0.
    for (int k = 0; k < a.n; ++k) { s += a.p[k]; q += a.p[k] * a.p[k]; }
    const float n = static_cast<float>(a.n);
    return std::sqrt((n * q - s * s) / (n * (n - 1)));
  });
}
void DotProd32f_olks(benchmark::State& st) { run<Olk32f, 2>(st, [](V32& a, V32& b) { float s; olksDotProd_32f(a.p, b.p, a.n, &s); return s; }); }
void DotProd32f_loop(benchmark::State& st) {
  run<Olk32f, 2>(st, [](V32& a, V32& b) { float s = 0; for (int k = 0; k < a.n; ++k) s += a.p[k] * b.p[k]; return s; });
}
void DotProd32fc_olks(benchmark::State& st) { run<Olk32fc, 2>(st, [](V32c& a, V32c& b) { Olk32fc s; olksDotProd_32fc(a.p, b.p, a.n, &s); return s.re + s.im; }); }
void DotProd32fc_loop(benchmark::State& st) {
  run<Olk32fc, 2>(st, [](V32c& a, V32c& b) {
    float re = 0, im = 0;
    for (int k = 0; k < a.n; ++k) {
      // Plain complex product, with neither factor conjugated: (1 + 2i)(3 + 4i) adds -5 to re and
      // 10 to im.
      re += a.p[k].re * b.p[k].re - a.p[k].im * b.p[k].im;
      im += a.p[k].re * b.p[k].im + a.p[k].im * b.p[k].re;
    }
    // Adding the parts makes both accumulators count towards the returned value, so neither can be
    // dropped.
    return re + im;
  });
}
void Sum16s32s_olks(benchmark::State& st) { run<Olk16s, 1>(st, [](V16& a, V16&) { Olk32s s; olksSum_16s32s_Sfs(a.p, a.n, &s, 0); return s; }); }
void Sum16s32s_loop(benchmark::State& st) {
  // The 64-bit sum leaves headroom for any 16-bit data: 2^20 samples of magnitude 2^15 reach 2^35,
  // beyond 32 bits.
  run<Olk16s, 1>(st, [](V16& a, V16&) { std::int64_t s = 0; for (int k = 0; k < a.n; ++k) s += a.p[k]; return s; });
}

void NormL2_32f_olks(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksNorm_L2_32f(a.p, a.n, &s); return s; }); }
void NormL2_32f_loop(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s = 0; for (int k = 0; k < a.n; ++k) s += a.p[k] * a.p[k]; return std::sqrt(s); });
}
void NormL1_32f_olks(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksNorm_L1_32f(a.p, a.n, &s); return s; }); }
void NormL1_32f_loop(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s = 0; for (int k = 0; k < a.n; ++k) s += std::fabs(a.p[k]); return s; });
}
void NormInf_32f_olks(benchmark::State& st) { run<Olk32f, 1>(st, [](V32& a, V32&) { float s; olksNorm_Inf_32f(a.p, a.n, &s); return s; }); }
void NormInf_32f_loop(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s = 0; for (int k = 0; k < a.n; ++k) { const float v = std::fabs(a.p[k]); s = s > v ? s : v; } return s; });
}
void NormDiffL2_32f_olks(benchmark::State& st) { run<Olk32f, 2>(st, [](V32& a, V32& b) { float s; olksNormDiff_L2_32f(a.p, b.p, a.n, &s); return s; }); }
void NormDiffL2_32f_loop(benchmark::State& st) {
  run<Olk32f, 2>(st, [](V32& a, V32& b) { float s = 0; for (int k = 0; k < a.n; ++k) { const float d = a.p[k] - b.p[k]; s += d * d; } return std::sqrt(s); });
}
void NormL2_16s32f_olks(benchmark::State& st) { run<Olk16s, 1>(st, [](V16& a, V16&) { float s; olksNorm_L2_16s32f(a.p, a.n, &s); return s; }); }
void NormL2_16s32f_loop(benchmark::State& st) {
  // Each square is at most 2^30 and fits an int, while their sum needs the 64-bit accumulator. The
  // sum stays exact until it is converted for the square root.
  run<Olk16s, 1>(st, [](V16& a, V16&) { std::int64_t s = 0; for (int k = 0; k < a.n; ++k) s += a.p[k] * a.p[k]; return static_cast<float>(std::sqrt(static_cast<double>(s))); });
}

// One 64-state decoding step: two 2D points, the 4D table, add-compare-select, update.
void TrellisStep64_olks(benchmark::State& st) {
  Olk8u labels[16];
  // The mask brings a negative c - r back into 0..3, so each row is the one above rotated by one
  // place: row 0 is 0 3 4 7, row 1 is 7 0 3 4.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) labels[4 * r + c] = static_cast<Olk8u>(((c - r) & 3) * 2 % 8 + ((c + r) & 1));
  Olk8u next[64 * 16];
  for (int s = 0; s < 64; ++s)
    for (int k = 0; k < 16; ++k) next[16 * s + k] = static_cast<Olk8u>((4 * s + k) % 64);
  Olk16u old[64] = {}, acc[64];
  for (auto& v : acc) v = 0xFFFF;
  Olk32u dist[16] = {}, table[32], survivors[64];
  Olk16sc p0{300, -700}, p1{-1200, 90}, corner;
  Olk16u m;
  Olk8u idx;
  for (auto _ : st) {
    // The calls are chained through shared buffers, so their order matters: the two point calls
    // take the halves of dist at offsets 0 and 8, the table call takes dist, the state call takes
    // table, and the update takes acc together with old, which the next pass uses again.
    olksGetVarPointDV_16sc(&p0, &corner, dist, labels, 64);
    olksGetVarPointDV_16sc(&p1, &corner, dist + 8, labels, 64);
    olksBuildSymblTableDV4D_16sc(dist, table, 64, 0);
    olksCalcStatesDV_16sc(old, next, acc, table, survivors, 64, 0);
    olksUpdatePathMetricsDV_16u(acc, &m, &idx, old, 64);
    benchmark::DoNotOptimize(idx);
  }
}

#ifdef OLKS_HAVE_VOLK
void Sum32f_volk(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s; volk_32f_accumulator_s32f(&s, a.p, static_cast<unsigned>(a.n)); return s; });
}
void StdDev32f_volk(benchmark::State& st) {
  run<Olk32f, 1>(st, [](V32& a, V32&) { float s, m; volk_32f_stddev_and_mean_32f_x2(&s, &m, a.p, static_cast<unsigned>(a.n)); return s; });
}
void DotProd32f_volk(benchmark::State& st) {
  run<Olk32f, 2>(st, [](V32& a, V32& b) { float s; volk_32f_x2_dot_prod_32f(&s, a.p, b.p, static_cast<unsigned>(a.n)); return s; });
}
void DotProd32fc_volk(benchmark::State& st) {
  run<Olk32fc, 2>(st, [](V32c& a, V32c& b) {
    lv_32fc_t s;
    // The casts rely on both complex types being two floats with the real part first.
    volk_32fc_x2_dot_prod_32fc(&s, reinterpret_cast<const lv_32fc_t*>(a.p), reinterpret_cast<const lv_32fc_t*>(b.p), static_cast<unsigned>(a.n));
    return s;
  });
}
#endif

}  // namespace

// Starts with an arrow because it continues the expression that BENCHMARK(...) leaves open; a
// benchmark that reads st.range(0) needs it.
#define OLKS_STATS_SIZES ->Arg(1 << 16)->Arg(1 << 20)
BENCHMARK(Sum32f_olks_hint0) OLKS_STATS_SIZES;
BENCHMARK(Sum32f_olks_hint1) OLKS_STATS_SIZES;
BENCHMARK(Sum32f_loop) OLKS_STATS_SIZES;
BENCHMARK(StdDev32f_olks_hint1) OLKS_STATS_SIZES;
BENCHMARK(StdDev32f_loop) OLKS_STATS_SIZES;
BENCHMARK(DotProd32f_olks) OLKS_STATS_SIZES;
BENCHMARK(DotProd32f_loop) OLKS_STATS_SIZES;
BENCHMARK(DotProd32fc_olks) OLKS_STATS_SIZES;
BENCHMARK(DotProd32fc_loop) OLKS_STATS_SIZES;
BENCHMARK(Sum16s32s_olks) OLKS_STATS_SIZES;
BENCHMARK(Sum16s32s_loop) OLKS_STATS_SIZES;
BENCHMARK(NormL2_32f_olks) OLKS_STATS_SIZES;
BENCHMARK(NormL2_32f_loop) OLKS_STATS_SIZES;
BENCHMARK(NormL1_32f_olks) OLKS_STATS_SIZES;
BENCHMARK(NormL1_32f_loop) OLKS_STATS_SIZES;
BENCHMARK(NormInf_32f_olks) OLKS_STATS_SIZES;
BENCHMARK(NormInf_32f_loop) OLKS_STATS_SIZES;
BENCHMARK(NormDiffL2_32f_olks) OLKS_STATS_SIZES;
BENCHMARK(NormDiffL2_32f_loop) OLKS_STATS_SIZES;
BENCHMARK(NormL2_16s32f_olks) OLKS_STATS_SIZES;
BENCHMARK(NormL2_16s32f_loop) OLKS_STATS_SIZES;
BENCHMARK(TrellisStep64_olks);
#ifdef OLKS_HAVE_VOLK
BENCHMARK(Sum32f_volk) OLKS_STATS_SIZES;
BENCHMARK(StdDev32f_volk) OLKS_STATS_SIZES;
BENCHMARK(DotProd32f_volk) OLKS_STATS_SIZES;
BENCHMARK(DotProd32fc_volk) OLKS_STATS_SIZES;
#endif
