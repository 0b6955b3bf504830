// The straight-line kernels of 1 to 8 points, both precisions: the worked vectors, in place equal to
// out of place, the real 8-point kernel against the complex one, the staging of the scaled kernels,
// and every kernel of the code-pointer tables against a long-double DFT.
#include "fft/small_kernels.hpp"
#include "fft/fft_ref.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

template <class P>
void worked_vectors() {
  using C = cplx_t<P>;
  const auto& t = small_kernel_table<P>();
  // Complex 2 points, both directions: (1, 2) -> (3, -1).
  C two[2] = {{1, 0}, {2, 0}}, out[2];
  t.fwd[1](two, out);
  EXPECT_EQ(out[0].re, 3); EXPECT_EQ(out[1].re, -1);
  t.inv[1](two, out);
  EXPECT_EQ(out[0].re, 3); EXPECT_EQ(out[1].re, -1);
  // Real 4 points: 1,2,3,4 -> 10,-2,-2,2 -> 4,8,12,16.
  P r[4] = {1, 2, 3, 4}, pr[4], back[4];
  t.rfwd[2](r, pr);
  EXPECT_EQ(std::vector<P>(pr, pr + 4), (std::vector<P>{10, -2, -2, 2}));
  t.rinv[2](pr, back);
  EXPECT_EQ(std::vector<P>(back, back + 4), (std::vector<P>{4, 8, 12, 16}));
  // Complex 4 points: impulses.
  C imp[4] = {{1, 0}, {0, 0}, {0, 0}, {0, 0}}, y[4];
  t.fwd[2](imp, y);
  for (auto& z : y) { EXPECT_EQ(z.re, 1); EXPECT_EQ(z.im, 0); }
  C one[4] = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
  t.fwd[2](one, y);
  const P fre[4] = {1, 0, -1, 0}, fim[4] = {0, -1, 0, 1};
  for (int k = 0; k < 4; ++k) { EXPECT_EQ(y[k].re, fre[k]); EXPECT_EQ(y[k].im, fim[k]); }
  t.inv[2](one, y);
  for (int k = 0; k < 4; ++k) { EXPECT_EQ(y[k].re, fre[k]); EXPECT_EQ(y[k].im, -fim[k]); }
  // A scaled 1-point kernel with the factor 1 returns its input.
  C x1[1] = {{P(0.1), P(-3.5)}}, y1[1];
  t.fwd_scaled[0](x1, y1, P(1));
  EXPECT_TRUE(same_bits(x1[0], y1[0]));
}

TEST(FftSmall, WorkedVectors) {
  worked_vectors<Olk32f>();
  worked_vectors<Olk64f>();
}

