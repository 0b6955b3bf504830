// Twiddle tables of the single-precision FFT, all sampled from one quarter-wave sine table.
//
// Sine table of order t (T = 2^t): T/4 + 1 floats S[i] = sin(2*pi*i/T); entries up to T/8 are sines of
// i*step, the others cosines of (T/4 - i)*step, step = 2*pi/T in double. Groups of four entries that
// start on a 16-byte boundary and lie wholly inside their run are evaluated four at a time from
// single-precision arguments index*step (step rounded to single); our four-wide routine takes the sine
// or cosine of each float argument in double precision and rounds it. The other entries come from the
// extended-precision sine or cosine of index*step (index*step formed in the x87 format). Both are the
// library's own elementary functions (core/detail/elem.hpp), so the tables are the same on every
// processor. A level of M points reads S_M(k) = S[k*T/M].
//
// w_M^m = exp(-2*pi*i*m/M) from the table by quadrant: m < M/4: (S(M/4-m), -S(m)); M/4 <= m < M/2:
// (-S(m-M/4), -S(M/2-m)); M/2 <= m < 3M/4: (-S(3M/4-m), S(m-M/2)); else (S(m-3M/4), S(M-m)). The radix-4
// table moves the boundaries of its w^2k and w^3k factors down (m <= M/4 first rule, m <= M/2 second),
// so its w at m = M/2 is (-1, -0). Tables store blocks of four values: four real parts, then four
// imaginary parts.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/detail/elem.hpp"
#include "fft/bitrev.hpp"
#include "fft/fft_mem.hpp"

