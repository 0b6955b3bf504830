/** @file
   Discrete Fourier transforms of any length: specifications and transforms, single and double
   precision, complex (interleaved and in separate arrays), real (Perm, Pack, CCS) and out-of-order.

   Threads: a specification is only read by the transforms: any number of threads may run transforms of one
   specification at once, each call with its own work buffer (or none). Transforms run in the calling
   thread.
   Memory (single precision, length N): powers of two as the FFT (about 9 N bytes complex); mixed radix
   about 13 N (N = 100,000: 1.3 MiB) and a work buffer of about 12 N; chirp-z about 20 M bytes and a work
   buffer of about 8 M, M the power of two at or above 2N - 1 (N = 1,000,003: 42 and 16 MiB). */
#ifndef OLKS_DFT_H
#define OLKS_DFT_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque specifications, one per form; each is made by its InitAlloc and released by its Free. */
typedef struct OlksDFTSpec_C_32fc OlksDFTSpec_C_32fc;
typedef struct OlksDFTSpec_C_32f  OlksDFTSpec_C_32f;
typedef struct OlksDFTSpec_R_32f  OlksDFTSpec_R_32f;
typedef struct OlksDFTOutOrdSpec_C_32fc OlksDFTOutOrdSpec_C_32fc;
typedef struct OlksDFTSpec_C_64fc OlksDFTSpec_C_64fc;
typedef struct OlksDFTSpec_C_64f  OlksDFTSpec_C_64f;
typedef struct OlksDFTSpec_R_64f  OlksDFTSpec_R_64f;
typedef struct OlksDFTOutOrdSpec_C_64fc OlksDFTOutOrdSpec_C_64fc;
typedef struct OlksDFTSpec_C_16sc OlksDFTSpec_C_16sc;
typedef struct OlksDFTSpec_C_16s  OlksDFTSpec_C_16s;
typedef struct OlksDFTSpec_R_16s  OlksDFTSpec_R_16s;

