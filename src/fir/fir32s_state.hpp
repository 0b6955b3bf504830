// Integer-tap FIR states on 16-bit data ("FI09" real, "FI10" complex): normalisation and quantisation of
// the taps, layout, delay lines, block and single-sample filtering. Internal; the stateless Q15 forms and
// the multi-rate integer states reuse these pieces.
//
// Taps are integers of at most 15 bits of magnitude sharing one factor: applied tap = stored * 2^factor.
// An output sums 16 x 16-bit products modulo 2^32 (any order gives the same bits), then scales by
// 2^n, n = tapsFactor - scaleFactor formed in 64 bits and limited to -31 ... 31: a left shift is exact in 64
// bits, a right shift rounds half to even with its offset formed in 64 bits; then saturation to 16 bits.
// Complex: the real part sums (x_re, x_im) . (c, -d), the imaginary part (x_re, x_im) . (d, c), one dot
// product each over 2N 16-bit values of the two-half tap table.
// Layout after the 80-byte header: taps, delay area (3N+4 samples), 16-bit taps, scratch (16384 bytes),
// each area a multiple of 16 bytes. Sizes in 64 bits; above 2^31 - 1 bytes: -9.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include <olks/core.h>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "fir/fir_kernels.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir {

using detail::Path;

// Elements of the two integer kinds: P parts per sample.
template <bool C> struct Int16Kind;
template <> struct Int16Kind<false> {
  using Sample = Olk16s; using Tap = Olk32s; using FTap = Olk32f;
  static constexpr int kParts = 1;
  static constexpr std::uint32_t kSingle = kFI09, kMulti = kFI11;
};
template <> struct Int16Kind<true> {
  using Sample = Olk16sc; using Tap = Olk32sc; using FTap = Olk32fc;
  static constexpr int kParts = 2;
  static constexpr std::uint32_t kSingle = kFI10, kMulti = kFI12;
};

struct Layout32s { std::int64_t taps, dly, taps16, scratch, total; };
template <bool C>
constexpr Layout32s layout32s(std::int64_t n) noexcept {
  Layout32s l{};
  l.taps = sizeof(FirIntHeader);
  l.dly = l.taps + round16((C ? 8 : 4) * n);
  l.taps16 = l.dly + round16((C ? 4 : 2) * (3 * n + 4));
  l.scratch = l.taps16 + (C ? 16 * n : round16(8 * n));
  l.total = l.scratch + 16384;
  return l;
}
// GetStateSize: the block and 16 bytes of alignment slack.
template <bool C>
constexpr std::int64_t state_size32s(std::int64_t n) noexcept { return layout32s<C>(n).total + 16; }

// ---- taps --------------------------------------------------------------------------------------------

// Largest magnitude of the 32-bit parts as unsigned (|-2^31| = 2^31), halved until at most 32766.
inline int normalise_shift(const Olk32s* parts, std::int64_t count) noexcept {
  std::uint32_t m = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    Olk32s v;
    std::memcpy(&v, parts + i, sizeof v);
    const std::uint32_t a = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    if (a > m) m = a;
  }
  int shift = 0;
  while (m > 32766) { m /= 2; ++shift; }
  return shift;
}

