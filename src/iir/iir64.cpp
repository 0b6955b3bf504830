// IIR states and filtering with double-precision taps: one layout and one recurrence for the eight tap
// and data types. Checks, in order: sizes and constructors: null pointers (-8), order below 0 or numBq
// below 1 (-25), a state beyond 2^31-1 bytes or memory short (-9), taps (-10); functions on a state:
// null pointers (-8), then (filtering) len below 1 (-6), then the kind (-17). A biquad taps set is
// checked in full before anything is stored.
#include <olks/iir.h>

#include "iir/iir64_kernels.hpp"
#include "iir/iir_entry.hpp"

namespace {

using namespace olks::iir;
using olks::detail::store_at;

// Gives eight tap and data type combinations one common implementation in double precision. Each
// exported function adds only its types, its kind constant and, for integer data, a scale factor.
// The filtering calls go through filter64 or filter_one64, which pair the arbitrary-order functor
// Arb64 with the cascade functor Bq64 and add an output converter from make_out. Taps and delay
// line live in the state behind the Header, so a stream may be split over several calls on the
// same state. The life of a state is: ask for the size and initialise in a caller's buffer, or
// allocate and later free, with taps and delay line replaceable in between.
constexpr Path kPath = Path::Simd;

// Builds the converter from the double-precision result to the data type D. The scale factor
// matters only for integer parts: for Olk32sc and sf 3 the complex branch calls itself for the
// part type, gets the integer converter holding Scale64(3), and wraps it for use on complex
// values. For floating-point data sf is ignored, which is why those entry points simply pass 0.
template <class D>
Out64<D> make_out(int sf) noexcept {
  // The complex test has to come first: a complex struct is not an integral type, so without this
  // branch complex integer data would fall to the last one and its scale factor would be dropped.
  if constexpr (olks::detail::is_complex_v<D>) return {make_out<olks::detail::part_t<D>>(sf)};
  else if constexpr (std::is_integral_v<D>) return {Scale64(sf)};
  else return {};
}

// The arbitrary-order and the cascade recurrences over a call, and over one sample.
struct Arb64 {
  // Block form, told apart from the single-sample form by its extra len argument. Unlike the
  // single-precision files there is no Chunked wrapper here, so the recurrence takes the length it
  // is given in one run.
  template <class D, class Out>
  void operator()(const D* pSrc, D* pDst, int len, Header* h, const Out& out) const noexcept {
    // Decided at compile time, since gain_32f is for real float data; for other data types the
    // shortcut is not even instantiated.
    if constexpr (std::is_same_v<D, Olk32f>) {
      // A delay line of length 0 means order 0: the output is the input times the first tap, with
      // no history to read or update. A tap of 0.5 turns an input of 3 into 1.5. The converter is
      // not needed here, as float data has no scale factor.
      if (h->dly_len == 0) return gain_32f<kPath>(pSrc, pDst, len, taps64<double>(h)[0]);
    }
    // Everything else comes here, including order 0 for the other data types, so block_arb64 has
    // to cope with an empty delay line.
    block_arb64(pSrc, pDst, len, h, out);
  }
  // Single-sample form. It runs one step of the recurrence on the same taps and delay line as the
  // block form, so both kinds of call can be mixed on one state. Order 0 has no special path here;
  // n is then simply 0.
  template <class D, class Out>
  void operator()(D src, D* pDstVal, Header* h, const Out& out) const noexcept {
    using T = Val64<D>;
    const int n = static_cast<int>(h->dly_len);
    // Shifts the base by n so that a[k] is taps[n + k], past the feed-forward taps. For order 2,
    // a[1] is taps[3] and a[2] is taps[4]. Changing the order of the taps in the state means
    // changing this offset too.
    const T* a = taps64<T>(h) + n;
    // The lambda hands over the feedback taps negated while the stored ones keep their sign, so
    // the step can add every product. The converter is applied to the step's return value and
    // never passed in, so scaling, rounding and saturation of this output cannot reach the delay
    // line.
    store_at(pDstVal, 0, out(one_step(in64(src), taps64<T>(h), [a](int k) { return -a[k]; }, dly64<T>(h), n)));
  }
};

// The cascade counterpart of Arb64, with the same two call forms, so that filter and filter_one
// can take either functor. It has no members: everything that lasts between calls is in the state.
struct Bq64 {
  // There is no gain shortcut as in Arb64, because a cascade has at least one section and each
  // section has history.
  template <class D, class Out>
  void operator()(const D* pSrc, D* pDst, int len, Header* h, const Out& out) const noexcept { block_bq64(pSrc, pDst, len, h, out); }
  template <class D, class Out>
  void operator()(D src, D* pDstVal, Header* h, const Out& out) const noexcept {
    using T = Val64<D>;
    // One sample passes through all num_bq sections in double precision and is converted once,
    // after the last section. Converting between sections would add a rounding error per section,
    // and saturation for integer data.
    store_at(pDstVal, 0, out(bq_step(in64(src), taps64<T>(h), dly64<T>(h), static_cast<int>(h->num_bq))));
  }
};

// Common route of the block entry points. D comes from the data pointers and St from the state,
// and the two are independent: OlksIIRState_64f serves 64f, 32f, 32s and 16s data alike. The
// compiler therefore cannot catch a state made for another data type; only the kind passed here
// can, so it must match the one used by the constructor of the same family.
template <class D, class St>
OlkStatus filter64(const D* pSrc, D* pDst, int len, St* st, int kind, int sf) noexcept { return filter(pSrc, pDst, len, st, kind, Arb64{}, Bq64{}, make_out<D>(sf)); }
// Single-sample route with the same functors and converter as filter64. The sample comes by value,
// so the destination and the state are the only pointers involved.
template <class D, class St>
OlkStatus filter_one64(D src, D* pDstVal, St* st, int kind, int sf) noexcept { return filter_one(src, pDstVal, st, kind, Arb64{}, Bq64{}, make_out<D>(sf)); }

}  // namespace

