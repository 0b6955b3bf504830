/** @file
   Multi-rate FIR filters: constructors of multi-rate states. The states are the FIR state types of
   olks/fir.h and are filtered, read, changed and released through the FIR functions there.

   Threads: a state changes with every filtering call: one thread at a time per state. Calls of more than
   1600 iterations (800 with complex taps) split their whole four-output groups among threads: OpenMP
   regions fork at most omp_get_max_threads() threads (OMP_NUM_THREADS or omp_set_num_threads limit them;
   inside the caller's own parallel region a call forks only while omp_get_active_level() <
   omp_get_max_active_levels(), OMP_MAX_ACTIVE_LEVELS, else it runs in the calling thread). Region threads
   run under the caller's MXCSR. A multi-rate state's size does not depend on the thread count (U = D = 1
   builds the single-rate state, whose size does). With single-precision taps, whole four-output groups and
   the outputs around them sum in different orders, so outputs may differ in the last bits with the thread
   count and with the split into calls: at most (L - 1) * 2^-23 * sum|h*u| apart, measured up to 1.3 times
   2^-23 * sum|h*u| between thread counts and 2.3 times between splits (300 taps, calls of 1 to 7
   iterations); 16-bit outputs then by one. Double-precision taps sum in one order: the same bits for any
   split and thread count. */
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

/* ==== firmr_direct ==== */

/** Stateless multi-rate FIR: L = tapsLen taps h (pTaps, caller's order), up-sampling U = upFactor with
    phase upPhase, down-sampling D = downFactor with phase downPhase. One call of n = numIters iterations
    reads D*n inputs and writes U*n outputs y[m] = sum_k h[u + k*U] * x[n0 - k], k ascending while
    u + k*U < L, where n0 = floor((m*D + downPhase - upPhase) / U), u = m*D + downPhase - upPhase - n0*U,
    and x[-1 - i] = pDlyLine[i]: the caller's delay line of ceil(L/U) samples, newest first, replaced on
    return by the newest ceil(L/U) samples of history and block. Sums: double (64f/64fc taps, and 32f/32fc
    taps on 32f/32fc data; 32f/32fc outputs rounded to single), single (32f/32fc taps on 16-bit data),
    32-bit wrapping (32s/32sc taps, applied tap = tap * 2^tapsFactor). Integer outputs: y * 2^-scaleFactor
    (factor from |scaleFactor| mod 128 in the exponent field; double for 64f taps, single for 32f taps),
    rounded half away from zero and saturated, NaN giving the minimum; 32s taps shift the sum by
    tapsFactor - scaleFactor (limited to -31..31; right shifts round half to even) and saturate. Complex:
    each part. In-place forms (_I, _ISfs) filter from a copy of the D*n inputs and write the U*n outputs
    over pSrcDst (room for max(D, U)*n). Statuses, in order: -8 null pSrc/pDst/pSrcDst, -6 numIters < 1,
    -8 null pTaps, -26 tapsLen < 1, -29 upFactor or downFactor < 1, -28 a phase outside [0, U) or
    [0, D), -8 null pDlyLine, -6 D*n or U*n above 2^31 - 1, -9 in-place copy not available; nothing is
    written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_32f_I(Olk32f* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_32fc_I(Olk32fc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64f_Direct_32s_ISfs(Olk32s* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_32sc_Sfs(const Olk32sc* pSrc, Olk32sc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR64fc_Direct_32sc_ISfs(Olk32sc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_64f(const Olk64f* pSrc, Olk64f* pDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_64f_I(Olk64f* pSrcDst, int numIters, const Olk64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk64f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_64fc_I(Olk64fc* pSrcDst, int numIters, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32f_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32f_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32fc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32fc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_32f(const Olk32f* pSrc, Olk32f* pDst, int numIters, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_32f_I(Olk32f* pSrcDst, int numIters, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32f* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int numIters, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR_Direct_32fc_I(Olk32fc* pSrcDst, int numIters, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32s_Direct_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int numIters, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32s_Direct_16s_ISfs(Olk16s* pSrcDst, int numIters, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, Olk16s* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32sc_Direct_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int numIters, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMR32sc_Direct_16sc_ISfs(Olk16sc* pSrcDst, int numIters, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, Olk16sc* pDlyLine, int scaleFactor);

/* ==== firmrc ==== */

