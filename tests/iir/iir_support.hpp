// Test support for the IIR families: stable random filters, long-double transposed-direct-form-II
// references (arbitrary order and cascades, real and complex), and state helpers.
#pragma once

#include <complex>
#include <cstdint>
#include <random>
#include <vector>

#include <olks.h>

namespace olks::test {

using cld = std::complex<long double>;

// Monic polynomial with roots of magnitude below rmax: conjugate pairs (real coefficients) or, for
// complex filters, independent complex roots. Returned highest power first: 1, c1, ..., cN.
inline std::vector<cld> poly_from_roots(const std::vector<cld>& roots) {
  std::vector<cld> p{1.0L};
  for (const cld& r : roots) {
    std::vector<cld> q(p.size() + 1, 0.0L);
    // Multiplies p by (z - r): the shifted copy lands in q[i], the scaled one in q[i + 1]. Roots
    // 0.5 and -0.5 take {1} to {1, -0.5} and then to {1, 0, -0.25}.
    for (std::size_t i = 0; i < p.size(); ++i) { q[i] += p[i]; q[i + 1] -= r * p[i]; }
    p = q;
  }
  return p;
}

// With rmax below 1 each root lies inside the unit circle, which is what keeps a recursive filter
// with these poles stable.
inline std::vector<cld> random_roots(int n, bool cplx, std::mt19937_64& g, long double rmax = 0.9L) {
  std::uniform_real_distribution<long double> rad(0.1L, rmax), ang(0.0L, 3.14159265358979L);
  std::vector<cld> roots;
  while (static_cast<int>(roots.size()) < n) {
    // Real filters draw from the upper half plane only, since the conjugate supplies the lower
    // half; complex ones use the full circle.
    const cld z = std::polar(rad(g), ang(g) * (cplx ? 2.0L : 1.0L));
    if (cplx) { roots.push_back(z); continue; }
    // A pair is added only if both roots fit. For n = 3 that gives one pair, then a single real
    // root, so the count is exactly n.
    if (static_cast<int>(roots.size()) + 2 <= n) { roots.push_back(z); roots.push_back(std::conj(z)); }
    else roots.push_back(z.real());
  }
  return roots;
}

// Taps b0..bN, a0..aN of a stable filter; a0 is not 1, so normalisation is exercised.
inline std::vector<Olk32f> stable_taps_32f(int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  const auto a = poly_from_roots(random_roots(n, false, g));
  std::vector<Olk32f> t(2 * n + 2);
  const float a0 = 1.5f;
  // The conjugate pairs cancel the imaginary parts, so taking real() loses only rounding. a[0] is
  // 1, which puts a0 itself at t[n + 1].
  for (int k = 0; k <= n; ++k) { t[k] = u(g); t[n + 1 + k] = static_cast<float>(a[k].real() * a0); }
  return t;
}

inline std::vector<Olk32fc> stable_taps_32fc(int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  const auto a = poly_from_roots(random_roots(n, true, g));
  const cld a0(0.75L, -0.5L);
  std::vector<Olk32fc> t(2 * n + 2);
  for (int k = 0; k <= n; ++k) {
    // A braced list evaluates left to right, so the real part takes the first draw and a seed
    // gives the same taps each time.
    t[k] = {u(g), u(g)};
    const cld v = a[k] * a0;
    t[n + 1 + k] = {static_cast<float>(v.real()), static_cast<float>(v.imag())};
  }
  return t;
}

inline std::vector<Olk32f> stable_biquads_32f(int m, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Olk32f> t;
  for (int s = 0; s < m; ++s) {
    const auto a = poly_from_roots(random_roots(2, false, g));
    const float a0 = 2.0f;
    // Keeps b0 at 0.25 or more, so no section's leading gain is close to zero.
    const float b0 = 0.25f + std::abs(u(g));
    for (float v : {b0, u(g), u(g), a0, static_cast<float>(a[1].real() * a0), static_cast<float>(a[2].real() * a0)})
      t.push_back(v);
  }
  return t;
}

inline std::vector<Olk32fc> stable_biquads_32fc(int m, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<Olk32fc> t;
  for (int s = 0; s < m; ++s) {
    const auto a = poly_from_roots(random_roots(2, true, g));
    const cld a0(1.25L, 0.5L);
    const auto cv = [](cld v) { return Olk32fc{static_cast<float>(v.real()), static_cast<float>(v.imag())}; };
    t.push_back({0.5f + std::abs(u(g)), u(g)});
    t.push_back({u(g), u(g)});
    t.push_back({u(g), u(g)});
    t.push_back(cv(a0));
    t.push_back(cv(a[1] * a0));
    t.push_back(cv(a[2] * a0));
  }
  return t;
}

inline cld to_c(Olk32f v) { return v; }
inline cld to_c(Olk32fc v) { return {v.re, v.im}; }

// Transposed direct form II in long double on the caller's taps; d holds N (or 2 per section) values.
template <class T>
std::vector<cld> ref_arb(const std::vector<T>& taps, int n, const std::vector<T>& x, std::vector<cld>& d) {
  std::vector<cld> b(n + 1), a(n + 1);
  const cld a0 = to_c(taps[n + 1]);
  // Normalises in long double, so the reference adds no single-precision rounding of its own here.
  for (int k = 0; k <= n; ++k) { b[k] = to_c(taps[k]) / a0; a[k] = to_c(taps[n + 1 + k]) / a0; }
  // Values the caller passed in are kept as the starting state; an empty d starts from zeros. The
  // extra slot d[n] stays zero, so the last update needs no special case and order 0 reduces to
  // b[0] * xi.
  d.resize(n + 1, 0.0L);
  d[n] = 0.0L;
  std::vector<cld> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const cld xi = to_c(x[i]);
    const cld yi = b[0] * xi + d[0];
    // Ascending k matters: d[k + 1] must still hold the previous sample's value when d[k] is
    // formed.
    for (int k = 0; k < n; ++k) d[k] = b[k + 1] * xi - a[k + 1] * yi + d[k + 1];
    y[i] = yi;
  }
  // Drops the extra slot, leaving the N final delay values for comparison or a further call.
  d.resize(n);
  return y;
}

template <class T>
std::vector<cld> ref_bq(const std::vector<T>& taps, int m, const std::vector<T>& x, std::vector<cld>& d) {
  d.resize(2 * m, 0.0L);
  std::vector<cld> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    cld v = to_c(x[i]);
    // Each section's output becomes the next one's input within the same sample.
    for (int s = 0; s < m; ++s) {
      const T* q = taps.data() + 6 * s;
      const cld a0 = to_c(q[3]);
      const cld b0 = to_c(q[0]) / a0, b1 = to_c(q[1]) / a0, b2 = to_c(q[2]) / a0;
      const cld a1 = to_c(q[4]) / a0, a2 = to_c(q[5]) / a0;
      const cld o = b0 * v + d[2 * s];
      // Must precede the next line, which overwrites the old d[2 * s + 1] read here.
      d[2 * s] = b1 * v - a1 * o + d[2 * s + 1];
      d[2 * s + 1] = b2 * v - a2 * o;
      v = o;
    }
    y[i] = v;
  }
  return y;
}

// Compares with the real part only; the complex overload measures the magnitude of the whole
// difference.
inline long double err(Olk32f got, cld want) { return std::abs(static_cast<long double>(got) - want.real()); }
inline long double err(Olk32fc got, cld want) { return std::abs(to_c(got) - want); }

}  // namespace olks::test
