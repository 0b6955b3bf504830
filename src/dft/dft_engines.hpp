// The routines the DFT engines provide to the DFT core: plan builders, called by the constructors,
// and transforms, called by the entry points. Each is defined once, in the engine's own files
// (dft32_engine.cpp, dft64_engine.cpp). A build without an engine would define stand-ins whose plan
// builders return kStatusNoEngine (-9999), so no specification with such a plan could exist.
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

// ---- single precision --------------------------------------------------------------------------

// Mixed radix of L points: completes the records (block, radixTable, passTwiddles; the innermost
// table in the record after the last), permTable, bufSize = 8L + 8m + 16 (m the largest radix or
// remain), and clears outOrd when L <= 2000.
OlkStatus ownsDFTInitMixed_32fc(DFTSpec32f* spec, int len, const Olk32fc* table, int tableLen) noexcept;
// Chirp-z of L points: chirpLen, chirp, chirpSpectrum, chirpFftSpec, bufSize = 8M + 16 + that FFT's.
OlkStatus ownsDFTInitChirp_32fc(DFTSpec32f* spec, int len, const Olk32fc* table, int tableLen) noexcept;
// Direct evaluation of L points: stores directTable (the constructor sets bufSize).
OlkStatus dft32_plan_direct(DFTSpec32f* spec, int len, const Olk32fc* table, int tableLen) noexcept;
// Even real N: stores recombFwd, then recombInv, from the N-point table (tableLen = N).
OlkStatus dft32_plan_recomb(DFTSpec32f* spec, int N, const Olk32fc* table) noexcept;

