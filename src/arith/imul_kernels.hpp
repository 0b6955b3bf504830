// Integer multiplication rules. Each result (each part of a complex result on its own) is the exact
// product, times 2^-s rounded to nearest with ties to even (s > 0) or shifted left exactly (s < 0),
// then saturated to the destination type. Products are exact in the scalar rule: 64-bit for real
// operands, 128-bit for the parts of a 32-bit complex product (whose imaginary part can reach 2^63).
//
// SSE2 blocks exist for the 16-byte-element shapes 8u*8u->8u, 16s*16s->16s, 16u*16s->16s and
// 16sc*16sc->16sc. They hold each exact product X in a 32-bit lane as X = 2h + r (h = floor(X / 2),
// r = X & 1) and round from the halves, so that a product of magnitude 2^31 cannot overflow the lane
// when the rounding bias is added; the destination is aligned by the driver, stores are unaligned.
// The rules hold for every scale factor up to the export's zero bound (at most 31 for the SIMD
// shapes); above it the entry layer fills zeros and no rule runs. The scaling is written once for every
// level (words_blocks.hpp); 16s*16s->16s also has AVX2 and AVX-512 blocks (words_wide.hpp).
#pragma once

#include <emmintrin.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/types.h>

#include "arith/words_blocks.hpp"
#include "arith/words_wide.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/lanes.hpp"

#include "core/detail/sat.hpp"

namespace olks::arith {

namespace mul_detail {

using detail::int128;
using detail::scaled;

template <class T> constexpr bool is_cplx = std::is_same_v<T, Olk16sc> || std::is_same_v<T, Olk32sc>;

// Exact product of two operands, scaled and saturated to D. Complex parts are formed in a width that
// holds them exactly: 64 bits for 16-bit parts and for a real times a complex 32-bit value, 128 bits
// for two complex 32-bit values.
template <class D, class A, class B>
constexpr D mul_scaled(A a, B b, int s) noexcept {
  if constexpr (!is_cplx<A> && !is_cplx<B>) {
    return scaled<D>(static_cast<std::int64_t>(a) * b, s);
  } else if constexpr (!is_cplx<A>) {
    using P = decltype(D{}.re);
    return D{scaled<P>(static_cast<std::int64_t>(a) * b.re, s), scaled<P>(static_cast<std::int64_t>(a) * b.im, s)};
  } else {
    using P = decltype(D{}.re);
    using W = std::conditional_t<std::is_same_v<A, Olk32sc>, int128, std::int64_t>;
    const W re = static_cast<W>(a.re) * b.re - static_cast<W>(a.im) * b.im;
    const W im = static_cast<W>(a.re) * b.im + static_cast<W>(a.im) * b.re;
    return D{scaled<P>(re, s), scaled<P>(im, s)};
  }
}

// ---- 32-bit lane arithmetic --------------------------------------------------------------------

// Values in 32-bit lanes scaled to words: scale_pack16 of words_blocks.hpp, at SSE2.
constexpr auto kSse2 = detail::Level::Sse2;

// Eight unsigned 16-bit products (below 2^16) scaled and saturated to words.
inline __m128i scale_pack16_u(__m128i p, int s) noexcept {
  const __m128i z = _mm_setzero_si128();
  return scale_pack16<kSse2>(_mm_unpacklo_epi16(p, z), _mm_unpackhi_epi16(p, z), s);
}

// One block of 16 bytes of each operand to one block of results.
template <class A, class B, class D>
constexpr bool has_block = std::is_same_v<A, B> && std::is_same_v<B, D> &&
                           (std::is_same_v<A, Olk8u> || std::is_same_v<A, Olk16s> || std::is_same_v<A, Olk16sc>);
template <>
inline constexpr bool has_block<Olk16u, Olk16s, Olk16s> = true;

// The shape with wider blocks (words_wide.hpp): 16s * 16s -> 16s.
template <class A, class B, class D>
constexpr bool words_only = std::is_same_v<A, Olk16s> && std::is_same_v<B, Olk16s> && std::is_same_v<D, Olk16s>;

template <class A, class B, class D>
inline __m128i block(__m128i a, __m128i b, int s) noexcept {
  const __m128i z = _mm_setzero_si128();
  if constexpr (std::is_same_v<A, Olk8u>) {
    // Byte products (at most 65025) are whole in the low half of a word product.
    const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(a, z), _mm_unpacklo_epi8(b, z));
    const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(a, z), _mm_unpackhi_epi8(b, z));
    return _mm_packus_epi16(scale_pack16_u(lo, s), scale_pack16_u(hi, s));
  } else if constexpr (std::is_same_v<A, Olk16s>) {
    return mul_words_lanes<kSse2>(a, b, s);
  } else if constexpr (std::is_same_v<A, Olk16u>) {
    // u = 2h + c and b = 2t + d give X = 2(h*b + c*t) + c*d; h fits a signed word, so one
    // multiply-add of the pairs (h, c) and (b, t) yields floor(X / 2) exactly.
    const __m128i w1 = _mm_set1_epi16(1);
    const __m128i h = _mm_srli_epi16(a, 1), c = _mm_and_si128(a, w1);
    const __m128i t = _mm_srai_epi16(b, 1), d = _mm_and_si128(b, w1);
    const __m128i m0 = _mm_madd_epi16(_mm_unpacklo_epi16(h, c), _mm_unpacklo_epi16(b, t));
    const __m128i m1 = _mm_madd_epi16(_mm_unpackhi_epi16(h, c), _mm_unpackhi_epi16(b, t));
    const __m128i r = _mm_and_si128(c, d);
    return scale_pack16<kSse2>(m0, _mm_unpacklo_epi16(r, z), m1, _mm_unpackhi_epi16(r, z), s);
  } else {
    // One complex element per 32-bit lane. Re: a with its imaginary word complemented (-a.im - 1,
    // which fits a word also for -32768) times b, plus b.im; a wrap of the multiply-add is undone by
    // the addition. Im: a with its words swapped times b; its one unrepresentable value 2^31 (all
    // parts -32768) wraps to INT_MIN and is replaced by 2^31 - 1, which scales to the same results.
    const __m128i re = _mm_add_epi32(_mm_madd_epi16(_mm_xor_si128(a, _mm_set1_epi32(static_cast<int>(0xFFFF0000u))), b),
                                     _mm_srai_epi32(b, 16));
    const __m128i sw = _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(2, 3, 0, 1)), _MM_SHUFFLE(2, 3, 0, 1));
    __m128i im = _mm_madd_epi16(sw, b);
    im = _mm_add_epi32(im, _mm_cmpeq_epi32(im, _mm_set1_epi32(INT_MIN)));
    return scale_pack16<kSse2>(_mm_unpacklo_epi32(re, im), _mm_unpackhi_epi32(re, im), s);
  }
}


}  // namespace mul_detail

