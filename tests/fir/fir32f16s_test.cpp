// Single-precision taps on 16-bit data: the single-sample output rule, the single-sample summation
// orders, delay lines, the 16-bit kernels against the single-precision kernels, the direct chunks
// (exact sums against an exact model), overlap-save against the direct form, in-place forms, thread
// counts, kinds and check order.
#include <omp.h>

#include <cmath>
#include <random>

#include "core/detail/exp_scale.hpp"
#include "fir/fir32f16s_state.hpp"
#include "harness/harness.hpp"
#include "harness/threads.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::FirLib;
using olks::detail::Path;

using olks::test::Threads;

// Gives the tests a view of the private header (id, dlyIdx, fftLen). Taking void* lets one helper
// serve real and complex states.
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// A state in caller memory of exactly GetStateSize bytes (made under `threads` threads) with guard bytes.
struct Real16 {
  // Owns the memory the state is built in, so the object must outlive every use of s. A copy would
  // still point at the state of the first object.
  std::vector<Olk8u> buf;
  int size = 0;
  OlksFIRState_32f* s = nullptr;
  Real16(const std::vector<float>& h, const std::vector<Olk16s>& dly = {}, int threads = 0) {
    {
      // The thread count is pinned only for the size query; the inner block ends before Init,
      // which runs under the caller's count again. With 0 the current maximum is kept.
      Threads pin(threads > 0 ? threads : omp_get_max_threads());
      EXPECT_EQ(olksFIRGetStateSize32f_16s(static_cast<int>(h.size()), &size), 0);
    }
    // The fill reaches the state area too, so Init starts from non-zero memory and cannot lean on
    // zeroed bytes. The last 64 bytes are the guard.
    buf.assign(static_cast<std::size_t>(size) + 64, 0xA5);
    EXPECT_EQ(olksFIRInit32f_16s(&s, h.data(), static_cast<int>(h.size()), dly.empty() ? nullptr : dly.data(), buf.data()), 0);
  }
  // Looks only at the bytes from size onwards; everything below belongs to the state and may
  // change.
  bool guard_intact() const {
    for (std::size_t k = static_cast<std::size_t>(size); k < buf.size(); ++k)
      if (buf[k] != 0xA5) return false;
    return true;
  }
};
struct Cplx16 {
  std::vector<Olk8u> buf;
  int size = 0;
  OlksFIRState_32fc* s = nullptr;
  // Same scheme as Real16, but the delay line is always null, so a complex state starts with a
  // zero history.
  Cplx16(const std::vector<Olk32fc>& h, int threads = 0) {
    {
      Threads pin(threads > 0 ? threads : omp_get_max_threads());
      EXPECT_EQ(olksFIRGetStateSize32fc_16sc(static_cast<int>(h.size()), &size), 0);
    }
    buf.assign(static_cast<std::size_t>(size) + 64, 0xA5);
    EXPECT_EQ(olksFIRInit32fc_16sc(&s, h.data(), static_cast<int>(h.size()), nullptr, buf.data()), 0);
  }
  bool guard_intact() const {
    for (std::size_t k = static_cast<std::size_t>(size); k < buf.size(); ++k)
      if (buf[k] != 0xA5) return false;
    return true;
  }
};

// Values lie in [-range, range - 1], so the default covers all of Olk16s. A range above 32768
// would no longer fit the cast.
std::vector<Olk16s> rand16(std::size_t n, std::uint64_t seed, int range = 32768) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> d(-range, range - 1);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(d(g));
  return v;
}
// General taps: products and sums are rounded, so the order of additions can show in the result.
// Use dyadic_taps where an exact comparison is wanted.
std::vector<float> rand_taps(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (auto& x : v) x = d(g);
  return v;
}
// Taps k/8 with |k| <= 8: with small enough data every sum is exact in single precision.
std::vector<float> dyadic_taps(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> d(-8, 8);
  std::vector<float> v(n);
  for (auto& x : v) x = static_cast<float>(d(g)) / 8.0f;
  return v;
}
// Bounds the data so that n products with taps of at most 1 stay within 2^20. In steps of 1/8 that
// is an integer of at most 2^23, which a float holds exactly. For n = 3000 the range is 349; up to
// n = 32 it is the full 32768. n must not be 0.
int exact_range(std::size_t n) { return static_cast<int>(std::min<std::int64_t>(32768, (1 << 20) / static_cast<std::int64_t>(n))); }

// Exact value times 2^-sf, nearest even, saturated (the block outputs' rule).
Olk16s round_sat(double v, int sf) {
  // With v = 20 and sf = 3 this is 2.5, which rounds to 2. Saturation comes before the cast,
  // because converting an out-of-range double is undefined. nearbyint follows the current rounding
  // mode, so this must be called in round-to-nearest.
  v = std::ldexp(v, -sf);
  if (v >= 32767.0) return 32767;
  if (v <= -32768.0) return -32768;
  return static_cast<Olk16s>(std::nearbyint(v));
}

// y[j] = sum_k h[k] x[j-k], x the history (oldest first, N values; only the newest N-1 count) then the input.
std::vector<double> model(const std::vector<float>& h, const std::vector<double>& hist, const std::vector<Olk16s>& x) {
  const std::size_t n = h.size();
  std::vector<double> all(hist.begin(), hist.end());
  for (auto v : x) all.push_back(v);
  std::vector<double> y(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    double acc = 0;
    // all[n + j] is x[j], and k walks back from there. The furthest reach is j = 0, k = n - 1,
    // which is all[1]; all[0], the oldest history value, is never read.
    for (std::size_t k = 0; k < n; ++k) acc += static_cast<double>(h[k]) * all[n + j - k];
    y[j] = acc;
  }
  return y;
}

