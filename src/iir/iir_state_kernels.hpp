// IIR states: kinds, the common header, the four layouts of single-precision taps, normalisation of
// those taps and the tables the block kernels read, and the construction of a state of either tap
// precision (tap_traits names a tap type's layout and taps). Internal; nothing here is exported.
//
// The header holds 32-bit offsets from the state's own address where a pointer to an inner area
// belongs, so a state in caller memory is position-independent and its size is the same on every
// target. Sizes are formed in 64 bits; a state beyond 2^31-1 bytes is refused (-9).
// Taps are normalised in single precision (inv = 1/a0) for real kinds; complex arbitrary-order taps
// are divided by a0 in double precision and rounded once. Every table entry is formed by the sums
// written next to it, each operation rounded, so the block kernels give fixed bits.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/iir.h>

#include "core/detail/drive.hpp"
#include "core/detail/parts.hpp"

namespace olks::iir {

using detail::load_at;
using detail::store_at;

// "IInn" read as a big-endian 32-bit value.
constexpr std::uint32_t kind_id(int n) noexcept {
  return (std::uint32_t{'I'} << 24) | (std::uint32_t{'I'} << 16) |
         (static_cast<std::uint32_t>('0' + n / 10) << 8) | static_cast<std::uint32_t>('0' + n % 10);
}

// The kind numbers, by taps and data: each names the arbitrary-order kind, and the biquad kind is the
// number after it.
inline constexpr int kReal = 1, kCplx = 3, kReal16 = 5, kCplx16 = 7, kRealInt = 9, kCplxInt = 11,
                     kReal64 = 13, kCplx64 = 15, kReal64_32f = 17, kCplx64_32fc = 19, kReal64_32s = 21,
                     kCplx64_32sc = 23, kReal64_16s = 25, kCplx64_16sc = 27;

struct Header {            // eleven words, the area rounded up to 16 bytes
  std::uint32_t id;
  std::uint32_t taps;      // offsets from the state's address; 0 means none
  std::uint32_t dly;
  std::uint32_t dly_len;   // order N, or 2 * numBq
  std::uint32_t rep;
  std::uint32_t block;
  std::uint32_t num_bq;    // 0 for arbitrary order
  std::uint32_t one;
  std::uint32_t work;
  std::uint32_t work2;
  std::uint32_t owned;
  std::uint32_t pad;
};
static_assert(sizeof(Header) == 48);

template <class T = float>
inline T* area(Header* h, std::uint32_t off) noexcept {
  return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(h) + off);
}
template <class T = float>
inline const T* area(const Header* h, std::uint32_t off) noexcept {
  return reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(h) + off);
}

// An opaque state pointer as its header.
template <class St>
inline Header* header(St* p) noexcept { return reinterpret_cast<Header*>(p); }
template <class St>
inline const Header* header(const St* p) noexcept { return reinterpret_cast<const Header*>(p); }

inline std::uint32_t state_id(const void* p) noexcept {
  std::uint32_t id;
  std::memcpy(&id, p, sizeof id);
  return id;
}

enum class Shape { RealArb, CplxArb, RealBq, CplxBq };
constexpr bool is_cplx(Shape s) noexcept { return s == Shape::CplxArb || s == Shape::CplxBq; }
constexpr bool is_bq(Shape s) noexcept { return s == Shape::RealBq || s == Shape::CplxBq; }

// Kinds 05 and up carry integer data and a second work buffer.
constexpr bool has_work2(int kind) noexcept { return kind >= 5; }

inline constexpr std::int64_t kMaxStateBytes = 0x7FFFFFFF;

struct Layout {
  std::int64_t size = 0;   // the reported size
  std::int64_t end = 0;    // one past the last area, from the aligned state start
  std::uint32_t taps = 0, dly = 0, rep = 0, block = 0, one = 0, work = 0, work2 = 0;
};

constexpr std::int64_t up16(std::int64_t b) noexcept { return (b + 15) & ~std::int64_t{15}; }

