// Square-root rules. Internal; nothing here is exported.
//
// Double (ownsSqrt_64f): the correctly rounded root (sqrtpd, caller's rounding) of every value with the
// sign bit clear below +Inf; -0 gives -0 without a flag; every other value with the sign bit set gives
// the positive quiet NaN 0x7FF8000000000000 and raises the flag; +Inf and positive NaNs (signalling ones
// too) are copied unchanged. A block of two holding any of those goes through the scalar rule.
//
// Single (ownsSqrt_32f): the correctly rounded root (sqrtps) of every element; any element with the sign
// bit set raises the flag (-0 included: it gives -0; a negative number the default NaN 0xFFC00000). The
// invalid exception is masked for the call and the caller's MXCSR is loaded back exactly at the end.
// Blocks of four from index 0; results do not depend on the position.
//
// Complex (sqrt_complex, ownsSqrt_32fc): the principal root, real part >= 0, imaginary part with the
// sign of im (a zero im counting as positive), from a = re/2, b = im/2. Doubles in SSE2 double, the
// elements whose a^2 + b^2 leaves the double range on the x87 with 53-bit significands. Floats: four
// elements per block with reciprocal-square-root estimates refined once; lanes whose a^2 + b^2 is not
// a normal float take the double formula, rounded.
//
// Integers (scaled_root and the forms' rules): the nearest integer to sqrt(x) * 2^-sf, an exact half
// (positive sf only) to even, saturated, by exact integer roots; negative elements give 0.
//
// Cube roots: a rational approximation of degree four over four on a mantissa in [0.125, 1), double.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <climits>
#include <type_traits>
#include <emmintrin.h>

#include <cfloat>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/fpenv.hpp"

namespace olks::math {

using detail::Path;

inline double sqrt64_rule(double x, int& flag) noexcept {
  const auto b = std::bit_cast<std::uint64_t>(x);
  if (b >> 63) {
    if ((b << 1) == 0) return x;
    flag = 1;
    return std::bit_cast<double>(0x7FF8000000000000ull);
  }
  if ((b >> 52) == 0x7FF) return x;
  return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(x)));
}

// Returns 1 when some element had the sign bit set and was not -0. d may equal a.
template <Path P = Path::Simd>
inline int ownsSqrt_64f(const double* a, double* d, std::ptrdiff_t n) noexcept {
  int flag = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128d inf = _mm_set1_pd(HUGE_VAL);
    for (; i + 2 <= n; i += 2) {
      const __m128d x = _mm_loadu_pd(a + i);
      const int odd = _mm_movemask_pd(x) | _mm_movemask_pd(_mm_cmpnlt_pd(x, inf));  // sign, +Inf, NaN
      if (odd == 0) {
        _mm_storeu_pd(d + i, _mm_sqrt_pd(x));
      } else {
        detail::store_at(d, i, sqrt64_rule(detail::load_at(a, i), flag));
        detail::store_at(d, i + 1, sqrt64_rule(detail::load_at(a, i + 1), flag));
      }
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, sqrt64_rule(detail::load_at(a, i), flag));
  return flag;
}

// Returns nonzero when some element had the sign bit set. d may equal a.
template <Path P = Path::Simd>
inline int ownsSqrt_32f(const float* a, float* d, std::ptrdiff_t n) noexcept {
  const detail::MxcsrScope env;
  _mm_setcsr((env.saved() | 0x80u) & ~detail::kMxcsrInvalid);
  int signs = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) {
      const __m128 x = _mm_loadu_ps(a + i);
      signs |= _mm_movemask_ps(x);
      _mm_storeu_ps(d + i, _mm_sqrt_ps(x));
    }
  }
  for (; i < n; ++i) {
    const float x = detail::load_at(a, i);
    signs |= std::signbit(x) ? 1 : 0;
    detail::store_at(d, i, _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x))));
  }
  return signs;
}

// ---- complex ---------------------------------------------------------------------------------------

