// Random generators through the public header: the generator's bit sequences, uniform and Gaussian
// values against a model written from the rule (with the same libm log), truncation and clamps, the
// states (continuation, Init = InitAlloc, sizes, check order across kinds), and the scalar-vs-SIMD paths
// of the uniform loops.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/detail/elem.hpp"
#include "gen/rand_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The generator, from its definition.
struct Model {
  // L starts from the same constant whatever the seed; only x1 to x3 depend on it. The declaration
  // order matters: members are initialised in that order, and x3 is computed from x2. b is a
  // borrow kept as a mask, all ones or zero, and starts set.
  std::uint32_t L = 1131199209u, x1, x2, x3, b = 0xFFFFFFFFu;
  explicit Model(std::uint32_t s) : x1(s), x2(s * 69069u + 1013904243u), x3(x2 * 69069u + 1013904243u) {}
  std::int32_t next() {
    L = L * 69069u + 1013904243u;
    // Unsigned arithmetic wraps modulo 2^32, so adding an all-ones b subtracts 1. The new borrow
    // is the top bit of d, read before the 18 is taken off. With seed 0 the first d is 89601512:
    // its top bit is clear, so b becomes 0 and nothing more is subtracted. L is then 2061989128,
    // and the sum 2151590640 reads as -2143376656 when signed.
    std::uint32_t d = x2 - x3 + b;
    b = (d >> 31) ? 0xFFFFFFFFu : 0u;
    if (b) d -= 18u;
    x3 = x2; x2 = x1; x1 = d;
    return static_cast<std::int32_t>(d + L);
  }
  // One polar pair: {p, q, f}.
  void pair(double& p, double& q, double& f) {
    // Polar method with rejection: each try takes two draws, p before q, and a rejected try still
    // advances the generator. The number of draws per pair therefore varies with the seed.
    // Excluding s == 0 keeps the logarithm and the division finite.
    const double c31 = std::bit_cast<double>(0x3DFFFFFFFFFFFD09ull);
    for (;;) {
      p = next() * c31;
      q = next() * c31;
      const double s = p * p + q * q;
      if (s < 1.0 && s != 0.0) { f = std::sqrt((olks::detail::elem::log(s) * -2.0) / s); return; }
    }
  }
};
// Scales a signed 32-bit draw to about -0.5 .. 0.5. A uniform value is then the draw times (high -
// low) * kC32, plus the midpoint of the interval.
const double kC32 = std::bit_cast<double>(0x3DF0000000000007ull);

TEST(Rand, GeneratorBits) {
  // The model is first held to fixed numbers, and the library's generator to the same ones, since
  // the later tests take the model as their reference.
  Model m(0);
  const std::int32_t want[] = {-2143376656, -1588453546, -1238212167, -415855842, -631588969};
  EXPECT_EQ(m.next(), want[0]);
  EXPECT_EQ(m.x1, 89601512u);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(m.next(), want[i]);
  olks::gen::Rng g = olks::gen::Rng::seeded(0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.step(), want[i]);
  EXPECT_EQ(olks::gen::kC32, 2.3283064365386999e-10);
  EXPECT_EQ(olks::gen::kC31, 4.6566128730770002e-10);
  // Every signed 32-bit value times C31 lies strictly inside (-1, 1).
  EXPECT_GT(-2147483648.0 * olks::gen::kC31, -1.0);
}

