// The library's elementary functions: the one source of every cosine, sine, arctangent, logarithm and
// exponential that a table or a kernel computes at run time. Internal; nothing here is exported.
//
// Each function takes a double, works in the x87 extended format (64-bit significand) with plain
// additions, subtractions, multiplications and divisions only, each of which IEEE 754 fixes bit for
// bit, plus integer arithmetic for the reduction of large arguments, and rounds its result once to
// double when it stores it. No processor-specific instruction (no x87 transcendental, no fused
// multiply-add) and no C-library routine is involved, so a result is the same on every x86-64 processor
// and with every C library. The error is below 0.502 units in the last place of the double result
// (0.5005 the largest measured against 400-bit references), so the result is the correctly rounded one
// except where the exact value lies within about 0.002 ulp of a midpoint between two doubles.
// The bound assumes the platform's default control words (x87: 64-bit precision, rounding to nearest;
// MXCSR: rounding to nearest, which steers the choice of quadrant and table entry); under others the
// results are still the same on every processor but may move by a unit in the last place.
//
// Arguments: sin, cos and sincos accept every double (reduction by pi/2 in three parts below 2^19, by
// the bits of 2/pi above), atan and atan2 every pair, log every double, exp every double. Special
// values follow IEEE 754 (sin(+-0) = +-0, cos(inf) = NaN, atan2 of zeros and infinities by the signs,
// log(+-0) = -inf, log(x < 0) = NaN, exp(-inf) = 0); a NaN argument comes back as its quiet form.
// sin_ext, cos_ext and sincos_ext take an extended argument 0 <= x < 2^19 and return the extended
// result unrounded, for the twiddle tables whose angles are formed in the extended format.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "core/detail/elem_tables.hpp"

