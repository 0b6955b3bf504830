// Packed 24-bit conversions. Checks: a null pointer (-8), then len below 1 (-6); nothing is written on
// an error. Scale factors are clamped by the rules, never rejected.
#include <olks/core.h>

#include "core/conv24_kernels.hpp"
#include "core/detail/entry.hpp"

using olks::core::Narrow24;
using olks::core::Narrow24f;
using olks::core::Widen24;
using olks::detail::unary;

extern "C" {

// Each conversion builds a rule object for its pair of types and hands it to unary, which checks
// the arguments and applies the rule over the vector. Widening takes no scale factor, because
// every 24-bit value fits the 32-bit destination.
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24s32s(const Olk24s* pSrc, Olk32s* pDst, int len)
{ return unary(Widen24<Olk24s, Olk32s>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24u32u(const Olk24u* pSrc, Olk32u* pDst, int len)
{ return unary(Widen24<Olk24u, Olk32u>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24s32f(const Olk24s* pSrc, Olk32f* pDst, int len)
{ return unary(Widen24<Olk24s, Olk32f>{}, pSrc, pDst, len); }
// A float has a 24-bit significand, so even the largest source value, 16777215, is represented
// exactly.
OLKS_API OlkStatus OLKS_STDCALL olksConvert_24u32f(const Olk24u* pSrc, Olk32f* pDst, int len)
{ return unary(Widen24<Olk24u, Olk32f>{}, pSrc, pDst, len); }
// Narrowing can leave the 24-bit range, hence the scale factor. clamped runs while the arguments
// of unary are being evaluated, before the pointer and length checks, so it has to cope with any
// int.
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32s24s_Sfs(const Olk32s* pSrc, Olk24s* pDst, int len, int scaleFactor)
{ return unary(Narrow24<Olk24s>::clamped(scaleFactor), pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32u24u_Sfs(const Olk32u* pSrc, Olk24u* pDst, int len, int scaleFactor)
{ return unary(Narrow24<Olk24u>::clamped(scaleFactor), pSrc, pDst, len); }
// Float sources use a separate rule, Narrow24f, templated on the destination type alone.
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f24s_Sfs(const Olk32f* pSrc, Olk24s* pDst, int len, int scaleFactor)
{ return unary(Narrow24f<Olk24s>::clamped(scaleFactor), pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConvert_32f24u_Sfs(const Olk32f* pSrc, Olk24u* pDst, int len, int scaleFactor)
{ return unary(Narrow24f<Olk24u>::clamped(scaleFactor), pSrc, pDst, len); }

}  // extern "C"
