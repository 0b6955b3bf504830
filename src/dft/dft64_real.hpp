// Double-precision real DFT on the mixed-radix plan: odd lengths by a real-data algorithm whose every
// intermediate is a packed half spectrum, and the recombination that turns the N/2-point complex
// transform of an even-length signal (samples read in pairs) into its Perm spectrum, with its inverse.
//
// Packed block of odd length M: Y_0, Re Y_1, Im Y_1, ..., Re Y_h, Im Y_h (h = (M-1)/2). Forward real
// prime pass (constants of dft64_kernels.hpp): q = 3: Y_0 = x0 + (x1 + x2), Re Y_1 = x0 - 0.5*(x1 + x2),
// Im Y_1 = -s3*(x1 - x2); q = 5: Y_0 = x0 + S1 + S2, Re Y_1 = x0 + c1*S1 + c2*S2, Im Y_1 = -s1*D1 - s2*D2,
// Re Y_2 = x0 + c2*S1 + c1*S2, Im Y_2 = -s2*D1 + s1*D2 (S1, D1 = x1 +- x4; S2, D2 = x2 +- x3); above 5 the
// pair sums with the q-point table. A twiddle pass of radix r combines r packed blocks of L: column 0
// from the real values Z_n[0] by the same real rule, columns j = 1..(L-1)/2 by the complex butterfly on
// Z_n[j]*w(j, n), y_k stored as Y_(j+kL) for k <= (r-1)/2 and conj(y_k) as Y_((r-k)L-j) above. Inverse
// passes are the transposes; their real rule is x_n = Y_0 + 2*sum(Re Y_k cos - Im Y_k sin), from the
// doubled values (q = 3: m = Y_0 - 0.5*(2 Re Y_1), t = s3*(2 Im Y_1), x1 = m - t, x2 = m + t). Forward
// then inverse gives N times the input. The passes cannot run in place: results alternate between two
// arrays, the last pass writing the destination.
//
// Recombination (M = N/2 points Z, forward table A_k = (0.5 cos, 0.5 - 0.5 sin), inverse table B_k =
// the twiddles, k < (N+3)/4): forward X_0, X_(N/2) = Re Z_0 +- Im Z_0; for 2k < M, a = Z_k, b = Z_(M-k):
// t = (Re a - Re b)*Im A + (Im a + Im b)*Re A, u = (Im a + Im b)*Im A - (Re a - Re b)*Re A,
// X_k = (Re b + t, u - Im b), X_(M-k) = (Re a - t, u - Im a); even M: X_(M/2) = conj(Z_(M/2)). Inverse:
// Out_0 = (X_0 + X_(N/2), X_0 - X_(N/2)); p = (Re a - Re b)*Im B - (Im a + Im b)*Re B,
// u = (Re a - Re b)*Re B + (Im a + Im b)*Im B, Out_k = ((Re a + Re b) + p, (Im a - Im b) + u),
// Out_(M-k) = ((Re a + Re b) - p, u - (Im a - Im b)); even M: Out_(M/2) = (2 Re X, -2 Im X).
#pragma once

#include <utility>

#include "dft/dft64_kernels.hpp"
#include "dft/recomb_kernels.hpp"

