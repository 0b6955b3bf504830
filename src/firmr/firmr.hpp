// What the single-rate entry points call for the multi-rate kinds with single-precision taps. Internal.
#pragma once

#include <olks/types.h>

#include "fir/fir_state.hpp"

namespace olks::firmr {

// Block filtering of a "FI03" state: D*n inputs, U*n outputs (arguments checked by the caller).
OlkStatus olksFIRMR_32f(fir::FirHeader* pState, const Olk32f* pSrc, Olk32f* pDst, int numIters) noexcept;
// In place: pSrcDst holds D*n inputs and receives U*n outputs.
OlkStatus olksFIRMR_32f_I(fir::FirHeader* pState, Olk32f* pSrcDst, int numIters) noexcept;
// The same for a "FI07" state (16-bit data, outputs scaled by 2^-scaleFactor).
OlkStatus olksFIRMR32f_16s_Sfs(fir::FirHeader* pState, const Olk16s* pSrc, Olk16s* pDst, int numIters,
                               int scaleFactor) noexcept;
OlkStatus olksFIRMR32f_16s_ISfs(fir::FirHeader* pState, Olk16s* pSrcDst, int numIters, int scaleFactor) noexcept;
// New taps (tapsLen values) for a "FI03" or "FI07" state; the layout, phases and delay line stay.
OlkStatus ownsFIRMRSetTaps_32f(const Olk32f* pTaps, fir::FirHeader* pState) noexcept;

}  // namespace olks::firmr
