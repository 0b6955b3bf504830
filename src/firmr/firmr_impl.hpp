// Constructors, dispatch and in-place forms of the multi-rate states with real single- or double-precision
// taps, over an allocation policy (tests substitute a failing one).
#pragma once

#include <olks/core.h>

#include "fir/fir32f_state.hpp"
#include "fir/fir64f_state.hpp"
#include "firmr/firmr_state.hpp"

namespace olks::firmr {

// The library's allocator and thread count for the single-rate shortcut (one policy for every tap type).
template <class T> using Lib = fir::FirLib;

// Checks in order: pointers (-8), tap count (-26), factors (-29), phases (-28, not for sizes).
inline OlkStatus check_factors(int L, int U, int D) noexcept {
  if (L < 1) return olkStatusBadFIRLength;
  if (U < 1 || D < 1) return olkStatusBadMRFIRFactor;
  return olkStatusNoError;
}
inline OlkStatus check_phases(int U, int up, int D, int down) noexcept {
  if (up < 0 || up >= U || down < 0 || down >= D) return olkStatusBadMRFIRPhase;
  return olkStatusNoError;
}

// The single-rate kind of a real multi-rate kind (its number less 2; the last digit is 3 or 7).
constexpr std::uint32_t single_of(std::uint32_t id) noexcept { return id - 2; }
static_assert(single_of(fir::kFI03) == fir::kFI01 && single_of(fir::kFI27) == fir::kFI25 &&
              single_of(fir::kFI23) == fir::kFI21);

template <class T, class A = Lib<T>>
OlkStatus mr_state_size(int L, int U, int D, int* pSize) noexcept {
  if (pSize == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (U == 1 && D == 1) {
    return fir::ownsFIRGetStateSize<T, A>(L, pSize);
  }
  const std::int64_t size = state_size<T>(derive<T>(L, U, D));
  if (size < 0) return olkStatusNotEnoughMemory;
  detail::store_at(pSize, 0, static_cast<int>(size));
  return olkStatusNoError;
}

template <class T, class A = Lib<T>, class X>
OlkStatus mr_init_alloc(void** pp, const T* taps, int L, int U, int up, int D, int down, const X* dly,
                        std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  if (U == 1 && D == 1) {
    return fir::ownsFIRInitAlloc<T, A>(pp, taps, L, dly, single_of(id));
  }
  const Derived d = derive<T>(L, U, D);
  if (state_size<T>(d) < 0) {
    detail::store_at(pp, 0, static_cast<void*>(nullptr));
    return olkStatusNotEnoughMemory;
  }
  void* block = A::take(layout<T>(d).total);
  void* tmp = A::take(temp_bytes<T>(d));
  if (block == nullptr || tmp == nullptr) {
    A::release(block);
    A::release(tmp);
    detail::store_at(pp, 0, static_cast<void*>(nullptr));
    return olkStatusNotEnoughMemory;
  }
  build(static_cast<FirHeader*>(block), id, d, up, down, taps, dly, tmp, true);
  A::release(tmp);
  detail::store_at(pp, 0, block);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus mr_init(void** pp, const T* taps, int L, int U, int up, int D, int down, const X* dly, void* buf,
                  std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr || buf == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  if (U == 1 && D == 1) {
    return fir::ownsFIRInit<T>(pp, taps, L, dly, buf, single_of(id));
  }
  const Derived d = derive<T>(L, U, D);
  if (state_size<T>(d) < 0) return olkStatusNotEnoughMemory;
  auto* h = static_cast<FirHeader*>(fir::align16(buf));
  build(h, id, d, up, down, taps, dly, nullptr, false);
  detail::store_at(pp, 0, static_cast<void*>(h));
  return olkStatusNoError;
}

// ownsFIRMRSetTaps of real taps: new taps in the layout the state was built with; phases and delay line stay.
template <class T>
OlkStatus mr_set_taps(const T* taps, FirHeader* h) noexcept {
  if (h == nullptr || taps == nullptr) return olkStatusNullPointer;
  set_taps(h, taps, area<void>(h, h->scratch));
  return olkStatusNoError;
}

// D*n and U*n must be 32-bit counts.
inline bool counts_fit(const FirHeader* h, std::int64_t n) noexcept {
  return std::int64_t{h->downFactor} * n <= INT32_MAX && std::int64_t{h->upFactor} * n <= INT32_MAX;
}

template <class T, Path Pa = Path::Simd, class X>
OlkStatus mr_filter(FirHeader* h, const X* src, X* dst, int n, int sf = 0) noexcept {
  if (h->strategy < kDir || h->strategy > kIdx) return olkStatusContextMismatch;
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  return filter<T, Pa>(h, src, dst, n, sf);
}

// In-place chunk (iterations) of U = 1: 4096 for 32f and 64f data from taps of the same precision, 8192
// otherwise; chunk * sizeof(X) never exceeds the smallest work area.
template <class T, class X>
constexpr std::int64_t chunk_of() noexcept {
  return sizeof(X) == sizeof(T) ? 4096 : 8192;
}

// In place: U > 1 filters from a copy of the input; U = 1 stages chunks of outputs in the work area,
// each written back behind the inputs still to be read.
// run(src, dst, n) is the block routine of the state's kind.
template <class T, class A, class X, class Run>
OlkStatus inplace_with(FirHeader* h, X* sd, int n, Run&& run) noexcept {
  const std::int64_t D = h->downFactor;
  if (h->upFactor != 1) {
    auto* tmp = static_cast<X*>(A::take(D * n * static_cast<std::int64_t>(sizeof(X))));
    if (tmp == nullptr) return olkStatusNotEnoughMemory;
    std::memcpy(static_cast<void*>(tmp), sd, static_cast<std::size_t>(D * n) * sizeof(X));
    const OlkStatus st = run(tmp, sd, static_cast<std::int64_t>(n));
    A::release(tmp);
    return st;
  }
  constexpr std::int64_t chunk = chunk_of<T, X>();
  X* work = area<X>(h, h->scratch);
  std::int64_t rd = 0, wr = 0;
  for (std::int64_t left = n; left > 0;) {
    const std::int64_t c = std::min(left, chunk);
    const OlkStatus st = run(sd + rd, work, c);
    if (st != olkStatusNoError) return st;
    std::memcpy(static_cast<void*>(sd + wr), work, static_cast<std::size_t>(c) * sizeof(X));
    rd += c * D;
    wr += c;
    left -= c;
  }
  return olkStatusNoError;
}

template <class T, class A = Lib<T>, class X>
OlkStatus mr_filter_inplace(FirHeader* h, X* sd, int n, int sf = 0) noexcept {
  if (h->strategy < kDir || h->strategy > kIdx) return olkStatusContextMismatch;
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  return inplace_with<T, A>(h, sd, n, [&](const X* s, X* d, std::int64_t c) { return filter<T>(h, s, d, c, sf); });
}

}  // namespace olks::firmr
