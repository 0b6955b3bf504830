// Two-band wavelet filter banks: delay rings, analysis (forward) and synthesis (inverse) bands and their
// block kernels. Internal; nothing here is exported.
//
// Forward band (taps h, L taps, offset d): out[k] = sum_j h[j] x[2k - d - j], x preceded by the delay
// line. Inverse band (taps g, offset d, e = d or 1 for d = -1): y[t] = sum of g[j] s[(t - j - e) / 2]
// over the j with t - j - e even; the high band adds to the low band's outputs.
// Arithmetic per output, fixed per path (tests compare bits):
//   per-sample part (first outputs of a piece, from the history ring): double sum, oldest sample first,
//     rounded once (inverse high band: that value added to pDst in single precision);
//   kernel scalar outputs: forward double sum newest sample first; inverse double sum oldest first (the
//     high band starting from pDst), rounded once;
//   kernel vector outputs: products rounded to single; forward two single partial sums over the taps of
//     each parity (j = L-1 mod 2, then j = L mod 2, ascending), added; inverse one single sum in ascending
//     tap index (L = 5 even outputs: (g2 s[m-1] + g4 s[m-2]) + g0 s[m]), the high band then adding pDst;
//   L = 1: one single product.
// The kernels compute single outputs until the destination is 16-byte aligned; then the forward kernel
// takes 4 outputs per vector block except the last 1-4 (all scalar when fewer than 5 remain), the
// inverse kernel 8 per block except the last 1-8. Forward and inverse-low blocks of long calls
// (kWTStreamOutputs) use non-temporal stores, closed by one sfence before the kernel returns.
// Path::Scalar runs the same split with a scalar body of each block rule, so both paths store the
// same bits. The caller's vectors (samples, bands, taps, delay lines) are read and written by byte
// copies and unaligned loads; the aligned stores run only once the destination is 16-byte aligned, so
// a vector at any byte address is accepted (one off its element's alignment never gets there: every
// output of it is a kernel scalar output).
#pragma once

#include <emmintrin.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"

