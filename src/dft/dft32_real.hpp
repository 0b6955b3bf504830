// Mixed radix for real data of odd length: every sub-transform is kept as the packed half spectrum of a
// real sequence (L floats: X(0), Re X(1), Im X(1), …, Re X((L-1)/2), Im X((L-1)/2)), so the passes
// compute only the frequencies 0 … (m-1)/2 of each sub-spectrum and fill the upper half of the longer
// spectrum from conjugates. Forward: a decimation in time (innermost kernels, then the passes from the
// last record to record 0); inverse: a decimation in frequency (passes from record 0, then the innermost
// kernels scatter the real result through the digit table). Only odd radices occur. Unnormalised.
#pragma once

#include <cstdint>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"
#include "dft/dft32_mixed.hpp"
#include "dft/dft32_plan.hpp"

namespace olks::dft32 {

inline C pk_get(const float* P, Idx q) noexcept { return q == 0 ? C{P[0], 0.0f} : C{P[2 * q - 1], P[2 * q]}; }
inline void pk_put(float* P, Idx q, C v) noexcept {
  if (q == 0) {
    P[0] = v.re;
  } else {
    P[2 * q - 1] = v.re;
    P[2 * q] = v.im;
  }
}

// ---- innermost kernels -------------------------------------------------------------------------------
// Forward: real x(n) at b + j·s + n·r·s, packed spectrum of length M at (g·r + j)·M.
template <int M>
inline void prime_small_fwd_r(const float* src, Idx s, float* dst, int r, int count, const std::int32_t* digit) noexcept {
  for (int g = 0; g < count; ++g) {
    const Idx b = digit ? digit[g] : 0;
    for (int j = 0; j < r; ++j) {
      const float* x = src + b + j * s;
      const Idx st = r * s;
      float* y = dst + (static_cast<Idx>(g) * r + j) * M;
      if constexpr (M == 3) {
        const float x0 = x[0], x1 = x[st], x2 = x[2 * st];
        const float S = x1 + x2;
        y[0] = x0 + S;
        y[1] = x0 + kC3 * S;
        y[2] = kS3 * (x1 - x2);
      } else {
        const float x0 = x[0], x1 = x[st], x2 = x[2 * st], x3 = x[3 * st], x4 = x[4 * st];
        const float S1 = x1 + x4, D1 = x1 - x4, S2 = x2 + x3, D2 = x2 - x3;
        y[0] = x0 + S1 + S2;
        y[1] = x0 + kC51 * S1 + kC52 * S2;
        y[2] = kS51 * D1 + kS52 * D2;
        y[3] = x0 + kC52 * S1 + kC51 * S2;
        y[4] = kS52 * D1 - kS51 * D2;
      }
    }
  }
}

// Inverse: packed spectra back to reals at the same scattered places.
template <int M>
inline void prime_small_inv_r(const float* src, Idx s, float* dst, int r, int count, const std::int32_t* digit) noexcept {
  for (int g = 0; g < count; ++g) {
    const Idx b = digit ? digit[g] : 0;
    for (int j = 0; j < r; ++j) {
      float* x = dst + b + j * s;
      const Idx st = r * s;
      const float* X = src + (static_cast<Idx>(g) * r + j) * M;
      if constexpr (M == 3) {
        const float A = X[1] + X[1], B = X[2] + X[2];
        const float T = X[0] + kC3 * A;
        x[0] = X[0] + A;
        x[st] = T + kS3 * B;
        x[2 * st] = T - kS3 * B;
      } else {
        const float A1 = X[1] + X[1], B1 = X[2] + X[2], A2 = X[3] + X[3], B2 = X[4] + X[4];
        const float T1 = X[0] + kC51 * A1 + kC52 * A2, T2 = X[0] + kC52 * A1 + kC51 * A2;
        const float U1 = kS51 * B1 + kS52 * B2, U2 = kS52 * B1 - kS51 * B2;
        x[0] = X[0] + A1 + A2;
        x[st] = T1 + U1;
        x[4 * st] = T1 - U1;
        x[2 * st] = T2 + U2;
        x[3 * st] = T2 - U2;
      }
    }
  }
}

// One group, odd m > 5, through symmetric pairs (two floats per pair in the scratch).
inline void prime_odd_fwd_r(const float* src, Idx s, float* dst, int m, int r, const C* tbl, float* scr) noexcept {
  const int h = (m + 1) / 2;
  for (int j = 0; j < r; ++j) {
    const float* x = src + j * s;
    const Idx st = r * s;
    float* y = dst + static_cast<Idx>(j) * m;
    float X0 = x[0];
    for (int p = 1; p < h; ++p) {
      const float u = x[p * st], v = x[(m - p) * st];
      scr[2 * (p - 1)] = u + v;
      scr[2 * (p - 1) + 1] = u - v;
      X0 += scr[2 * (p - 1)];
    }
    for (int q = 1; q < h; ++q) {
      float re = x[0], im = 0.0f;
      int t = 0;
      for (int p = 1; p < h; ++p) {
        t += q;
        if (t >= m) t -= m;
        re += scr[2 * (p - 1)] * tbl[t].re;
        im += scr[2 * (p - 1) + 1] * tbl[t].im;
      }
      y[2 * q - 1] = re;
      y[2 * q] = im;
    }
    y[0] = X0;
  }
}

inline void prime_odd_inv_r(const float* src, Idx s, float* dst, int m, int r, const C* tbl, float* scr) noexcept {
  const int h = (m + 1) / 2;
  for (int j = 0; j < r; ++j) {
    float* x = dst + j * s;
    const Idx st = r * s;
    const float* X = src + static_cast<Idx>(j) * m;
    float x0 = X[0];
    for (int q = 1; q < h; ++q) {
      scr[2 * (q - 1)] = X[2 * q - 1] + X[2 * q - 1];
      scr[2 * (q - 1) + 1] = X[2 * q] + X[2 * q];
      x0 += scr[2 * (q - 1)];
    }
    for (int n = 1; n < h; ++n) {
      float P = X[0], Q = 0.0f;
      int t = 0;
      for (int q = 1; q < h; ++q) {
        t += n;
        if (t >= m) t -= m;
        P += scr[2 * (q - 1)] * tbl[t].re;
        Q += scr[2 * (q - 1) + 1] * tbl[t].im;
      }
      x[n * st] = P + Q;
      x[(m - n) * st] = P - Q;
    }
    x[0] = x0;
  }
}

// ---- radix passes on packed spectra --------------------------------------------------------------------
// Complex positions q … q+3 (q >= 1) of a packed spectrum, and the same stored backwards: lane k to
// position top - k.
inline V4 pk_load4(const float* P, Idx q) noexcept { return load4(reinterpret_cast<const C*>(P + 2 * q - 1)); }
inline void pk_store4(float* P, Idx q, V4 v) noexcept { store4(reinterpret_cast<C*>(P + 2 * q - 1), v); }
inline V4 reverse(V4 v) noexcept {
  return {{_mm_shuffle_ps(v.re.v, v.re.v, _MM_SHUFFLE(0, 1, 2, 3))}, {_mm_shuffle_ps(v.im.v, v.im.v, _MM_SHUFFLE(0, 1, 2, 3))}};
}
inline V4 conj(V4 v) noexcept { return {v.re, -v.im}; }

// Forward: r packed spectra of length m (one after another) into one of length r·m. Positions
// 1 … (m-1)/2 go four at a time (the same operations per lane), the rest one by one.
template <int R, Path P = Path::Simd>
inline void radix_fwd_r(const float* src, float* dst, Idx m, int count, const C* W) noexcept {
  constexpr int half = (R - 1) / 2;
  constexpr Idx st = R - 1;
  const Idx hq = (m - 1) / 2;  // last position
  for (int g = 0; g < count; ++g) {
    const float* in = src + static_cast<Idx>(g) * R * m;
    float* out = dst + static_cast<Idx>(g) * R * m;
    Idx q = 0;
    const auto one = [&](Idx q) {
      C a[R], y[R];
      for (int j = 0; j < R; ++j) {
        const C x = pk_get(in + j * m, q);
        a[j] = (q == 0 || j == 0) ? x : twiddle<false>(x, W[tw_index(R, q, j)]);
      }
      bfly<R, false>(a, y);
      for (int p = 0; p <= half; ++p) pk_put(out, q + p * m, y[p]);
      if (q > 0)
        for (int p = half + 1; p < R; ++p) pk_put(out, (R - p) * m - q, C{y[p].re, -y[p].im});
    };
    one(q++);
    for (; P == Path::Simd && q + 3 <= hq; q += 4) {
      V4 a[R], y[R];
      a[0] = pk_load4(in, q);
      for (int j = 1; j < R; ++j) a[j] = twiddle<false>(pk_load4(in + j * m, q), gather4(W + tw_index(R, q, j), st));
      bfly<R, false>(a, y);
      for (int p = 0; p <= half; ++p) pk_store4(out, q + p * m, y[p]);
      for (int p = half + 1; p < R; ++p) pk_store4(out, (R - p) * m - q - 3, reverse(conj(y[p])));
    }
    for (; q <= hq; ++q) one(q);
  }
}

// Inverse: one packed spectrum of length r·m into r of length m.
template <int R, Path P = Path::Simd>
inline void radix_inv_r(const float* src, float* dst, Idx m, int count, const C* W) noexcept {
  constexpr int half = (R - 1) / 2;
  constexpr Idx st = R - 1;
  const Idx L = R * m, hq = (m - 1) / 2;
  for (int g = 0; g < count; ++g) {
    const float* in = src + static_cast<Idx>(g) * L;
    float* out = dst + static_cast<Idx>(g) * L;
    const auto one = [&](Idx q) {
      C a[R], y[R];
      for (int p = 0; p < R; ++p) {
        if (p <= half) a[p] = pk_get(in, q + p * m);
        else {
          const C x = pk_get(in, (R - p) * m - q);
          a[p] = {x.re, -x.im};
        }
      }
      bfly<R, true>(a, y);
      for (int j = 0; j < R; ++j)
        pk_put(out + j * m, q, (q == 0 || j == 0) ? y[j] : twiddle<true>(y[j], W[tw_index(R, q, j)]));
    };
    Idx q = 0;
    one(q++);
    for (; P == Path::Simd && q + 3 <= hq; q += 4) {
      V4 a[R], y[R];
      for (int p = 0; p <= half; ++p) a[p] = pk_load4(in, q + p * m);
      for (int p = half + 1; p < R; ++p) a[p] = conj(reverse(pk_load4(in, (R - p) * m - q - 3)));
      bfly<R, true>(a, y);
      pk_store4(out, q, y[0]);
      for (int j = 1; j < R; ++j) pk_store4(out + j * m, q, twiddle<true>(y[j], gather4(W + tw_index(R, q, j), st)));
    }
    for (; q <= hq; ++q) one(q);
  }
}

// One group of an odd radix r > 5 (the complex butterfly needs four floats per pair of scratch).
inline void radix_odd_fwd_r(const float* in, float* out, int r, Idx m, const C* tbl, const C* W, float* scr) noexcept {
  const int half = (r - 1) / 2;
  for (Idx q = 0; 2 * q < m; ++q) {
    bfly_odd<false>(
        r,
        [&](int j) {
          const C x = pk_get(in + j * m, q);
          return (q == 0 || j == 0) ? x : twiddle<false>(x, W[r * q + j]);
        },
        [&](int p, C v) {
          if (p <= half) pk_put(out, q + p * m, v);
          else if (q > 0) pk_put(out, (r - p) * m - q, C{v.re, -v.im});
        },
        tbl, scr);
  }
}

inline void radix_odd_inv_r(const float* in, float* out, int r, Idx m, const C* tbl, const C* W, float* scr) noexcept {
  const Idx L = r * m;
  for (Idx q = 0; 2 * q < m; ++q) {
    bfly_odd<true>(
        r,
        [&](int p) {
          const Idx pos = q + p * m;
          if (2 * pos < L) return pk_get(in, pos);
          const C x = pk_get(in, (r - p) * m - q);
          return C{x.re, -x.im};
        },
        [&](int j, C v) { pk_put(out + j * m, q, (q == 0 || j == 0) ? v : twiddle<true>(v, W[r * q + j])); },
        tbl, scr);
  }
}

// ---- drivers ------------------------------------------------------------------------------------------
template <class Spec, Path Pa = Path::Simd>
struct MixedReal : Mixed<Spec> {
  using Mixed<Spec>::s;
  using Mixed<Spec>::K;
  using Mixed<Spec>::L;
  using Mixed<Spec>::tw;
  using Mixed<Spec>::rt;
  const std::int32_t* digit() const noexcept { return as<const std::int32_t>(s->permTable); }
  int P(int k) const noexcept { return s->factors[k].block; }

