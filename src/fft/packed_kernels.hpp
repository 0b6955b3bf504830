// Packed half spectra of real signals (CCS, Pack, Perm) expanded to the full spectrum of N points,
// and their element-wise products.
//
// Expansion: elements 0 .. floor(N/2) from the packed values (CCS out of place copies them as stored,
// the other layouts give X[0] and, for even N, X[N/2] a zero imaginary part), then element N-k is
// the conjugate of element k for 1 <= k <= M (M bins strictly between 0 and N/2). Floating-point
// conjugation flips the sign bit; the 16-bit one negates with saturation (-32768 gives 32767), through
// ownsConjFlip_16sc. In place, Pack and odd-N Perm move element k one value up, so the Nyquist bin is
// stored first and the bins go from k = M down; the mirror lies beyond the packed source.
//
// Products: the real bins (position 0; for even N position N-1 of Pack or 1 of Perm) multiply as reals,
// every other pair as complex values, each product and sum rounded once (doubles as SSE2 doubles).
// 16-bit: the exact integer result, times 2^-s rounded down (arithmetic shift), saturated.
// Vectors may sit at any byte address: single values move by byte copies; the pair blocks run only
// on element-aligned vectors (drive.hpp).
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "arith/fmul_kernels.hpp"
#include "core/cplx_kernels.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/sat.hpp"

