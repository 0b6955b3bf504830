/** @file
   Signal generation: tones, triangle waves, pseudo-random noise, ramps and quadratic-phase signals.

   Threads: the direct forms keep nothing between calls (the caller's phase variable carries a tone or
   triangle on). A generator state (Q15 tone and triangle, uniform and Gaussian noise) advances with every
   call: one thread at a time per state; give each thread its own, seeded apart, for independent sequences.
   Everything here runs in the calling thread. */
#ifndef OLKS_GEN_H
#define OLKS_GEN_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Generator states: opaque, used by one call at a time. */
typedef struct OlksToneState_16s OlksToneState_16s;
typedef struct OlksTriangleState_16s OlksTriangleState_16s;
typedef struct OlksRandUniformState_8u OlksRandUniformState_8u;
typedef struct OlksRandUniformState_16s OlksRandUniformState_16s;
typedef struct OlksRandUniformState_32f OlksRandUniformState_32f;
typedef struct OlksRandGaussState_8u OlksRandGaussState_8u;
typedef struct OlksRandGaussState_16s OlksRandGaussState_16s;
typedef struct OlksRandGaussState_32f OlksRandGaussState_32f;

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

/* ==== rand ==== */
/** Uniform noise: pDst[n] = r*((high - low)*2^-32) + (low + high)/2 in double, r the n-th signed 32-bit
    value of the generator seeded from *pSeed (the values lie in [low, high); low > high mirrors);
    single precision rounds, 16 bits truncate toward zero without clamping. Gaussian noise (polar
    method): mean + stdDev*f*q then mean + stdDev*f*p per pair (floor(len/2) + 1 pairs per call), 16 bits
    truncated and clamped. *pSeed receives the newest generator word; each call seeds afresh.
    Checks: null pDst -8, null pSeed -8, len < 1 -6. */
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_16s(Olk16s* pDst, int len, Olk16s low, Olk16s high, Olk32u* pSeed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_32f(Olk32f* pDst, int len, Olk32f low, Olk32f high, Olk32u* pSeed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_Direct_64f(Olk64f* pDst, int len, Olk64f low, Olk64f high, Olk32u* pSeed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_16s(Olk16s* pDst, int len, Olk16s mean, Olk16s stdDev, Olk32u* pSeed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_32f(Olk32f* pDst, int len, Olk32f mean, Olk32f stdDev, Olk32u* pSeed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_Direct_64f(Olk64f* pDst, int len, Olk64f mean, Olk64f stdDev, Olk32u* pSeed);

/** Generator states: the same values as the direct forms, continued across calls (calls of a and b
    samples = one call of a + b; a Gaussian state holds the second deviate of a pair). 8u values keep the
    low 8 bits of the truncated uniform value, Gaussian 8u values clamp to 0..255. InitAlloc: null
    address -8, no memory -9. Init (16s, a caller block of GetSize bytes, any address): null -8.
    GetSize: null -8; 56 (uniform) and 64 (Gaussian). Generating: null pDst or state -8, len < 1 -6,
    another kind -17. Free: null -8, another kind -17; releases only InitAlloc states (0 for Init). */
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_8u(OlksRandUniformState_8u** ppState, Olk8u low, Olk8u high, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_16s(OlksRandUniformState_16s** ppState, Olk16s low, Olk16s high, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInitAlloc_32f(OlksRandUniformState_32f** ppState, Olk32f low, Olk32f high, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformInit_16s(OlksRandUniformState_16s* pState, Olk16s low, Olk16s high, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformGetSize_16s(int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_8u(Olk8u* pDst, int len, OlksRandUniformState_8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_16s(Olk16s* pDst, int len, OlksRandUniformState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniform_32f(Olk32f* pDst, int len, OlksRandUniformState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_8u(OlksRandUniformState_8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_16s(OlksRandUniformState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandUniformFree_32f(OlksRandUniformState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_8u(OlksRandGaussState_8u** ppState, Olk8u mean, Olk8u stdDev, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_16s(OlksRandGaussState_16s** ppState, Olk16s mean, Olk16s stdDev, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInitAlloc_32f(OlksRandGaussState_32f** ppState, Olk32f mean, Olk32f stdDev, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussInit_16s(OlksRandGaussState_16s* pState, Olk16s mean, Olk16s stdDev, Olk32u seed);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussGetSize_16s(int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_8u(Olk8u* pDst, int len, OlksRandGaussState_8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_16s(Olk16s* pDst, int len, OlksRandGaussState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGauss_32f(Olk32f* pDst, int len, OlksRandGaussState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_8u(OlksRandGaussState_8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_16s(OlksRandGaussState_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksRandGaussFree_32f(OlksRandGaussState_32f* pState);
/* ==== end rand ==== */

/* ==== ramp ==== */
/** Ramp: v = float(n)*slope + offset in single precision for every type (float(n) exact below 2^24,
    rounded to single above); 64f stores v widened; integer types round half away from zero and
    saturate (unsigned: 0 for v <= 0 or NaN; signed: the minimum for NaN). Checks: null pDst -8,
    len < 1 -6. */
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_8u(Olk8u* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_8s(Olk8s* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_16u(Olk16u* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_16s(Olk16s* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32u(Olk32u* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32s(Olk32s* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32f(Olk32f* pDst, int len, Olk32f offset, Olk32f slope);
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_64f(Olk64f* pDst, int len, Olk32f offset, Olk32f slope);

/** Quadratic phase (linear chirp): pDst[n] = magn*sin(n*(n*k)), k = (pi/2)/len, in double; integer
    types round half away from zero; len 1 gives 0. 32f: groups of four from a 16-byte boundary take a
    four-wide single-precision sine of (single(k)*n)*n, the other elements the double formula, so the
    last bits of a value depend on its alignment. Unsigned forms rescale to span 0 .. magn:
    (b[n] - min)*magn/(max - min) + 0.5 truncated, through a double work buffer. Checks: null pDst -8,
    len < 1 -6, magn < 0 -38 (signed and floating types; NaN passes), no work buffer -9. */
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_8u(Olk8u* pDst, int len, Olk8u magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_16u(Olk16u* pDst, int len, Olk16u magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32u(Olk32u* pDst, int len, Olk32u magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_8s(Olk8s* pDst, int len, Olk8s magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_16s(Olk16s* pDst, int len, Olk16s magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32s(Olk32s* pDst, int len, Olk32s magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32f(Olk32f* pDst, int len, Olk32f magn);
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_64f(Olk64f* pDst, int len, Olk64f magn);
/* ==== end ramp ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_GEN_H */
