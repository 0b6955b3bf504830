// Floating-point division rules: element-wise (real and complex), by a constant, and a constant over
// each element.
//
// A divisor that equals zero or is NaN (unordered counts as equal) is a zero divisor: the rule stores
// the quiet NaN with the sign set for a zero or NaN dividend, +Inf for a positive one, -Inf for a
// negative one, and records that it met one (the entry returns the warning). Every block gives the
// element rule's bits: true SIMD division, and the element rule for any block that holds a case the
// block form cannot reproduce.
//
// Rounding: single precision divides once under the caller's MXCSR. Double precision gives the
// quotient the x87 gives with 53-bit significands: rounded to 53 bits with the wide exponent, then
// once more when it lands in the subnormal range. Single-precision complex division runs in double
// (its products are exact there and nothing can leave the range); double-precision complex division
// runs on the x87 for its full exponent range, and in SSE2 wherever the operands keep every step
// inside the normal double range, where both give the same bits. The x87 follows the MXCSR's
// rounding field for the call, so both forms round alike. The blocks of the element-wise 32f and 64f
// rules and of DivC32fc are written once for every level (fdiv_blocks.hpp); the element-wise 32fc rule
// has AVX2 and AVX-512 blocks of its own (fdiv_wide_body.hpp says why). The wider ones (fdiv_wide.hpp)
// stop at a register that fails the lane tests, which runs by the SSE2 body.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <olks/types.h>

#include "arith/fdiv_blocks.hpp"
#include "arith/fdiv_wide.hpp"
#include "arith/fp_lanes.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/fpenv.hpp"

namespace olks::arith {

// Zero, or unordered.
template <class F> constexpr bool zero_or_nan(F x) noexcept { return !(x < F(0)) && !(x > F(0)); }

template <class F> inline F zero_divisor_value(F n) noexcept {
  if (n > F(0)) return std::numeric_limits<F>::infinity();
  if (n < F(0)) return -std::numeric_limits<F>::infinity();
  if constexpr (sizeof(F) == 4) return std::bit_cast<F>(0xFFC00000u);
  else return std::bit_cast<F>(0xFFF8000000000000ull);
}

inline float quotient(float n, float d) noexcept { return n / d; }

// n / d as the x87 stores it. A quotient in the subnormal range is rounded twice: the significands'
// quotient (normal, so rounded to 53 bits exactly as the x87 rounds) is scaled by a power of two that
// keeps it normal, then by the rest of the power, which rounds it into the subnormal range.
inline double quotient(double n, double d) noexcept {
  const double q = n / d;
  if (!(std::fabs(q) <= 0x1p-1022) || n == 0 || !std::isfinite(n) || !std::isfinite(d)) return q;
  int en = 0, ed = 0;
  const double mn = std::frexp(n, &en), md = std::frexp(d, &ed);
  const double x = mn / md;                       // in (0.5, 2): never below the normal range
  const int e = std::max(en - ed, -1200);         // below 2^-1200 every mode rounds alike
  return x * std::ldexp(1.0, e + 200) * 0x1p-200; // first product exact and normal
}

using detail::X87AsMxcsr;

// Lanes whose parts are zero or lie in [2^-200, 2^200]: every step of a complex quotient of such
// parts stays inside the normal double range, so SSE2 doubles round as the x87 does.
inline __m128d moderate_lanes(__m128d x) noexcept {
  const __m128d a = lanes<double>::abs(x);
  return _mm_or_pd(_mm_cmpeq_pd(a, _mm_setzero_pd()),
                   _mm_and_pd(_mm_cmpge_pd(a, _mm_set1_pd(0x1p-200)), _mm_cmple_pd(a, _mm_set1_pd(0x1p200))));
}
inline bool moderate(double x) noexcept {
  const double a = std::fabs(x);
  return a == 0 || (a >= 0x1p-200 && a <= 0x1p200);
}

// ---- element-wise: d = b / a (a the divisor, b the dividend) -----------------------------------------

template <class T> struct Div;

template <class F>
  requires std::is_floating_point_v<F>
struct Div<F> {
  static constexpr int kLanes = static_cast<int>(32 / sizeof(F)), kMinSimd = kLanes;
  static constexpr bool kWideCompute = true;  // the divider, not memory, sets the pace
  mutable bool zero = false;
  F operator()(F d, F n) const noexcept {
    if (zero_or_nan(d)) {
      zero = true;
      return zero_divisor_value(n);
    }
    return quotient(n, d);
  }
  void sse2(const F* a, const F* b, F* d) const noexcept {
    for (int k = 0; k < kLanes; k += lanes<F>::n)
      if (!div_step<detail::Level::Sse2>(a + k, b + k, d + k))
        for (int i = k; i < k + lanes<F>::n; ++i) d[i] = (*this)(a[i], b[i]);
  }
  std::ptrdiff_t wide(detail::Level l, const F* a, const F* b, F* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) {
      constexpr auto lv = decltype(L)::value;
      return detail::resuming(*this, wide_elems(lv, sizeof(F)), a, b, d, n, div_blocks<lv, F>);
    });
  }
};

