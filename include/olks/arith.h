/** @file
   Vector arithmetic: element-wise and vector-constant add, subtract, multiply, divide, add-product,
   square, absolute value and normalisation.

   Conventions, unless a family comment says otherwise (the same as in core.h):
   - len counts elements (complex elements for complex types). Every function returns an OlkStatus:
     0 success, negative an error (nothing is written), positive a warning (the result is written).
   - Checks, the first failure deciding: a null pointer gives -8 (olkStatusNullPointer), then
     len < 1 gives -6 (olkStatusBadDataSize). No scale factor is ever rejected.
   - Forms: Op(pSrc1, pSrc2, pDst) element-wise; OpC(pSrc, val, pDst) with a constant; _I and _ISfs
     read and overwrite pSrcDst. Mind the operand order of Sub and Div: Sub stores pSrc2 - pSrc1 and
     Div stores pSrc2 / pSrc1 (in place: pSrcDst - pSrc, pSrcDst / pSrc).
   - A destination may be the same vector as a source; other overlaps give unspecified results unless
     the family says otherwise. Every vector may sit at any byte address.
   - The scaled-integer rule of the _Sfs and _ISfs forms of addition, subtraction, multiplication,
     add-product and square: the exact integer result r of each element (each part of a complex element
     on its own) is multiplied by 2^-scaleFactor, rounded to the nearest integer with ties to the even
     one when scaleFactor > 0, shifted left exactly when scaleFactor < 0, then saturated to the
     destination type (silently). Integer division and normalisation round in floating point instead.
   - Floating-point results follow the caller's MXCSR (rounding mode, flush-to-zero,
     denormals-are-zero) unless a family says otherwise. */
#ifndef OLKS_ARITH_H
#define OLKS_ARITH_H

#include "types.h"

OLKS_EXTERN_C_BEGIN

/* ==== iadd ==== */
/** Integer addition. Add: pDst[k] = pSrc1[k] + pSrc2[k]; Add_I, Add_ISfs: pSrcDst[k] = pSrcDst[k] +
    pSrc[k]; AddC: pDst[k] = pSrc[k] + val; AddC_I, AddC_ISfs: pSrcDst[k] = pSrcDst[k] + val. Complex
    types add part by part. The _Sfs forms follow the scaled-integer rule; the unscaled forms saturate:
    Add_16s, Add_16s_I, AddC_16s_I to 16 bits, Add_16u and Add_32u to the unsigned maximum; Add_8u16u
    is exact. Add_16u also takes overlapping vectors and then stores what the ascending element loop
    stores. The element-wise complex forms test len < 1 (-6) before the pointers (-8).
    Statuses: 0, -8, -6. */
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
/** Integer subtraction. Sub: pDst[k] = pSrc2[k] - pSrc1[k] (the second source minus the first);
    Sub_I, Sub_ISfs: pSrcDst[k] = pSrcDst[k] - pSrc[k]; SubC: pDst[k] = pSrc[k] - val; SubCRev:
    pDst[k] = val - pSrc[k]; their _I and _ISfs forms the same on pSrcDst. Complex types subtract part
    by part. The _Sfs forms follow the scaled-integer rule (a negative 8u result stores 0); Sub_16s,
    Sub_16s_I and SubC_16s_I saturate to 16 bits. The element-wise complex forms test len < 1 (-6)
    before the pointers (-8). Statuses: 0, -8, -6. */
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
/** Add-product: pSrcDst[k] = pSrcDst[k] + pSrc1[k] * pSrc2[k].
    Integer forms: the exact sum follows the scaled-integer rule, saturated to the accumulator type;
    a scale factor above 30 (16s, 16s32s) or 62 (32s) stores 0 without reading the factors.
    32f: the product rounded to single, then the sum. 64f: computed with the x87's wider exponent range
    and 53-bit rounding, so a product beyond the double range can still give a finite sum.
    Complex: re = (a.re*b.re + d.re) - a.im*b.im, im = (a.re*b.im + d.im) + a.im*b.re (a = pSrc1,
    b = pSrc2, d = pSrcDst), each operation rounded; a pSrcDst that is also a factor gives this too.
    32f also takes a factor overlapping the accumulator and then stores what the ascending element loop
    stores. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pSrcDst, int len);
OLKS_API OlkStatus OLKS_STDCALL olksAddProduct_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pSrcDst, int len);
/* ==== end addprod ==== */



