// 16-bit integer addition, subtraction and multiplication blocks at AVX-512 F/BW/DQ/VL.
#include "arith/words_wide_body.hpp"

namespace olks::arith {
OLKS_WORDS_WIDE_INSTANCES(detail::Level::Avx512)
}  // namespace olks::arith
