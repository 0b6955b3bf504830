// Exponential rules. Internal; nothing here is exported.
//
// Double (ownsExp_64f, ownsExp_32f64f): IEEE double steps in a fixed order under round to nearest with
// every exception masked and no flushing (the kernel loads that MXCSR for the call and restores the
// caller's word). Finite through 0x40862E42FEFA39EF (n = 1024 there), +Inf above; +0 at and below
// -709.7822265625. 2^k is applied in two exact halves, so a subnormal result is rounded once. Elements
// run from the last to the first, two per SSE2 block: widening in place (32f64f) is then safe.
//
// Single (ownsExp_32f): blocks of four (eight at AVX2, exp_blocks.hpp) from index 0 (Pade form, reciprocal estimate refined once, under
// the caller's rounding), the len mod 4 last ones by the library's exp in double. Finite through 0x42B17217 (2^n in
// two steps where n reaches 128), +Inf from 0x42B17218; +0 at and below -87.3365021. The block and the
// tail differ in the last bits, so the two are compared against e^x with a tolerance; Path::Scalar runs
// the block formula lane by lane (the same estimate instruction on one lane), so the paths store the
// same bits.
//
// 64-bit integers (ownsExp_64s_Sfs): 80-bit x87 steps at 64-bit precision, nearest, control word saved
// and restored; 2^(n - sf) is applied as one exact power, so no scale factor leaves a range.
#pragma once

#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/fpenv.hpp"
#include "math/exp_blocks.hpp"
#include "math/exp_tables.hpp"
#include "math/exp_wide.hpp"

