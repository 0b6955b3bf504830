// Arbitrary-order IIR filtering with single-precision taps, real and complex. Internal.
//
// Transposed direct form II: y = b0'x + d[0], d[k] = b'(k+1)x - a'(k+1)y + d[k+1], d[N] = 0.
// A chunk of L samples longer than 4N takes the block path: a feed-forward pass w into the work buffer,
// N one-sample steps that consume the delay line, the feed-forward half of the new delay line, a
// recursion giving four outputs per step (two complex pairs) from the N outputs before them and a
// table of their weights, then the feedback half of the delay line. The order of every sum is fixed
// (the association written beside each case) and each operation is a separately rounded single
// operation, so the scalar (Lanes) and SIMD (the SSE2 lane trait) instantiations store the same bits. The complex
// order-2 feed-forward pass has a second grouping used when the source is 16-byte aligned: both paths
// choose it by the same address test.
#pragma once

#include <cstdint>
#include <utility>

#include <olks/arith.h>

#include "core/detail/entry.hpp"
#include "iir/iir_lanes.hpp"
#include "iir/iir_state_kernels.hpp"

namespace olks::iir {

// ---- real -------------------------------------------------------------------------------------------

// w[j] for the lanes of L from x = pSrc + j; T(t) = x[t] * b'(N - t), t = 0 the oldest sample.
template <class L, class X>
inline typename L::V ff_real(const X* x, const float* rep, int n) noexcept {
  const auto T = [&](int t) { return L::mul(load_x<L>(x + t), L::load(rep + 4 * (n - t))); };
  switch (n) {
    case 0: return T(0);
    case 1: return L::add(T(0), T(1));
    case 2: return L::add(L::add(T(0), T(1)), T(2));
    case 3: return L::add(L::add(T(0), T(1)), L::add(T(3), T(2)));
    default: break;
  }
  typename L::V s = L::zero();
  int t = 0;
  for (; t + 3 <= n; t += 4) s = L::add(s, L::add(L::add(T(t), T(t + 1)), L::add(T(t + 3), T(t + 2))));
  switch ((n + 1) % 4) {
    case 1: return L::add(s, T(t));
    case 2: return L::add(s, L::add(T(t), T(t + 1)));
    case 3: return L::add(L::add(s, T(t + 2)), L::add(T(t), T(t + 1)));
    default: return s;
  }
}

// w[j] = sum over t = 0..N of pSrc[j + t] * b'(N - t), j = 0..count-1: groups of four, then the last
// count mod 4 one by one (from order 4 on summed in order from the oldest sample).
template <Path P, class X>
inline void ownsIIRFeedFwd_32f(const X* pSrc, float* pWork, int count, const float* pTapsRep, int n) noexcept {
  int j = 0;
  for (; j + 4 <= count; j += 4) Quad<P>::store(pWork + j, ff_real<Quad<P>>(pSrc + j, pTapsRep, n));
  for (; j < count; ++j) {
    if (n < 4) {
      pWork[j] = Lanes<1>::lane(ff_real<Lanes<1>>(pSrc + j, pTapsRep, n), 0);
    } else {
      float s = 0.0f;
      for (int t = 0; t <= n; ++t) s = s + (static_cast<float>(load_at(pSrc, j + t)) * pTapsRep[4 * (n - t)]);
      pWork[j] = s;
    }
  }
}

// The groupings of the four-output recursion: those of float data, and those of 16-bit data.
enum class Grouping { Float, Int16 };

// From order 5: S = 0, then S + ((P(k) + P(k-1)) + (P(k-2) + P(k-3))) from the oldest while more than
// four history terms remain; returns S and the number of terms left (1 to 4).
template <class L, class Pk>
inline auto older_history(const Pk& P, int n) noexcept {
  typename L::V s = L::zero();
  int k = n;
  for (; k > 4; k -= 4) s = L::add(s, L::add(L::add(P(k), P(k - 1)), L::add(P(k - 2), P(k - 3))));
  return std::pair{s, k};
}

struct NoEmit {
  void operator()(int, int) const noexcept {}
};

// y[0..N-1] are the N outputs before the block; writes y[N..N+count-1], pWork[j] being the feed-forward
// value of output N + j. Row r of the table: the weights of y[n-1-r] in y[n..n+3] for r < N, of w(n),
// w(n+1), w(n+2) for rows N, N+1, N+2. emit(first, count) is told of each finished run of outputs.
template <Path P, Grouping G = Grouping::Float, class Emit = NoEmit>
inline void recur_real(const float* pWork, float* yb, int count, const float* tab, int n, Emit emit = {}) noexcept {
  using L = Quad<P>;
  using V = typename L::V;
  const auto A = [](V a, V b) { return L::add(a, b); };
  int j = 0;
  for (; j + 4 <= count; j += 4) {
    float* y = yb + n + j;
    const auto Pk = [&](int k) { return L::mul(L::set1(load_at(y, -k)), L::load(tab + 4 * (k - 1))); };
    const V W0 = L::mul(L::set1(pWork[j]), L::load(tab + 4 * n));
    const V W1 = L::mul(L::set1(pWork[j + 1]), L::load(tab + 4 * (n + 1)));
    const V W2 = L::mul(L::set1(pWork[j + 2]), L::load(tab + 4 * (n + 2)));
    const V M3 = L::last(pWork[j + 3]);
    V r;
    if constexpr (G == Grouping::Float) {
      switch (n) {
        case 1: r = A(A(A(Pk(1), W1), W0), A(W2, M3)); break;
        case 2: r = A(A(A(Pk(2), Pk(1)), A(W1, W2)), A(W0, M3)); break;
        case 3: r = A(A(A(Pk(3), W1), A(W0, W2)), A(A(Pk(1), Pk(2)), M3)); break;
        case 4: r = A(A(A(Pk(4), Pk(3)), A(Pk(2), Pk(1))), A(A(W0, W1), A(W2, M3))); break;
        default: {
          const auto [s, k] = older_history<L>(Pk, n);
          switch (k) {
            case 4: r = A(A(s, A(A(A(Pk(4), Pk(3)), A(Pk(2), Pk(1))), M3)), A(W0, A(W1, W2))); break;
            case 3: r = A(A(s, A(W2, W0)), A(A(Pk(3), W1), A(A(Pk(1), Pk(2)), M3))); break;
            case 2: r = A(A(s, A(W0, M3)), A(A(Pk(2), Pk(1)), A(W1, W2))); break;
            default: r = A(s, A(A(A(Pk(1), M3), W1), A(W0, W2))); break;
          }
        }
      }
    } else {
      switch (n) {
        case 1: r = A(A(Pk(1), W0), A(A(W1, W2), M3)); break;
        case 2: r = A(A(Pk(2), Pk(1)), A(A(W0, W1), A(W2, M3))); break;
        case 3: r = A(A(A(Pk(3), Pk(2)), M3), A(A(Pk(1), W0), A(W1, W2))); break;
        case 4: r = A(A(A(Pk(4), Pk(3)), A(Pk(2), Pk(1))), A(A(W0, W1), A(W2, M3))); break;
        default: {
          const auto [s, k] = older_history<L>(Pk, n);
          switch (k) {
            case 4: r = A(s, A(A(A(Pk(4), Pk(3)), A(Pk(2), Pk(1))), A(A(W0, W1), A(W2, M3)))); break;
            case 3: r = A(A(s, M3), A(A(W1, W2), A(A(Pk(3), Pk(2)), A(Pk(1), W0)))); break;
            case 2: r = A(s, A(A(Pk(2), Pk(1)), A(A(W0, W1), A(W2, M3)))); break;
            default: r = A(s, A(A(A(Pk(1), M3), W0), A(W1, W2))); break;
          }
        }
      }
    }
    L::store(y, r);
    emit(n + j, 4);
  }
  for (; j < count; ++j) {
    float* y = yb + n + j;
    const float w = pWork[j];
    const auto q = [&](int k) { return load_at(y, -k) * tab[4 * (k - 1)]; };
    switch (n) {
      case 1: store_at(y, 0, q(1) + w); break;
      case 2: store_at(y, 0, q(1) + (w + q(2))); break;
      case 3: store_at(y, 0, (q(1) + q(2)) + (w + q(3))); break;
      case 4: store_at(y, 0, (q(1) + q(2)) + ((q(3) + q(4)) + w)); break;
      default: {
        float s = 0.0f;
        for (int k = n; k >= 1; --k) s = s + q(k);
        store_at(y, 0, s + w);
      }
    }
    emit(n + j, 1);
  }
}

// The feed-forward half of the new delay line, d[i] = sum from m = N-i down to 1 of b'(i+m) x[len-m],
// and the feedback half, d[i] - a'(N+i+m) y[len-m] for the same m in turn; formed in R and rounded to
// float once (float data: R = float, so every step is rounded).
template <class R, class X>
inline void dly_ff_real(const float* t, const X* x, int len, int n, float* d) noexcept {
  for (int i = 0; i < n; ++i) {
    R s = 0;
    for (int m = n - i; m >= 1; --m) s = s + (R{t[i + m]} * static_cast<R>(load_at(x, len - m)));
    d[i] = static_cast<float>(s);
  }
}
template <class R>
inline void dly_fb_real(const float* t, const float* y, int len, int n, float* d) noexcept {
  for (int i = 0; i < n; ++i) {
    R s = d[i];
    for (int m = n - i; m >= 1; --m) s = s - (R{t[n + i + m]} * R{load_at(y, len - m)});
    d[i] = static_cast<float>(s);
  }
}

template <Path P>
inline void ownsIIRRecur_32f(const float* pWork, float* pDst, int count, const float* tab, int n) noexcept {
  recur_real<P>(pWork, pDst, count, tab, n);
}

inline void ownsIIROne_32f(float x, float* pY, Header* h) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const float* t = area(h, h->taps);
  if (n == 0) { store_at(pY, 0, t[0] * x); return; }
  float* d = area(h, h->dly);
  const float y = (t[0] * x) + d[0];
  for (int k = 0; k < n; ++k) d[k] = ((t[k + 1] * x) - (t[n + k + 1] * y)) + d[k + 1];
  store_at(pY, 0, y);
}