// ---- single samples ------------------------------------------------------------------------------

TEST(Fir32f16sOne, OutputRule) {
  struct Row { float tap; Olk16s x; int sf; Olk16s want; };
  // Expected values for large factors follow the remainder of sf by 128 with its sign kept: 128
  // acts as 0, 129 as 1 (5 / 2 = 2.5 gives 2) and -130 as -2 (100 * 4 = 400). Overflow and
  // infinities saturate, and NaN gives -32768.
  const Row rows[] = {
      {0.5f, 5, 0, 2}, {0.5f, 7, 0, 4}, {0.5f, -5, 0, -2},              // ties to even
      {1.0f, 16383, -1, 32766}, {1.0f, 16384, -1, 32767}, {1.0f, -16384, -1, -32768}, {1.0f, -16385, -1, -32768},
      {1.0f, 1234, 128, 1234}, {1.0f, 5, 129, 2}, {1.0f, 100, -130, 400}, {1.0f, 1000, 127, 0},
      {1e30f, 1, 0, 32767}, {-1e30f, 1, 0, -32768}, {INFINITY, 1, 0, 32767}, {NAN, 1, 0, -32768},
      {1.0f, -32768, 0, -32768}, {1.0f, 32767, 0, 32767}, {1.0f, 3, 2, 1}, {1.0f, 2, 2, 0},
  };
  for (const Row& r : rows) {
    // A fresh one-tap state for each row makes the unscaled output simply tap times x, with no
    // history in it.
    Real16 st({r.tap});
    Olk16s y = 0;
    ASSERT_EQ(olksFIROne32f_16s_Sfs(r.x, &y, st.s, r.sf), 0);
    EXPECT_EQ(y, r.want) << r.tap << " " << r.x << " " << r.sf;
  }
  // The multiplier from the exponent field.
  EXPECT_EQ(olks::detail::ownsExpMultiplier_32f(127), 0.0f);
  // Field 127 + 127 = 254 is the largest finite exponent, 2^127. At 126 the field is 1, the
  // smallest normal number, and at 127 it is 0, which reads as 0.0f. 255 leaves the remainder 127
  // and so gives 0 too.
  EXPECT_EQ(olks::detail::ownsExpMultiplier_32f(-127), 0x1p127f);
  EXPECT_EQ(olks::detail::ownsExpMultiplier_32f(126), 0x1p-126f);
  EXPECT_EQ(olks::detail::ownsExpMultiplier_32f(-128), 1.0f);
  EXPECT_EQ(olks::detail::ownsExpMultiplier_32f(255), 0.0f);
}

TEST(Fir32f16sOne, ComplexScale127AndParts) {
  Cplx16 st({{1.5f, -0.25f}, {0.5f, 2.0f}});
  Olk16sc y{};
  // The multiplier is 0 here, so both parts vanish, but the sample still enters the history and is
  // the older one in the next call.
  ASSERT_EQ(olksFIROne32fc_16sc_Sfs(Olk16sc{1000, -2000}, &y, st.s, 127), 0);
  EXPECT_EQ(y.re, 0);
  EXPECT_EQ(y.im, 0);
  // (1000 - 2000j)(1.5 - 0.25j) + (1000 - 2000j)(0.5 + 2j): parts one by one, saturated by themselves.
  ASSERT_EQ(olksFIROne32fc_16sc_Sfs(Olk16sc{1000, -2000}, &y, st.s, 0), 0);
  // The parts come to 1500 - 500 + 500 + 4000 = 5500, and the imaginary ones below to -250 - 3000
  // + 2000 - 1000 = -2250.
  EXPECT_EQ(y.re, static_cast<Olk16s>(1000 * 1.5 - 2000 * 0.25 + 1000 * 0.5 + 2000 * 2.0));
  EXPECT_EQ(y.im, static_cast<Olk16s>(1000 * -0.25 - 2000 * 1.5 + 1000 * 2.0 - 2000 * 0.5));
}

TEST(Fir32f16sOne, CallersRoundingModeOnlyForSingleSamples) {
  Real16 a({0.5f}), b({0.5f});
  const unsigned saved = _mm_getcsr();
  Olk16s y1 = 0, y2 = 0, blk[2] = {0, 0};
  const Olk16s x[2] = {7, 5};
  // 0x6000 is the rounding-control field of MXCSR. It is cleared before the new mode is set,
  // leaving the other control bits as they were.
  _mm_setcsr((saved & ~0x6000u) | 0x6000u);  // toward zero
  olksFIROne32f_16s_Sfs(7, &y1, a.s, 0);
  olksFIROne32f_16s_Sfs(5, &y2, a.s, 0);
  olksFIR32f_16s_Sfs(x, blk, 2, b.s, 0);
  // The mode is restored before any expectation runs. Only the single samples felt it: 3.5 became
  // 3 for them but 4 in the block. 2.5 gives 2 either way, which is why the upward mode is tried
  // next.
  _mm_setcsr(saved);
  EXPECT_EQ(y1, 3);
  EXPECT_EQ(y2, 2);
  EXPECT_EQ(blk[0], 4);
  EXPECT_EQ(blk[1], 2);
  _mm_setcsr((saved & ~0x6000u) | 0x4000u);  // up
  olksFIROne32f_16s_Sfs(5, &y1, a.s, 0);
  _mm_setcsr(saved);
  EXPECT_EQ(y1, 3);
}

