// Byte swapping, flipping and channel joining.
//
// Swaps and the 8-, 16- and 32-bit flips move bit patterns only. The 64-bit flips quiet a signalling NaN
// (quiet bit 51 set), as the double unit they were written for does on every element it moves; the middle
// element of an odd in-place flip is not moved. A swap whose two buffers overlap or touch without being
// the same vector runs the forward element loop, so partial overlaps see the element order; every other
// call may use blocks. Joining rounds to nearest with ties to even whatever the caller's rounding field,
// clamps at 32767 (a NaN gives 32767), converts to 32 bits (below the range: -2^31) and saturates to 16.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/cplx_kernels.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/drive_flip.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/sat.hpp"

namespace olks::core {

// ---- byte swaps -----------------------------------------------------------------------------------

inline __m128i swap_bytes_epi16(__m128i x) noexcept { return _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8)); }

template <class T> struct SwapBytes;

template <> struct SwapBytes<Olk16u> {
  static constexpr int kLanes = 8, kMinSimd = 16;
  Olk16u operator()(Olk16u x) const noexcept { return static_cast<Olk16u>((x >> 8) | (x << 8)); }
  void sse2(const Olk16u* a, Olk16u* d) const noexcept { storeu(d, swap_bytes_epi16(loadu(a))); }
};

template <> struct SwapBytes<Olk32u> {
  static constexpr int kLanes = 4, kMinSimd = 8;
  Olk32u operator()(Olk32u x) const noexcept { return __builtin_bswap32(x); }
  void sse2(const Olk32u* a, Olk32u* d) const noexcept {
    const __m128i t = swap_bytes_epi16(loadu(a));
    storeu(d, _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1)));
  }
};

// Ranges [a, a+n) and [d, d+n) overlap or touch (both ends included), a != d.
template <class T>
inline bool touch_apart(const T* a, const T* d, std::ptrdiff_t n) noexcept {
  const auto span = static_cast<std::uint64_t>(n) * sizeof(T);
  return static_cast<const void*>(a) != static_cast<const void*>(d) && detail::ranges_meet(a, span, d, span);
}

template <Path P, class T>
inline void swap_bytes(const T* a, T* d, std::ptrdiff_t n) noexcept {
  if (touch_apart(a, d, n)) detail::drive_unary<Path::Scalar>(SwapBytes<T>{}, a, d, n);
  else detail::drive_unary<P>(SwapBytes<T>{}, a, d, n);
}

// 3-byte elements: bytes 0 and 2 exchanged, element by element (each read whole before it is written).
inline void swap_bytes_24(const Olk8u* a, Olk8u* d, std::ptrdiff_t n) noexcept {
  for (std::ptrdiff_t i = 0; i < 3 * n; i += 3) {
    const Olk8u b0 = a[i], b1 = a[i + 1], b2 = a[i + 2];
    d[i] = b2;
    d[i + 1] = b1;
    d[i + 2] = b0;
  }
}

// ---- flips ------------------------------------------------------------------------------------------

template <class T> struct FlipBits {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = 2 * kLanes;
  T operator()(T x) const noexcept { return x; }
  static __m128i vload(const T* a) noexcept { return loadu(a); }
  static void vstore(T* d, __m128i v) noexcept { storeu(d, v); }
  __m128i vrev(__m128i x) const noexcept {
    x = _mm_shuffle_epi32(x, _MM_SHUFFLE(0, 1, 2, 3));
    if constexpr (sizeof(T) <= 2) {
      x = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
    }
    if constexpr (sizeof(T) == 1) x = swap_bytes_epi16(x);
    return x;
  }
};

struct FlipQuiet64 {
  static constexpr int kLanes = 2, kMinSimd = 4;
  Olk64f operator()(Olk64f x) const noexcept { return quiet_nan(x); }
  static __m128d vload(const Olk64f* a) noexcept { return _mm_loadu_pd(a); }
  static void vstore(Olk64f* d, __m128d v) noexcept { _mm_storeu_pd(d, v); }
  __m128d vrev(__m128d x) const noexcept { return quiet_pd(_mm_shuffle_pd(x, x, 1)); }
};

template <class T> using Flip = std::conditional_t<std::is_same_v<T, Olk64f>, FlipQuiet64, FlipBits<T>>;

template <Path P, class T>
inline void flip(const T* a, T* d, std::ptrdiff_t n) noexcept { detail::drive_flip<P>(Flip<T>{}, a, d, n); }

template <Path P, class T>
inline void flip_inplace(T* p, std::ptrdiff_t n) noexcept { detail::drive_flip_inplace<P>(Flip<T>{}, p, n); }

// ---- join -------------------------------------------------------------------------------------------

struct JoinSample {
  Olk16s operator()(Olk32f x) const noexcept {
    const __m128 c = _mm_min_ss(_mm_set_ss(x), _mm_set_ss(32767.0f));  // a NaN x gives the bound
    return detail::saturate<Olk16s>(_mm_cvtss_si32(c));
  }
};

// pDst[j*nch + c] = join(src[c][j]); the caller has checked every pointer and both counts.
inline void ownsJoin_32f16s_D2L(const Olk32f* const* src, int nch, int len, Olk16s* dst) noexcept {
  const std::uint32_t saved = detail::ownsSetRndFieldSSE(detail::kMxcsrNearest);
  const JoinSample op;
  const auto stride = static_cast<std::ptrdiff_t>(nch);
  for (std::ptrdiff_t j = 0; j < len; ++j)
    for (std::ptrdiff_t c = 0; c < stride; ++c) detail::store_at(dst, j * stride + c, op(detail::load_at(src[c], j)));
  if ((saved & detail::kMxcsrRound) != detail::kMxcsrNearest) detail::ownsRestoreMxcsr(saved);
}

}  // namespace olks::core
