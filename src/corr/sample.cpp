// Up- and down-sampling exports. Checks in order: pSrc, pDst, pDstLen or pPhase null (-8), srcLen
// below 1 (-6), factor below 1 (-31), the phase read from pPhase outside 0 .. factor - 1 (-30); then,
// for up-sampling, factor * srcLen (formed in 64 bits) above INT32_MAX (-6). Nothing is written on an
// error. Samples are moved whole (a complex sample as one element) and unchanged; factor 1 copies.
// Indices are formed in 64 bits, so phase + k * factor cannot wrap.
#include <cstdint>
#include <cstring>
#include <limits>

#include <olks/core.h>
#include <olks/corr.h>

#include "core/detail/entry.hpp"

namespace {

using olks::detail::any_null;
using olks::detail::load_at;
using olks::detail::store_at;

// Taking untyped pointers lets one function serve every sample type. The null test has to come
// first because the phase is read through pPhase further down.
OlkStatus sample_checks(const void* s, int srcLen, const void* d, const int* pDstLen, int factor,
                        const int* pPhase) noexcept {
  if (any_null(s, d, pDstLen, pPhase)) return olkStatusNullPointer;
  if (srcLen < 1) return olkStatusBadDataSize;
  if (factor < 1) return olkStatusBadSamplingFactor;
  // The phase is tested after the factor because the factor sets its range: factor 3 accepts 0, 1
  // and 2, and factor 1 accepts only 0.
  if (const int phase = load_at(pPhase, 0); phase < 0 || phase >= factor) return olkStatusPhaseOutOfRange;
  return olkStatusNoError;
}

// The factor-1 copy of each sample size.
OlkStatus copy_as(const Olk16s* s, Olk16s* d, int n) noexcept { return olksCopy_16s(s, d, n); }
OlkStatus copy_as(const Olk16sc* s, Olk16sc* d, int n) noexcept { return olksCopy_16sc(s, d, n); }
OlkStatus copy_as(const Olk32f* s, Olk32f* d, int n) noexcept { return olksCopy_32f(s, d, n); }
OlkStatus copy_as(const Olk32fc* s, Olk32fc* d, int n) noexcept { return olksCopy_32fc(s, d, n); }
OlkStatus copy_as(const Olk64f* s, Olk64f* d, int n) noexcept { return olksCopy_64f(s, d, n); }
OlkStatus copy_as(const Olk64fc* s, Olk64fc* d, int n) noexcept { return olksCopy_64fc(s, d, n); }

// Keeps one sample in every factor, starting at the phase, and leaves in pPhase the start position
// for the next block, so a long signal can be fed in pieces. With srcLen 10, factor 3 and phase 0
// it takes samples 0, 3, 6 and 9, sets the length to 4 and the phase to 2; sample 2 of the next
// block is sample 12 of the whole signal.
template <class T>
OlkStatus sample_down(const T* s, int srcLen, T* d, int* pDstLen, int factor, int* pPhase) noexcept {
  if (const OlkStatus st = sample_checks(s, srcLen, d, pDstLen, factor, pPhase)) return st;
  // The checks leave 0 as the only phase here, and it is also the phase to carry on, so pPhase
  // needs no write.
  if (factor == 1) {
    copy_as(s, d, srcLen);
    store_at(pDstLen, 0, srcLen);
    return olkStatusNoError;
  }
  std::int64_t idx = load_at(pPhase, 0), n = 0;
  // If the phase is at or past srcLen, nothing is taken: srcLen 2, factor 5 and phase 4 give
  // length 0 and a new phase of 2. The write index never passes the read index, so running in
  // place with pDst equal to pSrc works.
  for (; idx < srcLen; idx += factor) store_at(d, n++, load_at(s, idx));
  // The loop stops at the first index not below srcLen, so the difference lies in 0 .. factor - 1:
  // it fits an int and passes the phase check of the next call.
  store_at(pPhase, 0, static_cast<int>(idx - srcLen));
  store_at(pDstLen, 0, static_cast<int>(n));
  return olkStatusNoError;
}

// Spreads each sample over factor outputs, placing it at the phase and zeros elsewhere: samples 5,
// 7 with factor 3 and phase 1 give 0 5 0 0 7 0. The output is a whole number of periods, so the
// same phase suits the next block and pPhase is only read.
template <class T>
OlkStatus sample_up(const T* s, int srcLen, T* d, int* pDstLen, int factor, int* pPhase) noexcept {
  if (const OlkStatus st = sample_checks(s, srcLen, d, pDstLen, factor, pPhase)) return st;
  // Factor 65536 with srcLen 32768 gives 2^31, one more than an int length can hold, and is
  // refused before anything is stored.
  const std::int64_t total = static_cast<std::int64_t>(factor) * srcLen;
  if (total > std::numeric_limits<int>::max()) return olkStatusBadDataSize;
  store_at(pDstLen, 0, static_cast<int>(total));
  if (factor == 1) return copy_as(s, d, srcLen);
  // The fill must precede the loop, which overwrites only one element per period. It also runs
  // before the source is read, so the two buffers must not overlap when factor is above 1.
  std::memset(static_cast<void*>(d), 0, static_cast<std::size_t>(total) * sizeof(T));  // +0.0, 0 + 0i
  const std::int64_t phase = load_at(pPhase, 0);
  // The last index, phase + (srcLen - 1) * factor, is at most total - 1 because phase is below
  // factor.
  for (std::int64_t k = 0; k < srcLen; ++k) store_at(d, phase + k * factor, load_at(s, k));
  return olkStatusNoError;
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_16s(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_16sc(const Olk16sc* pSrc, int srcLen, Olk16sc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleDown_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_down(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_16s(const Olk16s* pSrc, int srcLen, Olk16s* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_16sc(const Olk16sc* pSrc, int srcLen, Olk16sc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_32f(const Olk32f* pSrc, int srcLen, Olk32f* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_32fc(const Olk32fc* pSrc, int srcLen, Olk32fc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_64f(const Olk64f* pSrc, int srcLen, Olk64f* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksSampleUp_64fc(const Olk64fc* pSrc, int srcLen, Olk64fc* pDst, int* pDstLen, int factor, int* pPhase) { return sample_up(pSrc, srcLen, pDst, pDstLen, factor, pPhase); }

}  // extern "C"