// The principal root from a = re/2, b = im/2 in working type F.
template <class F>
inline void sqrt_complex_in(F re, F im, F& x, F& y) noexcept {
  const F a = re / 2, b = im / 2;
  if (a != a || b != b) {
    x = y = a + b;  // a quiet NaN in both parts
  } else if (a > 0) {
    const F s = std::sqrt(a + std::sqrt(a * a + b * b));
    x = s; y = b / s;
  } else if (a < 0) {
    const F s = std::sqrt(std::sqrt(a * a + b * b) - a);
    const F t = b < 0 ? -s : s;
    x = b / t; y = t;
  } else if (b >= 0) {
    x = std::sqrt(b); y = x;
  } else {
    x = std::sqrt(-b); y = -x;
  }
}

// Parts whose squares leave the double range (or are subnormal) run on the x87 at 53 bits.
inline bool needs_x87_range(double re, double im) noexcept {
  const auto out = [](double v) {
    const double m = std::fabs(v);
    return m != 0 && (m > 1.3e154 || m < 1e-154);
  };
  return std::isfinite(re) && std::isfinite(im) && (out(re) || out(im));
}

inline void sqrt_complex(double re, double im, double& x, double& y) noexcept {
  if (!needs_x87_range(re, im)) { sqrt_complex_in(re, im, x, y); return; }
  const detail::X87Precision53 x87;
  long double lx, ly;
  sqrt_complex_in(detail::after_control_word(static_cast<long double>(re)), static_cast<long double>(im), lx, ly);
  x = static_cast<double>(lx);
  y = static_cast<double>(ly);
}

template <class C>
inline void ownsSqrt_64fc(const C* a, C* d, std::ptrdiff_t n) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    double x, y;
    const C z = detail::load_at(a, i);
    sqrt_complex(z.re, z.im, x, y);
    detail::store_at(d, i, C{x, y});
  }
}

namespace sqrt32fc {
inline float rsqrt(float v) noexcept { return _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(v))); }

// One element: the estimate form where a^2 + b^2 is a normal float, else the double formula.
template <class C>
inline C lane(C z) noexcept {
  const float a = detail::opaque(0.5f * z.re), b = detail::opaque(0.5f * z.im);
  const float s = a * a + b * b;
  if (!(s >= 0x1p-126f && s <= FLT_MAX)) {
    if (z.re == 0 && z.im == 0) return C{0.0f, 0.0f};
    double x, y;
    sqrt_complex(static_cast<double>(z.re), static_cast<double>(z.im), x, y);
    return C{static_cast<float>(x), static_cast<float>(y)};
  }
  const float r = rsqrt(s);
  const float q = s * r;
  const float m = (0.5f * q) * (3.0f - r * q);
  const float t = std::fabs(a) + m;
  const float v = rsqrt(t);
  const float v1 = (0.5f * v) * (3.0f - t * v * v);
  const float W = t * v1, D = std::fabs(b) * v1;
  const bool pos = !(a < 0);
  const float re = pos ? W : D, im = pos ? D : W;
  return C{re, b < 0 ? -im : im};
}

