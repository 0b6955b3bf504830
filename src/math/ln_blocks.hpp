// The single-precision logarithm's block, written once for every level: the lanes of simd<L, float> (the
// split x = m * 2^e with subnormals normalised by integer steps, a polynomial in s = (m - 1) / (m + 1),
// the reciprocal estimate refined once, under the caller's MXCSR). The SSE2 kernel (ln_kernels.hpp)
// runs the SSE2 instance, ln_avx2.cpp the eight-lane one. Internal linkage, as exp_blocks.hpp.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/detail/simd.hpp"

namespace olks::math {

namespace ln32 {
inline constexpr float Ln2 = std::bit_cast<float>(0x3F317218u), C0 = 2.0f, C1 = std::bit_cast<float>(0x3F2AAAAAu),
                       C2 = std::bit_cast<float>(0x3ECCCD95u), C3 = std::bit_cast<float>(0x3E920CCAu),
                       C4 = std::bit_cast<float>(0x3E7353DAu);
inline constexpr std::uint32_t kMantissa = 0x7FFFFFu, kSqrt2Mantissa = 0x3504F1u;  // m >= sqrt 2 above this
inline constexpr std::uint32_t kOneBits = 0x3F800000u, kExpUnit = 0x00800000u, kInfBits = 0x7F800000u;
}  // namespace ln32

namespace {

// One register of lanes at a; lanes holding specials compute on a placeholder and are replaced by the caller.
template <detail::Level Lv>
inline typename detail::simd<Lv, float>::V ln32_value(const float* a) noexcept {
  using namespace ln32;
  using L = detail::simd<Lv, float>;
  using N = detail::simdi<Lv>;
  const auto b = N::load(a);
  auto E = N::srli32(b, 23);
  auto M = N::and_(b, N::set1_32(kMantissa));
  const auto sub = N::cmpeq32(E, N::zero());
  if (N::any(sub)) {
    const auto y = L::as_int(L::from_i32(M));
    E = N::or_(N::andnot(sub, E), N::and_(sub, N::sub32(N::srli32(y, 23), N::set1_32(149))));
    M = N::or_(N::andnot(sub, M), N::and_(sub, N::and_(y, N::set1_32(kMantissa))));
  }
  // M >= 0x3504F2: the half mantissa and one more in e
  const auto hi = N::cmpgt32(M, N::set1_32(kSqrt2Mantissa));
  const auto m = L::from_int(N::or_(M, N::sub32(N::set1_32(kOneBits), N::and_(hi, N::set1_32(kExpUnit)))));
  const auto e = N::sub32(N::sub32(E, N::set1_32(127)), hi);
  const auto one = L::set1(1.0f);
  const auto bb = L::add(m, one);
  const auto r = L::rcp(bb);
  const auto r1 = L::mul(r, L::sub(L::set1(2.0f), L::mul(bb, r)));
  const auto s = L::mul(r1, L::sub(m, one));
  const auto z = L::mul(s, s);
  auto p = L::add(L::mul(L::set1(C4), z), L::set1(C3));
  p = L::add(L::mul(p, z), L::set1(C2));
  p = L::add(L::mul(p, z), L::set1(C1));
  p = L::add(L::mul(p, z), L::set1(C0));
  p = L::mul(p, s);
  return L::add(L::mul(L::from_i32(e), L::set1(Ln2)), p);
}

// Whether every lane at a is positive and finite (no zero, sign, infinity or NaN).
template <detail::Level Lv>
inline bool ln32_ordinary(const float* a) noexcept {
  using N = detail::simdi<Lv>;
  const auto v = N::load(a);
  return N::all(N::and_(N::cmpgt32(v, N::zero()), N::cmpgt32(N::set1_32(ln32::kInfBits), v)));
}

// Registers downwards from index i while their lanes are ordinary: [i - k, i) done; returns k.
template <detail::Level Lv>
inline std::ptrdiff_t ln32_down(const float* a, float* d, std::ptrdiff_t i) noexcept {
  using L = detail::simd<Lv, float>;
  std::ptrdiff_t j = i;
  // two registers a step where both are ordinary (measured faster at AVX2), then one
  while (j >= 2 * L::n && ln32_ordinary<Lv>(a + j - L::n) && ln32_ordinary<Lv>(a + j - 2 * L::n)) {
    j -= 2 * L::n;
    const auto hi = ln32_value<Lv>(a + j + L::n), lo = ln32_value<Lv>(a + j);
    L::store(d + j + L::n, hi);
    L::store(d + j, lo);
  }
  while (j >= L::n && ln32_ordinary<Lv>(a + j - L::n)) {
    j -= L::n;
    L::store(d + j, ln32_value<Lv>(a + j));
  }
  return i - j;
}

}  // namespace
}  // namespace olks::math
