// Exported stateless direct FIR forms: every form but the Q15 block forms runs one single-sample step per
// input over the caller's doubled delay line (fir_direct_kernels.hpp); the Q15 block forms filter through
// a temporary owned integer-tap state built from the taps as they are (factor -15) and the caller's N
// delay values read most recent first at the index, and hand the line back most recent first at index 0.
//
// Checks, in order (single-sample: output, taps, tap count, line, index pointer; block: source and
// destination, length, taps, tap count, line, index pointer; Q15: all pointers first), then the index
// range (-24); nothing is read or written before they pass.
#include <olks/fir.h>

#include "fir/fir_direct_kernels.hpp"

using namespace olks::fir;
using namespace olks::fir::direct;

namespace olks::fir {

// ownsFIRDirectState_16s: an owned "FI09" state with the Q15 taps reversed as they are and the window
// from the N values at pWindow (most recent first); -9 when its block cannot be had.
inline OlkStatus ownsFIRDirectState_16s(FirIntHeader** pp, const Olk16s* taps, int n, const Olk16s* window) noexcept {
  // Gives the block size and offsets for n taps. The same template argument, false, is passed to
  // layout32s, build_int_state and the ownsFIRSR32s calls in q15_block; they all work on this one
  // block, so change them together.
  const Layout32s l = layout32s<false>(n);
  // The size is tested before the cast to int on the allocation, so a tap count whose state would
  // be too large ends here with a status instead of a truncated size. Both this exit and the
  // failed allocation leave *pp as it was.
  if (l.total + 16 > kMaxBlock) return olkStatusNotEnoughMemory;
  void* block = olksMalloc_8s(static_cast<int>(l.total));
  if (block == nullptr) return olkStatusNotEnoughMemory;
  auto* h = static_cast<FirIntHeader*>(block);
  // Has to come before the two area() calls: the block is raw memory until now, and area() finds
  // the tap arrays through the offsets h->taps and h->taps16 held in the header. It also takes in
  // the n delay values at window, so the caller's line is not needed by the state afterwards.
  build_int_state<false>(h, n, window, kFI09, 1);
  auto* t = area<Olk32s>(h, h->taps);
  auto* t16 = area<Olk16s>(h, h->taps16);
  // Reverses the taps, so {1, 2, 3} is stored as {3, 2, 1}. The state's window runs from oldest to
  // newest, and with this order the newest sample, at the window's end, meets the caller's first
  // tap. The 32-bit and the 16-bit array hold the same values and must stay equal element for
  // element.
  for (std::int64_t i = 0; i < n; ++i) {
    const Olk16s v = ld(taps + (n - 1 - i));
    t[i] = v;
    t16[i] = v;
  }
  // The taps are stored unscaled, so the factor carries their meaning: a tap of 16384 counts as
  // 16384 * 2^-15 = 0.5. q15_one reaches the same scaling by passing -15 to scale_count.
  h->tapsFactor = -15;
  *pp = h;
  return olkStatusNoError;
}

// Releases a state only after its identifier has been checked. The owned flag decides whether
// there is anything to free: a state with owned equal to 0 gives olkStatusNoError and its memory
// is left alone. The pointer is passed by value, so the caller's copy dangles after a successful
// free.
inline OlkStatus ownsFIRDirectFree_16s(FirIntHeader* h) noexcept {
  if (h == nullptr) return olkStatusNullPointer;
  // Either of the two identifiers is accepted, although ownsFIRDirectState_16s above builds only
  // kFI09 states.
  if (h->id != kFI09 && h->id != kFI11) return olkStatusContextMismatch;
  if (h->owned != 0) olksFree(h);
  return olkStatusNoError;
}

}  // namespace olks::fir