TEST(Rand, UniformDirectValues) {
  double d[3];
  Olk32u seed = 0;
  // With seed 0 the first draw is -2143376656. Times kC32 that is about -0.499044, and adding the
  // midpoint 0.5 gives 0.000956, the first value expected below.
  ASSERT_EQ(olksRandUniform_Direct_64f(d, 3, 0.0, 1.0, &seed), 0);
  EXPECT_EQ(d[0], 0.0009562335908405162);
  EXPECT_EQ(d[1], 0.13015933847054784);
  EXPECT_EQ(d[2], 0.21170626417733684);
  seed = 0;
  // One draw leaves the model's x1 in the seed. That single word is all a direct call hands to the
  // next one.
  ASSERT_EQ(olksRandUniform_Direct_64f(d, 1, 0.0, 1.0, &seed), 0);
  EXPECT_EQ(seed, 89601512u);
  // Every type against the model, with low > high accepted (mirrored).
  for (Olk32u s0 : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    // An odd length, so a loop that works in groups of 2, 4 or 8 also has a remainder to handle.
    const int n = 1031;
    std::vector<Olk16s> a(n);
    std::vector<Olk32f> b(n);
    std::vector<Olk64f> c(n);
    Olk32u sa = s0, sb = s0, sc = s0;
    // Here high - low is -1300 and the midpoint is -350, so the lowest draw lands near 300 and the
    // highest near -1000.
    ASSERT_EQ(olksRandUniform_Direct_16s(a.data(), n, 300, -1000, &sa), 0);
    ASSERT_EQ(olksRandUniform_Direct_32f(b.data(), n, -2.5f, 7.0f, &sb), 0);
    ASSERT_EQ(olksRandUniform_Direct_64f(c.data(), n, -1e6, 3.0, &sc), 0);
    Model ma(s0), mb(s0), mc(s0);
    for (int i = 0; i < n; ++i) {
      // The comparisons are exact, so the grouping counts: the width is multiplied by kC32 first,
      // and the draw by that product. Regrouping can change the last bit. The float form below
      // does all of this in double and rounds once at the end.
      ASSERT_EQ(a[i], static_cast<Olk16s>(std::trunc(ma.next() * ((-1000.0 - 300.0) * kC32) + (300.0 - 1000.0) * 0.5))) << i;
      ASSERT_EQ(b[i], static_cast<float>(mb.next() * ((7.0 - -2.5) * kC32) + (-2.5 + 7.0) * 0.5)) << i;
      ASSERT_EQ(c[i], mc.next() * ((3.0 - -1e6) * kC32) + (-1e6 + 3.0) * 0.5) << i;
    }
    EXPECT_EQ(sa, ma.x1);
    EXPECT_EQ(sb, mb.x1);
    EXPECT_EQ(sc, mc.x1);
  }
}

