// Tone generators through the public header: check order, phase update, worked examples, the
// plain path against long-double cosines (within the drift of its recurrence), the block path against
// a model written from the rule at every offset, and the Q15 state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/detail/elem.hpp"
#include "gen/tone_kernels.hpp"
#include "gen_forms.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T> class ToneForms : public ::testing::Test {};
TYPED_TEST_SUITE(ToneForms, GenTypes);

struct CheckRow {
  const char* name;
  double magn, rFreq, phase;
  bool null_phase, null_dst;
  int len;
  OlkStatus want;  // for a real form; complex forms differ only where noted
  OlkStatus want_cplx;
};

// Null phase before any value; values before the destination and length; each failure writes nothing.
const CheckRow kToneChecks[] = {
    {"null_phase_first", 0, -1, 7, true, true, 0, -8, -8},
    {"magn_zero_null_dst", 0, 0.1, 0, false, true, 0, -46, -46},
    {"magn_negative", -1, 0.1, 0, false, false, 4, -46, -46},
    {"magn_nan", kNaN, 0.1, 0, false, false, 4, -46, -46},
    {"freq_negative", 1, -0.01, 7, false, true, 0, -45, -45},
    {"freq_nan", 1, kNaN, 0, false, false, 4, -45, -45},
    {"freq_half", 1, 0.5, 0, false, false, 4, -45, 0},
    {"freq_075", 1, 0.75, 0, false, false, 4, -45, 0},
    {"freq_one", 1, 1.0, 0, false, false, 4, -45, -45},
    {"phase_two_pi", 1, 0.1, kTwoPi, false, true, 0, -44, -44},
    {"phase_negative", 1, 0.1, -1e-9, false, false, 4, -44, -44},
    {"phase_nan", 1, 0.1, kNaN, false, false, 4, -44, -44},
    {"phase_neg_zero_ok", 1, 0.1, -0.0, false, false, 4, 0, 0},
    {"null_dst", 1, 0.1, 0, false, true, 4, -8, -8},
    {"len_zero", 1, 0.1, 0, false, false, 0, -6, -6},
    {"len_negative", 1, 0.1, 0, false, false, -3, -6, -6},
};

TYPED_TEST(ToneForms, CheckOrderAndNothingWritten) {
  using T = TypeParam;
  using F = GenForm<T>;
  for (const auto& r : kToneChecks) {
    for (int hint : {0, 1}) {
      Guarded<T> d(4);
      const auto before = d.vec();
      typename F::Phase ph = static_cast<typename F::Phase>(r.phase), ph0 = ph;
      const auto magn = static_cast<typename F::Magn>(r.magn);
      const OlkStatus st = F::tone(r.null_dst ? nullptr : d.data(), r.len, magn, static_cast<typename F::Freq>(r.rFreq),
                                   r.null_phase ? nullptr : &ph, hint);
      EXPECT_EQ(st, F::kCplx ? r.want_cplx : r.want) << r.name;
      if (st != 0) {
        EXPECT_TRUE(same_bits(ph, ph0)) << r.name << ": phase changed";
        EXPECT_TRUE(vectors_match(before, d.vec())) << r.name << ": destination written";
      }
      EXPECT_TRUE(d.intact());
    }
  }
}

// The phase advances by 2*pi*rFreq*len, wrapped, stored rounded to single precision in every form.
TYPED_TEST(ToneForms, PhaseUpdate) {
  using T = TypeParam;
  using F = GenForm<T>;
  struct { double rFreq, phase; int len; } rows[] = {{0.25, 0, 5}, {0.1, 6.0, 1}, {0, 1.0, 9}, {0.3, 2.5, 2053}, {0.0001, 0.5, 3}};
  for (const auto& r : rows) {
    std::vector<T> d(r.len);
    typename F::Phase ph = static_cast<typename F::Phase>(r.phase);
    const double p0 = ph;
    const auto fr = static_cast<typename F::Freq>(r.rFreq);
    ASSERT_EQ(F::tone(d.data(), r.len, 1, fr, &ph, 0), 0);
    const double t = (kTwoPi * static_cast<double>(fr)) * r.len + p0;
    const double want = static_cast<float>(t - kTwoPi * std::floor(t * 0.15915494309189535));
    EXPECT_EQ(static_cast<double>(ph), want) << r.rFreq << " " << r.len;
  }
}

