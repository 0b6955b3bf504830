// Multi-rate FIR states with real single- or double-precision taps: derived quantities, the strategy rule,
// the two layouts (dir; idx/dec), table building, construction, and block filtering through one call
// skeleton. Internal; the single-rate entry points hand their multi-rate kinds to the functions
// declared in fir/fir_multirate.hpp.
//
// A filter raises the rate by U, filters with L taps and lowers the rate by D:
//   y[m] = sum_i h[i] * u[m*D + downPhase - i],  u[n*U + upPhase] = x[n], zeros elsewhere.
// One call of n iterations reads D*n inputs and writes U*n outputs. Positions count from the oldest of
// the dlyLen delay samples ("extended input"); position dlyLen is the call's first input.
//
// T is the tap type (Olk32f or Olk64f); X the data type of the delay line and the caller's samples.
// The caller's samples and outputs may have any address: the kernels read and write them element by
// element through load_at/store_at (byte copies), and keep their own fields in local copies, which those
// byte stores cannot reach, so the loops hold them in registers as with typed accesses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include <emmintrin.h>

#include "core/detail/drive.hpp"
#include "core/detail/omp_region.hpp"
#include "fir/fir_direct_kernels.hpp"
#include "fir/fir_state.hpp"

namespace olks::firmr {

using detail::load_at;
using detail::Path;
using detail::store_at;
using fir::FirHeader;
using fir::area;
using fir::round16;

enum Strategy : std::uint32_t { kDir = 1, kDec = 2, kIdx = 3 };

// Quantities every constructor, size function and taps setting derives from L, U, D (64-bit).
struct Derived {
  std::int64_t L, U, D;
  std::int64_t dlyLen, N, headInLen, headOutLen, phaseTapsLen;
  Strategy strategy;
};

// The ratio r = L / (L + 3D) in the tap type's arithmetic; U = 1: dir above 0.5, else dec; U > 1: dir
// above 0.3, else idx. Single-precision taps compare r with 0.5f, or widened to double with 0.3; double
// taps compare the double quotient with 0.5 and 0.3.
template <class T>
inline Strategy strategy_rule(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  const T r = static_cast<T>(L) / static_cast<T>(L + 3 * D);
  if (U == 1) return r > static_cast<T>(0.5) ? kDir : kDec;
  return static_cast<double>(r) > 0.3 ? kDir : kIdx;
}
inline Strategy strategy32f(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  return strategy_rule<Olk32f>(L, U, D);
}

// The quantities of a layout whose strategy is already known (complex taps: always the idx form).
inline Derived derive_as(std::int64_t L, std::int64_t U, std::int64_t D, Strategy strategy) noexcept {
  Derived d{};
  d.L = L;
  d.U = U;
  d.D = D;
  d.strategy = strategy;
  d.dlyLen = (L + U - 1) / U;
  d.N = (L + 3 * D + U - 1) / U * U;
  const std::int64_t x = d.strategy == kDir ? d.N / U : d.dlyLen;
  const std::int64_t b = (x / (4 * D) + 1) * (4 * D);  // smallest multiple of 4D above x
  const std::int64_t k0 = (d.dlyLen + D - 1) / D;
  const std::int64_t k = (k0 + 3) / 4 * 4;
  d.headOutLen = U * k;
  d.headInLen = b + 1 + D * (k - k0);
  d.phaseTapsLen = d.strategy == kDir ? d.N / U : d.dlyLen;
  return d;
}
template <class T>
inline Derived derive(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  return derive_as(L, U, D, strategy_rule<T>(L, U, D));
}
inline Derived derive32f(std::int64_t L, std::int64_t U, std::int64_t D) noexcept { return derive<Olk32f>(L, U, D); }

// Byte layout of a state (offsets from the state's start). s = sizeof(T) bytes per tap value; the delay
// buffer is reserved in elements of s bytes whatever the data type.
struct Layout {
  std::int64_t taps, poly, phase, dly, work, workBytes, total;
};

template <class T>
inline Layout layout(const Derived& d) noexcept {
  constexpr std::int64_t s = sizeof(T);
  Layout l{};
  const bool dir = d.strategy == kDir;
  l.taps = 112;
  l.poly = l.taps + round16(s * d.L);
  l.phase = l.poly + 4 * s * d.N;
  l.dly = l.phase + (dir ? round16(4 * (d.U + 1)) : round16(4 * (4 * d.U + 1)));
  l.work = l.dly + round16(s * (d.dlyLen + d.headInLen + 1));
  if constexpr (s == 8) l.workBytes = std::max<std::int64_t>(32 * d.N, 32768);
  else l.workBytes = std::max<std::int64_t>(dir ? 16 * d.N : 32 * d.N, 16384);
  l.total = l.work + l.workBytes;
  return l;
}

// Bytes Init needs (with the slack of rounding the buffer up to 16 bytes: 16 for single-precision taps,
// 15 for double taps); -1 when the state cannot be described by 32-bit sizes and offsets.
template <class T>
inline std::int64_t state_size(const Derived& d) noexcept {
  if (d.U > fir::kMaxBlock / 16 || d.D > fir::kMaxBlock / 16 || d.L > fir::kMaxBlock) return -1;
  const std::int64_t s = layout<T>(d).total + (sizeof(T) == 8 ? 15 : 16);
  return s > fir::kMaxBlock ? -1 : s;
}

// Bytes of the table-building temporary: 4N tap values (dir) or 8N 32-bit indices (idx/dec).
template <class T>
inline std::int64_t temp_bytes(const Derived& d) noexcept {
  return d.strategy == kDir ? 4 * static_cast<std::int64_t>(sizeof(T)) * d.N : 32 * d.N;
}

// ---- tables --------------------------------------------------------------------------------------------

// Reversed taps, polyphase tap table and phase table of the dir layout; tmp holds 4N tap values.
template <class T>
inline void set_taps_dir(FirHeader* h, const T* taps, T* tmp) noexcept {
  const Derived d = derive<T>(h->tapsLen, h->upFactor, h->downFactor);
  const std::int64_t L = d.L, U = d.U, D = d.D, N = d.N;
  T* rev = area<T>(h, h->taps);
  T* poly = area<T>(h, h->tapsExp);
  auto* phase = area<std::int32_t>(h, h->phaseTable);
  for (std::int64_t i = 0; i < L; ++i) rev[i] = tmp[i] = load_at(taps, L - 1 - i);
  for (std::int64_t i = 0; i < 4 * N; ++i) poly[i] = T(0);
  for (int k = 0; k < 4; ++k)
    for (std::int64_t i = 0; i < L; ++i) poly[k * N + k * D + i] = tmp[i];
  for (std::int64_t p = 0; p < N; ++p)
    for (int k = 0; k < 4; ++k) tmp[4 * p + k] = poly[k * N + p];
  std::int64_t pos = (L - 1) % U + h->upPhase, cnt = 1;
  if (pos >= U) {
    pos -= U;
    cnt = 0;
  }
  std::int64_t out = 0;
  for (std::int64_t j = 0; j < U; ++j) {
    const std::int64_t s = h->downPhase + 4 * j * D;
    while (pos < s) {
      pos += U;
      ++cnt;
    }
    phase[j] = static_cast<std::int32_t>(cnt);
    for (std::int64_t p = pos - s; p < N; p += U)
      for (int k = 0; k < 4; ++k) poly[out++] = tmp[4 * p + k];
  }
  while (pos < h->downPhase + 4 * U * D) {
    pos += U;
    ++cnt;
  }
  phase[U] = static_cast<std::int32_t>(cnt - phase[0]);
  for (std::int64_t j = U; j >= 1; --j) phase[j] -= phase[j - 1];
}

// The idx walk shared by every tap type: the rows I (stride N, indices of caller taps), each output's
// list of tap indices lam[k*U*P + j*P + n] (-1 after its end) and the phase table of start positions
// (entry 4U the advance of one output block). tmp holds 2A 32-bit indices, A >= 4N: I, then lam.
inline void idx_walk(std::int64_t L, std::int64_t U, std::int64_t D, std::int64_t N, std::int64_t P,
                     std::int64_t upPhase, std::int64_t downPhase, std::int32_t* phase, std::int32_t* tmp,
                     std::int64_t A) noexcept {
  std::int32_t* I = tmp;
  std::int32_t* lam = tmp + A;
  for (std::int64_t i = 0; i < 4 * U; ++i) phase[i] = -1;
  for (std::int64_t i = 0; i < 2 * A; ++i) tmp[i] = -1;
  for (std::int64_t k = 0; k < 4; ++k)
    for (std::int64_t i = 0; i < L; ++i) I[k * N + k * D + i] = static_cast<std::int32_t>(L - 1 - i);
  std::int64_t pos = (L - 1) % U + upPhase, cnt = 1, cnt0 = 0;
  if (pos >= U) {
    pos -= U;
    cnt = 0;
  }
  for (std::int64_t j = 0; j < U; ++j) {
    const std::int64_t s = downPhase + 4 * j * D;
    while (pos < s) {
      pos += U;
      ++cnt;
    }
    if (j == 0) cnt0 = cnt;
    for (std::int64_t k = 0; k < 4; ++k) {
      std::int64_t c = cnt, n = 0;
      for (std::int64_t p = pos - s; p < N; p += U, ++c) {
        if (I[k * N + p] < 0) continue;
        lam[k * U * P + j * P + n++] = I[k * N + p];
        if (phase[4 * j + k] == -1) phase[4 * j + k] = static_cast<std::int32_t>(c);
      }
    }
  }
  while (pos < downPhase + 4 * U * D) {
    pos += U;
    ++cnt;
  }
  if (phase[0] == -1) phase[0] = static_cast<std::int32_t>(cnt0);
  phase[4 * U] = static_cast<std::int32_t>(cnt - phase[0]);
  for (std::int64_t i = 1; i < 4 * U; ++i)
    if (phase[i] == -1) phase[i] = phase[i - 1];
}

// The lists of idx_walk reordered into I (which they overwrite): interleaved four outputs wide (index
// 4q + k = list k's value q), or whole, grouped by output, in rows of E >= P entries padded with -1.
inline void idx_order(std::int32_t* I, const std::int32_t* lam, std::int64_t U, std::int64_t P, std::int64_t E,
                      bool interleave) noexcept {
  if (interleave) {
    for (std::int64_t q = 0; q < U * P; ++q)
      for (std::int64_t k = 0; k < 4; ++k) I[4 * q + k] = lam[k * U * P + q];
  } else {
    for (std::int64_t j = 0; j < U; ++j)
      for (std::int64_t k = 0; k < 4; ++k)
        for (std::int64_t t = 0; t < E; ++t) I[(4 * j + k) * E + t] = t < P ? lam[k * U * P + j * P + t] : -1;
  }
}

// The idx/dec layout; tmp holds 8N 32-bit indices (rows I, then lists). The lists are interleaved four
// outputs wide for double taps and kept whole, grouped by output, for single-precision taps (each
// output's list contiguous).
template <class T>
inline void set_taps_idx(FirHeader* h, const T* taps, std::int32_t* tmp) noexcept {
  const Derived d = derive<T>(h->tapsLen, h->upFactor, h->downFactor);
  const std::int64_t L = d.L, U = d.U, P = d.dlyLen;
  T* rev = area<T>(h, h->taps);
  T* poly = area<T>(h, h->tapsExp);
  auto* phase = area<std::int32_t>(h, h->phaseTable);
  for (std::int64_t i = 0; i < L; ++i) rev[i] = load_at(taps, L - 1 - i);
  idx_walk(L, U, d.D, d.N, P, h->upPhase, h->downPhase, phase, tmp, 4 * d.N);
  std::int32_t* I = tmp;
  idx_order(I, tmp + 4 * d.N, U, P, P, sizeof(T) == 8);
  for (std::int64_t q = 0; q < 4 * U * P; ++q) poly[q] = I[q] >= 0 ? load_at(taps, I[q]) : T(0);
}

// The layout the state was built with (the rule on its L, U, D names it again).
template <class T>
inline void set_taps(FirHeader* h, const T* taps, void* tmp) noexcept {
  if (strategy_rule<T>(h->tapsLen, h->upFactor, h->downFactor) == kDir) set_taps_dir(h, taps, static_cast<T*>(tmp));
  else set_taps_idx(h, taps, static_cast<std::int32_t*>(tmp));
}

// ---- construction --------------------------------------------------------------------------------------

// Header, tables and delay line in the block h (sized for d); tmp the table-building temporary (null:
// the state's work area).
// The header words of a multi-rate state with the areas at the given offsets (strategy not written).
inline void write_header(FirHeader* h, std::uint32_t id, const Derived& d, std::int64_t taps, std::int64_t poly,
                         std::int64_t phase, std::int64_t dly, std::int64_t work, std::int32_t upPhase,
                         std::int32_t downPhase, bool owned) noexcept {
  std::memset(static_cast<void*>(h), 0, sizeof(FirHeader));
  h->id = id;
  h->taps = static_cast<std::uint32_t>(taps);
  h->dly = static_cast<std::uint32_t>(dly);
  h->tapsLen = static_cast<std::int32_t>(d.L);
  h->upFactor = static_cast<std::int32_t>(d.U);
  h->headLen = static_cast<std::int32_t>(d.headInLen);
  h->downFactor = static_cast<std::int32_t>(d.D);
  h->swapTapsOffset = static_cast<std::int32_t>(d.headOutLen);
  h->fftSpec = nullptr;
  h->fftLen = -1;
  h->dlyIdx = 0;
  h->phaseTable = static_cast<std::uint32_t>(phase);
  h->tapsExp = static_cast<std::uint32_t>(poly);
  h->phaseTapsLen = static_cast<std::uint32_t>(d.phaseTapsLen);
  h->dlyLen = static_cast<std::int32_t>(d.dlyLen);
  h->scratch = static_cast<std::uint32_t>(work);
  h->owned = owned ? 1 : 0;
  h->upPhase = upPhase;
  h->downPhase = downPhase;
  h->tapsSpectrum = 0;
}

// The delay buffer of `bytes` cleared, then the delay line (newest first in dly) stored oldest first.
template <class X>
inline void write_delay(FirHeader* h, std::int64_t bytes, const X* dly) noexcept {
  auto* buf = area<unsigned char>(h, h->dly);
  std::memset(buf, 0, static_cast<std::size_t>(bytes));
  if (dly == nullptr) return;
  X* line = reinterpret_cast<X*>(buf);
  for (std::int64_t i = 0; i < h->dlyLen; ++i)
    std::memcpy(static_cast<void*>(line + i), dly + (h->dlyLen - 1 - i), sizeof(X));
}

template <class T, class X>
void build(FirHeader* h, std::uint32_t id, const Derived& d, std::int32_t upPhase, std::int32_t downPhase,
           const T* taps, const X* dly, void* tmp, bool owned) noexcept {
  const Layout l = layout<T>(d);
  write_header(h, id, d, l.taps, l.poly, l.phase, l.dly, l.work, upPhase, downPhase, owned);
  h->strategy = d.strategy;
  set_taps(h, taps, tmp ? tmp : area<void>(h, h->scratch));
  write_delay(h, static_cast<std::int64_t>(sizeof(T)) * (d.dlyLen + d.headInLen + 1), dly);
}

// ---- filtering -----------------------------------------------------------------------------------------

// The extended input as a base pointer and the position of its first element.
template <class X>
struct Input {
  const X* base;
  std::int64_t first;
  const X* at(std::int64_t p) const noexcept { return base + (p - first); }
};

// Output conversions. 32f data: the sum as computed.
struct Out32f {
  float block(float s) const noexcept { return s; }
  float tail(float s) const noexcept { return s; }
};

// The scale multiplier 2^-sf built in the exponent field of single-precision 1.0: lowered by |sf| mod 128
// for sf >= 0, raised by it for sf < 0 (exact for -127 <= sf <= 126; 127 gives +0.0, 128 acts as 0).
inline float scale_multiplier(int sf) noexcept { return fir::direct::fscale(sf); }

// 16s data, single-precision taps: v = sum * m in single precision. The block kernel rounds in the
// current SSE rounding mode (ties to even by default); the tail rounds half away from zero. Both
// saturate, NaN giving -32768.
struct Out16s {
  float m;
  Olk16s block(float s) const noexcept {
    const float v = s * m;
    if (v > 32767.0f) return 32767;
    if (!(v >= -32768.0f)) return -32768;
    return static_cast<Olk16s>(_mm_cvtss_si32(_mm_set_ss(v)));
  }
  Olk16s tail(float s) const noexcept { return fir::direct::to_int<Olk16s>(static_cast<double>(s * m)); }
};

// Double-tap sums, block kernel and tail alike: 64f data the sum, 32f data the sum rounded to single in
// the current rounding mode, 16s and 32s data v = sum * m in double, then half away from zero and
// saturated (NaN: the type's minimum).
template <class X>
struct OutD {
  double m;
  X block(double s) const noexcept { return tail(s); }
  X tail(double s) const noexcept {
    if constexpr (std::is_same_v<X, Olk64f>) return s;
    else if constexpr (std::is_same_v<X, Olk32f>) return static_cast<float>(s);
    else return fir::direct::to_int<X>(s * m);
  }
};

// Four samples widened to single precision (16-bit samples exactly).
template <class X>
inline __m128 load4f(const X* x) noexcept {
  if constexpr (std::is_same_v<X, Olk16s>) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x));
    return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16));
  } else {
    return _mm_loadu_ps(x);
  }
}