TEST(Rand, UniformEdges) {
  // Two calls chained through the seed restart the congruential word: not one call of 2n.
  double one[8], two[8];
  // The first four values agree because both runs start from seed 7. The second call of four
  // rebuilds x2, x3 and L from the one word left in the seed, while the call of eight carries them
  // on, so the second halves must differ.
  Olk32u s = 7;
  ASSERT_EQ(olksRandUniform_Direct_64f(one, 8, 0.0, 1.0, &s), 0);
  s = 7;
  ASSERT_EQ(olksRandUniform_Direct_64f(two, 4, 0.0, 1.0, &s), 0);
  ASSERT_EQ(olksRandUniform_Direct_64f(two + 4, 4, 0.0, 1.0, &s), 0);
  EXPECT_EQ(std::memcmp(one, two, 4 * sizeof(double)), 0);
  EXPECT_NE(std::memcmp(one + 4, two + 4, 4 * sizeof(double)), 0);
  // low = high gives that value everywhere.
  Olk16s e[9];
  s = 3;
  // The width is 0, so each draw contributes nothing and the midpoint (-5 + -5) * 0.5 is exactly
  // -5.
  ASSERT_EQ(olksRandUniform_Direct_16s(e, 9, -5, -5, &s), 0);
  for (auto v : e) EXPECT_EQ(v, -5);
  float f[9];
  ASSERT_EQ(olksRandUniform_Direct_32f(f, 9, 2.25f, 2.25f, &s), 0);
  for (auto v : f) EXPECT_EQ(v, 2.25f);
  // 16-bit values truncate toward zero; no clamping (the low 16 bits are kept).
  EXPECT_EQ(olks::gen::uniform_store<Olk16s>(-2.7), -2);
  EXPECT_EQ(olks::gen::uniform_store<Olk16s>(2.7), 2);
  // 32768.5 truncates to 32768, whose low 16 bits read as -32768 when signed. In the 8-bit cases
  // below, -1 becomes 255 and 300 becomes 300 - 256 = 44.
  EXPECT_EQ(olks::gen::uniform_store<Olk16s>(32768.5), -32768);
  EXPECT_EQ(olks::gen::uniform_store<Olk8u>(-1.5), 255);
  EXPECT_EQ(olks::gen::uniform_store<Olk8u>(300.9), 44);
  // Checks: destination, seed pointer, length; nothing changes on failure.
  s = 99;
  // Both a pointer and the length are bad here, and the pointer status wins. The length status -6
  // shows only once the destination and the seed pointer are present.
  EXPECT_EQ(olksRandUniform_Direct_64f(nullptr, 0, 0, 1, nullptr), -8);
  EXPECT_EQ(olksRandUniform_Direct_64f(one, 3, 0, 1, nullptr), -8);
  EXPECT_EQ(olksRandUniform_Direct_16s(e, 0, 0, 1, &s), -6);
  EXPECT_EQ(olksRandGauss_Direct_32f(nullptr, 0, 0, 1, nullptr), -8);
  EXPECT_EQ(olksRandGauss_Direct_16s(e, 3, 0, 1, nullptr), -8);
  EXPECT_EQ(olksRandGauss_Direct_64f(one, -1, 0, 1, &s), -6);
  EXPECT_EQ(s, 99u);
}

// Deviates from the model: floor(len/2) + 1 pairs, q first; the last pair's unused values dropped.
template <class D, class E, class Fn>
void expect_gauss_direct(Fn fn, E mean, E sd, int n, Olk32u s0) {
  // The expected values go through the library's own gauss_value, so this helper checks the order
  // of the pairs, the number of draws and the final seed. The arithmetic itself is checked
  // separately in GaussDirectValues.
  std::vector<D> d(n);
  Olk32u s = s0;
  ASSERT_EQ(fn(d.data(), n, mean, sd, &s), 0);
  Model m(s0);
  double p, q, f;
  m.pair(p, q, f);
  for (int i = 0; i < n; i += 2) {
    ASSERT_TRUE(same_bits(d[i], olks::gen::gauss_value<D>(q, f, mean, sd))) << n << " " << i;
    if (i + 1 < n) {
      ASSERT_TRUE(same_bits(d[i + 1], olks::gen::gauss_value<D>(p, f, mean, sd))) << n << " " << i + 1;
    }
    // The condition is <= and not <, so an even length draws one pair more than it uses. Length 4
    // draws at the start, after i = 0 and after i = 2, three pairs in all; length 5 also draws
    // three. With < the values would still match, but the final seed would not for even lengths.
    if (i + 2 <= n) m.pair(p, q, f);
  }
  EXPECT_EQ(s, m.x1) << n;
}

