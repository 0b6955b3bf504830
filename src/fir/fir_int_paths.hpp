// Block paths of integer data through a floating-point-tap state: the direct form in chunks, overlap-save
// with the windows converted straight into the transform buffers, and the in-place forms. Internal;
// shared by single-precision taps on 16-bit data and double-precision taps on 16-bit and 32-bit data;
// the overlap-save path also serves double-precision taps on single-precision data (a family that
// supplies only what that path uses: T, X, Spec, Lib, widen, narrow, kRegionMin).
//
// A data family D names the state element T, the sample X, the transforms (Spec, Lib) and supplies
//   widen(x, d, count)          samples to state elements, exact;
//   narrow(r, y, count, sf)     results to samples by the family's block rounding;
//   head<P>(h, w, S, count, n)  outputs over the state's window;
//   rest<P>(h, x, S, count, n)  outputs straight from the caller's samples;
//   kChunk (direct chunk), kRegionMin (region above this many outputs: a chunk's on the direct path, the
//   call's on overlap-save), kDirectPiece / kCopyOffset (in-place pieces of the direct path and where their
//   copy lies in the scratch, behind every result of a piece), kFftPiece (in-place overlap-save pieces).
// The results of a chunk start at the scratch area; a thread's slice starts at its first output's place,
// so the results of a chunk of c outputs never reach past c elements whatever the thread count.
#pragma once

#include <cstdint>
#include <cstring>

#include <olks/types.h>

#include "core/detail/omp_region.hpp"
#include "fir/fir_kernels.hpp"
#include "fir/fir_state.hpp"
#include "fir/overlap_save_blocks.hpp"

namespace olks::fir {

// ---- direct path -----------------------------------------------------------------------------------

// One chunk of len <= D::kChunk samples. Up to the head length every output comes from the window (the
// samples appended behind it); otherwise the head's N4 outputs do, the history is renewed from the last
// N samples, and the rest comes from the caller's samples, split among a region's threads above
// D::kRegionMin outputs.
template <class D, Path P = Path::Simd>
void chunk_int(FirHeader* h, const typename D::X* src, typename D::T* S, typename D::X* dst, int len,
               int sf) noexcept {
  using T = typename D::T;
  const int n = h->tapsLen, n4 = (n + 3) & ~3, e = h->headLen;
  const int i = h->dlyIdx;
  h->dlyIdx = 0;
  T* d = area<T>(h, h->dly);
  T* w = d + i;
  if (len <= e) {
    D::widen(src, w + n, len);
    D::template head<P>(h, w + 1, S, len, n);
    D::narrow(S, dst, len, sf);
    std::memmove(static_cast<void*>(d), w + len, sizeof(T) * static_cast<std::size_t>(n));
    return;
  }
  D::widen(src, w + n, e);
  D::template head<P>(h, w + 1, S, n4, n);
  D::widen(src + (len - n), d, n);
  D::narrow(S, dst, n4, sf);
  const auto* x = src + (n4 + 1 - n);
  auto* y = dst + n4;
  const std::int64_t rest = len - n4;
  auto slice = [&](std::int64_t begin, std::int64_t count) {
    D::template rest<P>(h, x + begin, S + begin, static_cast<int>(count), n);
    D::narrow(S + begin, y + begin, count, sf);
  };
  if (len <= D::kRegionMin) slice(0, rest);
  else detail::region_contiguous(rest, 0, true, slice);
}

// Chunks of at most D::kChunk samples through the scratch area.
template <class D, Path P = Path::Simd>
void chunks_int(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  auto* S = area<typename D::T>(h, h->scratch);
  for (int done = 0; done < len;) {
    const int c = len - done < D::kChunk ? len - done : D::kChunk;
    chunk_int<D, P>(h, src + done, S, dst + done, c, sf);
    done += c;
  }
}

// ---- overlap-save path -----------------------------------------------------------------------------

// len >= 1 outputs by overlap-save. A call of at most L outputs is one block (the new history is the
// window's end, taken before the transform); up to D::kRegionMin outputs the blocks run in the calling
// thread and the first failing transform ends the call (history and index unchanged when block 0 fails);
// longer calls run every block interleaved in a region, block 0 on thread 0, which then renews the
// history, and return the most negative status (every block's outputs written).
template <class D, class A = typename D::Lib>
struct OverlapSaveInt {
  using T = typename D::T;
  using X = typename D::X;
  using Spec = typename D::Spec;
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

  OverlapSaveInt(FirHeader* hh, const X* s, X* d, int l, int scale) noexcept
      : h(hh), src(s), dst(d), len(l), n(hh->tapsLen), f(hh->fftLen), L(f - n + 1), sf(scale),
        spec(static_cast<const Spec*>(hh->fftSpec)), taps(area<T>(hh, hh->tapsSpectrum)),
        data(area<T>(hh, hh->fftData)), work(area<Olk8u>(hh, hh->fftWork)), work_size(hh->fftWorkSize) {}

