// Scalar and SIMD paths of the division rules store the same bits and meet the same zero divisors at
// every length, offset and in place, under every rounding mode; the double-precision complex rules
// also on operands spread over the whole exponent range, where the x87 form takes over. Which NaN
// operand's payload a complex quotient carries is left open (it passes through sums whose operand
// order the compiler may swap), so for complex results NaN matches NaN.
#include <cmath>

#include "arith/fdiv_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using detail::drive_binary;
using detail::drive_unary;

const std::uint32_t kModes[] = {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp};

template <class T> PathsOptions options() {
  PathsOptions o;
  o.nan_any = is_complex<T>;
  return o;
}

// Runs one path and, on the SIMD run, expects the zero-divisor record of the scalar run before it.
template <class Op, class Drive>
void run_recorded(Path p, bool& scalar_zero, Op&& make, Drive&& drive) {
  const auto op = make();
  if (p == Path::Simd) {
    drive(std::integral_constant<Path, Path::Simd>{}, op);
    EXPECT_EQ(op.zero, scalar_zero) << "zero divisor seen by one path only";
  } else {
    drive(std::integral_constant<Path, Path::Scalar>{}, op);
    scalar_zero = op.zero;
  }
}

template <class T>
void div_paths() {
  for (const std::uint32_t mode : kModes) {
    with_mxcsr(mode, [] {
      bool seen = false;
      check_paths_binary<T, T, T>([&](Path p, const T* a, const T* b, T* d, std::ptrdiff_t n) {
        run_recorded(p, seen, [] { return arith::Div<T>{}; },
                     [&](auto path, const auto& op) { drive_binary<decltype(path)::value>(op, a, b, d, n); });
      }, options<T>());
    });
  }
}

TEST(FdivPaths, Real32f) { div_paths<Olk32f>(); }
TEST(FdivPaths, Real64f) { div_paths<Olk64f>(); }
TEST(FdivPaths, Complex32fc) { div_paths<Olk32fc>(); }
TEST(FdivPaths, Complex64fc) { div_paths<Olk64fc>(); }

// Parts from 2^-1074 to 2^1023 with zeros: every block meets the x87 form now and then.
std::vector<Olk64fc> wide_vec(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<Olk64fc> v(n);
  auto part = [&] {
    if (g() % 16 == 0) return 0.0;
    const int e = static_cast<int>(g() % 2098) - 1074;
    return std::ldexp(1.0 + static_cast<double>(g() % 4096) / 4096.0, e) * (g() % 2 ? -1.0 : 1.0);
  };
  for (auto& x : v) x = {part(), part()};
  return v;
}

TEST(FdivPaths, Complex64fcWideRange) {
  for (const std::uint32_t mode : kModes) {
    with_mxcsr(mode, [] {
      const auto a = wide_vec(4099, 1), b = wide_vec(4099, 2);
      std::vector<Olk64fc> ds(a.size()), dv(a.size());
      const arith::Div<Olk64fc> s{}, v{};
      drive_binary<Path::Scalar>(s, a.data(), b.data(), ds.data(), 4099);
      drive_binary<Path::Simd>(v, a.data(), b.data(), dv.data(), 4099);
      EXPECT_TRUE(vectors_match(ds, dv, true));
      for (const Olk64fc c : {a[3], a[5], Olk64fc{0x1p300, -0x1p-300}, Olk64fc{1.5, 0.25}}) {
        const arith::DivC64fc cs{{}, c.re, c.im, -c.im}, cv{{}, c.re, c.im, -c.im};
        drive_unary<Path::Scalar>(cs, b.data(), ds.data(), 4099);
        drive_unary<Path::Simd>(cv, b.data(), dv.data(), 4099);
        EXPECT_TRUE(vectors_match(ds, dv, true)) << c.re << " " << c.im;
      }
    });
  }
}

TEST(FdivPaths, ComplexConstants) {
  for (const std::uint32_t mode : kModes) {
    with_mxcsr(mode, [] {
      for (const Olk32fc c : random_vec<Olk32fc>(4, 3, false)) {
        const Olk32f m = c.re * c.re + c.im * c.im;
        check_paths_unary<Olk32fc, Olk32fc>([&](Path p, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) {
          const arith::DivC32fc op{c.re, c.im, -c.im, 1.0 / m};
          unary_rule(op)(p, a, d, n);
        }, options<Olk32fc>());
      }
      for (const Olk64fc c : random_vec<Olk64fc>(4, 4, false)) {
        check_paths_unary<Olk64fc, Olk64fc>([&](Path p, const Olk64fc* a, Olk64fc* d, std::ptrdiff_t n) {
          // the rule holds its x87 scope, so it is built here on each path rather than copied
          on_path(p, [&](auto P) { drive_unary<decltype(P)::value>(arith::DivC64fc{{}, c.re, c.im, -c.im}, a, d, n); });
        }, options<Olk64fc>());
      }
    });
  }
}

TEST(FdivPaths, ConstantOverVector) {
  for (const Olk32f c : {1.0f, -3.0f, 0x1p100f, -0x1p-140f, std::numeric_limits<float>::infinity()}) {
    bool seen = false;
    check_paths_unary<Olk32f, Olk32f>([&](Path p, const Olk32f* a, Olk32f* d, std::ptrdiff_t n) {
      run_recorded(p, seen, [c] { return arith::DivCRev{c}; },
                   [&](auto path, const auto& op) { drive_unary<decltype(path)::value>(op, a, d, n); });
    });
  }
}

}  // namespace
}  // namespace olks::test
