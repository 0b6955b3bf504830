// Copy, move, set and zero. Checks: a null pointer (-8), then len below 1 (-6); nothing is written on
// an error. Byte counts are formed in 64 bits. Copy accepts overlapping ranges like move (a copy down
// the caller's own buffer gives the source values); move is the runtime's memory move. Every set stores
// the value's exact bits, except that the double-precision sets store a signalling NaN quiet (quiet bit
// set, payload kept). The kernels, and why they are fast here, are in copy_kernels.hpp.
#include <cstdint>
#include <cstring>

#include <olks/core.h>

#include "core/copy_kernels.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/fpenv.hpp"

namespace {

using olks::detail::check;

// T comes from both pointers, so source and destination must have the same element type.
template <class T>
OlkStatus copy(const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  // The check has already refused len below 1, so the cast cannot turn a negative length into a
  // huge count. copy_any then picks the route by bytes: 1048576 elements of 16 bytes are exactly
  // 16 MiB and stay below the streaming threshold, while one element more is streamed unless the
  // ranges overlap.
  olks::core::copy_any(src, dst, static_cast<std::size_t>(len) * sizeof(T));
  return olkStatusNoError;
}

template <class T>
OlkStatus move(const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  // memmove takes the destination first, the reverse of copy_any, and does not go through the
  // kernels' thresholds.
  std::memmove(dst, src, static_cast<std::size_t>(len) * sizeof(T));
  return olkStatusNoError;
}

template <class T>
OlkStatus zero(T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, dst)) return st;
  // One zero byte serves for each element type here, because all-zero bits are 0 for the integers
  // and +0.0 for the floating-point parts.
  const unsigned char nil = 0;
  // The fill element is a single byte, so the count is in bytes: 10 elements of Olk32fc become 80
  // one-byte elements.
  olks::core::fill_any(nil, dst, static_cast<std::size_t>(len) * sizeof(T));
  return olkStatusNoError;
}

// T must be 1, 2, 4, 8 or 16 bytes wide, as fill_any asserts; another size does not compile.
template <class T>
OlkStatus set(const T& val, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, dst)) return st;
  // Here the count is in elements, unlike in copy and zero, because fill_any multiplies by the
  // size itself: 3 elements of Olk16sc are passed as 3 and fill 12 bytes.
  olks::core::fill_any(val, dst, static_cast<std::size_t>(len));
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksCopy_8u(const Olk8u* pSrc, Olk8u* pDst, int len) { return copy(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksCopy_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return copy(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksCopy_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return copy(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksCopy_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return copy(pSrc, pDst, len); }
// Doubles are copied as raw bytes, so a signalling NaN arrives unchanged, unlike in the
// double-precision sets below.
OLKS_API OlkStatus OLKS_STDCALL olksCopy_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return copy(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksCopy_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return copy(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksCopy_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return copy(pSrc, pDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksMove_8u(const Olk8u* pSrc, Olk8u* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return move(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMove_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return move(pSrc, pDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksZero_8u(Olk8u* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_16s(Olk16s* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_32f(Olk32f* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_16sc(Olk16sc* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_64f(Olk64f* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_32fc(Olk32fc* pDst, int len) { return zero(pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksZero_64fc(Olk64fc* pDst, int len) { return zero(pDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksSet_8u(Olk8u val, Olk8u* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_16s(Olk16s val, Olk16s* pDst, int len) { return set(val, pDst, len); }
// The pair is filled as one 4-byte element, which keeps the real and imaginary halves in their
// places.
OLKS_API OlkStatus OLKS_STDCALL olksSet_16sc(Olk16sc val, Olk16sc* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_32s(Olk32s val, Olk32s* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_32f(Olk32f val, Olk32f* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_32fc(Olk32fc val, Olk32fc* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_32sc(Olk32sc val, Olk32sc* pDst, int len) { return set(val, pDst, len); }
// An integer value goes in as it is, even when its bits would read as a signalling NaN in a
// double.
OLKS_API OlkStatus OLKS_STDCALL olksSet_64s(Olk64s val, Olk64s* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_64f(Olk64f val, Olk64f* pDst, int len) {
  // The value is made quiet once, before the fill, so the kernel still only repeats bytes.
  return set(olks::detail::quiet_nan(val), pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksSet_64sc(Olk64sc val, Olk64sc* pDst, int len) { return set(val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSet_64fc(Olk64fc val, Olk64fc* pDst, int len) {
  // Each part is made quiet on its own, so a NaN in one leaves the other as it was. A 16-byte
  // element has no string-store form in fill_elems, so this fill uses vector stores at each
  // length.
  return set(Olk64fc{olks::detail::quiet_nan(val.re), olks::detail::quiet_nan(val.im)}, pDst, len);
}

}  // extern "C"
