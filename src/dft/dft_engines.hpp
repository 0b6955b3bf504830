// The routines the DFT engines provide to the DFT core: plan builders (dft_plan.hpp and
// dft_chirp_plan.hpp, reached by the constructors through the LinkedEngines policy of dft_init.hpp),
// and transforms, called by the entry points: the members of DFTEngine<P>, one name per routine for
// both precisions, defined once in dft_engine.cpp over each precision's kernels. A build without an
// engine would pass a policy whose plan builders return kStatusNoEngine (-9999), so no specification
// with such a plan could exist.
//
// What every hook gets and returns:
// - Plan builders get the specification being built (zero-filled; id, len, hint, the normalisation
//   and, for mixed radix, isMixed, outOrd of an out-of-order form and the factor records with radix,
//   remain, before and lastFactor already written), the planned length L (N, or N/2 for an even real
//   N) and the N-point twiddle table of the constructor with its length T (T = L, or T = 2L for the
//   half-length plan of an even real N: take every (T/L)-th entry). The table is the constructor's:
//   read it, never keep or release it. They allocate every table with olksMalloc_8s (one block each),
//   store it in the specification at once and, on a failure, return at once: the constructor then
//   releases everything stored with the common release (ownsDFTFreeSpec). Byte counts, bufSize
//   included, are formed in 64 bits; a count above INT32_MAX is a failed allocation (-9), never a wrap.
//   They set bufSize (bytes, 16 bytes of alignment slack included) for their plan. Status: 0, -9, or
//   the status of an FFT call.
// - Transforms get the specification (read only: concurrent calls share it), the data pointers as the
//   entry point got them (source may equal destination, split forms pairwise), and the work buffer:
//   16-byte aligned, at least bufSize - 16 bytes, or null when bufSize is 0. They compute unnormalised
//   sums (the entry point normalises afterwards) and either return nothing or (chirp-z) 0 or the first
//   nonzero status of an FFT call.
// - Mixed-radix complex transforms of an even real N transform N/2 points: they read L from the
//   records, not from len.
#pragma once

#include <olks/types.h>

#include "dft/dft_spec.hpp"

namespace olks::dft {

template <class P> struct DFTEngine {
  using Spec = DFTSpec<P>;
  using C = cplx_t<P>;
  // Natural-order mixed radix, interleaved (pSrc = pDst allowed) and separate arrays.
  static void MixedFwd_CToC(const Spec* spec, const C* pSrc, C* pDst, Olk8u* pBuffer) noexcept;
  static void MixedInv_CToC(const Spec* spec, const C* pSrc, C* pDst, Olk8u* pBuffer) noexcept;
  static void MixedFwd_CToC(const Spec* spec, const P* pSrcRe, const P* pSrcIm, P* pDstRe, P* pDstIm, Olk8u* pBuffer) noexcept;
  static void MixedInv_CToC(const Spec* spec, const P* pSrcRe, const P* pSrcIm, P* pDstRe, P* pDstIm, Olk8u* pBuffer) noexcept;
  // Odd real N by mixed radix: N reals to the Perm spectrum, and back (N times the samples).
  static void MixedFwd_RToPerm(const Spec* spec, const P* pSrc, P* pDst, Olk8u* pBuffer) noexcept;
  static void MixedInv_PermToR(const Spec* spec, const P* pSrc, P* pDst, Olk8u* pBuffer) noexcept;
  // Out-of-order mixed radix (called only with outOrd set): digit-reversed spectrum out / in.
  static void OutOrdFwd_CToC(const Spec* spec, const C* pSrc, C* pDst, Olk8u* pBuffer) noexcept;
  static void OutOrdInv_CToC(const Spec* spec, const C* pSrc, C* pDst, Olk8u* pBuffer) noexcept;
  // Chirp-z: direction +1 forward, -1 inverse; len is L (N, or N/2 for even real N); the split and
  // real forms take N from len (the real ones serve odd N only).
  static OlkStatus Chirp_CToC(const Spec* spec, const C* pSrc, C* pDst, int len, int direction, Olk8u* pBuffer) noexcept;
  static OlkStatus Chirp_CToC(const Spec* spec, const P* pSrcRe, const P* pSrcIm, P* pDstRe, P* pDstIm, int direction,
                              Olk8u* pBuffer) noexcept;
  static OlkStatus ChirpFwd_RToPerm(const Spec* spec, const P* pSrc, P* pDst, Olk8u* pBuffer) noexcept;
  static OlkStatus ChirpInv_PermToR(const Spec* spec, const P* pSrc, P* pDst, Olk8u* pBuffer) noexcept;
  // Direct evaluation with directTable; direction +1 / -1; in place allowed.
  static void Direct_CToC(const C* pSrc, C* pDst, int len, int direction, const C* dirTable, Olk8u* pBuffer) noexcept;
  static void Direct_CToC(const P* pSrcRe, const P* pSrcIm, P* pDstRe, P* pDstIm, int len, int direction,
                          const C* dirTable, Olk8u* pBuffer) noexcept;
  static void DirectFwd_RToPerm(const P* pSrc, P* pDst, int len, const C* dirTable, Olk8u* pBuffer) noexcept;
  static void DirectInv_PermToR(const P* pSrc, P* pDst, int len, const C* dirTable, Olk8u* pBuffer) noexcept;
  // Even real N, h = N/2: the h-point complex spectrum at pData (in place) becomes the Perm spectrum
  // of the N samples; the inverse turns a Perm spectrum at pSrc into h complex values at pDst (may be
  // pSrc) whose unnormalised inverse h-point transform gives N times the samples read as (re, im)
  // pairs.
  static void RecombFwd(P* pData, int half, const C* recombFwd) noexcept;
  static void RecombInv(const P* pSrc, P* pDst, int half, const C* recombInv) noexcept;
};
extern template struct DFTEngine<Olk32f>;
extern template struct DFTEngine<Olk64f>;

}  // namespace olks::dft
