// Test support of the single-precision DFT engine: a long-double reference DFT and seeded inputs.
#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>
#include <olks/types.h>

namespace olks::test {

using cld = std::complex<long double>;

// X(k) = Σ x(n)·exp(∓2πi·nk/N), the index n·k reduced mod N before the angle is formed.
inline std::vector<cld> ref_dft(const std::vector<cld>& x, int dir) {
  const std::int64_t N = static_cast<std::int64_t>(x.size());
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<cld> w(x.size());
  for (std::int64_t t = 0; t < N; ++t) {
    const long double a = -dir * 2 * pi * static_cast<long double>(t) / N;
    w[t] = cld(std::cos(a), std::sin(a));
  }
  std::vector<cld> X(x.size());
  for (std::int64_t k = 0; k < N; ++k) {
    long double sr = 0, si = 0;
    std::int64_t t = 0;
    for (std::int64_t n = 0; n < N; ++n) {
      const long double xr = x[n].real(), xi = x[n].imag(), wr = w[t].real(), wi = w[t].imag();
      sr += xr * wr - xi * wi;
      si += xr * wi + xi * wr;
      t += k;
      if (t >= N) t -= N;
    }
    X[k] = cld(sr, si);
  }
  return X;
}

inline std::vector<Olk32fc> seeded_cplx(int n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Olk32fc> v(n);
  for (auto& z : v) z = {u(g), u(g)};
  return v;
}
inline std::vector<float> seeded_real(int n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (auto& z : v) z = u(g);
  return v;
}
inline std::vector<cld> widen(const std::vector<Olk32fc>& v) {
  std::vector<cld> w(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) w[i] = cld(v[i].re, v[i].im);
  return w;
}
inline std::vector<cld> widen(const std::vector<float>& v) {
  std::vector<cld> w(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) w[i] = cld(v[i], 0);
  return w;
}

// Largest error relative to the largest reference magnitude.
inline double rel_err(const Olk32fc* y, const std::vector<cld>& ref) {
  long double e = 0, m = 0;
  for (std::size_t i = 0; i < ref.size(); ++i) {
    e = std::max(e, std::abs(cld(y[i].re, y[i].im) - ref[i]));
    m = std::max(m, std::abs(ref[i]));
  }
  return static_cast<double>(m > 0 ? e / m : e);
}
// Packed half spectrum X(0), Re X(1), Im X(1), … of an odd length against the full reference.
inline std::vector<Olk32fc> unpack_odd(const float* p, int N) {
  std::vector<Olk32fc> X(N);
  X[0] = {p[0], 0.0f};
  for (int k = 1; 2 * k < N + 1; ++k) {
    X[k] = {p[2 * k - 1], p[2 * k]};
    X[N - k] = {p[2 * k - 1], -p[2 * k]};
  }
  return X;
}

}  // namespace olks::test
