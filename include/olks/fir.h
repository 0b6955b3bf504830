/* Single-rate FIR filters: states with single-precision taps, block and single-sample filtering, taps and
   delay-line access. */
#ifndef OLKS_FIR_H
#define OLKS_FIR_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque FIR states, one per tap type; a state serves every data type of its tap type. */
typedef struct OlksFIRState_32f OlksFIRState_32f;
typedef struct OlksFIRState_32fc OlksFIRState_32fc;

/* ==== fir32f ==== */

/** FIR state with N = tapsLen single-precision taps h[0..N-1] (h[0] multiplies the newest sample) and a
    history of N samples pDlyLine[0..N-1], most recent first (null: zeros). InitAlloc makes the state in
    its own block (with an FFT path from 64 real or 16 complex taps); Init builds it in pBuffer rounded up to
    16 bytes (GetStateSize bytes, slack included) and hands that address back. GetStateSize reads the
    runtime's thread count at each call. Statuses: -8 null ppState, pTaps or pBuffer (size: pSize), -26
    tapsLen < 1, -9 memory short or a state above 2^31 - 1 bytes, or the status of the taps transform;
    nothing is stored through ppState on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_32f(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, const Olk32f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk32fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_32f(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32f_16s(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_32fc(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32fc_16sc(int tapsLen, int* pSize);

/** Taps of a state in the caller's order: SetTaps replaces them (history and delay index kept; a failing
    taps transform drops the FFT path and returns its status), GetTaps reads them back bit for bit.
    Statuses: -8 null pointer, -17 a state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_32f(const Olk32f* pTaps, OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_32fc(const Olk32fc* pTaps, OlksFIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_32f(const OlksFIRState_32f* pState, Olk32f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_32fc(const OlksFIRState_32fc* pState, Olk32fc* pTaps);

/** Block filtering: pDst[n] = sum_k h[k] * x[n-k], n < numIters, x the history followed by pSrc, in single
    precision (the summation order depends on the position of an output in the call and on the alignment of
    pDst); the history becomes the last N inputs. _I overwrites pSrcDst (pieces of 4096 samples through the
    state's scratch). Statuses: -8 null pointer, -6 numIters < 1, -17 a state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32f_I(Olk32f* pSrcDst, int numIters, OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, OlksFIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_32fc_I(Olk32fc* pSrcDst, int numIters, OlksFIRState_32fc* pState);

/** Single sample: *pDstVal = sum_k h[k] * x[n-k] with x[n] = src; the history advances by one sample.
    Statuses: -8 null pState or pDstVal, -17 any kind but the single-rate one of these types. */
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_32f(Olk32f src, Olk32f* pDstVal, OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_32fc(Olk32fc src, Olk32fc* pDstVal, OlksFIRState_32fc* pState);

/** Delay line: Get writes the history, most recent first; Set replaces it (null: zeros) and resets the
    delay index. Statuses: -8 null pState (Get: or pDlyLine), -17 a state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_32f(const OlksFIRState_32f* pState, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_32f(OlksFIRState_32f* pState, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_32fc(const OlksFIRState_32fc* pState, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_32fc(OlksFIRState_32fc* pState, const Olk32fc* pDlyLine);

/** Release: a state made by InitAlloc is freed with its FFT specification; an Init state is left as it
    is. Statuses: -8 null pState, -17 a state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_32f(OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_32fc(OlksFIRState_32fc* pState);

OLKS_EXTERN_C_END

#endif /* OLKS_FIR_H */
