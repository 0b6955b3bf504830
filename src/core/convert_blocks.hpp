// The block bodies of the conversions, written once for every level on the lane trait (simd<L, P>,
// simdi<L>: its conversion group holds what each level loads, widens and narrows in its own way): whole
// steps over the longest prefix of n elements, returning its length, each element the bits of the
// element rule. The SSE2 rules (convert_kernels.hpp) run one step of the SSE2 instance;
// convert_wide_body.hpp exports the wider ones. Internal linkage, so each level's copy stays in its
// own translation unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/detail/simd.hpp"

namespace olks::core {
namespace {

// d = convert(a) * f (IntToFp): the source's 32-bit lanes, converted, times the factor.
template <detail::Level Lv, class S, class D>
inline std::ptrdiff_t int_to_fp_steps(const S* a, D f, D* d, std::ptrdiff_t n) noexcept {
  using I = detail::simdi<Lv>;
  using L = detail::simd<Lv, D>;
  constexpr std::ptrdiff_t regs = I::template regs32<S>, lanes = I::bytes / 4, step = regs * lanes;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    typename I::V v[regs];
    I::template load_i32<S>(a + i, v);
    for (std::ptrdiff_t k = 0; k < regs; ++k) {
      D* o = d + i + k * lanes;
      if constexpr (std::is_same_v<D, float>) {
        L::store(o, L::mul(L::from_i32(v[k]), L::set1(f)));
      } else {
        const auto vf = L::set1(f);
        L::store(o, L::mul(L::from_i32_lo(v[k]), vf));
        L::store(o + lanes / 2, L::mul(L::from_i32_hi(v[k]), vf));
      }
    }
  }
  return m;
}

constexpr std::int32_t kPosInf = 0x7F800000;

// One register of F32ToInt<D> before the narrowing: x * f, clamped (a NaN product gives the bound),
// converted; 32s saturates where the source's bits pass the threshold t (or x is +Inf).
template <detail::Level Lv, class D>
inline auto f32_conv(const float* a, typename detail::simd<Lv, float>::V f, typename detail::simdi<Lv>::V t) noexcept {
  using L = detail::simd<Lv, float>;
  using I = detail::simdi<Lv>;
  const auto x = L::load(a);
  const auto p = L::mul(x, f);
  if constexpr (std::is_same_v<D, std::uint16_t>) {
    return L::to_i32(L::max(p, L::zero()));
  } else if constexpr (std::is_same_v<D, std::int32_t>) {
    const auto xb = L::as_int(x);
    return I::int_max_where(I::or_m(I::gt32(xb, t), I::eq32(xb, I::set1_32(kPosInf))), L::to_i32(p));
  } else {
    const float hi = static_cast<float>(std::numeric_limits<D>::max());
    return L::to_i32(L::min(p, L::set1(hi)));
  }
}

// F32ToInt<D> with the factor f and the 32s threshold's bits t in every lane.
template <detail::Level Lv, class D>
inline std::ptrdiff_t f32_to_int_steps(const float* a, typename detail::simd<Lv, float>::V f,
                                       typename detail::simdi<Lv>::V t, D* d, std::ptrdiff_t n) noexcept {
  using I = detail::simdi<Lv>;
  constexpr std::ptrdiff_t regs = I::template regs_sat<D>, lanes = detail::simd<Lv, float>::n, step = regs * lanes;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    typename I::V c[regs];
    for (std::ptrdiff_t k = 0; k < regs; ++k) c[k] = f32_conv<Lv, D>(a + i + k * lanes, f, t);
    I::template store_sat<D>(d + i, c);
  }
  return m;
}

// Exact widening; two registers of doubles a step.
template <detail::Level Lv>
inline std::ptrdiff_t f32_to_f64_steps(const float* a, double* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, double>;
  constexpr std::ptrdiff_t step = 2 * L::n;
  const std::ptrdiff_t m = n / step * step;
  for (std::ptrdiff_t i = 0; i < m; i += step) {
    typename L::V lo, hi;
    detail::simd<Lv, float>::load_widen(a + i, lo, hi);
    L::store(d + i, lo);
    L::store(d + i + L::n, hi);
  }
  return m;
}

// Rounded to single first, then clamped to the finite range: the same bits as clamping first, as
// rounding is monotone and keeps +-FLT_MAX, so a value strictly inside the range stays inside, one
// outside ends at or beyond the bound (or Inf), and a NaN stays NaN for the max to replace.
template <detail::Level Lv>
inline std::ptrdiff_t f64_to_f32_steps(const double* a, float* d, std::ptrdiff_t n) noexcept {
  using L = detail::simd<Lv, float>;
  using LD = detail::simd<Lv, double>;
  const std::ptrdiff_t m = n / L::n * L::n;
  const float mx = std::numeric_limits<float>::max();
  for (std::ptrdiff_t i = 0; i < m; i += L::n) {
    const auto r = L::narrow(LD::load(a + i), LD::load(a + i + LD::n));
    L::store(d + i, L::min(L::max(r, L::set1(-mx)), L::set1(mx)));
  }
  return m;
}

}  // namespace
}  // namespace olks::core
