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

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/lanes.hpp"
#include "math/fp_policy.hpp"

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

namespace olks::math {

// ---- inverse with a magnitude floor, double precision ----------------------------------------------

inline bool normal_finite(double v) noexcept { return std::isnormal(v); }

// Level > 0: |x| > level gives 1/x, otherwise +-1/level (negative for a negative x). Pairs whose two
// magnitudes exceed the level share one division, r = 1/(x0*x1), giving x1*r and x0*r, but only where
// the product, r and both results are normal and finite (elsewhere each element is divided alone, so
// that 1e-200 with level 1e-300 gives 1e200, as the x87 with its exponent range gives).
inline void ownsThreshold_LTInv_64f(const Olk64f* x, Olk64f* d, std::ptrdiff_t n, double level) noexcept {
  const double inv = 1.0 / level;
  const auto one = [&](double v) { return std::fabs(v) > level ? 1.0 / v : (v < 0 ? -inv : inv); };
  std::ptrdiff_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const double a = detail::load_at(x, i), b = detail::load_at(x, i + 1);
    if (std::fabs(a) > level && std::fabs(b) > level) {
      const double p = a * b, r = 1.0 / p, ra = b * r, rb = a * r;
      if (normal_finite(p) && normal_finite(r) && normal_finite(ra) && normal_finite(rb)) {
        detail::store_at(d, i, ra);
        detail::store_at(d, i + 1, rb);
        continue;
      }
      detail::store_at(d, i, 1.0 / a);
      detail::store_at(d, i + 1, 1.0 / b);
    } else {
      detail::store_at(d, i, one(a));
      detail::store_at(d, i + 1, one(b));
    }
  }
  if (i < n) detail::store_at(d, i, one(detail::load_at(x, i)));
}

// Level 0: 1/x, +Inf for a zero of either sign (returns true when one was met). Groups of four share
// one division 1/P, P = (x0*x1)*(x2*x3), where every product, 1/P and every result is normal and
// finite; elsewhere each element is divided alone.
inline bool ownsInv_64f(const Olk64f* x, Olk64f* d, std::ptrdiff_t n) noexcept {
  bool zero = false;
  const auto one = [&](double v) {
    if (v == 0) { zero = true; return static_cast<double>(INFINITY); }
    return 1.0 / v;
  };
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const double x0 = detail::load_at(x, i), x1 = detail::load_at(x, i + 1), x2 = detail::load_at(x, i + 2), x3 = detail::load_at(x, i + 3);
    const double a = x0 * x1, b = x2 * x3, P = a * b, R = 1.0 / P;
    const double r0 = (x1 * b) * R, r1 = (x0 * b) * R, r2 = (x3 * a) * R, r3 = (x2 * a) * R;
    if (normal_finite(a) && normal_finite(b) && normal_finite(P) && normal_finite(R) && normal_finite(x1 * b) &&
        normal_finite(x0 * b) && normal_finite(x3 * a) && normal_finite(x2 * a) && normal_finite(r0) &&
        normal_finite(r1) && normal_finite(r2) && normal_finite(r3)) {
      detail::store_at(d, i, r0); detail::store_at(d, i + 1, r1); detail::store_at(d, i + 2, r2); detail::store_at(d, i + 3, r3);
    } else {
      detail::store_at(d, i, one(x0)); detail::store_at(d, i + 1, one(x1)); detail::store_at(d, i + 2, one(x2)); detail::store_at(d, i + 3, one(x3));
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, one(detail::load_at(x, i)));
  return zero;
}

}  // namespace olks::math

