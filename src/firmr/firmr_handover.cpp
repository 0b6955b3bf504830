// The block, in-place and taps-setting routines the single-rate FIR entry points hand their multi-rate
// kinds with floating-point taps to (declared in fir/fir_multirate.hpp): real taps through the call
// skeleton of firmr_state.hpp, complex taps through firmr_cplx.hpp.
#include <type_traits>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_cplx.hpp"
#include "firmr/firmr_impl.hpp"

namespace olks::firmr {

template <class T>
constexpr bool kComplexTaps = std::is_same_v<T, Olk32fc> || std::is_same_v<T, Olk64fc>;

template <class T, class X>
OlkStatus ownsFIRMR(FirHeader* pState, const X* pSrc, X* pDst, int numIters, int scaleFactor) noexcept {
  if constexpr (kComplexTaps<T>) return cplx_filter<T>(pState, pSrc, pDst, numIters, scaleFactor);
  else return mr_filter<T>(pState, pSrc, pDst, numIters, scaleFactor);
}
template <class T, class X>
OlkStatus ownsFIRMR_I(FirHeader* pState, X* pSrcDst, int numIters, int scaleFactor) noexcept {
  if constexpr (kComplexTaps<T>) return cplx_filter_inplace<T>(pState, pSrcDst, numIters, scaleFactor);
  else return mr_filter_inplace<T>(pState, pSrcDst, numIters, scaleFactor);
}
template <class T>
OlkStatus ownsFIRMRSetTaps(const T* pTaps, FirHeader* pState) noexcept {
  if constexpr (kComplexTaps<T>) return cplx_set_taps(pTaps, pState);
  else return mr_set_taps(pTaps, pState);
}

// The kinds, one line each: taps T on samples X.
#define OLKS_FIRMR_KIND(T, X)                                                                            \
  template OlkStatus ownsFIRMR<T, X>(FirHeader*, const X*, X*, int, int) noexcept;                      \
  template OlkStatus ownsFIRMR_I<T, X>(FirHeader*, X*, int, int) noexcept;
OLKS_FIRMR_KIND(Olk32f, Olk32f)     // FI03
OLKS_FIRMR_KIND(Olk32f, Olk16s)     // FI07
OLKS_FIRMR_KIND(Olk32fc, Olk32fc)   // FI04
OLKS_FIRMR_KIND(Olk32fc, Olk16sc)   // FI08
OLKS_FIRMR_KIND(Olk64f, Olk64f)     // FI15
OLKS_FIRMR_KIND(Olk64f, Olk32f)     // FI19
OLKS_FIRMR_KIND(Olk64f, Olk32s)     // FI23
OLKS_FIRMR_KIND(Olk64f, Olk16s)     // FI27
OLKS_FIRMR_KIND(Olk64fc, Olk64fc)   // FI16
OLKS_FIRMR_KIND(Olk64fc, Olk32fc)   // FI20
OLKS_FIRMR_KIND(Olk64fc, Olk32sc)   // FI24
OLKS_FIRMR_KIND(Olk64fc, Olk16sc)   // FI28
#undef OLKS_FIRMR_KIND
template OlkStatus ownsFIRMRSetTaps<Olk32f>(const Olk32f*, FirHeader*) noexcept;
template OlkStatus ownsFIRMRSetTaps<Olk32fc>(const Olk32fc*, FirHeader*) noexcept;
template OlkStatus ownsFIRMRSetTaps<Olk64f>(const Olk64f*, FirHeader*) noexcept;
template OlkStatus ownsFIRMRSetTaps<Olk64fc>(const Olk64fc*, FirHeader*) noexcept;

}  // namespace olks::firmr
