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

// ---- chunks -------------------------------------------------------------------------------------------

inline constexpr int kChunk = 1024;

template <class T, class Block>
inline void chunks(const T* pSrc, T* pDst, int len, Block block) noexcept {
  for (int off = 0; off < len; off += kChunk) block(pSrc + off, pDst + off, len - off < kChunk ? len - off : kChunk);
}

// A block kernel over a whole call, a chunk at a time.
template <auto Block>
struct Chunked {
  template <class T, class... Ctx>
  void operator()(const T* pSrc, T* pDst, int len, Header* h, const Ctx&... ctx) const noexcept {
    chunks(pSrc, pDst, len, [&](const T* s, T* d, int n) { Block(s, d, n, h, ctx...); });
  }
};

// ---- real -------------------------------------------------------------------------------------------

// w[j] = ((b2'v[j]) + (b1'v[j+1])) + (b0'v[j+2]) for the lanes of L, from v = pIn + j.
template <class L, class V = typename L::V>
inline V ff_bq(V v0, V v1, V v2, const float* rep) noexcept {
  return L::add(L::add(L::mul(v0, L::load(rep + 8)), L::mul(v1, L::load(rep + 4))), L::mul(v2, L::load(rep)));
}
template <class L, class X>
inline typename L::V ff_bq(const X* v, const float* rep) noexcept { return ff_bq<L>(load_x<L>(v), load_x<L>(v + 1), load_x<L>(v + 2), rep); }

template <Path P, class X>
inline void ownsIIRFeedFwd_BiQuad_32f(const X* pIn, float* pWork, int count, const float* rep) noexcept {
  int j = 0;
  for (; j + 4 <= count; j += 4) Quad<P>::store(pWork + j, ff_bq<Quad<P>>(pIn + j, rep));
  for (; j < count; ++j) pWork[j] = Lanes<1>::lane(ff_bq<Lanes<1>>(pIn + j, rep), 0);
}

// pOut[0], pOut[1]: the two outputs before the block; writes pOut[2..count+1]. Rows: R0 = (h1..h4),
// R1 = (g0..g3), R2..R4 the weights of w(n), w(n+1), w(n+2).
// One group y[n..n+3] from the group before it (y[n-2], y[n-1] in its lanes 2 and 3) and w(n..n+3).
template <class L, class V = typename L::V>
inline V recur_bq(V prev, V w, const float* tab) noexcept {
  const V P1 = L::mul(L::template bcast<3>(prev), L::load(tab)), P2 = L::mul(L::template bcast<2>(prev), L::load(tab + 4));
  const V W0 = L::mul(L::template bcast<0>(w), L::load(tab + 8)), W1 = L::mul(L::template bcast<1>(w), L::load(tab + 12));
  const V W2 = L::mul(L::template bcast<2>(w), L::load(tab + 16)), M3 = L::keep_last(w);
  return L::add(L::add(P2, P1), L::add(L::add(W0, W1), L::add(W2, M3)));
}

// The last outputs one at a time: y[n] = (w(n) + (y[n-2] a2)) + (y[n-1] a1).
inline void recur_bq_tail(const float* pWork, float* y, int count, const float* tab) noexcept {
  const float a1 = tab[0], a2 = tab[4];
  for (int j = 0; j < count; ++j) store_at(y, j, (pWork[j] + (load_at(y, j - 2) * a2)) + (load_at(y, j - 1) * a1));
}

// Section s's first two outputs of a block from its delay elements, formed in R (float for float
// data; double for 16-bit data, where y0 enters y1 unrounded) and stored rounded (pIn may equal pOut).
template <class R, class X>
inline void first_two_bq(const X* pIn, float* pOut, int s, Header* h) noexcept {
  const float* u = area(h, h->taps) + 5 * s;
  const float* d = area(h, h->dly) + 2 * s;
  const R x0 = load_at(pIn, 0), x1 = load_at(pIn, 1);
  const R y0 = (R{u[0]} * x0) + R{d[0]};
  const R y1 = (((R{u[1]} * x0) + (R{u[0]} * x1)) + R{d[1]}) - (R{u[3]} * y0);
  store_at(pOut, 0, static_cast<float>(y0));
  store_at(pOut, 1, static_cast<float>(y1));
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
  store_at(pY, 0, x);
}

// Up to kWave sections run side by side over a chunk, group by group, so that their recursions (each
// bound by its own latency) overlap. Section i of a pass reads the output of section i-1 from a stack
// buffer and the last section writes the destination; every value is the one the section-by-section
// order gives. The first section's feed-forward pass, first outputs and new feed-forward delay half
// are formed before anything is written, so the destination may be the source.
inline constexpr int kWave = 4;

