// Bit-reversal tables and permutations of power-of-two transforms.
//
// N = 2^n points, M = N/4; a point p = h*(N/2) + 2i + l (h, l single bits) goes to l*(N/2) + 2*rev(i) + h,
// rev reversing the n-2 middle bits. The pairs list holds, for every i < rev(i), the entries 4i, 4rev(i),
// then a 0, then the self-reversed i (as 4i) in decreasing i, then a final 0: M + 1 entries in all. The
// index list holds 0, 2*rev(1), ..., 2*rev(M-1), 0. Both are read as signed or unsigned 32-bit values.
// The permutations walk the pairs list and move four elements per entry; they only copy bits, so any
// element of 4, 8 or 16 bytes (floats, 32-bit integers, complex values, doubles) is moved unchanged.
// From 2048 elements they move tiles instead (the same permutation, read in runs of 16 elements):
// p = a*2^(n-4) + b*16 + c goes to rev4(c)*2^(n-4) + rev(b)*16 + rev4(a), so the 256 elements of one
// middle value b land in the 256 places of middle value rev(b).
#pragma once

#include <cstdint>

#include "fft/fft_mem.hpp"

namespace olks::fft {

// The reversed-carry counter: r = rev(i) for i = 1, 2, ... over the n-2 middle bits (M = 2^(n-2)).
struct RevCounter {
  std::int32_t m, r = 0;
  std::int32_t next() noexcept {
    std::int32_t b = m / 2;
    while (b != 0 && b <= r) { r -= b; b /= 2; }
    r += b;
    return r;
  }
};

template <class Mem = LibMem>
inline std::int32_t* ownsInitBitRevPairs(int n, const Mem& mem = {}) noexcept {
  const std::int64_t m = n < 2 ? 0 : std::int64_t{1} << (n - 2);
  std::int32_t* t = alloc_array<std::int32_t>(mem, m < 1 ? 1 : m + 1);
  if (t == nullptr || n < 2) return t;
  std::int32_t pos = 0, self = static_cast<std::int32_t>(m - 1);
  RevCounter rc{static_cast<std::int32_t>(m)};
  for (std::int32_t i = 1; i < m; ++i) {
    const std::int32_t r = rc.next();
    if (i < r) { t[pos++] = 4 * i; t[pos++] = 4 * r; }
    else if (i == r) t[self--] = 4 * i;
  }
  t[pos] = 0;
  t[m] = 0;
  return t;
}

template <class Mem = LibMem>
inline std::int32_t* ownsInitBitRevIndex(int n, const Mem& mem = {}) noexcept {
  const std::int64_t m = n < 2 ? 0 : std::int64_t{1} << (n - 2);
  std::int32_t* t = alloc_array<std::int32_t>(mem, m < 1 ? 1 : m + 1);
  if (t == nullptr || n < 2) return t;
  RevCounter rc{static_cast<std::int32_t>(m)};
  t[0] = 0;
  for (std::int32_t k = 1; k < m; ++k) t[k] = 2 * rc.next();
  t[m] = 0;
  return t;
}

namespace tiles {

inline constexpr std::int64_t kMin = 2048;

inline std::int64_t rev_bits(std::int64_t v, int bits) noexcept {
  std::int64_t r = 0;
  for (int i = 0; i < bits; ++i, v >>= 1) r = (r << 1) | (v & 1);
  return r;
}

// The 16 x 16 elements of middle value b, tile[rev4(c)][rev4(a)] = x[a, b, c].
template <class E>
inline void load(const E* x, int n, std::int64_t b, E (*tile)[16]) noexcept {
  static constexpr std::uint8_t r4[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
  for (int a = 0; a < 16; ++a) {
    const E* row = x + (std::int64_t{a} << (n - 4)) + 16 * b;
    for (int c = 0; c < 16; ++c) tile[r4[c]][r4[a]] = row[c];
  }
}

template <class E>
inline void store(E* x, int n, std::int64_t b, const E (*tile)[16]) noexcept {
  for (int r = 0; r < 16; ++r) {
    E* row = x + (std::int64_t{r} << (n - 4)) + 16 * b;
    for (int c = 0; c < 16; ++c) row[c] = tile[r][c];
  }
}

template <class E>
inline void copy(const E* s, E* d, std::int64_t N) noexcept {
  int n = 0;
  while ((std::int64_t{1} << n) < N) ++n;
  E tile[16][16];
  for (std::int64_t b = 0; b < (N >> 8); ++b) {
    load(s, n, b, tile);
    store(d, n, rev_bits(b, n - 8), tile);
  }
}

template <class E>
inline void inplace(E* x, std::int64_t N) noexcept {
  int n = 0;
  while ((std::int64_t{1} << n) < N) ++n;
  E t1[16][16], t2[16][16];
  for (std::int64_t b = 0; b < (N >> 8); ++b) {
    const std::int64_t r = rev_bits(b, n - 8);
    if (r < b) continue;
    load(x, n, b, t1);
    if (r != b) {
      load(x, n, r, t2);
      store(x, n, b, t2);
    }
    store(x, n, r, t1);
  }
}

}  // namespace tiles

// In place, N >= 4 (shorter arrays are their own bit-reversed order).
template <class E>
inline void bitrev_inplace(E* x, std::int64_t N, const std::int32_t* list) noexcept {
  if (N < 4) return;
  if (N >= tiles::kMin) return tiles::inplace(x, N);
  const std::int64_t H = N / 2;
  const auto swap = [x](std::int64_t a, std::int64_t b) { const E t = x[a]; x[a] = x[b]; x[b] = t; };
  const std::int32_t* e = list;
  for (; e[0] != 0; e += 2) {
    const std::int64_t i = e[0] / 4, j = e[1] / 4;
    swap(2 * i, 2 * j);
    swap(2 * i + 1, H + 2 * j);
    swap(H + 2 * i, 2 * j + 1);
    swap(H + 2 * i + 1, H + 2 * j + 1);
  }
  swap(1, H);  // i = 0
  for (++e; e[0] != 0; ++e) {
    const std::int64_t i = e[0] / 4;
    swap(2 * i + 1, H + 2 * i);
  }
}

// Permuting copy: d[rev(p)] = s[p]; every element of d is written once, s is only read.
template <class E>
inline void bitrev_copy(const E* s, E* d, std::int64_t N, const std::int32_t* list) noexcept {
  if (N < 8) {
    d[0] = s[0];
    d[N - 1] = s[N - 1];
    if (N == 4) { d[1] = s[2]; d[2] = s[1]; }
    return;
  }
  if (N >= tiles::kMin) return tiles::copy(s, d, N);
  const std::int64_t H = N / 2;
  const std::int32_t* e = list;
  for (; e[0] != 0; e += 2) {
    const std::int64_t i = e[0] / 4, j = e[1] / 4;
    d[2 * j] = s[2 * i];                d[2 * i] = s[2 * j];
    d[H + 2 * j] = s[2 * i + 1];        d[2 * i + 1] = s[H + 2 * j];
    d[2 * j + 1] = s[H + 2 * i];        d[H + 2 * i] = s[2 * j + 1];
    d[H + 2 * j + 1] = s[H + 2 * i + 1]; d[H + 2 * i + 1] = s[H + 2 * j + 1];
  }
  const auto self = [&](std::int64_t i) {
    d[2 * i] = s[2 * i];
    d[H + 2 * i + 1] = s[H + 2 * i + 1];
    d[2 * i + 1] = s[H + 2 * i];
    d[H + 2 * i] = s[2 * i + 1];
  };
  self(0);
  for (++e; e[0] != 0; ++e) self(e[0] / 4);
}

// The named kernels of float arrays and of complex double; the transforms of other elements call
// bitrev_inplace / bitrev_copy themselves.
inline void ownsBitRev_32f_I(Olk32f* x, int N, const std::int32_t* l) noexcept { bitrev_inplace(x, N, l); }
inline void ownsBitRev_32f(const Olk32f* s, Olk32f* d, int N, const std::int32_t* l) noexcept { bitrev_copy(s, d, N, l); }
inline void ownsBitRev_64fc(const Olk64fc* s, Olk64fc* d, int N, const std::int32_t* l) noexcept { bitrev_copy(s, d, N, l); }

}  // namespace olks::fft
