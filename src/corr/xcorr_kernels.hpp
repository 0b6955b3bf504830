// Direct correlation kernels, shared by the cross-correlation (four kinds of overlap) and the
// auto-correlation (the falling kind on the source against itself, without the alignment step).
// Internal.
//
// Every output is a sum over j < cnt of conj(c[j]) * p[j], c the conjugated operand:
//   falling   dst[i]  : c = y,     p = x + i, cnt = n - i
//   rising    dst[-i] : c = x + i, p = y,     cnt = n - i   (written backwards from dst)
//   full      dst[i]  : c = y,     p = x + i, cnt = n
//   rev. full dst[i]  : c = x - i, p = y,     cnt = n       (worked from the last output backwards)
// Orders of summation, per element type:
//  - 64f, 64fc: increasing j from 0 in double precision; complex: re += a.re*b.re, re += a.im*b.im,
//    im += a.im*b.re, im -= a.re*b.im (a plain, b conjugated).
//  - 32f: falling/rising with n < 7 or count < 6: exact products summed in double from 0, rounded once.
//    Otherwise, while the next output's address (rising: the address just past the remaining outputs;
//    reversed full: past the last output) is not a multiple of 16, that output alone is four partial
//    sums (term j into partial j mod 4) combined as (p0 + p2) + (p1 + p3), and the rule is reconsidered
//    for the rest. Every other output is summed from 0 in increasing j in single precision (the SSE2
//    body runs four outputs at once in that same order). Auto-correlation skips the alignment step.
//  - 32fc: falling/rising with n < 3 or count < 3: the complex double order above, each part rounded
//    once; otherwise that order in single precision.
//  - 16s (results in single precision): falling/rising with n < 7 or count < 6: exact products summed
//    in double, rounded once. Otherwise exact integer pair sums c[j]p[j] + c[j+1]p[j+1] (j even; up to
//    2^31, held in 64 bits) and single last products, each rounded to single and added in increasing
//    j; the alignment step puts pair q into partial q mod 4.
// The SSE2 bodies (four real or 16-bit outputs, two complex ones at a time) keep each output's order.
// Operands and outputs may sit at any byte address: single elements move by byte copies, blocks by
// unaligned loads.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/detail/drive.hpp"
#include "core/detail/simd.hpp"

namespace olks::corr {

using detail::load_at;
using detail::Path;
using detail::store_at;

enum class XKind { Decr, Incr, Full, FullRev };

// Sum rules per source element type: seq (main rule), small (falling/rising below the minimum), part4
// (alignment step). R the result type the kernel writes.
template <class S> struct XRule;

template <> struct XRule<Olk32f> {
  using R = Olk32f;
  static constexpr std::int64_t kMinN = 7, kMinCount = 6;
  static constexpr bool kAlign = true;
  static R seq(const float* c, const float* p, std::int64_t cnt, float v = 0.0f) noexcept {
    for (std::int64_t j = 0; j < cnt; ++j) v = v + load_at(c, j) * load_at(p, j);
    return v;
  }
  static R small(const float* c, const float* p, std::int64_t cnt) noexcept {
    double v = 0.0;
    for (std::int64_t j = 0; j < cnt; ++j) v = v + static_cast<double>(load_at(c, j)) * static_cast<double>(load_at(p, j));
    return static_cast<float>(v);
  }
  static R part4(const float* c, const float* p, std::int64_t cnt) noexcept {
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::int64_t j = 0; j < cnt; ++j) s[j & 3] = s[j & 3] + load_at(c, j) * load_at(p, j);
    return (s[0] + s[2]) + (s[1] + s[3]);
  }
};

template <> struct XRule<Olk64f> {
  using R = Olk64f;
  static constexpr std::int64_t kMinN = 0, kMinCount = 0;
  static constexpr bool kAlign = false;
  static R seq(const double* c, const double* p, std::int64_t cnt) noexcept {
    double v = 0.0;
    for (std::int64_t j = 0; j < cnt; ++j) v = v + load_at(c, j) * load_at(p, j);
    return v;
  }
  static R small(const double* c, const double* p, std::int64_t cnt) noexcept { return seq(c, p, cnt); }
  static R part4(const double* c, const double* p, std::int64_t cnt) noexcept { return seq(c, p, cnt); }
};

