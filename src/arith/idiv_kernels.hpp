// Integer division rules. Each quotient is formed in floating point, times 2^-s, then rounded to an
// integer and saturated to the element type:
// - 8u, 16s (element-wise, by a constant) and the reversed 16u form: single-precision operations in
//   the order of each rule; the by-constant forms multiply by c = 1/val rounded to single.
// - 32s and complex 16-bit: double-precision operations. Their operands are exact integers, so the
//   x87's wider exponent range can matter only through 2^-s; the rules clamp s to a range that
//   already saturates or zeroes every quotient, so double precision gives the same values.
// The scale factor is clamped the same way in every rule: beyond the clamp every nonzero quotient
// saturates (s very negative) or rounds to 0 (s very positive), and a zero quotient stays 0.
// Rounding is to nearest with ties to even, computed exactly from the truncated value and the
// fraction, so it never depends on the caller's rounding mode; 32s recognises a tie only where the
// away-from-zero neighbour is a single-precision value, and then moves it toward zero for s >= 0 and
// to the even neighbour for s < 0. The element-wise forms report a zero divisor through *zero and
// store a fixed value by the sign of the dividend (the type's maximum, minimum or 0).
// SSE2 blocks (8u, 16s, 16u) run the same single-precision operations in four-float lanes and give
// the scalar rule's bits; a zero divisor is replaced by 1 in its lane, whose result is then overridden.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/lanes.hpp"

namespace olks::arith {

namespace div_detail {

// Scale factors beyond +-kClamp give the same results as +-kClamp for every rule of this family.
inline constexpr int kClamp = 64;
inline int clamp_scale(int s) noexcept { return s < -kClamp ? -kClamp : (s > kClamp ? kClamp : s); }

inline float pow2f(int e) noexcept { return std::ldexp(1.0f, e); }  // exact for |e| <= 64
inline double pow2(int e) noexcept { return std::ldexp(1.0, e); }

template <class T> constexpr float lo_f = static_cast<float>(std::numeric_limits<T>::min());
template <class T> constexpr float hi_f = static_cast<float>(std::numeric_limits<T>::max());

// Nearest integer of q (|q| < 2^23 for float, < 2^31 for double), ties to even. The fraction
// q - trunc(q) is exact, so no rounding mode enters.
template <class F>
inline int round_even(F q) noexcept {
  int t;
  if constexpr (std::is_same_v<F, float>) t = _mm_cvttss_si32(_mm_set_ss(q));
  else t = _mm_cvttsd_si32(_mm_set_sd(q));
  const F f = std::fabs(q - static_cast<F>(t));
  const int step = f > F(0.5) || (f == F(0.5) && (t & 1));
  return q < 0 ? t - step : t + step;
}

// q clamped to T's range, then rounded.
template <class T, class F>
inline T round_sat(F q) noexcept {
  using L = std::numeric_limits<T>;
  const F lo = static_cast<F>(L::min()), hi = static_cast<F>(L::max());
  return static_cast<T>(round_even(q < lo ? lo : (q > hi ? hi : q)));
}

// The fixed value of a zero divisor: by the sign of the dividend.
template <class T, class N>
constexpr T by_sign(N n) noexcept {
  using L = std::numeric_limits<T>;
  return n > 0 ? L::max() : (n < 0 ? L::min() : T{0});
}

// ---- four-float lanes ------------------------------------------------------------------------------

inline __m128i round_even(__m128 q) noexcept {
  const __m128i t = _mm_cvttps_epi32(q);
  const __m128 f = _mm_and_ps(_mm_sub_ps(q, _mm_cvtepi32_ps(t)), _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128i odd = _mm_srai_epi32(_mm_slli_epi32(t, 31), 31);
  const __m128i away = _mm_or_si128(_mm_castps_si128(_mm_cmpgt_ps(f, half)),
                                    _mm_and_si128(_mm_castps_si128(_mm_cmpeq_ps(f, half)), odd));
  const __m128i neg = _mm_srai_epi32(_mm_castps_si128(q), 31);
  const __m128i step = _mm_and_si128(away, _mm_set1_epi32(1));
  return _mm_add_epi32(t, _mm_sub_epi32(_mm_xor_si128(step, neg), neg));
}

template <class T>
inline __m128i round_sat(__m128 q) noexcept {
  return round_even(_mm_min_ps(_mm_max_ps(q, _mm_set1_ps(lo_f<T>)), _mm_set1_ps(hi_f<T>)));
}

// 16 bytes of T as 32-bit lanes (zero- or sign-extended), and back (values already in T's range).
template <class T> constexpr int kGroups = 4 / static_cast<int>(sizeof(T));
template <class T> struct Groups {
  __m128i v[kGroups<T>];
  __m128i& operator[](int i) noexcept { return v[i]; }
  const __m128i& operator[](int i) const noexcept { return v[i]; }
};

template <class T>
inline Groups<T> widen(__m128i v) noexcept {
  const __m128i z = _mm_setzero_si128();
  if constexpr (std::is_same_v<T, Olk8u>) {
    const __m128i lo = _mm_unpacklo_epi8(v, z), hi = _mm_unpackhi_epi8(v, z);
    return {{_mm_unpacklo_epi16(lo, z), _mm_unpackhi_epi16(lo, z), _mm_unpacklo_epi16(hi, z), _mm_unpackhi_epi16(hi, z)}};
  } else if constexpr (std::is_same_v<T, Olk16u>) {
    return {{_mm_unpacklo_epi16(v, z), _mm_unpackhi_epi16(v, z)}};
  } else {
    return {{_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16), _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)}};
  }
}

template <class T>
inline __m128i narrow(const Groups<T>& g) noexcept {
  if constexpr (std::is_same_v<T, Olk8u>) {
    return _mm_packus_epi16(_mm_packs_epi32(g[0], g[1]), _mm_packs_epi32(g[2], g[3]));
  } else if constexpr (std::is_same_v<T, Olk16u>) {
    // No unsigned 32-to-16 pack: offset into the signed range, pack, offset back.
    const __m128i o = _mm_set1_epi32(32768);
    return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(g[0], o), _mm_sub_epi32(g[1], o)), _mm_set1_epi16(-32768));
  } else {
    return _mm_packs_epi32(g[0], g[1]);
  }
}