  template <bool Inv>
  void innermost(const float* src, float* dst, int groups, const std::int32_t* dg, float* scr) const noexcept {
    const auto& f = s->factors[K];
    const int m = f.remain, r = f.radix;
    const Idx st = f.before;
    if constexpr (!Inv) {
      if (m == 3) prime_small_fwd_r<3>(src, st, dst, r, groups, dg);
      else if (m == 5) prime_small_fwd_r<5>(src, st, dst, r, groups, dg);
      else
        for (int g = 0; g < groups; ++g) prime_odd_fwd_r(src + (dg ? dg[g] : 0), st, dst + g * L(K), m, r, rt(K + 1), scr);
    } else {
      if (m == 3) prime_small_inv_r<3>(src, st, dst, r, groups, dg);
      else if (m == 5) prime_small_inv_r<5>(src, st, dst, r, groups, dg);
      else
        for (int g = 0; g < groups; ++g) prime_odd_inv_r(src + g * L(K), st, dst + (dg ? dg[g] : 0), m, r, rt(K + 1), scr);
    }
  }

  template <bool Inv>
  void pass(int k, const float* src, float* dst, int groups, float* scr) const noexcept {
    const auto& f = s->factors[k];
    const Idx m = f.remain;
    if (f.radix == 3) Inv ? radix_inv_r<3, Pa>(src, dst, m, groups, tw(k)) : radix_fwd_r<3, Pa>(src, dst, m, groups, tw(k));
    else if (f.radix == 5) Inv ? radix_inv_r<5, Pa>(src, dst, m, groups, tw(k)) : radix_fwd_r<5, Pa>(src, dst, m, groups, tw(k));
    else
      for (int g = 0; g < groups; ++g) {
        const Idx o = g * L(k);
        if constexpr (Inv) radix_odd_inv_r(src + o, dst + o, f.radix, m, rt(k), tw(k), scr);
        else radix_odd_fwd_r(src + o, dst + o, f.radix, m, rt(k), tw(k), scr);
      }
  }

