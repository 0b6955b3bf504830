// Double-precision FFT: the specifications of the three forms and the four complex transforms.
//
// Checks as the single-precision forms (-8 specification, -17 identifier 7 or 8, -8 data, -9 work
// buffer), nothing written before they pass. Orders 0..3: one straight-line kernel. From order 4 the
// source is permuted into bit-reversed order in the destination (in place when they are the same
// array; for separate arrays each array judged by itself); orders 4..9 run the radix kernel and then
// normalise, orders 10..30 the block or four-step path, which normalises each leaf (out of place the
// permutation is folded into the kernels' first stage). The kernels run at the machine's level (at most
// AVX2), which the specification does not record: every level gives the same bits. The buffer
// (orders 10 and up) is the caller's from its first 16-byte boundary, or our own for the call.
#include <olks/fft.h>

#include "fft/fft64_kernels.hpp"
#include "fft/fft64_spec.hpp"
#include "fft/fft_entry.hpp"

namespace olks::fft {
namespace {

template <class Opaque>
const FFTSpec64f* spec64_of(const Opaque* p) noexcept { return reinterpret_cast<const FFTSpec64f*>(p); }

template <Dir D>
OlkStatus cplx_64fc(const Olk64fc* src, Olk64fc* dst, const OlksFFTSpec_C_64fc* spec, Olk8u* buf) noexcept {
  const FFTSpec64f* s = spec64_of(spec);
  return complex_frame<D>(s, kIdC_64fc, src, dst, buf, [&](const Olk64fc* a, Olk64fc* d, Olk8u* wb) {
    d64::cplx_64fc<D>(s, a, d, s->order, wb, level_64f());
  });
}

template <Dir D>
OlkStatus split_64f(const Olk64f* sre, const Olk64f* sim, Olk64f* dre, Olk64f* dim, const OlksFFTSpec_C_64f* spec,
                    Olk8u* buf) noexcept {
  const FFTSpec64f* s = spec64_of(spec);
  return split_frame<D>(s, kIdC_64f, sre, sim, dre, dim, buf,
                        [&](const Olk64f* are, const Olk64f* aim, Olk64f* bre, Olk64f* bim, Olk8u* wb) {
                          d64::split_64f<D>(s, are, aim, bre, bim, wb, level_64f());
                        });
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_64fc(OlksFFTSpec_C_64fc** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec64f>(pp, order, flag, hint, kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_64f(OlksFFTSpec_C_64f** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec64f>(pp, order, flag, hint, kIdC_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_64f(OlksFFTSpec_R_64f** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec64f>(pp, order, flag, hint, kIdR_64f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_64fc(OlksFFTSpec_C_64fc* p) { return free_form<FFTSpec64f>(p, kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_64f(OlksFFTSpec_C_64f* p) { return free_form<FFTSpec64f>(p, kIdC_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_64f(OlksFFTSpec_R_64f* p) { return free_form<FFTSpec64f>(p, kIdR_64f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_64fc(const OlksFFTSpec_C_64fc* p, int* size) { return fft_bufsize(spec64_of(p), size, kIdC_64fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_64f(const OlksFFTSpec_C_64f* p, int* size) { return fft_bufsize(spec64_of(p), size, kIdC_64f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_64f(const OlksFFTSpec_R_64f* p, int* size) { return fft_bufsize(spec64_of(p), size, kIdR_64f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksFFTSpec_C_64fc* pSpec, Olk8u* pBuffer) { return cplx_64fc<Dir::Fwd>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_64fc(const Olk64fc* pSrc, Olk64fc* pDst, const OlksFFTSpec_C_64fc* pSpec, Olk8u* pBuffer) { return cplx_64fc<Dir::Inv>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksFFTSpec_C_64f* pSpec, Olk8u* pBuffer) { return split_64f<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe, Olk64f* pDstIm, const OlksFFTSpec_C_64f* pSpec, Olk8u* pBuffer) { return split_64f<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer); }

}  // extern "C"
