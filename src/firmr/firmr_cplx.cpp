// Exported multi-rate FIR constructors with complex taps: double-precision taps on 64fc ("FI16"), 32fc
// ("FI20"), 32sc ("FI24") and 16sc ("FI28") data, single-precision taps on 32fc ("FI04") and 16sc ("FI08")
// data; and the block, in-place and taps-setting routines the FIR entry points call for those kinds.
#include <olks/firmr.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_cplx.hpp"

namespace olks::firmr {

OlkStatus ownsFIRMR_64fc(FirHeader* pState, const Olk64fc* pSrc, Olk64fc* pDst, int numIters) noexcept {
  return cplx_filter<Olk64fc>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR_64fc_I(FirHeader* pState, Olk64fc* pSrcDst, int numIters) noexcept {
  return cplx_filter_inplace<Olk64fc>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR64fc_32fc(FirHeader* pState, const Olk32fc* pSrc, Olk32fc* pDst, int numIters) noexcept {
  return cplx_filter<Olk64fc>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR64fc_32fc_I(FirHeader* pState, Olk32fc* pSrcDst, int numIters) noexcept {
  return cplx_filter_inplace<Olk64fc>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR64fc_32sc_Sfs(FirHeader* pState, const Olk32sc* pSrc, Olk32sc* pDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter<Olk64fc>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64fc_32sc_ISfs(FirHeader* pState, Olk32sc* pSrcDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter_inplace<Olk64fc>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64fc_16sc_Sfs(FirHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter<Olk64fc>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR64fc_16sc_ISfs(FirHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter_inplace<Olk64fc>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR_32fc(FirHeader* pState, const Olk32fc* pSrc, Olk32fc* pDst, int numIters) noexcept {
  return cplx_filter<Olk32fc>(pState, pSrc, pDst, numIters);
}
OlkStatus ownsFIRMR_32fc_I(FirHeader* pState, Olk32fc* pSrcDst, int numIters) noexcept {
  return cplx_filter_inplace<Olk32fc>(pState, pSrcDst, numIters);
}
OlkStatus ownsFIRMR32fc_16sc_Sfs(FirHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter<Olk32fc>(pState, pSrc, pDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMR32fc_16sc_ISfs(FirHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept {
  return cplx_filter_inplace<Olk32fc>(pState, pSrcDst, numIters, scaleFactor);
}
OlkStatus ownsFIRMRSetTaps_64fc(const Olk64fc* pTaps, FirHeader* pState) noexcept { return cplx_set_taps(pTaps, pState); }
OlkStatus ownsFIRMRSetTaps_32fc(const Olk32fc* pTaps, FirHeader* pState) noexcept { return cplx_set_taps(pTaps, pState); }

}  // namespace olks::firmr

using namespace olks::firmr;
using namespace olks::fir;

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI16); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI16); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI20); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI20); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI24); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI24); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk64fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI28); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI28); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32fc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk32fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI04); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI04); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize) { return cplx_state_size<Olk32fc>(tapsLen, upFactor, downFactor, pSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer) { return cplx_init(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, pBuffer, kFI08); }
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine) { return cplx_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pDlyLine, kFI08); }
}
