// Magnitude, phase, power spectrum and polar conversion rules of the double-precision and 32-bit
// integer forms. Internal; nothing here is exported.
//
// Doubles: re^2 + im^2 in double, the magnitudes storing the sums first and then taking the roots in
// place (ownsSqrt_64f); phases and the polar-to-Cartesian conversion by libm's atan2, cos and sin in
// double. 32-bit complex integers: the parts converted exactly to double, the arithmetic in SSE2
// double (the x87's results at 53 bits), rounding by the caller's MXCSR where a result is rounded,
// truncation where it is truncated.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <emmintrin.h>
#include <xmmintrin.h>

#include <olks/types.h>

namespace olks::math {

inline double sum_sq(double re, double im) noexcept { return re * re + im * im; }

// |z| * 2^-sf rounded by the MXCSR, saturated; constants where every result is 0 or saturated.
struct Magnitude32sc {
  int sf;
  double f = 1.0;
  explicit Magnitude32sc(int s) noexcept : sf(s) {
    if (s >= 1 && s <= 32) for (int k = 0; k < s; ++k) f *= 0.5;
    if (s <= -1 && s >= -30) for (int k = 0; k < -s; ++k) f += f;
  }
  Olk32s operator()(Olk32sc z) const noexcept {
    if (sf >= 33) return 0;
    if (sf < -30) return z.re == 0 && z.im == 0 ? 0 : INT32_MAX;
    const double v = std::sqrt(sum_sq(z.re, z.im)) * f;
    if (v > 2147483647.0) return INT32_MAX;
    return _mm_cvtsd_si32(_mm_set_sd(v));
  }
};

// (re^2 + im^2) * 2^-sf truncated, saturated. A zero element stores 0 for every scale factor (the
// factor may be infinite).
struct MagSquared32sc {
  double f;
  explicit MagSquared32sc(int sf) noexcept : f(std::pow(2.0, -static_cast<double>(sf))) {}
  Olk32s operator()(Olk32sc z) const noexcept {
    const double p = sum_sq(z.re, z.im);
    if (p == 0) return 0;
    const double v = p * f;
    if (v > 2147483647.0) return INT32_MAX;
    return _mm_cvttsd_si32(_mm_set_sd(v));
  }
};

// The first-order angle of the 32-bit phase at scale factor 0, in single precision.
inline float ownsAtan2Approx_32f(float re, float im) noexcept {
  if (re == 0 && im == 0) return 0.0f;
  const double a = std::fabs(static_cast<double>(im)) + 1e-10, r = re;
  const double angle = r >= 0 ? 0.7853981633974483 - 0.7853981633974483 * (r - a) / (r + a)
                              : 2.356194490192345 - 0.7853981633974483 * (r + a) / (a - r);
  const auto t = static_cast<float>(angle);
  return im < 0 ? -t : t;
}

// t rounded half away from zero as a 32-bit integer (saturated), t in single precision.
inline Olk32s round_away_32(float t) noexcept {
  const float u = t >= 0 ? t + 0.5f : t - 0.5f;
  if (u >= 0x1p31f) return INT32_MAX;
  if (u < -0x1p31f) return INT32_MIN;
  return _mm_cvtt_ss2si(_mm_set_ss(u));
}

// atan2(im, re) * 2^-sf; sf = 0 takes the first-order angle. A zero angle stores 0 for every scale
// factor (the factor may be infinite).
struct Phase32sc {
  int sf;
  float f;
  explicit Phase32sc(int s) noexcept : sf(s), f(static_cast<float>(std::pow(2.0, -static_cast<double>(s)))) {}
  Olk32s operator()(Olk32sc z) const noexcept {
    if (sf == 0) return round_away_32(ownsAtan2Approx_32f(static_cast<float>(z.re), static_cast<float>(z.im)));
    const auto t = static_cast<float>(std::atan2(static_cast<double>(z.im), static_cast<double>(z.re)));
    if (t == 0) return 0;
    return round_away_32(t * f);
  }
};

}  // namespace olks::math
