// Scaled narrowing of 32-bit (or 64-bit) integers to 16 bits with rounding half up: the last step of
// the fixed-point transforms and of their one-point cases.
//
// Each value x with shift s becomes, before saturation to -32768..32767:
//   s > 0: floor((x + 2^(s-1)) / 2^s), with no intermediate overflow (every x gives 0 once 2^(s-1)
//          reaches the source type's range, so any s >= 32 gives 0 for 32-bit values);
//   s = 0: x;
//   s < 0: x * 2^-s exactly, so any non-zero x saturates once the product leaves the 16-bit range.
// The shift is a 64-bit count, so callers can add a scale factor to their own shifts without wrapping.
// The SSE2 body (32-bit sources, 8 values a block) stores the same bits as the scalar rule; source and
// destination are distinct arrays, at any address (unaligned loads and stores, byte copies).
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/sat.hpp"

namespace olks::detail {

template <class W>
inline Olk16s narrow_half_up(W x, std::int64_t s) noexcept {
  if (s == 0) return saturate<Olk16s>(x);
  if (s > 0) {
    if (s >= bits_of<W>) return 0;  // |x| <= 2^(bits-1) <= 2^(s-1): the quotient lies in [0, 1)
    const int k = static_cast<int>(s);
    const W q = x >> k;  // floor(x / 2^k); the remainder decides
    const W rem = static_cast<W>(static_cast<uint_t<W>>(x) & ((static_cast<uint_t<W>>(1) << k) - 1));
    return saturate<Olk16s>(static_cast<int128>(q) + (rem >= (static_cast<W>(1) << (k - 1)) ? 1 : 0));
  }
  if (x == 0) return 0;
  const int k = s < -16 ? 16 : static_cast<int>(-s);  // |x| * 2^16 leaves the range already
  return saturate<Olk16s>(static_cast<int128>(x) * (static_cast<int128>(1) << k));
}

struct NarrowHalfUp {
  static constexpr int kLanes = 8, kMinSimd = kLanes;
  std::int64_t s;

  __m128i scale4(__m128i x) const noexcept {
    if (s > 0) {
      if (s >= 32) return _mm_setzero_si128();
      const int k = static_cast<int>(s);
      const __m128i q = _mm_sra_epi32(x, _mm_cvtsi32_si128(k));
      const __m128i rem = _mm_and_si128(x, _mm_set1_epi32(static_cast<std::int32_t>((std::uint32_t{1} << k) - 1)));
      const __m128i below = _mm_set1_epi32(static_cast<std::int32_t>((std::uint32_t{1} << (k - 1)) - 1));
      return _mm_sub_epi32(q, _mm_cmpgt_epi32(rem, below));  // q + 1 where rem >= 2^(k-1)
    }
    if (s == 0) return x;
    // Clamped to 16 bits first (a clamped value saturates exactly when the original does), then shifted
    // by at most 15 (every non-zero value saturates from there on), so nothing overflows.
    const int k = s < -15 ? 15 : static_cast<int>(-s);
    const __m128i c = _mm_packs_epi32(x, x);
    return _mm_sll_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(c, c), 16), _mm_cvtsi32_si128(k));
  }
  void sse2(const std::int32_t* a, Olk16s* d) const noexcept {
    const __m128i lo = scale4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)));
    const __m128i hi = scale4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(lo, hi));
  }
};

// dst[i] = the narrowing of src[i] by s, i = 0..count-1.
template <Path P = Path::Simd>
inline void ownsConvert_32s16s_Sfs(const std::int32_t* src, Olk16s* dst, std::int64_t count, std::int64_t s) noexcept {
  std::int64_t i = 0;
  if constexpr (P == Path::Simd) {
    const NarrowHalfUp op{s};
    for (; i + NarrowHalfUp::kLanes <= count; i += NarrowHalfUp::kLanes) op.sse2(src + i, dst + i);
  }
  for (; i < count; ++i) store_at(dst, i, narrow_half_up(load_at(src, i), s));
}

// The same rule on 64-bit values (the fixed-point transforms keep their intermediates in 64 bits).
inline void narrow_half_up_64(const std::int64_t* src, Olk16s* dst, std::int64_t count, std::int64_t s) noexcept {
  if (s < 1 || s > 62) {
    for (std::int64_t i = 0; i < count; ++i) store_at(dst, i, narrow_half_up(load_at(src, i), s));
    return;
  }
  // The usual shifts, with the case analysis out of the loop (the same rule).
  const int k = static_cast<int>(s);
  const std::int64_t mask = (std::int64_t{1} << k) - 1, half = std::int64_t{1} << (k - 1);
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t x = load_at(src, i);
    const std::int64_t v = (x >> k) + (((x & mask) + half) >> k);  // the carry of the remainder: 0 or 1
    store_at(dst, i, static_cast<Olk16s>(std::min<std::int64_t>(std::max<std::int64_t>(v, -32768), 32767)));
  }
}

}  // namespace olks::detail
