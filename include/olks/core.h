/** @file
   Core services and basic vector operations: status texts, memory, queries, copy and fill,
   conversions, rearrangement, complex helpers, logic, shifts, companding.

   Conventions of every vector function here, unless its family comment says otherwise:
   - len counts elements (complex elements for complex types); the function returns an OlkStatus:
     0 success, negative an error (nothing is written), positive a warning (the result is written).
   - Checks, the first failure deciding: a null pointer gives -8 (olkStatusNullPointer), then
     len < 1 gives -6 (olkStatusBadDataSize).
   - In-place forms (_I) read and overwrite pSrcDst. Other overlaps of a destination with a source
     give unspecified results unless the family says otherwise.
   - Every vector may sit at any byte address; alignment only selects faster paths. */
#ifndef OLKS_CORE_H
#define OLKS_CORE_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== support ==== */
/** Status text: the constant text of any code, "Unknown Status Code" for a code the table lacks.
    Never null; the caller must neither change nor free it. */
OLKS_API const char* OLKS_STDCALL olkGetStatusString(OlkStatus code);

/** Aligned memory: a block of len elements of the name's type whose address is a multiple of 32
    bytes (the byte size is formed in 64 bits), or null when len < 1 or memory is short. Release it with
    olksFree. */
OLKS_API Olk8u*   OLKS_STDCALL olksMalloc_8u(int len);
OLKS_API Olk8s*   OLKS_STDCALL olksMalloc_8s(int len);
OLKS_API Olk16u*  OLKS_STDCALL olksMalloc_16u(int len);
OLKS_API Olk16s*  OLKS_STDCALL olksMalloc_16s(int len);
OLKS_API Olk8sc*  OLKS_STDCALL olksMalloc_8sc(int len);
OLKS_API Olk32u*  OLKS_STDCALL olksMalloc_32u(int len);
OLKS_API Olk32s*  OLKS_STDCALL olksMalloc_32s(int len);
OLKS_API Olk32f*  OLKS_STDCALL olksMalloc_32f(int len);
OLKS_API Olk16sc* OLKS_STDCALL olksMalloc_16sc(int len);
OLKS_API Olk64s*  OLKS_STDCALL olksMalloc_64s(int len);
OLKS_API Olk64f*  OLKS_STDCALL olksMalloc_64f(int len);
OLKS_API Olk32sc* OLKS_STDCALL olksMalloc_32sc(int len);
OLKS_API Olk32fc* OLKS_STDCALL olksMalloc_32fc(int len);
OLKS_API Olk64sc* OLKS_STDCALL olksMalloc_64sc(int len);
OLKS_API Olk64fc* OLKS_STDCALL olksMalloc_64fc(int len);
/** Releases a block from any olksMalloc_* (element types play no part); null is ignored. Returns
    nothing. */
OLKS_API void OLKS_STDCALL olksFree(void* ptr);

/* ==== end support ==== */



/* ==== copy ==== */
/** Copy and move: pDst[k] = pSrc[k] for k < len, bit for bit. Both accept overlapping vectors and
    store the source as it was before the call (a copy onto itself changes nothing). Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksCopy_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCopy_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

OLKS_API OlkStatus OLKS_STDCALL olksMove_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMove_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);

/** Zero: pDst[k] = 0 (all bits clear) for k < len. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksZero_8u(Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_16s(Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_32f(Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_16sc(Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_64f(Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_32fc(Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_64fc(Olk64fc* pDst, int len);

/** Set: pDst[k] = val for k < len, the value's exact bits, except that the double-precision sets
    (olksSet_64f, olksSet_64fc) store a signalling NaN quiet (quiet bit set, payload kept).
    Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksSet_8u(Olk8u val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_16s(Olk16s val, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_16sc(Olk16sc val, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_32s(Olk32s val, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_32f(Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_32fc(Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_32sc(Olk32sc val, Olk32sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_64s(Olk64s val, Olk64s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_64f(Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_64sc(Olk64sc val, Olk64sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSet_64fc(Olk64fc val, Olk64fc* pDst, int len);

/* ==== end copy ==== */



