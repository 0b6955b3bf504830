// What the single-rate entry points call for their multi-rate kinds; defined in firmr/, declared here
// so that the headers depend one way (firmr/ on fir/). Internal.
#pragma once

#include <olks/types.h>

#include "fir/fir_state.hpp"

namespace olks::firmr {

// Block filtering of a multi-rate state with floating-point taps T on samples X: D*n inputs, U*n outputs
// (arguments checked by the caller); integer samples scale the outputs by 2^-scaleFactor (unused
// otherwise). Defined in firmr/firmr_handover.hpp for the kinds: single-precision taps on 32f ("FI03") and
// 16s ("FI07") data, complex on 32fc ("FI04") and 16sc ("FI08"); double taps on 64f, 32f, 32s, 16s data
// ("FI15", "FI19", "FI23", "FI27"), complex on 64fc, 32fc, 32sc, 16sc ("FI16", "FI20", "FI24", "FI28").
template <class T, class X>
OlkStatus ownsFIRMR(fir::FirHeader* pState, const X* pSrc, X* pDst, int numIters, int scaleFactor = 0) noexcept;
// In place: pSrcDst holds D*n inputs and receives U*n outputs.
template <class T, class X>
OlkStatus ownsFIRMR_I(fir::FirHeader* pState, X* pSrcDst, int numIters, int scaleFactor = 0) noexcept;
// New taps (tapsLen values) for any of those kinds of tap type T; the layout, phases and delay line stay.
template <class T>
OlkStatus ownsFIRMRSetTaps(const T* pTaps, fir::FirHeader* pState) noexcept;

// Integer taps on 16-bit data: "FI11" (real) and "FI12" (complex). Filtering cannot fail but for -6 when
// D*n or U*n exceed 32 bits; the in-place forms return -9 when their temporary cannot be had.
OlkStatus ownsFIRMR32s_16s_Sfs(fir::FirIntHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR32sc_16sc_Sfs(fir::FirIntHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR32s_16s_ISfs(fir::FirIntHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR32sc_16sc_ISfs(fir::FirIntHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept;
// New taps: 32-bit with a factor, or finite single-precision taps quantised in a temporary (-9 without it).
OlkStatus ownsFIRMRSetTaps32s_16s(const Olk32s* pTaps, fir::FirIntHeader* pState, int tapsFactor) noexcept;
OlkStatus ownsFIRMRSetTaps32sc_16sc(const Olk32sc* pTaps, fir::FirIntHeader* pState, int tapsFactor) noexcept;
OlkStatus ownsFIRMRSetTaps32s_16s32f(const Olk32f* pTaps, fir::FirIntHeader* pState) noexcept;
OlkStatus ownsFIRMRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, fir::FirIntHeader* pState) noexcept;

}  // namespace olks::firmr
