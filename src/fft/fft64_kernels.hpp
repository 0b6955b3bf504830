// Double-precision complex FFT kernels (SSE2 doubles, one complex value per register), on data in
// bit-reversed order, natural order out, in place.
//
// Radix kernel of N = 4..512 points: a radix-4 pass without products over every four elements, for
// odd orders a radix-2 pass over every eight (v = exp(-i*pi/4) = w^(N/8)), then radix-4 passes of
// spans L = 16, 64, 256 or 32, 128, 512: a = x(k), B = x(k+S)*w^2j, C = x(k+2S)*w^j, D = x(k+3S)*w^3j
// (S = L/4, j = k*N/L, no products at k = 0); x(k), x(k+2S) = (a+B) +- (C+D); x(k+S), x(k+3S) =
// (a-B) -+ i(C-D) (inverse: conjugate twiddles, the i terms exchanged). A product x*w is
// (xr*wr + -(xi*wi), xi*wr + xr*wi), each product and sum rounded once.
// Out of place, the bit-reversal permutation and the first two passes run as one first stage read
// straight from the source (orders 4..11, and the rows of the four-step orders whose rows have at most
// 512 points); the same operations, so the same bits as permuting first.
// Block path (1024, 2048 points): 512-point blocks (each normalised after its kernel), then radix-2
// merges of neighbouring blocks, u = B(k)*w_2m^k, and -i*w_2m^k for the second half positions.
// Four-step path: rows (radix kernel and normalisation, block path, or four-step again), then each
// group of four columns through the work buffer: times the step twiddles, the K1-point kernel,
// back to its place.
// Views: interleaved pairs, or two arrays of real and imaginary parts.
// Levels: from AVX2 the interleaved kernels run the blocks of fft64_wide.hpp (two complex values per
// register), the same operations per output, so every level gives the SSE2 bits in every MXCSR mode.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/cpu_level.hpp"
#include "fft/bitrev.hpp"
#include "fft/fft64_spec.hpp"
#include "fft/fft64_wide.hpp"
#include "fft/real_kernels.hpp"
#include "fft/small_kernels.hpp"
#include "fft/support.hpp"

