/* Fast Fourier transforms of power-of-two length: specifications and complex single-precision
   transforms. */
#ifndef OLKS_FFT_H
#define OLKS_FFT_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque specifications, one per form; each is made by its InitAlloc and released by its Free. */
typedef struct OlksFFTSpec_C_32fc OlksFFTSpec_C_32fc;
typedef struct OlksFFTSpec_C_32f  OlksFFTSpec_C_32f;
typedef struct OlksFFTSpec_R_32f  OlksFFTSpec_R_32f;

/* ==== fft ==== */
/** Specification of an FFT of N = 2^order points (the real form: N real samples), 0 <= order <= 30.
    flag chooses the normalisation: 1 forward results times 1/N, 2 inverse results times 1/N, 4 both
    times 1/sqrt(N) (rounded to single precision), 8 none; hint is stored and not read. The tables come
    from one 16-byte aligned block each; every transform of the specification may run concurrently with
    the others when each call has its own work buffer (or none).
    Statuses, in this order: -8 null ppSpec, -15 order outside 0..30, -9 memory (a block of more than
    2^31 - 1 bytes counts as memory short), -16 flag not 1, 2, 4 or 8 (the half-built specification is
    released). On failure nothing is stored through ppSpec. */
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32fc(OlksFFTSpec_C_32fc** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32f(OlksFFTSpec_C_32f** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_32f(OlksFFTSpec_R_32f** ppSpec, int order, int flag, OlkAlgorithmHint hint);

/** Releases a specification made by the matching InitAlloc and all its tables.
    Statuses: -8 null pSpec, -17 a specification of another form (nothing is released). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32fc(OlksFFTSpec_C_32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32f(OlksFFTSpec_C_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_32f(OlksFFTSpec_R_32f* pSpec);

/** *pSize = bytes of work buffer a transform of the specification uses, 16 bytes of alignment slack
    included (0 for orders 0 to 3). Statuses: -8 null pSpec or pSize, -17 another form. */
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32fc(const OlksFFTSpec_C_32fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32f(const OlksFFTSpec_C_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_32f(const OlksFFTSpec_R_32f* pSpec, int* pSize);

/** Complex FFT of N = 2^order points: forward X[k] = sum_n x[n] exp(-2 pi i nk/N), inverse the same
    sum with exp(+2 pi i nk/N), each then multiplied by the specification's factor when its flag
    normalises that direction. The _32f forms take real and imaginary parts in separate arrays (each
    pair judged on its own for in place). pSrc may equal pDst (in place); partial overlap is not
    supported. pBuffer may be null (the call then allocates its own) or hold the GetBufSize bytes; it
    is used from its first 16-byte boundary. No pointer needs more than its element's alignment.
    Statuses, in this order: -8 null pSpec, -17 another form, -8 any null data pointer, -9 no memory
    for the work buffer (nothing written). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer);
/* ==== end fft ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_FFT_H */
