// IIR filtering of 16-bit data with single-precision taps (states made from float or from integer
// taps: the same filtering). Checks, in order: null pointers (-8), len
// below 1 (-6), then the kind (-17). The scale factor is not checked: outputs are the filter's outputs
// times 2^-scaleFactor, rounded by the rounding mode in force (never changed here) and saturated.
#include <olks/iir.h>

#include "iir/iir16_kernels.hpp"
#include "iir/iir_entry.hpp"

namespace {

using namespace olks::iir;

// Binds the 16-bit entry points to the kernels for single-precision taps. Each entry point passes
// its pointers, the state, a kind constant and two kernels, arbitrary order and cascade, to filter
// or filter_one, with an OutScale built for that call. Block calls use the Chunked wrappers below,
// single-sample calls the plain step functions. The delay line in the state stays in unscaled
// units, so successive calls on one state may use different scale factors without disturbing the
// recursion.
constexpr Path kPath = Path::Simd;

constexpr Chunked<ownsIIRBlock32f_16s<kPath>> block_16s{};
constexpr Chunked<ownsIIRBlock32f_BiQuad_16s<kPath>> block_bq_16s{};
// With a delay line of length 0 this kernel leaves the OutScale functor aside and hands its raw sf
// to a vector conversion that names nearest-even rounding.
constexpr Chunked<ownsIIRBlock32fc_16sc<kPath>> block_16sc{};
constexpr Chunked<ownsIIRBlock32fc_BiQuad_16sc<kPath>> block_bq_16sc{};

}  // namespace

extern "C" {

// With scaleFactor 3 the factor is 0.125, so an unscaled output of 20 becomes 2.5 and is stored as
// 2 under nearest-even rounding. With -1 an output of 20000 becomes 40000 and saturates to 32767.
OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter(pSrc, pDst, len, pState, kReal16, block_16s, block_bq_16s, OutScale(scaleFactor)); }
// Source and destination are the same array, so the kernels must take what they need from the
// inputs, the delay-line feed-forward part included, before the bulk of the outputs is stored.
OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter(pSrcDst, pSrcDst, len, pState, kReal16, block_16s, block_bq_16s, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor) { return filter_one(src, pDstVal, pState, kReal16, ownsIIROne_32f16s, ownsIIROne_BiQuad_32f16s, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter(pSrc, pDst, len, pState, kCplx16, block_16sc, block_bq_16sc, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter(pSrcDst, pSrcDst, len, pState, kCplx16, block_16sc, block_bq_16sc, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor) { return filter_one(src, pDstVal, pState, kCplx16, ownsIIROne_32fc16sc, ownsIIROne_BiQuad_32fc16sc, OutScale(scaleFactor)); }

// From here on only the kind constant differs from the calls above: the state type, the kernels
// and the scaling are the same.
OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter(pSrc, pDst, len, pState, kRealInt, block_16s, block_bq_16s, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter(pSrcDst, pSrcDst, len, pState, kRealInt, block_16s, block_bq_16s, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32s_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor) { return filter_one(src, pDstVal, pState, kRealInt, ownsIIROne_32f16s, ownsIIROne_BiQuad_32f16s, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter(pSrc, pDst, len, pState, kCplxInt, block_16sc, block_bq_16sc, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter(pSrcDst, pSrcDst, len, pState, kCplxInt, block_16sc, block_bq_16sc, OutScale(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32sc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor) { return filter_one(src, pDstVal, pState, kCplxInt, ownsIIROne_32fc16sc, ownsIIROne_BiQuad_32fc16sc, OutScale(scaleFactor)); }

}  // extern "C"
