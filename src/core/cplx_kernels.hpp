// Complex element helpers: conjugation (plain, in place, reversed), part extraction and building.
//
// 16-bit imaginary parts are negated with saturation (-(-32768) gives 32767). Floating-point values move
// as bit patterns, except the ones the original double-precision unit carried: every double copied or
// negated (in-place conjugation leaves real parts untouched), and the negated single-precision imaginary
// parts. A signalling NaN among those comes out quiet with its payload kept. The quieting is done with
// integer or compare instructions, so it raises no flag for a float and is immune to FTZ/DAZ; a missing
// part of a build is +0. Heads align the destination (the real destination for splits); blocks load
// unaligned. This header is also the home of ownsConjFlip_16sc, which the packed-spectrum code calls.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/drive_flip.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/fpenv.hpp"
#include "core/detail/lanes.hpp"

namespace olks::core {

using detail::Path;
using detail::loadu;
using detail::quiet_nan;
using detail::quiet_pd;
using detail::storeu;

// ---- lane helpers -------------------------------------------------------------------------------

// Sign flip of the odd (imaginary) float lanes with quieting of those lanes only, in integer code.
inline __m128i conj_ps_bits(__m128i x) noexcept {
  const __m128i im_sign = _mm_set1_epi64x(static_cast<long long>(0x8000000000000000ull));
  const __m128i y = _mm_xor_si128(x, im_sign);
  const __m128i mag = _mm_and_si128(y, _mm_set1_epi32(0x7FFFFFFF));
  const __m128i nan = _mm_cmpgt_epi32(mag, _mm_set1_epi32(0x7F800000));
  const __m128i quiet_im = _mm_set1_epi64x(0x0040000000000000ll);
  return _mm_or_si128(y, _mm_and_si128(nan, quiet_im));
}

inline Olk16s neg_sat(Olk16s v) noexcept {
  return v == -32768 ? Olk16s{32767} : static_cast<Olk16s>(-v);
}

// ---- conjugation --------------------------------------------------------------------------------

template <class T> struct Conj;

template <> struct Conj<Olk16sc> {
  static constexpr int kLanes = 4, kMinSimd = 8;
  Olk16sc operator()(Olk16sc x) const noexcept { return {x.re, neg_sat(x.im)}; }
  // One's complement of the imaginary halves, then a saturating +1: 32767 + 1 stays 32767.
  static __m128i apply(__m128i x) noexcept {
    const __m128i ones_im = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m128i one_im = _mm_set1_epi32(0x00010000);
    return _mm_adds_epi16(_mm_xor_si128(x, ones_im), one_im);
  }
  static __m128i vload(const Olk16sc* a) noexcept { return loadu(a); }
  static void vstore(Olk16sc* d, __m128i v) noexcept { storeu(d, v); }
  __m128i vrev(__m128i x) const noexcept { return apply(_mm_shuffle_epi32(x, _MM_SHUFFLE(0, 1, 2, 3))); }
  void sse2(const Olk16sc* a, Olk16sc* d) const noexcept { storeu(d, apply(loadu(a))); }
};

template <> struct Conj<Olk32fc> {
  static constexpr int kLanes = 2, kMinSimd = 4;
  Olk32fc operator()(Olk32fc x) const noexcept { return {x.re, quiet_nan(-x.im)}; }
  static __m128i vload(const Olk32fc* a) noexcept { return loadu(a); }
  static void vstore(Olk32fc* d, __m128i v) noexcept { storeu(d, v); }
  __m128i vrev(__m128i x) const noexcept { return conj_ps_bits(_mm_shuffle_epi32(x, _MM_SHUFFLE(1, 0, 3, 2))); }
  void sse2(const Olk32fc* a, Olk32fc* d) const noexcept { storeu(d, conj_ps_bits(loadu(a))); }
};

template <> struct Conj<Olk64fc> {
  static constexpr int kLanes = 1, kMinSimd = 2;
  Olk64fc operator()(Olk64fc x) const noexcept { return {quiet_nan(x.re), quiet_nan(-x.im)}; }
  static __m128d apply(__m128d x) noexcept { return quiet_pd(_mm_xor_pd(x, _mm_set_pd(-0.0, 0.0))); }
  static __m128d vload(const Olk64fc* a) noexcept { return _mm_loadu_pd(&a->re); }
  static void vstore(Olk64fc* d, __m128d v) noexcept { _mm_storeu_pd(&d->re, v); }
  __m128d vrev(__m128d x) const noexcept { return apply(x); }
  void sse2(const Olk64fc* a, Olk64fc* d) const noexcept { vstore(d, apply(vload(a))); }
};

template <Path P, class T>
inline void conj(const T* a, T* d, std::ptrdiff_t n) noexcept { detail::drive_unary<P>(Conj<T>{}, a, d, n); }

// In place: the double-precision form writes only the imaginary parts.
template <Path P, class T>
inline void conj_inplace(T* p, std::ptrdiff_t n) noexcept {
  if constexpr (std::is_same_v<T, Olk64fc>) {
    // The imaginary parts as every second double (any byte address, see drive.hpp).
    auto* parts = reinterpret_cast<Olk64f*>(p);
    for (std::ptrdiff_t i = 0; i < n; ++i) detail::store_at(parts, 2 * i + 1, quiet_nan(-detail::load_at(parts, 2 * i + 1)));
  } else {
    detail::drive_unary<P>(Conj<T>{}, p, p, n);
  }
}

template <Path P, class T>
inline void conj_flip(const T* a, T* d, std::ptrdiff_t n) noexcept { detail::drive_flip<P>(Conj<T>{}, a, d, n); }

// dst[n-1-k] = (src[k].re, -src[k].im saturated) for k < n; n <= 0 writes nothing. Any alignment of
// either pointer. The ranges must not overlap but may touch (dst == src + n or src == dst + n): the
// in-place conjugate expansion of a packed 16-bit spectrum reads elements 1.. and writes from the middle
// of the same vector.
inline void ownsConjFlip_16sc(const Olk16sc* src, Olk16sc* dst, std::ptrdiff_t n) noexcept {
  conj_flip<Path::Simd>(src, dst, n);
}

// ---- parts out of a complex vector ---------------------------------------------------------------

template <class T> struct RealPart;
template <class T> struct ImagPart;

// 16-bit: 8 elements from two loads; the wanted halves sign-extended and packed back (always in range).
template <> struct RealPart<Olk16sc> {
  static constexpr int kLanes = 8, kMinSimd = 16;
  Olk16s operator()(Olk16sc x) const noexcept { return x.re; }
  void sse2(const Olk16sc* a, Olk16s* d) const noexcept {
    const __m128i lo = _mm_srai_epi32(_mm_slli_epi32(loadu(a), 16), 16);
    const __m128i hi = _mm_srai_epi32(_mm_slli_epi32(loadu(a + 4), 16), 16);
    storeu(d, _mm_packs_epi32(lo, hi));
  }
};
template <> struct ImagPart<Olk16sc> {
  static constexpr int kLanes = 8, kMinSimd = 16;
  Olk16s operator()(Olk16sc x) const noexcept { return x.im; }
  void sse2(const Olk16sc* a, Olk16s* d) const noexcept {
    storeu(d, _mm_packs_epi32(_mm_srai_epi32(loadu(a), 16), _mm_srai_epi32(loadu(a + 4), 16)));
  }
};

template <int Sel> struct PickPart32f {
  static constexpr int kLanes = 4, kMinSimd = 8;
  Olk32f operator()(Olk32fc x) const noexcept { return Sel == 0 ? x.re : x.im; }
  void sse2(const Olk32fc* a, Olk32f* d) const noexcept {
    const __m128 lo = _mm_castsi128_ps(loadu(a));
    const __m128 hi = _mm_castsi128_ps(loadu(a + 2));
    storeu(d, _mm_castps_si128(Sel == 0 ? _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0))
                                        : _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))));
  }
};
template <> struct RealPart<Olk32fc> : PickPart32f<0> {};
template <> struct ImagPart<Olk32fc> : PickPart32f<1> {};

