// Multi-rate FIR states with integer taps on 16-bit data: "FI11" (32-bit taps with a tap factor, 16s data)
// and "FI12" (complex). The taps are requantised to 16 bits and laid out as one row per output of a
// period of four iterations (4U outputs, 4D inputs), oldest input first, with a table of byte steps
// from row to row. Sums are exact 32-bit multiply-adds that wrap; the output is the sum times
// 2^(tapsFactor - scaleFactor), half to even on the way down, saturated to 16 bits. No threads. Internal.
//
//   y[m] = sum_k h[k] * u[downPhase + m*D - k],  u[upPhase + j*U] = x[j], zeros elsewhere.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <olks/core.h>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "fir/fir32f_state.hpp"
#include "fir/fir32s_state.hpp"
#include "firmr/firmr_impl.hpp"

namespace olks::firmr {

using fir::FirIntHeader;
template <bool C> using IK = fir::Int16Kind<C>;

// Derived quantities (64 bits).
struct DerivedInt {
  std::int64_t L, U, D, P, R, S, M, Q, H;
};
template <bool C>
inline DerivedInt derive_int(std::int64_t L, std::int64_t U, std::int64_t D) noexcept {
  DerivedInt d{};
  d.L = L;
  d.U = U;
  d.D = D;
  d.P = (L + U - 1) / U;
  d.R = C ? (d.P + 1) / 2 * 2 : (d.P + 3) / 4 * 4;
  d.S = (L + 3 * D + U - 1) / U * U;
  d.M = std::max(U * d.R, d.S);
  d.Q = (d.P / (4 * D) + 1) * (4 * D);
  d.H = ((d.P + D - 1) / D * U + 3) / 4 * 4;
  return d;
}

struct LayoutInt {
  std::int64_t phase, taps, poly, dly, scratch, total;  // total: the block without the alignment room
};
template <bool C>
inline LayoutInt layout_int(const DerivedInt& d) noexcept {
  using fir::round16;
  LayoutInt l{};
  const std::int64_t phaseBytes = round16(16 * d.U + 4);
  std::int64_t at = sizeof(FirIntHeader);
  if constexpr (!C) {
    l.phase = at;
    l.taps = l.phase + phaseBytes;
    l.poly = l.taps + round16(4 * d.L);
    l.dly = l.poly + round16(8 * d.M);
    l.scratch = l.dly + round16(2 * (d.P + d.Q + 2));
  } else {
    l.taps = at;
    l.dly = l.taps + round16(8 * d.L);
    l.poly = l.dly + round16(4 * (d.P + d.Q + 2));
    l.phase = l.poly + 32 * d.M;
    l.scratch = l.phase + phaseBytes;
  }
  l.total = l.scratch + 32 * d.M;
  return l;
}

// GetStateSize: the block and 16 bytes of alignment room; -1 beyond 32-bit sizes.
template <bool C>
inline std::int64_t int_state_size(const DerivedInt& d) noexcept {
  if (d.U > fir::kMaxBlock / 16 || d.D > fir::kMaxBlock / 16 || d.L > fir::kMaxBlock) return -1;
  const std::int64_t s = layout_int<C>(d).total + 16;
  return s > fir::kMaxBlock ? -1 : s;
}
// The float-tap forms add room for the quantised taps.
template <bool C>
inline std::int64_t quant_room(std::int64_t L) noexcept { return (C ? 8 : 4) * L + 16; }

// Header words of the multi-rate layout (beside the common id, taps, dly, tapsLen, tapsFactor, owned).
inline std::int32_t& up_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->word4); }
inline std::int32_t& down_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->word6); }
inline std::int32_t& head_out_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->word7); }
inline std::int32_t& row_bytes_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->word12); }
inline std::int32_t& up_phase_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->tail[0]); }
inline std::int32_t& down_phase_of(FirIntHeader* h) noexcept { return *reinterpret_cast<std::int32_t*>(&h->tail[1]); }

