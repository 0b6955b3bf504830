// The DFT entry points of both precisions: checks (-8 specification, -17 identifier, -8 data), the
// small kernels for N <= 4 (no buffer), the work buffer (the caller's from its first 16-byte boundary,
// or bufSize bytes of our own for the call: -9 before anything is written), the plan, the
// normalisation (one multiplication afterwards, skipped when a chirp-z FFT failed), and for the real
// forms the moves between Perm and the Pack or CCS layout of the call. A power of two runs the inner
// FFT, which normalises itself. The transforms decide chirp-z or direct again from the length with the
// constructor's thresholds. Vectors off their element's alignment run on aligned stand-ins (realign.hpp).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft_calls.hpp"
#include "dft/dft_spec.hpp"
#include "dft/small_kernels.hpp"
#include "fft/fft_entry.hpp"
#include "fft/real_kernels.hpp"
#include "fft/support.hpp"

namespace olks::dft {

using fft::WorkBuffer;

// The null test must come first because the identifier is read through s. Callers use the result
// as a condition, which relies on olkStatusNoError being zero.
template <class P>
inline OlkStatus check_spec(const DFTSpec<P>* s, std::int32_t id) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  return olkStatusNoError;
}

// Each direction has its own flag, but both share the one normFactor.
template <Dir D, class P> inline bool scaled(const DFTSpec<P>* s) noexcept { return (D == Dir::Fwd ? s->fwdNorm : s->invNorm) != 0; }

// n counts real values, not complex points: an interleaved result of N points passes 2N.
template <class P> inline void normalise(const DFTSpec<P>* s, P* x, std::int64_t n) noexcept {
  fft::mulc_inplace(s->normFactor, x, n);
}

// Interleaved complex and out-of-order forms.
template <Dir D, class P>
inline OlkStatus dft_c(const cplx_t<P>* src, cplx_t<P>* dst, const DFTSpec<P>* s, std::int32_t id, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_spec(s, id)) return st;
  if (detail::any_null(src, dst)) return olkStatusNullPointer;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, N, [&](const cplx_t<P>* a, cplx_t<P>* b) { return dft_c<D>(a, b, s, id, buf); });
  const bool sc = scaled<D>(s);
  // The kernel tables are indexed by N - 1, so N = 1 uses entry 0 and N = 4 entry 3. The scaled
  // kernels apply normFactor themselves, hence the return before the common normalisation.
  if (N <= 4) {
    const auto& t = dft_small_table<P>();
    if (sc) (D == Dir::Fwd ? t.fwd_scaled : t.inv_scaled)[N - 1](src, dst, s->normFactor);
    else (D == Dir::Fwd ? t.fwd : t.inv)[N - 1](src, dst);
    return olkStatusNoError;
  }
  // Must precede any write to dst, so that a failed allocation leaves the destination untouched.
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  // Returns directly: falling through to normalise would scale the result twice.
  if (s->isPow2) return fft_c<D>(src, dst, s->fftSpec, wb.get());
  OlkStatus st = olkStatusNoError;
  if (s->isMixed) {
    // Digit-reversed order needs both a plan built for it and an out-of-order identifier on this
    // call; otherwise the natural-order passes run.
    if (s->outOrd && form_of(id) == Form::OutOrd) outord_c<D>(s, src, dst, wb.get());
    else mixed_c<D>(s, src, dst, wb.get());
  } else if (N > kDirectMaxComplex) {
    // The length test must agree with the constructor's, since it decides whether the plan holds
    // chirp-z data or directTable.
    st = DFTEngine<P>::Chirp_CToC(s, src, dst, N, dir_of(D), wb.get());
  } else {
    DFTEngine<P>::Direct_CToC(src, dst, N, dir_of(D), s->directTable, wb.get());
  }
  // Each complex point is two reals, so N = 5 scales 10 values starting at the first real part.
  if (st == olkStatusNoError && sc) normalise(s, &dst->re, 2 * static_cast<std::int64_t>(N));
  return st;
}

