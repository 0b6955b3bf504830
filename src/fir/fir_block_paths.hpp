// Block paths of the floating-point-tap states, written once for every tap and data type: the direct form
// of one block, overlap-save with its block loop, and the in-place forms of the converting data families.
// Internal; single-precision taps on single-precision and 16-bit data, double-precision taps on double,
// single-precision, 32-bit and 16-bit data.
//
// A data family D names the state element T, the sample X, the transforms (Spec, Lib) and supplies
//   widen(x, d, count)          samples to state elements, exact (the same type: copied);
//   narrow(r, y, count, sf)     results to samples by the family's block rounding (the same type: copied);
//   kRegionMin                  a region above this many outputs (the direct path: a block's or chunk's;
//                               overlap-save: the call's);
//   kBlock0First                overlap-save schedule (overlap_save_blocks);
// and for the direct path either
//   run<P>(h, w, y, count, n)   outputs of the data type over a window (of states or samples), or
//   head<P>(h, w, S, count, n), rest<P>(h, x, S, count, n)  results over the state's window and straight
//                               from the caller's samples, staged in S and narrowed (the converting
//                               families, with kChunk (direct chunk), kDirectPiece / kCopyOffset (in-place
//                               pieces of the direct path and where their copy lies in the scratch, behind
//                               every result of a piece), kFftPiece (in-place overlap-save pieces)).
// The results of a chunk start at the scratch area; a thread's slice starts at its first output's place,
// so the results of a chunk of c outputs never reach past c elements whatever the thread count.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir {

using detail::Path;

// ---- direct path -----------------------------------------------------------------------------------

// One block of len >= 1 outputs (pSrc separate from pDst). Up to the head length every output comes from
// the window (the samples appended behind it); otherwise the head's N4 outputs do, the history becomes
// the last N inputs at d[0] with index 0, and the rest comes straight from the caller's samples, split
// into contiguous slices among a region's threads above E::kRegionMin samples (no per-thread area, so no
// thread limit; every output is position-independent, so the split changes no bit). E, the emitter:
// widen as the family's, head(w, y, count, n) over the window, rest(x, y, at, count, n) from the samples
// (at: the first one's place among the rest).
template <class E>
void direct_block(const E& em, FirHeader* h, const typename E::X* src, typename E::X* dst, int len) noexcept {
  using T = typename E::T;
  const int n = h->tapsLen, n4 = (n + 3) & ~3, e = h->headLen;
  const int i = h->dlyIdx;
  h->dlyIdx = 0;
  T* d = area<T>(h, h->dly);
  T* w = d + i;
  if (len <= e) {
    E::widen(src, w + n, len);
    em.head(w + 1, dst, len, n);
    std::memmove(static_cast<void*>(d), w + len, sizeof(T) * static_cast<std::size_t>(n));
    return;
  }
  E::widen(src, w + n, e);
  em.head(w + 1, dst, n4, n);
  E::widen(src + (len - n), d, n);
  const auto* x = src + (n4 + 1 - n);
  auto* y = dst + n4;
  const std::int64_t rest = len - n4;
  auto slice = [&](std::int64_t begin, std::int64_t count) { em.rest(x + begin, y + begin, begin, count, n); };
  if (len <= E::kRegionMin) slice(0, rest);
  else detail::region_contiguous(rest, 0, true, slice);
}

// What every emitter of family D takes from it.
template <class D>
struct EmitterOf {
  using T = typename D::T;
  using X = typename D::X;
  static constexpr std::int64_t kRegionMin = D::kRegionMin;
  static void widen(const X* x, T* d, std::int64_t count) noexcept { D::widen(x, d, count); }
};

// The emitter of a family whose kernels store the samples themselves.
template <class D, Path P>
struct Straight : EmitterOf<D> {
  using typename EmitterOf<D>::T;
  using typename EmitterOf<D>::X;
  const FirHeader* h;
  void head(const T* w, X* y, std::int64_t count, int n) const noexcept { D::template run<P>(h, w, y, count, n); }
  void rest(const X* x, X* y, std::int64_t, std::int64_t count, int n) const noexcept {
    D::template run<P>(h, x, y, count, n);
  }
};

