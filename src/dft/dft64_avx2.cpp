// The double-precision mixed-radix passes at AVX2 (compiled with -mavx2 alone, no FMA): two columns per
// 256-bit register, the same operations per lane as the SSE2 passes, so the same bits.
#include <immintrin.h>

#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "dft/dft64_wide.hpp"

namespace olks::dft::wide {
namespace {

using detail::Level;

// One set of names for one complex value (128 bits) and two (256 bits).
struct R1 {
  using T = __m128d;
  static T ld(const Olk64f* p) noexcept { return _mm_loadu_pd(p); }
  static void st(Olk64f* p, T v) noexcept { _mm_storeu_pd(p, v); }
  static T add(T a, T b) noexcept { return _mm_add_pd(a, b); }
  static T sub(T a, T b) noexcept { return _mm_sub_pd(a, b); }
  static T mulr(T a, double c) noexcept { return _mm_mul_pd(a, _mm_set1_pd(c)); }
  static T swap(T a) noexcept { return _mm_shuffle_pd(a, a, 1); }
  static T neg_hi() noexcept { return _mm_castsi128_pd(_mm_set_epi64x(INT64_MIN, 0)); }
  static T neg_lo() noexcept { return _mm_castsi128_pd(_mm_set_epi64x(0, INT64_MIN)); }
  static T dup_re(T w) noexcept { return _mm_unpacklo_pd(w, w); }
  static T dup_im(T w) noexcept { return _mm_unpackhi_pd(w, w); }
  static T xr(T a, T m) noexcept { return _mm_xor_pd(a, m); }
  static T mul(T a, T b) noexcept { return _mm_mul_pd(a, b); }
  static T zero() noexcept { return _mm_setzero_pd(); }
};
struct R2 {
  using T = __m256d;
  static T ld(const Olk64f* p) noexcept { return _mm256_loadu_pd(p); }
  static void st(Olk64f* p, T v) noexcept { _mm256_storeu_pd(p, v); }
  static T add(T a, T b) noexcept { return _mm256_add_pd(a, b); }
  static T sub(T a, T b) noexcept { return _mm256_sub_pd(a, b); }
  static T mulr(T a, double c) noexcept { return _mm256_mul_pd(a, _mm256_set1_pd(c)); }
  static T swap(T a) noexcept { return _mm256_permute_pd(a, 0x5); }
  static T neg_hi() noexcept { return _mm256_castsi256_pd(_mm256_set_epi64x(INT64_MIN, 0, INT64_MIN, 0)); }
  static T neg_lo() noexcept { return _mm256_castsi256_pd(_mm256_set_epi64x(0, INT64_MIN, 0, INT64_MIN)); }
  static T dup_re(T w) noexcept { return _mm256_movedup_pd(w); }
  static T dup_im(T w) noexcept { return _mm256_permute_pd(w, 0xF); }
  static T xr(T a, T m) noexcept { return _mm256_xor_pd(a, m); }
  static T mul(T a, T b) noexcept { return _mm256_mul_pd(a, b); }
  static T zero() noexcept { return _mm256_setzero_pd(); }
};

constexpr double c1 = 0.30901699437494745, c2 = -0.8090169943749473, s1 = 0.9510565162951535,
                 s2 = 0.5877852522924732, s3 = 0.8660254037844386;

// -i*x forward, +i*x inverse.
template <bool I, class R>
[[gnu::always_inline]] inline typename R::T turn(typename R::T x) noexcept {
  return R::xr(R::swap(x), I ? R::neg_lo() : R::neg_hi());
}
// x*w forward, x*conj(w) inverse.
template <bool I, class R>
[[gnu::always_inline]] inline typename R::T cmul(typename R::T x, typename R::T w) noexcept {
  const auto t1 = R::mul(x, R::dup_re(w)), t2 = R::mul(R::swap(x), R::dup_im(w));
  return R::add(t1, R::xr(t2, I ? R::neg_hi() : R::neg_lo()));
}

template <bool I, int N, class R>
[[gnu::always_inline]] inline void bfly(typename R::T* b) noexcept {
  using T = typename R::T;
  if constexpr (N == 2) {
    const T y0 = R::add(b[0], b[1]), y1 = R::sub(b[0], b[1]);
    b[0] = y0;
    b[1] = y1;
  } else if constexpr (N == 3) {
    const T S = R::add(b[1], b[2]), D = R::sub(b[1], b[2]);
    const T A = R::sub(b[0], R::mulr(S, 0.5)), B = turn<I, R>(R::mulr(D, s3));
    b[0] = R::add(b[0], S);
    b[1] = R::add(A, B);
    b[2] = R::sub(A, B);
  } else if constexpr (N == 4) {
    const T a = R::add(b[0], b[2]), c = R::add(b[1], b[3]), d = R::sub(b[0], b[2]), e = turn<I, R>(R::sub(b[1], b[3]));
    b[0] = R::add(a, c);
    b[2] = R::sub(a, c);
    b[1] = R::add(d, e);
    b[3] = R::sub(d, e);
  } else {
    const T S1 = R::add(b[1], b[4]), D1 = R::sub(b[1], b[4]), S2 = R::add(b[2], b[3]), D2 = R::sub(b[2], b[3]);
    const T y0 = R::add(R::add(b[0], S1), S2);
    const T A1 = R::add(R::add(b[0], R::mulr(S1, c1)), R::mulr(S2, c2));
    const T A2 = R::add(R::add(b[0], R::mulr(S1, c2)), R::mulr(S2, c1));
    const T B1 = turn<I, R>(R::add(R::mulr(D1, s1), R::mulr(D2, s2)));
    const T B2 = turn<I, R>(R::sub(R::mulr(D1, s2), R::mulr(D2, s1)));
    b[0] = y0;
    b[1] = R::add(A1, B1);
    b[4] = R::sub(A1, B1);
    b[2] = R::add(A2, B2);
    b[3] = R::sub(A2, B2);
  }
}

// Two complex values, lo at p and hi at p + 2*d doubles.
[[gnu::always_inline]] inline __m256d ld2(const Olk64f* p, std::int64_t d) noexcept {
  return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(p)), _mm_loadu_pd(p + 2 * d), 1);
}
[[gnu::always_inline]] inline void st2(Olk64f* p, std::int64_t d, __m256d v) noexcept {
  _mm_storeu_pd(p, _mm256_castpd256_pd128(v));
  _mm_storeu_pd(p + 2 * d, _mm256_extractf128_pd(v, 1));
}
// x*w with the parts of w already spread over the lanes (the same operations as cmul).
template <bool I>
[[gnu::always_inline]] inline __m256d cmul_spread(__m256d x, __m256d wr, __m256d wi) noexcept {
  const __m256d t1 = R2::mul(x, wr), t2 = R2::mul(R2::swap(x), wi);
  return R2::add(t1, R2::xr(t2, I ? R2::neg_hi() : R2::neg_lo()));
}

