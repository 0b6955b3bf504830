// The one-sweep chirp-z convolution (M of 2^13 .. 2^17; eight lanes with the FFT at AVX2, sixteen at
// AVX-512 where the destination holds its rows) against the step-by-step form it replaces (zero fill,
// two in-place FFTs, three products), which the same specification runs when its FFT is set to the
// SSE2 level: the same bits (NaN as NaN) for every form and direction, in place and out of place, at
// odd addresses, for random and edge-value data and in every rounding mode and FTZ/DAZ. Levels the
// machine lacks are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks/dft.h>

#include "core/detail/cpu_level.hpp"
#include "dft/dft_spec.hpp"
#include "fft/fft_spec.hpp"
#include "harness/levels.hpp"

namespace {

using olks::detail::Level;

constexpr std::uint32_t kDefault = olks::test::kMxcsrDefault;

// Primes whose M is 2^13, 2^14 (4097 is the first such length), 2^15, 2^16 and 2^17.
constexpr int kPrimes[] = {2053, 4099, 8209, 16411, 32771};

template <class Opaque>
void set_chirp_level(Opaque* p, Level l) {
  auto* s = olks::dft::spec_cast<Olk32f>(p);
  ASSERT_NE(s->chirpFftSpec, nullptr);
  reinterpret_cast<olks::fft::FFTSpec32f*>(s->chirpFftSpec)->level = static_cast<std::int32_t>(l);
}

std::vector<float> data(std::size_t n, unsigned seed, bool edges) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  if (edges) {
    const float e[] = {0.0f, -0.0f, 1e-40f, -3e-39f, 1e30f, -2e38f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()};
    for (std::size_t k = 0; k < n; k += 97) v[k] = e[(k / 97) % 8];
    for (std::size_t k = n / 2; k < n / 2 + 40 && k < n; ++k) v[k] = 0.0f;
  }
  return v;
}

void expect_same(const std::vector<float>& want, const std::vector<float>& got, const char* what, int N) {
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    if (std::isnan(want[k]) && std::isnan(got[k])) continue;
    std::uint32_t a, b;
    std::memcpy(&a, &want[k], 4);
    std::memcpy(&b, &got[k], 4);
    ASSERT_EQ(a, b) << what << " N " << N << " at " << k << ": " << want[k] << " vs " << got[k];
  }
}

// run(level, x, y) transforms with the chirp FFT at that level; the destination starts filled with
// garbage, x and y are float views (offset by one float where odd).
template <class Run>
void compare(const char* what, int N, std::size_t inFloats, std::size_t outFloats, bool inPlace, bool odd, bool edges,
             std::uint32_t mode, const Run& run) {
  const std::size_t off = odd ? 1 : 0;
  const std::vector<float> x = data(inFloats, static_cast<unsigned>(N + inFloats), edges);
  std::vector<float> out[3];
  for (int k = 0; k < 3; ++k) {
    const Level l = k == 0 ? Level::Sse2 : k == 1 ? Level::Avx2 : Level::Avx512;
    if (l > olks::detail::machine_level()) {
      out[k] = out[1];
      continue;
    }
    std::vector<float> src(inFloats + off + 8), dst(outFloats + off + 8, 1234.5f);
    std::memcpy(src.data() + off, x.data(), inFloats * 4);
    float* s = src.data() + off;
    float* d = inPlace ? s : dst.data() + off;
    olks::test::with_mxcsr(mode, [&] { run(l, s, d); });
    out[k].assign(d, d + outFloats);
  }
  expect_same(out[0], out[1], what, N);
  expect_same(out[0], out[2], what, N);
}

class DftChirpSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    if (olks::detail::machine_level() < Level::Avx2) GTEST_SKIP() << "the sweep runs at AVX2";
  }

  // Every form and direction of length N, and the real forms of 2N (their N-point half-length plan).
  static void all_forms(int N, bool inPlace, bool odd, bool edges, std::uint32_t mode) {
    SCOPED_TRACE(::testing::Message() << "N " << N << (inPlace ? " in place" : "") << (odd ? " odd address" : "")
                                      << (edges ? " edge values" : "") << " MXCSR " << std::hex << mode);
    const std::size_t n = static_cast<std::size_t>(N);
    {
      OlksDFTSpec_C_32fc* s = nullptr;
      ASSERT_EQ(olksDFTInitAlloc_C_32fc(&s, N, olkFFTNormNone, olkHintDefault), 0);
      int b = 0;
      ASSERT_EQ(olksDFTGetBufSize_C_32fc(s, &b), 0);
      std::vector<Olk8u> buf(static_cast<std::size_t>(b));
      for (int dir : {1, -1}) {
        compare(dir > 0 ? "C_32fc fwd" : "C_32fc inv", N, 2 * n, 2 * n, inPlace, odd, edges, mode,
                [&](Level l, float* x, float* y) {
                  set_chirp_level(s, l);
                  auto* px = reinterpret_cast<Olk32fc*>(x);
                  auto* py = reinterpret_cast<Olk32fc*>(y);
                  ASSERT_EQ(dir > 0 ? olksDFTFwd_CToC_32fc(px, py, s, buf.data()) : olksDFTInv_CToC_32fc(px, py, s, buf.data()), 0);
                });
      }
      olksDFTFree_C_32fc(s);
    }
    {
      OlksDFTSpec_C_32f* s = nullptr;
      ASSERT_EQ(olksDFTInitAlloc_C_32f(&s, N, olkFFTNormInverse, olkHintDefault), 0);
      for (int dir : {1, -1}) {
        // re then im, each N floats, in one array.
        compare(dir > 0 ? "C_32f fwd" : "C_32f inv", N, 2 * n, 2 * n, inPlace, odd, edges, mode,
                [&](Level l, float* x, float* y) {
                  set_chirp_level(s, l);
                  ASSERT_EQ(dir > 0 ? olksDFTFwd_CToC_32f(x, x + n, y, y + n, s, nullptr)
                                    : olksDFTInv_CToC_32f(x, x + n, y, y + n, s, nullptr), 0);
                });
      }
      olksDFTFree_C_32f(s);
    }
    for (const int R : {N, 2 * N}) {  // odd: its own chirp; even: the N-point half-length plan
      OlksDFTSpec_R_32f* s = nullptr;
      ASSERT_EQ(olksDFTInitAlloc_R_32f(&s, R, olkFFTNormNone, olkHintDefault), 0);
      const std::size_t r = static_cast<std::size_t>(R);
      compare("R_32f fwd", R, r, r, inPlace, odd, edges, mode, [&](Level l, float* x, float* y) {
        set_chirp_level(s, l);
        ASSERT_EQ(olksDFTFwd_RToPerm_32f(x, y, s, nullptr), 0);
      });
      compare("R_32f inv", R, r, r, inPlace, odd, edges, mode, [&](Level l, float* x, float* y) {
        set_chirp_level(s, l);
        ASSERT_EQ(olksDFTInv_PermToR_32f(x, y, s, nullptr), 0);
      });
      olksDFTFree_R_32f(s);
    }
  }
};

TEST_F(DftChirpSweep, EveryFormGivesTheStepByStepBits) {
  for (const int N : kPrimes) {
    for (const bool inPlace : {false, true}) {
      all_forms(N, inPlace, false, false, kDefault);
      if (HasFatalFailure()) return;
    }
  }
  // Near the first and at the last length of one M, at odd addresses.
  for (const int N : {4099, 6007, 8191}) {
    all_forms(N, false, true, false, kDefault);
    if (HasFatalFailure()) return;
  }
}

TEST_F(DftChirpSweep, EdgeValuesInEveryMode) {
  for (const std::uint32_t mode : olks::test::sweep_modes()) {
    for (const int N : {2053, 4099}) {
      all_forms(N, false, false, true, mode);
      if (HasFatalFailure()) return;
      all_forms(N, true, true, true, mode);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
