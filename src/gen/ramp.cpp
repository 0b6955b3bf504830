// Ramps and quadratic-phase signals. Checks: destination (-8), len (-6); quadratic phase with a signed or
// floating element type also magn < 0 (-38; NaN passes). len 1 gives the single element 0 for every
// type (the unsigned forms allocate nothing then). The unsigned quadratic-phase forms rescale the signal
// to span 0 .. magn through a double work buffer (-9 when it cannot be allocated).
#include <olks/core.h>
#include <olks/gen.h>

#include <limits>
#include <type_traits>

#include "gen/gen_common.hpp"
#include "gen/ramp_kernels.hpp"

namespace {

namespace g = olks::gen;

// Fills a caller's array with a linear ramp or a quadratic-phase sine, through one C entry point
// per element type. The entry points only forward to two templates, which take the element type
// from the destination pointer, check the arguments and choose the numeric path; the sample
// arithmetic sits in the kernels. Nothing is kept between calls, so indices start at 0 each time,
// and a call that returns an error has written nothing to the destination.
template <class D>
OlkStatus ramp(D* d, int len, Olk32f offset, Olk32f slope) noexcept {
  if (d == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  g::ramp_run(d, len, offset, slope);
  return olkStatusNoError;
}

// Signed example, 16s with len 4 and magn 100: k is about 0.3927, the samples are 0, 38.27, 100
// and -38.27, and 0, 38, 100, -38 are stored.
template <class D>
OlkStatus jaehne(D* d, int len, D magn) noexcept {
  if (d == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if constexpr (std::numeric_limits<D>::is_signed) {
    if (magn < 0) return olkStatusNegativeMagnitude;
  }
  // Has to come before the unsigned branch, whose kernel needs len >= 2. It also keeps a NaN or
  // infinite magn from turning sin(0)*magn into NaN.
  if (len == 1) {
    olks::detail::store_at(d, 0, D{0});
    return olkStatusNoError;
  }
  if constexpr (std::is_same_v<D, Olk32f>) {
    g::jaehne_32f(d, len, magn);
  } else if constexpr (!std::numeric_limits<D>::is_signed) {
    // The negative swings cannot be stored unsigned, hence the rescaling. For 8u, len 4, magn 100,
    // the samples 0, 38.27, 100, -38.27 become 28, 55, 100, 0.
    return g::jaehne_unsigned(d, len, magn, olksMalloc_64f, olksFree);
  } else if constexpr (std::is_same_v<D, Olk64f>) {
    const double k = g::jaehne_k(len);
    for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, g::jaehne_double(i, k, magn));
  } else {
    const double k = g::jaehne_k(len);
    // No clamp is needed: the sine stays within -1 .. 1, and even a 32s magn of 2147483647 gives
    // 2147483647.5, which truncates back into range.
    for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, static_cast<D>(g::round_away32(g::jaehne_double(i, k, magn), true)));
  }
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// With offset 0 and slope 0.5 this stores 0, 1, 1, 2, and so on, until it saturates at 255.
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_8u(Olk8u* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_8s(Olk8s* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_16u(Olk16u* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_16s(Olk16s* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32u(Olk32u* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32s(Olk32s* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_32f(Olk32f* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }
// The values are computed in single precision and then widened, so the double output carries no
// extra accuracy.
OLKS_API OlkStatus OLKS_STDCALL olksVectorRamp_64f(Olk64f* pDst, int len, Olk32f offset, Olk32f slope) { return ramp(pDst, len, offset, slope); }

OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_8u(Olk8u* pDst, int len, Olk8u magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_16u(Olk16u* pDst, int len, Olk16u magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32u(Olk32u* pDst, int len, Olk32u magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_8s(Olk8s* pDst, int len, Olk8s magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_16s(Olk16s* pDst, int len, Olk16s magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32s(Olk32s* pDst, int len, Olk32s magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_32f(Olk32f* pDst, int len, Olk32f magn) { return jaehne(pDst, len, magn); }
OLKS_API OlkStatus OLKS_STDCALL olksVectorJaehne_64f(Olk64f* pDst, int len, Olk64f magn) { return jaehne(pDst, len, magn); }

}  // extern "C"
