// Stateless IIR filtering of 16-bit data: taps with a shift in the a0 slot, a 32-bit delay line the
// call updates. Checks, in order: block arbitrary order: order (-25), pointers (-8), shift outside
// 0..126 (-13), len (-6), temporary state (-9); block cascade: section count (-25), pointers (-8), len
// (-6), temporary state (-9), then each section's shift in order (-13, nothing written); single-sample
// forms (shifts 0..31): the _I pointer (-8), count (-25), pointers (-8), every shift (-13, nothing
// written; the cascade checks all its sections before it updates any).
#include <olks/iir.h>

#include "core/detail/entry.hpp"
#include "iir/iir_direct_kernels.hpp"

namespace {

using namespace olks::iir;
using olks::detail::any_null;
using olks::detail::load_at;
using olks::detail::store_at;

// Reaches only the block kernels; the single-sample kernels are plain scalar code and take no path
// argument.
constexpr Path kPath = Path::Simd;

OlkStatus direct(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine) noexcept {
  if (order < 0) return olkStatusBadIIROrder;
  if (any_null(pSrc, pTaps, pDlyLine, pDst)) return olkStatusNullPointer;
  // Read only once order is known to be non-negative and pTaps non-null. For order 2 the taps are
  // b0, b1, b2, shift, a1, a2, so the shift is at index 3.
  const int s = load_at(pTaps, order + 1);
  // The upper limit keeps the exponent field in pow2_neg at 1 or more: a shift of 126 gives 127 -
  // 126 = 1, the smallest normal float.
  if (s < 0 || s > kMaxBlockShift) return olkStatusScaleBoundsOutOfRange;
  if (len < 1) return olkStatusBadDataSize;
  // If the temporary state can't be allocated, this returns before any output or delay value is
  // written.
  return direct_block_16s<kPath>(pSrc, pDst, len, pTaps, order, pDlyLine);
}

OlkStatus direct_bq(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) noexcept {
  if (numBq < 1) return olkStatusBadIIROrder;
  if (any_null(pSrc, pTaps, pDlyLine, pDst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  // Section shifts are tested while the temporary state is built, hence after its allocation; a
  // bad one frees the block and returns before filtering starts.
  return direct_block_bq_16s<kPath>(pSrc, pDst, len, pTaps, numBq, pDlyLine);
}

OlkStatus one(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int order, Olk32s* pDlyLine) noexcept {
  if (order < 0) return olkStatusBadIIROrder;
  // pDlyLine must be non-null even at order 0, where the kernel never touches it.
  if (any_null(pDstVal, pTaps, pDlyLine)) return olkStatusNullPointer;
  const int s = load_at(pTaps, order + 1);
  // The kernel shifts 32-bit values, and a shift count of 32 or more would be undefined.
  if (s < 0 || s > kMaxOneShift) return olkStatusScaleBoundsOutOfRange;
  // Rounding depends on the order: with b0 = 1, shift 1, src 5 and a zero delay line, 2.5 becomes
  // 3 at order 0 but 2 at higher orders.
  store_at(pDstVal, 0, one_direct(src, pTaps, order, pDlyLine));
  return olkStatusNoError;
}

OlkStatus one_bq(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) noexcept {
  if (numBq < 1) return olkStatusBadIIROrder;
  if (any_null(pDstVal, pTaps, pDlyLine)) return olkStatusNullPointer;
  // A separate pass is needed because the kernel stores each section's delay pair as it goes.
  for (int sec = 0; sec < numBq; ++sec) {
    const int s = load_at(pTaps, 6 * sec + 3);
    if (s < 0 || s > kMaxOneShift) return olkStatusScaleBoundsOutOfRange;
  }
  // Sections pass on their full 32-bit output; only the last result is saturated to 16 bits.
  store_at(pDstVal, 0, one_direct_bq(src, pTaps, numBq, pDlyLine));
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksIIR_Direct_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine) { return direct(pSrc, pDst, len, pTaps, order, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_Direct_16s_I(Olk16s* pSrcDst, int len, const Olk16s* pTaps, int order, Olk32s* pDlyLine) { return direct(pSrcDst, pSrcDst, len, pTaps, order, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_BiQuadDirect_16s(const Olk16s* pSrc, Olk16s* pDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) { return direct_bq(pSrc, pDst, len, pTaps, numBq, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR_BiQuadDirect_16s_I(Olk16s* pSrcDst, int len, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) { return direct_bq(pSrcDst, pSrcDst, len, pTaps, numBq, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_Direct_16s(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int order, Olk32s* pDlyLine) { return one(src, pDstVal, pTaps, order, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_Direct_16s_I(Olk16s* pSrcDst, const Olk16s* pTaps, int order, Olk32s* pDlyLine) {
  // The sample is loaded before one() runs its checks, so a null pointer is reported even when
  // order is negative too.
  if (pSrcDst == nullptr) return olkStatusNullPointer;
  return one(load_at(pSrcDst, 0), pSrcDst, pTaps, order, pDlyLine);
}
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_BiQuadDirect_16s(Olk16s src, Olk16s* pDstVal, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) { return one_bq(src, pDstVal, pTaps, numBq, pDlyLine); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne_BiQuadDirect_16s_I(Olk16s* pSrcDst, const Olk16s* pTaps, int numBq, Olk32s* pDlyLine) {
  // Tested ahead of the load, so null takes precedence over a bad numBq here, unlike in the block
  // in-place form.
  if (pSrcDst == nullptr) return olkStatusNullPointer;
  return one_bq(load_at(pSrcDst, 0), pSrcDst, pTaps, numBq, pDlyLine);
}

}  // extern "C"
