// Conversions between element types. Checks: a null pointer (-8), then len below 1 (-6); nothing is
// written on an error. Rounding modes and scale factors are never rejected: rndMode 1 rounds to
// nearest-even and every other value toward zero; scale factors are clamped where the rule says so.
// The floating-point -> integer forms give the caller's MXCSR back unchanged, flags included.
#include <algorithm>

#include <olks/core.h>

#include "core/convert_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::core;
using olks::detail::check;

// An element-wise conversion at any address.
template <class Op, class S, class D>
OlkStatus unary(const Op& op, const S* src, D* dst, int len) noexcept {
  // Success is the zero status, so any nonzero one goes straight back to the caller, and the code
  // below can rely on len being at least 1.
  if (const OlkStatus st = check(len, src, dst)) return st;
  // The ascending flag stays at its default of false, so overlapping buffers get no promise of
  // element order here.
  drive<Path::Simd>(op, src, dst, len);
  return olkStatusNoError;
}

// A floating-point -> integer kernel behind its checks.
template <class S, class D, class Kernel>
OlkStatus to_int(Kernel kernel, const S* src, D* dst, int len, int rndMode, int scaleFactor) noexcept {
  // The checks come before the kernel because the kernel switches the rounding mode; an error
  // return never touches MXCSR.
  if (const OlkStatus st = check(len, src, dst)) return st;
  kernel(src, dst, len, rndMode, scaleFactor);
  return olkStatusNoError;
}

