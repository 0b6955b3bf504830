// Division's blocks at AVX-512 F/BW/DQ/VL.
#include "arith/fdiv_wide_body.hpp"

namespace olks::arith {
OLKS_FDIV_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::arith
