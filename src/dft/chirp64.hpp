// Chirp-z DFT of L points, double precision: y[m] = chirp[m] * (w conv kernel)[m] with
// w[k] = chirp[k] * x[k], chirp[k] = exp(-pi i k^2/L), the cyclic convolution of M = the power of two
// >= 2L - 1 points done by two complex FFTs of M points (flag 8, no scaling) around a product with the
// kernel's spectrum, into which the 1/M of the inverse FFT is folded once at setup. The inverse
// direction is the forward result with its elements 1..L-1 reversed. The real forms serve odd N: the
// forward reads real x, the inverse runs the forward transform of the conjugated full spectrum and
// keeps the real part. Work area: M complex values at byte 0, the FFT's buffer at byte 16M. Products
// are the complex-product rule of the arithmetic family (SSE2 doubles). The transforms return 0 or the
// first nonzero FFT status (the destination is then not written).
// The plan (chirpLen, chirp, chirpSpectrum, chirpFftSpec) is built by dft_chirp_plan.hpp.
#pragma once

#include <cstdint>
#include <olks/fft.h>
#include <olks/types.h>

#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"
#include "fft/support.hpp"

namespace olks::dft {

// Steps 2 to 4 on the work area: forward FFT, product with the kernel spectrum, inverse FFT.
inline OlkStatus chirp_convolve(const DFTSpec64f* s, Olk64fc* w, Olk8u* pBuffer) noexcept {
  const int M = s->chirpLen;
  Olk8u* fb = pBuffer + 16 * static_cast<std::int64_t>(M);
  if (const OlkStatus st = olksFFTFwd_CToC_64fc(w, w, s->chirpFftSpec, fb)) return st;
  fft::ownsMul_64fc(w, s->chirpSpectrum, w, M);
  return olksFFTInv_CToC_64fc(w, w, s->chirpFftSpec, fb);
}

// ld(k) reads point k; st(k, v) writes point k; rev(L) reverses points 1..L-1 of the destination.
template <class Ld, class St, class Rev>
inline OlkStatus chirp_c64(const DFTSpec64f* s, int L, int direction, Olk8u* pBuffer, const Ld& ld, const St& st,
                           const Rev& rev) noexcept {
  const int M = s->chirpLen;
  auto* w = reinterpret_cast<Olk64fc*>(pBuffer);
  const Olk64fc* c = s->chirp;
  for (int k = 0; k < L; ++k) {
    const Olk64fc x = ld(k);
    w[k] = {c[k].re * x.re - c[k].im * x.im, c[k].re * x.im + c[k].im * x.re};
  }
  if (L < M) fft::ownsZero_64fc(w + L, M - L);
  if (const OlkStatus r = chirp_convolve(s, w, pBuffer)) return r;
  for (int k = 0; k < L; ++k) st(k, Olk64fc{c[k].re * w[k].re - c[k].im * w[k].im, c[k].re * w[k].im + c[k].im * w[k].re});
  if (direction < 0) rev(L);
  return olkStatusNoError;
}

template <class T>
inline void reverse_tail(T* p, int L) noexcept {
  for (int i = 1, j = L - 1; i < j; ++i, --j) {
    const T t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
}

inline OlkStatus ownsDFTChirp_CToC_64fc(const DFTSpec64f* s, const Olk64fc* pSrc, Olk64fc* pDst, int L, int direction,
                                        Olk8u* pBuffer) noexcept {
  // Interleaved data: the chirp products by the element-wise product (the same rule, its SSE2 body).
  const int M = s->chirpLen;
  auto* w = reinterpret_cast<Olk64fc*>(pBuffer);
  fft::ownsMul_64fc(s->chirp, pSrc, w, L);
  if (L < M) fft::ownsZero_64fc(w + L, M - L);
  if (const OlkStatus r = chirp_convolve(s, w, pBuffer)) return r;
  fft::ownsMul_64fc(s->chirp, w, pDst, L);
  if (direction < 0) reverse_tail(pDst, L);
  return olkStatusNoError;
}

inline OlkStatus ownsDFTChirp_CToC_64f(const DFTSpec64f* s, const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe,
                                       Olk64f* pDstIm, int direction, Olk8u* pBuffer) noexcept {
  return chirp_c64(
      s, s->len, direction, pBuffer, [=](int k) { return Olk64fc{pSrcRe[k], pSrcIm[k]}; },
      [=](int k, Olk64fc v) {
        pDstRe[k] = v.re;
        pDstIm[k] = v.im;
      },
      [=](int n) {
        reverse_tail(pDstRe, n);
        reverse_tail(pDstIm, n);
      });
}

inline OlkStatus ownsDFTChirpFwd_RToPerm_64f(const DFTSpec64f* s, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept {
  const int N = s->len, M = s->chirpLen, h = (N - 1) / 2;
  auto* w = reinterpret_cast<Olk64fc*>(pBuffer);
  const Olk64fc* c = s->chirp;
  for (int k = 0; k < N; ++k) w[k] = {pSrc[k] * c[k].re, pSrc[k] * c[k].im};
  if (N < M) fft::ownsZero_64fc(w + N, M - N);
  if (const OlkStatus r = chirp_convolve(s, w, pBuffer)) return r;
  for (int k = 0; k <= h; ++k) w[k] = {c[k].re * w[k].re - c[k].im * w[k].im, c[k].re * w[k].im + c[k].im * w[k].re};
  pDst[0] = w[0].re;
  for (int k = 1; k <= h; ++k) {
    pDst[2 * k - 1] = w[k].re;
    pDst[2 * k] = w[k].im;
  }
  return olkStatusNoError;
}

inline OlkStatus ownsDFTChirpInv_PermToR_64f(const DFTSpec64f* s, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept {
  const int N = s->len, M = s->chirpLen, h = (N - 1) / 2;
  auto* w = reinterpret_cast<Olk64fc*>(pBuffer);
  const Olk64fc* c = s->chirp;
  w[0] = {pSrc[0], 0.0};
  for (int k = 1; k <= h; ++k) {
    w[k] = {pSrc[2 * k - 1], -pSrc[2 * k]};
    w[N - k] = {pSrc[2 * k - 1], pSrc[2 * k]};
  }
  for (int k = 0; k < N; ++k) w[k] = {c[k].re * w[k].re - c[k].im * w[k].im, c[k].re * w[k].im + c[k].im * w[k].re};
  if (N < M) fft::ownsZero_64fc(w + N, M - N);
  if (const OlkStatus r = chirp_convolve(s, w, pBuffer)) return r;
  for (int n = 0; n < N; ++n) pDst[n] = w[n].re * c[n].re - w[n].im * c[n].im;
  return olkStatusNoError;
}

}  // namespace olks::dft
