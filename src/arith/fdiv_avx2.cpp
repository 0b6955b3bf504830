// Division's blocks at AVX2.
#include "arith/fdiv_wide_body.hpp"

namespace olks::arith {
OLKS_FDIV_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::arith
