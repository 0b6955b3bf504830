// Goertzel rules. Internal; nothing here is exported.
//
// w = 6.283185307179586 * f, cos(w) and sin(w) from the library's one sincos, s[n] = (2cos(w) * s[n-1] - s[n-2])
// + x[n] from zero states, the parts of complex input each on their own; the result is
// e^{jw} s[N-1] - s[N-2]: re = (cos * Re s1 - sin * Im s1) - Re s2, im = (sin * Re s1 + cos * Im s1) - Im s2.
// The scalar passes keep both states in double. The 16-bit complex kernels (len >= 32, f < 0.49) run in
// single precision: one frequency with the sine taken as sqrt(1 - c^2) and, for an even length, the even
// and odd samples as two recurrences at 2w in the four lanes [even re, even im, odd re, odd im], joined
// as Ye + e^{-jw} Yo; two frequencies in the lanes [re0, im0, re1, im1] over len - len % 8 samples, the
// rest continued by the scalar two-frequency step (double step, state rounded to single). Each
// single-precision step is 2c * s1 + (x - s2).
// 16-bit results: v = result * 2^-sf (exact: formed in double and rounded to single once; scale factors
// beyond +-1000 act as +-1000), then v + 0.5 (v > 0) or v - 0.5 (v <= 0) in single, limited to the
// 16-bit range and truncated toward zero: half away from zero, saturated per part.
// Samples are read by byte copies (blocks by unaligned loads), so the source may sit at any address.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <olks/types.h>

#include "core/detail/elem.hpp"
#include "core/detail/drive.hpp"

namespace olks::xform {

using detail::load_at;

inline constexpr double kTwoPi = 6.283185307179586;

// A frequency in [0, 1); NaN fails.
template <class F>
inline bool freq_ok(F f) noexcept { return f >= F(0) && f < F(1); }

struct Twiddle {
  double c, s, c2;
};
inline Twiddle twiddle(double f) noexcept {
  double s, c;
  detail::elem::sincos(kTwoPi * f, &s, &c);
  return {c, s, 2.0 * c};
}

template <class X>
inline double part_value(X x) noexcept { return static_cast<double>(x); }

// Real input, double states.
template <class X>
inline void recur_real(const X* x, std::ptrdiff_t n, double c2, double& s1, double& s2) noexcept {
  double a = s1, b = s2;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const double s = (c2 * a - b) + part_value(load_at(x, i));
    b = a;
    a = s;
  }
  s1 = a;
  s2 = b;
}

struct CState {
  double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
};

// Complex input given as interleaved parts, double states.
template <class P>
inline void recur_complex(const P* x, std::ptrdiff_t n, double c2, CState& st) noexcept {
  double r1 = st.r1, i1 = st.i1, r2 = st.r2, i2 = st.i2;
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const double r = (c2 * r1 - r2) + part_value(load_at(x, 2 * k));
    const double i = (c2 * i1 - i2) + part_value(load_at(x, 2 * k + 1));
    r2 = r1; i2 = i1; r1 = r; i1 = i;
  }
  st = {r1, i1, r2, i2};
}

inline void result_complex(const Twiddle& t, const CState& st, double& re, double& im) noexcept {
  re = (t.c * st.r1 - t.s * st.i1) - st.r2;
  im = (t.s * st.r1 + t.c * st.i1) - st.i2;
}

// ---- 16-bit results ---------------------------------------------------------------------------------

// v = r * 2^-sf, exact before the one rounding to single.
inline float scaled_single(double r, int sf) noexcept {
  const int k = sf < -1000 ? -1000 : sf > 1000 ? 1000 : sf;
  return static_cast<float>(std::ldexp(r, -k));
}

inline Olk16s round16(float v) noexcept {
  if (v != v) return 0;
  float t;
  if (v > 0.0f) {
    t = v + 0.5f;
    if (t > 32767.0f) t = 32767.0f;
  } else {
    t = v - 0.5f;
    if (t < -32768.0f) t = -32768.0f;
  }
  return static_cast<Olk16s>(_mm_cvttss_si32(_mm_set_ss(t)));
}

inline Olk16sc to16sc(double re, double im, int sf) noexcept {
  return Olk16sc{round16(scaled_single(re, sf)), round16(scaled_single(im, sf))};
}

// ---- single-precision kernels of the complex 16-bit forms ------------------------------------------

inline constexpr std::ptrdiff_t kGoertzMinSimd = 32;
inline constexpr double kGoertzMaxSimdFreq = 0.49;

