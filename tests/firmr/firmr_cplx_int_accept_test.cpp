// Acceptance rows of the complex-tap and integer-tap multi-rate states not shown elsewhere: float taps
// quantised and then requantised, the delay line right after construction, exact sums of every complex form on integer-valued data (phases without taps,
// one-position and long odd lists, short and long calls), and SetTaps on a long 64fc state.
#include <gtest/gtest.h>

#include <cstdint>
#include <climits>
#include <random>
#include <type_traits>
#include <vector>

#include <olks.h>

namespace {

// ---- integer taps: quantisation and requantisation -----------------------------------------------------

// Float taps are quantised (largest magnitude into 16383.5 ... 32767, halves away from zero) and the
// integers then requantised like 32-bit taps (largest magnitude at most 32766).
TEST(FirmrIntAccept, FloatTapsQuantiseThenRequantise) {
  struct Row { std::vector<Olk32f> taps; std::vector<Olk32s> stored; int factor; };
  const Row rows[] = {
      {{1.0f, -0.5f, 0.25f}, {16384, -8192, 4096}, -14},
      {{100000.0f}, {25000}, 2},
      {{32767.0f, 0.5f, -0.5f, 2.5f}, {16383, 0, -1, 1}, 1},  // (32767, 1, -1, 3) at 0, then shift 1
      {{1.5f}, {24576}, -14},
      {{-1.5f}, {-24576}, -14},
      {{65534.0f, 1.0f}, {16383, 0}, 2},   // (32767, 1) at 1, then shift 1
      {{65534.0f, -1.0f}, {16383, -1}, 2},
      {{32767.5f}, {16384}, 1},            // 16383.75 rounds to 16384
      {{0.0f, -0.0f}, {0, 0}, 0},
  };
  for (const Row& r : rows) {
    const int L = static_cast<int>(r.taps.size());
    SCOPED_TRACE(r.taps[0]);
    OlksFIRState32s_16s* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc32s_16s32f(&s, r.taps.data(), L, 3, 1, 2, 0, nullptr), 0);
    std::vector<Olk32s> got(L);
    int f = 99;
    ASSERT_EQ(olksFIRGetTaps32s_16s(s, got.data(), &f), 0);
    EXPECT_EQ(got, r.stored);
    EXPECT_EQ(f, r.factor);
    // SetTaps with the same float taps gives the same integers.
    const std::vector<Olk32f> other(L, 7.0f);
    ASSERT_EQ(olksFIRSetTaps32s_16s32f(other.data(), s), 0);
    ASSERT_EQ(olksFIRSetTaps32s_16s32f(r.taps.data(), s), 0);
    ASSERT_EQ(olksFIRGetTaps32s_16s(s, got.data(), &f), 0);
    EXPECT_EQ(got, r.stored);
    EXPECT_EQ(f, r.factor);
    EXPECT_EQ(olksFIRFree32s_16s(s), 0);
  }
  // Taps (1, -0.5, 0.25) set on a state and read back as floats exactly.
  const Olk32f t[3] = {1.0f, -0.5f, 0.25f};
  OlksFIRState32s_16s* s = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&s, std::vector<Olk32s>{1, 2, 3}.data(), 3, 0, 2, 0, 1, 0, nullptr), 0);
  ASSERT_EQ(olksFIRSetTaps32s_16s32f(t, s), 0);
  Olk32f back[3];
  ASSERT_EQ(olksFIRGetTaps32s_16s32f(s, back), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back[i], t[i]);
  EXPECT_EQ(olksFIRFree32s_16s(s), 0);
  // Complex taps share one factor from the largest part: 40000 halves once.
  const Olk32fc tc[2] = {{1.0f, -40000.0f}, {0.25f, 1.5f}};
  OlksFIRState32sc_16sc* c = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32sc_16sc32fc(&c, tc, 2, 2, 1, 1, 0, nullptr), 0);
  Olk32sc gc[2];
  int fc = 0;
  ASSERT_EQ(olksFIRGetTaps32sc_16sc(c, gc, &fc), 0);
  EXPECT_EQ(fc, 1);
  EXPECT_EQ(gc[0].re, 1);  // 0.5 away from zero
  EXPECT_EQ(gc[0].im, -20000);
  EXPECT_EQ(gc[1].re, 0);
  EXPECT_EQ(gc[1].im, 1);  // 0.75
  EXPECT_EQ(olksFIRFree32sc_16sc(c), 0);
}