// Four partial sums along one list (full blocks lane by lane, 2 or 3 left: two to lanes 0, 1, odd last
// to lane 0), then (s0 + s2) + (s1 + s3); lists of 1 to 3 taps: left to right, for 32f data in double
// rounded once, for 16s data in single precision.
template <Path Pa, class X>
inline float list_dot(const X* x, const float* t, std::int64_t P) noexcept {
  if (P < 4) {
    if constexpr (std::is_same_v<X, Olk16s>) {
      float s = static_cast<float>(load_at(x, 0)) * t[0];
      for (std::int64_t i = 1; i < P; ++i) s += static_cast<float>(load_at(x, i)) * t[i];
      return s;
    } else {
      double s = static_cast<double>(load_at(x, 0)) * t[0];
      for (std::int64_t i = 1; i < P; ++i) s += static_cast<double>(load_at(x, i)) * t[i];
      return static_cast<float>(s);
    }
  }
  alignas(16) float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const std::int64_t full = P / 4 * 4;
  std::int64_t i = 0;
  if constexpr (Pa == Path::Simd) {
    __m128 v = _mm_setzero_ps();
    for (; i < full; i += 4) v = _mm_add_ps(v, _mm_mul_ps(load4f(x + i), _mm_loadu_ps(t + i)));
    _mm_store_ps(s, v);
  } else {
    for (; i < full; i += 4)
      for (int l = 0; l < 4; ++l) s[l] += static_cast<float>(load_at(x, i + l)) * t[i + l];
  }
  if (P - i >= 2) {
    s[0] += static_cast<float>(load_at(x, i)) * t[i];
    s[1] += static_cast<float>(load_at(x, i + 1)) * t[i + 1];
    i += 2;
  }
  if (i < P) s[0] += static_cast<float>(load_at(x, i)) * t[i];
  return (s[0] + s[2]) + (s[1] + s[3]);
}

