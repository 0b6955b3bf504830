// DCT transforms: the real-FFT and chirp-z plans and the whole calls after the record is built.
// Internal.
//
// Checks, in order: null record (-8), another kind (-17), null source, null destination (-8). Fixed-size
// lengths run their kernel and need no work area. Otherwise the work area is the caller's buffer from
// its first 16-byte boundary, or bufSize bytes of our own for the call (-9 when that fails, nothing
// written). Source and destination may be one vector: every plan reads (or copies) all of its input
// before it writes the output. Vectors off their element's alignment run on aligned stand-ins
// (realign.hpp).
//
// Recursive and direct plans compute the unnormalised sums and then scale element 0 by scaleDC and the
// rest by scaleAC (forward), or scale a copy of the input the same way first (inverse). The FFT plans
// write the finished result: real FFT, the 2N-point spectrum of the zero-padded input (Perm layout)
// and X[k] = Y[k].re * T[k].re + Y[k].im * T[k].im; chirp-z, the N-point DFT of the input taken as
// pairs (Bluestein: chirp, M-point FFT, kernel product, inverse FFT, chirp) recombined into Y.
// Complex products follow the element-wise product rule of the transforms (re*re - im*im,
// re*im + im*re). An inner FFT status (never expected: the records are valid) is returned before the
// destination is written.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <type_traits>
#include <olks/core.h>
#include <olks/fft.h>

#include "core/detail/narrow_half_up.hpp"
#include "corr/corr_lib.hpp"
#include "fft/fft_entry.hpp"
#include "fft/support.hpp"
#include "xform/dct_spec.hpp"