// d = a * b, scaled by 2^-s and saturated (element-wise forms; in place: b is the destination).
template <class A, class B, class D>
struct MulSfs {
  static constexpr int kLanes = 16 / sizeof(D);
  static constexpr int kMinSimd = 2 * kLanes;
  int s;
  D operator()(A a, B b) const noexcept { return mul_detail::mul_scaled<D>(a, b, s); }
  void sse2(const A* a, const B* b, D* d) const noexcept requires mul_detail::has_block<A, B, D> {
    using namespace mul_detail;
    detail::storeu(d, block<A, B, D>(detail::loadu(a), detail::loadu(b), s));
  }
  std::ptrdiff_t wide(detail::Level l, const A* a, const B* b, D* d, std::ptrdiff_t n) const noexcept
    requires mul_detail::words_only<A, B, D> {
    return detail::on_wide_level(l, [&](auto L) { return mul_words_blocks<decltype(L)::value>({a, 0}, {b, 0}, d, n, s); });
  }
};

// d = a * val, scaled by 2^-s and saturated (vector-constant forms).
template <class A, class B, class D>
struct MulCSfs {
  static constexpr int kLanes = 16 / sizeof(D);
  static constexpr int kMinSimd = 2 * kLanes;
  B val;
  int s;
  D operator()(A a) const noexcept { return mul_detail::mul_scaled<D>(a, val, s); }
  void sse2(const A* a, D* d) const noexcept requires mul_detail::has_block<A, B, D> {
    using namespace mul_detail;
    detail::storeu(d, block<A, B, D>(detail::loadu(a), detail::broadcast(val), s));
  }
  std::ptrdiff_t wide(detail::Level l, const A* a, D* d, std::ptrdiff_t n) const noexcept
    requires mul_detail::words_only<A, B, D> {
    const auto v = static_cast<std::uint32_t>(static_cast<std::uint16_t>(val));
    return detail::on_wide_level(l, [&](auto L) {
      return mul_words_blocks<decltype(L)::value>({a, 0}, {nullptr, v << 16 | v}, d, n, s);
    });
  }
};

}  // namespace olks::arith
