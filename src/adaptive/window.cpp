// Window functions: checks, the Blackman parameter of each form, then the window kernel.
//
// Check order: the optimal Blackman forms test the length (below 4: -6) before anything else; then the
// source (or vector) pointer, then the destination (-8), then the length (below 3: -6). A failed check
// writes nothing. No allocation; the caller's MXCSR rounding, FTZ and DAZ apply.
#include <cmath>
#include <numbers>

#include <olks/adaptive.h>

#include "core/detail/elem.hpp"
#include "adaptive/window_kernels.hpp"

namespace {

using namespace olks::adaptive;
using olks::detail::any_null;

// Blackman parameter of the Std forms. The kernel's weight is (alpha + 0.5) - u - 4 alpha u^2 with
// u = 0.5 cos(2 pi k / (n - 1)), so -0.16 expands to 0.42 - 0.5 cos(x) + 0.08 cos(2x).
constexpr Olk32f kStd32 = -0.16f;  // 0xBE23D70A
// Kept apart from kStd32 because widening the single constant would carry its rounding error into
// every 64f and 64fc weight.
constexpr Olk64f kStd64 = -0.16;

// Shared gate of all the windows, run before a kernel touches memory. In-place callers pass the
// same pointer twice, so one test serves both forms.
template <class T>
OlkStatus check_window(const T* s, const T* d, int n) noexcept {
  // Pointers come first, so a null pointer with a length of 2 reports the pointer error and not
  // the size error.
  if (any_null(s, d)) return olkStatusNullPointer;
  // The kernels divide by n - 1, which is zero at n = 1. Three is the shortest length accepted:
  // two ends around one middle element.
  if (n < 3) return olkStatusBadDataSize;
  return olkStatusNoError;
}

template <class T>
OlkStatus win_bartlett(const T* s, T* d, int n) noexcept {
  // The status doubles as the condition: olkStatusNoError must convert to false, and any other
  // value is returned unchanged before the kernel runs.
  if (const OlkStatus st = check_window(s, d, n)) return st;
  // The kernel works from both ends inward and writes as it goes, so s and d must be the same
  // buffer or not overlap at all. With a shifted overlap, later pairs would read samples that are
  // already weighted.
  ownsWinBartlett(s, d, n);
  return olkStatusNoError;
}

// Raised cosine: the weight is 0.5 - 0.5 cos(2 pi k / (n - 1)), which is zero at both ends. For n
// = 5 the pairs get 0 and 0.5 and the middle is kept.
template <class T>
OlkStatus win_hann(const T* s, T* d, int n) noexcept {
  if (const OlkStatus st = check_window(s, d, n)) return st;
  ownsWinHann(s, d, n);
  return olkStatusNoError;
}

template <class T>
OlkStatus win_hamming(const T* s, T* d, int n) noexcept {
  if (const OlkStatus st = check_window(s, d, n)) return st;
  ownsWinHamming(s, d, n);
  return olkStatusNoError;
}

// Blackman window with a free parameter; the Std, Opt and unscaled Q15 forms all end here. At the
// ends u = 0.5 and alpha cancels to a weight of 0; at the middle of an odd length the weight is 1.
// Alpha therefore shapes only what lies between: for n = 5 the pair k = 1 has u = 0 and weight
// alpha + 0.5, or 0.34 for alpha = -0.16. Alpha is not range checked.
template <class T, class A>
OlkStatus win_blackman(const T* s, T* d, int n, A alpha) noexcept {
  if (const OlkStatus st = check_window(s, d, n)) return st;
  // A follows the caller's argument. The kernel narrows alpha to single for the single-precision
  // and 16-bit types and uses it in double for 64f and 64fc.
  ownsWinBlackman(s, d, n, alpha);
  return olkStatusNoError;
}

// -(0.5 / cos(pi / (n - 1)))^2 in double, rounded to single for the single-precision and 16-bit types.
template <class T>
OlkStatus win_blackman_opt(const T* s, T* d, int n) noexcept {
  // Must precede the division below: at n = 3 the cosine is that of pi / 2, practically zero, and
  // at n = 1 the angle itself divides by zero. As it also precedes the pointer test, a null
  // pointer with a short length reports the size error here, unlike in the other windows.
  if (n < 4) return olkStatusBadDataSize;
  // This alpha makes the weight at k = 1 vanish, up to rounding. With c = cos(2 pi / (n - 1)) that
  // weight is (1 - c)(alpha (1 + c) + 0.5), and 1 + c equals 2 cos^2(pi / (n - 1)).
  const double t = 0.5 / olks::detail::elem::cos(std::numbers::pi / (n - 1));
  // For n = 4, t is 1 and alpha -1; for n = 5 alpha is -0.5, giving weights 0, 0, 1, 0, 0. As n
  // grows alpha approaches -0.25.
  const double alpha = -(t * t);
  // The pointers are checked only inside win_blackman, after alpha is known; its own length test
  // cannot fail any more.
  if constexpr (is_double_v<T>) return win_blackman(s, d, n, alpha);
  else return win_blackman(s, d, n, static_cast<Olk32f>(alpha));
}

// Q15 integer to a real alpha: 16384 gives 0.5 and -5243 about -0.16. The product is exact in
// double, so the cast is the only rounding. Values outside the 16-bit range are not clamped; 32768
// gives 1.0.
Olk32f q15_alpha(int alpha_q15) noexcept { return static_cast<Olk32f>(alpha_q15 * 0x1p-15); }

// Scaled variant, in place only. It does not go through win_blackman: its kernel takes the integer
// alpha, computes the weights in double by rotation and multiplies each by 2^-sf before a single
// rounding.
OlkStatus win_blackman_q15_sfs(Olk16s* x, int n, int alpha_q15, int sf) noexcept {
  if (const OlkStatus st = check_window(x, x, n)) return st;
  // The scale also reaches the middle element of an odd length, which the other windows leave
  // unchanged. With sf = 1 a middle sample of 5 becomes 2.5 and rounds to 3, and -5 becomes -3. A
  // negative sf enlarges: with sf = -1, 20000 saturates at 32767.
  blackman_q15_sfs(x, n, alpha_q15, sf);
  return olkStatusNoError;
}

}  // namespace

