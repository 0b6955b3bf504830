// Exact reductions of 16-bit data: sums, sums of squares and dot products as 64-bit integers, for
// every length and address. Internal; nothing here is exported.
//
// The SSE2 bodies gather 32-bit partial sums and widen them to 64-bit lanes before any lane could
// overflow; products come from the packed multiply-add, whose pair sum 2^31 (four times -32768)
// wraps in a 32-bit lane. Such pair sums are lowered by 1 while still in their lane (every biased
// value then fits), widened, and the number of biased sums is added back at the end. The results
// are exact, so the scalar twins (plain 64-bit loops) give the same bits in any order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/lanes.hpp"

namespace olks::math {

using detail::Path;

struct Sum2 { std::int64_t re = 0, im = 0; };

namespace lanes {

// The four signed 32-bit lanes of v added to the two 64-bit lanes of acc: lanes 0 and 2 to the low
// one, 1 and 3 to the high one.
inline __m128i widen_add(__m128i acc, __m128i v) noexcept {
  const __m128i sign = _mm_srai_epi32(v, 31);
  acc = _mm_add_epi64(acc, _mm_unpacklo_epi32(v, sign));
  return _mm_add_epi64(acc, _mm_unpackhi_epi32(v, sign));
}

// The same for unsigned 32-bit lanes.
inline __m128i widen_add_u(__m128i acc, __m128i v) noexcept {
  const __m128i z = _mm_setzero_si128();
  acc = _mm_add_epi64(acc, _mm_unpacklo_epi32(v, z));
  return _mm_add_epi64(acc, _mm_unpackhi_epi32(v, z));
}

inline std::int64_t lane64(__m128i v, int i) noexcept {
  alignas(16) std::int64_t t[2];
  _mm_store_si128(reinterpret_cast<__m128i*>(t), v);
  return t[i];
}

inline __m128i bias_one() noexcept { return _mm_set1_epi32(1); }

}  // namespace lanes

// Sum of n 16-bit elements.
template <Path P>
std::int64_t ownsSum_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  std::int64_t t = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i ones = _mm_set1_epi16(1);
    __m128i total = _mm_setzero_si128();
    // 8192 vectors per block: each 32-bit lane stays within 8192 * 2 * 32768 = 2^29.
    while (n - i >= 8) {
      const std::ptrdiff_t end = i + std::min<std::ptrdiff_t>((n - i) / 8 * 8, 65536);
      __m128i acc = _mm_setzero_si128();
      for (; i < end; i += 8) acc = _mm_add_epi32(acc, _mm_madd_epi16(detail::loadu(x + i), ones));
      total = lanes::widen_add(total, acc);
    }
    t = lanes::lane64(total, 0) + lanes::lane64(total, 1);
  }
  for (; i < n; ++i) t += detail::load_at(x, i);
  return t;
}

// Sums of the real and the imaginary parts of n complex 16-bit elements.
template <Path P>
Sum2 ownsSum_16sc(const Olk16sc* x, std::ptrdiff_t n) noexcept {
  Sum2 s;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    __m128i total = _mm_setzero_si128();
    // 16384 vectors of four elements per block: a lane gathers at most 2^15 * 2^15 = 2^30.
    while (n - i >= 4) {
      const std::ptrdiff_t end = i + std::min<std::ptrdiff_t>((n - i) / 4 * 4, 65536);
      __m128i acc = _mm_setzero_si128();
      for (; i < end; i += 4) {
        const __m128i v = detail::loadu(x + i);
        acc = _mm_add_epi32(acc, _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
        acc = _mm_add_epi32(acc, _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16));
      }
      total = lanes::widen_add(total, acc);
    }
    s.re = lanes::lane64(total, 0);
    s.im = lanes::lane64(total, 1);
  }
  for (; i < n; ++i) {
    const Olk16sc v = detail::load_at(x, i);
    s.re += v.re;
    s.im += v.im;
  }
  return s;
}

// S = sum of x and Q = sum of x^2 of n 16-bit elements (Q < 2^61).
struct SumSq { std::int64_t s = 0, q = 0; };

