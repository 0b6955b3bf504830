// Test support of the double-precision mixed-radix engine: a specification record with the fields the
// plan and the transforms read, the factorisation, a long-double twiddle table, and checks against
// long-double direct sums.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "dft/dft64_plan.hpp"
#include "fft/failing_mem.hpp"
#include "fft/fft_ref.hpp"

namespace olks::test {

struct Rec64 {
  std::int32_t radix, remain, before, block;
  Olk64fc* radixTable;
  Olk64fc* passTwiddles;
};
struct Spec64m {
  std::int32_t len = 0, bufSize = 0, outOrd = 0, lastFactor = 0;
  std::int32_t* permTable = nullptr;
  Rec64 factors[20] = {};
};

inline bool factorize(Spec64m& s, int len) {
  int L = len, n = 0;
  while (L % 4 == 0) { s.factors[n++].radix = 4; L /= 4; }
  if (L % 2 == 0) { s.factors[n++].radix = 4; s.factors[0].radix = 2; L /= 2; }
  if (L >= 9) {
    int d = 3;
    do {
      if (L % d == 0) { s.factors[n++].radix = d; L /= d; }
      else if ((d += 2) > 150) return false;
    } while (L >= d * d);
  }
  if (n == 0 || L > 150) return false;
  s.lastFactor = n - 1;
  std::int64_t prod = 1;
  for (int i = 0; i < n; ++i) {
    s.factors[i].before = static_cast<std::int32_t>(prod);
    prod *= s.factors[i].radix;
    s.factors[i].remain = static_cast<std::int32_t>(len / prod);
  }
  return true;
}

inline std::vector<Olk64fc> twiddles(int T) {
  std::vector<Olk64fc> w(T);
  const long double st = 2.0L * 3.14159265358979323846264338327950288L / T;
  for (int k = 0; k < T; ++k) w[k] = {static_cast<double>(std::cos(st * k)), static_cast<double>(-std::sin(st * k))};
  return w;
}

struct DirectTab {
  template <class Mem>
  Olk64fc* operator()(int L, const Olk64fc* tw, int T, const Mem& mem) const noexcept {
    Olk64fc* d = fft::alloc_array<Olk64fc>(mem, L);
    if (d) for (int j = 0; j < L; ++j) d[j] = tw[static_cast<std::int64_t>(j) * (T / L)];
    return d;
  }
};

template <class Mem>
inline void free_spec(Spec64m& s, const Mem& mem) {
  mem.release(s.permTable);
  const Olk64fc* last = nullptr;
  for (int i = 0; i <= s.lastFactor + 1; ++i) {
    mem.release(s.factors[i].passTwiddles);
    if (s.factors[i].radixTable && s.factors[i].radixTable != last) {
      last = s.factors[i].radixTable;
      mem.release(s.factors[i].radixTable);
    }
  }
  s = Spec64m{};
}

// A built plan of n points (out of order when ord), from a t-point table.
struct Plan64 {
  Spec64m s;
  explicit Plan64(int n, bool ord = false, int mult = 1) {
    s.len = n;
    s.outOrd = ord;
    EXPECT_TRUE(factorize(s, n));
    const auto tw = twiddles(n * mult);
    EXPECT_EQ(dft::init_mixed_64f(&s, n, tw.data(), n * mult, DirectTab{}), 0);
  }
  ~Plan64() { free_spec(s, LibMem{}); }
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
