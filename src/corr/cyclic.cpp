// Fixed-size cyclic convolution exports: a null pointer gives -8 and nothing is written; otherwise 0.
#include <olks/corr.h>

#include "core/detail/entry.hpp"
#include "corr/cyclic_kernels.hpp"

using olks::detail::any_null;

extern "C" {

// Each export checks its pointers, then runs one kernel that reports no failure, so the status
// after the check is constant. No length is passed: the caller must supply 8 elements behind each
// pointer, or 4 for the 4x4 form.
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic8x8_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst) {
  if (any_null(pSrc1, pSrc2, pDst)) return olkStatusNullPointer;
  olks::corr::conv_cyclic8x8_32f(pSrc1, pSrc2, pDst);
  return olkStatusNoError;
}
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic4x4_32f32fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst) {
  if (any_null(pSrc1, pSrc2, pDst)) return olkStatusNullPointer;
  olks::corr::conv_cyclic4x4_32f32fc(pSrc1, pSrc2, pDst);
  return olkStatusNoError;
}
OLKS_API OlkStatus OLKS_STDCALL olksConvCyclic8x8_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int scaleFactor) {
  if (any_null(pSrc1, pSrc2, pDst)) return olkStatusNullPointer;
  // A sum of 100 is stored as 25 with scaleFactor 2 and as 400 with -2.
  olks::corr::conv_cyclic8x8_16s(pSrc1, pSrc2, pDst, scaleFactor);
  return olkStatusNoError;
}

}  // extern "C"
