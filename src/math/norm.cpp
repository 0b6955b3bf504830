// Norms of a vector and of the difference of two. Checks: pSrc (pSrc1, then pSrc2), then pNorm
// (-8), then len below 1 (-6); the scale factor is never rejected. 16-bit forms: exact sums (L1 in
// chunks of 65536 into a 64-bit total), the L2 square root of the exact sum rounded once to 53 bits
// on the x87; scaled results are never negative and saturate at 2147483647. Double and complex forms:
// even and odd partial sums (or maxima that take only strictly greater magnitudes, from +0), the odd
// sum plus the even one; double arithmetic follows fp_policy.hpp.
#include <olks/math.h>

#include <cmath>

#include "core/detail/fpenv.hpp"
#include "math/finish.hpp"
#include "math/fp_policy.hpp"
#include "math/math_entry.hpp"
#include "math/norm_kernels.hpp"

namespace {

using namespace olks::math;
// Selects the vector branch of each kernel template used below; the plain loops in those templates
// still finish the last elements that don't fill a register.
constexpr auto S = olks::detail::Path::Simd;
// The chunk kernels return 32 bits. A chunk of differences peaks at 65536 * 65535 = 4294901760,
// just under 2^32, so doubling this constant would let a chunk sum wrap before it reaches the
// 64-bit total.
constexpr std::ptrdiff_t kL1Chunk = 65536;

// ---- 16-bit finishing -------------------------------------------------------------------------------

// The exact sum of magnitudes in chunks of 65536 (each within 32 bits).
template <class Chunk>
std::uint64_t l1_total(std::ptrdiff_t n, Chunk&& chunk) noexcept {
  // Must be 64 bits wide: an int length times the largest 16-bit difference stays below 2^47, far
  // beyond 32 bits but with ample room here.
  std::uint64_t t = 0;
  // The last call gets the remainder. For n = 70000 the calls are chunk(0, 65536) and chunk(65536,
  // 4464); for n = 0 there is no call and the total is 0.
  for (std::ptrdiff_t i = 0; i < n; i += kL1Chunk) t += chunk(i, n - i < kL1Chunk ? n - i : kL1Chunk);
  return t;
}

// sqrt of an exact 64-bit sum, rounded once to 53 bits by the MXCSR rounding field.
double sqrt53(std::uint64_t q) noexcept {
  // Has to be a named object declared before the root, so that it lives until the return value has
  // been computed. The x87 format holds any 64-bit integer exactly; converting q to double first
  // would already round it above 2^53, and the root would then be the second rounding.
  const olks::detail::X87AsMxcsr x87;
  return static_cast<double>(std::sqrt(olks::detail::after_control_word(static_cast<long double>(q))));
}

// Inf: m shifted right by s (0 from 32 on), or left by up to 31 with saturation.
Olk32s scale_inf(std::uint32_t m, int s) noexcept {
  // Shifting a 32-bit value by 32 or more is undefined in C++, so the mathematical result 0 is
  // returned before the shift.
  if (s >= 32) return 0;
  // The right shift drops the fraction: m = 7 with s = 1 gives 3.
  if (s >= 0) return static_cast<Olk32s>(std::min<std::uint64_t>(m >> s, 2147483647u));
  // Capping the shift at 31 loses nothing: m = 1 already becomes 2147483648 there and saturates,
  // and m = 0 stays 0. The 64-bit operand keeps the shifted value exact until saturation.
  return olks::detail::saturate<Olk32s>(static_cast<std::int64_t>(m) << (-s > 31 ? 31 : -s));
}

// L1: floor(S * 2^-s) saturated at 2147483647.
Olk32s scale_floor(std::uint64_t t, int s) noexcept {
  // Any 64-bit total divided by 2^64 or more has floor 0, and a shift by 64 would be undefined.
  if (s >= 64) return 0;
  if (s >= 0) return static_cast<Olk32s>(std::min<std::uint64_t>(t >> s, 2147483647u));
  // Zero has to leave before the next test, which saturates on the shift count alone.
  if (t == 0) return 0;
  // From 32 on, even t = 1 passes the limit. This also keeps the shift below at 31 or less.
  if (-s >= 32) return 2147483647;
  // A 64-bit total shifted by up to 31 needs at most 95 bits, so the 128-bit type loses none
  // before saturation. For example, t = 3 with s = -4 gives 48.
  return olks::detail::saturate<Olk32s>(static_cast<unsigned __int128>(t) << -s);
}

// L2: the square root times 2^-s, 2147483647 above 2147483647.0, else truncated.
Olk32s scale_l2(std::uint64_t q, int s) noexcept {
  // The root is rounded to double before scaling, so q = 25 with s = 1 gives 5, then 2.5, and 2
  // after truncation.
  const double v = times_pow2(sqrt53(q), s);
  // Must come before the conversion: the instruction below answers an out-of-range value with the
  // negative number -2147483648 instead of saturating.
  if (v > 2147483647.0) return 2147483647;
  // Truncates toward zero whatever rounding mode MXCSR holds, which a plain cvtsd conversion would
  // not.
  return _mm_cvttsd_si32(_mm_set_sd(v));
}

// The kernel accepts at most 65536 elements per call, so longer vectors have to come through here
// rather than call it directly.
std::uint64_t l1_16s(const Olk16s* x, std::ptrdiff_t n) noexcept {
  return l1_total(n, [&](std::ptrdiff_t i, std::ptrdiff_t c) { return ownsNorm_L1_16s<S>(x + i, c); });
}
// Both sources advance by the same chunk offset, keeping the element pairs aligned.
std::uint64_t l1_diff_16s(const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) noexcept {
  return l1_total(n, [&](std::ptrdiff_t i, std::ptrdiff_t c) { return ownsNormDiff_L1_16s<S>(a + i, b + i, c); });
}

// ---- double and complex forms ----------------------------------------------------------------------

template <class F, class Val>
F even_odd_sum(std::ptrdiff_t n, Val&& v) noexcept {
  // The grouping is part of the result, since each addition rounds. In double, the values 2^53, 1,
  // 0, 1 give e = 2^53 and o = 2, hence 2^53 + 2, while a single running sum would lose both ones
  // and return 2^53.
  F e = 0, o = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) (i % 2 ? o : e) += v(i);
  return o + e;
}