TEST(Rand, GaussDirectValues) {
  for (int n : {1, 2, 3, 4, 5, 100, 1001}) {
    expect_gauss_direct<Olk64f>(olksRandGauss_Direct_64f, 1.5, 2.0, n, 11);
    expect_gauss_direct<Olk32f>(olksRandGauss_Direct_32f, -3.0f, 0.25f, n, 0);
    expect_gauss_direct<Olk16s>(olksRandGauss_Direct_16s, Olk16s{100}, Olk16s{1000}, n, 4242);
  }
  // The arithmetic of each type, from the rule.
  EXPECT_EQ(olks::gen::gauss_value<double>(0.5, 1.25, 1.0, 2.0), 0.5 * (1.25 * 2.0) + 1.0);
  // The float form rounds twice: the scaled deviate goes to float, then the mean is added in
  // float. The double form above keeps full precision throughout.
  EXPECT_EQ(olks::gen::gauss_value<float>(0.3, 1.1, 1.0f, 3.0f), static_cast<float>(0.3 * (1.1 * 3.0)) + 1.0f);
  EXPECT_EQ(olks::gen::gauss_value<Olk16s>(-0.3, 1.0, Olk16s{0}, Olk16s{9}), -2);  // -2.7 truncates to -2
  // stdDev 0: the mean everywhere, and the generator still advances.
  Olk16s z[6];
  Olk32u s = 5;
  ASSERT_EQ(olksRandGauss_Direct_16s(z, 6, 77, 0, &s), 0);
  for (auto v : z) EXPECT_EQ(v, 77);
  EXPECT_NE(s, 5u);
  // The 16-bit clamps.
  std::vector<Olk16s> c(2000);
  s = 1;
  // Any positive deviate exceeds the upper limit. Reaching -32768 takes a deviate of about -2 or
  // lower, roughly 2 % of a normal distribution, so 2000 values give a few dozen.
  ASSERT_EQ(olksRandGauss_Direct_16s(c.data(), 2000, 32767, 32767, &s), 0);
  EXPECT_EQ(*std::max_element(c.begin(), c.end()), 32767);
  EXPECT_EQ(*std::min_element(c.begin(), c.end()), -32768);
}

// The deviates look normal: mean and variance of 2^16 values (a loose statistical check).
TEST(Rand, GaussMoments) {
  std::vector<double> d(1 << 16);
  // The seed is fixed, so the result repeats from run to run. For 65536 values the standard error
  // is about 0.004 for the mean and 0.0055 for the variance, so the 0.02 tolerance is several
  // times wider than chance.
  Olk32u s = 2024;
  ASSERT_EQ(olksRandGauss_Direct_64f(d.data(), 1 << 16, 0.0, 1.0, &s), 0);
  double m = 0, v = 0;
  for (double x : d) m += x;
  m /= d.size();
  for (double x : d) v += (x - m) * (x - m);
  v /= d.size();
  EXPECT_NEAR(m, 0.0, 0.02);
  EXPECT_NEAR(v, 1.0, 0.02);
}

// ---- states ---------------------------------------------------------------------------------------

// One state type: its constructor and generating function.
template <class E, bool Gauss> struct StateForm;
// Binds an element type and a distribution to the state type and its three entry points, so one
// template can test all six. The primary template is only declared, so a pair that is not listed
// fails to compile.
#define OLKS_STATE_FORM(E, G, S, INIT, GEN, FREE)                                                   \
  template <> struct StateForm<E, G> {                                                              \
    using State = S;                                                                                \
    static OlkStatus init(S** p, E a, E b, Olk32u seed) { return INIT(p, a, b, seed); }             \
    static OlkStatus gen(E* d, int n, S* s) { return GEN(d, n, s); }                                \
    static OlkStatus release(S* s) { return FREE(s); }                                              \
  };
OLKS_STATE_FORM(Olk8u, false, OlksRandUniformState_8u, olksRandUniformInitAlloc_8u, olksRandUniform_8u, olksRandUniformFree_8u)
OLKS_STATE_FORM(Olk16s, false, OlksRandUniformState_16s, olksRandUniformInitAlloc_16s, olksRandUniform_16s, olksRandUniformFree_16s)
OLKS_STATE_FORM(Olk32f, false, OlksRandUniformState_32f, olksRandUniformInitAlloc_32f, olksRandUniform_32f, olksRandUniformFree_32f)
OLKS_STATE_FORM(Olk8u, true, OlksRandGaussState_8u, olksRandGaussInitAlloc_8u, olksRandGauss_8u, olksRandGaussFree_8u)
OLKS_STATE_FORM(Olk16s, true, OlksRandGaussState_16s, olksRandGaussInitAlloc_16s, olksRandGauss_16s, olksRandGaussFree_16s)
OLKS_STATE_FORM(Olk32f, true, OlksRandGaussState_32f, olksRandGaussInitAlloc_32f, olksRandGauss_32f, olksRandGaussFree_32f)
#undef OLKS_STATE_FORM

