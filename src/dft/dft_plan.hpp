// The mixed-radix plan of either precision: built once from the factor records (radix r_k, remain
// m_k, before s_k; innermost length q = m_K) of a specification, for the transforms of that
// precision's engine.
//
// Per record: `block` (groups of one pass-by-pass run), the radix table (radices above 5; consecutive
// equal radices share one, the innermost length's table sits in the record after the last and reuses
// the last built one when equal), and the pass twiddles: m_k rows, row j holding W^(j*i*s_k) for
// i = 1..r-1 (radix 2..5; the block's last m_k entries stay zero) or i = 0..r-1 (above 5),
// W = exp(-2*pi*i/L), read from a T-point table at index j*i*s_k*(T/L). The in-order plan's digit
// table (permTable) holds the offsets of the innermost groups inside one pass-by-pass sub-transform;
// an out-of-order plan stores the rows of group g with the digit reversal ρ(g) in place of g and
// keeps no index table. Every table is copied from the constructor's; nothing trigonometric is
// evaluated here. Each block is stored in the specification as soon as it exists, so on a failed
// allocation (-9 at once) the common release frees what was built. Byte counts are 64-bit; one that
// does not fit 31 bits counts as a failed allocation.
//
// What differs by precision: the longest sub-transform run pass by pass and the length up to which
// an out-of-order form still gets the in-order plan (PlanRules), and the radix table (direct_table:
// single precision keeps the index table of its direct kernels behind the values).
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "dft/dft_spec.hpp"
#include "dft/dft_tables.hpp"
#include "dft/mixed_blocks.hpp"