namespace olks::dft {
namespace r64 {

using namespace k64;

inline V ldu(const double* p) noexcept { return _mm_loadu_pd(p); }
inline void stu(double* p, V v) noexcept { _mm_storeu_pd(p, v); }
inline V conj(V v) noexcept { return _mm_xor_pd(v, fft::d64::neg_hi()); }

// The cosine and sine sums of index k over the h pairs in scr (sum, difference): C += Σ sum_n·Re R[nk],
// E += Σ difference_n·Im R[nk], n = 1..h, nk taken mod r.
inline void pair_sums(std::int64_t r, std::int64_t h, std::int64_t k, const double* scr, const Olk64fc* R, double& C,
                      double& E) noexcept {
  std::int64_t idx = k;
  for (std::int64_t n = 1; n <= h; ++n) {
    C += scr[2 * (n - 1)] * R[idx].re;
    E += scr[2 * (n - 1) + 1] * R[idx].im;
    idx += k;
    if (idx >= r) idx -= r;
  }
}

// The packed spectrum of r real values a(n): Y_0 at out[0], Y_k at out[2kL-1], out[2kL].
template <class In>
inline void real_fwd(std::int64_t r, const In& a, double* out, std::int64_t L, const Olk64fc* R, double* scr) noexcept {
  if (r == 3) {
    const double x0 = a(0), x1 = a(1), x2 = a(2), S = x1 + x2, Dd = x1 - x2;
    out[0] = x0 + S;
    out[L * 2 - 1] = x0 - 0.5 * S;
    out[L * 2] = -s3 * Dd;
  } else if (r == 5) {
    const double x0 = a(0), x1 = a(1), x2 = a(2), x3 = a(3), x4 = a(4);
    const double S1 = x1 + x4, D1 = x1 - x4, S2 = x2 + x3, D2 = x2 - x3;
    out[0] = x0 + S1 + S2;
    out[2 * L - 1] = x0 + c1 * S1 + c2 * S2;
    out[2 * L] = -s1 * D1 - s2 * D2;
    out[4 * L - 1] = x0 + c2 * S1 + c1 * S2;
    out[4 * L] = -s2 * D1 + s1 * D2;
  } else {
    const std::int64_t h = (r - 1) / 2;
    const double x0 = a(0);
    double y0 = x0;
    for (std::int64_t n = 1; n <= h; ++n) {
      const double u = a(n), v = a(r - n);
      scr[2 * (n - 1)] = u + v;
      scr[2 * (n - 1) + 1] = u - v;
      y0 += scr[2 * (n - 1)];
    }
    out[0] = y0;
    for (std::int64_t k = 1; k <= h; ++k) {
      double C = x0, E = 0.0;
      pair_sums(r, h, k, scr, R, C, E);
      out[2 * k * L - 1] = C;
      out[2 * k * L] = E;
    }
  }
}

// r real values out(n, x) from the packed spectrum at in (Y_k at in[2kL-1], in[2kL]), times r.
template <class Out>
inline void real_inv(std::int64_t r, const double* in, std::int64_t L, const Out& out, const Olk64fc* R,
                     double* scr) noexcept {
  const double y0 = in[0];
  if (r == 3) {
    const double Re = in[2 * L - 1] + in[2 * L - 1], Im = in[2 * L] + in[2 * L];
    const double A = y0 - 0.5 * Re, B = s3 * Im;
    out(0, y0 + Re);
    out(1, A - B);
    out(2, A + B);
  } else if (r == 5) {
    const double R1 = in[2 * L - 1] + in[2 * L - 1], I1 = in[2 * L] + in[2 * L];
    const double R2 = in[4 * L - 1] + in[4 * L - 1], I2 = in[4 * L] + in[4 * L];
    const double A1 = y0 + c1 * R1 + c2 * R2, A2 = y0 + c2 * R1 + c1 * R2;
    const double B1 = s1 * I1 + s2 * I2, B2 = s2 * I1 - s1 * I2;
    out(0, y0 + R1 + R2);
    out(1, A1 - B1);
    out(4, A1 + B1);
    out(2, A2 - B2);
    out(3, A2 + B2);
  } else {
    const std::int64_t h = (r - 1) / 2;
    double x0 = y0;
    for (std::int64_t k = 1; k <= h; ++k) {
      scr[2 * (k - 1)] = in[2 * k * L - 1] + in[2 * k * L - 1];
      scr[2 * (k - 1) + 1] = in[2 * k * L] + in[2 * k * L];
      x0 += scr[2 * (k - 1)];
    }
    out(0, x0);
    for (std::int64_t n = 1; n <= h; ++n) {
      double C = y0, E = 0.0;
      pair_sums(r, h, n, scr, R, C, E);
      out(n, C + E);
      out(r - n, C - E);
    }
  }
}

// Scratch of the general radices: r - 1 complex values at the next 16-byte boundary.
inline V* vscr(double* p) noexcept { return reinterpret_cast<V*>(fft::align16(reinterpret_cast<std::uint8_t*>(p))); }

// Forward real twiddle pass of one group: r packed blocks of L at src -> one packed block of r*L at dst.
inline void real_pass_fwd(const double* src, double* dst, std::int64_t r, std::int64_t L, const Olk64fc* R,
                          const Olk64fc* tw, double* scr) noexcept {
  real_fwd(r, [&](std::int64_t n) { return src[n * L]; }, dst, L, R, scr);
  const std::int64_t width = r > 5 ? r : r - 1, k0 = r > 5 ? 0 : 1, half = (r - 1) / 2;
  const auto place = [&](std::int64_t j, std::int64_t k, V y) {
    if (k <= half) stu(dst + 2 * (j + k * L) - 1, y);
    else stu(dst + 2 * ((r - k) * L - j) - 1, conj(y));
  };
  for (std::int64_t j = 1; j <= (L - 1) / 2; ++j) {
    const Olk64fc* w = tw + j * width - k0;  // w[n] = entry for n
    const auto in = [&](std::int64_t n) {
      const V x = ldu(src + n * L + 2 * j - 1);
      return n == 0 ? x : mul<Dir::Fwd>(x, w[n]);
    };
    if (r == 3 || r == 5) {
      V b[5];
      for (std::int64_t n = 0; n < r; ++n) b[n] = in(n);
      if (r == 3) bfly<Dir::Fwd, 3>(b);
      else bfly<Dir::Fwd, 5>(b);
      for (std::int64_t k = 0; k < r; ++k) place(j, k, b[k]);
    } else {
      bfly_general<Dir::Fwd>(r, in, [&](std::int64_t k, V y) { place(j, k, y); }, R, vscr(scr));
    }
  }
}

// Inverse real twiddle pass of one group: one packed block of r*L at src -> r packed blocks of L (times r).
inline void real_pass_inv(const double* src, double* dst, std::int64_t r, std::int64_t L, const Olk64fc* R,
                          const Olk64fc* tw, double* scr) noexcept {
  real_inv(r, src, L, [&](std::int64_t n, double x) { dst[n * L] = x; }, R, scr);
  const std::int64_t width = r > 5 ? r : r - 1, k0 = r > 5 ? 0 : 1, half = (r - 1) / 2;
  for (std::int64_t j = 1; j <= (L - 1) / 2; ++j) {
    const Olk64fc* w = tw + j * width - k0;
    const auto in = [&](std::int64_t k) {
      return k <= half ? ldu(src + 2 * (j + k * L) - 1) : conj(ldu(src + 2 * ((r - k) * L - j) - 1));
    };
    const auto out = [&](std::int64_t n, V y) { stu(dst + n * L + 2 * j - 1, n == 0 ? y : mul<Dir::Inv>(y, w[n])); };
    if (r == 3 || r == 5) {
      V b[5];
      for (std::int64_t k = 0; k < r; ++k) b[k] = in(k);
      if (r == 3) bfly<Dir::Inv, 3>(b);
      else bfly<Dir::Inv, 5>(b);
      for (std::int64_t n = 0; n < r; ++n) out(n, b[n]);
    } else {
      bfly_general<Dir::Inv>(r, in, out, R, vscr(scr));
    }
  }
}

// G groups of record c, stepping r*L doubles.
inline void rpass(const MixedPlan& p, int c, bool inv, const double* src, double* dst, std::int64_t G,
                  double* scr) noexcept {
  const std::int64_t r = p.r[c], L = p.L[c], Z = r * L;
  for (std::int64_t g = 0; g < G; ++g) {
    if (inv) real_pass_inv(src + g * Z, dst + g * Z, r, L, p.tab[c], p.tw[c], scr);
    else real_pass_fwd(src + g * Z, dst + g * Z, r, L, p.tab[c], p.tw[c], scr);
  }
}

// Real prime pass: G groups (perm offsets, or one group at 0), s < r_m, samples at o + s*Pm + n*Pm*rm,
// each group's packed q-point block at (t*rm + s)*q: block(samples, packed, step) for every one.
template <class Block>
inline void rprime_walk(const MixedPlan& p, std::int64_t G, const std::int32_t* perm, const Block& block) noexcept {
  const std::int64_t Pm = p.P[p.m], rm = p.r[p.m], step = Pm * rm, q = p.q;
  for (std::int64_t t = 0; t < G; ++t) {
    const std::int64_t o = perm ? perm[t] : 0;
    for (std::int64_t s = 0; s < rm; ++s) block(o + s * Pm, (t * rm + s) * q, step);
  }
}

inline void rprime_fwd(const MixedPlan& p, const double* src, double* dst, std::int64_t G, const std::int32_t* perm,
                       double* scr) noexcept {
  rprime_walk(p, G, perm, [&](std::int64_t at, std::int64_t packed, std::int64_t step) {
    const double* x = src + at;
    real_fwd(
        p.q, [&](std::int64_t n) { return x[n * step]; }, dst + packed, 1, p.tab[p.m + 1], scr);
  });
}

inline void rprime_inv(const MixedPlan& p, const double* src, double* dst, std::int64_t G, const std::int32_t* perm,
                       double* scr) noexcept {
  rprime_walk(p, G, perm, [&](std::int64_t at, std::int64_t packed, std::int64_t step) {
    double* x = dst + at;
    real_inv(
        p.q, src + packed, 1, [&](std::int64_t n, double v) { x[n * step] = v; }, p.tab[p.m + 1], scr);
  });
}

// Iterative levels m..c: prime pass into a, then passes alternating b, a, ...; returns where the
// pass of record c wrote (the caller picks a and b so that this is its target).
inline void iter_fwd(const MixedPlan& p, int c, const double* src, double* a, double* b, double* scr) noexcept {
  rprime_fwd(p, src, a, p.block[p.m], p.perm, scr);
  double* from = a;
  double* to = b;
  for (int i = p.m; i >= c; --i) {
    rpass(p, i, false, from, to, p.block[i], scr);
    std::swap(from, to);
  }
}

inline void step_fwd(const MixedPlan& p, int c, const double* src, double* D, double* W) noexcept {
  const int m = p.m;
  const std::int64_t Z = p.r[c] * p.L[c];
  double* scr = W + Z;
  if (Z <= kIterMax_64f && c < m) {
    if ((m - c) % 2 == 1) iter_fwd(p, c, src, D, W, scr);
    else iter_fwd(p, c, src, W, D, scr);
    return;
  }
  if (c == m) {
    rprime_fwd(p, src, W, 1, nullptr, scr);
  } else {
    for (std::int64_t t = 0; t < p.r[c]; ++t) step_fwd(p, c + 1, src + t * p.P[c], W + t * p.L[c], W + Z);
  }
  rpass(p, c, false, W, D, 1, scr);
}

inline void step_inv(const MixedPlan& p, int c, double* S, double* dst, double* W) noexcept {
  const int m = p.m;
  const std::int64_t Z = p.r[c] * p.L[c];
  double* scr = W + Z;
  if (Z <= kIterMax_64f && c < m) {
    double* from = S;
    double* to = W;
    for (int i = c; i <= m; ++i) {
      rpass(p, i, true, from, to, p.block[i], scr);
      std::swap(from, to);
    }
    rprime_inv(p, from, dst, p.block[m], p.perm, scr);
    return;
  }
  rpass(p, c, true, S, W, 1, scr);
  if (c == m) {
    rprime_inv(p, W, dst, 1, nullptr, scr);
  } else {
    for (std::int64_t t = 0; t < p.r[c]; ++t) step_inv(p, c + 1, W + t * p.L[c], dst + t * p.P[c], W + Z);
  }
}

}  // namespace r64

// N odd real samples -> Perm spectrum (unnormalised); src may be dst.
template <class Spec>
inline void mixed_fwd_r_64f(const Spec& s, const Olk64f* src, Olk64f* dst, std::uint8_t* buf) noexcept {
  using namespace r64;
  const MixedPlan p = read_plan(s, s.len, detail::Level::Sse2);
  const std::int64_t N = p.N;
  double* B = reinterpret_cast<double*>(buf);
  if (N <= kIterMax_64f && p.m >= 1) {
    if (p.m % 2 == 0) {
      iter_fwd(p, 0, src, B, dst, B + N);
    } else if (src != dst) {
      iter_fwd(p, 0, src, dst, B, B + N);
    } else {
      // In place with an odd count: the first pass into buffer + N, the record-0 pass into dst.
      const int m = p.m;
      double* F = B + N;
      double* scr = B + 2 * N;
      rprime_fwd(p, src, F, p.block[m], p.perm, scr);
      double* from = F;
      double* to = B;
      for (int i = m; i >= 1; --i) {
        rpass(p, i, false, from, to, p.block[i], scr);
        std::swap(from, to);
      }
      rpass(p, 0, false, from, dst, p.block[0], scr);
    }
    return;
  }
  if (p.m == 0) {
    rprime_fwd(p, src, B, 1, nullptr, B + N);
  } else {
    for (std::int64_t t = 0; t < p.r[0]; ++t) step_fwd(p, 1, src + t, B + t * p.L[0], B + N);
  }
  rpass(p, 0, false, B, dst, 1, B + N);
}

// Perm spectrum of odd N -> N times the real samples; src may be dst.
template <class Spec>
inline void mixed_inv_r_64f(const Spec& s, const Olk64f* src, Olk64f* dst, std::uint8_t* buf) noexcept {
  using namespace r64;
  const MixedPlan p = read_plan(s, s.len, detail::Level::Sse2);
  const std::int64_t N = p.N;
  double* B = reinterpret_cast<double*>(buf);
  if (N <= kIterMax_64f && p.m >= 1) {
    const int m = p.m;
    double* F;
    double* O;
    double* scr = B + N;
    if (m % 2 == 0) {
      F = B;
      O = dst;
    } else if (src != dst) {
      F = dst;
      O = B;
    } else {
      F = B + N;
      O = B;
      scr = B + 2 * N;
    }
    rpass(p, 0, true, src, F, p.block[0], scr);
    double* from = F;
    double* to = O;
    for (int i = 1; i <= m; ++i) {
      rpass(p, i, true, from, to, p.block[i], scr);
      std::swap(from, to);
    }
    rprime_inv(p, from, dst, p.block[m], p.perm, scr);
    return;
  }
  rpass(p, 0, true, src, B, 1, B + N);
  if (p.m == 0) {
    rprime_inv(p, B, dst, 1, nullptr, B + N);
  } else {
    for (std::int64_t t = 0; t < p.r[0]; ++t) step_inv(p, 1, B + t * p.L[0], dst + t, B + N);
  }
}

// ---- even lengths: recombination of the N/2-point complex transform ------------------------------

inline void recomb_fwd_64f(Olk64f* x, std::int64_t M, const Olk64fc* A) noexcept { recombine_fwd(x, M, A); }

inline void recomb_inv_64f(const Olk64f* src, Olk64f* dst, std::int64_t M, const Olk64fc* B) noexcept {
  const double x0 = src[0], xh = src[1];
  dst[0] = x0 + xh;
  dst[1] = x0 - xh;
  for (std::int64_t k = 1; 2 * k < M; ++k) {
    const double ar = src[2 * k], ai = src[2 * k + 1], br = src[2 * (M - k)], bi = src[2 * (M - k) + 1];
    const double dr = ar - br, si = ai + bi, sr = ar + br, di = ai - bi;
    const double p = dr * B[k].im - si * B[k].re, u = dr * B[k].re + si * B[k].im;
    dst[2 * k] = sr + p;
    dst[2 * k + 1] = di + u;
    dst[2 * (M - k)] = sr - p;
    dst[2 * (M - k) + 1] = u - di;
  }
  if (M % 2 == 0) {
    const double r = src[M], i = src[M + 1];
    dst[M] = 2 * r;
    dst[M + 1] = -2 * i;
  }
}

}  // namespace olks::dft