// n is the order or the number of sections; the areas follow the header in the documented order.
constexpr Layout layout(Shape s, std::int64_t n, int kind) noexcept {
  Layout l;
  const int wmul = has_work2(kind) ? 2 : 1;
  std::int64_t taps = 0, dly = 0, rep = 0, block = 0, one = 0, work = 0;
  switch (s) {
    case Shape::RealArb:
      taps = (8 * n + 19) & ~std::int64_t{15}; dly = (4 * n + 19) & ~std::int64_t{15};
      rep = 16 * (n + 1); block = 16 * (n + 3); work = 4096;
      l.size = 32 * n + 168 + taps + dly + wmul * work;
      break;
    case Shape::CplxArb:
      taps = (16 * n + 23) & ~std::int64_t{15}; dly = (8 * n + 23) & ~std::int64_t{15};
      rep = 32 * (n + 1); block = 64 * (n + 3); one = 32 * (n + 2); work = 8192;
      l.size = 128 * n + 432 + taps + dly + wmul * work;
      break;
    case Shape::RealBq:
      taps = up16(20 * n); dly = up16(8 * n); rep = 48 * n; block = 80 * n; one = 32 * n; work = 4096;
      l.size = 160 * n + 104 + taps + dly + wmul * work;
      break;
    case Shape::CplxBq:
      taps = up16(40 * n); dly = up16(16 * n); rep = 96 * n; block = 192 * n; one = 80 * n; work = 8192;
      l.size = 736 * n + 64 + taps + dly + wmul * work;
      break;
  }
  if (l.size > kMaxStateBytes) return l;   // not laid out; the caller refuses it
  std::int64_t at = sizeof(Header);
  const auto next = [&at](std::int64_t bytes) { const auto o = static_cast<std::uint32_t>(at); at += bytes; return o; };
  l.taps = next(taps);
  l.dly = next(dly);
  l.rep = next(rep);
  l.block = next(block);
  if (one) l.one = next(one);
  l.work = next(work);
  if (wmul == 2) l.work2 = next(work);
  l.end = at;
  return l;
}

inline std::int64_t state_size(Shape s, std::int64_t n, int kind) noexcept { return layout(s, n, kind).size; }

// ---- normalisation and tables ------------------------------------------------------------------------

// Complex products of the table builders: real (pr*qr) + ((-pi)*qi), imaginary (pr*qi) + (pi*qr).
struct C { float r, i; };

// Stores four complex coefficients in the complex row layout: c0r c0i c1r c1i -c0i c0r -c1i c1r, then
// the same for c2, c3. A value v times two coefficients is then vr * (first four) + vi * (next four).
inline void put_row(float* row, const C (&c)[4]) noexcept {
  for (int h = 0; h < 2; ++h) {
    const C a = c[2 * h], b = c[2 * h + 1];
    float* p = row + 8 * h;
    p[0] = a.r; p[1] = a.i; p[2] = b.r; p[3] = b.i;
    p[4] = -a.i; p[5] = a.r; p[6] = -b.i; p[7] = b.r;
  }
}

// bk' four times each, and for complex taps (re, re, re, re, -im, im, -im, im).
inline void put_rep(float* rep, float t) noexcept { for (int j = 0; j < 4; ++j) rep[j] = t; }
inline void put_rep(float* rep, C t) noexcept {
  for (int j = 0; j < 4; ++j) rep[j] = t.r;
  rep[4] = -t.i; rep[5] = t.i; rep[6] = -t.i; rep[7] = t.i;
}

// A leading tap that compares equal to 0, a NaN counting as equal; complex: both parts. Either
// precision.
template <class T>
inline bool zero_or_nan(T x) noexcept {
  if constexpr (detail::is_complex_v<T>) return zero_or_nan(x.re) && zero_or_nan(x.im);
  else return !(x < T{0} || x > T{0});
}

