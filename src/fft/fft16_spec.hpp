// The 16-bit FFT specification: layout, construction and release.
//
// One zero-filled block holds the fields below. The path is chosen here: orders 1 to 5 with hint 0 or
// 1 run in fixed point (the specification owns the pairs list and the Q14 quads; the real form also
// the quads of its full order), every other order from 1 and every other hint through an owned
// single-precision specification of the same form, order and flag (hint 0). Order 0 needs neither.
// Construction checks the result pointer (-8) and the order (-15), takes the block (-9), then the flag
// (-16, after releasing the block); a failed table, inner specification or a work size beyond 2^31 - 1
// bytes releases everything built and returns its status.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "fft/bitrev.hpp"
#include "fft/fft16_kernels.hpp"
#include "fft/fft_mem.hpp"
#include "fft/fft_spec.hpp"

namespace olks::fft {

enum : std::int32_t { kIdC_16sc = 1, kIdC_16s = 2, kIdR_16s = 3 };

struct FFTSpec16s {
  std::int32_t id;
  std::int32_t order;
  std::int32_t fwdShift;    // fixed point: right shift of forward results
  std::int32_t invShift;    // and of inverse results
  std::int32_t sqrtHalf;    // fixed point: both directions also times 23170/32768
  std::int32_t hint;
  std::int32_t bufSize;
  std::int32_t fixedPoint;
  std::int32_t* bitRev;     // fixed point: pairs list of order (complex) or order - 1 (real)
  Olk16s* twiddles;         // fixed point: quads of the same order
  Olk16s* realTwiddles;     // real fixed point: quads of the full order
  FFTSpec32f* floatSpec;    // float path: the single-precision specification of the form
};

constexpr std::int32_t inner_id_of(std::int32_t id) noexcept {
  return id == kIdC_16sc ? kIdC_32fc : id == kIdC_16s ? kIdC_32f : kIdR_32f;
}

template <class Mem>
inline void ownsFFTFree_16s(FFTSpec16s* s, const Mem& mem) noexcept {
  if (s == nullptr) return;
  mem.release(s->bitRev);
  mem.release(s->twiddles);
  mem.release(s->realTwiddles);
  s->id = 0;
  mem.release(s);
}

// The owned single-precision specification, then the tables and the block (what fft_free releases).
template <class Mem>
inline void free_spec(FFTSpec16s* s, const Mem& mem) noexcept {
  if (s->floatSpec != nullptr) free_spec(s->floatSpec, mem);
  ownsFFTFree_16s(s, mem);
}

// bitRev (pairs list of order n) and twiddles (quads of order n, sampled from S of order t, or from a
// table of order n built and released here when S is null).
template <class Mem>
inline OlkStatus ownsFFTInitTables_16s(FFTSpec16s* s, int n, const Olk16s* S, int t, const Mem& mem) noexcept {
  if ((s->bitRev = ownsInitBitRevPairs(n, mem)) == nullptr) return olkStatusNotEnoughMemory;
  Olk16s* own = nullptr;
  if (S == nullptr) {
    if ((own = ownsInitSinTable_16s(n, mem)) == nullptr) return olkStatusNotEnoughMemory;
    S = own;
    t = n;
  }
  s->twiddles = ownsInitTwiddleQuads_16s(n, S, t, mem);
  mem.release(own);
  return s->twiddles == nullptr ? olkStatusNotEnoughMemory : olkStatusNoError;
}

template <class Mem>
inline OlkStatus init_fixed_real_16s(FFTSpec16s* s, int order, const Mem& mem) noexcept {
  Olk16s* S = ownsInitSinTable_16s(order, mem);
  if (S == nullptr) return olkStatusNotEnoughMemory;
  OlkStatus st = ownsFFTInitTables_16s(s, order - 1, S, order, mem);
  if (st == olkStatusNoError && (s->realTwiddles = ownsInitTwiddleQuads_16s(order, S, order, mem)) == nullptr)
    st = olkStatusNotEnoughMemory;
  mem.release(S);
  return st;
}

// InitAlloc of the three 16-bit forms (the overload init_form picks for FFTSpec16s).
template <class Mem = LibMem>
inline OlkStatus fft_init(FFTSpec16s** pp, int order, int flag, int hint, std::int32_t id, const Mem& mem = {}) noexcept {
  FFTSpec16s* s = nullptr;
  if (const OlkStatus st = new_spec(s, pp, order, hint, id, mem)) return st;
  switch (flag) {
    case 1: s->fwdShift = order; break;
    case 2: s->invShift = order; break;
    case 4: s->fwdShift = s->invShift = order / 2; s->sqrtHalf = order % 2; break;
    case 8: break;
    default: free_spec(s, mem); return olkStatusBadFFTFlag;
  }
  if (order > 0) {
    const std::int64_t N = std::int64_t{1} << order;
    const bool real = id == kIdR_16s;
    OlkStatus st = olkStatusNoError;
    std::int64_t bytes = 0;
    if (order <= kFixedMaxOrder && (hint == olkHintDefault || hint == olkHintFast)) {
      s->fixedPoint = 1;
      st = real ? init_fixed_real_16s(s, order, mem) : ownsFFTInitTables_16s(s, order, nullptr, 0, mem);
      bytes = real ? 4 * N + 24 : 12 * N + 16;
    } else {
      st = fft_init(&s->floatSpec, order, flag, olkHintDefault, inner_id_of(id), mem);
      if (st == olkStatusNoError) bytes = (real ? 4 * N + 24 : 8 * N + 16) + s->floatSpec->bufSize;
    }
    if (st == olkStatusNoError && bytes > INT32_MAX) st = olkStatusNotEnoughMemory;
    if (st != olkStatusNoError) {
      free_spec(s, mem);
      return st;
    }
    s->bufSize = static_cast<std::int32_t>(bytes);
  }
  *pp = s;
  return olkStatusNoError;
}

}  // namespace olks::fft