inline __m128 load_pairs(const Olk16sc* x) noexcept {  // two complex samples as four floats
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x));
  return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
}

// One frequency; the result in single precision.
inline Olk32fc goertz_kernel_16sc(const Olk16sc* x, std::ptrdiff_t n, double f) noexcept {
  const double c = twiddle(f).c, sn = std::sqrt(1.0 - c * c);
  if (n % 2) {
    const float k = static_cast<float>(2.0 * c);
    float r1 = 0, i1 = 0, r2 = 0, i2 = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      const Olk16sc xi = load_at(x, i);
      const float r = k * r1 + (static_cast<float>(xi.re) - r2);
      const float im = k * i1 + (static_cast<float>(xi.im) - i2);
      r2 = r1; i2 = i1; r1 = r; i1 = im;
    }
    const double re = (c * r1 - sn * i1) - r2, im = (sn * r1 + c * i1) - i2;
    return Olk32fc{static_cast<float>(re), static_cast<float>(im)};
  }
  const float cs = static_cast<float>(c * c - sn * sn), ss = static_cast<float>(2.0 * sn * c);
  const float k2 = 2.0f * cs;
  const __m128 kv = _mm_set1_ps(k2);
  __m128 s1 = _mm_setzero_ps(), s2 = _mm_setzero_ps();  // [even re, even im, odd re, odd im]
  for (std::ptrdiff_t i = 0; i < n; i += 2) {
    const __m128 s = _mm_add_ps(_mm_mul_ps(kv, s1), _mm_sub_ps(load_pairs(x + i), s2));
    s2 = s1;
    s1 = s;
  }
  alignas(16) float a[4], b[4];
  _mm_store_ps(a, s1);
  _mm_store_ps(b, s2);
  const float yer = (cs * a[0] - ss * a[1]) - b[0], yei = (ss * a[0] + cs * a[1]) - b[1];
  const float yor = (cs * a[2] - ss * a[3]) - b[2], yoi = (ss * a[2] + cs * a[3]) - b[3];
  const float cf = static_cast<float>(c), sf = static_cast<float>(sn);
  return Olk32fc{yer + (cf * yor + sf * yoi), yei + (cf * yoi - sf * yor)};
}

// Two frequencies, states kept in single precision: [re0, im0, re1, im1] for s1 and s2.
struct TwoState {
  float s1[4] = {0, 0, 0, 0}, s2[4] = {0, 0, 0, 0};
};

// The single-precision kernel over n samples (n a multiple of 2).
inline void goertz_two_kernel_16sc(const Olk16sc* x, std::ptrdiff_t n, const Twiddle (&t)[2], TwoState& st) noexcept {
  const float k0 = static_cast<float>(t[0].c2), k1 = static_cast<float>(t[1].c2);
  const __m128 kv = _mm_setr_ps(k0, k0, k1, k1);
  __m128 s1 = _mm_loadu_ps(st.s1), s2 = _mm_loadu_ps(st.s2);
  for (std::ptrdiff_t i = 0; i < n; i += 2) {
    const __m128 p = load_pairs(x + i);  // [re_i, im_i, re_i+1, im_i+1]
    const __m128 x0 = _mm_movelh_ps(p, p), x1 = _mm_movehl_ps(p, p);
    const __m128 a = _mm_add_ps(_mm_mul_ps(kv, s1), _mm_sub_ps(x0, s2));
    const __m128 b = _mm_add_ps(_mm_mul_ps(kv, a), _mm_sub_ps(x1, s1));
    s2 = a;
    s1 = b;
  }
  _mm_storeu_ps(st.s1, s1);
  _mm_storeu_ps(st.s2, s2);
}

// The scalar two-frequency step: double arithmetic, each new state rounded to single.
inline void goertz_two_scalar_16sc(const Olk16sc* x, std::ptrdiff_t n, const Twiddle (&t)[2], TwoState& st) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const Olk16sc xi = load_at(x, i);
    const double xv[2] = {static_cast<double>(xi.re), static_cast<double>(xi.im)};
    for (int l = 0; l < 4; ++l) {
      const float s = static_cast<float>((t[l / 2].c2 * static_cast<double>(st.s1[l]) - static_cast<double>(st.s2[l])) + xv[l % 2]);
      st.s2[l] = st.s1[l];
      st.s1[l] = s;
    }
  }
}

}  // namespace olks::xform
