// The double-precision FFT specification: layout, tables, construction.
//
// Built by the shared construction of fft_spec.hpp (same checks, flags and release rules) over the
// precision instance below. Every table is a block of its own owned by the specification. The sine
// table of order t holds T/4 + 1 doubles, each the library's extended-precision sine (i <= T/8) or
// cosine of the complement (above) of i*step, step = 2*pi/T (2*pi the double nearest to it), rounded
// to double. Tables (complex values as (re, im) doubles):
// - radix-4 table of order n (w = exp(-2*pi*i/N)): first the radix-2 constant v = w^(N/8) of odd
//   orders as (re, re, re, re, im, im, im, im); then for each pass of span L (16 or 32, times 4 up to
//   N; S = L/4) and each pair of positions k, k+1 < S (j = k*N/L) three blocks of eight doubles for
//   w^j, w^2j, w^3j: (re_k, re_k, re_k+1, re_k+1, im_k, im_k, im_k+1, im_k+1), so that a product
//   reads its real and imaginary factors ready in place;
// - merge table of the block path (N = 1024 or 2048 points): w_N^j for j < N/4;
// - four-step table of a level n = k1 + k2: for each group of four columns j and row position p, the
//   four values w^((j+c)*rev(p)), in the order the column pass reads them.
// Orders 0..3 need no tables; orders 4..9 the pairs list and the radix-4 table; from order 10 the
// block path (10, 11) or the four-step path, whose buffer holds four columns (64*K1 bytes) + 16.
#pragma once

#include <cmath>
#include <cstdint>
#include <olks/types.h>

#include "fft/bitrev.hpp"
#include "fft/fft_mem.hpp"
#include "fft/fft_spec.hpp"
#include "fft/fft_tables.hpp"

