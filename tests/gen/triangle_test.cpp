// Triangle generators through the public header: check order, worked sequences of the additive
// generator, the lane generator against a model written from the rule at every offset, ties, and the
// Q15 state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "gen/triangle_kernels.hpp"
#include "gen_forms.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The fixture holds nothing: the typed suite runs each test body once per entry in GenTypes, and
// GenForm<T> supplies the calls and the argument types for that sample type.
template <class T> class TriangleForms : public ::testing::Test {};
TYPED_TEST_SUITE(TriangleForms, GenTypes);

// Arguments are kept as double and cast to each form's own types at the call. One expected status
// serves real and complex forms alike.
struct TriRow {
  const char* name;
  double magn, rFreq, asym, phase;
  bool null_phase, null_dst;
  int len;
  OlkStatus want;
};

// The order is null phase, magnitude, frequency, asymmetry, phase, then destination or length.
// Rows that pin the order also break later checks: asym_before_phase passes asymmetry 4, phase 7,
// a null destination and length 0, and must still report -40. When adding a row, spoil the later
// arguments too, or it proves only that the check exists.
const TriRow kTriChecks[] = {
    {"null_phase_first", 0, -1, 9, 9, true, true, 0, -8},
    {"magn_zero", 0, 0.6, 9, 9, false, true, 0, -43},
    {"magn_nan", kNaN, 0.1, 0, 0, false, false, 4, -43},
    {"freq_negative", 1, -0.1, 9, 9, false, true, 0, -42},
    {"freq_half", 1, 0.5, 0, 0, false, false, 4, -42},
    {"freq_nan", 1, kNaN, 0, 0, false, false, 4, -42},
    {"asym_before_phase", 1, 0.1, 4, 7, false, true, 0, -40},
    {"asym_pi", 1, 0.1, kPi, 0, false, false, 4, -40},
    {"asym_nan", 1, 0.1, kNaN, 0, false, false, 4, -40},
    {"asym_below_minus_pi", 1, 0.1, -3.2, 0, false, false, 4, -40},
    {"phase_two_pi", 1, 0.1, 0, kTwoPi, false, true, 0, -41},
    {"phase_negative", 1, 0.1, 0, -0.5, false, false, 4, -41},
    {"phase_nan", 1, 0.1, 0, kNaN, false, false, 4, -41},
    {"phase_neg_zero_ok", 1, 0.1, 0, -0.0, false, false, 4, 0},
    {"null_dst", 1, 0.1, 0, 0, false, true, 4, -8},
    {"len_zero", 1, 0.1, 0, 0, false, false, 0, -6},
};

TYPED_TEST(TriangleForms, CheckOrderAndNothingWritten) {
  using T = TypeParam;
  using F = GenForm<T>;
  using Fr = typename F::Freq;
  for (const auto& r : kTriChecks) {
    Guarded<T> d(4);
    const auto before = d.vec();
    // ph0 is copied after the cast, so the later comparison is between values of the same type. It
    // compares bits because the phase_nan row would fail an ordinary equality test even when
    // nothing changed.
    typename F::Phase ph = static_cast<typename F::Phase>(r.phase), ph0 = ph;
    const OlkStatus st = F::tri(r.null_dst ? nullptr : d.data(), r.len, static_cast<typename F::Magn>(r.magn),
                                static_cast<Fr>(r.rFreq), static_cast<Fr>(r.asym), r.null_phase ? nullptr : &ph);
    EXPECT_EQ(st, r.want) << r.name;
    if (st != 0) {
      EXPECT_TRUE(same_bits(ph, ph0)) << r.name;
      EXPECT_TRUE(vectors_match(before, d.vec())) << r.name;
    }
    EXPECT_TRUE(d.intact());
  }
  // asym -pi: the double forms accept it; the single-precision value nearest -pi lies below -pi.
  Guarded<T> d(4);
  typename F::Phase ph = 0;
  const OlkStatus want = std::is_same_v<Fr, double> ? 0 : -40;
  EXPECT_EQ(F::tri(d.data(), 4, 1, Fr(0.1), static_cast<Fr>(-kPi), &ph), want);
}

