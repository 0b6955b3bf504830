// What the single-rate entry points call for their multi-rate kinds; defined in firmr/, declared here
// so that the headers depend one way (firmr/ on fir/). Internal.
#pragma once

#include <olks/types.h>

#include "fir/fir_state.hpp"

namespace olks::firmr {

// Block filtering of a "FI03" state: D*n inputs, U*n outputs (arguments checked by the caller).
OlkStatus ownsFIRMR_32f(fir::FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept;
// In place: pSrcDst holds D*n inputs and receives U*n outputs.
OlkStatus ownsFIRMR_32f_I(fir::FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept;
// The same for a "FI07" state (16-bit data, outputs scaled by 2^-scaleFactor).
OlkStatus ownsFIRMR32f_16s_Sfs(fir::FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept;
OlkStatus ownsFIRMR32f_16s_ISfs(fir::FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept;
// New taps (tapsLen values) for a "FI03" or "FI07" state; the layout, phases and delay line stay.
OlkStatus ownsFIRMRSetTaps_32f(const Olk32f* pTaps, fir::FirHeader* pState) noexcept;

// Double-precision taps: "FI15" (64f data), "FI19" (32f), "FI23" (32s), "FI27" (16s); the integer forms
// scale the outputs by 2^-scaleFactor.
OlkStatus ownsFIRMR_64f(fir::FirHeader* pState, const Olk64f* pSrc, Olk64f* pDst, int numIters) noexcept;
OlkStatus ownsFIRMR_64f_I(fir::FirHeader* pState, Olk64f* pSrcDst, int numIters) noexcept;
OlkStatus ownsFIRMR64f_32f(fir::FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept;
OlkStatus ownsFIRMR64f_32f_I(fir::FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept;
OlkStatus ownsFIRMR64f_32s_Sfs(fir::FirHeader* pState, const Olk32s* pSrc, Olk32s* pDst, int numIters,
                               int scaleFactor) noexcept;
OlkStatus ownsFIRMR64f_32s_ISfs(fir::FirHeader* pState, Olk32s* pSrcDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR64f_16s_Sfs(fir::FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept;
OlkStatus ownsFIRMR64f_16s_ISfs(fir::FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept;
// New taps for a "FI15", "FI19", "FI23" or "FI27" state.
OlkStatus ownsFIRMRSetTaps_64f(const Olk64f* pTaps, fir::FirHeader* pState) noexcept;


// Complex taps: "FI16" (64fc data), "FI20" (32fc), "FI24" (32sc), "FI28" (16sc) with double taps, "FI04"
// (32fc) and "FI08" (16sc) with single taps; the integer forms scale the outputs by 2^-scaleFactor.
OlkStatus ownsFIRMR_64fc(fir::FirHeader* pState, const Olk64fc* pSrc, Olk64fc* pDst, int numIters) noexcept;
OlkStatus ownsFIRMR_64fc_I(fir::FirHeader* pState, Olk64fc* pSrcDst, int numIters) noexcept;
OlkStatus ownsFIRMR64fc_32fc(fir::FirHeader* pState, const Olk32fc* pSrc, Olk32fc* pDst, int numIters) noexcept;
OlkStatus ownsFIRMR64fc_32fc_I(fir::FirHeader* pState, Olk32fc* pSrcDst, int numIters) noexcept;
OlkStatus ownsFIRMR64fc_32sc_Sfs(fir::FirHeader* pState, const Olk32sc* pSrc, Olk32sc* pDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR64fc_32sc_ISfs(fir::FirHeader* pState, Olk32sc* pSrcDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR64fc_16sc_Sfs(fir::FirHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR64fc_16sc_ISfs(fir::FirHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR_32fc(fir::FirHeader* pState, const Olk32fc* pSrc, Olk32fc* pDst, int numIters) noexcept;
OlkStatus ownsFIRMR_32fc_I(fir::FirHeader* pState, Olk32fc* pSrcDst, int numIters) noexcept;
OlkStatus ownsFIRMR32fc_16sc_Sfs(fir::FirHeader* pState, const Olk16sc* pSrc, Olk16sc* pDst, int numIters, int scaleFactor) noexcept;
OlkStatus ownsFIRMR32fc_16sc_ISfs(fir::FirHeader* pState, Olk16sc* pSrcDst, int numIters, int scaleFactor) noexcept;
// New complex taps for a "FI16", "FI20", "FI24" or "FI28" state, or a "FI04" or "FI08" state.
OlkStatus ownsFIRMRSetTaps_64fc(const Olk64fc* pTaps, fir::FirHeader* pState) noexcept;
OlkStatus ownsFIRMRSetTaps_32fc(const Olk32fc* pTaps, fir::FirHeader* pState) noexcept;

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
