// The lane trait: one set of names per processor level and part type, so that a block body is written
// once and compiled for every width (SSE2 in the baseline code, AVX2 and AVX-512 in the level translation
// units, *_avx2.cpp / *_avx512.cpp). simd<L, P> holds the floating-point lanes (P float or double),
// simdi<L> the integer lanes. The SSE2 instances are always here; the wider ones only where the
// translation unit is compiled for them. Everything has internal linkage, so the copy compiled for one
// target can never stand in for another's: a baseline file and a level file may both include this.
#pragma once

#include <emmintrin.h>
#if defined(__AVX2__)
// GCC 12 reports its own AVX-512 intrinsics' "undefined" operands as (maybe) uninitialized.
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC warning group; clang has none of that name
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

#include <cstdint>
#include <type_traits>

#include "core/detail/level.hpp"

namespace olks::detail {
namespace {

// Only declared here, so a level and part type without a specialization below is an incomplete
// type and a body that asks for it fails to compile. The double and float lanes of Avx2 need
// __AVX2__; those of Avx512 also need the F and DQ macros, because their xor, andnot and 256-bit
// insert and extract forms belong to DQ.
template <Level L, class P> struct simd;
// Declared only, like simd. The Avx512 instance depends on the F and BW macros, not DQ, since its
// 16-bit and 8-bit lane operations come from BW; the two Avx512 families are therefore enabled by
// different conditions.
template <Level L> struct simdi;

// The reference instance: the wider ones reuse these names and give the same value lane by lane,
// but their shuffles work inside 128-bit parts, so a body may rely on register-wide element order
// only where a member states it. Comparison results are full lanes here (M is V), while Avx512
// uses mask registers, so generic code goes through M and the _m functions.
template <> struct simd<Level::Sse2, float> {
  using V = __m128;
  // Counts lanes of the part type, not complex elements: a register holds n/2 interleaved complex
  // values, here two.
  static constexpr int n = 4;
  // Unaligned, so p needs no 16-byte boundary, but 16 bytes must be readable. Taking void lets a
  // body pass pointers to real or complex elements without a cast of its own.
  static V load(const void* p) noexcept { return _mm_loadu_ps(static_cast<const float*>(p)); }
  static void store(void* p, V v) noexcept { _mm_storeu_ps(static_cast<float*>(p), v); }
  static V set1(float x) noexcept { return _mm_set1_ps(x); }
  // Puts lo in the even lanes and hi in the odd ones, which is one complex constant (re, im)
  // repeated along the register.
  static V set2(float lo, float hi) noexcept { return _mm_setr_ps(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm_div_ps(a, b); }
  // Interleaved complex pairs: (re, re) and (im, im) of each element, and (im, re) swapped.
  static V dup_re(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0)); }
  // _MM_SHUFFLE names lanes from the highest down, so (3, 3, 1, 1) reads as a1 a1 a3 a3 in memory
  // order. The same reading applies to the other shuffles here.
  static V dup_im(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1)); }
  // Gives a1 a0 a3 a2. Multiplied by dup_im of the other factor, it yields the cross terms of a
  // complex product.
  static V swap(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)); }
  // Flips the sign bit of the even lanes only, without arithmetic, so zeros and NaNs change sign
  // too. With dup_re, dup_im and swap it completes a product: for (1+2i)(3+4i), dup_re(a)*b is (3,
  // 4), dup_im(a)*swap(b) is (8, 6), neg_re makes that (-8, 6), and the sum is (-5, 10).
  static V neg_re(V a) noexcept { return _mm_xor_ps(a, _mm_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f)); }
  // Whether a lane of a comparison result is clear.
  static int special(V ok) noexcept { return _mm_movemask_ps(ok) != 0xF; }
  // The DFT's butterflies and complex lanes: negation; the even and odd lanes of two registers and back
  // (within each 128-bit part); n/2 complex values at the pointers at(0), at(1), … and back.
  static V neg(V a) noexcept { return _mm_xor_ps(a, _mm_set1_ps(-0.0f)); }
  // Flips the sign of the odd lanes, which conjugates each interleaved complex value.
  static V neg_im(V a) noexcept { return _mm_xor_ps(a, _mm_setr_ps(0.0f, -0.0f, 0.0f, -0.0f)); }
  // A two-operand shuffle takes its low two lanes from a and its high two from b, giving a0 a2 b0
  // b2. For interleaved complex input these are the real parts of four consecutive elements.
  static V evens(V a, V b) noexcept { return _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); }
  // The partner of evens: a1 a3 b1 b3, the imaginary parts of the same four elements.
  static V odds(V a, V b) noexcept { return _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)); }
  // Gives a0 b0 a1 b1. Applied to the results of evens and odds, unpacklo restores the first
  // source register and unpackhi the second.
  static V unpacklo(V a, V b) noexcept { return _mm_unpacklo_ps(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm_unpackhi_ps(a, b); }
  // at(k) returns the address of one 8-byte complex value, so the two values need not be adjacent.
  // _mm_loadl_pi keeps the upper half of its first operand, hence the zero register to start from;
  // _mm_loadh_pi then fills that half.
  template <class At> static V load_pairs(const At& at) noexcept {
    const __m128 lo = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(at(0)));
    return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(at(1)));
  }
  // Writes 8 bytes at each of the two addresses and nothing between them, so it can scatter to
  // strided or permuted positions.
  template <class At> static void store_pairs(V v, const At& at) noexcept {
    _mm_storel_pi(reinterpret_cast<__m64*>(at(0)), v);
    _mm_storeh_pi(reinterpret_cast<__m64*>(at(1)), v);
  }
  // Comparisons (all-ones lanes where true), bit logic, the reciprocal estimate and the integer view,
  // for the elementary-function blocks.
  using I = __m128i;
  // Sets a bit pattern, not a number: bits(0x3F800000) is 1.0f in each lane, whereas set1 would
  // convert the integer's value. Masks and exponent fields are built this way.
  static V bits(std::uint32_t b) noexcept { return _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(b))); }
  static V cmple(V a, V b) noexcept { return _mm_cmple_ps(a, b); }
  // Not-less-than is true for a >= b and also where either operand is NaN. It is therefore not the
  // same as cmple(b, a), which is false for NaN; exchanging them would move NaN lanes to the other
  // side of a selection.
  static V cmpnlt(V a, V b) noexcept { return _mm_cmpnlt_ps(a, b); }
  static V cmpunord(V a, V b) noexcept { return _mm_cmpunord_ps(a, b); }
  static V and_(V a, V b) noexcept { return _mm_and_ps(a, b); }
  // The first operand is the inverted one: the result is ~a & b. With a mask in a, it keeps b
  // where the mask is clear.
  static V andnot(V a, V b) noexcept { return _mm_andnot_ps(a, b); }
  static V or_(V a, V b) noexcept { return _mm_or_ps(a, b); }
  // Approximate, with a relative error of at most 1.5 * 2^-12, so a result that needs full single
  // precision has to be refined or corrected afterwards.
  static V rcp(V a) noexcept { return _mm_rcp_ps(a); }
  // Reads only the sign bit of each lane. That is right for comparison masks, but a register of
  // ordinary values would report its negative numbers and -0.
  static bool any(V m) noexcept { return _mm_movemask_ps(m) != 0; }
  // Reinterprets the bits and converts nothing: 1.0f becomes 0x3F800000. to_i32 is the member that
  // converts the value.
  static I as_int(V a) noexcept { return _mm_castps_si128(a); }
  static V from_int(I a) noexcept { return _mm_castsi128_ps(a); }
  // Converts integer values. Magnitudes above 2^24 may not fit a float's 24-bit significand and
  // round by the MXCSR mode, for example 16777217 to 16777216 under round to nearest.
  static V from_i32(I a) noexcept { return _mm_cvtepi32_ps(a); }
  // Each lane: the OR of the four lanes of its 128-bit group.
  static V or_group4(V a) noexcept {
    // 0x4E exchanges the two 64-bit halves, so t holds m0|m2 and m1|m3; the 0xB1 step then
    // exchanges neighbours and joins those, leaving m0|m1|m2|m3 in each lane.
    const V t = _mm_or_ps(a, _mm_shuffle_ps(a, a, 0x4E));
    return _mm_or_ps(t, _mm_shuffle_ps(t, t, 0xB1));
  }
  static V zero() noexcept { return _mm_setzero_ps(); }
  // False where either lane is NaN, and true for +0 against -0; cmpneq is its exact complement, so
  // it is true for NaN.
  static V cmpeq(V a, V b) noexcept { return _mm_cmpeq_ps(a, b); }
  static V cmpneq(V a, V b) noexcept { return _mm_cmpneq_ps(a, b); }
  static V cmplt(V a, V b) noexcept { return _mm_cmplt_ps(a, b); }
  // An estimate with the same error bound as rcp, 1.5 * 2^-12 relative, not a rounded reciprocal
  // square root.
  static V rsqrt(V a) noexcept { return _mm_rsqrt_ps(a); }
  // Interleaved pairs at a, b into their first and second parts, in the order of each 128-bit group
  // (from_unzip puts a result on those lanes back in element order).
  static void unzip(V a, V b, V& x, V& y) noexcept { x = evens(a, b), y = odds(a, b); }
  // A single 128-bit group leaves evens and odds already in element order, so nothing has to move.
  // The call still belongs in a generic body, because at Avx2 the same step is a real permutation.
  static V from_unzip(V r) noexcept { return r; }
  // The IIR recursions: zero, 16-bit samples as floats (exact), lane K in every lane, n consecutive
  // values from lane S of the sequence a, b, and values in the last lane or the upper half alone.
  static V load_16s(const void* p) noexcept {
    // Reads only 8 bytes, the four samples needed, so it does not run past the end of a short
    // tail.
    const __m128i h = _mm_loadl_epi64(static_cast<const __m128i*>(p));
    // Unpacking h with itself puts each sample in the upper half of its 32-bit lane, and the
    // arithmetic shift brings it down with its sign: -2 is 0xFFFE, becomes 0xFFFEFFFE, then
    // 0xFFFFFFFE. Any 16-bit value fits a float exactly.
    return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(h, h), 16));
  }
  // K is a template argument because the shuffle takes its lane selection as an immediate.
  template <int K> static V bcast(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(K, K, K, K)); }
  // Sees a followed by b as eight consecutive values and returns four from position S. S = 0 and S
  // = n would just be a or b and are refused by the assertion.
  template <int S> static V window(V a, V b) noexcept {
    static_assert(S >= 1 && S < n);
    // For S = 2 a single shuffle is enough, since it takes two lanes from each source: a2 a3 b0
    // b1. The odd offsets need three lanes from one source, so they go through the intermediate u.
    if constexpr (S == 2) {
      return _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 3, 2));
    } else {
      const V u = _mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 3, 3));                      // a3 a3 b0 b0
      if constexpr (S == 3) return _mm_shuffle_ps(u, b, _MM_SHUFFLE(2, 1, 2, 0));     // a3 b0 b1 b2
      else return _mm_shuffle_ps(a, u, _MM_SHUFFLE(2, 0, 2, 1));                      // a1 a2 a3 b0
    }
  }
  // The other lanes are +0.0, so adding the result to a register injects x into the last lane and
  // leaves the numeric values of the others as they were.
  static V last(float x) noexcept { return _mm_setr_ps(0.0f, 0.0f, 0.0f, x); }
  // Masks by bits, so the cleared lanes become +0.0 whatever they held, NaN and infinity included.
  static V keep_last(V a) noexcept { return _mm_and_ps(a, _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1))); }
  static V keep_hi(V a) noexcept { return _mm_and_ps(a, _mm_castsi128_ps(_mm_setr_epi32(0, 0, -1, -1))); }
  // Reads 8 bytes, two floats, into lanes 2 and 3 and zeroes the lower half. Moving them as one
  // double is a plain copy of bits, so no value is converted.
  static V load_hi(const void* p) noexcept { return _mm_castpd_ps(_mm_loadh_pd(_mm_setzero_pd(), static_cast<const double*>(p))); }
  // The order of the operands matters, as b is returned when the comparison fails: min(NaN, 1) is
  // 1 but min(1, NaN) is NaN, and min(+0, -0) gives -0.
  static V min(V a, V b) noexcept { return _mm_min_ps(a, b); }  // a < b ? a : b, lane by lane
  static V max(V a, V b) noexcept { return _mm_max_ps(a, b); }  // a > b ? a : b
  static V add0(V a, V b) noexcept { return _mm_add_ss(a, b); }  // lane 0 alone, the others a's
  static V min0(V a, V b) noexcept { return _mm_min_ss(a, b); }
  static V max0(V a, V b) noexcept { return _mm_max_ss(a, b); }
  static V mul0(V a, V b) noexcept { return _mm_mul_ss(a, b); }
  static V first1(float x) noexcept { return _mm_set_ss(x); }                            // (x, 0, ...)
  static V first2(float x, float y) noexcept { return _mm_setr_ps(x, y, 0.0f, 0.0f); }  // (x, y, 0, ...)
  // Goes through an aligned buffer because i is a run-time value, which a shuffle immediate cannot
  // take. i must lie in 0..3, since the array is indexed without a check.
  static float lane(V v, int i) noexcept {
    alignas(16) float l[4];
    _mm_store_ps(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept {  // lane 0 to p0, lane 1 to p1
    _mm_store_ss(static_cast<float*>(p0), v);
    // _mm_store_ss writes lane 0 only, so the shuffle first brings lane 1 down to it. The two
    // addresses are independent and receive 4 bytes each.
    _mm_store_ss(static_cast<float*>(p1), _mm_shuffle_ps(v, v, 1));
  }
  // Clears the sign bit alone: -0 becomes +0 and a NaN remains a NaN.
  static V abs(V a) noexcept { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a); }
  static V reverse(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(0, 1, 2, 3)); }
  // Exchanges the 64-bit halves, giving a2 a3 a0 a1: the complex values change places while each
  // keeps its real part first. Plain reverse would also swap the parts.
  static V reverse_c(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 0, 3, 2)); }  // complex pairs
  static V xor_(V a, V b) noexcept { return _mm_xor_ps(a, b); }
  // Division's lane tests (M: one lane mask; neq is true for unordered lanes), and single-precision
  // lanes widened to double (the first and second half of the register) and narrowed back.
  using M = V;
  // False in lanes where either operand is NaN, so a range test written with le rejects NaN
  // without a separate ord.
  static M le(V a, V b) noexcept { return _mm_cmple_ps(a, b); }
  static M neq(V a, V b) noexcept { return _mm_cmpneq_ps(a, b); }
  static M ord(V a, V b) noexcept { return _mm_cmpord_ps(a, b); }
  static M and_m(M a, M b) noexcept { return _mm_and_ps(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm_andnot_ps(a, b); }  // b and not a
  // Needs the sign bit of all four lanes. none is not its opposite: for a mixed mask both return
  // false, and a body has to handle that third case lane by lane.
  static bool all(M m) noexcept { return _mm_movemask_ps(m) == 0xF; }
  static bool none(M m) noexcept { return _mm_movemask_ps(m) == 0; }
  // Converts lanes 0 and 1, exactly, since a double holds any float value.
  static __m128d widen_lo(V a) noexcept { return _mm_cvtps_pd(a); }
  // The conversion reads only the two low lanes, so movehl first brings lanes 2 and 3 down.
  static __m128d widen_hi(V a) noexcept { return _mm_cvtps_pd(_mm_movehl_ps(a, a)); }
  // The inverse of widen_lo and widen_hi. Each conversion leaves two floats in its low half,
  // rounded by the MXCSR mode, and movelh joins them with those of lo first.
  static V narrow(__m128d lo, __m128d hi) noexcept { return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi)); }
  // Complex squares: even lanes (real parts) from e, odd lanes (imaginary parts) from o.
  static V blend_re_im(V e, V o) noexcept {
    // Within each 64-bit lane the low 32 bits are the even float lane, so the mask is all ones on
    // real parts and zero on imaginary parts.
    const V m = _mm_castsi128_ps(_mm_set1_epi64x(0x00000000FFFFFFFFll));
    return _mm_or_ps(_mm_and_ps(m, e), _mm_andnot_ps(m, o));
  }
  // Conversions: from and to 32-bit integer lanes (to_i32 rounds by the MXCSR, out of range gives
  // -2^31), the bits as integer lanes, max and min (the second operand where either is NaN), and n
  // floats loaded and widened to two registers of doubles (SSE2: one load, its halves converted).
  static __m128i to_i32(V a) noexcept { return _mm_cvtps_epi32(a); }
  static void load_widen(const float* p, __m128d& lo, __m128d& hi) noexcept {
    // Reads exactly four floats; lo receives p[0] and p[1], hi receives p[2] and p[3].
    const V x = load(p);
    lo = widen_lo(x);
    hi = widen_hi(x);
  }
};

