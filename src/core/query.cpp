// Library and processor queries: the constant version record, the processor class, the time-stamp
// counter, and the two denormal-mode requests, which this build declines without touching the MXCSR
// or the x87 control word. Nothing here keeps state, locks or allocates.
#include <cpuid.h>
#include <x86intrin.h>

#include <cstdint>
#include <cstring>

#include <olks/core.h>

#include "core/cpu_class.hpp"

namespace {

constexpr OlkLibraryVersion kVersion = {
    4, 0, 19, 77, {'e', '4', '\0', '\0'}, "olkse4.dll", "v4.0", "Oct 16 2003",
};

}  // namespace

extern "C" {

OLKS_API const OlkLibraryVersion* OLKS_STDCALL olksGetLibVersion(void) { return &kVersion; }

// The 32-bit test for CPUID (toggling the ID flag, bit 21 of the flags) needs no run-time check here:
// every x86-64 processor has CPUID, so that test would always pass.
OLKS_API OlkCpuType OLKS_STDCALL olkGetCpuType(void) {
  unsigned a, b, c, d;
  __cpuid(0, a, b, c, d);
  char vendor[12];
  std::memcpy(vendor, &b, 4);
  std::memcpy(vendor + 4, &d, 4);
  std::memcpy(vendor + 8, &c, 4);
  if (std::memcmp(vendor, olks::core::kCpuVendor, 12) != 0) return olkCpuUnidentified;
  __cpuid(1, a, b, c, d);
  return olks::core::classify_cpu(vendor, olks::core::CpuidLeaf1{a, b, c, d});
}

// Read once, without a serialising instruction.
OLKS_API uint64_t OLKS_STDCALL olkGetCpuClocks(void) { return __rdtsc(); }

OLKS_API OlkStatus OLKS_STDCALL olkSetFlushToZero(int value, Olk32u* pUMask) {
  (void)value;
  (void)pUMask;
  return olkStatusCpuNotSupported;
}

OLKS_API OlkStatus OLKS_STDCALL olkSetDenormAreZeros(int value) {
  (void)value;
  return olkStatusCpuNotSupported;
}

}  // extern "C"
