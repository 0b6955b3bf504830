// The allocation policy of the adaptive family's constructors and work vectors. Internal.
#pragma once

#include <olks/core.h>

namespace olks::adaptive {

// The library's allocator; tests substitute a policy that fails a chosen allocation.
struct LibAlloc {
  static void* take_8s(int n) noexcept { return olksMalloc_8s(n); }
  static void* take_16s(int n) noexcept { return olksMalloc_16s(n); }
  static void* take_32f(int n) noexcept { return olksMalloc_32f(n); }
  static void* take_64f(int n) noexcept { return olksMalloc_64f(n); }
  static void release(void* p) noexcept { olksFree(p); }
};

}  // namespace olks::adaptive