// Four elements; lanes outside the normal range of a^2 + b^2 are redone by lane().
template <class C>
inline void block(const C* src, C* dst) noexcept {
  const float* p = reinterpret_cast<const float*>(src);
  const __m128 v0 = _mm_loadu_ps(p), v1 = _mm_loadu_ps(p + 4);
  const __m128 half = _mm_set1_ps(0.5f), three = _mm_set1_ps(3.0f);
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  const __m128 a = _mm_mul_ps(half, _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0)));
  const __m128 b = _mm_mul_ps(half, _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1)));
  const __m128 s = _mm_add_ps(_mm_mul_ps(a, a), _mm_mul_ps(b, b));
  const __m128 ok = _mm_and_ps(_mm_cmpge_ps(s, _mm_set1_ps(0x1p-126f)), _mm_cmple_ps(s, _mm_set1_ps(FLT_MAX)));
  const __m128 r = _mm_rsqrt_ps(s);
  const __m128 q = _mm_mul_ps(s, r);
  const __m128 m = _mm_mul_ps(_mm_mul_ps(half, q), _mm_sub_ps(three, _mm_mul_ps(r, q)));
  const __m128 t = _mm_add_ps(_mm_and_ps(a, abs_mask), m);
  const __m128 v = _mm_rsqrt_ps(t);
  const __m128 v1r = _mm_mul_ps(_mm_mul_ps(half, v), _mm_sub_ps(three, _mm_mul_ps(_mm_mul_ps(t, v), v)));
  const __m128 W = _mm_mul_ps(t, v1r), D = _mm_mul_ps(_mm_and_ps(b, abs_mask), v1r);
  const __m128 neg = _mm_cmplt_ps(a, _mm_setzero_ps());
  const __m128 re = _mm_or_ps(_mm_andnot_ps(neg, W), _mm_and_ps(neg, D));
  __m128 im = _mm_or_ps(_mm_andnot_ps(neg, D), _mm_and_ps(neg, W));
  im = _mm_xor_ps(im, _mm_and_ps(_mm_cmplt_ps(b, _mm_setzero_ps()), _mm_set1_ps(-0.0f)));
  float* o = reinterpret_cast<float*>(dst);
  const int good = _mm_movemask_ps(ok);
  if (good == 0xF) {
    _mm_storeu_ps(o, _mm_unpacklo_ps(re, im));
    _mm_storeu_ps(o + 4, _mm_unpackhi_ps(re, im));
    return;
  }
  C z[4] = {detail::load_at(src, 0), detail::load_at(src, 1), detail::load_at(src, 2), detail::load_at(src, 3)};
  float rr[4], ii[4];
  _mm_storeu_ps(rr, re);
  _mm_storeu_ps(ii, im);
  for (int j = 0; j < 4; ++j) detail::store_at(dst, j, (good >> j & 1) ? C{rr[j], ii[j]} : lane(z[j]));
}
}  // namespace sqrt32fc

// d may equal a.
template <Path P = Path::Simd, class C>
inline void ownsSqrt_32fc(const C* a, C* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) sqrt32fc::block(a + i, d + i);
  }
  for (; i < n; ++i) detail::store_at(d, i, sqrt32fc::lane(detail::load_at(a, i)));
}

// ---- integers --------------------------------------------------------------------------------------

using u128 = unsigned __int128;

// floor(sqrt(x)); at compile time (the 8-bit tables) by a binary search.
constexpr std::uint64_t isqrt64(std::uint64_t x) noexcept {
  if (std::is_constant_evaluated()) {
    std::uint64_t lo = 0, hi = 0xFFFFFFFFull;
    while (lo < hi) {
      const std::uint64_t mid = lo + (hi - lo + 1) / 2;
      if (mid * mid <= x) lo = mid; else hi = mid - 1;
    }
    return lo;
  }
  auto t = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
  while (static_cast<u128>(t) * t > x) --t;
  while (static_cast<u128>(t + 1) * (t + 1) <= x) ++t;
  return t;
}

constexpr std::uint64_t isqrt128(u128 x) noexcept {
  if (std::is_constant_evaluated()) return isqrt64(static_cast<std::uint64_t>(x));  // small x only
  auto t = static_cast<std::uint64_t>(sqrtl(static_cast<long double>(x)));
  while (static_cast<u128>(t) * t > x) --t;
  while (static_cast<u128>(t + 1) * (t + 1) <= x) ++t;
  return t;
}

