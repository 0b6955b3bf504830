// Stateless direct FIR forms: one single-sample step over a caller-held doubled delay line, for every
// arithmetic class. Internal.
//
// Step: D[k] = D[k+N] = x; k = k + 1 (0 at N); then for i = 0 .. N-1 in order acc += h[N-1-i] * D[k+i]
// (complex: re += hr*dr; re -= hi*di; im += hr*di; im += hi*dr), from a zero sum; then the class converts:
//  double            sums in double, stored as double (single-precision data: rounded to single);
//  double -> int     s * 2^-sf (multiplier from the exponent bits, 7-bit mask), below lo or NaN: lo, above hi:
//                    hi, 0: 0, else +-0.5 in double and truncation (half away from zero);
//  single -> 16 bit  sums in single, y = s * f with f's bit pattern 0x3F800000 -+ (sf & 127) << 23, then as
//                    above;
//  integer / Q15     products and sums modulo 2^32, scaled by 2^n, n = tapsFactor - scaleFactor (Q15:
//                    -15 - scaleFactor) in 64 bits limited to -31 ... 31, left shifts exact then saturated,
//                    right shifts half to even with the offset in 64 bits.
// Caller vectors may have any address: elements move through memcpy.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <olks/types.h>

#include "fir/fir32s_state.hpp"