TYPED_TEST(TriangleForms, PhaseUpdate) {
  using T = TypeParam;
  using F = GenForm<T>;
  std::vector<T> d(777);
  typename F::Phase ph = static_cast<typename F::Phase>(2.5);
  const double p0 = ph;
  const auto fr = static_cast<typename F::Freq>(0.3);
  ASSERT_EQ(F::tri(d.data(), 777, 1, fr, 0, &ph), 0);
  // 0.15915494309189535 is 1/(2*pi), so the floor counts whole turns. Here t is about 1467.11, or
  // 233.5 turns, and removing 233 turns leaves about 3.128. The cast to float applies to the
  // double forms as well, so their returned phase carries only single precision.
  const double t = (kTwoPi * static_cast<double>(fr)) * 777 + p0;
  EXPECT_EQ(static_cast<double>(ph), static_cast<double>(static_cast<float>(t - kTwoPi * std::floor(t * 0.15915494309189535))));
}

// The status is checked with EXPECT because ASSERT macros need a function returning void. The
// advanced phase is dropped, so each call is an independent run from the given phase.
std::vector<double> tri64(int n, double m, double f, double asym, double phase) {
  std::vector<double> d(n);
  double ph = phase;
  EXPECT_EQ(olksTriangle_Direct_64f(d.data(), n, m, f, asym, &ph), 0);
  return d;
}

// The size check must come first: it leaves this helper before the loop could index past the end
// of a shorter result.
void expect_near_seq(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-14) << what << " " << i;
}

TEST(Triangle, AdditiveSequences) {
  // With asymmetry 0 the fall and the rise each span pi. A step of 2*pi/8 is a quarter of that
  // span, so each sample moves by a quarter of the 2.0 swing, which is 0.5.
  expect_near_seq(tri64(9, 1, 0.125, 0, 0), {1, 0.5, 0, -0.5, -1, -0.5, 0, 0.5, 1}, "symmetric");
  // The falling span is pi + pi/2, or six of the eight steps, so it drops 1/3 per sample. The rise
  // has the other two steps and climbs 1 per sample.
  expect_near_seq(tri64(10, 1, 0.125, kPi / 2, 0), {1, 2. / 3, 1. / 3, 0, -1. / 3, -2. / 3, -1, 0, 1, 2. / 3}, "asym pi/2");
  // The overshoot above the peak carries over: 0.9 rising by 0.4 gives 1 - 0.3.
  const auto c = tri64(3, 1, 0.1, 0, kPi + 0.95 * kPi);
  expect_near_seq(c, {0.9, 0.7, 0.3}, "overshoot");
  // asym = -pi: a rising sawtooth from -m to m (the falling span is empty).
  // (the peak value itself does not wrap yet; the step past it moves down by a whole period)
  expect_near_seq(tri64(12, 2, 0.1, -kPi, 0), {-2, -1.6, -1.2, -0.8, -0.4, 0, 0.4, 0.8, 1.2, 1.6, 2, -1.6}, "sawtooth");
  // Complex: the imaginary part starts a further (2*pi + h)/2 on.
  std::vector<Olk64fc> z(8);
  // For asymmetry 0, h is pi and the imaginary part starts at 3*pi/2, halfway up the rise, where
  // the wave is 0.
  double ph = 0;
  ASSERT_EQ(olksTriangle_Direct_64fc(z.data(), 8, 1, 0.125, 0, &ph), 0);
  const double im[] = {0, 0.5, 1, 0.5, 0, -0.5, -1, -0.5};  // the triangle analogue of a sine, negated
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(z[i].re, tri64(8, 1, 0.125, 0, 0)[i], 1e-14);
    EXPECT_NEAR(z[i].im, im[i], 1e-14) << i;
  }
}

// scipy.signal.sawtooth(t - h, width (2*pi - h)/(2*pi)) agreed with these to 2.3e-13 (checked once);
// here the shape is checked against the piecewise-linear definition of the phase.
TEST(Triangle, AdditiveAgainstDefinition) {
  for (double f : {0.01, 0.1, 0.123, 0.49}) {
    for (double a : {0.0, 1.0, -2.0, 3.0}) {
      for (double p0 : {0.0, 2.0, 6.0}) {
        const int n = 1000;
        const auto got = tri64(n, 3, f, a, p0);
        // h is the falling span and g the rising one, and together they make 2*pi. The asymmetries
        // tested stay inside (-pi, pi), so neither divisor is zero.
        const double h = kPi + a, g = kPi - a;
        for (int i = 0; i < n; ++i) {
          // The phase comes straight from the index instead of being accumulated, so drift in the
          // generator shows up as a difference here.
          const long double th = std::fmod(2.0L * 3.141592653589793L * f * i + p0, 2.0L * 3.141592653589793L);
          const long double want = th <= h ? 3.0L * (1 - 2 * th / h) : 3.0L * (2 * (th - h) / g - 1);
          ASSERT_NEAR(got[i], static_cast<double>(want), 1e-10) << f << " " << a << " " << p0 << " " << i;
        }
      }
    }
  }
}

