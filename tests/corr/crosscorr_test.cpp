// Cross-correlation through the public calls; kernels (scalar rule against the SSE2 body), path
// choices and failures through the internal templates.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "corr/corr_paths.hpp"
#include "corr_ref.hpp"

using namespace corr_test;
using olks::corr::XKind;

namespace {

template <class T> OlkStatus call(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& d, int low) {
  const int la = (int)a.size(), lb = (int)b.size(), n = (int)d.size();
  if constexpr (std::is_same_v<T, Olk32f>) return olksCrossCorr_32f(a.data(), la, b.data(), lb, d.data(), n, low);
  else if constexpr (std::is_same_v<T, Olk64f>) return olksCrossCorr_64f(a.data(), la, b.data(), lb, d.data(), n, low);
  else if constexpr (std::is_same_v<T, Olk32fc>) return olksCrossCorr_32fc(a.data(), la, b.data(), lb, d.data(), n, low);
  else return olksCrossCorr_64fc(a.data(), la, b.data(), lb, d.data(), n, low);
}

// Windows over every region for several length pairs: small integers give exact sums on the direct
// path; on the FFT path (marked by the policy) a bound relative to sum |products|.
template <class T> void check_type(double tol) {
  const int lens[][2] = {{1, 1}, {1, 9}, {9, 1}, {5, 5}, {7, 20}, {20, 7}, {64, 64}, {300, 1000}, {1000, 300}, {1000, 1000}};
  for (const auto& L : lens) {
    const int l1 = L[0], l2 = L[1];
    const int lows[] = {-(l1 + 5), -(l1 - 1), -(l1 / 2), 0, l2 / 3, l2 - 1, l2 + 2};
    // the transform's rounding is spread over all lags: bound relative to the largest sum |products|
    double top = 0;
    {
      const auto a1 = uniform<T>(l1, l1 * 7 + 1), b1 = uniform<T>(l2, l2 * 5 + 2);
      for (int k = 1 - l1; k < l2; ++k) {
        std::complex<double> v;
        double mag;
        xcorr_ref(a1, b1, k, v, mag);
        top = std::max(top, mag);
      }
    }
    for (int low : lows)
      for (int dl : {1, 3, 8, l1 + l2 - 1, l1 + l2 + 9, 700}) {
        const auto a0 = small_ints<T>(l1, l1 * 7 + 1), b0 = small_ints<T>(l2, l2 * 5 + 2);
        const auto a1 = uniform<T>(l1, l1 * 7 + 1), b1 = uniform<T>(l2, l2 * 5 + 2);
        Spy::reset();
        std::vector<T> d(dl);
        const bool fft0 = [&] {
          std::vector<T> probe(dl);
          (void)olks::corr::cross_run<T, Spy>(a0.data(), l1, b0.data(), l2, probe.data(), dl, low, 0);
          return Spy::inits.load() > 0;
        }();
        const auto& a = fft0 ? a1 : a0;
        const auto& b = fft0 ? b1 : b0;
        ASSERT_EQ(call(a, b, d, low), 0);
        for (int i = 0; i < dl; ++i) {
          std::complex<double> v;
          double mag;
          xcorr_ref(a, b, std::int64_t{low} + i, v, mag);
          const auto got = as_c(d[i]);
          if (mag == 0.0) ASSERT_EQ(got, std::complex<double>(0)) << l1 << "," << l2 << " low " << low << " i " << i;
          else if (!fft0) ASSERT_EQ(got, v) << l1 << "," << l2 << " low " << low << " dl " << dl << " i " << i;
          else ASSERT_LE(std::abs(got - v), tol * top) << l1 << "," << l2 << " low " << low << " i " << i;
        }
      }
  }
}

TEST(CrossCorr, Real32f) { check_type<Olk32f>(1e-5); }
TEST(CrossCorr, Real64f) { check_type<Olk64f>(1e-13); }
TEST(CrossCorr, Complex32fc) { check_type<Olk32fc>(1e-5); }
TEST(CrossCorr, Complex64fc) { check_type<Olk64fc>(1e-13); }

TEST(CrossCorr, WorkedRows) {
  {  // windows outside the overlap: zeros, no transform
    std::vector<Olk32f> a(500, 1.0f), b(500, 1.0f), d(1000, 9.0f);
    for (int low : {-1600, 500, 900}) {
      Spy::reset();
      std::fill(d.begin(), d.end(), 9.0f);
      ASSERT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), 500, b.data(), 500, d.data(), 1000, low, 0)), 0);
      EXPECT_EQ(Spy::inits.load(), 0);
      for (float v : d) ASSERT_EQ(v, 0.0f);
    }
  }
  {  // lags at the ends of the 32-bit range: counted in 64 bits, zeros
    std::vector<Olk64f> a(3, 1.0), d(100, 9.0);
    for (long low : {long(INT32_MIN), long(INT32_MIN) + 1, long(INT32_MAX) - 50, long(INT32_MAX)}) {
      std::fill(d.begin(), d.end(), 9.0);
      ASSERT_EQ(call(a, a, d, (int)low), 0);
      for (double v : d) ASSERT_EQ(v, 0.0) << low;
    }
  }
  {  // length 1
    std::vector<Olk32fc> a = {{0, 1}}, b = {{1, 0}}, d(3, {9, 9});
    ASSERT_EQ(call(a, b, d, 0), 0);
    EXPECT_EQ(d[0].re, 0.0f);
    EXPECT_EQ(d[0].im, -1.0f);  // conj(j) * 1 = -j
    EXPECT_EQ(d[1].re, 0.0f);
    EXPECT_EQ(d[2].im, 0.0f);
    ASSERT_EQ(call(a, b, d, -1), 0);
    EXPECT_EQ(d[0].im, 0.0f);
    EXPECT_EQ(d[1].im, -1.0f);
    EXPECT_EQ(d[2].im, 0.0f);
  }
  {  // the whole correlation and its ends
    const auto a = small_ints<Olk64fc>(9, 1), b = small_ints<Olk64fc>(13, 2);
    std::vector<Olk64fc> d(21);
    ASSERT_EQ(call(a, b, d, -8), 0);
    const auto first = std::conj(as_c(a[8])) * as_c(b[0]), last = std::conj(as_c(a[0])) * as_c(b[12]);
    EXPECT_EQ(as_c(d[0]), first);
    EXPECT_EQ(as_c(d[20]), last);
  }
}