// The emitter of a converting family: results staged in S, then narrowed to the samples.
template <class D, Path P>
struct Staged : EmitterOf<D> {
  using typename EmitterOf<D>::T;
  using typename EmitterOf<D>::X;
  const FirHeader* h;
  T* S;
  int sf;
  void head(const T* w, X* y, std::int64_t count, int n) const noexcept {
    D::template head<P>(h, w, S, static_cast<int>(count), n);
    D::narrow(S, y, count, sf);
  }
  void rest(const X* x, X* y, std::int64_t at, std::int64_t count, int n) const noexcept {
    D::template rest<P>(h, x, S + at, static_cast<int>(count), n);
    D::narrow(S + at, y, count, sf);
  }
};

// One chunk of len <= D::kChunk samples of a converting family, staged in S.
template <class D, Path P = Path::Simd>
void chunk_int(FirHeader* h, const typename D::X* src, typename D::T* S, typename D::X* dst, int len,
               int sf) noexcept {
  direct_block(Staged<D, P>{{}, h, S, sf}, h, src, dst, len);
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

// The direct path of a block: in chunks for the converting families, whole for the others.
template <class D, Path P = Path::Simd>
void direct_path(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  if constexpr (requires { D::kChunk; }) chunks_int<D, P>(h, src, dst, len, sf);
  else direct_block(Straight<D, P>{{}, h}, h, src, dst, len);
}

// ---- overlap-save path -----------------------------------------------------------------------------

// The block loop of one overlap-save call. The call object gives block(b, data, work, stop),
// block_data(t), block_work(t) and renew_history(), with thread 0's data block already holding the
// history. Block 0 runs first in the calling thread when the schedule says so (Block0First) or the call
// has at most `serial_max` outputs (beyond block 0 when it goes first); a failure there returns at once
// with history and index as on entry. Then the history is renewed, and the blocks run in order in the
// calling thread up to `serial_max` outputs, returning the first failing transform's status; longer
// calls run their blocks (every one, block 0 on thread 0, which then renews the history, unless it went
// first) interleaved in a region and return the most negative status (every block's outputs written).
template <bool Block0First, class Call>
OlkStatus overlap_save_blocks(const Call& c, FirHeader* h, std::int64_t len, std::int64_t L,
                              std::int64_t serial_max) noexcept {
  const bool serial = (Block0First ? len - L : len) <= serial_max;
  if (serial || Block0First) {
    auto* data = c.block_data(0);
    Olk8u* work = c.block_work(0);
    if (const OlkStatus st = c.block(0, data, work, true)) return st;
    c.renew_history();
    if (serial) {
      for (std::int64_t b = 1; b * L < len; ++b)
        if (const OlkStatus st = c.block(b, data, work, true)) return st;
      return olkStatusNoError;
    }
    const std::int64_t blocks = (len - L + L - 1) / L;
    return detail::region_interleaved(blocks, h->threads, area<OlkStatus>(h, h->status), [&](int t, std::int64_t b) {
      return c.block(b + 1, c.block_data(t), c.block_work(t), false);
    });
  }
  const std::int64_t blocks = (len + L - 1) / L;
  return detail::region_interleaved(blocks, h->threads, area<OlkStatus>(h, h->status),
                                    [&](int t, std::int64_t b) {
                                      const OlkStatus st = c.block(b, c.block_data(t), c.block_work(t), false);
                                      if (b == 0) c.renew_history();
                                      return st;
                                    });
}

// len >= 1 outputs by overlap-save: block b gives outputs b*L .. b*L + L - 1 (L = F - N + 1) from the F
// inputs before and up to them, widened into data block t of the state (thread t, work buffer t); a
// family of the state's own type transforms a whole aligned window straight from the caller's samples.
// A call of at most L outputs is one block (the new history is the window's end, taken before the
// transform); longer calls go through overlap_save_blocks with the family's schedule.
template <class D, class A = typename D::Lib>
struct OverlapSave {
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

  OverlapSave(FirHeader* hh, const X* s, X* d, int l, int scale) noexcept
      : h(hh), src(s), dst(d), len(l), n(hh->tapsLen), f(hh->fftLen), L(f - n + 1), sf(scale),
        spec(static_cast<const Spec*>(hh->fftSpec)), taps(area<T>(hh, hh->tapsSpectrum)),
        data(area<T>(hh, hh->fftData)), work(area<Olk8u>(hh, hh->fftWork)), work_size(hh->fftWorkSize) {}

  T* block_data(int t) const noexcept { return data + t * f; }
  Olk8u* block_work(int t) const noexcept { return work == nullptr ? nullptr : work + t * work_size; }
  static void zero(T* p, std::int64_t k) noexcept {
    std::memset(static_cast<void*>(p), 0, sizeof(T) * static_cast<std::size_t>(k));
  }

  // Forward transform of `in` into B, the spectrum product, the inverse. stop: return at the first
  // failing transform; otherwise every step runs and the most negative status is returned.
  OlkStatus transform(const T* in, T* B, Olk8u* W, bool stop) const noexcept {
    const OlkStatus st = A::fft_fwd(in, B, spec, W);
    if (st != olkStatusNoError && stop) return st;
    A::spectrum_mul(taps, B, static_cast<int>(f));
    const OlkStatus si = A::fft_inv(B, spec, W);
    if (si != olkStatusNoError && stop) return si;
    return si < st ? si : st;
  }

  // A whole window of the state's own type at an element-aligned source enters the transform straight
  // from the caller's samples (null: through the data block).
  const T* source_window(std::int64_t o, std::int64_t m) const noexcept {
    if constexpr (std::is_same_v<T, X>) return m >= f && !detail::any_misaligned(src) ? src + (o - (n - 1)) : nullptr;
    else return (void)o, (void)m, nullptr;
  }

  // Block b (b >= 1, or block 0 on a data block already holding the history).
  OlkStatus block(std::int64_t b, T* B, Olk8u* W, bool stop) const noexcept {
    const std::int64_t o = b * L, m = len - o, count = m < L ? m : L;
    const T* in = B;
    if (b == 0) {
      D::widen(src, B + (n - 1), L);
    } else if (const T* whole = source_window(o, m)) {
      in = whole;
    } else {
      const std::int64_t s = o - (n - 1), c = len - s < f ? len - s : f;
      D::widen(src + s, B, c);
      if (c < f) zero(B + c, f - c);
    }
    const OlkStatus st = transform(in, B, W, stop);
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
      if (const OlkStatus st = transform(B, B, W, true)) return st;
      D::narrow(B + (n - 1), dst, len, sf);
      return olkStatusNoError;
    }
    return overlap_save_blocks<D::kBlock0First>(*this, h, len, L, D::kRegionMin);
  }
};

