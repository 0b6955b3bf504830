// Extrema of a vector, index searches, orders of magnitude, element-wise minimum and maximum and the
// nearest-value search. Internal.
//
// Integers: exact extrema, first index of each; any blocking gives the same result.
// Single precision (Max/Min and the block passes of the long index search): the SSE maximum (minimum)
// with the running value on the left, max(a, b) = a > b ? a : b, in a fixed lane order that decides
// which zero and whether a NaN comes out; the scalar twins keep four-lane arrays in the same order.
// Scalar index searches: Max replaces on x > R, Min on x < R or unordered; a signalling NaN result
// comes back quiet.
//
// Doubles (Max/Min): the greatest or least 64-bit pattern in sign-magnitude order, -NaN < -Inf <
// negative numbers < -0 < +0 < positive numbers < +Inf < +NaN. The pattern maps onto a signed 64-bit
// key (the magnitude bits flipped when the sign is set) that ranks the same way, so the scan is an
// integer reduction and any blocking gives the same result; the pattern is stored unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <type_traits>

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/lanes.hpp"
#include "math/lane_acc.hpp"

namespace olks::math {

// The order key of a double's pattern and back (the map is its own inverse).
inline std::int64_t sm_key(std::int64_t b) noexcept { return b ^ ((b >> 63) & 0x7FFFFFFFFFFFFFFFll); }

template <bool IsMax>
double extreme_64f(const Olk64f* x, std::ptrdiff_t n) noexcept {
  const auto key = [&](std::ptrdiff_t i) {
    std::int64_t b;
    std::memcpy(&b, x + i, sizeof b);
    return sm_key(b);
  };
  const auto better = [](std::int64_t a, std::int64_t b) { return IsMax ? (a > b ? a : b) : (a < b ? a : b); };
  std::int64_t k[4] = {key(0), key(0), key(0), key(0)};
  std::ptrdiff_t i = 1;
  for (; i + 4 <= n; i += 4)
    for (int j = 0; j < 4; ++j) k[j] = better(k[j], key(i + j));
  for (; i < n; ++i) k[0] = better(k[0], key(i));
  const std::int64_t r = sm_key(better(better(k[0], k[1]), better(k[2], k[3])));
  double d;
  std::memcpy(&d, &r, sizeof d);
  return d;
}

inline double ownsMax_64f(const Olk64f* x, std::ptrdiff_t n) noexcept { return extreme_64f<true>(x, n); }
inline double ownsMin_64f(const Olk64f* x, std::ptrdiff_t n) noexcept { return extreme_64f<false>(x, n); }

using detail::Path;

// ---- 16-bit extrema -----------------------------------------------------------------------------------

template <bool IsMax> inline Olk16s pick(Olk16s a, Olk16s b) noexcept { return IsMax ? (a > b ? a : b) : (a < b ? a : b); }
template <bool IsMax> inline __m128i pick_epi16(__m128i a, __m128i b) noexcept {
  using I = detail::simdi<Level::Sse2>;
  return IsMax ? I::max16(a, b) : I::min16(a, b);
}

// The exact extremum of n 16-bit elements (any n >= 1).
template <Path P, bool IsMax>
Olk16s extreme_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  Olk16s r = detail::load_at(x, 0);
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    if (n >= 32) {
      __m128i a = _mm_set1_epi16(detail::load_at(x, 0)), b = a;
      for (; i + 16 <= n; i += 16) {
        a = pick_epi16<IsMax>(a, detail::loadu(x + i));
        b = pick_epi16<IsMax>(b, detail::loadu(x + i + 8));
      }
      a = pick_epi16<IsMax>(a, b);
      a = pick_epi16<IsMax>(a, _mm_shuffle_epi32(a, 0x4E));
      a = pick_epi16<IsMax>(a, _mm_shuffle_epi32(a, 0xB1));
      a = pick_epi16<IsMax>(a, _mm_shufflelo_epi16(a, 0xB1));
      r = static_cast<Olk16s>(_mm_cvtsi128_si32(a));
    }
  }
  for (; i < n; ++i) r = pick<IsMax>(r, detail::load_at(x, i));
  return r;
}

