// Auto- and cross-correlation: the FFT paths and the whole calls after the argument checks. Internal.
//
// Auto-correlation: n = min(srcLen, dstLen) lags; the FFT path (n at or above 700 for 32f, 64f and
// 16s, 176 for 32fc, 96 for 64fc) transforms N >= 2 * srcLen (N from srcLen only, at least 4), takes the
// power spectrum and transforms back; lags n .. dstLen-1 are zeros. NormA multiplies by f = 1/srcLen
// rounded to single precision (widened for the double forms), NormB divides lag k by srcLen - k.
// Cross-correlation: the lags of the window outside the overlap are zero-filled first (and stay
// written whatever follows); the rest goes direct (up to three kernel calls: rising, full or reversed
// full, falling) or, when trunc(E * minLen / maxLen) in single precision is above the form's threshold
// (383 32f/16s, 511 64f/64fc, 255 32fc), through one transform of N >= src1Len + src2Len - 1 (N >= 2).
// The 16-bit forms compute in single precision and convert once with nearest-even rounding and
// saturation. Lags and counts are 64-bit; an order beyond the transforms' range gives the
// constructor's status.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "corr/corr_lib.hpp"
#include "corr/xcorr_kernels.hpp"

namespace olks::corr {

template <class T> inline constexpr bool kComplex = std::is_same_v<T, Olk32fc> || std::is_same_v<T, Olk64fc>;
template <class T> struct PartOf { using type = T; };
template <> struct PartOf<Olk32fc> { using type = float; };
template <> struct PartOf<Olk64fc> { using type = double; };

// A transform specification, its work area (null when none or when it cannot be had) and one data
// block of `elems` elements, released together.
template <class T, class A> struct FftCall {
  typename FftKind<T>::Spec* spec = nullptr;
  Olk8u* work = nullptr;
  T* data = nullptr;
  std::int64_t N = 0;
  // Constructor status (any nonzero), work-size status (negative), -9 for the data block.
  OlkStatus open(int m, std::int64_t elems_per_N) noexcept {
    std::int64_t wb = 0;
    const OlkStatus st = open_spec<A>(&spec, m, &wb);
    if (st != 0) return st;
    if (wb > 0) work = static_cast<Olk8u*>(A::take(wb));
    N = std::int64_t{1} << m;
    const std::int64_t elems = elems_per_N * N;
    if (elems > kMaxBlock / static_cast<std::int64_t>(sizeof(T))) return olkStatusNotEnoughMemory;
    data = static_cast<T*>(A::take(elems * static_cast<std::int64_t>(sizeof(T))));
    return data == nullptr ? olkStatusNotEnoughMemory : olkStatusNoError;
  }
  ~FftCall() {
    if (spec != nullptr) A::fft_free(spec);
    A::release(data);
    A::release(work);
  }
};

template <class S, class T> inline void load_src(const S* s, T* d, std::int64_t n) noexcept {
  if constexpr (std::is_same_v<S, Olk16s>) to_float(s, d, n);
  else copy_n(s, d, n);
}

// ---- auto-correlation ----

template <class S> struct AutoForm;
template <> struct AutoForm<Olk32f> { using T = Olk32f; static constexpr std::int64_t kThr = 700; };
template <> struct AutoForm<Olk64f> { using T = Olk64f; static constexpr std::int64_t kThr = 700; };
template <> struct AutoForm<Olk32fc> { using T = Olk32fc; static constexpr std::int64_t kThr = 176; };
template <> struct AutoForm<Olk64fc> { using T = Olk64fc; static constexpr std::int64_t kThr = 96; };
template <> struct AutoForm<Olk16s> { using T = Olk32f; static constexpr std::int64_t kThr = 700; };

// r(0) .. r(n-1) into out through one transform of N >= 2 * len.
template <class S, class A = CorrLib>
OlkStatus auto_fft(const S* src, std::int64_t len, typename AutoForm<S>::T* out, std::int64_t n) noexcept {
  using T = typename AutoForm<S>::T;
  FftCall<T, A> f;
  OlkStatus st = f.open(order_at_least(2 * len, 2), kComplex<T> ? 2 : 1);
  if (st != 0) return st;
  const std::int64_t N = f.N;
  T* a = f.data;
  load_src(src, a, len);
  zero_n(a + len, N - len);
  st = A::fwd(a, f.spec, f.work);
  if (st < 0) return st;
  if constexpr (kComplex<T>) {
    A::conj(a, a + N, static_cast<int>(N));
    A::mul_i(a + N, a, static_cast<int>(N));
  } else {
    A::mul_pack_conj(a, a, static_cast<int>(N));
  }
  st = A::inv(a, f.spec, f.work);
  if (st < 0) return st;
  copy_n(a, out, n);
  return olkStatusNoError;
}

// r(0) .. r(n-1) of src into out (the computing type): direct below the form's threshold.
template <class S, class A = CorrLib>
OlkStatus auto_lags(const S* src, std::int64_t len, typename AutoForm<S>::T* out, std::int64_t n) noexcept {
  if (n < AutoForm<S>::kThr) {
    x_kernel<S>(XKind::Decr, src, src, len, out, n, false);
    return olkStatusNoError;
  }
  return auto_fft<S, A>(src, len, out, n);
}

// pDst[k] *= f (f widened for the double forms), k < m part values.
template <class P> inline void scale_parts(P* d, std::int64_t m, float f) noexcept {
  const P v = static_cast<P>(f);
  for (std::int64_t k = 0; k < m; k += kPiece) {
    const int c = static_cast<int>(std::min(kPiece, m - k));
    if constexpr (std::is_same_v<P, float>) olksMulC_32f_I(v, d + k, c);
    else olksMulC_64f_I(v, d + k, c);
  }
}
template <class P> inline void divide_parts(const P* s, P* d, std::int64_t m) noexcept {
  for (std::int64_t k = 0; k < m; k += kPiece) {
    const int c = static_cast<int>(std::min(kPiece, m - k));
    if constexpr (std::is_same_v<P, float>) olksDiv_32f_I(s + k, d + k, c);
    else olksDiv_64f_I(s + k, d + k, c);
  }
}
// srcLen, srcLen - 1, ... (each twice for complex results).
template <class P> inline void fill_divisors(P* d, std::int64_t len, std::int64_t n, int per) noexcept {
  for (std::int64_t k = 0; k < n; ++k)
    for (int u = 0; u < per; ++u) d[per * k + u] = static_cast<P>(len - k);
}

enum class Norm { None, A, B };

// The floating-point forms.
template <class T, Norm M, class A = CorrLib>
OlkStatus auto_run(const T* src, int srcLen, T* dst, int dstLen) noexcept {
  using P = typename PartOf<T>::type;
  constexpr int per = kComplex<T> ? 2 : 1;
  const std::int64_t n = std::min(srcLen, dstLen);
  const OlkStatus st = auto_lags<T, A>(src, srcLen, dst, n);
  if (st < 0) return st;
  zero_n(dst + n, std::int64_t{dstLen} - n);
  if constexpr (M == Norm::A) {
    scale_parts(reinterpret_cast<P*>(dst), per * n, 1.0f / static_cast<float>(srcLen));
  } else if constexpr (M == Norm::B) {
    auto* d = static_cast<P*>(A::take(static_cast<std::int64_t>(sizeof(P)) * per * n));
    if (d == nullptr) return olkStatusNotEnoughMemory;
    fill_divisors(d, srcLen, n, per);
    divide_parts(d, reinterpret_cast<P*>(dst), per * n);
    A::release(d);
  }
  return st;
}

// The 16-bit forms: float lags, then nearest-even, scaleFactor, saturation.
template <Norm M, class A = CorrLib>
OlkStatus auto_run_16s(const Olk16s* src, int srcLen, Olk16s* dst, int dstLen, int sf) noexcept {
  const std::int64_t n = std::min(srcLen, dstLen);
  const std::int64_t fl = M == Norm::B ? 2 * n + 3 : n;
  auto* F = static_cast<float*>(A::take(4 * fl));
  if (F == nullptr) {
    if (M == Norm::None) zero_n(dst + n, std::int64_t{dstLen} - n);
    return olkStatusNotEnoughMemory;
  }
  const OlkStatus st = auto_lags<Olk16s, A>(src, srcLen, F, n);
  if (M == Norm::None || st >= 0) {
    if (M == Norm::A && st >= 0) scale_parts(F, n, 1.0f / static_cast<float>(srcLen));
    if (M == Norm::B && st >= 0) {
      float* D = F + ((n + 3) & ~std::int64_t{3});
      fill_divisors(D, srcLen, n, 1);
      divide_parts(D, F, n);
    }
    to_16s(F, dst, n, sf);
    zero_n(dst + n, std::int64_t{dstLen} - n);
  }
  A::release(F);
  return st;
}

// ---- cross-correlation ----

template <class S> struct CrossForm;
template <> struct CrossForm<Olk32f> { using T = Olk32f; static constexpr int kThr = 383; };
template <> struct CrossForm<Olk64f> { using T = Olk64f; static constexpr int kThr = 511; };
template <> struct CrossForm<Olk32fc> { using T = Olk32fc; static constexpr int kThr = 255; };
template <> struct CrossForm<Olk64fc> { using T = Olk64fc; static constexpr int kThr = 511; };
template <> struct CrossForm<Olk16s> { using T = Olk32f; static constexpr int kThr = 383; };

// count outputs from index `offset` of the whole correlation (index i = lag i - (l1 - 1)).
template <class S, class A = CorrLib>
OlkStatus cross_fft(const S* p1, std::int64_t l1, const S* p2, std::int64_t l2, S* dst, std::int64_t count,
                    std::int64_t offset, int sf) noexcept {
  using T = typename CrossForm<S>::T;
  FftCall<T, A> f;
  OlkStatus st = f.open(order_at_least(l1 + l2 - 1, 1), 2);
  if (st != 0) return st;
  const std::int64_t N = f.N;
  T* a = f.data;
  T* b = a + N;
  load_src(p1, a, l1);
  zero_n(a + l1, N - l1);
  st = A::fwd(a, f.spec, f.work);
  if (st < 0) return st;
  zero_n(b, l1 - 1);
  load_src(p2, b + l1 - 1, l2);
  zero_n(b + l1 - 1 + l2, N - (l1 - 1 + l2));
  st = A::fwd(b, f.spec, f.work);
  if (st < 0) return st;
  if constexpr (kComplex<T>) {
    A::conj_i(a, static_cast<int>(N));
    A::mul_i(b, a, static_cast<int>(N));
  } else {
    A::mul_pack_conj(b, a, static_cast<int>(N));
  }
  st = A::inv(a, f.spec, f.work);
  if (st < 0) return st;
  if constexpr (std::is_same_v<S, Olk16s>) to_16s(a + offset, dst, count, sf);
  else copy_n(a + offset, dst, count);
  return olkStatusNoError;
}

// The direct walk over the window [k, k + E): rising, full or reversed full, falling.
template <class S>
void cross_direct(const S* p1, std::int64_t l1, const S* p2, std::int64_t l2, typename XRule<S>::R* d,
                  std::int64_t k, std::int64_t E) noexcept {
  const std::int64_t riseEnd = std::min<std::int64_t>(0, l2 - l1);
  if (E > 0 && k < riseEnd) {
    const std::int64_t c = std::min(E, riseEnd - k), kL = k + c - 1;
    x_kernel<S>(XKind::Incr, p1 - kL, p2, l1 + kL, d + c - 1, c);
    d += c, k += c, E -= c;
  }
  if (E > 0 && l1 <= l2 && k < l2 - l1) {
    const std::int64_t c = std::min(E, l2 - l1 - k);
    x_kernel<S>(XKind::Full, p2 + k, p1, l1, d, c);
    d += c, k += c, E -= c;
  } else if (E > 0 && l1 > l2 && k < 0) {
    const std::int64_t c = std::min(E, -k);
    x_kernel<S>(XKind::FullRev, p1 - k, p2, l2, d, c);
    d += c, k += c, E -= c;
  }
  if (E > 0) x_kernel<S>(XKind::Decr, p2 + k, p1, l2 - k, d, E);
}

template <class S, class A = CorrLib>
OlkStatus cross_run(const S* p1, int len1, const S* p2, int len2, S* dst, int dstLen, int lowLag, int sf) noexcept {
  const std::int64_t l1 = len1, l2 = len2;
  std::int64_t k = lowLag, E = dstLen;
  const std::int64_t z = 1 - l1 - k;
  if (z > 0) {
    zero_n(dst, std::min(z, E));
    if (z >= E) return olkStatusNoError;
    dst += z, E -= z, k = 1 - l1;
  }
  const std::int64_t t = std::max<std::int64_t>(0, l2 - k);
  if (E > t) zero_n(dst + t, E - t);
  if (t == 0) return olkStatusNoError;
  E = std::min(E, t);
  const std::int64_t minLen = std::min(l1, l2), maxLen = std::max(l1, l2);
  // trunc(q) > thr, compared in single precision as q >= thr + 1 (q is never negative).
  const float q = static_cast<float>(static_cast<float>(E) * static_cast<float>(minLen)) / static_cast<float>(maxLen);
  if (q >= static_cast<float>(CrossForm<S>::kThr + 1)) return cross_fft<S, A>(p1, l1, p2, l2, dst, E, k + l1 - 1, sf);
  if constexpr (std::is_same_v<S, Olk16s>) {
    auto* F = static_cast<float*>(A::take(4 * E));
    if (F == nullptr) return olkStatusNotEnoughMemory;
    cross_direct<S>(p1, l1, p2, l2, F, k, E);
    to_16s(F, dst, E, sf);
    A::release(F);
  } else {
    cross_direct<S>(p1, l1, p2, l2, dst, k, E);
  }
  return olkStatusNoError;
}

}  // namespace olks::corr
