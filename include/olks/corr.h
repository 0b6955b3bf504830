/** @file
   Convolution, correlation, median filtering and sampling.

   Threads: nothing here keeps state between calls; any number of threads may call at once. Long
   overlap-save convolutions (the longer source above 4096 samples) split their blocks among threads, with
   results independent of the thread count: OpenMP regions fork at most omp_get_max_threads() threads
   (OMP_NUM_THREADS or omp_set_num_threads limit them; inside the caller's own parallel region a call forks
   only while omp_get_active_level() < omp_get_max_active_levels(), OMP_MAX_ACTIVE_LEVELS, else it runs in
   the calling thread). Region threads run under the caller's MXCSR. */
#ifndef OLKS_CORR_H
#define OLKS_CORR_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== conv ==== */
/** Linear convolution: pDst[k] = sum over i + j = k of pSrc1[i] * pSrc2[j], k < src1Len + src2Len - 1.
    Direct when the result is under 256 or the shorter source under 32 samples, one FFT while the
    longer is under three times the shorter, else overlap-save (threads above 4096 samples; the result
    does not depend on the thread count). Exchanged sources give equal bits. 16s_Sfs: computed in
    single precision, each output times 2^-scaleFactor, nearest even, saturated. Returns 0; -8 null
    pointer; -6 a length below 1 (nothing written); -9 work memory short or a size above 2^31-1 bytes;
    a transform's status (-15 for sizes beyond the transforms' range). */
OLKS_API OlkStatus OLKS_STDCALL olksConv_32f(const Olk32f* pSrc1, int src1Len, const Olk32f* pSrc2, int src2Len, Olk32f* pDst);
OLKS_API OlkStatus OLKS_STDCALL olksConv_64f(const Olk64f* pSrc1, int src1Len, const Olk64f* pSrc2, int src2Len, Olk64f* pDst);
OLKS_API OlkStatus OLKS_STDCALL olksConv_16s_Sfs(const Olk16s* pSrc1, int src1Len, const Olk16s* pSrc2, int src2Len, Olk16s* pDst, int scaleFactor);

/* ==== autocorr ==== */
/** Auto-correlation, n = min(srcLen, dstLen): pDst[k] = r(k) = sum over i < srcLen - k of
    pSrc[i + k] * conj(pSrc[i]) for k < n, 0 for n <= k < dstLen. NormA: r(k) * f, f = 1/srcLen
    rounded to single precision (widened for 64f/64fc); NormB: r(k) / (srcLen - k). Direct below n =
    700 (32f, 64f, 16s), 176 (32fc), 96 (64fc), else one FFT of N >= 2 srcLen. 16s_Sfs: single
    precision, times 2^-scaleFactor, nearest even, saturated. Returns 0; -8 null; -6 srcLen or dstLen
    below 1 (nothing written); -9 memory short; a transform's status. */
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor);

/* ==== crosscorr ==== */
/** Cross-correlation over lags lowLag .. lowLag + dstLen - 1: pDst[n] = r(lowLag + n), r(k) = sum
    over m of conj(pSrc1[m]) * pSrc2[m + k] (0 <= m < src1Len, 0 <= m + k < src2Len); lags without
    overlap are zeros, written first. Direct kernels, or one FFT of N >= src1Len + src2Len - 1 when
    trunc(dstLen' * minLen / maxLen) exceeds 383 (32f, 16s), 511 (64f, 64fc), 255 (32fc). 16s_Sfs:
    exact pair sums in single precision, times 2^-scaleFactor, nearest even, saturated. Returns 0; -8
    null; -6 a length below 1 (nothing written); -9 memory short (the zero lags stay written); a
    transform's status. */
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_32f(const Olk32f* pSrc1, int src1Len, const Olk32f* pSrc2, int src2Len, Olk32f* pDst, int dstLen, int lowLag);
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_64f(const Olk64f* pSrc1, int src1Len, const Olk64f* pSrc2, int src2Len, Olk64f* pDst, int dstLen, int lowLag);
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_32fc(const Olk32fc* pSrc1, int src1Len, const Olk32fc* pSrc2, int src2Len, Olk32fc* pDst, int dstLen, int lowLag);
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_64fc(const Olk64fc* pSrc1, int src1Len, const Olk64fc* pSrc2, int src2Len, Olk64fc* pDst, int dstLen, int lowLag);
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_16s_Sfs(const Olk16s* pSrc1, int src1Len, const Olk16s* pSrc2, int src2Len, Olk16s* pDst, int dstLen, int lowLag, int scaleFactor);

