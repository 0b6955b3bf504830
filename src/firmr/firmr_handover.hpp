// The block, in-place and taps-setting routines the single-rate FIR entry points hand their multi-rate
// kinds with floating-point taps to (declared in fir/fir_multirate.hpp): real taps through the call
// skeleton of firmr_state.hpp, complex taps through firmr_cplx.hpp. Internal; each constructor file
// instantiates its own kinds (OLKS_FIRMR_KIND), so every kind's kernels are compiled beside its
// precision's alone, with the inlining that gives.
#pragma once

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

}  // namespace olks::firmr

// One kind: taps T on samples X.
#define OLKS_FIRMR_KIND(T, X)                                                                            \
  template OlkStatus olks::firmr::ownsFIRMR<T, X>(olks::fir::FirHeader*, const X*, X*, int, int) noexcept; \
  template OlkStatus olks::firmr::ownsFIRMR_I<T, X>(olks::fir::FirHeader*, X*, int, int) noexcept;
#define OLKS_FIRMR_TAPS(T) \
  template OlkStatus olks::firmr::ownsFIRMRSetTaps<T>(const T*, olks::fir::FirHeader*) noexcept;
