// Multi-rate FIR states with real single-precision taps: derived quantities, the strategy rule, the two
// layouts (dir; idx/dec), table building, construction, and block filtering through one call skeleton.
// Internal; the single-rate entry points hand their multi-rate kinds to the functions of firmr.hpp.
//
// A filter raises the rate by U, filters with L taps and lowers the rate by D:
//   y[m] = sum_i h[i] * u[m*D + downPhase - i],  u[n*U + upPhase] = x[n], zeros elsewhere.
// One call of n iterations reads D*n inputs and writes U*n outputs. Positions count from the oldest of
// the dlyLen delay samples ("extended input"); position dlyLen is the call's first input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/core.h>
#include <olks/types.h>

#include <emmintrin.h>

#include "core/detail/omp_region.hpp"
#include "fir/fir_direct_kernels.hpp"
#include "fir/fir_state.hpp"

namespace olks::firmr {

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

// The strategy of single-precision taps: the ratio L / (L + 3D) in single precision; with U = 1 against
// 0.5f, with U > 1 widened to double against 0.3 (equality: dec / idx).
inline Strategy strategy32f(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  const float r = static_cast<float>(L) / static_cast<float>(L + 3 * D);
  if (U == 1) return r > 0.5f ? kDir : kDec;
  return static_cast<double>(r) > 0.3 ? kDir : kIdx;
}

inline Derived derive32f(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  Derived d{};
  d.L = L;
  d.U = U;
  d.D = D;
  d.strategy = strategy32f(L, U, D);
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

// Byte layout of a single-precision-tap state (offsets from the state's start).
struct Layout {
  std::int64_t taps, poly, phase, dly, work, workBytes, total;
};

inline Layout layout32f(const Derived& d) noexcept {
  Layout l{};
  const bool dir = d.strategy == kDir;
  l.taps = 112;
  l.poly = l.taps + round16(4 * d.L);
  l.phase = l.poly + 16 * d.N;
  l.dly = l.phase + (dir ? round16(4 * (d.U + 1)) : round16(4 * (4 * d.U + 1)));
  l.work = l.dly + round16(4 * (d.dlyLen + d.headInLen + 1));
  l.workBytes = std::max<std::int64_t>(dir ? 16 * d.N : 32 * d.N, 16384);
  l.total = l.work + l.workBytes;
  return l;
}

// Bytes Init needs (16 of them the slack of rounding the buffer up to 16 bytes); -1 when the state
// cannot be described by 32-bit sizes and offsets.
inline std::int64_t state_size32f(const Derived& d) noexcept {
  if (d.U > fir::kMaxBlock / 16 || d.D > fir::kMaxBlock / 16 || d.L > fir::kMaxBlock) return -1;
  const std::int64_t s = layout32f(d).total + 16;
  return s > fir::kMaxBlock ? -1 : s;
}

// ---- tables --------------------------------------------------------------------------------------------

// Reversed taps, polyphase tap table and phase table of the dir layout; tmp holds 4N floats.
inline void set_taps_dir32f(FirHeader* h, const float* taps, float* tmp) noexcept {
  const Derived d = derive32f(h->tapsLen, h->upFactor, h->downFactor);
  const std::int64_t L = d.L, U = d.U, D = d.D, N = d.N;
  float* rev = area<float>(h, h->taps);
  float* poly = area<float>(h, h->tapsExp);
  auto* phase = area<std::int32_t>(h, h->word12);
  for (std::int64_t i = 0; i < L; ++i) rev[i] = tmp[i] = taps[L - 1 - i];
  for (std::int64_t i = 0; i < 4 * N; ++i) poly[i] = 0.0f;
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

// The idx/dec layout; tmp holds 8N 32-bit indices (rows I, then lists).
inline void set_taps_idx32f(FirHeader* h, const float* taps, std::int32_t* tmp) noexcept {
  const Derived d = derive32f(h->tapsLen, h->upFactor, h->downFactor);
  const std::int64_t L = d.L, U = d.U, D = d.D, N = d.N, P = d.dlyLen;
  float* rev = area<float>(h, h->taps);
  float* poly = area<float>(h, h->tapsExp);
  auto* phase = area<std::int32_t>(h, h->word12);
  std::int32_t* I = tmp;
  std::int32_t* lam = tmp + 4 * N;
  for (std::int64_t i = 0; i < 4 * U; ++i) phase[i] = -1;
  for (std::int64_t i = 0; i < 8 * N; ++i) tmp[i] = -1;
  for (std::int64_t i = 0; i < L; ++i) rev[i] = taps[L - 1 - i];
  for (std::int64_t k = 0; k < 4; ++k)
    for (std::int64_t i = 0; i < L; ++i) I[k * N + k * D + i] = static_cast<std::int32_t>(L - 1 - i);
  std::int64_t pos = (L - 1) % U + h->upPhase, cnt = 1, cnt0 = 0;
  if (pos >= U) {
    pos -= U;
    cnt = 0;
  }
  for (std::int64_t j = 0; j < U; ++j) {
    const std::int64_t s = h->downPhase + 4 * j * D;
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
  while (pos < h->downPhase + 4 * U * D) {
    pos += U;
    ++cnt;
  }
  if (phase[0] == -1) phase[0] = static_cast<std::int32_t>(cnt0);
  phase[4 * U] = static_cast<std::int32_t>(cnt - phase[0]);
  for (std::int64_t i = 1; i < 4 * U; ++i)
    if (phase[i] == -1) phase[i] = phase[i - 1];
  // Lists grouped by output (each output's list contiguous); the index array reuses the rows I.
  for (std::int64_t j = 0; j < U; ++j)
    for (std::int64_t k = 0; k < 4; ++k)
      for (std::int64_t t = 0; t < P; ++t) I[(4 * j + k) * P + t] = lam[k * U * P + j * P + t];
  for (std::int64_t q = 0; q < 4 * U * P; ++q) poly[q] = I[q] >= 0 ? taps[I[q]] : 0.0f;
}

// ownsFIRMRSetTaps_32f's workers: the layout the state was built with (the rule gives it again).
inline void set_taps32f(FirHeader* h, const float* taps, void* tmp) noexcept {
  if (h->strategy == kDir) set_taps_dir32f(h, taps, static_cast<float*>(tmp));
  else set_taps_idx32f(h, taps, static_cast<std::int32_t*>(tmp));
}

// ---- construction --------------------------------------------------------------------------------------

// Header, tables and delay line in the block s (sized for d); tmp the table-building temporary.
template <class X>
void build32f(FirHeader* h, std::uint32_t id, const Derived& d, std::int32_t upPhase, std::int32_t downPhase,
              const float* taps, const X* dly, void* tmp, bool owned) noexcept {
  const Layout l = layout32f(d);
  std::memset(static_cast<void*>(h), 0, sizeof(FirHeader));
  h->id = id;
  h->taps = static_cast<std::uint32_t>(l.taps);
  h->dly = static_cast<std::uint32_t>(l.dly);
  h->tapsLen = static_cast<std::int32_t>(d.L);
  h->upFactor = static_cast<std::int32_t>(d.U);
  h->headLen = static_cast<std::int32_t>(d.headInLen);
  h->downFactor = static_cast<std::int32_t>(d.D);
  h->swapTapsOffset = static_cast<std::int32_t>(d.headOutLen);
  h->fftSpec = nullptr;
  h->fftLen = -1;
  h->dlyIdx = 0;
  h->word12 = static_cast<std::uint32_t>(l.phase);
  h->tapsExp = static_cast<std::uint32_t>(l.poly);
  h->word14 = static_cast<std::uint32_t>(d.phaseTapsLen);
  h->strategy = d.strategy;
  h->dlyLen = static_cast<std::int32_t>(d.dlyLen);
  h->scratch = static_cast<std::uint32_t>(l.work);
  h->owned = owned ? 1 : 0;
  h->upPhase = upPhase;
  h->downPhase = downPhase;
  h->tapsSpectrum = 0;
  set_taps32f(h, taps, tmp ? tmp : area<void>(h, h->scratch));
  auto* buf = area<unsigned char>(h, h->dly);
  std::memset(buf, 0, static_cast<std::size_t>(4 * (d.dlyLen + d.headInLen + 1)));
  if (dly != nullptr) {
    X* line = reinterpret_cast<X*>(buf);
    for (std::int64_t i = 0; i < d.dlyLen; ++i) std::memcpy(static_cast<void*>(line + i), dly + (d.dlyLen - 1 - i), sizeof(X));
  }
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

// The scale multiplier 2^-sf built in the exponent field of 1.0: lowered by |sf| mod 128 for sf >= 0,
// raised by it for sf < 0 (exact for -127 <= sf <= 126; 127 gives +0.0, 128 acts as 0).
inline float scale_multiplier(int sf) noexcept { return fir::direct::fscale(sf); }

// 16s data: v = sum * m in single precision. The block kernel rounds in the current SSE rounding mode
// (ties to even by default); the tail rounds half away from zero. Both saturate, NaN giving -32768.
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

// Four partial sums along one list (full blocks lane by lane, 2 or 3 left: two to lanes 0, 1, odd last
// to lane 0), then (s0 + s2) + (s1 + s3); lists of 1 to 3 taps: left to right, for 32f data in double
// rounded once, for 16s data in single precision.
template <class X>
inline float list_dot(const X* x, const float* t, std::int64_t P) noexcept {
  if (P < 4) {
    if constexpr (std::is_same_v<X, Olk16s>) {
      float s = static_cast<float>(x[0]) * t[0];
      for (std::int64_t i = 1; i < P; ++i) s += static_cast<float>(x[i]) * t[i];
      return s;
    } else {
      double s = static_cast<double>(x[0]) * t[0];
      for (std::int64_t i = 1; i < P; ++i) s += static_cast<double>(x[i]) * t[i];
      return static_cast<float>(s);
    }
  }
  float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const std::int64_t full = P / 4 * 4;
  std::int64_t i = 0;
  for (; i < full; i += 4)
    for (int l = 0; l < 4; ++l) s[l] += static_cast<float>(x[i + l]) * t[i + l];
  if (P - i >= 2) {
    s[0] += static_cast<float>(x[i]) * t[i];
    s[1] += static_cast<float>(x[i + 1]) * t[i + 1];
    i += 2;
  }
  if (i < P) s[0] += static_cast<float>(x[i]) * t[i];
  return (s[0] + s[2]) + (s[1] + s[3]);
}

// Sequential single-precision sum over the positions below the end e.
template <class X>
inline float seq_dot(const Input<X>& in, std::int64_t p, const float* t, std::int64_t len, std::int64_t stride,
                     std::int64_t e) noexcept {
  float s = 0.0f;
  for (std::int64_t i = 0; i < len && p + i < e; ++i) s += static_cast<float>(*in.at(p + i)) * t[i * stride];
  return s;
}

// Strategy dir: each group of four outputs from one window of W samples, four tap columns.
template <class C>
struct Dir32f {
  const float* poly;
  const std::int32_t* phase;
  std::int64_t U, W;
  C out;
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t p) const noexcept {
    std::int64_t g = 0;
    for (std::int64_t o = 0; o < count; o += 4) {
      p += phase[g];
      const X* x = in.at(p);
      const float* r = poly + g * W * 4;
      float acc[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      std::int64_t t = 0;
      auto sub4 = [&](std::int64_t t0) {
        for (int k = 0; k < 4; ++k) {
          const float* c = r + 4 * t0 + k;
          acc[k] += (static_cast<float>(x[t0]) * c[0] + static_cast<float>(x[t0 + 1]) * c[4]) +
                    (static_cast<float>(x[t0 + 2]) * c[8] + static_cast<float>(x[t0 + 3]) * c[12]);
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
        for (int k = 0; k < 4; ++k) acc[k] += static_cast<float>(x[t]) * r[4 * t + k];
      for (int k = 0; k < 4; ++k) dst[o + k] = out.block(acc[k]);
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
      dst[i] = out.tail(seq_dot(in, p, poly + g * W * 4 + k, W, 4, e));
    }
  }
};

// Strategy idx (and dec, its U = 1 case with the lists of the idx/dec layout): output j of a period from
// its own list of P taps at base + phase[j].
template <class C>
struct Idx32f {
  const float* poly;
  const std::int32_t* phase;
  std::int64_t G, P, advance;
  C out;
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base) const noexcept {
    for (std::int64_t o = 0; o < count; o += G, base += advance)
      for (std::int64_t j = 0; j < G; ++j) dst[o + j] = out.block(list_dot(in.at(base + phase[j]), poly + j * P, P));
    return base;
  }
  template <class X>
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t base, std::int64_t e) const noexcept {
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t j = i % G;
      if (i > 0 && j == 0) base += advance;
      dst[i] = out.tail(seq_dot(in, base + phase[j], poly + j * P, P, 1, e));
    }
  }
};

// Strategy dec: U = 1, every output the whole reversed tap set over a window D samples after the last.
template <class C>
struct Dec32f {
  const float* poly;
  std::int64_t c0, D, L;
  C out;
  template <class X>
  std::int64_t block(const Input<X>& in, X* dst, std::int64_t count, std::int64_t pos) const noexcept {
    for (std::int64_t o = 0; o < count; ++o, pos += D) dst[o] = out.block(list_dot(in.at(c0 + pos), poly + (o % 4) * L, L));
    return pos;
  }
  template <class X>
  void tail(const Input<X>& in, X* dst, std::int64_t count, std::int64_t pos, std::int64_t) const noexcept {
    for (std::int64_t i = 0; i < count; ++i, pos += D) dst[i] = out.tail(seq_dot(in, c0 + pos, poly, L, 1, INT64_MAX));
  }
};

// The call skeleton: short path from the staged delay buffer, or head from the buffer, new delay line,
// main part (a region of equal slices of whole output blocks above 1600 iterations) and tail.
template <class X, class S>
OlkStatus run_skeleton(FirHeader* h, const S& s, bool strict_short, const X* src, X* dst, std::int64_t n) noexcept {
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
  if (n <= detail::kRegionMinOutputs) {
    const std::int64_t p2 = s.block(direct, out, main, p);
    s.tail(direct, out + main, tail, p2, e);
    return olkStatusNoError;
  }
  const std::int64_t A = 4 * D;
  const std::int64_t done = detail::region_contiguous(main / G, 0, false, [&](std::int64_t b, std::int64_t c) {
    s.block(direct, out + b * G, c * G, p + b * A);
  });
  s.tail(direct, out + done * G, tail + main - done * G, p + done * A, e);
  return olkStatusNoError;
}

// The dispatcher of single-precision taps: the state's strategy picks the routines.
// 32f data takes no scale factor (sf unused).
template <class X>
OlkStatus filter32f(FirHeader* h, const X* src, X* dst, std::int64_t n, int sf = 0) noexcept {
  using C = std::conditional_t<std::is_same_v<X, Olk16s>, Out16s, Out32f>;
  C out{};
  if constexpr (std::is_same_v<X, Olk16s>) out.m = scale_multiplier(sf);
  else (void)sf;
  const float* poly = area<float>(h, h->tapsExp);
  const auto* phase = area<std::int32_t>(h, h->word12);
  const std::int64_t U = h->upFactor;
  switch (h->strategy) {
    case kDir:
      return run_skeleton(h, Dir32f<C>{poly, phase, U, h->word14, out}, false, src, dst, n);
    case kDec:
      return run_skeleton(h, Dec32f<C>{poly, phase[0], phase[1] - phase[0], h->dlyLen, out}, true, src, dst, n);
    case kIdx:
      return run_skeleton(h, Idx32f<C>{poly, phase, 4 * U, h->dlyLen, phase[4 * U], out}, false, src, dst, n);
    default:
      return olkStatusContextMismatch;
  }
}

}  // namespace olks::firmr
