// Floating-point division exports. Element-wise forms: a null pointer (-8), then len below 1 (-6);
// a zero divisor does not stop the call: its special value is stored and the call returns warning 6.
// Real constant forms: a constant equal to zero or NaN is -10 before any other check; otherwise the
// call is the multiplication by the rounded reciprocal (with that call's checks, shortcuts and
// status), except where the reciprocal is zero or infinite: then each element is divided by the
// constant. Complex constant forms: -8, -6, then -10 when neither part is a nonzero number; the
// status is 0. Constant over vector: a zero or NaN constant fills the destination with +0.0 (without
// looking at the source), otherwise -8, -6 and the division, with warning 6 for zero elements.
#include <cmath>

#include <olks/arith.h>

#include "arith/fdiv_kernels.hpp"
#include "arith/fmul_kernels.hpp"
#include "arith/fp_entry.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::arith;
using olks::detail::check;
using olks::detail::drive_binary;
using olks::detail::drive_unary;
using olks::detail::Path;

template <class T>
OlkStatus divide(const T* divisor, const T* dividend, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, divisor, dividend, dst)) return st;
  const Div<T> op{};
  olks::detail::drive_binary_best(op, divisor, dividend, dst, len);
  return op.zero ? olkStatusDivZeroDivisor : olkStatusNoError;
}

template <class T>
OlkStatus divide_each_by(T val, const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  drive_unary<Path::Simd>(DivBy<T>{val}, src, dst, len);
  return olkStatusNoError;
}

// mulc(c) is the multiplication export of the same form, called with the reciprocal c.
template <class F, class MulC>
OlkStatus divc_real(F val, const F* src, F* dst, int len, MulC mulc) noexcept {
  if (zero_or_nan(val)) return olkStatusDivideByZero;
  const F c = quotient(F(1), val);
  if (c == F(0) || std::isinf(c)) return divide_each_by(val, src, dst, len);
  return mulc(c);
}

OlkStatus divc_32fc(const Olk32fc* src, Olk32fc val, Olk32fc* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (zero_or_nan(val.re) && zero_or_nan(val.im)) return olkStatusDivideByZero;
  const Olk32f m = olks::detail::opaque(val.re * val.re + val.im * val.im);
  if (m == 0.0f || std::isinf(m)) return divide_each_by(val, src, dst, len);
  olks::detail::drive_unary_best(DivC32fc{val.re, val.im, -val.im, 1.0 / m}, src, dst, len);
  return olkStatusNoError;
}

OlkStatus divc_64fc(const Olk64fc* src, Olk64fc val, Olk64fc* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (zero_or_nan(val.re) && zero_or_nan(val.im)) return olkStatusDivideByZero;
  // The x87's squared magnitude is infinite only for an infinite part (and no NaN part).
  const bool inf = (std::isinf(val.re) || std::isinf(val.im)) && !std::isnan(val.re) && !std::isnan(val.im);
  if (inf) return divide_each_by(val, src, dst, len);
  drive_unary<Path::Simd>(DivC64fc{{}, val.re, val.im, -val.im}, src, dst, len);
  return olkStatusNoError;
}

OlkStatus divcrev(const Olk32f* src, Olk32f val, Olk32f* dst, int len) noexcept {
  if (zero_or_nan(val)) return olksZero_32f(dst, len);
  if (const OlkStatus st = check(len, src, dst)) return st;
  const DivCRev op{val};
  drive_unary<Path::Simd>(op, src, dst, len);
  return op.zero ? olkStatusDivZeroDivisor : olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksDiv_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return divide(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return divide(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len) { return divide(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len) { return divide(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return divide<Olk32f>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return divide<Olk64f>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len) { return divide<Olk32fc>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDiv_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len) { return divide<Olk64fc>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return divc_real(val, pSrc, pDst, len, [&](Olk32f c) { return olksMulC_32f(pSrc, c, pDst, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len) { return divc_real(val, pSrc, pDst, len, [&](Olk64f c) { return olksMulC_64f(pSrc, c, pDst, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len) { return divc_32fc(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len) { return divc_64fc(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return divc_real<Olk32f>(val, pSrcDst, pSrcDst, len, [&](Olk32f c) { return olksMulC_32f_I(c, pSrcDst, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64f_I(Olk64f val, Olk64f* pSrcDst, int len) { return divc_real<Olk64f>(val, pSrcDst, pSrcDst, len, [&](Olk64f c) { return olksMulC_64f_I(c, pSrcDst, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len) { return divc_32fc(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len) { return divc_64fc(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return divcrev(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksDivCRev_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return divcrev(pSrcDst, val, pSrcDst, len); }

}  // extern "C"
