// Large single-precision complex FFT (2048 points and more), on data already in bit-reversed order.
//
// Leaves are the radix passes of at most 1024 points; a leaf is normalised right after its passes
// (each element is scaled exactly once). Two ways combine the leaves, chosen by fftSplitOrder:
// - halving (entry 0): both halves of n points are transformed (recursively, depth first, down to
//   1024-point leaves) and merged by one radix-2 stage: for k < n/4, t = w^k*B[k]; for k >= n/4,
//   t = -i*(w^(k-n/4)*B[k]) forward, +i*(conj(w^(k-n/4))*B[k]) inverse; A[k], B[k] = A[k] + t, A[k] - t.
// - four-step (entry k1): K1 = 2^k1 rows of K2 = 2^(n-k1) points; each row is a level of its own
//   (four-step again, halving, or a normalised leaf), then each column, multiplied by its twiddles
//   (w*x forward, conj(w)*x inverse; the table lists them in the order the column pass reads them),
//   is transformed as K1 points; row q, column k then holds X[k + K2*q].
// Products are rounded before their one sum, as in the radix passes. Interleaved data stay in the
// blocked layout (four real parts, then four imaginary parts) from the first leaf to the top level,
// which writes interleaved pairs again; separate arrays stay in their natural layout.
//
// large_rule is the element-by-element reference on interleaved natural data (same roundings);
// large_32fc / large_32f are the SSE2 forms. At AVX2 (the specification's level) the leaves and
// the column step and the merges run the wide blocks (radix_wide.hpp: L columns side by side, a lane
// per column; two groups a step in the merges), and large_32fc_direct reads leaf rows straight from
// a natural-order source; same bits.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <vector>
#include <olks/types.h>

#include "fft/fft_spec.hpp"
#include "fft/radix_kernels.hpp"
#include "fft/support.hpp"

namespace olks::fft {

// ---- the reference ------------------------------------------------------------------------------

namespace rule {

template <Dir D>
inline void level(const FFTSpec32f* s, Olk32fc* x, int n, int d) noexcept;

template <Dir D>
inline void halving(const FFTSpec32f* s, Olk32fc* x, std::int64_t n, const Olk32f* mt) noexcept {
  const std::int64_t h = n / 2;
  if (h != 1024) {
    halving<D>(s, x, h, mt + n / 2);
    halving<D>(s, x + h, h, mt + n / 2);
  } else {
    level<D>(s, x, 10, 0);
    level<D>(s, x + h, 10, 0);
  }
  for (std::int64_t k = 0; k < h; ++k) {
    const std::int64_t m = k < n / 4 ? k : k - n / 4;
    const Olk32f* w = mt + 8 * (m / 4) + m % 4;
    Olk32fc t = prod<D>(x[h + k], w[0], w[4]);
    if (k >= n / 4) t = D == Dir::Fwd ? Olk32fc{t.im, -t.re} : Olk32fc{-t.im, t.re};
    const Olk32fc a = x[k];
    x[k] = add(a, t);
    x[h + k] = sub(a, t);
  }
}

template <Dir D>
inline void fourstep(const FFTSpec32f* s, Olk32fc* x, int n, int d) noexcept {
  const int k1 = fftSplitOrder[n], k2 = n - k1;
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  for (std::int64_t a = 0; a < K1; ++a) level<D>(s, x + a * K2, k2, d + 1);
  std::vector<Olk32fc> col(static_cast<std::size_t>(K1));
  for (std::int64_t b = 0; b < K2; ++b) {
    const Olk32f* tw = s->stepTwiddles[d] + 2 * (b - b % 4) * K1 + b % 4;
    for (std::int64_t r = 0; r < K1; ++r) col[r] = prod<D>(x[r * K2 + b], tw[8 * r], tw[8 * r + 4]);
    passes_rule<D>(col.data(), K1, s->colTwiddles[d]);
    for (std::int64_t q = 0; q < K1; ++q) x[q * K2 + b] = col[q];
  }
}

template <Dir D>
inline void level(const FFTSpec32f* s, Olk32fc* x, int n, int d) noexcept {
  if (n <= 10) {
    const std::int64_t N = std::int64_t{1} << n;
    passes_rule<D>(x, N, s->twiddles);
    if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0)
      for (std::int64_t k = 0; k < N; ++k) x[k] = {x[k].re * s->normFactor, x[k].im * s->normFactor};
  } else if (fftSplitOrder[n] == 0) {
    halving<D>(s, x, std::int64_t{1} << n, s->mergeTwiddles);
  } else {
    fourstep<D>(s, x, n, d);
  }
}

}  // namespace rule

// The whole large path of order n (11..30) on x in bit-reversed order, in place, natural order out.
template <Dir D>
inline void large_rule(const FFTSpec32f* s, Olk32fc* x, int n) noexcept { rule::level<D>(s, x, n, 0); }

// ---- SSE2 ---------------------------------------------------------------------------------------

