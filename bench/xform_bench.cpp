// Haar transform over 1 Mi samples and the Goertzel algorithm at 1 Ki and 64 Ki samples, each beside a
// plain -O3 loop of the same arithmetic (the Haar loop in single precision and exact 32-bit integers,
// the Goertzel loop the double recurrence).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "rule_bench.hpp"

namespace {

// Times Haar, Goertzel and two-band wavelet transforms of the library beside scalar loops. Inputs
// come from a generator with a fixed seed, so both runs of a pair draw from the same sequence.
// Buffers and wavelet states are prepared before the timed loop, and the states are freed after
// it. Rates count samples on the full-rate side, the input of a forward transform or the output of
// an inverse one, although each band holds half as many.
constexpr int kHaarN = 1 << 20;

void HaarFwd32f_olks(benchmark::State& st) {
  const auto x = olks::bench::uniform_inputs<float>(kHaarN, 100.0f);
  std::vector<float> lo(kHaarN / 2), hi(kHaarN / 2);
  for (auto _ : st) {
    olksWTHaarFwd_32f(x.data(), kHaarN, lo.data(), hi.data());
    benchmark::DoNotOptimize(lo.data());
  }
  st.SetItemsProcessed(st.iterations() * kHaarN);
}
BENCHMARK(HaarFwd32f_olks)->Unit(benchmark::kMicrosecond);

void HaarFwd32f_loop(benchmark::State& st) {
  const auto x = olks::bench::uniform_inputs<float>(kHaarN, 100.0f);
  std::vector<float> lo(kHaarN / 2), hi(kHaarN / 2);
  for (auto _ : st) {
    for (int k = 0; k < kHaarN / 2; ++k) {
      // h is half the difference, so a + h is the mean of the pair: a = 2, b = 6 gives hi = 2 and
      // lo = 4.
      const float a = x[2 * k], b = x[2 * k + 1], h = (b - a) * 0.5f;
      hi[k] = h;
      lo[k] = a + h;
    }
    benchmark::DoNotOptimize(lo.data());
  }
  st.SetItemsProcessed(st.iterations() * kHaarN);
}
BENCHMARK(HaarFwd32f_loop)->Unit(benchmark::kMicrosecond);

void HaarFwd16s_olks(benchmark::State& st) {
  const auto x = olks::bench::uniform_inputs<Olk16s>(kHaarN, 0);
  std::vector<Olk16s> lo(kHaarN / 2), hi(kHaarN / 2);
  for (auto _ : st) {
    olksWTHaarFwd_16s(x.data(), kHaarN, lo.data(), hi.data());
    benchmark::DoNotOptimize(lo.data());
  }
  st.SetItemsProcessed(st.iterations() * kHaarN);
}
BENCHMARK(HaarFwd16s_olks)->Unit(benchmark::kMicrosecond);

Olk16s sat16(int v) { return static_cast<Olk16s>(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

void HaarFwd16s_loop(benchmark::State& st) {
  // The range argument has no effect for integers. Samples cover all 16 bits, so a difference can
  // exceed the 16-bit range.
  const auto x = olks::bench::uniform_inputs<Olk16s>(kHaarN, 0);
  std::vector<Olk16s> lo(kHaarN / 2), hi(kHaarN / 2);
  for (auto _ : st) {
    for (int k = 0; k < kHaarN / 2; ++k) {
      // Widening to int keeps b - a exact, and the shift rounds down, so h and l are the floors of
      // half the difference and of the mean.
      const int a = x[2 * k], b = x[2 * k + 1], d = b - a, h = d >> 1, l = a + h;
      // Adds 1 when d is odd and the floor is odd, which rounds halves to even. For a = 2, b = 5:
      // d = 3, h = 1, l = 3, so hi goes from 1.5 to 2 and lo from 3.5 to 4. The pair -32768, 32767
      // gives 32768 here, which sat16 clamps to 32767.
      hi[k] = sat16(h + (d & h & 1));
      lo[k] = sat16(l + (d & l & 1));
    }
    benchmark::DoNotOptimize(lo.data());
  }
  st.SetItemsProcessed(st.iterations() * kHaarN);
}
BENCHMARK(HaarFwd16s_loop)->Unit(benchmark::kMicrosecond);

void Goertz32f_olks(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto x = olks::bench::uniform_inputs<float>(n, 1.0f);
  Olk32fc v;
  for (auto _ : st) {
    olksGoertz_32f(x.data(), n, &v, 0.1234f);
    benchmark::DoNotOptimize(v);
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(Goertz32f_olks)->Arg(1024)->Arg(65536);

void Goertz32f_loop(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto x = olks::bench::uniform_inputs<float>(n, 1.0f);
  for (auto _ : st) {
    // Computed inside the timed loop, so the sine and cosine count as part of each call. The float
    // literal is widened to double, so the frequency has the same rounded value as the one passed
    // to the library.
    const double w = 6.283185307179586 * static_cast<double>(0.1234f), c = std::cos(w), s = std::sin(w), c2 = 2 * c;
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
      // The recurrence needs the two previous states, so t is formed first and s2 takes the old s1
      // before s1 is overwritten.
      const double t = (c2 * s1 - s2) + x[i];
      s2 = s1;
      s1 = t;
    }
    // Closes the recurrence with e^(iw) * s1 - s2, split into real and imaginary parts. After a
    // single sample x0, s1 = x0 and s2 = 0, so the result is x0 * (c, s).
    Olk32fc v{static_cast<float>(c * s1 - s2), static_cast<float>(s * s1)};
    benchmark::DoNotOptimize(v);
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(Goertz32f_loop)->Arg(1024)->Arg(65536);

std::vector<Olk16sc> complex16(int n) {
  const auto p = olks::bench::uniform_inputs<Olk16s>(2 * static_cast<std::size_t>(n), 0);
  std::vector<Olk16sc> v(static_cast<std::size_t>(n));
  // Consecutive draws become the real and imaginary part of one element, hence the 2n values
  // above.
  for (int i = 0; i < n; ++i) v[i] = Olk16sc{p[2 * i], p[2 * i + 1]};
  return v;
}

void Goertz16sc_olks(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto x = complex16(n);
  Olk16sc v;
  for (auto _ : st) {
    olksGoertz_16sc_Sfs(x.data(), n, &v, 0.1234f, 8);
    benchmark::DoNotOptimize(v);
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(Goertz16sc_olks)->Arg(1024)->Arg(65536);

void Goertz16sc_loop(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto x = complex16(n);
  for (auto _ : st) {
    const double w = 6.283185307179586 * static_cast<double>(0.1234f), c = std::cos(w), s = std::sin(w), c2 = 2 * c;
    double r1 = 0, r2 = 0, i1 = 0, i2 = 0;
    for (int i = 0; i < n; ++i) {
      // c2 is real, so the real and imaginary inputs run through two independent recurrences that
      // meet again only after the loop.
      const double r = (c2 * r1 - r2) + x[i].re, m = (c2 * i1 - i2) + x[i].im;
      r2 = r1; r1 = r; i2 = i1; i1 = m;
    }
    // The same closing step with complex states, e^(iw) * (r1 + i * i1) - (r2 + i * i2). The
    // result stays in double, without scaling or narrowing to 16 bits.
    const double re = (c * r1 - s * i1) - r2, im = (s * r1 + c * i1) - i2;
    benchmark::DoNotOptimize(re);
    benchmark::DoNotOptimize(im);
  }
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(Goertz16sc_loop)->Arg(1024)->Arg(65536);

}  // namespace

// Two-band wavelet transforms with 8-tap bands over 1 Mi input samples (forward) or output samples
// (inverse), beside plain -O3 loops of the same sums (a decimating and an interpolating filter).
namespace {

constexpr int kWTN = 1 << 20;
const float kTapsLo[8] = {-0.0106f, 0.0329f, 0.0308f, -0.187f, -0.028f, 0.631f, 0.714f, 0.230f};
// The low taps in reverse order with the sign flipped at even positions: kTapsHi[0] = -kTapsLo[7]
// = -0.230 and kTapsHi[1] = kTapsLo[6] = 0.714. A change to one table calls for the matching
// change in the other.
const float kTapsHi[8] = {-0.230f, 0.714f, -0.631f, -0.028f, 0.187f, 0.0308f, -0.0329f, -0.0106f};

void WTFwd32f_olks(benchmark::State& st) {
  const auto x = olks::bench::uniform_inputs<float>(kWTN, 1.0f);
  std::vector<float> lo(kWTN / 2), hi(kWTN / 2);
  OlksWTFwdState_32f* s = nullptr;
  olksWTFwdInitAlloc_32f(&s, kTapsLo, 8, 0, kTapsHi, 8, 0);
  for (auto _ : st) {
    // The length passed is that of one band, half the number of input samples.
    olksWTFwd_32f(x.data(), lo.data(), hi.data(), kWTN / 2, s);
    benchmark::DoNotOptimize(lo.data());
  }
  olksWTFwdFree_32f(s);
  st.SetItemsProcessed(st.iterations() * kWTN);
}
BENCHMARK(WTFwd32f_olks)->Unit(benchmark::kMicrosecond);

void WTFwd32f_loop(benchmark::State& st) {
  const auto x = olks::bench::uniform_inputs<float>(kWTN + 8, 1.0f);
  std::vector<float> lo(kWTN / 2), hi(kWTN / 2);
  for (auto _ : st) {
    // Starting 8 samples in gives the filter its history: k = 0, j = 7 reads x[1], not an index
    // before the buffer.
    const float* p = x.data() + 8;
    for (int k = 0; k < kWTN / 2; ++k) {
      float a = 0, b = 0;
      // Both bands step two input samples per output, so only the sums that are kept get computed.
      for (int j = 0; j < 8; ++j) { a += kTapsLo[j] * p[2 * k - j]; b += kTapsHi[j] * p[2 * k - j]; }
      lo[k] = a;
      hi[k] = b;
    }
    benchmark::DoNotOptimize(lo.data());
  }
  st.SetItemsProcessed(st.iterations() * kWTN);
}
BENCHMARK(WTFwd32f_loop)->Unit(benchmark::kMicrosecond);

void WTInv32f_olks(benchmark::State& st) {
  const auto a = olks::bench::uniform_inputs<float>(kWTN / 2, 1.0f);
  std::vector<float> y(kWTN);
  OlksWTInvState_32f* s = nullptr;
  olksWTInvInitAlloc_32f(&s, kTapsLo, 8, 0, kTapsHi, 8, 0);
  for (auto _ : st) {
    // The same block serves as low and high band.
    olksWTInv_32f(a.data(), a.data(), kWTN / 2, y.data(), s);
    benchmark::DoNotOptimize(y.data());
  }
  olksWTInvFree_32f(s);
  st.SetItemsProcessed(st.iterations() * kWTN);
}
BENCHMARK(WTInv32f_olks)->Unit(benchmark::kMicrosecond);

void WTInv32f_loop(benchmark::State& st) {
  const auto a = olks::bench::uniform_inputs<float>(kWTN / 2 + 4, 1.0f);
  std::vector<float> y(kWTN);
  for (auto _ : st) {
    // The 4 extra leading samples cover the reach back to m - 3; m = 0, k = 3 reads a[1].
    const float* p = a.data() + 4;
    for (int m = 0; m < kWTN / 2; ++m) {  // low band: store
      float e = 0, o = 0;
      // Upsampling puts a zero between band samples, so even outputs meet only even taps and odd
      // outputs only odd taps: 4 products each in place of 8.
      for (int k = 0; k < 4; ++k) { e += kTapsLo[2 * k] * p[m - k]; o += kTapsLo[2 * k + 1] * p[m - k]; }
      y[2 * m] = e;
      y[2 * m + 1] = o;
    }
    // Must follow the low-band loop, whose stores replace the previous pass's values in y; this
    // one accumulates on top.
    for (int m = 0; m < kWTN / 2; ++m) {  // high band: add
      float e = 0, o = 0;
      for (int k = 0; k < 4; ++k) { e += kTapsHi[2 * k] * p[m - k]; o += kTapsHi[2 * k + 1] * p[m - k]; }
      y[2 * m] += e;
      y[2 * m + 1] += o;
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kWTN);
}
BENCHMARK(WTInv32f_loop)->Unit(benchmark::kMicrosecond);

}  // namespace
