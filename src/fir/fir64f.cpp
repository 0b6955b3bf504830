// Exported FIR functions with double-precision taps on double data ("FI13" real, "FI14" complex), on
// single-precision data ("FI17", "FI18"), on 32-bit integer data ("FI21", "FI22") and on 16-bit data
// ("FI25", "FI26"); their multi-rate kinds are two above each. Integer data take a scale factor.
//
// Checks, in order: pointers (-8), then lengths (-6 block length, -26 tap count), then the kind (-17);
// nothing is written on a failed check. Block filtering and SetTaps hand the multi-rate kind to the
// multi-rate filters; taps reading, delay-line access and release serve both kinds from the common header
// words; single samples take the single-rate kind only.
// Checks, construction, taps, block filtering, delay lines and release are fir_entry.hpp's; single
// samples are this file's.
#include <olks/fir.h>

#include "fir/fir64f_state.hpp"
#include "fir/fir64fint_state.hpp"
#include "fir/fir_entry.hpp"

using namespace olks::fir;
using namespace olks::fir::entry;

namespace {

// True for the four integer sample types, real or complex. It steers `one` to the workers that
// scale and saturate; floating-point samples give false and leave by a plain conversion.
template <class X>
constexpr bool int_data() noexcept {
  return std::is_same_v<X, Olk16s> || std::is_same_v<X, Olk16sc> || std::is_same_v<X, Olk32s> ||
         std::is_same_v<X, Olk32sc>;
}

// Filters one sample: the sample is pushed into the history first, so the sum already includes it,
// and the rounded result goes to out. T, the tap type, must be named by the caller because the
// state arrives as void*; X is deduced from x and out, which must agree. sf has an effect for
// integer data only.
template <class T, class X>
OlkStatus one(X x, X* out, void* s, int sf = 0) noexcept {
  // Both pointers are tested before the header is read, so a refused call leaves the history as it
  // was.
  if (s == nullptr || out == nullptr) return olkStatusNullPointer;
  auto* h = static_cast<FirHeader*>(s);
  // The kind encodes tap and data type together. One C state type serves several data types, so
  // this comparison is what stops a state built for 16-bit data from being run on doubles. It has
  // to precede the workers, which push the sample before summing.
  if (h->id != single_kind<T, X>()) return olkStatusContextMismatch;
  X y;
  // The integer types are settled first, so the later branches only tell the floating-point types
  // apart. Single-precision samples widen to double exactly, the sum runs in double, and rounding
  // happens once at the end. The real single-precision cast has no saturating step, whereas block
  // filtering goes through the library conversion in store_out.
  if constexpr (int_data<X>() && std::is_same_v<T, Olk64f>) y = ownsFIROne64i(h, x, sf);
  else if constexpr (int_data<X>()) y = ownsFIROne64ic(h, x, sf);
  else if constexpr (std::is_same_v<X, Olk64f>) y = one64(h, x);
  else if constexpr (std::is_same_v<X, Olk32f>) y = static_cast<float>(one64(h, x));
  else if constexpr (std::is_same_v<X, Olk64fc>) y = one64c(h, x);
  else {
    // Widening float parts inside the braces is implicit; going back needs the explicit casts,
    // since brace initialization rejects a narrowing double to float. Each part is rounded by
    // itself.
    const Olk64fc r = one64c(h, Olk64fc{x.re, x.im});
    y = Olk32fc{static_cast<float>(r.re), static_cast<float>(r.im)};
  }
  // Copying bytes makes no demand on the alignment of out. As x came by value, out may also be the
  // variable the sample was read from.
  std::memcpy(static_cast<void*>(out), &y, sizeof y);
  return olkStatusNoError;
}

using R = Olk64f;
using C = Olk64fc;

}  // namespace

