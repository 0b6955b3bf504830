// Median filter exports. Checks: the vector pointer(s) (-8), then len below 1 and maskSize below 1
// (-6). The out-of-place forms copy the source into the destination first (the copy's status is
// returned when it fails) and filter the destination in place, so an allocation failure (-9) leaves
// the destination equal to the source. An even maskSize filters with maskSize - 1 and returns 5.
#include <olks/corr.h>

#include "corr/median_kernels.hpp"

namespace {

using olks::corr::median_inplace;
using olks::detail::Path;

template <class T>
OlkStatus median_i(T* p, int len, int maskSize) noexcept {
  if (p == nullptr) return olkStatusNullPointer;
  if (len < 1 || maskSize < 1) return olkStatusBadDataSize;
  return median_inplace<Path::Simd>(p, len, maskSize);
}

template <class T, class Copy>
OlkStatus median_o(const T* s, T* d, int len, int maskSize, Copy copy) noexcept {
  if (s == nullptr || d == nullptr) return olkStatusNullPointer;
  if (len < 1 || maskSize < 1) return olkStatusBadDataSize;
  if (const OlkStatus st = copy(s, d, len)) return st;
  return median_inplace<Path::Simd>(d, len, maskSize);
}

// Both 32-bit types copy through the 4-byte copy.
OlkStatus copy_32s(const Olk32s* s, Olk32s* d, int len) noexcept {
  return olksCopy_32f(reinterpret_cast<const Olk32f*>(s), reinterpret_cast<Olk32f*>(d), len);
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_8u_I(Olk8u* pSrcDst, int len, int maskSize) { return median_i(pSrcDst, len, maskSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_16s_I(Olk16s* pSrcDst, int len, int maskSize) { return median_i(pSrcDst, len, maskSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32s_I(Olk32s* pSrcDst, int len, int maskSize) { return median_i(pSrcDst, len, maskSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32f_I(Olk32f* pSrcDst, int len, int maskSize) { return median_i(pSrcDst, len, maskSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_64f_I(Olk64f* pSrcDst, int len, int maskSize) { return median_i(pSrcDst, len, maskSize); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_8u(const Olk8u* pSrc, Olk8u* pDst, int len, int maskSize) { return median_o(pSrc, pDst, len, maskSize, olksCopy_8u); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int maskSize) { return median_o(pSrc, pDst, len, maskSize, olksCopy_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32s(const Olk32s* pSrc, Olk32s* pDst, int len, int maskSize) { return median_o(pSrc, pDst, len, maskSize, copy_32s); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_32f(const Olk32f* pSrc, Olk32f* pDst, int len, int maskSize) { return median_o(pSrc, pDst, len, maskSize, olksCopy_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksFilterMedian_64f(const Olk64f* pSrc, Olk64f* pDst, int len, int maskSize) { return median_o(pSrc, pDst, len, maskSize, olksCopy_64f); }

}  // extern "C"
