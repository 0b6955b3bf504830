// Square and cube roots. Checks: the source, then the destination pointer (-8; in place: the one
// pointer), then len < 1 (-6); the scale factor is never rejected. Every element is written; the real
// square roots return 3 when they met a negative element (see the kernels for which ones count).
#include <olks/math.h>

#include "core/detail/entry.hpp"
#include "math/sqrt_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::check;
// Fixes the kernels' path at compile time, as a template argument. The element loops written out
// in this file do not depend on it.
constexpr auto S = olks::detail::Path::Simd;

// Shared by the float and double roots: the kernel comes in as a function whose nonzero return
// means a negative element was met.
template <class T, class K>
OlkStatus sqrt_flagged(const T* a, T* d, int len, K kernel) noexcept {
  // Any nonzero status ends the call before d is written. len is the first argument here although
  // it is tested last.
  if (const OlkStatus st = check(len, a, d)) return st;
  // The status is chosen after the kernel has run over the whole vector, so 3 comes with a
  // complete result, unlike the negative error codes.
  return kernel(a, d, len) ? olkStatusSqrtNegativeArgument : olkStatusNoError;
}

// Signed integers: every element written, 3 when one was negative.
template <class T>
OlkStatus sqrt_signed(const T* a, T* d, int len, int sf, std::uint64_t top) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  // Built once per call, since sf and top hold for the whole vector.
  const SqrtScaled<T> op{sf, top};
  int flag = 0;
  // op reports a negative element through flag and the loop does not stop for it: a negative at
  // index 0 still leaves the later elements computed.
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, op(olks::detail::load_at(a, i), flag));
  return flag ? olkStatusSqrtNegativeArgument : olkStatusNoError;
}

// Element i is loaded before d[i] is stored and is not read again, so a and d may be the same
// vector. op has no way to report a negative, so the status comes from the checks alone.
template <class T, class Op>
OlkStatus each(const T* a, T* d, int len, const Op& op) noexcept {
  return olks::detail::checked(len, [&] { for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, op(olks::detail::load_at(a, i))); }, a, d);
}

// One body for Olk16s and Olk16u; T selects the kernel's overload or instantiation.
template <class T>
OlkStatus sqrt_16(const T* a, T* d, int len, int sf) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  return ownsSqrt_16_Sfs<S>(a, d, len, sf) ? olkStatusSqrtNegativeArgument : olkStatusNoError;
}

OlkStatus sqrt_8u(const Olk8u* a, Olk8u* d, int len, int sf) noexcept {
  // The table depends on sf alone, so it can be fetched ahead of the checks, which each makes on
  // both branches below.
  const Olk8u* t = sqrt_table_8u(sf);
  if (t) return each(a, d, len, [t](Olk8u x) { return t[x]; });
  // Without a table only zero or nonzero matters: an input of 9 gives 0 for a positive sf and 255
  // otherwise, while 0 stays 0.
  const Olk8u nonzero = sf > 0 ? 0 : 255;
  return each(a, d, len, [nonzero](Olk8u x) { return x ? nonzero : Olk8u{0}; });
}

OlkStatus sqrt_16sc(const Olk16sc* a, Olk16sc* d, int len, int sf) noexcept {
  // Must precede the sf > 0 case, which would also match. The largest magnitude, about 46341, has
  // a root near 215.3; divided by 2^9 that is about 0.42, which rounds to 0, whereas 2^8 still
  // leaves about 0.84.
  if (sf > 8) return each(a, d, len, [](Olk16sc) { return Olk16sc{0, 0}; });
  if (sf == 0) return each(a, d, len, [](Olk16sc z) { return sqrt16sc_0(z); });
  if (sf > 0) return each(a, d, len, [sf](Olk16sc z) { return sqrt16sc_scaled(z, sf); });
  return each(a, d, len, [sf](Olk16sc z) { return sqrt16sc_neg(z, sf); });
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return sqrt_flagged(pSrc, pDst, len, ownsSqrt_32f<S>); }
// The one pointer serves as source and destination, so the kernel has to read elements before
// overwriting them.
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32f_I(Olk32f* pSrcDst, int len)
{ return sqrt_flagged<Olk32f>(pSrcDst, pSrcDst, len, ownsSqrt_32f<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f(const Olk64f* pSrc, Olk64f* pDst, int len)
{ return sqrt_flagged(pSrc, pDst, len, ownsSqrt_64f<S>); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64f_I(Olk64f* pSrcDst, int len)
{ return sqrt_flagged<Olk64f>(pSrcDst, pSrcDst, len, ownsSqrt_64f<S>); }
// A complex root exists for negative real parts too, so there is no flag to turn into a status.
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len)
{ return olks::detail::checked(len, [&] { ownsSqrt_32fc<S>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_32fc_I(Olk32fc* pSrcDst, int len)
{ return olks::detail::checked(len, [&] { ownsSqrt_32fc<S>(pSrcDst, pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len)
{ return olks::detail::checked(len, [&] { ownsSqrt_64fc(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64fc_I(Olk64fc* pSrcDst, int len)
{ return olks::detail::checked(len, [&] { ownsSqrt_64fc(pSrcDst, pSrcDst, len); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return sqrt_16(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor)
{ return sqrt_16<Olk16s>(pSrcDst, pSrcDst, len, scaleFactor); }
// INT64_MAX, the largest Olk64s value, is handed to SqrtScaled as top.
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64s_Sfs(const Olk64s* pSrc, Olk64s* pDst, int len, int scaleFactor)
{ return sqrt_signed(pSrc, pDst, len, scaleFactor, INT64_MAX); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_64s_ISfs(Olk64s* pSrcDst, int len, int scaleFactor)
{ return sqrt_signed<Olk64s>(pSrcDst, pSrcDst, len, scaleFactor, INT64_MAX); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16sc_Sfs(const Olk16sc* pSrc, Olk16sc* pDst, int len, int scaleFactor)
{ return sqrt_16sc(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16sc_ISfs(Olk16sc* pSrcDst, int len, int scaleFactor)
{ return sqrt_16sc(pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_8u_Sfs(const Olk8u* pSrc, Olk8u* pDst, int len, int scaleFactor)
{ return sqrt_8u(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_8u_ISfs(Olk8u* pSrcDst, int len, int scaleFactor)
{ return sqrt_8u(pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16u_Sfs(const Olk16u* pSrc, Olk16u* pDst, int len, int scaleFactor)
{ return sqrt_16(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksSqrt_16u_ISfs(Olk16u* pSrcDst, int len, int scaleFactor)
{ return sqrt_16<Olk16u>(pSrcDst, pSrcDst, len, scaleFactor); }
// Negative inputs have real cube roots, so status 3 does not arise here.
OLKS_API OlkStatus OLKS_STDCALL olksCubrt_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return olks::detail::checked(len, [&] { cubrt::ownsCubrt_32f<S>(pSrc, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksCubrt_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor)
{
  return olks::detail::checked(len, [&] {
    // Constructed inside the callable, so once per call rather than per element.
    const Cubrt32s16s op(scaleFactor);
    // Cube roots of 32-bit inputs reach about 1290 and fit 16 bits unscaled; a negative factor can
    // exceed them, as -5 gives about 41285.
    for (int i = 0; i < len; ++i) olks::detail::store_at(pDst, i, op(olks::detail::load_at(pSrc, i)));
  }, pSrc, pDst);
}
}