// Real arbitrary order: taps b0..bN, a0..aN.
inline OlkStatus ownsIIRSetTaps_32f(const Olk32f* pTaps, Header* h) noexcept {
  const std::int64_t n = h->dly_len;
  if (zero_or_nan(load_at(pTaps, n + 1))) return olkStatusDivideByZero;
  const float a0 = load_at(pTaps, n + 1);
  const float inv = 1.0f / a0;
  float* t = area(h, h->taps);
  float* rep = area(h, h->rep);
  for (std::int64_t k = 0; k <= n; ++k) t[k] = load_at(pTaps, k) * inv;
  for (std::int64_t k = 1; k <= n; ++k) t[n + k] = load_at(pTaps, n + 1 + k) * inv;
  for (std::int64_t k = 0; k <= n; ++k) put_rep(rep + 4 * k, t[k]);
  if (n == 0) return olkStatusNoError;
  const float ninv = 0.0f - inv;
  // alpha(j) for j = 1..N, and 0 past N (the products with it are still formed).
  const auto alpha = [&](std::int64_t j) { return j <= n ? load_at(pTaps, n + 1 + j) * ninv : 0.0f; };
  const float al1 = alpha(1), al2 = alpha(2), al3 = alpha(3);
  float* tab = area(h, h->block);
  for (std::int64_t k = 0; k < n; ++k) {
    float* r = tab + 4 * k;
    const float c0 = alpha(k + 1);
    float c1 = al1 * c0;
    if (k + 2 <= n) c1 = c1 + alpha(k + 2);
    float c2 = (c1 * al1) + (c0 * al2);
    if (k + 3 <= n) c2 = c2 + alpha(k + 3);
    float c3 = ((c2 * al1) + (c1 * al2)) + (c0 * al3);
    if (k + 4 <= n) c3 = c3 + alpha(k + 4);
    r[0] = c0; r[1] = c1; r[2] = c2; r[3] = c3;
  }
  const float h1 = tab[0], h2 = tab[1], h3 = tab[2];
  float* r = tab + 4 * n;
  const float rows[3][4] = {{1.0f, h1, h2, h3}, {0.0f, 1.0f, h1, h2}, {0.0f, 0.0f, 1.0f, h1}};
  std::memcpy(r, rows, sizeof rows);
  return olkStatusNoError;
}

inline C cmul(C p, C q) noexcept { return {(p.r * q.r) + ((-p.i) * q.i), (p.r * q.i) + (p.i * q.r)}; }

// Complex arbitrary order.
inline OlkStatus ownsIIRSetTaps_32fc(const Olk32fc* pTaps, Header* h) noexcept {
  const std::int64_t n = h->dly_len;
  if (zero_or_nan(load_at(pTaps, n + 1))) return olkStatusDivideByZero;
  const Olk32fc a0 = load_at(pTaps, n + 1);
  const double ar = a0.re, ai = a0.im;
  const double m = 1.0 / ((ar * ar) + (ai * ai));
  const double cr = ar * m, ci = (-ai) * m;
  const auto norm = [&](Olk32fc x) {
    const double tr = x.re, ti = x.im;
    return C{static_cast<float>((tr * cr) + ((-ti) * ci)), static_cast<float>((ti * cr) + (tr * ci))};
  };
  C* t = area<C>(h, h->taps);
  t[0] = norm(load_at(pTaps, 0));
  for (std::int64_t k = 1; k <= n; ++k) { t[k] = norm(load_at(pTaps, k)); t[n + k] = norm(load_at(pTaps, n + 1 + k)); }
  float* rep = area(h, h->rep);
  for (std::int64_t k = 0; k <= n; ++k) put_rep(rep + 8 * k, t[k]);
  float* one = area(h, h->one);
  one[0] = t[0].r; one[1] = t[0].r; one[2] = -t[0].i; one[3] = t[0].i;
  for (std::int64_t k = 1, g = 0; k <= n; k += 2, ++g) {
    float* p = one + 4 + 16 * g;
    const C b0 = t[k], a0n = t[n + k];
    const bool pair = k + 1 <= n;
    const C b1 = pair ? t[k + 1] : C{0.0f, 0.0f}, a1n = pair ? t[n + k + 1] : C{0.0f, 0.0f};
    const float v[16] = {b0.r, b0.r, b1.r, b1.r, -b0.i, b0.i, -b1.i, b1.i,
                         -a0n.r, -a0n.i, -a1n.r, -a1n.i, a0n.i, -a0n.r, a1n.i, -a1n.r};
    for (int j = 0; j < 16; ++j) if (pair || j % 4 < 2) p[j] = v[j];
  }
  if (n == 0) return olkStatusNoError;
  const auto alpha = [&](std::int64_t j) { return j <= n ? C{-t[n + j].r, -t[n + j].i} : C{0.0f, 0.0f}; };
  const C al1 = alpha(1), al2 = alpha(2), al3 = alpha(3);
  // p*q expanded; the real part of a product p*q adds (pr*qr) then ((-pi)*qi).
  const auto acc = [](C s, C p, C q) { return C{(s.r + (p.r * q.r)) + ((-p.i) * q.i), (s.i + (q.i * p.r)) + (q.r * p.i)}; };
  float* tab = area(h, h->block);
  for (std::int64_t k = 0; k < n; ++k) {
    const C c0 = alpha(k + 1);
    C c1 = cmul(al1, c0);
    if (k + 2 <= n) c1 = {c1.r + alpha(k + 2).r, c1.i + alpha(k + 2).i};
    C c2 = acc(cmul(al1, c1), al2, c0);
    if (k + 3 <= n) c2 = {c2.r + alpha(k + 3).r, c2.i + alpha(k + 3).i};
    C c3 = acc(acc(cmul(al1, c2), al2, c1), al3, c0);
    if (k + 4 <= n) c3 = {c3.r + alpha(k + 4).r, c3.i + alpha(k + 4).i};
    put_row(tab + 16 * k, {c0, c1, c2, c3});
  }
  const C h1{tab[0], tab[1]}, h2{tab[2], tab[3]}, h3{tab[8], tab[9]};
  put_row(tab + 16 * n, {C{1.0f, 0.0f}, h1, h2, h3});
  return olkStatusNoError;
}

