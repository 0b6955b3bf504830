/* Vector arithmetic: element-wise and vector-constant add, subtract, multiply, divide, add-product,
   square, absolute value and normalisation. */
#ifndef OLKS_ARITH_H
#define OLKS_ARITH_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== iadd ==== */
OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_8u16u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_I(Olk16s val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor);

/* ==== end iadd ==== */



/* ==== isub ==== */
OLKS_API OlkStatus OLKS_STDCALL olksSub_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_I(Olk16s val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor);

/* ==== end isub ==== */



/* ==== addprod ==== */

/* ==== end addprod ==== */



/* ==== imul ==== */

/* ==== end imul ==== */



/* ==== fmul ==== */

/* ==== end fmul ==== */



/* ==== fadd ==== */

/* ==== end fadd ==== */



/* ==== fdiv ==== */

/* ==== end fdiv ==== */



/* ==== idiv ==== */

/* ==== end idiv ==== */



/* ==== sqr ==== */

/* ==== end sqr ==== */



/* ==== abs ==== */

/* ==== end abs ==== */



/* ==== normalize ==== */

/* ==== end normalize ==== */



OLKS_EXTERN_C_END

#endif /* OLKS_ARITH_H */