template <class E, bool G>
void expect_state_continues(E a, E b, Olk32u seed) {
  using F = StateForm<E, G>;
  // Odd splits matter for the Gaussian states, which produce values in pairs. After a split of 3
  // the fourth value is already computed and must open the next call.
  for (int split : {0, 1, 2, 3, 7, 64}) {
    const int n = 131;
    typename F::State *s1 = nullptr, *s2 = nullptr;
    ASSERT_EQ(F::init(&s1, a, b, seed), 0);
    ASSERT_EQ(F::init(&s2, a, b, seed), 0);
    std::vector<E> one(n), two(n);
    ASSERT_EQ(F::gen(one.data(), n, s1), 0);
    // Split 0 stands for one undivided call. A call of length 0 would return an error status
    // instead of doing nothing.
    if (split) {
      ASSERT_EQ(F::gen(two.data(), split, s2), 0);
    }
    ASSERT_EQ(F::gen(two.data() + split, n - split, s2), 0);
    EXPECT_TRUE(vectors_match(one, two)) << "split " << split;
    // A second round continues equally.
    ASSERT_EQ(F::gen(one.data(), 5, s1), 0);
    // The first round has an odd length, 131, so a Gaussian state enters this round with a deviate
    // still held. Five values in one call must equal two and then three.
    ASSERT_EQ(F::gen(two.data(), 2, s2), 0);
    ASSERT_EQ(F::gen(two.data() + 2, 3, s2), 0);
    // Only the first five elements are new; the rest of both vectors is left from the first round.
    EXPECT_TRUE(vectors_match(std::vector<E>(one.begin(), one.begin() + 5), std::vector<E>(two.begin(), two.begin() + 5)));
    EXPECT_EQ(F::release(s1), 0);
    EXPECT_EQ(F::release(s2), 0);
  }
}

TEST(RandState, CallsContinueOneSequence) {
  expect_state_continues<Olk8u, false>(10, 200, 1);
  expect_state_continues<Olk16s, false>(-1000, 1000, 2);
  expect_state_continues<Olk32f, false>(-1.0f, 1.0f, 3);
  expect_state_continues<Olk8u, true>(128, 40, 4);
  expect_state_continues<Olk16s, true>(0, 3000, 5);
  expect_state_continues<Olk32f, true>(0.5f, 2.0f, 6);
}

TEST(RandState, FirstCallMatchesDirectForm) {
  OlksRandUniformState_32f* u = nullptr;
  ASSERT_EQ(olksRandUniformInitAlloc_32f(&u, 0.0f, 1.0f, 0), 0);
  float a[40], b[40];
  ASSERT_EQ(olksRandUniform_32f(a, 40, u), 0);
  EXPECT_EQ(a[0], static_cast<float>(0.0009562335908405162));
  Olk32u s = 0;
  ASSERT_EQ(olksRandUniform_Direct_32f(b, 40, 0.0f, 1.0f, &s), 0);
  EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
  // From the second call on they differ: the state keeps its congruential word.
  ASSERT_EQ(olksRandUniform_32f(a, 40, u), 0);
  // The seed was written back by the direct call above, so this one rebuilds its generator from
  // that word, while the state continues with all of its words.
  ASSERT_EQ(olksRandUniform_Direct_32f(b, 40, 0.0f, 1.0f, &s), 0);
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
  EXPECT_EQ(olksRandUniformFree_32f(u), 0);
  // Gaussian: a first call of length n writes what the direct form of length n writes.
  OlksRandGaussState_16s* g = nullptr;
  ASSERT_EQ(olksRandGaussInitAlloc_16s(&g, 10, 500, 77), 0);
  Olk16s c[9], d[9];
  ASSERT_EQ(olksRandGauss_16s(c, 9, g), 0);
  s = 77;
  ASSERT_EQ(olksRandGauss_Direct_16s(d, 9, 10, 500, &s), 0);
  EXPECT_EQ(std::memcmp(c, d, sizeof c), 0);
  EXPECT_EQ(olksRandGaussFree_16s(g), 0);
}