  T* block_data(int t) const noexcept { return data + t * f; }
  Olk8u* block_work(int t) const noexcept { return work == nullptr ? nullptr : work + t * work_size; }
  static void zero(T* p, std::int64_t k) noexcept {
    std::memset(static_cast<void*>(p), 0, sizeof(T) * static_cast<std::size_t>(k));
  }

  OlkStatus transform(T* B, Olk8u* W, bool stop) const noexcept {
    const OlkStatus st = A::fft_fwd(B, B, spec, W);
    if (st != olkStatusNoError && stop) return st;
    A::spectrum_mul(taps, B, static_cast<int>(f));
    const OlkStatus si = A::fft_inv(B, spec, W);
    if (si != olkStatusNoError && stop) return si;
    return si < st ? si : st;
  }

  // Block b (b >= 1, or block 0 on a data block already holding the history).
  OlkStatus block(std::int64_t b, T* B, Olk8u* W, bool stop) const noexcept {
    const std::int64_t o = b * L, m = len - o, count = m < L ? m : L;
    if (b == 0) {
      D::widen(src, B + (n - 1), L);
    } else {
      const std::int64_t s = o - (n - 1), c = len - s < f ? len - s : f;
      D::widen(src + s, B, c);
      if (c < f) zero(B + c, f - c);
    }
    const OlkStatus st = transform(B, W, stop);
    if (st != olkStatusNoError && stop) return st;
    D::narrow(B + (n - 1), dst + o, count, sf);
    return st;
  }

  void renew_history() const noexcept {
    D::widen(src + (len - n), area<T>(h, h->dly), n);
    h->dlyIdx = 0;
  }

  OlkStatus run() const noexcept {
    T* B = block_data(0);
    Olk8u* W = block_work(0);
    T* d = area<T>(h, h->dly) + h->dlyIdx;
    std::memcpy(static_cast<void*>(B), d + 1, sizeof(T) * static_cast<std::size_t>(n - 1));
    if (len <= L) {
      D::widen(src, B + (n - 1), len);
      std::memmove(static_cast<void*>(area<T>(h, h->dly)), B + (len - 1), sizeof(T) * static_cast<std::size_t>(n));
      h->dlyIdx = 0;
      if (len < L) zero(B + (n - 1 + len), L - len);
      if (const OlkStatus st = transform(B, W, true)) return st;
      D::narrow(B + (n - 1), dst, len, sf);
      return olkStatusNoError;
    }
    return overlap_save_blocks(*this, h, len, L, D::kRegionMin);
  }
};

template <class D, class A = typename D::Lib>
OlkStatus fft_int(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  return OverlapSaveInt<D, A>(h, src, dst, len, sf).run();
}

// Block filtering of a single-rate state: overlap-save when the state has an FFT shorter than the block.
template <class D, Path P = Path::Simd, class A = typename D::Lib>
OlkStatus filter_int(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  if (h->fftLen >= 1 && h->fftLen < len) return fft_int<D, A>(h, src, dst, len, sf);
  chunks_int<D, P>(h, src, dst, len, sf);
  return olkStatusNoError;
}

// In place, the path chosen once for the call. With an FFT shorter than the block: pieces of
// D::kFftPiece samples by overlap-save into the scratch area (results of the data type), copied back;
// the first failing piece ends the call. Otherwise pieces of D::kDirectPiece samples copied into the
// scratch area behind every result of the direct chunks and filtered from there into place.
template <class D, Path P = Path::Simd, class A = typename D::Lib>
OlkStatus filter_int_inplace(FirHeader* h, typename D::X* p, int len, int sf) noexcept {
  using X = typename D::X;
  auto* S = area<Olk8u>(h, h->scratch);
  const bool fft = h->fftLen >= 1 && h->fftLen < len;
  const int piece = fft ? D::kFftPiece : D::kDirectPiece;
  for (int done = 0; done < len;) {
    const int c = len - done < piece ? len - done : piece;
    if (fft) {
      auto* r = reinterpret_cast<X*>(S);
      if (const OlkStatus st = fft_int<D, A>(h, p + done, r, c, sf)) return st;
      std::memcpy(static_cast<void*>(p + done), r, sizeof(X) * static_cast<std::size_t>(c));
    } else {
      auto* copy = reinterpret_cast<X*>(S + D::kCopyOffset);
      std::memcpy(static_cast<void*>(copy), p + done, sizeof(X) * static_cast<std::size_t>(c));
      chunks_int<D, P>(h, copy, p + done, c, sf);
    }
    done += c;
  }
  return olkStatusNoError;
}

}  // namespace olks::fir
