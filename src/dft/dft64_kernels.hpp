// Double-precision mixed-radix complex DFT in natural order (SSE2 doubles, one complex value per
// register), from the plan of dft64_plan.hpp. Unnormalised: forward sum with exp(-2*pi*i*nk/N), inverse
// with exp(+2*pi*i*nk/N).
//
// Decimation in time: a prime pass of q-point DFTs reads the input through the index table, then one
// twiddle pass per record from the innermost out, on the butterflies of dft64_blocks.hpp.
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
#include "dft/dft64_blocks.hpp"
#include "dft/dft64_plan.hpp"
#include "dft/dft64_wide.hpp"
#include "fft/fft64_kernels.hpp"

namespace olks::dft {

using fft::Dir;
using fft::d64::Cx;
using fft::d64::Sx;
using V = __m128d;

namespace k64 {

using Sse2 = Lanes<detail::Level::Sse2>;

// The butterflies of dft64_blocks.hpp at SSE2, by direction: x*w (x*conj(w) inverse), y[k] = sum b[n]
// exp(-+2 pi i nk/R) in place on b, and the pair method of an odd prime r > 5 (RC > 0: r known when
// compiled).
template <Dir D> inline V mul(V x, const Olk64fc& w) noexcept {
  return cmul<D == Dir::Inv, Sse2>(x, Sse2::load(&w.re));
}
template <Dir D, int R> inline void bfly(V* b) noexcept { butterfly<D == Dir::Inv, R, Sse2>(b); }
template <Dir D, int RC = 0, class In, class Out>
inline void bfly_general(std::int64_t r, const In& in, const Out& out, const Olk64fc* R, V* scr) noexcept {
  pairs<D == Dir::Inv, Sse2, RC>(r, in, out, R, scr);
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