TEST(Tone, Direct64fQuarterCycle) {
  std::vector<double> d(5);
  double ph = 0;
  ASSERT_EQ(olksTone_Direct_64f(d.data(), 5, 1.0, 0.25, &ph, 0), 0);
  const double want[] = {1, 0, -1, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(d[i], want[i], 1e-15) << i;
  EXPECT_EQ(ph, 1.5707963705062866);
}

TEST(Tone, LengthOneAndZeroFrequency) {
  double d[2] = {7, 7};
  double ph = 1.0;
  ASSERT_EQ(olksTone_Direct_64f(d, 1, 2.0, 0.125, &ph, 0), 0);
  EXPECT_EQ(d[0], 2.0 * olks::detail::elem::cos(1.0));
  EXPECT_EQ(d[1], 7.0);
  EXPECT_EQ(ph, static_cast<double>(static_cast<float>(1.0 + kTwoPi * 0.125)));
  std::vector<float> f(100);
  float phf = 0.3f;
  ASSERT_EQ(olksTone_Direct_32f(f.data(), 100, 3.0f, 0.0f, &phf, 0), 0);
  for (float v : f) EXPECT_EQ(v, static_cast<float>(3.0 * olks::detail::elem::cos(static_cast<double>(0.3f))));
  EXPECT_EQ(phf, 0.3f);
}

// The plain double chain against long-double cosines: the lag-2 recurrence drifts most near rFreq 0 and
// 0.5 (its constant 2*cos(2w) is near +-2); 3000 samples stay within 1e-9 * magn.
TEST(Tone, PlainPathAgainstCosine) {
  for (double f : {0.0001, 0.01, 0.1234, 0.25, 0.4, 0.4999}) {
    for (double ph0 : {0.0, 1.0, 5.5}) {
      const int n = 3000;
      std::vector<double> d(n);
      std::vector<Olk64fc> c(n);
      double ph = ph0, phc = ph0;
      ASSERT_EQ(olksTone_Direct_64f(d.data(), n, 3.0, f, &ph, 0), 0);
      ASSERT_EQ(olksTone_Direct_64fc(c.data(), n, 3.0, f, &phc, 0), 0);
      double worst = 0;
      for (int i = 0; i < n; ++i) {
        const long double a = 2.0L * 3.141592653589793L * f * i + ph0;
        worst = std::max(worst, static_cast<double>(std::fabs(d[i] - 3.0L * std::cos(a))));
        worst = std::max(worst, static_cast<double>(std::fabs(c[i].re - 3.0L * std::cos(a))));
        worst = std::max(worst, static_cast<double>(std::fabs(c[i].im - 3.0L * std::sin(a))));
      }
      EXPECT_LT(worst, 3.0 * 1e-9) << "rFreq " << f << " phase " << ph0;  // measured: 2.2e-10 * magn
    }
  }
}

// 16-bit plain samples truncate: 99.9999 is stored as 99 everywhere; the block path rounds its
// recurrence values (from index 16 of each block) in the current mode.
TEST(Tone, SixteenBitTruncationAndRounding) {
  std::vector<Olk16s> d(2100);
  float ph = 0;
  ASSERT_EQ(olksTone_Direct_16s(d.data(), 2100, 100, 0.0f, &ph, 0), 0);
  for (auto v : d) ASSERT_EQ(v, 100);
  const float ph99 = static_cast<float>(std::acos(0.999999));  // 100*cos = 99.9999...
  ASSERT_LT(100.0 * std::cos(static_cast<double>(ph99)), 100.0);
  ph = ph99;
  ASSERT_EQ(olksTone_Direct_16s(d.data(), 2100, 100, 0.0f, &ph, 0), 0);
  for (auto v : d) ASSERT_EQ(v, 99);
  ph = ph99;
  ASSERT_EQ(olksTone_Direct_16s(d.data(), 2100, 100, 0.0f, &ph, 1), 0);
  for (int i = 0; i < 2100; ++i) ASSERT_EQ(d[i], i % 1024 < 16 ? 99 : 100) << i;
  // Toward zero the block recurrence truncates as well; the caller's MXCSR is left as it was.
  with_mxcsr(kMxcsrTowardZero, [&] {
    ph = ph99;
    ASSERT_EQ(olksTone_Direct_16s(d.data(), 2100, 100, 0.0f, &ph, 1), 0);
  });
  for (auto v : d) ASSERT_EQ(v, 99);
}

// The plain 16-bit store saturates (a mended case: out-of-range values are otherwise left open).
TEST(Tone, PlainSixteenBitSaturates) {
  Olk16s d[6];
  olks::gen::tone_plain_real(d, 6, 40000.0, kTwoPi * 0.5, 0.0);
  EXPECT_EQ(d[0], 32767);
  EXPECT_EQ(d[1], -32768);
  EXPECT_EQ(olks::gen::trunc_sat16(-32768.9), -32768);
  EXPECT_EQ(olks::gen::trunc_sat16(32767.9), 32767);
  EXPECT_EQ(olks::gen::trunc_sat16(-0.9), 0);
}

// ---- block path model, written from the rule ------------------------------------------------------

// Floats of the block path for one form: real (cplx false) or complex; 16-bit forms as ints.
template <class P>
std::vector<P> block_model(std::int64_t len, double magn, float rFreq, float phase, bool cplx) {
  const int parts = cplx ? 2 : 1;
  std::vector<P> out(len * parts);
  const double w = 6.283185307179586 * static_cast<double>(rFreq), c = 2.0 * olks::detail::elem::cos(w);
  const double u = (c * c) * (c * c - 4.0) + 2.0;
  const float K = static_cast<float>(cplx ? u : u * u - 2.0);
  for (std::int64_t s = 0; s < len; s += 1024) {
    const std::int64_t bl = std::min<std::int64_t>(1024, len - s);
    std::vector<float> v(bl * parts);
    const std::int64_t H = std::min<std::int64_t>(16 / parts, bl);
    std::vector<double> re(H), im(H);
    for (std::int64_t k = 0; k < H; ++k) {
      if (k < 2) {
        re[k] = magn * olks::detail::elem::cos(w * static_cast<double>(s + k) + static_cast<double>(phase));
        im[k] = magn * olks::detail::elem::sin(w * static_cast<double>(s + k) + static_cast<double>(phase));
      } else {
        re[k] = c * re[k - 1] - re[k - 2];
        im[k] = c * im[k - 1] - im[k - 2];
      }
      v[parts * k] = static_cast<float>(re[k]);
      if (cplx) v[2 * k + 1] = static_cast<float>(im[k]);
      if constexpr (std::is_same_v<P, Olk16s>) {
        out[(s + k) * parts] = olks::gen::trunc_sat16(re[k]);
        if (cplx) out[(s + k) * 2 + 1] = olks::gen::trunc_sat16(im[k]);
      }
    }
    for (std::int64_t i = 16; i < bl * parts; ++i) {
      v[i] = K * v[i - 8] - v[i - 16];
      if constexpr (std::is_same_v<P, Olk16s>) {
        out[s * parts + i] = rint_sat16(v[i]);
      }
    }
    if constexpr (std::is_same_v<P, float>) std::copy(v.begin(), v.end(), out.begin() + s * parts);
  }
  return out;
}

template <class T> class ToneBlockForms : public ::testing::Test {};
using BlockTypes = ::testing::Types<Olk32f, Olk16s, Olk32fc, Olk16sc>;
TYPED_TEST_SUITE(ToneBlockForms, BlockTypes);

TYPED_TEST(ToneBlockForms, MatchesModelAtEveryOffset) {
  using T = TypeParam;
  using F = GenForm<T>;
  using P = part_t<T>;
  struct { double magn; float rFreq, phase; } rows[] = {{1.0, 0.01f, 0.5f}, {3000.0, 0.2345f, 6.2f}, {32767.0, 0.4999f, 0.0f},
                                                         {100.0, 0.0f, 1.0f}, {7.0, 0.3f, 3.0f}};
  for (const auto& r : rows) {
    for (int len : {1, 2, 7, 15, 16, 17, 23, 1023, 1024, 1025, 1040, 2053}) {
      const auto want = block_model<P>(len, r.magn, r.rFreq, r.phase, F::kCplx);
      expect_parts_at_offsets<T>(want, len, [&](T* d) {
        float ph = r.phase;
        ASSERT_EQ(F::tone(d, len, static_cast<typename F::Magn>(r.magn), r.rFreq, &ph, 1), 0);
      }, "len " + std::to_string(len) + " rFreq " + std::to_string(r.rFreq));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// Samples 1024 and 2048 start blocks: evaluated directly, whatever the recurrence had reached.
TEST(Tone, BlockStartsAreDirect) {
  const int n = 2053;
  std::vector<float> d(n);
  std::vector<Olk32fc> c(n);
  float ph = 1.25f, phc = 1.25f;
  const float f = 0.0123f;
  ASSERT_EQ(olksTone_Direct_32f(d.data(), n, 2.0f, f, &ph, 1), 0);
  ASSERT_EQ(olksTone_Direct_32fc(c.data(), n, 2.0f, f, &phc, 1), 0);
  const double w = kTwoPi * static_cast<double>(f);
  for (int s : {0, 1024, 2048}) {
    EXPECT_EQ(d[s], static_cast<float>(2.0 * olks::detail::elem::cos(w * s + 1.25)));
    EXPECT_EQ(c[s].re, static_cast<float>(2.0 * olks::detail::elem::cos(w * s + 1.25)));
    EXPECT_EQ(c[s].im, static_cast<float>(2.0 * olks::detail::elem::sin(w * s + 1.25)));
  }
}

// The single-precision recurrence stays near the tone; its error grows toward the ends of the
// frequency range (K near +-2) over the 1024 samples of a block. Measured (magn 1, 8192 samples):
// 1.0e-4 at rFreq 0.0001, 6.2e-5 at 0.001, 4.8e-6 at 0.05, 1.7e-8 at 0.25, 3.9e-6 at 0.45, 4.1e-5 at
// 0.499; the bounds below allow about a factor of 3.
TEST(Tone, BlockPathAccuracy) {
  struct { float f; double tol; } rows[] = {{0.0001f, 3e-4}, {0.001f, 2e-4}, {0.05f, 2e-5}, {0.25f, 2e-7}, {0.45f, 2e-5}, {0.499f, 1.5e-4}};
  for (const auto& r : rows) {
    const int n = 4096;
    std::vector<float> d(n);
    float ph = 0.7f;
    ASSERT_EQ(olksTone_Direct_32f(d.data(), n, 1.0f, r.f, &ph, 1), 0);
    double worst = 0;
    for (int i = 0; i < n; ++i)
      worst = std::max(worst, std::fabs(d[i] - std::cos(kTwoPi * static_cast<double>(r.f) * i + static_cast<double>(0.7f))));
    EXPECT_LT(worst, r.tol) << r.f;
  }
}

// ---- Q15 state -----------------------------------------------------------------------------------

TEST(ToneQ15, ValueEdgesAndCheckOrder) {
  Olk16s d[4] = {5, 5, 5, 5};
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, 0, 205886), 0);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, 0, 205887), -44);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, 0, -1), -44);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, 16383, 0), 0);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, 16384, 0), -45);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 100, -1, 0), -45);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, 0, 0, 0), -46);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 4, -5, 0, 0), -46);
  EXPECT_EQ(olksToneQ15_Direct_16s(nullptr, 4, 0, -1, -1), -8);
  EXPECT_EQ(olksToneQ15_Direct_16s(d, 0, 0, -1, -1), -6);
  OlksToneState_16s* s = nullptr;
  EXPECT_EQ(olksToneInitAllocQ15_16s(nullptr, 100, 0, 0), -8);
  EXPECT_EQ(olksToneInitAllocQ15_16s(&s, 0, -1, 0), -46);
  EXPECT_EQ(olksToneInitAllocQ15_16s(&s, 1, 16384, 0), -45);
  EXPECT_EQ(olksToneInitAllocQ15_16s(&s, 1, 0, 205887), -44);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(olksToneInitQ15_16s(nullptr, 100, 0, 0), -8);
  int size = 0;
  EXPECT_EQ(olksToneGetStateSizeQ15_16s(nullptr), -8);
  EXPECT_EQ(olksToneGetStateSizeQ15_16s(&size), 0);
  EXPECT_EQ(size, 48);
}

