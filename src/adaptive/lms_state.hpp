// Layout of the LMS states. Internal.
//
// An LMS state is one zero-filled block: a 32-byte header (identifier, byte offsets of the taps and of the
// line, delay index, tap count), the L reversed taps, then the doubled line of 2L single-precision samples.
// Offsets instead of pointers keep the block position-independent. Sizes are formed in 64 bits; a block
// that cannot be described by a 32-bit count is refused as a memory shortage.
#pragma once

#include <cstdint>
#include <cstring>

#include <olks/core.h>
#include <olks/types.h>

#include "adaptive/alloc.hpp"
#include "core/detail/drive.hpp"

namespace olks::adaptive {

inline std::uint32_t kind_of(const void* p) noexcept {
  std::uint32_t id;
  std::memcpy(&id, p, sizeof id);
  return id;
}

inline constexpr std::uint32_t kLms32f = 0x4C4D5331u;
inline constexpr std::uint32_t kLms16s = 0x004C4D53u;

struct LmsHeader {
  std::uint32_t id;
  std::uint32_t taps_off;
  std::uint32_t line_off;
  std::int32_t index;
  std::int32_t len;
  std::uint32_t pad[3];
};
static_assert(sizeof(LmsHeader) == 32);

inline std::int64_t lms_taps_bytes(std::int64_t len) noexcept { return (4 * len + 15) / 16 * 16; }
inline std::int64_t lms_block_bytes(std::int64_t len) noexcept {
  return static_cast<std::int64_t>(sizeof(LmsHeader)) + lms_taps_bytes(len) + 8 * len;
}

struct LmsView {
  LmsHeader* h;
  float* taps;
  float* line;
};
inline LmsView lms_view(void* block) noexcept {
  auto* b = static_cast<unsigned char*>(block);
  auto* h = static_cast<LmsHeader*>(block);
  return {h, reinterpret_cast<float*>(b + h->taps_off), reinterpret_cast<float*>(b + h->line_off)};
}

// Line values 0 ... L-1 (16-bit values converted exactly) at positions k and k + L, or a zero line when null.
template <class X>
void lms_fill_line(LmsView v, const X* dly) noexcept {
  const std::int64_t len = v.h->len;
  std::memset(v.line, 0, static_cast<std::size_t>(8 * len));
  if (dly == nullptr) return;
  for (std::int64_t k = 0; k < len; ++k) v.line[k] = v.line[k + len] = static_cast<float>(detail::load_at(dly, k));
}

template <class A = LibAlloc, class X>
OlkStatus lms_init_alloc(void** pp, const float* taps, int len, const X* dly, int index, std::uint32_t id) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  if (index < 0 || index >= len) return olkStatusBadDelayLineIndex;
  const std::int64_t bytes = lms_block_bytes(len);
  if (bytes > INT32_MAX) return olkStatusNotEnoughMemory;
  void* block = A::take_8s(static_cast<int>(bytes));
  if (block == nullptr) return olkStatusNotEnoughMemory;
  std::memset(block, 0, static_cast<std::size_t>(bytes));
  auto* h = static_cast<LmsHeader*>(block);
  h->id = id;
  h->taps_off = sizeof(LmsHeader);
  h->line_off = static_cast<std::uint32_t>(sizeof(LmsHeader) + lms_taps_bytes(len));
  h->index = index;
  h->len = len;
  const LmsView v = lms_view(block);
  if (taps != nullptr) {
    for (std::int64_t k = 0; k < len; ++k) v.taps[k] = detail::load_at(taps, len - 1 - k);
  }
  lms_fill_line(v, dly);
  detail::store_at(pp, 0, block);
  return olkStatusNoError;
}

}  // namespace olks::adaptive
