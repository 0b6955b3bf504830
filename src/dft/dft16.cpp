// 16-bit DFT of any length with scale factors: complex (interleaved and separate arrays) and real
// (Perm, Pack, CCS), computed in single precision.
//
// Checks: InitAlloc -8, -6, -9, then the inner constructor's status (-16 for a bad flag at length 2 and
// more); Free and GetBufSize -8, -17; transforms -8 (specification), -17 (identifier; the six real
// transforms share one), -8 (each data pointer in argument order), -9 (work buffer), nothing written
// before they pass. Length 1 narrows the one value by the scale factor (rounding half up) for every
// direction and flag and touches no buffer. Otherwise the input is converted into the work area, the
// owned single-precision DFT runs there in place (its buffer behind the data: byte 8N, or 4N for the
// real forms, 4N + 8 for CCS), and the result is converted back times 2^-scaleFactor, rounded to
// nearest even and saturated; a failing inner transform returns its status with the destination
// unwritten. Vectors off their element's alignment run on aligned stand-ins (realign.hpp).
#include <olks/core.h>
#include <olks/dft.h>

#include "core/detail/narrow_half_up.hpp"
#include "dft/dft16_spec.hpp"
#include "fft/fft_entry.hpp"

namespace olks::dft {
namespace {

using detail::narrow_half_up;
using fft::check_transform;
using fft::Dir;
using fft::fft_bufsize;
using fft::WorkBuffer;

// The public spec types are opaque faces of one DFTSpec16s, so this is a bare cast that reads
// nothing and lets a null pointer through for the callee's checks. The cast cannot tell the kinds
// apart; the identifier passed beside it does.
template <class Opaque>
const DFTSpec16s* spec16(const Opaque* p) noexcept { return reinterpret_cast<const DFTSpec16s*>(p); }

// Used only at length 1, and its ties differ from those of to_16s: 5 with sf = 1 is 2.5, which
// gives 3 here (half up) but 2 there (nearest even).
Olk16s one_point(Olk16s v, int sf) noexcept { return narrow_half_up(std::int32_t{v}, sf); }

// n counts scalars, not points, so interleaved callers pass 2*N. The scale factor is applied here,
// after the transform, so the intermediate floats are unscaled.
void to_16s(const Olk32f* f, Olk16s* d, std::int64_t n, int sf) noexcept {
  olksConvert_32f16s_Sfs(f, d, static_cast<int>(n), olkRoundNearestEven, sf);
}

// Source and destination may be the same array: the whole input is converted into the work area
// before the first output is written.
template <Dir D>
OlkStatus cplx_16sc(const Olk16sc* src, Olk16sc* dst, const DFTSpec16s* s, int sf, Olk8u* buf) noexcept {
  // Must come first, since the length, buffer size and inner spec are all read through s
  // afterwards.
  if (const OlkStatus st = check_transform(s, kIdC_16sc, src, dst)) return st;
  const std::int64_t N = s->len;
  // The lambda re-enters this function with the aligned arrays, so the second entry passes this
  // test and does the work. The same spec, scale factor and buffer go along.
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const Olk16sc* a, Olk16sc* b) { return cplx_16sc<D>(a, b, s, sf, buf); });
  // Stays ahead of the WorkBuffer so that length 1 neither needs nor touches one.
  if (N == 1) {
    *dst = {one_point(src->re, sf), one_point(src->im, sf)};
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  // The N complex floats fill the first 8*N bytes and the inner transform's buffer starts right
  // behind them: for N = 100 the data is bytes 0 .. 799 and the buffer begins at byte 800.
  // s->bufSize has to cover both.
  auto* f = reinterpret_cast<Olk32fc*>(wb.get());
  const auto* is = reinterpret_cast<const OlksDFTSpec_C_32fc*>(s->dftSpec);
  // Interleaved pairs are converted as a flat run of 2*N scalars, starting from the first real
  // part.
  olksConvert_16s32f(&src[0].re, &f[0].re, static_cast<int>(2 * N));
  const OlkStatus st = D == Dir::Fwd ? olksDFTFwd_CToC_32fc(f, f, is, wb.get() + 8 * N) : olksDFTInv_CToC_32fc(f, f, is, wb.get() + 8 * N);
  if (st != olkStatusNoError) return st;
  to_16s(&f[0].re, &dst[0].re, 2 * N, sf);
  return olkStatusNoError;
}

template <Dir D>
OlkStatus cplx_16s(const Olk16s* sre, const Olk16s* sim, Olk16s* dre, Olk16s* dim, const DFTSpec16s* s, int sf,
                   Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, kIdC_16s, sre, sim, dre, dim)) return st;
  const std::int64_t N = s->len;
  // One misaligned array of the four is enough to send all of them through the aligned path.
  if (detail::any_misaligned(sre, sim, dre, dim)) [[unlikely]]
    return fft::via_aligned_split(sre, sim, N, dre, dim, N, [&](const Olk16s* are, const Olk16s* aim, Olk16s* bre, Olk16s* bim) {
      return cplx_16s<D>(are, aim, bre, bim, s, sf, buf);
    });
  if (N == 1) {
    // Both parts are read before either is stored, so a destination that overlaps the other source
    // still works: with dre == sim, storing the real part first would destroy the imaginary input.
    const Olk16s re = *sre, im = *sim;
    *dre = one_point(re, sf);
    *dim = one_point(im, sf);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* fre = reinterpret_cast<Olk32f*>(wb.get());
  // Real parts take bytes 0 .. 4N - 1 and imaginary parts 4N .. 8N - 1, so the inner buffer again
  // starts at 8*N. For N = 100, fim is at byte 400 and the buffer at 800.
  Olk32f* fim = fre + N;
  const auto* is = reinterpret_cast<const OlksDFTSpec_C_32f*>(s->dftSpec);
  // Both sources are fully converted before any destination is written, which lets the four arrays
  // overlap.
  olksConvert_16s32f(sre, fre, static_cast<int>(N));
  olksConvert_16s32f(sim, fim, static_cast<int>(N));
  const OlkStatus st = D == Dir::Fwd ? olksDFTFwd_CToC_32f(fre, fim, fre, fim, is, wb.get() + 8 * N)
                                     : olksDFTInv_CToC_32f(fre, fim, fre, fim, is, wb.get() + 8 * N);
  if (st != olkStatusNoError) return st;
  to_16s(fre, dre, N, sf);
  to_16s(fim, dim, N, sf);
  return olkStatusNoError;
}