// Lanes whose divisor is 0 get by_sign of their dividend; any such lane raises *zero.
template <class T>
inline __m128i zero_divisor_lanes(__m128i r, __m128i dz, __m128i n, bool* zero) noexcept {
  if (_mm_movemask_epi8(dz) == 0) return r;
  *zero = true;
  using L = std::numeric_limits<T>;
  const __m128i z = _mm_setzero_si128();
  const __m128i v = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(n, z), _mm_set1_epi32(L::max())),
                                 _mm_and_si128(_mm_cmplt_epi32(n, z), _mm_set1_epi32(L::min())));
  return _mm_or_si128(_mm_and_si128(dz, v), _mm_andnot_si128(dz, r));
}

}  // namespace div_detail

// d = n / v * 2^-s for 8u and 16s, v the divisor (first operand), n the dividend (second operand).
// s > 0: n / (v * 2^s); s < 0: (n / v) * 2^-s for 16s, (n * 2^-s) / v for 8u.
template <class T>
struct DivSfs {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = 2 * kLanes;
  int s;
  float k;
  bool* zero;
  DivSfs(int scale, bool* z) noexcept
      : s(div_detail::clamp_scale(scale)), k(div_detail::pow2f(s < 0 ? -s : s)), zero(z) {}

  float quotient(float n, float v) const noexcept {
    if (s > 0) return n / (v * k);
    if (s < 0) return std::is_same_v<T, Olk8u> ? (n * k) / v : (n / v) * k;
    return n / v;
  }
  __m128 quotient(__m128 n, __m128 v) const noexcept {
    const __m128 kk = _mm_set1_ps(k);
    if (s > 0) return _mm_div_ps(n, _mm_mul_ps(v, kk));
    if (s < 0) return std::is_same_v<T, Olk8u> ? _mm_div_ps(_mm_mul_ps(n, kk), v) : _mm_mul_ps(_mm_div_ps(n, v), kk);
    return _mm_div_ps(n, v);
  }

  T operator()(T v, T n) const noexcept {
    if (v == 0) {
      *zero = true;
      return div_detail::by_sign<T>(n);
    }
    return div_detail::round_sat<T>(quotient(static_cast<float>(n), static_cast<float>(v)));
  }
  void sse2(const T* v, const T* n, T* d) const noexcept {
    using namespace div_detail;
    const auto gv = widen<T>(detail::loadu(v)), gn = widen<T>(detail::loadu(n));
    Groups<T> r;
    for (int i = 0; i < kGroups<T>; ++i) {
      const __m128i dz = _mm_cmpeq_epi32(gv[i], _mm_setzero_si128());
      const __m128 fv = _mm_cvtepi32_ps(_mm_or_si128(gv[i], _mm_and_si128(dz, _mm_set1_epi32(1))));
      r[i] = zero_divisor_lanes<T>(round_sat<T>(quotient(_mm_cvtepi32_ps(gn[i]), fv)), dz, gn[i], zero);
    }
    detail::storeu(d, narrow<T>(r));
  }
};

// d = x * (c * 2^-s), c = 1/val rounded to single (8u and 16s by a nonzero constant).
template <class T>
struct DivCSfs {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = 2 * kLanes;
  float k;
  DivCSfs(T val, int s) noexcept
      : k((1.0f / static_cast<float>(val)) * div_detail::pow2f(-div_detail::clamp_scale(s))) {}
  T operator()(T x) const noexcept { return div_detail::round_sat<T>(static_cast<float>(x) * k); }
  void sse2(const T* x, T* d) const noexcept {
    using namespace div_detail;
    const auto g = widen<T>(detail::loadu(x));
    Groups<T> r;
    for (int i = 0; i < kGroups<T>; ++i) r[i] = round_sat<T>(_mm_mul_ps(_mm_cvtepi32_ps(g[i]), _mm_set1_ps(k)));
    detail::storeu(d, narrow<T>(r));
  }
};

