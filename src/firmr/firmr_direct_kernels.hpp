// Stateless multi-rate FIR direct forms: the caller keeps the taps and a delay line of dlyLen = ceil(L/U)
// samples, newest first. Internal.
//
// Up-sampled time runs in ticks: input n enters at tick upPhase + n*U, output m is taken at tick
// downPhase + m*D (n*U*D ticks per call, counted in 64 bits). At the tick of output m the newest input
// is n0 = floor((downPhase + m*D - upPhase) / U) (-1: the newest delay sample) and the up-sampling phase
// is u = downPhase + m*D - upPhase - n0*U, so
//   y[m] = sum_k h[u + k*U] * x[n0 - k],  k = 0, 1, ... while u + k*U < L,
// summed in ascending k from a zero sum, x[-1 - i] the caller's delay sample i. The arithmetic classes
// (sum type, products, conversion) are those of the single-rate direct forms; complex sums use order A
// (re = (re + hr xr) - hi xi, im = (im + hr xi) + hi xr) except 32fc taps on 32fc data, order B
// (re += hr xr - hi xi, im += hr xi + hi xr), in double.
//
// Outputs whose taps all meet the call's own inputs are computed eight or four at a time (outputs m,
// m + U, m + 2U, .. share the taps; their inputs lie D apart), each with the same ascending sum.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include <emmintrin.h>

#include "core/detail/drive.hpp"
#include "fir/fir_direct_kernels.hpp"
#include "fir/fir_state.hpp"

