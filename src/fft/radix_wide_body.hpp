// Entry points of the radix kernels and the real recombination at the wider levels (radix_wide.hpp),
// for level translation units only (radix_avx2.cpp; no FMA). The bodies are in radix_wide_passes.hpp
// (registers, first passes, radix-4 passes), radix_wide_columns.hpp and radix_wide_rows.hpp (the
// four-step steps), radix_wide_merge.hpp, radix_wide_runs.hpp (N = 64 .. 1024) and radix_wide_recomb.hpp.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_body.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_passes.hpp"
#include "fft/radix_wide_columns.hpp"
#include "fft/radix_wide_rows.hpp"
#include "fft/radix_wide_merge.hpp"
#include "fft/radix_wide_runs.hpp"
#include "fft/radix_wide_recomb.hpp"

namespace olks::fft::wide {

// The entry points (radix_wide.hpp), instantiated by each level's file.
template <detail::Level L>
void bitrev_passes_32fc_blocks(bool inv, const Olk32fc* src, Olk32fc* dst, int N, const Olk32f* tw,
                             const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32fc<true>(src, dst, N, tw, idx, buf);
  else bitrev_passes_32fc<false>(src, dst, N, tw, idx, buf);
}
template <detail::Level L>
void bitrev_passes_32f_blocks(bool inv, const Olk32f* sre, const Olk32f* sim, Olk32f* dre, Olk32f* dim, int N,
                            const Olk32f* tw, const std::int32_t* idx, Olk8u* buf) noexcept {
  if (inv) bitrev_passes_32f<true>(sre, sim, dre, dim, N, tw, idx, buf);
  else bitrev_passes_32f<false>(sre, sim, dre, dim, N, tw, idx, buf);
}
template <detail::Level L>
void passes_32fc_blocks(bool inv, Olk32fc* x, int N, const Olk32f* tw, Olk8u* buf, int form) noexcept {
  if (inv) passes_32fc<true>(x, N, tw, buf, form);
  else passes_32fc<false>(x, N, tw, buf, form);
}
template <detail::Level L>
void passes_32f_blocks(bool inv, Olk32f* re, Olk32f* im, int N, const Olk32f* tw, Olk8u* buf) noexcept {
  if (inv) passes_32f<true>(re, im, N, tw, buf);
  else passes_32f<false>(re, im, N, tw, buf);
}

template <detail::Level L>
void merge_32fc_blocks(bool inv, Olk32f* x, std::int64_t n, const Olk32f* mt, bool top) noexcept {
  const auto load = [x](std::int64_t g) { return blocked_load(x + 8 * g); };
  const auto store = [x, top](std::int64_t g, V v) { row_store(x + 8 * g, v, top); };
  if (inv) merge_wide<true>(n, mt, load, store);
  else merge_wide<false>(n, mt, load, store);
}
template <detail::Level L>
void merge_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t n, const Olk32f* mt) noexcept {
  const auto load = [re, im](std::int64_t g) { return V{_mm256_loadu_ps(re + 4 * g), _mm256_loadu_ps(im + 4 * g)}; };
  const auto store = [re, im](std::int64_t g, V v) {
    _mm256_storeu_ps(re + 4 * g, v.re);
    _mm256_storeu_ps(im + 4 * g, v.im);
  };
  if (inv) merge_wide<true>(n, mt, load, store);
  else merge_wide<false>(n, mt, load, store);
}

// Lanes of the row step: eight rows where the buffer holds them (64*K2 <= 32*K1 + 8192 bytes), else,
// up to 512 points, eight rows in the destination with the last four-row steps in the buffer; false (nothing done) otherwise (four rows of 1024 points read half cache
// lines 8 KB apart, each line twice: the permutation pass and the leaves are faster there).
template <detail::Level L>
bool rows_32fc_blocks(bool inv, const Olk32fc* src, Olk32f* dst, int k1, int k2, const Olk32f* tw, bool norm,
                      Olk32f f, Olk8u* buf) noexcept {
  return inv ? rows_from<true, true>(PtsSource{src}, dst, k1, k2, tw, norm, f, buf)
             : rows_from<true, false>(PtsSource{src}, dst, k1, k2, tw, norm, f, buf);
}