template <class F, class Val>
F even_odd_max(std::ptrdiff_t n, Val&& v) noexcept {
  // Starting from +0 means no negative zero or NaN enters the partial maxima, and an empty range
  // would give +0.
  F e = 0, o = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const F m = v(i);
    F& r = i % 2 ? o : e;
    // A NaN compares false and is skipped, so a vector made only of NaNs yields 0. Rewriting this
    // as a negated comparison would let NaNs in.
    if (m > r) r = m;
  }
  return e > o ? e : o;
}

// No rescaling in the manner of hypot is needed, because both callers pass doubles widened from
// single precision: the largest square is about 1.2e77, well inside the double range.
template <class F> F magnitude(F re, F im) noexcept { return std::sqrt(re * re + im * im); }

// The x87-range computation of a double result: run(F) -> F.
template <class Run>
double x87_double(Run&& run) noexcept {
  // F appears in no argument and can't be deduced, hence the explicit operator() call. The result
  // is narrowed to double only here, after the whole reduction has run in F.
  return x87_results([&]<class F>() { return static_cast<double>(run.template operator()<F>()); });
}

// Reduces n values supplied by val, which is elems or elems_diff. K is resolved at compile time,
// so each norm gets its own loop without a branch per element.
template <Norm K, class Val>
double norm_64(std::ptrdiff_t n, Val&& val) noexcept {
  return x87_double([&]<class F>() -> F {
    // Fetches element i already in F, so the magnitudes, squares and sums below all work in that
    // type.
    const auto v = [&](std::ptrdiff_t i) { return val.template operator()<F>(i); };
    // The L2 root is taken in F before narrowing. Where F has the x87 range, an element of 1e200
    // squares to 1e400 without overflow and its root returns to 1e200.
    if constexpr (K == Norm::Inf) return even_odd_max<F>(n, [&](std::ptrdiff_t i) { return std::fabs(v(i)); });
    else if constexpr (K == Norm::L1) return even_odd_sum<F>(n, [&](std::ptrdiff_t i) { return std::fabs(v(i)); });
    else return std::sqrt(even_odd_sum<F>(n, [&](std::ptrdiff_t i) { const F x = v(i); return x * x; }));
  });
}