extern "C" {

// The template argument of size_checked is the tap type, not the data type; the Shape says whether
// the size is for arbitrary order or a cascade, real or complex.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_64f(int order, int* pBufferSize) { return size_checked<Olk64f>(order, pBufferSize, Shape::RealArb, kReal64); }
// The cascade kind is the base kind plus 1. Only the size functions spell this out; constructors
// and filters are given the base kind. A new base kind must therefore leave the value after it
// free.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_64f(int numBq, int* pBufferSize) { return size_checked<Olk64f>(numBq, pBufferSize, Shape::RealBq, kReal64 + 1); }
// Allocating constructor: the state comes back through ppState and is given up with the Free
// function of the same family, which passes the same base kind. The taps and the initial delay
// line are in double precision.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal64); }
// Here the count is the number of second-order sections, not the filter order: numBq 3 describes a
// filter of order 6.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal64); }
// Builds the state in the caller's pBuf instead of allocating. The buffer must have at least the
// size reported by the GetStateSize function of the same family and shape for the same order, and
// must outlive the use of the state.
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal64); }
// One function serves both arbitrary-order and cascade states. No count is passed, so pTaps must
// hold as many taps as the state was created for; the order or the number of sections cannot be
// changed this way.
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_64f(const Olk64f* pTaps, OlksIIRState_64f* pState) { return set_taps(pTaps, pState, kReal64); }
// As with the taps, no length is passed: the caller's array must have room for the delay line of
// this state. Reading the line here and writing it back with the Set function lets a stream be
// interrupted and resumed.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_64f(const OlksIIRState_64f* pState, Olk64f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_64f(OlksIIRState_64f* pState, const Olk64f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal64); }
// Needs only the base kind, so the same call releases arbitrary-order and cascade states.
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_64f(OlksIIRState_64f* pState) { return release(pState, kReal64); }
// The 0 is a placeholder for the scale factor, which make_out ignores for floating-point data.
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64f(const Olk64f* pSrc, Olk64f* pDst, int len, OlksIIRState_64f* pState) { return filter64(pSrc, pDst, len, pState, kReal64, 0); }
// Passes one pointer as source and destination, so the recurrences must read an input before they
// store an output over it. The same holds for every in-place variant below.
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64f_I(Olk64f* pSrcDst, int len, OlksIIRState_64f* pState) { return filter64(pSrcDst, pSrcDst, len, pState, kReal64, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_64f(Olk64f src, Olk64f* pDstVal, OlksIIRState_64f* pState) { return filter_one64(src, pDstVal, pState, kReal64, 0); }
// The complex family repeats the real one with complex taps, complex delay-line elements and the
// Cplx shapes; the functors pick up complex arithmetic through Val64.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_64fc(int order, int* pBufferSize) { return size_checked<Olk64fc>(order, pBufferSize, Shape::CplxArb, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_64fc(int numBq, int* pBufferSize) { return size_checked<Olk64fc>(numBq, pBufferSize, Shape::CplxBq, kCplx64 + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_64fc(const Olk64fc* pTaps, OlksIIRState_64fc* pState) { return set_taps(pTaps, pState, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_64fc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_64fc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_64fc(OlksIIRState_64fc* pState) { return release(pState, kCplx64); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, OlksIIRState_64fc* pState) { return filter64(pSrc, pDst, len, pState, kCplx64, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64fc_I(Olk64fc* pSrcDst, int len, OlksIIRState_64fc* pState) { return filter64(pSrcDst, pSrcDst, len, pState, kCplx64, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_64fc(Olk64fc src, Olk64fc* pDstVal, OlksIIRState_64fc* pState) { return filter_one64(src, pDstVal, pState, kCplx64, 0); }
// Float data with double taps. Tap type and shape are those of the 64f family, and only the kind
// differs, so that states of the two families can be told apart although they share one C type.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_32f(int order, int* pBufferSize) { return size_checked<Olk64f>(order, pBufferSize, Shape::RealArb, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_32f(int numBq, int* pBufferSize) { return size_checked<Olk64f>(numBq, pBufferSize, Shape::RealBq, kReal64_32f + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_32f(const Olk64f* pTaps, OlksIIRState_64f* pState) { return set_taps(pTaps, pState, kReal64_32f); }
// The delay line is exchanged in double precision even though the samples are single, so saving
// and restoring it loses nothing to narrowing.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_32f(const OlksIIRState_64f* pState, Olk64f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_32f(OlksIIRState_64f* pState, const Olk64f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal64_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_32f(OlksIIRState_64f* pState) { return release(pState, kReal64_32f); }
// The one family whose block call can take the gain shortcut in Arb64, because its data type is
// Olk32f.
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32f(const Olk32f* pSrc, Olk32f* pDst, int len, OlksIIRState_64f* pState) { return filter64(pSrc, pDst, len, pState, kReal64_32f, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32f_I(Olk32f* pSrcDst, int len, OlksIIRState_64f* pState) { return filter64(pSrcDst, pSrcDst, len, pState, kReal64_32f, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_32f(Olk32f src, Olk32f* pDstVal, OlksIIRState_64f* pState) { return filter_one64(src, pDstVal, pState, kReal64_32f, 0); }
// Complex float data takes the general recurrence for order 0 as well: the shortcut in Arb64 tests
// for Olk32f exactly, and Olk32fc does not match.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_32fc(int order, int* pBufferSize) { return size_checked<Olk64fc>(order, pBufferSize, Shape::CplxArb, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pBufferSize) { return size_checked<Olk64fc>(numBq, pBufferSize, Shape::CplxBq, kCplx64_32fc + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_32fc(const Olk64fc* pTaps, OlksIIRState_64fc* pState) { return set_taps(pTaps, pState, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_32fc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_32fc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_32fc(OlksIIRState_64fc* pState) { return release(pState, kCplx64_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, OlksIIRState_64fc* pState) { return filter64(pSrc, pDst, len, pState, kCplx64_32fc, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32fc_I(Olk32fc* pSrcDst, int len, OlksIIRState_64fc* pState) { return filter64(pSrcDst, pSrcDst, len, pState, kCplx64_32fc, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_32fc(Olk32fc src, Olk32fc* pDstVal, OlksIIRState_64fc* pState) { return filter_one64(src, pDstVal, pState, kCplx64_32fc, 0); }
// 32-bit integer data. Double precision holds each such sample exactly; a float could not, as
// 16777217 already needs more than its 24 significant bits.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_32s(int order, int* pBufferSize) { return size_checked<Olk64f>(order, pBufferSize, Shape::RealArb, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_32s(int numBq, int* pBufferSize) { return size_checked<Olk64f>(numBq, pBufferSize, Shape::RealBq, kReal64_32s + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_32s(const Olk64f* pTaps, OlksIIRState_64f* pState) { return set_taps(pTaps, pState, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_32s(const OlksIIRState_64f* pState, Olk64f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_32s(OlksIIRState_64f* pState, const Olk64f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal64_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_32s(OlksIIRState_64f* pState) { return release(pState, kReal64_32s); }
// The first family here where the scale factor counts: make_out puts it into a Scale64. It belongs
// to the call, not to the state, so nothing about it is fixed when the state is created.
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, OlksIIRState_64f* pState, int scaleFactor) { return filter64(pSrc, pDst, len, pState, kReal64_32s, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32s_ISfs(Olk32s* pSrcDst, int len, OlksIIRState_64f* pState, int scaleFactor) { return filter64(pSrcDst, pSrcDst, len, pState, kReal64_32s, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_32s_Sfs(Olk32s src, Olk32s* pDstVal, OlksIIRState_64f* pState, int scaleFactor) { return filter_one64(src, pDstVal, pState, kReal64_32s, scaleFactor); }
// For complex integer data one scale factor serves both parts, since make_out builds a single part
// converter and wraps it.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_32sc(int order, int* pBufferSize) { return size_checked<Olk64fc>(order, pBufferSize, Shape::CplxArb, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pBufferSize) { return size_checked<Olk64fc>(numBq, pBufferSize, Shape::CplxBq, kCplx64_32sc + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_32sc(const Olk64fc* pTaps, OlksIIRState_64fc* pState) { return set_taps(pTaps, pState, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_32sc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_32sc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_32sc(OlksIIRState_64fc* pState) { return release(pState, kCplx64_32sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32sc_Sfs(const Olk32sc* pSrc, Olk32sc* pDst, int len, OlksIIRState_64fc* pState, int scaleFactor) { return filter64(pSrc, pDst, len, pState, kCplx64_32sc, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32sc_ISfs(Olk32sc* pSrcDst, int len, OlksIIRState_64fc* pState, int scaleFactor) { return filter64(pSrcDst, pSrcDst, len, pState, kCplx64_32sc, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_32sc_Sfs(Olk32sc src, Olk32sc* pDstVal, OlksIIRState_64fc* pState, int scaleFactor) { return filter_one64(src, pDstVal, pState, kCplx64_32sc, scaleFactor); }
// 16-bit data with double taps. These states are not interchangeable with those of the
// single-precision 16-bit functions: the state type, the tap precision and the kinds are all
// different.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_16s(int order, int* pBufferSize) { return size_checked<Olk64f>(order, pBufferSize, Shape::RealArb, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_16s(int numBq, int* pBufferSize) { return size_checked<Olk64f>(numBq, pBufferSize, Shape::RealBq, kReal64_16s + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_16s(const Olk64f* pTaps, OlksIIRState_64f* pState) { return set_taps(pTaps, pState, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_16s(const OlksIIRState_64f* pState, Olk64f* pDlyLine) { return get_dly_line(pState, pDlyLine, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_16s(OlksIIRState_64f* pState, const Olk64f* pDlyLine) { return set_dly_line(pState, pDlyLine, kReal64_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_16s(OlksIIRState_64f* pState) { return release(pState, kReal64_16s); }
// The recurrence is the one used for 32-bit data; only the widening on input and the converter
// chosen for Olk16s on output depend on the sample width.
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_64f* pState, int scaleFactor) { return filter64(pSrc, pDst, len, pState, kReal64_16s, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_64f* pState, int scaleFactor) { return filter64(pSrcDst, pSrcDst, len, pState, kReal64_16s, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_64f* pState, int scaleFactor) { return filter_one64(src, pDstVal, pState, kReal64_16s, scaleFactor); }
// Last family, complex 16-bit data. To add another, give it a base kind of its own, pass that kind
// throughout with plus 1 in the cascade size function, and make sure that Val64, in64 and Out64
// cover its data type.
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_16sc(int order, int* pBufferSize) { return size_checked<Olk64fc>(order, pBufferSize, Shape::CplxArb, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pBufferSize) { return size_checked<Olk64fc>(numBq, pBufferSize, Shape::CplxBq, kCplx64_16sc + 1); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine) { return alloc_arb(ppState, pTaps, order, pDlyLine, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine) { return alloc_bq(ppState, pTaps, numBq, pDlyLine, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_arb(ppState, pTaps, order, pDlyLine, pBuf, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf) { return init_bq(ppState, pTaps, numBq, pDlyLine, pBuf, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_16sc(const Olk64fc* pTaps, OlksIIRState_64fc* pState) { return set_taps(pTaps, pState, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_16sc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine) { return get_dly_line(pState, pDlyLine, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_16sc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine) { return set_dly_line(pState, pDlyLine, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_16sc(OlksIIRState_64fc* pState) { return release(pState, kCplx64_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_64fc* pState, int scaleFactor) { return filter64(pSrc, pDst, len, pState, kCplx64_16sc, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_64fc* pState, int scaleFactor) { return filter64(pSrcDst, pSrcDst, len, pState, kCplx64_16sc, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_64fc* pState, int scaleFactor) { return filter_one64(src, pDstVal, pState, kCplx64_16sc, scaleFactor); }

}  // extern "C"