// Right after construction the delay line reads back as given (ceil(L / U) samples, newest first), or as
// zeros; a null line set clears it.
TEST(FirmrIntAccept, DelayLineAfterConstruction) {
  struct Row { int L, U, D; };
  for (const Row r : {Row{7, 2, 3}, Row{1, 1, 1}, Row{9, 4, 1}, Row{5, 1, 5}}) {
    const int P = (r.L + r.U - 1) / r.U;
    std::vector<Olk16s> d(2 * P);
    for (int i = 0; i < 2 * P; ++i) d[i] = static_cast<Olk16s>(100 * i - 31);
    const std::vector<Olk32s> taps(2 * r.L, 3);
    OlksFIRState32s_16s* s = nullptr;
    OlksFIRState32s_16s* z = nullptr;
    OlksFIRState32sc_16sc* c = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&s, taps.data(), r.L, 0, r.U, 0, r.D, 0, d.data()), 0);
    ASSERT_EQ(olksFIRMRInitAlloc32s_16s(&z, taps.data(), r.L, 0, r.U, 0, r.D, 0, nullptr), 0);
    ASSERT_EQ(olksFIRMRInitAlloc32sc_16sc(&c, reinterpret_cast<const Olk32sc*>(taps.data()), r.L, 0, r.U, 0, r.D, 0,
                                          reinterpret_cast<const Olk16sc*>(d.data())), 0);
    std::vector<Olk16s> got(2 * P, 1);
    ASSERT_EQ(olksFIRGetDlyLine32s_16s(s, got.data()), 0);
    EXPECT_EQ(std::vector<Olk16s>(got.begin(), got.begin() + P), std::vector<Olk16s>(d.begin(), d.begin() + P));
    ASSERT_EQ(olksFIRGetDlyLine32s_16s(z, got.data()), 0);
    EXPECT_EQ(std::vector<Olk16s>(got.begin(), got.begin() + P), std::vector<Olk16s>(P, 0));
    ASSERT_EQ(olksFIRGetDlyLine32sc_16sc(c, reinterpret_cast<Olk16sc*>(got.data())), 0);
    EXPECT_EQ(got, d);
    ASSERT_EQ(olksFIRSetDlyLine32sc_16sc(c, nullptr), 0);
    ASSERT_EQ(olksFIRGetDlyLine32sc_16sc(c, reinterpret_cast<Olk16sc*>(got.data())), 0);
    EXPECT_EQ(got, std::vector<Olk16s>(2 * P, 0));
    // Single samples are for single-rate states only: -17, nothing written.
    Olk16s one = 77;
    Olk16sc onec = {77, 77};
    EXPECT_EQ(olksFIROne32s_16s_Sfs(5, &one, s, 0), olkStatusContextMismatch);
    EXPECT_EQ(olksFIROne32sc_16sc_Sfs(Olk16sc{5, 5}, &onec, c, 0), olkStatusContextMismatch);
    EXPECT_EQ(one, 77);
    EXPECT_EQ(onec.re, 77);
    EXPECT_EQ(olksFIRFree32s_16s(s), 0);
    EXPECT_EQ(olksFIRFree32s_16s(z), 0);
    EXPECT_EQ(olksFIRFree32sc_16sc(c), 0);
  }
}

// ---- complex taps: exact sums on integer-valued data ---------------------------------------------------

struct Cfg { int L, U, up, D, down; };

