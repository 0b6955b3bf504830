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

#include "core/detail/drive.hpp"
#include "core/detail/simd.hpp"
#include "fft/small_kernels.hpp"

namespace olks::dft {

using detail::Path;
using fft::Dir;

// The sums of one output pair: A from x0 and the s_k, B from the d_k (k = 1..h), with the table index
// k*m mod L as a running sum. The SSE2 body takes two outputs at a time and holds (re, im) of each
// sum in one register: the same products and sums in the same order, so the same bits.
inline void direct_sums(Olk64fc x0, const Olk64fc* w, const Olk64fc* D, int L, int m, Olk64fc& A, Olk64fc& B) noexcept {
  const int h = (L - 1) / 2;
  int j = m;
  A = x0;
  B = {0.0, 0.0};
  for (int k = 1; k <= h; ++k) {
    const Olk64fc s = w[2 * k - 2], d = w[2 * k - 1], t = D[j];
    A = {A.re + s.re * t.re, A.im + s.im * t.re};
    B = {B.re + d.re * t.im, B.im + d.im * t.im};
    j += m;
    if (j >= L) j -= L;
  }
}

// The sums of the outputs m and m + 1 at once (four independent chains, each in its own order).
inline void direct_sums2(Olk64fc x0, const Olk64fc* w, const Olk64fc* D, int L, int m, Olk64fc* A, Olk64fc* B) noexcept {
  const int h = (L - 1) / 2;
  int j = m, i = m + 1;
  using S = detail::simd<detail::Level::Sse2, double>;
  S::V a0 = S::load(&x0.re), a1 = a0, b0 = S::set1(0.0), b1 = b0;
  for (int k = 1; k <= h; ++k) {
    const S::V s = S::load(&w[2 * k - 2].re), d = S::load(&w[2 * k - 1].re);
    const S::V tj = S::load(&D[j].re), ti = S::load(&D[i].re);
    a0 = S::add(a0, S::mul(s, S::dup_re(tj)));
    b0 = S::add(b0, S::mul(d, S::dup_im(tj)));
    a1 = S::add(a1, S::mul(s, S::dup_re(ti)));
    b1 = S::add(b1, S::mul(d, S::dup_im(ti)));
    j += m;
    if (j >= L) j -= L;
    i += m + 1;
    if (i >= L) i -= L;
  }
  S::store(&A[0].re, a0);
  S::store(&B[0].re, b0);
  S::store(&A[1].re, a1);
  S::store(&B[1].re, b1);
}

// ld(k) reads point k, st(k, v) writes point k.
template <Path P = Path::Simd, class Ld, class St>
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
  auto put = [&](int m, Olk64fc A, Olk64fc B) {
    if (direction > 0) {
      st(m, Olk64fc{A.re - B.im, A.im + B.re});
      st(L - m, Olk64fc{A.re + B.im, A.im - B.re});
    } else {
      st(m, Olk64fc{A.re + B.im, A.im - B.re});
      st(L - m, Olk64fc{A.re - B.im, A.im + B.re});
    }
  };
  int m = 1;
  if constexpr (P == Path::Simd) {
    for (; m + 1 <= h; m += 2) {
      Olk64fc A[2], B[2];
      direct_sums2(x0, w, D, L, m, A, B);
      put(m, A[0], B[0]);
      put(m + 1, A[1], B[1]);
    }
  }
  for (; m <= h; ++m) {
    Olk64fc A, B;
    direct_sums(x0, w, D, L, m, A, B);
    put(m, A, B);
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