template <Path P> Olk16s ownsMax_16s(const Olk16s* x, std::ptrdiff_t n) noexcept { return extreme_16s<P, true>(x, n); }
template <Path P> Olk16s ownsMin_16s(const Olk16s* x, std::ptrdiff_t n) noexcept { return extreme_16s<P, false>(x, n); }

// Offset of the first element of the block equal to v (which the block holds).
template <Path P>
std::ptrdiff_t ownsIndxFind_16s(const Olk16s* x, std::ptrdiff_t n, Olk16s v) noexcept {
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i key = _mm_set1_epi16(v);
    for (; i + 16 <= n; i += 16) {
      const int m = _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(detail::loadu(x + i), key),
                                                      _mm_cmpeq_epi16(detail::loadu(x + i + 8), key)));
      if (m) return i + __builtin_ctz(static_cast<unsigned>(m));
    }
  }
  for (; i < n; ++i) if (detail::load_at(x, i) == v) return i;
  return n;  // not reached: v occurs in the block
}

// ---- single-precision extrema in lane order ------------------------------------------------------

template <bool IsMax> using ExtremeOp = std::conditional_t<IsMax, MaxOp, MinOp>;
template <bool IsMax> inline float op32(float a, float b) noexcept { return ExtremeOp<IsMax>::f(a, b); }
template <Path P, bool IsMax> using Lanes32 = LaneAcc<P, ExtremeOp<IsMax>>;

// Max (Min) of n floats: A = element 0 in every lane, the walk from element 0 again. Unaligned to 4
// bytes: groups of four into A, then the merge. Otherwise single elements into lane 0 until 16-byte
// aligned; when not 32-byte aligned then, a group of four (or, with fewer than four left, lane 0
// alone goes on to the last elements); rounds of 16 into four copies of A merged as (B0, B2),
// (B1, B3), then the pair; groups of four; the lanes merge as (A0, A2), (A1, A3), then the pair; the
// at most three last elements into the result.
template <Path P, bool IsMax>
float extreme_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  using L = Lanes32<P, IsMax>;
  L A(detail::load_at(x, 0));
  std::ptrdiff_t i = 0;
  const auto addr = [&](std::ptrdiff_t k) { return reinterpret_cast<std::uintptr_t>(x + k); };
  float r;
  bool merge = true;
  if (addr(0) % 4 != 0) {
    for (; n - i >= 4; i += 4) A.take(x + i);
  } else {
    for (; i < n && addr(i) % 16 != 0; ++i) A.take0(detail::load_at(x, i));
    if (i == n) return A.at(0);
    bool done = false;
    if (addr(i) % 32 != 0) {
      if (n - i < 4) {
        merge = false;
      } else {
        A.take(x + i);
        i += 4;
        done = i == n;
      }
    }
    if (merge && !done) {
      if (n - i >= 16) {
        L B[4] = {A, A, A, A};
        for (; n - i >= 16; i += 16)
          for (int j = 0; j < 4; ++j) B[j].take(x + i + 4 * j);
        B[0].take(B[2]);
        B[1].take(B[3]);
        A = B[0];
        A.take(B[1]);
      }
      for (; n - i >= 4; i += 4) A.take(x + i);
    }
  }
  if (merge) r = op32<IsMax>(op32<IsMax>(A.at(0), A.at(2)), op32<IsMax>(A.at(1), A.at(3)));
  else r = A.at(0);
  for (; i < n; ++i) r = op32<IsMax>(r, detail::load_at(x, i));
  return r;
}

template <Path P> float ownsMax_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return extreme_32f<P, true>(x, n); }
template <Path P> float ownsMin_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return extreme_32f<P, false>(x, n); }

// Block pass of the long index search (16-byte aligned, a multiple of 8): A = elements 0-3,
// B = 4-7, then A and B take the next four each; A = op(A, B); r = op(op(op(A0, A3), A2), A1).
template <Path P, bool IsMax>
float block_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  using L = Lanes32<P, IsMax>;
  L A, B;
  A.load(x);
  B.load(x + 4);
  for (std::ptrdiff_t i = 8; i < n; i += 8) { A.take(x + i); B.take(x + i + 4); }
  A.take(B);
  return op32<IsMax>(op32<IsMax>(op32<IsMax>(A.at(0), A.at(3)), A.at(2)), A.at(1));
}