// Float32 emulation of the single-sample sums: N < 4 in double, N >= 4 in four lanes.
double one_sum(const std::vector<float>& t_rev, const std::vector<float>& w) {
  // Both vectors are oldest first, so the taps must come reversed. The order of the additions is
  // the point of this function: regrouping them changes the rounding and with it the expected
  // values.
  const int n = static_cast<int>(t_rev.size());
  if (n < 4) {
    double acc = static_cast<double>(w[0]) * t_rev[0];
    for (int k = 1; k < n; ++k) acc = acc + static_cast<double>(w[k]) * t_rev[k];
    return acc;
  }
  // For n = 7 the first four products go to lanes 0 to 3, the next two to lanes 0 and 1, and the
  // last to lane 0. k is not advanced after the pair because the odd product is addressed from the
  // end.
  float a[4] = {0, 0, 0, 0};
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    for (int l = 0; l < 4; ++l) a[l] = a[l] + w[k + l] * t_rev[k + l];
    for (int l = 0; l < 4; ++l) a[l] = a[l] + w[k + 4 + l] * t_rev[k + 4 + l];
  }
  if (n % 8 >= 4) { for (int l = 0; l < 4; ++l) a[l] = a[l] + w[k + l] * t_rev[k + l]; k += 4; }
  if (n % 4 >= 2) { a[0] = a[0] + w[k] * t_rev[k]; a[1] = a[1] + w[k + 1] * t_rev[k + 1]; }
  if (n % 2) a[0] = a[0] + w[n - 1] * t_rev[n - 1];
  return static_cast<double>((a[0] + a[2]) + (a[1] + a[3]));
}

TEST(Fir32f16sOne, SummationOrdersAgainstEmulation) {
  for (int n = 1; n <= 40; ++n) {
    for (int sf : {0, 3, -2}) {
      const auto h = rand_taps(n, 100 + n);
      const auto dly = rand16(n, 200 + n);
      const auto x = rand16(3 * n + 5, 300 + n);
      Real16 st(h, dly);
      std::vector<float> hist(n);  // oldest first
      // The delay line is newest first and the emulation wants oldest first, hence the reversal.
      for (int k = 0; k < n; ++k) hist[n - 1 - k] = dly[k];
      std::vector<float> t_rev(h.rbegin(), h.rend());
      const float m = std::ldexp(1.0f, -sf);
      for (std::size_t j = 0; j < x.size(); ++j) {
        // The window moves before the sum, since the current sample takes part in its own output.
        // The size stays n.
        hist.erase(hist.begin());
        hist.push_back(x[j]);
        const double r = one_sum(t_rev, hist);
        // Below four taps the scaling stays in double; from four on the scaled value is rounded to
        // float first. That extra rounding can turn a near tie into a tie, so the two cases must
        // not be merged.
        double v = n < 4 ? r * m : static_cast<double>(static_cast<float>(r) * m);
        // v != v is true only for NaN, which must be caught first because it fails both range
        // tests and would reach the cast.
        const Olk16s want = v != v ? -32768 : v > 32767 ? 32767 : v < -32768 ? -32768 : static_cast<Olk16s>(std::nearbyint(v));
        Olk16s y = 0;
        ASSERT_EQ(olksFIROne32f_16s_Sfs(x[j], &y, st.s, sf), 0);
        ASSERT_EQ(y, want) << "N " << n << " sf " << sf << " j " << j;
      }
    }
  }
}

TEST(Fir32f16sOne, ComplexAgainstBlockOnExactSums) {
  // Dyadic taps, small data: single samples equal the exact model and the block path.
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 17}) {
    std::vector<Olk32fc> h(n);
    const auto tr = dyadic_taps(n, 11 + n), ti = dyadic_taps(n, 12 + n);
    for (int k = 0; k < n; ++k) h[k] = {tr[k], ti[k]};
    Cplx16 a(h), b(h);
    // At most 17 taps with two products each of size 512 or less keep every sum within 17408, in
    // steps of 1/8, so single precision holds it exactly and the order of additions cannot matter.
    const auto raw = rand16(2 * 100, 13 + n, 512);
    std::vector<Olk16sc> x(100), y1(100), y2(100);
    for (int j = 0; j < 100; ++j) x[j] = {raw[2 * j], raw[2 * j + 1]};
    for (int j = 0; j < 100; ++j) ASSERT_EQ(olksFIROne32fc_16sc_Sfs(x[j], &y1[j], a.s, 1), 0);
    ASSERT_EQ(olksFIR32fc_16sc_Sfs(x.data(), y2.data(), 100, b.s, 1), 0);
    for (int j = 0; j < 100; ++j) {
      double re = 0, im = 0;
      // k stops at j because the states start with zeros: samples before the first contribute
      // nothing.
      for (int k = 0; k < n && k <= j; ++k) {
        re += tr[k] * x[j - k].re - ti[k] * x[j - k].im;
        im += tr[k] * x[j - k].im + ti[k] * x[j - k].re;
      }
      ASSERT_EQ(y1[j].re, round_sat(re, 1)) << n << " " << j;
      ASSERT_EQ(y1[j].im, round_sat(im, 1)) << n << " " << j;
      ASSERT_EQ(y2[j].re, y1[j].re);
      ASSERT_EQ(y2[j].im, y1[j].im);
    }
  }
}

// ---- delay lines -----------------------------------------------------------------------------------

