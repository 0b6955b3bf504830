// Streaming two-band wavelet transforms through the public header: the worked example, the band rules
// of the Parts (forward L = 1 d = 0, L = 2 d = -1, L = 3 d = 2, d > n; inverse d = -1 = d = 1, L = 1,
// L = 4, L = 2 d = 3), random taps and offsets against a double model of the definitions over several
// call splits, delay-line exchange, the integer chunking and saturation, and the error rules.
// Tolerance: single-precision sums of up to 9 products, compared with 1e-6 of the sum of |terms|.
#include "harness/harness.hpp"
#include "xform/wt_inputs.hpp"

namespace olks::test {
namespace {

// out[k] = sum_j h[j] x[2k - d - j]; x has the delay line (len D) in front: x[-D..-1] = dly.
std::vector<double> fwd_model(const std::vector<float>& h, int d, const std::vector<float>& dly,
                              const std::vector<float>& x, std::vector<double>* mag = nullptr) {
  const int L = static_cast<int>(h.size()), D = static_cast<int>(dly.size());
  const auto at = [&](long i) -> double { return i >= 0 ? x[i] : (i >= -D ? dly[D + i] : 0.0); };
  std::vector<double> y(x.size() / 2);
  if (mag) mag->assign(y.size(), 0);
  for (std::size_t k = 0; k < y.size(); ++k)
    for (int j = 0; j < L; ++j) {
      const double t = h[j] * at(2 * static_cast<long>(k) - d - j);
      y[k] += t;
      if (mag) (*mag)[k] += std::fabs(t);
    }
  return y;
}

// y[t] = sum of g[j] s[(t - j - e)/2] over t - j - e even.
std::vector<double> inv_model(const std::vector<float>& g, int d, const std::vector<float>& dly,
                              const std::vector<float>& s, std::vector<double>* mag = nullptr) {
  const int L = static_cast<int>(g.size()), D = static_cast<int>(dly.size()), e = d == -1 ? 1 : d;
  const auto at = [&](long i) -> double { return i >= 0 ? s[i] : (i >= -D ? dly[D + i] : 0.0); };
  std::vector<double> y(2 * s.size());
  if (mag) mag->assign(y.size(), 0);
  for (long t = 0; t < static_cast<long>(y.size()); ++t)
    for (int j = 0; j < L; ++j) {
      const long q = t - j - e;
      if (q % 2 != 0) continue;
      const double v = g[j] * at(q / 2 - (q < 0 && q % 2 ? 1 : 0));
      y[t] += v;
      if (mag) (*mag)[t] += std::fabs(v);
    }
  return y;
}

int fwd_dly(int L, int d) { const int n = d == -1 ? L - 2 : L + d - 1; return n > 0 ? n : 0; }
int inv_dly(int L, int d) { return d == -1 ? L / 2 : (L + d - 1) / 2; }

struct Fwd {
  OlksWTFwdState_32f* s = nullptr;
  Fwd(const std::vector<float>& hl, int dl, const std::vector<float>& hh, int dh) {
    EXPECT_EQ(olksWTFwdInitAlloc_32f(&s, hl.data(), static_cast<int>(hl.size()), dl, hh.data(), static_cast<int>(hh.size()), dh), 0);
  }
  ~Fwd() { if (s) { EXPECT_EQ(olksWTFwdFree_32f(s), 0); } }
};
struct Inv {
  OlksWTInvState_32f* s = nullptr;
  Inv(const std::vector<float>& gl, int dl, const std::vector<float>& gh, int dh) {
    EXPECT_EQ(olksWTInvInitAlloc_32f(&s, gl.data(), static_cast<int>(gl.size()), dl, gh.data(), static_cast<int>(gh.size()), dh), 0);
  }
  ~Inv() { if (s) { EXPECT_EQ(olksWTInvFree_32f(s), 0); } }
};

TEST(Wavelet, WorkedExample) {
  Fwd f({0.5f, 0.5f}, -1, {0.5f, -0.5f}, -1);
  const float x[4] = {1, 3, 2, 6};
  float lo[2], hi[2];
  ASSERT_EQ(olksWTFwd_32f(x, lo, hi, 2, f.s), 0);
  EXPECT_EQ(lo[0], 2.0f); EXPECT_EQ(lo[1], 4.0f); EXPECT_EQ(hi[0], 1.0f); EXPECT_EQ(hi[1], 2.0f);
  Inv v({1, 1}, 0, {-1, 1}, 0);
  float y[4];
  ASSERT_EQ(olksWTInv_32f(lo, hi, 2, y, v.s), 0);
  EXPECT_EQ(y[0], 1.0f); EXPECT_EQ(y[1], 3.0f); EXPECT_EQ(y[2], 2.0f); EXPECT_EQ(y[3], 6.0f);
}

TEST(Wavelet, ForwardBandRows) {
  const auto x = rnd(8, 1);
  {  // L = 1, d = 0: h0 x[2k]; empty delay line
    Fwd f({3.0f}, 0, {0.5f, 0.25f}, -1);
    float lo[4], hi[4];
    ASSERT_EQ(olksWTFwd_32f(x.data(), lo, hi, 4, f.s), 0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(lo[k], 3.0f * x[2 * k]);
      EXPECT_EQ(hi[k], static_cast<float>(0.5 * x[2 * k + 1] + 0.25 * x[2 * k]));  // L = 2, d = -1
    }
    EXPECT_EQ(olksWTFwdSetDlyLine_32f(f.s, nullptr, x.data()), olkStatusNullPointer);  // empty, but needed
    EXPECT_EQ(olksWTFwdGetDlyLine_32f(f.s, lo, nullptr), olkStatusNullPointer);
    float none_l = 7, none_h = 7;
    EXPECT_EQ(olksWTFwdGetDlyLine_32f(f.s, &none_l, &none_h), 0);
    EXPECT_EQ(none_l, 7.0f); EXPECT_EQ(none_h, 7.0f);
  }
  {  // L = 3, d = 2: 4 delay values; first output h0 D[2] + h1 D[1] + h2 D[0]
    const std::vector<float> h{1.0f, 10.0f, 100.0f};
    Fwd f(h, 2, h, 2);
    const float D[4] = {1, 2, 3, 4};
    ASSERT_EQ(olksWTFwdSetDlyLine_32f(f.s, D, D), 0);
    float lo[4], hi[4];
    ASSERT_EQ(olksWTFwd_32f(x.data(), lo, hi, 4, f.s), 0);
    EXPECT_EQ(lo[0], 1.0f * 3 + 10.0f * 2 + 100.0f * 1);
    const auto want = fwd_model(h, 2, {1, 2, 3, 4}, x);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(lo[k], want[k], 1e-4) << k;
    float got[4];
    ASSERT_EQ(olksWTFwdGetDlyLine_32f(f.s, got, got), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], x[4 + i]);  // the last L + d - 1 inputs
  }
  {  // d larger than the call's input: a FIFO of d samples
    const std::vector<float> h{1.0f, 0.5f};
    Fwd f(h, 9, h, 9);
    std::vector<float> all;
    std::vector<double> got;
    for (int call = 0; call < 8; ++call) {
      const auto xs = rnd(4, 10 + call);
      all.insert(all.end(), xs.begin(), xs.end());
      float lo[2], hi[2];
      ASSERT_EQ(olksWTFwd_32f(xs.data(), lo, hi, 2, f.s), 0);
      got.push_back(lo[0]); got.push_back(lo[1]);
    }
    const auto want = fwd_model(h, 9, {}, all);
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << k;
  }
}

TEST(Wavelet, InverseBandRows) {
  const auto s = rnd(6, 2);
  {  // d = -1 equals d = 1, same delay-line length
    const auto g = rnd(5, 3);
    Inv a(g, -1, g, 1), b(g, 1, g, -1);
    std::vector<float> ya(12), yb(12);
    ASSERT_EQ(olksWTInv_32f(s.data(), s.data(), 6, ya.data(), a.s), 0);
    ASSERT_EQ(olksWTInv_32f(s.data(), s.data(), 6, yb.data(), b.s), 0);
    EXPECT_TRUE(vectors_match(ya, yb));
    float da[4], db[4];
    ASSERT_EQ(olksWTInvGetDlyLine_32f(a.s, da, da + 2), 0);
    ASSERT_EQ(olksWTInvGetDlyLine_32f(b.s, db, db + 2), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(da[i], db[i]);
  }
  {  // L = 1, d = 0: g0 s[m] at even positions, 0 (low) or unchanged (high) at odd ones
    Inv v({2.0f}, 0, {3.0f}, 0);
    std::vector<float> y(12);
    ASSERT_EQ(olksWTInv_32f(s.data(), s.data(), 6, y.data(), v.s), 0);
    for (int m = 0; m < 6; ++m) {
      EXPECT_EQ(y[2 * m], 2.0f * s[m] + 3.0f * s[m]);
      EXPECT_EQ(y[2 * m + 1], 0.0f);
    }
  }
  {  // L = 4, d = 0: y0 = g0 s0 + g2 s-1, y1 = g1 s0 + g3 s-1; one delay value
    const std::vector<float> g{1, 10, 100, 1000}, z{0, 0, 0, 0};
    Inv v(g, 0, z, 0);
    const float D = 5.0f, Dz[2] = {0, 0};
    ASSERT_EQ(olksWTInvSetDlyLine_32f(v.s, &D, Dz), 0);
    std::vector<float> y(12);
    ASSERT_EQ(olksWTInv_32f(s.data(), s.data(), 6, y.data(), v.s), 0);
    EXPECT_FLOAT_EQ(y[0], 1 * s[0] + 100 * 5.0f);
    EXPECT_FLOAT_EQ(y[1], 10 * s[0] + 1000 * 5.0f);
  }
  {  // L = 2, d = 3: y[2m] = g1 s[m-2], y[2m+1] = g0 s[m-1]; two delay values
    const std::vector<float> g{3, 7}, z{0, 0};
    Inv v(g, 3, z, 0);
    const float D[2] = {11, 13}, Dz[1] = {0};
    ASSERT_EQ(olksWTInvSetDlyLine_32f(v.s, D, Dz), 0);
    std::vector<float> y(12);
    ASSERT_EQ(olksWTInv_32f(s.data(), s.data(), 6, y.data(), v.s), 0);
    const auto at = [&](int i) { return i >= 0 ? s[i] : D[2 + i]; };
    for (int m = 0; m < 6; ++m) {
      EXPECT_FLOAT_EQ(y[2 * m], 7 * at(m - 2)) << m;
      EXPECT_FLOAT_EQ(y[2 * m + 1], 3 * at(m - 1)) << m;
    }
  }
}

// Random taps and offsets, several call splits and destination offsets, against the double models.
TEST(Wavelet, RandomTapsAgainstModel) {
  const std::vector<std::vector<int>> splits{{200}, {1, 199}, {7, 13, 80, 100}, {3, 3, 3, 191}, {64, 64, 72}};
  for (int L = 1; L <= 9; ++L) {
    for (int d = -1; d <= 5; ++d) {
      const auto hl = rnd(L, 100 * L + d + 1), hh = rnd(L + 1, 100 * L + d + 50);
      const int dh = (d + 2) % 7 - 1;
      const auto x = rnd(400, L * 7 + d);
      const auto wl = fwd_model(hl, d, {}, x), wh = fwd_model(hh, dh, {}, x);
      std::vector<double> ml, mh;
      fwd_model(hl, d, {}, x, &ml);
      fwd_model(hh, dh, {}, x, &mh);
      for (const auto& split : splits) {
        for (std::size_t off : {0, 4, 8, 12}) {
          Fwd f(hl, d, hh, dh);
          Guarded<float> lo(200, off), hi(200, (off + 4) % 16);
          int at = 0;
          for (int part : split) {
            ASSERT_EQ(olksWTFwd_32f(x.data() + 2 * at, lo.data() + at, hi.data() + at, part, f.s), 0);
            at += part;
          }
          const auto gl = lo.vec(), gh = hi.vec();
          for (int k = 0; k < 200; ++k) {
            ASSERT_NEAR(gl[k], wl[k], 1e-6 * (ml[k] + 1e-30)) << "L " << L << " d " << d << " k " << k;
            ASSERT_NEAR(gh[k], wh[k], 1e-6 * (mh[k] + 1e-30)) << "L " << L + 1 << " d " << dh << " k " << k;
          }
          ASSERT_TRUE(lo.intact() && hi.intact());
          std::vector<float> dl(fwd_dly(L, d) + 1), dhv(fwd_dly(L + 1, dh) + 1);
          ASSERT_EQ(olksWTFwdGetDlyLine_32f(f.s, dl.data(), dhv.data()), 0);
          for (int i = 0; i < fwd_dly(L, d); ++i) ASSERT_EQ(dl[i], x[400 - fwd_dly(L, d) + i]);
          for (int i = 0; i < fwd_dly(L + 1, dh); ++i) ASSERT_EQ(dhv[i], x[400 - fwd_dly(L + 1, dh) + i]);
        }
      }
      // Inverse with the same taps as synthesis filters.
      const auto s = rnd(200, L * 11 + d), s2 = rnd(200, L * 13 + d);
      std::vector<double> ma, mb;
      const auto ya = inv_model(hl, d, {}, s, &ma), yb = inv_model(hh, dh, {}, s2, &mb);
      for (const auto& split : splits) {
        for (std::size_t off : {0, 4, 8, 12}) {
          Inv v(hl, d, hh, dh);
          Guarded<float> y(400, off);
          int at = 0;
          for (int part : split) {
            ASSERT_EQ(olksWTInv_32f(s.data() + at, s2.data() + at, part, y.data() + 2 * at, v.s), 0);
            at += part;
          }
          const auto got = y.vec();
          for (int t = 0; t < 400; ++t)
            ASSERT_NEAR(got[t], ya[t] + yb[t], 1e-6 * (ma[t] + mb[t] + 1e-30)) << "L " << L << " d " << d << " t " << t;
          ASSERT_TRUE(y.intact());
          std::vector<float> dl(inv_dly(L, d) + 1), dhv(inv_dly(L + 1, dh) + 1);
          ASSERT_EQ(olksWTInvGetDlyLine_32f(v.s, dl.data(), dhv.data()), 0);
          for (int i = 0; i < inv_dly(L, d); ++i) ASSERT_EQ(dl[i], s[200 - inv_dly(L, d) + i]);
          for (int i = 0; i < inv_dly(L + 1, dh); ++i) ASSERT_EQ(dhv[i], s2[200 - inv_dly(L + 1, dh) + i]);
        }
      }
    }
  }
}

// Set then Get returns the values; a transform after Set sees them as the last inputs.
TEST(Wavelet, DelayLineExchange) {
  for (int L = 1; L <= 6; ++L) {
    for (int d = -1; d <= 4; ++d) {
      const auto h = rnd(L, L * 10 + d + 3);
      const int nf = fwd_dly(L, d), ni = inv_dly(L, d);
      const auto D = rnd(static_cast<std::size_t>(std::max(nf, ni)) + 1, 77 + L + d);
      const auto x = rnd(40, 5);
      {
        Fwd f(h, d, h, d);
        ASSERT_EQ(olksWTFwdSetDlyLine_32f(f.s, D.data(), D.data()), 0);
        std::vector<float> g(nf + 1, -9.0f);
        ASSERT_EQ(olksWTFwdGetDlyLine_32f(f.s, g.data(), g.data()), 0);
        for (int i = 0; i < nf; ++i) ASSERT_EQ(g[i], D[i]) << L << " " << d;
        std::vector<float> lo(20), hi(20);
        ASSERT_EQ(olksWTFwd_32f(x.data(), lo.data(), hi.data(), 20, f.s), 0);
        std::vector<double> m;
        const auto want = fwd_model(h, d, std::vector<float>(D.begin(), D.begin() + nf), x, &m);
        for (int k = 0; k < 20; ++k) ASSERT_NEAR(lo[k], want[k], 1e-6 * m[k] + 1e-30) << L << " " << d << " " << k;
      }
      {
        Inv v(h, d, h, d);
        ASSERT_EQ(olksWTInvSetDlyLine_32f(v.s, D.data(), D.data()), 0);
        std::vector<float> g(ni + 1, -9.0f);
        ASSERT_EQ(olksWTInvGetDlyLine_32f(v.s, g.data(), g.data()), 0);
        for (int i = 0; i < ni; ++i) ASSERT_EQ(g[i], D[i]) << L << " " << d;
        std::vector<float> y(80);
        ASSERT_EQ(olksWTInv_32f(x.data(), x.data(), 40, y.data(), v.s), 0);
        std::vector<double> m;
        const auto want = inv_model(h, d, std::vector<float>(D.begin(), D.begin() + ni), x, &m);
        for (int t = 0; t < 80; ++t) ASSERT_NEAR(y[t], 2 * want[t], 2e-6 * m[t] + 1e-30) << L << " " << d << " " << t;
      }
    }
  }
}

// Integer forms: chunks of 1024 inputs (forward) and 512 values per band (inverse).
TEST(Wavelet, IntegerForms) {
  const std::vector<float> hl{0.25f, 0.5f, 0.25f}, hh{-0.5f, 1.0f, -0.5f};
  for (int n : {1, 511, 512, 513, 1024, 1500}) {
    std::vector<Olk16s> x16(2 * n);
    std::mt19937_64 g(n);
    for (auto& v : x16) v = static_cast<Olk16s>(g());
    std::vector<float> xf(x16.begin(), x16.end());
    OlksWTFwdState_16s32f* s = nullptr;
    ASSERT_EQ(olksWTFwdInitAlloc_16s32f(&s, hl.data(), 3, 0, hh.data(), 3, 1), 0);
    Fwd f(hl, 0, hh, 1);
    std::vector<float> li(n), hi(n), lf(n), hf(n);
    ASSERT_EQ(olksWTFwd_16s32f(x16.data(), li.data(), hi.data(), n, s), 0);
    ASSERT_EQ(olksWTFwd_32f(xf.data(), lf.data(), hf.data(), n, f.s), 0);
    for (int k = 0; k < n; ++k) {  // equal up to the last bits where a chunk boundary moves a path
      ASSERT_NEAR(li[k], lf[k], 1e-6 * 65536) << n << " " << k;
      ASSERT_NEAR(hi[k], hf[k], 1e-6 * 131072) << n << " " << k;
    }
    EXPECT_EQ(olksWTFwdFree_16s32f(s), 0);
  }
  // Inverse to 8u: saturation and rounding to nearest even (g = 1 at even outputs only).
  OlksWTInvState_32f8u* v = nullptr;
  const float one = 1.0f, zero = 0.0f;
  ASSERT_EQ(olksWTInvInitAlloc_32f8u(&v, &one, 1, 0, &zero, 1, 0), 0);
  const float lo[3] = {-3.7f, 300.2f, 2.5f}, hz[3] = {0, 0, 0};
  Olk8u y[6];
  ASSERT_EQ(olksWTInv_32f8u(lo, hz, 3, y, v), 0);
  EXPECT_EQ(y[0], 0); EXPECT_EQ(y[2], 255); EXPECT_EQ(y[4], 2); EXPECT_EQ(y[1], 0);
  EXPECT_EQ(olksWTInvFree_32f8u(v), 0);
  for (int n : {1, 512, 513, 1100}) {
    const auto a = rnd(n, 3), b = rnd(n, 4);
    std::vector<float> sa(a), sb(b);
    for (auto& e : sa) e *= 30000.0f;
    for (auto& e : sb) e *= 30000.0f;
    OlksWTInvState_32f16s* vi = nullptr;
    ASSERT_EQ(olksWTInvInitAlloc_32f16s(&vi, hl.data(), 3, 0, hh.data(), 3, 1), 0);
    Inv vf(hl, 0, hh, 1);
    std::vector<Olk16s> yi(2 * n);
    std::vector<float> yf(2 * n);
    ASSERT_EQ(olksWTInv_32f16s(sa.data(), sb.data(), n, yi.data(), vi), 0);
    ASSERT_EQ(olksWTInv_32f(sa.data(), sb.data(), n, yf.data(), vf.s), 0);
    for (int t = 0; t < 2 * n; ++t) {
      const float c = std::min(32767.0f, std::max(-32768.0f, yf[t]));
      ASSERT_NEAR(yi[t], c, 0.5 + 1e-6 * 65536) << n << " " << t;
    }
    EXPECT_EQ(olksWTInvFree_32f16s(vi), 0);
  }
}

TEST(Wavelet, Errors) {
  const float h[2] = {1, 1};
  OlksWTFwdState_32f* f = reinterpret_cast<OlksWTFwdState_32f*>(&f);  // a value that must stay
  OlksWTFwdState_32f* const keep = f;
  EXPECT_EQ(olksWTFwdInitAlloc_32f(nullptr, h, 2, 0, h, 2, 0), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, nullptr, 2, 0, h, 2, 0), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 0, 0, nullptr, 2, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2, -2, nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2, -2, h, 0, 0), olkStatusBadDataSize);  // lengths before offsets
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2, -2, h, 2, 0), olkStatusBadWaveletOffset);
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2, 0, h, 2, -3), olkStatusBadWaveletOffset);
  EXPECT_EQ(f, keep);
  // Taps whose tables cannot be had: -9 and a null state.
  EXPECT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2147483647, 0, h, 2, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(f, nullptr);
  OlksWTInvState_32f* vi = nullptr;
  EXPECT_EQ(olksWTInvInitAlloc_32f(&vi, h, 2, 0, h, 2, 2147483647), olkStatusNotEnoughMemory);
  EXPECT_EQ(vi, nullptr);

  ASSERT_EQ(olksWTFwdInitAlloc_32f(&f, h, 2, -1, h, 2, -1), 0);
  ASSERT_EQ(olksWTInvInitAlloc_32f(&vi, h, 2, 0, h, 2, 0), 0);
  const float x[4] = {1, 2, 3, 4};
  float lo[2] = {9, 9}, hi[2] = {9, 9}, y[4] = {9, 9, 9, 9};
  // Wrong kind: -17, and the state keeps working.
  EXPECT_EQ(olksWTInvFree_32f(reinterpret_cast<OlksWTInvState_32f*>(f)), olkStatusContextMismatch);
  EXPECT_EQ(olksWTFwdFree_16s32f(reinterpret_cast<OlksWTFwdState_16s32f*>(f)), olkStatusContextMismatch);
  EXPECT_EQ(olksWTFwdFree_32f(reinterpret_cast<OlksWTFwdState_32f*>(vi)), olkStatusContextMismatch);
  EXPECT_EQ(olksWTFwd_8u32f(reinterpret_cast<const Olk8u*>(x), lo, hi, 2, reinterpret_cast<OlksWTFwdState_8u32f*>(f)), olkStatusContextMismatch);
  EXPECT_EQ(olksWTFwd_32f(x, lo, hi, 2, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwd_32f(nullptr, lo, hi, 0, f), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwd_32f(x, lo, nullptr, 2, f), olkStatusNullPointer);
  EXPECT_EQ(olksWTFwd_32f(x, lo, hi, 0, f), olkStatusBadDataSize);
  EXPECT_EQ(olksWTInv_32f(lo, hi, 0, nullptr, vi), olkStatusBadDataSize);  // length before destination
  EXPECT_EQ(olksWTInv_32f(lo, hi, 1, nullptr, vi), olkStatusNullPointer);
  EXPECT_EQ(olksWTInv_32f(nullptr, hi, 1, y, vi), olkStatusNullPointer);
  EXPECT_EQ(olksWTInvSetDlyLine_32f(vi, nullptr, h), olkStatusNullPointer);
  EXPECT_EQ(olksWTInvGetDlyLine_32f8u(reinterpret_cast<OlksWTInvState_32f8u*>(vi), lo, hi), olkStatusContextMismatch);
  EXPECT_EQ(lo[0], 9.0f); EXPECT_EQ(y[0], 9.0f);
  ASSERT_EQ(olksWTFwd_32f(x, lo, hi, 2, f), 0);
  EXPECT_EQ(lo[0], 3.0f);
  EXPECT_EQ(olksWTFwdFree_32f(f), 0);
  EXPECT_EQ(olksWTInvFree_32f(vi), 0);
}

