// Tone and triangle generators beside a plain -O3 loop of the math library's cosine (and of the
// piecewise-linear triangle of a wrapped phase), at 64 Ki and 1 Mi samples. Compare each library row with
// the loop row of the same size (target: at most 1.0 times its time, and below numpy's cos/sawtooth).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "gen/rand_kernels.hpp"

namespace {

void sizes(benchmark::internal::Benchmark* b) { b->Arg(64 << 10)->Arg(1 << 20); }

template <class T, class F>
void run(benchmark::State& st, F f) {
  const int n = static_cast<int>(st.range(0));
  std::vector<T> d(n);
  for (auto _ : st) {
    f(d.data(), n);
    benchmark::DoNotOptimize(d.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * n);
}

void BM_Tone_32f_hint0(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTone_Direct_32f(d, n, 1.0f, 0.0123f, &ph, 0); });
}
void BM_Tone_32f_hint1(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTone_Direct_32f(d, n, 1.0f, 0.0123f, &ph, 1); });
}
void BM_Tone_64f(benchmark::State& st) {
  run<Olk64f>(st, [](Olk64f* d, int n) { double ph = 0.5; olksTone_Direct_64f(d, n, 1.0, 0.0123, &ph, 0); });
}
void BM_LoopCos_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = std::cos(6.283185307179586 * 0.0123 * i + 0.5);
  });
}
void BM_LoopCos_64f(benchmark::State& st) {
  run<double>(st, [](double* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = std::cos(6.283185307179586 * 0.0123 * i + 0.5);
  });
}
void BM_Triangle_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { float ph = 0.5f; olksTriangle_Direct_32f(d, n, 1.0f, 0.0123f, 0.5f, &ph); });
}
void BM_LoopTriangle_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    const double h = 3.141592653589793 + 0.5, g = 3.141592653589793 - 0.5;
    for (int i = 0; i < n; ++i) {
      const double t = std::fmod(6.283185307179586 * 0.0123 * i + 0.5, 6.283185307179586);
      d[i] = static_cast<float>(t <= h ? 1 - 2 * t / h : 2 * (t - h) / g - 1);
    }
  });
}

BENCHMARK(BM_Tone_32f_hint0)->Apply(sizes);
BENCHMARK(BM_Tone_32f_hint1)->Apply(sizes);
BENCHMARK(BM_LoopCos_32f)->Apply(sizes);
BENCHMARK(BM_Tone_64f)->Apply(sizes);
BENCHMARK(BM_LoopCos_64f)->Apply(sizes);
BENCHMARK(BM_Triangle_32f)->Apply(sizes);
BENCHMARK(BM_LoopTriangle_32f)->Apply(sizes);

}  // namespace

// ---- noise, ramps and quadratic phase ------------------------------------------------------------------
// Random rows beside a plain loop of the same generator step and mapping (numpy's float32
// Generator.random and standard_normal are recorded in the report); ramps and quadratic phase beside a
// plain loop of the same formula with the math library's sine.
namespace {

// The plain loops take the generator one step at a time.
using PlainRng = olks::gen::Rng;

void BM_RandUniform_Direct_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { Olk32u s = 1; olksRandUniform_Direct_32f(d, n, 0.0f, 1.0f, &s); });
}
void BM_RandUniform_State_32f(benchmark::State& st) {
  OlksRandUniformState_32f* s = nullptr;
  olksRandUniformInitAlloc_32f(&s, 0.0f, 1.0f, 1);
  run<Olk32f>(st, [s](Olk32f* d, int n) { olksRandUniform_32f(d, n, s); });
  olksRandUniformFree_32f(s);
}
void BM_LoopUniform_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    PlainRng g = PlainRng::seeded(1);
    const double scale = 1.0 * 2.3283064365386999e-10, centre = 0.5;
    for (int i = 0; i < n; ++i) d[i] = static_cast<float>(g.step() * scale + centre);
  });
}
void BM_RandGauss_Direct_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { Olk32u s = 1; olksRandGauss_Direct_32f(d, n, 0.0f, 1.0f, &s); });
}
void BM_LoopGauss_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    PlainRng g = PlainRng::seeded(1);
    for (int i = 0; i + 1 < n; i += 2) {
      double p, q, s;
      do {
        p = g.step() * 4.6566128730770002e-10;
        q = g.step() * 4.6566128730770002e-10;
        s = p * p + q * q;
      } while (s >= 1.0 || s == 0.0);
      const double f = std::sqrt(std::log(s) * -2.0 / s);
      d[i] = static_cast<float>(q * f);
      d[i + 1] = static_cast<float>(p * f);
    }
  });
}
void BM_Ramp_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { olksVectorRamp_32f(d, n, 0.5f, 0.25f); });
}
void BM_LoopRamp_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = static_cast<float>(i) * 0.25f + 0.5f;
  });
}
void BM_Jaehne_32f(benchmark::State& st) {
  run<Olk32f>(st, [](Olk32f* d, int n) { olksVectorJaehne_32f(d, n, 1.0f); });
}
void BM_LoopJaehne_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    const double k = 1.5707963267948966 / n;
    for (int i = 0; i < n; ++i) d[i] = static_cast<float>(std::sin(i * (i * k)));
  });
}
void BM_LoopJaehneSinf_32f(benchmark::State& st) {
  run<float>(st, [](float* d, int n) {
    const float k = static_cast<float>(1.5707963267948966 / n);
    for (int i = 0; i < n; ++i) d[i] = std::sin(static_cast<float>(i) * (static_cast<float>(i) * k));
  });
}

BENCHMARK(BM_RandUniform_Direct_32f)->Apply(sizes);
BENCHMARK(BM_RandUniform_State_32f)->Apply(sizes);
BENCHMARK(BM_LoopUniform_32f)->Apply(sizes);
BENCHMARK(BM_RandGauss_Direct_32f)->Apply(sizes);
BENCHMARK(BM_LoopGauss_32f)->Apply(sizes);
BENCHMARK(BM_Ramp_32f)->Apply(sizes);
BENCHMARK(BM_LoopRamp_32f)->Apply(sizes);
BENCHMARK(BM_Jaehne_32f)->Apply(sizes);
BENCHMARK(BM_LoopJaehne_32f)->Apply(sizes);
BENCHMARK(BM_LoopJaehneSinf_32f)->Apply(sizes);

}  // namespace
