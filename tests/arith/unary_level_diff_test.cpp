// Every level of the absolute values (16s, 32s saturating; 32f, 64f by the sign bit, so no flush of
// subnormals under FTZ/DAZ and NaN payloads kept), of the floating-point squares and of the scaled
// 16-bit squares against the scalar rule. Real squares keep NaN payloads bit for bit (x * x has one NaN operand); the complex
// squares leave them open, as sqr_diff_test.cpp says.
#include "arith/abs_kernels.hpp"
#include "arith/sqr_kernels.hpp"
#include "harness/levels.hpp"

namespace olks::test {
namespace {

class UnaryLevels : public AtLevel {};

TEST_P(UnaryLevels, Abs) {
  check_unary_levels<Olk16s, Olk16s>(level(), arith::Abs<Olk16s>{}, false, integer_modes());
  check_unary_levels<Olk32s, Olk32s>(level(), arith::Abs<Olk32s>{}, false, integer_modes());
  check_unary_levels<Olk32f, Olk32f>(level(), arith::Abs<Olk32f>{});
  check_unary_levels<Olk64f, Olk64f>(level(), arith::Abs<Olk64f>{});
}

TEST_P(UnaryLevels, Squares) {
  check_unary_levels<Olk32f, Olk32f>(level(), arith::SqrF<Olk32f>{});
  check_unary_levels<Olk64f, Olk64f>(level(), arith::SqrF<Olk64f>{});
  check_unary_levels<Olk32fc, Olk32fc>(level(), arith::Sqr32fcFactored{}, true);
  check_unary_levels<Olk32fc, Olk32fc>(level(), arith::Sqr32fcDirect{}, true);
}

// 16-bit integer squares, at scale factors from the left shifts past saturation to the zero fill.
TEST_P(UnaryLevels, Squares16s) {
  for (int s : {-20, -1, 0, 1, 2, 15, 30, 31, 40})
    check_unary_levels<Olk16s, Olk16s>(level(), arith::SqrSfs<Olk16s>{s}, false, integer_modes());
}

INSTANTIATE_LEVELS(UnaryLevels);

}  // namespace
}  // namespace olks::test
