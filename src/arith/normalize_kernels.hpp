// Normalisation: (x - vSub) / vDiv as a product with the reciprocal of vDiv.
//
// Single precision: r = 1/vDiv in single precision; every whole group of eight elements from the start
// gets (x - vSub) * r with each step rounded to single precision; the last len mod 8 elements get the
// computation of the double unit the family was written for, (x - vSub) * (1/vDiv) with 53-bit steps,
// rounded to single only when stored, so they may differ from the groups in the last bit. Complex single
// precision uses the group arithmetic throughout. Double precision runs on the x87 with 53-bit
// significands and its wide exponent (a difference or reciprocal beyond the double range stays finite
// until the product is stored). 16-bit: d = x - vSub exactly, p = (d * r) * 2^-s in single precision,
// clamped at 2147483520 (a NaN gives the bound), converted under the caller's rounding field (below
// the 32-bit range: -2^31) and saturated to 16 bits. The 16-bit call gives back the caller's MXCSR with
// the invalid flag cleared, dropping every flag the call raised.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/lanes.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/sat.hpp"

namespace olks::arith {

using detail::loadu;
using detail::Path;
using detail::storeu;

struct Norm32f {
  static constexpr int kLanes = 4, kMinSimd = 4;
  float sub, r;
  Olk32f operator()(Olk32f x) const noexcept { return (x - sub) * r; }
  void sse2(const Olk32f* a, Olk32f* d) const noexcept {
    _mm_storeu_ps(d, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(a), _mm_set1_ps(sub)), _mm_set1_ps(r)));
  }
};

// The tail: every step is exact in double or rounds as a 53-bit x87 step would (no result of a single
// input leaves the double range or becomes subnormal in it), and one rounding to single at the store.
struct Norm32fTail {
  double sub, r;
  Olk32f operator()(Olk32f x) const noexcept { return static_cast<float>((static_cast<double>(x) - sub) * r); }
};

struct Norm32fc {
  static constexpr int kLanes = 2, kMinSimd = 2;
  float sub_re, sub_im, r;
  Olk32fc operator()(Olk32fc x) const noexcept { return {(x.re - sub_re) * r, (x.im - sub_im) * r}; }
  void sse2(const Olk32fc* a, Olk32fc* d) const noexcept {
    const __m128 sub = _mm_setr_ps(sub_re, sub_im, sub_re, sub_im);
    _mm_storeu_ps(&d->re, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&a->re), sub), _mm_set1_ps(r)));
  }
};

template <Path P>
inline void normalize_32f(const Olk32f* a, Olk32f* d, std::ptrdiff_t n, float sub, float div) noexcept {
  const std::ptrdiff_t groups = n / 8 * 8;
  detail::drive_unary<P>(Norm32f{sub, 1.0f / div}, a, d, groups);
  detail::drive_unary<P>(Norm32fTail{sub, 1.0 / static_cast<double>(div)}, a + groups, d + groups, n - groups);
}

template <Path P>
inline void normalize_32fc(const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n, Olk32fc sub, float div) noexcept {
  detail::drive_unary<P>(Norm32fc{sub.re, sub.im, 1.0f / div}, a, d, n);
}

// Double precision: inside an X87Precision53 scope.
struct Norm64 {
  long double sub_re, sub_im, r;
  Olk64f operator()(Olk64f x) const noexcept { return static_cast<double>((x - sub_re) * r); }
  Olk64fc operator()(Olk64fc x) const noexcept {
    return {static_cast<double>((x.re - sub_re) * r), static_cast<double>((x.im - sub_im) * r)};
  }
};

template <class T>
inline void normalize_64(const T* a, T* d, std::ptrdiff_t n, T sub, double div) noexcept {
  const detail::X87Precision53 precision;
  const long double r = 1.0L / detail::after_control_word(div);
  if constexpr (std::is_same_v<T, Olk64fc>) detail::drive_unary<Path::Scalar>(Norm64{sub.re, sub.im, r}, a, d, n);
  else detail::drive_unary<Path::Scalar>(Norm64{sub, 0.0L, r}, a, d, n);
}

