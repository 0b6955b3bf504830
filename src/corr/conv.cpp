// Linear convolution exports: -8 for a null pointer, then -6 for a length below 1, nothing written;
// otherwise the status of the path (see conv_kernels.hpp). scaleFactor is taken as it is.
#include <olks/corr.h>

#include "core/detail/entry.hpp"
#include "corr/conv_kernels.hpp"

using olks::detail::any_null;

namespace {
template <class S, class T>
OlkStatus conv(const S* p1, int len1, const S* p2, int len2, S* dst, int sf) noexcept {
  if (any_null(p1, p2, dst)) return olkStatusNullPointer;
  if (len1 < 1 || len2 < 1) return olkStatusBadDataSize;
  return olks::corr::conv_run<S, T>(p1, len1, p2, len2, dst, sf);
}
}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksConv_32f(const Olk32f* pSrc1, int src1Len, const Olk32f* pSrc2, int src2Len, Olk32f* pDst)
{ return conv<Olk32f, float>(pSrc1, src1Len, pSrc2, src2Len, pDst, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksConv_64f(const Olk64f* pSrc1, int src1Len, const Olk64f* pSrc2, int src2Len, Olk64f* pDst)
{ return conv<Olk64f, double>(pSrc1, src1Len, pSrc2, src2Len, pDst, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksConv_16s_Sfs(const Olk16s* pSrc1, int src1Len, const Olk16s* pSrc2, int src2Len, Olk16s* pDst, int scaleFactor)
{ return conv<Olk16s, float>(pSrc1, src1Len, pSrc2, src2Len, pDst, scaleFactor); }

}  // extern "C"
