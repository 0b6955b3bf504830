// Running-update exports. Checks: pSrc or pSrcDst null (-8), len below 1 (-6); then srcShiftRight is
// clamped into 0 .. 15 (linear) or 0 .. 31 (power). The fast path runs for hint 1 (olkHintFast), the
// linear one only for -180 <= alpha <= 181, where alpha * (1 - alpha) and 1 - alpha fit 16 bits.
#include <olks/corr.h>

#include "core/detail/drive.hpp"
#include "corr/update_kernels.hpp"

namespace {

using olks::detail::load_at;
using olks::detail::store_at;

int clamp_shift(int s, int hi) noexcept { return s < 0 ? 0 : s > hi ? hi : s; }

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksUpdateLinear_16s32s_I(const Olk16s* pSrc, int len, Olk32s* pSrcDst, int srcShiftRight, Olk16s alpha, OlkAlgorithmHint hint) {
  if (pSrc == nullptr || pSrcDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  const int s = clamp_shift(srcShiftRight, 15);
  const Olk32s y = load_at(pSrcDst, 0);
  store_at(pSrcDst, 0, hint == 1 && alpha >= -180 && alpha <= 181 ? olks::corr::update_linear_fast(pSrc, len, y, s, alpha)
                                                                   : olks::corr::update_linear_64f(pSrc, len, y, s, alpha));
  return olkStatusNoError;
}
OLKS_API OlkStatus OLKS_STDCALL olksUpdatePower_16s32s_I(const Olk16s* pSrc, int len, Olk32s* pSrcDst, int srcShiftRight, Olk16s alpha, OlkAlgorithmHint hint) {
  if (pSrc == nullptr || pSrcDst == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  const int s = clamp_shift(srcShiftRight, 31);
  const Olk32s y = load_at(pSrcDst, 0);
  store_at(pSrcDst, 0, hint == 1 ? olks::corr::update_power_fast(pSrc, len, y, s, alpha)
                                 : olks::corr::update_power_64f(pSrc, len, y, s, alpha));
  return olkStatusNoError;
}

}  // extern "C"
