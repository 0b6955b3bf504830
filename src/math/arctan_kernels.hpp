// Arctangent rules. Internal; nothing here is exported.
//
// Single (ownsArctan_32f): elements from the last index down; zeros (+0 for both) and non-finite
// elements are answered at once, the others gathered into groups of four that may span them. A group
// opens only at index 3 or above; from an index of 2 or below, and for a group the indices ran out on,
// the elements go one by one through a double-precision rational form (caller's rounding). A full
// group takes a single-precision rational form with reciprocal estimates refined once; it is reduced
// (1/|x| where |x| >= 1) when any element exceeds 1 in magnitude or a non-finite element was met while
// its second to fourth lane was being filled. Every result is atan|x| with x's sign bit. Path::Scalar
// computes the group lane by lane with the same estimate instruction: the same bits. At AVX2, two groups
// that stand as they are run in one register (arctan_blocks.hpp).
//
// Double (the 64f entry rule): a - a P(a^2)/Q(a^2) on a = x or 1/x; len < 4 one element at a time;
// otherwise from the last index down, groups of four finite elements share one division, and the one
// to three finite elements left at the bottom take the library's atan (core/detail/elem.hpp). At AVX2,
// four finite elements in a row form their group in one register (arctan_blocks.hpp).
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/fpenv.hpp"
#include "math/arctan_blocks.hpp"
#include "math/arctan_wide.hpp"

