// Cross-correlation exports: -8 for a null pointer, then -6 for a length below 1, nothing written;
// otherwise the status of the path (see corr_paths.hpp). lowLag and scaleFactor are taken as they are.
#include <olks/corr.h>

#include "core/detail/entry.hpp"
#include "corr/corr_paths.hpp"

using olks::detail::any_null;

namespace {
// Five C exports hand their arguments to one template, which checks them in a fixed order and then
// returns whatever status cross_run gives. S is deduced from all three pointers, so both sources
// and the destination must share one element type. Being noexcept, the template ends the program
// rather than let an exception cross the C boundary.
template <class S>
OlkStatus crosscorr(const S* p1, int l1, const S* p2, int l2, S* dst, int dstLen, int lowLag, int sf) noexcept {
  if (any_null(p1, p2, dst)) return olkStatusNullPointer;
  // Past this line cross_run can count on non-null pointers and three lengths of at least 1;
  // lowLag may still be negative or larger than either source length.
  if (l1 < 1 || l2 < 1 || dstLen < 1) return olkStatusBadDataSize;
  return olks::corr::cross_run<S>(p1, l1, p2, l2, dst, dstLen, lowLag, sf);
}
}  // namespace

extern "C" {

// The floating-point forms have no scale parameter and pass 0 for sf.
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_32f(const Olk32f* pSrc1, int src1Len, const Olk32f* pSrc2, int src2Len, Olk32f* pDst, int dstLen, int lowLag)
{ return crosscorr(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_64f(const Olk64f* pSrc1, int src1Len, const Olk64f* pSrc2, int src2Len, Olk64f* pDst, int dstLen, int lowLag)
{ return crosscorr(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_32fc(const Olk32fc* pSrc1, int src1Len, const Olk32fc* pSrc2, int src2Len, Olk32fc* pDst, int dstLen, int lowLag)
{ return crosscorr(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_64fc(const Olk64fc* pSrc1, int src1Len, const Olk64fc* pSrc2, int src2Len, Olk64fc* pDst, int dstLen, int lowLag)
{ return crosscorr(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksCrossCorr_16s_Sfs(const Olk16s* pSrc1, int src1Len, const Olk16s* pSrc2, int src2Len, Olk16s* pDst, int dstLen, int lowLag, int scaleFactor)
{ return crosscorr(pSrc1, src1Len, pSrc2, src2Len, pDst, dstLen, lowLag, scaleFactor); }

}  // extern "C"
