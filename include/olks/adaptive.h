/** @file
   Adaptive filters, FIR design and windowing: window functions, LMS adaptive filters.

   Threads: windows and FIR design take no objects and may run in any number of threads at once. An LMS or
   multi-rate LMS state changes with every call (taps and delay line adapt): one thread at a time per state.
   Everything here runs in the calling thread. */
#ifndef OLKS_ADAPTIVE_H
#define OLKS_ADAPTIVE_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== window ==== */

/** Bartlett window: pDst[n] = pSrc[n] * w(n), w(n) = 2n/(N-1) for n <= (N-1)/2, w(N-1-n) above, N = len.
    One weight per pair (n, N-1-n), both parts of a complex element alike; the middle of an odd window is
    kept (copied out of place). 16-bit products round in the MXCSR mode and saturate. 64f, 64fc and N = 3:
    the ends are +0. _I forms overwrite pSrcDst. Status: -8 null pointer (source first), -6 len < 3, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Hann window: pDst[n] = pSrc[n] * (0.5 - 0.5 cos(2 pi n / (N-1))), N = len, weights by a cosine
    recurrence from both ends inward; ends become x * 0 (16s, 16sc, 32f, 32fc with N = 3: +0); the middle of an
    odd window is kept. 16-bit products round in the MXCSR mode and saturate. _I forms overwrite pSrcDst.
    Status: -8 null pointer (source first), -6 len < 3, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Hamming window: pDst[n] = pSrc[n] * (0.54 - 0.46 cos(2 pi n / (N-1))), N = len; ends x * w_0, w_0 close
    to 0.08 (64f, 64fc: the double 0.08); the middle of an odd window is kept. 16-bit products round in the
    MXCSR mode and saturate. _I forms overwrite pSrcDst. Status: -8 null pointer, -6 len < 3, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Blackman window: pDst[n] = pSrc[n] * ((alpha + 1)/2 - 0.5 cos(n theta) - (alpha/2) cos(2 n theta)),
    theta = 2 pi / (len - 1). 32f, 32fc: both ends +0 (written last); N = 3: ends +0. The middle of an odd
    window is kept. 16-bit products round in the MXCSR mode and saturate. _I forms overwrite pSrcDst.
    Status: -8 null pointer (source first), -6 len < 3, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16s_I(Olk16s* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16sc_I(Olk16sc* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32f_I(Olk32f* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32fc_I(Olk32fc* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64f_I(Olk64f* pSrcDst, int len, Olk64f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64fc_I(Olk64fc* pSrcDst, int len, Olk64f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f alpha);

/** Blackman window with alpha = -0.16 (single 0xBE23D70A for 16s, 16sc, 32f, 32fc): as olksWinBlackman. */
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Blackman window with alpha = -(0.5 / cos(pi / (len - 1)))^2 in double (rounded to single for 16s, 16sc,
    32f, 32fc): as olksWinBlackman, except that len < 4 returns -6 before any pointer is looked at. */
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Blackman window with alpha = alphaQ15 / 32768 rounded to single: as olksWinBlackman_16s(c).
    _ISfs: in place, pSrcDst[n] = R(x * w(n) * 2^-scaleFactor) in double with alpha = alphaQ15 / 32768 (not
    rounded); the middle of an odd window is scaled too; R saturates to [-32768, 32767] (a NaN product
    gives 0) and rounds half away from zero. Status: -8 null pointer, -6 len < 3, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s_I(Olk16s* pSrcDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16sc_I(Olk16sc* pSrcDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s_ISfs(Olk16s* pSrcDst, int len, int alphaQ15, int scaleFactor);

/* ==== end window ==== */

/* ==== kaiser ==== */

/** Kaiser window: pDst[i] = pSrc[i] * I0(alpha sqrt(i (N-1-i))) / I0(beta), beta = alpha (N-1) / 2 with N - 1
    rounded to single (Q15: alpha = alphaQ15 / 32768 in double, N - 1 exact); |alpha| is used. One weight per
    pair (i, N-1-i), both parts of a complex element alike; the middle of an odd window and N = 1 are kept
    (copied out of place). I0: the accurate evaluator for 64f, 64fc, the fast one otherwise. 32f products
    round once to single; 16-bit ones saturate (NaN: -32768) and round half away from zero. _I forms
    overwrite pSrcDst. Status: -8 null pointer (source first), -6 len < 1, -39 |alpha| (len - 1) / 2 above
    38 (32f, 32fc) or 308 (the others), else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16s_I(Olk16s* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16sc_I(Olk16sc* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32f_I(Olk32f* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32fc_I(Olk32fc* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64f_I(Olk64f* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64fc_I(Olk64fc* pSrcDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk32f alpha);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16s_I(Olk16s* pSrcDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16sc_I(Olk16sc* pSrcDst, int len, int alphaQ15);
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, int alphaQ15);

/* ==== end kaiser ==== */

/* ==== firgen ==== */

/** Window-method FIR design of n = tapsLen taps: the ideal response (lowpass sin(2 pi f t) / (pi t), centre
    2f; highpass: unit pulse minus lowpass, for even n the antisymmetric cos(2 pi f t) / (pi t); bandpass:
    lowpass(rHighFreq) - lowpass(rLowFreq); bandstop: unit pulse minus bandpass), t the distance from the
    centre (half-integers for even n), weighted by winType (olkWindowBartlett, olkWindowBlackmanOpt,
    olkWindowHamming, olkWindowHann; other values: none); with doNormal nonzero scaled to gain 1 at 0
    (lowpass, bandstop), 0.5 (highpass) or the band centre (bandpass); the left half mirrored into the right
    (even highpass: negated). Frequencies relative to the sampling rate. Status: -8 pTaps null, -6 tapsLen < 5,
    -6 a frequency outside (0, 0.5] (then rLowFreq not below rHighFreq), -8 work memory short (pTaps
    untouched), -10 a measured gain that is rounding noise, |A| <= 8 eps n (eps = DBL_EPSILON; 0 included:
    a highpass at rFreq 0.5 is zero up to rounding), or one whose reciprocal is not finite (taps left
    mirrored, unscaled), else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenLowpass_64f(Olk64f rFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenHighpass_64f(Olk64f rFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenBandpass_64f(Olk64f rLowFreq, Olk64f rHighFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal);
OLKS_API OlkStatus OLKS_STDCALL olksFIRGenBandstop_64f(Olk64f rLowFreq, Olk64f rHighFreq, Olk64f* pTaps, int tapsLen, OlkWindowType winType, int doNormal);

/* ==== end firgen ==== */

/* ==== lms ==== */
typedef struct OlksFIRLMSState_32f OlksFIRLMSState_32f;
typedef struct OlksFIRLMSState32f_16s OlksFIRLMSState32f_16s;

/** LMS state: one zero-filled block (about 12 * tapsLen bytes) holding the taps reversed and a doubled delay
    line of 2 * tapsLen samples. pTaps (caller's order, h(0) weights the newest sample) and pDlyLine (tapsLen
    samples, oldest first) may be null (zeros). Status: -8 ppState null, -6 tapsLen < 1, -24 dlyLineIndex
    outside 0 ... tapsLen - 1, -9 no memory (*ppState untouched); 0 and *ppState set. Free takes either LMS
    kind (also through the other name): 0, also for a null state; -17 for any other object. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSInitAlloc_32f(OlksFIRLMSState_32f** ppState, const Olk32f* pTaps, int tapsLen, const Olk32f* pDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSInitAlloc32f_16s(OlksFIRLMSState32f_16s** ppState, const Olk32f* pTaps, int tapsLen, const Olk16s* pDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSFree_32f(OlksFIRLMSState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSFree32f_16s(OlksFIRLMSState32f_16s* pState);

/** LMS taps and history: GetTaps writes the taps in the caller's order; SetDlyLine stores the index and
    the line (zero when pDlyLine is null); GetDlyLine writes the tapsLen line samples and the index.
    Status: -8 null pointer (pDlyLine of SetDlyLine may be null), -17 other kind, -24 index outside
    0 ... tapsLen - 1 (SetDlyLine), else 0; nothing changes on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetTaps_32f(const OlksFIRLMSState_32f* pState, Olk32f* pOutTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetTaps32f_16s(const OlksFIRLMSState32f_16s* pState, Olk32f* pOutTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSSetDlyLine_32f(OlksFIRLMSState_32f* pState, const Olk32f* pDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSSetDlyLine32f_16s(OlksFIRLMSState32f_16s* pState, const Olk16s* pDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetDlyLine_32f(const OlksFIRLMSState_32f* pState, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetDlyLine32f_16s(const OlksFIRLMSState32f_16s* pState, Olk16s* pDlyLine, int* pDlyLineIndex);

/** LMS filtering, per sample: y = sum h(j) x(n - j) in single precision (fixed order of four partial
    sums; tapsLen <= 3 on 32f data with double intermediates), e = pRef[n] - y, h(j) += 2 mu e x(n - j).
    pDst[n] = y; 16-bit: y clamped to [-32768, 32767] (NaN: -32768), rounded in the MXCSR mode, and the error
    taken from the clamped y. Status: -8 null pointer, -6 len < 1, -17 other kind, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMS_32f(const Olk32f* pSrc, const Olk32f* pRef, Olk32f* pDst, int len, Olk32f mu, OlksFIRLMSState_32f* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMS32f_16s(const Olk16s* pSrc, const Olk16s* pRef, Olk16s* pDst, int len, Olk32f mu, OlksFIRLMSState32f_16s* pState);

/** One LMS step on caller-held taps (reversed: pTaps[tapsLen - 1] weights the newest sample) and a doubled
    line of 2 * tapsLen samples with its index: srcVal is written, the index advanced and stored, then
    *pDstVal = y and the taps adapt as in olksFIRLMS. Q15: taps and muQ15 are Q15; in double
    y = sum(taps x) / 32768 clamped, rounded in the MXCSR mode, taps += round((refVal - y) muQ15 x / sum(x^2))
    saturated to 32 bits (unchanged when sum(x^2) = 0). Status: -8 null pointer, -6 tapsLen < 1, -24 index
    outside 0 ... tapsLen - 1, else 0; nothing changes on failure. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_Direct_32f(Olk32f srcVal, Olk32f refVal, Olk32f* pDstVal, Olk32f* pTaps, int tapsLen, Olk32f mu, Olk32f* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_Direct32f_16s(Olk16s srcVal, Olk16s refVal, Olk16s* pDstVal, Olk32f* pTaps, int tapsLen, Olk32f mu, Olk16s* pDlyLine, int* pDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_DirectQ15_16s(Olk16s srcVal, Olk16s refVal, Olk16s* pDstVal, Olk32s* pTaps, int tapsLen, Olk32s muQ15, Olk16s* pDlyLine, int* pDlyLineIndex);

/* ==== end lms ==== */

/* ==== lmsmr ==== */
typedef struct OlksFIRLMSMRState32s_16s OlksFIRLMSMRState32s_16s;
typedef struct OlksFIRLMSMRState32sc_16sc OlksFIRLMSMRState32sc_16sc;

/** Multi-rate integer LMS state: a record pointing to separately allocated taps (reversed) and a doubled
    line of 2D samples, D = tapsLen * dlyStep + updateDly. pTaps (tapsLen) and pDlyLine (D samples) may be
    null (zeros). Status: -8 ppState null; -6 tapsLen < 1, dlyStep < 1, updateDly < 0, D > 2^31 - 1 or
    dlyLineIndex outside 0 ... D - 1 (*ppState untouched); -9 no memory (*ppState null, nothing kept);
    else 0. Free releases all three blocks of either kind (also through the other name): 0, also for a null
    state; -17 for any other object. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRInitAlloc32s_16s(OlksFIRLMSMRState32s_16s** ppState, const Olk32s* pTaps, int tapsLen, const Olk16s* pDlyLine, int dlyLineIndex, int dlyStep, int updateDly, Olk32s mu);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRInitAlloc32sc_16sc(OlksFIRLMSMRState32sc_16sc** ppState, const Olk32sc* pTaps, int tapsLen, const Olk16sc* pDlyLine, int dlyLineIndex, int dlyStep, int updateDly, Olk32s mu);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRFree32s_16s(OlksFIRLMSMRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRFree32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState);

/** Multi-rate LMS access: SetTaps stores pInTaps reversed (null clears); GetTaps writes the caller's order;
    GetTapsPointer hands out the stored (reversed) taps, owned by the state (either kind); SetDlyLine stores
    the index and copies D samples into both halves (null clears); GetDlyLine writes the index and D samples;
    GetDlyVal writes the sample at (I + U + S - 1 + index) mod D; SetMu stores mu. Status: -8 null pointer,
    -17 other kind, -6 delay index outside 0 ... D - 1, -5 GetDlyVal index outside 0 ... D, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetTaps32s_16s(OlksFIRLMSMRState32s_16s* pState, const Olk32s* pInTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetTaps32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, const Olk32sc* pInTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTaps32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s* pOutTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTaps32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32sc* pOutTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTapsPointer32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s** pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetTapsPointer32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32sc** pTaps);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetDlyLine32s_16s(OlksFIRLMSMRState32s_16s* pState, const Olk16s* pInDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetDlyLine32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, const Olk16sc* pInDlyLine, int dlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyLine32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk16s* pOutDlyLine, int* pOutDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyLine32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk16sc* pOutDlyLine, int* pOutDlyLineIndex);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyVal32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk16s* pOutVal, int index);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRGetDlyVal32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk16sc* pOutVal, int index);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetMu32s_16s(OlksFIRLMSMRState32s_16s* pState, Olk32s mu);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRSetMu32sc_16sc(OlksFIRLMSMRState32sc_16sc* pState, Olk32s mu);

/** Multi-rate LMS filtering, all sums modulo 2^32: PutVal writes val at I and I + D and advances I (0 at D);
    One writes y = sum_j hi(h(j)) x(n - j S), hi(t) = t >> 16 (complex: complex products of the parts);
    OneVal is PutVal then One; UpdateTaps adds x(n - j S - U) s to h(j), s = (mu errVal + 16384) >> 15
    (complex: conj(x) s, s from each part of errVal). Status: -8 null pointer, -17 other kind, else 0. */
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRPutVal32s_16s(Olk16s val, OlksFIRLMSMRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRPutVal32sc_16sc(Olk16sc val, OlksFIRLMSMRState32sc_16sc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROne32s_16s(Olk32s* pDstVal, OlksFIRLMSMRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROne32sc_16sc(Olk32sc* pDstVal, OlksFIRLMSMRState32sc_16sc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROneVal32s_16s(Olk16s val, Olk32s* pDstVal, OlksFIRLMSMRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMROneVal32sc_16sc(Olk16sc val, Olk32sc* pDstVal, OlksFIRLMSMRState32sc_16sc* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRUpdateTaps32s_16s(Olk32s errVal, OlksFIRLMSMRState32s_16s* pState);
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSMRUpdateTaps32sc_16sc(Olk32sc errVal, OlksFIRLMSMRState32sc_16sc* pState);

/* ==== end lmsmr ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_ADAPTIVE_H */
