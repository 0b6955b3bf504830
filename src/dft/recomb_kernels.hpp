// The forward recombination of an even real length N = 2M, in either precision: the M-point complex
// spectrum of the samples taken in (re, im) pairs becomes the N-point Perm spectrum in place (every
// pair is read before it is written).
#pragma once

#include <cstdint>

namespace olks::dft {

// x: M complex values in, the Perm spectrum out; A: the forward table (0.5 re, 0.5 im + 0.5).
template <class P, class C>
inline void recombine_fwd(P* x, std::int64_t M, const C* A) noexcept {
  const P r0 = x[0], i0 = x[1];
  x[0] = r0 + i0;
  x[1] = r0 - i0;
  for (std::int64_t k = 1; 2 * k < M; ++k) {
    P* a = x + 2 * k;
    P* b = x + 2 * (M - k);
    const P ar = a[0], ai = a[1], br = b[0], bi = b[1];
    const P dr = ar - br, si = ai + bi;
    const P t = dr * A[k].im + si * A[k].re, u = si * A[k].im - dr * A[k].re;
    a[0] = br + t;
    a[1] = u - bi;
    b[0] = ar - t;
    b[1] = u - ai;
  }
  if (M % 2 == 0) x[M + 1] = -x[M + 1];
}

}  // namespace olks::dft