// Complex: re += a.re*b.re, re += a.im*b.im, im += a.im*b.re, im -= a.re*b.im (b = c conjugated).
template <class W, class C>
inline void cmac_sum(const C* c, const C* p, std::int64_t cnt, W& re, W& im) noexcept {
  for (std::int64_t j = 0; j < cnt; ++j) {
    const C pj = load_at(p, j), cj = load_at(c, j);
    const W ar = pj.re, ai = pj.im, br = cj.re, bi = cj.im;
    re = re + ar * br;
    re = re + ai * bi;
    im = im + ai * br;
    im = im - ar * bi;
  }
}

template <> struct XRule<Olk32fc> {
  using R = Olk32fc;
  static constexpr std::int64_t kMinN = 3, kMinCount = 3;
  static constexpr bool kAlign = false;
  static R seq(const Olk32fc* c, const Olk32fc* p, std::int64_t cnt, R v = {0.0f, 0.0f}) noexcept {
    cmac_sum<float>(c, p, cnt, v.re, v.im);
    return v;
  }
  static R small(const Olk32fc* c, const Olk32fc* p, std::int64_t cnt) noexcept {
    double re = 0.0, im = 0.0;
    cmac_sum<double>(c, p, cnt, re, im);
    return {static_cast<float>(re), static_cast<float>(im)};
  }
  static R part4(const Olk32fc* c, const Olk32fc* p, std::int64_t cnt) noexcept { return seq(c, p, cnt); }
};

template <> struct XRule<Olk64fc> {
  using R = Olk64fc;
  static constexpr std::int64_t kMinN = 0, kMinCount = 0;
  static constexpr bool kAlign = false;
  static R seq(const Olk64fc* c, const Olk64fc* p, std::int64_t cnt) noexcept {
    double re = 0.0, im = 0.0;
    cmac_sum<double>(c, p, cnt, re, im);
    return {re, im};
  }
  static R small(const Olk64fc* c, const Olk64fc* p, std::int64_t cnt) noexcept { return seq(c, p, cnt); }
  static R part4(const Olk64fc* c, const Olk64fc* p, std::int64_t cnt) noexcept { return seq(c, p, cnt); }
};

template <> struct XRule<Olk16s> {
  using R = Olk32f;
  static constexpr std::int64_t kMinN = 7, kMinCount = 6;
  static constexpr bool kAlign = true;
  // Term q: the exact pair sum of j = 2q, 2q + 1, or the last single product, rounded to single.
  static float term(const Olk16s* c, const Olk16s* p, std::int64_t cnt, std::int64_t q) noexcept {
    const std::int64_t j = 2 * q;
    std::int64_t s = std::int64_t{load_at(c, j)} * load_at(p, j);
    if (j + 1 < cnt) s += std::int64_t{load_at(c, j + 1)} * load_at(p, j + 1);
    return static_cast<float>(s);
  }
  // From pair q0 on, continuing the running value v.
  static R seq(const Olk16s* c, const Olk16s* p, std::int64_t cnt, float v = 0.0f, std::int64_t q0 = 0) noexcept {
    for (std::int64_t q = q0; 2 * q < cnt; ++q) v = v + term(c, p, cnt, q);
    return v;
  }
  static R small(const Olk16s* c, const Olk16s* p, std::int64_t cnt) noexcept {
    double v = 0.0;
    for (std::int64_t j = 0; j < cnt; ++j) v = v + static_cast<double>(std::int32_t{load_at(c, j)} * load_at(p, j));
    return static_cast<float>(v);
  }
  static R part4(const Olk16s* c, const Olk16s* p, std::int64_t cnt) noexcept {
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::int64_t q = 0; 2 * q < cnt; ++q) s[q & 3] = s[q & 3] + term(c, p, cnt, q);
    return (s[0] + s[2]) + (s[1] + s[3]);
  }
};

// The operands of output i of a kernel in its current state.
template <class S> struct XOut {
  const S* c;
  const S* p;
  std::int64_t cnt;
};
template <class S>
inline XOut<S> x_out(XKind k, const S* x, const S* y, std::int64_t n, std::int64_t i) noexcept {
  switch (k) {
    case XKind::Decr: return {y, x + i, n - i};
    case XKind::Incr: return {x + i, y, n - i};
    case XKind::Full: return {y, x + i, n};
    default: return {x - i, y, n};
  }
}
// Address of output i.
template <class R> inline R* x_addr(XKind k, R* dst, std::int64_t i) noexcept { return k == XKind::Incr ? dst - i : dst + i; }

