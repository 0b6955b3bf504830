// DFT of any length, single precision: the exported specifications and transforms.
// Checks, plans and layouts: dft_init.hpp and dft_entry.hpp.
#include <olks/dft.h>

#include "dft/dft_entry.hpp"
#include "dft/dft_init.hpp"

namespace {
// O is deduced with its const, so one helper serves both the free entries, which pass a mutable
// pointer, and the size and transform entries, which pass a const one.
template <class O> inline auto sp(O* p) noexcept { return olks::dft::spec_cast<Olk32f>(p); }
}  // namespace

using namespace olks::dft;
using olks::fft::Dir;

extern "C" {

// The opaque types share one init template, so the id is what tells them apart, and it must be the
// id that the free, size and transform entries of the same type pass. The 16-bit specification
// builds on these ids too: inner_id16 maps kIdC_16sc to kIdC_32fc, kIdC_16s to kIdC_32f and
// kIdR_16s to kIdR_32f.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_32fc(OlksDFTSpec_C_32fc** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk32f>(pp, len, flag, hint, kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_32f(OlksDFTSpec_C_32f** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk32f>(pp, len, flag, hint, kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_32f(OlksDFTSpec_R_32f** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk32f>(pp, len, flag, hint, kIdR_32f); }
// The element type is that of kIdC_32fc, so only the separate id keeps this specification distinct
// from the ordered one.
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInitAlloc_C_32fc(OlksDFTOutOrdSpec_C_32fc** pp, int len, int flag, OlkAlgorithmHint hint) { return init_opaque<Olk32f>(pp, len, flag, hint, kIdOutOrd_32fc); }

OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_32fc(OlksDFTSpec_C_32fc* p) { return dft_free(sp(p), kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_32f(OlksDFTSpec_C_32f* p) { return dft_free(sp(p), kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_32f(OlksDFTSpec_R_32f* p) { return dft_free(sp(p), kIdR_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFree_C_32fc(OlksDFTOutOrdSpec_C_32fc* p) { return dft_free(sp(p), kIdOutOrd_32fc); }

// The return value carries the status, so the work size goes out through size.
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_32fc(const OlksDFTSpec_C_32fc* p, int* size) { return dft_bufsize(sp(p), size, kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_32f(const OlksDFTSpec_C_32f* p, int* size) { return dft_bufsize(sp(p), size, kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_32f(const OlksDFTSpec_R_32f* p, int* size) { return dft_bufsize(sp(p), size, kIdR_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdGetBufSize_C_32fc(const OlksDFTOutOrdSpec_C_32fc* p, int* size) { return dft_bufsize(sp(p), size, kIdOutOrd_32fc); }

// The direction is a template argument, not part of the specification: forward and inverse pass
// the same id, so one init serves both.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTSpec_C_32fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Fwd>(pSrc, pDst, sp(pSpec), kIdC_32fc, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTSpec_C_32fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Inv>(pSrc, pDst, sp(pSpec), kIdC_32fc, pBuffer); }
// Real and imaginary parts are separate arrays here, hence dft_s and an id of its own in place of
// dft_c and kIdC_32fc.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksDFTSpec_C_32f* pSpec, Olk8u* pBuffer) { return dft_s<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, sp(pSpec), kIdC_32f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksDFTSpec_C_32f* pSpec, Olk8u* pBuffer) { return dft_s<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, sp(pSpec), kIdC_32f, pBuffer); }
// Same template and direction as the ordered entry: the output order is not in the call, so it can
// only come from the specification and its id.
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTOutOrdSpec_C_32fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Fwd>(pSrc, pDst, sp(pSpec), kIdOutOrd_32fc, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTOutOrdInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksDFTOutOrdSpec_C_32fc* pSpec, Olk8u* pBuffer) { return dft_c<Dir::Inv>(pSrc, pDst, sp(pSpec), kIdOutOrd_32fc, pBuffer); }
// One real specification serves the three layouts, since the layout is a template argument. In
// Perm, N = 5 gives X(0), Re X(1), Im X(1), Re X(2), Im X(2); an even N puts the two real-valued
// bins X(0) and X(N/2) first, then the pairs from X(1) on.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::Perm>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::Pack>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_fwd<Packed::CCS>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }
// The layout now describes the source. The id is the same for all three, so it cannot reveal a
// spectrum passed in another layout; the caller must pick the entry that matches how the spectrum
// was packed.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::Perm>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::Pack>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksDFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return dft_r_inv<Packed::CCS>(pSrc, pDst, sp(pSpec), kIdR_32f, pBuffer); }

}  // extern "C"
