// The group counts of a mixed-radix plan and the walks of its records, in either precision: the
// out-of-order stages and the real-data passes of odd lengths (each precision supplies the kernels).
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

// ---- the real-data walk of odd lengths, in either precision ------------------------------------
// Forward: the innermost kernels (prime) turn the samples into packed blocks of the innermost length,
// then the passes of records K … 0 combine them; inverse the transpose. Sub-transforms of up to
// iterMax points (below record K) run pass by pass over all their groups, the innermost kernels
// reading or writing through the digit table; longer ones descend one record at a time. The passes
// cannot run in place: results alternate between two areas, the pass of the outermost record in the
// run writing the destination. prime(inv, src, dst, groups, digit or null, scr) and
// pass(inv, k, src, dst, groups, scr) are the precision's kernels; the work buffer holds L(k) values
// per level of descent and the scratch after them.
template <class P, class Rec, class Prime, class Pass>
struct RealWalk {
  const Rec* f;
  int K;
  std::int64_t iterMax;
  const std::int32_t* digit;
  const Prime& prime;
  const Pass& pass;
  std::int64_t L(int k) const noexcept { return static_cast<std::int64_t>(f[k].radix) * f[k].remain; }

  // Records K … k: the innermost kernels into a, passes alternating a -> b -> a …, record k's into last.
  void chain_fwd(int k, const P* src, P* a, P* b, P* last, P* scr) const noexcept {
    prime(false, src, a, f[K].block, digit, scr);
    P* cur = a;
    P* oth = b;
    for (int j = K; j >= k; --j) {
      P* out = j == k ? last : oth;
      pass(false, j, cur, out, f[j].block, scr);
      oth = cur;
      cur = out;
    }
  }

  void step_fwd(int k, const P* src, P* out, P* work) const noexcept {
    P* scr = work + L(k);
    if (L(k) <= iterMax && k < K) {
      if ((K - k) % 2 == 0) chain_fwd(k, src, work, out, out, scr);
      else chain_fwd(k, src, out, work, out, scr);
      return;
    }
    if (k == K) prime(false, src, work, 1, nullptr, scr);
    else
      for (int j = 0; j < f[k].radix; ++j)
        step_fwd(k + 1, src + j * static_cast<std::int64_t>(f[k].before), work + j * static_cast<std::int64_t>(f[k].remain),
                 work + L(k));
    pass(false, k, work, out, 1, scr);
  }

  // N samples at src (may be dst) to the packed spectrum at dst.
  void fwd(const P* src, P* dst, P* buf) const noexcept {
    const std::int64_t N = L(0);
    if (N <= iterMax && K > 0) {
      if (K % 2 == 0) chain_fwd(0, src, buf, dst, dst, buf + N);
      else if (src != dst) chain_fwd(0, src, dst, buf, dst, buf + N);
      else chain_fwd(0, src, buf + N, buf, dst, buf + 2 * N);
      return;
    }
    if (K == 0) prime(false, src, buf, 1, nullptr, buf + N);
    else
      for (int j = 0; j < f[0].radix; ++j) step_fwd(1, src + j, buf + j * static_cast<std::int64_t>(f[0].remain), buf + N);
    pass(false, 0, buf, dst, 1, buf + N);
  }

  // Records k … K from in, alternating a, b with record K's pass writing a; then the innermost
  // kernels scatter to out.
  void chain_inv(int k, const P* in, P* a, P* b, P* out, P* scr) const noexcept {
    const P* cur = in;
    for (int j = k; j <= K; ++j) {
      P* o = ((K - j) % 2 == 0) ? a : b;
      pass(true, j, cur, o, f[j].block, scr);
      cur = o;
    }
    prime(true, a, out, f[K].block, digit, scr);
  }

  void step_inv(int k, P* in, P* out, P* work) const noexcept {
    P* scr = work + L(k);
    if (L(k) <= iterMax && k < K) {
      chain_inv(k, in, ((K - k) % 2 == 0) ? work : in, ((K - k) % 2 == 0) ? in : work, out, scr);
      return;
    }
    pass(true, k, in, work, 1, scr);
    if (k == K) prime(true, work, out, 1, nullptr, scr);
    else
      for (int j = 0; j < f[k].radix; ++j)
        step_inv(k + 1, work + j * static_cast<std::int64_t>(f[k].remain), out + j * static_cast<std::int64_t>(f[k].before),
                 work + L(k));
  }

  // The packed spectrum at src (may be dst) to N times the samples at dst.
  void inv(const P* src, P* dst, P* buf) const noexcept {
    const std::int64_t N = L(0);
    if (N <= iterMax && K > 0) {
      if (K % 2 == 1 && src == dst) chain_inv(0, src, buf, buf + N, dst, buf + 2 * N);
      else chain_inv(0, src, buf, dst, dst, buf + N);
      return;
    }
    pass(true, 0, src, buf, 1, buf + N);
    if (K == 0) prime(true, buf, dst, 1, nullptr, buf + N);
    else
      for (int j = 0; j < f[0].radix; ++j) step_inv(1, buf + j * static_cast<std::int64_t>(f[0].remain), dst + j, buf + N);
  }
};

template <class P, class Rec, class Prime, class Pass>
inline RealWalk<P, Rec, Prime, Pass> real_walk(const Rec* f, int K, std::int64_t iterMax, const std::int32_t* digit,
                                               const Prime& prime, const Pass& pass) noexcept {
  return {f, K, iterMax, digit, prime, pass};
}

}  // namespace olks::dft
