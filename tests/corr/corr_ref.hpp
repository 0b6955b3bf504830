// Shared by the convolution and correlation tests: exact references on small integers, seeded
// inputs, a policy that records transform sizes and one that fails a chosen step, pinned threads.
#pragma once

#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <olks.h>

#include "corr/corr_lib.hpp"
#include "harness/threads.hpp"

namespace corr_test {

// Seeded values from d (small integers: exact sums while below 2^24; or uniform in [-1, 1]).
template <class T, class D> std::vector<T> seeded(std::size_t n, unsigned seed, D d) {
  std::mt19937 g(seed);
  std::vector<T> v(n);
  for (auto& e : v) {
    if constexpr (std::is_same_v<T, Olk32fc> || std::is_same_v<T, Olk64fc>) {
      e.re = static_cast<decltype(e.re)>(d(g));
      e.im = static_cast<decltype(e.im)>(d(g));
    } else {
      e = static_cast<T>(d(g));
    }
  }
  return v;
}
template <class T> std::vector<T> small_ints(std::size_t n, unsigned seed, int lo = -8, int hi = 8) {
  return seeded<T>(n, seed, std::uniform_int_distribution<int>(lo, hi));
}
template <class T> std::vector<T> uniform(std::size_t n, unsigned seed) {
  return seeded<T>(n, seed, std::uniform_real_distribution<double>(-1.0, 1.0));
}

template <class T> std::complex<double> as_c(const T& v) {
  if constexpr (std::is_same_v<T, Olk32fc> || std::is_same_v<T, Olk64fc>) return {double(v.re), double(v.im)};
  else return {double(v), 0.0};
}

// Linear convolution in long double with the sum of |products| beside it.
template <class T> void conv_ref(const std::vector<T>& a, const std::vector<T>& b, std::vector<double>& v, std::vector<double>& mag) {
  v.assign(a.size() + b.size() - 1, 0.0);
  mag.assign(v.size(), 0.0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) {
      const long double p = (long double)a[i] * (long double)b[j];
      v[i + j] += (double)p;
      mag[i + j] += std::fabs((double)p);
    }
}

// r(k) = sum conj(a[m]) * b[m + k], with sum |products|.
template <class T> void xcorr_ref(const std::vector<T>& a, const std::vector<T>& b, std::int64_t k,
                                  std::complex<double>& v, double& mag) {
  v = 0.0;
  mag = 0.0;
  for (std::int64_t m = 0; m < (std::int64_t)a.size(); ++m) {
    if (m + k < 0 || m + k >= (std::int64_t)b.size()) continue;
    const std::complex<double> p = std::conj(as_c(a[m])) * as_c(b[m + k]);
    v += p;
    mag += std::abs(p);
  }
}

// Records the last transform order and counts the forward transforms; fails take() number fail_take
// (1-based) and the forward transform number fail_fwd when set.
struct Spy : olks::corr::CorrLib {
  static inline std::atomic<int> order{-1}, fwds{0}, takes{0}, fail_take{0}, fail_fwd{0}, inits{0};
  static void reset() { order = -1; fwds = 0; takes = 0; fail_take = 0; fail_fwd = 0; inits = 0; }
  static void* take(std::int64_t b) noexcept {
    if (++takes == fail_take) return nullptr;
    return CorrLib::take(b);
  }
  template <class Spec> static OlkStatus fft_init(Spec** pp, int m) noexcept {
    order = m;
    ++inits;
    return CorrLib::fft_init(pp, m);
  }
  template <class P, class Spec> static OlkStatus fwd_perm(P* p, const Spec* s, Olk8u* b) noexcept {
    if (++fwds == fail_fwd) return olkStatusContextMismatch;
    return CorrLib::fwd_perm(p, s, b);
  }
  template <class P, class Spec> static OlkStatus fwd(P* p, const Spec* s, Olk8u* b) noexcept {
    if (++fwds == fail_fwd) return olkStatusContextMismatch;
    return CorrLib::fwd(p, s, b);
  }
};

using olks::test::Threads;

template <class T> bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace corr_test
