// Multi-rate FIR with single-precision taps on 16-bit data ("FI07"): the scale multiplier, the two
// roundings (block kernel: current mode, tail: half away from zero), saturation, NaN, exact filtering
// against the definition, in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace {

using olks::fir::FirHeader;
using namespace olks::firmr;

// The delay line, newest first, read from the state (the 16-bit entry points live with the single-rate
// 16-bit filters).
std::vector<Olk16s> dly_of(const void* s) {
  const auto* h = static_cast<const FirHeader*>(s);
  const auto* d = olks::fir::area<Olk16s>(h, h->dly);
  std::vector<Olk16s> out(h->dlyLen);
  // The state stores the line oldest first, so the copy runs backwards: with 5 samples, out[0] is
  // d[4], the newest.
  for (int i = 0; i < h->dlyLen; ++i) out[i] = d[h->dlyLen - 1 - i];
  return out;
}

// A state built by Init inside buf, which must outlive s. Copying the struct would leave the
// copy's s pointing into the first one's buffer. An empty dly passes a null line. The checks are
// EXPECT because gtest's ASSERT macros cannot be used in a constructor.
struct State16 {
  std::vector<Olk8u> buf;
  OlksFIRState_32f* s = nullptr;
  FirHeader* h() { return reinterpret_cast<FirHeader*>(s); }
  State16(const std::vector<float>& t, int U, int up, int D, int down, const std::vector<Olk16s>& dly = {}) {
    int size = 0;
    EXPECT_EQ(olksFIRMRGetStateSize32f_16s(static_cast<int>(t.size()), U, D, &size), 0);
    buf.resize(size);
    EXPECT_EQ(olksFIRMRInit32f_16s(&s, t.data(), static_cast<int>(t.size()), U, up, D, down, dly.empty() ? nullptr : dly.data(), buf.data()), 0);
  }
};

TEST(FirMR32f16sScale, MultiplierFromExponentField) {
  // The expected values are 2^-r, with r the remainder of sf by 128, keeping its sign: 129 acts as
  // 1 and -129 as -1. At r = 127 the exponent field reaches 0, so the result is +0 and not a
  // subnormal.
  struct Row { int sf; float m; } rows[] = {{0, 1.0f}, {1, 0.5f}, {-1, 2.0f}, {126, 0x1p-126f}, {-127, 0x1p127f},
                                            {127, 0.0f}, {128, 1.0f}, {-128, 1.0f}, {129, 0.5f}, {-129, 2.0f}};
  for (const auto& r : rows) EXPECT_EQ(scale_multiplier(r.sf), r.m) << r.sf;
  // INT32_MIN is a multiple of 128, so the remainder is 0 and the multiplier 1.
  EXPECT_EQ(scale_multiplier(INT32_MIN), 1.0f);
}

