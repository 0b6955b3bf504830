// The group counts of a mixed-radix plan, in either precision.
#pragma once

#include <cstdint>

namespace olks::dft {

// block of the records last … 0, from the last: 1, then times each record's radix while the length
// still to split (L, the length over the innermost one, divided by each record's radix in turn) is at
// most iterMax, and always at record 1.
template <class Factor>
inline void assign_blocks(Factor* f, int last, std::int64_t L, std::int64_t iterMax) noexcept {
  std::int64_t c = 1;
  for (int k = last; k >= 0; --k) {
    f[k].block = static_cast<std::int32_t>(c);
    if (L <= iterMax || k == 1) c *= f[k].radix;
    L /= f[k].radix;
  }
}

// ---- the out-of-order walk, in either precision ------------------------------------------------
// stage(j, first, count, fromSource) runs the groups first … first+count-1 of record j (of r_j·s_j
// points each, s_j = before), reading the source when fromSource, else in place. A block of record k
// holds L = r_0·…·r_k points; above iterMax points (and k > 1) record k runs on it alone and its r_k
// sub-blocks follow (forward) or precede (inverse) one by one; otherwise records k … 0 (forward,
// decimation in frequency) or 0 … k (inverse) run over all the groups of the block.

template <class Rec, class Stage>
inline void outord_fwd_block(const Rec* f, std::int64_t iterMax, std::int64_t L, std::int64_t b, int k,
                             const Stage& stage) noexcept {
  const bool big = L > iterMax && k > 1;
  for (int j = k; j >= (big ? k : 0); --j) stage(j, b * f[j].block, f[j].block, false);
  if (big)
    for (int t = 0; t < f[k].radix; ++t) outord_fwd_block(f, iterMax, L / f[k].radix, b * f[k].radix + t, k - 1, stage);
}

template <class Rec, class Stage>
inline void outord_inv_block(const Rec* f, std::int64_t iterMax, std::int64_t L, std::int64_t b, int k,
                             const Stage& stage) noexcept {
  if (L > iterMax && k > 1) {
    for (int t = 0; t < f[k].radix; ++t) outord_inv_block(f, iterMax, L / f[k].radix, b * f[k].radix + t, k - 1, stage);
    stage(k, b * f[k].block, f[k].block, false);
    return;
  }
  for (int j = 0; j <= k; ++j) stage(j, b * f[j].block, f[j].block, j == 0);
}

// The stages after the innermost-length pass (forward) or before it (inverse) of an out-of-order plan
// of N points, innermost length q = remain of the last record K: the m-th block of each record in one
// run over all its groups when whole, else block by block.
template <class Rec, class Stage>
inline void outord_fwd_walk(const Rec* f, int K, std::int64_t N, std::int64_t iterMax, bool whole,
                            const Stage& stage) noexcept {
  const std::int64_t q = f[K].remain;
  if (whole) {
    for (int k = K; k >= 0; --k) stage(k, 0, f[k].remain, false);
  } else {
    for (std::int64_t t = 0; t < q; ++t) outord_fwd_block(f, iterMax, N / q, t, K, stage);
  }
}

template <class Rec, class Stage>
inline void outord_inv_walk(const Rec* f, int K, std::int64_t N, std::int64_t iterMax, bool whole,
                            const Stage& stage) noexcept {
  const std::int64_t q = f[K].remain;
  if (whole) {
    for (int k = 0; k <= K; ++k) stage(k, 0, f[k].remain, k == 0);
  } else {
    for (std::int64_t t = 0; t < q; ++t) outord_inv_block(f, iterMax, N / q, t, K, stage);
  }
}

}  // namespace olks::dft
