// IIR filtering of 16-bit data with single-precision taps through the public header: the output
// conversion (scale, rounding, saturation, NaN), agreement with the long-double reference, path and
// chunk rules, in place, delay line independent of the scale factor, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

// Owns one state with real taps and 16-bit data. The delay line lives in the state, so run and
// steps on one object continue the same recursion, and a test that compares two ways of filtering
// needs two objects built from the same taps.
struct F16 {
  OlksIIRState_32f* s = nullptr;
  // Taps are b0..bn then a0..an for the direct form. For a cascade n counts sections, with six
  // taps each: b0 b1 b2 a0 a1 a2. The check is an EXPECT, here and in the helpers that return a
  // vector, because gtest's ASSERT macros return from the function and do not compile in a
  // constructor or in a function with a result.
  F16(const std::vector<Olk32f>& t, int n, bool bq, const Olk32f* d = nullptr) {
    EXPECT_EQ(bq ? olksIIRInitAlloc32f_BiQuad_16s(&s, t.data(), n, d) : olksIIRInitAlloc32f_16s(&s, t.data(), n, d), 0);
  }
  ~F16() { olksIIRFree32f_16s(s); }
  std::vector<Olk16s> run(const std::vector<Olk16s>& x, int sf) {
    std::vector<Olk16s> y(x.size());
    EXPECT_EQ(olksIIR32f_16s_Sfs(x.data(), y.data(), static_cast<int>(x.size()), s, sf), 0);
    return y;
  }
  // Feeds the samples one at a time in order. Each call updates the delay line in s, so y[i] is
  // right only if the samples before it went through the same state.
  std::vector<Olk16s> steps(const std::vector<Olk16s>& x, int sf) {
    std::vector<Olk16s> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(olksIIROne32f_16s_Sfs(x[i], &y[i], s, sf), 0);
    return y;
  }
  // n is the number of delay elements, not the order: a cascade has two per section. With n = 0
  // the call is left out, since data() of an empty vector may be null.
  std::vector<Olk32f> dly(int n) {
    std::vector<Olk32f> d(n);
    if (n) {
      EXPECT_EQ(olksIIRGetDlyLine32f_16s(s, d.data()), 0);
    }
    return d;
  }
};

// The complex counterpart of F16, with the same ownership. Its constructor hands over a null delay
// line, so a test cannot start it from chosen past values.
struct F16c {
  OlksIIRState_32fc* s = nullptr;
  F16c(const std::vector<Olk32fc>& t, int n, bool bq) {
    EXPECT_EQ(bq ? olksIIRInitAlloc32fc_BiQuad_16sc(&s, t.data(), n, nullptr) : olksIIRInitAlloc32fc_16sc(&s, t.data(), n, nullptr), 0);
  }
  ~F16c() { olksIIRFree32fc_16sc(s); }
  std::vector<Olk16sc> run(const std::vector<Olk16sc>& x, int sf) {
    std::vector<Olk16sc> y(x.size());
    EXPECT_EQ(olksIIR32fc_16sc_Sfs(x.data(), y.data(), static_cast<int>(x.size()), s, sf), 0);
    return y;
  }
  std::vector<Olk32fc> dly(int n) {
    std::vector<Olk32fc> d(n);
    if (n) {
      EXPECT_EQ(olksIIRGetDlyLine32fc_16sc(s, d.data()), 0);
    }
    return d;
  }
};

// Uniform integers in [-amp, amp], so amp must not exceed 32767 or the cast would change the
// value. The standard leaves the distribution's algorithm to the library, so tests may rely on
// equal seeds giving equal data in one build, but not on particular numbers.
std::vector<Olk16s> noise16(std::size_t n, std::uint64_t seed, int amp = 8000) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> u(-amp, amp);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(u(g));
  return v;
}
// Draws 2n reals and lays them out as re, im pairs; the copy of 4n bytes relies on Olk16sc being
// two adjacent 16-bit parts.
std::vector<Olk16sc> noise16c(std::size_t n, std::uint64_t seed) {
  const auto p = noise16(2 * n, seed);
  std::vector<Olk16sc> v(n);
  std::memcpy(v.data(), p.data(), 4 * n);
  return v;
}