// 8-bit uniform values from a state: the truncated value, its low 8 bits (low > high mirrors the interval).
TEST(RandState, EightBitUniformValues) {
  OlksRandUniformState_8u* u = nullptr;
  ASSERT_EQ(olksRandUniformInitAlloc_8u(&u, 200, 10, 5), 0);  // low > high mirrors the interval
  std::vector<Olk8u> d(300);
  ASSERT_EQ(olksRandUniform_8u(d.data(), 300, u), 0);
  Model m(5);
  for (int i = 0; i < 300; ++i) {
    // The width is -190 and the midpoint 105, so the truncated values run from 200 down to 10 and
    // fit a byte. The mask changes nothing for this interval.
    const double v = m.next() * ((10.0 - 200.0) * kC32) + (200.0 + 10.0) * 0.5;
    ASSERT_EQ(d[i], static_cast<Olk8u>(static_cast<std::int32_t>(std::trunc(v)) & 0xFF)) << i;
  }
  EXPECT_EQ(olksRandUniformFree_8u(u), 0);
}

TEST(RandState, HeldDeviate) {
  OlksRandGaussState_32f* g = nullptr;
  ASSERT_EQ(olksRandGaussInitAlloc_32f(&g, 0.0f, 1.0f, 9), 0);
  float x[2];
  ASSERT_EQ(olksRandGauss_32f(x, 1, g), 0);  // draws a pair, holds its second deviate
  ASSERT_EQ(olksRandGauss_32f(x + 1, 1, g), 0);  // outputs the held deviate without drawing
  Model m(9);
  double p, q, f;
  m.pair(p, q, f);
  // One pair accounts for both outputs: q goes out first and p is the one held. Had the second
  // call drawn again, x[1] would come from another pair.
  EXPECT_EQ(x[0], olks::gen::gauss_value<float>(q, f, 0.0f, 1.0f));
  EXPECT_EQ(x[1], olks::gen::gauss_value<float>(p, f, 0.0f, 1.0f));
  EXPECT_EQ(olksRandGaussFree_32f(g), 0);
}

TEST(RandState, EightBitClamps) {
  OlksRandGaussState_8u* g = nullptr;
  // With mean 0 about half of the 1000 deviates are negative and clamp to 0, so the threshold of
  // 400 leaves room. With mean 250 and deviation 100, a deviate above 0.05 reaches 255, about 48 %
  // of them.
  ASSERT_EQ(olksRandGaussInitAlloc_8u(&g, 0, 50, 1), 0);
  std::vector<Olk8u> d(1000);
  ASSERT_EQ(olksRandGauss_8u(d.data(), 1000, g), 0);
  EXPECT_GT(std::count(d.begin(), d.end(), 0), 400);  // every negative deviate gives 0
  EXPECT_EQ(olksRandGaussFree_8u(g), 0);
  ASSERT_EQ(olksRandGaussInitAlloc_8u(&g, 250, 100, 1), 0);
  ASSERT_EQ(olksRandGauss_8u(d.data(), 1000, g), 0);
  EXPECT_GT(std::count(d.begin(), d.end(), 255), 400);
  EXPECT_EQ(olksRandGaussFree_8u(g), 0);
}

