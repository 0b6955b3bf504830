// Complex element helpers. Checks: a null pointer (-8), then len below 1 (-6). The build from parts
// checks in its own order: pDst null (-8), len below 1 (-6), then both sources null (-8); one null
// source gives zeros in that part. Nothing is written on an error.
#include <olks/core.h>

#include "core/cplx_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using olks::detail::checked;
using olks::detail::check;
using olks::detail::Path;
namespace k = olks::core;

// R is the type of a part and T the complex type made of two of them; real_to_cplx accepts only
// the matching pair.
template <class R, class T>
OlkStatus build(const R* re, const R* im, T* dst, int len) noexcept {
  // This runs before the sources are looked at, so len 0 with both sources null gives -6, not -8.
  if (const OlkStatus st = check(len, dst)) return st;
  // real_to_cplx takes a null re to mean that im is present and would read through it, so the case
  // of two nulls has to end here.
  if (re == nullptr && im == nullptr) return olkStatusNullPointer;
  // With both parts the elements are interleaved; with one, zeros fill the other side: re = {1, 2}
  // and a null im give (1, 0), (2, 0).
  k::real_to_cplx<Path::Simd>(re, im, dst, len);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// The negation is a complement plus a saturating 1: an imaginary 5 becomes -6, then -5.
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return checked(len, [&] { k::conj<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return checked(len, [&] { k::conj<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return checked(len, [&] { k::conj<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConj_16sc_I(Olk16sc* pSrcDst, int len) { return checked(len, [&] { k::conj_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConj_32fc_I(Olk32fc* pSrcDst, int len) { return checked(len, [&] { k::conj_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
// This form steps over the real parts without writing them, so a signalling NaN there survives.
// olksConj_64fc writes both parts and would make it quiet.
OLKS_API OlkStatus OLKS_STDCALL olksConj_64fc_I(Olk64fc* pSrcDst, int len) { return checked(len, [&] { k::conj_inplace<Path::Simd>(pSrcDst, len); }, pSrcDst); }
// The order is reversed as well: (1, 2), (3, 4) gives (3, -4), (1, -2). The kernel requires ranges
// that do not overlap, so this is no in-place flip.
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return checked(len, [&] { k::ownsConjFlip_16sc(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return checked(len, [&] { k::conj_flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksConjFlip_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return checked(len, [&] { k::conj_flip<Path::Simd>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); }, pSrc, pDstRe); }
OLKS_API OlkStatus OLKS_STDCALL olksReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); }, pSrc, pDstRe); }
OLKS_API OlkStatus OLKS_STDCALL olksReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); }, pSrc, pDstRe); }
OLKS_API OlkStatus OLKS_STDCALL olksImag_16sc(const Olk16sc* pSrc, Olk16s* pDstIm, int len) { return checked(len, [&] { k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstIm); }
OLKS_API OlkStatus OLKS_STDCALL olksImag_32fc(const Olk32fc* pSrc, Olk32f* pDstIm, int len) { return checked(len, [&] { k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstIm); }
OLKS_API OlkStatus OLKS_STDCALL olksImag_64fc(const Olk64fc* pSrc, Olk64f* pDstIm, int len) { return checked(len, [&] { k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstIm); }
// The source is read twice, first for all real parts, then for all imaginary ones, so pDstRe must
// not overlap pSrc. With (1, 2), (3, 4) and pDstRe at pSrc, the first pass leaves 1, 3, 3, 4 in
// memory, and the second would take 3 instead of 2 as the first imaginary part.
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_16sc(const Olk16sc* pSrc, Olk16s* pDstRe, Olk16s* pDstIm, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstRe, pDstIm); }
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_32fc(const Olk32fc* pSrc, Olk32f* pDstRe, Olk32f* pDstIm, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstRe, pDstIm); }
OLKS_API OlkStatus OLKS_STDCALL olksCplxToReal_64fc(const Olk64fc* pSrc, Olk64f* pDstRe, Olk64f* pDstIm, int len) { return checked(len, [&] { k::real_part<Path::Simd>(pSrc, pDstRe, len); k::imag_part<Path::Simd>(pSrc, pDstIm, len); }, pSrc, pDstRe, pDstIm); }
// Either source may be null on its own, so both go to build, which has its own order of checks,
// instead of through checked.
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_16s(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16sc* pDst, int len) { return build(pSrcRe, pSrcIm, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32fc* pDst, int len) { return build(pSrcRe, pSrcIm, pDst, len); }
// A double that is supplied is made quiet on the way, while the 16-bit and single-precision builds
// move the bits as they are.
OLKS_API OlkStatus OLKS_STDCALL olksRealToCplx_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64fc* pDst, int len) { return build(pSrcRe, pSrcIm, pDst, len); }

}  // extern "C"