namespace olks::xform {

using detail::load_at;
using detail::Path;
using detail::store_at;

// Every block of a band is taken through an allocator object, so tests can fail any one of them.
// get(bytes) returns zero-filled memory or null; put releases it (null ignored).

// ---- ring ---------------------------------------------------------------------------------------------

struct WTRing {
  float* buf;  // 2 * len values: every sample at index and at index + len
  std::int32_t len;
  std::int32_t index;  // oldest sample, and where the next one goes
};

inline void ring_push(WTRing& r, float v) noexcept {
  r.buf[r.index] = v;
  r.buf[r.index + r.len] = v;
  r.index = r.index + 1 == r.len ? 0 : r.index + 1;
}
inline const float* ring_newest(const WTRing& r, std::int32_t k) noexcept { return r.buf + r.index + r.len - k; }
inline const float* ring_oldest(const WTRing& r) noexcept { return r.buf + r.index; }
// From at least len new samples ending at src_end: the last len of them.
inline void ring_refill(WTRing& r, const float* src_end) noexcept {
  std::memcpy(r.buf, src_end - r.len, static_cast<std::size_t>(r.len) * sizeof(float));
  std::memcpy(r.buf + r.len, src_end - r.len, static_cast<std::size_t>(r.len) * sizeof(float));
  r.index = 0;
}
inline bool ring_ok(const WTRing* r) noexcept {
  return r != nullptr && r->buf != nullptr && r->len >= 1 && r->index >= 0 && r->index < r->len;
}

template <class A>
WTRing* ring_new(A& a, std::int64_t len) noexcept {
  auto* r = static_cast<WTRing*>(a.get(sizeof(WTRing)));
  if (r == nullptr) return nullptr;
  r->buf = static_cast<float*>(a.get(2 * static_cast<std::size_t>(len) * sizeof(float)));
  if (r->buf == nullptr) { a.put(r); return nullptr; }
  r->len = static_cast<std::int32_t>(len);  // the buffer of 2 len floats fits the allocation range
  r->index = 0;
  return r;
}
template <class A>
void ring_free(A& a, WTRing* r) noexcept {
  if (r == nullptr) return;
  a.put(r->buf);
  a.put(r);
}

template <class A>
float* floats_new(A& a, std::int64_t n) noexcept { return static_cast<float*>(a.get(static_cast<std::size_t>(n) * sizeof(float))); }

// A taps record of either band (len, the caller's taps, one kernel table of table_len floats), or null
// with nothing left taken. The caller fills the table.
template <class Taps, class A>
Taps* taps_new(A& a, const float* h, std::int32_t L, std::int64_t table_len, float* Taps::*table) noexcept {
  auto* t = static_cast<Taps*>(a.get(sizeof(Taps)));
  if (t == nullptr) return nullptr;
  t->len = L;
  t->taps = floats_new(a, L);
  t->*table = floats_new(a, table_len);
  if (t->taps == nullptr || t->*table == nullptr) {
    a.put(t->taps);
    a.put(t->*table);
    a.put(t);
    return nullptr;
  }
  std::memcpy(t->taps, h, static_cast<std::size_t>(L) * sizeof(float));
  return t;
}
template <class Taps, class A>
void taps_free(A& a, Taps* t, float* Taps::*table) noexcept {
  if (t == nullptr) return;
  a.put(t->taps);
  a.put(t->*table);
  a.put(t);
}

// A band of either kind and its filter, or null with nothing left taken (the allocator's blocks come
// zeroed: the caller fills them). The caller builds the rest and frees a partly built band with
// band_free, which also takes null.
template <class Band, class A>
Band* band_new(A& a) noexcept {
  auto* b = static_cast<Band*>(a.get(sizeof(Band)));
  if (b == nullptr) return nullptr;
  using Filter = std::remove_pointer_t<decltype(b->filter)>;
  if ((b->filter = static_cast<Filter*>(a.get(sizeof(Filter)))) == nullptr) {
    a.put(b);
    return nullptr;
  }
  return b;
}
// parts(filter) frees the filter's own tables and rings.
template <class Band, class A, class Parts>
void band_free(A& a, Band* b, Parts parts) noexcept {
  if (b == nullptr) return;
  if (auto* f = b->filter) {
    parts(*f);
    a.put(f);
  }
  ring_free(a, b->offs);
  a.put(b);
}

// ---- forward band -------------------------------------------------------------------------------------

struct WTFwdTaps {
  std::int32_t len;
  float* taps;   // h[0..L), the caller's order
  float* pairs;  // 4 * ceil(L/2): h[k], h[k-1], h[k], h[k-1] for k = L-1, L-3, ...; odd L: h[0], 0, h[0], 0
};
struct WTFwdFilter {
  WTFwdTaps* taps;
  WTRing* hist;  // the last L samples
  std::int32_t L;
  float* rev;  // r[i] = h[L-1-i]
  std::int32_t f;  // 0: the next sample gives an output
};
struct WTFwdBand {
  WTFwdFilter* filter;
  WTRing* offs;  // d samples, for d >= 1
};

inline std::int32_t fwd_dly_len(const WTFwdBand& b) noexcept {
  const std::int64_t d = b.offs ? b.offs->len : 0, n = std::int64_t{b.filter->L} - b.filter->f - 1 + d;
  return static_cast<std::int32_t>(n > 0 ? n : 0);
}

template <class A>
void fwd_band_free(A& a, WTFwdBand* b) noexcept {
  band_free(a, b, [&](WTFwdFilter& f) {
    taps_free(a, f.taps, &WTFwdTaps::pairs);
    ring_free(a, f.hist);
    a.put(f.rev);
  });
}

template <class A>
WTFwdBand* fwd_band_init(A& a, const float* h, std::int32_t L, std::int32_t d) noexcept {
  auto* b = band_new<WTFwdBand>(a);
  if (b == nullptr) return nullptr;
  const auto fail = [&] { fwd_band_free(a, b); return static_cast<WTFwdBand*>(nullptr); };
  auto* f = b->filter;
  const std::int64_t groups = (static_cast<std::int64_t>(L) + 1) / 2;
  auto* t = f->taps = taps_new<WTFwdTaps>(a, h, L, 4 * groups, &WTFwdTaps::pairs);
  if (t == nullptr) return fail();
  const float* ht = t->taps;  // the caller's taps, copied
  for (std::int64_t g = 0; g < groups; ++g) {
    const std::int64_t k = L - 1 - 2 * g;
    const float hk = ht[k], hk1 = k >= 1 ? ht[k - 1] : 0.0f;
    t->pairs[4 * g] = hk; t->pairs[4 * g + 1] = hk1; t->pairs[4 * g + 2] = hk; t->pairs[4 * g + 3] = hk1;
  }
  if ((f->hist = ring_new(a, L)) == nullptr) return fail();
  f->L = L;
  if ((f->rev = floats_new(a, L)) == nullptr) return fail();
  for (std::int32_t i = 0; i < L; ++i) f->rev[i] = ht[L - 1 - i];
  f->f = d == -1 ? 1 : 0;
  if (d >= 1 && (b->offs = ring_new(a, d)) == nullptr) return fail();
  return b;
}

inline bool fwd_band_ok(const WTFwdBand* b) noexcept {
  if (b == nullptr || b->filter == nullptr) return false;
  const WTFwdFilter& f = *b->filter;
  const WTFwdTaps* t = f.taps;
  if (t == nullptr || t->len < 1 || t->taps == nullptr || t->pairs == nullptr) return false;
  if (!ring_ok(f.hist) || f.rev == nullptr || f.L < 1 || (f.f != 0 && f.f != 1)) return false;
  return b->offs == nullptr || ring_ok(b->offs);
}

// Output i = sum_j h[j] x[2i - j], count outputs (x points at the sample of output 0).
inline float fwd_scalar_out(const float* h, std::int32_t L, const float* x) noexcept {
  double s = 0;
  for (std::int32_t j = 0; j < L; ++j) s += static_cast<double>(h[j]) * static_cast<double>(load_at(x, -j));
  return static_cast<float>(s);
}

// Blocks of calls of 2 MiB of outputs and more bypass the cache (measured faster here); smaller ones stay.
inline constexpr std::ptrdiff_t kWTStreamOutputs = 1 << 19;
inline void fwd_store(float* d, __m128 v, bool nt) noexcept {
  if (nt) _mm_stream_ps(d, v); else _mm_store_ps(d, v);
}

// Vector blocks for outputs [i, end) (a multiple of 4) with L known at compile time: the samples are
// split into even and odd ones per chunk, so tap j reads one contiguous vector. Same sums as the
// general block: two parity partial sums, ascending j, then added.
inline constexpr std::int32_t kFwdFixedMax = 10;

template <int L>
void fwd_blocks(const float* x, float* dst, std::ptrdiff_t i, std::ptrdiff_t end, const float* h, bool nt) noexcept {
  constexpr int Re = (L - 1) / 2, Ro = L / 2, kChunk = 256;
  __m128 hv[L];
  for (int j = 0; j < L; ++j) hv[j] = _mm_set1_ps(h[j]);
  alignas(16) float E[kChunk + Re + 4], O[kChunk + Ro + 4];
  for (std::ptrdiff_t i0 = i; i0 < end; i0 += kChunk) {
    const std::ptrdiff_t nb = std::min<std::ptrdiff_t>(kChunk, end - i0);
    const float* xe = x + 2 * (i0 - Re);      // E[k] = x[2(i0 - Re + k)]
    const float* xo = x + 2 * (i0 - Ro) + 1;  // O[k] = x[2(i0 - Ro + k) + 1]
    // Both from the same loads: O[k] = xe[2k + 1] for odd L, O[k + 1] = xe[2k + 1] for even L.
    constexpr int oshift = L % 2 ? 0 : 1;
    const std::ptrdiff_t ne = nb + Re, no = nb + Ro - 1;
    std::ptrdiff_t k = 0;
    for (; 2 * k + 8 <= 2 * ne && k + 4 + oshift <= no; k += 4) {  // only samples the chunk needs
      const __m128 v0 = _mm_loadu_ps(xe + 2 * k), v1 = _mm_loadu_ps(xe + 2 * k + 4);
      _mm_storeu_ps(E + k, _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0)));
      _mm_storeu_ps(O + k + oshift, _mm_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1)));
    }
    for (std::ptrdiff_t q = k; q < ne; ++q) E[q] = load_at(xe, 2 * q);
    if (oshift) O[0] = load_at(xo, 0);
    for (std::ptrdiff_t q = k + oshift; q < no; ++q) O[q] = load_at(xo, 2 * q);
    for (std::ptrdiff_t b = 0; b < nb; b += 4) {
      __m128 a0 = _mm_setzero_ps(), a1 = _mm_setzero_ps();
      for (int j = 0; j < L; ++j) {
        const __m128 v = j % 2 == 0 ? _mm_loadu_ps(E + b - j / 2 + Re) : _mm_loadu_ps(O + b - (j - 1) / 2 - 1 + Ro);
        const __m128 prod = _mm_mul_ps(hv[j], v);
        if ((j - (L - 1)) % 2 != 0) a1 = _mm_add_ps(a1, prod); else a0 = _mm_add_ps(a0, prod);
      }
      fwd_store(dst + i0 + b, _mm_add_ps(a0, a1), nt);
    }
  }
}

