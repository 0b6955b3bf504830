// Floating-point multiplication exports. Checks: each vector pointer (-8), then len below 1 (-6).
// The real vector-constant forms then take their shortcuts: a constant equal to 1.0 (or NaN) copies
// the source (in place: leaves it as it is), one equal to +0.0 or -0.0 fills the destination with
// +0.0 whatever the source holds; both return the status of that copy or fill. Complex constants are
// always multiplied in. The 32f16s scaled form rounds to nearest even for its own duration, whatever
// the caller's mode, and gives back only the rounding field.
#include <algorithm>

#include <olks/arith.h>

#include "arith/fmul_kernels.hpp"
#include "arith/fp_entry.hpp"
#include "core/detail/entry.hpp"
#include "core/detail/fpenv.hpp"

namespace {

using namespace olks::arith;
using olks::detail::binary;
using olks::detail::check;
using olks::detail::unary;

template <class T>
OlkStatus mulc_real(const T* src, T val, T* dst, int len) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  if (counts_equal(val, T(1))) return copy_vec(src, dst, len);
  if (val == T(0)) return zero_vec(dst, len);
  olks::detail::drive_unary_best(MulC<T>{val}, src, dst, len);
  return olkStatusNoError;
}

OlkStatus mulc_sfs(const Olk32f* src, Olk32f val, Olk16s* dst, int len, int scaleFactor) noexcept {
  if (const OlkStatus st = check(len, src, dst)) return st;
  Olk32f c = val;
  if (scaleFactor != 0) {
    const int s = std::clamp(scaleFactor, -127, 126);
    // Under the caller's rounding: exact unless the product leaves the normal range.
    c = olks::detail::opaque(val * _mm_cvtss_f32(olks::detail::ownsScaleFactor_32f(s)));
  }
  const std::uint32_t saved = olks::detail::ownsSetRndFieldSSE(olks::detail::kMxcsrNearest);
  olks::detail::drive_unary<olks::detail::Path::Simd>(MulCTo16s{c}, src, dst, len);
  olks::detail::ownsSetRndFieldSSE(saved & olks::detail::kMxcsrRound);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksMul_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, Olk32f* pDst, int len) { return binary(Mul<Olk32f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, Olk64f* pDst, int len) { return binary(Mul<Olk64f>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return binary(Mul<Olk32f>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_64f_I(const Olk64f* pSrc, Olk64f* pSrcDst, int len) { return binary(Mul<Olk64f>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, Olk32fc* pDst, int len) { return binary(Mul<Olk32fc>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, Olk64fc* pDst, int len) { return binary(Mul<Olk64fc>{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_32fc_I(const Olk32fc* pSrc, Olk32fc* pSrcDst, int len) { return binary(Mul<Olk32fc>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_64fc_I(const Olk64fc* pSrc, Olk64fc* pSrcDst, int len) { return binary(Mul<Olk64fc>{}, pSrcDst, pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f(const Olk32f* pSrc, Olk32f val, Olk32f* pDst, int len) { return mulc_real(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64f(const Olk64f* pSrc, Olk64f val, Olk64f* pDst, int len) { return mulc_real(pSrc, val, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f_I(Olk32f val, Olk32f* pSrcDst, int len) { return mulc_real(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64f_I(Olk64f val, Olk64f* pSrcDst, int len) { return mulc_real(pSrcDst, val, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32fc(const Olk32fc* pSrc, Olk32fc val, Olk32fc* pDst, int len) { return unary(MulC<Olk32fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64fc(const Olk64fc* pSrc, Olk64fc val, Olk64fc* pDst, int len) { return unary(MulC<Olk64fc>{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32fc_I(Olk32fc val, Olk32fc* pSrcDst, int len) { return unary(MulC<Olk32fc>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_64fc_I(Olk64fc val, Olk64fc* pSrcDst, int len) { return unary(MulC<Olk64fc>{val}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMul_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, Olk32f* pDst, int len) { return binary(Mul16s32f{}, pSrc1, pSrc2, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_Low_32f16s(const Olk32f* pSrc, Olk32f val, Olk16s* pDst, int len) { return unary(MulCTo16s{val}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMulC_32f16s_Sfs(const Olk32f* pSrc, Olk32f val, Olk16s* pDst, int len, int scaleFactor) { return mulc_sfs(pSrc, val, pDst, len, scaleFactor); }

}  // extern "C"