template <Path P> float ownsMaxIndxBlock_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return block_32f<P, true>(x, n); }

// Offset of the first element of the block with the bit pattern of v (+0 and -0 differ).
template <Path P>
std::ptrdiff_t ownsIndxFind_32f(const Olk32f* x, std::ptrdiff_t n, float v) noexcept {
  std::int32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  std::ptrdiff_t i = 0;
  if constexpr (P == Path::Simd) {
    const __m128i key = _mm_set1_epi32(bits);
    for (; i + 8 <= n; i += 8) {
      const int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(detail::loadu(x + i), key))) |
                    _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(detail::loadu(x + i + 4), key))) << 4;
      if (m) return i + __builtin_ctz(static_cast<unsigned>(m));
    }
  }
  for (; i < n; ++i) {
    std::int32_t b;
    std::memcpy(&b, x + i, sizeof b);
    if (b == bits) return i;
  }
  return n;  // not reached
}

// ---- index searches ----------------------------------------------------------------------------------

template <class T> struct ValIndex { T value; int index; };

// The scalar search from element 0: Max takes x > R, Min takes x < R or an unordered pair (for
// integers: strictly better values only).
template <bool IsMax, class T>
inline bool takes(T x, T r) noexcept { return IsMax ? x > r : !(x >= r); }

template <bool IsMax, class T>
ValIndex<T> indx_scalar(const T* x, std::ptrdiff_t n) noexcept {
  T r = detail::load_at(x, 0);
  std::ptrdiff_t k = 0;
  for (std::ptrdiff_t i = 1; i < n; ++i)
    if (const T v = detail::load_at(x, i); takes<IsMax>(v, r)) { r = v; k = i; }
  return {detail::quiet_nan(r), static_cast<int>(k)};
}

template <class T> ValIndex<T> ownsMaxIndx(const T* x, std::ptrdiff_t n) noexcept { return indx_scalar<true>(x, n); }
template <class T> ValIndex<T> ownsMinIndx(const T* x, std::ptrdiff_t n) noexcept { return indx_scalar<false>(x, n); }

// Long searches: single elements until aligned (8 bytes for 16-bit data, 16 for floats), a block part
// (a multiple of the granule) in chunks, the tail singly. A chunk replaces the running value only
// when its extremum passes the same strict test, and only then is its first position looked up.
template <Path P, bool IsMax, class T, std::ptrdiff_t Align, std::ptrdiff_t Granule, std::ptrdiff_t Chunk,
          class Block, class Find>
ValIndex<T> indx_blocks(const T* x, std::ptrdiff_t n, Block&& block, Find&& find) noexcept {
  T r = detail::load_at(x, 0);
  std::ptrdiff_t k = 0;
  std::ptrdiff_t i = detail::elems_to_align<Align>(x, n);
  for (std::ptrdiff_t j = 1; j < i; ++j)
    if (const T v = detail::load_at(x, j); takes<IsMax>(v, r)) { r = v; k = j; }
  const std::ptrdiff_t body_end = i + (n - i) / Granule * Granule;
  for (; i < body_end; i += Chunk) {
    const std::ptrdiff_t c = body_end - i < Chunk ? body_end - i : Chunk;
    const T v = block(x + i, c);
    if (takes<IsMax>(v, r)) { r = v; k = i + find(x + i, c, v); }
  }
  for (i = body_end; i < n; ++i)
    if (const T v = detail::load_at(x, i); takes<IsMax>(v, r)) { r = v; k = i; }
  return {r, static_cast<int>(k)};
}

template <Path P, bool IsMax>
ValIndex<Olk16s> indx_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  if (n < 32) {
    Olk16s r = detail::load_at(x, 0);
    int k = 0;
    for (std::ptrdiff_t i = 1; i < n; ++i)
      if (const Olk16s v = detail::load_at(x, i); takes<IsMax>(v, r)) { r = v; k = static_cast<int>(i); }
    return {r, k};
  }
  return indx_blocks<P, IsMax, Olk16s, 8, 16, 4096>(x, n, extreme_16s<P, IsMax>, ownsIndxFind_16s<P>);
}