namespace olks::dft {

template <class P> struct PlanRules;
template <> struct PlanRules<Olk32f> {
  static constexpr std::int64_t kIterMax = 2000;
  static constexpr std::int64_t kOutOrdMin = 2000;
};
template <> struct PlanRules<Olk64f> {
  static constexpr std::int64_t kIterMax = 500;
  static constexpr std::int64_t kOutOrdMin = 5000;
};

// The direct table of m points of the precision's kernels (dft_tables.hpp).
template <class P, class Mem>
inline cplx_t<P>* direct_table(int m, const cplx_t<P>* table, int tableLen, const Mem& mem) noexcept {
  if constexpr (sizeof(P) == 4) return ownsDFTInitDirect_32fc(m, table, tableLen, mem);
  else return ownsDFTInitDirect_64fc(m, table, tableLen, mem);
}

// Rows j < nrows of a pass-twiddle block: W^(map(j)*i*s), i from 1 (radix 2..5) or 0 (above 5).
template <class C, class Rec, class Map>
inline void fill_pass_rows(const Rec& f, C* rows, const C* table, std::int64_t stride, const Map& map) noexcept {
  const std::int64_t r = f.radix, nrows = f.remain, s = f.before;
  const std::int64_t i0 = r > 5 ? 0 : 1, width = r - i0;
  for (std::int64_t j = 0; j < nrows; ++j) {
    const std::int64_t g = map(j);
    for (std::int64_t i = i0; i < r; ++i) rows[j * width + (i - i0)] = table[g * i * s * stride];
  }
  // The block holds r rows' worth: what the rows leave (one row's worth for radix 2..5) stays zero.
  std::memset(static_cast<void*>(rows + width * nrows), 0, static_cast<std::size_t>(sizeof(C) * (r - width) * nrows));
}

// The mixed-radix plan of len points from the tableLen-point twiddle table (tableLen a multiple of len).
template <class P, class Mem = LibMem>
inline OlkStatus ownsDFTInitMixed(DFTSpec<P>* s, int len, const cplx_t<P>* table, int tableLen, const Mem& mem = {}) noexcept {
  using C = cplx_t<P>;
  using Rules = PlanRules<P>;
  const int K = s->lastFactor;
  const std::int64_t N = len, stride = tableLen / len;
  auto& F = s->factors;
  const std::int64_t q = F[K].remain;
  std::int64_t block = 1, built = 1, mx = 0;  // built: the radix of the last table made
  C* tab = nullptr;
  for (int k = 0; k <= K; ++k) {
    auto& f = F[k];
    const std::int64_t r = f.radix, m = f.remain;
    mx = r > mx ? r : mx;
    mx = m > mx ? m : mx;
    f.block = static_cast<std::int32_t>(block);
    if (r > 5) {
      if (r != built) {
        if ((tab = direct_table<P>(static_cast<int>(r), table, tableLen, mem)) == nullptr) return olkStatusNotEnoughMemory;
        built = r;
      }
      f.radixTable = tab;
    }
    if (k == K && q > 5) {
      C* qt = tab;
      if (q != built && (qt = direct_table<P>(static_cast<int>(q), table, tableLen, mem)) == nullptr)
        return olkStatusNotEnoughMemory;
      F[K + 1].radixTable = qt;
    }
    C* rows = alloc_array<C>(mem, r * m);
    if (rows == nullptr) return olkStatusNotEnoughMemory;
    f.passTwiddles = rows;
    fill_pass_rows(f, rows, table, stride, [](std::int64_t j) { return j; });
    block = r * m <= Rules::kIterMax ? block * r : 1;
  }
  const std::int64_t bytes = static_cast<std::int64_t>(sizeof(C)) * (N + mx) + 16;
  if (bytes > INT32_MAX) return olkStatusNotEnoughMemory;
  s->bufSize = static_cast<std::int32_t>(bytes);
  if (N <= Rules::kOutOrdMin) s->outOrd = 0;

  if (s->outOrd == 0) {
    const std::int64_t groups = F[K].block;
    std::int32_t* d = alloc_array<std::int32_t>(mem, groups);
    if (d == nullptr) return olkStatusNotEnoughMemory;
    s->permTable = d;
    d[0] = 0;
    std::int64_t c = 1;
    for (int k = K - 1; k >= 0; --k) {
      const std::int32_t r = F[k].radix;
      if (c < groups) {
        for (std::int32_t j = r - 1; j >= 0; --j)
          for (std::int64_t i = c - 1; i >= 0; --i) d[j * c + i] = d[i] * r + j;  // from the top: no entry read after it moved
        c *= r;
      } else {
        for (std::int64_t i = 0; i < c; ++i) d[i] *= r;
      }
    }
    return olkStatusNoError;
  }

  // Out-of-order: ρ, the group order of the record being rewritten (digit reversal over q, r_K, …,
  // r_(k+1)), then the counts of that layout.
  std::int32_t* rho = alloc_array<std::int32_t>(mem, N);
  if (rho == nullptr) return olkStatusNotEnoughMemory;
  s->permTable = rho;
  std::int32_t* tmp = alloc_array<std::int32_t>(mem, N);
  if (tmp == nullptr) return olkStatusNotEnoughMemory;
  for (std::int64_t j = 0; j < q; ++j) rho[j] = static_cast<std::int32_t>(j);
  for (int k = K; k >= 0; --k) {
    auto& f = F[k];
    const std::int64_t r = f.radix, m = f.remain;
    fill_pass_rows(f, f.passTwiddles, table, stride, [rho](std::int64_t j) { return static_cast<std::int64_t>(rho[j]); });
    std::memcpy(tmp, rho, static_cast<std::size_t>(4 * m));
    for (std::int64_t j = 0; j < m; ++j)
      for (std::int64_t i = 0; i < r; ++i) rho[j * r + i] = static_cast<std::int32_t>(tmp[j] + i * m);
  }
  mem.release(tmp);
  assign_blocks(F, K, N / q, Rules::kIterMax);
  mem.release(rho);
  s->permTable = nullptr;
  return olkStatusNoError;
}

// ---- even real lengths: the recombination tables around the N/2-point plan --------------------------

// Entries k < (N+3)/4 of a table from the N-point table T.
template <class P, class Mem, class Entry>
inline cplx_t<P>* recomb_table(int N, const cplx_t<P>* T, const Mem& mem, const Entry& entry) noexcept {
  const std::int64_t n = (static_cast<std::int64_t>(N) + 3) / 4;
  cplx_t<P>* t = alloc_array<cplx_t<P>>(mem, n);
  if (t != nullptr)
    for (std::int64_t k = 0; k < n; ++k) t[k] = entry(T[k]);
  return t;
}
// Forward: (0.5 re, 0.5 + 0.5 im), formed in double precision.
template <class P, class Mem = LibMem>
inline cplx_t<P>* ownsDFTInitRecombFwd(int N, const cplx_t<P>* T, const Mem& mem = {}) noexcept {
  return recomb_table<P>(N, T, mem, [](cplx_t<P> w) {
    return cplx_t<P>{static_cast<P>(0.5 * static_cast<double>(w.re)), static_cast<P>(0.5 + 0.5 * static_cast<double>(w.im))};
  });
}
// Inverse: the twiddles themselves.
template <class P, class Mem = LibMem>
inline cplx_t<P>* ownsDFTInitRecombInv(int N, const cplx_t<P>* T, const Mem& mem = {}) noexcept {
  return recomb_table<P>(N, T, mem, [](cplx_t<P> w) { return w; });
}

// recombFwd, then recombInv (-9 when either allocation fails; what was stored stays for the common
// release).
template <class P, class Mem = LibMem>
inline OlkStatus ownsDFTInitRecomb(DFTSpec<P>* s, int N, const cplx_t<P>* T, const Mem& mem = {}) noexcept {
  if ((s->recombFwd = ownsDFTInitRecombFwd<P>(N, T, mem)) == nullptr) return olkStatusNotEnoughMemory;
  if ((s->recombInv = ownsDFTInitRecombInv<P>(N, T, mem)) == nullptr) return olkStatusNotEnoughMemory;
  return olkStatusNoError;
}

}  // namespace olks::dft
