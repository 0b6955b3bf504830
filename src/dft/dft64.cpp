// DFT of any length, double precision: the exported specifications and transforms.
// Checks, plans and layouts: dft_init.hpp and dft_entry.hpp.
#include <olks/dft.h>

#include "dft/dft_entry.hpp"
#include "dft/dft_init.hpp"

namespace {
// Turns a public handle into the form the shared double-precision templates take. O is deduced
// with its const, so the same helper serves the free calls, which pass a plain pointer, and the
// size and transform calls, which pass a pointer to const.
template <class O> inline auto sp(O* p) noexcept { return olks::dft::spec_cast<Olk64f>(p); }
}  // namespace

using namespace olks::dft;
using olks::fft::Dir;

extern "C" {

// All four init entries run the same init_opaque<Olk64f>, and the kId constant is the argument
// that names the family. The size, transform and free entries of a family pass that same constant,
// so a new entry must use the one its init uses.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_64fc(OlksDFTSpec_C_64fc** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk64f>(pp, len, flag, hint, kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_64f(OlksDFTSpec_C_64f** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk64f>(pp, len, flag, hint, kIdC_64f); }
// One real specification covers both directions and all three packed layouts, since neither a
// direction nor a layout is given at this point.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_64f(OlksDFTSpec_R_64f** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk64f>(pp, len, flag, hint, kIdR_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInitAlloc_C_64fc(OlksDFTOutOrdSpec_C_64fc** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk64f>(pp, len, flag, hint, kIdOutOrd_64fc); }

// Takes a non-const handle, unlike the size and transform entries, because the call ends the life
// of the specification.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_64fc(OlksDFTSpec_C_64fc* p) { return dft_free(sp(p), kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_64f(OlksDFTSpec_C_64f* p) { return dft_free(sp(p), kIdC_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_64f(OlksDFTSpec_R_64f* p) { return dft_free(sp(p), kIdR_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFree_C_64fc(OlksDFTOutOrdSpec_C_64fc* p) { return dft_free(sp(p), kIdOutOrd_64fc); }

// The result comes back through size, while the return value carries only the status. The
// transforms below take the work buffer as pBuffer.
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_64fc(const OlksDFTSpec_C_64fc* p, int* size) { return dft_bufsize(sp(p), size, kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_64f(const OlksDFTSpec_C_64f* p, int* size) { return dft_bufsize(sp(p), size, kIdC_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_64f(const OlksDFTSpec_R_64f* p, int* size) { return dft_bufsize(sp(p), size, kIdR_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdGetBufSize_C_64fc(const OlksDFTOutOrdSpec_C_64fc* p, int* size) { return dft_bufsize(sp(p), size, kIdOutOrd_64fc); }

// The direction is a template argument, so forward and inverse are separate instantiations that
// share one specification, and the choice costs no test at run time.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTSpec_C_64fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Fwd>(pSrc, pDst, sp(pSpec), kIdC_64fc, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTSpec_C_64fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Inv>(pSrc, pDst, sp(pSpec), kIdC_64fc, pBuffer); }
// Split data, with real and imaginary parts in arrays of their own, goes through dft_s, while
// interleaved data goes through dft_c.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksDFTSpec_C_64f* pSpec, Olk8u* pBuffer) { return dft_s<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, sp(pSpec), kIdC_64f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksDFTSpec_C_64f* pSpec, Olk8u* pBuffer) { return dft_s<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, sp(pSpec), kIdC_64f, pBuffer); }
// The out-of-order transforms share dft_c with the ordered ones. The call differs only in the
// handle type and in kIdOutOrd_64fc, so that id must not be swapped for kIdC_64fc.
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTOutOrdSpec_C_64fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Fwd>(pSrc, pDst, sp(pSpec), kIdOutOrd_64fc, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksDFTOutOrdSpec_C_64fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Inv>(pSrc, pDst, sp(pSpec), kIdOutOrd_64fc, pBuffer); }
// The layout of the packed spectrum is fixed at compile time by the Packed argument. The three
// forward entries differ in nothing else.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::Perm>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::Pack>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::CCS>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }
// The source is a plain array of doubles with nothing in it that records its layout. The caller
// must therefore pick the inverse entry that matches how the spectrum was packed: output of the
// RToPerm entry belongs here, not in the Pack or CCS entry.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::Perm>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::Pack>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksDFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::CCS>(pSrc, pDst, sp(pSpec), kIdR_64f, pBuffer); }

}  // extern "C"
