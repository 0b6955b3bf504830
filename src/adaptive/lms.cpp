// LMS states (single-precision taps on single-precision or 16-bit data) and the one-sample direct forms.
//
// Check order: creation ppState (-8), tapsLen (-6), delay index (-24), then the allocation (-9, ppState
// untouched); the other state functions test their pointers (-8), the length where they take one (-6),
// then the kind identifier (-17), then the delay index (-24). The one-sample forms test taps, line, index
// pointer, output pointer (-8), tapsLen (-6), then the index read from the caller (-24). A failed check
// changes nothing. Free accepts either LMS kind (-17 for any other object) and a null state (0).
#include <cstdint>
#include <cstring>
#include <emmintrin.h>

#include <olks/adaptive.h>

#include "adaptive/lms_kernels.hpp"
#include "adaptive/lms_state.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::adaptive;
using olks::detail::any_null;
using olks::detail::load_at;
using olks::detail::store_at;

// Null is answered before kind_of reads the object. Both kinds are accepted because the two public
// free functions share this one body, so it cannot tell which of them was called.
OlkStatus lms_free(void* p) noexcept {
  if (p == nullptr) return olkStatusNoError;
  const std::uint32_t id = kind_of(p);
  if (id != kLms32f && id != kLms16s) return olkStatusContextMismatch;
  olksFree(p);
  return olkStatusNoError;
}

// The state keeps its taps in reverse, so the copy runs backwards to return them in the caller's
// order: with len = 4, out[0] is taps[3] and out[3] is taps[0]. The caller must provide room for
// len values, as the length is not reported. The const_cast only satisfies lms_view; nothing in
// the state is written.
OlkStatus lms_get_taps(const void* p, float* out, std::uint32_t id) noexcept {
  if (any_null(p, out)) return olkStatusNullPointer;
  if (kind_of(p) != id) return olkStatusContextMismatch;
  const LmsView v = lms_view(const_cast<void*>(p));
  const std::int64_t len = v.h->len;
  for (std::int64_t j = 0; j < len; ++j) store_at(out, j, v.taps[len - 1 - j]);
  return olkStatusNoError;
}

// Replaces the delay line and its index together while leaving the taps alone. dly is not tested
// here but handed to lms_fill_line as it came.
template <class X>
OlkStatus lms_set_line(void* p, const X* dly, int index, std::uint32_t id) noexcept {
  if (p == nullptr) return olkStatusNullPointer;
  if (kind_of(p) != id) return olkStatusContextMismatch;
  const LmsView v = lms_view(p);
  // The bound is the length held in the state, so this test can only follow the kind check that
  // makes the header readable. For len = 4 the valid indices are 0 to 3. Index and line are
  // written after it, so a refused index leaves the old pair intact.
  if (index < 0 || index >= v.h->len) return olkStatusBadDelayLineIndex;
  v.h->index = index;
  lms_fill_line(v, dly);
  return olkStatusNoError;
}

// The 16-bit line holds converted 16-bit samples: truncation gives them back exactly.
inline Olk16s line_out16(float x) noexcept { return static_cast<Olk16s>(_mm_cvttss_si32(_mm_set_ss(x))); }

// Copies the first len line entries in storage order, without rotating them to the current index;
// the index is returned beside them so the caller can tell where the filter stands. X is the
// caller's sample type, while the line in the state is float for both kinds.
template <class X>
OlkStatus lms_get_line(const void* p, X* dly, int* index, std::uint32_t id) noexcept {
  if (any_null(p, dly, index)) return olkStatusNullPointer;
  if (kind_of(p) != id) return olkStatusContextMismatch;
  const LmsView v = lms_view(const_cast<void*>(p));
  for (std::int64_t k = 0; k < v.h->len; ++k) {
    if constexpr (std::is_same_v<X, Olk16s>) store_at(dly, k, line_out16(v.line[k]));
    else store_at(dly, k, v.line[k]);
  }
  store_at(index, 0, v.h->index);
  return olkStatusNoError;
}

