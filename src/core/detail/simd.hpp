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

template <Level L, class P> struct simd;
template <Level L> struct simdi;

template <> struct simd<Level::Sse2, float> {
  using V = __m128;
  static constexpr int n = 4;
  static V load(const void* p) noexcept { return _mm_loadu_ps(static_cast<const float*>(p)); }
  static void store(void* p, V v) noexcept { _mm_storeu_ps(static_cast<float*>(p), v); }
  static V set1(float x) noexcept { return _mm_set1_ps(x); }
  static V set2(float lo, float hi) noexcept { return _mm_setr_ps(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm_div_ps(a, b); }
  // Interleaved complex pairs: (re, re) and (im, im) of each element, and (im, re) swapped.
  static V dup_re(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0)); }
  static V dup_im(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1)); }
  static V swap(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)); }
  static V neg_re(V a) noexcept { return _mm_xor_ps(a, _mm_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f)); }
  // Whether a lane of a comparison result is clear.
  static int special(V ok) noexcept { return _mm_movemask_ps(ok) != 0xF; }
  // Division's lane tests (M: one lane mask; neq is true for unordered lanes), and single-precision
  // lanes widened to double (the first and second half of the register) and narrowed back.
  using M = V;
  static V zero() noexcept { return _mm_setzero_ps(); }
  static V abs(V a) noexcept { return _mm_and_ps(a, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))); }
  static M le(V a, V b) noexcept { return _mm_cmple_ps(a, b); }
  static M neq(V a, V b) noexcept { return _mm_cmpneq_ps(a, b); }
  static M ord(V a, V b) noexcept { return _mm_cmpord_ps(a, b); }
  static M and_m(M a, M b) noexcept { return _mm_and_ps(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm_andnot_ps(a, b); }  // b and not a
  static bool all(M m) noexcept { return _mm_movemask_ps(m) == 0xF; }
  static bool none(M m) noexcept { return _mm_movemask_ps(m) == 0; }
  static __m128d widen_lo(V a) noexcept { return _mm_cvtps_pd(a); }
  static __m128d widen_hi(V a) noexcept { return _mm_cvtps_pd(_mm_movehl_ps(a, a)); }
  static V narrow(__m128d lo, __m128d hi) noexcept { return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi)); }
  // Complex squares: even lanes (real parts) from e, odd lanes (imaginary parts) from o.
  static V blend_re_im(V e, V o) noexcept {
    const V m = _mm_castsi128_ps(_mm_set1_epi64x(0x00000000FFFFFFFFll));
    return _mm_or_ps(_mm_and_ps(m, e), _mm_andnot_ps(m, o));
  }
  // Conversions: from and to 32-bit integer lanes (to_i32 rounds by the MXCSR, out of range gives
  // -2^31), the bits as integer lanes, max and min (the second operand where either is NaN), and n
  // floats loaded and widened to two registers of doubles (SSE2: one load, its halves converted).
  static V from_i32(__m128i a) noexcept { return _mm_cvtepi32_ps(a); }
  static __m128i to_i32(V a) noexcept { return _mm_cvtps_epi32(a); }
  static __m128i bits(V a) noexcept { return _mm_castps_si128(a); }
  static V max(V a, V b) noexcept { return _mm_max_ps(a, b); }
  static V min(V a, V b) noexcept { return _mm_min_ps(a, b); }
  static void load_widen(const float* p, __m128d& lo, __m128d& hi) noexcept {
    const V x = load(p);
    lo = widen_lo(x);
    hi = widen_hi(x);
  }
};

template <> struct simd<Level::Sse2, double> {
  using V = __m128d;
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
  static V swap(V a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  static V neg_re(V a) noexcept { return _mm_xor_pd(a, _mm_setr_pd(-0.0, 0.0)); }
  static int special(V ok) noexcept { return _mm_movemask_pd(ok) != 0x3; }
  // Division's lane tests, and the pairs of two registers' low and high lanes.
  using M = V;
  static V zero() noexcept { return _mm_setzero_pd(); }
  static V abs(V a) noexcept { return _mm_and_pd(a, _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFll))); }
  static M le(V a, V b) noexcept { return _mm_cmple_pd(a, b); }
  static M neq(V a, V b) noexcept { return _mm_cmpneq_pd(a, b); }
  static M ord(V a, V b) noexcept { return _mm_cmpord_pd(a, b); }
  static M and_m(M a, M b) noexcept { return _mm_and_pd(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm_andnot_pd(a, b); }
  static bool all(M m) noexcept { return _mm_movemask_pd(m) == 0x3; }
  static bool none(M m) noexcept { return _mm_movemask_pd(m) == 0; }
  static V unpacklo(V a, V b) noexcept { return _mm_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm_unpackhi_pd(a, b); }
  // Conversions: the low and high half of a register of 32-bit integers, exactly.
  static V from_i32_lo(__m128i a) noexcept { return _mm_cvtepi32_pd(a); }
  static V from_i32_hi(__m128i a) noexcept { return _mm_cvtepi32_pd(_mm_srli_si128(a, 8)); }
};

