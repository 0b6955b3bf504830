// Complex single-precision FFT: specifications and the four transforms.
//
// Checks: InitAlloc -8 (result pointer), -15 (order), -9 (memory), -16 (flag); Free and GetBufSize
// -8, -17; transforms -8 (specification), -17 (identifier), -8 (data), -9 (work buffer), nothing
// written before they pass. Orders 0..3 run one straight-line kernel (scaled when the direction
// normalises) and never touch a buffer. Interleaved orders 4..10 and separate-array orders 4..8 run
// the kernel that gathers through the index list (for interleaved order 10 the specification keeps
// one beside its pairs list: the same bits as permuting first, one pass over the data less);
// separate-array orders 9 and 10 permute each array with the pairs list, then run the passes.
// Normalisation is one multiplication afterwards. Orders 11..30 permute with the pairs list (in place
// or as a copy), then run the large-order path, which normalises each leaf itself; out of place at
// AVX2, where the top level is four-step with leaf rows, the rows read the source directly instead.
#include <olks/fft.h>

#include "fft/fft_entry.hpp"
#include "fft/fft_spec.hpp"
#include "fft/large_kernels.hpp"
#include "fft/radix_kernels.hpp"
#include "fft/small_kernels.hpp"
#include "fft/support.hpp"

namespace olks::fft {
namespace {

template <Dir D>
OlkStatus cplx_32fc(const Olk32fc* src, Olk32fc* dst, const OlksFFTSpec_C_32fc* spec, Olk8u* buf) noexcept {
  const FFTSpec32f* s = spec_of(spec);
  return complex_frame<D>(s, kIdC_32fc, src, dst, buf, [&](const Olk32fc* src, Olk32fc* dst, Olk8u* wb) {
    const int N = 1 << s->order;
    if (s->order > 10) {
      if (large_32fc_direct<D>(s, src, dst, s->order, wb)) return;
      if (src == dst) bitrev_inplace(dst, N, s->bitRev); else bitrev_copy(src, dst, N, s->bitRev);
      large_32fc<D>(s, dst, s->order, wb);
      return;
    }
    bitrev_passes_32fc<D>(src, dst, N, s->twiddles, s->order <= 9 ? s->bitRev : s->gatherIndex, wb, level_of(s));
    if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0) ownsMulC_32f_I(s->normFactor, reinterpret_cast<Olk32f*>(dst), 2 * N);
  });
}

template <Dir D>
OlkStatus split_32f(const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, const OlksFFTSpec_C_32f* spec,
                    Olk8u* buf) noexcept {
  const FFTSpec32f* s = spec_of(spec);
  return split_frame<D>(s, kIdC_32f, sre, sim, dre, dim, buf,
                        [&](const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, Olk8u* wb) {
    const int N = 1 << s->order;
    if (s->order <= 8) {
      bitrev_passes_32f<D>(sre, sim, dre, dim, N, s->twiddles, s->bitRev, wb, level_of(s));
    } else {
      if (sre == dre) ownsBitRev_32f_I(dre, N, s->bitRev); else ownsBitRev_32f(sre, dre, N, s->bitRev);
      if (sim == dim) ownsBitRev_32f_I(dim, N, s->bitRev); else ownsBitRev_32f(sim, dim, N, s->bitRev);
      if (s->order > 10) {
        large_32f<D>(s, dre, dim, s->order, wb);
        return;
      }
      passes_32f<D>(dre, dim, N, s->twiddles, wb, level_of(s));
    }
    if ((D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0) {
      ownsMulC_32f_I(s->normFactor, dre, N);
      ownsMulC_32f_I(s->normFactor, dim, N);
    }
  });
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32fc(OlksFFTSpec_C_32fc** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec32f>(pp, order, flag, hint, kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_32f(OlksFFTSpec_C_32f** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec32f>(pp, order, flag, hint, kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_32f(OlksFFTSpec_R_32f** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec32f>(pp, order, flag, hint, kIdR_32f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32fc(OlksFFTSpec_C_32fc* p) { return free_form<FFTSpec32f>(p, kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_32f(OlksFFTSpec_C_32f* p) { return free_form<FFTSpec32f>(p, kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_32f(OlksFFTSpec_R_32f* p) { return free_form<FFTSpec32f>(p, kIdR_32f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32fc(const OlksFFTSpec_C_32fc* p, int* size) { return fft_bufsize(spec_of(p), size, kIdC_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_32f(const OlksFFTSpec_C_32f* p, int* size) { return fft_bufsize(spec_of(p), size, kIdC_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_32f(const OlksFFTSpec_R_32f* p, int* size) { return fft_bufsize(spec_of(p), size, kIdR_32f); }

OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer) { return cplx_32fc<Dir::Fwd>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, const OlksFFTSpec_C_32fc* pSpec, Olk8u* pBuffer) { return cplx_32fc<Dir::Inv>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer) { return split_32f<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, const OlksFFTSpec_C_32f* pSpec, Olk8u* pBuffer) { return split_32f<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer); }

}  // extern "C"
