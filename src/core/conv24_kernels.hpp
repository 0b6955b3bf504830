// Packed 24-bit integers: three bytes per element, least significant first, no padding, any address.
//
// Widening is exact. Narrowing scales by 2^-s, rounds half to even and saturates to the 24-bit range;
// the scale factor is clamped, never rejected (integer sources: |s| beyond 31 acts as 31; single
// precision: s is held to [-127, 127], and s = 127 multiplies by 0.0). The single-precision forms round
// half to even whatever the caller's rounding mode, and a NaN gives the lower bound. The integer forms
// run four elements per SSE2 block (exactly twelve packed bytes read or written, never more) from
// eight elements on; the single-precision narrowing is scalar.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/lanes.hpp"
#include "core/detail/sat.hpp"

namespace olks::core {

template <class T> struct packed24;
template <> struct packed24<Olk24s> {
  using wide = Olk32s;
  static constexpr std::int64_t lo = -8388608, hi = 8388607;
};
template <> struct packed24<Olk24u> {
  using wide = Olk32u;
  static constexpr std::int64_t lo = 0, hi = 16777215;
};

template <class T>
inline typename packed24<T>::wide load24(const T& p) noexcept {
  const std::uint32_t u = p.b[0] | (std::uint32_t{p.b[1]} << 8) | (std::uint32_t{p.b[2]} << 16);
  if constexpr (packed24<T>::lo < 0) {
    return static_cast<Olk32s>(u << 8) >> 8;  // byte 2 carries the sign
  } else {
    return u;
  }
}

template <class T>
inline T store24(std::int64_t r) noexcept {
  const auto u = static_cast<std::uint32_t>(r);
  return T{{static_cast<Olk8u>(u), static_cast<Olk8u>(u >> 8), static_cast<Olk8u>(u >> 16)}};
}

template <class T>
constexpr std::int64_t clamp24(std::int64_t r) noexcept {
  return r < packed24<T>::lo ? packed24<T>::lo : r > packed24<T>::hi ? packed24<T>::hi : r;
}

namespace conv24_detail {

using detail::select;
using detail::splat32;

// Exactly twelve bytes (four packed elements) into the low 24 bits of four 32-bit lanes; the top
// byte of each lane is left over from the next element.
inline __m128i load12(const void* p) noexcept {
  const auto* b = static_cast<const unsigned char*>(p);
  std::int32_t tail;
  std::memcpy(&tail, b + 8, sizeof tail);
  const __m128i v = _mm_unpacklo_epi64(_mm_loadl_epi64(static_cast<const __m128i*>(p)), _mm_cvtsi32_si128(tail));
  const __m128i lo = _mm_unpacklo_epi32(v, _mm_srli_si128(v, 3));
  const __m128i hi = _mm_unpacklo_epi32(_mm_srli_si128(v, 6), _mm_srli_si128(v, 9));
  return _mm_unpacklo_epi64(lo, hi);
}

// The low 24 bits of four 32-bit lanes as exactly twelve packed bytes.
inline void store12(void* p, __m128i r) noexcept {
  const __m128i m = _mm_and_si128(r, splat32(0xFFFFFF));
  const __m128i lane0 = _mm_set_epi32(0, 0xFFFFFF, 0, 0xFFFFFF), lane1 = _mm_set_epi32(0xFFFF, -0x1000000, 0xFFFF, -0x1000000);
  const __m128i t = _mm_or_si128(_mm_and_si128(m, lane0), _mm_and_si128(_mm_srli_epi64(m, 8), lane1));
  const __m128i first6 = _mm_set_epi32(0, 0, 0xFFFF, -1), next6 = _mm_set_epi32(0, -1, -0x10000, 0);
  const __m128i u = _mm_or_si128(_mm_and_si128(t, first6), _mm_and_si128(_mm_srli_si128(t, 2), next6));
  auto* b = static_cast<unsigned char*>(p);
  _mm_storel_epi64(static_cast<__m128i*>(p), u);
  const std::int32_t tail = _mm_cvtsi128_si32(_mm_srli_si128(u, 8));
  std::memcpy(b + 8, &tail, sizeof tail);
}


// Signed 32-bit lane comparison a > b, for the unsigned form after flipping both sign bits.
template <bool Signed>
inline __m128i greater(__m128i a, __m128i b) noexcept {
  if constexpr (Signed) return _mm_cmpgt_epi32(a, b);
  const __m128i flip = splat32(0x80000000ll);
  return _mm_cmpgt_epi32(_mm_xor_si128(a, flip), _mm_xor_si128(b, flip));
}

}  // namespace conv24_detail

// 24-bit to 32-bit integer or single precision (every 24-bit value is exact in a float).
template <class S, class D>
struct Widen24 {
  static constexpr int kLanes = 4, kMinSimd = 8;
  D operator()(const S& x) const noexcept { return static_cast<D>(load24(x)); }
  void sse2(const S* s, D* d) const noexcept {
    const __m128i v = conv24_detail::load12(s);
    const __m128i w = packed24<S>::lo < 0 ? _mm_srai_epi32(_mm_slli_epi32(v, 8), 8)
                                          : _mm_and_si128(v, conv24_detail::splat32(0xFFFFFF));
    if constexpr (std::is_same_v<D, float>) _mm_storeu_ps(d, _mm_cvtepi32_ps(w));
    else _mm_storeu_si128(reinterpret_cast<__m128i*>(d), w);
  }
};

// 32-bit integer to 24-bit: x * 2^-s, half to even, saturated; every intermediate fits 64 bits.
template <class D>
struct Narrow24 {
  static constexpr int kLanes = 4, kMinSimd = 8;
  int s;  // already clamped to [-31, 31]
  static Narrow24 clamped(int sf) noexcept { return {sf > 31 ? 31 : sf < -31 ? -31 : sf}; }
  D operator()(typename packed24<D>::wide x) const noexcept {
    const std::int64_t w = x;
    const std::int64_t r = s > 0 ? detail::shift_rne(w, s) : w * (std::int64_t{1} << -s);
    return store24<D>(clamp24<D>(r));
  }

