// Goertzel: len 1, f = 0 as the sum, f = k/N against a long-double DFT bin, the frequency checks (both
// frequencies, nothing written), negative frequencies as conjugates, the 16-bit rounding rows and
// saturation, the single-precision kernel switches (len 31/32, f 0.49, len 37 = 32 + 5), and the
// two-frequency forms against the one-frequency ones. Tolerances: the recurrence rounds at each of
// its len steps, so values are compared to a relative bound.
#include <complex>

#include "harness/harness.hpp"
#include "xform/goertz_kernels.hpp"

namespace olks::test {
namespace {

using cld = std::complex<long double>;

// e^{jwN} * sum x[n] e^{-jwn} in long double, w from the same double 2*pi.
template <class P>
cld dft_ref(const P* parts, std::size_t n, bool complex_in, double f) {
  const long double w = static_cast<long double>(xform::kTwoPi * f);
  cld s = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // Complex input arrives as interleaved parts, so callers pass the address of the first re;
    // real input gets a zero imaginary part.
    const cld x(parts[complex_in ? 2 * k : k], complex_in ? parts[2 * k + 1] : 0);
    s += x * std::polar(1.0L, -w * static_cast<long double>(k));
  }
  // This factor is not 1 in general: with n = 1 the result is x * e^{jw}, and a k/N rounded to
  // float leaves w * n slightly off a multiple of 2*pi.
  return s * std::polar(1.0L, w * static_cast<long double>(n));
}

::testing::AssertionResult near(cld want, double re, double im, long double rel, long double scale) {
  // The callers pass the sum of the sample magnitudes as scale, not |want|. Where the terms cancel
  // and the true bin is near zero, a bound relative to the bin itself would reject ordinary
  // rounding.
  const long double err = std::abs(want - cld(re, im));
  // A NaN error compares false here and so ends in the failure below.
  if (err <= rel * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "want (" << double(want.real()) << ", " << double(want.imag()) << ") got ("
                                       << re << ", " << im << "), error " << double(err);
}

// One step of the recurrence leaves s1 = x and s2 = 0, so the result is x turned by e^{jw}. At f =
// 0.125 both parts are 3 * cos(pi/4) = 2.1213; at f = 0 the sample comes back unchanged, which is
// why equality is asked for there.
TEST(Goertz, LengthOne) {
  const float x = 3.0f;
  Olk32fc v;
  ASSERT_EQ(olksGoertz_32f(&x, 1, &v, 0.0f), 0);
  EXPECT_EQ(v.re, 3.0f); EXPECT_EQ(v.im, 0.0f);
  ASSERT_EQ(olksGoertz_32f(&x, 1, &v, 0.125f), 0);
  EXPECT_NEAR(v.re, 3.0 * std::cos(xform::kTwoPi * 0.125), 1e-6);
  EXPECT_NEAR(v.im, 3.0 * std::sin(xform::kTwoPi * 0.125), 1e-6);
  const Olk64fc z{1.0, 2.0};
  Olk64fc r;
  ASSERT_EQ(olksGoertz_64fc(&z, 1, &r, 0.0), 0);
  EXPECT_EQ(r.re, 1.0); EXPECT_EQ(r.im, 2.0);
}

TEST(Goertz, AgainstDft) {
  for (std::size_t n : {2, 7, 16, 31, 32, 37, 64, 100, 1000}) {
    const auto xf = random_vec<Olk32f>(n, n, false);
    const auto xc = random_vec<Olk32fc>(n, n + 1, false);
    const auto xd = random_vec<Olk64fc>(n, n + 2, false);
    long double mf = 0, mc = 0, md = 0;
    for (std::size_t i = 0; i < n; ++i) {
      mf += std::fabs(xf[i]);
      mc += std::abs(cld(xc[i].re, xc[i].im));
      md += std::abs(cld(xd[i].re, xd[i].im));
    }
    // k stops at n - 1 because f = 1 is out of range. Short lengths repeat bins (n = 2 gives 0, 1,
    // 0, 1, 1), which costs time but does no harm.
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, n / 3, n / 2, n - 1}) {
      const double f = static_cast<double>(k) / static_cast<double>(n);
      // The single-precision calls and their references both take ff, so rounding k/N to float
      // moves the frequency for both and is not counted as error. The 64fc form keeps the double
      // f.
      const float ff = static_cast<float>(f);
      Olk32fc v;
      ASSERT_EQ(olksGoertz_32f(xf.data(), static_cast<int>(n), &v, ff), 0);
      EXPECT_TRUE(near(dft_ref(xf.data(), n, false, ff), v.re, v.im, 1e-6L * n, mf)) << n << " k " << k;
      ASSERT_EQ(olksGoertz_32fc(xc.data(), static_cast<int>(n), &v, ff), 0);
      EXPECT_TRUE(near(dft_ref(&xc[0].re, n, true, ff), v.re, v.im, 1e-6L * n, mc)) << n << " k " << k;
      Olk64fc d;
      ASSERT_EQ(olksGoertz_64fc(xd.data(), static_cast<int>(n), &d, f), 0);
      EXPECT_TRUE(near(dft_ref(&xd[0].re, n, true, f), d.re, d.im, 1e-14L * n, md)) << n << " k " << k;
    }
  }
}