// The element rule of both complex types, in a wider type W: double for single-precision parts (the
// products are exact and nothing leaves the range), long double (the x87) for double-precision parts.
template <class C, class W>
struct ComplexDiv {
  static constexpr int kLanes = 2, kMinSimd = 2;
  mutable bool zero = false;
  C operator()(C b, C a) const noexcept {
    using P = detail::part_t<C>;
    const W br = b.re, bi = b.im, ar = a.re, ai = a.im;
    const W m = br * br + bi * bi;
    if (zero_or_nan(m)) {
      zero = true;
      return {zero_divisor_value(a.re), zero_divisor_value(a.im)};
    }
    const W re = ar * br + ai * bi, im = br * ai - bi * ar, r = W(1) / m;
    return {static_cast<P>(re * r), static_cast<P>(im * r)};
  }
};

// The same steps in SSE2 doubles for two elements (b0, b1 divisors, a0, a1 dividends), giving the
// quotients as (re, im) pairs lo and hi; false, with nothing computed, unless every lane of ok is set
// and both squared magnitudes are nonzero numbers.
inline bool quotient_pairs(__m128d b0, __m128d b1, __m128d a0, __m128d a1, __m128d ok, __m128d& lo,
                           __m128d& hi) noexcept {
  using L = lanes<double>;
  const __m128d br = _mm_unpacklo_pd(b0, b1), bi = _mm_unpackhi_pd(b0, b1);
  const __m128d ar = _mm_unpacklo_pd(a0, a1), ai = _mm_unpackhi_pd(a0, a1);
  const __m128d m = _mm_add_pd(_mm_mul_pd(br, br), _mm_mul_pd(bi, bi));
  if (L::special(_mm_and_pd(ok, nonzero_lanes<L>(m)))) return false;
  const __m128d r = _mm_div_pd(_mm_set1_pd(1.0), m);
  const __m128d re = _mm_mul_pd(_mm_add_pd(_mm_mul_pd(ar, br), _mm_mul_pd(ai, bi)), r);
  const __m128d im = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(br, ai), _mm_mul_pd(bi, ar)), r);
  lo = _mm_unpacklo_pd(re, im);
  hi = _mm_unpackhi_pd(re, im);
  return true;
}

template <> struct Div<Olk32fc> : ComplexDiv<Olk32fc, double> {
  static constexpr int kLanes = 4, kMinSimd = 4;
  static constexpr bool kWideCompute = true;
  void sse2(const Olk32fc* b, const Olk32fc* a, Olk32fc* d) const noexcept {
    const __m128d all = _mm_castsi128_pd(_mm_set1_epi32(-1));
    for (int k = 0; k < kLanes; k += 2) {
      const __m128 vb = _mm_loadu_ps(&b[k].re), va = _mm_loadu_ps(&a[k].re);
      __m128d lo, hi;
      if (quotient_pairs(_mm_cvtps_pd(vb), _mm_cvtps_pd(_mm_movehl_ps(vb, vb)), _mm_cvtps_pd(va),
                         _mm_cvtps_pd(_mm_movehl_ps(va, va)), all, lo, hi)) {
        _mm_storeu_ps(&d[k].re, _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi)));
      } else {
        d[k] = (*this)(b[k], a[k]);
        d[k + 1] = (*this)(b[k + 1], a[k + 1]);
      }
    }
  }
  std::ptrdiff_t wide(detail::Level l, const Olk32fc* b, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) {
      constexpr auto lv = decltype(L)::value;
      return detail::resuming(*this, wide_elems(lv, sizeof(Olk32fc)), b, a, d, n, cdiv_blocks<lv>);
    });
  }
};

template <> struct Div<Olk64fc> : ComplexDiv<Olk64fc, long double> {
  X87AsMxcsr x87;
  void sse2(const Olk64fc* b, const Olk64fc* a, Olk64fc* d) const noexcept {
    const __m128d b0 = _mm_loadu_pd(&b[0].re), b1 = _mm_loadu_pd(&b[1].re);
    const __m128d a0 = _mm_loadu_pd(&a[0].re), a1 = _mm_loadu_pd(&a[1].re);
    const __m128d ok = _mm_and_pd(_mm_and_pd(moderate_lanes(b0), moderate_lanes(b1)),
                                  _mm_and_pd(moderate_lanes(a0), moderate_lanes(a1)));
    __m128d lo, hi;
    if (quotient_pairs(b0, b1, a0, a1, ok, lo, hi)) {
      _mm_storeu_pd(&d[0].re, lo);
      _mm_storeu_pd(&d[1].re, hi);
    } else {
      d[0] = (*this)(b[0], a[0]);
      d[1] = (*this)(b[1], a[1]);
    }
  }
};

