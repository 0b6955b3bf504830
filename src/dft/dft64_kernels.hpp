// Double-precision mixed-radix complex DFT in natural order (SSE2 doubles, one complex value per
// register), from the plan of dft64_plan.hpp. Unnormalised: forward sum with exp(-2*pi*i*nk/N), inverse
// with exp(+2*pi*i*nk/N).
//
// Decimation in time: a prime pass of q-point DFTs reads the input through the index table, then one
// twiddle pass per record from the innermost out. Butterflies (forward; inverse: conjugate twiddles and
// -i for i), with c1 = cos 72, c2 = cos 144, s1 = sin 72, s2 = sin 36, s3 = sin 60:
//   2: b0 + b1, b0 - b1
//   3: S = b1 + b2, D = b1 - b2, A = b0 - 0.5*S, B = s3*D; b0 + S, A - iB, A + iB
//   4: (b0 + b2) +- (b1 + b3); (b0 - b2) -+ i(b1 - b3) at 1 and 3
//   5: S1, D1 = b1 +- b4, S2, D2 = b2 +- b3; A1 = b0 + c1*S1 + c2*S2, A2 = b0 + c2*S1 + c1*S2,
//      B1 = s1*D1 + s2*D2, B2 = s2*D1 - s1*D2; y1, y4 = A1 -+ iB1; y2, y3 = A2 -+ iB2
//   r > 5 (pairs): S_n, D_n = b_n +- b_(r-n) in the scratch; y0 = b0 + S_1 + ...; for k < (r+1)/2 with
//      idx = n*k mod r as a running index: C = b0 + sum S_n*Re R[idx], E = 0 + sum D_n*Im R[idx];
//      y_k = C + iE, y_(r-k) = C - iE.
// Every butterfly reads all its inputs before it writes, so a pass may run in place. Column 0 of a
// twiddle pass multiplies nothing. Sub-transforms of at most 500 points run level by level over the
// whole sub-transform; longer ones are split by recursion first. For radices 7, 11 and 13 the pairs
// live in locals instead of the scratch. Interleaved passes of the radices and prime lengths up to 13
// run at AVX2 where the machine has it (dft64_avx2.cpp: two values per register, the same operations
// per lane, so the same bits); the level is the lower of the machine's and kDFT64TopLevel.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/cpu_level.hpp"
#include "dft/dft64_plan.hpp"
#include "dft/dft64_wide.hpp"
#include "fft/fft64_kernels.hpp"