namespace olks::math {

// ---- complex double precision ---------------------------------------------------------------------

// A double step whose operands and result lie in the normal range (or are zero) rounds on SSE2 as on
// the x87 with 53-bit significands; an element whose p = re^2 + im^2, level^2 or a result leaves that
// range is redone on the x87 (X87AsMxcsr), whose exponent range holds them.
inline bool in_range(double v) noexcept { return v == 0 || std::isnormal(v); }

template <class Elem>
Olk64fc complex_step(Elem&& elem) noexcept {
  const Olk64fc r = elem.template operator()<double>();
  if (r.re == r.re && r.im == r.im && in_range(r.re) && in_range(r.im) && elem.ranges_ok) return r;
  const detail::X87AsMxcsr x87;
  return elem.template operator()<long double>();
}

// One element of the magnitude clamp, with working type F; ranges_ok tells whether the double run
// stayed in range.
template <bool IsGreater>
struct ClampElem {
  Olk64fc z;
  double level;
  bool ranges_ok = true;
  template <class F> Olk64fc operator()() noexcept {
    const F re = arg<F>(z.re), im = z.im, l = level;
    const F p = re * re + im * im, l2 = l * l;
    if constexpr (std::is_same_v<F, double>) ranges_ok = in_range(p) && in_range(l2);
    if (IsGreater ? !(p > l2) : !(p < l2)) return z;
    if (!IsGreater && p == 0) return {level, 0.0};
    const F s = std::sqrt(l2 / p);
    if constexpr (std::is_same_v<F, double>) ranges_ok = ranges_ok && in_range(l2 / p) && in_range(s);
    return {static_cast<double>(re * s), static_cast<double>(im * s)};
  }
};

// Clamp of the magnitude: p < level^2 (p > level^2 for the greater rule) takes the magnitude level,
// both parts times sqrt(level^2 / p); under the less-than rule (0, 0) becomes (level, 0).
template <bool IsGreater>
struct Clamp64fc {
  double level;
  Olk64fc operator()(Olk64fc z) const noexcept { return complex_step(ClampElem<IsGreater>{z, level}); }
};

// Replacement by a value: p < level^2 (LTVal) or p > level^2 (GTVal).
template <bool IsGreater>
struct Val64fc {
  double level;
  Olk64fc value;
  Olk64fc operator()(Olk64fc z) const noexcept {
    const auto beyond = [&]<class F>() {
      const F re = arg<F>(z.re), im = z.im, l = level;
      const F p = re * re + im * im, l2 = l * l;
      return IsGreater ? p > l2 : p < l2;
    };
    const double p = z.re * z.re + z.im * z.im, l2 = level * level;
    bool b;
    if (in_range(p) && in_range(l2)) {
      b = beyond.template operator()<double>();
    } else {
      const detail::X87AsMxcsr x87;
      b = beyond.template operator()<long double>();
    }
    return b ? value : z;
  }
};

// Inverse with a magnitude floor: |z| > level gives (re, -im)/p, 0 < |z| <= level gives
// (re, -im)/(|z| level) (the test |z| <= level as 1/p >= 1/level^2, the factor sqrt((1/p)(1/level^2))),
// (0, 0) gives (1/level, 0), or (+Inf, 0) for level 0 (counted). Groups of four nonzero elements
// share one division 1/(p0 p1 p2 p3) where every product and reciprocal is normal; otherwise each
// element divides alone.
template <class F>
Olk64fc inv_elem(Olk64fc z, F ip, double level, F il2) noexcept {
  const F re = arg<F>(z.re), im = z.im;
  if (level > 0 && ip >= il2) {
    const F s = std::sqrt(ip * il2);
    return {static_cast<double>(re * s), static_cast<double>(-im * s)};
  }
  return {static_cast<double>(re * ip), static_cast<double>(-im * ip)};
}

struct InvElem {
  Olk64fc z;
  double level;
  bool ranges_ok = true;
  template <class F> Olk64fc operator()() noexcept {
    const F re = arg<F>(z.re), im = z.im, l = level;
    const F p = re * re + im * im, ip = F(1) / p, il2 = l > 0 ? F(1) / (l * l) : F(0);
    if constexpr (std::is_same_v<F, double>) ranges_ok = in_range(p) && in_range(ip) && (l == 0 || (in_range(l * l) && in_range(il2)));
    return inv_elem<F>(z, ip, level, il2);
  }
};

inline bool ownsThreshold_LTInv_64fc(const Olk64fc* x, Olk64fc* d, std::ptrdiff_t n, double level) noexcept {
  bool zero = false;
  const double il2 = level > 0 ? 1.0 / (level * level) : 0.0;
  const bool il2_ok = level == 0 || (in_range(level * level) && in_range(il2));
  const auto alone = [&](Olk64fc z) -> Olk64fc {
    if (z.re == 0 && z.im == 0) {
      if (level > 0) return {1.0 / level, 0.0};
      zero = true;
      return {static_cast<double>(INFINITY), 0.0};
    }
    return complex_step(InvElem{z, level});
  };
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    double p[4];
    bool ok = il2_ok;
    for (int k = 0; k < 4; ++k) {
      const auto v = detail::load_at(x, i + k);
      p[k] = v.re * v.re + v.im * v.im;
      ok = ok && std::isnormal(p[k]);
    }
    if (ok) {
      const double a = p[0] * p[1], b = p[2] * p[3], P = a * b, R = 1.0 / P;
      const double ip[4] = {(p[1] * b) * R, (p[0] * b) * R, (p[3] * a) * R, (p[2] * a) * R};
      ok = std::isnormal(a) && std::isnormal(b) && std::isnormal(P) && std::isnormal(R);
      for (int k = 0; k < 4 && ok; ++k) ok = std::isnormal(ip[k]) && std::isnormal(p[k ^ 1] * (k < 2 ? b : a));
      if (ok) {
        Olk64fc r[4];
        for (int k = 0; k < 4 && ok; ++k) {
          r[k] = inv_elem<double>(detail::load_at(x, i + k), ip[k], level, il2);
          ok = in_range(r[k].re) && in_range(r[k].im);
        }
        if (ok) { for (int k = 0; k < 4; ++k) detail::store_at(d, i + k, r[k]); continue; }
      }
    }
    for (int k = 0; k < 4; ++k) detail::store_at(d, i + k, alone(detail::load_at(x, i + k)));
  }
  for (; i < n; ++i) detail::store_at(d, i, alone(detail::load_at(x, i)));
  return zero;
}

}  // namespace olks::math

