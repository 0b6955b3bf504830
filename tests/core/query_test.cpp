// Library and processor queries: the version record, the processor classes from made-up CPUID values
// (no test expects anything particular of the host processor), the cycle counter, and the two
// declined denormal requests, which must leave the whole MXCSR and the x87 control word as they were.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/cpu_class.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

TEST(Query, VersionRecord) {
  const OlkLibraryVersion* v = olksGetLibVersion();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v, olksGetLibVersion());
  EXPECT_EQ(v->major, 4);
  EXPECT_EQ(v->minor, 0);
  EXPECT_EQ(v->majorBuild, 19);
  EXPECT_EQ(v->build, 77);
  EXPECT_EQ(std::memcmp(v->targetCpu, "e4\0\0", 4), 0);
  EXPECT_STREQ(v->Name, "olkse4.dll");
  EXPECT_STREQ(v->Version, "v4.0");
  EXPECT_STREQ(v->BuildDate, "Oct 16 2003");
}

constexpr std::uint32_t kMmx = 1u << 23, kSse = 1u << 25, kSse2 = 1u << 26, kHtt = 1u << 28;
constexpr std::uint32_t kSse3 = 1u;

constexpr std::uint32_t family(std::uint32_t f) { return f << 8; }
constexpr std::uint32_t logical(std::uint32_t n) { return n << 16; }

struct CpuRow {
  const char* name;
  const char* vendor;
  core::CpuidLeaf1 leaf1;  // eax, ebx, ecx, edx
  OlkCpuType want;
};

TEST(Query, CpuClassification) {
  const char* v = "GenuineTovak";
  const std::uint32_t all = kMmx | kSse | kSse2;
  const CpuRow rows[] = {
      {"other_vendor", "AuthenticTov", {family(6), 0, kSse3, all}, olkCpuUnidentified},
      {"vendor_case", "genuineTovak", {family(6), 0, 0, all}, olkCpuUnidentified},
      {"f5", v, {family(5), 0, 0, 0}, olkCpuFamily5},
      {"f5_mmx", v, {family(5), 0, 0, kMmx}, olkCpuFamily5Mmx},
      {"f6", v, {family(6), 0, 0, 0}, olkCpuFamily6},
      {"f6_mmx", v, {family(6), 0, 0, kMmx}, olkCpuFamily6Mmx},
      {"f6_sse", v, {family(6), 0, 0, kMmx | kSse}, olkCpuFamily6Sse},
      {"f6_sse_no_mmx", v, {family(6), 0, 0, kSse}, olkCpuFamily6Sse},
      {"f6_sse2", v, {family(6), 0, kSse3, all}, olkCpuFamily6Sse2},
      {"f6_sse2_alone", v, {family(6), 0, 0, kSse2}, olkCpuFamily6Sse2},
      {"f7", v, {family(7), 0, 0, 0}, olkCpuFamily7},
      {"f7_all", v, {family(7), logical(2), kSse3, all | kHtt}, olkCpuFamily7},
      {"f15_no_sse2", v, {family(15), 0, kSse3, kMmx | kSse}, olkCpuFamily15NoSse2},
      {"f15_sse2", v, {family(15), 0, 0, all}, olkCpuFamily15Sse2},
      {"f15_htt_one_logical", v, {family(15), logical(1), 0, all | kHtt}, olkCpuFamily15Sse2},
      {"f15_two_logical_no_htt", v, {family(15), logical(2), 0, all}, olkCpuFamily15Sse2},
      {"f15_mt", v, {family(15), logical(2), 0, all | kHtt}, olkCpuFamily15Sse2Mt},
      {"f15_mt_many", v, {family(15), logical(255), 0, all | kHtt}, olkCpuFamily15Sse2Mt},
      {"f15_sse3", v, {family(15), 0, kSse3, all}, olkCpuFamily15Sse3},
      {"f15_sse3_mt", v, {family(15), logical(2), kSse3, all | kHtt}, olkCpuFamily15Sse3},
      {"f4", v, {family(4), 0, kSse3, all}, olkCpuUnidentified},
      {"f8", v, {family(8), 0, 0, all}, olkCpuUnidentified},
      {"f0", v, {0, 0, 0, all}, olkCpuUnidentified},
      // Only the base family counts: extended family, model and stepping bits are ignored.
      {"f15_ext_family", v, {family(15) | (0x0Au << 20) | 0xF3, 0, kSse3, all}, olkCpuFamily15Sse3},
      {"f6_ext_model", v, {family(6) | (0x9u << 16) | 0xE9, 0, 0, all}, olkCpuFamily6Sse2},
      {"f0_ext_family", v, {0x0Fu << 20, 0, 0, all}, olkCpuUnidentified},
  };
  for (const auto& r : rows) EXPECT_EQ(core::classify_cpu(r.vendor, r.leaf1), r.want) << r.name;
}

TEST(Query, HostProcessorGivesAKnownClass) {
  const OlkCpuType t = olkGetCpuType();
  EXPECT_TRUE((t >= olkCpuUnidentified && t <= olkCpuFamily6Sse2) || t == olkCpuFamily7 ||
              t == olkCpuFamily15NoSse2) << t;
  EXPECT_EQ(t, olkGetCpuType());
}

TEST(Query, CycleCounterAdvances) {
  const std::uint64_t a = olkGetCpuClocks();
  volatile std::uint64_t sink = 0;
  for (int i = 0; i < 100000; ++i) sink = sink + static_cast<std::uint64_t>(i);
  const std::uint64_t b = olkGetCpuClocks();
  EXPECT_NE(a, b);
}

TEST(Query, DenormalRequestsAreDeclinedAndChangeNothing) {
  Olk32u mask = 0x12345678u;
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrFtzDaz, kMxcsrTowardZero | 0x0021u}) {
    const std::uint32_t saved = _mm_getcsr();
    _mm_setcsr(mode);
    const std::uint16_t cw = x87_control_word();
    const OlkStatus s1 = olkSetFlushToZero(1, &mask);
    const OlkStatus s2 = olkSetFlushToZero(0, nullptr);
    const OlkStatus s3 = olkSetDenormAreZeros(1);
    const OlkStatus s4 = olkSetDenormAreZeros(-7);
    const std::uint32_t after = _mm_getcsr();
    const std::uint16_t cw_after = x87_control_word();
    _mm_setcsr(saved);
    for (OlkStatus s : {s1, s2, s3, s4}) EXPECT_EQ(s, olkStatusCpuNotSupported);
    EXPECT_EQ(after, mode) << "MXCSR, flags included";
    EXPECT_EQ(cw_after, cw);
  }
  EXPECT_EQ(mask, 0x12345678u);
}

}  // namespace
}  // namespace olks::test
