// Multi-rate FIR states with complex taps: double-precision taps on 64fc, 32fc, 32sc and 16sc data
// ("FI16", "FI20", "FI24", "FI28") and single-precision taps on 32fc and 16sc data ("FI04", "FI08").
// One processing form for every pair of factors: the idx walk's lists, four outputs per step in double
// precision, two per step in single precision; both factors 1 still give a multi-rate state. Internal.
//
//   y[m] = sum over i with (m*D + downPhase - upPhase - i) = n*U of h[i] * x[n]
//
// Double taps keep, per group of four outputs and list position t, the four taps side by side. Single
// taps keep each output's list contiguous, padded to an even length E, twice: (re h, -im h), then
// (im h, re h); their phase table holds byte steps of the data type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include <emmintrin.h>

#include "firmr/firmr_impl.hpp"
#include "firmr/firmr_state.hpp"

namespace olks::firmr {

template <class T> inline constexpr bool kDoubleTaps = std::is_same_v<T, Olk64fc>;

// The quantities of a complex-tap state: the idx form, lists of dlyLen (double taps) or dlyLen rounded up
// to even (single taps) entries.
template <class T>
inline Derived derive_cplx(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  Derived d = derive_as(L, U, D, kIdx);
  if constexpr (!kDoubleTaps<T>) d.phaseTapsLen = (d.dlyLen + 1) / 2 * 2;
  return d;
}

// Byte layout; A the length of each of the two index arrays of table building.
struct CLayout {
  std::int64_t taps, poly, phase, dly, work, workBytes, total, A;
};

template <class T>
inline CLayout clayout(const Derived& d) noexcept {
  CLayout l{};
  l.taps = 112;
  const std::int64_t phaseBytes = round16(4 * (4 * d.U + 1));
  const std::int64_t slots = d.dlyLen + d.headInLen + 1;
  if constexpr (kDoubleTaps<T>) {
    l.poly = l.taps + 16 * d.L;
    l.phase = l.poly + 64 * d.N;
    l.dly = l.phase + phaseBytes;
    l.work = l.dly + 16 * slots;
    l.workBytes = std::max<std::int64_t>(32 * d.N, 65536);
    l.A = 4 * d.N;
  } else {
    const std::int64_t Np = std::max(d.U * d.phaseTapsLen, d.N);
    l.poly = l.taps + round16(8 * d.L);
    l.phase = l.poly + 64 * Np;
    l.dly = l.phase + phaseBytes;
    l.work = l.dly + round16(8 * slots);
    l.workBytes = std::max<std::int64_t>(32 * Np, 32768);
    l.A = 4 * Np;
  }
  l.total = l.work + l.workBytes;
  return l;
}

// Bytes Init needs (15 or 16 of them the room for rounding the buffer up to 16); -1 when 32-bit sizes
// and offsets cannot describe the state.
template <class T>
inline std::int64_t cplx_state_size(const Derived& d) noexcept {
  if (d.U > fir::kMaxBlock / 16 || d.D > fir::kMaxBlock / 16 || d.L > fir::kMaxBlock) return -1;
  const std::int64_t s = clayout<T>(d).total + (kDoubleTaps<T> ? 15 : 16);
  return s > fir::kMaxBlock ? -1 : s;
}

// Bytes of one data sample of a single-precision-tap kind (the unit of its phase steps).
inline std::int64_t sample_bytes(std::uint32_t id) noexcept { return id == fir::kFI08 ? 4 : 8; }

// Reversed taps, tap tables and phase table from the state's own L, U, D and phases; tmp holds 2A
// indices.
template <class T>
inline void set_taps_cplx(FirHeader* h, const T* taps, std::int32_t* tmp) noexcept {
  const Derived d = derive_cplx<T>(h->tapsLen, h->upFactor, h->downFactor);
  const CLayout l = clayout<T>(d);
  const std::int64_t L = d.L, U = d.U, P = d.dlyLen, E = d.phaseTapsLen;
  T* rev = area<T>(h, h->taps);
  T* poly = area<T>(h, h->tapsExp);
  auto* phase = area<std::int32_t>(h, h->phaseTable);
  for (std::int64_t i = 0; i < L; ++i) rev[i] = load_at(taps, L - 1 - i);
  idx_walk(L, U, d.D, d.N, P, h->upPhase, h->downPhase, phase, tmp, l.A);
  std::int32_t* I = tmp;
  idx_order(I, tmp + l.A, U, P, E, kDoubleTaps<T>);
  if constexpr (kDoubleTaps<T>) {
    for (std::int64_t q = 0; q < 4 * U * P; ++q) poly[q] = I[q] >= 0 ? load_at(taps, I[q]) : T{0.0, 0.0};
  } else {
    T* second = poly + 4 * U * E;
    for (std::int64_t q = 0; q < 4 * U * E; ++q) {
      const T v = I[q] >= 0 ? load_at(taps, I[q]) : T{0.0f, 0.0f};
      second[q] = T{v.im, v.re};
      poly[q] = T{v.re, -v.im};
    }
    const std::int64_t S = sample_bytes(h->id);
    for (std::int64_t i = 4 * U; i >= 1; --i) phase[i] = static_cast<std::int32_t>((phase[i] - phase[i - 1]) * S);
    phase[0] = static_cast<std::int32_t>(phase[0] * S);
  }
}

template <class T, class X>
void build_cplx(FirHeader* h, std::uint32_t id, const Derived& d, std::int32_t upPhase, std::int32_t downPhase,
                const T* taps, const X* dly, std::int32_t* tmp, bool owned) noexcept {
  const CLayout l = clayout<T>(d);
  write_header(h, id, d, l.taps, l.poly, l.phase, l.dly, l.work, upPhase, downPhase, owned);
  set_taps_cplx(h, taps, tmp != nullptr ? tmp : area<std::int32_t>(h, h->scratch));
  write_delay(h, (kDoubleTaps<T> ? 16 : 8) * (d.dlyLen + d.headInLen + 1), dly);
}

// ---- constructors (checks: pointers -8, tap count -26, factors -29, phases -28) -----------------------

template <class T>
OlkStatus cplx_state_size(int L, int U, int D, int* pSize) noexcept {
  if (pSize == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  const std::int64_t size = cplx_state_size<T>(derive_cplx<T>(L, U, D));
  if (size < 0) return olkStatusNotEnoughMemory;
  store_at(pSize, 0, static_cast<int>(size));
  return olkStatusNoError;
}

// A failed allocation leaves *pp as it was.
template <class T, class A = fir::FirLib, class X>
OlkStatus cplx_init_alloc(void** pp, const T* taps, int L, int U, int up, int D, int down, const X* dly,
                          std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  const Derived d = derive_cplx<T>(L, U, D);
  if (cplx_state_size<T>(d) < 0) return olkStatusNotEnoughMemory;
  const CLayout l = clayout<T>(d);
  void* block = A::take(l.total);
  void* tmp = A::take(8 * l.A);
  if (block == nullptr || tmp == nullptr) {
    A::release(block);
    A::release(tmp);
    return olkStatusNotEnoughMemory;
  }
  build_cplx(static_cast<FirHeader*>(block), id, d, up, down, taps, dly, static_cast<std::int32_t*>(tmp), true);
  A::release(tmp);
  store_at(pp, 0, block);
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus cplx_init(void** pp, const T* taps, int L, int U, int up, int D, int down, const X* dly, void* buf,
                    std::uint32_t id) noexcept {
  if (pp == nullptr || taps == nullptr || buf == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  const Derived d = derive_cplx<T>(L, U, D);
  if (cplx_state_size<T>(d) < 0) return olkStatusNotEnoughMemory;
  auto* h = static_cast<FirHeader*>(fir::align16(buf));
  build_cplx(h, id, d, up, down, taps, dly, nullptr, false);
  store_at(pp, 0, static_cast<void*>(h));
  return olkStatusNoError;
}

// New taps; the table-building indices live in the work area.
template <class T>
OlkStatus cplx_set_taps(const T* taps, FirHeader* h) noexcept {
  set_taps_cplx(h, taps, area<std::int32_t>(h, h->scratch));
  return olkStatusNoError;
}

// ---- kernels -------------------------------------------------------------------------------------------

// One sample as (re, im) in double (integer parts exactly).
template <class X>
inline __m128d load_c(const X* x) noexcept {
  if constexpr (std::is_same_v<X, Olk64fc>) return _mm_loadu_pd(reinterpret_cast<const double*>(x));
  else if constexpr (std::is_same_v<X, Olk32fc>) return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x))));
  else if constexpr (std::is_same_v<X, Olk32sc>) return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x)));
  else {
    const X v = load_at(x, 0);
    return _mm_set_pd(static_cast<double>(v.im), static_cast<double>(v.re));
  }
}

