// Test support of the double-precision mixed-radix engine: a specification record with the fields the
// plan and the transforms read, the factorisation, a long-double twiddle table, and checks against
// long-double direct sums.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "dft/dft64_plan.hpp"
#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"
#include "fft/failing_mem.hpp"
#include "fft/fft_ref.hpp"

namespace olks::test {

using Spec64m = dft::DFTSpec64f;

// A zero-filled record with the factor records of n points (the mixed-radix plan not yet built).
template <class Mem = LibMem>
inline Spec64m* new_record(int n, bool ord, const Mem& mem = {}) {
  auto* s = static_cast<Spec64m*>(mem.alloc(sizeof(Spec64m)));
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = ord ? dft::kIdOutOrd_64fc : dft::kIdC_64fc;
  s->len = n;
  s->isMixed = 1;
  s->outOrd = ord;
  EXPECT_TRUE(dft::ownsDFTFactorize(s, n)) << n;
  return s;
}

// The library's T-point twiddle table, as a vector.
inline std::vector<Olk64fc> twiddles(int T) {
  Olk64fc* t = dft::ownsInitTwiddle_64fc(T);
  std::vector<Olk64fc> w(t, t + T);
  olksFree(t);
  return w;
}

// A built plan of n points (out of order when ord), from an (n*mult)-point table.
struct Plan64 {
  Spec64m& s;
  explicit Plan64(int n, bool ord = false, int mult = 1) : s(*new_record(n, ord)) {
    const auto tw = twiddles(n * mult);
    EXPECT_EQ(dft::init_mixed_64f(&s, n, tw.data(), n * mult), 0);
  }
  ~Plan64() { dft::ownsDFTFreeSpec(&s); }
  Plan64(const Plan64&) = delete;
};

// X[k] = sum x[n] exp(sign 2 pi i nk/N) in long double, from an N-point long-double table.
template <class C>
std::vector<LD> ref_sum(const std::vector<C>& x, int sign) {
  const std::size_t N = x.size();
  std::vector<LD> w(N), X(N);
  const long double a = 2.0L * 3.14159265358979323846264338327950288L / static_cast<long double>(N);
  for (std::size_t k = 0; k < N; ++k) w[k] = {std::cos(a * k), sign * std::sin(a * k)};
  for (std::size_t k = 0; k < N; ++k) {
    long double re = 0, im = 0;
    std::size_t j = 0;
    for (std::size_t n = 0; n < N; ++n, j = (j + k) % N) {
      re += x[n].re * w[j].re - x[n].im * w[j].im;
      im += x[n].re * w[j].im + x[n].im * w[j].re;
    }
    X[k] = {re, im};
  }
  return X;
}

inline std::vector<Olk64fc> random64c(std::size_t n, std::uint64_t seed) {
  const auto a = random_cplx(n, seed), b = random_cplx(n, seed + 77);
  std::vector<Olk64fc> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = {a[k].re + 0x1p-24 * b[k].re, a[k].im + 0x1p-24 * b[k].im};
  return v;
}

}  // namespace olks::test