// Small integers keep every product and partial sum exact in single precision, so every form and every
// path (short, long, block kernel, tail, region) must give the definition exactly.
std::vector<std::int64_t> definition(const std::vector<int>& h, Cfg c, const std::vector<int>& x, std::int64_t outs) {
  std::vector<std::int64_t> y(2 * outs, 0);
  for (std::int64_t m = 0; m < outs; ++m)
    for (int j = 0; j < c.L; ++j) {
      const std::int64_t t = m * c.D + c.down - c.up - j;
      if (((t % c.U) + c.U) % c.U != 0) continue;
      const std::int64_t n = (t >= 0 ? t : t - (c.U - 1)) / c.U;
      if (n < 0) continue;  // zero delay line
      const std::int64_t hr = h[2 * j], hi = h[2 * j + 1], xr = x[2 * n], xi = x[2 * n + 1];
      y[2 * m] += hr * xr - hi * xi;
      y[2 * m + 1] += hr * xi + hi * xr;
    }
  return y;
}

template <class S>
std::vector<S> as_samples(const std::vector<int>& v) {
  std::vector<S> s(v.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i].re = static_cast<decltype(s[i].re)>(v[2 * i]);
    s[i].im = static_cast<decltype(s[i].im)>(v[2 * i + 1]);
  }
  return s;
}

enum class Form { F64fc, F64fc_32fc, F64fc_32sc, F64fc_16sc, F32fc, F32fc_16sc };