/* ==== logic ==== */
/** Bitwise AND, OR and exclusive OR (op): And/Or/Xor: pDst[k] = pSrc1[k] op pSrc2[k];
    AndC/OrC/XorC: pDst[k] = pSrc[k] op val; the _I forms: pSrcDst[k] = pSrc[k] op pSrcDst[k] and
    pSrcDst[k] = pSrcDst[k] op val. The 8- and 16-bit forms take a destination that is a source or lies
    apart from it; the 32-bit forms take any overlap and store what the one-element-at-a-time loop in
    increasing index order stores. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksAndC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAndC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAndC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAndC_8u_I(Olk8u val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAndC_16u_I(Olk16u val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAndC_32u_I(Olk32u val, Olk32u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAnd_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len);

OLKS_API OlkStatus OLKS_STDCALL olksOrC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOrC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOrC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOrC_8u_I(Olk8u val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOrC_16u_I(Olk16u val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOrC_32u_I(Olk32u val, Olk32u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksOr_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len);

OLKS_API OlkStatus OLKS_STDCALL olksXorC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXorC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXorC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXorC_8u_I(Olk8u val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXorC_16u_I(Olk16u val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXorC_32u_I(Olk32u val, Olk32u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksXor_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len);

/** Bitwise NOT: pDst[k] = ~pSrc[k] (in place: pSrcDst[k] = ~pSrcDst[k]); it is XorC with the
    all-ones constant, with that form's checks and overlap rule. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksNot_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u(const Olk32u* pSrc, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u_I(Olk32u* pSrcDst, int len);

/* ==== end logic ==== */