namespace simd {

// Interleaved data: group g (points 4g..4g+3) at floats 8g..8g+7, blocked between the passes.
struct Cx {
  Olk32f* p;
  bool a16;
  Cx at(std::int64_t points) const noexcept { return {p + 2 * points, a16}; }
  V load(std::int64_t g) const noexcept {
    const Olk32f* q = p + 8 * g;
    return a16 ? V{_mm_load_ps(q), _mm_load_ps(q + 4)} : V{_mm_loadu_ps(q), _mm_loadu_ps(q + 4)};
  }
  void store(std::int64_t g, V v, bool top) const noexcept {
    if (top) ToInterleaved{p, a16}.store(g, v);
    else ToArrays{p, p + 4, 8}.store(g, v);
  }
  template <Dir D>
  void leaf(int N, const Olk32f* tw, Olk8u* buf, detail::Level lv) const noexcept {
    passes_32fc<D>(reinterpret_cast<Olk32fc*>(p), N, tw, buf, 0, lv);
  }
  void scale(Olk32f f, int N) const noexcept { ownsMulC_32f_I(f, p, 2 * N); }
  template <Dir D>
  void columns_wide(std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                    bool top) const noexcept {
    wide::columns_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, p, top, K1, K2, step, ctw, buf);
  }
  template <Dir D>
  void merge_wide(std::int64_t n, const Olk32f* mt, bool top) const noexcept {
    wide::merge_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, p, n, mt, top);
  }
};

// Separate arrays: group g at re + 4g and im + 4g, natural layout throughout.
struct Sx {
  Olk32f* re;
  Olk32f* im;
  bool a16;
  Sx at(std::int64_t points) const noexcept { return {re + points, im + points, a16}; }
  V load(std::int64_t g) const noexcept {
    return a16 ? V{_mm_load_ps(re + 4 * g), _mm_load_ps(im + 4 * g)}
               : V{_mm_loadu_ps(re + 4 * g), _mm_loadu_ps(im + 4 * g)};
  }
  void store(std::int64_t g, V v, bool) const noexcept { ToArrays{re, im, 4}.store(g, v); }
  template <Dir D>
  void leaf(int N, const Olk32f* tw, Olk8u* buf, detail::Level lv) const noexcept {
    passes_32f<D>(re, im, N, tw, buf, lv);
  }
  void scale(Olk32f f, int N) const noexcept {
    ownsMulC_32f_I(f, re, N);
    ownsMulC_32f_I(f, im, N);
  }
  template <Dir D>
  void columns_wide(std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                    bool) const noexcept {
    wide::columns_32f_blocks<detail::Level::Avx2>(D == Dir::Inv, re, im, K1, K2, step, ctw, buf);
  }
  template <Dir D>
  void merge_wide(std::int64_t n, const Olk32f* mt, bool) const noexcept {
    wide::merge_32f_blocks<detail::Level::Avx2>(D == Dir::Inv, re, im, n, mt);
  }
};

template <Dir D>
inline V turn(V t) noexcept {  // -i*t forward, +i*t inverse
  return D == Dir::Fwd ? V{t.im, vneg(t.re)} : V{vneg(t.im), t.re};
}

// One radix-2 stage over n points (A = first half, B = second half), mt this level's merge table.
template <Dir D, class X>
inline void merge(const X& x, std::int64_t n, const Olk32f* mt, bool top) noexcept {
  const std::int64_t G = n / 8, Q = n / 16;  // groups per half, per quarter
  for (std::int64_t g = 0; g < G; ++g) {
    const Olk32f* w = mt + 8 * (g < Q ? g : g - Q);
    const V a = x.load(g);
    V t = vprod<D>(x.load(G + g), _mm_load_ps(w), _mm_load_ps(w + 4));
    if (g >= Q) t = turn<D>(t);
    x.store(g, vadd(a, t), top);
    x.store(G + g, vsub(a, t), top);
  }
}

template <Dir D, class X>
inline void level(const FFTSpec32f* s, const X& x, int n, int d, Olk8u* buf, bool top) noexcept;

template <Dir D, class X>
inline void halving(const FFTSpec32f* s, const X& x, std::int64_t n, const Olk32f* mt, Olk8u* buf, bool top) noexcept {
  const std::int64_t h = n / 2;
  if (h != 1024) {
    halving<D>(s, x, h, mt + n / 2, buf, false);
    halving<D>(s, x.at(h), h, mt + n / 2, buf, false);
  } else {
    level<D>(s, x, 10, 0, buf, false);
    level<D>(s, x.at(h), 10, 0, buf, false);
  }
  if (level_of(s) >= detail::Level::Avx2) x.template merge_wide<D>(n, mt, top);
  else merge<D>(x, n, mt, top);
}