template <Path P>
inline void ownsIIRBlock_32f(const float* pSrc, float* pDst, int len, Header* h) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const float* t = area(h, h->taps);
  if (n == 0) { olksMulC_32f(pSrc, area(h, h->rep)[0], pDst, len); return; }
  if (len <= 4 * n) {
    for (int i = 0; i < len; ++i) ownsIIROne_32f(load_at(pSrc, i), pDst + i, h);
    return;
  }
  float* w = area(h, h->work);
  float* d = area(h, h->dly);
  ownsIIRFeedFwd_32f<P>(pSrc, w, len - n, area(h, h->rep), n);
  for (int i = 0; i < n; ++i) ownsIIROne_32f(load_at(pSrc, i), pDst + i, h);
  dly_ff_real<float>(t, pSrc, len, n, d);   // reads inputs the steps above left alone, since len > 4N
  ownsIIRRecur_32f<P>(w, pDst, len - n, area(h, h->block), n);
  dly_fb_real<float>(t, pDst, len, n, d);
}

// ---- complex ----------------------------------------------------------------------------------------

// Output pairs from x (interleaved parts); R(t), I(t): the real- and imaginary-coefficient terms of
// x[t] * b'(N - t). L has two lanes (one output) or four (two outputs).
template <class L, class X>
inline typename L::V ff_cplx(const X* x, const float* rep, int n, bool aligned_grouping) noexcept {
  using V = typename L::V;
  const auto A = [](V a, V b) { return L::add(a, b); };
  const auto R = [&](int t) { return L::mul(load_x<L>(x + 2 * t), L::load(rep + 8 * (n - t))); };
  const auto I = [&](int t) { return L::mul(L::swap(load_x<L>(x + 2 * t)), L::load(rep + 8 * (n - t) + 4)); };
  switch (n) {
    case 0: return A(R(0), I(0));
    case 1: return A(A(R(0), I(0)), A(R(1), I(1)));
    case 2:
      if (aligned_grouping) return A(A(A(R(0), R(1)), A(R(2), I(0))), A(I(1), I(2)));
      return A(A(R(0), R(1)), A(A(R(2), I(0)), A(I(1), I(2))));
    case 3: return A(A(A(R(0), R(1)), A(R(2), R(3))), A(A(I(0), I(1)), A(I(2), I(3))));
    default: break;
  }
  V s = L::zero();
  int t = 0;
  for (; t + 3 <= n; t += 4)
    s = A(A(s, A(A(R(t), R(t + 1)), A(R(t + 2), R(t + 3)))), A(A(I(t), I(t + 1)), A(I(t + 2), I(t + 3))));
  switch ((n + 1) % 4) {
    case 1: return A(s, A(R(t), I(t)));
    case 2: return A(s, A(A(R(t), R(t + 1)), A(I(t), I(t + 1))));
    case 3: return A(A(s, A(I(t + 1), I(t + 2))), A(A(R(t), R(t + 1)), A(R(t + 2), I(t))));
    default: return s;
  }
}

