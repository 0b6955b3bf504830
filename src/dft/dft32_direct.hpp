// Direct DFT kernels (the DFT sum over symmetric pairs, O(N²)) and the recombination passes between the
// N/2-point complex spectrum of a real signal taken in pairs and its N-point Perm spectrum.
//
// The direct kernels keep the pair sums S(n) = x(n) + x(N-n) and differences D(n) = x(n) - x(N-n) in
// the work buffer and accumulate in single precision, term by term in n, with the twiddle index n·k
// mod N stepped through the direct table's index table. Every input enters the buffer (or a local)
// before the first output is written, so they run in place, as does the forward recombination.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"
#include "dft/recomb_kernels.hpp"

namespace olks::dft32 {

// Complex direct DFT, direction +1 forward, -1 inverse (w = conj(t)).
template <class In, class Out>
inline void direct_cplx(In x, Out y, int N, int dir, const void* dirTable, float* buf) noexcept {
  const C* t = dir_twiddles(dirTable);
  const std::int32_t* ix = dir_index(dirTable, N);
  const int h = (N + 1) / 2;  // pairs n = 1 … h-1
  const bool even = N % 2 == 0;
  const float sg = dir > 0 ? 1.0f : -1.0f;
  const C x0 = x[0];
  const C xh = even ? x[N / 2] : C{0.0f, 0.0f};
  C X0 = x0;
  for (int n = 1; n < h; ++n) {
    const C u = x[n], v = x[N - n];
    const C S = cadd(u, v);
    put_pair(buf + 4 * (n - 1), S, csub(u, v));
    X0 = cadd(X0, S);
  }
  C Xh{0.0f, 0.0f};
  if (even) {
    X0 = cadd(X0, xh);
    Xh = x0;
    for (int n = 1; n < h; ++n) {
      const float* p = buf + 4 * (n - 1);
      // x(n) and x(N-n) carry the same sign (-1)^n: their sum S(n) enters.
      if (n % 2) Xh = C{Xh.re - p[0], Xh.im - p[1]};
      else Xh = C{Xh.re + p[0], Xh.im + p[1]};
    }
    if ((N / 2) % 2) Xh = csub(Xh, xh);
    else Xh = cadd(Xh, xh);
  }
  y.put(0, X0);
  for (int k = 1; k < h; ++k) {
    C Cs = x0, E{0.0f, 0.0f};
    int pos = 0;  // float position 2·(n·k mod N)
    for (int n = 1; n < h; ++n) {
      pos = ix[pos / 2 + k];
      const C w = t[pos / 2];
      const float* p = buf + 4 * (n - 1);
      Cs.re += p[0] * w.re;
      Cs.im += p[1] * w.re;
      const float wi = sg * w.im;
      E.re += p[2] * wi;
      E.im += p[3] * wi;
    }
    if (even) Cs = (k % 2) ? csub(Cs, xh) : cadd(Cs, xh);
    y.put(k, C{Cs.re - E.im, Cs.im + E.re});
    y.put(N - k, C{Cs.re + E.im, Cs.im - E.re});
  }
  if (even) y.put(N / 2, Xh);
}

inline void ownsDFTDirect_CToC(const C* src, C* dst, int len, int dir, const void* dirTable, std::uint8_t* buf) noexcept {
  direct_cplx(InC{src}, OutC{dst}, len, dir, dirTable, reinterpret_cast<float*>(buf));
}
inline void ownsDFTDirect_CToC(const float* sre, const float* sim, float* dre, float* dim, int len, int dir,
                               const void* dirTable, std::uint8_t* buf) noexcept {
  direct_cplx(InS{sre, sim}, OutS{dre, dim}, len, dir, dirTable, reinterpret_cast<float*>(buf));
}

// Real forward, odd N: packed X(0), Re X(1), Im X(1), …
inline void ownsDFTDirectFwd_RToPerm(const float* x, float* y, int N, const void* dirTable, std::uint8_t* b) noexcept {
  const C* t = dir_twiddles(dirTable);
  const std::int32_t* ix = dir_index(dirTable, N);
  float* buf = reinterpret_cast<float*>(b);
  const int h = (N + 1) / 2;
  const float x0 = x[0];
  float X0 = x0;
  for (int n = 1; n < h; ++n) {
    buf[2 * (n - 1)] = x[n] + x[N - n];
    buf[2 * (n - 1) + 1] = x[n] - x[N - n];
    X0 += buf[2 * (n - 1)];
  }
  y[0] = X0;
  for (int k = 1; k < h; ++k) {
    float re = x0, im = 0.0f;
    int pos = 0;
    for (int n = 1; n < h; ++n) {
      pos = ix[pos / 2 + k];
      const C w = t[pos / 2];
      re += buf[2 * (n - 1)] * w.re;
      im += buf[2 * (n - 1) + 1] * w.im;
    }
    y[2 * k - 1] = re;
    y[2 * k] = im;
  }
}

// Real inverse, odd N: x(n) = X(0) + Σ_k (2·Re X(k)·cos - 2·Im X(k)·sin), n and N-n together.
inline void ownsDFTDirectInv_PermToR(const float* X, float* x, int N, const void* dirTable, std::uint8_t* b) noexcept {
  const C* t = dir_twiddles(dirTable);
  const std::int32_t* ix = dir_index(dirTable, N);
  float* buf = reinterpret_cast<float*>(b);
  const int h = (N + 1) / 2;
  const float X0 = X[0];
  float x0 = X0;
  for (int k = 1; k < h; ++k) {
    buf[2 * (k - 1)] = X[2 * k - 1] + X[2 * k - 1];
    buf[2 * (k - 1) + 1] = X[2 * k] + X[2 * k];
    x0 += buf[2 * (k - 1)];
  }
  x[0] = x0;
  for (int n = 1; n < h; ++n) {
    float P = X0, Q = 0.0f;
    int pos = 0;
    for (int k = 1; k < h; ++k) {
      pos = ix[pos / 2 + n];
      const C w = t[pos / 2];
      P += buf[2 * (k - 1)] * w.re;
      Q += buf[2 * (k - 1) + 1] * w.im;
    }
    x[n] = P + Q;
    x[N - n] = P - Q;
  }
}

// Inverse recombination: Perm spectrum P of N = 2M reals into 2·Z at dst (M complex values).
inline void ownsDFTRecombInv(const float* P, float* d, int M, const C* B) noexcept {
  const C* X = reinterpret_cast<const C*>(P);  // complex position k >= 1 holds X(k)
  C* Z = reinterpret_cast<C*>(d);
  const float p0 = P[0], p1 = P[1];
  for (int k = 1; 2 * k < M; ++k) {
    const C a = X[k], b = X[M - k];
    const float p = a.re - b.re, q = a.im + b.im;
    const float cs = B[k].re, sn = -B[k].im;
    const float g = -p * sn - q * cs, h = p * cs - q * sn;
    Z[k] = {a.re + b.re + g, a.im - b.im + h};
    Z[M - k] = {a.re + b.re - g, h - (a.im - b.im)};
  }
  if (M % 2 == 0) {
    const C a = X[M / 2];
    Z[M / 2] = {a.re + a.re, -(a.im + a.im)};
  }
  Z[0] = {p0 + p1, p0 - p1};
}

}  // namespace olks::dft32
