// Thresholds of real vectors. Checks: the pointers (-8), then len below 1 (-6); the two-sided forms
// then levelGT < levelLT or a NaN level (-18); the complex and inverse forms a negative or NaN level
// (-19); the inverse forms return 4 (all elements written) when level 0 met a zero. Real levels may be negative. relOp 4 alone selects the
// greater-than rule; the LT and GT forms are the generic form with relOp 0 and 4.
#include <olks/math.h>

#include <cmath>

#include "core/detail/entry.hpp"
#include "math/threshold_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::unary;

// An equality test, not a switch. Any other relOp, even one outside the named enum values, falls
// through to the less-than rule, and no status reports it.
constexpr bool greater(OlkCompareOp op) noexcept { return op == olkCompareGreater; }

// Turns the run-time relOp into the compile-time bool that the rule templates take. The extra
// arguments become the rule's fields in declaration order, so their order at the call sites
// matters. The level is not examined here, so a negative or NaN level reaches the rule as it is.
template <template <bool> class Rule, class T, class... X>
OlkStatus by_op(const T* s, T* d, int len, OlkCompareOp op, X... x) noexcept {
  // Rule<true> and Rule<false> are different types, so the direction is picked once per call and
  // not once per element. The returned status comes straight from unary.
  return greater(op) ? unary(Rule<true>{x...}, s, d, len) : unary(Rule<false>{x...}, s, d, len);
}

// Fixes the element type so that ClampInt, which takes a type and a bool, fits the one-bool
// template parameter of by_op.
template <bool G> using Clamp16s = ClampInt<Olk16s, G>;

// Tells whether the two levels cannot be used together. It looks at the levels only and not at the
// replacement values, which may be anything, NaN included.
template <class T>
bool bounds_bad(T lt, T gt) noexcept {
  // The NaN test has to be explicit because a comparison with NaN yields false, so the line below
  // would accept it. For Olk16s the branch is discarded at compile time.
  if constexpr (std::is_floating_point_v<T>) { if (std::isnan(lt) || std::isnan(gt)) return true; }
  // The comparison is strict, so equal levels pass: lt = 5 with gt = 5 is accepted, lt = 5 with gt
  // = 4 is rejected.
  return gt < lt;
}

// Shared body of the two-sided forms for float, double and 16-bit elements. T is deduced from the
// pointers and from all four numbers together, so they must agree in type. The in-place forms pass
// one buffer as both s and d.
template <class T>
OlkStatus two_sided(const T* s, T* d, int len, T lt, T vlt, T gt, T vgt) noexcept {
  // A nonzero status counts as failure and ends the call here, so a call with both a bad pointer
  // and crossed levels reports the pointer.
  if (const OlkStatus st = olks::detail::check(len, s, d)) return st;
  if (bounds_bad(lt, gt)) return olkStatusBadThresholdBounds;
  // The field order is less-than level, its value, greater-than level, its value. All four have
  // the same type, so the compiler would not notice a swap.
  olks::detail::drive_unary<olks::detail::Path::Scalar>(TwoSided<T>{lt, vlt, gt, vgt}, s, d, len);
  return olkStatusNoError;
}

// Level checks of the inverse forms: a level that does not compare >= 0 (negative or NaN): -19.
OlkStatus inv_64f(const Olk64f* s, Olk64f* d, int len, Olk64f level) noexcept {
  // The pointer and length checks come before the level is looked at, which fixes the status when
  // several arguments are bad.
  if (const OlkStatus st = olks::detail::check(len, s, d)) return st;
  // Written as a negated >= because level < 0 would be false for NaN and let it through. A level
  // of -0.0 compares equal to 0 and passes.
  if (!(level >= 0)) return olkStatusNegativeThresholdLevel;
  // Level 0, which includes -0.0, has its own kernel, whose result chooses between the warning
  // status and success. The warning does not mean the run stopped early.
  if (level == 0) return ownsInv_64f(s, d, len) ? olkStatusInvThreshInfResult : olkStatusNoError;
  // Here the level is above zero. Nothing is read back from this kernel, so this path ends in
  // olkStatusNoError.
  ownsThreshold_LTInv_64f(s, d, len, level);
  return olkStatusNoError;
}

// Complex forms: pointers, length, then a level that does not compare >= 0: -19.
template <class Run>
OlkStatus complex_form(const Olk64fc* s, Olk64fc* d, int len, Olk64f level, Run&& run) noexcept {
  // These checks run before the callable, so run can rely on accepted pointers, length and level.
  if (const OlkStatus st = olks::detail::check(len, s, d)) return st;
  if (!(level >= 0)) return olkStatusNegativeThresholdLevel;
  // The callable's status is returned unchanged. It is invoked before this function returns, so
  // lambdas that capture the caller's parameters by reference still refer to live objects.
  return run();
}

