// Exported multi-rate FIR constructors with double-precision taps on double ("FI15"), single-precision
// ("FI19"), 32-bit integer ("FI23") and 16-bit ("FI27") data, and the dispatch, in-place and taps-setting
// functions the single-rate entry points call for those kinds.
#include <olks/firmr.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace olks::firmr {

OlkStatus ownsFIRMR_64f(FirHeader* pState, const Olk64f* pSrc, Olk64f* pDst, int numIters) noexcept {
  return mr_filter<Olk64f>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR_64f_I(FirHeader* pState, Olk64f* pSrcDst, int numIters) noexcept {
  return mr_filter_inplace<Olk64f>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR64f_32f(FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept {
  return mr_filter<Olk64f>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR64f_32f_I(FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept {
  return mr_filter_inplace<Olk64f>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR64f_32s_Sfs(FirHeader* pState, const Olk32s* pSrc, Olk32s* pDst, int numIters,
                               int scaleFactor) noexcept {
  return mr_filter<Olk64f>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64f_32s_ISfs(FirHeader* pState, Olk32s* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_filter_inplace<Olk64f>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64f_16s_Sfs(FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept {
  return mr_filter<Olk64f>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64f_16s_ISfs(FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_filter_inplace<Olk64f>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMRSetTaps_64f(const Olk64f* pTaps, FirHeader* pState) noexcept { return mr_set_taps(pTaps, pState); }

}  // namespace olks::firmr

using namespace olks::firmr;
using olks::fir::kFI15;
using olks::fir::kFI19;
using olks::fir::kFI23;
using olks::fir::kFI27;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size<Olk64f>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI15); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI19); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI23); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return mr_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI27); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI15); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI19); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI23); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return mr_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI27); }
}
