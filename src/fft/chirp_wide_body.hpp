// The chirp-z convolution sweep (radix_wide.hpp chirp_conv_32fc_blocks), for the level translation
// units, after radix_wide_body.hpp.
//
// Forward FFT: the row step of the out-of-place path with a source that forms u(n)*c(n) as it reads
// (zero at n >= N, where the zero fill would be), into the work area; the column step, whose last pass
// writes H(n)*X(n) in natural order, in groups of eight points (eight real parts, then eight imaginary
// parts). Inverse FFT, in place: rows d .. d + 7 (rev(a) = d + l) read the group at K1*rev(i) + d (as
// the out-of-place rows read their points) and keep entry i of their rows in those 16 floats, so every
// step reads and writes only its own points; the column step gathers eight columns a step from there with 8 x 8 transposes and hands
// each output n = j + K2*q below the form's count to the sink as c(n)*conv(n). The products are those
// of the complex multiplication rule: (xr*cr - xi*ci, xi*cr + xr*ci), each product rounded.
//
// Working areas: where the caller's destination holds eight rows (64*K2 bytes) it serves both row
// steps as their working area (the forward one only where it shares no byte with the source, and then
// its rows are left in groups of eight positions for the column step); otherwise the forward rows run
// as the out-of-place FFT's do (eight rows in the work area and four in the FFT's buffer) and the
// inverse rows work on their own points. The FFT's buffer holds the columns.
#pragma once

#if !defined(__AVX2__)
#error "chirp_wide_body.hpp belongs to the level translation units"
#endif

#include <immintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "fft/radix_wide.hpp"

namespace olks::fft::wide {
namespace {

// Eight points in the lane order of RunsInterleaved ({0, 1, 4, 5, 2, 3, 6, 7}), "runs order": from
// interleaved pairs, from natural lanes, and back to interleaved pairs.
[[gnu::always_inline]] inline V runs_of(__m256 lo, __m256 hi) noexcept {
  return {_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))};
}
[[gnu::always_inline]] inline V runs_load(const Olk32f* p) noexcept { return runs_of(_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8)); }
[[gnu::always_inline]] inline __m256 to_runs(__m256 v) noexcept {
  return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}
[[gnu::always_inline]] inline V to_runs(V v) noexcept { return {to_runs(v.re), to_runs(v.im)}; }
// Eight interleaved points in natural lanes.
[[gnu::always_inline]] inline V natural_load(const Olk32f* p) noexcept {
  const V r = runs_load(p);
  return {_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r.re), 0xD8)),
          _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r.im), 0xD8))};
}
[[gnu::always_inline]] inline void store_runs(Olk32f* p, V v) noexcept {
  _mm256_storeu_ps(p, _mm256_unpacklo_ps(v.re, v.im));
  _mm256_storeu_ps(p + 8, _mm256_unpackhi_ps(v.re, v.im));
}
// c*x, lane by lane.
[[gnu::always_inline]] inline V vcmul(V c, V x) noexcept {
  return {fsub(fmul(x.re, c.re), fmul(x.im, c.im)), fadd(fmul(x.im, c.re), fmul(x.re, c.im))};
}
// One point (the lengths' ends). Not inlined: a loop of these must not become the vectoriser's fused
// complex product, which the AVX-512 flags would allow.
[[gnu::noinline]] inline void cmul_point(Olk32fc c, Olk32f xr, Olk32f xi, Olk32f* o) noexcept {
  o[0] = xr * c.re - xi * c.im;
  o[1] = xi * c.re + xr * c.im;
}

// The forward FFT's source: u(n)*c(n) for n < N, zero above.
template <ChirpIn K>
struct ChirpSource {
  const Olk32fc* c;
  const Olk32f* a;
  const Olk32f* b;
  std::int64_t N;

