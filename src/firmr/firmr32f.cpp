// Exported multi-rate FIR constructors with single-precision taps on single-precision data ("FI03") and
// 16-bit data ("FI07"), and
// the dispatch, in-place and taps-setting functions the single-rate entry points call for that kind.
#include <olks/firmr.h>

#include "firmr/firmr.hpp"
#include "firmr/firmr32f_impl.hpp"

namespace olks::firmr {

OlkStatus olksFIRMR_32f(FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept {
  return mr_filter(pState, pSrc, pDst, numIters);
}

OlkStatus olksFIRMR_32f_I(FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept {
  return mr_filter_inplace(pState, pSrcDst, numIters, 4096);
}

OlkStatus olksFIRMR32f_16s_Sfs(FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept {
  return mr_filter(pState, pSrc, pDst, numIters, scaleFactor);
}

OlkStatus olksFIRMR32f_16s_ISfs(FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept {
  return mr_filter_inplace(pState, pSrcDst, numIters, 8192, scaleFactor);
}

OlkStatus ownsFIRMRSetTaps_32f(const Olk32f* pTaps, FirHeader* pState) noexcept {
  if (pState == nullptr || pTaps == nullptr) return olkStatusNullPointer;
  // The rule on the state's L, U, D names the layout it was built with.
  const Derived d = derive32f(pState->tapsLen, pState->upFactor, pState->downFactor);
  if (d.strategy == kDir) set_taps_dir32f(pState, pTaps, area<float>(pState, pState->scratch));
  else set_taps_idx32f(pState, pTaps, area<std::int32_t>(pState, pState->scratch));
  return olkStatusNoError;
}

}  // namespace olks::firmr

using namespace olks::firmr;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size32f(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer) { return mr_init32f(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, olks::fir::kFI03); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32f_16s(int tapsLen, int upFactor, int downFactor, int* pSize) { return mr_state_size32f(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer) { return mr_init32f(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, olks::fir::kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine) { return mr_init_alloc32f(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, olks::fir::kFI07); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine) { return mr_init_alloc32f(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, olks::fir::kFI03); }
}
