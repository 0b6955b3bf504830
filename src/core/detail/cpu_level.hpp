// The processor level: which instruction sets beyond the SSE2 baseline the kernels may use, read from
// CPUID (and the register state the operating system saves, XCR0) once per process at first use.
// The environment variable OLKS_MAX_LEVEL (sse2, avx2 or avx512), read at that same first use, lowers
// it: the level is the lower of the named one and the machine's; any other value is ignored. Every
// level gives the same bits, so the cap changes only speed (and lets tests and benchmarks compare).
//
// How a family adds a level:
//  1. Its wider blocks go in a translation unit of their own named <family>_avx2.cpp (or _avx512.cpp);
//     only such files are compiled with the level's target flags (-mavx2; for AVX-512 -mavx512f/bw/dq/vl),
//     never with -mfma, and -ffp-contract=off holds there too.
//  2. That file includes only <immintrin.h>, <olks/types.h>, standard headers without code of their
//     own, declaration headers, headers of templates only (core/detail/parts.hpp), and headers whose
//     code sits in an anonymous namespace (the lane trait core/detail/simd.hpp). It must not include a
//     header that baseline code includes and that defines inline code with external linkage: the
//     linker keeps one copy of an inline function, and a copy compiled with a wider target would then
//     run on processors without it. A body written once for every level is a template whose level is
//     a template argument (its lanes simd<L, P>): each level's instantiation is a different function.
//  3. A baseline header declares the block functions (plain declarations), and the family's rule struct
//     gets a member  wide(Level, pointers..., n)  that calls the one for the level and returns how many
//     leading elements it stored (whole blocks). The drivers in drive_level.hpp run the rest (the head
//     up to the destination's alignment, and the tail) on the SSE2 path.
//  4. Entry layers pass cpu_level(); tests pass every level of kLevels up to machine_level().
// Objects that keep a level (the FFT and DFT objects) store the value of Level; states with a
// documented size store nothing and use cpu_level().
#pragma once

#include <cpuid.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/detail/level.hpp"

namespace olks::detail {

constexpr const char* level_name(Level l) noexcept {
  switch (l) {
    case Level::Avx2: return "avx2";
    case Level::Avx512: return "avx512";
    default: return "sse2";
  }
}

// What the level depends on: the highest basic CPUID leaf, leaf 1 ECX, leaf 7 (subleaf 0) EBX, and
// XCR0 (0 when the operating system does not enable XGETBV).
struct LevelBits {
  std::uint32_t max_leaf, leaf1_ecx, leaf7_ebx, xcr0;
};

// A pure function, so every case can be checked with made-up register values.
constexpr Level classify_level(const LevelBits& r) noexcept {
  const auto bit = [](std::uint32_t w, int b) { return ((w >> b) & 1u) != 0; };
  const bool osxsave = bit(r.leaf1_ecx, 27), avx = bit(r.leaf1_ecx, 28);
  const bool ymm_saved = (r.xcr0 & 0x6u) == 0x6u;           // SSE and AVX state
  const bool zmm_saved = (r.xcr0 & 0xE6u) == 0xE6u;         // also opmask, upper ZMM, ZMM16-31
  if (r.max_leaf < 7 || !osxsave || !avx || !ymm_saved || !bit(r.leaf7_ebx, 5)) return Level::Sse2;
  const bool f = bit(r.leaf7_ebx, 16), dq = bit(r.leaf7_ebx, 17), bw = bit(r.leaf7_ebx, 30),
             vl = bit(r.leaf7_ebx, 31);
  return (zmm_saved && f && dq && bw && vl) ? Level::Avx512 : Level::Avx2;
}

inline LevelBits read_level_bits() noexcept {
  LevelBits r{};
  unsigned a, b, c, d;
  r.max_leaf = __get_cpuid_max(0, nullptr);
  if (r.max_leaf >= 1 && __get_cpuid(1, &a, &b, &c, &d)) r.leaf1_ecx = c;
  if (r.max_leaf >= 7) {
    __cpuid_count(7, 0, a, b, c, d);
    r.leaf7_ebx = b;
  }
  if ((r.leaf1_ecx >> 27) & 1u) {
    std::uint32_t lo, hi;
    __asm__ __volatile__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    r.xcr0 = lo;
  }
  return r;
}

// The level that OLKS_MAX_LEVEL's value allows on a machine of level `machine`: the lower of the two,
// or the machine's for no value (nullptr) and for any text but the three level names.
constexpr Level cap_level(Level machine, const char* cap) noexcept {
  if (cap == nullptr) return machine;
  for (const Level l : kLevels) {
    const char* name = level_name(l);
    std::size_t i = 0;
    while (name[i] != '\0' && cap[i] == name[i]) ++i;
    if (name[i] == '\0' && cap[i] == '\0') return l < machine ? l : machine;
  }
  return machine;
}

// What the processor and the operating system allow, whatever the cap (tests that call a level's
// kernels directly run every level up to this one).
inline Level machine_level() noexcept {
  static const Level level = classify_level(read_level_bits());
  return level;
}

// The level the library runs at: the machine's, capped by OLKS_MAX_LEVEL. Found at the first call (a
// function-local static: thread-safe) and fixed after, so changing the variable later has no effect.
inline Level cpu_level() noexcept {
  static const Level level = cap_level(machine_level(), std::getenv("OLKS_MAX_LEVEL"));
  return level;
}

}  // namespace olks::detail