// An integer width conversion, whose overlapping buffers run in ascending element order.
template <class Op, class S, class D>
OlkStatus width(const Op& op, const S* src, D* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  // Buffers that meet run element by element, except a narrowing whose destination starts at or
  // below its source, which keeps the blocks.
  drive_ascending<Path::Simd>(op, src, dst, len);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksConvert_8s32f(const Olk8s* pSrc, Olk32f* pDst, int len) {
  return unary(IntToFp<Olk8s, Olk32f>{1.0f}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_8u32f(const Olk8u* pSrc, Olk32f* pDst, int len) {
  return unary(IntToFp<Olk8u, Olk32f>{1.0f}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32f(const Olk16s* pSrc, Olk32f* pDst, int len) {
  return unary(IntToFp<Olk16s, Olk32f>{1.0f}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16u32f(const Olk16u* pSrc, Olk32f* pDst, int len) {
  return unary(IntToFp<Olk16u, Olk32f>{1.0f}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s32f(const Olk32s* pSrc, Olk32f* pDst, int len) {
  // The one plain integer form that can round: 16777217 needs 25 significant bits and becomes
  // 16777216 under nearest-even.
  return unary(IntToFp<Olk32s, Olk32f>{1.0f}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s64f(const Olk32s* pSrc, Olk64f* pDst, int len) {
  return unary(IntToFp<Olk32s, Olk64f>{1.0}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32f_Sfs(const Olk16s* pSrc, Olk32f* pDst, int len, int scaleFactor) {
  // The bounds keep products finite and normal: -32768 at scale -112 gives -2^127, and 1 at scale
  // 126 gives 2^-126, the smallest normal float.
  return unary(IntToFp<Olk16s, Olk32f>{factor_32f(scaleFactor, -112, 126)}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s32f_Sfs(const Olk32s* pSrc, Olk32f* pDst, int len, int scaleFactor) {
  // The lower bound is tighter than for 16s because a converted source can reach 2^31, and 2^31 *
  // 2^96 is already 2^127.
  return unary(IntToFp<Olk32s, Olk32f>{factor_32f(scaleFactor, -96, 126)}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s64f_Sfs(const Olk16s* pSrc, Olk64f* pDst, int len, int scaleFactor) {
  return unary(IntToFp<Olk16s, Olk64f>{factor_64f(scaleFactor, -1008, 1022)}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s64f_Sfs(const Olk32s* pSrc, Olk64f* pDst, int len, int scaleFactor) {
  // Same reasoning in double: 2^31 * 2^992 = 2^1023 is still finite, and 2^-1022 is the smallest
  // normal value.
  return unary(IntToFp<Olk32s, Olk64f>{factor_64f(scaleFactor, -992, 1022)}, pSrc, pDst, len);
}

OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8s_Sfs(const Olk32f* pSrc, Olk8s* pDst, int len,
                                                      OlkRoundingMode rndMode, int scaleFactor) {
  // With scaleFactor 1, 7.0 becomes 3.5 and gives 4 for rndMode 1, otherwise 3. A NaN gives 127,
  // since the minimum returns its second operand.
  return to_int(ownsConvert_32f_Sfs<Olk8s>, pSrc, pDst, len, rndMode, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f8u_Sfs(const Olk32f* pSrc, Olk8u* pDst, int len,
                                                      OlkRoundingMode rndMode, int scaleFactor) {
  return to_int(ownsConvert_32f_Sfs<Olk8u>, pSrc, pDst, len, rndMode, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16s_Sfs(const Olk32f* pSrc, Olk16s* pDst, int len,
                                                       OlkRoundingMode rndMode, int scaleFactor) {
  return to_int(ownsConvert_32f_Sfs<Olk16s>, pSrc, pDst, len, rndMode, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16u_Sfs(const Olk32f* pSrc, Olk16u* pDst, int len,
                                                       OlkRoundingMode rndMode, int scaleFactor) {
  // Negative products and NaN are raised to 0 first, so a conversion result of -2^31 can only mean
  // positive overflow and is mapped to 65535.
  return to_int(ownsConvert_32f_Sfs<Olk16u>, pSrc, pDst, len, rndMode, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f32s_Sfs(const Olk32f* pSrc, Olk32s* pDst, int len,
                                                       OlkRoundingMode rndMode, int scaleFactor) {
  // The conversion yields -2^31 for overflow on either side, so positive overflow is found from
  // the source bits: at scale 0, anything above 2147483520 gives 2147483647.
  return to_int(ownsConvert_32f_Sfs<Olk32s>, pSrc, pDst, len, rndMode, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32s_Sfs(const Olk64f* pSrc, Olk32s* pDst, int len,
                                                       OlkRoundingMode rndMode, int scaleFactor) {
  // 2147483647 is exact in double, so clamping above before the conversion is enough and no
  // threshold on the source bits is needed.
  return to_int(ownsConvert_64f32s_Sfs<Path::Simd>, pSrc, pDst, len, rndMode, scaleFactor);
}

OLKS_API OlkStatus OLKS_STDCALL olksConvert_8s16s(const Olk8s* pSrc, Olk16s* pDst, int len) {
  return width(Widen<Olk8s, Olk16s>{}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s32s(const Olk16s* pSrc, Olk32s* pDst, int len) {
  // In place, the first 32-bit result covers the second source element before it is read: {5, 7}
  // gives 5, then 0.
  return width(Widen<Olk16s, Olk32s>{}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s(const Olk32s* pSrc, Olk16s* pDst, int len) {
  return width(Narrow32s16s{}, pSrc, pDst, len);
}
// Scale factors above 31 act as 31 (so -2^31 still gives -1 there).
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor) {
  // Only the upper end is cut here; the kernel handles large negative factors itself. At 31, 2^30
  // is an exact half and rounds to 0, while 2147483647 gives 1.
  return width(Narrow32s16s{std::min(scaleFactor, 31)}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f64f(const Olk32f* pSrc, Olk64f* pDst, int len) {
  return unary(F32ToF64{}, pSrc, pDst, len);
}
OLKS_API OlkStatus OLKS_STDCALL olksConvert_64f32f(const Olk64f* pSrc, Olk32f* pDst, int len) {
  // Values beyond the single range, infinities included, end at plus or minus FLT_MAX, so the
  // output never holds an infinity or a NaN.
  return unary(F64ToF32{}, pSrc, pDst, len);
}

}  // extern "C"
