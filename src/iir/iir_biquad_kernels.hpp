// Biquad-cascade IIR filtering with single-precision taps, real and complex. Internal.
//
// Each section is transposed direct form II: y = b0'x + d0, d0 <- b1'x - a1'y + d1, d1 <- b2'x - a2'y.
// Chunks of at most 4 * numBq samples go sample by sample through the cascade; longer chunks run each
// section over the whole chunk (reading the previous section's output from the destination): a
// feed-forward pass, the first two outputs from the delay elements, the feed-forward half of the new
// delay elements, a recursion of four real outputs (two complex) per step, then the feedback half.
// Every sum has the association written beside it; the complex feedback half forms its real parts in
// double precision and rounds them once.
#pragma once

#include "iir/iir_kernels.hpp"

namespace olks::iir {

// ---- real -------------------------------------------------------------------------------------------

// w[j] = ((b2'v[j]) + (b1'v[j+1])) + (b0'v[j+2]).
template <Path P>
inline void ownsIIRFeedFwd_BiQuad_32f(const float* pIn, float* pWork, int count, const float* rep) noexcept {
  const auto one = [&](auto lanes, int j) {
    using V = decltype(lanes);
    return ((V::load(pIn + j) * V::load(rep + 8)) + (V::load(pIn + j + 1) * V::load(rep + 4))) +
           (V::load(pIn + j + 2) * V::load(rep));
  };
  int j = 0;
  for (; j + 4 <= count; j += 4) one(Quad<P>{}, j).store(pWork + j);
  for (; j < count; ++j) pWork[j] = one(Lanes<1>{}, j).lane(0);
}

// pOut[0], pOut[1]: the two outputs before the block; writes pOut[2..count+1]. Rows: R0 = (h1..h4),
// R1 = (g0..g3), R2..R4 the weights of w(n), w(n+1), w(n+2).
template <Path P>
inline void ownsIIRRecur_BiQuad_32f(const float* pWork, float* pOut, int count, const float* tab) noexcept {
  using V = Quad<P>;
  int j = 0;
  for (; j + 4 <= count; j += 4) {
    float* y = pOut + 2 + j;
    const V P1 = V::splat(y[-1]) * V::load(tab), P2 = V::splat(y[-2]) * V::load(tab + 4);
    const V W0 = V::splat(pWork[j]) * V::load(tab + 8), W1 = V::splat(pWork[j + 1]) * V::load(tab + 12);
    const V W2 = V::splat(pWork[j + 2]) * V::load(tab + 16), M3 = V::last(pWork[j + 3]);
    ((P2 + P1) + ((W0 + W1) + (W2 + M3))).store(y);
  }
  const float a1 = tab[0], a2 = tab[4];
  for (; j < count; ++j) {
    float* y = pOut + 2 + j;
    *y = (pWork[j] + (y[-2] * a2)) + (y[-1] * a1);
  }
}

// Section s's first two outputs of a block, from its delay elements (pIn may equal pOut).
inline void ownsIIRFirstTwo_BiQuad_32f(const float* pIn, float* pOut, int s, Header* h) noexcept {
  const float* u = area(h, h->taps) + 5 * s;
  const float* d = area(h, h->dly) + 2 * s;
  const float v0 = pIn[0], v1 = pIn[1];
  const float y0 = (u[0] * v0) + d[0];
  pOut[0] = y0;
  pOut[1] = (((u[1] * v0) + (u[0] * v1)) + d[1]) - (u[3] * y0);
}

inline void ownsIIROne_BiQuad_32f(float x, float* pY, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  const float* o = area(h, h->one);
  float* d = area(h, h->dly);
  for (int s = 0; s < m; ++s, o += 8, d += 2) {
    const float y = (o[0] * x) + d[0];
    d[0] = ((o[1] * x) + d[1]) + (o[4] * y);
    d[1] = (o[2] * x) + (o[5] * y);
    x = y;
  }
  *pY = x;
}

template <Path P>
inline void ownsIIRBlock_BiQuad_32f(const float* pSrc, float* pDst, int len, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32f(pSrc[i], pDst + i, h);
    return;
  }
  float* w = area(h, h->work);
  for (int s = 0; s < m; ++s) {
    const float* v = s == 0 ? pSrc : pDst;
    const float* u = area(h, h->taps) + 5 * s;
    const float* o = area(h, h->one) + 8 * s;
    float* d = area(h, h->dly) + 2 * s;
    ownsIIRFeedFwd_BiQuad_32f<P>(v, w, len - 2, area(h, h->rep) + 12 * s);
    ownsIIRFirstTwo_BiQuad_32f(v, pDst, s, h);
    d[0] = (u[2] * v[len - 2]) + (u[1] * v[len - 1]);
    d[1] = u[2] * v[len - 1];
    ownsIIRRecur_BiQuad_32f<P>(w, pDst, len - 2, area(h, h->block) + 20 * s);
    d[0] = ((o[5] * pDst[len - 2]) + (o[4] * pDst[len - 1])) + d[0];
    d[1] = (o[5] * pDst[len - 1]) + d[1];
  }
}