TEST(Fir32f16sDelay, RoundTripAndNextOutput) {
  // The line holds both extremes of the type, so a sign or width error in storing it would show.
  const std::vector<Olk16s> a = {-32768, 32767, -1, 0, 12345};
  const std::vector<float> h = {1.0f, 0.5f, 0.25f, 2.0f, 1.0f};
  Real16 st(h);
  ASSERT_EQ(olksFIRSetDlyLine32f_16s(st.s, a.data()), 0);
  std::vector<Olk16s> got(5);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(st.s, got.data()), 0);
  EXPECT_EQ(got, a);
  Olk16s y = 0;
  ASSERT_EQ(olksFIROne32f_16s_Sfs(100, &y, st.s, 2), 0);
  // h0 x + h1 a0 + h2 a1 + h3 a2 + h4 a3; a4 does not enter.
  EXPECT_EQ(y, round_sat(100.0 - 16384.0 + 32767 * 0.25 - 2.0 + 0.0, 2));
  // Null: zeros and index 0; InitAlloc with a null delay line the same.
  ASSERT_EQ(olksFIRSetDlyLine32f_16s(st.s, nullptr), 0);
  // The single sample above moved the state on, so an index of 0 here is the work of the null
  // call.
  EXPECT_EQ(hd(st.s)->dlyIdx, 0);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(st.s, got.data()), 0);
  EXPECT_EQ(got, std::vector<Olk16s>(5, 0));
  OlksFIRState_32f* p = nullptr;
  ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), 5, nullptr), 0);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(p, got.data()), 0);
  EXPECT_EQ(got, std::vector<Olk16s>(5, 0));
  EXPECT_EQ(olksFIRFree32f_16s(p), 0);
  ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), 5, a.data()), 0);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(p, got.data()), 0);
  EXPECT_EQ(got, a);
  std::vector<float> t(5);
  ASSERT_EQ(olksFIRGetTaps32f_16s(p, t.data()), 0);
  EXPECT_EQ(t, h);
  EXPECT_EQ(olksFIRFree32f_16s(p), 0);
  // Complex: reversed as units, parts in order.
  OlksFIRState_32fc* c = nullptr;
  const std::vector<Olk32fc> hc = {{1, 0}, {0, 1}, {2, 2}};
  const std::vector<Olk16sc> dc = {{-32768, 32767}, {1, -2}, {3, 4}};
  ASSERT_EQ(olksFIRInitAlloc32fc_16sc(&c, hc.data(), 3, dc.data()), 0);
  std::vector<Olk16sc> gc(3);
  ASSERT_EQ(olksFIRGetDlyLine32fc_16sc(c, gc.data()), 0);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(gc[k].re == dc[k].re && gc[k].im == dc[k].im);
  ASSERT_EQ(olksFIRSetDlyLine32fc_16sc(c, nullptr), 0);
  ASSERT_EQ(olksFIRGetDlyLine32fc_16sc(c, gc.data()), 0);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(gc[k].re == 0 && gc[k].im == 0);
  EXPECT_EQ(olksFIRFree32fc_16sc(c), 0);
}

// ---- kinds and checks ------------------------------------------------------------------------------

TEST(Fir32f16sKinds, CheckOrderAndKinds) {
  Real16 st({1.0f, 2.0f});
  Olk16s x[4] = {1, 2, 3, 4}, y[4] = {9, 9, 9, 9};
  // Several arguments are wrong at once to fix the order of the checks: a null pointer (-8) is
  // reported ahead of a bad length (-6).
  EXPECT_EQ(olksFIR32f_16s_Sfs(x, y, 0, nullptr, 0), -8);
  EXPECT_EQ(olksFIR32f_16s_Sfs(nullptr, y, 4, st.s, 0), -8);
  EXPECT_EQ(olksFIR32f_16s_Sfs(x, y, 0, st.s, 0), -6);
  EXPECT_EQ(olksFIR32f_16s_ISfs(x, -1, st.s, 0), -6);
  EXPECT_EQ(olksFIRInit32f_16s(nullptr, nullptr, 0, nullptr, nullptr), -8);
  OlksFIRState_32f* p = nullptr;
  const float t = 1.0f;
  EXPECT_EQ(olksFIRInitAlloc32f_16s(&p, &t, 0, nullptr), -26);
  EXPECT_EQ(p, nullptr);
  // A single-precision-data state is another kind.
  OlksFIRState_32f* f = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_32f(&f, &t, 1, nullptr), 0);
  // The handle type is the same for both kinds, so the compiler cannot tell them apart; the stored
  // id must. A refused Free leaves f alive, and its own olksFIRFree_32f has to release it below.
  EXPECT_EQ(olksFIR32f_16s_Sfs(x, y, 4, f, 0), -17);
  EXPECT_EQ(olksFIRFree32f_16s(f), -17);
  EXPECT_EQ(olksFIRFree32fc_16sc(reinterpret_cast<OlksFIRState_32fc*>(st.s)), -17);
  EXPECT_EQ(olksFIRFree_32f(f), 0);
  // None of the refused calls may have written output.
  for (auto v : y) EXPECT_EQ(v, 9);
  // FI07 (multi-rate): single samples refused; taps and the 16-bit delay line read from the common words.
  hd(st.s)->id = olks::fir::kFI07;
  Olk16s o = 5;
  EXPECT_EQ(olksFIROne32f_16s_Sfs(1, &o, st.s, 0), -17);
  EXPECT_EQ(o, 5);
  float taps[2];
  EXPECT_EQ(olksFIRGetTaps32f_16s(st.s, taps), 0);
  EXPECT_EQ(taps[0], 1.0f);
  EXPECT_EQ(taps[1], 2.0f);
  Olk16s d16[2] = {7, 8};
  EXPECT_EQ(olksFIRSetDlyLine32f_16s(st.s, d16), 0);
  Olk16s back[2];
  EXPECT_EQ(olksFIRGetDlyLine32f_16s(st.s, back), 0);
  EXPECT_EQ(back[0], 7);
  EXPECT_EQ(back[1], 8);
  EXPECT_EQ(olksFIRFree32f_16s(st.s), 0);  // an Init state: nothing released
}

// ---- kernels ---------------------------------------------------------------------------------------