// The nearest integer to sqrt(x) * 2^-s (an exact half to even), at most top; x >= 0.
inline constexpr std::uint64_t kNoTop = ~std::uint64_t{0};
constexpr std::uint64_t scaled_root(std::uint64_t x, int s, std::uint64_t top) noexcept {
  if (x == 0) return 0;
  std::uint64_t r;
  if (s >= 0) {
    if (s > 33) return 0;  // sqrt(x) < 2^32: below a quarter
    const std::uint64_t q = isqrt64(x) >> s;
    if (s == 0) {
      r = x > q * q + q ? q + 1 : q;
    } else {
      const u128 a = static_cast<u128>(2 * q + 1) << (s - 1), a2 = a * a;
      r = x > a2 ? q + 1 : x == a2 ? q + (q & 1) : q;
    }
  } else {
    const int n = s == INT_MIN ? 64 : -s;
    if (n >= 63 || (126 - 2 * n <= 63 && x >= (std::uint64_t{1} << (126 - 2 * n)))) return top;
    const u128 X = static_cast<u128>(x) << (2 * n);
    const std::uint64_t t = isqrt128(X);
    r = X > static_cast<u128>(t) * t + t ? t + 1 : t;
  }
  return r < top ? r : top;
}

// Signed elements: 0 and the flag for a negative one.
template <class T>
struct SqrtScaled {
  int s;
  std::uint64_t top;
  T operator()(T x, int& flag) const noexcept {
    if (x < 0) { flag = 1; return 0; }
    return static_cast<T>(scaled_root(static_cast<std::uint64_t>(x), s, top));
  }
};

// 16-bit roots eight at a time in double lanes: X = x 4^n (n = -s >= 0) or x, t = floor(sqrt X) from
// the correctly rounded sqrtpd (no root of a non-square integer below 2^53 rounds across an integer),
// then scaled_root's integer tests in exact double arithmetic: the same results.
namespace root16 {
inline __m128d lanes(__m128d xd, int s, __m128d f, __m128d g) noexcept {
  const __m128d one = _mm_set1_pd(1.0);
  const auto floor_pd = [](__m128d v) { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(v)); };  // v >= 0, < 2^31
  if (s <= 0) {
    const __m128d X = _mm_mul_pd(xd, f);                    // f = 4^n
    const __m128d t = floor_pd(_mm_sqrt_pd(X));
    const __m128d up = _mm_cmpgt_pd(X, _mm_add_pd(_mm_mul_pd(t, t), t));
    return _mm_add_pd(t, _mm_and_pd(up, one));
  }
  const __m128d t = floor_pd(_mm_sqrt_pd(xd));
  const __m128d q = floor_pd(_mm_mul_pd(t, f));             // f = 2^-s
  const __m128d a = _mm_mul_pd(_mm_add_pd(_mm_add_pd(q, q), one), g);  // g = 2^(s-1)
  const __m128d a2 = _mm_mul_pd(a, a);
  const __m128d odd = _mm_sub_pd(q, _mm_add_pd(floor_pd(_mm_mul_pd(q, _mm_set1_pd(0.5))), floor_pd(_mm_mul_pd(q, _mm_set1_pd(0.5)))));
  const __m128d up = _mm_or_pd(_mm_and_pd(_mm_cmpgt_pd(xd, a2), one), _mm_and_pd(_mm_cmpeq_pd(xd, a2), odd));
  return _mm_add_pd(q, up);
}

// Four 32-bit lanes of x >= 0 to four 32-bit results.
inline __m128i four(__m128i x, int s, __m128d f, __m128d g) noexcept {
  const __m128d lo = lanes(_mm_cvtepi32_pd(x), s, f, g);
  const __m128d hi = lanes(_mm_cvtepi32_pd(_mm_shuffle_epi32(x, _MM_SHUFFLE(3, 2, 3, 2))), s, f, g);
  return _mm_unpacklo_epi64(_mm_cvttpd_epi32(lo), _mm_cvttpd_epi32(hi));
}
}  // namespace root16

