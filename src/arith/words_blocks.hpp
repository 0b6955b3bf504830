// The lane forms of the 16-bit integer rules with scale factors, written once for every level on the
// integer lanes of the lane trait (simdi<L>, whose unpack and pack steps keep elements in place):
// addition and subtraction (iadd_kernels.hpp) and the scaling of 16-bit products (imul_kernels.hpp).
// The SSE2 rules run the SSE2 instance one register at a time; words_wide_body.hpp runs the wider ones
// over whole vectors. Internal linkage, so each level's copy stays in its own translation unit.
#pragma once

#include <olks/types.h>

#include "arith/words_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

// rule(p, q) on one register of words (the exact r = p + q or q - p, as iadd_kernels.hpp says). Shr
// (s > 1) and Shl (k = -s) take the shift count; Shr also the rounding bias 2^(s-1) - 1 in 32-bit lanes.
// Shr and Shl form r exactly in 32-bit lanes by a multiply-add of the pairs (p, q) with (1, 1) or
// (-1, 1); Half rounds from the operands' own halves and low bits; Sign is r's saturation times 2^16.
template <detail::Level Lv, Combine C, WordsRule R>
inline typename detail::simdi<Lv>::V words_lanes(typename detail::simdi<Lv>::V p, typename detail::simdi<Lv>::V q,
                                                 __m128i count = _mm_setzero_si128(),
                                                 typename detail::simdi<Lv>::V bias = detail::simdi<Lv>::zero()) noexcept {
  using I = detail::simdi<Lv>;
  using V = typename I::V;
  const auto sat = [](V x, V y) { return C == Combine::Add ? I::adds16(x, y) : I::subs16(y, x); };
  const auto exact = [](V x, V y, bool hi) {
    const V coef = I::set1_32(static_cast<int>((1u << 16) | (C == Combine::Add ? 1u : 0xFFFFu)));
    return I::madd16(hi ? I::unpackhi16(x, y) : I::unpacklo16(x, y), coef);
  };
  if constexpr (R == WordsRule::Sat) {
    return sat(p, q);
  } else if constexpr (R == WordsRule::Half) {
    const V one = I::set1_16(1), l = I::and_(I::xor_(p, q), one);
    const V h = C == Combine::Add
        ? I::add16(I::add16(I::srai16(p, 1), I::srai16(q, 1)), I::and_(I::and_(p, q), one))
        : I::sub16(I::sub16(I::srai16(q, 1), I::srai16(p, 1)), I::and_(I::andnot(q, p), one));
    return I::adds16(h, I::and_(l, h));
  } else if constexpr (R == WordsRule::Shr) {
    // (r + bias + ((r >> s) & 1)) >> s: half to even (the low bit is the same by either shift)
    const auto shr = [&](V r) {
      const V odd = I::and_(I::srl32(r, count), I::set1_32(1));
      return I::sra32(I::add32(I::add32(r, bias), odd), count);
    };
    return I::packs32(shr(exact(p, q, false)), shr(exact(p, q, true)));
  } else if constexpr (R == WordsRule::Shl) {
    // |r| <= 2^16 and k <= 15: the shifted value fits a signed 32-bit lane
    return I::packs32(I::sll32(exact(p, q, false), count), I::sll32(exact(p, q, true), count));
  } else {
    const V x = sat(p, q), z = I::zero();
    return I::packs32(I::unpacklo16(z, x), I::unpackhi16(z, x));
  }
}

// Values X = 2h + r in two groups of 32-bit lanes (eight a 128-bit part) scaled by 2^-s and saturated
// to 16-bit words. Right shifts round from the halves: (X + 2^(s-1) - 1 + bit_s(X)) >> s equals
// (h + ((r + 2^(s-1) - 1 + bit_(s-1)(h)) >> 1)) >> (s - 1), whose sums stay below 2^31 for s <= 31.
// Left shifts saturate to 16 bits first, so the shifted word fits its lane; a shift of 16 already
// saturates every nonzero word, so larger ones are the same.
template <detail::Level Lv>
inline typename detail::simdi<Lv>::V scale_pack16(typename detail::simdi<Lv>::V h0, typename detail::simdi<Lv>::V r0,
                                                  typename detail::simdi<Lv>::V h1, typename detail::simdi<Lv>::V r1,
                                                  int s) noexcept {
  using I = detail::simdi<Lv>;
  using V = typename I::V;
  if (s > 0) {
    const V one = I::set1_32(1);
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
  // Each word moved to the top of its lane and shifted right by 16 - n: the word times 2^n.
  const __m128i c = _mm_cvtsi32_si128(s <= -16 ? 0 : 16 + s);
  const V z = I::zero();
  return I::packs32(I::sra32(I::unpacklo16(z, v), c), I::sra32(I::unpackhi16(z, v), c));
}

// The same from two groups of plain 32-bit values.
template <detail::Level Lv>
inline typename detail::simdi<Lv>::V scale_pack16(typename detail::simdi<Lv>::V x0, typename detail::simdi<Lv>::V x1,
                                                  int s) noexcept {
  using I = detail::simdi<Lv>;
  const auto one = I::set1_32(1);
  return scale_pack16<Lv>(I::srai32(x0, 1), I::and_(x0, one), I::srai32(x1, 1), I::and_(x1, one), s);
}

// The 16-bit product's rule (MulSfs of words): the exact products, scaled and saturated.
template <detail::Level Lv>
inline typename detail::simdi<Lv>::V mul_words_lanes(typename detail::simdi<Lv>::V a, typename detail::simdi<Lv>::V b,
                                                     int s) noexcept {
  using I = detail::simdi<Lv>;
  const auto lo = I::mullo16(a, b), hi = I::mulhi16(a, b);
  return scale_pack16<Lv>(I::unpacklo16(lo, hi), I::unpackhi16(lo, hi), s);
}

}  // namespace
}  // namespace olks::arith
