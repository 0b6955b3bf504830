// Construction of the DFT specifications: checks -8 (result pointer), -6 (length), the block (-9),
// then the flag (-16, after releasing the block); then the plan: N <= 4 nothing (small kernels);
// a power of two the FFT of the same form with the caller's flag and hint; otherwise the N-point
// twiddle table (released again before returning), the two recombination tables of an even real N,
// and the plan of the planned length by the rule of choose_plan. Any failure releases everything built
// (ownsDFTFreeSpec) and stores nothing. Normalisation factors: single precision 1/N as a float
// division, 1/sqrt(N) in extended precision rounded to float; double precision both in extended
// precision rounded to double.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <olks/fft.h>

#include "core/detail/drive.hpp"
#include "dft/dft_chirp_plan.hpp"
#include "dft/dft_engines.hpp"
#include "dft/dft_plan.hpp"
#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"

namespace olks::dft {

// The constructors' plan builders as one policy (a template argument of the constructor, so tests of
// an engine can pass builders that allocate through their own allocator). LinkedEngines builds
// through the library allocator whatever Mem the constructor was given.
struct LinkedEngines {
  template <class P, class Mem>
  static OlkStatus mixed(DFTSpec<P>* s, int L, const cplx_t<P>* t, int T, const Mem&) noexcept { return ownsDFTInitMixed(s, L, t, T); }
  template <class P, class Mem>
  static OlkStatus recomb(DFTSpec<P>* s, int N, const cplx_t<P>* t, const Mem&) noexcept { return ownsDFTInitRecomb(s, N, t); }
  template <class Mem>
  static OlkStatus chirp(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem&) noexcept { return ownsDFTInitChirp(s, L, t, T); }
  template <class Mem>
  static OlkStatus direct(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem&) noexcept {
    s->directTable = ownsDFTInitDirect_32fc(L, t, T);
    return s->directTable == nullptr ? olkStatusNotEnoughMemory : olkStatusNoError;
  }
};

// The chirp-z and direct plans: the single-precision ones through the engine policy, the double ones
// here (the same builders).
template <class Eng, class Mem>
inline OlkStatus plan_chirp(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem& mem) noexcept { return Eng::chirp(s, L, t, T, mem); }
template <class Eng, class Mem>
inline OlkStatus plan_chirp(DFTSpec64f* s, int L, const Olk64fc* t, int T, const Mem& mem) noexcept { return ownsDFTInitChirp(s, L, t, T, mem); }
template <class Eng, class Mem>
inline OlkStatus plan_direct(DFTSpec32f* s, int L, const Olk32fc* t, int T, const Mem& mem) noexcept { return Eng::direct(s, L, t, T, mem); }
template <class Eng, class Mem>
inline OlkStatus plan_direct(DFTSpec64f* s, int L, const Olk64fc* t, int T, const Mem& mem) noexcept {
  s->directTable = ownsDFTInitDirect_64fc(L, t, T, mem);
  return s->directTable == nullptr ? olkStatusNotEnoughMemory : olkStatusNoError;
}

template <class P, class Mem, class Eng>
inline OlkStatus build_plan(DFTSpec<P>* s, int flag, const Mem& mem) noexcept {
  const int N = s->len;
  const Form form = form_of(s->id);
  const PlanChoice pc = choose_plan(form, N, s);
  if (pc.plan == Plan::Small) return olkStatusNoError;
  if (pc.plan == Plan::Pow2) {
    s->isPow2 = 1;
    int order = 0;
    while ((1 << order) < N) ++order;
    int size = 0;
    const OlkStatus st = fft_init_of<P>::make(form, &s->fftSpec, order, flag, s->hint, &size);
    s->bufSize = size;
    return st;
  }
  cplx_t<P>* tw = twiddle_of<P>(N, mem);
  if (tw == nullptr) return olkStatusNotEnoughMemory;
  const int L = pc.length;
  OlkStatus st = olkStatusNoError;
  if (pc.recomb) st = Eng::recomb(s, N, tw, mem);
  if (st == olkStatusNoError) {
    switch (pc.plan) {
      case Plan::Mixed:
        s->isMixed = 1;
        if (form == Form::OutOrd) s->outOrd = 1;
        st = Eng::mixed(s, L, tw, N, mem);
        break;
      case Plan::Chirp: st = plan_chirp<Eng>(s, L, tw, N, mem); break;
      default:
        st = plan_direct<Eng>(s, L, tw, N, mem);
        // Complex forms and even real N keep L pairs of complex values, odd real N pairs of reals.
        if (st == olkStatusNoError)
          s->bufSize = static_cast<std::int32_t>(form == Form::R && !pc.recomb ? sizeof(P) * N + 16 : sizeof(cplx_t<P>) * L + 16);
        break;
    }
  }
  mem.release(tw);
  return st;
}

template <class P> inline void set_norm(DFTSpec<P>* s, int flag) noexcept {
  const int N = s->len;
  if constexpr (sizeof(P) == 4) {
    const Olk32f inv = 1.0f / static_cast<Olk32f>(N);
    if (flag == 4) s->normFactor = static_cast<Olk32f>(1.0L / std::sqrt(static_cast<long double>(N)));
    else if (flag != 8) s->normFactor = inv;
  } else {
    if (flag == 4) s->normFactor = static_cast<Olk64f>(1.0L / std::sqrt(static_cast<long double>(N)));
    else if (flag != 8) s->normFactor = static_cast<Olk64f>(1.0L / static_cast<long double>(N));
  }
  s->fwdNorm = flag == 1 || flag == 4;
  s->invNorm = flag == 2 || flag == 4;
}

// InitAlloc of every form of a precision; id chooses the form.
template <class P, class Mem = LibMem, class Eng = LinkedEngines>
inline OlkStatus dft_init(DFTSpec<P>** pp, int len, int flag, int hint, std::int32_t id, const Mem& mem = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* s = static_cast<DFTSpec<P>*>(mem.alloc(sizeof(DFTSpec<P>)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = id;
  s->len = len;
  s->hint = hint;
  if (flag != 1 && flag != 2 && flag != 4 && flag != 8) {
    ownsDFTFreeSpec(s, mem);
    return olkStatusBadFFTFlag;
  }
  set_norm(s, flag);
  if (const OlkStatus st = build_plan<P, Mem, Eng>(s, flag, mem)) {
    ownsDFTFreeSpec(s, mem);
    return st;
  }
  *pp = s;
  return olkStatusNoError;
}

template <class P, class Mem = LibMem>
inline OlkStatus dft_free(DFTSpec<P>* s, std::int32_t id, const Mem& mem = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  ownsDFTFreeSpec(s, mem);
  return olkStatusNoError;
}

template <class P>
inline OlkStatus dft_bufsize(const DFTSpec<P>* s, int* size, std::int32_t id) noexcept {
  if (s == nullptr || size == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  detail::store_at(size, 0, s->bufSize);
  return olkStatusNoError;
}

}  // namespace olks::dft

namespace olks::dft {

// InitAlloc into an opaque result pointer.
template <class P, class Opaque>
inline OlkStatus init_opaque(Opaque** pp, int len, int flag, int hint, std::int32_t id) noexcept {
  DFTSpec<P>* s = nullptr;
  const OlkStatus st = dft_init(pp ? &s : nullptr, len, flag, hint, id);
  if (st == olkStatusNoError) detail::store_at(pp, 0, reinterpret_cast<Opaque*>(s));  // any address
  return st;
}

}  // namespace olks::dft
