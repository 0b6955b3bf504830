// Raw memory kernels: copy, zero fill and pattern fill of byte ranges. Internal; nothing here is exported.
//
// Any alignment of every pointer is accepted; nothing outside the destination's byte range is written and
// nothing outside the source's is read. Copy has move semantics: overlapping ranges go to the runtime's
// memory move, so a copy down a caller's own buffer (delay lines) gives the source values, and a copy onto
// itself changes nothing. A fill stores the value's bytes exactly, element after element.
//
// How a range is written is a speed choice, measured on the build machine (bench/copy_bench.cpp):
//  - short ranges: one vector store at each end and aligned vector stores between (the ends may rewrite
//    a few bytes with the same values); AVX2 where the processor has it, else SSE2;
//  - middle ranges, on processors with fast string instructions: rep movsb / rep stos, which can write
//    whole cache lines without reading them first and so beat a loop once the range outgrows the first
//    cache (copy) or the second (fill);
//  - ranges of more than half the last-level cache: non-temporal stores, then a store fence (smaller
//    ranges would lose the cached data that the caller is about to read again).
// The choice of instruction set (by the processor level) and thresholds is made once, at the first
// call (kernels()).
#pragma once

#include <cpuid.h>
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/detail/cpu_level.hpp"

namespace olks::core {

namespace mem {

using byte = unsigned char;

// One vector of an instruction set. Arguments are pointers only, so no vector value ever crosses a call
// that the compiler might leave out of line; the flattened entry points below inline all of it.
struct Sse2 {
  static constexpr std::size_t kW = 16;
  static void copy(const byte* s, byte* d) noexcept {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
  }
  static void stream(const byte* s, byte* d) noexcept {  // d 16-byte aligned
    _mm_stream_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
  }
};

struct Avx2 {
  static constexpr std::size_t kW = 32;
  [[gnu::target("avx2")]] static void copy(const byte* s, byte* d) noexcept {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
  }
  [[gnu::target("avx2")]] static void stream(const byte* s, byte* d) noexcept {  // d 32-byte aligned
    _mm256_stream_si256(reinterpret_cast<__m256i*>(d),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
  }
};

// Where the bytes for destination offset o come from: at(o) points to at least 32 bytes to store there.
struct FromBuffer {
  const byte* s;
  const byte* at(std::size_t o) const noexcept { return s + o; }
  FromBuffer from(std::size_t o) const noexcept { return {s + o}; }
};

// A value of W bytes repeated: p holds 64 bytes of it, so p + (o mod W) starts the pattern of offset o.
template <std::size_t W>
struct FromPattern {
  static_assert(W == 1 || W == 2 || W == 4 || W == 8 || W == 16);
  const byte* p;
  const byte* at(std::size_t o) const noexcept { return p + (o & (W - 1)); }
  FromPattern from(std::size_t o) const noexcept { return {at(o)}; }
};

template <std::size_t K, class Src>
inline void put_k(const Src& src, std::size_t o, byte* d) noexcept {
  byte t[K];
  std::memcpy(t, src.at(o), K);
  std::memcpy(d + o, t, K);
}

// n below the vector width: the same bytes written from both ends with the widest move that fits.
template <class Src>
inline void put_short(const Src& src, byte* d, std::size_t n) noexcept {
  if (n >= 16) {
    Sse2::copy(src.at(0), d);
    Sse2::copy(src.at(n - 16), d + n - 16);
  } else if (n >= 8) {
    put_k<8>(src, 0, d);
    put_k<8>(src, n - 8, d);
  } else if (n >= 4) {
    put_k<4>(src, 0, d);
    put_k<4>(src, n - 4, d);
  } else if (n >= 2) {
    put_k<2>(src, 0, d);
    put_k<2>(src, n - 2, d);
  } else if (n == 1) {
    put_k<1>(src, 0, d);
  }
}

// Writes n bytes at d from src: an unaligned vector at each end, aligned (or streamed) vectors between.
// The source must not overlap the destination.
template <class I, bool kStream, class Src>
inline void put_range(const Src& src, byte* d, std::size_t n) noexcept {
  constexpr std::size_t W = I::kW;
  if (n < W) {
    put_short(src, d, n);
    return;
  }
  const std::size_t a = W - reinterpret_cast<std::uintptr_t>(d) % W;  // 1..W: up to the next boundary
  I::copy(src.at(0), d);
  const Src body = src.from(a);
  byte* const q = d + a;
  const std::size_t r = n - a;
  std::size_t k = 0;
  for (; k + 4 * W <= r; k += 4 * W) {
    if constexpr (kStream) {
      I::stream(body.at(k), q + k);
      I::stream(body.at(k + W), q + k + W);
      I::stream(body.at(k + 2 * W), q + k + 2 * W);
      I::stream(body.at(k + 3 * W), q + k + 3 * W);
    } else {
      I::copy(body.at(k), q + k);
      I::copy(body.at(k + W), q + k + W);
      I::copy(body.at(k + 2 * W), q + k + 2 * W);
      I::copy(body.at(k + 3 * W), q + k + 3 * W);
    }
  }
  for (; k + W <= r; k += W) I::copy(body.at(k), q + k);
  I::copy(src.at(n - W), d + n - W);
  if constexpr (kStream) _mm_sfence();  // streamed data visible before any later store of this thread
}

inline void rep_movsb(const byte* s, byte* d, std::size_t n) noexcept {
  asm volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
}

template <std::size_t W>
inline void rep_stos(const byte* val, byte* d, std::size_t count) noexcept {
  if constexpr (W == 1) {
    asm volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(val[0]) : "memory");
  } else if constexpr (W == 2) {
    std::uint16_t v;
    std::memcpy(&v, val, 2);
    asm volatile("rep stosw" : "+D"(d), "+c"(count) : "a"(v) : "memory");
  } else if constexpr (W == 4) {
    std::uint32_t v;
    std::memcpy(&v, val, 4);
    asm volatile("rep stosl" : "+D"(d), "+c"(count) : "a"(v) : "memory");
  } else {
    static_assert(W == 8);
    std::uint64_t v;
    std::memcpy(&v, val, 8);
    asm volatile("rep stosq" : "+D"(d), "+c"(count) : "a"(v) : "memory");
  }
}

// Byte counts from which the string instructions and the non-temporal stores take over (SIZE_MAX: never).
struct Tuning {
  std::size_t copy_string_min;
  std::size_t fill_string_min;
  std::size_t stream_min;
};
inline constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

template <class I>
inline void copy_bytes(const void* src, void* dst, std::size_t n, const Tuning& t) noexcept {
  const auto* s = static_cast<const byte*>(src);
  auto* d = static_cast<byte*>(dst);
  if (n == 0 || s == d) return;
  const auto us = reinterpret_cast<std::uintptr_t>(s), ud = reinterpret_cast<std::uintptr_t>(d);
  if (ud - us < n || us - ud < n) {  // overlap, in either direction
    std::memmove(d, s, n);
  } else if (n >= t.stream_min) {
    put_range<I, true>(FromBuffer{s}, d, n);
  } else if (n >= t.copy_string_min) {
    rep_movsb(s, d, n);
  } else {
    put_range<I, false>(FromBuffer{s}, d, n);
  }
}

template <class I, std::size_t W>
inline void fill_elems(const void* val, void* dst, std::size_t count, const Tuning& t) noexcept {
  const auto* v = static_cast<const byte*>(val);
  auto* d = static_cast<byte*>(dst);
  const std::size_t n = count * W;
  if constexpr (W <= 8) {
    if (n >= t.fill_string_min && n < t.stream_min) {
      rep_stos<W>(v, d, count);
      return;
    }
  }
  alignas(16) byte pat[64];
  for (std::size_t k = 0; k < sizeof pat; k += W) std::memcpy(pat + k, v, W);
  if (n >= t.stream_min) put_range<I, true>(FromPattern<W>{pat}, d, n);
  else put_range<I, false>(FromPattern<W>{pat}, d, n);
}

// The entry points of each instruction set, with everything inlined into them.
[[gnu::flatten]] inline void copy_sse2(const void* s, void* d, std::size_t n, const Tuning& t) noexcept {
  copy_bytes<Sse2>(s, d, n, t);
}
[[gnu::target("avx2"), gnu::flatten]] inline void copy_avx2(const void* s, void* d, std::size_t n,
                                                             const Tuning& t) noexcept {
  copy_bytes<Avx2>(s, d, n, t);
}
template <std::size_t W>
[[gnu::flatten]] inline void fill_sse2(const void* v, void* d, std::size_t c, const Tuning& t) noexcept {
  fill_elems<Sse2, W>(v, d, c, t);
}
template <std::size_t W>
[[gnu::target("avx2"), gnu::flatten]] inline void fill_avx2(const void* v, void* d, std::size_t c,
                                                            const Tuning& t) noexcept {
  fill_elems<Avx2, W>(v, d, c, t);
}

using CopyFn = void (*)(const void* src, void* dst, std::size_t n, const Tuning& t) noexcept;
using FillFn = void (*)(const void* val, void* dst, std::size_t count, const Tuning& t) noexcept;

struct Kernels {
  Tuning tune;
  CopyFn copy;
  FillFn fill[5];  // element widths 1, 2, 4, 8, 16 bytes
};

inline Kernels sse2_kernels(const Tuning& t) noexcept {
  return {t, copy_sse2, {fill_sse2<1>, fill_sse2<2>, fill_sse2<4>, fill_sse2<8>, fill_sse2<16>}};
}
inline Kernels avx2_kernels(const Tuning& t) noexcept {
  return {t, copy_avx2, {fill_avx2<1>, fill_avx2<2>, fill_avx2<4>, fill_avx2<8>, fill_avx2<16>}};
}

inline bool has_fast_strings() noexcept {
  unsigned a = 0, b = 0, c = 0, d = 0;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & (1u << 9)) != 0;  // ERMS
}

// Thresholds measured on the build machine (48 KiB first-level data cache, 1 MiB second level, 32 MiB
// last level): the AVX2 loop beats rep movsb while source and destination fit the first cache (to
// 24 KiB) and rep stos while the range fits the second (to 1 MiB); the SSE2 loop loses to both from
// a few KiB. Streaming pays, for copies and fills alike, once the range is more than half the last cache.
inline Kernels pick_kernels() noexcept {
  const bool strings = has_fast_strings();
  constexpr std::size_t kStreamMin = (std::size_t{16} << 20) + 1;
  if (detail::cpu_level() >= detail::Level::Avx2) {
    return avx2_kernels({strings ? std::size_t{24} << 10 : kNever, strings ? std::size_t{1} << 20 : kNever,
                         kStreamMin});
  }
  return sse2_kernels({strings ? std::size_t{2} << 10 : kNever, strings ? std::size_t{2} << 10 : kNever,
                       kStreamMin});
}

inline const Kernels& kernels() noexcept {
  static const Kernels k = pick_kernels();
  return k;
}

template <std::size_t W>
constexpr int fill_index() noexcept {
  return W == 1 ? 0 : W == 2 ? 1 : W == 4 ? 2 : W == 8 ? 3 : 4;
}

}  // namespace mem

