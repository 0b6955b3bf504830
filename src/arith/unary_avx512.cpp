// Absolute value and floating-point square blocks at AVX-512 F/BW/DQ/VL.
#include "arith/unary_wide_body.hpp"

namespace olks::arith {
OLKS_UNARY_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::arith
