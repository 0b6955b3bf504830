// The double-precision mixed-radix plan: what the mixed-radix transforms read, built once from the
// factor records (radix r_i, remain L_i, before P_i; innermost length q = L_m) of a specification.
//
// Per record: `block` (groups of one iterative run), the radix table (radices above 5; consecutive
// equal radices share one, the innermost length's table sits in the record after the last and reuses
// the last built one when equal), and the pass twiddles: L_i rows, row j holding W^(j*k*P_i) for
// k = 1..r-1 (radix 2..5) or k = 0..r-1 (above 5), W = exp(-2*pi*i/N), read from a T-point table at
// index j*k*P_i*(T/N). Sub-transforms of at most 500 points run level by level (iterative); the
// natural-order plans read their input through `permTable`, the offsets of the innermost groups inside
// one iterative sub-transform. Out-of-order plans (N above 5000) store the rows of group g with the
// digit reversal A_c[g] in place of g and no index table. bufSize = 16N + 16*mx + 16, mx the largest
// radix or remaining length. Every allocation failure returns -9 at once and leaves what was built in
// the specification for the common release.
#pragma once

#include <algorithm>
#include <cstdint>
#include <olks/types.h>

#include "dft/dft_tables.hpp"
#include "fft/fft_mem.hpp"

namespace olks::dft {

using fft::alloc_array;
using fft::LibMem;

inline constexpr std::int64_t kIterMax_64f = 500;     // longest sub-transform computed level by level
inline constexpr std::int64_t kOutOrdMin_64f = 5000;  // out-of-order only above this length

template <class P>
inline const Olk64fc* as_cx(P p) noexcept { return reinterpret_cast<const Olk64fc*>(p); }

// Rows j = 0..rows-1 of a pass-twiddle block: W^(map(j)*k*P), k from k0 (0 above radix 5, else 1).
template <class Map>
inline void fill_pass_rows(Olk64fc* rows, std::int64_t r, std::int64_t nrows, std::int64_t P,
                           const Olk64fc* tw, std::int64_t stride, const Map& map) noexcept {
  const std::int64_t k0 = r > 5 ? 0 : 1, width = r - k0;
  for (std::int64_t j = 0; j < nrows; ++j) {
    const std::int64_t g = map(j);
    for (std::int64_t k = k0; k < r; ++k) rows[j * width + (k - k0)] = tw[g * k * P * stride];
  }
}

// The mixed-radix plan of n points from the t-point twiddle table tw (t a multiple of n).
template <class Spec, class Mem = LibMem>
inline OlkStatus init_mixed_64f(Spec* s, int n, const Olk64fc* tw, int t, const Mem& mem = {}) noexcept {
  using Tab = decltype(s->factors[0].radixTable);
  using Rows = decltype(s->factors[0].passTwiddles);
  const std::int64_t N = n, stride = t / n;
  const int m = s->lastFactor;
  auto& f = s->factors;
  const std::int64_t q = f[m].remain;
  std::int64_t b = 1, rho = 1, mx = 0;
  Olk64fc* tab = nullptr;
  for (int i = 0; i <= m; ++i) {
    const std::int64_t r = f[i].radix, L = f[i].remain, P = f[i].before;
    mx = std::max(mx, std::max(r, L));
    f[i].block = static_cast<std::int32_t>(b);
    if (r > 5) {
      if (r != rho) {
        tab = ownsDFTInitDirect_64fc(static_cast<int>(r), tw, t, mem);
        if (tab == nullptr) return olkStatusNotEnoughMemory;
        rho = r;
      }
      f[i].radixTable = reinterpret_cast<Tab>(tab);
    }
    if (i == m && q > 5) {
      Olk64fc* qt = tab;
      if (q != rho) {
        qt = ownsDFTInitDirect_64fc(static_cast<int>(q), tw, t, mem);
        if (qt == nullptr) return olkStatusNotEnoughMemory;
      }
      f[m + 1].radixTable = reinterpret_cast<Tab>(qt);
    }
    Olk64fc* rows = alloc_array<Olk64fc>(mem, r * L);
    if (rows == nullptr) return olkStatusNotEnoughMemory;
    f[i].passTwiddles = reinterpret_cast<Rows>(rows);
    fill_pass_rows(rows, r, L, P, tw, stride, [](std::int64_t j) { return j; });
    b = r * L <= kIterMax_64f ? b * r : 1;
  }
  const std::int64_t buf = 16 * N + 16 * mx + 16;
  if (buf > INT32_MAX) return olkStatusNotEnoughMemory;
  s->bufSize = static_cast<std::int32_t>(buf);
  if (N <= kOutOrdMin_64f) s->outOrd = 0;
  using Perm = decltype(s->permTable);
  if (s->outOrd) {
    // A: the group order of the record being rewritten (digit reversal over q, r_m, ..., r_(c+1)).
    std::int32_t* A = alloc_array<std::int32_t>(mem, N);
    if (A == nullptr) return olkStatusNotEnoughMemory;
    s->permTable = reinterpret_cast<Perm>(A);
    std::int32_t* B = alloc_array<std::int32_t>(mem, N);
    if (B == nullptr) return olkStatusNotEnoughMemory;
    for (std::int64_t j = 0; j < q; ++j) A[j] = static_cast<std::int32_t>(j);
    for (int c = m; c >= 0; --c) {
      const std::int64_t r = f[c].radix, L = f[c].remain, P = f[c].before;
      fill_pass_rows(const_cast<Olk64fc*>(as_cx(f[c].passTwiddles)), r, L, P, tw, stride,
                     [A](std::int64_t j) { return static_cast<std::int64_t>(A[j]); });
      for (std::int64_t j = 0; j < L; ++j) B[j] = A[j];
      for (std::int64_t j = 0; j < L; ++j)
        for (std::int64_t k = 0; k < r; ++k) A[j * r + k] = static_cast<std::int32_t>(B[j] + k * L);
    }
    mem.release(B);
    std::int64_t e = N / q, bb = 1;
    for (int c = m; c >= 0; --c) {
      f[c].block = static_cast<std::int32_t>(bb);
      if (e <= kIterMax_64f || c == 1) bb *= f[c].radix;
      e /= f[c].radix;
    }
    mem.release(A);
    s->permTable = nullptr;
    return olkStatusNoError;
  }
  const std::int64_t K = f[m].block;
  std::int32_t* p = alloc_array<std::int32_t>(mem, K);
  if (p == nullptr) return olkStatusNotEnoughMemory;
  p[0] = 0;
  std::int64_t len = 1;
  for (int c = m - 1; c >= 0; --c) {
    const std::int32_t r = f[c].radix;
    if (len < K) {
      for (std::int32_t d = r - 1; d >= 0; --d)
        for (std::int64_t j = 0; j < len; ++j) p[d * len + j] = p[j] * r + d;
      len *= r;
    } else {
      for (std::int64_t j = 0; j < len; ++j) p[j] *= r;
    }
  }
  s->permTable = reinterpret_cast<Perm>(p);
  return olkStatusNoError;
}

}  // namespace olks::dft