// Sequential sum in A (float or double) over the positions below the end e, taps stride apart.
template <class A, class X, class T>
inline A seq_dot(const Input<X>& in, std::int64_t p, const T* t, std::int64_t len, std::int64_t stride,
                 std::int64_t e) noexcept {
  A s = A(0);
  for (std::int64_t i = 0; i < len && p + i < e; ++i) s += static_cast<A>(load_at(in.at(p + i), 0)) * static_cast<A>(t[i * stride]);
  return s;
}

// One dir group, single-precision taps: four sums (lanes k) over a window of W samples in sub-blocks of
// four, ((x0 r0 + x1 r1) + (x2 r2 + x3 r3)), two per step while 8 remain, then single samples.
template <Path Pa, class X>
inline void dir_group(const X* x, const float* r, std::int64_t W, float* acc) noexcept {
  std::int64_t t = 0;
  if constexpr (Pa == Path::Simd) {
    auto xs = [&](std::int64_t i) { return _mm_set1_ps(static_cast<float>(load_at(x, i))); };
    auto sub4 = [&](std::int64_t t0) {
      const float* c = r + 4 * t0;
      return _mm_add_ps(_mm_add_ps(_mm_mul_ps(xs(t0), _mm_loadu_ps(c)), _mm_mul_ps(xs(t0 + 1), _mm_loadu_ps(c + 4))),
                        _mm_add_ps(_mm_mul_ps(xs(t0 + 2), _mm_loadu_ps(c + 8)), _mm_mul_ps(xs(t0 + 3), _mm_loadu_ps(c + 12))));
    };
    __m128 a = _mm_setzero_ps();
    for (; W - t >= 8; t += 8) {
      a = _mm_add_ps(a, sub4(t));
      a = _mm_add_ps(a, sub4(t + 4));
    }
    if (W - t >= 4) {
      a = _mm_add_ps(a, sub4(t));
      t += 4;
    }
    for (; t < W; ++t) a = _mm_add_ps(a, _mm_mul_ps(xs(t), _mm_loadu_ps(r + 4 * t)));
    _mm_storeu_ps(acc, a);
  } else {
    for (int k = 0; k < 4; ++k) acc[k] = 0.0f;
    auto sub4 = [&](std::int64_t t0) {
      for (int k = 0; k < 4; ++k) {
        const float* c = r + 4 * t0 + k;
        acc[k] += (static_cast<float>(load_at(x, t0)) * c[0] + static_cast<float>(load_at(x, t0 + 1)) * c[4]) +
                  (static_cast<float>(load_at(x, t0 + 2)) * c[8] + static_cast<float>(load_at(x, t0 + 3)) * c[12]);
      }
    };
    for (; W - t >= 8; t += 8) {
      sub4(t);
      sub4(t + 4);
    }
    if (W - t >= 4) {
      sub4(t);
      t += 4;
    }
    for (; t < W; ++t)
      for (int k = 0; k < 4; ++k) acc[k] += static_cast<float>(load_at(x, t)) * r[4 * t + k];
  }
}

