// Element-wise routines the transforms share: in-place scaling, the complex product, the conjugating
// copy and the zero fill, single and double precision. They check nothing (the caller passes valid
// pointers and a count of at least 0; a count of 0 or less writes nothing) and return nothing.
//
// Scaling and the complex product are the multiplication rules of the arithmetic family (one IEEE
// product per real product, complex parts as re*re - im*im, re*im + im*re, each rounded; doubles as
// SSE2 doubles), so every path gives the element-by-element result. The product may write over
// either source and the conjugating copy may run in place: each output reads only its own index.
// The conjugating copy flips the sign bit of the imaginary part and copies the real part's bits.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <olks/types.h>

#include "arith/fmul_kernels.hpp"
#include "core/detail/drive.hpp"
#include "core/detail/entry.hpp"

namespace olks::fft {

using detail::Path;

// The sign bit of every imaginary part flipped: bits only, no arithmetic.
template <class T> struct ConjBits {
  using P = detail::part_t<T>;
  using U = std::conditional_t<sizeof(P) == 4, std::uint32_t, std::uint64_t>;
  static constexpr int kLanes = static_cast<int>(16 / sizeof(T)), kMinSimd = 2 * kLanes;
  T operator()(T x) const noexcept {
    U b;
    std::memcpy(&b, &x.im, sizeof b);
    b ^= U{1} << (8 * sizeof(U) - 1);
    std::memcpy(&x.im, &b, sizeof b);
    return x;
  }
  void sse2(const T* a, T* d) const noexcept {
    T m[kLanes];
    for (auto& z : m) z = {P(0), -P(0)};
    const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                     _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)), mask));
  }
};

template <class T> struct ZeroFill {
  static constexpr int kLanes = static_cast<int>(16 / sizeof(T)), kMinSimd = 2;
  T operator()(T) const noexcept { return T{}; }
  void sse2(const T*, T* d) const noexcept { _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_setzero_si128()); }
};

template <Path P = Path::Simd>
inline void mulc_inplace(Olk32f f, Olk32f* x, std::ptrdiff_t n) noexcept {
  detail::drive_unary<P>(arith::MulC<Olk32f>{f}, x, x, n);
}
template <Path P = Path::Simd>
inline void mulc_inplace(Olk64f f, Olk64f* x, std::ptrdiff_t n) noexcept {
  detail::drive_unary<P>(arith::MulC<Olk64f>{f}, x, x, n);
}
template <Path P = Path::Simd, class T>
inline void mul_cplx(const T* a, const T* b, T* d, std::ptrdiff_t n) noexcept {
  detail::drive_binary<P>(arith::Mul<T>{}, a, b, d, n);
}
template <Path P = Path::Simd, class T>
inline void conj_copy(const T* s, T* d, std::ptrdiff_t n) noexcept { detail::drive_unary<P>(ConjBits<T>{}, s, d, n); }
template <Path P = Path::Simd, class T>
inline void zero_fill(T* d, std::ptrdiff_t n) noexcept { detail::drive_unary<P>(ZeroFill<T>{}, d, d, n); }

inline void ownsMulC_32f_I(Olk32f f, Olk32f* x, int n) noexcept { mulc_inplace(f, x, n); }
inline void ownsMulC_64f_I(Olk64f f, Olk64f* x, int n) noexcept { mulc_inplace(f, x, n); }
inline void ownsMul_32fc(const Olk32fc* a, const Olk32fc* b, Olk32fc* d, int n) noexcept { mul_cplx(a, b, d, n); }
inline void ownsMul_64fc(const Olk64fc* a, const Olk64fc* b, Olk64fc* d, int n) noexcept { mul_cplx(a, b, d, n); }
inline void ownsConj_32fc(const Olk32fc* s, Olk32fc* d, int n) noexcept { conj_copy(s, d, n); }
inline void ownsConj_64fc(const Olk64fc* s, Olk64fc* d, int n) noexcept { conj_copy(s, d, n); }
inline void ownsZero_32fc(Olk32fc* d, int n) noexcept { zero_fill(d, n); }
inline void ownsZero_64fc(Olk64fc* d, int n) noexcept { zero_fill(d, n); }

}  // namespace olks::fft
