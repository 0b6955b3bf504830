// Lanes of the wider levels, for level translation units only (*_avx2.cpp, *_avx512.cpp): one set of
// names per level and part type, so a block body is written once for every width. Everything here has
// internal linkage, so the copy compiled for one target can never stand in for another's.
#pragma once

#if !defined(__AVX2__)
#error "wide_lanes.hpp belongs to the level translation units"
#endif

// GCC 12 reports its own AVX-512 intrinsics' "undefined" operands as maybe uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "core/detail/level.hpp"

namespace olks::detail {
namespace {

// Gives one block body the same vocabulary of loads, stores and arithmetic at 256 and 512 bits, in
// float or double. The primary template has no definition, so a level and part type without a
// specialization fails to compile. Complex data lies interleaved, real parts in even lanes and
// imaginary parts in odd ones. A complex product a*b is then add(mul(dup_re(a), b),
// neg_re(mul(dup_im(a), swap(b)))), which leaves ar*br - ai*bi in the even lanes and ar*bi + ai*br
// in the odd ones. Nothing here holds state.
template <Level L, class P> struct wlanes;

template <> struct wlanes<Level::Avx2, float> {
  using V = __m256;
  // Counts scalars, not complex pairs: eight floats are four pairs, so a loop over pairs advances
  // by n / 2.
  static constexpr int n = 8;
  // Any address will do, but all 32 bytes are read, so a tail shorter than n needs another path.
  static V load(const void* p) noexcept { return _mm256_loadu_ps(static_cast<const float*>(p)); }
  static void store(void* p, V v) noexcept { _mm256_storeu_ps(static_cast<float*>(p), v); }
  static V set1(float x) noexcept { return _mm256_set1_ps(x); }
  // The setr order puts the first argument in lane 0, which keeps lo on the real lanes.
  static V set2(float lo, float hi) noexcept { return _mm256_setr_ps(lo, hi, lo, hi, lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm256_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm256_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm256_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm256_div_ps(a, b); }
  static V dup_re(V a) noexcept { return _mm256_moveldup_ps(a); }
  static V dup_im(V a) noexcept { return _mm256_movehdup_ps(a); }
  // 0xB1 selects lanes 1, 0, 3, 2 within each 128-bit half, so no pair is split.
  static V swap(V a) noexcept { return _mm256_permute_ps(a, 0xB1); }
  // XOR with -0.0 flips just the sign bit of the even lanes, so zeros change sign too, which 0 - x
  // would not do; +0.0 leaves the odd lanes as they are.
  static V neg_re(V a) noexcept { return _mm256_xor_ps(a, set2(-0.0f, 0.0f)); }
};

template <> struct wlanes<Level::Avx2, double> {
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
  // The double form takes one selector bit per lane; four set bits pick the upper element of each
  // pair throughout.
  static V dup_im(V a) noexcept { return _mm256_permute_pd(a, 0xF); }
  // 0x5 is binary 0101: even lanes take the odd neighbour and odd lanes the even one.
  static V swap(V a) noexcept { return _mm256_permute_pd(a, 0x5); }
  static V neg_re(V a) noexcept { return _mm256_xor_pd(a, set2(-0.0, 0.0)); }
};

#if defined(__AVX512F__) && defined(__AVX512DQ__)
// The guard asks for DQ as well as F because the floating-point XOR in neg_re is a DQ instruction
// at this width.
template <> struct wlanes<Level::Avx512, float> {
  using V = __m512;
  static constexpr int n = 16;
  static V load(const void* p) noexcept { return _mm512_loadu_ps(p); }
  static void store(void* p, V v) noexcept { _mm512_storeu_ps(p, v); }
  static V set1(float x) noexcept { return _mm512_set1_ps(x); }
  // setr4 repeats its four values across all sixteen lanes, so two pairs are enough.
  static V set2(float lo, float hi) noexcept { return _mm512_setr4_ps(lo, hi, lo, hi); }
  static V mul(V a, V b) noexcept { return _mm512_mul_ps(a, b); }
  static V add(V a, V b) noexcept { return _mm512_add_ps(a, b); }
  static V sub(V a, V b) noexcept { return _mm512_sub_ps(a, b); }
  static V div(V a, V b) noexcept { return _mm512_div_ps(a, b); }
  static V dup_re(V a) noexcept { return _mm512_moveldup_ps(a); }
  static V dup_im(V a) noexcept { return _mm512_movehdup_ps(a); }
  static V swap(V a) noexcept { return _mm512_permute_ps(a, 0xB1); }
  static V neg_re(V a) noexcept { return _mm512_xor_ps(a, set2(-0.0f, 0.0f)); }
};

template <> struct wlanes<Level::Avx512, double> {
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
  // Eight lanes need eight selector bits, hence 0xFF here and 0x55 in swap.
  static V dup_im(V a) noexcept { return _mm512_permute_pd(a, 0xFF); }
  static V swap(V a) noexcept { return _mm512_permute_pd(a, 0x55); }
  static V neg_re(V a) noexcept { return _mm512_xor_pd(a, set2(-0.0, 0.0)); }
};
#endif

}  // namespace
}  // namespace olks::detail
