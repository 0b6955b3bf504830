// Complex single-precision transforms of orders 11 and up (the halving and four-step paths): the
// kernels give the bits of the element-by-element rule, separate arrays the bits of interleaved data,
// results against a double-precision FFT, exact impulse and constant cases (each element scaled
// once), every alignment, place and buffer the same bits.
//
// Memory cap of the default run: orders up to 20 (8 MB of data, an 8 MB four-step table). Orders 21
// to 23 (up to 64 MB of data plus a 128 MB reference) run in the Heavy* suites (label heavy); orders
// 24 to 27 (up to 1 GiB of data and 1 GiB of table) in HeavyFftLargeTop, in place, one at a time.
#include "fft/fft_cplx_support.hpp"
#include "fft/large_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

constexpr int kCapOrder = 20;
constexpr int kFlags4[] = {1, 2, 4, 8};

const fft::FFTSpec32f* raw(const Spec& sp) { return reinterpret_cast<const fft::FFTSpec32f*>(sp.c); }

// The element rule: bit reversal with the specification's pairs list, then the large path's rule.
std::vector<Olk32fc> rule_of(const Spec& sp, bool inv, std::vector<Olk32fc> x) {
  const auto* s = raw(sp);
  fft::bitrev_inplace(x.data(), static_cast<std::int64_t>(x.size()), s->bitRev);
  if (inv) fft::large_rule<fft::Dir::Inv>(s, x.data(), sp.order);
  else fft::large_rule<fft::Dir::Fwd>(s, x.data(), sp.order);
  return x;
}

void check_rule_bits(int order, int flag) {
  const Spec sp(order, flag);
  for (bool inv : {false, true}) {
    const auto x = random_cplx(sp.n(), 31 * order + flag + inv);
    const auto got = run_c(sp, inv, x);
    EXPECT_TRUE(vectors_match(rule_of(sp, inv, x), got)) << "order " << order << " flag " << flag << " inv " << inv;
    EXPECT_TRUE(vectors_match(got, run_s(sp, inv, x))) << "separate arrays, order " << order;
  }
}

void check_reference(int order, int flag) {
  const Spec sp(order, flag);
  for (bool inv : {false, true}) {
    const auto x = random_cplx(sp.n(), 17 * order + inv);
    const double scale = sp.scales(inv) ? sp.factor() : 1.0;
    const auto want = ref_fft(x, inv ? 1 : -1);
    EXPECT_LT(rel_error(want, run_c(sp, inv, x), scale), tolerance(order)) << "order " << order << " inv " << inv;
    EXPECT_LT(rel_error(want, run_s(sp, inv, x), scale), tolerance(order)) << "split, order " << order;
  }
}

TEST(FftLarge, KernelsGiveTheRuleBits) {
  for (int order = 11; order <= kCapOrder; ++order) check_rule_bits(order, kFlags4[order % 4]);
  check_rule_bits(13, 4);  // odd order: the square-root factor is not a power of two
}

// The orders named for the decompositions: 11 and 12 halving, 13 = 5 x 8, 16 = 8 x 8, 20 = 10 x 10.
TEST(FftLarge, AgainstDoubleReference) {
  for (int order : {11, 12, 13, 16, 20}) check_reference(order, 8);
  for (int order : {13, 16}) check_reference(order, 4);
}

TEST(FftLarge, ExactCases) {
  for (int order = 11; order <= kCapOrder; ++order) {
    const int N = 1 << order;
    std::vector<Olk32fc> imp(N, {0, 0}), ones(N, {1, 0});
    imp[0] = {1, 0};
    // Flag 1: the forward transform of an impulse is 1/N everywhere (1/8192 at order 13), exactly.
    const Spec s1(order, 1);
    const Olk32f inv_n = 1.0f / static_cast<Olk32f>(N);
    for (const auto& y : {run_c(s1, false, imp), run_s(s1, false, imp)})
      for (const auto& z : y) ASSERT_TRUE(z.re == inv_n && z.im == 0) << order;
    // Flag 4 scales each element once by the rounded factor, both ways.
    const Spec s4(order, 4);
    const Olk32f f = raw(s4)->normFactor;
    for (bool inv : {false, true})
      for (const auto& y : {run_c(s4, inv, imp), run_s(s4, inv, imp)})
        for (const auto& z : y) ASSERT_TRUE(z.re == f && z.im == 0) << order << " inv " << inv;
    // Unnormalised constant: N in bin 0, exact zeros elsewhere.
    const Spec s8(order, 8);
    for (bool inv : {false, true}) {
      const auto y = run_c(s8, inv, ones);
      ASSERT_EQ(y[0].re, N);
      for (int k = 1; k < N; ++k) ASSERT_TRUE(y[k].re == 0 && y[k].im == 0) << order << " " << k;
      EXPECT_TRUE(vectors_match(y, run_s(s8, inv, ones)));
    }
  }
}