// The double form holds one complex value per register, which makes several complex shuffles
// trivial. It offers fewer members than the float form, with no evens, odds, rcp or any, so a body
// that uses those can be instantiated for float only.
template <> struct simd<Level::Sse2, double> {
  using V = __m128d;
  // Two parts, one complex value, so n/2 is 1.
  static constexpr int n = 2;
  static V load(const void* p) noexcept { return _mm_loadu_pd(static_cast<const double*>(p)); }
  static void store(void* p, V v) noexcept { _mm_storeu_pd(static_cast<double*>(p), v); }
  static V set1(double x) noexcept { return _mm_set1_pd(x); }
  static V set2(double lo, double hi) noexcept { return _mm_setr_pd(lo, hi); }
  static V mul(V a, V b) noexcept { return _mm_mul_pd(a, b); }
  static V add(V a, V b) noexcept { return _mm_add_pd(a, b); }
  static V sub(V a, V b) noexcept { return _mm_sub_pd(a, b); }
  static V div(V a, V b) noexcept { return _mm_div_pd(a, b); }
  static V dup_re(V a) noexcept { return _mm_unpacklo_pd(a, a); }
  static V dup_im(V a) noexcept { return _mm_unpackhi_pd(a, a); }
  // Immediate bit 0 picks the low result lane from the first operand and bit 1 the high one from
  // the second, so 1 gives a1 a0.
  static V swap(V a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  static V neg_re(V a) noexcept { return _mm_xor_pd(a, _mm_setr_pd(-0.0, 0.0)); }
  // True when at least one of the two lanes failed the test, so the block needs its special
  // handling. As in the float form, only the sign bits are read, so ok has to be a comparison
  // mask.
  static int special(V ok) noexcept { return _mm_movemask_pd(ok) != 0x3; }
  // The DFT's butterflies and complex lanes (as for float).
  static V neg(V a) noexcept { return _mm_xor_pd(a, _mm_set1_pd(-0.0)); }
  static V neg_im(V a) noexcept { return _mm_xor_pd(a, _mm_setr_pd(0.0, -0.0)); }
  // One complex double fills the register, so only at(0) is called. The pointer is not cast here,
  // so at must return something convertible to a pointer to double, while the float form accepts
  // other pointer types.
  template <class At> static V load_pairs(const At& at) noexcept { return _mm_loadu_pd(at(0)); }
  template <class At> static void store_pairs(V v, const At& at) noexcept { _mm_storeu_pd(at(0), v); }
  // Bit logic and the integer view, for the elementary-function blocks.
  using I = __m128i;
  // The 64-bit counterpart of the float member: bits(0x3FF0000000000000) is 1.0 in both lanes.
  static V bits(std::uint64_t b) noexcept { return _mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(b))); }
  static V and_(V a, V b) noexcept { return _mm_and_pd(a, b); }
  static V or_(V a, V b) noexcept { return _mm_or_pd(a, b); }
  static I as_int(V a) noexcept { return _mm_castpd_si128(a); }
  static V from_int(I a) noexcept { return _mm_castsi128_pd(a); }
  static V zero() noexcept { return _mm_setzero_pd(); }
  // Ordered, so a NaN in either operand gives a clear lane, here and in cmplt; a lane clear in
  // both may be equal or unordered.
  static V cmpgt(V a, V b) noexcept { return _mm_cmpgt_pd(a, b); }
  static V cmplt(V a, V b) noexcept { return _mm_cmplt_pd(a, b); }
  // The 32-bit integers in the high words of the lanes, converted; a rounding to float and back.
  static V cvt_hi32(I a) noexcept { return _mm_cvtepi32_pd(_mm_shuffle_epi32(a, _MM_SHUFFLE(3, 1, 3, 1))); }
  // Leaves a double whose significand fits in 24 bits: 0.1 becomes about 0.10000000149. Magnitudes
  // beyond the float range become infinity under round to nearest, and very small ones lose bits
  // or become 0.
  static V via_float(V a) noexcept { return _mm_cvtps_pd(_mm_cvtpd_ps(a)); }
  // The IIR recursions (as for float).
  static V load_16s(const void* p) noexcept {
    // Reads just 4 bytes, two samples. The widening in the next step is the same
    // duplicate-and-shift as in the float form, and the conversion to double is exact.
    const __m128i h = _mm_loadu_si32(p);
    return _mm_cvtepi32_pd(_mm_srai_epi32(_mm_unpacklo_epi16(h, h), 16));
  }
  // The immediate has one bit per result lane, so selecting lane 1 for both needs 3, not 1;
  // passing K unchanged would give swap's result.
  template <int K> static V bcast(V a) noexcept { return _mm_shuffle_pd(a, a, K ? 3 : 0); }
  // With two lanes the only offset strictly between the registers is 1, giving a1 b0.
  template <int S> static V window(V a, V b) noexcept { static_assert(S == 1); return _mm_shuffle_pd(a, b, 1); }
  static V last(double x) noexcept { return _mm_setr_pd(0.0, x); }
  // The mask is written in 32-bit pieces, so the last two together cover the one upper double.
  static V keep_last(V a) noexcept { return _mm_and_pd(a, _mm_castsi128_pd(_mm_setr_epi32(0, 0, -1, -1))); }
  // The upper half of two lanes is a single lane, so both operations coincide here; they differ in
  // the wider instances.
  static V keep_hi(V a) noexcept { return keep_last(a); }
  static V load_hi(const void* p) noexcept { return _mm_loadh_pd(_mm_setzero_pd(), static_cast<const double*>(p)); }
  static V min(V a, V b) noexcept { return _mm_min_pd(a, b); }
  static V max(V a, V b) noexcept { return _mm_max_pd(a, b); }
  static V add0(V a, V b) noexcept { return _mm_add_sd(a, b); }
  static V min0(V a, V b) noexcept { return _mm_min_sd(a, b); }
  static V max0(V a, V b) noexcept { return _mm_max_sd(a, b); }
  static V mul0(V a, V b) noexcept { return _mm_mul_sd(a, b); }
  static V first1(double x) noexcept { return _mm_set_sd(x); }
  static V first2(double x, double y) noexcept { return _mm_setr_pd(x, y); }
  // Same buffer method as for float; i must be 0 or 1.
  static double lane(V v, int i) noexcept {
    alignas(16) double l[2];
    _mm_store_pd(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept {
    _mm_store_sd(static_cast<double*>(p0), v);
    // _mm_storeh_pd writes the upper lane directly, so no shuffle is needed as it is for float.
    _mm_storeh_pd(static_cast<double*>(p1), v);
  }
  static V abs(V a) noexcept { return _mm_andnot_pd(_mm_set1_pd(-0.0), a); }
  static V reverse(V a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  // One complex value per register has nothing to change places with.
  static V reverse_c(V a) noexcept { return a; }
  static V xor_(V a, V b) noexcept { return _mm_xor_pd(a, b); }
  // Division's lane tests, and the pairs of two registers' low and high lanes.
  using M = V;
  static M le(V a, V b) noexcept { return _mm_cmple_pd(a, b); }
  static M neq(V a, V b) noexcept { return _mm_cmpneq_pd(a, b); }
  static M ord(V a, V b) noexcept { return _mm_cmpord_pd(a, b); }
  static M and_m(M a, M b) noexcept { return _mm_and_pd(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm_andnot_pd(a, b); }
  static bool all(M m) noexcept { return _mm_movemask_pd(m) == 0x3; }
  static bool none(M m) noexcept { return _mm_movemask_pd(m) == 0; }
  // Gives a0 b0, and unpackhi a1 b1; applying the pair again to those two results returns a and b,
  // so it works as a 2 by 2 transpose.
  static V unpacklo(V a, V b) noexcept { return _mm_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm_unpackhi_pd(a, b); }
  // Conversions: the low and high half of a register of 32-bit integers, exactly.
  static V from_i32_lo(__m128i a) noexcept { return _mm_cvtepi32_pd(a); }
  // The conversion reads only the two low integers, so the byte shift brings integers 2 and 3 down
  // first. Each 32-bit integer fits a double's 53-bit significand.
  static V from_i32_hi(__m128i a) noexcept { return _mm_cvtepi32_pd(_mm_srli_si128(a, 8)); }
};

// Integer lanes of SSE2 (the wider instances, after the wider floating-point lanes, say what their
// unpacking and packing keep).
template <> struct simdi<Level::Sse2> {
  using V = __m128i;
  // The register size in bytes; the lane count depends on the element type, for example bytes / 2
  // = 8 for 16-bit data.
  static constexpr int bytes = 16;
  static V set1_32(int x) noexcept { return _mm_set1_epi32(x); }
  static V and_(V a, V b) noexcept { return _mm_and_si128(a, b); }
  static V add32(V a, V b) noexcept { return _mm_add_epi32(a, b); }
  static V sub32(V a, V b) noexcept { return _mm_sub_epi32(a, b); }
  // A signed comparison: 0xFFFFFFFF counts as -1 and is not greater than 0.
  static V cmpgt32(V a, V b) noexcept { return _mm_cmpgt_epi32(a, b); }
  static V slli32(V a, int k) noexcept { return _mm_slli_epi32(a, k); }
  static V load(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
  static V zero() noexcept { return _mm_setzero_si128(); }
  static V or_(V a, V b) noexcept { return _mm_or_si128(a, b); }
  static V andnot(V a, V b) noexcept { return _mm_andnot_si128(a, b); }
  // A logical shift that brings in zeros, so a negative lane does not keep its sign, unlike
  // srai32. An all-ones comparison lane shifted by 31 becomes 1.
  static V srli32(V a, int k) noexcept { return _mm_srli_epi32(a, k); }
  static V cmpeq32(V a, V b) noexcept { return _mm_cmpeq_epi32(a, b); }
  // Whether any byte, or every byte, of a comparison result is set.
  static bool any(V m) noexcept { return _mm_movemask_epi8(m) != 0; }
  // Needs all 16 byte flags. Comparison lanes are all ones or all zero, so the byte count gives
  // the same answer for 16-bit and 32-bit comparisons.
  static bool all(V m) noexcept { return _mm_movemask_epi8(m) == 0xFFFF; }
  // The high 32-bit word of each 64-bit lane in both of its halves.
  static V shuffle32_hi(V a) noexcept { return _mm_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 1, 1)); }
  static V set1_64(long long x) noexcept { return _mm_set1_epi64x(x); }
  static void store(void* p, V v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
  static V set1_16(short x) noexcept { return _mm_set1_epi16(x); }
  static V xor_(V a, V b) noexcept { return _mm_xor_si128(a, b); }
  // Wraps modulo 2^16: 30000 + 10000 gives -25536. adds16 clamps the same sum to 32767, so the two
  // are interchangeable only when the sum is known to fit.
  static V add16(V a, V b) noexcept { return _mm_add_epi16(a, b); }
  static V sub16(V a, V b) noexcept { return _mm_sub_epi16(a, b); }
  static V adds16(V a, V b) noexcept { return _mm_adds_epi16(a, b); }
  static V subs16(V a, V b) noexcept { return _mm_subs_epi16(a, b); }
  static V srai16(V a, int k) noexcept { return _mm_srai_epi16(a, k); }
  static V srai32(V a, int k) noexcept { return _mm_srai_epi32(a, k); }
  // One count, taken from the low 64 bits of c, applies to all lanes; lane_count builds such a
  // register. A count above 31 fills each lane with its sign here, while srl32 and sll32 then give
  // 0.
  static V sra32(V a, __m128i c) noexcept { return _mm_sra_epi32(a, c); }
  static V srl32(V a, __m128i c) noexcept { return _mm_srl_epi32(a, c); }
  static V sll32(V a, __m128i c) noexcept { return _mm_sll_epi32(a, c); }
  static V unpacklo16(V a, V b) noexcept { return _mm_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm_unpackhi_epi16(a, b); }
  // Multiplies signed 16-bit lanes and adds neighbouring products into 32 bits. The sum leaves the
  // int32 range only when all four inputs of a pair are -32768.
  static V madd16(V a, V b) noexcept { return _mm_madd_epi16(a, b); }
  // Keeps the low 16 bits of each product and mulhi16 the signed high 16 bits. Interleaving them
  // with unpacklo16 and unpackhi16 rebuilds the full 32-bit products: 300 * 300 = 90000 is high 1
  // and low 24464, as 65536 + 24464.
  static V mullo16(V a, V b) noexcept { return _mm_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm_mulhi_epi16(a, b); }
  // Clamps signed 32-bit lanes to 16 bits, with a in the low half: 40000 becomes 32767.
  static V packs32(V a, V b) noexcept { return _mm_packs_epi32(a, b); }
  // The median networks and the element-wise extrema (exact integers: every level gives the same lanes).
  static V minu8(V a, V b) noexcept { return _mm_min_epu8(a, b); }
  static V maxu8(V a, V b) noexcept { return _mm_max_epu8(a, b); }
  static V min16(V a, V b) noexcept { return _mm_min_epi16(a, b); }
  static V max16(V a, V b) noexcept { return _mm_max_epi16(a, b); }
  // Takes a where m is set and b elsewhere, bit by bit, so each lane of m has to be all ones or
  // all zero; a partial mask would mix the bits of both values.
  static V select(V m, V a, V b) noexcept { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
  static V min32(V a, V b) noexcept { return select(_mm_cmpgt_epi32(b, a), a, b); }  // SSE2: compare and select
  static V max32(V a, V b) noexcept { return select(_mm_cmpgt_epi32(a, b), a, b); }
  // The correlation blocks.
  static V load_half(const void* p) noexcept { return _mm_loadl_epi64(static_cast<const __m128i*>(p)); }  // upper half 0
  static V reverse32(V a) noexcept { return _mm_shuffle_epi32(a, _MM_SHUFFLE(0, 1, 2, 3)); }
  // Conversions: integers of S widened to twice their width (low or high half, sign- or zero-extended by
  // S), the 32-bit lanes of one load (regs32<S> registers, in element order), lane masks of comparisons,
  // INT32_MAX where a mask is set, and regs_sat<D> registers of 32-bit lanes saturated to D and stored
  // in element order (16u: the signed pack of x - 32768 with bit 15 flipped, so -2^31 gives 65535).
  template <class S> static V widen_lo(V x) noexcept {
    if constexpr (std::is_signed_v<S>) {  // each element in both halves of the wider lane, shifted down
      // Byte -3 is 0xFD; doubled it is 0xFDFD, and the arithmetic shift by 8 leaves 0xFFFD, which
      // is -3 in 16 bits.
      if constexpr (sizeof(S) == 1) return _mm_srai_epi16(_mm_unpacklo_epi8(x, x), 8);
      else return _mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16);
    } else {
      // Interleaving with zero makes the upper byte 0, so the same 0xFD becomes 253.
      if constexpr (sizeof(S) == 1) return _mm_unpacklo_epi8(x, _mm_setzero_si128());
      else return _mm_unpacklo_epi16(x, _mm_setzero_si128());
    }
  }
  // The upper-half partner of widen_lo. Together they cover the source in element order, lo first,
  // which the register order of load_i32 relies on.
  template <class S> static V widen_hi(V x) noexcept {
    if constexpr (std::is_signed_v<S>) {
      if constexpr (sizeof(S) == 1) return _mm_srai_epi16(_mm_unpackhi_epi8(x, x), 8);
      else return _mm_srai_epi32(_mm_unpackhi_epi16(x, x), 16);
    } else {
      if constexpr (sizeof(S) == 1) return _mm_unpackhi_epi8(x, _mm_setzero_si128());
      else return _mm_unpackhi_epi16(x, _mm_setzero_si128());
    }
  }
  // One 16-byte load holds 16 / sizeof(S) elements and each result register takes four, so bytes
  // fill 4 registers, 16-bit data 2 and 32-bit data 1.
  template <class S> static constexpr int regs32 = static_cast<int>(4 / sizeof(S));
  // Reads 16 bytes whatever S is, and v must have room for regs32<S> registers. The wider
  // instances read one register's worth of elements instead, so a loop has to advance by regs32<S>
  // times the lane count, not by a fixed number.
  template <class S> static void load_i32(const S* p, V* v) noexcept {
    const V x = load(p);
    if constexpr (sizeof(S) == 4) {
      v[0] = x;
    } else if constexpr (sizeof(S) == 2) {
      v[0] = widen_lo<S>(x);
      v[1] = widen_hi<S>(x);
    } else {
      using W = std::conditional_t<std::is_signed_v<S>, std::int16_t, std::uint16_t>;
      // Bytes are widened in two stages, through 16-bit lanes. W carries the signedness of S into
      // the second stage, so a negative byte keeps its sign all the way to 32 bits.
      const V lo = widen_lo<S>(x), hi = widen_hi<S>(x);
      // Low then high of lo, then of hi, gives elements 0-3, 4-7, 8-11 and 12-15 in v[0] to v[3].
      v[0] = widen_lo<W>(lo);
      v[1] = widen_hi<W>(lo);
      v[2] = widen_lo<W>(hi);
      v[3] = widen_hi<W>(hi);
    }
  }
  using M = V;
  // gt32, eq32 and or_m work on M, so a body that only combines masks and passes them to
  // int_max_where also compiles for Avx512, where M is a bit mask and not a register.
  static M gt32(V a, V b) noexcept { return _mm_cmpgt_epi32(a, b); }
  static M eq32(V a, V b) noexcept { return _mm_cmpeq_epi32(a, b); }
  static M or_m(M a, M b) noexcept { return _mm_or_si128(a, b); }
  // A set lane of m is 0xFFFFFFFF, and shifting it right by one gives 0x7FFFFFFF, so the mask
  // supplies its own constant; a clear lane contributes 0 and keeps x. This can repair positive
  // overflow after to_i32, which gives -2^31 for values that are too large.
  static V int_max_where(M m, V x) noexcept { return _mm_or_si128(_mm_andnot_si128(m, x), _mm_srli_epi32(m, 1)); }
  // How many registers of four 32-bit lanes one 16-byte store consumes: 4 for bytes, 2 for 16-bit
  // results, 1 for 32-bit results.
  template <class D> static constexpr int regs_sat = static_cast<int>(4 / sizeof(D));
  // Reads regs_sat<D> registers from c and writes a full 16 bytes at p, so a tail shorter than
  // that has to be stored another way.
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    if constexpr (sizeof(D) == 4) {
      store(p, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      store(p, _mm_packs_epi32(c[0], c[1]));
    } else if constexpr (sizeof(D) == 2) {
      // SSE2 has no pack from 32-bit lanes to unsigned 16 bits, so the range 0..65535 is moved
      // onto the signed range. 70000 becomes 37232, packs to 32767 and flips to 65535; -5 becomes
      // -32773, packs to -32768 and flips to 0.
      const V bias = _mm_set1_epi32(32768);
      const V v = _mm_packs_epi32(_mm_sub_epi32(c[0], bias), _mm_sub_epi32(c[1], bias));
      // Flipping bit 15 adds 32768 modulo 2^16, which undoes the bias after the saturation.
      store(p, _mm_xor_si128(v, _mm_set1_epi16(static_cast<short>(0x8000))));
    } else {
      // Saturating to 16 bits first does not change the final byte, because the byte range lies
      // inside the 16-bit range: 100000 becomes 32767 and then 255, and -7 stays -7 and then
      // becomes 0 when unsigned.
      const V lo = _mm_packs_epi32(c[0], c[1]), hi = _mm_packs_epi32(c[2], c[3]);
      if constexpr (std::is_signed_v<D>) store(p, _mm_packs_epi16(lo, hi));
      else store(p, _mm_packus_epi16(lo, hi));
    }
  }
};

#if defined(__AVX2__)
// Eight lanes in two 128-bit parts. Most shuffles here act on each part separately, as the SSE2
// ones do on their single part; members that promise element order across the register use the
// slower cross-part permutations.
template <> struct simd<Level::Avx2, float> {
  using V = __m256;
  static constexpr int n = 8;
  static V load(const void* p) noexcept { return _mm256_loadu_ps(static_cast<const float*>(p)); }
  static void store(void* p, V v) noexcept { _mm256_storeu_ps(static_cast<float*>(p), v); }
  static V set1(float x) noexcept { return _mm256_set1_ps(x); }
  static V set2(float lo, float hi) noexcept { return _mm256_setr_ps(lo, hi, lo, hi, lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm256_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm256_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm256_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm256_div_ps(a, b); }
  // Copies each even lane into the odd lane above it, the same result as the SSE2 shuffle. Complex
  // pairs never straddle the 128-bit boundary, so no cross-part move is needed.
  static V dup_re(V a) noexcept { return _mm256_moveldup_ps(a); }
  static V dup_im(V a) noexcept { return _mm256_movehdup_ps(a); }
  static V swap(V a) noexcept { return _mm256_permute_ps(a, 0xB1); }
  static V neg_re(V a) noexcept { return _mm256_xor_ps(a, set2(-0.0f, 0.0f)); }
  // A set mask bit takes the lane from the second operand, e; 0x55 sets bits 0, 2, 4 and 6, the
  // real parts.
  static V blend_re_im(V e, V o) noexcept { return _mm256_blend_ps(o, e, 0x55); }  // even lanes from e
  // The DFT's butterflies and complex lanes (as at SSE2).
  static V neg(V a) noexcept { return _mm256_xor_ps(a, _mm256_set1_ps(-0.0f)); }
  static V neg_im(V a) noexcept { return _mm256_xor_ps(a, set2(0.0f, -0.0f)); }
  // Works per 128-bit part, giving a0 a2 b0 b2 | a4 a6 b4 b6. unpacklo and unpackhi with the
  // matching odds undo it exactly; code that stores these lanes directly needs from_unzip first.
  static V evens(V a, V b) noexcept { return _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); }
  static V odds(V a, V b) noexcept { return _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)); }
  static V unpacklo(V a, V b) noexcept { return _mm256_unpacklo_ps(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm256_unpackhi_ps(a, b); }
  template <class At> static V load_pairs(const At& at) noexcept {
    // The cast leaves the upper half undefined, which is harmless because the insert then fills
    // it. at is called for 0 to 3.
    return _mm256_insertf128_ps(_mm256_castps128_ps256(pair(at(0), at(1))), pair(at(2), at(3)), 1);
  }
  // Joins two 8-byte values from separate addresses. The Avx512 load_pairs uses it too.
  static __m128 pair(const void* a, const void* b) noexcept {
    return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), static_cast<const __m64*>(a)), static_cast<const __m64*>(b));
  }
  template <class At> static void store_pairs(V v, const At& at) noexcept {
    const __m128 lo = _mm256_castps256_ps128(v), hi = _mm256_extractf128_ps(v, 1);
    _mm_storel_pi(reinterpret_cast<__m64*>(at(0)), lo);
    _mm_storeh_pi(reinterpret_cast<__m64*>(at(1)), lo);
    _mm_storel_pi(reinterpret_cast<__m64*>(at(2)), hi);
    _mm_storeh_pi(reinterpret_cast<__m64*>(at(3)), hi);
  }
  // Comparisons, bit logic, the reciprocal estimate (the same table as SSE2's) and the integer view.
  using I = __m256i;
  static V bits(std::uint32_t b) noexcept { return _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(b))); }
  static V cmple(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_LE_OS); }
  // The _US predicate is true for NaN, matching _mm_cmpnlt_ps; an ordered greater-or-equal
  // predicate would differ from SSE2 on NaN lanes.
  static V cmpnlt(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_NLT_US); }
  static V cmpunord(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_UNORD_Q); }
  static V and_(V a, V b) noexcept { return _mm256_and_ps(a, b); }
  static V andnot(V a, V b) noexcept { return _mm256_andnot_ps(a, b); }
  static V or_(V a, V b) noexcept { return _mm256_or_ps(a, b); }
  static V rcp(V a) noexcept { return _mm256_rcp_ps(a); }
  static bool any(V m) noexcept { return _mm256_movemask_ps(m) != 0; }
  static I as_int(V a) noexcept { return _mm256_castps_si256(a); }
  static V from_int(I a) noexcept { return _mm256_castsi256_ps(a); }
  static V from_i32(I a) noexcept { return _mm256_cvtepi32_ps(a); }
  static V or_group4(V a) noexcept {
    // The permutation stays inside each 128-bit part, so the two groups of four remain
    // independent: a set lane in the low part does not show up in the high one.
    const V t = _mm256_or_ps(a, _mm256_permute_ps(a, 0x4E));
    return _mm256_or_ps(t, _mm256_permute_ps(t, 0xB1));
  }
  static V zero() noexcept { return _mm256_setzero_ps(); }
  static V cmpeq(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_EQ_OQ); }
  // Unordered, so NaN lanes compare as not equal, as with _mm_cmpneq_ps; cmpeq is false for them.
  static V cmpneq(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }
  static V cmplt(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_LT_OS); }
  static V rsqrt(V a) noexcept { return _mm256_rsqrt_ps(a); }
  static void unzip(V a, V b, V& x, V& y) noexcept { x = evens(a, b), y = odds(a, b); }  // elements 0 1 4 5 | 2 3 6 7
  // 0xD8 picks the 64-bit quarters 0, 2, 1, 3. The order 0 1 | 4 5 | 2 3 | 6 7 left by unzip thus
  // becomes 0 1 2 3 4 5 6 7.
  static V from_unzip(V r) noexcept { return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r), 0xD8)); }
  // The IIR recursions (as for SSE2).
  static V load_16s(const void* p) noexcept { return _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(static_cast<const __m128i*>(p)))); }
  // Uses the cross-part permutation, since lane K may lie in the other 128-bit part from its
  // destination.
  template <int K> static V bcast(V a) noexcept { return _mm256_permutevar8x32_ps(a, _mm256_set1_epi32(K)); }
  template <int S> static V window(V a, V b) noexcept {
    static_assert(S >= 1 && S < n);
    // Both registers are rotated by the same S and the wrapped lanes are then taken from b. For S
    // = 3 the rotated a is a3 to a7, a0 a1 a2, the rotated b ends in b0 b1 b2, and the mask 0xE0
    // takes lanes 5 to 7 from it: a3 to a7, b0 b1 b2.
    const __m256i i = _mm256_setr_epi32(S, (S + 1) % 8, (S + 2) % 8, (S + 3) % 8, (S + 4) % 8, (S + 5) % 8, (S + 6) % 8, (S + 7) % 8);
    return _mm256_blend_ps(_mm256_permutevar8x32_ps(a, i), _mm256_permutevar8x32_ps(b, i), (0xFF << (8 - S)) & 0xFF);
  }
  static V last(float x) noexcept { return _mm256_setr_ps(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, x); }
  // Mask bit 7 keeps lane 7 of a; the other lanes come from the zero register.
  static V keep_last(V a) noexcept { return _mm256_blend_ps(_mm256_setzero_ps(), a, 0x80); }
  static V keep_hi(V a) noexcept { return _mm256_blend_ps(_mm256_setzero_ps(), a, 0xF0); }
  // Reads 16 bytes, four floats, into lanes 4 to 7; the lower half is zero. The amount read is
  // half a register, so it grows with the level.
  static V load_hi(const void* p) noexcept { return _mm256_insertf128_ps(_mm256_setzero_ps(), _mm_loadu_ps(static_cast<const float*>(p)), 1); }
  static V min(V a, V b) noexcept { return _mm256_min_ps(a, b); }
  static V max(V a, V b) noexcept { return _mm256_max_ps(a, b); }
  // Lane 0 on the low half alone, so no other lane computes (or raises a flag), blended back.
  static V add0(V a, V b) noexcept { return low0(a, _mm_add_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V min0(V a, V b) noexcept { return low0(a, _mm_min_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V max0(V a, V b) noexcept { return low0(a, _mm_max_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V mul0(V a, V b) noexcept { return low0(a, _mm_mul_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  // The cast leaves the upper half of its result undefined, and r also carries lanes 1 to 3, but
  // mask 1 takes lane 0 alone from it and the rest from a.
  static V low0(V a, __m128 r) noexcept { return _mm256_blend_ps(a, _mm256_castps128_ps256(r), 1); }
  static V first1(float x) noexcept { return _mm256_setr_ps(x, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }
  static V first2(float x, float y) noexcept { return _mm256_setr_ps(x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }
  static float lane(V v, int i) noexcept {
    alignas(32) float l[8];
    _mm256_store_ps(l, v);
    return l[i];
  }
  // Lanes 0 and 1 lie in the low 128 bits, so the SSE2 form does the work.
  static void store2(void* p0, void* p1, V v) noexcept { simd<Level::Sse2, float>::store2(p0, p1, _mm256_castps256_ps128(v)); }
  static V abs(V a) noexcept { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a); }
  static V reverse(V a) noexcept { return _mm256_permutevar8x32_ps(a, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
  // Moves 64-bit units so that each complex value stays whole; 0x1B picks quarters 3, 2, 1, 0.
  static V reverse_c(V a) noexcept { return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(a), 0x1B)); }
  static V xor_(V a, V b) noexcept { return _mm256_xor_ps(a, b); }
  // Division's lane tests, and lanes widened to double and narrowed back.
  using M = V;
  static M le(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return _mm256_and_ps(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm256_andnot_ps(a, b); }
  // One bit per lane, so eight lanes need 0xFF; a constant copied from the four-lane form would
  // accept a half-set mask.
  static bool all(M m) noexcept { return _mm256_movemask_ps(m) == 0xFF; }
  static bool none(M m) noexcept { return _mm256_movemask_ps(m) == 0; }
  static __m256d widen_lo(V a) noexcept { return _mm256_cvtps_pd(_mm256_castps256_ps128(a)); }
  static __m256d widen_hi(V a) noexcept { return _mm256_cvtps_pd(_mm256_extractf128_ps(a, 1)); }
  static V narrow(__m256d lo, __m256d hi) noexcept {
    // The two four-float halves go back in the order widen_lo and widen_hi took them from; the
    // insert overwrites the undefined upper half of the cast.
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(lo)), _mm256_cvtpd_ps(hi), 1);
  }
  // Conversions.
  static __m256i to_i32(V a) noexcept { return _mm256_cvtps_epi32(a); }
  static void load_widen(const float* p, __m256d& lo, __m256d& hi) noexcept {  // half-width loads
    lo = _mm256_cvtps_pd(_mm_loadu_ps(p));
    hi = _mm256_cvtps_pd(_mm_loadu_ps(p + 4));
  }
};

// Four doubles, two complex values, one in each 128-bit part, so the swaps and duplications inside
// a part never separate a real part from its imaginary part.
template <> struct simd<Level::Avx2, double> {
  using V = __m256d;
  static constexpr int n = 4;
  static V load(const void* p) noexcept { return _mm256_loadu_pd(static_cast<const double*>(p)); }
  static void store(void* p, V v) noexcept { _mm256_storeu_pd(static_cast<double*>(p), v); }
  static V set1(double x) noexcept { return _mm256_set1_pd(x); }
  static V set2(double lo, double hi) noexcept { return _mm256_setr_pd(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm256_mul_pd(a, b); }
  static V add(V a, V b) noexcept { return _mm256_add_pd(a, b); }
  static V sub(V a, V b) noexcept { return _mm256_sub_pd(a, b); }
  static V div(V a, V b) noexcept { return _mm256_div_pd(a, b); }
  static V dup_re(V a) noexcept { return _mm256_movedup_pd(a); }
  // The immediate has one bit per lane choosing the low or high double of that lane's own part;
  // 0xF takes the high one everywhere.
  static V dup_im(V a) noexcept { return _mm256_permute_pd(a, 0xF); }
  // Bits 0 and 2 are set, so lanes 0 and 2 take the high double and lanes 1 and 3 the low one: a1
  // a0 a3 a2.
  static V swap(V a) noexcept { return _mm256_permute_pd(a, 0x5); }
  static V neg_re(V a) noexcept { return _mm256_xor_pd(a, set2(-0.0, 0.0)); }
  // The DFT's butterflies and complex lanes (as at SSE2).
  static V neg(V a) noexcept { return _mm256_xor_pd(a, _mm256_set1_pd(-0.0)); }
  static V neg_im(V a) noexcept { return _mm256_xor_pd(a, set2(0.0, -0.0)); }
  template <class At> static V load_pairs(const At& at) noexcept {
    // Each address supplies one whole 16-byte complex value, so only at(0) and at(1) are called,
    // half as many as for float.
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(at(0))), _mm_loadu_pd(at(1)), 1);
  }
  template <class At> static void store_pairs(V v, const At& at) noexcept {
    _mm_storeu_pd(at(0), _mm256_castpd256_pd128(v));
    _mm_storeu_pd(at(1), _mm256_extractf128_pd(v, 1));
  }
  // The IIR recursions (as for SSE2).
  static V zero() noexcept { return _mm256_setzero_pd(); }
  static V load_16s(const void* p) noexcept { return _mm256_cvtepi32_pd(_mm_cvtepi16_epi32(_mm_loadl_epi64(static_cast<const __m128i*>(p)))); }
  // 0x55 has a one in each 2-bit field, so the product repeats K in all four: K = 2 gives 0xAA.
  template <int K> static V bcast(V a) noexcept { return _mm256_permute4x64_pd(a, K * 0x55); }
  template <int S> static V window(V a, V b) noexcept {
    static_assert(S >= 1 && S < n);
    // The shifts bind tighter than the ORs, so this packs four 2-bit lane numbers, lowest lane
    // first. For S = 1 they are 1, 2, 3, 0, and the blend mask 0x8 takes the last lane from b: a1
    // a2 a3 b0.
    constexpr int i = S | ((S + 1) % 4) << 2 | ((S + 2) % 4) << 4 | ((S + 3) % 4) << 6;
    return _mm256_blend_pd(_mm256_permute4x64_pd(a, i), _mm256_permute4x64_pd(b, i), (0xF << (4 - S)) & 0xF);
  }
  static V last(double x) noexcept { return _mm256_setr_pd(0.0, 0.0, 0.0, x); }
  static V keep_last(V a) noexcept { return _mm256_blend_pd(_mm256_setzero_pd(), a, 0x8); }
  // Mask bits 2 and 3 keep the upper two lanes; here this differs from keep_last, which keeps lane
  // 3 only.
  static V keep_hi(V a) noexcept { return _mm256_blend_pd(_mm256_setzero_pd(), a, 0xC); }
  static V load_hi(const void* p) noexcept { return _mm256_insertf128_pd(_mm256_setzero_pd(), _mm_loadu_pd(static_cast<const double*>(p)), 1); }
  using I = __m256i;
  static V bits(std::uint64_t b) noexcept { return _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(b))); }
  static V and_(V a, V b) noexcept { return _mm256_and_pd(a, b); }
  static V or_(V a, V b) noexcept { return _mm256_or_pd(a, b); }
  static I as_int(V a) noexcept { return _mm256_castpd_si256(a); }
  static V from_int(I a) noexcept { return _mm256_castsi256_pd(a); }
  static V cmpgt(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_GT_OS); }
  static V cmplt(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_LT_OS); }
  static V cvt_hi32(I a) noexcept {
    // The odd 32-bit words are the high halves of the four 64-bit lanes. They are gathered into
    // the low 128 bits, the only part the conversion reads; the repeated indices just fill the
    // unused half. The words are read as signed integers.
    return _mm256_cvtepi32_pd(_mm256_castsi256_si128(_mm256_permutevar8x32_epi32(a, _mm256_setr_epi32(1, 3, 5, 7, 1, 3, 5, 7))));
  }
  static V via_float(V a) noexcept { return _mm256_cvtps_pd(_mm256_cvtpd_ps(a)); }
  static V min(V a, V b) noexcept { return _mm256_min_pd(a, b); }
  static V max(V a, V b) noexcept { return _mm256_max_pd(a, b); }
  // Adds in lane 0 alone on the low 128 bits, as the float form does, so the values in the other
  // lanes cannot raise a floating-point flag.
  static V add0(V a, V b) noexcept { return low0(a, _mm_add_sd(_mm256_castpd256_pd128(a), _mm256_castpd256_pd128(b))); }
  static V min0(V a, V b) noexcept { return low0(a, _mm_min_sd(_mm256_castpd256_pd128(a), _mm256_castpd256_pd128(b))); }
  static V max0(V a, V b) noexcept { return low0(a, _mm_max_sd(_mm256_castpd256_pd128(a), _mm256_castpd256_pd128(b))); }
  static V mul0(V a, V b) noexcept { return low0(a, _mm_mul_sd(_mm256_castpd256_pd128(a), _mm256_castpd256_pd128(b))); }
  static V low0(V a, __m128d r) noexcept { return _mm256_blend_pd(a, _mm256_castpd128_pd256(r), 1); }
  static V first1(double x) noexcept { return _mm256_setr_pd(x, 0.0, 0.0, 0.0); }
  static V first2(double x, double y) noexcept { return _mm256_setr_pd(x, y, 0.0, 0.0); }
  static double lane(V v, int i) noexcept {
    alignas(32) double l[4];
    _mm256_store_pd(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept { simd<Level::Sse2, double>::store2(p0, p1, _mm256_castpd256_pd128(v)); }
  static V abs(V a) noexcept { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
  static V reverse(V a) noexcept { return _mm256_permute4x64_pd(a, 0x1B); }
  // Exchanges the 128-bit halves, each of which holds one complex value, and leaves the order
  // inside them alone.
  static V reverse_c(V a) noexcept { return _mm256_permute2f128_pd(a, a, 1); }
  static V xor_(V a, V b) noexcept { return _mm256_xor_pd(a, b); }
  // Division's lane tests, and the pairs of two registers' low and high lanes (in each 128-bit part).
  using M = V;
  static M le(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return _mm256_and_pd(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm256_andnot_pd(a, b); }
  static bool all(M m) noexcept { return _mm256_movemask_pd(m) == 0xF; }
  static bool none(M m) noexcept { return _mm256_movemask_pd(m) == 0; }
  // Gives a0 b0 | a2 b2, and unpackhi a1 b1 | a3 b3. These are not consecutive elements, so
  // results of a split by this pair have to be joined by the same pair, not stored directly.
  static V unpacklo(V a, V b) noexcept { return _mm256_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm256_unpackhi_pd(a, b); }
  // Conversions.
  static V from_i32_lo(__m256i a) noexcept { return _mm256_cvtepi32_pd(_mm256_castsi256_si128(a)); }
  // Integers 4 to 7 are the upper 128 bits; the conversion takes a 128-bit source and is exact.
  static V from_i32_hi(__m256i a) noexcept { return _mm256_cvtepi32_pd(_mm256_extracti128_si256(a, 1)); }
};

#if defined(__AVX512F__) && defined(__AVX512DQ__)
// Sixteen lanes. This instance has no and_, or_, andnot, any, rcp or rsqrt and no lane-wide
// comparisons such as cmple, so bodies built on those compile for the two narrower levels only.
// The lane tests le, neq and ord return bit masks here.
template <> struct simd<Level::Avx512, float> {
  using V = __m512;
  static constexpr int n = 16;
  static V load(const void* p) noexcept { return _mm512_loadu_ps(p); }
  static void store(void* p, V v) noexcept { _mm512_storeu_ps(p, v); }
  static V set1(float x) noexcept { return _mm512_set1_ps(x); }
  static V set2(float lo, float hi) noexcept { return _mm512_setr4_ps(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm512_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm512_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm512_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm512_div_ps(a, b); }
  static V dup_re(V a) noexcept { return _mm512_moveldup_ps(a); }
  static V dup_im(V a) noexcept { return _mm512_movehdup_ps(a); }
  static V swap(V a) noexcept { return _mm512_permute_ps(a, 0xB1); }
  static V neg_re(V a) noexcept { return _mm512_xor_ps(a, set2(-0.0f, 0.0f)); }
  // A set mask bit selects the last operand, so e supplies the even lanes named by 0x5555.
  static V blend_re_im(V e, V o) noexcept { return _mm512_mask_blend_ps(0x5555, o, e); }
  // The DFT's butterflies and complex lanes (as at SSE2).
  static V neg(V a) noexcept { return _mm512_xor_ps(a, _mm512_set1_ps(-0.0f)); }
  static V neg_im(V a) noexcept { return _mm512_xor_ps(a, set2(0.0f, -0.0f)); }
  static V evens(V a, V b) noexcept { return _mm512_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)); }
  static V odds(V a, V b) noexcept { return _mm512_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)); }
  static V unpacklo(V a, V b) noexcept { return _mm512_unpacklo_ps(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm512_unpackhi_ps(a, b); }
  // Eight complex values from at(0) to at(7), assembled as two 256-bit halves with the Avx2 pair
  // helper.
  template <class At> static V load_pairs(const At& at) noexcept {
    using H = simd<Level::Avx2, float>;
    const __m256 lo = _mm256_insertf128_ps(_mm256_castps128_ps256(H::pair(at(0), at(1))), H::pair(at(2), at(3)), 1);
    const __m256 hi = _mm256_insertf128_ps(_mm256_castps128_ps256(H::pair(at(4), at(5))), H::pair(at(6), at(7)), 1);
    return _mm512_insertf32x8(_mm512_castps256_ps512(lo), hi, 1);
  }
  template <class At> static void store_pairs(V v, const At& at) noexcept {
    // The extracts take immediate part numbers, so they are written out and kept in an array; the
    // loop can then pair part k with at(2k) and at(2k + 1).
    const __m128 p[4] = {_mm512_extractf32x4_ps(v, 0), _mm512_extractf32x4_ps(v, 1), _mm512_extractf32x4_ps(v, 2),
                         _mm512_extractf32x4_ps(v, 3)};
    for (int k = 0; k < 4; ++k) {
      _mm_storel_pi(reinterpret_cast<__m64*>(at(2 * k)), p[k]);
      _mm_storeh_pi(reinterpret_cast<__m64*>(at(2 * k + 1)), p[k]);
    }
  }
  // The IIR recursions (as for SSE2).
  static V zero() noexcept { return _mm512_setzero_ps(); }
  // Reads 32 bytes, sixteen samples: one sample per lane, as in the other instances.
  static V load_16s(const void* p) noexcept { return _mm512_cvtepi32_ps(_mm512_cvtepi16_epi32(_mm256_loadu_si256(static_cast<const __m256i*>(p)))); }
  template <int K> static V bcast(V a) noexcept { return _mm512_permutexvar_ps(_mm512_set1_epi32(K), a); }
  template <int S> static V window(V a, V b) noexcept {
    static_assert(S >= 1 && S < n);
    // The two-source permutation numbers a's lanes 0 to 15 and b's 16 to 31, so S to S + 15 is the
    // window itself, with no wrapping or blending. For S = 3 the last three indices, 16 to 18, are
    // b0 b1 b2.
    const __m512i i = _mm512_add_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), _mm512_set1_epi32(S));
    return _mm512_permutex2var_ps(a, i, b);
  }
  static V last(float x) noexcept { return _mm512_maskz_mov_ps(0x8000, _mm512_set1_ps(x)); }
  static V keep_last(V a) noexcept { return _mm512_maskz_mov_ps(0x8000, a); }
  // Zeroes the lanes whose mask bit is clear; 0xFF00 keeps lanes 8 to 15.
  static V keep_hi(V a) noexcept { return _mm512_maskz_mov_ps(0xFF00, a); }
  static V load_hi(const void* p) noexcept { return _mm512_insertf32x8(_mm512_setzero_ps(), _mm256_loadu_ps(static_cast<const float*>(p)), 1); }
  static V min(V a, V b) noexcept { return _mm512_min_ps(a, b); }
  static V max(V a, V b) noexcept { return _mm512_max_ps(a, b); }
  static V add0(V a, V b) noexcept { return _mm512_mask_add_ps(a, 1, a, b); }  // masked lanes compute nothing
  static V min0(V a, V b) noexcept { return _mm512_mask_min_ps(a, 1, a, b); }
  static V max0(V a, V b) noexcept { return _mm512_mask_max_ps(a, 1, a, b); }
  static V mul0(V a, V b) noexcept { return _mm512_mask_mul_ps(a, 1, a, b); }
  // The zero-extending form defines the lanes above the low four as 0. A plain cast would leave
  // them undefined, and the promised zeros would be lost.
  static V first1(float x) noexcept { return _mm512_zextps128_ps512(_mm_set_ss(x)); }
  static V first2(float x, float y) noexcept { return _mm512_zextps128_ps512(_mm_setr_ps(x, y, 0.0f, 0.0f)); }
  static float lane(V v, int i) noexcept {
    alignas(64) float l[16];
    _mm512_store_ps(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept { simd<Level::Sse2, float>::store2(p0, p1, _mm512_castps512_ps128(v)); }
  static V abs(V a) noexcept { return _mm512_andnot_ps(_mm512_set1_ps(-0.0f), a); }
  static V reverse(V a) noexcept {
    return _mm512_permutexvar_ps(_mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0), a);
  }
  static V reverse_c(V a) noexcept {
    // Permutes 64-bit units, so the eight complex values reverse their order with each real part
    // still ahead of its imaginary part.
    return _mm512_castpd_ps(_mm512_permutexvar_pd(_mm512_setr_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_castps_pd(a)));
  }
  static V xor_(V a, V b) noexcept { return _mm512_xor_ps(a, b); }
  static V from_int(__m512i a) noexcept { return _mm512_castsi512_ps(a); }
  static V from_i32(__m512i a) noexcept { return _mm512_cvtepi32_ps(a); }
  // Division's lane tests (a mask register), and lanes widened to double and narrowed back.
  using M = __mmask16;
  static M le(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return static_cast<M>(a & b); }
  // ~ works on a promoted int and sets bits above the mask's sixteen; the AND with b clears them
  // again. For a = 0x0001 and b = 0x0003 the result is 0x0002.
  static M andnot_m(M a, M b) noexcept { return static_cast<M>(~a & b); }
  // The mask has one bit per lane, so a full one is 0xFFFF for sixteen floats and 0xFF for eight
  // doubles.
  static bool all(M m) noexcept { return m == 0xFFFF; }
  static bool none(M m) noexcept { return m == 0; }
  static __m512d widen_lo(V a) noexcept { return _mm512_cvtps_pd(_mm512_castps512_ps256(a)); }
  static __m512d widen_hi(V a) noexcept { return _mm512_cvtps_pd(_mm512_extractf32x8_ps(a, 1)); }
  static V narrow(__m512d lo, __m512d hi) noexcept {
    // The low eight floats come from lo and the high eight from hi, each rounded by the MXCSR mode
    // as in the narrower instances.
    return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(lo)), _mm512_cvtpd_ps(hi), 1);
  }
  static __m512i to_i32(V a) noexcept { return _mm512_cvtps_epi32(a); }
  static __m512i as_int(V a) noexcept { return _mm512_castps_si512(a); }
  static void load_widen(const float* p, __m512d& lo, __m512d& hi) noexcept {
    lo = _mm512_cvtps_pd(_mm256_loadu_ps(p));
    // The second half starts eight floats on, so sixteen floats are read in all.
    hi = _mm512_cvtps_pd(_mm256_loadu_ps(p + 8));
  }
};

// Eight doubles, four complex values, one per 128-bit part. Like the float instance it lacks the
// and_, or_ and cmplt family, and its masks are eight bits wide.
template <> struct simd<Level::Avx512, double> {
  using V = __m512d;
  static constexpr int n = 8;
  static V load(const void* p) noexcept { return _mm512_loadu_pd(p); }
  static void store(void* p, V v) noexcept { _mm512_storeu_pd(p, v); }
  static V set1(double x) noexcept { return _mm512_set1_pd(x); }
  static V set2(double lo, double hi) noexcept { return _mm512_setr4_pd(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm512_mul_pd(a, b); }
  static V add(V a, V b) noexcept { return _mm512_add_pd(a, b); }
  static V sub(V a, V b) noexcept { return _mm512_sub_pd(a, b); }
  static V div(V a, V b) noexcept { return _mm512_div_pd(a, b); }
  static V dup_re(V a) noexcept { return _mm512_movedup_pd(a); }
  // One selector bit for each of the eight lanes: 0xFF takes the high double of each part, and
  // 0x55 in swap exchanges the two.
  static V dup_im(V a) noexcept { return _mm512_permute_pd(a, 0xFF); }
  static V swap(V a) noexcept { return _mm512_permute_pd(a, 0x55); }
  static V neg_re(V a) noexcept { return _mm512_xor_pd(a, set2(-0.0, 0.0)); }
  // The DFT's butterflies and complex lanes (as at SSE2).
  static V neg(V a) noexcept { return _mm512_xor_pd(a, _mm512_set1_pd(-0.0)); }
  static V neg_im(V a) noexcept { return _mm512_xor_pd(a, set2(0.0, -0.0)); }
  // Four 16-byte complex values from at(0) to at(3), built as two 256-bit halves and then joined.
  template <class At> static V load_pairs(const At& at) noexcept {
    const __m256d lo = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(at(0))), _mm_loadu_pd(at(1)), 1);
    const __m256d hi = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(at(2))), _mm_loadu_pd(at(3)), 1);
    return _mm512_insertf64x4(_mm512_castpd256_pd512(lo), hi, 1);
  }
  template <class At> static void store_pairs(V v, const At& at) noexcept {
    _mm_storeu_pd(at(0), _mm512_extractf64x2_pd(v, 0));
    _mm_storeu_pd(at(1), _mm512_extractf64x2_pd(v, 1));
    _mm_storeu_pd(at(2), _mm512_extractf64x2_pd(v, 2));
    _mm_storeu_pd(at(3), _mm512_extractf64x2_pd(v, 3));
  }
  // The IIR recursions (as for SSE2).
  static V zero() noexcept { return _mm512_setzero_pd(); }
  static V load_16s(const void* p) noexcept { return _mm512_cvtepi32_pd(_mm256_cvtepi16_epi32(_mm_loadu_si128(static_cast<const __m128i*>(p)))); }
  template <int K> static V bcast(V a) noexcept { return _mm512_permutexvar_pd(_mm512_set1_epi64(K), a); }
  template <int S> static V window(V a, V b) noexcept {
    static_assert(S >= 1 && S < n);
    // _mm512_set_epi64 lists its lanes from the highest down, so the base indices are 0 to 7 in
    // lane order. Adding S runs past 7 into b's lanes, numbered 8 to 15.
    const __m512i i = _mm512_add_epi64(_mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_set1_epi64(S));
    return _mm512_permutex2var_pd(a, i, b);
  }
  static V last(double x) noexcept { return _mm512_maskz_mov_pd(0x80, _mm512_set1_pd(x)); }
  static V keep_last(V a) noexcept { return _mm512_maskz_mov_pd(0x80, a); }
  // Keeps lanes 4 to 7. The same constant in the sixteen-lane float form would keep other lanes,
  // so the masks do not carry over between the part types.
  static V keep_hi(V a) noexcept { return _mm512_maskz_mov_pd(0xF0, a); }
  static V load_hi(const void* p) noexcept { return _mm512_insertf64x4(_mm512_setzero_pd(), _mm256_loadu_pd(static_cast<const double*>(p)), 1); }
  static V min(V a, V b) noexcept { return _mm512_min_pd(a, b); }
  static V max(V a, V b) noexcept { return _mm512_max_pd(a, b); }
  static V add0(V a, V b) noexcept { return _mm512_mask_add_pd(a, 1, a, b); }
  static V min0(V a, V b) noexcept { return _mm512_mask_min_pd(a, 1, a, b); }
  static V max0(V a, V b) noexcept { return _mm512_mask_max_pd(a, 1, a, b); }
  static V mul0(V a, V b) noexcept { return _mm512_mask_mul_pd(a, 1, a, b); }
  static V first1(double x) noexcept { return _mm512_zextpd128_pd512(_mm_set_sd(x)); }
  static V first2(double x, double y) noexcept { return _mm512_zextpd128_pd512(_mm_setr_pd(x, y)); }
  static double lane(V v, int i) noexcept {
    alignas(64) double l[8];
    _mm512_store_pd(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept { simd<Level::Sse2, double>::store2(p0, p1, _mm512_castpd512_pd128(v)); }
  static V abs(V a) noexcept { return _mm512_andnot_pd(_mm512_set1_pd(-0.0), a); }
  static V reverse(V a) noexcept { return _mm512_permutexvar_pd(_mm512_setr_epi64(7, 6, 5, 4, 3, 2, 1, 0), a); }
  // Moves whole 128-bit parts, one complex value each, into the order 3, 2, 1, 0.
  static V reverse_c(V a) noexcept { return _mm512_shuffle_f64x2(a, a, 0x1B); }
  static V xor_(V a, V b) noexcept { return _mm512_xor_pd(a, b); }
  static V from_int(__m512i a) noexcept { return _mm512_castsi512_pd(a); }
  // Division's lane tests, and the pairs of two registers' low and high lanes (in each 128-bit part).
  using M = __mmask8;
  static M le(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return static_cast<M>(a & b); }
  // As for float, the complement is trimmed to the mask's width by the AND with b.
  static M andnot_m(M a, M b) noexcept { return static_cast<M>(~a & b); }
  static bool all(M m) noexcept { return m == 0xFF; }
  static bool none(M m) noexcept { return m == 0; }
  static V unpacklo(V a, V b) noexcept { return _mm512_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm512_unpackhi_pd(a, b); }
  // Conversions.
  static V from_i32_lo(__m512i a) noexcept { return _mm512_cvtepi32_pd(_mm512_castsi512_si256(a)); }
  // Integers 8 to 15 of the sixteen lie in the upper 256 bits; each becomes a double exactly.
  static V from_i32_hi(__m512i a) noexcept { return _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(a, 1)); }
};
#endif

