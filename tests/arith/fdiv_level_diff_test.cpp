// Every level of division (element-wise 32f, 64f and 32fc, and the 32fc constant form) against the
// scalar rule: the same bits and the same zero-divisor record, in every rounding mode and under
// FTZ/DAZ, with zero, NaN and subnormal divisors among the inputs. Complex NaN payloads are open, as
// fdiv_diff_test.cpp says.
#include "arith/fdiv_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

class FdivLevels : public AtLevel {};

template <class T>
void div_levels(Level l) {
  for (const std::uint32_t mode : sweep_modes()) {
    SCOPED_TRACE(::testing::Message() << "MXCSR " << std::hex << mode);
    with_mxcsr(mode, [&] {
      bool scalar_zero = false;
      check_paths_binary<T, T, T>([&](Path p, const T* a, const T* b, T* d, std::ptrdiff_t n) {
        const arith::Div<T> op{};
        if (p == Path::Scalar) {
          detail::drive_binary<Path::Scalar>(op, a, b, d, n);
          scalar_zero = op.zero;
        } else {
          detail::drive_binary_at(l, op, a, b, d, n);
          ASSERT_EQ(op.zero, scalar_zero) << "zero divisor seen by one path only, n=" << n;
        }
      }, level_sweep(is_complex<T>));
    });
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(FdivLevels, Real32f) { div_levels<Olk32f>(level()); }
TEST_P(FdivLevels, Real64f) { div_levels<Olk64f>(level()); }
TEST_P(FdivLevels, Complex32fc) { div_levels<Olk32fc>(level()); }

// Long runs without a zero divisor, then one at every position: the wider blocks stop and resume there.
TEST_P(FdivLevels, ZeroDivisorAtEachPosition) {
  const std::size_t n = 300;
  for (std::size_t z = 0; z < n; z += 7) {
    auto a = random_vec<Olk32f>(n, 5, false), b = random_vec<Olk32f>(n, 6, false);
    for (auto& x : a) if (x == 0) x = 1;
    a[z] = 0;
    Guarded<Olk32f> ga(a, 0), gb(b, 0), ds(n, 0), dv(n, 0);
    const arith::Div<Olk32f> s{}, v{};
    detail::drive_binary<Path::Scalar>(s, ga.data(), gb.data(), ds.data(), n);
    detail::drive_binary_at(level(), v, ga.data(), gb.data(), dv.data(), n);
    ASSERT_TRUE(s.zero && v.zero) << z;
    ASSERT_TRUE(vectors_match(ds.vec(), dv.vec())) << z;
  }
}

TEST_P(FdivLevels, ComplexConstant32fc) {
  std::vector<Olk32fc> cs = random_vec<Olk32fc>(2, 3, false);
  cs.push_back({0x1p-70f, -3.0f});
  cs.push_back({-0.0f, 1e30f});
  for (const Olk32fc c : cs) {
    const Olk32f m = c.re * c.re + c.im * c.im;
    check_unary_levels<Olk32fc, Olk32fc>(level(), arith::DivC32fc{c.re, c.im, -c.im, 1.0 / m}, true);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_LEVELS(FdivLevels);

}  // namespace
}  // namespace olks::test