// Returns 1 when a negative element was met (signed form). d may equal a. The SIMD blocks serve
// -15 <= s <= 8 (16s: -14), where the double steps are exact; other scale factors give constants.
template <Path P = Path::Simd, class T>
inline int ownsSqrt_16_Sfs(const T* a, T* d, std::ptrdiff_t n, int s) noexcept {
  constexpr bool sgn = std::is_signed_v<T>;
  constexpr std::uint64_t top = sgn ? 32767 : 65535;
  int flag = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    if (s <= 8 && s >= (sgn ? -14 : -15)) {
      const __m128d f = _mm_set1_pd(s <= 0 ? std::ldexp(1.0, -2 * s) : std::ldexp(1.0, -s));
      const __m128d g = _mm_set1_pd(s > 0 ? std::ldexp(1.0, s - 1) : 0.0);
      const __m128i topv = _mm_set1_epi32(static_cast<int>(top)), bias = _mm_set1_epi32(32768);
      for (; i + 8 <= n; i += 8) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        if constexpr (sgn) {
          flag |= _mm_movemask_epi8(x) & 0xAAAA;
          x = _mm_max_epi16(x, _mm_setzero_si128());
        }
        __m128i lo = root16::four(_mm_unpacklo_epi16(x, _mm_setzero_si128()), s, f, g);
        __m128i hi = root16::four(_mm_unpackhi_epi16(x, _mm_setzero_si128()), s, f, g);
        // min(r, top), then packed: unsigned results through a bias of 32768
        lo = _mm_sub_epi32(lo, _mm_and_si128(_mm_cmpgt_epi32(lo, topv), _mm_sub_epi32(lo, topv)));
        hi = _mm_sub_epi32(hi, _mm_and_si128(_mm_cmpgt_epi32(hi, topv), _mm_sub_epi32(hi, topv)));
        __m128i r;
        if constexpr (sgn) r = _mm_packs_epi32(lo, hi);
        else r = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(lo, bias), _mm_sub_epi32(hi, bias)), _mm_set1_epi16(INT16_MIN));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
      }
    }
  }
  for (; i < n; ++i) {
    const T x = detail::load_at(a, i);
    if (sgn && x < 0) { flag = 1; detail::store_at(d, i, 0); continue; }
    detail::store_at(d, i, static_cast<T>(scaled_root(static_cast<std::uint64_t>(x), s, top)));
  }
  return flag != 0;
}

// The 8-bit tables: entry v of table k = min(255, round-half-even(sqrt(v) * 2^-s)) for s = 4 .. -7.
struct SqrtTables8u {
  Olk8u t[12][256];
};
inline constexpr SqrtTables8u make_sqrt_tables_8u() {
  SqrtTables8u T{};
  for (int k = 0; k < 12; ++k)
    for (int v = 0; v < 256; ++v) T.t[k][v] = static_cast<Olk8u>(scaled_root(static_cast<std::uint64_t>(v), 4 - k, 255));
  return T;
}
inline constexpr SqrtTables8u kSqrtTables8u = make_sqrt_tables_8u();

// The table of scale factor s (4 .. -7), or null where every result is 0 (s > 4) or 255 for x > 0.
inline const Olk8u* sqrt_table_8u(int s) noexcept {
  return s <= 4 && s >= -7 ? kSqrtTables8u.t[4 - s] : nullptr;
}

// 16-bit complex, 1 <= sf <= 8: each part the nearest integer to sqrt((m +- re) / 2^(2 sf + 1)),
// m = floor|z|, ties to even where |z| is an integer.
inline int sqrt16sc_part(std::int64_t v, bool exact, int sf) noexcept {
  const std::uint64_t u = (static_cast<std::uint64_t>(v) + (std::uint64_t{3} << (2 * sf - 1))) >> (2 * sf + 1);
  std::uint64_t k = isqrt64(u);                 // count of k >= 0 with k (k + 1) < u
  while (k > 0 && k * (k + 1) >= u) --k;
  while (k * (k + 1) < u) ++k;
  if (exact && (k & 1)) {
    const std::int64_t w = static_cast<std::int64_t>(k << sf) - (std::int64_t{1} << (sf - 1));
    if (2 * w * w == v) --k;
  }
  return static_cast<int>(k);
}

template <class C>
inline C sqrt16sc_scaled(C z, int sf) noexcept {
  const std::int64_t re = z.re, im = z.im;
  const auto p = static_cast<std::uint64_t>(re * re + im * im);
  const std::uint64_t m = isqrt64(p);
  const bool exact = m * m == p;
  const int x = sqrt16sc_part(static_cast<std::int64_t>(m) + re, exact, sf);
  const int y = sqrt16sc_part(static_cast<std::int64_t>(m) - re, exact, sf);
  return C{static_cast<Olk16s>(x), static_cast<Olk16s>(im < 0 ? -y : y)};
}

