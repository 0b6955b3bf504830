// Integer multiplication exports. Checks: a null vector pointer (-8), then len below 1 (-6); every
// scale factor is accepted. Real vector-constant forms first take their shortcuts (a zero constant
// fills zeros, a constant of one at scale factor 0 copies or leaves the vector); then a scale factor
// above the export's zero bound fills zeros without reading a source; otherwise the rule runs.
// In-place forms are the element-wise rule with the destination as its second operand.
#include <type_traits>

#include <olks/arith.h>

#include "arith/imul_kernels.hpp"
#include "arith/scaled_entry.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::arith;
using olks::detail::check;
using olks::detail::drive_binary;
using olks::detail::drive_unary;
using olks::detail::Path;

// Z is the largest scale factor at which some product can still round to a nonzero value, so it
// follows from the operand types and each export must pass the bound that matches its own.
template <int Z, class A, class B, class D>
OlkStatus mul(const A* a, const B* b, D* d, int len, int s) noexcept {
  // The pointer and length checks come before the zero fill, so a null source is refused even when
  // the scale factor means it would not be read.
  if (const OlkStatus st = check(len, a, b, d)) return st;
  // Also caps the scale factor the rule receives at Z; negative values pass through unchanged.
  if (s > Z) return zero_fill(d, len);
  olks::detail::drive_binary_best(MulSfs<A, B, D>{s}, a, b, d, len);
  return olkStatusNoError;
}

// The bound Z has the same meaning as in mul, with val as the second factor of each product.
template <int Z, class A, class B, class D>
OlkStatus mulc(const A* a, B val, D* d, int len, int s) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  // Complex constants skip both shortcuts: 0 + 0i and 1 + 0i go through the bound test and the
  // rule like other values.
  if constexpr (std::is_integral_v<B>) {
    if (val == 0) return zero_fill(d, len);
    // A constant of one is a plain copy only at scale factor 0; at s = 1, for example, the
    // elements still have to be scaled, so the rule runs. In place there is nothing to write.
    if (val == 1 && s == 0) return a == d ? olkStatusNoError : copy_to(a, d, len);
  }
  if (s > Z) return zero_fill(d, len);
  olks::detail::drive_unary_best(MulCSfs<A, B, D>{val, s}, a, d, len);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// The largest 8-bit product is 255 * 255 = 65025: at s = 16 it is 0.99 and rounds to 1, at s = 17
// it is 0.496 and rounds to 0, hence the bound 16.
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u_Sfs(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk8u* pDst, int len, int scaleFactor) { return mul<16>(pSrc1, pSrc2, pDst, len, scaleFactor); }
// The in-out vector is passed as both second operand and destination, so each block or element has
// to be read before it is written.
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u_ISfs(const Olk8u* pSrc, Olk8u* pSrcDst, int len, int scaleFactor) { return mul<16>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_8u_Sfs(const Olk8u* pSrc, Olk8u val, Olk8u* pDst, int len, int scaleFactor) { return mulc<16>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_8u_ISfs(Olk8u val, Olk8u* pSrcDst, int len, int scaleFactor) { return mulc<16>(pSrcDst, val, pSrcDst, len, scaleFactor); }
// The scale factor is fixed at 0, so the bound never takes effect; the 16-bit destination holds
// the full product, at most 65025.
OLKS_API OlkStatus OLKS_STDCALL olksMul_8u16u(const Olk8u* pSrc1, const Olk8u* pSrc2, Olk16u* pDst, int len) { return mul<16>(pSrc1, pSrc2, pDst, len, 0); }
// The largest 16-bit signed product is (-32768) * (-32768) = 2^30, which is 1 at s = 30 and
// exactly one half at s = 31, a tie that the bound 30 resolves to 0.
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len) { return mul<30>(pSrc1, pSrc2, pDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len) { return mul<30>(pSrc, pSrcDst, pSrcDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return mul<30>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return mul<30>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
// With the scale factor fixed at 0, a constant of one always returns without touching the vector,
// once the checks pass.
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_I(Olk16s val, Olk16s* pSrcDst, int len) { return mulc<30>(pSrcDst, val, pSrcDst, len, 0); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_Sfs(const Olk16s* pSrc, Olk16s val, Olk16s* pDst, int len, int scaleFactor) { return mulc<30>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16s_ISfs(Olk16s val, Olk16s* pSrcDst, int len, int scaleFactor) { return mulc<30>(pSrcDst, val, pSrcDst, len, scaleFactor); }

// The bound depends on the operands and not on the destination, so the 32-bit result keeps the 30
// of the 16-bit forms.
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32s* pDst, int len, int scaleFactor) { return mul<30>(pSrc1, pSrc2, pDst, len, scaleFactor); }
// The order of the operands matters here, unsigned first. The largest magnitude is 65535 * 32768,
// just under 2^31: it still rounds to one at s = 31 and falls below one half at s = 32.
OLKS_API OlkStatus OLKS_STDCALL olksMul_16u16s_Sfs(const Olk16u* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return mul<31>(pSrc1, pSrc2, pDst, len, scaleFactor); }
// (-2^31) * (-2^31) = 2^62 gives the bound 62 in the same way as 2^30 gives 30 for 16-bit
// operands.
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, Olk32s* pDst, int len, int scaleFactor) { return mul<62>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s_ISfs(const Olk32s* pSrc, Olk32s* pSrcDst, int len, int scaleFactor) { return mul<62>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32s_Sfs(const Olk32s* pSrc, Olk32s val, Olk32s* pDst, int len, int scaleFactor) { return mulc<62>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32s_ISfs(Olk32s val, Olk32s* pSrcDst, int len, int scaleFactor) { return mulc<62>(pSrcDst, val, pSrcDst, len, scaleFactor); }
// Each part of a complex product combines two real products, so the imaginary part can reach 2 *
// 2^62 = 2^63, one bit above the real form.
OLKS_API OlkStatus OLKS_STDCALL olksMul_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor) { return mul<63>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32sc_ISfs(const Olk32sc* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor) { return mul<63>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32sc_Sfs(const Olk32sc* pSrc, Olk32sc val, Olk32sc* pDst, int len, int scaleFactor) { return mulc<63>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32sc_ISfs(Olk32sc val, Olk32sc* pSrcDst, int len, int scaleFactor) { return mulc<63>(pSrcDst, val, pSrcDst, len, scaleFactor); }
// A real factor multiplies each part separately, with no sum of two products, so the bound stays
// at the 62 of the real 32-bit form.
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s32sc_Sfs(const Olk32s* pSrc1, const Olk32sc* pSrc2, Olk32sc* pDst, int len, int scaleFactor) { return mul<62>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32s32sc_ISfs(const Olk32s* pSrc, Olk32sc* pSrcDst, int len, int scaleFactor) { return mul<62>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }

// With all four parts at -32768 the imaginary part is 2^30 + 2^30 = 2^31, which is 1 at s = 31; a
// bound of 30 would wrongly zero it.
OLKS_API OlkStatus OLKS_STDCALL olksMul_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, Olk16sc* pDst, int len, int scaleFactor) { return mul<31>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_16sc_ISfs(const Olk16sc* pSrc, Olk16sc* pSrcDst, int len, int scaleFactor) { return mul<31>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc val, Olk16sc* pDst, int len, int scaleFactor) { return mulc<31>(pSrc, val, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_16sc_ISfs(Olk16sc val, Olk16sc* pSrcDst, int len, int scaleFactor) { return mulc<31>(pSrcDst, val, pSrcDst, len, scaleFactor); }

}  // extern "C"