// 16-bit: one part against its own part of vSub.
struct Norm16s {
  static constexpr int kLanes = 8, kMinSimd = 8;
  std::int32_t sub;
  float r, f;
  Olk16s operator()(Olk16s x) const noexcept {
    const float p = (static_cast<float>(std::int32_t{x} - sub) * r) * f;
    const __m128 c = _mm_min_ss(_mm_set_ss(p), _mm_set_ss(2147483520.0f));  // a NaN p gives the bound
    return detail::saturate<Olk16s>(_mm_cvtss_si32(c));
  }
  __m128i four(__m128i x32, __m128i sub32) const noexcept {
    const __m128 p = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_sub_epi32(x32, sub32)), _mm_set1_ps(r)), _mm_set1_ps(f));
    return _mm_cvtps_epi32(_mm_min_ps(p, _mm_set1_ps(2147483520.0f)));
  }
  // Eight parts; sub32 holds the part of vSub that belongs to each lane.
  void eight(const Olk16s* a, Olk16s* d, __m128i sub32) const noexcept {
    const __m128i x = loadu(a);
    const __m128i lo = _mm_srai_epi32(_mm_unpacklo_epi16(x, x), 16), hi = _mm_srai_epi32(_mm_unpackhi_epi16(x, x), 16);
    storeu(d, _mm_packs_epi32(four(lo, sub32), four(hi, sub32)));
  }
  void sse2(const Olk16s* a, Olk16s* d) const noexcept { eight(a, d, _mm_set1_epi32(sub)); }
};

struct Norm16sc {
  static constexpr int kLanes = 4, kMinSimd = 4;
  Norm16s re, im;
  Olk16sc operator()(Olk16sc x) const noexcept { return {re(x.re), im(x.im)}; }
  void sse2(const Olk16sc* a, Olk16sc* d) const noexcept {
    re.eight(reinterpret_cast<const Olk16s*>(a), reinterpret_cast<Olk16s*>(d), _mm_setr_epi32(re.sub, im.sub, re.sub, im.sub));
  }
};

// The caller's word comes back at the end with the invalid flag cleared.
class MxcsrKeepDropInvalid {
 public:
  MxcsrKeepDropInvalid() noexcept : saved_(_mm_getcsr()) {}
  ~MxcsrKeepDropInvalid() { _mm_setcsr(saved_ & ~detail::kMxcsrInvalid); }
  MxcsrKeepDropInvalid(const MxcsrKeepDropInvalid&) = delete;
  MxcsrKeepDropInvalid& operator=(const MxcsrKeepDropInvalid&) = delete;

 private:
  std::uint32_t saved_;
};

// The factor 2^-s rounded to single precision (0 from 150 up, +Inf from -128 down under round to
// nearest) and the reciprocal are formed inside the kept-MXCSR scope, so their flags are dropped too.
inline Norm16s norm16_part(Olk16s sub, Olk32s div, int s) noexcept {
  return {sub, 1.0f / detail::opaque(static_cast<float>(div)), _mm_cvtss_f32(detail::ownsScaleFactor_32f(s))};
}

template <Path P>
inline void normalize_16s(const Olk16s* a, Olk16s* d, std::ptrdiff_t n, Olk16s sub, Olk32s div, int s) noexcept {
  const MxcsrKeepDropInvalid keep;
  detail::drive_unary<P>(norm16_part(sub, div, s), a, d, n);
}

template <Path P>
inline void normalize_16sc(const Olk16sc* a, Olk16sc* d, std::ptrdiff_t n, Olk16sc sub, Olk32s div, int s) noexcept {
  const MxcsrKeepDropInvalid keep;
  detail::drive_unary<P>(Norm16sc{norm16_part(sub.re, div, s), norm16_part(sub.im, div, s)}, a, d, n);
}

}  // namespace olks::arith
