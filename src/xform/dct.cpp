// DCT exports: one line per name; each passes its record kind (identifiers 19 to 24) and direction.
#include <olks/xform.h>

#include "xform/dct_plans.hpp"

using namespace olks::xform;

namespace {
// Exposes the DCT plan functions under C names, for double, float and 16-bit data in both
// directions. Callers hold opaque spec handles; the helpers here only reinterpret those pointers
// as the internal records and forward the call, returning its status unchanged. A handle comes
// from InitAlloc, is passed to GetBufSize and the transform, and ends with Free. The helpers stand
// outside the extern "C" block because templates cannot have C linkage.
template <class R, class O> R* rec(O* p) noexcept { return reinterpret_cast<R*>(p); }
// Overload resolution picks this one for the const handles of the size queries and transforms, so
// constness is kept; the Free calls pass a non-const handle and get the other. The cast checks
// nothing, and a null handle stays null.
template <class R, class O> const R* rec(const O* p) noexcept { return reinterpret_cast<const R*>(p); }
// P and Fwd come first because callers name them, while O is deduced from the handle type. The
// cast keeps the address of the caller's own handle variable, so dct_init works on that variable
// and not on a copy.
template <class P, bool Fwd, class O> OlkStatus init(O** pp, int len, int hint) noexcept {
  return dct_init<P, Fwd>(reinterpret_cast<DCTSpec<P>**>(pp), len, hint);
}
// The 16-bit plans have a record type and an init function of their own, so no element type is
// passed, only the direction.
template <bool Fwd, class O> OlkStatus init16(O** pp, int len, int hint) noexcept {
  return dct16_init<Fwd>(reinterpret_cast<DCTSpec16s**>(pp), len, hint);
}
}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_64f(OlksDCTFwdSpec_64f** ppSpec, int len, OlkAlgorithmHint hint) { return init<double, true>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_64f(const OlksDCTFwdSpec_64f* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec<double>>(pSpec), pSize, 23); }
// Both directions share the record type DCTSpec<double>, so the compiler would accept 24 here as
// well. The number must be kept in step with the name by hand: 23 forward, 24 inverse.
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_64f(OlksDCTFwdSpec_64f* pSpec) { return dct_free(rec<DCTSpec<double>>(pSpec), 23); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDCTFwdSpec_64f* pSpec, Olk8u* pBuffer) { return dct_run<double, true>(pSrc, pDst, rec<DCTSpec<double>>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_64f(OlksDCTInvSpec_64f** ppSpec, int len, OlkAlgorithmHint hint) { return init<double, false>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_64f(const OlksDCTInvSpec_64f* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec<double>>(pSpec), pSize, 24); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_64f(OlksDCTInvSpec_64f* pSpec) { return dct_free(rec<DCTSpec<double>>(pSpec), 24); }
// The transforms pass no identifier; the direction goes in as the template flag, which must agree
// with the one used at init.
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDCTInvSpec_64f* pSpec, Olk8u* pBuffer) { return dct_run<double, false>(pSrc, pDst, rec<DCTSpec<double>>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_32f(OlksDCTFwdSpec_32f** ppSpec, int len, OlkAlgorithmHint hint) { return init<float, true>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_32f(const OlksDCTFwdSpec_32f* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec<float>>(pSpec), pSize, 21); }
// The float pair follows the same pattern with 21 forward and 22 inverse.
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_32f(OlksDCTFwdSpec_32f* pSpec) { return dct_free(rec<DCTSpec<float>>(pSpec), 21); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDCTFwdSpec_32f* pSpec, Olk8u* pBuffer) { return dct_run<float, true>(pSrc, pDst, rec<DCTSpec<float>>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_32f(OlksDCTInvSpec_32f** ppSpec, int len, OlkAlgorithmHint hint) { return init<float, false>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_32f(const OlksDCTInvSpec_32f* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec<float>>(pSpec), pSize, 22); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_32f(OlksDCTInvSpec_32f* pSpec) { return dct_free(rec<DCTSpec<float>>(pSpec), 22); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDCTInvSpec_32f* pSpec, Olk8u* pBuffer) { return dct_run<float, false>(pSrc, pDst, rec<DCTSpec<float>>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdInitAlloc_16s(OlksDCTFwdSpec_16s** ppSpec, int len, OlkAlgorithmHint hint) { return init16<true>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdGetBufSize_16s(const OlksDCTFwdSpec_16s* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec16s>(pSpec), pSize, 19); }
// Freeing goes through dct16_free, although the 16-bit size query shares dct_bufsize with the
// floating-point types.
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwdFree_16s(OlksDCTFwdSpec_16s* pSpec) { return dct16_free(rec<DCTSpec16s>(pSpec), 19); }
// scaleFactor is forwarded as given, with no range check at this level.
OLKS_API OlkStatus OLKS_STDCALL olksDCTFwd_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDCTFwdSpec_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return dct16_run<true>(pSrc, pDst, rec<DCTSpec16s>(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvInitAlloc_16s(OlksDCTInvSpec_16s** ppSpec, int len, OlkAlgorithmHint hint) { return init16<false>(ppSpec, len, hint); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvGetBufSize_16s(const OlksDCTInvSpec_16s* pSpec, int* pSize) { return dct_bufsize(rec<DCTSpec16s>(pSpec), pSize, 20); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInvFree_16s(OlksDCTInvSpec_16s* pSpec) { return dct16_free(rec<DCTSpec16s>(pSpec), 20); }
OLKS_API OlkStatus OLKS_STDCALL olksDCTInv_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDCTInvSpec_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return dct16_run<false>(pSrc, pDst, rec<DCTSpec16s>(pSpec), scaleFactor, pBuffer); }

}  // extern "C"
