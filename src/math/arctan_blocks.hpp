// The single-precision arctangent's group, written once for every level: groups of four lanes of
// simd<L, float> (a rational form with reciprocal estimates refined once, reduced to 1/|x| for the lanes
// at or above 1 of a group that is reduced). The SSE2 kernel (arctan_kernels.hpp) runs one group of the
// SSE2 instance, arctan_avx2.cpp two groups a register. Internal linkage, as exp_blocks.hpp.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/detail/simd.hpp"

namespace olks::math {

namespace atan32 {
inline constexpr std::uint32_t kHalfPi = 0x3FC90FDBu;
inline constexpr float P0 = 1.0f, P1 = std::bit_cast<float>(0x3F8F63D4u), P2 = std::bit_cast<float>(0x3E8F9E4Bu),
                       P3 = std::bit_cast<float>(0x3C0C443Bu);
inline constexpr float D0 = 1.0f, D1 = std::bit_cast<float>(0x3FBA0E7Du), D2 = std::bit_cast<float>(0x3F10A5DFu),
                       D3 = std::bit_cast<float>(0x3D48C6ABu);
inline constexpr std::uint32_t kAbsMask = 0x7FFFFFFFu, kOneBits = 0x3F800000u, kMaxFinite = 0x7F7FFFFFu;
}  // namespace atan32

namespace {

// The groups of the lanes of b (patterns). reduced: whether any group is reduced; red: all-ones in the
// lanes of the reduced groups.
template <detail::Level Lv>
inline typename detail::simd<Lv, float>::V atan32_group(typename detail::simd<Lv, float>::I b,
                                                        typename detail::simd<Lv, float>::V red, bool reduced) noexcept {
  using namespace atan32;
  using L = detail::simd<Lv, float>;
  using N = detail::simdi<Lv>;
  const auto sign = N::and_(b, N::set1_32(INT32_MIN));
  const auto a = L::from_int(N::andnot(sign, b));
  const auto two = L::set1(2.0f);
  auto t = a, inv = L::bits(0);
  if (reduced) {
    inv = L::and_(L::cmpnlt(a, L::set1(1.0f)), red);
    const auto r = L::rcp(a);
    const auto r1 = L::mul(r, L::sub(two, L::mul(a, r)));
    t = L::or_(L::andnot(inv, a), L::and_(inv, r1));
  }
  const auto z = L::mul(t, t);
  auto Nm = L::add(L::mul(L::set1(P3), z), L::set1(P2));
  Nm = L::add(L::mul(Nm, z), L::set1(P1));
  Nm = L::add(L::mul(Nm, z), L::set1(P0));
  auto D = L::add(L::mul(L::set1(D3), z), L::set1(D2));
  D = L::add(L::mul(D, z), L::set1(D1));
  D = L::add(L::mul(D, z), L::set1(D0));
  const auto P = L::mul(Nm, t);
  const auto q = L::rcp(D);
  const auto u = L::mul(L::mul(q, L::sub(two, L::mul(D, q))), P);
  const auto res = L::or_(L::andnot(inv, u), L::and_(inv, L::sub(L::bits(kHalfPi), u)));
  return L::or_(res, L::from_int(sign));
}

// Registers of whole groups downwards from index i while every lane is finite and nonzero, a group
// reduced where one of its lanes exceeds 1 in magnitude: [i - k, i) done; returns k.
template <detail::Level Lv>
inline std::ptrdiff_t atan32_down(const float* a, float* d, std::ptrdiff_t i) noexcept {
  using namespace atan32;
  using L = detail::simd<Lv, float>;
  using N = detail::simdi<Lv>;
  const auto odd = [](auto mag) {
    return N::or_(N::cmpeq32(mag, N::zero()), N::cmpgt32(mag, N::set1_32(static_cast<int>(kMaxFinite))));
  };
  const auto one = [](auto v, auto mag) {
    const auto big = N::cmpgt32(mag, N::set1_32(static_cast<int>(kOneBits)));
    return atan32_group<Lv>(v, L::or_group4(L::from_int(big)), N::any(big));
  };
  std::ptrdiff_t j = i;
  // two registers a step where both stand as they are (measured faster at AVX2), then one
  while (j >= 2 * L::n) {
    const auto v1 = N::load(a + j - L::n), v0 = N::load(a + j - 2 * L::n);
    const auto m1 = N::and_(v1, N::set1_32(static_cast<int>(kAbsMask)));
    const auto m0 = N::and_(v0, N::set1_32(static_cast<int>(kAbsMask)));
    if (N::any(N::or_(odd(m1), odd(m0)))) break;
    j -= 2 * L::n;
    const auto r1 = one(v1, m1), r0 = one(v0, m0);
    L::store(d + j + L::n, r1);
    L::store(d + j, r0);
  }
  while (j >= L::n) {
    const auto v = N::load(a + j - L::n);
    const auto mag = N::and_(v, N::set1_32(static_cast<int>(kAbsMask)));
    if (N::any(odd(mag))) break;
    j -= L::n;
    L::store(d + j, one(v, mag));
  }
  return i - j;
}

}  // namespace
}  // namespace olks::math
