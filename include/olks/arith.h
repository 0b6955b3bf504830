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