template <Path P>
SumSq sum_sq_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  SumSq r;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i ones = _mm_set1_epi16(1);
    __m128i st = _mm_setzero_si128(), qt = _mm_setzero_si128();
    while (n - i >= 8) {
      const std::ptrdiff_t end = i + std::min<std::ptrdiff_t>((n - i) / 8 * 8, 65536);
      __m128i acc = _mm_setzero_si128();
      for (; i < end; i += 8) {
        const __m128i v = detail::loadu(x + i);
        acc = _mm_add_epi32(acc, _mm_madd_epi16(v, ones));
        qt = lanes::widen_add_u(qt, _mm_madd_epi16(v, v));  // two squares of -32768 give 2^31 unsigned
      }
      st = lanes::widen_add(st, acc);
    }
    r.s = lanes::lane64(st, 0) + lanes::lane64(st, 1);
    r.q = lanes::lane64(qt, 0) + lanes::lane64(qt, 1);
  }
  for (; i < n; ++i) {
    const std::int64_t v = detail::load_at(x, i);
    r.s += v;
    r.q += v * v;
  }
  return r;
}

// Sum of x[k] * y[k].
template <Path P>
std::int64_t ownsDotProd_16s(const Olk16s* x, const Olk16s* y, std::ptrdiff_t n) noexcept {
  std::int64_t t = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i one = lanes::bias_one();
    __m128i acc = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8)
      acc = lanes::widen_add(acc, _mm_sub_epi32(_mm_madd_epi16(detail::loadu(x + i), detail::loadu(y + i)), one));
    t = lanes::lane64(acc, 0) + lanes::lane64(acc, 1) + i / 2;  // i / 2 biased pair sums
  }
  for (; i < n; ++i) t += std::int32_t{detail::load_at(x, i)} * detail::load_at(y, i);
  return t;
}

// (sum of x[k] * re(y[k]), sum of x[k] * im(y[k])).
template <Path P>
Sum2 ownsDotProd_16s16sc(const Olk16s* x, const Olk16sc* y, std::ptrdiff_t n) noexcept {
  Sum2 s;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i one = lanes::bias_one();
    __m128i acc = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
      // y as (re0, re1, im0, im1, re2, re3, im2, im3), x as (x0, x1, x0, x1, x2, x3, x2, x3).
      const __m128i yv = _mm_shufflehi_epi16(_mm_shufflelo_epi16(detail::loadu(y + i), 0xD8), 0xD8);
      const __m128i xv = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + i));
      const __m128i pairs = _mm_madd_epi16(_mm_unpacklo_epi32(xv, xv), yv);
      acc = lanes::widen_add(acc, _mm_sub_epi32(pairs, one));
    }
    s.re = lanes::lane64(acc, 0) + i / 2;
    s.im = lanes::lane64(acc, 1) + i / 2;
  }
  for (; i < n; ++i) {
    const std::int32_t v = detail::load_at(x, i);
    const Olk16sc w = detail::load_at(y, i);
    s.re += v * w.re;
    s.im += v * w.im;
  }
  return s;
}

// Sum of a[k] * b[k] as complex products, without conjugation.
template <Path P>
Sum2 ownsDotProd_16sc(const Olk16sc* a, const Olk16sc* b, std::ptrdiff_t n) noexcept {
  Sum2 s;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i one = lanes::bias_one();
    __m128i rr_ii = _mm_setzero_si128(), cross = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
      const __m128i av = detail::loadu(a + i), bv = detail::loadu(b + i);
      // Products re*re and im*im of each element, exact 32-bit values (at most 2^30).
      const __m128i lo = _mm_mullo_epi16(av, bv), hi = _mm_mulhi_epi16(av, bv);
      rr_ii = lanes::widen_add(rr_ii, _mm_unpacklo_epi16(lo, hi));
      rr_ii = lanes::widen_add(rr_ii, _mm_unpackhi_epi16(lo, hi));
      // re*im + im*re of each element, up to 2^31: biased.
      const __m128i bs = _mm_shufflehi_epi16(_mm_shufflelo_epi16(bv, 0xB1), 0xB1);
      cross = lanes::widen_add(cross, _mm_sub_epi32(_mm_madd_epi16(av, bs), one));
    }
    s.re = lanes::lane64(rr_ii, 0) - lanes::lane64(rr_ii, 1);
    s.im = lanes::lane64(cross, 0) + lanes::lane64(cross, 1) + i;  // one biased sum per element
  }
  for (; i < n; ++i) {
    const Olk16sc u = detail::load_at(a, i), v = detail::load_at(b, i);
    s.re += std::int64_t{std::int32_t{u.re} * v.re} - std::int32_t{u.im} * v.im;
    s.im += std::int64_t{std::int32_t{u.re} * v.im} + std::int32_t{u.im} * v.re;
  }
  return s;
}

}  // namespace olks::math