// Complex counterpart of by_op for Clamp64fc and Val64fc. The direction arrives already reduced to
// a bool, and the level goes into the rule unsquared, followed by any replacement value. This
// differs from the Val16sc and Val32fc rules, which are given the square.
template <template <bool> class Rule, class... X>
OlkStatus complex_by_op(const Olk64fc* s, Olk64fc* d, int len, Olk64f level, bool gt, X... x) noexcept {
  // The level is used twice: complex_form validates it, then the lambda stores it as the first
  // field of the rule.
  return complex_form(s, d, len, level, [&] {
    if (gt) olks::detail::drive_unary<olks::detail::Path::Scalar>(Rule<true>{level, x...}, s, d, len);
    else olks::detail::drive_unary<olks::detail::Path::Scalar>(Rule<false>{level, x...}, s, d, len);
    return olkStatusNoError;
  });
}

// Unlike inv_64f, there is no separate branch for level 0. The same kernel runs for each accepted
// level, and its result alone selects the status.
OlkStatus inv_64fc(const Olk64fc* s, Olk64fc* d, int len, Olk64f level) noexcept {
  return complex_form(s, d, len, level, [&] {
    return ownsThreshold_LTInv_64fc(s, d, len, level) ? olkStatusInvThreshInfResult : olkStatusNoError;
  });
}

// Lets checked_level and scalar_rule derive the type of the level from the element type: the
// callers pass Olk16s with Olk16sc and Olk32f with Olk32fc.
template <class T> using part_of = olks::detail::part_t<T>;

// Pointers, length, then a level that does not compare >= 0: -19 (for any complex element type).
template <class T, class Run>
OlkStatus checked_level(const T* s, T* d, int len, part_of<T> level, Run&& run) noexcept {
  // Same order of checks as complex_form, which is limited to Olk64fc.
  if (const OlkStatus st = olks::detail::check(len, s, d)) return st;
  // For an integer level this rejects just the negative values; for a float level it rejects NaN
  // as well.
  if (!(level >= 0)) return olkStatusNegativeThresholdLevel;
  // Reached only with an accepted level, so work that changes state, such as the rounding mode
  // switch in clamp_16sc, does not start for a rejected call.
  return run();
}

// Takes the level twice: level in its original form for the check, and rule_level in the form the
// rule stores, with its own type L. The check cannot use the square because squaring loses the
// sign: a level of -3 must be rejected, but its square 9 would pass.
template <template <bool> class Rule, class T, class L, class... X>
OlkStatus scalar_rule(const T* s, T* d, int len, part_of<T> level, bool gt, L rule_level, X... x) noexcept {
  // Captures by reference; rule_level and the replacement value are read only after the check of
  // the plain level has succeeded.
  return checked_level(s, d, len, level, [&] {
    // As in by_op, each branch builds its own rule type, so the loop carries no test of the
    // direction.
    if (gt) olks::detail::drive_unary<olks::detail::Path::Scalar>(Rule<true>{rule_level, x...}, s, d, len);
    else olks::detail::drive_unary<olks::detail::Path::Scalar>(Rule<false>{rule_level, x...}, s, d, len);
    return olkStatusNoError;
  });
}

