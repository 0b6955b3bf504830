// The chirp-z plan of L points in either precision: the DFT as a cyclic convolution of the power of
// two M >= 2L - 1 points, X(k) = c(k)·Σ_n (c(n)·x(n))·conj(c(k - n)) with c(n) = exp(-πi·n²/L),
// through two complex M-point FFTs without scaling (flag 8); the kernel's spectrum carries the 1/M.
// Stored: chirpLen = M, chirp (c, L values, read from a 2L-point table: the constructor's when it has
// 2L points, else one made and released here), chirpSpectrum (the transformed kernel, M values),
// chirpFftSpec; bufSize = M complex values, 16 bytes and that FFT's buffer. What is allocated before
// a failure stays in the specification for the caller's release. The transforms are each engine's
// (dft32_chirp.hpp, chirp64.hpp).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft_calls.hpp"
#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"
#include "fft/support.hpp"

namespace olks::dft {

// The largest FFT order of the convolution: a longer one would need a block above INT32_MAX bytes
// (single precision: the 2^31 points no FFT has).
template <class P> inline constexpr int kChirpMaxOrder = sizeof(P) == 4 ? 30 : 26;

template <class P, class Mem = LibMem>
inline OlkStatus ownsDFTInitChirp(DFTSpec<P>* s, int len, const cplx_t<P>* table, int tableLen, const Mem& mem = {}) noexcept {
  using C = cplx_t<P>;
  const std::int64_t N = len;
  int order = 0;
  while ((std::int64_t{1} << order) < 2 * N - 1) ++order;
  if (order > kChirpMaxOrder<P>) return olkStatusNotEnoughMemory;
  const std::int64_t M = std::int64_t{1} << order;
  s->chirpLen = static_cast<std::int32_t>(M);
  C* c = alloc_array<C>(mem, N);
  if (c == nullptr) return olkStatusNotEnoughMemory;
  s->chirp = c;
  C* h = alloc_array<C>(mem, M);
  if (h == nullptr) return olkStatusNotEnoughMemory;
  s->chirpSpectrum = h;

  const C* T = table;
  C* own = nullptr;
  if (tableLen == len) {
    if ((own = twiddle_of<P>(2 * len, mem)) == nullptr) return olkStatusNotEnoughMemory;
    T = own;
  }
  std::int64_t idx = 0;  // n² mod 2L
  for (std::int64_t n = 0; n < N; ++n) {
    c[n] = T[idx];
    idx += 2 * n + 1;
    if (idx >= 2 * N) idx -= 2 * N;
  }
  if (own != nullptr) mem.release(own);

  fft::conj_copy(c, h, N);
  fft::zero_fill(h + N, M - N);
  for (std::int64_t n = 1; n < N; ++n) h[M - n] = h[n];
  void* f = nullptr;
  int fb = 0;
  OlkStatus st = fft_init_of<P>::make(Form::C, &f, order, olkFFTNormNone, 0, &fb);
  s->chirpFftSpec = static_cast<typename fft_types<P>::C*>(f);
  if (st != olkStatusNoError) return st;
  if ((st = fft_c<Dir::Fwd>(h, h, f, nullptr)) != olkStatusNoError) return st;
  fft::mulc_inplace(P(1) / static_cast<P>(M), &h->re, 2 * M);
  const std::int64_t bytes = static_cast<std::int64_t>(sizeof(C)) * M + 16 + fb;
  if (bytes > INT32_MAX) return olkStatusNotEnoughMemory;
  s->bufSize = static_cast<std::int32_t>(bytes);
  return olkStatusNoError;
}

}  // namespace olks::dft
