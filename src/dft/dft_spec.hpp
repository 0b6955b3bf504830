// The DFT specification of any length: one record per precision, the kind identifiers, the
// factorisation and the plan rule, and the common release.
//
// The record is one zero-filled block; every table it points to is a block of its own (or an inner FFT
// specification) owned by it. Pointers are 8-byte pointers: each points to a separately allocated
// block. All eight forms of a precision share the layout; the out-of-order forms differ only in the
// identifier and in outOrd.
//
// Field names are the only names of these fields. The single-precision engine keeps its digit table in
// permTable, its group counts in block, its stride in before; directTable of that engine is the direct
// table with its index table behind it.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/dft.h>
#include <olks/fft.h>

#include "fft/fft_mem.hpp"
#include "fft/small_kernels.hpp"

namespace olks::dft {

using fft::cplx_t;
using fft::LibMem;

enum : std::int32_t {
  kIdC_32fc = 13,
  kIdC_32f = 14,
  kIdR_32f = 15,
  kIdC_64fc = 16,
  kIdC_64f = 17,
  kIdR_64f = 18,
  kIdOutOrd_32fc = 0x4C4D535C,
  kIdOutOrd_64fc = 0x4C4D535D,
};

// A plan this build cannot run (an engine that is not part of it): the constructor returns this and
// stores no specification.
inline constexpr OlkStatus kStatusNoEngine = -9999;

inline constexpr int kFactorRecords = 20;

template <class P> struct DFTFactor {
  std::int32_t radix;       // 2, 4 or an odd prime up to 149
  std::int32_t remain;      // length / (radix of this and all earlier records)
  std::int32_t before;      // product of the radices of the earlier records (1 for record 0)
  std::int32_t block;       // written by the mixed-radix plan
  cplx_t<P>* radixTable;    // radices above 5 (shared by runs of equal radices); after the last record:
                            // the innermost length's table when that length is above 5
  cplx_t<P>* passTwiddles;  // the twiddles of this record's pass
};

// The FFT specification types of a precision.
template <class P> struct fft_types;
template <> struct fft_types<Olk32f> {
  using C = OlksFFTSpec_C_32fc;
  using S = OlksFFTSpec_C_32f;
  using R = OlksFFTSpec_R_32f;
};
template <> struct fft_types<Olk64f> {
  using C = OlksFFTSpec_C_64fc;
  using S = OlksFFTSpec_C_64f;
  using R = OlksFFTSpec_R_64f;
};

template <class P> struct DFTSpec {
  using Part = P;
  using Cplx = cplx_t<P>;
  std::int32_t id;
  std::int32_t len;
  std::int32_t fwdNorm;
  std::int32_t invNorm;
  P normFactor;             // 1/N or 1/sqrt(N); 0 for flag 8
  std::int32_t hint;
  std::int32_t bufSize;     // work-buffer bytes of a transform, 16 bytes of alignment slack included
  std::int32_t isPow2;      // N > 4 a power of two: the transforms go through fftSpec
  std::int32_t outOrd;      // out-of-order mixed-radix plan that keeps the digit-reversed order
  std::int32_t chirpLen;    // M of the chirp-z convolution
  Cplx* directTable;        // direct DFT of N points (N/2 for even real N)
  Cplx* recombFwd;          // even real N: forward recombination table
  Cplx* recombInv;          // even real N: inverse recombination table
  Cplx* chirp;              // chirp-z: one value per point
  Cplx* chirpSpectrum;      // chirp-z: the transformed, scaled kernel (M values)
  void* fftSpec;            // power of two: the FFT specification of the same form (out-of-order: C)
  typename fft_types<P>::C* chirpFftSpec;  // chirp-z: complex FFT of M points
  std::int32_t isMixed;
  std::int32_t lastFactor;  // records in use, minus 1
  std::int32_t* permTable;  // index table of the mixed-radix plan
  DFTFactor<P> factors[kFactorRecords];
};

using DFTSpec32f = DFTSpec<Olk32f>;
using DFTSpec64f = DFTSpec<Olk64f>;

// The forms, by identifier.
enum class Form { C, S, R, OutOrd };
inline constexpr Form form_of(std::int32_t id) noexcept {
  switch (id) {
    case kIdC_32fc: case kIdC_64fc: return Form::C;
    case kIdC_32f: case kIdC_64f: return Form::S;
    case kIdR_32f: case kIdR_64f: return Form::R;
    default: return Form::OutOrd;
  }
}

// The inner FFT specification of one form: made by init, its work size read when that succeeds, the
// pointer stored either way.
template <class Spec>
inline OlkStatus make_fft(OlkStatus (*init)(Spec**, int, int, OlkAlgorithmHint), OlkStatus (*bufsize)(const Spec*, int*),
                          void** pp, int order, int flag, int hint, int* size) noexcept {
  Spec* p = nullptr;
  const OlkStatus st = init(&p, order, flag, hint);
  if (st == 0) bufsize(p, size);
  *pp = p;
  return st;
}

template <class P> struct fft_init_of;
template <> struct fft_init_of<Olk32f> {
  static OlkStatus make(Form f, void** pp, int order, int flag, int hint, int* size) noexcept {
    if (f == Form::S) return make_fft(olksFFTInitAlloc_C_32f, olksFFTGetBufSize_C_32f, pp, order, flag, hint, size);
    if (f == Form::R) return make_fft(olksFFTInitAlloc_R_32f, olksFFTGetBufSize_R_32f, pp, order, flag, hint, size);
    return make_fft(olksFFTInitAlloc_C_32fc, olksFFTGetBufSize_C_32fc, pp, order, flag, hint, size);
  }
};
template <> struct fft_init_of<Olk64f> {
  static OlkStatus make(Form f, void** pp, int order, int flag, int hint, int* size) noexcept {
    if (f == Form::S) return make_fft(olksFFTInitAlloc_C_64f, olksFFTGetBufSize_C_64f, pp, order, flag, hint, size);
    if (f == Form::R) return make_fft(olksFFTInitAlloc_R_64f, olksFFTGetBufSize_R_64f, pp, order, flag, hint, size);
    return make_fft(olksFFTInitAlloc_C_64fc, olksFFTGetBufSize_C_64fc, pp, order, flag, hint, size);
  }
};

// ---- factorisation -------------------------------------------------------------------------------

// Fills radix, remain and before of the records and lastFactor, and returns true when L factors into 2
// (at most once, first), 4s and odd primes up to 150 with an innermost length (the last remain) of at
// most 150; otherwise false (records written before the failure keep their radix, read by nothing).
template <class P>
inline bool ownsDFTFactorize(DFTSpec<P>* s, int length) noexcept {
  int L = length, n = 0;
  auto append = [&](int r) { s->factors[n++].radix = r; };
  while (L % 4 == 0) { append(4); L /= 4; }
  if (L % 2 == 0) {
    append(4);
    s->factors[0].radix = 2;
    L /= 2;
  }
  if (L >= 9) {
    int d = 3;
    do {
      if (L % d == 0) {
        append(d);
        L /= d;
      } else {
        d += 2;
        if (d > 150) return false;
      }
    } while (L >= d * d);
  }
  if (n == 0 || L > 150) return false;
  s->lastFactor = n - 1;
  int before = 1;
  for (int i = 0; i < n; ++i) {
    DFTFactor<P>& f = s->factors[i];
    f.before = before;
    before *= f.radix;
    f.remain = length / before;
  }
  return true;
}

inline constexpr bool is_pow2(int n) noexcept { return n > 0 && (n & (n - 1)) == 0; }

// ---- the plan rule -------------------------------------------------------------------------------

enum class Plan { Small, Pow2, Mixed, Chirp, Direct };

struct PlanChoice {
  Plan plan;
  int length;   // the length the plan transforms: N, or N/2 for an even real N
  bool recomb;  // even real N > 4, not a power of two: recombination around the N/2-point plan
};

// Direct evaluation up to these lengths, chirp-z above, for lengths that do not factor.
inline constexpr int kDirectMaxComplex = 150;
inline constexpr int kDirectMaxRealOdd = 180;

// The plan of N points for a form; factors receives the factorisation of the planned length.
template <class P>
inline PlanChoice choose_plan(Form form, int N, DFTSpec<P>* factors) noexcept {
  if (N <= 4) return {Plan::Small, N, false};
  if (is_pow2(N)) return {Plan::Pow2, N, false};
  if (form == Form::R && N % 2 == 0) {
    const int h = N / 2;
    if (ownsDFTFactorize(factors, h)) return {Plan::Mixed, h, true};
    return {h > kDirectMaxComplex ? Plan::Chirp : Plan::Direct, h, true};
  }
  if (ownsDFTFactorize(factors, N)) return {Plan::Mixed, N, false};
  const int limit = form == Form::R ? kDirectMaxRealOdd : kDirectMaxComplex;
  return {N > limit ? Plan::Chirp : Plan::Direct, N, false};
}

// ---- release -------------------------------------------------------------------------------------

template <class P> struct fft_free_of;
template <> struct fft_free_of<Olk32f> {
  static void form(void* f, Form form) noexcept {
    if (form == Form::S) olksFFTFree_C_32f(static_cast<OlksFFTSpec_C_32f*>(f));
    else if (form == Form::R) olksFFTFree_R_32f(static_cast<OlksFFTSpec_R_32f*>(f));
    else olksFFTFree_C_32fc(static_cast<OlksFFTSpec_C_32fc*>(f));
  }
  static void chirp(OlksFFTSpec_C_32fc* f) noexcept { olksFFTFree_C_32fc(f); }
};
template <> struct fft_free_of<Olk64f> {
  static void form(void* f, Form form) noexcept {
    if (form == Form::S) olksFFTFree_C_64f(static_cast<OlksFFTSpec_C_64f*>(f));
    else if (form == Form::R) olksFFTFree_R_64f(static_cast<OlksFFTSpec_R_64f*>(f));
    else olksFFTFree_C_64fc(static_cast<OlksFFTSpec_C_64fc*>(f));
  }
  static void chirp(OlksFFTSpec_C_64fc* f) noexcept { olksFFTFree_C_64fc(f); }
};

// Everything the specification owns, then the block (a null specification does nothing). A radix
// table shared by consecutive records is released once.
template <class P, class Mem = LibMem>
inline void ownsDFTFreeSpec(DFTSpec<P>* s, const Mem& mem = {}) noexcept {
  if (s == nullptr) return;
  if (s->fftSpec != nullptr) fft_free_of<P>::form(s->fftSpec, form_of(s->id));
  mem.release(s->directTable);
  mem.release(s->recombFwd);
  mem.release(s->recombInv);
  mem.release(s->chirp);
  mem.release(s->chirpSpectrum);
  mem.release(s->permTable);
  if (s->chirpFftSpec != nullptr) fft_free_of<P>::chirp(s->chirpFftSpec);
  if (s->isMixed) {
    const void* last = nullptr;
    for (int i = 0; i <= s->lastFactor + 1 && i < kFactorRecords; ++i) {
      mem.release(s->factors[i].passTwiddles);
      void* t = s->factors[i].radixTable;
      if (t != nullptr && t != last) {
        mem.release(t);
        last = t;
      }
    }
  }
  s->id = 0;
  mem.release(s);
}

}  // namespace olks::dft

namespace olks::dft {

// The record behind an opaque specification pointer (constness kept).
template <class P, class Opaque>
inline auto spec_cast(Opaque* p) noexcept {
  if constexpr (std::is_const_v<Opaque>) return reinterpret_cast<const DFTSpec<P>*>(p);
  else return reinterpret_cast<DFTSpec<P>*>(p);
}

}  // namespace olks::dft