// Integer lanes of SSE2 (the wider instances, after the wider floating-point lanes, say what their
// unpacking and packing keep).
template <> struct simdi<Level::Sse2> {
  using V = __m128i;
  static constexpr int bytes = 16;
  static V load(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
  static void store(void* p, V v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
  static V set1_32(int x) noexcept { return _mm_set1_epi32(x); }
  static V set1_64(long long x) noexcept { return _mm_set1_epi64x(x); }
  static V set1_16(short x) noexcept { return _mm_set1_epi16(x); }
  static V zero() noexcept { return _mm_setzero_si128(); }
  static V and_(V a, V b) noexcept { return _mm_and_si128(a, b); }
  static V andnot(V a, V b) noexcept { return _mm_andnot_si128(a, b); }
  static V or_(V a, V b) noexcept { return _mm_or_si128(a, b); }
  static V xor_(V a, V b) noexcept { return _mm_xor_si128(a, b); }
  static V add16(V a, V b) noexcept { return _mm_add_epi16(a, b); }
  static V sub16(V a, V b) noexcept { return _mm_sub_epi16(a, b); }
  static V adds16(V a, V b) noexcept { return _mm_adds_epi16(a, b); }
  static V subs16(V a, V b) noexcept { return _mm_subs_epi16(a, b); }
  static V srai16(V a, int k) noexcept { return _mm_srai_epi16(a, k); }
  static V add32(V a, V b) noexcept { return _mm_add_epi32(a, b); }
  static V sub32(V a, V b) noexcept { return _mm_sub_epi32(a, b); }
  static V srai32(V a, int k) noexcept { return _mm_srai_epi32(a, k); }
  static V sra32(V a, __m128i c) noexcept { return _mm_sra_epi32(a, c); }
  static V srl32(V a, __m128i c) noexcept { return _mm_srl_epi32(a, c); }
  static V sll32(V a, __m128i c) noexcept { return _mm_sll_epi32(a, c); }
  static V unpacklo16(V a, V b) noexcept { return _mm_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm_unpackhi_epi16(a, b); }
  static V madd16(V a, V b) noexcept { return _mm_madd_epi16(a, b); }
  static V mullo16(V a, V b) noexcept { return _mm_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm_mulhi_epi16(a, b); }
  static V packs32(V a, V b) noexcept { return _mm_packs_epi32(a, b); }
  // Conversions: integers of S widened to twice their width (low or high half, sign- or zero-extended by
  // S), the 32-bit lanes of one load (regs32<S> registers, in element order), lane masks of comparisons,
  // INT32_MAX where a mask is set, and regs_sat<D> registers of 32-bit lanes saturated to D and stored
  // in element order (16u: the signed pack of x - 32768 with bit 15 flipped, so -2^31 gives 65535).
  template <class S> static V widen_lo(V x) noexcept {
    if constexpr (std::is_signed_v<S>) {  // each element in both halves of the wider lane, shifted down
      if constexpr (sizeof(S) == 1) return _mm_srai_epi16(_mm_unpacklo_epi8(x, x), 8);
      else return _mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16);
    } else {
      if constexpr (sizeof(S) == 1) return _mm_unpacklo_epi8(x, _mm_setzero_si128());
      else return _mm_unpacklo_epi16(x, _mm_setzero_si128());
    }
  }
  template <class S> static V widen_hi(V x) noexcept {
    if constexpr (std::is_signed_v<S>) {
      if constexpr (sizeof(S) == 1) return _mm_srai_epi16(_mm_unpackhi_epi8(x, x), 8);
      else return _mm_srai_epi32(_mm_unpackhi_epi16(x, x), 16);
    } else {
      if constexpr (sizeof(S) == 1) return _mm_unpackhi_epi8(x, _mm_setzero_si128());
      else return _mm_unpackhi_epi16(x, _mm_setzero_si128());
    }
  }
  template <class S> static constexpr int regs32 = static_cast<int>(4 / sizeof(S));
  template <class S> static void load_i32(const S* p, V* v) noexcept {
    const V x = load(p);
    if constexpr (sizeof(S) == 4) {
      v[0] = x;
    } else if constexpr (sizeof(S) == 2) {
      v[0] = widen_lo<S>(x);
      v[1] = widen_hi<S>(x);
    } else {
      using W = std::conditional_t<std::is_signed_v<S>, std::int16_t, std::uint16_t>;
      const V lo = widen_lo<S>(x), hi = widen_hi<S>(x);
      v[0] = widen_lo<W>(lo);
      v[1] = widen_hi<W>(lo);
      v[2] = widen_lo<W>(hi);
      v[3] = widen_hi<W>(hi);
    }
  }
  using M = V;
  static M gt32(V a, V b) noexcept { return _mm_cmpgt_epi32(a, b); }
  static M eq32(V a, V b) noexcept { return _mm_cmpeq_epi32(a, b); }
  static M or_m(M a, M b) noexcept { return _mm_or_si128(a, b); }
  static V int_max_where(M m, V x) noexcept { return _mm_or_si128(_mm_andnot_si128(m, x), _mm_srli_epi32(m, 1)); }
  template <class D> static constexpr int regs_sat = static_cast<int>(4 / sizeof(D));
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    if constexpr (sizeof(D) == 4) {
      store(p, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      store(p, _mm_packs_epi32(c[0], c[1]));
    } else if constexpr (sizeof(D) == 2) {
      const V bias = _mm_set1_epi32(32768);
      const V v = _mm_packs_epi32(_mm_sub_epi32(c[0], bias), _mm_sub_epi32(c[1], bias));
      store(p, _mm_xor_si128(v, _mm_set1_epi16(static_cast<short>(0x8000))));
    } else {
      const V lo = _mm_packs_epi32(c[0], c[1]), hi = _mm_packs_epi32(c[2], c[3]);
      if constexpr (std::is_signed_v<D>) store(p, _mm_packs_epi16(lo, hi));
      else store(p, _mm_packus_epi16(lo, hi));
    }
  }
};

#if defined(__AVX2__)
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
  static V dup_re(V a) noexcept { return _mm256_moveldup_ps(a); }
  static V dup_im(V a) noexcept { return _mm256_movehdup_ps(a); }
  static V swap(V a) noexcept { return _mm256_permute_ps(a, 0xB1); }
  static V neg_re(V a) noexcept { return _mm256_xor_ps(a, set2(-0.0f, 0.0f)); }
  static V blend_re_im(V e, V o) noexcept { return _mm256_blend_ps(o, e, 0x55); }  // even lanes from e
  // Division's lane tests, and lanes widened to double and narrowed back.
  using M = V;
  static V zero() noexcept { return _mm256_setzero_ps(); }
  static V abs(V a) noexcept { return _mm256_and_ps(a, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF))); }
  static M le(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm256_cmp_ps(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return _mm256_and_ps(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm256_andnot_ps(a, b); }
  static bool all(M m) noexcept { return _mm256_movemask_ps(m) == 0xFF; }
  static bool none(M m) noexcept { return _mm256_movemask_ps(m) == 0; }
  static __m256d widen_lo(V a) noexcept { return _mm256_cvtps_pd(_mm256_castps256_ps128(a)); }
  static __m256d widen_hi(V a) noexcept { return _mm256_cvtps_pd(_mm256_extractf128_ps(a, 1)); }
  static V narrow(__m256d lo, __m256d hi) noexcept {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(lo)), _mm256_cvtpd_ps(hi), 1);
  }
  // Conversions.
  static V from_i32(__m256i a) noexcept { return _mm256_cvtepi32_ps(a); }
  static __m256i to_i32(V a) noexcept { return _mm256_cvtps_epi32(a); }
  static __m256i bits(V a) noexcept { return _mm256_castps_si256(a); }
  static V max(V a, V b) noexcept { return _mm256_max_ps(a, b); }
  static V min(V a, V b) noexcept { return _mm256_min_ps(a, b); }
  static void load_widen(const float* p, __m256d& lo, __m256d& hi) noexcept {  // half-width loads
    lo = _mm256_cvtps_pd(_mm_loadu_ps(p));
    hi = _mm256_cvtps_pd(_mm_loadu_ps(p + 4));
  }
};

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
  static V dup_im(V a) noexcept { return _mm256_permute_pd(a, 0xF); }
  static V swap(V a) noexcept { return _mm256_permute_pd(a, 0x5); }
  static V neg_re(V a) noexcept { return _mm256_xor_pd(a, set2(-0.0, 0.0)); }
  // Division's lane tests, and the pairs of two registers' low and high lanes (in each 128-bit part).
  using M = V;
  static V zero() noexcept { return _mm256_setzero_pd(); }
  static V abs(V a) noexcept { return _mm256_and_pd(a, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll))); }
  static M le(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return _mm256_and_pd(a, b); }
  static M andnot_m(M a, M b) noexcept { return _mm256_andnot_pd(a, b); }
  static bool all(M m) noexcept { return _mm256_movemask_pd(m) == 0xF; }
  static bool none(M m) noexcept { return _mm256_movemask_pd(m) == 0; }
  static V unpacklo(V a, V b) noexcept { return _mm256_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm256_unpackhi_pd(a, b); }
  // Conversions.
  static V from_i32_lo(__m256i a) noexcept { return _mm256_cvtepi32_pd(_mm256_castsi256_si128(a)); }
  static V from_i32_hi(__m256i a) noexcept { return _mm256_cvtepi32_pd(_mm256_extracti128_si256(a, 1)); }
};