namespace olks::fft {

using detail::load_at;
using detail::Path;
using detail::store_at;

enum class Layout { Ccs, Pack, Perm };

template <class T>
inline T conj_elem(T x) noexcept {
  if constexpr (std::is_same_v<T, Olk16sc>) return {x.re, core::neg_sat(x.im)};
  else return {x.re, -x.im};
}

// Elements 1..m of src, conjugated, to dst[m-1] .. dst[0].
template <class T>
inline void mirror(const T* src, T* dst, std::int64_t m) noexcept {
  if constexpr (std::is_same_v<T, Olk16sc>) {
    core::ownsConjFlip_16sc(src, dst, m);
  } else {
    for (std::int64_t j = 0; j < m; ++j) store_at(dst, m - 1 - j, conj_elem(load_at(src, j)));
  }
}

// src holds the packed values (read as parts of T), dst room for N elements; dst may be src.
template <Layout L, class T>
inline void conj_expand(const T* src, T* dst, std::int64_t N) noexcept {
  using P = detail::part_t<T>;
  const P* v = reinterpret_cast<const P*>(src);
  const std::int64_t h = N / 2, m = (N - 1) / 2;
  const bool even = N % 2 == 0;
  if constexpr (L == Layout::Ccs) {
    if (dst != src)
      for (std::int64_t k = 0; k <= h; ++k) store_at(dst, k, load_at(src, k));
  } else if (L == Layout::Perm && even) {
    const P r0 = load_at(v, 0), nyq = load_at(v, 1);
    store_at(dst, h, T{nyq, P(0)});
    for (std::int64_t k = 1; k <= m; ++k) store_at(dst, k, T{load_at(v, 2 * k), load_at(v, 2 * k + 1)});
    store_at(dst, 0, T{r0, P(0)});
  } else {  // Pack, and Perm of odd N: R_k at 2k-1, I_k at 2k
    const P r0 = load_at(v, 0);
    if (even) store_at(dst, h, T{load_at(v, N - 1), P(0)});
    for (std::int64_t k = m; k >= 1; --k) {
      const P re = load_at(v, 2 * k - 1), im = load_at(v, 2 * k);
      store_at(dst, k, T{re, im});
    }
    store_at(dst, 0, T{r0, P(0)});
  }
  mirror(dst + 1, dst + h + 1, m);
}

// ---- products ----------------------------------------------------------------------------------

// (a + ib) * conj(c + id) = (ac + bd, bc - ad): the second operand is conjugated.
template <class T>
struct MulConjPair {
  using P = detail::part_t<T>;
  static constexpr int kLanes = static_cast<int>(32 / sizeof(T));
  static constexpr int kMinSimd = 2 * kLanes;
  T operator()(T x, T y) const noexcept { return {x.re * y.re + x.im * y.im, x.im * y.re - x.re * y.im}; }
  void sse2(const T* a, const T* b, T* d) const noexcept {
    using Ln = arith::lanes<P>;
    const P* pa = reinterpret_cast<const P*>(a);
    const P* pb = reinterpret_cast<const P*>(b);
    P* pd = reinterpret_cast<P*>(d);
    for (int k = 0; k < 2 * Ln::n; k += Ln::n) {
      const auto x = Ln::load(pa + k), y = Ln::load(pb + k);
      // lanes (ac, bd) and (bc, ad) of each element, then (ac + bd, bc - ad)
      const auto p = Ln::mul(x, y), q = Ln::mul(Ln::swap(x), y);
      Ln::store(pd + k, combine<P>(p, q));
    }
  }
  // p = (ac, bd) and q = (bc, ad) per element: (ac + bd, bc - ad).
  template <class Q>
  static auto combine(typename arith::lanes<Q>::V p, typename arith::lanes<Q>::V q) noexcept {
    if constexpr (sizeof(Q) == 4) {
      const __m128 t1 = _mm_shuffle_ps(p, q, _MM_SHUFFLE(2, 0, 2, 0)), t2 = _mm_shuffle_ps(p, q, _MM_SHUFFLE(3, 1, 3, 1));
      const __m128 u = _mm_shuffle_ps(_mm_add_ps(t1, t2), _mm_sub_ps(t1, t2), _MM_SHUFFLE(3, 2, 1, 0));
      return _mm_shuffle_ps(u, u, _MM_SHUFFLE(3, 1, 2, 0));
    } else {
      const __m128d t1 = _mm_unpacklo_pd(p, q), t2 = _mm_unpackhi_pd(p, q);
      return _mm_move_sd(_mm_sub_pd(t1, t2), _mm_add_pd(t1, t2));
    }
  }
};

// Real bins and pairs of a packed vector of N values.
template <Layout L>
struct PackedShape {
  std::int64_t first_pair, pairs, second_real;  // second_real < 0: none
  explicit PackedShape(std::int64_t N) noexcept
      : first_pair(L == Layout::Perm && N % 2 == 0 ? 2 : 1),
        pairs((N - 1) / 2),
        second_real(N % 2 == 0 && N > 1 ? (L == Layout::Perm ? 1 : N - 1) : -1) {}
};

template <Path Pth, Layout L, bool Conj, class P>
inline void mul_packed(const P* a, const P* b, P* d, std::int64_t N) noexcept {
  using C = std::conditional_t<sizeof(P) == 4, Olk32fc, Olk64fc>;
  const PackedShape<L> sh(N);
  const P r0 = load_at(a, 0) * load_at(b, 0);
  const P r1 = sh.second_real >= 0 ? load_at(a, sh.second_real) * load_at(b, sh.second_real) : P(0);
  const C* ca = reinterpret_cast<const C*>(a + sh.first_pair);
  const C* cb = reinterpret_cast<const C*>(b + sh.first_pair);
  C* cd = reinterpret_cast<C*>(d + sh.first_pair);
  if constexpr (Conj) detail::drive_binary<Pth>(MulConjPair<C>{}, ca, cb, cd, sh.pairs);
  else detail::drive_binary<Pth>(arith::Mul<C>{}, ca, cb, cd, sh.pairs);
  store_at(d, 0, r0);
  if (sh.second_real >= 0) store_at(d, sh.second_real, r1);
}

// The exact value v times 2^-s, rounded down, saturated to 16 bits.
inline Olk16s scale_floor_16s(std::int64_t v, int s) noexcept {
  if (s > 0) v >>= (s > 62 ? 62 : s);
  else if (s < 0 && v != 0) v = (-s >= 32) ? (v > 0 ? INT64_MAX : INT64_MIN) : v * (std::int64_t{1} << -s);
  return detail::saturate<Olk16s>(v);
}

template <Layout L>
inline void mul_packed_16s(const Olk16s* a, const Olk16s* b, Olk16s* d, std::int64_t N, int s) noexcept {
  const PackedShape<L> sh(N);
  const auto real = [&](std::int64_t i) { return scale_floor_16s(std::int64_t{load_at(a, i)} * load_at(b, i), s); };
  const Olk16s r0 = real(0), r1 = sh.second_real >= 0 ? real(sh.second_real) : Olk16s(0);
  for (std::int64_t p = 0; p < sh.pairs; ++p) {
    const std::int64_t i = sh.first_pair + 2 * p;
    const std::int64_t x = load_at(a, i), y = load_at(a, i + 1), u = load_at(b, i), w = load_at(b, i + 1);
    const Olk16s re = scale_floor_16s(x * u - y * w, s), im = scale_floor_16s(x * w + y * u, s);
    store_at(d, i, re);
    store_at(d, i + 1, im);
  }
  store_at(d, 0, r0);
  if (sh.second_real >= 0) store_at(d, sh.second_real, r1);
}

}  // namespace olks::fft
