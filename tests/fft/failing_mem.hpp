// Test support of the specification builders: an allocation policy that fails on request.
#pragma once

#include <algorithm>
#include <cstdint>

#include "fft/fft_mem.hpp"
#include "harness/harness.hpp"

namespace olks::test {

using fft::LibMem;

// An allocator that fails its k-th request (or none), counts what it handed out and took back, and
// records every request that reached the heap.
struct FailingMem {
  int fail_at = -1;
  mutable int calls = 0, live = 0;
  mutable std::int64_t largest_to_heap = 0;
  void* alloc(std::int64_t bytes) const noexcept {
    const int k = calls++;
    if (k == fail_at) return nullptr;
    void* p = LibMem{}.alloc(bytes);
    if (bytes <= INT32_MAX) largest_to_heap = std::max(largest_to_heap, bytes);
    if (p) ++live;
    return p;
  }
  void release(void* p) const noexcept {
    if (p) --live;
    LibMem{}.release(p);
  }
};

// A construction that succeeds releases everything in Free; with each of its allocations failing in
// turn it returns -9, stores nothing and leaves nothing allocated. build(&s, mem) and release(s, mem)
// are the builder and Free under test.
template <class S, class Build, class Release>
void check_every_failure(const Build& build, const Release& release, int order) {
  int total = 0;
  {
    FailingMem m;
    S* s = nullptr;
    ASSERT_EQ(build(&s, m), 0) << order;
    total = m.calls;
    EXPECT_EQ(release(s, m), 0);
    EXPECT_EQ(m.live, 0) << order;
  }
  for (int k = 0; k < total; ++k) {
    FailingMem m;
    m.fail_at = k;
    S* s = nullptr;
    EXPECT_EQ(build(&s, m), olkStatusNotEnoughMemory) << "order " << order << " step " << k;
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(m.live, 0) << "order " << order << " failing step " << k;
  }
}

}  // namespace olks::test
