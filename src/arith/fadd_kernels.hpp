// Floating-point addition and subtraction rules: real and complex, element-wise and with a constant,
// and 16-bit integers into single precision (exact: every result fits in 24 bits).
//
// Each result is one IEEE addition or subtraction under the caller's MXCSR (double precision in SSE2
// too; an x87 sum rounds the same way, since a sum that ends up subnormal is exact). Subtraction takes
// the second vector as the left operand: Sub(a, b) = b - a, and SubCRev(x) = c - x. Real vectors
// below 11 elements and complex ones below 5 run wholly scalar; longer ones align the destination.
#pragma once

#include <olks/types.h>

#include "arith/fp_lanes.hpp"

namespace olks::arith {

template <class T> using Add = Elementwise<T, Plus>;
template <class T> using Sub = Elementwise<T, RevMinus>;
template <class T> using AddC = WithConstant<T, Plus>;
template <class T> using SubC = WithConstant<T, Minus>;
template <class T> using SubCRev = WithConstant<T, RevMinus>;
using Add16s32f = Widened16s<Plus>;
using Sub16s32f = Widened16s<RevMinus>;

}  // namespace olks::arith
