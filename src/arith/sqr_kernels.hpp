// Squares: scaled integer squares (8u, 16u, 16s, 16sc) and floating-point squares (32f, 64f, 32fc, 64fc).
//
// Integer squares store the scaled-integer rule applied to the exact square (16sc: re*re - im*im and
// 2*re*im, each part on its own) for every scale factor; above the zero bound that is 0, below the
// saturation bound the sign result. The blocks reach the same bits by two facts about squares: a tie
// needs an odd scale factor and always goes down, so rounding to nearest-even is floor((r + c) / 2^s)
// with c = 2^(s-1) - (s odd); and RNE(2p / 2^s) = RNE(p / 2^(s-1)), which keeps 2*re*im (up to 2^31)
// inside 32-bit lanes. Floating point: x*x under the caller's MXCSR. The complex single-precision square
// has two forms, factored ((re+im)(re-im), (re+re)im) and direct (re*re - im*im, re*im + re*im); the
// in-place call picks by the vector's address (see sqr_32fc_inplace). The complex double square runs on
// the x87 with 53-bit significands and its wide exponent: only the stored parts are brought into the
// double range, so (1e308, 1e308) gives (0, +Inf). NaN payloads of the float forms are not fixed.
// The blocks of the float squares (not the complex double one) and of the 16s scaled square are written
// once for every level (unary_blocks.hpp, words_blocks.hpp); the AVX2 and AVX-512 ones (unary_wide.hpp,
// words_wide.hpp) run by the level drivers.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/lanes.hpp"
#include "core/detail/sat.hpp"
#include "arith/unary_blocks.hpp"
#include "arith/unary_wide.hpp"
#include "arith/words_wide.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/sat_sse2.hpp"

namespace olks::arith {

using detail::Path;

using detail::loadu;
using detail::storeu;

// ---- integer squares ---------------------------------------------------------------------------------

// The scale of four unsigned squares (at most 0xFFFE0001) to values in [0, M], for every scale factor.
class SquareScaleU32 {
 public:
  SquareScaleU32(int s, std::uint32_t m) noexcept : max_(_mm_set1_epi32(static_cast<int>(m))) {
    if (s == 0) {
      mode_ = kSat;
    } else if (s > 32) {
      mode_ = kZero;
    } else if (s > 0) {
      mode_ = kRight;
      cst_ = _mm_set1_epi32(static_cast<int>((std::uint32_t{1} << (s - 1)) - static_cast<std::uint32_t>(s & 1)));
      carry_ = _mm_set1_epi32(static_cast<int>(s == 32 ? 1u : std::uint32_t{1} << (32 - s)));
      cnt_ = _mm_cvtsi32_si128(s);
    } else {
      mode_ = kLeft;
      const std::int64_t n = -static_cast<std::int64_t>(s);
      thr_ = _mm_set1_epi32(static_cast<int>(n >= 32 ? 0u : m >> n));
      cnt_ = _mm_cvtsi32_si128(static_cast<int>(n >= 32 ? 32 : n));  // a count of 32 or more shifts out all
    }
  }

  __m128i operator()(__m128i r) const noexcept {
    const __m128i sb = _mm_set1_epi32(static_cast<int>(0x80000000u));
    __m128i v = r;
    switch (mode_) {
      case kZero: return _mm_setzero_si128();
      case kSat: break;
      case kRight: {
        const __m128i sum = _mm_add_epi32(r, cst_);
        const __m128i carry = _mm_cmpgt_epi32(_mm_xor_si128(r, sb), _mm_xor_si128(sum, sb));
        v = _mm_or_si128(_mm_srl_epi32(sum, cnt_), _mm_and_si128(carry, carry_));
        break;
      }
      case kLeft: {
        const __m128i big = _mm_cmpgt_epi32(_mm_xor_si128(r, sb), _mm_xor_si128(thr_, sb));
        return _mm_or_si128(_mm_andnot_si128(big, _mm_sll_epi32(r, cnt_)), _mm_and_si128(big, max_));
      }
    }
    const __m128i big = _mm_cmpgt_epi32(_mm_xor_si128(v, sb), _mm_xor_si128(max_, sb));
    return _mm_or_si128(_mm_andnot_si128(big, v), _mm_and_si128(big, max_));
  }