  void point(std::int64_t n, Olk32f* o) const noexcept {
    if constexpr (K == ChirpIn::Cplx) {
      cmul_point(c[n], a[2 * n], a[2 * n + 1], o);
    } else if constexpr (K == ChirpIn::Split) {
      cmul_point(c[n], a[n], b[n], o);
    } else if constexpr (K == ChirpIn::Real) {
      o[0] = a[n] * c[n].re;
      o[1] = a[n] * c[n].im;
    } else {
      const std::int64_t h = (N - 1) / 2;
      if (n == 0) cmul_point(c[0], a[0], 0.0f, o);
      else if (n <= h) cmul_point(c[n], a[2 * n - 1], -a[2 * n], o);
      else cmul_point(c[n], a[2 * (N - n) - 1], a[2 * (N - n)], o);
    }
  }
  template <int L>
  [[gnu::always_inline]] VR<L> load(std::int64_t n, Lanes<L>) const noexcept {
    if (n >= N) return {fset1<L>(0.0f), fset1<L>(0.0f)};
    if constexpr (L == 8 && K != ChirpIn::Perm) {
      if (n + 8 <= N) {
        const V cv = runs_load(reinterpret_cast<const Olk32f*>(c + n));
        if constexpr (K == ChirpIn::Cplx) {
          return vcmul(cv, runs_load(a + 2 * n));
        } else if constexpr (K == ChirpIn::Split) {
          return vcmul(cv, to_runs(V{_mm256_loadu_ps(a + n), _mm256_loadu_ps(b + n)}));
        } else {
          const __m256 x = to_runs(_mm256_loadu_ps(a + n));
          return {_mm256_mul_ps(x, cv.re), _mm256_mul_ps(x, cv.im)};
        }
      }
    }
    alignas(32) Olk32f t[2 * L] = {};
    for (int i = 0; i < L && n + i < N; ++i) point(n + i, t + 2 * i);
    return RunsInterleaved{reinterpret_cast<const Olk32fc*>(t)}.load(0, Lanes<L>{});
  }
  [[gnu::always_inline]] void prefetch(std::int64_t n) const noexcept {
    if (n >= N) return;
    if constexpr (K == ChirpIn::Cplx) __builtin_prefetch(a + 2 * n, 0);
    else if constexpr (K != ChirpIn::Perm) __builtin_prefetch(a + n, 0);
  }
};

// The outputs c(n)*conv(n) for n0 .. n0 + cnt - 1 (v: lanes 0..7 = n0 + 0..7) into the form's arrays.
template <ChirpOut K>
struct ChirpSink {
  const Olk32fc* c;
  std::int64_t N;
  Olk32f* y;
  Olk32f* z;

  static constexpr std::int64_t count(std::int64_t N) noexcept { return K == ChirpOut::Perm ? (N + 1) / 2 : N; }
  void point(std::int64_t n, Olk32f yr, Olk32f yi) const noexcept {
    const std::int64_t r = n == 0 ? 0 : N - n;
    if constexpr (K == ChirpOut::Cplx) {
      y[2 * n] = yr;
      y[2 * n + 1] = yi;
    } else if constexpr (K == ChirpOut::CplxRev) {
      y[2 * r] = yr;
      y[2 * r + 1] = yi;
    } else if constexpr (K == ChirpOut::Split) {
      y[n] = yr;
      z[n] = yi;
    } else if constexpr (K == ChirpOut::SplitRev) {
      y[r] = yr;
      z[r] = yi;
    } else if constexpr (K == ChirpOut::Perm) {
      if (n == 0) {
        y[0] = yr;
      } else {
        y[2 * n - 1] = yr;
        y[2 * n] = yi;
      }
    } else {
      y[n] = yr;
    }
  }
  [[gnu::always_inline]] void put(std::int64_t n0, V v, std::int64_t cnt) const noexcept {
    const V x = to_runs(v);
    alignas(32) Olk32f t[16];
    if (cnt >= 8) {
      const V yv = vcmul(runs_load(reinterpret_cast<const Olk32f*>(c + n0)), x);
      if constexpr (K == ChirpOut::Cplx) {
        store_runs(y + 2 * n0, yv);
        return;
      }
      store_runs(t, yv);
      for (int i = 0; i < 8; ++i) point(n0 + i, t[2 * i], t[2 * i + 1]);
      return;
    }
    store_runs(t, x);
    for (int i = 0; i < cnt; ++i) {
      Olk32f o[2];
      cmul_point(c[n0 + i], t[2 * i], t[2 * i + 1], o);
      point(n0 + i, o[0], o[1]);
    }
  }
};

// The inverse FFT's row step in place (see the head of this file); the working area of rows d .. d + 7
// is their own points.
struct StridedRows {
  static constexpr int kL = 8;
  Olk32f* x;
  const std::int16_t* rv;
  std::int64_t K1, d;
  [[gnu::always_inline]] Olk32f* at(std::int64_t r) const noexcept { return x + 2 * (K1 * rv[r] + d); }
  [[gnu::always_inline]] V load(std::int64_t r) const noexcept { const Olk32f* p = at(r); return {_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8)}; }
  [[gnu::always_inline]] void store(std::int64_t r, V v) const noexcept {
    Olk32f* p = at(r);
    _mm256_storeu_ps(p, v.re);
    _mm256_storeu_ps(p + 8, v.im);
  }
};

