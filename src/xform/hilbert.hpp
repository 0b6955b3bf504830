// Hilbert transform: the analytic signal through a real forward DFT into the output vector, the
// spectrum reweighted there (bins 1 .. ceil(N/2)-1 doubled by adding each to itself, the bins above
// N/2 cleared, bin 0 and an even N's Nyquist bin kept) and an inverse complex DFT in place that divides
// by N. N = 1, 2 copy the samples with zero imaginary parts and reach no DFT. Internal.
//
// Records: id (0x4C4D5357 32f32fc, ...58 16s32fc, ...59 16s16sc), len, bufSize (the larger DFT buffer,
// compared as signed numbers), hint, then the two owned DFT specifications. Checks: every pointer
// (-8) before the kind (-17). Work area: up to 16384 bytes a 16-byte-aligned area in the call's frame,
// above that a block of the library allocator for the call (-9 when it cannot be had, nothing
// written). The 16-bit input forms add a single-precision copy of the input at the first 16-byte
// boundary after the DFT work (S = bufSize + 4N + 15 bytes); 16s16sc adds the spectrum after the copy
// (S = bufSize + 12N + 30) and writes pDst only when both DFTs succeeded: each part times
// 2^-scaleFactor, nearest even, saturated. Its lengths 1 and 2 multiply in single precision by the
// exact factor (none for 0), truncate with the 32-bit conversion and saturate (values above the range
// and NaN give 32767, as the library's conversions do). Vectors off their element's alignment run on
// aligned stand-ins (realign.hpp), from the same allocator.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/arith.h>
#include <olks/core.h>
#include <olks/dft.h>

#include "core/detail/fpenv.hpp"
#include "core/detail/sat.hpp"
#include "fft/fft_mem.hpp"
#include "fft/realign.hpp"