 private:
  enum Mode { kSat, kRight, kLeft, kZero } mode_;
  __m128i max_, cst_ = _mm_setzero_si128(), carry_ = _mm_setzero_si128(), thr_ = _mm_setzero_si128(),
          cnt_ = _mm_setzero_si128();
};

template <class T>
struct SqrSfs {
  static_assert(std::is_same_v<T, Olk8u> || std::is_same_v<T, Olk16u> || std::is_same_v<T, Olk16s>);
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = kLanes;
  int s;
  SquareScaleU32 scale;
  explicit SqrSfs(int sf) noexcept : s(sf), scale(sf, std::numeric_limits<T>::max()) {}

  T operator()(T x) const noexcept { return detail::scaled<T>(std::int64_t{x} * x, s); }

  void sse2(const T* a, T* d) const noexcept {
    const __m128i x = loadu(a), z = _mm_setzero_si128();
    if constexpr (std::is_same_v<T, Olk8u>) {
      const __m128i sl = _mm_unpacklo_epi8(x, z), sh = _mm_unpackhi_epi8(x, z);
      const __m128i ql = _mm_mullo_epi16(sl, sl), qh = _mm_mullo_epi16(sh, sh);  // exact, at most 65025
      const __m128i v0 = scale(_mm_unpacklo_epi16(ql, z)), v1 = scale(_mm_unpackhi_epi16(ql, z));
      const __m128i v2 = scale(_mm_unpacklo_epi16(qh, z)), v3 = scale(_mm_unpackhi_epi16(qh, z));
      storeu(d, _mm_packus_epi16(_mm_packs_epi32(v0, v1), _mm_packs_epi32(v2, v3)));
    } else {
      const __m128i lo = _mm_mullo_epi16(x, x);
      const __m128i hi = std::is_same_v<T, Olk16u> ? _mm_mulhi_epu16(x, x) : _mm_mulhi_epi16(x, x);
      const __m128i v0 = scale(_mm_unpacklo_epi16(lo, hi)), v1 = scale(_mm_unpackhi_epi16(lo, hi));
      if constexpr (std::is_same_v<T, Olk16s>) {
        storeu(d, _mm_packs_epi32(v0, v1));
      } else {  // values up to 65535: biased into the signed range for the pack, then back
        const __m128i b32 = _mm_set1_epi32(32768), b16 = _mm_set1_epi16(static_cast<short>(0x8000));
        storeu(d, _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(v0, b32), _mm_sub_epi32(v1, b32)), b16));
      }
    }
  }
  // 16s: the rule of the 16-bit product x * x (words_wide.hpp), whose blocks take s up to 30.
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept
    requires std::is_same_v<T, Olk16s> {
    if (s > 30) return 0;
    return detail::on_wide_level(l, [&](auto L) { return mul_words_blocks<decltype(L)::value>({a, 0}, {a, 0}, d, n, s); });
  }
};

// Four 32-bit lanes saturated to the 16-bit range, sign-extended back to 32 bits.
inline __m128i sat16_32(__m128i v) noexcept {
  const __m128i p = _mm_packs_epi32(v, v);
  return _mm_srai_epi32(_mm_unpacklo_epi16(p, p), 16);
}

struct SqrSfs16sc {
  static constexpr int kLanes = 4, kMinSimd = 4;
  int s;

  Olk16sc operator()(Olk16sc x) const noexcept {
    const std::int64_t re = x.re, im = x.im;
    return {detail::scaled<Olk16s>(re * re - im * im, s), detail::scaled<Olk16s>(2 * re * im, s)};
  }

  void sse2(const Olk16sc* a, Olk16sc* d) const noexcept {
    if (s > 31) { storeu(d, _mm_setzero_si128()); return; }
    const __m128i x = loadu(a);
    const __m128i im_only = _mm_and_si128(x, _mm_set1_epi32(static_cast<int>(0xFFFF0000u)));
    const __m128i im2 = _mm_madd_epi16(im_only, im_only);
    // re*re + im*im wraps to -2^31 for (-32768, -32768); taking im*im off twice gives the exact t.
    const __m128i t = _mm_sub_epi32(_mm_sub_epi32(_mm_madd_epi16(x, x), im2), im2);
    const __m128i p = _mm_madd_epi16(x, _mm_srli_epi32(x, 16));  // re*im + im*0
    __m128i vr, vi;
    if (s == 0) {
      vr = t;
      const __m128i ps = sat16_32(p);
      vi = _mm_add_epi32(ps, ps);
    } else if (s > 0) {
      vr = detail::shr_rne_epi32(t, detail::lane_shift_32(s));
      vi = s == 1 ? p : detail::shr_rne_epi32(p, detail::lane_shift_32(s - 1));
    } else {  // from a shift of 15 on every nonzero part saturates, so deeper scales shift by 15
      const __m128i cnt = _mm_cvtsi32_si128(s < -15 ? 15 : -s);
      const __m128i ps = sat16_32(p);
      vr = _mm_sll_epi32(sat16_32(t), cnt);
      vi = _mm_sll_epi32(sat16_32(_mm_add_epi32(ps, ps)), cnt);
    }
    const __m128i parts = _mm_packs_epi32(vr, vi);  // re0..re3 im0..im3
    storeu(d, _mm_unpacklo_epi16(parts, _mm_srli_si128(parts, 8)));
  }
};

