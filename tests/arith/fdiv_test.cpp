// Division rules through the public interface: zero divisors and their warning at every length, the
// -10 rules, the constant-over-vector zero fill, lengths and alignments that must not change a
// quotient, and the cases where a block form used to differ from the element rule.
#include <cmath>
#include <limits>

#include "arith/fp_ref.hpp"
#include "core/detail/fpenv.hpp"
#include "harness/pages.hpp"

namespace olks::test {
namespace {

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr double kInf = std::numeric_limits<double>::infinity();

template <class F> F zero_divisor_result(F n) {
  if (n > 0) return std::numeric_limits<F>::infinity();
  if (n < 0) return -std::numeric_limits<F>::infinity();
  return from_bits<F>(sizeof(F) == 4 ? 0xFFC00000u : 0xFFF8000000000000ull);
}

// Real: quotient of the element rule, the double one as the x87 stores it (53 bits, wide exponent).
float ref_div(float n, float d) { return d == 0 || d != d ? zero_divisor_result(n) : n / d; }
double ref_div(double n, double d) {
  if (d == 0 || d != d) return zero_divisor_result(n);
  detail::X87Precision53 pc;
  volatile long double q = static_cast<long double>(n) / static_cast<long double>(d);
  return static_cast<double>(q);
}

template <class F> using DivFn = OlkStatus (*)(const F*, const F*, F*, int);
template <class F> using DivIFn = OlkStatus (*)(const F*, F*, int);

// A zero (or NaN) divisor at one position of each length: its special value, warning 6, and every
// other element what the same call stores without it (for reals also the plain quotient).
template <class T>
void zero_divisor_rows(DivFn<T> div, DivIFn<T> div_i) {
  using F = part_t<T>;
  const F dividends[] = {F(5), F(-5), F(0), -F(0), std::numeric_limits<F>::quiet_NaN()};
  const F divisors[] = {F(0), -F(0), std::numeric_limits<F>::quiet_NaN()};
  for (int len = 1; len <= 70; ++len) {
    auto d = random_vec<T>(len, 70 + len, false), n = random_vec<T>(len, 170 + len, false);
    std::vector<T> before(len), out(len);
    const int k = (len * 37 + 5) % len;
    T& dk = d[k];
    T& nk = n[k];
    if constexpr (is_complex<T>) {
      dk = {divisors[len % 3], len % 2 ? F(0) : divisors[(len + 1) % 3]};  // zero, or a NaN part
      if (dk.re == 0 && dk.im != 0 && dk.im == dk.im) dk.im = 0;
      nk = {dividends[len % 5], dividends[(len + 2) % 5]};
    } else {
      dk = divisors[len % 3];
      nk = dividends[len % 5];
    }
    auto d1 = d;
    d1[k] = random_vec<T>(1, 9, false)[0];
    ASSERT_EQ(div(d1.data(), n.data(), before.data(), len), olkStatusNoError) << len;
    ASSERT_EQ(div(d.data(), n.data(), out.data(), len), olkStatusDivZeroDivisor) << len;
    T want_k;
    if constexpr (is_complex<T>) want_k = {zero_divisor_result(nk.re), zero_divisor_result(nk.im)};
    else want_k = zero_divisor_result(nk);
    before[k] = want_k;
    EXPECT_TRUE(same_bits(out[k], want_k)) << "len " << len;
    EXPECT_TRUE(vectors_match(before, out, is_complex<T>)) << "len " << len;  // complex NaN payloads open
    if constexpr (!is_complex<T>) {
      for (int i = 0; i < len; ++i) ASSERT_TRUE(same_bits(out[i], ref_div(n[i], d[i]))) << len << " " << i;
    }
    ASSERT_EQ(div_i(d.data(), n.data(), len), olkStatusDivZeroDivisor) << len;
    EXPECT_TRUE(vectors_match(out, n, is_complex<T>)) << "in place, len " << len;
  }
}

TEST(Fdiv, ZeroDivisorsAtEveryLength) {
  zero_divisor_rows<Olk32f>(olksDiv_32f, olksDiv_32f_I);
  zero_divisor_rows<Olk64f>(olksDiv_64f, olksDiv_64f_I);
  zero_divisor_rows<Olk32fc>(olksDiv_32fc, olksDiv_32fc_I);
  zero_divisor_rows<Olk64fc>(olksDiv_64fc, olksDiv_64fc_I);
}

TEST(Fdiv, ZeroDivisorValues) {
  const Olk32f d[3] = {0.0f, 0.0f, -0.0f}, n[3] = {0.0f, -5.0f, 5.0f};
  Olk32f q[3];
  ASSERT_EQ(olksDiv_32f(d, n, q, 3), olkStatusDivZeroDivisor);
  EXPECT_EQ(bits_of(q[0]), 0xFFC00000u);
  EXPECT_EQ(q[1], -kInfF);
  EXPECT_EQ(q[2], kInfF);  // the sign of a zero divisor is ignored
  const Olk64f dd[1] = {0.0}, nn[1] = {0.0};
  Olk64f qq[1];
  ASSERT_EQ(olksDiv_64f(dd, nn, qq, 1), olkStatusDivZeroDivisor);
  EXPECT_EQ(bits_of(qq[0]), 0xFFF8000000000000ull);
  // Complex: each part by the sign of the same part of the dividend.
  for (int len : {2, 40}) {
    std::vector<Olk32fc> b(len, Olk32fc{1, 1}), a(len, Olk32fc{2, 0}), q2(len);
    b[len - 1] = {0.0f, -0.0f};
    a[len - 1] = {-3.0f, 0.0f};
    ASSERT_EQ(olksDiv_32fc(b.data(), a.data(), q2.data(), len), olkStatusDivZeroDivisor);
    EXPECT_EQ(q2[len - 1].re, -kInfF);
    EXPECT_EQ(bits_of(q2[len - 1].im), 0xFFC00000u);
    EXPECT_EQ(q2[0].re, 1.0f);
    std::vector<Olk64fc> b4(len, Olk64fc{2, 0}), a4(len, Olk64fc{1, 1});
    b4[0] = {std::nan(""), 1.0};
    ASSERT_EQ(olksDiv_64fc_I(b4.data(), a4.data(), len), olkStatusDivZeroDivisor);
    EXPECT_EQ(a4[0].re, kInf);
    EXPECT_EQ(a4[len - 1].im, 0.5);
  }
}

// Every length and alignment gives the correctly rounded quotient of the element rule.
TEST(Fdiv, LengthAndAlignmentDoNotChangeQuotients) {
  for (int len : {31, 32, 33, 44, 257}) {
    const auto d = random_vec<Olk32f>(len, 300 + len), n = random_vec<Olk32f>(len, 400 + len);
    std::vector<Olk32f> want(len);
    for (int i = 0; i < len; ++i) want[i] = ref_div(n[i], d[i]);
    for (std::size_t o1 = 0; o1 < 16; o1 += 4)
      for (std::size_t od = 0; od < 16; od += 4) {
        Guarded<Olk32f> gd(d, o1), gn(n, (o1 + 8) % 16), out(len, od);
        olksDiv_32f(gd.data(), gn.data(), out.data(), len);
        ASSERT_TRUE(vectors_match(want, out.vec())) << len << " " << o1 << " " << od;
        ASSERT_TRUE(out.intact());
      }
  }
}

// Divisors that a reciprocal-based block would get wrong, as rows: divisor, dividend, quotient.
TEST(Fdiv, SinglePrecisionBlocksGiveTheElementQuotient) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row { float d, n, q; OlkStatus st; };
  const Row rows[] = {{0x1p127f, 0x1p127f, 1.0f, 0}, {kInfF, 3.0f, 0.0f, 0}, {-kInfF, 3.0f, -0.0f, 0},
                      {0x1p-140f, 0x1p-10f, kInfF, 0}, {0x1p-140f, 0x1p-20f, 0x1p120f, 0},
                      {0x1p126f, 0x1p-20f, 0x1p-146f, 0}, {nan, 2.0f, kInfF, olkStatusDivZeroDivisor}};
  for (const Row& r : rows) {
    for (int len : {5, 32, 40}) {
      std::vector<Olk32f> d(len, 2.0f), n(len, 3.0f), q(len);
      d[len / 2] = r.d;
      n[len / 2] = r.n;
      ASSERT_EQ(olksDiv_32f(d.data(), n.data(), q.data(), len), r.st) << r.d;
      EXPECT_EQ(bits_of(q[len / 2]), bits_of(r.q)) << r.d << " / " << r.n << " len " << len;
      EXPECT_EQ(q[0], 1.5f);
    }
  }
}

TEST(Fdiv, DoublePrecisionBlocksGiveTheElementQuotient) {
  for (int len : {5, 32, 36}) {
    std::vector<Olk64f> d(len, 1e300), n(len, 3e300), q(len);
    d[0] = kInf;
    d[1] = 2;
    d[2] = 3;
    d[3] = 4;
    ASSERT_EQ(olksDiv_64f(d.data(), n.data(), q.data(), len), 0);
    EXPECT_EQ(q[0], 0.0);
    EXPECT_EQ(q[1], 1.5e300);
    EXPECT_EQ(q[2], 1e300);
    EXPECT_EQ(q[3], 7.5e299);
    EXPECT_EQ(q[len - 1], 3.0);
  }
}

// A quotient in the subnormal range is rounded twice, as the x87 stores it: (3*2^51 + 2) * 2^-1074 / 3
// rounds to 53 bits at 2^-1023 + 2^-1075, whose tie then goes to the even 2^-1023, where one direct
// rounding gives 2^-1023 + 2^-1074.
TEST(Fdiv, DoubleSubnormalQuotientsRoundAsTheX87) {
  const double n = 0x1.8000000000002p-1022;
  for (int len : {1, 8}) {
    std::vector<Olk64f> d(len, 3.0), nv(len, n), q(len);
    ASSERT_EQ(olksDiv_64f(d.data(), nv.data(), q.data(), len), 0);
    EXPECT_EQ(bits_of(q[len - 1]), 0x0008000000000000ull);
  }
  // Random tiny quotients in every rounding mode against the x87 itself.
  std::mt19937_64 g(5);
  std::vector<Olk64f> d(4000), nv(4000), q(4000);
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = std::ldexp(1.0 + static_cast<double>(g() % (1u << 30)) / 0x1p30, static_cast<int>(g() % 60));
    nv[i] = std::ldexp(1.0 + static_cast<double>(g() >> 12) / 0x1p52, -1022 - static_cast<int>(g() % 70)) *
            (g() % 2 ? 1 : -1);
  }
  for (const std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    with_mxcsr(mode, [&] {
      const auto cw = detail::ownsSetCtrlWordX87((mode & detail::kMxcsrRound) >> 3, detail::kX87Round);
      ASSERT_EQ(olksDiv_64f(d.data(), nv.data(), q.data(), 4000), 0);
      for (std::size_t i = 0; i < d.size(); ++i) ASSERT_EQ(bits_of(q[i]), bits_of(ref_div(nv[i], d[i]))) << i;
      detail::ownsRestoreCtrlWordX87(cw);
    });
  }
}

