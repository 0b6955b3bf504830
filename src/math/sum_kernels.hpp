// Floating-point sums in fixed orders, and the exact 32-bit integer sum. Internal.
//
// F is the working type of the double-precision steps (double in SSE2, long double for the x87 run of
// fp_policy.hpp); the single-precision block sums are lane accumulators (lane_acc.hpp). Path::Simd bodies use
// SSE2 lanes for what the scalar twins do one accumulator at a time, in the same order, so both give
// the same bits. No alignment is needed anywhere; the fast sums align their blocks to 16 bytes when
// the address allows it, as their order requires.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "math/lane_acc.hpp"

namespace olks::math {

using detail::Path;

template <class F> struct Pair { F re = 0, im = 0; };

namespace lanes {

// (x[i], x[j]) as two doubles.
inline __m128d pair_pd(const Olk64f* x, int i, int j) noexcept {
  if (j == i + 1) return _mm_loadu_pd(x + i);
  return _mm_loadh_pd(_mm_set_sd(detail::load_at(x, i)), x + j);
}
inline __m128d pair_pd(const Olk32f* x, int i, int j) noexcept {
  if (j == i + 1) return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + i))));
  return _mm_set_pd(detail::load_at(x, j), detail::load_at(x, i));
}

inline double lo(__m128d v) noexcept { return _mm_cvtsd_f64(v); }
inline double hi(__m128d v) noexcept { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); }

}  // namespace lanes

// Eight accumulators P0..P7 from +0: element 8k + j of round k goes to P_((j - k) mod 8), the
// n mod 8 last elements in order to P_((-K) mod 8) (K rounds); the result is
// ((P0 + P4) + (P2 + P6)) + ((P1 + P5) + (P3 + P7)). T is double or float (widened exactly).
template <Path P, class F, class T>
F sum8(const T* x, std::ptrdiff_t n) noexcept {
  F p[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  const std::ptrdiff_t K = n / 8;
  std::ptrdiff_t k = 0;
  if constexpr (P == Path::Simd && std::is_same_v<F, double>) {
    // a[i] holds (P_2i, P_2i+1); in round k it takes the elements at positions (2i + k) and (2i + 1 + k)
    // mod 8. Eight rounds bring the assignment back, so the loop body spans 64 elements.
    __m128d a[4] = {_mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd()};
    const auto round = [&]<int R>(const T* b) {
      for (int i = 0; i < 4; ++i) a[i] = _mm_add_pd(a[i], lanes::pair_pd(b, (2 * i + R) & 7, (2 * i + 1 + R) & 7));
    };
    for (; k + 8 <= K; k += 8) {
      const T* b = x + 8 * k;
      round.template operator()<0>(b);
      round.template operator()<1>(b + 8);
      round.template operator()<2>(b + 16);
      round.template operator()<3>(b + 24);
      round.template operator()<4>(b + 32);
      round.template operator()<5>(b + 40);
      round.template operator()<6>(b + 48);
      round.template operator()<7>(b + 56);
    }
    for (; k < K; ++k) {
      const T* b = x + 8 * k;
      switch (k & 7) {
        case 0: round.template operator()<0>(b); break;
        case 1: round.template operator()<1>(b); break;
        case 2: round.template operator()<2>(b); break;
        case 3: round.template operator()<3>(b); break;
        case 4: round.template operator()<4>(b); break;
        case 5: round.template operator()<5>(b); break;
        case 6: round.template operator()<6>(b); break;
        default: round.template operator()<7>(b); break;
      }
    }
    for (int i = 0; i < 4; ++i) { p[2 * i] = lanes::lo(a[i]); p[2 * i + 1] = lanes::hi(a[i]); }
  }
  for (; k < K; ++k)
    for (std::ptrdiff_t j = 0; j < 8; ++j) p[(j - k) & 7] += static_cast<F>(detail::load_at(x, 8 * k + j));
  F& last = p[(-K) & 7];
  for (std::ptrdiff_t i = 8 * K; i < n; ++i) last += static_cast<F>(detail::load_at(x, i));
  return ((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7]));
}

template <Path P, class F = double>
F ownsSum_64f(const Olk64f* x, std::ptrdiff_t n) noexcept { return sum8<P, F>(x, n); }
template <Path P, class F = double>
F ownsSum_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return sum8<P, F>(x, n); }

// Complex single precision, accurate: with n >= 4 the floats of each round of four elements go to
// P0..P7 by position, R = (P0 + P4) + (P2 + P6), I = (P1 + P5) + (P3 + P7); the n mod 4 last elements
// are then added in order (from R = I = +0 when n < 4).
template <Path P, class F = double>
Pair<F> ownsSum_32fc(const Olk32fc* x, std::ptrdiff_t n) noexcept {
  Pair<F> s;
  const std::ptrdiff_t body = n / 4 * 4;
  if (body) {
    if constexpr (P == Path::Simd && std::is_same_v<F, double>) {
      const float* f = reinterpret_cast<const float*>(x);
      __m128d a[4] = {_mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd()};
      for (std::ptrdiff_t i = 0; i < 2 * body; i += 8)
        for (int j = 0; j < 4; ++j) a[j] = _mm_add_pd(a[j], lanes::pair_pd(f + i, 2 * j, 2 * j + 1));
      const __m128d r = _mm_add_pd(_mm_add_pd(a[0], a[2]), _mm_add_pd(a[1], a[3]));
      s.re = lanes::lo(r);
      s.im = lanes::hi(r);
    } else {
      F p[8] = {0, 0, 0, 0, 0, 0, 0, 0};
      for (std::ptrdiff_t i = 0; i < body; i += 4)
        for (int j = 0; j < 4; ++j) {
          const Olk32fc v = detail::load_at(x, i + j);
          p[2 * j] += static_cast<F>(v.re);
          p[2 * j + 1] += static_cast<F>(v.im);
        }
      s.re = (p[0] + p[4]) + (p[2] + p[6]);
      s.im = (p[1] + p[5]) + (p[3] + p[7]);
    }
  }
  for (std::ptrdiff_t i = body; i < n; ++i) {
    const auto v = detail::load_at(x, i);
    s.re += static_cast<F>(v.re);
    s.im += static_cast<F>(v.im);
  }
  return s;
}

