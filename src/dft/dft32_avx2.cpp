// The mixed-radix passes at AVX2 (compiled with -mavx2 alone): eight positions per register. Lanes
// hold positions in the order 0 1 4 5 2 3 6 7, the order two in-lane shuffles give, for data and
// twiddles alike; the stores undo it. Every lane is the same sequence of roundings as the one-value rule.
#include <immintrin.h>

#include <cstddef>
#include <olks/types.h>

#include "dft/dft32_wide.hpp"

namespace olks::dft32 {
namespace {

using C = Olk32fc;
using Idx = std::ptrdiff_t;
#define OLKS_DFT32_INLINE [[gnu::always_inline]] inline

struct F8 {
  __m256 v;
};
OLKS_DFT32_INLINE F8 operator+(F8 a, F8 b) noexcept { return {_mm256_add_ps(a.v, b.v)}; }
OLKS_DFT32_INLINE F8 operator-(F8 a, F8 b) noexcept { return {_mm256_sub_ps(a.v, b.v)}; }
OLKS_DFT32_INLINE F8 operator*(F8 a, F8 b) noexcept { return {_mm256_mul_ps(a.v, b.v)}; }
OLKS_DFT32_INLINE F8 operator*(float c, F8 a) noexcept { return {_mm256_mul_ps(_mm256_set1_ps(c), a.v)}; }
OLKS_DFT32_INLINE F8 operator-(F8 a) noexcept { return {_mm256_xor_ps(a.v, _mm256_set1_ps(-0.0f))}; }
struct V8 {
  F8 re, im;
};

#include "dft/dft32_bfly.inc"

OLKS_DFT32_INLINE V8 split8(__m256 a, __m256 b) noexcept {
  return {{_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))}, {_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))}};
}
OLKS_DFT32_INLINE V8 load8(const C* p) noexcept { return split8(_mm256_loadu_ps(&p[0].re), _mm256_loadu_ps(&p[4].re)); }
OLKS_DFT32_INLINE void store8(C* p, V8 z) noexcept {
  _mm256_storeu_ps(&p[0].re, _mm256_unpacklo_ps(z.re.v, z.im.v));
  _mm256_storeu_ps(&p[4].re, _mm256_unpackhi_ps(z.re.v, z.im.v));
}
OLKS_DFT32_INLINE __m128 pair(const C* a, const C* b) noexcept {
  return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(a)), reinterpret_cast<const __m64*>(b));
}
// p[k·st], k < 8.
OLKS_DFT32_INLINE V8 gather8(const C* p, Idx st) noexcept {
  const __m256 a = _mm256_insertf128_ps(_mm256_castps128_ps256(pair(p, p + st)), pair(p + 2 * st, p + 3 * st), 1);
  const __m256 b = _mm256_insertf128_ps(_mm256_castps128_ps256(pair(p + 4 * st, p + 5 * st)), pair(p + 6 * st, p + 7 * st), 1);
  return split8(a, b);
}

}  // namespace

namespace wide {
template <detail::Level L, int R, bool Inv>
void radix_pass_blocks(const C* src, C* dst, Idx m, int count, const C* W, Idx q1) noexcept {
  constexpr Idx st = R == 2 ? 1 : R - 1;
  for (int g = 0; g < count; ++g) {
    const Idx base = g * R * m;
    for (Idx q = 1; q < q1; q += 8) {
      V8 a[R], y[R];
      a[0] = load8(src + base + q);
      for (int j = 1; j < R; ++j) {
        const C* w = W + tw_index(R, q, j);
        a[j] = twiddle<Inv>(load8(src + base + q + j * m), st == 1 ? load8(w) : gather8(w, st));
      }
      bfly<R, Inv>(a, y);
      for (int p = 0; p < R; ++p) store8(dst + base + q + p * m, y[p]);
    }
  }
}

using detail::Level;
template void radix_pass_blocks<Level::Avx2, 2, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 2, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 3, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 3, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 4, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 4, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 5, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template void radix_pass_blocks<Level::Avx2, 5, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
}  // namespace wide

}  // namespace olks::dft32