// Integer lanes. Unpacking, packing and the pairwise multiply-add work within each 128-bit part of a
// register, so a sequence that widens with unpacklo/unpackhi and narrows again with a pack keeps every
// element in its place, as it does in SSE2.
template <> struct simdi<Level::Avx2> {
  using V = __m256i;
  static constexpr int bytes = 32;
  static V load(const void* p) noexcept { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
  static void store(void* p, V v) noexcept { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
  static V set1_32(int x) noexcept { return _mm256_set1_epi32(x); }
  static V set1_64(long long x) noexcept { return _mm256_set1_epi64x(x); }
  static V set1_16(short x) noexcept { return _mm256_set1_epi16(x); }
  static V zero() noexcept { return _mm256_setzero_si256(); }
  static V and_(V a, V b) noexcept { return _mm256_and_si256(a, b); }
  static V andnot(V a, V b) noexcept { return _mm256_andnot_si256(a, b); }
  static V or_(V a, V b) noexcept { return _mm256_or_si256(a, b); }
  static V xor_(V a, V b) noexcept { return _mm256_xor_si256(a, b); }
  static V add16(V a, V b) noexcept { return _mm256_add_epi16(a, b); }
  static V sub16(V a, V b) noexcept { return _mm256_sub_epi16(a, b); }
  static V adds16(V a, V b) noexcept { return _mm256_adds_epi16(a, b); }
  static V subs16(V a, V b) noexcept { return _mm256_subs_epi16(a, b); }
  static V srai16(V a, int k) noexcept { return _mm256_srai_epi16(a, k); }
  static V add32(V a, V b) noexcept { return _mm256_add_epi32(a, b); }
  static V sub32(V a, V b) noexcept { return _mm256_sub_epi32(a, b); }
  static V srai32(V a, int k) noexcept { return _mm256_srai_epi32(a, k); }
  static V sra32(V a, __m128i c) noexcept { return _mm256_sra_epi32(a, c); }
  static V srl32(V a, __m128i c) noexcept { return _mm256_srl_epi32(a, c); }
  static V sll32(V a, __m128i c) noexcept { return _mm256_sll_epi32(a, c); }
  // Takes words 0-3 and 8-11, and unpackhi16 words 4-7 and 12-15. packs32 of the two results then
  // gives 0-7 | 8-15, so the round trip needs no permutation.
  static V unpacklo16(V a, V b) noexcept { return _mm256_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm256_unpackhi_epi16(a, b); }
  static V madd16(V a, V b) noexcept { return _mm256_madd_epi16(a, b); }
  static V mullo16(V a, V b) noexcept { return _mm256_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm256_mulhi_epi16(a, b); }
  static V packs32(V a, V b) noexcept { return _mm256_packs_epi32(a, b); }
  static V cmpgt32(V a, V b) noexcept { return _mm256_cmpgt_epi32(a, b); }
  static V slli32(V a, int k) noexcept { return _mm256_slli_epi32(a, k); }
  static V srli32(V a, int k) noexcept { return _mm256_srli_epi32(a, k); }
  static V cmpeq32(V a, V b) noexcept { return _mm256_cmpeq_epi32(a, b); }
  static bool any(V m) noexcept { return _mm256_movemask_epi8(m) != 0; }
  // The 32 byte flags fill the whole int, so a full mask reads as -1 and not as a positive
  // constant.
  static bool all(V m) noexcept { return _mm256_movemask_epi8(m) == -1; }
  static V shuffle32_hi(V a) noexcept { return _mm256_shuffle_epi32(a, _MM_SHUFFLE(3, 3, 1, 1)); }
  // The median networks and the element-wise extrema (exact integers: every level gives the same lanes).
  static V minu8(V a, V b) noexcept { return _mm256_min_epu8(a, b); }
  static V maxu8(V a, V b) noexcept { return _mm256_max_epu8(a, b); }
  static V min16(V a, V b) noexcept { return _mm256_min_epi16(a, b); }
  static V max16(V a, V b) noexcept { return _mm256_max_epi16(a, b); }
  static V min32(V a, V b) noexcept { return _mm256_min_epi32(a, b); }
  static V max32(V a, V b) noexcept { return _mm256_max_epi32(a, b); }
  // The correlation blocks.
  static V load_half(const void* p) noexcept { return _mm256_zextsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(p))); }
  // Lanes cross the 128-bit boundary, so this uses the register-wide permutation; a shuffle inside
  // each part would reverse two groups of four.
  static V reverse32(V a) noexcept { return _mm256_permutevar8x32_epi32(a, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
  // Conversions (as SSE2's; the packs work within 128-bit parts, so a permutation puts the elements
  // back in order).
  template <class S> static constexpr int regs32 = 1;
  // Fills one register with eight elements and reads only what they occupy: 32, 16 or 8 bytes.
  // SSE2 always reads 16 bytes and fills more registers for narrow types, so regs32<S> decides how
  // far the source pointer moves.
  template <class S> static void load_i32(const S* p, V* v) noexcept {
    if constexpr (sizeof(S) == 4) {
      v[0] = load(p);
    } else if constexpr (sizeof(S) == 2) {
      const __m128i x = _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(p)));
      v[0] = std::is_signed_v<S> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x);
    } else {
      // Eight bytes are all that eight lanes need; a full 16-byte load would read beyond the
      // elements converted.
      const __m128i x = _mm_loadl_epi64(static_cast<const __m128i*>(static_cast<const void*>(p)));
      v[0] = std::is_signed_v<S> ? _mm256_cvtepi8_epi32(x) : _mm256_cvtepu8_epi32(x);
    }
  }
  using M = V;
  static M gt32(V a, V b) noexcept { return _mm256_cmpgt_epi32(a, b); }
  static M eq32(V a, V b) noexcept { return _mm256_cmpeq_epi32(a, b); }
  static M or_m(M a, M b) noexcept { return _mm256_or_si256(a, b); }
  static V int_max_where(M m, V x) noexcept { return _mm256_or_si256(_mm256_andnot_si256(m, x), _mm256_srli_epi32(m, 1)); }
  template <class D> static constexpr int regs_sat = static_cast<int>(4 / sizeof(D));
  // Consumes regs_sat<D> registers and writes 32 bytes. The saturation steps are those of SSE2;
  // only the reordering after the packs is added.
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    if constexpr (sizeof(D) == 4) {
      store(p, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      // The pack leaves c0's lanes 0-3, c1's 0-3, c0's 4-7 and c1's 4-7 as four 64-bit quarters;
      // 0xD8 exchanges the middle two, so c0's eight values come first.
      store(p, _mm256_permute4x64_epi64(_mm256_packs_epi32(c[0], c[1]), 0xD8));
    } else if constexpr (sizeof(D) == 2) {
      const V bias = _mm256_set1_epi32(32768);
      // The bias comes off before the saturating pack, as at SSE2. The permutation moves whole
      // quarters and the final flip treats the words alike, so those two steps could be in either
      // order.
      const V v = _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_sub_epi32(c[0], bias), _mm256_sub_epi32(c[1], bias)), 0xD8);
      store(p, _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))));
    } else {
      const V lo = _mm256_packs_epi32(c[0], c[1]), hi = _mm256_packs_epi32(c[2], c[3]);
      const V v = std::is_signed_v<D> ? _mm256_packs_epi16(lo, hi) : _mm256_packus_epi16(lo, hi);
      // After two packs each 32-bit group holds four bytes of one source: c0 to c3 lanes 0-3 in
      // the low part, then c0 to c3 lanes 4-7 in the high part. The indices 0, 4, 1, 5, ... put
      // the two groups of each register side by side again.
      store(p, _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    }
  }
};