TEST(Fir32f16sKernel, SimdEqualsScalarEqualsSinglePrecisionKernel) {
  for (int n = 1; n <= 40; ++n) {
    const auto h = rand_taps(n, 500 + n);
    std::vector<float> hc(2 * n);
    // The first n values are the real parts h, the next n the imaginary parts -0.5 * h.
    for (int k = 0; k < 2 * n; ++k) hc[k] = h[k % n] * (k < n ? 1.0f : -0.5f);
    // te repeats each tap four times, one copy per lane. tec uses eight floats per tap: four times
    // the real part, then -im, im, -im, im. Multiplying data with swapped parts by that pattern
    // gives -im * x.im for the real sum and im * x.re for the imaginary one.
    alignas(16) float te[4 * 40], tec[8 * 40];
    for (int k = 0; k < n; ++k) {
      for (int l = 0; l < 4; ++l) te[4 * k + l] = h[k];
      tec[8 * k] = tec[8 * k + 1] = tec[8 * k + 2] = tec[8 * k + 3] = h[k];
      const float im = hc[n + k];
      tec[8 * k + 4] = -im; tec[8 * k + 5] = im; tec[8 * k + 6] = -im; tec[8 * k + 7] = im;
    }
    for (int len : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 70}) {
      for (int off : {0, 1, 3}) {
        const auto raw = rand16(2 * (len + n) + 8, 600 + n * 100 + len);
        // Moving the start by 0, 1 or 3 samples changes the address of the 16-bit input; raw has 8
        // spare values to allow for it.
        const Olk16s* x = raw.data() + off;
        alignas(16) float conv[2 * (70 + 40) + 8];
        // The same samples as floats let the single-precision kernel serve as a second reference.
        for (int k = 0; k < 2 * (len + n); ++k) conv[k] = x[k];
        alignas(16) float a[2 * 70 + 4], b[2 * 70 + 4], c[2 * 70 + 4];
        olks::fir::ownsFIRKernel_32f<Path::Simd>(te, x, a, len, n);
        olks::fir::ownsFIRKernel_32f<Path::Scalar>(te, x, b, len, n);
        olks::fir::ownsFIRKernel_32f<Path::Scalar>(te, static_cast<const float*>(conv), c, len, n);
        for (int j = 0; j < len; ++j) {
          // memcmp demands equal bits, which is stricter than comparing floats: it tells the two
          // zeros apart.
          ASSERT_EQ(std::memcmp(a + j, b + j, 4), 0) << n << " " << len << " " << j;
          // With four taps only the two paths must agree; the float-data kernel is not held to the
          // same bits there.
          if (n != 4) {
            ASSERT_EQ(std::memcmp(a + j, c + j, 4), 0) << n << " " << len << " " << j;
          }
        }
        const auto* xc = reinterpret_cast<const Olk16sc*>(raw.data() + 2 * off);
        alignas(16) float convc[2 * (70 + 40) + 8];
        for (int k = 0; k < 2 * (len + n - 1); ++k) convc[k] = raw[2 * off + k];
        olks::fir::ownsFIRKernel32fc_16sc<Path::Simd>(tec, xc, reinterpret_cast<Olk32fc*>(a), len, n);
        olks::fir::ownsFIRKernel32fc_16sc<Path::Scalar>(tec, xc, reinterpret_cast<Olk32fc*>(b), len, n);
        olks::fir::ownsFIRKernel_32fc<Path::Scalar>(tec, reinterpret_cast<const Olk32fc*>(convc), reinterpret_cast<Olk32fc*>(c), len, n);
        for (int j = 0; j < 2 * len; ++j) {
          ASSERT_EQ(std::memcmp(a + j, b + j, 4), 0) << "c " << n << " " << len << " " << j;
          // N = 3 two-output steps add in their own order; single outputs keep the short form.
          if (n != 3 || j >= 2 * (len & ~1)) {
            // For len = 5 the skipped floats are 0 to 7, the two two-output steps; 8 and 9, the
            // single last output, are compared.
            ASSERT_EQ(std::memcmp(a + j, c + j, 4), 0) << "c " << n << " " << len << " " << j;
          }
        }
      }
    }
  }
}

// ---- direct chunks ---------------------------------------------------------------------------------

TEST(Fir32f16sDirect, ExactSumsAgainstModelAnySplitAnyThreads) {
  struct Row { int n; std::vector<int> calls; };
  const Row rows[] = {
      {1, {5, 6, 1, 2048, 2049}}, {3, {1, 2, 1600, 1601}}, {4, {4, 5, 9, 5000}}, {5, {3, 6, 7, 2000}},
      {10, {3, 3, 20, 4100}}, {37, {100, 1601, 36}}, {3000, {2048, 5, 3000, 2100}},
  };
  for (const Row& r : rows) {
    for (int threads : {1, 4}) {
      Threads pin(threads);
      const auto h = dyadic_taps(r.n, 700 + r.n);
      // Line and input share the bounded range, since old and new samples meet in the same sums.
      const auto dly = rand16(r.n, 701 + r.n, exact_range(r.n));
      // The state is always sized for one thread, even when four run it, and the guard bytes show
      // whether such a run stays inside it.
      Real16 st(h, dly, 1);
      std::vector<double> hist(r.n);
      for (int k = 0; k < r.n; ++k) hist[r.n - 1 - k] = dly[k];
      int seed = 0;
      // The calls share one state, so each starts from the history the last one left, whatever the
      // split. The model gets the same through hist, which must move on only after want is
      // computed.
      for (int len : r.calls) {
        const auto x = rand16(len, 800 + r.n + seed++, exact_range(r.n));
        std::vector<Olk16s> y(len);
        ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), len, st.s, 2), 0);
        const auto want = model(h, hist, x);
        for (int j = 0; j < len; ++j) ASSERT_EQ(y[j], round_sat(want[j], 2)) << r.n << " " << len << " " << j;
        for (auto v : x) { hist.erase(hist.begin()); hist.push_back(v); }
        std::vector<Olk16s> got(r.n);
        ASSERT_EQ(olksFIRGetDlyLine32f_16s(st.s, got.data()), 0);
        for (int k = 0; k < r.n; ++k) ASSERT_EQ(got[k], hist[r.n - 1 - k]);
      }
      EXPECT_TRUE(st.guard_intact());
    }
  }
}

