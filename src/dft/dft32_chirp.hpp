// Chirp-z transform in single precision: the N-point DFT as a cyclic convolution of power-of-two length
// M >= 2N - 1, X(k) = c(k)·Σ_n (c(n)·x(n))·conj(c(k - n)) with c(n) = exp(-πi·n²/N), through two
// M-point complex FFTs without scaling; the kernel's spectrum carries the 1/M. The inverse is the
// forward result with X(k) and X(N-k) exchanged (X(0) stays). A failing FFT call's status is returned
// at once (the destination may then be partly written). Where the FFT runs at AVX2 or above with a
// four-step top level of leaf rows (M = 2^13 .. 2^17), one sweep does the same (radix_wide.hpp
// chirp_conv_32fc_blocks; sixteen lanes wide at AVX-512 where it fits): the same bits, with no zero
// fill, no bit-reversal pass and only the outputs written, the destination serving as a working area
// before it receives them.
// The plan (chirpLen, chirp, chirpSpectrum, chirpFftSpec) is built by dft_chirp_plan.hpp.
#pragma once

#include <cstdint>
#include <type_traits>
#include <olks/fft.h>
#include <olks/types.h>

#include "core/detail/level.hpp"
#include "dft/dft32_kernels.hpp"
#include "dft/dft32_plan.hpp"
#include "fft/fft_spec.hpp"
#include "dft/chirp_wide.hpp"
#include "fft/support.hpp"

namespace olks::dft32 {

template <class Spec>
struct Chirp {
  const Spec* s;
  Idx M;
  const C* c;
  const C* H;
  const OlksFFTSpec_C_32fc* f;
  explicit Chirp(const Spec* sp) noexcept
      : s(sp), M(sp->chirpLen), c(as<const C>(sp->chirp)), H(as<const C>(sp->chirpSpectrum)),
        f(as<const OlksFFTSpec_C_32fc>(sp->chirpFftSpec)) {}

  // The one-sweep form (chirp_wide.hpp chirp_conv_32fc_blocks, same bits as convolve and the copies
  // around it) where the FFT runs at AVX2 or above with a four-step top level of leaf rows; false,
  // with nothing done, elsewhere. a, b: the input in the form that goes with out.
  bool sweep(const float* a, const float* b, fft::wide::ChirpOut out, float* y, float* z, Idx N,
             std::uint8_t* buf) const noexcept {
    using detail::Level;
    const fft::FFTSpec32f* fs = reinterpret_cast<const fft::FFTSpec32f*>(f);
    if (fft::level_of(fs) < Level::Avx2 || fs->fwdNorm != 0 || fs->invNorm != 0) return false;
    const int k1 = fft::fftSplitOrder[fs->order], k2 = fs->order - k1;
    if (k1 == 0 || !fft::wide::chirp_fits_blocks<Level::Avx2>(k1, k2)) return false;
    const fft::wide::ChirpArgs args{c, H, N, k1, k2, fs->twiddles, fs->stepTwiddles[0], fs->colTwiddles[0],
                                    a, b, out, y, z};
    float* const w = reinterpret_cast<float*>(buf);
    if (fft::level_of(fs) >= Level::Avx512 && fft::wide::chirp16_conv_32fc_blocks<Level::Avx512>(args, w, buf + 8 * M))
      return true;
    fft::wide::chirp_conv_32fc_blocks<Level::Avx2>(args, w, buf + 8 * M);
    return true;
  }