// Complex divisors of ordinary magnitude, in single precision and far beyond the double range.
TEST(Fdiv, ComplexQuotientsOverTheWholeRange) {
  struct Row32 { Olk32fc b, a, q; };
  const Row32 rows[] = {{{0x1p63f, 0x1p63f}, {0x1p63f, 0}, {0.5f, -0.5f}},
                        {{0x1p64f, 0}, {0x1p60f, 0x1p62f}, {0x1p-4f, 0x1p-2f}},
                        {{0x1p-63f, 0}, {1.0f, 0}, {0x1p63f, 0}},
                        {{0, 0x1p-70f}, {0x1p-70f, 0}, {0, -1.0f}}};
  for (const Row32& r : rows)
    for (int len : {3, 32}) {
      std::vector<Olk32fc> b(len, r.b), a(len, r.a), q(len);
      ASSERT_EQ(olksDiv_32fc(b.data(), a.data(), q.data(), len), 0);
      for (int i = 0; i < len; ++i) ASSERT_TRUE(same_bits(q[i], r.q)) << r.b.re << " " << i;
    }
  struct Row64 { Olk64fc b, a, q; };
  const Row64 rows64[] = {{{0x1p600, 0x1p600}, {0x1p600, 0}, {0.5, -0.5}},
                          {{0x1p-600, 0}, {0x1p-600, 0x1p-601}, {1.0, 0.5}},
                          {{3.0, 4.0}, {25.0, 0}, {3.0, -4.0}}};
  for (const Row64& r : rows64)
    for (int len : {1, 6}) {
      MxcsrGuard guard;
      std::vector<Olk64fc> b(len, r.b), a(len, r.a), q(len);
      ASSERT_EQ(olksDiv_64fc(b.data(), a.data(), q.data(), len), 0);
      for (int i = 0; i < len; ++i) ASSERT_TRUE(same_bits(q[i], r.q)) << r.b.re << " " << i;
    }
}

