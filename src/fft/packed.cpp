// Conjugate expansion of packed spectra and products of packed spectra: entry points.
//
// Checks: null pointers (in argument order) -8, then len < 1 -6; nothing is written on failure.
#include <olks/fft.h>

#include "core/detail/entry.hpp"
#include "fft/packed_kernels.hpp"

namespace olks::fft {
namespace {

using detail::check;

// A failed check returns its non-zero status before conj_expand runs, so the kernel can assume
// non-null pointers and len >= 1. The kernel tells an in-place call by dst == src and orders its
// moves for that exact case, so pass either the same pointer or separate buffers. In both cases
// dst needs room for len complex elements, about twice what the packed source takes.
template <Layout L, class T>
OlkStatus expand(const T* src, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  conj_expand<L>(src, dst, len);
  return olkStatusNoError;
}

// L decides only where the real bins sit; Conj replaces a*b with a*conj(b) in the complex pairs
// and leaves the real bins as plain products. d may equal b, which the _I entries rely on.
template <Layout L, bool Conj, class P>
OlkStatus mul(const P* a, const P* b, P* d, int len) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  mul_packed<Path::Simd, L, Conj>(a, b, d, len);
  return olkStatusNoError;
}

// The scale s is not part of the check, because the kernel gives every large shift a result: above
// 62 it shifts by 62, leaving 0 or -1, and at -32 or below a non-zero value saturates. Rounding is
// downward, so a product of -5 with s = 1 gives -3, not -2.
template <Layout L>
OlkStatus mul16(const Olk16s* a, const Olk16s* b, Olk16s* d, int len, int s) noexcept {
  if (const OlkStatus st = check(len, a, b, d)) return st;
  mul_packed_16s<L>(a, b, d, len, s);
  return olkStatusNoError;
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;
using L = olks::fft::Layout;

extern "C" {

// Reads len/2 + 1 complex elements. With len = 5, elements 0 to 2 are copied, then element 4
// becomes the conjugate of 1 and element 3 that of 2.
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return expand<L::Ccs>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return expand<L::Ccs>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return expand<L::Ccs>(pSrc, pDst, len); }
// pSrc is typed as complex but holds just len real values. With len = 4, r0 r1 i1 r2 becomes
// (r0,0) (r1,i1) (r2,0) (r1,-i1).
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return expand<L::Pack>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return expand<L::Pack>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return expand<L::Pack>(pSrc, pDst, len); }
// For even len the Nyquist value sits at position 1, so len = 4 is stored as r0 r2 r1 i1. For odd
// len the order is the same as Pack.
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return expand<L::Perm>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return expand<L::Perm>(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return expand<L::Perm>(pSrc, pDst, len); }
// Equal pointers make the kernel skip the copy, so only the elements above len/2 are written.
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_16sc_I(Olk16sc* pSrcDst, int len) { return expand<L::Ccs>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_32fc_I(Olk32fc* pSrcDst, int len) { return expand<L::Ccs>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjCcs_64fc_I(Olk64fc* pSrcDst, int len) { return expand<L::Ccs>(pSrcDst, pSrcDst, len); }
// The buffer must hold len complex elements although the input fills half of it. With len = 4, r2
// lies where i1 has to go, so it is moved out first.
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_16sc_I(Olk16sc* pSrcDst, int len) { return expand<L::Pack>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_32fc_I(Olk32fc* pSrcDst, int len) { return expand<L::Pack>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPack_64fc_I(Olk64fc* pSrcDst, int len) { return expand<L::Pack>(pSrcDst, pSrcDst, len); }
// For even len the bins already lie in their final places; only the Nyquist value leaves position
// 1, which then takes the zero imaginary part of element 0.
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_16sc_I(Olk16sc* pSrcDst, int len) { return expand<L::Perm>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_32fc_I(Olk32fc* pSrcDst, int len) { return expand<L::Perm>(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksConjPerm_64fc_I(Olk64fc* pSrcDst, int len) { return expand<L::Perm>(pSrcDst, pSrcDst, len); }

// Here len counts real values, not complex bins. With len = 4, positions 0 and 3 multiply as reals
// and positions 1 and 2 form one complex pair.
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return mul<L::Pack, false>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return mul<L::Pack, false>(pSrc1, pSrc2, pDst, len); }
// With len = 4 the reals are at 0 and 1 and the pair at 2 and 3, so mixing Perm and Pack vectors
// of even length would pair the wrong values.
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return mul<L::Perm, false>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return mul<L::Perm, false>(pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return mul<L::Pack, false>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return mul<L::Pack, false>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return mul<L::Perm, false>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return mul<L::Perm, false>(pSrc, pSrcDst, pSrcDst, len); }
// A positive scaleFactor divides by a power of two: 100 * 3 with factor 2 gives 75. A negative one
// multiplies, so 3 * 5 with factor -1 gives 30.
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return mul16<L::Pack>(pSrc1, pSrc2, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk16s* pDst, int len, int scaleFactor) { return mul16<L::Perm>(pSrc1, pSrc2, pDst, len, scaleFactor); }
// Both parts of a pair are computed before either is stored, since the imaginary part still needs
// the old real value in pSrcDst.
OLKS_API OlkStatus OLKS_STDCALL olksMulPack_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return mul16<L::Pack>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPerm_16s_ISfs(const Olk16s* pSrc, Olk16s* pSrcDst, int len, int scaleFactor) { return mul16<L::Perm>(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
// The conjugated operand is the old content of pSrcDst, not pSrc: (1,2) in pSrc and (3,4) in
// pSrcDst give (11,2). Swapping the arguments would flip the sign of the imaginary parts.
OLKS_API OlkStatus OLKS_STDCALL olksMulPackConj_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return mul<L::Pack, true>(pSrc, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulPackConj_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return mul<L::Pack, true>(pSrc, pSrcDst, pSrcDst, len); }

}  // extern "C"
