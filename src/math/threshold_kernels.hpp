// Thresholds of real vectors: clamping at a level, replacement by a value beyond a level, and the
// two-sided replacement. Internal. Each rule uses one comparison:
// - total order of the bit patterns (LTVal/GTVal 32f, the in-place 64f forms): a pattern ranks as a
//   sign-magnitude integer, -NaN < -Inf < negatives < -0 < +0 < positives < +Inf < +NaN; equal
//   patterns are neither below nor above; elements are moved as bits, NaNs of any kind unchanged;
// - double comparison (the 64f copy forms): LTVal replaces !(x >= level) (so NaNs), GTVal x > level,
//   a signalling NaN is stored quiet as the x87 stores it; the copy clamp replaces x < level
//   (x > level), keeping NaNs and the sign of a zero equal to the level;
// - the SSE minimum / maximum with the element first (32f clamps): a NaN operand or an equal value
//   gives the level;
// - signed integer comparison, strict (16s, 32s).
// The SSE2 bodies give the bits of operator() on every lane; any address is accepted. Rules keep level
// and value in a type other than the element's, so that stores to the destination cannot alias them
// and the block loop keeps them in registers.
#pragma once

#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/fpenv.hpp"
#include "core/detail/lanes.hpp"

namespace olks::math {

inline std::int32_t bits_of(float x) noexcept { std::int32_t b; std::memcpy(&b, &x, 4); return b; }
inline std::int64_t bits_of(double x) noexcept { std::int64_t b; std::memcpy(&b, &x, 8); return b; }
inline std::int32_t order_key(std::int32_t b) noexcept { return b ^ ((b >> 31) & 0x7FFFFFFF); }
inline std::int64_t order_key(std::int64_t b) noexcept { return b ^ ((b >> 63) & 0x7FFFFFFFFFFFFFFFll); }

// ---- clamping at the level ---------------------------------------------------------------------------

// 32f: max(x, level) (less-than rule) or min(x, level) (greater-than rule), x first.
inline float float_of(std::int32_t b) noexcept { float f; std::memcpy(&f, &b, 4); return f; }

template <bool IsGreater>
struct Clamp32f {
  static constexpr int kLanes = 8, kMinSimd = 8;
  std::int32_t level_bits;
  explicit Clamp32f(float level) noexcept : level_bits(bits_of(level)) {}
  float operator()(float x) const noexcept {
    const float level = float_of(level_bits);
    return IsGreater ? (x < level ? x : level) : (x > level ? x : level);
  }
  void sse2(const float* a, float* d) const noexcept {
    const __m128 l = _mm_castsi128_ps(_mm_set1_epi32(level_bits)), x0 = _mm_loadu_ps(a), x1 = _mm_loadu_ps(a + 4);
    _mm_storeu_ps(d, IsGreater ? _mm_min_ps(x0, l) : _mm_max_ps(x0, l));
    _mm_storeu_ps(d + 4, IsGreater ? _mm_min_ps(x1, l) : _mm_max_ps(x1, l));
  }
};

// Signed integers: the element beyond the level becomes the level.
template <class T, bool IsGreater>
struct ClampInt {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = 16 / sizeof(T);
  std::int64_t level;
  T operator()(T x) const noexcept { return IsGreater ? (x > level ? static_cast<T>(level) : x) : (x < level ? static_cast<T>(level) : x); }
  void sse2(const T* a, T* d) const noexcept {
    const __m128i x = detail::loadu(a), l = detail::broadcast(static_cast<T>(level));
    if constexpr (sizeof(T) == 2) {
      detail::storeu(d, IsGreater ? _mm_min_epi16(x, l) : _mm_max_epi16(x, l));
    } else {
      const __m128i beyond = IsGreater ? _mm_cmpgt_epi32(x, l) : _mm_cmpgt_epi32(l, x);
      detail::storeu(d, detail::select(beyond, l, x));
    }
  }
};

// 64f in place, total order: the element below (above) the level becomes the level.
template <bool IsGreater>
struct ClampTotal64f {
  double level;
  double operator()(double x) const noexcept {
    const std::int64_t kx = order_key(bits_of(x)), kl = order_key(bits_of(level));
    return (IsGreater ? kx > kl : kx < kl) ? level : x;
  }
};

// 64f copy form: x < level (x > level) becomes the level.
template <bool IsGreater>
struct Clamp64f {
  double level;
  double operator()(double x) const noexcept { return (IsGreater ? x > level : x < level) ? level : x; }
};

// ---- replacement by a value --------------------------------------------------------------------------

// 32f total order: the element below (above) the level becomes the value, bits moved unchanged.
template <bool IsGreater>
struct ValTotal32f {
  static constexpr int kLanes = 8, kMinSimd = 8;
  std::int32_t level_bits, value_bits;
  ValTotal32f(float level, float value) noexcept : level_bits(bits_of(level)), value_bits(bits_of(value)) {}
  float operator()(float x) const noexcept {
    const std::int32_t kx = order_key(bits_of(x)), kl = order_key(level_bits);
    return (IsGreater ? kx > kl : kx < kl) ? float_of(value_bits) : x;
  }
  // Total order without keys: for a level with the sign bit clear the raw patterns compare as signed
  // integers; for one with it set, as unsigned integers in the opposite sense.
  void sse2(const float* a, float* d) const noexcept {
    const bool neg = level_bits < 0;
    const __m128i flip = _mm_set1_epi32(neg ? static_cast<int>(0x80000000u) : 0);
    const __m128i l = _mm_xor_si128(_mm_set1_epi32(level_bits), flip), v = _mm_set1_epi32(value_bits);
    for (int h = 0; h < 8; h += 4) {
      const __m128i x = detail::loadu(a + h), xs = _mm_xor_si128(x, flip);
      const bool up = IsGreater != neg;  // replace when xs > l (up) or l > xs
      detail::storeu(d + h, detail::select(up ? _mm_cmpgt_epi32(xs, l) : _mm_cmpgt_epi32(l, xs), v, x));
    }
  }
};

template <bool IsGreater>
struct ValTotal64f {
  double level, value;
  double operator()(double x) const noexcept {
    const std::int64_t kx = order_key(bits_of(x)), kl = order_key(bits_of(level));
    return (IsGreater ? kx > kl : kx < kl) ? value : x;
  }
};

// 64f copy forms, double comparison; every stored value passes the x87, so a signalling NaN (kept
// element or value) comes out quiet.
template <bool IsGreater>
struct Val64f {
  double level, value;
  double operator()(double x) const noexcept {
    return detail::quiet_nan((IsGreater ? x > level : !(x >= level)) ? value : x);
  }
};

template <bool IsGreater>
struct Val16s {
  static constexpr int kLanes = 8, kMinSimd = 8;
  std::int32_t level, value;
  Olk16s operator()(Olk16s x) const noexcept { return (IsGreater ? x > level : x < level) ? static_cast<Olk16s>(value) : x; }
  void sse2(const Olk16s* a, Olk16s* d) const noexcept {
    const __m128i x = detail::loadu(a), l = _mm_set1_epi16(static_cast<short>(level));
    const __m128i beyond = IsGreater ? _mm_cmpgt_epi16(x, l) : _mm_cmpgt_epi16(l, x);
    detail::storeu(d, detail::select(beyond, _mm_set1_epi16(static_cast<short>(value)), x));
  }
};

// ---- two-sided -----------------------------------------------------------------------------------------

// !(x >= levelLT) (NaNs included) gives valueLT; otherwise x > levelGT gives valueGT.
template <class T>
struct TwoSided {
  T lt, vlt, gt, vgt;
  T operator()(T x) const noexcept { return !(x >= lt) ? vlt : (x > gt ? vgt : x); }
};

}  // namespace olks::math
