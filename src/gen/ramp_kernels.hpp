// Ramp and quadratic-phase rules.
//
// Ramp: v = float(n)*slope + offset in single precision (n converted at every index, the product and the
// sum rounded to single); integer types round half away from zero in double (v + 0.5, or v - 0.5 for
// signed non-positive v) and saturate, unsigned types give 0 for v <= 0 or NaN, signed types the minimum
// for NaN. Quadratic phase: magn*sin(n*(n*k)), k = (pi/2)/len, in double; integers round half away from
// zero. The single-precision form takes a four-wide single-precision sine (ks*theta)*theta for groups of
// four from a 16-byte boundary and the double formula elsewhere (so a value depends on its address).
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <olks/math.h>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "gen/gen_common.hpp"

namespace olks::gen {

using detail::Path;

// ---- ramp -----------------------------------------------------------------------------------------

inline float ramp_value(std::int64_t n, float offset, float slope) noexcept {
  return static_cast<float>(n) * slope + offset;
}

template <class D>
inline D ramp_store(float v) noexcept {
  using L = std::numeric_limits<D>;
  if constexpr (std::is_floating_point_v<D>) {
    return static_cast<D>(v);
  } else if constexpr (!L::is_signed) {
    if (!(v > 0.0f)) return 0;
    const double t = static_cast<double>(v) + 0.5;
    if (t >= static_cast<double>(L::max())) return L::max();
    return static_cast<D>(trunc64(t));
  } else {
    const double t = v > 0.0f ? static_cast<double>(v) + 0.5 : static_cast<double>(v) - 0.5;
    if (t >= static_cast<double>(L::max())) return L::max();
    if (!(t > static_cast<double>(L::min()))) return L::min();
    return static_cast<D>(trunc32(t));
  }
}

template <Path P = Path::Simd, class D>
void ramp_run(D* d, std::int64_t n, float offset, float slope) noexcept {
  std::int64_t i = 0;
  if constexpr (P == Path::Simd && (std::is_same_v<D, float> || std::is_same_v<D, double>)) {
    if (n >= 8) {
      for (const auto head = detail::elems_to_align<16>(d, n); i < head; ++i) detail::store_at(d, i, ramp_store<D>(ramp_value(i, offset, slope)));
      const __m128 o = _mm_set1_ps(offset), s = _mm_set1_ps(slope);
      __m128i idx = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(i)), _mm_setr_epi32(0, 1, 2, 3));
      const __m128i four = _mm_set1_epi32(4), eight = _mm_set1_epi32(8);
      const auto put = [&](std::int64_t j, __m128i x) {
        const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(x), s), o);
        if constexpr (std::is_same_v<D, float>) {
          _mm_store_ps(d + j, v);  // aligned by the head
        } else {
          _mm_storeu_pd(d + j, _mm_cvtps_pd(v));
          _mm_storeu_pd(d + j + 2, _mm_cvtps_pd(_mm_movehl_ps(v, v)));
        }
      };
      const bool aligned = reinterpret_cast<std::uintptr_t>(d + i) % 16 == 0;
      if (aligned || !std::is_same_v<D, float>) {
        for (; i + 8 <= n; i += 8) {
          put(i, idx);
          put(i + 4, _mm_add_epi32(idx, four));
          idx = _mm_add_epi32(idx, eight);
        }
      }
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, ramp_store<D>(ramp_value(i, offset, slope)));
}

// ---- four-wide single-precision sine ------------------------------------------------------------------
//
// Each float argument is widened to double, reduced by the nearest multiple of pi/2 (the first two parts
// of pi/2 have 21 bits, so their products with a multiple below 2^32 are exact), and evaluated by odd and
// even polynomials on the remainder; the result is rounded once to single. The scalar twin runs the same
// operations. Accurate to about one unit in the last place for arguments below 2^32.

inline constexpr double kPio2Hi = 0x1.921fb0p+0, kPio2Mid = 0x1.5110bp-22, kPio2Lo = 0x1.18469898cc517p-44;
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1, kRoundMagic = 0x1.8p52;
// Taylor terms to r^11 and r^12: below 1e-11 on |r| <= pi/4, below 6e-8 relative up to pi/2 (the
// remainder's bound when the caller's rounding mode is not to nearest).
inline constexpr double kSinC[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800};
inline constexpr double kCosC[] = {-0.5, 1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600.0};

// The polynomials, written once for a double and for two double lanes (the same operations in order).
template <class V>
inline void sin_cos_poly(V r, V& sn, V& cs) noexcept {
  const V z = r * r;
  V s = V{} + kSinC[4], c = V{} + kCosC[5];
  for (int j = 3; j >= 0; --j) s = s * z + kSinC[j];
  for (int j = 4; j >= 0; --j) c = c * z + kCosC[j];
  sn = r + (r * z) * s;
  cs = 1.0 + z * c;
}

using v2d = double __attribute__((vector_size(16)));

inline float sin_lane(float xf) noexcept {
  const double x = xf;
  const double y = x * kTwoOverPi + kRoundMagic;
  const double k = y - kRoundMagic;
  const auto q = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(y));
  const double r = ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
  double sn, cs;
  sin_cos_poly(r, sn, cs);
  const double v = (q & 1) ? cs : sn;
  return static_cast<float>(std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) ^ (static_cast<std::uint64_t>(q & 2) << 62)));
}