// k sections of a pass from s0. The first reads v0 (float or 16-bit samples), the last writes pLast.
// D16: the 16-bit data rules (first outputs and delay-line halves in double precision).
template <Path P, int k, bool D16, class X>
inline void bq_pass(const X* v0, float* pLast, int len, Header* h, int s0, float (*tmp)[kChunk]) noexcept {
  using L = Quad<P>;
  using V = typename L::V;
  using R = std::conditional_t<D16, double, float>;
  const float* taps = area(h, h->taps) + 5 * s0;
  const float* rep = area(h, h->rep) + 12 * s0;
  const float* tab = area(h, h->block) + 20 * s0;
  const float* one = area(h, h->one) + 8 * s0;
  float* dly = area(h, h->dly) + 2 * s0;
  float* w = area(h, h->work);
  const float* in[kWave] = {};   // inputs of sections 1.. (section 0 reads v0)
  float* out[kWave];
  for (int i = 0; i < k; ++i) {
    out[i] = i == k - 1 ? pLast : tmp[i];
    if (i > 0) in[i] = out[i - 1];
  }
  const auto ff_half = [&](int i, R xp, R xn, float& n0, float& n1) {
    const R b1 = taps[5 * i + 1], b2 = taps[5 * i + 2];
    n0 = static_cast<float>((b2 * xp) + (b1 * xn));
    n1 = static_cast<float>(b2 * xn);
  };
  const int count = len - 2, groups = count / 4;
  ownsIIRFeedFwd_BiQuad_32f<P>(v0, w, count, rep);
  float nd0[kWave], nd1[kWave];
  ff_half(0, load_at(v0, len - 2), load_at(v0, len - 1), nd0[0], nd1[0]);
  V prev[kWave];
  for (int i = 0; i < k; ++i) {
    if (i == 0) first_two_bq<R>(v0, out[0], s0, h);
    else first_two_bq<R>(in[i], out[i], s0 + i, h);
    prev[i] = L::load_hi(out[i]);
  }
  for (int g = 0; g < groups; ++g) {
    const int j = 4 * g;
    // Section i reads the group section i-1 just formed, and the one before, from registers: a load
    // across a store this recent would wait for it.
    V older = prev[0];
    prev[0] = recur_bq<L>(prev[0], L::load(w + j), tab);
    L::store(out[0] + 2 + j, prev[0]);
    for (int i = 1; i < k; ++i) {
      const V newer = prev[i - 1];
      const V wv = ff_bq<L>(L::template window<2>(older, newer), L::template window<3>(older, newer), newer, rep + 12 * i);
      older = prev[i];
      prev[i] = recur_bq<L>(prev[i], wv, tab + 20 * i);
      L::store(out[i] + 2 + j, prev[i]);
    }
  }
  const int j0 = 4 * groups;
  for (int i = 0; i < k; ++i) {
    if (i > 0) {
      ownsIIRFeedFwd_BiQuad_32f<P>(in[i] + j0, w + j0, count - j0, rep + 12 * i);
      ff_half(i, load_at(in[i], len - 2), load_at(in[i], len - 1), nd0[i], nd1[i]);
    }
    recur_bq_tail(w + j0, out[i] + 2 + j0, count - j0, tab + 20 * i);
    const R a1 = one[8 * i + 4], a2 = one[8 * i + 5];
    const R yp = load_at(out[i], len - 2), yq = load_at(out[i], len - 1);
    dly[2 * i] = static_cast<float>(((a2 * yp) + (a1 * yq)) + R{nd0[i]});
    dly[2 * i + 1] = static_cast<float>((a2 * yq) + R{nd1[i]});
  }
}

// Passes of up to kWave sections over a chunk: the first reads pSrc, later ones pLast, where every
// pass writes.
template <Path P, bool D16, class X>
inline void bq_passes(const X* pSrc, float* pLast, int len, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  alignas(16) float tmp[kWave - 1][kChunk];
  for (int s0 = 0; s0 < m; s0 += kWave) {
    const auto run = [&](const auto* v0) {
      switch (m - s0) {
        case 1: bq_pass<P, 1, D16>(v0, pLast, len, h, s0, tmp); break;
        case 2: bq_pass<P, 2, D16>(v0, pLast, len, h, s0, tmp); break;
        case 3: bq_pass<P, 3, D16>(v0, pLast, len, h, s0, tmp); break;
        default: bq_pass<P, kWave, D16>(v0, pLast, len, h, s0, tmp); break;
      }
    };
    if (s0 == 0) run(pSrc);
    else run(static_cast<const float*>(pLast));
  }
}