// Sections: b0, b1, b2, a0, a1, a2 each. Every section is checked before anything is stored, so a
// rejected set leaves the state as it was.

template <class T>
inline bool sections_valid(const T* pTaps, std::int64_t m) noexcept {
  for (std::int64_t s = 0; s < m; ++s)
    if (zero_or_nan(load_at(pTaps, 6 * s + 3)) || zero_or_nan(load_at(pTaps, 6 * s))) return false;
  return true;
}

// The normalised taps and tables of a real cascade, without the zero checks (the stateless cascade,
// whose a0 is a power of two, accepts b0 = 0).
inline void build_bq_32f(const Olk32f* pTaps, Header* h) noexcept {
  const std::int64_t m = h->num_bq;
  float* t = area(h, h->taps);
  for (std::int64_t s = 0; s < m; ++s) {
    const float* q = pTaps + 6 * s;
    const float inv = 1.0f / load_at(q, 3);
    float* u = t + 5 * s;
    const int src[5] = {0, 1, 2, 4, 5};
    for (int k = 0; k < 5; ++k) u[k] = load_at(q, src[k]) * inv;
  }
  float* rep = area(h, h->rep);
  float* one = area(h, h->one);
  float* tab = area(h, h->block);
  for (std::int64_t s = 0; s < m; ++s) {
    const float* q = pTaps + 6 * s;
    const float* u = t + 5 * s;
    const float inv = 1.0f / load_at(q, 3);
    const float a1 = load_at(q, 4) * (0.0f - inv), a2 = load_at(q, 5) * (0.0f - inv);
    for (int k = 0; k < 3; ++k) put_rep(rep + 12 * s + 4 * k, u[k]);
    const float o[8] = {u[0], u[1], u[2], 0.0f, a1, a2, 0.0f, 0.0f};
    std::memcpy(one + 8 * s, o, sizeof o);
    const float h1 = a1, h2 = (a1 * a1) + a2, h3 = (a2 * a1) + (a1 * h2), h4 = (a2 * h2) + (a1 * h3);
    const float g0 = a2, g1 = a1 * a2, g2 = (a2 * a2) + (a1 * g1), g3 = (a2 * g1) + (g2 * a1);
    const float rows[20] = {h1, h2, h3, h4, g0, g1, g2, g3, 1.0f, h1, h2, h3,
                            0.0f, 1.0f, h1, h2, 0.0f, 0.0f, 1.0f, h1};
    std::memcpy(tab + 20 * s, rows, sizeof rows);
  }
}

inline OlkStatus ownsIIRSetTaps_BiQuad_32f(const Olk32f* pTaps, Header* h) noexcept {
  if (!sections_valid(pTaps, h->num_bq)) return olkStatusDivideByZero;
  build_bq_32f(pTaps, h);
  return olkStatusNoError;
}