// Runs len samples through the filter held in p. Taps, line and index live in the state, so a
// later call continues from where this one stopped; mu is not kept there and comes with each call.
// T selects the kernel and id the accepted state, and nothing here ties the two together: each
// entry point must pass a matching pair.
template <class T>
OlkStatus lms_filter(const T* src, const T* ref, T* dst, int len, float mu, void* p, std::uint32_t id) noexcept {
  if (any_null(p, src, ref, dst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (kind_of(p) != id) return olkStatusContextMismatch;
  const LmsView v = lms_view(p);
  std::int64_t idx;
  if constexpr (std::is_same_v<T, Olk16s>) idx = ownsFIRLMS32f_16s(src, ref, dst, len, mu, v.taps, v.line, v.h->len, v.h->index);
  else idx = ownsFIRLMS_32f(src, ref, dst, len, mu, v.taps, v.line, v.h->len, v.h->index);
  // The kernel takes the index by value and returns the new one. Without this store the next call
  // would start at a stale position in a line that has already moved on.
  v.h->index = static_cast<std::int32_t>(idx);
  return olkStatusNoError;
}

// Checks for the forms that work on the caller's own arrays instead of a state, hence no kind
// identifier. The index is loaded only after its pointer and the length have passed; with len = 8,
// an index of 8 or -1 is refused.
template <class Tap, class X, class D>
OlkStatus one_checks(const Tap* taps, const X* line, const int* index, const D* dst, int len) noexcept {
  if (any_null(taps, line, index, dst)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (const int k = load_at(index, 0); k < 0 || k >= len) return olkStatusBadDelayLineIndex;
  return olkStatusNoError;
}

// One sample of a one-at-a-time filter: the checks, then step()'s output stored.
template <class Tap, class X, class D, class Step>
OlkStatus one_sample(const Tap* taps, const X* line, const int* index, D* dst, int len, Step step) noexcept {
  // Relies on olkStatusNoError being zero: any other status is returned before step runs, so taps,
  // line and index stay as they were.
  if (const OlkStatus st = one_checks(taps, line, index, dst, len)) return st;
  // The output is stored after step has returned, so the filter has finished with its inputs by
  // then.
  store_at(dst, 0, step());
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// Both creation functions share one routine through the void** cast. The kind passed here must be
// the one the other 32f functions compare against, or they would refuse the new state.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSInitAlloc_32f(OlksFIRLMSState_32f** ppState, const Olk32f* pTaps, int tapsLen,
                                                       const Olk32f* pDlyLine, int dlyLineIndex) {
  return lms_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, pDlyLine, dlyLineIndex, kLms32f);
}
// The taps are single precision here too; only the delay line is given as 16-bit samples.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSInitAlloc32f_16s(OlksFIRLMSState32f_16s** ppState, const Olk32f* pTaps,
                                                          int tapsLen, const Olk16s* pDlyLine, int dlyLineIndex) {
  return lms_init_alloc(reinterpret_cast<void**>(ppState), pTaps, tapsLen, pDlyLine, dlyLineIndex, kLms16s);
}

OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSFree_32f(OlksFIRLMSState_32f* pState) { return lms_free(pState); }
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC warning group; clang has none of that name
#pragma GCC diagnostic ignored "-Wattribute-alias"
#endif
// A second name for the same code, possible because lms_free takes either kind. The alias target
// must be defined in this translation unit under its unmangled C name. The parameter types differ,
// which is what the silenced warning is about.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSFree32f_16s(OlksFIRLMSState32f_16s* pState)
    __attribute__((alias("olksFIRLMSFree_32f")));
#pragma GCC diagnostic pop

OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetTaps_32f(const OlksFIRLMSState_32f* pState, Olk32f* pOutTaps) {
  return lms_get_taps(pState, pOutTaps, kLms32f);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetTaps32f_16s(const OlksFIRLMSState32f_16s* pState, Olk32f* pOutTaps) {
  return lms_get_taps(pState, pOutTaps, kLms16s);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSSetDlyLine_32f(OlksFIRLMSState_32f* pState, const Olk32f* pDlyLine,
                                                        int dlyLineIndex) {
  return lms_set_line(pState, pDlyLine, dlyLineIndex, kLms32f);
}
// The samples arrive as Olk16s, and X is deduced from that pointer, so lms_fill_line receives them
// unconverted.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSSetDlyLine32f_16s(OlksFIRLMSState32f_16s* pState, const Olk16s* pDlyLine,
                                                           int dlyLineIndex) {
  return lms_set_line(pState, pDlyLine, dlyLineIndex, kLms16s);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetDlyLine_32f(const OlksFIRLMSState_32f* pState, Olk32f* pDlyLine,
                                                        int* pDlyLineIndex) {
  return lms_get_line(pState, pDlyLine, pDlyLineIndex, kLms32f);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSGetDlyLine32f_16s(const OlksFIRLMSState32f_16s* pState, Olk16s* pDlyLine,
                                                           int* pDlyLineIndex) {
  return lms_get_line(pState, pDlyLine, pDlyLineIndex, kLms16s);
}
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMS_32f(const Olk32f* pSrc, const Olk32f* pRef, Olk32f* pDst, int len, Olk32f mu,
                                              OlksFIRLMSState_32f* pState) {
  return lms_filter(pSrc, pRef, pDst, len, mu, pState, kLms32f);
}
// Source, reference and output are all 16-bit, which makes lms_filter choose the 16s kernel; mu
// and the taps remain single precision.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMS32f_16s(const Olk16s* pSrc, const Olk16s* pRef, Olk16s* pDst, int len,
                                                 Olk32f mu, OlksFIRLMSState32f_16s* pState) {
  return lms_filter(pSrc, pRef, pDst, len, mu, pState, kLms16s);
}

// The caller owns taps, line and index and keeps them between calls. The lambda captures by
// reference, which is fine because one_sample runs it before returning.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_Direct_32f(Olk32f srcVal, Olk32f refVal, Olk32f* pDstVal, Olk32f* pTaps,
                                                        int tapsLen, Olk32f mu, Olk32f* pDlyLine, int* pDlyLineIndex) {
  return one_sample(pTaps, pDlyLine, pDlyLineIndex, pDstVal, tapsLen, [&] { return ownsFIRLMSOne_32f(srcVal, refVal, pTaps, tapsLen, mu, pDlyLine, pDlyLineIndex); });
}
// Unlike the state form, whose line is float, this one works directly on the caller's 16-bit line.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_Direct32f_16s(Olk16s srcVal, Olk16s refVal, Olk16s* pDstVal,
                                                           Olk32f* pTaps, int tapsLen, Olk32f mu, Olk16s* pDlyLine,
                                                           int* pDlyLineIndex) {
  return one_sample(pTaps, pDlyLine, pDlyLineIndex, pDstVal, tapsLen, [&] { return ownsFIRLMSOne32f_16s(srcVal, refVal, pTaps, tapsLen, mu, pDlyLine, pDlyLineIndex); });
}
// Taps and step size are 32-bit integers here, yet the checks are the same, as one_checks is
// generic in the tap type.
OLKS_API OlkStatus OLKS_STDCALL olksFIRLMSOne_DirectQ15_16s(Olk16s srcVal, Olk16s refVal, Olk16s* pDstVal,
                                                           Olk32s* pTaps, int tapsLen, Olk32s muQ15, Olk16s* pDlyLine,
                                                           int* pDlyLineIndex) {
  return one_sample(pTaps, pDlyLine, pDlyLineIndex, pDstVal, tapsLen, [&] { return ownsFIRLMSOneQ15_16s(srcVal, refVal, pTaps, tapsLen, muQ15, pDlyLine, pDlyLineIndex); });
}

}  // extern "C"