namespace olks::math {

using detail::Path;

namespace atan32 {
inline float f(std::uint32_t b) noexcept { return std::bit_cast<float>(b); }
inline double g(std::uint64_t b) noexcept { return std::bit_cast<double>(b); }
inline const double A3 = g(0x3F9579B7608692CCull), A2 = g(0x3FC2A406D6D8C7FEull),
                    A1 = g(0x3FC5AB8F3C15D50Cull), A0 = g(0x3E1323202484544Bull),
                    B3 = g(0x3F9A0F6686424332ull), B2 = g(0x3FD293A18EF6FC40ull),
                    B1 = g(0x3FE7BB6211A0221Eull), B0 = g(0x3FE040ABF6E50234ull),
                    HalfPi = g(0x3FF921FB54442D18ull);

inline bool answered(std::uint32_t b) noexcept { return (b & 0x7FFFFFFFu) == 0 || (b & 0x7FC00000u) >= 0x7F800000u; }

// Zeros and non-finite elements.
inline float special(std::uint32_t b) noexcept {
  if ((b & 0x7FFFFFFFu) == 0) return 0.0f;
  if ((b & 0x7FFFFFFFu) == 0x7F800000u) return f(kHalfPi | (b & 0x80000000u));
  return f((b & 0x80000000u) | 0x7FC00000u);
}

// One element by the double form (any element: specials by the table).
inline float one(float x) noexcept {
  const auto b = std::bit_cast<std::uint32_t>(x);
  if (answered(b)) return special(b);
  const std::uint32_t ab = b & 0x7FFFFFFFu;
  const double a = f(ab);
  const bool big = ab > 0x3F800000u;
  const double t = big ? 1.0 / a : a;
  const double z = t * t, z2 = z * z, z3 = z2 * z;
  const double num = ((A3 * z3 + A2 * z2) + A1 * z) + A0;
  const double den = ((B1 * z + B3 * z3) + B2 * z2) + B0;
  double r = t - (num * t) / den;
  if (big) r = HalfPi - r;
  return f(std::bit_cast<std::uint32_t>(static_cast<float>(r)) | (b & 0x80000000u));
}

inline float rcp(float x) noexcept { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }

// One lane of a group: a = |x|; reduced tells the group's form.
inline float lane(std::uint32_t b, bool reduced) noexcept {
  const float a = detail::opaque(f(b & 0x7FFFFFFFu));
  const bool inv = reduced && !(a < 1.0f);
  float t = a;
  if (inv) { const float r = rcp(a); t = r * (2.0f - a * r); }
  const float z = t * t;
  const float N = ((P3 * z + P2) * z + P1) * z + P0;
  const float D = ((D3 * z + D2) * z + D1) * z + D0;
  const float P = N * t;
  const float q = rcp(D);
  const float u = (q * (2.0f - D * q)) * P;
  const float res = inv ? f(kHalfPi) - u : u;
  return f(std::bit_cast<std::uint32_t>(res) | (b & 0x80000000u));
}

inline __m128 group(__m128i b, bool reduced) noexcept {
  return atan32_group<detail::Level::Sse2>(b, _mm_castsi128_ps(_mm_set1_epi32(-1)), reduced);
}
}  // namespace atan32

// d may equal a. The wider levels take registers of two groups that stand as they are (arctan_blocks.hpp;
// AVX-512 machines run the AVX2 ones), each group reduced or not on its own lanes.
template <Path P, bool Wide>
inline void arctan32_down(const float* a, float* d, std::ptrdiff_t n) noexcept {
  std::uint32_t bits[4];
  std::ptrdiff_t idx[4];
  int filled = 0;
  bool reduced = false;
  std::ptrdiff_t i = n - 1;
  for (; i >= 0; --i) {
    if (filled == 0 && i <= 2) break;
    if constexpr (Wide) {
      if (filled == 0 && i >= 7) {
        if (const std::ptrdiff_t k = atan32_down_blocks<detail::Level::Avx2>(a, d, i + 1)) {
          i -= k - 1;
          continue;
        }
      }
    }
    if (filled == 0) {
      // Four finite nonzero elements from here down form the next group just as they stand.
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i - 3));
      const __m128i mag = _mm_and_si128(v, _mm_set1_epi32(0x7FFFFFFF));
      const __m128i odd = _mm_or_si128(_mm_cmpeq_epi32(mag, _mm_setzero_si128()),
                                       _mm_cmpgt_epi32(mag, _mm_set1_epi32(0x7F7FFFFF)));
      if (_mm_movemask_epi8(odd) == 0) {
        const bool red = _mm_movemask_epi8(_mm_cmpgt_epi32(mag, _mm_set1_epi32(0x3F800000))) != 0;
        if constexpr (P == Path::Simd) {
          _mm_storeu_ps(d + i - 3, atan32::group(v, red));
        } else {
          float r[4];
          for (int j = 0; j < 4; ++j) r[j] = atan32::lane(std::bit_cast<std::uint32_t>(detail::load_at(a, i - 3 + j)), red);
          for (int j = 0; j < 4; ++j) detail::store_at(d, i - 3 + j, r[j]);
        }
        i -= 3;
        continue;
      }
    }
    const auto b = std::bit_cast<std::uint32_t>(detail::load_at(a, i));
    if (atan32::answered(b)) {
      detail::store_at(d, i, atan32::special(b));
      if (filled > 0 && (b & 0x7FFFFFFFu) != 0) reduced = true;  // non-finite while the group is open
      continue;
    }
    if ((b & 0x7FFFFFFFu) > 0x3F800000u) reduced = true;
    bits[filled] = b;
    idx[filled++] = i;
    if (filled == 4) {
      float r[4];
      if constexpr (P == Path::Simd) _mm_storeu_ps(r, atan32::group(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bits)), reduced));
      else for (int j = 0; j < 4; ++j) r[j] = atan32::lane(bits[j], reduced);
      for (int j = 0; j < 4; ++j) detail::store_at(d, idx[j], r[j]);
      filled = 0;
      reduced = false;
    }
  }
  for (int j = 0; j < filled; ++j) detail::store_at(d, idx[j], atan32::one(std::bit_cast<float>(bits[j])));
  for (; i >= 0; --i) detail::store_at(d, i, atan32::one(detail::load_at(a, i)));
}

template <Path P = Path::Simd>
inline void ownsArctan_32f(const float* a, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  if (P == Path::Simd && lv != detail::Level::Sse2) arctan32_down<P, true>(a, d, n);
  else arctan32_down<P, false>(a, d, n);
}

