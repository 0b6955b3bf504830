/** @file
   libolks: one-dimensional signal-processing primitives with a plain C interface.
   This is the one header applications include; it works from C99 and C++. */
#ifndef OLKS_H
#define OLKS_H

#include "olks/types.h"
#include "olks/core.h"
#include "olks/arith.h"
#include "olks/adaptive.h"
#include "olks/gen.h"
#include "olks/math.h"
#include "olks/fft.h"
#include "olks/dft.h"
#include "olks/corr.h"
#include "olks/xform.h"
#include "olks/iir.h"
#include "olks/fir.h"
#include "olks/firmr.h"

#endif /* OLKS_H */