// Complex in separate arrays.
template <Dir D, class P>
inline OlkStatus dft_s(const P* sre, const P* sim, P* dre, P* dim, const DFTSpec<P>* s, std::int32_t id, Olk8u* buf) noexcept {
  if (const OlkStatus st = check_spec(s, id)) return st;
  if (detail::any_null(sre, sim, dre, dim)) return olkStatusNullPointer;
  const int N = s->len;
  // All four arrays are replaced together even if only one is misaligned.
  if (detail::any_misaligned(sre, sim, dre, dim)) [[unlikely]]
    return fft::via_aligned_split(sre, sim, N, dre, dim, N, [&](const P* are, const P* aim, P* bre, P* bim) {
      return dft_s<D>(are, aim, bre, bim, s, id, buf);
    });
  const bool sc = scaled<D>(s);
  if (N <= 4) {
    const auto& t = dft_small_table<P>();
    if (sc) (D == Dir::Fwd ? t.sfwd_scaled : t.sinv_scaled)[N - 1](sre, sim, dre, dim, s->normFactor);
    else (D == Dir::Fwd ? t.sfwd : t.sinv)[N - 1](sre, sim, dre, dim);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  if (s->isPow2) return fft_s<D>(sre, sim, dre, dim, s->fftSpec, wb.get());
  OlkStatus st = olkStatusNoError;
  if (s->isMixed) mixed_s<D>(s, sre, sim, dre, dim, wb.get());
  else if (N > kDirectMaxComplex) st = DFTEngine<P>::Chirp_CToC(s, sre, sim, dre, dim, dir_of(D), wb.get());
  else DFTEngine<P>::Direct_CToC(sre, sim, dre, dim, N, dir_of(D), s->directTable, wb.get());
  // The parts lie in separate arrays, so each is scaled over N values instead of one run of 2N.
  if (st == olkStatusNoError && sc) {
    normalise(s, dre, N);
    normalise(s, dim, N);
  }
  return st;
}

// Layouts of a real spectrum, for N = 6 with bins R0, R1+iI1, R2+iI2, R3. Perm: R0 R3 R1 I1 R2 I2.
// Pack: R0 R1 I1 R2 I2 R3. CCS: R0 0 R1 I1 R2 I2 R3 0. For odd N, Perm and Pack are the same, and
// CCS only adds the zero after R0.
enum class Packed { Perm, Pack, CCS };

// The Perm spectrum at y becomes the layout of the call, in place.
template <Packed L, class P>
inline void perm_to_layout(P* y, int N) noexcept {
  if constexpr (L == Packed::Pack) {
    // Odd N and N = 2 need no move, as both layouts agree there. Otherwise the N/2 bin goes from
    // place 1 to the end and the rest shift down by one; it is saved first because the loop
    // overwrites y[1].
    if (N % 2 == 0 && N >= 4) {
      const P v = y[1];
      for (int i = 1; i < N - 1; ++i) y[i] = y[i + 1];
      y[N - 1] = v;
    }
  } else if constexpr (L == Packed::CCS) {
    if (N % 2 != 0) {
      // Runs from the top down so that no value is overwritten before it is moved. It writes y[N],
      // so the destination must hold N + 1 values.
      for (int i = N; i >= 2; --i) y[i] = y[i - 1];
      y[1] = P(0);
    } else {
      // The N/2 bin must be copied out before y[1] is cleared. The destination must hold N + 2
      // values; the other bins already stand where CCS wants them.
      y[N] = y[1];
      y[N + 1] = P(0);
      y[1] = P(0);
    }
  }
}

// The spectrum of the call's layout at x written to y in Perm order (each value read before a place
// that could hold it is written, so x may be y).
template <Packed L, class P>
inline void layout_to_perm(const P* x, P* y, int N) noexcept {
  y[0] = x[0];
  if constexpr (L == Packed::Pack) {
    if (N % 2 != 0) {
      for (int i = 1; i < N; ++i) y[i] = x[i];
    } else {
      // In place, the first pass of the loop writes y[N - 1], so the N/2 bin stored there is saved
      // beforehand. For N = 6, places 4 to 1 move up to 5 to 2, then the saved value goes to place
      // 1.
      const P v = x[N - 1];
      for (int i = N - 2; i >= 1; --i) y[i + 1] = x[i];
      if (N >= 2) y[1] = v;
    }
  } else if constexpr (L == Packed::CCS) {
    if (N % 2 != 0) {
      // Moving down by one is safe in ascending order. x[1], the imaginary part of bin 0, is never
      // read.
      for (int i = 1; i < N; ++i) y[i] = x[i + 1];
    } else {
      // x[1] and x[N + 1], the imaginary parts of bins 0 and N/2, are ignored whatever they hold.
      y[1] = x[N];
      for (int i = 2; i < N; ++i) y[i] = x[i];
    }
  } else {
    for (int i = 1; i < N; ++i) y[i] = x[i];
  }
}

// Forward real transform: whichever plan runs leaves a Perm spectrum of N values in dst, which is
// scaled and only then rearranged into layout L.
template <Packed L, class P>
inline OlkStatus dft_r_fwd(const P* src, P* dst, const DFTSpec<P>* s, std::int32_t id, Olk8u* buf) noexcept {
  using C = cplx_t<P>;
  if (const OlkStatus st = check_spec(s, id)) return st;
  if (detail::any_null(src, dst)) return olkStatusNullPointer;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, N, dst, L == Packed::CCS ? fft::ccs_values(N) : N,
                            [&](const P* a, P* b) { return dft_r_fwd<L>(a, b, s, id, buf); });
  const bool sc = scaled<Dir::Fwd>(s);
  if (N <= 4) {
    const auto& t = dft_small_table<P>();
    if (sc) t.rfwd_scaled[N - 1](src, dst, s->normFactor); else t.rfwd[N - 1](src, dst);
    perm_to_layout<L>(dst, N);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  OlkStatus st = olkStatusNoError;
  // Kept apart from sc so that the power-of-two path can switch the common scaling off while still
  // reaching the layout step.
  bool norm = sc;
  if (s->isPow2) {
    st = fft_r<Dir::Fwd>(src, dst, s->fftSpec, wb.get());
    norm = false;
  } else if (N % 2 != 0) {
    if (s->isMixed) mixed_r<Dir::Fwd>(s, src, dst, wb.get());
    else if (N > kDirectMaxRealOdd) st = chirp_r<Dir::Fwd>(s, src, dst, wb.get());
    else direct_r<Dir::Fwd>(src, dst, N, s->directTable, wb.get());
  } else {
    // An even N is transformed as h complex points, each made of two neighbouring samples: for N =
    // 6 the points are (x0, x1), (x2, x3), (x4, x5). The threshold below is therefore compared
    // with h, not N.
    const int h = N / 2;
    const C* x = reinterpret_cast<const C*>(src);
    C* z = reinterpret_cast<C*>(dst);
    if (s->isMixed) mixed_c<Dir::Fwd>(s, x, z, wb.get());
    else if (h > kDirectMaxComplex) st = DFTEngine<P>::Chirp_CToC(s, x, z, h, 1, wb.get());
    else DFTEngine<P>::Direct_CToC(x, z, h, 1, s->directTable, wb.get());
    // Separates the spectra of the even and odd samples and combines them into the N-point Perm
    // spectrum, in place in dst.
    if (st == olkStatusNoError) DFTEngine<P>::RecombFwd(dst, h, s->recombFwd);
  }
  // Scaling comes before the layout change, while the whole spectrum still occupies exactly the
  // first N values.
  if (st == olkStatusNoError && norm) normalise(s, dst, N);
  perm_to_layout<L>(dst, N);
  return st;
}

// Inverse real transform: the steps of the forward one in reverse, with the layout brought to Perm
// first and the scaling last. dst doubles as the working array, so src is not modified unless it
// is the same array.
template <Packed L, class P>
inline OlkStatus dft_r_inv(const P* src, P* dst, const DFTSpec<P>* s, std::int32_t id, Olk8u* buf) noexcept {
  using C = cplx_t<P>;
  if (const OlkStatus st = check_spec(s, id)) return st;
  if (detail::any_null(src, dst)) return olkStatusNullPointer;
  const int N = s->len;
  if (detail::any_misaligned(src, dst)) [[unlikely]]
    return fft::on_stand_ins(src, L == Packed::CCS ? fft::ccs_read(N) : N, dst, N,
                            [&](const P* a, P* b) { return dft_r_inv<L>(a, b, s, id, buf); });
  const bool sc = scaled<Dir::Inv>(s);
  if (N <= 4) {
    // Pack and CCS input is converted into dst and the kernel then runs in place there; Perm input
    // is read straight from src.
    if constexpr (L != Packed::Perm) {
      layout_to_perm<L>(src, dst, N);
      src = dst;
    }
    const auto& t = dft_small_table<P>();
    if (sc) t.rinv_scaled[N - 1](src, dst, s->normFactor); else t.rinv[N - 1](src, dst);
    return olkStatusNoError;
  }
  const WorkBuffer wb(s->bufSize, buf);
  if (!wb.ok()) return olkStatusNotEnoughMemory;
  // Placed after the buffer check because it already writes to dst.
  if constexpr (L != Packed::Perm) {
    layout_to_perm<L>(src, dst, N);
    src = dst;
  }
  if (s->isPow2) return fft_r<Dir::Inv>(src, dst, s->fftSpec, wb.get());
  OlkStatus st = olkStatusNoError;
  if (N % 2 == 0) {
    const int h = N / 2;
    // Recombination comes first here: it turns the Perm spectrum into h complex values whose
    // inverse transform yields the samples as (re, im) pairs, so the 2h reals left in dst are the
    // N samples in order.
    DFTEngine<P>::RecombInv(src, dst, h, s->recombInv);
    C* z = reinterpret_cast<C*>(dst);
    if (s->isMixed) mixed_c<Dir::Inv>(s, z, z, wb.get());
    else if (h <= kDirectMaxComplex) DFTEngine<P>::Direct_CToC(z, z, h, -1, s->directTable, wb.get());
    else st = DFTEngine<P>::Chirp_CToC(s, z, z, h, -1, wb.get());
  } else if (s->isMixed) {
    mixed_r<Dir::Inv>(s, src, dst, wb.get());
  } else if (N > kDirectMaxRealOdd) {
    st = chirp_r<Dir::Inv>(s, src, dst, wb.get());
  } else {
    direct_r<Dir::Inv>(src, dst, N, s->directTable, wb.get());
  }
  // The half-length path also yields N times the samples, so one factor over N values suits even
  // and odd lengths alike.
  if (st == olkStatusNoError && sc) normalise(s, dst, N);
  return st;
}

}  // namespace olks::dft
