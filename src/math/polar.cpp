// Magnitude, phase, power spectrum and polar conversion of doubles and 32-bit complex integers.
// Checks: every vector pointer (-8), then len < 1 (-6); the scale factor is never rejected. CartToPolar
// calls the Magnitude and then the Phase entry point, always both, and returns the first nonzero
// status: with a null magnitude pointer the phases are written before -8 comes back.
#include <cmath>

#include <olks/math.h>

#include "core/detail/cpu_level.hpp"
#include "core/detail/elem.hpp"
#include "core/detail/entry.hpp"
#include "math/polar_kernels.hpp"
#include "math/sqrt_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::checked;
// Template argument that selects the vector variants of the kernels called below.
constexpr auto S = olks::detail::Path::Simd;

// Separate parts or interleaved elements, one access for both.
struct Split { const Olk64f* re; const Olk64f* im; Olk64fc operator[](int i) const noexcept { return {olks::detail::load_at(re, i), olks::detail::load_at(im, i)}; } };
// Indexing returns a complex value as Split does, so the double loops below are written once for
// both layouts. Neither type owns its data.
struct Joint { const Olk64fc* z; Olk64fc operator[](int i) const noexcept { return olks::detail::load_at(z, i); } };

// Works in two passes over d: first the sums of squares, then their roots in place. The element
// (3, 4) is stored as 25 and then replaced by 5, so d holds intermediate values until the second
// pass ends.
template <class Src>
void magnitude_64(Src s, Olk64f* d, int len) noexcept {
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, sum_sq(s[i].re, s[i].im));
  (void)ownsSqrt_64f<S>(d, d, len);  // no sum of squares is negative
}
// The first pass of magnitude_64 without the root: (3, 4) gives 25.
template <class Src>
void power_64(Src s, Olk64f* d, int len) noexcept {
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, sum_sq(s[i].re, s[i].im));
}
template <class Src>
void phase_64(Src s, Olk64f* d, int len) noexcept {
  // The imaginary part goes first, as atan2 takes y before x. For re = 0 and im = 1 the phase is
  // pi/2; swapped arguments would give 0.
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, olks::detail::elem::atan2(s[i].im, s[i].re));
}

// Applies op to one element at a time. The scale factor is already stored in op, which the entry
// points construct before the pointers are checked.
template <class Op>
OlkStatus each_32sc(const Olk32sc* a, Olk32s* d, int len, const Op& op) noexcept {
  // The loop is handed over as a callable, so no element is touched unless both pointers and the
  // length pass.
  return checked(len, [&] { for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, op(olks::detail::load_at(a, i))); }, a, d);
}

// CartToPolar: the magnitude entry point, then the phase entry point, always both; the first nonzero
// status.
template <class Mag, class Ph>
OlkStatus cart_to_polar(Mag mag, Ph phase) noexcept {
  // Both calls are separate statements on purpose: joining them with a short-circuit operator
  // would skip the phases after a magnitude error. All magnitudes are written before the phase
  // pass reads the source, so a magnitude destination that overlaps the source would corrupt the
  // phases.
  const OlkStatus m = mag();
  const OlkStatus p = phase();
  // With only the phase pointer null, m is 0 and p is -8, so -8 is returned although the
  // magnitudes have been written.
  return m ? m : p;
}

// Gives the kernel the three-argument shape that run calls, adding the processor level as the
// fourth argument.
template <class Src>
void magnitude32_best(Src s, float* d, std::ptrdiff_t n) noexcept { ownsMagnitude_32f<S>(s, d, n, olks::detail::cpu_level()); }
// The same adapter for the power spectrum.
template <class Src>
void power32_best(Src s, float* d, std::ptrdiff_t n) noexcept { ownsPowerSpectr_32f<S>(s, d, n, olks::detail::cpu_level()); }

