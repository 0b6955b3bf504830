// Logarithm rules. Internal; nothing here is exported.
//
// Floating point (ownsLn_32f, ownsLn_64f32f, ownsLn_64f): blocks of four from the end of the vector
// (indices len-4..len-1, then len-8..len-5, ...; two at once at AVX2 where both are ordinary), the first len mod 4 elements one by one downwards.
// Specials are found on the bit pattern and answered with fixed patterns; the flag is set to 2 by each
// zero and to 4 by each element with the sign bit set, in descending index order, so it tells the kind
// of the lowest-indexed one. Blocks: the split x = m * 2^e with m in [0.7071, 1.4142) (subnormals
// normalised by integer steps) and a polynomial in s = (m - 1) / (m + 1). Single-precision blocks use a
// reciprocal estimate refined once, under the caller's MXCSR; the double kernels run under round to
// nearest with exceptions masked and no flushing (loaded for the call, the caller's MXCSR restored) and
// form the four reciprocals of a block from one division. The one-by-one elements take the library's log
// (core/detail/elem.hpp) in double, rounded to the destination. Path::Scalar runs the block formula lane by lane (the same
// estimate instruction on one lane), so both paths store the same bits.
//
// Integers: comparison trees over the thresholds of the nearest-integer logarithm for the scale
// factors that leave few results, the library's log and pow(2, -sf) (exact) otherwise.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/fpenv.hpp"
#include "math/ln_blocks.hpp"
#include "math/ln_wide.hpp"

namespace olks::math {

using detail::Path;

// ---- classification ----------------------------------------------------------------------------

// Patterns of the specials for float and double results.
template <class D> struct LnPat;
template <> struct LnPat<float> {
  static constexpr std::uint32_t kNegNan = 0xFFC00000u, kNegInf = 0xFF800000u, kNan = 0x7FC00000u;
};
template <> struct LnPat<double> {
  static constexpr std::uint64_t kNegNan = 0xFFF8000000000000ull, kNegInf = 0xFFF0000000000000ull,
                                 kNan = 0x7FF8000000000000ull;
};

template <class S> using bits_t = std::conditional_t<sizeof(S) == 4, std::uint32_t, std::uint64_t>;

// Sign bit set: 4; +0: 2; +Inf/positive NaN: 1 (no flag); positive finite: 0.
template <class S>
inline int ln_kind(S x) noexcept {
  const auto b = std::bit_cast<bits_t<S>>(x);
  constexpr int top = sizeof(S) * 8 - 1;
  constexpr bits_t<S> inf = sizeof(S) == 4 ? 0x7F800000u : 0x7FF0000000000000ull;
  if (b >> top) return 4;
  if (b == 0) return 2;
  if (b >= inf) return 1;
  return 0;
}

// The answer to a special in a block (block = true) or one by one.
template <class D, class S>
inline D ln_special(S x, int kind, bool block) noexcept {
  using P = LnPat<D>;
  if (kind == 4) return std::bit_cast<D>(P::kNegNan);
  if (kind == 2) return std::bit_cast<D>(P::kNegInf);
  if (x == x) return static_cast<D>(x);                            // +Inf
  if (block) return std::bit_cast<D>(P::kNan);
  return static_cast<D>(detail::quiet_nan(x));                     // the payload, quieted
}

// ---- blocks ------------------------------------------------------------------------------------

namespace ln32 {
inline float f(std::uint32_t b) noexcept { return std::bit_cast<float>(b); }

// Split of a positive finite pattern: m's pattern and e.
inline void split(std::uint32_t b, std::uint32_t& mb, std::int32_t& e) noexcept {
  std::int32_t E = static_cast<std::int32_t>(b >> 23);
  std::uint32_t M = b & 0x7FFFFFu;
  if (E == 0) {  // subnormal: M * 2^-149, the integer M converted exactly
    const auto y = std::bit_cast<std::uint32_t>(static_cast<float>(static_cast<std::int32_t>(M)));
    E = static_cast<std::int32_t>(y >> 23) - 149;
    M = y & 0x7FFFFFu;
  }
  if (M < 0x3504F2u) { mb = M | 0x3F800000u; e = E - 127; }
  else { mb = M | 0x3F000000u; e = E - 126; }
}

// One ordinary lane, the reference of the blocks (ln32_value).
inline float lane(float x) noexcept {
  std::uint32_t mb; std::int32_t e;
  split(std::bit_cast<std::uint32_t>(x), mb, e);
  const float m = detail::opaque(f(mb));
  const float b = m + 1.0f;
  const float r = _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(b)));
  const float r1 = r * (2.0f - b * r);
  const float s = r1 * (m - 1.0f);
  const float z = s * s;
  const float p = ((((C4 * z + C3) * z + C2) * z + C1) * z + C0) * s;
  return static_cast<float>(e) * Ln2 + p;
}

}  // namespace ln32

