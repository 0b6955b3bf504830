// The wider blocks of 16-bit integer addition, subtraction and multiplication (words_wide.hpp), for
// words_avx2.cpp and words_avx512.cpp only: the lane forms of words_blocks.hpp at the file's level,
// run over whole registers of vector or constant operands.
#pragma once

#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "arith/words_blocks.hpp"
#include "arith/words_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

using detail::Level;

template <Level Lv, Combine C, WordsRule R>
struct words_rule {
  __m128i count;                        // Shr: s; Shl: k
  typename detail::simdi<Lv>::V bias;   // Shr: 2^(s-1) - 1 in 32-bit lanes

  explicit words_rule(int s) noexcept
      : count(_mm_cvtsi32_si128(R == WordsRule::Shl ? -s : s)),
        bias(detail::simdi<Lv>::set1_32(R == WordsRule::Shr ? static_cast<int>((1u << (s - 1)) - 1u) : 0)) {}

  auto apply(typename detail::simdi<Lv>::V p, typename detail::simdi<Lv>::V q) const noexcept {
    return words_lanes<Lv, C, R>(p, q, count, bias);
  }
};

// Runs f(p block, q block) -> result block over the longest whole-register prefix of n words.
template <Level Lv, class F>
std::ptrdiff_t over_words(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, F f) noexcept {
  using I = detail::simdi<Lv>;
  constexpr std::ptrdiff_t step = I::bytes / 2;
  const std::ptrdiff_t m = n / step * step;
  const auto run = [&](auto lp, auto lq) {
    for (std::ptrdiff_t i = 0; i < m; i += step) I::store(d + i, f(lp(i), lq(i)));
  };
  const auto vec = [](const Olk16s* v) { return [v](std::ptrdiff_t i) { return I::load(v + i); }; };
  const auto pat = [](std::uint32_t x) {
    const auto c = I::set1_32(static_cast<int>(x));
    return [c](std::ptrdiff_t) { return c; };
  };
  if (p.p && q.p) run(vec(p.p), vec(q.p));
  else if (p.p) run(vec(p.p), pat(q.pattern));
  else run(pat(p.pattern), vec(q.p));
  return m;
}

}  // namespace

template <Level Lv, Combine C, WordsRule R>
std::ptrdiff_t words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept {
  const words_rule<Lv, C, R> rule(s);
  return over_words<Lv>(p, q, d, n, [&](auto x, auto y) { return rule.apply(x, y); });
}

template <Level Lv>
std::ptrdiff_t mul_words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept {
  return over_words<Lv>(p, q, d, n, [s](auto a, auto b) { return mul_words_lanes<Lv>(a, b, s); });
}

#define OLKS_WORDS_WIDE_RULE(Lv, C, R) \
  template std::ptrdiff_t words_blocks<Lv, C, R>(WordsOperand, WordsOperand, Olk16s*, std::ptrdiff_t, int) noexcept;
#define OLKS_WORDS_WIDE_COMBINE(Lv, C)                                                                 \
  OLKS_WORDS_WIDE_RULE(Lv, C, WordsRule::Sat) OLKS_WORDS_WIDE_RULE(Lv, C, WordsRule::Half)              \
  OLKS_WORDS_WIDE_RULE(Lv, C, WordsRule::Shr) OLKS_WORDS_WIDE_RULE(Lv, C, WordsRule::Shl)               \
  OLKS_WORDS_WIDE_RULE(Lv, C, WordsRule::Sign)
#define OLKS_WORDS_WIDE_INSTANCES(Lv) OLKS_WORDS_WIDE_COMBINE(Lv, Combine::Add) OLKS_WORDS_WIDE_COMBINE(Lv, Combine::Sub) \
  template std::ptrdiff_t mul_words_blocks<Lv>(WordsOperand, WordsOperand, Olk16s*, std::ptrdiff_t, int) noexcept;

}  // namespace olks::arith