extern "C" {

// C linkage allows no overloading, so each element type needs its own exported name; the pointer
// type then selects the template instance. The _I forms pass one buffer as both source and
// destination. For complex types len counts complex elements, and both parts of an element get the
// same weight.
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16s_I(Olk16s* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return win_bartlett(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16sc_I(Olk16sc* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return win_bartlett(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32f_I(Olk32f* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return win_bartlett(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32fc_I(Olk32fc* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return win_bartlett(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64f_I(Olk64f* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return win_bartlett(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64fc_I(Olk64fc* pSrcDst, int len) { return win_bartlett(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBartlett_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return win_bartlett(pSrc, pDst, len); }

// The 16-bit forms round each product back to an integer: with len = 5, a second sample of 1000
// becomes 500.
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16s_I(Olk16s* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return win_hann(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16sc_I(Olk16sc* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return win_hann(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32f_I(Olk32f* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return win_hann(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32fc_I(Olk32fc* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return win_hann(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64f_I(Olk64f* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return win_hann(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64fc_I(Olk64fc* pSrcDst, int len) { return win_hann(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHann_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return win_hann(pSrc, pDst, len); }

// A first or last sample of 1000 becomes 80 in the 16-bit forms, where Hann and Bartlett give 0.
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16s_I(Olk16s* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return win_hamming(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16sc_I(Olk16sc* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return win_hamming(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32f_I(Olk32f* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return win_hamming(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32fc_I(Olk32fc* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return win_hamming(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64f_I(Olk64f* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return win_hamming(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64fc_I(Olk64fc* pSrcDst, int len) { return win_hamming(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinHamming_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return win_hamming(pSrc, pDst, len); }

// Alpha is single for the 16-bit and single-precision types. The 64f and 64fc entries take it in
// double, so the parameter types must stay matched to the element type to keep that precision.
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16s_I(Olk16s* pSrcDst, int len, Olk32f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk32f alpha) { return win_blackman(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16sc_I(Olk16sc* pSrcDst, int len, Olk32f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk32f alpha) { return win_blackman(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32f_I(Olk32f* pSrcDst, int len, Olk32f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f alpha) { return win_blackman(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32fc_I(Olk32fc* pSrcDst, int len, Olk32f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f alpha) { return win_blackman(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64f_I(Olk64f* pSrcDst, int len, Olk64f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk64f alpha) { return win_blackman(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64fc_I(Olk64fc* pSrcDst, int len, Olk64f alpha) { return win_blackman(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackman_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk64f alpha) { return win_blackman(pSrc, pDst, len, alpha); }

// The constant must match the element type: kStd32 up to 32fc, kStd64 for 64f and 64fc.
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16s_I(Olk16s* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16sc_I(Olk16sc* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32f_I(Olk32f* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32fc_I(Olk32fc* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd32); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64f_I(Olk64f* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd64); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd64); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64fc_I(Olk64fc* pSrcDst, int len) { return win_blackman(pSrcDst, pSrcDst, len, kStd64); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanStd_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return win_blackman(pSrc, pDst, len, kStd64); }

// No alpha argument: it is derived from len, so windows of different lengths have different
// shapes. These entries refuse a length of 3, which the Std and free-alpha forms accept.
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16s_I(Olk16s* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16s(const Olk16s* pSrc, Olk16s* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16sc_I(Olk16sc* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32f_I(Olk32f* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32f(const Olk32f* pSrc, Olk32f* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32fc_I(Olk32fc* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64f_I(Olk64f* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64f(const Olk64f* pSrc, Olk64f* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64fc_I(Olk64fc* pSrcDst, int len) { return win_blackman_opt(pSrcDst, pSrcDst, len); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanOpt_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len) { return win_blackman_opt(pSrc, pDst, len); }

// Alpha is converted before any check runs, which is harmless because the conversion touches no
// buffer. From there these behave like the 16-bit olksWinBlackman forms, including rounding in the
// caller's MXCSR mode.
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s_I(Olk16s* pSrcDst, int len, int alphaQ15) { return win_blackman(pSrcDst, pSrcDst, len, q15_alpha(alphaQ15)); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int alphaQ15) { return win_blackman(pSrc, pDst, len, q15_alpha(alphaQ15)); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16sc_I(Olk16sc* pSrcDst, int len, int alphaQ15) { return win_blackman(pSrcDst, pSrcDst, len, q15_alpha(alphaQ15)); }
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, int alphaQ15) { return win_blackman(pSrc, pDst, len, q15_alpha(alphaQ15)); }
// Even with scaleFactor 0 this can differ from olksWinBlackmanQ15_16s_I in the last bit: its
// weights come from a double rotation and ties round away from zero, regardless of the MXCSR mode.
OLKS_API OlkStatus OLKS_STDCALL olksWinBlackmanQ15_16s_ISfs(Olk16s* pSrcDst, int len, int alphaQ15, int scaleFactor) { return win_blackman_q15_sfs(pSrcDst, len, alphaQ15, scaleFactor); }

}  // extern "C"
