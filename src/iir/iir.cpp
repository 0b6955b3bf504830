// IIR filtering with single-precision taps of single-precision data. Checks, in order: null pointers
// (-8), len below 1 (-6), then the kind (-17): the arbitrary-order kind runs the arbitrary-order
// kernels, the biquad kind the cascade. Calls are cut into chunks of 1024 samples.
#include <olks/iir.h>

#include "iir/iir_biquad_kernels.hpp"
#include "iir/iir_entry.hpp"

namespace {

using namespace olks::iir;

constexpr Path kPath = Path::Simd;

constexpr Chunked<ownsIIRBlock_32f<kPath>> block_32f{};
constexpr Chunked<ownsIIRBlock_BiQuad_32f<kPath>> block_bq_32f{};
constexpr Chunked<ownsIIRBlock_32fc<kPath>> block_32fc{};
constexpr Chunked<ownsIIRBlock_BiQuad_32fc<kPath>> block_bq_32fc{};

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f(const Olk32f* pSrc, Olk32f* pDst, int len, OlksIIRState_32f* pState) { return filter(pSrc, pDst, len, pState, kReal, block_32f, block_bq_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32f_I(Olk32f* pSrcDst, int len, OlksIIRState_32f* pState) { return filter(pSrcDst, pSrcDst, len, pState, kReal, block_32f, block_bq_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32f(Olk32f src, Olk32f* pDstVal, OlksIIRState_32f* pState) { return filter_one(src, pDstVal, pState, kReal, ownsIIROne_32f, ownsIIROne_BiQuad_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, OlksIIRState_32fc* pState) { return filter(pSrc, pDst, len, pState, kCplx, block_32fc, block_bq_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_32fc_I(Olk32fc* pSrcDst, int len, OlksIIRState_32fc* pState) { return filter(pSrcDst, pSrcDst, len, pState, kCplx, block_32fc, block_bq_32fc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_32fc(Olk32fc src, Olk32fc* pDstVal, OlksIIRState_32fc* pState) { return filter_one(src, pDstVal, pState, kCplx, ownsIIROne_32fc, ownsIIROne_BiQuad_32fc); }

}  // extern "C"