// Columns j..j+3 of K1 rows (row length K2) times their twiddles tw, into four interleaved areas
// of K1 points at cols (area c at point c*K1), four rows per step.
template <Dir D, class X>
inline void gather(const X& x, std::int64_t j, Olk32f* cols, const Olk32f* tw, std::int64_t K2,
                   std::int64_t K1) noexcept {
  for (std::int64_t r = 0; r < K1; r += 4) {
    V v[4];
    for (int i = 0; i < 4; ++i) {
      const Olk32f* w = tw + 8 * (r + i);
      v[i] = vprod<D>(x.load(((r + i) * K2 + j) / 4), _mm_load_ps(w), _mm_load_ps(w + 4));
    }
    transpose(v);
    for (int c = 0; c < 4; ++c) ToInterleaved{cols + 2 * c * K1, true}.store(r / 4, v[c]);
  }
}

// The four transformed areas (blocked) back to row q, columns j..j+3.
template <class X>
inline void scatter(const X& x, std::int64_t j, const Olk32f* cols, std::int64_t K2, std::int64_t K1,
                    bool top) noexcept {
  for (std::int64_t q = 0; q < K1; q += 4) {
    V u[4];
    for (int c = 0; c < 4; ++c) {
      const Olk32f* a = cols + 2 * c * K1 + 2 * q;
      u[c] = {_mm_load_ps(a), _mm_load_ps(a + 4)};
    }
    transpose(u);
    for (int i = 0; i < 4; ++i) x.store(((q + i) * K2 + j) / 4, u[i], top);
  }
}

template <Dir D, class X>
inline void fourstep(const FFTSpec32f* s, const X& x, int n, int d, Olk8u* buf, bool top) noexcept {
  const int k1 = fftSplitOrder[n], k2 = n - k1;
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  for (std::int64_t a = 0; a < K1; ++a) level<D>(s, x.at(a * K2), k2, d + 1, buf, false);
  if (level_of(s) >= detail::Level::Avx2) {
    x.template columns_wide<D>(K1, K2, s->stepTwiddles[d], s->colTwiddles[d], buf, top);
    return;
  }
  Olk32f* cols = reinterpret_cast<Olk32f*>(buf);
  const Olk32f* tw = s->stepTwiddles[d];
  for (std::int64_t j = 0; j < K2; j += 4, tw += 8 * K1) {
    gather<D>(x, j, cols, tw, K2, K1);
    for (int c = 0; c < 4; ++c)
      passes_32fc<D>(reinterpret_cast<Olk32fc*>(cols + 2 * c * K1), static_cast<int>(K1), s->colTwiddles[d], nullptr, 0,
                     level_of(s));
    scatter(x, j, cols, K2, K1, top);
  }
}

template <Dir D, class X>
inline void level(const FFTSpec32f* s, const X& x, int n, int d, Olk8u* buf, bool top) noexcept {
  if (n <= 10) {
    x.template leaf<D>(1 << n, s->twiddles, buf, level_of(s));
    if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0) x.scale(s->normFactor, 1 << n);
  } else if (fftSplitOrder[n] == 0) {
    halving<D>(s, x, std::int64_t{1} << n, s->mergeTwiddles, buf, top);
  } else {
    fourstep<D>(s, x, n, d, buf, top);
  }
}

}  // namespace simd

// Order n (11..30), data in bit-reversed order, buf the call's aligned work buffer (bufSize bytes).
template <Dir D>
inline void large_32fc(const FFTSpec32f* s, Olk32fc* x, int n, Olk8u* buf) noexcept {
  simd::level<D>(s, simd::Cx{reinterpret_cast<Olk32f*>(x), aligned16(x)}, n, 0, buf, true);
}

// Out of place from natural order where the top level is four-step with leaf rows, at AVX2: the
// rows straight from src (no permutation pass), then the column step; false (nothing done) otherwise.
template <Dir D>
inline bool large_32fc_direct(const FFTSpec32f* s, const Olk32fc* src, Olk32fc* dst, int n, Olk8u* buf) noexcept {
  const int k1 = fftSplitOrder[n], k2 = n - k1;
  if (level_of(s) < detail::Level::Avx2 || k1 == 0 || k2 > 10 || src == dst) return false;
  Olk32f* x = reinterpret_cast<Olk32f*>(dst);
  const bool norm = (D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0;
  if (!wide::rows_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, src, x, k1, k2, s->twiddles, norm, s->normFactor, buf))
    return false;
  wide::columns_32fc_blocks<detail::Level::Avx2>(D == Dir::Inv, x, true, std::int64_t{1} << k1, std::int64_t{1} << k2,
                                                 s->stepTwiddles[0], s->colTwiddles[0], buf);
  return true;
}

template <Dir D>
inline void large_32f(const FFTSpec32f* s, Olk32f* re, Olk32f* im, int n, Olk8u* buf) noexcept {
  simd::level<D>(s, simd::Sx{re, im, aligned16(re) && aligned16(im)}, n, 0, buf, true);
}

}  // namespace olks::fft
