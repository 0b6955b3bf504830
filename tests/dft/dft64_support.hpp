// Test support of the double-precision mixed-radix engine: a specification record with the fields the
// plan and the transforms read, the factorisation, the library's twiddle table, and checks against the
// long-double sums of dft_api.hpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dft/dft64_plan.hpp"
#include "dft/dft_api.hpp"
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
    EXPECT_EQ(dft::ownsDFTInitMixed(&s, n, tw.data(), n * mult), 0);
  }
  ~Plan64() { dft::ownsDFTFreeSpec(&s); }
  Plan64(const Plan64&) = delete;
};

// The Perm spectrum of N real samples from long-double sums.
inline std::vector<long double> ref_perm(const std::vector<double>& x) {
  std::vector<Olk64fc> c(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) c[k] = {x[k], 0};
  return packed_of<double>(dft_ref(c, -1), 0);
}

// The largest error of a real result (want times scale), relative to the rms size of the result.
template <class W>
inline double real_err(const std::vector<W>& want, const std::vector<double>& got, long double scale = 1) {
  long double e = 0, s = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    e = std::max(e, std::fabs(want[k] * scale - got[k]));
    s += want[k] * scale * want[k] * scale;
  }
  return static_cast<double>(e / std::sqrt(s / want.size()));
}

inline std::vector<Olk64fc> random64c(std::size_t n, std::uint64_t seed) {
  const auto a = random_cplx(n, seed), b = random_cplx(n, seed + 77);
  std::vector<Olk64fc> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = {a[k].re + 0x1p-24 * b[k].re, a[k].im + 0x1p-24 * b[k].im};
  return v;
}

}  // namespace olks::test
