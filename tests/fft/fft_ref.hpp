// Test support of the transforms: a long-double DFT reference, an error measure relative to the
// signal's size, and seeded complex inputs.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {

struct LD { long double re, im; };

// X[k] = sum x[n] exp(sign * 2 pi i nk/N), sign -1 forward, +1 inverse, unscaled.
template <class C>
std::vector<LD> ref_dft(const std::vector<C>& x, int sign) {
  const std::size_t N = x.size();
  std::vector<LD> X(N);
  const long double w = 2.0L * 3.14159265358979323846264338327950288L / static_cast<long double>(N);
  for (std::size_t k = 0; k < N; ++k) {
    long double re = 0, im = 0;
    for (std::size_t n = 0; n < N; ++n) {
      const long double a = w * static_cast<long double>((n * k) % N);
      const long double c = std::cos(a), s = sign * std::sin(a);
      re += x[n].re * c - x[n].im * s;
      im += x[n].re * s + x[n].im * c;
    }
    X[k] = {re, im};
  }
  return X;
}

// The same sums by a radix-2 FFT in double precision (twiddles from long-double cos/sin), for the
// lengths where the direct sums take too long; its error is far below single-precision rounding.
struct D2 { double re, im; };
template <class C>
std::vector<D2> ref_fft(const std::vector<C>& x, int sign) {
  const std::size_t N = x.size();
  std::vector<D2> X(N);
  int bits = 0;
  while ((std::size_t{1} << bits) < N) ++bits;
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t r = 0;
    for (int b = 0; b < bits; ++b) r |= ((i >> b) & 1) << (bits - 1 - b);
    X[r] = {x[i].re, x[i].im};
  }
  std::vector<D2> w(N / 2 + 1);
  const long double step = 2.0L * 3.14159265358979323846264338327950288L / static_cast<long double>(N);
  for (std::size_t k = 0; k < N / 2; ++k)
    w[k] = {static_cast<double>(std::cos(step * k)), static_cast<double>(sign * std::sin(step * k))};
  for (std::size_t len = 2; len <= N; len *= 2) {
    const std::size_t stride = N / len;
    for (std::size_t b = 0; b < N; b += len) {
      for (std::size_t j = 0; j < len / 2; ++j) {
        const D2 t = w[j * stride], u = X[b + j], v = X[b + j + len / 2];
        const D2 p{v.re * t.re - v.im * t.im, v.re * t.im + v.im * t.re};
        X[b + j] = {u.re + p.re, u.im + p.im};
        X[b + j + len / 2] = {u.re - p.re, u.im - p.im};
      }
    }
  }
  return X;
}

// Largest component error divided by the root-mean-square size of the reference.
template <class W, class C>
double rel_error(const std::vector<W>& want, const std::vector<C>& got, long double scale = 1) {
  long double e = 0, s = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const long double wr = want[k].re * scale, wi = want[k].im * scale;
    e = std::max(e, std::max(std::fabs(wr - got[k].re), std::fabs(wi - got[k].im)));
    s += wr * wr + wi * wi;
  }
  const long double rms = std::sqrt(s / static_cast<long double>(want.size()));
  return static_cast<double>(rms > 0 ? e / rms : e);
}

// The Perm layout of a spectrum of N points: X(0), X(N/2), then Re X(k), Im X(k) for 0 < k < N/2.
template <class W>
std::vector<long double> perm_of(const std::vector<W>& X) {
  const std::size_t N = X.size();
  std::vector<long double> p(N);
  p[0] = X[0].re;
  if (N > 1) p[1] = X[N / 2].re;
  for (std::size_t k = 1; k < N / 2; ++k) { p[2 * k] = X[k].re; p[2 * k + 1] = X[k].im; }
  return p;
}

inline std::vector<Olk32fc> random_cplx(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Olk32fc> v(n);
  for (auto& z : v) z = {u(g), u(g)};
  return v;
}

}  // namespace olks::test