template <class D, class A = typename D::Lib>
OlkStatus overlap_save(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  return OverlapSave<D, A>(h, src, dst, len, sf).run();
}

// Block filtering of a single-rate state: overlap-save when the state has an FFT shorter than the block,
// otherwise the direct path; both leave the same history.
template <class D, Path P = Path::Simd, class A = typename D::Lib>
OlkStatus filter_data(FirHeader* h, const typename D::X* src, typename D::X* dst, int len, int sf) noexcept {
  if (h->fftLen >= 1 && h->fftLen < len) return overlap_save<D, A>(h, src, dst, len, sf);
  direct_path<D, P>(h, src, dst, len, sf);
  return olkStatusNoError;
}

// In place, the path chosen once for the call. With an FFT shorter than the block: pieces of
// D::kFftPiece samples by overlap-save into the scratch area (results of the data type), copied back;
// the first failing piece ends the call. Otherwise pieces of D::kDirectPiece samples copied into the
// scratch area behind every result of the direct chunks and filtered from there into place.
template <class D, Path P = Path::Simd, class A = typename D::Lib>
OlkStatus filter_data_inplace(FirHeader* h, typename D::X* p, int len, int sf) noexcept {
  using X = typename D::X;
  auto* S = area<Olk8u>(h, h->scratch);
  const bool fft = h->fftLen >= 1 && h->fftLen < len;
  const int piece = fft ? D::kFftPiece : D::kDirectPiece;
  for (int done = 0; done < len;) {
    const int c = len - done < piece ? len - done : piece;
    if (fft) {
      auto* r = reinterpret_cast<X*>(S);
      if (const OlkStatus st = overlap_save<D, A>(h, p + done, r, c, sf)) return st;
      std::memcpy(static_cast<void*>(p + done), r, sizeof(X) * static_cast<std::size_t>(c));
    } else {
      auto* copy = reinterpret_cast<X*>(S + D::kCopyOffset);
      std::memcpy(static_cast<void*>(copy), p + done, sizeof(X) * static_cast<std::size_t>(c));
      direct_path<D, P>(h, copy, p + done, c, sf);
    }
    done += c;
  }
  return olkStatusNoError;
}

}  // namespace olks::fir
