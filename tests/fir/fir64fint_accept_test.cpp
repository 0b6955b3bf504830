// Acceptance rows of double-precision taps on integer data not held by the other tests: the 32-bit
// single-sample rule at its edges (saturation tests before the +-0.5, NaN, infinities, the last double
// below one half, the low seven bits of large scale factors), the head lengths of
// N = 5 (a chunk made wholly from the delay buffer and one that reads the source), and the
// overlap-save one-block call shorter than the taps.
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "fir/fir64fint_state.hpp"
#include "harness/harness.hpp"

namespace {

using olks::fir::FirHeader;
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// One tap v, input x: the single-sample sum is v * x; the rule saturates first, then adds +-0.5 and
// truncates.
TEST(Fir64IntAccept, Rule32SingleSampleEdges) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Row { const char* name; double tap; Olk32s x; int sf; Olk32s want; };
  const Row rows[] = {
      {"nan", nan, 1, 0, INT_MIN},
      {"inf", inf, 1, 0, INT_MAX},
      {"neg_inf", -inf, 1, 0, INT_MIN},
      {"above_top", 2147483647.4, 1, 0, INT_MAX},
      {"top_tie_below", 2147483646.5, 1, 0, INT_MAX},
      {"below_bottom", -2147483648.4, 1, 0, INT_MIN},
      {"bottom_tie_above", -2147483647.5, 1, 0, INT_MIN},
      {"last_below_half", 0.49999999999999994, 1, 0, 1},
      {"neg_last_below_half", -0.49999999999999994, 1, 0, -1},
      {"under_half", 0.49, 1, 0, 0},
      {"tie_pos", 2.5, 1, 0, 3},
      {"tie_neg", -2.5, 1, 0, -3},
      {"neg_zero", -0.0, 1, 0, 0},
      {"huge", 1e300, 1, 0, INT_MAX},
      {"sf255_is_127", 1.0, INT_MAX, 255, 0},
      {"sf254_is_126", std::ldexp(1.0, 126), -9, 254, -9},
      {"sf_minus255_is_minus127", std::ldexp(1.0, -127), 3, -255, 3},
      {"sf_minus128_is_0", 1.0, 77, -128, 77},
  };
  for (const Row& r : rows) {
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_32s(&s, &r.tap, 1, nullptr), 0);
    Olk32s o = 12345;
    ASSERT_EQ(olksFIROne64f_32s_Sfs(r.x, &o, s, r.sf), 0);
    EXPECT_EQ(o, r.want) << r.name;
    EXPECT_EQ(olksFIRFree64f_32s(s), 0);
    // the complex single sample: both parts by the same rule and multiplier
    const Olk64fc ct{r.tap, 0.0};
    OlksFIRState_64fc* c = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64fc_32sc(&c, &ct, 1, nullptr), 0);
    Olk32sc co{1, 1};
    ASSERT_EQ(olksFIROne64fc_32sc_Sfs(Olk32sc{r.x, r.x}, &co, c, r.sf), 0);
    EXPECT_EQ(co.re, r.want) << r.name << " complex re";
    EXPECT_EQ(co.im, r.want) << r.name << " complex im";
    EXPECT_EQ(olksFIRFree64fc_32sc(c), 0);
  }
}

// Exact sums with integer taps: y[j] = sum_k h[k] x[j - k], history from the delay line (newest first).
template <class X>
std::vector<double> exact(const std::vector<double>& h, const std::vector<X>& dly, const std::vector<X>& x) {
  const int n = (int)h.size();
  std::vector<double> y(x.size());
  for (int j = 0; j < (int)x.size(); ++j) {
    double s = 0;
    for (int k = 0; k < n; ++k) s += h[k] * (j - k >= 0 ? double(x[j - k]) : double(dly[k - j - 1]));
    y[j] = s;
  }
  return y;
}

template <class X> OlkStatus init(OlksFIRState_64f** s, const double* t, int n, const X* d) {
  if constexpr (sizeof(X) == 2) return olksFIRInitAlloc64f_16s(s, t, n, d);
  else return olksFIRInitAlloc64f_32s(s, t, n, d);
}
template <class X> OlkStatus block(const X* x, X* y, int n, OlksFIRState_64f* s) {
  if constexpr (sizeof(X) == 2) return olksFIR64f_16s_Sfs(x, y, n, s, 0);
  else return olksFIR64f_32s_Sfs(x, y, n, s, 0);
}
template <class X> OlkStatus dly(OlksFIRState_64f* s, X* d) {
  if constexpr (sizeof(X) == 2) return olksFIRGetDlyLine64f_16s(s, d);
  else return olksFIRGetDlyLine64f_32s(s, d);
}
template <class X> OlkStatus release(OlksFIRState_64f* s) {
  if constexpr (sizeof(X) == 2) return olksFIRFree64f_16s(s);
  else return olksFIRFree64f_32s(s);
}

