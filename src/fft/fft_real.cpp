// Real single-precision FFT: N = 2^order real samples to the Perm, Pack or CCS half spectrum and back.
//
// Checks: -8 specification, -17 identifier (6), -8 source or destination, -9 work buffer; nothing is
// written before they pass. Orders 0..3 run the straight-line real kernels (Pack and CCS reorder
// inside the destination). From order 4 the samples, read in pairs as N/2 complex values, go through
// the complex kernel of order-1 into the destination, are normalised (forward), recombined into Perm
// in place and reordered; the inverse reorders into Perm order, recombines, runs the inverse complex
// kernel in place on the destination and normalises. Orders 12..30 (the large complex path) are not
// built yet: their transforms return -15.
#include <olks/fft.h>

#include "fft/fft_entry.hpp"
#include "fft/radix_kernels.hpp"
#include "fft/real_kernels.hpp"
#include "fft/small_kernels.hpp"
#include "fft/support.hpp"

namespace olks::fft {
namespace {

enum class Pk { Perm, Pack, Ccs };

// The complex core of order m = order - 1 (3..10) from src to dst.
template <Dir D>
void complex_core(const FFTSpec32f* s, const Olk32f* src, Olk32f* dst, Olk8u* buf) noexcept {
  const int m = s->order - 1, n = 1 << m;
  bitrev_passes_32fc<D>(reinterpret_cast<const Olk32fc*>(src), reinterpret_cast<Olk32fc*>(dst), n, s->twiddles,
                        m <= 9 ? s->bitRev : s->gatherIndex, buf, level_of(s));
}

template <Pk L>
OlkStatus forward(const Olk32f* src, Olk32f* dst, const OlksFFTSpec_R_32f* spec, Olk8u* buf) noexcept {
  const FFTSpec32f* s = spec_of(spec);
  if (const OlkStatus st = check_transform(s, kIdR_32f, src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (s->order <= 3) {
    const auto& t = ownsFFTSmallKernelTable_32f;
    if (s->fwdNorm) t.rfwd_scaled[s->order](src, dst, s->normFactor);
    else t.rfwd[s->order](src, dst);
  } else {
    if (s->order > 11) return olkStatusBadFFTOrder;
    const WorkBuffer wb(s->bufSize, buf);
    if (!wb.ok()) return olkStatusNotEnoughMemory;
    complex_core<Dir::Fwd>(s, src, dst, wb.get());
    if (s->fwdNorm) ownsMulC_32f_I(s->normFactor, dst, static_cast<int>(N));
    const Olk32f p = dst[0], q = dst[1];
    dst[0] = p + q;
    dst[1] = p - q;
    ownsRealRecombFwd_32f(dst, static_cast<int>(N / 2), s->realTables[0], level_of(s));
  }
  if constexpr (L == Pk::Pack) perm_to_pack(dst, N);
  if constexpr (L == Pk::Ccs) perm_to_ccs(dst, N);
  return olkStatusNoError;
}

template <Pk L>
OlkStatus inverse(const Olk32f* src, Olk32f* dst, const OlksFFTSpec_R_32f* spec, Olk8u* buf) noexcept {
  const FFTSpec32f* s = spec_of(spec);
  if (const OlkStatus st = check_transform(s, kIdR_32f, src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (s->order <= 3) {
    const Olk32f* in = src;
    if constexpr (L == Pk::Pack) { pack_to_perm(src, dst, N); in = dst; }
    if constexpr (L == Pk::Ccs) { ccs_to_perm(src, dst, N); in = dst; }
    const auto& t = ownsFFTSmallKernelTable_32f;
    if (s->invNorm) t.rinv_scaled[s->order](in, dst, s->normFactor);
    else t.rinv[s->order](in, dst);
    return olkStatusNoError;
  }
  if (s->order > 11) return olkStatusBadFFTOrder;
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  const Olk32f r0 = src[0], nyq = src[L == Pk::Perm ? 1 : L == Pk::Pack ? N - 1 : N];
  const Olk32f* bins = src;
  if constexpr (L == Pk::Pack) {
    for (std::int64_t i = N - 2; i >= 1; --i) dst[i + 1] = src[i];
    bins = dst;
  }
  dst[0] = r0 + nyq;
  dst[1] = r0 - nyq;
  ownsRealRecombInv_32f(bins, dst, static_cast<int>(N / 2), s->realTables[1], level_of(s));
  complex_core<Dir::Inv>(s, dst, dst, wb.get());
  if (s->invNorm) ownsMulC_32f_I(s->normFactor, dst, static_cast<int>(N));
  return olkStatusNoError;
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Perm>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Pack>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Ccs>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Perm>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Pack>(pSrc, pDst, pSpec, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Ccs>(pSrc, pDst, pSpec, pBuffer); }

}  // extern "C"
