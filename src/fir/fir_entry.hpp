// The entry layer of the single-rate kinds with floating-point taps T on samples X, written once for all
// twelve: argument checks, construction, taps, block filtering, delay lines and release. Internal; each
// entry file adds its single samples.
//
// Checks, in order: pointers (-8), then lengths (-6 block length, -26 tap count), then the kind (-17);
// nothing is written on a failed check. Block filtering, in-place filtering and SetTaps hand the
// multi-rate kind (the single-rate number + 2) to the multi-rate filters; taps reading and release serve
// both kinds from the common header words.
#pragma once

#include <cstdint>
#include <type_traits>

#include <olks/types.h>

#include "fir/fir32f_state.hpp"
#include "fir/fir_multirate.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir::entry {

// The single-rate kind of taps T on samples X.
template <class T, class X>
constexpr std::uint32_t single_kind() noexcept {
  if constexpr (std::is_same_v<T, Olk32f>) return std::is_same_v<X, Olk32f> ? kFI01 : kFI05;
  else if constexpr (std::is_same_v<T, Olk32fc>) return std::is_same_v<X, Olk32fc> ? kFI02 : kFI06;
  else if constexpr (std::is_same_v<X, Olk64f>) return kFI13;
  else if constexpr (std::is_same_v<X, Olk64fc>) return kFI14;
  else if constexpr (std::is_same_v<X, Olk32f>) return kFI17;
  else if constexpr (std::is_same_v<X, Olk32fc>) return kFI18;
  else if constexpr (std::is_same_v<X, Olk32s>) return kFI21;
  else if constexpr (std::is_same_v<X, Olk32sc>) return kFI22;
  else if constexpr (std::is_same_v<X, Olk16s>) return kFI25;
  else return kFI26;
}

template <class T, class X>
bool ours(const void* s) noexcept {
  const std::uint32_t k = kind_of(s);
  return k == single_kind<T, X>() || k == multi_rate_kind(single_kind<T, X>());
}

template <class T, class X>
OlkStatus init_alloc(void* pp, const T* taps, int n, const X* dly) noexcept {
  if (pp == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  return ownsFIRInitAlloc<T>(static_cast<void**>(pp), taps, n, dly, single_kind<T, X>());
}

template <class T, class X>
OlkStatus init(void* pp, const T* taps, int n, const X* dly, Olk8u* buf) noexcept {
  if (pp == nullptr || taps == nullptr || buf == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  return ownsFIRInit<T>(static_cast<void**>(pp), taps, n, dly, buf, single_kind<T, X>());
}

template <class T>
OlkStatus state_size(int n, int* size) noexcept {
  if (size == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  return ownsFIRGetStateSize<T>(n, size);
}

template <class T, class X>
OlkStatus set_taps(const T* taps, void* s) noexcept {
  if (taps == nullptr || s == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == single_kind<T, X>()) return ownsFIRSetTaps<T>(taps, h);
  if (h->id == multi_rate_kind(single_kind<T, X>())) return firmr::ownsFIRMRSetTaps(taps, h);
  return olkStatusContextMismatch;
}

template <class T, class X>
OlkStatus taps_of(const void* s, T* taps) noexcept {
  if (s == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (!ours<T, X>(s)) return olkStatusContextMismatch;
  get_taps(static_cast<const FirHeader*>(s), taps);
  return olkStatusNoError;
}

// sf: the scale factor of integer samples (0 otherwise).
template <class T, class X>
OlkStatus block(const X* src, X* dst, int len, void* s, int sf = 0) noexcept {
  if (s == nullptr || src == nullptr || dst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == single_kind<T, X>()) return filter_block<T>(h, src, dst, len, sf);
  if (h->id == multi_rate_kind(single_kind<T, X>())) return firmr::ownsFIRMR<T>(h, src, dst, len, sf);
  return olkStatusContextMismatch;
}

template <class T, class X>
OlkStatus block_inplace(X* sd, int len, void* s, int sf = 0) noexcept {
  if (s == nullptr || sd == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == single_kind<T, X>()) return filter_block_inplace<T>(h, sd, len, sf);
  if (h->id == multi_rate_kind(single_kind<T, X>())) return firmr::ownsFIRMR_I<T>(h, sd, len, sf);
  return olkStatusContextMismatch;
}

// Delay lines: a single-rate kind's history holds elements T (the samples widened exactly, read back
// rounded to the sample type, integers truncated); the multi-rate kinds keep theirs in the sample type.
template <class T, class X>
OlkStatus dly_get(const void* s, X* out) noexcept {
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  if (!ours<T, X>(s)) return olkStatusContextMismatch;
  const auto* h = static_cast<const FirHeader*>(s);
  if (h->id == single_kind<T, X>()) get_dly_as<T>(h, out);
  else get_dly(h, out);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus dly_set(void* s, const X* in) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours<T, X>(s)) return olkStatusContextMismatch;
  auto* h = static_cast<FirHeader*>(s);
  if (h->id == single_kind<T, X>()) set_dly_as<T>(h, in);
  else set_dly(h, in);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus release(void* s) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (!ours<T, X>(s)) return olkStatusContextMismatch;
  release_state<typename FloatTaps<T>::Spec>(static_cast<FirHeader*>(s));
  return olkStatusNoError;
}

}  // namespace olks::fir::entry
