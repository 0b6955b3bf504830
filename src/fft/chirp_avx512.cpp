// The chirp-z sweep (chirp_wide_body.hpp) sixteen lanes wide, at AVX-512 (compiled with the AVX-512
// flags alone, no FMA). The steps and every rounding are those of the eight-lane sweep (the passes
// are the same templates, a lane per row or column); only the lanes per step and the data layouts
// between the steps differ:
// - forward rows: sixteen rows a step (rev(a) = d + l) with the caller's destination as working area,
//   then 16 x 16 transposes into the rows of the work area, in groups of sixteen positions (sixteen
//   real parts, then sixteen imaginary parts);
// - forward columns: sixteen columns a step, in place, the kernel product in the last pass, the result
//   in natural order in groups of sixteen points;
// - inverse rows: sixteen rows a step read the group at K1*rev(i) + d and leave entry i there;
// - inverse columns: sixteen columns a step gathered with 16 x 16 transposes, only the wanted outputs.
// The destination must hold sixteen rows (128*K2 bytes) and share no byte with the source, and the
// FFT's buffer sixteen columns (128*K1 bytes); elsewhere nothing is done and the caller runs the
// eight-lane sweep.
// GCC 12 reports its own AVX-512 intrinsics' "undefined" operands as (maybe) uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "fft/radix_wide_body.hpp"
#include "fft/chirp_wide_body.hpp"

#if !defined(__AVX512F__)
#error "chirp_avx512.cpp is compiled with the AVX-512 flags"
#endif

namespace olks::fft::wide {
namespace {

using V16 = VR<16>;

// Sixteen interleaved points at p in natural lanes, and back.
[[gnu::always_inline]] inline V16 nat16(const Olk32f* p) noexcept {
  const __m512 a = _mm512_loadu_ps(p), b = _mm512_loadu_ps(p + 16);
  const __m512i ie = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const __m512i io = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  return {_mm512_permutex2var_ps(a, ie, b), _mm512_permutex2var_ps(a, io, b)};
}
[[gnu::always_inline]] inline void store_nat16(Olk32f* p, V16 v) noexcept {
  const __m512i lo = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  const __m512i hi = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
  _mm512_storeu_ps(p, _mm512_permutex2var_ps(v.re, lo, v.im));
  _mm512_storeu_ps(p + 16, _mm512_permutex2var_ps(v.re, hi, v.im));
}
[[gnu::always_inline]] inline V16 vcmul16(V16 c, V16 x) noexcept {
  return {fsub(fmul(x.re, c.re), fmul(x.im, c.im)), fadd(fmul(x.im, c.re), fmul(x.re, c.im))};
}
[[gnu::always_inline]] inline V16 load16(const Olk32f* p) noexcept { return {_mm512_loadu_ps(p), _mm512_loadu_ps(p + 16)}; }
[[gnu::always_inline]] inline void store16(Olk32f* p, V16 v) noexcept {
  _mm512_storeu_ps(p, v.re);
  _mm512_storeu_ps(p + 16, v.im);
}

// 16 x 16 transpose of r[0..15] (r[k] lane l becomes r[l] lane k).
[[gnu::always_inline]] inline void tr16(__m512* r) noexcept {
  __m512 t[16], u[16];
  for (int i = 0; i < 8; ++i) {
    t[2 * i] = _mm512_unpacklo_ps(r[2 * i], r[2 * i + 1]);
    t[2 * i + 1] = _mm512_unpackhi_ps(r[2 * i], r[2 * i + 1]);
  }
  for (int i = 0; i < 4; ++i) {
    u[4 * i] = _mm512_shuffle_ps(t[4 * i], t[4 * i + 2], 0x44);
    u[4 * i + 1] = _mm512_shuffle_ps(t[4 * i], t[4 * i + 2], 0xEE);
    u[4 * i + 2] = _mm512_shuffle_ps(t[4 * i + 1], t[4 * i + 3], 0x44);
    u[4 * i + 3] = _mm512_shuffle_ps(t[4 * i + 1], t[4 * i + 3], 0xEE);
  }
  for (int k = 0; k < 4; ++k) {
    const __m512 s0 = _mm512_shuffle_f32x4(u[k], u[4 + k], 0x44), s1 = _mm512_shuffle_f32x4(u[k], u[4 + k], 0xEE);
    const __m512 s2 = _mm512_shuffle_f32x4(u[8 + k], u[12 + k], 0x44), s3 = _mm512_shuffle_f32x4(u[8 + k], u[12 + k], 0xEE);
    r[k] = _mm512_shuffle_f32x4(s0, s2, 0x88);
    r[4 + k] = _mm512_shuffle_f32x4(s0, s2, 0xDD);
    r[8 + k] = _mm512_shuffle_f32x4(s1, s3, 0x88);
    r[12 + k] = _mm512_shuffle_f32x4(s1, s3, 0xDD);
  }
}

// The step twiddles of row r for columns j .. j + 15 (tg: those of group j/4; each next group of four
// columns 8*K1 floats on).
[[gnu::always_inline]] inline V16 step_tw16(const Olk32f* tg, std::int64_t K1) noexcept {
  __m512 re = _mm512_castps128_ps512(_mm_load_ps(tg)), im = _mm512_castps128_ps512(_mm_load_ps(tg + 4));
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 8 * K1), 1);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 8 * K1 + 4), 1);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 16 * K1), 2);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 16 * K1 + 4), 2);
  re = _mm512_insertf32x4(re, _mm_load_ps(tg + 24 * K1), 3);
  im = _mm512_insertf32x4(im, _mm_load_ps(tg + 24 * K1 + 4), 3);
  return {re, im};
}