TEST(ToneQ15, Sequences) {
  Olk16s d[9];
  ASSERT_EQ(olksToneQ15_Direct_16s(d, 9, 1234, 0, 0), 0);
  for (auto v : d) EXPECT_EQ(v, 1234);
  ASSERT_EQ(olksToneQ15_Direct_16s(d, 9, 100, 8192, 0), 0);  // a quarter cycle per sample
  const Olk16s want[] = {100, 0, -100, 0, 100, 0, -100, 0, 100};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(d[i], want[i]) << i;
  // Half away from zero.
  EXPECT_EQ(olks::gen::round_away32(2.5), 3);
  EXPECT_EQ(olks::gen::round_away32(-2.5), -3);
  EXPECT_EQ(olks::gen::round_away32(6e-15), 0);
  EXPECT_EQ(olks::gen::round_away32(-6e-15), 0);
  // Against the direct formula for a general tone.
  ASSERT_EQ(olksToneQ15_Direct_16s(d, 9, 30000, 1000, 123456), 0);
  for (int i = 0; i < 9; ++i) {
    const double y = 30000.0 * olks::detail::elem::cos((kTwoPi * (1000 * 3.0517578125e-05)) * i + 123456 * 3.0517578125e-05);
    EXPECT_EQ(d[i], static_cast<Olk16s>(std::trunc(y > 0 ? y + 0.5 : y - 0.5))) << i;
  }
}

