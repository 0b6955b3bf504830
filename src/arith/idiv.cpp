// Integer division exports. Checks: a null pointer (-8), then len below 1 (-6); the by-constant forms
// then refuse a zero constant (-10; for complex, both parts zero). The reversed form tests its
// constant first: 0 zero-fills the destination after checking only it and the length, without
// reading the source. A zero divisor of an element-wise form is no error: its element gets the fixed
// value and the call returns 6 once the whole vector is written. The scale factor is never refused.
// In-place forms are the out-of-place ones with the in-out vector as dividend and destination.
#include <olks/arith.h>

#include "arith/idiv_kernels.hpp"
#include "arith/scaled_entry.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::arith;
using olks::detail::check;
using olks::detail::drive_binary;
using olks::detail::drive_unary;
using olks::detail::Path;

template <class Op, class T>
OlkStatus divide(const T* divisor, const T* dividend, T* d, int len, int s) noexcept {
  if (const OlkStatus st = check(len, divisor, dividend, d)) return st;
  bool zero = false;
  drive_binary<Path::Simd>(Op(s, &zero), divisor, dividend, d, len);
  return zero ? olkStatusDivZeroDivisor : olkStatusNoError;
}

constexpr bool is_zero(Olk8u v) noexcept { return v == 0; }
constexpr bool is_zero(Olk16s v) noexcept { return v == 0; }
constexpr bool is_zero(Olk16sc v) noexcept { return v.re == 0 && v.im == 0; }

template <class Op, class T>
OlkStatus divide_by(const T* x, T val, T* d, int len, int s) noexcept {
  if (const OlkStatus st = check(len, x, d)) return st;
  if (is_zero(val)) return olkStatusDivideByZero;
  drive_unary<Path::Simd>(Op(val, s), x, d, len);
  return olkStatusNoError;
}

OlkStatus divide_into(const Olk16u* x, Olk16u val, Olk16u* d, int len) noexcept {
  if (val == 0) {
    if (const OlkStatus st = check(len, d)) return st;
    return zero_fill(d, len);
  }
  if (const OlkStatus st = check(len, x, d)) return st;
  bool zero = false;
  drive_unary<Path::Simd>(DivCRev16u{val, &zero}, x, d, len);
  return zero ? olkStatusDivZeroDivisor : olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksDiv_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor) { return divide<DivSfs<Olk8u>>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return divide<DivSfs<Olk16s>>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor) { return divide<Div32sSfs>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor) { return divide<Div16scSfs>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor) { return divide<DivSfs<Olk8u>>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return divide<DivSfs<Olk16s>>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor) { return divide<Div32sSfs>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor) { return divide<Div16scSfs>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor) { return divide_by<DivCSfs<Olk8u>>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor) { return divide_by<DivCSfs<Olk16s>>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor) { return divide_by<DivC16scSfs>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor) { return divide_by<DivCSfs<Olk8u>>(pSrcDst, val, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor) { return divide_by<DivCSfs<Olk16s>>(pSrcDst, val, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor) { return divide_by<DivC16scSfs>(pSrcDst, val, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_16u(const Olk16u* pSrc, Olk16u val, Olk16u* pDst, int len) { return divide_into(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_16u_I(Olk16u val, Olk16u* pSrcDst, int len) { return divide_into(pSrcDst, val, pSrcDst, len); }

}  // extern "C"