namespace olks::xform {

inline constexpr std::int32_t kIdHilbert32f32fc = 0x4C4D5357, kIdHilbert16s32fc = 0x4C4D5358,
                              kIdHilbert16s16sc = 0x4C4D5359;
inline constexpr std::int64_t kHilbertFrame = 16384;

struct HilbertSpec {
  std::int32_t id, len, bufSize, hint;
  OlksDFTSpec_C_32fc* dftSpecC;
  OlksDFTSpec_R_32f* dftSpecR;
};

// Memory and the DFT specifications of the library (flag 2: the inverse divided by N).
struct HilbertLib : fft::LibMem {
  OlkStatus dft_init(OlksDFTSpec_C_32fc** pp, int n, int hint) const noexcept { return olksDFTInitAlloc_C_32fc(pp, n, olkFFTNormInverse, hint); }
  OlkStatus dft_init(OlksDFTSpec_R_32f** pp, int n, int hint) const noexcept { return olksDFTInitAlloc_R_32f(pp, n, olkFFTNormInverse, hint); }
  OlkStatus dft_bufsize(const OlksDFTSpec_C_32fc* s, int* b) const noexcept { return olksDFTGetBufSize_C_32fc(s, b); }
  OlkStatus dft_bufsize(const OlksDFTSpec_R_32f* s, int* b) const noexcept { return olksDFTGetBufSize_R_32f(s, b); }
  OlkStatus dft_free(OlksDFTSpec_C_32fc* s) const noexcept { return olksDFTFree_C_32fc(s); }
  OlkStatus dft_free(OlksDFTSpec_R_32f* s) const noexcept { return olksDFTFree_R_32f(s); }
};

template <class Lib = HilbertLib>
OlkStatus hilbert_init(HilbertSpec** pp, int len, int hint, std::int32_t id, const Lib& lib = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* s = static_cast<HilbertSpec*>(lib.alloc(sizeof(HilbertSpec)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = id;
  s->len = len;
  s->hint = hint;
  OlkStatus st = lib.dft_init(&s->dftSpecC, len, hint);
  if (st != olkStatusNoError) {
    lib.release(s);
    return st;
  }
  st = lib.dft_init(&s->dftSpecR, len, hint);
  if (st != olkStatusNoError) {
    lib.dft_free(s->dftSpecC);
    lib.release(s);
    return st;
  }
  int bc = 0, br = 0;
  st = lib.dft_bufsize(s->dftSpecC, &bc);
  if (st == olkStatusNoError) st = lib.dft_bufsize(s->dftSpecR, &br);
  if (st != olkStatusNoError) {
    lib.dft_free(s->dftSpecC);
    lib.dft_free(s->dftSpecR);
    lib.release(s);
    return st;
  }
  s->bufSize = bc > br ? bc : br;
  detail::store_at(pp, 0, s);  // any address
  return olkStatusNoError;
}

template <class Lib = HilbertLib>
OlkStatus hilbert_free(HilbertSpec* s, std::int32_t id, const Lib& lib = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  if (const OlkStatus st = lib.dft_free(s->dftSpecC)) return st;
  if (const OlkStatus st = lib.dft_free(s->dftSpecR)) return st;
  lib.release(s);
  return olkStatusNoError;
}

// The call's work area of S bytes: the frame area up to 16384 bytes, else a block for the call.
template <class Mem = fft::LibMem> class HilbertWork {
 public:
  HilbertWork(std::uint64_t bytes, const Mem& mem = {}) noexcept : mem_(mem) {
    if (bytes > static_cast<std::uint64_t>(kHilbertFrame)) {
      p_ = own_ = bytes > INT32_MAX ? nullptr : static_cast<Olk8u*>(mem_.alloc(static_cast<std::int64_t>(bytes)));
    } else {
      p_ = frame_;
    }
  }
  ~HilbertWork() { mem_.release(own_); }
  HilbertWork(const HilbertWork&) = delete;
  HilbertWork& operator=(const HilbertWork&) = delete;
  Olk8u* get() const noexcept { return p_; }
  bool on_heap() const noexcept { return own_ != nullptr; }

 private:
  const Mem& mem_;
  Olk8u* p_ = nullptr;
  Olk8u* own_ = nullptr;
  alignas(16) Olk8u frame_[kHilbertFrame];
};

inline std::int64_t up16(std::int64_t n) noexcept { return (n + 15) / 16 * 16; }

// Spectrum at spec (N complex; the real DFT already wrote bins 0 .. N/2 there): reweight, inverse DFT.
inline OlkStatus hilbert_finish(const HilbertSpec* s, Olk32fc* spec, Olk8u* work) noexcept {
  const int N = s->len, m = N / 2 + N % 2 - 1;
  olksAdd_32fc_I(spec + 1, spec + 1, m);
  olksZero_32fc(spec + N / 2 + 1, m);
  return olksDFTInv_CToC_32fc(spec, spec, s->dftSpecC, work);
}

inline bool hilbert_checks(OlkStatus* st, const void* src, const void* dst, const HilbertSpec* s, std::int32_t id) noexcept {
  if (src == nullptr || dst == nullptr || s == nullptr) *st = olkStatusNullPointer;
  else if (s->id != id) *st = olkStatusContextMismatch;
  else return true;
  return false;
}

// Single-precision input into its own output vector.
template <class Mem = fft::LibMem>
OlkStatus hilbert_32f(const Olk32f* src, Olk32fc* dst, const HilbertSpec* s, const Mem& mem = {}) noexcept {
  OlkStatus st;
  if (!hilbert_checks(&st, src, dst, s, kIdHilbert32f32fc)) return st;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const Olk32f* a, Olk32fc* b) { return hilbert_32f(a, b, s, mem); }, mem);
  if (N < 3) {
    for (int k = 0; k < N; ++k) dst[k] = {src[k], 0.0f};
    return olkStatusNoError;
  }
  const HilbertWork<Mem> w(static_cast<std::uint64_t>(static_cast<std::uint32_t>(s->bufSize)), mem);
  if (w.get() == nullptr) return olkStatusNotEnoughMemory;
  if ((st = olksDFTFwd_RToCCS_32f(src, &dst->re, s->dftSpecR, w.get())) != olkStatusNoError) return st;
  return hilbert_finish(s, dst, w.get());
}

// 16-bit input; the output is single-precision complex (Out = Olk32fc) or 16-bit complex (Olk16sc).
template <class Out, class Mem = fft::LibMem>
OlkStatus hilbert_16s(const Olk16s* src, Out* dst, const HilbertSpec* s, int sf, const Mem& mem = {}) noexcept {
  constexpr bool k16 = std::is_same_v<Out, Olk16sc>;
  OlkStatus st;
  if (!hilbert_checks(&st, src, dst, s, k16 ? kIdHilbert16s16sc : kIdHilbert16s32fc)) return st;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const Olk16s* a, Out* b) { return hilbert_16s(a, b, s, sf, mem); }, mem);
  if (N < 3) {
    for (int k = 0; k < N; ++k) {
      if constexpr (k16) {
        float v = static_cast<float>(src[k]);
        if (sf != 0) v = _mm_cvtss_f32(_mm_mul_ss(_mm_set_ss(v), detail::ownsScaleFactor_32f(sf)));
        const __m128 p = _mm_min_ss(_mm_set_ss(v), _mm_set_ss(32767.0f));  // large or NaN: the top
        dst[k] = {detail::saturate<Olk16s>(_mm_cvttss_si32(p)), 0};
      } else {
        dst[k] = {static_cast<float>(src[k]), 0.0f};
      }
    }
    return olkStatusNoError;
  }
  const std::int64_t b = s->bufSize;
  const std::int64_t bytes = b + (k16 ? 12 * static_cast<std::int64_t>(N) + 30 : 4 * static_cast<std::int64_t>(N) + 15);
  const HilbertWork<Mem> w(static_cast<std::uint64_t>(bytes), mem);
  if (w.get() == nullptr) return olkStatusNotEnoughMemory;
  auto* copy = reinterpret_cast<Olk32f*>(w.get() + up16(b));
  olksConvert_16s32f(src, copy, N);
  Olk32fc* spec;
  if constexpr (k16) spec = reinterpret_cast<Olk32fc*>(w.get() + up16(up16(b) + 4 * static_cast<std::int64_t>(N)));
  else spec = dst;
  if ((st = olksDFTFwd_RToCCS_32f(copy, &spec->re, s->dftSpecR, w.get())) != olkStatusNoError) return st;
  if ((st = hilbert_finish(s, spec, w.get())) != olkStatusNoError) return st;
  if constexpr (k16) olksConvert_32f16s_Sfs(&spec->re, &dst->re, 2 * N, olkRoundNearestEven, sf);
  return olkStatusNoError;
}

}  // namespace olks::xform