// The 36 kernels of one precision on one input, through the table, each as a function of (x, f).
template <class P>
struct AllKernels {
  using C = cplx_t<P>;
  const SmallKernelTable<P>& t;
  // Complex (interleaved or split) and real results of row r at order o.
  std::vector<C> cplx(int row, int o, const std::vector<C>& x, P f, bool in_place) const {
    const int N = 1 << o;
    std::vector<C> d(N);
    std::vector<C> io = x;
    C* out = in_place ? io.data() : d.data();
    switch (row) {
      case 0: t.fwd_scaled[o](io.data(), out, f); break;
      case 1: t.fwd[o](io.data(), out); break;
      case 2: t.inv_scaled[o](io.data(), out, f); break;
      case 3: t.inv[o](io.data(), out); break;
      default: {
        std::vector<P> re(N), im(N), dre(N), dim(N);
        for (int k = 0; k < N; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
        P* ore = in_place ? re.data() : dre.data();
        P* oim = in_place ? im.data() : dim.data();
        if (row == 4) t.sfwd_scaled[o](re.data(), im.data(), ore, oim, f);
        if (row == 5) t.sfwd[o](re.data(), im.data(), ore, oim);
        if (row == 6) t.sinv_scaled[o](re.data(), im.data(), ore, oim, f);
        if (row == 7) t.sinv[o](re.data(), im.data(), ore, oim);
        for (int k = 0; k < N; ++k) out[k] = {ore[k], oim[k]};
      }
    }
    return in_place ? io : d;
  }
  std::vector<P> real(int row, int o, const std::vector<P>& x, P f, bool in_place) const {
    const int N = 1 << o;
    std::vector<P> io = x, d(N);
    P* out = in_place ? io.data() : d.data();
    if (row == 8) t.rfwd_scaled[o](io.data(), out, f);
    if (row == 9) t.rfwd[o](io.data(), out);
    if (row == 10) t.rinv_scaled[o](io.data(), out, f);
    if (row == 11) t.rinv[o](io.data(), out);
    return in_place ? io : d;
  }
};

template <class P>
std::vector<cplx_t<P>> seeded(int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<cplx_t<P>> v(n);
  for (auto& z : v) z = {P(u(g)), P(u(g))};
  return v;
}

template <class P>
void against_reference() {
  using C = cplx_t<P>;
  const AllKernels<P> k{small_kernel_table<P>()};
  const double tol = std::is_same_v<P, Olk32f> ? 4e-7 : 8e-16;  // a few roundings of the last place
  for (int o = 0; o <= 3; ++o) {
    const int N = 1 << o;
    const P f = P(0.25);  // a power of two: scaling before or after the second stage is then exact
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      const auto x = seeded<P>(N, seed * 31 + o);
      for (int row = 0; row < 8; ++row) {
        const bool inv = (row / 2) % 2 == 1, scaled = row % 2 == 0;
        const auto want = ref_dft(x, inv ? 1 : -1);
        const auto got = k.cplx(row, o, x, f, false);
        EXPECT_LT(rel_error(want, got, scaled ? f : 1), tol) << "row " << row << " order " << o;
        EXPECT_TRUE(vectors_match(got, k.cplx(row, o, x, f, true))) << "in place, row " << row << " order " << o;
        if (row >= 4) { EXPECT_TRUE(vectors_match(k.cplx(row - 4, o, x, f, false), got)) << "split, row " << row; }
        if (scaled) {  // exact power-of-two factor: the scaled kernel is the unscaled one times f
          auto plain = k.cplx(row + 1, o, x, f, false);
          for (auto& z : plain) { z.re *= f; z.im *= f; }
          EXPECT_TRUE(vectors_match(plain, got)) << "scaled row " << row << " order " << o;
        }
      }
      std::vector<P> r(N);
      for (int i = 0; i < N; ++i) r[i] = x[i].re;
      std::vector<C> rc(N);
      for (int i = 0; i < N; ++i) rc[i] = {r[i], 0};
      const auto perm = perm_of(ref_dft(rc, -1));
      for (int row : {8, 9}) {
        const auto got = k.real(row, o, r, f, false);
        const long double s = row == 8 ? f : 1;
        for (int i = 0; i < N; ++i) EXPECT_NEAR(double(got[i]), double(perm[i] * s), tol * N) << row << " " << o;
        EXPECT_TRUE(vectors_match(got, k.real(row, o, r, f, true)));
      }
      // Inverse of the Perm spectrum: N times the signal.
      const auto spec = k.real(9, o, r, f, false);
      for (int row : {10, 11}) {
        const auto got = k.real(row, o, spec, f, false);
        const long double s = row == 10 ? f : 1;
        for (int i = 0; i < N; ++i) EXPECT_NEAR(double(got[i]), double(r[i] * N * s), tol * N * N) << row << " " << o;
        EXPECT_TRUE(vectors_match(got, k.real(row, o, spec, f, true)));
      }
    }
  }
  // The real 8-point forward kernel equals, in Perm order, the complex kernel of the same signal.
  const auto x = seeded<P>(8, 99);
  std::vector<C> rc(8);
  std::vector<P> r(8);
  for (int i = 0; i < 8; ++i) { r[i] = x[i].re; rc[i] = {r[i], 0}; }
  const auto full = k.cplx(1, 3, rc, P(1), false);
  const auto perm = k.real(9, 3, r, P(1), false);
  EXPECT_EQ(perm[0], full[0].re);
  EXPECT_EQ(perm[1], full[4].re);
  for (int j = 1; j < 4; ++j) {
    EXPECT_NEAR(double(perm[2 * j]), double(full[j].re), tol * 8);
    EXPECT_NEAR(double(perm[2 * j + 1]), double(full[j].im), tol * 8);
  }
}

TEST(FftSmall, EveryKernelAgainstReference) {
  against_reference<Olk32f>();
  against_reference<Olk64f>();
}

// The scaled kernels scale their first-stage sums: with a factor that is not a power of two the
// result differs from the scaled output, and equals the staging written out here.
TEST(FftSmall, ScaledKernelsScaleTheFirstStage) {
  const Olk32f f = 0.1f;
  Olk32fc x[4] = {{1.5f, -2.25f}, {0.3f, 7.0f}, {-1.1f, 0.7f}, {3.3f, -0.9f}}, y[4];
  ownsDFT4FwdScale_CToC_32fc(x, y, f);
  const Olk32fc a{(x[0].re + x[2].re) * f, (x[0].im + x[2].im) * f}, b{(x[0].re - x[2].re) * f, (x[0].im - x[2].im) * f};
  const Olk32fc c{(x[1].re + x[3].re) * f, (x[1].im + x[3].im) * f}, d{(x[1].re - x[3].re) * f, (x[1].im - x[3].im) * f};
  EXPECT_EQ(y[0].re, a.re + c.re);
  EXPECT_EQ(y[1].re, b.re + d.im);
  EXPECT_EQ(y[1].im, b.im - d.re);
  EXPECT_EQ(y[3].im, b.im + d.re);
  Olk32f r[8] = {1.5f, -2.25f, 0.3f, 7.0f, -1.1f, 0.7f, 3.3f, -0.9f}, p[8];
  ownsDFT8InvScale_PermToR_32f(r, p, f);
  const Olk32f A = (r[0] + r[1]) * f, I2 = (r[5] + r[5]) * f, rp = (r[2] + r[6]) * f;
  const Olk32f R2 = (r[4] + r[4]) * f;
  EXPECT_EQ(p[0], (A + R2) + (rp + rp));
  const Olk32f B = (r[0] - r[1]) * f, rm = (r[2] - r[6]) * f, ip = (r[3] + r[7]) * f;
  EXPECT_EQ(p[1], (B - I2) + 1.41421356237309505f * (rm - ip));
}

}  // namespace
}  // namespace olks::test
