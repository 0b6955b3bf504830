// Dot products. Checks: pSrc1, pSrc2, pDp (-8, also for len 0), then len < 1 (-6). 16-bit operands
// are summed exactly and scaled once; 32-bit operands in double, index order; double results follow
// fp_policy.hpp.
#include <olks/math.h>

#include "math/dotprod_kernels.hpp"
#include "math/exact16_kernels.hpp"
#include "math/finish.hpp"
#include "math/fp_policy.hpp"
#include "math/math_entry.hpp"

namespace {

using namespace olks::math;
// Picks the SSE2 bodies of the single-precision and 16-bit kernels. The double loops take an
// accumulator type F instead and have no such switch.
constexpr auto S = olks::detail::Path::Simd;

// T is the complex result type. Both parts arrive as finished 64-bit totals and are scaled
// separately, so a large re has no influence on im.
template <class T>
T scaled2(Sum2 v, int sf) noexcept {
  using P = olks::detail::part_t<T>;
  return {scale_dot16<P>(v.re, sf), scale_dot16<P>(v.im, sf)};
}

// Every export below ends here. The kernel call is wrapped in run, so no source element is read
// until reduce invokes it. R comes from pDp, so what run returns must convert to the destination
// type.
template <class R, class A, class B, class Dot>
OlkStatus dot(const A* a, const B* b, int len, R* d, Dot&& run) noexcept {
  return reduce(len, 1, d, run, a, b);
}

// Double results: kernel(F) gives a Pair<F> or an F.
inline Olk64fc stored(const Pair<double>& p) noexcept { return {p.re, p.im}; }
// Taken when F is long double: each part is narrowed once, after the whole sum. The casts are
// required, because braces reject an implicit narrowing from long double.
inline Olk64fc stored(const Pair<long double>& p) noexcept { return {static_cast<double>(p.re), static_cast<double>(p.im)}; }

// The 32-bit counterpart of scaled2, for parts that were accumulated in double rather than in
// integers.
Olk32sc scale32(Pair<double> p, int sf) noexcept { return {scale_dot32(p.re, sf), scale_dot32(p.im, sf)}; }

}  // namespace