// Rows of the period and the byte steps between their starts, from the requantised reversed taps.
template <bool C>
void build_rows(FirIntHeader* h) noexcept {
  const std::int64_t L = h->tapsLen, U = up_of(h), D = down_of(h);
  const DerivedInt d = derive_int<C>(L, U, D);
  const std::int64_t up = up_phase_of(h), down = down_phase_of(h), R = d.R, P = d.P;
  constexpr std::int64_t B = C ? 4 : 2;
  const auto* rev = area<Olk32s>(h, h->taps);  // rev[k] = h'[L - 1 - k] (complex: pairs)
  auto* poly = area<Olk16s>(h, h->taps16);
  auto* phase = area<std::int32_t>(h, h->word11);
  const std::int64_t rows = 4 * U;
  std::memset(poly, 0, static_cast<std::size_t>((C ? 4 : 2) * R * rows * (C ? 2 : 1)));
  std::int64_t prev = 0;
  for (std::int64_t m = 0; m < rows; ++m) {
    const std::int64_t t = down + m * D - up;
    const std::int64_t k0 = ((t % U) + U) % U;
    const std::int64_t i = (t - k0) / U;
    const std::int64_t c = k0 >= L ? 0 : (L - k0 + U - 1) / U;
    for (std::int64_t e = 0; e < c; ++e) {
      const std::int64_t k = k0 + (c - 1 - e) * U;  // caller tap k
      if constexpr (!C) {
        poly[m * R + e] = static_cast<Olk16s>(rev[L - 1 - k]);
      } else {
        const auto a = static_cast<Olk16s>(rev[2 * (L - 1 - k)]), b = static_cast<Olk16s>(rev[2 * (L - 1 - k) + 1]);
        Olk16s* r1 = poly + 2 * (m * R + e);
        Olk16s* r2 = poly + 2 * (rows * R + m * R + e);
        r1[0] = a;
        r1[1] = static_cast<Olk16s>(-b);
        r2[0] = b;
        r2[1] = a;
      }
    }
    const std::int64_t s = c == 0 && m > 0 ? prev : P + i - c + 1;
    phase[m] = static_cast<std::int32_t>((m == 0 ? s : s - prev) * B);
    prev = s;
  }
  phase[rows] = static_cast<std::int32_t>((4 * D - prev) * B);
}

// ownsFIRMRSetTaps32s_16s / 32sc_16sc: shift into 15 bits (toward minus infinity), reversed, rows and
// steps rebuilt, tapsFactor = shift + the caller's factor (64 bits, saturated to 32).
template <bool C>
OlkStatus mr_int_set_taps(const Olk32s* parts, FirIntHeader* h, int tapsFactor) noexcept {
  const int shift = fir::store_shifted<C>(parts, h);
  h->tapsFactor = fir::clamp32(std::int64_t{shift} + tapsFactor);
  build_rows<C>(h);
  return olkStatusNoError;
}

// ownsFIRMRSetTaps32s_16s32f / 32sc_16sc32fc: finite taps (the entry refuses others) quantised into a
// temporary of this call, then set as integer taps; -9 with the state unchanged when it cannot be had.
template <bool C, class A = fir::FirLib>
OlkStatus mr_int_set_taps_flt(const Olk32f* parts, FirIntHeader* h) noexcept {
  const std::int64_t count = (C ? 2 : 1) * std::int64_t{h->tapsLen};
  auto* q = static_cast<Olk32s*>(A::take(4 * count));
  if (q == nullptr) return olkStatusNotEnoughMemory;
  const int f = fir::ownsFIRQuantTaps_32f32s(parts, q, static_cast<int>(count));
  const OlkStatus st = mr_int_set_taps<C>(q, h, f);
  A::release(q);
  return st;
}

template <bool C>
void build_int(FirIntHeader* h, const DerivedInt& d, std::int32_t up, std::int32_t down, const Olk32s* taps, int factor,
               const typename IK<C>::Sample* dly, bool owned) noexcept {
  const LayoutInt l = layout_int<C>(d);
  std::memset(static_cast<void*>(h), 0, static_cast<std::size_t>(l.scratch));
  h->id = IK<C>::kMulti;
  h->taps = static_cast<std::uint32_t>(l.taps);
  h->dly = static_cast<std::uint32_t>(l.dly);
  h->tapsLen = static_cast<std::int32_t>(d.L);
  up_of(h) = static_cast<std::int32_t>(d.U);
  h->headLen = static_cast<std::int32_t>((C ? 2 : 1) * (d.Q + 1));
  down_of(h) = static_cast<std::int32_t>(d.D);
  head_out_of(h) = static_cast<std::int32_t>((C ? 2 : 1) * d.H);
  h->taps16 = static_cast<std::uint32_t>(l.poly);
  h->word11 = static_cast<std::uint32_t>(l.phase);
  row_bytes_of(h) = static_cast<std::int32_t>((C ? 4 : 2) * d.R);
  h->dlyLen = static_cast<std::int32_t>((C ? 2 : 1) * d.P);
  h->owned = owned ? 1 : 0;
  up_phase_of(h) = up;
  down_phase_of(h) = down;
  auto* idx = area<std::int32_t>(h, static_cast<std::uint32_t>(l.scratch));
  std::fill(idx, idx + 8 * d.M, -1);  // the constructors' index tables (rows are formed directly)
  mr_int_set_taps<C>(taps, h, factor);
  using S = typename IK<C>::Sample;
  S* buf = area<S>(h, h->dly);
  std::memset(static_cast<void*>(buf), 0, sizeof(S) * static_cast<std::size_t>(d.P + d.Q + 2));
  if (dly != nullptr)
    for (std::int64_t j = 0; j < d.P; ++j) std::memcpy(static_cast<void*>(buf + j), dly + (d.P - 1 - j), sizeof(S));
}

