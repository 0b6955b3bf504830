// The parallel region of the long FIR calls, the multi-rate filters and long convolutions.
//
// The caller tests its own threshold (more than 1600 outputs, 800 with complex taps and data) before
// coming here, so short calls make no runtime call at all. A region asks for
// min(limit, omp_get_max_threads()) threads (limit: the thread count the per-thread areas were made for,
// 0 when the region uses none). One thread reads the team size T and computes the division; the
// barrier that ends that block starts the work; each thread then does its share. When no fork is
// possible (one thread allowed, or no further active level) the same division and work run in the
// calling thread with T = 1.
//
// Every thread of a region loads the caller's MXCSR on entry and its own again on exit, so rounding,
// flush-to-zero and denormals-are-zero are the caller's whatever thread computes an output.
#pragma once

#include <omp.h>
#include <xmmintrin.h>

#include <cstdint>

#include <olks/types.h>

namespace olks::detail {

inline constexpr std::int64_t kRegionMinOutputs = 1600;         // real taps or data
inline constexpr std::int64_t kRegionMinOutputsComplex = 800;   // complex taps and complex data

// Threads a region may fork now: 1 when it cannot fork.
inline int region_threads(int limit) noexcept {
  if (omp_get_active_level() >= omp_get_max_active_levels()) return 1;
  int n = omp_get_max_threads();
  if (limit > 0 && limit < n) n = limit;
  return n < 1 ? 1 : n;
}

// setup(T) once, in one thread, before any work; then work(t, T) in each thread t = 0 .. T-1.
template <class Setup, class Work>
void run_region(int limit, Setup&& setup, Work&& work) noexcept {
  const int n = region_threads(limit);
  if (n <= 1) {
    setup(1);
    work(0, 1);
    return;
  }
  const unsigned caller_csr = _mm_getcsr();
#pragma omp parallel num_threads(n)
  {
    const unsigned own_csr = _mm_getcsr();
    _mm_setcsr(caller_csr);
#pragma omp single
    setup(omp_get_num_threads());
    work(omp_get_thread_num(), omp_get_num_threads());
    _mm_setcsr(own_csr);
  }
}

// Contiguous division of R outputs: thread t takes [t*q, t*q + q), the last thread also the r = R mod T
// after them (last_takes_rest), or leaves them to the caller (then returned as the first output the
// region did not compute). An empty share still calls slice(begin, 0). Returns the first output after
// the region's shares.
template <class Slice>
std::int64_t region_contiguous(std::int64_t R, int limit, bool last_takes_rest, Slice&& slice) noexcept {
  std::int64_t q = 0, r = 0;
  int T = 1;
  run_region(
      limit,
      [&](int t) {
        T = t;
        q = R / t;
        r = R % t;
      },
      [&](int t, int) {
        const std::int64_t extra = last_takes_rest && t == T - 1 ? r : 0;
        slice(t * q, q + extra);
      });
  return last_takes_rest ? R : T * q;
}

// Interleaved blocks: thread t takes blocks t, t + T, ... below C; block(t, b) returns the status of
// that block, and the thread keeps the minimum of its statuses in status[t] (the caller's area of at
// least limit words). Returns the minimum of 0 and status[0 .. T-1].
template <class Block>
OlkStatus region_interleaved(std::int64_t C, int limit, OlkStatus* status, Block&& block) noexcept {
  int T = 1;
  run_region(
      limit,
      [&](int t) {
        T = t;
        for (int k = 0; k < t; ++k) status[k] = 0;
      },
      [&](int t, int) {
        for (std::int64_t b = t; b < C; b += T) {
          const OlkStatus st = block(t, b);
          if (st < status[t]) status[t] = st;
        }
      });
  OlkStatus out = 0;
  for (int k = 0; k < T; ++k)
    if (status[k] < out) out = status[k];
  return out;
}

}  // namespace olks::detail