// Conversion of a double-tap sum to the data type: 64fc as is, 32fc rounded in the current mode, 32sc and
// 16sc scaled by m in double, then half away from zero and saturated (NaN: the minimum), part by part.
template <class X>
struct OutC64 {
  double m;
  X operator()(double re, double im) const noexcept {
    if constexpr (std::is_same_v<X, Olk64fc>) return X{re, im};
    else if constexpr (std::is_same_v<X, Olk32fc>) return X{static_cast<float>(re), static_cast<float>(im)};
    else {
      using P = decltype(X{}.re);
      return X{fir::direct::to_int<P>(re * m), fir::direct::to_int<P>(im * m)};
    }
  }
};

// Double taps: re <- (re + xr*hr) - xi*hi, im <- (im + xr*hi) + xi*hr over positions t in ascending
// order; the SIMD body keeps (re, im) in one register and adds xi * (-hi, hr), which is the same.
template <Path Pa, class X>
inline void mac64(const X* x, const Olk64fc* r, std::int64_t stride, std::int64_t len, double* re, double* im) noexcept {
  if constexpr (Pa == Path::Simd) {
    const __m128d sign = _mm_set_pd(0.0, -0.0);
    __m128d a = _mm_set_pd(*im, *re);
    for (std::int64_t t = 0; t < len; ++t) {
      const __m128d v = load_c(x + t);
      const __m128d h = _mm_loadu_pd(&r[t * stride].re);
      const __m128d hs = _mm_xor_pd(_mm_shuffle_pd(h, h, 1), sign);
      a = _mm_add_pd(a, _mm_mul_pd(_mm_unpacklo_pd(v, v), h));
      a = _mm_add_pd(a, _mm_mul_pd(_mm_unpackhi_pd(v, v), hs));
    }
    _mm_store_sd(re, a);
    _mm_storeh_pd(im, a);
  } else {
    double sr = *re, si = *im;
    for (std::int64_t t = 0; t < len; ++t) {
      const double xr = static_cast<double>(load_at(x, t).re), xi = static_cast<double>(load_at(x, t).im);
      const double hr = r[t * stride].re, hi = r[t * stride].im;
      sr = (sr + xr * hr) - xi * hi;
      si = (si + xr * hi) + xi * hr;
    }
    *re = sr;
    *im = si;
  }
}

