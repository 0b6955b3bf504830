// Single-precision taps on 16-bit data ("FI05" real, "FI06" complex): the states of the single-precision
// data kinds with 16-bit samples at the interfaces. Samples are converted exactly on the way in; block
// outputs leave through the 16-bit conversion (nearest-even, the caller's scale factor), single samples
// through their own rule (2^-s from the exponent field, the caller's rounding mode, saturation). Internal.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include "core/detail/exp_scale.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir32f_state.hpp"

namespace olks::fir {

// What differs between real and complex 16-bit data: the sample, its single-precision element, the
// number of 16-bit values per sample, the direct chunk (complex 2048, so results and the in-place copy
// stay apart) and the in-place pieces.
template <class T> struct Data16;
template <> struct Data16<Olk32f> {
  using X = Olk16s;
  static constexpr int kParts = 1, kChunk = 2048, kDirectPiece = 4096, kFftPiece = 8192;
  static constexpr std::int64_t kCopyOffset = 8192;  // bytes: behind a chunk's 2048 results
};
template <> struct Data16<Olk32fc> {
  using X = Olk16sc;
  static constexpr int kParts = 2, kChunk = 2048, kDirectPiece = 2048, kFftPiece = 8192;
  static constexpr std::int64_t kCopyOffset = 16384;
};

// 16-bit samples to single precision (both parts of complex samples).
template <class T, class X>
inline void to32(const X* x, T* d, std::int64_t count) noexcept {
  olksConvert_16s32f(reinterpret_cast<const Olk16s*>(x), reinterpret_cast<Olk32f*>(d),
                     static_cast<int>(count * Data16<T>::kParts));
}
// Single-precision results to 16 bits: nearest-even, the caller's scale factor.
template <class T, class X>
inline void to16(const T* r, X* y, std::int64_t count, int sf) noexcept {
  olksConvert_32f16s_Sfs(reinterpret_cast<const Olk32f*>(r), reinterpret_cast<Olk16s*>(y),
                         static_cast<int>(count * Data16<T>::kParts), 1, sf);
}

// ---- single samples --------------------------------------------------------------------------------

// The single-sample output rule: below -32768 or not a number -32768, above 32767 32767, otherwise the
// value rounded in the caller's rounding mode.
inline Olk16s out16(float v) noexcept {
  if (!(v >= -32768.0f)) return -32768;
  if (v > 32767.0f) return 32767;
  return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(v)));
}
inline Olk16s out16(double v) noexcept {
  if (!(v >= -32768.0)) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<Olk16s>(_mm_cvtsd_si32(_mm_set_sd(v)));
}

// ownsFIROne32f_16s_Sfs: the single-precision sample rule; with fewer than 4 taps the products are summed
// in double, left to right, and scaled there.
inline void ownsFIROne32f_16s_Sfs(FirHeader* h, Olk16s src, Olk16s* out, int sf) noexcept {
  const float m = detail::ownsExpMultiplier_32f(sf);
  float r;
  ownsFIROne_32f(h, static_cast<float>(src), &r);
  const int n = h->tapsLen;
  if (n >= 4) {
    *out = out16(r * m);
    return;
  }
  const float* w = area<float>(h, h->dly) + h->dlyIdx;
  const float* t = area<float>(h, h->taps);
  double acc = static_cast<double>(w[0]) * t[0];
  for (int k = 1; k < n; ++k) acc = acc + static_cast<double>(w[k]) * t[k];
  *out = out16(acc * static_cast<double>(m));
}

// ownsFIROne32fc_16sc_Sfs: both sums of the complex single-sample kernel, scaled, real part first.
inline void ownsFIROne32fc_16sc_Sfs(FirHeader* h, Olk16sc src, Olk16sc* out, int sf) noexcept {
  const float m = detail::ownsExpMultiplier_32f(sf);
  Olk32fc r;
  ownsFIROne_32fc(h, Olk32fc{static_cast<float>(src.re), static_cast<float>(src.im)}, &r);
  const Olk16s re = out16(r.re * m);
  const Olk16s im = out16(r.im * m);
  *out = Olk16sc{re, im};
}

// Delay line of the single-rate kinds at the interface: 16-bit values, most recent first.
template <class T, class X>
void get_dly16(const FirHeader* h, X* out) noexcept {
  const std::int64_t len = h->dlyLen;
  const float* d = reinterpret_cast<const float*>(area<T>(h, h->dly) + h->dlyIdx);
  constexpr int p = Data16<T>::kParts;
  for (std::int64_t k = 0; k < len; ++k) {
    Olk16s v[2];
    for (int q = 0; q < p; ++q) v[q] = static_cast<Olk16s>(_mm_cvttss_si32(_mm_set_ss(d[p * (len - 1 - k) + q])));
    std::memcpy(static_cast<void*>(out + k), v, sizeof(X));
  }
}
template <class T, class X>
void set_dly16(FirHeader* h, const X* in) noexcept {
  h->dlyIdx = 0;
  if (h->dlyLen < 1) return;
  fill_history(area<T>(h, h->dly), in, h->dlyLen);
}

