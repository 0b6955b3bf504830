// The 16-bit DFT specification: one zero-filled block that owns a single-precision DFT specification
// of the same form and length (hint 1, the caller's flag); length 1 owns none and accepts any flag.
// Construction checks the result pointer (-8) and the length (-6), takes the block (-9), then builds
// the inner specification (its status: -16 for a bad flag, -9, ...); a work size beyond 2^31 - 1
// bytes is -9. Every failure releases what was built and stores nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "dft/dft_init.hpp"
#include "dft/dft_spec.hpp"

namespace olks::dft {

enum : std::int32_t { kIdC_16sc = 10, kIdC_16s = 11, kIdR_16s = 12 };

struct DFTSpec16s {
  std::int32_t id;
  std::int32_t len;
  std::int32_t hint;     // stored, not read
  std::int32_t bufSize;
  DFTSpec32f* dftSpec;   // null for length 1
};

constexpr std::int32_t inner_id16(std::int32_t id) noexcept {
  return id == kIdC_16sc ? kIdC_32fc : id == kIdC_16s ? kIdC_32f : kIdR_32f;
}

template <class Mem>
inline void free_dft16(DFTSpec16s* s, const Mem& mem) noexcept {
  if (s->dftSpec != nullptr) ownsDFTFreeSpec(s->dftSpec, mem);
  s->id = 0;
  mem.release(s);
}

template <class Mem = LibMem, class Eng = LinkedEngines>
inline OlkStatus dft16_init(DFTSpec16s** pp, int len, int flag, int hint, std::int32_t id, const Mem& mem = {}) noexcept {
  if (pp == nullptr) return olkStatusNullPointer;
  if (len < 1) return olkStatusBadDataSize;
  auto* s = static_cast<DFTSpec16s*>(mem.alloc(sizeof(DFTSpec16s)));
  if (s == nullptr) return olkStatusNotEnoughMemory;
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = id;
  s->len = len;
  s->hint = hint;
  if (len > 1) {
    OlkStatus st = dft_init<Olk32f, Mem, Eng>(&s->dftSpec, len, flag, olkHintFast, inner_id16(id), mem);
    const std::int64_t N = len;
    const std::int64_t bytes = st == olkStatusNoError ? (id == kIdR_16s ? 4 * N + 24 : 8 * N + 16) + s->dftSpec->bufSize : 0;
    if (st == olkStatusNoError && bytes > INT32_MAX) st = olkStatusNotEnoughMemory;
    if (st != olkStatusNoError) {
      free_dft16(s, mem);
      return st;
    }
    s->bufSize = static_cast<std::int32_t>(bytes);
  }
  *pp = s;
  return olkStatusNoError;
}

template <class Mem = LibMem>
inline OlkStatus dft16_free(DFTSpec16s* s, std::int32_t id, const Mem& mem = {}) noexcept {
  if (s == nullptr) return olkStatusNullPointer;
  if (s->id != id) return olkStatusContextMismatch;
  free_dft16(s, mem);
  return olkStatusNoError;
}

}  // namespace olks::dft