// d = val / x for 16u, val nonzero; x = 0 gives 65535 and raises *zero.
struct DivCRev16u {
  static constexpr int kLanes = 8, kMinSimd = 16;
  Olk16u val;
  bool* zero;
  Olk16u operator()(Olk16u x) const noexcept {
    if (x == 0) {
      *zero = true;
      return 65535;
    }
    return div_detail::round_sat<Olk16u>(static_cast<float>(val) / static_cast<float>(x));
  }
  void sse2(const Olk16u* x, Olk16u* d) const noexcept {
    using namespace div_detail;
    const auto g = widen<Olk16u>(detail::loadu(x));
    const __m128i n = _mm_set1_epi32(val);
    Groups<Olk16u> r;
    for (int i = 0; i < 2; ++i) {
      const __m128i dz = _mm_cmpeq_epi32(g[i], _mm_setzero_si128());
      const __m128 fx = _mm_cvtepi32_ps(_mm_or_si128(g[i], _mm_and_si128(dz, _mm_set1_epi32(1))));
      r[i] = zero_divisor_lanes<Olk16u>(round_sat<Olk16u>(_mm_div_ps(_mm_cvtepi32_ps(n), fx)), dz, n, zero);
    }
    detail::storeu(d, narrow<Olk16u>(r));
  }
};

// The clamped scale factor of a double-precision rule, its 2^-s, and where a zero divisor is reported.
struct DoubleScaled {
  int s;
  double k;
  bool* zero;
  DoubleScaled(int scale, bool* z) noexcept : s(div_detail::clamp_scale(scale)), k(div_detail::pow2(-s)), zero(z) {}
};

// d = (n / v) * 2^-s for 32s in double precision; the tie rule of this form (see the file comment).
struct Div32sSfs : DoubleScaled {
  using DoubleScaled::DoubleScaled;
  Olk32s operator()(Olk32s v, Olk32s n) const noexcept {
    if (v == 0) {
      *zero = true;
      return div_detail::by_sign<Olk32s>(n);
    }
    double q = static_cast<double>(n) / v * k;
    q = q < -0x1p31 ? -0x1p31 : (q > 0x1p31 - 1 ? 0x1p31 - 1 : q);
    const int t = _mm_cvttsd_si32(_mm_set_sd(q));
    const double f = std::fabs(q - static_cast<double>(t));
    if (f < 0.5) return t;
    const int away = q < 0 ? t - 1 : t + 1;  // cannot overflow: q lies strictly inside the range here
    if (f > 0.5 || static_cast<double>(static_cast<float>(away)) != static_cast<double>(away)) return away;
    return s >= 0 || (away & 1) ? t : away;
  }
};

// Complex 16-bit element-wise: M = |v|^2, R = 2^-s / M, parts (n * conj(v)) * R, all exact integers
// until R; rounded with ties to even and saturated per part. A divisor 0 + 0i gives each part by the
// sign of the same part of the dividend.
struct Div16scSfs : DoubleScaled {
  using DoubleScaled::DoubleScaled;
  Olk16sc operator()(Olk16sc v, Olk16sc n) const noexcept {
    const std::int64_t m = std::int64_t{v.re} * v.re + std::int64_t{v.im} * v.im;
    if (m == 0) {
      *zero = true;
      return {div_detail::by_sign<Olk16s>(n.re), div_detail::by_sign<Olk16s>(n.im)};
    }
    const std::int64_t re = std::int64_t{n.re} * v.re + std::int64_t{n.im} * v.im;
    const std::int64_t im = std::int64_t{n.im} * v.re - std::int64_t{n.re} * v.im;
    const double r = k / static_cast<double>(m);
    return {div_detail::round_sat<Olk16s>(static_cast<double>(re) * r),
            div_detail::round_sat<Olk16s>(static_cast<double>(im) * r)};
  }
};

// Complex 16-bit by a constant v (not 0 + 0i): R = (1 / |v|^2) * 2^-s in double; each part is a
// single-precision sum of two exact products each rounded to single, times R, rounded to single.
struct DivC16scSfs {
  Olk16sc v;
  double r;
  DivC16scSfs(Olk16sc val, int s) noexcept
      : v(val),
        r(1.0 / static_cast<double>(std::int64_t{val.re} * val.re + std::int64_t{val.im} * val.im) *
          div_detail::pow2(-div_detail::clamp_scale(s))) {}
  Olk16sc operator()(Olk16sc x) const noexcept {
    const float re = static_cast<float>(v.re * x.re) + static_cast<float>(v.im * x.im);
    const float im = static_cast<float>(v.re * x.im) - static_cast<float>(x.re * v.im);
    return {div_detail::round_sat<Olk16s>(static_cast<float>(static_cast<double>(re) * r)),
            div_detail::round_sat<Olk16s>(static_cast<float>(static_cast<double>(im) * r))};
  }
};

}  // namespace olks::arith