namespace olks::math {

using detail::Path;

// ---- double ----------------------------------------------------------------------------------------

namespace exp64 {
inline double pow2(std::int64_t k) noexcept { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// e^x for |x| below the special threshold (or positive through kLastFinite).
inline double core(double x) noexcept {
  const double K = std::signbit(x) ? -Shifter : Shifter;
  const double t = x * Log2e + K;
  const double n = t - K;
  const auto k = static_cast<std::int64_t>(n);
  const double hi = x - n * Ln2Hi;
  const double lo = n * Ln2Lo;
  const double r = hi - lo;
  const double z = r * r;
  const double c = r - z * (P1 + z * (P2 + z * (P3 + z * (P4 + z * P5))));
  const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
  const std::int64_t k1 = k >> 1;  // both halves in [-512, 512]: the first product is exact
  return (y * pow2(k1)) * pow2(k - k1);
}

}  // namespace exp64

// The special-value answer of the double kernel, or false when x is computed.
inline bool exp64_special(double x, double& out) noexcept {
  const auto b = std::bit_cast<std::uint64_t>(x);
  const auto hx = static_cast<std::uint32_t>(b >> 32);
  if ((hx & 0x7FFFFFFFu) < exp64::kSpecialHigh) return false;
  if ((b & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull) {
    out = std::bit_cast<double>((b & 0x8000000000000000ull) | 0x7FF8000000000000ull);
  } else if (b >> 63) {
    out = 0.0;
  } else if (b > exp64::kLastFinite) {
    out = HUGE_VAL;
  } else {
    return false;
  }
  return true;
}

inline bool exp32f64f_special(float x, double& out) noexcept {
  const auto b = std::bit_cast<std::uint32_t>(x);
  if ((b & 0x7FFFFFFFu) < 0x44317218u) return false;
  if ((b & 0x7FFFFFFFu) > 0x7F800000u) out = std::bit_cast<double>((std::uint64_t{b >> 31} << 63) | 0x7FF8000000000000ull);
  else out = (b >> 31) ? 0.0 : HUGE_VAL;
  return true;
}

struct Exp64 {
  double operator()(double x) const noexcept {
    double s;
    return exp64_special(x, s) ? s : exp64::core(x);
  }
  double operator()(float x) const noexcept {
    double s;
    return exp32f64f_special(x, s) ? s : exp64::core(static_cast<double>(x));
  }
  // Two elements; the special ones are answered one by one after the block.
  template <class S>
  void sse2(const S* a, double* d) const noexcept {
    const __m128d x = exp64_load<detail::Level::Sse2>(a);
    // |x| at or above the special threshold, found on the high words (both forms: the widened x)
    const bool odd = exp64_odd<detail::Level::Sse2>(x);
    double s0 = 0, s1 = 0;
    bool sp0 = false, sp1 = false;
    if (odd) {
      sp0 = std::is_same_v<S, double> ? exp64_special(detail::load_at(a, 0), s0) : exp32f64f_special(static_cast<float>(detail::load_at(a, 0)), s0);
      sp1 = std::is_same_v<S, double> ? exp64_special(detail::load_at(a, 1), s1) : exp32f64f_special(static_cast<float>(detail::load_at(a, 1)), s1);
    }
    _mm_storeu_pd(d, exp64_core<detail::Level::Sse2>(x));
    if (sp0) detail::store_at(d, 0, s0);
    if (sp1) detail::store_at(d, 1, s1);
  }
};

// Back to front: d may start where a starts although d's elements are wider. The wider levels take
// registers without a special lane (exp_blocks.hpp; AVX-512 machines run the AVX2 ones), the SSE2 block
// the pair below where they stop.
template <Path P, class S, bool Wide>
inline void exp64_kernel(const S* a, double* d, std::ptrdiff_t n) noexcept {
  const detail::MxcsrScope env;
  _mm_setcsr(0x1F80);
  const Exp64 op;
  std::ptrdiff_t i = n;
  if constexpr (P == Path::Simd) {
    for (;;) {
      if constexpr (Wide) i -= exp64_down_blocks<detail::Level::Avx2>(a, d, i);
      if (i < 2) break;
      op.sse2(a + i - 2, d + i - 2);
      i -= 2;
    }
  }
  for (; i > 0; --i) detail::store_at(d, i - 1, op(detail::load_at(a, i - 1)));
}

template <Path P, class S>
inline void ownsExp_64f(const S* a, double* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  if (P == Path::Simd && lv != detail::Level::Sse2) exp64_kernel<P, S, true>(a, d, n);
  else exp64_kernel<P, S, false>(a, d, n);
}

// ---- single ----------------------------------------------------------------------------------------

namespace exp32 {
// One lane of exp32_step(), the reference of the blocks (the same estimate instruction on one lane).
inline float lane(float x) noexcept {
  const bool nan = x != x;
  if (nan || !(x < std::bit_cast<float>(kHigh))) return std::bit_cast<float>(nan ? kQNaNBits : kInfBits);
  if (x <= std::bit_cast<float>(kLow)) return 0.0f;
  const float K = Shifter;
  const float y = detail::opaque(x * Log2e) + K;
  const float nf = detail::opaque(y) - K;
  const std::int32_t n = static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(y) - kShifterBits);
  const std::int32_t big = n > 127 ? 1 : 0;
  const float scale1 = std::bit_cast<float>(static_cast<std::uint32_t>((n - big) << 23) + kOneBits);
  const float scale2 = big ? 2.0f : 1.0f;
  const float r = (x + nf * NegLn2Hi) + nf * Ln2Lo;
  const float w = r * r + 10.0f;
  const float A = 12.0f * w;
  const float B = r * (w + 50.0f);
  const float Pn = B + A, Q = A - B;
  const float q0 = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(Q)));
  const float q = (2.0f - Q * q0) * q0;
  return ((q * Pn) * scale1) * scale2;
}

inline float tail(float x) noexcept {
  const auto b = std::bit_cast<std::uint32_t>(x);
  if (static_cast<std::int32_t>(b) >= static_cast<std::int32_t>(kHigh))
    return std::bit_cast<float>((b & kAbsMask) > kInfBits ? kQNaNBits : kInfBits);
  if ((b >> 31) && (b & kAbsMask) >= (kLow & kAbsMask))
    return (b & kAbsMask) > kInfBits ? std::bit_cast<float>(kSignBit | kQNaNBits) : 0.0f;
  return static_cast<float>(detail::elem::exp(static_cast<double>(x)));
}
}  // namespace exp32

// The caller's invalid and underflow flags end clear; nothing else of the MXCSR changes. The wider
// levels take whole registers from index 0 and leave the rest to the SSE2 blocks; which block an element
// falls in never changes its bits.
template <Path P = Path::Simd>
inline void ownsExp_32f(const float* a, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    if (lv != detail::Level::Sse2 && n >= 8) i = exp32_blocks<detail::Level::Avx2>(a, d, n);
  }
  for (; i + 4 <= n; i += 4) {
    if constexpr (P == Path::Simd) exp32_step<detail::Level::Sse2>(a + i, d + i);
    else for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, exp32::lane(detail::load_at(a, i + j)));
  }
  for (; i < n; ++i) detail::store_at(d, i, exp32::tail(detail::load_at(a, i)));
  const std::uint32_t csr = _mm_getcsr();
  if (csr & 0x11u) _mm_setcsr(csr & 0xFFEEu);
}

// ---- integers --------------------------------------------------------------------------------------

// e^x * 2^-s exactly rounded and saturated, for scale factors whose 2^-s is not a double.
inline double exp_scaled_wide(double x, std::int64_t s) noexcept {
  const long double e = static_cast<long double>(x) * 1.4426950408889634073599246810018921L - static_cast<long double>(s);
  if (e > 80.0L) return HUGE_VAL;
  if (e < -80.0L) return 0.0;
  return static_cast<double>(exp2l(e));
}

