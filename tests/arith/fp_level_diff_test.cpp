// Every level of the generic floating-point rules (add, subtract, multiply; by vector and by constant;
// real and complex, single and double) against the scalar rule and the SSE2 driver. NaN payloads are
// open against the scalar rule only where the family leaves them open (fadd_diff_test.cpp and
// fmul_diff_test.cpp say why); against the SSE2 driver every bit counts.
#include "arith/fadd_kernels.hpp"
#include "arith/fmul_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

class FpLevels : public AtLevel {};

template <class T> bool has_nan(const T& c) {
  if constexpr (is_complex<T>) return c.re != c.re || c.im != c.im; else return c != c;
}

// A random constant, then signed zero, subnormal, infinite and NaN parts.
template <class T>
std::vector<T> constants() {
  using P = part_t<T>;
  using Lim = std::numeric_limits<P>;
  std::vector<T> v = random_vec<T>(1, 7, false);
  if constexpr (is_complex<T>) {
    v.push_back({-P(0), Lim::denorm_min()});
    v.push_back({Lim::quiet_NaN(), -Lim::infinity()});
  } else {
    for (const P c : {-P(0), Lim::denorm_min(), Lim::infinity(), Lim::quiet_NaN()}) v.push_back(c);
  }
  return v;
}

template <class T>
void fp_levels(Level l) {
  using namespace arith;
  check_binary_levels<T, T, T>(l, Mul<T>{}, true);
  check_binary_levels<T, T, T>(l, Add<T>{}, true);
  check_binary_levels<T, T, T>(l, Sub<T>{}, true);
  for (const T c : constants<T>()) {
    check_unary_levels<T, T>(l, MulC<T>{c}, true);
    check_unary_levels<T, T>(l, AddC<T>{c}, has_nan(c));
    check_unary_levels<T, T>(l, SubC<T>{c}, has_nan(c));
    check_unary_levels<T, T>(l, SubCRev<T>{c}, has_nan(c));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_P(FpLevels, Real32f) { fp_levels<Olk32f>(level()); }
TEST_P(FpLevels, Real64f) { fp_levels<Olk64f>(level()); }
TEST_P(FpLevels, Complex32fc) { fp_levels<Olk32fc>(level()); }
TEST_P(FpLevels, Complex64fc) { fp_levels<Olk64fc>(level()); }

INSTANTIATE_LEVELS(FpLevels);

}  // namespace
}  // namespace olks::test
