// Haar transform rules. Internal; nothing here is exported.
//
// Pairs (a, b) = (x[2k], x[2k+1]); an odd last sample goes alone to the last low element.
// Integers: low = S(R((a + b) * 2^-n)), high = S(R((b - a) * 2^-n)) with n = sf + 1, and an odd last
// sample S(R(x * 2^-sf)); inverse S(R((low -/+ high) * 2^-sf)), the odd last S(R(low * 2^-sf)). R rounds
// half to even, S saturates; the sums are exact in a wider integer (128 bits for 64s) and n is formed
// in 64 bits, so every scale factor is exact (the unscaled forms are sf = 0). The unscaled 8s and 16s
// forms have SSE2 bodies of the same bits: 8 (16s) or 16 (8s) pairs per block, in 32-bit (16-bit)
// lanes, d = b - a, h = d >> 1, l = a + h, high = h + (d & h & 1), low = l + (d & l & 1), then signed
// saturation; the inverses are saturating subtractions and additions.
// 32f: the block path (single-precision high = (b - a) * 0.5, low = a + high) runs only when the
// interleaved vector's address is a multiple of 8 and both band addresses are multiples of 4 with equal
// bit 2; then pairs go singly until the low band is 16-byte aligned, blocks of four pairs, single pairs
// again at the end. Single pairs, and every pair otherwise, compute in double precision and round once
// per store. Path::Scalar takes the same split with a scalar body of the block rule, so both paths
// store the same bits. 64f: on the x87 with 53-bit significands for the call, so high keeps its x87
// value (no overflow, no subnormal rounding) when low is formed from it. Single elements move by byte
// copies and the integer blocks by unaligned moves, so every vector may sit at any byte address; the 32f
// blocks run only at the addresses above.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/sat.hpp"

