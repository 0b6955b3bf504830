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

}  // namespace olks::dft