// Block kernel and tail of the double taps: groups of four outputs share the rows of their group.
template <class X, Path Pa = Path::Simd>
struct Cplx64 {
  const Olk64fc* poly;
  const std::int32_t* phase;
  std::int64_t U, P;
  OutC64<X> out;
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base) const noexcept {
    const std::int64_t adv = phase[4 * U];
    for (std::int64_t o = 0; o < count; o += 4 * U, base += adv)
      for (std::int64_t g = 0; g < U; ++g) {
        const Olk64fc* r = poly + g * P * 4;
        if constexpr (Pa == Path::Simd) {
          // The four outputs of the group share the pass over t (the same operations per output).
          const X* x[4];
          for (int k = 0; k < 4; ++k) x[k] = in.at(base + phase[4 * g + k]);
          const __m128d sign = _mm_set_pd(0.0, -0.0);
          __m128d a[4] = {_mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd(), _mm_setzero_pd()};
          for (std::int64_t t = 0; t < P; ++t)
            for (int k = 0; k < 4; ++k) {
              const __m128d v = load_c(x[k] + t);
              const __m128d h = _mm_loadu_pd(&r[4 * t + k].re);
              const __m128d hs = _mm_xor_pd(_mm_shuffle_pd(h, h, 1), sign);
              a[k] = _mm_add_pd(a[k], _mm_mul_pd(_mm_unpacklo_pd(v, v), h));
              a[k] = _mm_add_pd(a[k], _mm_mul_pd(_mm_unpackhi_pd(v, v), hs));
            }
          for (int k = 0; k < 4; ++k) {
            double re, im;
            _mm_store_sd(&re, a[k]);
            _mm_storeh_pd(&im, a[k]);
            store_at(dst, o + 4 * g + k, out(re, im));
          }
        } else {
          for (int k = 0; k < 4; ++k) {
            double re = 0.0, im = 0.0;
            mac64<Pa>(in.at(base + phase[4 * g + k]), r + k, 4, P, &re, &im);
            store_at(dst, o + 4 * g + k, out(re, im));
          }
        }
      }
    return base;
  }
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base, std::int64_t e) const noexcept {
    const std::int64_t G = 4 * U;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t j = i % G;
      if (i > 0 && j == 0) base += phase[G];
      const std::int64_t p = base + phase[j];
      const std::int64_t len = std::max<std::int64_t>(0, std::min(P, e - p));
      double re = 0.0, im = 0.0;
      mac64<Pa>(in.at(p), poly + (j / 4) * P * 4 + j % 4, 4, len, &re, &im);
      store_at(dst, i, out(re, im));
    }
  }
};