TEST(RandState, InitInCallerMemoryAndSizes) {
  int size = 0;
  EXPECT_EQ(olksRandUniformGetSize_16s(nullptr), -8);
  EXPECT_EQ(olksRandGaussGetSize_16s(nullptr), -8);
  ASSERT_EQ(olksRandUniformGetSize_16s(&size), 0);
  // The byte counts 56 and 64 are written out again in the local buffers below and in the state
  // snapshot of CheckOrderAcrossKinds. A change of a state's size must be carried to those places.
  EXPECT_EQ(size, 56);
  ASSERT_EQ(olksRandGaussGetSize_16s(&size), 0);
  EXPECT_EQ(size, 64);
  EXPECT_EQ(olksRandUniformInit_16s(nullptr, 0, 1, 0), -8);
  EXPECT_EQ(olksRandGaussInit_16s(nullptr, 0, 1, 0), -8);
  // The arrays start on a 16-byte boundary, so adding 3 and 5 is certain to misalign the states.
  // Each array is exactly the state size plus its shift.
  alignas(16) unsigned char ub[56 + 3], gb[64 + 5];
  auto* u = reinterpret_cast<OlksRandUniformState_16s*>(ub + 3);
  auto* g = reinterpret_cast<OlksRandGaussState_16s*>(gb + 5);
  ASSERT_EQ(olksRandUniformInit_16s(u, -300, 300, 31), 0);
  ASSERT_EQ(olksRandGaussInit_16s(g, 5, 700, 32), 0);
  OlksRandUniformState_16s* ua = nullptr;
  OlksRandGaussState_16s* ga = nullptr;
  ASSERT_EQ(olksRandUniformInitAlloc_16s(&ua, -300, 300, 31), 0);
  ASSERT_EQ(olksRandGaussInitAlloc_16s(&ga, 5, 700, 32), 0);
  // 17 is odd, so a Gaussian state carries a held deviate from the first round into the second.
  // Both copies of the state must do so alike.
  for (int round = 0; round < 3; ++round) {
    Olk16s a[17], b[17];
    ASSERT_EQ(olksRandUniform_16s(a, 17, u), 0);
    ASSERT_EQ(olksRandUniform_16s(b, 17, ua), 0);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    ASSERT_EQ(olksRandGauss_16s(a, 17, g), 0);
    ASSERT_EQ(olksRandGauss_16s(b, 17, ga), 0);
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
  }
  // Mended: Free of a state in caller memory releases nothing and returns 0.
  EXPECT_EQ(olksRandUniformFree_16s(u), 0);
  EXPECT_EQ(olksRandGaussFree_16s(g), 0);
  EXPECT_EQ(olksRandUniformFree_16s(ua), 0);
  EXPECT_EQ(olksRandGaussFree_16s(ga), 0);
}

