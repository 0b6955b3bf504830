// The halving merge at the wider levels: two groups of four points a step.
// Part of the wider-level radix bodies (radix_wide_body.hpp includes it); level translation units only.
#pragma once

#if !defined(__AVX2__)
#error "radix_wide_merge.hpp belongs to the level translation units"
#endif

#include "fft/radix_wide_passes.hpp"

namespace olks::fft::wide {
namespace {

// For k < n/4, t = w^k*B[k], else -i*(w^(k-n/4)*B[k]) forward, +i*(conj(w)*B[k]) inverse; A, B =
// A + t, A - t (large_kernels.hpp merge). Groups g, g + 1 of a half are 16 neighbouring floats
// (blocked layout) or 8 of each array; the merge table's groups g, g + 1 likewise.
[[gnu::always_inline]] inline V blocked_load(const Olk32f* p) noexcept { return row_load(p, Lanes<8>{}); }

template <bool I, class Ld, class St>
void merge_wide(std::int64_t n, const Olk32f* mt, const Ld& load, const St& store) noexcept {
  const std::int64_t G = n / 8, Q = n / 16;
  for (std::int64_t g = 0; g < G; g += 2) {
    const V w = blocked_load(mt + 8 * (g < Q ? g : g - Q));
    const V a = load(g);
    V t = vprod<I>(load(G + g), w.re, w.im);
    if (g >= Q) t = !I ? V{t.im, vneg(t.re)} : V{vneg(t.im), t.re};
    store(g, vadd(a, t));
    store(G + g, vsub(a, t));
  }
}

}  // namespace
}  // namespace olks::fft::wide
