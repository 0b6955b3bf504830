/* Signal generation: tones, triangle waves, pseudo-random noise, ramps and quadratic-phase signals. */
#ifndef OLKS_GEN_H
#define OLKS_GEN_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Generator states: opaque, used by one call at a time. */
typedef struct OlksToneState_16s OlksToneState_16s;
typedef struct OlksTriangleState_16s OlksTriangleState_16s;

/* ==== tone ==== */
/** pDst[n] = magn*cos(2*pi*rFreq*n + *pPhase), n = 0 .. len-1; complex forms add j*magn*sin(...).
    Real forms take 0 <= rFreq < 0.5, complex forms 0 <= rFreq < 1; 0 <= *pPhase < 2*pi; magn > 0.
    *pPhase advances by 2*pi*rFreq*len, wrapped into [0, 2*pi) and rounded to single precision (also in
    the double forms). hint olkHintFast selects the block path of the 32f, 16s, 32fc and 16sc forms
    (single-precision recurrence in blocks of 1024, its 16-bit values rounded in the current mode);
    otherwise a double recurrence, 16-bit samples truncated and saturated. Checks in order: null pPhase
    -8, magn -46, rFreq -45, phase -44, null pDst -8, len < 1 -6; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_32f(Olk32f* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_64f(Olk64f* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f* pPhase, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_32fc(Olk32fc* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_64fc(Olk64fc* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f* pPhase, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksTone_Direct_16sc(Olk16sc* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f* pPhase, OlkAlgorithmHint hint);

/** Q15 tone: sample n = magn*cos(2*pi*(rFreqQ15/2^15)*n + phaseQ15/2^15), rounded half away from zero;
    magn 1..32767 (-46), rFreqQ15 0..16383 (-45), phaseQ15 0..205886 (-44). A state (48 bytes, any
    address for Init) continues the sample index across calls (a + b samples = one call of a + b).
    InitAlloc: null address -8, values, no memory -9. Generating: null pDst or state -8, len < 1 -6,
    another kind -17. Free releases only InitAlloc states (an Init state: 0, nothing released). The
    direct form checks pDst and len before the values. */
OLKS_API OlkStatus OLKS_STDCALL olksToneInitAllocQ15_16s(OlksToneState_16s** ppState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15);
OLKS_API OlkStatus OLKS_STDCALL olksToneInitQ15_16s(OlksToneState_16s* pState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15);
OLKS_API OlkStatus OLKS_STDCALL olksToneGetStateSizeQ15_16s(int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksToneQ15_16s(Olk16s* pDst, int len, OlksToneState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksToneFree(OlksToneState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksToneQ15_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15);
/* ==== end tone ==== */

/* ==== triangle ==== */
/** Triangle wave: +magn at phase 0, falling linearly to -magn at phase pi + asym, rising back to +magn at
    2*pi; complex forms put the wave shifted by a further 3*pi/2 + asym/2 in the imaginary part.
    0 <= rFreq < 0.5 (all forms), -pi <= asym < pi, 0 <= *pPhase < 2*pi, magn > 0. *pPhase advances as
    for the tones. Double forms: additive double generator; others: single-precision phase lanes, 16-bit
    values rounded in the current mode and saturated. Checks in order: null pPhase -8, magn -43,
    rFreq -42, asym -40, phase -41, null pDst -8, len < 1 -6; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_32f(Olk32f* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_64f(Olk64f* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f asym, Olk64f* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_32fc(Olk32fc* pDst, int len, Olk32f magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_64fc(Olk64fc* pDst, int len, Olk64f magn, Olk64f rFreq, Olk64f asym, Olk64f* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksTriangle_Direct_16sc(Olk16sc* pDst, int len, Olk16s magn, Olk32f rFreq, Olk32f asym, Olk32f* pPhase);

/** Q15 triangle: the additive double generator from magn 1..32767 (-43), rFreqQ15 0..16383 (-42),
    phaseQ15 0..205886 (-41), asymQ15 -102943..102943 (-40) (all but magn times 2^-15), every sample
    rounded half away from zero. A state (136 bytes, any address for Init) continues the generator
    exactly across calls. InitAlloc: null address -8, values, no memory -9. Generating: null pDst or
    state -8, len < 1 -6, another kind -17. Free releases only InitAlloc states. The direct form checks
    pDst and len before the values. */
OLKS_API OlkStatus OLKS_STDCALL olksTriangleInitAllocQ15_16s(OlksTriangleState_16s** ppState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15);
OLKS_API OlkStatus OLKS_STDCALL olksTriangleInitQ15_16s(OlksTriangleState_16s* pState, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15);
OLKS_API OlkStatus OLKS_STDCALL olksTriangleGetStateSizeQ15_16s(int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksTriangleQ15_16s(Olk16s* pDst, int len, OlksTriangleState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksTriangleFree(OlksTriangleState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksTriangleQ15_Direct_16s(Olk16s* pDst, int len, Olk16s magn, Olk16s rFreqQ15, Olk32s phaseQ15, Olk32s asymQ15);
/* ==== end triangle ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_GEN_H */