template <class S>
std::vector<std::int64_t> run(Form form, const std::vector<int>& h, Cfg c, const std::vector<int>& x,
                              const std::vector<int>& calls) {
  const auto h64 = as_samples<Olk64fc>(h);
  const auto h32 = as_samples<Olk32fc>(h);
  OlksFIRState_64fc* s64 = nullptr;
  OlksFIRState_32fc* s32 = nullptr;
  int st = -1;
  switch (form) {
    case Form::F64fc: st = olksFIRMRInitAlloc_64fc(&s64, h64.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
    case Form::F64fc_32fc: st = olksFIRMRInitAlloc64fc_32fc(&s64, h64.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
    case Form::F64fc_32sc: st = olksFIRMRInitAlloc64fc_32sc(&s64, h64.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
    case Form::F64fc_16sc: st = olksFIRMRInitAlloc64fc_16sc(&s64, h64.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
    case Form::F32fc: st = olksFIRMRInitAlloc_32fc(&s32, h32.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
    case Form::F32fc_16sc: st = olksFIRMRInitAlloc32fc_16sc(&s32, h32.data(), c.L, c.U, c.up, c.D, c.down, nullptr); break;
  }
  EXPECT_EQ(st, 0);
  const auto src = as_samples<S>(x);
  std::int64_t total = 0;
  for (int n : calls) total += n;
  std::vector<S> dst(total * c.U);
  std::int64_t in = 0, out = 0;
  for (int n : calls) {
    const S* p = src.data() + in;
    S* q = dst.data() + out;
    if constexpr (std::is_same_v<S, Olk64fc>) st = olksFIR_64fc(p, q, n, s64);
    if constexpr (std::is_same_v<S, Olk32fc>)
      st = form == Form::F32fc ? olksFIR_32fc(p, q, n, s32) : olksFIR64fc_32fc(p, q, n, s64);
    if constexpr (std::is_same_v<S, Olk32sc>) st = olksFIR64fc_32sc_Sfs(p, q, n, s64, 0);
    if constexpr (std::is_same_v<S, Olk16sc>)
      st = form == Form::F32fc_16sc ? olksFIR32fc_16sc_Sfs(p, q, n, s32, 0) : olksFIR64fc_16sc_Sfs(p, q, n, s64, 0);
    EXPECT_EQ(st, 0);
    in += static_cast<std::int64_t>(n) * c.D;
    out += static_cast<std::int64_t>(n) * c.U;
  }
  switch (form) {  // each form is released by its own free function
    case Form::F64fc: st = olksFIRFree_64fc(s64); break;
    case Form::F64fc_32fc: st = olksFIRFree64fc_32fc(s64); break;
    case Form::F64fc_32sc: st = olksFIRFree64fc_32sc(s64); break;
    case Form::F64fc_16sc: st = olksFIRFree64fc_16sc(s64); break;
    case Form::F32fc: st = olksFIRFree_32fc(s32); break;
    case Form::F32fc_16sc: st = olksFIRFree32fc_16sc(s32); break;
  }
  EXPECT_EQ(st, 0);
  std::vector<std::int64_t> y(2 * dst.size());
  for (std::size_t i = 0; i < dst.size(); ++i) {
    y[2 * i] = static_cast<std::int64_t>(dst[i].re);
    y[2 * i + 1] = static_cast<std::int64_t>(dst[i].im);
  }
  return y;
}

TEST(FirmrCplxAccept, EveryFormGivesTheExactSumOnIntegerData) {
  const Cfg cfgs[] = {
      {1, 1, 0, 1, 0},   // dlyLen 1: one product per output
      {3, 4, 1, 4, 3},   // L < U, dlyLen 1: phases without taps are zero
      {2, 5, 4, 3, 2},   // L < U
      {9, 1, 0, 1, 0},   // dlyLen 9: odd, at least 8
      {27, 3, 2, 2, 1},  // dlyLen 9 with U 3
      {31, 1, 0, 4, 3},  // dlyLen 31
      {16, 2, 1, 1, 0},  // dlyLen 8: even, no zero entry
      {64, 4, 3, 1, 0},
  };
  // Short calls, calls whose remaining outputs fit the tail, and calls past the region threshold.
  const std::vector<int> calls = {1, 2, 3, 5, 8, 801, 13, 1, 40};
  std::int64_t total = 0;
  for (int n : calls) total += n;
  std::mt19937 g(11);
  std::uniform_int_distribution<int> th(-8, 8), tx(-20, 20);
  for (const Cfg c : cfgs) {
    SCOPED_TRACE(testing::Message() << "L " << c.L << " U " << c.U << " D " << c.D);
    std::vector<int> h(2 * c.L), x(2 * total * c.D);
    for (int& v : h) v = th(g);
    for (int& v : x) v = tx(g);
    const auto ref = definition(h, c, x, total * c.U);
    // Phases without a tap give exactly zero even for nonzero data.
    if (c.L < c.U)
      for (std::int64_t m = 0; m < total * c.U; ++m) {
        bool any = false;
        for (int j = 0; j < c.L; ++j) any |= (((m * c.D + c.down - c.up - j) % c.U) + c.U) % c.U == 0;
        if (!any) {
          ASSERT_EQ(ref[2 * m], 0);
        }
      }
    EXPECT_EQ(run<Olk64fc>(Form::F64fc, h, c, x, calls), ref);
    EXPECT_EQ(run<Olk32fc>(Form::F64fc_32fc, h, c, x, calls), ref);
    EXPECT_EQ(run<Olk32sc>(Form::F64fc_32sc, h, c, x, calls), ref);
    EXPECT_EQ(run<Olk16sc>(Form::F64fc_16sc, h, c, x, calls), ref);
    EXPECT_EQ(run<Olk32fc>(Form::F32fc, h, c, x, calls), ref);
    EXPECT_EQ(run<Olk16sc>(Form::F32fc_16sc, h, c, x, calls), ref);
  }
}

// 64fc taps, L 3000, U 2, D 1: the taps-setting temporary (32N bytes) lives in the state's work area; the
// state then filters exactly as one built with the new taps.
TEST(FirmrCplxAccept, SetTapsOnALongAllocatedState) {
  const int L = 3000;
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<Olk64fc> a(L), b(L), x(700), y1(1400), y2(1400);
  for (auto& v : a) v = {u(g), u(g)};
  for (auto& v : b) v = {u(g), u(g)};
  for (auto& v : x) v = {u(g), u(g)};
  OlksFIRState_64fc* s = nullptr;
  OlksFIRState_64fc* t = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc_64fc(&s, a.data(), L, 2, 1, 1, 0, nullptr), 0);
  ASSERT_EQ(olksFIRMRInitAlloc_64fc(&t, b.data(), L, 2, 1, 1, 0, nullptr), 0);
  ASSERT_EQ(olksFIRSetTaps_64fc(b.data(), s), 0);
  ASSERT_EQ(olksFIR_64fc(x.data(), y1.data(), 700, s), 0);
  ASSERT_EQ(olksFIR_64fc(x.data(), y2.data(), 700, t), 0);
  for (int i = 0; i < 1400; ++i) {
    ASSERT_EQ(y1[i].re, y2[i].re) << i;
    ASSERT_EQ(y1[i].im, y2[i].im) << i;
  }
  std::vector<Olk64fc> back(L);
  ASSERT_EQ(olksFIRGetTaps_64fc(s, back.data()), 0);
  for (int i = 0; i < L; ++i) ASSERT_EQ(back[i].re, b[i].re);
  EXPECT_EQ(olksFIRFree_64fc(s), 0);
  EXPECT_EQ(olksFIRFree_64fc(t), 0);
}

}  // namespace

namespace {

// 64fc taps: every output adds its terms from the oldest input sample to the newest, each term as
// re = (re + xr*hr) - xi*hi and im = (im + xr*hi) + xi*hr in double; block kernel, tail, head and region
// all follow it, so arbitrary doubles give these exact bits in any split.
TEST(FirmrCplxAccept, DoubleTapsAddInTheStatedOrder) {
  const Cfg cfgs[] = {{10, 3, 1, 2, 1}, {31, 1, 0, 4, 3}, {64, 4, 3, 1, 0}, {7, 1, 0, 1, 0}, {17, 3, 2, 7, 6}};
  const std::vector<int> calls = {1, 4, 2, 801, 9, 3};
  std::int64_t total = 0;
  for (int n : calls) total += n;
  std::mt19937 g(21);
  std::uniform_real_distribution<double> u(-1, 1);
  for (const Cfg c : cfgs) {
    SCOPED_TRACE(testing::Message() << "L " << c.L << " U " << c.U << " D " << c.D);
    std::vector<Olk64fc> h(c.L), x(total * c.D), y(total * c.U);
    for (auto& v : h) v = {u(g), u(g)};
    for (auto& v : x) v = {u(g), u(g)};
    OlksFIRState_64fc* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc_64fc(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr), 0);
    std::int64_t in = 0, out = 0;
    for (int n : calls) {
      ASSERT_EQ(olksFIR_64fc(x.data() + in, y.data() + out, n, s), 0);
      in += static_cast<std::int64_t>(n) * c.D;
      out += static_cast<std::int64_t>(n) * c.U;
    }
    EXPECT_EQ(olksFIRFree_64fc(s), 0);
    for (std::int64_t m = 0; m < total * c.U; ++m) {
      double re = 0, im = 0;
      for (int j = c.L - 1; j >= 0; --j) {  // oldest sample first
        const std::int64_t t = m * c.D + c.down - c.up - j;
        if (((t % c.U) + c.U) % c.U != 0 || t < 0) continue;
        const Olk64fc v = x[t / c.U];
        re = (re + v.re * h[j].re) - v.im * h[j].im;
        im = (im + v.re * h[j].im) + v.im * h[j].re;
      }
      ASSERT_EQ(y[m].re, re) << m;
      ASSERT_EQ(y[m].im, im) << m;
    }
  }
}

}  // namespace

namespace {

// A state size beyond the 32-bit range: -9 from every allocating constructor, *ppState kept (complex).
TEST(FirmrCplxIntAccept, SizesBeyondThirtyTwoBitsAreRefused) {
  const int U = INT32_MAX / 8;
  const Olk64fc t64[1] = {{1, 0}};
  const Olk32fc t32[1] = {{1, 0}};
  const Olk32s ti[2] = {1, 0};
  auto* keep64 = reinterpret_cast<OlksFIRState_64fc*>(0x1230);
  auto* keep32 = reinterpret_cast<OlksFIRState_32fc*>(0x1230);
  OlksFIRState_64fc* p64 = keep64;
  OlksFIRState_32fc* p32 = keep32;
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p64, t64, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc64fc_32fc(&p64, t64, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc64fc_32sc(&p64, t64, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc64fc_16sc(&p64, t64, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc_32fc(&p32, t32, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc32fc_16sc(&p32, t32, 1, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(p64, keep64);
  EXPECT_EQ(p32, keep32);
  int s = 0;
  EXPECT_EQ(olksFIRMRGetStateSize_32fc(1, U, 1, &s), olkStatusNotEnoughMemory);
  OlksFIRState32s_16s* pi = nullptr;
  OlksFIRState32sc_16sc* pc = nullptr;
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s(&pi, ti, 1, 0, U, 0, 1, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc32sc_16sc(&pc, reinterpret_cast<const Olk32sc*>(ti), 1, 0, U, 0, 1, 0, nullptr),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRInitAlloc32s_16s32f(&pi, &t32[0].re, 1, U, 0, 1, 0, nullptr),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRMRGetStateSize32sc_16sc32fc(1, U, 1, &s), olkStatusNotEnoughMemory);
}

}  // namespace

namespace {

// 32fc taps on 32fc data: the block kernel keeps eight single-precision partial sums (even and odd
// positions apart, an odd last position into the odd real and the even imaginary sums, or the even ones
// when U = 1); the tail routine adds each term into two sums. Every output has the bits of one of the two
// orders, an output in the middle of a long call those of the block kernel and the last those of the tail.
TEST(FirmrCplxAccept, SingleTapsAddInTheStatedOrders) {
  const Cfg cfgs[] = {{9, 1, 0, 3, 1}, {10, 1, 0, 2, 0}, {27, 3, 2, 2, 1}, {16, 2, 1, 3, 2}, {5, 2, 0, 1, 0}, {40, 4, 3, 1, 0}};
  std::mt19937 g(31);
  std::uniform_real_distribution<float> u(-1, 1);
  for (const Cfg c : cfgs) {
    SCOPED_TRACE(testing::Message() << "L " << c.L << " U " << c.U << " D " << c.D);
    const int n = 2000;
    const int P = (c.L + c.U - 1) / c.U;
    std::vector<Olk32fc> h(c.L), x(static_cast<std::size_t>(n) * c.D), y(static_cast<std::size_t>(n) * c.U);
    for (auto& v : h) v = {u(g), u(g)};
    for (auto& v : x) v = {u(g), u(g)};
    OlksFIRState_32fc* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc_32fc(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr), 0);
    ASSERT_EQ(olksFIR_32fc(x.data(), y.data(), n, s), 0);
    EXPECT_EQ(olksFIRFree_32fc(s), 0);
    std::int64_t from_block = 0;
    const std::int64_t outs = static_cast<std::int64_t>(n) * c.U;
    for (std::int64_t m = 0; m < outs; ++m) {
      // Window position t pairs the oldest contributing sample with t = 0; zero taps after.
      float p[4] = {0, 0, 0, 0}, q[4] = {0, 0, 0, 0}, re = 0, im = 0;
      int t = 0;
      for (int j = c.L - 1; j >= 0; --j) {
        const std::int64_t k = m * c.D + c.down - c.up - j;
        if (((k % c.U) + c.U) % c.U != 0) continue;
        const Olk32fc v = k >= 0 ? x[k / c.U] : Olk32fc{0, 0};
        const float a = h[j].re, b = -h[j].im;
        const bool odd_last = (P % 2 == 1) && t == P - 1;
        const int pr = odd_last ? (c.U == 1 ? 0 : 2) : 2 * (t % 2), qi = odd_last ? 0 : 2 * (t % 2);
        p[pr] += v.re * a;
        p[pr + 1] += v.im * b;
        q[qi] += v.re * h[j].im;
        q[qi + 1] += v.im * a;
        re = (re + v.re * a) + v.im * b;
        im = (im + v.im * a) - v.re * b;
        ++t;
      }
      const float bre = (p[0] + p[2]) + (p[1] + p[3]), bim = (q[0] + q[2]) + (q[1] + q[3]);
      const bool is_block = y[m].re == bre && y[m].im == bim;
      const bool is_tail = y[m].re == re && y[m].im == im;
      ASSERT_TRUE(is_block || is_tail) << m << " " << y[m].re << " " << bre << " " << re;
      if (m == outs / 2) {
        EXPECT_TRUE(is_block) << m;
      }
      if (m == outs - 1) {
        EXPECT_TRUE(is_tail) << m;
      }
      from_block += is_block;
    }
    EXPECT_GT(from_block, outs / 2);
  }
}

}  // namespace
