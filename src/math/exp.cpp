// Exponential. Checks: the source, then the destination pointer (-8; in place: the one pointer), then
// len < 1 (-6); the scale factor is never rejected. Every element is written; the status is then 0.
#include <olks/math.h>

#include "core/detail/cpu_level.hpp"
#include "core/detail/entry.hpp"
#include "math/exp_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::checked;
// Fixes the path at compile time; the processor level is a separate run-time argument of the
// floating-point kernels.
constexpr auto S = olks::detail::Path::Simd;

// Serves the 16-bit and 32-bit forms, in place or not.
template <class T>
OlkStatus exp_int(const T* a, T* d, int len, int sf) noexcept {
  return checked(len, [&] {
    // Built once per call from the scale factor, then applied to every element.
    const ExpInt<T> op(sf);
    // Each element is loaded before its own slot is stored, which is what lets a and d be the same
    // array.
    for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, op(olks::detail::load_at(a, i)));
  }, a, d);
}

// The 64-bit form has two routes, chosen once per call by the scale factor and not by the data.
OlkStatus exp_64s(const Olk64s* a, Olk64s* d, int len, int sf) noexcept {
  return checked(len, [&] {
    // Scale factors -1, 0 and 1 go element by element through exp64s_table; -2 or 2 already hands
    // the whole array to ownsExp_64s_Sfs.
    if (sf >= -1 && sf <= 1) {
      for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, exp64s_table(olks::detail::load_at(a, i), sf));
    } else {
      ownsExp_64s_Sfs(a, d, len, sf);
    }
  }, a, d);
}

}  // namespace

extern "C" {
// The level is queried inside the callable, so only when the kernel is about to run.
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return checked(len, [&] { ownsExp_32f<S>(pSrc, pDst, len, olks::detail::cpu_level()); }, pSrc, pDst); }
// The kernel gets the one pointer as both source and destination, while checked needs it just
// once.
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f_I(Olk32f* pSrcDst, int len)
{ return checked(len, [&] { ownsExp_32f<S>(pSrcDst, pSrcDst, len, olks::detail::cpu_level()); }, pSrcDst); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_64f(const Olk64f* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { ownsExp_64f<S>(pSrc, pDst, len, olks::detail::cpu_level()); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_64f_I(Olk64f* pSrcDst, int len)
{ return checked(len, [&] { ownsExp_64f<S>(pSrcDst, pSrcDst, len, olks::detail::cpu_level()); }, pSrcDst); }
// Shares the kernel name with the 64f form; the float source type selects the instance or
// overload.
OLKS_API OlkStatus OLKS_STDCALL olksExp_32f64f(const Olk32f* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { ownsExp_64f<S>(pSrc, pDst, len, olks::detail::cpu_level()); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return exp_int(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor)
{ return exp_int<Olk16s>(pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return exp_int(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor)
{ return exp_int<Olk32s>(pSrcDst, pSrcDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_64s_Sfs(const Olk64s* pSrc, Olk64s* pDst, int len, int scaleFactor)
{ return exp_64s(pSrc, pDst, len, scaleFactor); }
OLKS_API OlkStatus OLKS_STDCALL olksExp_64s_ISfs(Olk64s* pSrcDst, int len, int scaleFactor)
{ return exp_64s(pSrcDst, pSrcDst, len, scaleFactor); }
}