TEST(Fdiv, ElementWiseChecks) {
  Olk32f f[2] = {1, 2};
  EXPECT_EQ(olksDiv_32f(nullptr, f, f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDiv_64fc_I(nullptr, nullptr, 1), olkStatusNullPointer);
  EXPECT_EQ(olksDiv_32f_I(f, f, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDiv_32fc(reinterpret_cast<Olk32fc*>(f), reinterpret_cast<Olk32fc*>(f), reinterpret_cast<Olk32fc*>(f), -1),
            olkStatusBadDataSize);
}

// ---- by a constant -----------------------------------------------------------------------------------

TEST(FdivC, ZeroOrNanConstantIsAnErrorBeforeAnyCheck) {
  for (const float v : {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(olksDivC_32f(nullptr, v, nullptr, 0), olkStatusDivideByZero);
    EXPECT_EQ(olksDivC_32f_I(v, nullptr, -1), olkStatusDivideByZero);
    EXPECT_EQ(olksDivC_64f(nullptr, v, nullptr, 0), olkStatusDivideByZero);
    EXPECT_EQ(olksDivC_64f_I(v, nullptr, 0), olkStatusDivideByZero);
  }
  Olk32f f[2] = {1, 2};
  EXPECT_EQ(olksDivC_32f(nullptr, 2.0f, f, 2), olkStatusNullPointer);
  EXPECT_EQ(olksDivC_64f_I(2.0, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksDivC_32f_I(2.0f, f, 0), olkStatusBadDataSize);
}

TEST(FdivC, ComplexConstantChecksPointersLengthThenZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Olk32fc c[2] = {{1, 1}, {2, 2}};
  EXPECT_EQ(olksDivC_32fc(nullptr, Olk32fc{0, 0}, c, 2), olkStatusNullPointer);
  EXPECT_EQ(olksDivC_32fc_I(Olk32fc{0, 0}, c, 0), olkStatusBadDataSize);
  for (const Olk32fc v : {Olk32fc{0, 0}, Olk32fc{-0.0f, nan}, Olk32fc{nan, 0}, Olk32fc{nan, nan}}) {
    EXPECT_EQ(olksDivC_32fc(c, v, c, 2), olkStatusDivideByZero);
    EXPECT_EQ(olksDivC_64fc_I(Olk64fc{v.re, v.im}, reinterpret_cast<Olk64fc*>(c), 1), olkStatusDivideByZero);
  }
  EXPECT_EQ(c[0].re, 1.0f);
  ASSERT_EQ(olksDivC_32fc_I(Olk32fc{0, 1}, c, 2), 0);  // one nonzero part: divides
  EXPECT_EQ(c[1].re, 2.0f);
  EXPECT_EQ(c[1].im, -2.0f);
}

// The product with the rounded reciprocal, its shortcuts included; where the reciprocal is zero or
// infinite, the element quotient instead.
TEST(FdivC, RealConstantMultipliesByReciprocal) {
  struct Row { float val, x, q; };
  const Row rows[] = {{3.0f, 5.0f, 1.6666667461395264f}, {1.0f, -0.0f, -0.0f},
                      {kInfF, 5.0f, 0.0f}, {kInfF, -5.0f, -0.0f}, {-kInfF, 0.0f, -0.0f},
                      {0x1p-130f, 0x1p-20f, 0x1p110f}, {0x1p-130f, 0.0f, 0.0f}, {-0x1p-140f, 1.0f, -kInfF}};
  for (const Row& r : rows)
    for (int len : {2, 40}) {
      std::vector<Olk32f> x(len, r.x), q(len);
      ASSERT_EQ(olksDivC_32f(x.data(), r.val, q.data(), len), 0);
      EXPECT_EQ(bits_of(q[len - 1]), bits_of(r.q)) << r.x << " / " << r.val;
      ASSERT_EQ(olksDivC_32f_I(r.val, x.data(), len), 0);
      EXPECT_EQ(bits_of(x[0]), bits_of(r.q)) << r.x << " / " << r.val << " in place";
    }
  std::vector<Olk32f> x(3, kInfF), q(3);
  ASSERT_EQ(olksDivC_32f(x.data(), kInfF, q.data(), 3), 0);
  EXPECT_TRUE(std::isnan(q[2]));  // Inf / Inf, not a zero fill
  struct Row64 { double val, x, q; };
  const Row64 rows64[] = {{3.0, 5.0, 5.0 * (1.0 / 3.0)}, {std::ldexp(1.0, -1070), 0x1p-100, 0x1p970}, {kInf, -2.0, -0.0},
                          {0x1.8p1022, 1.0, from_bits<double>(0x000AAAAAAAAAAAAAull)}};  // x87 rounds 1/val twice
  for (const Row64& r : rows64) {
    std::vector<Olk64f> x6(20, r.x);
    ASSERT_EQ(olksDivC_64f_I(r.val, x6.data(), 20), 0);
    EXPECT_EQ(bits_of(x6[19]), bits_of(r.q)) << r.x << " / " << r.val;
  }
  // A reciprocal of 1 takes the multiplication's copy shortcut: in place, nothing is written.
  const ProtectedPage ro(PROT_READ, 0x41);
  ASSERT_TRUE(ro.ok());
  EXPECT_EQ(olksDivC_32f_I(1.0f, ro.as<Olk32f>(), 1024), 0);
  EXPECT_EQ(olksDivC_64f_I(1.0, ro.as<Olk64f>(), 512), 0);
}

TEST(FdivC, ComplexConstantQuotients) {
  // Squared magnitudes that overflow or vanish in single precision: the element quotient.
  struct Row { Olk32fc v, x, q; };
  const Row rows[] = {{{0x1p64f, 0}, {0x1p64f, 0x1p64f}, {1, 1}}, {{0, 0x1p-76f}, {0x1p-76f, 0}, {0, -1}},
                      {{2, 0}, {3, -1}, {1.5f, -0.5f}}};
  for (const Row& r : rows)
    for (int len : {1, 30}) {
      std::vector<Olk32fc> x(len, r.x), q(len);
      ASSERT_EQ(olksDivC_32fc(x.data(), r.v, q.data(), len), 0);
      for (int i = 0; i < len; ++i) ASSERT_TRUE(same_bits(q[i], r.q)) << r.v.re << " " << i;
    }
  // Otherwise both numerators in single precision, times 1/|v|^2 taken in double, rounded once more.
  const Olk32fc v{0.3f, -1.7f};
  const auto x = random_vec<Olk32fc>(77, 8, false);
  std::vector<Olk32fc> q(77);
  ASSERT_EQ(olksDivC_32fc(x.data(), v, q.data(), 77), 0);
  const double r = 1.0 / static_cast<double>(v.re * v.re + v.im * v.im);
  for (int i = 0; i < 77; ++i) {
    const float n1 = x[i].re * v.re + x[i].im * v.im, n2 = x[i].im * v.re - x[i].re * v.im;
    ASSERT_TRUE(same_bits(q[i], Olk32fc{static_cast<float>(n1 * r), static_cast<float>(n2 * r)})) << i;
  }
  // Double precision keeps the x87's range for the constant's squared magnitude.
  std::vector<Olk64fc> x6(9, Olk64fc{0x1p600, 0});
  ASSERT_EQ(olksDivC_64fc_I(Olk64fc{0x1p600, 0x1p600}, x6.data(), 9), 0);
  EXPECT_TRUE(same_bits(x6[8], Olk64fc{0.5, -0.5}));
}

TEST(FdivCRev, ZeroConstantFillsWithoutReadingTheSource) {
  for (const float v : {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    std::vector<Olk32f> d(37, 9.0f);
    ASSERT_EQ(olksDivCRev_32f(nullptr, v, d.data(), 37), 0);
    for (float x : d) ASSERT_EQ(bits_of(x), 0u);
    EXPECT_EQ(olksDivCRev_32f(nullptr, v, nullptr, 3), olkStatusNullPointer);
    EXPECT_EQ(olksDivCRev_32f_I(v, d.data(), 0), olkStatusBadDataSize);
  }
  Olk32f f[2] = {1, 2};
  EXPECT_EQ(olksDivCRev_32f(nullptr, 1.0f, f, 2), olkStatusNullPointer);
}

TEST(FdivCRev, ZeroElementsWarn) {
  for (int len : {3, 29}) {
    std::vector<Olk32f> x(len, 4.0f), q(len);
    ASSERT_EQ(olksDivCRev_32f(x.data(), 1.0f, q.data(), len), 0);
    EXPECT_EQ(q[len - 1], 0.25f);
    x[1] = -0.0f;
    x[len - 1] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(olksDivCRev_32f_I(-1.0f, x.data(), len), olkStatusDivZeroDivisor);
    EXPECT_EQ(x[1], -kInfF);  // the sign of the constant decides
    EXPECT_EQ(x[len - 1], -kInfF);
    EXPECT_EQ(x[0], -0.25f);
    std::vector<Olk32f> y(len, -0.0f);
    ASSERT_EQ(olksDivCRev_32f(y.data(), 1.0f, q.data(), len), olkStatusDivZeroDivisor);
    EXPECT_EQ(q[0], kInfF);
  }
}

}  // namespace
}  // namespace olks::test