/* ==== dft specifications ==== */
/** Specification of a DFT of len = N points (the real forms: N real samples), N >= 1. flag chooses the
    normalisation: 1 forward results times 1/N, 2 inverse results times 1/N, 4 both times 1/sqrt(N)
    (rounded to the form's precision), 8 none; hint is passed on to the inner power-of-two FFT. The plan
    is chosen here: N <= 4 small kernels; a power of two the FFT of the same form; a length whose prime
    factors are all at most 150 (and which is not prime) mixed radix; other lengths above 150 (real odd
    lengths: above 180) chirp-z through power-of-two FFTs; the rest direct evaluation. Even real lengths
    run the complex plan of N/2 points and recombine. An out-of-order specification leaves its spectrum
    in the mixed-radix plan's digit-reversed order only for mixed-radix lengths above 2000 (single) or
    5000 (double); otherwise it transforms in natural order. Every transform of a specification may run
    concurrently with the others when each call has its own work buffer (or none).
    Statuses, in this order: -8 null ppSpec, -6 len < 1, -9 memory (also a table or work buffer of more
    than 2^31 - 1 bytes), -16 flag not 1, 2, 4 or 8 (the block is released), the status of a failed inner
    FFT construction, -9999 a plan this build cannot run. On failure nothing is stored through ppSpec. */
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_32fc(OlksDFTSpec_C_32fc** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_32f(OlksDFTSpec_C_32f** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_32f(OlksDFTSpec_R_32f** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInitAlloc_C_32fc(OlksDFTOutOrdSpec_C_32fc** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_64fc(OlksDFTSpec_C_64fc** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_64f(OlksDFTSpec_C_64f** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_64f(OlksDFTSpec_R_64f** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInitAlloc_C_64fc(OlksDFTOutOrdSpec_C_64fc** ppSpec, int len, int flag, OlkAlgorithmHint hint);

/** Releases a specification made by the matching InitAlloc with all its tables and inner FFT
    specifications. Statuses: -8 null pSpec, -17 a specification of another form (nothing released). */
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_32fc(OlksDFTSpec_C_32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_32f(OlksDFTSpec_C_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_32f(OlksDFTSpec_R_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFree_C_32fc(OlksDFTOutOrdSpec_C_32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_64fc(OlksDFTSpec_C_64fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_64f(OlksDFTSpec_C_64f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_64f(OlksDFTSpec_R_64f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFree_C_64fc(OlksDFTOutOrdSpec_C_64fc* pSpec);

/** *pSize = bytes of work buffer a transform of the specification uses, 16 bytes of alignment slack
    included (0: none; N <= 4 never needs one; a power of two needs what its FFT needs; direct complex
    8N + 16 single, 16N + 16 double; direct real odd N 4N + 16 and 8N + 16).
    Statuses: -8 null pSpec or pSize, -17 another form (nothing written). */
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_32fc(const OlksDFTSpec_C_32fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_32f(const OlksDFTSpec_C_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_32f(const OlksDFTSpec_R_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdGetBufSize_C_32fc(const OlksDFTOutOrdSpec_C_32fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_64fc(const OlksDFTSpec_C_64fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_64f(const OlksDFTSpec_C_64f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_64f(const OlksDFTSpec_R_64f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdGetBufSize_C_64fc(const OlksDFTOutOrdSpec_C_64fc* pSpec, int* pSize);
/* ==== end dft specifications ==== */

/* ==== dft complex ==== */
/** Complex DFT of N points: forward X[k] = sum_n x[n] exp(-2 pi i nk/N), inverse the same sum with
    exp(+2 pi i nk/N), each then multiplied by the specification's factor when its flag normalises that
    direction. The _32f and _64f forms take real and imaginary parts in separate arrays. The out-of-order
    forward leaves X in the plan's digit-reversed order when the specification keeps that order (mixed
    radix above 2000 points single, 5000 double), and its inverse takes that order and returns natural
    order; otherwise they equal the in-order transforms. pSrc may equal pDst (in place; split forms
    pairwise). pBuffer may be null (the call then allocates its own when the plan needs one) or hold the
    GetBufSize bytes; it is used from its first 16-byte boundary. Every pointer may sit at any byte
    address: a call with a vector off its element's alignment runs on element-aligned copies of its
    vectors (the same results; -9 when no memory for them). Statuses, in this order: -8 null pSpec, -17
    another form (an out-of-order specification is another form), -8 any null data pointer, -9 no
    memory for the work buffer or the copies (nothing written), the status of a failing inner FFT (the destination may then be partly written). */
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksDFTSpec_C_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksDFTSpec_C_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTOutOrdSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTOutOrdSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTSpec_C_64fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTSpec_C_64fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksDFTSpec_C_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksDFTSpec_C_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTOutOrdSpec_C_64fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTOutOrdSpec_C_64fc* pSpec, Olk8u* pBuffer);
/* ==== end dft complex ==== */

/* ==== dft real ==== */
/** Real DFT of N samples: X[k] = sum_n x[n] exp(-2 pi i nk/N) for k = 0..N/2 in the packed layouts
    (R_k = Re X[k], I_k = Im X[k]): Perm R_0, R_N/2 (even N), R_1, I_1, ... (N values); Pack R_0, R_1,
    I_1, ..., R_N/2 (even N) (N values; for odd N the same as Perm); CCS R_0, 0, R_1, I_1, ..., with
    R_N/2, 0 for even N (N + 2 values for even N, N + 1 for odd N). The inverse forms compute
    x[n] = sum over the full conjugate-symmetric spectrum of X[k] exp(+2 pi i nk/N) (CCS: the imaginary
    parts of frequency 0 and N/2 are not read). Results are multiplied by the specification's factor when
    its flag normalises the direction. pSrc may equal pDst (a CCS forward in place needs the CCS length).
    Buffer and statuses as the complex transforms: -8 null pSpec, -17 another form, -8 null pSrc or pDst,
    -9 no memory for the work buffer or the copies, the status of a failing inner FFT (the Pack or CCS
    reordering of a forward result still runs). Pointers at any byte address as the complex transforms
    (the CCS inverse copies only the values it reads). */
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer);
/* ==== end dft real ==== */

/* ==== dft 16s ==== */
/** Specification of a 16-bit DFT of len = N points (real form: N samples), N >= 1. It owns a
    single-precision DFT specification of the same form and length made with the caller's flag and
    hint 1 (hint is stored, not read); length 1 owns none and accepts any flag. *pSize of GetBufSize: 0
    for N = 1, else 8N + 16 (complex forms) or 4N + 24 (real form) plus the inner specification's size.
    Statuses: InitAlloc -8 null ppSpec, -6 len < 1, -9 memory (also a work size above 2^31 - 1 bytes),
    then the inner constructor's status (-16 bad flag, -9999 a plan this build cannot run), nothing
    stored on failure; Free -8, -17; GetBufSize -8 null pSpec or pSize, -17. */
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_16sc(OlksDFTSpec_C_16sc** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_16s(OlksDFTSpec_C_16s** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_16s(OlksDFTSpec_R_16s** ppSpec, int len, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_16sc(OlksDFTSpec_C_16sc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_16s(OlksDFTSpec_C_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_16s(OlksDFTSpec_R_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_16sc(const OlksDFTSpec_C_16sc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_16s(const OlksDFTSpec_C_16s* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_16s(const OlksDFTSpec_R_16s* pSpec, int* pSize);

/** 16-bit DFT: forward X[k] = sum_n x[n] exp(-2 pi i nk/N), inverse the same sum with exp(+2 pi i nk/N),
    computed in single precision (complex, or real to and from Perm, Pack and CCS of N + 2 values for
    even N, N + 1 for odd N), times the flag's normalisation and 2^-scaleFactor, rounded to nearest
    even and saturated to -32768..32767. N = 1 gives the value
    shifted right by scaleFactor with rounding half up (5 at scaleFactor 1 gives 3, -5 gives -2) for
    every direction and flag; the CCS forward then writes a 0 after it. Sources may equal destinations.
    pBuffer may be null or hold the GetBufSize bytes (used from its first 16-byte boundary). Pointers at
    any byte address as the float forms. Statuses, in this order: -8 null pSpec, -17 another form, -8
    any null data pointer, -9 no memory for the work buffer or the copies, the inner transform's status
    (destination unwritten). */
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksDFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksDFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksDFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksDFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
/* ==== end dft 16s ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_DFT_H */