extern "C" {

// The order of additions depends on the address of pSrc1, so moving the data or swapping the
// operands can change the last bits. With pSrc1 4 bytes past a 16-byte boundary and len 40, 3 head
// elements come first, then 2 blocks of 16, then 5 single elements.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return ownsDotProd_32f<S>(pSrc1, pSrc2, len); }); }
// No alignment head here: elements go in pairs from index 0, so the result does not depend on the
// addresses. With len 5, two pairs are followed by one odd element.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk32fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return ownsDotProd_32fc<S>(pSrc1, pSrc2, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f32fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, int len, Olk32fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return ownsDotProd_32f32fc<S>(pSrc1, pSrc2, len); }); }
// Widening before the multiplication makes each product exact in double (24 + 24 significant bits
// fit in 53), so only the additions round.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f64f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk64f* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return static_cast<double>(dot_real<F>(pSrc1, pSrc2, len)); }); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32fc64fc(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return stored(dot_complex<F>(pSrc1, pSrc2, len)); }); }); }
// The real factor multiplies re and im directly. Treating it as a complex number with a zero
// imaginary part would add 0 * im terms, and an infinity in pSrc2 would then turn into NaN.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32f32fc64fc(const Olk32f* pSrc1, const Olk32fc* pSrc2, int len, Olk64fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return stored(dot_real_complex<F>(pSrc1, pSrc2, len)); }); }); }
// The type F can show in the result: 1e16, 1, -1e16 against ones sums to 0 in double, but to 1 in
// a long double with a 64-bit significand.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return static_cast<double>(ownsDotProd_64f<F>(pSrc1, pSrc2, len)); }); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64fc(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return stored(ownsDotProd_64fc<F>(pSrc1, pSrc2, len)); }); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_64f64fc(const Olk64f* pSrc1, const Olk64fc* pSrc2, int len, Olk64fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return x87_results([&]<class F>() { return stored(ownsDotProd_64f64fc<F>(pSrc1, pSrc2, len)); }); }); }

// The unscaled total cannot overflow: a product is at most 2^30 in size and len is below 2^31, so
// the sum stays under 2^61.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s64s(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk64s* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return ownsDotProd_16s<S>(pSrc1, pSrc2, len); }); }
// Each part adds two products per element, at most 2^31 in size, so it stays below 2^62.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc64sc(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk64sc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { const Sum2 v = ownsDotProd_16sc<S>(pSrc1, pSrc2, len); return Olk64sc{v.re, v.im}; }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc64sc(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk64sc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { const Sum2 v = ownsDotProd_16s16sc<S>(pSrc1, pSrc2, len); return Olk64sc{v.re, v.im}; }); }
// Converting the exact total means one rounding at most. A running float sum would already lose
// the 1 in 2^24 + 1.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { return to_float(ownsDotProd_16s<S>(pSrc1, pSrc2, len)); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc32fc(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk32fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { const Sum2 v = ownsDotProd_16s16sc<S>(pSrc1, pSrc2, len); return Olk32fc{to_float(v.re), to_float(v.im)}; }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc32fc(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk32fc* pDp) { return dot(pSrc1, pSrc2, len, pDp, [&] { const Sum2 v = ownsDotProd_16sc<S>(pSrc1, pSrc2, len); return Olk32fc{to_float(v.re), to_float(v.im)}; }); }
// Scaling sees only the final total, so large intermediate values do no harm: 200 * 200 and 200 *
// -200 cancel to 0 although 40000 does not fit in 16 bits.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk16s* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale_dot16<Olk16s>(ownsDotProd_16s<S>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk16sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scaled2<Olk16sc>(ownsDotProd_16sc<S>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc_Sfs(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk16sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scaled2<Olk16sc>(ownsDotProd_16s16sc<S>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale_dot16<Olk32s>(ownsDotProd_16s<S>(pSrc1, pSrc2, len), scaleFactor); }); }
// One element can already exceed the 32-bit result: with all four parts -32768, re is 0 and im is
// 2^31 before scaling.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16sc32sc_Sfs(const Olk16sc* pSrc1, const Olk16sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scaled2<Olk32sc>(ownsDotProd_16sc<S>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s16sc32sc_Sfs(const Olk16s* pSrc1, const Olk16sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scaled2<Olk32sc>(ownsDotProd_16s16sc<S>(pSrc1, pSrc2, len), scaleFactor); }); }

// Unlike the 16-bit sums, these can round before scaling: (2^31 - 1)^2 needs 62 bits and becomes
// 2^62 - 2^32 in double.
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32s_Sfs(const Olk32s* pSrc1, const Olk32s* pSrc2, int len, Olk32s* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale_dot32(dot_real<double>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32sc_Sfs(const Olk32sc* pSrc1, const Olk32sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale32(dot_complex<double>(pSrc1, pSrc2, len), scaleFactor); }); }
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_32s32sc_Sfs(const Olk32s* pSrc1, const Olk32sc* pSrc2, int len, Olk32sc* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale32(dot_real_complex<double>(pSrc1, pSrc2, len), scaleFactor); }); }
// The mixed widths use the double loop, not the exact 16-bit kernel. Products are at most 2^46 in
// size, so up to 128 elements are certain to sum exactly (2^53).
OLKS_API OlkStatus OLKS_STDCALL olksDotProd_16s32s32s_Sfs(const Olk16s* pSrc1, const Olk32s* pSrc2, int len, Olk32s* pDp, int scaleFactor) { return dot(pSrc1, pSrc2, len, pDp, [&] { return scale_dot32(dot_real<double>(pSrc1, pSrc2, len), scaleFactor); }); }

}  // extern "C"