// Natural-order mixed radix, interleaved (pSrc = pDst allowed) and separate arrays.
void ownsDFTMixedFwd_32fc(const DFTSpec32f* spec, const Olk32fc* pSrc, Olk32fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_32fc(const DFTSpec32f* spec, const Olk32fc* pSrc, Olk32fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedFwd_32f(const DFTSpec32f* spec, const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe,
                         Olk32f* pDstIm, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_32f(const DFTSpec32f* spec, const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe,
                         Olk32f* pDstIm, Olk8u* pBuffer) noexcept;
// Odd real N by mixed radix: N reals to the Perm spectrum, and back (N times the samples).
void ownsDFTMixedFwd_R_32f(const DFTSpec32f* spec, const Olk32f* pSrc, Olk32f* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_R_32f(const DFTSpec32f* spec, const Olk32f* pSrc, Olk32f* pDst, Olk8u* pBuffer) noexcept;
// Out-of-order mixed radix (called only with outOrd set): digit-reversed spectrum out / in.
void ownsDFTOutOrdFwd_32fc(const DFTSpec32f* spec, const Olk32fc* pSrc, Olk32fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTOutOrdInv_32fc(const DFTSpec32f* spec, const Olk32fc* pSrc, Olk32fc* pDst, Olk8u* pBuffer) noexcept;
// Chirp-z: direction +1 forward, -1 inverse; len is L (N, or N/2 for even real N); the split and real
// forms take N from len (the real ones serve odd N only).
OlkStatus ownsDFTChirp_CToC_32fc(const DFTSpec32f* spec, const Olk32fc* pSrc, Olk32fc* pDst, int len, int direction,
                                 Olk8u* pBuffer) noexcept;
OlkStatus ownsDFTChirp_CToC_32f(const DFTSpec32f* spec, const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe,
                                Olk32f* pDstIm, int direction, Olk8u* pBuffer) noexcept;
OlkStatus ownsDFTChirpFwd_RToPerm_32f(const DFTSpec32f* spec, const Olk32f* pSrc, Olk32f* pDst, Olk8u* pBuffer) noexcept;
OlkStatus ownsDFTChirpInv_PermToR_32f(const DFTSpec32f* spec, const Olk32f* pSrc, Olk32f* pDst, Olk8u* pBuffer) noexcept;
// Direct evaluation with directTable; direction +1 / -1; in place allowed.
void ownsDFTDirect_CToC_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, int direction, const Olk32fc* dirTable,
                             Olk8u* pBuffer) noexcept;
void ownsDFTDirect_CToC_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstRe, Olk32f* pDstIm, int len,
                            int direction, const Olk32fc* dirTable, Olk8u* pBuffer) noexcept;
void ownsDFTDirectFwd_RToPerm_32f(const Olk32f* pSrc, Olk32f* pDst, int len, const Olk32fc* dirTable,
                                  Olk8u* pBuffer) noexcept;
void ownsDFTDirectInv_PermToR_32f(const Olk32f* pSrc, Olk32f* pDst, int len, const Olk32fc* dirTable,
                                  Olk8u* pBuffer) noexcept;
// Even real N, h = N/2: the h-point complex spectrum at pData (in place) becomes the Perm spectrum of
// the N samples; the inverse turns a Perm spectrum at pSrc into h complex values at pDst (may be pSrc)
// whose unnormalised inverse h-point transform gives N times the samples read as (re, im) pairs.
void ownsDFTRecombFwd_32f(Olk32f* pData, int half, const Olk32fc* realFwdTable) noexcept;
void ownsDFTRecombInv_32f(const Olk32f* pSrc, Olk32f* pDst, int half, const Olk32fc* realInvTable) noexcept;

// ---- double precision --------------------------------------------------------------------------

// Mixed radix of L points: records, permTable, bufSize = 16L + 16m + 16, outOrd cleared when
// L <= 5000 (otherwise the out-of-order layout).
OlkStatus ownsDFTInitMixed_64f(DFTSpec64f* spec, int len, const Olk64fc* table, int tableLen) noexcept;
// Even real N: stores recombFwd, then recombInv, from the N-point table.
OlkStatus dft64_plan_recomb(DFTSpec64f* spec, int N, const Olk64fc* table) noexcept;

void ownsDFTMixedFwd_CToC_64fc(const DFTSpec64f* spec, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_CToC_64fc(const DFTSpec64f* spec, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedFwd_CToC_64f(const DFTSpec64f* spec, const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe,
                              Olk64f* pDstIm, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_CToC_64f(const DFTSpec64f* spec, const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstRe,
                              Olk64f* pDstIm, Olk8u* pBuffer) noexcept;
void ownsDFTMixedFwd_RToPerm_64f(const DFTSpec64f* spec, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTMixedInv_PermToR_64f(const DFTSpec64f* spec, const Olk64f* pSrc, Olk64f* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTOutOrdFwd_CToC_64fc(const DFTSpec64f* spec, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTOutOrdInv_CToC_64fc(const DFTSpec64f* spec, const Olk64fc* pSrc, Olk64fc* pDst, Olk8u* pBuffer) noexcept;
void ownsDFTRecombFwd_64f(Olk64f* pData, int half, const Olk64fc* recombFwd) noexcept;
void ownsDFTRecombInv_64f(const Olk64f* pSrc, Olk64f* pDst, int half, const Olk64fc* recombInv) noexcept;

// ---- the engines as the constructors reach them --------------------------------------------------

// The constructors' plan builders as one policy (a template argument of the constructor, so tests of
// an engine can pass builders that allocate through their own allocator). LinkedEngines calls the
// routines above; its builders allocate through the library allocator whatever Mem the constructor
// was given.
struct LinkedEngines {
  template <class Mem>
  static OlkStatus mixed(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem&) noexcept { return ownsDFTInitMixed_32fc(s, L, t, T); }
  template <class Mem>
  static OlkStatus chirp(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem&) noexcept { return ownsDFTInitChirp_32fc(s, L, t, T); }
  template <class Mem>
  static OlkStatus direct(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem&) noexcept { return dft32_plan_direct(s, L, t, T); }
  template <class Mem>
  static OlkStatus recomb(DFTSpec32f* s, int N, const Olk32fc* t, const Mem&) noexcept { return dft32_plan_recomb(s, N, t); }
  template <class Mem>
  static OlkStatus mixed(DFTSpec64f* s, int L, const Olk64fc* t, int T, const Mem&) noexcept { return ownsDFTInitMixed_64f(s, L, t, T); }
  template <class Mem>
  static OlkStatus recomb(DFTSpec64f* s, int N, const Olk64fc* t, const Mem&) noexcept { return dft64_plan_recomb(s, N, t); }
};

}  // namespace olks::dft