// Every constructor with a band of 2^31 - 1 taps, or an offset of 2^31 - 1: the band sizes (ceil(L/2)
// and the rings) are counted in 64 bits and the tables cannot be had: -9 and a null state (no
// overflow; the sanitizer build runs this too). The taps are never read before the tables exist.
template <class S>
using WTInit = OlkStatus (*)(S**, const Olk32f*, int, int, const Olk32f*, int, int);

template <class S>
void expect_memory_short(WTInit<S> init, const char* name) {
  const float h[2] = {1, 1};
  const int big = 2147483647;
  struct Args { int ll, ol, lh, oh; };
  for (const Args a : {Args{big, 0, 2, 0}, Args{2, 0, big, -1}, Args{big, 1, big, 1}, Args{2, big, 2, 0}, Args{2, 0, 2, big}}) {
    S* st = reinterpret_cast<S*>(&st);
    EXPECT_EQ(init(&st, h, a.ll, a.ol, h, a.lh, a.oh), olkStatusNotEnoughMemory) << name << " " << a.ll << " " << a.ol << " " << a.lh << " " << a.oh;
    EXPECT_EQ(st, nullptr) << name;
  }
}

TEST(Wavelet, LengthsNearIntMax) {
  expect_memory_short<OlksWTFwdState_32f>(olksWTFwdInitAlloc_32f, "fwd 32f");
  expect_memory_short<OlksWTFwdState_8u32f>(olksWTFwdInitAlloc_8u32f, "fwd 8u32f");
  expect_memory_short<OlksWTFwdState_8s32f>(olksWTFwdInitAlloc_8s32f, "fwd 8s32f");
  expect_memory_short<OlksWTFwdState_16u32f>(olksWTFwdInitAlloc_16u32f, "fwd 16u32f");
  expect_memory_short<OlksWTFwdState_16s32f>(olksWTFwdInitAlloc_16s32f, "fwd 16s32f");
  expect_memory_short<OlksWTInvState_32f>(olksWTInvInitAlloc_32f, "inv 32f");
  expect_memory_short<OlksWTInvState_32f8u>(olksWTInvInitAlloc_32f8u, "inv 32f8u");
  expect_memory_short<OlksWTInvState_32f8s>(olksWTInvInitAlloc_32f8s, "inv 32f8s");
  expect_memory_short<OlksWTInvState_32f16u>(olksWTInvInitAlloc_32f16u, "inv 32f16u");
  expect_memory_short<OlksWTInvState_32f16s>(olksWTInvInitAlloc_32f16s, "inv 32f16s");
}

}  // namespace
}  // namespace olks::test
