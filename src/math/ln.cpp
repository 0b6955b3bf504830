// Logarithms. Checks: the source, then the destination or sum pointer (-8; in place: the one pointer),
// then len < 1 (-6); the scale factor is never rejected. Element-wise forms write every element and
// report the lowest-indexed non-positive one (7 zero, 8 negative); the sums stop at the first special.
#include <olks/math.h>

#include "core/detail/cpu_level.hpp"
#include "core/detail/entry.hpp"
#include "math/ln_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::check;
constexpr auto S = olks::detail::Path::Simd;

// The kernel's level argument defaults to Sse2, so this wrapper passes the detected level; without
// it the eight-lane blocks would not run. It also gives ln_float a plain three-argument function.
int ln32_best(const Olk32f* a, Olk32f* d, std::ptrdiff_t n) noexcept { return ownsLn_32f<S>(a, d, n, olks::detail::cpu_level()); }
int ln64_best(const Olk64f* a, Olk64f* d, std::ptrdiff_t n) noexcept { return ownsLn_64f<S>(a, d, n, olks::detail::cpu_level()); }
int ln64f32f_best(const Olk64f* a, Olk32f* d, std::ptrdiff_t n) noexcept { return ownsLn_64f32f<S>(a, d, n, olks::detail::cpu_level()); }

// The kernels scan downwards and overwrite the flag, so it describes the lowest special index:
// {-1, 0, 5} sets 2 at index 1, then 4 at index 0, and the answer is negative. -0.0 counts as
// negative because its sign bit is set.
OlkStatus of_flag(int flag) noexcept {
  return flag == 0 ? olkStatusNoError : flag == 2 ? olkStatusLnZeroArgument : olkStatusLnNegativeArgument;
}

template <class A, class D, class K>
OlkStatus ln_float(const A* a, D* d, int len, K kernel) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  return of_flag(kernel(a, d, len));
}

// The status is read before the results are written (in place, they replace the source).
template <class A, class D, class Op>
OlkStatus ln_int(const A* a, D* d, int len, const Op& op) noexcept {
  if (const OlkStatus st = check(len, a, d)) return st;
  // Reading the status after the loop would misreport in place: a source 1 becomes 0 and would
  // look like a zero argument.
  const OlkStatus st = ln_status(a, len);
  // Runs even when st reports a bad element; op gives 0 for any x <= 1.
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, op(olks::detail::load_at(a, i)));
  return st;
}

template <class A, class R>
OlkStatus sum_ln_entry(const A* a, int len, R* sum) noexcept {
  if (const OlkStatus st = check(len, a, sum)) return st;
  R r;
  const OlkStatus st = sum_ln(a, len, r);  // every outcome sets r
  // Stored after a special too: for float sources a negative leaves a NaN and a zero leaves -Inf.
  olks::detail::store_at(sum, 0, r);
  return st;
}

}  // namespace

extern "C" {
OLKS_API OlkStatus OLKS_STDCALL olksLn_32f(const Olk32f* pSrc, Olk32f* pDst, int len)
{ return ln_float(pSrc, pDst, len, ln32_best); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_32f_I(Olk32f* pSrcDst, int len)
{ return ln_float<Olk32f>(pSrcDst, pSrcDst, len, ln32_best); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f(const Olk64f* pSrc, Olk64f* pDst, int len)
{ return ln_float(pSrc, pDst, len, ln64_best); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f_I(Olk64f* pSrcDst, int len)
{ return ln_float<Olk64f>(pSrcDst, pSrcDst, len, ln64_best); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_64f32f(const Olk64f* pSrc, Olk32f* pDst, int len)
{ return ln_float(pSrc, pDst, len, ln64f32f_best); }
// At scale 0, x = 5 gives 2 (ln 5 = 1.609); at 1 that 2 is shifted to 1, and at -1 the log is
// doubled first, giving 3.
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return ln_int(pSrc, pDst, len, LnInt32<Olk32s>(scaleFactor, false)); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor)
{ return ln_int<Olk32s>(pSrcDst, pSrcDst, len, LnInt32<Olk32s>(scaleFactor, false)); }
// Saturates at 32767: x = 5 at scale -15 would be 52738.
OLKS_API OlkStatus OLKS_STDCALL olksLn_32s16s_Sfs(const Olk32s* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return ln_int(pSrc, pDst, len, LnInt32<Olk16s>(scaleFactor, false)); }
// Rounds once, after scaling, unlike the 32-bit rule: x = 3 at scale 1 gives 1 here and 0 there.
OLKS_API OlkStatus OLKS_STDCALL olksLn_16s_Sfs(const Olk16s* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return ln_int(pSrc, pDst, len, LnInt16(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksLn_16s_ISfs(Olk16s* pSrcDst, int len, int scaleFactor)
{ return ln_int<Olk16s>(pSrcDst, pSrcDst, len, LnInt16(scaleFactor)); }
// The true selects 10 log10, so 1000 gives 30 at scale 0.
OLKS_API OlkStatus OLKS_STDCALL olks10Log10_32s_Sfs(const Olk32s* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return ln_int(pSrc, pDst, len, LnInt32<Olk32s>(scaleFactor, true)); }
OLKS_API OlkStatus OLKS_STDCALL olks10Log10_32s_ISfs(Olk32s* pSrcDst, int len, int scaleFactor)
{ return ln_int<Olk32s>(pSrcDst, pSrcDst, len, LnInt32<Olk32s>(scaleFactor, true)); }
// Accumulates in double and rounds to float once, at the end.
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_32f(const Olk32f* pSrc, int len, Olk32f* pSum)
{ return sum_ln_entry(pSrc, len, pSum); }
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_64f(const Olk64f* pSrc, int len, Olk64f* pSum)
{ return sum_ln_entry(pSrc, len, pSum); }
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_32f64f(const Olk32f* pSrc, int len, Olk64f* pSum)
{ return sum_ln_entry(pSrc, len, pSum); }
// An integer source has no special value to return: {5, -3, 0} stops at -3 with sum 0 and the
// negative status.
OLKS_API OlkStatus OLKS_STDCALL olksSumLn_16s32f(const Olk16s* pSrc, int len, Olk32f* pSum)
{ return sum_ln_entry(pSrc, len, pSum); }
}