namespace olks::firmr::direct {

using detail::Path;
using fir::direct::ld;
using fir::direct::Parts;
using fir::direct::st;

// Order B: the product of a tap and a sample, then one addition per part.
template <class Cls>
struct OrderB : Cls {};

template <class Cls> struct IsOrderB : std::false_type {};
template <class Cls> struct IsOrderB<OrderB<Cls>> : std::true_type {};

// One output over cnt taps h[u], h[u + U], ... with sample k read by x(k).
template <class X, class Cls, class T, class Get>
inline X output(const Cls& cls, const T* h, std::int64_t u, std::int64_t U, std::int64_t cnt, Get&& x) noexcept {
  using A = typename Cls::Acc;
  using XP = typename Parts<X>::P;
  if constexpr (!Parts<X>::kComplex) {
    A acc = A{};
    for (std::int64_t k = 0; k < cnt; ++k) acc = acc + Cls::mul(ld(h + u + k * U), x(k));
    return cls.template out<X>(acc);
  } else {
    A re = A{}, im = A{};
    for (std::int64_t k = 0; k < cnt; ++k) {
      const T t = ld(h + u + k * U);
      const X v = x(k);
      if constexpr (IsOrderB<Cls>::value) {
        re = re + (Cls::mul(t.re, v.re) - Cls::mul(t.im, v.im));
        im = im + (Cls::mul(t.re, v.im) + Cls::mul(t.im, v.re));
      } else {
        fir::direct::complex_mac<Cls>(re, im, t, v);
      }
    }
    X y;
    y.re = cls.template out<XP>(re);
    y.im = cls.template out<XP>(im);
    return y;
  }
}

// G (4 or 8) real outputs with the same taps, their newest inputs at x0, x0 + D, .., x0 + (G-1)D: the
// G sums as lanes (double sums in SSE2 double vectors, single sums in float vectors, 32-bit integer sums
// in scalar code), each in ascending k; G independent chains hide the latency of the additions.
template <int G, class R, class Cls, class T, class X>
inline void output_lanes(const Cls& cls, const T* h, std::int64_t u, std::int64_t U, std::int64_t cnt, const X* x0,
                         std::int64_t D, R* y, std::int64_t ystride) noexcept {
  using A = typename Cls::Acc;
  alignas(16) A a[G] = {};
  auto xv = [&](int l, std::int64_t k) { return ld(x0 + l * D - k); };
  if constexpr (std::is_same_v<A, double>) {
    __m128d v[G / 2];
    for (int i = 0; i < G / 2; ++i) v[i] = _mm_setzero_pd();
    if (D == 1 && std::is_same_v<X, Olk64f>) {  // the samples side by side
      const auto* xd = reinterpret_cast<const double*>(x0);
      for (std::int64_t k = 0; k < cnt; ++k) {
        const __m128d t = _mm_set1_pd(static_cast<double>(ld(h + u + k * U)));
        for (int i = 0; i < G / 2; ++i) v[i] = _mm_add_pd(v[i], _mm_mul_pd(t, _mm_loadu_pd(xd + 2 * i - k)));
      }
    } else if (D == 1 && std::is_same_v<X, Olk32f>) {
      const auto* xf = reinterpret_cast<const float*>(x0);
      for (std::int64_t k = 0; k < cnt; ++k) {
        const __m128d t = _mm_set1_pd(static_cast<double>(ld(h + u + k * U)));
        for (int i = 0; i < G / 4; ++i) {
          const __m128 q = _mm_loadu_ps(xf + 4 * i - k);
          v[2 * i] = _mm_add_pd(v[2 * i], _mm_mul_pd(t, _mm_cvtps_pd(q)));
          v[2 * i + 1] = _mm_add_pd(v[2 * i + 1], _mm_mul_pd(t, _mm_cvtps_pd(_mm_movehl_ps(q, q))));
        }
      }
    } else {
      for (std::int64_t k = 0; k < cnt; ++k) {
        const __m128d t = _mm_set1_pd(static_cast<double>(ld(h + u + k * U)));
        for (int i = 0; i < G / 2; ++i)
          v[i] = _mm_add_pd(v[i], _mm_mul_pd(t, _mm_set_pd(static_cast<double>(xv(2 * i + 1, k)),
                                                            static_cast<double>(xv(2 * i, k)))));
      }
    }
    for (int i = 0; i < G / 2; ++i) _mm_store_pd(a + 2 * i, v[i]);
  } else if constexpr (std::is_same_v<A, float>) {
    __m128 v[G / 4];
    for (int i = 0; i < G / 4; ++i) v[i] = _mm_setzero_ps();
    for (std::int64_t k = 0; k < cnt; ++k) {
      const __m128 t = _mm_set1_ps(ld(h + u + k * U));
      for (int i = 0; i < G / 4; ++i)
        v[i] = _mm_add_ps(v[i], _mm_mul_ps(t, _mm_set_ps(static_cast<float>(xv(4 * i + 3, k)), static_cast<float>(xv(4 * i + 2, k)),
                                                         static_cast<float>(xv(4 * i + 1, k)), static_cast<float>(xv(4 * i, k)))));
    }
    for (int i = 0; i < G / 4; ++i) _mm_store_ps(a + 4 * i, v[i]);
  } else {
    for (std::int64_t k = 0; k < cnt; ++k) {
      const T t = ld(h + u + k * U);
      for (int l = 0; l < G; ++l) a[l] = a[l] + Cls::mul(t, xv(l, k));
    }
  }
  for (int l = 0; l < G; ++l) st(y + l * ystride, cls.template out<R>(a[l]));
}

// n iterations: D*n inputs from src, U*n outputs to dst, the delay line dly (dl samples, newest first)
// read as the history and replaced by the last dl samples of history and block. Path::Scalar computes
// every output on its own (the twin of the four-output path).
template <Path Pa = Path::Simd, class Cls, class T, class X>
void filter(const Cls& cls, const X* src, X* dst, std::int64_t n, const T* h, std::int64_t L, std::int64_t U,
            std::int64_t up, std::int64_t D, std::int64_t down, X* dly) noexcept {
  const std::int64_t dl = (L + U - 1) / U, in = D * n, outs = U * n;
  const std::int64_t quo = L / U, rem = L % U;  // taps at phase u: quo + 1 when u < rem, else quo
  auto n0_of = [&](std::int64_t m) {
    const std::int64_t q = down + m * D - up;  // > -U
    return q >= 0 ? q / U : -1;
  };
  // Outputs before m1 may read the delay line; from m1 on every tap meets the call's inputs.
  std::int64_t m1 = 0;
  while (m1 < outs && n0_of(m1) < dl - 1) ++m1;
  std::int64_t m = 0;
  auto one = [&](std::int64_t j) {
    const std::int64_t n0 = n0_of(j), u = down + j * D - up - n0 * U;
    const std::int64_t cnt = u < L ? (L - u + U - 1) / U : 0;
    if (j >= m1) {
      st(dst + j, output<X>(cls, h, u, U, cnt, [&](std::int64_t k) { return ld(src + (n0 - k)); }));
    } else {
      st(dst + j, output<X>(cls, h, u, U, cnt, [&](std::int64_t k) {
           const std::int64_t i = n0 - k;
           return i >= 0 ? ld(src + i) : ld(dly + (-1 - i));
         }));
    }
  };
  for (; m < m1; ++m) one(m);
  if constexpr (Pa == Path::Simd && !Parts<X>::kComplex) {
    // Blocks of G*U outputs from m1: output j + l*U of a block has the phase of j and its inputs l*D later.
    // x(i) is the sample behind input i, w the taps the lanes read.
    auto blocks = [&](auto lanes, std::int64_t end, const auto* w, auto&& x) {
      constexpr int G = decltype(lanes)::value;
      for (; m + G * U <= end; m += G * U) {
        // n0 and u walk from output to output: u grows by D, each U carried into n0.
        std::int64_t n0 = n0_of(m), u = down + m * D - up - n0 * U;
        for (std::int64_t j = m; j < m + U; ++j) {
          output_lanes<G>(cls, w, u, U, u < rem ? quo + 1 : quo, x(n0), D, dst + j, U);
          u += D;
          if (u >= U) {
            n0 += u / U;
            u %= U;
          }
        }
      }
    };
    auto direct = [&](std::int64_t i) { return src + i; };
    using A = typename Cls::Acc;
    constexpr std::int64_t kTaps = 1024, kWide = 4096;
    if constexpr (std::is_same_v<A, double> && !(std::is_same_v<X, Olk64f> && std::is_same_v<T, Olk64f>)) {
      // Double sums of narrower taps or samples: taps and pieces of the input widened to double once on the
      // stack (exact), so the lanes load doubles; the same products and sums.
      const std::int64_t per = (kWide - dl - 1) / (8 * D);  // blocks of 8U outputs a piece holds
      if (L <= kTaps && per >= 1) {
        alignas(16) double hw[kTaps];
        alignas(16) double xw[kWide];
        for (std::int64_t i = 0; i < L; ++i) hw[i] = static_cast<double>(ld(h + i));
        while (m + 8 * U <= outs) {
          const std::int64_t nb = std::min(per, (outs - m) / (8 * U));
          const std::int64_t lo = n0_of(m) - (dl - 1), hi = n0_of(m + nb * 8 * U - 1);
          for (std::int64_t i = lo; i <= hi; ++i) xw[i - lo] = static_cast<double>(ld(src + i));
          blocks(std::integral_constant<int, 8>{}, m + nb * 8 * U, hw, [&](std::int64_t i) { return xw + (i - lo); });
        }
      }
    }
    blocks(std::integral_constant<int, 8>{}, outs, h, direct);
    blocks(std::integral_constant<int, 4>{}, outs, h, direct);
  }
  for (; m < outs; ++m) one(m);
  // The new delay line, newest first.
  if (in >= dl) {
    for (std::int64_t i = 0; i < dl; ++i) st(dly + i, ld(src + (in - 1 - i)));
  } else {
    std::memmove(static_cast<void*>(dly + in), dly, sizeof(X) * static_cast<std::size_t>(dl - in));
    for (std::int64_t i = 0; i < in; ++i) st(dly + i, ld(src + (in - 1 - i)));
  }
}

// Checks in order: source, destination (in place: the one pointer) -8; numIters -6; taps -8; tapsLen
// -26; factors -29; phases -28; delay line -8; then D*n or U*n above 2^31 - 1: -6.
template <class T, class X>
OlkStatus check(const X* src, const X* dst, int n, const T* h, int L, int U, int up, int D, int down,
                const X* dly) noexcept {
  if (src == nullptr || dst == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadDataSize;
  if (h == nullptr) return olkStatusNullPointer;
  if (L < 1) return olkStatusBadFIRLength;
  if (U < 1 || D < 1) return olkStatusBadMRFIRFactor;
  if (up < 0 || up >= U || down < 0 || down >= D) return olkStatusBadMRFIRPhase;
  if (dly == nullptr) return olkStatusNullPointer;
  if (std::int64_t{D} * n > INT32_MAX || std::int64_t{U} * n > INT32_MAX) return olkStatusBadDataSize;
  return olkStatusNoError;
}

template <class Cls, class T, class X>
OlkStatus run(const Cls& cls, const X* src, X* dst, int n, const T* h, int L, int U, int up, int D, int down,
              X* dly) noexcept {
  if (const OlkStatus s = check(src, dst, n, h, L, U, up, D, down, dly)) return s;
  filter(cls, src, dst, n, h, L, U, up, D, down, dly);
  return olkStatusNoError;
}

// The temporary of the in-place forms: n samples of the data type from the library's allocator of that
// element size (counts, not bytes, so a temporary above 2^31 - 1 bytes is still had when memory allows).
struct DirectLib {
  template <class X>
  static X* take(std::int64_t n) noexcept {
    const int c = static_cast<int>(n);
    if constexpr (sizeof(X) == 2) return reinterpret_cast<X*>(olksMalloc_16s(c));
    else if constexpr (sizeof(X) == 4) return reinterpret_cast<X*>(olksMalloc_32f(c));
    else if constexpr (sizeof(X) == 8) return reinterpret_cast<X*>(olksMalloc_64f(c));
    else return reinterpret_cast<X*>(olksMalloc_64fc(c));
  }
  static void release(void* p) noexcept { olksFree(p); }
};

// In place: the D*n inputs copied to a temporary, the outputs written over pSrcDst from its start.
template <class A = DirectLib, class Cls, class T, class X>
OlkStatus run_inplace(const Cls& cls, X* sd, int n, const T* h, int L, int U, int up, int D, int down,
                      X* dly) noexcept {
  if (const OlkStatus s = check(sd, sd, n, h, L, U, up, D, down, dly)) return s;
  const std::int64_t count = std::int64_t{D} * n;
  X* tmp = A::template take<X>(count);
  if (tmp == nullptr) return olkStatusNotEnoughMemory;
  std::memcpy(static_cast<void*>(tmp), sd, static_cast<std::size_t>(count) * sizeof(X));
  filter(cls, static_cast<const X*>(tmp), sd, n, h, L, U, up, D, down, dly);
  A::release(tmp);
  return olkStatusNoError;
}

}  // namespace olks::firmr::direct
