// Conversions between integer and floating-point types, between integer widths and between precisions.
//
// Integer -> floating point: exact, except that 32s -> 32f rounds by the caller's MXCSR. The scaled
// forms multiply by an exact power of two whose exponent the entry clamps so that every product is
// finite and normal, hence exact.
// Floating point -> integer: the whole call runs under the rounding rndMode asks for (1: nearest-even,
// any other value: toward zero) and the caller's MXCSR is loaded back before return. Single precision:
// p = x * ownsScaleFactor_32f(s), clamped by min/max written so that a NaN p gives the bound, converted
// with the 32-bit instruction (out of range: -2^31) and saturated; 32s decides positive overflow from
// the source's bits against a threshold built by the same halving/doubling steps as the factor.
// Double precision: the exact value x * 2^-s (one or two multiplications by powers of two, never a
// rounding that matters), clamped above, converted; NaN gives -2^31.
// Widths: sign extension, saturation, half-to-even scaled narrowing. 64f -> 32f clamps to the finite
// single range first (NaN -> -FLT_MAX), then rounds by the caller's MXCSR.
// The caller's FTZ and DAZ bits stay in force everywhere, the double-precision paths included.
// Drivers: heads until the destination is 16-byte aligned, blocks of one 16-byte source load (or of
// one 16-byte store for the narrowing forms), scalar tail; every path stores the same bits. Buffers
// at addresses that are not a multiple of their element size run one element at a time. The blocks of
// integer -> floating point, single -> integer and the precision conversions are written once for
// every level (convert_blocks.hpp); the AVX2 and AVX-512 ones (convert_wide.hpp) run from the 64-byte
// boundary of the destination.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <olks/types.h>

#include "core/convert_blocks.hpp"
#include "core/convert_wide.hpp"
#include "core/detail/simd.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/drive_unaligned.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/sat.hpp"

