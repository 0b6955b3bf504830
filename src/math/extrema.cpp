// Extrema. Checks: every pointer (-8), then len below 1 (-6); nothing is written on failure.
#include <olks/math.h>

#include "math/extrema_kernels.hpp"
#include "math/math_entry.hpp"

namespace {
using namespace olks::math;
}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksMax_64f(const Olk64f* pSrc, int len, Olk64f* pMax) { return reduce(len, 1, pMax, [&] { return ownsMax_64f(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMin_64f(const Olk64f* pSrc, int len, Olk64f* pMin) { return reduce(len, 1, pMin, [&] { return ownsMin_64f(pSrc, len); }, pSrc); }

}  // extern "C"