// tmp: a working area of eight rows (64*K2 bytes) elsewhere, or null (the rows' own points serve).
template <bool I>
void rows_strided(Olk32f* x, int k1, int k2, const Olk32f* tw, const std::int16_t* rv, Olk32f* tmp) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  for (std::int64_t d = 0; d < K1; d += 8) {
    const StridedRows S{x, rv, K1, d};
    const auto in = [&](std::int64_t i) [[gnu::always_inline]] {
      if (i + kAhead < K2) __builtin_prefetch(x + 2 * (K1 * rv[i + kAhead] + d), 0);
      const Olk32f* p = x + 2 * (K1 * rv[i] + d);
      return V{_mm256_loadu_ps(p), _mm256_loadu_ps(p + 8)};
    };
    const auto out = [&](std::int64_t q, V v) [[gnu::always_inline]] { S.store(q, v); };
    if (tmp != nullptr) {
      const VBuf<8> T{tmp};
      vert_first<I>(in, T, K2, tw);
      vert_passes<I>(T, K2, tw, out);
    } else {
      vert_first<I>(in, S, K2, tw);
      vert_passes<I>(S, K2, tw, out);
    }
  }
}

// vert_passes where only the outputs q < qcnt are wanted: the last pass forms just those (y0 as in
// vbutterfly, where the others are not wanted).
template <bool I, class W, class Out>
[[gnu::always_inline]] inline void vert_passes_upto(const W& w, std::int64_t N, const Olk32f* tw, const Out& out,
                                                    std::int64_t qcnt) noexcept {
  constexpr int L = W::kL;
  const bool odd = log2_int(N) % 2 == 1;
  const Olk32f* lvl = tw + (odd ? 0 : 24);
  for (std::int64_t s = odd ? 8 : 16; 4 * s <= N; lvl += 6 * s, s *= 4) {
    if (16 * s <= N) {
      for (std::int64_t p = 0; p < s; ++p) {
        const TwR<L> t = tw_at<L>(lvl, p);
        for (std::int64_t b = p; b < N; b += 4 * s) {
          VR<L> y[4];
          vbutterfly<I>(w.load(b), w.load(b + s), w.load(b + 2 * s), w.load(b + 3 * s), t, y);
          for (int c = 0; c < 4; ++c) w.store(b + c * s, y[c]);
        }
      }
      continue;
    }
    for (std::int64_t p = 0; p < s && p < qcnt; ++p) {  // the last pass: 4s = N, so b = p
      const TwR<L> t = tw_at<L>(lvl, p);
      if (p + s < qcnt) {
        VR<L> y[4];
        vbutterfly<I>(w.load(p), w.load(p + s), w.load(p + 2 * s), w.load(p + 3 * s), t, y);
        for (int c = 0; c < 4 && p + c * s < qcnt; ++c) out(p + c * s, y[c]);
      } else {
        const VR<L> b2 = vprod<I>(w.load(p + s), t.v[2], t.v[3]);
        const VR<L> c1 = vprod<I>(w.load(p + 2 * s), t.v[0], t.v[1]);
        const VR<L> d3 = vprod<I>(w.load(p + 3 * s), t.v[4], t.v[5]);
        out(p, vadd(vadd(w.load(p), b2), vadd(c1, d3)));
      }
    }
  }
}

// The inverse FFT's column step from the strided rows: columns j .. j + 7 a step; outputs below cnt.
template <bool I, class Sink>
void columns_strided(const Olk32f* x, int k1, int k2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                     const std::int16_t* rv, const std::int16_t* rv1, std::int64_t cnt, const Sink& sink) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  const VBuf<8> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2 && j < cnt; j += 8, step += 16 * K1) {
    const Olk32f* blk[8];
    for (int c = 0; c < 8; ++c) blk[c] = x + 2 * K1 * rv[j + c];
    for (std::int64_t dd = 0; dd < K1; dd += 8) {
      __m256 re[8], im[8];
      for (int c = 0; c < 8; ++c) {
        re[c] = _mm256_loadu_ps(blk[c] + 2 * dd);
        im[c] = _mm256_loadu_ps(blk[c] + 2 * dd + 8);
      }
      tr8(re);
      tr8(im);
      for (int l = 0; l < 8; ++l) w.store(rv1[dd + l], V{re[l], im[l]});
    }
    const auto in = [&](std::int64_t r) [[gnu::always_inline]] {
      const V t = step_tw(step + 8 * r, K1, Lanes<8>{});
      return vprod<I>(w.load(r), t.re, t.im);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes_upto<I>(w, K1, ctw, [&](std::int64_t q, V v) [[gnu::always_inline]] {
      const std::int64_t n0 = j + K2 * q;
      sink.put(n0, v, cnt - n0);
    }, (cnt - j + K2 - 1) / K2);
  }
}