  // w holds c·x in its first N elements; zero-pad, convolve, then w(k) = c(k)·conv(k) for k < N.
  OlkStatus convolve(C* w, Idx N, std::uint8_t* fbuf) const noexcept {
    fft::ownsZero_32fc(w + N, static_cast<int>(M - N));
    OlkStatus st = olksFFTFwd_CToC_32fc(w, w, f, fbuf);
    if (st != olkStatusNoError) return st;
    fft::ownsMul_32fc(H, w, w, static_cast<int>(M));
    if ((st = olksFFTInv_CToC_32fc(w, w, f, fbuf)) != olkStatusNoError) return st;
    fft::ownsMul_32fc(c, w, w, static_cast<int>(N));
    return olkStatusNoError;
  }
};

template <class Out>
inline void put_directed(const C* y, Out d, Idx N, int dir) noexcept {
  if (dir > 0) {
    for (Idx k = 0; k < N; ++k) d.put(k, y[k]);
  } else {
    d.put(0, y[0]);
    for (Idx k = 1; k < N; ++k) d.put(k, y[N - k]);
  }
}

template <class Spec, class In, class Out>
inline OlkStatus chirp_cplx(const Spec* s, In x, Out y, Idx N, int dir, std::uint8_t* buf) noexcept {
  using fft::wide::ChirpOut;
  const Chirp<Spec> ch(s);
  if constexpr (std::is_same_v<In, InC>) {
    if (ch.sweep(reinterpret_cast<const float*>(x.p), nullptr, dir > 0 ? ChirpOut::Cplx : ChirpOut::CplxRev,
                 reinterpret_cast<float*>(y.p), nullptr, N, buf))
      return olkStatusNoError;
  } else {
    if (ch.sweep(x.re, x.im, dir > 0 ? ChirpOut::Split : ChirpOut::SplitRev, y.re, y.im, N, buf))
      return olkStatusNoError;
  }
  C* w = reinterpret_cast<C*>(buf);
  if constexpr (std::is_same_v<In, InC>) {
    fft::ownsMul_32fc(ch.c, x.p, w, static_cast<int>(N));
  } else {
    for (Idx n = 0; n < N; ++n) {  // the same products from the two arrays
      const C a = ch.c[n], b = x[n];
      w[n] = {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    }
  }
  const OlkStatus st = ch.convolve(w, N, buf + 8 * ch.M);
  if (st != olkStatusNoError) return st;
  put_directed(w, y, N, dir);
  return olkStatusNoError;
}

template <class Spec>
inline OlkStatus ownsDFTChirp_CToC(const Spec* s, const C* src, C* dst, int len, int dir, std::uint8_t* buf) noexcept {
  return chirp_cplx(s, InC{src}, OutC{dst}, len, dir, buf);
}
template <class Spec>
inline OlkStatus ownsDFTChirp_CToC(const Spec* s, const float* sre, const float* sim, float* dre, float* dim, int dir,
                                   std::uint8_t* buf) noexcept {
  return chirp_cplx(s, InS{sre, sim}, OutS{dre, dim}, s->len, dir, buf);
}

template <class Spec>
inline OlkStatus ownsDFTChirpFwd_RToPerm(const Spec* s, const float* x, float* y, std::uint8_t* buf) noexcept {
  const Chirp<Spec> ch(s);
  const Idx N = s->len;
  if (ch.sweep(x, nullptr, fft::wide::ChirpOut::Perm, y, nullptr, N, buf)) return olkStatusNoError;
  C* w = reinterpret_cast<C*>(buf);
  for (Idx n = 0; n < N; ++n) w[n] = {x[n] * ch.c[n].re, x[n] * ch.c[n].im};
  const OlkStatus st = ch.convolve(w, N, buf + 8 * ch.M);
  if (st != olkStatusNoError) return st;
  y[0] = w[0].re;
  for (Idx k = 1; 2 * k < N + 1; ++k) {
    y[2 * k - 1] = w[k].re;
    y[2 * k] = w[k].im;
  }
  return olkStatusNoError;
}

template <class Spec>
inline OlkStatus ownsDFTChirpInv_PermToR(const Spec* s, const float* X, float* x, std::uint8_t* buf) noexcept {
  const Chirp<Spec> ch(s);
  const Idx N = s->len;
  if (ch.sweep(X, nullptr, fft::wide::ChirpOut::Real, x, nullptr, N, buf)) return olkStatusNoError;
  C* w = reinterpret_cast<C*>(buf);
  w[0] = {X[0], 0.0f};
  for (Idx k = 1; 2 * k < N + 1; ++k) {
    w[k] = {X[2 * k - 1], -X[2 * k]};
    w[N - k] = {X[2 * k - 1], X[2 * k]};
  }
  fft::ownsMul_32fc(ch.c, w, w, static_cast<int>(N));
  const OlkStatus st = ch.convolve(w, N, buf + 8 * ch.M);
  if (st != olkStatusNoError) return st;
  for (Idx n = 0; n < N; ++n) x[n] = w[n].re;
  return olkStatusNoError;
}

}  // namespace olks::dft32
