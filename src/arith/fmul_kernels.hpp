// Floating-point multiplication rules: real and complex, element-wise and by a constant, 16-bit
// integers into single precision, and single precision times a constant into 16-bit integers.
//
// Every product is one IEEE multiplication under the caller's MXCSR (double precision too: SSE2
// doubles, not the x87); complex products are formed as fp_lanes.hpp says. Real vectors below 11
// elements and complex ones below 5 run wholly scalar; longer ones align the destination first.
#pragma once

#include <emmintrin.h>

#include <olks/types.h>

#include "arith/fp_lanes.hpp"

namespace olks::arith {

template <class T> using Mul = Elementwise<T, Times>;
template <class T> using MulC = WithConstant<T, Times>;
using Mul16s32f = Widened16s<Times>;

// x * c, clamped to -32768 ... 32767 before the conversion, then converted to an integer by the
// rounding mode in force. The clamp takes the bound for a NaN product (minss/minps return their
// second operand when unordered), so NaN and +Inf give 32767 and -Inf gives -32768; clamping first
// keeps the conversion away from its out-of-range value, which would read as -32768.
struct MulCTo16s {
  static constexpr int kLanes = 8, kMinSimd = 19;
  Olk32f c;
  Olk16s operator()(Olk32f x) const noexcept {
    const __m128 p = _mm_mul_ss(_mm_set_ss(x), _mm_set_ss(c));
    const __m128 q = _mm_max_ss(_mm_min_ss(p, _mm_set_ss(32767.0f)), _mm_set_ss(-32768.0f));
    return static_cast<Olk16s>(_mm_cvtss_si32(q));
  }
  void sse2(const Olk32f* a, Olk16s* d) const noexcept {
    const __m128 vc = _mm_set1_ps(c), hi = _mm_set1_ps(32767.0f), lo = _mm_set1_ps(-32768.0f);
    const auto four = [&](const Olk32f* p) {
      return _mm_cvtps_epi32(_mm_max_ps(_mm_min_ps(_mm_mul_ps(_mm_loadu_ps(p), vc), hi), lo));
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(four(a), four(a + 4)));
  }
};

}  // namespace olks::arith
