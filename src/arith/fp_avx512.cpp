// The generic floating-point rules' blocks at AVX-512 F/BW/DQ/VL.
#include "arith/fp_wide_body.hpp"

namespace olks::arith {
OLKS_FP_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::arith