inline void fwd_blocks_fixed(const float* x, float* dst, std::ptrdiff_t i, std::ptrdiff_t end, const float* h,
                             std::int32_t L, bool nt) noexcept {
  switch (L) {
    case 2: fwd_blocks<2>(x, dst, i, end, h, nt); break;
    case 3: fwd_blocks<3>(x, dst, i, end, h, nt); break;
    case 4: fwd_blocks<4>(x, dst, i, end, h, nt); break;
    case 5: fwd_blocks<5>(x, dst, i, end, h, nt); break;
    case 6: fwd_blocks<6>(x, dst, i, end, h, nt); break;
    case 7: fwd_blocks<7>(x, dst, i, end, h, nt); break;
    case 8: fwd_blocks<8>(x, dst, i, end, h, nt); break;
    case 9: fwd_blocks<9>(x, dst, i, end, h, nt); break;
    default: fwd_blocks<10>(x, dst, i, end, h, nt); break;
  }
}

template <Path P>
void fwd_filter_down(const float* x, float* dst, std::ptrdiff_t count, const float* h, std::int32_t L) noexcept {
  const bool nt = count >= kWTStreamOutputs;
  std::ptrdiff_t i = 0;
  for (; i < count && reinterpret_cast<std::uintptr_t>(dst + i) % 16 != 0; ++i) store_at(dst, i, fwd_scalar_out(h, L, x + 2 * i));
  const std::ptrdiff_t rem = count - i;
  if (rem >= 5) {
    const std::ptrdiff_t t = rem % 4 == 0 ? 4 : rem % 4, end = count - t;
    for (; i < end; i += 4) {
      if constexpr (P == Path::Simd) {
        if (L <= kFwdFixedMax) {  // the whole run of blocks at once, taps held in registers
          fwd_blocks_fixed(x, dst, i, end, h, L, nt);
          i = end;
          break;
        }
        // Tap j reads x[2(i+q) - j]: the even lanes of eight samples from x + 2i - j.
        const auto v = [&](std::int32_t j) {
          const float* p = x + 2 * i - j;
          return _mm_shuffle_ps(_mm_loadu_ps(p), _mm_loadu_ps(p + 4), _MM_SHUFFLE(2, 0, 2, 0));
        };
        __m128 a0 = _mm_setzero_ps(), a1 = _mm_setzero_ps();  // j = L-1 (mod 2), j = L (mod 2)
        for (std::int32_t j = (L - 1) & 1; j < L; j += 2) a0 = _mm_add_ps(a0, _mm_mul_ps(_mm_set1_ps(h[j]), v(j)));
        for (std::int32_t j = L & 1; j < L; j += 2) a1 = _mm_add_ps(a1, _mm_mul_ps(_mm_set1_ps(h[j]), v(j)));
        fwd_store(dst + i, _mm_add_ps(a0, a1), nt);
      } else {
        for (std::ptrdiff_t k = i; k < i + 4; ++k) {
          float a0 = 0.0f, a1 = 0.0f;
          for (std::int32_t j = 0; j < L; ++j) {
            const float prod = h[j] * load_at(x, 2 * k - j);
            if ((j - (L - 1)) % 2 != 0) a1 = a1 + prod; else a0 = a0 + prod;
          }
          store_at(dst, k, a0 + a1);
        }
      }
    }
    if constexpr (P == Path::Simd) if (nt) _mm_sfence();
  }
  for (; i < count; ++i) store_at(dst, i, fwd_scalar_out(h, L, x + 2 * i));
}

