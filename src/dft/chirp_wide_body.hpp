// The chirp-z convolution sweep (chirp_wide.hpp chirp_conv_32fc_blocks, chirp16_conv_32fc_blocks), for
// the level translation units, after radix_wide_body.hpp; L lanes a step: 8 at AVX2, 16 at AVX-512.
//
// Forward FFT: the row step of the out-of-place path with a source that forms u(n)*c(n) as it reads
// (zero at n >= N, where the zero fill would be), into the work area; the column step, whose last pass
// writes H(n)*X(n) in natural order, in groups of L points (L real parts, then L imaginary parts).
// Inverse FFT, in place: rows d .. d + L - 1 (rev(a) = d + l) read the group at K1*rev(i) + d (as the
// out-of-place rows read their points) and keep entry i of their rows in those 4L floats, so every step
// reads and writes only its own points; the column step gathers L columns a step from there with L x L
// transposes and hands each output n = j + K2*q below the form's count to the sink as c(n)*conv(n).
// The products are those of the complex multiplication rule: (xr*cr - xi*ci, xi*cr + xr*ci), each
// product rounded.
//
// Working areas: where the caller's destination holds L rows (8*L*K2 bytes) it serves both row steps
// as their working area (the forward one only where it shares no byte with the source, and then its
// rows are left in groups of L positions for the column step); otherwise (eight lanes only) the
// forward rows run as the out-of-place FFT's do (eight rows in the work area and four in the FFT's
// buffer) and the inverse rows work on their own points. The FFT's buffer holds the columns.
#pragma once

#if !defined(__AVX2__)
#error "chirp_wide_body.hpp belongs to the level translation units"
#endif

#include <immintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "dft/chirp_wide.hpp"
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
// L interleaved points in natural lanes.
[[gnu::always_inline]] inline V natural_load(const Olk32f* p, Lanes<8>) noexcept {
  const V r = runs_load(p);
  return {_mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r.re), 0xD8)),
          _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(r.im), 0xD8))};
}
#if defined(__AVX512F__)
[[gnu::always_inline]] inline VR<16> natural_load(const Olk32f* p, Lanes<16>) noexcept {
  const __m512 a = _mm512_loadu_ps(p), b = _mm512_loadu_ps(p + 16);
  const __m512i ie = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const __m512i io = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return {_mm512_permutex2var_ps(a, ie, b), _mm512_permutex2var_ps(a, io, b)};
}
// And back to interleaved pairs.
[[gnu::always_inline]] inline void store_natural(Olk32f* p, VR<16> v) noexcept {
  const __m512i lo = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  const __m512i hi = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
  _mm512_storeu_ps(p, _mm512_permutex2var_ps(v.re, lo, v.im));
  _mm512_storeu_ps(p + 16, _mm512_permutex2var_ps(v.re, hi, v.im));
}
#endif
// L points in groups (L real parts, then L imaginary parts).
template <int L>
[[gnu::always_inline]] inline VR<L> group_load(const Olk32f* p) noexcept { return {floadu<L>(p), floadu<L>(p + L)}; }
template <int L>
[[gnu::always_inline]] inline void group_store(Olk32f* p, VR<L> v) noexcept {
  fstoreu(p, v.re);
  fstoreu(p + L, v.im);
}
[[gnu::always_inline]] inline void store_runs(Olk32f* p, V v) noexcept {
  _mm256_storeu_ps(p, _mm256_unpacklo_ps(v.re, v.im));
  _mm256_storeu_ps(p + 8, _mm256_unpackhi_ps(v.re, v.im));
}
// The lane order of the sink's products, the one with the fewest shuffles from natural lanes and back
// to interleaved pairs: runs order at eight lanes, natural order at sixteen.
[[gnu::always_inline]] inline V out_order(V v) noexcept { return to_runs(v); }
[[gnu::always_inline]] inline V out_order_load(const Olk32f* p, Lanes<8>) noexcept { return runs_load(p); }
[[gnu::always_inline]] inline void out_order_store(Olk32f* p, V v) noexcept { store_runs(p, v); }
#if defined(__AVX512F__)
[[gnu::always_inline]] inline VR<16> out_order(VR<16> v) noexcept { return v; }
[[gnu::always_inline]] inline VR<16> out_order_load(const Olk32f* p, Lanes<16>) noexcept { return natural_load(p, Lanes<16>{}); }
[[gnu::always_inline]] inline void out_order_store(Olk32f* p, VR<16> v) noexcept { store_natural(p, v); }
#endif