namespace olks::fft {

// The extended sine and cosine of one table angle (0 <= x <= pi/4), rounded by the caller.
inline long double ext_sinl(long double x) noexcept { return detail::elem::sin_ext(x); }
inline long double ext_cosl(long double x) noexcept { return detail::elem::cos_ext(x); }
inline float ext_sin(long double x) noexcept { return static_cast<float>(ext_sinl(x)); }
inline float ext_cos(long double x) noexcept { return static_cast<float>(ext_cosl(x)); }

// The four-wide single-precision sine and cosine of the table groups.
inline void sin4_32f(const float* a, float* r) noexcept {
  for (int j = 0; j < 4; ++j) r[j] = static_cast<float>(detail::elem::sin(static_cast<double>(a[j])));
}
inline void cos4_32f(const float* a, float* r) noexcept {
  for (int j = 0; j < 4; ++j) r[j] = static_cast<float>(detail::elem::cos(static_cast<double>(a[j])));
}

template <class Mem = LibMem>
inline Olk32f* ownsInitSinTable_32f(int t, const Mem& mem = {}) noexcept {
  const std::int64_t T = std::int64_t{1} << t, q = T / 4, e = T / 8;
  Olk32f* S = alloc_array<Olk32f>(mem, q + 1);
  if (S == nullptr) return nullptr;
  const double step = 6.283185307179586 / static_cast<double>(T);
  const float stepf = static_cast<float>(step);
  // Entries lo..hi of one run; arg(i) is the index whose sine (or cosine) entry i holds.
  const auto run = [&](std::int64_t lo, std::int64_t hi, bool cosine) {
    const auto arg = [&](std::int64_t i) { return cosine ? q - i : i; };
    for (std::int64_t i = lo; i <= hi;) {
      if (i % 4 == 0 && i + 3 <= hi) {
        float a[4];
        for (int j = 0; j < 4; ++j) a[j] = static_cast<float>(arg(i + j)) * stepf;
        if (cosine) cos4_32f(a, S + i); else sin4_32f(a, S + i);
        i += 4;
      } else {
        const long double x = static_cast<long double>(arg(i)) * step;
        S[i] = cosine ? ext_cos(x) : ext_sin(x);
        ++i;
      }
    }
  };
  run(0, e, false);
  run(e + 1, q, true);
  return S;
}

// Twiddles from a sine table of floats or of doubles.
template <class T>
struct SinViewOf {
  const T* S;
  int t;
  struct W { T re, im; };
  // S_M(k) for a level of M = 2^L points.
  T s(int L, std::int64_t k) const noexcept { return S[k << (t - L)]; }
  W rule1(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    return {s(L, M / 4 - m), -s(L, m)};
  }
  W rule2(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    return {-s(L, m - M / 4), -s(L, M / 2 - m)};
  }
  W rule3(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    return {-s(L, 3 * M / 4 - m), s(L, m - M / 2)};
  }
  W rule4(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    return {s(L, m - 3 * M / 4), s(L, M - m)};
  }
  W any(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    if (m < M / 4) return rule1(L, m);
    if (m < M / 2) return rule2(L, m);
    if (m < 3 * M / 4) return rule3(L, m);
    return rule4(L, m);
  }
  W radix4(int L, std::int64_t m) const noexcept {
    const std::int64_t M = std::int64_t{1} << L;
    if (m <= M / 4) return rule1(L, m);
    if (m <= M / 2) return rule2(L, m);
    return rule3(L, m);
  }
};
using SinView = SinViewOf<Olk32f>;

// Radix-4 table of order n: levels L = 4 + n%2, L+2, ..., n; level L holds w^k, w^2k, w^3k for
// k < M/4, in blocks of four k as 24 floats. Room for 2^n complex values; one unfilled slot for n <= 3.
template <class Mem = LibMem>
inline Olk32f* ownsInitRadix4Twiddles_32f(int n, const SinView& sv, const Mem& mem = {}) noexcept {
  Olk32f* tw = alloc_array<Olk32f>(mem, n <= 3 ? 2 : 2 * (std::int64_t{1} << n));
  if (tw == nullptr || n <= 3) return tw;
  Olk32f* p = tw;
  for (int L = 4 + n % 2; L <= n; L += 2) {
    const std::int64_t M = std::int64_t{1} << L;
    for (std::int64_t k0 = 0; k0 < M / 4; k0 += 4, p += 24) {
      for (int j = 0; j < 4; ++j) {
        const std::int64_t k = k0 + j;
        const SinView::W w1 = sv.rule1(L, k), w2 = sv.radix4(L, 2 * k), w3 = sv.radix4(L, 3 * k);
        p[j] = w1.re;       p[4 + j] = w1.im;
        p[8 + j] = w2.re;   p[12 + j] = w2.im;
        p[16 + j] = w3.re;  p[20 + j] = w3.im;
      }
    }
  }
  return tw;
}

// Merge table of order n >= 11: levels L = n, n-1, ..., 11, each w^k for k < M/4 in blocks of four.
template <class Mem = LibMem>
inline Olk32f* ownsInitMergeTwiddles_32f(int n, const SinView& sv, const Mem& mem = {}) noexcept {
  Olk32f* tw = alloc_array<Olk32f>(mem, std::int64_t{1} << n);
  if (tw == nullptr) return nullptr;
  Olk32f* p = tw;
  for (int L = n; L >= 11; --L) {
    const std::int64_t M = std::int64_t{1} << L;
    for (std::int64_t k0 = 0; k0 < M / 4; k0 += 4, p += 8) {
      for (int j = 0; j < 4; ++j) {
        const SinView::W w = sv.rule1(L, k0 + j);
        p[j] = w.re;
        p[4 + j] = w.im;
      }
    }
  }
  return tw;
}

// Four-step table of order n = k1 + k2: for each group of four columns j and each row r, the values
// w_(2^n)^((j+c)*rev(r)), c = 0..3, as four real parts then four imaginary parts. Null when memory
// (the table, its scratch columns or the pairs list of order k1) is short.
template <class Mem = LibMem>
inline Olk32f* ownsInitFourStepTwiddles_32f(int n, int k1, const SinView& sv, const Mem& mem = {}) noexcept {
  const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << (n - k1);
  Olk32fc* tab = alloc_array<Olk32fc>(mem, std::int64_t{1} << n);
  if (tab == nullptr) return nullptr;
  Olk32fc* cols = alloc_array<Olk32fc>(mem, 4 * K1);
  std::int32_t* pairs = cols ? ownsInitBitRevPairs(k1, mem) : nullptr;
  if (pairs == nullptr) {
    mem.release(cols);
    mem.release(tab);
    return nullptr;
  }
  for (std::int64_t j = 0; j < K2; j += 4) {
    for (int c = 0; c < 4; ++c) {
      Olk32fc* col = cols + c * K1;
      for (std::int64_t s = 0; s < K1; ++s) {
        const SinView::W w = sv.any(n, (j + c) * s);
        col[s] = {w.re, w.im};
      }
      bitrev_inplace(col, K1, pairs);
    }
    for (std::int64_t r = 0; r < K1; ++r)
      for (int c = 0; c < 4; ++c) tab[j * K1 + 4 * r + c] = cols[c * K1 + r];
  }
  Olk32f* f = reinterpret_cast<Olk32f*>(tab);
  for (std::int64_t g = 0; g < (std::int64_t{1} << n); g += 4, f += 8) {
    const Olk32f v[8] = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    for (int c = 0; c < 4; ++c) { f[c] = v[2 * c]; f[4 + c] = v[2 * c + 1]; }
  }
  mem.release(pairs);
  mem.release(cols);
  return reinterpret_cast<Olk32f*>(tab);
}

// Recombination tables of the real transform of N = 2^n points, from the sine table of order n:
// entries k = 1..N/4 in groups of four, forward A_k = 0.5*S[N/4-k], B_k = 0.5 - 0.5*S[k] (one rounding),
// inverse C_k = S[N/4-k], D_k = -S[k]; each group holds the four first values, then the four second.
template <bool Inverse, class Mem = LibMem>
inline Olk32f* init_real_recomb_32f(int n, const Olk32f* S, const Mem& mem = {}) noexcept {
  const std::int64_t q = (std::int64_t{1} << n) / 4;
  Olk32f* tab = alloc_array<Olk32f>(mem, 2 * q);
  if (tab == nullptr) return nullptr;
  for (std::int64_t k = 1; k <= q; ++k) {
    const std::int64_t g = (k - 1) / 4, j = (k - 1) % 4;
    const Olk32f c = S[q - k], s = S[k];
    tab[8 * g + j] = Inverse ? c : 0.5f * c;
    tab[8 * g + 4 + j] = Inverse ? -s : 0.5f - 0.5f * s;
  }
  return tab;
}
template <class Mem = LibMem>
inline Olk32f* ownsInitRealRecombFwd_32f(int n, const Olk32f* S, const Mem& mem = {}) noexcept {
  return init_real_recomb_32f<false>(n, S, mem);
}
template <class Mem = LibMem>
inline Olk32f* ownsInitRealRecombInv_32f(int n, const Olk32f* S, const Mem& mem = {}) noexcept {
  return init_real_recomb_32f<true>(n, S, mem);
}

}  // namespace olks::fft