extern "C" {
// The type of d selects the data type here, and with it the state's kind. A state from InitAlloc
// also gets an FFT once it has 32 real or 16 complex taps: 100 real taps give order 6 + 2 = 8,
// that is 256 points.
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_64f(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk64f* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_64fc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk64fc* d) { return init_alloc(pp, t, n, d); }
// Yields the same C state type as the double-data function, but another kind. The compiler cannot
// catch a mix-up between the two, so later calls must come from the family that matches the data
// type used here.
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_32f(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk32f* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_32fc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk32fc* d) { return init_alloc(pp, t, n, d); }
// Here the caller supplies the memory b; its size comes from the GetStateSize function of the same
// tap type and the same n.
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_64f(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk64f* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_64fc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk64fc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_32f(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk32f* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_32fc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk32fc* d, Olk8u* b) { return init(pp, t, n, d, b); }
// The size depends on tap type and tap count alone, since taps and history are held in double for
// every data type; hence the four real queries share one instantiation. For 10 taps the delay
// buffer takes 3 * 10 + 4 = 34 doubles, 272 bytes.
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_64f(int n, int* size) { return state_size<R>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_16s(int n, int* size) { return state_size<R>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_32f(int n, int* size) { return state_size<R>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_32s(int n, int* size) { return state_size<R>(n, size); }
// Complex elements are twice as wide: the same 34 delay elements for 10 taps take 544 bytes.
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_64fc(int n, int* size) { return state_size<C>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_16sc(int n, int* size) { return state_size<C>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_32fc(int n, int* size) { return state_size<C>(n, size); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_32sc(int n, int* size) { return state_size<C>(n, size); }
// No length is passed: the count is the one stored in the state, so t must hold at least that many
// taps. They are stored reversed, {1, 2, 3} as {3, 2, 1}, which lets the kernels walk taps and
// window upwards together. The data type is named explicitly because no argument reveals it.
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_64f(const Olk64f* t, OlksFIRState_64f* s) { return set_taps<R, R>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_64fc(const Olk64fc* t, OlksFIRState_64fc* s) { return set_taps<C, C>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_32f(const Olk64f* t, OlksFIRState_64f* s) { return set_taps<R, Olk32f>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_32fc(const Olk64fc* t, OlksFIRState_64fc* s) { return set_taps<C, Olk32fc>(t, s); }
// The caller's array needs room for as many taps as the state was built with.
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_64f(const OlksFIRState_64f* s, Olk64f* t) { return taps_of<R, R>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_64fc(const OlksFIRState_64fc* s, Olk64fc* t) { return taps_of<C, C>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_32f(const OlksFIRState_64f* s, Olk64f* t) { return taps_of<R, Olk32f>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_32fc(const OlksFIRState_64fc* s, Olk64fc* t) { return taps_of<C, Olk32fc>(s, t); }
// Nothing in the signature shows the data type, so it is spelled out as the second template
// argument, and each data type has its own release function.
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_64f(OlksFIRState_64f* s) { return release<R, R>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_64fc(OlksFIRState_64fc* s) { return release<C, C>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_32f(OlksFIRState_64f* s) { return release<R, Olk32f>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_32fc(OlksFIRState_64fc* s) { return release<C, Olk32fc>(s); }
// n counts samples, not bytes. If overlap-save fails in its first block, which runs in the calling
// thread, the call returns with history and index as on entry.
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64f(const Olk64f* x, Olk64f* y, int n, OlksFIRState_64f* s) { return block<R>(x, y, n, s); }
// Writing over the input needs care because outputs look back: with 3 taps, y[2] needs x[0], which
// y[0] would already have replaced. Each piece is therefore copied to the scratch area and
// filtered from there.
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64f_I(Olk64f* xy, int n, OlksFIRState_64f* s) { return block_inplace<R>(xy, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64fc(const Olk64fc* x, Olk64fc* y, int n, OlksFIRState_64fc* s) { return block<C>(x, y, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64fc_I(Olk64fc* xy, int n, OlksFIRState_64fc* s) { return block_inplace<C>(xy, n, s); }
// Sums are formed in double and rounded on the way out; a real result beyond the single-precision
// range becomes the largest finite value of its sign.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32f(const Olk32f* x, Olk32f* y, int n, OlksFIRState_64f* s) { return block<R>(x, y, n, s); }
// The choice between FFT and direct filtering is made once for the whole call. 10000 samples go as
// 8192 + 1808 by overlap-save, or as 4096 + 4096 + 1808 directly.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32f_I(Olk32f* xy, int n, OlksFIRState_64f* s) { return block_inplace<R>(xy, n, s); }
// Unlike the real function, an overflowing part becomes infinite and a NaN stays NaN.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32fc(const Olk32fc* x, Olk32fc* y, int n, OlksFIRState_64fc* s) { return block<C>(x, y, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32fc_I(Olk32fc* xy, int n, OlksFIRState_64fc* s) { return block_inplace<C>(xy, n, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_64f(Olk64f x, Olk64f* y, OlksFIRState_64f* s) { return one<R>(x, y, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_64fc(Olk64fc x, Olk64fc* y, OlksFIRState_64fc* s) { return one<C>(x, y, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_32f(Olk32f x, Olk32f* y, OlksFIRState_64f* s) { return one<R>(x, y, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_32fc(Olk32fc x, Olk32fc* y, OlksFIRState_64fc* s) { return one<C>(x, y, s); }
// The delay-line functions take the state first and the data second, the reverse of SetTaps. The
// data type is deduced from d.
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_64f(const OlksFIRState_64f* s, Olk64f* d) { return dly_get<R>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_64f(OlksFIRState_64f* s, const Olk64f* d) { return dly_set<R>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_64fc(const OlksFIRState_64fc* s, Olk64fc* d) { return dly_get<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_64fc(OlksFIRState_64fc* s, const Olk64fc* d) { return dly_set<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_32f(const OlksFIRState_64f* s, Olk32f* d) { return dly_get<R>(s, d); }
// The values are widened to double, the form in which the history is kept.
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_32f(OlksFIRState_64f* s, const Olk32f* d) { return dly_set<R>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_32fc(const OlksFIRState_64fc* s, Olk32fc* d) { return dly_get<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_32fc(OlksFIRState_64fc* s, const Olk32fc* d) { return dly_set<C>(s, d); }
// Start of the 16-bit family. Samples widen to double exactly, so rounding error arises only in
// the sums and at the output.
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_16s(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk16s* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_16s(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk16s* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_16s(const Olk64f* t, OlksFIRState_64f* s) { return set_taps<R, Olk16s>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_16s(const OlksFIRState_64f* s, Olk64f* t) { return taps_of<R, Olk16s>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_16s(const OlksFIRState_64f* s, Olk16s* d) { return dly_get<R>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_16s(OlksFIRState_64f* s, const Olk16s* d) { return dly_set<R>(s, d); }
// The scale factor is not kept in the state and touches only the result, so it may differ from
// call to call without disturbing the history. A sum of 100000 gives 25000 with sf 2, and
// saturates to 32767 with sf 0.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_16s_Sfs(Olk16s x, Olk16s* y, OlksFIRState_64f* s, int sf) { return one<R>(x, y, s, sf); }
// Halves round away from zero, as for single samples: a sum of -5 with sf 1 is -2.5 and gives -3.
// Direct filtering works in chunks of 2048, so 5000 samples run as 2048 + 2048 + 904.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_16s_Sfs(const Olk16s* x, Olk16s* y, int n, OlksFIRState_64f* s, int sf) { return block<R>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_16s_ISfs(Olk16s* xy, int n, OlksFIRState_64f* s, int sf) { return block_inplace<R>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_16s(OlksFIRState_64f* s) { return release<R, Olk16s>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_16sc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk16sc* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_16sc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk16sc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_16sc(const Olk64fc* t, OlksFIRState_64fc* s) { return set_taps<C, Olk16sc>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_16sc(const OlksFIRState_64fc* s, Olk64fc* t) { return taps_of<C, Olk16sc>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_16sc(const OlksFIRState_64fc* s, Olk16sc* d) { return dly_get<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_16sc(OlksFIRState_64fc* s, const Olk16sc* d) { return dly_set<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_16sc_Sfs(Olk16sc x, Olk16sc* y, OlksFIRState_64fc* s, int sf) { return one<C>(x, y, s, sf); }
// Real and imaginary parts are scaled, rounded and saturated independently, so one part may clip
// while the other does not. Direct chunks hold 4096 complex samples.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int n, OlksFIRState_64fc* s, int sf) { return block<C>(x, y, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_16sc_ISfs(Olk16sc* xy, int n, OlksFIRState_64fc* s, int sf) { return block_inplace<C>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_16sc(OlksFIRState_64fc* s) { return release<C, Olk16sc>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_32s(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk32s* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_32s(OlksFIRState_64f** pp, const Olk64f* t, int n, const Olk32s* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_32s(const Olk64f* t, OlksFIRState_64f* s) { return set_taps<R, Olk32s>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_32s(const OlksFIRState_64f* s, Olk64f* t) { return taps_of<R, Olk32s>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_32s(const OlksFIRState_64f* s, Olk32s* d) { return dly_get<R>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_32s(OlksFIRState_64f* s, const Olk32s* d) { return dly_set<R>(s, d); }
// Ties are resolved differently from the block function: a sum of 10 with sf 2 is 2.5, which gives
// 3 here but 2 in a block, where ties go to even.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_32s_Sfs(Olk32s x, Olk32s* y, OlksFIRState_64f* s, int sf) { return one<R>(x, y, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32s_Sfs(const Olk32s* x, Olk32s* y, int n, OlksFIRState_64f* s, int sf) { return block<R>(x, y, n, s, sf); }
// Direct pieces of 4096 samples sit in the scratch area behind one chunk of results, 2048 * 8 =
// 16384 bytes. The samples add 4096 * 4 = 16384 more, 32768 in all, exactly the 32752 + 16 bytes
// of a one-thread state; a larger piece or chunk would overrun it.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32s_ISfs(Olk32s* xy, int n, OlksFIRState_64f* s, int sf) { return block_inplace<R>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_32s(OlksFIRState_64f* s) { return release<R, Olk32s>(s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_32sc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk32sc* d) { return init_alloc(pp, t, n, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_32sc(OlksFIRState_64fc** pp, const Olk64fc* t, int n, const Olk32sc* d, Olk8u* b) { return init(pp, t, n, d, b); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_32sc(const Olk64fc* t, OlksFIRState_64fc* s) { return set_taps<C, Olk32sc>(t, s); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_32sc(const OlksFIRState_64fc* s, Olk64fc* t) { return taps_of<C, Olk32sc>(s, t); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_32sc(const OlksFIRState_64fc* s, Olk32sc* d) { return dly_get<C>(s, d); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_32sc(OlksFIRState_64fc* s, const Olk32sc* d) { return dly_set<C>(s, d); }
// The complex sample is pushed once and both sums come from the same window; one multiplier scales
// both.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_32sc_Sfs(Olk32sc x, Olk32sc* y, OlksFIRState_64fc* s, int sf) { return one<C>(x, y, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32sc_Sfs(const Olk32sc* x, Olk32sc* y, int n, OlksFIRState_64fc* s, int sf) { return block<C>(x, y, n, s, sf); }
// Pieces of 2048 samples start 32768 bytes into the scratch area and take 16384 bytes, ending at
// 49152 of the 65536 available.
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32sc_ISfs(Olk32sc* xy, int n, OlksFIRState_64fc* s, int sf) { return block_inplace<C>(xy, n, s, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_32sc(OlksFIRState_64fc* s) { return release<C, Olk32sc>(s); }
}
