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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm_setzero_ps(); }
  static V min(V a, V b) noexcept { return _mm_min_ps(a, b); }  // a < b ? a : b, lane by lane
  static V max(V a, V b) noexcept { return _mm_max_ps(a, b); }  // a > b ? a : b
  static V add0(V a, V b) noexcept { return _mm_add_ss(a, b); }  // lane 0 alone, the others a's
  static V min0(V a, V b) noexcept { return _mm_min_ss(a, b); }
  static V max0(V a, V b) noexcept { return _mm_max_ss(a, b); }
  static V mul0(V a, V b) noexcept { return _mm_mul_ss(a, b); }
  static V first1(float x) noexcept { return _mm_set_ss(x); }                            // (x, 0, ...)
  static V first2(float x, float y) noexcept { return _mm_setr_ps(x, y, 0.0f, 0.0f); }  // (x, y, 0, ...)
  static float lane(V v, int i) noexcept {
    alignas(16) float l[4];
    _mm_store_ps(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept {  // lane 0 to p0, lane 1 to p1
    _mm_store_ss(static_cast<float*>(p0), v);
    _mm_store_ss(static_cast<float*>(p1), _mm_shuffle_ps(v, v, 1));
  }
  static V abs(V a) noexcept { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a); }
  static V reverse(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(0, 1, 2, 3)); }
  static V neg_im(V a) noexcept { return _mm_xor_ps(a, _mm_setr_ps(0.0f, -0.0f, 0.0f, -0.0f)); }
  static V reverse_c(V a) noexcept { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 0, 3, 2)); }  // complex pairs
  static V xor_(V a, V b) noexcept { return _mm_xor_ps(a, b); }
  static V from_bits(__m128i a) noexcept { return _mm_castsi128_ps(a); }
  static V from_i32(__m128i a) noexcept { return _mm_cvtepi32_ps(a); }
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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm_setzero_pd(); }
  static V min(V a, V b) noexcept { return _mm_min_pd(a, b); }
  static V max(V a, V b) noexcept { return _mm_max_pd(a, b); }
  static V add0(V a, V b) noexcept { return _mm_add_sd(a, b); }
  static V min0(V a, V b) noexcept { return _mm_min_sd(a, b); }
  static V max0(V a, V b) noexcept { return _mm_max_sd(a, b); }
  static V mul0(V a, V b) noexcept { return _mm_mul_sd(a, b); }
  static V first1(double x) noexcept { return _mm_set_sd(x); }
  static V first2(double x, double y) noexcept { return _mm_setr_pd(x, y); }
  static double lane(V v, int i) noexcept {
    alignas(16) double l[2];
    _mm_store_pd(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept {
    _mm_store_sd(static_cast<double*>(p0), v);
    _mm_storeh_pd(static_cast<double*>(p1), v);
  }
  static V abs(V a) noexcept { return _mm_andnot_pd(_mm_set1_pd(-0.0), a); }
  static V reverse(V a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  static V neg_im(V a) noexcept { return _mm_xor_pd(a, _mm_setr_pd(0.0, -0.0)); }
  static V reverse_c(V a) noexcept { return a; }
  static V xor_(V a, V b) noexcept { return _mm_xor_pd(a, b); }
  static V from_bits(__m128i a) noexcept { return _mm_castsi128_pd(a); }
};

// Integer lanes. Unpacking, packing and the pairwise multiply-add work within each 128-bit part of a
// register, so a sequence that widens with unpacklo/unpackhi and narrows again with a pack keeps every
// element in its place, as it does in SSE2.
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
  // The median networks and the element-wise extrema (exact integers: every level gives the same lanes).
  static V minu8(V a, V b) noexcept { return _mm_min_epu8(a, b); }
  static V maxu8(V a, V b) noexcept { return _mm_max_epu8(a, b); }
  static V min16(V a, V b) noexcept { return _mm_min_epi16(a, b); }
  static V max16(V a, V b) noexcept { return _mm_max_epi16(a, b); }
  static V select(V m, V a, V b) noexcept { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
  static V min32(V a, V b) noexcept { return select(_mm_cmpgt_epi32(b, a), a, b); }  // SSE2: compare and select
  static V max32(V a, V b) noexcept { return select(_mm_cmpgt_epi32(a, b), a, b); }
  // The correlation blocks.
  static V load_half(const void* p) noexcept { return _mm_loadl_epi64(static_cast<const __m128i*>(p)); }  // upper half 0
  static V reverse32(V a) noexcept { return _mm_shuffle_epi32(a, _MM_SHUFFLE(0, 1, 2, 3)); }
  static V cmpeq32(V a, V b) noexcept { return _mm_cmpeq_epi32(a, b); }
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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm256_setzero_ps(); }
  static V min(V a, V b) noexcept { return _mm256_min_ps(a, b); }
  static V max(V a, V b) noexcept { return _mm256_max_ps(a, b); }
  // Lane 0 on the low half alone, so no other lane computes (or raises a flag), blended back.
  static V add0(V a, V b) noexcept { return low0(a, _mm_add_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V min0(V a, V b) noexcept { return low0(a, _mm_min_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V max0(V a, V b) noexcept { return low0(a, _mm_max_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V mul0(V a, V b) noexcept { return low0(a, _mm_mul_ss(_mm256_castps256_ps128(a), _mm256_castps256_ps128(b))); }
  static V low0(V a, __m128 r) noexcept { return _mm256_blend_ps(a, _mm256_castps128_ps256(r), 1); }
  static V first1(float x) noexcept { return _mm256_setr_ps(x, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }
  static V first2(float x, float y) noexcept { return _mm256_setr_ps(x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f); }
  static float lane(V v, int i) noexcept {
    alignas(32) float l[8];
    _mm256_store_ps(l, v);
    return l[i];
  }
  static void store2(void* p0, void* p1, V v) noexcept { simd<Level::Sse2, float>::store2(p0, p1, _mm256_castps256_ps128(v)); }
  static V abs(V a) noexcept { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a); }
  static V reverse(V a) noexcept { return _mm256_permutevar8x32_ps(a, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
  static V neg_im(V a) noexcept { return _mm256_xor_ps(a, set2(0.0f, -0.0f)); }
  static V reverse_c(V a) noexcept { return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(a), 0x1B)); }
  static V xor_(V a, V b) noexcept { return _mm256_xor_ps(a, b); }
  static V from_bits(__m256i a) noexcept { return _mm256_castsi256_ps(a); }
  static V from_i32(__m256i a) noexcept { return _mm256_cvtepi32_ps(a); }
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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm256_setzero_pd(); }
  static V min(V a, V b) noexcept { return _mm256_min_pd(a, b); }
  static V max(V a, V b) noexcept { return _mm256_max_pd(a, b); }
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
  static V neg_im(V a) noexcept { return _mm256_xor_pd(a, set2(0.0, -0.0)); }
  static V reverse_c(V a) noexcept { return _mm256_permute2f128_pd(a, a, 1); }
  static V xor_(V a, V b) noexcept { return _mm256_xor_pd(a, b); }
  static V from_bits(__m256i a) noexcept { return _mm256_castsi256_pd(a); }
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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm512_setzero_ps(); }
  static V min(V a, V b) noexcept { return _mm512_min_ps(a, b); }
  static V max(V a, V b) noexcept { return _mm512_max_ps(a, b); }
  static V add0(V a, V b) noexcept { return _mm512_mask_add_ps(a, 1, a, b); }  // masked lanes compute nothing
  static V min0(V a, V b) noexcept { return _mm512_mask_min_ps(a, 1, a, b); }
  static V max0(V a, V b) noexcept { return _mm512_mask_max_ps(a, 1, a, b); }
  static V mul0(V a, V b) noexcept { return _mm512_mask_mul_ps(a, 1, a, b); }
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
  static V neg_im(V a) noexcept { return _mm512_xor_ps(a, set2(0.0f, -0.0f)); }
  static V reverse_c(V a) noexcept {
    return _mm512_castpd_ps(_mm512_permutexvar_pd(_mm512_setr_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_castps_pd(a)));
  }
  static V xor_(V a, V b) noexcept { return _mm512_xor_ps(a, b); }
  static V from_bits(__m512i a) noexcept { return _mm512_castsi512_ps(a); }
  static V from_i32(__m512i a) noexcept { return _mm512_cvtepi32_ps(a); }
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
  // Reductions in lane order, the median networks, the DCT's paired leaves and the correlation blocks.
  static V zero() noexcept { return _mm512_setzero_pd(); }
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
  static V neg_im(V a) noexcept { return _mm512_xor_pd(a, set2(0.0, -0.0)); }
  static V reverse_c(V a) noexcept { return _mm512_shuffle_f64x2(a, a, 0x1B); }
  static V xor_(V a, V b) noexcept { return _mm512_xor_pd(a, b); }
  static V from_bits(__m512i a) noexcept { return _mm512_castsi512_pd(a); }
};
#endif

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
  // The median networks and the element-wise extrema (exact integers: every level gives the same lanes).
  static V minu8(V a, V b) noexcept { return _mm256_min_epu8(a, b); }
  static V maxu8(V a, V b) noexcept { return _mm256_max_epu8(a, b); }
  static V min16(V a, V b) noexcept { return _mm256_min_epi16(a, b); }
  static V max16(V a, V b) noexcept { return _mm256_max_epi16(a, b); }
  static V min32(V a, V b) noexcept { return _mm256_min_epi32(a, b); }
  static V max32(V a, V b) noexcept { return _mm256_max_epi32(a, b); }
  // The correlation blocks.
  static V load_half(const void* p) noexcept { return _mm256_zextsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(p))); }
  static V reverse32(V a) noexcept { return _mm256_permutevar8x32_epi32(a, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
  static V cmpeq32(V a, V b) noexcept { return _mm256_cmpeq_epi32(a, b); }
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
  static V cmpeq32(V a, V b) noexcept { return _mm512_maskz_mov_epi32(_mm512_cmpeq_epi32_mask(a, b), _mm512_set1_epi32(-1)); }
};
#endif
#endif  // __AVX2__

}  // namespace
}  // namespace olks::detail