// Order 0, b0 = a0 = 1: scale factor, ties to even, saturation; real and complex (the vector path).
TEST(IIR16, OrderZeroConversion) {
  struct Row { const char* name; Olk16s x; int sf; Olk16s want; };
  // The output is x * 2^-sf: 5 at sf 1 is 2.5 and goes to the even 2, 7 is 3.5 and goes to 4,
  // 16384 at sf -1 is 32768 and clips to 32767. The extreme rows need care in the scaling: 2^200
  // is no finite float, yet 0 at sf -200 must stay 0 and not become inf * 0, and INT32_MIN has no
  // positive counterpart in int.
  const Row rows[] = {{"identity", 1234, 0, 1234}, {"half_5", 5, 1, 2}, {"half_7", 7, 1, 4}, {"half_m5", -5, 1, -2},
                      {"half_m7", -7, 1, -4}, {"double_sat_high", 16384, -1, 32767}, {"double_sat_low", -16384, -1, -32768},
                      {"double", 1000, -1, 2000}, {"sf127_zero", 32767, 127, 0}, {"sf200_zero", 32767, 200, 0},
                      {"sfm200_sat", 1, -200, 32767}, {"sfm200_zero_stays", 0, -200, 0}, {"sf_min_int", -3, INT32_MIN, -32768}};
  const std::vector<Olk32f> t = {1, 1};
  const std::vector<Olk32fc> tc = {{1, 0}, {1, 0}};
  for (const Row& r : rows) {
    // One object can serve both calls, as an order-0 filter keeps no past samples that the first
    // call could leave for the second.
    F16 f(t, 0, false);
    EXPECT_EQ(f.run({r.x}, r.sf)[0], r.want) << r.name;
    EXPECT_EQ(f.steps({r.x}, r.sf)[0], r.want) << r.name;
    if (r.sf >= -127 && r.sf <= 127) {   // the complex gain-only path converts through the vector routine
      F16c c(tc, 0, false);
      // Giving the imaginary part -x puts a different value beside the real one in the vector. No
      // row holds -32768, so -x fits in 16 bits.
      const auto y = c.run({Olk16sc{r.x, static_cast<Olk16s>(-r.x)}}, r.sf);
      EXPECT_EQ(y[0].re, r.want) << r.name;
    }
  }
}

// An unstable filter saturates at the bound of its sign, never wraps; a NaN output gives -32768.
TEST(IIR16, SaturationAndNaN) {
  F16 up({1, 0, 1, -1.5f}, 1, false);   // y = x + 1.5 y[-1]
  // The impulse of 100 grows as 100 * 1.5^i: 29193 at i = 14, 43789 at i = 15, so the output sits
  // at 32767 from there on. Past about i = 207 the value also leaves the range of float.
  std::vector<Olk16s> x(400, 0);
  x[0] = 100;
  const auto y = up.run(x, 0);
  bool reached = false;
  // The exact output never falls, so a wrapped conversion would show up as a drop from one sample
  // to the next.
  for (int i = 1; i < 400; ++i) {
    ASSERT_GE(y[i], y[i - 1]) << i;
    reached |= y[i] == 32767;
  }
  EXPECT_TRUE(reached);
  EXPECT_EQ(y.back(), 32767);   // the float output has become +inf by now
  // Only the sign of b0 differs, which makes the response -100 * 1.5^i and tests the lower bound.
  F16 down({-1, 0, 1, -1.5f}, 1, false);
  EXPECT_EQ(down.run(x, 0).back(), -32768);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  F16 n({nan, 1}, 0, false);
  EXPECT_EQ(n.run({5, 0}, 0)[0], -32768);
  // b1 is the NaN, so it enters through the delay line: y[0] = 3 is still clean, y[1] takes NaN *
  // 3 and the feedback then carries it on. Nine samples are more than 4N = 4, so the block path is
  // covered as well.
  F16 n1({1, nan, 1, 0.5f}, 1, false);
  const auto yn = n1.run(std::vector<Olk16s>(9, 3), 0);
  EXPECT_EQ(yn[0], 3);
  for (int i = 1; i < 9; ++i) EXPECT_EQ(yn[i], -32768) << i;
  // A cascade saturates the same way while its output is finite (past +inf, inf * 0 in the block
  // weights gives NaN, hence -32768).
  F16 b({1, 0, 0, 1, -1.9f, 0.0f}, 1, true);
  // The response is 100 * 1.9^i, which clips from i = 10 and reaches about 1.5e35 at i = 119. It
  // would pass the largest float near i = 132, hence the cut of x to 120 samples.
  const auto yb = b.run(std::vector<Olk16s>(x.begin(), x.begin() + 120), 0);
  EXPECT_EQ(yb.back(), 32767);
  for (int i = 1; i < 120; ++i) ASSERT_GE(yb[i], yb[i - 1]) << i;
}

