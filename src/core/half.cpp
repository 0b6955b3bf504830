// Half-precision conversions. Checks: a null pointer (-8), then len below 1 (-6); nothing is written on
// an error. rndMode 1 is nearest-even, every other value toward zero. The MXCSR rounding field is set
// for the call only where the kernel rounds through it (32f -> 16f always, 16f -> 16s under nearest
// with scale factors of -14 and above) and loaded back only when it had to change; the caller's
// flush-to-zero and denormals-are-zero bits stay in force.
#include <cstdint>

#include <olks/core.h>

#include "core/detail/entry.hpp"
#include "core/detail/fpenv.hpp"
#include "core/half_kernels.hpp"

namespace {

using namespace olks::core;
using namespace olks::detail;

// Runs op with the MXCSR rounding field set to `field` for the length of the call.
template <class Op, class S, class D>
OlkStatus under_field(std::uint32_t field, const Op& op, const S* src, D* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  const std::uint32_t saved = ownsSetRndFieldSSE(field);
  drive_unary<Path::Simd>(op, src, dst, len);
  if ((saved & kMxcsrRound) != field) ownsRestoreMxcsr(saved);
  return olkStatusNoError;
}

OlkStatus half_to_16s(const Olk16f* src, Olk16s* dst, int len, int rndMode, int sf) noexcept {
  const bool nearest = rndMode == 1;
  if (sf < -14) return unary(Half16fTo16sWide::make(sf, nearest), src, dst, len);
  if (nearest) return under_field(kMxcsrNearest, Half16fTo16s::make(sf, true), src, dst, len);
  return unary(Half16fTo16s::make(sf, false), src, dst, len);
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f32f(const Olk16f* pSrc, Olk32f* pDst, int len)
{ return unary(Half16fTo32f{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16s16f(const Olk16s* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode)
{ return unary(Half16sTo16f{rndMode == 1}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f16f(const Olk32f* pSrc, Olk16f* pDst, int len, OlkRoundingMode rndMode)
{ return under_field(rndMode == 1 ? kMxcsrNearest : kMxcsrTowardZero, Half32fTo16f{rndMode == 1}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_16f16s_Sfs(const Olk16f* pSrc, Olk16s* pDst, int len, OlkRoundingMode rndMode, int scaleFactor)
{ return half_to_16s(pSrc, pDst, len, rndMode, scaleFactor); }

}  // extern "C"
