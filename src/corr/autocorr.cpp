// Auto-correlation exports: -8 for a null pointer, then -6 for srcLen or dstLen below 1, nothing
// written; otherwise the status of the path (see corr_paths.hpp). scaleFactor is taken as it is.
#include <olks/corr.h>

#include "core/detail/entry.hpp"
#include "corr/corr_paths.hpp"

using olks::detail::any_null;
using olks::corr::Norm;

namespace {
// Instantiated once per export, so the element type and normalisation are fixed at compile time
// and M costs no branch at run time.
template <class T, Norm M>
OlkStatus autocorr(const T* src, int srcLen, T* dst, int dstLen) noexcept {
  if (any_null(src, dst)) return olkStatusNullPointer;
  // Later steps rely on both lengths being at least 1: NormA forms 1/srcLen, and n = min(srcLen,
  // dstLen) sizes the NormB divisor block, whose entries srcLen - k stay at 1 or more because k <
  // n.
  if (srcLen < 1 || dstLen < 1) return olkStatusBadDataSize;
  // Lags are written straight into dst, so when NormB cannot get its divisor block, dst already
  // holds the undivided lags and the zero tail.
  return olks::corr::auto_run<T, M>(src, srcLen, dst, dstLen);
}
template <Norm M>
OlkStatus autocorr16(const Olk16s* src, int srcLen, Olk16s* dst, int dstLen, int sf) noexcept {
  if (any_null(src, dst)) return olkStatusNullPointer;
  if (srcLen < 1 || dstLen < 1) return olkStatusBadDataSize;
  // Works in a float block and normalises before converting: four samples of 100 give lag 0 =
  // 40000, above the 16-bit range, but NormA brings it to 10000 first.
  return olks::corr::auto_run_16s<M>(src, srcLen, dst, dstLen, sf);
}
}  // namespace

extern "C" {

// The path depends on the lag count, not srcLen alone: srcLen 1000 with dstLen 10 goes direct,
// with dstLen 700 through a transform of 2048.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen)
{ return autocorr<Olk32f, Norm::None>(pSrc, srcLen, pDst, dstLen); }
// One factor for all lags: source 2,2,2,2 has lags 16,12,8,4 and gives 4,3,2,1.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen)
{ return autocorr<Olk32f, Norm::A>(pSrc, srcLen, pDst, dstLen); }
// Each lag is divided by its number of products: the same lags 16,12,8,4 over 4,3,2,1 give
// 4,4,4,4.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int dstLen)
{ return autocorr<Olk32f, Norm::B>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen)
{ return autocorr<Olk64f, Norm::None>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen)
{ return autocorr<Olk64f, Norm::A>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int dstLen)
{ return autocorr<Olk64f, Norm::B>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen)
{ return autocorr<Olk32fc, Norm::None>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen)
{ return autocorr<Olk32fc, Norm::A>(pSrc, srcLen, pDst, dstLen); }
// Real and imaginary parts are divided separately, so srcLen 3 needs divisors 3,3,2,2,1,1.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int dstLen)
{ return autocorr<Olk32fc, Norm::B>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen)
{ return autocorr<Olk64fc, Norm::None>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen)
{ return autocorr<Olk64fc, Norm::A>(pSrc, srcLen, pDst, dstLen); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int dstLen)
{ return autocorr<Olk64fc, Norm::B>(pSrc, srcLen, pDst, dstLen); }
// The result is multiplied by 2^-scaleFactor: 40000 with scaleFactor 3 is stored as 5000.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor)
{ return autocorr16<Norm::None>(pSrc, srcLen, pDst, dstLen, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormA_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor)
{ return autocorr16<Norm::A>(pSrc, srcLen, pDst, dstLen, scaleFactor); }
// Lags and divisors share one block of 2n + 3 floats: for n = 5 the divisors start at index 8 and
// end at 13.
OLKS_API OlkStatus OLKS_STDCALL olksAutoCorr_NormB_16s_Sfs(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int dstLen, int scaleFactor)
{ return autocorr16<Norm::B>(pSrc, srcLen, pDst, dstLen, scaleFactor); }

}  // extern "C"
