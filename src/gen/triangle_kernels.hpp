// Triangle rules: +m at phase 0, falling linearly to -m at phase h = pi + asym, rising back to +m at
// 2*pi (rising span g = pi - asym).
//
// Additive generator (double forms, Q15 state): y advances by stepDown or stepUp; passing a peak
// (y > m) or trough (y < -m) reflects the overshoot onto the other slope, or moves by a whole period when
// the step also passed the opposite extreme; a value equal to +-m does not reflect yet. asym = -pi makes
// h = 0 and runs through IEEE infinities (masked), giving a rising sawtooth.
// Lane generator (single-precision and 16-bit forms): one single-precision phase per output float,
// theta[i] = theta[i-4] + s reduced by 2*pi (single), value su*theta + bu above the threshold h, else
// sd*theta + m (with h = 0 every phase rises). 16-bit values round in the caller's MXCSR mode, saturated.
// The four-wide body gives the same bits at every address.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "gen/gen_common.hpp"

namespace olks::gen {

using detail::Path;

// ---- additive generator ---------------------------------------------------------------------------

struct Additive {
  double m;
  double stepDown, stepUp, r, q, Aku, Akd, c1, c2;
  double step, y;
  bool rising;

  // The returned value is the current one; then y moves on by one step.
  double next() noexcept {
    const double out = y;
    y = y + step;
    if (rising) {
      if (y > m) {
        const double t = r * y + c1;
        if (t >= -m) { y = t; step = stepDown; rising = false; }
        else y = y - Aku;
      }
    } else if (y < -m) {
      const double t = q * y + c2;
      if (t <= m) { y = t; step = stepUp; rising = true; }
      else y = y + Akd;
    }
    return out;
  }
};

inline Additive additive_start(double m, double rFreq, double phi, double asym) noexcept {
  const double h = kPi + asym, g = kPi - asym;
  const double A = 12.566370614359172 * m, kd = 1.0 / h, ku = 1.0 / g;
  Additive a{};
  a.m = m;
  a.stepDown = -(rFreq * A) * kd;
  a.stepUp = (rFreq * A) * ku;
  a.r = -g * kd;
  a.q = -h * ku;
  a.Aku = A * ku;
  a.Akd = A * kd;
  a.c1 = a.r * (-m) + m;
  a.c2 = a.q * m - m;
  if (phi >= h) {
    a.y = ((phi - h) * 2.0 * ku + (-1.0)) * m;
    a.step = a.stepUp;
  } else {
    a.y = (-(phi + phi) * kd + 1.0) * m;
    a.step = a.stepDown;
  }
  a.rising = a.step > 0;
  return a;
}

// The imaginary part's start phase: a further (2*pi + h)/2, reduced once.
inline double additive_imag_phase(double phi, double asym) noexcept {
  double p = phi + (kTwoPi + (kPi + asym)) * 0.5;
  if (p >= kTwoPi) p -= kTwoPi;
  return p;
}

// ---- lane generator ------------------------------------------------------------------------------

struct TriangleLanes {
  float sd, m, su, bu;  // falling slope and intercept, rising slope and intercept
  float thr;            // rising when theta > thr (h rounded to single; below every phase when h is 0)
  float s;              // phase step of one lane
  float lanes[4];       // theta[0..3], not yet reduced
};

inline constexpr float kTwoPiS = 6.2831854820251465f;

inline TriangleLanes triangle_lanes(double m, double rFreq, double asym, double phi, bool cplx) noexcept {
  const double h = kPi + asym, g = kPi - asym, w = kTwoPi * rFreq;
  const auto wrap = [](double x) { return x > kTwoPi ? x - kTwoPi : x; };
  TriangleLanes t{};
  t.sd = static_cast<float>((-(m + m)) / h);
  t.su = static_cast<float>((m + m) * (1.0 / g));
  t.bu = static_cast<float>((1.0 / g) * ((kTwoPi + h) * (-m)));
  t.m = static_cast<float>(m);
  const float hs = static_cast<float>(h);
  t.thr = hs == 0.0f ? -1.0f : hs;
  double l[4], s;
  if (!cplx) {
    l[0] = phi; l[1] = wrap(phi + w); l[2] = wrap(l[1] + w); l[3] = wrap(l[2] + w);
    s = 4.0 * w;
  } else {
    const double d = 0.5 * (kTwoPi + h);
    l[0] = phi; l[1] = wrap(phi + d); l[2] = wrap(phi + w); l[3] = wrap(l[2] + d);
    s = 2.0 * w;
  }
  if (s > kTwoPi) s -= kTwoPi;
  t.s = static_cast<float>(s);
  for (int k = 0; k < 4; ++k) t.lanes[k] = static_cast<float>(l[k]);
  return t;
}

inline float triangle_reduce(float x) noexcept { return x > kTwoPiS ? x - kTwoPiS : x; }
inline float triangle_value(const TriangleLanes& t, float th) noexcept {
  return th > t.thr ? t.su * th + t.bu : t.sd * th + t.m;
}

template <class D>
inline D triangle_store(float v) noexcept {
  if constexpr (std::is_same_v<D, Olk16s>) return sat16(round32(v));
  else return v;
}

// n floats (or 16-bit samples) of the lane sequence. th holds theta[i .. i+3] in index order.
template <Path P, class D>
void triangle_lanes_run(D* d, std::int64_t n, const TriangleLanes& t) noexcept {
  float th[4];
  for (int k = 0; k < 4; ++k) th[k] = triangle_reduce(t.lanes[k]);
  const auto one = [&](D* out) {
    detail::store_at(out, 0, triangle_store<D>(triangle_value(t, th[0])));
    const float next = triangle_reduce(th[0] + t.s);
    th[0] = th[1]; th[1] = th[2]; th[2] = th[3]; th[3] = next;
  };
  std::int64_t i = 0;
  if constexpr (P == Path::Simd) {
    if (n >= 8) {
      for (const auto head = detail::elems_to_align<16>(d, n); i < head; ++i) one(d + i);
      const __m128 sd = _mm_set1_ps(t.sd), m = _mm_set1_ps(t.m), su = _mm_set1_ps(t.su), bu = _mm_set1_ps(t.bu);
      const __m128 thr = _mm_set1_ps(t.thr), s = _mm_set1_ps(t.s), tp = _mm_set1_ps(kTwoPiS);
      __m128 T = _mm_loadu_ps(th);
      const auto sel = [](__m128 k, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(k, a), _mm_andnot_ps(k, b)); };
      for (; i + 4 <= n; i += 4) {
        const __m128 up = _mm_add_ps(_mm_mul_ps(su, T), bu), down = _mm_add_ps(_mm_mul_ps(sd, T), m);
        const __m128 v = sel(_mm_cmpgt_ps(T, thr), up, down);
        if constexpr (std::is_same_v<D, Olk16s>) {
          const __m128i q = _mm_cvtps_epi32(v);
          _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packs_epi32(q, q));
        } else {
          _mm_storeu_ps(d + i, v);
        }
        const __m128 a = _mm_add_ps(T, s);
        T = sel(_mm_cmpgt_ps(a, tp), _mm_sub_ps(a, tp), a);
      }
      _mm_storeu_ps(th, T);
    }
  }
  for (; i < n; ++i) one(d + i);
}

template <Path P = Path::Simd>
void ownsTriangleLanes_32f(Olk32f* d, std::int64_t n, const TriangleLanes& t) noexcept { triangle_lanes_run<P>(d, n, t); }
template <Path P = Path::Simd>
void ownsTriangleLanes_32f16s(Olk16s* d, std::int64_t n, const TriangleLanes& t) noexcept { triangle_lanes_run<P>(d, n, t); }

// ---- Q15 state -------------------------------------------------------------------------------------

inline constexpr std::uint32_t kTriangleQ15Id = 0x4C4D535B;

struct TriangleStateQ15 {
  std::uint32_t id, spare;
  double m, rFreq, phi, asym;
  double stepDown, stepUp, r, q, Aku, Akd, c1, c2;
  double step, y;
  std::uint32_t rising, owned, started, spare2;
};
static_assert(sizeof(TriangleStateQ15) == 136);

inline void triangle_q15(Olk16s* d, std::int64_t n, Additive& a) noexcept {
  for (std::int64_t i = 0; i < n; ++i) detail::store_at(d, i, static_cast<Olk16s>(round_away32(a.next())));
}

}  // namespace olks::gen