namespace olks::core {

using detail::Path;

inline std::int32_t f32_bits(float x) noexcept {
  std::int32_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Every conversion takes its buffers at any address, as callers may hand a vector at an address that is
// not a multiple of its element size. The scalar path is the ascending element loop through byte
// accesses; the SIMD path runs blocks wherever both buffers are element-aligned and the element order
// does not decide the result, at the processor's level.
template <Path P, class Op, class S, class D>
inline void drive(const Op& op, const S* a, D* d, std::ptrdiff_t n, bool ascending = false) noexcept {
  if constexpr (P == Path::Scalar) detail::drive_unary_ascending(op, a, d, n);
  else detail::drive_unary_any_best(op, a, d, n, ascending);
}

// 2^k from its exponent bits, -1022 <= k <= 1023.
inline double pow2_64f(int k) noexcept {
  const std::uint64_t b = static_cast<std::uint64_t>(1023 + k) << 52;
  double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

using SseInts = detail::simdi<detail::Level::Sse2>;
constexpr auto kSse2 = detail::Level::Sse2;

// ---- integer -> floating point ----------------------------------------------------------------------

// x converted (32s -> 32f rounds by the caller's MXCSR, all others are exact), times the exact factor f
// (1 for the plain forms). The entry's clamps keep the product finite and normal.
template <class S, class D>
struct IntToFp {
  static constexpr int kLanes = 16 / sizeof(S), kMinSimd = kLanes;
  D f;

  D operator()(S x) const noexcept {
    if constexpr (std::is_same_v<D, float>) {
      const __m128 v = _mm_cvtsi32_ss(_mm_setzero_ps(), static_cast<std::int32_t>(x));
      return _mm_cvtss_f32(_mm_mul_ss(v, _mm_set_ss(f)));
    } else {
      return _mm_cvtsd_f64(_mm_mul_sd(_mm_cvtsi32_sd(_mm_setzero_pd(), static_cast<std::int32_t>(x)),
                                      _mm_set_sd(f)));
    }
  }

  void sse2(const S* a, D* d) const noexcept { int_to_fp_steps<kSse2>(a, f, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const S* a, D* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return int_to_fp_blocks<decltype(L)::value>(a, f, d, n); });
  }
};

// The exact factor 2^-s of a scaled form, s clamped into [lo, hi] (no scale factor is rejected).
inline float factor_32f(int s, int lo, int hi) noexcept {
  return _mm_cvtss_f32(detail::ownsScaleFactor_32f(std::clamp(s, lo, hi)));
}
inline double factor_64f(int s, int lo, int hi) noexcept { return pow2_64f(-std::clamp(s, lo, hi)); }

// ---- single precision -> integer ----------------------------------------------------------------------

// Runs inside the rounding mode set by ownsConvert_32f_Sfs. f: the factor in all lanes; t: the bits of
// the 32s threshold (largest float below 2^31, times 2^s by the factor's steps) in all lanes.
template <class D>
struct F32ToInt {
  static constexpr int kLanes = 16 / sizeof(D), kMinSimd = kLanes;
  __m128 f;
  __m128i t;

  D operator()(float x) const noexcept {
    const __m128 p = _mm_mul_ss(_mm_set_ss(x), f);
    if constexpr (std::is_same_v<D, std::uint16_t>) {
      const std::int32_t n = _mm_cvtss_si32(_mm_max_ss(p, _mm_setzero_ps()));
      return n == std::numeric_limits<std::int32_t>::min() ? D{65535} : detail::saturate<D>(n);
    } else if constexpr (std::is_same_v<D, std::int32_t>) {
      const std::int32_t n = _mm_cvtss_si32(p), xb = f32_bits(x);
      return xb > _mm_cvtsi128_si32(t) || xb == kPosInf ? std::numeric_limits<std::int32_t>::max() : n;
    } else {
      const float hi = static_cast<float>(std::numeric_limits<D>::max());
      return detail::saturate<D>(_mm_cvtss_si32(_mm_min_ss(p, _mm_set_ss(hi))));
    }
  }

  void sse2(const float* a, D* d) const noexcept { f32_to_int_steps<kSse2>(a, f, t, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const float* a, D* d, std::ptrdiff_t n) const noexcept {
    const float fs = _mm_cvtss_f32(f);
    const std::int32_t ts = _mm_cvtsi128_si32(t);
    return detail::on_wide_level(l, [&](auto L) { return f32_to_int_blocks<decltype(L)::value>(a, fs, ts, d, n); });
  }
};

// 2147483520 (the largest float below 2^31) doubled for each halving of the factor and halved for
// each doubling, under the rounding and flush settings in force. After 300 steps it no longer changes
// (+Inf or the largest float going up, 0 going down), so longer loops are cut there.
inline float threshold_32s(int s) noexcept {
  float t = detail::opaque(0x1.fffffep30f);
  const int steps = std::min(s < 0 ? -static_cast<std::int64_t>(s) : std::int64_t{s}, std::int64_t{300});
  for (int i = 0; i < steps; ++i) t = detail::opaque(s > 0 ? t + t : t * 0.5f);
  return t;
}

// The kernels of 32f -> 8s, 8u, 16s, 16u and 32s, one per destination type.
template <class D, Path P = Path::Simd>
inline void ownsConvert_32f_Sfs(const float* s, D* d, std::ptrdiff_t n, int rndMode, int scaleFactor) noexcept {
  const std::uint32_t saved = detail::ownsSetRndModeSSE(rndMode);
  F32ToInt<D> op{detail::ownsScaleFactor_32f(scaleFactor), _mm_setzero_si128()};
  if constexpr (std::is_same_v<D, std::int32_t>) op.t = _mm_set1_epi32(f32_bits(threshold_32s(scaleFactor)));
  drive<P>(op, s, d, n);
  detail::ownsRestoreModeSSE(saved);
}

// ---- double precision -> 32-bit integer ---------------------------------------------------------------

// p = (x * f1) * f2 equals x * 2^-s exactly wherever the result can be nonzero; then min(2147483647, p)
// (a NaN p stays NaN and converts to -2^31, as does every negative overflow).
struct F64ToInt32 {
  static constexpr int kLanes = 4, kMinSimd = kLanes;
  double f1, f2;

  std::int32_t operator()(double x) const noexcept {
    const __m128d p = _mm_mul_sd(_mm_mul_sd(_mm_set_sd(x), _mm_set_sd(f1)), _mm_set_sd(f2));
    return _mm_cvtsd_si32(_mm_min_sd(_mm_set_sd(2147483647.0), p));
  }

  void sse2(const double* a, std::int32_t* d) const noexcept {
    const __m128d g1 = _mm_set1_pd(f1), g2 = _mm_set1_pd(f2), hi = _mm_set1_pd(2147483647.0);
    const __m128d p0 = _mm_mul_pd(_mm_mul_pd(_mm_loadu_pd(a), g1), g2);
    const __m128d p1 = _mm_mul_pd(_mm_mul_pd(_mm_loadu_pd(a + 2), g1), g2);
    const __m128i n0 = _mm_cvtpd_epi32(_mm_min_pd(hi, p0)), n1 = _mm_cvtpd_epi32(_mm_min_pd(hi, p1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi64(n0, n1));
  }

  // The factor 2^-s split in two exact powers of two. Past |s| of 1022 the product is formed in two
  // steps so that it never passes through a rounded or flushed value that could still convert to
  // nonzero; s is cut where the result no longer changes (every finite x gives 0 above 1100, every
  // nonzero x saturates below -1110). From |s| = 16383 on the factor is what the wide-exponent format
  // makes of it: 0 going down; going up +Inf (nearest) or its largest finite value (toward zero), which
  // saturates every nonzero x.
  static F64ToInt32 for_scale(int s, int rndMode) noexcept {
    if (s >= 16383) return {0.0, 1.0};
    if (s <= -16383) {
      if (rndMode == 1) return {std::numeric_limits<double>::infinity(), 1.0};
      return {pow2_64f(1022), std::numeric_limits<double>::max()};
    }
    if (s > 1022) return {pow2_64f(-1022), pow2_64f(1022 - std::min(s, 1100))};
    if (s < -1022) return {pow2_64f(1022), pow2_64f(std::min(-s, 1110) - 1022)};
    return {pow2_64f(-s), 1.0};
  }
};

template <Path P = Path::Simd>
inline void ownsConvert_64f32s_Sfs(const Olk64f* s, Olk32s* d, std::ptrdiff_t n, int rndMode,
                                   int scaleFactor) noexcept {
  const std::uint32_t saved = detail::ownsSetRndModeSSE(rndMode);
  drive<P>(F64ToInt32::for_scale(scaleFactor, rndMode), s, d, n);
  detail::ownsRestoreModeSSE(saved);
}

// ---- precision ----------------------------------------------------------------------------------------

// Exact; a signalling NaN comes out quiet (the conversion instruction quiets it).
struct F32ToF64 {
  static constexpr int kLanes = 4, kMinSimd = kLanes;
  double operator()(float x) const noexcept {
    return _mm_cvtsd_f64(_mm_cvtss_sd(_mm_setzero_pd(), _mm_set_ss(x)));
  }
  void sse2(const float* a, double* d) const noexcept { f32_to_f64_steps<kSse2>(a, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const float* a, double* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return f32_to_f64_blocks<decltype(L)::value>(a, d, n); });
  }
};

// max(x, -FLT_MAX) first, so a NaN gives -FLT_MAX; then min(., FLT_MAX); then one rounding to single
// by the caller's MXCSR.
struct F64ToF32 {
  static constexpr int kLanes = 4, kMinSimd = kLanes;
  static constexpr double kMax = std::numeric_limits<float>::max();

  float operator()(double x) const noexcept {
    const __m128d c = _mm_min_sd(_mm_max_sd(_mm_set_sd(x), _mm_set_sd(-kMax)), _mm_set_sd(kMax));
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), c));
  }
  // The blocks round first and clamp the singles (convert_blocks.hpp says why that is the same).
  void sse2(const double* a, float* d) const noexcept { f64_to_f32_steps<kSse2>(a, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const double* a, float* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return f64_to_f32_blocks<decltype(L)::value>(a, d, n); });
  }
};