// ---- by a constant ---------------------------------------------------------------------------------

// x / v element by element (the real constants whose reciprocal is zero or infinite, and the complex
// constants whose reciprocal squared magnitude is): the element-wise rule with a constant divisor.
template <class T> struct DivBy {
  T v;
  Div<T> div{};
  T operator()(T x) const noexcept { return div(v, x); }
};

// x * conj(v) * (1 / |v|^2): the squared magnitude and both numerators in single precision, the
// reciprocal in double, each part of the product rounded once more to single precision.
struct DivC32fc {
  static constexpr int kLanes = 4, kMinSimd = 4;
  Olk32f vr, vi, nvi;  // nvi = -vi
  double r;
  Olk32fc operator()(Olk32fc a) const noexcept {
    const Olk32f n1 = a.re * vr + a.im * vi;
    const Olk32f n2 = a.im * vr + a.re * nvi;
    return {static_cast<float>(n1 * r), static_cast<float>(n2 * r)};
  }
  void sse2(const Olk32fc* a, Olk32fc* d) const noexcept {
    divc32fc_steps<detail::Level::Sse2>(a, vr, vi, nvi, r, d, kLanes);
  }
  std::ptrdiff_t wide(detail::Level l, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return divc32fc_blocks<decltype(L)::value>(a, vr, vi, nvi, r, d, n); });
  }
};

inline long double reciprocal_norm(long double vr, long double vi) noexcept { return 1.0L / (vr * vr + vi * vi); }

// The same form on the x87: (vr*x.re + vi*x.im) * R and (x.im*vr + x.re*(-vi)) * R, R = 1/(vr^2 + vi^2),
// with the x87's exponent range; SSE2 blocks where the constant and the elements are moderate.
struct DivC64fc {
  static constexpr int kLanes = 2, kMinSimd = 2;
  X87AsMxcsr x87;
  Olk64f vr, vi, nvi;
  // formed after the scope's control word is loaded (the constant may sit in registers before it)
  long double r = reciprocal_norm(detail::after_control_word(vr), detail::after_control_word(vi));
  bool fast = moderate(vr) && moderate(vi);
  Olk64fc operator()(Olk64fc a) const noexcept {
    const long double re = static_cast<long double>(vr) * a.re + static_cast<long double>(vi) * a.im;
    const long double im = static_cast<long double>(a.im) * vr + static_cast<long double>(a.re) * nvi;
    return {static_cast<double>(re * r), static_cast<double>(im * r)};
  }
  void sse2(const Olk64fc* a, Olk64fc* d) const noexcept {
    const __m128d x0 = _mm_loadu_pd(&a[0].re), x1 = _mm_loadu_pd(&a[1].re);
    if (!fast || _mm_movemask_pd(_mm_and_pd(moderate_lanes(x0), moderate_lanes(x1))) != 0x3) {
      d[0] = (*this)(a[0]);
      d[1] = (*this)(a[1]);
      return;
    }
    const __m128d re = _mm_set1_pd(vr), im = _mm_setr_pd(vi, nvi), rr = _mm_set1_pd(static_cast<double>(r));
    const auto one = [&](__m128d x) {
      return _mm_mul_pd(_mm_add_pd(_mm_mul_pd(re, x), _mm_mul_pd(_mm_shuffle_pd(x, x, 1), im)), rr);
    };
    _mm_storeu_pd(&d[0].re, one(x0));
    _mm_storeu_pd(&d[1].re, one(x1));
  }
};

// v / x, with a zero or NaN x a zero divisor: +-Inf by the sign of v.
struct DivCRev {
  static constexpr int kLanes = 8, kMinSimd = 8;
  Olk32f v;
  mutable bool zero = false;
  Olk32f operator()(Olk32f x) const noexcept {
    if (zero_or_nan(x)) {
      zero = true;
      return std::signbit(v) ? -std::numeric_limits<Olk32f>::infinity() : std::numeric_limits<Olk32f>::infinity();
    }
    return v / x;
  }
  void sse2(const Olk32f* a, Olk32f* d) const noexcept {
    for (int k = 0; k < kLanes; k += 4) {
      const __m128 x = _mm_loadu_ps(a + k);
      if (!lanes<float>::all(nonzero_lanes<lanes<float>>(x))) {
        for (int i = k; i < k + 4; ++i) d[i] = (*this)(a[i]);
      } else {
        _mm_storeu_ps(d + k, _mm_div_ps(_mm_set1_ps(v), x));
      }
    }
  }
};

}  // namespace olks::arith