  // Forward chain of records K … k: innermost into a, passes alternating a -> b -> a …, the pass of
  // record k writing last.
  void chain_fwd(int k, const float* src, float* a, float* b, float* last, float* scr) const noexcept {
    innermost<false>(src, a, P(K), digit(), scr);
    float* cur = a;
    float* oth = b;
    for (int j = K; j >= k; --j) {
      float* out = j == k ? last : oth;
      pass<false>(j, cur, out, P(j), scr);
      oth = cur;
      cur = out;
    }
  }

  void step_fwd(int k, const float* src, float* out, float* work) const noexcept {
    float* scr = work + L(k);
    if (L(k) <= kIterMax && k < K) {
      if ((K - k) % 2 == 0) chain_fwd(k, src, work, out, out, scr);
      else chain_fwd(k, src, out, work, out, scr);
      return;
    }
    const auto& f = s->factors[k];
    if (k == K) innermost<false>(src, work, 1, nullptr, scr);
    else
      for (int j = 0; j < f.radix; ++j) step_fwd(k + 1, src + j * static_cast<Idx>(f.before), work + j * static_cast<Idx>(f.remain), work + L(k));
    pass<false>(k, work, out, 1, scr);
  }

  void fwd(const float* src, float* dst, float* buf) const noexcept {
    const Idx N = L(0);
    if (N <= kIterMax && K > 0) {
      if (K % 2 == 0) chain_fwd(0, src, buf, dst, dst, buf + N);
      else if (src != dst) chain_fwd(0, src, dst, buf, dst, buf + N);
      else chain_fwd(0, src, buf + N, buf, dst, buf + 2 * N);
      return;
    }
    const auto& f = s->factors[0];
    if (K == 0) innermost<false>(src, buf, 1, nullptr, buf + N);
    else
      for (int j = 0; j < f.radix; ++j) step_fwd(1, src + j, buf + j * static_cast<Idx>(f.remain), buf + N);
    pass<false>(0, buf, dst, 1, buf + N);
  }

