// Single-precision mixed-radix kernels of the any-length DFT: the butterfly of any odd length, the
// innermost kernels (short DFTs read with a stride straight from the caller's input) and the radix
// passes (twiddle, then butterfly) over groups of sub-transforms, on the butterflies of lengths 2, 3, 4
// and 5 and the block bodies of dft32_blocks.hpp.
//
// Every product and sum is one single-precision IEEE operation in the order written here (no fused
// multiply-add): the results of a kernel do not depend on where its data lie. The inverse twins use
// conj(w) for the twiddles and the mirrored butterflies; nothing is scaled. A butterfly reads all its
// inputs before it writes, so passes run in place. Data sources and sinks are small views (interleaved
// complex or separate real and imaginary arrays) so one kernel serves both layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/level.hpp"
#include "dft/dft32_blocks.hpp"
#include "dft/dft32_wide.hpp"

namespace olks::dft32 {

using detail::Path;

// Four complex values per register at SSE2 (dft32_blocks.hpp), and the SSE2 spellings of its lanes
// that the packed-spectrum passes use.
using V4 = Vc<Level::Sse2>;
OLKS_DFT32_INLINE V4 load4(const C* p) noexcept { return cload<Level::Sse2>(p); }
OLKS_DFT32_INLINE void store4(C* p, V4 z) noexcept { cstore<Level::Sse2>(p, z); }
OLKS_DFT32_INLINE V4 gather4(const C* p, Idx st) noexcept { return cgather<Level::Sse2>(p, st); }

// ---- views -------------------------------------------------------------------------------------
struct InC {
  const C* p;
  C operator[](Idx i) const noexcept { return p[i]; }
  V4 gather(const Idx* o, Idx d) const noexcept {
    return cgather<Level::Sse2>(Offsets{p, o, d});
  }
  InC at(Idx o) const noexcept { return {p + o}; }
};
struct InS {
  const float* re;
  const float* im;
  C operator[](Idx i) const noexcept { return {re[i], im[i]}; }
  V4 gather(const Idx* o, Idx d) const noexcept {
    return {{_mm_setr_ps(re[o[0] + d], re[o[1] + d], re[o[2] + d], re[o[3] + d])},
            {_mm_setr_ps(im[o[0] + d], im[o[1] + d], im[o[2] + d], im[o[3] + d])}};
  }
  InS at(Idx o) const noexcept { return {re + o, im + o}; }
};
struct OutC {
  C* p;
  void put(Idx i, C v) const noexcept { p[i] = v; }
  void put4(Idx i, V4 v) const noexcept { store4(p + i, v); }
  void scatter4(Idx i, Idx st, V4 v) const noexcept { cscatter<Level::Sse2>(p + i, st, v); }
  OutC at(Idx o) const noexcept { return {p + o}; }
};
struct OutS {
  float* re;
  float* im;
  void put(Idx i, C v) const noexcept { re[i] = v.re; im[i] = v.im; }
  void put4(Idx i, V4 v) const noexcept {
    _mm_storeu_ps(re + i, v.re.v);
    _mm_storeu_ps(im + i, v.im.v);
  }
  void scatter4(Idx i, Idx st, V4 v) const noexcept {
    alignas(16) float r[4], m[4];
    _mm_store_ps(r, v.re.v);
    _mm_store_ps(m, v.im.v);
    for (int l = 0; l < 4; ++l) put(i + l * st, C{r[l], m[l]});
  }
  OutS at(Idx o) const noexcept { return {re + o, im + o}; }
};

// ---- direct tables: m twiddles exp(-2πik/m), then 2m indices 2·(t mod m) -------------------------
inline const C* dir_twiddles(const void* t) noexcept { return static_cast<const C*>(t); }
inline const std::int32_t* dir_index(const void* t, int m) noexcept {
  return reinterpret_cast<const std::int32_t*>(static_cast<const C*>(t) + m);
}

// Four floats of a symmetric pair in a scratch area: sum re, sum im, difference re, difference im.
inline void put_pair(float* p, C S, C D) noexcept {
  p[0] = S.re;
  p[1] = S.im;
  p[2] = D.re;
  p[3] = D.im;
}

// Odd length n > 5 with its direct table: get(p) gives input p, put(q, v) takes output q. Pair sums
// and differences go to the scratch area (four floats per pair).
template <bool Inv, class Get, class Put>
inline void bfly_odd(int n, const Get& get, const Put& put, const C* tbl, float* scr) noexcept {
  const int h = (n + 1) / 2;
  const C a0 = get(0);
  C y0 = a0;
  for (int p = 1; p < h; ++p) {
    const C u = get(p), v = get(n - p);
    const C S = cadd(u, v);
    put_pair(scr + 4 * (p - 1), S, csub(u, v));
    y0 = cadd(y0, S);
  }
  put(0, y0);
  for (int q = 1; q < h; ++q) {
    C R = a0;
    float A = 0.0f, B = 0.0f;
    int t = 0;
    for (int p = 1; p < h; ++p) {
      t += q;
      if (t >= n) t -= n;
      const float* s = scr + 4 * (p - 1);
      const C w = tbl[t];
      R.re += s[0] * w.re;
      R.im += s[1] * w.re;
      A += s[3] * w.im;
      B += s[2] * w.im;
    }
    if constexpr (!Inv) {
      put(q, C{R.re - A, R.im + B});
      put(n - q, C{R.re + A, R.im - B});
    } else {
      put(q, C{R.re + A, R.im - B});
      put(n - q, C{R.re - A, R.im + B});
    }
  }
}

// ---- innermost kernels ------------------------------------------------------------------------------
// Group g, sub-transform j < r: input n < M at b + j·s + n·r·s (b = digit[g], or 0 without a table);
// the M outputs at (g·r + j)·M.
template <int M, bool Inv, Path P = Path::Simd, class In>
inline void prime_small(In src, Idx s, C* dst, int r, int count, const std::int32_t* digit,
                        detail::Level lv = detail::Level::Sse2) noexcept {
  Idx u = 0;
  if constexpr (P == Path::Simd) {
    if constexpr (std::is_same_v<In, InC>)
      if (lv == detail::Level::Avx2) u = wide::prime_small_blocks<detail::Level::Avx2, M, Inv>(src.p, s, dst, r, count, digit);
    u = prime_lanes<4, M, Inv, V4>(  // four sub-transforms at once, the same operations per lane
        s, dst, r, count, digit, u, [&](const Idx* o, Idx d) { return src.gather(o, d); },
        [](C* p, Idx st, V4 v) { cscatter<Level::Sse2>(p, st, v); });
  }
  prime_lanes<1, M, Inv, C>(
      s, dst, r, count, digit, u, [&](const Idx* o, Idx d) { return src[o[0] + d]; }, [](C* p, Idx, C v) { *p = v; });
}

// One group of odd length m > 5 (offset already applied to src).
template <bool Inv, class In>
inline void prime_odd(In src, Idx s, C* dst, int m, int r, const C* tbl, float* scr) noexcept {
  for (int j = 0; j < r; ++j) {
    C* d = dst + static_cast<Idx>(j) * m;
    const Idx base = j * s, step = r * s;
    bfly_odd<Inv>(
        m, [&](int n) { return src[base + n * step]; }, [&](int q, C v) { d[q] = v; }, tbl, scr);
  }
}

// ---- radix passes -----------------------------------------------------------------------------------
// count groups of r·m elements; element q + j·m of a group is output q of sub-transform j.
// Positions q >= 1 go four at a time within a group; position 0 and the positions left over go four
// groups at a time (the twiddle is the same for all four); what remains is scalar.
template <int R, bool Inv, Path P = Path::Simd, class Out>
inline void radix_pass(const C* src, Out dst, Idx m, int count, const C* W,
                       detail::Level lv = detail::Level::Sse2) noexcept {
  const Idx gl = R * m, qv = 1 + (m - 1) / 4 * 4;  // positions 1 … qv-1 go by q blocks
  const auto one = [&](Idx base, Idx q) {
    C a[R], y[R];
    a[0] = src[base + q];
    for (int j = 1; j < R; ++j) {
      const C x = src[base + q + j * m];
      a[j] = q == 0 ? x : twiddle<Inv>(x, W[tw_index(R, q, j)]);
    }
    bfly<R, Inv>(a, y);
    for (int p = 0; p < R; ++p) dst.put(base + q + p * m, y[p]);
  };
  int g = 0;
  if constexpr (P == Path::Scalar) {
    for (; g < count; ++g)
      for (Idx q = 0; q < m; ++q) one(g * gl, q);
    return;
  }
  Idx qs = 1;          // positions below qs went by the wider blocks
  int gc = 0, gq = 0;  // groups whose columns / last four positions went by the wider blocks
  if constexpr (std::is_same_v<Out, OutC>) {
    if (lv == detail::Level::Avx2) {
      qs = 1 + (m - 1) / 8 * 8;
      gq = wide::radix_pass_blocks<detail::Level::Avx2, R, Inv>(src, dst.p, m, count, W, qs);
      gc = wide::radix_column_blocks<detail::Level::Avx2, R, Inv>(src, dst.p, m, count, W, qv);
    }
  }
  for (g = gq; g < count; ++g)
    rows_block<Level::Sse2, R, Inv>(src, g * gl, qs, qv, m, W, [&](Idx i, V4 v) { dst.put4(i, v); });
  for (g = gc; g + 4 <= count; g += 4)
    column_block<Level::Sse2, R, Inv>(src, g * gl, m, qv, W, [&](Idx i, Idx st, V4 v) { dst.scatter4(i, st, v); });
  for (; g < count; ++g) {
    one(g * gl, 0);
    for (Idx q = qv; q < m; ++q) one(g * gl, q);
  }
}

// One group of an odd radix r > 5.
template <bool Inv, class In, class Out>
inline void radix_odd(In src, Out dst, int r, Idx m, const C* tbl, const C* W, float* scr) noexcept {
  for (Idx q = 0; q < m; ++q) {
    bfly_odd<Inv>(
        r,
        [&](int j) {
          const C x = src[q + j * m];
          return (q == 0 || j == 0) ? x : twiddle<Inv>(x, W[r * q + j]);
        },
        [&](int p, C v) { dst.put(q + p * m, v); }, tbl, scr);
  }
}

}  // namespace olks::dft32