inline OlkStatus ownsIIRSetTaps_BiQuad_32fc(const Olk32fc* pTaps, Header* h) noexcept {
  const std::int64_t m = h->num_bq;
  if (!sections_valid(pTaps, m)) return olkStatusDivideByZero;
  const auto normalise = [](const Olk32fc* q, C* u) {
    const double ar = load_at(q, 3).re, ai = load_at(q, 3).im;
    const float sq = static_cast<float>((ar * ar) + (ai * ai));
    const float inv = 1.0f / sq;
    const float cr = load_at(q, 3).re * inv, ci = (0.0f - load_at(q, 3).im) * inv;
    const int src[5] = {0, 1, 2, 4, 5};
    for (int k = 0; k < 5; ++k) {
      const float tr = load_at(q, src[k]).re, ti = load_at(q, src[k]).im;
      u[k] = {(tr * cr) + ((-ti) * ci), (ti * cr) + (tr * ci)};
    }
  };
  C* t = area<C>(h, h->taps);
  for (std::int64_t s = 0; s < m; ++s) normalise(pTaps + 6 * s, t + 5 * s);
  float* rep = area(h, h->rep);
  float* one = area(h, h->one);
  float* tab = area(h, h->block);
  // Left to right: the real part adds (pr*qr) then subtracts (pi*qi); the imaginary part adds
  // (pr*qi) and (pi*qr), a second product's as (pi*qr) then (pr*qi).
  const auto mul = [](C p, C q) { return C{(p.r * q.r) - (p.i * q.i), (p.r * q.i) + (p.i * q.r)}; };
  const auto madd = [](C s, C p, C q) { return C{(s.r + (p.r * q.r)) - (p.i * q.i), (s.i + (p.i * q.r)) + (p.r * q.i)}; };
  for (std::int64_t s = 0; s < m; ++s) {
    C u[5];
    normalise(pTaps + 6 * s, u);
    for (int k = 0; k < 3; ++k) put_rep(rep + 24 * s + 8 * k, u[k]);
    const C a1{-u[3].r, -u[3].i}, a2{-u[4].r, -u[4].i};
    const C m11 = mul(a1, a1);
    const C h1 = a1, h2{m11.r + a2.r, m11.i + a2.i};
    const C h3 = madd(mul(a2, a1), a1, h2), h4 = madd(mul(a2, h2), a1, h3);
    const C g1 = mul(a1, a2), g2 = madd(mul(a2, a2), a1, g1), g3 = madd(mul(a2, g1), a1, g2);
    float* r = tab + 48 * s;
    put_row(r, {h1, h2, h3, h4});
    put_row(r + 16, {a2, g1, g2, g3});
    put_row(r + 32, {C{1.0f, 0.0f}, h1, h2, h3});
    const float o[20] = {u[0].r, u[0].i, -u[0].i, u[0].r, u[1].r, u[1].i, u[2].r, u[2].i,
                         -u[1].i, u[1].r, -u[2].i, u[2].r, a1.r, a1.i, a2.r, a2.i, -a1.i, a1.r, -a2.i, a2.r};
    std::memcpy(one + 20 * s, o, sizeof o);
  }
  return olkStatusNoError;
}

// ---- delay line -----------------------------------------------------------------------------------------

// Copies delay-length elements of the state's tap type (4, 8 or 16 bytes), or zeros.
template <class E>
inline OlkStatus set_dly(Header* h, const E* pDlyLine) noexcept {
  const std::int64_t n = h->dly_len;
  E* d = area<E>(h, h->dly);
  if (n == 0) return olkStatusNoError;
  if (pDlyLine) std::memmove(d, pDlyLine, static_cast<std::size_t>(n) * sizeof(E));
  else std::memset(d, 0, static_cast<std::size_t>(n) * sizeof(E));
  return olkStatusNoError;
}

template <class E>
inline void get_dly(const Header* h, E* pDlyLine) noexcept {
  const std::int64_t n = h->dly_len;
  if (n) std::memmove(pDlyLine, area<E>(h, h->dly), static_cast<std::size_t>(n) * sizeof(E));
}

// ---- construction ---------------------------------------------------------------------------------------

// The library's memory; tests substitute a policy that fails.
struct LibraryAlloc {
  static void* allocate(std::int64_t bytes) noexcept { return olksMalloc_8s(static_cast<int>(bytes)); }
};

// What the tap type decides of a state: its layout and how its taps are set (by the kind of state:
// sections, or arbitrary order). The double-precision tap types have theirs in iir64_kernels.hpp.
template <class Tap> struct tap_traits;
template <> struct tap_traits<Olk32f> {
  static Layout layout(Shape s, std::int64_t n, int kind) noexcept { return iir::layout(s, n, kind); }
  static OlkStatus set_taps(const Olk32f* t, Header* h) noexcept { return h->num_bq ? ownsIIRSetTaps_BiQuad_32f(t, h) : ownsIIRSetTaps_32f(t, h); }
};
template <> struct tap_traits<Olk32fc> {
  static Layout layout(Shape s, std::int64_t n, int kind) noexcept { return iir::layout(s, n, kind); }
  static OlkStatus set_taps(const Olk32fc* t, Header* h) noexcept { return h->num_bq ? ownsIIRSetTaps_BiQuad_32fc(t, h) : ownsIIRSetTaps_32fc(t, h); }
};

