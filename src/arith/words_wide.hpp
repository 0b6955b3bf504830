// The wider blocks of 16-bit integer addition, subtraction (iadd_kernels.hpp) and multiplication
// (imul_kernels.hpp) with scale factors: declarations only, defined in words_avx2.cpp and
// words_avx512.cpp, with the names both sides share.
#pragma once

#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "core/detail/level.hpp"

namespace olks::arith {

enum class Combine { Add, Sub };

// The scale-factor rules that have 16-bit lanes: Sat, Half, Shr, Shl, Sign.
enum class WordsRule { Sat, Half, Shr, Shl, Sign };

// One operand of a block: a vector, or (p null) a 32-bit pattern repeated over the register (a
// constant word twice, or a complex constant's (re, im)).
struct WordsOperand {
  const Olk16s* p;
  std::uint32_t pattern;
};

// d[i] = rule(p[i], q[i]) with scale factor s (Shr: s > 1; Shl: k = -s); returns the length done.
template <detail::Level L, Combine C, WordsRule R>
std::ptrdiff_t words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept;

// d[i] = p[i] * q[i] times 2^-s, rounded half to even, saturated (MulSfs of 16-bit words); s at most
// the export's zero bound.
template <detail::Level L>
std::ptrdiff_t mul_words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept;

}  // namespace olks::arith