// ---- constructors --------------------------------------------------------------------------------------

template <bool C>
OlkStatus int_size(int L, int U, int D, int* pSize, bool flt) noexcept {
  if (pSize == nullptr) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  std::int64_t s = int_state_size<C>(derive_int<C>(L, U, D));
  if (s >= 0 && flt) s += quant_room<C>(L);
  if (s < 0 || s > fir::kMaxBlock) return olkStatusNotEnoughMemory;
  detail::store_at(pSize, 0, static_cast<int>(s));
  return olkStatusNoError;
}

// Integer taps: -8, -26, -29, -28, then -9. buf null: allocate.
template <bool C, class A = fir::FirLib>
OlkStatus int_init(void** pp, const Olk32s* taps, int L, int f, int U, int up, int D, int down,
                   const typename IK<C>::Sample* dly, void* buf, bool alloc) noexcept {
  if (pp == nullptr || taps == nullptr || (!alloc && buf == nullptr)) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (const OlkStatus st = check_phases(U, up, D, down)) return st;
  const DerivedInt d = derive_int<C>(L, U, D);
  if (int_state_size<C>(d) < 0) return olkStatusNotEnoughMemory;
  void* block = alloc ? A::take(layout_int<C>(d).total) : fir::align16(buf);
  if (block == nullptr) return olkStatusNotEnoughMemory;
  build_int<C>(static_cast<FirIntHeader*>(block), d, up, down, taps, f, dly, alloc);
  detail::store_at(pp, 0, block);
  return olkStatusNoError;
}

// Float taps. InitAlloc: -26, -29, -8 (taps), -5 (a NaN or infinite tap), -9, then with the block built
// and released again on failure: -8 (ppState), -28. Init: -8, -26, -29, -5, then after the quantised
// taps are in the caller's buffer: -28.
template <bool C, class A = fir::FirLib>
OlkStatus int_init_flt(void** pp, const Olk32f* taps, int L, int U, int up, int D, int down,
                       const typename IK<C>::Sample* dly, void* buf, bool alloc) noexcept {
  if (!alloc && (pp == nullptr || buf == nullptr || taps == nullptr)) return olkStatusNullPointer;
  if (const OlkStatus st = check_factors(L, U, D)) return st;
  if (taps == nullptr) return olkStatusNullPointer;
  const std::int64_t count = (C ? 2 : 1) * std::int64_t{L};
  if (fir::any_non_finite(taps, count)) return olkStatusBadArgument;
  const std::int64_t size = int_state_size<C>(derive_int<C>(L, U, D));
  if (size < 0 || size + quant_room<C>(L) > fir::kMaxBlock) return olkStatusNotEnoughMemory;
  void* block = alloc ? A::take(size + quant_room<C>(L)) : buf;
  if (block == nullptr) return olkStatusNotEnoughMemory;
  auto* q = static_cast<Olk32s*>(fir::align16(static_cast<unsigned char*>(block) + size));
  const int f = fir::ownsFIRQuantTaps_32f32s(taps, q, static_cast<int>(count));
  if (pp == nullptr) {
    if (alloc) A::release(block);
    return olkStatusNullPointer;
  }
  const OlkStatus st = int_init<C, A>(pp, q, L, f, U, up, D, down, dly, block, false);
  if (st != olkStatusNoError) {
    if (alloc) A::release(block);
    return st;
  }
  static_cast<FirIntHeader*>(detail::load_at(pp, 0))->owned = alloc ? 1 : 0;
  return olkStatusNoError;
}

// ---- filtering -----------------------------------------------------------------------------------------