// ---- direct path -----------------------------------------------------------------------------------

template <Path P>
inline void kernel16(const float* te, const Olk16s* x, Olk32f* y, int len, int n) noexcept {
  ownsFIRKernel_32f<P>(te, x, y, len, n);
}
template <Path P>
inline void kernel16(const float* te, const Olk16sc* x, Olk32fc* y, int len, int n) noexcept {
  ownsFIRKernel32fc_16sc<P>(te, x, y, len, n);
}

// ownsFIRSR32f_16s_Sfs / 32fc_16sc: one chunk of len <= 2048 samples. The head reads the single-precision
// window, the rest the 16-bit source; results in S, then to 16 bits. Above 1600 outputs (800 complex) the
// rest splits into contiguous slices; thread t's results start at its first output's place in S (the
// 16-bit kernels have no destination head, so the place does not change values).
template <class T, Path P = Path::Simd>
void ownsFIRSR16(FirHeader* h, const typename Data16<T>::X* src, T* S, typename Data16<T>::X* dst, int len,
                 int sf) noexcept {
  const int n = h->tapsLen, n4 = (n + 3) & ~3, e = h->headLen;
  const int i = h->dlyIdx;
  h->dlyIdx = 0;
  T* d = area<T>(h, h->dly);
  T* w = d + i;
  const float* te = area<float>(h, h->tapsExp);
  if (len <= e) {
    to32(src, w + n, len);
    kernel<P>(te, w + 1, S, len, n);
    to16(S, dst, len, sf);
    std::memmove(static_cast<void*>(d), w + len, sizeof(T) * static_cast<std::size_t>(n));
    return;
  }
  to32(src, w + n, e);
  kernel<P>(te, w + 1, S, n4, n);
  to32(src + (len - n), d, n);
  to16(S, dst, n4, sf);
  const auto* x = src + (n4 + 1 - n);
  auto* y = dst + n4;
  const std::int64_t rest = len - n4;
  auto slice = [&](std::int64_t begin, std::int64_t count) {
    kernel16<P>(te, x + begin, S + begin, static_cast<int>(count), n);
    to16(S + begin, y + begin, count, sf);
  };
  if (len <= Taps32<T>::kRegionMin) slice(0, rest);
  else detail::region_contiguous(rest, 0, true, slice);
}

// ownsFIRSRChunks32f_16s_Sfs / 32fc_16sc: chunks of at most 2048 samples through the scratch area.
template <class T, Path P = Path::Simd>
void ownsFIRSRChunks16(FirHeader* h, const typename Data16<T>::X* src, typename Data16<T>::X* dst, int len,
                       int sf) noexcept {
  T* S = area<T>(h, h->scratch);
  for (int done = 0; done < len;) {
    const int c = len - done < Data16<T>::kChunk ? len - done : Data16<T>::kChunk;
    ownsFIRSR16<T, P>(h, src + done, S, dst + done, c, sf);
    done += c;
  }
}

// ---- overlap-save path -----------------------------------------------------------------------------

// fftFIRSR32f_16s_Sfs / 32fc_16sc: len >= 1 outputs by overlap-save, windows converted straight into the
// transform buffers and outputs straight out of them. A call of at most L outputs is one block; up to 1600
// outputs (800 complex) the blocks run in the calling thread and the first failing transform ends the
// call (history and index unchanged when block 0 fails); longer calls run the blocks interleaved in a
// region, block 0 renewing the history in every case, returning the most negative status.
template <class T, class A = FirLib>
struct OverlapSave16 {
  using X = typename Data16<T>::X;
  using Spec = typename Taps32<T>::Spec;
  FirHeader* h;
  const X* src;
  X* dst;
  std::int64_t len, n, f, L;
  int sf;
  const Spec* spec;
  const T* taps;
  T* data;
  Olk8u* work;
  std::int64_t work_size;

  OverlapSave16(FirHeader* hh, const X* s, X* d, int l, int scale) noexcept
      : h(hh), src(s), dst(d), len(l), n(hh->tapsLen), f(hh->fftLen), L(f - n + 1), sf(scale),
        spec(static_cast<const Spec*>(hh->fftSpec)), taps(area<T>(hh, hh->tapsSpectrum)),
        data(area<T>(hh, hh->fftData)), work(area<Olk8u>(hh, hh->fftWork)), work_size(hh->fftWorkSize) {}

  T* block_data(int t) const noexcept { return data + t * f; }
  Olk8u* block_work(int t) const noexcept { return work == nullptr ? nullptr : work + t * work_size; }
  static void zero(T* p, std::int64_t k) noexcept {
    std::memset(static_cast<void*>(p), 0, sizeof(T) * static_cast<std::size_t>(k));
  }