inline std::int32_t clamp32(std::int64_t v) noexcept {
  return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// A NaN or infinite value among the parts (refused by the quantiser's callers before anything is stored).
inline bool any_non_finite(const Olk32f* p, std::int64_t count) noexcept {
  for (std::int64_t i = 0; i < count; ++i) {
    float v;
    std::memcpy(&v, p + i, sizeof v);
    if (!std::isfinite(v)) return true;
  }
  return false;
}

// ownsFIRQuantTaps_32f32s: integers q and a factor with src[i] ~ q[i] * 2^factor, the largest magnitude
// scaled into 16383.5 ... 32767, halves away from zero. Finite values only (the callers refuse others);
// the scale is kept in double so tiny taps keep their exact power of two; all zeros give factor 0.
inline int ownsFIRQuantTaps_32f32s(const Olk32f* src, Olk32s* dst, int len) noexcept {
  float m = std::fabs(ldf(src));
  for (int i = 1; i < len; ++i) if (std::fabs(ldf(src + i)) > m) m = std::fabs(ldf(src + i));
  int factor = 0;
  double scale = 1.0;
  if (m > 32767.0f) {
    double mm = m;
    do { ++factor; mm /= 2; scale /= 2; } while (mm > 32767.0);
  } else if (m > 0.0f) {
    for (double m2 = 2.0 * m; m2 < 32767.0; m2 *= 2) { --factor; scale *= 2; }
  }
  for (int i = 0; i < len; ++i) {
    const float v = ldf(src + i);
    const double y = scale * static_cast<double>(v);
    dst[i] = static_cast<Olk32s>(v >= 0.0f ? std::floor(y + 0.5) : -std::floor(-y + 0.5));
  }
  return factor;
}

// The 16-bit table from the reversed taps: real the taps themselves; complex (a, -b) pairs, then (b, a).
template <bool C>
void build_taps16(FirIntHeader* h) noexcept {
  const std::int64_t n = h->tapsLen;
  const auto* t = area<Olk32s>(h, h->taps);
  auto* t16 = area<Olk16s>(h, h->taps16);
  if constexpr (!C) {
    for (std::int64_t i = 0; i < n; ++i) t16[i] = static_cast<Olk16s>(t[i]);
  } else {
    for (std::int64_t i = 0; i < n; ++i) {
      const auto a = static_cast<Olk16s>(t[2 * i]), b = static_cast<Olk16s>(t[2 * i + 1]);
      t16[2 * i] = a;
      t16[2 * i + 1] = static_cast<Olk16s>(-b);
      t16[2 * n + 2 * i] = b;
      t16[2 * n + 2 * i + 1] = a;
    }
  }
}

// ownsFIRSetTaps32s_16s / 32sc_16sc: caller-order taps, reversed and shifted right (toward minus
// infinity) into 15 bits; factor = shift + tapsFactor (64 bits, clamped to the 32-bit range).
// The caller-order taps reversed into the taps area, shifted right (toward minus infinity) into 15 bits;
// returns the shift. Single- and multi-rate states alike.
template <bool C>
int store_shifted(const Olk32s* parts, FirIntHeader* h) noexcept {
  constexpr int P = C ? 2 : 1;
  const std::int64_t n = h->tapsLen;
  const int shift = normalise_shift(parts, P * n);
  auto* t = area<Olk32s>(h, h->taps);
  for (std::int64_t i = 0; i < n; ++i)
    for (int p = 0; p < P; ++p) {
      Olk32s v;
      std::memcpy(&v, parts + P * (n - 1 - i) + p, sizeof v);
      t[P * i + p] = v >> shift;
    }
  return shift;
}

template <bool C>
OlkStatus ownsFIRSetTaps32s(const Olk32s* parts, FirIntHeader* h, int tapsFactor) noexcept {
  const int shift = store_shifted<C>(parts, h);
  build_taps16<C>(h);
  h->tapsFactor = clamp32(std::int64_t{shift} + tapsFactor);
  return olkStatusNoError;
}

// ownsFIRSetTaps32s_16s32f / 32sc_16sc32fc: finite taps (the entry refuses others) quantised in caller
// order into the taps area, then reversed by tap.
template <bool C>
OlkStatus ownsFIRSetTaps32s_32f(const Olk32f* parts, FirIntHeader* h) noexcept {
  constexpr int P = C ? 2 : 1;
  const std::int64_t n = h->tapsLen;
  auto* t = area<Olk32s>(h, h->taps);
  h->tapsFactor = ownsFIRQuantTaps_32f32s(parts, t, static_cast<int>(P * n));
  for (std::int64_t i = 0, j = n - 1; i < j; ++i, --j)
    for (int p = 0; p < P; ++p) std::swap(t[P * i + p], t[P * j + p]);
  build_taps16<C>(h);
  return olkStatusNoError;
}

// Stored tap times 2^factor, rounded once to single precision (0, subnormal or infinite as it falls).
inline float tap_value(Olk32s q, std::int32_t factor) noexcept {
  const int f = factor < -2000 ? -2000 : factor > 2000 ? 2000 : factor;
  return static_cast<float>(std::ldexp(static_cast<double>(q), f));
}

// ---- construction --------------------------------------------------------------------------------------

template <bool C>
void build_int_state(FirIntHeader* h, int n, const typename Int16Kind<C>::Sample* dly, std::uint32_t id, int owned) noexcept {
  const Layout32s l = layout32s<C>(n);
  std::memset(static_cast<void*>(h), 0, sizeof(FirIntHeader));
  h->id = id;
  h->taps = static_cast<std::uint32_t>(l.taps);
  h->dly = static_cast<std::uint32_t>(l.dly);
  h->taps16 = static_cast<std::uint32_t>(l.taps16);
  h->scratch = static_cast<std::uint32_t>(l.scratch);
  h->tapsLen = n;
  h->owned = owned;
  h->headLen = C ? ((2 * n + 7) & ~7) + 2 : ((n + 3) & ~3) + 1;
  h->dlyIdx = 0;
  auto* d = area<typename Int16Kind<C>::Sample>(h, h->dly);
  const std::size_t len = dly == nullptr || !C ? static_cast<std::size_t>(C ? n : 3 * static_cast<std::int64_t>(n) + 4)
                                               : 0;
  std::memset(static_cast<void*>(d), 0, len * sizeof(*d));
  if (dly != nullptr)
    for (std::int64_t i = 0; i < n; ++i) std::memcpy(static_cast<void*>(d + i), dly + (n - 1 - i), sizeof(*d));
}

// ---- arithmetic ----------------------------------------------------------------------------------------

// Sum of count products t[k] * w[k] of 16-bit values modulo 2^32.
template <Path P>
inline std::uint32_t dot16(const Olk16s* t, const Olk16s* w, std::int64_t count) noexcept {
  std::int64_t k = 0;
  std::uint32_t acc = 0;
  if constexpr (P == Path::Simd) {
    __m128i a0 = _mm_setzero_si128(), a1 = _mm_setzero_si128();
    for (; k + 16 <= count; k += 16) {
      a0 = _mm_add_epi32(a0, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + k))));
      a1 = _mm_add_epi32(a1, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k + 8)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + k + 8))));
    }
    for (; k + 8 <= count; k += 8)
      a0 = _mm_add_epi32(a0, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + k))));
    a0 = _mm_add_epi32(a0, a1);
    a0 = _mm_add_epi32(a0, _mm_shuffle_epi32(a0, _MM_SHUFFLE(1, 0, 3, 2)));
    a0 = _mm_add_epi32(a0, _mm_shuffle_epi32(a0, _MM_SHUFFLE(2, 3, 0, 1)));
    acc = static_cast<std::uint32_t>(_mm_cvtsi128_si32(a0));
  }
  for (; k < count; ++k) {
    Olk16s a, b;
    std::memcpy(&a, t + k, 2);
    std::memcpy(&b, w + k, 2);
    acc += static_cast<std::uint32_t>(std::int32_t{a} * b);
  }
  return acc;
}