namespace olks::math {

// ---- 16-bit and single-precision complex -----------------------------------------------------------

// Exact p = re^2 + im^2 of a 16-bit complex element; (-32768, -32768) gives 2^31, above every level^2.
inline std::int64_t power_16sc(Olk16sc z) noexcept { return std::int64_t{z.re} * z.re + std::int64_t{z.im} * z.im; }

template <bool IsGreater>
struct Val16sc {
  std::int64_t level2;
  Olk16sc value;
  Olk16sc operator()(Olk16sc z) const noexcept {
    const std::int64_t p = power_16sc(z);
    return (IsGreater ? p > level2 : p < level2) ? value : z;
  }
};

// Single precision: p = re*re + im*im and level*level rounded to single, compared.
template <bool IsGreater>
struct Val32fc {
  float level2;
  Olk32fc value;
  Olk32fc operator()(Olk32fc z) const noexcept {
    const float p = z.re * z.re + z.im * z.im;
    return (IsGreater ? p > level2 : p < level2) ? value : z;
  }
};

// Magnitude clamp of 16-bit complex data for a level above 0, run while the MXCSR rounds toward zero
// (greater rule) or upward (less rule) for every step: s = level / sqrt(p); greater: each part c
// becomes c*s + sign(c)*2^-37 truncated; less: |c|*s - 2^-33 rounded upward, with the sign of c; an
// all-zero element becomes (level, 0) under the less rule. Results never exceed the level.
template <bool IsGreater>
struct Clamp16sc {
  Olk16s level;
  Olk16sc operator()(Olk16sc z) const noexcept {
    const std::int64_t p = power_16sc(z), l2 = std::int64_t{level} * level;
    if (!IsGreater && p == 0) return {level, 0};
    if (IsGreater ? !(p > l2) : !(p < l2)) return z;
    const double s = static_cast<double>(level) / std::sqrt(static_cast<double>(p));
    const auto part = [&](Olk16s c) -> Olk16s {
      if constexpr (IsGreater) {
        const double v = c * s + (c < 0 ? -0x1p-37 : 0x1p-37);
        return static_cast<Olk16s>(_mm_cvttsd_si32(_mm_set_sd(v)));
      } else {
        const double m = std::fabs(static_cast<double>(c)) * s - 0x1p-33;
        const int r = _mm_cvtsd_si32(_mm_set_sd(m));
        return static_cast<Olk16s>(c < 0 ? -r : r);
      }
    };
    return {part(z.re), part(z.im)};
  }
};

}  // namespace olks::math