// One dir group, double taps: four double sums over the whole window in ascending t.
template <Path Pa, class X>
inline void dir_group(const X* x, const double* r, std::int64_t W, double* acc) noexcept {
  if constexpr (Pa == Path::Simd) {
    __m128d a01 = _mm_setzero_pd(), a23 = _mm_setzero_pd();
    for (std::int64_t t = 0; t < W; ++t) {
      const __m128d v = _mm_set1_pd(static_cast<double>(load_at(x, t)));
      a01 = _mm_add_pd(a01, _mm_mul_pd(_mm_loadu_pd(r + 4 * t), v));
      a23 = _mm_add_pd(a23, _mm_mul_pd(_mm_loadu_pd(r + 4 * t + 2), v));
    }
    _mm_storeu_pd(acc, a01);
    _mm_storeu_pd(acc + 2, a23);
  } else {
    for (int k = 0; k < 4; ++k) acc[k] = 0.0;
    for (std::int64_t t = 0; t < W; ++t)
      for (int k = 0; k < 4; ++k) acc[k] += r[4 * t + k] * static_cast<double>(load_at(x, t));
  }
}

// Strategy dir: each group of four outputs from one window of W samples, one tap column per output;
// the walk adds phase[g] before group g and phase[U] at the wrap. The tail sums sequentially in the tap
// type's precision.
template <class T, class C, Path Pa = Path::Simd>
struct Dir {
  const T* poly;
  const std::int32_t* phase;
  std::int64_t U, W;
  C out;
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t p) const noexcept {
    std::int64_t g = 0;
    for (std::int64_t o = 0; o < count; o += 4) {
      p += phase[g];
      T acc[4];
      dir_group<Pa>(in.at(p), poly + g * W * 4, W, acc);
      for (int k = 0; k < 4; ++k) store_at(dst, o + k, out.block(acc[k]));
      if (++g == U) {
        g = 0;
        p += phase[U];
      }
    }
    return p;
  }
  template <class X>
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t start, std::int64_t e) const noexcept {
    std::int64_t g = 0, p = start + phase[0];
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t k = i % 4;
      if (i > 0 && k == 0) {
        if (++g == U) {
          g = 0;
          p += phase[U];
        }
        p += phase[g];
      }
      store_at(dst, i, out.tail(seq_dot<T>(in, p, poly + g * W * 4 + k, W, 4, e)));
    }
  }
};