// sf = 0: R = round|z|, then the rounded roots of ceil((R +- re) / 2).
template <class C>
inline C sqrt16sc_0(C z) noexcept {
  const std::int64_t re = z.re, im = z.im;
  const auto R = static_cast<std::int64_t>(scaled_root(static_cast<std::uint64_t>(re * re + im * im), 0, kNoTop));
  const auto p = static_cast<std::uint64_t>((R + re + 1) >> 1), q = static_cast<std::uint64_t>((R - re + 1) >> 1);
  const auto x = static_cast<Olk16s>(scaled_root(p, 0, kNoTop));
  const auto y = static_cast<Olk16s>(scaled_root(q, 0, kNoTop));
  return C{x, static_cast<Olk16s>(im < 0 ? -y : y)};
}

// sf < 0: the double formula times 2^-sf, rounded by the caller's MXCSR (limited first for sf < -7).
template <class C>
inline C sqrt16sc_neg(C z, int sf) noexcept {
  double x, y;
  sqrt_complex_in(static_cast<double>(z.re), static_cast<double>(z.im), x, y);
  const int n = sf < -60 ? 60 : -sf;  // every nonzero part saturates long before 2^60
  const double f = std::ldexp(1.0, n);
  double fx = x * f, fy = y * f;
  if (sf < -7) {
    fx = fx > 32767.0 ? 32767.0 : fx < -32768.0 ? -32768.0 : fx;
    fy = fy > 32767.0 ? 32767.0 : fy < -32768.0 ? -32768.0 : fy;
  }
  return C{static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(fx))), static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(fy)))};
}

// ---- cube roots -----------------------------------------------------------------------------------

inline double cubrt_rational(double m) noexcept {
  constexpr double p0 = 45.2548339756803, p1 = 192.2798368355061, p2 = 119.16548242855816,
                   p3 = 13.432501390862399, p4 = 0.16361612265857542, q0 = 14.808840932191346,
                   q1 = 151.97140510444356, q2 = 168.52544141015682, q3 = 33.99059413502156, q4 = 1.0;
  return (m * (((p0 * m + p1) * m + p2) * m + p3) + p4) / ((((q0 * m + q1) * m + q2) * m + q3) * m + q4);
}

// |x| = m 2^e with m in [0.125, 1) and e a multiple of three: the root of |x|. M is the mantissa's
// working type (float for the integer form).
template <class M>
inline double cubrt_abs(double ax) noexcept {
  int e;
  M m = static_cast<M>(std::frexp(ax, &e));
  int r = e % 3;
  if (r > 0) r -= 3;
  if (r != 0) m = static_cast<M>(std::ldexp(static_cast<double>(m), r));
  return std::ldexp(cubrt_rational(static_cast<double>(m)), (e - r) / 3);
}

inline float cubrt32f(float x) noexcept {
  if (x != x) return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) | 0x00400000u);
  if (x == 0) return 0.0f;
  if (std::isinf(x)) return x;
  const double r = cubrt_abs<double>(std::fabs(static_cast<double>(x)));
  return static_cast<float>(x < 0 ? -r : r);
}