// n = tapsFactor - scaleFactor in 64 bits, limited to -31 ... 31.
inline int scale_count(std::int32_t tapsFactor, int scaleFactor) noexcept {
  const std::int64_t n = std::int64_t{tapsFactor} - scaleFactor;
  return static_cast<int>(n < -31 ? -31 : n > 31 ? 31 : n);
}

// The wrapped sum scaled by 2^n (half to even for n < 0) and saturated to 16 bits.
inline Olk16s scale_sum(std::uint32_t sum, int n) noexcept {
  const auto r = static_cast<std::int32_t>(sum);
  std::int64_t v = r;
  if (n > 0) {
    v = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) << n);
  } else if (n < 0) {
    const int s = -n;
    v = (v + (std::int64_t{1} << (s - 1)) - 1 + ((r >> s) & 1)) >> s;
  }
  return static_cast<Olk16s>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// One output from a window of N samples (oldest first).
template <bool C, Path P>
inline void int_output(const FirIntHeader* h, const Olk16s* w, Olk16s* out, int n) noexcept {
  const std::int64_t N = h->tapsLen;
  const Olk16s* t = area<Olk16s>(h, h->taps16);
  Olk16s y[2];
  y[0] = scale_sum(dot16<P>(t, w, (C ? 2 : 1) * N), n);
  if constexpr (C) y[1] = scale_sum(dot16<P>(t + 2 * N, w, 2 * N), n);
  std::memcpy(out, y, (C ? 2 : 1) * sizeof(Olk16s));
}