// Single taps. Conversion: 32fc the sums; 16sc scaled by m in single precision, the block kernel rounding
// in the current mode (clamped first), the tail half away from zero.
template <class X>
struct OutC32 {
  float m;
  X block(float re, float im) const noexcept {
    if constexpr (std::is_same_v<X, Olk32fc>) return X{re, im};
    else {
      const Out16s c{m};
      return X{c.block(re), c.block(im)};
    }
  }
  X tail(float re, float im) const noexcept {
    if constexpr (std::is_same_v<X, Olk32fc>) return X{re, im};
    else {
      const Out16s c{m};
      return X{c.tail(re), c.tail(im)};
    }
  }
};

// One output of the single-tap block kernel over P positions: eight partial sums, P0..P3 of the real part
// (xr*hr and xi*(-hi) of even, then odd positions) and Q0..Q3 of the imaginary part (xr*hi, xi*hr), each
// in ascending t; an odd last position goes to P2, P3 and Q0, Q1 (to P0, P1 and Q0, Q1 when U = 1).
// re = (P0 + P2) + (P1 + P3), im = (Q0 + Q2) + (Q1 + Q3).
template <Path Pa, class X>
inline void dot32(const X* x, const Olk32fc* t1, const Olk32fc* t2, std::int64_t P, bool unit, float* re,
                  float* im) noexcept {
  using Part = std::conditional_t<std::is_same_v<X, Olk16sc>, Olk16s, Olk32f>;
  const Part* xp = reinterpret_cast<const Part*>(x);
  const float* a = &t1->re;
  const float* b = &t2->re;
  alignas(16) float p[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  alignas(16) float q[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const std::int64_t pairs = P / 2;
  if constexpr (Pa == Path::Simd) {
    __m128 ap = _mm_setzero_ps(), aq = _mm_setzero_ps();
    std::int64_t i = 0;
    for (; i + 4 <= pairs; i += 4)
      for (std::int64_t u = 0; u < 4; ++u) {
        const __m128 v = load4f(xp + 4 * (i + u));
        ap = _mm_add_ps(ap, _mm_mul_ps(v, _mm_load_ps(a + 4 * (i + u))));
        aq = _mm_add_ps(aq, _mm_mul_ps(v, _mm_load_ps(b + 4 * (i + u))));
      }
    for (; i < pairs; ++i) {
      const __m128 v = load4f(xp + 4 * i);
      ap = _mm_add_ps(ap, _mm_mul_ps(v, _mm_load_ps(a + 4 * i)));
      aq = _mm_add_ps(aq, _mm_mul_ps(v, _mm_load_ps(b + 4 * i)));
    }
    _mm_store_ps(p, ap);
    _mm_store_ps(q, aq);
  } else {
    for (std::int64_t i = 0; i < pairs; ++i)
      for (int l = 0; l < 4; ++l) {
        const float v = static_cast<float>(load_at(xp, 4 * i + l));
        p[l] += v * a[4 * i + l];
        q[l] += v * b[4 * i + l];
      }
  }
  if (P % 2 != 0) {
    const std::int64_t t = P - 1;
    const float xr = static_cast<float>(load_at(xp, 2 * t)), xi = static_cast<float>(load_at(xp, 2 * t + 1));
    const int o = unit ? 0 : 2;
    p[o] += xr * a[2 * t];
    p[o + 1] += xi * a[2 * t + 1];
    q[0] += xr * b[2 * t];
    q[1] += xi * b[2 * t + 1];
  }
  *re = (p[0] + p[2]) + (p[1] + p[3]);
  *im = (q[0] + q[2]) + (q[1] + q[3]);
}

// Block kernel and tail of the single taps; the byte steps of the phase table are walked in samples.
template <class X, Path Pa = Path::Simd>
struct Cplx32 {
  const Olk32fc* t1;
  const Olk32fc* t2;
  const std::int32_t* step;
  std::int64_t U, P, E, S;
  OutC32<X> out;
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base) const noexcept {
    const std::int64_t G = 4 * U;
    if (U == 1) {
      std::int64_t pos = base + step[0] / S;
      const std::int64_t d = step[1] / S;
      for (std::int64_t o = 0; o < count; ++o, pos += d) {
        float re, im;
        dot32<Pa>(in.at(pos), t1, t2, P, true, &re, &im);
        store_at(dst, o, out.block(re, im));
      }
      return base + count * d;
    }
    std::int64_t pos = base;
    for (std::int64_t o = 0; o < count; o += G) {
      for (std::int64_t s = 0; s < G; ++s) {
        pos += step[s] / S;
        float re, im;
        dot32<Pa>(in.at(pos), t1 + s * E, t2 + s * E, P, false, &re, &im);
        store_at(dst, o + s, out.block(re, im));
      }
      pos += step[G] / S;
    }
    return pos;
  }
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base, std::int64_t e) const noexcept {
    const std::int64_t G = 4 * U;
    std::int64_t pos = base, slot = 0;
    for (std::int64_t i = 0; i < count; ++i) {
      if (i > 0 && i % 4 == 0 && slot == G) {
        pos += step[G] / S;
        slot = 0;
      }
      pos += step[slot] / S;
      const Olk32fc* row = t1 + slot * E;
      ++slot;
      const X* x = in.at(pos);
      float re = 0.0f, im = 0.0f;
      for (std::int64_t t = 0; t < P && pos + t < e; ++t) {
        const float xr = static_cast<float>(load_at(x, t).re), xi = static_cast<float>(load_at(x, t).im);
        re = (re + xr * row[t].re) + xi * row[t].im;
        im = (im + xi * row[t].re) - xr * row[t].im;
      }
      store_at(dst, i, out.tail(re, im));
    }
  }
};