// Copy of n bytes, overlap allowed (identical ranges stay unchanged); ordinary cached stores only, so a
// caller's working set stays in cache whatever n is.
inline void* ownsCopy_8u(const void* src, void* dst, std::size_t n) noexcept {
  const mem::Kernels& k = mem::kernels();
  k.copy(src, dst, n, {k.tune.copy_string_min, k.tune.fill_string_min, mem::kNever});
  return dst;
}

// Zero fill of n bytes with ordinary cached stores.
inline void* ownsZero_8u(void* dst, std::size_t n) noexcept {
  const mem::Kernels& k = mem::kernels();
  const mem::byte zero = 0;
  k.fill[0](&zero, dst, n, {k.tune.copy_string_min, k.tune.fill_string_min, mem::kNever});
  return dst;
}

// Copy of n bytes, overlap allowed; ranges too large for the caches are streamed.
inline void* copy_any(const void* src, void* dst, std::size_t n) noexcept {
  const mem::Kernels& k = mem::kernels();
  k.copy(src, dst, n, k.tune);
  return dst;
}

// Fill of count elements of sizeof(T) bytes (1, 2, 4, 8 or 16) with the bytes of val.
template <class T>
inline void* fill_any(const T& val, void* dst, std::size_t count) noexcept {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8 || sizeof(T) == 16);
  const mem::Kernels& k = mem::kernels();
  k.fill[mem::fill_index<sizeof(T)>()](&val, dst, count, k.tune);
  return dst;
}

}  // namespace olks::core
