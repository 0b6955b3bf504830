// Entry helper for kernels that are not a plain drive_unary/drive_binary call: the checks of check()
// (null pointers, then the length), then the kernel call, then success.
#pragma once

#include <olks/types.h>

#include "core/detail/entry.hpp"

namespace olks::detail {

template <class Run, class... P>
inline OlkStatus checked(int len, Run&& run, const P*... p) noexcept {
  if (const OlkStatus st = check(len, p...)) return st;
  run();
  return olkStatusNoError;
}

}  // namespace olks::detail
