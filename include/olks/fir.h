/** @file
   Single-rate FIR filters: states with single-precision taps, block and single-sample filtering, taps and
   delay-line access.

   Threads: a state changes with every filtering call (history, delay index, scratch), so one thread at a
   time uses it; give each thread its own (GetTaps and GetDlyLine only read it). Calls of more than 1600
   outputs (800 with complex taps and data) split among threads: OpenMP regions fork at most
   omp_get_max_threads() threads (OMP_NUM_THREADS or omp_set_num_threads limit them; inside the caller's own
   parallel region a call forks only while omp_get_active_level() < omp_get_max_active_levels(),
   OMP_MAX_ACTIVE_LEVELS, else it runs in the calling thread). Region threads run under the caller's MXCSR.
   A state with floating-point taps sizes per-thread areas for the omp_get_max_threads() of its creation,
   and its overlap-save calls use at most that many threads; GetStateSize reads the count at each call (32f,
   64 taps: 18,576 bytes with one thread and 16 more for each further one), so call GetStateSize and Init
   under one setting. Overlap-save outputs do not depend on the thread count (its blocks start at each call,
   so another split may change them to the transforms' rounding); those of the double-tap and integer direct
   forms depend on neither; the direct form with single-precision taps may differ in the last bits with both
   (two orders of one single-precision sum of N products: at most (N - 1) * 2^-23 * sum|h[k] x[n-k]| apart).
   Memory of InitAlloc states (an FFT path from 64 real or 16 complex single taps, 32 real or 16 complex
   double taps, with a work area per thread): 32f taps, one thread and each further thread, 16 taps 17 KiB
   and 16 bytes, 300 taps 46 KiB and 8 KiB, 4096 taps 419 KiB and 73 KiB; 64f and 32fc taps, 300 taps: 82
   and 104 KiB with one thread, 196 and 330 KiB with 15. */
#ifndef OLKS_FIR_H
#define OLKS_FIR_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque FIR states, one per tap type; a state serves every data type of its tap type. */
typedef struct OlksFIRState_32f OlksFIRState_32f;
typedef struct OlksFIRState_32fc OlksFIRState_32fc;
typedef struct OlksFIRState_64f OlksFIRState_64f;
typedef struct OlksFIRState_64fc OlksFIRState_64fc;
typedef struct OlksFIRState32s_16s OlksFIRState32s_16s;
typedef struct OlksFIRState32sc_16sc OlksFIRState32sc_16sc;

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
    pDst); the history becomes the last N inputs. A state with an FFT filters blocks longer than its FFT
    length F by overlap-save (F - N + 1 outputs per transform, approximate to the transforms' rounding);
    calls of more than 1600 outputs (800 complex) split the work among OpenMP threads, each under the
    caller's MXCSR. _I overwrites pSrcDst (pieces of 4096 samples through the state's scratch, each by the
    path its length chooses). Statuses: -8 null pointer, -6 numIters < 1, -17 a state of another kind, or
    a failing transform's status (the most negative of all blocks when threads share the call; outputs
    may then be partly written). */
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

/* ==== fir32f16s ==== */