// The pair method of an odd prime Q > 5 with the Q-point table T, in place on b.
template <bool I, int Q, class R>
[[gnu::always_inline]] inline void bfly_pairs(typename R::T* b, const Olk64fc* T) noexcept {
  using V = typename R::T;
  constexpr int h = (Q + 1) / 2;
  V S[h], D[h];
  V y0 = b[0];
  for (int n = 1; n < h; ++n) {
    S[n] = R::add(b[n], b[Q - n]);
    D[n] = R::sub(b[n], b[Q - n]);
    y0 = R::add(y0, S[n]);
  }
  const V b0 = b[0];
  b[0] = y0;
  for (int k = 1; k < h; ++k) {
    V C = b0, E = R::zero();
    int idx = k;
    for (int n = 1; n < h; ++n) {
      C = R::add(C, R::mulr(S[n], T[idx].re));
      E = R::add(E, R::mulr(D[n], T[idx].im));
      idx += k;
      if (idx >= Q) idx -= Q;
    }
    const V t = turn<I, R>(E);
    b[k] = R::sub(C, t);
    b[Q - k] = R::add(C, t);
  }
}

template <bool I, int Q, class R>
[[gnu::always_inline]] inline void bfly_any(typename R::T* b, const Olk64fc* T) noexcept {
  if constexpr (Q <= 5) bfly<I, Q, R>(b);
  else bfly_pairs<I, Q, R>(b, T);
}

