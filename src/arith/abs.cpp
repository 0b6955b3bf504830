// Absolute value. Checks: a null pointer (-8), then len below 1 (-6); nothing is written on an error.
#include <olks/arith.h>

#include "arith/abs_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using olks::detail::checked;
using olks::detail::Path;
using olks::detail::unary;
namespace k = olks::arith;

}  // namespace

extern "C" {

// unary takes the rule object, and the rule object carries both the per-element form and the
// register blocks, so only the type changes between the out-of-place exports.
OLKS_API OlkStatus OLKS_STDCALL olksAbs_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return unary(k::Abs<Olk16s>{}, pSrc, pDst, len); }
// The 16-bit case reaches the last branch of abs_inplace, which runs the out-of-place rule with
// source and destination equal.
OLKS_API OlkStatus OLKS_STDCALL olksAbs_16s_I(Olk16s* pSrcDst, int len) { return checked(len, [&] { k::abs_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32s(const Olk32s* pSrc, Olk32s* pDst, int len) { return unary(k::Abs<Olk32s>{}, pSrc, pDst, len); }
// Path::Simd changes nothing here: the 32-bit branch is a plain loop, and {5, -3, 0} causes a
// single store, 3 at index 1.
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32s_I(Olk32s* pSrcDst, int len) { return checked(len, [&] { k::abs_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return unary(k::Abs<Olk32f>{}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAbs_32f_I(Olk32f* pSrcDst, int len) { return checked(len, [&] { k::abs_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksAbs_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return unary(k::Abs<Olk64f>{}, pSrc, pDst, len); }
// For doubles the loop ignores the path too; the word at byte 8 * i + 4 holds the sign because x86
// is little-endian.
OLKS_API OlkStatus OLKS_STDCALL olksAbs_64f_I(Olk64f* pSrcDst, int len) { return checked(len, [&] { k::abs_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }

}  // extern "C"