// Against the long-double filter: within one unit of the rounded, saturated reference (float arithmetic
// inside), for every kind, several orders and lengths crossing the path and chunk boundaries.
TEST(IIR16, AgainstReference) {
  for (bool bq : {false, true}) {
    for (int n : {1, 2, 3, 4, 5, 8}) {
      // 4n and 4n + 1 lie on either side of the switch from single steps to the block path; 2500
      // needs more than one chunk of 1024.
      for (int len : {4 * n, 4 * n + 1, 300, 2500}) {
        for (int sf : {0, 2}) {
          const auto t = bq ? stable_biquads_32f(n, 300 + n) : stable_taps_32f(n, 300 + n);
          const auto x = noise16(len, 301 + len, 2000);
          F16 f(t, n, bq);
          const auto y = f.run(x, sf);
          // 16-bit integers are exact in float, so the reference sees the same input as the
          // filter.
          std::vector<Olk32f> xf(x.begin(), x.end());
          std::vector<cld> d;
          const auto want = bq ? ref_bq(t, n, xf, d) : ref_arb(t, n, xf, d);
          for (int i = 0; i < len; ++i) {
            // The reference is scaled and clipped like the output but not rounded, so rounding
            // alone can account for half a unit of the difference.
            const long double w = std::ldexp(want[i].real(), -sf);
            const long double ws = w > 32767 ? 32767 : (w < -32768 ? -32768 : w);
            // The relative part makes room for float arithmetic inside the recursion: a reference
            // of 10000 may be missed by 2, one of 100 by 1.01.
            ASSERT_LE(std::abs(y[i] - ws), 1.0L + 1e-4L * std::abs(ws)) << "bq=" << bq << " n=" << n << " i=" << i;
          }
        }
      }
    }
  }
  for (bool bq : {false, true}) {
    for (int n : {1, 2, 3, 5}) {
      const auto t = bq ? stable_biquads_32fc(n, 310 + n) : stable_taps_32fc(n, 310 + n);
      const auto x = noise16c(1500, 311 + n);
      F16c f(t, n, bq);
      const auto y = f.run(x, 1);
      std::vector<Olk32fc> xf(x.size());
      for (std::size_t i = 0; i < x.size(); ++i) xf[i] = {float(x[i].re), float(x[i].im)};
      std::vector<cld> d;
      const auto want = bq ? ref_bq(t, n, xf, d) : ref_arb(t, n, xf, d);
      for (std::size_t i = 0; i < x.size(); ++i) {
        // Dividing by 2 is the scale factor 1 of the run above.
        const cld w = want[i] / 2.0L;
        // The bound uses the modulus of w and not the part under test, because complex products
        // mix both parts: a small real part can carry the rounding error of a large imaginary one.
        ASSERT_LE(std::abs(y[i].re - std::clamp(w.real(), -32768.0L, 32767.0L)), 1.0L + 1e-4L * std::abs(w)) << i;
        ASSERT_LE(std::abs(y[i].im - std::clamp(w.imag(), -32768.0L, 32767.0L)), 1.0L + 1e-4L * std::abs(w)) << i;
      }
    }
  }
}