// Complex double precision: one accumulator per part from +0, elements in order.
template <class F = double>
Pair<F> sum_64fc(const Olk64fc* x, std::ptrdiff_t n) noexcept {
  Pair<F> s;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const auto v = detail::load_at(x, i);
    s.re += static_cast<F>(v.re);
    s.im += static_cast<F>(v.im);
  }
  return s;
}

// The sign-extended 32-bit elements summed exactly (|S| < 2^62).
template <Path P>
std::int64_t sum_32s(const Olk32s* x, std::ptrdiff_t n) noexcept {
  std::int64_t t = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    __m128i acc = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + i)), sign = _mm_srai_epi32(v, 31);
      acc = _mm_add_epi64(acc, _mm_add_epi64(_mm_unpacklo_epi32(v, sign), _mm_unpackhi_epi32(v, sign)));
    }
    alignas(16) std::int64_t t2[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(t2), acc);
    t = t2[0] + t2[1];
  }
  for (; i < n; ++i) t += detail::load_at(x, i);
  return t;
}

// ---- fast single-precision sums --------------------------------------------------------------------

struct Halves { float a, b; };

// Block sum of c floats (0..32768) in single-precision lanes: A, B, C, D take groups of four while 16
// or more remain, then A = A + C, B = B + D, A = A + B (only when the block had 16 or more); then
// groups of four into A, a pair as (x, y, 0, 0), a last element into lane 0 alone. Returns
// a = A0 + A2 and b = A1 + A3. The aligned and unaligned forms differ only in their loads.
template <Path P>
Halves ownsSumBlockU_32f(const Olk32f* x, std::ptrdiff_t c) noexcept {
  using L = LaneAcc<P, AddOp>;
  L A;
  std::ptrdiff_t i = 0;
  if (c >= 16) {
    // Written in this order, GCC keeps each accumulator the left operand of its additions: the left
    // operand's payload is the one that comes out when both are NaNs.
    L B, C, D;
    for (; c - i >= 16; i += 16) { D.take(x + i + 12); C.take(x + i + 8); B.take(x + i + 4); A.take(x + i); }
    B.take(D);
    A.take(C);
    A.take(B);
  }
  for (; c - i >= 4; i += 4) A.take(x + i);
  if (c - i >= 2) { A.take2(detail::load_at(x, i), detail::load_at(x, i + 1)); i += 2; }
  if (c - i == 1) A.take0(detail::load_at(x, i));
  return {A.at(0) + A.at(2), A.at(1) + A.at(3)};
}

// The aligned form: x on a 16-byte boundary.
template <Path P>
Halves ownsSumBlock_32f(const Olk32f* x, std::ptrdiff_t c) noexcept { return ownsSumBlockU_32f<P>(x, c); }

inline constexpr std::ptrdiff_t kFastSumBlock = 32768;

// The walk of the fast sums over n floats: head floats (until the address has bits 2 and 3 clear) go
// one by one to head(i, x), then blocks of 32768 and one last block (possibly empty) to block(i, h).
template <Path P, class Head, class Block>
void fast_walk(const Olk32f* x, std::ptrdiff_t n, Head&& head, Block&& block) noexcept {
  std::ptrdiff_t i = 0;
  for (; i < n && (reinterpret_cast<std::uintptr_t>(x + i) & 0xC) != 0; ++i) head(i, detail::load_at(x, i));
  const bool aligned = reinterpret_cast<std::uintptr_t>(x + i) % 4 == 0;
  for (;;) {
    const std::ptrdiff_t c = n - i < kFastSumBlock ? n - i : kFastSumBlock;
    block(i, aligned ? ownsSumBlock_32f<P>(x + i, c) : ownsSumBlockU_32f<P>(x + i, c));
    i += c;
    if (c < kFastSumBlock) break;
  }
}

// Fast sum (hint 1): the double total T from +0 takes the head elements, then each block's a and b.
template <Path P, class F = double>
F ownsSumFast_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  F t = 0;
  fast_walk<P>(x, n, [&](std::ptrdiff_t, float v) { t += static_cast<F>(v); },
               [&](std::ptrdiff_t, Halves h) { t += static_cast<F>(h.a); t += static_cast<F>(h.b); });
  return t;
}

// The same walk over 2n interleaved floats with a real and an imaginary total: head floats alternate
// from the real part; a block's a goes to the part of its first float, b to the other.
template <Path P, class F = double>
Pair<F> ownsSumFast_32fc(const Olk32fc* x, std::ptrdiff_t n) noexcept {
  Pair<F> s;
  const auto part = [&](std::ptrdiff_t i) -> F& { return i % 2 == 0 ? s.re : s.im; };
  fast_walk<P>(reinterpret_cast<const float*>(x), 2 * n, [&](std::ptrdiff_t i, float v) { part(i) += static_cast<F>(v); },
               [&](std::ptrdiff_t i, Halves h) { part(i) += static_cast<F>(h.a); part(i + 1) += static_cast<F>(h.b); });
  return s;
}

}  // namespace olks::math