TEST(FftLarge, PlacesAlignmentsAndBuffersGiveTheSameBits) {
  for (int order : {11, 12, 13, 17}) check_places(order, order % 2 ? 4 : 2, 5 * order);
}

TEST(FftLarge, RoundTrips) {
  for (int order : {12, 14, 19}) {
    const auto x = random_cplx(std::size_t{1} << order, 3 + order);
    for (int flag : kFlags4) {
      const Spec sp(order, flag);
      const auto back = run_c(sp, true, run_c(sp, false, x));
      std::vector<D2> want(x.size());
      for (std::size_t k = 0; k < x.size(); ++k) want[k] = {x[k].re, x[k].im};
      EXPECT_LT(rel_error(want, back, flag == 8 ? sp.n() : 1.0), 2 * tolerance(order)) << order << " flag " << flag;
    }
  }
}

// A specification made to run at each level the machine has gives the bits of its SSE2 kernels:
// every order of the default run (halving, four-step with rows of 256 to 1024 points, columns of 32
// to 1024), every flag, both directions, random and edge-value data, interleaved and separate arrays,
// offsets, in place; every rounding mode and FTZ/DAZ at the orders of each decomposition kind.
class FftLargeLevels : public AtLevel {};

TEST_P(FftLargeLevels, EveryLevelGivesTheSse2Bits) {
  for (int order = 11; order <= kCapOrder; ++order) {
    check_level_bits(level(), order, kFlags4[order % 4], order <= 16 ? Offsets{0, 4, 8} : Offsets{0, 4}, false);
    if (HasFatalFailure()) return;
  }
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      for (int order : {11, 13, 16}) check_level_bits(level(), order, order == 13 ? 4 : 8, {0}, false);
    });
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(FftLargeLevels);

// 21 = 10 x 11 (rows by halving), 22 = 10 x 12, 23 = 8 x 15 (rows 7 x 8, depth 1).
TEST(HeavyFftLarge, AgainstDoubleReferenceAndRule) {
  for (int order : {21, 22, 23}) {
    check_reference(order, order == 22 ? 4 : 8);
    check_rule_bits(order, order == 21 ? 1 : 2);
  }
}

// The top orders in place (one copy of the data), a tone of bin f: N there, near zero elsewhere.
// Where the machine refuses the memory, construction reports -9 and leaves nothing behind.
TEST(HeavyFftLargeTop, ToneInPlace) {
  for (int order = 24; order <= 27; ++order) {
    OlksFFTSpec_C_32fc* c = nullptr;
    const OlkStatus st = olksFFTInitAlloc_C_32fc(&c, order, 8, 0);
    if (st == olkStatusNotEnoughMemory) {
      EXPECT_EQ(c, nullptr);
      continue;
    }
    ASSERT_EQ(st, 0);
    const std::int64_t N = std::int64_t{1} << order, f = 12345;
    std::vector<Olk32fc> x(static_cast<std::size_t>(N));
    const long double w = 2.0L * 3.14159265358979323846264338327950288L / static_cast<long double>(N);
    for (std::int64_t k = 0; k < N; ++k) {
      const long double a = w * static_cast<long double>((k * f) % N);
      x[k] = {static_cast<Olk32f>(std::cos(a)), static_cast<Olk32f>(std::sin(a))};
    }
    ASSERT_EQ(olksFFTFwd_CToC_32fc(x.data(), x.data(), c, nullptr), 0);
    double err = 0;
    for (std::int64_t k = 0; k < N; ++k) {
      const double re = x[k].re - (k == f ? static_cast<double>(N) : 0.0);
      err = std::max(err, std::max(std::fabs(re), std::fabs(static_cast<double>(x[k].im))));
    }
    // Relative to the peak, as the other orders' bound relative to the spectrum's size.
    EXPECT_LT(err / static_cast<double>(N), tolerance(order)) << order;
    EXPECT_EQ(olksFFTFree_C_32fc(c), 0);
  }
}

}  // namespace
}  // namespace olks::test