// Four double sums from 0.0 in ascending t over the windows x[0..3]: lane k adds x[k][t] times its own
// tap r[4t + k], or, Shared, the one tap r[4t] of all four.
template <bool Shared, Path Pa, class X>
inline void quad_sums(const X* const* x, const double* r, std::int64_t P, double* acc) noexcept {
  if constexpr (Pa == Path::Simd) {
    __m128d a01 = _mm_setzero_pd(), a23 = _mm_setzero_pd();
    for (std::int64_t t = 0; t < P; ++t) {
      const __m128d v01 = _mm_set_pd(static_cast<double>(load_at(x[1], t)), static_cast<double>(load_at(x[0], t)));
      const __m128d v23 = _mm_set_pd(static_cast<double>(load_at(x[3], t)), static_cast<double>(load_at(x[2], t)));
      if constexpr (Shared) {
        const __m128d h = _mm_set1_pd(r[4 * t]);
        a01 = _mm_add_pd(a01, _mm_mul_pd(v01, h));
        a23 = _mm_add_pd(a23, _mm_mul_pd(v23, h));
      } else {
        a01 = _mm_add_pd(a01, _mm_mul_pd(v01, _mm_loadu_pd(r + 4 * t)));
        a23 = _mm_add_pd(a23, _mm_mul_pd(v23, _mm_loadu_pd(r + 4 * t + 2)));
      }
    }
    _mm_storeu_pd(acc, a01);
    _mm_storeu_pd(acc + 2, a23);
  } else {
    for (int k = 0; k < 4; ++k) acc[k] = 0.0;
    for (std::int64_t t = 0; t < P; ++t)
      for (int k = 0; k < 4; ++k) acc[k] += static_cast<double>(load_at(x[k], t)) * r[4 * t + (Shared ? 0 : k)];
  }
}

