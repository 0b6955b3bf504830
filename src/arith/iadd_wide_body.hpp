// Block bodies of 16-bit integer addition and subtraction at a wider level, for iadd_avx2.cpp and
// iadd_avx512.cpp only: the SSE2 lane forms of iadd_kernels.hpp and sat_sse2.hpp, operation for
// operation, on wider registers (whose unpack and pack steps keep elements in place, wide_lanes.hpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "arith/iadd_wide.hpp"
#include "core/detail/wide_lanes.hpp"

namespace olks::arith {
namespace {

using detail::Level;

// Works on one register from each operand; for Sub the result is q - p, the first operand taken
// from the second.
template <Level Lv, Combine C, WordsRule R>
struct words_rule {
  using I = detail::wint<Lv>;
  using V = typename I::V;
  __m128i count;   // Shr: s; Shl: k
  V bias;          // Shr: 2^(s-1) - 1 in 32-bit lanes
  // Unpacking puts p in the low word of each pair, so the low half of coef is its factor: 1, or
  // 0xFFFF read as -1.
  V coef;          // (1, 1) or (-1, 1) word pairs: the exact sum or difference by multiply-add

  // Shr needs s of at least 1, as its bias shifts by s - 1; Shl takes a negative s and shifts left
  // by k = -s.
  explicit words_rule(int s) noexcept
      : count(_mm_cvtsi32_si128(R == WordsRule::Shl ? -s : s)),
        bias(I::set1_32(R == WordsRule::Shr ? static_cast<int>((1u << (s - 1)) - 1u) : 0)),
        coef(I::set1_32(static_cast<int>((1u << 16) | (C == Combine::Add ? 1u : 0xFFFFu)))) {}

  static V sat(V p, V q) noexcept { return C == Combine::Add ? I::adds16(p, q) : I::subs16(q, p); }

  V apply(V p, V q) const noexcept {
    if constexpr (R == WordsRule::Sat) {
      return sat(p, q);
    } else if constexpr (R == WordsRule::Half) {
      const V one = I::set1_16(1), l = I::and_(I::xor_(p, q), one);
      // h is the exact half rounded down and l the lost half bit; adding l only when h is odd
      // sends ties to even: 3 + 4 gives h = 3, then 4, while 1 + 4 stays at 2. Only 32767 -
      // (-32768) needs the saturating add.
      const V h = C == Combine::Add
          ? I::add16(I::add16(I::srai16(p, 1), I::srai16(q, 1)), I::and_(I::and_(p, q), one))
          : I::sub16(I::sub16(I::srai16(q, 1), I::srai16(p, 1)), I::and_(I::andnot(q, p), one));
      return I::adds16(h, I::and_(l, h));
    } else if constexpr (R == WordsRule::Shr) {
      const auto shr = [&](V r) {
        // The quotient's lowest bit breaks ties to even: at s = 2, 6 becomes (6 + 1 + 1) >> 2 = 2
        // and 10 becomes (10 + 1 + 0) >> 2 = 2.
        const V odd = I::and_(I::srl32(r, count), I::set1_32(1));
        return I::sra32(I::add32(I::add32(r, bias), odd), count);
      };
      return I::packs32(shr(I::madd16(I::unpacklo16(p, q), coef)), shr(I::madd16(I::unpackhi16(p, q), coef)));
    } else if constexpr (R == WordsRule::Shl) {
      // Exact up to k = 15, where -65536 becomes -2^31; a larger k can wrap a lane before the pack
      // saturates it.
      return I::packs32(I::sll32(I::madd16(I::unpacklo16(p, q), coef), count),
                        I::sll32(I::madd16(I::unpackhi16(p, q), coef), count));
    } else {
      // With x in the high word a lane holds x * 65536, so the pack yields 32767, -32768 or 0 by
      // the sign of x.
      const V x = sat(p, q), z = I::zero();
      return I::packs32(I::unpacklo16(z, x), I::unpackhi16(z, x));
    }
  }
};

}  // namespace

// Returns how many elements were written, a multiple of step and 0 when n is below it; the
// remaining n - m are left to the caller. At least one operand must have a pointer, since the last
// branch loads through q.p.
template <Level Lv, Combine C, WordsRule R>
std::ptrdiff_t words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept {
  using I = detail::wint<Lv>;
  constexpr std::ptrdiff_t step = I::bytes / 2;
  const words_rule<Lv, C, R> rule(s);
  const std::ptrdiff_t m = n / step * step;
  const auto run = [&](auto lp, auto lq) {
    for (std::ptrdiff_t i = 0; i < m; i += step) I::store(d + i, rule.apply(lp(i), lq(i)));
  };
  const auto vec = [](const Olk16s* v) { return [v](std::ptrdiff_t i) { return I::load(v + i); }; };
  // A pattern holds two adjacent 16-bit elements, the even-indexed one in its low half; step is
  // even, so one register serves every block.
  const auto pat = [](std::uint32_t x) {
    const auto c = I::set1_32(static_cast<int>(x));
    return [c](std::ptrdiff_t) { return c; };
  };
  if (p.p && q.p) run(vec(p.p), vec(q.p));
  else if (p.p) run(vec(p.p), pat(q.pattern));
  else run(pat(p.pattern), vec(q.p));
  return m;
}

#define OLKS_IADD_WIDE_RULE(Lv, C, R) \
  template std::ptrdiff_t words_blocks<Lv, C, R>(WordsOperand, WordsOperand, Olk16s*, std::ptrdiff_t, int) noexcept;
#define OLKS_IADD_WIDE_COMBINE(Lv, C)                                                                 \
  OLKS_IADD_WIDE_RULE(Lv, C, WordsRule::Sat) OLKS_IADD_WIDE_RULE(Lv, C, WordsRule::Half)              \
  OLKS_IADD_WIDE_RULE(Lv, C, WordsRule::Shr) OLKS_IADD_WIDE_RULE(Lv, C, WordsRule::Shl)               \
  OLKS_IADD_WIDE_RULE(Lv, C, WordsRule::Sign)
#define OLKS_IADD_WIDE_INSTANCES(Lv) OLKS_IADD_WIDE_COMBINE(Lv, Combine::Add) OLKS_IADD_WIDE_COMBINE(Lv, Combine::Sub)

}  // namespace olks::arith
