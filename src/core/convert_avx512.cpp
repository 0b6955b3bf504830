// The conversions' blocks at AVX-512 F/BW/DQ/VL.
#include <olks/types.h>

#include "core/convert_wide_body.hpp"

namespace olks::core {
OLKS_CONVERT_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::core