// 4N samples go by single steps (equal to the single-sample form); 4N + 1 by the block path, whose
// first N outputs are still single steps; a cascade of one section at 4 and 5 samples.
TEST(IIR16, PathBoundary) {
  for (int n : {1, 2, 3, 6}) {
    const auto t = stable_taps_32f(n, 320 + n);
    const auto x = noise16(4 * n + 1, 321);
    {
      // Both objects start from a zero delay line. Comparing the delay lines too shows that the
      // next call would continue alike, which equal rounded outputs alone would not prove.
      F16 a(t, n, false), b(t, n, false);
      const std::vector<Olk16s> x4(x.begin(), x.begin() + 4 * n);
      EXPECT_TRUE(vectors_match(b.steps(x4, 1), a.run(x4, 1)));
      EXPECT_TRUE(vectors_match(b.dly(n), a.dly(n)));
    }
    // A fresh pair, hiding nothing from the block above: the first pair has already consumed 4n
    // samples and could not restart at x[0].
    F16 a(t, n, false), b(t, n, false);
    const auto ya = a.run(x, 1), yb = b.steps(x, 1);
    EXPECT_TRUE(vectors_match(std::vector<Olk16s>(yb.begin(), yb.begin() + n), std::vector<Olk16s>(ya.begin(), ya.begin() + n)));
    // The block path groups its float operations differently, so a value close to a tie may round
    // to the neighbouring integer.
    for (int i = n; i < 4 * n + 1; ++i) EXPECT_LE(std::abs(ya[i] - yb[i]), 1) << i;   // rounding only
  }
  const auto t = stable_biquads_32f(1, 330);
  const auto x = noise16(5, 331);
  F16 a(t, 1, true), b(t, 1, true);
  const auto ya = a.run(x, 0), yb = b.steps(x, 0);
  for (int i = 0; i < 5; ++i) EXPECT_LE(std::abs(ya[i] - yb[i]), 1) << i;
}

// 2500 samples run as 1024 + 1024 + 452: one call equals three; in place equals out of place; the delay
// line does not depend on the scale factor.
TEST(IIR16, ChunksInPlaceAndScaleIndependence) {
  for (bool bq : {false, true}) {
    const int n = 3;
    const auto t = bq ? stable_biquads_32f(n, 340) : stable_taps_32f(n, 340);
    // Elements in the delay line: n for the direct form, two per section for a cascade.
    const int nd = bq ? 2 * n : n;
    const auto x = noise16(2500, 341);
    F16 a(t, n, bq), b(t, n, bq), c(t, n, bq), e(t, n, bq);
    const auto ya = a.run(x, 2);
    std::vector<Olk16s> yb;
    // The cuts fall exactly where the single call changes chunks, so the same samples take the
    // same path. With other cuts a sample could move between single steps and blocks, where a
    // difference of one is allowed.
    for (auto [off, len] : {std::pair{0, 1024}, {1024, 1024}, {2048, 452}}) {
      const auto part = b.run(std::vector<Olk16s>(x.begin() + off, x.begin() + off + len), 2);
      yb.insert(yb.end(), part.begin(), part.end());
    }
    EXPECT_TRUE(vectors_match(ya, yb));
    EXPECT_TRUE(vectors_match(a.dly(nd), b.dly(nd)));
    // a ran with scale factor 2 and c with 0. Equal delay lines mean the recursion keeps the
    // unscaled float values and not the rounded or clipped outputs.
    c.run(x, 0);
    EXPECT_TRUE(vectors_match(a.dly(nd), c.dly(nd))) << "delay line follows the scale factor";
    // For n = 3 these are 13, 14 and 100: the shortest block run, one more, and a longer one.
    // Overwriting the input would do harm if a block read a sample again after its output was
    // stored.
    for (int len : {4 * n + 1, 4 * n + 2, 100}) {
      F16 p(t, n, bq), q(t, n, bq);
      const std::vector<Olk16s> xs(x.begin(), x.begin() + len);
      auto yi = xs;
      const auto yo = p.run(xs, 1);
      ASSERT_EQ(olksIIR32f_16s_ISfs(yi.data(), len, q.s, 1), 0);
      EXPECT_TRUE(vectors_match(yo, yi)) << len;
      EXPECT_TRUE(vectors_match(p.dly(nd), q.dly(nd)));
    }
  }
  for (bool bq : {false, true}) {
    const int n = 2;
    const auto t = bq ? stable_biquads_32fc(n, 350) : stable_taps_32fc(n, 350);
    const auto x = noise16c(2500, 351);
    F16c a(t, n, bq), b(t, n, bq), c(t, n, bq);
    const auto ya = a.run(x, 3);
    std::vector<Olk16sc> yb;
    for (auto [off, len] : {std::pair{0, 1024}, {1024, 1024}, {2048, 452}}) {
      const auto part = b.run(std::vector<Olk16sc>(x.begin() + off, x.begin() + off + len), 3);
      yb.insert(yb.end(), part.begin(), part.end());
    }
    // Olk16sc takes 4 bytes and, for the delay lines below, Olk32fc takes 8; a byte comparison is
    // stricter than == on floats, as it tells -0 from +0.
    EXPECT_EQ(std::memcmp(ya.data(), yb.data(), 4 * ya.size()), 0);
    c.run(x, 0);
    const auto da = a.dly(bq ? 2 * n : n), dc = c.dly(bq ? 2 * n : n);
    EXPECT_EQ(std::memcmp(da.data(), dc.data(), 8 * da.size()), 0);
    auto yi = std::vector<Olk16sc>(x.begin(), x.begin() + 9);
    F16c p(t, n, bq), q(t, n, bq);
    // p has to read yi before the in-place call overwrites it. Nine samples are 4n + 1 for n = 2,
    // the shortest run on the block path.
    const auto yo = p.run(yi, 1);
    ASSERT_EQ(olksIIR32fc_16sc_ISfs(yi.data(), 9, q.s, 1), 0);
    EXPECT_EQ(std::memcmp(yo.data(), yi.data(), 4 * 9), 0);
  }
}