// ---- single precision by estimates -------------------------------------------------------------------
// Reciprocals and magnitude factors from the SSE reciprocal (square-root) approximation refined by one
// Newton step, four lanes at a time. A group of four runs as a whole: a group holding a special value
// divides, or is computed in double precision, as a whole. Groups start at the first element; a tail
// of three is a pair (each value twice) then a single element (four times); the real inverse tests
// blocks of eight. Results are within a few
// units in the last place of the exact ones, not pinned to the bit.
namespace olks::math {

inline __m128 abs_ps(__m128 x) noexcept { return _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF))); }
inline __m128 sign_ps(__m128 x) noexcept { return _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(int(0x80000000u)))); }
inline __m128 blend_ps(__m128 m, __m128 a, __m128 b) noexcept { return _mm_or_ps(_mm_and_ps(m, a), _mm_andnot_ps(m, b)); }
// Lanes of x that are finite.
inline __m128 finite_ps(__m128 x) noexcept { return _mm_cmplt_ps(abs_ps(x), _mm_set1_ps(INFINITY)); }

// Real inverse, level > 0: y = max(|x|, level) with the sign of x (a NaN gives +-level), then
// r (2 - y r); a group with an infinite y or a y whose estimate is infinite (a subnormal level)
// divides 1 / y instead. An estimate of zero (|y| from about 2^126) gives a zero of the sign of y.
inline __m128 inv_group_32f(__m128 x, __m128 level) noexcept {
  const __m128 y = _mm_or_ps(_mm_max_ps(abs_ps(x), level), sign_ps(x));
  const __m128 r = _mm_rcp_ps(y);
  const __m128 t = _mm_mul_ps(y, r);
  if (_mm_movemask_ps(finite_ps(t)) != 0xF) return _mm_div_ps(_mm_set1_ps(1.0f), y);
  return _mm_mul_ps(r, _mm_sub_ps(_mm_set1_ps(2.0f), t));
}
// Level 0: r (2 - x r); a group with a lane whose x r is not finite (a zero, an infinity, a NaN or a
// subnormal element) divides 1 / x, which gives +-Inf for +-0 and raises the division-by-zero flag.
inline __m128 inv_group_zero_32f(__m128 x) noexcept {
  const __m128 r = _mm_rcp_ps(x);
  const __m128 t = _mm_mul_ps(x, r);
  if (_mm_movemask_ps(finite_ps(t)) != 0xF) return _mm_div_ps(_mm_set1_ps(1.0f), x);
  return _mm_mul_ps(r, _mm_sub_ps(_mm_set1_ps(2.0f), t));
}

// Blocks of eight: one test for the eight lanes, and the whole block divides when it fails.
template <bool Zero>
inline void inv_blocks_32f(const Olk32f* s, Olk32f* d, std::ptrdiff_t n8, __m128 level) noexcept {
  const __m128 two = _mm_set1_ps(2.0f);
  for (std::ptrdiff_t i = 0; i < n8; i += 8) {
    __m128 y0 = _mm_loadu_ps(s + i), y1 = _mm_loadu_ps(s + i + 4);
    if constexpr (!Zero) {
      y0 = _mm_or_ps(_mm_max_ps(abs_ps(y0), level), sign_ps(y0));
      y1 = _mm_or_ps(_mm_max_ps(abs_ps(y1), level), sign_ps(y1));
    }
    const __m128 r0 = _mm_rcp_ps(y0), r1 = _mm_rcp_ps(y1);
    const __m128 t0 = _mm_mul_ps(y0, r0), t1 = _mm_mul_ps(y1, r1);
    if (_mm_movemask_ps(_mm_and_ps(finite_ps(t0), finite_ps(t1))) != 0xF) {
      _mm_storeu_ps(d + i, _mm_div_ps(_mm_set1_ps(1.0f), y0));
      _mm_storeu_ps(d + i + 4, _mm_div_ps(_mm_set1_ps(1.0f), y1));
      continue;
    }
    _mm_storeu_ps(d + i, _mm_mul_ps(r0, _mm_sub_ps(two, t0)));
    _mm_storeu_ps(d + i + 4, _mm_mul_ps(r1, _mm_sub_ps(two, t1)));
  }
}

