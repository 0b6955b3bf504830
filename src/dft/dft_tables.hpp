// Twiddle tables of N points and the direct tables taken from them.
//
// T[k] = exp(-2 pi i k/N) = (cos(k step), -sin(k step)). Only the first half (odd N), quarter (N = 2
// mod 4) or eighth (N divisible by 4) of the circle is evaluated, by one extended-precision sine and
// cosine of k*step (the library's own, the same on every processor), each part rounded once to the table's precision; the rest are exact copies
// with exchanged parts and changed signs (zeros included: T[0] = (1, -0)). The double table's step
// is 2 pi / N in extended precision (2 pi to 64 bits), so that both parts of an entry come from one
// angle held well beyond double precision (8 points: T[1] = (c, -c), c the double nearest cos(pi/4));
// the single-precision table divides the double 2 pi by N in extended precision. Every table is one block of the library allocator (null when it cannot be had,
// a block above INT32_MAX bytes included); the caller owns it.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "core/detail/elem.hpp"
#include "fft/fft_mem.hpp"
#include "fft/small_kernels.hpp"

namespace olks::dft {

using fft::alloc_array;
using fft::LibMem;
using fft::cplx_t;

template <class C, class Mem>
inline C* init_twiddle(int N, long double step, const Mem& mem) noexcept {
  using P = decltype(C{}.re);
  if (N < 1) return nullptr;
  C* T = alloc_array<C>(mem, N);
  if (T == nullptr) return nullptr;
  const int direct = N % 2 != 0 ? (N - 1) / 2 : (N % 4 == 2 ? N / 4 : N / 8);
  for (int k = 0; k <= direct; ++k) {
    long double s, c;
    detail::elem::sincos_ext(static_cast<long double>(k) * step, &s, &c);
    T[k] = {static_cast<P>(c), -static_cast<P>(s)};
  }
  if (N % 4 == 0)
    for (int k = N / 8 + 1; k <= N / 4; ++k) T[k] = {-T[N / 4 - k].im, -T[N / 4 - k].re};
  if (N % 2 == 0)
    for (int k = N / 4 + 1; k <= N / 2; ++k) T[k] = {-T[N / 2 - k].re, T[N / 2 - k].im};
  for (int k = N / 2 + 1; k < N; ++k) T[k] = {T[N - k].re, -T[N - k].im};
  return T;
}

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr long double kTwoPiL = 6.28318530717958647692528676655900577L;

template <class Mem = LibMem>
inline Olk64fc* ownsInitTwiddle_64fc(int N, const Mem& mem = {}) noexcept {
  const long double step = kTwoPiL / static_cast<long double>(N);
  return init_twiddle<Olk64fc>(N, step, mem);
}

template <class Mem = LibMem>
inline Olk32fc* ownsInitTwiddle_32fc(int N, const Mem& mem = {}) noexcept {
  const long double step = static_cast<long double>(kTwoPi) / static_cast<long double>(N);
  return init_twiddle<Olk32fc>(N, step, mem);
}

// The N-point table of the precision.
template <class P, class Mem>
inline cplx_t<P>* twiddle_of(int N, const Mem& mem) noexcept {
  if constexpr (sizeof(P) == 4) return ownsInitTwiddle_32fc(N, mem);
  else return ownsInitTwiddle_64fc(N, mem);
}

// D[j] = T[j * (P / L)], j < L: the L-point table from a P-point one (P a multiple of L).
template <class Mem = LibMem>
inline Olk64fc* ownsDFTInitDirect_64fc(int L, const Olk64fc* T, int P, const Mem& mem = {}) noexcept {
  Olk64fc* D = alloc_array<Olk64fc>(mem, L);
  if (D == nullptr) return nullptr;
  const int stride = P / L;
  for (int j = 0; j < L; ++j) D[j] = T[static_cast<std::int64_t>(j) * stride];
  return D;
}

// The single-precision direct table of L points: D[j] = T[j * (P / L)], then the 2L offsets
// 2*(k mod L) its kernels index by.
template <class Mem = LibMem>
inline Olk32fc* ownsDFTInitDirect_32fc(int L, const Olk32fc* T, int P, const Mem& mem = {}) noexcept {
  auto* D = static_cast<Olk32fc*>(mem.alloc(16 * static_cast<std::int64_t>(L)));
  if (D == nullptr) return nullptr;
  const int stride = P / L;
  for (int j = 0; j < L; ++j) D[j] = T[static_cast<std::int64_t>(j) * stride];
  auto* ix = reinterpret_cast<std::int32_t*>(D + L);
  for (int k = 0; k < 2 * L; ++k) ix[k] = 2 * (k % L);
  return D;
}

}  // namespace olks::dft