// Complex double: magnitudes in F (Inf, L1), or the sum of re^2 + im^2 (L2).
template <Norm K, class Part>
double norm_64fc(std::ptrdiff_t n, Part&& part) noexcept {
  // For the elements (3, 4) and (6, 8) the squared sums are 25 and 100: Inf gives 10, L1 gives 5 +
  // 10 = 15, and L2 takes a single root of 125, about 11.18.
  return x87_double([&]<class F>() -> F {
    const auto sq = [&](std::ptrdiff_t i) { const auto [re, im] = part.template operator()<F>(i); return re * re + im * im; };
    if constexpr (K == Norm::Inf) return even_odd_max<F>(n, [&](std::ptrdiff_t i) { return std::sqrt(sq(i)); });
    else if constexpr (K == Norm::L1) return even_odd_sum<F>(n, [&](std::ptrdiff_t i) { return std::sqrt(sq(i)); });
    else return std::sqrt(even_odd_sum<F>(n, sq));
  });
}

// Complex single: parts (or their single-precision differences) widened exactly; re^2 + im^2 in
// double, which holds every such value.
struct PartsF { double re, im; };
// Each magnitude is narrowed to float before it is compared. Parts of 3e38 each have a magnitude
// near 4.2e38, which is beyond float, so the norm becomes infinity in the default rounding mode.
template <class Part>
float inf_32fc(std::ptrdiff_t n, Part&& part) noexcept {
  return even_odd_max<float>(n, [&](std::ptrdiff_t i) { const PartsF p = part(i); return static_cast<float>(magnitude(p.re, p.im)); });
}
// The inner cast to float is deliberate rounding, not a redundant conversion: (1, 1) contributes
// 1.41421354 instead of 1.41421356. Removing it would change the sums.
template <class Part>
double l1_32fc(std::ptrdiff_t n, Part&& part) noexcept {
  return even_odd_sum<double>(n, [&](std::ptrdiff_t i) { const PartsF p = part(i); return static_cast<double>(static_cast<float>(magnitude(p.re, p.im))); });
}
// Unlike the L1 form, nothing is rounded to single here; the squares are added in double and one
// root is taken at the end.
template <class Part>
double l2_32fc(std::ptrdiff_t n, Part&& part) noexcept {
  return std::sqrt(even_odd_sum<double>(n, [&](std::ptrdiff_t i) { const PartsF p = part(i); return p.re * p.re + p.im * p.im; }));
}

using olks::detail::load_at;
// The returned lambda keeps just the pointer, so the source must stay valid while the norm runs.
auto parts(const Olk32fc* x) {
  return [x](std::ptrdiff_t i) {
    const Olk32fc z = load_at(x, i);
    return PartsF{z.re, z.im};
  };
}
auto parts_diff(const Olk32fc* a, const Olk32fc* b) {
  return [a, b](std::ptrdiff_t i) {
    const Olk32fc u = load_at(a, i), v = load_at(b, i);
    // The subtraction happens in float and only its result is widened. 16777216 minus -1 yields
    // 16777216, not 16777217, so widening the operands first would change results.
    return PartsF{u.re - v.re, u.im - v.im};
  };
}
// The reader is a generic lambda whose F must be named by the caller, as norm_64 does through
// template operator().
auto elems(const Olk64f* x) { return [x]<class F>(std::ptrdiff_t i) { return static_cast<F>(load_at(x, i)); }; }
auto elems_diff(const Olk64f* a, const Olk64f* b) {
  // Both operands are cast before subtracting, so the difference is rounded in F and not in double
  // beforehand.
  return [a, b]<class F>(std::ptrdiff_t i) { return static_cast<F>(load_at(a, i)) - static_cast<F>(load_at(b, i)); };
}
// Counterpart of PartsF whose type follows the F chosen for the computation.
template <class F> struct PartsT { F re, im; };
auto parts64(const Olk64fc* x) {
  return [x]<class F>(std::ptrdiff_t i) {
    const Olk64fc z = load_at(x, i);
    return PartsT<F>{z.re, z.im};
  };
}
// Same contract as parts64, with each part's difference formed in F, as in elems_diff.
auto parts64_diff(const Olk64fc* a, const Olk64fc* b) {
  return [a, b]<class F>(std::ptrdiff_t i) {
    const Olk64fc u = load_at(a, i), v = load_at(b, i);
    return PartsT<F>{static_cast<F>(u.re) - static_cast<F>(v.re), static_cast<F>(u.im) - static_cast<F>(v.im)};
  };
}

// The sum arrives in single precision, so an element of 2e19, whose square exceeds the float
// range, has already made it infinite. For a finite sum, the root through double rounds to the
// same float as a direct single-precision root in round-to-nearest.
float sqrt_32f(float s) noexcept { return static_cast<float>(std::sqrt(static_cast<double>(s))); }