// Returns true when level 0 met a zero (the division-by-zero flag of the run). The caller's MXCSR,
// control bits and flags, is exactly as before at the end; exceptions are masked for the run. Blocks
// of eight, then a group of four, a pair (each value twice) and a single element (four times).
inline bool ownsThreshold_LTInv_32f(float level, const Olk32f* s, Olk32f* d, std::ptrdiff_t n) noexcept {
  const std::uint32_t caller = _mm_getcsr();
  _mm_setcsr((caller | 0x1F80u) & ~0x3Fu);
  __asm__ __volatile__("" : : : "memory");
  const bool zero = level == 0;
  const __m128 lv = _mm_set1_ps(level);
  const std::ptrdiff_t n8 = n & ~std::ptrdiff_t{7};
  if (zero) inv_blocks_32f<true>(s, d, n8, lv);
  else inv_blocks_32f<false>(s, d, n8, lv);
  auto group = [&](__m128 x) { return zero ? inv_group_zero_32f(x) : inv_group_32f(x, lv); };
  std::ptrdiff_t i = n8;
  if (n - i >= 4) { _mm_storeu_ps(d + i, group(_mm_loadu_ps(s + i))); i += 4; }
  if (n - i >= 2) {
    const __m128 r = group(_mm_setr_ps(detail::load_at(s, i), detail::load_at(s, i + 1), detail::load_at(s, i), detail::load_at(s, i + 1)));
    _mm_storel_pi(reinterpret_cast<__m64*>(d + i), r);
    i += 2;
  }
  if (i < n) detail::store_at(d, i, _mm_cvtss_f32(group(_mm_set1_ps(detail::load_at(s, i)))));
  __asm__ __volatile__("" : : : "memory");
  const bool met = (_mm_getcsr() & 0x4u) != 0;
  _mm_setcsr(caller);
  return met;
}

// Four complex values as four real and four imaginary parts.
struct CGroup { __m128 re, im; };

template <class Group>  // Group: (CGroup&) -> bool, true when the values changed
inline void complex_groups_32f(const Olk32fc* s, Olk32fc* d, std::ptrdiff_t n, Group&& group) noexcept {
  const float* sf = reinterpret_cast<const float*>(s);
  float* df = reinterpret_cast<float*>(d);
  const bool copy = s != d;
  std::ptrdiff_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128 a = _mm_loadu_ps(sf + 2 * i), b = _mm_loadu_ps(sf + 2 * i + 4);
    CGroup g{_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))};
    if (group(g) || copy) {
      _mm_storeu_ps(df + 2 * i, _mm_unpacklo_ps(g.re, g.im));
      _mm_storeu_ps(df + 2 * i + 4, _mm_unpackhi_ps(g.re, g.im));
    }
  }
  if (n - i >= 2) {  // a pair, each value twice
    const Olk32fc u = detail::load_at(s, i), v = detail::load_at(s, i + 1);
    CGroup g{_mm_setr_ps(u.re, v.re, u.re, v.re), _mm_setr_ps(u.im, v.im, u.im, v.im)};
    group(g);
    _mm_storeu_ps(df + 2 * i, _mm_unpacklo_ps(g.re, g.im));
    i += 2;
  }
  if (i < n) {
    const Olk32fc u = detail::load_at(s, i);
    CGroup g{_mm_set1_ps(u.re), _mm_set1_ps(u.im)};
    group(g);
    _mm_storel_pi(reinterpret_cast<__m64*>(df + 2 * i), _mm_unpacklo_ps(g.re, g.im));
  }
}

// Lanes whose parts are both finite but whose single-precision p (or another operand of the estimate)
// lies outside the normal range: these groups are computed in double precision instead.
inline bool off_range(__m128 finite_in, __m128 v) noexcept {
  const __m128 av = abs_ps(v);
  const __m128 bad = _mm_or_ps(_mm_cmpeq_ps(av, _mm_set1_ps(INFINITY)),
                               _mm_and_ps(_mm_cmpgt_ps(av, _mm_setzero_ps()), _mm_cmplt_ps(av, _mm_set1_ps(1.17549435e-38f))));
  return _mm_movemask_ps(_mm_and_ps(finite_in, bad)) != 0;
}
inline __m128 finite_parts(const CGroup& g) noexcept { return _mm_and_ps(finite_ps(g.re), finite_ps(g.im)); }

