// Norm kernels: the largest magnitude (Inf), the sum of magnitudes (L1) and the sum of squares (L2)
// of a vector or of the difference of two. Internal.
//
// Single precision: values |x|, x*x, |a - b| or (a - b)^2 in single precision, gathered by eight
// lane accumulators A0..A3, B0..B3 from +0 in an order set by the first source's address: a head of
// h = (16 - address mod 16) / 4 elements when the source is 4-byte but not 16-byte aligned and the
// length exceeds h (h = 1: (v0, 0, 0, 0) into A; 2: (v0, v1, 0, 0); 3: (v0, v1, 0, 0), then
// (v2, 0, 0, 0)), groups of eight (four into A, four into B), then four, a pair as (x, y, 0, 0) and
// one as (x, 0, 0, 0) into A; then C = A op B, D0 = C0 op C2, D1 = C1 op C3, result D1 op D0. op is the
// addition (L1, L2) or acc > v ? acc : v (Inf). The scalar twins keep four-lane arrays in that order.
// 16-bit kernels: exact integers, any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/lanes.hpp"
#include "math/exact16_kernels.hpp"
#include "math/extrema_kernels.hpp"
#include "math/lane_acc.hpp"

namespace olks::math {

enum class Norm { Inf, L1, L2 };

// The value of element i (and of four from i) of one vector or of a difference.
template <Norm K, bool Diff>
struct NormValue {
  const float* a;
  const float* b;
  float at(std::ptrdiff_t i) const noexcept {
    const float d = Diff ? detail::load_at(a, i) - detail::load_at(b, i) : detail::load_at(a, i);
    return K == Norm::L2 ? d * d : __builtin_fabsf(d);
  }
  __m128 at4(std::ptrdiff_t i) const noexcept {
    const __m128 d = Diff ? Sse2f::sub(Sse2f::load(a + i), Sse2f::load(b + i)) : Sse2f::load(a + i);
    return K == Norm::L2 ? Sse2f::mul(d, d) : Sse2f::abs(d);
  }
};

template <Path P, class Op, class V>
void take4(LaneAcc<P, Op>& acc, const V& val, std::ptrdiff_t i) noexcept {
  if constexpr (P == Path::Simd) {
    acc.take(val.at4(i));
  } else {
    const float x[4] = {val.at(i), val.at(i + 1), val.at(i + 2), val.at(i + 3)};
    acc.take(x);
  }
}

template <Path P, Norm K, bool Diff>
float norm_32f(const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) noexcept {
  using Op = std::conditional_t<K == Norm::Inf, MaxOp, AddOp>;
  const NormValue<K, Diff> val{a, b};
  LaneAcc<P, Op> A, B;
  std::ptrdiff_t i = 0;
  const auto addr = reinterpret_cast<std::uintptr_t>(a);
  if (addr % 4 == 0 && addr % 16 != 0) {
    const auto h = static_cast<std::ptrdiff_t>((16 - addr % 16) / 4);
    if (n > h) {
      if (h == 1) A.take1(val.at(0));
      else A.take2(val.at(0), val.at(1));
      if (h == 3) A.take1(val.at(2));
      i = h;
    }
  }
  for (; n - i >= 8; i += 8) { take4(A, val, i); take4(B, val, i + 4); }
  if (n - i >= 4) { take4(A, val, i); i += 4; }
  if (n - i >= 2) { A.take2(val.at(i), val.at(i + 1)); i += 2; }
  if (n - i == 1) A.take1(val.at(i));
  A.take(B);
  const float d0 = Op::f(A.at(0), A.at(2)), d1 = Op::f(A.at(1), A.at(3));
  return Op::f(d1, d0);
}

template <Path P> float ownsNorm_Inf_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::Inf, false>(x, x, n); }
template <Path P> float ownsNorm_L1_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::L1, false>(x, x, n); }
template <Path P> float ownsNorm_L2_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::L2, false>(x, x, n); }
template <Path P> float ownsNormDiff_Inf_32f(const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::Inf, true>(a, b, n); }
template <Path P> float ownsNormDiff_L1_32f(const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::L1, true>(a, b, n); }
template <Path P> float ownsNormDiff_L2_32f(const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) noexcept { return norm_32f<P, Norm::L2, true>(a, b, n); }

// ---- 16-bit kernels -----------------------------------------------------------------------------

// Largest magnitude, 0..32768.
template <Path P>
std::int32_t ownsNorm_Inf_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  const std::int32_t lo = extreme_16s<P, false>(x, n), hi = extreme_16s<P, true>(x, n);
  return -lo > hi ? -lo : hi;
}

