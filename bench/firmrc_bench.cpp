// Multi-rate FIR with complex and integer taps: olksFIR_32fc on an olksFIRMRInitAlloc_32fc state ("FI04")
// and olksFIR32s_16s_Sfs on an olksFIRMRInitAlloc32s_16s state ("FI11"), 64 taps, down by 4 and up by 4,
// 1 Mi inputs, one thread, beside plain -O3 polyphase loops of the same rules. scipy's upfirdn on
// complex64: bench/firmrc_upfirdn.py.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <random>
#include <vector>

#include <olks.h>

namespace {

// Times 64-tap resampling filters with complex float taps and with integer taps, each library
// state beside a polyphase loop of the same rule. Both sides of a pair use the same seeds, 1 for
// taps and 2 for data, and the same U and D arguments. The library is told kIn / D iterations,
// while the loops are told kIn / D * U outputs, which is the same amount of work. The integer pair
// also shares the amplitude 20000 and the shift 16; changing either on one side makes the rows
// incomparable.
constexpr int kTaps = 64, kIn = 1 << 20;

std::vector<Olk32fc> cnoise(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<Olk32fc> v(n);
  // Braced initialisers are evaluated left to right, so the real part is always drawn before the
  // imaginary part and the sequence is repeatable.
  for (auto& x : v) x = {u(g), u(g)};
  return v;
}
std::vector<Olk16s> inoise(std::size_t n, unsigned seed, int amp) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> u(-amp, amp);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(u(g));
  return v;
}

// y[m] = sum_i h[i] * u[m*D - i], u[n*U] = x[n]; zero history. Complex single precision.
void plain_cplx(const Olk32fc* h, int L, int U, int D, const Olk32fc* x, int nin, Olk32fc* y, int nout) {
  for (int m = 0; m < nout; ++m) {
    const long long pos = static_cast<long long>(m) * D;
    float sr = 0.0f, si = 0.0f;
    // Starts at the first tap that lines up with an input sample and steps by U, passing over the
    // zeros that upsampling inserts. With U = 4, D = 1 and m = 5, taps 1 and 5 meet x[1] and x[0];
    // from tap 9 on, n is negative and is skipped.
    for (long long i = pos % U; i < L; i += U) {
      const long long n = (pos - i) / U;
      if (n >= 0 && n < nin) {
        // Plain complex product with no conjugation: (1 + 2i) * (3 + 4i) adds 3 - 8 = -5 here and
        // 4 + 6 = 10 to the imaginary sum.
        sr += h[i].re * x[n].re - h[i].im * x[n].im;
        si += h[i].re * x[n].im + h[i].im * x[n].re;
      }
    }
    y[m] = {sr, si};
  }
}

// The same with 16-bit taps and data, a wrapping 32-bit sum, shifted right by sh (half to even) and
// saturated.
void plain_int(const Olk16s* h, int L, int U, int D, const Olk16s* x, int nin, Olk16s* y, int nout, int sh) {
  for (int m = 0; m < nout; ++m) {
    const long long pos = static_cast<long long>(m) * D;
    unsigned s = 0;
    for (long long i = pos % U; i < L; i += U) {
      const long long n = (pos - i) / U;
      // A product of two 16-bit values fits in int, but the sum may not: 16 products of 4e8
      // already reach 6.4e9. Unsigned addition makes that wrap well defined.
      if (n >= 0 && n < nin) s += static_cast<unsigned>(h[i] * x[n]);
    }
    const int r = static_cast<int>(s);
    // Needs sh of at least 1. Ties go to even for negative sums too: with sh = 16, -98304 (-1.5)
    // has the even floor -2, so 32767 is added, and -65537 shifts down to -2.
    const long long v = (static_cast<long long>(r) + (1LL << (sh - 1)) - 1 + ((r >> sh) & 1)) >> sh;
    // At sh = 16 only the upper limit can act: the largest 32-bit sum rounds up to 32768 and is
    // held at 32767.
    y[m] = static_cast<Olk16s>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
  }
}

void BM_olksFIRMR_32fc(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  omp_set_num_threads(1);
  const auto h = cnoise(kTaps, 1), x = cnoise(kIn, 2);
  const int iters = kIn / D;
  std::vector<Olk32fc> y(static_cast<std::size_t>(iters) * U);
  OlksFIRState_32fc* s = nullptr;
  olksFIRMRInitAlloc_32fc(&s, h.data(), kTaps, U, 0, D, 0, nullptr);
  for (auto _ : st) {
    olksFIR_32fc(x.data(), y.data(), iters, s);
    benchmark::DoNotOptimize(y.data());
  }
  // The library allocated this state, so it is released here, after the last filter call.
  olksFIRFree_32fc(s);
}
BENCHMARK(BM_olksFIRMR_32fc)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

void BM_plain_polyphase_32fc(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  const auto h = cnoise(kTaps, 1), x = cnoise(kIn, 2);
  const int nout = kIn / D * U;
  std::vector<Olk32fc> y(static_cast<std::size_t>(nout));
  for (auto _ : st) {
    plain_cplx(h.data(), kTaps, U, D, x.data(), kIn, y.data(), nout);
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_plain_polyphase_32fc)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

void BM_olksFIRMR32s_16s(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  const auto h16 = inoise(kTaps, 1, 20000), x = inoise(kIn, 2, 20000);
  // The library takes 32-bit taps; widening the 16-bit draw keeps them equal to the taps of the
  // plain loop.
  const std::vector<Olk32s> h(h16.begin(), h16.end());
  const int iters = kIn / D;
  std::vector<Olk16s> y(static_cast<std::size_t>(iters) * U);
  OlksFIRState32s_16s* s = nullptr;
  olksFIRMRInitAlloc32s_16s(&s, h.data(), kTaps, 0, U, 0, D, 0, nullptr);
  for (auto _ : st) {
    olksFIR32s_16s_Sfs(x.data(), y.data(), iters, s, 16);
    benchmark::DoNotOptimize(y.data());
  }
  olksFIRFree32s_16s(s);
}
BENCHMARK(BM_olksFIRMR32s_16s)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

void BM_plain_polyphase_16s(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1));
  const auto h = inoise(kTaps, 1, 20000), x = inoise(kIn, 2, 20000);
  const int nout = kIn / D * U;
  std::vector<Olk16s> y(static_cast<std::size_t>(nout));
  for (auto _ : st) {
    plain_int(h.data(), kTaps, U, D, x.data(), kIn, y.data(), nout, 16);
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_plain_polyphase_16s)->Args({1, 4})->Args({4, 1})->Unit(benchmark::kMillisecond);

}  // namespace
