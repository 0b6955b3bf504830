// Raw memory kernels: copy, zero fill and pattern fill of byte ranges. Any alignment of every pointer
// is accepted; nothing outside the destination's byte range is written and nothing outside the
// source's is read. Copy has move semantics, so a copy down a caller's own buffer (delay lines) is safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace olks::core {

inline void* ownsCopy_8u(const void* src, void* dst, std::size_t n) noexcept {
  if (n != 0 && src != dst) std::memmove(dst, src, n);
  return dst;
}

inline void* ownsZero_8u(void* dst, std::size_t n) noexcept {
  if (n != 0) std::memset(dst, 0, n);
  return dst;
}

// Fill count elements of sizeof(T) bytes with the bytes of val.
template <class T>
inline void* owns_set(const T& val, void* dst, std::size_t count) noexcept {
  auto* p = static_cast<unsigned char*>(dst);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(p + i * sizeof(T), &val, sizeof(T));
  return dst;
}

}  // namespace olks::core