template <Path P>
inline void ownsIIRBlock_BiQuad_32f(const float* pSrc, float* pDst, int len, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32f(load_at(pSrc, i), pDst + i, h);
    return;
  }
  bq_passes<P, false>(pSrc, pDst, len, h);
}

// ---- complex ----------------------------------------------------------------------------------------

// The complex first two outputs, formed in R as the real ones (pIn may equal pOut).
template <class R, class X>
inline void first_two_bq_cplx(const X* pIn, Olk32fc* pOut, int s, Header* h) noexcept {
  const C* u = area<C>(h, h->taps) + 5 * s;
  const C* d = area<C>(h, h->dly) + 2 * s;
  const R b0r = u[0].r, b0i = u[0].i, b1r = u[1].r, b1i = u[1].i, a1r = u[3].r, a1i = u[3].i;
  const X in0 = load_at(pIn, 0), in1 = load_at(pIn, 1);
  const R x0r = in0.re, x0i = in0.im, x1r = in1.re, x1i = in1.im;
  const R y0r = ((b0r * x0r) - (b0i * x0i)) + R{d[0].r}, y0i = ((b0r * x0i) + (b0i * x0r)) + R{d[0].i};
  const R y1r = (((((b1r * x0r) - (b1i * x0i)) + (b0r * x1r)) - (b0i * x1i)) + R{d[1].r}) - ((a1r * y0r) - (a1i * y0i));
  const R y1i = (((((b1r * x0i) + (b1i * x0r)) + (b0r * x1i)) + (b0i * x1r)) + R{d[1].i}) - ((a1i * y0r) + (a1r * y0i));
  store_at(pOut, 0, Olk32fc{static_cast<float>(y0r), static_cast<float>(y0i)});
  store_at(pOut, 1, Olk32fc{static_cast<float>(y1r), static_cast<float>(y1i)});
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
  store_at(pY, 0, Olk32fc{x.r, x.i});
}

// Feed-forward of an output pair from the three input pairs (x[j], x[j+1]), (x[j+1], x[j+2]),
// (x[j+2], x[j+3]): the order-2 sums of the complex feed-forward pass.
template <class L, class V = typename L::V>
inline V ff_cplx2(V x0, V x1, V x2, const float* rep, bool aligned_grouping) noexcept {
  const V R0 = L::mul(x0, L::load(rep + 16)), R1 = L::mul(x1, L::load(rep + 8)), R2 = L::mul(x2, L::load(rep));
  const V I0 = L::mul(L::swap(x0), L::load(rep + 20)), I1 = L::mul(L::swap(x1), L::load(rep + 12));
  const V I2 = L::mul(L::swap(x2), L::load(rep + 4));
  if (aligned_grouping) return L::add(L::add(L::add(R0, R1), L::add(R2, I0)), L::add(I1, I2));
  return L::add(L::add(R0, R1), L::add(L::add(R2, I0), L::add(I1, I2)));
}

// One output pair of the order-2 complex recursion from the pair before it, (y[n-2], y[n-1]), and the
// feed-forward pair (w(n), w(n+1)); tab holds rows (h1, h2 | ..), (a2, g1 | ..), (1, h1 | ..).
template <class L, class V = typename L::V>
inline V recur_cplx2(V prev, V w, const float* tab) noexcept {
  const auto mul = [](V re, V im, const float* c) { return L::add(L::mul(re, L::load(c)), L::mul(im, L::load(c + 4))); };
  return L::add(L::add(L::add(mul(L::template bcast<0>(prev), L::template bcast<1>(prev), tab + 16), L::keep_hi(w)),
                       mul(L::template bcast<2>(prev), L::template bcast<3>(prev), tab)),
                mul(L::template bcast<0>(w), L::template bcast<1>(w), tab + 32));
}

