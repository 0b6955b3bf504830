// Block bodies of 16-bit integer addition, subtraction and multiplication at a wider level, for
// words_avx2.cpp and words_avx512.cpp only: the SSE2 lane forms of iadd_kernels.hpp, imul_kernels.hpp
// and sat_sse2.hpp, operation for operation, on wider registers (whose unpack and pack steps keep
// elements in place, simd.hpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "arith/words_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

using detail::Level;

template <Level Lv, Combine C, WordsRule R>
struct words_rule {
  using I = detail::simdi<Lv>;
  using V = typename I::V;
  __m128i count;   // Shr: s; Shl: k
  V bias;          // Shr: 2^(s-1) - 1 in 32-bit lanes
  V coef;          // (1, 1) or (-1, 1) word pairs: the exact sum or difference by multiply-add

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
      const V h = C == Combine::Add
          ? I::add16(I::add16(I::srai16(p, 1), I::srai16(q, 1)), I::and_(I::and_(p, q), one))
          : I::sub16(I::sub16(I::srai16(q, 1), I::srai16(p, 1)), I::and_(I::andnot(q, p), one));
      return I::adds16(h, I::and_(l, h));
    } else if constexpr (R == WordsRule::Shr) {
      const auto shr = [&](V r) {
        const V odd = I::and_(I::srl32(r, count), I::set1_32(1));
        return I::sra32(I::add32(I::add32(r, bias), odd), count);
      };
      return I::packs32(shr(I::madd16(I::unpacklo16(p, q), coef)), shr(I::madd16(I::unpackhi16(p, q), coef)));
    } else if constexpr (R == WordsRule::Shl) {
      return I::packs32(I::sll32(I::madd16(I::unpacklo16(p, q), coef), count),
                        I::sll32(I::madd16(I::unpackhi16(p, q), coef), count));
    } else {
      const V x = sat(p, q), z = I::zero();
      return I::packs32(I::unpacklo16(z, x), I::unpackhi16(z, x));
    }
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

// scale_pack16 of imul_kernels.hpp: values X = 2h + r in two groups of 32-bit lanes, scaled by 2^-s
// (rounded from the halves) or 2^-s > 1 (saturated first), packed with saturation.
template <Level Lv>
typename detail::simdi<Lv>::V scale_pack16(typename detail::simdi<Lv>::V x0, typename detail::simdi<Lv>::V x1, int s) noexcept {
  using I = detail::simdi<Lv>;
  using V = typename I::V;
  const V one = I::set1_32(1);
  const V h0 = I::srai32(x0, 1), r0 = I::and_(x0, one), h1 = I::srai32(x1, 1), r1 = I::and_(x1, one);
  if (s > 0) {
    const V bias = I::set1_32(static_cast<int>((1u << (s - 1)) - 1));
    const __m128i c = _mm_cvtsi32_si128(s - 1);
    const auto step = [&](V h, V r) {
      const V bit = I::and_(I::srl32(h, c), one);
      const V t = I::srai32(I::add32(I::add32(r, bias), bit), 1);
      return I::sra32(I::add32(h, t), c);
    };
    return I::packs32(step(h0, r0), step(h1, r1));
  }
  const V v = I::packs32(I::add32(I::add32(h0, h0), r0), I::add32(I::add32(h1, h1), r1));
  if (s == 0) return v;
  const __m128i c = _mm_cvtsi32_si128(s <= -16 ? 0 : 16 + s);
  const V z = I::zero();
  return I::packs32(I::sra32(I::unpacklo16(z, v), c), I::sra32(I::unpackhi16(z, v), c));
}

}  // namespace

template <Level Lv, Combine C, WordsRule R>
std::ptrdiff_t words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept {
  const words_rule<Lv, C, R> rule(s);
  return over_words<Lv>(p, q, d, n, [&](auto x, auto y) { return rule.apply(x, y); });
}

template <Level Lv>
std::ptrdiff_t mul_words_blocks(WordsOperand p, WordsOperand q, Olk16s* d, std::ptrdiff_t n, int s) noexcept {
  using I = detail::simdi<Lv>;
  return over_words<Lv>(p, q, d, n, [s](auto a, auto b) {
    const auto lo = I::mullo16(a, b), hi = I::mulhi16(a, b);
    return scale_pack16<Lv>(I::unpacklo16(lo, hi), I::unpackhi16(lo, hi), s);
  });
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
