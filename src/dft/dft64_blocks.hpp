// The butterflies and twiddle products of the double-precision mixed-radix passes, written once for
// every level on the lane trait (core/detail/simd.hpp): S is simd<L, double>, whose register holds
// S::n / 2 complex values (re, im) side by side, every one through the same operations in the same
// order, so every width gives the bits of one value a register. The baseline passes
// (dft64_kernels.hpp, dft64_outord.hpp, dft64_real.hpp) run the SSE2 instances, dft64_avx2.cpp the AVX2
// ones and the SSE2 ones for a last odd column. Internal linkage: each level's copy stays in its own
// translation unit. With c1 = cos 72, c2 = cos 144, s1 = sin 72, s2 = sin 36, s3 = sin 60 (forward;
// inverse: conjugate twiddles and -i for i):
//   2: b0 + b1, b0 - b1
//   3: S = b1 + b2, D = b1 - b2, A = b0 - 0.5*S, B = s3*D; b0 + S, A - iB, A + iB
//   4: (b0 + b2) +- (b1 + b3); (b0 - b2) -+ i(b1 - b3) at 1 and 3
//   5: S1, D1 = b1 +- b4, S2, D2 = b2 +- b3; A1 = b0 + c1*S1 + c2*S2, A2 = b0 + c2*S1 + c1*S2,
//      B1 = s1*D1 + s2*D2, B2 = s2*D1 - s1*D2; y1, y4 = A1 -+ iB1; y2, y3 = A2 -+ iB2
//   r > 5 (pairs): S_n, D_n = b_n +- b_(r-n); y0 = b0 + S_1 + ...; for k < (r+1)/2 with idx = n*k mod r
//      as a running index: C = b0 + sum S_n*Re R[idx], E = 0 + sum D_n*Im R[idx]; y_k = C + iE,
//      y_(r-k) = C - iE.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/level.hpp"
#include "core/detail/simd.hpp"

namespace olks::dft::k64 {
namespace {

#define OLKS_DFT64_INLINE [[gnu::always_inline]] inline

template <detail::Level L> using Lanes = detail::simd<L, double>;

inline constexpr double c1 = 0.30901699437494745, c2 = -0.8090169943749473, s1 = 0.9510565162951535,
                        s2 = 0.5877852522924732, s3 = 0.8660254037844386;

template <class S>
OLKS_DFT64_INLINE typename S::V mulr(typename S::V a, double c) noexcept { return S::mul(a, S::set1(c)); }
// -i*x forward, +i*x inverse (I).
template <bool I, class S>
OLKS_DFT64_INLINE typename S::V turn(typename S::V x) noexcept {
  return I ? S::neg_re(S::swap(x)) : S::neg_im(S::swap(x));
}
// x*w forward, x*conj(w) inverse; from w's parts already spread over the lanes (wr, wi), the same
// operations.
template <bool I, class S>
OLKS_DFT64_INLINE typename S::V cmul_spread(typename S::V x, typename S::V wr, typename S::V wi) noexcept {
  const auto t1 = S::mul(x, wr), t2 = S::mul(S::swap(x), wi);
  return S::add(t1, I ? S::neg_im(t2) : S::neg_re(t2));
}
template <bool I, class S>
OLKS_DFT64_INLINE typename S::V cmul(typename S::V x, typename S::V w) noexcept {
  return cmul_spread<I, S>(x, S::dup_re(w), S::dup_im(w));
}

// y[k] = sum b[n] exp(-+2 pi i nk/N), in place on b.
template <bool I, int N, class S>
OLKS_DFT64_INLINE void butterfly(typename S::V* b) noexcept {
  using V = typename S::V;
  if constexpr (N == 2) {
    const V y0 = S::add(b[0], b[1]), y1 = S::sub(b[0], b[1]);
    b[0] = y0;
    b[1] = y1;
  } else if constexpr (N == 3) {
    const V Sm = S::add(b[1], b[2]), D = S::sub(b[1], b[2]);
    const V A = S::sub(b[0], mulr<S>(Sm, 0.5)), B = turn<I, S>(mulr<S>(D, s3));
    b[0] = S::add(b[0], Sm);
    b[1] = S::add(A, B);
    b[2] = S::sub(A, B);
  } else if constexpr (N == 4) {
    const V a = S::add(b[0], b[2]), c = S::add(b[1], b[3]), d = S::sub(b[0], b[2]), e = turn<I, S>(S::sub(b[1], b[3]));
    b[0] = S::add(a, c);
    b[2] = S::sub(a, c);
    b[1] = S::add(d, e);
    b[3] = S::sub(d, e);
  } else {
    static_assert(N == 5);
    const V S1 = S::add(b[1], b[4]), D1 = S::sub(b[1], b[4]), S2 = S::add(b[2], b[3]), D2 = S::sub(b[2], b[3]);
    const V y0 = S::add(S::add(b[0], S1), S2);
    const V A1 = S::add(S::add(b[0], mulr<S>(S1, c1)), mulr<S>(S2, c2));
    const V A2 = S::add(S::add(b[0], mulr<S>(S1, c2)), mulr<S>(S2, c1));
    const V B1 = turn<I, S>(S::add(mulr<S>(D1, s1), mulr<S>(D2, s2)));
    const V B2 = turn<I, S>(S::sub(mulr<S>(D1, s2), mulr<S>(D2, s1)));
    b[0] = y0;
    b[1] = S::add(A1, B1);
    b[4] = S::sub(A1, B1);
    b[2] = S::add(A2, B2);
    b[3] = S::sub(A2, B2);
  }
}

// The pair method for an odd prime r > 5 with the r-point table R: in(n) gives b_n, out(k, y) stores
// (all inputs are read before the first output). RC > 0: the radix known when compiled (the pairs then
// live in locals instead of the scratch).
template <bool I, class S, int RC = 0, class In, class Out>
OLKS_DFT64_INLINE void pairs(std::int64_t r_run, const In& in, const Out& out, const Olk64fc* R,
                             typename S::V* scr_run) noexcept {
  using V = typename S::V;
  constexpr int kLoc = RC > 0 ? RC - 1 : 1;
  V loc[kLoc];
  V* scr = RC > 0 ? loc : scr_run;
  const std::int64_t r = RC > 0 ? RC : r_run;
  const std::int64_t h = (r + 1) / 2;
  const V b0 = in(0);
  V y0 = b0;
  for (std::int64_t n = 1; n < h; ++n) {
    const V u = in(n), v = in(r - n);
    const V Sm = S::add(u, v);
    scr[2 * (n - 1)] = Sm;
    scr[2 * (n - 1) + 1] = S::sub(u, v);
    y0 = S::add(y0, Sm);
  }
  out(0, y0);
  for (std::int64_t k = 1; k < h; ++k) {
    V C = b0, E = S::set1(0.0);
    std::int64_t idx = k;
    for (std::int64_t n = 1; n < h; ++n) {
      C = S::add(C, mulr<S>(scr[2 * (n - 1)], R[idx].re));
      E = S::add(E, mulr<S>(scr[2 * (n - 1) + 1], R[idx].im));
      idx += k;
      if (idx >= r) idx -= r;
    }
    const V t = turn<I, S>(E);
    out(k, S::sub(C, t));
    out(r - k, S::add(C, t));
  }
}

}  // namespace
}  // namespace olks::dft::k64
