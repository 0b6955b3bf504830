// Integer addition and subtraction rules, one per scale-factor case, shared by both families.
//
// The exact result r of a pair of parts (p, q) is p + q (Combine::Add) or q - p (Combine::Sub: the
// second operand minus the first, which is how element-wise subtraction, the vector minus a constant
// and the constant minus a vector all read once their operands are ordered). Every case stores the
// scaled-integer rule's value of r: saturate (s = 0), round half to even after a right shift (s > 0),
// exact left shift (s < 0), each saturated to the part type, or only the sign (below the saturation
// bound). Complex parts are independent: the rules see parts, never elements.
//
// Scalar widths: int32 for 8- and 16-bit parts, int64 for 32-bit parts. SIMD lanes: bytes widened to
// 16 bits, words to 32 bits, dwords to 64 bits where they shift right (see sat_sse2.hpp); the halving
// (s = 1) needs no widening. Each lanes() body gives the same bits as operator() on every part; the
// diff test holds them to it. Vectors shorter than two 16-byte blocks run scalar; longer ones run
// scalar elements until the destination is 16-byte aligned (when whole elements can get it there),
// then blocks, then a scalar tail. The 16-byte loads and stores are unaligned forms throughout. The
// 16-bit rules' lane forms are written once for every level (words_blocks.hpp); the AVX2 and AVX-512
// blocks (words_wide.hpp) run by the level drivers.
#pragma once

#include <emmintrin.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "arith/words_blocks.hpp"
#include "arith/words_wide.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/lanes.hpp"
#include "core/detail/sat.hpp"
#include "core/detail/sat_sse2.hpp"
#include "core/detail/scale_case.hpp"