// ---- lane generator model, written from the rule ------------------------------------------------------

template <class P>
std::vector<P> lane_model(std::int64_t floats, double m, double f, double asym, double phi, bool cplx) {
  const double h = kPi + asym, g = kPi - asym, w = kTwoPi * f;
  const float sd = static_cast<float>((-(m + m)) / h), su = static_cast<float>((m + m) * (1.0 / g));
  // The rising line must cross zero midway between h and 2*pi, at (2*pi + h)/2, which gives this
  // intercept. With m = 1 and asymmetry 0 it is -3 and the slope is 2/pi, so the line gives -1 at
  // pi and 1 at 2*pi.
  const float bu = static_cast<float>((1.0 / g) * ((kTwoPi + h) * (-m))), mf = static_cast<float>(m);
  const float hs = static_cast<float>(h), tps = static_cast<float>(kTwoPi);
  // One subtraction is enough: the start phase is below 2*pi, and both the step w and the
  // imaginary offset d are below 2*pi too. The strict comparison leaves a phase of exactly 2*pi
  // alone, at the peak.
  const auto wrap = [](double x) { return x > kTwoPi ? x - kTwoPi : x; };
  double l[4], s;
  if (cplx) {
    const double d = 0.5 * (kTwoPi + h);
    // Lanes 0 and 2 are real parts and 1 and 3 their imaginary parts, so four lanes hold two
    // samples and advance by 2*w rather than 4*w.
    l[0] = phi; l[1] = wrap(phi + d); l[2] = wrap(phi + w); l[3] = wrap(l[2] + d); s = 2 * w;
  } else {
    l[0] = phi; l[1] = wrap(phi + w); l[2] = wrap(l[1] + w); l[3] = wrap(l[2] + w); s = 4 * w;
  }
  // With rFreq below 0.5 the step is under 4*pi, so a single reduction suffices. At 0.4999, 4*w is
  // about 12.564 and becomes about 6.281.
  if (s > kTwoPi) s -= kTwoPi;
  const float sf = static_cast<float>(s);
  std::vector<float> th(floats);
  std::vector<P> out(floats);
  for (std::int64_t i = 0; i < floats; ++i) {
    // Each lane adds to its own value four places back, in float. Keep this order of additions and
    // comparisons: float rounding depends on it, and each error carries into the rest of the lane.
    float t = i < 4 ? static_cast<float>(l[i]) : th[i - 4] + sf;
    if (t > tps) t = t - tps;
    th[i] = t;
    // When h is 0 the falling slope is minus infinity, and at phase 0 the falling line would give
    // NaN. The extra test sends that phase to the rising line.
    const float v = (t > hs || hs == 0.0f) ? su * t + bu : sd * t + mf;
    // Rounding touches only the output, never the stored phase.
    if constexpr (std::is_same_v<P, Olk16s>) {
      out[i] = rint_sat16(v);
    } else {
      out[i] = v;
    }
  }
  return out;
}

template <class T> class TriangleLaneForms : public ::testing::Test {};
using LaneTypes = ::testing::Types<Olk32f, Olk16s, Olk32fc, Olk16sc>;
TYPED_TEST_SUITE(TriangleLaneForms, LaneTypes);

