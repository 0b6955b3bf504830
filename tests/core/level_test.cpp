// The processor level: the classification of CPUID and XCR0 values, and one answer for every thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/detail/cpu_level.hpp"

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

TEST(CpuLevel, SameForEveryThread) {
  std::vector<Level> seen(8);
  std::vector<std::thread> t;
  for (auto& s : seen) t.emplace_back([&s] { s = cpu_level(); });
  for (auto& x : t) x.join();
  for (Level l : seen) EXPECT_EQ(l, classify_level(read_level_bits()));
  RecordProperty("level", level_name(cpu_level()));
}

}  // namespace
}  // namespace olks::detail