/* ==== median ==== */
/** Median filter: y[i] = the middle value (rank (m-1)/2 from 0, ascending) of x[c(i-h)] .. x[c(i+h)],
    h = (m-1)/2, c(k) = min(max(k, 0), len-1) (the ends repeat), m = maskSize, or maskSize-1 when
    maskSize is even. Every output is one of the inputs (no rounding). The _I forms overwrite pSrcDst;
    the others copy pSrc to pDst and filter pDst (pSrc == pDst allowed). Returns 0; 5 for an even
    maskSize (the result is complete); -8 null pointer; -6 len or maskSize below 1; -9 when the work
    area of a window over 9 samples (over 5 for 32s) cannot be had (the vector as before the filter). */
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_8u_I(Olk8u* pSrcDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_16s_I(Olk16s* pSrcDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32s_I(Olk32s* pSrcDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32f_I(Olk32f* pSrcDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_64f_I(Olk64f* pSrcDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_8u(const Olk8u* pSrc, Olk8u* pDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32s(const Olk32s* pSrc, Olk32s* pDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32f(const Olk32f* pSrc, Olk32f* pDst, int len, int maskSize);
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_64f(const Olk64f* pSrc, Olk64f* pDst, int len, int maskSize);

/* ==== cyclic ==== */
/** Cyclic convolution of fixed length L: pDst[m] = sum over i of pSrc1[i] * pSrc2[(m - i) mod L].
    8x8_32f: outputs 0-3 summed in the term order 0,1,4,5,2,3,6,7, outputs 4-7 in 4,5,0,1,6,7,2,3.
    4x4_32f32fc (real pSrc1 times complex pSrc2, parts summed alike): outputs 0-1 in 0,2,1,3,
    outputs 2-3 in 2,0,3,1. 8x8_16s_Sfs: exact products added modulo 2^32, then an arithmetic right
    shift by scaleFactor (> 0), or an exact left shift by -scaleFactor (< 0), saturated to 16 bits.
    Every input is read before pDst is written, so pDst may overlap a source. Returns 0; -8 null. */
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic8x8_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst);
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic4x4_32f32fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst);
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic8x8_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int scaleFactor);

/* ==== sample ==== */
/** Down-sampling: pDst[n] = pSrc[phase + n*factor] for every such index below srcLen; *pDstLen = n
    written, *pPhase = (phase - srcLen) mod factor (the phase of the next block). Up-sampling:
    pDst[phase + k*factor] = pSrc[k], every other of the factor*srcLen outputs zero, *pDstLen =
    factor*srcLen, *pPhase unchanged. Factor 1 copies. Complex samples move whole. Returns 0; -8 null
    pointer; -6 srcLen below 1 (and, up-sampling, factor*srcLen above INT32_MAX); -31 factor below 1;
    -30 phase outside 0 .. factor-1; nothing is written on an error. */
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_16s(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_16sc(const Olk16sc* pSrc, int srcLen, Olk16sc* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_16s(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_16sc(const Olk16sc* pSrc, int srcLen, Olk16sc* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int* pDstLen, int factor, int* pPhase);
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int* pDstLen, int factor, int* pPhase);

/* ==== preemph ==== */
/** Pre-emphasis in place: y[n] = x[n] - val * x[n-1], x[-1] = 0, x the input values. 32f: product and
    difference rounded to single. 16s: y[0] = x[0]; v = x[n] - x[n-1]*val in single precision, then
    32767 above 32767, v truncated toward zero from -32768 up, else -32768. Returns 0; -8; -6. */
OLKS_API OlkStatus OLKS_STDCALL olksPreemphasize_32f(Olk32f* pSrcDst, int len, Olk32f val);
OLKS_API OlkStatus OLKS_STDCALL olksPreemphasize_16s(Olk16s* pSrcDst, int len, Olk32f val);

/* ==== update ==== */
/** Running updates of *pSrcDst: for each sample, y = alpha*y + (1 - alpha)*d with the integer weight
    alpha, d = pSrc[i] >> s (linear, s = srcShiftRight clamped to 0..15) or (pSrc[i]^2) >> s (power, s
    clamped to 0..31). Double-precision path: four samples per step, then stored saturated to 32 bits
    and truncated toward zero. hint 1 (and, linear, -180 <= alpha <= 181): single-precision path, the
    first samples one at a time up to an 8-byte source boundary (8k + 1 for an odd address), stored
    clamped to -2147483648 .. 2147483520 and rounded to nearest even. Returns 0; -8; -6. */
OLKS_API OlkStatus OLKS_STDCALL olksUpdateLinear_16s32s_I(const Olk16s* pSrc, int len, Olk32s* pSrcDst, int srcShiftRight, Olk16s alpha, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksUpdatePower_16s32s_I(const Olk16s* pSrc, int len, Olk32s* pSrcDst, int srcShiftRight, Olk16s alpha, OlkAlgorithmHint hint);

OLKS_EXTERN_C_END

#endif /* OLKS_CORR_H */
