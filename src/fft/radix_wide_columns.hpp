// The four-step columns at the wider levels: L columns at once, a lane per column.
// Part of the wider-level radix bodies (radix_wide_body.hpp includes it); level translation units only.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_columns.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_passes.hpp"

namespace olks::fft::wide {
namespace {

// Element r of the L columns is one VR<L> (lane c: column j + c), so the K1-point passes of every
// column run side by side with no transposes; the twiddles of a position are broadcast. The first
// pass reads the rows (times the step twiddles), the last pass writes them; between the passes the
// columns are in the work buffer (element r at floats 2Lr .. 2Lr + 2L - 1).

template <int L> Reg<L> floadu(const Olk32f* p) noexcept;
template <> inline Reg<8> floadu<8>(const Olk32f* p) noexcept { return _mm256_loadu_ps(p); }
template <> inline Reg<4> floadu<4>(const Olk32f* p) noexcept { return _mm_loadu_ps(p); }
inline void fstoreu(Olk32f* p, __m256 v) noexcept { _mm256_storeu_ps(p, v); }
inline void fstoreu(Olk32f* p, __m128 v) noexcept { _mm_storeu_ps(p, v); }
#if defined(__AVX512F__)
template <> inline Reg<16> floadu<16>(const Olk32f* p) noexcept { return _mm512_loadu_ps(p); }
inline void fstoreu(Olk32f* p, __m512 v) noexcept { _mm512_storeu_ps(p, v); }
#endif

template <int L>
struct VBuf {
  static constexpr int kL = L;
  Olk32f* f;
  [[gnu::always_inline]] VR<L> load(std::int64_t r) const noexcept { return {floadu<L>(f + 2 * L * r), floadu<L>(f + 2 * L * r + L)}; }
  [[gnu::always_inline]] void store(std::int64_t r, VR<L> v) const noexcept {
    fstoreu(f + 2 * L * r, v.re);
    fstoreu(f + 2 * L * r + L, v.im);
  }
};
// The same elements in pieces of 2^sh elements, piece c at floats c*stride of f (the rows of a later
// step's eight rows, in the destination, serve the row step as its working area).
template <int L>
struct VSeg {
  static constexpr int kL = L;
  Olk32f* f;
  std::int64_t stride;
  int sh;
  [[gnu::always_inline]] Olk32f* at(std::int64_t r) const noexcept {
    return f + (r >> sh) * stride + 2 * L * (r & ((std::int64_t{1} << sh) - 1));
  }
  [[gnu::always_inline]] VR<L> load(std::int64_t r) const noexcept { const Olk32f* p = at(r); return {floadu<L>(p), floadu<L>(p + L)}; }
  [[gnu::always_inline]] void store(std::int64_t r, VR<L> v) const noexcept {
    Olk32f* p = at(r);
    fstoreu(p, v.re);
    fstoreu(p + L, v.im);
  }
};

// The twiddles of position p of a radix-4 level, broadcast.
template <int L>
[[gnu::always_inline]] inline TwR<L> tw_at(const Olk32f* lvl, std::int64_t p) noexcept {
  const Olk32f* tb = lvl + 24 * (p / 4) + p % 4;
  TwR<L> t;
  for (int c = 0; c < 6; ++c) t.v[c] = fset1<L>(tb[4 * c]);
  return t;
}

// The first pass (radix-8 at odd orders, radix-16 at even ones) from in(r) into w.
// Len: std::int64_t, or a std::integral_constant where the length is fixed (loops unrolled).
template <bool I, class In, class W, class Len>
[[gnu::always_inline]] inline void vert_first(const In& in, const W& w, Len len, const Olk32f* tw) noexcept {
  constexpr int L = W::kL;
  const std::int64_t N = len;
  if (detail::ceil_log2(N) % 2 == 1) {
    const Olk32f r = eighth_root();
    const Olk32f w8re[4] = {1, r, 0, -r}, w8im[4] = {0, -r, -1, -r};
    for (std::int64_t m = 0; m < N; m += 8) {
      VR<L> u[4], E[4], O[4];
      for (int i = 0; i < 4; ++i) u[i] = in(m + i);
      vdft4<I>(u, E);
      for (int i = 0; i < 4; ++i) u[i] = in(m + 4 + i);
      vdft4<I>(u, O);
      for (int j = 0; j < 4; ++j) {
        const VR<L> T = vprod<I>(O[j], opaque(fset1<L>(w8re[j])), opaque(fset1<L>(w8im[j])));
        w.store(m + j, vadd(E[j], T));
        w.store(m + 4 + j, vsub(E[j], T));
      }
    }
  } else {
    for (std::int64_t m = 0; m < N; m += 16) {
      VR<L> U[4][4];
      for (int q = 0; q < 4; ++q) {
        VR<L> u[4];
        for (int i = 0; i < 4; ++i) u[i] = in(m + 4 * q + i);
        vdft4<I>(u, U[q]);
      }
      for (int j = 0; j < 4; ++j) {
        VR<L> y[4];
        vbutterfly<I>(U[0][j], U[1][j], U[2][j], U[3][j], tw_at<L>(tw, j), y);
        for (int c = 0; c < 4; ++c) w.store(m + j + 4 * c, y[c]);
      }
    }
  }
}

// The radix-4 passes on w; the last one hands its elements to out(q, v) (N >= 32: there is one).
// Prune: only the outputs q < want are wanted; the last pass (4s = N, so b = p there) forms just
// those, y0 alone as in vbutterfly where the other three are not wanted.
template <bool I, bool Prune = false, class W, class Len, class Out>
[[gnu::always_inline]] inline void vert_passes(const W& w, Len len, const Olk32f* tw, const Out& out,
                                               std::int64_t want = 0) noexcept {
  constexpr int L = W::kL;
  const std::int64_t N = len;
  const bool odd = detail::ceil_log2(N) % 2 == 1;
  const Olk32f* lvl = tw + (odd ? 0 : 24);
  for (std::int64_t s = odd ? 8 : 16; 4 * s <= N; lvl += 6 * s, s *= 4) {
    const bool last = 16 * s > N;
    for (std::int64_t p = 0; p < s; ++p) {
      const TwR<L> t = tw_at<L>(lvl, p);
      if constexpr (Prune) {
        if (last && p >= want) break;
        if (last && p + s >= want) {
          const VR<L> b2 = vprod<I>(w.load(p + s), t.v[2], t.v[3]);
          const VR<L> c1 = vprod<I>(w.load(p + 2 * s), t.v[0], t.v[1]);
          const VR<L> d3 = vprod<I>(w.load(p + 3 * s), t.v[4], t.v[5]);
          out(p, vadd(vadd(w.load(p), b2), vadd(c1, d3)));
          continue;
        }
      }
      for (std::int64_t b = p; b < N; b += 4 * s) {
        VR<L> y[4];
        vbutterfly<I>(w.load(b), w.load(b + s), w.load(b + 2 * s), w.load(b + 3 * s), t, y);
        for (int c = 0; c < 4; ++c) {
          if (!last) w.store(b + c * s, y[c]);
          else if (!Prune || b + c * s < want) out(b + c * s, y[c]);
        }
      }
    }
  }
}

// Interleaved rows, blocked (group g: four real parts at 8g, four imaginary parts at 8g + 4): the
// values of columns j .. j + L - 1 in row r (groups (r*K2 + j)/4 and the next).
[[gnu::always_inline]] inline V4 row_load(const Olk32f* p, Lanes<4>) noexcept { return {_mm_loadu_ps(p), _mm_loadu_ps(p + 4)}; }
[[gnu::always_inline]] inline V row_load(const Olk32f* p, Lanes<8>) noexcept {
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
  return {_mm256_permute2f128_ps(a, b, 0x20), _mm256_permute2f128_ps(a, b, 0x31)};
}
[[gnu::always_inline]] inline void row_store(Olk32f* p, V4 v, bool pairs) noexcept {
  if (pairs) {
    _mm_storeu_ps(p, _mm_unpacklo_ps(v.re, v.im));
    _mm_storeu_ps(p + 4, _mm_unpackhi_ps(v.re, v.im));
  } else {
    _mm_storeu_ps(p, v.re);
    _mm_storeu_ps(p + 4, v.im);
  }
}
[[gnu::always_inline]] inline void row_store(Olk32f* p, V v, bool pairs) noexcept {
  __m256 a = v.re, b = v.im;
  if (pairs) {
    a = _mm256_unpacklo_ps(v.re, v.im);
    b = _mm256_unpackhi_ps(v.re, v.im);
  }
  _mm256_storeu_ps(p, _mm256_permute2f128_ps(a, b, 0x20));
  _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(a, b, 0x31));
}
// The step twiddles of row r for columns j .. j + L - 1 (tg: those of group j/4; the next group's at
// tg + 8*K1).
[[gnu::always_inline]] inline V4 step_tw(const Olk32f* tg, std::int64_t, Lanes<4>) noexcept {
  return {_mm_load_ps(tg), _mm_load_ps(tg + 4)};
}
[[gnu::always_inline]] inline V step_tw(const Olk32f* tg, std::int64_t K1, Lanes<8>) noexcept {
  return {_mm256_loadu2_m128(tg + 8 * K1, tg), _mm256_loadu2_m128(tg + 8 * K1 + 4, tg + 4)};
}
#if defined(__AVX512F__)
[[gnu::always_inline]] inline VR<16> step_tw(const Olk32f* tg, std::int64_t K1, Lanes<16>) noexcept {
  __m512 re = _mm512_castps128_ps512(_mm_load_ps(tg)), im = _mm512_castps128_ps512(_mm_load_ps(tg + 4));
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 8 * K1), 1);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 8 * K1 + 4), 1);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 16 * K1), 2);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 16 * K1 + 4), 2);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 24 * K1), 3);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 24 * K1 + 4), 3);
  return {re, im};
}
#endif

