/** @file
   Statistics and vector analysis: sums, means, standard deviations, dot products, norms, extrema, sorting, trellis-decoding steps and thresholds. */
#ifndef OLKS_MATH_H
#define OLKS_MATH_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== sum ==== */
/** Sums and means: *pSum = sum of pSrc[0..len-1], *pMean = that sum / len.
    Floating point: double-precision accumulation in a fixed order (eight partial sums; complex
    single precision four per part; complex double one per part in element order), rounded once to
    the result type; hint olkHintFast (1) alone selects single-precision partial sums over blocks of
    32768 floats added into a double total (32f, 32fc); every other hint is the default.
    Integers: the exact sum S times 2^-scaleFactor, rounded half to even, saturated to 32 bits
    (16-bit results: that value clamped to 16 bits). Mean_16s/_16sc: the quotient rounded by the
    current rounding mode, clamped to 16 bits; scaleFactor >= 16 stores 0 without reading pSrc.
    Statuses: -8 pSrc or the result pointer null, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksSum_32f(const Olk32f* pSrc, int len, Olk32f* pSum, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksSum_64f(const Olk64f* pSrc, int len, Olk64f* pSum);
OLKS_API OlkStatus OLKS_STDCALL olksSum_32fc(const Olk32fc* pSrc, int len, Olk32fc* pSum, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksSum_64fc(const Olk64fc* pSrc, int len, Olk64fc* pSum);
OLKS_API OlkStatus OLKS_STDCALL olksSum_32s_Sfs(const Olk32s* pSrc, int len, Olk32s* pSum, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSum_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pSum, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSum_16sc32sc_Sfs(const Olk16sc* pSrc, int len, Olk32sc* pSum, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSum_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pSum, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSum_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pSum, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMean_32f(const Olk32f* pSrc, int len, Olk32f* pMean, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksMean_64f(const Olk64f* pSrc, int len, Olk64f* pMean);
OLKS_API OlkStatus OLKS_STDCALL olksMean_32fc(const Olk32fc* pSrc, int len, Olk32fc* pMean, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksMean_64fc(const Olk64fc* pSrc, int len, Olk64fc* pMean);
OLKS_API OlkStatus OLKS_STDCALL olksMean_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pMean, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMean_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pMean, int scaleFactor);
/* ==== end sum ==== */

/* ==== stddev ==== */
/** Sample standard deviation: with S = sum x, Q = sum x^2, n = len, sqrt((n*Q - S*S) / (n*(n - 1)));
    a variance that rounds negative (or -0) gives +0, an infinite element gives NaN.
    32f/64f: double precision (hint olkHintFast (1) with len > 8: single-precision partial sums over
    blocks of 1024 elements), rounded to the result type. 16s: S and Q exact, the deviation times
    2^-scaleFactor rounded by the current rounding mode, 2147483647 from 2147483647.0 up (16-bit
    result: at most 32767).
    Statuses: -8 pSrc or pStdDev null, -6 len < 2; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_32f(const Olk32f* pSrc, int len, Olk32f* pStdDev, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_64f(const Olk64f* pSrc, int len, Olk64f* pStdDev);
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pStdDev, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pStdDev, int scaleFactor);
/* ==== end stddev ==== */

/* ==== dotprod ==== */
/** Dot products: *pDp = sum over k of pSrc1[k] * pSrc2[k], complex products without conjugation
    ((ar*br - ai*bi, ar*bi + ai*br); mixed forms: pSrc1 real, pSrc2 complex).
    Single-precision results: single-precision SIMD partial sums. Double results and 32-bit integer
    operands: double accumulation in index order. 16-bit operands: the exact 64-bit sum, then stored
    (64s), rounded to float by the current rounding mode (32f, 32fc), or times 2^-scaleFactor rounded
    half to even and saturated (16s, 32s results; positive scale factors act as 31 at most).
    32-bit operands: the double sum times 2^-scaleFactor (factor clamped to -31..93), clamped to the
    32-bit range, rounded half to even.
    Statuses: -8 a null pointer (also with len 0), -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk32fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f32fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, int len, Olk32fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f64f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk64f* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32fc64fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f32fc64fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, int len, Olk64fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64f64fc(const Olk64f* pSrc1, const Olk64fc* pSrc2, int len, Olk64fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s64s(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk64s* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc64sc(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk64sc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc64sc(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk64sc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc32fc(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk32fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc32fc(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk32fc* pDp);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk16s* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk16sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc_Sfs(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk16sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc32sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc32sc_Sfs(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, int len, Olk32s* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32s32sc_Sfs(const Olk32s* pSrc1, const Olk32sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32s32s_Sfs(const Olk16s* pSrc1, const Olk32s* pSrc2, int len, Olk32s* pDp, int scaleFactor);
/* ==== end dotprod ==== */

