// Byte swapping, flipping and channel joining. Swaps and flips check a null pointer (-8), then len
// below 1 (-6). The join checks pDst (-8), then both counts (-6), then pSrc and every channel pointer in
// channel order (-8). Nothing is written on an error; the join's output size is formed in 64 bits.
#include <olks/core.h>

#include "core/detail/entry.hpp"
#include "core/swap_kernels.hpp"

namespace {

using olks::detail::check;
using olks::detail::Path;
namespace k = olks::core;

template <class T>
OlkStatus swap_bytes(const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  k::swap_bytes<Path::Simd>(src, dst, len);
  return olkStatusNoError;
}

OlkStatus swap_bytes_24(const Olk8u* src, Olk8u* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  k::swap_bytes_24(src, dst, len);
  return olkStatusNoError;
}

template <class T>
OlkStatus flip(const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  k::flip<Path::Simd>(src, dst, len);
  return olkStatusNoError;
}

template <class T>
OlkStatus flip_i(T* p, int len) noexcept {
  if (const OlkStatus st = check(len, p)) return st;
  k::flip_inplace<Path::Simd>(p, len);
  return olkStatusNoError;
}

OlkStatus join(const Olk32f* const* src, int nch, int len, Olk16s* dst) noexcept {
  if (dst == nullptr) return olkStatusNullPointer;
  if (nch < 1 || len < 1) return olkStatusBadDataSize;
  if (src == nullptr) return olkStatusNullPointer;
  for (int c = 0; c < nch; ++c)
    if (src[c] == nullptr) return olkStatusNullPointer;
  k::ownsJoin_32f16s_D2L(src, nch, len, dst);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u(const Olk16u* pSrc, Olk16u* pDst, int len) { return swap_bytes(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u_I(Olk16u* pSrcDst, int len) { return swap_bytes<Olk16u>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u(const Olk8u* pSrc, Olk8u* pDst, int len) { return swap_bytes_24(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u_I(Olk8u* pSrcDst, int len) { return swap_bytes_24(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u(const Olk32u* pSrc, Olk32u* pDst, int len) { return swap_bytes(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u_I(Olk32u* pSrcDst, int len) { return swap_bytes<Olk32u>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u(const Olk8u* pSrc, Olk8u* pDst, int len) { return flip(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u(const Olk16u* pSrc, Olk16u* pDst, int len) { return flip(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return flip(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return flip(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u_I(Olk8u* pSrcDst, int len) { return flip_i(pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u_I(Olk16u* pSrcDst, int len) { return flip_i(pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f_I(Olk32f* pSrcDst, int len) { return flip_i(pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f_I(Olk64f* pSrcDst, int len) { return flip_i(pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksJoin_32f16s_D2L(const Olk32f** pSrc, int nChannels, int chanLen, Olk16s* pDst) { return join(pSrc, nChannels, chanLen, pDst); }

}  // extern "C"