// As the real cascade: up to kWave sections side by side, each reading the pair its predecessor just
// formed from registers. A section after the first groups its feed-forward sums by the alignment of
// the destination, which it reads in the section-by-section order.
template <Path P, int k>
inline void bq_pass_cplx(const Olk32fc* v0, Olk32fc* pDst, int len, Header* h, int s0, float (*tmp)[2 * kChunk]) noexcept {
  using L = Quad<P>;
  using V = typename L::V;
  const C* taps = area<C>(h, h->taps) + 5 * s0;
  const float* rep = area(h, h->rep) + 24 * s0;
  const float* tab = area(h, h->block) + 48 * s0;
  C* dly = area<C>(h, h->dly) + 2 * s0;
  Olk32fc* w = area<Olk32fc>(h, h->work);
  const Olk32fc* in[k];
  Olk32fc* out[k];
  for (int i = 0; i < k; ++i) {
    out[i] = i == k - 1 ? pDst : reinterpret_cast<Olk32fc*>(tmp[i]);
    in[i] = i == 0 ? v0 : out[i - 1];
  }
  const bool dst_aligned = reinterpret_cast<std::uintptr_t>(pDst) % 16 == 0;
  const int count = len - 2, pairs = count / 2, grouped = count - count % 4;
  ownsIIRFeedFwd_32fc<P>(v0, w, count, rep, 2);
  C nd0[k], nd1[k];
  const auto ff_half = [&](int i) {
    const C b1 = taps[5 * i + 1], b2 = taps[5 * i + 2];
    const Olk32fc p = load_at(in[i], len - 2), q = load_at(in[i], len - 1);
    nd0[i] = {(((b2.r * p.re) - (b2.i * p.im)) + (b1.r * q.re)) - (b1.i * q.im),
              (((b2.r * p.im) + (b2.i * p.re)) + (b1.r * q.im)) + (b1.i * q.re)};
    nd1[i] = {(b2.r * q.re) - (b2.i * q.im), (b2.r * q.im) + (b2.i * q.re)};
  };
  ff_half(0);
  V prev[k];
  for (int i = 0; i < k; ++i) {
    first_two_bq_cplx<float>(in[i], out[i], s0 + i, h);
    prev[i] = L::load(reinterpret_cast<const float*>(out[i]));
  }
  for (int g = 0; g < pairs; ++g) {
    const int j = 2 * g;
    V older = prev[0];
    prev[0] = recur_cplx2<L>(prev[0], L::load(reinterpret_cast<const float*>(w + j)), tab);
    L::store(reinterpret_cast<float*>(out[0] + 2 + j), prev[0]);
    for (int i = 1; i < k; ++i) {
      const V newer = prev[i - 1];
      const V wv = ff_cplx2<L>(older, L::template window<2>(older, newer), newer, rep + 24 * i, dst_aligned && j < grouped);
      older = prev[i];
      prev[i] = recur_cplx2<L>(prev[i], wv, tab + 48 * i);
      L::store(reinterpret_cast<float*>(out[i] + 2 + j), prev[i]);
    }
  }
  const int j0 = 2 * pairs;
  for (int i = 0; i < k; ++i) {
    if (i > 0) {
      ownsIIRFeedFwd_32fc<P>(in[i] + j0, w + j0, count - j0, rep + 24 * i, 2);
      ff_half(i);
    }
    ownsIIRRecur_32fc<P>(w + j0, out[i] + j0, count - j0, tab + 48 * i, 2);
    const C a1 = taps[5 * i + 3], a2 = taps[5 * i + 4];
    const Olk32fc p = load_at(out[i], len - 2), q = load_at(out[i], len - 1);
    const double pr = p.re, pi = p.im, qr = q.re, qi = q.im;
    const double a1r = a1.r, a1i = a1.i, a2r = a2.r, a2i = a2.i;
    C& d0 = dly[2 * i];
    C& d1 = dly[2 * i + 1];
    d0.r = static_cast<float>(nd0[i].r - ((((a2r * pr) + ((-pi) * a2i)) + (a1r * qr)) + ((-qi) * a1i)));
    d1.r = static_cast<float>(nd1[i].r - ((a2r * qr) + ((-qi) * a2i)));
    d0.i = nd0[i].i - ((((a2.r * p.im) + (a2.i * p.re)) + (a1.r * q.im)) + (a1.i * q.re));
    d1.i = nd1[i].i - ((a2.r * q.im) + (a2.i * q.re));
  }
}

template <Path P>
inline void ownsIIRBlock_BiQuad_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Header* h) noexcept {
  const int m = static_cast<int>(h->num_bq);
  if (len <= 4 * m) {
    for (int i = 0; i < len; ++i) ownsIIROne_BiQuad_32fc(load_at(pSrc, i), pDst + i, h);
    return;
  }
  alignas(16) float tmp[kWave - 1][2 * kChunk];
  for (int s0 = 0; s0 < m; s0 += kWave) {
    const Olk32fc* v0 = s0 == 0 ? pSrc : pDst;
    switch (m - s0) {
      case 1: bq_pass_cplx<P, 1>(v0, pDst, len, h, s0, tmp); break;
      case 2: bq_pass_cplx<P, 2>(v0, pDst, len, h, s0, tmp); break;
      case 3: bq_pass_cplx<P, 3>(v0, pDst, len, h, s0, tmp); break;
      default: bq_pass_cplx<P, kWave>(v0, pDst, len, h, s0, tmp); break;
    }
  }
}

}  // namespace olks::iir