template <int Sel> struct PickPart64f {
  static constexpr int kLanes = 2, kMinSimd = 4;
  Olk64f operator()(Olk64fc x) const noexcept { return quiet_nan(Sel == 0 ? x.re : x.im); }
  void sse2(const Olk64fc* a, Olk64f* d) const noexcept {
    const __m128d e0 = _mm_loadu_pd(&a[0].re);
    const __m128d e1 = _mm_loadu_pd(&a[1].re);
    _mm_storeu_pd(d, quiet_pd(Sel == 0 ? _mm_unpacklo_pd(e0, e1) : _mm_unpackhi_pd(e0, e1)));
  }
};
template <> struct RealPart<Olk64fc> : PickPart64f<0> {};
template <> struct ImagPart<Olk64fc> : PickPart64f<1> {};

template <Path P, class T>
inline void real_part(const T* a, detail::part_t<T>* re, std::ptrdiff_t n) noexcept {
  detail::drive_unary<P>(RealPart<T>{}, a, re, n);
}
template <Path P, class T>
inline void imag_part(const T* a, detail::part_t<T>* im, std::ptrdiff_t n) noexcept {
  detail::drive_unary<P>(ImagPart<T>{}, a, im, n);
}

// ---- building a complex vector ------------------------------------------------------------------

