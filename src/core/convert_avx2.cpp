// The conversions' blocks at AVX2.
#include <olks/types.h>

#include "core/convert_wide_body.hpp"

namespace olks::core {
OLKS_CONVERT_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::core