#if defined(__AVX512F__) && defined(__AVX512DQ__)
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
  static V blend_re_im(V e, V o) noexcept { return _mm512_mask_blend_ps(0x5555, o, e); }
  // Division's lane tests (a mask register), and lanes widened to double and narrowed back.
  using M = __mmask16;
  static V zero() noexcept { return _mm512_setzero_ps(); }
  static V abs(V a) noexcept { return _mm512_abs_ps(a); }
  static M le(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm512_cmp_ps_mask(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return static_cast<M>(a & b); }
  static M andnot_m(M a, M b) noexcept { return static_cast<M>(~a & b); }
  static bool all(M m) noexcept { return m == 0xFFFF; }
  static bool none(M m) noexcept { return m == 0; }
  static __m512d widen_lo(V a) noexcept { return _mm512_cvtps_pd(_mm512_castps512_ps256(a)); }
  static __m512d widen_hi(V a) noexcept { return _mm512_cvtps_pd(_mm512_extractf32x8_ps(a, 1)); }
  static V narrow(__m512d lo, __m512d hi) noexcept {
    return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(lo)), _mm512_cvtpd_ps(hi), 1);
  }
  // Conversions.
  static V from_i32(__m512i a) noexcept { return _mm512_cvtepi32_ps(a); }
  static __m512i to_i32(V a) noexcept { return _mm512_cvtps_epi32(a); }
  static __m512i bits(V a) noexcept { return _mm512_castps_si512(a); }
  static V max(V a, V b) noexcept { return _mm512_max_ps(a, b); }
  static V min(V a, V b) noexcept { return _mm512_min_ps(a, b); }
  static void load_widen(const float* p, __m512d& lo, __m512d& hi) noexcept {
    lo = _mm512_cvtps_pd(_mm256_loadu_ps(p));
    hi = _mm512_cvtps_pd(_mm256_loadu_ps(p + 8));
  }
};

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
  static V dup_im(V a) noexcept { return _mm512_permute_pd(a, 0xFF); }
  static V swap(V a) noexcept { return _mm512_permute_pd(a, 0x55); }
  static V neg_re(V a) noexcept { return _mm512_xor_pd(a, set2(-0.0, 0.0)); }
  // Division's lane tests, and the pairs of two registers' low and high lanes (in each 128-bit part).
  using M = __mmask8;
  static V zero() noexcept { return _mm512_setzero_pd(); }
  static V abs(V a) noexcept { return _mm512_abs_pd(a); }
  static M le(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OS); }
  static M neq(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_NEQ_UQ); }
  static M ord(V a, V b) noexcept { return _mm512_cmp_pd_mask(a, b, _CMP_ORD_Q); }
  static M and_m(M a, M b) noexcept { return static_cast<M>(a & b); }
  static M andnot_m(M a, M b) noexcept { return static_cast<M>(~a & b); }
  static bool all(M m) noexcept { return m == 0xFF; }
  static bool none(M m) noexcept { return m == 0; }
  static V unpacklo(V a, V b) noexcept { return _mm512_unpacklo_pd(a, b); }
  static V unpackhi(V a, V b) noexcept { return _mm512_unpackhi_pd(a, b); }
  // Conversions.
  static V from_i32_lo(__m512i a) noexcept { return _mm512_cvtepi32_pd(_mm512_castsi512_si256(a)); }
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
  static V unpacklo16(V a, V b) noexcept { return _mm256_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm256_unpackhi_epi16(a, b); }
  static V madd16(V a, V b) noexcept { return _mm256_madd_epi16(a, b); }
  static V mullo16(V a, V b) noexcept { return _mm256_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm256_mulhi_epi16(a, b); }
  static V packs32(V a, V b) noexcept { return _mm256_packs_epi32(a, b); }
  // Conversions (as SSE2's; the packs work within 128-bit parts, so a permutation puts the elements
  // back in order).
  template <class S> static constexpr int regs32 = 1;
  template <class S> static void load_i32(const S* p, V* v) noexcept {
    if constexpr (sizeof(S) == 4) {
      v[0] = load(p);
    } else if constexpr (sizeof(S) == 2) {
      const __m128i x = _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(p)));
      v[0] = std::is_signed_v<S> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x);
    } else {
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
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    if constexpr (sizeof(D) == 4) {
      store(p, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      store(p, _mm256_permute4x64_epi64(_mm256_packs_epi32(c[0], c[1]), 0xD8));
    } else if constexpr (sizeof(D) == 2) {
      const V bias = _mm256_set1_epi32(32768);
      const V v = _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_sub_epi32(c[0], bias), _mm256_sub_epi32(c[1], bias)), 0xD8);
      store(p, _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))));
    } else {
      const V lo = _mm256_packs_epi32(c[0], c[1]), hi = _mm256_packs_epi32(c[2], c[3]);
      const V v = std::is_signed_v<D> ? _mm256_packs_epi16(lo, hi) : _mm256_packus_epi16(lo, hi);
      store(p, _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    }
  }
};

