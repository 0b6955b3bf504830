// The block loop of one overlap-save call, shared by the floating-point and integer-data paths. The
// call object gives block(b, data, work, stop), block_data(t), block_work(t) and renew_history(), with
// thread 0's data block already holding the history. Up to `serial_max` outputs the blocks run in the
// calling thread and the first failing transform ends the call (history and index unchanged when block
// 0 fails); longer calls run every block interleaved in a region, block 0 on thread 0, which then renews
// the history, and return the most negative status (every block's outputs written).
#pragma once

#include <cstdint>

#include <olks/types.h>

#include "core/detail/omp_region.hpp"
#include "fir/fir_state.hpp"

namespace olks::fir {

template <class Call>
OlkStatus overlap_save_blocks(const Call& c, FirHeader* h, std::int64_t len, std::int64_t L,
                              std::int64_t serial_max) noexcept {
  if (len <= serial_max) {
    auto* data = c.block_data(0);
    Olk8u* work = c.block_work(0);
    if (const OlkStatus st = c.block(0, data, work, true)) return st;
    c.renew_history();
    for (std::int64_t b = 1; b * L < len; ++b)
      if (const OlkStatus st = c.block(b, data, work, true)) return st;
    return olkStatusNoError;
  }
  const std::int64_t blocks = (len + L - 1) / L;
  return detail::region_interleaved(blocks, h->threads, area<OlkStatus>(h, h->status),
                                    [&](int t, std::int64_t b) {
                                      const OlkStatus st = c.block(b, c.block_data(t), c.block_work(t), false);
                                      if (b == 0) c.renew_history();
                                      return st;
                                    });
}

}  // namespace olks::fir