template <Path P> ValIndex<Olk16s> ownsMaxIndxBlocks_16s(const Olk16s* x, std::ptrdiff_t n) noexcept { return indx_16s<P, true>(x, n); }
template <Path P> ValIndex<Olk16s> ownsMinIndxBlocks_16s(const Olk16s* x, std::ptrdiff_t n) noexcept { return indx_16s<P, false>(x, n); }

// Floats: the long search for a 4-byte aligned source of 34 elements or more, else the scalar one.
template <Path P, bool IsMax>
ValIndex<float> indx_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  if (n < 34 || reinterpret_cast<std::uintptr_t>(x) % 4 != 0) return indx_scalar<IsMax>(x, n);
  return indx_blocks<P, IsMax, float, 16, 8, 2048>(x, n, block_32f<P, IsMax>, ownsIndxFind_32f<P>);
}

template <Path P> ValIndex<float> ownsMaxIndxBlocks_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return indx_32f<P, true>(x, n); }
template <Path P> ValIndex<float> ownsMinIndxBlocks_32f(const Olk32f* x, std::ptrdiff_t n) noexcept { return indx_32f<P, false>(x, n); }

// ---- minimum and maximum together --------------------------------------------------------------------

template <class T> struct MinMax { T min, max; int min_index, max_index; };

// Integers: exact values and the first index of each.
template <class T>
MinMax<T> minmax_int(const T* x, std::ptrdiff_t n, bool with_index) noexcept {
  T mn = detail::load_at(x, 0), mx = mn;
  for (std::ptrdiff_t i = 1; i < n; ++i) {
    const T v = detail::load_at(x, i);
    mn = v < mn ? v : mn;
    mx = v > mx ? v : mx;
  }
  MinMax<T> r{mn, mx, 0, 0};
  if (with_index) {
    std::ptrdiff_t a = 0, b = 0;
    while (detail::load_at(x, a) != mn) ++a;
    while (detail::load_at(x, b) != mx) ++b;
    r.min_index = static_cast<int>(a);
    r.max_index = static_cast<int>(b);
  }
  return r;
}

// Floats, by the rules of each form (m, M running values, x the next element, from element 0):
// MinMax_32f: m on x < m, M on x > M. MinMax_64f: m on !(x >= m), M on x > M.
// MinMaxIndx_32f: m on !(m < x), its index on m > x; M on !(M > x), its index on !(M >= x).
// MinMaxIndx_64f: m and its index on m > x; M and its index on !(M >= x).
struct MinMax32f {
  static bool min_value(float x, float m) noexcept { return x < m; }
  static bool max_value(float x, float M) noexcept { return x > M; }
};
struct MinMax64f {
  static bool min_value(double x, double m) noexcept { return !(x >= m); }
  static bool max_value(double x, double M) noexcept { return x > M; }
};
struct MinMaxIndx32f {
  static bool min_value(float x, float m) noexcept { return !(m < x); }
  static bool min_index(float x, float m) noexcept { return m > x; }
  static bool max_value(float x, float M) noexcept { return !(M > x); }
  static bool max_index(float x, float M) noexcept { return !(M >= x); }
};
struct MinMaxIndx64f {
  static bool min_value(double x, double m) noexcept { return m > x; }
  static bool min_index(double x, double m) noexcept { return m > x; }
  static bool max_value(double x, double M) noexcept { return !(M >= x); }
  static bool max_index(double x, double M) noexcept { return !(M >= x); }
};

template <class Rule, class T>
MinMax<T> minmax_fp(const T* x, std::ptrdiff_t n) noexcept {
  const T x0 = detail::load_at(x, 0);
  MinMax<T> r{x0, x0, 0, 0};
  for (std::ptrdiff_t i = 1; i < n; ++i) {
    const T v = detail::load_at(x, i);
    if constexpr (requires { Rule::min_index(v, v); }) {
      const bool mi = Rule::min_index(v, r.min), xi = Rule::max_index(v, r.max);
      if (Rule::min_value(v, r.min)) r.min = v;
      if (mi) r.min_index = static_cast<int>(i);
      if (Rule::max_value(v, r.max)) r.max = v;
      if (xi) r.max_index = static_cast<int>(i);
    } else {
      if (Rule::min_value(v, r.min)) r.min = v;
      if (Rule::max_value(v, r.max)) r.max = v;
    }
  }
  return r;
}

