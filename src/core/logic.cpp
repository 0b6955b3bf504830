// Bitwise AND, OR, exclusive OR and NOT. Checks: a null pointer (-8), then len below 1 (-6); nothing is
// written on an error. NOT is exclusive OR with the all-ones constant, through the exported XorC forms,
// so it shares their checks and paths.
//
// Paths: the SIMD driver (heads until the destination is 16-byte aligned, 16-byte blocks, scalar tail),
// except for the ascending one-element loop where the result or the addresses demand it: any vector at
// an address that is not a multiple of the element size, and 32-bit vectors whose destination partly
// overlaps a source (those store what the ascending loop stores, by definition of the 32-bit forms).
#include <olks/core.h>

#include "core/detail/drive_unaligned.hpp"
#include "core/detail/entry.hpp"
#include "core/logic_kernels.hpp"

namespace {

using olks::core::BitAnd;
using olks::core::BitOr;
using olks::core::BitXor;
using olks::core::Logic;
using olks::core::LogicC;
using olks::core::partial_overlap;
using olks::detail::check;

template <class T>
bool overlap_defined(const T* s, const T* d, int len) noexcept {
  return sizeof(T) == 4 && partial_overlap(s, d, len);
}

template <class Bit, class T>
OlkStatus with_vector(const T* a, const T* b, T* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  olks::detail::drive_binary_any(Logic<T, Bit>{}, a, b, d, len,
                                 overlap_defined(a, d, len) || overlap_defined(b, d, len));
  return olkStatusNoError;
}

template <class Bit, class T>
OlkStatus with_const(const T* a, T val, T* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  olks::detail::drive_unary_any(LogicC<T, Bit>(val), a, d, len, overlap_defined(a, d, len));
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksAndC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len) { return with_const<BitAnd>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAndC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len) { return with_const<BitAnd>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAndC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len) { return with_const<BitAnd>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAndC_8u_I(Olk8u val, Olk8u* pSrcDst, int len) { return with_const<BitAnd>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAndC_16u_I(Olk16u val, Olk16u* pSrcDst, int len) { return with_const<BitAnd>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAndC_32u_I(Olk32u val, Olk32u* pSrcDst, int len) { return with_const<BitAnd>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len) { return with_vector<BitAnd>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len) { return with_vector<BitAnd>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len) { return with_vector<BitAnd>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len) { return with_vector<BitAnd>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len) { return with_vector<BitAnd>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAnd_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len) { return with_vector<BitAnd>(pSrc, pSrcDst, pSrcDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksOrC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len) { return with_const<BitOr>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOrC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len) { return with_const<BitOr>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOrC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len) { return with_const<BitOr>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOrC_8u_I(Olk8u val, Olk8u* pSrcDst, int len) { return with_const<BitOr>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOrC_16u_I(Olk16u val, Olk16u* pSrcDst, int len) { return with_const<BitOr>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOrC_32u_I(Olk32u val, Olk32u* pSrcDst, int len) { return with_const<BitOr>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len) { return with_vector<BitOr>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len) { return with_vector<BitOr>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len) { return with_vector<BitOr>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len) { return with_vector<BitOr>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len) { return with_vector<BitOr>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksOr_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len) { return with_vector<BitOr>(pSrc, pSrcDst, pSrcDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksXorC_8u(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len) { return with_const<BitXor>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXorC_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len) { return with_const<BitXor>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXorC_32u(const Olk32u* pSrc, Olk32u val, Olk32u* pDst, int len) { return with_const<BitXor>(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXorC_8u_I(Olk8u val, Olk8u* pSrcDst, int len) { return with_const<BitXor>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXorC_16u_I(Olk16u val, Olk16u* pSrcDst, int len) { return with_const<BitXor>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXorC_32u_I(Olk32u val, Olk32u* pSrcDst, int len) { return with_const<BitXor>(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_8u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len) { return with_vector<BitXor>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_16u(const Olk16u* pSrc1, const Olk16u* pSrc2, Olk16u* pDst, int len) { return with_vector<BitXor>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_32u(const Olk32u* pSrc1, const Olk32u* pSrc2, Olk32u* pDst, int len) { return with_vector<BitXor>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_8u_I(const Olk8u* pSrc, Olk8u* pSrcDst, int len) { return with_vector<BitXor>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_16u_I(const Olk16u* pSrc, Olk16u* pSrcDst, int len) { return with_vector<BitXor>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksXor_32u_I(const Olk32u* pSrc, Olk32u* pSrcDst, int len) { return with_vector<BitXor>(pSrc, pSrcDst, pSrcDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksNot_8u(const Olk8u* pSrc, Olk8u* pDst, int len) { return olksXorC_8u(pSrc, 0xFFu, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u(const Olk16u* pSrc, Olk16u* pDst, int len) { return olksXorC_16u(pSrc, 0xFFFFu, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u(const Olk32u* pSrc, Olk32u* pDst, int len) { return olksXorC_32u(pSrc, 0xFFFFFFFFu, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksNot_8u_I(Olk8u* pSrcDst, int len) { return olksXorC_8u_I(0xFFu, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksNot_16u_I(Olk16u* pSrcDst, int len) { return olksXorC_16u_I(0xFFFFu, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksNot_32u_I(Olk32u* pSrcDst, int len) { return olksXorC_32u_I(0xFFFFFFFFu, pSrcDst, len); }
}  // extern "C"