#if defined(__AVX512F__) && defined(__AVX512BW__)
// Sixteen 32-bit lanes. There is no cmpgt32, slli32, srli32, any or all here; comparisons for
// conversions go through gt32 and eq32, which return bit masks.
template <> struct simdi<Level::Avx512> {
  using V = __m512i;
  static constexpr int bytes = 64;
  static V load(const void* p) noexcept { return _mm512_loadu_si512(p); }
  static void store(void* p, V v) noexcept { _mm512_storeu_si512(p, v); }
  static V set1_32(int x) noexcept { return _mm512_set1_epi32(x); }
  static V set1_64(long long x) noexcept { return _mm512_set1_epi64(x); }
  static V set1_16(short x) noexcept { return _mm512_set1_epi16(x); }
  static V zero() noexcept { return _mm512_setzero_si512(); }
  static V and_(V a, V b) noexcept { return _mm512_and_si512(a, b); }
  static V andnot(V a, V b) noexcept { return _mm512_andnot_si512(a, b); }
  static V or_(V a, V b) noexcept { return _mm512_or_si512(a, b); }
  static V xor_(V a, V b) noexcept { return _mm512_xor_si512(a, b); }
  static V add16(V a, V b) noexcept { return _mm512_add_epi16(a, b); }
  static V sub16(V a, V b) noexcept { return _mm512_sub_epi16(a, b); }
  static V adds16(V a, V b) noexcept { return _mm512_adds_epi16(a, b); }
  static V subs16(V a, V b) noexcept { return _mm512_subs_epi16(a, b); }
  static V srai16(V a, int k) noexcept { return _mm512_srai_epi16(a, static_cast<unsigned>(k)); }
  static V add32(V a, V b) noexcept { return _mm512_add_epi32(a, b); }
  static V sub32(V a, V b) noexcept { return _mm512_sub_epi32(a, b); }
  static V srai32(V a, int k) noexcept { return _mm512_srai_epi32(a, static_cast<unsigned>(k)); }
  static V sra32(V a, __m128i c) noexcept { return _mm512_sra_epi32(a, c); }
  static V srl32(V a, __m128i c) noexcept { return _mm512_srl_epi32(a, c); }
  static V sll32(V a, __m128i c) noexcept { return _mm512_sll_epi32(a, c); }
  // Works in each of the four 128-bit parts, so unpacking and then packing with packs32 returns
  // elements to their places, as at Avx2.
  static V unpacklo16(V a, V b) noexcept { return _mm512_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm512_unpackhi_epi16(a, b); }
  static V madd16(V a, V b) noexcept { return _mm512_madd_epi16(a, b); }
  static V mullo16(V a, V b) noexcept { return _mm512_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm512_mulhi_epi16(a, b); }
  static V packs32(V a, V b) noexcept { return _mm512_packs_epi32(a, b); }
  // The median networks and the element-wise extrema (exact integers: every level gives the same lanes).
  static V minu8(V a, V b) noexcept { return _mm512_min_epu8(a, b); }
  static V maxu8(V a, V b) noexcept { return _mm512_max_epu8(a, b); }
  static V min16(V a, V b) noexcept { return _mm512_min_epi16(a, b); }
  static V max16(V a, V b) noexcept { return _mm512_max_epi16(a, b); }
  static V min32(V a, V b) noexcept { return _mm512_min_epi32(a, b); }
  static V max32(V a, V b) noexcept { return _mm512_max_epi32(a, b); }
  // The correlation blocks.
  static V load_half(const void* p) noexcept { return _mm512_zextsi256_si512(_mm256_loadu_si256(static_cast<const __m256i*>(p))); }
  static V reverse32(V a) noexcept {
    return _mm512_permutexvar_epi32(_mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0), a);
  }
  // The instruction yields a bit mask; this expands it to lanes of all ones or zero, so the result
  // can be used with and_, andnot and or_ as at the other levels.
  static V cmpeq32(V a, V b) noexcept { return _mm512_maskz_mov_epi32(_mm512_cmpeq_epi32_mask(a, b), _mm512_set1_epi32(-1)); }
  // Conversions (as SSE2's, narrowing each register alone by the saturating conversions, which saturate
  // as the packs do; bytes two registers at a time).
  template <class S> static constexpr int regs32 = 1;
  // Fills one register with sixteen elements, reading 64, 32 or 16 bytes according to the size of
  // S.
  template <class S> static void load_i32(const S* p, V* v) noexcept {
    if constexpr (sizeof(S) == 4) {
      v[0] = load(p);
    } else if constexpr (sizeof(S) == 2) {
      const __m256i x = _mm256_loadu_si256(static_cast<const __m256i*>(static_cast<const void*>(p)));
      v[0] = std::is_signed_v<S> ? _mm512_cvtepi16_epi32(x) : _mm512_cvtepu16_epi32(x);
    } else {
      const __m128i x = _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(p)));
      v[0] = std::is_signed_v<S> ? _mm512_cvtepi8_epi32(x) : _mm512_cvtepu8_epi32(x);
    }
  }
  using M = __mmask16;
  static M gt32(V a, V b) noexcept { return _mm512_cmpgt_epi32_mask(a, b); }
  static M eq32(V a, V b) noexcept { return _mm512_cmpeq_epi32_mask(a, b); }
  static M or_m(M a, M b) noexcept { return static_cast<M>(a | b); }
  // Here m is a bit mask, so the constant is blended in directly instead of being derived from the
  // mask lanes; the result is the same.
  static V int_max_where(M m, V x) noexcept { return _mm512_mask_mov_epi32(x, m, _mm512_set1_epi32(0x7FFFFFFF)); }
  // Each register is narrowed alone, so one is enough for 16-bit and 32-bit results; bytes use
  // two. A store therefore covers sixteen elements, or thirty-two for bytes, and writes 32 bytes
  // for either narrow size and 64 for 32-bit results.
  template <class D> static constexpr int regs_sat = sizeof(D) == 1 ? 2 : 1;
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    auto* o = static_cast<unsigned char*>(p);
    if constexpr (sizeof(D) == 4) {
      store(o, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      // The saturating conversion keeps the lanes in order, so no permutation follows as it does
      // after the Avx2 pack.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm512_cvtsepi32_epi16(c[0]));
    } else if constexpr (sizeof(D) == 2) {
      // Uses the same bias and flip as the pack-based levels. The unsigned saturating conversion
      // would read a negative lane as a large number: -5 would store 65535 where the other levels
      // store 0.
      const __m256i v = _mm512_cvtsepi32_epi16(_mm512_sub_epi32(c[0], _mm512_set1_epi32(32768)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))));
    } else {
      for (int k = 0; k < 2; ++k) {
        // The unsigned conversion reads its lanes as unsigned, so negatives are raised to 0 first;
        // otherwise -7 would count as 4294967289 and store 255. The signed conversion needs no
        // such step.
        const __m128i v = std::is_signed_v<D> ? _mm512_cvtsepi32_epi8(c[k])
                                              : _mm512_cvtusepi32_epi8(_mm512_max_epi32(c[k], _mm512_setzero_si512()));
        // Each register gives 16 bytes, so c[1] lands directly after c[0] and the elements stay in
        // order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16 * k), v);
      }
    }
  }
};
#endif
#endif  // __AVX2__

}  // namespace
}  // namespace olks::detail