namespace lanes {

// |a - b| of 16-bit lanes as unsigned 16-bit values (0..65535).
inline __m128i absdiff_epi16(__m128i a, __m128i b) noexcept {
  const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
  const __m128i ua = _mm_xor_si128(a, bias), ub = _mm_xor_si128(b, bias);
  return _mm_or_si128(_mm_subs_epu16(ua, ub), _mm_subs_epu16(ub, ua));
}
// |x| of 16-bit lanes as unsigned 16-bit values (-32768 gives 32768).
inline __m128i abs_epi16(__m128i x) noexcept {
  const __m128i s = _mm_srai_epi16(x, 15);
  return _mm_sub_epi16(_mm_xor_si128(x, s), s);
}
// Unsigned 16-bit lanes zero-extended and added into 32-bit lanes.
inline __m128i add_u16_to_32(__m128i acc, __m128i v) noexcept {
  const __m128i z = _mm_setzero_si128();
  return _mm_add_epi32(_mm_add_epi32(acc, _mm_unpacklo_epi16(v, z)), _mm_unpackhi_epi16(v, z));
}
inline std::uint64_t hsum_u32(__m128i v) noexcept {
  alignas(16) std::uint32_t t[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(t), v);
  return std::uint64_t{t[0]} + t[1] + t[2] + t[3];
}

}  // namespace lanes

inline std::uint32_t absdiff(Olk16s a, Olk16s b) noexcept {
  const std::int32_t d = std::int32_t{a} - b;
  return static_cast<std::uint32_t>(d < 0 ? -d : d);
}

// Sum of magnitudes of at most 65536 elements (at most 2^31).
template <Path P>
std::uint32_t ownsNorm_L1_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  std::uint64_t s = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    __m128i acc = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) acc = lanes::add_u16_to_32(acc, lanes::abs_epi16(detail::loadu(x + i)));
    s = lanes::hsum_u32(acc);
  }
  for (; i < n; ++i) {
    const std::int32_t v = detail::load_at(x, i);
    s += static_cast<std::uint32_t>(v < 0 ? -v : v);
  }
  return static_cast<std::uint32_t>(s);
}

// Sum of squares, exact for every length.
template <Path P>
std::uint64_t ownsNorm_L2_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  return static_cast<std::uint64_t>(sum_sq_16s<P>(x, n).q);
}

// Largest magnitude of a - b, 0..65535.
template <Path P>
std::uint32_t ownsNormDiff_Inf_16s(const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) noexcept {
  std::uint32_t m = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    __m128i acc = bias;  // unsigned 0, biased
    for (; i + 8 <= n; i += 8)
      acc = _mm_max_epi16(acc, _mm_xor_si128(lanes::absdiff_epi16(detail::loadu(a + i), detail::loadu(b + i)), bias));
    alignas(16) std::uint16_t t[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(t), _mm_xor_si128(acc, bias));
    for (std::uint16_t v : t) m = v > m ? v : m;
  }
  for (; i < n; ++i) { const std::uint32_t d = absdiff(detail::load_at(a, i), detail::load_at(b, i)); m = d > m ? d : m; }
  return m;
}

// Sum of magnitudes of a - b for at most 65536 elements (below 2^32).
template <Path P>
std::uint32_t ownsNormDiff_L1_16s(const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) noexcept {
  std::uint64_t s = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    __m128i acc = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) acc = lanes::add_u16_to_32(acc, lanes::absdiff_epi16(detail::loadu(a + i), detail::loadu(b + i)));
    s = lanes::hsum_u32(acc);
  }
  for (; i < n; ++i) s += absdiff(detail::load_at(a, i), detail::load_at(b, i));
  return static_cast<std::uint32_t>(s);
}

// Sum of (a - b)^2, exact for every length.
template <Path P>
std::uint64_t ownsNormDiff_L2_16s(const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) noexcept {
  std::uint64_t s = 0;
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    __m128i acc = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
      const __m128i d = lanes::absdiff_epi16(detail::loadu(a + i), detail::loadu(b + i));
      const __m128i lo = _mm_mullo_epi16(d, d), hi = _mm_mulhi_epu16(d, d);
      acc = lanes::widen_add_u(acc, _mm_unpacklo_epi16(lo, hi));
      acc = lanes::widen_add_u(acc, _mm_unpackhi_epi16(lo, hi));
    }
    s = static_cast<std::uint64_t>(lanes::lane64(acc, 0)) + static_cast<std::uint64_t>(lanes::lane64(acc, 1));
  }
  for (; i < n; ++i) { const std::uint64_t d = absdiff(detail::load_at(a, i), detail::load_at(b, i)); s += d * d; }
  return s;
}

}  // namespace olks::math