namespace olks::fft {

enum : std::int32_t { kIdC_64fc = 7, kIdC_64f = 8, kIdR_64f = 9 };

struct FFTSpec64f {
  std::int32_t id;
  std::int32_t order;
  std::int32_t fwdNorm;
  std::int32_t invNorm;
  Olk64f normFactor;
  std::int32_t hint;
  std::int32_t bufSize;
  std::int32_t* bitRev;
  Olk64f* twiddles;
  Olk64f* mergeTwiddles;
  void* reserved;
  Olk64f* realTables[2];
  Olk64f* colTwiddles[3];
  Olk64f* stepTwiddles[3];
};

// Column order k1 of the four-step path by order (0: block path); read at orders 10..30.
inline constexpr std::int32_t fftSplitOrder_64f[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7,
                                                       7, 8, 9, 9, 9, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};

using SinView64 = SinViewOf<Olk64f>;

template <class Mem = LibMem>
inline Olk64f* ownsInitSinTable_64f(int t, const Mem& mem = {}) noexcept {
  const std::int64_t T = std::int64_t{1} << t, q = T / 4, e = T / 8;
  Olk64f* S = alloc_array<Olk64f>(mem, q + 1);
  if (S == nullptr) return nullptr;
  const long double step = static_cast<long double>(6.283185307179586) / static_cast<long double>(T);
  for (std::int64_t i = 0; i <= q; ++i)
    S[i] = static_cast<Olk64f>(i <= e ? ext_sinl(static_cast<long double>(i) * step)
                                      : ext_cosl(static_cast<long double>(q - i) * step));
  return S;
}

// Doubles of the radix-4 table of order n: the radix-2 constant, then 12 per position k of each pass.
inline std::int64_t radix4_table_size_64f(int n) noexcept {
  const std::int64_t N = std::int64_t{1} << n;
  std::int64_t size = 8;
  for (std::int64_t L = n % 2 == 1 ? 32 : 16; L <= N; L *= 4) size += 12 * (L / 4);
  return size;
}

template <class Mem = LibMem>
inline Olk64f* ownsInitRadix4Twiddles_64f(int n, const SinView64& sv, const Mem& mem = {}) noexcept {
  const std::int64_t N = std::int64_t{1} << n;
  Olk64f* tw = alloc_array<Olk64f>(mem, radix4_table_size_64f(n));
  if (tw == nullptr) return nullptr;
  const auto put = [](Olk64f* q, const SinView64::W& w, std::int64_t k) {
    q[2 * (k & 1)] = q[2 * (k & 1) + 1] = w.re;
    q[4 + 2 * (k & 1)] = q[4 + 2 * (k & 1) + 1] = w.im;
  };
  const SinView64::W v = n % 2 == 1 && N >= 8 ? sv.rule1(n, N / 8) : SinView64::W{0, 0};
  put(tw, v, 0);
  put(tw, v, 1);
  Olk64f* q = tw + 8;
  for (std::int64_t L = n % 2 == 1 ? 32 : 16; L <= N; L *= 4) {
    const std::int64_t S = L / 4, stride = N / L;
    for (std::int64_t k = 0; k < S; ++k) {
      const std::int64_t j = k * stride;
      const SinView64::W w[3] = {sv.rule1(n, j), sv.radix4(n, 2 * j), sv.radix4(n, 3 * j)};
      for (int r = 0; r < 3; ++r) put(q + 24 * (k / 2) + 8 * r, w[r], k);
    }
    q += 12 * S;
  }
  return tw;
}

template <class Mem = LibMem>
inline Olk64f* ownsInitMergeTwiddles_64f(int n, const SinView64& sv, const Mem& mem = {}) noexcept {
  const std::int64_t Q = (std::int64_t{1} << n) / 4;
  Olk64f* tw = alloc_array<Olk64f>(mem, 2 * Q);
  if (tw == nullptr) return nullptr;
  for (std::int64_t j = 0; j < Q; ++j) {
    const SinView64::W w = sv.rule1(n, j);
    tw[2 * j] = w.re;
    tw[2 * j + 1] = w.im;
  }
  return tw;
}

template <class Mem = LibMem>
inline Olk64f* ownsInitFourStepTwiddles_64f(int n, int k1, const SinView64& sv, const Mem& mem = {}) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << (n - k1);
  Olk64fc* tab = alloc_array<Olk64fc>(mem, std::int64_t{1} << n);
  if (tab == nullptr) return nullptr;
  Olk64fc* cols = alloc_array<Olk64fc>(mem, 4 * K1);
  std::int32_t* pairs = cols ? ownsInitBitRevPairs(k1, mem) : nullptr;
  if (pairs == nullptr) {
    mem.release(cols);
    mem.release(tab);
    return nullptr;
  }
  Olk64fc* out = tab;
  for (std::int64_t j = 0; j < K2; j += 4) {
    for (int c = 0; c < 4; ++c) {
      Olk64fc* col = cols + c * K1;
      for (std::int64_t p = 0; p < K1; ++p) {
        const SinView64::W w = sv.any(n, (j + c) * p);
        col[p] = {w.re, w.im};
      }
      bitrev_inplace(col, K1, pairs);
    }
    for (std::int64_t p = 0; p < K1; ++p)
      for (int c = 0; c < 4; ++c) *out++ = cols[c * K1 + p];
  }
  mem.release(pairs);
  mem.release(cols);
  return reinterpret_cast<Olk64f*>(tab);
}

template <class Mem>
OlkStatus ownsFFTInitTables_64f(FFTSpec64f* s, int n, const SinView64* given, const Mem& mem) noexcept;
template <class Mem>
OlkStatus ownsFFTInitFourStep_64f(FFTSpec64f* s, int n, int d, const SinView64& sv, const Mem& mem) noexcept;
template <class Mem = LibMem>
Olk64f* ownsInitRealRecombFwd_64f(int n, const Olk64f* S, const Mem& mem = {}) noexcept;
template <class Mem = LibMem>
Olk64f* ownsInitRealRecombInv_64f(int n, const Olk64f* S, const Mem& mem = {}) noexcept;

