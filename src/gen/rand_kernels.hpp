// Pseudo-random generator: a 32-bit congruential word (L*69069 + 1013904243) added to a three-word
// subtract-with-borrow generator modulo 2^32 - 18 (the borrow follows bit 31 of the wrapped difference).
//
// Uniform values: r*scale + centre in double (scale = (high - low)*C32, centre = (low + high)*0.5), then
// rounded to single, or truncated toward zero with the low 16 or 8 bits stored (no clamping).
// Gaussian values: polar method on pairs of steps scaled by C31 (a pair with s >= 1 or s = 0 is drawn
// again), f = sqrt(ln(s)*(-2)/s); deviates q*(f*stdDev) + mean, then p*(...) — single precision rounds the
// product and adds the mean in single; integers truncate toward zero and clamp.
// The single-precision and 16-bit uniform loops convert blocks of steps with SSE2 (the same bits).
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "gen/gen_common.hpp"

namespace olks::gen {

using detail::Path;

inline constexpr double kC32 = std::bit_cast<double>(0x3DF0000000000007ull);
inline constexpr double kC31 = std::bit_cast<double>(0x3DFFFFFFFFFFFD09ull);

// The congruential word n steps on from L: L*a^n + c*(a^(n-1) + ... + 1), all modulo 2^32.
struct LcgJump {
  std::uint32_t a, c;
};
constexpr LcgJump lcg_jump(int n) noexcept {
  LcgJump j{1u, 0u};
  for (int i = 0; i < n; ++i) j = {j.a * 69069u, j.c * 69069u + 1013904243u};
  return j;
}

struct Rng {
  std::uint32_t L, x1, x2, x3, borrow;

  static Rng seeded(std::uint32_t s) noexcept {
    const std::uint32_t x2 = s * 69069u + 1013904243u;
    return {1131199209u, s, x2, x2 * 69069u + 1013904243u, 0xFFFFFFFFu};
  }
  // One subtract-with-borrow step: the new x1.
  static std::uint32_t swb(std::uint32_t& x1, std::uint32_t& x2, std::uint32_t& x3, std::uint32_t& b) noexcept {
    const std::uint32_t d = x2 - x3 + b;
    b = static_cast<std::uint32_t>(static_cast<std::int32_t>(d) >> 31);  // bit 31 of the wrapped difference
    x3 = x2;
    x2 = x1;
    x1 = d + (b & (0u - 18u));
    return x1;
  }
  std::int32_t step() noexcept {
    L = L * 69069u + 1013904243u;
    return static_cast<std::int32_t>(swb(x1, x2, x3, borrow) + L);
  }
  // n steps into r; the congruential words of four steps come from one word (the same sequence).
  void fill(std::int32_t* r, std::int64_t n) noexcept {
    constexpr LcgJump j1 = lcg_jump(1), j2 = lcg_jump(2), j3 = lcg_jump(3), j4 = lcg_jump(4);
    static_assert(j2.a == 475559465u && j2.c == 924302730u && j3.c == 1285274869u);
    std::uint32_t l = L, a = x1, b = x2, c = x3, w = borrow;
    std::int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
      const std::uint32_t l1 = l * j1.a + j1.c, l2 = l * j2.a + j2.c, l3 = l * j3.a + j3.c, l4 = l * j4.a + j4.c;
      r[i] = static_cast<std::int32_t>(swb(a, b, c, w) + l1);
      r[i + 1] = static_cast<std::int32_t>(swb(a, b, c, w) + l2);
      r[i + 2] = static_cast<std::int32_t>(swb(a, b, c, w) + l3);
      r[i + 3] = static_cast<std::int32_t>(swb(a, b, c, w) + l4);
      l = l4;
    }
    L = l; x1 = a; x2 = b; x3 = c; borrow = w;
    for (; i < n; ++i) r[i] = step();
  }
};

// ---- uniform --------------------------------------------------------------------------------------

struct UniformMap {
  double scale, centre;
  template <class E>
  static UniformMap of(E low, E high) noexcept {
    return {(static_cast<double>(high) - static_cast<double>(low)) * kC32,
            (static_cast<double>(low) + static_cast<double>(high)) * 0.5};
  }
};

template <class D>
inline D uniform_store(double v) noexcept {
  if constexpr (std::is_floating_point_v<D>) return static_cast<D>(v);
  else return static_cast<D>(static_cast<std::uint32_t>(trunc32(v)) & (std::is_same_v<D, Olk8u> ? 0xFFu : 0xFFFFu));
}

// Four values r*scale + centre from four steps, stored as D.
template <class D>
inline void uniform4(D* d, __m128i r, const UniformMap& m) noexcept {
  const __m128d sc = _mm_set1_pd(m.scale), ce = _mm_set1_pd(m.centre);
  const __m128d lo = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(r), sc), ce);
  const __m128d hi = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(r, 0xEE)), sc), ce);
  if constexpr (std::is_same_v<D, double>) {
    _mm_storeu_pd(d, lo);
    _mm_storeu_pd(d + 2, hi);
  } else if constexpr (std::is_same_v<D, float>) {
    _mm_storeu_ps(d, _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi)));
  } else {
    const __m128i t = _mm_unpacklo_epi64(_mm_cvttpd_epi32(lo), _mm_cvttpd_epi32(hi));
    alignas(16) std::uint32_t w[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(w), t);
    for (int k = 0; k < 4; ++k) detail::store_at(d, k, static_cast<D>(w[k]));  // the low bits, no clamping
  }
}

template <Path P = Path::Simd, class D>
void uniform_run(D* d, std::int64_t n, Rng& g, const UniformMap& m) noexcept {
  std::int64_t i = 0;
  if constexpr (P == Path::Simd) {
    constexpr std::int64_t kChunk = 512;
    alignas(16) std::int32_t r[kChunk];
    while (n - i >= 4) {
      const std::int64_t c = std::min(kChunk, (n - i) / 4 * 4);
      g.fill(r, c);
      for (std::int64_t k = 0; k < c; k += 4) uniform4(d + i + k, _mm_load_si128(reinterpret_cast<const __m128i*>(r + k)), m);
      i += c;
    }
  }
  for (; i < n; ++i) detail::store_at(d, i, uniform_store<D>(static_cast<double>(g.step()) * m.scale + m.centre));
}

// ---- Gaussian ------------------------------------------------------------------------------------

struct GaussPair {
  double p, q, f;
};

inline GaussPair gauss_pair(Rng& g) noexcept {
  for (;;) {
    const double p = static_cast<double>(g.step()) * kC31;
    const double q = static_cast<double>(g.step()) * kC31;
    const double s = p * p + q * q;
    if (s >= 1.0 || s == 0.0) continue;
    return {p, q, std::sqrt((std::log(s) * (-2.0)) / s)};
  }
}

// x*(f*stdDev) + mean in the output type's arithmetic.
template <class D, class E>
inline D gauss_value(double x, double f, E mean, E sd) noexcept {
  if constexpr (std::is_same_v<D, double>) {
    return x * (f * sd) + mean;
  } else if constexpr (std::is_same_v<D, float>) {
    return static_cast<float>(x * (f * static_cast<double>(sd))) + mean;
  } else {
    const std::int32_t t = trunc32(x * (f * static_cast<double>(sd)) + static_cast<double>(mean));
    constexpr std::int32_t lo = std::is_same_v<D, Olk8u> ? 0 : -32768, hi = std::is_same_v<D, Olk8u> ? 255 : 32767;
    return static_cast<D>(t < lo ? lo : t > hi ? hi : t);
  }
}

}  // namespace olks::gen