// Four outputs from i in a block: the first address, the output of each lane (ascending addresses;
// the rising kind writes backwards) and the term count every lane has.
struct Lanes4 {
  float* at;
  std::int64_t out[4];
  std::int64_t common;
};
template <class S>
inline Lanes4 lanes4(XKind k, const S* x, const S* y, std::int64_t n, float* dst, std::int64_t i) noexcept {
  const bool rev_out = k == XKind::Incr;
  Lanes4 g{rev_out ? dst - i - 3 : dst + i, {}, 0};
  for (int l = 0; l < 4; ++l) {
    g.out[l] = rev_out ? i + 3 - l : i + l;
    const std::int64_t c = x_out(k, x, y, n, g.out[l]).cnt;
    g.common = l == 0 || c < g.common ? c : g.common;
  }
  return g;
}

// The lanes of the SSE2 blocks.
using F4 = detail::simd<detail::Level::Sse2, float>;
using I4 = detail::simdi<detail::Level::Sse2>;

// Four outputs i .. i+3 of a single-precision real kernel in the main rule, stored at ascending
// addresses: lane l is output i + l (falling, full, reversed full) or i + 3 - l (rising).
inline void x_sse2_four(XKind k, const float* x, const float* y, std::int64_t n, float* dst, std::int64_t i) noexcept {
  const auto g = lanes4(k, x, y, n, dst, i);
  const std::int64_t common = g.common;
  F4::V acc = F4::zero();
  std::int64_t j = 0;
  switch (k) {
    case XKind::Decr:
    case XKind::Full:
      for (; j < common; ++j) acc = F4::add(acc, F4::mul(F4::set1(load_at(y, j)), F4::load(x + i + j)));
      break;
    case XKind::Incr:
      for (; j < common; ++j) acc = F4::add(acc, F4::mul(F4::reverse(F4::load(x + i + j)), F4::set1(load_at(y, j))));
      break;
    case XKind::FullRev:
      for (; j < common; ++j) acc = F4::add(acc, F4::mul(F4::reverse(F4::load(x + j - i - 3)), F4::set1(load_at(y, j))));
      break;
  }
  alignas(16) float v[4];
  F4::store(v, acc);
  for (int l = 0; l < 4; ++l) {
    const auto o = x_out(k, x, y, n, g.out[l]);
    store_at(g.at, l, XRule<Olk32f>::seq(o.c + common, o.p + common, o.cnt - common, v[l]));
  }
}

// Two outputs i, i+1 of a complex single-precision kernel, stored at ascending addresses (rising:
// output i+1 first). Lanes re, im, re, im; per lane the main rule re += a.re*b.re, re += a.im*b.im,
// im += a.im*b.re, im -= a.re*b.im, the subtraction as the addition of the negated product.
inline void x_sse2_two(XKind k, const Olk32fc* x, const Olk32fc* y, std::int64_t n, Olk32fc* dst, std::int64_t i) noexcept {
  const bool rev_out = k == XKind::Incr;
  Olk32fc* at = rev_out ? dst - i - 1 : dst + i;
  const std::int64_t o0 = rev_out ? i + 1 : i, o1 = rev_out ? i : i + 1;
  const std::int64_t c0 = x_out(k, x, y, n, o0).cnt, c1 = x_out(k, x, y, n, o1).cnt;
  const std::int64_t common = c0 < c1 ? c0 : c1;
  const auto* xf = reinterpret_cast<const float*>(x);
  F4::V acc = F4::zero();
  for (std::int64_t j = 0; j < common; ++j) {
    F4::V a, br, bi;
    const Olk32fc yj = load_at(y, j);
    if (k == XKind::Decr || k == XKind::Full) {  // a = x[i + l + j] per lane, b = y[j]
      a = F4::load(xf + 2 * (i + j));
      br = F4::set1(yj.re);
      bi = F4::set1(yj.im);
    } else {  // a = y[j], b = x[...] per lane (two complex values in descending order)
      const std::int64_t base = k == XKind::Incr ? i + j : j - i - 1;
      const F4::V b = F4::reverse_c(F4::load(xf + 2 * base));
      a = F4::set2(yj.re, yj.im);
      br = F4::dup_re(b);
      bi = F4::dup_im(b);
    }
    acc = F4::add(acc, F4::mul(a, br));
    acc = F4::add(acc, F4::mul(F4::swap(a), F4::neg_im(bi)));
  }
  alignas(16) Olk32fc v[2];
  F4::store(v, acc);
  const std::int64_t outs[2] = {o0, o1};
  for (int l = 0; l < 2; ++l) {
    const auto o = x_out(k, x, y, n, outs[l]);
    store_at(at, l, XRule<Olk32fc>::seq(o.c + common, o.p + common, o.cnt - common, v[l]));
  }
}

