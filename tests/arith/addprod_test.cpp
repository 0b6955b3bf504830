// Add-product through the public header: the integer forms against the definition for every scale
// factor with the zero fill above the zero bound, the named cases, the rounding order of the
// floating-point forms (no fused or wider intermediate, but the x87 exponent range for double
// precision), the accumulation order of the complex forms, aliased accumulators and argument checks.
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "harness/harness.hpp"
#include "harness/pages.hpp"
#include "harness/scaled_ref.hpp"

namespace olks::test {
namespace {

template <class F, class D, class Fn>
void expect_definition(Fn f, int zero_bound) {
  for (std::size_t n : {std::size_t{6}, std::size_t{1000}}) {
    auto a = random_vec<F>(n, 11 + n), b = random_vec<F>(n, 12 + n);
    const auto acc = random_vec<D>(n, 13 + n);
    const auto e = edge_parts<F>();
    std::size_t k = 0;
    for (F x : e) for (F y : e) if (k < n) { a[k] = x; b[k] = y; ++k; }
    for (int s : scale_sweep(zero_bound)) {
      std::vector<D> want(n);
      for (std::size_t i = 0; i < n; ++i)
        want[i] = s > zero_bound ? D{0} : ref_scaled<D>(int128{acc[i]} + int128{a[i]} * b[i], s);
      Guarded<D> d(acc, 4);
      ASSERT_EQ(f(a.data(), b.data(), d.data(), static_cast<int>(n), s), olkStatusNoError);
      ASSERT_TRUE(vectors_match(want, d.vec())) << "s=" << s << " n=" << n;
      ASSERT_TRUE(d.intact());
    }
  }
}

TEST(AddProduct, IntegerDefinition) {
  expect_definition<Olk16s, Olk16s>(olksAddProduct_16s_Sfs, 30);
  expect_definition<Olk16s, Olk32s>(olksAddProduct_16s32s_Sfs, 30);
  expect_definition<Olk32s, Olk32s>(olksAddProduct_32s_Sfs, 62);
}

template <class F, class D, class Fn>
D one(Fn f, D acc, F a, F b, int s) {
  D d = acc;
  if constexpr (std::is_invocable_v<Fn, const F*, const F*, D*, int, int>) EXPECT_EQ(f(&a, &b, &d, 1, s), olkStatusNoError);
  else EXPECT_EQ(f(&a, &b, &d, 1), olkStatusNoError);
  return d;
}

TEST(AddProduct, IntegerCases) {
  const auto p16 = olksAddProduct_16s_Sfs;
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(32767), 1, 1, 0), 32767);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(0), 200, 200, 0), 32767);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(0), -32768, -32768, 0), 32767);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(0), -32768, -32768, 16), 16384);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(0), -32768, -32768, 30), 1);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(0), -32768, -32768, 31), 0);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(1), 1, 2, 1), 2);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(2), 1, 3, 1), 2);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(1), 0, 0, -14), 16384);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(2), 0, 0, -14), 32767);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(1), 0, 0, -15), 32767);
  EXPECT_EQ(one<Olk16s>(p16, Olk16s(-1), 0, 0, -15), -32768);
  const auto p32 = olksAddProduct_16s32s_Sfs;
  EXPECT_EQ(one<Olk16s>(p32, Olk32s(INT32_MAX), 1, 0, 0), INT32_MAX);
  EXPECT_EQ(one<Olk16s>(p32, Olk32s(INT32_MAX), 1, 0, 30), 2);
  const auto p = olksAddProduct_32s_Sfs;
  EXPECT_EQ(one<Olk32s>(p, Olk32s(0), INT32_MIN, INT32_MIN, 0), INT32_MAX);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(0), INT32_MIN, INT32_MIN, 31), INT32_MAX);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(0), INT32_MIN, INT32_MIN, 62), 1);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(0), INT32_MIN, INT32_MIN, 63), 0);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(1), 0, 0, -30), 1 << 30);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(1), 0, 0, -31), INT32_MAX);
  EXPECT_EQ(one<Olk32s>(p, Olk32s(-7), 0, 0, INT_MIN), INT32_MIN);
}

