// IIR states with single-precision taps, for float and for 16-bit data (float taps, or 32-bit integer
// taps with a taps factor, converted once into a temporary block): sizes, construction, taps, delay
// line, release.
// Checks, in order: null pointers (-8), then the order (< 0) or section count (< 1) (-25); functions on
// an existing state check their pointers, then the kind (-17). A state size beyond 2^31-1 bytes gives
// -9 before anything is written. A biquad taps set is checked section by section before anything is
// stored, so a rejected SetTaps (-10) leaves the state unchanged.
#include <type_traits>

#include <olks/iir.h>

#include "core/detail/entry.hpp"
#include "iir/iir_state_kernels.hpp"

namespace {

using namespace olks::iir;
using olks::detail::any_null;

// The arbitrary-order kind `first` or the biquad kind first + 1.
inline bool kind_of(const void* p, int first) noexcept {
  const std::uint32_t id = state_id(p);
  return id == kind_id(first) || id == kind_id(first + 1);
}

OlkStatus size_checked(int n, int* pBufferSize, int min, Shape s, int kind) noexcept {
  if (pBufferSize == nullptr) return olkStatusNullPointer;
  if (n < min) return olkStatusBadIIROrder;
  return get_state_size(s, n, pBufferSize, kind);
}

template <class St, class Tap>
OlkStatus set_taps(const Tap* pTaps, St* pState, int first, OlkStatus (*arb)(const Tap*, Header*),
                   OlkStatus (*bq)(const Tap*, Header*)) noexcept {
  if (any_null(pTaps, pState)) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  Header* h = header(pState);
  return h->num_bq ? bq(pTaps, h) : arb(pTaps, h);
}

template <class E, class St, class D>
OlkStatus get_dly_line(const St* pState, D* pDlyLine, int first) noexcept {
  if (any_null(pState, pDlyLine)) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  get_dly(header(pState), reinterpret_cast<E*>(pDlyLine));
  return olkStatusNoError;
}

template <class St>
OlkStatus release(St* pState, int first) noexcept {
  if (pState == nullptr) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  if (header(pState)->owned == 1) olksFree(pState);
  return olkStatusNoError;
}

template <class St> struct StateTap { using type = Olk32f; };
template <> struct StateTap<OlksIIRState_32fc> { using type = Olk32fc; };

// Constructors of one tap type for a pair of kinds.
template <class St, class Tap>
OlkStatus init_arb(St** pp, const Tap* t, int order, const Tap* d, Olk8u* buf, int kind) noexcept {
  if (any_null(t, pp, buf)) return olkStatusNullPointer;
  if (order < 0) return olkStatusBadIIROrder;
  if constexpr (std::is_same_v<Tap, Olk32f>) return ownsIIRInit_32f(pp, t, order, d, buf, kind);
  else return ownsIIRInit_32fc(pp, t, order, d, buf, kind);
}
template <class St, class Tap>
OlkStatus init_bq(St** pp, const Tap* t, int numBq, const Tap* d, Olk8u* buf, int kind) noexcept {
  if (any_null(t, pp, buf)) return olkStatusNullPointer;
  if (numBq < 1) return olkStatusBadIIROrder;
  if constexpr (std::is_same_v<Tap, Olk32f>) return ownsIIRInit_BiQuad_32f(pp, t, numBq, d, buf, kind + 1);
  else return ownsIIRInit_BiQuad_32fc(pp, t, numBq, d, buf, kind + 1);
}
template <class St, class Tap>
OlkStatus alloc_arb(St** pp, const Tap* t, int order, const Tap* d, int kind) noexcept {
  if (any_null(t, pp)) return olkStatusNullPointer;
  if (order < 0) return olkStatusBadIIROrder;
  if constexpr (std::is_same_v<Tap, Olk32f>) return ownsIIRInitAlloc_32f(pp, t, order, d, kind);
  else return ownsIIRInitAlloc_32fc(pp, t, order, d, kind);
}
template <class St, class Tap>
OlkStatus alloc_bq(St** pp, const Tap* t, int numBq, const Tap* d, int kind) noexcept {
  if (any_null(t, pp)) return olkStatusNullPointer;
  if (numBq < 1) return olkStatusBadIIROrder;
  if constexpr (std::is_same_v<Tap, Olk32f>) return ownsIIRInitAlloc_BiQuad_32f(pp, t, numBq, d, kind + 1);
  else return ownsIIRInitAlloc_BiQuad_32fc(pp, t, numBq, d, kind + 1);
}

template <class St>
OlkStatus set_dly_line(St* pState, const void* pDlyLine, int first) noexcept {
  if (pState == nullptr) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  if constexpr (std::is_same_v<St, OlksIIRState_32f>) return ownsIIRSetDlyLine_32f(header(pState), static_cast<const Olk32f*>(pDlyLine));
  else return ownsIIRSetDlyLine_64f(header(pState), static_cast<const Olk64f*>(pDlyLine));
}

// Integer-tap constructors: the checks of the float-tap constructor, then the temporary taps block.
template <class St, class Int>
OlkStatus init_arb_int(St** pp, const Int* t, int order, int tf, const typename StateTap<St>::type* d, Olk8u* buf, int kind) noexcept {
  if (any_null(t, pp, buf)) return olkStatusNullPointer;
  if (order < 0) return olkStatusBadIIROrder;
  return with_float_taps(t, 2 * std::int64_t{order} + 2, tf, [&](const auto* f) { return init_arb(pp, f, order, d, buf, kind); });
}
template <class St, class Int>
OlkStatus init_bq_int(St** pp, const Int* t, int numBq, int tf, const typename StateTap<St>::type* d, Olk8u* buf, int kind) noexcept {
  if (any_null(t, pp, buf)) return olkStatusNullPointer;
  if (numBq < 1) return olkStatusBadIIROrder;
  return with_float_taps(t, 6 * std::int64_t{numBq}, tf, [&](const auto* f) { return init_bq(pp, f, numBq, d, buf, kind); });
}
template <class St, class Int>
OlkStatus alloc_arb_int(St** pp, const Int* t, int order, int tf, const typename StateTap<St>::type* d, int kind) noexcept {
  if (any_null(t, pp)) return olkStatusNullPointer;
  if (order < 0) return olkStatusBadIIROrder;
  return with_float_taps(t, 2 * std::int64_t{order} + 2, tf, [&](const auto* f) { return alloc_arb(pp, f, order, d, kind); });
}
template <class St, class Int>
OlkStatus alloc_bq_int(St** pp, const Int* t, int numBq, int tf, const typename StateTap<St>::type* d, int kind) noexcept {
  if (any_null(t, pp)) return olkStatusNullPointer;
  if (numBq < 1) return olkStatusBadIIROrder;
  return with_float_taps(t, 6 * std::int64_t{numBq}, tf, [&](const auto* f) { return alloc_bq(pp, f, numBq, d, kind); });
}

// Integer taps on an existing state: its own order or section count.
template <class St, class Int>
OlkStatus set_taps_int(const Int* pTaps, St* pState, int tf, int first) noexcept {
  if (any_null(pTaps, pState)) return olkStatusNullPointer;
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  Header* h = header(pState);
  const std::int64_t count = h->num_bq ? 6 * std::int64_t{h->num_bq} : 2 * std::int64_t{h->dly_len} + 2;
  return with_float_taps(pTaps, count, tf, [&](const auto* f) {
    if constexpr (std::is_same_v<Int, Olk32s>) return h->num_bq ? ownsIIRSetTaps_BiQuad_32f(f, h) : ownsIIRSetTaps_32f(f, h);
    else return h->num_bq ? ownsIIRSetTaps_BiQuad_32fc(f, h) : ownsIIRSetTaps_32fc(f, h);
  });
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32f(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::RealArb, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32fc(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::CplxArb, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::RealBq, kReal + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32fc(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::CplxBq, kCplx + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_16s(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::RealArb, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_16sc(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::CplxArb, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::RealBq, kReal16 + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::CplxBq, kCplx16 + 1); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx16); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx16); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32f(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kReal, ownsIIRSetTaps_32f, ownsIIRSetTaps_BiQuad_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplx, ownsIIRSetTaps_32fc, ownsIIRSetTaps_BiQuad_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32f_16s(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kReal16, ownsIIRSetTaps_32f, ownsIIRSetTaps_BiQuad_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32fc_16sc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplx16, ownsIIRSetTaps_32fc, ownsIIRSetTaps_BiQuad_32fc); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32f(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line<Olk32f>(pState, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32fc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line<Olk64f>(pState, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32f_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line<Olk32f>(pState, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32fc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line<Olk64f>(pState, pDlyLine, kCplx16); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32f(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32fc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32f_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32fc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx16); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32f(OlksIIRState_32f* pState) { return release(pState, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32fc(OlksIIRState_32fc* pState) { return release(pState, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32f_16s(OlksIIRState_32f* pState) { return release(pState, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32fc_16sc(OlksIIRState_32fc* pState) { return release(pState, kCplx16); }

// Integer taps with a taps factor, and float taps, for 16-bit data ("II09"-"II12").
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::RealArb, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s32f(int order, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32s_16s")));
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc(int order, int* pBufferSize) { return size_checked(order, pBufferSize, 0, Shape::CplxArb, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc32fc(int order, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32sc_16sc")));
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::RealBq, kRealInt + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s32f(int numBq, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32s_BiQuad_16s")));
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc(int numBq, int* pBufferSize) { return size_checked(numBq, pBufferSize, 1, Shape::CplxBq, kCplxInt + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc32fc(int numBq, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32sc_BiQuad_16sc")));

OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine) { return alloc_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, pBuf, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int order, int tapsFactor, const Olk32fc* pDlyLine) { return alloc_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int order, int tapsFactor, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, pBuf, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int numBq, int tapsFactor, const Olk32f* pDlyLine) { return alloc_bq_int(ppState, pTaps, numBq, tapsFactor, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int numBq, int tapsFactor, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq_int(ppState, pTaps, numBq, tapsFactor, pDlyLine, pBuf, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_BiQuad_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_BiQuad_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int numBq, int tapsFactor, const Olk32fc* pDlyLine) { return alloc_bq_int(ppState, pTaps, numBq, tapsFactor, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int numBq, int tapsFactor, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq_int(ppState, pTaps, numBq, tapsFactor, pDlyLine, pBuf, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_BiQuad_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_BiQuad_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplxInt); }

OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s(const Olk32s* pTaps, OlksIIRState_32f* pState, int tapsFactor) { return set_taps_int(pTaps, pState, tapsFactor, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc(const Olk32sc* pTaps, OlksIIRState_32fc* pState, int tapsFactor) { return set_taps_int(pTaps, pState, tapsFactor, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s32f(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kRealInt, ownsIIRSetTaps_32f, ownsIIRSetTaps_BiQuad_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplxInt, ownsIIRSetTaps_32fc, ownsIIRSetTaps_BiQuad_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32s_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line<Olk32f>(pState, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32s_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32sc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line<Olk64f>(pState, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32sc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32s_16s(OlksIIRState_32f* pState) { return release(pState, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32sc_16sc(OlksIIRState_32fc* pState) { return release(pState, kCplxInt); }

}  // extern "C"
