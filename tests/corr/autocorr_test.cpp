// Auto-correlation through the public calls; path choices and failures through the internal
// templates with a recording policy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "corr/corr_paths.hpp"
#include "corr_ref.hpp"

using namespace corr_test;
using olks::corr::Norm;

namespace {

template <class T, Norm M> OlkStatus call(const std::vector<T>& s, std::vector<T>& d) {
  const int n = (int)s.size(), m = (int)d.size();
#define OLKS_AC(SUF)                                                                           \
  if constexpr (M == Norm::None) return olksAutoCorr_##SUF(s.data(), n, d.data(), m);          \
  else if constexpr (M == Norm::A) return olksAutoCorr_NormA_##SUF(s.data(), n, d.data(), m);  \
  else return olksAutoCorr_NormB_##SUF(s.data(), n, d.data(), m);
  if constexpr (std::is_same_v<T, Olk32f>) { OLKS_AC(32f) }
  else if constexpr (std::is_same_v<T, Olk64f>) { OLKS_AC(64f) }
  else if constexpr (std::is_same_v<T, Olk32fc>) { OLKS_AC(32fc) }
  else { OLKS_AC(64fc) }
#undef OLKS_AC
}

template <class T> std::complex<double> at(const std::vector<T>& d, std::size_t k) { return as_c(d[k]); }

// Direct lags bit-exact on small integers, FFT lags within a bound relative to sum |products|
// (the transform's rounding), zero tails, all three variants.
template <class T> void check_type(int thr, double tol) {
  for (int len : {1, 2, 6, 7, 30, thr - 1, thr, thr + 50}) {
    for (int dl : {1, 5, len - 1, len, len + 3}) {
      if (dl < 1) continue;
      const int n = std::min(len, dl);
      const bool fft = n >= thr;
      const auto s = fft ? uniform<T>(len, len) : small_ints<T>(len, len);
      std::vector<T> d0(dl), dA(dl), dB(dl);
      ASSERT_EQ((call<T, Norm::None>(s, d0)), 0);
      ASSERT_EQ((call<T, Norm::A>(s, dA)), 0);
      ASSERT_EQ((call<T, Norm::B>(s, dB)), 0);
      const float f = 1.0f / (float)len;
      // the transform's rounding is spread over all lags: bound relative to the largest sum |products|
      double top = 0;
      for (int k = 0; k < n; ++k) {
        std::complex<double> v;
        double mag;
        xcorr_ref(s, s, k, v, mag);
        top = std::max(top, mag);
      }
      for (int k = 0; k < dl; ++k) {
        std::complex<double> v;
        double mag;
        xcorr_ref(s, s, k, v, mag);  // sum conj(s[m]) s[m + k]
        if (k >= n) {
          ASSERT_EQ(at(d0, k), std::complex<double>(0)) << len << " " << k;
          ASSERT_EQ(at(dA, k), std::complex<double>(0));
          ASSERT_EQ(at(dB, k), std::complex<double>(0));
          continue;
        }
        const auto r = at(d0, k);
        if (!fft) ASSERT_EQ(r, v) << len << " lag " << k;
        else ASSERT_LE(std::abs(r - v), tol * top) << len << " lag " << k;
        // the variants scale the plain result in the computing type
        using P = typename olks::corr::PartOf<T>::type;
        const P fa = (P)f, db = (P)(len - k);
        ASSERT_EQ(at(dA, k), std::complex<double>((P)((P)r.real() * fa), (P)((P)r.imag() * fa)));
        ASSERT_EQ(at(dB, k), std::complex<double>((P)((P)r.real() / db), (P)((P)r.imag() / db)));
      }
    }
  }
}

TEST(AutoCorr, Real32f) { check_type<Olk32f>(700, 1e-5); }
TEST(AutoCorr, Real64f) { check_type<Olk64f>(700, 1e-13); }
TEST(AutoCorr, Complex32fc) { check_type<Olk32fc>(176, 1e-5); }
TEST(AutoCorr, Complex64fc) { check_type<Olk64fc>(96, 1e-13); }

// Thresholds and the transform size (N from srcLen only).
TEST(AutoCorr, PathTable) {
  struct Row { int type, len, dl, order; };  // type 0 32f, 1 64f, 2 32fc, 3 64fc, 4 16s; order -1: direct
  const Row rows[] = {{0, 700, 699, -1}, {0, 700, 700, 11}, {1, 699, 699, -1}, {1, 700, 800, 11},
                      {2, 175, 175, -1}, {2, 176, 176, 9},  {3, 95, 95, -1},   {3, 96, 96, 8},
                      {4, 699, 699, -1}, {4, 700, 700, 11}, {0, 5000, 100, -1}, {0, 1, 3, -1},
                      // N from srcLen only, whatever dstLen
                      {0, 1000, 700, 11}, {0, 1025, 2000, 12}, {1, 5000, 699, -1}, {1, 700, 5000, 11},
                      {2, 1000, 176, 11}, {2, 3000, 175, -1},  {3, 300, 96, 10},   {3, 96, 1, -1},
                      {4, 1000, 700, 11}, {4, 800, 699, -1}};
  for (const auto& r : rows) {
    Spy::reset();
    OlkStatus st = 0;
    switch (r.type) {
      case 0: { auto s = uniform<Olk32f>(r.len, 1); std::vector<Olk32f> d(r.dl); st = olks::corr::auto_run<Olk32f, Norm::None, Spy>(s.data(), r.len, d.data(), r.dl); break; }
      case 1: { auto s = uniform<Olk64f>(r.len, 1); std::vector<Olk64f> d(r.dl); st = olks::corr::auto_run<Olk64f, Norm::None, Spy>(s.data(), r.len, d.data(), r.dl); break; }
      case 2: { auto s = uniform<Olk32fc>(r.len, 1); std::vector<Olk32fc> d(r.dl); st = olks::corr::auto_run<Olk32fc, Norm::None, Spy>(s.data(), r.len, d.data(), r.dl); break; }
      case 3: { auto s = uniform<Olk64fc>(r.len, 1); std::vector<Olk64fc> d(r.dl); st = olks::corr::auto_run<Olk64fc, Norm::None, Spy>(s.data(), r.len, d.data(), r.dl); break; }
      default: { std::vector<Olk16s> s(r.len, 3), d(r.dl); st = olks::corr::auto_run_16s<Norm::None, Spy>(s.data(), r.len, d.data(), r.dl, 0); }
    }
    EXPECT_EQ(st, 0);
    EXPECT_EQ(Spy::order.load(), r.order) << r.type << " " << r.len << " " << r.dl;
  }
}

TEST(AutoCorr, WorkedRows) {
  {  // srcLen 1, dstLen 3
    std::vector<Olk32fc> s = {{3, 4}}, d(3, {9, 9});
    ASSERT_EQ(olksAutoCorr_NormB_32fc(s.data(), 1, d.data(), 3), 0);
    EXPECT_EQ(d[0].re, 25.0f);
    EXPECT_EQ(d[0].im, 0.0f);
    EXPECT_EQ(d[1].re, 0.0f);
    EXPECT_EQ(d[2].im, 0.0f);
  }
  {  // NormA of the double forms: the single-precision reciprocal, widened
    std::vector<Olk64f> s = {1, 1, 1}, d(3);
    ASSERT_EQ(olksAutoCorr_NormA_64f(s.data(), 3, d.data(), 3), 0);
    EXPECT_EQ(d[0], 1.0000000298023224);
    std::vector<Olk64fc> c = {{1, 0}, {1, 0}, {1, 0}}, e(1);
    ASSERT_EQ(olksAutoCorr_NormA_64fc(c.data(), 3, e.data(), 1), 0);
    EXPECT_EQ(e[0].re, 1.0000000298023224);
  }
  {  // NormB last lag: s[len-1] * conj(s[0]) / 1
    std::vector<Olk32fc> s = {{1, 2}, {0, 0}, {0, 0}, {3, -1}}, d(4);
    ASSERT_EQ(olksAutoCorr_NormB_32fc(s.data(), 4, d.data(), 6 - 2), 0);
    EXPECT_EQ(d[3].re, 3.0f * 1 + (-1.0f) * 2);  // (3 - j)(1 - 2j) = 1 - 7j
    EXPECT_EQ(d[3].im, -1.0f * 1 - 3.0f * 2);
  }
  {  // eight -32768: r(0) = 2^33, scaled by 2^-20 -> 8192
    std::vector<Olk16s> s(8, -32768), d(10, 5);
    ASSERT_EQ(olksAutoCorr_16s_Sfs(s.data(), 8, d.data(), 10, 20), 0);
    EXPECT_EQ(d[0], 8192);
    EXPECT_EQ(d[7], 1024);
    EXPECT_EQ(d[8], 0);
    EXPECT_EQ(d[9], 0);
    ASSERT_EQ(olksAutoCorr_NormA_16s_Sfs(s.data(), 8, d.data(), 10, 17), 0);
    EXPECT_EQ(d[0], 8192);  // 2^33 / 8 / 2^17
    ASSERT_EQ(olksAutoCorr_NormB_16s_Sfs(s.data(), 8, d.data(), 10, 20), 0);
    EXPECT_EQ(d[7], 1024);  // 2^30 / 1 / 2^20
    EXPECT_EQ(d[9], 0);
  }
}

// 16-bit forms: exact pair sums on the direct path, saturation, nearest even; FFT path close.
TEST(AutoCorr, SixteenBit) {
  for (int len : {3, 6, 7, 13, 699, 700, 1200}) {
    std::vector<Olk16s> s(len);
    for (int i = 0; i < len; ++i) s[i] = (Olk16s)((i * 97) % 61 - 30);
    std::vector<Olk16s> d(len + 2);
    ASSERT_EQ(olksAutoCorr_16s_Sfs(s.data(), len, d.data(), len + 2, 1), 0);
    for (int k = 0; k < len; ++k) {
      long r = 0;
      for (int i = 0; i + k < len; ++i) r += long(s[i + k]) * s[i];
      const double want = std::clamp(std::nearbyint(r / 2.0), -32768.0, 32767.0);
      if (len < 700) ASSERT_EQ(d[k], want) << len << " " << k;
      else ASSERT_LE(std::fabs(d[k] - want), 1.0) << len << " " << k;
    }
    EXPECT_EQ(d[len], 0);
    EXPECT_EQ(d[len + 1], 0);
  }
}

TEST(AutoCorr, ErrorsAndFailures) {
  std::vector<Olk32f> s(800, 1.0f), d(800, -1.0f);
  EXPECT_EQ(olksAutoCorr_32f(nullptr, 0, d.data(), 5), olkStatusNullPointer);
  EXPECT_EQ(olksAutoCorr_NormB_32f(s.data(), 5, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAutoCorr_NormA_32f(s.data(), 0, d.data(), 5), olkStatusBadDataSize);
  EXPECT_EQ(olksAutoCorr_64fc(reinterpret_cast<Olk64fc*>(s.data()), 5, reinterpret_cast<Olk64fc*>(d.data()), 0), olkStatusBadDataSize);
  std::vector<Olk16s> a(800, 1), b(900, 7);
  EXPECT_EQ(olksAutoCorr_16s_Sfs(a.data(), -1, b.data(), 5, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksAutoCorr_32f(s.data(), 1 << 30, d.data(), 800), olkStatusBadFFTOrder);  // order 31
  for (float v : d) ASSERT_EQ(v, -1.0f);
  for (auto v : b) ASSERT_EQ(v, 7);
  // the data buffer (second block: the work area comes first) cannot be had: -9, nothing written
  Spy::reset();
  Spy::fail_take = 2;
  EXPECT_EQ((olks::corr::auto_run<Olk32f, Norm::None, Spy>(s.data(), 800, d.data(), 800)), olkStatusNotEnoughMemory);
  for (float v : d) ASSERT_EQ(v, -1.0f);
  // a failing transform on the 16-bit FFT path: plain form zero-fills the tail, NormA writes nothing
  Spy::reset();
  Spy::fail_fwd = 1;
  EXPECT_EQ((olks::corr::auto_run_16s<Norm::None, Spy>(a.data(), 800, b.data(), 900, 0)), olkStatusContextMismatch);
  for (int k = 800; k < 900; ++k) ASSERT_EQ(b[k], 0);
  std::fill(b.begin(), b.end(), 7);
  Spy::reset();
  Spy::fail_fwd = 1;
  EXPECT_EQ((olks::corr::auto_run_16s<Norm::A, Spy>(a.data(), 800, b.data(), 900, 0)), olkStatusContextMismatch);
  for (auto v : b) ASSERT_EQ(v, 7);
  // NormB: the divisor vector cannot be had: -9 with the plain result in place
  Spy::reset();
  Spy::fail_take = 1;
  std::vector<Olk32f> e(10);
  EXPECT_EQ((olks::corr::auto_run<Olk32f, Norm::B, Spy>(s.data(), 10, e.data(), 10)), olkStatusNotEnoughMemory);
  EXPECT_EQ(e[9], 1.0f);
  EXPECT_EQ(e[0], 10.0f);
}

}  // namespace
