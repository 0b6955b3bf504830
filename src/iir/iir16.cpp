// IIR filtering of 16-bit data with single-precision taps (states made from float or from integer
// taps: the same filtering). Checks, in order: null pointers (-8), len
// below 1 (-6), then the kind (-17). The scale factor is not checked: outputs are the filter's outputs
// times 2^-scaleFactor, rounded by the rounding mode in force (never changed here) and saturated.
#include <olks/iir.h>

#include "core/detail/entry.hpp"
#include "iir/iir16_kernels.hpp"

namespace {

using namespace olks::iir;
using olks::detail::any_null;

constexpr Path kPath = Path::Simd;

template <int First, class T, class St, class Arb, class Bq>
OlkStatus filter(const T* pSrc, T* pDst, int len, St* pState, int sf, Arb arb, Bq bq) noexcept {
  if (any_null(pState, pSrc, pDst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  Header* h = header(pState);
  const OutScale sc(sf);
  if (h->id == kind_id(First)) chunks(pSrc, pDst, len, [&](const T* s, T* d, int n) { arb(s, d, n, h, sf, sc); });
  else if (h->id == kind_id(First + 1)) chunks(pSrc, pDst, len, [&](const T* s, T* d, int n) { bq(s, d, n, h, sc); });
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

template <int First, class T, class St, class Arb, class Bq>
OlkStatus filter_one(T src, T* pDstVal, St* pState, int sf, Arb arb, Bq bq) noexcept {
  if (any_null(pState, pDstVal)) return olkStatusNullPointer;
  Header* h = header(pState);
  const OutScale sc(sf);
  if (h->id == kind_id(First)) arb(src, pDstVal, h, sc);
  else if (h->id == kind_id(First + 1)) bq(src, pDstVal, h, sc);
  else return olkStatusContextMismatch;
  return olkStatusNoError;
}

void block_16s(const Olk16s* s, Olk16s* d, int n, Header* h, int, const OutScale& sc) noexcept { ownsIIRBlock32f_16s<kPath>(s, d, n, h, sc); }
void block_16sc(const Olk16sc* s, Olk16sc* d, int n, Header* h, int sf, const OutScale& sc) noexcept { ownsIIRBlock32fc_16sc<kPath>(s, d, n, h, sf, sc); }
constexpr auto block_bq_16s = ownsIIRBlock32f_BiQuad_16s<kPath>;
constexpr auto block_bq_16sc = ownsIIRBlock32fc_BiQuad_16sc<kPath>;

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter<kReal16>(pSrc, pDst, len, pState, scaleFactor, block_16s, block_bq_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32f_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter<kReal16>(pSrcDst, pSrcDst, len, pState, scaleFactor, block_16s, block_bq_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32f_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor) { return filter_one<kReal16>(src, pDstVal, pState, scaleFactor, ownsIIROne_32f16s, ownsIIROne_BiQuad_32f16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter<kCplx16>(pSrc, pDst, len, pState, scaleFactor, block_16sc, block_bq_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32fc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter<kCplx16>(pSrcDst, pSrcDst, len, pState, scaleFactor, block_16sc, block_bq_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32fc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor) { return filter_one<kCplx16>(src, pDstVal, pState, scaleFactor, ownsIIROne_32fc16sc, ownsIIROne_BiQuad_32fc16sc); }

OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter<kRealInt>(pSrc, pDst, len, pState, scaleFactor, block_16s, block_bq_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32s_16s_ISfs(Olk16s* pSrcDst, int len, OlksIIRState_32f* pState, int scaleFactor) { return filter<kRealInt>(pSrcDst, pSrcDst, len, pState, scaleFactor, block_16s, block_bq_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32s_16s_Sfs(Olk16s src, Olk16s* pDstVal, OlksIIRState_32f* pState, int scaleFactor) { return filter_one<kRealInt>(src, pDstVal, pState, scaleFactor, ownsIIROne_32f16s, ownsIIROne_BiQuad_32f16s); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter<kCplxInt>(pSrc, pDst, len, pState, scaleFactor, block_16sc, block_bq_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIR32sc_16sc_ISfs(Olk16sc* pSrcDst, int len, OlksIIRState_32fc* pState, int scaleFactor) { return filter<kCplxInt>(pSrcDst, pSrcDst, len, pState, scaleFactor, block_16sc, block_bq_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksIIROne32sc_16sc_Sfs(Olk16sc src, Olk16sc* pDstVal, OlksIIRState_32fc* pState, int scaleFactor) { return filter_one<kCplxInt>(src, pDstVal, pState, scaleFactor, ownsIIROne_32fc16sc, ownsIIROne_BiQuad_32fc16sc); }

}  // extern "C"
