// Memory of the transforms: every table, specification and per-call work buffer is one block of the
// library allocator. Byte counts are formed in 64 bits; a count of 2^31 bytes or more is refused as a
// failed allocation without asking the heap. The policy is a parameter of every builder, so tests can
// fail a chosen allocation and count what was released.
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/core.h>

namespace olks::fft {

struct LibMem {
  void* alloc(std::int64_t bytes) const noexcept {
    if (bytes < 1 || bytes > INT32_MAX) return nullptr;
    return olksMalloc_8s(static_cast<int>(bytes));
  }
  void release(void* p) const noexcept { olksFree(p); }
};

template <class T, class Mem>
inline T* alloc_array(const Mem& mem, std::int64_t count) noexcept {
  return static_cast<T*>(mem.alloc(count * static_cast<std::int64_t>(sizeof(T))));
}

// The caller's work buffer from its first 16-byte boundary.
inline std::uint8_t* align16(std::uint8_t* p) noexcept {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return p + ((16 - a % 16) % 16);
}

inline bool aligned16(const void* p) noexcept { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

}  // namespace olks::fft