namespace olks::arith {

template <class P>
using wide_t = std::conditional_t<(sizeof(P) < 4), std::int32_t, std::int64_t>;

template <Combine C, class P>
constexpr wide_t<P> exact(P p, P q) noexcept {
  using W = wide_t<P>;
  return C == Combine::Add ? W{p} + W{q} : W{q} - W{p};
}

// Part types with SIMD lane forms.
template <class P>
concept Bytes = std::same_as<P, Olk8u>;
template <class P>
concept Words = std::same_as<P, Olk16s>;
template <class P>
concept Dwords = std::same_as<P, Olk32s>;

inline __m128i load(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void store(void* p, __m128i v) noexcept { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// The exact 8-bit result in 16-bit lanes, bytes 0-7 (Hi = false) or 8-15. For subtraction max(r, 0):
// a negative r stores 0 in every case, and the clamp keeps the lanes unsigned.
template <Combine C, bool Hi>
inline __m128i exact_8u(__m128i p, __m128i q) noexcept {
  const __m128i wp = Hi ? detail::widen_hi_8u(p) : detail::widen_lo_8u(p);
  const __m128i wq = Hi ? detail::widen_hi_8u(q) : detail::widen_lo_8u(q);
  return C == Combine::Add ? _mm_add_epi16(wp, wq) : _mm_subs_epu16(wq, wp);
}

// The exact 32-bit result in 64-bit lanes, dwords 0-1 (Hi = false) or 2-3.
template <Combine C, bool Hi>
inline __m128i exact_32s(__m128i p, __m128i q) noexcept {
  const __m128i wp = Hi ? detail::widen_hi_32s(p) : detail::widen_lo_32s(p);
  const __m128i wq = Hi ? detail::widen_hi_32s(q) : detail::widen_lo_32s(q);
  return C == Combine::Add ? _mm_add_epi64(wp, wq) : _mm_sub_epi64(wq, wp);
}

// ---- the cases -------------------------------------------------------------------------------------

// What every case names: its part type, how it combines, and its rule for the wider 16-bit blocks.
template <class P, Combine C, WordsRule W>
struct CaseOf {
  using part = P;
  static constexpr Combine kCombine = C;
  static constexpr WordsRule kWords = W;
};

// s = 0: r saturated. The unscaled exports run this rule.
template <class P, Combine C>
struct Sat : CaseOf<P, C, WordsRule::Sat> {
  int words_s() const noexcept { return 0; }
  P operator()(P p, P q) const noexcept { return detail::saturate<P>(exact<C>(p, q)); }

  __m128i lanes(__m128i p, __m128i q) const noexcept requires Bytes<P> {
    return C == Combine::Add ? _mm_adds_epu8(p, q) : _mm_subs_epu8(q, p);
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Words<P> {
    return words_lanes<detail::Level::Sse2, C, WordsRule::Sat>(p, q);
  }
  // Signed 32-bit: the wrapped result overflowed where its sign differs from both addends' (from the
  // minuend's and the subtrahend's negation); it then takes the extreme on the side of the second
  // operand, whose sign the exact result shares.
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Dwords<P> {
    const __m128i w = C == Combine::Add ? _mm_add_epi32(p, q) : _mm_sub_epi32(q, p);
    const __m128i ovf = C == Combine::Add ? _mm_and_si128(_mm_xor_si128(p, w), _mm_xor_si128(q, w))
                                          : _mm_and_si128(_mm_xor_si128(q, p), _mm_xor_si128(q, w));
    const __m128i m = _mm_srai_epi32(ovf, 31);
    return _mm_or_si128(_mm_andnot_si128(m, w), _mm_and_si128(m, detail::extreme_of_32s(q)));
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires(std::same_as<P, Olk16u> && C == Combine::Add) {
    return _mm_adds_epu16(p, q);
  }
  // Unsigned 32-bit: the wrapped sum is below an operand exactly when the sum carried.
  __m128i lanes(__m128i p, __m128i q) const noexcept requires(std::same_as<P, Olk32u> && C == Combine::Add) {
    const __m128i bias = _mm_set1_epi32(INT32_MIN), sum = _mm_add_epi32(p, q);
    const __m128i carry = _mm_cmpgt_epi32(_mm_xor_si128(p, bias), _mm_xor_si128(sum, bias));
    return _mm_or_si128(sum, carry);
  }
};

// 1 <= s <= zero bound: r / 2^s rounded half to even, saturated.
template <class P, Combine C>
struct Shr : CaseOf<P, C, WordsRule::Shr> {
  int words_s() const noexcept { return s; }
  int s;
  std::conditional_t<sizeof(P) == 4, detail::LaneShift64, detail::LaneShift> sh;
  explicit Shr(int s_) noexcept : s(s_), sh(lane_shift(s_)) {}

  P operator()(P p, P q) const noexcept { return detail::saturate<P>(detail::shift_rne(exact<C>(p, q), s)); }

  __m128i lanes(__m128i p, __m128i q) const noexcept requires Bytes<P> {
    return detail::narrow_16s_8u(detail::shr_rne_epu16(exact_8u<C, false>(p, q), sh),
                                 detail::shr_rne_epu16(exact_8u<C, true>(p, q), sh));
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Words<P> {
    return words_lanes<detail::Level::Sse2, C, WordsRule::Shr>(p, q, sh.count, sh.bias);
  }
  // Every quotient fits 32 bits but one: 2^31, from r = 2^32 - 1 at s = 1, whose low bits read as
  // INT32_MIN although r >= 0 (the only true INT32_MIN comes from r < 0); it saturates to INT32_MAX.
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Dwords<P> {
    const __m128i lo = exact_32s<C, false>(p, q), hi = exact_32s<C, true>(p, q);
    const __m128i v = detail::shr_rne_epi64_lo32(lo, hi, sh);
    const __m128i r_neg = _mm_srai_epi32(detail::high_dwords(lo, hi), 31);
    return _mm_add_epi32(v, _mm_andnot_si128(r_neg, _mm_cmpeq_epi32(v, _mm_set1_epi32(INT32_MIN))));
  }

 private:
  static auto lane_shift(int s) noexcept {
    if constexpr (sizeof(P) == 1) return detail::lane_shift_16(s);
    else if constexpr (sizeof(P) == 2) return detail::lane_shift_32(s);
    else return detail::lane_shift_64(s);
  }
};

// s = 1, the halving: the same value as Shr{1}, with lanes that need no widening. With h = floor(r/2)
// and l = r & 1, both formed from the operands' own halves and low bits, the rounded half is
// h + (l & h & 1): a tie moves to the even neighbour. Only a difference of 2^16 - 1 (2^32 - 1) halves
// past the maximum, which the saturating increment catches; byte results never exceed 128.
template <class P, Combine C>
struct Half : CaseOf<P, C, WordsRule::Half> {
  int words_s() const noexcept { return 1; }
  P operator()(P p, P q) const noexcept { return detail::saturate<P>(detail::shift_rne(exact<C>(p, q), 1)); }

  __m128i lanes(__m128i p, __m128i q) const noexcept requires Bytes<P> {
    const __m128i one = _mm_set1_epi8(1);
    // bytes have no shift: h = ceil(x/2) - (x & 1) by the rounding-up average
    const __m128i m = C == Combine::Add ? p : _mm_subs_epu8(q, p);  // subtraction: max(r, 0)
    const __m128i n = C == Combine::Add ? q : _mm_setzero_si128();
    const __m128i l = _mm_and_si128(_mm_xor_si128(m, n), one);
    const __m128i h = _mm_sub_epi8(_mm_avg_epu8(m, n), l);
    return _mm_add_epi8(h, _mm_and_si128(l, h));
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Words<P> {
    return words_lanes<detail::Level::Sse2, C, WordsRule::Half>(p, q);
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Dwords<P> {
    const __m128i one = _mm_set1_epi32(1), l = _mm_and_si128(_mm_xor_si128(p, q), one);
    const __m128i h = C == Combine::Add
        ? _mm_add_epi32(_mm_add_epi32(_mm_srai_epi32(p, 1), _mm_srai_epi32(q, 1)), _mm_and_si128(_mm_and_si128(p, q), one))
        : _mm_sub_epi32(_mm_sub_epi32(_mm_srai_epi32(q, 1), _mm_srai_epi32(p, 1)), _mm_and_si128(_mm_andnot_si128(q, p), one));
    const __m128i inc = _mm_andnot_si128(_mm_cmpeq_epi32(h, _mm_set1_epi32(INT32_MAX)), _mm_and_si128(l, h));
    return _mm_add_epi32(h, inc);
  }
};

// saturation bound <= s <= -1: r * 2^k with k = -s, exact in the working width, then saturated.
template <class P, Combine C>
struct Shl : CaseOf<P, C, WordsRule::Shl> {
  int words_s() const noexcept { return -k; }
  int k;
  __m128i count;
  explicit Shl(int k_) noexcept : k(k_), count(detail::lane_count(k_)) {}

  P operator()(P p, P q) const noexcept { return detail::saturate<P>(exact<C>(p, q) * (wide_t<P>{1} << k)); }

  // A shifted byte sum reaches 510 * 2^7 = 65280: the lanes are unsigned 16-bit here.
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Bytes<P> {
    return detail::narrow_16u_8u(_mm_sll_epi16(exact_8u<C, false>(p, q), count),
                                 _mm_sll_epi16(exact_8u<C, true>(p, q), count));
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Words<P> {
    return words_lanes<detail::Level::Sse2, C, WordsRule::Shl>(p, q, count);
  }
  // Saturating first changes nothing: a result beyond 32 bits saturates after any left shift too.
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Dwords<P> {
    return detail::shl_sat_epi32(Sat<P, C>{}.lanes(p, q), count);
  }
};

// s below the saturation bound: maximum for r > 0, minimum (0 unsigned) for r < 0, 0 for r = 0.
// The saturating operation keeps the sign and the zeroness of r, so the lanes start from it.
template <class P, Combine C>
struct Sign : CaseOf<P, C, WordsRule::Sign> {
  int words_s() const noexcept { return 0; }
  P operator()(P p, P q) const noexcept { return detail::sign_result<P>(exact<C>(p, q)); }

  __m128i lanes(__m128i p, __m128i q) const noexcept requires Bytes<P> {
    return detail::sign_8u(Sat<P, C>{}.lanes(p, q));
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Words<P> {
    return words_lanes<detail::Level::Sse2, C, WordsRule::Sign>(p, q);
  }
  __m128i lanes(__m128i p, __m128i q) const noexcept requires Dwords<P> {
    return detail::sign_32s(Sat<P, C>{}.lanes(p, q));
  }
};

// Calls f with the rule of case sc (never ZeroFill, which reads nothing and is the caller's).
template <class P, Combine C, class F>
inline void with_case(detail::ScaleCase sc, int s, F&& f) noexcept {
  using detail::ScaleCase;
  switch (sc) {
    case ScaleCase::Saturate: f(Sat<P, C>{}); return;
    case ScaleCase::ShiftRight:
      if (s == 1) f(Half<P, C>{});
      else f(Shr<P, C>{s});
      return;
    case ScaleCase::ShiftLeft: f(Shl<P, C>{-s}); return;
    case ScaleCase::Sign: f(Sign<P, C>{}); return;
    case ScaleCase::ZeroFill: return;
  }
}

// ---- operand shapes ----------------------------------------------------------------------------------

template <class K>
concept HasLanes = requires(const K& k, __m128i v) { k.lanes(v, v); };

// Rules of 16-bit parts, which also have wider blocks (words_wide.hpp).
template <class K>
concept WordsWide = std::same_as<typename K::part, Olk16s> && requires(const K& k) { k.words_s(); };

// The wider blocks of rule K over operands p and q, at level l.
template <class K>
inline std::ptrdiff_t words_wide(detail::Level l, const K& k, WordsOperand p, WordsOperand q, Olk16s* d,
                                 std::ptrdiff_t n) noexcept {
  return detail::on_wide_level(l, [&](auto L) {
    return words_blocks<decltype(L)::value, K::kCombine, K::kWords>(p, q, d, n, k.words_s());
  });
}
inline std::uint32_t word_pair(Olk16s lo, Olk16s hi) noexcept {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(hi)) << 16 | static_cast<std::uint16_t>(lo);
}

// Element-wise over parts: d[i] = k(a[i], b[i]).
template <class K>
struct Each {
  using P = typename K::part;
  static constexpr std::ptrdiff_t kLanes = 16 / sizeof(P), kMinSimd = 2 * kLanes;
  K k;
  P operator()(P a, P b) const noexcept { return k(a, b); }
  void sse2(const P* a, const P* b, P* d) const noexcept requires HasLanes<K> {
    store(d, k.lanes(load(a), load(b)));
  }
  std::ptrdiff_t wide(detail::Level l, const P* a, const P* b, P* d, std::ptrdiff_t n) const noexcept
    requires WordsWide<K> {
    return words_wide(l, k, {a, 0}, {b, 0}, d, n);
  }
};

// Where the constant stands among the rule's operands: AddC and SubC (x - c = Sub(c, x)) put it
// first, SubCRev (c - x = Sub(x, c)) second.
enum class ConstAt { First, Second };

template <class K, ConstAt A, class P>
constexpr P with_const(const K& k, P x, P c) noexcept { return A == ConstAt::First ? k(c, x) : k(x, c); }

// A real vector and a constant: d[i] = k(c, a[i]) or k(a[i], c).
template <class K, ConstAt A>
struct WithConst {
  using P = typename K::part;
  static constexpr std::ptrdiff_t kLanes = 16 / sizeof(P), kMinSimd = 2 * kLanes;
  K k;
  P c;
  __m128i cv = detail::broadcast(c);
  P operator()(P x) const noexcept { return with_const<K, A>(k, x, c); }
  void sse2(const P* a, P* d) const noexcept requires HasLanes<K> {
    const __m128i x = load(a);
    store(d, A == ConstAt::First ? k.lanes(cv, x) : k.lanes(x, cv));
  }
  std::ptrdiff_t wide(detail::Level l, const P* a, P* d, std::ptrdiff_t n) const noexcept requires WordsWide<K> {
    const WordsOperand x{a, 0}, cw{nullptr, word_pair(c, c)};
    return A == ConstAt::First ? words_wide(l, k, cw, x, d, n) : words_wide(l, k, x, cw, d, n);
  }
};

// A complex vector and a complex constant, part by part (real with real, imaginary with imaginary).
// The constant vector repeats (re, im), so blocks start on whole elements, which the driver keeps.
template <class K, ConstAt A, class T>
struct WithConstC {
  using P = typename K::part;
  static_assert(sizeof(T) == 2 * sizeof(P));
  static constexpr std::ptrdiff_t kLanes = 16 / sizeof(T), kMinSimd = 2 * kLanes;
  K k;
  T c;
  __m128i cv = pair_vector(c);
  T operator()(T x) const noexcept { return T{with_const<K, A>(k, x.re, c.re), with_const<K, A>(k, x.im, c.im)}; }
  void sse2(const T* a, T* d) const noexcept requires HasLanes<K> {
    const __m128i x = load(a);
    store(d, A == ConstAt::First ? k.lanes(cv, x) : k.lanes(x, cv));
  }
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept requires WordsWide<K> {
    const WordsOperand x{reinterpret_cast<const P*>(a), 0}, cw{nullptr, word_pair(c.re, c.im)};
    P* pd = reinterpret_cast<P*>(d);
    return (A == ConstAt::First ? words_wide(l, k, cw, x, pd, 2 * n) : words_wide(l, k, x, cw, pd, 2 * n)) / 2;
  }

 private:
  static __m128i pair_vector(T v) noexcept {
    if constexpr (sizeof(P) == 2) {
      return _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(v.im)) << 16) |
                                             static_cast<std::uint16_t>(v.re)));
    } else {
      return _mm_set_epi32(v.im, v.re, v.im, v.re);
    }
  }
};

// Bytes to their exact 16-bit sums (0..510); nothing saturates.
struct Add8u16u {
  static constexpr std::ptrdiff_t kLanes = 16, kMinSimd = 32;
  Olk16u operator()(Olk8u a, Olk8u b) const noexcept { return static_cast<Olk16u>(a + b); }
  void sse2(const Olk8u* a, const Olk8u* b, Olk16u* d) const noexcept {
    const __m128i x = load(a), y = load(b);
    store(d, _mm_add_epi16(detail::widen_lo_8u(x), detail::widen_lo_8u(y)));
    store(d + 8, _mm_add_epi16(detail::widen_hi_8u(x), detail::widen_hi_8u(y)));
  }
};

}  // namespace olks::arith