namespace olks::xform {

using detail::load_at;
using detail::Path;
using detail::store_at;

// ---- integers ---------------------------------------------------------------------------------------

template <class T> using haar_wide_t = std::conditional_t<sizeof(T) == 8, detail::int128, std::int64_t>;

// S(R(v * 2^-n)) for any 64-bit n.
template <class T, class W>
inline T haar_scale(W v, std::int64_t n) noexcept {
  if (n >= detail::bits_of<W>) return T{0};  // |v| <= 2^(bits - 2): below one half
  if (n <= -64) return detail::sign_result<T>(v);
  return detail::scaled<T>(v, static_cast<int>(n));
}

template <class T>
void haar_fwd_int_scalar(const T* x, std::ptrdiff_t len, T* lo, T* hi, int sf, std::ptrdiff_t from = 0) noexcept {
  using W = haar_wide_t<T>;
  const std::int64_t n = static_cast<std::int64_t>(sf) + 1;
  const std::ptrdiff_t pairs = len / 2;
  for (std::ptrdiff_t k = from; k < pairs; ++k) {
    const W a = load_at(x, 2 * k), b = load_at(x, 2 * k + 1);
    store_at(lo, k, haar_scale<T>(a + b, n));
    store_at(hi, k, haar_scale<T>(b - a, n));
  }
  if (len % 2) store_at(lo, pairs, haar_scale<T>(static_cast<W>(load_at(x, len - 1)), sf));
}

template <class T>
void haar_inv_int_scalar(const T* lo, const T* hi, T* x, std::ptrdiff_t len, int sf, std::ptrdiff_t from = 0) noexcept {
  using W = haar_wide_t<T>;
  const std::ptrdiff_t pairs = len / 2;
  for (std::ptrdiff_t k = from; k < pairs; ++k) {
    const W l = load_at(lo, k), h = load_at(hi, k);
    store_at(x, 2 * k, haar_scale<T>(l - h, sf));
    store_at(x, 2 * k + 1, haar_scale<T>(l + h, sf));
  }
  if (len % 2) store_at(x, len - 1, haar_scale<T>(static_cast<W>(load_at(lo, pairs)), sf));
}

// The rounded half of d added to a, in lanes of 16 (8s data) or 32 (16s data) bits.
template <int Bits>
inline void haar_lanes(__m128i a, __m128i b, __m128i& lo, __m128i& hi) noexcept {
  const __m128i one = Bits == 16 ? _mm_set1_epi16(1) : _mm_set1_epi32(1);
  const __m128i d = Bits == 16 ? _mm_sub_epi16(b, a) : _mm_sub_epi32(b, a);
  const __m128i h = Bits == 16 ? _mm_srai_epi16(d, 1) : _mm_srai_epi32(d, 1);
  const __m128i l = Bits == 16 ? _mm_add_epi16(a, h) : _mm_add_epi32(a, h);
  const __m128i dh = _mm_and_si128(_mm_and_si128(d, h), one), dl = _mm_and_si128(_mm_and_si128(d, l), one);
  hi = Bits == 16 ? _mm_add_epi16(h, dh) : _mm_add_epi32(h, dh);
  lo = Bits == 16 ? _mm_add_epi16(l, dl) : _mm_add_epi32(l, dl);
}

inline __m128i ld(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void st(void* p, __m128i v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// Unscaled forward, 8s and 16s.
template <Path P, class T>
void haar_fwd_small(const T* x, std::ptrdiff_t len, T* lo, T* hi) noexcept {
  std::ptrdiff_t k = 0;
  if constexpr (P == Path::Simd) {
    constexpr std::ptrdiff_t kPairs = 16 / sizeof(T);  // pairs per block: 16 (8s), 8 (16s)
    for (; k + kPairs <= len / 2; k += kPairs) {
      const __m128i v0 = ld(x + 2 * k), v1 = ld(x + 2 * k + kPairs);
      __m128i l0, h0, l1, h1;
      if constexpr (sizeof(T) == 1) {  // even bytes sign-extended into 16-bit lanes, odd bytes shifted down
        haar_lanes<16>(_mm_srai_epi16(_mm_slli_epi16(v0, 8), 8), _mm_srai_epi16(v0, 8), l0, h0);
        haar_lanes<16>(_mm_srai_epi16(_mm_slli_epi16(v1, 8), 8), _mm_srai_epi16(v1, 8), l1, h1);
        st(lo + k, _mm_packs_epi16(l0, l1));
        st(hi + k, _mm_packs_epi16(h0, h1));
      } else {
        haar_lanes<32>(_mm_srai_epi32(_mm_slli_epi32(v0, 16), 16), _mm_srai_epi32(v0, 16), l0, h0);
        haar_lanes<32>(_mm_srai_epi32(_mm_slli_epi32(v1, 16), 16), _mm_srai_epi32(v1, 16), l1, h1);
        st(lo + k, _mm_packs_epi32(l0, l1));
        st(hi + k, _mm_packs_epi32(h0, h1));
      }
    }
  }
  haar_fwd_int_scalar(x, len, lo, hi, 0, k);
}

// Unscaled inverse, 8s and 16s.
template <Path P, class T>
void haar_inv_small(const T* lo, const T* hi, T* x, std::ptrdiff_t len) noexcept {
  std::ptrdiff_t k = 0;
  if constexpr (P == Path::Simd) {
    constexpr std::ptrdiff_t kPairs = 16 / sizeof(T);
    for (; k + kPairs <= len / 2; k += kPairs) {
      const __m128i l = ld(lo + k), h = ld(hi + k);
      const __m128i e = sizeof(T) == 1 ? _mm_subs_epi8(l, h) : _mm_subs_epi16(l, h);
      const __m128i o = sizeof(T) == 1 ? _mm_adds_epi8(l, h) : _mm_adds_epi16(l, h);
      st(x + 2 * k, sizeof(T) == 1 ? _mm_unpacklo_epi8(e, o) : _mm_unpacklo_epi16(e, o));
      st(x + 2 * k + kPairs, sizeof(T) == 1 ? _mm_unpackhi_epi8(e, o) : _mm_unpackhi_epi16(e, o));
    }
  }
  haar_inv_int_scalar(lo, hi, x, len, 0, k);
}

// ---- 32f ----------------------------------------------------------------------------------------------

// Pair k of x into lo[k], hi[k] (and back), at any address.
inline void haar_fwd_pair_64(const float* x, float* lo, float* hi, std::ptrdiff_t k) noexcept {
  const float a = load_at(x, 2 * k), b = load_at(x, 2 * k + 1);
  const double h = (static_cast<double>(b) - static_cast<double>(a)) * 0.5;
  store_at(hi, k, static_cast<float>(h));
  store_at(lo, k, static_cast<float>(static_cast<double>(a) + h));
}
inline void haar_inv_pair_64(const float* lo, const float* hi, float* x, std::ptrdiff_t k) noexcept {
  const float l = load_at(lo, k), h = load_at(hi, k);
  store_at(x, 2 * k, static_cast<float>(static_cast<double>(l) - static_cast<double>(h)));
  store_at(x, 2 * k + 1, static_cast<float>(static_cast<double>(l) + static_cast<double>(h)));
}

// Pairs [from, to) of the block rule, four at a time; Path::Scalar computes each lane by itself.
template <Path P>
inline void haar_fwd_block32(const float* x, float* lo, float* hi, std::ptrdiff_t from, std::ptrdiff_t to) noexcept {
  for (std::ptrdiff_t k = from; k < to; k += 4) {
    if constexpr (P == Path::Simd) {
      const __m128 v0 = _mm_loadu_ps(x + 2 * k), v1 = _mm_loadu_ps(x + 2 * k + 4);
      const __m128 a = _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0));
      const __m128 b = _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1));
      const __m128 h = _mm_mul_ps(_mm_sub_ps(b, a), _mm_set1_ps(0.5f));
      _mm_store_ps(lo + k, _mm_add_ps(a, h));
      _mm_storeu_ps(hi + k, h);
    } else {
      for (std::ptrdiff_t j = k; j < k + 4; ++j) {
        const float a = x[2 * j], b = x[2 * j + 1];
        const float h = (b - a) * 0.5f;
        hi[j] = h;
        lo[j] = a + h;
      }
    }
  }
}

