// 16-bit FFT with scale factors: complex (interleaved and separate arrays) and real (Perm, Pack, CCS).
//
// Checks: InitAlloc -8, -15, -9, -16; Free and GetBufSize -8, -17; transforms -8 (specification), -17
// (identifier; the six real transforms share one), -8 (each data pointer in argument order), -9 (work
// buffer of the float path), nothing written before they pass. Order 0 narrows the one value by the
// scale factor (rounding half up) for every flag. The fixed-point path (orders 1 to 5, hint 0 or 1)
// pre-shifts by 16 - order into a 64-bit frame on the stack, transforms with the Q14 kernels, applies
// 23170/32768 for flag 4 at odd orders, and narrows by the direction's shift + scale factor + pre-shift
// (a 64-bit sum) with rounding half up; it needs no work buffer. The float path converts into the work
// area, runs the owned single-precision transform there in place (its buffer after the data) and
// converts back with rounding to nearest even; a failing inner transform leaves the destination
// unwritten. Vectors off their element's alignment run on aligned stand-ins (realign.hpp).
#include <olks/core.h>
#include <olks/fft.h>

#include "core/detail/narrow_half_up.hpp"
#include "fft/bitrev.hpp"
#include "fft/fft16_kernels.hpp"
#include "fft/fft16_spec.hpp"
#include "fft/fft_entry.hpp"
#include "fft/real_kernels.hpp"