template <Path P, class T>
inline void sqr_sfs(const T* a, T* d, std::ptrdiff_t n, int s) noexcept {
  if constexpr (std::is_same_v<T, Olk16sc>) detail::drive_unary<P>(SqrSfs16sc{s}, a, d, n);
  else if constexpr (P == Path::Simd) detail::drive_unary_best(SqrSfs<T>{s}, a, d, n);
  else detail::drive_unary<P>(SqrSfs<T>{s}, a, d, n);
}

// ---- floating-point squares -----------------------------------------------------------------------------

template <class T>
struct SqrF {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = kLanes;
  T operator()(T x) const noexcept { return x * x; }
  void sse2(const T* a, T* d) const noexcept { sqr_steps<detail::Level::Sse2>(a, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return sqr_blocks<decltype(L)::value, T>(a, d, n); });
  }
};

struct Sqr32fcFactored {
  static constexpr int kLanes = 2, kMinSimd = 2;
  Olk32fc operator()(Olk32fc x) const noexcept { return {(x.re + x.im) * (x.re - x.im), (x.re + x.re) * x.im}; }
  void sse2(const Olk32fc* a, Olk32fc* d) const noexcept { sqr32fc_steps<detail::Level::Sse2, true>(a, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return sqr32fc_blocks<decltype(L)::value, true>(a, d, n); });
  }
};

struct Sqr32fcDirect {
  static constexpr int kLanes = 2, kMinSimd = 2;
  Olk32fc operator()(Olk32fc x) const noexcept {
    const float ri = x.re * x.im;
    return {x.re * x.re - x.im * x.im, ri + ri};
  }
  void sse2(const Olk32fc* a, Olk32fc* d) const noexcept { sqr32fc_steps<detail::Level::Sse2, false>(a, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return sqr32fc_blocks<decltype(L)::value, false>(a, d, n); });
  }
};

// In place: a vector not on an 8-byte boundary gets the factored form throughout. Otherwise the
// factored form up to the first 32-byte boundary (0 to 3 elements), the direct form on every whole group
// of four after it, the factored form on the last 0 to 3 elements.
template <Path P>
inline void sqr_32fc_inplace(Olk32fc* p, std::ptrdiff_t n) noexcept {
  const auto addr = reinterpret_cast<std::uintptr_t>(p);
  if (addr % 8 != 0) {
    detail::drive_unary<P>(Sqr32fcFactored{}, p, p, n);
    return;
  }
  std::ptrdiff_t head = static_cast<std::ptrdiff_t>((32 - addr % 32) % 32 / 8);
  if (head > n) head = n;
  detail::drive_unary<P>(Sqr32fcFactored{}, p, p, head);
  const std::ptrdiff_t body = (n - head) / 4 * 4;
  if constexpr (P == Path::Simd) detail::drive_unary_best(Sqr32fcDirect{}, p + head, p + head, body);
  else detail::drive_unary<P>(Sqr32fcDirect{}, p + head, p + head, body);
  detail::drive_unary<P>(Sqr32fcFactored{}, p + head + body, p + head + body, n - head - body);
}

// Runs inside an X87Precision53 scope: every operation rounds to 53 bits in the x87's exponent range.
struct Sqr64fc {
  Olk64fc operator()(Olk64fc x) const noexcept {
    const long double re = x.re, im = x.im;
    const long double p = re * im;
    return {static_cast<double>((re + im) * (re - im)), static_cast<double>(p + p)};
  }
};

inline void sqr_64fc(const Olk64fc* a, Olk64fc* d, std::ptrdiff_t n) noexcept {
  const detail::X87Precision53 precision;
  detail::drive_unary<Path::Scalar>(Sqr64fc{}, a, d, n);
}

}  // namespace olks::arith