TYPED_TEST(TriangleLaneForms, MatchesModelAtEveryOffset) {
  using T = TypeParam;
  using F = GenForm<T>;
  using P = part_t<T>;
  // The rows sit near the limits: a start just under 2*pi that wraps on the first step, a falling
  // and then a rising span of only about 1.5e-7, a frequency near one half, and a zero step.
  struct { double magn; float f, asym, phase; } rows[] = {
      {1, 0.125f, 0, 0}, {1000, 0.01f, 1.5f, 6.28f}, {32767, 0.4999f, -3.1415925f, 0.1f}, {7, 0, 3.1415925f, 3.0f}, {300, 0.3f, -1, 5.0f}};
  for (const auto& r : rows) {
    // Lengths below four and those not divisible by four leave a partial group of lanes at the
    // end.
    for (int len : {1, 2, 3, 5, 8, 9, 17, 64, 255, 1031}) {
      const auto want = lane_model<P>(len * (F::kCplx ? 2 : 1), r.magn, r.f, r.asym, r.phase, F::kCplx);
      expect_parts_at_offsets<T>(want, len, [&](T* d) {
        // The call advances the phase, so each run needs a fresh copy.
        float ph = r.phase;
        ASSERT_EQ(F::tri(d, len, static_cast<typename F::Magn>(r.magn), r.f, r.asym, &ph), 0);
      }, "len " + std::to_string(len) + " rFreq " + std::to_string(r.f));
      // A failed ASSERT in the lambda leaves only the lambda, so the loops have to be stopped
      // here.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// The lane forms follow the double wave to single-precision accuracy.
TEST(Triangle, LanesNearAdditive) {
  const int n = 4000;
  std::vector<float> d(n);
  float ph = 1.0f;
  ASSERT_EQ(olksTriangle_Direct_32f(d.data(), n, 2.0f, 0.0123f, 0.5f, &ph), 0);
  // The reference takes the float parameters widened to double, so parameter rounding does not add
  // to the difference.
  const auto ref = tri64(n, 2.0, static_cast<double>(0.0123f), static_cast<double>(0.5f), 1.0);
  for (int i = 0; i < n; ++i) ASSERT_NEAR(d[i], ref[i], 2e-3) << i;  // single-precision phase accumulation
}

// 16-bit values round in the current mode: ties to even by default (2.5 -> 2, 3.5 -> 4). With h = 0 a
// phase of exactly 0 rises (the value -m).
TEST(Triangle, LaneTiesAndZeroSpan) {
  for (auto path : {Path::Scalar, Path::Simd}) {
    for (float m : {2.5f, 3.5f, -2.5f}) {
      // Zero slopes and a zero step hold every sample at exactly m, which makes each one a tie.
      olks::gen::TriangleLanes t{0.0f, m, 0.0f, 0.0f, 100.0f, 0.0f, {0, 0, 0, 0}};
      Olk16s d[9];
      on_path(path, [&](auto P) { olks::gen::ownsTriangleLanes_32f16s<decltype(P)::value>(d, 9, t); });
      for (auto v : d) EXPECT_EQ(v, m == 2.5f ? 2 : m == 3.5f ? 4 : -2);
    }
    // The lanes are built directly because the public single-precision forms reject -pi, so h = 0
    // cannot be reached through them.
    const auto t = olks::gen::triangle_lanes(1.0, 0.1, -kPi, 0.0, false);
    float d[9];
    on_path(path, [&](auto P) { olks::gen::ownsTriangleLanes_32f<decltype(P)::value>(d, 9, t); });
    EXPECT_NEAR(d[0], -1.0f, 1e-6f);
  }
}

// ---- Q15 state -----------------------------------------------------------------------------------

TEST(TriangleQ15, ValueEdgesAndCheckOrder) {
  Olk16s d[4];
  // The Q15 calls take phase before asymmetry, the reverse of the floating forms. 102943 is pi *
  // 32768 rounded down.
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 0, 102943), 0);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 0, -102943), 0);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 0, 102944), -40);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 0, -102944), -40);
  // The phase limit is twice 102943, not 2*pi * 32768 rounded down, which would be 205887.
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 205886, 0), 0);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, 205887, 0), -41);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 16383, 0, 0), 0);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 16384, 0, 0), -42);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 0, 0, 0, 0), -43);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 4, 100, 0, -1, 102944), -41);  // phase before asymmetry
  // Here null pointers and then length are checked before any value, unlike the floating forms,
  // where values come first.
  EXPECT_EQ(olksTriangleQ15_Direct_16s(nullptr, 4, 0, -1, -1, 999999), -8);
  EXPECT_EQ(olksTriangleQ15_Direct_16s(d, 0, 0, -1, -1, 999999), -6);
  OlksTriangleState_16s* s = nullptr;
  EXPECT_EQ(olksTriangleInitAllocQ15_16s(&s, 100, 0, -1, 102944), -41);
  EXPECT_EQ(olksTriangleInitAllocQ15_16s(nullptr, 100, 0, 0, 0), -8);
  EXPECT_EQ(olksTriangleInitAllocQ15_16s(&s, 0, 0, 0, 0), -43);
  EXPECT_EQ(olksTriangleInitAllocQ15_16s(&s, 1, -1, 0, 0), -42);
  EXPECT_EQ(olksTriangleInitAllocQ15_16s(&s, 1, 0, 0, -102944), -40);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(olksTriangleInitQ15_16s(nullptr, 1, 0, 0, 0), -8);
  int size = 0;
  EXPECT_EQ(olksTriangleGetStateSizeQ15_16s(nullptr), -8);
  EXPECT_EQ(olksTriangleGetStateSizeQ15_16s(&size), 0);
  // The raw state buffers in these tests are sized from this number and must grow with it.
  EXPECT_EQ(size, 136);
}

