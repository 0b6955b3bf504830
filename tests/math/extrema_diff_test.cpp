// Scalar twins against SSE2 bodies of the extremum kernels (NaNs and both zeros included: the lane
// order decides them, and both paths keep it), and the long index searches against the scalar scan.
#include <cstdint>

#include "math/extrema_kernels.hpp"
#include "reduce_paths.hpp"

namespace olks::test {
namespace {

namespace m = olks::math;

// Packs value and index into one result, so the path comparison covers both at once.
struct VI { float v; int i; };
// The two bytes between the 16-bit value and the int are a named member, which the lambdas set to
// zero. Left as implicit padding they would be indeterminate and could differ between two equal
// results.
struct VI16 { Olk16s v; std::int16_t pad; int i; };

// Each kernel runs with the edges switch off and on, so a failure in the first pass points to
// ordinary values rather than to the order of NaNs and zeros.
TEST(ExtremaDiff, SinglePrecisionLaneOrder) {
  for (bool edges : {false, true}) {
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsMax_32f<decltype(P)::value>(x, n); });
    }, 31, edges);
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsMin_32f<decltype(P)::value>(x, n); });
    }, 32, edges);
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      // This kernel is called only for multiples of eight. For other lengths both paths return the
      // same constant, so those lengths test nothing here.
      return n % 8 ? 0.0f : on(p, [&](auto P) { return m::ownsMaxIndxBlock_32f<decltype(P)::value>(x, n); });
    }, 33, edges);
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      const auto r = on(p, [&](auto P) { return m::ownsMinIndxBlocks_32f<decltype(P)::value>(x, n); });
      return VI{r.value, r.index};
    }, 34, edges);
  }
}

// The 16-bit searches return value and index through VI16 with its padding set to zero. Integers
// have no NaN and only one zero, so a single pass with edges on is enough.
TEST(ExtremaDiff, SixteenBit) {
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsMax_16s<decltype(P)::value>(x, n); });
  }, 35, true);
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    const auto r = on(p, [&](auto P) { return m::ownsMinIndxBlocks_16s<decltype(P)::value>(x, n); });
    return VI16{r.value, 0, r.index};
  }, 36, true);
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    const auto r = on(p, [&](auto P) { return m::ownsMaxIndxBlocks_16s<decltype(P)::value>(x, n); });
    return VI16{r.value, 0, r.index};
  }, 37, true);
}

// Without NaN and without both zeros the long searches equal the scalar scan.
TEST(ExtremaDiff, LongSearchesEqualTheScan) {
  // The lengths sit just above 32 and on both sides of 2048, then go on to several thousand, so
  // the long searches end in different ways.
  for (std::size_t n : {34, 35, 40, 2047, 2048, 2049, 2056, 4100, 6000}) {
    auto v = random_vec<float>(n, n, false);
    // The offsets are bytes: 1 and 3 take the floats off their 4-byte boundary, while 4, 8 and 12
    // move them within a 16-byte vector.
    for (std::size_t off : {0, 1, 3, 4, 8, 12}) {
      Guarded<float> g(v, off);
      // One auto declares both results, so the long search and the plain scan must keep the same
      // return type. Comparing the index as well as the value catches a search that finds the
      // right extremum in the wrong place.
      const auto a = m::ownsMaxIndxBlocks_32f<Path::Simd>(g.data(), n), b = m::ownsMaxIndx(g.data(), n);
      EXPECT_EQ(a.index, b.index) << n;
      EXPECT_EQ(a.value, b.value);
      const auto c = m::ownsMinIndxBlocks_32f<Path::Simd>(g.data(), n), d = m::ownsMinIndx(g.data(), n);
      EXPECT_EQ(c.index, d.index) << n;
      EXPECT_EQ(c.value, d.value);
    }
  }
}

// Both settings of the rule's flag run for each of the three element types. binary_rule adapts the
// rule object to the path signature, so no kernel is named here.
TEST(ExtremaDiff, Every) {
  check_paths_binary<Olk32f, Olk32f, Olk32f>(binary_rule(m::Every<Olk32f, true>{}));
  check_paths_binary<Olk32f, Olk32f, Olk32f>(binary_rule(m::Every<Olk32f, false>{}));
  check_paths_binary<Olk16s, Olk16s, Olk16s>(binary_rule(m::Every<Olk16s, true>{}));
  check_paths_binary<Olk16s, Olk16s, Olk16s>(binary_rule(m::Every<Olk16s, false>{}));
  check_paths_binary<Olk32s, Olk32s, Olk32s>(binary_rule(m::Every<Olk32s, true>{}));
  check_paths_binary<Olk32s, Olk32s, Olk32s>(binary_rule(m::Every<Olk32s, false>{}));
}

}  // namespace
}  // namespace olks::test