TEST(Fir32f16sDirect, ShortChunkLeavesOldAndNewSamples) {
  // N = 10, 3 samples: the 7 newest old samples then the 3 new ones.
  std::vector<Olk16s> dly(10);
  // dly[0] = 100 is the newest old sample. After three new ones, the oldest three, 107 to 109,
  // drop out.
  for (int k = 0; k < 10; ++k) dly[k] = static_cast<Olk16s>(100 + k);
  Real16 st(dyadic_taps(10, 1), dly);
  const Olk16s x[3] = {1, 2, 3};
  Olk16s y[3];
  ASSERT_EQ(olksFIR32f_16s_Sfs(x, y, 3, st.s, 0), 0);
  std::vector<Olk16s> got(10);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(st.s, got.data()), 0);
  const std::vector<Olk16s> want = {3, 2, 1, 100, 101, 102, 103, 104, 105, 106};
  EXPECT_EQ(got, want);
}

TEST(Fir32f16sDirect, RegionsEqualCallingThreadForShortFilters) {
  // With at most four taps the thread count never changes values, even with general taps.
  for (int n : {1, 2, 3, 4, 9}) {
    const auto h = rand_taps(n, 900 + n);
    const auto x = rand16(5000, 901 + n);
    std::vector<Olk16s> y1(5000), y4(5000);
    {
      Threads pin(1);
      Real16 st(h);
      ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y1.data(), 5000, st.s, -1), 0);
    }
    {
      Threads pin(4);
      // Sized for one thread but run with four, unlike the first state, whose size and run both
      // use one.
      Real16 st(h, {}, 1);
      ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y4.data(), 5000, st.s, -1), 0);
      EXPECT_TRUE(st.guard_intact());
    }
    if (n <= 4) {
      EXPECT_EQ(y1, y4) << n;
    } else {
      // With nine taps the sums may be rounded differently, which can push an output across a
      // rounding boundary by one step. The factor -1 doubles the outputs, so saturation occurs in
      // both runs alike.
      for (int j = 0; j < 5000; ++j) ASSERT_LE(std::abs(y1[j] - y4[j]), 1);
    }
  }
}

TEST(Fir32f16sDirect, ComplexExactAnyThreads) {
  for (int n : {1, 3, 4, 5, 12}) {
    for (int threads : {1, 4}) {
      Threads pin(threads);
      std::vector<Olk32fc> h(n);
      const auto tr = dyadic_taps(n, 20 + n), ti = dyadic_taps(n, 21 + n);
      for (int k = 0; k < n; ++k) h[k] = {tr[k], ti[k]};
      Cplx16 st(h, 1);
      // Collects the whole input so far; base marks where the current call starts, so the expected
      // sums reach back across calls. Indices before the very first sample are skipped as zeros.
      std::vector<Olk16sc> all;
      for (int len : {4, 5, 800, 801, 3000}) {
        // Twelve taps with two products of size 2048 or less give at most 49152, exact in steps of
        // 1/8, so any thread count must produce the same values.
        const auto raw = rand16(2 * len, 22 + n + len, 2048);
        std::vector<Olk16sc> x(len), y(len);
        for (int j = 0; j < len; ++j) x[j] = {raw[2 * j], raw[2 * j + 1]};
        ASSERT_EQ(olksFIR32fc_16sc_Sfs(x.data(), y.data(), len, st.s, 0), 0);
        const std::size_t base = all.size();
        all.insert(all.end(), x.begin(), x.end());
        for (int j = 0; j < len; ++j) {
          double re = 0, im = 0;
          for (int k = 0; k < n && static_cast<std::size_t>(k) <= base + j; ++k) {
            const Olk16sc v = all[base + j - k];
            re += tr[k] * v.re - ti[k] * v.im;
            im += tr[k] * v.im + ti[k] * v.re;
          }
          ASSERT_EQ(y[j].re, round_sat(re, 0)) << n << " " << len << " " << j;
          ASSERT_EQ(y[j].im, round_sat(im, 0)) << n << " " << len << " " << j;
        }
      }
      EXPECT_TRUE(st.guard_intact());
    }
  }
}

// ---- in place --------------------------------------------------------------------------------------