// Eight columns a step where the buffer holds them (K1 <= 256: 64*K1 <= 32*K1 + 8192 bytes), else four.
template <detail::Level L>
void columns_32fc_blocks(bool inv, Olk32f* x, bool top, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                         const Olk32f* ctw, Olk8u* buf) noexcept {
  if (K1 <= 256) {
    if (inv) columns_cx<true, 8>(x, top, K1, K2, step, ctw, buf);
    else columns_cx<false, 8>(x, top, K1, K2, step, ctw, buf);
  } else {
    if (inv) columns_cx<true, 4>(x, top, K1, K2, step, ctw, buf);
    else columns_cx<false, 4>(x, top, K1, K2, step, ctw, buf);
  }
}
template <detail::Level L>
void columns_32f_blocks(bool inv, Olk32f* re, Olk32f* im, std::int64_t K1, std::int64_t K2, const Olk32f* step,
                        const Olk32f* ctw, Olk8u* buf) noexcept {
  if (K1 <= 256) {
    if (inv) columns_sx<true, 8>(re, im, K1, K2, step, ctw, buf);
    else columns_sx<false, 8>(re, im, K1, K2, step, ctw, buf);
  } else {
    if (inv) columns_sx<true, 4>(re, im, K1, K2, step, ctw, buf);
    else columns_sx<false, 4>(re, im, K1, K2, step, ctw, buf);
  }
}

template <detail::Level L>
std::int64_t recomb_fwd_blocks(Olk32f* p, std::int64_t n, const Olk32f* tab) noexcept {
  const std::int64_t h = n / 2;
  std::int64_t k = 1;
  for (; k + 7 < h; k += 8) {
    __m256 A, B;
    load_tab8(tab + 2 * (k - 1), A, B);
    const Group8 z = load_group8(p, n, k);
    const __m256 s = _mm256_add_ps(z.b, z.d), t = _mm256_sub_ps(z.a, z.c);
    const __m256 P = _mm256_add_ps(_mm256_mul_ps(s, A), _mm256_mul_ps(t, B));
    const __m256 Q = _mm256_sub_ps(_mm256_mul_ps(s, B), _mm256_mul_ps(t, A));
    store_group8(p, n, k, _mm256_add_ps(z.c, P), _mm256_sub_ps(Q, z.d), _mm256_sub_ps(z.a, P), _mm256_sub_ps(Q, z.b));
  }
  return k;
}

template <detail::Level L>
std::int64_t recomb_inv_blocks(const Olk32f* src, Olk32f* dst, std::int64_t n, const Olk32f* tab) noexcept {
  const std::int64_t h = n / 2;
  std::int64_t k = 1;
  for (; k + 7 < h; k += 8) {
    __m256 C, D;
    load_tab8(tab + 2 * (k - 1), C, D);
    const Group8 x = load_group8(src, n, k);
    const __m256 s = _mm256_add_ps(x.b, x.d), t = _mm256_sub_ps(x.a, x.c);
    const __m256 U = _mm256_add_ps(_mm256_mul_ps(s, D), _mm256_mul_ps(t, C));
    const __m256 V = _mm256_sub_ps(_mm256_mul_ps(t, D), _mm256_mul_ps(s, C));
    const __m256 ac = _mm256_add_ps(x.a, x.c), bd = _mm256_sub_ps(x.b, x.d);
    store_group8(dst, n, k, _mm256_add_ps(ac, V), _mm256_add_ps(bd, U), _mm256_sub_ps(ac, V), _mm256_sub_ps(U, bd));
  }
  return k;
}

}  // namespace olks::fft::wide
