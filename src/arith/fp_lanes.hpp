// The generic floating-point rules of the arithmetic families (Elementwise, WithConstant, Widened16s),
// on the operations of fp_ops.hpp, and the SSE2 lanes (float: four lanes, double: two) that the
// other floating-point families use. Elementwise and WithConstant run the block bodies of
// fp_blocks.hpp at every level; those and Widened16s also have AVX2 and AVX-512 blocks (fp_wide.hpp),
// which the level drivers run on vectors of 256 bytes or more from the destination's 64-byte boundary.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <olks/types.h>

#include "arith/fp_blocks.hpp"
#include "arith/fp_ops.hpp"
#include "arith/fp_wide.hpp"
#include "core/detail/drive_level.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/simd.hpp"

namespace olks::arith {

// The SSE2 lanes of the lane trait (core/detail/simd.hpp).
template <class P> using lanes = detail::simd<detail::Level::Sse2, P>;

// A constant element spread over one register of parts.
template <class T> inline auto splat(T c) noexcept {
  using L = lanes<detail::part_t<T>>;
  if constexpr (detail::is_complex_v<T>) return L::set2(c.re, c.im); else return L::set1(c);
}

// ---- generic rules: F names the operation (F::elem on elements, F::vec<T, L> on registers) -------

// d = F(a, b) element by element, in blocks of 32 bytes of destination.
template <class T, class F>
struct Elementwise {
  using P = detail::part_t<T>;
  static constexpr int kLanes = static_cast<int>(32 / sizeof(T));
  static constexpr int kMinSimd = detail::is_complex_v<T> ? 5 : 11;
  T operator()(T a, T b) const noexcept { return F::elem(a, b); }
  void sse2(const T* a, const T* b, T* d) const noexcept {
    elementwise_steps<detail::Level::Sse2, T, F>(a, b, d, kLanes);
  }
  std::ptrdiff_t wide(detail::Level l, const T* a, const T* b, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return elementwise_blocks<decltype(L)::value, T, F>(a, b, d, n); });
  }
};

// d = F(x, c) with one constant element c.
template <class T, class F>
struct WithConstant {
  using P = detail::part_t<T>;
  static constexpr int kLanes = static_cast<int>(32 / sizeof(T));
  static constexpr int kMinSimd = detail::is_complex_v<T> ? 5 : 11;
  T c;
  T operator()(T x) const noexcept { return F::elem(x, c); }
  void sse2(const T* a, T* d) const noexcept { withconstant_steps<detail::Level::Sse2, T, F>(a, c, d, kLanes); }
  std::ptrdiff_t wide(detail::Level l, const T* a, T* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return withconstant_blocks<decltype(L)::value, T, F>(a, c, d, n); });
  }
};

// Two 16-bit integer vectors into single precision: both values convert exactly, then F in float.
template <class F>
struct Widened16s {
  static constexpr int kLanes = 8, kMinSimd = 8;
  Olk32f operator()(Olk16s a, Olk16s b) const noexcept {
    return F::elem(static_cast<Olk32f>(a), static_cast<Olk32f>(b));
  }
  void sse2(const Olk16s* a, const Olk16s* b, Olk32f* d) const noexcept {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    // Each 16-bit value moved to the top half of its 32-bit lane, then an arithmetic shift back.
    const auto lo = [](__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16)); };
    const auto hi = [](__m128i v) { return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16)); };
    lanes<float>::store(d, F::template vec<Olk32f, lanes<float>>(lo(va), lo(vb)));
    lanes<float>::store(d + 4, F::template vec<Olk32f, lanes<float>>(hi(va), hi(vb)));
  }
  std::ptrdiff_t wide(detail::Level l, const Olk16s* a, const Olk16s* b, Olk32f* d, std::ptrdiff_t n) const noexcept {
    return detail::on_wide_level(l, [&](auto L) { return widened16s_blocks<decltype(L)::value, F>(a, b, d, n); });
  }
};

}  // namespace olks::arith