  // Inverse chain of records k … K from in, alternating a, b with the pass of record K writing a;
  // then the innermost kernels scatter to out.
  void chain_inv(int k, const float* in, float* a, float* b, float* out, float* scr) const noexcept {
    const float* cur = in;
    for (int j = k; j <= K; ++j) {
      float* o = ((K - j) % 2 == 0) ? a : b;
      pass<true>(j, cur, o, P(j), scr);
      cur = o;
    }
    innermost<true>(a, out, P(K), digit(), scr);
  }

  void step_inv(int k, float* in, float* out, float* work) const noexcept {
    float* scr = work + L(k);
    if (L(k) <= kIterMax && k < K) {
      chain_inv(k, in, ((K - k) % 2 == 0) ? work : in, ((K - k) % 2 == 0) ? in : work, out, scr);
      return;
    }
    const auto& f = s->factors[k];
    pass<true>(k, in, work, 1, scr);
    if (k == K) innermost<true>(work, out, 1, nullptr, scr);
    else
      for (int j = 0; j < f.radix; ++j) step_inv(k + 1, work + j * static_cast<Idx>(f.remain), out + j * static_cast<Idx>(f.before), work + L(k));
  }

  void inv(const float* src, float* dst, float* buf) const noexcept {
    const Idx N = L(0);
    if (N <= kIterMax && K > 0) {
      if (K % 2 == 1 && src == dst) chain_inv(0, src, buf, buf + N, dst, buf + 2 * N);
      else chain_inv(0, src, buf, dst, dst, buf + N);
      return;
    }
    const auto& f = s->factors[0];
    pass<true>(0, src, buf, 1, buf + N);
    if (K == 0) innermost<true>(buf, dst, 1, nullptr, buf + N);
    else
      for (int j = 0; j < f.radix; ++j) step_inv(1, buf + j * static_cast<Idx>(f.remain), dst + j, buf + N);
  }
};

template <class Spec, Path Pa = Path::Simd>
inline void ownsDFTMixedFwd_RToPerm(const Spec* s, const float* src, float* dst, std::uint8_t* buf) noexcept {
  MixedReal<Spec, Pa>{{s, s->lastFactor}}.fwd(src, dst, reinterpret_cast<float*>(buf));
}
template <class Spec, Path Pa = Path::Simd>
inline void ownsDFTMixedInv_PermToR(const Spec* s, const float* src, float* dst, std::uint8_t* buf) noexcept {
  MixedReal<Spec, Pa>{{s, s->lastFactor}}.inv(src, dst, reinterpret_cast<float*>(buf));
}

}  // namespace olks::dft32