/** Multi-rate FIR state with L = tapsLen complex taps h[0..L-1]: y[m] = sum_i h[i] * u[m*D + downPhase - i]
    as for the real taps, complex products (a+bi)(c+di) = (ac - bd) + (ad + bc)i. Double-precision taps
    on 64fc ("FI16"), 32fc ("FI20"), 32sc ("FI24") or 16sc ("FI28") data, filtered through olksFIR_64fc,
    olksFIR64fc_32fc, olksFIR64fc_32sc_Sfs, olksFIR64fc_16sc_Sfs; single-precision taps on 32fc ("FI04")
    or 16sc ("FI08") data, through olksFIR_32fc and olksFIR32fc_16sc_Sfs; with the in-place forms, which
    overwrite the first U*n samples (the area must hold max(D, U)*n). U = D = 1 still builds the
    multi-rate state. Double-tap sums are double; 32fc outputs rounded to single; integer outputs are
    each part * 2^-scaleFactor (the factor formed from |scaleFactor| mod 128 in the exponent field of
    single-precision 1.0), rounded half away from zero (16sc data with single taps: outputs of whole
    output blocks to nearest in the current rounding mode) and saturated, NaN giving the minimum. Each
    group of size functions reports one size. Statuses, in order: -8 null pSize, ppState, pTaps or
    pBuffer; -26 tapsLen < 1; -29 upFactor or downFactor < 1; -28 upPhase outside [0, U) or downPhase
    outside [0, D) (not checked by GetStateSize); -9 memory short or a state above 2^31 - 1 bytes
    (*ppState keeps its value). Filtering: -6 when D*n or U*n exceed 2^31 - 1, -9 when the in-place
    copy (U > 1) cannot be allocated, nothing written then. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_64fc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_64fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk64fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32fc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_32sc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_32sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize64fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc64fc_16sc(OlksFIRState_64fc** ppState, const Olk64fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize_32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc_32fc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk32fc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32fc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32fc_16sc(OlksFIRState_32fc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine);

/* ==== firmrint ==== */

/** Multi-rate FIR state with integer taps on 16-bit data: y[m] = sum_k h[k] * u[downPhase + m*D - k] as
    above, for real ("FI11") or complex ("FI12") 16-bit data, filtered through olksFIR32s_16s_Sfs,
    olksFIR32sc_16sc_Sfs and their in-place forms (the area must hold max(D, U)*n). 32-bit taps q with
    tapsFactor f mean h = q * 2^f; they are shifted right (toward minus infinity) until the largest
    magnitude is at most 32766 and f grows by the shift (saturated to 32 bits); single-precision taps
    are quantised first (all zero: factor 0; a NaN or infinite tap gives -5). Sums of 16-bit products
    wrap in 32 bits and are multiplied by 2^(f - scaleFactor): shifted left exactly and saturated, or
    divided rounding half to even (all zero below 2^-31), then saturated to 16 bits. U = D = 1 still
    builds the multi-rate state. Statuses: GetStateSize -8, -26, -29; Init and InitAlloc with 32-bit taps
    -8, -26, -29, -28, -9; InitAlloc with float taps -26, -29, -8 (taps), -5, -9, then -8 (ppState) and
    -28; Init with float taps -8, -26, -29, -5, then -28 (after writing the quantised taps into pBuffer).
    Filtering: -6 when D*n or U*n exceed 2^31 - 1, -9 when the in-place copy cannot be allocated. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32s_16s(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32s_16s(OlksFIRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32s_16s32f(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32s_16s32f(OlksFIRState32s_16s** ppState, const Olk32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16s* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32sc_16sc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32sc_16sc(OlksFIRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, int tapsFactor, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRGetStateSize32sc_16sc32fc(int tapsLen, int upFactor, int downFactor, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInit32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFIRMRInitAlloc32sc_16sc32fc(OlksFIRState32sc_16sc** ppState, const Olk32fc* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, const Olk16sc* pDlyLine);

OLKS_EXTERN_C_END

#endif