// One piece x[0..c) through the filter; returns the outputs written.
template <Path P>
std::ptrdiff_t fwd_filter_piece(WTFwdFilter& F, const float* x, std::ptrdiff_t c, float* out) noexcept {
  if (c <= 0) return 0;
  const std::int32_t L = F.L;
  const std::ptrdiff_t s = std::min<std::ptrdiff_t>(L - ((L % 2) ^ F.f), c);
  std::ptrdiff_t n = 0;
  for (std::ptrdiff_t i = 0; i < s; ++i) {
    ring_push(*F.hist, load_at(x, i));
    if (F.f == 0) {
      const float* w = ring_newest(*F.hist, L);
      double acc = 0;
      for (std::int32_t k = 0; k < L; ++k) acc += static_cast<double>(F.rev[k]) * static_cast<double>(w[k]);
      store_at(out, n++, static_cast<float>(acc));
    }
    F.f ^= 1;
  }
  if (c > s) {
    const std::ptrdiff_t count = (c - s + 1) / 2;
    const float* h = F.taps->taps;
    if (L == 1) {
      for (std::ptrdiff_t k = 0; k < count; ++k) store_at(out, n + k, h[0] * load_at(x, s + 2 * k));
    } else {
      fwd_filter_down<P>(x + s, out + n, count, h, L);
    }
    n += count;
    ring_refill(*F.hist, x + c);
    if ((c - s) % 2) F.f ^= 1;
  }
  return n;
}