// The spectrum layout, fixed at compile time: it picks the inner transform and, through
// packed_len, how many values the spectrum side holds.
enum class Pk { Perm, Pack, Ccs };

// Values of the packed spectrum: N, or for CCS N + 2 (even N) and N + 1 (odd N).
constexpr std::int64_t packed_len(Pk L, std::int64_t N) noexcept { return L != Pk::Ccs ? N : N % 2 ? N + 1 : N + 2; }

// Inv decides which side is the spectrum: for CCS at N = 8 the forward transform reads 8 values
// and writes 10, the inverse reads 10 and writes 8.
template <Pk L, bool Inv>
OlkStatus real_16s(const Olk16s* src, Olk16s* dst, const DFTSpec16s* s, int sf, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, kIdR_16s, src, dst)) return st;
  const std::int64_t N = s->len;
  // The lengths given here must match what is really read and written. At N = 1 packed_len gives 2
  // for CCS, but the inverse reads src[0] alone, hence the special case; the forward does write
  // two values, so its destination length keeps the 2.
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, Inv ? (N == 1 ? 1 : packed_len(L, N)) : N, dst, Inv ? N : packed_len(L, N),
                            [&](const Olk16s* a, Olk16s* b) { return real_16s<L, Inv>(a, b, s, sf, buf); });
  if (N == 1) {
    dst[0] = one_point(src[0], sf);
    // The CCS spectrum of one real value is a full complex point, whose imaginary part is zero.
    if constexpr (L == Pk::Ccs && !Inv) dst[1] = 0;
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* f = reinterpret_cast<Olk32f*>(wb.get());
  // CCS needs room for up to N + 2 floats: at N = 8 these are 40 bytes and the buffer starts at
  // byte 40. At N = 7 the 8 floats end at byte 32 and the buffer starts at 36.
  Olk8u* ib = wb.get() + 4 * N + (L == Pk::Ccs ? 8 : 0);
  const auto* is = reinterpret_cast<const OlksDFTSpec_R_32f*>(s->dftSpec);
  // The inverse converts the packed length, so the extra CCS values reach the inner transform too.
  olksConvert_16s32f(src, f, static_cast<int>(Inv ? packed_len(L, N) : N));
  OlkStatus st;
  if constexpr (Inv) {
    st = L == Pk::Perm ? olksDFTInv_PermToR_32f(f, f, is, ib) : L == Pk::Pack ? olksDFTInv_PackToR_32f(f, f, is, ib)
                                                                            : olksDFTInv_CCSToR_32f(f, f, is, ib);
  } else {
    st = L == Pk::Perm ? olksDFTFwd_RToPerm_32f(f, f, is, ib) : L == Pk::Pack ? olksDFTFwd_RToPack_32f(f, f, is, ib)
                                                                            : olksDFTFwd_RToCCS_32f(f, f, is, ib);
  }
  // Leaving here keeps the destination as it was, because to_16s below is the first write to it.
  if (st != olkStatusNoError) return st;
  to_16s(f, dst, Inv ? N : packed_len(L, N), sf);
  return olkStatusNoError;
}

