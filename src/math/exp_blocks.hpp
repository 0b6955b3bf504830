// The single-precision exponential's block, written once for every level: the lanes of simd<L, float>
// from index 0 up (Pade form, reciprocal estimate refined once, under the caller's rounding). The
// SSE2 kernel (exp_kernels.hpp) runs the SSE2 instance, exp_avx2.cpp the eight-lane one. The
// constants have no code; the body has internal linkage, so each level's copy stays in its own unit.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/detail/simd.hpp"

namespace olks::math {

namespace exp32 {
inline constexpr std::uint32_t kHigh = 0x42B17218u;  // first argument whose e^x overflows
inline constexpr std::uint32_t kLow = 0xC2AEAC4Au;   // -87.3365021: this and below give +0
inline constexpr float Log2e = std::bit_cast<float>(0x3FB8AA3Bu);
// 1.5 * 2^23: x * Log2e + Shifter holds round(x * Log2e) in its low mantissa bits.
inline constexpr float Shifter = std::bit_cast<float>(0x4B400000u);
inline constexpr std::uint32_t kShifterBits = std::bit_cast<std::uint32_t>(Shifter);
// -ln 2 in two parts; n * NegLn2Hi is exact for every n that reaches the block.
inline constexpr float NegLn2Hi = std::bit_cast<float>(0xBF318000u);
inline constexpr float Ln2Lo = std::bit_cast<float>(0x395E8083u);
inline constexpr std::uint32_t kOneBits = 0x3F800000u;  // 1.0f: the exponent bias in the exponent field
inline constexpr std::uint32_t kExpUnit = 0x00800000u;  // one step of the exponent field
inline constexpr std::uint32_t kAbsMask = 0x7FFFFFFFu, kSignBit = 0x80000000u;
inline constexpr std::uint32_t kInfBits = 0x7F800000u, kQNaNBits = 0x7FC00000u;
}  // namespace exp32

namespace {

// One register of lanes from a; d may equal a.
template <detail::Level Lv>
inline void exp32_step(const float* a, float* d) noexcept {
  using namespace exp32;
  using L = detail::simd<Lv, float>;
  using N = detail::simdi<Lv>;
  const auto x = L::load(a);
  const auto low = L::cmple(x, L::bits(kLow));
  const auto high = L::cmpnlt(x, L::bits(kHigh));
  const auto K = L::set1(Shifter);
  const auto y = L::add(L::mul(x, L::set1(Log2e)), K);
  const auto nf = L::sub(y, K);
  const auto n = N::sub32(L::as_int(y), L::as_int(K));
  const auto big = N::cmpgt32(n, N::set1_32(127));  // n = 128: 2^127 * 2
  const auto n1 = N::add32(n, big);                 // big is -1 there
  const auto scale1 = L::from_int(N::add32(N::slli32(n1, 23), N::set1_32(static_cast<int>(kOneBits))));
  const auto scale2 = L::from_int(N::add32(N::and_(big, N::set1_32(static_cast<int>(kExpUnit))),
                                           N::set1_32(static_cast<int>(kOneBits))));
  const auto r = L::add(L::add(x, L::mul(nf, L::set1(NegLn2Hi))), L::mul(nf, L::set1(Ln2Lo)));
  const auto w = L::add(L::mul(r, r), L::set1(10.0f));
  const auto A = L::mul(L::set1(12.0f), w);
  const auto B = L::mul(r, L::add(w, L::set1(50.0f)));
  const auto Pn = L::add(B, A);
  const auto Q = L::sub(A, B);
  const auto q0 = L::rcp(Q);
  const auto q = L::mul(L::sub(L::set1(2.0f), L::mul(Q, q0)), q0);
  auto res = L::mul(L::mul(L::mul(q, Pn), scale1), scale2);
  if (L::any(L::or_(low, high))) {
    const auto nan = L::cmpunord(x, x);
    const auto hv = L::or_(L::and_(nan, L::bits(kQNaNBits)), L::andnot(nan, L::bits(kInfBits)));
    res = L::or_(L::andnot(L::or_(low, high), res), L::and_(high, hv));
  }
  L::store(d, res);
}

// Whole registers over the longest prefix of n; returns its length.
template <detail::Level Lv>
inline std::ptrdiff_t exp32_steps(const float* a, float* d, std::ptrdiff_t n) noexcept {
  constexpr std::ptrdiff_t w = detail::simd<Lv, float>::n;
  const std::ptrdiff_t m = n / w * w;
  std::ptrdiff_t i = 0;
  for (; i + 2 * w <= m; i += 2 * w) {  // two registers a step: measured faster than one at AVX2
    exp32_step<Lv>(a + i, d + i);
    exp32_step<Lv>(a + i + w, d + i + w);
  }
  for (; i < m; i += w) exp32_step<Lv>(a + i, d + i);
  return m;
}

}  // namespace
}  // namespace olks::math
