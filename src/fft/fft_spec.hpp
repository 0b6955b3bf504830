// The single-precision FFT specification, and the construction and release that every precision shares.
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

// What the specification building of one precision needs: its table builders, the order up to which
// one radix-4 table serves (above it, the block or the four-step path), the split orders, the factors
// of the flags and the work sizes. The single-precision instance follows; the double one sits beside
// its tables in fft64_spec.hpp.
template <class S> struct SpecPrec;

template <class Mem>
OlkStatus ownsFFTInitFourStep_32f(FFTSpec32f* s, int n, int d, const SinView& sv, const Mem& mem) noexcept;
template <class Mem>
OlkStatus ownsFFTInitTables_C_32f(FFTSpec32f* s, int n, bool interleaved, const SinView* given, const Mem& mem) noexcept;

template <> struct SpecPrec<FFTSpec32f> {
  using View = SinView;
  static constexpr int kBlockOrder = 10;
  static constexpr const std::int32_t* split = fftSplitOrder;
  static constexpr std::int32_t kIdReal = kIdR_32f;
  static Olk32f norm_sqrt(int order) noexcept { return static_cast<Olk32f>(1.0 / std::sqrt(std::ldexp(1.0, order))); }
  static Olk32f norm_inv(int order) noexcept { return 1.0f / static_cast<Olk32f>(std::ldexp(1.0, order)); }
  static constexpr auto sine = [](int n, const auto& m) noexcept { return ownsInitSinTable_32f(n, m); };
  static constexpr auto radix4 = [](int n, const View& sv, const auto& m) noexcept { return ownsInitRadix4Twiddles_32f(n, sv, m); };
  static constexpr auto merge = [](int n, const View& sv, const auto& m) noexcept { return ownsInitMergeTwiddles_32f(n, sv, m); };
  static constexpr auto steps = [](int n, int k1, const View& sv, const auto& m) noexcept { return ownsInitFourStepTwiddles_32f(n, k1, sv, m); };
  static constexpr auto recomb_fwd = [](int n, const Olk32f* S, const auto& m) noexcept { return ownsInitRealRecombFwd_32f(n, S, m); };
  static constexpr auto recomb_inv = [](int n, const Olk32f* S, const auto& m) noexcept { return ownsInitRealRecombInv_32f(n, S, m); };
  static constexpr auto four_step = [](FFTSpec32f* s, int n, int d, const View& sv, const auto& m) noexcept { return ownsFFTInitFourStep_32f(s, n, d, sv, m); };
  static constexpr auto complex = [](FFTSpec32f* s, int n, const View* given, const auto& m) noexcept { return ownsFFTInitTables_C_32f(s, n, true, given, m); };
  static constexpr auto complex_form = [](FFTSpec32f* s, int n, std::int32_t id, const auto& m) noexcept { return ownsFFTInitTables_C_32f(s, n, id == kIdC_32fc, nullptr, m); };
};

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

// The zero-filled block of a specification of any precision, with id, order and hint recorded: the
// result pointer (-8) and the order (-15) are checked first, then the block is taken (-9).
template <class S, class Mem>
inline OlkStatus new_spec(S*& s, S** pp, int order, int hint, std::int32_t id, const Mem& mem) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (order < 0 || order > 30) return olkStatusBadFFTOrder;
  s = static_cast<S*>(mem.alloc(sizeof(S)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = id;
  s->order = order;
  s->hint = hint;
  return olkStatusNoError;
}

// Level d of the four-step decomposition of order n = k1 + k2: the rows (the next level, the block
// path or one radix-4 table), then the column and step tables; the buffer holds four columns.
template <class S, class Mem>
inline OlkStatus init_four_step(S* s, int n, int d, const typename SpecPrec<S>::View& sv, const Mem& mem) noexcept {
  using P = SpecPrec<S>;
  const int k1 = P::split[n], k2 = n - k1;
  if (k2 > P::kBlockOrder && P::split[k2] != 0) {
    if (const OlkStatus st = P::four_step(s, k2, d + 1, sv, mem)) return st;
  } else if (k2 > P::kBlockOrder) {
    if ((s->mergeTwiddles = P::merge(k2, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
    if ((s->twiddles = P::radix4(P::kBlockOrder, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  } else {
    if ((s->twiddles = P::radix4(k2, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  }
  if ((s->colTwiddles[d] = P::radix4(k1, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->stepTwiddles[d] = P::steps(n, k1, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  const std::int32_t cols = static_cast<std::int32_t>(8 * sizeof *s->twiddles) * (std::int32_t{1} << k1);
  if (s->bufSize < cols) s->bufSize = cols;
  return olkStatusNoError;
}

// Above one radix-4 table: the four-step path, or the block path (merge table and radix-4 table).
template <class S, class Mem>
inline OlkStatus init_large(S* s, int n, const typename SpecPrec<S>::View& sv, const Mem& mem) noexcept {
  using P = SpecPrec<S>;
  if (P::split[n] != 0) return P::four_step(s, n, 0, sv, mem);
  if ((s->mergeTwiddles = P::merge(n, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->twiddles = P::radix4(P::kBlockOrder, sv, mem)) == nullptr) return olkStatusNotEnoughMemory;
  return olkStatusNoError;
}

template <class Mem>
inline OlkStatus ownsFFTInitFourStep_32f(FFTSpec32f* s, int n, int d, const SinView& sv, const Mem& mem) noexcept {
  return init_four_step(s, n, d, sv, mem);
}

template <class Mem>
inline OlkStatus ownsFFTInitLarge_32f(FFTSpec32f* s, int n, const SinView& sv, const Mem& mem) noexcept {
  return init_large(s, n, sv, mem);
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

// The real form of order n >= 4: the complex tables of order n-1 and the recombination tables, all
// from one sine table of order n.
template <class S, class Mem>
inline OlkStatus init_real_tables(S* s, int n, const Mem& mem) noexcept {
  using P = SpecPrec<S>;
  auto* T = P::sine(n, mem);
  if (T == nullptr) return olkStatusNotEnoughMemory;
  const typename P::View sv{T, n};
  OlkStatus st = P::complex(s, n - 1, &sv, mem);
  if (st == olkStatusNoError) {
    if ((s->realTables[0] = P::recomb_fwd(n, T, mem)) == nullptr ||
        (s->realTables[1] = P::recomb_inv(n, T, mem)) == nullptr)
      st = olkStatusNotEnoughMemory;
  }
  mem.release(T);
  return st;
}

// InitAlloc of the three forms of either precision. The single-precision form also records the
// level its kernels run at.
template <class S, class Mem = LibMem>
inline OlkStatus fft_init(S** pp, int order, int flag, int hint, std::int32_t id, const Mem& mem = {}) noexcept {
  using P = SpecPrec<S>;
  S* s = nullptr;
  if (const OlkStatus st = new_spec(s, pp, order, hint, id, mem)) return st;
  switch (flag) {
    case 8: break;
    case 4: s->fwdNorm = s->invNorm = 1; s->normFactor = P::norm_sqrt(order); break;
    case 1: s->fwdNorm = 1; s->normFactor = P::norm_inv(order); break;
    case 2: s->invNorm = 1; s->normFactor = P::norm_inv(order); break;
    default: free_spec(s, mem); return olkStatusBadFFTFlag;
  }
  if constexpr (requires { s->level; })
    s->level = static_cast<std::int32_t>(std::min(detail::cpu_level(), kFFTTopLevel));
  if (order >= 4) {
    const OlkStatus st = id == P::kIdReal ? init_real_tables(s, order, mem) : P::complex_form(s, order, id, mem);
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