  OlkStatus transform(T* D, Olk8u* B, bool stop) const noexcept {
    const OlkStatus st = A::fft_fwd(D, D, spec, B);
    if (st != olkStatusNoError && stop) return st;
    A::spectrum_mul(taps, D, static_cast<int>(f));
    const OlkStatus si = A::fft_inv(D, spec, B);
    if (si != olkStatusNoError && stop) return si;
    return si < st ? si : st;
  }

  // Block b (b >= 1, or block 0 on a data block already holding the history).
  OlkStatus block(std::int64_t b, T* D, Olk8u* B, bool stop) const noexcept {
    const std::int64_t o = b * L, m = len - o, count = m < L ? m : L;
    if (b == 0) {
      to32(src, D + (n - 1), L);
    } else {
      const std::int64_t s = o - (n - 1), c = len - s < f ? len - s : f;
      to32(src + s, D, c);
      if (c < f) zero(D + c, f - c);
    }
    const OlkStatus st = transform(D, B, stop);
    if (st != olkStatusNoError && stop) return st;
    to16(D + (n - 1), dst + o, count, sf);
    return st;
  }

  void renew_history() const noexcept {
    to32(src + (len - n), area<T>(h, h->dly), n);
    h->dlyIdx = 0;
  }

  OlkStatus run() const noexcept {
    T* D = block_data(0);
    Olk8u* B = block_work(0);
    T* d = area<T>(h, h->dly) + h->dlyIdx;
    std::memcpy(static_cast<void*>(D), d + 1, sizeof(T) * static_cast<std::size_t>(n - 1));
    if (len <= L) {
      to32(src, D + (n - 1), len);
      std::memmove(static_cast<void*>(area<T>(h, h->dly)), D + (len - 1), sizeof(T) * static_cast<std::size_t>(n));
      h->dlyIdx = 0;
      if (len < L) zero(D + (n - 1 + len), L - len);
      if (const OlkStatus st = transform(D, B, true)) return st;
      to16(D + (n - 1), dst, len, sf);
      return olkStatusNoError;
    }
    if (len <= Taps32<T>::kRegionMin) {
      if (const OlkStatus st = block(0, D, B, true)) return st;
      renew_history();
      for (std::int64_t b = 1; b * L < len; ++b)
        if (const OlkStatus st = block(b, D, B, true)) return st;
      return olkStatusNoError;
    }
    const std::int64_t blocks = (len + L - 1) / L;
    return detail::region_interleaved(blocks, h->threads, area<OlkStatus>(h, h->status),
                                      [&](int t, std::int64_t b) {
                                        const OlkStatus st = block(b, block_data(t), block_work(t), false);
                                        if (b == 0) renew_history();
                                        return st;
                                      });
  }
};

template <class T, class A = FirLib>
OlkStatus fftFIRSR16(FirHeader* h, const typename Data16<T>::X* src, typename Data16<T>::X* dst, int len,
                     int sf) noexcept {
  return OverlapSave16<T, A>(h, src, dst, len, sf).run();
}

// Block filtering of a single-rate state: overlap-save when the state has an FFT shorter than the block.
template <class T, Path P = Path::Simd, class A = FirLib>
OlkStatus filter16(FirHeader* h, const typename Data16<T>::X* src, typename Data16<T>::X* dst, int len,
                   int sf) noexcept {
  if (h->fftLen >= 1 && h->fftLen < len) return fftFIRSR16<T, A>(h, src, dst, len, sf);
  ownsFIRSRChunks16<T, P>(h, src, dst, len, sf);
  return olkStatusNoError;
}

// ownsFIRSR32f_16s_ISfs / 32fc_16sc_ISfs. With an FFT shorter than the block: pieces of 8192 samples by
// overlap-save into the scratch area (16-bit results), copied back; the first failing piece ends the
// call. Otherwise pieces (real 4096, complex 2048) copied into the scratch area behind the direct
// chunks' results and filtered from there by the direct path.
template <class T, Path P = Path::Simd, class A = FirLib>
OlkStatus filter16_inplace(FirHeader* h, typename Data16<T>::X* p, int len, int sf) noexcept {
  using X = typename Data16<T>::X;
  using K = Data16<T>;
  auto* S = area<Olk8u>(h, h->scratch);
  const bool fft = h->fftLen >= 1 && h->fftLen < len;
  const int piece = fft ? K::kFftPiece : K::kDirectPiece;
  for (int done = 0; done < len;) {
    const int c = len - done < piece ? len - done : piece;
    if (fft) {
      auto* r = reinterpret_cast<X*>(S);
      if (const OlkStatus st = fftFIRSR16<T, A>(h, p + done, r, c, sf)) return st;
      std::memcpy(static_cast<void*>(p + done), r, sizeof(X) * static_cast<std::size_t>(c));
    } else {
      auto* copy = reinterpret_cast<X*>(S + K::kCopyOffset);
      std::memcpy(static_cast<void*>(copy), p + done, sizeof(X) * static_cast<std::size_t>(c));
      ownsFIRSRChunks16<T, P>(h, copy, p + done, c, sf);
    }
    done += c;
  }
  return olkStatusNoError;
}

}  // namespace olks::fir
