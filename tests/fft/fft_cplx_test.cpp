// Complex single-precision transforms through the public interface: the check order, every order and
// flag against a long-double reference, the exact worked cases, in place = out of place, separate
// arrays = interleaved, every alignment and buffer choice the same bits, round trips, and one
// specification shared by several threads.
#include <thread>

#include "fft/fft_cplx_support.hpp"
#include "fft/fft_spec.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

constexpr int kMaxOrder = 10;  // against the direct sums; larger orders: fft_large_test
constexpr int kFlags[] = {1, 2, 4, 8};

TEST(FftCplx, CheckOrder) {
  OlksFFTSpec_C_32fc* c = nullptr;
  OlksFFTSpec_C_32f* s = nullptr;
  OlksFFTSpec_R_32f* r = nullptr;
  ASSERT_EQ(olksFFTInitAlloc_C_32fc(&c, 2, 8, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_C_32f(&s, 2, 8, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_R_32f(&r, 2, 8, 0), 0);
  Olk32fc x[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, d[4] = {};
  Olk32f a[4] = {1, 2, 3, 4}, b[4] = {}, e[4] = {};
  for (auto f : {olksFFTFwd_CToC_32fc, olksFFTInv_CToC_32fc}) {
    EXPECT_EQ(f(nullptr, nullptr, nullptr, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(x, d, reinterpret_cast<OlksFFTSpec_C_32fc*>(r), nullptr), olkStatusContextMismatch);
    EXPECT_EQ(f(nullptr, nullptr, reinterpret_cast<OlksFFTSpec_C_32fc*>(s), nullptr), olkStatusContextMismatch);
    EXPECT_EQ(f(nullptr, d, c, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(x, nullptr, c, nullptr), olkStatusNullPointer);
  }
  for (auto f : {olksFFTFwd_CToC_32f, olksFFTInv_CToC_32f}) {
    EXPECT_EQ(f(a, a, b, e, nullptr, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(a, a, b, e, reinterpret_cast<OlksFFTSpec_C_32f*>(c), nullptr), olkStatusContextMismatch);
    EXPECT_EQ(f(nullptr, a, b, e, s, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(a, nullptr, b, e, s, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(a, a, nullptr, e, s, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(a, a, b, nullptr, s, nullptr), olkStatusNullPointer);
  }
  for (const auto& z : d) EXPECT_TRUE(z.re == 0 && z.im == 0) << "written on failure";
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(b[k] == 0 && e[k] == 0) << "written on failure";
  olksFFTFree_C_32fc(c);
  olksFFTFree_C_32f(s);
  olksFFTFree_R_32f(r);
}

TEST(FftCplx, EveryOrderAndFlagAgainstReference) {
  for (int order = 0; order <= kMaxOrder; ++order) {
    for (int flag : kFlags) {
      const Spec sp(order, flag);
      for (bool inv : {false, true}) {
        const auto x = random_cplx(sp.n(), 100 * order + flag + inv);
        const auto got = run_c(sp, inv, x);
        const double scale = sp.scales(inv) ? sp.factor() : 1.0;
        EXPECT_LT(rel_error(ref_dft(x, inv ? 1 : -1), got, scale), tolerance(order))
            << "order " << order << " flag " << flag << " inv " << inv;
        EXPECT_TRUE(vectors_match(got, run_s(sp, inv, x))) << "separate arrays, order " << order;
      }
    }
  }
}

TEST(FftCplx, ExactCases) {
  for (int order = 0; order <= kMaxOrder; ++order) {
    const Spec sp(order, 8);
    const int N = sp.n();
    for (bool inv : {false, true}) {
      std::vector<Olk32fc> imp(N, {0, 0}), ones(N, {1, 0});
      imp[0] = {1, 0};
      for (const auto& z : run_c(sp, inv, imp)) EXPECT_TRUE(z.re == 1 && z.im == 0) << order;
      const auto y = run_c(sp, inv, ones);
      EXPECT_EQ(y[0].re, N);
      for (int k = 1; k < N; ++k) EXPECT_TRUE(y[k].re == 0 && y[k].im == 0) << order << " " << k;
    }
  }
  // Order 0 normalised by the square root: the factor is 1, the value comes back unchanged.
  const Spec sp(0, 4);
  const std::vector<Olk32fc> x = {{0.1f, -7.25f}};
  EXPECT_TRUE(vectors_match(x, run_c(sp, false, x)));
  EXPECT_TRUE(vectors_match(x, run_s(sp, true, x)));
}

TEST(FftCplx, PlacesAlignmentsAndBuffersGiveTheSameBits) {
  for (int order = 0; order <= kMaxOrder; ++order) {
    for (int flag : {2, 4}) check_places(order, flag, 7 * order);
  }
}

// A specification made to run at each level the machine has gives the bits of its SSE2 kernels:
// every order, flag and direction, random and edge-value data, interleaved and separate arrays, every
// offset, in place; under every rounding mode and with FTZ/DAZ.
class FftCplxLevels : public AtLevel {};

TEST_P(FftCplxLevels, EveryLevelGivesTheSse2Bits) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      for (int order = 0; order <= kMaxOrder; ++order) {
        for (int flag : kFlags) {
          check_level_bits(level(), order, flag, {0, 4, 8}, true);
          if (HasFatalFailure()) return;
        }
      }
    });
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(FftCplxLevels);

TEST(FftCplx, RoundTrips) {
  for (int order = 0; order <= kMaxOrder; ++order) {
    const auto x = random_cplx(std::size_t{1} << order, 55 + order);
    for (int flag : kFlags) {
      const Spec sp(order, flag);
      const auto back = run_c(sp, true, run_c(sp, false, x));
      const double scale = flag == 8 ? sp.n() : 1.0;
      std::vector<LD> want(x.size());
      for (std::size_t k = 0; k < x.size(); ++k) want[k] = {x[k].re, x[k].im};
      EXPECT_LT(rel_error(want, back, scale), 2 * tolerance(order)) << order << " flag " << flag;
      EXPECT_TRUE(vectors_match(back, run_s(sp, true, run_s(sp, false, x))));
    }
  }
}

// Several threads on one specification, each with its own buffer or none, give one thread's bits.
TEST(FftCplx, OneSpecificationManyThreads) {
  for (int order : {3, kMaxOrder}) {
    const Spec sp(order, 4);
    const auto x = random_cplx(sp.n(), 77);
    const auto want = run_c(sp, false, x);
    // The specification is only read: its block and its twiddles are the same afterwards.
    const auto* raw = reinterpret_cast<const olks::fft::FFTSpec32f*>(sp.c);
    const olks::fft::FFTSpec32f before = *raw;
    const std::vector<Olk32f> tw_before = raw->twiddles ? std::vector<Olk32f>(raw->twiddles, raw->twiddles + 2 * sp.n())
                                                        : std::vector<Olk32f>{};
    std::vector<std::vector<Olk32fc>> got(6);
    std::vector<std::thread> th;
    for (int t = 0; t < 6; ++t) {
      th.emplace_back([&, t] {
        std::vector<Olk8u> buf(static_cast<std::size_t>(sp.buf) + 16);
        got[t] = want;
        for (int rep = 0; rep < 50; ++rep) {
          std::vector<Olk32fc> d(x.size());
          olksFFTFwd_CToC_32fc(x.data(), d.data(), sp.c, t % 2 ? buf.data() : nullptr);
          if (!vectors_match(want, d)) got[t] = d;  // keep a differing result
        }
      });
    }
    for (auto& t : th) t.join();
    for (const auto& g : got) EXPECT_TRUE(vectors_match(want, g));
    EXPECT_EQ(std::memcmp(&before, raw, sizeof before), 0);
    if (raw->twiddles) { EXPECT_TRUE(vectors_match(tw_before, std::vector<Olk32f>(raw->twiddles, raw->twiddles + 2 * sp.n()))); }
  }
}

}  // namespace
}  // namespace olks::test
