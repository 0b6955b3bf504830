// The generic floating-point rules' blocks at AVX2 (compiled with -mavx2 alone).
#include "arith/fp_wide_body.hpp"

namespace olks::arith {
OLKS_FP_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::arith