TEST(Fir32f16sInPlace, DirectEqualsOutOfPlaceAnyThreads) {
  for (int n : {1, 3, 4, 17, 200}) {
    for (int threads : {1, 4}) {
      Threads pin(threads);
      const auto h = rand_taps(n, 40 + n);
      for (int len : {4096, 10000}) {
        const auto x = rand16(len, 41 + n);
        // Two states, because each run changes its history. Comparing the two forms directly works
        // with general taps, as both must round alike.
        Real16 a(h, {}, 1), b(h, {}, 1);
        std::vector<Olk16s> y(len), z = x;
        ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), len, a.s, 1), 0);
        ASSERT_EQ(olksFIR32f_16s_ISfs(z.data(), len, b.s, 1), 0);
        EXPECT_EQ(y, z) << n << " " << threads << " " << len;
        EXPECT_TRUE(b.guard_intact());
        // Complex taps h + j h/2 on complex data.
        std::vector<Olk32fc> hc(n);
        for (int k = 0; k < n; ++k) hc[k] = {h[k], 0.5f * h[k]};
        std::vector<Olk16sc> xc(len), yc(len), zc(len);
        // Pairing each sample with its mirror image gives the two parts different data without
        // another random vector.
        for (int j = 0; j < len; ++j) xc[j] = {x[j], x[len - 1 - j]};
        zc = xc;
        Cplx16 c(hc, 1), d(hc, 1);
        ASSERT_EQ(olksFIR32fc_16sc_Sfs(xc.data(), yc.data(), len, c.s, 1), 0);
        ASSERT_EQ(olksFIR32fc_16sc_ISfs(zc.data(), len, d.s, 1), 0);
        for (int j = 0; j < len; ++j) ASSERT_TRUE(yc[j].re == zc[j].re && yc[j].im == zc[j].im) << n << " " << j;
        EXPECT_TRUE(d.guard_intact());
      }
    }
  }
}

// ---- overlap-save ----------------------------------------------------------------------------------

std::vector<Olk16s> direct_ref(const std::vector<float>& h, const std::vector<Olk16s>& x, int sf) {
  // The reference is computed by a state in caller memory, whereas the tests below create theirs
  // with InitAlloc and find a transform length in the header.
  Real16 st(h);
  std::vector<Olk16s> y(x.size());
  EXPECT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), static_cast<int>(x.size()), st.s, sf), 0);
  return y;
}

TEST(Fir32f16sOverlapSave, WithinOneOfDirectAndThreadIndependent) {
  // Each transform yields L = F - N + 1 = 256 - 64 + 1 = 193 valid outputs.
  const int n = 64;  // F = 256, L = 193
  const auto h = rand_taps(n, 60);
  for (int len : {256, 257, 1000, 1600, 1601, 5000}) {
    const auto x = rand16(len, 61 + len);
    const auto ref = direct_ref(h, x, 3);
    std::vector<Olk16s> y1(len), y4(len);
    for (int threads : {1, 4}) {
      Threads pin(threads);
      OlksFIRState_32f* p = nullptr;
      ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), n, nullptr), 0);
      // Confirms that the state really has a transform; without one the comparison would only set
      // the direct form against itself.
      ASSERT_EQ(hd(p)->fftLen, 256);
      auto& y = threads == 1 ? y1 : y4;
      ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), len, p, 3), 0);
      // The history continues: a following short block agrees with the direct form as well.
      std::vector<Olk16s> got(n);
      ASSERT_EQ(olksFIRGetDlyLine32f_16s(p, got.data()), 0);
      // Every length here is at least n, so the line consists of new samples alone, newest first.
      for (int k = 0; k < n; ++k) ASSERT_EQ(got[k], x[len - 1 - k]);
      EXPECT_EQ(olksFIRFree32f_16s(p), 0);
    }
    // Between thread counts equality is exact. The tolerance of one below applies only against the
    // direct form, whose sums are rounded differently from the transform's.
    EXPECT_EQ(y1, y4) << len;
    int diff = 0;
    for (int j = 0; j < len; ++j) {
      ASSERT_LE(std::abs(y1[j] - ref[j]), 1) << len << " " << j;
      diff += y1[j] != ref[j];
    }
    if (len == 256) {
      EXPECT_EQ(diff, 0);  // 256 = F takes the direct form
    }
  }
}

TEST(Fir32f16sOverlapSave, OneBlockStepAndInPlaceChunks) {
  const int n = 64;
  const auto h = rand_taps(n, 70);
  // In place 8192 + 193 (last chunk one block of L) and 8192 + 194 (two blocks), 10000 (8192 + 1808).
  for (int len : {8192 + 193, 8192 + 194, 10000, 300}) {
    const auto x = rand16(len, 71 + len);
    const auto ref = direct_ref(h, x, 0);
    OlksFIRState_32f* p = nullptr;
    ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), n, nullptr), 0);
    std::vector<Olk16s> z = x;
    // Output replaces input while later blocks still need the old samples as history, so ref has
    // to be computed from x, which stays untouched.
    ASSERT_EQ(olksFIR32f_16s_ISfs(z.data(), len, p, 0), 0);
    for (int j = 0; j < len; ++j) ASSERT_LE(std::abs(z[j] - ref[j]), 1) << len << " " << j;
    std::vector<Olk16s> got(n);
    ASSERT_EQ(olksFIRGetDlyLine32f_16s(p, got.data()), 0);
    for (int k = 0; k < n; ++k) ASSERT_EQ(got[k], x[len - 1 - k]);
    EXPECT_EQ(olksFIRFree32f_16s(p), 0);
  }
  // n = L: one transform; n = L + 1: two blocks, the second with one output (the path called directly).
  for (int len : {193, 194}) {
    const auto x = rand16(len, 75 + len);
    const auto ref = direct_ref(h, x, 1);
    OlksFIRState_32f* q = nullptr;
    ASSERT_EQ(olksFIRInitAlloc32f_16s(&q, h.data(), n, nullptr), 0);
    std::vector<Olk16s> y(len);
    // Going through olksFIR32f_16s_Sfs would not reach this path, since 193 and 194 are below F =
    // 256 and take the direct form.
    ASSERT_EQ(olks::fir::fft_block<Olk32f>(hd(q), x.data(), y.data(), len, 1), 0);
    for (int j = 0; j < len; ++j) ASSERT_LE(std::abs(y[j] - ref[j]), 1) << len << " " << j;
    std::vector<Olk16s> got(n);
    ASSERT_EQ(olksFIRGetDlyLine32f_16s(q, got.data()), 0);
    for (int k = 0; k < n; ++k) ASSERT_EQ(got[k], x[len - 1 - k]);
    EXPECT_EQ(olksFIRFree32f_16s(q), 0);
  }
  // The one-block step directly: n < N leaves the N - n newest old samples then the n new ones.
  OlksFIRState_32f* p = nullptr;
  std::vector<Olk16s> dly(n);
  // Values equal to their position make the shift easy to read: the line ends as -3, -2, -1, 0, 1
  // and so on up to 60, with 61 to 63 dropped.
  for (int k = 0; k < n; ++k) dly[k] = static_cast<Olk16s>(k);
  ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), n, dly.data()), 0);
  const Olk16s x[3] = {-1, -2, -3};
  Olk16s y[3];
  ASSERT_EQ(olks::fir::fft_block<Olk32f>(hd(p), x, y, 3, 0), 0);
  std::vector<Olk16s> got(n);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(p, got.data()), 0);
  EXPECT_EQ(got[0], -3);
  EXPECT_EQ(got[2], -1);
  for (int k = 3; k < n; ++k) EXPECT_EQ(got[k], k - 3);
  EXPECT_EQ(olksFIRFree32f_16s(p), 0);
}