TEST(ToneQ15, StateContinuesAndInitMatchesInitAlloc) {
  Olk16s one[9], two[9], odd[9];
  ASSERT_EQ(olksToneQ15_Direct_16s(one, 9, 20000, 1234, 100000), 0);
  OlksToneState_16s* s = nullptr;
  ASSERT_EQ(olksToneInitAllocQ15_16s(&s, 20000, 1234, 100000), 0);
  ASSERT_EQ(olksToneQ15_16s(two, 3, s), 0);
  ASSERT_EQ(olksToneQ15_16s(two + 3, 6, s), 0);
  EXPECT_EQ(std::memcmp(one, two, sizeof one), 0);
  // Errors change nothing: the index stays where it was.
  EXPECT_EQ(olksToneQ15_16s(nullptr, 3, s), -8);
  EXPECT_EQ(olksToneQ15_16s(two, 3, nullptr), -8);
  EXPECT_EQ(olksToneQ15_16s(two, 0, s), -6);
  EXPECT_EQ(olksToneFree(s), 0);
  // A caller block at an odd address.
  alignas(16) unsigned char block[48 + 3];
  auto* cs = reinterpret_cast<OlksToneState_16s*>(block + 3);
  ASSERT_EQ(olksToneInitQ15_16s(cs, 20000, 1234, 100000), 0);
  ASSERT_EQ(olksToneQ15_16s(odd, 4, cs), 0);
  ASSERT_EQ(olksToneQ15_16s(odd + 4, 5, cs), 0);
  EXPECT_EQ(std::memcmp(one, odd, sizeof one), 0);
  EXPECT_EQ(olksToneFree(cs), 0);  // an Init state: nothing released (the sanitizer build would see it)
  // Another kind: -17, nothing written, state unchanged.
  unsigned char other[136];
  OlksTriangleState_16s* tri = reinterpret_cast<OlksTriangleState_16s*>(other);
  ASSERT_EQ(olksTriangleInitQ15_16s(tri, 100, 0, 0, 0), 0);
  Olk16s guard[3] = {7, 7, 7};
  EXPECT_EQ(olksToneQ15_16s(guard, 3, reinterpret_cast<OlksToneState_16s*>(tri)), -17);
  EXPECT_EQ(guard[0], 7);
  EXPECT_EQ(olksToneFree(reinterpret_cast<OlksToneState_16s*>(tri)), -17);
  EXPECT_EQ(olksToneFree(nullptr), -8);
}

// Mended: the sample index is a 64-bit count, so a stream past 2^31 - 1 samples continues the tone.
TEST(ToneQ15, IndexPast31Bits) {
  unsigned char block[48];
  auto* cs = reinterpret_cast<OlksToneState_16s*>(block);
  ASSERT_EQ(olksToneInitQ15_16s(cs, 30000, 777, 5000), 0);
  auto st = olks::gen::load_state<olks::gen::ToneStateQ15>(block);
  st.started = 1;
  st.next = 2147483645;
  olks::gen::store_state(block, st);
  Olk16s d[6];
  ASSERT_EQ(olksToneQ15_16s(d, 6, cs), 0);
  for (int i = 0; i < 6; ++i) {
    const double n = 2147483645.0 + i;
    const double y = 30000.0 * olks::detail::elem::cos((kTwoPi * (777 * 3.0517578125e-05)) * n + 5000 * 3.0517578125e-05);
    EXPECT_EQ(d[i], static_cast<Olk16s>(std::trunc(y > 0 ? y + 0.5 : y - 0.5))) << i;
  }
  EXPECT_EQ(olks::gen::load_state<olks::gen::ToneStateQ15>(block).next, 2147483651);
}

}  // namespace
}  // namespace olks::test
