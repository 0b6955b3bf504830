// In-place sorts. Checks: a null pointer (-8), then len below 1 (-6); a single element is left alone.
#include <olks/math.h>

#include "core/detail/entry.hpp"
#include "math/sort_kernels.hpp"

namespace {

// The element type deduced from the pointer settles the key mapping, the NaN pass (floating types
// only) and the byte-counting path inside sort_in_place, so an entry point supplies just its
// pointer type and a direction.
template <class T>
OlkStatus sort_call(T* p, int len, bool descend) noexcept {
  // The len > 1 test sits inside the callable so that a single element still goes through the same
  // checks and gets the same status.
  return olks::detail::checked(len, [&] { if (len > 1) olks::math::sort_in_place(p, len, descend); }, p);
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_8u_I(Olk8u* pSrcDst, int len) { return sort_call(pSrcDst, len, false); }
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_16s_I(Olk16s* pSrcDst, int len) { return sort_call(pSrcDst, len, false); }
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_32s_I(Olk32s* pSrcDst, int len) { return sort_call(pSrcDst, len, false); }
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_32f_I(Olk32f* pSrcDst, int len) { return sort_call(pSrcDst, len, false); }
OLKS_API OlkStatus OLKS_STDCALL olksSortAscend_64f_I(Olk64f* pSrcDst, int len) { return sort_call(pSrcDst, len, false); }
// Descending is no reversed ascending sort. In a long Olk16s vector 5 becomes key 0x8005,
// complemented 0x7FFA, and 3 becomes 0x7FFC, so 5 lands first.
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_8u_I(Olk8u* pSrcDst, int len) { return sort_call(pSrcDst, len, true); }
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_16s_I(Olk16s* pSrcDst, int len) { return sort_call(pSrcDst, len, true); }
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_32s_I(Olk32s* pSrcDst, int len) { return sort_call(pSrcDst, len, true); }
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_32f_I(Olk32f* pSrcDst, int len) { return sort_call(pSrcDst, len, true); }
OLKS_API OlkStatus OLKS_STDCALL olksSortDescend_64f_I(Olk64f* pSrcDst, int len) { return sort_call(pSrcDst, len, true); }

}  // extern "C"
