// The mixed-radix passes at AVX2 (compiled with -mavx2 alone): the block bodies of dft32_blocks.hpp,
// eight positions per register; every lane is the same sequence of roundings as the one-value rule.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <olks/types.h>

#include "dft/dft32_blocks.hpp"
#include "dft/dft32_wide.hpp"

namespace olks::dft32::wide {

// Does positions 0 to q1 - 1 of every group, then four more from q1 in pairs of groups; returns
// how many groups got those four. q1 must be a multiple of 8 and at most m, or the last register
// runs past the sub-transform. With m = 12, q1 = 8, count = 5 the result is 4, leaving positions 8
// to 11 of group 4.
template <detail::Level L, int R, bool Inv>
int radix_pass_blocks(const C* src, C* dst, Idx m, int count, const C* W, Idx q1) noexcept {
  for (int g = 0; g < count; ++g)
    rows_block<L, R, Inv>(src, g * R * m, 1, q1, m, W, [&](Idx i, Vc<L> v) { cstore<L>(dst + i, v); });
  // A pair step needs half a register of positions per group: m = 10 with q1 = 8 has only two, so
  // no group counts as done.
  if (q1 + Lanes<L>::n / 2 > m) return 0;
  return pair_groups_block<L, R, Inv>(src, dst, m, count, W, q1);
}

// For short sub-transforms: each lane holds a different group, at position 0 and then qv to m - 1.
// qv must be at least 1, since the position loop steps from 0 to qv and would never leave 0.
template <detail::Level L, int R, bool Inv>
int radix_column_blocks(const C* src, C* dst, Idx m, int count, const C* W, Idx qv) noexcept {
  constexpr int n = Lanes<L>::n;
  int g = 0;
  for (; g + n <= count; g += n)
    column_block<L, R, Inv>(src, g * R * m, m, qv, W, [&](Idx i, Idx st, Vc<L> v) { cscatter<L>(dst + i, st, v); });
  // Whole registers only: count = 20 returns 16, and the caller still owes groups 16 to 19.
  return g;
}

// Returns the first sub-transform left, counted over count · r, not over groups: r = 4 and count =
// 5 give 16 of 20. A null digit makes every group start at offset 0.
template <detail::Level L, int M, bool Inv>
Idx prime_small_blocks(const C* src, Idx s, C* dst, int r, int count, const std::int32_t* digit) noexcept {
  // The offsets o live in a local array of the loop, so the gather must use them before it
  // returns.
  return prime_lanes<Lanes<L>::n, M, Inv, Vc<L>>(
      s, dst, r, count, digit, 0, [&](const Idx* o, Idx d) { return cgather<L>(Offsets{src, o, d}); },
      [](C* p, Idx st, Vc<L> v) { cscatter<L>(p, st, v); });
}

using detail::Level;
// The bodies are defined in this file, so callers elsewhere can link only to the instances listed;
// a new radix needs its own lines here.
template int radix_pass_blocks<Level::Avx2, 2, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 2, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 3, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 3, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 4, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 4, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 5, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_pass_blocks<Level::Avx2, 5, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 2, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 2, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 3, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 3, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 4, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 4, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 5, false>(const C*, C*, Idx, int, const C*, Idx) noexcept;
template int radix_column_blocks<Level::Avx2, 5, true>(const C*, C*, Idx, int, const C*, Idx) noexcept;
// Only lengths 3 and 5 are instantiated for the innermost kernel.
template Idx prime_small_blocks<Level::Avx2, 3, false>(const C*, Idx, C*, int, int, const std::int32_t*) noexcept;
template Idx prime_small_blocks<Level::Avx2, 3, true>(const C*, Idx, C*, int, int, const std::int32_t*) noexcept;
template Idx prime_small_blocks<Level::Avx2, 5, false>(const C*, Idx, C*, int, int, const std::int32_t*) noexcept;
template Idx prime_small_blocks<Level::Avx2, 5, true>(const C*, Idx, C*, int, int, const std::int32_t*) noexcept;
}  // namespace olks::dft32::wide
