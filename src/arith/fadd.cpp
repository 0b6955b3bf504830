// Floating-point addition and subtraction exports. Checks: each vector pointer (-8), then len below 1
// (-6); the element-wise complex forms check the length first and then run as the real form over
// their 2*len parts. The real constant forms of Add and Sub leave the source as it is for a constant
// equal to +0.0, -0.0 or NaN (a bit-exact copy out of place, untouched in place), returning the copy's
// status; complex constants and SubCRev always compute.
#include <olks/arith.h>

#include "arith/fadd_kernels.hpp"
#include "arith/fp_entry.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::arith;
using olks::detail::binary;
using olks::detail::unary;

}  // namespace

extern "C" {

// Both vectors keep their argument order here, unlike the subtraction exports, where the rule
// itself swaps them.
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return binary(Add<Olk32f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return binary(Add<Olk64f>{}, pSrc1, pSrc2, pDst, len); }
// Complex addition has no cross terms, so the real rule serves: len 3 becomes 6 floats, re and im
// alternating. Because the length is checked before the pointers, a null pointer together with len
// 0 gives -6 here but -8 in the real form.
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len) { return binary_parts(Add<Olk32f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len) { return binary_parts(Add<Olk64f>{}, pSrc1, pSrc2, pDst, len); }
// The accumulator goes in as the left operand, the place pSrc1 has out of place. A numeric sum is
// the same either way, but the order can decide which payload survives when both operands are NaN.
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return binary(Add<Olk32f>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return binary(Add<Olk64f>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len) { return binary_parts(Add<Olk32f>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAdd_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len) { return binary_parts(Add<Olk64f>{}, pSrcDst, pSrc, pSrcDst, len); }
// val is passed twice: inside the rule for the arithmetic, and alone so that unary_or_copy can
// test it for the copy case. The copy is not the same as computing: with val = +0.0 a source of
// -0.0 stays -0.0, where the addition would give +0.0 in round-to-nearest, and with a NaN val the
// source survives instead of turning into NaN.
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return unary_or_copy(AddC<Olk32f>{val}, val, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len) { return unary_or_copy(AddC<Olk64f>{val}, val, pSrc, pDst, len); }
// No copy shortcut for complex constants: a part of val equal to +0.0 is still added, so -0.0 in
// that part becomes +0.0 in round-to-nearest, and a NaN part of val makes that part NaN in every
// element.
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len) { return unary(AddC<Olk32fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len) { return unary(AddC<Olk64fc>{val}, pSrc, pDst, len); }
// Passing pSrcDst as both source and destination is what lets the zero and NaN constants leave the
// vector untouched.
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return unary_or_copy(AddC<Olk32f>{val}, val, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64f_I(Olk64f val, Olk64f* pSrcDst, int len) { return unary_or_copy(AddC<Olk64f>{val}, val, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len) { return unary(AddC<Olk32fc>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksAddC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len) { return unary(AddC<Olk64fc>{val}, pSrcDst, pSrcDst, len); }
// pSrc1 is what gets subtracted: pSrc1 = {1, 2} and pSrc2 = {10, 20} store {9, 18}. Swapping the
// arguments flips the sign of every nonzero result.
OLKS_API OlkStatus OLKS_STDCALL olksSub_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return binary(Sub<Olk32f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return binary(Sub<Olk64f>{}, pSrc1, pSrc2, pDst, len); }
// The reversed order holds for each part: 1+2i in pSrc1 and 5+7i in pSrc2 store 4+5i.
OLKS_API OlkStatus OLKS_STDCALL olksSub_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len) { return binary_parts(Sub<Olk32f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len) { return binary_parts(Sub<Olk64f>{}, pSrc1, pSrc2, pDst, len); }
// pSrc takes the first slot, the opposite of olksAdd_32f_I, since the rule computes second minus
// first. With pSrc = 3 and pSrcDst = 10 the element becomes 7; the order used by the in-place
// addition would store -7.
OLKS_API OlkStatus OLKS_STDCALL olksSub_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return binary(Sub<Olk32f>{}, pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return binary(Sub<Olk64f>{}, pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len) { return binary_parts(Sub<Olk32f>{}, pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSub_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len) { return binary_parts(Sub<Olk64f>{}, pSrc, pSrcDst, pSrcDst, len); }
// The constant is on the right, so this rule uses Minus and not the RevMinus of the vector forms:
// 10 with val = 3 gives 7. The copy shows for val = -0.0: a source of -0.0 stays as it is, where
// -0.0 - (-0.0) would give +0.0 in round-to-nearest.
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return unary_or_copy(SubC<Olk32f>{val}, val, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len) { return unary_or_copy(SubC<Olk64f>{val}, val, pSrc, pDst, len); }
// Computed for every constant, as in the complex addition: val = 3+1i takes 10+5i to 7+4i.
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len) { return unary(SubC<Olk32fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len) { return unary(SubC<Olk64fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return unary_or_copy(SubC<Olk32f>{val}, val, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64f_I(Olk64f val, Olk64f* pSrcDst, int len) { return unary_or_copy(SubC<Olk64f>{val}, val, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len) { return unary(SubC<Olk32fc>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len) { return unary(SubC<Olk64fc>{val}, pSrcDst, pSrcDst, len); }
// A zero constant cannot take the copy path, because 0 - x is not x: val = 0 turns 5 into -5. A
// NaN constant likewise reaches every element as NaN.
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return unary(SubCRev<Olk32f>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len) { return unary(SubCRev<Olk64f>{val}, pSrc, pDst, len); }
// Each part is subtracted from the matching part of val: val = 1+1i takes 3-2i to -2+3i.
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len) { return unary(SubCRev<Olk32fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len) { return unary(SubCRev<Olk64fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return unary(SubCRev<Olk32f>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64f_I(Olk64f val, Olk64f* pSrcDst, int len) { return unary(SubCRev<Olk64f>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len) { return unary(SubCRev<Olk32fc>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksSubCRev_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len) { return unary(SubCRev<Olk64fc>{val}, pSrcDst, pSrcDst, len); }
// No scale factor or saturation is needed, as the sum is formed in single precision: 32767 + 32767
// stores 65534.0. Each destination element is twice as wide as a source element, so pDst needs 4 *
// len bytes.
OLKS_API OlkStatus OLKS_STDCALL olksAdd_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len) { return binary(Add16s32f{}, pSrc1, pSrc2, pDst, len); }
// Again pSrc2 minus pSrc1: -32768 in pSrc1 and 32767 in pSrc2 store 65535.0, a value that 16
// signed bits could not hold.
OLKS_API OlkStatus OLKS_STDCALL olksSub_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len) { return binary(Sub16s32f{}, pSrc1, pSrc2, pDst, len); }

}  // extern "C"