namespace olks::fft {
using detail::Level;

// The level the double-precision kernels run at on this machine.
inline Level level_64f() noexcept { return std::min(detail::cpu_level(), kFFT64TopLevel); }

namespace d64 {

using V = __m128d;  // (re, im)

inline V neg_hi() noexcept { return _mm_castsi128_pd(_mm_set_epi64x(INT64_MIN, 0)); }
inline V neg_lo() noexcept { return _mm_castsi128_pd(_mm_set_epi64x(0, INT64_MIN)); }

// x*w forward, x*conj(w) inverse.
template <Dir D>
inline V mul(V x, V w) noexcept {
  const V wr = _mm_unpacklo_pd(w, w), wi = _mm_unpackhi_pd(w, w);
  const V t1 = _mm_mul_pd(x, wr), t2 = _mm_mul_pd(_mm_shuffle_pd(x, x, 1), wi);
  return _mm_add_pd(t1, _mm_xor_pd(t2, D == Dir::Fwd ? neg_lo() : neg_hi()));
}
// -i*x forward, +i*x inverse.
template <Dir D>
inline V turn(V x) noexcept {
  return _mm_xor_pd(_mm_shuffle_pd(x, x, 1), D == Dir::Fwd ? neg_hi() : neg_lo());
}

struct Cx {
  Olk64f* p;
  Cx at(std::int64_t k) const noexcept { return {p + 2 * k}; }
  V ld(std::int64_t k) const noexcept { return _mm_loadu_pd(p + 2 * k); }
  void st(std::int64_t k, V v) const noexcept { _mm_storeu_pd(p + 2 * k, v); }
  void scale(Olk64f f, std::int64_t n) const noexcept { ownsMulC_64f_I(f, p, static_cast<int>(2 * n)); }
};
struct Sx {
  Olk64f* re;
  Olk64f* im;
  Sx at(std::int64_t k) const noexcept { return {re + k, im + k}; }
  V ld(std::int64_t k) const noexcept { return _mm_set_pd(im[k], re[k]); }
  void st(std::int64_t k, V v) const noexcept {
    _mm_storel_pd(re + k, v);
    _mm_storeh_pd(im + k, v);
  }
  void scale(Olk64f f, std::int64_t n) const noexcept {
    ownsMulC_64f_I(f, re, static_cast<int>(n));
    ownsMulC_64f_I(f, im, static_cast<int>(n));
  }
};

// x times the factor whose duplicated real and imaginary parts are at q and q+4 (radix-4 table).
template <Dir D>
inline V mul_at(V x, const Olk64f* q) noexcept {
  const V t1 = _mm_mul_pd(x, _mm_load_pd(q)), t2 = _mm_mul_pd(_mm_shuffle_pd(x, x, 1), _mm_load_pd(q + 4));
  return _mm_add_pd(t1, _mm_xor_pd(t2, D == Dir::Fwd ? neg_lo() : neg_hi()));
}

// The radix-4 step without products on p[0..3] in place.
template <Dir D>
inline void dft4(V* p) noexcept {
  const V a = _mm_add_pd(p[0], p[1]), b = _mm_sub_pd(p[0], p[1]), c = _mm_add_pd(p[2], p[3]),
          e = turn<D>(_mm_sub_pd(p[2], p[3]));
  p[0] = _mm_add_pd(a, c);
  p[2] = _mm_sub_pd(a, c);
  p[1] = _mm_add_pd(b, e);
  p[3] = _mm_sub_pd(b, e);
}
// The first pass on a group of G = 4 or 8 values and, for G = 8, the radix-2 pass (v at tw).
template <Dir D, int G>
inline void first_group(V* p, const Olk64f* tw) noexcept {
  dft4<D>(p);
  if constexpr (G == 8) {
    dft4<D>(p + 4);
    const V o[4] = {p[4], mul_at<D>(p[5], tw), turn<D>(p[6]), turn<D>(mul_at<D>(p[7], tw))};
    for (int k = 0; k < 4; ++k) {
      const V e = p[k];
      p[k] = _mm_add_pd(e, o[k]);
      p[4 + k] = _mm_sub_pd(e, o[k]);
    }
  }
}

// staged: the first pass and the radix-2 pass already ran (first stage).
template <Dir D, class X>
inline void radix4_sse2(const X& x, std::int64_t N, const Olk64f* tw, bool staged = false) noexcept {
  if (N < 4) return;
  int n = 0;
  while ((std::int64_t{1} << n) < N) ++n;
  const int G = n % 2 == 1 ? 8 : 4;
  for (std::int64_t g = 0; g < N && !staged; g += G) {
    V p[8];
    for (int t = 0; t < G; ++t) p[t] = x.ld(g + t);
    if (G == 8) first_group<D, 8>(p, tw);
    else first_group<D, 4>(p, tw);
    for (int t = 0; t < G; ++t) x.st(g + t, p[t]);
  }
  std::int64_t L = G == 8 ? 32 : 16;
  const Olk64f* pass = tw + 8;
  for (; L <= N; pass += 3 * L, L *= 4) {
    const std::int64_t S = L / 4;
    for (std::int64_t g = 0; g < N; g += L) {
      for (std::int64_t k = 0; k < S; ++k) {
        const V a = x.ld(g + k);
        V b = x.ld(g + k + S), c = x.ld(g + k + 2 * S), d = x.ld(g + k + 3 * S);
        if (k != 0) {
          const Olk64f* q = pass + 24 * (k >> 1) + 2 * (k & 1);
          b = mul_at<D>(b, q + 8);
          c = mul_at<D>(c, q);
          d = mul_at<D>(d, q + 16);
        }
        const V apb = _mm_add_pd(a, b), amb = _mm_sub_pd(a, b), cpd = _mm_add_pd(c, d), cmd = turn<D>(_mm_sub_pd(c, d));
        x.st(g + k, _mm_add_pd(apb, cpd));
        x.st(g + k + 2 * S, _mm_sub_pd(apb, cpd));
        x.st(g + k + S, _mm_add_pd(amb, cmd));
        x.st(g + k + 3 * S, _mm_sub_pd(amb, cmd));
      }
    }
  }
}

// The radix kernel at level lv: interleaved data of 16 points and more run the wide blocks there.
// staged: the first stage ran.
template <Dir D, class X>
inline void radix4(const X& x, std::int64_t N, const Olk64f* tw, Level lv, bool staged = false) noexcept {
  if constexpr (std::is_same_v<X, Cx>) {
    if (lv >= Level::Avx2 && N >= 16)
      return wide::radix4_64fc_blocks<Level::Avx2>(D == Dir::Inv, x.p, N, tw, staged);
  }
  radix4_sse2<D>(x, N, tw, staged);
}

template <Dir D>
inline bool norm_of(const FFTSpec64f* s) noexcept { return (D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0; }

template <Dir D, class X>
inline void blocks(const FFTSpec64f* s, const X& x, std::int64_t N, Level lv, bool staged = false) noexcept {
  if constexpr (std::is_same_v<X, Cx>) {
    if (lv >= Level::Avx2 && N == 1024)
      return wide::block_path_1024_64fc_blocks<Level::Avx2>(D == Dir::Inv, x.p, s->twiddles, s->mergeTwiddles,
                                                           norm_of<D>(s) ? &s->normFactor : nullptr, staged);
  }
  for (std::int64_t b = N - 512; b >= 0; b -= 512) {
    radix4<D>(x.at(b), 512, s->twiddles, lv, staged);
    if (norm_of<D>(s)) x.at(b).scale(s->normFactor, 512);
  }
  const Olk64f* t = s->mergeTwiddles;
  if constexpr (std::is_same_v<X, Cx>) {
    if (lv >= Level::Avx2) return wide::merge_64fc_blocks<Level::Avx2>(D == Dir::Inv, x.p, N, t);
  }
  for (std::int64_t m = 512; m < N; m *= 2) {
    const std::int64_t T = N / (2 * m);
    for (std::int64_t g = 0; g < N; g += 2 * m) {
      for (std::int64_t k = 0; k < m; ++k) {
        const std::int64_t q = k < m / 2 ? k : k - m / 2;
        V u = mul<D>(x.ld(g + m + k), _mm_load_pd(t + 2 * q * T));
        if (k >= m / 2) u = turn<D>(u);
        const V a = x.ld(g + k);
        x.st(g + k, _mm_add_pd(a, u));
        x.st(g + m + k, _mm_sub_pd(a, u));
      }
    }
  }
}

// Level of order n at depth Dp (0..2: order 30 is the deepest).
// staged: the first stage of the rows ran (rows of at most 512 points).
template <Dir D, int Dp, class X>
inline void fourstep(const FFTSpec64f* s, const X& x, int n, Olk8u* buf, Level lv, bool staged = false) noexcept {
  const int k1 = fftSplitOrder_64f[n], k2 = n - k1;
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  for (std::int64_t p = 0; p < K1; ++p) {
    const X row = x.at(p * K2);
    if (k2 <= 9) {
      radix4<D>(row, K2, s->twiddles, lv, staged);
      if (norm_of<D>(s)) row.scale(s->normFactor, K2);
    } else if (fftSplitOrder_64f[k2] != 0) {
      if constexpr (Dp < 2) fourstep<D, Dp + 1>(s, row, k2, buf, lv);
    } else {
      blocks<D>(s, row, K2, lv);
    }
  }
  Olk64f* cols = reinterpret_cast<Olk64f*>(buf);
  const Olk64f* tw = s->stepTwiddles[Dp];
  if constexpr (std::is_same_v<X, Cx>) {
    if (lv >= Level::Avx2)
      return wide::columns_64fc_blocks<Level::Avx2>(D == Dir::Inv, x.p, K1, K2, tw, s->colTwiddles[Dp], cols);
  }
  // Batches of four columns, each one 64-byte line of each row (interleaved data starting in the middle
  // of a line: two columns first and last); putting back one batch and fetching the next run in one
  // sweep over the rows. Column c at row p: factor 2*(c%4) of its group's record p.
  const auto fetch = [&](std::int64_t c, std::int64_t p) {
    return mul<D>(x.ld(p * K2 + c), _mm_load_pd(tw + 8 * K1 * (c >> 2) + 8 * p + 2 * (c & 3)));
  };
  const auto col = [&](int h, std::int64_t p) { return cols + 2 * (h * K1 + p); };
  std::int64_t c = 0;
  int w = 4;
  if constexpr (std::is_same_v<X, Cx>) w = (reinterpret_cast<std::uintptr_t>(x.p) & 63) == 32 ? 2 : 4;
  for (std::int64_t p = 0; p < K1; ++p)
    for (int h = 0; h < w; ++h) _mm_store_pd(col(h, p), fetch(c + h, p));
  for (;;) {
    for (int h = 0; h < w; ++h) radix4<D>(Cx{col(h, 0)}, K1, s->colTwiddles[Dp], lv);
    const std::int64_t c2 = c + w;
    const int w2 = c2 >= K2 ? 0 : c2 + 4 <= K2 ? 4 : 2;
    for (std::int64_t p = 0; p < K1; ++p) {
      V v[4];
      for (int h = 0; h < w2; ++h) v[h] = fetch(c2 + h, p);
      for (int h = 0; h < w; ++h) x.st(p * K2 + c + h, _mm_load_pd(col(h, p)));
      for (int h = 0; h < w2; ++h) _mm_store_pd(col(h, p), v[h]);
    }
    if (w2 == 0) return;
    c = c2;
    w = w2;
  }
}

// Order n >= 10 of the whole array.
template <Dir D, class X>
inline void large(const FFTSpec64f* s, const X& x, int n, Olk8u* buf, Level lv, bool staged = false) noexcept {
  if (fftSplitOrder_64f[n] != 0) fourstep<D, 0>(s, x, n, buf, lv, staged);
  else blocks<D>(s, x, std::int64_t{1} << n, lv, staged);
}

// The complex transform of order >= 4 on data in bit-reversed order, normalised.
template <Dir D, class X>
inline void transform(const FFTSpec64f* s, const X& x, int order, Olk8u* wb, Level lv, bool staged = false) noexcept {
  if (order >= 10) {
    large<D>(s, x, order, wb, lv, staged);
    return;
  }
  radix4<D>(x, std::int64_t{1} << order, s->twiddles, lv, staged);
  if (norm_of<D>(s)) x.scale(s->normFactor, std::int64_t{1} << order);
}

// The first stage from natural order (S: the source's view): K1 = 2^k1 rows of K2 = 2^k2 points
// (k1 = 0: the whole array), point i of row p read from src[rev(i)*K1 + rev(p)], the bit-reversal
// permutation of the whole array; then the first pass of the kernels and, for G = 8, their radix-2
// pass, a group of G values at a time in registers.
template <Dir D, int G, class S, class X>
inline void first_stage(const S& src, const X& dst, int k1, int k2, const Olk64f* tw) noexcept {
  static constexpr int rev[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2, groups = K2 / G;
  RevCounter rows{static_cast<std::int32_t>(K1)};
  std::int64_t p = 0;  // rows in the order of their sources, which share lines
  for (std::int64_t rp = 0; rp < K1; ++rp, p = rp < K1 ? rows.next() : 0) {
    RevCounter rc{static_cast<std::int32_t>(groups)};
    std::int64_t r = 0;
    for (std::int64_t m = 0; m < groups; ++m, r = m < groups ? rc.next() : 0) {
      V q[G];
      for (int t = 0; t < G; ++t) q[t] = src.ld((r + (G == 8 ? rev[t] : rev[2 * t]) * groups) * K1 + rp);
      first_group<D, G>(q, tw);
      for (int t = 0; t < G; ++t) dst.st(p * K2 + G * m + t, q[t]);
    }
  }
}

// Where an out-of-place transform of this order runs the first stage: k1 of its rows (0: the whole
// array), or -1 (the bit-reversal permutation first). Orders 4..11 and the four-step orders whose rows
// have at most 512 points.
inline int staged_rows(int order) noexcept {
  if (order >= 4 && order <= 11) return 0;
  if (order >= 12 && order - fftSplitOrder_64f[order] <= 9) return fftSplitOrder_64f[order];
  return -1;
}

template <Dir D, class S, class X>
inline void run_first_stage(const FFTSpec64f* s, const S& src, const X& dst, int order, int k1) noexcept {
  const int k2 = order - k1;
  if ((k2 < 10 ? k2 : 9) % 2 == 1) first_stage<D, 8>(src, dst, k1, k2, s->twiddles);
  else first_stage<D, 4>(src, dst, k1, k2, s->twiddles);
}

// The whole complex transform of order 3..30 (the specification's, or order-1 of a real form) at level
// lv: the source permuted into bit-reversed order in the destination (in place when they are the same
// array), then the kernels; out of place, where staged_rows says, the first stage instead of the
// permutation (wide levels: a register holds two groups).
template <Dir D>
inline void cplx_64fc(const FFTSpec64f* s, const Olk64fc* src, Olk64fc* dst, int order, Olk8u* wb, Level lv) noexcept {
  const int N = 1 << order, k1 = src != dst ? staged_rows(order) : -1;
  if (k1 >= 0) {
    if (lv < Level::Avx2) run_first_stage<D>(s, Cx{const_cast<Olk64f*>(&src->re)}, Cx{&dst->re}, order, k1);
    else if (k1 == 0)
      wide::first_stage_64fc_blocks<Level::Avx2>(D == Dir::Inv, &src->re, &dst->re, N,
                                                (order < 10 ? order : 9) % 2 == 1, s->twiddles);
    else wide::rows_first_stage_64fc_blocks<Level::Avx2>(D == Dir::Inv, &src->re, &dst->re, k1, order - k1, s->twiddles);
    transform<D>(s, Cx{&dst->re}, order, wb, lv, true);
    return;
  }
  if (src == dst) bitrev_inplace(dst, N, s->bitRev); else bitrev_copy(src, dst, N, s->bitRev);
  transform<D>(s, Cx{&dst->re}, order, wb, lv);
}
// The same on separate arrays, each array judged by itself (the first stage when both are out of
// place).
template <Dir D>
inline void split_64f(const FFTSpec64f* s, const Olk64f* sre, const Olk64f* sim, Olk64f* dre, Olk64f* dim, Olk8u* wb,
                      Level lv) noexcept {
  const int N = 1 << s->order, k1 = sre != dre && sim != dim ? staged_rows(s->order) : -1;
  if (k1 >= 0) {
    run_first_stage<D>(s, Sx{const_cast<Olk64f*>(sre), const_cast<Olk64f*>(sim)}, Sx{dre, dim}, s->order, k1);
    transform<D>(s, Sx{dre, dim}, s->order, wb, lv, true);
    return;
  }
  if (sre == dre) bitrev_inplace(dre, N, s->bitRev); else bitrev_copy(sre, dre, N, s->bitRev);
  if (sim == dim) bitrev_inplace(dim, N, s->bitRev); else bitrev_copy(sim, dim, N, s->bitRev);
  transform<D>(s, Sx{dre, dim}, s->order, wb, lv);
}

}  // namespace d64

namespace d64 {

// Pairs of bins k, k+1 from k (forward in place: src = dst); returns the next k.
template <bool Inv>
inline std::int64_t recomb_pairs(const Olk64f* src, Olk64f* dst, std::int64_t n, const Olk64f* tab, std::int64_t k) noexcept {
  for (; k + 1 < n / 2; k += 2) {
    const Olk64f* zk = src + 2 * k;
    const Olk64f* zm = src + 2 * (n - k - 1);
    const V z0 = _mm_loadu_pd(zk), z1 = _mm_loadu_pd(zk + 2), m1 = _mm_loadu_pd(zm), m0 = _mm_loadu_pd(zm + 2);
    const V w0 = _mm_loadu_pd(tab + 2 * k), w1 = _mm_loadu_pd(tab + 2 * k + 2);
    const V a = _mm_unpacklo_pd(z0, z1), b = _mm_unpackhi_pd(z0, z1), c = _mm_unpacklo_pd(m0, m1),
            d = _mm_unpackhi_pd(m0, m1), w = _mm_unpacklo_pd(w0, w1), v = _mm_unpackhi_pd(w0, w1);
    const V s = _mm_add_pd(b, d), t = _mm_sub_pd(a, c);
    V kre, kim, mre, mim;
    if constexpr (Inv) {  // w = C, v = D
      const V U = _mm_add_pd(_mm_mul_pd(s, v), _mm_mul_pd(t, w)), W = _mm_sub_pd(_mm_mul_pd(t, v), _mm_mul_pd(s, w));
      const V ac = _mm_add_pd(a, c), bd = _mm_sub_pd(b, d);
      kre = _mm_add_pd(ac, W), kim = _mm_add_pd(bd, U), mre = _mm_sub_pd(ac, W), mim = _mm_sub_pd(U, bd);
    } else {  // w = A, v = B
      const V P = _mm_add_pd(_mm_mul_pd(s, w), _mm_mul_pd(t, v)), Q = _mm_sub_pd(_mm_mul_pd(s, v), _mm_mul_pd(t, w));
      kre = _mm_add_pd(c, P), kim = _mm_sub_pd(Q, d), mre = _mm_sub_pd(a, P), mim = _mm_sub_pd(Q, b);
    }
    Olk64f* dk = dst + 2 * k;
    Olk64f* dm = dst + 2 * (n - k - 1);
    _mm_storeu_pd(dk, _mm_unpacklo_pd(kre, kim));
    _mm_storeu_pd(dk + 2, _mm_unpackhi_pd(kre, kim));
    _mm_storeu_pd(dm + 2, _mm_unpacklo_pd(mre, mim));
    _mm_storeu_pd(dm, _mm_unpackhi_pd(mre, mim));
  }
  return k;
}

}  // namespace d64

// The real recombination of the double-precision real forms (rules in real_kernels.hpp): from a wide
// level whole groups of four bins, then pairs of bins, then the last single bin.
inline void ownsRealRecombFwd_64f(Olk64f* p, int n, const Olk64f* tab, Level lv = Level::Sse2) noexcept {
  std::int64_t k = 1;
  if (lv >= Level::Avx2) k = wide::recomb_fwd_64f_blocks<Level::Avx2>(p, n, tab);
  for (k = d64::recomb_pairs<false>(p, p, n, tab, k); k < n / 2; ++k) recomb_fwd_bin(p, n, k, tab[2 * k], tab[2 * k + 1]);
  p[n + 1] = -p[n + 1];
}

inline void ownsRealRecombInv_64f(const Olk64f* src, Olk64f* dst, int n, const Olk64f* tab, Level lv = Level::Sse2) noexcept {
  const Olk64f mre = src[n], mim = src[n + 1];
  std::int64_t k = 1;
  if (lv >= Level::Avx2) k = wide::recomb_inv_64f_blocks<Level::Avx2>(src, dst, n, tab);
  for (k = d64::recomb_pairs<true>(src, dst, n, tab, k); k < n / 2; ++k)
    recomb_inv_bin(src, dst, n, k, tab[2 * k], tab[2 * k + 1]);
  dst[n] = mre * 2.0;
  dst[n + 1] = mim * -2.0;
}

}  // namespace olks::fft