namespace {

// One Q15 sample, computed directly on the caller's line without a temporary state, so unlike
// q15_block it has no out-of-memory result. The sample arrives by value, which lets the in-place
// export pass the same location as y: the input has been read before the result is stored.
OlkStatus q15_one(Olk16s x, Olk16s* y, const Olk16s* h, int n, Olk16s* d, int* k, int sf) noexcept {
  if (y == nullptr || h == nullptr || d == nullptr || k == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  // Valid indices are 0 to n - 1. With n = 4 an index of 3 passes and 4 is refused. This test must
  // stay behind the n < 1 test, so that a bad tap count is reported as such and not as a bad
  // index.
  if (const int i = ld(k); i < 0 || i >= n) return olkStatusBadDelayLineIndex;
  // step gets d and k as pointers because the line and its index are state carried from call to
  // call; only the result is stored here.
  st(y, step(Integer{scale_count(-15, sf)}, x, h, n, d, k));
  return olkStatusNoError;
}

// Filters a whole Q15 block through a temporary state that lives for this call only. Its set-up
// and the copy back cost time in proportion to n however short the block is, and the allocation
// means this form can return olkStatusNotEnoughMemory even when every argument is valid.
OlkStatus q15_block(const Olk16s* x, Olk16s* y, int len, const Olk16s* h, int n, Olk16s* d, int* k, int sf) noexcept {
  if (x == nullptr || h == nullptr || d == nullptr || k == nullptr || y == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (n < 1) return olkStatusBadFIRLength;
  // The index also bounds what is read from the line: the n values start at d[*k], so n = 4 and *k
  // = 3 read d[3] to d[6]. That is why the line must be longer than n elements.
  if (const int i = ld(k); i < 0 || i >= n) return olkStatusBadDelayLineIndex;
  FirIntHeader* s = nullptr;
  // The status variable st hides the store helper of the same name, but only inside this if; the
  // st(...) calls further down are the helper again. On failure the function leaves with the
  // output, the line and the index unchanged, and there is no state to free.
  if (const OlkStatus st = ownsFIRDirectState_16s(&s, h, n, d + ld(k))) return st;
  // Only identical pointers select the in-place form. olksFIR_Direct_16s_ISfs relies on this by
  // passing xy as both source and destination, and a caller of the two-buffer export with equal
  // pointers ends up here too.
  if (x == y) ownsFIRSR32s_I<false>(s, y, len, sf);
  else ownsFIRSR32s<false>(s, x, y, len, sf);
  // The old index was used above to find the window, so it may be overwritten only now. Zero
  // matches the copy below, which puts the newest value at d[0].
  st(k, 0);
  // Looked up after filtering, since the window wanted is the one the filter leaves, at whatever
  // index it leaves it.
  const auto* w = area<Olk16s>(s, s->dly) + s->dlyIdx;
  // Turns the oldest-first window back into the most-recent-first order of the caller's line. For
  // a block shorter than the filter, older values move along: with n = 4, a line reading p, q, r,
  // s and two new inputs a then b, the window is q, p, a, b and d[0] to d[3] become b, a, p, q.
  for (std::int64_t i = 0; i < n; ++i) st(d + i, w[n - 1 - i]);
  // Must follow the copy, because w points into the block that is freed here.
  ownsFIRDirectFree_16s(s);
  return olkStatusNoError;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_16s_Sfs(Olk16s x, Olk16s* y, const Olk16s* h, int n, Olk16s* d, int* k, int sf) { return q15_one(x, y, h, n, d, k, sf); }
// xy is tested here because ld(xy) reads the sample before q15_one can run its own null test. The
// test comes first, so a null xy is reported ahead of any other bad argument, just as a null y is
// in the form above.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_16s_ISfs(Olk16s* xy, const Olk16s* h, int n, Olk16s* d, int* k, int sf) { return xy == nullptr ? olkStatusNullPointer : q15_one(ld(xy), xy, h, n, d, k, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_16s_Sfs(const Olk16s* x, Olk16s* y, int len, const Olk16s* h, int n, Olk16s* d, int* k, int sf) { return q15_block(x, y, len, h, n, d, k, sf); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_16s_ISfs(Olk16s* xy, int len, const Olk16s* h, int n, Olk16s* d, int* k, int sf) { return q15_block(xy, xy, len, h, n, d, k, sf); }
// With 32-bit integer taps the caller supplies the tap factor tf, which scale_count combines with
// sf in the place where the Q15 forms pass -15. n, tf and sf are all plain int, so swapped
// arguments would compile without complaint.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_Direct_16s_Sfs(Olk16s x, Olk16s* y, const Olk32s* h, int n, int tf, Olk16s* d, int* k, int sf) { return one(Integer{scale_count(tf, sf)}, x, y, h, n, d, k); }
// one_i receives the pointer itself, so no sample is read in this wrapper and no null test is
// needed ahead of the call, unlike the Q15 in-place form.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_Direct_16s_ISfs(Olk16s* xy, const Olk32s* h, int n, int tf, Olk16s* d, int* k, int sf) { return one_i(Integer{scale_count(tf, sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_Direct_16s_Sfs(const Olk16s* x, Olk16s* y, int len, const Olk32s* h, int n, int tf, Olk16s* d, int* k, int sf) { return block(Integer{scale_count(tf, sf)}, x, y, len, h, n, d, k); }
// The in-place block form is the ordinary block call with xy as both source and destination.
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_Direct_16s_ISfs(Olk16s* xy, int len, const Olk32s* h, int n, int tf, Olk16s* d, int* k, int sf) { return block(Integer{scale_count(tf, sf)}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_Direct_16sc_Sfs(Olk16sc x, Olk16sc* y, const Olk32sc* h, int n, int tf, Olk16sc* d, int* k, int sf) { return one(Integer{scale_count(tf, sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_Direct_16sc_ISfs(Olk16sc* xy, const Olk32sc* h, int n, int tf, Olk16sc* d, int* k, int sf) { return one_i(Integer{scale_count(tf, sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_Direct_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int len, const Olk32sc* h, int n, int tf, Olk16sc* d, int* k, int sf) { return block(Integer{scale_count(tf, sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_Direct_16sc_ISfs(Olk16sc* xy, int len, const Olk32sc* h, int n, int tf, Olk16sc* d, int* k, int sf) { return block(Integer{scale_count(tf, sf)}, xy, xy, len, h, n, d, k); }
// Floating-point taps carry their own magnitude, so there is no tf; sf alone sets the scaling of
// the 16-bit result.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_Direct_16s_Sfs(Olk16s x, Olk16s* y, const Olk32f* h, int n, Olk16s* d, int* k, int sf) { return one(Single16{fscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_Direct_16s_ISfs(Olk16s* xy, const Olk32f* h, int n, Olk16s* d, int* k, int sf) { return one_i(Single16{fscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_Direct_16s_Sfs(const Olk16s* x, Olk16s* y, int len, const Olk32f* h, int n, Olk16s* d, int* k, int sf) { return block(Single16{fscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_Direct_16s_ISfs(Olk16s* xy, int len, const Olk32f* h, int n, Olk16s* d, int* k, int sf) { return block(Single16{fscale(sf)}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_Direct_16sc_Sfs(Olk16sc x, Olk16sc* y, const Olk32fc* h, int n, Olk16sc* d, int* k, int sf) { return one(Single16{fscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_Direct_16sc_ISfs(Olk16sc* xy, const Olk32fc* h, int n, Olk16sc* d, int* k, int sf) { return one_i(Single16{fscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_Direct_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int len, const Olk32fc* h, int n, Olk16sc* d, int* k, int sf) { return block(Single16{fscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_Direct_16sc_ISfs(Olk16sc* xy, int len, const Olk32fc* h, int n, Olk16sc* d, int* k, int sf) { return block(Single16{fscale(sf)}, xy, xy, len, h, n, d, k); }
// Floating-point samples need no result scaling, so these forms have no sf and the arithmetic type
// Double is built without a value. It serves single-precision taps here as well as the
// double-precision ones further down.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32f(Olk32f x, Olk32f* y, const Olk32f* h, int n, Olk32f* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32f_I(Olk32f* xy, const Olk32f* h, int n, Olk32f* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32f(const Olk32f* x, Olk32f* y, int len, const Olk32f* h, int n, Olk32f* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32f_I(Olk32f* xy, int len, const Olk32f* h, int n, Olk32f* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32fc(Olk32fc x, Olk32fc* y, const Olk32fc* h, int n, Olk32fc* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32fc_I(Olk32fc* xy, const Olk32fc* h, int n, Olk32fc* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32fc(const Olk32fc* x, Olk32fc* y, int len, const Olk32fc* h, int n, Olk32fc* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32fc_I(Olk32fc* xy, int len, const Olk32fc* h, int n, Olk32fc* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
// Double-precision taps on integer samples use DoubleInt, which takes its scale from dscale(sf)
// where the single-precision taps use fscale(sf).
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_16s_Sfs(Olk16s x, Olk16s* y, const Olk64f* h, int n, Olk16s* d, int* k, int sf) { return one(DoubleInt{dscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_16s_ISfs(Olk16s* xy, const Olk64f* h, int n, Olk16s* d, int* k, int sf) { return one_i(DoubleInt{dscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_16s_Sfs(const Olk16s* x, Olk16s* y, int len, const Olk64f* h, int n, Olk16s* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_16s_ISfs(Olk16s* xy, int len, const Olk64f* h, int n, Olk16s* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_16sc_Sfs(Olk16sc x, Olk16sc* y, const Olk64fc* h, int n, Olk16sc* d, int* k, int sf) { return one(DoubleInt{dscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_16sc_ISfs(Olk16sc* xy, const Olk64fc* h, int n, Olk16sc* d, int* k, int sf) { return one_i(DoubleInt{dscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_16sc_Sfs(const Olk16sc* x, Olk16sc* y, int len, const Olk64fc* h, int n, Olk16sc* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_16sc_ISfs(Olk16sc* xy, int len, const Olk64fc* h, int n, Olk16sc* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, xy, xy, len, h, n, d, k); }
// The 32-bit samples share DoubleInt with the 16-bit ones; the sample type is told apart by the
// pointer arguments alone.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32s_Sfs(Olk32s x, Olk32s* y, const Olk64f* h, int n, Olk32s* d, int* k, int sf) { return one(DoubleInt{dscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32s_ISfs(Olk32s* xy, const Olk64f* h, int n, Olk32s* d, int* k, int sf) { return one_i(DoubleInt{dscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32s_Sfs(const Olk32s* x, Olk32s* y, int len, const Olk64f* h, int n, Olk32s* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32s_ISfs(Olk32s* xy, int len, const Olk64f* h, int n, Olk32s* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32sc_Sfs(Olk32sc x, Olk32sc* y, const Olk64fc* h, int n, Olk32sc* d, int* k, int sf) { return one(DoubleInt{dscale(sf)}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32sc_ISfs(Olk32sc* xy, const Olk64fc* h, int n, Olk32sc* d, int* k, int sf) { return one_i(DoubleInt{dscale(sf)}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32sc_Sfs(const Olk32sc* x, Olk32sc* y, int len, const Olk64fc* h, int n, Olk32sc* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32sc_ISfs(Olk32sc* xy, int len, const Olk64fc* h, int n, Olk32sc* d, int* k, int sf) { return block(DoubleInt{dscale(sf)}, xy, xy, len, h, n, d, k); }
// Tap and sample types differ here: the taps are double precision, while the input, the output and
// the delay line stay single precision.
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32f(Olk32f x, Olk32f* y, const Olk64f* h, int n, Olk32f* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32f_I(Olk32f* xy, const Olk64f* h, int n, Olk32f* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32f(const Olk32f* x, Olk32f* y, int len, const Olk64f* h, int n, Olk32f* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32f_I(Olk32f* xy, int len, const Olk64f* h, int n, Olk32f* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32fc(Olk32fc x, Olk32fc* y, const Olk64fc* h, int n, Olk32fc* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32fc_I(Olk32fc* xy, const Olk64fc* h, int n, Olk32fc* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32fc(const Olk32fc* x, Olk32fc* y, int len, const Olk64fc* h, int n, Olk32fc* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32fc_I(Olk32fc* xy, int len, const Olk64fc* h, int n, Olk32fc* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64f(Olk64f x, Olk64f* y, const Olk64f* h, int n, Olk64f* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64f_I(Olk64f* xy, const Olk64f* h, int n, Olk64f* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64f(const Olk64f* x, Olk64f* y, int len, const Olk64f* h, int n, Olk64f* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64f_I(Olk64f* xy, int len, const Olk64f* h, int n, Olk64f* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64fc(Olk64fc x, Olk64fc* y, const Olk64fc* h, int n, Olk64fc* d, int* k) { return one(Double{}, x, y, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64fc_I(Olk64fc* xy, const Olk64fc* h, int n, Olk64fc* d, int* k) { return one_i(Double{}, xy, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64fc(const Olk64fc* x, Olk64fc* y, int len, const Olk64fc* h, int n, Olk64fc* d, int* k) { return block(Double{}, x, y, len, h, n, d, k); }
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64fc_I(Olk64fc* xy, int len, const Olk64fc* h, int n, Olk64fc* d, int* k) { return block(Double{}, xy, xy, len, h, n, d, k); }
}