TEST(FirMR32f16sConvert, BlockTiesToEvenTailHalfAway) {
  // L 5, U 1, D 2: dec, headInLen 11; 5 iterations (10 inputs): the kernel gives outputs 0-3, the tail
  // output 4.
  for (int sf : {1, 129}) {
    // A single unit tap makes each output one input sample times the multiplier. 5 * 0.5 = 2.5 is
    // a tie, which the kernel rounds to 2 and the tail to 3. Since 129 gives the same multiplier
    // as 1, both must agree. The zero taps also hide the delay line, so the state can be used
    // again for the negative samples.
    State16 st({1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1, 0, 2, 0);
    EXPECT_EQ(st.h()->strategy, kDec);
    EXPECT_EQ(st.h()->headLen, 11);
    std::vector<Olk16s> x(10, 5), y(5);
    ASSERT_EQ(mr_filter<Olk32f>(st.h(), x.data(), y.data(), 5, sf), 0);
    EXPECT_EQ(y, (std::vector<Olk16s>{2, 2, 2, 2, 3}));
    std::vector<Olk16s> xn(10, -5);
    ASSERT_EQ(mr_filter<Olk32f>(st.h(), xn.data(), y.data(), 5, sf), 0);
    EXPECT_EQ(y, (std::vector<Olk16s>{-2, -2, -2, -2, -3}));
  }
  // All five outputs must equal want, so the kernel and the tail have to saturate alike. An SSE
  // conversion to 32-bit integers gives INT32_MIN for anything past 2^31, which would end up as
  // -32768; the 3e9 and infinity rows require 32767 instead.
  struct Row { float tap; Olk16s x; int sf; Olk16s want; } rows[] = {
      {2.0f, 32767, 0, 32767},      // 65534 saturates
      {2.0f, -32768, 0, -32768},    // -65536
      {1e5f, 30000, 0, 32767},      // 3e9: above 2^31 too
      {-1e5f, 30000, 0, -32768},
      {1.0f, 100, 127, 0},          // multiplier +0
      {1.0f, 3, -1, 6},
      {std::numeric_limits<float>::quiet_NaN(), 1, 0, -32768},
      {std::numeric_limits<float>::infinity(), 1, 0, 32767}};
  for (const auto& r : rows) {
    State16 st({r.tap, 0.0f, 0.0f, 0.0f, 0.0f}, 1, 0, 2, 0);
    std::vector<Olk16s> x(10, r.x), y(5);
    ASSERT_EQ(mr_filter<Olk32f>(st.h(), x.data(), y.data(), 5, r.sf), 0);
    EXPECT_EQ(y, std::vector<Olk16s>(5, r.want)) << r.tap << " " << r.x << " " << r.sf;
  }
}

TEST(FirMR32f16sFilter, ExactAgainstDefinitionAndInPlace) {
  // The fields run L, U, D, up, down, while Init takes L, U, up, D, down.
  struct Cfg { int L, U, D, up, down; } cases[] = {{9, 2, 7, 1, 3}, {6, 1, 2, 0, 1}, {7, 1, 3, 0, 2}, {2, 5, 2, 3, 1},
                                                  {40, 7, 3, 6, 2}, {3, 1, 4, 0, 3}, {64, 4, 1, 0, 0}};
  std::mt19937 g(5);
  // These ranges keep the arithmetic exact: with 64 taps a sum stays within 64 * 4 * 100 = 25600,
  // which neither saturates nor rounds in single precision.
  std::uniform_int_distribution<int> tap(-4, 4), smp(-100, 100);
  for (const Cfg c : cases) {
    std::vector<float> h(c.L);
    for (auto& v : h) v = static_cast<float>(tap(g));
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    std::vector<Olk16s> dly(dl);
    for (auto& v : dly) v = static_cast<Olk16s>(smp(g));
    for (std::int64_t n : {3, 37, 2000, c.U == 1 ? 2 * 8192 + 77 : 2100}) {
      std::vector<Olk16s> x(n * c.D);
      for (auto& v : x) v = static_cast<Olk16s>(smp(g));
      // Two equal states, because a filter call moves the delay line on and the in-place run must
      // start from the same line.
      State16 a(h, c.U, c.up, c.D, c.down, dly), b(h, c.U, c.up, c.D, c.down, dly);
      std::vector<Olk16s> y(n * c.U);
      ASSERT_EQ(mr_filter<Olk32f>(a.h(), x.data(), y.data(), static_cast<int>(n), 0), 0);
      for (std::int64_t m = 0; m < n * c.U; ++m) {
        double s = 0;
        for (int i = 0; i < c.L; ++i) {
          // Position of the sample under tap i in the up-sampled stream, where only multiples of U
          // carry input. For L 9, U 2, D 7, up 1, down 3 and m 0 it is 2 - i: tap 0 meets x[1],
          // tap 1 nothing, tap 2 x[0].
          const std::int64_t idx = m * c.D + c.down - i - c.up;
          if (((idx % c.U) + c.U) % c.U != 0) continue;
          const std::int64_t k = idx >= 0 ? idx / c.U : -((-idx) / c.U);
          // Negative k reaches back into the delay line, newest first: k = -1 is dly[0] and k = -3
          // is dly[2].
          const double v = k >= 0 ? x[k] : (-k - 1 < dl ? dly[-k - 1] : 0);
          s += h[i] * v;
        }
        ASSERT_EQ(y[m], static_cast<Olk16s>(s)) << c.L << " " << c.U << " " << c.D << " m " << m;
      }
      // Room for the larger of inputs and outputs, as the results overwrite the samples. Only the
      // first n * U values are compared.
      std::vector<Olk16s> io(n * std::max(c.U, c.D));
      std::copy(x.begin(), x.end(), io.begin());
      ASSERT_EQ(mr_filter_inplace<Olk32f>(b.h(), io.data(), static_cast<int>(n), 0), 0);
      EXPECT_EQ(0, std::memcmp(io.data(), y.data(), 2 * n * c.U));
      const auto d1 = dly_of(a.s);
      EXPECT_EQ(d1, dly_of(b.s));
      // The newest sample in the line must be the last input read, even if few outputs used it.
      EXPECT_EQ(d1[0], x[n * c.D - 1]);
    }
  }
}

TEST(FirMR32f16sInit, SizesKindsAndShortcut) {
  int a = 0, b = 0;
  EXPECT_EQ(olksFIRMRGetStateSize32f_16s(9, 2, 7, &a), 0);
  EXPECT_EQ(a, 17280);
  EXPECT_EQ(olksFIRMRGetStateSize32f_16s(1, 0, 1, &a), olkStatusBadMRFIRFactor);
  const std::vector<float> h = {1, 2, 3};
  const std::vector<Olk16s> d = {7, -8, 9};
  State16 st(h, 1, 0, 3, 2, d);
  EXPECT_EQ(olks::fir::kind_of(st.s), olks::fir::kFI07);
  EXPECT_EQ(dly_of(st.s), d);
  // With U = D = 1 the multi-rate constructor builds a single-rate state, so its kind is kFI05 and
  // its size equals the single-rate one.
  OlksFIRState_32f* s = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32f_16s(&s, h.data(), 3, 1, 0, 1, 0, d.data()), 0);
  EXPECT_EQ(olks::fir::kind_of(s), olks::fir::kFI05);
  EXPECT_EQ(olksFIRMRGetStateSize32f_16s(3, 1, 1, &a), 0);
  EXPECT_EQ(olksFIRGetStateSize32f_16s(3, &b), 0);
  EXPECT_EQ(a, b);
  olksFree(s);
}

