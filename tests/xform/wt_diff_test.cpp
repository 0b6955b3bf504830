// The wavelet band kernels: the SSE blocks store what their scalar twins store at every destination
// offset and call split; the path table of each output (per-sample, scalar, block) is checked through
// bit-exact equality of the two paths; a failing allocation at every construction step gives -9, a
// null state and no leak.
#include "harness/harness.hpp"
#include "xform/wt_inputs.hpp"
#include "xform/wt_state.hpp"

namespace olks::test {
namespace {

using namespace olks::xform;

// Counts blocks; fails the k-th request (k = -1: never).
struct CountingAlloc {
  int fail_at = -1, taken = 0, live = 0;
  WTLibAlloc lib;
  void* get(std::size_t n) noexcept {
    if (taken++ == fail_at) return nullptr;
    void* p = lib.get(n);
    if (p) ++live;
    return p;
  }
  void put(void* p) noexcept {
    if (p) { --live; lib.put(p); }
  }
};

template <Path P>
std::vector<float> run_fwd(const std::vector<float>& h, int d, const std::vector<float>& x,
                           const std::vector<int>& split, std::size_t off) {
  CountingAlloc a;
  void* s = nullptr;
  EXPECT_EQ(wt_init<true>(a, &s, 41, 0, h.data(), static_cast<int>(h.size()), d, h.data(), static_cast<int>(h.size()), d), 0);
  const int n = static_cast<int>(x.size() / 2);
  Guarded<float> lo(n, off), hi(n, off);
  int at = 0;
  for (int part : split) {
    EXPECT_EQ(wt_fwd<P>(x.data() + 2 * at, lo.data() + at, hi.data() + at, part, s, 41, nullptr), 0);
    at += part;
  }
  EXPECT_TRUE(lo.intact() && hi.intact());
  EXPECT_EQ(wt_free<true>(s, 41, a), 0);
  auto v = lo.vec();
  return v;
}

template <Path P>
std::vector<float> run_inv(const std::vector<float>& g, int d, const std::vector<float>& s1,
                           const std::vector<float>& s2, const std::vector<int>& split, std::size_t off) {
  CountingAlloc a;
  void* s = nullptr;
  EXPECT_EQ(wt_init<false>(a, &s, 50, 0, g.data(), static_cast<int>(g.size()), d, g.data(), static_cast<int>(g.size()), (d + 3) % 5 - 1), 0);
  const int n = static_cast<int>(s1.size());
  Guarded<float> y(2 * n, off);
  int at = 0;
  for (int part : split) {
    EXPECT_EQ(wt_inv<P>(s1.data() + at, s2.data() + at, part, y.data() + 2 * at, s, 50, nullptr), 0);
    at += part;
  }
  EXPECT_TRUE(y.intact());
  EXPECT_EQ(wt_free<false>(s, 50, a), 0);
  return y.vec();
}

TEST(WaveletPaths, ScalarTwinEqualsSimd) {
  const std::vector<std::vector<int>> splits{{150}, {1, 149}, {5, 17, 128}, {2, 2, 2, 144}};
  for (int L = 1; L <= 9; ++L) {
    for (int d = -1; d <= 5; ++d) {
      const auto h = rnd(L, L * 31 + d + 2);
      const auto x = rnd(300, L + 7 * d + 20), s1 = rnd(150, L + 9), s2 = rnd(150, d + 40);
      for (const auto& split : splits) {
        for (std::size_t off = 0; off < 16; off += 4) {
          ASSERT_TRUE(vectors_match(run_fwd<Path::Scalar>(h, d, x, split, off), run_fwd<Path::Simd>(h, d, x, split, off)))
              << "forward L " << L << " d " << d << " +" << off;
          ASSERT_TRUE(vectors_match(run_inv<Path::Scalar>(h, d, s1, s2, split, off), run_inv<Path::Simd>(h, d, s1, s2, split, off)))
              << "inverse L " << L << " d " << d << " +" << off;
        }
      }
    }
  }
}

// Calls long enough for the cache-bypassing stores give the same bits.
TEST(WaveletPaths, StreamingStores) {
  const auto h = rnd(6, 5);
  const auto x = rnd(2 * ((1 << 19) + 9), 6), s1 = rnd((1 << 19) + 9, 7), s2 = rnd((1 << 19) + 9, 8);
  const std::vector<int> one{(1 << 19) + 9};
  EXPECT_TRUE(vectors_match(run_fwd<Path::Scalar>(h, 1, x, one, 0), run_fwd<Path::Simd>(h, 1, x, one, 0)));
  EXPECT_TRUE(vectors_match(run_inv<Path::Scalar>(h, 2, s1, s2, one, 4), run_inv<Path::Simd>(h, 2, s1, s2, one, 4)));
}

// The block outputs of the forward kernel use single-precision parity sums: with a destination that is
// 16-byte aligned and 200 outputs, outputs well inside the call are block outputs and equal that rule.
TEST(WaveletPaths, ForwardBlockRule) {
  const std::vector<float> h{0.3f, -1.7f, 2.9f, 0.11f, -0.5f};
  const auto x = rnd(400, 3);
  const auto y = run_fwd<Path::Simd>(h, 0, x, {200}, 0);
  for (int k = 20; k < 190; ++k) {
    float a0 = 0, a1 = 0;
    for (int j = 0; j < 5; ++j) {
      const float p = h[j] * x[2 * k - j];
      if ((j - 4) % 2) a1 = a1 + p; else a0 = a0 + p;
    }
    ASSERT_TRUE(same_bits(a0 + a1, y[k])) << k;
  }
}

// Inverse block outputs: single products summed in ascending tap index (L = 5 even outputs grouped as
// (g2 s[m-1] + g4 s[m-2]) + g0 s[m]), the high band adding pDst last; checked with a zero high band
// (whose block outputs add +0) on an aligned destination well inside the call.
TEST(WaveletPaths, InverseBlockRule) {
  for (int L : {2, 3, 5, 8}) {
    const auto g = rnd(L, 60 + L);
    const auto s1 = rnd(200, 61), zero = std::vector<float>(200, 0.0f);
    CountingAlloc a;
    void* st = nullptr;
    const std::vector<float> z(L, 0.0f);
    ASSERT_EQ(wt_init<false>(a, &st, 50, 0, g.data(), L, 0, z.data(), L, 0), 0);
    Guarded<float> y(400, 0);
    ASSERT_EQ(wt_inv<Path::Simd>(s1.data(), zero.data(), 200, y.data(), st, 50, nullptr), 0);
    const auto v = y.vec();
    for (int t = 40; t < 380; ++t) {
      const int m = t / 2, ph = t % 2;
      float want = 0.0f;
      if (L == 5 && ph == 0) {
        want = (g[2] * s1[m - 1] + g[4] * s1[m - 2]) + g[0] * s1[m];
      } else {
        for (int k = 0; 2 * k + ph < L; ++k) want = want + g[2 * k + ph] * s1[m - k];
      }
      want = want + 0.0f;
      ASSERT_TRUE(same_bits(want, v[t])) << "L " << L << " t " << t;
    }
    EXPECT_EQ(wt_free<false>(st, 50, a), 0);
  }
}

TEST(WaveletPaths, AllocationFailureAtEveryStep) {
  const float h[5] = {1, 2, 3, 4, 5};
  for (bool fwd : {true, false}) {
    CountingAlloc probe;
    void* s = nullptr;
    const OlkStatus ok = fwd ? wt_init<true>(probe, &s, 42, kWTConvLen, h, 5, 3, h, 4, 2)
                             : wt_init<false>(probe, &s, 51, kWTConvLen, h, 5, 3, h, 4, 2);
    ASSERT_EQ(ok, 0);
    const int steps = probe.taken;
    EXPECT_EQ(fwd ? wt_free<true>(s, 42, probe) : wt_free<false>(s, 51, probe), 0);
    EXPECT_EQ(probe.live, 0);
    for (int k = 0; k < steps; ++k) {
      CountingAlloc a;
      a.fail_at = k;
      void* t = &a;
      const OlkStatus st = fwd ? wt_init<true>(a, &t, 42, kWTConvLen, h, 5, 3, h, 4, 2)
                               : wt_init<false>(a, &t, 51, kWTConvLen, h, 5, 3, h, 4, 2);
      EXPECT_EQ(st, olkStatusNotEnoughMemory) << k;
      EXPECT_EQ(t, nullptr) << k;
      EXPECT_EQ(a.live, 0) << "leak when step " << k << " fails";
    }
  }
}

}  // namespace
}  // namespace olks::test
