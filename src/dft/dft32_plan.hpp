// Plan of the single-precision mixed-radix DFT: the direct tables, the factor records' group counts,
// radix tables and twiddle blocks, the digit table of the in-order plan (or the block-indexed twiddles
// of the out-of-order plan), the work-buffer size, and the recombination tables of even real lengths.
//
// Every table is copied from the constructor's twiddle table, whose element e is exp(-2πie/tableLen);
// nothing trigonometric is evaluated here. Each builder stores a block in the specification as soon as
// it has it, so on a failed allocation (-9 at once) the specification's release frees what was built.
// Byte counts are 64-bit; one that does not fit 31 bits counts as a failed allocation.
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "dft/dft32_kernels.hpp"

namespace olks::dft32 {

inline constexpr int kIterMax = 2000;  // sub-transforms up to this length run pass by pass

template <class F, class P>
inline void store(F*& field, P* p) noexcept { field = reinterpret_cast<F*>(p); }
template <class P, class F>
inline P* as(F* field) noexcept { return reinterpret_cast<P*>(field); }

template <class Mem>
inline C* new_cplx(const Mem& mem, std::int64_t n) noexcept {
  return static_cast<C*>(mem.alloc(8 * n));
}

// Direct table of length m: element k copied from table element k·(tableLen/m), then the index table.
template <class Mem>
inline C* ownsDFTInitDirTable_32fc(int m, const C* table, int tableLen, const Mem& mem) noexcept {
  C* t = static_cast<C*>(mem.alloc(16 * static_cast<std::int64_t>(m)));
  if (t == nullptr) return nullptr;
  const int step = tableLen / m;
  for (int k = 0; k < m; ++k) t[k] = table[static_cast<Idx>(k) * step];
  auto* ix = reinterpret_cast<std::int32_t*>(t + m);
  for (int k = 0; k < 2 * m; ++k) ix[k] = 2 * (k % m);
  return t;
}

// Twiddles of record k: W_k(e) = table element e·s_k·S, position per radix (see tw_index); with a ρ
// table the block index ρ(q) stands for q.
template <class Rec>
inline void fill_twiddles(const Rec& f, C* W, const C* table, Idx S, const std::int32_t* rho) noexcept {
  const int r = f.radix;
  const Idx m = f.remain, s = f.before;
  std::memset(W, 0, static_cast<std::size_t>(8 * r * m));
  for (Idx q = 0; q < m; ++q) {
    const Idx e = rho ? rho[q] : q;
    if (r == 2) {
      W[q] = table[e * s * S];
    } else if (r <= 5) {
      for (int j = 1; j < r; ++j) W[(r - 1) * q + j - 1] = table[j * e * s * S];
    } else {
      for (int j = 0; j < r; ++j) W[r * q + j] = table[j * e * s * S];
    }
  }
}

// The mixed-radix plan of a len-point complex transform (the factor records' radix, remain and before
// and lastFactor are already filled).
template <class Spec, class Mem>
inline OlkStatus ownsDFTInitMixed_32fc(Spec* s, int len, const C* table, int tableLen, const Mem& mem) noexcept {
  const int K = s->lastFactor;
  const Idx S = tableLen / len;
  auto& F = s->factors;
  const C* lastBuilt = nullptr;
  int lastRadix = 0;
  std::int64_t v = 0;
  std::int32_t P = 1;
  for (int k = 0; k <= K; ++k) {
    auto& f = F[k];
    const int r = f.radix, m = f.remain;
    f.block = P;
    P = (static_cast<std::int64_t>(r) * m <= kIterMax) ? P * r : 1;
    if (r > 5) {
      if (lastBuilt == nullptr || lastRadix != r) {
        C* t = ownsDFTInitDirTable_32fc(r, table, tableLen, mem);
        if (t == nullptr) return olkStatusNotEnoughMemory;
        store(f.radixTable, t);
        lastBuilt = t;
        lastRadix = r;
      } else {
        store(f.radixTable, const_cast<C*>(lastBuilt));
      }
    }
    if (k == K && m > 5) {
      if (lastBuilt != nullptr && lastRadix == m) {
        store(F[K + 1].radixTable, const_cast<C*>(lastBuilt));
      } else {
        C* t = ownsDFTInitDirTable_32fc(m, table, tableLen, mem);
        if (t == nullptr) return olkStatusNotEnoughMemory;
        store(F[K + 1].radixTable, t);
      }
    }
    C* W = new_cplx(mem, static_cast<std::int64_t>(r) * m);
    if (W == nullptr) return olkStatusNotEnoughMemory;
    store(f.passTwiddles, W);
    fill_twiddles(f, W, table, S, nullptr);
    if (r > v) v = r;
    if (m > v) v = m;
  }
  const std::int64_t bytes = 8 * static_cast<std::int64_t>(len) + 8 * v + 16;
  if (bytes > INT32_MAX) return olkStatusNotEnoughMemory;
  s->bufSize = static_cast<std::int32_t>(bytes);
  if (len <= kIterMax) s->outOrd = 0;

  if (s->outOrd == 0) {
    const std::int32_t PK = F[K].block;
    auto* d = static_cast<std::int32_t*>(mem.alloc(4 * static_cast<std::int64_t>(PK)));
    if (d == nullptr) return olkStatusNotEnoughMemory;
    store(s->permTable, d);
    d[0] = 0;
    std::int64_t c = 1;
    for (int k = K - 1; k >= 0; --k) {
      const int r = F[k].radix;
      if (c < PK) {
        for (int j = r - 1; j >= 0; --j)
          for (Idx i = c - 1; i >= 0; --i) d[j * c + i] = d[i] * r + j;  // from the top: no entry read after it moved
        c *= r;
      } else {
        for (Idx i = 0; i < c; ++i) d[i] *= r;
      }
    }
    return olkStatusNoError;
  }

  // Out-of-order: twiddles indexed by block through ρ, then the counts of that layout.
  const int mK = F[K].remain;
  auto* rho = static_cast<std::int32_t*>(mem.alloc(4 * static_cast<std::int64_t>(len)));
  if (rho == nullptr) return olkStatusNotEnoughMemory;
  store(s->permTable, rho);
  auto* tmp = static_cast<std::int32_t*>(mem.alloc(4 * static_cast<std::int64_t>(len)));
  if (tmp == nullptr) return olkStatusNotEnoughMemory;
  for (int q = 0; q < mK; ++q) rho[q] = q;
  Idx n = mK;
  for (int k = K; k >= 0; --k) {
    auto& f = F[k];
    fill_twiddles(f, as<C>(f.passTwiddles), table, S, rho);
    const int r = f.radix;
    std::memcpy(tmp, rho, static_cast<std::size_t>(4 * n));
    for (Idx q = 0; q < n; ++q)
      for (int j = 0; j < r; ++j) rho[q * r + j] = static_cast<std::int32_t>(tmp[q] + j * n);
    n *= r;
  }
  mem.release(tmp);
  std::int64_t c = 1, L = len / mK;
  for (int k = K; k >= 0; --k) {
    F[k].block = static_cast<std::int32_t>(c);
    if (L <= kIterMax || k == 1) c *= F[k].radix;
    L /= F[k].radix;
  }
  mem.release(rho);
  s->permTable = nullptr;
  return olkStatusNoError;
}

// Recombination tables of an even real length N from its N-point twiddle table T.
template <class Mem>
inline C* ownsDFTInitRealFwd_32f(int N, const C* T, const Mem& mem) noexcept {
  const int n = (N + 3) / 4;
  C* t = new_cplx(mem, n);
  if (t == nullptr) return nullptr;
  for (int k = 0; k < n; ++k)
    t[k] = {static_cast<float>(0.5 * static_cast<double>(T[k].re)),
            static_cast<float>(0.5 + 0.5 * static_cast<double>(T[k].im))};
  return t;
}
template <class Mem>
inline C* ownsDFTInitRealInv_32f(int N, const C* T, const Mem& mem) noexcept {
  const int n = (N + 3) / 4;
  C* t = new_cplx(mem, n);
  if (t == nullptr) return nullptr;
  for (int k = 0; k < n; ++k) t[k] = T[k];
  return t;
}

}  // namespace olks::dft32