// At f = 0 the multiplier is 2 and the states run 1, 4, 10, 20, 35.5; the result is the last state
// less the one before it, 35.5 - 20 = 15.5. These values are exact in float, so equality holds
// without a tolerance.
TEST(Goertz, ZeroFrequencyIsTheSum) {
  const std::vector<Olk32f> x{1, 2, 3, 4, 5.5f};
  Olk32fc v;
  ASSERT_EQ(olksGoertz_32f(x.data(), 5, &v, 0.0f), 0);
  EXPECT_EQ(v.re, 15.5f); EXPECT_EQ(v.im, 0.0f);
}

// For real input, 1 - f gives the conjugate of f.
TEST(Goertz, NegativeFrequencyConjugate) {
  const auto x = random_vec<Olk32f>(50, 5, false);
  Olk32fc a, b;
  ASSERT_EQ(olksGoertz_32f(x.data(), 50, &a, 0.25f), 0);
  ASSERT_EQ(olksGoertz_32f(x.data(), 50, &b, 0.75f), 0);
  // The added 1 keeps an absolute floor of 1e-4 under the bound when the part itself is close to
  // zero.
  EXPECT_NEAR(a.re, b.re, 1e-4 * (std::fabs(a.re) + 1));
  EXPECT_NEAR(a.im, -b.im, 1e-4 * (std::fabs(a.im) + 1));
}