// st(p, n, v): the outputs of columns j .. j + L - 1 of row q, n = q*K2 + j, p their place in x.
// B8: the rows in groups of L positions (L real parts, then L imaginary parts; L >= 8).
template <bool I, int L, class St, bool B8 = false>
void columns_cx_st(Olk32f* x, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                   const St& st) noexcept {
  const VBuf<L> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2; j += L, step += 8 * K1 * (L / 4)) {
    const auto in = [&](std::int64_t r) {
      if (r + kAhead < K1) __builtin_prefetch(x + 2 * ((r + kAhead) * K2 + j), 0);
      const VR<L> t = step_tw(step + 8 * r, K1, Lanes<L>{});
      const Olk32f* p = x + 2 * (r * K2 + j);
      if constexpr (B8) return vprod<I>(VR<L>{floadu<L>(p), floadu<L>(p + L)}, t.re, t.im);
      else return vprod<I>(row_load(p, Lanes<L>{}), t.re, t.im);
    };
    const auto out = [&](std::int64_t q, VR<L> v) {
      if (q + kAhead < K1) __builtin_prefetch(x + 2 * ((q + kAhead) * K2 + j), 1);
      st(x + 2 * (q * K2 + j), q * K2 + j, v);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes<I>(w, K1, ctw, out);
  }
}

template <bool I, int L>
void columns_cx(Olk32f* x, bool top, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw,
                Olk8u* buf) noexcept {
  columns_cx_st<I, L>(x, K1, K2, step, ctw, buf,
                      [top](Olk32f* p, std::int64_t, VR<L> v) { row_store(p, v, top); });
}

template <bool I, int L>
void columns_sx(Olk32f* re, Olk32f* im, std::int64_t K1, std::int64_t K2, const Olk32f* step, const Olk32f* ctw,
                Olk8u* buf) noexcept {
  const VBuf<L> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2; j += L, step += 8 * K1 * (L / 4)) {
    const auto in = [&](std::int64_t r) {
      const VR<L> t = step_tw(step + 8 * r, K1, Lanes<L>{});
      const VR<L> v{floadu<L>(re + r * K2 + j), floadu<L>(im + r * K2 + j)};
      return vprod<I>(v, t.re, t.im);
    };
    const auto out = [&](std::int64_t q, VR<L> v) {
      fstoreu(re + q * K2 + j, v.re);
      fstoreu(im + q * K2 + j, v.im);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes<I>(w, K1, ctw, out);
  }
}

}  // namespace
}  // namespace olks::fft::wide
