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
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pSrcDst, int len);
/* ==== end addprod ==== */



/* ==== imul ==== */
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u16u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_I(Olk16s val, Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16u16s_Sfs(const Olk16u* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s32sc_Sfs(const Olk32s* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s32sc_ISfs(const Olk32s* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMul_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor);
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
OLKS_API OlkStatus OLKS_STDCALL olksDiv_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_16u_I(Olk16u val, Olk16u* pSrcDst, int len);
/* ==== end idiv ==== */



/* ==== sqr ==== */
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_Sfs(const Olk8u* pSrc, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_ISfs(Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_Sfs(const Olk16u* pSrc, Olk16u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_ISfs(Olk16u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_ISfs(Olk16sc* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64f_I(Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32fc_I(Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64fc_I(Olk64fc* pSrcDst, int len);
/* ==== end sqr ==== */



/* ==== abs ==== */
OLKS_API OlkStatus OLKS_STDCALL olksAbs_16s(const Olk16s* pSrc, Olk16s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_16s_I(Olk16s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32s(const Olk32s* pSrc, Olk32s* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32s_I(Olk32s* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32f(const Olk32f* pSrc, Olk32f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32f_I(Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_64f(const Olk64f* pSrc, Olk64f* pDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAbs_64f_I(Olk64f* pSrcDst, int len);
/* ==== end abs ==== */



/* ==== normalize ==== */
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f vSub, Olk32f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32fc vSub, Olk32f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f vSub, Olk64f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64fc vSub, Olk64f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s vSub, Olk32s vDiv, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16sc vSub, Olk32s vDiv, int scaleFactor);
/* ==== end normalize ==== */



OLKS_EXTERN_C_END

#endif /* OLKS_ARITH_H */
