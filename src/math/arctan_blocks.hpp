// The single-precision arctangent's group, written once for every level: groups of four lanes of
// simd<L, float> (a rational form with reciprocal estimates refined once, reduced to 1/|x| for the lanes
// at or above 1 of a group that is reduced). The SSE2 kernel (arctan_kernels.hpp) runs one group of the
// SSE2 instance, arctan_avx2.cpp two groups a register. Internal linkage, as exp_blocks.hpp.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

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

namespace atan64 {
inline constexpr double Q[8] = {std::bit_cast<double>(0x3F02CE5251A6A9CFull), std::bit_cast<double>(0x3F5F6C788CED6DC4ull),
                                std::bit_cast<double>(0x3F9C6C26B0E4A984ull), std::bit_cast<double>(0x3FC58D5D93622DA1ull),
                                std::bit_cast<double>(0x3FE023C3020E0272ull), std::bit_cast<double>(0x3FE91F0AF78BD57Cull),
                                std::bit_cast<double>(0x3FE371B5F1504AFBull), std::bit_cast<double>(0x3FC7A03DCBF70338ull)};
inline constexpr double Pc[8] = {std::bit_cast<double>(0x3F01361C0918FADAull), std::bit_cast<double>(0x3F57A573C8693EB6ull),
                                 std::bit_cast<double>(0x3F9110F251C1EFCFull), std::bit_cast<double>(0x3FB3D11F137954E0ull),
                                 std::bit_cast<double>(0x3FC55096F69B0DFFull), std::bit_cast<double>(0x3FC5334CA17DEBE9ull),
                                 std::bit_cast<double>(0x3FAF8052654959A0ull), std::bit_cast<double>(0x3BE168BC46D29391ull)};
inline constexpr std::uint64_t kHalfPi = 0x3FF921FB54442D18ull;
}  // namespace atan64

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


// ---- double: groups of four finite elements sharing one division ----------------------------------
// The rule (arctan_kernels.hpp) gathers the group from the top down, x1 = a[i-1] … x4 = a[i-4]; a
// register of a[i-4 .. i-1] holds x4 x3 x2 x1, and every product below is the rule's, operand for
// operand (a product's two operands may swap sides: that changes no bit). Only the AVX2 level has
// this body: at SSE2 the group is the rule itself, element by element.
#if defined(__AVX2__)
inline std::ptrdiff_t atan64_down_avx2(const double* a, double* d, std::ptrdiff_t i) noexcept {
  using namespace atan64;
  using L = detail::simd<detail::Level::Avx2, double>;
  std::ptrdiff_t j = i;
  while (j >= 4) {
    const auto x = L::load(a + j - 4);
    const auto ax = L::and_(x, L::bits(0x7FFFFFFFFFFFFFFFull));
    if (!L::all(L::cmplt(ax, L::bits(0x7FF0000000000000ull)))) break;  // an infinity or NaN
    j -= 4;
    const auto big = _mm256_cmp_pd(ax, L::set1(1.0), _CMP_GE_OQ);  // biased exponent >= 0x3FF
    // a = 1 / x where |x| >= 1 (the other lanes divide 1 by 1, so no lane raises a flag of its own)
    const auto t = _mm256_blendv_pd(x, L::div(L::set1(1.0), _mm256_blendv_pd(L::set1(1.0), x, big)), big);
    const auto z = L::mul(t, t);
    auto p = L::set1(Pc[0]), q = L::set1(Q[0]);
    // the coefficients as constants (indices known at compile time), so this unit emits no table
    [&]<std::size_t... K>(std::index_sequence<K...>) {
      ((p = L::add(L::mul(p, z), L::set1(Pc[K + 1])), q = L::add(L::mul(q, z), L::set1(Q[K + 1]))), ...);
    }(std::make_index_sequence<7>{});
    const auto F = L::mul(p, t), G = q;          // lanes: element 4, 3, 2, 1
    const auto sw = L::swap(G);                  // G3 G4 G1 G2
    const auto pr = L::mul(G, sw);               // G34 G34 G12 G12
    const auto other = _mm256_permute2f128_pd(pr, pr, 1);  // G12 G12 G34 G34
    const auto g1234 = L::mul(L::mul(G, other), sw);       // lane 1: (G3 G12) G4
    const auto R = L::div(L::set1(1.0), _mm256_permute4x64_pd(g1234, 0x55));
    const auto RG = L::mul(R, other);            // G12 R, G12 R, R G34, R G34
    const auto tj = L::mul(L::mul(sw, RG), F);
    const auto res = L::sub(t, tj);
    const auto hp = L::or_(L::bits(kHalfPi), L::and_(x, L::bits(0x8000000000000000ull)));
    L::store(d + j, _mm256_blendv_pd(res, L::sub(hp, res), big));
  }
  return i - j;
}
#endif

}  // namespace
}  // namespace olks::math