// Sets the minimum length to 1. The kernel is passed as a callable so that nothing is read from
// the sources, or written to dst, until the checks have passed.
template <class R, class Run, class... P>
OlkStatus norm(int len, R* dst, Run&& run, const P*... p) noexcept { return reduce(len, 1, dst, run, p...); }

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return static_cast<float>(ownsNorm_Inf_16s<S>(pSrc, len)); }, pSrc); }
// The signed cast can't change the value: the total is at most 2^46.
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return to_float(static_cast<std::int64_t>(l1_16s(pSrc, len))); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_16s32f(const Olk16s* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return static_cast<float>(sqrt53(ownsNorm_L2_16s<S>(pSrc, len))); }, pSrc); }
// The kernel's signed result is never negative, since -32768 is reported as 32768, so the unsigned
// cast keeps it.
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_inf(static_cast<std::uint32_t>(ownsNorm_Inf_16s<S>(pSrc, len)), scaleFactor); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_floor(l1_16s(pSrc, len), scaleFactor); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_l2(ownsNorm_L2_16s<S>(pSrc, len), scaleFactor); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_32f(const Olk32f* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return ownsNorm_Inf_32f<S>(pSrc, len); }, pSrc); }
// The addition order follows the address of pSrc, so equal data at another alignment may differ in
// the last bits.
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_32f(const Olk32f* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return ownsNorm_L1_32f<S>(pSrc, len); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_32f(const Olk32f* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return sqrt_32f(ownsNorm_L2_32f<S>(pSrc, len)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_64f(const Olk64f* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::Inf>(len, elems(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_64f(const Olk64f* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::L1>(len, elems(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_64f(const Olk64f* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::L2>(len, elems(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_32fc32f(const Olk32fc* pSrc, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return inf_32fc(len, parts(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_32fc64f(const Olk32fc* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return l1_32fc(len, parts(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_32fc64f(const Olk32fc* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return l2_32fc(len, parts(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_Inf_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::Inf>(len, parts64(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L1_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::L1>(len, parts64(pSrc)); }, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksNorm_L2_64fc64f(const Olk64fc* pSrc, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::L2>(len, parts64(pSrc)); }, pSrc); }

// The largest difference, 65535, fits in the 24-bit significand of a float, so this conversion is
// exact.
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return static_cast<float>(ownsNormDiff_Inf_16s<S>(pSrc1, pSrc2, len)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return to_float(static_cast<std::int64_t>(l1_diff_16s(pSrc1, pSrc2, len))); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_16s32f(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return static_cast<float>(sqrt53(ownsNormDiff_L2_16s<S>(pSrc1, pSrc2, len))); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_inf(ownsNormDiff_Inf_16s<S>(pSrc1, pSrc2, len), scaleFactor); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_floor(l1_diff_16s(pSrc1, pSrc2, len), scaleFactor); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_16s32s_Sfs(const Olk16s* pSrc1, const Olk16s* pSrc2, int len, Olk32s* pNorm, int scaleFactor) { return norm(len, pNorm, [&] { return scale_l2(ownsNormDiff_L2_16s<S>(pSrc1, pSrc2, len), scaleFactor); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return ownsNormDiff_Inf_32f<S>(pSrc1, pSrc2, len); }, pSrc1, pSrc2); }
// Only the address of pSrc1 decides the summing order, so swapping the sources may change the
// rounding although the magnitudes are the same.
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return ownsNormDiff_L1_32f<S>(pSrc1, pSrc2, len); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_32f(const Olk32f* pSrc1, const Olk32f* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return sqrt_32f(ownsNormDiff_L2_32f<S>(pSrc1, pSrc2, len)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::Inf>(len, elems_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::L1>(len, elems_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_64f(const Olk64f* pSrc1, const Olk64f* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64<Norm::L2>(len, elems_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_32fc32f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk32f* pNorm) { return norm(len, pNorm, [&] { return inf_32fc(len, parts_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_32fc64f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return l1_32fc(len, parts_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_32fc64f(const Olk32fc* pSrc1, const Olk32fc* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return l2_32fc(len, parts_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_Inf_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::Inf>(len, parts64_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L1_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::L1>(len, parts64_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }
OLKS_API OlkStatus OLKS_STDCALL olksNormDiff_L2_64fc64f(const Olk64fc* pSrc1, const Olk64fc* pSrc2, int len, Olk64f* pNorm) { return norm(len, pNorm, [&] { return norm_64fc<Norm::L2>(len, parts64_diff(pSrc1, pSrc2)); }, pSrc1, pSrc2); }

}  // extern "C"