/* ==== extrema ==== */
/** Extrema: *pMax = the greatest, *pMin = the least element of pSrc[0..len-1].
    16s: exact. 32f: combined lane by lane with max(a, b) = a > b ? a : b (min likewise), so with NaNs
    or both zeros the result depends on the lane order (any element or a NaN may come out).
    64f: the greatest (least) 64-bit pattern in sign-magnitude order, -NaN < -Inf < negative
    numbers < -0 < +0 < positive numbers < +Inf < +NaN, stored unchanged.
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksMax_16s(const Olk16s* pSrc, int len, Olk16s* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMin_16s(const Olk16s* pSrc, int len, Olk16s* pMin);
OLKS_API OlkStatus OLKS_STDCALL olksMax_32f(const Olk32f* pSrc, int len, Olk32f* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMin_32f(const Olk32f* pSrc, int len, Olk32f* pMin);
OLKS_API OlkStatus OLKS_STDCALL olksMax_64f(const Olk64f* pSrc, int len, Olk64f* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMin_64f(const Olk64f* pSrc, int len, Olk64f* pMin);
/** Extremum and the index of its first occurrence: *pIndx = i with pSrc[i] the extremum.
    Floats scanned in order take x > R (Max) or x < R or unordered (Min), so Max keeps a NaN only at
    element 0 and Min returns a NaN only as the last element; a signalling NaN comes back quiet.
    A null pIndx gives exactly the plain Max/Min of the type. Statuses: -8 pSrc or the value pointer
    null, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMax, int* pIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMin, int* pIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMax, int* pIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMin, int* pIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMax, int* pIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMin, int* pIndx);
/** Minimum and maximum together (and, for MinMaxIndx, the first index of each). Integers: exact,
    first index. Floats from element 0 with m, M the running values and x the next element:
    MinMax_32f m on x < m, M on x > M; MinMax_64f m on !(x >= m), M on x > M; MinMaxIndx_32f
    m on !(m < x) with its index on m > x, M on !(M > x) with its index on !(M >= x); MinMaxIndx_64f
    m and index on m > x, M and index on !(M >= x).
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_8u(const Olk8u* pSrc, int len, Olk8u* pMin, Olk8u* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_16s(const Olk16s* pSrc, int len, Olk16s* pMin, Olk16s* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_16u(const Olk16u* pSrc, int len, Olk16u* pMin, Olk16u* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32s(const Olk32s* pSrc, int len, Olk32s* pMin, Olk32s* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32u(const Olk32u* pSrc, int len, Olk32u* pMin, Olk32u* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32f(const Olk32f* pSrc, int len, Olk32f* pMin, Olk32f* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_64f(const Olk64f* pSrc, int len, Olk64f* pMin, Olk64f* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_8u(const Olk8u* pSrc, int len, Olk8u* pMin, int* pMinIndx, Olk8u* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMin, int* pMinIndx, Olk16s* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_16u(const Olk16u* pSrc, int len, Olk16u* pMin, int* pMinIndx, Olk16u* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32s(const Olk32s* pSrc, int len, Olk32s* pMin, int* pMinIndx, Olk32s* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32u(const Olk32u* pSrc, int len, Olk32u* pMin, int* pMinIndx, Olk32u* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMin, int* pMinIndx, Olk32f* pMax, int* pMaxIndx);
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMin, int* pMinIndx, Olk64f* pMax, int* pMaxIndx);
/** Order of the largest magnitude: 16s/32s its bit length (-32768 gives 16, -2^31 gives 32; 0 for
    all zeros); 32f E - 126, 64f E - 1022 with E the biased exponent of the largest finite magnitude
    (subnormal -126 / -1022, no nonzero finite element 0). Infinities and NaNs take no part and make
    the call return 9 with the order written. Statuses: -6 len < 1 (checked first), -8 a null
    pointer, 9 as said, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_16s(const Olk16s* pSrc, int len, int* pOrder);
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_32s(const Olk32s* pSrc, int len, int* pOrder);
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_32f(const Olk32f* pSrc, int len, int* pOrder);
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_64f(const Olk64f* pSrc, int len, int* pOrder);
/** Element-wise minimum (maximum) in place: pSrcDst[i] = pSrc[i] when pSrc[i] < pSrcDst[i]
    (pSrc[i] > pSrcDst[i]), else unchanged: for 32f a NaN in either operand and equal values (+0
    against -0) keep pSrcDst[i]. Statuses: -8 a null pointer, -6 len < 1. */
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_32s_I(const Olk32s* pSrc, Olk32s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_32s_I(const Olk32s* pSrc, Olk32s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
/** Nearest entry of the ascending table pTable[0..tblLen-1] to each value: the value and its index;
    at equal distance the lower index; at or below pTable[0] index 0, at or above the last entry
    index tblLen - 1. Statuses: -8 a null pointer, then -6 len < 1 or tblLen < 1. */
OLKS_API OlkStatus OLKS_STDCALL olksFindNearestOne_16u(Olk16u inpVal, Olk16u* pOutVal, int* pOutIndex, const Olk16u* pTable, int tblLen);
OLKS_API OlkStatus OLKS_STDCALL olksFindNearest_16u(const Olk16u* pVals, Olk16u* pOutVals, int* pOutIndexes, int len, const Olk16u* pTable, int tblLen);
/* ==== end extrema ==== */

/* ==== sort ==== */
/** In-place sort of pSrcDst[0..len-1], ascending or descending: bytes unsigned, 16- and 32-bit
    integers signed, floats by value with NaNs after +Inf (ascending) or before it (descending) and
    -0/+0 in either order; the result is a permutation of the input. No memory beyond the call's
    frame. Statuses: -8 pSrcDst null, -6 len < 1; len 1 leaves the vector untouched. */
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_32s_I(Olk32s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_32s_I(Olk32s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_64f_I(Olk64f* pSrcDst, int len);
/* ==== end sort ==== */

/* ==== ln ==== */
/** Natural logarithms: pDst[k] = ln pSrc[k] (in place: pSrcDst[k] replaced); 10Log10: 10 log10 x.
    Floating point: +0 gives -Inf; any value with the sign bit set (-0 too) the NaN with the sign bit
    set (0xFFC00000, 0xFFF8000000000000); +Inf gives +Inf, a positive NaN a quiet NaN. Blocks of four
    from the end take a polynomial (single precision: about 21 bits), the first len mod 4 elements the
    library's own double logarithm (within 0.502 ulp, 0.5005 ulp the largest error measured; computed
    in the x87 extended format with IEEE operations only, the same bits on every processor), rounded
    to the destination. Integer forms that take a logarithm in double use the same function.
    Integers (x <= 1 stores 0): the result times 2^-scaleFactor; for scaleFactor >= 0 the nearest
    integer to ln x (10 log10 x) shifted right by scaleFactor, below 0 log(x) * 2^-scaleFactor + 0.5
    truncated and saturated; 16-bit sources: the nearest integer to ln(x) * 2^-scaleFactor, saturated
    (scaleFactor -1: x >= 182 may be one off).
    Sums: *pSum = sum of ln pSrc[k] (one log per 1024 elements); the first element without a finite
    logarithm ends the call: -Inf (16s32f: 0) for a zero with status 7, the negative NaN (16s32f: 0)
    for a sign bit with status 8, the quiet NaN for a positive NaN with status 0.
    Statuses: -8 a null pointer, -6 len < 1 (nothing written); element-wise forms: 7 or 8 by the
    lowest-indexed zero or negative element, all elements written; else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksLn_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLn_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f32f(const Olk64f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksLn_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksLn_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olks10Log10_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olks10Log10_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_32f(const Olk32f* pSrc, int len, Olk32f* pSum);
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_64f(const Olk64f* pSrc, int len, Olk64f* pSum);
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_32f64f(const Olk32f* pSrc, int len, Olk64f* pSum);
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_16s32f(const Olk16s* pSrc, int len, Olk32f* pSum);
/* ==== end ln ==== */

/* ==== exp ==== */
/** Exponential: pDst[k] = e^pSrc[k] (in place: pSrcDst[k] replaced).
    64f, 32f64f: double steps under round to nearest, within 1 ulp; finite up to 709.78271289338397
    (0x40862E42FEFA39EF), +Inf above; +0 at and below -709.7822265625; subnormal results rounded once;
    a NaN gives the default quiet NaN with its sign. 32f: about 21 bits in blocks of four from index 0
    and the len mod 4 last elements nearer (the library's double exponential, rounded once); +Inf
    from 88.7228394 (0x42B17218), +0 at and below -87.3365021; the invalid and underflow flags are
    clear after the call.
    Integers: e^x * 2^-scaleFactor rounded (half up) and saturated to the type; every scale factor is
    accepted (64s: 80-bit steps, results above 2^53 within about 2^-57 relative).
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure; 0 otherwise. */
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksExp_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksExp_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f64f(const Olk32f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksExp_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksExp_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksExp_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksExp_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksExp_64s_Sfs(const Olk64s* pSrc, Olk64s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksExp_64s_ISfs(Olk64s* pSrcDst, int len, int scaleFactor);
/* ==== end exp ==== */

/* ==== arctan ==== */
/** Arctangent: pDst[k] = atan(pSrc[k]) in [-pi/2, pi/2] (in place: pSrcDst[k] replaced).
    32f: atan|x| with the sign of x, about 21 bits (groups of four finite nonzero elements taken from
    the end) or from a double form (elements below a group, at most three); +-0 give +0, +-Inf give
    +-pi/2 (0x3FC90FDB), a NaN the default quiet NaN with its sign.
    64f: within 4 ulp; a rational form, one division per four finite elements for len >= 4, the one to
    three finite elements left at the lowest indices by the library's own double arctangent (within
    0.502 ulp, 0.5005 ulp the largest error measured; the same bits on every processor); +-Inf give
    +-pi/2, a NaN keeps its sign and high word (quieted) with the low word cleared; results may depend
    on len and on the positions of non-finite elements by the last bit.
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure; 0 otherwise. */
OLKS_API OlkStatus OLKS_STDCALL olksArctan_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksArctan_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksArctan_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksArctan_64f_I(Olk64f* pSrcDst, int len);
/* ==== end arctan ==== */

/* ==== sqrt ==== */
/** Square and cube roots: pDst[k] = sqrt(pSrc[k]) or cbrt(pSrc[k]) (in place: pSrcDst[k] replaced).
    64f, 32f: correctly rounded. 64f: -0 gives -0; any other value with the sign bit set gives the
    quiet NaN 0x7FF8000000000000 and makes the call return 3; +Inf and positive NaNs are copied.
    32f: a negative number gives the NaN 0xFFC00000; any element with the sign bit set (-0 included,
    which gives -0) makes the call return 3; the caller's MXCSR is unchanged.
    Complex: the principal root (real part >= 0, imaginary part with the sign of im, a zero im counting
    as positive); 32fc about 21 bits, 64fc from a = re/2, b = im/2 in double (x87 exponent range where
    a^2 + b^2 needs it).
    Integers: the nearest integer to sqrt(x) * 2^-scaleFactor, an exact half to even, saturated to the
    type (16sc: each part of the principal root so; scaleFactor < 0 rounds by the current rounding
    mode); 16s, 64s: a negative element gives 0 and makes the call return 3.
    Cubrt_32f: the cube root in double rounded once (about 3e-8 relative); +-0 give +0, +-Inf give
    +-Inf, a NaN a quiet NaN. Cubrt_32s16s: cbrt(x) * 2^-scaleFactor rounded half away from zero,
    saturated.
    Statuses: -8 a null pointer, -6 len < 1 (nothing written); else 3 (warning, all written) or 0. */
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64s_Sfs(const Olk64s* pSrc, Olk64s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64s_ISfs(Olk64s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16sc_ISfs(Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_8u_Sfs(const Olk8u* pSrc, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_8u_ISfs(Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16u_Sfs(const Olk16u* pSrc, Olk16u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16u_ISfs(Olk16u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksCubrt_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCubrt_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor);
/* ==== end sqrt ==== */

/* ==== norm ==== */
/** Norms: Inf = max |x|, L1 = sum |x|, L2 = sqrt(sum x^2), of pSrc or of pSrc1 - pSrc2 (complex:
    |z| = sqrt(re^2 + im^2)). 16s32f: exact integer quantities rounded once to float (L2: the square
    root of the exact sum). 16s32s_Sfs: Inf m >> s (0 from 32, left shifts saturate), L1
    floor(S * 2^-s), L2 sqrt(Q) * 2^-s truncated; saturated at 2147483647, never negative.
    32f: single-precision SIMD partial sums (maxima) in a fixed order. 64f and complex: even and odd
    partial sums (maxima from +0 take only strictly greater magnitudes, so NaNs never enter).
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_32f(const Olk32f* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_32f(const Olk32f* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_32f(const Olk32f* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_64f(const Olk64f* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_64f(const Olk64f* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_64f(const Olk64f* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_32fc32f(const Olk32fc* pSrc, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_32fc64f(const Olk32fc* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_32fc64f(const Olk32fc* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_32fc32f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk32f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_32fc64f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_32fc64f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm);
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm);
/* ==== end norm ==== */

/* ==== trellis ==== */
/** Viterbi steps of a 4D trellis code with numStates 16, 32 or 64 (J = 8, 16, 32 branch entries):
    GetVarPoint: the received point's cell corner (X0, Y0) and, per 2D subset, the nearest point's
    tag (high 16 bits) and distance (dx^2 >> 4) + (dy^2 >> 4) (low 16 bits). BuildSymblTable: per 4D
    subset j (t = j XOR mode) the best label pair: tags in bytes 0 and 1, summed distance in the high
    half. CalcStates: add-compare-select, a candidate pPathMetric[s] + branch metric replaces
    pNewMetric[n] only when smaller and records (code | s << 16) at pSurvivor[offset + n].
    UpdatePathMetrics: the first minimum and its index, pPathMetric = pNewMetric - minimum, then
    pNewMetric = 65535. Statuses: -8 a null pointer; -5 numStates not 16, 32 or 64, mode outside
    0 .. J - 1, offset < 0 or a next-state entry not below numStates; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksGetVarPointDV_16sc(const Olk16sc* pSrc, Olk16sc* pDst, Olk32u* pDist, const Olk8u* pLabel, int numStates);
OLKS_API OlkStatus OLKS_STDCALL olksBuildSymblTableDV4D_16sc(const Olk32u* pDist, Olk32u* pDst, int numStates, int mode);
OLKS_API OlkStatus OLKS_STDCALL olksCalcStatesDV_16sc(const Olk16u* pPathMetric, const Olk8u* pNextState, Olk16u* pNewMetric, const Olk32u* pBranch, Olk32u* pSurvivor, int numStates, int offset);
OLKS_API OlkStatus OLKS_STDCALL olksUpdatePathMetricsDV_16u(Olk16u* pNewMetric, Olk16u* pMinMetric, Olk8u* pMinIndex, Olk16u* pPathMetric, int numStates);
/* ==== end trellis ==== */

/* ==== threshold ==== */
/** Thresholds of real vectors (in-place forms _I overwrite pSrcDst). Clamp (generic with relOp;
    relOp 4 = greater, any other value = less; LT = relOp 0, GT = relOp 4): x < level (x > level)
    becomes level. LTVal/GTVal: x < level (x > level) becomes value. LTValGTVal: x not >= levelLT
    becomes valueLT, otherwise x > levelGT becomes valueGT. Comparisons: 32f clamps by the SSE
    maximum/minimum with the element first (a NaN element or level, or an equal value, gives the
    level); 32f value forms and the in-place 64f forms by the total order of the bit patterns
    (-NaN < -Inf < ... < -0 < +0 < ... < +Inf < +NaN, NaNs moved unchanged); 64f copy forms as
    doubles (LTVal replaces NaNs, a kept signalling NaN is stored quiet); 16s/32s signed. Any real
    level is accepted. Statuses: -8 a null pointer, -6 len < 1, then (LTValGTVal) -18 for
    levelGT < levelLT or a NaN level; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32f_I(Olk32f* pSrcDst, int len, Olk32f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64f_I(Olk64f* pSrcDst, int len, Olk64f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16s_I(Olk16s* pSrcDst, int len, Olk16s level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32f_I(Olk32f* pSrcDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64f_I(Olk64f* pSrcDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16s_I(Olk16s* pSrcDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32f_I(Olk32f* pSrcDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64f_I(Olk64f* pSrcDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16s_I(Olk16s* pSrcDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32s(const Olk32s* pSrc, Olk32s* pDst, int len, Olk32s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32s_I(Olk32s* pSrcDst, int len, Olk32s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, Olk32f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f level, Olk32f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, Olk32f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f level, Olk32f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, Olk64f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f level, Olk64f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, Olk64f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f level, Olk64f value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, Olk16s value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s level, Olk16s value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, Olk16s value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s level, Olk16s value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f levelLT, Olk32f valueLT, Olk32f levelGT, Olk32f valueGT);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f levelLT, Olk32f valueLT, Olk32f levelGT, Olk32f valueGT);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f levelLT, Olk64f valueLT, Olk64f levelGT, Olk64f valueGT);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f levelLT, Olk64f valueLT, Olk64f levelGT, Olk64f valueGT);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s levelLT, Olk16s valueLT, Olk16s levelGT, Olk16s valueGT);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s levelLT, Olk16s valueLT, Olk16s levelGT, Olk16s valueGT);
/** Inverse with a magnitude floor: pDst[i] = 1/x for |x| > level, +-1/level (sign of x) otherwise;
    level 0: 1/x, +Inf for a zero of either sign. Statuses: -8 a null pointer, -6 len < 1, -19 a
    negative or NaN level, 4 (result complete) when level 0 met a zero, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64f_I(Olk64f* pSrcDst, int len, Olk64f level);
/** Complex double thresholds, comparing p = re^2 + im^2 with level^2: clamp (relOp as above) p <
    level^2 (p > level^2) takes the magnitude level, both parts times sqrt(level^2 / p); the less-than
    rule also takes an element with a NaN part (the comparison unordered), and an element with p = 0
    or a NaN part gets the level as its real part, its imaginary part kept ((0, -0) gives (level, -0));
    the greater-than rule keeps NaN elements. LTVal/GTVal store value there; LTInv: |z| > level gives
    1/z, 0 < |z| <= level gives conj(z) / (|z| level), (0, 0) gives (1/level, 0), or (+Inf, 0) with
    status 4 for level 0. p, level^2, the factors and the products are those of the x87 with 53-bit
    significands and its exponent range, rounded once to double: no step overflows or underflows for
    finite doubles ((3e-200, 4e-200) below level 2 becomes (1.2000000000000002, 1.6), (3e200, 4e200)
    above level 1 (0.6, 0.79999999999999993)). Statuses: -8 a null pointer, -6 len < 1, -19 a
    negative or NaN level. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, Olk64fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, Olk64fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, Olk64fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, Olk64fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level);
/** 16-bit and single-precision complex thresholds, p = re^2 + im^2 against level^2 (16sc exactly in
    integers, (-32768, -32768) above every level^2; 32fc in single precision). LTVal/GTVal: p < level^2
    (p > level^2) stores value. 16sc clamp: level 0 sets every element to (0, 0) (greater) or leaves it
    (less); otherwise a replaced element takes the magnitude level with s = level / sqrt(p), rounding
    toward zero: c*s + sign(c)*2^-37 truncated (greater), upward: |c|*s - 2^-33 rounded up with the
    sign of c (less), and (0, 0) becomes (level, 0) under the less rule; the caller's MXCSR is
    restored. Statuses: -8 a null pointer, -6 len < 1, -19 a negative or NaN level. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, Olk16sc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, Olk16sc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, Olk16sc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, Olk16sc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, Olk32fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, Olk32fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, Olk32fc value);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, Olk32fc value);
/** Single-precision complex clamp (relOp 4 alone selects greater): p = re^2 + im^2 > level^2 (greater)
    or < level^2 (less) takes the magnitude level, both parts times level / sqrt(p) from an estimate
    refined by one Newton step (a few units in the last place); other elements of a group of four
    holding a replaced one are multiplied by the same expression at level^2, 1 within that accuracy;
    under less (0, 0) becomes (level, 0). Level 0: greater gives (0, 0), less copies. Statuses: -8 a
    null pointer, -6 len < 1, -19 a negative or NaN level. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, OlkCompareOp relOp);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level);
/** Single-precision inverse with a magnitude floor, from reciprocal estimates refined by one Newton
    step (a few units in the last place). Real: 1/x for |x| > level, +-1/level (sign of x, a NaN by its
    sign bit) otherwise; level 0: 1/x, +-Inf for +-0. Complex: |z| > level gives conj(z) / |z|^2,
    0 < |z| <= level conj(z) / (|z| level), (+-0, im 0) gives (+-1/level, +0); level 0: (0, 0) gives
    (+-Inf, +0). The caller's MXCSR is unchanged. Statuses: -8 a null pointer, -6 len < 1, -19 a
    negative or NaN level, 4 (result complete) when level 0 met a zero, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32f_I(Olk32f* pSrcDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level);
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level);
/* ==== end threshold ==== */

/* ==== polar ==== */
/** Magnitude, power spectrum, phase and polar conversion of z = re + i im (complex sources interleaved,
    or pSrcRe/pSrcIm; CartToPolar writes pDstMagn and pDstPhase, PolarToCart pDst or pDstRe/pDstIm):
    Magnitude |z| = sqrt(re^2 + im^2) (64f: the squares' sum stored, then its correctly rounded root in
    place); PowerSpectr re^2 + im^2; Phase atan2(im, re) in [-pi, pi] (double);
    PolarToCart (magn cos phase, magn sin phase), every phase accepted (reduced by pi/2 exactly
    enough for any double). The double atan2, cos and sin are the library's own (within 0.502 ulp,
    computed in the x87 extended format with IEEE operations only): the same bits on every processor
    and with every C library.
    Single-precision results: magnitudes about 21 bits (+0 for a zero element; where the float sum
    overflows or falls below the smallest normal float, the root in double, rounded); float power spectra in single precision, the
    len mod 8 last elements from a double sum rounded once (may differ by one ulp by position).
    16-bit sources: the exact sum re^2 + im^2 (2^31 for (-32768, -32768)); PowerSpectr_16s(c)_Sfs
    stores it shifted right by scaleFactor (truncating) or times 2^-scaleFactor, at most 32767;
    Magnitude_16s(c)_Sfs stores |z| * 2^-scaleFactor to the nearest integer, an exact half to even,
    at most 32767. Phase_32f(c): a rational arctangent in single precision (blocks of four, about
    21 bits) or in double (the len mod 4 last elements), zero/infinite/NaN parts from a fixed table
    (e.g. (-Inf, -Inf) gives -3pi/4, (+0, +0) gives +0, a NaN part NaN). Phase of 16-bit values: the
    same single-precision form (last len mod 4 elements: atan2 in double); _Sfs: the phase times
    2^-scaleFactor rounded by the current rounding mode and saturated, at scaleFactor 0 a first-order
    angle in blocks of four (may be one off the rounded atan2 of the last elements), 0 from 3 up. PolarToCart_32f(c): one odd polynomial after reduction by multiples of pi, in
    single precision rounded to nearest (bit-exact, independent of position; about 1e-7); an infinite
    phase or one beyond about 6.7e9 gives NaN in both parts.
    32sc: Magnitude |z| * 2^-scaleFactor rounded by the current rounding mode and saturated;
    MagSquared (re^2 + im^2) * 2^-scaleFactor truncated and saturated; Phase atan2(im, re) *
    2^-scaleFactor in single precision rounded half away from zero and saturated, at scaleFactor 0 a
    first-order angle (error below 0.072 rad) so the results lie in -3..3.
    Statuses: -8 a null pointer, -6 len < 1 (nothing written); CartToPolar runs Magnitude then Phase
    and returns the first nonzero status (a null pDstMagn: the phases are written, then -8). */
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32sc_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMagSquared_32sc32s_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32sc_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_32fc(const Olk32fc* pSrc, Olk32f* pDstMagn, Olk32f* pDstPhase, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstMagn, Olk32f* pDstPhase, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_64fc(const Olk64fc* pSrc, Olk64f* pDstMagn, Olk64f* pDstPhase, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstMagn, Olk64f* pDstPhase, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_32fc(const Olk32f* pSrcMagn, const Olk32f* pSrcPhase, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_32f(const Olk32f* pSrcMagn, const Olk32f* pSrcPhase, Olk32f* pDstRe, Olk32f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_64fc(const Olk64f* pSrcMagn, const Olk64f* pSrcPhase, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_64f(const Olk64f* pSrcMagn, const Olk64f* pSrcPhase, Olk64f* pDstRe, Olk64f* pDstIm, int len);
/* ==== end polar ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_MATH_H */