// Above the zero bound the accumulator becomes 0 even where the rounded value would be 1 or -1.
TEST(AddProduct, ZeroFillAboveTheZeroBound) {
  EXPECT_EQ(one<Olk16s>(olksAddProduct_16s_Sfs, Olk16s(32767), -32768, -32768, 31), 0);
  EXPECT_EQ(one<Olk16s>(olksAddProduct_16s32s_Sfs, Olk32s(INT32_MAX), 1, 0, 31), 0);
  EXPECT_EQ(one<Olk16s>(olksAddProduct_16s32s_Sfs, Olk32s(INT32_MAX), 32767, 32767, 32), 0);
  EXPECT_EQ(one<Olk16s>(olksAddProduct_16s32s_Sfs, Olk32s(INT32_MIN), 32767, -32768, 32), 0);
  EXPECT_EQ(one<Olk32s>(olksAddProduct_32s_Sfs, Olk32s(INT32_MAX), INT32_MIN, INT32_MIN, 63), 0);
  EXPECT_EQ(one<Olk32s>(olksAddProduct_32s_Sfs, Olk32s(5), 3, 3, INT_MAX), 0);
}

// The zero fill reads no factor: both factors lie on a page that may not be read.
TEST(AddProduct, ZeroFillReadsNoFactor) {
  const ProtectedPage none(PROT_NONE);
  ASSERT_TRUE(none.ok());
  for (int up : {1, 2, INT_MAX - 62}) {
    std::vector<Olk16s> a16(2048, 9);
    std::vector<Olk32s> a32(1024, 9), b32(1024, -9);
    ASSERT_EQ(olksAddProduct_16s_Sfs(none.as<Olk16s>(), none.as<Olk16s>(), a16.data(), 2048, 30 + up), 0);
    ASSERT_EQ(olksAddProduct_16s32s_Sfs(none.as<Olk16s>(), none.as<Olk16s>(), a32.data(), 1024, 30 + up), 0);
    ASSERT_EQ(olksAddProduct_32s_Sfs(none.as<Olk32s>(), none.as<Olk32s>(), b32.data(), 1024, 62 + up), 0);
    EXPECT_TRUE(vectors_match(std::vector<Olk16s>(2048), a16)) << up;
    EXPECT_TRUE(vectors_match(std::vector<Olk32s>(1024), a32)) << up;
    EXPECT_TRUE(vectors_match(std::vector<Olk32s>(1024), b32)) << up;
  }
}

// Each product and each sum rounded to the element precision: 1 - 2^-26 (single) and 1 - 2^-54
// (double) round to 1, so adding -1 gives 0 where a fused or wider computation would not.
TEST(AddProduct, RealRoundingOrder) {
  EXPECT_EQ(one<Olk32f>(olksAddProduct_32f, -1.0f, 1.0f + 0x1p-13f, 1.0f - 0x1p-13f, 0), 0.0f);
  EXPECT_EQ(one<Olk64f>(olksAddProduct_64f, -1.0, 1.0 + 0x1p-27, 1.0 - 0x1p-27, 0), 0.0);
  // A product beyond the double range still meets the accumulator, as on the x87.
  EXPECT_EQ(one<Olk64f>(olksAddProduct_64f, -0x1.8p1023, 0x1p1000, 0x1p24, 0), 0x1p1022);
  EXPECT_EQ(one<Olk64f>(olksAddProduct_64f, 1.0, 0x1p1000, 0x1p24, 0), INFINITY);
  // A signalling NaN comes back quiet.
  const double snan = [] { std::uint64_t b = 0x7FF0000000000123ull; double f; std::memcpy(&f, &b, 8); return f; }();
  const double r = one<Olk64f>(olksAddProduct_64f, 1.0, snan, 2.0, 0);
  std::uint64_t bits;
  std::memcpy(&bits, &r, 8);
  EXPECT_EQ(bits & 0x7FF8000000000000ull, 0x7FF8000000000000ull);
  MxcsrGuard g;  // the x87 control word is the caller's again
  std::vector<double> a(50, 2.0), b(50, 3.0), d(50, 1.0);
  ASSERT_EQ(olksAddProduct_64f(a.data(), b.data(), d.data(), 50), 0);
  for (double x : d) EXPECT_EQ(x, 7.0);
}