namespace ln64 {

// Split of a positive finite double (under the kernel's MXCSR: no flushing, so the subnormal scaling
// by 2^54 is exact).
inline double split(double x, double& e) noexcept {
  std::uint64_t b = std::bit_cast<std::uint64_t>(x);
  int adj = 0;
  if ((b >> 52) == 0) { b = std::bit_cast<std::uint64_t>(x * 0x1p54); adj = 54; }
  const auto hw = static_cast<std::uint32_t>(b >> 32);
  const std::uint32_t E = hw >> 20, Mh = hw & 0xFFFFFu;
  std::uint32_t mh; int ex;
  if (Mh < 0x6A09Eu) { mh = Mh | 0x3FF00000u; ex = static_cast<int>(E) - 1023; }
  else { mh = Mh | 0x3FE00000u; ex = static_cast<int>(E) - 1022; }
  e = static_cast<double>(ex - adj);
  return std::bit_cast<double>((std::uint64_t{mh} << 32) | (b & 0xFFFFFFFFull));
}

// The four reciprocals of b[0..3] from one division, in the kernel's order.
inline void reciprocals(const double* b, double* inv) noexcept {
  const double b01 = b[1] * b[0], b23 = b[2] * b[3];
  const double R = 1.0 / (b01 * b23);
  const double i23 = b01 * R, i01 = b23 * R;
  inv[0] = b[1] * i01; inv[1] = b[0] * i01; inv[3] = b[2] * i23; inv[2] = b[3] * i23;
}

// The SSE2 block of a group (ln_blocks.hpp), split one by one where a lane is subnormal.
template <bool To32, class D>
inline void group_sse2(const double* x, D* out) noexcept {
  __m128d m[2], e[2];
  if (!ln64_split4<detail::Level::Sse2>(x, m, e)) {
    double ms[4], es[4];
    for (int j = 0; j < 4; ++j) ms[j] = split(detail::load_at(x, j), es[j]);
    m[0] = _mm_loadu_pd(ms); m[1] = _mm_loadu_pd(ms + 2);
    e[0] = _mm_loadu_pd(es); e[1] = _mm_loadu_pd(es + 2);
  }
  ln64_finish<detail::Level::Sse2, To32>(m, e, out);
}

// Double in, single out.
struct To32 {
  static constexpr bool kTo32 = true;
  using D = float;
  static void group(const double* x, float* out) noexcept {
    double m[4], e[4], b[4], inv[4];
    for (int j = 0; j < 4; ++j) { m[j] = split(detail::load_at(x, j), e[j]); b[j] = m[j] + 1.0; }
    reciprocals(b, inv);
    for (int j = 0; j < 4; ++j) {
      const double s = (m[j] - 1.0) * inv[j];
      const double z = s * s;
      const double sf = static_cast<float>(s);
      const double p = C0 + z * (C1 + z * (C2 + z * (C3 + z * C4)));
      detail::store_at(out, j, static_cast<float>(p * sf + e[j] * Ln2));
    }
  }
  static void group2(const double* x, float* out) noexcept { group_sse2<true>(x, out); }
};

// Double in and out.
struct To64 {
  static constexpr bool kTo32 = false;
  using D = double;
  static void group(const double* x, double* out) noexcept {
    double m[4], e[4], b[4], inv[4], fm[4];
    for (int j = 0; j < 4; ++j) { m[j] = split(detail::load_at(x, j), e[j]); fm[j] = m[j] - 1.0; b[j] = m[j] + 1.0; }
    reciprocals(b, inv);
    for (int j = 0; j < 4; ++j) {
      const double hfsq = (fm[j] * fm[j]) * 0.5;
      const double s = fm[j] * inv[j];
      const double z = s * s;
      const double R = z * (Lg1 + z * (Lg2 + z * (Lg3 + z * (Lg4 + z * (Lg5 + z * (Lg6 + z * Lg7))))));
      const double t1 = hfsq + R, t2 = s * t1, t3 = t2 + e[j] * Ln2Lo, t4 = t3 - hfsq, t5 = t4 + fm[j];
      detail::store_at(out, j, t5 + e[j] * Ln2Hi);
    }
  }
  static void group2(const double* x, double* out) noexcept { group_sse2<false>(x, out); }
};
}  // namespace ln64

