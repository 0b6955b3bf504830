// The double-precision mixed-radix passes at AVX2 (compiled with -mavx2 alone, no FMA): two columns per
// 256-bit register, on the butterflies of dft64_blocks.hpp, the same operations per lane as the SSE2
// passes, so the same bits.
#include <immintrin.h>

#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "dft/dft64_blocks.hpp"
#include "dft/dft64_wide.hpp"

namespace olks::dft::wide {
namespace {

using detail::Level;

// One complex value a register (128 bits) and two (256 bits).
using R1 = k64::Lanes<Level::Sse2>;
using R2 = k64::Lanes<Level::Avx2>;
using k64::cmul;
using k64::cmul_spread;

// Two complex values, lo at p and hi at p + 2*d doubles.
template <class T> struct Apart {
  // Counts in doubles, whereas d counts complex values, hence the factor 2 in the call operator.
  // With d = 6, k = 0 gives p and k = 1 gives p + 12.
  T* p;
  std::int64_t d;
  [[gnu::always_inline]] T* operator()(int k) const noexcept { return p + 2 * d * k; }
};
// Fills one register from two places that are not neighbours, such as the same column of two
// adjacent groups. The element at p goes to the low lane and the one d complex values further on
// to the high lane.
[[gnu::always_inline]] inline __m256d ld2(const Olk64f* p, std::int64_t d) noexcept {
  return R2::load_pairs(Apart<const Olk64f>{p, d});
}
// The mirror of ld2: with the same d, each lane returns to the position it was read from.
[[gnu::always_inline]] inline void st2(Olk64f* p, std::int64_t d, __m256d v) noexcept {
  R2::store_pairs(v, Apart<Olk64f>{p, d});
}

// The butterfly's inputs read from b and its outputs written back there.
template <class R> struct InPlace {
  // Borrowed from the caller, whose array is overwritten. The call operators are const and can
  // still write, because const covers the pointer and not the values behind it.
  typename R::V* b;
  [[gnu::always_inline]] typename R::V operator()(std::int64_t n) const noexcept { return b[n]; }
  [[gnu::always_inline]] void operator()(std::int64_t k, typename R::V y) const noexcept { b[k] = y; }
};
// Transforms the Q registers of b in place, each lane being an independent DFT. T is used only
// above radix 5; the smaller butterflies take no table.
template <bool I, int Q, class R>
[[gnu::always_inline]] inline void bfly_any(typename R::V* b, const Olk64fc* T) noexcept {
  if constexpr (Q <= 5) {
    k64::butterfly<I, Q, R>(b);
  } else {
    const InPlace<R> v{b};
    // The same accessor serves as reader and writer: called with one argument it loads, with two
    // it stores.
    k64::pairs<I, R, Q>(Q, v, v, T, nullptr);
  }
}

// Column pairs (j, j+1), j odd, over every group with one set of twiddle registers; column 0 and an
// unpaired last column two groups at a time (the same row serves both).
template <bool I, int N>
void twiddle_pass(const Olk64f* src, Olk64f* dst, std::int64_t L, std::int64_t G, const Olk64fc* tw,
                  const Olk64fc* T) noexcept {
  // Rows of radices up to 5 omit the unit entry; above 5 entry n belongs to input n.
  constexpr int K0 = N > 5 ? 0 : 1, W = N - K0;
  // Z is the length of a group in complex values, and G2 is G rounded down to even. With G = 5, G2
  // is 4: groups 0 to 3 go in pairs and group 4 goes alone.
  const std::int64_t Z = N * L, G2 = G & ~std::int64_t{1};
  const auto single_col = [&](std::int64_t j) {
    // Rows are indexed by column and hold W entries. For N = 4, W is 3, so column 2 starts at tw +
    // 6 and input 1 uses w[0]. For N = 7, W is 7, so column 2 starts at tw + 14 and input 1 uses
    // w[1], with w[0] skipped.
    const Olk64fc* w = tw + j * W;
    __m256d wr[N], wi[N];
    for (int n = 1; n < N; ++n) {
      // Both lanes hold the same column of different groups, so they need the same twiddle, and
      // one broadcast serves every group.
      wr[n] = _mm256_broadcast_sd(&w[n - K0].re);
      wi[n] = _mm256_broadcast_sd(&w[n - K0].im);
    }
    for (std::int64_t g = 0; g < G2; g += 2) {
      const Olk64f* s = src + 2 * (g * Z + j);
      Olk64f* d = dst + 2 * (g * Z + j);
      __m256d b[N];
      b[0] = ld2(s, Z);
      for (int n = 1; n < N; ++n) {
        const __m256d x = ld2(s + 2 * n * L, Z);
        // Column 0 enters the butterfly unmultiplied. Its row of tw is still loaded above, so it
        // has to be readable even though its values do not affect the result.
        b[n] = j == 0 ? x : cmul_spread<I, R2>(x, wr[n], wi[n]);
      }
      bfly_any<I, N, R2>(b, T);
      for (int n = 0; n < N; ++n) st2(d + 2 * n * L, Z, b[n]);
    }
    // An odd G leaves one group without a partner. Loading a pair here would read a whole group
    // past the end, so the 128-bit lanes finish it with the same steps.
    if (G2 < G) {
      const Olk64f* s = src + 2 * (G2 * Z + j);
      Olk64f* d = dst + 2 * (G2 * Z + j);
      __m128d b[N];
      b[0] = R1::load(s);
      for (int n = 1; n < N; ++n) {
        const __m128d x = R1::load(s + 2 * n * L);
        b[n] = j == 0 ? x : cmul<I, R1>(x, _mm_loadu_pd(&w[n - K0].re));
      }
      bfly_any<I, N, R1>(b, T);
      for (int n = 0; n < N; ++n) R1::store(d + 2 * n * L, b[n]);
    }
  };
  single_col(0);
  std::int64_t j = 1;
  // Starting at 1 leaves column 0 to the path without multiplication. For L = 8 the pairs are
  // (1,2), (3,4) and (5,6), and column 7 is left for the call after the loop. An odd L leaves
  // none.
  for (; j + 1 < L; j += 2) {
    const Olk64fc* w0 = tw + j * W;
    const Olk64fc* w1 = w0 + W;
    __m256d wr[N], wi[N];
    for (int n = 1; n < N; ++n) {
      // The intrinsic takes the high half first, so w1, the row of column j + 1, goes to the high
      // lane to match the order in which R2::load reads the columns.
      const __m256d w = _mm256_set_m128d(_mm_loadu_pd(&w1[n - K0].re), _mm_loadu_pd(&w0[n - K0].re));
      wr[n] = R2::dup_re(w);
      wi[n] = R2::dup_im(w);
    }
    // Twiddles depend on the column and not on the group, so with the groups innermost the
    // registers prepared above are reused G times.
    for (std::int64_t g = 0; g < G; ++g) {
      const Olk64f* s = src + 2 * (g * Z + j);
      Olk64f* d = dst + 2 * (g * Z + j);
      __m256d b[N];
      b[0] = R2::load(s);
      for (int n = 1; n < N; ++n) b[n] = cmul_spread<I, R2>(R2::load(s + 2 * n * L), wr[n], wi[n]);
      bfly_any<I, N, R2>(b, T);
      // Stores start only after all N inputs of this column pair are in b. No other column touches
      // these elements, so src and dst may be the same array.
      for (int n = 0; n < N; ++n) R2::store(d + 2 * n * L, b[n]);
    }
  }
  if (j < L) single_col(j);
}

// One group of radix N, span S, with the twiddles of its row (w[n - K0] for input n); forward: inputs
// n >= 1 times the twiddles, then the butterfly (above radix 5 group 0 multiplies nothing); inverse:
// the butterfly, then outputs n >= 1 times the conjugate twiddles.
template <bool I, int N>
void group_pass(Olk64f* x, std::int64_t S, std::int64_t g0, std::int64_t G, const Olk64fc* tw,
                const Olk64fc* T) noexcept {
  // The entries are laid out as in twiddle_pass, but here a row belongs to a group instead of a
  // column.
  constexpr int K0 = N > 5 ? 0 : 1, W = N - K0;
  // Both tw and x are indexed by the absolute group number, so callers pass the bases of the whole
  // arrays and select a range by g0 and G. Separate ranges touch separate parts of x.
  for (std::int64_t g = g0; g < g0 + G; ++g) {
    const Olk64fc* w = tw + g * W;
    // Only the forward branch reads this. Forward with N = 7 skips the products in group 0, while
    // forward with N = 4 multiplies there as well; the inverse multiplies in every group.
    const bool twiddled = I || N <= 5 || g != 0;
    __m256d wv[N];
    // One twiddle applies to all S columns of the group, so it is copied to both lanes once, ahead
    // of the column loop.
    for (int n = 1; n < N; ++n) wv[n] = _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(&w[n - K0].re));
    Olk64f* p = x + 2 * g * N * S;
    // R is an empty tag object whose type selects the register width, which lets one body serve
    // both column pairs and a single column.
    const auto run = [&](auto R, std::int64_t j) {
      using Rg = decltype(R);
      typename Rg::V b[N];
      const auto wn = [&](int n) {
        if constexpr (std::is_same_v<Rg, R2>) return wv[n];
        else return _mm_loadu_pd(&w[n - K0].re);
      };
      for (int n = 0; n < N; ++n) b[n] = Rg::load(p + 2 * (n * S + j));
      if constexpr (!I) {
        if (twiddled)
          for (int n = 1; n < N; ++n) b[n] = cmul<I, Rg>(b[n], wn(n));
        bfly_any<I, N, Rg>(b, T);
      } else {
        bfly_any<I, N, Rg>(b, T);
        for (int n = 1; n < N; ++n) b[n] = cmul<I, Rg>(b[n], wn(n));
      }
      for (int n = 0; n < N; ++n) Rg::store(p + 2 * (n * S + j), b[n]);
    };
    std::int64_t j = 0;
    // For S = 5 the pairs start at 0 and 2, and column 4 goes alone. For S = 1 only the 128-bit
    // loop runs.
    for (; j + 1 < S; j += 2) run(R2{}, j);
    for (; j < S; ++j) run(R1{}, j);
  }
}

// The out-of-order first pass: the Q-point DFTs of the elements n + k*span, two n at a time.
template <bool I, int Q>
void first_pass(const Olk64f* src, Olk64f* dst, std::int64_t span, const Olk64fc* T) noexcept {
  // No twiddles are applied in this pass. All Q inputs are read before the first store and outputs
  // go to the same indices, so src and dst may coincide.
  const auto run = [&](auto R, std::int64_t n) {
    using Rg = decltype(R);
    typename Rg::V b[Q];
    for (int k = 0; k < Q; ++k) b[k] = Rg::load(src + 2 * (n + k * span));
    bfly_any<I, Q, Rg>(b, T);
    for (int k = 0; k < Q; ++k) Rg::store(dst + 2 * (n + k * span), b[k]);
  };
  std::int64_t n = 0;
  for (; n + 1 < span; n += 2) run(R2{}, n);
  for (; n < span; ++n) run(R1{}, n);
}

// Prime pass: two neighbouring s at a time (sources P apart, destinations q apart).
template <bool I, int Q>
void prime_pass(const Olk64f* src, std::int64_t P, Olk64f* dst, std::int64_t rm, std::int64_t G,
                const std::int32_t* perm, const Olk64fc* T) noexcept {
  // The Q inputs of one DFT lie step complex values apart, with the rm values of s filling the gap
  // between them at distance P.
  const std::int64_t step = P * rm, r2 = rm & ~std::int64_t{1};
  for (std::int64_t t = 0; t < G; ++t) {
    // Without perm each group would read from offset 0, so a null perm suits only G = 1. Entries
    // count complex values, not doubles.
    const std::int64_t o = perm ? perm[t] : 0;
    std::int64_t s = 0;
    for (; s < r2; s += 2) {
      __m256d b[Q];
      // With Q = 3, P = 4, rm = 2 and o = 0, step is 8: the low lane takes elements 0, 8, 16 and
      // the high lane 4, 12, 20. The results go to 0 to 2 and 3 to 5 of dst.
      for (int n = 0; n < Q; ++n) b[n] = ld2(src + 2 * (o + s * P + n * step), P);
      bfly_any<I, Q, R2>(b, T);
      // Results are packed Q at a time in order of t and s, while the inputs are strided. An early
      // store could hit input not yet read, so this pass needs a separate dst in general.
      Olk64f* d = dst + 2 * (t * rm + s) * Q;
      for (int n = 0; n < Q; ++n) st2(d + 2 * n, Q, b[n]);
    }
    for (; s < rm; ++s) {
      __m128d b[Q];
      for (int n = 0; n < Q; ++n) b[n] = R1::load(src + 2 * (o + s * P + n * step));
      bfly_any<I, Q, R1>(b, T);
      Olk64f* d = dst + 2 * (t * rm + s) * Q;
      for (int n = 0; n < Q; ++n) R1::store(d + 2 * n, b[n]);
    }
  }
}

// Turns the run-time radix into a template argument, so that the loops over N have constant
// bounds. Radix 13 is the default case, so r must be one of 2, 3, 4, 5, 7, 11 and 13.
template <bool I>
void twiddle_any(int r, const Olk64f* src, Olk64f* dst, std::int64_t L, std::int64_t G, const Olk64fc* tw,
                 const Olk64fc* T) noexcept {
  switch (r) {
    case 2: twiddle_pass<I, 2>(src, dst, L, G, tw, T); break;
    case 3: twiddle_pass<I, 3>(src, dst, L, G, tw, T); break;
    case 4: twiddle_pass<I, 4>(src, dst, L, G, tw, T); break;
    case 5: twiddle_pass<I, 5>(src, dst, L, G, tw, T); break;
    case 7: twiddle_pass<I, 7>(src, dst, L, G, tw, T); break;
    case 11: twiddle_pass<I, 11>(src, dst, L, G, tw, T); break;
    default: twiddle_pass<I, 13>(src, dst, L, G, tw, T); break;
  }
}
template <bool I>
void group_any(int r, Olk64f* x, std::int64_t S, std::int64_t g0, std::int64_t G, const Olk64fc* tw,
               const Olk64fc* T) noexcept {
  switch (r) {
    case 2: group_pass<I, 2>(x, S, g0, G, tw, T); break;
    case 3: group_pass<I, 3>(x, S, g0, G, tw, T); break;
    case 4: group_pass<I, 4>(x, S, g0, G, tw, T); break;
    case 5: group_pass<I, 5>(x, S, g0, G, tw, T); break;
    case 7: group_pass<I, 7>(x, S, g0, G, tw, T); break;
    case 11: group_pass<I, 11>(x, S, g0, G, tw, T); break;
    default: group_pass<I, 13>(x, S, g0, G, tw, T); break;
  }
}
// Accepts only the odd radices 3, 5, 7, 11 and 13. There is no case for 2 or 4 here, and 13 is
// again the default.
template <bool I>
void first_any(int q, const Olk64f* src, Olk64f* dst, std::int64_t span, const Olk64fc* T) noexcept {
  switch (q) {
    case 3: first_pass<I, 3>(src, dst, span, T); break;
    case 5: first_pass<I, 5>(src, dst, span, T); break;
    case 7: first_pass<I, 7>(src, dst, span, T); break;
    case 11: first_pass<I, 11>(src, dst, span, T); break;
    default: first_pass<I, 13>(src, dst, span, T); break;
  }
}

}  // namespace

