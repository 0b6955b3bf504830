// Real FFT of single and double precision: N = 2^order real samples to the Perm, Pack or CCS half
// spectrum and back.
//
// Checks: -8 specification, -17 identifier (6), -8 source or destination, -9 work buffer; nothing is
// written before they pass. Orders 0..3 run the straight-line real kernels (Pack and CCS reorder
// inside the destination). From order 4 the samples, read in pairs as N/2 complex values, go through
// the complex kernel of order-1 into the destination, are normalised (forward), recombined into Perm
// in place and reordered; the inverse reorders into Perm order, recombines, runs the inverse complex
// kernel in place on the destination and normalises. From order 12 the complex core permutes with
// the pairs list and runs the large-order path, which normalises each leaf itself. Double precision:
// the core permutes first at every order, then runs the radix kernel or the large-order path, and
// normalises inside; its recombination takes one bin per step. Vectors off their element's alignment
// run on aligned stand-ins (realign.hpp).
#include <olks/fft.h>

#include "fft/fft64_kernels.hpp"
#include "fft/fft_entry.hpp"
#include "fft/large_kernels.hpp"
#include "fft/radix_kernels.hpp"
#include "fft/real_kernels.hpp"
#include "fft/small_kernels.hpp"
#include "fft/support.hpp"

namespace olks::fft {
namespace {

enum class Pk { Perm, Pack, Ccs };

// The complex core of order m = order - 1 (3..29) from src to dst; true when it normalised the
// results itself (the large-order path scales its leaves).
template <Dir D>
bool complex_core(const FFTSpec32f* s, const Olk32f* src, Olk32f* dst, Olk8u* buf) noexcept {
  const int m = s->order - 1, n = 1 << m;
  const auto* cs = reinterpret_cast<const Olk32fc*>(src);
  auto* cd = reinterpret_cast<Olk32fc*>(dst);
  if (m > 10) {
    if (large_32fc_direct<D>(s, cs, cd, m, buf)) return true;
    if (cs == cd) bitrev_inplace(cd, n, s->bitRev); else bitrev_copy(cs, cd, n, s->bitRev);
    large_32fc<D>(s, cd, m, buf);
    return true;
  }
  bitrev_passes_32fc<D>(cs, cd, n, s->twiddles, m <= 9 ? s->bitRev : s->gatherIndex, buf, level_of(s));
  return false;
}

template <Dir D>
bool complex_core(const FFTSpec64f* s, const Olk64f* src, Olk64f* dst, Olk8u* buf) noexcept {
  d64::cplx_64fc<D>(s, reinterpret_cast<const Olk64fc*>(src), reinterpret_cast<Olk64fc*>(dst), s->order - 1, buf,
                    level_64f());
  return true;
}

constexpr std::int32_t real_id(const FFTSpec32f*) noexcept { return kIdR_32f; }
constexpr std::int32_t real_id(const FFTSpec64f*) noexcept { return kIdR_64f; }
inline void recomb_fwd(const FFTSpec32f* s, Olk32f* p, int n) noexcept { ownsRealRecombFwd_32f(p, n, s->realTables[0], level_of(s)); }
inline void recomb_fwd(const FFTSpec64f* s, Olk64f* p, int n) noexcept { ownsRealRecombFwd_64f(p, n, s->realTables[0], level_64f()); }
inline void recomb_inv(const FFTSpec32f* s, const Olk32f* a, Olk32f* b, int n) noexcept { ownsRealRecombInv_32f(a, b, n, s->realTables[1], level_of(s)); }
inline void recomb_inv(const FFTSpec64f* s, const Olk64f* a, Olk64f* b, int n) noexcept { ownsRealRecombInv_64f(a, b, n, s->realTables[1], level_64f()); }

template <Pk L, class S, class P>
OlkStatus forward(const P* src, P* dst, const S* s, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, real_id(s), src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return on_stand_ins(src, N, dst, L == Pk::Ccs ? ccs_values(N) : N, [&](const P* a, P* b) { return forward<L>(a, b, s, buf); });
  if (s->order <= 3) {
    const auto& t = small_kernel_table<P>();
    if (s->fwdNorm) t.rfwd_scaled[s->order](src, dst, s->normFactor);
    else t.rfwd[s->order](src, dst);
  } else {
    const WorkBuffer wb(s->bufSize, buf);
    if (!wb.ok()) return olkStatusNotEnoughMemory;
    if (!complex_core<Dir::Fwd>(s, src, dst, wb.get()) && s->fwdNorm) mulc_inplace(s->normFactor, dst, N);
    const P p = dst[0], q = dst[1];
    dst[0] = p + q;
    dst[1] = p - q;
    recomb_fwd(s, dst, static_cast<int>(N / 2));
  }
  if constexpr (L == Pk::Pack) perm_to_pack(dst, N);
  if constexpr (L == Pk::Ccs) perm_to_ccs(dst, N);
  return olkStatusNoError;
}

template <Pk L, class S, class P>
OlkStatus inverse(const P* src, P* dst, const S* s, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, real_id(s), src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return on_stand_ins(src, L == Pk::Ccs ? ccs_read(N) : N, dst, N, [&](const P* a, P* b) { return inverse<L>(a, b, s, buf); });
  if (s->order <= 3) {
    const P* in = src;
    if constexpr (L == Pk::Pack) { pack_to_perm(src, dst, N); in = dst; }
    if constexpr (L == Pk::Ccs) { ccs_to_perm(src, dst, N); in = dst; }
    const auto& t = small_kernel_table<P>();
    if (s->invNorm) t.rinv_scaled[s->order](in, dst, s->normFactor);
    else t.rinv[s->order](in, dst);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  const P r0 = src[0], nyq = src[L == Pk::Perm ? 1 : L == Pk::Pack ? N - 1 : N];
  const P* bins = src;
  if constexpr (L == Pk::Pack) {
    for (std::int64_t i = N - 2; i >= 1; --i) dst[i + 1] = src[i];
    bins = dst;
  }
  dst[0] = r0 + nyq;
  dst[1] = r0 - nyq;
  recomb_inv(s, bins, dst, static_cast<int>(N / 2));
  if (!complex_core<Dir::Inv>(s, dst, dst, wb.get()) && s->invNorm) mulc_inplace(s->normFactor, dst, N);
  return olkStatusNoError;
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Perm>(pSrc, pDst, spec_of(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Pack>(pSrc, pDst, spec_of(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return forward<Pk::Ccs>(pSrc, pDst, spec_of(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Perm>(pSrc, pDst, spec_of(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Pack>(pSrc, pDst, spec_of(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_32f(const Olk32f* pSrc, Olk32f* pDst, const OlksFFTSpec_R_32f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Ccs>(pSrc, pDst, spec_of(pSpec), pBuffer); }


OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return forward<Pk::Perm>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return forward<Pk::Pack>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return forward<Pk::Ccs>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Perm>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Pack>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_64f(const Olk64f* pSrc, Olk64f* pDst, const OlksFFTSpec_R_64f* pSpec, Olk8u* pBuffer) { return inverse<Pk::Ccs>(pSrc, pDst, reinterpret_cast<const FFTSpec64f*>(pSpec), pBuffer); }

}  // extern "C"
