// Sample standard deviations. Internal.
//
// Every deviation comes from S = sum of x, Q = sum of x^2 and n through one formula, evaluated in
// this order in the working type F: S*S, Q*n, n - 1, n*(n - 1), Q*n - S*S, the quotient. A variance
// whose stored double has the sign bit set (negative through rounding, or -0) gives +0; a NaN variance
// (an infinite element) gives NaN; otherwise the square root of the unstored variance is the result.
// The accurate kernels keep even and odd sums over groups of four (one SSE2 lane each); the fast one
// sums single-precision lanes over blocks of 1024 elements into double totals.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "math/exact16_kernels.hpp"
#include "math/finish.hpp"
#include "math/fp_policy.hpp"
#include "math/lane_acc.hpp"
#include "math/sum_kernels.hpp"

namespace olks::math {

template <class F>
F deviation(F S, F Q, F n) noexcept {
  const F ss = S * S;
  const F qn = Q * n;
  const F n1 = n - 1;
  const F d = n * n1;
  const F var = (qn - ss) / d;
  if (!std::isnan(var) && std::signbit(static_cast<double>(var))) return F(0);
  return std::sqrt(var);
}

template <class F> struct SQ { F s = 0, q = 0; };

// Accurate sums: groups of four a, b, c, d as S_e += a, S_o += b, S_e += c, S_o += d and the same for
// the squares (each rounded); S = S_e + S_o, Q = Q_e + Q_o; then the n mod 4 last elements in order.
template <Path P, class F, class T>
SQ<F> sums_even_odd(const T* x, std::ptrdiff_t n) noexcept {
  SQ<F> r;
  const std::ptrdiff_t body = n / 4 * 4;
  if constexpr (P == Path::Simd && std::is_same_v<F, double>) {
    __m128d s = _mm_setzero_pd(), q = _mm_setzero_pd();
    for (std::ptrdiff_t i = 0; i < body; i += 4) {
      const __m128d ab = lanes::pair_pd(x + i, 0, 1), cd = lanes::pair_pd(x + i, 2, 3);
      s = _mm_add_pd(s, ab);
      s = _mm_add_pd(s, cd);
      q = _mm_add_pd(q, _mm_mul_pd(ab, ab));
      q = _mm_add_pd(q, _mm_mul_pd(cd, cd));
    }
    r.s = lanes::lo(s) + lanes::hi(s);
    r.q = lanes::lo(q) + lanes::hi(q);
  } else {
    F se = 0, so = 0, qe = 0, qo = 0;
    for (std::ptrdiff_t i = 0; i < body; i += 4) {
      const F a = detail::load_at(x, i), b = detail::load_at(x, i + 1), c = detail::load_at(x, i + 2), d = detail::load_at(x, i + 3);
      se += a; so += b; se += c; so += d;
      qe += a * a; qo += b * b; qe += c * c; qo += d * d;
    }
    r.s = se + so;
    r.q = qe + qo;
  }
  for (std::ptrdiff_t i = body; i < n; ++i) { const F v = detail::load_at(x, i); r.s += v; r.q += v * v; }
  return r;
}

template <Path P, class F = double>
double ownsStdDev_64f(const Olk64f* x, std::ptrdiff_t n) noexcept {
  const SQ<F> r = sums_even_odd<P, F>(x, n);
  return static_cast<double>(deviation<F>(r.s, r.q, arg<F>(n)));
}

template <Path P, class F = double>
float ownsStdDev_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  const SQ<F> r = sums_even_odd<P, F>(x, n);
  return static_cast<float>(deviation<F>(r.s, r.q, arg<F>(n)));
}

inline constexpr std::ptrdiff_t kFastDevBlock = 1024;

