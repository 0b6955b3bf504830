// IIR states with single-precision taps, for float and for 16-bit data (float taps, or 32-bit integer
// taps with a taps factor, converted once into a temporary block): sizes, construction, taps, delay
// line, release.
// Checks, in order: null pointers (-8), then the order (< 0) or section count (< 1) (-25); functions on
// an existing state check their pointers, then the kind (-17). A state size beyond 2^31-1 bytes gives
// -9 before anything is written. A biquad taps set is checked section by section before anything is
// stored, so a rejected SetTaps (-10) leaves the state unchanged.
#include <type_traits>

#include <olks/iir.h>

#include "iir/iir_entry.hpp"

namespace {

using namespace olks::iir;

// Maps an opaque state type to the element type of its delay line. The primary template answers
// Olk32f for any state type, so a further complex state type needs its own specialisation. Written
// through this struct, the delay-line parameter takes no part in deduction; St comes from the
// state pointer alone.
template <class St> struct StateTap { using type = Olk32f; };
template <> struct StateTap<OlksIIRState_32fc> { using type = Olk32fc; };

// Integer-tap constructors: the checks of the float-tap constructor, then the temporary taps block.
template <bool Bq, class St, class Int, class... Buf>
OlkStatus construct_int(St** pp, const Int* t, int n, int tf, const typename StateTap<St>::type* d, int first, Buf*... buf) noexcept {
  // The delay line d is left out of the check because null is a valid value there: set_dly then
  // fills the line with zeros. The allocating callers pass no buf, so the pack is empty for them.
  if (any_null(t, pp, buf...)) return olkStatusNullPointer;
  // Order 0 is valid (a pure gain b0/a0), while a cascade needs at least one section. Testing this
  // before the count is formed keeps a negative n from becoming a negative block size.
  if (n < (Bq ? 1 : 0)) return olkStatusBadIIROrder;
  // A section has six taps (b0, b1, b2, a0, a1, a2); order N has N+1 taps b and N+1 taps a, so
  // order 2 also gives 6. The 64-bit arithmetic matters: n = 2^31-1 gives 2^32 taps, which would
  // overflow an int before with_float_taps can refuse the block.
  const std::int64_t count = Bq ? 6 * std::int64_t{n} : 2 * std::int64_t{n} + 2;
  // The lambda is generic because with_float_taps picks the tap type, Olk32fc for Olk32sc input
  // and Olk32f otherwise. The pointer f is valid only during this call, since the block is freed
  // as soon as the lambda returns; a state must keep values made from the taps and never f itself.
  return with_float_taps(t, count, tf, [&](const auto* f) { return construct<Bq>(pp, f, n, d, first, buf...); });
}
// The buffer moves behind the kind number here so that it can form the trailing pack of
// construct_int.
template <class St, class Int> OlkStatus init_arb_int(St** pp, const Int* t, int order, int tf, const typename StateTap<St>::type* d, Olk8u* buf, int first) noexcept { return construct_int<false>(pp, t, order, tf, d, first, buf); }
template <class St, class Int> OlkStatus init_bq_int(St** pp, const Int* t, int numBq, int tf, const typename StateTap<St>::type* d, Olk8u* buf, int first) noexcept { return construct_int<true>(pp, t, numBq, tf, d, first, buf); }
template <class St, class Int> OlkStatus alloc_arb_int(St** pp, const Int* t, int order, int tf, const typename StateTap<St>::type* d, int first) noexcept { return construct_int<false>(pp, t, order, tf, d, first); }
template <class St, class Int> OlkStatus alloc_bq_int(St** pp, const Int* t, int numBq, int tf, const typename StateTap<St>::type* d, int first) noexcept { return construct_int<true>(pp, t, numBq, tf, d, first); }

// Integer taps on an existing state: its own order or section count.
template <class St, class Int>
OlkStatus set_taps_int(const Int* pTaps, St* pState, int tf, int first) noexcept {
  // The null test has to come first, as the kind is read from the state itself.
  if (any_null(pTaps, pState)) return olkStatusNullPointer;
  // Until the kind is confirmed, the header fields used below have no known meaning.
  if (!kind_of(pState, first)) return olkStatusContextMismatch;
  Header* h = header(pState);
  // num_bq must decide the case, because dly_len means N for arbitrary order but 2 * numBq for
  // sections. With 3 sections dly_len is 6, and the second formula would give 14 taps in place of
  // 18. The caller passes no count, so pTaps has to hold as many taps as the state was built for.
  const std::int64_t count = h->num_bq ? 6 * std::int64_t{h->num_bq} : 2 * std::int64_t{h->dly_len} + 2;
  // If the temporary block cannot be had, the lambda does not run and the state keeps its taps.
  return with_float_taps(pTaps, count, tf, [&](const auto* f) {
    // Stripping const and the reference from *f leaves Olk32f or Olk32fc, which selects the
    // tap_traits; its set_taps then chooses sections or arbitrary order by num_bq. The zero checks
    // therefore see the converted floats, not the integers.
    return tap_traits<std::remove_cvref_t<decltype(*f)>>::set_taps(f, h);
  });
}

}  // namespace