// u(n)*c(n) for n .. n + 15 (zero at n >= N), natural lanes.
template <ChirpIn K>
struct Source16 {
  ChirpSource<K> s;
  [[gnu::always_inline]] V16 load(std::int64_t n) const noexcept {
    if (n >= s.N) return {_mm512_setzero_ps(), _mm512_setzero_ps()};
    if constexpr (K != ChirpIn::Perm) {
      if (n + 16 <= s.N) {
        const V16 cv = nat16(reinterpret_cast<const Olk32f*>(s.c + n));
        if constexpr (K == ChirpIn::Cplx) {
          return vcmul16(cv, nat16(s.a + 2 * n));
        } else if constexpr (K == ChirpIn::Split) {
          return vcmul16(cv, V16{_mm512_loadu_ps(s.a + n), _mm512_loadu_ps(s.b + n)});
        } else {
          const __m512 x = _mm512_loadu_ps(s.a + n);
          return {_mm512_mul_ps(x, cv.re), _mm512_mul_ps(x, cv.im)};
        }
      }
    }
    alignas(64) Olk32f t[32] = {};
    for (int i = 0; i < 16 && n + i < s.N; ++i) s.point(n + i, t + 2 * i);
    return nat16(t);
  }
};

template <ChirpOut K>
struct Sink16 {
  ChirpSink<K> s;
  [[gnu::always_inline]] void put(std::int64_t n0, V16 v, std::int64_t cnt) const noexcept {
    alignas(64) Olk32f t[32];
    if (cnt >= 16) {
      const V16 y = vcmul16(nat16(reinterpret_cast<const Olk32f*>(s.c + n0)), v);
      if constexpr (K == ChirpOut::Cplx) {
        store_nat16(s.y + 2 * n0, y);
        return;
      }
      store_nat16(t, y);
      for (int i = 0; i < 16; ++i) s.point(n0 + i, t[2 * i], t[2 * i + 1]);
      return;
    }
    store_nat16(t, v);
    for (int i = 0; i < cnt; ++i) {
      Olk32f o[2];
      cmul_point(s.c[n0 + i], t[2 * i], t[2 * i + 1], o);
      s.point(n0 + i, o[0], o[1]);
    }
  }
};

