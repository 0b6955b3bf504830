// Extrema. Checks: every pointer (-8), then len below 1 (-6); nothing is written on failure. Index
// searches with a null index pointer are the plain extremum of their type. MaxOrder checks the length
// first, then the pointers, and returns 9 (written in full) when it met an infinity or a NaN.
// FindNearest checks its pointers, then the lengths.
#include <olks/math.h>

#include "math/extrema_kernels.hpp"
#include "math/math_entry.hpp"

namespace {

using namespace olks::math;
using olks::detail::any_null;
using olks::detail::load_at;
using olks::detail::store_at;
// Path handed to the kernels that take one as a template argument; the 64f kernels, minmax_int and
// the order kernels are called without it.
constexpr auto S = olks::detail::Path::Simd;

// Shared body of the index searches. The kernel k returns the extremum and its position together,
// and nothing is stored until both checks have passed and the scan is complete. Since k runs with
// len of at least 1, it always has a first element to start from.
template <class T, class Kernel>
OlkStatus with_index(const T* src, int len, T* val, int* idx, Kernel&& k) noexcept {
  // idx is left out of this check because it is optional: a null one only drops the index, and the
  // value is still written.
  if (any_null(src, val)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  const auto r = k(src, len);
  store_at(val, 0, r.value);
  if (idx) store_at(idx, 0, r.index);
  return olkStatusNoError;
}

// Shared body of the min/max pairs, with or without positions. mni alone decides whether positions
// are stored, so a caller must pass both index pointers or neither; a null mxi beside a valid mni
// would pass the check below and be written through.
template <class T, class Run>
OlkStatus minmax(const T* src, int len, T* mn, int* mni, T* mx, int* mxi, Run&& run) noexcept {
  if (any_null(src, mn, mx)) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  // One run yields both extrema and both positions. The position members are read only when mni is
  // set, so a run that serves the forms without indexes need not care what they hold.
  const MinMax<T> r = run(src, len);
  store_at(mn, 0, r.min);
  store_at(mx, 0, r.max);
  if (mni) {
    store_at(mni, 0, r.min_index);
    store_at(mxi, 0, r.max_index);
  }
  return olkStatusNoError;
}

// The false flag goes with the two null index pointers: minmax() then never reads the positions in
// the result.
template <class T>
OlkStatus minmax_i(const T* s, int len, T* mn, T* mx) noexcept {
  return minmax(s, len, mn, nullptr, mx, nullptr, [](const T* x, int n) { return minmax_int(x, n, false); });
}
template <class T>
OlkStatus minmax_indx_i(const T* s, int len, T* mn, int* mni, T* mx, int* mxi) noexcept {
  // This has to come before minmax(), which takes a null mni as a request without positions and
  // would report success. It also means a null index pointer is reported ahead of a bad length.
  if (any_null(mni, mxi)) return olkStatusNullPointer;
  return minmax(s, len, mn, mni, mx, mxi, [](const T* x, int n) { return minmax_int(x, n, true); });
}

// Shared body of the MaxOrder functions. The length is tested before the pointers, the reverse of
// with_index() and minmax(): a null src with len 0 gives olkStatusBadDataSize here and
// olkStatusNullPointer there.
template <class Kernel, class T>
OlkStatus order(const T* src, int len, int* ord, Kernel&& k) noexcept {
  if (len < 1) return olkStatusBadDataSize;
  if (any_null(src, ord)) return olkStatusNullPointer;
  const Order o = k(src, len);
  // Stored before the special flag is looked at, so the caller receives an order even when the
  // status is olkStatusNaNArgument.
  store_at(ord, 0, o.order);
  return o.special ? olkStatusNaNArgument : olkStatusNoError;
}

// In-place elementwise form. IsMax selects the operation at compile time, so no element pays for a
// branch on it.
template <class T, bool IsMax>
OlkStatus every(const T* src, T* sd, int len) noexcept {
  // Any nonzero status ends the call here, before sd is touched.
  if (const OlkStatus st = olks::detail::check(len, src, sd)) return st;
  // sd is both the second operand and the destination. Keep the operand order: a floating-point
  // minimum or maximum built on a comparison is not symmetric for a NaN, or for +0 against -0.
  olks::detail::drive_binary<S>(Every<T, IsMax>{}, src, sd, sd, len);
  return olkStatusNoError;
}

// Integers have no infinity or NaN, so special is fixed at false and order() can only end in
// olkStatusNoError once the arguments pass.
Order order_int(int v) noexcept { return {v, false}; }

}  // namespace

extern "C" {

// The kernel call sits in a lambda so that it runs only when reduce() invokes it. Written as a
// plain argument, it would read pSrc before any check had been made.
OLKS_API OlkStatus OLKS_STDCALL olksMax_16s(const Olk16s* pSrc, int len, Olk16s* pMax) { return reduce(len, 1, pMax, [&] { return ownsMax_16s<S>(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMin_16s(const Olk16s* pSrc, int len, Olk16s* pMin) { return reduce(len, 1, pMin, [&] { return ownsMin_16s<S>(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMax_32f(const Olk32f* pSrc, int len, Olk32f* pMax) { return reduce(len, 1, pMax, [&] { return ownsMax_32f<S>(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMin_32f(const Olk32f* pSrc, int len, Olk32f* pMin) { return reduce(len, 1, pMin, [&] { return ownsMin_32f<S>(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMax_64f(const Olk64f* pSrc, int len, Olk64f* pMax) { return reduce(len, 1, pMax, [&] { return ownsMax_64f(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMin_64f(const Olk64f* pSrc, int len, Olk64f* pMin) { return reduce(len, 1, pMin, [&] { return ownsMin_64f(pSrc, len); }, pSrc); }

// No test of pIndx is needed here: with_index() accepts a null one, and the same index kernel runs
// either way.
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMax, int* pIndx) { return with_index(pSrc, len, pMax, pIndx, ownsMaxIndxBlocks_16s<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMin, int* pIndx) { return with_index(pSrc, len, pMin, pIndx, ownsMinIndxBlocks_16s<S>); }
// A null pIndx leads to olksMax_32f, which has its own checks and a different kernel. A change to
// how one kernel orders its elements therefore has to be matched in the other, or the value would
// depend on whether an index was requested.
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMax, int* pIndx) { return pIndx ? with_index(pSrc, len, pMax, pIndx, ownsMaxIndxBlocks_32f<S>) : olksMax_32f(pSrc, len, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMin, int* pIndx) { return pIndx ? with_index(pSrc, len, pMin, pIndx, ownsMinIndxBlocks_32f<S>) : olksMin_32f(pSrc, len, pMin); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMax, int* pIndx) { return pIndx ? with_index(pSrc, len, pMax, pIndx, ownsMaxIndx<Olk64f>) : olksMax_64f(pSrc, len, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMin, int* pIndx) { return pIndx ? with_index(pSrc, len, pMin, pIndx, ownsMinIndx<Olk64f>) : olksMin_64f(pSrc, len, pMin); }

OLKS_API OlkStatus OLKS_STDCALL olksMinMax_8u(const Olk8u* pSrc, int len, Olk8u* pMin, Olk8u* pMax) { return minmax_i(pSrc, len, pMin, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_16s(const Olk16s* pSrc, int len, Olk16s* pMin, Olk16s* pMax) { return minmax_i(pSrc, len, pMin, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_16u(const Olk16u* pSrc, int len, Olk16u* pMin, Olk16u* pMax) { return minmax_i(pSrc, len, pMin, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32s(const Olk32s* pSrc, int len, Olk32s* pMin, Olk32s* pMax) { return minmax_i(pSrc, len, pMin, pMax); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32u(const Olk32u* pSrc, int len, Olk32u* pMin, Olk32u* pMax) { return minmax_i(pSrc, len, pMin, pMax); }
// The floating-point forms call minmax() directly, with minmax_fp in place of the minmax_int
// lambda.
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_32f(const Olk32f* pSrc, int len, Olk32f* pMin, Olk32f* pMax) { return minmax(pSrc, len, pMin, nullptr, pMax, nullptr, minmax_fp<MinMax32f, Olk32f>); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMax_64f(const Olk64f* pSrc, int len, Olk64f* pMin, Olk64f* pMax) { return minmax(pSrc, len, pMin, nullptr, pMax, nullptr, minmax_fp<MinMax64f, Olk64f>); }

OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_8u(const Olk8u* pSrc, int len, Olk8u* pMin, int* pMinIndx, Olk8u* pMax, int* pMaxIndx) { return minmax_indx_i(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_16s(const Olk16s* pSrc, int len, Olk16s* pMin, int* pMinIndx, Olk16s* pMax, int* pMaxIndx) { return minmax_indx_i(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_16u(const Olk16u* pSrc, int len, Olk16u* pMin, int* pMinIndx, Olk16u* pMax, int* pMaxIndx) { return minmax_indx_i(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32s(const Olk32s* pSrc, int len, Olk32s* pMin, int* pMinIndx, Olk32s* pMax, int* pMaxIndx) { return minmax_indx_i(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32u(const Olk32u* pSrc, int len, Olk32u* pMin, int* pMinIndx, Olk32u* pMax, int* pMaxIndx) { return minmax_indx_i(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx); }
// This bypasses minmax_indx_i(), so the index pointers are checked here, for the same reason and
// in the same order as there.
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_32f(const Olk32f* pSrc, int len, Olk32f* pMin, int* pMinIndx, Olk32f* pMax, int* pMaxIndx) { return any_null(pMinIndx, pMaxIndx) ? olkStatusNullPointer : minmax(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx, minmax_fp<MinMaxIndx32f, Olk32f>); }
OLKS_API OlkStatus OLKS_STDCALL olksMinMaxIndx_64f(const Olk64f* pSrc, int len, Olk64f* pMin, int* pMinIndx, Olk64f* pMax, int* pMaxIndx) { return any_null(pMinIndx, pMaxIndx) ? olkStatusNullPointer : minmax(pSrc, len, pMin, pMinIndx, pMax, pMaxIndx, minmax_fp<MinMaxIndx64f, Olk64f>); }

OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_16s(const Olk16s* pSrc, int len, int* pOrder) { return order(pSrc, len, pOrder, [](const Olk16s* x, int n) { return order_int(ownsMaxOrder_int(x, n)); }); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_32s(const Olk32s* pSrc, int len, int* pOrder) { return order(pSrc, len, pOrder, [](const Olk32s* x, int n) { return order_int(ownsMaxOrder_int(x, n)); }); }
// The floating-point kernels return an Order themselves, including the special flag, so they need
// no wrapper; only they can lead to olkStatusNaNArgument.
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_32f(const Olk32f* pSrc, int len, int* pOrder) { return order(pSrc, len, pOrder, ownsMaxOrder_32f); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxOrder_64f(const Olk64f* pSrc, int len, int* pOrder) { return order(pSrc, len, pOrder, ownsMaxOrder_64f); }

// IsMax cannot be deduced from the arguments and follows T in the template list, so both are
// spelled out.
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len) { return every<Olk16s, false>(pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_16s_I(const Olk16s* pSrc, Olk16s* pSrcDst, int len) { return every<Olk16s, true>(pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_32s_I(const Olk32s* pSrc, Olk32s* pSrcDst, int len) { return every<Olk32s, false>(pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_32s_I(const Olk32s* pSrc, Olk32s* pSrcDst, int len) { return every<Olk32s, true>(pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMinEvery_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return every<Olk32f, false>(pSrc, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksMaxEvery_32f_I(const Olk32f* pSrc, Olk32f* pSrcDst, int len) { return every<Olk32f, true>(pSrc, pSrcDst, len); }

OLKS_API OlkStatus OLKS_STDCALL olksFindNearestOne_16u(Olk16u inpVal, Olk16u* pOutVal, int* pOutIndex, const Olk16u* pTable, int tblLen) {
  if (any_null(pOutVal, pOutIndex, pTable)) return olkStatusNullPointer;
  // An empty table has no valid index, and the load from pTable below depends on there being one.
  if (tblLen < 1) return olkStatusBadDataSize;
  // The value is then read back through the index, so the two outputs always agree: for the table
  // 10, 20, 40 and the input 22, i is 1 and the outputs are 20 and 1.
  const int i = nearest_index(inpVal, pTable, tblLen);
  store_at(pOutVal, 0, load_at(pTable, i));
  store_at(pOutIndex, 0, i);
  return olkStatusNoError;
}
OLKS_API OlkStatus OLKS_STDCALL olksFindNearest_16u(const Olk16u* pVals, Olk16u* pOutVals, int* pOutIndexes, int len, const Olk16u* pTable, int tblLen) {
  if (any_null(pVals, pOutVals, pOutIndexes, pTable)) return olkStatusNullPointer;
  // Both lengths share one status, so the caller cannot tell from it which was wrong.
  if (len < 1 || tblLen < 1) return olkStatusBadDataSize;
  ownsFindNearest_16u(pVals, pOutVals, pOutIndexes, len, pTable, tblLen);
  return olkStatusNoError;
}

}  // extern "C"