// n input samples; returns the outputs written.
template <Path P>
std::ptrdiff_t fwd_band_run(WTFwdBand& b, const float* src, std::ptrdiff_t n, float* dst) noexcept {
  std::ptrdiff_t w = 0;
  if (WTRing* o = b.offs) {
    const std::ptrdiff_t d = o->len, m = std::min<std::ptrdiff_t>(d, n);
    w += fwd_filter_piece<P>(*b.filter, ring_oldest(*o), m, dst);
    w += fwd_filter_piece<P>(*b.filter, src, n - m, dst + w);
    if (n >= d) ring_refill(*o, src + n);
    else for (std::ptrdiff_t i = 0; i < n; ++i) ring_push(*o, load_at(src, i));
  } else {
    w = fwd_filter_piece<P>(*b.filter, src, n, dst);
  }
  return w;
}

inline void fwd_band_set_dly(WTFwdBand& b, const float* D) noexcept {
  WTFwdFilter& F = *b.filter;
  const std::int32_t kh = F.L - F.f - 1;
  for (std::int32_t i = 0; i < kh; ++i) ring_push(*F.hist, load_at(D, i));
  if (WTRing* o = b.offs) {
    const float* from = D + (kh > 0 ? kh : 0);
    std::memcpy(o->buf, from, static_cast<std::size_t>(o->len) * sizeof(float));
    std::memcpy(o->buf + o->len, from, static_cast<std::size_t>(o->len) * sizeof(float));
    o->index = 0;
  }
}

inline void fwd_band_get_dly(const WTFwdBand& b, float* D) noexcept {
  const WTFwdFilter& F = *b.filter;
  const std::int32_t kh = F.L - F.f - 1;
  if (kh > 0) std::memcpy(D, ring_newest(*F.hist, kh), static_cast<std::size_t>(kh) * sizeof(float));
  if (const WTRing* o = b.offs)
    std::memcpy(D + (kh > 0 ? kh : 0), ring_oldest(*o), static_cast<std::size_t>(o->len) * sizeof(float));
}

// ---- inverse band -------------------------------------------------------------------------------------

struct WTInvTaps {
  std::int32_t len;
  float* taps;  // g[0..L)
  float* quad;  // 8 * ceil(L/2): g[L-1] .. g[0] four times each, then four zeros for odd L
};
struct WTInvFilter {
  WTInvTaps* taps;
  WTRing* ring;  // the last nEven inputs
  std::int32_t L;
  std::int32_t p;   // 0: the next input gives its even then its odd output; 1: odd output first
  float* even;  // e[nEven-1-k] = g[2k]
  std::int32_t nEven;
  float* odd;   // o[nOdd-1-k] = g[2k+1]; null when nOdd is 0
  std::int32_t nOdd;
};
struct WTInvBand {
  WTInvFilter* filter;
  WTRing* offs;  // R = floor(d/2) inputs, for R >= 1
};

inline std::int32_t inv_k(const WTInvFilter& F) noexcept { return static_cast<std::int32_t>((std::int64_t{F.L} + F.p - 1) / 2); }
inline std::int32_t inv_dly_len(const WTInvBand& b) noexcept { return inv_k(*b.filter) + (b.offs ? b.offs->len : 0); }

template <class A>
void inv_band_free(A& a, WTInvBand* b) noexcept {
  band_free(a, b, [&](WTInvFilter& f) {
    taps_free(a, f.taps, &WTInvTaps::quad);
    ring_free(a, f.ring);
    a.put(f.even);
    a.put(f.odd);
  });
}

template <class A>
WTInvBand* inv_band_init(A& a, const float* g, std::int32_t L, std::int32_t d) noexcept {
  auto* b = band_new<WTInvBand>(a);
  if (b == nullptr) return nullptr;
  const auto fail = [&] { inv_band_free(a, b); return static_cast<WTInvBand*>(nullptr); };
  auto* f = b->filter;
  // Counts in 64 bits: L may be any positive int (a table that cannot be had gives null).
  const std::int64_t ne = (std::int64_t{L} + 1) / 2, no = L / 2;
  auto* t = f->taps = taps_new<WTInvTaps>(a, g, L, 8 * ne, &WTInvTaps::quad);
  if (t == nullptr) return fail();
  const float* gt = t->taps;  // the caller's taps, copied
  for (std::int64_t i = 0; i < L; ++i)
    for (int r = 0; r < 4; ++r) t->quad[4 * i + r] = gt[L - 1 - i];
  if ((f->ring = ring_new(a, ne)) == nullptr) return fail();
  f->L = L;
  f->p = (d == -1 || d % 2) ? 1 : 0;
  f->nEven = static_cast<std::int32_t>(ne);
  f->nOdd = static_cast<std::int32_t>(no);
  if ((f->even = floats_new(a, ne)) == nullptr) return fail();
  for (std::int64_t k = 0; k < ne; ++k) f->even[ne - 1 - k] = gt[2 * k];
  if (no > 0) {
    if ((f->odd = floats_new(a, no)) == nullptr) return fail();
    for (std::int64_t k = 0; k < no; ++k) f->odd[no - 1 - k] = gt[2 * k + 1];
  }
  const std::int32_t R = d >= 0 ? d / 2 : 0;
  if (R >= 1 && (b->offs = ring_new(a, R)) == nullptr) return fail();
  return b;
}