// Four positive finite elements (no special among them).
inline bool ordinary4(const float* a) noexcept { return ln32_ordinary<detail::Level::Sse2>(a); }
inline bool ordinary4(const double* a) noexcept { return ln64_ordinary<detail::Level::Sse2>(a); }

// The descending block/one-by-one order shared by the three kernels. block(a, r) fills r[0..3] for the
// four elements at a (special lanes ignored); wide(a, d, i), where a level has wider blocks, stores
// whole registers of ordinary elements below i and returns how many (they change no flag).
struct NoWide {
  template <class S, class D>
  std::ptrdiff_t operator()(const S*, D*, std::ptrdiff_t) const noexcept { return 0; }
};

template <class S, class D, class Block, class Wide = NoWide>
inline int ln_drive(const S* a, D* d, std::ptrdiff_t n, Block&& block, Wide&& wide = {}) noexcept {
  int flag = 0;
  std::ptrdiff_t i = n;
  for (;;) {
    i -= wide(a, d, i);
    if (i < 4) break;
    i -= 4;
    if (ordinary4(a + i)) {  // no special: the block's results as they stand, the flag unchanged
      block(a + i, d + i);
      continue;
    }
    D r[4];
    S x[4] = {detail::load_at(a, i), detail::load_at(a, i + 1), detail::load_at(a, i + 2), detail::load_at(a, i + 3)};
    int kinds[4];
    bool any = false;
    for (int j = 3; j >= 0; --j) {
      kinds[j] = ln_kind(x[j]);
      any |= kinds[j] != 0;
      if (kinds[j] == 4 || kinds[j] == 2) flag = kinds[j];
    }
    if (any) for (int j = 0; j < 4; ++j) if (kinds[j]) x[j] = S(2);  // placeholders
    block(x, r);
    for (int j = 0; j < 4; ++j) detail::store_at(d, i + j, kinds[j] ? ln_special<D>(detail::load_at(a, i + j) , kinds[j], true) : r[j]);
  }
  for (; i > 0; --i) {
    const S x = detail::load_at(a, i - 1);
    const int k = ln_kind(x);
    if (k == 4 || k == 2) flag = k;
    detail::store_at(d, i - 1, k ? ln_special<D>(x, k, false) : static_cast<D>(detail::elem::log(static_cast<double>(x))));
  }
  return flag;
}

// The wider levels take registers of eight ordinary elements (ln_blocks.hpp; AVX-512 machines run the
// AVX2 ones); any other block, and every block at SSE2, runs the four-lane body.
template <Path P = Path::Simd>
inline int ownsLn_32f(const float* a, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  const auto block = [](const float* x, float* r) {
    if constexpr (P == Path::Simd) _mm_storeu_ps(r, ln32_value<detail::Level::Sse2>(x));
    else for (int j = 0; j < 4; ++j) detail::store_at(r, j, ln32::lane(detail::load_at(x, j)));
  };
  if (P == Path::Simd && lv != detail::Level::Sse2)
    return ln_drive(a, d, n, block, [](const float* x, float* r, std::ptrdiff_t i) {
      return ln32_down_blocks<detail::Level::Avx2>(x, r, i);
    });
  return ln_drive(a, d, n, block);
}