template <class Tap>
inline OlkStatus get_state_size(Shape s, std::int64_t n, int* pBufferSize, int kind) noexcept {
  const std::int64_t size = tap_traits<Tap>::layout(s, n, kind).size;
  if (size > kMaxStateBytes) return olkStatusNotEnoughMemory;
  store_at(pBufferSize, 0, static_cast<int>(size));
  return olkStatusNoError;
}

// Fills the header and the delay line (d[N] = 0 for arbitrary order); the taps are left to the caller.
template <Shape S, class Tap>
inline void lay_out(Header* h, std::int64_t n, const Tap* pDlyLine, int kind, const Layout& l) noexcept {
  *h = Header{};
  h->id = kind_id(kind);
  h->taps = l.taps; h->dly = l.dly; h->rep = l.rep; h->block = l.block; h->one = l.one;
  h->work = l.work; h->work2 = l.work2;
  h->dly_len = static_cast<std::uint32_t>(is_bq(S) ? 2 * n : n);
  h->num_bq = static_cast<std::uint32_t>(is_bq(S) ? n : 0);
  h->owned = 0;
  set_dly<Tap>(h, pDlyLine);
  if constexpr (!is_bq(S)) {
    if (n > 0) { Tap zero{}; std::memcpy(area<Tap>(h, h->dly) + n, &zero, sizeof zero); }   // d[N] = 0
  }
}

// Lays the state out at pBuf's next 16-byte boundary, sets the delay line and the taps; returns the
// taps status. Either tap precision.
template <Shape S, class Tap>
inline OlkStatus init(void** ppState, const Tap* pTaps, std::int64_t n, const Tap* pDlyLine, Olk8u* pBuf, int kind) noexcept {
  const Layout l = tap_traits<Tap>::layout(S, n, kind);
  if (l.size > kMaxStateBytes) return olkStatusNotEnoughMemory;
  const auto addr = (reinterpret_cast<std::uintptr_t>(pBuf) + 15) & ~std::uintptr_t{15};
  auto* h = reinterpret_cast<Header*>(addr);
  store_at(ppState, 0, static_cast<void*>(h));
  lay_out<S>(h, n, pDlyLine, kind, l);
  return tap_traits<Tap>::set_taps(pTaps, h);
}

template <Shape S, class Alloc = LibraryAlloc, class Tap>
inline OlkStatus init_alloc(void** ppState, const Tap* pTaps, std::int64_t n, const Tap* pDlyLine, int kind) noexcept {
  const Layout l = tap_traits<Tap>::layout(S, n, kind);
  if (l.size > kMaxStateBytes) return olkStatusNotEnoughMemory;
  void* mem = Alloc::allocate(l.size);
  if (mem == nullptr) return olkStatusNotEnoughMemory;
  void* st = nullptr;
  const OlkStatus status = init<S>(&st, pTaps, n, pDlyLine, static_cast<Olk8u*>(mem), kind);
  static_cast<Header*>(st)->owned = 1;
  // Library blocks are 32-byte aligned, so the state starts at the block itself and Free releases it.
  store_at(ppState, 0, st);
  return status;
}

// Integer taps times 2^-tapsFactor (tapsFactor clamped to -96..126 by the conversion), in a temporary
// block of count taps (real or complex) that is released on every path; f runs on the converted taps
// and its status is returned. -9 when the block cannot be had (nothing else happens then).
template <class Alloc = LibraryAlloc, class Int, class F>
inline OlkStatus with_float_taps(const Int* pTaps, std::int64_t count, int tapsFactor, F f) noexcept {
  constexpr std::int64_t parts_per = std::is_same_v<Int, Olk32sc> ? 2 : 1;
  const std::int64_t parts = count * parts_per;
  if (parts * 4 > kMaxStateBytes) return olkStatusNotEnoughMemory;
  void* block = Alloc::allocate(parts * 4);
  if (block == nullptr) return olkStatusNotEnoughMemory;
  olksConvert_32s32f_Sfs(reinterpret_cast<const Olk32s*>(pTaps), static_cast<Olk32f*>(block), static_cast<int>(parts), tapsFactor);
  using Tap = std::conditional_t<parts_per == 2, Olk32fc, Olk32f>;
  const OlkStatus st = f(static_cast<const Tap*>(block));
  olksFree(block);
  return st;
}

}  // namespace olks::iir
