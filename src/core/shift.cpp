// Shifts. Checks: a null pointer (-8), then len below 1 (-6), then val below 0 (-32); nothing is
// written on an error. A count of at least the width shifts every bit out: left shifts and unsigned
// right shifts clear the destination without reading the source, signed right shifts leave copies of
// the sign bit, which is the shift by width - 1. The 16s left shifts are the 16u ones on the same bits.
//
// Paths: the SIMD driver (heads until the destination is 16-byte aligned, 16-byte blocks, scalar tail);
// a vector at an address that is not a multiple of the element size runs the ascending element loop.
#include <cstddef>
#include <type_traits>

#include <olks/core.h>

#include "core/copy_kernels.hpp"
#include "core/detail/drive_unaligned.hpp"
#include "core/detail/entry.hpp"
#include "core/shift_kernels.hpp"

namespace {

template <bool Left, class T>
OlkStatus shift(const T* src, int val, T* dst, int len) noexcept {
  if (const OlkStatus st = olks::detail::check(len, src, dst)) return st;
  if (val < 0) return olkStatusNegativeShift;
  constexpr int width = static_cast<int>(8 * sizeof(T));
  if (val >= width) {
    if constexpr (Left || std::is_unsigned_v<T>) {
      olks::core::ownsZero_8u(dst, static_cast<std::size_t>(len) * sizeof(T));
      return olkStatusNoError;
    } else {
      val = width - 1;
    }
  }
  olks::detail::drive_unary_any(olks::core::Shift<T, Left>(val), src, dst, len, false);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u(const Olk8u* pSrc, int val, Olk8u* pDst, int len) { return shift<true>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u(const Olk16u* pSrc, int val, Olk16u* pDst, int len) { return shift<true>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s(const Olk16s* pSrc, int val, Olk16s* pDst, int len) {
  return olksLShiftC_16u(reinterpret_cast<const Olk16u*>(pSrc), val, reinterpret_cast<Olk16u*>(pDst), len);
}
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s(const Olk32s* pSrc, int val, Olk32s* pDst, int len) { return shift<true>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_8u_I(int val, Olk8u* pSrcDst, int len) { return shift<true>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16u_I(int val, Olk16u* pSrcDst, int len) { return shift<true>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_16s_I(int val, Olk16s* pSrcDst, int len) { return olksLShiftC_16u_I(val, reinterpret_cast<Olk16u*>(pSrcDst), len); }
OLKS_API OlkStatus OLKS_STDCALL olksLShiftC_32s_I(int val, Olk32s* pSrcDst, int len) { return shift<true>(pSrcDst, val, pSrcDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_8u(const Olk8u* pSrc, int val, Olk8u* pDst, int len) { return shift<false>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16u(const Olk16u* pSrc, int val, Olk16u* pDst, int len) { return shift<false>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16s(const Olk16s* pSrc, int val, Olk16s* pDst, int len) { return shift<false>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_32s(const Olk32s* pSrc, int val, Olk32s* pDst, int len) { return shift<false>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_8u_I(int val, Olk8u* pSrcDst, int len) { return shift<false>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16u_I(int val, Olk16u* pSrcDst, int len) { return shift<false>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_16s_I(int val, Olk16s* pSrcDst, int len) { return shift<false>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRShiftC_32s_I(int val, Olk32s* pSrcDst, int len) { return shift<false>(pSrcDst, val, pSrcDst, len); }

}  // extern "C"