inline bool inv_band_ok(const WTInvBand* b) noexcept {
  if (b == nullptr || b->filter == nullptr) return false;
  const WTInvFilter& f = *b->filter;
  const WTInvTaps* t = f.taps;
  if (t == nullptr || t->len < 1 || t->taps == nullptr || t->quad == nullptr) return false;
  if (!ring_ok(f.ring) || f.L < 1 || f.even == nullptr || f.nEven < 1) return false;
  if (f.odd != nullptr && f.nOdd < 1) return false;
  if (f.p != 0 && f.p != 1) return false;
  return b->offs == nullptr || ring_ok(b->offs);
}

// A per-sample output: reversed taps times the n newest ring samples, oldest first, in double.
inline float inv_head_out(const float* rev, std::int32_t n, const WTRing& r) noexcept {
  const float* w = ring_newest(r, n);
  double s = 0;
  for (std::int32_t i = 0; i < n; ++i) s += static_cast<double>(rev[i]) * static_cast<double>(w[i]);
  return static_cast<float>(s);
}

template <bool Add>
inline void inv_put(float* d, float v) noexcept {
  if constexpr (Add) store_at(d, 0, load_at(d, 0) + v); else store_at(d, 0, v);
}

// Kernel scalar output: taps of phase ph (0 even, 1 odd), newest input s (the input of its pair), oldest
// input first; the high band starts from pDst.
template <bool Add>
inline void inv_scalar_out(const float* g, std::int32_t L, int ph, const float* s, float* d) noexcept {
  double acc = Add ? static_cast<double>(load_at(d, 0)) : 0.0;
  const std::int32_t n = ph == 0 ? (L + 1) / 2 : L / 2;
  for (std::int32_t k = n - 1; k >= 0; --k) acc += static_cast<double>(g[2 * k + ph]) * static_cast<double>(load_at(s, -k));
  store_at(d, 0, static_cast<float>(acc));
}

// Kernel vector sum of one output (scalar body of the block rule): single products, ascending taps.
inline float inv_vector_sum(const float* g, std::int32_t L, int ph, const float* s) noexcept {
  if (L == 5 && ph == 0) return (g[2] * load_at(s, -1) + g[4] * load_at(s, -2)) + g[0] * load_at(s, 0);
  const std::int32_t n = ph == 0 ? (L + 1) / 2 : L / 2;
  float acc = 0.0f;
  for (std::int32_t k = 0; k < n; ++k) acc = acc + g[2 * k + ph] * load_at(s, -k);
  return acc;
}

// The same sums for the four consecutive inputs s[0..3], one per lane.
inline __m128 inv_vector_sums(const float* g, std::int32_t L, int ph, const float* s) noexcept {
  const auto prod = [&](std::int32_t j, std::int32_t k) { return _mm_mul_ps(_mm_set1_ps(g[j]), _mm_loadu_ps(s - k)); };
  if (L == 5 && ph == 0) return _mm_add_ps(_mm_add_ps(prod(2, 1), prod(4, 2)), prod(0, 0));
  const std::int32_t n = ph == 0 ? (L + 1) / 2 : L / 2;
  __m128 acc = _mm_setzero_ps();
  for (std::int32_t k = 0; k < n; ++k) acc = _mm_add_ps(acc, prod(2 * k + ph, k));
  return acc;
}

// Vector blocks for outputs [o, end) with L known at compile time: taps broadcast once, held in
// registers; the same sums as inv_vector_sums.
inline constexpr std::int32_t kInvFixedMax = 10;