// ---- block routines and in-place forms -----------------------------------------------------------------

template <class T, Path Pa = Path::Simd, class X>
OlkStatus cplx_filter(FirHeader* h, const X* src, X* dst, std::int64_t n, int sf = 0) noexcept {
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  const auto* phase = area<std::int32_t>(h, h->phaseTable);
  const std::int64_t U = h->upFactor, P = h->dlyLen;
  if constexpr (kDoubleTaps<T>) {
    const Cplx64<X, Pa> k{area<Olk64fc>(h, h->tapsExp), phase, U, P, {static_cast<double>(scale_multiplier(sf))}};
    return run_skeleton(h, k, false, src, dst, n, detail::kRegionMinOutputsComplex);
  } else {
    const std::int64_t E = h->phaseTapsLen;
    const Olk32fc* t1 = area<Olk32fc>(h, h->tapsExp);
    const Cplx32<X, Pa> k{t1, t1 + 4 * U * E, phase, U, P, E, static_cast<std::int64_t>(sizeof(X)), {scale_multiplier(sf)}};
    return run_skeleton(h, k, false, src, dst, n, detail::kRegionMinOutputsComplex);
  }
}

template <class T, class A = fir::FirLib, class X>
OlkStatus cplx_filter_inplace(FirHeader* h, X* sd, int n, int sf = 0) noexcept {
  if (!counts_fit(h, n)) return olkStatusBadDataSize;
  return inplace_with<T, A>(h, sd, n, [&](const X* s, X* d, std::int64_t c) { return cplx_filter<T>(h, s, d, c, sf); });
}

}  // namespace olks::firmr