// c*x, lane by lane.
template <int L>
[[gnu::always_inline]] inline VR<L> vcmul(VR<L> c, VR<L> x) noexcept {
  return {fsub(fmul(x.re, c.re), fmul(x.im, c.im)), fadd(fmul(x.im, c.re), fmul(x.re, c.im))};
}
// One point (the lengths' ends). Not inlined: a loop of these must not become the vectoriser's fused
// complex product, which the AVX-512 flags would allow.
[[gnu::noinline]] inline void cmul_point(Olk32fc c, Olk32f xr, Olk32f xi, Olk32f* o) noexcept {
  o[0] = xr * c.re - xi * c.im;
  o[1] = xi * c.re + xr * c.im;
}

// The forward FFT's source: u(n)*c(n) for n < N, zero above; eight lanes in runs order (as the row
// step of the FFT reads them), sixteen in natural order.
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
#if defined(__AVX512F__)
    if constexpr (L == 16 && K != ChirpIn::Perm) {  // natural lanes
      if (n + 16 <= N) {
        const VR<16> cv = natural_load(reinterpret_cast<const Olk32f*>(c + n), Lanes<16>{});
        if constexpr (K == ChirpIn::Cplx) {
          return vcmul(cv, natural_load(a + 2 * n, Lanes<16>{}));
        } else if constexpr (K == ChirpIn::Split) {
          return vcmul(cv, VR<16>{_mm512_loadu_ps(a + n), _mm512_loadu_ps(b + n)});
        } else {
          const __m512 x = _mm512_loadu_ps(a + n);
          return {_mm512_mul_ps(x, cv.re), _mm512_mul_ps(x, cv.im)};
        }
      }
    }
#endif
    alignas(64) Olk32f t[2 * L] = {};
    for (int i = 0; i < L && n + i < N; ++i) point(n + i, t + 2 * i);
    if constexpr (L == 16) return natural_load(t, Lanes<16>{});
    else return RunsInterleaved{reinterpret_cast<const Olk32fc*>(t)}.load(0, Lanes<L>{});
  }
  [[gnu::always_inline]] void prefetch(std::int64_t n) const noexcept {
    if (n >= N) return;
    if constexpr (K == ChirpIn::Cplx) __builtin_prefetch(a + 2 * n, 0);
    else if constexpr (K != ChirpIn::Perm) __builtin_prefetch(a + n, 0);
  }
};

// The outputs c(n)*conv(n) for n0 .. n0 + cnt - 1 (v: lane l = n0 + l) into the form's arrays.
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
  template <int L>
  [[gnu::always_inline]] void put(std::int64_t n0, VR<L> v, std::int64_t cnt) const noexcept {
    const VR<L> x = out_order(v);
    alignas(64) Olk32f t[2 * L];
    if (cnt >= L) {
      const VR<L> yv = vcmul(out_order_load(reinterpret_cast<const Olk32f*>(c + n0), Lanes<L>{}), x);
      if constexpr (K == ChirpOut::Cplx) {
        out_order_store(y + 2 * n0, yv);
        return;
      }
      out_order_store(t, yv);
      for (int i = 0; i < L; ++i) point(n0 + i, t[2 * i], t[2 * i + 1]);
      return;
    }
    out_order_store(t, x);
    tail(n0, t, cnt);
  }
  // The last cnt points, their conv values interleaved at t.
  void tail(std::int64_t n0, const Olk32f* t, std::int64_t cnt) const noexcept {
    for (int i = 0; i < cnt; ++i) {
      Olk32f o[2];
      cmul_point(c[n0 + i], t[2 * i], t[2 * i + 1], o);
      point(n0 + i, o[0], o[1]);
    }
  }
};

