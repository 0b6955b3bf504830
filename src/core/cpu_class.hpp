// Processor classification from what CPUID reports: the 12-character vendor string of leaf 0 (EBX,
// EDX, ECX in that order) and the registers of leaf 1. A pure function, so every class can be checked
// with made-up register values; only the export reads the real processor.
#pragma once

#include <cstdint>
#include <cstring>

#include <olks/types.h>

namespace olks::core {

struct CpuidLeaf1 {
  std::uint32_t eax, ebx, ecx, edx;
};

inline constexpr char kCpuVendor[] = "GenuineTovak";

// vendor points at the 12 vendor characters (no terminator needed).
inline OlkCpuType classify_cpu(const char* vendor, const CpuidLeaf1& r) noexcept {
  if (std::memcmp(vendor, kCpuVendor, 12) != 0) return olkCpuUnidentified;
  const std::uint32_t family = (r.eax >> 8) & 0xF;  // base family only: the extended family is ignored
  const bool mmx = (r.edx >> 23) & 1, sse = (r.edx >> 25) & 1, sse2 = (r.edx >> 26) & 1;
  const bool sse3 = r.ecx & 1;
  const bool mt = ((r.edx >> 28) & 1) && ((r.ebx >> 16) & 0xFF) > 1;
  switch (family) {
    case 7: return olkCpuFamily7;
    case 15:
      if (!sse2) return olkCpuFamily15NoSse2;
      if (sse3) return olkCpuFamily15Sse3;
      return mt ? olkCpuFamily15Sse2Mt : olkCpuFamily15Sse2;
    case 5: return mmx ? olkCpuFamily5Mmx : olkCpuFamily5;
    case 6:
      if (sse2) return olkCpuFamily6Sse2;
      if (sse) return olkCpuFamily6Sse;
      return mmx ? olkCpuFamily6Mmx : olkCpuFamily6;
    default: return olkCpuUnidentified;
  }
}

}  // namespace olks::core
