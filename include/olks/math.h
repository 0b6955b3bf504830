/* Statistics and vector analysis: sums, means, standard deviations, dot products and extrema. */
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
    64f: the greatest (least) 64-bit pattern in sign-magnitude order, -NaN < -Inf < negative
    numbers < -0 < +0 < positive numbers < +Inf < +NaN, stored unchanged.
    Statuses: -8 a null pointer, -6 len < 1; nothing is written on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksMax_64f(const Olk64f* pSrc, int len, Olk64f* pMax);
OLKS_API OlkStatus OLKS_STDCALL olksMin_64f(const Olk64f* pSrc, int len, Olk64f* pMin);
/* ==== end extrema ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_MATH_H */