template <int L, bool Add>
void inv_blocks(const float* s, float* dst, std::ptrdiff_t o, std::ptrdiff_t end, const float* g, bool nt) noexcept {
  constexpr int ne = (L + 1) / 2, no = L / 2;
  __m128 gv[L];
  for (int j = 0; j < L; ++j) gv[j] = _mm_set1_ps(g[j]);
  const bool odd_first = o % 2 != 0;
  for (; o < end; o += 8) {
    const float* m1 = s + o / 2;
    const float* m0 = odd_first ? m1 + 1 : m1;
    __m128 e, od = _mm_setzero_ps();
    if constexpr (L == 5) {
      e = _mm_add_ps(_mm_add_ps(_mm_mul_ps(gv[2], _mm_loadu_ps(m0 - 1)), _mm_mul_ps(gv[4], _mm_loadu_ps(m0 - 2))),
                     _mm_mul_ps(gv[0], _mm_loadu_ps(m0)));
    } else {
      e = _mm_setzero_ps();
      for (int k = 0; k < ne; ++k) e = _mm_add_ps(e, _mm_mul_ps(gv[2 * k], _mm_loadu_ps(m0 - k)));
    }
    for (int k = 0; k < no; ++k) od = _mm_add_ps(od, _mm_mul_ps(gv[2 * k + 1], _mm_loadu_ps(m1 - k)));
    const __m128 a = odd_first ? _mm_unpacklo_ps(od, e) : _mm_unpacklo_ps(e, od);
    const __m128 b = odd_first ? _mm_unpackhi_ps(od, e) : _mm_unpackhi_ps(e, od);
    if constexpr (Add) {
      _mm_store_ps(dst + o, _mm_add_ps(a, _mm_load_ps(dst + o)));
      _mm_store_ps(dst + o + 4, _mm_add_ps(b, _mm_load_ps(dst + o + 4)));
    } else if (nt) {
      _mm_stream_ps(dst + o, a);
      _mm_stream_ps(dst + o + 4, b);
    } else {
      _mm_store_ps(dst + o, a);
      _mm_store_ps(dst + o + 4, b);
    }
  }
}

template <bool Add>
inline void inv_blocks_fixed(const float* s, float* dst, std::ptrdiff_t o, std::ptrdiff_t end, const float* g,
                             std::int32_t L, bool nt) noexcept {
  switch (L) {
    case 2: inv_blocks<2, Add>(s, dst, o, end, g, nt); break;
    case 3: inv_blocks<3, Add>(s, dst, o, end, g, nt); break;
    case 4: inv_blocks<4, Add>(s, dst, o, end, g, nt); break;
    case 5: inv_blocks<5, Add>(s, dst, o, end, g, nt); break;
    case 6: inv_blocks<6, Add>(s, dst, o, end, g, nt); break;
    case 7: inv_blocks<7, Add>(s, dst, o, end, g, nt); break;
    case 8: inv_blocks<8, Add>(s, dst, o, end, g, nt); break;
    case 9: inv_blocks<9, Add>(s, dst, o, end, g, nt); break;
    default: inv_blocks<10, Add>(s, dst, o, end, g, nt); break;
  }
}

// count outputs from phase 0, output o belonging to input s[o / 2] (s points at the first one).
template <Path P, bool Add>
void inv_filter_up(const float* s, float* dst, std::ptrdiff_t count, const float* g, std::int32_t L) noexcept {
  std::ptrdiff_t o = 0;
  for (; o < count && reinterpret_cast<std::uintptr_t>(dst + o) % 16 != 0; ++o)
    inv_scalar_out<Add>(g, L, static_cast<int>(o % 2), s + o / 2, dst + o);
  const std::ptrdiff_t r = count - o;
  if (r >= 1) {
    const std::ptrdiff_t t = 1 + (r - 1) % 8, end = count - t;
    // A block may start at an odd output (after an odd head): every output takes its own phase.
    const bool nt = !Add && count >= 2 * kWTStreamOutputs;
    if constexpr (P == Path::Simd) {
      if (L <= kInvFixedMax && o < end) {
        inv_blocks_fixed<Add>(s, dst, o, end, g, L, nt);
        o = end;
      }
    }
    for (; o < end; o += 8) {
      if constexpr (P == Path::Simd) {
        // Even outputs of inputs m0..m0+3 and odd outputs of inputs m1..m1+3; a block that starts at an
        // odd output pairs the odd output of m with the even output of m + 1.
        const bool odd_first = o % 2 != 0;
        const float* m1 = s + o / 2;
        const float* m0 = odd_first ? m1 + 1 : m1;
        const __m128 e = inv_vector_sums(g, L, 0, m0), od = L >= 2 ? inv_vector_sums(g, L, 1, m1) : _mm_setzero_ps();
        __m128 a = odd_first ? _mm_unpacklo_ps(od, e) : _mm_unpacklo_ps(e, od);
        __m128 b = odd_first ? _mm_unpackhi_ps(od, e) : _mm_unpackhi_ps(e, od);
        if constexpr (Add) {
          _mm_store_ps(dst + o, _mm_add_ps(a, _mm_load_ps(dst + o)));
          _mm_store_ps(dst + o + 4, _mm_add_ps(b, _mm_load_ps(dst + o + 4)));
        } else if (nt) {
          _mm_stream_ps(dst + o, a);
          _mm_stream_ps(dst + o + 4, b);
        } else {
          _mm_store_ps(dst + o, a);
          _mm_store_ps(dst + o + 4, b);
        }
      } else {
        for (std::ptrdiff_t q = o; q < o + 8; ++q) {
          const float v = inv_vector_sum(g, L, static_cast<int>(q % 2), s + q / 2);
          inv_put<Add>(dst + q, v);
        }
      }
    }
    if constexpr (P == Path::Simd && !Add) if (nt) _mm_sfence();
  }
  for (; o < count; ++o) inv_scalar_out<Add>(g, L, static_cast<int>(o % 2), s + o / 2, dst + o);
}

