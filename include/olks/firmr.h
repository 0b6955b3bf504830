/* Multi-rate FIR filters: constructors of multi-rate states. The states are the FIR state types of
   olks/fir.h and are filtered, read, changed and released through the FIR functions there. */
#ifndef OLKS_FIRMR_H
#define OLKS_FIRMR_H

#include "types.h"
#include "fir.h"

OLKS_EXTERN_C_BEGIN

/* Processing strategy of a multi-rate state with real taps. */
typedef enum {
  olksFIRMRStrategyDir = 1,
  olksFIRMRStrategyDec = 2,
  olksFIRMRStrategyIdx = 3
} OlksFIRMRStrategy;

/* ==== firmr32f ==== */

/** Multi-rate FIR state with L = tapsLen single-precision taps h[0..L-1], up-sampling U = upFactor and
    down-sampling D = downFactor: y[m] = sum_i h[i] * u[m*D + downPhase - i], where u[n*U + upPhase] is
    input x[n] and u is zero elsewhere. Each filtering call of n iterations (olksFIR_32f, olksFIR_32f_I)
    reads D*n inputs and writes U*n outputs; the in-place form overwrites the first U*n samples (the area
    must hold max(D, U)*n). The delay line holds ceil(L/U) samples, pDlyLine[0] the newest (null: zeros).
    U = D = 1 builds the single-rate state ("FI01", its size). InitAlloc allocates one block; Init builds
    the state in pBuffer rounded up to 16 bytes (GetStateSize bytes). Statuses, in order: -8 null pSize,
    ppState, pTaps or pBuffer; -26 tapsLen < 1; -29 upFactor or downFactor < 1; -28 upPhase outside
    [0, U) or downPhase outside [0, D) (not checked by GetStateSize); -9 memory short or a state above
    2^31 - 1 bytes (InitAlloc then stores null through ppState). Filtering: -6 when D*n or U*n exceed
    2^31 - 1, -9 when the in-place copy (U > 1) cannot be allocated, nothing written then. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32f(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine);

/** The same for 16-bit data ("FI07"; U = D = 1 gives "FI05"): the delay line holds ceil(L/U) 16-bit
    samples. Outputs (olksFIR32f_16s_Sfs / _ISfs) are y * 2^-scaleFactor (the factor formed from
    |scaleFactor| mod 128 in the exponent field), rounded to the nearest integer (ties to even in the
    current rounding mode for outputs of whole four-output groups, half away from zero for the rest) and
    saturated, NaN giving -32768. Statuses as above. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32f_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine);

/* ==== firmr64f ==== */

/** Multi-rate FIR state with L = tapsLen double-precision taps, y[m] = sum_i h[i] * u[m*D + downPhase - i]
    as for the single-precision taps above, on double ("FI15"), single-precision ("FI19"), 32-bit integer
    ("FI23") or 16-bit ("FI27") data, filtered through olksFIR_64f, olksFIR64f_32f, olksFIR64f_32s_Sfs,
    olksFIR64f_16s_Sfs and their in-place forms; U = D = 1 builds the single-rate state ("FI13", "FI17",
    "FI21", "FI25", its size). Sums are double; 32f outputs are rounded to single, integer outputs are
    y * 2^-scaleFactor (the factor formed from |scaleFactor| mod 128 in the exponent field of
    single-precision 1.0) rounded half away from zero and saturated, NaN giving the type's minimum. The
    four size functions report the same size. Statuses as for the single-precision taps. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64f(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32f(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_32s(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64f_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine);

OLKS_EXTERN_C_END

#endif