// The output scaling: F = tapsFactor - scaleFactor in 64 bits; F < -31 makes every output 0.
struct IntScale {
  bool zero;
  int n;
  Olk16s operator()(std::uint32_t sum) const noexcept { return zero ? Olk16s{0} : fir::scale_sum(sum, n); }
};
inline IntScale int_scale(std::int32_t tapsFactor, int scaleFactor) noexcept {
  const std::int64_t F = std::int64_t{tapsFactor} - scaleFactor;
  return IntScale{F < -31, static_cast<int>(F < -31 ? 0 : F > 31 ? 31 : F)};
}

// ownsFIRMR32s_16s_Sfs / 32sc_16sc: the period's rows walked output by output; the first headOutLen
// outputs of a long call (all of a short one) from the staging buffer, the rest from the source; every
// sum stops at the call's last input.
template <bool C, Path Pa = Path::Simd>
void mr_int_filter(FirIntHeader* h, const typename IK<C>::Sample* src, typename IK<C>::Sample* dst, std::int64_t n,
                   int sf) noexcept {
  using S = typename IK<C>::Sample;
  constexpr std::int64_t K = C ? 2 : 1, B = C ? 4 : 2;
  const std::int64_t U = up_of(h), D = down_of(h), P = h->dlyLen / K;
  const std::int64_t headIn = h->headLen / K, headOut = head_out_of(h) / K;
  const std::int64_t R = row_bytes_of(h) / B, rows = 4 * U;
  const auto* poly = area<Olk16s>(h, h->taps16);
  const auto* step = area<std::int32_t>(h, h->word11);
  const IntScale scale = int_scale(h->tapsFactor, sf);
  S* buf = area<S>(h, h->dly);
  const std::int64_t in = D * n, outs = U * n, e = P + in;
  const bool short_call = in < headIn;
  std::memcpy(static_cast<void*>(buf + P), src, sizeof(S) * static_cast<std::size_t>(short_call ? in : headIn));
  const std::int64_t fromBuf = short_call ? outs : std::min(headOut, outs);
  std::int64_t pos = 0, r = 0;
  for (std::int64_t m = 0; m < outs; ++m) {
    if (r == rows) {
      pos += step[rows] / B;
      r = 0;
    }
    pos += step[r] / B;
    const S* x = m < fromBuf ? buf + pos : src + (pos - P);
    const std::int64_t len = std::max<std::int64_t>(0, std::min(P, e - pos));
    const auto* xs = reinterpret_cast<const Olk16s*>(x);
    Olk16s y[2];
    y[0] = scale(fir::dot16<Pa>(poly + K * r * R, xs, K * len));
    if constexpr (C) y[1] = scale(fir::dot16<Pa>(poly + K * (rows * R + r * R), xs, K * len));
    std::memcpy(static_cast<void*>(dst + m), y, sizeof(S));
    ++r;
  }
  if (short_call) std::memmove(static_cast<void*>(buf), buf + in, sizeof(S) * static_cast<std::size_t>(P));
  else std::memcpy(static_cast<void*>(buf), src + (in - P), sizeof(S) * static_cast<std::size_t>(P));
}

template <bool C>
OlkStatus mr_int_block(FirIntHeader* h, const typename IK<C>::Sample* src, typename IK<C>::Sample* dst, int n,
                       int sf) noexcept {
  if (std::int64_t{down_of(h)} * n > INT32_MAX || std::int64_t{up_of(h)} * n > INT32_MAX) return olkStatusBadDataSize;
  mr_int_filter<C>(h, src, dst, n, sf);
  return olkStatusNoError;
}

// In place: the inputs copied to a temporary of this call, filtered back into the caller's vector.
template <bool C, class A = fir::FirLib>
OlkStatus mr_int_inplace(FirIntHeader* h, typename IK<C>::Sample* sd, int n, int sf) noexcept {
  using S = typename IK<C>::Sample;
  if (std::int64_t{down_of(h)} * n > INT32_MAX || std::int64_t{up_of(h)} * n > INT32_MAX) return olkStatusBadDataSize;
  const std::int64_t in = std::int64_t{down_of(h)} * n;
  auto* tmp = static_cast<S*>(A::take(in * static_cast<std::int64_t>(sizeof(S))));
  if (tmp == nullptr) return olkStatusNotEnoughMemory;
  std::memcpy(static_cast<void*>(tmp), sd, sizeof(S) * static_cast<std::size_t>(in));
  mr_int_filter<C>(h, tmp, sd, n, sf);
  A::release(tmp);
  return olkStatusNoError;
}

}  // namespace olks::firmr
