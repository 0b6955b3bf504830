// Exported multi-rate FIR constructors with single-precision taps on single-precision data ("FI03") and
// 16-bit data ("FI07"), and the dispatch, in-place and taps-setting functions the single-rate entry points
// call for those kinds.
#include <olks/firmr.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace olks::firmr {

OlkStatus ownsFIRMR_32f(FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept {
  return mr_filter<Olk32f>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR_32f_I(FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept {
  return mr_filter_inplace<Olk32f>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR32f_16s_Sfs(FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept {
  return mr_filter<Olk32f>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR32f_16s_ISfs(FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_filter_inplace<Olk32f>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMRSetTaps_32f(const Olk32f* pTaps, FirHeader* pState) noexcept { return mr_set_taps(pTaps, pState); }

}  // namespace olks::firmr

using namespace olks::firmr;
using olks::fir::kFI03;
using olks::fir::kFI07;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk32f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI03); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32f_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk32f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI03); }
}
