// Transforms on vectors off their element's alignment: the kernels read and write elements as typed
// values, so such a call runs on stand-ins from one block of the library allocator, placed as an
// allocated vector is (32-byte boundaries): the source copied in, the kernels run on the stand-ins, the
// destination copied out. The stand-ins are element-aligned, so the call stores the bits of the same
// call on aligned vectors; a call whose vectors are all element-aligned runs unchanged. A source equal
// to its destination (the same address) keeps one stand-in for both, so in place stays in place.
// No block for the stand-ins gives -9 with nothing written; a failing call (negative status) leaves
// the destination unwritten. A transform tests the addresses after its checks and calls itself again
// through on_stand_ins (out of line), so its aligned path is the code it always ran.
#pragma once

#include <cstdint>
#include <cstring>
#include <olks/types.h>

#include "core/detail/drive.hpp"
#include "fft/fft_mem.hpp"

namespace olks::fft {

inline constexpr std::int64_t round32(std::int64_t bytes) noexcept { return (bytes + 31) & ~std::int64_t{31}; }

// The stand-ins of via_aligned, out of line: a call that needs them copies anyway, and the aligned
// calls keep their code small.
template <class S, class D, class Call, class Mem = LibMem>
[[gnu::noinline, gnu::cold]] OlkStatus on_stand_ins(const S* src, std::int64_t ns, D* dst, std::int64_t nd, const Call& call,
                                                    const Mem& mem = {}) noexcept {
  const bool ms = detail::any_misaligned(src), md = detail::any_misaligned(dst);
  const std::int64_t bs = ns * static_cast<std::int64_t>(sizeof(S)), bd = nd * static_cast<std::int64_t>(sizeof(D));
  const bool same = static_cast<const void*>(src) == static_cast<const void*>(dst);
  const std::int64_t bytes = same ? (bs > bd ? bs : bd) : (ms ? round32(bs) : 0) + (md ? bd : 0);
  auto* block = static_cast<unsigned char*>(mem.alloc(bytes));
  if (block == nullptr) return olkStatusNotEnoughMemory;
  const S* a = src;
  D* b = dst;
  if (same || ms) {
    std::memcpy(block, static_cast<const void*>(src), static_cast<std::size_t>(bs));
    a = reinterpret_cast<const S*>(block);
  }
  if (same) b = reinterpret_cast<D*>(block);
  else if (md) b = reinterpret_cast<D*>(block + (ms ? round32(bs) : 0));
  const OlkStatus st = call(a, b);
  if (st >= 0 && b != dst) std::memcpy(static_cast<void*>(dst), static_cast<const void*>(b), static_cast<std::size_t>(bd));
  mem.release(block);
  return st;
}

// call(a, b) on element-aligned stand-ins for src (ns elements read) and dst (nd elements written), or
// on src and dst themselves when both are element-aligned. Only a vector that is off its alignment is
// replaced.
template <class S, class D, class Call, class Mem = LibMem>
inline OlkStatus via_aligned(const S* src, std::int64_t ns, D* dst, std::int64_t nd, const Call& call,
                             const Mem& mem = {}) noexcept {
  if (!detail::any_misaligned(src, dst)) [[likely]] return call(src, dst);
  return on_stand_ins(src, ns, dst, nd, call, mem);
}

// The separate-array forms: each (source, destination) pair of parts judged on its own.
template <class S, class D, class Call>
OlkStatus via_aligned_split(const S* sre, const S* sim, std::int64_t ns, D* dre, D* dim, std::int64_t nd,
                            const Call& call) noexcept {
  return via_aligned(sre, ns, dre, nd, [&](const S* are, D* bre) {
    return via_aligned(sim, ns, dim, nd, [&](const S* aim, D* bim) { return call(are, aim, bre, bim); });
  });
}

}  // namespace olks::fft
