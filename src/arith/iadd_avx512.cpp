// 16-bit integer addition and subtraction blocks at AVX-512 F/BW/DQ/VL.
#include "arith/iadd_wide_body.hpp"

namespace olks::arith {
OLKS_IADD_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::arith