TEST(IIR16, Checks) {
  const auto t = stable_taps_32f(2, 1);
  const auto tc = stable_taps_32fc(2, 1);
  // States for float and for 16-bit data share one C type, so the compiler accepts either in a
  // call; the kind stored in the state has to tell them apart at run time.
  OlksIIRState_32f *s16 = nullptr, *s32 = nullptr;
  OlksIIRState_32fc *c16 = nullptr, *c32 = nullptr;
  ASSERT_EQ(olksIIRInitAlloc32f_16s(&s16, t.data(), 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_32f(&s32, t.data(), 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32fc_16sc(&c16, tc.data(), 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_32fc(&c32, tc.data(), 2, nullptr), 0);
  // The nines are markers: y is passed to several refused calls and checked near the end of the
  // refusals to be untouched.
  Olk16s x[4] = {1, 2, 3, 4}, y[4] = {9, 9, 9, 9};
  Olk16sc xc[2] = {{1, 1}, {2, 2}}, yc[2] = {{9, 9}, {9, 9}};
  // The length is bad as well, so this fixes the order: null pointers are reported before the
  // length.
  EXPECT_EQ(olksIIR32f_16s_Sfs(x, y, 0, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksIIR32f_16s_Sfs(nullptr, y, 4, s16, 0), olkStatusNullPointer);
  EXPECT_EQ(olksIIR32f_16s_Sfs(x, y, 0, s32, 0), olkStatusBadDataSize);   // length before the kind
  EXPECT_EQ(olksIIR32f_16s_Sfs(x, y, 4, s32, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR32f_16s_ISfs(x, 4, s32, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR32f_16s_ISfs(nullptr, 4, s16, 0), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne32f_16s_Sfs(1, nullptr, s16, 0), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne32f_16s_Sfs(1, y, s32, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR32fc_16sc_Sfs(xc, yc, 0, c32, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR32fc_16sc_Sfs(xc, yc, 2, c32, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR32fc_16sc_ISfs(xc, 2, c32, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIROne32fc_16sc_Sfs(xc[0], yc, c32, 0), olkStatusContextMismatch);
  // The float entry points refuse the 16-bit kinds, and the other way round for the accessors.
  Olk32f fx[4] = {1, 2, 3, 4}, fy[4];
  EXPECT_EQ(olksIIR_32f(fx, fy, 4, s16), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps32f_16s(t.data(), s32), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps_32f(t.data(), s16), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps32fc_16sc(tc.data(), c32), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRGetDlyLine32f_16s(s32, fy), olkStatusContextMismatch);
  // A null source is legal here, as it clears the delay line, so the wrong kind is what must be
  // reported.
  EXPECT_EQ(olksIIRSetDlyLine32f_16s(s32, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetDlyLine32fc_16sc(c32, nullptr), olkStatusContextMismatch);
  // A refused Free must leave the state alive: s32 and c32 are released further down by the
  // matching function, which has to return 0.
  EXPECT_EQ(olksIIRFree32f_16s(s32), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree32fc_16sc(c32), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree32f_16s(nullptr), olkStatusNullPointer);
  for (auto v : y) EXPECT_EQ(v, 9);
  EXPECT_EQ(olksIIRSetTaps32f_16s(t.data(), s16), 0);
  EXPECT_EQ(olksIIRSetDlyLine32f_16s(s16, nullptr), 0);
  EXPECT_EQ(olksIIRFree32f_16s(s16), 0);
  EXPECT_EQ(olksIIRFree_32f(s32), 0);
  EXPECT_EQ(olksIIRFree32fc_16sc(c16), 0);
  EXPECT_EQ(olksIIRFree_32fc(c32), 0);
  // Constructors and sizes: the 16-bit kinds add a second work buffer.
  int a = 0, b = 0;
  EXPECT_EQ(olksIIRGetStateSize32f_16s(2, &a), 0);
  EXPECT_EQ(olksIIRGetStateSize_32f(2, &b), 0);
  // One chunk of 1024 samples at 4 bytes each; the complex kinds below need 1024 * 8 = 8192.
  EXPECT_EQ(a - b, 4096);
  EXPECT_EQ(olksIIRGetStateSize32fc_BiQuad_16sc(3, &a), 0);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32fc(3, &b), 0);
  EXPECT_EQ(a - b, 8192);
  // A cascade needs at least one section, whereas order 0 is valid for the direct form.
  EXPECT_EQ(olksIIRGetStateSize32f_BiQuad_16s(0, &a), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize32fc_16sc(-1, nullptr), olkStatusNullPointer);
  OlksIIRState_32f* s = nullptr;
  // Far too small for a state, which is enough because the calls below must fail before they write
  // to it.
  Olk8u buf[16];
  EXPECT_EQ(olksIIRInit32f_16s(&s, t.data(), -1, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit32f_BiQuad_16s(&s, nullptr, 1, nullptr, buf), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc32f_BiQuad_16s(&s, t.data(), 0, nullptr), olkStatusBadIIROrder);
  OlksIIRState_32fc* sc = nullptr;
  EXPECT_EQ(olksIIRInit32fc_BiQuad_16sc(&sc, tc.data(), 0, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit32fc_16sc(&sc, tc.data(), 1, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc32fc_BiQuad_16sc(nullptr, tc.data(), 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(sc, nullptr);
  // Init in caller memory: kind "II06", released by nobody.
  const auto tb = stable_biquads_32f(2, 2);
  int size = 0;
  ASSERT_EQ(olksIIRGetStateSize32f_BiQuad_16s(2, &size), 0);
  // The state lives in this vector, so mem must outlive s.
  std::vector<Olk8u> mem(size);
  ASSERT_EQ(olksIIRInit32f_BiQuad_16s(&s, tb.data(), 2, nullptr, mem.data()), 0);
  std::uint32_t id;
  // Read at s and not at mem.data(), since the state may start a few bytes into the buffer. 0x49
  // is 'I', 0x30 is '0' and 0x36 is '6', with the first letter in the highest byte.
  std::memcpy(&id, s, 4);
  EXPECT_EQ(id, 0x49493036u);
  EXPECT_EQ(olksIIRFree32f_16s(s), 0);
}

}  // namespace
}  // namespace olks::test
