// Wavelet transform states: construction, validation, release, delay-line exchange and the transforms
// of the ten kinds, over the bands of wt_kernels.hpp. Internal; the exports are in wt.cpp.
//
// Construction checks ppState and pTapsLow (-8), lenLow (-6), pTapsHigh (-8), lenHigh (-6), then both
// offsets (-35); every block comes from the allocator zero-filled; a missing block (also a size beyond
// the 32-bit allocation range, formed in 64 bits) releases everything built, sets *ppState to null and
// returns -9. Every other call validates the state first (null -8; a wrong kind, a missing or broken
// band, a conversion buffer inconsistent with its length: -17) and changes nothing on failure. Integer
// forms convert through the state's 1024 floats: forward 1024 input samples per chunk, inverse 512
// values per band per chunk, rounding to nearest even with saturation. *ppState is stored by byte copy
// (any address), as every caller vector is read and written in wt_kernels.hpp.
#pragma once

#include <climits>
#include <type_traits>
#include <cstring>

#include <olks/core.h>

#include "xform/wt_kernels.hpp"

namespace olks::xform {

struct WTState {
  std::int32_t id;
  void* low;
  void* high;
  float* conv;
  std::int32_t convLen;
};

inline constexpr std::int32_t kWTConvLen = 1024;

struct WTLibAlloc {
  void* get(std::size_t bytes) noexcept {
    if (bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX)) return nullptr;
    void* p = olksMalloc_8s(static_cast<int>(bytes));
    if (p != nullptr) std::memset(p, 0, bytes);
    return p;
  }
  void put(void* p) noexcept { olksFree(p); }
};

template <bool Fwd> struct BandOps;
template <> struct BandOps<true> {
  using Band = WTFwdBand;
  template <class A> static Band* init(A& a, const float* t, int n, int d) noexcept { return fwd_band_init(a, t, n, d); }
  template <class A> static void free(A& a, Band* b) noexcept { fwd_band_free(a, b); }
  static bool ok(const Band* b) noexcept { return fwd_band_ok(b); }
  static std::int32_t dly(const Band& b) noexcept { return fwd_dly_len(b); }
  static void set(Band& b, const float* d) noexcept { fwd_band_set_dly(b, d); }
  static void get(const Band& b, float* d) noexcept { fwd_band_get_dly(b, d); }
};
template <> struct BandOps<false> {
  using Band = WTInvBand;
  template <class A> static Band* init(A& a, const float* t, int n, int d) noexcept { return inv_band_init(a, t, n, d); }
  template <class A> static void free(A& a, Band* b) noexcept { inv_band_free(a, b); }
  static bool ok(const Band* b) noexcept { return inv_band_ok(b); }
  static std::int32_t dly(const Band& b) noexcept { return inv_dly_len(b); }
  static void set(Band& b, const float* d) noexcept { inv_band_set_dly(b, d); }
  static void get(const Band& b, float* d) noexcept { inv_band_get_dly(b, d); }
};

template <bool Fwd, class A>
OlkStatus wt_init(A& a, void** pp, std::int32_t id, std::int32_t convLen, const float* tl, int ll, int ol,
                  const float* th, int lh, int oh) noexcept {
  using B = BandOps<Fwd>;
  if (pp == nullptr || tl == nullptr) return olkStatusNullPointer;
  if (ll < 1) return olkStatusBadDataSize;
  if (th == nullptr) return olkStatusNullPointer;
  if (lh < 1) return olkStatusBadDataSize;
  if (ol < -1 || oh < -1) return olkStatusBadWaveletOffset;
  auto* s = static_cast<WTState*>(a.get(sizeof(WTState)));
  if (s == nullptr) { detail::store_at(pp, 0, nullptr); return olkStatusNotEnoughMemory; }
  auto* low = B::init(a, tl, ll, ol);
  auto* high = low ? B::init(a, th, lh, oh) : nullptr;
  s->low = low;
  s->high = high;
  s->convLen = convLen;
  if (high != nullptr && convLen != 0) s->conv = floats_new(a, convLen);
  if (high == nullptr || (convLen != 0 && s->conv == nullptr)) {
    detail::store_at(pp, 0, nullptr);
    B::free(a, low);
    B::free(a, high);
    a.put(s->conv);
    a.put(s);
    return olkStatusNotEnoughMemory;
  }
  s->id = id;
  detail::store_at(pp, 0, static_cast<void*>(s));
  return olkStatusNoError;
}

template <bool Fwd>
OlkStatus wt_check(const void* p, std::int32_t id) noexcept {
  using B = BandOps<Fwd>;
  if (p == nullptr) return olkStatusNullPointer;
  const auto* s = static_cast<const WTState*>(p);
  if (s->id != id) return olkStatusContextMismatch;
  if (s->low == nullptr || s->high == nullptr) return olkStatusContextMismatch;
  if (!B::ok(static_cast<const typename B::Band*>(s->low)) || !B::ok(static_cast<const typename B::Band*>(s->high)))
    return olkStatusContextMismatch;
  if (s->convLen < 0 || (s->convLen == 0) != (s->conv == nullptr)) return olkStatusContextMismatch;
  return olkStatusNoError;
}