// The wider levels take groups of four ordinary normal elements (ln_blocks.hpp; AVX-512 machines run the
// AVX2 ones); any other group, and every group at SSE2, runs the SSE2 block.
template <Path P, class K, class D>
inline int ln64_kernel(const double* a, D* d, std::ptrdiff_t n, detail::Level lv) noexcept {
  const detail::MxcsrScope env;
  _mm_setcsr(0x1F80);
  const auto block = [](const double* x, D* r) {
    if constexpr (P == Path::Simd) K::group2(x, r);
    else K::group(x, r);
  };
  if (P == Path::Simd && lv != detail::Level::Sse2)
    return ln_drive(a, d, n, block, [](const double* x, D* r, std::ptrdiff_t i) {
      return ln64_down_blocks<detail::Level::Avx2, K::kTo32>(x, r, i);
    });
  return ln_drive(a, d, n, block);
}
template <Path P = Path::Simd>
inline int ownsLn_64f32f(const double* a, float* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  return ln64_kernel<P, ln64::To32>(a, d, n, lv);
}
template <Path P = Path::Simd>
inline int ownsLn_64f(const double* a, double* d, std::ptrdiff_t n, detail::Level lv = detail::Level::Sse2) noexcept {
  return ln64_kernel<P, ln64::To64>(a, d, n, lv);
}

// ---- integers ----------------------------------------------------------------------------------

// T_j = floor(e^(j + 1/2)), j = 1..20.
inline constexpr std::int32_t kLnThresholds[20] = {
    4, 12, 33, 90, 244, 665, 1808, 4914, 13359, 36315, 98715, 268337, 729416, 1982759, 5389698,
    14650719, 39824784, 108254987, 294267566, 799902177};

// floor(10^((j + 1/2) / 10)), j = 0..92.
inline constexpr std::int32_t k10Log10Thresholds[93] = {
    1, 1, 1, 2, 2, 3, 4, 5, 7, 8, 11, 14, 17, 22, 28, 35, 44, 56, 70, 89, 112, 141, 177, 223, 281, 354,
    446, 562, 707, 891, 1122, 1412, 1778, 2238, 2818, 3548, 4466, 5623, 7079, 8912, 11220, 14125, 17782,
    22387, 28183, 35481, 44668, 56234, 70794, 89125, 112201, 141253, 177827, 223872, 281838, 354813,
    446683, 562341, 707945, 891250, 1122018, 1412537, 1778279, 2238721, 2818382, 3548133, 4466835,
    5623413, 7079457, 8912509, 11220184, 14125375, 17782794, 22387211, 28183829, 35481338, 44668359,
    56234132, 70794578, 89125093, 112201845, 141253754, 177827941, 223872113, 281838293, 354813389,
    446683592, 562341325, 707945784, 891250938, 1122018454, 1412537544, 1778279410};

// The number of thresholds below x (a binary comparison tree).
template <std::size_t N>
inline int count_below(const std::int32_t (&t)[N], std::int64_t x) noexcept {
  return static_cast<int>(std::lower_bound(t, t + N, x) - t);
}

// Nearest integer to ln x for x >= 2 (x = 1 gives 0).
inline int ln_round(std::int64_t x) noexcept { return x <= 1 ? 0 : 1 + count_below(kLnThresholds, x); }

// Status from the lowest-indexed non-positive element: 7 zero, 8 negative.
template <class T>
inline OlkStatus ln_status(const T* a, std::ptrdiff_t n) noexcept {
  for (std::ptrdiff_t i = 0; i < n; ++i)
    if (detail::load_at(a, i) <= 0) return detail::load_at(a, i) == 0 ? olkStatusLnZeroArgument : olkStatusLnNegativeArgument;
  return olkStatusNoError;
}