template <ChirpIn In, ChirpOut Out>
void chirp_sweep(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  const std::int64_t K1 = std::int64_t{1} << a.k1, K2 = std::int64_t{1} << a.k2;
  std::int16_t rv[1024], rv1[256];
  row_indices(rv, a.k2);
  row_indices(rv1, a.k1);
  // The caller's destination holds eight rows' working area where it is large enough; in the forward
  // row step only where it shares no byte with the source.
  const std::int64_t room = (Out == ChirpOut::Cplx || Out == ChirpOut::CplxRev ? 8 : 4) * a.N;
  Olk32f* const tmp = room >= 64 * K2 ? a.y : nullptr;
  const auto apart = [&](const Olk32f* p, std::int64_t bytes) {
    if (p == nullptr) return true;
    const auto lo = reinterpret_cast<std::uintptr_t>(p), t = reinterpret_cast<std::uintptr_t>(tmp);
    return lo + static_cast<std::uintptr_t>(bytes) <= t || t + static_cast<std::uintptr_t>(64 * K2) <= lo;
  };
  const std::int64_t inBytes = (In == ChirpIn::Cplx ? 8 : 4) * a.N;
  const ChirpSource<In> src{a.c, a.a, a.b, a.N};
  const Olk32f* H = reinterpret_cast<const Olk32f*>(a.H);
  const auto withH = [H](Olk32f* p, std::int64_t n, V v) [[gnu::always_inline]] {
    const V y = vcmul(natural_load(H + 2 * n), v);
    _mm256_storeu_ps(p, y.re);
    _mm256_storeu_ps(p + 8, y.im);
  };
  if (tmp != nullptr && apart(a.a, inBytes) && apart(a.b, inBytes)) {
    rows_cx_range<false, 8, VBuf<8>, ChirpSource<In>, true>(src, w, a.k1, a.k2, a.tw, false, 1.0f, rv, VBuf<8>{tmp}, 0, K1);
    columns_cx_st<false, 8, decltype(withH), true>(w, K1, K2, a.step, a.ctw, fbuf, withH);
  } else {
    rows_from<true>(false, src, w, a.k1, a.k2, a.tw, false, 1.0f, fbuf);
    columns_cx_st<false, 8>(w, K1, K2, a.step, a.ctw, fbuf, withH);
  }
  rows_strided<true>(w, a.k1, a.k2, a.tw, rv, tmp);
  const ChirpSink<Out> sink{a.c, a.N, a.y, a.z};
  columns_strided<true>(w, a.k1, a.k2, a.step, a.ctw, fbuf, rv, rv1, ChirpSink<Out>::count(a.N), sink);
}

}  // namespace
}  // namespace olks::fft::wide

namespace olks::fft::wide {

// Rows as the out-of-place row step takes them, eight columns a step (K1 <= 256), eight rows a step
// in place (K1 >= 8).
template <detail::Level L>
bool chirp_fits_blocks(int k1, int k2) noexcept {
  return k1 >= 3 && k1 <= 8 && k2 >= 3 && k2 <= 10 &&
         rows_from<false>(false, PtsSource{nullptr}, nullptr, k1, k2, nullptr, false, 1.0f, nullptr);
}

template <detail::Level L>
void chirp_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  switch (a.out) {
    case ChirpOut::Cplx:
      if (a.in == ChirpIn::Cplx) chirp_sweep<ChirpIn::Cplx, ChirpOut::Cplx>(a, w, fbuf);
      break;
    case ChirpOut::CplxRev:
      if (a.in == ChirpIn::Cplx) chirp_sweep<ChirpIn::Cplx, ChirpOut::CplxRev>(a, w, fbuf);
      break;
    case ChirpOut::Split:
      if (a.in == ChirpIn::Split) chirp_sweep<ChirpIn::Split, ChirpOut::Split>(a, w, fbuf);
      break;
    case ChirpOut::SplitRev:
      if (a.in == ChirpIn::Split) chirp_sweep<ChirpIn::Split, ChirpOut::SplitRev>(a, w, fbuf);
      break;
    case ChirpOut::Perm:
      if (a.in == ChirpIn::Real) chirp_sweep<ChirpIn::Real, ChirpOut::Perm>(a, w, fbuf);
      break;
    case ChirpOut::Real:
      if (a.in == ChirpIn::Perm) chirp_sweep<ChirpIn::Perm, ChirpOut::Real>(a, w, fbuf);
      break;
  }
}

}  // namespace olks::fft::wide
