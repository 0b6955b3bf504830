// The single-precision FFT specification: layout, construction and release.
//
// One zero-filled block holds the fields below; every table is a block of its own, owned by the
// specification and released by free_spec. Construction checks the result pointer (-8), the order
// (-15), takes the block (-9), records id, order and hint, then the flag (-16, after releasing the
// block); orders from 4 build the tables, and any failure releases everything built so far (-9).
// The trailing level records the processor level the kernels were chosen for (0: SSE2, 1: AVX2; the
// lower of the machine's level and the highest level with FFT kernels); the interleaved
// tables of order 10 also keep the index list beside the pairs list (gatherIndex), since the kernel
// that gathers through it gives the bits of the permutation followed by the passes, in one pass less.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "core/detail/cpu_level.hpp"
#include "core/detail/drive.hpp"
#include "fft/bitrev.hpp"
#include "fft/fft_mem.hpp"
#include "fft/fft_tables.hpp"
#include "fft/radix_wide.hpp"

namespace olks::fft {

enum : std::int32_t { kIdC_32fc = 4, kIdC_32f = 5, kIdR_32f = 6 };

struct FFTSpec32f {
  std::int32_t id;
  std::int32_t order;
  std::int32_t fwdNorm;
  std::int32_t invNorm;
  Olk32f normFactor;
  std::int32_t hint;
  std::int32_t bufSize;
  std::int32_t* bitRev;
  Olk32f* twiddles;
  Olk32f* mergeTwiddles;
  void* reserved;
  Olk32f* realTables[2];
  Olk32f* colTwiddles[3];
  Olk32f* stepTwiddles[3];
  std::int32_t level;
  std::int32_t* gatherIndex;  // interleaved order 10: the index list, so its kernel gathers as below 10
};

// The level the specification's kernels run at.
inline detail::Level level_of(const FFTSpec32f* s) noexcept { return static_cast<detail::Level>(s->level); }

// Split order k1 of the four-step decomposition by order (0: halving path); read at orders 11..30.
inline constexpr std::int32_t fftSplitOrder[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0, 5, 6, 7,
                                                   8, 8, 8, 10, 10, 10, 10, 8, 8, 10, 10, 10, 10, 10, 10};

// Every table of a specification (single or double precision), then the block.
template <class S, class Mem>
inline void free_tables(S* s, const Mem& mem) noexcept {
  mem.release(s->bitRev);
  mem.release(s->twiddles);
  mem.release(s->mergeTwiddles);
  mem.release(s->reserved);
  for (auto* p : s->realTables) mem.release(p);
  for (auto* p : s->colTwiddles) mem.release(p);
  for (auto* p : s->stepTwiddles) mem.release(p);
  if constexpr (requires { s->gatherIndex; }) mem.release(s->gatherIndex);
}

template <class S, class Mem>
inline void free_spec(S* s, const Mem& mem) noexcept {
  free_tables(s, mem);
  s->id = 0;
  mem.release(s);
}

template <class Mem>
inline OlkStatus ownsFFTInitFourStep_32f(FFTSpec32f* s, int n, int d, const SinView& sv, const Mem& mem) noexcept {
  const int k1 = fftSplitOrder[n], k2 = n - k1;
  if (k2 > 10 && fftSplitOrder[k2] != 0) {
    if (const OlkStatus st = ownsFFTInitFourStep_32f(s, k2, d + 1, sv, mem)) return st;
  } else if (k2 > 10) {
    if ((s->mergeTwiddles = ownsInitMergeTwiddles_32f(k2, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
    if ((s->twiddles = ownsInitRadix4Twiddles_32f(10, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  } else {
    if ((s->twiddles = ownsInitRadix4Twiddles_32f(k2, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  }
  if ((s->colTwiddles[d] = ownsInitRadix4Twiddles_32f(k1, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->stepTwiddles[d] = ownsInitFourStepTwiddles_32f(n, k1, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  const std::int32_t cols = 32 * (std::int32_t{1} << k1);
  if (s->bufSize < cols) s->bufSize = cols;
  return olkStatusNoError;
}

template <class Mem>
inline OlkStatus ownsFFTInitLarge_32f(FFTSpec32f* s, int n, const SinView& sv, const Mem& mem) noexcept {
  if (fftSplitOrder[n] != 0) return ownsFFTInitFourStep_32f(s, n, 0, sv, mem);
  if ((s->mergeTwiddles = ownsInitMergeTwiddles_32f(n, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->twiddles = ownsInitRadix4Twiddles_32f(10, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  return olkStatusNoError;
}

// The complex tables of order n (interleaved, or split when !interleaved), from the given sine table
// or one of order n built and released here.
template <class Mem>
inline OlkStatus ownsFFTInitTables_C_32f(FFTSpec32f* s, int n, bool interleaved, const SinView* given,
                                          const Mem& mem) noexcept {
  const bool pairs = interleaved ? n > 9 : n > 8;
  s->bitRev = pairs ? ownsInitBitRevPairs(n, mem) : ownsInitBitRevIndex(n, mem);
  if (s->bitRev == nullptr) return olkStatusNotEnoughMemory;
  if (interleaved && n == 10 && (s->gatherIndex = ownsInitBitRevIndex(n, mem)) == nullptr)
    return olkStatusNotEnoughMemory;
  SinView sv{};
  Olk32f* own = nullptr;
  if (given != nullptr) {
    sv = *given;
  } else {
    if ((own = ownsInitSinTable_32f(n, mem)) == nullptr) return olkStatusNotEnoughMemory;
    sv = {own, n};
  }
  OlkStatus st = olkStatusNoError;
  if (n < 11) {
    if ((s->twiddles = ownsInitRadix4Twiddles_32f(n, sv, mem)) == nullptr) st = olkStatusNotEnoughMemory;
    else s->bufSize = static_cast<std::int32_t>(8 * (std::int64_t{1} << n) + 16);
  } else {
    s->bufSize = 0;
    st = ownsFFTInitLarge_32f(s, n, sv, mem);
    if (st == olkStatusNoError) s->bufSize += 8208;
  }
  mem.release(own);
  return st;
}

template <class Mem = LibMem>
inline OlkStatus ownsFFTInitTables_C_32fc(FFTSpec32f* s, int n, const SinView* given, const Mem& mem = {}) noexcept {
  return ownsFFTInitTables_C_32f(s, n, true, given, mem);
}

template <class Mem>
inline OlkStatus init_real_tables(FFTSpec32f* s, int n, const Mem& mem) noexcept {
  Olk32f* S = ownsInitSinTable_32f(n, mem);
  if (S == nullptr) return olkStatusNotEnoughMemory;
  const SinView sv{S, n};
  OlkStatus st = ownsFFTInitTables_C_32fc(s, n - 1, &sv, mem);
  if (st == olkStatusNoError) {
    if ((s->realTables[0] = ownsInitRealRecombFwd_32f(n, S, mem)) == nullptr ||
        (s->realTables[1] = ownsInitRealRecombInv_32f(n, S, mem)) == nullptr)
      st = olkStatusNotEnoughMemory;
  }
  mem.release(S);
  return st;
}

// InitAlloc of the three single-precision forms.
template <class Mem = LibMem>
inline OlkStatus fft_init_32f(FFTSpec32f** pp, int order, int flag, int hint, std::int32_t id,
                              const Mem& mem = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (order < 0 || order > 30) return olkStatusBadFFTOrder;
  auto* s = static_cast<FFTSpec32f*>(mem.alloc(sizeof(FFTSpec32f)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = id;
  s->order = order;
  s->hint = hint;
  const double N = std::ldexp(1.0, order);
  switch (flag) {
    case 8: break;
    case 4: s->fwdNorm = s->invNorm = 1; s->normFactor = static_cast<Olk32f>(1.0 / std::sqrt(N)); break;
    case 1: s->fwdNorm = 1; s->normFactor = 1.0f / static_cast<Olk32f>(N); break;
    case 2: s->invNorm = 1; s->normFactor = 1.0f / static_cast<Olk32f>(N); break;
    default: free_spec(s, mem); return olkStatusBadFFTFlag;
  }
  s->level = static_cast<std::int32_t>(std::min(detail::cpu_level(), kFFTTopLevel));
  if (order >= 4) {
    const OlkStatus st = id == kIdR_32f ? init_real_tables(s, order, mem)
                                        : ownsFFTInitTables_C_32f(s, order, id == kIdC_32fc, nullptr, mem);
    if (st != olkStatusNoError) {
      free_spec(s, mem);
      return st;
    }
  }
  *pp = s;
  return olkStatusNoError;
}

template <class S, class Mem = LibMem>
inline OlkStatus fft_free(S* s, std::int32_t id, const Mem& mem = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  free_spec(s, mem);
  return olkStatusNoError;
}

template <class S>
inline OlkStatus fft_bufsize(const S* s, int* size, std::int32_t id) noexcept {
  if (s == nullptr || size == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  detail::store_at(size, 0, s->bufSize);
  return olkStatusNoError;
}

}  // namespace olks::fft