namespace atan64 {
inline double g(std::uint64_t b) noexcept { return std::bit_cast<double>(b); }

inline bool special(double x, double& out) noexcept {
  const auto b = std::bit_cast<std::uint64_t>(x);
  if (((b >> 52) & 0x7FF) != 0x7FF) return false;
  if ((b & 0x000FFFFFFFFFFFFFull) == 0) out = g(kHalfPi | (b & 0x8000000000000000ull));
  else out = g((b | 0x0008000000000000ull) & 0xFFFFFFFF00000000ull);
  return true;
}

// Steps 2 and 3: a, F = P(z) a and G = Q(z).
struct Parts { double a, F, G; bool big; };
inline Parts parts(double x) noexcept {
  const auto b = std::bit_cast<std::uint64_t>(x);
  const bool big = ((b >> 52) & 0x7FF) >= 0x3FF;
  const double a = big ? 1.0 / x : x;
  const double z = a * a;
  double p = Pc[0], q = Q[0];
  for (int k = 1; k < 8; ++k) { p = p * z + Pc[k]; q = q * z + Q[k]; }
  return {a, p * a, q, big};
}

inline double finish(double x, const Parts& p, double atanR) noexcept {
  if (!p.big) return atanR;
  return g(kHalfPi | (std::bit_cast<std::uint64_t>(x) & 0x8000000000000000ull)) - atanR;
}

inline double one(double x) noexcept {
  double s;
  if (special(x, s)) return s;
  const Parts p = parts(x);
  return finish(x, p, p.a - p.F / p.G);
}
}  // namespace atan64

// d may equal a. The wider levels take groups of four finite elements that stand as they are
// (arctan_blocks.hpp; AVX-512 machines run the AVX2 body).
template <bool Wide>
inline void arctan64_down(const double* a, double* d, std::ptrdiff_t n) noexcept {
  if (n < 4) {
    for (std::ptrdiff_t i = 0; i < n; ++i) detail::store_at(d, i, atan64::one(detail::load_at(a, i)));
    return;
  }
  double x[4];
  std::ptrdiff_t idx[4];
  int filled = 0;
  for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
    if constexpr (Wide) {
      if (filled == 0 && i >= 3) {
        if (const std::ptrdiff_t k = atan64_down_blocks<detail::Level::Avx2>(a, d, i + 1)) {
          i -= k - 1;
          continue;
        }
      }
    }
    double s;
    if (atan64::special(detail::load_at(a, i), s)) { detail::store_at(d, i, s); continue; }
    x[filled] = detail::load_at(a, i);
    idx[filled++] = i;
    if (filled < 4) continue;
    const atan64::Parts p1 = atan64::parts(x[0]), p2 = atan64::parts(x[1]), p3 = atan64::parts(x[2]),
                        p4 = atan64::parts(x[3]);
    const double G12 = p2.G * p1.G;
    const double G1234 = (p3.G * G12) * p4.G;
    const double R = 1.0 / G1234;
    const double G34 = p3.G * p4.G;
    const double t1 = (p2.G * (R * G34)) * p1.F;
    const double t2 = ((R * G34) * p1.G) * p2.F;
    const double t3 = (p4.G * (G12 * R)) * p3.F;
    const double t4 = ((G12 * R) * p3.G) * p4.F;
    detail::store_at(d, idx[0], atan64::finish(x[0], p1, p1.a - t1));
    detail::store_at(d, idx[1], atan64::finish(x[1], p2, p2.a - t2));
    detail::store_at(d, idx[2], atan64::finish(x[2], p3, p3.a - t3));
    detail::store_at(d, idx[3], atan64::finish(x[3], p4, p4.a - t4));
    filled = 0;
  }
  for (int j = 0; j < filled; ++j) detail::store_at(d, idx[j], detail::elem::atan(x[j]));
}

inline void arctan_64f(const double* a, double* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  if (lv != detail::Level::Sse2) arctan64_down<true>(a, d, n);
  else arctan64_down<false>(a, d, n);
}

}  // namespace olks::math