// The source pointers are passed again in p because src is a wrapper object that can't itself be
// compared with null. An entry point with split parts must list both of them.
template <class Src, class D, class K, class... P>
OlkStatus run(K kernel, Src src, D* d, int len, const P*... p) noexcept {
  return checked(len, [&] { kernel(src, d, len); }, p..., d);
}

// Scaled 16-bit magnitudes: |z| * 2^-sf to the nearest integer, an exact half to even, at most 32767,
// from the exact (unwrapped) sum of squares.
template <class Src>
void magnitude_16_sfs(Src s, Olk16s* d, int len, int sf) noexcept {
  // Two parts of -32768 sum to 2147483648, one more than a signed 32-bit value can hold, hence the
  // unsigned cast. The root is about 46340.95: sf = 0 caps it at 32767, and sf = 1 gives 23170.
  for (int i = 0; i < len; ++i)
    olks::detail::store_at(d, i, static_cast<Olk16s>(scaled_root(static_cast<std::uint32_t>(sum1(s, i)), sf, 32767)));
}

// Picks a method by scale factor and checks nothing itself, so both callers must validate the
// pointers and the length first. The order of the tests matters, as each one relies on the ranges
// already handled above it.
template <class Src>
OlkStatus phase_16_sfs(Src s, Olk16s* d, int len, int sf) noexcept {
  // The unscaled case has its own kernel, so its results need not follow the scaled path with a
  // factor of 1.
  if (sf == 0) { ownsPhaseCoarse_16s<S>(s, d, len); return olkStatusNoError; }
  // A phase is at most pi in magnitude, and pi / 8 is about 0.39, below one half, so the nearest
  // integer is 0 for each element. At sf = 2 the bound is about 0.79, which can still round to 1.
  if (sf >= 3) { for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, 0); return olkStatusNoError; }
  // The factor is 2^-sf: 0.5 for sf = 1 and 1024 for sf = -10. Negating after the conversion to
  // double avoids integer overflow at the smallest int.
  const auto f = static_cast<float>(std::pow(2.0, -static_cast<double>(sf)));
  // Reached with sf from -28 to 2, except 0. The largest scaled phase is then pi * 2^28, about
  // 8.4e8, which still fits in a signed 32-bit integer.
  if (sf >= -28) { ownsPhase_16s_Sfs<S>(s, d, len, f); return olkStatusNoError; }
  // Larger factors go element by element through the wide routine instead of the block kernel.
  for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, phase16_wide(re16(s, i), im16(s, i), f));
  return olkStatusNoError;
}

}  // namespace