// Rows: taps N, call length, path (direct chunk of N = 5: H = 9, so 9 samples come wholly from the
// delay buffer and 10 read the source from output 8 on; overlap-save, N = 64 with F = 256: one block of
// n < N through the transform). Outputs exact; the delay line afterwards holds the N - n newest old
// samples behind the n new ones.
template <class X> void head_and_short_block_rows() {
  struct Row { int n, len; bool fft; };
  const Row rows[] = {{5, 8, false}, {5, 9, false}, {5, 10, false}, {5, 11, false},
                      {64, 10, true}, {64, 63, true}, {64, 64, true}, {64, 193, true}};
  for (const Row& r : rows) {
    std::vector<double> h(r.n);
    for (int k = 0; k < r.n; ++k) h[k] = double((k * 5) % 7 - 3);
    std::vector<X> d(r.n), x(r.len);
    for (int k = 0; k < r.n; ++k) d[k] = X((k * 37) % 201 - 100);
    for (int k = 0; k < r.len; ++k) x[k] = X((k * 53) % 199 - 99);
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(init<X>(&s, h.data(), r.n, d.data()), 0);
    EXPECT_EQ(hd(s)->headLen, r.n == 5 ? 9 : 65);
    std::vector<X> y(r.len);
    if (r.fft) {
      ASSERT_EQ(hd(s)->fftLen, 256);
      ASSERT_EQ((olks::fir::fft_block<double>(hd(s), x.data(), y.data(), r.len, 0)), 0);
    } else {
      ASSERT_EQ(block<X>(x.data(), y.data(), r.len, s), 0);
    }
    const auto want = exact(h, d, x);
    for (int j = 0; j < r.len; ++j) ASSERT_EQ(double(y[j]), want[j]) << r.n << " len " << r.len << " j " << j;
    std::vector<X> got(r.n);
    ASSERT_EQ(dly<X>(s, got.data()), 0);
    for (int k = 0; k < r.n; ++k) {
      const X w = k < r.len ? x[r.len - 1 - k] : d[k - r.len];
      ASSERT_EQ(got[k], w) << r.n << " len " << r.len << " k " << k;
    }
    EXPECT_EQ(hd(s)->dlyIdx, 0);
    EXPECT_EQ(release<X>(s), 0);
  }
}
TEST(Fir64IntAccept, HeadLengthsAndShortBlocks16s) { head_and_short_block_rows<Olk16s>(); }
TEST(Fir64IntAccept, HeadLengthsAndShortBlocks32s) { head_and_short_block_rows<Olk32s>(); }

template <class C> OlkStatus init_c(OlksFIRState_64fc** s, const Olk64fc* t, int n) {
  if constexpr (sizeof(C) == 4) return olksFIRInitAlloc64fc_16sc(s, t, n, nullptr);
  else return olksFIRInitAlloc64fc_32sc(s, t, n, nullptr);
}
OlkStatus one_c(Olk16sc x, Olk16sc* y, OlksFIRState_64fc* s) { return olksFIROne64fc_16sc_Sfs(x, y, s, 0); }
OlkStatus one_c(Olk32sc x, Olk32sc* y, OlksFIRState_64fc* s) { return olksFIROne64fc_32sc_Sfs(x, y, s, 0); }
OlkStatus block_c(const Olk16sc* x, Olk16sc* y, int n, OlksFIRState_64fc* s) { return olksFIR64fc_16sc_Sfs(x, y, n, s, 0); }
OlkStatus block_c(const Olk32sc* x, Olk32sc* y, int n, OlksFIRState_64fc* s) { return olksFIR64fc_32sc_Sfs(x, y, n, s, 0); }
template <class C> OlkStatus release_c(OlksFIRState_64fc* s) {
  if constexpr (sizeof(C) == 4) return olksFIRFree64fc_16sc(s);
  else return olksFIRFree64fc_32sc(s);
}

// Complex taps: single samples add, per tap, tr*xi and then ti*xr into the imaginary sum; the block
// kernels ti*xr and then tr*xi. Taps (1, -2^53), (2^53, 1) on two samples 1 + j: single samples sum
// 2^53, +1 (lost to rounding), +1 (lost), -2^53 = 0; blocks 1, +2^53 (1 lost), -2^53, +1 = 1. The real
// sums agree (2^54: saturated).
template <class C> void complex_imaginary_orders() {
  using P = decltype(C{}.re);
  const double big = 9007199254740992.0;  // 2^53
  const Olk64fc h[2] = {{1.0, -big}, {big, 1.0}};
  const C x[2] = {{1, 1}, {1, 1}};
  OlksFIRState_64fc* a = nullptr;
  OlksFIRState_64fc* b = nullptr;
  C one[2], blk[2];
  ASSERT_EQ(init_c<C>(&a, h, 2), 0);
  ASSERT_EQ(init_c<C>(&b, h, 2), 0);
  for (int k = 0; k < 2; ++k) ASSERT_EQ(one_c(x[k], &one[k], a), 0);
  ASSERT_EQ(block_c(x, blk, 2, b), 0);
  EXPECT_EQ(release_c<C>(a), 0);
  EXPECT_EQ(release_c<C>(b), 0);
  EXPECT_EQ(one[1].im, 0);
  EXPECT_EQ(blk[1].im, 1);
  EXPECT_EQ(one[1].re, std::numeric_limits<P>::max());
  EXPECT_EQ(blk[1].re, std::numeric_limits<P>::max());
}
TEST(Fir64IntAccept, ComplexImaginaryOrders16sc) { complex_imaginary_orders<Olk16sc>(); }
TEST(Fir64IntAccept, ComplexImaginaryOrders32sc) { complex_imaginary_orders<Olk32sc>(); }

}  // namespace