/* ==== imul ==== */
/** Integer multiplication. Mul: pDst[k] = pSrc1[k] * pSrc2[k]; Mul_I, Mul_ISfs: pSrcDst[k] =
    pSrc[k] * pSrcDst[k]; MulC: pDst[k] = pSrc[k] * val; MulC_I, MulC_ISfs: pSrcDst[k] = pSrcDst[k] *
    val. Complex products: re = a.re*b.re - a.im*b.im, im = a.re*b.im + a.im*b.re, exact before
    scaling; Mul_32s32sc multiplies both parts of pSrc2[k] by the real pSrc1[k]. The _Sfs forms follow
    the scaled-integer rule on the exact product; Mul_16s, Mul_16s_I and MulC_16s_I saturate to 16 bits;
    Mul_8u16u is exact. Statuses: 0, -8, -6. */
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
/** Floating-point multiplication. Mul: pDst[k] = pSrc1[k] * pSrc2[k]; Mul_I: pSrcDst[k] =
    pSrcDst[k] * pSrc[k]; MulC: pDst[k] = pSrc[k] * val; MulC_I: pSrcDst[k] = pSrcDst[k] * val. Each
    product is one IEEE multiplication (doubles too); complex products are re = a.re*b.re + -(a.im*b.im),
    im = a.re*b.im + a.im*b.re, each step rounded. Real MulC with val 1.0 or NaN copies the source (in
    place: leaves it as it is); with val +-0.0 it stores +0.0 whatever the source holds.
    Mul_16s32f: the product in single precision. MulC_Low_32f16s: pSrc[k] * val clamped to
    [-32768, 32767] (a NaN gives 32767), converted by the caller's rounding mode.
    MulC_32f16s_Sfs: pSrc[k] * (val * 2^-scaleFactor), the factor formed first (scaleFactor held to
    [-127, 126]), clamped as MulC_Low and rounded to nearest with ties to even whatever the caller's
    mode. Statuses: 0, -8, -6. */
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
/** Floating-point addition and subtraction, one IEEE operation per part (doubles too):
    Add: pDst[k] = pSrc1[k] + pSrc2[k]; Add_I: pSrcDst[k] = pSrcDst[k] + pSrc[k]; AddC: pDst[k] =
    pSrc[k] + val; Sub: pDst[k] = pSrc2[k] - pSrc1[k] (the second source minus the first); Sub_I:
    pSrcDst[k] = pSrcDst[k] - pSrc[k]; SubC: pDst[k] = pSrc[k] - val; SubCRev: pDst[k] = val - pSrc[k];
    the _I constant forms the same on pSrcDst. Add_16s32f and Sub_16s32f (pSrc2[k] - pSrc1[k]) are exact
    in single precision. Real AddC and SubC with val +0.0, -0.0 or NaN copy the source bit for bit (in
    place: leave it as it is); complex constants and SubCRev always compute. The element-wise complex
    forms test len < 1 (-6) before the pointers (-8). Statuses: 0, -8, -6. */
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
/** Floating-point division. Div: pDst[k] = pSrc2[k] / pSrc1[k] (the second source over the first);
    Div_I: pSrcDst[k] = pSrcDst[k] / pSrc[k]; DivC: pDst[k] = pSrc[k] / val; DivCRev: pDst[k] =
    val / pSrc[k]; the _I forms the same on pSrcDst. No reciprocal approximation is used.
    - Div and DivCRev: a zero or NaN divisor (complex: a zero or NaN squared magnitude) stores +Inf or
      -Inf by the dividend's sign, or a NaN for a zero or NaN dividend, and the call returns the
      warning 6 (olkStatusDivZeroDivisor) after writing every element. 64f rounds as the x87 with 53-bit
      significands (a quotient in the subnormal range is rounded twice); 32fc computes in double.
    - Real DivC: val equal to +-0.0 or NaN gives -10 (olkStatusDivideByZero) before any other check;
      otherwise it is MulC by the rounded reciprocal 1/val, with MulC's checks and shortcuts, except
      where that reciprocal is zero or infinite: then each element is divided by val.
    - Complex DivC: -8, -6, then -10 when neither part of val is a nonzero number.
    - DivCRev_32f: val equal to +-0.0 or NaN fills pDst with +0.0 after checking only pDst (-8) and
      len (-6); pSrc is not read.
    Statuses: 0, 6, -8, -6, -10. */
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
/** Integer division. Div: pDst[k] = pSrc2[k] / pSrc1[k] * 2^-scaleFactor (the second source over
    the first); Div_ISfs: pSrcDst[k] = pSrcDst[k] / pSrc[k] * 2^-scaleFactor; DivC: pDst[k] = pSrc[k]
    / val * 2^-scaleFactor; DivCRev_16u: pDst[k] = val / pSrc[k]; the _I forms the same on pSrcDst.
    The quotient is formed in floating point (8u, 16s, 16u: single precision; 32s, 16sc: double), then
    rounded to nearest with ties to even whatever the caller's mode and saturated. DivC of 8u and 16s
    multiplies by 1/val rounded to single precision. No scale factor is rejected.
    - Div: a zero divisor (16sc: both parts zero) stores the type's maximum, its minimum or 0 by the
      dividend's sign and the call returns the warning 6 (olkStatusDivZeroDivisor) after writing every
      element. DivCRev_16u: a zero element stores 65535, with the same warning.
    - DivC: -8, -6, then val = 0 (16sc: both parts 0) gives -10 (olkStatusDivideByZero).
    - DivCRev_16u: val = 0 fills pDst with 0 after checking only pDst (-8) and len (-6).
    Statuses: 0, 6, -8, -6, -10. */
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
/** Integer square: pDst[k] = pSrc[k]^2 (16sc: re*re - im*im and 2*re*im), exact before scaling,
    then the scaled-integer rule; the _ISfs forms the same on pSrcDst. Statuses: 0, -8, -6. */
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_Sfs(const Olk8u* pSrc, Olk8u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_ISfs(Olk8u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_Sfs(const Olk16u* pSrc, Olk16u* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_ISfs(Olk16u* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_ISfs(Olk16sc* pSrcDst, int len, int scaleFactor);
/** Floating-point square: pDst[k] = pSrc[k] * pSrc[k]; the _I forms the same on pSrcDst.
    32fc: ((re+im)*(re-im), (re+re)*im). Sqr_32fc_I uses that form on a vector not on an 8-byte
    boundary and on its elements before the first 32-byte boundary and after the last whole group of 4;
    the others get (re*re - im*im, re*im + re*im), which may differ in the last bit. 64fc runs with the
    x87's wider exponent range and 53-bit rounding: (1e308, 1e308) gives (0, +Inf).
    Statuses: 0, -8, -6. */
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
/** Absolute value: pDst[k] = |pSrc[k]|; the _I forms the same on pSrcDst. Integers saturate (-32768
    gives 32767, -2^31 gives 2^31 - 1). Floating point clears the sign bit and nothing else (a NaN keeps
    its payload, no flag is raised). Statuses: 0, -8, -6. */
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
/** Normalisation: pDst[k] = (pSrc[k] - vSub) / vDiv, computed as a product with the reciprocal of
    vDiv. 32f: each whole group of 8 elements from the start is rounded to single at every step; the
    last len mod 8 elements are computed in double and may differ in the last bit. 32fc: single
    precision throughout. 64f, 64fc: with the x87's wider exponent range and 53-bit rounding. 16s, 16sc:
    ((pSrc[k] - vSub) * (1/vDiv)) * 2^-scaleFactor in single precision, converted by the caller's
    rounding mode and saturated to 16 bits (part by part for 16sc).
    Checks: -8, -6, then -10 (olkStatusDivideByZero) for a NaN vDiv or one whose magnitude is below the
    smallest normal number of its precision (16-bit forms: vDiv = 0). Statuses: 0, -8, -6, -10. */
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f vSub, Olk32f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32fc vSub, Olk32f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f vSub, Olk64f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64fc vSub, Olk64f vDiv);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s vSub, Olk32s vDiv, int scaleFactor);
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16sc vSub, Olk32s vDiv, int scaleFactor);
/* ==== end normalize ==== */



OLKS_EXTERN_C_END

#endif /* OLKS_ARITH_H */
