// The logarithm's blocks, written once for every level. Single precision: the lanes of simd<L, float> (the
// split x = m * 2^e with subnormals normalised by integer steps, a polynomial in s = (m - 1) / (m + 1),
// the reciprocal estimate refined once, under the caller's MXCSR). The SSE2 kernel (ln_kernels.hpp)
// runs the SSE2 instance, ln_avx2.cpp the eight-lane one. Double: groups of four whose reciprocals come
// from one division (two SSE2 registers, one AVX2 register). Internal linkage, as exp_blocks.hpp.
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

namespace ln64 {
// Double in, single out.
inline constexpr double Ln2 = std::bit_cast<double>(0x3FE62E42FEFA39EFull), C0 = std::bit_cast<double>(0x4000000000019B04ull),
                        C1 = std::bit_cast<double>(0x3FE55555445D42DEull), C2 = std::bit_cast<double>(0x3FD999B2AE0468DAull),
                        C3 = std::bit_cast<double>(0x3FD2419937997E52ull), C4 = std::bit_cast<double>(0x3FCE6A7B4AE55BAEull);
// Double in and out.
inline constexpr double Lg1 = std::bit_cast<double>(0x3FE5555555555592ull), Lg2 = std::bit_cast<double>(0x3FD999999997FF24ull),
                        Lg3 = std::bit_cast<double>(0x3FD24924941E07B4ull), Lg4 = std::bit_cast<double>(0x3FCC71C52150BEA6ull),
                        Lg5 = std::bit_cast<double>(0x3FC74663CC94342Full), Lg6 = std::bit_cast<double>(0x3FC39A1EC014045Bull),
                        Lg7 = std::bit_cast<double>(0x3FC2F039F0085122ull), Ln2Hi = std::bit_cast<double>(0x3FE62E42FEE00000ull),
                        Ln2Lo = std::bit_cast<double>(0x3DEA39EF35793C76ull);
inline constexpr std::uint32_t kSqrt2HighMantissa = 0x6A09Du;  // m >= sqrt 2 above this (high word)
}  // namespace ln64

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


// ---- double: groups of four elements, whose four reciprocals come from one division ----------------

template <detail::Level Lv> inline constexpr int kLn64Regs = 4 / detail::simd<Lv, double>::n;

// Whether the four elements at a are positive and finite.
template <detail::Level Lv>
inline bool ln64_ordinary(const double* a) noexcept {
  using L = detail::simd<Lv, double>;
  auto ok = L::bits(~0ull);
  for (int h = 0; h < kLn64Regs<Lv>; ++h) {
    const auto x = L::load(a + h * L::n);
    ok = L::and_(ok, L::and_(L::cmpgt(x, L::zero()), L::cmplt(x, L::bits(0x7FF0000000000000ull))));
  }
  return L::all(ok);
}

// The split x = m * 2^e of one register of positive finite doubles; false (nothing formed) when a lane
// is subnormal.
template <detail::Level Lv>
inline bool ln64_split(typename detail::simd<Lv, double>::V x, typename detail::simd<Lv, double>::V& m,
                       typename detail::simd<Lv, double>::V& e) noexcept {
  using L = detail::simd<Lv, double>;
  using N = detail::simdi<Lv>;
  const auto b = L::as_int(x);
  const auto E = N::srli32(b, 20);  // high words hold E
  if (N::any(N::andnot(N::set1_64(0xFFFFFFFFll), N::cmpeq32(E, N::zero())))) return false;
  const auto Mh = N::and_(b, N::set1_32(0xFFFFF));
  const auto hi = N::cmpgt32(Mh, N::set1_32(static_cast<int>(ln64::kSqrt2HighMantissa)));
  const auto top = N::or_(Mh, N::sub32(N::set1_32(0x3FF00000), N::and_(hi, N::set1_32(0x00100000))));
  const auto keep_low = N::set1_64(0xFFFFFFFFll);
  m = L::from_int(N::or_(N::and_(b, keep_low), N::andnot(keep_low, top)));
  e = L::cvt_hi32(N::sub32(N::sub32(E, N::set1_32(1023)), hi));
  return true;
}

template <detail::Level Lv>
inline bool ln64_split4(const double* a, typename detail::simd<Lv, double>::V (&m)[kLn64Regs<Lv>],
                        typename detail::simd<Lv, double>::V (&e)[kLn64Regs<Lv>]) noexcept {
  using L = detail::simd<Lv, double>;
  for (int h = 0; h < kLn64Regs<Lv>; ++h)
    if (!ln64_split<Lv>(L::load(a + h * L::n), m[h], e[h])) return false;
  return true;
}