// The inverse FFT's row step in place (see the head of this file); the working area of rows
// d .. d + L - 1 is their own points.
template <int L>
struct StridedRows {
  static constexpr int kL = L;
  Olk32f* x;
  const std::int16_t* rv;
  std::int64_t K1, d;
  [[gnu::always_inline]] Olk32f* at(std::int64_t r) const noexcept { return x + 2 * (K1 * rv[r] + d); }
  [[gnu::always_inline]] VR<L> load(std::int64_t r) const noexcept { return group_load<L>(at(r)); }
  [[gnu::always_inline]] void store(std::int64_t r, VR<L> v) const noexcept { group_store(at(r), v); }
};

// tmp: a working area of L rows (8*L*K2 bytes) elsewhere, or (eight lanes only) null: the rows' own
// points serve.
template <bool I, int L>
void rows_strided(Olk32f* x, int k1, int k2, const Olk32f* tw, const std::int16_t* rv, Olk32f* tmp) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  for (std::int64_t d = 0; d < K1; d += L) {
    const StridedRows<L> S{x, rv, K1, d};
    const auto in = [&](std::int64_t i) {
      if (i + kAhead < K2) __builtin_prefetch(x + 2 * (K1 * rv[i + kAhead] + d), 0);
      return S.load(i);
    };
    const auto out = [&](std::int64_t q, VR<L> v) { S.store(q, v); };
    if (L == 16 || tmp != nullptr) {
      const VBuf<L> T{tmp};
      vert_first<I>(in, T, K2, tw);
      vert_passes<I>(T, K2, tw, out);
    } else if constexpr (L == 8) {
      vert_first<I>(in, S, K2, tw);
      vert_passes<I>(S, K2, tw, out);
    }
  }
}

// The inverse FFT's column step from the strided rows: columns j .. j + L - 1 a step; outputs below cnt.
template <bool I, int L, class Sink>
void columns_strided(const Olk32f* x, int k1, int k2, const Olk32f* step, const Olk32f* ctw, Olk8u* buf,
                     const std::int16_t* rv, const std::int16_t* rv1, std::int64_t cnt, const Sink& sink) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  const VBuf<L> w{reinterpret_cast<Olk32f*>(buf)};
  for (std::int64_t j = 0; j < K2 && j < cnt; j += L, step += 8 * K1 * (L / 4)) {
    const Olk32f* blk[L];
    for (int c = 0; c < L; ++c) blk[c] = x + 2 * K1 * rv[j + c];
    for (std::int64_t dd = 0; dd < K1; dd += L) {
      Reg<L> re[L], im[L];
      for (int c = 0; c < L; ++c) {
        re[c] = floadu<L>(blk[c] + 2 * dd);
        im[c] = floadu<L>(blk[c] + 2 * dd + L);
      }
      tr_lanes(re);
      tr_lanes(im);
      for (int l = 0; l < L; ++l) w.store(rv1[dd + l], VR<L>{re[l], im[l]});
    }
    const auto in = [&](std::int64_t r) {
      const VR<L> t = step_tw(step + 8 * r, K1, Lanes<L>{});
      return vprod<I>(w.load(r), t.re, t.im);
    };
    vert_first<I>(in, w, K1, ctw);
    vert_passes<I, true>(w, K1, ctw, [&](std::int64_t q, VR<L> v) {
      const std::int64_t n0 = j + K2 * q;
      sink.put(n0, v, cnt - n0);
    }, (cnt - j + K2 - 1) / K2);
  }
}

// The input form that goes with each output form.
constexpr ChirpIn in_of(ChirpOut o) noexcept {
  switch (o) {
    case ChirpOut::Cplx:
    case ChirpOut::CplxRev: return ChirpIn::Cplx;
    case ChirpOut::Split:
    case ChirpOut::SplitRev: return ChirpIn::Split;
    case ChirpOut::Perm: return ChirpIn::Real;
    case ChirpOut::Real: break;
  }
  return ChirpIn::Perm;
}