// ---- integer widths -----------------------------------------------------------------------------------

// Sign extension, 8s -> 16s and 16s -> 32s.
template <class S, class D>
struct Widen {
  static constexpr int kLanes = 16 / sizeof(S), kMinSimd = kLanes;
  D operator()(S x) const noexcept { return x; }
  void sse2(const S* a, D* d) const noexcept {
    const __m128i x = SseInts::load(a);
    SseInts::store(d, SseInts::widen_lo<S>(x));
    SseInts::store(d + kLanes / 2, SseInts::widen_hi<S>(x));
  }
};

// 32s -> 16s: x * 2^-s, half to even for s > 0 (the entry cuts s at 31), exact shift for s < 0, then
// saturated; s = 0 is plain saturation.
struct Narrow32s16s {
  static constexpr int kLanes = 8, kMinSimd = kLanes;
  int s = 0;

  std::int16_t operator()(std::int32_t x) const noexcept {
    return detail::scaled<std::int16_t>(std::int64_t{x}, s);
  }

  __m128i scale4(__m128i x) const noexcept {
    if (s > 0) {
      // q = floor(x / 2^s), r = x mod 2^s (0 <= r < 2^31); q + 1 when r > half or r == half and q odd.
      const __m128i cnt = _mm_cvtsi32_si128(s);
      const __m128i q = _mm_sra_epi32(x, cnt);
      const __m128i r = _mm_and_si128(x, _mm_set1_epi32(static_cast<std::int32_t>((std::uint32_t{1} << s) - 1)));
      const __m128i half = _mm_set1_epi32(static_cast<std::int32_t>(std::uint32_t{1} << (s - 1)));
      const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(q, _mm_set1_epi32(1)), _mm_set1_epi32(1));
      const __m128i up = _mm_or_si128(_mm_cmpgt_epi32(r, half), _mm_and_si128(_mm_cmpeq_epi32(r, half), odd));
      return _mm_sub_epi32(q, up);
    }
    if (s < 0) {
      // Every shift past 15 saturates the same nonzero values as 15 does.
      const int k = s < -15 ? 15 : -s;
      const __m128i gt = _mm_cmpgt_epi32(x, _mm_set1_epi32(32767 >> k));
      const __m128i lt = _mm_cmplt_epi32(x, _mm_set1_epi32(-32768 >> k));
      const __m128i v = _mm_andnot_si128(_mm_or_si128(gt, lt), _mm_sll_epi32(x, _mm_cvtsi32_si128(k)));
      return _mm_or_si128(v, _mm_or_si128(_mm_and_si128(gt, _mm_set1_epi32(32767)),
                                          _mm_and_si128(lt, _mm_set1_epi32(-32768))));
    }
    return x;
  }

  void sse2(const std::int32_t* a, std::int16_t* d) const noexcept {
    const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packs_epi32(scale4(x0), scale4(x1)));
  }
};

// Element-wise, with the result of one element at a time in ascending order (each read just before
// its result is written) whenever the buffers touch or overlap, both ends included. A narrowing whose
// destination starts at or below its source never overwrites a source element before reading it, in
// any block order that loads a block before storing it, so it keeps the blocks.
template <Path P, class Op, class S, class D>
inline void drive_ascending(const Op& op, const S* a, D* d, std::ptrdiff_t n) noexcept {
  const auto un = static_cast<std::uint64_t>(n);
  const bool touch = detail::ranges_meet(a, sizeof(S) * un, d, sizeof(D) * un);
  const bool down = reinterpret_cast<std::uintptr_t>(d) <= reinterpret_cast<std::uintptr_t>(a);
  drive<P>(op, a, d, n, touch && !(sizeof(D) <= sizeof(S) && down));
}

}  // namespace olks::core
