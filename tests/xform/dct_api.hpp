// DCT test support: the exported functions of one precision and direction behind one template, a
// long-double reference of the orthonormal transforms, and seeded inputs.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/harness.hpp"
#include "xform/dct_spec.hpp"

namespace olks::test {

template <class P, bool Fwd> struct DctApi;
#define OLKS_DCT_API(P, FWD, T, D)                                                                             \
  template <> struct DctApi<P, FWD> {                                                                          \
    using Spec = OlksDCT##D##Spec_##T;                                                                         \
    static OlkStatus init(Spec** p, int n, int h) { return olksDCT##D##InitAlloc_##T(p, n, h); }               \
    static OlkStatus buf(const Spec* s, int* b) { return olksDCT##D##GetBufSize_##T(s, b); }                   \
    static OlkStatus free(Spec* s) { return olksDCT##D##Free_##T(s); }                                         \
    static OlkStatus run(const P* a, P* b, const Spec* s, Olk8u* w) { return olksDCT##D##_##T(a, b, s, w); }   \
  };
OLKS_DCT_API(float, true, 32f, Fwd)
OLKS_DCT_API(float, false, 32f, Inv)
OLKS_DCT_API(double, true, 64f, Fwd)
OLKS_DCT_API(double, false, 64f, Inv)
#undef OLKS_DCT_API

// The orthonormal DCT-II (Fwd) or DCT-III of x in long double.
template <class P>
std::vector<long double> dct_ref(const std::vector<P>& x, bool fwd) {
  const std::size_t N = x.size();
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<long double> y(N, 0.0L), cs(4 * N);
  for (std::size_t i = 0; i < 4 * N; ++i) cs[i] = std::cos(pi * (long double)i / (2.0L * N));
  auto c = [&](std::size_t k) { return k == 0 ? 1.0L / std::sqrt((long double)N) : std::sqrt(2.0L / N); };
  for (std::size_t a = 0; a < N; ++a)
    for (std::size_t b = 0; b < N; ++b) {
      const std::size_t n = fwd ? b : a, k = fwd ? a : b;
      y[a] += c(k) * (long double)x[b] * cs[(2 * n + 1) * k % (4 * N)];
    }
  return y;
}

template <class P>
std::vector<P> seeded(std::size_t n, unsigned seed, double lo = -1.0, double hi = 1.0) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<P> v(n);
  for (auto& e : v) e = static_cast<P>(u(g));
  return v;
}

// Largest |a - b| over the vector, relative to the largest |b| (at least 1).
template <class P>
long double max_err(const std::vector<P>& a, const std::vector<long double>& b) {
  long double e = 0, m = 1;
  for (std::size_t i = 0; i < a.size(); ++i) {
    e = std::max(e, std::fabs((long double)a[i] - b[i]));
    m = std::max(m, std::fabs(b[i]));
  }
  return e / m;
}

// Tolerance of a transform of N points in precision P (hint as given to the constructor): a few
// units of the precision times log2(N) for the FFT plans, times the length of the sums for the direct
// plan; the recursion divides by cosines down to cos(pi/2 - pi/(2N)) ~ pi/(2N), so its rounding
// errors grow with N (measured: about N/4 units at N = 4096).
template <class P> long double dct_tol(int N, int hint = 0) {
  const long double eps = sizeof(P) == 4 ? 6e-8L : 1.2e-16L;
  const bool rec = N >= 16 && (N & (N - 1)) == 0 && !(hint == 2 && N > 512);
  if (rec) return eps * (N / 4 + 64);
  return eps * 8 * (std::log2((long double)N) + 2) * (N <= 100 ? 4 : 1);
}

}  // namespace olks::test