TEST(Fir32f16sOverlapSave, ComplexWithinOneAndThreadIndependent) {
  // Again L = F - N + 1, here 64 - 16 + 1 = 49.
  const int n = 16;  // F = 64, L = 49
  std::vector<Olk32fc> h(n);
  const auto a = rand_taps(n, 80), b = rand_taps(n, 81);
  for (int k = 0; k < n; ++k) h[k] = {a[k], b[k]};
  for (int len : {65, 800, 801, 3000}) {
    const auto raw = rand16(2 * len, 82 + len);
    std::vector<Olk16sc> x(len), ref(len), y1(len), y4(len);
    for (int j = 0; j < len; ++j) x[j] = {raw[2 * j], raw[2 * j + 1]};
    { Cplx16 st(h); ASSERT_EQ(olksFIR32fc_16sc_Sfs(x.data(), ref.data(), len, st.s, 2), 0); }
    for (int threads : {1, 4}) {
      Threads pin(threads);
      OlksFIRState_32fc* p = nullptr;
      ASSERT_EQ(olksFIRInitAlloc32fc_16sc(&p, h.data(), n, nullptr), 0);
      ASSERT_EQ(olksFIR32fc_16sc_Sfs(x.data(), (threads == 1 ? y1 : y4).data(), len, p, 2), 0);
      EXPECT_EQ(olksFIRFree32fc_16sc(p), 0);
    }
    for (int j = 0; j < len; ++j) {
      ASSERT_TRUE(y1[j].re == y4[j].re && y1[j].im == y4[j].im);
      ASSERT_LE(std::abs(y1[j].re - ref[j].re), 1);
      ASSERT_LE(std::abs(y1[j].im - ref[j].im), 1);
    }
  }
}

// A transform that fails: block 0 failing in the calling thread keeps history and index.
struct FailFwd : FirLib {
  // Both overloads are replaced: a function declared here hides every fft_fwd of FirLib, so a
  // single one would leave the other signature without a match. The remaining calls still come
  // from the base.
  static OlkStatus fft_fwd(const float*, float*, const OlksFFTSpec_R_32f*, Olk8u*) noexcept { return -17; }
  static OlkStatus fft_fwd(const Olk32fc*, Olk32fc*, const OlksFFTSpec_C_32fc*, Olk8u*) noexcept { return -17; }
};

TEST(Fir32f16sOverlapSave, FailingBlockZeroKeepsHistory) {
  const int n = 64;
  const auto h = rand_taps(n, 90);
  OlksFIRState_32f* p = nullptr;
  ASSERT_EQ(olksFIRInitAlloc32f_16s(&p, h.data(), n, rand16(n, 91).data()), 0);
  Olk16s o;
  // Three single samples bring the index to 3, so an index that is kept can be told from one that
  // was reset to 0.
  for (int k = 0; k < 3; ++k) olksFIROne32f_16s_Sfs(static_cast<Olk16s>(k), &o, p, 0);
  std::vector<Olk16s> before(n), after(n);
  olksFIRGetDlyLine32f_16s(p, before.data());
  const auto x = rand16(1000, 92);
  // The fill of 7 shows whether any output was written before the failure was returned.
  std::vector<Olk16s> y(1000, 7);
  EXPECT_EQ((olks::fir::fft_block<Olk32f, FailFwd>(hd(p), x.data(), y.data(), 1000, 0)), -17);
  EXPECT_EQ(hd(p)->dlyIdx, 3);
  olksFIRGetDlyLine32f_16s(p, after.data());
  EXPECT_EQ(before, after);
  EXPECT_EQ(y, std::vector<Olk16s>(1000, 7));
  // In a region every block runs, the most negative status comes back and the history is renewed.
  {
    Threads pin(4);
    const auto z = rand16(5000, 93);
    std::vector<Olk16s> w(5000);
    EXPECT_EQ((olks::fir::fft_block<Olk32f, FailFwd>(hd(p), z.data(), w.data(), 5000, 0)), -17);
    // The index is back at 0 and the line holds the newest 64 inputs, although the call returned
    // an error: the history is no longer the one in before.
    EXPECT_EQ(hd(p)->dlyIdx, 0);
    olksFIRGetDlyLine32f_16s(p, after.data());
    for (int k = 0; k < n; ++k) ASSERT_EQ(after[k], z[4999 - k]);
  }
  EXPECT_EQ(olksFIRFree32f_16s(p), 0);
}

}  // namespace
