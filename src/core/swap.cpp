// Byte swapping, flipping and channel joining. Swaps and flips check a null pointer (-8), then len
// below 1 (-6). The join checks pDst (-8), then both counts (-6), then pSrc and every channel pointer in
// channel order (-8). Nothing is written on an error; the join's output size is formed in 64 bits.
#include <olks/core.h>

#include "core/detail/entry.hpp"
#include "core/swap_kernels.hpp"

namespace {

using olks::detail::checked;
using olks::detail::Path;
namespace k = olks::core;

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

OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u(const Olk16u* pSrc, Olk16u* pDst, int len) { return checked(len, [&] { k::swap_bytes<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_16u_I(Olk16u* pSrcDst, int len) { return checked(len, [&] { k::swap_bytes<Path::Simd>(pSrcDst, pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u(const Olk8u* pSrc, Olk8u* pDst, int len) { return checked(len, [&] { k::swap_bytes_24(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_24u_I(Olk8u* pSrcDst, int len) { return checked(len, [&] { k::swap_bytes_24(pSrcDst, pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u(const Olk32u* pSrc, Olk32u* pDst, int len) { return checked(len, [&] { k::swap_bytes<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSwapBytes_32u_I(Olk32u* pSrcDst, int len) { return checked(len, [&] { k::swap_bytes<Path::Simd>(pSrcDst, pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u(const Olk8u* pSrc, Olk8u* pDst, int len) { return checked(len, [&] { k::flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u(const Olk16u* pSrc, Olk16u* pDst, int len) { return checked(len, [&] { k::flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return checked(len, [&] { k::flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return checked(len, [&] { k::flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_8u_I(Olk8u* pSrcDst, int len) { return checked(len, [&] { k::flip_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_16u_I(Olk16u* pSrcDst, int len) { return checked(len, [&] { k::flip_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_32f_I(Olk32f* pSrcDst, int len) { return checked(len, [&] { k::flip_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksFlip_64f_I(Olk64f* pSrcDst, int len) { return checked(len, [&] { k::flip_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksJoin_32f16s_D2L(const Olk32f** pSrc, int nChannels, int chanLen, Olk16s* pDst) { return join(pSrc, nChannels, chanLen, pDst); }

}  // extern "C"