// The order-2 grouping follows the source's alignment (always the aligned one for 16-bit sources).
template <Path P, class T>
inline void ownsIIRFeedFwd_32fc(const T* pSrc, Olk32fc* pWork, int count, const float* pTapsRep, int n) noexcept {
  const auto* x = reinterpret_cast<const detail::part_t<T>*>(pSrc);
  float* w = reinterpret_cast<float*>(pWork);
  const bool aligned = n == 2 && (std::is_same_v<T, Olk16sc> || reinterpret_cast<std::uintptr_t>(pSrc) % 16 == 0);
  const int grouped = count - count % 4;   // outputs that may take the aligned grouping
  int j = 0;
  for (; j + 2 <= count; j += 2)
    Quad<P>::store(w + 2 * j, ff_cplx<Quad<P>>(x + 2 * j, pTapsRep, n, aligned && j < grouped));
  if (j < count) {
    using L = Lanes<2>;
    if (n < 4) {
      L::store(w + 2 * j, ff_cplx<L>(x + 2 * j, pTapsRep, n, false));
    } else {
      L::V s = L::zero();
      for (int t = 0; t <= n; ++t) {
        const L::V v = load_x<L>(x + 2 * (j + t));
        const float* c = pTapsRep + 8 * (n - t);
        s = L::add(L::add(s, L::mul(v, L::load(c))), L::mul(L::swap(v), L::load(c + 4)));
      }
      L::store(w + 2 * j, s);
    }
  }
}