namespace cubrt {
// Four normal floats (checked by the caller): |x| = m 2^e as frexp gives them, k = ceil(e / 3) from
// (e + 302) / 3 truncated (1/3 rounds upwards, so multiples of three stay exact), m 2^(e - 3k) in
// [0.125, 1), and the rational form times 2^k in double, rounded once: cubrt_abs's steps.
inline __m128 block(__m128 x) noexcept {
  const __m128i b = _mm_castps_si128(x);
  const __m128i sign = _mm_and_si128(b, _mm_set1_epi32(INT32_MIN));
  const __m128i ab = _mm_andnot_si128(sign, b);
  const __m128i e = _mm_sub_epi32(_mm_srli_epi32(ab, 23), _mm_set1_epi32(126));
  const __m128i k = _mm_sub_epi32(
      _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(_mm_add_epi32(e, _mm_set1_epi32(302))), _mm_set1_ps(1.0f / 3.0f))),
      _mm_set1_epi32(100));
  const __m128i r = _mm_sub_epi32(e, _mm_add_epi32(k, _mm_add_epi32(k, k)));  // 0, -1 or -2
  // m 2^r: the exponent field 126 + r
  const __m128 m = _mm_castsi128_ps(_mm_or_si128(_mm_and_si128(ab, _mm_set1_epi32(0x7FFFFF)),
                                                 _mm_slli_epi32(_mm_add_epi32(r, _mm_set1_epi32(126)), 23)));
  __m128 out[2];
  for (int h = 0; h < 2; ++h) {
    const __m128d md = _mm_cvtps_pd(h ? _mm_movehl_ps(m, m) : m);
    const __m128i kh = h ? _mm_shuffle_epi32(k, _MM_SHUFFLE(3, 2, 3, 2)) : k;
    const auto c = [](double v) { return _mm_set1_pd(v); };
    __m128d num = _mm_add_pd(_mm_mul_pd(c(45.2548339756803), md), c(192.2798368355061));
    num = _mm_add_pd(_mm_mul_pd(num, md), c(119.16548242855816));
    num = _mm_add_pd(_mm_mul_pd(num, md), c(13.432501390862399));
    num = _mm_add_pd(_mm_mul_pd(md, num), c(0.16361612265857542));
    __m128d den = _mm_add_pd(_mm_mul_pd(c(14.808840932191346), md), c(151.97140510444356));
    den = _mm_add_pd(_mm_mul_pd(den, md), c(168.52544141015682));
    den = _mm_add_pd(_mm_mul_pd(den, md), c(33.99059413502156));
    den = _mm_add_pd(_mm_mul_pd(den, md), c(1.0));
    const __m128i p2 = _mm_unpacklo_epi32(_mm_setzero_si128(), _mm_slli_epi32(_mm_add_epi32(kh, _mm_set1_epi32(1023)), 20));
    out[h] = _mm_cvtpd_ps(_mm_mul_pd(_mm_div_pd(num, den), _mm_castsi128_pd(p2)));
  }
  return _mm_or_ps(_mm_movelh_ps(out[0], out[1]), _mm_castsi128_ps(sign));
}

// Blocks of four normal floats; any other block and the tail element by element.
template <Path P = Path::Simd>
inline void ownsCubrt_32f(const float* a, float* d, std::ptrdiff_t n) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    for (; i + 4 <= n; i += 4) {
      const __m128 x = _mm_loadu_ps(a + i);
      const __m128i ab = _mm_and_si128(_mm_castps_si128(x), _mm_set1_epi32(0x7FFFFFFF));
      const __m128i odd = _mm_or_si128(_mm_cmplt_epi32(ab, _mm_set1_epi32(0x00800000)),
                                       _mm_cmpgt_epi32(ab, _mm_set1_epi32(0x7F7FFFFF)));
      if (_mm_movemask_epi8(odd)) {
        for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, cubrt32f(detail::load_at(a, i + j)));
      } else {
        _mm_storeu_ps(d + i, block(x));
      }
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, cubrt32f(detail::load_at(a, i)));
}
}  // namespace cubrt

struct Cubrt32s16s {
  double f;
  explicit Cubrt32s16s(int sf) noexcept : f(std::pow(2.0, -static_cast<double>(sf))) {}
  Olk16s operator()(Olk32s x) const noexcept {
    if (x == 0) return 0;
    const double ax = std::fabs(static_cast<double>(x));
    const double v = (cubrt_abs<float>(ax) * f + 0.5) * (x < 0 ? -1.0 : 1.0);
    if (v > 32767.0) return 32767;
    if (v < -32768.0) return -32768;
    return static_cast<Olk16s>(static_cast<std::int32_t>(v));
  }
};

}  // namespace olks::math
