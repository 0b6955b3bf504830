// Floating-point policy of the statistics families: double arithmetic whose stated results are those
// of the x87 with 53-bit significands.
//
// Such a computation is written once as a template over its working type F. It runs first with
// F = double in SSE2 under the caller's MXCSR (its rounding field stands for the x87 rounding mode,
// and flush-to-zero and denormals-are-zero apply). 53-bit x87 arithmetic rounds every result in the
// normal double range exactly as SSE2 does, so the two differ only where a result overflows or is
// tiny and inexact, or where NaNs meet. The MXCSR overflow and underflow flags, cleared for the run,
// tell the first two; a result that is not finite covers the third. Then the computation runs again
// with F = long double on the x87, 53-bit significands and the MXCSR rounding field loaded into its
// control word, and that result stands. Underflow does not cause the second run while flush-to-zero
// or denormals-are-zero is on: the caller asked for flushed results.
//
// The caller's exception flags come back with the ones the run raised added; its control word and
// MXCSR control bits are unchanged at the end.
#pragma once

#include <cmath>
#include <cstdint>
#include <emmintrin.h>

#include <olks/types.h>

#include "core/detail/fpenv.hpp"

namespace olks::math {

inline constexpr std::uint32_t kMxcsrOverflow = 0x0008;
inline constexpr std::uint32_t kMxcsrUnderflow = 0x0010;

// An argument of the computation as F: on the x87 it enters arithmetic only after the control word is
// loaded (the conversion of an integer or double is exact, the arithmetic on it is not).
template <class F, class X>
inline F arg(X x) noexcept {
  if constexpr (sizeof(F) > sizeof(double)) return detail::after_control_word(static_cast<long double>(x));
  else return static_cast<F>(x);
}

inline bool finite_all(float x) noexcept { return std::isfinite(x); }
inline bool finite_all(double x) noexcept { return std::isfinite(x); }
inline bool finite_all(const Olk32fc& x) noexcept { return std::isfinite(x.re) && std::isfinite(x.im); }
inline bool finite_all(const Olk64fc& x) noexcept { return std::isfinite(x.re) && std::isfinite(x.im); }

// Keeps the flag read after the arithmetic that produced r.
template <class R>
inline void settle(R& r) noexcept { __asm__ __volatile__("" : "+m"(r) : : "memory"); }

// run is a generic lambda []<class F>() -> R computing the stored result with working type F.
template <class Run>
inline auto x87_results(Run&& run) noexcept {
  const std::uint32_t caller = _mm_getcsr();
  _mm_setcsr(caller & ~(kMxcsrOverflow | kMxcsrUnderflow));
  __asm__ __volatile__("" : : : "memory");  // the run's loads, and so its arithmetic, come after
  auto r = run.template operator()<double>();
  settle(r);
  const std::uint32_t after = _mm_getcsr();
  _mm_setcsr(after | (caller & 0x3F));
  const bool flushing = (caller & (detail::kMxcsrFtz | detail::kMxcsrDaz)) != 0;
  const bool redo = !finite_all(r) || (after & kMxcsrOverflow) || ((after & kMxcsrUnderflow) && !flushing);
  if (redo) {
    const detail::X87AsMxcsr x87;
    r = run.template operator()<long double>();
    settle(r);
  }
  return r;
}

// Conversions under the MXCSR rounding field, with the 32-bit conversion instruction.
inline std::int32_t round_to_i32(double x) noexcept { return _mm_cvtsd_si32(_mm_set_sd(x)); }

}  // namespace olks::math
