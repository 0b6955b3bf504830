// Multi-rate FIR states with integer taps on 16-bit data ("FI11", "FI12"): sizes, check orders (late
// checks of the float-tap forms), requantisation and GetTaps, rows and steps, filtering against the
// definition, scaling rows, split = one call, SIMD = scalar, nothing read past the source, in place,
// float-tap SetTaps in a temporary of its own, zero and non-finite taps.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_int.hpp"

namespace {

using olks::fir::FirIntHeader;
using olks::fir::area;
using namespace olks::firmr;
using olks::detail::Path;

// Members stand in the order L, U, D, up, down, while the init calls take U, up, D, down, so the
// two must not be mixed up. One iteration of a state consumes D samples and produces U. The phases
// must satisfy up < U and down < D, otherwise construction fails with olkStatusBadMRFIRPhase.
struct Cfg {
  int L, U, D, up, down;
};

FirIntHeader* ih(void* s) { return static_cast<FirIntHeader*>(s); }

// The definition with exact sums (small taps and data: no wrap), scaled by 2^(f - sf) as the library
// rounds, saturated.
template <bool C>
std::vector<Olk16s> reference(const std::vector<Olk32s>& h, Cfg c, const std::vector<Olk16s>& dly,
                              const std::vector<Olk16s>& x, std::int64_t outputs, int F) {
  // Complex data is held as interleaved re, im pairs of Olk16s, so K converts a sample index into
  // an element index throughout these tests.
  constexpr int K = C ? 2 : 1;
  std::vector<Olk16s> y(outputs * K);
  for (std::int64_t m = 0; m < outputs; ++m) {
    std::int64_t sr = 0, si = 0;
    for (int k = 0; k < c.L; ++k) {
      // Position in the input after U - 1 zeros are put between samples. With {31, 3, 2, 1, 1} and
      // m = 0 this is -k: k = 0 takes x[0], k = 1 and 2 fall on inserted zeros, k = 3 gives n = -1
      // and k = 6 gives n = -2.
      const std::int64_t idx = c.down + m * c.D - k - c.up;
      if (((idx % c.U) + c.U) % c.U != 0) continue;
      // The check above leaves only multiples of U, so the division is exact on both sides of
      // zero.
      const std::int64_t n = idx >= 0 ? idx / c.U : -((-idx) / c.U);
      std::int64_t xr = 0, xi = 0;
      if (n >= 0) {
        xr = x[K * n];
        if (C) xi = x[K * n + 1];
      } else if (-n - 1 < static_cast<std::int64_t>(dly.size()) / K) {
        // Negative n reaches into the history, newest sample first: n = -1 is dly[0], n = -2 is
        // dly[1]. Positions beyond the end of dly, and so all history when dly is empty, count as
        // zero.
        xr = dly[K * (-n - 1)];
        if (C) xi = dly[K * (-n - 1) + 1];
      }
      if (C) {
        // The Olk16s samples were widened to 64 bits above, so these products and the sum of them
        // are formed in 64 bits.
        sr += h[2 * k] * xr - h[2 * k + 1] * xi;
        si += h[2 * k + 1] * xr + h[2 * k] * xi;
      } else {
        sr += h[k] * xr;
      }
    }
    // Rounding happens before saturation, and once per output on the full sum. With F = -1 a sum
    // of 3 is 1.5 and becomes 2, and a sum of 5 is 2.5 and also becomes 2. The tie rule relies on
    // the default floating-point rounding mode.
    auto conv = [&](std::int64_t s) {
      double v = std::ldexp(static_cast<double>(s), F);
      v = std::nearbyint(v);  // ties to even
      return static_cast<Olk16s>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
    };
    y[K * m] = conv(sr);
    if (C) y[K * m + 1] = conv(si);
  }
  return y;
}

// Both bounds are inclusive. The seed is fixed by the caller, so a failing case can be repeated
// with the same data.
std::vector<Olk16s> rnd16(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<Olk16s> v(n);
  for (auto& e : v) e = static_cast<Olk16s>(d(g));
  return v;
}
std::vector<Olk32s> rnd32(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<Olk32s> v(n);
  for (auto& e : v) e = d(g);
  return v;
}

// Builds a state through the internal initialiser, with an empty dly passed as a null pointer. The
// caller owns the result and has to free it. EXPECT is used because gtest's ASSERT macros need a
// function returning void; after a failure the test therefore goes on with whatever p holds.
template <bool C>
void* make(const std::vector<Olk32s>& h, Cfg c, int f, const std::vector<Olk16s>& dly = {}) {
  void* p = nullptr;
  // The extra parentheses keep the commas of the call from being read as separate macro arguments.
  EXPECT_EQ((int_init<C>(&p, h.data(), c.L, f, c.U, c.up, c.D, c.down,
                         dly.empty() ? nullptr : reinterpret_cast<const typename IK<C>::Sample*>(dly.data()), nullptr, true)),
            0);
  return p;
}

// Covers a single tap, decimation only (U = 1), interpolation only (D = 1), both together, and
// equal factors. {2, 5, 3, 4, 2} and {3, 4, 4, 0, 0} have fewer taps than U, so some outputs have
// no tap at all and must be 0. Several rows use the largest phases allowed, up = U - 1 and down =
// D - 1.
const Cfg kCfgs[] = {{1, 1, 1, 0, 0}, {31, 3, 2, 1, 1}, {2, 5, 3, 4, 2}, {7, 1, 1, 0, 0}, {64, 1, 4, 0, 3},
                     {64, 4, 1, 3, 0}, {17, 3, 7, 2, 6}, {40, 2, 3, 1, 0}, {3, 4, 4, 0, 0}};

// ---- sizes and checks ----------------------------------------------------------------------------------

TEST(FirmrIntState, Sizes) {
  int s = 0;
  ASSERT_EQ(olksFIRMRGetStateSize32s_16s(1, 1, 1, &s), 0);
  EXPECT_EQ(s, 320);
  ASSERT_EQ(olksFIRMRGetStateSize32sc_16sc(1, 1, 1, &s), 0);
  EXPECT_EQ(s, 432);
  ASSERT_EQ(olksFIRMRGetStateSize32s_16s(31, 3, 2, &s), 0);
  EXPECT_EQ(s, 1920);
  // The float-tap form asks for more room than the integer form: 2060 - 1920 = 140 = 4 * 31 + 16
  // bytes, the taps at 4 bytes plus 16. The quantised taps are placed there, at the first 16-byte
  // boundary behind the state. The complex form below adds 8 bytes per tap in the same way.
  ASSERT_EQ(olksFIRMRGetStateSize32s_16s32f(31, 3, 2, &s), 0);
  EXPECT_EQ(s, 2060);
  ASSERT_EQ(olksFIRMRGetStateSize32sc_16sc(31, 3, 2, &s), 0);
  EXPECT_EQ(s, 3040);
  ASSERT_EQ(olksFIRMRGetStateSize32sc_16sc32fc(31, 3, 2, &s), 0);
  EXPECT_EQ(s, 3040 + 8 * 31 + 16);
  // The arguments are length, U and D. A U this large must be reported as an error and not come
  // back as a wrapped size.
  EXPECT_EQ(olksFIRMRGetStateSize32s_16s(1, INT32_MAX / 8, 1, &s), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRGetStateSize32s_16s(1, 1, 1, nullptr), olkStatusNullPointer);
  // Length and U are both 0 here, so the result also shows that the length is checked first.
  EXPECT_EQ(olksFIRMRGetStateSize32s_16s32f(0, 0, 1, &s), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRGetStateSize32sc_16sc(1, 1, 0, &s), olkStatusBadMRFIRFactor);
}

// Most calls break several rules at once, so the status returned shows which check runs first.
// Moving a check in the library changes the code a caller sees and fails here.
TEST(FirmrIntState, CheckOrders) {
  const Olk32s t[2] = {1, 2};
  const Olk32f tf[2] = {1.0f, 2.0f};
  OlksFIRState32s_16s* p = nullptr;
  std::vector<Olk8u> buf(4096);
  // 32-bit taps: -8, -26, -29, -28.
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(nullptr, t, 0, 0, 0, 5, 0, 5, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(&p, t, 0, 0, 0, 5, 0, 5, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(&p, t, 2, 0, 0, 5, 1, 5, nullptr), olkStatusBadMRFIRFactor);
  // A phase equal to its factor is already out of range: up = 2 with U = 2 here, down = 3 with D =
  // 3 in the next call.
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(&p, t, 2, 0, 2, 2, 1, 0, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(&p, t, 2, 0, 2, 0, 3, 3, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInit32s_16s(&p, t, 2, 0, 1, 0, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  // Float taps, InitAlloc: -26, -29 before the pointers; -8 for the taps; ppState and phases late.
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(nullptr, nullptr, 0, 1, 0, 1, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(nullptr, nullptr, 2, 0, 0, 1, 0, nullptr), olkStatusBadMRFIRFactor);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(&p, nullptr, 2, 1, 5, 1, 0, nullptr), olkStatusNullPointer);
  // The phase 5 is also invalid for U = 1, so this fixes the order of the late checks: ppState
  // before the phases.
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(nullptr, tf, 2, 1, 5, 1, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(&p, tf, 2, 1, 5, 1, 0, nullptr), olkStatusBadMRFIRPhase);
  // None of the failed calls above may have stored a state pointer.
  EXPECT_EQ(p, nullptr);
  // Init: -8 for any pointer first, then -26, -29; -28 after the quantised taps are in the buffer.
  EXPECT_EQ(olksFIRMRInit32s_16s32f(&p, tf, 0, 1, 0, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInit32s_16s32f(&p, tf, 0, 0, 0, 1, 0, nullptr, buf.data()), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInit32s_16s32f(&p, tf, 2, 0, 0, 1, 0, nullptr, buf.data()), olkStatusBadMRFIRFactor);
  // The known fill makes sure that the taps read back below were written by the next call.
  std::fill(buf.begin(), buf.end(), 0xAB);
  EXPECT_EQ(olksFIRMRInit32s_16s32f(&p, tf, 2, 1, 1, 1, 0, nullptr, buf.data()), olkStatusBadMRFIRPhase);
  int size = 0;
  ASSERT_EQ(olksFIRMRGetStateSize32s_16s(2, 1, 1, &size), 0);
  Olk32s q[2];
  // The failed call gives no state to ask, so the taps are fetched from their place directly:
  // behind the bytes of the integer-tap state, aligned to 16.
  std::memcpy(q, olks::fir::align16(buf.data() + size), sizeof q);
  EXPECT_EQ(q[0], 8192);  // 1 and 2 quantised: the largest into 16384 ... 32767, factor -13
  EXPECT_EQ(q[1], 16384);
  // A NaN or infinite tap: -5, nothing stored.
  const Olk32f bad[2] = {1.0f, std::numeric_limits<float>::infinity()};
  std::fill(buf.begin(), buf.end(), 0xCD);
  EXPECT_EQ(olksFIRMRInit32s_16s32f(&p, bad, 2, 1, 0, 1, 0, nullptr, buf.data()), olkStatusBadArgument);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(&p, bad, 2, 1, 0, 1, 0, nullptr), olkStatusBadArgument);
  for (Olk8u b : buf) ASSERT_EQ(b, 0xCD);
}

TEST(FirmrIntState, KindsRowsAndFloatTaps) {
  // U = D = 1: kind "FI11" with four identical rows.
  const std::vector<Olk32s> h = {5, -7, 9};
  void* s = make<false>(h, {3, 1, 1, 0, 0}, 2);
  EXPECT_EQ(olks::fir::kind_of(s), olks::fir::kFI11);
  // taps16 is an offset inside the state; area turns it into a pointer. The three taps are padded
  // with a zero to a row of four and stored in reverse, so a row lines up with inputs in ascending
  // order.
  const auto* poly = area<Olk16s>(ih(s), ih(s)->taps16);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(poly[4 * r + 0], 9);  // oldest input first
    EXPECT_EQ(poly[4 * r + 1], -7);
    EXPECT_EQ(poly[4 * r + 2], 5);
    EXPECT_EQ(poly[4 * r + 3], 0);
  }
  EXPECT_EQ(olksFIRFree32s_16s(static_cast<OlksFIRState32s_16s*>(s)), 0);
  const std::vector<Olk32s> hc = {1, 2};
  void* sc = make<true>(hc, {1, 1, 1, 0, 0}, 0);
  EXPECT_EQ(olks::fir::kind_of(sc), olks::fir::kFI12);
  EXPECT_EQ(olksFIRFree32sc_16sc(static_cast<OlksFIRState32sc_16sc*>(sc)), 0);
  // Float taps build the same kind; all-zero taps give factor 0.
  OlksFIRState32s_16s* z = nullptr;
  // With no largest value to normalise by, all-zero taps are a case of their own for the
  // quantiser.
  const Olk32f zeros[3] = {0.0f, 0.0f, 0.0f};
  ASSERT_EQ(olksFIRMRInitAlloc32s_16s32f(&z, zeros, 3, 2, 1, 3, 2, nullptr), 0);
  EXPECT_EQ(olks::fir::kind_of(z), olks::fir::kFI11);
  Olk32s got[3];
  // The start value 7 shows that GetTaps really writes the factor 0.
  int f = 7;
  ASSERT_EQ(olksFIRGetTaps32s_16s(z, got, &f), 0);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(ih(z)->owned, 1);
  // Ten iterations with U = 2 and D = 3 need 30 inputs and give 20 outputs. y starts as ones, so
  // the zeros checked below must have been written by the filter.
  std::vector<Olk16s> x = rnd16(30, -1000, 1000, 3), y(20, 1);
  ASSERT_EQ(olksFIR32s_16s_Sfs(x.data(), y.data(), 10, z, -5), 0);
  for (Olk16s v : y) EXPECT_EQ(v, 0);
  EXPECT_EQ(olksFIRFree32s_16s(z), 0);
}

TEST(FirmrIntState, RequantisationAndGetTaps) {
  // A tap stands for its value times 2^factor. If the largest magnitude is 32767 or more, all taps
  // are shifted right together and the factor grows by the shift. The shift rounds down: {-65535,
  // 65535, 7} at -2 moves by 2 to {-16384, 16383, 1} with factor 0. A tap of -1 therefore stays
  // -1, while small positive taps can become 0. Taps up to 32766 are kept as given, even with
  // factor INT32_MAX.
  struct Row { std::vector<Olk32s> taps; int f; std::vector<Olk32s> stored; int factor; };
  const Row rows[] = {
      {{32766, -5}, 3, {32766, -5}, 3},
      {{32767, 3}, 0, {16383, 1}, 1},
      {{-65535, 65535, 7}, -2, {-16384, 16383, 1}, 0},
      {{INT32_MIN, 1 << 20, -1}, 0, {-16384, 8, -1}, 17},
      {{5}, INT32_MAX, {5}, INT32_MAX},
      {{100000, 3}, 0, {25000, 0}, 2},
      {{-3, 40000}, 0, {-2, 20000}, 1},
      {{65536}, 0, {16384}, 2},
      {{65536, -1}, 5, {16384, -1}, 7},
  };
  // Built with the taps, or built with other taps and given these by SetTaps: the same result.
  for (const Row& r : rows) {
    // way 0 builds the state with the taps. way 1 builds it with ones at factor 0, so SetTaps has
    // to replace both the taps and the factor.
    for (int way = 0; way < 2; ++way) {
      const int L = static_cast<int>(r.taps.size());
      const std::vector<Olk32s> ones(L, 1);
      OlksFIRState32s_16s* s = nullptr;
      ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&s, way ? ones.data() : r.taps.data(), L, way ? 0 : r.f, 2, 1, 1, 0, nullptr), 0);
      if (way) {
        ASSERT_EQ(olksFIRSetTaps32s_16s(r.taps.data(), s, r.f), 0);
      }
      std::vector<Olk32s> got(L);
      int f = 0;
      ASSERT_EQ(olksFIRGetTaps32s_16s(s, got.data(), &f), 0);
      EXPECT_EQ(got, r.stored);
      EXPECT_EQ(f, r.factor);
      EXPECT_EQ(olksFIRFree32s_16s(s), 0);
    }
  }
  // Complex: the largest among all parts.
  const Olk32sc tc[2] = {{100, -65535}, {3, 4}};
  OlksFIRState32sc_16sc* c = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32sc_16sc(&c, tc, 2, 1, 3, 0, 1, 0, nullptr), 0);
  Olk32sc gc[2];
  int fc = 0;
  ASSERT_EQ(olksFIRGetTaps32sc_16sc(c, gc, &fc), 0);
  EXPECT_EQ(gc[0].re, 25);
  EXPECT_EQ(gc[0].im, -16384);
  EXPECT_EQ(gc[1].re, 0);
  EXPECT_EQ(gc[1].im, 1);
  EXPECT_EQ(fc, 3);
  EXPECT_EQ(olksFIRFree32sc_16sc(c), 0);
}