// Column pairs (j, j+1), j odd, over every group with one set of twiddle registers; column 0 and an
// unpaired last column two groups at a time (the same row serves both).
template <bool I, int N>
void twiddle_pass(const Olk64f* src, Olk64f* dst, std::int64_t L, std::int64_t G, const Olk64fc* tw,
                  const Olk64fc* T) noexcept {
  // Rows of radices up to 5 omit the unit entry; above 5 entry n belongs to input n.
  constexpr int K0 = N > 5 ? 0 : 1, W = N - K0;
  const std::int64_t Z = N * L, G2 = G & ~std::int64_t{1};
  const auto single_col = [&](std::int64_t j) {
    const Olk64fc* w = tw + j * W;
    __m256d wr[N], wi[N];
    for (int n = 1; n < N; ++n) {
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
        b[n] = j == 0 ? x : cmul_spread<I>(x, wr[n], wi[n]);
      }
      bfly_any<I, N, R2>(b, T);
      for (int n = 0; n < N; ++n) st2(d + 2 * n * L, Z, b[n]);
    }
    if (G2 < G) {
      const Olk64f* s = src + 2 * (G2 * Z + j);
      Olk64f* d = dst + 2 * (G2 * Z + j);
      __m128d b[N];
      b[0] = R1::ld(s);
      for (int n = 1; n < N; ++n) {
        const __m128d x = R1::ld(s + 2 * n * L);
        b[n] = j == 0 ? x : cmul<I, R1>(x, _mm_loadu_pd(&w[n - K0].re));
      }
      bfly_any<I, N, R1>(b, T);
      for (int n = 0; n < N; ++n) R1::st(d + 2 * n * L, b[n]);
    }
  };
  single_col(0);
  std::int64_t j = 1;
  for (; j + 1 < L; j += 2) {
    const Olk64fc* w0 = tw + j * W;
    const Olk64fc* w1 = w0 + W;
    __m256d wr[N], wi[N];
    for (int n = 1; n < N; ++n) {
      const __m256d w = _mm256_set_m128d(_mm_loadu_pd(&w1[n - K0].re), _mm_loadu_pd(&w0[n - K0].re));
      wr[n] = R2::dup_re(w);
      wi[n] = R2::dup_im(w);
    }
    for (std::int64_t g = 0; g < G; ++g) {
      const Olk64f* s = src + 2 * (g * Z + j);
      Olk64f* d = dst + 2 * (g * Z + j);
      __m256d b[N];
      b[0] = R2::ld(s);
      for (int n = 1; n < N; ++n) b[n] = cmul_spread<I>(R2::ld(s + 2 * n * L), wr[n], wi[n]);
      bfly_any<I, N, R2>(b, T);
      for (int n = 0; n < N; ++n) R2::st(d + 2 * n * L, b[n]);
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
  constexpr int K0 = N > 5 ? 0 : 1, W = N - K0;
  for (std::int64_t g = g0; g < g0 + G; ++g) {
    const Olk64fc* w = tw + g * W;
    const bool twiddled = I || N <= 5 || g != 0;
    __m256d wv[N];
    for (int n = 1; n < N; ++n) wv[n] = _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(&w[n - K0].re));
    Olk64f* p = x + 2 * g * N * S;
    const auto run = [&](auto R, std::int64_t j) {
      using Rg = decltype(R);
      typename Rg::T b[N];
      const auto wn = [&](int n) {
        if constexpr (std::is_same_v<Rg, R2>) return wv[n];
        else return _mm_loadu_pd(&w[n - K0].re);
      };
      for (int n = 0; n < N; ++n) b[n] = Rg::ld(p + 2 * (n * S + j));
      if constexpr (!I) {
        if (twiddled)
          for (int n = 1; n < N; ++n) b[n] = cmul<I, Rg>(b[n], wn(n));
        bfly_any<I, N, Rg>(b, T);
      } else {
        bfly_any<I, N, Rg>(b, T);
        for (int n = 1; n < N; ++n) b[n] = cmul<I, Rg>(b[n], wn(n));
      }
      for (int n = 0; n < N; ++n) Rg::st(p + 2 * (n * S + j), b[n]);
    };
    std::int64_t j = 0;
    for (; j + 1 < S; j += 2) run(R2{}, j);
    for (; j < S; ++j) run(R1{}, j);
  }
}