// Strategy idx (and dec, its U = 1 case with the lists of the idx/dec layout): output j of a period of
// G = 4U outputs from its own list of P taps at base + phase[j], the base advancing by `advance` each
// period. The walk and the tail (sequential sums in the tap type's precision) are one for both tap types;
// the lists are whole for single-precision taps (list j at j*P) and interleaved four outputs wide for
// double taps (list j at (j/4)*4P + j%4, taps 4 apart).
template <class T, class C>
struct IdxWalk {
  const T* poly;
  const std::int32_t* phase;
  std::int64_t G, P, advance;
  C out;
  static constexpr bool kInterleaved = sizeof(T) == 8;
  const T* list(std::int64_t j) const noexcept { return kInterleaved ? poly + (j / 4) * P * 4 + j % 4 : poly + j * P; }
  template <class X>
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base, std::int64_t e) const noexcept {
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t j = i % G;
      if (i > 0 && j == 0) base += advance;
      store_at(dst, i, out.tail(seq_dot<T>(in, base + phase[j], list(j), P, kInterleaved ? 4 : 1, e)));
    }
  }
};

// The block kernels differ by tap type, since their results do: single-precision taps sum each output's
// list in four partial sums (list_dot), double taps each output in one running sum, four outputs a time.
template <class C, Path Pa = Path::Simd>
struct Idx32f : IdxWalk<float, C> {
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base) const noexcept {
    const std::int64_t G = this->G, P = this->P;
    for (std::int64_t o = 0; o < count; o += G, base += this->advance)
      for (std::int64_t j = 0; j < G; ++j)
        store_at(dst, o + j, this->out.block(list_dot<Pa>(in.at(base + this->phase[j]), this->poly + j * P, P)));
    return base;
  }
};
template <class C, Path Pa = Path::Simd>
struct Idx64f : IdxWalk<double, C> {
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base) const noexcept {
    const std::int64_t G = this->G, U = G / 4, P = this->P;
    for (std::int64_t o = 0; o < count; o += G, base += this->advance)
      for (std::int64_t g = 0; g < U; ++g) {
        const X* x[4];
        for (int k = 0; k < 4; ++k) x[k] = in.at(base + this->phase[4 * g + k]);
        alignas(16) double acc[4];
        quad_sums<false, Pa>(x, this->poly + g * P * 4, P, acc);
        for (int k = 0; k < 4; ++k) store_at(dst, o + 4 * g + k, this->out.block(acc[k]));
      }
    return base;
  }
};