template <ChirpIn In, ChirpOut Out>
void sweep16(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf, Olk32f* tmp) noexcept {
  const int k1 = a.k1, k2 = a.k2;
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << k2;
  std::int16_t rv[1024], rv1[64];
  row_indices(rv, k2);
  row_indices(rv1, k1);
  const VBuf<16> T{tmp};

  // Forward rows.
  const Source16<In> src{ChirpSource<In>{a.c, a.a, a.b, a.N}};
  for (std::int64_t d = 0; d < K1; d += 16) {
    const auto in = [&](std::int64_t i) [[gnu::always_inline]] {
      if (i + kAhead < K2) src.s.prefetch(K1 * rv[i + kAhead] + d);
      return src.load(K1 * rv[i] + d);
    };
    vert_first<false>(in, T, K2, a.tw);
    vert_passes<false>(T, K2, a.tw, [&](std::int64_t q, V16 v) [[gnu::always_inline]] { T.store(q, v); });
    Olk32f* row[16];
    for (int l = 0; l < 16; ++l) row[l] = w + 2 * K2 * rev_n(d + l, k1);
    for (std::int64_t p = 0; p < K2; p += 16) {
      __m512 re[16], im[16];
      for (int k = 0; k < 16; ++k) {
        const V16 v = T.load(p + k);
        re[k] = v.re;
        im[k] = v.im;
      }
      tr16(re);
      tr16(im);
      for (int l = 0; l < 16; ++l) store16(row[l] + 2 * p, V16{re[l], im[l]});
    }
  }

  // Forward columns, the kernel product in their last pass.
  const Olk32f* H = reinterpret_cast<const Olk32f*>(a.H);
  const Olk32f* step = a.step;
  for (std::int64_t j = 0; j < K2; j += 16, step += 32 * K1) {
    const auto in = [&](std::int64_t r) [[gnu::always_inline]] {
      if (r + kAhead < K1) __builtin_prefetch(w + 2 * ((r + kAhead) * K2 + j), 0);
      const V16 t = step_tw16(step + 8 * r, K1);
      return vprod<false>(load16(w + 2 * (r * K2 + j)), t.re, t.im);
    };
    const auto out = [&](std::int64_t q, V16 v) [[gnu::always_inline]] {
      const std::int64_t n = q * K2 + j;
      store16(w + 2 * n, vcmul16(nat16(H + 2 * n), v));
    };
    vert_first<false>(in, T, K1, a.ctw);
    vert_passes<false>(T, K1, a.ctw, out);
  }

  // Inverse rows, in place.
  for (std::int64_t d = 0; d < K1; d += 16) {
    const auto in = [&](std::int64_t i) [[gnu::always_inline]] {
      if (i + kAhead < K2) __builtin_prefetch(w + 2 * (K1 * rv[i + kAhead] + d), 0);
      return load16(w + 2 * (K1 * rv[i] + d));
    };
    vert_first<true>(in, T, K2, a.tw);
    vert_passes<true>(T, K2, a.tw, [&](std::int64_t q, V16 v) [[gnu::always_inline]] {
      store16(w + 2 * (K1 * rv[q] + d), v);
    });
  }

  // Inverse columns, only the wanted outputs, through the sink.
  const VBuf<16> C{reinterpret_cast<Olk32f*>(fbuf)};
  const Sink16<Out> sink{ChirpSink<Out>{a.c, a.N, a.y, a.z}};
  const std::int64_t cnt = ChirpSink<Out>::count(a.N);
  step = a.step;
  for (std::int64_t j = 0; j < K2 && j < cnt; j += 16, step += 32 * K1) {
    const Olk32f* blk[16];
    for (int c = 0; c < 16; ++c) blk[c] = w + 2 * K1 * rv[j + c];
    for (std::int64_t dd = 0; dd < K1; dd += 16) {
      __m512 re[16], im[16];
      for (int c = 0; c < 16; ++c) {
        re[c] = _mm512_loadu_ps(blk[c] + 2 * dd);
        im[c] = _mm512_loadu_ps(blk[c] + 2 * dd + 16);
      }
      tr16(re);
      tr16(im);
      for (int l = 0; l < 16; ++l) C.store(rv1[dd + l], V16{re[l], im[l]});
    }
    const auto in = [&](std::int64_t r) [[gnu::always_inline]] {
      const V16 t = step_tw16(step + 8 * r, K1);
      return vprod<true>(C.load(r), t.re, t.im);
    };
    vert_first<true>(in, C, K1, a.ctw);
    vert_passes_upto<true>(C, K1, a.ctw, [&](std::int64_t q, V16 v) [[gnu::always_inline]] {
      const std::int64_t n0 = j + K2 * q;
      sink.put(n0, v, cnt - n0);
    }, (cnt - j + K2 - 1) / K2);
  }
}

}  // namespace

template <detail::Level L>
bool chirp16_conv_32fc_blocks(const ChirpArgs& a, Olk32f* w, Olk8u* fbuf) noexcept {
  const std::int64_t K1 = std::int64_t{1} << a.k1, K2 = std::int64_t{1} << a.k2;
  if (a.k1 < 4 || a.k1 > 6 || a.k2 < 4 || a.k2 > 10) return false;
  const std::int64_t room = (a.out == ChirpOut::Cplx || a.out == ChirpOut::CplxRev ? 8 : 4) * a.N;
  if (room < 128 * K2 || 32 * K1 + 8192 < 128 * K1) return false;
  const auto t = reinterpret_cast<std::uintptr_t>(a.y);
  const std::int64_t inBytes = (a.in == ChirpIn::Cplx ? 8 : 4) * a.N;
  const Olk32f* const ins[2] = {a.a, a.b};
  for (const Olk32f* p : ins) {
    if (p == nullptr) continue;
    const auto lo = reinterpret_cast<std::uintptr_t>(p);
    if (!(lo + static_cast<std::uintptr_t>(inBytes) <= t || t + static_cast<std::uintptr_t>(128 * K2) <= lo)) return false;
  }
  switch (a.out) {
    case ChirpOut::Cplx: sweep16<ChirpIn::Cplx, ChirpOut::Cplx>(a, w, fbuf, a.y); break;
    case ChirpOut::CplxRev: sweep16<ChirpIn::Cplx, ChirpOut::CplxRev>(a, w, fbuf, a.y); break;
    case ChirpOut::Split: sweep16<ChirpIn::Split, ChirpOut::Split>(a, w, fbuf, a.y); break;
    case ChirpOut::SplitRev: sweep16<ChirpIn::Split, ChirpOut::SplitRev>(a, w, fbuf, a.y); break;
    case ChirpOut::Perm: sweep16<ChirpIn::Real, ChirpOut::Perm>(a, w, fbuf, a.y); break;
    case ChirpOut::Real: sweep16<ChirpIn::Perm, ChirpOut::Real>(a, w, fbuf, a.y); break;
  }
  return true;
}

template bool chirp16_conv_32fc_blocks<detail::Level::Avx512>(const ChirpArgs&, Olk32f*, Olk8u*) noexcept;

}  // namespace olks::fft::wide