/* ==== shift ==== */
/** Left shift: pDst[k] = pSrc[k] << val (in place: pSrcDst[k] <<= val), logical for every type:
    bits leave at the top, no saturation (the 16s forms shift the 16-bit pattern). A count of at least
    the width stores 0. Statuses: 0; -8; -6 (len < 1); then -32 (olkStatusNegativeShift) for val < 0. */
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u(const Olk8u* pSrc, int val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u(const Olk16u* pSrc, int val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s(const Olk16s* pSrc, int val, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s(const Olk32s* pSrc, int val, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u_I(int val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u_I(int val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s_I(int val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s_I(int val, Olk32s* pSrcDst, int len);

/** Right shift: pDst[k] = pSrc[k] >> val (in place: pSrcDst[k] >>= val), logical for the unsigned
    types, arithmetic (copies of the sign bit) for the signed ones. A count of at least the width
    stores 0 (unsigned) or the shift by width - 1 (signed). Statuses: 0; -8; -6; then -32 for val < 0. */
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_8u(const Olk8u* pSrc, int val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16u(const Olk16u* pSrc, int val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16s(const Olk16s* pSrc, int val, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_32s(const Olk32s* pSrc, int val, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_8u_I(int val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16u_I(int val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16s_I(int val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_32s_I(int val, Olk32s* pSrcDst, int len);

/* ==== end shift ==== */



/* ==== cplx ==== */
/** Conjugate: pDst[k] = (pSrc[k].re, -pSrc[k].im); in place the same on pSrcDst. The 16-bit
    imaginary part is negated with saturation (-(-32768) gives 32767). Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc_I(Olk64fc* pSrcDst, int len);
/** Conjugate and reverse: pDst[len-1-k] = conjugate of pSrc[k], as olksConj. The two vectors must not
    overlap; they may touch (pDst == pSrc + len or pSrc == pDst + len). Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
/** Parts of a complex vector: Real: pDstRe[k] = pSrc[k].re; Imag: pDstIm[k] = pSrc[k].im;
    CplxToReal: both. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_16sc(const Olk16sc* pSrc, Olk16s* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_32fc(const Olk32fc* pSrc, Olk32f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_64fc(const Olk64fc* pSrc, Olk64f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, Olk16s* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, Olk32f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, Olk64f* pDstIm, int len);
/** Complex vector from parts: pDst[k] = (pSrcRe[k], pSrcIm[k]). One source may be null: that part
    is stored as zero. Checks: pDst null -8, then len < 1 -6, then both sources null -8. */
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_16s(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64fc* pDst, int len);
/* Signalling NaNs: the double-precision forms (every part they copy or negate) and the negated
   single-precision imaginary parts store a signalling NaN quiet with its payload kept; every other part
   moves as its bits. */
/* ==== end cplx ==== */



/* ==== law ==== */
/** G.711 companding, pDst[k] = f(pSrc[k]): ALawToLin and MuLawToLin decode 8-bit codes, LinToALaw and
    LinToMuLaw encode, ALawToMuLaw and MuLawToALaw transcode. 16-bit linear values are full scale;
    single-precision ones are fractions of it (v / 32768, exact when decoding). Encoding a single
    multiplies by 32768, clips above 32767 and below -32768 (a NaN too), and otherwise rounds half away
    from zero (adding +-0.5 under the caller's rounding mode, then truncating). Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksALawToLin_8u16s(const Olk8u* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksALawToLin_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToLin_8u16s(const Olk8u* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToLin_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLinToALaw_16s8u(const Olk16s* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLinToALaw_32f8u(const Olk32f* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLinToMuLaw_16s8u(const Olk16s* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLinToMuLaw_32f8u(const Olk32f* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksALawToMuLaw_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMuLawToALaw_8u(const Olk8u* pSrc, Olk8u* pDst, int len);

/* ==== end law ==== */



/* ==== convert ==== */
/** Integer to floating point: pDst[k] = pSrc[k], exact, except that 32s -> 32f rounds by the
    caller's MXCSR. The _Sfs forms store pSrc[k] * 2^-scaleFactor, with the scale factor clamped so
    that every product stays exact: 16s32f [-112, 126], 32s32f [-96, 126] (after the rounding to single),
    16s64f [-1008, 1022], 32s64f [-992, 1022]. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_8s32f(const Olk8s* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32f(const Olk16s* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16u32f(const Olk16u* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s32f(const Olk32s* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s64f(const Olk32s* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32f_Sfs(const Olk16s* pSrc, Olk32f* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s32f_Sfs(const Olk32s* pSrc, Olk32f* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s64f_Sfs(const Olk16s* pSrc, Olk64f* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s64f_Sfs(const Olk32s* pSrc, Olk64f* pDst, int len, int scaleFactor);
/** Floating point to integer: pDst[k] = pSrc[k] * 2^-scaleFactor, rounded by rndMode (1: to
    nearest, ties to even; every other value: toward zero) and saturated to the destination type;
    +Inf gives the maximum, -Inf the minimum. A NaN gives 127 (8s), 255 (8u), 32767 (16s), 0 (16u),
    +-2147483647/-2147483648 by its sign bit (32f32s) and -2147483648 (64f32s). No scale factor or
    rounding mode is rejected; the caller's MXCSR is given back unchanged, flags included.
    Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8s_Sfs(const Olk32f* pSrc, Olk8s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8u_Sfs(const Olk32f* pSrc, Olk8u* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16s_Sfs(const Olk32f* pSrc, Olk16s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16u_Sfs(const Olk32f* pSrc, Olk16u* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f32s_Sfs(const Olk32f* pSrc, Olk32s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32s_Sfs(const Olk64f* pSrc, Olk32s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
/** Between integer widths and precisions: 8s16s and 16s32s sign-extend; 32s16s saturates;
    32s16s_Sfs stores pSrc[k] * 2^-scaleFactor rounded half to even and saturated (no scale factor is
    rejected); 32f64f is exact (a signalling NaN becomes quiet); 64f32f clamps to the finite single
    range (a NaN gives -FLT_MAX), then rounds by the caller's MXCSR. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_8s16s(const Olk8s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32s(const Olk16s* pSrc, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s(const Olk32s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f64f(const Olk32f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32f(const Olk64f* pSrc, Olk32f* pDst, int len);

/* ==== end convert ==== */



/* ==== conv24 ==== */
/** Packed 24-bit integers (3 bytes, least significant first, no padding). Widening (24s32s, 24u32u,
    24s32f, 24u32f) is exact. Narrowing stores pSrc[k] * 2^-scaleFactor rounded half to even, whatever
    the caller's rounding mode, and saturated to [-8388608, 8388607] or [0, 16777215]; a NaN gives the
    lower bound. Scale factors are clamped, never rejected: integer sources treat |scaleFactor| beyond
    31 as 31, single-precision ones hold it to [-127, 127]. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24s32s(const Olk24s* pSrc, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24u32u(const Olk24u* pSrc, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24s32f(const Olk24s* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24u32f(const Olk24u* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s24s_Sfs(const Olk32s* pSrc, Olk24s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32u24u_Sfs(const Olk32u* pSrc, Olk24u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f24s_Sfs(const Olk32f* pSrc, Olk24s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f24u_Sfs(const Olk32f* pSrc, Olk24u* pDst, int len, int scaleFactor);

/* ==== end conv24 ==== */



/* ==== half ==== */
/** Half precision (Olk16f, IEEE binary16). 16f32f is exact (a NaN keeps its fraction in the top
    bits; a signalling NaN stays signalling). 16s16f and 32f16f round by rndMode (1: to nearest, ties to
    even; every other value: toward zero); 32f16f rounds a value below 2^-14 twice and flushes it under
    the caller's flush-to-zero. 16f16s_Sfs stores pSrc[k] * 2^-scaleFactor rounded by rndMode and
    saturated to 16 bits. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f32f(const Olk16f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s16f(const Olk16s* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16f(const Olk32f* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f16s_Sfs(const Olk16f* pSrc, Olk16s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);

/* ==== end half ==== */



/* ==== swap ==== */
/** Byte swap: the bytes of each element in reverse order (16u, 32u); SwapBytes_24u exchanges bytes 0
    and 2 of each 3-byte element of byte vectors of 3 * len bytes. Overlapping vectors that are not the
    same store what the forward element loop stores. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u(const Olk32u* pSrc, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u_I(Olk32u* pSrcDst, int len);
/** Flip: pDst[k] = pSrc[len-1-k]; in place, elements k and len-1-k are exchanged (an odd length's
    middle element stays). Out of place the vectors must not overlap (they may touch). The 64-bit flips
    store a signalling NaN quiet; the others move bits. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f_I(Olk64f* pSrcDst, int len);
/** Join: pDst[j*nChannels + c] = pSrc[c][j] for j < chanLen, each sample rounded to nearest (ties to
    even, whatever the caller's rounding mode) and saturated to 16 bits (a NaN gives 32767). Checks:
    pDst null -8, then nChannels or chanLen < 1 -6, then pSrc or any channel pointer null -8. */
OLKS_API OlkStatus OLKS_STDCALL olksJoin_32f16s_D2L(const Olk32f** pSrc, int nChannels, int chanLen, Olk16s* pDst);
/* ==== end swap ==== */



/* ==== query ==== */
/** The library's constant version record: the same address on every call; do not change or free it.
    Its fields are fixed by this function, not taken from the package version. */
OLKS_API const OlkLibraryVersion* OLKS_STDCALL olksGetLibVersion(void);
/** Processor class from CPUID; olkCpuUnidentified for other vendors and families. */
OLKS_API OlkCpuType OLKS_STDCALL olkGetCpuType(void);
/** The processor's time-stamp counter, read once without serialising. */
OLKS_API uint64_t OLKS_STDCALL olkGetCpuClocks(void);
/** Denormal modes: declined in this build. Both return -9998 (olkStatusCpuNotSupported), read no
    argument and change no floating-point state. */
OLKS_API OlkStatus OLKS_STDCALL olkSetFlushToZero(int value, Olk32u* pUMask);
OLKS_API OlkStatus OLKS_STDCALL olkSetDenormAreZeros(int value);

/* ==== end query ==== */



OLKS_EXTERN_C_END

#endif /* OLKS_CORE_H */