namespace olks::dft {

using fft::Dir;
using fft::d64::Cx;
using fft::d64::Sx;
using V = __m128d;

namespace k64 {

inline constexpr double c1 = 0.30901699437494745, c2 = -0.8090169943749473, s1 = 0.9510565162951535,
                        s2 = 0.5877852522924732, s3 = 0.8660254037844386;

inline V add(V a, V b) noexcept { return _mm_add_pd(a, b); }
inline V sub(V a, V b) noexcept { return _mm_sub_pd(a, b); }
inline V mulr(V a, double c) noexcept { return _mm_mul_pd(a, _mm_set1_pd(c)); }
template <Dir D> inline V mul(V x, const Olk64fc& w) noexcept {
  return fft::d64::mul<D>(x, _mm_loadu_pd(&w.re));
}
// -i*x forward, +i*x inverse.
template <Dir D> inline V turn(V x) noexcept { return fft::d64::turn<D>(x); }

// y[k] = sum b[n] exp(-+2 pi i nk/R), in place on b.
template <Dir D, int R>
inline void bfly(V* b) noexcept {
  if constexpr (R == 2) {
    const V y0 = add(b[0], b[1]), y1 = sub(b[0], b[1]);
    b[0] = y0;
    b[1] = y1;
  } else if constexpr (R == 3) {
    const V S = add(b[1], b[2]), Dd = sub(b[1], b[2]);
    const V A = sub(b[0], mulr(S, 0.5)), B = turn<D>(mulr(Dd, s3));
    b[0] = add(b[0], S);
    b[1] = add(A, B);
    b[2] = sub(A, B);
  } else if constexpr (R == 4) {
    const V a = add(b[0], b[2]), c = add(b[1], b[3]), d = sub(b[0], b[2]), e = turn<D>(sub(b[1], b[3]));
    b[0] = add(a, c);
    b[2] = sub(a, c);
    b[1] = add(d, e);
    b[3] = sub(d, e);
  } else {
    static_assert(R == 5);
    const V S1 = add(b[1], b[4]), D1 = sub(b[1], b[4]), S2 = add(b[2], b[3]), D2 = sub(b[2], b[3]);
    const V y0 = add(add(b[0], S1), S2);
    const V A1 = add(add(b[0], mulr(S1, c1)), mulr(S2, c2));
    const V A2 = add(add(b[0], mulr(S1, c2)), mulr(S2, c1));
    const V B1 = turn<D>(add(mulr(D1, s1), mulr(D2, s2)));
    const V B2 = turn<D>(sub(mulr(D1, s2), mulr(D2, s1)));
    b[0] = y0;
    b[1] = add(A1, B1);
    b[4] = sub(A1, B1);
    b[2] = add(A2, B2);
    b[3] = sub(A2, B2);
  }
}

// The pair method for an odd prime r > 5 with the r-point table R: in(n) gives b_n, out(k, y) stores.
// RC > 0: the radix known when compiled (the pairs then live in locals instead of the scratch).
template <Dir D, int RC = 0, class In, class Out>
inline void bfly_general(std::int64_t r_run, const In& in, const Out& out, const Olk64fc* R, V* scr_run) noexcept {
  constexpr int kLoc = RC > 0 ? RC - 1 : 1;
  V loc[kLoc];
  V* scr = RC > 0 ? loc : scr_run;
  const std::int64_t r = RC > 0 ? RC : r_run;
  const std::int64_t h = (r + 1) / 2;
  const V b0 = in(0);
  V y0 = b0;
  for (std::int64_t n = 1; n < h; ++n) {
    const V u = in(n), v = in(r - n);
    const V S = add(u, v);
    scr[2 * (n - 1)] = S;
    scr[2 * (n - 1) + 1] = sub(u, v);
    y0 = add(y0, S);
  }
  out(0, y0);
  for (std::int64_t k = 1; k < h; ++k) {
    V C = b0, E = _mm_setzero_pd();
    std::int64_t idx = k;
    for (std::int64_t n = 1; n < h; ++n) {
      C = add(C, mulr(scr[2 * (n - 1)], R[idx].re));
      E = add(E, mulr(scr[2 * (n - 1) + 1], R[idx].im));
      idx += k;
      if (idx >= r) idx -= r;
    }
    const V t = turn<D>(E);
    out(k, sub(C, t));
    out(r - k, add(C, t));
  }
}

// ---- natural-order passes ------------------------------------------------------------------------

// Prime pass, q = 3 or 5: group t < G, s < rm: the q-point DFT of src[perm[t] + s*Pm + n*Pm*rm]
// (perm null: one group at offset 0) written at dst[(t*rm + s)*q + n].
template <Dir D, int Q, class S, class T>
inline void prime_pass(S src, std::int64_t Pm, T dst, std::int64_t rm, std::int64_t G,
                       const std::int32_t* perm) noexcept {
  const std::int64_t step = Pm * rm;
  for (std::int64_t t = 0; t < G; ++t) {
    const std::int64_t o = perm ? perm[t] : 0;
    for (std::int64_t s = 0; s < rm; ++s) {
      V b[Q];
      for (int n = 0; n < Q; ++n) b[n] = src.ld(o + s * Pm + n * step);
      bfly<D, Q>(b);
      const std::int64_t d = (t * rm + s) * Q;
      for (int n = 0; n < Q; ++n) dst.st(d + n, b[n]);
    }
  }
}

template <Dir D, class S, class T>
inline void prime_pass_general(S src, std::int64_t Pm, T dst, std::int64_t q, std::int64_t rm,
                               std::int64_t G, const std::int32_t* perm, const Olk64fc* R, V* scr) noexcept {
  const std::int64_t step = Pm * rm;
  for (std::int64_t t = 0; t < G; ++t) {
    const std::int64_t o = perm ? perm[t] : 0;
    for (std::int64_t s = 0; s < rm; ++s) {
      const std::int64_t a = o + s * Pm, d = (t * rm + s) * q;
      const auto in = [&](std::int64_t n) { return src.ld(a + n * step); };
      const auto out = [&](std::int64_t k, V y) { dst.st(d + k, y); };
      switch (q) {
        case 7: bfly_general<D, 7>(q, in, out, R, scr); break;
        case 11: bfly_general<D, 11>(q, in, out, R, scr); break;
        case 13: bfly_general<D, 13>(q, in, out, R, scr); break;
        default: bfly_general<D>(q, in, out, R, scr); break;
      }
    }
  }
}

// Twiddle pass, radix 2..5: G groups of R*L elements; column j of group g combines sub-blocks n*L.
template <Dir D, int R, class S, class T>
inline void twiddle_pass(S src, T dst, std::int64_t L, std::int64_t G, const Olk64fc* tw) noexcept {
  for (std::int64_t g = 0; g < G; ++g) {
    const std::int64_t base = g * R * L;
    {
      V b[R];
      for (int n = 0; n < R; ++n) b[n] = src.ld(base + n * L);
      bfly<D, R>(b);
      for (int n = 0; n < R; ++n) dst.st(base + n * L, b[n]);
    }
    for (std::int64_t j = 1; j < L; ++j) {
      const Olk64fc* w = tw + j * (R - 1);
      V b[R];
      b[0] = src.ld(base + j);
      for (int n = 1; n < R; ++n) b[n] = mul<D>(src.ld(base + n * L + j), w[n - 1]);
      bfly<D, R>(b);
      for (int n = 0; n < R; ++n) dst.st(base + n * L + j, b[n]);
    }
  }
}

template <Dir D, class S, class T>
inline void twiddle_pass_general(S src, T dst, std::int64_t r, std::int64_t L, std::int64_t G,
                                 const Olk64fc* R, const Olk64fc* tw, V* scr) noexcept {
  for (std::int64_t g = 0; g < G; ++g) {
    const std::int64_t base = g * r * L;
    for (std::int64_t j = 0; j < L; ++j) {
      const Olk64fc* w = tw + j * r;
      const auto out = [&](std::int64_t k, V y) { dst.st(base + k * L + j, y); };
      const auto in = [&](std::int64_t n) {
        const V x = src.ld(base + n * L + j);
        return n == 0 || j == 0 ? x : mul<D>(x, w[n]);
      };
      switch (r) {
        case 7: bfly_general<D, 7>(r, in, out, R, scr); break;
        case 11: bfly_general<D, 11>(r, in, out, R, scr); break;
        case 13: bfly_general<D, 13>(r, in, out, R, scr); break;
        default: bfly_general<D>(r, in, out, R, scr); break;
      }
    }
  }
}

// The plan read once per call.
struct MixedPlan {
  int m;
  std::int64_t N, q;
  std::int64_t r[20], L[20], P[20], block[20];
  const Olk64fc* tw[20];
  const Olk64fc* tab[21];
  const std::int32_t* perm;
  detail::Level level;
};

// The level the passes run at: the lower of the machine's and the highest with kernels here.
inline detail::Level dft64_level() noexcept { return std::min(detail::cpu_level(), kDFT64TopLevel); }

template <class Spec>
inline MixedPlan read_plan(const Spec& s, std::int64_t N, detail::Level lv) noexcept {
  MixedPlan p{};
  p.level = lv;
  p.m = s.lastFactor;
  p.N = N;
  for (int i = 0; i <= p.m; ++i) {
    const auto& f = s.factors[i];
    p.r[i] = f.radix;
    p.L[i] = f.remain;
    p.P[i] = f.before;
    p.block[i] = f.block;
    p.tw[i] = as_cx(f.passTwiddles);
    p.tab[i] = as_cx(f.radixTable);
  }
  p.tab[p.m + 1] = as_cx(s.factors[p.m + 1].radixTable);
  p.q = p.L[p.m];
  p.perm = reinterpret_cast<const std::int32_t*>(s.permTable);
  return p;
}

template <Dir D, class S, class T>
inline void prime(const MixedPlan& p, S src, T dst, std::int64_t G, const std::int32_t* perm,
                  V* scr) noexcept {
  const int m = p.m;
  if constexpr (std::is_same_v<S, Cx> && std::is_same_v<T, Cx>) {
    if (p.level >= detail::Level::Avx2 && (p.q <= 7 || p.q == 11 || p.q == 13)) {
      wide::prime_pass_64fc_blocks<detail::Level::Avx2>(D == Dir::Inv, static_cast<int>(p.q), src.p, p.P[m], dst.p,
                                                       p.r[m], G, perm, p.tab[m + 1]);
      return;
    }
  }
  if (p.q == 3) prime_pass<D, 3>(src, p.P[m], dst, p.r[m], G, perm);
  else if (p.q == 5) prime_pass<D, 5>(src, p.P[m], dst, p.r[m], G, perm);
  else prime_pass_general<D>(src, p.P[m], dst, p.q, p.r[m], G, perm, p.tab[m + 1], scr);
}

template <Dir D, class S, class T>
inline void pass(const MixedPlan& p, int c, S src, T dst, std::int64_t G, V* scr) noexcept {
  const std::int64_t L = p.L[c];
  if constexpr (std::is_same_v<S, Cx> && std::is_same_v<T, Cx>) {
    const std::int64_t r = p.r[c];
    if (p.level >= detail::Level::Avx2 && (r <= 7 || r == 11 || r == 13)) {
      wide::twiddle_pass_64fc_blocks<detail::Level::Avx2>(D == Dir::Inv, static_cast<int>(r), src.p, dst.p, L, G,
                                                         p.tw[c], p.tab[c]);
      return;
    }
  }
  switch (p.r[c]) {
    case 2: twiddle_pass<D, 2>(src, dst, L, G, p.tw[c]); break;
    case 3: twiddle_pass<D, 3>(src, dst, L, G, p.tw[c]); break;
    case 4: twiddle_pass<D, 4>(src, dst, L, G, p.tw[c]); break;
    case 5: twiddle_pass<D, 5>(src, dst, L, G, p.tw[c]); break;
    default: twiddle_pass_general<D>(src, dst, p.r[c], L, G, p.tab[c], p.tw[c], scr); break;
  }
}

// Recursive step of level c: the sub-transform of the source elements o + k*P_c into the block D.
template <Dir D, class S>
inline void mixed_step(const MixedPlan& p, int c, S src, std::int64_t o, Cx blk, V* scr) noexcept {
  const int m = p.m;
  if (p.r[c] * p.L[c] <= kIterMax_64f && c < m) {
    prime<D>(p, src.at(o), blk, p.block[m], p.perm, scr);
    for (int i = m; i >= c; --i) pass<D>(p, i, blk, blk, p.block[i], scr);
    return;
  }
  if (c == m) {
    prime<D>(p, src.at(o), blk, 1, nullptr, scr);
  } else {
    for (std::int64_t t = 0; t < p.r[c]; ++t) mixed_step<D>(p, c + 1, src, o + t * p.P[c], blk.at(t * p.L[c]), scr);
  }
  pass<D>(p, c, blk, blk, 1, scr);
}

// The whole transform: src -> work (N interleaved points) -> dst by the record-0 pass.
template <Dir D, class S, class T>
inline void mixed_run(const MixedPlan& p, S src, T dst, Cx work, V* scr) noexcept {
  const int m = p.m;
  if (p.N <= kIterMax_64f && m >= 1) {
    prime<D>(p, src, work, p.block[m], p.perm, scr);
    for (int c = m; c >= 1; --c) pass<D>(p, c, work, work, p.block[c], scr);
    pass<D>(p, 0, work, dst, p.block[0], scr);
    return;
  }
  if (m == 0) {
    prime<D>(p, src, work, 1, nullptr, scr);
  } else {
    for (std::int64_t t = 0; t < p.r[0]; ++t) mixed_step<D>(p, 1, src, t, work.at(t * p.L[0]), scr);
  }
  pass<D>(p, 0, work, dst, 1, scr);
}

}  // namespace k64

// Interleaved: in the destination when it differs from the source (scratch at the buffer start), else
// in the buffer (scratch at buffer + 16N).
template <Dir D, class Spec>
inline void mixed_cx_64fc(const Spec& s, std::int64_t N, const Olk64fc* src, Olk64fc* dst, std::uint8_t* buf,
                          detail::Level lv = k64::dft64_level()) noexcept {
  const k64::MixedPlan p = k64::read_plan(s, N, lv);
  const Cx S{reinterpret_cast<Olk64f*>(const_cast<Olk64fc*>(src))}, T{reinterpret_cast<Olk64f*>(dst)};
  if (src != dst) {
    k64::mixed_run<D>(p, S, T, T, reinterpret_cast<V*>(buf));
  } else {
    const Cx W{reinterpret_cast<Olk64f*>(buf)};
    k64::mixed_run<D>(p, S, T, W, reinterpret_cast<V*>(buf + 16 * N));
  }
}

// Separate arrays: always through the buffer.
template <Dir D, class Spec>
inline void mixed_cx_64f(const Spec& s, std::int64_t N, const Olk64f* sre, const Olk64f* sim, Olk64f* dre,
                         Olk64f* dim, std::uint8_t* buf, detail::Level lv = k64::dft64_level()) noexcept {
  const k64::MixedPlan p = k64::read_plan(s, N, lv);
  const Sx S{const_cast<Olk64f*>(sre), const_cast<Olk64f*>(sim)}, T{dre, dim};
  const Cx W{reinterpret_cast<Olk64f*>(buf)};
  k64::mixed_run<D>(p, S, T, W, reinterpret_cast<V*>(buf + 16 * N));
}

}  // namespace olks::dft
