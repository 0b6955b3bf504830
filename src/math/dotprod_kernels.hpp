// Dot products: single-precision kernels in fixed lane orders, and the double-precision loops in
// index order. Internal. (The exact 16-bit kernels are in exact16_kernels.hpp.)
//
// Single precision: every product is rounded to single before it is added; the SSE2 bodies and the
// scalar twins (four-lane arrays) add in the same order, so they give the same bits. Double: one
// accumulator per part from 0, operands widened to F first; the real part adds ar*br and then
// subtracts ai*bi, the imaginary part adds ar*bi and then ai*br.
#pragma once

#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/entry.hpp"
#include "math/lane_acc.hpp"
#include "math/sum_kernels.hpp"

namespace olks::math {

template <Path P> using SumLanes = LaneAcc<P, AddOp>;

// Products of four consecutive elements, in SSE lanes or an array.
template <Path P> inline auto prod4(const float* x, const float* y) noexcept {
  if constexpr (P == Path::Simd) {
    return Sse2f::mul(Sse2f::load(x), Sse2f::load(y));
  } else {
    struct { float p[4]; operator const float*() const noexcept { return p; } } r;
    for (int l = 0; l < 4; ++l) r.p[l] = detail::load_at(x, l) * detail::load_at(y, l);
    return r;
  }
}

// Real single precision. Head (while the first source is not on a 16-byte boundary, or throughout
// when it is not even on a 4-byte one): lane 0 of A += x*y. Blocks of 16 as groups G0..G3: A takes
// G0 then G2 and B takes G1 then G3 of each block, except the last block, whose G3 goes to A and G2
// to B. Then A = A + B, the rest (under 16) into lane 0 of A in order, and (A0 + A2) + (A1 + A3).
template <Path P>
float ownsDotProd_32f(const Olk32f* x, const Olk32f* y, std::ptrdiff_t n) noexcept {
  SumLanes<P> A, B;
  std::ptrdiff_t i = 0;
  const auto addr = reinterpret_cast<std::uintptr_t>(x);
  if (addr % 4 != 0) {
    i = n;
  } else {
    i = static_cast<std::ptrdiff_t>((16 - addr % 16) % 16 / 4);
    if (i > n) i = n;
  }
  for (std::ptrdiff_t k = 0; k < i; ++k) A.take0(detail::load_at(x, k) * detail::load_at(y, k));
  const std::ptrdiff_t blocks = (n - i) / 16;
  for (std::ptrdiff_t b = 0; b < blocks; ++b, i += 16) {
    const bool last = b + 1 == blocks;
    A.take(prod4<P>(x + i, y + i));
    B.take(prod4<P>(x + i + 4, y + i + 4));
    if (!last) {
      A.take(prod4<P>(x + i + 8, y + i + 8));
      B.take(prod4<P>(x + i + 12, y + i + 12));
    } else {
      A.take(prod4<P>(x + i + 12, y + i + 12));
      B.take(prod4<P>(x + i + 8, y + i + 8));
    }
  }
  if (blocks) A.take(B);
  for (; i < n; ++i) A.take0(detail::load_at(x, i) * detail::load_at(y, i));
  return (A.at(0) + A.at(2)) + (A.at(1) + A.at(3));
}

// Complex single precision, pairs of elements a = (a0.re, a0.im, a1.re, a1.im), b likewise:
// A += a*b lane by lane, B += a*(b0.im, b0.re, b1.im, b1.re); an odd last element adds
// (a.re*b.re, a.im*b.im, 0, 0) and (a.re*b.im, a.im*b.re, 0, 0). re = (A0 + A2) - (A1 + A3),
// im = (B0 + B2) + (B1 + B3).
template <Path P>
Olk32fc ownsDotProd_32fc(const Olk32fc* a, const Olk32fc* b, std::ptrdiff_t n) noexcept {
  SumLanes<P> A, B;
  const float* x = detail::as_parts(a);
  const float* y = detail::as_parts(b);
  const std::ptrdiff_t pairs = n / 2;
  for (std::ptrdiff_t k = 0; k < pairs; ++k, x += 4, y += 4) {
    const LaneVec<P> av = LaneVec<P>::load(x), bv = LaneVec<P>::load(y);
    A.take(av * bv);
    B.take(av * bv.swap());
  }
  if (n % 2) {
    A.take2(detail::load_at(x, 0) * detail::load_at(y, 0), detail::load_at(x, 1) * detail::load_at(y, 1));
    B.take2(detail::load_at(x, 0) * detail::load_at(y, 1), detail::load_at(x, 1) * detail::load_at(y, 0));
  }
  return {(A.at(0) + A.at(2)) - (A.at(1) + A.at(3)), (B.at(0) + B.at(2)) + (B.at(1) + B.at(3))};
}

// Real by complex single precision: blocks of 8 elements, A += (x0*b0, x1*b1), B += (x2*b2, x3*b3),
// A += (x4*b4, x5*b5), B += (x6*b6, x7*b7) (each as re, im lanes); C = B + A; the rest (under 8) in
// order into lanes 0 and 1 of C; re = C0 + C2, im = C1 + C3.
template <Path P>
Olk32fc ownsDotProd_32f32fc(const Olk32f* x, const Olk32fc* b, std::ptrdiff_t n) noexcept {
  SumLanes<P> A, B;
  const float* y = detail::as_parts(b);
  const auto two = [&](std::ptrdiff_t k, SumLanes<P>& acc) {
    if constexpr (P == Path::Simd) {
      const __m128 xv = _mm_setr_ps(detail::load_at(x, k), detail::load_at(x, k), detail::load_at(x, k + 1), detail::load_at(x, k + 1));
      acc.take(Sse2f::mul(xv, Sse2f::load(y + 2 * k)));
    } else {
      const float p[4] = {detail::load_at(x, k) * detail::load_at(y, 2 * k), detail::load_at(x, k) * detail::load_at(y, 2 * k + 1), detail::load_at(x, k + 1) * detail::load_at(y, 2 * k + 2), detail::load_at(x, k + 1) * detail::load_at(y, 2 * k + 3)};
      acc.take(p);
    }
  };
  std::ptrdiff_t i = 0;
  for (; i + 8 <= n; i += 8) { two(i, A); two(i + 2, B); two(i + 4, A); two(i + 6, B); }
  SumLanes<P> C = B;
  C.take(A);
  float c0 = C.at(0), c1 = C.at(1);
  for (; i < n; ++i) { c0 += detail::load_at(x, i) * detail::load_at(y, 2 * i); c1 += detail::load_at(x, i) * detail::load_at(y, 2 * i + 1); }
  return {c0 + C.at(2), c1 + C.at(3)};
}

// ---- double precision, index order ---------------------------------------------------------------

template <class F, class A, class B>
F dot_real(const A* x, const B* y, std::ptrdiff_t n) noexcept {
  F s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += static_cast<F>(detail::load_at(x, i)) * static_cast<F>(detail::load_at(y, i));
  return s;
}

template <class F, class A, class B>
Pair<F> dot_complex(const A* a, const B* b, std::ptrdiff_t n) noexcept {
  Pair<F> s;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const auto u = detail::load_at(a, i), v = detail::load_at(b, i);
    const F ar = u.re, ai = u.im, br = v.re, bi = v.im;
    s.re += ar * br;
    s.re -= ai * bi;
    s.im += ar * bi;
    s.im += ai * br;
  }
  return s;
}

template <class F, class A, class B>
Pair<F> dot_real_complex(const A* x, const B* b, std::ptrdiff_t n) noexcept {
  Pair<F> s;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const F r = detail::load_at(x, i);
    const auto v = detail::load_at(b, i);
    s.re += r * static_cast<F>(v.re);
    s.im += r * static_cast<F>(v.im);
  }
  return s;
}

template <class F = double>
F ownsDotProd_64f(const Olk64f* x, const Olk64f* y, std::ptrdiff_t n) noexcept { return dot_real<F>(x, y, n); }
template <class F = double>
Pair<F> ownsDotProd_64fc(const Olk64fc* a, const Olk64fc* b, std::ptrdiff_t n) noexcept { return dot_complex<F>(a, b, n); }
template <class F = double>
Pair<F> ownsDotProd_64f64fc(const Olk64f* x, const Olk64fc* b, std::ptrdiff_t n) noexcept { return dot_real_complex<F>(x, b, n); }

}  // namespace olks::math