// Lv does not appear in the body; it only gives this level's instantiation its own symbol. The
// register widths are fixed by R1 and R2.
template <Level Lv>
void twiddle_pass_64fc_blocks(bool inv, int r, const Olk64f* src, Olk64f* dst, std::int64_t L, std::int64_t G,
                              const Olk64fc* tw, const Olk64fc* T) noexcept {
  if (inv) twiddle_any<true>(r, src, dst, L, G, tw, T);
  else twiddle_any<false>(r, src, dst, L, G, tw, T);
}
template <Level Lv>
void group_pass_64fc_blocks(bool inv, int r, Olk64f* x, std::int64_t S, std::int64_t g0, std::int64_t G,
                            const Olk64fc* tw, const Olk64fc* T) noexcept {
  if (inv) group_any<true>(r, x, S, g0, G, tw, T);
  else group_any<false>(r, x, S, g0, G, tw, T);
}
template <Level Lv>
void first_pass_64fc_blocks(bool inv, int q, const Olk64f* src, Olk64f* dst, std::int64_t span,
                            const Olk64fc* T) noexcept {
  if (inv) first_any<true>(q, src, dst, span, T);
  else first_any<false>(q, src, dst, span, T);
}

// An unlisted q does nothing and leaves dst untouched, unlike the dispatchers above, whose default
// runs radix 13.
template <Level Lv>
void prime_pass_64fc_blocks(bool inv, int q, const Olk64f* src, std::int64_t P, Olk64f* dst, std::int64_t rm,
                            std::int64_t G, const std::int32_t* perm, const Olk64fc* T) noexcept {
  switch (q) {
// Each use expands to one case with both directions, because Q has to be a constant for the
// template. The macro is undefined right after the list.
#define OLKS_DFT64_PRIME(Q) \
    case Q: \
      if (inv) prime_pass<true, Q>(src, P, dst, rm, G, perm, T); \
      else prime_pass<false, Q>(src, P, dst, rm, G, perm, T); \
      break;
    OLKS_DFT64_PRIME(3)
    OLKS_DFT64_PRIME(5)
    OLKS_DFT64_PRIME(7)
    OLKS_DFT64_PRIME(11)
    OLKS_DFT64_PRIME(13)
#undef OLKS_DFT64_PRIME
    default: break;
  }
}

// The template bodies live in this source file, so callers elsewhere can link only to what is
// instantiated here. A new entry point or level needs its own line in this list.
template void prime_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, std::int64_t, Olk64f*, std::int64_t,
                                                  std::int64_t, const std::int32_t*, const Olk64fc*) noexcept;
template void twiddle_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, Olk64f*, std::int64_t, std::int64_t,
                                                    const Olk64fc*, const Olk64fc*) noexcept;
template void group_pass_64fc_blocks<Level::Avx2>(bool, int, Olk64f*, std::int64_t, std::int64_t, std::int64_t,
                                                  const Olk64fc*, const Olk64fc*) noexcept;
template void first_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, Olk64f*, std::int64_t,
                                                  const Olk64fc*) noexcept;

}  // namespace olks::dft::wide
