/* Vector arithmetic: element-wise and vector-constant add, subtract, multiply, divide, add-product,
   square, absolute value and normalisation. */
#ifndef OLKS_ARITH_H
#define OLKS_ARITH_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== iadd ==== */

/* ==== end iadd ==== */



/* ==== isub ==== */

/* ==== end isub ==== */



/* ==== addprod ==== */

/* ==== end addprod ==== */



/* ==== imul ==== */

/* ==== end imul ==== */



/* ==== fmul ==== */
OLKS_API OlkStatus OLKS_STDCALL olksMul_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64f_I(Olk64f val, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_Low_32f16s(const Olk32f* pSrc, Olk32f val, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f16s_Sfs(const Olk32f* pSrc, Olk32f val, Olk16s* pDst, int len, int scaleFactor);
/* ==== end fmul ==== */



/* ==== fadd ==== */
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64f_I(Olk64f val, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64f_I(Olk64f val, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64f_I(Olk64f val, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len);
/* ==== end fadd ==== */



/* ==== fdiv ==== */
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64f_I(Olk64f val, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_32f_I(Olk32f val, Olk32f* pSrcDst, int len);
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