extern "C" {

// By layout, order 2 takes 64 + 168 + 32 + 16 + 4096 = 4376 bytes. The areas end at 4320, and the
// 56 spare bytes cover the up to 15 that init skips to reach a 16-byte boundary.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32f(int order, int* pBufferSize) { return size_checked<Olk32f>(order, pBufferSize, Shape::RealArb, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32fc(int order, int* pBufferSize) { return size_checked<Olk32fc>(order, pBufferSize, Shape::CplxArb, kCplx); }
// The argument counts sections here, and one section takes 160 + 104 + 32 + 16 + 4096 = 4408
// bytes. Adding 1 to the kind number gives the biquad kind.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize) { return size_checked<Olk32f>(numBq, pBufferSize, Shape::RealBq, kReal + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32fc(int numBq, int* pBufferSize) { return size_checked<Olk32fc>(numBq, pBufferSize, Shape::CplxBq, kCplx + 1); }
// Kinds from 5 up have a second work area, so order 2 takes 4376 + 4096 = 8472 bytes. A buffer
// sized by the 32f function is too small for a 16s state.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_16s(int order, int* pBufferSize) { return size_checked<Olk32f>(order, pBufferSize, Shape::RealArb, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_16sc(int order, int* pBufferSize) { return size_checked<Olk32fc>(order, pBufferSize, Shape::CplxArb, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pBufferSize) { return size_checked<Olk32f>(numBq, pBufferSize, Shape::RealBq, kReal16 + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pBufferSize) { return size_checked<Olk32fc>(numBq, pBufferSize, Shape::CplxBq, kCplx16 + 1); }

// pBuf may have any alignment: init starts the state at the next 16-byte boundary, so the pointer
// stored in *ppState can differ from pBuf. The state lives inside the buffer, which must outlast
// it, whereas the taps and the delay line are copied or transformed and may go after the call.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx); }
// pDlyLine holds two values per section, against N values for arbitrary order. The section check
// rejects a zero or NaN b0 as well as a0, while arbitrary order tests only a0.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal); }
// Sections are normalised with a single-precision reciprocal of |a0|^2, arbitrary order in double
// precision, so one section and an order 2 filter with the same taps can differ in the last bits.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx); }
// The state type is the same as for 32f data, so the compiler cannot tell the two apart; only the
// id in the header does.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx16); }

// init_alloc marks the state as owned after init has run, because lay_out clears the whole header.
// It stores the state pointer even when the taps are rejected, so the block can still be released;
// on -9 it stores nothing.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx16); }

// One function serves both arbitrary order and sections, as the header tells which it is. Only the
// taps and the tables built from them are rewritten; the delay line stays, so coefficients can
// change in the middle of a signal.
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32f(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32f_16s(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32fc_16sc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplx16); }

// get_dly writes dly_len elements: N for order N, 6 for 3 sections, and none for order 0.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32f(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32fc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32f_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32fc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx16); }

// set_dly replaces dly_len elements and leaves the extra zero d[N] of arbitrary order alone.
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32f(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32fc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32f_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32fc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx16); }