// q outputs from a piece of inputs x; returns the inputs consumed.
template <Path P, bool Add>
std::ptrdiff_t inv_filter_piece(WTInvFilter& F, const float* x, std::ptrdiff_t q, float* out) noexcept {
  if (q <= 0) return 0;
  const std::int32_t L = F.L;
  const std::ptrdiff_t u = std::min<std::ptrdiff_t>(L - (F.p ^ (L % 2)), q);
  std::ptrdiff_t o = 0, in = 0;
  const auto even_out = [&] { inv_put<Add>(out + o++, inv_head_out(F.even, F.nEven, *F.ring)); };
  const auto odd_out = [&] {  // no odd taps (L = 1): the low band stores 0, the high band leaves pDst
    if (F.nOdd) inv_put<Add>(out + o, inv_head_out(F.odd, F.nOdd, *F.ring));
    else if constexpr (!Add) store_at(out, o, 0.0f);
    ++o;
  };
  while (o < u) {
    if (F.p == 0) {
      ring_push(*F.ring, load_at(x, in++));
      even_out();
      if (o == u) { F.p = 1; break; }  // the input is in the ring: its odd output comes next
      odd_out();
    } else {
      odd_out();
      if (o == u) { F.p = 0; break; }  // the input is not taken yet
      ring_push(*F.ring, load_at(x, in++));
      even_out();
    }
  }
  if (q > u) {
    const std::ptrdiff_t rest = q - u;
    const float* g = F.taps->taps;
    if (L == 1) {
      for (std::ptrdiff_t k = 0; k < rest; ++k) {
        if (k % 2 == 0) inv_put<Add>(out + o + k, g[0] * load_at(x, in + k / 2));
        else if constexpr (!Add) store_at(out, o + k, 0.0f);
      }
    } else {
      inv_filter_up<P, Add>(x + in, out + o, rest, g, L);
    }
    in += (rest + 1) / 2;
    ring_refill(*F.ring, x + in);
    if (rest % 2) F.p ^= 1;
  }
  return in;
}

// nOut outputs (even); returns the inputs consumed (nOut / 2).
template <Path P, bool Add>
std::ptrdiff_t inv_band_run(WTInvBand& b, const float* src, float* dst, std::ptrdiff_t nOut) noexcept {
  const std::ptrdiff_t c = nOut / 2;
  if (WTRing* r = b.offs) {
    const std::ptrdiff_t R = r->len, a = std::min<std::ptrdiff_t>(2 * R, nOut);
    inv_filter_piece<P, Add>(*b.filter, ring_oldest(*r), a, dst);
    inv_filter_piece<P, Add>(*b.filter, src, nOut - a, dst + a);
    if (c >= R) ring_refill(*r, src + c);
    else for (std::ptrdiff_t i = 0; i < c; ++i) ring_push(*r, load_at(src, i));
  } else {
    inv_filter_piece<P, Add>(*b.filter, src, nOut, dst);
  }
  return c;
}

inline void inv_band_set_dly(WTInvBand& b, const float* D) noexcept {
  WTInvFilter& F = *b.filter;
  const std::int32_t K = inv_k(F);
  if (K == F.nEven) {
    std::memcpy(F.ring->buf, D, static_cast<std::size_t>(K) * sizeof(float));
    std::memcpy(F.ring->buf + K, D, static_cast<std::size_t>(K) * sizeof(float));
    F.ring->index = 0;
  } else {
    for (std::int32_t i = 0; i < K; ++i) ring_push(*F.ring, load_at(D, i));
  }
  if (WTRing* o = b.offs) {
    std::memcpy(o->buf, D + K, static_cast<std::size_t>(o->len) * sizeof(float));
    std::memcpy(o->buf + o->len, D + K, static_cast<std::size_t>(o->len) * sizeof(float));
    o->index = 0;
  }
}

inline void inv_band_get_dly(const WTInvBand& b, float* D) noexcept {
  const WTInvFilter& F = *b.filter;
  const std::int32_t K = inv_k(F);
  if (K > 0) std::memcpy(D, ring_newest(*F.ring, K), static_cast<std::size_t>(K) * sizeof(float));
  if (const WTRing* o = b.offs) std::memcpy(D + K, ring_oldest(*o), static_cast<std::size_t>(o->len) * sizeof(float));
}

}  // namespace olks::xform
