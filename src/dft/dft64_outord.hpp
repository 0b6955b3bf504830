// Double-precision out-of-order DFT (lengths above 5000 with a mixed-radix plan): no reordering of the
// data. Forward: a first pass of q-point DFTs over the elements n + j*(N/q), then one pass per record from
// the innermost out, each on groups of r_c*P_c consecutive elements with the twiddles of its group (the
// plan stored row g as W^(A_c[g]*k*P_c), A_c the digit reversal). Frequency k = d_q + sum d_c*L_c lands
// at position d_q*(N/q) + sum d_c*P_c. The inverse is the transpose: passes from record 0 inwards, each
// butterfly first and the conjugate twiddles of its group on outputs n >= 1 afterwards, the q-point pass
// last. A group above 500 points (above level 1) gets its own pass and is then split by recursion;
// smaller blocks run all their remaining passes at once. Butterflies as in dft64_kernels.hpp.
#pragma once

#include "dft/dft64_kernels.hpp"
#include "dft/mixed_blocks.hpp"

namespace olks::dft {
namespace k64 {

// The q-point DFTs of the elements n + j*span, n < span, written back to the same places.
template <Dir D, class S, class T>
inline void first_pass(S src, T dst, std::int64_t span, std::int64_t q, const Olk64fc* R, V* scr,
                       detail::Level lv) noexcept {
  if (lv >= detail::Level::Avx2 && (q <= 7 || q == 11 || q == 13)) {
    wide::first_pass_64fc_blocks<detail::Level::Avx2>(D == Dir::Inv, static_cast<int>(q), src.p, dst.p, span, R);
    return;
  }
  for (std::int64_t n = 0; n < span; ++n) {
    if (q == 3 || q == 5) {
      V b[5];
      for (std::int64_t j = 0; j < q; ++j) b[j] = src.ld(n + j * span);
      if (q == 3) bfly<D, 3>(b);
      else bfly<D, 5>(b);
      for (std::int64_t j = 0; j < q; ++j) dst.st(n + j * span, b[j]);
    } else {
      bfly_general<D>(
          q, [&](std::int64_t j) { return src.ld(n + j * span); },
          [&](std::int64_t k, V y) { dst.st(n + k * span, y); }, R, scr);
    }
  }
}

// Groups g0 .. g0+G-1 of R*S elements: column j combines the elements g*R*S + n*S + j.
template <Dir D, int R, class S, class T>
inline void group_pass(S src, T dst, std::int64_t span, std::int64_t g0, std::int64_t G,
                       const Olk64fc* tw) noexcept {
  for (std::int64_t g = g0; g < g0 + G; ++g) {
    const Olk64fc* w = tw + g * (R - 1);
    const std::int64_t base = g * R * span;
    for (std::int64_t j = 0; j < span; ++j) {
      V b[R];
      b[0] = src.ld(base + j);
      if constexpr (D == Dir::Fwd) {
        for (int n = 1; n < R; ++n) b[n] = mul<D>(src.ld(base + n * span + j), w[n - 1]);
        bfly<D, R>(b);
      } else {
        for (int n = 1; n < R; ++n) b[n] = src.ld(base + n * span + j);
        bfly<D, R>(b);
        for (int n = 1; n < R; ++n) b[n] = mul<D>(b[n], w[n - 1]);
      }
      for (int n = 0; n < R; ++n) dst.st(base + n * span + j, b[n]);
    }
  }
}

template <Dir D, class S, class T>
inline void group_pass_general(S src, T dst, std::int64_t r, std::int64_t span, std::int64_t g,
                               const Olk64fc* R, const Olk64fc* tw, V* scr) noexcept {
  const Olk64fc* w = tw + g * r;
  const std::int64_t base = g * r * span;
  for (std::int64_t j = 0; j < span; ++j) {
    const auto at = [&](std::int64_t n) { return base + n * span + j; };
    if constexpr (D == Dir::Fwd) {
      const auto out = [&](std::int64_t k, V y) { dst.st(at(k), y); };
      if (g == 0)
        bfly_general<D>(r, [&](std::int64_t n) { return src.ld(at(n)); }, out, R, scr);
      else
        bfly_general<D>(
            r, [&](std::int64_t n) { return n == 0 ? src.ld(at(0)) : mul<D>(src.ld(at(n)), w[n]); }, out, R, scr);
    } else {
      bfly_general<D>(
          r, [&](std::int64_t n) { return src.ld(at(n)); },
          [&](std::int64_t k, V y) { dst.st(at(k), k == 0 ? y : mul<D>(y, w[k])); }, R, scr);
    }
  }
}

template <Dir D, class S, class T>
inline void group(const MixedPlan& p, int c, S src, T dst, std::int64_t g0, std::int64_t G,
                  V* scr) noexcept {
  const std::int64_t span = p.P[c];
  const std::int64_t r = p.r[c];
  if (p.level >= detail::Level::Avx2 && (r <= 7 || r == 11 || r == 13) && src.p == dst.p) {
    wide::group_pass_64fc_blocks<detail::Level::Avx2>(D == Dir::Inv, static_cast<int>(r), dst.p, span, g0, G, p.tw[c],
                                                      p.tab[c]);
    return;
  }
  switch (p.r[c]) {
    case 2: group_pass<D, 2>(src, dst, span, g0, G, p.tw[c]); break;
    case 3: group_pass<D, 3>(src, dst, span, g0, G, p.tw[c]); break;
    case 4: group_pass<D, 4>(src, dst, span, g0, G, p.tw[c]); break;
    case 5: group_pass<D, 5>(src, dst, span, g0, G, p.tw[c]); break;
    default:
      for (std::int64_t g = g0; g < g0 + G; ++g) group_pass_general<D>(src, dst, p.r[c], span, g, p.tab[c], p.tw[c], scr);
      break;
  }
}

}  // namespace k64

// Natural order in, digit-reversed spectrum out; the buffer holds only the general radices' scratch.
template <class Spec>
inline void outord_fwd_64fc(const Spec& s, const Olk64fc* src, Olk64fc* dst, std::uint8_t* buf,
                         detail::Level lv = k64::dft64_level()) noexcept {
  const k64::MixedPlan p = k64::read_plan(s, s.len, lv);
  const Cx S{reinterpret_cast<Olk64f*>(const_cast<Olk64fc*>(src))}, X{reinterpret_cast<Olk64f*>(dst)};
  V* scr = reinterpret_cast<V*>(buf);
  k64::first_pass<Dir::Fwd>(S, X, p.N / p.q, p.q, p.tab[p.m + 1], scr, p.level);
  outord_fwd_walk(s.factors, p.m, p.N, kIterMax_64f, p.N <= kIterMax_64f || p.m < 2,
                  [&](int c, std::int64_t first, std::int64_t count, bool) { k64::group<Dir::Fwd>(p, c, X, X, first, count, scr); });
}

// Digit-reversed spectrum in, N times the signal in natural order out.
template <class Spec>
inline void outord_inv_64fc(const Spec& s, const Olk64fc* src, Olk64fc* dst, std::uint8_t* buf,
                         detail::Level lv = k64::dft64_level()) noexcept {
  const k64::MixedPlan p = k64::read_plan(s, s.len, lv);
  const Cx S{reinterpret_cast<Olk64f*>(const_cast<Olk64fc*>(src))}, X{reinterpret_cast<Olk64f*>(dst)};
  V* scr = reinterpret_cast<V*>(buf);
  outord_inv_walk(s.factors, p.m, p.N, kIterMax_64f, p.N <= kIterMax_64f || p.m < 2,
                  [&](int c, std::int64_t first, std::int64_t count, bool fromSrc) {
                    k64::group<Dir::Inv>(p, c, fromSrc ? S : X, X, first, count, scr);
                  });
  k64::first_pass<Dir::Inv>(X, X, p.N / p.q, p.q, p.tab[p.m + 1], scr, p.level);
}

}  // namespace olks::dft