namespace olks::xform {

// The in-place transforms of the FFT plans (flag 8 records: no scaling either way).
using corr::CorrLib;

template <class P> inline void copy_vec(const P* s, P* d, int n) noexcept {
  if constexpr (std::is_same_v<P, float>) olksCopy_32f(s, d, n);
  else olksCopy_64f(s, d, n);
}
template <class P> inline void scale_dc_ac(const DCTSpec<P>* s, P* d) noexcept {
  fft::mulc_inplace(s->scaleDC, d, 1);
  fft::mulc_inplace(s->scaleAC, d + 1, s->len - 1);
}

// ---- real-FFT plan -------------------------------------------------------------------------------------

template <class P> OlkStatus ownsDCTFwdRFFT(const DCTSpec<P>* s, const P* x, P* d, Olk8u* buf) noexcept {
  const int N = s->len;
  P* w = reinterpret_cast<P*>(buf);
  copy_vec(x, w, N);
  std::memset(static_cast<void*>(w + N), 0, sizeof(P) * static_cast<std::size_t>(N));
  if (const OlkStatus st = CorrLib::fwd_perm(w, s->fftSpecR, buf + 2 * sizeof(P) * static_cast<std::size_t>(N))) return st;
  const auto* T = s->postTwiddle;
  for (int k = 0; k < N; ++k) d[k] = w[2 * k] * T[k].re + w[2 * k + 1] * T[k].im;
  return olkStatusNoError;
}

template <class P> OlkStatus ownsDCTInvRFFT(const DCTSpec<P>* s, const P* X, P* d, Olk8u* buf) noexcept {
  const int N = s->len;
  P* w = reinterpret_cast<P*>(buf);
  const auto* T = s->postTwiddle;
  for (int k = 0; k < N; ++k) {
    w[2 * k] = X[k] * T[k].re;
    w[2 * k + 1] = X[k] * T[k].im;
  }
  if (const OlkStatus st = CorrLib::inv_perm(w, s->fftSpecR, buf + 2 * sizeof(P) * static_cast<std::size_t>(N))) return st;
  copy_vec(w, d, N);
  return olkStatusNoError;
}

// ---- chirp-z plan -----------------------------------------------------------------------------------

// w[0 .. N-1] (the first N of M points, the rest zero) becomes its N-point DFT: forward FFT, kernel
// product, inverse FFT (the 1/M is in the kernel), chirp product.
template <class P> OlkStatus chirp_dft(const DCTSpec<P>* s, typename DctTypes<P>::C* w, Olk8u* buf) noexcept {
  const int M = s->chirpLen;
  Olk8u* fb = buf + sizeof(*w) * static_cast<std::size_t>(M);
  if (const OlkStatus st = CorrLib::fwd(w, s->fftSpecC, fb)) return st;
  fft::mul_cplx(s->chirpKernel, w, w, M);
  if (const OlkStatus st = CorrLib::inv(w, s->fftSpecC, fb)) return st;
  fft::mul_cplx(s->chirp, w, w, s->len);
  return olkStatusNoError;
}

// The recombination of the N-point spectrum Z of the input pairs into the 2N-point spectrum Y
// (forward) and its inverse, for each pair (j, N-j) with 2j < N, from a = w[j], b = w[N-j] before the
// step and the weight (wr, wi): front becomes w[j], back w[N-j]. One rule for scalars and SSE2 vectors
// (the same operations on every lane).
struct RecombFwd {
  template <class V>
  void operator()(V ar, V ai, V br, V bi, V wr, V wi, V& fr, V& fi, V& kr, V& ki) const noexcept {
    const V dr = ar - br, si = ai + bi;
    const V A = dr * wi + si * wr;
    const V B = si * wi - dr * wr;
    fr = br + A;
    fi = B - bi;
    kr = ar - A;
    ki = B - ai;
  }
};
struct RecombInv {
  template <class V>
  void operator()(V ar, V ai, V br, V bi, V wr, V wi, V& fr, V& fi, V& kr, V& ki) const noexcept {
    const V dr = ar - br, si = ai + bi, sr = ar + br, di = ai - bi;
    const V Pv = dr * wi - si * wr;
    const V Q = dr * wr + si * wi;
    fr = sr - Pv;
    fi = Q - di;
    kr = sr + Pv;
    ki = di + Q;
  }
};

// Single precision under Path::Simd: four pairs at a time (j .. j+3 with N-j-3 .. N-j) while the two
// blocks stay apart, the rest by the scalar rule.
template <Path Pa, class C, class Rule>
void recombine(C* w, int N, const C* W, const Rule& rule) noexcept {
  using P = decltype(C{}.re);
  int j = 1;
  if constexpr (Pa == Path::Simd && std::is_same_v<P, float>) {
    for (; 2 * j + 6 < N; j += 4) {
      const __m128 a01 = _mm_loadu_ps(&w[j].re), a23 = _mm_loadu_ps(&w[j + 2].re);
      const __m128 b32 = _mm_loadu_ps(&w[N - j - 3].re), b10 = _mm_loadu_ps(&w[N - j - 1].re);
      const __m128 w01 = _mm_loadu_ps(&W[j].re), w23 = _mm_loadu_ps(&W[j + 2].re);
      const __m128 ar = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(2, 0, 2, 0));
      const __m128 ai = _mm_shuffle_ps(a01, a23, _MM_SHUFFLE(3, 1, 3, 1));
      const __m128 br = _mm_shuffle_ps(b10, b32, _MM_SHUFFLE(0, 2, 0, 2));
      const __m128 bi = _mm_shuffle_ps(b10, b32, _MM_SHUFFLE(1, 3, 1, 3));
      const __m128 wr = _mm_shuffle_ps(w01, w23, _MM_SHUFFLE(2, 0, 2, 0));
      const __m128 wi = _mm_shuffle_ps(w01, w23, _MM_SHUFFLE(3, 1, 3, 1));
      __m128 fr, fi, kr, ki;
      rule(ar, ai, br, bi, wr, wi, fr, fi, kr, ki);
      _mm_storeu_ps(&w[j].re, _mm_unpacklo_ps(fr, fi));
      _mm_storeu_ps(&w[j + 2].re, _mm_unpackhi_ps(fr, fi));
      const __m128 k01 = _mm_unpacklo_ps(kr, ki), k23 = _mm_unpackhi_ps(kr, ki);
      _mm_storeu_ps(&w[N - j - 1].re, _mm_shuffle_ps(k01, k01, _MM_SHUFFLE(1, 0, 3, 2)));
      _mm_storeu_ps(&w[N - j - 3].re, _mm_shuffle_ps(k23, k23, _MM_SHUFFLE(1, 0, 3, 2)));
    }
  }
  for (; 2 * j < N; ++j) {
    const C a = w[j], b = w[N - j];
    P fr, fi, kr, ki;
    rule(a.re, a.im, b.re, b.im, W[j].re, W[j].im, fr, fi, kr, ki);
    w[j] = {fr, fi};
    w[N - j] = {kr, ki};
  }
}

template <class P, Path Pa = Path::Simd> OlkStatus ownsDCTFwdChirp(const DCTSpec<P>* s, const P* x, P* d, Olk8u* buf) noexcept {
  using C = typename DctTypes<P>::C;
  const int N = s->len, M = s->chirpLen, h = N / 2, filled = (N + 1) / 2;
  C* w = reinterpret_cast<C*>(buf);
  const C* c = s->chirp;
  fft::mul_cplx(c, reinterpret_cast<const C*>(x), w, h);
  if (N % 2 != 0) w[h] = {x[N - 1] * c[h].re, x[N - 1] * c[h].im};
  fft::zero_fill(w + filled, M - filled);
  if (const OlkStatus st = chirp_dft(s, w, buf)) return st;
  const C z0 = w[0];
  w[0] = {z0.re + z0.im, z0.re - z0.im};
  recombine<Pa>(w, N, s->recombWeights, RecombFwd{});
  if (N % 2 == 0) w[h].im = -w[h].im;
  const C* T = s->postTwiddle;
  for (int k = 0; k < N; ++k) d[k] = w[k].re * T[k].re + w[k].im * T[k].im;
  return olkStatusNoError;
}