// v times two coefficients of a table row half: vr * (c0r, c0i, c1r, c1i) + vi * (-c0i, c0r, -c1i, c1r).
template <class L>
inline typename L::V pair_mul(const float* v, const float* c) noexcept {
  return L::add(L::mul(L::set1(load_at(v, 0)), L::load(c)), L::mul(L::set1(load_at(v, 1)), L::load(c + 4)));
}

// pDst[0..N-1]: the outputs before the block; writes pDst[N..N+count-1]. Rows of 16 floats hold
// c(r,0..3) in the complex row layout: lo = (c0, c1), hi = (c2, c3).
// With 16-bit data the order-2 pairs stop at count - count mod 4; the rest is formed one at a time.
template <Path P, Grouping G = Grouping::Float, class Emit = NoEmit>
inline void recur_cplx(const Olk32fc* pWork, Olk32fc* pDst, int count, const float* tab, int n, Emit emit = {}) noexcept {
  using L = Quad<P>;
  using V = typename L::V;
  const auto A = [](V a, V b) { return L::add(a, b); };
  const auto M = [](const float* v, const float* c) { return pair_mul<L>(v, c); };
  const float* w = reinterpret_cast<const float*>(pWork);
  float* yb = reinterpret_cast<float*>(pDst);
  const auto lo = [&](int r) { return tab + 16 * r; };
  const auto hi = [&](int r) { return tab + 16 * r + 8; };
  const int step = n == 2 ? 2 : 4;
  const int paired = G == Grouping::Int16 && n == 2 ? count - count % 4 : count;
  int j = 0;
  for (; j + step <= paired; j += step) {
    float* y = yb + 2 * (n + j);          // y[n]
    const float* wn = w + 2 * j;          // w(n)
    const auto Y = [&](int k) { return y - 2 * k; };   // y[n-k]
    if (n == 1) {
      const V l = A(A(M(Y(1), lo(0)), M(wn, lo(1))), L::load_hi(wn + 2));
      const V h = A(A(A(A(M(Y(1), hi(0)), M(wn, hi(1))), M(wn + 2, lo(0))), M(wn + 4, lo(1))), L::load_hi(wn + 6));
      L::store(y, l);
      L::store(y + 4, h);
    } else if (n == 2) {
      const V l = A(A(A(M(Y(2), lo(1)), L::load_hi(wn + 2)), M(Y(1), lo(0))), M(wn, lo(2)));
      L::store(y, l);
    } else {
      V l = L::zero(), h = L::zero();
      int k = n;
      for (; k >= 2; k -= 2) {   // older y[n-k] (row k-1), newer y[n-k+1] (row k-2)
        l = A(l, A(M(Y(k), lo(k - 1)), M(Y(k - 1), lo(k - 2))));
        h = A(h, A(M(Y(k - 1), hi(k - 2)), M(Y(k), hi(k - 1))));
      }
      if (k == 1) {
        l = A(l, M(Y(1), lo(0)));
        h = A(h, M(Y(1), hi(0)));
      }
      l = A(l, M(wn, lo(n)));
      h = A(h, M(wn, hi(n)));
      l = A(l, L::load_hi(wn + 2));
      h = A(h, M(wn + 2, lo(0)));
      h = A(h, M(wn + 4, lo(n)));
      h = A(h, L::load_hi(wn + 6));
      L::store(y, l);
      L::store(y + 4, h);
    }
    emit(n + j, step);
  }
  for (; j < count; ++j) {
    float* y = yb + 2 * (n + j);
    const float wr = w[2 * j], wi = w[2 * j + 1];
    const float* h1 = lo(0);              // h1 = c(0,0)
    if (n == 1) {
      const float ur = load_at(y, -2), ui = load_at(y, -1);
      store_at(y, 0, (ur * h1[0]) + (wr + (ui * h1[4])));
      store_at(y, 1, (ur * h1[1]) + (wi + (ui * h1[5])));
    } else if (n == 2) {
      const float* c = lo(1);             // c(1,0)
      const float ar = load_at(y, -2), ai = load_at(y, -1), br = load_at(y, -4), bi = load_at(y, -3);
      store_at(y, 0, ((ar * h1[0]) + (br * c[0])) + (wr + ((ai * h1[4]) + (bi * c[4]))));
      store_at(y, 1, ((ar * h1[1]) + (br * c[1])) + (wi + ((ai * h1[5]) + (bi * c[5]))));
    } else {
      float sr = 0.0f, si = 0.0f;
      for (int k = n; k >= 1; --k) {
        const float* c = lo(k - 1);
        const float vr = load_at(y, -2 * k), vi = load_at(y, -2 * k + 1);
        sr = sr + ((vr * c[0]) + (vi * c[4]));
        si = si + ((vr * c[1]) + (vi * c[5]));
      }
      store_at(y, 0, sr + wr);
      store_at(y, 1, si + wi);
    }
    emit(n + j, 1);
  }
}

