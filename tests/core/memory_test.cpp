#include <cstdint>
#include <cstring>
#include <vector>

#include "harness/harness.hpp"

namespace {

struct Alloc { const char* name; void* (*fn)(int); std::size_t size; };

template <class T, T* (*F)(int)>
void* as_void(int n) { return F(n); }

const Alloc kAllocs[] = {
    {"8u", as_void<Olk8u, olksMalloc_8u>, 1},       {"8s", as_void<Olk8s, olksMalloc_8s>, 1},
    {"16u", as_void<Olk16u, olksMalloc_16u>, 2},    {"16s", as_void<Olk16s, olksMalloc_16s>, 2},
    {"8sc", as_void<Olk8sc, olksMalloc_8sc>, 2},    {"32u", as_void<Olk32u, olksMalloc_32u>, 4},
    {"32s", as_void<Olk32s, olksMalloc_32s>, 4},    {"32f", as_void<Olk32f, olksMalloc_32f>, 4},
    {"16sc", as_void<Olk16sc, olksMalloc_16sc>, 4}, {"64s", as_void<Olk64s, olksMalloc_64s>, 8},
    {"64f", as_void<Olk64f, olksMalloc_64f>, 8},    {"32sc", as_void<Olk32sc, olksMalloc_32sc>, 8},
    {"32fc", as_void<Olk32fc, olksMalloc_32fc>, 8}, {"64sc", as_void<Olk64sc, olksMalloc_64sc>, 16},
    {"64fc", as_void<Olk64fc, olksMalloc_64fc>, 16},
};

TEST(Malloc, NullForCountsBelowOne) {
  for (const Alloc& a : kAllocs)
    for (int n : {0, -1, INT32_MIN}) EXPECT_EQ(a.fn(n), nullptr) << a.name << " " << n;
}

TEST(Malloc, AlignedWritableAndDisjoint) {
  for (const Alloc& a : kAllocs) {
    std::vector<std::pair<unsigned char*, std::size_t>> live;
    for (int n : {1, 2, 3, 7, 31, 32, 33, 1000, 4097, 100000}) {
      auto* p = static_cast<unsigned char*>(a.fn(n));
      ASSERT_NE(p, nullptr) << a.name << " " << n;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 32, 0u) << a.name << " " << n;
      const std::size_t bytes = n * a.size;
      std::memset(p, 0x5A, bytes);  // the whole user area is writable (ASan checks the bounds)
      live.emplace_back(p, bytes);
    }
    for (std::size_t i = 0; i < live.size(); ++i)
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        const auto [p, pn] = live[i];
        const auto [q, qn] = live[j];
        EXPECT_TRUE(p + pn <= q || q + qn <= p) << a.name << ": blocks overlap";
      }
    for (auto [p, n] : live) {
      for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(p[k], 0x5A);
      olksFree(p);
    }
  }
}

TEST(Malloc, FreeAcceptsNullAndAnyAllocator) {
  olksFree(nullptr);
  olksFree(olksMalloc_64fc(5));
  olksFree(olksMalloc_8u(5));
}

}  // namespace
