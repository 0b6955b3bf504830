// Sums and means. Checks: pSrc, then the result pointer (-8), then len < 1 (-6); scale factor and
// hint are never rejected (hint 1 alone selects the fast single-precision sums). Double-precision
// steps follow fp_policy.hpp; integer sums are exact and rounded half to even once.
#include <olks/math.h>

#include "math/exact16_kernels.hpp"
#include "math/finish.hpp"
#include "math/fp_policy.hpp"
#include "math/math_entry.hpp"
#include "math/sum_kernels.hpp"

namespace {

using namespace olks::math;
using olks::detail::saturate;
constexpr auto S = olks::detail::Path::Simd;

template <class F>
Pair<F> sum_32fc(const Olk32fc* x, int len, OlkAlgorithmHint hint) noexcept {
  return fast(hint) ? ownsSumFast_32fc<S, F>(x, len) : ownsSum_32fc<S, F>(x, len);
}

template <class F>
F sum_32f(const Olk32f* x, int len, OlkAlgorithmHint hint) noexcept {
  return fast(hint) ? ownsSumFast_32f<S, F>(x, len) : ownsSum_32f<S, F>(x, len);
}

Olk64fc sum_64fc_stored(const Olk64fc* x, int len) noexcept {
  return x87_results([&]<class F>() {
    const Pair<F> s = sum_64fc<F>(x, len);
    return Olk64fc{static_cast<double>(s.re), static_cast<double>(s.im)};
  });
}

Olk32sc sum_16sc32sc(const Olk16sc* x, int len, int sf) noexcept {
  const Sum2 s = ownsSum_16sc<S>(x, len);
  return {scale_sum<Olk32s>(s.re, sf), scale_sum<Olk32s>(s.im, sf)};
}

// The mean of an exact 16-bit sum: for -15 < sf < 16 the quotient (S, doubled -sf times) /
// (len, doubled sf times) rounded by the rounding mode and clamped to 16 bits.
Olk16s mean_16s(std::int64_t s, int len, int sf) noexcept {
  if (sf <= -15) return olks::detail::sign_result<Olk16s>(s);
  double num = static_cast<double>(s), den = len;
  if (sf > 0) den *= pow2(sf);
  else num *= pow2(-sf);
  return saturate<Olk16s>(round_to_i32(num / den));
}

// One part of a complex 16-bit mean: S * (1 / (len * 2^sf)) rounded and clamped.
Olk16s mean_16s_part(std::int64_t s, double r, int sf) noexcept {
  if (sf <= -15) return olks::detail::sign_result<Olk16s>(s);
  return saturate<Olk16s>(round_to_i32(static_cast<double>(s) * r));
}

}  // namespace

