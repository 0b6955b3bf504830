// Arctangent. Checks: the source, then the destination pointer (-8; in place: the one pointer), then
// len < 1 (-6). Every element is written; the status is then 0.
#include <olks/math.h>

#include "core/detail/cpu_level.hpp"
#include "core/detail/entry.hpp"
#include "math/arctan_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::checked;
constexpr auto S = olks::detail::Path::Simd;

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksArctan_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return checked(len, [&] { ownsArctan_32f<S>(pSrc, pDst, len, olks::detail::cpu_level()); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksArctan_32f_I(Olk32f* pSrcDst, int len)
{ return checked(len, [&] { ownsArctan_32f<S>(pSrcDst, pSrcDst, len, olks::detail::cpu_level()); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksArctan_64f(const Olk64f* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { arctan_64f(pSrc, pDst, len, olks::detail::cpu_level()); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksArctan_64f_I(Olk64f* pSrcDst, int len)
{ return checked(len, [&] { arctan_64f(pSrcDst, pSrcDst, len, olks::detail::cpu_level()); }, pSrcDst); }
}
