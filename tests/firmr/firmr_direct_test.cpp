// Stateless multi-rate FIR direct forms: every form against the multi-rate definition (small integers:
// exact), in place = out of place, split calls = one call, the delay line against a streaming state,
// check order with nothing written, conversions, integer shifts, rate products, the four-output path
// against one output at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks.h>

#include "firmr/firmr_direct_kernels.hpp"

namespace {

struct Cfg {
  int L, U, D, up, down;
};

const Cfg kCases[] = {{9, 2, 7, 1, 3}, {9, 2, 7, 0, 0}, {6, 1, 2, 0, 1}, {7, 1, 2, 0, 1}, {1, 3, 1, 2, 0},
                      {2, 3, 1, 1, 0}, {10, 3, 2, 2, 1}, {100, 1, 2, 0, 1}, {2, 5, 2, 3, 1}, {3, 1, 1, 0, 0},
                      {5, 1, 2, 0, 0}, {10, 4, 1, 3, 0}, {40, 7, 3, 6, 2}, {33, 5, 4, 0, 3}, {3, 1, 4, 0, 3},
                      {64, 1, 4, 0, 0}, {64, 4, 1, 0, 0}, {17, 1, 5, 0, 4}};

template <class E> struct Cx : std::false_type {};
template <> struct Cx<Olk16sc> : std::true_type {};
template <> struct Cx<Olk32sc> : std::true_type {};
template <> struct Cx<Olk32fc> : std::true_type {};
template <> struct Cx<Olk64fc> : std::true_type {};

template <class E> E make(int a, int b) {
  if constexpr (Cx<E>::value) {
    E e;
    e.re = static_cast<decltype(e.re)>(a);
    e.im = static_cast<decltype(e.im)>(b);
    return e;
  } else {
    (void)b;
    return static_cast<E>(a);
  }
}
template <class E> std::complex<double> val(const E& e) {
  if constexpr (Cx<E>::value) return {static_cast<double>(e.re), static_cast<double>(e.im)};
  else return {static_cast<double>(e), 0.0};
}
template <class E> std::vector<E> ints(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<E> v(n);
  for (auto& e : v) {
    const int a = d(g);
    e = make<E>(a, d(g));
  }
  return v;
}

// y[m] = sum_j h[j] x[(m D + down - up - j) / U], x[-1 - i] = dly[i].
template <class T, class X>
std::vector<std::complex<double>> reference(const std::vector<T>& h, Cfg c, const std::vector<X>& dly,
                                            const std::vector<X>& x, std::int64_t outputs) {
  std::vector<std::complex<double>> y(outputs);
  for (std::int64_t m = 0; m < outputs; ++m) {
    std::complex<double> s = 0;
    for (int j = 0; j < c.L; ++j) {
      const std::int64_t q = m * c.D + c.down - c.up - j;
      if (((q % c.U) + c.U) % c.U != 0) continue;
      const std::int64_t n = q >= 0 ? q / c.U : -((-q) / c.U);
      std::complex<double> v = 0;
      if (n >= 0) v = val(x[n]);
      else if (-n - 1 < static_cast<std::int64_t>(dly.size())) v = val(dly[-n - 1]);
      s += val(h[j]) * v;
    }
    y[m] = s;
  }
  return y;
}

// One form: out-of-place and in-place calls with scale factor and tap factor (ignored where absent).
template <class T, class X>
struct Form {
  const char* name;
  OlkStatus (*out)(const X*, X*, int, const T*, int, int, int, int, int, X*, int, int);
  OlkStatus (*in)(X*, int, const T*, int, int, int, int, int, X*, int, int);
};

#define FORM_F(T, X, O, I)                                                                                     \
  Form<T, X> {                                                                                                 \
    #O,                                                                                                        \
        [](const X* s, X* d, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int, int) {        \
          return O(s, d, n, h, L, U, up, D, dn, dl);                                                           \
        },                                                                                                     \
        [](X* sd, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int, int) {                   \
          return I(sd, n, h, L, U, up, D, dn, dl);                                                             \
        }                                                                                                      \
  }
#define FORM_S(T, X, O, I)                                                                                     \
  Form<T, X> {                                                                                                 \
    #O,                                                                                                        \
        [](const X* s, X* d, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int sf, int) {     \
          return O(s, d, n, h, L, U, up, D, dn, dl, sf);                                                       \
        },                                                                                                     \
        [](X* sd, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int sf, int) {                \
          return I(sd, n, h, L, U, up, D, dn, dl, sf);                                                         \
        }                                                                                                      \
  }
#define FORM_I(T, X, O, I)                                                                                     \
  Form<T, X> {                                                                                                 \
    #O,                                                                                                        \
        [](const X* s, X* d, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int sf, int tf) {  \
          return O(s, d, n, h, L, tf, U, up, D, dn, dl, sf);                                                   \
        },                                                                                                     \
        [](X* sd, int n, const T* h, int L, int U, int up, int D, int dn, X* dl, int sf, int tf) {             \
          return I(sd, n, h, L, tf, U, up, D, dn, dl, sf);                                                     \
        }                                                                                                      \
  }

bool same(const std::complex<double>& a, const std::complex<double>& b) { return a == b; }

// Exact against the definition on every case, split calls equal one call, in place equals out of
// place, and the delay line is the newest ceil(L/U) samples of history and block.
template <class T, class X>
void check_form(const Form<T, X>& f) {
  for (Cfg c : kCases) {
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto h = ints<T>(c.L, -3, 3, 5 + c.L);
    const auto dly0 = ints<X>(dl, -7, 7, 6);
    for (std::int64_t n : {std::int64_t{1}, std::int64_t{2}, std::int64_t{5}, std::int64_t{61}}) {
      const auto x = ints<X>(n * c.D, -7, 7, 7);
      const auto ref = reference(h, c, dly0, x, n * c.U);
      std::vector<X> y(n * c.U), dly(dly0);
      ASSERT_EQ(f.out(x.data(), y.data(), static_cast<int>(n), h.data(), c.L, c.U, c.up, c.D, c.down, dly.data(), 0, 0), 0);
      for (std::int64_t m = 0; m < n * c.U; ++m)
        ASSERT_TRUE(same(val(y[m]), ref[m])) << f.name << " L " << c.L << " U " << c.U << " D " << c.D << " n " << n << " m " << m;
      for (std::int64_t i = 0; i < dl; ++i) {
        const std::int64_t j = n * c.D - 1 - i;
        ASSERT_TRUE(same(val(dly[i]), j >= 0 ? val(x[j]) : val(dly0[-j - 1]))) << f.name << " i " << i;
      }
      // In place.
      std::vector<X> io(n * std::max(c.U, c.D)), dly2(dly0);
      std::copy(x.begin(), x.end(), io.begin());
      ASSERT_EQ(f.in(io.data(), static_cast<int>(n), h.data(), c.L, c.U, c.up, c.D, c.down, dly2.data(), 0, 0), 0);
      EXPECT_EQ(0, std::memcmp(io.data(), y.data(), sizeof(X) * n * c.U)) << f.name;
      EXPECT_EQ(0, std::memcmp(dly2.data(), dly.data(), sizeof(X) * dl)) << f.name;
      // The same block in calls of 1 and 2 iterations.
      std::vector<X> z(n * c.U), dly3(dly0);
      for (std::int64_t at = 0; at < n;) {
        const std::int64_t len = std::min<std::int64_t>(at % 2 + 1, n - at);
        ASSERT_EQ(f.out(x.data() + at * c.D, z.data() + at * c.U, static_cast<int>(len), h.data(), c.L, c.U, c.up, c.D,
                        c.down, dly3.data(), 0, 0),
                  0);
        at += len;
      }
      EXPECT_EQ(0, std::memcmp(z.data(), y.data(), sizeof(X) * n * c.U)) << f.name;
    }
  }
}

TEST(FirMRDirect, EveryFormExactAgainstDefinitionSplitsAndInPlace) {
  check_form(FORM_S(Olk64f, Olk16s, olksFIRMR64f_Direct_16s_Sfs, olksFIRMR64f_Direct_16s_ISfs));
  check_form(FORM_S(Olk64fc, Olk16sc, olksFIRMR64fc_Direct_16sc_Sfs, olksFIRMR64fc_Direct_16sc_ISfs));
  check_form(FORM_F(Olk64f, Olk32f, olksFIRMR64f_Direct_32f, olksFIRMR64f_Direct_32f_I));
  check_form(FORM_F(Olk64fc, Olk32fc, olksFIRMR64fc_Direct_32fc, olksFIRMR64fc_Direct_32fc_I));
  check_form(FORM_S(Olk64f, Olk32s, olksFIRMR64f_Direct_32s_Sfs, olksFIRMR64f_Direct_32s_ISfs));
  check_form(FORM_S(Olk64fc, Olk32sc, olksFIRMR64fc_Direct_32sc_Sfs, olksFIRMR64fc_Direct_32sc_ISfs));
  check_form(FORM_F(Olk64f, Olk64f, olksFIRMR_Direct_64f, olksFIRMR_Direct_64f_I));
  check_form(FORM_F(Olk64fc, Olk64fc, olksFIRMR_Direct_64fc, olksFIRMR_Direct_64fc_I));
  check_form(FORM_S(Olk32f, Olk16s, olksFIRMR32f_Direct_16s_Sfs, olksFIRMR32f_Direct_16s_ISfs));
  check_form(FORM_S(Olk32fc, Olk16sc, olksFIRMR32fc_Direct_16sc_Sfs, olksFIRMR32fc_Direct_16sc_ISfs));
  check_form(FORM_F(Olk32f, Olk32f, olksFIRMR_Direct_32f, olksFIRMR_Direct_32f_I));
  check_form(FORM_F(Olk32fc, Olk32fc, olksFIRMR_Direct_32fc, olksFIRMR_Direct_32fc_I));
  check_form(FORM_I(Olk32s, Olk16s, olksFIRMR32s_Direct_16s_Sfs, olksFIRMR32s_Direct_16s_ISfs));
  check_form(FORM_I(Olk32sc, Olk16sc, olksFIRMR32sc_Direct_16sc_Sfs, olksFIRMR32sc_Direct_16sc_ISfs));
}

TEST(FirMRDirect, UpTwoDownOneExampleAndShortBlocks) {
  // h0 h1 h2 h3, U 2, D 1, zero history: h0 x0, h1 x0, h0 x1 + h2 x0, h1 x1 + h3 x0, ...
  const double h[4] = {1, 10, 100, 1000};
  const double x[3] = {2, 3, 5};
  double y[6], dly[2] = {0, 0};
  ASSERT_EQ(olksFIRMR_Direct_64f(x, y, 3, h, 4, 2, 0, 1, 0, dly), 0);
  const double want[6] = {2, 20, 3 + 200, 30 + 2000, 5 + 300, 50 + 3000};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(y[i], want[i]) << i;
  EXPECT_EQ(dly[0], 5);
  EXPECT_EQ(dly[1], 3);
  // D*n below dlyLen: the block's inputs newest first, then the newest of the old history.
  double line[5] = {1, 2, 3, 4, 5}, one[2] = {7, 8}, out[1];
  const double h5[5] = {1, 1, 1, 1, 1};
  ASSERT_EQ(olksFIRMR_Direct_64f(one, out, 1, h5, 5, 1, 0, 2, 1, line), 0);
  EXPECT_EQ(out[0], 8 + 7 + 1 + 2 + 3);
  const double want_line[5] = {8, 7, 1, 2, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(line[i], want_line[i]);
  // U 1, D 2, downPhase 1: the first output after the second input.
  double l2[2] = {0, 0}, o2[2];
  const double x2[4] = {1, 2, 3, 4}, h2[2] = {1, 10};
  ASSERT_EQ(olksFIRMR_Direct_64f(x2, o2, 2, h2, 2, 1, 0, 2, 1, l2), 0);
  EXPECT_EQ(o2[0], 2 + 10);
  EXPECT_EQ(o2[1], 4 + 30);
  // tapsLen <= upFactor: one delay sample.
  double l3[1] = {9}, o3[6];
  const double x3[2] = {1, 2}, h3[2] = {3, 4};
  ASSERT_EQ(olksFIRMR_Direct_64f(x3, o3, 2, h3, 2, 3, 1, 1, 0, l3), 0);
  const double w3[6] = {0, 3, 4, 0, 6, 8};  // input n enters at tick 1 + 3n
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o3[i], w3[i]) << i;
  EXPECT_EQ(l3[0], 2);
}

TEST(FirMRDirect, CheckOrderNothingWritten) {
  const float h[2] = {1, 2};
  float x[8] = {1, 1, 1, 1, 1, 1, 1, 1}, y[8] = {5, 5, 5, 5, 5, 5, 5, 5}, d[2] = {3, 3};
  auto f = [&](const float* s, float* o, int n, const float* t, int L, int U, int up, int D, int dn, float* dl) {
    return olksFIRMR_Direct_32f(s, o, n, t, L, U, up, D, dn, dl);
  };
  EXPECT_EQ(f(nullptr, y, 0, nullptr, 0, 0, 0, 0, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(f(x, nullptr, 0, nullptr, 0, 0, 0, 0, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(f(x, y, 0, nullptr, 0, 0, 0, 0, 0, nullptr), olkStatusBadDataSize);
  EXPECT_EQ(f(x, y, 1, nullptr, 0, 0, 0, 0, 0, nullptr), olkStatusNullPointer);  // zero D with null taps: -8
  EXPECT_EQ(f(x, y, 1, h, 0, 0, 0, 0, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(f(x, y, 1, h, 2, 0, 0, 1, 0, nullptr), olkStatusBadMRFIRFactor);
  EXPECT_EQ(f(x, y, 1, h, 2, 1, 0, 0, 0, nullptr), olkStatusBadMRFIRFactor);
  EXPECT_EQ(f(x, y, 1, h, 2, 2, 2, 1, 0, nullptr), olkStatusBadMRFIRPhase);  // null line with a bad phase: -28
  EXPECT_EQ(f(x, y, 1, h, 2, 2, -1, 1, 0, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(f(x, y, 1, h, 2, 2, 0, 3, 3, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(f(x, y, 1, h, 2, 2, 0, 3, -1, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(f(x, y, 1, h, 2, 2, 0, 3, 0, nullptr), olkStatusNullPointer);
  // Rate products above 2^31 - 1: -6 (the 32-bit products wrapped before), nothing written.
  EXPECT_EQ(f(x, y, 1 << 30, h, 2, 2, 0, 1, 0, d), olkStatusBadDataSize);
  EXPECT_EQ(f(x, y, 1 << 30, h, 2, 1, 0, 2, 0, d), olkStatusBadDataSize);
  EXPECT_EQ(olksFIRMR_Direct_32f_I(nullptr, 1, h, 2, 1, 0, 1, 0, d), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMR_Direct_32f_I(x, 1, h, 2, 1, 0, 1, 1, d), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMR32s_Direct_16s_ISfs(nullptr, 1, nullptr, 0, 0, 0, 0, 0, 0, nullptr, 0), olkStatusNullPointer);
  for (float v : y) EXPECT_EQ(v, 5.0f);
  for (float v : x) EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(d[0], 3.0f);
  EXPECT_EQ(d[1], 3.0f);
}

TEST(FirMRDirect, ManyTicksFilter) {
  // U = D = 50000, n = 1: 2.5e9 ticks, more than a 32-bit count holds; one input, one output.
  const double h[1] = {3};
  double x[50000], y[50000], d[1] = {7};
  for (int i = 0; i < 50000; ++i) x[i] = i;
  ASSERT_EQ(olksFIRMR_Direct_64f(x, y, 1, h, 1, 50000, 0, 50000, 0, d), 0);
  // Output m is taken at tick 50000 m, where input m enters (tap 0).
  for (int m = 0; m < 50000; ++m) ASSERT_EQ(y[m], 3.0 * m) << m;
  EXPECT_EQ(d[0], 49999);
}

TEST(FirMRDirect, ConversionsAndShifts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto one16 = [](double tap, Olk16s xv, int sf) {
    Olk16s x[1] = {xv}, y[1], d[1] = {0};
    EXPECT_EQ(olksFIRMR64f_Direct_16s_Sfs(x, y, 1, &tap, 1, 1, 0, 1, 0, d, sf), 0);
    return y[0];
  };
  EXPECT_EQ(one16(1, 5, 1), 3);
  EXPECT_EQ(one16(1, -5, 1), -3);
  EXPECT_EQ(one16(4, 16384, 1), 32767);  // 65536 / 2
  EXPECT_EQ(one16(nan, 1, 0), -32768);
  EXPECT_EQ(one16(1, 5, 129), 3);  // 129 acts as 1
  EXPECT_EQ(one16(1, 7, -1), 14);
  // 64f taps build a double factor: 127 is 2^-127 (not 0); the single-precision factor of 32f taps is 0.
  EXPECT_EQ(one16(0x1p127, 3, 127), 3);
  {
    const float t = 0x1p100f;
    Olk16s x[1] = {3}, y[1], d[1] = {0};
    EXPECT_EQ(olksFIRMR32f_Direct_16s_Sfs(x, y, 1, &t, 1, 1, 0, 1, 0, d, 127), 0);
    EXPECT_EQ(y[0], 0);
    const float half = 0.5f;
    x[0] = 5;
    EXPECT_EQ(olksFIRMR32f_Direct_16s_Sfs(x, y, 1, &half, 1, 1, 0, 1, 0, d, 0), 0);
    EXPECT_EQ(y[0], 3);  // 2.5 half away from zero
  }
  {
    const double t = 1.25;
    Olk32s x[1] = {1000000000}, y[1], d[1] = {0};
    EXPECT_EQ(olksFIRMR64f_Direct_32s_Sfs(x, y, 1, &t, 1, 1, 0, 1, 0, d, -1), 0);
    EXPECT_EQ(y[0], INT32_MAX);
  }
  // 32s taps: tapsFactor 0, sf 1: sums 5 and 7 give 2 and 4 (half to even); tapsFactor 2, sf 0: the sum
  // shifted left and saturated; a tap factor and scale factor whose difference leaves 32 bits clamp.
  auto one32s = [](Olk32s tap, Olk16s xv, int tf, int sf) {
    Olk16s x[1] = {xv}, y[1], d[1] = {0};
    EXPECT_EQ(olksFIRMR32s_Direct_16s_Sfs(x, y, 1, &tap, 1, tf, 1, 0, 1, 0, d, sf), 0);
    return y[0];
  };
  EXPECT_EQ(one32s(1, 5, 0, 1), 2);
  EXPECT_EQ(one32s(1, 7, 0, 1), 4);
  EXPECT_EQ(one32s(1, 5, 2, 0), 20);
  EXPECT_EQ(one32s(1, 10000, 2, 0), 32767);
  EXPECT_EQ(one32s(1, -10000, 2, 0), -32768);
  EXPECT_EQ(one32s(1, 3, INT32_MAX, -5), 32767);       // tapsFactor - sf beyond 32 bits: 31
  EXPECT_EQ(one32s(1, 32767, INT32_MIN, 5), 0);        // -31: 32767 * 2^-31 rounds to 0
  // Products and sums wrap modulo 2^32: 2^30 * 2 is -2^31, 2^20 * 32767 is -2^20; both saturate low.
  EXPECT_EQ(one32s(1 << 30, 2, 0, 0), -32768);
  EXPECT_EQ(one32s(1 << 20, 32767, 0, 0), -32768);
  // Complex order B (32fc taps on 32fc data) adds hr xr - hi xi as one term; order A (64fc taps) adds
  // and subtracts the products one by one. Output 1: 1 + (2^60 - 2^60) = 1 against (1 + 2^60) - 2^60 = 0.
  {
    const Olk32fc t[2] = {{1.0f, 0.0f}, {0x1p30f, 0x1p30f}};
    Olk32fc x[2] = {{0x1p30f, 0x1p30f}, {1.0f, 0.0f}}, y[2], d[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(olksFIRMR_Direct_32fc(x, y, 2, t, 2, 1, 0, 1, 0, d), 0);
    EXPECT_EQ(y[1].re, 1.0f);
    EXPECT_EQ(y[1].im, 0x1p61f);
    const Olk64fc t64[2] = {{1.0, 0.0}, {0x1p30, 0x1p30}};
    Olk32fc d2[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(olksFIRMR64fc_Direct_32fc(x, y, 2, t64, 2, 1, 0, 1, 0, d2), 0);
    EXPECT_EQ(y[1].re, 0.0f);
    EXPECT_EQ(y[1].im, 0x1p61f);
  }
}

// The eight- and four-output paths (with taps and samples widened on the stack, or, for long taps or
// a large down-sampling factor, read as they are) against one output at a time: the same sums, so the
// same bits on real data.
TEST(FirMRDirect, FourOutputPathEqualsOneAtATime) {
  std::mt19937 g(3);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<Cfg> cases(std::begin(kCases), std::end(kCases));
  for (Cfg c : {Cfg{1500, 1, 3, 0, 2}, Cfg{1100, 3, 2, 1, 1}, Cfg{5, 1, 1000, 0, 7}, Cfg{700, 2, 5, 1, 4}}) cases.push_back(c);
  for (Cfg c : cases) {
    const std::int64_t n = 301, dl = (c.L + c.U - 1) / c.U;
    std::vector<float> h(c.L), x(n * c.D), d0(dl);
    for (auto& v : h) v = static_cast<float>(u(g));
    for (auto& v : x) v = static_cast<float>(u(g));
    for (auto& v : d0) v = static_cast<float>(u(g));
    std::vector<float> y(n * c.U), z(n * c.U), da(d0), db(d0);
    using olks::firmr::direct::filter;
    using olks::firmr::direct::Path;
    filter<Path::Simd>(olks::fir::direct::Double{}, x.data(), y.data(), n, h.data(), c.L, c.U, c.up, c.D, c.down, da.data());
    filter<Path::Scalar>(olks::fir::direct::Double{}, x.data(), z.data(), n, h.data(), c.L, c.U, c.up, c.D, c.down, db.data());
    EXPECT_EQ(0, std::memcmp(y.data(), z.data(), 4 * y.size())) << c.L << " " << c.U << " " << c.D;
    std::vector<Olk16s> x16(n * c.D), y16(n * c.U), z16(n * c.U), e0(dl, 0), e1(dl, 0);
    for (std::size_t i = 0; i < x16.size(); ++i) x16[i] = static_cast<Olk16s>(x[i] * 20000);
    filter<Path::Simd>(olks::fir::direct::Single16{1.0f}, x16.data(), y16.data(), n, h.data(), c.L, c.U, c.up, c.D, c.down, e0.data());
    filter<Path::Scalar>(olks::fir::direct::Single16{1.0f}, x16.data(), z16.data(), n, h.data(), c.L, c.U, c.up, c.D, c.down, e1.data());
    EXPECT_EQ(y16, z16);
  }
}

// The delay line a direct call leaves equals a streaming state's after the same stream.
TEST(FirMRDirect, DelayLineMatchesStreamingState) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto h = ints<double>(c.L, -3, 3, 9);
    const auto x = ints<double>(40 * c.D, -9, 9, 10);
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc_64f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr), 0);
    std::vector<double> ys(40 * c.U), yd(40 * c.U), line(dl, 0.0), sl(dl);
    ASSERT_EQ(olksFIR_64f(x.data(), ys.data(), 17, s), 0);
    ASSERT_EQ(olksFIR_64f(x.data() + 17 * c.D, ys.data() + 17 * c.U, 23, s), 0);
    ASSERT_EQ(olksFIRMR_Direct_64f(x.data(), yd.data(), 40, h.data(), c.L, c.U, c.up, c.D, c.down, line.data()), 0);
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, sl.data()), 0);
    EXPECT_EQ(line, sl);
    EXPECT_EQ(ys, yd);  // small integers: the two sum orders agree exactly
    olksFIRFree_64f(s);
  }
}

struct Failing : olks::firmr::direct::DirectLib {
  template <class X> static X* take(std::int64_t) noexcept { return nullptr; }
};

TEST(FirMRDirect, InPlaceTemporaryFailureWritesNothing) {
  const double h[2] = {1, 2};
  double io[6] = {1, 2, 3, 4, 5, 6}, d[1] = {4};
  EXPECT_EQ((olks::firmr::direct::run_inplace<Failing>)(olks::fir::direct::Double{}, io, 2, h, 2, 3, 0, 1, 0, d),
            olkStatusNotEnoughMemory);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(io[i], i + 1);
  EXPECT_EQ(d[0], 4);
  // U 3, D 1 in place: n inputs, 3n outputs.
  ASSERT_EQ(olksFIRMR_Direct_64f_I(io, 2, h, 2, 3, 0, 1, 0, d), 0);
  const double want[6] = {1, 2, 0, 2, 4, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(io[i], want[i]) << i;
  EXPECT_EQ(d[0], 2);
}

}  // namespace