// Exchanging the sources reverses the lags (and conjugates complex results).
TEST(CrossCorr, SwapSymmetry) {
  const auto a = small_ints<Olk32fc>(37, 3), b = small_ints<Olk32fc>(11, 4);
  std::vector<Olk32fc> d1(47), d2(47);
  ASSERT_EQ(call(a, b, d1, -36), 0);
  ASSERT_EQ(call(b, a, d2, -10), 0);
  for (int i = 0; i < 47; ++i) ASSERT_EQ(as_c(d1[i]), std::conj(as_c(d2[46 - i]))) << i;
  const auto x = small_ints<Olk32f>(37, 3), y = small_ints<Olk32f>(11, 4);
  std::vector<Olk32f> e1(47), e2(47);
  ASSERT_EQ(call(x, y, e1, -36), 0);
  ASSERT_EQ(call(y, x, e2, -10), 0);
  for (int i = 0; i < 47; ++i) ASSERT_EQ(e1[i], e2[46 - i]) << i;
}

// 1000 x 1000 at lag 0: 383 lags go direct, 384 through the FFT; they agree to rounding.
TEST(CrossCorr, PathChoice) {
  const auto a = uniform<Olk32f>(1000, 5), b = uniform<Olk32f>(1000, 6);
  std::vector<Olk32f> d1(383), d2(384);
  Spy::reset();
  ASSERT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), 1000, b.data(), 1000, d1.data(), 383, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 0);
  Spy::reset();
  ASSERT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), 1000, b.data(), 1000, d2.data(), 384, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 1);
  EXPECT_EQ(Spy::order.load(), 11);  // N 2048 >= 1999
  for (int i = 0; i < 383; ++i) {
    std::complex<double> v;
    double mag;
    xcorr_ref(a, b, i, v, mag);
    ASSERT_LE(std::fabs(d1[i] - d2[i]), 1e-5 * mag) << i;
  }
  // thresholds of the other forms: 511 (64f), 255 (32fc)
  const auto c = uniform<Olk32fc>(1000, 7);
  std::vector<Olk32fc> e(256);
  Spy::reset();
  ASSERT_EQ((olks::corr::cross_run<Olk32fc, Spy>(c.data(), 1000, c.data(), 1000, e.data(), 255, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 0);
  ASSERT_EQ((olks::corr::cross_run<Olk32fc, Spy>(c.data(), 1000, c.data(), 1000, e.data(), 256, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 1);
  const auto g = uniform<Olk64f>(1000, 8);
  std::vector<Olk64f> f(512);
  Spy::reset();
  ASSERT_EQ((olks::corr::cross_run<Olk64f, Spy>(g.data(), 1000, g.data(), 1000, f.data(), 511, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 0);
  ASSERT_EQ((olks::corr::cross_run<Olk64f, Spy>(g.data(), 1000, g.data(), 1000, f.data(), 512, 0, 0)), 0);
  EXPECT_EQ(Spy::inits.load(), 1);
}

TEST(CrossCorr, SixteenBit) {
  const struct { int v, sf, want; } ties[] = {{3, 1, 2}, {5, 1, 2}, {7, 1, 4}, {-3, 1, -2}, {300, -7, 32767}, {-300, -7, -32768}};
  for (const auto& t : ties) {
    std::vector<Olk16s> a = {(Olk16s)t.v}, b = {1}, d(2, 9);
    ASSERT_EQ(olksCrossCorr_16s_Sfs(a.data(), 1, b.data(), 1, d.data(), 2, 0, t.sf), 0);
    EXPECT_EQ(d[0], t.want) << t.v;
    EXPECT_EQ(d[1], 0);
  }
  // a tap -32768 at an odd index is -32768 in its pair sum
  std::vector<Olk16s> a = {0, -32768, 0, 0, 0, 0, 0, 0}, b(16, 0), d(1);
  b[1] = 1;
  ASSERT_EQ(olksCrossCorr_16s_Sfs(a.data(), 8, b.data(), 16, d.data(), 1, 0, 0), 0);
  EXPECT_EQ(d[0], -32768);
  // pair sums of 2^31 (all -32768) are exact; long windows through every kernel against exact sums
  for (int l1 : {8, 40, 300}) {
    std::vector<Olk16s> x(l1), y(97);
    for (int i = 0; i < l1; ++i) x[i] = (Olk16s)(i % 5 == 0 ? -32768 : (i * 131) % 2001 - 1000);
    for (int i = 0; i < 97; ++i) y[i] = (Olk16s)(i % 3 == 0 ? -32768 : (i * 71) % 301 - 150);
    std::vector<Olk16s> e(l1 + 96 + 4);
    ASSERT_EQ(olksCrossCorr_16s_Sfs(x.data(), l1, y.data(), 97, e.data(), (int)e.size(), 1 - l1 - 2, 16), 0);
    for (int i = 0; i < (int)e.size(); ++i) {
      const int k = 1 - l1 - 2 + i;
      long double s = 0;
      for (int m = 0; m < l1; ++m)
        if (m + k >= 0 && m + k < 97) s += (long double)x[m] * y[m + k];
      const double want = std::clamp(std::nearbyint((double)s / 65536.0), -32768.0, 32767.0);
      ASSERT_LE(std::fabs(e[i] - want), 1.0) << l1 << " " << i;  // pair sums above 2^24 round in single precision
    }
  }
}

// The alignment step: outputs before a 16-byte boundary are four partial sums (p0 + p2) + (p1 + p3),
// the others one running sum. Terms 1, 2^24, 1, -2^24 give 2 and 0.
TEST(CrossCorr, AlignmentStep) {
  alignas(16) float buf[24] = {};
  const std::vector<Olk32f> y = {1.0f, 16777216.0f, 1.0f, -16777216.0f};
  const std::vector<Olk32f> x(24, 1.0f);
  float* dst = buf + 1;  // three outputs before the boundary
  olks::corr::x_kernel<Olk32f>(XKind::Full, x.data(), y.data(), 4, dst, 12);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[i], 2.0f) << i;
  for (int i = 3; i < 12; ++i) EXPECT_EQ(dst[i], 0.0f) << i;
  // the same through the public call: src1 = y (full kernel, src1 shorter), window of 12 full lags
  std::vector<float> out(13);
  float* o = out.data();
  const auto mis = (reinterpret_cast<std::uintptr_t>(o) / 4) % 4;
  float* w = o + (mis == 0 ? 1 : 0);  // one output off the boundary at least
  ASSERT_EQ(olksCrossCorr_32f(y.data(), 4, x.data(), 16, w, 12, 0), 0);
  const auto before = (4 - (reinterpret_cast<std::uintptr_t>(w) / 4) % 4) % 4;
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(w[i], i < before ? 2.0f : 0.0f) << i;
  // the rising kernel aligns the address past its outputs; the falling kernel its next output; the
  // small rule (n < 7) sums exactly in double
  olks::corr::x_kernel<Olk32f>(XKind::Decr, x.data(), y.data(), 4, dst, 4);
  EXPECT_EQ(dst[0], 2.0f);  // (1 + 2^24 + 1 - 2^24 in double)
}

// Scalar rule == SSE2 body for the 32f, 32fc and 16s kernels: every kind, lengths, counts and
// destination offsets; 16-bit sources include runs of -32768 (pair sums of 2^31).
template <class S> void kernels_agree() {
  using R = typename olks::corr::XRule<S>::R;
  std::vector<S> x, y;
  if constexpr (std::is_same_v<S, Olk16s>) {
    x = small_ints<S>(200, 1, -32768, 32767);
    y = small_ints<S>(80, 2, -32768, 32767);
    for (int i = 0; i < 200; i += 7) x[i] = x[i + 1 < 200 ? i + 1 : i] = -32768;
    for (int i = 0; i < 80; i += 5) y[i] = y[i + 1 < 80 ? i + 1 : i] = -32768;
  } else {
    x = uniform<S>(200, 1);
    y = uniform<S>(80, 2);
  }
  const XKind kinds[] = {XKind::Decr, XKind::Incr, XKind::Full, XKind::FullRev};
  for (XKind k : kinds)
    for (int n = 1; n <= 40; ++n)
      for (int count = 1; count <= (k == XKind::Decr || k == XKind::Incr ? n : 30); ++count)
        for (int off = 0; off < 4; ++off) {
          alignas(16) R a[80] = {}, b[80] = {};
          const S* xp = k == XKind::FullRev ? x.data() + 60 : x.data();
          const int base = k == XKind::Incr ? 40 + off : off;
          olks::corr::x_kernel<S, olks::detail::Path::Scalar>(k, xp, y.data(), n, a + base, count);
          olks::corr::x_kernel<S, olks::detail::Path::Simd>(k, xp, y.data(), n, b + base, count);
          ASSERT_EQ(std::memcmp(a, b, sizeof a), 0) << int(k) << " n " << n << " count " << count << " off " << off;
        }
}
TEST(CrossCorr, KernelScalarEqualsSimd32f) { kernels_agree<Olk32f>(); }
TEST(CrossCorr, KernelScalarEqualsSimd32fc) { kernels_agree<Olk32fc>(); }
TEST(CrossCorr, KernelScalarEqualsSimd16s) { kernels_agree<Olk16s>(); }

TEST(CrossCorr, ErrorsAndFailures) {
  std::vector<Olk32f> a(1000, 1.0f), d(2000, -1.0f);
  EXPECT_EQ(olksCrossCorr_32f(nullptr, 0, a.data(), 5, d.data(), 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksCrossCorr_32f(a.data(), 5, a.data(), 5, nullptr, 5, 0), olkStatusNullPointer);
  EXPECT_EQ(olksCrossCorr_32f(a.data(), 5, a.data(), 5, d.data(), 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksCrossCorr_64f(reinterpret_cast<Olk64f*>(a.data()), 0, reinterpret_cast<Olk64f*>(a.data()), 5,
                              reinterpret_cast<Olk64f*>(d.data()), 5, 0), olkStatusBadDataSize);
  std::vector<Olk16s> s(10, 1), t(10, 7);
  EXPECT_EQ(olksCrossCorr_16s_Sfs(s.data(), 10, s.data(), -3, t.data(), 5, 0, 0), olkStatusBadDataSize);
  for (auto v : t) ASSERT_EQ(v, 7);
  for (float v : d) ASSERT_EQ(v, -1.0f);
  // FFT path, data block short: -9 with the zero regions written (window -1100 .. 899)
  Spy::reset();
  Spy::fail_take = 2;
  EXPECT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), 1000, a.data(), 1000, d.data(), 2000, -1100, 0)), olkStatusNotEnoughMemory);
  for (int i = 0; i < 101; ++i) ASSERT_EQ(d[i], 0.0f) << i;   // lags -1100 .. -1000
  for (int i = 101; i < 2000; ++i) ASSERT_EQ(d[i], -1.0f) << i;
  std::fill(d.begin(), d.end(), -1.0f);
  EXPECT_EQ((olks::corr::cross_run<Olk32f, Spy>(a.data(), 1000, a.data(), 1000, d.data(), 2000, 0, 0)), 0);  // no trailing zeros below
  Spy::reset();
  Spy::fail_take = 1;
  std::fill(t.begin(), t.end(), 7);
  EXPECT_EQ((olks::corr::cross_run<Olk16s, Spy>(s.data(), 10, s.data(), 10, t.data(), 10, 5, 0)), olkStatusNotEnoughMemory);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t[i], 7) << i;
  for (int i = 5; i < 10; ++i) EXPECT_EQ(t[i], 0) << i;  // lags 10 .. 14: trailing zeros stay
  // sizes beyond the transforms' range: the constructor's status
  std::vector<Olk32f> w(400, -1.0f);
  EXPECT_EQ(olksCrossCorr_32f(a.data(), (1 << 30) + 1, a.data(), (1 << 30) + 1, w.data(), 400, 0), olkStatusBadFFTOrder);
  for (float v : w) ASSERT_EQ(v, -1.0f);
}

}  // namespace
