// Linear convolution through the public calls and, for path choices and failures, the internal
// templates with a recording policy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <olks.h>

#include "corr/conv_kernels.hpp"
#include "corr_ref.hpp"

using namespace corr_test;
using olks::corr::conv_run;

namespace {

template <class T> OlkStatus conv_call(const std::vector<T>& a, const std::vector<T>& b, std::vector<T>& d) {
  d.assign(a.size() + b.size() - 1, T(-77));
  if constexpr (std::is_same_v<T, float>) return olksConv_32f(a.data(), (int)a.size(), b.data(), (int)b.size(), d.data());
  else return olksConv_64f(a.data(), (int)a.size(), b.data(), (int)b.size(), d.data());
}

struct PathCase {
  int lx, lh;
  int order;  // -1: direct (no transform)
  int fwds;   // forward transforms made (the taps once, then one per block)
};

// Path table: thresholds 256 outputs / 32 taps / 3*lh, block sizes of the overlap-save.
TEST(Conv, PathTable) {
  const PathCase rows[] = {
      {224, 32, -1, 0},   // dstLen 255: direct
      {225, 32, 7, 4},    // dstLen 256: overlap-save N 128, L 97, 3 blocks
      {200, 100, 9, 2},   // single FFT N 512
      {300, 100, 9, 2},   // overlap-save N 512, L 413, one block
      {8292, 31, -1, 0},  // direct in blocks of 4096
      {95, 95, 8, 2},     // single FFT N 256 (dstLen 189 < 256 -> direct!) checked below
  };
  for (const auto& r : rows) {
    const auto x = small_ints<float>(r.lx, 1), h = small_ints<float>(r.lh, 2);
    std::vector<float> d(r.lx + r.lh - 1);
    Spy::reset();
    ASSERT_EQ((conv_run<float, float, Spy>(x.data(), r.lx, h.data(), r.lh, d.data(), 0)), 0);
    if (r.lx == 95) {
      EXPECT_EQ(Spy::order.load(), -1) << "dstLen 189 stays direct";
      continue;
    }
    EXPECT_EQ(Spy::order.load(), r.order) << r.lx << "x" << r.lh;
    EXPECT_EQ(Spy::fwds.load(), r.fwds) << r.lx << "x" << r.lh;
  }
}

// Every path against the exact sum: direct paths bit-exact on small integers, FFT paths within a
// rounding bound relative to the sum of |products| (the transform's error is approximate).
TEST(Conv, AgainstReference) {
  const int cases[][2] = {{1, 1}, {7, 3}, {224, 32}, {225, 32}, {200, 100}, {300, 100}, {8292, 31},
                          {4106, 31}, {4096, 31}, {5000, 40}, {1000, 999}, {31, 600}, {40, 9000}};
  for (const auto& c : cases) {
    const bool direct = (c[0] + c[1] - 1 < 256) || std::min(c[0], c[1]) < 32;
    for (int ty = 0; ty < 2; ++ty) {
      std::vector<double> v, mag;
      if (ty == 0) {
        const auto a = direct ? small_ints<float>(c[0], 3) : uniform<float>(c[0], 3);
        const auto b = direct ? small_ints<float>(c[1], 4) : uniform<float>(c[1], 4);
        std::vector<float> d;
        ASSERT_EQ(conv_call(a, b, d), 0);
        conv_ref(a, b, v, mag);
        for (std::size_t k = 0; k < v.size(); ++k) {
          if (direct) ASSERT_EQ(d[k], (float)v[k]) << c[0] << "x" << c[1] << " k " << k;
          else ASSERT_LE(std::fabs(d[k] - v[k]), 1e-5 * mag[k] + 1e-30) << c[0] << "x" << c[1] << " k " << k;
        }
      } else {
        const auto a = direct ? small_ints<double>(c[0], 5) : uniform<double>(c[0], 5);
        const auto b = direct ? small_ints<double>(c[1], 6) : uniform<double>(c[1], 6);
        std::vector<double> d;
        ASSERT_EQ(conv_call(a, b, d), 0);
        conv_ref(a, b, v, mag);
        for (std::size_t k = 0; k < v.size(); ++k) {
          if (direct) ASSERT_EQ(d[k], v[k]) << c[0] << "x" << c[1] << " k " << k;
          else ASSERT_LE(std::fabs(d[k] - v[k]), 1e-13 * mag[k] + 1e-300) << c[0] << "x" << c[1] << " k " << k;
        }
      }
    }
  }
}

// Exchanging sources of different lengths gives the same bits on every path.
TEST(Conv, SwappedSourcesSameBits) {
  const int cases[][2] = {{100, 7}, {224, 32}, {225, 32}, {200, 100}, {300, 100}, {8292, 31}, {5000, 40}};
  for (const auto& c : cases) {
    const auto a = uniform<float>(c[0], 7), b = uniform<float>(c[1], 8);
    std::vector<float> d1, d2;
    ASSERT_EQ(conv_call(a, b, d1), 0);
    ASSERT_EQ(conv_call(b, a, d2), 0);
    EXPECT_TRUE(same_bits(d1, d2)) << c[0] << "x" << c[1];
    const auto a6 = uniform<double>(c[0], 7), b6 = uniform<double>(c[1], 8);
    std::vector<double> e1, e2;
    ASSERT_EQ(conv_call(a6, b6, e1), 0);
    ASSERT_EQ(conv_call(b6, a6, e2), 0);
    EXPECT_TRUE(same_bits(e1, e2)) << c[0] << "x" << c[1];
  }
}

// lx 4096 runs the blocks in the caller, lx 4097 in a region: with x extended by one zero sample
// every block reads the same data, so the common outputs agree bit for bit for 1 to 4 threads.
TEST(Conv, SerialAndRegionAgree) {
  const auto x = uniform<float>(4096, 9), h = uniform<float>(64, 10);
  auto x1 = x;
  x1.push_back(0.0f);
  const auto x6 = uniform<double>(4096, 9), h6 = uniform<double>(64, 10);
  auto x61 = x6;
  x61.push_back(0.0);
  std::vector<float> serial;
  std::vector<double> serial6;
  ASSERT_EQ(conv_call(x, h, serial), 0);
  ASSERT_EQ(conv_call(x6, h6, serial6), 0);
  for (int t = 1; t <= 4; ++t) {
    Threads pin(t);
    std::vector<float> par;
    std::vector<double> par6;
    ASSERT_EQ(conv_call(x1, h, par), 0);
    ASSERT_EQ(conv_call(x61, h6, par6), 0);
    par.resize(serial.size());
    par6.resize(serial6.size());
    EXPECT_TRUE(same_bits(serial, par)) << t << " threads";
    EXPECT_TRUE(same_bits(serial6, par6)) << t << " threads";
  }
}

// A long overlap-save in a region, 16-bit too, against the one-thread result.
TEST(Conv, RegionThreadCountDoesNotMatter) {
  std::vector<Olk16s> a(20000), b(100);
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = (Olk16s)((i * 37) % 200 - 100);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = (Olk16s)((i * 11) % 21 - 10);
  std::vector<Olk16s> ref(a.size() + b.size() - 1), d(ref.size());
  {
    Threads pin(1);
    ASSERT_EQ(olksConv_16s_Sfs(a.data(), 20000, b.data(), 100, ref.data(), 3), 0);
  }
  for (int t = 2; t <= 4; ++t) {
    Threads pin(t);
    ASSERT_EQ(olksConv_16s_Sfs(a.data(), 20000, b.data(), 100, d.data(), 3), 0);
    EXPECT_TRUE(same_bits(ref, d)) << t;
  }
  // values: exact sums scaled by 1/8 (within one step: the transform's rounding may move a tie)
  for (std::size_t k = 0; k < ref.size(); ++k) {
    long s = 0;
    for (std::size_t j = 0; j < b.size(); ++j)
      if (k >= j && k - j < a.size()) s += long(a[k - j]) * b[j];
    ASSERT_LE(std::abs(ref[k] - std::nearbyint(s / 8.0)), 1) << k;
  }
}

// 16-bit: nearest even after the scale factor, saturation, on the direct path.
TEST(Conv, SixteenBitRounding) {
  struct Row { std::vector<Olk16s> a, b; int sf; std::vector<Olk16s> want; };
  const Row rows[] = {
      {{5}, {1}, 1, {2}},                 // 2.5 -> 2
      {{7}, {1}, 1, {4}},                 // 3.5 -> 4
      {{3, 5}, {1}, 1, {2, 2}},           // 1.5 -> 2, 2.5 -> 2
      {{200, -200}, {200}, 0, {32767, -32768}},
      {{1}, {3}, -2, {12}},
      {{-32768, -32768}, {-32768, -32768}, 20, {1024, 2048, 1024}},
  };
  for (const auto& r : rows) {
    std::vector<Olk16s> d(r.a.size() + r.b.size() - 1);
    ASSERT_EQ(olksConv_16s_Sfs(r.a.data(), (int)r.a.size(), r.b.data(), (int)r.b.size(), d.data(), r.sf), 0);
    EXPECT_EQ(d, r.want);
  }
}

// 16-bit direct path in blocks against the exact sums.
TEST(Conv, SixteenBitDirectBlocks) {
  for (int lx : {300, 4096, 4106, 8292}) {
    std::vector<Olk16s> a(lx), b(31);
    for (int i = 0; i < lx; ++i) a[i] = (Olk16s)((i * 7919) % 65536 - 32768);
    for (int j = 0; j < 31; ++j) b[j] = (Olk16s)(j - 15);
    std::vector<Olk16s> d(lx + 30);
    ASSERT_EQ(olksConv_16s_Sfs(a.data(), lx, b.data(), 31, d.data(), 4), 0);
    for (int k = 0; k < lx + 30; ++k) {
      long s = 0;
      for (int j = 0; j < 31; ++j)
        if (k - j >= 0 && k - j < lx) s += long(a[k - j]) * b[j];
      const double v = std::nearbyint(static_cast<float>(s) / 16.0f);  // float sums: exact below 2^24
      if (std::fabs((double)s) < (1 << 24)) { ASSERT_EQ(d[k], (Olk16s)std::clamp(v, -32768.0, 32767.0)) << lx << " " << k; }
    }
  }
}

// The group rule of dirConv_32f: with xLen a multiple of 4, output j0 + xLen of a four-tap group
// takes (p2 + p3) + p1; elsewhere ((p0 + p1) + p2) + p3.
TEST(Conv, GroupOrderException) {
  const float big = 16777216.0f;  // 2^24: p1 + p2 and p2 + p3 round differently
  std::vector<float> x(8, 0.0f), h = {0.0f, 1.0f, 1.0f, 1.0f};
  x[7] = big;  // p1 = x[7]*h1
  x[6] = 1.0f; // p2
  x[5] = 1.0f; // p3
  std::vector<float> d(11, 0.0f);
  olks::corr::dirConv_32f<olks::detail::Path::Scalar>(x.data(), 8, h.data(), 4, d.data());
  EXPECT_EQ(d[8], (1.0f + 1.0f) + big);  // (p2 + p3) + p1 = 2^24 + 2
  std::vector<float> e(11, 0.0f);
  olks::corr::dirConv_32f<olks::detail::Path::Simd>(x.data(), 8, h.data(), 4, e.data());
  EXPECT_TRUE(same_bits(d, e));
  std::vector<float> x9(9, 0.0f);  // xLen 9: no exception at output 9
  x9[8] = big, x9[7] = 1.0f, x9[6] = 1.0f;
  std::vector<float> f(12, 0.0f);
  olks::corr::dirConv_32f<olks::detail::Path::Simd>(x9.data(), 9, h.data(), 4, f.data());
  EXPECT_EQ(f[9], (big + 1.0f) + 1.0f);  // 2^24
}

// Scalar rule == SSE2 body for every length pair, with partial sums already in dst.
TEST(Conv, DirConvScalarEqualsSimd) {
  for (int xl = 0; xl <= 40; ++xl)
    for (int hl = 0; hl <= 13; ++hl)
      for (int off = 0; off < 4; ++off) {
        const auto x = uniform<float>(xl, 100 + xl), h = uniform<float>(hl, 200 + hl);
        const int n = std::max(0, xl + hl - 1);
        auto base = uniform<float>(n + off, 300);
        auto a = base, b = base;
        olks::corr::dirConv_32f<olks::detail::Path::Scalar>(x.data(), xl, h.data(), hl, a.data() + off);
        olks::corr::dirConv_32f<olks::detail::Path::Simd>(x.data(), xl, h.data(), hl, b.data() + off);
        ASSERT_TRUE(same_bits(a, b)) << xl << " " << hl << " " << off;
      }
}

TEST(Conv, DirConv64fScalarEqualsSimd) {
  for (int xl = 1; xl <= 21; ++xl)
    for (int hl = 1; hl <= 9; ++hl) {
      const auto x = uniform<double>(xl, 400 + xl), h = uniform<double>(hl, 500 + hl);
      auto a = uniform<double>(xl + hl, 600), b = a;
      olks::corr::dir_conv_64f<olks::detail::Path::Scalar>(x.data(), xl, h.data(), hl, a.data() + 1);
      olks::corr::dir_conv_64f<olks::detail::Path::Simd>(x.data(), xl, h.data(), hl, b.data() + 1);
      ASSERT_TRUE(same_bits(a, b)) << xl << " " << hl;
    }
}

TEST(Conv, ErrorsInOrderNothingWritten) {
  float a[4] = {1, 2, 3, 4}, d[8];
  std::fill(d, d + 8, -1.0f);
  EXPECT_EQ(olksConv_32f(nullptr, 0, a, 4, d), olkStatusNullPointer);
  EXPECT_EQ(olksConv_32f(a, 4, nullptr, 4, d), olkStatusNullPointer);
  EXPECT_EQ(olksConv_32f(a, 4, a, 4, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksConv_32f(a, 0, a, 4, d), olkStatusBadDataSize);
  EXPECT_EQ(olksConv_32f(a, 4, a, -1, d), olkStatusBadDataSize);
  double e[4] = {1, 2, 3, 4}, f[8] = {};
  EXPECT_EQ(olksConv_64f(e, 4, e, 0, f), olkStatusBadDataSize);
  Olk16s s[4] = {1, 2, 3, 4}, t[8] = {};
  EXPECT_EQ(olksConv_16s_Sfs(s, 4, nullptr, 0, t, 0), olkStatusNullPointer);
  for (float v : d) EXPECT_EQ(v, -1.0f);
  // sizes beyond the transforms' range: the constructor's status, before anything is read
  EXPECT_EQ(olksConv_32f(a, (1 << 30) + 1, a, (1 << 30) + 1, d), olkStatusBadFFTOrder);
  for (float v : d) EXPECT_EQ(v, -1.0f);
}

// A work block that cannot be had gives -9 and writes nothing; a failing block transform is reported.
TEST(Conv, FailuresThroughPolicy) {
  const auto x = uniform<float>(6000, 11), h = uniform<float>(100, 12);
  std::vector<float> d(6063, -1.0f);
  for (int path = 0; path < 2; ++path) {
    const int lx = path == 0 ? 200 : 6000;  // single FFT / overlap-save
    const int lh = path == 0 ? 100 : 64;
    Spy::reset();
    Spy::fail_take = 1;
    EXPECT_EQ((conv_run<float, float, Spy>(x.data(), lx, h.data(), lh, d.data(), 0)), olkStatusNotEnoughMemory);
    for (float v : d) ASSERT_EQ(v, -1.0f);
    Spy::reset();
    Spy::fail_fwd = 1;
    EXPECT_EQ((conv_run<float, float, Spy>(x.data(), lx, h.data(), lh, d.data(), 0)), olkStatusContextMismatch);
    for (float v : d) ASSERT_EQ(v, -1.0f);
  }
  for (int t = 1; t <= 3; ++t) {  // a failing block in the region: the most negative status
    Threads pin(t);
    Spy::reset();
    Spy::fail_fwd = 3;
    EXPECT_EQ((conv_run<float, float, Spy>(x.data(), 6000, h.data(), 64, d.data(), 0)), olkStatusContextMismatch);
  }
  std::vector<Olk16s> s(10, 1), r(19, 7);
  Spy::reset();
  Spy::fail_take = 1;
  EXPECT_EQ((conv_run<Olk16s, float, Spy>(s.data(), 10, s.data(), 10, r.data(), 0)), olkStatusNotEnoughMemory);
  for (auto v : r) EXPECT_EQ(v, 7);
}

}  // namespace