// The owned word is 0 for a state in a caller's buffer and 1 for one from init_alloc, which is
// what tells the two apart at release.
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32f(OlksIIRState_32f* pState) { return release(pState, kReal); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32fc(OlksIIRState_32fc* pState) { return release(pState, kCplx); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32f_16s(OlksIIRState_32f* pState) { return release(pState, kReal16); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32fc_16sc(OlksIIRState_32fc* pState) { return release(pState, kCplx16); }

// Integer taps with a taps factor, and float taps, for 16-bit data ("II09"-"II12").
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s(int order, int* pBufferSize) { return size_checked<Olk32f>(order, pBufferSize, Shape::RealArb, kRealInt); }
// Both names share one body, since the state stores float taps whatever type they came in. The
// alias string must match the symbol of a function defined in this source file; extern "C" keeps
// that symbol equal to the plain name.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s32f(int order, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32s_16s")));
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc(int order, int* pBufferSize) { return size_checked<Olk32fc>(order, pBufferSize, Shape::CplxArb, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc32fc(int order, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32sc_16sc")));
// kRealInt + 1 is 10, the id "II10". One section takes 4408 + 4096 = 8504 bytes, against 8472 for
// order 2, so the two size functions are not interchangeable.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s(int numBq, int* pBufferSize) { return size_checked<Olk32f>(numBq, pBufferSize, Shape::RealBq, kRealInt + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s32f(int numBq, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32s_BiQuad_16s")));
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc(int numBq, int* pBufferSize) { return size_checked<Olk32fc>(numBq, pBufferSize, Shape::CplxBq, kCplxInt + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc32fc(int numBq, int* pBufferSize) __attribute__((alias("olksIIRGetStateSize32sc_BiQuad_16sc")));

// tapsFactor scales b and a alike and so cancels in the normalisation, apart from range limits: b
// = 1000 and a0 = 2000 with factor 10 become 0.9765625 and 1.953125, still a ratio of 0.5.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine) { return alloc_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, kRealInt); }
// Even with pBuf given, the converted taps need a temporary library block, so this call can return
// -9 for lack of memory.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb_int(ppState, pTaps, order, tapsFactor, pDlyLine, pBuf, kRealInt); }
// Takes float taps without conversion but builds the same kind as the integer version, so the
// SetTaps, delay line and Free functions of the 32s_16s family serve both.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kRealInt); }
// Each complex tap converts as two integers: order 2 has 6 taps, 12 parts and a 48-byte block.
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

// Needs the temporary block on every call, unlike the float version below.
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s(const Olk32s* pTaps, OlksIIRState_32f* pState, int tapsFactor) { return set_taps_int(pTaps, pState, tapsFactor, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc(const Olk32sc* pTaps, OlksIIRState_32fc* pState, int tapsFactor) { return set_taps_int(pTaps, pState, tapsFactor, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s32f(const Olk32f* pTaps, OlksIIRState_32f* pState) { return set_taps(pTaps, pState, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState) { return set_taps(pTaps, pState, kCplxInt); }
// The delay line is float even though the data are 16-bit and the taps may have been integers, so
// values read here go back through the Set function without rescaling.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32s_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine) { return get_dly_line(pState, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32s_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine) { return set_dly_line(pState, pDlyLine, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32sc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32sc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplxInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32s_16s(OlksIIRState_32f* pState) { return release(pState, kRealInt); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32sc_16sc(OlksIIRState_32fc* pState) { return release(pState, kCplxInt); }

}  // extern "C"
