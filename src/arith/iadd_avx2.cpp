// 16-bit integer addition and subtraction blocks at AVX2.
#include "arith/iadd_wide_body.hpp"

namespace olks::arith {
OLKS_IADD_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::arith