template <class C>
::testing::AssertionResult is(C got, decltype(C{}.re) re, decltype(C{}.re) im) {
  if (same_bits(got.re, re) && same_bits(got.im, im)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.re << ", " << got.im << ")";
}

// Real: (a.re b.re + d.re) - a.im b.im; imaginary: (a.re b.im + d.im) + a.im b.re. With products of
// 2^24 and 2^54 the accumulator's 1 is lost before the other product cancels.
template <class C, class Fn>
void expect_complex_order(Fn f, decltype(C{}.re) half) {
  std::vector<C> a{{half, half}, {half, -half}}, b{{half, half}, {half, half}}, d{{1, 0}, {0, 1}};
  ASSERT_EQ(f(a.data(), b.data(), d.data(), 2), olkStatusNoError);
  EXPECT_TRUE(is(d[0], 0, 2 * half * half));
  EXPECT_TRUE(is(d[1], 2 * half * half, 0));
}

TEST(AddProduct, ComplexAccumulationOrder) {
  expect_complex_order<Olk32fc>(olksAddProduct_32fc, 0x1p12f);
  expect_complex_order<Olk64fc>(olksAddProduct_64fc, 0x1p27);
  std::vector<Olk64fc> a{{0x1p1000, 0}}, b{{0x1p24, 0}}, d{{-0x1.8p1023, 5}};
  ASSERT_EQ(olksAddProduct_64fc(a.data(), b.data(), d.data(), 1), 0);
  EXPECT_TRUE(is(d[0], 0x1p1022, 5));
}

// The accumulator may be one of the factors: both parts of every operand are read before either is
// stored, so the result is d + a * b.
template <class C, class Fn>
void expect_aliased(Fn f) {
  std::vector<C> v(40, C{1, 2}), w(40, C{3, 4});
  ASSERT_EQ(f(v.data(), w.data(), v.data(), 40), 0);  // d = a = (1, 2), b = (3, 4)
  for (const C& x : v) EXPECT_TRUE(is(x, -4, 12));
  std::vector<C> x(40, C{1, 2}), y(40, C{3, 4});
  ASSERT_EQ(f(x.data(), y.data(), y.data(), 40), 0);  // d = b = (3, 4), a = (1, 2)
  for (const C& z : y) EXPECT_TRUE(is(z, -2, 14));
}

TEST(AddProduct, ComplexAliasedAccumulator) {
  expect_aliased<Olk32fc>(olksAddProduct_32fc);
  expect_aliased<Olk64fc>(olksAddProduct_64fc);
}

// A factor one element below the accumulator sees the values already stored: running sums.
TEST(AddProduct, OverlappingSingleRunsInOrder) {
  for (int n : {7, 8, 100, 1001}) {
    std::vector<float> buf(n + 1, 1.0f), ones(n, 1.0f);
    ASSERT_EQ(olksAddProduct_32f(buf.data(), ones.data(), buf.data() + 1, n), 0);
    for (int k = 0; k <= n; ++k) ASSERT_EQ(buf[k], static_cast<float>(k + 1)) << n << " " << k;
  }
  std::vector<float> v(64, 2.0f), b(64, 3.0f);
  ASSERT_EQ(olksAddProduct_32f(v.data(), b.data(), v.data(), 64), 0);
  for (float x : v) EXPECT_EQ(x, 8.0f);
}

TEST(AddProduct, ArgumentChecks) {
  Olk16s s16[2] = {1, 2};
  Olk32f f[2] = {1, 2};
  Olk64fc c[1] = {{1, 2}};
  EXPECT_EQ(olksAddProduct_16s_Sfs(s16, nullptr, s16, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksAddProduct_16s_Sfs(s16, s16, s16, 0, 99), olkStatusBadDataSize);
  EXPECT_EQ(olksAddProduct_32f(f, f, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksAddProduct_32f(f, f, f, -3), olkStatusBadDataSize);
  EXPECT_EQ(olksAddProduct_64fc(nullptr, c, c, 1), olkStatusNullPointer);
  EXPECT_EQ(olksAddProduct_64fc(c, c, c, 0), olkStatusBadDataSize);
  EXPECT_EQ(s16[0], 1);
  EXPECT_EQ(f[1], 2.0f);
  EXPECT_EQ(c[0].im, 2.0);
}

}  // namespace
}  // namespace olks::test
