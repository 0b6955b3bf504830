// Block bodies of division at a wider level, for fdiv_avx2.cpp and fdiv_avx512.cpp only: the SSE2
// blocks' steps (fdiv_kernels.hpp) on wider registers, with the same lane tests.
#pragma once

#include <cstddef>

#include <olks/types.h>

#include "arith/fdiv_wide.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {
namespace {

using detail::Level;

// Per level: lanes that are neither zero nor NaN, lanes with |q| <= 2^-1022 and a nonzero dividend,
// and whether every lane of a test is set.
template <Level Lv> struct wtest;

template <> struct wtest<Level::Avx2> {
  using M = __m256d;
  static __m256 nonzero(__m256 x) noexcept {
    return _mm256_and_ps(_mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_NEQ_UQ), _mm256_cmp_ps(x, x, _CMP_ORD_Q));
  }
  static __m256d nonzero(__m256d x) noexcept {
    return _mm256_and_pd(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_NEQ_UQ), _mm256_cmp_pd(x, x, _CMP_ORD_Q));
  }
  static __m256d twice_rounded(__m256d q, __m256d n) noexcept {
    const __m256d a = _mm256_and_pd(q, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFll)));
    return _mm256_and_pd(_mm256_cmp_pd(a, _mm256_set1_pd(0x1p-1022), _CMP_LE_OS),
                         _mm256_cmp_pd(n, _mm256_setzero_pd(), _CMP_NEQ_UQ));
  }
  static bool all(__m256 ok) noexcept { return _mm256_movemask_ps(ok) == 0xFF; }
  static bool all(__m256d ok) noexcept { return _mm256_movemask_pd(ok) == 0xF; }
  static bool none(__m256d m) noexcept { return _mm256_movemask_pd(m) == 0; }
};

#if defined(__AVX512F__) && defined(__AVX512DQ__)
template <> struct wtest<Level::Avx512> {
  static __mmask16 nonzero(__m512 x) noexcept {
    return _mm512_cmp_ps_mask(x, _mm512_setzero_ps(), _CMP_NEQ_UQ) & _mm512_cmp_ps_mask(x, x, _CMP_ORD_Q);
  }
  static __mmask8 nonzero(__m512d x) noexcept {
    return _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_NEQ_UQ) & _mm512_cmp_pd_mask(x, x, _CMP_ORD_Q);
  }
  static __mmask8 twice_rounded(__m512d q, __m512d n) noexcept {
    const __m512d a = _mm512_abs_pd(q);
    return _mm512_cmp_pd_mask(a, _mm512_set1_pd(0x1p-1022), _CMP_LE_OS) &
           _mm512_cmp_pd_mask(n, _mm512_setzero_pd(), _CMP_NEQ_UQ);
  }
  static bool all(__mmask16 ok) noexcept { return ok == 0xFFFF; }
  static bool all(__mmask8 ok) noexcept { return ok == 0xFF; }
  static bool none(__mmask8 m) noexcept { return m == 0; }
};
#endif

// Single-precision complex elements widened to double: the first and second half of a register of
// floats, each as interleaved (re, im) doubles.
inline void widen_halves(__m256 x, __m256d& lo, __m256d& hi) noexcept {
  lo = _mm256_cvtps_pd(_mm256_castps256_ps128(x));
  hi = _mm256_cvtps_pd(_mm256_extractf128_ps(x, 1));
}
inline __m256 narrow_halves(__m256d lo, __m256d hi) noexcept {
  return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(lo)), _mm256_cvtpd_ps(hi), 1);
}
#if defined(__AVX512F__) && defined(__AVX512DQ__)
inline void widen_halves(__m512 x, __m512d& lo, __m512d& hi) noexcept {
  lo = _mm512_cvtps_pd(_mm512_castps512_ps256(x));
  hi = _mm512_cvtps_pd(_mm512_extractf32x8_ps(x, 1));
}
inline __m512 narrow_halves(__m512d lo, __m512d hi) noexcept {
  return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(lo)), _mm512_cvtpd_ps(hi), 1);
}
#endif

