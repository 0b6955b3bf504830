// Byte saturation of nonzero values: each destination byte becomes 255 where its source byte is
// nonzero and stays 0 where it is 0. This is the sign result of the scaled-integer rule for a byte
// operation whose other operand is neutral (a zero constant added or subtracted, a factor of one), so
// the 8-bit constant families reuse it for scale factors below their saturation bound.
// Shorter than kMinSimd: scalar; otherwise scalar bytes until the destination is 16-byte aligned.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/sat.hpp"
#include "core/detail/sat_sse2.hpp"

namespace olks::arith {

struct SatNonZero {
  static constexpr std::ptrdiff_t kLanes = 16, kMinSimd = 32;
  Olk8u operator()(Olk8u x) const noexcept { return detail::sign_result<Olk8u>(x); }
  void sse2(const Olk8u* a, Olk8u* d) const noexcept {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), detail::sign_8u(x));
  }
};

template <detail::Path P = detail::Path::Simd>
inline void ownsSatNonZero_8u(const Olk8u* pSrc, Olk8u* pDst, std::ptrdiff_t len) noexcept {
  detail::drive_unary<P>(SatNonZero{}, pSrc, pDst, len);
}

template <detail::Path P = detail::Path::Simd>
inline void ownsSatNonZero_8u_I(Olk8u* pSrcDst, std::ptrdiff_t len) noexcept {
  detail::drive_unary<P>(SatNonZero{}, pSrcDst, pSrcDst, len);
}

}  // namespace olks::arith
