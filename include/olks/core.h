/* Core services and basic vector operations: status texts, memory, queries, copy and fill,
   conversions, rearrangement, complex helpers, logic, shifts, companding. */
#ifndef OLKS_CORE_H
#define OLKS_CORE_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== support ==== */
/* Status text of any code ("Unknown Status Code" for codes the table lacks); never null, constant. */
OLKS_API const char* OLKS_STDCALL olkGetStatusString(OlkStatus code);

/* Blocks of len elements aligned to 32 bytes; null when len < 1 or memory is short. */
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
/* Releases a block of any of the allocators; ignores null. */
OLKS_API void OLKS_STDCALL olksFree(void* ptr);

/* ==== end support ==== */



/* ==== copy ==== */
/* Copy (overlap-safe), move, zero and fill; -8 for a null pointer, then -6 for len < 1. */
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

OLKS_API OlkStatus OLKS_STDCALL olksZero_8u(Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_16s(Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_32f(Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_16sc(Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_64f(Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_32fc(Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksZero_64fc(Olk64fc* pDst, int len);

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
/* Bitwise logic of unsigned vectors; -8 for a null pointer, then -6 for len < 1. The 32-bit forms accept
   overlapping vectors and store the result of the one-element-at-a-time loop in increasing order. */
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

OLKS_API OlkStatus OLKS_STDCALL olksNot_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u(const Olk32u* pSrc, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u_I(Olk32u* pSrcDst, int len);

/* ==== end logic ==== */



/* ==== shift ==== */
/* Shifts by val bits: left logical (no saturation), right logical for unsigned and arithmetic for signed
   types; a count of at least the width shifts every bit out. -8, then -6 for len < 1, then -32 for
   val < 0. */
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u(const Olk8u* pSrc, int val, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u(const Olk16u* pSrc, int val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s(const Olk16s* pSrc, int val, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s(const Olk32s* pSrc, int val, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u_I(int val, Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u_I(int val, Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s_I(int val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s_I(int val, Olk32s* pSrcDst, int len);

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
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc_I(Olk16sc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc_I(Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_16sc(const Olk16sc* pSrc, Olk16s* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_32fc(const Olk32fc* pSrc, Olk32f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksImag_64fc(const Olk64fc* pSrc, Olk64f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, Olk16s* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, Olk32f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, Olk64f* pDstIm, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_16s(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16sc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64fc* pDst, int len);
/* ==== end cplx ==== */



/* ==== law ==== */
/* G.711 companding. Single-precision linear values are fractions of full scale (1.0 is 32768);
   encoding clips, rounding half away from zero under the caller's rounding mode. */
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
/* Conversions between element types; -8 for a null pointer, then -6 for len < 1. rndMode 1 rounds to
   nearest-even, any other value toward zero; scale factors are never rejected (clamped where stated). */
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
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8s_Sfs(const Olk32f* pSrc, Olk8s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8u_Sfs(const Olk32f* pSrc, Olk8u* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16s_Sfs(const Olk32f* pSrc, Olk16s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16u_Sfs(const Olk32f* pSrc, Olk16u* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f32s_Sfs(const Olk32f* pSrc, Olk32s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32s_Sfs(const Olk64f* pSrc, Olk32s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_8s16s(const Olk8s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32s(const Olk16s* pSrc, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s(const Olk32s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f64f(const Olk32f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32f(const Olk64f* pSrc, Olk32f* pDst, int len);

/* ==== end convert ==== */



/* ==== conv24 ==== */
/* Packed 3-byte integers. Widening is exact; narrowing scales by 2^-scaleFactor, rounds half to even
   and saturates (scale factors are clamped, never rejected); a NaN gives the lower bound. */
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
/* Half precision. To 32f exact (a NaN keeps its fraction in the top bits, signalling stays signalling).
   rndMode 1 rounds to nearest, ties to even; every other value rounds toward zero. */
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f32f(const Olk16f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s16f(const Olk16s* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16f(const Olk32f* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode);
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f16s_Sfs(const Olk16f* pSrc, Olk16s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor);

/* ==== end half ==== */



/* ==== swap ==== */
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u(const Olk32u* pSrc, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u_I(Olk32u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u(const Olk8u* pSrc, Olk8u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u(const Olk16u* pSrc, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u_I(Olk8u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u_I(Olk16u* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksJoin_32f16s_D2L(const Olk32f** pSrc, int nChannels, int chanLen, Olk16s* pDst);
/* ==== end swap ==== */



/* ==== query ==== */
/* The constant version record (the same address on every call; do not change or free it). */
OLKS_API const OlkLibraryVersion* OLKS_STDCALL olksGetLibVersion(void);
/* Processor class from CPUID; olkCpuUnidentified for other vendors and families. */
OLKS_API OlkCpuType OLKS_STDCALL olkGetCpuType(void);
/* The time-stamp counter, read once without serialising. */
OLKS_API uint64_t OLKS_STDCALL olkGetCpuClocks(void);
/* Declined in this build: both return olkStatusCpuNotSupported, read no argument and change nothing. */
OLKS_API OlkStatus OLKS_STDCALL olkSetFlushToZero(int value, Olk32u* pUMask);
OLKS_API OlkStatus OLKS_STDCALL olkSetDenormAreZeros(int value);

/* ==== end query ==== */



OLKS_EXTERN_C_END

#endif /* OLKS_CORE_H */
