// Scalar twins against SSE2 bodies of the statistics kernels, and the exact kernels against plain
// 64-bit sums.
#include <cstdint>

#include "math/dotprod_kernels.hpp"
#include "math/exact16_kernels.hpp"
#include "math/stddev_kernels.hpp"
#include "math/sum_kernels.hpp"
#include "reduce_paths.hpp"

namespace olks::test {
namespace {

namespace m = olks::math;

// Results as plain byte records for the comparison.
struct R2 { std::int64_t a, b; };
// Two members of equal size leave no padding, so a byte comparison sees nothing but the results.
struct D2 { double re, im; };
// The overloads map each kernel's own result type to a record: the two parts of a complex sum
// here, and a sum with its sum of squares below.
inline R2 r2(m::Sum2 s) { return {s.re, s.im}; }
inline R2 r2(m::SumSq s) { return {s.s, s.q}; }
inline D2 d2(m::Pair<double> p) { return {p.re, p.im}; }

// Only the first check has a reference outside the kernels, a plain 64-bit loop, so it would also
// catch an error that both paths share. The others return each path's result for the harness to
// compare.
TEST(MathDiff, ExactSixteenBitSums) {
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    std::int64_t want = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) want += detail::load_at(x, i);
    // The path is a runtime value while the kernels need it as a template argument. on calls the
    // generic lambda with an object whose type carries the path, and passes the kernel's result
    // back.
    const auto got = on(p, [&](auto P) { return m::ownsSum_16s<decltype(P)::value>(x, n); });
    EXPECT_EQ(got, want);
    return got;
  }, 1, true);
  check_reduce_unary<Olk16sc>([](Path p, const Olk16sc* x, std::ptrdiff_t n) {
    return r2(on(p, [&](auto P) { return m::ownsSum_16sc<decltype(P)::value>(x, n); }));
  }, 2, true);
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    return r2(on(p, [&](auto P) { return m::sum_sq_16s<decltype(P)::value>(x, n); }));
  }, 3, true);
  check_reduce_unary<Olk32s>([](Path p, const Olk32s* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::sum_32s<decltype(P)::value>(x, n); });
  }, 4, true);
}

// Covers real by real, real by complex and complex by complex. The last two return a pair of sums,
// which r2 turns into a byte record.
TEST(MathDiff, ExactSixteenBitDots) {
  check_reduce_binary<Olk16s, Olk16s>([](Path p, const Olk16s* x, const Olk16s* y, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsDotProd_16s<decltype(P)::value>(x, y, n); });
  }, 5, true);
  check_reduce_binary<Olk16s, Olk16sc>([](Path p, const Olk16s* x, const Olk16sc* y, std::ptrdiff_t n) {
    return r2(on(p, [&](auto P) { return m::ownsDotProd_16s16sc<decltype(P)::value>(x, y, n); }));
  }, 6, true);
  check_reduce_binary<Olk16sc, Olk16sc>([](Path p, const Olk16sc* x, const Olk16sc* y, std::ptrdiff_t n) {
    return r2(on(p, [&](auto P) { return m::ownsDotProd_16sc<decltype(P)::value>(x, y, n); }));
  }, 7, true);
}

// All-extreme inputs: every pair sum of the multiply-add wraps.
TEST(MathDiff, ExactDotsOfMinimumValues) {
  // Since (-32768)^2 is 2^30, two products add up to 2^31, one more than a signed 32-bit lane can
  // hold. The lengths lie below, at and above eight 16-bit elements, so both the vector body and
  // the leftovers meet this case. The expected values have a closed form, so only the SSE2 path is
  // run.
  for (std::size_t n : {1, 7, 8, 9, 16, 33, 1000}) {
    std::vector<Olk16s> x(n, -32768);
    std::vector<Olk16sc> z(n, Olk16sc{-32768, -32768});
    const auto N = static_cast<std::int64_t>(n);
    EXPECT_EQ(m::ownsDotProd_16s<Path::Simd>(x.data(), x.data(), N), N << 30);
    const auto rc = m::ownsDotProd_16s16sc<Path::Simd>(x.data(), z.data(), N);
    EXPECT_EQ(rc.re, N << 30);
    EXPECT_EQ(rc.im, N << 30);
    // With both parts equal to a, the square has real part a^2 - a^2 = 0 and imaginary part 2 *
    // a^2 = 2^31 per element. Eight elements therefore give exactly 2^34, a total that only 64-bit
    // sums can carry.
    const auto cc = m::ownsDotProd_16sc<Path::Simd>(z.data(), z.data(), N);
    EXPECT_EQ(cc.re, 0);
    EXPECT_EQ(cc.im, N << 31);
    const auto sq = m::sum_sq_16s<Path::Simd>(x.data(), N);
    EXPECT_EQ(sq.q, N << 30);
  }
}

