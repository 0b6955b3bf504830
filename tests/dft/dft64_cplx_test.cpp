// Double-precision mixed-radix complex transforms on the plan: against long-double direct sums forward
// and inverse, in place = out of place and separate arrays = interleaved bit for bit, impulses, and
// forward then inverse giving N times the input.
#include "dft/dft64_kernels.hpp"
#include "dft/dft64_support.hpp"

namespace olks::test {
namespace {

using fft::Dir;
using detail::kLevels;

// Runs the interleaved kernel on a copy of x and returns the spectrum, from the overwritten source
// when in_place is set and from dst otherwise.
template <Dir D>
std::vector<Olk64fc> run(const Plan64& p, const std::vector<Olk64fc>& x, bool in_place,
                         detail::Level lv = detail::Level::Sse2) {
  const int n = p.s.len;
  // The 16 spare bytes leave room to move the start up to a 16-byte boundary with bufSize bytes
  // still behind it.
  std::vector<std::uint8_t> buf(p.s.bufSize + 16);
  std::uint8_t* b = fft::align16(buf.data());
  // The -7 fill makes an output element that is never written show up in the caller's comparisons.
  std::vector<Olk64fc> src = x, dst(n, Olk64fc{-7, -7});
  dft::mixed_cx_64fc<D>(p.s, n, src.data(), in_place ? src.data() : dst.data(), b, lv);
  if (!in_place) {
    EXPECT_TRUE(std::memcmp(src.data(), x.data(), n * sizeof(Olk64fc)) == 0) << "source written";
  }
  return in_place ? src : dst;
}

// Splits x into two arrays, transforms them onto themselves and interleaves the result again, so
// that same_bits can set it against the output of run.
template <Dir D>
std::vector<Olk64fc> run_split(const Plan64& p, const std::vector<Olk64fc>& x) {
  const int n = p.s.len;
  std::vector<std::uint8_t> buf(p.s.bufSize + 16);
  std::vector<Olk64f> re(n), im(n);
  for (int k = 0; k < n; ++k) re[k] = x[k].re, im[k] = x[k].im;
  dft::mixed_cx_64f<D>(p.s, n, re.data(), im.data(), re.data(), im.data(), fft::align16(buf.data()));
  std::vector<Olk64fc> y(n);
  for (int k = 0; k < n; ++k) y[k] = {re[k], im[k]};
  return y;
}

// Compares bytes, not values, so +0 and -0 count as different. The size test comes first and keeps
// memcmp inside both arrays.
bool same_bits(const std::vector<Olk64fc>& a, const std::vector<Olk64fc>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Olk64fc)) == 0;
}

// Rounding of a double-precision transform: a few units of 2^-53 times log N relative to the rms size.
constexpr double kTol = 1e-14;

TEST(Dft64Mixed, AgainstDirectSums) {
  for (int n : {6, 15, 12, 18, 24, 360, 500, 504, 343, 1043, 1000, 2001, 2000, 4620, 507, 5005, 11 * 11 * 3}) {
    Plan64 p(n);
    const auto x = random64c(n, 100 + n);
    const auto f = run<Dir::Fwd>(p, x, false), i = run<Dir::Inv>(p, x, false);
    // The sign given to dft_ref is that of the exponent: -1 for the forward transform, +1 for the
    // inverse.
    EXPECT_LT(rel_error(dft_ref(x, -1), f), kTol) << n;
    EXPECT_LT(rel_error(dft_ref(x, +1), i), kTol) << n;
    EXPECT_TRUE(same_bits(f, run<Dir::Fwd>(p, x, true))) << n;
    EXPECT_TRUE(same_bits(i, run<Dir::Inv>(p, x, true))) << n;
    EXPECT_TRUE(same_bits(f, run_split<Dir::Fwd>(p, x))) << n;
    EXPECT_TRUE(same_bits(i, run_split<Dir::Inv>(p, x))) << n;
    for (const auto lv : kLevels) {
      // A level runs only if both the kernels' top level and the machine reach it. The reference
      // is the default-level result checked above, with the forward taken out of place and the
      // inverse in place.
      if (lv <= dft::kDFT64TopLevel && lv <= detail::machine_level()) {
        EXPECT_TRUE(same_bits(f, run<Dir::Fwd>(p, x, false, lv))) << n << " level " << static_cast<int>(lv);
        EXPECT_TRUE(same_bits(i, run<Dir::Inv>(p, x, true, lv))) << n << " level " << static_cast<int>(lv);
      }
    }
    const auto back = run<Dir::Inv>(p, f, false);
    std::vector<LD> want(n);
    // Neither direction scales, so the round trip returns n times x. The product is formed in long
    // double to keep double rounding out of the reference.
    for (int k = 0; k < n; ++k) want[k] = {static_cast<long double>(x[k].re) * n, static_cast<long double>(x[k].im) * n};
    EXPECT_LT(rel_error(want, back), kTol) << n;
  }
}

TEST(Dft64Mixed, Impulses) {
  for (int n : {6, 15, 504, 343}) {
    Plan64 p(n);
    std::vector<Olk64fc> x(n, Olk64fc{0, 0});
    x[0] = {1, 0};
    // An impulse at sample 0 has X_k = 1 for each k, and the comparison is exact. A negative zero
    // in the imaginary part passes.
    for (const auto& y : run<Dir::Fwd>(p, x, false)) EXPECT_TRUE(y.re == 1 && y.im == 0) << n;
    x[0] = {0, 0};
    x[1] = {1, 0};
    const auto f = run<Dir::Fwd>(p, x, false), i = run<Dir::Inv>(p, x, false);
    for (int k = 0; k < n; ++k) {
      // An impulse at sample 1 gives exp(-2πik/n) forward and the conjugate in the inverse. For n
      // = 6, k = 1 the forward value is 0.5 - 0.866i.
      const long double a = 2 * 3.14159265358979323846264338327950288L * k / n;
      EXPECT_NEAR(f[k].re, std::cos(a), 1e-15) << n << " " << k;
      EXPECT_NEAR(f[k].im, -std::sin(a), 1e-15) << n << " " << k;
      EXPECT_NEAR(i[k].im, std::sin(a), 1e-15) << n << " " << k;
    }
  }
}

}  // namespace
}  // namespace olks::test