TEST(TriangleQ15, Sequences) {
  Olk16s d[9];
  ASSERT_EQ(olksTriangleQ15_Direct_16s(d, 9, 100, 4096, 0, 0), 0);  // one eighth of a cycle per sample
  const Olk16s want[] = {100, 50, 0, -50, -100, -50, 0, 50, 100};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(d[i], want[i]) << i;
  // Half away from zero: magn 5, a quarter step of 2.5.
  ASSERT_EQ(olksTriangleQ15_Direct_16s(d, 9, 5, 4096, 0, 0), 0);
  // 2.5 becomes 3 and -2.5 becomes -3, where the lane forms would give 2 and -2.
  const Olk16s halves[] = {5, 3, 0, -3, -5, -3, 0, 3, 5};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(d[i], halves[i]) << i;
}

TEST(TriangleQ15, StateContinuesAndInitMatchesInitAlloc) {
  Olk16s one[9], two[9], odd[9];
  ASSERT_EQ(olksTriangleQ15_Direct_16s(one, 9, 20000, 3000, 100000, -50000), 0);
  OlksTriangleState_16s* s = nullptr;
  ASSERT_EQ(olksTriangleInitAllocQ15_16s(&s, 20000, 3000, 100000, -50000), 0);
  ASSERT_EQ(olksTriangleQ15_16s(two, 3, s), 0);
  // The failing calls sit between the two halves of the stream on purpose: if one moved the state,
  // the comparison with the single run would fail.
  EXPECT_EQ(olksTriangleQ15_16s(nullptr, 3, s), -8);
  EXPECT_EQ(olksTriangleQ15_16s(two, 3, nullptr), -8);
  EXPECT_EQ(olksTriangleQ15_16s(two, -1, s), -6);
  ASSERT_EQ(olksTriangleQ15_16s(two + 3, 6, s), 0);
  EXPECT_EQ(std::memcmp(one, two, sizeof one), 0);
  EXPECT_EQ(olksTriangleFree(s), 0);
  alignas(16) unsigned char block[136 + 1];
  // One byte past a 16-byte boundary is certain to be misaligned, and the spare byte keeps all 136
  // bytes inside the block.
  auto* cs = reinterpret_cast<OlksTriangleState_16s*>(block + 1);
  ASSERT_EQ(olksTriangleInitQ15_16s(cs, 20000, 3000, 100000, -50000), 0);
  ASSERT_EQ(olksTriangleQ15_16s(odd, 5, cs), 0);
  ASSERT_EQ(olksTriangleQ15_16s(odd + 5, 4, cs), 0);
  EXPECT_EQ(std::memcmp(one, odd, sizeof one), 0);
  EXPECT_EQ(olksTriangleFree(cs), 0);  // an Init state: nothing released
  // The Q15 forms match the double form rounded half away from zero.
  std::vector<double> ref(9);
  double ph = 100000 * 3.0517578125e-05;
  ASSERT_EQ(olksTriangle_Direct_64f(ref.data(), 9, 20000, 3000 * 3.0517578125e-05, -50000 * 3.0517578125e-05, &ph), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(one[i], static_cast<Olk16s>(std::trunc(ref[i] > 0 ? ref[i] + 0.5 : ref[i] - 0.5)));
  // A tone state is another kind.
  unsigned char tone[48];
  ASSERT_EQ(olksToneInitQ15_16s(reinterpret_cast<OlksToneState_16s*>(tone), 100, 0, 0), 0);
  Olk16s g[2] = {9, 9};
  // The tone buffer has 48 bytes and a triangle state 136, so the kind must be tested before the
  // full state is read, or the read would run past the buffer.
  EXPECT_EQ(olksTriangleQ15_16s(g, 2, reinterpret_cast<OlksTriangleState_16s*>(tone)), -17);
  EXPECT_EQ(g[0], 9);
  EXPECT_EQ(olksTriangleFree(reinterpret_cast<OlksTriangleState_16s*>(tone)), -17);
  EXPECT_EQ(olksTriangleFree(nullptr), -8);
}

}  // namespace
}  // namespace olks::test