template <> struct SpecPrec<FFTSpec64f> {
  using View = SinView64;
  static constexpr int kBlockOrder = 9;
  static constexpr const std::int32_t* split = fftSplitOrder_64f;
  static constexpr std::int32_t kIdReal = kIdR_64f;
  static Olk64f norm_sqrt(int order) noexcept { return static_cast<Olk64f>(1.0L / std::sqrt(std::ldexp(1.0L, order))); }
  static Olk64f norm_inv(int order) noexcept { return static_cast<Olk64f>(1.0L / std::ldexp(1.0L, order)); }
  static constexpr auto sine = [](int n, const auto& m) noexcept { return ownsInitSinTable_64f(n, m); };
  static constexpr auto radix4 = [](int n, const View& sv, const auto& m) noexcept { return ownsInitRadix4Twiddles_64f(n, sv, m); };
  static constexpr auto merge = [](int n, const View& sv, const auto& m) noexcept { return ownsInitMergeTwiddles_64f(n, sv, m); };
  static constexpr auto steps = [](int n, int k1, const View& sv, const auto& m) noexcept { return ownsInitFourStepTwiddles_64f(n, k1, sv, m); };
  static constexpr auto recomb_fwd = [](int n, const Olk64f* S, const auto& m) noexcept { return ownsInitRealRecombFwd_64f(n, S, m); };
  static constexpr auto recomb_inv = [](int n, const Olk64f* S, const auto& m) noexcept { return ownsInitRealRecombInv_64f(n, S, m); };
  static constexpr auto four_step = [](FFTSpec64f* s, int n, int d, const View& sv, const auto& m) noexcept { return ownsFFTInitFourStep_64f(s, n, d, sv, m); };
  static constexpr auto complex = [](FFTSpec64f* s, int n, const View* given, const auto& m) noexcept { return ownsFFTInitTables_64f(s, n, given, m); };
  static constexpr auto complex_form = [](FFTSpec64f* s, int n, std::int32_t, const auto& m) noexcept { return ownsFFTInitTables_64f(s, n, nullptr, m); };
};

template <class Mem>
inline OlkStatus ownsFFTInitFourStep_64f(FFTSpec64f* s, int n, int d, const SinView64& sv, const Mem& mem) noexcept {
  return init_four_step(s, n, d, sv, mem);
}

template <class Mem>
inline OlkStatus ownsFFTInitLarge_64f(FFTSpec64f* s, int n, const SinView64& sv, const Mem& mem) noexcept {
  return init_large(s, n, sv, mem);
}

// The complex tables of order n >= 4, from the given sine table or one of order n built here.
template <class Mem>
inline OlkStatus ownsFFTInitTables_64f(FFTSpec64f* s, int n, const SinView64* given, const Mem& mem) noexcept {
  if ((s->bitRev = ownsInitBitRevPairs(n, mem)) == nullptr) return olkStatusNotEnoughMemory;
  Olk64f* own = nullptr;
  SinView64 sv{};
  if (given != nullptr) {
    sv = *given;
  } else {
    if ((own = ownsInitSinTable_64f(n, mem)) == nullptr) return olkStatusNotEnoughMemory;
    sv = {own, n};
  }
  OlkStatus st = olkStatusNoError;
  s->bufSize = 0;
  if (n <= 9) {
    if ((s->twiddles = ownsInitRadix4Twiddles_64f(n, sv, mem)) == nullptr) st = olkStatusNotEnoughMemory;
  } else {
    st = ownsFFTInitLarge_64f(s, n, sv, mem);
    if (st == olkStatusNoError) s->bufSize += 16;
  }
  mem.release(own);
  return st;
}

// Recombination tables of the real form of order n (N/4 pairs, k = 0 .. N/4-1): forward
// (0.5*s[N/4-k], 0.5 - 0.5*s[k]), inverse (s[N/4-k], -s[k]).
template <bool Inverse, class Mem = LibMem>
inline Olk64f* init_real_recomb_64f(int n, const Olk64f* S, const Mem& mem = {}) noexcept {
  const std::int64_t q = (std::int64_t{1} << n) / 4;
  Olk64f* tab = alloc_array<Olk64f>(mem, 2 * q);
  if (tab == nullptr) return nullptr;
  for (std::int64_t k = 0; k < q; ++k) {
    tab[2 * k] = Inverse ? S[q - k] : 0.5 * S[q - k];
    tab[2 * k + 1] = Inverse ? -S[k] : 0.5 - 0.5 * S[k];
  }
  return tab;
}
template <class Mem>
inline Olk64f* ownsInitRealRecombFwd_64f(int n, const Olk64f* S, const Mem& mem) noexcept { return init_real_recomb_64f<false>(n, S, mem); }
template <class Mem>
inline Olk64f* ownsInitRealRecombInv_64f(int n, const Olk64f* S, const Mem& mem) noexcept { return init_real_recomb_64f<true>(n, S, mem); }

}  // namespace olks::fft
