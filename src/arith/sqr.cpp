// Squares. Checks: a null pointer (-8), then len below 1 (-6); every scale factor is accepted. An
// in-place call runs its out-of-place routine on the one vector (every block is read before it is
// written) except the complex single-precision form, whose in-place formula depends on the address.
#include <olks/arith.h>

#include "arith/sqr_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using olks::detail::checked;
using olks::detail::Path;
using olks::detail::unary;
namespace k = olks::arith;

}  // namespace

extern "C" {

// These entry points choose a squaring routine by element type and run it only after the argument
// checks pass. Integer forms wrap sqr_sfs in a lambda for checked, because it needs the scale
// factor as well. Real floating-point forms and the out-of-place 32fc form pass a rule object to
// unary. The in-place 32fc form and both 64fc forms use checked again, since their routines do
// more than apply one rule across the vector.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_Sfs(const Olk8u* pSrc, Olk8u* pDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrc, pDst, len, scaleFactor); }, pSrc, pDst); }
// The same pointer is source and destination, so it is listed once for the null check. With scale
// factor 1, the element 5 gives 25 / 2 = 12.5, a tie that rounds to the even 12.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_8u_ISfs(Olk8u* pSrcDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrcDst, pSrcDst, len, scaleFactor); }, pSrcDst); }
// The largest square, 65535 * 65535, still rounds to 1 at scale factor 32; from 33 on every result
// is 0.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_Sfs(const Olk16u* pSrc, Olk16u* pDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrc, pDst, len, scaleFactor); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16u_ISfs(Olk16u* pSrcDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrcDst, pSrcDst, len, scaleFactor); }, pSrcDst); }
// -32768 squares to 2^30: scale factor 15 gives 32768, which saturates to 32767, while 16 gives
// 16384.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrc, pDst, len, scaleFactor); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrcDst, pSrcDst, len, scaleFactor); }, pSrcDst); }
// Here len counts complex elements. (3, 1) at scale factor 1 gives ((9 - 1) / 2, 6 / 2) = (4, 3).
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrc, pDst, len, scaleFactor); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_16sc_ISfs(Olk16sc* pSrcDst, int len, int scaleFactor) { return checked(len, [&] { k::sqr_sfs<Path::Simd>(pSrcDst, pSrcDst, len, scaleFactor); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return unary(k::SqrF<Olk32f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32f_I(Olk32f* pSrcDst, int len) { return unary(k::SqrF<Olk32f>{}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return unary(k::SqrF<Olk64f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64f_I(Olk64f* pSrcDst, int len) { return unary(k::SqrF<Olk64f>{}, pSrcDst, pSrcDst, len); }
// Factored for every element: (1e20, 1e20) has the real part 2e20 * 0 = 0, where the direct form
// would compute Inf - Inf = NaN.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return unary(k::Sqr32fcFactored{}, pSrc, pDst, len); }
// Results can therefore differ from olksSqr_32fc. With an address 8 bytes past a 32-byte boundary
// and len 10, elements 0 to 2 are factored, 3 to 6 direct and 7 to 9 factored.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_32fc_I(Olk32fc* pSrcDst, int len) { return checked(len, [&] { k::sqr_32fc_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
// sqr_64fc holds one x87 precision scope around its whole scalar loop, so the setting is changed
// only once the arguments have passed.
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return checked(len, [&] { k::sqr_64fc(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqr_64fc_I(Olk64fc* pSrcDst, int len) { return checked(len, [&] { k::sqr_64fc(pSrcDst, pSrcDst, len); }, pSrcDst); }

}  // extern "C"
