// The caller's MXCSR governs every path: region threads compute under the caller's rounding, and the
// double-precision sums honour flush-to-zero and denormals-are-zero. Every call leaves the word as
// it found it.
#include <gtest/gtest.h>

#include <vector>

#include <olks.h>

#include "corr_ref.hpp"
#include "harness/harness.hpp"

using namespace corr_test;
using olks::test::with_mxcsr;

namespace {

TEST(CorrFpEnv, RegionThreadsUseCallersRounding) {
  const auto x = uniform<float>(9000, 1), h = uniform<float>(100, 2);
  std::vector<float> near(9099), one(9099), four(9099);
  with_mxcsr(olks::test::kMxcsrDefault, [&] { ASSERT_EQ(olksConv_32f(x.data(), 9000, h.data(), 100, near.data()), 0); });
  for (auto mode : {olks::test::kMxcsrTowardZero, olks::test::kMxcsrUp, olks::test::kMxcsrFtzDaz}) {
    {
      Threads pin(1);
      with_mxcsr(mode, [&] { ASSERT_EQ(olksConv_32f(x.data(), 9000, h.data(), 100, one.data()), 0); });
    }
    {
      Threads pin(4);
      with_mxcsr(mode, [&] { ASSERT_EQ(olksConv_32f(x.data(), 9000, h.data(), 100, four.data()), 0); });
    }
    EXPECT_TRUE(same_bits(one, four)) << std::hex << mode;
    if (mode != olks::test::kMxcsrFtzDaz) {
      EXPECT_FALSE(same_bits(one, near)) << std::hex << mode;
    }
  }
}

TEST(CorrFpEnv, DoublePathsFlushDenormals) {
  const double tiny = 1e-310;  // a double denormal
  const float ftiny = 1e-40f;  // a single denormal
  with_mxcsr(olks::test::kMxcsrFtzDaz, [&] {
    std::vector<double> a = {tiny, 1.0}, b = {1.0}, d(2, 5.0);
    ASSERT_EQ(olksConv_64f(a.data(), 2, b.data(), 1, d.data()), 0);
    EXPECT_EQ(d[0], 0.0);
    ASSERT_EQ(olksCrossCorr_64f(b.data(), 1, a.data(), 2, d.data(), 2, 0), 0);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 1.0);
    std::vector<float> s = {ftiny, 1.0f, 0.0f}, e(3, 5.0f);  // srcLen < 7: the double-precision sums
    ASSERT_EQ(olksAutoCorr_32f(s.data(), 3, e.data(), 3), 0);
    EXPECT_EQ(e[0], 1.0f);
    EXPECT_EQ(e[1], 0.0f);  // s[1]*s[0]: a denormal input reads as zero
  });
  std::vector<double> a = {tiny, 1.0}, b = {1.0}, d(2);
  ASSERT_EQ(olksConv_64f(a.data(), 2, b.data(), 1, d.data()), 0);
  EXPECT_EQ(d[0], tiny);  // without the bits, kept
}

}  // namespace
