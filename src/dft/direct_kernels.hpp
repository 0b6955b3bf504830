// Direct evaluation of the DFT of an odd length L, double precision (SSE2 doubles), pairing the points
// k and L - k: with s_k = x[k] + x[L-k], d_k = x[k] - x[L-k] (k = 1..h, h = (L-1)/2, kept in the work
// area, 32 bytes per complex pair, 16 per real pair),
//   y[0] = x[0] + s_1 + ... + s_h (in increasing k),
//   A = x[0] + sum_k s_k Re D[km mod L], B = sum_k d_k Im D[km mod L] (from zero, increasing k),
//   forward y[m] = (A.re - B.im, A.im + B.re), y[L-m] = (A.re + B.im, A.im - B.re); inverse swapped.
// The real forward writes R_m = x[0] + sum s_k Re D, I_m = sum d_k Im D in the Perm layout of odd L;
// the real inverse keeps 2R_k and 2I_k and writes x[n] = a + b, x[L-n] = a - b with
// a = R_0 + sum 2R_k Re D, b = sum 2I_k Im D. The table index k*m mod L runs as a sum with one
// conditional subtraction. Every input is read (into the work area or x[0] held aside) before the first
// output is written, so the destination may be the source. Nothing is scaled here.
#pragma once

#include <olks/types.h>

#include "fft/small_kernels.hpp"

namespace olks::dft {

using fft::Dir;

// ld(k) reads point k, st(k, v) writes point k.
template <class Ld, class St>
inline void direct_c64(int L, int direction, const Olk64fc* D, Olk64fc* w, const Ld& ld, const St& st) noexcept {
  const int h = (L - 1) / 2;
  const Olk64fc x0 = ld(0);
  for (int k = 1; k <= h; ++k) {
    const Olk64fc a = ld(k), b = ld(L - k);
    w[2 * k - 2] = {a.re + b.re, a.im + b.im};
    w[2 * k - 1] = {a.re - b.re, a.im - b.im};
  }
  Olk64fc y0 = x0;
  for (int k = 1; k <= h; ++k) y0 = {y0.re + w[2 * k - 2].re, y0.im + w[2 * k - 2].im};
  st(0, y0);
  for (int m = 1; m <= h; ++m) {
    double are = x0.re, aim = x0.im, bre = 0.0, bim = 0.0;
    int j = m;
    for (int k = 1; k <= h; ++k) {
      const Olk64fc s = w[2 * k - 2], d = w[2 * k - 1], t = D[j];
      are = are + s.re * t.re;
      aim = aim + s.im * t.re;
      bre = bre + d.re * t.im;
      bim = bim + d.im * t.im;
      j += m;
      if (j >= L) j -= L;
    }
    if (direction > 0) {
      st(m, Olk64fc{are - bim, aim + bre});
      st(L - m, Olk64fc{are + bim, aim - bre});
    } else {
      st(m, Olk64fc{are + bim, aim - bre});
      st(L - m, Olk64fc{are - bim, aim + bre});
    }
  }
}

inline void ownsDFTDirect_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int L, int direction, const Olk64fc* D,
                                    Olk8u* pBuffer) noexcept {
  direct_c64(L, direction, D, reinterpret_cast<Olk64fc*>(pBuffer), [=](int k) { return pSrc[k]; },
             [=](int k, Olk64fc v) { pDst[k] = v; });
}

inline void ownsDFTDirect_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, int L,
                                   int direction, const Olk64fc* D, Olk8u* pBuffer) noexcept {
  direct_c64(L, direction, D, reinterpret_cast<Olk64fc*>(pBuffer), [=](int k) { return Olk64fc{pSrcRe[k], pSrcIm[k]}; },
             [=](int k, Olk64fc v) {
               pDstRe[k] = v.re;
               pDstIm[k] = v.im;
             });
}

inline void ownsDFTDirectFwd_RToPerm_64f(const Olk64f* pSrc, Olk64f* pDst, int N, const Olk64fc* D,
                                         Olk8u* pBuffer) noexcept {
  const int h = (N - 1) / 2;
  auto* w = reinterpret_cast<Olk64f*>(pBuffer);
  const Olk64f x0 = pSrc[0];
  for (int k = 1; k <= h; ++k) {
    const Olk64f a = pSrc[k], b = pSrc[N - k];
    w[2 * k - 2] = a + b;
    w[2 * k - 1] = a - b;
  }
  Olk64f y0 = x0;
  for (int k = 1; k <= h; ++k) y0 = y0 + w[2 * k - 2];
  pDst[0] = y0;
  for (int m = 1; m <= h; ++m) {
    double r = x0, i = 0.0;
    int j = m;
    for (int k = 1; k <= h; ++k) {
      r = r + w[2 * k - 2] * D[j].re;
      i = i + w[2 * k - 1] * D[j].im;
      j += m;
      if (j >= N) j -= N;
    }
    pDst[2 * m - 1] = r;
    pDst[2 * m] = i;
  }
}

inline void ownsDFTDirectInv_PermToR_64f(const Olk64f* pSrc, Olk64f* pDst, int N, const Olk64fc* D,
                                         Olk8u* pBuffer) noexcept {
  const int h = (N - 1) / 2;
  auto* w = reinterpret_cast<Olk64f*>(pBuffer);
  const Olk64f r0 = pSrc[0];
  for (int k = 1; k <= h; ++k) {
    w[2 * k - 2] = pSrc[2 * k - 1] + pSrc[2 * k - 1];
    w[2 * k - 1] = pSrc[2 * k] + pSrc[2 * k];
  }
  Olk64f y0 = r0;
  for (int k = 1; k <= h; ++k) y0 = y0 + w[2 * k - 2];
  pDst[0] = y0;
  for (int n = 1; n <= h; ++n) {
    double a = r0, b = 0.0;
    int j = n;
    for (int k = 1; k <= h; ++k) {
      a = a + w[2 * k - 2] * D[j].re;
      b = b + w[2 * k - 1] * D[j].im;
      j += n;
      if (j >= N) j -= N;
    }
    pDst[n] = a + b;
    pDst[N - n] = a - b;
  }
}

}  // namespace olks::dft