// ---- filtering -----------------------------------------------------------------------------------------

template <bool C>
void against_definition(Cfg c, int f, int sf) {
  constexpr int K = C ? 2 : 1;
  const auto h = rnd32(K * c.L, -3000, 3000, 5 + c.L);
  // Length of the delay line, L / U rounded up: 31 taps with U = 3 need 11 samples.
  const std::int64_t P = (c.L + c.U - 1) / c.U;
  const auto dly = rnd16(K * P, -300, 300, 6);
  // Mixes very short calls, which lean on the delay line, with longer ones; 160 iterations in
  // total.
  const int calls[] = {1, 2, 13, 1, 40, 3, 100};
  std::int64_t total = 0;
  for (int n : calls) total += n;
  const auto x = rnd16(K * total * c.D, -300, 300, 7);
  const auto ref = reference<C>(h, c, dly, x, total * c.U, f - sf);
  void* s = make<C>(h, c, f, dly);
  void* t = make<C>(h, c, f, dly);
  using S = typename IK<C>::Sample;
  std::vector<Olk16s> y(K * total * c.U), w(K * total * c.U), one(K * total * c.U);
  std::int64_t in = 0, out = 0;
  for (int n : calls) {
    ASSERT_EQ(mr_int_block<C>(ih(s), reinterpret_cast<const S*>(x.data() + K * in), reinterpret_cast<S*>(y.data() + K * out), n, sf), 0);
    mr_int_filter<C, Path::Scalar>(ih(t), reinterpret_cast<const S*>(x.data() + K * in), reinterpret_cast<S*>(w.data() + K * out), n, sf);
    in += n * c.D;
    // Input and output advance at different rates, D and U samples per iteration, so each keeps
    // its own position.
    out += n * c.U;
  }
  EXPECT_EQ(y, ref);
  EXPECT_EQ(w, ref);
  // One call over everything gives the same outputs and delay line.
  void* u = make<C>(h, c, f, dly);
  ASSERT_EQ(mr_int_block<C>(ih(u), reinterpret_cast<const S*>(x.data()), reinterpret_cast<S*>(one.data()), static_cast<int>(total), sf), 0);
  EXPECT_EQ(one, ref);
  std::vector<Olk16s> d1(K * P), d2(K * P);
  if constexpr (C) {
    ASSERT_EQ(olksFIRGetDlyLine32sc_16sc(static_cast<OlksFIRState32sc_16sc*>(s), reinterpret_cast<Olk16sc*>(d1.data())), 0);
    ASSERT_EQ(olksFIRGetDlyLine32sc_16sc(static_cast<OlksFIRState32sc_16sc*>(u), reinterpret_cast<Olk16sc*>(d2.data())), 0);
  } else {
    ASSERT_EQ(olksFIRGetDlyLine32s_16s(static_cast<OlksFIRState32s_16s*>(s), d1.data()), 0);
    ASSERT_EQ(olksFIRGetDlyLine32s_16s(static_cast<OlksFIRState32s_16s*>(u), d2.data()), 0);
  }
  // The delay line must not depend on how the input was split. The loop after this also ties it to
  // the source: entry i is the sample i + 1 places from the end. That holds because at least 160
  // samples went in and P is at most 64, so none of the initial history is left.
  EXPECT_EQ(d1, d2);
  for (std::int64_t i = 0; i < P; ++i)
    for (int k = 0; k < K; ++k) EXPECT_EQ(d1[K * i + k], x[x.size() - K * (i + 1) + k]);
  for (void* p : {s, t, u}) olksFree(p);
}