// The caller's destination as a working area of the given bytes: the destination where it holds them
// (and, with apart, shares none of them with the source), else null.
inline Olk32f* dest_area(const ChirpArgs& a, std::int64_t bytes, bool apart) noexcept {
  const std::int64_t room = (a.out == ChirpOut::Cplx || a.out == ChirpOut::CplxRev ? 8 : 4) * a.N;
  if (room < bytes) return nullptr;
  if (!apart) return a.y;
  const std::int64_t inBytes = (in_of(a.out) == ChirpIn::Cplx ? 8 : 4) * a.N;
  const auto t = reinterpret_cast<std::uintptr_t>(a.y);
  const Olk32f* const ins[2] = {a.a, a.b};
  for (const Olk32f* p : ins) {
    if (p == nullptr) continue;
    const auto lo = reinterpret_cast<std::uintptr_t>(p);
    if (!(lo + static_cast<std::uintptr_t>(inBytes) <= t || t + static_cast<std::uintptr_t>(bytes) <= lo)) return nullptr;
  }
  return a.y;
}

// The sweep of L lanes; sixteen lanes only where the destination serves both row steps (the caller
// checks that: there is no other forward row step of sixteen lanes). Flattened: the steps' loops are
// compiled into this one body (measurably faster than calling the row and column steps; cmul_point
// stays out of line).
template <int L, ChirpOut Out>
[[gnu::flatten]] void chirp_sweep(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  constexpr ChirpIn In = in_of(Out);
  const std::int64_t K1 = std::int64_t{1} << a.k1, K2 = std::int64_t{1} << a.k2;
  std::int16_t rv[1024], rv1[256];
  row_indices(rv, a.k2);
  row_indices(rv1, a.k1);
  Olk32f* const tmp = dest_area(a, 8 * L * K2, false);
  const ChirpSource<In> src{a.c, a.a, a.b, a.N};
  const Olk32f* H = reinterpret_cast<const Olk32f*>(a.H);
  const auto withH = [H](Olk32f* p, std::int64_t n, VR<L> v) {
    group_store(p, vcmul(natural_load(H + 2 * n, Lanes<L>{}), v));
  };
  if (dest_area(a, 8 * L * K2, true) != nullptr) {
    rows_cx_range<false, L, VBuf<L>, ChirpSource<In>, true>(src, w, a.k1, a.k2, a.tw, false, 1.0f, rv, VBuf<L>{tmp}, 0, K1);
    columns_cx_st<false, L, decltype(withH), true>(w, K1, K2, a.step, a.ctw, fbuf, withH);
  } else if constexpr (L == 8) {
    rows_from<true, false>(src, w, a.k1, a.k2, a.tw, false, 1.0f, fbuf);
    columns_cx_st<false, 8>(w, K1, K2, a.step, a.ctw, fbuf, withH);
  }
  rows_strided<true, L>(w, a.k1, a.k2, a.tw, rv, tmp);
  const ChirpSink<Out> sink{a.c, a.N, a.y, a.z};
  columns_strided<true, L>(w, a.k1, a.k2, a.step, a.ctw, fbuf, rv, rv1, ChirpSink<Out>::count(a.N), sink);
}

// f.template operator()<Out>() for the form a.out.
template <class F>
void with_form(ChirpOut out, const F& f) noexcept {
  switch (out) {
    case ChirpOut::Cplx: f.template operator()<ChirpOut::Cplx>(); break;
    case ChirpOut::CplxRev: f.template operator()<ChirpOut::CplxRev>(); break;
    case ChirpOut::Split: f.template operator()<ChirpOut::Split>(); break;
    case ChirpOut::SplitRev: f.template operator()<ChirpOut::SplitRev>(); break;
    case ChirpOut::Perm: f.template operator()<ChirpOut::Perm>(); break;
    case ChirpOut::Real: f.template operator()<ChirpOut::Real>(); break;
  }
}

}  // namespace
}  // namespace olks::fft::wide

namespace olks::fft::wide {

// Rows as the out-of-place row step takes them, eight columns a step (K1 <= 256), eight rows a step
// in place (K1 >= 8).
template <detail::Level L>
bool chirp_fits_blocks(int k1, int k2) noexcept {
  return k1 >= 3 && k1 <= 8 && k2 >= 3 && k2 <= 10 &&
         rows_from<false, false>(PtsSource{nullptr}, nullptr, k1, k2, nullptr, false, 1.0f, nullptr);
}

template <detail::Level L>
void chirp_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  with_form(a.out, [&]<ChirpOut Out>() { chirp_sweep<8, Out>(a, w, fbuf); });
}

}  // namespace olks::fft::wide
