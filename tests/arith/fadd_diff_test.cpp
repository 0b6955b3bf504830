// Scalar and SIMD paths of the addition and subtraction rules store the same bits at every length,
// offset and in place (complex element-wise forms run as their real parts, covered by the real rules).
// When both operands are NaN, which payload the result carries is left open (the compiler may swap the
// operands of the scalar form), so NaN matches NaN for two vectors and for a NaN constant; a NaN from
// one NaN operand keeps its payload on both paths.
#include "arith/fadd_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using detail::drive_binary;
using detail::drive_unary;

PathsOptions nan_open() {
  PathsOptions o;
  o.nan_any = true;
  return o;
}

template <template <class> class Rule, class T>
void binary_paths() {
  check_paths_binary<T, T, T>(binary_rule(Rule<T>{}), nan_open());
}

template <class T> bool has_nan(const T& c) {
  if constexpr (is_complex<T>) return c.re != c.re || c.im != c.im; else return c != c;
}

template <template <class> class Rule, class T>
void constant_paths() {
  for (const T c : random_vec<T>(6, 7)) {
    PathsOptions o;
    o.nan_any = has_nan(c);
    check_paths_unary<T, T>(unary_rule(Rule<T>{c}), o);
  }
}

template <class T>
void all_paths() {
  binary_paths<arith::Add, T>();
  binary_paths<arith::Sub, T>();
  constant_paths<arith::AddC, T>();
  constant_paths<arith::SubC, T>();
  constant_paths<arith::SubCRev, T>();
}

TEST(FaddPaths, Real32f) { all_paths<Olk32f>(); }
TEST(FaddPaths, Real64f) { all_paths<Olk64f>(); }
TEST(FaddPaths, Complex32fc) { all_paths<Olk32fc>(); }
TEST(FaddPaths, Complex64fc) { all_paths<Olk64fc>(); }

template <class Rule>
void widened_paths() {
  check_paths_binary<Olk16s, Olk16s, Olk32f>(binary_rule(Rule{}));
}

TEST(FaddPaths, Int16ToFloat) {
  widened_paths<arith::Add16s32f>();
  widened_paths<arith::Sub16s32f>();
}

}  // namespace
}  // namespace olks::test