namespace olks::fft {
namespace {

using detail::narrow_half_up;
using detail::narrow_half_up_64;

// The three public specification types are views of one FFTSpec16s layout, so the cast checks
// nothing; the id compared later in check_transform is what tells the forms apart.
template <class Opaque>
const FFTSpec16s* spec16(const Opaque* p) noexcept { return reinterpret_cast<const FFTSpec16s*>(p); }

// Total right shift that ends the fixed-point path: the flag's normalisation, the caller's scale
// factor, and the pre-shift taken back. For order 5 with flag 1 and sf 0, forward gives 5 + 0 + 11
// = 16 and inverse 0 + 0 + 11 = 11. The first operand is widened so that an extreme sf cannot
// overflow the sum.
template <Dir D>
std::int64_t final_shift(const FFTSpec16s* s, int sf) noexcept {
  return std::int64_t{D == Dir::Fwd ? s->fwdShift : s->invShift} + sf + (16 - s->order);
}

// The fixed-point complex transform of the 2N values in f (interleaved, pre-shifted), narrowed to out.
template <Dir D>
void fixed_complex(const FFTSpec16s* s, C64* f, Olk16s* out, int sf) noexcept {
  const std::int64_t N = std::int64_t{1} << s->order;
  // Direction -1 makes the kernel swap points j and N - j and then run the forward butterflies, so
  // one twiddle table serves both directions.
  ownsFFTRadix4_32sc(f, N, D == Dir::Fwd ? 1 : -1, s->twiddles);
  // Halving can only express whole powers of two, so flag 4 at an odd order needs this extra
  // factor. At order 5 the shift of 2 gives 1/4, and 1/4 * 23170/32768 is about 0.1768, which is
  // 1/sqrt(32). It scales each value alone, so it may run before the reordering.
  if (s->sqrtHalf) ownsMulSqrtHalf_32s_I(&f[0].re, 2 * N);
  // The kernel leaves its output in bit-reversed order, so this has to precede the narrowing,
  // which writes values out in sequence.
  bitrev_inplace(f, N, s->bitRev);
  narrow_half_up_64(&f[0].re, out, 2 * N, final_shift<D>(s, sf));
}

// Interleaved complex transform. Each path reads the whole source into locals or work memory
// before it writes dst, so src and dst may be the same array.
template <Dir D>
OlkStatus cplx_16sc(const Olk16sc* src, Olk16sc* dst, const FFTSpec16s* s, int sf, Olk8u* buf) noexcept {
  // Must come first, because s->order is read straight afterwards. A nonzero status is returned as
  // it is.
  if (const OlkStatus st = check_transform(s, kIdC_16sc, src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return on_stand_ins(src, N, dst, N, [&](const Olk16sc* a, Olk16sc* b) { return cplx_16sc<D>(a, b, s, sf, buf); });
  // A one-point transform is the identity, so only the scale factor applies. Returning here also
  // matters because order 0 has neither tables nor an inner specification.
  if (s->order == 0) {
    *dst = {narrow_half_up(std::int32_t{src->re}, sf), narrow_half_up(std::int32_t{src->im}, sf)};
    return olkStatusNoError;
  }
  if (s->fixedPoint) {
    C64 f[kFixedMaxN] = {};
    // The extra low bits keep precision through the floors of the Q14 products. At order 5 a
    // sample of 32767 becomes 32767 * 2048 = 67106816, and final_shift removes the same 11 bits at
    // the end.
    ownsPreShift_16s32s(&src[0].re, &f[0].re, 2 * N, 16 - s->order);
    fixed_complex<D>(s, f, &dst[0].re, sf);
    return olkStatusNoError;
  }
  // The work area starts with 2N floats (8 * N bytes), and the inner transform's own buffer
  // follows. fft_init sized it as 8 * N + 16 plus the inner bufSize, so the offsets here and that
  // sum must change together.
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* f = reinterpret_cast<Olk32f*>(wb.get());
  auto* fc = reinterpret_cast<Olk32fc*>(f);
  const auto* is = reinterpret_cast<const OlksFFTSpec_C_32fc*>(s->floatSpec);
  // The cast to int cannot truncate: fft_init refuses a work size above INT32_MAX, and 8 * N bytes
  // are part of that size.
  olksConvert_16s32f(&src[0].re, f, static_cast<int>(2 * N));
  const OlkStatus st = D == Dir::Fwd ? olksFFTFwd_CToC_32fc(fc, fc, is, wb.get() + 8 * N)
                                     : olksFFTInv_CToC_32fc(fc, fc, is, wb.get() + 8 * N);
  if (st != olkStatusNoError) return st;
  // The inner specification was built with the same flag and has already normalised, so only the
  // caller's scale factor is left to apply.
  olksConvert_32f16s_Sfs(f, &dst[0].re, static_cast<int>(2 * N), olkRoundNearestEven, sf);
  return olkStatusNoError;
}

// Separate-array form of cplx_16sc. The fixed-point path interleaves the input to reuse
// fixed_complex, while the float path stays split throughout.
template <Dir D>
OlkStatus cplx_16s(const Olk16s* sre, const Olk16s* sim, Olk16s* dre, Olk16s* dim, const FFTSpec16s* s, int sf,
                   Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, kIdC_16s, sre, sim, dre, dim)) return st;
  const std::int64_t N = std::int64_t{1} << s->order;
  if (detail::any_misaligned(sre, sim, dre, dim)) [[unlikely]]
    return via_aligned_split(sre, sim, N, dre, dim, N, [&](const Olk16s* are, const Olk16s* aim, Olk16s* bre, Olk16s* bim) {
      return cplx_16s<D>(are, aim, bre, bim, s, sf, buf);
    });
  if (s->order == 0) {
    // Both parts are read before either is written, so a destination may overlap the opposite
    // source, for example dre equal to sim.
    const Olk16s re = *sre, im = *sim;
    *dre = narrow_half_up(std::int32_t{re}, sf);
    *dim = narrow_half_up(std::int32_t{im}, sf);
    return olkStatusNoError;
  }
  if (s->fixedPoint) {
    // Used twice: first for the interleaved input, then, once the pre-shift has copied that into
    // f, for the narrowed output.
    Olk16sc pairs[kFixedMaxN];
    C64 f[kFixedMaxN] = {};
    ownsRealToCplx_16s(pairs, sre, sim, s->order);
    ownsPreShift_16s32s(&pairs[0].re, &f[0].re, 2 * N, 16 - s->order);
    fixed_complex<D>(s, f, &pairs[0].re, sf);
    ownsCplxToReal_16sc(pairs, dre, dim, s->order);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* fre = reinterpret_cast<Olk32f*>(wb.get());
  // Real parts fill the first N floats and imaginary parts the next N, so the inner buffer again
  // begins at byte 8 * N.
  Olk32f* fim = fre + N;
  const auto* is = reinterpret_cast<const OlksFFTSpec_C_32f*>(s->floatSpec);
  olksConvert_16s32f(sre, fre, static_cast<int>(N));
  olksConvert_16s32f(sim, fim, static_cast<int>(N));
  const OlkStatus st = D == Dir::Fwd ? olksFFTFwd_CToC_32f(fre, fim, fre, fim, is, wb.get() + 8 * N)
                                     : olksFFTInv_CToC_32f(fre, fim, fre, fim, is, wb.get() + 8 * N);
  if (st != olkStatusNoError) return st;
  olksConvert_32f16s_Sfs(fre, dre, static_cast<int>(N), olkRoundNearestEven, sf);
  olksConvert_32f16s_Sfs(fim, dim, static_cast<int>(N), olkRoundNearestEven, sf);
  return olkStatusNoError;
}

// Layouts of a real signal's spectrum. Perm is the working layout of the fixed-point path: X[0]
// and X[N/2], both purely real, share the first pair, and X[k] follows as pair k. The other two
// are converted to or from it.
enum class Pk { Perm, Pack, Ccs };

// Number of 16-bit elements a forward transform writes. Perm and Pack fit in N because they leave
// out the zero imaginary parts of X[0] and X[N/2]; CCS stores them and is longer.
constexpr std::int64_t packed_len(Pk L, std::int64_t N) noexcept { return L == Pk::Ccs ? ccs_values(N) : N; }

// Forward real transform. The fixed-point path treats N real samples as M = N/2 complex points,
// transforms those, separates the spectrum and reorders it inside dst; the float path has the
// inner library function do all of this.
template <Pk L>
OlkStatus real_fwd(const Olk16s* src, Olk16s* dst, const FFTSpec16s* s, int sf, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, kIdR_16s, src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order, M = N / 2;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return on_stand_ins(src, N, dst, packed_len(L, N), [&](const Olk16s* a, Olk16s* b) { return real_fwd<L>(a, b, s, sf, buf); });
  if (s->order == 0) {
    dst[0] = narrow_half_up(std::int32_t{src[0]}, sf);
    // The single value is its own spectrum, and CCS also stores its imaginary part, which is zero.
    if constexpr (L == Pk::Ccs) dst[1] = 0;
    return olkStatusNoError;
  }
  if (s->fixedPoint) {
    C64 z[kFixedMaxN / 2] = {};
    // Flat view of z: b[2k] is z[k].re and b[2k + 1] is z[k].im, so even samples become real parts
    // and odd samples imaginary parts.
    std::int64_t* b = &z[0].re;
    ownsPreShift_16s32s(src, b, N, 16 - s->order);
    // The kernel handles at least two points. With N = 2 the single point is already its own
    // transform, and the butterfly below finishes the job.
    if (M > 1) {
      ownsFFTRadix4_32sc(z, M, 1, s->twiddles);
      // The recombination pairs element k with M - k, so it needs natural order first.
      bitrev_inplace(z, M, s->bitRev);
      ownsRealRecombFwd_32sc(z, M, s->realTwiddles);
    }
    // Z[0] holds the sum of the even samples and the sum of the odd ones; their sum is X[0] and
    // their difference X[N/2]. For samples 1, 2, 3, 4 it is (4, 6), giving 10 and -2, and the Perm
    // result is 10, -2, -2, 2.
    const std::int64_t a = b[0], c = b[1];
    b[0] = a + c;
    b[1] = a - c;
    if (s->sqrtHalf) ownsMulSqrtHalf_32s_I(b, N);
    narrow_half_up_64(b, dst, N, final_shift<Dir::Fwd>(s, sf));
  } else {
    const WorkBuffer wb(s->bufSize, buf);
    if (!wb.ok()) return olkStatusNotEnoughMemory;
    auto* f = reinterpret_cast<Olk32f*>(wb.get());
    const auto* is = reinterpret_cast<const OlksFFTSpec_R_32f*>(s->floatSpec);
    olksConvert_16s32f(src, f, static_cast<int>(N));
    // The data take N floats, or N + 2 for CCS, hence the 8 extra bytes before the inner buffer in
    // that case.
    const OlkStatus st = L == Pk::Perm ? olksFFTFwd_RToPerm_32f(f, f, is, wb.get() + 4 * N)
                         : L == Pk::Pack ? olksFFTFwd_RToPack_32f(f, f, is, wb.get() + 4 * N)
                                         : olksFFTFwd_RToCCS_32f(f, f, is, wb.get() + 4 * N + 8);
    if (st != olkStatusNoError) return st;
    olksConvert_32f16s_Sfs(f, dst, static_cast<int>(packed_len(L, N)), olkRoundNearestEven, sf);
    // The inner transform has already produced the requested layout, so this path must not reach
    // the reordering below.
    return olkStatusNoError;
  }
  // Only fixed-point results arrive here, narrowed and in Perm order, and are rearranged in place.
  if constexpr (L == Pk::Pack) perm_to_pack(dst, N);
  if constexpr (L == Pk::Ccs) perm_to_ccs(dst, N);
  return olkStatusNoError;
}

// Inverse real transform, the mirror of real_fwd: any layout is first brought to Perm, folded into
// M complex points and transformed, and the interleaved parts are the real samples.
template <Pk L>
OlkStatus real_inv(const Olk16s* src, Olk16s* dst, const FFTSpec16s* s, int sf, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_transform(s, kIdR_16s, src, dst)) return st;
  const std::int64_t N = std::int64_t{1} << s->order, M = N / 2;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return on_stand_ins(src, L == Pk::Ccs ? ccs_read(N) : N, dst, N, [&](const Olk16s* a, Olk16s* b) { return real_inv<L>(a, b, s, sf, buf); });
  if (s->order == 0) {
    dst[0] = narrow_half_up(std::int32_t{src[0]}, sf);
    return olkStatusNoError;
  }
  if (s->fixedPoint) {
    // Unpacking into a local copy leaves src unmodified and lets dst be the same array.
    Olk16s perm[kFixedMaxN];
    if constexpr (L == Pk::Perm) for (std::int64_t i = 0; i < N; ++i) perm[i] = src[i];
    if constexpr (L == Pk::Pack) pack_to_perm(src, perm, N);
    if constexpr (L == Pk::Ccs) ccs_to_perm(src, perm, N);  // positions 1 and N + 1 are never read
    C64 z[kFixedMaxN / 2] = {};
    std::int64_t* b = &z[0].re;
    ownsPreShift_16s32s(perm, b, N, 16 - s->order);
    // Gives 2 Z[0], which ownsRealRecombInv_32sc leaves alone, so it must be in place before the
    // transform. The spectrum 10, -2, -2, 2 gives (8, 12) here and (-4, -4) for element 1; the
    // transform then yields 4, 8, 12, 16, which is N times the samples.
    const std::int64_t a = b[0], c = b[1];
    b[0] = a + c;
    b[1] = a - c;
    if (M > 1) {
      ownsRealRecombInv_32sc(z, M, s->realTwiddles);
      // Direction is +1 even though this is the inverse, because the recombination stored its
      // values in reversed index order. Passing -1 would reverse them a second time.
      ownsFFTRadix4_32sc(z, M, 1, s->twiddles);
    }
    if (s->sqrtHalf) ownsMulSqrtHalf_32s_I(b, N);
    bitrev_inplace(z, M, s->bitRev);
    // The values are N times the samples. Flag 2 sets invShift to the order and so divides by N;
    // flags 1 and 8 leave the factor in unless sf removes it.
    narrow_half_up_64(b, dst, N, final_shift<Dir::Inv>(s, sf));
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  auto* f = reinterpret_cast<Olk32f*>(wb.get());
  const auto* is = reinterpret_cast<const OlksFFTSpec_R_32f*>(s->floatSpec);
  if constexpr (L == Pk::Ccs) {
    olksConvert_16s32f(src, f, static_cast<int>(N + 1));  // the imaginary part of X[N/2] is not read
    // The inner CCS input has N + 2 floats, so the last one is set explicitly instead of keeping
    // whatever the work memory held.
    f[N + 1] = 0.0f;
  } else {
    olksConvert_16s32f(src, f, static_cast<int>(N));
  }
  const OlkStatus st = L == Pk::Perm ? olksFFTInv_PermToR_32f(f, f, is, wb.get() + 4 * N)
                       : L == Pk::Pack ? olksFFTInv_PackToR_32f(f, f, is, wb.get() + 4 * N)
                                       : olksFFTInv_CCSToR_32f(f, f, is, wb.get() + 4 * N + 8);
  if (st != olkStatusNoError) return st;
  olksConvert_32f16s_Sfs(f, dst, static_cast<int>(N), olkRoundNearestEven, sf);
  return olkStatusNoError;
}

}  // namespace
}  // namespace olks::fft

using namespace olks::fft;

extern "C" {

// All three forms build the same structure through init_form; the identifier stored here selects
// real or complex tables and ties the specification to its own family of transforms.
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_16sc(OlksFFTSpec_C_16sc** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec16s>(pp, order, flag, hint, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_C_16s(OlksFFTSpec_C_16s** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec16s>(pp, order, flag, hint, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInitAlloc_R_16s(OlksFFTSpec_R_16s** pp, int order, int flag, OlkAlgorithmHint hint) { return init_form<FFTSpec16s>(pp, order, flag, hint, kIdR_16s); }

// Each release passes the identifier its InitAlloc stored, so a specification goes back through
// the function of its own form.
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_16sc(OlksFFTSpec_C_16sc* p) { return free_form<FFTSpec16s>(p, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_C_16s(OlksFFTSpec_C_16s* p) { return free_form<FFTSpec16s>(p, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFree_R_16s(OlksFFTSpec_R_16s* p) { return free_form<FFTSpec16s>(p, kIdR_16s); }

// The size recorded at construction is nonzero for fixed-point specifications too: at order 5 it
// is 12 * 32 + 16 = 400 bytes for complex and 4 * 32 + 24 = 152 for real. At order 0 it stays 0.
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_16sc(const OlksFFTSpec_C_16sc* p, int* size) { return fft_bufsize(spec16(p), size, kIdC_16sc); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_C_16s(const OlksFFTSpec_C_16s* p, int* size) { return fft_bufsize(spec16(p), size, kIdC_16s); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTGetBufSize_R_16s(const OlksFFTSpec_R_16s* p, int* size) { return fft_bufsize(spec16(p), size, kIdR_16s); }

// The exported transforms only fix direction and layout as template arguments. A forward and
// inverse pair under flag 8 returns N times the input, so at order 5 a scaleFactor of 5 in one of
// the two calls restores the level.
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksFFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16sc<Dir::Fwd>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, const OlksFFTSpec_C_16sc* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16sc<Dir::Inv>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksFFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16s<Dir::Fwd>(pSrcRe, pSrcIm, pDstRe, pDstIm, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CToC_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDstRe, Olk16s* pDstIm, const OlksFFTSpec_C_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return cplx_16s<Dir::Inv>(pSrcRe, pSrcIm, pDstRe, pDstIm, spec16(pSpec), scaleFactor, pBuffer); }

// The specification records no layout, so one real specification serves Perm, Pack and CCS calls
// in both directions.
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPerm_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_fwd<Pk::Perm>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToPack_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_fwd<Pk::Pack>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTFwd_RToCCS_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_fwd<Pk::Ccs>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PermToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_inv<Pk::Perm>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_PackToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_inv<Pk::Pack>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }
OLKS_API OlkStatus OLKS_STDCALL olksFFTInv_CCSToR_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, const OlksFFTSpec_R_16s* pSpec, int scaleFactor, Olk8u* pBuffer) { return real_inv<Pk::Ccs>(pSrc, pDst, spec16(pSpec), scaleFactor, pBuffer); }

}  // extern "C"