  // Four lanes in 32 bits: a rounding shift cannot overflow (the quotient only grows by the carry),
  // and a left shift is decided by comparing with the bounds shifted right first.
  void sse2(const typename packed24<D>::wide* src, D* d) const noexcept {
    using namespace conv24_detail;
    constexpr bool sgn = packed24<D>::lo < 0;
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i lo = splat32(packed24<D>::lo), hi = splat32(packed24<D>::hi);
    __m128i r;
    if (s > 0) {
      const __m128i cnt = _mm_cvtsi32_si128(s);
      const __m128i q = sgn ? _mm_sra_epi32(x, cnt) : _mm_srl_epi32(x, cnt);
      const __m128i rem = _mm_and_si128(x, splat32((std::int64_t{1} << s) - 1));
      const __m128i half = splat32(std::int64_t{1} << (s - 1));
      const __m128i odd = _mm_and_si128(q, splat32(1));
      const __m128i up = _mm_or_si128(_mm_cmpgt_epi32(rem, half),
                                      _mm_and_si128(_mm_cmpeq_epi32(rem, half), _mm_cmpeq_epi32(odd, splat32(1))));
      r = _mm_sub_epi32(q, up);
      r = select(greater<sgn>(r, hi), hi, r);
      if constexpr (sgn) r = select(_mm_cmpgt_epi32(lo, r), lo, r);
    } else {
      const __m128i cnt = _mm_cvtsi32_si128(-s);
      r = _mm_sll_epi32(x, cnt);
      r = select(greater<sgn>(x, _mm_sra_epi32(hi, cnt)), hi, r);
      if constexpr (sgn) r = select(_mm_cmpgt_epi32(_mm_add_epi32(_mm_sra_epi32(lo, cnt), splat32(1)), x), lo, r);
    }
    store12(d, r);
  }
};

// A float widened to double without the DAZ setting of the caller touching subnormal inputs.
inline double widen_exact(float x) noexcept {
  std::uint32_t b;
  std::memcpy(&b, &x, sizeof b);
  if ((b & 0x7F800000u) != 0) return static_cast<double>(x);
  const double m = static_cast<double>(static_cast<std::int32_t>(b & 0x007FFFFFu)) * 0x1p-149;
  return (b >> 31) ? -m : m;
}

// Single precision to 24-bit. v = x * 2^-s is exact in double; adding one half and truncating, then
// stepping an odd result that was exactly halfway back toward zero, rounds half to even without
// depending on the caller's rounding mode (the sum is exact whenever it can matter).
template <class D>
struct Narrow24f {
  double f;  // 2^-s, or 0.0 for s = 127
  static Narrow24f clamped(int sf) noexcept {
    const int s = sf > 127 ? 127 : sf < -127 ? -127 : sf;
    double k = 0.0;
    if (s < 127) {
      const std::uint64_t bits = static_cast<std::uint64_t>(1023 - s) << 52;
      std::memcpy(&k, &bits, sizeof k);
    }
    return {k};
  }
  D operator()(float x) const noexcept {
    constexpr double lo = packed24<D>::lo, hi = packed24<D>::hi;
    const double v = widen_exact(x) * f;
    if (v >= hi) return store24<D>(packed24<D>::hi);
    if (!(v > lo)) return store24<D>(packed24<D>::lo);  // a NaN lands here too
    // The sign from the widened value, not from a single-precision comparison: under the caller's DAZ
    // a negative subnormal source would compare as zero. A zero v (also -0.0) rounds as a positive value.
    const bool neg = v < 0.0;
    const double y = neg ? v - 0.5 : v + 0.5;
    std::int32_t t = _mm_cvttsd_si32(_mm_set_sd(y));
    if ((t & 1) && static_cast<double>(t) == y) t += neg ? 1 : -1;
    return store24<D>(t);
  }
};

}  // namespace olks::core
