// Kaiser windows. Check order: the source (or vector) pointer, then the destination (-8), len < 1 (-6),
// then the size limit B = |alpha| (N - 1) 0.5 with N - 1 exact, above 38 (32f, 32fc) or 308 (the others):
// -39; a NaN alpha passes. A failed check writes nothing. beta takes N - 1 rounded to single, except in the
// Q15 forms (alpha = alphaQ15 2^-15 in double, N - 1 exact). No allocation.
#include <cmath>

#include <olks/adaptive.h>

#include "adaptive/kaiser_kernels.hpp"
#include "core/detail/entry.hpp"

namespace {

using namespace olks::adaptive;
using olks::detail::any_null;

// Shared body of the Kaiser entry points. T picks the sample type, and with it the size limit and
// the I0 evaluator; Q15 only changes how N - 1 enters beta. The in-place forms pass one buffer as
// both s and d, which the kernel relies on when n is 1: it copies the sample only if the two
// pointers differ.
template <class T, bool Q15 = false>
OlkStatus win_kaiser(const T* s, T* d, int n, double a) noexcept {
  constexpr bool single = std::is_same_v<olks::detail::part_t<T>, float>;
  if (any_null(s, d)) return olkStatusNullPointer;
  if (n < 1) return olkStatusBadDataSize;
  // Needs n >= 1 from the test above. With alpha = 1 in the 32f form, n = 77 gives 1 * 76 * 0.5 =
  // 38 and passes, while n = 78 gives 38.5 and is refused. The comparison is written so that a NaN
  // product is false and goes on to the kernel.
  if (std::fabs(a) * static_cast<double>(n - 1) * 0.5 > (single ? 38.0 : 308.0)) return olkStatusKaiserWindowTooHuge;
  // Rounding to single matters only above 2^24: N - 1 = 16777217 becomes 16777216. The value feeds
  // beta alone; the kernel forms its pair indices from n itself, so those stay exact.
  const double last = Q15 ? static_cast<double>(n - 1) : static_cast<double>(static_cast<float>(n - 1));
  if constexpr (is_double_v<T>) ownsWinKaiser<ownsBesselI0_64f>(s, d, n, a, last);
  else ownsWinKaiser<ownsBesselI0Fast_64f>(s, d, n, a, last);
  // Also the result for a NaN alpha, where for n > 1 the weights are NaN and 16s samples come out
  // as -32768.
  return olkStatusNoError;
}

// Scales the integer alpha by 2^-15, which is exact in double for every int: 16384 gives 0.5. A
// negative alpha yields the same window as its absolute value, since both evaluators work on |x|.
template <class T>
OlkStatus win_kaiser_q15(const T* s, T* d, int n, int alpha_q15) noexcept {
  return win_kaiser<T, true>(s, d, n, alpha_q15 * 0x1p-15);
}

}  // namespace

extern "C" {

// T is deduced from the pointers and the single-precision alpha widens to double without loss, so
// these wrappers hold no logic of their own.
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16s_I(Olk16s* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16s(const Olk16s* pSrc, Olk16s* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16sc_I(Olk16sc* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32f_I(Olk32f* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32f(const Olk32f* pSrc, Olk32f* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32fc_I(Olk32fc* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_32fc(const Olk32fc* pSrc, Olk32fc* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64f_I(Olk64f* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64f(const Olk64f* pSrc, Olk64f* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64fc_I(Olk64fc* pSrcDst, int len, Olk32f alpha) { return win_kaiser(pSrcDst, pSrcDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiser_64fc(const Olk64fc* pSrc, Olk64fc* pDst, int len, Olk32f alpha) { return win_kaiser(pSrc, pDst, len, alpha); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16s_I(Olk16s* pSrcDst, int len, int alphaQ15) { return win_kaiser_q15(pSrcDst, pSrcDst, len, alphaQ15); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16s(const Olk16s* pSrc, Olk16s* pDst, int len, int alphaQ15) { return win_kaiser_q15(pSrc, pDst, len, alphaQ15); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16sc_I(Olk16sc* pSrcDst, int len, int alphaQ15) { return win_kaiser_q15(pSrcDst, pSrcDst, len, alphaQ15); }
OLKS_API OlkStatus OLKS_STDCALL olksWinKaiserQ15_16sc(const Olk16sc* pSrc, Olk16sc* pDst, int len, int alphaQ15) { return win_kaiser_q15(pSrc, pDst, len, alphaQ15); }

}  // extern "C"
