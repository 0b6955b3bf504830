// Double-precision real transforms on the plan: odd lengths to and from Perm against long-double sums
// (iterative with an even and an odd record count, recursive, one record), in place = out of place bit
// for bit, forward then inverse N times the input; the even-length recombination around a half-length
// complex transform, both directions.
#include "dft/dft64_real.hpp"
#include "dft/dft64_support.hpp"

namespace olks::test {
namespace {

std::vector<double> random_real(int n, std::uint64_t seed) {
  const auto c = random64c(n, seed);
  std::vector<double> x(n);
  for (int k = 0; k < n; ++k) x[k] = c[k].re;
  return x;
}

std::vector<double> run(const Plan64& p, const std::vector<double>& x, bool inv, bool in_place) {
  std::vector<std::uint8_t> buf(p.s.bufSize + 16);
  std::vector<double> src = x, dst(x.size(), -7.0);
  double* d = in_place ? src.data() : dst.data();
  (inv ? dft::mixed_inv_r_64f<Spec64m> : dft::mixed_fwd_r_64f<Spec64m>)(p.s, src.data(), d, fft::align16(buf.data()));
  return in_place ? src : dst;
}

TEST(Dft64Real, OddLengths) {
  for (int n : {15, 45, 21, 343, 1005, 495, 225, 105, 9, 27, 75, 1043 * 3, 2001, 3 * 149, 5 * 7 * 11 * 13}) {
    Plan64 p(n);
    const auto x = random_real(n, n);
    const auto want = ref_perm(x);
    const auto f = run(p, x, false, false);
    EXPECT_LT(real_err(want, f), 1e-14) << n;
    EXPECT_EQ(f, run(p, x, false, true)) << n;
    const auto b = run(p, f, true, false);
    EXPECT_EQ(b, run(p, f, true, true)) << n;
    EXPECT_LT(real_err(x, b, n), 1e-14) << n;
    // The inverse alone against the conjugate-symmetric sums of a random Perm vector.
    const auto y = random_real(n, n + 5);
    std::vector<Olk64fc> Y(n);
    Y[0] = {y[0], 0};
    for (int k = 1; 2 * k < n + 1; ++k) {
      Y[k] = {y[2 * k - 1], y[2 * k]};
      Y[n - k] = {y[2 * k - 1], -y[2 * k]};
    }
    const auto xs = dft_ref(Y, +1);
    std::vector<long double> xr(n);
    for (int k = 0; k < n; ++k) xr[k] = xs[k].re;
    EXPECT_LT(real_err(xr, run(p, y, true, false)), 1e-14) << n;
  }
}

TEST(Dft64Real, ConstantAndSmallCases) {
  Plan64 p(15);
  const auto f = run(p, std::vector<double>(15, 2.0), false, false);
  EXPECT_EQ(f[0], 30.0);
  for (int k = 1; k < 15; ++k) EXPECT_NEAR(f[k], 0.0, 1e-14) << k;
}

// Even N: the half-length complex transform (long-double sums, rounded) of the samples read in pairs,
// then the recombination; and the inverse recombination followed by the inverse half-length sums.
TEST(Dft64Real, EvenRecombination) {
  for (int n : {6, 12, 298, 302, 1000, 4}) {
    const int M = n / 2;
    const auto tw = twiddles(n);
    Olk64fc* A = dft::ownsDFTInitRecombFwd<Olk64f>(n, tw.data());
    Olk64fc* B = dft::ownsDFTInitRecombInv<Olk64f>(n, tw.data());
    ASSERT_TRUE(A && B);
    for (int k = 0; k < (n + 3) / 4; ++k) {
      EXPECT_EQ(A[k].re, 0.5 * tw[k].re);
      EXPECT_EQ(A[k].im, tw[k].im * 0.5 + 0.5);
      EXPECT_TRUE(B[k].re == tw[k].re && B[k].im == tw[k].im);
    }
    const auto x = random_real(n, n);
    std::vector<Olk64fc> z(M);
    for (int k = 0; k < M; ++k) z[k] = {x[2 * k], x[2 * k + 1]};
    const auto Z = dft_ref(z, -1);
    std::vector<double> d(n);
    for (int k = 0; k < M; ++k) d[2 * k] = static_cast<double>(Z[k].re), d[2 * k + 1] = static_cast<double>(Z[k].im);
    dft::recomb_fwd_64f(d.data(), M, A);
    EXPECT_LT(real_err(ref_perm(x), d), 1e-15) << n;
    // Inverse: from the exact Perm spectrum (rounded), in place and out of place alike.
    const auto P = ref_perm(x);
    std::vector<double> s(n), o(n), ip(n);
    for (int k = 0; k < n; ++k) s[k] = static_cast<double>(P[k]);
    ip = s;
    dft::recomb_inv_64f(s.data(), o.data(), M, B);
    dft::recomb_inv_64f(ip.data(), ip.data(), M, B);
    EXPECT_EQ(o, ip) << n;
    std::vector<Olk64fc> oc(M);
    for (int k = 0; k < M; ++k) oc[k] = {o[2 * k], o[2 * k + 1]};
    const auto back = dft_ref(oc, +1);
    std::vector<long double> br(n);
    for (int k = 0; k < M; ++k) br[2 * k] = back[k].re, br[2 * k + 1] = back[k].im;
    EXPECT_LT(real_err(x, std::vector<double>(br.begin(), br.end()), n), 1e-15) << n;
    olksFree(A);
    olksFree(B);
  }
}

}  // namespace
}  // namespace olks::test