// 16-bit complex clamp: level 0 clears every element (greater) or leaves it (less); otherwise the
// rescaling runs with the MXCSR rounding toward zero (greater) or upward (less), restored after.
OlkStatus clamp_16sc(const Olk16sc* s, Olk16sc* d, int len, Olk16s level, bool gt) noexcept {
  // The level is known to be 0 or more inside the lambda, so the test for 0 below leaves only
  // positive levels for the rescaling.
  return checked_level(s, d, len, level, [&] {
    // No magnitude is below 0, so the less-than rule has nothing to raise, while the greater-than
    // rule brings every element down to 0. This branch returns before the rounding mode is
    // touched.
    if (level == 0) {
      // Each element is loaded before the same index is stored, so s and d may be the same buffer.
      // The less-than case is a plain copy.
      for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, gt ? Olk16sc{0, 0} : olks::detail::load_at(s, i));
      return olkStatusNoError;
    }
    // 0x4000 sets the two-bit rounding field of MXCSR to round up. The returned value must be kept
    // for the restore below. From here to that restore there must be no early return, or the
    // calling thread would go on with the changed rounding.
    const std::uint32_t saved = olks::detail::ownsSetRndFieldSSE(gt ? olks::detail::kMxcsrTowardZero : 0x4000u);
    // Emits no instruction, but stops the compiler from moving memory accesses across this point.
    // The loop's loads and stores therefore stay after the mode change, which the compiler does
    // not otherwise link to the arithmetic.
    __asm__ __volatile__("" : : : "memory");
    // The rule type and the rounding mode are both chosen from gt and belong together; changing
    // one choice means changing the other.
    if (gt) olks::detail::drive_unary<olks::detail::Path::Scalar>(Clamp16sc<true>{level}, s, d, len);
    else olks::detail::drive_unary<olks::detail::Path::Scalar>(Clamp16sc<false>{level}, s, d, len);
    // The matching barrier on the far side: the results must be stored before the rounding mode
    // goes back, so that no element's work slips past the restore.
    __asm__ __volatile__("" : : : "memory");
    // Gives the caller its own mode back. MXCSR belongs to the thread, so without this line later
    // SSE arithmetic outside this function would round differently.
    olks::detail::ownsRestoreMxcsr(saved);
    return olkStatusNoError;
  });
}

// Same shape as clamp_16sc, but without a change of rounding mode, and the direction is handed to
// the kernel as a run-time argument.
OlkStatus clamp_32fc(const Olk32fc* s, Olk32fc* d, int len, Olk32f level, bool gt) noexcept {
  return checked_level(s, d, len, level, [&] {
    // True for -0.0 too, which the level check accepts. NaN cannot arrive here.
    if (level == 0) {
      // In the greater-than case the source element is not inspected, so even a NaN element
      // becomes (0, 0). In the less-than case elements are copied without arithmetic.
      for (int i = 0; i < len; ++i) olks::detail::store_at(d, i, gt ? Olk32fc{0.0f, 0.0f} : olks::detail::load_at(s, i));
      return olkStatusNoError;
    }
    ownsThreshold_32fc(s, d, len, level, gt);
    return olkStatusNoError;
  });
}

// Single-precision inverse form. One kernel covers zero and positive levels, so a status of
// olkStatusInvThreshInfResult depends on its result and not on a branch here, as it does in
// inv_64f.
OlkStatus inv_32f(const Olk32f* s, Olk32f* d, int len, Olk32f level) noexcept {
  if (const OlkStatus st = olks::detail::check(len, s, d)) return st;
  if (!(level >= 0)) return olkStatusNegativeThresholdLevel;
  // This kernel takes the level first, whereas the 64-bit kernels take it last.
  return ownsThreshold_LTInv_32f(level, s, d, len) ? olkStatusInvThreshInfResult : olkStatusNoError;
}

// Complex twin of inv_32f. It goes through checked_level, so the order of checks is the same, and
// the kernel's result again decides the status.
OlkStatus inv_32fc(const Olk32fc* s, Olk32fc* d, int len, Olk32f level) noexcept {
  return checked_level(s, d, len, level, [&] {
    return ownsThreshold_LTInv_32fc(level, s, d, len) ? olkStatusInvThreshInfResult : olkStatusNoError;
  });
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, OlkCompareOp relOp) { return by_op<Clamp32f>(pSrc, pDst, len, relOp, level); }
// In-place forms pass the one buffer as both source and destination; the rule and the checks are
// those of the two-buffer form.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32f_I(Olk32f* pSrcDst, int len, Olk32f level, OlkCompareOp relOp) { return by_op<Clamp32f>(pSrcDst, pSrcDst, len, relOp, level); }
// The two-buffer double form uses Clamp64f, while the in-place form below uses ClampTotal64f. The
// 32-bit float pair shares a single rule. Keep the two types apart when merging code, since each
// entry point is tied to its own rule.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, OlkCompareOp relOp) { return by_op<Clamp64f>(pSrc, pDst, len, relOp, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64f_I(Olk64f* pSrcDst, int len, Olk64f level, OlkCompareOp relOp) { return by_op<ClampTotal64f>(pSrcDst, pSrcDst, len, relOp, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, OlkCompareOp relOp) { return by_op<Clamp16s>(pSrc, pDst, len, relOp, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16s_I(Olk16s* pSrcDst, int len, Olk16s level, OlkCompareOp relOp) { return by_op<Clamp16s>(pSrcDst, pSrcDst, len, relOp, level); }

