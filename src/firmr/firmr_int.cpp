// Exported multi-rate FIR constructors with integer taps on 16-bit data ("FI11" real, "FI12" complex), with
// 32-bit taps and a tap factor or with single-precision taps quantised first; and the filtering, in-place
// and taps-setting routines the integer-tap FIR entry points call for those kinds.
#include <olks/firmr.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_int.hpp"

namespace olks::firmr {

// In a long call, outputs past the head read pSrc directly and the delay line is refreshed from
// its end after the last write, so pDst must not overlap pSrc. Factors 3 up and 2 down with 4
// iterations read 8 samples and write 12.
OlkStatus ownsFIRMR32s_16s_Sfs(FirIntHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters, int scaleFactor) noexcept {
  return mr_int_block<false>(pState, pSrc, pDst, numIters, scaleFactor);
}
// Each output takes two sums over the same samples: a tap a+bi is stored as (a, -b) in one bank of
// rows and (b, a) in a second, giving the real and imaginary parts.
OlkStatus ownsFIRMR32sc_16sc_Sfs(FirIntHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept {
  return mr_int_block<true>(pState, pSrc, pDst, numIters, scaleFactor);
}
// With upFactor above downFactor the outputs would overtake unread inputs, hence the full copy;
// pSrcDst needs room for max(upFactor, downFactor) * numIters samples. If the copy cannot be
// allocated, samples and delay line are unchanged.
OlkStatus ownsFIRMR32s_16s_ISfs(FirIntHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_int_inplace<false>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR32sc_16sc_ISfs(FirIntHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_int_inplace<true>(pState, pSrcDst, numIters, scaleFactor);
}
// Rows are rebuilt from the factors and phases kept in the header, and the delay line stays. A
// shift of 3 with tapsFactor -10 stores -7.
OlkStatus ownsFIRMRSetTaps32s_16s(const Olk32s* pTaps, FirIntHeader* pState, int tapsFactor) noexcept {
  return mr_int_set_taps<false>(pTaps, pState, tapsFactor);
}
OlkStatus ownsFIRMRSetTaps32sc_16sc(const Olk32sc* pTaps, FirIntHeader* pState, int tapsFactor) noexcept {
  return mr_int_set_taps<true>(reinterpret_cast<const Olk32s*>(pTaps), pState, tapsFactor);
}
OlkStatus ownsFIRMRSetTaps32s_16s32f(const Olk32f* pTaps, FirIntHeader* pState) noexcept {
  return mr_int_set_taps_flt<false>(pTaps, pState);
}
// Real and imaginary parts are quantised in one call as 2 * tapsLen values, so they share one
// factor.
OlkStatus ownsFIRMRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, FirIntHeader* pState) noexcept {
  return mr_int_set_taps_flt<true>(reinterpret_cast<const Olk32f*>(pTaps), pState);
}

}  // namespace olks::firmr

using namespace olks::firmr;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32s_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return int_size<false>(tapsLen, upFactor, downFactor, pSize, false); }
// The state starts at pBuffer rounded up to 16 bytes, so *ppState may differ from pBuffer.
// pDlyLine holds tapsLen / upFactor samples, rounded up, newest first: 5 taps and upFactor 2 take
// 3, and pDlyLine[0] lands just before the first new input. Null means zeros.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return int_init<false>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32s*>(pTaps), tapsLen, tapsFactor, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, false); }
// *ppState is written on success only, so the status must be tested before the pointer is used.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return int_init<false>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32s*>(pTaps), tapsLen, tapsFactor, upFactor, upPhase, downFactor, downPhase, pDlyLine, nullptr, true); }
// Adds 4 * tapsLen + 16 bytes to the integer-tap size, 36 for 5 taps.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32s_16s32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return int_size<false>(tapsLen, upFactor, downFactor, pSize, true); }
// The quantised taps sit behind the state's own size, so building the state cannot overwrite them
// while it reads them.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return int_init_flt<false>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32f*>(pTaps), tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, false); }
// Built through the caller-buffer path, which marks the state as not owned; the flag is set to 1
// afterwards.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return int_init_flt<false>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32f*>(pTaps), tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, nullptr, true); }
// Complex rows are padded to a multiple of 2 taps, real ones to 4: 5 taps per row become 6 here, 8
// there.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32sc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return int_size<true>(tapsLen, upFactor, downFactor, pSize, false); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return int_init<true>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32s*>(pTaps), tapsLen, tapsFactor, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, false); }
// Factors of 1 and 1 still build a multi-rate state here, with both phases 0.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return int_init<true>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32s*>(pTaps), tapsLen, tapsFactor, upFactor, upPhase, downFactor, downPhase, pDlyLine, nullptr, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32sc_16sc32fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return int_size<true>(tapsLen, upFactor, downFactor, pSize, true); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return int_init_flt<true>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32f*>(pTaps), tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, false); }
// One NaN or infinite part, real or imaginary, refuses the whole set before anything is allocated.
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return int_init_flt<true>(reinterpret_cast<void**>(ppState), reinterpret_cast<const Olk32f*>(pTaps), tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, nullptr, true); }
}
