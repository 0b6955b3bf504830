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
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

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
        d[i] = sqrt64_rule(a[i], flag);
        d[i + 1] = sqrt64_rule(a[i + 1], flag);
      }
    }
  }
  for (; i < n; ++i) d[i] = sqrt64_rule(a[i], flag);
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
    const float x = a[i];
    signs |= std::signbit(x) ? 1 : 0;
    d[i] = _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(x)));
  }
  return signs;
}

}  // namespace olks::math
