// Add-product rules: d + a * b per element.
// Integer forms: the exact sum of the accumulator and the exact product (64-bit), scaled by 2^-s with
// ties to even or shifted left, then saturated to the accumulator type; above the zero bound the entry
// fills zeros instead (even where the rounded value would be +-1).
// Single precision: the product rounded to single, then the sum rounded to single, under the caller's
// MXCSR; the scalar rule is lane 0 of the block's instructions with the operands in the same order
// (the accumulator first, then the product), so NaN payloads agree too. Double precision runs on the x87 with 53-bit significands inside a
// X87Precision53 scope that the caller holds: a product beyond the double range before the addition
// still gives a finite sum where the x87 would, and only the stored result is rounded into that range.
// Complex forms read every part of all three operands before they store, so a destination that is
// also a factor gives d + a * b (real: (a.re b.re + d.re) - a.im b.im; imaginary: (a.re b.im + d.im)
// + a.im b.re, each operation rounded).
#pragma once

#include <xmmintrin.h>

#include <cstdint>

#include <olks/types.h>

#include "core/detail/sat.hpp"

namespace olks::arith {

template <class F, class D>
struct AddProductSfs {
  int s;
  D operator()(F a, F b, D d) const noexcept {
    return detail::scaled<D>(static_cast<std::int64_t>(a) * b + d, s);
  }
};

struct AddProduct32f {
  static constexpr int kLanes = 4, kMinSimd = 8;
  // d + a * b with the operand order written out: a NaN result takes the first operand's payload,
  // and the compiler treats the intrinsic forms as commutative.
  static __m128 lanes(__m128 a, __m128 b, __m128 d) noexcept {
    __asm__("mulps %1, %0" : "+x"(a) : "x"(b));
    __asm__("addps %1, %0" : "+x"(d) : "x"(a));
    return d;
  }
  float operator()(float a, float b, float d) const noexcept {
    return _mm_cvtss_f32(lanes(_mm_set_ss(a), _mm_set_ss(b), _mm_set_ss(d)));
  }
  void sse2(const float* a, const float* b, float* d) const noexcept {
    _mm_storeu_ps(d, lanes(_mm_loadu_ps(a), _mm_loadu_ps(b), _mm_loadu_ps(d)));
  }
};

struct AddProduct64f {
  double operator()(double a, double b, double d) const noexcept {
    return static_cast<double>(static_cast<long double>(a) * b + d);
  }
};

struct AddProduct32fc {
  Olk32fc operator()(Olk32fc a, Olk32fc b, Olk32fc d) const noexcept {
    return {(a.re * b.re + d.re) - a.im * b.im, (a.re * b.im + d.im) + a.im * b.re};
  }
};

struct AddProduct64fc {
  Olk64fc operator()(Olk64fc a, Olk64fc b, Olk64fc d) const noexcept {
    using L = long double;
    const L re = (L{a.re} * b.re + d.re) - L{a.im} * b.im;
    const L im = (L{a.re} * b.im + d.im) + L{a.im} * b.re;
    return {static_cast<double>(re), static_cast<double>(im)};
  }
};

}  // namespace olks::arith
