// Haar transform exports. Checks: the three vector pointers (-8), then len below 1 (-6). The scaled
// forms at scale factor 0 run the unscaled forms' code.
#include <olks/xform.h>

#include "core/detail/entry.hpp"
#include "xform/haar_kernels.hpp"

namespace {

using namespace olks::xform;
using olks::detail::checked;

// With len 7, lo receives 4 elements and hi 3, because the odd last sample has no partner and goes
// to lo[3]. With len 1 hi is not written but must still be non-null. For the 16-bit pair (3, 6) at
// sf = 0, low is 4.5 rounded to 4 and high is 1.5 rounded to 2.
template <class T>
OlkStatus fwd_int(const T* s, int len, T* lo, T* hi, int sf) noexcept {
  // A return inside this body leaves only the lambda; the status handed to the caller is the one
  // checked produces.
  return checked(len, [&] {
    // The block code splits its input as either 8-bit or 16-bit elements, so a 4- or 8-byte T must
    // not reach it.
    if constexpr (sizeof(T) <= 2) {
      // The block code has the halving built in and takes no scale factor: at sf = 1 the pair (3,
      // 6) needs 2.25 and 0.75, stored as 2 and 1. It finishes leftover pairs and the odd last
      // sample itself, so nothing remains after this return.
      if (sf == 0) return haar_fwd_small<Path::Simd>(s, len, lo, hi);
    }
    haar_fwd_int_scalar(s, len, lo, hi, sf);
  }, s, lo, hi);
}

// The inverse scales by sf itself, not sf + 1, as low - high and low + high need no halving. Low 4
// and high 2, made from (3, 6), give back 2 and 6: a pair whose halves were rounded does not
// return exactly.
template <class T>
OlkStatus inv_int(const T* lo, const T* hi, T* d, int len, int sf) noexcept {
  return checked(len, [&] {
    if constexpr (sizeof(T) <= 2) {
      // Saturating arithmetic suffices only without scaling: 8-bit low 100 and high 50 give 50 and
      // 150, the latter stored as 127, whereas sf = 1 must halve 150 to 75 before any clamping.
      if (sf == 0) return haar_inv_small<Path::Simd>(lo, hi, d, len);
    }
    haar_inv_int_scalar(lo, hi, d, len, sf);
  }, lo, hi, d);
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_8s(const Olk8s* pSrc, int len, Olk8s* pDstLow, Olk8s* pDstHigh) { return fwd_int(pSrc, len, pDstLow, pDstHigh, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_16s(const Olk16s* pSrc, int len, Olk16s* pDstLow, Olk16s* pDstHigh) { return fwd_int(pSrc, len, pDstLow, pDstHigh, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32s(const Olk32s* pSrc, int len, Olk32s* pDstLow, Olk32s* pDstHigh) { return fwd_int(pSrc, len, pDstLow, pDstHigh, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64s(const Olk64s* pSrc, int len, Olk64s* pDstLow, Olk64s* pDstHigh) { return fwd_int(pSrc, len, pDstLow, pDstHigh, 0); }
// The block rule depends on the addresses, so equal input in differently aligned vectors may round
// differently.
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32f(const Olk32f* pSrc, int len, Olk32f* pDstLow, Olk32f* pDstHigh) { return checked(len, [&] { haar_fwd_32f<Path::Simd>(pSrc, len, pDstLow, pDstHigh); }, pSrc, pDstLow, pDstHigh); }
// The difference may exceed the double range before halving: for (-1.7e308, 1.7e308) high is still
// 1.7e308 and low 0.
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64f(const Olk64f* pSrc, int len, Olk64f* pDstLow, Olk64f* pDstHigh) { return checked(len, [&] { haar_fwd_64f(pSrc, len, pDstLow, pDstHigh); }, pSrc, pDstLow, pDstHigh); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_8s_Sfs(const Olk8s* pSrc, int len, Olk8s* pDstLow, Olk8s* pDstHigh, int scaleFactor) { return fwd_int(pSrc, len, pDstLow, pDstHigh, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pDstLow, Olk16s* pDstHigh, int scaleFactor) { return fwd_int(pSrc, len, pDstLow, pDstHigh, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_32s_Sfs(const Olk32s* pSrc, int len, Olk32s* pDstLow, Olk32s* pDstHigh, int scaleFactor) { return fwd_int(pSrc, len, pDstLow, pDstHigh, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarFwd_64s_Sfs(const Olk64s* pSrc, int len, Olk64s* pDstLow, Olk64s* pDstHigh, int scaleFactor) { return fwd_int(pSrc, len, pDstLow, pDstHigh, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_8s(const Olk8s* pSrcLow, const Olk8s* pSrcHigh, Olk8s* pDst, int len) { return inv_int(pSrcLow, pSrcHigh, pDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_16s(const Olk16s* pSrcLow, const Olk16s* pSrcHigh, Olk16s* pDst, int len) { return inv_int(pSrcLow, pSrcHigh, pDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32s(const Olk32s* pSrcLow, const Olk32s* pSrcHigh, Olk32s* pDst, int len) { return inv_int(pSrcLow, pSrcHigh, pDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64s(const Olk64s* pSrcLow, const Olk64s* pSrcHigh, Olk64s* pDst, int len) { return inv_int(pSrcLow, pSrcHigh, pDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32f(const Olk32f* pSrcLow, const Olk32f* pSrcHigh, Olk32f* pDst, int len) { return checked(len, [&] { haar_inv_32f<Path::Simd>(pSrcLow, pSrcHigh, pDst, len); }, pSrcLow, pSrcHigh, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64f(const Olk64f* pSrcLow, const Olk64f* pSrcHigh, Olk64f* pDst, int len) { return checked(len, [&] { haar_inv_64f(pSrcLow, pSrcHigh, pDst, len); }, pSrcLow, pSrcHigh, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_8s_Sfs(const Olk8s* pSrcLow, const Olk8s* pSrcHigh, Olk8s* pDst, int len, int scaleFactor) { return inv_int(pSrcLow, pSrcHigh, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_16s_Sfs(const Olk16s* pSrcLow, const Olk16s* pSrcHigh, Olk16s* pDst, int len, int scaleFactor) { return inv_int(pSrcLow, pSrcHigh, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_32s_Sfs(const Olk32s* pSrcLow, const Olk32s* pSrcHigh, Olk32s* pDst, int len, int scaleFactor) { return inv_int(pSrcLow, pSrcHigh, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksWTHaarInv_64s_Sfs(const Olk64s* pSrcLow, const Olk64s* pSrcHigh, Olk64s* pDst, int len, int scaleFactor) { return inv_int(pSrcLow, pSrcHigh, pDst, len, scaleFactor); }

}  // extern "C"
