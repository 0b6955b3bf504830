/** @file
   Transforms: the Haar wavelet transform, the Goertzel algorithm, streaming two-band wavelet transforms,
   the DCT and the Hilbert transform.

   Threads: Haar and Goertzel calls keep nothing. A streaming wavelet state carries its delay lines from
   call to call: one thread at a time per state. DCT and Hilbert specifications are only read by the
   transforms: any number of threads may use one at once, each call with its own work buffer (or none).
   Everything here runs in the calling thread.
   Memory: DCT specifications of power-of-two lengths take a few times N bytes; chirp-z ones (other lengths
   above 100) about 25 to 29 M bytes, M the power of two at or above 2N - 1 (N = 1,000,003: 57 MiB); a
   Hilbert specification holds two single-precision DFTs of length N (chirp-z about 42 M bytes: 83 MiB for N
   = 1,000,003). */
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

/* ==== wt ==== */
typedef struct OlksWTFwdState_32f OlksWTFwdState_32f;
typedef struct OlksWTFwdState_8u32f OlksWTFwdState_8u32f;
typedef struct OlksWTFwdState_8s32f OlksWTFwdState_8s32f;
typedef struct OlksWTFwdState_16u32f OlksWTFwdState_16u32f;
typedef struct OlksWTFwdState_16s32f OlksWTFwdState_16s32f;
typedef struct OlksWTInvState_32f OlksWTInvState_32f;
typedef struct OlksWTInvState_32f8u OlksWTInvState_32f8u;
typedef struct OlksWTInvState_32f8s OlksWTInvState_32f8s;
typedef struct OlksWTInvState_32f16u OlksWTInvState_32f16u;
typedef struct OlksWTInvState_32f16s OlksWTInvState_32f16s;
/** Streaming two-band wavelet transforms with caller taps (single-precision arithmetic). Forward: low and
    high band value k = sum over j of h[j] * x[2k - d - j] for each band's taps h and offset d >= -1, x the
    2*dstLen inputs preceded by the band's delay line (len + d - 1 values, len - 2 for d = -1). Inverse:
    output t = yLow[t] + yHigh[t], y[t] = sum of g[j] * s[(t - j - e) / 2] over the j with t - j - e even
    (e = d, or 1 for d = -1), s the srcLen band values preceded by the delay line (floor((len + d - 1)/2)
    values, floor(len/2) for d = -1). Integer inputs convert exactly; integer outputs round to nearest
    even and saturate. Delay lines persist between calls; SetDlyLine/GetDlyLine exchange them oldest
    first. Results can differ in the last bits with the call split and the destination address.
    InitAlloc: -8 ppState/pTapsLow, -6 lenLow, -8 pTapsHigh, -6 lenHigh, -35 offset below -1, -9 no
    memory (*ppState null). Other calls: -8 null state, -17 a state of another kind, then -8/-6 for the
    data pointers and length (inverse: pSrcLow, pSrcHigh, srcLen, pDst). Sources and destinations must
    not overlap. */
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_32f(OlksWTFwdState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_32f(OlksWTFwdState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_32f(OlksWTFwdState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_32f(OlksWTFwdState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_32f(const Olk32f* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8u32f(OlksWTFwdState_8u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8u32f(OlksWTFwdState_8u32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8u32f(OlksWTFwdState_8u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8u32f(const Olk8u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8u32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_8s32f(OlksWTFwdState_8s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_8s32f(OlksWTFwdState_8s32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_8s32f(OlksWTFwdState_8s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_8s32f(const Olk8s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_8s32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16u32f(OlksWTFwdState_16u32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16u32f(OlksWTFwdState_16u32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16u32f(OlksWTFwdState_16u32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16u32f(const Olk16u* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16u32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdInitAlloc_16s32f(OlksWTFwdState_16s32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdFree_16s32f(OlksWTFwdState_16s32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdSetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwdGetDlyLine_16s32f(OlksWTFwdState_16s32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTFwd_16s32f(const Olk16s* pSrc, Olk32f* pDstLow, Olk32f* pDstHigh, int dstLen, OlksWTFwdState_16s32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f(OlksWTInvState_32f** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f(OlksWTInvState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f(OlksWTInvState_32f* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f(OlksWTInvState_32f* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk32f* pDst, OlksWTInvState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8u(OlksWTInvState_32f8u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8u(OlksWTInvState_32f8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8u(OlksWTInvState_32f8u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8u(OlksWTInvState_32f8u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8u* pDst, OlksWTInvState_32f8u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f8s(OlksWTInvState_32f8s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f8s(OlksWTInvState_32f8s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f8s(OlksWTInvState_32f8s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f8s(OlksWTInvState_32f8s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f8s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk8s* pDst, OlksWTInvState_32f8s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16u(OlksWTInvState_32f16u** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16u(OlksWTInvState_32f16u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16u(OlksWTInvState_32f16u* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16u(OlksWTInvState_32f16u* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16u(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16u* pDst, OlksWTInvState_32f16u* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvInitAlloc_32f16s(OlksWTInvState_32f16s** ppState, const Olk32f* pTapsLow, int lenLow, int offsLow, const Olk32f* pTapsHigh, int lenHigh, int offsHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvFree_32f16s(OlksWTInvState_32f16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvSetDlyLine_32f16s(OlksWTInvState_32f16s* pState, const Olk32f* pDlyLow, const Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInvGetDlyLine_32f16s(OlksWTInvState_32f16s* pState, Olk32f* pDlyLow, Olk32f* pDlyHigh);
OLKS_API OlkStatus OLKS_STDCALL olksWTInv_32f16s(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, int srcLen, Olk16s* pDst, OlksWTInvState_32f16s* pState);

/* ==== dct ==== */
typedef struct OlksDCTFwdSpec_16s OlksDCTFwdSpec_16s;
typedef struct OlksDCTInvSpec_16s OlksDCTInvSpec_16s;
typedef struct OlksDCTFwdSpec_32f OlksDCTFwdSpec_32f;
typedef struct OlksDCTInvSpec_32f OlksDCTInvSpec_32f;
typedef struct OlksDCTFwdSpec_64f OlksDCTFwdSpec_64f;
typedef struct OlksDCTInvSpec_64f OlksDCTInvSpec_64f;
/** Specification of the orthonormal DCT of len = N points, N >= 1: forward (DCT-II)
    X[k] = c(k) * sum_n x[n] cos(pi (2n+1) k / (2N)), inverse (DCT-III) x[n] = sum_k c(k) X[k] cos(...),
    c(0) = 1/sqrt(N), c(k) = sqrt(2/N). The plan is chosen here: N = 1, 2, 4, 8 fixed kernels (no work
    buffer); a power of two above 512 with hint 2 (olkHintAccurate) one real FFT of 2N points; other
    powers of two a recursion of half-length transforms; other lengths above 100 chirp-z through complex
    FFTs of M >= 2N - 1 points; the rest direct sums. The 16-bit forms own a single-precision
    specification made with hint 1, so they never take the real-FFT plan. A specification is only read
    by the transforms (concurrent calls each need their own buffer).
    Accuracy of the power-of-two plans, measured as the rms relative error |X - Xref|_2 / |Xref|_2
    against a long-double reference on uniform random data in [-1, 1), forward / inverse: the
    recursion (hint 0 or 1, and every hint up to N = 512; single-precision tables in 32f) gives
    32f 2.7e-6 / 3.2e-6 at N = 1024 and 2.0e-5 / 2.9e-5 at N = 65536, 64f 3.9e-15 / 5.4e-15 and
    3.2e-14 / 4.9e-14; the real-FFT plan of hint 2 gives 32f 1.3e-7 / 1.3e-7 and 1.7e-7 / 1.7e-7,
    64f 2.8e-16 / 2.9e-16 and 3.5e-16 / 3.5e-16 (the rounding of the element type). A caller who needs
    accuracy at a power of two above 512 passes hint 2 (olkHintAccurate).
    Statuses: -8 null ppSpec, -6 len < 1, -9 memory short (also for a table or work buffer of more than
    2^31 - 1 bytes), the status of a failed inner FFT construction; *ppSpec is written only on success. */
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_16s(OlksDCTFwdSpec_16s** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_16s(OlksDCTInvSpec_16s** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_32f(OlksDCTFwdSpec_32f** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_32f(OlksDCTInvSpec_32f** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_64f(OlksDCTFwdSpec_64f** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_64f(OlksDCTInvSpec_64f** ppSpec, int len, OlkAlgorithmHint hint);
/** *pSize = bytes of work buffer a transform of the specification uses, 16 bytes of alignment slack
    included (0 for N = 1, 2, 4, 8; recursion and direct sums 8N + 16 double, 4N + 16 single; real FFT
    16N + 16 (8N + 16) plus its FFT's buffer; chirp-z 16M + 16 (8M + 16) plus its FFT's buffer; 16-bit
    4N + 16 plus the inner specification's). Statuses: -8 null pSpec or pSize, -17 another kind. */
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_16s(const OlksDCTFwdSpec_16s* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_16s(const OlksDCTInvSpec_16s* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_32f(const OlksDCTFwdSpec_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_32f(const OlksDCTInvSpec_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_64f(const OlksDCTFwdSpec_64f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_64f(const OlksDCTInvSpec_64f* pSpec, int* pSize);
/** Releases a specification with its tables and inner specifications. Statuses: -8 null pSpec, -17 a
    specification of another kind (nothing released). */
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_16s(OlksDCTFwdSpec_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_16s(OlksDCTInvSpec_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_32f(OlksDCTFwdSpec_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_32f(OlksDCTInvSpec_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_64f(OlksDCTFwdSpec_64f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_64f(OlksDCTInvSpec_64f* pSpec);
/** Forward (DCT-II) or inverse (DCT-III) transform of the specification's N values, pSrc to pDst
    (pSrc may equal pDst). pBuffer: at least the GetBufSize bytes, used from its first 16-byte boundary;
    null makes the call take its own buffer (not for N = 1, 2, 4, 8). The 16-bit forms convert to single
    precision, transform, and store each result times 2^-scaleFactor rounded to nearest even and
    saturated; 16-bit N = 1 gives (v + 2^(scaleFactor-1)) >> scaleFactor (half up) for scaleFactor > 0,
    v * 2^-scaleFactor for scaleFactor <= 0, saturated. Every pointer may sit at any byte address: a
    call with a vector off its element's alignment runs on element-aligned copies of its vectors (the
    same results). Statuses, in this order: -8 null pSpec, -17 another kind, -8 null pSrc or pDst, -9 no
    memory for the call's own buffer or the copies (nothing written). */
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDCTFwdSpec_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDCTInvSpec_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDCTFwdSpec_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDCTInvSpec_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDCTFwdSpec_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDCTInvSpec_64f* pSpec, Olk8u* pBuffer);

/* ==== hilbert ==== */
typedef struct OlksHilbertSpec_32f32fc OlksHilbertSpec_32f32fc;
typedef struct OlksHilbertSpec_16s32fc OlksHilbertSpec_16s32fc;
typedef struct OlksHilbertSpec_16s16sc OlksHilbertSpec_16s16sc;
/** Analytic signal of N real samples: with X the N-point DFT of x, H[0] = X[0], H[k] = 2 X[k] for
    0 < k < N/2, H[N/2] = X[N/2] for even N, H[k] = 0 above; z = (1/N) * inverse DFT of H, so Re z = x
    (to rounding) and Im z is the discrete Hilbert transform. N = 1, 2: z = x with zero imaginary parts.
    Computed through single-precision real and complex DFT specifications of length N made with the
    given hint. 16s32fc: exact conversion of the input. 16s16sc: each part times 2^-scaleFactor,
    rounded to nearest even and saturated (N <= 2: truncated toward zero and saturated).
    InitAlloc: -8 null ppSpec, -6 len < 1, -9 memory short, the status of a failed DFT construction.
    Free: -8 null, -17 another kind. Transforms: -8 any null pointer, -17 another kind, -9 no memory for
    a work area above 16384 bytes or for the element-aligned copies a vector off its element's
    alignment runs on (nothing written), the status of a failed DFT call. */
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_32f32fc(OlksHilbertSpec_32f32fc** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_16s32fc(OlksHilbertSpec_16s32fc** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksHilbertInitAlloc_16s16sc(OlksHilbertSpec_16s16sc** ppSpec, int len, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_32f32fc(OlksHilbertSpec_32f32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_16s32fc(OlksHilbertSpec_16s32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksHilbertFree_16s16sc(OlksHilbertSpec_16s16sc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_32f32fc(const Olk32f* pSrc, Olk32fc* pDst, const OlksHilbertSpec_32f32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_16s32fc(const Olk16s* pSrc, Olk32fc* pDst, const OlksHilbertSpec_16s32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksHilbert_16s16sc_Sfs(const Olk16s* pSrc, Olk16sc* pDst, const OlksHilbertSpec_16s16sc* pSpec, int scaleFactor);

OLKS_EXTERN_C_END

#endif /* OLKS_XFORM_H */