extern "C" {

OLKS_API OlkStatus OLKS_STDCALL olksSum_32f(const Olk32f* pSrc, int len, Olk32f* pSum, OlkAlgorithmHint hint) {
  return reduce(len, 1, pSum, [&] { return x87_results([&]<class F>() { return static_cast<float>(sum_32f<F>(pSrc, len, hint)); }); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_64f(const Olk64f* pSrc, int len, Olk64f* pSum) {
  return reduce(len, 1, pSum, [&] { return x87_results([&]<class F>() { return static_cast<double>(ownsSum_64f<S, F>(pSrc, len)); }); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_32fc(const Olk32fc* pSrc, int len, Olk32fc* pSum, OlkAlgorithmHint hint) {
  return reduce(len, 1, pSum, [&] {
    return x87_results([&]<class F>() {
      const Pair<F> s = sum_32fc<F>(pSrc, len, hint);
      return Olk32fc{static_cast<float>(static_cast<double>(s.re)), static_cast<float>(static_cast<double>(s.im))};
    });
  }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_64fc(const Olk64fc* pSrc, int len, Olk64fc* pSum) {
  return reduce(len, 1, pSum, [&] { return sum_64fc_stored(pSrc, len); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_32s_Sfs(const Olk32s* pSrc, int len, Olk32s* pSum, int scaleFactor) {
  return reduce(len, 1, pSum, [&] { return scale_sum<Olk32s>(sum_32s<S>(pSrc, len), scaleFactor); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_16s32s_Sfs(const Olk16s* pSrc, int len, Olk32s* pSum, int scaleFactor) {
  return reduce(len, 1, pSum, [&] { return scale_sum<Olk32s>(ownsSum_16s<S>(pSrc, len), scaleFactor); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_16sc32sc_Sfs(const Olk16sc* pSrc, int len, Olk32sc* pSum, int scaleFactor) {
  return reduce(len, 1, pSum, [&] { return sum_16sc32sc(pSrc, len, scaleFactor); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pSum, int scaleFactor) {
  return reduce(len, 1, pSum, [&] { return saturate<Olk16s>(scale_sum<Olk32s>(ownsSum_16s<S>(pSrc, len), scaleFactor)); }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksSum_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pSum, int scaleFactor) {
  return reduce(len, 1, pSum, [&] {
    const Olk32sc s = sum_16sc32sc(pSrc, len, scaleFactor);
    return Olk16sc{saturate<Olk16s>(s.re), saturate<Olk16s>(s.im)};
  }, pSrc);
}

OLKS_API OlkStatus OLKS_STDCALL olksMean_32f(const Olk32f* pSrc, int len, Olk32f* pMean, OlkAlgorithmHint hint) {
  return reduce(len, 1, pMean, [&] {
    return x87_results([&]<class F>() { return static_cast<float>(sum_32f<F>(pSrc, len, hint) / arg<F>(len)); });
  }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksMean_64f(const Olk64f* pSrc, int len, Olk64f* pMean) {
  return reduce(len, 1, pMean, [&] {
    return x87_results([&]<class F>() { return static_cast<double>(ownsSum_64f<S, F>(pSrc, len) / arg<F>(len)); });
  }, pSrc);
}
// r = 1 / len; the real part is the double sum times r rounded to single, the imaginary part the
// product rounded to double, then to single.
OLKS_API OlkStatus OLKS_STDCALL olksMean_32fc(const Olk32fc* pSrc, int len, Olk32fc* pMean, OlkAlgorithmHint hint) {
  return reduce(len, 1, pMean, [&] {
    return x87_results([&]<class F>() {
      const Pair<F> s = sum_32fc<F>(pSrc, len, hint);
      const F r = F(1) / arg<F>(len);
      return Olk32fc{static_cast<float>(static_cast<F>(static_cast<double>(s.re)) * r),
                     static_cast<float>(static_cast<double>(static_cast<F>(static_cast<double>(s.im)) * r))};
    });
  }, pSrc);
}
// The stored sums times r = 1 / len stored as a double, part by part.
OLKS_API OlkStatus OLKS_STDCALL olksMean_64fc(const Olk64fc* pSrc, int len, Olk64fc* pMean) {
  return reduce(len, 1, pMean, [&] {
    const Olk64fc s = sum_64fc_stored(pSrc, len);
    return x87_results([&]<class F>() {
      const F r = static_cast<double>(F(1) / arg<F>(len));
      return Olk64fc{static_cast<double>(arg<F>(s.re) * r), static_cast<double>(arg<F>(s.im) * r)};
    });
  }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksMean_16s_Sfs(const Olk16s* pSrc, int len, Olk16s* pMean, int scaleFactor) {
  return reduce(len, 1, pMean, [&]() -> Olk16s {
    if (scaleFactor >= 16) return 0;
    return mean_16s(ownsSum_16s<S>(pSrc, len), len, scaleFactor);
  }, pSrc);
}
OLKS_API OlkStatus OLKS_STDCALL olksMean_16sc_Sfs(const Olk16sc* pSrc, int len, Olk16sc* pMean, int scaleFactor) {
  return reduce(len, 1, pMean, [&]() -> Olk16sc {
    if (scaleFactor >= 16) return {0, 0};
    const Sum2 s = ownsSum_16sc<S>(pSrc, len);
    const double r = 1.0 / (len * pow2(scaleFactor > -15 ? scaleFactor : 0));
    return {mean_16s_part(s.re, r, scaleFactor), mean_16s_part(s.im, r, scaleFactor)};
  }, pSrc);
}

}  // extern "C"
