// Entry helpers of the statistics families: the checks (source, then result pointer: -8; then the
// length against the family's minimum: -6), after which the kernel runs and its result is stored.
#pragma once

#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "core/detail/entry.hpp"

namespace olks::math {

// Checks the pointers, then len >= min_len; on success stores run() through dst.
template <class R, class Run, class... P>
inline OlkStatus reduce(int len, int min_len, R* dst, Run&& run, const P*... p) noexcept {
  if (detail::any_null(p..., dst)) return olkStatusNullPointer;
  if (len < min_len) return olkStatusBadDataSize;
  detail::store_at(dst, 0, run());
  return olkStatusNoError;
}

inline constexpr bool fast(OlkAlgorithmHint hint) noexcept { return hint == olkHintFast; }

}  // namespace olks::math
