// The exponential's blocks, written once for every level. Single precision: the lanes of simd<L, float>
// from index 0 up (Pade form, reciprocal estimate refined once, under the caller's rounding). Double:
// the lanes of simd<L, double> from the top down (IEEE steps in a fixed order, 2^k in two exact
// halves). The SSE2 kernels (exp_kernels.hpp) run the SSE2 instances, exp_avx2.cpp the wider ones.
// The constants have no code; the bodies have internal linkage, so each level's copy stays in its unit.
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

namespace exp64 {
inline constexpr double P1 = std::bit_cast<double>(0x3FC555555555553Eull);
inline constexpr double P2 = std::bit_cast<double>(0xBF66C16C16BEBD93ull);
inline constexpr double P3 = std::bit_cast<double>(0x3F11566AAF25DE2Cull);
inline constexpr double P4 = std::bit_cast<double>(0xBEBBBD41C5D26BF1ull);
inline constexpr double P5 = std::bit_cast<double>(0x3E66376972BEA4D0ull);
inline constexpr double Ln2Hi = std::bit_cast<double>(0x3FE62E42FEE00000ull);
inline constexpr double Ln2Lo = std::bit_cast<double>(0x3DEA39EF35793C76ull);
inline constexpr double Log2e = std::bit_cast<double>(0x3FF71547652B82FEull);
inline constexpr double Shifter = 0x1p52;
inline constexpr std::uint64_t kLastFinite = 0x40862E42FEFA39EFull;
inline constexpr std::uint32_t kSpecialHigh = 0x40862E42u;
}  // namespace exp64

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


// The double exponential of one register (x below the special threshold in magnitude; special lanes
// compute garbage that the caller replaces). 2^k is applied in two exact halves.
template <detail::Level Lv>
inline typename detail::simd<Lv, double>::V exp64_core(typename detail::simd<Lv, double>::V x) noexcept {
  using namespace exp64;
  using L = detail::simd<Lv, double>;
  const auto sign = L::and_(x, L::bits(0x8000000000000000ull));
  const auto K = L::or_(L::set1(Shifter), sign);
  const auto t = L::add(L::mul(x, L::set1(Log2e)), K);
  const auto n = L::sub(t, K);
  const auto hi = L::sub(x, L::mul(n, L::set1(Ln2Hi)));
  const auto lo = L::mul(n, L::set1(Ln2Lo));
  const auto r = L::sub(hi, lo);
  const auto z = L::mul(r, r);
  auto p = L::add(L::set1(P4), L::mul(z, L::set1(P5)));
  p = L::add(L::set1(P3), L::mul(z, p));
  p = L::add(L::set1(P2), L::mul(z, p));
  p = L::add(L::set1(P1), L::mul(z, p));
  const auto c = L::sub(r, L::mul(z, p));
  const auto q = L::div(L::mul(r, c), L::sub(L::set1(2.0), c));
  const auto y = L::sub(L::set1(1.0), L::sub(L::sub(lo, q), hi));
  // n is an exact integer of at most 1024 in magnitude: the conversion is exact. 2^k1 and 2^k2 are
  // built in the high words of the lanes (the one step written per level: the conversion's width).
  typename L::V s1, s2;
  if constexpr (Lv == detail::Level::Sse2) {
    const __m128i k = _mm_cvtpd_epi32(n);
    const __m128i k1 = _mm_srai_epi32(k, 1);
    const __m128i k2 = _mm_sub_epi32(k, k1);
    const __m128i bias = _mm_set1_epi32(1023);
    s1 = _mm_castsi128_pd(_mm_unpacklo_epi32(_mm_setzero_si128(), _mm_slli_epi32(_mm_add_epi32(k1, bias), 20)));
    s2 = _mm_castsi128_pd(_mm_unpacklo_epi32(_mm_setzero_si128(), _mm_slli_epi32(_mm_add_epi32(k2, bias), 20)));
  } else {
#if defined(__AVX2__)
    const __m128i k = _mm256_cvtpd_epi32(n);
    const __m128i k1 = _mm_srai_epi32(k, 1);
    const __m128i k2 = _mm_sub_epi32(k, k1);
    const __m128i bias = _mm_set1_epi32(1023);
    s1 = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_cvtepi32_epi64(_mm_add_epi32(k1, bias)), 52));
    s2 = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_cvtepi32_epi64(_mm_add_epi32(k2, bias)), 52));
#endif
  }
  return L::mul(L::mul(y, s1), s2);
}

// One register of sources, widened from float where S is float.
template <detail::Level Lv, class S>
inline typename detail::simd<Lv, double>::V exp64_load(const S* a) noexcept {
  using L = detail::simd<Lv, double>;
  if constexpr (sizeof(S) == 8) {
    return L::load(a);
  } else if constexpr (Lv == detail::Level::Sse2) {
    return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a))));
  } else {
#if defined(__AVX2__)
    return _mm256_cvtps_pd(_mm_loadu_ps(a));
#endif
  }
}

// Whether a lane of x is at or above the special threshold in magnitude (on its high word).
template <detail::Level Lv>
inline bool exp64_odd(typename detail::simd<Lv, double>::V x) noexcept {
  using L = detail::simd<Lv, double>;
  using N = detail::simdi<Lv>;
  const auto hw = N::and_(N::shuffle32_hi(L::as_int(x)), N::set1_32(0x7FFFFFFF));
  return N::any(N::cmpgt32(hw, N::set1_32(static_cast<int>(exp64::kSpecialHigh - 1))));
}

// Registers downwards from index i while no lane is special: [i - k, i) done; returns k. Back to front,
// loads before stores, so d may start where a starts although d's elements are wider.
template <detail::Level Lv, class S>
inline std::ptrdiff_t exp64_down(const S* a, double* d, std::ptrdiff_t i) noexcept {
  using L = detail::simd<Lv, double>;
  std::ptrdiff_t j = i;
  while (j >= L::n) {
    const auto x = exp64_load<Lv>(a + j - L::n);
    if (exp64_odd<Lv>(x)) break;
    j -= L::n;
    L::store(d + j, exp64_core<Lv>(x));
  }
  return i - j;
}

}  // namespace
}  // namespace olks::math