TEST(FirmrIntFilter, MatchesTheDefinitionInAnySplit) {
  for (const Cfg c : kCfgs) {
    SCOPED_TRACE(testing::Message() << c.L << " " << c.U << " " << c.D);
    against_definition<false>(c, 0, 0);
    against_definition<true>(c, 0, 0);
    // Here the sums are scaled by 2^(2 - 9) = 2^-7, which puts rounding to the test; the calls
    // with 0, 0 scale by 1, where large sums saturate.
    against_definition<false>(c, 2, 9);
    against_definition<true>(c, -3, 8);
  }
}

// One tap of value v at factor f, data 1: the output is v scaled by 2^(f - sf).
Olk16s scaled(Olk32s v, int f, int sf) {
  const std::vector<Olk32s> h = {v};
  void* s = make<false>(h, {1, 1, 1, 0, 0}, f);
  const Olk16s x[4] = {1, 1, 1, 1};
  Olk16s y[4];
  EXPECT_EQ(mr_int_block<false>(ih(s), x, y, 4, sf), 0);
  olksFree(s);
  // With one tap and constant input the four outputs are equal, so any of them would do.
  return y[3];
}

TEST(FirmrIntFilter, ScalingRows) {
  const int f = 4;
  EXPECT_EQ(scaled(1234, f, f), 1234);
  // 30000 doubled is 60000, which saturates.
  EXPECT_EQ(scaled(30000, f, f - 1), 32767);
  // Halving these gives 1.5, 2.5, -1.5 and -0.5: ties go to the even neighbour on both sides of
  // zero.
  const Olk32s sums[] = {3, 5, -3, -1};
  const Olk16s halves[] = {2, 2, -2, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(scaled(sums[i], f, f + 1), halves[i]) << sums[i];
  EXPECT_EQ(scaled(30000, f, f + 32), 0);
  EXPECT_EQ(scaled(-30000, f, f + 40), 0);
  // The limits are not symmetric: 2^15 is one too large and saturates to 32767, while -2^15 two
  // lines below fits exactly.
  EXPECT_EQ(scaled(1, 0, -15), 32767);
  EXPECT_EQ(scaled(1, 0, -14), 16384);
  EXPECT_EQ(scaled(-1, 0, -15), -32768);
  // The sum 65536 shifted left by 16 is exact and saturates (a 32-bit shift would give 0).
  const std::vector<Olk32s> h = {16384, 16384, 16384, 16384};
  void* s = make<false>(h, {4, 1, 1, 0, 0}, 0);
  const Olk16s x[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  Olk16s y[8];
  ASSERT_EQ(mr_int_block<false>(ih(s), x, y, 8, -16), 0);
  EXPECT_EQ(y[7], 32767);
  // Scale factors far out: formed in 64 bits.
  ASSERT_EQ(mr_int_block<false>(ih(s), x, y, 8, INT32_MIN), 0);
  EXPECT_EQ(y[7], 32767);
  ASSERT_EQ(mr_int_block<false>(ih(s), x, y, 8, INT32_MAX), 0);
  EXPECT_EQ(y[7], 0);
  olksFree(s);
  // Complex parts saturate separately.
  const std::vector<Olk32s> hc = {30000, 0};
  void* c = make<true>(hc, {1, 1, 1, 0, 0}, 0);
  // 30000 * (2 - i) is 60000 - 30000i: the real part saturates and the imaginary part must stay
  // exact.
  const Olk16sc xc[1] = {{2, -1}};
  Olk16sc yc[1];
  ASSERT_EQ(mr_int_block<true>(ih(c), xc, yc, 1, 0), 0);
  EXPECT_EQ(yc[0].re, 32767);
  EXPECT_EQ(yc[0].im, -30000);
  olksFree(c);
}

// The source ends where an unreadable page begins: no sum reads past it.
TEST(FirmrIntFilter, NothingReadPastTheSource) {
  const long page = 4096;
  auto* mem = static_cast<unsigned char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(mem, MAP_FAILED);
  // Any access to the second page now faults, so a read past the source ends the test program
  // instead of failing an expectation.
  ASSERT_EQ(mprotect(mem + page, page, PROT_NONE), 0);
  for (const Cfg c : kCfgs) {
    for (int cplx = 0; cplx < 2; ++cplx) {
      const int K = cplx ? 2 : 1;
      // At most 200 samples are used, 800 bytes when complex, so the source fits in the readable
      // page. It is placed to end exactly at the boundary.
      const int n = 200 / c.D;
      const std::int64_t bytes = 2 * K * std::int64_t{n} * c.D;
      auto* src = reinterpret_cast<Olk16s*>(mem + page - bytes);
      for (std::int64_t i = 0; i < bytes / 2; ++i) src[i] = static_cast<Olk16s>(i % 17 - 8);
      const auto h = rnd32(K * c.L, -99, 99, 2);
      std::vector<Olk16s> y(K * n * c.U);
      void* s = cplx ? make<true>(h, c, 0) : make<false>(h, c, 0);
      if (cplx) ASSERT_EQ(mr_int_block<true>(ih(s), reinterpret_cast<Olk16sc*>(src), reinterpret_cast<Olk16sc*>(y.data()), n, 0), 0);
      else ASSERT_EQ(mr_int_block<false>(ih(s), src, y.data(), n, 0), 0);
      olksFree(s);
    }
  }
  munmap(mem, 2 * page);
}

// Allocator policy whose take fails, given as a template argument to reach the out-of-memory
// branches without using up real memory.
struct NoMemory {
  static void* take(std::int64_t) noexcept { return nullptr; }
  static void release(void* p) noexcept { olksFree(p); }
};

// State a filters from x to a separate y and state b filters the same data within io; the results
// must match. The three rows cover U smaller and larger than D, since output may fall behind the
// input or overtake it.
TEST(FirmrIntFilter, InPlace) {
  for (const Cfg c : {Cfg{9, 1, 3, 0, 1}, Cfg{9, 2, 3, 1, 2}, Cfg{5, 3, 1, 2, 0}}) {
    const auto h = rnd32(2 * c.L, -999, 999, 8);
    const int n = 500;
    const auto x = rnd16(2 * n * c.D, -999, 999, 9);
    for (int cplx = 0; cplx < 2; ++cplx) {
      const int K = cplx ? 2 : 1;
      void* a = cplx ? make<true>(h, c, 0) : make<false>(h, c, 0);
      void* b = cplx ? make<true>(h, c, 0) : make<false>(h, c, 0);
      // The vector holds n * D samples before the call and n * U after it, so it is sized for the
      // larger of the two.
      std::vector<Olk16s> y(K * n * c.U), io(K * n * std::max(c.U, c.D));
      std::copy(x.begin(), x.begin() + K * n * c.D, io.begin());
      if (cplx) {
        ASSERT_EQ(mr_int_block<true>(ih(a), reinterpret_cast<const Olk16sc*>(x.data()), reinterpret_cast<Olk16sc*>(y.data()), n, 1), 0);
        ASSERT_EQ(olksFIR32sc_16sc_ISfs(reinterpret_cast<Olk16sc*>(io.data()), n, static_cast<OlksFIRState32sc_16sc*>(b), 1), 0);
      } else {
        ASSERT_EQ(mr_int_block<false>(ih(a), x.data(), y.data(), n, 1), 0);
        ASSERT_EQ(olksFIR32s_16s_ISfs(io.data(), n, static_cast<OlksFIRState32s_16s*>(b), 1), 0);
      }
      // With D > U, what lies beyond the outputs is no part of the result and is cut off before
      // the comparison.
      io.resize(y.size());
      EXPECT_EQ(io, y);
      // No memory: -9, the vector and the state unchanged.
      std::vector<Olk8u> before(static_cast<Olk8u*>(b), static_cast<Olk8u*>(b) + 512);
      std::vector<Olk16s> keep = io;
      if (cplx) EXPECT_EQ((mr_int_inplace<true, NoMemory>(ih(b), reinterpret_cast<Olk16sc*>(io.data()), 3, 0)), olkStatusNotEnoughMemory);
      else EXPECT_EQ((mr_int_inplace<false, NoMemory>(ih(b), io.data(), 3, 0)), olkStatusNotEnoughMemory);
      EXPECT_EQ(io, keep);
      EXPECT_EQ(std::memcmp(before.data(), b, before.size()), 0);
      olksFree(a);
      olksFree(b);
    }
  }
}

// Float-tap SetTaps on a state from the 32-bit constructor: the quantised taps go to a temporary of the
// call, never behind the state; no memory gives -9 with the state unchanged.
TEST(FirmrIntFilter, FloatSetTapsStaysInsideTheState) {
  const Cfg c{6, 2, 3, 1, 2};
  int size = 0;
  ASSERT_EQ(olksFIRMRGetStateSize32sc_16sc(c.L, c.U, c.D, &size), 0);
  // The extra 256 bytes act as a guard zone behind the state. Its copy is taken after the Init
  // call, so the comparison shows writes made by SetTaps alone.
  std::vector<Olk8u> buf(size + 256, 0x5A);
  const Olk32sc t[6] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
  OlksFIRState32sc_16sc* s = nullptr;
  ASSERT_EQ(olksFIRMRInit32sc_16sc(&s, t, c.L, 0, c.U, c.up, c.D, c.down, nullptr, buf.data()), 0);
  const std::vector<Olk8u> guard(buf.begin() + size, buf.end());
  // The values are chosen to survive quantisation exactly. The largest, 3, becomes 3 * 2^13 =
  // 24576, and the finest step, 0.125, becomes 1024, so GetTaps must return them unchanged.
  const Olk32fc tf[6] = {{0.5f, -0.25f}, {1, 0}, {0, 1}, {0.125f, 2}, {-1, -1}, {3, 0}};
  ASSERT_EQ(olksFIRSetTaps32sc_16sc32fc(tf, s), 0);
  EXPECT_TRUE(std::equal(guard.begin(), guard.end(), buf.begin() + size));
  Olk32fc back[6];
  ASSERT_EQ(olksFIRGetTaps32sc_16sc32fc(s, back), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(back[i].re, tf[i].re);
    EXPECT_EQ(back[i].im, tf[i].im);
  }
  // Snapshot after the successful SetTaps; both failing calls below have to leave these bytes as
  // they are.
  const std::vector<Olk8u> state(buf.begin(), buf.begin() + size);
  EXPECT_EQ((mr_int_set_taps_flt<true, NoMemory>(reinterpret_cast<const Olk32f*>(t), ih(s))), olkStatusNotEnoughMemory);
  EXPECT_TRUE(std::equal(state.begin(), state.end(), buf.begin()));
  // The remaining taps are zero-initialised, so the single NaN alone causes the rejection.
  const Olk32fc nan[6] = {{std::numeric_limits<float>::quiet_NaN(), 0}};
  EXPECT_EQ(olksFIRSetTaps32sc_16sc32fc(nan, s), olkStatusBadArgument);
  EXPECT_TRUE(std::equal(state.begin(), state.end(), buf.begin()));
  // 32-bit SetTaps through the entry point rebuilds the rows: the result is the state built with them.
  const Olk32s t2[6] = {7, -7, 1, 1, 100, 3};
  OlksFIRState32s_16s* r = nullptr;
  // r starts with other taps (the first six integers of t) and factor 0, while r2 is built
  // directly with t2 and factor 5. After SetTaps nothing of the old taps may remain in r.
  ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&r, reinterpret_cast<const Olk32s*>(t), c.L, 0, c.U, c.up, c.D, c.down, nullptr), 0);
  OlksFIRState32s_16s* r2 = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&r2, t2, c.L, 5, c.U, c.up, c.D, c.down, nullptr), 0);
  ASSERT_EQ(olksFIRSetTaps32s_16s(t2, r, 5), 0);
  int sz = 0;
  ASSERT_EQ(olksFIRMRGetStateSize32s_16s(c.L, c.U, c.D, &sz), 0);
  const LayoutInt l = layout_int<false>(derive_int<false>(c.L, c.U, c.D));
  // The comparison ends where the scratch area begins; the bytes before it must match exactly,
  // header and rows included.
  EXPECT_EQ(std::memcmp(r, r2, l.scratch), 0);
  EXPECT_EQ(olksFIRFree32s_16s(r), 0);
  EXPECT_EQ(olksFIRFree32s_16s(r2), 0);
}

}  // namespace
