// The entry bodies of the IIR states, one for single- and double-precision taps alike: each function's
// checks in their documented order, then the work. Sizes and constructors: null pointers (-8), order
// below 0 or numBq below 1 (-25), then the state's own (a state beyond 2^31-1 bytes or memory short
// -9, taps -10); functions on a state: null pointers (-8), then (filtering) len below 1 (-6), then the
// kind (-17): each family has an arbitrary-order kind `first` and the biquad kind first + 1.
#pragma once

#include <olks/iir.h>

#include "core/detail/entry.hpp"
#include "core/detail/parts.hpp"
#include "iir/iir_state_kernels.hpp"

namespace olks::iir {

using detail::any_null;

// The arbitrary-order kind `first` or the biquad kind first + 1.
inline bool kind_of(const void* p, int first) noexcept {
  const std::uint32_t id = state_id(p);
  return id == kind_id(first) || id == kind_id(first + 1);
}

template <class Tap>
inline OlkStatus size_checked(int n, int* pBufferSize, Shape s, int kind) noexcept {
  if (pBufferSize == nullptr) return olkStatusNullPointer;
  if (n < (is_bq(s) ? 1 : 0)) return olkStatusBadIIROrder;
  return get_state_size<Tap>(s, n, pBufferSize, kind);
}

// A constructor of the arbitrary-order kind (Bq false) or of the biquad kind, in caller memory (one
// buf) or in a library block (no buf).
template <bool Bq, class St, class Tap, class... Buf>
inline OlkStatus construct(St** pp, const Tap* t, int n, const Tap* d, int first, Buf*... buf) noexcept {
  if (any_null(t, pp, buf...)) return olkStatusNullPointer;
  if (n < (Bq ? 1 : 0)) return olkStatusBadIIROrder;
  constexpr bool cplx = detail::is_complex_v<Tap>;
  constexpr Shape S = Bq ? (cplx ? Shape::CplxBq : Shape::RealBq) : (cplx ? Shape::CplxArb : Shape::RealArb);
  void** out = reinterpret_cast<void**>(pp);
  if constexpr (sizeof...(Buf) == 1) return init<S>(out, t, n, d, buf..., Bq ? first + 1 : first);
  else return init_alloc<S>(out, t, n, d, Bq ? first + 1 : first);
}
template <class St, class Tap> inline OlkStatus init_arb(St** pp, const Tap* t, int order, const Tap* d, Olk8u* buf, int first) noexcept { return construct<false>(pp, t, order, d, first, buf); }
template <class St, class Tap> inline OlkStatus init_bq(St** pp, const Tap* t, int numBq, const Tap* d, Olk8u* buf, int first) noexcept { return construct<true>(pp, t, numBq, d, first, buf); }
template <class St, class Tap> inline OlkStatus alloc_arb(St** pp, const Tap* t, int order, const Tap* d, int first) noexcept { return construct<false>(pp, t, order, d, first); }
template <class St, class Tap> inline OlkStatus alloc_bq(St** pp, const Tap* t, int numBq, const Tap* d, int first) noexcept { return construct<true>(pp, t, numBq, d, first); }

// New taps for the state's own order or section count.
template <class St, class Tap>
inline OlkStatus set_taps(const Tap* pTaps, St* pState, int first) noexcept {
  if (any_null(pTaps, pState)) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  return tap_traits<Tap>::set_taps(pTaps, header(pState));
}

// The delay line in elements of the tap type.
template <class St, class E>
inline OlkStatus get_dly_line(const St* pState, E* pDlyLine, int first) noexcept {
  if (any_null(pState, pDlyLine)) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  get_dly(header(pState), pDlyLine);
  return olkStatusNoError;
}

template <class St, class E>
inline OlkStatus set_dly_line(St* pState, const E* pDlyLine, int first) noexcept {
  if (pState == nullptr) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  return set_dly(header(pState), pDlyLine);
}

template <class St>
inline OlkStatus release(St* pState, int first) noexcept {
  if (pState == nullptr) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  if (header(pState)->owned == 1) olksFree(pState);
  return olkStatusNoError;
}

// Filtering: the arbitrary-order kind runs arb(pSrc, pDst, len, h, ctx...), the biquad kind bq.
template <class T, class St, class Arb, class Bq, class... Ctx>
inline OlkStatus filter(const T* pSrc, T* pDst, int len, St* pState, int first, Arb arb, Bq bq, const Ctx&... ctx) noexcept {
  if (any_null(pState, pSrc, pDst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  Header* h = header(pState);
  if (h->id == kind_id(first)) arb(pSrc, pDst, len, h, ctx...);
  else if (h->id == kind_id(first + 1)) bq(pSrc, pDst, len, h, ctx...);
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

// One sample: arb(src, pDstVal, h, ctx...) or bq.
template <class T, class St, class Arb, class Bq, class... Ctx>
inline OlkStatus filter_one(T src, T* pDstVal, St* pState, int first, Arb arb, Bq bq, const Ctx&... ctx) noexcept {
  if (any_null(pState, pDstVal)) return olkStatusNullPointer;
  Header* h = header(pState);
  if (h->id == kind_id(first)) arb(src, pDstVal, h, ctx...);
  else if (h->id == kind_id(first + 1)) bq(src, pDstVal, h, ctx...);
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

}  // namespace olks::iir