// ownsFIRSR32s_16s_Sfs / 32sc_16sc: a block of len outputs; the history becomes the last N inputs at
// position 0 with index 0. src and dst do not overlap.
template <bool C, Path P = Path::Simd>
void ownsFIRSR32s(FirIntHeader* h, const typename Int16Kind<C>::Sample* src, typename Int16Kind<C>::Sample* dst,
                  int len, int scaleFactor) noexcept {
  using S = typename Int16Kind<C>::Sample;
  constexpr int kP = C ? 2 : 1;
  const int N = h->tapsLen;
  const int n = scale_count(h->tapsFactor, scaleFactor);
  S* d = area<S>(h, h->dly);
  S* w = d + h->dlyIdx;
  h->dlyIdx = 0;
  const int pad = C ? (N + 1) & ~1 : (N + 3) & ~3;
  const int head = len < pad ? len : pad;
  std::memcpy(static_cast<void*>(w + N), src, sizeof(S) * static_cast<std::size_t>(head));
  auto* out = reinterpret_cast<Olk16s*>(dst);
  for (int j = 0; j < head; ++j) int_output<C, P>(h, reinterpret_cast<const Olk16s*>(w + j + 1), out + kP * j, n);
  const auto* x = reinterpret_cast<const Olk16s*>(src);
  for (int j = head; j < len; ++j) int_output<C, P>(h, x + kP * (j - N + 1), out + kP * j, n);
  if (len < N) std::memmove(static_cast<void*>(d), w + len, sizeof(S) * static_cast<std::size_t>(N));
  else std::memcpy(static_cast<void*>(d), src + (len - N), sizeof(S) * static_cast<std::size_t>(N));
}

// ownsFIRSR32s_16s_ISfs: pieces of 4096 samples through the scratch area.
template <bool C, Path P = Path::Simd>
void ownsFIRSR32s_I(FirIntHeader* h, typename Int16Kind<C>::Sample* sd, int len, int scaleFactor) noexcept {
  using S = typename Int16Kind<C>::Sample;
  S* scratch = area<S>(h, h->scratch);
  for (int done = 0; done < len;) {
    const int c = len - done < 4096 ? len - done : 4096;
    ownsFIRSR32s<C, P>(h, sd + done, scratch, c, scaleFactor);
    std::memcpy(static_cast<void*>(sd + done), scratch, sizeof(S) * static_cast<std::size_t>(c));
    done += c;
  }
}

// ownsFIROne32s_16s_Sfs / 32sc_16sc: the doubled circular line.
template <bool C, Path P = Path::Simd>
void ownsFIROne32s(FirIntHeader* h, typename Int16Kind<C>::Sample x, typename Int16Kind<C>::Sample* out,
                   int scaleFactor) noexcept {
  using S = typename Int16Kind<C>::Sample;
  const int N = h->tapsLen;
  S* d = area<S>(h, h->dly);
  int i = h->dlyIdx;
  d[i] = x;
  d[i + N] = x;
  i = i + 1 < N ? i + 1 : 0;
  h->dlyIdx = i;
  S y;
  int_output<C, P>(h, reinterpret_cast<const Olk16s*>(d + i), reinterpret_cast<Olk16s*>(&y), scale_count(h->tapsFactor, scaleFactor));
  std::memcpy(static_cast<void*>(out), &y, sizeof y);
}

// ---- delay line ----------------------------------------------------------------------------------------

// The window as the delay-line functions see it: single-rate from the index over N samples; multi-rate
// from the start over word 13 (complex: halved).
template <bool C>
void int_window(const FirIntHeader* h, std::int64_t* start, std::int64_t* len) noexcept {
  if (h->id == Int16Kind<C>::kSingle) { *start = h->dlyIdx; *len = h->tapsLen; }
  else { *start = 0; *len = C ? h->dlyLen >> 1 : h->dlyLen; }
}

}  // namespace olks::fir