template <class PerLane>  // PerLane: (double re, double im, float& ore, float& oim)
inline void group_in_double(CGroup& g, PerLane&& lane) noexcept {
  alignas(16) float re[4], im[4];
  _mm_store_ps(re, g.re);
  _mm_store_ps(im, g.im);
  for (int l = 0; l < 4; ++l) lane(double{re[l]}, double{im[l]}, re[l], im[l]);
  g.re = _mm_load_ps(re);
  g.im = _mm_load_ps(im);
}

inline __m128 mag2_ps(const CGroup& g) noexcept { return _mm_add_ps(_mm_mul_ps(g.re, g.re), _mm_mul_ps(g.im, g.im)); }

// Complex clamp, level > 0, l2 = fl(level^2), h = fl(level / 2). Selected: greater L2 < p, less
// !(L2 <= p) (NaN); under less, p = 0 leaves the selection and its real part gets level added. The
// factor is (y h)(3 - (q y) y), y the estimate of 1/sqrt(q), q = p where selected and L2 elsewhere.
template <bool IsGreater>
inline bool clamp_group_32fc(CGroup& g, float level, float l2, float h) noexcept {
  const __m128 L2 = _mm_set1_ps(l2);
  const __m128 p = mag2_ps(g);
  __m128 sel = IsGreater ? _mm_cmplt_ps(L2, p) : _mm_xor_ps(_mm_cmple_ps(L2, p), _mm_castsi128_ps(_mm_set1_epi32(-1)));
  if (_mm_movemask_ps(sel) == 0) return false;
  const __m128 fin = finite_parts(g);
  if (off_range(fin, p) || !(l2 >= 1.17549435e-38f && l2 < INFINITY)) {
    const double lv = level, lv2 = lv * lv;
    group_in_double(g, [&](double re, double im, float& ore, float& oim) {
      const double pd = re * re + im * im;
      const bool s = IsGreater ? pd > lv2 : !(lv2 <= pd);
      if (!s) return;
      if (pd == 0) { ore = static_cast<float>(lv); return; }  // less only: (level, 0) (imaginary +-0 kept)
      const double f = lv / std::sqrt(pd);
      ore = static_cast<float>(re * f);
      oim = static_cast<float>(im * f);
    });
    return true;
  }
  if constexpr (!IsGreater) {
    const __m128 z = _mm_and_ps(sel, _mm_cmpeq_ps(p, _mm_setzero_ps()));
    sel = _mm_andnot_ps(z, sel);
    g.re = _mm_add_ps(g.re, _mm_and_ps(z, _mm_set1_ps(level)));
  }
  const __m128 q = blend_ps(sel, p, L2);
  const __m128 y = _mm_rsqrt_ps(q);
  const __m128 t = _mm_mul_ps(_mm_mul_ps(q, y), y);
  const __m128 f = _mm_mul_ps(_mm_mul_ps(y, _mm_set1_ps(h)), _mm_sub_ps(_mm_set1_ps(3.0f), t));
  g.re = _mm_mul_ps(g.re, f);
  g.im = _mm_mul_ps(g.im, f);
  return true;
}

// Level 0 is the caller's: greater sets every element to (0, 0), less leaves (copies) them.
inline void ownsThreshold_32fc(const Olk32fc* s, Olk32fc* d, std::ptrdiff_t n, float level, bool greater) noexcept {
  const float l2 = level * level, h = 0.5f * level;
  if (greater) complex_groups_32f(s, d, n, [&](CGroup& g) { return clamp_group_32fc<true>(g, level, l2, h); });
  else complex_groups_32f(s, d, n, [&](CGroup& g) { return clamp_group_32fc<false>(g, level, l2, h); });
}

