/** @file
   IIR filters: states with single-precision taps (arbitrary order and biquad cascades, real and
   complex) for float and 16-bit data, their construction, taps and delay-line access, and block and
   single-sample filtering.

   Threads: a state changes with every filtering call (its delay line): one thread at a time per state; give
   each thread its own. Filtering runs in the calling thread. States are small: GetStateSize gives their
   bytes (order 8, double taps: 288). */
#ifndef OLKS_IIR_H
#define OLKS_IIR_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque IIR states. The first 32-bit word of every state is its kind ("II01" ... "II28" as a
   big-endian value); each function accepts only the kinds of its own tap and data types. */
typedef struct OlksIIRState_32f OlksIIRState_32f;
typedef struct OlksIIRState_32fc OlksIIRState_32fc;
typedef struct OlksIIRState_64f OlksIIRState_64f;
typedef struct OlksIIRState_64fc OlksIIRState_64fc;

/* ==== iir_state ==== */
/** IIR states with single-precision taps.
    Arbitrary order N >= 0: pTaps = b0..bN, a0..aN, H(z) = (b0 + b1 z^-1 + ... + bN z^-N) /
    (a0 + a1 z^-1 + ... + aN z^-N); the state keeps every tap divided by a0 and an N-element
    transposed-direct-form-II delay line. Biquad cascade of numBq >= 1 sections: six taps per section
    (b0, b1, b2, a0, a1, a2), each section filtering the previous one's output; its delay line holds
    d0, d1 per section. A null pDlyLine gives a zero delay line.
    GetStateSize stores the bytes an Init buffer needs (16 bytes of alignment slack included); Init
    builds the state at pBuf rounded up to 16 bytes and stores that address in *ppState; InitAlloc
    takes its own memory, which Free releases (Free leaves Init states alone). SetTaps keeps the order
    and the delay line. GetDlyLine / SetDlyLine copy the N (or 2*numBq) delay elements.
    Statuses: -8 null pointer; -25 order below 0 or numBq below 1; -17 a state of another kind;
    -9 memory short or a state size beyond 2^31-1 bytes; -10 a0 equal to 0 or NaN (complex: both
    parts), or in a cascade b0 equal to 0 or NaN. On -10 a constructor still stores (and, for
    InitAlloc, owns) the state, which then must get valid taps before it filters; SetTaps on -10
    leaves the state unchanged. */
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32f(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_32fc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_32fc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32f(const Olk32f* pTaps, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32f(const OlksIIRState_32f* pState, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_32fc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32f(OlksIIRState_32f* pState, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_32fc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32f(OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_32fc(OlksIIRState_32fc* pState);
/** The same states for 16-bit data ("II05"-"II08": taps as above, a float delay line in the units of
    the unscaled output, and a second work buffer, hence the larger sizes). Same checks and statuses;
    each function accepts only the two kinds of its own pair. */
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_16s(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_16sc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32f_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32fc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32f_16s(const Olk32f* pTaps, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32fc_16sc(const Olk32fc* pTaps, OlksIIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32f_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32fc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32f_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32fc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32f_16s(OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32fc_16sc(OlksIIRState_32fc* pState);
/** The states for 16-bit data whose taps are given as 32-bit integers ("II09"-"II12"): each integer
    tap stands for integer * 2^-tapsFactor (tapsFactor clamped to -96..126), converted to single
    precision (nearest even) once, into a temporary block released before the call returns; the
    _16s32f / _16sc32fc forms take float taps for the same kinds. The states are then those above, with
    the sizes of the 16-bit kinds. Statuses as above; -9 also when the temporary block cannot be had. */
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_16s32f(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_16sc32fc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32s_BiQuad_16s32f(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize32sc_BiQuad_16sc32fc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int order, int tapsFactor, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int order, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int order, int tapsFactor, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int order, int tapsFactor, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int order, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int numBq, int tapsFactor, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_BiQuad_16s(OlksIIRState_32f** ppState, const Olk32s* pTaps, int numBq, int tapsFactor, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32s_BiQuad_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32s_BiQuad_16s32f(OlksIIRState_32f** ppState, const Olk32f* pTaps, int numBq, const Olk32f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int numBq, int tapsFactor, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_BiQuad_16sc(OlksIIRState_32fc** ppState, const Olk32sc* pTaps, int numBq, int tapsFactor, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc32sc_BiQuad_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit32sc_BiQuad_16sc32fc(OlksIIRState_32fc** ppState, const Olk32fc* pTaps, int numBq, const Olk32fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s(const Olk32s* pTaps, OlksIIRState_32f* pState, int tapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc(const Olk32sc* pTaps, OlksIIRState_32fc* pState, int tapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32s_16s32f(const Olk32f* pTaps, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, OlksIIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32s_16s(const OlksIIRState_32f* pState, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32s_16s(OlksIIRState_32f* pState, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine32sc_16sc(const OlksIIRState_32fc* pState, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine32sc_16sc(OlksIIRState_32fc* pState, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32s_16s(OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree32sc_16sc(OlksIIRState_32fc* pState);
/* ==== end iir_state ==== */

/* ==== iir ==== */
/** IIR filtering with single-precision taps: pDst[n] = y[n] of the state's filter over pSrc[n],
    continuing from the delay line, which is left in the transposed-direct-form-II state after the
    last sample. Arbitrary order: y = b0'x + d0, d[k] = b'(k+1)x - a'(k+1)y + d[k+1]; a cascade runs
    its sections one after another. Calls are cut into chunks of 1024 samples; a chunk longer than four
    times the order (or the section count) takes a block path whose outputs after the first N (two per
    section) differ from the sample-by-sample ones only by rounding, so results depend on chunk
    boundaries up to rounding. Order 0 multiplies by b0'. The _I forms filter in place with the same
    results; IIROne filters one sample into *pDstVal.
    Statuses: -8 null pointer (before -6), -6 len below 1, -17 a state of another kind (after -8/-6). */
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f(const Olk32f* pSrc, Olk32f* pDst, int len, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f_I(Olk32f* pSrcDst, int len, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32f(Olk32f src, Olk32f* pDstVal, OlksIIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, OlksIIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc_I(Olk32fc* pSrcDst, int len, OlksIIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32fc(Olk32fc src, Olk32fc* pDstVal, OlksIIRState_32fc* pState);
/* ==== end iir ==== */

/* ==== iir16 ==== */
/** IIR filtering of 16-bit data with single-precision taps: pDst[n] = sat16(round(y[n] * 2^-scaleFactor)),
    y the filter's output over the exact 16-bit inputs. The filter and its delay line run in single
    precision as for float data and never see the scale factor. Rounding: the rounding mode in force
    (nearest-even by default), not changed by the call; above 32767 (infinities included) gives 32767,
    below -32768 gives -32768, NaN gives -32768 (the complex order-0 path converts through
    olksConvert_32f16s_Sfs with nearest-even). scaleFactor from -127 to 126 scales exactly, 127 gives the
    factor 0, values beyond apply 2^-scaleFactor exactly (nonzero outputs saturate, or give 0). Chunks of
    1024 samples as for float data; _ISfs filters in place with the same results. The 32s / 32sc forms
    filter the integer-tap kinds the same way.
    Statuses: -8 null pointer, then -6 len below 1, then -17 a state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32s_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32sc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor);
/* ==== end iir16 ==== */

/* ==== iir_direct ==== */
/** Stateless IIR filtering of 16-bit data. Taps are 16-bit: b0..bN, s, a1..aN (order N), or per section
    b0, b1, b2, s, a1, a2, the a0 slot holding a shift s: y = (b0 x + ... - a1 y[-1] - ...) / 2^s in
    transposed direct form II. pDlyLine holds N (or 2 per section) 32-bit values in the units of the
    numerator and is updated by every call. The block forms filter in single precision (outputs rounded
    to nearest even by the mode in force, saturated) and write the delay line back, rounding to nearest
    even (arbitrary order) or truncating (cascade), saturated to 32 bits; shifts 0..126. The
    single-sample forms compute in wrapping 32-bit integer arithmetic (order 0: half up; otherwise half
    to even), feed back the unsaturated output and saturate only what they store; shifts 0..31. _I
    forms read their input from and write their output to pSrcDst.
    Statuses, in order: block, arbitrary order: -25 order below 0, -8, -13 shift out of range, -6 len
    below 1, -9 memory; block cascade: -25 numBq below 1, -8, -6, -9, -13 (a section's shift);
    single-sample: (_I: -8 null pSrcDst), -25, -8, -13. On an error nothing is written. */
OLKS_API OlkStatus OLKS_STDCALL olksIIR_Direct_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_Direct_16s_I(Olk16s* pSrcDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_BiQuadDirect_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_BiQuadDirect_16s_I(Olk16s* pSrcDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_Direct_16s(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int order, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_Direct_16s_I(Olk16s* pSrcDst, const Olk16s* pTaps, int order, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_BiQuadDirect_16s(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_BiQuadDirect_16s_I(Olk16s* pSrcDst, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine);
/* ==== end iir_direct ==== */

/* ==== iir64 ==== */
/** IIR states and filtering with double-precision taps ("II13"-"II28"), for double, single, 32-bit and
    16-bit data, real taps with real data and complex with complex. Taps as for single-precision taps
    (b0..bN, a0..aN, or b0, b1, b2, a0, a1, a2 per section), stored as products with 1/a0 (formed with the
    x87's exponent range, so extreme a0 still give finite taps); a double (complex double) delay line.
    GetStateSize / Init / InitAlloc / SetTaps / GetDlyLine / SetDlyLine / Free as above (SetTaps, the
    delay-line functions and Free serve both shapes of their pair). Filtering: transposed direct form
    II in double precision, from order 2 two samples per pass; outputs stored as double, rounded to
    single precision by the MXCSR mode, or for _Sfs forms v = y * 2^-scaleFactor with v above MAX giving
    MAX, from MIN up rounded by the MXCSR mode (nearest even by default), below MIN or NaN giving MIN;
    scale factors beyond -127..127 apply 2^-scaleFactor exactly. Order 0 with single-precision data
    multiplies in single precision by b0 rounded to single on the aligned middle of non-overlapping
    vectors, in double elsewhere. _I forms filter in place with the same results.
    Statuses: -8 null pointer; -25 order below 0 or numBq below 1; -9 memory short or a state beyond
    2^31-1 bytes; -10 a0 (a cascade: a0 or b0 of a section) equal to 0 or NaN, complex: both parts;
    on -10 a constructor still stores the state, SetTaps changes nothing; -6 len below 1; -17 a state
    of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_64f(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_64f(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_64f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_64f(const Olk64f* pTaps, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_64f(const OlksIIRState_64f* pState, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_64f(OlksIIRState_64f* pState, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_64f(OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64f(const Olk64f* pSrc, Olk64f* pDst, int len, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64f_I(Olk64f* pSrcDst, int len, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_64f(Olk64f src, Olk64f* pDstVal, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_64fc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize_BiQuad_64fc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc_BiQuad_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit_BiQuad_64fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps_64fc(const Olk64fc* pTaps, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine_64fc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine_64fc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree_64fc(OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR_64fc_I(Olk64fc* pSrcDst, int len, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_64fc(Olk64fc src, Olk64fc* pDstVal, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_32f(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_32f(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_32f(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_32f(const Olk64f* pTaps, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_32f(const OlksIIRState_64f* pState, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_32f(OlksIIRState_64f* pState, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_32f(OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32f(const Olk32f* pSrc, Olk32f* pDst, int len, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32f_I(Olk32f* pSrcDst, int len, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_32f(Olk32f src, Olk32f* pDstVal, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_32fc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_32fc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_32fc(const Olk64fc* pTaps, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_32fc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_32fc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_32fc(OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32fc_I(Olk32fc* pSrcDst, int len, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_32fc(Olk32fc src, Olk32fc* pDstVal, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_32s(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_32s(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_32s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_32s(const Olk64f* pTaps, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_32s(const OlksIIRState_64f* pState, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_32s(OlksIIRState_64f* pState, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_32s(OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_32s_ISfs(Olk32s* pSrcDst, int len, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_32s_Sfs(Olk32s src, Olk32s* pDstVal, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_32sc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_32sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_32sc(const Olk64fc* pTaps, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_32sc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_32sc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_32sc(OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32sc_Sfs(const Olk32sc* pSrc, Olk32sc* pDst, int len, OlksIIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_32sc_ISfs(Olk32sc* pSrcDst, int len, OlksIIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_32sc_Sfs(Olk32sc src, Olk32sc* pDstVal, OlksIIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_16s(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64f_BiQuad_16s(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64f_BiQuad_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int order, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64f_BiQuad_16s(OlksIIRState_64f** ppState, const Olk64f* pTaps, int numBq, const Olk64f* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64f_16s(const Olk64f* pTaps, OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64f_16s(const OlksIIRState_64f* pState, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64f_16s(OlksIIRState_64f* pState, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64f_16s(OlksIIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64f_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_16sc(int order, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInitAlloc64fc_BiQuad_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int order, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRInit64fc_BiQuad_16sc(OlksIIRState_64fc** ppState, const Olk64fc* pTaps, int numBq, const Olk64fc* pDlyLine, Olk8u* pBuf);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetTaps64fc_16sc(const Olk64fc* pTaps, OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIRGetDlyLine64fc_16sc(const OlksIIRState_64fc* pState, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRSetDlyLine64fc_16sc(OlksIIRState_64fc* pState, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksIIRFree64fc_16sc(OlksIIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIR64fc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksIIROne64fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_64fc* pState, int scaleFactor);
/* ==== end iir64 ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_IIR_H */
