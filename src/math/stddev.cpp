// Standard deviations. Checks: pSrc, then pStdDev (-8), then len < 2 (-6); hint 1 alone selects the
// fast single-precision sums. Double-precision steps follow fp_policy.hpp.
#include <olks/math.h>

#include "math/math_entry.hpp"
#include "math/stddev_kernels.hpp"

namespace {
using namespace olks::math;
// Each entry point hands its checks and a lambda to reduce; the lambda runs a kernel that gathers
// the sum and sum of squares, then turns them into a sample deviation.
constexpr auto S = olks::detail::Path::Simd;
}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksStdDev_32f(const Olk32f* pSrc, int len, Olk32f* pStdDev, OlkAlgorithmHint hint) {
  // The minimum of 2 keeps the divisor n * (n - 1) nonzero; one element would make it 0.
  return reduce(len, 2, pStdDev, [&] {
    return x87_results([&]<class F>() { return fast(hint) ? ownsStdDevFast_32f<S, F>(pSrc, len) : ownsStdDev_32f<S, F>(pSrc, len); });
  }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_64f(const Olk64f* pSrc, int len, Olk64f* pStdDev) {
  return reduce(len, 2, pStdDev, [&] { return x87_results([&]<class F>() { return ownsStdDev_64f<S, F>(pSrc, len); }); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pStdDev, int scaleFactor) {
  return reduce(len, 2, pStdDev, [&] { return ownsStdDev_16s<S>(pSrc, len, scaleFactor); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksStdDev_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pStdDev, int scaleFactor) {
  return reduce(len, 2, pStdDev, [&] {
    const Olk32s d = ownsStdDev_16s<S>(pSrc, len, scaleFactor);
    // The kernel never returns a negative value, so only the upper bound needs a clamp: -32768 and
    // 32767 at scale 0 deviate by about 46340.2, stored as 32767.
    return static_cast<Olk16s>(d > 32767 ? 32767 : d);
  }, pSrc);
}

}  // extern "C"
