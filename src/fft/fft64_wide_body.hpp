// Bodies of the wider double-precision complex blocks (level translation units only). A register holds
// two neighbouring complex values (re, im, re, im); every output is formed by the same operations in
// the same order as in the SSE2 code (products first, the sign applied by an exclusive or, then the
// sum), so the bits are the same in every rounding mode.
#pragma once

#if !defined(__AVX2__)
#error "fft64_wide_body.hpp belongs to the level translation units"
#endif

#include <immintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "core/detail/log2.hpp"
#include "fft/fft64_wide.hpp"

namespace olks::fft::wide {
namespace {

using Y = __m256d;

Y ld(const Olk64f* x, std::int64_t k) noexcept { return _mm256_loadu_pd(x + 2 * k); }
void st(Olk64f* x, std::int64_t k, Y v) noexcept { _mm256_storeu_pd(x + 2 * k, v); }
Y mask(std::int64_t e3, std::int64_t e2, std::int64_t e1, std::int64_t e0) noexcept {
  return _mm256_castsi256_pd(_mm256_set_epi64x(e3, e2, e1, e0));
}
Y neg_re() noexcept { return mask(0, INT64_MIN, 0, INT64_MIN); }
Y neg_im() noexcept { return mask(INT64_MIN, 0, INT64_MIN, 0); }
Y add(Y a, Y b) noexcept { return _mm256_add_pd(a, b); }
Y sub(Y a, Y b) noexcept { return _mm256_sub_pd(a, b); }
Y swap(Y a) noexcept { return _mm256_permute_pd(a, 5); }
Y dup_re(Y w) noexcept { return _mm256_movedup_pd(w); }
Y dup_im(Y w) noexcept { return _mm256_permute_pd(w, 15); }
// The second value from b, the first from a.
Y hi_from(Y a, Y b) noexcept { return _mm256_blend_pd(a, b, 12); }

// x*w forward, x*conj(w) inverse, from the duplicated parts of w.
// Forward, the difference t1 - t2 of the real parts is the sum t1 + (-t2) of the SSE2 code.
template <bool Inv>
Y mul(Y x, Y wre, Y wim) noexcept {
  const Y t1 = _mm256_mul_pd(x, wre), t2 = _mm256_mul_pd(swap(x), wim);
  if constexpr (Inv) return add(t1, _mm256_xor_pd(t2, neg_im()));
  else return _mm256_addsub_pd(t1, t2);
}
template <bool Inv>
Y mul_at(Y x, const Olk64f* q) noexcept { return mul<Inv>(x, _mm256_loadu_pd(q), _mm256_loadu_pd(q + 4)); }
template <bool Inv>
Y mul_pair(Y x, Y w) noexcept { return mul<Inv>(x, dup_re(w), dup_im(w)); }
// -i*x forward, +i*x inverse.
template <bool Inv>
Y turn(Y x) noexcept { return _mm256_xor_pd(swap(x), Inv ? neg_re() : neg_im()); }
// The same for the second value only.
template <bool Inv>
Y turn_hi(Y x) noexcept {
  return _mm256_xor_pd(_mm256_permute_pd(x, 6), Inv ? mask(0, INT64_MIN, 0, 0) : mask(INT64_MIN, 0, 0, 0));
}

// The radix-4 pass without products over every four elements.
template <bool Inv>
void first_pass(Olk64f* x, std::int64_t N) noexcept {
  for (std::int64_t g = 0; g < N; g += 4) {
    const Y p01 = ld(x, g), p23 = ld(x, g + 2);
    const Y lo = _mm256_permute2f128_pd(p01, p23, 0x20), hi = _mm256_permute2f128_pd(p01, p23, 0x31);
    const Y s = add(lo, hi), d = turn_hi<Inv>(sub(lo, hi));  // (a, c), (b, e)
    const Y A = _mm256_permute2f128_pd(s, d, 0x20), C = _mm256_permute2f128_pd(s, d, 0x31);
    st(x, g, add(A, C));
    st(x, g + 2, sub(A, C));
  }
}

// The radix-2 pass of odd orders over every eight elements (v at tw).
template <bool Inv>
void radix2_pass(Olk64f* x, std::int64_t N, const Olk64f* tw) noexcept {
  const Y vre = _mm256_loadu_pd(tw), vim = _mm256_loadu_pd(tw + 4);
  for (std::int64_t g = 0; g < N; g += 8) {
    const Y o0 = ld(x, g + 4), o1 = ld(x, g + 6);
    const Y u0 = hi_from(o0, mul<Inv>(o0, vre, vim)), u1 = turn<Inv>(hi_from(o1, mul<Inv>(o1, vre, vim)));
    const Y e0 = ld(x, g), e1 = ld(x, g + 2);
    st(x, g, add(e0, u0));
    st(x, g + 4, sub(e0, u0));
    st(x, g + 2, add(e1, u1));
    st(x, g + 6, sub(e1, u1));
  }
}

// One radix-4 butterfly pair at positions k, k+1 of a group (span S, factors at q); the first pair
// leaves its position 0 without products. o: the outputs at k, k+S, k+2S, k+3S.
template <bool Inv, bool First>
void butterfly_regs(const Olk64f* x, std::int64_t S, const Olk64f* q, Y* o) noexcept {
  const Y a = ld(x, 0), b0 = ld(x, S), c0 = ld(x, 2 * S), d0 = ld(x, 3 * S);
  Y b = mul_at<Inv>(b0, q + 8), c = mul_at<Inv>(c0, q), d = mul_at<Inv>(d0, q + 16);
  if constexpr (First) {
    b = hi_from(b0, b);
    c = hi_from(c0, c);
    d = hi_from(d0, d);
  }
  const Y apb = add(a, b), amb = sub(a, b), cpd = add(c, d), cmd = turn<Inv>(sub(c, d));
  o[0] = add(apb, cpd);
  o[2] = sub(apb, cpd);
  o[1] = add(amb, cmd);
  o[3] = sub(amb, cmd);
}
template <bool Inv, bool First>
void butterfly(Olk64f* x, std::int64_t S, const Olk64f* q) noexcept {
  Y o[4];
  butterfly_regs<Inv, First>(x, S, q, o);
  for (int i = 0; i < 4; ++i) st(x, i * S, o[i]);
}

// The radix-4 passes of spans 16 or 32 up to N, or below N (upto: the first span left out); returns
// the table of the next pass.
template <bool Inv>
const Olk64f* passes(Olk64f* x, std::int64_t N, const Olk64f* tw, bool odd, std::int64_t upto = 0) noexcept {
  const Olk64f* pass = tw + 8;
  for (std::int64_t L = odd ? 32 : 16; L <= N && L != upto; pass += 3 * L, L *= 4) {
    const std::int64_t S = L / 4;
    for (std::int64_t g = 0; g < N; g += L) {
      Olk64f* row = x + 2 * g;
      butterfly<Inv, true>(row, S, pass);
      for (std::int64_t k = 2; k < S; k += 2) butterfly<Inv, false>(row + 2 * k, S, pass + 12 * k);
    }
  }
  return pass;
}

template <bool Inv>
void radix4(Olk64f* x, std::int64_t N, const Olk64f* tw, bool staged) noexcept {
  const bool odd = detail::ceil_log2(N) % 2 == 1;
  if (!staged) {
    first_pass<Inv>(x, N);
    if (odd) radix2_pass<Inv>(x, N, tw);
  }
  passes<Inv>(x, N, tw, odd);
}

// r = rev(i) over b bits for i = 1, 2, ... (reversed carry).
struct Rev {
  std::int64_t top, r = 0;
  std::int64_t next() noexcept {
    std::int64_t h = top;
    while (h != 0 && h <= r) { r -= h; h /= 2; }
    return r += h;
  }
};

// The 4-point step without products on four registers (in place: 0..3 become outputs 0..3).
template <bool Inv>
void dft4(Y* p) noexcept {
  const Y a = add(p[0], p[1]), b = sub(p[0], p[1]), c = add(p[2], p[3]), e = turn<Inv>(sub(p[2], p[3]));
  p[0] = add(a, c);
  p[2] = sub(a, c);
  p[1] = add(b, e);
  p[3] = sub(b, e);
}

// The first stage from natural order src into dst (N = 2^n points, n >= 4): the bit-reversal
// permutation, the radix-4 pass without products and, for odd blocks, the radix-2 pass. A register
// holds the same position of two groups G (lane 0) and G + N/(2G) (lane 1) whose reversed numbers r,
// r + 1 are neighbours, so each input is one load; the outputs are transposed into their groups.
template <bool Inv, int G>
void first_stage(const Olk64f* src, Olk64f* dst, std::int64_t N, const Olk64f* tw) noexcept {
  const std::int64_t groups = N / G, half = groups / 2, step = N / G;
  static constexpr int rev[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  Rev rc{half / 2};
  const Y vre = _mm256_loadu_pd(tw), vim = _mm256_loadu_pd(tw + 4);
  std::int64_t r = 0;
  for (std::int64_t m = 0; m < half; ++m, r = 2 * rc.next()) {
    Y p[G];
    for (int t = 0; t < G; ++t) p[t] = ld(src, r + (G == 8 ? rev[t] : rev[2 * t]) * step);
    dft4<Inv>(p);
    if constexpr (G == 8) {
      dft4<Inv>(p + 4);
      const Y o1 = mul<Inv>(p[5], vre, vim), o2 = turn<Inv>(p[6]), o3 = turn<Inv>(mul<Inv>(p[7], vre, vim));
      const Y o[4] = {p[4], o1, o2, o3};
      for (int k = 0; k < 4; ++k) {
        const Y e = p[k];
        p[k] = add(e, o[k]);
        p[4 + k] = sub(e, o[k]);
      }
    }
    for (int t = 0; t < G; t += 2) {
      st(dst, G * m + t, _mm256_permute2f128_pd(p[t], p[t + 1], 0x20));
      st(dst, G * (m + half) + t, _mm256_permute2f128_pd(p[t], p[t + 1], 0x31));
    }
  }
}

// The block path of 1024 points: both 512-point kernels up to their last pass, then their last
// passes, the normalisation (scale: the factor, or null) and the merge in one sweep; each output
// goes through the same steps as on the separate way.
template <bool Inv>
void block_path_1024(Olk64f* x, const Olk64f* tw, const Olk64f* t, const Olk64f* scale, bool staged) noexcept {
  constexpr std::int64_t B = 512, S = B / 4, H = B / 2;
  const Olk64f* last = tw;
  for (std::int64_t b = 0; b < 2 * B; b += B) {
    if (!staged) {
      first_pass<Inv>(x + 2 * b, B);
      radix2_pass<Inv>(x + 2 * b, B, tw);
    }
    last = passes<Inv>(x + 2 * b, B, tw, true, B);
  }
  const Y f = scale != nullptr ? _mm256_broadcast_sd(scale) : _mm256_setzero_pd();
  for (std::int64_t k = 0; k < S; k += 2) {
    Y o0[4], o1[4];
    if (k == 0) {
      butterfly_regs<Inv, true>(x, S, last, o0);
      butterfly_regs<Inv, true>(x + 2 * B, S, last, o1);
    } else {
      butterfly_regs<Inv, false>(x + 2 * k, S, last + 12 * k, o0);
      butterfly_regs<Inv, false>(x + 2 * (B + k), S, last + 12 * k, o1);
    }
    for (int i = 0; i < 4; ++i) {
      if (scale != nullptr) {
        o0[i] = _mm256_mul_pd(o0[i], f);
        o1[i] = _mm256_mul_pd(o1[i], f);
      }
      const std::int64_t q = k + i * S, r = q < H ? q : q - H;
      Y u = mul_pair<Inv>(o1[i], _mm256_loadu_pd(t + 2 * r));
      if (q >= H) u = turn<Inv>(u);
      st(x, q, add(o0[i], u));
      st(x, B + q, sub(o0[i], u));
    }
  }
}

template <bool Inv>
void merge(Olk64f* x, std::int64_t N, const Olk64f* t) noexcept {
  for (std::int64_t m = 512; m < N; m *= 2) {
    const std::int64_t T = N / (2 * m);
    for (std::int64_t g = 0; g < N; g += 2 * m) {
      for (std::int64_t k = 0; k < m; k += 2) {
        const std::int64_t q = k < m / 2 ? k : k - m / 2;
        const Y w = T == 1 ? _mm256_loadu_pd(t + 2 * q)
                           : _mm256_set_m128d(_mm_load_pd(t + 2 * (q + 1) * T), _mm_load_pd(t + 2 * q * T));
        Y u = mul_pair<Inv>(ld(x, g + m + k), w);
        if (k >= m / 2) u = turn<Inv>(u);
        const Y a = ld(x, g + k);
        st(x, g + k, add(a, u));
        st(x, g + m + k, sub(a, u));
      }
    }
  }
}

// The radix kernel on two transforms at once: register v (at x + 4v) holds point v of both, so every
// factor is the same for both lanes (read once, duplicated).
template <bool Inv>
Y mul_b(Y x, const Olk64f* q) noexcept { return mul<Inv>(x, _mm256_broadcast_sd(q), _mm256_broadcast_sd(q + 4)); }

template <bool Inv>
void radix4_lanes(Olk64f* x, std::int64_t N, const Olk64f* tw) noexcept {
  const auto at = [x](std::int64_t v) { return x + 4 * v; };
  for (std::int64_t g = 0; g < N; g += 4) {
    Y p[4] = {_mm256_loadu_pd(at(g)), _mm256_loadu_pd(at(g + 1)), _mm256_loadu_pd(at(g + 2)), _mm256_loadu_pd(at(g + 3))};
    dft4<Inv>(p);
    for (int t = 0; t < 4; ++t) _mm256_storeu_pd(at(g + t), p[t]);
  }
  const bool odd = detail::ceil_log2(N) % 2 == 1;
  if (odd) {
    for (std::int64_t g = 0; g < N; g += 8) {
      const Y o[4] = {_mm256_loadu_pd(at(g + 4)), mul_b<Inv>(_mm256_loadu_pd(at(g + 5)), tw),
                      turn<Inv>(_mm256_loadu_pd(at(g + 6))), turn<Inv>(mul_b<Inv>(_mm256_loadu_pd(at(g + 7)), tw))};
      for (int k = 0; k < 4; ++k) {
        const Y e = _mm256_loadu_pd(at(g + k));
        _mm256_storeu_pd(at(g + k), add(e, o[k]));
        _mm256_storeu_pd(at(g + 4 + k), sub(e, o[k]));
      }
    }
  }
  const Olk64f* pass = tw + 8;
  for (std::int64_t L = odd ? 32 : 16; L <= N; pass += 3 * L, L *= 4) {
    const std::int64_t S = L / 4;
    for (std::int64_t g = 0; g < N; g += L) {
      for (std::int64_t k = 0; k < S; ++k) {
        Olk64f* p0 = at(g + k);
        const Y a = _mm256_loadu_pd(p0);
        Y b = _mm256_loadu_pd(p0 + 4 * S), c = _mm256_loadu_pd(p0 + 8 * S), d = _mm256_loadu_pd(p0 + 12 * S);
        if (k != 0) {
          const Olk64f* q = pass + 24 * (k >> 1) + 2 * (k & 1);
          b = mul_b<Inv>(b, q + 8);
          c = mul_b<Inv>(c, q);
          d = mul_b<Inv>(d, q + 16);
        }
        const Y apb = add(a, b), amb = sub(a, b), cpd = add(c, d), cmd = turn<Inv>(sub(c, d));
        _mm256_storeu_pd(p0, add(apb, cpd));
        _mm256_storeu_pd(p0 + 8 * S, sub(apb, cpd));
        _mm256_storeu_pd(p0 + 4 * S, add(amb, cmd));
        _mm256_storeu_pd(p0 + 12 * S, sub(amb, cmd));
      }
    }
  }
}

// Columns in batches of two pairs (a pair: two neighbouring columns, times their step factors, as the
// lanes of the two-transform kernel; cols holds one pair, cols + 4*K1 the other): each batch is one
// 64-byte line of each row, so where x starts in the middle of a line the first and the last batch
// are single pairs. Putting back one batch and fetching the next run in one sweep over the rows.
template <bool Inv>
void columns(Olk64f* x, std::int64_t K1, std::int64_t K2, const Olk64f* tw, const Olk64f* ctw, Olk64f* cols) noexcept {
  Olk64f* buf[2] = {cols, cols + 4 * K1};
  // The step factors of pair c (columns c, c+1) at row p: its group of four columns, then its half.
  const auto twp = [&](std::int64_t c, std::int64_t p) { return tw + 8 * K1 * (c >> 2) + 8 * p + 4 * ((c >> 1) & 1); };
  const auto fetch = [&](std::int64_t c, std::int64_t p) {
    return mul_pair<Inv>(ld(x, p * K2 + c), _mm256_loadu_pd(twp(c, p)));
  };
  const auto pairs_from = [&](std::int64_t c) { return c + 2 < K2 ? 2 : 1; };
  std::int64_t c = 0;
  int n = (reinterpret_cast<std::uintptr_t>(x) & 63) == 32 ? 1 : 2;
  for (std::int64_t p = 0; p < K1; ++p)
    for (int h = 0; h < n; ++h) _mm256_storeu_pd(buf[h] + 4 * p, fetch(c + 2 * h, p));
  for (;;) {
    for (int h = 0; h < n; ++h) radix4_lanes<Inv>(buf[h], K1, ctw);
    const std::int64_t c2 = c + 2 * n;
    const int n2 = c2 < K2 ? pairs_from(c2) : 0;
    for (std::int64_t p = 0; p < K1; ++p) {
      Y v[2];
      for (int h = 0; h < n2; ++h) v[h] = fetch(c2 + 2 * h, p);
      for (int h = 0; h < n; ++h) st(x, p * K2 + c + 2 * h, _mm256_loadu_pd(buf[h] + 4 * p));
      for (int h = 0; h < n2; ++h) _mm256_storeu_pd(buf[h] + 4 * p, v[h]);
    }
    if (n2 == 0) return;
    c = c2;
    n = n2;
  }
}

// The first stage of the rows of a four-step level from natural order src (K1 = 2^k1 rows of
// K2 = 2^k2 <= 512 points) into dst: point i of row p is src[rev(i)*K1 + rev(p)]. A register holds
// rows p (lane 0) and p + K1/2 (lane 1), whose reversed numbers are neighbours.
template <bool Inv, int G>
void rows_first_stage(const Olk64f* src, Olk64f* dst, int k1, int k2, const Olk64f* tw) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2, groups = K2 / G;
  static constexpr int rev[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const Y vre = _mm256_loadu_pd(tw), vim = _mm256_loadu_pd(tw + 4);
  std::int64_t p = 0;
  Rev rows{K1 / 4};
  for (std::int64_t rp = 0; rp < K1; rp += 2, p = rows.next()) {
    Olk64f* d0 = dst + 2 * p * K2;
    Olk64f* d1 = dst + 2 * (p + K1 / 2) * K2;
    Rev rc{groups / 2};
    std::int64_t r = 0;
    for (std::int64_t m = 0; m < groups; ++m, r = rc.next()) {
      Y q[G];
      for (int t = 0; t < G; ++t) q[t] = ld(src, (r + (G == 8 ? rev[t] : rev[2 * t]) * groups) * K1 + rp);
      dft4<Inv>(q);
      if constexpr (G == 8) {
        dft4<Inv>(q + 4);
        const Y o1 = mul<Inv>(q[5], vre, vim), o2 = turn<Inv>(q[6]), o3 = turn<Inv>(mul<Inv>(q[7], vre, vim));
        const Y o[4] = {q[4], o1, o2, o3};
        for (int k = 0; k < 4; ++k) {
          const Y e = q[k];
          q[k] = add(e, o[k]);
          q[4 + k] = sub(e, o[k]);
        }
      }
      for (int t = 0; t < G; t += 2) {
        st(d0, G * m + t, _mm256_permute2f128_pd(q[t], q[t + 1], 0x20));
        st(d1, G * m + t, _mm256_permute2f128_pd(q[t], q[t + 1], 0x31));
      }
    }
  }
}

// Four bins k..k+3 as lane vectors of their real and imaginary parts, in the lane order (k, k+2,
// k+1, k+3) that the unpacking gives; the mirrors n-k .. n-k-3 in the same order.
struct Bins {
  Y re, im;
};
Bins load_bins(const Olk64f* p) noexcept {
  const Y lo = _mm256_loadu_pd(p), hi = _mm256_loadu_pd(p + 4);
  return {_mm256_unpacklo_pd(lo, hi), _mm256_unpackhi_pd(lo, hi)};
}
void store_bins(Olk64f* p, Y re, Y im) noexcept {
  _mm256_storeu_pd(p, _mm256_unpacklo_pd(re, im));
  _mm256_storeu_pd(p + 4, _mm256_unpackhi_pd(re, im));
}
// Mirrors of bins k..k+3: the values at m-3 .. m (m = n-k), last first.
Bins load_mirrors(const Olk64f* q) noexcept {
  const Y lo = _mm256_permute2f128_pd(_mm256_loadu_pd(q), _mm256_loadu_pd(q), 1);      // m-2, m-3
  const Y hi = _mm256_permute2f128_pd(_mm256_loadu_pd(q + 4), _mm256_loadu_pd(q + 4), 1);  // m, m-1
  return {_mm256_unpacklo_pd(hi, lo), _mm256_unpackhi_pd(hi, lo)};
}
void store_mirrors(Olk64f* q, Y re, Y im) noexcept {
  const Y hi = _mm256_unpacklo_pd(re, im), lo = _mm256_unpackhi_pd(re, im);  // (m, m-1), (m-2, m-3)
  _mm256_storeu_pd(q, _mm256_permute2f128_pd(lo, lo, 1));
  _mm256_storeu_pd(q + 4, _mm256_permute2f128_pd(hi, hi, 1));
}

// The recombination of groups of four bins (forward in place: src = dst).
template <bool Inv>
std::int64_t recomb(const Olk64f* src, Olk64f* dst, std::int64_t n, const Olk64f* tab) noexcept {
  std::int64_t k = 1;
  for (; k + 3 < n / 2; k += 4) {
    const Bins z = load_bins(src + 2 * k), m = load_mirrors(src + 2 * (n - k - 3)), w = load_bins(tab + 2 * k);
    const Y s = add(z.im, m.im), t = sub(z.re, m.re);
    if constexpr (Inv) {
      const Y U = add(_mm256_mul_pd(s, w.im), _mm256_mul_pd(t, w.re));
      const Y V = sub(_mm256_mul_pd(t, w.im), _mm256_mul_pd(s, w.re));
      const Y ac = add(z.re, m.re), bd = sub(z.im, m.im);
      store_bins(dst + 2 * k, add(ac, V), add(bd, U));
      store_mirrors(dst + 2 * (n - k - 3), sub(ac, V), sub(U, bd));
    } else {
      const Y P = add(_mm256_mul_pd(s, w.re), _mm256_mul_pd(t, w.im));
      const Y Q = sub(_mm256_mul_pd(s, w.im), _mm256_mul_pd(t, w.re));
      store_bins(dst + 2 * k, add(m.re, P), sub(Q, m.im));
      store_mirrors(dst + 2 * (n - k - 3), sub(z.re, P), sub(Q, z.im));
    }
  }
  return k;
}

}  // namespace

template <detail::Level L>
void radix4_64fc_blocks(bool inv, Olk64f* x, std::int64_t N, const Olk64f* tw, bool staged) noexcept {
  if (inv) radix4<true>(x, N, tw, staged);
  else radix4<false>(x, N, tw, staged);
}

template <detail::Level L>
void first_stage_64fc_blocks(bool inv, const Olk64f* src, Olk64f* dst, std::int64_t N, bool odd,
                             const Olk64f* tw) noexcept {
  if (odd) {
    if (inv) first_stage<true, 8>(src, dst, N, tw);
    else first_stage<false, 8>(src, dst, N, tw);
  } else {
    if (inv) first_stage<true, 4>(src, dst, N, tw);
    else first_stage<false, 4>(src, dst, N, tw);
  }
}

template <detail::Level L>
void rows_first_stage_64fc_blocks(bool inv, const Olk64f* src, Olk64f* dst, int k1, int k2, const Olk64f* tw) noexcept {
  if (k2 % 2 == 1) {
    if (inv) rows_first_stage<true, 8>(src, dst, k1, k2, tw);
    else rows_first_stage<false, 8>(src, dst, k1, k2, tw);
  } else {
    if (inv) rows_first_stage<true, 4>(src, dst, k1, k2, tw);
    else rows_first_stage<false, 4>(src, dst, k1, k2, tw);
  }
}

template <detail::Level L>
std::int64_t recomb_fwd_64f_blocks(Olk64f* p, std::int64_t n, const Olk64f* tab) noexcept {
  return recomb<false>(p, p, n, tab);
}

template <detail::Level L>
std::int64_t recomb_inv_64f_blocks(const Olk64f* src, Olk64f* dst, std::int64_t n, const Olk64f* tab) noexcept {
  return recomb<true>(src, dst, n, tab);
}

template <detail::Level L>
void block_path_1024_64fc_blocks(bool inv, Olk64f* x, const Olk64f* tw, const Olk64f* t, const Olk64f* scale,
                                 bool staged) noexcept {
  if (inv) block_path_1024<true>(x, tw, t, scale, staged);
  else block_path_1024<false>(x, tw, t, scale, staged);
}

template <detail::Level L>
void merge_64fc_blocks(bool inv, Olk64f* x, std::int64_t N, const Olk64f* t) noexcept {
  if (inv) merge<true>(x, N, t);
  else merge<false>(x, N, t);
}

template <detail::Level L>
void columns_64fc_blocks(bool inv, Olk64f* x, std::int64_t K1, std::int64_t K2, const Olk64f* tw,
                         const Olk64f* ctw, Olk64f* cols) noexcept {
  if (inv) columns<true>(x, K1, K2, tw, ctw, cols);
  else columns<false>(x, K1, K2, tw, ctw, cols);
}

}  // namespace olks::fft::wide
