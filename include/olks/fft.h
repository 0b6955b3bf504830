/** @file
   Fast Fourier transforms of power-of-two length: specifications and complex single-precision
   transforms.

   Threads: a specification is only read by the transforms: any number of threads may run transforms of one
   specification at once, each call with its own work buffer (or none). Transforms run in the calling
   thread.
   Memory (bytes of a specification with its tables, N = 2^order): complex single (C_32fc, C_32f) about 9 N
   (order 20: 9.0 MiB, 24: 145 MiB, 26: 577 MiB), real single about 8.5 N (order 24: 136 MiB), complex
   double (C_64fc, C_64f) about 17 N (order 24: 273 MiB, 26: 1.1 GiB), real double about 16.5 N (order 24:
   264 MiB); work buffers at most 40 KiB. */
#ifndef OLKS_FFT_H
#define OLKS_FFT_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* Opaque specifications, one per form; each is made by its InitAlloc and released by its Free. */
typedef struct OlksFFTSpec_C_32fc OlksFFTSpec_C_32fc;
typedef struct OlksFFTSpec_C_32f  OlksFFTSpec_C_32f;
typedef struct OlksFFTSpec_R_32f  OlksFFTSpec_R_32f;
typedef struct OlksFFTSpec_C_64fc OlksFFTSpec_C_64fc;
typedef struct OlksFFTSpec_C_64f  OlksFFTSpec_C_64f;
typedef struct OlksFFTSpec_R_64f  OlksFFTSpec_R_64f;
typedef struct OlksFFTSpec_C_16sc OlksFFTSpec_C_16sc;
typedef struct OlksFFTSpec_C_16s  OlksFFTSpec_C_16s;
typedef struct OlksFFTSpec_R_16s  OlksFFTSpec_R_16s;

