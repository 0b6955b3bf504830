// Absolute value and floating-point square blocks at AVX2.
#include "arith/unary_wide_body.hpp"

namespace olks::arith {
OLKS_UNARY_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::arith
