// SSE2 lane forms of the scaled-integer rule (the scalar form is sat.hpp). Each helper gives, lane by
// lane, exactly the scalar rule's value for the widths and input ranges its comment states, so kernels
// built from them store the same bits as their scalar elements.
//
// Working widths: 8-bit data are widened to 16-bit lanes, 16-bit data to 32-bit lanes; the exact result
// and the rounding sum then fit without overflow for every scale factor up to the zero bound.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace olks::detail {

// A variable shift count as the shift instructions take it, with the rounding bias 2^(s-1) - 1 of a
// right shift by s broadcast to the lane width.
struct LaneShift {
  __m128i count;
  __m128i bias;
};
inline LaneShift lane_shift_32(int s) noexcept {
  return {_mm_cvtsi32_si128(s), _mm_set1_epi32(static_cast<int>((1u << (s - 1)) - 1u))};
}
inline LaneShift lane_shift_16(int s) noexcept {
  return {_mm_cvtsi32_si128(s), _mm_set1_epi16(static_cast<short>((1u << (s - 1)) - 1u))};
}
inline __m128i lane_count(int k) noexcept { return _mm_cvtsi32_si128(k); }

// The low / high 32-bit halves of the four 64-bit lanes of lo (lanes 0-1) and hi (lanes 2-3).
inline __m128i low_dwords(__m128i lo, __m128i hi) noexcept {
  return _mm_unpacklo_epi64(_mm_shuffle_epi32(lo, _MM_SHUFFLE(3, 1, 2, 0)), _mm_shuffle_epi32(hi, _MM_SHUFFLE(3, 1, 2, 0)));
}
inline __m128i high_dwords(__m128i lo, __m128i hi) noexcept {
  return _mm_unpacklo_epi64(_mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 0, 3, 1)), _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 0, 3, 1)));
}

// (r + 2^(s-1) - 1 + ((r >> s) & 1)) >> s: r / 2^s rounded to nearest, ties to even.
// Signed 32-bit lanes, 1 <= s <= 31, the rounding sum inside int32 (|r| <= 2^31 - 2^s).
inline __m128i shr_rne_epi32(__m128i r, const LaneShift& sh) noexcept {
  // the quotient's low bit is the same whether taken by a logical or an arithmetic shift
  const __m128i odd = _mm_and_si128(_mm_srl_epi32(r, sh.count), _mm_set1_epi32(1));
  return _mm_sra_epi32(_mm_add_epi32(_mm_add_epi32(r, sh.bias), odd), sh.count);
}
// The same in 16-bit lanes holding non-negative values whose rounding sum stays below 2^16.
inline __m128i shr_rne_epu16(__m128i r, const LaneShift& sh) noexcept {
  const __m128i odd = _mm_and_si128(_mm_srl_epi16(r, sh.count), _mm_set1_epi16(1));
  return _mm_srl_epi16(_mm_add_epi16(_mm_add_epi16(r, sh.bias), odd), sh.count);
}

// The same for exact results of 32-bit data (|r| <= 2^33) in 64-bit lanes, 1 <= s <= 32, giving the
// low 32 bits of the four quotients (lanes 0-1 from lo, 2-3 from hi). SSE2 shifts 64-bit lanes only
// logically, so r is first offset by 2^33 (non-negative, and a multiple of 2^s with an even quotient,
// which keeps the rounding bit) and the quotient's offset 2^(33-s) is taken off after the shift.
struct LaneShift64 {
  __m128i count;
  __m128i offset_bias;  // 2^33 + 2^(s-1) - 1 in both 64-bit lanes
  __m128i offset;       // 2^33
  __m128i unoffset;     // 2^(33-s) mod 2^32 in every 32-bit lane
};
inline LaneShift64 lane_shift_64(int s) noexcept {
  const long long off = 1ll << 33;
  return {_mm_cvtsi32_si128(s), _mm_set1_epi64x(off + (1ll << (s - 1)) - 1), _mm_set1_epi64x(off),
          _mm_set1_epi32(static_cast<int>(static_cast<unsigned>(off >> s)))};
}
inline __m128i shr_rne_epi64_lo32(__m128i lo, __m128i hi, const LaneShift64& sh) noexcept {
  const auto one = [&](__m128i r) {
    const __m128i odd = _mm_and_si128(_mm_srl_epi64(_mm_add_epi64(r, sh.offset), sh.count), _mm_set1_epi64x(1));
    return _mm_srl_epi64(_mm_add_epi64(_mm_add_epi64(r, sh.offset_bias), odd), sh.count);
  };
  return _mm_sub_epi32(low_dwords(one(lo), one(hi)), sh.unoffset);
}

// ---- widening and narrowing -------------------------------------------------------------------------