// Several calls break two rules at once to pin the order of the checks: null pointer first, then
// length, then frequency. A length of 0 with f = 2 must report the length, and a null source with
// length 0 and f = 5 must report the pointer.
TEST(Goertz, Checks) {
  const float x[2] = {1, 2};
  const Olk32fc xc[2] = {{1, 2}, {3, 4}};
  const Olk64fc xd[2] = {{1, 2}, {3, 4}};
  const Olk16s xs[2] = {1, 2};
  const Olk16sc xsc[2] = {{1, 2}, {3, 4}};
  Olk32fc v{9, 9};
  Olk64fc vd{9, 9};
  Olk16sc vs{9, 9};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(olksGoertz_32f(nullptr, 2, &v, 0.1f), olkStatusNullPointer);
  EXPECT_EQ(olksGoertz_32f(x, 2, nullptr, 0.1f), olkStatusNullPointer);
  EXPECT_EQ(olksGoertz_32f(x, 0, &v, 2.0f), olkStatusBadDataSize);
  // The valid range is 0 <= f < 1, so 1.0 itself is rejected. NaN needs its own row because a test
  // written as f < 0 || f >= 1 is false for it and would let it through.
  for (float f : {1.0f, -0.0001f, nan, 2.0f}) {
    EXPECT_EQ(olksGoertz_32f(x, 2, &v, f), olkStatusRelFreqOutOfRange);
    EXPECT_EQ(olksGoertz_32fc(xc, 2, &v, f), olkStatusRelFreqOutOfRange);
    EXPECT_EQ(olksGoertz_64fc(xd, 2, &vd, f), olkStatusRelFreqOutOfRange);
    EXPECT_EQ(olksGoertz_16s_Sfs(xs, 2, &vs, f, 0), olkStatusRelFreqOutOfRange);
    EXPECT_EQ(olksGoertz_16sc_Sfs(xsc, 2, &vs, f, 0), olkStatusRelFreqOutOfRange);
  }
  EXPECT_EQ(olksGoertz_32f(x, 2, &v, 0.999f), 0);
  // The successful call above has written v, so the marker is put back before the later failing
  // calls; the check at the end relies on it.
  v = {9, 9};
  EXPECT_EQ(olksGoertz_32fc(nullptr, 0, &v, 5.0f), olkStatusNullPointer);
  EXPECT_EQ(olksGoertz_64fc(xd, -1, &vd, 0.1), olkStatusBadDataSize);
  EXPECT_EQ(olksGoertz_16s_Sfs(xs, 2, nullptr, 0.1f, 0), olkStatusNullPointer);
  EXPECT_EQ(olksGoertz_16sc_Sfs(xsc, 0, &vs, 0.1f, 0), olkStatusBadDataSize);
  // Two frequencies: rFreq[0] then rFreq[1]; nothing written.
  Olk32fc v2[2] = {{9, 9}, {9, 9}};
  Olk64fc d2[2] = {{9, 9}, {9, 9}};
  Olk16sc s2[2] = {{9, 9}, {9, 9}};
  // The bad frequency sits in the second slot of one array and the first slot of the other, so
  // testing just one of the two would be caught.
  const float good_bad[2] = {0.1f, 1.0f}, bad_good[2] = {nan, 0.1f};
  const double dgb[2] = {0.1, -1.0};
  EXPECT_EQ(olksGoertzTwo_32fc(xc, 2, v2, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksGoertzTwo_32fc(xc, 0, v2, good_bad), olkStatusBadDataSize);
  EXPECT_EQ(olksGoertzTwo_32fc(xc, 2, v2, good_bad), olkStatusRelFreqOutOfRange);
  EXPECT_EQ(olksGoertzTwo_32fc(xc, 2, v2, bad_good), olkStatusRelFreqOutOfRange);
  EXPECT_EQ(olksGoertzTwo_64fc(xd, 2, d2, dgb), olkStatusRelFreqOutOfRange);
  EXPECT_EQ(olksGoertzTwo_64fc(nullptr, 2, d2, dgb), olkStatusNullPointer);
  EXPECT_EQ(olksGoertzTwo_16sc_Sfs(xsc, 2, s2, good_bad, 0), olkStatusRelFreqOutOfRange);
  EXPECT_EQ(olksGoertzTwo_16sc_Sfs(xsc, 2, nullptr, good_bad, 0), olkStatusNullPointer);
  EXPECT_EQ(v.re, 9.0f);
  EXPECT_EQ(v2[1].re, 9.0f); EXPECT_EQ(d2[0].re, 9.0); EXPECT_EQ(s2[0].re, 9); EXPECT_EQ(vs.re, 9);
}

// The output starts at -1 so that an unwritten result does not pass for the zeros many rows
// expect. EXPECT is used because ASSERT needs a function returning void.
Olk16sc g16(const std::vector<Olk16s>& x, float f, int sf) {
  Olk16sc v{-1, -1};
  EXPECT_EQ(olksGoertz_16s_Sfs(x.data(), static_cast<int>(x.size()), &v, f, sf), 0);
  return v;
}

// With f = 0 the rows reduce to the sample sum times 2^-sf, which makes the rounding and
// saturation easy to work out by hand.
TEST(Goertz, Rounding16) {
  EXPECT_EQ(g16({1, 1}, 0, 1).re, 1);
  EXPECT_EQ(g16({1, 1}, 0, 1).im, 0);
  EXPECT_EQ(g16({1, 2}, 0, 1).re, 2);   // 1.5 away from zero
  EXPECT_EQ(g16({-1, -2}, 0, 1).re, -2);
  EXPECT_EQ(g16({-1, -2}, 0, 0).re, -3);
  EXPECT_EQ(g16({-3}, 0, 1).re, -2);    // -1.5
  EXPECT_EQ(g16({32767, 32767}, 0, 0).re, 32767);
  EXPECT_EQ(g16({-32768, -32768}, 0, 0).re, -32768);
  // A negative scale factor multiplies: (3 + 4) * 2^2 = 28.
  EXPECT_EQ(g16({3, 4}, 0, -2).re, 28);
  // Scale factors beyond the single-precision exponent range: exact, saturating, zero stays zero.
  EXPECT_EQ(g16({1}, 0, -200).re, 32767);
  // The smallest int cannot be negated in 32 bits, so forming -sf as an int would overflow for
  // this row.
  EXPECT_EQ(g16({-1}, 0, -2147483647 - 1).re, -32768);
  EXPECT_EQ(g16({0}, 0, -2147483647 - 1).re, 0);
  EXPECT_EQ(g16({32767}, 0, 200).re, 0);
  EXPECT_EQ(g16({32767}, 0, 2147483647).re, 0);
  // Per-part saturation: at f = 0.25 and N = 4 the result is (x0 - x2) + j (x3 - x1).
  const Olk16sc s = g16({30000, 30000, -30000, -30000}, 0.25f, 0);
  // The real part is 30000 + 30000 = 60000 and the imaginary part -30000 - 30000 = -60000, so the
  // two parts clip at opposite ends.
  EXPECT_EQ(s.re, 32767);
  EXPECT_EQ(s.im, -32768);
  const Olk16sc t = g16({-30000, 30000, 30000, 30000}, 0.25f, 0);
  // Here x0 - x2 = -60000 clips while x3 - x1 = 0 stays, so one part's saturation must not touch
  // the other.
  EXPECT_EQ(t.re, -32768);
  EXPECT_EQ(t.im, 0);
}

// The 16-bit complex paths: the export gives the kernel's result from 32 samples below 0.49 and the
// double pass otherwise. Inputs are searched where the two paths round to different 16-bit values.
Olk16sc path_double(const std::vector<Olk16sc>& x, float f, int sf) {
  const auto t = xform::twiddle(f);
  xform::CState st;
  xform::recur_complex(&x[0].re, static_cast<std::ptrdiff_t>(x.size()), t.c2, st);
  double re, im;
  xform::result_complex(t, st, re, im);
  // The double result is narrowed to float before to16sc, as in path_kernel, so the two helpers
  // share the final scaling and rounding and differ by the recurrence alone.
  return xform::to16sc(static_cast<float>(re), static_cast<float>(im), sf);
}
Olk16sc path_kernel(const std::vector<Olk16sc>& x, float f, int sf) {
  const Olk32fc r = xform::goertz_kernel_16sc(x.data(), static_cast<std::ptrdiff_t>(x.size()), f);
  return xform::to16sc(r.re, r.im, sf);
}

TEST(Goertz, Switches16sc) {
  for (std::size_t n : {31, 32, 33, 64}) {
    for (float f : {0.1f, 0.3f, 0.4899f, 0.49f, 0.6f}) {
      // Both limits are tested from both sides: 32 samples already take the kernel, while a
      // frequency of exactly 0.49f does not.
      const bool kernel = n >= 32 && f < 0.49f;
      int differ = 0;
      // An input on which both paths agree says nothing about which one ran, so seeds are tried
      // until at least three differences are found or 400 are used up.
      for (std::uint64_t seed = 0; seed < 400 && differ < 3; ++seed) {
        const auto x = random_vec<Olk16sc>(n, 1000 * seed + n, false);
        // Negative scale factors magnify the small gap between the paths, here by up to 64, so it
        // can reach the rounded integer.
        for (int sf : {-6, -2, 2}) {
          const Olk16sc a = path_double(x, f, sf), b = path_kernel(x, f, sf);
          if (same_bits(a, b)) continue;
          ++differ;
          Olk16sc v;
          ASSERT_EQ(olksGoertz_16sc_Sfs(x.data(), static_cast<int>(n), &v, f, sf), 0);
          EXPECT_TRUE(same_bits(v, kernel ? b : a)) << n << " f " << f << " seed " << seed;
        }
      }
      // Without this the test would pass with nothing compared.
      EXPECT_GT(differ, 0) << "no input told the paths apart, n " << n << " f " << f;
    }
  }
}

// The kernel's value is the recurrence's, to single-precision rounding.
TEST(Goertz, Kernel16scAgainstDft) {
  // These lengths and frequencies stay inside the region where the export picks the kernel. The
  // bound grows with sqrt(n): at n = 1024 it is 3e-5 * 32 = 9.6e-4 of the magnitude sum.
  for (std::size_t n : {32, 33, 34, 37, 64, 101, 1024}) {
    const auto x = random_vec<Olk16sc>(n, n, false);
    long double m = 0;
    for (const auto& e : x) m += std::abs(cld(e.re, e.im));
    for (float f : {0.0f, 0.05f, 0.2f, 0.48f}) {
      const Olk32fc r = xform::goertz_kernel_16sc(x.data(), static_cast<std::ptrdiff_t>(n), f);
      EXPECT_TRUE(near(dft_ref(&x[0].re, n, true, f), r.re, r.im, 3e-5L * std::sqrt(static_cast<long double>(n)), m)) << n << " f " << f;
    }
  }
}

TEST(GoertzTwo, Double64fcEqualsTwoCalls) {
  for (std::size_t n : {1, 5, 100}) {
    const auto x = random_vec<Olk64fc>(n, n, false);
    const double f[2] = {0.3, 0.77};
    Olk64fc two[2], a, b;
    ASSERT_EQ(olksGoertzTwo_64fc(x.data(), static_cast<int>(n), two, f), 0);
    ASSERT_EQ(olksGoertz_64fc(x.data(), static_cast<int>(n), &a, f[0]), 0);
    ASSERT_EQ(olksGoertz_64fc(x.data(), static_cast<int>(n), &b, f[1]), 0);
    // Bit equality, not a tolerance: the two-frequency double form has to round exactly as the
    // one-frequency form does, so reordering the arithmetic in one of them breaks this.
    EXPECT_TRUE(same_bits(two[0], a) && same_bits(two[1], b));
  }
}

TEST(GoertzTwo, Single32fc) {
  for (std::size_t n : {1, 9, 300}) {
    const auto x = random_vec<Olk32fc>(n, n, false);
    long double m = 0;
    for (const auto& e : x) m += std::abs(cld(e.re, e.im));
    const float f[2] = {0.05f, 0.9f};
    Olk32fc two[2], one;
    ASSERT_EQ(olksGoertzTwo_32fc(x.data(), static_cast<int>(n), two, f), 0);
    for (int q = 0; q < 2; ++q) {
      ASSERT_EQ(olksGoertz_32fc(x.data(), static_cast<int>(n), &one, f[q]), 0);
      EXPECT_TRUE(near(dft_ref(&x[0].re, n, true, f[q]), two[q].re, two[q].im, 1e-6L * n, m)) << n << " " << q;
      // In single precision the two forms are held to agree within the bound, not bit for bit.
      EXPECT_TRUE(near(cld(one.re, one.im), two[q].re, two[q].im, 1e-6L * n, m));
    }
  }
}

// The two-frequency 16-bit form: kernel over len - len % 8 when both frequencies are below 0.49 and
// len >= 32, the scalar step continuing the same states; the scalar step alone otherwise.
Olk16sc two_model(const std::vector<Olk16sc>& x, const float (&f)[2], int q, int sf, bool kernel) {
  // The four state lanes are re and im for f[0], then re and im for f[1]. Hence l / 2 picks the
  // frequency, l % 2 the part, and q reads lanes 2q and 2q + 1 at the end.
  const xform::Twiddle t[2] = {xform::twiddle(f[0]), xform::twiddle(f[1])};
  xform::TwoState st;
  // For 37 samples the kernel covers 32 and the scalar step takes the last 5; for 1001 it covers
  // 1000 and leaves 1.
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(x.size()), done = kernel ? n - n % 8 : 0;
  // The kernel rule written per lane: 2c * s1 + (x - s2) in single precision.
  for (std::ptrdiff_t i = 0; i < done; ++i) {
    for (int l = 0; l < 4; ++l) {
      const float k = static_cast<float>(t[l / 2].c2), xv = l % 2 ? x[i].im : x[i].re;
      // The grouping matters: x - s2 is rounded to float first, then added to the rounded product.
      // Another order gives other low bits and the bitwise comparison fails.
      const float s = k * st.s1[l] + (xv - st.s2[l]);
      st.s2[l] = st.s1[l];
      st.s1[l] = s;
    }
  }
  for (std::ptrdiff_t i = done; i < n; ++i) {
    for (int l = 0; l < 4; ++l) {
      const double xv = l % 2 ? x[i].im : x[i].re;
      // The scalar step works in double with a different grouping and rounds once, when the state
      // is stored as float. The states stay float between steps, so this is not the same as a full
      // double pass.
      const float s = static_cast<float>((t[l / 2].c2 * double(st.s1[l]) - double(st.s2[l])) + xv);
      st.s2[l] = st.s1[l];
      st.s1[l] = s;
    }
  }
  const double r1 = st.s1[2 * q], i1 = st.s1[2 * q + 1], r2 = st.s2[2 * q], i2 = st.s2[2 * q + 1];
  // This is e^{jw} * s1 - s2, evaluated in double from the float states.
  const double re = (t[q].c * r1 - t[q].s * i1) - r2, im = (t[q].s * r1 + t[q].c * i1) - i2;
  // Scaling by 2^-sf happens in double, before the narrowing to float and the 16-bit rounding.
  return Olk16sc{xform::round16(static_cast<float>(std::ldexp(re, -sf))), xform::round16(static_cast<float>(std::ldexp(im, -sf)))};
}

TEST(GoertzTwo, Paths16sc) {
  struct Case { std::size_t n; float f0, f1; bool kernel; };
  // The cases cover one sample too few, no tail, a tail of 5, a frequency at the limit in either
  // slot, and a long run with a tail of 1.
  for (const Case c : {Case{31, 0.1f, 0.3f, false}, Case{32, 0.1f, 0.3f, true}, Case{37, 0.1f, 0.3f, true},
                       Case{37, 0.1f, 0.49f, false}, Case{37, 0.49f, 0.1f, false}, Case{64, 0.2f, 0.4f, true},
                       Case{1001, 0.01f, 0.45f, true}}) {
    const float f[2] = {c.f0, c.f1};
    int differ = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      const auto x = random_vec<Olk16sc>(c.n, seed * 31 + c.n, false);
      for (int sf : {-4, 0, 3}) {
        Olk16sc v[2];
        ASSERT_EQ(olksGoertzTwo_16sc_Sfs(x.data(), static_cast<int>(c.n), v, f, sf), 0);
        for (int q = 0; q < 2; ++q) {
          // The model is also run with the opposite path; the count of places where the two
          // disagree shows that the match with the expected path means something.
          const Olk16sc want = two_model(x, f, q, sf, c.kernel), other = two_model(x, f, q, sf, !c.kernel);
          ASSERT_TRUE(same_bits(v[q], want)) << c.n << " " << c.f0 << " " << c.f1 << " seed " << seed << " q " << q;
          differ += !same_bits(want, other);
        }
      }
    }
    EXPECT_GT(differ, 0) << "no input told the paths apart, n " << c.n;
  }
}

}  // namespace
}  // namespace olks::test
