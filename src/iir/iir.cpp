// IIR filtering with single-precision taps of single-precision data. Checks, in order: null pointers
// (-8), len below 1 (-6), then the kind (-17): the arbitrary-order kind runs the arbitrary-order
// kernels, the biquad kind the cascade. Calls are cut into chunks of 1024 samples.
#include <olks/iir.h>

#include "core/detail/entry.hpp"
#include "iir/iir_biquad_kernels.hpp"

namespace {

using namespace olks::iir;
using olks::detail::any_null;

constexpr Path kPath = Path::Simd;

template <int First, class T, class St, class Arb, class Bq>
OlkStatus filter(const T* pSrc, T* pDst, int len, St* pState, Arb arb, Bq bq) noexcept {
  if (any_null(pState, pSrc, pDst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  Header* h = header(pState);
  if (h->id == kind_id(First)) chunks(pSrc, pDst, len, [&](const T* s, T* d, int n) { arb(s, d, n, h); });
  else if (h->id == kind_id(First + 1)) chunks(pSrc, pDst, len, [&](const T* s, T* d, int n) { bq(s, d, n, h); });
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

template <int First, class T, class St, class Arb, class Bq>
OlkStatus filter_one(T src, T* pDstVal, St* pState, Arb arb, Bq bq) noexcept {
  if (any_null(pState, pDstVal)) return olkStatusNullPointer;
  Header* h = header(pState);
  if (h->id == kind_id(First)) arb(src, pDstVal, h);
  else if (h->id == kind_id(First + 1)) bq(src, pDstVal, h);
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

constexpr auto block_32f = ownsIIRBlock_32f<kPath>;
constexpr auto block_bq_32f = ownsIIRBlock_BiQuad_32f<kPath>;
constexpr auto block_32fc = ownsIIRBlock_32fc<kPath>;
constexpr auto block_bq_32fc = ownsIIRBlock_BiQuad_32fc<kPath>;

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f(const Olk32f* pSrc, Olk32f* pDst, int len, OlksIIRState_32f* pState) { return filter<kReal>(pSrc, pDst, len, pState, block_32f, block_bq_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f_I(Olk32f* pSrcDst, int len, OlksIIRState_32f* pState) { return filter<kReal>(pSrcDst, pSrcDst, len, pState, block_32f, block_bq_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32f(Olk32f src, Olk32f* pDstVal, OlksIIRState_32f* pState) { return filter_one<kReal>(src, pDstVal, pState, ownsIIROne_32f, ownsIIROne_BiQuad_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, OlksIIRState_32fc* pState) { return filter<kCplx>(pSrc, pDst, len, pState, block_32fc, block_bq_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc_I(Olk32fc* pSrcDst, int len, OlksIIRState_32fc* pState) { return filter<kCplx>(pSrcDst, pSrcDst, len, pState, block_32fc, block_bq_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32fc(Olk32fc src, Olk32fc* pDstVal, OlksIIRState_32fc* pState) { return filter_one<kCplx>(src, pDstVal, pState, ownsIIROne_32fc, ownsIIROne_BiQuad_32fc); }

}  // extern "C"
