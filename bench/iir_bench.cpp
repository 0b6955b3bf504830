// IIR filtering of 1 Mi samples: a 4-section cascade and an order-8 filter, through the library and
// through a plain transposed-direct-form-II loop built with -O3 (same SSE2 baseline), real and complex.
// bench/iir_scipy.py times scipy.signal.sosfilt / lfilter on the same filters for the report.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>
#include <xmmintrin.h>

#include <olks.h>

namespace {

// Every variant filters this many samples per iteration, so times in milliseconds compare
// directly.
constexpr int kLen = 1 << 20;
constexpr int kSections = 4, kOrder = 8;

// Four stable sections (poles 0.9 e^{+-i k/3}); the order-8 filter is their product.
std::vector<float> sections() {
  // Each section takes six consecutive floats in the order b0, b1, b2, a0, a1, a2. Everything that
  // reads this vector steps by 6 and finds a0 at offset 3.
  std::vector<float> t;
  for (int s = 0; s < kSections; ++s) {
    const double r = 0.9, w = (s + 1) / 3.0;
    // The denominator is 1 - 2r cos(w) z^-1 + r^2 z^-2. For s = 0 that gives a1 of about -1.701
    // and a2 = 0.81; the pole radius of 0.9 is below 1, so the response decays.
    for (double v : {0.2, 0.1, 0.05, 1.0, -2 * r * std::cos(w), r * r}) t.push_back(static_cast<float>(v));
  }
  return t;
}

// Expands the cascade into one direct-form filter by multiplying the section polynomials. The
// products are formed in double, and only the finished coefficients are narrowed to float.
std::vector<float> order8() {
  std::vector<double> b{1}, a{1};
  const auto t = sections();
  for (int s = 0; s < kSections; ++s) {
    // Multiplying by a quadratic adds two coefficients, so the lengths go 1, 3, 5, 7, 9. Fresh
    // zeroed arrays are needed because b and a are still read while the products accumulate.
    std::vector<double> nb(b.size() + 2, 0), na(a.size() + 2, 0);
    for (std::size_t i = 0; i < b.size(); ++i)
      for (int k = 0; k < 3; ++k) { nb[i + k] += b[i] * t[6 * s + k]; na[i + k] += a[i] * t[6 * s + 3 + k]; }
    b = nb;
    a = na;
  }
  std::vector<float> taps;
  // All nine numerator taps come first, then the nine denominator taps, so a0 sits at index kOrder
  // + 1 = 9. The plain loops rely on this layout.
  for (double v : b) taps.push_back(static_cast<float>(v));
  for (double v : a) taps.push_back(static_cast<float>(v));
  return taps;
}

template <class T>
std::vector<T> input() {
  std::vector<T> x(kLen);
  for (int i = 0; i < kLen; ++i) {
    // A slow sine plus a seven-step sawtooth from -0.75 to 0.75, so the magnitude never exceeds
    // 1.75.
    const float v = std::sin(0.001f * static_cast<float>(i)) + 0.25f * static_cast<float>(i % 7 - 3);
    if constexpr (std::is_same_v<T, Olk32fc>) x[i] = {v, 0.5f * v};
    else x[i] = v;
  }
  return x;
}

// Complex taps get a zero imaginary part, so the complex library filter computes the same response
// as the plain loop, which keeps its taps real.
template <class T>
std::vector<T> as_taps(const std::vector<float>& t) {
  std::vector<T> r;
  for (float v : t) {
    if constexpr (std::is_same_v<T, Olk32fc>) r.push_back({v, 0.0f});
    else r.push_back(v);
  }
  return r;
}

// The state is created and freed inside the timed loop, so each iteration starts from a new state
// and the setup cost is part of the result. The plain loops likewise normalise their taps and
// clear their delays in every iteration.
template <class T>
void olks_run(benchmark::State& st, bool bq) {
  const auto taps = as_taps<T>(bq ? sections() : order8());
  const auto x = input<T>();
  std::vector<T> y(kLen);
  for (auto _ : st) {
    if constexpr (std::is_same_v<T, Olk32fc>) {
      OlksIIRState_32fc* s = nullptr;
      // The count means different things in the two calls: the number of sections for the cascade,
      // the filter order for the direct form.
      bq ? olksIIRInitAlloc_BiQuad_32fc(&s, taps.data(), kSections, nullptr) : olksIIRInitAlloc_32fc(&s, taps.data(), kOrder, nullptr);
      olksIIR_32fc(x.data(), y.data(), kLen, s);
      olksIIRFree_32fc(s);
    } else {
      OlksIIRState_32f* s = nullptr;
      bq ? olksIIRInitAlloc_BiQuad_32f(&s, taps.data(), kSections, nullptr) : olksIIRInitAlloc_32f(&s, taps.data(), kOrder, nullptr);
      olksIIR_32f(x.data(), y.data(), kLen, s);
      olksIIRFree_32f(s);
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// The plain loop: taps divided by a0 once, then y = b0 x + d0, d[k] = b(k+1) x - a(k+1) y + d[k+1].
template <class T>
void loop_run(benchmark::State& st, bool bq) {
  using V = std::conditional_t<std::is_same_v<T, Olk32fc>, std::complex<float>, float>;
  const auto t = bq ? sections() : order8();
  const auto xin = input<T>();
  std::vector<V> x(kLen), y(kLen);
  // Copies the raw bytes, which relies on T and V having the same size and layout: for complex
  // data, a real float followed by an imaginary one.
  std::memcpy(static_cast<void*>(x.data()), xin.data(), sizeof(T) * kLen);
  for (auto _ : st) {
    if (bq) {
      float c[kSections][5];
      // Clearing the delays here, inside the timed loop, makes each pass filter the block from
      // rest instead of continuing from the previous pass.
      V d[kSections][2] = {};
      for (int s = 0; s < kSections; ++s) {
        const float* q = &t[6 * s];
        // Stores b0, b1, b2, a1, a2 after division by a0. The normalised a0 is 1 and is left out,
        // which is why q[4] and q[5] land in slots 3 and 4.
        c[s][0] = q[0] / q[3]; c[s][1] = q[1] / q[3]; c[s][2] = q[2] / q[3]; c[s][3] = q[4] / q[3]; c[s][4] = q[5] / q[3];
      }
      for (int i = 0; i < kLen; ++i) {
        V v = x[i];
        // The output of one section is the input of the next, so the sections cannot run
        // independently on the same sample.
        for (int s = 0; s < kSections; ++s) {
          // The output comes first because both delay updates feed it back.
          const V o = c[s][0] * v + d[s][0];
          // Reads the old d[s][1], so it must run before the next line overwrites that value.
          d[s][0] = c[s][1] * v - c[s][3] * o + d[s][1];
          d[s][1] = c[s][2] * v - c[s][4] * o;
          v = o;
        }
        y[i] = v;
      }
    } else {
      float b[kOrder + 1], a[kOrder + 1];
      // One element more than the order: d[kOrder] is never written and stays zero, so the last
      // update can read d[k + 1] without a special case.
      V d[kOrder + 1] = {};
      for (int k = 0; k <= kOrder; ++k) { b[k] = t[k] / t[kOrder + 1]; a[k] = t[kOrder + 1 + k] / t[kOrder + 1]; }
      for (int i = 0; i < kLen; ++i) {
        const V v = x[i];
        const V o = b[0] * v + d[0];
        // Ascending k matters, since each step reads d[k + 1] before the following step replaces
        // it. At k = 7 it reads the constant zero in d[8].
        for (int k = 0; k < kOrder; ++k) d[k] = b[k + 1] * v - a[k + 1] * o + d[k + 1];
        y[i] = o;
      }
    }
    benchmark::DoNotOptimize(y.data());
    // Forces the stores to y to count as observable, so the compiler cannot drop the filtering of
    // a block nobody reads.
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// 16-bit data: the library, and the plain loop in float with lrintf-style rounding and saturation.
std::vector<Olk16s> input16() {
  const auto x = input<Olk32f>();
  std::vector<Olk16s> r(kLen);
  // With a peak magnitude of 1.75 the product stays within 14000, so the cast, which truncates
  // toward zero, cannot overflow 16 bits.
  for (int i = 0; i < kLen; ++i) r[i] = static_cast<Olk16s>(x[i] * 8000.0f);
  return r;
}

// Uses 32-bit float taps and state with 16-bit samples on both sides. The final argument 2 of the
// filter call is the scale factor, matched by the factor 0.25 in loop_run16.
void olks_run16(benchmark::State& st, bool bq) {
  const auto taps = bq ? sections() : order8();
  const auto x = input16();
  std::vector<Olk16s> y(kLen);
  for (auto _ : st) {
    OlksIIRState_32f* s = nullptr;
    bq ? olksIIRInitAlloc32f_BiQuad_16s(&s, taps.data(), kSections, nullptr) : olksIIRInitAlloc32f_16s(&s, taps.data(), kOrder, nullptr);
    olksIIR32f_16s_Sfs(x.data(), y.data(), kLen, s, 2);
    olksIIRFree32f_16s(s);
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

inline Olk16s to16(float v) {
  // The negated comparison is also true for NaN, which goes to -32768, while values from 32767 up
  // give 32767. Large values must be caught before the conversion, because the instruction returns
  // the smallest int for anything out of range and they would end up at the negative limit.
  if (!(v < 32767.0f)) return v != v ? -32768 : 32767;
  // Rounds by the current MXCSR mode, which by default sends ties to even, so 2.5 becomes 2. A
  // value far below the range yields the smallest int, which the next line clamps to -32768.
  const int r = _mm_cvtss_si32(_mm_set_ss(v));
  return static_cast<Olk16s>(r < -32768 ? -32768 : r);
}

void loop_run16(benchmark::State& st, bool bq) {
  const auto t = bq ? sections() : order8();
  const auto x = input16();
  std::vector<Olk16s> y(kLen);
  // Equals 2^-2. It is applied only to the value being stored, so the delays keep the unscaled
  // signal and the feedback is unaffected.
  const float scale = 0.25f;
  for (auto _ : st) {
    if (bq) {
      float c[kSections][5], d[kSections][2] = {};
      for (int s = 0; s < kSections; ++s) {
        const float* q = &t[6 * s];
        c[s][0] = q[0] / q[3]; c[s][1] = q[1] / q[3]; c[s][2] = q[2] / q[3]; c[s][3] = q[4] / q[3]; c[s][4] = q[5] / q[3];
      }
      for (int i = 0; i < kLen; ++i) {
        float v = x[i];
        // Sections pass float values to each other, so rounding and saturation happen once per
        // sample, after the last section.
        for (int s = 0; s < kSections; ++s) {
          const float o = c[s][0] * v + d[s][0];
          d[s][0] = c[s][1] * v - c[s][3] * o + d[s][1];
          d[s][1] = c[s][2] * v - c[s][4] * o;
          v = o;
        }
        y[i] = to16(v * scale);
      }
    } else {
      float b[kOrder + 1], a[kOrder + 1], d[kOrder + 1] = {};
      for (int k = 0; k <= kOrder; ++k) { b[k] = t[k] / t[kOrder + 1]; a[k] = t[kOrder + 1 + k] / t[kOrder + 1]; }
      for (int i = 0; i < kLen; ++i) {
        const float v = x[i];
        const float o = b[0] * v + d[0];
        // The feedback uses o before scaling and rounding, so the 16-bit output error never enters
        // the recursion.
        for (int k = 0; k < kOrder; ++k) d[k] = b[k + 1] * v - a[k + 1] * o + d[k + 1];
        y[i] = to16(o * scale);
      }
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

void IIR32f_16s_BiQuad4_olks(benchmark::State& st) { olks_run16(st, true); }
void IIR32f_16s_BiQuad4_loop(benchmark::State& st) { loop_run16(st, true); }
void IIR32f_16s_Order8_olks(benchmark::State& st) { olks_run16(st, false); }
void IIR32f_16s_Order8_loop(benchmark::State& st) { loop_run16(st, false); }

// Double taps and data: the library and the plain double loop.
void olks_run64(benchmark::State& st, bool bq) {
  const auto tf = bq ? sections() : order8();
  // The taps are widened from the float versions, so the double runs use the same coefficients as
  // the 32-bit ones, including their float rounding.
  const std::vector<double> taps(tf.begin(), tf.end());
  const auto xf = input<Olk32f>();
  // The samples are also converted from float ahead of the timed loop, so the conversion is not
  // measured.
  const std::vector<double> x(xf.begin(), xf.end());
  std::vector<double> y(kLen);
  for (auto _ : st) {
    OlksIIRState_64f* s = nullptr;
    bq ? olksIIRInitAlloc_BiQuad_64f(&s, taps.data(), kSections, nullptr) : olksIIRInitAlloc_64f(&s, taps.data(), kOrder, nullptr);
    olksIIR_64f(x.data(), y.data(), kLen, s);
    olksIIRFree_64f(s);
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// Same recursion as loop_run, with taps, delays and samples all in double, so a vector register
// holds half as many values.
void loop_run64(benchmark::State& st, bool bq) {
  const auto tf = bq ? sections() : order8();
  const std::vector<double> t(tf.begin(), tf.end());
  const auto xf = input<Olk32f>();
  const std::vector<double> x(xf.begin(), xf.end());
  std::vector<double> y(kLen);
  for (auto _ : st) {
    if (bq) {
      double c[kSections][5], d[kSections][2] = {};
      for (int s = 0; s < kSections; ++s) {
        const double* q = &t[6 * s];
        c[s][0] = q[0] / q[3]; c[s][1] = q[1] / q[3]; c[s][2] = q[2] / q[3]; c[s][3] = q[4] / q[3]; c[s][4] = q[5] / q[3];
      }
      for (int i = 0; i < kLen; ++i) {
        double v = x[i];
        for (int s = 0; s < kSections; ++s) {
          const double o = c[s][0] * v + d[s][0];
          d[s][0] = c[s][1] * v - c[s][3] * o + d[s][1];
          d[s][1] = c[s][2] * v - c[s][4] * o;
          v = o;
        }
        y[i] = v;
      }
    } else {
      double b[kOrder + 1], a[kOrder + 1], d[kOrder + 1] = {};
      // Reads a0 from index 9 and divides both halves by it, so a[0] becomes 1 and the recursion
      // only uses a[1] to a[8].
      for (int k = 0; k <= kOrder; ++k) { b[k] = t[k] / t[kOrder + 1]; a[k] = t[kOrder + 1 + k] / t[kOrder + 1]; }
      for (int i = 0; i < kLen; ++i) {
        const double v = x[i];
        const double o = b[0] * v + d[0];
        for (int k = 0; k < kOrder; ++k) d[k] = b[k + 1] * v - a[k + 1] * o + d[k + 1];
        y[i] = o;
      }
    }
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// The flag picks the filter: true runs the four-section cascade, false its expanded order-8
// product.
void IIR64f_BiQuad4_olks(benchmark::State& st) { olks_run64(st, true); }
void IIR64f_BiQuad4_loop(benchmark::State& st) { loop_run64(st, true); }
void IIR64f_Order8_olks(benchmark::State& st) { olks_run64(st, false); }
void IIR64f_Order8_loop(benchmark::State& st) { loop_run64(st, false); }

void IIR32f_BiQuad4_olks(benchmark::State& st) { olks_run<Olk32f>(st, true); }
void IIR32f_BiQuad4_loop(benchmark::State& st) { loop_run<Olk32f>(st, true); }
void IIR32f_Order8_olks(benchmark::State& st) { olks_run<Olk32f>(st, false); }
void IIR32f_Order8_loop(benchmark::State& st) { loop_run<Olk32f>(st, false); }
void IIR32fc_BiQuad4_olks(benchmark::State& st) { olks_run<Olk32fc>(st, true); }
void IIR32fc_BiQuad4_loop(benchmark::State& st) { loop_run<Olk32fc>(st, true); }
void IIR32fc_Order8_olks(benchmark::State& st) { olks_run<Olk32fc>(st, false); }
void IIR32fc_Order8_loop(benchmark::State& st) { loop_run<Olk32fc>(st, false); }

}  // namespace

// Each olks row is followed by the loop row for the same filter and data type, so the pairs can be
// read side by side.
BENCHMARK(IIR32f_BiQuad4_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_BiQuad4_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_Order8_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_Order8_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32fc_BiQuad4_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32fc_BiQuad4_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32fc_Order8_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32fc_Order8_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_16s_BiQuad4_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_16s_BiQuad4_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_16s_Order8_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR32f_16s_Order8_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR64f_BiQuad4_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR64f_BiQuad4_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR64f_Order8_olks)->Unit(benchmark::kMillisecond);
BENCHMARK(IIR64f_Order8_loop)->Unit(benchmark::kMillisecond);
