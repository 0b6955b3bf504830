// Scalar against SIMD paths of the generator kernels: every length of the standard sweep, every
// destination offset within 16 bytes, guard bytes, equal bits.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "gen/tone_kernels.hpp"
#include "gen/triangle_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Sixteen start values within ±30000, the 64 bytes that the tone tests copy. One seed gives the
// same values on each call in a build, so a failure can be repeated from its length.
std::vector<float> history(std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-30000.0f, 30000.0f);
  std::vector<float> h(16);
  for (auto& x : h) x = u(g);
  return h;
}

TEST(GenPaths, ToneLag8) {
  for (float K : {1.99f, -1.7f, 0.3f, 2.0f}) {
    for (std::size_t n : standard_lengths()) {
      // Seeded by the length alone, so both paths and every offset of one length start from the
      // same samples.
      const auto h = history(n);
      for (std::size_t off : element_offsets<float>()) {
        // The float form runs in place: the 16 start values come first and the n results follow
        // them, hence 16 + n. The comparison covers the start values too.
        Guarded<float> s(16 + n, off), v(16 + n, off);
        std::memcpy(s.data(), h.data(), 64);
        std::memcpy(v.data(), h.data(), 64);
        olks::gen::ownsToneLag8_32f<Path::Scalar>(s.data(), n, K);
        olks::gen::ownsToneLag8_32f<Path::Simd>(v.data(), n, K);
        ASSERT_TRUE(vectors_match(s.vec(), v.vec())) << n << " +" << off;
        ASSERT_TRUE(s.intact() && v.intact());
      }
      for (std::size_t off : element_offsets<Olk16s>()) {
        // Here the start values stay in h, which is const and read by both paths, and the
        // destination holds the n results alone.
        Guarded<Olk16s> s(n, off), v(n, off);
        olks::gen::ownsToneLag8_32f16s<Path::Scalar>(h.data(), s.data(), n, K);
        olks::gen::ownsToneLag8_32f16s<Path::Simd>(h.data(), v.data(), n, K);
        ASSERT_TRUE(vectors_match(s.vec(), v.vec())) << n << " +" << off;
        ASSERT_TRUE(s.intact() && v.intact());
      }
    }
  }
}

TEST(GenPaths, TriangleLanes) {
  struct { double m, f, asym, phi; bool cplx; } rows[] = {
      {1, 0.125, 0, 0, false}, {32767, 0.4, 1.0, 6.2, true}, {40000, 0.01, -3.0, 1.0, false}, {5, 0.3, -olks::gen::kPi, 0, true}};
  for (const auto& r : rows) {
    // Built once per row and handed to both paths, so a mismatch comes from the loops and not from
    // the setup.
    const auto t = olks::gen::triangle_lanes(r.m, r.f, r.asym, r.phi, r.cplx);
    for (std::size_t n : standard_lengths()) {
      for (std::size_t off : element_offsets<float>()) {
        Guarded<float> s(n, off), v(n, off);
        olks::gen::ownsTriangleLanes_32f<Path::Scalar>(s.data(), n, t);
        olks::gen::ownsTriangleLanes_32f<Path::Simd>(v.data(), n, t);
        ASSERT_TRUE(vectors_match(s.vec(), v.vec(), true)) << n << " +" << off;
        ASSERT_TRUE(s.intact() && v.intact());
      }
      for (std::size_t off : element_offsets<Olk16s>()) {
        Guarded<Olk16s> s(n, off), v(n, off);
        olks::gen::ownsTriangleLanes_32f16s<Path::Scalar>(s.data(), n, t);
        olks::gen::ownsTriangleLanes_32f16s<Path::Simd>(v.data(), n, t);
        ASSERT_TRUE(vectors_match(s.vec(), v.vec())) << n << " +" << off;
        ASSERT_TRUE(s.intact() && v.intact());
      }
    }
  }
}

// The 16-bit block path under every rounding mode: both paths convert in the mode in force.
TEST(GenPaths, ToneBlockRoundingModes) {
  // A failed ASSERT inside the lambda leaves only the lambda, so the other modes still run.
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    with_mxcsr(mode, [&] {
      for (std::size_t n : {std::size_t{17}, std::size_t{1024}, std::size_t{4099}}) {
        // Byte offset 2 puts the 16-bit destination one element past an aligned start. Length 4099
        // is 4 * 1024 + 3, so it also ends in a short remainder.
        Guarded<Olk16s> s(n, 2), v(n, 2);
        olks::gen::tone_blocks<Path::Scalar>(s.data(), n, Olk16s{32767}, 0.0123f, 2.0f);
        olks::gen::tone_blocks<Path::Simd>(v.data(), n, Olk16s{32767}, 0.0123f, 2.0f);
        ASSERT_TRUE(vectors_match(s.vec(), v.vec())) << n << " mode " << mode;
      }
    });
  }
}

}  // namespace
}  // namespace olks::test