// The 16- and 32-bit rule: tables for |s| <= its bound, else the double product.
template <class T>
struct ExpInt {
  static constexpr bool k16 = sizeof(T) == 2;
  static constexpr int kBound = k16 ? 16 : 31, kOff = k16 ? 12 : 22, kLast = k16 ? 24 : 44;
  static constexpr T kMax = k16 ? 32767 : INT32_MAX;
  const T* row = nullptr;  // table row of s, when there is one
  int lo = 0, hi = 0;      // argument range the row covers
  double scale = 0;        // general path: pow(2, -s); 0 with wide set when out of the double range
  bool wide = false;
  int s = 0;
  explicit ExpInt(int sf) noexcept : s(sf) {
    if (sf >= -kBound && sf <= kBound) {
      if constexpr (k16) row = kExpTable16s[sf + 16];
      else row = kExpTable32s[sf + 31];
      lo = sf >= 0 ? 0 : -kOff;
      hi = lo + kLast;
    } else {
      scale = std::pow(2.0, -static_cast<double>(sf));
      wide = scale == 0.0 || std::isinf(scale);
    }
  }
  T operator()(T x) const noexcept {
    if (row) return x > hi ? kMax : x < lo ? T{0} : row[x - lo];
    const double v = wide ? exp_scaled_wide(x, s) : detail::elem::exp(static_cast<double>(x)) * scale;
    if (v >= static_cast<double>(kMax)) return kMax;
    return static_cast<T>(std::floor(v + 0.5));
  }
};

namespace exp64s {
inline constexpr long double C0 = 0xB8AA3B295C17F0BBp-63L;
inline constexpr long double C1 = 0xB17217F7D1CF79ABp-64L;
inline constexpr long double C2 = 0x844E6EAF225F424Ep-76L;
inline constexpr long double C3 = 0xF83688665163F39Ep-69L;
inline constexpr long double C4 = 0xFFFFFFFFFFFFFFFEp-64L;
inline constexpr long double C5 = 0xC975B5E1B2FCFF1Ep-82L;
inline constexpr long double C6 = 0xA571CDA845B5FF3Ep-72L;
inline constexpr long double C7 = 0xE8B84CC43F039EE1p-66L;
inline constexpr long double C8 = 2.0L;
inline constexpr long double Shifter = 0x1.8p63L;

// One element under the kernel's control word. n is clamped: from 2^20 on every result saturates,
// below -2^20 every result is 0, whatever s is (|s| < 2^31).
inline std::int64_t one(std::int64_t x, std::int64_t s) noexcept {
  const long double X = detail::after_control_word(static_cast<long double>(x));
  const long double K = x < 0 ? -Shifter : Shifter;
  const long double n = (X * C0 + K) - K;
  const long double r = X - n * C1;
  const long double z = r * r;
  const long double P = (C2 * z + C3) * z + C4;
  const long double p = r * P;
  const long double Q = ((C5 * z + C6) * z + C7) * z + C8;
  const long double e = 1.0L + 2.0L * p / (Q - p);
  std::int64_t k = n > 0x1p40L ? (std::int64_t{1} << 40) : n < -0x1p40L ? -(std::int64_t{1} << 40)
                                                                        : static_cast<std::int64_t>(n);
  k -= s;
  if (k > (1 << 20)) return INT64_MAX;
  if (k < -(1 << 20)) return 0;
  const long double v = scalbnl(e, static_cast<int>(k));
  if (static_cast<double>(v) >= 0x1p63) return INT64_MAX;
  return llrintl(v);
}
}  // namespace exp64s

// The general 64-bit path: s is the scale factor itself (2^-s applied exactly inside).
inline void ownsExp_64s_Sfs(const std::int64_t* a, std::int64_t* d, std::ptrdiff_t n, int s) noexcept {
  const std::uint32_t saved = detail::ownsSetCtrlWordX87(0x033F, 0x0F3F);
  for (std::ptrdiff_t i = 0; i < n; ++i) detail::store_at(d, i, exp64s::one(detail::load_at(a, i), s));
  detail::ownsRestoreCtrlWordX87(saved);
}

// Scale factors 0, 1, -1 from the table.
inline std::int64_t exp64s_table(std::int64_t x, int s) noexcept {
  const auto& T = kExpTable64s;
  if (s == 0) return x > 44 ? INT64_MAX : x < 0 ? 0 : T[x];
  if (s == 1) return x > 44 ? INT64_MAX : x == 44 ? 6425800057179654138LL : x < 0 ? 0 : (T[x] + 1) >> 1;
  return x > 42 ? INT64_MAX : x == -1 ? 1 : x < -1 ? 0 : 2 * T[x];
}

}  // namespace olks::math
