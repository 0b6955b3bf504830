// Median filter rules. Internal; nothing here is exported.
//
// y[i] is the element of rank h = (m - 1) / 2 of x[c(i - h)] .. x[c(i + h)], c clamping the index into
// 0 .. len - 1. Windows of 3, 5, 7 and 9 samples run min/max networks; the vector is walked in chunks
// copied into a local window buffer (the h samples before the chunk carried over unfiltered, the ends
// padded with copies of x[0] and x[len - 1]), so in place reads only unfiltered samples and nothing
// outside the vector is touched. Only y[1] .. y[len - 2] are stored. mn(a, b) is a < b ? a : b and
// mx(a, b) is a > b ? a : b on every path: the SSE minimum and maximum, lane for lane, so the scalar
// twin gives the SIMD path's bits also for NaN and signed zeros.
// Wider windows (and 32-bit integers from 7 samples) keep a sorted copy of the window, updated by one
// removal and one insertion per output, in a work area of 2 R elements (R = m rounded up to 8) taken for
// the call; an unordered comparison ends the removal search, so a NaN cannot lead it out of the area.
// The caller's vector is touched only through byte copies, so it may sit at any address.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <olks/core.h>

#include "core/detail/drive.hpp"
#include "core/detail/simd.hpp"

namespace olks::corr {

using detail::load_at;
using detail::Path;
using detail::store_at;

// ---- lane operations: scalar ones for the twin and the tails, the lane trait's for the blocks --------

template <class T> struct ScalarOps {
  using V = T;
  static constexpr int kLanes = 1;
  static V load(const T* p) noexcept { return *p; }
  static void store(T* p, V v) noexcept { *p = v; }
  static V mn(V a, V b) noexcept { return a < b ? a : b; }
  static V mx(V a, V b) noexcept { return a > b ? a : b; }
};

// The lanes of T on the lane trait at level L (SSE2 here): the SSE minimum and maximum, unsigned for
// 8-bit and signed for 16-bit integers, compare and select for 32-bit ones.
template <class T, detail::Level L = detail::Level::Sse2> struct SimdOps {
  using S = std::conditional_t<std::is_floating_point_v<T>, detail::simd<L, T>, detail::simdi<L>>;
  using V = typename S::V;
  static constexpr int kLanes = sizeof(V) / sizeof(T);
  static V load(const T* p) noexcept { return S::load(p); }
  static void store(T* p, V v) noexcept { S::store(p, v); }
  static V mn(V a, V b) noexcept {
    if constexpr (std::is_floating_point_v<T>) return S::min(a, b);
    else if constexpr (sizeof(T) == 1) return S::minu8(a, b);
    else if constexpr (sizeof(T) == 2) return S::min16(a, b);
    else return S::min32(a, b);
  }
  static V mx(V a, V b) noexcept {
    if constexpr (std::is_floating_point_v<T>) return S::max(a, b);
    else if constexpr (sizeof(T) == 1) return S::maxu8(a, b);
    else if constexpr (sizeof(T) == 2) return S::max16(a, b);
    else return S::max32(a, b);
  }
};

// ---- the networks: element of rank h of p[0..M) ------------------------------------------------------

template <class O, class V>
inline void sort2(V& a, V& b) noexcept {
  const V lo = O::mn(a, b);
  b = O::mx(a, b);
  a = lo;
}

template <class O, int M>
inline typename O::V median_of(typename O::V* p) noexcept {
  if constexpr (M == 3) {
    return O::mn(O::mx(p[0], p[1]), O::mx(O::mn(p[0], p[1]), p[2]));
  } else if constexpr (M == 5) {
    sort2<O>(p[0], p[1]); sort2<O>(p[3], p[4]); sort2<O>(p[0], p[3]); sort2<O>(p[1], p[4]);
    sort2<O>(p[1], p[2]); sort2<O>(p[2], p[3]); sort2<O>(p[1], p[2]);
    return p[2];
  } else if constexpr (M == 7) {
    sort2<O>(p[0], p[5]); sort2<O>(p[0], p[3]); sort2<O>(p[1], p[6]); sort2<O>(p[2], p[4]);
    sort2<O>(p[0], p[1]); sort2<O>(p[3], p[5]); sort2<O>(p[2], p[6]); sort2<O>(p[2], p[3]);
    sort2<O>(p[3], p[6]); sort2<O>(p[4], p[5]); sort2<O>(p[1], p[4]); sort2<O>(p[1], p[3]);
    sort2<O>(p[3], p[4]);
    return p[3];
  } else {
    static_assert(M == 9);
    sort2<O>(p[1], p[2]); sort2<O>(p[4], p[5]); sort2<O>(p[7], p[8]); sort2<O>(p[0], p[1]);
    sort2<O>(p[3], p[4]); sort2<O>(p[6], p[7]); sort2<O>(p[1], p[2]); sort2<O>(p[4], p[5]);
    sort2<O>(p[7], p[8]); sort2<O>(p[0], p[3]); sort2<O>(p[5], p[8]); sort2<O>(p[4], p[7]);
    sort2<O>(p[3], p[6]); sort2<O>(p[1], p[4]); sort2<O>(p[2], p[5]); sort2<O>(p[4], p[7]);
    sort2<O>(p[4], p[2]); sort2<O>(p[6], p[4]); sort2<O>(p[4], p[2]);
    return p[4];
  }
}

template <class O, int M, class T>
inline void median_block(const T* w, T* out) noexcept {
  typename O::V p[M];
  for (int j = 0; j < M; ++j) p[j] = O::load(w + j);
  O::store(out, median_of<O, M>(p));
}

// In place over x[0..len), len >= 3, window M in {3, 5, 7, 9}.
template <Path P, int M, class T>
void median_network(T* x, std::ptrdiff_t len) noexcept {
  constexpr int H = (M - 1) / 2;
  constexpr std::ptrdiff_t kChunk = 1024;
  T win[H + kChunk + H];  // win[t] = x[c + t - H], clamped: the unfiltered window of the chunk at c
  T out[kChunk];
  for (int t = 0; t < H; ++t) win[t] = load_at(x, 0);
  for (std::ptrdiff_t c = 0; c < len; c += kChunk) {
    const std::ptrdiff_t n = std::min(kChunk, len - c);
    const std::ptrdiff_t have = std::min(n + H, len - c);
    std::memcpy(win + H, x + c, static_cast<std::size_t>(have) * sizeof(T));
    for (std::ptrdiff_t t = have; t < n + H; ++t) win[H + t] = load_at(x, len - 1);
    std::ptrdiff_t k = 0;
    if constexpr (P == Path::Simd) {
      using O = SimdOps<T>;
      for (; k + O::kLanes <= n; k += O::kLanes) median_block<O, M>(win + k, out + k);
    }
    for (; k < n; ++k) median_block<ScalarOps<T>, M>(win + k, out + k);
    // y[0] and y[len - 1] equal the inputs and are not stored.
    const std::ptrdiff_t lo = c == 0 ? 1 : 0, hi = std::min(n, len - 1 - c);
    if (hi > lo) std::memcpy(x + c + lo, out + lo, static_cast<std::size_t>(hi - lo) * sizeof(T));
    std::memmove(win, win + n, H * sizeof(T));  // x[c + n - H .. c + n), still unfiltered (n may be below H)
  }
}

// ---- the sorted window --------------------------------------------------------------------------------

// Work area of the sorted window in elements (2 R), or -1 when it cannot be asked for.
inline std::int64_t median_area(int m) noexcept {
  const std::int64_t r = (static_cast<std::int64_t>(m) + 7) / 8 * 8;
  return 2 * r > std::numeric_limits<int>::max() ? -1 : 2 * r;
}

// A strict weak order for the first sort that also holds with NaN (NaN above everything), so the sort
// stays inside the area; for ordered values it is the plain ascending order.
template <class W>
inline bool sort_before(W a, W b) noexcept {
  if constexpr (std::is_floating_point_v<W>) return a < b || (b != b && a == a);
  else return a < b;
}

// Removes the oldest sample H[r] from S and inserts v; returns the next ring position.
template <class W>
inline int median_slide(W* S, W* Hr, int r, int m, W v) noexcept {
  const W old = Hr[r];
  int p = 0;
  while (p < m - 1 && (S[p] < old || S[p] > old)) ++p;  // equal or unordered ends the search
  Hr[r] = v;
  r = r + 1 == m ? 0 : r + 1;
  if (v < S[p]) {
    for (; p > 0 && S[p - 1] > v; --p) S[p] = S[p - 1];
  } else {
    for (; p < m - 1 && S[p + 1] < v; ++p) S[p] = S[p + 1];
  }
  S[p] = v;
  return r;
}

// In place over x[0..len), len >= 3, with the work area of median_area(m) elements.
template <class W, class T>
void median_sorted(T* x, std::ptrdiff_t len, int m, W* area) noexcept {
  const int h = (m - 1) / 2;
  const std::ptrdiff_t R = (static_cast<std::ptrdiff_t>(m) + 7) / 8 * 8;
  W* S = area;
  W* Hr = area + R;
  std::ptrdiff_t j = 0;
  for (int pos = 0; pos < m; ++pos) {
    W v;
    if (pos < h) v = static_cast<W>(load_at(x, 0));
    else if (j < len) v = static_cast<W>(load_at(x, j++));
    else v = static_cast<W>(load_at(x, len - 1));
    S[pos] = Hr[pos] = v;
  }
  std::sort(S, S + m, sort_before<W>);
  int r = 0;
  std::ptrdiff_t i = 1;
  for (; j <= len - 1; ++j, ++i) {
    r = median_slide(S, Hr, r, m, static_cast<W>(load_at(x, j)));
    store_at(x, i, static_cast<T>(S[h]));
  }
  for (; i < len - 1; ++i) {
    r = median_slide(S, Hr, r, m, static_cast<W>(load_at(x, len - 1)));
    store_at(x, i, static_cast<T>(S[h]));
  }
}

// Work-area element of each data type: 32-bit integers for the integer types.
template <class T> using median_work_t =
    std::conditional_t<std::is_integral_v<T>, Olk32s, T>;

// The library's allocator; tests substitute one that fails.
struct LibAlloc {
  static void* get(std::int64_t n, std::size_t elem) noexcept {
    return elem == 8 ? static_cast<void*>(olksMalloc_64f(static_cast<int>(n)))
                     : static_cast<void*>(olksMalloc_32f(static_cast<int>(n)));
  }
  static void put(void* p) noexcept { olksFree(p); }
};

// The in-place filter after the checks: the status for window m = maskSize (odd) or maskSize - 1.
template <Path P, class Alloc = LibAlloc, class T>
OlkStatus median_inplace(T* x, int len, int maskSize) noexcept {
  const bool even = maskSize % 2 == 0;
  const int m = even ? maskSize - 1 : maskSize;
  const OlkStatus ok = even ? olkStatusEvenMedianMask : olkStatusNoError;
  if (m == 1 || len < 3) return ok;
  const bool network = std::is_same_v<T, Olk32s> ? m <= 5 : m <= 9;
  if (network) {
    switch (m) {
      case 3: median_network<P, 3>(x, len); break;
      case 5: median_network<P, 5>(x, len); break;
      case 7: median_network<P, 7>(x, len); break;
      default: median_network<P, 9>(x, len); break;
    }
    return ok;
  }
  using W = median_work_t<T>;
  const std::int64_t n = median_area(m);
  W* area = n < 0 ? nullptr : static_cast<W*>(Alloc::get(n, sizeof(W)));
  if (area == nullptr) return olkStatusNotEnoughMemory;
  median_sorted(x, len, m, area);
  Alloc::put(area);
  return ok;
}

}  // namespace olks::corr