/* ==== fft ==== */
/** Specification of an FFT of N = 2^order points (the real form: N real samples), 0 <= order <= 30.
    flag chooses the normalisation: 1 forward results times 1/N, 2 inverse results times 1/N, 4 both
    times 1/sqrt(N) (rounded to the form's precision), 8 none; hint is stored and not read. The tables come
    from one 16-byte aligned block each; every transform of the specification may run concurrently with
    the others when each call has its own work buffer (or none).
    Statuses, in this order: -8 null ppSpec, -15 order outside 0..30, -9 memory (a block of more than
    2^31 - 1 bytes counts as memory short), -16 flag not 1, 2, 4 or 8 (the half-built specification is
    released). On failure nothing is stored through ppSpec. */
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32fc(OlksFFTSpec_C_32fc** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32f(OlksFFTSpec_C_32f** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_32f(OlksFFTSpec_R_32f** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_64fc(OlksFFTSpec_C_64fc** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_64f(OlksFFTSpec_C_64f** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_64f(OlksFFTSpec_R_64f** ppSpec, int order, int flag, OlkAlgorithmHint hint);

/** Releases a specification made by the matching InitAlloc and all its tables.
    Statuses: -8 null pSpec, -17 a specification of another form (nothing is released). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32fc(OlksFFTSpec_C_32fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32f(OlksFFTSpec_C_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_32f(OlksFFTSpec_R_32f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_64fc(OlksFFTSpec_C_64fc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_64f(OlksFFTSpec_C_64f* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_64f(OlksFFTSpec_R_64f* pSpec);

/** *pSize = bytes of work buffer a transform of the specification uses, 16 bytes of alignment slack
    included (single precision: 0 for orders 0 to 3; double precision: 0 for orders 0 to 9). Statuses: -8 null pSpec or pSize, -17 another form. */
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32fc(const OlksFFTSpec_C_32fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32f(const OlksFFTSpec_C_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_32f(const OlksFFTSpec_R_32f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_64fc(const OlksFFTSpec_C_64fc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_64f(const OlksFFTSpec_C_64f* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_64f(const OlksFFTSpec_R_64f* pSpec, int* pSize);

/** Complex FFT of N = 2^order points: forward X[k] = sum_n x[n] exp(-2 pi i nk/N), inverse the same
    sum with exp(+2 pi i nk/N), each then multiplied by the specification's factor when its flag
    normalises that direction. The _32f and _64f forms take real and imaginary parts in separate arrays (each
    pair judged on its own for in place). pSrc may equal pDst (in place); partial overlap is not
    supported. pBuffer may be null (the call then allocates its own) or hold the GetBufSize bytes; it
    is used from its first 16-byte boundary. Every pointer may sit at any byte address: a call with a
    vector off its element's alignment runs on element-aligned copies of its vectors (the same results;
    -9 when no memory for them). Statuses, in this order: -8 null pSpec, -17 another form, -8 any null
    data pointer, -9 no memory for the work buffer or the copies (nothing written). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksFFTSpec_C_64fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksFFTSpec_C_64fc* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksFFTSpec_C_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksFFTSpec_C_64f* pSpec, Olk8u* pBuffer);

/** Real FFT of N = 2^order samples: X[k] = sum_n x[n] exp(-2 pi i nk/N) for k = 0..N/2 in the packed
    layouts (R_k = Re X[k], I_k = Im X[k]): Perm R_0, R_N/2, R_1, I_1, ..., R_N/2-1, I_N/2-1 (N values);
    Pack R_0, R_1, I_1, ..., R_N/2 (N values); CCS R_0, 0, R_1, I_1, ..., R_N/2, 0 (N + 2 values). The
    inverse forms compute x[n] = sum over the full conjugate-symmetric spectrum of X[k] exp(+2 pi i nk/N)
    (the CCS inverse never reads positions 1 and N + 1). Results are multiplied by the specification's
    factor when its flag normalises the direction. pSrc may equal pDst (a CCS forward in place needs
    N + 2 values). Buffer and statuses as the complex transforms: -8 null pSpec, -17 another form,
    -8 null pSrc or pDst, -9 no memory for the work buffer or the copies. Pointers at any byte address
    as the complex transforms (the CCS inverse copies only the values it reads). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer);
/* ==== end fft ==== */

/* ==== fft 16s ==== */
/** Specification of a 16-bit FFT of N = 2^order points (real form: N samples), 0 <= order <= 30; flag
    as for the float forms (1, 2, 4, 8). Orders 1 to 5 with hint 0 or 1 run in fixed point (Q14 twiddles,
    64-bit intermediates, rounding half up at the end); every other order and hint runs through an owned
    single-precision specification (rounding to nearest even at the end), so the two paths may differ
    in the last bit. *pSize of GetBufSize: 0 at order 0; fixed point 12N + 16 (complex) or 4N + 24 (real);
    otherwise 8N + 16 (complex) or 4N + 24 (real) plus the inner specification's size.
    Statuses: InitAlloc -8 null ppSpec, -15 order outside 0..30, -9 memory (also a work size above
    2^31 - 1 bytes), -16 bad flag (the block is released), the inner constructor's status; Free -8, -17;
    GetBufSize -8 null pSpec or pSize, -17. On failure nothing is stored through ppSpec. */
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_16sc(OlksFFTSpec_C_16sc** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_16s(OlksFFTSpec_C_16s** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_16s(OlksFFTSpec_R_16s** ppSpec, int order, int flag, OlkAlgorithmHint hint);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_16sc(OlksFFTSpec_C_16sc* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_16s(OlksFFTSpec_C_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_16s(OlksFFTSpec_R_16s* pSpec);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_16sc(const OlksFFTSpec_C_16sc* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_16s(const OlksFFTSpec_C_16s* pSpec, int* pSize);
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_16s(const OlksFFTSpec_R_16s* pSpec, int* pSize);

/** 16-bit FFT: forward X[k] = sum_n x[n] exp(-2 pi i nk/N), inverse the same sum with exp(+2 pi i nk/N)
    (complex, or real to and from the Perm, Pack and CCS layouts of the float forms, CCS N + 2 values),
    times the flag's normalisation and 2^-scaleFactor, rounded and saturated to -32768..32767 (complex
    parts separately). Order 0 gives the value shifted right by scaleFactor, rounding half up
    (5 at scaleFactor 1 gives 3, -5 gives -2); the CCS forward then writes a 0 after it. The CCS inverse
    never reads positions 1 and N + 1. Sources may equal destinations. pBuffer may be null or hold the
    GetBufSize bytes (used from its first 16-byte boundary). Pointers at any byte address as the float
    forms. Statuses, in this order: -8 null pSpec, -17 another form, -8 any null data pointer, -9 no
    memory for the work buffer or the copies, the inner transform's status (destination unwritten). */
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksFFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksFFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksFFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksFFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer);
/* ==== end fft 16s ==== */

/* ==== packed spectra ==== */
/** Full spectrum of N = len points from a packed half spectrum (CCS: floor(N/2) + 1 complex elements;
    Pack, Perm: N values of the part type, read from the start of the vector): pDst[k] = X[k] for
    k <= N/2, pDst[N - k] = conj(pDst[k]) for 0 < k < N/2. Pack and Perm give X[0] (and X[N/2] for even
    N) a zero imaginary part; CCS copies them as stored. 16-bit conjugates saturate (-32768 gives
    32767). The _I forms expand in place (the vector holds N complex elements). Statuses: -8 null
    pointer, -6 len < 1. */
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_64fc_I(Olk64fc* pSrcDst, int len);

/** Product of two packed spectra of N = len values in the Pack or Perm layout: the real bins
    (position 0; for even N position N - 1 of Pack, 1 of Perm) multiply as reals, every other pair
    (a, b)(c, d) as (a*c - b*d, a*d + b*c), each product and sum rounded once; MulPackConj multiplies
    by the conjugate of its second operand, (a*c + b*d, b*c - a*d). pDst = pSrc1 * pSrc2; the _I
    forms pSrcDst = pSrc * pSrcDst. 16-bit forms: the exact integer result times 2^-scaleFactor,
    rounded down, saturated to -32768..32767. Statuses: -8 null pointer, -6 len < 1. */
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulPackConj_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulPackConj_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
/* ==== end packed spectra ==== */

OLKS_EXTERN_C_END

#endif /* OLKS_FFT_H */