TEST(RandState, CheckOrderAcrossKinds) {
  EXPECT_EQ(olksRandUniformInitAlloc_16s(nullptr, 0, 1, 0), -8);
  EXPECT_EQ(olksRandGaussInitAlloc_32f(nullptr, 0, 1, 0), -8);
  OlksRandUniformState_8u* u8 = nullptr;
  OlksRandUniformState_16s* u16 = nullptr;
  OlksRandGaussState_16s* g16 = nullptr;
  ASSERT_EQ(olksRandUniformInitAlloc_8u(&u8, 0, 255, 1), 0);
  ASSERT_EQ(olksRandUniformInitAlloc_16s(&u16, 0, 255, 1), 0);
  ASSERT_EQ(olksRandGaussInitAlloc_16s(&g16, 0, 255, 1), 0);
  // Keeps the 56 bytes of the 16-bit uniform state, to show later that the refused calls left it
  // unchanged.
  unsigned char before[64];
  std::memcpy(before, u16, 56);
  Guarded<Olk16s> d(4);
  const auto empty = d.vec();
  EXPECT_EQ(olksRandUniform_16s(nullptr, 0, nullptr), -8);
  EXPECT_EQ(olksRandUniform_16s(d.data(), 0, nullptr), -8);
  // A null pointer is reported before a bad length, as the two calls above show with length 0. The
  // length status appears here because both pointers are present.
  EXPECT_EQ(olksRandUniform_16s(d.data(), 0, u16), -6);
  // Status -17 refuses a state of another kind. The calls below cover a wrong distribution as well
  // as a wrong element type, so matching just one of the two is not enough.
  EXPECT_EQ(olksRandUniform_16s(d.data(), 4, reinterpret_cast<OlksRandUniformState_16s*>(u8)), -17);
  EXPECT_EQ(olksRandGauss_16s(d.data(), 4, reinterpret_cast<OlksRandGaussState_16s*>(u16)), -17);
  EXPECT_EQ(olksRandUniform_16s(d.data(), 4, reinterpret_cast<OlksRandUniformState_16s*>(g16)), -17);
  EXPECT_EQ(olksRandGauss_8u(reinterpret_cast<Olk8u*>(d.data()), 4, reinterpret_cast<OlksRandGaussState_8u*>(g16)), -17);
  // Two floats fill the same 8 bytes as the four 16-bit elements of d, so the length given still
  // fits the destination after the cast.
  EXPECT_EQ(olksRandGauss_32f(reinterpret_cast<Olk32f*>(d.data()), 2, reinterpret_cast<OlksRandGaussState_32f*>(g16)), -17);
  EXPECT_TRUE(vectors_match(empty, d.vec()));
  EXPECT_EQ(std::memcmp(before, u16, 56), 0);
  // A refused Free must leave the state alive: u16 is passed to two wrong Free functions here and
  // is released by its own one further down.
  EXPECT_EQ(olksRandGaussFree_16s(reinterpret_cast<OlksRandGaussState_16s*>(u16)), -17);
  EXPECT_EQ(olksRandUniformFree_8u(reinterpret_cast<OlksRandUniformState_8u*>(u16)), -17);
  EXPECT_EQ(olksRandUniformFree_8u(nullptr), -8);
  EXPECT_EQ(olksRandGaussFree_32f(nullptr), -8);
  EXPECT_EQ(olksRandUniformFree_8u(u8), 0);
  EXPECT_EQ(olksRandUniformFree_16s(u16), 0);
  EXPECT_EQ(olksRandGaussFree_16s(g16), 0);
}

// ---- paths ---------------------------------------------------------------------------------------

template <class D>
void uniform_paths(double low, double high) {
  for (std::size_t n : standard_lengths()) {
    for (std::size_t off : element_offsets<D>()) {
      Guarded<D> s(n, off), v(n, off);
      // g2 is a copy of g1, so both paths start from the same generator; each run then advances
      // its own.
      auto g1 = olks::gen::Rng::seeded(static_cast<std::uint32_t>(n)), g2 = g1;
      const olks::gen::UniformMap m = olks::gen::UniformMap::of(low, high);
      olks::gen::uniform_run<Path::Scalar>(s.data(), n, g1, m);
      olks::gen::uniform_run<Path::Simd>(v.data(), n, g2, m);
      ASSERT_TRUE(vectors_match(s.vec(), v.vec())) << n << " +" << off;
      ASSERT_TRUE(s.intact() && v.intact());
      // Equal output is not enough. The generators must also end in the same state, or the next
      // call would continue differently depending on the path.
      ASSERT_EQ(std::memcmp(&g1, &g2, sizeof g1), 0);
    }
  }
}

TEST(RandPaths, UniformLoops) {
  uniform_paths<Olk64f>(-3.0, 5.0);
  uniform_paths<Olk32f>(0.0, 1.0);
  uniform_paths<Olk16s>(-40000.0, 40000.0);  // values beyond 16 bits keep their low bits
  // This interval passes both ends of a byte, so the two paths must also wrap alike: 299 would be
  // stored as 43 and -1 as 255.
  uniform_paths<Olk8u>(-10.0, 300.0);
}

}  // namespace
}  // namespace olks::test