// The out-of-order first pass: the Q-point DFTs of the elements n + k*span, two n at a time.
template <bool I, int Q>
void first_pass(const Olk64f* src, Olk64f* dst, std::int64_t span, const Olk64fc* T) noexcept {
  const auto run = [&](auto R, std::int64_t n) {
    using Rg = decltype(R);
    typename Rg::T b[Q];
    for (int k = 0; k < Q; ++k) b[k] = Rg::ld(src + 2 * (n + k * span));
    bfly_any<I, Q, Rg>(b, T);
    for (int k = 0; k < Q; ++k) Rg::st(dst + 2 * (n + k * span), b[k]);
  };
  std::int64_t n = 0;
  for (; n + 1 < span; n += 2) run(R2{}, n);
  for (; n < span; ++n) run(R1{}, n);
}

// Prime pass: two neighbouring s at a time (sources P apart, destinations q apart).
template <bool I, int Q>
void prime_pass(const Olk64f* src, std::int64_t P, Olk64f* dst, std::int64_t rm, std::int64_t G,
                const std::int32_t* perm, const Olk64fc* T) noexcept {
  const std::int64_t step = P * rm, r2 = rm & ~std::int64_t{1};
  for (std::int64_t t = 0; t < G; ++t) {
    const std::int64_t o = perm ? perm[t] : 0;
    std::int64_t s = 0;
    for (; s < r2; s += 2) {
      __m256d b[Q];
      for (int n = 0; n < Q; ++n) b[n] = ld2(src + 2 * (o + s * P + n * step), P);
      bfly_any<I, Q, R2>(b, T);
      Olk64f* d = dst + 2 * (t * rm + s) * Q;
      for (int n = 0; n < Q; ++n) st2(d + 2 * n, Q, b[n]);
    }
    for (; s < rm; ++s) {
      __m128d b[Q];
      for (int n = 0; n < Q; ++n) b[n] = R1::ld(src + 2 * (o + s * P + n * step));
      bfly_any<I, Q, R1>(b, T);
      Olk64f* d = dst + 2 * (t * rm + s) * Q;
      for (int n = 0; n < Q; ++n) R1::st(d + 2 * n, b[n]);
    }
  }
}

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

template <Level Lv>
void prime_pass_64fc_blocks(bool inv, int q, const Olk64f* src, std::int64_t P, Olk64f* dst, std::int64_t rm,
                            std::int64_t G, const std::int32_t* perm, const Olk64fc* T) noexcept {
  switch (q) {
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

template void prime_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, std::int64_t, Olk64f*, std::int64_t,
                                                  std::int64_t, const std::int32_t*, const Olk64fc*) noexcept;
template void twiddle_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, Olk64f*, std::int64_t, std::int64_t,
                                                    const Olk64fc*, const Olk64fc*) noexcept;
template void group_pass_64fc_blocks<Level::Avx2>(bool, int, Olk64f*, std::int64_t, std::int64_t, std::int64_t,
                                                  const Olk64fc*, const Olk64fc*) noexcept;
template void first_pass_64fc_blocks<Level::Avx2>(bool, int, const Olk64f*, Olk64f*, std::int64_t,
                                                  const Olk64fc*) noexcept;

}  // namespace olks::dft::wide