// The complex delay-line halves, as the real ones.
template <class R, class X>
inline void dly_ff_cplx(const C* t, const X* x, int len, int n, C* d) noexcept {
  for (int i = 0; i < n; ++i) {
    R sr = 0, si = 0;
    for (int m = n - i; m >= 1; --m) {
      const X v = load_at(x, len - m);
      const R br = t[i + m].r, bi = t[i + m].i, vr = v.re, vi = v.im;
      sr = (sr + (br * vr)) - (bi * vi);
      si = (si + (br * vi)) + (bi * vr);
    }
    d[i] = {static_cast<float>(sr), static_cast<float>(si)};
  }
}
template <class R>
inline void dly_fb_cplx(const C* t, const Olk32fc* y, int len, int n, C* d) noexcept {
  for (int i = 0; i < n; ++i) {
    R sr = d[i].r, si = d[i].i;
    for (int m = n - i; m >= 1; --m) {
      const Olk32fc v = load_at(y, len - m);
      const R ar = t[n + i + m].r, ai = t[n + i + m].i, vr = v.re, vi = v.im;
      sr = sr - ((ar * vr) - (ai * vi));
      si = si - ((ar * vi) + (ai * vr));
    }
    d[i] = {static_cast<float>(sr), static_cast<float>(si)};
  }
}