// Strategy dec: U = 1, every output the whole reversed tap set over a window D samples after the last;
// the tail sums sequentially in the tap type's precision (double taps: tap t at 4t).
template <class T, class C>
struct DecWalk {
  const T* poly;
  std::int64_t c0, D, L;
  C out;
  template <class X>
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t pos, std::int64_t) const noexcept {
    constexpr std::int64_t stride = sizeof(T) == 8 ? 4 : 1;
    for (std::int64_t i = 0; i < count; ++i, pos += D)
      store_at(dst, i, out.tail(seq_dot<T>(in, c0 + pos, poly, L, stride, INT64_MAX)));
  }
};

// The block kernels differ as idx's: single-precision taps, each output by list_dot (lists of 1 to 3
// taps: output k of a group reads list k); double taps, four windows D apart sharing each tap value.
template <class C, Path Pa = Path::Simd>
struct Dec32f : DecWalk<float, C> {
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t pos) const noexcept {
    const std::int64_t D = this->D, L = this->L;
    for (std::int64_t o = 0; o < count; ++o, pos += D)
      store_at(dst, o, this->out.block(list_dot<Pa>(in.at(this->c0 + pos), this->poly + (o % 4) * L, L)));
    return pos;
  }
};
template <class C, Path Pa = Path::Simd>
struct Dec64f : DecWalk<double, C> {
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t pos) const noexcept {
    const std::int64_t D = this->D;
    for (std::int64_t o = 0; o < count; o += 4, pos += 4 * D) {
      const X* x[4];
      for (int k = 0; k < 4; ++k) x[k] = in.at(this->c0 + pos + k * D);
      alignas(16) double acc[4];
      quad_sums<true, Pa>(x, this->poly, this->L, acc);
      for (int k = 0; k < 4; ++k) store_at(dst, o + k, this->out.block(acc[k]));
    }
    return pos;
  }
};

