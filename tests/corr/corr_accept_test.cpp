// Acceptance rows of convolution and correlation not held by the other tests: the stated orders of
// summation on the direct paths (against written-out models, bit for bit on values where the order
// shows), the double-precision rule of the small correlation kernels, and the path choice computed in
// single precision.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "corr/corr_paths.hpp"
#include "corr_ref.hpp"

using namespace corr_test;

namespace {

// ---- convolution: direct orders ---------------------------------------------------------------------

// The group rule written out: fewer than 8 samples tap by tap; otherwise taps in groups of four, each
// output's group sum ((p0 + p1) + p2) + p3 (xLen a multiple of 4: output j0 + xLen takes
// (p2 + p3) + p1), added into dst.
void group_model(const float* x, int xl, const float* h, int hl, float* d) {
  if (xl < 8) {
    for (int j = 0; j < hl; ++j)
      for (int i = 0; i < xl; ++i) d[i + j] = d[i + j] + x[i] * h[j];
    return;
  }
  for (int j0 = 0; j0 < hl; j0 += 4) {
    const int g = std::min(4, hl - j0);
    for (int k = j0; k < j0 + g - 1 + xl; ++k) {
      float p[4];
      bool has[4];
      for (int t = 0; t < g; ++t) {
        const int i = k - j0 - t;
        has[t] = i >= 0 && i < xl;
        p[t] = has[t] ? x[i] * h[j0 + t] : 0.0f;
      }
      float s;
      if (g == 4 && xl % 4 == 0 && k == j0 + xl) s = (p[2] + p[3]) + p[1];
      else {
        s = p[0];
        for (int t = 1; t < g; ++t) s = s + p[t];
      }
      d[k] = d[k] + s;
    }
  }
}

// The direct path's blocks of 4096 samples of x: each block zeroes the outputs it reaches first, then
// adds its products (single precision by the group rule; double tap by tap, sample by sample).
template <class T> std::vector<T> conv_direct_model(const std::vector<T>& a, const std::vector<T>& b) {
  const auto& x = a.size() >= b.size() ? a : b;
  const auto& h = a.size() >= b.size() ? b : a;
  const int lx = (int)x.size(), lh = (int)h.size();
  std::vector<T> d(lx + lh - 1, T(12345));  // every output must be zeroed before use
  const int step = lx < 4096 ? lx : 4096;
  for (int k = 0; k < lh - 1; ++k) d[k] = 0;
  for (int p = 0; p < lx; p += step) {
    const int n = std::min(step, lx - p);
    for (int k = p + lh - 1; k < p + lh - 1 + n; ++k) d[k] = 0;
    if constexpr (std::is_same_v<T, float>) {
      group_model(x.data() + p, n, h.data(), lh, d.data() + p);
    } else {
      for (int j = 0; j < lh; ++j)
        for (int i = 0; i < n; ++i) d[p + i + j] = d[p + i + j] + x[p + i] * h[j];
    }
  }
  return d;
}

// Random values (where the order of additions shows in the bits) through the public calls: x the
// longer source (pSrc1 with equal lengths), blocks of 4096 for lx >= 4096, the last block shorter than
// h at 4106 x 31; the 16-bit form by the same float sums converted once.
TEST(ConvAccept, DirectOrderOfSummation) {
  const int rows[][2] = {{7, 40},   {100, 31}, {31, 100}, {20, 20}, {255, 1},  {4095, 31},
                         {4096, 31}, {4097, 31}, {4106, 31}, {31, 4106}, {8292, 31}, {8192, 12}};
  for (const auto& r : rows) {
    const auto a = uniform<float>(r[0], 11 + r[0]), b = uniform<float>(r[1], 13 + r[1]);
    std::vector<float> d(r[0] + r[1] - 1);
    ASSERT_EQ(olksConv_32f(a.data(), r[0], b.data(), r[1], d.data()), 0);
    EXPECT_TRUE(same_bits(d, conv_direct_model(a, b))) << r[0] << " x " << r[1] << " 32f";
    const auto e = uniform<double>(r[0], 17 + r[0]), f = uniform<double>(r[1], 19 + r[1]);
    std::vector<double> g(r[0] + r[1] - 1);
    ASSERT_EQ(olksConv_64f(e.data(), r[0], f.data(), r[1], g.data()), 0);
    EXPECT_TRUE(same_bits(g, conv_direct_model(e, f))) << r[0] << " x " << r[1] << " 64f";
    std::vector<Olk16s> s(r[0]), t(r[1]);
    for (int i = 0; i < r[0]; ++i) s[i] = (Olk16s)std::lround(a[i] * 32767.0f);
    for (int i = 0; i < r[1]; ++i) t[i] = (Olk16s)std::lround(b[i] * 32767.0f);
    std::vector<float> sf(s.begin(), s.end()), tf(t.begin(), t.end());
    const auto m = conv_direct_model(sf, tf);
    std::vector<Olk16s> want(m.size()), got(m.size());
    ASSERT_EQ(olksConvert_32f16s_Sfs(m.data(), want.data(), (int)m.size(), olkRoundNearestEven, 15), 0);
    ASSERT_EQ(olksConv_16s_Sfs(s.data(), r[0], t.data(), r[1], got.data(), 15), 0);
    EXPECT_TRUE(same_bits(got, want)) << r[0] << " x " << r[1] << " 16s";
  }
  // Equal lengths: pSrc1 is x, so the two orders of the sources sum differently.
  const auto a = uniform<float>(24, 5), b = uniform<float>(24, 6);
  std::vector<float> ab(47), ba(47);
  ASSERT_EQ(olksConv_32f(a.data(), 24, b.data(), 24, ab.data()), 0);
  ASSERT_EQ(olksConv_32f(b.data(), 24, a.data(), 24, ba.data()), 0);
  std::vector<float> mab(47, 0.0f), mba(47, 0.0f);
  group_model(a.data(), 24, b.data(), 24, mab.data());
  group_model(b.data(), 24, a.data(), 24, mba.data());
  EXPECT_TRUE(same_bits(ab, mab));
  EXPECT_TRUE(same_bits(ba, mba));
  EXPECT_FALSE(same_bits(ab, ba));  // these values show the order
  // and the blocks of 4096 show in the double sums: one pass over the whole of x sums differently
  const auto x = uniform<double>(8292, 21), h = uniform<double>(31, 22);
  std::vector<double> whole(8322, 0.0);
  for (int j = 0; j < 31; ++j)
    for (int i = 0; i < 8292; ++i) whole[i + j] = whole[i + j] + x[i] * h[j];
  EXPECT_FALSE(same_bits(whole, conv_direct_model(x, h)));
}

// ---- auto-correlation ------------------------------------------------------------------------------

// The double kernels: every lag summed from 0.0 in increasing i; complex: re += re*re, re += im*im,
// im += im(x[i+k])*re(x[i]), im -= re(x[i+k])*im(x[i]). Random values, so the order shows.
template <class T> void auto_double_order() {
  for (int len : {1, 5, 50, 95, 699}) {
    const auto s = uniform<T>(len, 31 + len);
    const int dl = std::min(len, std::is_same_v<T, Olk64f> ? 699 : 95);
    std::vector<T> d(dl);
    if constexpr (std::is_same_v<T, Olk64f>) ASSERT_EQ(olksAutoCorr_64f(s.data(), len, d.data(), dl), 0);
    else ASSERT_EQ(olksAutoCorr_64fc(s.data(), len, d.data(), dl), 0);
    for (int k = 0; k < dl; ++k) {
      if constexpr (std::is_same_v<T, Olk64f>) {
        double v = 0.0;
        for (int i = 0; i + k < len; ++i) v = v + s[i + k] * s[i];
        ASSERT_EQ(d[k], v) << len << " lag " << k;
      } else {
        double re = 0.0, im = 0.0;
        for (int i = 0; i + k < len; ++i) {
          re = re + s[i + k].re * s[i].re;
          re = re + s[i + k].im * s[i].im;
          im = im + s[i + k].im * s[i].re;
          im = im - s[i + k].re * s[i].im;
        }
        ASSERT_EQ(d[k].re, re) << len << " lag " << k;
        ASSERT_EQ(d[k].im, im) << len << " lag " << k;
      }
    }
  }
}
TEST(AutoCorrAccept, DoubleOrder64f) { auto_double_order<Olk64f>(); }
TEST(AutoCorrAccept, DoubleOrder64fc) { auto_double_order<Olk64fc>(); }

// ---- cross-correlation -----------------------------------------------------------------------------

// The double kernels of every region: each output summed from 0.0 in increasing m, complex products
// of conj(pSrc1[m]) and pSrc2[m + k] as separate real and imaginary running sums.
template <class T> void cross_double_order() {
  const int lens[][2] = {{37, 11}, {11, 37}, {20, 20}, {1, 9}, {9, 1}};
  for (const auto& L : lens) {
    const auto a = uniform<T>(L[0], 41 + L[0]), b = uniform<T>(L[1], 43 + L[1]);
    const int low = -(L[0] + 2), dl = L[0] + L[1] + 3;
    std::vector<T> d(dl);
    if constexpr (std::is_same_v<T, Olk64f>) ASSERT_EQ(olksCrossCorr_64f(a.data(), L[0], b.data(), L[1], d.data(), dl, low), 0);
    else ASSERT_EQ(olksCrossCorr_64fc(a.data(), L[0], b.data(), L[1], d.data(), dl, low), 0);
    for (int n = 0; n < dl; ++n) {
      const int k = low + n;
      double re = 0.0, im = 0.0;
      for (int m = 0; m < L[0]; ++m) {
        if (m + k < 0 || m + k >= L[1]) continue;
        if constexpr (std::is_same_v<T, Olk64f>) {
          re = re + a[m] * b[m + k];
        } else {
          re = re + b[m + k].re * a[m].re;
          re = re + b[m + k].im * a[m].im;
          im = im + b[m + k].im * a[m].re;
          im = im - b[m + k].re * a[m].im;
        }
      }
      const auto got = as_c(d[n]);
      ASSERT_EQ(got.real(), re) << L[0] << "," << L[1] << " lag " << k;
      ASSERT_EQ(got.imag(), im) << L[0] << "," << L[1] << " lag " << k;
    }
  }
}
TEST(CrossCorrAccept, DoubleOrder64f) { cross_double_order<Olk64f>(); }
TEST(CrossCorrAccept, DoubleOrder64fc) { cross_double_order<Olk64fc>(); }

// Small falling and rising kernels (32f: n < 7 or count < 6; 32fc: n < 3 or count < 3) and the small
// auto-correlation (srcLen < 7 or n < 6; complex < 3) sum exact products in double and round once:
// 2^24 + 1 + 1 gives 2^24 + 2, where single-precision running sums would give 2^24.
TEST(CorrAccept, SmallKernelsSumInDouble) {
  const float big = 16777216.0f, want = 16777218.0f;
  struct Row { const char* name; std::vector<float> a, b; int low; };
  const Row rows[] = {
      {"falling n 3", {1, 1, 1}, {big, 1, 1}, 0},
      {"falling count 1 of n 9", {1, 1, 1, 0, 0, 0, 0, 0, 0}, {big, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
      {"rising n 3", {0, 1, 1, 1}, {big, 1, 1, 0, 0, 0, 0, 0}, -1},
      {"rising count 1 of n 9", {0, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {big, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
  };
  for (const auto& r : rows) {
    float d = -1.0f;
    ASSERT_EQ(olksCrossCorr_32f(r.a.data(), (int)r.a.size(), r.b.data(), (int)r.b.size(), &d, 1, r.low), 0);
    EXPECT_EQ(d, want) << r.name << " 32f";
    std::vector<Olk32fc> ca(r.a.size()), cb(r.b.size());
    for (std::size_t i = 0; i < ca.size(); ++i) ca[i] = {r.a[i], 0.0f};
    for (std::size_t i = 0; i < cb.size(); ++i) cb[i] = {0.0f, r.b[i]};
    Olk32fc e{-1.0f, -1.0f};
    ASSERT_EQ(olksCrossCorr_32fc(ca.data(), (int)ca.size(), cb.data(), (int)cb.size(), &e, 1, r.low), 0);
    EXPECT_EQ(e.re, 0.0f) << r.name << " 32fc";
    EXPECT_EQ(e.im, want) << r.name << " 32fc";
  }
  // auto-correlation lag 0 of [4096, 1, 1]: 2^24 + 1 + 1
  const std::vector<float> s = {4096.0f, 1.0f, 1.0f};
  std::vector<float> d(3);
  ASSERT_EQ(olksAutoCorr_32f(s.data(), 3, d.data(), 3), 0);
  EXPECT_EQ(d[0], want);
  const std::vector<Olk32fc> c = {{4096.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
  std::vector<Olk32fc> e(1);
  ASSERT_EQ(olksAutoCorr_32fc(c.data(), 3, e.data(), 1), 0);
  EXPECT_EQ(e[0].re, want);
  EXPECT_EQ(e[0].im, 0.0f);
}

// The path choice in single precision: E = 45127 lags of 1673 x 196608 give
// E * minLen = 75497471, which rounds to 75497472 = 384 * maxLen in single precision, so T = 384 and
// the FFT path, though the exact quotient is below 384; one lag fewer stays direct.
TEST(CrossCorrAccept, PathChoiceInSinglePrecision) {
  const int l1 = 1673, l2 = 196608;
  std::vector<Olk32f> a(l1, 0.0f), b(l2, 0.0f);
  a[0] = 1.0f;
  b[5] = 2.0f;
  for (int dl : {45126, 45127}) {
    std::vector<Olk32f> d(dl, -1.0f);
    Spy::reset();
    ASSERT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), l1, b.data(), l2, d.data(), dl, 0, 0)), 0);
    EXPECT_EQ(Spy::inits.load(), dl == 45127 ? 1 : 0) << dl;
    EXPECT_NEAR(d[5], 2.0f, 1e-5f) << dl;  // the FFT path within its rounding
    EXPECT_NEAR(d[6], 0.0f, 1e-5f) << dl;
  }
}

}  // namespace
