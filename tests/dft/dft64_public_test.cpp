// The double-precision mixed-radix plans through the exported DFT functions: complex, separate-array,
// real (odd lengths by the real algorithm, even lengths by recombination around every half-length
// plan) and out-of-order forms against long-double sums; in place = out of place, separate arrays =
// interleaved, a null buffer = a caller's buffer at an odd offset, all bit for bit; nothing written
// outside the destination; the normalisation flags; forward then inverse.
#include "dft/dft64_support.hpp"
#include "dft/dft_spec.hpp"

namespace olks::test {
namespace {

// Rounding of a double-precision transform, relative to the rms size of the result.
constexpr double kTol = 1e-14;

// Largest absolute error divided by the rms of the scaled reference. The size of want sets the
// range, so got needs at least as many elements, and want must be non-empty and not all zero for
// the quotient to mean anything. The scale multiplies the reference, which lets a round trip
// without normalisation be compared with its input by passing n.
template <class W>
double real_err(const std::vector<W>& want, const std::vector<double>& got, long double scale = 1) {
  long double e = 0, s = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    e = std::max(e, std::fabs(want[k] * scale - got[k]));
    s += want[k] * scale * want[k] * scale;
  }
  return static_cast<double>(e / std::sqrt(s / want.size()));
}

bool same(const void* a, const void* b, std::size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// Owns one interleaved and one separate-array spec of the same length and flag, and requires both
// to report the same buffer size. The destructor frees both, so pass it by reference: a copy would
// free them a second time.
struct CSpec {
  OlksDFTSpec_C_64fc* c = nullptr;
  OlksDFTSpec_C_64f* s = nullptr;
  int buf = -1;
  CSpec(int n, int flag) {
    EXPECT_EQ(olksDFTInitAlloc_C_64fc(&c, n, flag, 0), 0) << n;
    EXPECT_EQ(olksDFTInitAlloc_C_64f(&s, n, flag, 0), 0) << n;
    // Starts at a value other than that of buf, so two size queries that store nothing cannot
    // compare equal.
    int b2 = -2;
    EXPECT_EQ(olksDFTGetBufSize_C_64fc(c, &buf), 0);
    EXPECT_EQ(olksDFTGetBufSize_C_64f(s, &b2), 0);
    EXPECT_EQ(buf, b2);
    // Makes sure the length really got a mixed-radix plan; otherwise the tests using this struct
    // would exercise another algorithm.
    EXPECT_TRUE(dft::spec_cast<Olk64f>(c)->isMixed) << n;
  }
  ~CSpec() {
    olksDFTFree_C_64fc(c);
    olksDFTFree_C_64f(s);
  }
};

std::vector<Olk64fc> run_c(const CSpec& sp, bool inv, const std::vector<Olk64fc>& x, bool in_place, bool own_buf) {
  const std::size_t n = x.size();
  Guarded<Olk64fc> src(x, 8), dst(n, 8);
  // Three extra bytes allow the work area to start at offset 3 and still hold the reported size,
  // so that size has to suffice from an odd address too.
  std::vector<Olk8u> buf(sp.buf + 3);
  Olk64fc* d = in_place ? src.data() : dst.data();
  EXPECT_EQ((inv ? olksDFTInv_CToC_64fc : olksDFTFwd_CToC_64fc)(src.data(), d, sp.c, own_buf ? buf.data() + 3 : nullptr), 0);
  // Both guards are checked in both modes; in place, dst takes no part in the call.
  EXPECT_TRUE(src.intact() && dst.intact());
  if (!in_place) {
    EXPECT_TRUE(same(src.data(), x.data(), n * sizeof(Olk64fc))) << "source changed";
  }
  return in_place ? src.vec() : dst.vec();
}

// Out of place with a null buffer, unlike the reference call of run_c, so one comparison covers
// both the data layout and the buffer source.
std::vector<Olk64fc> run_s(const CSpec& sp, bool inv, const std::vector<Olk64fc>& x) {
  const std::size_t n = x.size();
  std::vector<Olk64f> re(n), im(n), dre(n), dim(n);
  for (std::size_t k = 0; k < n; ++k) re[k] = x[k].re, im[k] = x[k].im;
  EXPECT_EQ((inv ? olksDFTInv_CToC_64f : olksDFTFwd_CToC_64f)(re.data(), im.data(), dre.data(), dim.data(), sp.s, nullptr), 0);
  std::vector<Olk64fc> y(n);
  for (std::size_t k = 0; k < n; ++k) y[k] = {dre[k], dim[k]};
  return y;
}

TEST(Dft64Public, ComplexMixedRadix) {
  for (int n : {6, 15, 500, 504, 343, 1043, 12, 2000, 2001, 4620}) {
    CSpec sp(n, 8);
    const auto x = random64c(n, 3 * n);
    for (bool inv : {false, true}) {
      const auto y = run_c(sp, inv, x, false, true);
      EXPECT_LT(rel_error(ref_sum(x, inv ? +1 : -1), y), kTol) << n << " inv " << inv;
      // y was made out of place with the caller's buffer, while yi is in place with a null one.
      // Equal bits therefore show that neither choice affects the result.
      const auto yi = run_c(sp, inv, x, true, false), ys = run_s(sp, inv, x);
      EXPECT_TRUE(same(y.data(), yi.data(), n * sizeof(Olk64fc))) << n << " in place";
      EXPECT_TRUE(same(y.data(), ys.data(), n * sizeof(Olk64fc))) << n << " separate arrays";
    }
  }
}

TEST(Dft64Public, NormalisationRoundTrips) {
  for (int n : {15, 504, 1043}) {
    const auto x = random64c(n, n);
    for (int flag : {1, 2, 4, 8}) {
      CSpec sp(n, flag);
      const auto back = run_c(sp, true, run_c(sp, false, x, false, true), false, true);
      // Flag 8 leaves both directions unscaled, so the round trip grows by n. With flags 1, 2 and
      // 4 the forward and inverse factors must multiply to 1/n, which brings x itself back.
      const long double k = flag == 8 ? n : 1;
      std::vector<LD> want(n);
      for (int j = 0; j < n; ++j) want[j] = {x[j].re * k, x[j].im * k};
      EXPECT_LT(rel_error(want, back), kTol) << n << " flag " << flag;
    }
  }
}

// Reference spectrum in Perm order: X(0), then for even n the real X(n/2), then Re, Im pairs from
// k = 1. For n = 6 that is X0, X3, Re X1, Im X1, Re X2, Im X2; for n = 5 it is X0 and the pairs of
// k = 1 and 2. The slots after the real ones are even in number, so the loop ends exactly at n.
std::vector<long double> ref_perm(const std::vector<double>& x) {
  const int n = static_cast<int>(x.size());
  std::vector<Olk64fc> c(n);
  for (int k = 0; k < n; ++k) c[k] = {x[k], 0};
  const auto X = ref_sum(c, -1);
  std::vector<long double> p(n);
  p[0] = X[0].re;
  int at = 1;
  if (n % 2 == 0) p[at++] = X[n / 2].re;
  for (int k = 1; at < n; ++k) {
    p[at++] = X[k].re;
    p[at++] = X[k].im;
  }
  return p;
}

// In place goes with a null buffer and out of place with a caller's buffer at offset 1, so
// comparing the two modes also compares the two buffer sources.
std::vector<double> run_r(OlksDFTSpec_R_64f* sp, int buf, bool inv, const std::vector<double>& x, bool in_place) {
  const std::size_t n = x.size();
  Guarded<double> src(x, 8), dst(n, 8);
  std::vector<Olk8u> b(buf + 1);
  double* d = in_place ? src.data() : dst.data();
  EXPECT_EQ((inv ? olksDFTInv_PermToR_64f : olksDFTFwd_RToPerm_64f)(src.data(), d, sp, in_place ? nullptr : b.data() + 1), 0);
  EXPECT_TRUE(src.intact() && dst.intact());
  return in_place ? src.vec() : dst.vec();
}

TEST(Dft64Public, RealOddAndEven) {
  for (int n : {15, 45, 21, 343, 1005, 495, 225, 105, 6, 12, 298, 302, 1000, 2 * 1043}) {
    OlksDFTSpec_R_64f* sp = nullptr;
    ASSERT_EQ(olksDFTInitAlloc_R_64f(&sp, n, 8, 0), 0) << n;
    const auto* rec = dft::spec_cast<Olk64f>(sp);
    // For even n the flag follows the half length: 12, 1000 and 2086 have the halves 6, 500 and
    // 1043, which get mixed plans, while 6, 298 and 302 have the halves 3, 149 and 151, which do
    // not.
    EXPECT_EQ(rec->isMixed != 0, n % 2 == 1 || n == 12 || n == 1000 || n == 2 * 1043) << n;
    EXPECT_EQ(rec->recombFwd != nullptr, n % 2 == 0) << n;
    int buf = 0;
    ASSERT_EQ(olksDFTGetBufSize_R_64f(sp, &buf), 0);
    std::vector<double> x(n);
    const auto c = random64c(n, n + 9);
    for (int k = 0; k < n; ++k) x[k] = c[k].re;
    const auto f = run_r(sp, buf, false, x, false);
    EXPECT_LT(real_err(ref_perm(x), f), kTol) << n;
    // Vector equality compares values, so here +0 and -0 count as equal.
    EXPECT_EQ(f, run_r(sp, buf, false, x, true)) << n;
    const auto b = run_r(sp, buf, true, f, false);
    EXPECT_EQ(b, run_r(sp, buf, true, f, true)) << n;
    // Flag 8 applies no scaling, hence the factor n on the reference.
    EXPECT_LT(real_err(x, b, n), kTol) << n;
    // Constant input: X_0 = N times the constant, zeros elsewhere; alternating input (even N): X_(N/2) = N.
    const auto k1 = run_r(sp, buf, false, std::vector<double>(n, 1.0), false);
    EXPECT_EQ(k1[0], n) << n;
    // The expected value is zero, so the tolerance is absolute.
    for (int j = 1; j < n; ++j) EXPECT_NEAR(k1[j], 0.0, 1e-12) << n << " " << j;
    if (n % 2 == 0) {
      std::vector<double> a(n);
      for (int j = 0; j < n; ++j) a[j] = j % 2 ? -1.0 : 1.0;
      const auto ka = run_r(sp, buf, false, a, false);
      // For even n, slot 1 of Perm order holds X(n/2), where the alternating input puts its whole
      // sum.
      EXPECT_EQ(ka[1], n) << n;
      for (int j = 2; j < n; ++j) EXPECT_NEAR(ka[j], 0.0, 1e-12) << n << " " << j;
    }
    olksDFTFree_R_64f(sp);
  }
}

// Out of order: position p = d_q*(N/q) + sum d_c*P_c holds X at k = d_q + sum d_c*L_c.
std::vector<std::int64_t> freq_at(const dft::DFTSpec64f& s) {
  const std::int64_t N = s.len, q = s.factors[s.lastFactor].remain;
  std::vector<std::int64_t> k(N);
  for (std::int64_t p = 0; p < N; ++p) {
    // The quotient is the digit d_q. The remainder is split from the last record to the first,
    // because before grows with the record index. For N = 5040 and q = 7, position 721 gives d_q =
    // 1 and rest 1; only the first record (before 1, remain 1260) adds to it, so k = 1261.
    std::int64_t rest = p % (N / q), f = p / (N / q);
    for (int c = s.lastFactor; c >= 0; --c) {
      // The division must come first: it truncates to the digit, which is then weighted by remain.
      f += rest / s.factors[c].before * s.factors[c].remain;
      rest %= s.factors[c].before;
    }
    k[p] = f;
  }
  return k;
}

// Always passes a null buffer. The inverse takes its input in the order the forward wrote and
// returns natural order.
std::vector<Olk64fc> run_o(OlksDFTOutOrdSpec_C_64fc* sp, bool inv, const std::vector<Olk64fc>& x, bool in_place) {
  const std::size_t n = x.size();
  Guarded<Olk64fc> src(x, 8), dst(n, 8);
  Olk64fc* d = in_place ? src.data() : dst.data();
  EXPECT_EQ((inv ? olksDFTOutOrdInv_CToC_64fc : olksDFTOutOrdFwd_CToC_64fc)(src.data(), d, sp, nullptr), 0);
  EXPECT_TRUE(src.intact() && dst.intact());
  return in_place ? src.vec() : dst.vec();
}

TEST(Dft64Public, OutOfOrder) {
  for (int n : {5040, 6006, 5005, 9999, 5215, 8748, 10240, 4620, 504, 4096, 4099}) {
    OlksDFTOutOrdSpec_C_64fc* sp = nullptr;
    ASSERT_EQ(olksDFTOutOrdInitAlloc_C_64fc(&sp, n, 8, 0), 0) << n;
    const auto* rec = dft::spec_cast<Olk64f>(sp);
    // Lengths up to 5000 keep natural order even through the out-of-order functions, so 4620, 504,
    // 4096 and 4099 are compared with the plain spectrum.
    const bool ord = n > 5000;  // every length here above 5000 factors
    EXPECT_EQ(rec->outOrd != 0, ord) << n;
    const auto x = random64c(n, n);
    const auto X = ref_sum(x, -1);
    const auto y = run_o(sp, false, x, false);
    std::vector<LD> want(n);
    if (ord) {
      const auto k = freq_at(*rec);
      // Moves the reference into the order of the output: position p is expected to hold the
      // frequency k[p].
      for (int p = 0; p < n; ++p) want[p] = X[k[p]];
    } else {
      want = X;
    }
    EXPECT_LT(rel_error(want, y), kTol) << n;
    EXPECT_TRUE(same(y.data(), run_o(sp, false, x, true).data(), n * sizeof(Olk64fc))) << n;
    const auto back = run_o(sp, true, y, false);
    EXPECT_TRUE(same(back.data(), run_o(sp, true, y, true).data(), n * sizeof(Olk64fc))) << n;
    std::vector<LD> nx(n);
    for (int j = 0; j < n; ++j) nx[j] = {x[j].re * static_cast<long double>(n), x[j].im * static_cast<long double>(n)};
    EXPECT_LT(rel_error(nx, back), kTol) << n;
    olksDFTOutOrdFree_C_64fc(sp);
  }
}

TEST(Dft64Public, OutOfOrderWorkedPositions) {
  OlksDFTOutOrdSpec_C_64fc* sp = nullptr;
  ASSERT_EQ(olksDFTOutOrdInitAlloc_C_64fc(&sp, 5040, 8, 0), 0);
  // An impulse at sample 1 gives X_k = exp(-2 pi i k/N): position p holds k(p).
  std::vector<Olk64fc> x(5040, Olk64fc{0, 0});
  // With this input each output value identifies its own frequency, so the positions can be
  // checked without freq_at. Position 1 must hold k = 1260, a quarter turn, which is 0 - 1i.
  x[1] = {1, 0};
  const auto y = run_o(sp, false, x, false);
  const std::vector<std::pair<int, int>> pos = {{0, 0},    {1, 1260}, {2, 2520}, {3, 3780}, {4, 315},  {16, 105},
                                                {48, 35}, {144, 7},  {720, 1},  {721, 1261}, {5039, 5039}};
  for (auto [p, k] : pos) {
    const long double a = 2 * 3.14159265358979323846264338327950288L * k / 5040;
    EXPECT_NEAR(y[p].re, std::cos(a), 1e-14) << p;
    EXPECT_NEAR(y[p].im, -std::sin(a), 1e-14) << p;
  }
  olksDFTOutOrdFree_C_64fc(sp);
}

}  // namespace
}  // namespace olks::test