// The call skeleton: short path from the staged delay buffer, or head from the buffer, new delay line,
// main part (a region of equal slices of whole output blocks above 1600 iterations) and tail.
template <class X, class S>
OlkStatus run_skeleton(FirHeader* h, const S& kernel, bool strict_short, const X* src, X* dst, std::int64_t n,
                       std::int64_t region_above = detail::kRegionMinOutputs) noexcept {
  // Copies of the kernel's fields: no byte store into the destination can alias them.
  const S s = kernel;
  const std::int64_t U = h->upFactor, D = h->downFactor, G = 4 * U, dl = h->dlyLen;
  const std::int64_t headIn = h->headLen, headOut = h->swapTapsOffset;
  const std::int64_t e = dl + D * n;
  X* buf = area<X>(h, h->dly);
  const Input<X> staged{buf, 0};
  const bool short_path = strict_short ? D * n < headIn : D * n <= headIn;
  if (short_path) {
    std::memcpy(static_cast<void*>(buf + dl), src, static_cast<std::size_t>(D * n) * sizeof(X));
    const std::int64_t X_ = U * n, main = X_ - X_ % G;
    const std::int64_t p = s.block(staged, dst, main, 0);
    s.tail(staged, dst + main, X_ % G, p, e);
    std::memmove(static_cast<void*>(buf), buf + D * n, static_cast<std::size_t>(dl) * sizeof(X));
    return olkStatusNoError;
  }
  std::memcpy(static_cast<void*>(buf + dl), src, static_cast<std::size_t>(headIn) * sizeof(X));
  const std::int64_t p = s.block(staged, dst, headOut, 0);
  const Input<X> direct{src, dl};
  std::memcpy(static_cast<void*>(buf), src + (D * n - dl), static_cast<std::size_t>(dl) * sizeof(X));
  const std::int64_t X_ = U * n - headOut;
  std::int64_t main = 0, tail = X_;
  if (X_ >= G) {
    main = X_ - X_ % G - G;
    tail = X_ % G + G;
  }
  X* out = dst + headOut;
  if (n <= region_above) {
    const std::int64_t p2 = s.block(direct, out, main, p);
    s.tail(direct, out + main, tail, p2, e);
    return olkStatusNoError;
  }
  const std::int64_t A = 4 * D;
  const std::int64_t done = detail::region_contiguous(main / G, 0, false, [&](std::int64_t b, std::int64_t c) {
    const S k = s;  // the slice's own copies, out of reach of its byte stores
    const Input<X> in = direct;
    k.block(in, out + b * G, c * G, p + b * A);
  });
  s.tail(direct, out + done * G, tail + main - done * G, p + done * A, e);
  return olkStatusNoError;
}

// The dispatcher: the state's strategy picks the routines of its tap type. 32f and 64f data take no
// scale factor (sf unused).
template <class T, Path Pa = Path::Simd, class X>
OlkStatus filter(FirHeader* h, const X* src, X* dst, std::int64_t n, int sf = 0) noexcept {
  const T* poly = area<T>(h, h->tapsExp);
  const auto* phase = area<std::int32_t>(h, h->phaseTable);
  const std::int64_t U = h->upFactor;
  if constexpr (std::is_same_v<T, Olk32f>) {
    using C = std::conditional_t<std::is_same_v<X, Olk16s>, Out16s, Out32f>;
    C out{};
    if constexpr (std::is_same_v<X, Olk16s>) out.m = scale_multiplier(sf);
    else (void)sf;
    switch (h->strategy) {
      case kDir:
        return run_skeleton(h, Dir<Olk32f, C, Pa>{poly, phase, U, h->phaseTapsLen, out}, false, src, dst, n);
      case kDec:
        return run_skeleton(h, Dec32f<C, Pa>{{poly, phase[0], phase[1] - phase[0], h->dlyLen, out}}, true, src, dst, n);
      case kIdx:
        return run_skeleton(h, Idx32f<C, Pa>{{poly, phase, 4 * U, h->dlyLen, phase[4 * U], out}}, false, src, dst, n);
      default:
        return olkStatusContextMismatch;
    }
  } else {
    using C = OutD<X>;
    const C out{static_cast<double>(scale_multiplier(sf))};
    switch (h->strategy) {
      case kDir:
        return run_skeleton(h, Dir<Olk64f, C, Pa>{poly, phase, U, h->phaseTapsLen, out}, false, src, dst, n);
      case kDec:
        return run_skeleton(h, Dec64f<C, Pa>{{poly, phase[0], phase[1] - phase[0], h->dlyLen, out}}, true, src, dst, n);
      case kIdx:
        return run_skeleton(h, Idx64f<C, Pa>{{poly, phase, 4 * U, h->dlyLen, phase[4 * U], out}}, false, src, dst, n);
      default:
        return olkStatusContextMismatch;
    }
  }
}

}  // namespace olks::firmr