// Both parts given (binary), or one of them with zeros in the other (unary, Which = 0 real, 1 imaginary).
// Doubles are quieted on the way, the other parts move as bits.
template <class R> struct complex_of;
template <> struct complex_of<Olk16s> { using type = Olk16sc; };
template <> struct complex_of<Olk32f> { using type = Olk32fc; };
template <> struct complex_of<Olk64f> { using type = Olk64fc; };
template <class R> using cplx_of = typename complex_of<R>::type;

template <class R> R take(R x) noexcept {
  if constexpr (std::is_same_v<R, Olk64f>) return quiet_nan(x);
  else return x;
}
template <class R> __m128i take_block(const R* p) noexcept {
  if constexpr (std::is_same_v<R, Olk64f>) return _mm_castpd_si128(quiet_pd(_mm_loadu_pd(p)));
  else return loadu(p);
}
// The low and the high halves of two blocks of parts, interleaved part by part.
template <class R> __m128i zip_lo(__m128i a, __m128i b) noexcept {
  if constexpr (sizeof(R) == 2) return _mm_unpacklo_epi16(a, b);
  else if constexpr (sizeof(R) == 4) return _mm_unpacklo_epi32(a, b);
  else return _mm_unpacklo_epi64(a, b);
}
template <class R> __m128i zip_hi(__m128i a, __m128i b) noexcept {
  if constexpr (sizeof(R) == 2) return _mm_unpackhi_epi16(a, b);
  else if constexpr (sizeof(R) == 4) return _mm_unpackhi_epi32(a, b);
  else return _mm_unpackhi_epi64(a, b);
}

template <class R> struct Interleave {
  static constexpr int kLanes = 16 / sizeof(R), kMinSimd = 2 * kLanes;
  cplx_of<R> operator()(R re, R im) const noexcept { return {take(re), take(im)}; }
  void sse2(const R* re, const R* im, cplx_of<R>* d) const noexcept {
    const __m128i r = take_block(re), i = take_block(im);
    storeu(d, zip_lo<R>(r, i));
    storeu(d + kLanes / 2, zip_hi<R>(r, i));
  }
};

template <class R, int Which> struct OnePart {
  static constexpr int kLanes = 16 / sizeof(R), kMinSimd = 2 * kLanes;
  cplx_of<R> operator()(R v) const noexcept {
    return Which == 0 ? cplx_of<R>{take(v), R{}} : cplx_of<R>{R{}, take(v)};
  }
  void sse2(const R* a, cplx_of<R>* d) const noexcept {
    const __m128i v = take_block(a), z = _mm_setzero_si128();
    storeu(d, Which == 0 ? zip_lo<R>(v, z) : zip_lo<R>(z, v));
    storeu(d + kLanes / 2, Which == 0 ? zip_hi<R>(v, z) : zip_hi<R>(z, v));
  }
};

// At least one of re, im is non-null.
template <Path P, class R>
inline void real_to_cplx(const R* re, const R* im, cplx_of<R>* d, std::ptrdiff_t n) noexcept {
  if (re != nullptr && im != nullptr) detail::drive_binary<P>(Interleave<R>{}, re, im, d, n);
  else if (re != nullptr) detail::drive_unary<P>(OnePart<R, 0>{}, re, d, n);
  else detail::drive_unary<P>(OnePart<R, 1>{}, im, d, n);
}

}  // namespace olks::core