// Adapts dft16_init, which works on DFTSpec16s, to the caller's opaque pointer type.
template <class Opaque>
OlkStatus init(Opaque** pp, int len, int flag, int hint, std::int32_t id) noexcept {
  return fft::init_opaque<DFTSpec16s>(pp, [&](DFTSpec16s** s) { return dft16_init(s, len, flag, hint, id); });
}

// Does no check of its own; the status comes from dft16_free, which gets the expected identifier.
template <class Opaque>
OlkStatus release(Opaque* p, std::int32_t id) noexcept { return dft16_free(reinterpret_cast<DFTSpec16s*>(p), id); }

}  // namespace
}  // namespace olks::dft

using namespace olks::dft;

extern "C" {

// The identifier given at creation must be the one used by the matching Free, GetBufSize and
// transform entries below; a new kind of spec needs all of them to agree.
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_16sc(OlksDFTSpec_C_16sc** pp, int len, int flag, OlkAlgorithmHint hint) { return init(pp, len, flag, hint, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_C_16s(OlksDFTSpec_C_16s** pp, int len, int flag, OlkAlgorithmHint hint) { return init(pp, len, flag, hint, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInitAlloc_R_16s(OlksDFTSpec_R_16s** pp, int len, int flag, OlkAlgorithmHint hint) { return init(pp, len, flag, hint, kIdR_16s); }

OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_16sc(OlksDFTSpec_C_16sc* p) { return release(p, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_C_16s(OlksDFTSpec_C_16s* p) { return release(p, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFree_R_16s(OlksDFTSpec_R_16s* p) { return release(p, kIdR_16s); }

OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_16sc(const OlksDFTSpec_C_16sc* p, int* size) { return fft_bufsize(spec16(p), size, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_C_16s(const OlksDFTSpec_C_16s* p, int* size) { return fft_bufsize(spec16(p), size, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTGetBufSize_R_16s(const OlksDFTSpec_R_16s* p, int* size) { return fft_bufsize(spec16(p), size, kIdR_16s); }

OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksDFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16sc<Dir::Fwd>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksDFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16sc<Dir::Inv>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksDFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16s<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksDFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16s<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, spec16(pSpec), scaleFactor, pBuffer); }

// All six real entries share one specification kind, so a single R_16s spec serves every layout
// and both directions.
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPerm_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Perm, false>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToPack_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Pack, false>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTFwd_RToCCS_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Ccs, false>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PermToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Perm, true>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_PackToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Pack, true>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksDFTInv_CCSToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksDFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_16s<Pk::Ccs, true>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }

}  // extern "C"
