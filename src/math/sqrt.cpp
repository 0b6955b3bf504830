// Square roots. Checks: the source, then the destination pointer (-8; in place: the one pointer), then
// len < 1 (-6). Every element is written; a flagged kernel makes the call return 3.
#include <olks/math.h>

#include "core/detail/entry.hpp"
#include "math/sqrt_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::check;
constexpr auto S = olks::detail::Path::Simd;

template <class T, class K>
OlkStatus sqrt_flagged(const T* a, T* d, int len, K kernel) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  return kernel(a, d, len) ? olkStatusSqrtNegativeArgument : olkStatusNoError;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return sqrt_flagged(pSrc, pDst, len, ownsSqrt_32f<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f_I(Olk32f* pSrcDst, int len)
{ return sqrt_flagged<Olk32f>(pSrcDst, pSrcDst, len, ownsSqrt_32f<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f(const Olk64f* pSrc, Olk64f* pDst, int len)
{ return sqrt_flagged(pSrc, pDst, len, ownsSqrt_64f<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f_I(Olk64f* pSrcDst, int len)
{ return sqrt_flagged<Olk64f>(pSrcDst, pSrcDst, len, ownsSqrt_64f<S>); }
}