// Complex inverse, level > 0: not below (L2 <= p): conj(z) r (2 - p r), r the estimate of 1/p; below:
// conj(z) s with s = t (3 - (p L2) t t) / 2, t the estimate of 1/sqrt(p L2), a zero taking p = 1 and
// re = +-1. The imaginary part is negated as 0 - im.
inline void inv_group_32fc(CGroup& g, float level, float l2) noexcept {
  const __m128 L2 = _mm_set1_ps(l2), one = _mm_set1_ps(1.0f);
  __m128 p = mag2_ps(g);
  const __m128 below = _mm_xor_ps(_mm_cmple_ps(L2, p), _mm_castsi128_ps(_mm_set1_epi32(-1)));
  const __m128 zero = _mm_cmpeq_ps(p, _mm_setzero_ps());
  p = blend_ps(zero, one, p);
  const __m128 re = blend_ps(zero, _mm_or_ps(one, sign_ps(g.re)), g.re);
  const __m128 pl = _mm_mul_ps(p, L2);
  const __m128 fin = finite_parts(g);
  if (off_range(fin, p) || off_range(_mm_and_ps(fin, below), pl) || (_mm_movemask_ps(_mm_and_ps(_mm_and_ps(fin, below), _mm_cmpeq_ps(pl, _mm_setzero_ps()))) != 0)) {
    const double lv = level;
    group_in_double(g, [&](double r, double i, float& ore, float& oim) {
      const double pd = r * r + i * i;
      double f;
      if (pd == 0) { ore = static_cast<float>(std::copysign(1.0, r) / lv); oim = 0.0f; return; }
      f = (lv * lv <= pd) ? 1.0 / pd : 1.0 / (std::sqrt(pd) * lv);
      ore = static_cast<float>(r * f);
      oim = static_cast<float>((0.0 - i) * f);
    });
    return;
  }
  const __m128 r = _mm_rcp_ps(p);
  const __m128 q = _mm_mul_ps(r, _mm_sub_ps(_mm_set1_ps(2.0f), _mm_mul_ps(p, r)));
  __m128 f = q;
  if (_mm_movemask_ps(below) != 0) {
    const __m128 t = _mm_rsqrt_ps(pl);
    const __m128 s = _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(0.5f), t), _mm_sub_ps(_mm_set1_ps(3.0f), _mm_mul_ps(_mm_mul_ps(pl, t), t)));
    f = blend_ps(below, s, q);
  }
  g.re = _mm_mul_ps(re, f);
  g.im = _mm_mul_ps(_mm_sub_ps(_mm_setzero_ps(), g.im), f);
}

// Level 0: conj(z) r (2 - p r); p = 0 takes 2 for the estimate and its real result becomes an
// infinity of the sign of re (imaginary +0); returns true when such a lane was met.
inline bool inv_group_zero_32fc(CGroup& g) noexcept {
  const __m128 p0 = mag2_ps(g);
  const __m128 zero = _mm_cmpeq_ps(p0, _mm_setzero_ps());
  if (off_range(finite_parts(g), p0)) {
    bool met = false;
    group_in_double(g, [&](double r, double i, float& ore, float& oim) {
      const double pd = r * r + i * i;
      if (pd == 0) { ore = std::copysign(INFINITY, static_cast<float>(r)); oim = 0.0f; met = true; return; }
      ore = static_cast<float>(r / pd);
      oim = static_cast<float>((0.0 - i) / pd);
    });
    return met;
  }
  const __m128 p = blend_ps(zero, _mm_set1_ps(2.0f), p0);
  const __m128 r = _mm_rcp_ps(p);
  const __m128 q = _mm_mul_ps(r, _mm_sub_ps(_mm_set1_ps(2.0f), _mm_mul_ps(p, r)));
  const __m128 inf = _mm_or_ps(_mm_set1_ps(INFINITY), sign_ps(g.re));
  g.re = blend_ps(zero, inf, _mm_mul_ps(g.re, q));
  g.im = _mm_mul_ps(_mm_sub_ps(_mm_setzero_ps(), g.im), q);
  return _mm_movemask_ps(zero) != 0;
}

inline bool ownsThreshold_LTInv_32fc(float level, const Olk32fc* s, Olk32fc* d, std::ptrdiff_t n) noexcept {
  bool met = false;
  if (level == 0) {
    complex_groups_32f(s, d, n, [&](CGroup& g) { met |= inv_group_zero_32fc(g); return true; });
  } else {
    const float l2 = level * level;
    complex_groups_32f(s, d, n, [&](CGroup& g) { inv_group_32fc(g, level, l2); return true; });
  }
  return met;
}

}  // namespace olks::math
