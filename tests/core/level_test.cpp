// The processor level: the classification of CPUID and XCR0 values, the OLKS_MAX_LEVEL cap, and one
// answer for every thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "core/detail/cpu_level.hpp"
#include "core/detail/drive_level.hpp"

namespace olks::detail {
namespace {

constexpr std::uint32_t kOsxsave = 1u << 27, kAvx = 1u << 28;
constexpr std::uint32_t kAvx2 = 1u << 5, kF = 1u << 16, kDq = 1u << 17, kBw = 1u << 30, kVl = 1u << 31;
constexpr std::uint32_t kAll512 = kAvx2 | kF | kDq | kBw | kVl;

struct Row {
  const char* name;
  LevelBits bits;
  Level want;
};

TEST(CpuLevel, Classification) {
  const Row rows[] = {
      {"nothing", {0, 0, 0, 0}, Level::Sse2},
      {"avx2_no_leaf7", {6, kOsxsave | kAvx, kAvx2, 0x7}, Level::Sse2},
      {"avx2_no_osxsave", {7, kAvx, kAvx2, 0x7}, Level::Sse2},
      {"avx2_no_avx", {7, kOsxsave, kAvx2, 0x7}, Level::Sse2},
      {"avx2_ymm_not_saved", {7, kOsxsave | kAvx, kAvx2, 0x3}, Level::Sse2},
      {"avx_only", {7, kOsxsave | kAvx, 0, 0x7}, Level::Sse2},
      {"avx2", {7, kOsxsave | kAvx, kAvx2, 0x7}, Level::Avx2},
      {"avx512_zmm_not_saved", {7, kOsxsave | kAvx, kAll512, 0x7}, Level::Avx2},
      {"avx512_no_vl", {7, kOsxsave | kAvx, kAll512 & ~kVl, 0xE7}, Level::Avx2},
      {"avx512_no_bw", {7, kOsxsave | kAvx, kAll512 & ~kBw, 0xE7}, Level::Avx2},
      {"avx512_no_dq", {7, kOsxsave | kAvx, kAll512 & ~kDq, 0xE7}, Level::Avx2},
      {"avx512_f_only", {7, kOsxsave | kAvx, kAvx2 | kF, 0xE7}, Level::Avx2},
      {"avx512", {0xD, kOsxsave | kAvx, kAll512, 0xE7}, Level::Avx512},
      {"avx512_without_avx2_bit", {0xD, kOsxsave | kAvx, kAll512 & ~kAvx2, 0xE7}, Level::Sse2},
  };
  for (const Row& r : rows) EXPECT_EQ(classify_level(r.bits), r.want) << r.name;
}

// A level name lowers the machine's level to it and never raises it; anything else leaves it alone
// (the match is exact: no case folding, no prefix, no surrounding space).
TEST(CpuLevel, Cap) {
  struct CapRow {
    const char* cap;
    Level want[3];  // on an SSE2, an AVX2 and an AVX-512 machine
  };
  constexpr Level S = Level::Sse2, A = Level::Avx2, Z = Level::Avx512;
  const CapRow rows[] = {
      {nullptr, {S, A, Z}},   {"", {S, A, Z}},        {"sse2", {S, S, S}},   {"avx2", {S, A, A}},
      {"avx512", {S, A, Z}},  {"AVX2", {S, A, Z}},    {"avx", {S, A, Z}},    {"avx2 ", {S, A, Z}},
      {" sse2", {S, A, Z}},   {"avx5120", {S, A, Z}}, {"sse", {S, A, Z}},    {"0", {S, A, Z}},
  };
  for (const CapRow& r : rows)
    for (int m = 0; m < 3; ++m)
      EXPECT_EQ(cap_level(kLevels[m], r.cap), r.want[m]) << (r.cap ? r.cap : "(unset)") << " on "
                                                        << level_name(kLevels[m]);
  static_assert(cap_level(Level::Avx512, "avx2") == Level::Avx2);
}

TEST(CpuLevel, SameForEveryThread) {
  std::vector<Level> seen(8), machine(8);
  std::vector<std::thread> t;
  for (int i = 0; i < 8; ++i)
    t.emplace_back([&, i] { seen[i] = cpu_level(), machine[i] = machine_level(); });
  for (auto& x : t) x.join();
  const Level m = classify_level(read_level_bits());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(machine[i], m);
    EXPECT_EQ(seen[i], cap_level(m, std::getenv("OLKS_MAX_LEVEL")));
  }
  RecordProperty("level", level_name(cpu_level()));
}

// Streams beyond the second-level cache from sources off a 64-byte boundary take the AVX2 blocks.
TEST(CpuLevel, BlockLevelForSplitLoads) {
  alignas(64) static const float v[32] = {};
  const std::ptrdiff_t big = kSplitLoadMaxBytes + 1;
  EXPECT_EQ(block_level(Level::Avx512, big, v), Level::Avx512);
  EXPECT_EQ(block_level(Level::Avx512, big, v, v + 8), Level::Avx2);
  EXPECT_EQ(block_level(Level::Avx512, kSplitLoadMaxBytes, v + 8), Level::Avx512);
  EXPECT_EQ(block_level(Level::Avx2, big, v + 8), Level::Avx2);
}

}  // namespace
}  // namespace olks::detail