#if defined(__AVX512F__) && defined(__AVX512BW__)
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
  static V unpacklo16(V a, V b) noexcept { return _mm512_unpacklo_epi16(a, b); }
  static V unpackhi16(V a, V b) noexcept { return _mm512_unpackhi_epi16(a, b); }
  static V madd16(V a, V b) noexcept { return _mm512_madd_epi16(a, b); }
  static V mullo16(V a, V b) noexcept { return _mm512_mullo_epi16(a, b); }
  static V mulhi16(V a, V b) noexcept { return _mm512_mulhi_epi16(a, b); }
  static V packs32(V a, V b) noexcept { return _mm512_packs_epi32(a, b); }
  // Conversions (as SSE2's, narrowing each register alone by the saturating conversions, which saturate
  // as the packs do; bytes two registers at a time).
  template <class S> static constexpr int regs32 = 1;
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
  static V int_max_where(M m, V x) noexcept { return _mm512_mask_mov_epi32(x, m, _mm512_set1_epi32(0x7FFFFFFF)); }
  template <class D> static constexpr int regs_sat = sizeof(D) == 1 ? 2 : 1;
  template <class D> static void store_sat(void* p, const V* c) noexcept {
    auto* o = static_cast<unsigned char*>(p);
    if constexpr (sizeof(D) == 4) {
      store(o, c[0]);
    } else if constexpr (std::is_same_v<D, std::int16_t>) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm512_cvtsepi32_epi16(c[0]));
    } else if constexpr (sizeof(D) == 2) {
      const __m256i v = _mm512_cvtsepi32_epi16(_mm512_sub_epi32(c[0], _mm512_set1_epi32(32768)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))));
    } else {
      for (int k = 0; k < 2; ++k) {
        const __m128i v = std::is_signed_v<D> ? _mm512_cvtsepi32_epi8(c[k])
                                              : _mm512_cvtusepi32_epi8(_mm512_max_epi32(c[k], _mm512_setzero_si512()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16 * k), v);
      }
    }
  }
};
#endif
#endif  // __AVX2__

}  // namespace
}  // namespace olks::detail