// Four outputs of a 16-bit kernel (lanes as in x_sse2_four): the exact pair sums by pmaddwd, whose one
// overflow (2^31, all four samples -32768) reads as -2^31 and is turned back; each rounded to single.
inline void x_sse2_four_16s(XKind k, const Olk16s* x, const Olk16s* y, std::int64_t n, float* dst, std::int64_t i) noexcept {
  const auto g = lanes4(k, x, y, n, dst, i);
  const std::int64_t common = g.common;
  const I4::V wrap = I4::set1_32(INT32_MIN);
  F4::V acc = F4::zero();
  std::int64_t q = 0;
  for (; 2 * q + 1 < common; ++q) {
    const std::int64_t j = 2 * q;
    const Olk16s* b = k == XKind::FullRev ? x + j - i - 3 : x + i + j;
    I4::V xv = I4::unpacklo16(I4::load_half(b), I4::load_half(b + 1));  // (b0, b1), (b1, b2), (b2, b3), (b3, b4)
    if (k == XKind::Incr || k == XKind::FullRev) xv = I4::reverse32(xv);
    const I4::V yv = I4::set1_32(static_cast<int>(static_cast<std::uint16_t>(load_at(y, j)) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(load_at(y, j + 1))) << 16)));
    const I4::V s = I4::madd16(xv, yv);
    acc = F4::add(acc, F4::xor_(F4::from_i32(s), F4::from_int(I4::and_(I4::cmpeq32(s, wrap), wrap))));
  }
  alignas(16) float v[4];
  F4::store(v, acc);
  for (int l = 0; l < 4; ++l) {
    const auto o = x_out(k, x, y, n, g.out[l]);
    store_at(g.at, l, XRule<Olk16s>::seq(o.c, o.p, o.cnt, v[l], q));
  }
}

// Outputs before the next 16-byte boundary (of the output address, or of the address past the
// remaining outputs for the backward kinds); none when the address is not a multiple of 4 bytes.
template <class R>
inline bool x_misaligned(XKind k, const R* dst, std::int64_t count) noexcept {
  const R* a = k == XKind::Incr ? dst + 1 : k == XKind::FullRev ? dst + count : dst;
  const auto u = reinterpret_cast<std::uintptr_t>(a);
  return u % 4 == 0 && u % 16 != 0;
}

// One kernel call: count outputs of kind k over x, y, n (see the table above). align: take the
// alignment step (cross-correlation) or not (auto-correlation).
template <class S, Path P = Path::Simd>
void x_kernel(XKind k, const S* x, const S* y, std::int64_t n, typename XRule<S>::R* dst, std::int64_t count,
              bool align = true) noexcept {
  using Rule = XRule<S>;
  const bool edge = k == XKind::Decr || k == XKind::Incr;
  while (count > 0) {
    if (edge && (n < Rule::kMinN || count < Rule::kMinCount)) {
      for (std::int64_t i = 0; i < count; ++i) {
        const auto o = x_out(k, x, y, n, i);
        store_at(x_addr(k, dst, i), 0, Rule::small(o.c, o.p, o.cnt));
      }
      return;
    }
    if (!(Rule::kAlign && align && x_misaligned(k, dst, count))) break;
    if (k == XKind::FullRev) {  // the last output alone
      const auto o = x_out(k, x, y, n, count - 1);
      store_at(dst, count - 1, Rule::part4(o.c, o.p, o.cnt));
    } else {
      const auto o = x_out(k, x, y, n, 0);
      store_at(dst, 0, Rule::part4(o.c, o.p, o.cnt));
      x += 1;
      if (edge) n -= 1;
      dst = k == XKind::Incr ? dst - 1 : dst + 1;
    }
    --count;
  }
  std::int64_t i = 0;
  if constexpr (P == Path::Simd && std::is_same_v<S, Olk32f>)
    for (; i + 4 <= count; i += 4) x_sse2_four(k, x, y, n, dst, i);
  if constexpr (P == Path::Simd && std::is_same_v<S, Olk32fc>)
    for (; i + 2 <= count; i += 2) x_sse2_two(k, x, y, n, dst, i);
  if constexpr (P == Path::Simd && std::is_same_v<S, Olk16s>)
    for (; i + 4 <= count; i += 4) x_sse2_four_16s(k, x, y, n, dst, i);
  for (; i < count; ++i) {
    const auto o = x_out(k, x, y, n, i);
    store_at(x_addr(k, dst, i), 0, Rule::seq(o.c, o.p, o.cnt));
  }
}

}  // namespace olks::corr