namespace olks::fir::direct {

template <class E> inline E ld(const E* p) noexcept { E v; std::memcpy(&v, p, sizeof v); return v; }
template <class E> inline void st(E* p, E v) noexcept { std::memcpy(p, &v, sizeof v); }

// Rounding half away from zero of a value inside the target range (the 32-bit truncating conversion).
inline std::int32_t half_away(double y) noexcept { return _mm_cvttsd_si32(_mm_set_sd(y > 0 ? y + 0.5 : y - 0.5)); }

template <class R>
inline R to_int(double y) noexcept {
  constexpr double lo = std::is_same_v<R, Olk16s> ? -32768.0 : -2147483648.0;
  constexpr double hi = std::is_same_v<R, Olk16s> ? 32767.0 : 2147483647.0;
  if (!(y >= lo)) return static_cast<R>(lo);
  if (y > hi) return static_cast<R>(hi);
  if (y == 0) return 0;
  return static_cast<R>(half_away(y));
}

// 2^-sf from the exponent bits of 1.0, the magnitude's low seven bits.
inline double dscale(int sf) noexcept {
  const std::uint32_t m = (sf >= 0 ? static_cast<std::uint32_t>(sf) : 0u - static_cast<std::uint32_t>(sf)) & 127u;
  std::uint64_t bits = 0x3FF0000000000000ull;
  bits = sf >= 0 ? bits - (std::uint64_t{m} << 52) : bits + (std::uint64_t{m} << 52);
  double f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
inline float fscale(int sf) noexcept {
  const std::uint32_t m = (sf >= 0 ? static_cast<std::uint32_t>(sf) : 0u - static_cast<std::uint32_t>(sf)) & 127u;
  const std::uint32_t bits = sf >= 0 ? 0x3F800000u - (m << 23) : 0x3F800000u + (m << 23);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Arithmetic classes: the accumulator, the product of a tap part and a sample part, the conversion.
struct Double {
  using Acc = double;
  template <class T, class X> static double mul(T h, X x) noexcept { return static_cast<double>(h) * static_cast<double>(x); }
  template <class R> R out(double s) const noexcept { return static_cast<R>(s); }
};
struct DoubleInt {
  double f;
  using Acc = double;
  template <class T, class X> static double mul(T h, X x) noexcept { return static_cast<double>(h) * static_cast<double>(x); }
  template <class R> R out(double s) const noexcept { return to_int<R>(s * f); }
};
struct Single16 {
  float f;
  using Acc = float;
  template <class T, class X> static float mul(T h, X x) noexcept { return h * static_cast<float>(x); }
  template <class R> R out(float s) const noexcept { const float y = s * f; return to_int<R>(static_cast<double>(y)); }
};
struct Integer {
  int n;
  using Acc = std::uint32_t;
  template <class T, class X> static std::uint32_t mul(T h, X x) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(h)) * static_cast<std::uint32_t>(std::int32_t{x});
  }
  template <class R> R out(std::uint32_t s) const noexcept { return scale_sum(s, n); }
};

template <class E> struct Parts { using P = E; static constexpr bool kComplex = false; };
template <> struct Parts<Olk16sc> { using P = Olk16s; static constexpr bool kComplex = true; };
template <> struct Parts<Olk32sc> { using P = Olk32s; static constexpr bool kComplex = true; };
template <> struct Parts<Olk32fc> { using P = Olk32f; static constexpr bool kComplex = true; };
template <> struct Parts<Olk64fc> { using P = Olk64f; static constexpr bool kComplex = true; };

// One complex product added part by part: re += hr*xr; re -= hi*xi; im += hr*xi; im += hi*xr.
template <class Cls, class A, class T, class X>
inline void complex_mac(A& re, A& im, const T& t, const X& v) noexcept {
  re = re + Cls::mul(t.re, v.re);
  re = re - Cls::mul(t.im, v.im);
  im = im + Cls::mul(t.re, v.im);
  im = im + Cls::mul(t.im, v.re);
}

// One step: x into the line, the index advanced, the output of the window.
template <class Cls, class T, class X>
X step(const Cls& cls, X x, const T* h, int n, X* d, int* idx) noexcept {
  int k = ld(idx);
  st(d + k, x);
  st(d + k + n, x);
  k = k + 1 < n ? k + 1 : 0;
  st(idx, k);
  using A = typename Cls::Acc;
  using XP = typename Parts<X>::P;
  if constexpr (!Parts<X>::kComplex) {
    A acc = A{};
    for (int i = 0; i < n; ++i) acc = acc + Cls::mul(ld(h + (n - 1 - i)), ld(d + k + i));
    return cls.template out<X>(acc);
  } else {
    A re = A{}, im = A{};
    for (int i = 0; i < n; ++i) complex_mac<Cls>(re, im, ld(h + (n - 1 - i)), ld(d + k + i));
    X y;
    y.re = cls.template out<XP>(re);
    y.im = cls.template out<XP>(im);
    return y;
  }
}

// Checks of a single-sample form (out: pDstVal or pSrcDst), in order; then the index range.
template <class T, class X>
OlkStatus check_one(const X* out, const T* h, int n, const X* d, const int* idx) noexcept {
  if (out == nullptr || h == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  if (d == nullptr || idx == nullptr) return olkStatusNullPointer;
  if (const int k = ld(idx); k < 0 || k >= n) return olkStatusBadDelayLineIndex;
  return olkStatusNoError;
}

template <class T, class X>
OlkStatus check_block(const X* src, const X* dst, int len, const T* h, int n, const X* d, const int* idx) noexcept {
  if (src == nullptr || dst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (h == nullptr) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadFIRLength;
  if (d == nullptr || idx == nullptr) return olkStatusNullPointer;
  if (const int k = ld(idx); k < 0 || k >= n) return olkStatusBadDelayLineIndex;
  return olkStatusNoError;
}

template <class Cls, class T, class X>
OlkStatus one(const Cls& cls, X x, X* out, const T* h, int n, X* d, int* idx) noexcept {
  if (const OlkStatus s = check_one(out, h, n, d, idx)) return s;
  st(out, step(cls, x, h, n, d, idx));
  return olkStatusNoError;
}
template <class Cls, class T, class X>
OlkStatus one_i(const Cls& cls, X* sd, const T* h, int n, X* d, int* idx) noexcept {
  if (sd == nullptr) return olkStatusNullPointer;
  return one(cls, ld(sd), sd, h, n, d, idx);
}
// Output j is stored before input j + 1 is read, so src == dst filters in place.
template <class Cls, class T, class X>
OlkStatus block(const Cls& cls, const X* src, X* dst, int len, const T* h, int n, X* d, int* idx) noexcept {
  if (const OlkStatus s = check_block(src, dst, len, h, n, d, idx)) return s;
  for (int j = 0; j < len; ++j) st(dst + j, step(cls, ld(src + j), h, n, d, idx));
  return olkStatusNoError;
}

}  // namespace olks::fir::direct