template <class P, Path Pa = Path::Simd> OlkStatus ownsDCTInvChirp(const DCTSpec<P>* s, const P* X, P* d, Olk8u* buf) noexcept {
  using C = typename DctTypes<P>::C;
  const int N = s->len, M = s->chirpLen;
  C* w = reinterpret_cast<C*>(buf);
  const C* T = s->postTwiddle;
  for (int k = 0; k < N; ++k) w[k] = {X[k] * T[k].re, X[k] * T[k].im};
  const C z0 = w[0];
  w[0] = {z0.im + z0.re, z0.re - z0.im};
  recombine<Pa>(w, N, s->recombWeights, RecombInv{});
  if (N % 2 == 0) w[N / 2] = {P(2) * w[N / 2].re, P(-2) * w[N / 2].im};
  fft::mul_cplx(s->chirp, w, w, N);
  fft::zero_fill(w + N, M - N);
  if (const OlkStatus st = chirp_dft(s, w, buf)) return st;
  copy_vec(reinterpret_cast<const P*>(w), d, N);
  return olkStatusNoError;
}

// ---- whole calls ---------------------------------------------------------------------------------------

template <class P, bool Fwd>
OlkStatus dct_run(const P* src, P* dst, const DCTSpec<P>* s, Olk8u* pBuffer) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != (Fwd ? DctTypes<P>::kFwd : DctTypes<P>::kInv)) return olkStatusContextMismatch;
  if (src == nullptr || dst == nullptr) return olkStatusNullPointer;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const P* a, P* b) { return dct_run<P, Fwd>(a, b, s, pBuffer); });
  if (s->useCodelet) {
    dct_codelet<P, Fwd>(N)(src, dst);
    return olkStatusNoError;
  }
  const fft::WorkBuffer wb(s->bufSize, pBuffer);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  Olk8u* buf = wb.get();
  P* work = reinterpret_cast<P*>(buf);
  if (s->useRealFFT) return Fwd ? ownsDCTFwdRFFT(s, src, dst, buf) : ownsDCTInvRFFT(s, src, dst, buf);
  if (s->useChirp) return Fwd ? ownsDCTFwdChirp(s, src, dst, buf) : ownsDCTInvChirp(s, src, dst, buf);
  if constexpr (Fwd) {
    if (s->isPow2) ownsDCTFwdRec(src, dst, N, s->recTable, work);
    else ownsDCTFwdDirect(src, dst, N, s->cosTable, work);
    scale_dc_ac(s, dst);
  } else if (s->isPow2) {
    copy_vec(src, dst, N);
    scale_dc_ac(s, dst);
    ownsDCTInvRec(dst, dst, N, s->recTable, work);
  } else {
    copy_vec(src, work, N);
    scale_dc_ac(s, work);
    ownsDCTInvDirect(work, dst, N, s->cosTable);
  }
  return olkStatusNoError;
}

// The 16-bit forms: through the single-precision record on a converted copy, results to nearest even.
template <bool Fwd>
OlkStatus dct16_run(const Olk16s* src, Olk16s* dst, const DCTSpec16s* s, int sf, Olk8u* pBuffer) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != (Fwd ? kIdDctFwd16s : kIdDctInv16s)) return olkStatusContextMismatch;
  if (src == nullptr || dst == nullptr) return olkStatusNullPointer;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const Olk16s* a, Olk16s* b) { return dct16_run<Fwd>(a, b, s, sf, pBuffer); });
  if (N == 1) {
    const std::int32_t v = src[0];  // half up, saturated
    detail::ownsConvert_32s16s_Sfs(&v, dst, 1, sf);
    return olkStatusNoError;
  }
  const fft::WorkBuffer wb(s->bufSize, pBuffer);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* f = reinterpret_cast<Olk32f*>(wb.get());
  olksConvert_16s32f(src, f, N);
  const OlkStatus st = dct_run<float, Fwd>(f, f, s->spec32f, wb.get() + 4 * static_cast<std::size_t>(N));
  if (st == olkStatusNoError) olksConvert_32f16s_Sfs(f, dst, N, olkRoundNearestEven, sf);
  return st;
}

}  // namespace olks::xform