namespace olks::detail::elem {

namespace t = elem_tables;

// Building blocks in the extended format.
inline std::uint64_t bits_of(double x) noexcept {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
inline double from_bits(std::uint64_t u) noexcept {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}
// 2^e for -16382 <= e <= 16383, from its bits.
inline long double pow2l(int e) noexcept {
  unsigned char b[sizeof(long double)] = {};
  const std::uint64_t m = std::uint64_t{1} << 63;
  const auto ex = static_cast<std::uint16_t>(16383 + e);
  std::memcpy(b, &m, 8);
  std::memcpy(b + 8, &ex, 2);
  long double r;
  std::memcpy(&r, b, sizeof r);
  return r;
}
// floor(v + 0.5) of a double whose magnitude is below 2^31, without the MXCSR rounding field.
inline int nearest(double v) noexcept {
  const __m128d x = _mm_set_sd(v), half = _mm_or_pd(_mm_set_sd(0.5), _mm_and_pd(x, _mm_set_sd(-0.0)));
  return _mm_cvttsd_si32(_mm_add_sd(x, half));  // v + copysign(0.5, v), truncated
}
// a * b = p + e exactly (Veltkamp's split in halves of 32 bits, Dekker's product).
inline void two_prod(long double a, long double b, long double& p, long double& e) noexcept {
  constexpr long double kSplit = 4294967297.0L;  // 2^32 + 1
  const long double ta = a * kSplit, ah = ta - (ta - a), al = a - ah;
  const long double tb = b * kSplit, bh = tb - (tb - b), bl = b - bh;
  p = a * b;
  e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// c[0] + c[1] z + ... + c[N-1] z^(N-1): the even and the odd coefficients as two polynomials in z^2
// (two independent chains of about N/2 steps), then one product and one sum.
template <int N>
inline long double poly(const double (&c)[N], long double z) noexcept {
  static_assert(N >= 2);
  constexpr int kE = (N - 1) & ~1, kO = (N - 1) & 1 ? N - 1 : N - 2;  // top even and odd indices
  const long double z2 = z * z;
  long double pe = c[kE], po = c[kO];
  for (int i = kE - 2; i >= 0; i -= 2) pe = pe * z2 + c[i];
  for (int i = kO - 2; i >= 1; i -= 2) po = po * z2 + c[i];
  return pe + z * po;
}

// ---- sine and cosine --------------------------------------------------------------------------
// x = q * pi/2 + hi + lo, |hi + lo| <= pi/4 (a little more where q was picked from a rounded product).
struct Reduced { long double hi, lo; unsigned q; };

// |x| >= 2^19, finite: x * 2/pi mod 4 from the 192 bits of 2/pi that matter at x's exponent. With x =
// m 2^(e-52), the bits of 2/pi before index e - 53 add multiples of 4; the product of m with the next
// 192 bits holds the integer part mod 4 and a 190-bit fraction exact to 2^-137.
inline Reduced reduce_large(double ax) noexcept {
  const std::uint64_t u = bits_of(ax);
  const int e = static_cast<int>(u >> 52) - 1023;
  const std::uint64_t m = (u & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int pos = e - 53 + 63;  // bit index e - 53 of the fraction, counted from the zero word's top
  const int w = pos / 64, s = pos % 64;
  const auto word = [&](int i) {
    return s == 0 ? t::kTwoOverPiBits[w + i]
                  : (t::kTwoOverPiBits[w + i] << s) | (t::kTwoOverPiBits[w + i + 1] >> (64 - s));
  };
  using U128 = unsigned __int128;
  const U128 a0 = U128{m} * word(0), a1 = U128{m} * word(1), a2 = U128{m} * word(2);
  std::uint64_t r0 = static_cast<std::uint64_t>(a2);
  const U128 s1 = (a2 >> 64) + static_cast<std::uint64_t>(a1);
  std::uint64_t r1 = static_cast<std::uint64_t>(s1);
  const std::uint64_t r2 = static_cast<std::uint64_t>((a1 >> 64) + static_cast<std::uint64_t>(a0) + (s1 >> 64));
  unsigned q = static_cast<unsigned>(r2 >> 62);
  std::uint64_t f2 = r2 & ((std::uint64_t{1} << 62) - 1);
  bool neg = false;
  if (f2 >> 61) {  // fraction >= 1/2: the next quadrant, the fraction minus one
    ++q;
    neg = true;
    f2 = ~f2 & ((std::uint64_t{1} << 62) - 1);  // 2^190 - F: the complement plus one
    r1 = ~r1;
    r0 = ~r0;
    if (++r0 == 0 && ++r1 == 0) ++f2;
  }
  // The 190-bit magnitude as hi + lo (64 bits each), normalised.
  std::uint64_t w2 = (f2 << 2) | (r1 >> 62), w1 = (r1 << 2) | (r0 >> 62), w0 = r0 << 2;
  int shift = 0;
  while (w2 == 0 && shift < 192) { w2 = w1; w1 = w0; w0 = 0; shift += 64; }
  if (w2 == 0) return {0.0L, 0.0L, q & 3};
  const int z = __builtin_clzll(w2);
  if (z) { w2 = (w2 << z) | (w1 >> (64 - z)); w1 = (w1 << z) | (w0 >> (64 - z)); }
  shift += z;
  const long double fh = static_cast<long double>(w2) * pow2l(-64 - shift);
  const long double fl = static_cast<long double>(w1) * pow2l(-128 - shift);
  long double p, pe;
  two_prod(fh, t::kPio2Hi, p, pe);
  const long double tail = pe + (fh * t::kPio2Lo + fl * t::kPio2Hi);
  long double hi = p + tail, lo = (p - hi) + tail;
  if (neg) { hi = -hi; lo = -lo; }
  return {hi, lo, q & 3};
}

// pi/4 < |x| < 2^19 (x a double or an extended value): x - k pi/2, k the nearest integer to x 2/pi,
// with pi/2 in three parts; x - k pi/2a is exact (Sterbenz), k pi/2b is exact, the next subtraction is
// carried as hi + lo. Negative k gives q = k mod 4 by its low bits.
inline Reduced reduce_moderate(long double x) noexcept {
  const int k = nearest(static_cast<double>(x) * 0.63661977236758138);
  const long double kl = k, t1 = x - kl * t::kPio2a, p2 = kl * t::kPio2b;
  const long double t2 = t1 - p2, bv = t1 - t2, e2 = (t1 - (t2 + bv)) + (bv - p2);  // t1 - p2 = t2 + e2
  const long double tail = e2 - kl * t::kPio2c;
  const long double hi = t2 + tail;
  return {hi, (t2 - hi) + tail, static_cast<unsigned>(k) & 3};
}

inline Reduced reduce(double x) noexcept {
  const double ax = x < 0 ? -x : x;
  if (ax <= 0.78539816339744828) return {static_cast<long double>(x), 0.0L, 0};  // below pi/4
  if (ax < 524288.0) return reduce_moderate(x);                                   // below 2^19
  Reduced r = reduce_large(ax);
  if (x < 0) { r.hi = -r.hi; r.lo = -r.lo; r.q = (4 - r.q) & 3; }
  return r;
}

// sin(h + l) and cos(h + l) for |h| <= pi/4 + a little, |l| <= 2^-63 |h|: with a = j/64 the nearest to
// h and d = (h - a) + l (h - a exact, |d| <= 1/128), sin = S + (S (cos d - 1) + C sin d) and
// cos = C + (C (cos d - 1) - S sin d), S and C the table's sin a and cos a.
inline void sincos_r(long double h, long double l, long double* s, long double* c) noexcept {
  const int j = nearest(static_cast<double>(h) * 64.0);
  const t::SinCos& T = t::kSinCos[j + 52];
  const long double d = h - static_cast<long double>(j) * 0.015625L, z = d * d;
  const long double sd = d + (l + d * z * poly(t::kSinD7D, z));  // sin(d + l)
  const long double cm = z * poly(t::kCosD8D, z) - d * l;          // cos(d + l) - 1
  *s = T.s + (T.s_lo + (T.s * cm + T.c * sd));
  *c = T.c + (T.c_lo + (T.c * cm - T.s * sd));
}

inline bool is_finite(double x) noexcept { return (bits_of(x) & 0x7ff0000000000000u) != 0x7ff0000000000000u; }

// The sine and cosine of q pi/2 + r from those of r.
inline void quadrant(const Reduced& r, long double* s, long double* c) noexcept {
  long double sv, cv;
  sincos_r(r.hi, r.lo, &sv, &cv);
  const long double so = r.q & 1 ? cv : sv, co = r.q & 1 ? sv : cv;
  *s = r.q & 2 ? -so : so;
  *c = (r.q + 1) & 2 ? -co : co;
}

inline void sincos(double x, double* s, double* c) noexcept {
  if (!is_finite(x)) { *s = *c = x - x; return; }
  if (x == 0) { *s = x; *c = 1.0; return; }
  long double sv, cv;
  quadrant(reduce(x), &sv, &cv);
  *s = static_cast<double>(sv);
  *c = static_cast<double>(cv);
}
inline double sin(double x) noexcept {
  double s, c;
  sincos(x, &s, &c);
  return s;
}
inline double cos(double x) noexcept {
  double s, c;
  sincos(x, &s, &c);
  return c;
}

// Extended results for extended arguments 0 <= x < 2^19 (the twiddle tables, whose angles k * step are
// formed in the extended format): the same reduction and series, the result not rounded to double.
inline void sincos_ext(long double x, long double* s, long double* c) noexcept {
  quadrant(x <= 0.78539816339744828L ? Reduced{x, 0.0L, 0} : reduce_moderate(x), s, c);
}
inline long double sin_ext(long double x) noexcept {
  long double s, c;
  sincos_ext(x, &s, &c);
  return s;
}
inline long double cos_ext(long double x) noexcept {
  long double s, c;
  sincos_ext(x, &s, &c);
  return c;
}

// ---- arctangent -------------------------------------------------------------------------------
// atan(n/d) for 0 <= n <= d, d > 0, as hi + lo: with c = j/32 the nearest to n/d, atan(c) from the table
// and atan(t), t = (n - c d)/(d + c n), |t| <= 1/64, from its series. j comes from the double quotient.
struct Angle { long double hi, lo; };
inline Angle atan_ratio(double n, double d) noexcept {
  const int j = nearest(n / d * 32.0);
  const long double c = static_cast<long double>(j) * 0.03125L, nl = n, dl = d;
  const long double tt = (nl - c * dl) / (dl + c * nl), z = tt * tt;
  return {t::kAtan[j].hi, t::kAtan[j].lo + (tt + tt * z * (t::kAtanPoly0 + z * poly(t::kAtanPolyD, z)))};
}

inline double atan(double x) noexcept {
  if (x != x) return x + x;
  const double ax = x < 0 ? -x : x;
  long double v;
  if (ax <= 1.0) {
    const Angle a = atan_ratio(ax, 1.0);
    v = a.hi + a.lo;
  } else if (is_finite(ax)) {
    const Angle a = atan_ratio(1.0, ax);
    v = (t::kPio2Hi - a.hi) + (t::kPio2Lo - a.lo);
  } else {
    v = t::kPio2Hi;
  }
  return bits_of(x) >> 63 ? -static_cast<double>(v) : static_cast<double>(v);
}

inline double atan2(double y, double x) noexcept {
  if (x != x) return x + x;  // the quiet form of x when both are NaN
  if (y != y) return y + y;
  const bool xneg = bits_of(x) >> 63, yneg = bits_of(y) >> 63;
  const double ax = xneg ? -x : x, ay = yneg ? -y : y;
  double r;
  if (!is_finite(ax) || !is_finite(ay)) {  // by the signs: multiples of pi/4
    if (!is_finite(ay)) r = !is_finite(ax) ? (xneg ? 2.356194490192345 : 0.78539816339744828) : 1.5707963267948966;
    else r = xneg ? 3.1415926535897931 : 0.0;
  } else if (ay == 0) {
    r = xneg ? 3.1415926535897931 : 0.0;
  } else if (ax == 0) {
    r = 1.5707963267948966;
  } else {
    long double v;
    if (ay <= ax) {
      const Angle a = atan_ratio(ay, ax);
      v = xneg ? (t::kPiHi - a.hi) + (t::kPiLo - a.lo) : a.hi + a.lo;
    } else {
      const Angle a = atan_ratio(ax, ay);
      v = xneg ? (t::kPio2Hi + a.hi) + (t::kPio2Lo + a.lo) : (t::kPio2Hi - a.hi) + (t::kPio2Lo - a.lo);
    }
    r = static_cast<double>(v);
  }
  return yneg ? -r : r;
}

// ---- logarithm and exponential ----------------------------------------------------------------
// x = 2^e m, 0.75 <= m < 1.5; log m = log c + 2 atanh t with c = j/64 the nearest to m and
// t = (m - c)/(m + c), |t| <= 2^-7.5 (m - c and m + c exact); log c and e ln 2 as hi + lo.
inline double log(double x) noexcept {
  std::uint64_t u = bits_of(x);
  if (x != x) return x + x;
  if (x == 0) return -1.0 / (x * x);  // -inf, raising division by zero
  if (u >> 63) return (x - x) / (x - x);  // NaN, raising invalid
  if (!is_finite(x)) return x;
  int e = static_cast<int>(u >> 52) - 1023;
  if (e == -1023) {  // subnormal: scale into the normal range
    u = bits_of(x * 0x1p54);
    e = static_cast<int>(u >> 52) - 1023 - 54;
  }
  double m = from_bits((u & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
  if (m >= 1.5) { m *= 0.5; ++e; }
  const int j = nearest(m * 64.0);
  const long double c = static_cast<long double>(j) * 0.015625L, ml = m;
  const long double tt = (ml - c) / (ml + c), z = tt * tt;
  const long double p = poly(t::kLogPolyD, z);
  const long double el = e;
  const t::Pair& L = t::kLog[j - 48];
  const long double v = (el * t::kLn2Hi + L.hi) + ((L.lo + el * t::kLn2Lo) + (2.0L * tt + tt * z * p));
  return static_cast<double>(v);
}

// e^x = 2^K 2^(j/64) e^r, x = (64K + j) ln2/64 + r, |r| <= ln2/128 (+ a little); arguments beyond
// +-1100 are clamped (the result is then +inf or +0 in double anyway).
inline double exp(double x) noexcept {
  if (x != x) return x + x;
  if (x > 1100.0) x = 1100.0;
  if (x < -1100.0) x = -1100.0;
  const int k = nearest(x * 92.332482616893657);  // 64/ln 2
  const long double kl = k, xl = x;
  const long double r = (xl - kl * t::kLn2By64Hi) - kl * t::kLn2By64Lo;
  const long double em1 = r + r * r * poly(t::kExpPolyD, r);  // e^r - 1
  const t::Pair& T = t::kExp2[k & 63];
  const long double v = T.hi + (T.lo + T.hi * em1);
  const int K = k >> 6;  // floor(k / 64)
  if (K > -1021 && K < 1024)  // v in [0.7, 1.5): v 2^K is normal or overflows, the product exact or inf
    return static_cast<double>(v) * from_bits(static_cast<std::uint64_t>(K + 1023) << 52);
  return static_cast<double>(v * pow2l(K));  // one rounding into the subnormal range
}

}  // namespace olks::detail::elem
