// IIR states and filtering with double-precision taps, for double, single, 32-bit and 16-bit data, real
// and complex. Internal.
//
// One layout: the 48-byte header (32-bit offsets), the normalised taps (b/a0, then a1..aN/a0; five per
// section), the delay line (N + 1 elements, the last always zero; two per section). Taps are products
// with the reciprocal of a0, formed on the x87 with 53-bit precision and its wide exponent range (so a
// subnormal real a0, or a complex a0 whose squared magnitude leaves the double range, still gives
// finite taps) and rounded to double when stored. Filtering runs in SSE2 double: transposed direct
// form II, two samples per pass from order 2 (the delay line after the first sample never formed),
// each a*y subtracted as the addition of a*(-y). Outputs: double; single precision by the MXCSR
// rounding; integers v = y 2^-sf, above MAX gives MAX, from MIN up rounded by the MXCSR mode, below MIN
// and NaN give MIN.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <emmintrin.h>

#include <olks/core.h>
#include <olks/iir.h>

#include "core/detail/fpenv.hpp"
#include "iir/iir_lanes.hpp"
#include "iir/iir_state_kernels.hpp"

namespace olks::iir {

struct Cd { double r, i; };
inline Cd operator+(Cd a, Cd b) noexcept { return {a.r + b.r, a.i + b.i}; }
inline Cd operator-(Cd a) noexcept { return {-a.r, -a.i}; }
inline Cd operator*(Cd p, Cd q) noexcept { return {p.r * q.r - p.i * q.i, p.r * q.i + p.i * q.r}; }

template <class T> constexpr bool is_cd = std::is_same_v<T, Cd>;

// ---- layout -----------------------------------------------------------------------------------------

inline Layout layout64(bool cplx, bool bq, std::int64_t n) noexcept {
  Layout l;
  const std::int64_t e = cplx ? 16 : 8;
  const std::int64_t taps = bq ? 5 * n * e : (2 * n + 1) * e, dly = bq ? 2 * n * e : (n + 1) * e;
  if (!cplx && !bq) l.size = ((8 * n + 23) & ~std::int64_t{15}) + ((16 * n + 23) & ~std::int64_t{15}) + 64;
  else if (cplx && !bq) l.size = 48 * n + 96;
  else if (!cplx) l.size = ((40 * n + 15) & ~std::int64_t{15}) + 16 * n + 64;
  else l.size = 112 * n + 64;
  if (l.size > kMaxStateBytes) return l;
  l.taps = sizeof(Header);
  l.dly = static_cast<std::uint32_t>(sizeof(Header) + up16(taps));
  l.end = l.dly + dly;
  return l;
}

// ---- normalisation on the x87 -----------------------------------------------------------------------

// The reciprocal of a0 and the products with it, in x87 registers under 53-bit precision.
struct Recip {
  long double r = 0, i = 0;
  explicit Recip(double a0) noexcept { r = 1.0L / detail::after_control_word(a0); }
  explicit Recip(Olk64fc a0) noexcept {
    const long double ar = detail::after_control_word(a0.re), ai = detail::after_control_word(a0.im);
    const long double q = 1.0L / (ar * ar + ai * ai);
    r = ar * q;
    i = -ai * q;
  }
  double operator()(double v) const noexcept { return static_cast<double>(detail::after_control_word(v) * r); }
  Olk64fc operator()(Olk64fc v) const noexcept {
    const long double vr = detail::after_control_word(v.re), vi = detail::after_control_word(v.im);
    return {static_cast<double>(vr * r - vi * i), static_cast<double>(vi * r + vr * i)};
  }
};

template <class Tap>
inline OlkStatus ownsIIRSetTaps_64(const Tap* pTaps, Header* h) noexcept {
  const std::int64_t n = h->dly_len;
  if (zero_or_nan(load_at(pTaps, n + 1))) return olkStatusDivideByZero;
  Tap* t = area<Tap>(h, h->taps);
  detail::X87Precision53 scope;
  const Recip c(load_at(pTaps, n + 1));
  t[0] = c(load_at(pTaps, 0));
  for (std::int64_t k = 1; k <= n; ++k) { t[k] = c(load_at(pTaps, k)); t[n + k] = c(load_at(pTaps, n + 1 + k)); }
  return olkStatusNoError;
}

// Every section is checked before any is stored: a rejected set leaves the state unchanged.
template <class Tap>
inline OlkStatus ownsIIRSetTaps_BiQuad_64(const Tap* pTaps, Header* h) noexcept {
  const std::int64_t m = h->num_bq;
  if (!sections_valid(pTaps, m)) return olkStatusDivideByZero;
  Tap* t = area<Tap>(h, h->taps);
  detail::X87Precision53 scope;
  for (std::int64_t s = 0; s < m; ++s) {
    const Tap* q = pTaps + 6 * s;
    const Recip c(load_at(q, 3));
    const int src[5] = {0, 1, 2, 4, 5};
    for (int k = 0; k < 5; ++k) t[5 * s + k] = c(load_at(q, src[k]));
  }
  return olkStatusNoError;
}

// The layout and the taps of the double-precision tap types (the state construction is that of
// iir_state_kernels.hpp).
template <class Tap> requires std::is_same_v<Tap, Olk64f> || std::is_same_v<Tap, Olk64fc>
struct tap_traits<Tap> {
  static Layout layout(Shape s, std::int64_t n, int) noexcept { return layout64(is_cplx(s), is_bq(s), n); }
  static OlkStatus set_taps(const Tap* t, Header* h) noexcept { return h->num_bq ? ownsIIRSetTaps_BiQuad_64(t, h) : ownsIIRSetTaps_64(t, h); }
};

// ---- data conversions ------------------------------------------------------------------------------

inline double in64(Olk64f x) noexcept { return x; }
inline double in64(Olk32f x) noexcept { return x; }
inline double in64(Olk32s x) noexcept { return x; }
inline double in64(Olk16s x) noexcept { return x; }
template <class C>
inline Cd in64(const C& x) noexcept requires requires { x.re; } { return {in64(x.re), in64(x.im)}; }
inline Cd in64(const Cd& x) noexcept { return x; }

// 2^-sf exactly for -127..127; beyond, the exact power applied through ldexp (nonzero values saturate
// or vanish).
struct Scale64 {
  double f = 1.0;
  int beyond = 0;
  explicit Scale64(int sf) noexcept {
    if (sf >= -127 && sf <= 127) f = std::ldexp(1.0, -sf);
    else beyond = sf < 0 ? 2200 : -2200;
  }
  double operator()(double y) const noexcept { return beyond ? std::ldexp(y, beyond) : y * f; }
};

template <class I>
inline I sat_round(double v) noexcept {
  constexpr double hi = static_cast<double>(std::numeric_limits<I>::max()), lo = static_cast<double>(std::numeric_limits<I>::min());
  if (v > hi) return std::numeric_limits<I>::max();
  if (v >= lo) return static_cast<I>(_mm_cvtsd_si32(_mm_set_sd(v)));   // the MXCSR rounding
  return std::numeric_limits<I>::min();                                // below MIN, or NaN
}

// Output of one data type from the double value y.
template <class D> struct Out64;
template <> struct Out64<Olk64f> { Olk64f operator()(double y) const noexcept { return y; } };
template <> struct Out64<Olk32f> { Olk32f operator()(double y) const noexcept { return static_cast<float>(y); } };
template <> struct Out64<Olk32s> { Scale64 s; Olk32s operator()(double y) const noexcept { return sat_round<Olk32s>(s(y)); } };
template <> struct Out64<Olk16s> { Scale64 s; Olk16s operator()(double y) const noexcept { return sat_round<Olk16s>(s(y)); } };
template <class D> requires detail::is_complex_v<D> struct Out64<D> {
  Out64<detail::part_t<D>> p;
  D operator()(Cd y) const noexcept { return {p(y.r), p(y.i)}; }
};

template <class D> using Val64 = std::conditional_t<detail::is_complex_v<D>, Cd, double>;
template <class D> using Tap64 = std::conditional_t<detail::is_complex_v<D>, Olk64fc, Olk64f>;

template <class T> inline T* taps64(Header* h) noexcept { return area<T>(h, h->taps); }
template <class T> inline T* dly64(Header* h) noexcept { return area<T>(h, h->dly); }

// ---- recurrences ------------------------------------------------------------------------------------

// na(k) is -a[k]: (-a) * y is a * (-y) exactly, in every rounding mode.
template <class T, class NA>
inline T one_step(T x, const T* b, const NA& na, T* d, int n) noexcept {
  if (n == 0) return b[0] * x;
  const T y = b[0] * x + d[0];
  for (int k = 0; k < n; ++k) d[k] = (b[k + 1] * x + na(k + 1) * y) + d[k + 1];
  return y;
}

// Two samples for order 2 and up; d[N] is the zero element.
template <class T, class NA>
inline void two_step(T x0, T x1, const T* b, const NA& na, T* d, int n, T& y0, T& y1) noexcept {
  y0 = b[0] * x0 + d[0];
  const T t = (b[1] * x0 + d[1]) + na(1) * y0;
  y1 = b[0] * x1 + t;
  for (int k = 0; k < n - 1; ++k) d[k] = ((((b[k + 1] * x1 + na(k + 1) * y1) + b[k + 2] * x0) + na(k + 2) * y0) + d[k + 2]);
  d[n - 1] = b[n] * x1 + na(n) * y1;
}

template <class T>
inline T bq_step(T x, const T* t, T* d, int m) noexcept {
  for (int s = 0; s < m; ++s, t += 5, d += 2) {
    const T y = t[0] * x + d[0];
    const T ny = -y;
    d[0] = (t[1] * x + d[1]) + t[3] * ny;
    d[1] = t[2] * x + t[4] * ny;
    x = y;
  }
  return x;
}

// The delay line is copied into a local array for the call when the order is a small constant, so
// the recursion keeps it in registers; the values are those of the state-held form.
template <int NF, class D, class Out>
inline void block_arb64_n(const D* pSrc, D* pDst, int len, Header* h, int nd, const Out& out) noexcept {
  using T = Val64<D>;
  const int n = NF > 0 ? NF : nd;
  const T* b = taps64<T>(h);
  const T* a = b + n;
  T* ds = dly64<T>(h);
  T local[NF > 0 ? NF + 1 : 1], neg[NF > 0 ? NF + 1 : 1];
  T* d = ds;
  if constexpr (NF > 0) {
    for (int k = 0; k <= NF; ++k) local[k] = ds[k];
    for (int k = 1; k <= NF; ++k) neg[k] = -a[k];
    d = local;
  }
  const auto na = [&](int k) -> T {
    if constexpr (NF > 0) return neg[k];
    else return -a[k];
  };
  int i = 0;
  if (n >= 2) {
    for (; i + 2 <= len; i += 2) {
      T y0, y1;
      two_step(in64(load_at(pSrc, i)), in64(load_at(pSrc, i + 1)), b, na, d, n, y0, y1);
      store_at(pDst, i, out(y0));
      store_at(pDst, i + 1, out(y1));
    }
  }
  for (; i < len; ++i) store_at(pDst, i, out(one_step(in64(load_at(pSrc, i)), b, na, d, n)));
  if constexpr (NF > 0) {
    for (int k = 0; k < NF; ++k) ds[k] = local[k];
  }
}

template <class D, class Out>
inline void block_arb64(const D* pSrc, D* pDst, int len, Header* h, const Out& out) noexcept {
  const int n = static_cast<int>(h->dly_len);
  switch (n) {
    case 1: return block_arb64_n<1>(pSrc, pDst, len, h, n, out);
    case 2: return block_arb64_n<2>(pSrc, pDst, len, h, n, out);
    case 3: return block_arb64_n<3>(pSrc, pDst, len, h, n, out);
    case 4: return block_arb64_n<4>(pSrc, pDst, len, h, n, out);
    case 5: return block_arb64_n<5>(pSrc, pDst, len, h, n, out);
    case 6: return block_arb64_n<6>(pSrc, pDst, len, h, n, out);
    case 7: return block_arb64_n<7>(pSrc, pDst, len, h, n, out);
    case 8: return block_arb64_n<8>(pSrc, pDst, len, h, n, out);
    default: return block_arb64_n<0>(pSrc, pDst, len, h, n, out);
  }
}

// K sections over n values from in to out (which may be the same), their delay elements held locally.
// (-a) * y is a * (-y) exactly, in every rounding mode, and keeps the negation off the recursion.
template <int K, class T, class X>
inline void bq_pass64(const X* in, T* out, int n, const T* t, T* ds) noexcept {
  T d[K][2], na[K][2];
  for (int s = 0; s < K; ++s) {
    d[s][0] = ds[2 * s]; d[s][1] = ds[2 * s + 1];
    na[s][0] = -t[5 * s + 3]; na[s][1] = -t[5 * s + 4];
  }
  for (int i = 0; i < n; ++i) {
    T x = in64(load_at(in, i));
    for (int s = 0; s < K; ++s) {
      const T* q = t + 5 * s;
      const T y = q[0] * x + d[s][0];
      d[s][0] = (q[1] * x + d[s][1]) + na[s][0] * y;
      d[s][1] = q[2] * x + na[s][1] * y;
      x = y;
    }
    store_at(out, i, x);
  }
  for (int s = 0; s < K; ++s) { ds[2 * s] = d[s][0]; ds[2 * s + 1] = d[s][1]; }
}

template <class X, class T>
inline void bq_passes64(const X* in, T* out, int n, const T* t, T* d, int m) noexcept {
  for (int s0 = 0; s0 < m; s0 += 4) {
    const auto run = [&](const auto* src) {
      switch (m - s0) {
        case 1: bq_pass64<1>(src, out, n, t + 5 * s0, d + 2 * s0); break;
        case 2: bq_pass64<2>(src, out, n, t + 5 * s0, d + 2 * s0); break;
        case 3: bq_pass64<3>(src, out, n, t + 5 * s0, d + 2 * s0); break;
        default: bq_pass64<4>(src, out, n, t + 5 * s0, d + 2 * s0); break;
      }
    };
    if (s0 == 0) run(in);
    else run(static_cast<const T*>(out));
  }
}

// The cascade, up to four sections per pass (each section sees the same values in the same order as
// sample by sample through the whole cascade): double data straight in the destination, other data
// in runs of 256 double values.
template <class D, class Out>
inline void block_bq64(const D* pSrc, D* pDst, int len, Header* h, const Out& out) noexcept {
  using T = Val64<D>;
  const int m = static_cast<int>(h->num_bq);
  const T* t = taps64<T>(h);
  T* d = dly64<T>(h);
  if constexpr (std::is_same_v<D, Olk64f>) {
    bq_passes64(pSrc, pDst, len, t, d, m);
  } else if constexpr (std::is_same_v<D, Olk64fc>) {
    bq_passes64(reinterpret_cast<const Cd*>(pSrc), reinterpret_cast<Cd*>(pDst), len, t, d, m);
  } else {
    constexpr int kRun = 256;
    T v[kRun];
    for (int off = 0; off < len; off += kRun) {
      const int n = len - off < kRun ? len - off : kRun;
      bq_passes64(pSrc + off, v, n, t, d, m);
      for (int i = 0; i < n; ++i) store_at(pDst, off + i, out(v[i]));
    }
  }
}

// Order 0 with single-precision data: double b0 for the head, the tail and any overlap or in place;
// single-precision products with b0 rounded to single in blocks of 8 where the vectors do not overlap,
// the destination is 4-byte aligned and 8 or more elements follow the head that aligns it.
template <Path P>
inline void gain_32f(const Olk32f* pSrc, Olk32f* pDst, int len, double b0) noexcept {
  const auto s = reinterpret_cast<std::uintptr_t>(pSrc), d = reinterpret_cast<std::uintptr_t>(pDst);
  const std::uintptr_t bytes = 4 * static_cast<std::uintptr_t>(len);
  int i = 0, mid_end = 0;
  if ((s >= d + bytes || d >= s + bytes) && d % 4 == 0) {
    const int head = static_cast<int>((16 - d % 16) % 16 / 4);
    if (len - head >= 8) { i = head; mid_end = head + (len - head) / 8 * 8; }
  }
  for (int k = 0; k < i; ++k) store_at(pDst, k, static_cast<float>(b0 * load_at(pSrc, k)));
  const float bf = static_cast<float>(b0);
  if constexpr (P == Path::Simd) {
    using L = Quad<P>;
    const auto v = L::set1(bf);
    for (; i < mid_end; i += 4) L::store(pDst + i, L::mul(L::load(pSrc + i), v));
  } else {
    for (; i < mid_end; ++i) store_at(pDst, i, load_at(pSrc, i) * bf);
  }
  for (; i < len; ++i) store_at(pDst, i, static_cast<float>(b0 * load_at(pSrc, i)));
}

}  // namespace olks::iir