inline __m128d sin_2lanes(__m128d x) noexcept {
  const __m128d y = _mm_add_pd(_mm_mul_pd(x, _mm_set1_pd(kTwoOverPi)), _mm_set1_pd(kRoundMagic));
  const __m128d k = _mm_sub_pd(y, _mm_set1_pd(kRoundMagic));
  const __m128i q = _mm_castpd_si128(y);
  __m128d r = _mm_sub_pd(x, _mm_mul_pd(k, _mm_set1_pd(kPio2Hi)));
  r = _mm_sub_pd(r, _mm_mul_pd(k, _mm_set1_pd(kPio2Mid)));
  r = _mm_sub_pd(r, _mm_mul_pd(k, _mm_set1_pd(kPio2Lo)));
  v2d sn, cs;
  sin_cos_poly(std::bit_cast<v2d>(r), sn, cs);
  const __m128i odd = _mm_srai_epi32(_mm_shuffle_epi32(_mm_slli_epi64(q, 63), 0xF5), 31);
  const __m128d swap = _mm_castsi128_pd(odd);
  const __m128d v = _mm_or_pd(_mm_and_pd(swap, std::bit_cast<__m128d>(cs)), _mm_andnot_pd(swap, std::bit_cast<__m128d>(sn)));
  const __m128d neg = _mm_castsi128_pd(_mm_and_si128(_mm_slli_epi64(q, 62), _mm_set1_epi64x(static_cast<long long>(0x8000000000000000ull))));
  return _mm_xor_pd(v, neg);
}

// Four single-precision sines.
inline __m128 sin_4lanes(__m128 x) noexcept {
  const __m128 lo = _mm_cvtpd_ps(sin_2lanes(_mm_cvtps_pd(x)));
  const __m128 hi = _mm_cvtpd_ps(sin_2lanes(_mm_cvtps_pd(_mm_movehl_ps(x, x))));
  return _mm_movelh_ps(lo, hi);
}

// ---- quadratic phase ----------------------------------------------------------------------------------

inline double jaehne_k(int len) noexcept { return 1.5707963267948966 / static_cast<double>(len); }

inline double jaehne_double(std::int64_t n, double k, double magn) noexcept {
  const double x = static_cast<double>(n);
  return std::sin(x * (x * k)) * magn;
}

// The single-precision form: the double formula up to the first 16-byte boundary, four-wide single
// sines in groups of four, the double formula for the rest; a destination that is not 4-byte aligned, or
// fewer than four elements after the boundary, takes the double formula throughout.
inline void jaehne_32f(Olk32f* d, int len, Olk32f magn) noexcept {
  const double k = jaehne_k(len);
  // Stored by byte copy: the destination may be at any address.
  const auto dbl = [&](std::int64_t i) {
    const float v = static_cast<float>(std::sin((static_cast<double>(i) * k) * static_cast<double>(i)) * magn);
    std::memcpy(reinterpret_cast<unsigned char*>(d) + 4 * i, &v, sizeof v);
  };
  std::int64_t i = 0;
  const auto addr = reinterpret_cast<std::uintptr_t>(d);
  if (addr % 4 == 0) {
    const auto head = static_cast<std::int64_t>((16 - addr % 16) % 16 / 4);
    if (len - head >= 4) {
      for (; i < head; ++i) dbl(i);
      const __m128 ks = _mm_set1_ps(static_cast<float>(k)), m = _mm_set1_ps(magn);
      const auto group = [&](std::int64_t j) {
        const __m128 th = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(j)), _mm_setr_epi32(0, 1, 2, 3)));
        return _mm_mul_ps(_mm_mul_ps(ks, th), th);
      };
      // Two independent groups per step keep the long polynomial chains overlapped.
      for (; i + 8 <= len; i += 8) {
        const __m128 a = sin_4lanes(group(i)), b = sin_4lanes(group(i + 4));
        _mm_store_ps(d + i, _mm_mul_ps(a, m));
        _mm_store_ps(d + i + 4, _mm_mul_ps(b, m));
      }
      if (i + 4 <= len) {
        _mm_store_ps(d + i, _mm_mul_ps(sin_4lanes(group(i)), m));
        i += 4;
      }
    }
  }
  for (; i < len; ++i) dbl(i);
}

// Unsigned types: the double signal in a work buffer from alloc(len) (released by release), rescaled by
// its extrema to span 0 .. magn: (b - min)*(magn/(max - min)) + 0.5 truncated (scale 0 when max = min).
// -9 when there is no buffer; len >= 2.
template <class D, class Alloc, class Release>
OlkStatus jaehne_unsigned(D* d, int len, D magn, Alloc alloc, Release release) noexcept {
  double* b = alloc(len);
  if (b == nullptr) return olkStatusNotEnoughMemory;
  const double m = static_cast<double>(magn), k = jaehne_k(len);
  for (std::int64_t i = 0; i < len; ++i) b[i] = jaehne_double(i, k, m);
  double hi = 0, lo = 0;
  olksMax_64f(b, len, &hi);
  olksMin_64f(b, len, &lo);
  const double scale = hi - lo > 0 ? m / (hi - lo) : 0.0;
  for (std::int64_t i = 0; i < len; ++i) detail::store_at(d, i, static_cast<D>(trunc64((b[i] - lo) * scale + 0.5)));
  release(b);
  return olkStatusNoError;
}

// The vector-path value of element n, one lane at a time (the model of the four-wide body).
inline float jaehne_lane(std::int64_t n, int len, float magn) noexcept {
  const float ks = static_cast<float>(jaehne_k(len)), th = static_cast<float>(n);
  return sin_lane((ks * th) * th) * magn;
}

}  // namespace olks::gen