// Bytes 0-7 / 8-15 zero-extended to 16-bit lanes.
inline __m128i widen_lo_8u(__m128i x) noexcept { return _mm_unpacklo_epi8(x, _mm_setzero_si128()); }
inline __m128i widen_hi_8u(__m128i x) noexcept { return _mm_unpackhi_epi8(x, _mm_setzero_si128()); }

// Dwords 0-1 / 2-3 sign-extended to 64-bit lanes.
inline __m128i widen_lo_32s(__m128i x) noexcept { return _mm_unpacklo_epi32(x, _mm_srai_epi32(x, 31)); }
inline __m128i widen_hi_32s(__m128i x) noexcept { return _mm_unpackhi_epi32(x, _mm_srai_epi32(x, 31)); }

// c1*p[i] + c2*q[i] exactly in 32-bit lanes, for words 0-3 / 4-7, with coef holding the pair (c1, c2)
// in every 32-bit lane (from pair_coef). Exact whenever |c1|, |c2| <= 1: a multiply-add of the
// interleaved pairs, which overflows only for two products of 2^30.
inline __m128i pair_coef(short c1, short c2) noexcept {
  return _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(static_cast<unsigned short>(c2)) << 16) |
                                         static_cast<unsigned short>(c1)));
}
inline __m128i pair_sum_lo(__m128i p, __m128i q, __m128i coef) noexcept {
  return _mm_madd_epi16(_mm_unpacklo_epi16(p, q), coef);
}
inline __m128i pair_sum_hi(__m128i p, __m128i q, __m128i coef) noexcept {
  return _mm_madd_epi16(_mm_unpackhi_epi16(p, q), coef);
}

// Signed 16-bit lanes saturated to bytes 0..255 (lo gives bytes 0-7).
inline __m128i narrow_16s_8u(__m128i lo, __m128i hi) noexcept { return _mm_packus_epi16(lo, hi); }

// Unsigned 16-bit lanes (0..65535) saturated to bytes: min(x, 255) by a saturating subtraction, as
// SSE2 has no unsigned 16-bit minimum and the pack instruction reads its lanes as signed.
inline __m128i min255_epu16(__m128i x) noexcept {
  return _mm_sub_epi16(x, _mm_subs_epu16(x, _mm_set1_epi16(255)));
}
inline __m128i narrow_16u_8u(__m128i lo, __m128i hi) noexcept {
  return _mm_packus_epi16(min255_epu16(lo), min255_epu16(hi));
}

// Signed 32-bit lanes saturated to 16 bits (lo gives words 0-3).
inline __m128i narrow_32s_16s(__m128i lo, __m128i hi) noexcept { return _mm_packs_epi32(lo, hi); }

// The signed 32-bit saturation value of the sign of x: INT32_MAX where x >= 0, INT32_MIN where x < 0.
inline __m128i extreme_of_32s(__m128i x) noexcept {
  return _mm_xor_si128(_mm_srai_epi32(x, 31), _mm_set1_epi32(0x7FFFFFFF));
}

// Signed dwords shifted left by k (count register), saturated: where shifting back does not restore
// x, the shift lost bits and x's extreme is stored.
inline __m128i shl_sat_epi32(__m128i x, __m128i count) noexcept {
  const __m128i y = _mm_sll_epi32(x, count);
  const __m128i kept = _mm_cmpeq_epi32(_mm_sra_epi32(y, count), x);
  return _mm_or_si128(_mm_and_si128(kept, y), _mm_andnot_si128(kept, extreme_of_32s(x)));
}

// ---- sign results ------------------------------------------------------------------------------------

// Unsigned bytes: 255 where x is nonzero, 0 where it is 0.
inline __m128i sign_8u(__m128i x) noexcept {
  const __m128i zero = _mm_cmpeq_epi8(x, _mm_setzero_si128());
  return _mm_xor_si128(zero, _mm_set1_epi8(-1));
}
// Signed words: 32767 where x > 0, -32768 where x < 0, 0 where x = 0 (x * 2^16, saturated).
inline __m128i sign_16s(__m128i x) noexcept {
  const __m128i z = _mm_setzero_si128();
  return _mm_packs_epi32(_mm_unpacklo_epi16(z, x), _mm_unpackhi_epi16(z, x));
}

// Signed dwords: INT32_MAX where x > 0, INT32_MIN where x < 0, 0 where x = 0.
inline __m128i sign_32s(__m128i x) noexcept {
  const __m128i z = _mm_setzero_si128();
  return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(x, z), _mm_set1_epi32(0x7FFFFFFF)),
                      _mm_and_si128(_mm_cmpgt_epi32(z, x), _mm_set1_epi32(INT32_MIN)));
}

}  // namespace olks::detail
