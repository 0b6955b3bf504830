// Normalisation. Checks, before anything is written: a null pointer (-8), len below 1 (-6), then the
// divisor (-10): for floating point a NaN or a magnitude below the smallest normal of the precision, for
// 16-bit data zero. From scale factor -128 down the 16-bit factor is +Inf (round to nearest), so an
// element equal to vSub meets 0 * Inf and gives 32767.
#include <cfloat>
#include <cmath>
#include <type_traits>

#include <olks/arith.h>

#include "arith/normalize_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using olks::detail::check;
using olks::detail::Path;
namespace k = olks::arith;

// Zeros, subnormals and NaN are refused; infinities pass and give a reciprocal of 0.
template <class F>
bool bad_divisor(F div) noexcept {
  // The conditional has type double for both choices of F, but FLT_MIN is exact in double, so
  // converting it back to float loses nothing.
  constexpr F kMin = std::is_same_v<F, float> ? FLT_MIN : DBL_MIN;
  // The negated >= matters: a comparison with NaN is false, so a plain "less than" test would let
  // NaN through.
  return !(std::fabs(div) >= kMin);  // NaN included
}

OlkStatus norm_32f(const Olk32f* src, Olk32f* dst, int len, Olk32f sub, Olk32f div) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  // Refusing subnormals also keeps the reciprocal finite: 1 / FLT_MIN is 2^126, whereas a divisor
  // of 2^-130 would overflow to infinity.
  if (bad_divisor(div)) return olkStatusDivideByZero;
  k::normalize_32f<Path::Simd>(src, dst, len, sub, div);
  return olkStatusNoError;
}

// The divisor is real and shared by both parts; only sub differs between them.
OlkStatus norm_32fc(const Olk32fc* src, Olk32fc* dst, int len, Olk32fc sub, Olk32f div) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (bad_divisor(div)) return olkStatusDivideByZero;
  k::normalize_32fc<Path::Simd>(src, dst, len, sub, div);
  return olkStatusNoError;
}

// T covers real and complex elements, but div is a double in both cases, so DBL_MIN is the limit:
// 1e-40 is accepted here and refused by the single-precision forms. The kernel takes no Path
// because it runs scalar on the x87.
template <class T>
OlkStatus norm_64(const T* src, T* dst, int len, T sub, Olk64f div) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (bad_divisor(div)) return olkStatusDivideByZero;
  k::normalize_64(src, dst, len, sub, div);
  return olkStatusNoError;
}

// x = 130, sub = 10, div = 4 and s = 1 give 120 * 0.25 * 0.5 = 15.
OlkStatus norm_16s(const Olk16s* src, Olk16s* dst, int len, Olk16s sub, Olk32s div, int s) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  // An integer divisor needs only the zero test, which must precede the kernel because that takes
  // 1 / div. The scale factor is not checked: extreme values become a factor of 0 or +Inf.
  if (div == 0) return olkStatusDivideByZero;
  k::normalize_16s<Path::Simd>(src, dst, len, sub, div, s);
  return olkStatusNoError;
}

// One divisor and one scale factor serve both parts, so a zero div rejects the whole call with dst
// untouched.
OlkStatus norm_16sc(const Olk16sc* src, Olk16sc* dst, int len, Olk16sc sub, Olk32s div, int s) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (div == 0) return olkStatusDivideByZero;
  k::normalize_16sc<Path::Simd>(src, dst, len, sub, div, s);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f vSub, Olk32f vDiv) { return norm_32f(pSrc, pDst, len, vSub, vDiv); }
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32fc vSub, Olk32f vDiv) { return norm_32fc(pSrc, pDst, len, vSub, vDiv); }
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f vSub, Olk64f vDiv) { return norm_64(pSrc, pDst, len, vSub, vDiv); }
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64fc vSub, Olk64f vDiv) { return norm_64(pSrc, pDst, len, vSub, vDiv); }
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s vSub, Olk32s vDiv, int scaleFactor) { return norm_16s(pSrc, pDst, len, vSub, vDiv, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksNormalize_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16sc vSub, Olk32s vDiv, int scaleFactor) { return norm_16sc(pSrc, pDst, len, vSub, vDiv, scaleFactor); }

}  // extern "C"
