// 16-bit integer addition, subtraction and multiplication blocks at AVX2.
#include "arith/words_wide_body.hpp"

namespace olks::arith {
OLKS_WORDS_WIDE_INSTANCES(detail::Level::Avx2)
}  // namespace olks::arith