// ---- complex ----------------------------------------------------------------------------------------

inline void ownsIIRFirstTwo_BiQuad_32fc(const Olk32fc* pIn, Olk32fc* pOut, int s, Header* h) noexcept {
  const C* u = area<C>(h, h->taps) + 5 * s;
  const C* d = area<C>(h, h->dly) + 2 * s;
  const C b0 = u[0], b1 = u[1], a1 = u[3];
  const Olk32fc x0 = pIn[0], x1 = pIn[1];
  const C y0{((b0.r * x0.re) - (b0.i * x0.im)) + d[0].r, ((b0.r * x0.im) + (b0.i * x0.re)) + d[0].i};
  pOut[0] = {y0.r, y0.i};
  pOut[1] = {(((((b1.r * x0.re) - (b1.i * x0.im)) + (b0.r * x1.re)) - (b0.i * x1.im)) + d[1].r) -
                 ((a1.r * y0.r) - (a1.i * y0.i)),
             (((((b1.r * x0.im) + (b1.i * x0.re)) + (b0.r * x1.im)) + (b0.i * x1.re)) + d[1].i) -
                 ((a1.i * y0.r) + (a1.r * y0.i))};
}

// p * v with the value's real-part term first: real (pr*vr) + ((-pi)*vi), imaginary (pi*vr) + (pr*vi).
inline C pmul(C p, C v) noexcept { return {(p.r * v.r) + ((-p.i) * v.i), (p.i * v.r) + (p.r * v.i)}; }

inline void ownsIIROne_BiQuad_32fc(Olk32fc xin, Olk32fc* pY, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  const C* u = area<C>(h, h->taps);
  C* d = area<C>(h, h->dly);
  C x{xin.re, xin.im};
  for (int s = 0; s < m; ++s, u += 5, d += 2) {
    const C a1{-u[3].r, -u[3].i}, a2{-u[4].r, -u[4].i};
    const C b0x = pmul(u[0], x);
    const C y{b0x.r + d[0].r, b0x.i + d[0].i};
    const C b1x = pmul(u[1], x), b2x = pmul(u[2], x), a1y = pmul(a1, y), a2y = pmul(a2, y);
    d[0] = {(d[1].r + b1x.r) + a1y.r, (d[1].i + b1x.i) + a1y.i};
    d[1] = {b2x.r + a2y.r, b2x.i + a2y.i};
    x = y;
  }
  *pY = {x.r, x.i};
}

template <Path P>
inline void ownsIIRBlock_BiQuad_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32fc(pSrc[i], pDst + i, h);
    return;
  }
  Olk32fc* w = area<Olk32fc>(h, h->work);
  for (int s = 0; s < m; ++s) {
    const Olk32fc* v = s == 0 ? pSrc : pDst;
    const C* u = area<C>(h, h->taps) + 5 * s;
    C* d = area<C>(h, h->dly) + 2 * s;
    const C b1 = u[1], b2 = u[2], a1 = u[3], a2 = u[4];
    ownsIIRFeedFwd_32fc<P>(v, w, len - 2, area(h, h->rep) + 24 * s, 2);
    ownsIIRFirstTwo_BiQuad_32fc(v, pDst, s, h);
    {
      const Olk32fc p = v[len - 2], q = v[len - 1];
      d[0] = {(((b2.r * p.re) - (b2.i * p.im)) + (b1.r * q.re)) - (b1.i * q.im),
              (((b2.r * p.im) + (b2.i * p.re)) + (b1.r * q.im)) + (b1.i * q.re)};
      d[1] = {(b2.r * q.re) - (b2.i * q.im), (b2.r * q.im) + (b2.i * q.re)};
    }
    ownsIIRRecur_32fc<P>(w, pDst, len - 2, area(h, h->block) + 48 * s, 2);
    {
      const Olk32fc p = pDst[len - 2], q = pDst[len - 1];
      const double pr = p.re, pi = p.im, qr = q.re, qi = q.im;
      const double a1r = a1.r, a1i = a1.i, a2r = a2.r, a2i = a2.i;
      d[0].r = static_cast<float>(d[0].r - ((((a2r * pr) + ((-pi) * a2i)) + (a1r * qr)) + ((-qi) * a1i)));
      d[1].r = static_cast<float>(d[1].r - ((a2r * qr) + ((-qi) * a2i)));
      d[0].i = d[0].i - ((((a2.r * p.im) + (a2.i * p.re)) + (a1.r * q.im)) + (a1.i * q.re));
      d[1].i = d[1].i - ((a2.r * q.im) + (a2.i * q.re));
    }
  }
}

// ---- chunks -------------------------------------------------------------------------------------------

inline constexpr int kChunk = 1024;

template <class T, class Block>
inline void chunks(const T* pSrc, T* pDst, int len, Block block) noexcept {
  for (int off = 0; off < len; off += kChunk) block(pSrc + off, pDst + off, len - off < kChunk ? len - off : kChunk);
}

}  // namespace olks::iir
