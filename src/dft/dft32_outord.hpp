// Out-of-order mixed-radix execution (factorable lengths above 2000): the forward transform is a
// decimation in frequency that leaves the spectrum in digit-reversed order — first the m-point DFTs of
// the innermost length over m blocks of N/m elements, then per record a radix stage over blocks, one
// twiddle per block and input (indexed by the block through the plan's ρ). Position
// i = d_0 + r_0·(d_1 + … + r_(K-1)·(d_K + r_K·d_p)) then holds X(d_p + m·(d_K + r_K·(d_(K-1) + … + r_1·d_0))).
// The inverse is the conjugate transpose: it takes that order and returns N times the signal in natural
// order. Everything after the first stage runs in place on the destination; the buffer is only the
// scratch of lengths and radices above 5. Unnormalised.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"
#include "dft/dft32_mixed.hpp"
#include "dft/dft32_plan.hpp"

namespace olks::dft32 {

// Output q + k·B = Σ_n input(q + n·B)·exp(∓2πi·nk/M).
template <int M, bool Inv>
inline void oo_prime(const C* src, C* dst, Idx B) noexcept {
  for (Idx q = 0; q < B; ++q) {
    C a[M], y[M];
    for (int n = 0; n < M; ++n) a[n] = src[q + n * B];
    bfly<M, Inv>(a, y);
    for (int k = 0; k < M; ++k) dst[q + k * B] = y[k];
  }
}

template <bool Inv>
inline void oo_prime_odd(const C* src, C* dst, int m, Idx B, const C* tbl, float* scr) noexcept {
  for (Idx q = 0; q < B; ++q)
    bfly_odd<Inv>(
        m, [&](int n) { return src[q + n * B]; }, [&](int k, C v) { dst[q + k * B] = v; }, tbl, scr);
}

// Blocks first … first+count-1 of length R·h: forward twiddles the inputs j >= 1 by the block's
// twiddle, then the butterfly; inverse: butterfly, then outputs p >= 1 times the conjugate twiddle.
template <int R, bool Inv>
inline void oo_radix(const C* src, C* dst, Idx h, Idx first, Idx count, const C* W) noexcept {
  for (Idx b = first; b < first + count; ++b) {
    C w[R];
    for (int j = 1; j < R; ++j) w[j] = W[tw_index(R, b, j)];
    const Idx base = b * R * h;
    for (Idx i = 0; i < h; ++i) {
      C a[R], y[R];
      for (int j = 0; j < R; ++j) {
        const C x = src[base + i + j * h];
        a[j] = (Inv || j == 0 || b == 0) ? x : twiddle<false>(x, w[j]);
      }
      bfly<R, Inv>(a, y);
      for (int p = 0; p < R; ++p)
        dst[base + i + p * h] = (!Inv || p == 0 || b == 0) ? y[p] : twiddle<true>(y[p], w[p]);
    }
  }
}

template <bool Inv>
inline void oo_radix_odd(const C* src, C* dst, int r, Idx h, Idx b, const C* tbl, const C* W, float* scr) noexcept {
  const Idx base = b * r * h;
  const C* w = W + r * b;
  for (Idx i = 0; i < h; ++i)
    bfly_odd<Inv>(
        r,
        [&](int j) {
          const C x = src[base + i + j * h];
          return (Inv || j == 0 || b == 0) ? x : twiddle<false>(x, w[j]);
        },
        [&](int p, C v) { dst[base + i + p * h] = (!Inv || p == 0 || b == 0) ? v : twiddle<true>(v, w[p]); }, tbl,
        scr);
}

template <class Spec>
struct OutOrd : Mixed<Spec> {
  using Mixed<Spec>::s;
  using Mixed<Spec>::K;
  using Mixed<Spec>::tw;
  using Mixed<Spec>::rt;
  Idx N, m;
  float* scr;
  int r(int k) const noexcept { return s->factors[k].radix; }

  template <bool Inv>
  void prime(const C* src, C* dst) const noexcept {
    const Idx B = N / m;
    if (m == 3) oo_prime<3, Inv>(src, dst, B);
    else if (m == 5) oo_prime<5, Inv>(src, dst, B);
    else oo_prime_odd<Inv>(src, dst, static_cast<int>(m), B, rt(K + 1), scr);
  }

  template <bool Inv>
  void stage(int k, const C* src, C* dst, Idx h, Idx first, Idx count) const noexcept {
    switch (r(k)) {
      case 2: oo_radix<2, Inv>(src, dst, h, first, count, tw(k)); break;
      case 3: oo_radix<3, Inv>(src, dst, h, first, count, tw(k)); break;
      case 4: oo_radix<4, Inv>(src, dst, h, first, count, tw(k)); break;
      case 5: oo_radix<5, Inv>(src, dst, h, first, count, tw(k)); break;
      default:
        for (Idx b = first; b < first + count; ++b) oo_radix_odd<Inv>(src, dst, r(k), h, b, rt(k), tw(k), scr);
    }
  }

  void fwd(const C* src, C* dst) const noexcept {
    prime<false>(src, dst);
    dft::outord_fwd_walk(s->factors, K, N, kIterMax, K < 2, [&](int j, Idx first, Idx count, bool) {
      stage<false>(j, dst, dst, s->factors[j].before, first, count);
    });
  }

  void inv(const C* src, C* dst) const noexcept {
    dft::outord_inv_walk(s->factors, K, N, kIterMax, N < kIterMax + 1 || K < 2, [&](int j, Idx first, Idx count, bool fromSrc) {
      stage<true>(j, fromSrc ? src : dst, dst, s->factors[j].before, first, count);
    });
    prime<true>(dst, dst);
  }
};

template <class Spec>
inline OutOrd<Spec> out_ord(const Spec* s, std::uint8_t* buf) noexcept {
  OutOrd<Spec> o{{s, s->lastFactor}, 0, 0, nullptr};
  o.m = s->factors[o.K].remain;
  o.N = static_cast<Idx>(s->factors[0].radix) * s->factors[0].remain;
  o.scr = reinterpret_cast<float*>(buf);
  return o;
}

template <class Spec>
inline void ownsDFTOutOrdFwd_CToC(const Spec* s, const C* src, C* dst, std::uint8_t* buf) noexcept { out_ord(s, buf).fwd(src, dst); }
template <class Spec>
inline void ownsDFTOutOrdInv_CToC(const Spec* s, const C* src, C* dst, std::uint8_t* buf) noexcept { out_ord(s, buf).inv(src, dst); }

}  // namespace olks::dft32