template <bool Fwd, class A = WTLibAlloc>
OlkStatus wt_free(void* p, std::int32_t id, A&& a = A{}) noexcept {
  using B = BandOps<Fwd>;
  if (const OlkStatus st = wt_check<Fwd>(p, id)) return st;
  auto* s = static_cast<WTState*>(p);
  B::free(a, static_cast<typename B::Band*>(s->low));
  B::free(a, static_cast<typename B::Band*>(s->high));
  a.put(s->conv);
  a.put(s);
  return olkStatusNoError;
}

template <bool Fwd, bool Set, class F>
OlkStatus wt_dly(void* p, std::int32_t id, F* dl, F* dh) noexcept {
  using B = BandOps<Fwd>;
  if (const OlkStatus st = wt_check<Fwd>(p, id)) return st;
  if (dl == nullptr || dh == nullptr) return olkStatusNullPointer;
  auto* s = static_cast<WTState*>(p);
  auto& lo = *static_cast<typename B::Band*>(s->low);
  auto& hi = *static_cast<typename B::Band*>(s->high);
  if constexpr (Set) {
    if (B::dly(lo) > 0) B::set(lo, dl);
    if (B::dly(hi) > 0) B::set(hi, dh);
  } else {
    if (B::dly(lo) > 0) B::get(lo, dl);
    if (B::dly(hi) > 0) B::get(hi, dh);
  }
  return olkStatusNoError;
}

// Forward: 2 * dstLen inputs, dstLen outputs per band. Convert is null for the float form.
template <Path P, class T, class Convert>
OlkStatus wt_fwd(const T* src, float* lo, float* hi, int dstLen, void* p, std::int32_t id, Convert convert) noexcept {
  if (const OlkStatus st = wt_check<true>(p, id)) return st;
  if (src == nullptr || lo == nullptr || hi == nullptr) return olkStatusNullPointer;
  if (dstLen < 1) return olkStatusBadDataSize;
  auto* s = static_cast<WTState*>(p);
  auto& bl = *static_cast<WTFwdBand*>(s->low);
  auto& bh = *static_cast<WTFwdBand*>(s->high);
  const std::ptrdiff_t n = dstLen;
  if constexpr (std::is_same_v<T, float>) {
    (void)convert;
    fwd_band_run<P>(bl, src, 2 * n, lo);
    fwd_band_run<P>(bh, src, 2 * n, hi);
  } else {
    const std::ptrdiff_t half = s->convLen / 2;
    std::ptrdiff_t done = 0;
    for (;;) {
      const std::ptrdiff_t k = n - done > half ? half : n - done;
      convert(src + 2 * done, s->conv, static_cast<int>(2 * k));
      fwd_band_run<P>(bl, s->conv, 2 * k, lo + done);
      fwd_band_run<P>(bh, s->conv, 2 * k, hi + done);
      done += k;
      if (done == n) break;
    }
  }
  return olkStatusNoError;
}

// Inverse: srcLen values per band, 2 * srcLen outputs.
template <Path P, class T, class Convert>
OlkStatus wt_inv(const float* lo, const float* hi, int srcLen, T* dst, void* p, std::int32_t id, Convert convert) noexcept {
  if (const OlkStatus st = wt_check<false>(p, id)) return st;
  if (lo == nullptr || hi == nullptr) return olkStatusNullPointer;
  if (srcLen < 1) return olkStatusBadDataSize;
  if (dst == nullptr) return olkStatusNullPointer;
  auto* s = static_cast<WTState*>(p);
  auto& bl = *static_cast<WTInvBand*>(s->low);
  auto& bh = *static_cast<WTInvBand*>(s->high);
  const std::ptrdiff_t n = srcLen;
  if constexpr (std::is_same_v<T, float>) {
    (void)convert;
    inv_band_run<P, false>(bl, lo, dst, 2 * n);
    inv_band_run<P, true>(bh, hi, dst, 2 * n);
  } else {
    const std::ptrdiff_t half = s->convLen / 2;
    std::ptrdiff_t done = 0;
    for (;;) {
      const std::ptrdiff_t k = n - done > half ? half : n - done;
      inv_band_run<P, false>(bl, lo + done, s->conv, 2 * k);
      inv_band_run<P, true>(bh, hi + done, s->conv, 2 * k);
      convert(s->conv, dst + 2 * done, static_cast<int>(2 * k));
      done += k;
      if (done == n) break;
    }
  }
  return olkStatusNoError;
}

}  // namespace olks::xform