// Fast sums (hint 1), single-precision lanes s and q: a round of 16 elements g0..g3 does s += g0,
// s += g1, s += g2, s += g3, q += (g1*g1 + g0*g0), q += (g3*g3 + g2*g2). After each block of 1024, and
// after the remainder (rounds of 16 when more than 16 remain, groups of four, a pair as (x, y, 0, 0),
// a last element into lane 0), the lanes fold as (l1 + l3) + (l0 + l2) into the double totals.
template <Path P>
struct FastDevLanes {
  using G = LaneVec<P>;
  LaneAcc<P, AddOp> s, q;
  void round16(const float* x) noexcept {
    const G g0 = G::load(x), g1 = G::load(x + 4), g2 = G::load(x + 8), g3 = G::load(x + 12);
    s.take(g0); s.take(g1); s.take(g2); s.take(g3);
    q.take(g1 * g1 + g0 * g0);
    q.take(g3 * g3 + g2 * g2);
  }
  void add(G g) noexcept { s.take(g); q.take(g * g); }
  void group4(const float* x) noexcept { add(G::load(x)); }
  void pair(float a, float b) noexcept { add(G::first2(a, b)); }
  void single(float a) noexcept {
    const G g = G::first1(a);
    s.take0(g);
    q.take0(mul0(g, g));
  }
  static float fold(const LaneAcc<P, AddOp>& v) noexcept { return (v.at(1) + v.at(3)) + (v.at(0) + v.at(2)); }
  Halves take() noexcept {
    const Halves h{fold(s), fold(q)};
    s = q = LaneAcc<P, AddOp>();
    return h;
  }
};

template <Path P, class F = double>
float ownsStdDevFast_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  F S = 0, Q = 0;
  std::ptrdiff_t i = 0;
  if (n > 8) {
    for (; i < n && (reinterpret_cast<std::uintptr_t>(x + i) & 0xC) != 0; ++i) {
      const F v = detail::load_at(x, i);
      S += v;
      Q += v * v;
    }
    FastDevLanes<P> l;
    for (; n - i >= kFastDevBlock;) {
      for (const std::ptrdiff_t end = i + kFastDevBlock; i < end; i += 16) l.round16(x + i);
      const Halves h = l.take();
      S += static_cast<F>(h.a);
      Q += static_cast<F>(h.b);
    }
    const std::ptrdiff_t r = n - i;
    if (r > 16)
      for (const std::ptrdiff_t end = i + r / 16 * 16; i < end; i += 16) l.round16(x + i);
    for (; n - i >= 4; i += 4) l.group4(x + i);
    if (n - i >= 2) { l.pair(detail::load_at(x, i), detail::load_at(x, i + 1)); i += 2; }
    if (n - i == 1) { l.single(detail::load_at(x, i)); ++i; }
    if (r != 0) {
      const Halves h = l.take();
      S += static_cast<F>(h.a);
      Q += static_cast<F>(h.b);
    }
  }
  for (; i < n; ++i) {
    const F v = detail::load_at(x, i);
    S += v;
    Q += v * v;
  }
  return static_cast<float>(deviation<F>(S, Q, arg<F>(n)));
}

// 16-bit data, exact S and Q: S*S, n*Q and n*(n - 1) are exact integers each rounded once to double;
// the deviation is then scaled by 2^-s (halved s times or doubled -s times), stored as 2147483647 from
// 2147483647.0 up, otherwise rounded to an integer by the MXCSR rounding field.
inline std::int32_t stddev_16s_finish(SumSq r, std::int64_t n, int s) noexcept {
  using u128 = unsigned __int128;
  const double ss = to_double(static_cast<u128>(static_cast<int128>(r.s) * r.s));
  const double qn = to_double(static_cast<u128>(r.q) * static_cast<u128>(n));
  const double d = to_double(static_cast<u128>(n) * static_cast<u128>(n - 1));
  const double var = (qn - ss) / d;
  const double dev = times_pow2(std::signbit(var) ? 0.0 : std::sqrt(var), s);
  if (dev >= 2147483647.0) return 2147483647;
  return round_to_i32(dev);
}

template <Path P>
std::int32_t ownsStdDev_16s(const Olk16s* x, std::ptrdiff_t n, int s) noexcept {
  return stddev_16s_finish(sum_sq_16s<P>(x, n), n, s);
}

}  // namespace olks::math