/** Single-precision taps on 16-bit data: the states of the 32f/32fc taps (same sizes and FFT path) with
    16-bit samples at the interfaces, converted exactly on the way in; the history is kept in single
    precision (pDlyLine: N samples, most recent first, null: zeros). Block forms: pDst[n] = sum_k h[k] *
    x[n-k] in single precision (direct form in chunks of 2048 samples, overlap-save for blocks longer than
    the state's FFT), each output times 2^-scaleFactor rounded to nearest even and saturated. One: the
    sum times 2^-s, s the low seven bits of |scaleFactor| with its sign (127: 0), rounded in the caller's
    rounding mode, saturated, NaN -32768. _ISfs overwrites pSrcDst. Statuses: -8 null pointer, -26
    tapsLen < 1, -6 numIters < 1, -17 a state of another kind, -9 memory short, or a failing transform's
    status (in place: the chunks before the failing one filtered). */
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32f_16s(OlksFIRState_32f** ppState, const Olk32f* pTaps, int tapsLen, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32f_16s(const Olk32f* pTaps, OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32fc_16sc(const Olk32fc* pTaps, OlksFIRState_32fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32f_16s(const OlksFIRState_32f* pState, Olk32f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32fc_16sc(const OlksFIRState_32fc* pState, Olk32fc* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32f_16s(const OlksFIRState_32f* pState, Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32f_16s(OlksFIRState_32f* pState, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32fc_16sc(const OlksFIRState_32fc* pState, Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32fc_16sc(OlksFIRState_32fc* pState, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksFIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksFIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, OlksFIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_16s_ISfs(Olk16s* pSrcDst, int numIters, OlksFIRState_32f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, OlksFIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_16sc_ISfs(Olk16sc* pSrcDst, int numIters, OlksFIRState_32fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32f_16s(OlksFIRState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32fc_16sc(OlksFIRState_32fc* pState);

/* ==== fir32s ==== */

/** FIR state with N = tapsLen integer taps on 16-bit data: applied tap = stored tap * 2^factor. Integer
    forms shift the taps right (toward minus infinity) until every magnitude is at most 32766 and store
    factor = shift + tapsFactor; the 32f/32fc forms quantise: the largest magnitude scaled into
    16383.5 ... 32767 by a power of two, each tap rounded half away from zero, one factor for all parts.
    pDlyLine: N samples, most recent first (null: zeros). Init builds the state in pBuffer rounded up to 16
    bytes. Statuses: -8 null ppState, pTaps or pBuffer (size: pBufferSize), -26 tapsLen < 1, -9 memory
    short or a state above 2^31 - 1 bytes, -5 a NaN or infinite single-precision tap (nothing stored). */
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32s_16s(int tapsLen, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32s_16s32f(int tapsLen, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32sc_16sc(int tapsLen, int* pBufferSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize32sc_16sc32fc(int tapsLen, int* pBufferSize);

/** Taps of an integer-tap state: SetTaps normalises or quantises as the constructors do (history kept);
    GetTaps returns the stored taps in the caller's order and the factor; GetTaps...32f returns each stored
    tap times 2^factor rounded once to single precision. Statuses: -8 null pointer, -17 a state of another
    kind, -5 a NaN or infinite single-precision tap (state unchanged). */
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32s_16s(const Olk32s* pTaps, OlksFIRState32s_16s* pState, int tapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32s_16s(const OlksFIRState32s_16s* pState, Olk32s* pTaps, int* pTapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32s_16s32f(const Olk32f* pTaps, OlksFIRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32s_16s32f(const OlksFIRState32s_16s* pState, Olk32f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32sc_16sc(const Olk32sc* pTaps, OlksFIRState32sc_16sc* pState, int tapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32sc_16sc(const OlksFIRState32sc_16sc* pState, Olk32sc* pTaps, int* pTapsFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps32sc_16sc32fc(const Olk32fc* pTaps, OlksFIRState32sc_16sc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps32sc_16sc32fc(const OlksFIRState32sc_16sc* pState, Olk32fc* pTaps);

/** Delay line of an integer-tap state, most recent first: Get copies it out, Set replaces it (null: zeros)
    and resets the delay index; release frees a state made by InitAlloc. Statuses: -8 null pointer, -17 a
    state of another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32s_16s(const OlksFIRState32s_16s* pState, Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32s_16s(OlksFIRState32s_16s* pState, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32s_16s(OlksFIRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine32sc_16sc(const OlksFIRState32sc_16sc* pState, Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine32sc_16sc(OlksFIRState32sc_16sc* pState, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree32sc_16sc(OlksFIRState32sc_16sc* pState);

/** Integer filtering: r = sum_m h[m] * x[j-m] of 16 x 16-bit products modulo 2^32; then times 2^n,
    n = factor - scaleFactor limited to -31 ... 31 (left shifts exact, right shifts rounding half to even),
    saturated to 16 bits; complex parts alike (re: x_re c - x_im d, im: x_re d + x_im c). _ISfs overwrites
    pSrcDst; One filters one sample. Statuses: -8 null pointer, -6 numIters < 1, -17 a state of another
    kind (One: any but the single-rate kind). */
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, OlksFIRState32s_16s* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_16s_ISfs(Olk16s* pSrcDst, int numIters, OlksFIRState32s_16s* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksFIRState32s_16s* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, OlksFIRState32sc_16sc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_16sc_ISfs(Olk16sc* pSrcDst, int numIters, OlksFIRState32sc_16sc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksFIRState32sc_16sc* pState, int scaleFactor);

/* ==== fir_direct ==== */

/** Stateless direct FIR with caller-held taps h[0..N-1] (N = tapsLen) and a doubled delay line of 2N
    samples with its index k (0 <= k < N): each sample x is written at k and k + N, k advances circularly,
    and the output is sum_i h[N-1-i] * D[k+i] over the window, in that order (complex: taps times data).
    Arithmetic by form: 64f/32f taps on 64f/32f data in double (single data: rounded to single); 64f taps on
    16s/32s data: double sum times 2^-scaleFactor, saturated, half away from zero; 32f taps on 16s data the
    same in single precision; 32s taps: modulo-2^32 sums times 2^(tapsFactor - scaleFactor), the count
    limited to -31 ... 31, half to even, saturated; Q15 taps (16s): the same with tapsFactor -15. A block
    of n samples equals n single-sample calls; _I/_ISfs overwrite pSrcDst. The Q15 block forms keep their
    line most recent first at index 0 (pDlyLine[0 .. N-1] after the call, the index set to 0).
    Statuses: -8 null pointer, -6 numIters < 1, -26 tapsLen < 1, -24 index outside 0 ... tapsLen-1, -9
    (Q15 block) no memory for the working state; checks in the documented order, nothing written on error. */
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_16s_Sfs(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_16s_ISfs(Olk16s* pSrcDst, const Olk16s* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk16s* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk16s* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_Direct_16s_Sfs(Olk16s src, Olk16s* pDstVal, const Olk32s* pTaps, int tapsLen, int tapsFactor, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32s_Direct_16s_ISfs(Olk16s* pSrcDst, const Olk32s* pTaps, int tapsLen, int tapsFactor, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk32s* pTaps, int tapsLen, int tapsFactor, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32s_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk32s* pTaps, int tapsLen, int tapsFactor, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_Direct_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, const Olk32sc* pTaps, int tapsLen, int tapsFactor, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32sc_Direct_16sc_ISfs(Olk16sc* pSrcDst, const Olk32sc* pTaps, int tapsLen, int tapsFactor, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk32sc* pTaps, int tapsLen, int tapsFactor, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32sc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk32sc* pTaps, int tapsLen, int tapsFactor, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_Direct_16s_Sfs(Olk16s src, Olk16s* pDstVal, const Olk32f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32f_Direct_16s_ISfs(Olk16s* pSrcDst, const Olk32f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk32f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32f_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk32f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_Direct_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, const Olk32fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne32fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, const Olk32fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk32fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR32fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk32fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32f(Olk32f src, Olk32f* pDstVal, const Olk32f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32f_I(Olk32f* pSrcDst, const Olk32f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, const Olk32f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32f_I(Olk32f* pSrcDst, int numIters, const Olk32f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32fc(Olk32fc src, Olk32fc* pDstVal, const Olk32fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_32fc_I(Olk32fc* pSrcDst, const Olk32fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, const Olk32fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_32fc_I(Olk32fc* pSrcDst, int numIters, const Olk32fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_16s_Sfs(Olk16s src, Olk16s* pDstVal, const Olk64f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_16s_ISfs(Olk16s* pSrcDst, const Olk64f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk16s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, const Olk64fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, const Olk64fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk16sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32s_Sfs(Olk32s src, Olk32s* pDstVal, const Olk64f* pTaps, int tapsLen, Olk32s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32s_ISfs(Olk32s* pSrcDst, const Olk64f* pTaps, int tapsLen, Olk32s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk32s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32s_ISfs(Olk32s* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk32s* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32sc_Sfs(Olk32sc src, Olk32sc* pDstVal, const Olk64fc* pTaps, int tapsLen, Olk32sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32sc_ISfs(Olk32sc* pSrcDst, const Olk64fc* pTaps, int tapsLen, Olk32sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32sc_Sfs(const Olk32sc* pSrc, Olk32sc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk32sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32sc_ISfs(Olk32sc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk32sc* pDlyLine, int* pDlyLineIndex, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32f(Olk32f src, Olk32f* pDstVal, const Olk64f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_Direct_32f_I(Olk32f* pSrcDst, const Olk64f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_Direct_32f_I(Olk32f* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32fc(Olk32fc src, Olk32fc* pDstVal, const Olk64fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_Direct_32fc_I(Olk32fc* pSrcDst, const Olk64fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_Direct_32fc_I(Olk32fc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk32fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64f(Olk64f src, Olk64f* pDstVal, const Olk64f* pTaps, int tapsLen, Olk64f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64f_I(Olk64f* pSrcDst, const Olk64f* pTaps, int tapsLen, Olk64f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64f(const Olk64f* pSrc, Olk64f* pDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk64f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64f_I(Olk64f* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, Olk64f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64fc(Olk64fc src, Olk64fc* pDstVal, const Olk64fc* pTaps, int tapsLen, Olk64fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_Direct_64fc_I(Olk64fc* pSrcDst, const Olk64fc* pTaps, int tapsLen, Olk64fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk64fc* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_Direct_64fc_I(Olk64fc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, Olk64fc* pDlyLine, int* pDlyLineIndex);

/* ==== fir64f ==== */

/** FIR state with N = tapsLen double-precision taps h[0..N-1] (h[0] multiplies the newest sample) for
    double (_64f, _64fc) or single-precision (64f_32f, 64fc_32fc) data, and a history of N samples
    pDlyLine[0..N-1] of the data type, most recent first (null: zeros), held in double. InitAlloc makes the
    state in its own block (with an FFT taps spectrum from 32 real or 16 complex taps); Init builds it in
    pBuffer rounded up to 16 bytes (GetStateSize bytes, slack included). GetStateSize (one size for every
    data type of a tap type) reads the runtime's thread count at each call. SetTaps replaces the taps
    (history kept; a failing taps transform drops the FFT path and returns its status), GetTaps reads them
    back in the caller's order. Statuses: -8 null pointer, -26 tapsLen < 1, -9 memory short or a state
    above 2^31 - 1 bytes, -15 from 2^29 taps (FFT order above 30), -17 a state of another kind; nothing is
    stored through ppState on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_64f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk64f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk64fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_32f(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk32f* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk32fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_64f(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_16s(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_32f(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64f_32s(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize_64fc(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_16sc(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_32fc(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetStateSize64fc_32sc(int tapsLen, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_64f(const Olk64f* pTaps, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps_64fc(const Olk64fc* pTaps, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_32f(const Olk64f* pTaps, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_32fc(const Olk64fc* pTaps, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_64f(const OlksFIRState_64f* pState, Olk64f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps_64fc(const OlksFIRState_64fc* pState, Olk64fc* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_32f(const OlksFIRState_64f* pState, Olk64f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_32fc(const OlksFIRState_64fc* pState, Olk64fc* pTaps);

/** Block filtering with double-precision taps: pDst[n] = sum over j < N of h[j]*x[n-j], x[-1], x[-2], ...
    from the history, which then holds the last N inputs. Sums in double, each output one running sum
    from 0.0 in tap order (complex: re = (re + hr*xr) - hi*xi, im = (im + hi*xr) + hr*xi), so outputs do
    not depend on how a signal is split into calls or among threads; single-precision data are widened
    exactly and each output rounded once: real 64f_32f outputs beyond the single range become +-FLT_MAX and
    NaN becomes -FLT_MAX, complex 64fc_32fc parts round to nearest (+-inf, NaN kept). Calls of more than
    1600 outputs (complex 800) split among OpenMP threads. _I forms overwrite pSrcDst with the outputs;
    pSrc and pDst must not overlap. Statuses: -8 null pointer, -6 numIters < 1, -17 a state of another
    kind (nothing changed). */
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64f(const Olk64f* pSrc, Olk64f* pDst, int numIters, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64f_I(Olk64f* pSrcDst, int numIters, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int numIters, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR_64fc_I(Olk64fc* pSrcDst, int numIters, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32f_I(Olk32f* pSrcDst, int numIters, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32fc_I(Olk32fc* pSrcDst, int numIters, OlksFIRState_64fc* pState);

/** Single sample with double-precision taps: *pDstVal = sum over j < N of h[j]*x[n-j] with src as x[n]
    (real: the same sum as the block forms, bit for bit; complex: re = re + hr*xr - hi*xi, im = im + hr*xi +
    hi*xr). Single-precision forms round to nearest. Statuses: -8 null pointer, -17 another kind (also a
    multi-rate state). */
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_64f(Olk64f src, Olk64f* pDstVal, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne_64fc(Olk64fc src, Olk64fc* pDstVal, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_32f(Olk32f src, Olk32f* pDstVal, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_32fc(Olk32fc src, Olk32fc* pDstVal, OlksFIRState_64fc* pState);

/** Delay line of N samples of the data type, most recent first: GetDlyLine reads it (single-precision
    forms round the double history to nearest, which gives back single-precision inputs exactly),
    SetDlyLine writes it (null: zeros) and resets the single-sample index. Free releases an InitAlloc state
    (an Init state is left alone). Statuses: -8 null pointer, -17 another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_64f(const OlksFIRState_64f* pState, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_64f(OlksFIRState_64f* pState, const Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine_64fc(const OlksFIRState_64fc* pState, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine_64fc(OlksFIRState_64fc* pState, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_32f(const OlksFIRState_64f* pState, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_32f(OlksFIRState_64f* pState, const Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_32fc(const OlksFIRState_64fc* pState, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_32fc(OlksFIRState_64fc* pState, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_64f(OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree_64fc(OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_32f(OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_32fc(OlksFIRState_64fc* pState);

/* ==== fir64fint ==== */

/** Double-precision taps on integer data: the 64f/64fc tap states (same sizes, FFT path from 32 real or
    16 complex taps) with 16-bit (64f_16s, 64fc_16sc) or 32-bit (64f_32s, 64fc_32sc) samples at the
    interfaces, widened exactly and kept in double (pDlyLine: N samples, most recent first, null: zeros;
    GetDlyLine gives the stored inputs back exactly; SetDlyLine resets the single-sample index). Free
    releases an InitAlloc state (an Init state is left alone). Statuses: -8 null pointer, -26 tapsLen < 1,
    -9 memory short, -17 a state of another kind (SetTaps: a failing taps transform drops the FFT path and
    returns its status). */
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_16s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_16s(const Olk64f* pTaps, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_16s(const OlksFIRState_64f* pState, Olk64f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_16s(const OlksFIRState_64f* pState, Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_16s(OlksFIRState_64f* pState, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_16s(OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_16sc(const Olk64fc* pTaps, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_16sc(const OlksFIRState_64fc* pState, Olk64fc* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_16sc(const OlksFIRState_64fc* pState, Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_16sc(OlksFIRState_64fc* pState, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_16sc(OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64f_32s(OlksFIRState_64f** ppState, const Olk64f* pTaps, int tapsLen, const Olk32s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64f_32s(const Olk64f* pTaps, OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64f_32s(const OlksFIRState_64f* pState, Olk64f* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64f_32s(const OlksFIRState_64f* pState, Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64f_32s(OlksFIRState_64f* pState, const Olk32s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64f_32s(OlksFIRState_64f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInitAlloc64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk32sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRInit64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, const Olk32sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetTaps64fc_32sc(const Olk64fc* pTaps, OlksFIRState_64fc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetTaps64fc_32sc(const OlksFIRState_64fc* pState, Olk64fc* pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGetDlyLine64fc_32sc(const OlksFIRState_64fc* pState, Olk32sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRSetDlyLine64fc_32sc(OlksFIRState_64fc* pState, const Olk32sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRFree64fc_32sc(OlksFIRState_64fc* pState);

/** Block and single-sample filtering with double-precision taps on integer data: r[n] = sum over j < N of
    h[j]*x[n-j] in double (one running sum per output in tap order; complex: re = (re + hr*xr) - hi*xi,
    im = (im + hi*xr) + hr*xi; single samples: im = (im + hr*xi) + hi*xr), then v = r * 2^-s with s the low
    seven bits of |scaleFactor| carrying its sign (128 acts as 0). 16-bit outputs: below -32768 or NaN
    -32768, above 32767 32767, else half away from zero (One: 2^-s in single precision, so scaleFactor 127
    gives 0). 32-bit blocks: r * 2^-scaleFactor saturated and rounded to nearest even; One: as the 16-bit
    rule over the 32-bit range with the single-precision 2^-s (127: 0). Blocks longer than the state's FFT
    go by overlap-save (within 1 of the direct form); direct chunks of 2048 samples (complex 4096) and
    overlap-save calls above 1600 outputs (complex 800) split among OpenMP threads. _ISfs overwrites
    pSrcDst; pSrc and pDst must not overlap. Statuses: -8 null pointer, -6 numIters < 1, -17 a state of
    another kind (One: also a multi-rate state), or a failing transform's status (in place: the chunks
    before the failing one filtered). */
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_16s_ISfs(Olk16s* pSrcDst, int numIters, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, OlksFIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_16sc_ISfs(Olk16sc* pSrcDst, int numIters, OlksFIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksFIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int numIters, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64f_32s_ISfs(Olk32s* pSrcDst, int numIters, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64f_32s_Sfs(Olk32s src, Olk32s* pDstVal, OlksFIRState_64f* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32sc_Sfs(const Olk32sc* pSrc, Olk32sc* pDst, int numIters, OlksFIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIR64fc_32sc_ISfs(Olk32sc* pSrcDst, int numIters, OlksFIRState_64fc* pState, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIROne64fc_32sc_Sfs(Olk32sc src, Olk32sc* pDstVal, OlksFIRState_64fc* pState, int scaleFactor);

OLKS_EXTERN_C_END

#endif /* OLKS_FIR_H */
