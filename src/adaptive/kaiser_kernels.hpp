// Kaiser window weights: w(i) = I0(alpha sqrt(i (N-1-i))) / I0(beta), one weight per pair (i, N-1-i),
// applied from both ends inward by the window driver. Internal.
//
// Two evaluators of I0, both on |x| and in double: the fast one (split 3.75) for the single-precision and
// 16-bit forms, the accurate one (split 4.0) for the double forms. Below the split y P(y) + p0 with
// y = (|x| c)^2; at or above it (u Q(u) + q0) e^|x| / sqrt|x| with u = split / |x|, one exponential of the
// double exponential kernel (its own fixed MXCSR) and the processor's square root. Polynomials run by
// Horner's rule from the highest coefficient; a NaN takes the polynomial branch and gives NaN. The
// accurate large branch keeps its truncated u^3 coefficient 0.00026, which callers may compare against:
// about 5.5e-6 relative error there (the small branch 3e-9).
//
// i (N-1-i) is formed exactly in 64 bits, converted once and rooted by the double root kernel; weights and
// products are double. 32f rounds each product once; 16-bit products below -32768 (NaN too) give -32768,
// above 32767 give 32767, others round half away from zero. Scalar only: one root, one I0 and at most one
// exponential per pair dominate, and the caller's rounding mode governs them.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "adaptive/window_kernels.hpp"
#include "math/exp_kernels.hpp"
#include "math/sqrt_kernels.hpp"

namespace olks::adaptive {

template <std::size_t N>
inline double horner(const double (&c)[N], double x) noexcept {
  double p = c[0];
  for (std::size_t i = 1; i < N; ++i) p = p * x + c[i];
  return p;
}

// (u Q(u) + q0) e^ax / sqrt(ax), u = split / ax.
template <std::size_t N>
inline double bessel_i0_large(double ax, double split, const double (&q)[N], double q0) noexcept {
  const double u = split / ax;
  const double poly = u * horner(q, u) + q0;
  double e;
  math::ownsExp_64f<detail::Path::Scalar>(&ax, &e, 1);
  return (poly * e) / _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(ax)));
}

inline double ownsBesselI0Fast_64f(double x) noexcept {
  static constexpr double p[] = {0.0045813, 0.0360768, 0.2659732, 1.2067492, 3.0899424, 3.5156229};
  static constexpr double q[] = {0.00392377, -0.01647633, 0.02635537, -0.02057706,
                                 0.00916281, -0.00157565, 0.00225319, 0.01328592};
  const double ax = std::fabs(x);
  if (!(ax >= 3.75)) {
    const double t = ax * 0.26666666666666666, y = t * t;
    return y * horner(p, y) + 1.0;
  }
  return bessel_i0_large(ax, 3.75, q, 0.39894228);
}

inline double ownsBesselI0_64f(double x) noexcept {
  static constexpr double p[] = {0.0008267816, 0.0075942968, 0.0713758187, 0.4443189384,
                                 1.777809969,  3.9999959541, 4.0000001935};
  static constexpr double q[] = {0.0051246015, -0.0366694767, 0.1113315511, -0.1867783276,
                                 0.1895476618, -0.1209940805, 0.0495811118, -0.0128314822,
                                 0.0022585672, 0.00026,       0.0017623668, 0.0124667783};
  const double ax = std::fabs(x);
  if (!(ax >= 4.0)) {
    const double t = ax * 0.25, y = t * t;
    return y * horner(p, y) + 0.9999999985;
  }
  return bessel_i0_large(ax, 4.0, q, 0.3989422809);
}

// Half away from zero; below -32768 (and NaN) -32768.
inline Olk16s kaiser16(double v) noexcept { return v >= -32768.0 ? round_away16(v) : Olk16s{-32768}; }

// The pair weights in order i = 0, 1, ...; I0 is the evaluator, a the form's alpha (single widened, or
// the double of the Q15 forms), g = 1 / I0(beta).
template <double (*I0)(double)>
struct KaiserPairs {
  double a, g;
  std::int64_t last;  // N - 1
  std::int64_t i = 0;

  double tail() noexcept {
    double x = static_cast<double>(i * (last - i));
    ++i;
    math::ownsSqrt_64f<detail::Path::Scalar>(&x, &x, 1);
    return I0(x * a) * g;
  }
  void mul(const Olk16s* s, Olk16s* d, double w) const noexcept {
    detail::store_at(d, 0, kaiser16(static_cast<double>(detail::load_at(s, 0)) * w));
  }
  void mul(const float* s, float* d, double w) const noexcept { mul1(s, d, w); }
  void mul(const double* s, double* d, double w) const noexcept { mul1(s, d, w); }
};

// beta_last is N - 1 as the form uses it in beta (single precision, or exact for Q15).
template <double (*I0)(double), class T>
void ownsWinKaiser(const T* src, T* dst, int n, double a, double beta_last) noexcept {
  if (n == 1) {
    if (src != dst) detail::store_at(dst, 0, detail::load_at(src, 0));
    return;
  }
  const double beta = a * beta_last * 0.5;
  KaiserPairs<I0> g{a, 1.0 / I0(beta), n - 1};
  run_pairs<detail::Path::Scalar>(src, dst, n, g, false);
}

}  // namespace olks::adaptive
