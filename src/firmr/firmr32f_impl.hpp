// Constructors, taps setting, dispatch and in-place forms of the single-precision-tap multi-rate
// states, over an allocation policy (tests substitute a failing one).
#pragma once

#include <olks/core.h>

#include "fir/fir32f_state.hpp"
#include "firmr/firmr_state.hpp"

namespace olks::firmr {

// Checks in order: pointers (-8), tap count (-26), factors (-29), phases (-28, not for sizes).
inline OlkStatus check_factors(int L, int U, int D) noexcept {
  if (L < 1) return olkStatusBadFIRLength;
  // Tested after the length, so L = 0 with U = 0 reports the length. Factors of 1 pass, even both
  // at once; the callers route that pair to the single-rate code.
  if (U < 1 || D < 1) return olkStatusBadMRFIRFactor;
  return olkStatusNoError;
}
inline OlkStatus check_phases(int U, int up, int D, int down) noexcept {
  // Phases count from 0: U = 3 takes up = 0, 1 or 2, and U = 1 takes only 0.
  if (up < 0 || up >= U || down < 0 || down >= D) return olkStatusBadMRFIRPhase;
  return olkStatusNoError;
}

template <class A = fir::FirLib>
OlkStatus mr_state_size32f(int L, int U, int D, int* pSize) noexcept {
  if (pSize == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  // Must branch on the same condition as mr_init32f, since a buffer sized for one layout would not
  // match the other.
  if (U == 1 && D == 1) return fir::ownsFIRGetStateSize<Olk32f, A>(L, pSize);
  const std::int64_t size = state_size32f(derive32f(L, U, D));
  if (size < 0) return olkStatusNotEnoughMemory;
  *pSize = static_cast<int>(size);
  return olkStatusNoError;
}

template <class A = fir::FirLib, class X>
OlkStatus mr_init_alloc32f(void** pp, const float* taps, int L, int U, int up, int D, int down, const X* dly,
                           std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  // id - kFI03 is 0 for FI03 and 4 for FI07, giving FI01 and FI05. Plain subtraction works because
  // these kind numbers all stay below 10.
  if (U == 1 && D == 1) return fir::ownsFIRInitAlloc<Olk32f, A>(pp, taps, L, dly, fir::kFI01 + (id - fir::kFI03));
  const Derived d = derive32f(L, U, D);
  if (state_size32f(d) < 0) {
    *pp = nullptr;
    // Out-of-memory results clear *pp, while the argument errors above leave it as it was.
    return olkStatusNotEnoughMemory;
  }
  const Layout l = layout32f(d);
  void* block = A::take(l.total);
  void* tmp = A::take(d.strategy == kDir ? 16 * d.N : 32 * d.N);
  // Either request may have failed alone, so both pointers are released and A::release has to
  // accept null.
  if (block == nullptr || tmp == nullptr) {
    A::release(block);
    A::release(tmp);
    *pp = nullptr;
    return olkStatusNotEnoughMemory;
  }
  build32f(static_cast<FirHeader*>(block), id, d, up, down, taps, dly, tmp, true);
  A::release(tmp);
  *pp = block;
  return olkStatusNoError;
}

template <class X>
OlkStatus mr_init32f(void** pp, const float* taps, int L, int U, int up, int D, int down, const X* dly, void* buf,
                     std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr || buf == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  if (U == 1 && D == 1) return fir::ownsFIRInit<Olk32f>(pp, taps, L, dly, buf, fir::kFI01 + (id - fir::kFI03));
  const Derived d = derive32f(L, U, D);
  if (state_size32f(d) < 0) return olkStatusNotEnoughMemory;
  // A buffer address ending in hex 9 moves up 7 bytes, so *pp can differ from buf.
  auto* h = static_cast<FirHeader*>(fir::align16(buf));
  build32f(h, id, d, up, down, taps, dly, nullptr, false);
  *pp = h;
  return olkStatusNoError;
}

// D*n and U*n must be 32-bit counts.
inline bool counts_fit(const FirHeader* h, std::int64_t n) noexcept {
  // Widening before multiplying keeps D = 3, n = 1000000000 at 3000000000, which is then refused
  // instead of overflowing.
  return std::int64_t{h->downFactor} * n <= INT32_MAX && std::int64_t{h->upFactor} * n <= INT32_MAX;
}

template <class X>
OlkStatus mr_filter(FirHeader* h, const X* src, X* dst, int n, int sf = 0) noexcept {
  if (h->strategy < kDir || h->strategy > kIdx) return olkStatusContextMismatch;
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  return filter32f(h, src, dst, n, sf);
}

// In place: U > 1 filters from a copy of the input; U = 1 stages chunks of outputs in the work area,
// each written back behind the inputs still to be read.
template <class A = fir::FirLib, class X>
OlkStatus mr_filter_inplace(FirHeader* h, X* sd, int n, std::int64_t chunk, int sf = 0) noexcept {
  if (h->strategy < kDir || h->strategy > kIdx) return olkStatusContextMismatch;
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  const std::int64_t D = h->downFactor;
  // With U = 3 and D = 2, one iteration reads 2 inputs and writes 3 outputs, so filtering straight
  // onto sd could overwrite input 2 before it is read.
  if (h->upFactor != 1) {
    auto* tmp = static_cast<X*>(A::take(D * n * static_cast<std::int64_t>(sizeof(X))));
    if (tmp == nullptr) return olkStatusNotEnoughMemory;
    std::memcpy(static_cast<void*>(tmp), sd, static_cast<std::size_t>(D * n) * sizeof(X));
    const OlkStatus st = filter32f(h, tmp, sd, n, sf);
    A::release(tmp);
    return st;
  }
  // With U = 1, c iterations give c outputs. The caller's chunk must be at least 1 for the loop to
  // end, and no larger than the sample count this area holds.
  X* work = area<X>(h, h->scratch);
  std::int64_t rd = 0, wr = 0;
  // For D = 3, n = 10, chunk = 4 the passes read from 0, 12, 24 and write at 0, 4, 8; as D is at
  // least 1, wr never passes rd.
  for (std::int64_t left = n; left > 0;) {
    const std::int64_t c = std::min(left, chunk);
    const OlkStatus st = filter32f(h, sd + rd, work, c, sf);
    // Chunks already done stay written over the input when a later one fails.
    if (st != olkStatusNoError) return st;
    std::memcpy(static_cast<void*>(sd + wr), work, static_cast<std::size_t>(c) * sizeof(X));
    rd += c * D;
    wr += c;
    left -= c;
  }
  return olkStatusNoError;
}

}  // namespace olks::firmr