// ---- order of the largest magnitude ----------------------------------------------------------------

inline int bit_length(std::uint32_t v) noexcept { return v ? 32 - __builtin_clz(v) : 0; }

// Bit length of the OR of all magnitudes (taken modulo the type: -32768 gives 16 bits).
template <class T>
int ownsMaxOrder_int(const T* x, std::ptrdiff_t n) noexcept {
  using U = std::make_unsigned_t<T>;
  U acc = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const T v = detail::load_at(x, i);
    const U u = static_cast<U>(v);
    acc |= v < 0 ? static_cast<U>(U(0) - u) : u;
  }
  return bit_length(acc);
}

struct Order { int order; bool special; };

// Floats: E - 126 (E - 1022) of the largest finite magnitude's exponent field, 0 when none is nonzero;
// an all-ones exponent field takes no part and marks the call. Decided from the patterns alone.
inline Order ownsMaxOrder_32f(const Olk32f* x, std::ptrdiff_t n) noexcept {
  std::int32_t m = 0, special = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    std::int32_t b;
    std::memcpy(&b, x + i, sizeof b);
    b &= 0x7FFFFFFF;
    const bool s = b > 0x7F7FFFFF;
    special |= s;
    m = (!s && b > m) ? b : m;
  }
  return {m == 0 ? 0 : (m >> 23) - 126, special != 0};
}

inline Order ownsMaxOrder_64f(const Olk64f* x, std::ptrdiff_t n) noexcept {
  std::int64_t m = 0, special = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    std::int64_t b;
    std::memcpy(&b, x + i, sizeof b);
    b &= 0x7FFFFFFFFFFFFFFFll;
    const bool s = b > 0x7FEFFFFFFFFFFFFFll;
    special |= s;
    m = (!s && b > m) ? b : m;
  }
  return {m == 0 ? 0 : static_cast<int>(m >> 52) - 1022, special != 0};
}

// ---- element-wise minimum and maximum, in place ----------------------------------------------------

// d = s when s < d (s > d), else d: the SSE minimum (maximum) with the source on the left, so NaNs
// in either operand and equal values (+0 against -0) keep the destination.
template <class T, bool IsMax>
struct Every {
  static constexpr int kLanes = 16 / sizeof(T), kMinSimd = 16 / sizeof(T);
  T operator()(T s, T d) const noexcept { return IsMax ? (s > d ? s : d) : (s < d ? s : d); }
  void sse2(const T* s, const T* d, T* o) const noexcept {
    if constexpr (std::is_same_v<T, float>) {
      Sse2f::store(o, ExtremeOp<IsMax>::template vec<Sse2f>(Sse2f::load(s), Sse2f::load(d)));
    } else {
      using I = detail::simdi<Level::Sse2>;
      const __m128i a = I::load(s), b = I::load(d);
      if constexpr (sizeof(T) == 2) I::store(o, IsMax ? I::max16(a, b) : I::min16(a, b));
      else I::store(o, IsMax ? I::max32(a, b) : I::min32(a, b));  // compare and select
    }
  }
};

// ---- nearest table entry ---------------------------------------------------------------------------

// Index of the entry of the ascending table t (n >= 1) nearest to v; the lower index on equal distance.
inline int nearest_index(Olk16u v, const Olk16u* t, int n) noexcept {
  if (n == 1 || v <= detail::load_at(t, 0)) return 0;
  if (v >= detail::load_at(t, n - 1)) return n - 1;
  int i = 0, span = n - 1;
  while (span > 1) {
    const int half = span / 2;
    if (v >= detail::load_at(t, i + half)) { i += half; span -= half; }
    else span = half;
  }
  return v - detail::load_at(t, i) > detail::load_at(t, i + 1) - v ? i + 1 : i;
}

inline void ownsFindNearest_16u(const Olk16u* v, Olk16u* out, int* idx, std::ptrdiff_t n, const Olk16u* t, int tn) noexcept {
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const int i = nearest_index(detail::load_at(v, k), t, tn);
    detail::store_at(out, k, detail::load_at(t, i));
    detail::store_at(idx, k, i);
  }
}

}  // namespace olks::math
