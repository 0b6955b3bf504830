// The multi-rate LMS record and its constructor. Internal.
//
// The record (from olksMalloc_8s) points to two separate blocks: the L reversed taps (olksMalloc_32f, the
// complex kind olksMalloc_64f) and the doubled line of 2D samples (olksMalloc_16s, complex olksMalloc_32f),
// D = L S + U. Positions are formed in 64 bits; a line whose 2D samples exceed a 32-bit count is refused as
// a memory shortage. A failed allocation releases what was taken and leaves *pp null.
#pragma once

#include <cstdint>
#include <cstring>

#include <olks/core.h>
#include <olks/types.h>

#include "adaptive/lms_state.hpp"

namespace olks::adaptive {

inline constexpr std::uint32_t kMr32s = 0x4C4D5352u;
inline constexpr std::uint32_t kMr32sc = 0x4C4D5343u;

struct MrState {
  std::uint32_t id;
  void* taps;
  void* line;
  std::int32_t len, step, dly, update_dly, index;
  std::int32_t mu;
};

// Taps (reversed) from the caller's order, or cleared when null.
template <class Tap>
void mr_store_taps(MrState* s, const Tap* src) noexcept {
  auto* t = static_cast<Tap*>(s->taps);
  const std::int64_t len = s->len;
  if (src == nullptr) {
    std::memset(static_cast<void*>(t), 0, static_cast<std::size_t>(len) * sizeof(Tap));
    return;
  }
  for (std::int64_t k = 0; k < len; ++k) t[k] = detail::load_at(src, len - 1 - k);
}

// D samples into both halves of the line, or all 2D positions cleared when null.
template <class X>
void mr_store_line(MrState* s, const X* src) noexcept {
  auto* l = static_cast<X*>(s->line);
  const int d = s->dly;
  if constexpr (sizeof(X) == 2) {
    if (src == nullptr) { olksZero_16s(l, d); olksZero_16s(l + d, d); return; }
    olksCopy_16s(src, l, d);
    olksCopy_16s(src, l + d, d);
  } else {
    if (src == nullptr) { olksZero_16sc(l, d); olksZero_16sc(l + d, d); return; }
    olksCopy_16sc(src, l, d);
    olksCopy_16sc(src, l + d, d);
  }
}

template <class A = LibAlloc, class Tap, class X>
OlkStatus mr_init_alloc(MrState** pp, const Tap* taps, int len, const X* dly, int index, int step, int update_dly,
                        std::int32_t mu) noexcept {
  constexpr bool cplx = sizeof(X) == 4;
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1 || step < 1 || update_dly < 0) return olkStatusBadDataSize;
  const std::int64_t d = static_cast<std::int64_t>(len) * step + update_dly;
  if (d > INT32_MAX || index < 0 || index >= d) return olkStatusBadDataSize;
  auto* s = static_cast<MrState*>(A::take_8s(static_cast<int>(sizeof(MrState))));
  void* t = nullptr;
  void* l = nullptr;
  if (s != nullptr) t = cplx ? A::take_64f(len) : A::take_32f(len);
  if (t != nullptr && 2 * d <= INT32_MAX) l = cplx ? A::take_32f(static_cast<int>(2 * d)) : A::take_16s(static_cast<int>(2 * d));
  if (l == nullptr) {
    A::release(t);
    A::release(s);
    *pp = nullptr;
    return olkStatusNotEnoughMemory;
  }
  *s = MrState{cplx ? kMr32sc : kMr32s, t, l, len, step, static_cast<std::int32_t>(d), update_dly, index, mu};
  mr_store_taps(s, taps);
  mr_store_line(s, dly);
  *pp = s;
  return olkStatusNoError;
}

}  // namespace olks::adaptive