// 32-bit sources: the tree for sf >= 0, log(x) * 2^-sf + 0.5 truncated and saturated for sf < 0.
// tenlog selects 10 log10 (tree of 93 thresholds, 0.4342944819032518 * 10 * f).
template <class D>
struct LnInt32 {
  static constexpr double kMax = sizeof(D) == 2 ? 32767.0 : 2147483647.0;
  int sf; bool tenlog; double f = 0;
  LnInt32(int s, bool ten) noexcept : sf(s), tenlog(ten) {
    if (sf < 0) f = std::pow(2.0, -static_cast<double>(sf));
  }
  D operator()(std::int32_t x) const noexcept {
    if (x <= 1) return 0;
    if (sf >= 0) {
      const int k = tenlog ? count_below(k10Log10Thresholds, x) : ln_round(x);
      return static_cast<D>(sf >= 8 ? 0 : k >> sf);
    }
    const double v = tenlog ? detail::elem::log(static_cast<double>(x)) * 0.4342944819032518 * 10.0 * f + 0.5
                            : detail::elem::log(static_cast<double>(x)) * f + 0.5;
    return v > kMax ? static_cast<D>(kMax) : static_cast<D>(static_cast<std::int64_t>(v));
  }
};

// 16-bit sources, per scale factor.
struct LnInt16 {
  int sf; double f = 0;
  explicit LnInt16(int s) noexcept : sf(s) {
    if (sf <= -2 && sf >= -13) f = std::pow(2.0, -static_cast<double>(sf));
  }
  static int first_at(std::int32_t x, std::initializer_list<std::int32_t> from) noexcept {
    int k = 0;
    for (const std::int32_t t : from) k += x >= t;
    return k;
  }
  Olk16s operator()(Olk16s xs) const noexcept {
    const std::int32_t x = xs;
    if (x <= 1) return 0;
    switch (sf) {
      case 4: return static_cast<Olk16s>(x >= 2981);
      case 3: return static_cast<Olk16s>(x >= 55);
      case 2: return static_cast<Olk16s>(first_at(x, {8, 404, 22027}));
      case 1: return static_cast<Olk16s>(first_at(x, {3, 21, 149, 1097, 8104}));
      case 0: return static_cast<Olk16s>(ln_round(x));
      case -1: {
        if (x <= 181) return static_cast<Olk16s>(ln_round(x * x));
        static constexpr int add[9] = {0, 1, 3, 4, 6, 7, 8, 10, 11};
        int k = 0;
        std::int32_t y = x;
        while (y > 181) { y = x >> ++k; }
        return static_cast<Olk16s>(ln_round(y * y) + add[k]);
      }
      case -14: {
        static constexpr Olk16s t[8] = {0, 0, 11357, 18000, 22713, 26369, 29356, 31882};
        return x >= 8 ? Olk16s{32767} : t[x];
      }
      case -15: return x == 2 ? Olk16s{22713} : Olk16s{32767};
      default: break;
    }
    if (sf >= 5) return 0;
    if (sf <= -16) return 32767;
    const double v = detail::elem::log(static_cast<double>(x)) * f + 0.5;
    return v > 32767.0 ? Olk16s{32767} : static_cast<Olk16s>(static_cast<std::int32_t>(v));
  }
};

// ---- sums of logarithms --------------------------------------------------------------------------

// The sum in blocks of 1024: mantissas multiplied, exponents added, one log per block. Stops at the
// first special element and returns its status with its special value in out.
template <class S, class R>
inline OlkStatus sum_ln(const S* a, std::ptrdiff_t n, R& out) noexcept {
  constexpr double kLn2 = 0.6931471805599453;
  double P = 1.0, E = 0.0, Sacc = 0.0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const S x = detail::load_at(a, i);
    if constexpr (std::is_integral_v<S>) {
      if (x <= 0) { out = 0; return x < 0 ? olkStatusLnNegativeArgument : olkStatusLnZeroArgument; }
    } else {
      const int k = ln_kind(x);
      if (k == 4) { out = std::bit_cast<R>(LnPat<R>::kNegNan); return olkStatusLnNegativeArgument; }
      if (k == 1 && x != x) { out = std::bit_cast<R>(LnPat<R>::kNan); return olkStatusNoError; }
      if (k == 2) { out = -static_cast<R>(HUGE_VAL); return olkStatusLnZeroArgument; }
    }
    int e;
    P *= std::frexp(static_cast<double>(x), &e);
    E += e;
    if ((i + 1) % 1024 == 0) { Sacc = detail::elem::log(P) + Sacc + E * kLn2; P = 1.0; E = 0.0; }
  }
  out = static_cast<R>(detail::elem::log(P) + Sacc + E * kLn2);
  return olkStatusNoError;
}

}  // namespace olks::math