extern "C" {
// The pointer appears twice: wrapped for the kernel, and bare for the null check in run.
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len)
{ return run(ownsPhase_16s32f<S, Joint2<Olk16sc>>, Joint2<Olk16sc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len)
{ return run(ownsPhase_16s32f<S, Split2<Olk16s>>, Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor)
{
  // Checks directly instead of through run, because phase_16_sfs chooses among several kernels and
  // returns a status of its own. A nonzero status leaves before pDst is written.
  if (const OlkStatus st = olks::detail::check(len, pSrc, pDst)) return st;
  return phase_16_sfs(Joint2<Olk16sc>{pSrc}, pDst, len, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksPhase_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len,
                                                  int scaleFactor)
{
  if (const OlkStatus st = olks::detail::check(len, pSrcRe, pSrcIm, pDst)) return st;
  return phase_16_sfs(Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, scaleFactor);
}
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len)
{ return run(ownsPhase_32f<S, Joint2<Olk32fc>>, Joint2<Olk32fc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len)
{ return run(ownsPhase_32f<S, Split2<float>>, Split2<float>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
// Goes through the public entry points, so each half repeats its own checks, and a length below 1
// is reported by the magnitude call first.
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_32fc(const Olk32fc* pSrc, Olk32f* pDstMagn, Olk32f* pDstPhase, int len)
{ return cart_to_polar([&] { return olksMagnitude_32fc(pSrc, pDstMagn, len); }, [&] { return olksPhase_32fc(pSrc, pDstPhase, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDstMagn,
                                                    Olk32f* pDstPhase, int len)
{ return cart_to_polar([&] { return olksMagnitude_32f(pSrcRe, pSrcIm, pDstMagn, len); }, [&] { return olksPhase_32f(pSrcRe, pSrcIm, pDstPhase, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_32fc(const Olk32f* pSrcMagn, const Olk32f* pSrcPhase, Olk32fc* pDst, int len)
{ return checked(len, [&] { ownsPolarToCart_32fc<S>(pSrcMagn, pSrcPhase, pDst, len); }, pDst, pSrcMagn, pSrcPhase); }
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_32f(const Olk32f* pSrcMagn, const Olk32f* pSrcPhase, Olk32f* pDstRe,
                                                    Olk32f* pDstIm, int len)
{
  // All four pointers are checked before the kernel starts, so unlike CartToPolar this conversion
  // never leaves one output written beside a null one.
  return checked(len, [&] { ownsPolarToCart_32f<S>(pSrcMagn, pSrcPhase, pDstRe, pDstIm, len); },
                 pSrcMagn, pSrcPhase, pDstRe, pDstIm);
}
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return checked(len, [&] { magnitude_16_sfs(Joint2<Olk16sc>{pSrc}, pDst, len, scaleFactor); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len,
                                                      int scaleFactor)
{
  // The magnitude loop is wrapped in a lambda because it takes the scale factor as an extra
  // argument, which run has no place for.
  return checked(len, [&] { magnitude_16_sfs(Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, scaleFactor); },
                 pSrcRe, pSrcIm, pDst);
}
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len)
{ return run(magnitude32_best<Joint2<Olk32fc>>, Joint2<Olk32fc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len)
{ return run(magnitude32_best<Split2<float>>, Split2<float>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
// The 16-bit sources use the kernel directly, without the processor-level adapter of the
// single-precision forms.
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len)
{ return run(ownsMagnitude_16s32f<S, Joint2<Olk16sc>>, Joint2<Olk16sc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len)
{ return run(ownsMagnitude_16s32f<S, Split2<Olk16s>>, Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_32fc(const Olk32fc* pSrc, Olk32f* pDst, int len)
{ return run(power32_best<Joint2<Olk32fc>>, Joint2<Olk32fc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_32f(const Olk32f* pSrcRe, const Olk32f* pSrcIm, Olk32f* pDst, int len)
{ return run(power32_best<Split2<float>>, Split2<float>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16sc32f(const Olk16sc* pSrc, Olk32f* pDst, int len)
{ return run(ownsPowerSpectr_16s32f<S, Joint2<Olk16sc>>, Joint2<Olk16sc>{pSrc}, pDst, len, pSrc); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16s32f(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk32f* pDst, int len)
{ return run(ownsPowerSpectr_16s32f<S, Split2<Olk16s>>, Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, pSrcRe, pSrcIm); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16sc_Sfs(const Olk16sc* pSrc, Olk16s* pDst, int len, int scaleFactor)
{ return checked(len, [&] { ownsPowerSpectr_16s_Sfs<S>(Joint2<Olk16sc>{pSrc}, pDst, len, scaleFactor); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_16s_Sfs(const Olk16s* pSrcRe, const Olk16s* pSrcIm, Olk16s* pDst, int len,
                                                        int scaleFactor)
{
  // Scaling happens inside the kernel; the entry point forwards the factor unchanged.
  return checked(len, [&] { ownsPowerSpectr_16s_Sfs<S>(Split2<Olk16s>{pSrcRe, pSrcIm}, pDst, len, scaleFactor); },
                 pSrcRe, pSrcIm, pDst);
}
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { magnitude_64(Joint{pSrc}, pDst, len); }, pSrc, pDst); }
// Split and Joint feed the same template, so separate and interleaved sources go through identical
// arithmetic.
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len)
{ return checked(len, [&] { magnitude_64(Split{pSrcRe, pSrcIm}, pDst, len); }, pSrcRe, pSrcIm, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { power_64(Joint{pSrc}, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksPowerSpectr_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len)
{ return checked(len, [&] { power_64(Split{pSrcRe, pSrcIm}, pDst, len); }, pSrcRe, pSrcIm, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_64fc(const Olk64fc* pSrc, Olk64f* pDst, int len)
{ return checked(len, [&] { phase_64(Joint{pSrc}, pDst, len); }, pSrc, pDst); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDst, int len)
{ return checked(len, [&] { phase_64(Split{pSrcRe, pSrcIm}, pDst, len); }, pSrcRe, pSrcIm, pDst); }
// Same sequence as the single-precision form: a null pDstPhase still leaves pDstMagn filled.
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_64fc(const Olk64fc* pSrc, Olk64f* pDstMagn, Olk64f* pDstPhase, int len)
{ return cart_to_polar([&] { return olksMagnitude_64fc(pSrc, pDstMagn, len); }, [&] { return olksPhase_64fc(pSrc, pDstPhase, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksCartToPolar_64f(const Olk64f* pSrcRe, const Olk64f* pSrcIm, Olk64f* pDstMagn,
                                                    Olk64f* pDstPhase, int len)
{ return cart_to_polar([&] { return olksMagnitude_64f(pSrcRe, pSrcIm, pDstMagn, len); }, [&] { return olksPhase_64f(pSrcRe, pSrcIm, pDstPhase, len); }); }
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_64fc(const Olk64f* pSrcMagn, const Olk64f* pSrcPhase, Olk64fc* pDst, int len)
{
  return checked(len, [&] {
    for (int i = 0; i < len; ++i) {
      // A negative magnitude isn't rejected; it just negates both parts, which equals a turn by
      // pi.
      const double m = olks::detail::load_at(pSrcMagn, i), ph = olks::detail::load_at(pSrcPhase, i);
      double s, c;
      olks::detail::elem::sincos(ph, &s, &c);  // one reduction for both parts
      // Each store covers 16 bytes while the inputs advance by 8, so pDst must not start at either
      // source: writing element 0 would overwrite input 1 before it is read. For m = 2 and a phase
      // of pi/2 the result is about (0, 2).
      olks::detail::store_at(pDst, i, {m * c, m * s});
    }
  }, pSrcMagn, pSrcPhase, pDst);
}
OLKS_API OlkStatus OLKS_STDCALL olksPolarToCart_64f(const Olk64f* pSrcMagn, const Olk64f* pSrcPhase, Olk64f* pDstRe,
                                                    Olk64f* pDstIm, int len)
{
  return checked(len, [&] {
    for (int i = 0; i < len; ++i) {
      // Both inputs are copied to locals before either store, so an output may be the same array
      // as an input here, element for element.
      const double m = olks::detail::load_at(pSrcMagn, i), ph = olks::detail::load_at(pSrcPhase, i);
      double s, c;
      olks::detail::elem::sincos(ph, &s, &c);
      olks::detail::store_at(pDstRe, i, m * c);
      olks::detail::store_at(pDstIm, i, m * s);
    }
  }, pSrcMagn, pSrcPhase, pDstRe, pDstIm);
}
// The three 32-bit complex operations share each_32sc and differ only in the functor, which is
// built once per call and reused for all elements.
OLKS_API OlkStatus OLKS_STDCALL olksMagnitude_32sc_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return each_32sc(pSrc, pDst, len, Magnitude32sc(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksMagSquared_32sc32s_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return each_32sc(pSrc, pDst, len, MagSquared32sc(scaleFactor)); }
OLKS_API OlkStatus OLKS_STDCALL olksPhase_32sc_Sfs(const Olk32sc* pSrc, Olk32s* pDst, int len, int scaleFactor)
{ return each_32sc(pSrc, pDst, len, Phase32sc(scaleFactor)); }
}