template <Level Lv> auto unpacklo(typename detail::simd<Lv, double>::V a, typename detail::simd<Lv, double>::V b) noexcept {
  if constexpr (Lv == Level::Avx2) return _mm256_unpacklo_pd(a, b);
#if defined(__AVX512F__)
  else return _mm512_unpacklo_pd(a, b);
#endif
}
template <Level Lv> auto unpackhi(typename detail::simd<Lv, double>::V a, typename detail::simd<Lv, double>::V b) noexcept {
  if constexpr (Lv == Level::Avx2) return _mm256_unpackhi_pd(a, b);
#if defined(__AVX512F__)
  else return _mm512_unpackhi_pd(a, b);
#endif
}

}  // namespace

template <Level Lv, class F>
std::ptrdiff_t div_blocks(const F* a, const F* b, F* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, F>;
  using T = wtest<Lv>;
  std::ptrdiff_t i = 0;
  for (; i + L::n <= n; i += L::n) {
    const auto dv = L::load(a + i), nv = L::load(b + i), q = L::div(nv, dv);
    if (!T::all(T::nonzero(dv))) break;
    if constexpr (sizeof(F) == 8) {
      if (!T::none(T::twice_rounded(q, nv))) break;
    }
    L::store(d + i, q);
  }
  return i;
}

// The steps of quotient_pairs: unpacking pairs of registers puts the real and the imaginary parts of
// the same elements side by side (in an order that the final unpacking undoes).
template <Level Lv>
std::ptrdiff_t cdiv_blocks(const Olk32fc* b, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) noexcept {
  using LF = detail::simd<Lv, float>;
  using L = detail::simd<Lv, double>;
  using T = wtest<Lv>;
  constexpr std::ptrdiff_t step = LF::n / 2;
  std::ptrdiff_t i = 0;
  for (; i + step <= n; i += step) {
    typename L::V b0, b1, a0, a1;
    widen_halves(LF::load(&b[i].re), b0, b1);
    widen_halves(LF::load(&a[i].re), a0, a1);
    const auto br = unpacklo<Lv>(b0, b1), bi = unpackhi<Lv>(b0, b1);
    const auto ar = unpacklo<Lv>(a0, a1), ai = unpackhi<Lv>(a0, a1);
    const auto m = L::add(L::mul(br, br), L::mul(bi, bi));
    if (!T::all(T::nonzero(m))) break;
    const auto r = L::div(L::set1(1.0), m);
    const auto re = L::mul(L::add(L::mul(ar, br), L::mul(ai, bi)), r);
    const auto im = L::mul(L::sub(L::mul(br, ai), L::mul(bi, ar)), r);
    LF::store(&d[i].re, narrow_halves(unpacklo<Lv>(re, im), unpackhi<Lv>(re, im)));
  }
  return i;
}

template <Level Lv>
std::ptrdiff_t divc32fc_blocks(const Olk32fc* a, float vr, float vi, double r, Olk32fc* d, std::ptrdiff_t n) noexcept {
  using LF = detail::simd<Lv, float>;
  using L = detail::simd<Lv, double>;
  constexpr std::ptrdiff_t step = LF::n / 2;
  const auto re = LF::set1(vr), im = LF::set2(vi, -vi);
  const auto rr = L::set1(r);
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    const auto x = LF::load(&a[i].re);
    const auto num = LF::add(LF::mul(x, re), LF::mul(LF::swap(x), im));
    typename L::V lo, hi;
    widen_halves(num, lo, hi);
    LF::store(&d[i].re, narrow_halves(L::mul(lo, rr), L::mul(hi, rr)));
  }
  return m;
}

#define OLKS_FDIV_WIDE_INSTANCES(Lv)                                                                 \
  template std::ptrdiff_t div_blocks<Lv, Olk32f>(const Olk32f*, const Olk32f*, Olk32f*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t div_blocks<Lv, Olk64f>(const Olk64f*, const Olk64f*, Olk64f*, std::ptrdiff_t) noexcept; \
  template std::ptrdiff_t cdiv_blocks<Lv>(const Olk32fc*, const Olk32fc*, Olk32fc*, std::ptrdiff_t) noexcept;     \
  template std::ptrdiff_t divc32fc_blocks<Lv>(const Olk32fc*, float, float, double, Olk32fc*, std::ptrdiff_t) noexcept;

}  // namespace olks::arith
