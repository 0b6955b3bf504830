// Rounding-mode routines and the single-precision scale factor, run directly on this thread's
// control registers (each test puts the caller's words back itself).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/detail/fpenv.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::detail;

std::uint32_t lane_bits(__m128 v, int lane) {
  alignas(16) float f[4];
  _mm_store_ps(f, v);
  std::uint32_t b;
  std::memcpy(&b, &f[lane], 4);
  return b;
}

// Runs f with the MXCSR set to word and gives the test's own word back afterwards.
template <class F>
void under(std::uint32_t word, F&& f) {
  const std::uint32_t saved = _mm_getcsr();
  _mm_setcsr(word);
  f();
  _mm_setcsr(saved);
}

TEST(ScaleFactor32f, ValuesUnderEachRounding) {
  constexpr std::uint32_t kInf = 0x7F800000, kMaxF = 0x7F7FFFFF;
  struct Row { int s; std::uint32_t nearest, toward_zero; };
  const Row rows[] = {
      {0, 0x3F800000, 0x3F800000},     {1, 0x3F000000, 0x3F000000},     {-1, 0x40000000, 0x40000000},
      {126, 0x00800000, 0x00800000},   {-127, 0x7F000000, 0x7F000000},  {127, 0x00400000, 0x00400000},
      {148, 0x00000002, 0x00000002},   {149, 0x00000001, 0x00000001},   {150, 0, 0},
      {151, 0, 0},                     {std::numeric_limits<int>::max(), 0, 0},
      {-128, kInf, kMaxF},             {-129, kInf, kMaxF},             {-100000, kInf, kMaxF},
      {std::numeric_limits<int>::min(), kInf, kMaxF},
  };
  for (const Row& r : rows) {
    for (const bool tz : {false, true}) {
      under(kMxcsrDefault | (tz ? 0x6000u : 0u), [&] {
        const __m128 f = ownsScaleFactor_32f(r.s);
        for (int lane = 0; lane < 4; ++lane)
          EXPECT_EQ(lane_bits(f, lane), tz ? r.toward_zero : r.nearest) << "s=" << r.s << " tz=" << tz;
      });
    }
  }
}

TEST(ScaleFactor32f, SubnormalRangeExactAndFlushed) {
  for (int s = 127; s <= 149; ++s) {
    under(kMxcsrDefault, [&] {
      EXPECT_EQ(lane_bits(ownsScaleFactor_32f(s), 0), 1u << (149 - s)) << s;
    });
    for (const std::uint32_t flush : {0x8000u, 0x0040u, 0x8040u}) {
      under(kMxcsrDefault | flush, [&] { EXPECT_EQ(lane_bits(ownsScaleFactor_32f(s), 3), 0u) << s << " " << flush; });
    }
  }
  // The normal range does not depend on the flush bits.
  under(kMxcsrFtzDaz, [] { EXPECT_EQ(lane_bits(ownsScaleFactor_32f(126), 1), 0x00800000u); });
}

TEST(SetRndModeSSE, FieldAndFlags) {
  struct Row { std::uint32_t before; int rndMode; std::uint32_t after; };
  const Row rows[] = {
      {0x1F80, 1, 0x1F80},           // already nearest, flags clear
      {0x1F80, 0, 0x7F80},           // every value but 1 selects toward zero
      {0x1F80, 2, 0x7F80},
      {0x1F80, -1, 0x7F80},
      {0x1F80 | 0x2000, 7, 0x7F80},  // from round-down
      {0x7F80, 1, 0x1F80},
      {0x1FA0, 1, 0x1F80},           // nearest, but the precision flag is set: written with it cleared
      {0x7F81, 0, 0x7F80},           // toward zero with the invalid flag: cleared
      {0x1F9C, 0, 0x7F9C},           // other flags stay
      {0x9FC0, 0, 0xFFC0},           // FTZ and DAZ stay
      {0x7FBD, 1, 0x1F9C},
  };
  for (const Row& r : rows) {
    under(r.before, [&] {
      EXPECT_EQ(ownsSetRndModeSSE(r.rndMode), r.before);
      EXPECT_EQ(_mm_getcsr(), r.after) << std::hex << r.before << " mode " << r.rndMode;
      ownsRestoreModeSSE(r.before);
      EXPECT_EQ(_mm_getcsr(), r.before);
    });
  }
}

TEST(SetRndFieldSSE, LeavesFlags) {
  struct Row { std::uint32_t before, field, after; };
  const Row rows[] = {
      {0x7F80, 0x6000, 0x7F80}, {0x7FA1, 0x6000, 0x7FA1}, {0x1FA1, 0x2000, 0x3FA1},
      {0x5F80, 0x0000, 0x1F80}, {0x9FC0, 0x4000, 0xDFC0},
  };
  for (const Row& r : rows) {
    under(r.before, [&] {
      EXPECT_EQ(ownsSetRndFieldSSE(r.field), r.before);
      EXPECT_EQ(_mm_getcsr(), r.after) << std::hex << r.before;
      ownsRestoreMxcsr(r.before);
      EXPECT_EQ(_mm_getcsr(), r.before);
    });
  }
}

TEST(SetCtrlWordX87, FieldWantedBitsAndRestore) {
  const std::uint16_t caller = x87_control_word();
  struct Row { std::uint16_t before; std::uint32_t wanted, mask; std::uint16_t after; };
  const Row rows[] = {
      {0x0F7F, 0x0C00, 0x0C00, 0x0F7F},  // already toward zero: nothing written
      {0x037F, 0x0C00, 0x0C00, 0x0F7F},
      {0x0F7F, 0x0000, 0x0C00, 0x037F},
      {0x027F, 0x0800, 0x0C00, 0x0A7F},  // precision field untouched
      {0x037F, 0x1400, 0x0C00, 0x177F},  // a wanted bit outside the mask is set too
  };
  for (const Row& r : rows) {
    ownsRestoreCtrlWordX87(r.before);
    EXPECT_EQ(ownsSetCtrlWordX87(r.wanted, r.mask) & 0xFFFF, r.before);
    EXPECT_EQ(x87_control_word(), r.after) << std::hex << r.before << " " << r.wanted;
    ownsRestoreCtrlWordX87(r.before);
    EXPECT_EQ(x87_control_word(), r.before);
  }
  ownsRestoreCtrlWordX87(caller);
}

}  // namespace
}  // namespace olks::test