#include "math/norm_kernels.hpp"

namespace olks::test {
namespace {

// Floating-point addition is not associative. For the L1 and L2 sums the scalar twin therefore has
// to add its lanes in the same order as the vector body to arrive at the same value.
TEST(NormDiff, SinglePrecisionKernels) {
  for (bool edges : {false, true}) {
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNorm_Inf_32f<decltype(P)::value>(x, n); });
    }, 41, edges);
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNorm_L1_32f<decltype(P)::value>(x, n); });
    }, 42, edges);
    check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNorm_L2_32f<decltype(P)::value>(x, n); });
    }, 43, edges);
    // The difference norms take two sources, so they go through the binary checker; the two passes
    // over edges stay the same.
    check_reduce_binary<Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNormDiff_Inf_32f<decltype(P)::value>(a, b, n); });
    }, 44, edges);
    check_reduce_binary<Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNormDiff_L1_32f<decltype(P)::value>(a, b, n); });
    }, 45, edges);
    check_reduce_binary<Olk32f, Olk32f>([](Path p, const Olk32f* a, const Olk32f* b, std::ptrdiff_t n) {
      return on(p, [&](auto P) { return m::ownsNormDiff_L2_32f<decltype(P)::value>(a, b, n); });
    }, 46, edges);
  }
}

// The magnitude of -32768 is 32768, which does not fit a signed 16-bit lane, so a body that takes
// absolute values in 16 bits would differ from its twin there.
TEST(NormDiff, SixteenBitKernels) {
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsNorm_Inf_16s<decltype(P)::value>(x, n); });
  }, 47, true);
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsNorm_L1_16s<decltype(P)::value>(x, n); });
  }, 48, true);
  // A difference of two 16-bit values can reach 65535, for instance 32767 - (-32768), so it must
  // be formed in a wider type.
  check_reduce_binary<Olk16s, Olk16s>([](Path p, const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsNormDiff_Inf_16s<decltype(P)::value>(a, b, n); });
  }, 49, true);
  check_reduce_binary<Olk16s, Olk16s>([](Path p, const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsNormDiff_L1_16s<decltype(P)::value>(a, b, n); });
  }, 50, true);
  // The square of such a difference reaches 4294836225, which is beyond a signed 32-bit integer.
  check_reduce_binary<Olk16s, Olk16s>([](Path p, const Olk16s* a, const Olk16s* b, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsNormDiff_L2_16s<decltype(P)::value>(a, b, n); });
  }, 51, true);
}

}  // namespace
}  // namespace olks::test

#include "math/threshold_kernels.hpp"

namespace olks::test {
namespace {

// The parameters travel inside the rule objects and the template flag selects the variant, so both
// paths get the same thresholds.
TEST(ThresholdDiff, SseBodiesEqualTheRules) {
  check_paths_unary<Olk32f, Olk32f>(unary_rule(m::Clamp32f<true>{0.5f}));
  // A threshold of -0.0f compares equal to 0.0f but has other bits, so a zero in the input shows
  // which of the two equal operands is kept.
  check_paths_unary<Olk32f, Olk32f>(unary_rule(m::Clamp32f<false>{-0.0f}));
  check_paths_unary<Olk32f, Olk32f>(unary_rule(m::ValTotal32f<false>{0.0f, 9.0f}));
  check_paths_unary<Olk32f, Olk32f>(unary_rule(m::ValTotal32f<true>{-1.0f, 9.0f}));
  // Same flag and replacement as with 0.0f above; only the sign of the zero threshold changes.
  check_paths_unary<Olk32f, Olk32f>(unary_rule(m::ValTotal32f<false>{-0.0f, 9.0f}));
  check_paths_unary<Olk16s, Olk16s>(unary_rule(m::ClampInt<Olk16s, true>{100}));
  check_paths_unary<Olk16s, Olk16s>(unary_rule(m::ClampInt<Olk16s, false>{-100}));
  check_paths_unary<Olk32s, Olk32s>(unary_rule(m::ClampInt<Olk32s, false>{12345}));
  check_paths_unary<Olk16s, Olk16s>(unary_rule(m::Val16s<true>{7, -3}));
  check_paths_unary<Olk16s, Olk16s>(unary_rule(m::Val16s<false>{7, -3}));
}

}  // namespace
}  // namespace olks::test