// The single-rate 16-bit entry points hand "FI07" states to the multi-rate filters: the same outputs,
// in place too, and new taps act as a state built with them (the delay line carried over).
TEST(FirMR32f16sEntry, SingleRateEntryPointsServeTheMultiRateKind) {
  const std::vector<float> h = {1, -2, 3, 0.5f, -1, 2, 4, -3, 1};
  const std::vector<Olk16s> dly = {5, -7, 9, 11, -13};
  const int n = 2100, U = 2, D = 7;
  std::vector<Olk16s> x(n * D);
  // Gives a repeating pattern from -105 to 105: i = 0 is -105 and i = 1 is -68.
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<Olk16s>(static_cast<int>((i * 37) % 211) - 105);
  State16 a(h, U, 1, D, 3, dly), b(h, U, 1, D, 3, dly);
  std::vector<Olk16s> ya(n * U), yb(n * U);
  ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), ya.data(), n, a.s, 1), 0);
  ASSERT_EQ(mr_filter<Olk32f>(b.h(), x.data(), yb.data(), n, 1), 0);
  EXPECT_EQ(ya, yb);
  std::vector<Olk16s> ia(n * D), ib(n * D);
  std::copy(x.begin(), x.end(), ia.begin());
  std::copy(x.begin(), x.end(), ib.begin());
  // Continues from the lines left by the calls above, so it also shows that both paths left equal
  // lines behind.
  ASSERT_EQ(olksFIR32f_16s_ISfs(ia.data(), n, a.s, 0), 0);
  ASSERT_EQ(mr_filter_inplace<Olk32f>(b.h(), ib.data(), n, 0), 0);
  EXPECT_EQ(0, std::memcmp(ia.data(), ib.data(), 2 * static_cast<std::size_t>(n) * U));
  const std::vector<float> t2 = {2, 1, 0, -1, -2, 3, 1, 1, 5};
  ASSERT_EQ(olksFIRSetTaps32f_16s(t2.data(), a.s), 0);
  // c gets the new taps from the start but has a zero line, so the line of a is copied over before
  // the two are compared.
  State16 c(t2, U, 1, D, 3);
  // Sixteen is more than enough: 9 taps at U 2 keep 5 samples.
  std::vector<Olk16s> line(16);
  ASSERT_EQ(olksFIRGetDlyLine32f_16s(a.s, line.data()), 0);
  ASSERT_EQ(olksFIRSetDlyLine32f_16s(c.s, line.data()), 0);
  ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), ya.data(), 300, a.s, 0), 0);
  ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), yb.data(), 300, c.s, 0), 0);
  // Only the first 600 outputs are new; the rest still holds the equal results of the first
  // comparison.
  EXPECT_EQ(ya, yb);
  Olk16s one = 0;
  // The one-sample entry point refuses a multi-rate state.
  EXPECT_EQ(olksFIROne32f_16s_Sfs(1, &one, a.s, 0), olkStatusContextMismatch);
}

}  // namespace