// The LT and GT forms only fix relOp and forward to the generic entry point, so a change to the
// generic form's checks or rule reaches them too.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level) { return olksThreshold_32f(pSrc, pDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32f_I(Olk32f* pSrcDst, int len, Olk32f level) { return olksThreshold_32f_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level) { return olksThreshold_64f(pSrc, pDst, len, level, olkCompareLess); }
// Forwards to the in-place generic form and so gets ClampTotal64f, not the Clamp64f of the
// two-buffer LT form.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64f_I(Olk64f* pSrcDst, int len, Olk64f level) { return olksThreshold_64f_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level) { return olksThreshold_16s(pSrc, pDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16s_I(Olk16s* pSrcDst, int len, Olk16s level) { return olksThreshold_16s_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level) { return olksThreshold_32f(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32f_I(Olk32f* pSrcDst, int len, Olk32f level) { return olksThreshold_32f_I(pSrcDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level) { return olksThreshold_64f(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64f_I(Olk64f* pSrcDst, int len, Olk64f level) { return olksThreshold_64f_I(pSrcDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level) { return olksThreshold_16s(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16s_I(Olk16s* pSrcDst, int len, Olk16s level) { return olksThreshold_16s_I(pSrcDst, len, level, olkCompareGreater); }
// The 32-bit integer clamp has the less-than direction only, so it names the rule directly and
// does not go through by_op.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32s(const Olk32s* pSrc, Olk32s* pDst, int len, Olk32s level) { return unary(ClampInt<Olk32s, false>{level}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32s_I(Olk32s* pSrcDst, int len, Olk32s level) { return unary(ClampInt<Olk32s, false>{level}, pSrcDst, pSrcDst, len); }

// The Val forms take the replacement separately from the level: the rule receives the level first,
// then the value. No level check is made here, in contrast to the complex Val forms.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, Olk32f value) { return unary(ValTotal32f<false>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f level, Olk32f value) { return unary(ValTotal32f<false>{level, value}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level, Olk32f value) { return unary(ValTotal32f<true>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f level, Olk32f value) { return unary(ValTotal32f<true>{level, value}, pSrcDst, pSrcDst, len); }
// As with the clamps, the double forms use two rules: Val64f between buffers and ValTotal64f in
// place, for both directions.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, Olk64f value) { return unary(Val64f<false>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f level, Olk64f value) { return unary(ValTotal64f<false>{level, value}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level, Olk64f value) { return unary(Val64f<true>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f level, Olk64f value) { return unary(ValTotal64f<true>{level, value}, pSrcDst, pSrcDst, len); }
// The 16-bit Val forms share Val16s between the two-buffer and in-place calls.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, Olk16s value) { return unary(Val16s<false>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s level, Olk16s value) { return unary(Val16s<false>{level, value}, pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s level, Olk16s value) { return unary(Val16s<true>{level, value}, pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s level, Olk16s value) { return unary(Val16s<true>{level, value}, pSrcDst, pSrcDst, len); }

// The argument order is the same all the way down to TwoSided. For example, levels -1 and 1 with
// values -1 and 1 pass the bounds test because 1 < -1 is false.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f levelLT, Olk32f valueLT, Olk32f levelGT, Olk32f valueGT) { return two_sided(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_32f_I(Olk32f* pSrcDst, int len, Olk32f levelLT, Olk32f valueLT, Olk32f levelGT, Olk32f valueGT) { return two_sided(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f levelLT, Olk64f valueLT, Olk64f levelGT, Olk64f valueGT) { return two_sided(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_64f_I(Olk64f* pSrcDst, int len, Olk64f levelLT, Olk64f valueLT, Olk64f levelGT, Olk64f valueGT) { return two_sided(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT); }
// With 16-bit levels the bounds test is a single integer comparison.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk16s levelLT, Olk16s valueLT, Olk16s levelGT, Olk16s valueGT) { return two_sided(pSrc, pDst, len, levelLT, valueLT, levelGT, valueGT); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTValGTVal_16s_I(Olk16s* pSrcDst, int len, Olk16s levelLT, Olk16s valueLT, Olk16s levelGT, Olk16s valueGT) { return two_sided(pSrcDst, pSrcDst, len, levelLT, valueLT, levelGT, valueGT); }

OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f level) { return inv_64f(pSrc, pDst, len, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64f_I(Olk64f* pSrcDst, int len, Olk64f level) { return inv_64f(pSrcDst, pSrcDst, len, level); }

// relOp is reduced to a bool before any check. A negative level is an error here, while the real
// clamps above accept it.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, OlkCompareOp relOp) { return complex_by_op<Clamp64fc>(pSrc, pDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, OlkCompareOp relOp) { return complex_by_op<Clamp64fc>(pSrcDst, pSrcDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level) { return olksThreshold_64fc(pSrc, pDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level) { return olksThreshold_64fc_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level) { return olksThreshold_64fc(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level) { return olksThreshold_64fc_I(pSrcDst, len, level, olkCompareGreater); }
// The bool literal sets the direction: false for the LTVal forms, true for the GTVal forms. The
// value follows the level into Val64fc.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, Olk64fc value) { return complex_by_op<Val64fc>(pSrc, pDst, len, level, false, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, Olk64fc value) { return complex_by_op<Val64fc>(pSrcDst, pSrcDst, len, level, false, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level, Olk64fc value) { return complex_by_op<Val64fc>(pSrc, pDst, len, level, true, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level, Olk64fc value) { return complex_by_op<Val64fc>(pSrcDst, pSrcDst, len, level, true, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f level) { return inv_64fc(pSrc, pDst, len, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_64fc_I(Olk64fc* pSrcDst, int len, Olk64f level) { return inv_64fc(pSrcDst, pSrcDst, len, level); }

// The level has the 16-bit type of one part of the element, and clamp_16sc switches the rounding
// mode for the length of the call unless the level is 0.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, OlkCompareOp relOp) { return clamp_16sc(pSrc, pDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, OlkCompareOp relOp) { return clamp_16sc(pSrcDst, pSrcDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level) { return olksThreshold_16sc(pSrc, pDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level) { return olksThreshold_16sc_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level) { return olksThreshold_16sc(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level) { return olksThreshold_16sc_I(pSrcDst, len, level, olkCompareGreater); }
// The level is widened before the multiplication, so the rule gets a 64-bit square: 300 becomes
// 90000. The plain level is passed as well, for the sign check. For scale, the squared magnitude
// of (-32768, -32768) is 2147483648, one more than a signed 32-bit integer holds.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, Olk16sc value) { return scalar_rule<Val16sc>(pSrc, pDst, len, level, false, std::int64_t{level} * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, Olk16sc value) { return scalar_rule<Val16sc>(pSrcDst, pSrcDst, len, level, false, std::int64_t{level} * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk16s level, Olk16sc value) { return scalar_rule<Val16sc>(pSrc, pDst, len, level, true, std::int64_t{level} * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_16sc_I(Olk16sc* pSrcDst, int len, Olk16s level, Olk16sc value) { return scalar_rule<Val16sc>(pSrcDst, pSrcDst, len, level, true, std::int64_t{level} * level, value); }
// Here the square is a float, so 1.5 reaches the rule as 2.25. The check still sees 1.5, and a NaN
// level is rejected before the rule is built.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, Olk32fc value) { return scalar_rule<Val32fc>(pSrc, pDst, len, level, false, level * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTVal_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, Olk32fc value) { return scalar_rule<Val32fc>(pSrcDst, pSrcDst, len, level, false, level * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, Olk32fc value) { return scalar_rule<Val32fc>(pSrc, pDst, len, level, true, level * level, value); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GTVal_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, Olk32fc value) { return scalar_rule<Val32fc>(pSrcDst, pSrcDst, len, level, true, level * level, value); }

// Unlike the 16-bit complex form, this one leaves the rounding mode alone.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level, OlkCompareOp relOp) { return clamp_32fc(pSrc, pDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level, OlkCompareOp relOp) { return clamp_32fc(pSrcDst, pSrcDst, len, level, greater(relOp)); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level) { return olksThreshold_32fc(pSrc, pDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LT_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level) { return olksThreshold_32fc_I(pSrcDst, len, level, olkCompareLess); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level) { return olksThreshold_32fc(pSrc, pDst, len, level, olkCompareGreater); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_GT_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level) { return olksThreshold_32fc_I(pSrcDst, len, level, olkCompareGreater); }
// The result can be olkStatusInvThreshInfResult even though the output is complete, so callers
// should not treat every nonzero status as a failed call.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f level) { return inv_32f(pSrc, pDst, len, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32f_I(Olk32f* pSrcDst, int len, Olk32f level) { return inv_32f(pSrcDst, pSrcDst, len, level); }
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f level) { return inv_32fc(pSrc, pDst, len, level); }
// Source and destination are the same buffer, so the original elements are gone when the warning
// status is returned.
OLKS_API OlkStatus OLKS_STDCALL olksThreshold_LTInv_32fc_I(Olk32fc* pSrcDst, int len, Olk32f level) { return inv_32fc(pSrcDst, pSrcDst, len, level); }

}  // extern "C"