template <Path P>
inline void haar_inv_block32(const float* lo, const float* hi, float* x, std::ptrdiff_t from, std::ptrdiff_t to) noexcept {
  for (std::ptrdiff_t k = from; k < to; k += 4) {
    if constexpr (P == Path::Simd) {
      const __m128 l = _mm_load_ps(lo + k), h = _mm_loadu_ps(hi + k);
      const __m128 e = _mm_sub_ps(l, h), o = _mm_add_ps(l, h);
      _mm_storeu_ps(x + 2 * k, _mm_unpacklo_ps(e, o));
      _mm_storeu_ps(x + 2 * k + 4, _mm_unpackhi_ps(e, o));
    } else {
      for (std::ptrdiff_t j = k; j < k + 4; ++j) {
        const float l = lo[j], h = hi[j];
        x[2 * j] = l - h;
        x[2 * j + 1] = l + h;
      }
    }
  }
}

// The pair range of the block rule for this vector and these bands: [first, last), empty when the
// addresses do not allow it.
inline void haar_block_range(const void* x, const void* lo, const void* hi, std::ptrdiff_t pairs,
                             std::ptrdiff_t& first, std::ptrdiff_t& last) noexcept {
  const auto ax = reinterpret_cast<std::uintptr_t>(x), al = reinterpret_cast<std::uintptr_t>(lo),
             ah = reinterpret_cast<std::uintptr_t>(hi);
  first = last = 0;
  if (ax % 8 || al % 4 || ah % 4 || (al & 4) != (ah & 4)) return;
  const auto head = static_cast<std::ptrdiff_t>((16 - al % 16) % 16 / 4);
  if (head >= pairs) return;
  first = head;
  last = first + (pairs - first) / 4 * 4;
}

template <Path P>
void haar_fwd_32f(const float* x, std::ptrdiff_t len, float* lo, float* hi) noexcept {
  const std::ptrdiff_t pairs = len / 2;
  std::ptrdiff_t first, last;
  haar_block_range(x, lo, hi, pairs, first, last);
  for (std::ptrdiff_t k = 0; k < first; ++k) haar_fwd_pair_64(x, lo, hi, k);
  haar_fwd_block32<P>(x, lo, hi, first, last);
  for (std::ptrdiff_t k = last; k < pairs; ++k) haar_fwd_pair_64(x, lo, hi, k);
  if (len % 2) store_at(lo, pairs, load_at(x, len - 1));
}

template <Path P>
void haar_inv_32f(const float* lo, const float* hi, float* x, std::ptrdiff_t len) noexcept {
  const std::ptrdiff_t pairs = len / 2;
  std::ptrdiff_t first, last;
  haar_block_range(x, lo, hi, pairs, first, last);
  for (std::ptrdiff_t k = 0; k < first; ++k) haar_inv_pair_64(lo, hi, x, k);
  haar_inv_block32<P>(lo, hi, x, first, last);
  for (std::ptrdiff_t k = last; k < pairs; ++k) haar_inv_pair_64(lo, hi, x, k);
  if (len % 2) store_at(x, len - 1, load_at(lo, pairs));
}

// ---- 64f ----------------------------------------------------------------------------------------------

inline void haar_fwd_64f(const double* x, std::ptrdiff_t len, double* lo, double* hi) noexcept {
  const std::ptrdiff_t pairs = len / 2;
  {
    const detail::X87Precision53 scope;
    for (std::ptrdiff_t k = 0; k < pairs; ++k) {
      const long double a = detail::after_control_word(load_at(x, 2 * k)), b = load_at(x, 2 * k + 1);
      const long double h = (b - a) * 0.5L;
      store_at(hi, k, static_cast<double>(h));
      store_at(lo, k, static_cast<double>(a + h));
    }
  }
  if (len % 2) store_at(lo, pairs, load_at(x, len - 1));
}

inline void haar_inv_64f(const double* lo, const double* hi, double* x, std::ptrdiff_t len) noexcept {
  const std::ptrdiff_t pairs = len / 2;
  {
    const detail::X87Precision53 scope;
    for (std::ptrdiff_t k = 0; k < pairs; ++k) {
      const long double l = detail::after_control_word(load_at(lo, k)), h = load_at(hi, k);
      const double e = static_cast<double>(l - h), o = static_cast<double>(l + h);
      store_at(x, 2 * k, e);
      store_at(x, 2 * k + 1, o);
    }
  }
  if (len % 2) store_at(x, len - 1, load_at(lo, pairs));
}

}  // namespace olks::xform