// Rounding depends on the order of the additions, so the scalar twin has to group elements as the
// SSE2 body does for both to agree to the last bit. Changing the grouping in one means changing it
// in the other.
TEST(MathDiff, AccurateSums) {
  check_reduce_unary<Olk64f>([](Path p, const Olk64f* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsSum_64f<decltype(P)::value>(x, n); });
  }, 11, true);
  check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsSum_32f<decltype(P)::value>(x, n); });
  }, 12, true);
  check_reduce_unary<Olk32fc>([](Path p, const Olk32fc* x, std::ptrdiff_t n) {
    return d2(on(p, [&](auto P) { return m::ownsSum_32fc<decltype(P)::value>(x, n); }));
  }, 13, true);
}

TEST(MathDiff, FastSums) {
  auto lengths = reduce_lengths();
  // Adds lengths around 32768 to the usual ones: one below, the exact value, three above, and
  // twice that with five left over. The list must be complete before the two checks, which both
  // use it.
  for (std::size_t n : {32767, 32768, 32771, 65536 + 5}) lengths.push_back(n);
  check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsSumFast_32f<decltype(P)::value>(x, n); });
  }, 14, true, lengths);
  check_reduce_unary<Olk32fc>([](Path p, const Olk32fc* x, std::ptrdiff_t n) {
    return d2(on(p, [&](auto P) { return m::ownsSumFast_32fc<decltype(P)::value>(x, n); }));
  }, 15, true, lengths);
}

// The kernels are called only with two or more elements. For shorter inputs both paths return the
// same constant, so those lengths compare equal without testing anything. The constant's type
// follows the kernel's result, because the conditional expression would otherwise convert it.
TEST(MathDiff, Deviations) {
  check_reduce_unary<Olk64f>([](Path p, const Olk64f* x, std::ptrdiff_t n) {
    return n < 2 ? 0.0 : on(p, [&](auto P) { return m::ownsStdDev_64f<decltype(P)::value>(x, n); });
  }, 16, false);
  check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
    return n < 2 ? 0.0f : on(p, [&](auto P) { return m::ownsStdDev_32f<decltype(P)::value>(x, n); });
  }, 17, false);
  check_reduce_unary<Olk32f>([](Path p, const Olk32f* x, std::ptrdiff_t n) {
    return n < 2 ? 0.0f : on(p, [&](auto P) { return m::ownsStdDevFast_32f<decltype(P)::value>(x, n); });
  }, 18, false);
  check_reduce_unary<Olk16s>([](Path p, const Olk16s* x, std::ptrdiff_t n) {
    return n < 2 ? 0 : on(p, [&](auto P) { return m::ownsStdDev_16s<decltype(P)::value>(x, n, -3); });
  }, 19, true);
}

// The complex results are returned as the kernels give them, without the d2 conversion that the
// complex sums above go through. As with the sums, agreement depends on both paths adding their
// products in the same order.
TEST(MathDiff, SinglePrecisionDots) {
  check_reduce_binary<Olk32f, Olk32f>([](Path p, const Olk32f* x, const Olk32f* y, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsDotProd_32f<decltype(P)::value>(x, y, n); });
  }, 21, true);
  check_reduce_binary<Olk32fc, Olk32fc>([](Path p, const Olk32fc* x, const Olk32fc* y, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsDotProd_32fc<decltype(P)::value>(x, y, n); });
  }, 22, true);
  check_reduce_binary<Olk32f, Olk32fc>([](Path p, const Olk32f* x, const Olk32fc* y, std::ptrdiff_t n) {
    return on(p, [&](auto P) { return m::ownsDotProd_32f32fc<decltype(P)::value>(x, y, n); });
  }, 23, true);
}

}  // namespace
}  // namespace olks::test