// The four reciprocals of b from one division: (b0 b1 b2 b3)^-1 times the other three, the products
// in the same order at every level (b1 b0 as b0 b1).
template <detail::Level Lv>
inline void ln64_reciprocals(const typename detail::simd<Lv, double>::V (&b)[kLn64Regs<Lv>],
                             typename detail::simd<Lv, double>::V (&inv)[kLn64Regs<Lv>]) noexcept {
  using L = detail::simd<Lv, double>;
  if constexpr (Lv == detail::Level::Sse2) {
    const auto sw01 = L::swap(b[0]), sw23 = L::swap(b[1]);
    const auto p01 = L::mul(b[0], sw01), p23 = L::mul(b[1], sw23);
    const auto R = L::div(L::set1(1.0), L::mul(p01, p23));
    inv[0] = L::mul(sw01, L::mul(p23, R));
    inv[1] = L::mul(sw23, L::mul(p01, R));
  } else {
#if defined(__AVX2__)
    // one register holds the group: the other pair's product comes from the other 128-bit half
    const auto sw = L::swap(b[0]);
    const auto p = L::mul(b[0], sw);
    const auto other = _mm256_permute2f128_pd(p, p, 1);
    const auto R = L::div(L::set1(1.0), L::mul(p, other));
    inv[0] = L::mul(sw, L::mul(other, R));
#endif
  }
}

// The logarithms of a group from its split, to double (To32 false) or to float.
template <detail::Level Lv, bool To32, class D>
inline void ln64_finish(const typename detail::simd<Lv, double>::V (&m)[kLn64Regs<Lv>],
                        const typename detail::simd<Lv, double>::V (&e)[kLn64Regs<Lv>], D* out) noexcept {
  using namespace ln64;
  using L = detail::simd<Lv, double>;
  constexpr int G = kLn64Regs<Lv>;
  typename L::V b[G], inv[G], r[G];
  const auto one = L::set1(1.0);
  for (int h = 0; h < G; ++h) b[h] = L::add(m[h], one);
  ln64_reciprocals<Lv>(b, inv);
  for (int h = 0; h < G; ++h) {
    if constexpr (To32) {
      const auto s = L::mul(L::sub(m[h], one), inv[h]);
      const auto z = L::mul(s, s);
      const auto sf = L::via_float(s);
      auto p = L::add(L::set1(C3), L::mul(z, L::set1(C4)));
      p = L::add(L::set1(C2), L::mul(z, p));
      p = L::add(L::set1(C1), L::mul(z, p));
      p = L::add(L::set1(C0), L::mul(z, p));
      r[h] = L::add(L::mul(p, sf), L::mul(e[h], L::set1(Ln2)));
    } else {
      const auto fm = L::sub(m[h], one);
      const auto hfsq = L::mul(L::mul(fm, fm), L::set1(0.5));
      const auto s = L::mul(fm, inv[h]);
      const auto z = L::mul(s, s);
      auto R = L::add(L::set1(Lg6), L::mul(z, L::set1(Lg7)));
      R = L::add(L::set1(Lg5), L::mul(z, R));
      R = L::add(L::set1(Lg4), L::mul(z, R));
      R = L::add(L::set1(Lg3), L::mul(z, R));
      R = L::add(L::set1(Lg2), L::mul(z, R));
      R = L::add(L::set1(Lg1), L::mul(z, R));
      R = L::mul(z, R);
      const auto t2 = L::mul(s, L::add(hfsq, R));
      const auto t4 = L::sub(L::add(t2, L::mul(e[h], L::set1(Ln2Lo))), hfsq);
      L::store(out + h * L::n, L::add(L::add(t4, fm), L::mul(e[h], L::set1(Ln2Hi))));
    }
  }
  if constexpr (To32) {
    if constexpr (Lv == detail::Level::Sse2) {
      _mm_storeu_ps(out, _mm_movelh_ps(_mm_cvtpd_ps(r[0]), _mm_cvtpd_ps(r[1])));
    } else {
#if defined(__AVX2__)
      _mm_storeu_ps(out, _mm256_cvtpd_ps(r[0]));
#endif
    }
  }
}

// Groups downwards from index i while their elements are positive, finite and normal: [i - k, i)
// done; returns k.
template <detail::Level Lv, bool To32, class D>
inline std::ptrdiff_t ln64_down(const double* a, D* d, std::ptrdiff_t i) noexcept {
  using L = detail::simd<Lv, double>;
  std::ptrdiff_t j = i;
  typename L::V m[kLn64Regs<Lv>], e[kLn64Regs<Lv>];
  while (j >= 4 && ln64_ordinary<Lv>(a + j - 4) && ln64_split4<Lv>(a + j - 4, m, e)) {
    j -= 4;
    ln64_finish<Lv, To32>(m, e, d + j);
  }
  return i - j;
}

}  // namespace
}  // namespace olks::math
