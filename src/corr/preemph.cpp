// Pre-emphasis exports: a null pSrcDst gives -8, len below 1 gives -6; val may be any value.
#include <olks/corr.h>

#include "corr/preemph_kernels.hpp"

using olks::detail::Path;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksPreemphasize_32f(Olk32f* pSrcDst, int len, Olk32f val) {
  if (pSrcDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  olks::corr::preemph_32f<Path::Simd>(pSrcDst, len, val);
  return olkStatusNoError;
}
OLKS_API OlkStatus OLKS_STDCALL olksPreemphasize_16s(Olk16s* pSrcDst, int len, Olk32f val) {
  if (pSrcDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  olks::corr::preemph_16s<Path::Simd>(pSrcDst, len, val);
  return olkStatusNoError;
}

}  // extern "C"