template <Path P>
inline void ownsIIRRecur_32fc(const Olk32fc* pWork, Olk32fc* pDst, int count, const float* tab, int n) noexcept {
  recur_cplx<P>(pWork, pDst, count, tab, n);
}

// Data-model product v * c: real (vr*cr) + (vi*(-ci)), imaginary (vr*ci) + (vi*cr).
inline C vmul(C v, C c) noexcept { return {(v.r * c.r) + (v.i * (-c.i)), (v.r * c.i) + (v.i * c.r)}; }

inline void ownsIIROne_32fc(Olk32fc xin, Olk32fc* pY, Header* h) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const C* t = area<C>(h, h->taps);
  const C x{xin.re, xin.im}, b0 = t[0];
  if (n == 0) {
    store_at(pY, 0, Olk32fc{(b0.r * x.r) + ((-x.i) * b0.i), (b0.r * x.i) + (b0.i * x.r)});
    return;
  }
  C* d = area<C>(h, h->dly);
  C y;
  if (n == 1) {
    y = {((b0.r * x.r) + ((-x.i) * b0.i)) + d[0].r, ((b0.r * x.i) + (b0.i * x.r)) + d[0].i};
    const C bx = vmul(x, t[1]), ay = vmul(y, t[2]);
    d[0] = {(bx.r - ay.r) + d[1].r, (bx.i - ay.i) + d[1].i};
  } else {
    y = {(d[0].r + (b0.r * x.r)) + ((-b0.i) * x.i), (d[0].i + (b0.r * x.i)) + (b0.i * x.r)};
    for (int k = 0; k < n; ++k) {
      const C bx = vmul(x, t[k + 1]), ay = vmul(y, C{-t[n + k + 1].r, -t[n + k + 1].i});
      if (k == n - 1 && n % 2 == 1) d[k] = {bx.r + ay.r, bx.i + ay.i};
      else d[k] = {(bx.r + ay.r) + d[k + 1].r, (bx.i + ay.i) + d[k + 1].i};
    }
  }
  store_at(pY, 0, Olk32fc{y.r, y.i});
}

template <Path P>
inline void ownsIIRBlock_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Header* h) noexcept {
  const int n = static_cast<int>(h->dly_len);
  const C* t = area<C>(h, h->taps);
  if (n == 0) { olksMulC_32fc(pSrc, Olk32fc{t[0].r, t[0].i}, pDst, len); return; }
  if (len <= 4 * n) {
    for (int i = 0; i < len; ++i) ownsIIROne_32fc(load_at(pSrc, i), pDst + i, h);
    return;
  }
  Olk32fc* w = area<Olk32fc>(h, h->work);
  C* d = area<C>(h, h->dly);
  ownsIIRFeedFwd_32fc<P>(pSrc, w, len - n, area(h, h->rep), n);
  for (int i = 0; i < n; ++i) ownsIIROne_32fc(load_at(pSrc, i), pDst + i, h);
  dly_ff_cplx<float>(t, pSrc, len, n, d);
  ownsIIRRecur_32fc<P>(w, pDst, len - n, area(h, h->block), n);
  dly_fb_cplx<float>(t, pDst, len, n, d);
}

}  // namespace olks::iir
