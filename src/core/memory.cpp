// Library memory: blocks aligned to 32 bytes, with the heap's own address kept in the 8 bytes just
// below the returned pointer. The request is len * size + 40 bytes, formed in 64 bits, so the aligned
// user area always has len * size + 1 to 32 bytes behind it and the slot always fits below it.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <olks/core.h>

namespace {

constexpr std::uint64_t kAlign = 32;
constexpr std::uint64_t kSlot = sizeof(void*);

void* allocate(int len, std::uint64_t elem) noexcept {
  if (len < 1) return nullptr;
  const std::uint64_t request = static_cast<std::uint64_t>(len) * elem + kSlot + kAlign;
  void* raw = std::malloc(static_cast<std::size_t>(request));
  if (raw == nullptr) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(raw);
  const auto user = (base + kSlot + kAlign - 1) & ~static_cast<std::uintptr_t>(kAlign - 1);
  std::memcpy(reinterpret_cast<void*>(user - kSlot), &raw, sizeof raw);
  return reinterpret_cast<void*>(user);
}

}  // namespace

extern "C" {

OLKS_API Olk8u*   OLKS_STDCALL olksMalloc_8u(int len)   { return static_cast<Olk8u*>(allocate(len, 1)); }
OLKS_API Olk8s*   OLKS_STDCALL olksMalloc_8s(int len)   { return static_cast<Olk8s*>(allocate(len, 1)); }
OLKS_API Olk16u*  OLKS_STDCALL olksMalloc_16u(int len)  { return static_cast<Olk16u*>(allocate(len, 2)); }
OLKS_API Olk16s*  OLKS_STDCALL olksMalloc_16s(int len)  { return static_cast<Olk16s*>(allocate(len, 2)); }
OLKS_API Olk8sc*  OLKS_STDCALL olksMalloc_8sc(int len)  { return static_cast<Olk8sc*>(allocate(len, 2)); }
OLKS_API Olk32u*  OLKS_STDCALL olksMalloc_32u(int len)  { return static_cast<Olk32u*>(allocate(len, 4)); }
OLKS_API Olk32s*  OLKS_STDCALL olksMalloc_32s(int len)  { return static_cast<Olk32s*>(allocate(len, 4)); }
OLKS_API Olk32f*  OLKS_STDCALL olksMalloc_32f(int len)  { return static_cast<Olk32f*>(allocate(len, 4)); }
OLKS_API Olk16sc* OLKS_STDCALL olksMalloc_16sc(int len) { return static_cast<Olk16sc*>(allocate(len, 4)); }
OLKS_API Olk64s*  OLKS_STDCALL olksMalloc_64s(int len)  { return static_cast<Olk64s*>(allocate(len, 8)); }
OLKS_API Olk64f*  OLKS_STDCALL olksMalloc_64f(int len)  { return static_cast<Olk64f*>(allocate(len, 8)); }
OLKS_API Olk32sc* OLKS_STDCALL olksMalloc_32sc(int len) { return static_cast<Olk32sc*>(allocate(len, 8)); }
OLKS_API Olk32fc* OLKS_STDCALL olksMalloc_32fc(int len) { return static_cast<Olk32fc*>(allocate(len, 8)); }
OLKS_API Olk64sc* OLKS_STDCALL olksMalloc_64sc(int len) { return static_cast<Olk64sc*>(allocate(len, 16)); }
OLKS_API Olk64fc* OLKS_STDCALL olksMalloc_64fc(int len) { return static_cast<Olk64fc*>(allocate(len, 16)); }

OLKS_API void OLKS_STDCALL olksFree(void* ptr) {
  if (ptr == nullptr) return;
  void* raw;
  std::memcpy(&raw, static_cast<char*>(ptr) - kSlot, sizeof raw);
  std::free(raw);
}

}  // extern "C"
