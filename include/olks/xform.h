/* Transforms: the Haar wavelet transform and the Goertzel algorithm. */
#ifndef OLKS_XFORM_H
#define OLKS_XFORM_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== haar ==== */
/** Haar transform, one level. Forward, for pairs (a, b) = (pSrc[2k], pSrc[2k+1]): floating point
    high = (b - a) * 0.5, low = a + high; integers low = S(R((a + b) * 2^-(sf+1))), high =
    S(R((b - a) * 2^-(sf+1))), R rounding half to even, S saturating, sf = scaleFactor (0 for the
    unscaled forms). An odd last sample gives the last low element (integers: S(R(x * 2^-sf))). Inverse:
    pDst[2k] = low - high, pDst[2k+1] = low + high (integers S(R(... * 2^-sf))); an odd len takes the
    last low element alone. The bands hold ceil(len/2) and floor(len/2) elements. Returns 0; -8 for a
    null pointer; -6 for len below 1. */
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_8s(const Olk8s* pSrc, int len, Olk8s* pDstLow, Olk8s* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_16s(const Olk16s* pSrc, int len, Olk16s* pDstLow, Olk16s* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32s(const Olk32s* pSrc, int len, Olk32s* pDstLow, Olk32s* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64s(const Olk64s* pSrc, int len, Olk64s* pDstLow, Olk64s* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32f(const Olk32f* pSrc, int len, Olk32f* pDstLow, Olk32f* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64f(const Olk64f* pSrc, int len, Olk64f* pDstLow, Olk64f* pDstHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_8s_Sfs(const Olk8s* pSrc, int len, Olk8s* pDstLow, Olk8s* pDstHigh, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pDstLow, Olk16s* pDstHigh, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32s_Sfs(const Olk32s* pSrc, int len, Olk32s* pDstLow, Olk32s* pDstHigh, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64s_Sfs(const Olk64s* pSrc, int len, Olk64s* pDstLow, Olk64s* pDstHigh, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_8s(const Olk8s* pSrcLow, const Olk8s* pSrcHigh, Olk8s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_16s(const Olk16s* pSrcLow, const Olk16s* pSrcHigh, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32s(const Olk32s* pSrcLow, const Olk32s* pSrcHigh, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64s(const Olk64s* pSrcLow, const Olk64s* pSrcHigh, Olk64s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32f(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64f(const Olk64f* pSrcLow, const Olk64f* pSrcHigh, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_8s_Sfs(const Olk8s* pSrcLow, const Olk8s* pSrcHigh, Olk8s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_16s_Sfs(const Olk16s* pSrcLow, const Olk16s* pSrcHigh, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32s_Sfs(const Olk32s* pSrcLow, const Olk32s* pSrcHigh, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64s_Sfs(const Olk64s* pSrcLow, const Olk64s* pSrcHigh, Olk64s* pDst, int len, int scaleFactor);

/* ==== goertz ==== */
/** Goertzel: with w = 2*pi*f, s[n] = x[n] + 2cos(w) s[n-1] - s[n-2] from zero states (complex parts
    each on their own), the result is e^{jw} s[N-1] - s[N-2] = e^{jwN} * sum of x[n] e^{-jwn} (DFT bin k
    for f = k/N). Double-precision states; the complex 16-bit forms run single-precision kernels from
    32 samples when every frequency is below 0.49. 16-bit results: times 2^-scaleFactor, rounded half
    away from zero, saturated per part. The Two forms write pVal[0] for rFreq[0] and pVal[1] for
    rFreq[1]. Returns 0; -8 null pointer; -6 len below 1; -27 a frequency below 0, from 1 up, or NaN. */
OLKS_API OlkStatus OLKS_STDCALL olksGoertz_32f(const Olk32f* pSrc, int len, Olk32fc* pVal, Olk32f rFreq);
OLKS_API OlkStatus OLKS_STDCALL olksGoertz_32fc(const Olk32fc* pSrc, int len, Olk32fc* pVal, Olk32f rFreq);
OLKS_API OlkStatus OLKS_STDCALL olksGoertz_64fc(const Olk64fc* pSrc, int len, Olk64fc* pVal, Olk64f rFreq);
OLKS_API OlkStatus OLKS_STDCALL olksGoertz_16s_Sfs(const Olk16s* pSrc, int len, Olk16sc* pVal, Olk32f rFreq, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksGoertz_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pVal, Olk32f rFreq, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_32fc(const Olk32fc* pSrc, int len, Olk32fc pVal[2], const Olk32f rFreq[2]);
OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_64fc(const Olk64fc* pSrc, int len, Olk64fc pVal[2], const Olk64f rFreq[2]);
OLKS_API OlkStatus OLKS_STDCALL olksGoertzTwo_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc pVal[2], const Olk32f rFreq[2], int scaleFactor);

OLKS_EXTERN_C_END

#endif /* OLKS_XFORM_H */
