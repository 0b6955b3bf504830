// The real recombination at the wider levels: eight bins k..k+7 (lane j) and their mirrors n-k-j.
// Part of the wider-level radix bodies (radix_wide_body.hpp includes it); level translation units only.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_recomb.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_passes.hpp"

namespace olks::fft::wide {
namespace {


inline void load_bins8(const Olk32f* p, __m256& re, __m256& im) noexcept {
  const __m256 a = _mm256_loadu_ps(p), b = _mm256_loadu_ps(p + 8);
  const __m256 lo = _mm256_permute2f128_ps(a, b, 0x20), hi = _mm256_permute2f128_ps(a, b, 0x31);
  re = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
  im = _mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
}
inline void store_bins8(Olk32f* p, __m256 re, __m256 im) noexcept {
  const __m256 lo = _mm256_unpacklo_ps(re, im), hi = _mm256_unpackhi_ps(re, im);
  _mm256_storeu_ps(p, _mm256_permute2f128_ps(lo, hi, 0x20));
  _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(lo, hi, 0x31));
}
inline __m256 rev8(__m256 v) noexcept { return _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }

struct Group8 { __m256 a, b, c, d; };
inline Group8 load_group8(const Olk32f* p, std::int64_t n, std::int64_t k) noexcept {
  Group8 g;
  load_bins8(p + 2 * k, g.a, g.b);
  load_bins8(p + 2 * (n - k - 7), g.c, g.d);
  g.c = rev8(g.c);
  g.d = rev8(g.d);
  return g;
}
inline void store_group8(Olk32f* p, std::int64_t n, std::int64_t k, __m256 kre, __m256 kim, __m256 mre, __m256 mim) noexcept {
  store_bins8(p + 2 * k, kre, kim);
  store_bins8(p + 2 * (n - k - 7), rev8(mre), rev8(mim));
}
// The table's two groups of four at tg: first values (A or C), second values (B or D).
inline void load_tab8(const Olk32f* tg, __m256& x, __m256& y) noexcept {
  x = _mm256_loadu2_m128(tg + 8, tg);
  y = _mm256_loadu2_m128(tg + 12, tg + 4);
}

}  // namespace
}  // namespace olks::fft::wide
