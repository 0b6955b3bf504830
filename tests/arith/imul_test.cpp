// Integer multiplication through the public header: every export against the definition over the
// whole range of scale factors, on a grid of extreme operands and seeded data, at scalar and block
// lengths; then the named cases (extreme products and their substitutes, ties, bounds, shortcuts,
// argument checks).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "harness/harness.hpp"
#include "harness/pages.hpp"
#include "harness/scaled_calls.hpp"
#include "harness/scaled_ref.hpp"

namespace olks::test {
namespace {

// The exact result is formed in 128 bits and ref_scaled is applied once per part, so a complex
// result is scaled part by part. With 32-bit parts one product reaches 2^62 and the sum of two
// reaches 2^63, one more than a signed 64-bit integer holds. The zero bound is not derived from
// the types: the caller must pass the one that belongs to the export under test.
template <class D, class A, class B>
D ref_mul(A a, B b, int s, int zero_bound) {
  // Past the bound the largest product comes to one half or less, and a tie goes to the even
  // neighbour, 0. For bytes, 255 * 255 = 65025 over 2^17 is 0.496; for signed words, 2^30 over
  // 2^31 is exactly 0.5.
  if (s > zero_bound) return D{};
  if constexpr (!is_complex<A> && !is_complex<B>) {
    return ref_scaled<D>(int128{a} * b, s);
  } else if constexpr (!is_complex<A>) {
    using P = part_t<D>;
    // A real factor brings no cross terms, so each part is a single product, at most 2^62 in
    // magnitude for 32-bit operands. That is why the exports of this shape run with bound 62 and
    // not 63.
    return D{ref_scaled<P>(int128{a} * b.re, s), ref_scaled<P>(int128{a} * b.im, s)};
  } else {
    using P = part_t<D>;
    // All four parts -2^31 give Re = 2^62 - 2^62 = 0 and Im = 2^62 + 2^62 = 2^63. Widening the
    // left factor of each product puts both the multiplication and the sum in 128 bits.
    return D{ref_scaled<P>(int128{a.re} * b.re - int128{a.im} * b.im, s),
             ref_scaled<P>(int128{a.re} * b.im + int128{a.im} * b.re, s)};
  }
}

// Extreme elements: every edge value of the part type, and for complex types every pair of a few.
template <class T>
std::vector<T> extremes() {
  using P = part_t<T>;
  if constexpr (!is_complex<T>) {
    return edge_parts<P>();
  } else {
    using L = std::numeric_limits<P>;
    // min + 1 is the most negative value whose negation still fits the part, the neighbour of min,
    // whose negation does not. Six values make 36 complex elements, among them the one with both
    // parts at min.
    const P e[] = {P(0), P(1), P(-1), L::min(), L::max(), P(L::min() + 1)};
    std::vector<T> v;
    for (P re : e) for (P im : e) v.push_back(T{re, im});
    return v;
  }
}

// First every pair of extremes, then seeded data, n elements in all.
template <class A, class B>
void operands(std::size_t n, std::uint64_t seed, std::vector<A>& a, std::vector<B>& b) {
  // The seeded data goes in first at full length; the extreme pairs then overwrite the front, and
  // what lies behind them stays random.
  a = random_vec<A>(n, seed);
  // The next seed keeps two vectors of the same type from being drawn alike.
  b = random_vec<B>(n, seed + 1);
  const auto ea = extremes<A>();
  const auto eb = extremes<B>();
  std::size_t k = 0;
  // The grid is cut off at n without notice. Two complex types make 36 * 36 = 1296 pairs, so 1000
  // elements hold only the first 1000; the pair with all parts at min has index 21 * 36 + 21 = 777
  // and is still inside. Reordering or extending the extremes moves such pairs, possibly past the
  // end.
  for (const A& x : ea)
    for (const B& y : eb)
      if (k < n) { a[k] = x; b[k] = y; ++k; }
}

// The export (wrapped to the uniform shape) equals the definition for every scale factor given,
// at destination offsets 0 and 2 bytes past alignment.
template <class A, class B, class D, class F>
void expect_definition(F f, int zero_bound, std::vector<int> scales, std::size_t n, std::uint64_t seed = 1) {
  // The sources are built once and shared by all scale factors and offsets, so f must leave them
  // unchanged.
  std::vector<A> va;
  std::vector<B> vb;
  operands(n, seed, va, vb);
  for (int s : scales) {
    std::vector<D> want(n);
    for (std::size_t k = 0; k < n; ++k) want[k] = ref_mul<D>(va[k], vb[k], s, zero_bound);
    // Four offsets are run: 0, then alignof(D) capped at 4, then 1 and 3. A destination type
    // aligned to 2 gets 0, 2, 1, 3 and one aligned to 4 gets 0, 4, 1, 3; for bytes the second and
    // third are the same.
    for (std::size_t off : {std::size_t{0}, alignof(D) < 4 ? alignof(D) : std::size_t{4}, std::size_t{1}, std::size_t{3}}) {
      // A new destination for each offset, so a result left by an earlier call cannot satisfy the
      // comparison.
      Guarded<D> d(n, off);
      // A failed ASSERT leaves this helper only; the test that called it goes on with its next
      // export. The macro also requires the helper to return void.
      ASSERT_EQ(f(va.data(), vb.data(), d.data(), static_cast<int>(n), s), olkStatusNoError) << "s=" << s;
      ASSERT_TRUE(vectors_match(want, d.vec())) << "s=" << s << " n=" << n << " off=" << off;
      ASSERT_TRUE(d.intact());
    }
  }
}

// Element-wise exports: every scale factor, scalar (6) and block (1000 with the extreme grid) lengths.
template <class A, class B, class D, class F>
void expect_definition_all(F f, int zero_bound) {
  for (std::size_t n : {std::size_t{6}, std::size_t{1000}}) expect_definition<A, B, D>(f, zero_bound, scale_sweep(zero_bound), n);
}

// Vector-constant exports: each constant of a list (the extremes, 0 and 1 among them), every scale factor.
template <class A, class B, class D, class F>
void expect_definition_const(F f, int zero_bound) {
  // The seeded constants follow the extremes so that ordinary values, which are neither bounds nor
  // shortcuts, are run as well.
  auto vals = extremes<B>();
  const auto more = random_vec<B>(3, 99, false);
  vals.insert(vals.end(), more.begin(), more.end());
  for (const B& v : vals) {
    const std::size_t n = 300;
    std::vector<A> a;
    std::vector<B> b;
    // Only the first vector is used from here on; b is filled because operands always builds a
    // pair. Since the grid repeats each extreme of A once per extreme of B, the front of a holds
    // runs of equal elements.
    operands(n, 5, a, b);
    // The uniform call takes a vector as its second operand, so the constant is handed over as n
    // equal copies. Whichever element a wrapper takes, it gets v.
    std::vector<B> vb(n, v);
    for (int s : scale_sweep(zero_bound)) {
      std::vector<D> want(n);
      for (std::size_t k = 0; k < n; ++k) want[k] = ref_mul<D>(a[k], v, s, zero_bound);
      Guarded<D> d(n, alignof(D));
      ASSERT_EQ(f(a.data(), vb.data(), d.data(), static_cast<int>(n), s), olkStatusNoError);
      ASSERT_TRUE(vectors_match(want, d.vec())) << "s=" << s;
      ASSERT_TRUE(d.intact());
    }
  }
}

// The largest byte product, 65025, is 0.992 of 2^16 and still rounds to 1 at scale factor 16,
// while at 17 nothing is left of it. Hence the bound 16 for each form here.
TEST(Mul, Definition8u) {
  expect_definition_all<Olk8u, Olk8u, Olk8u>(out_of_place(olksMul_8u_Sfs), 16);
  expect_definition_all<Olk8u, Olk8u, Olk8u>(in_place(olksMul_8u_ISfs), 16);
  expect_definition_const<Olk8u, Olk8u, Olk8u>(by_const(olksMulC_8u_Sfs), 16);
  expect_definition_const<Olk8u, Olk8u, Olk8u>(by_const_in_place(olksMulC_8u_ISfs), 16);
  // The widening form takes no scale factor, so 0 is the only one listed. 65025 fits an unsigned
  // word, and nothing saturates.
  expect_definition<Olk8u, Olk8u, Olk16u>(unscaled(olksMul_8u16u), 16, {0}, 1000);
}

// The bound follows from (-32768)^2 = 2^30, which gives 1 at scale factor 30 and a tie that goes
// to 0 at 31. The forms without a scale factor are compared with the definition at 0.
TEST(Mul, Definition16s) {
  expect_definition_all<Olk16s, Olk16s, Olk16s>(out_of_place(olksMul_16s_Sfs), 30);
  expect_definition_all<Olk16s, Olk16s, Olk16s>(in_place(olksMul_16s_ISfs), 30);
  expect_definition_const<Olk16s, Olk16s, Olk16s>(by_const(olksMulC_16s_Sfs), 30);
  expect_definition_const<Olk16s, Olk16s, Olk16s>(by_const_in_place(olksMulC_16s_ISfs), 30);
  expect_definition<Olk16s, Olk16s, Olk16s>(unscaled(olksMul_16s), 30, {0}, 1000);
  expect_definition<Olk16s, Olk16s, Olk16s>(unscaled_in_place(olksMul_16s_I), 30, {0}, 1000);
  // Besides 0, 1, -1 and the two ends, 300 gives exact and saturated results in one vector: 109 *
  // 300 = 32700 is kept, 110 * 300 = 33000 becomes 32767. With -1, only the element -32768
  // saturates.
  for (Olk16s v : {Olk16s(0), Olk16s(1), Olk16s(-1), Olk16s(-32768), Olk16s(32767), Olk16s(300)}) {
    std::vector<Olk16s> vb(1000, v);
    std::vector<Olk16s> va, unused;
    operands(1000, 3, va, unused);
    std::vector<Olk16s> d(1000);
    // This form has no scale factor, and expect_definition_const sweeps them, so the constants are
    // looped over here and the call gets a plain 0.
    ASSERT_EQ(unscaled_const_in_place(olksMulC_16s_I)(va.data(), vb.data(), d.data(), 1000, 0), 0);
    for (std::size_t k = 0; k < d.size(); ++k) ASSERT_EQ(d[k], (ref_mul<Olk16s>(va[k], v, 0, 30))) << k;
  }
}

// The bound depends on the operands and not on the destination: a word product widened to 32 bits
// keeps bound 30. Two 32-bit operands reach 2^62, and a real factor times a complex one still has
// one product per part, so these share 62.
TEST(Mul, DefinitionMixedAnd32) {
  expect_definition_all<Olk16s, Olk16s, Olk32s>(out_of_place(olksMul_16s32s_Sfs), 30);
  expect_definition_all<Olk32s, Olk32s, Olk32s>(out_of_place(olksMul_32s_Sfs), 62);
  expect_definition_all<Olk32s, Olk32s, Olk32s>(in_place(olksMul_32s_ISfs), 62);
  expect_definition_const<Olk32s, Olk32s, Olk32s>(by_const(olksMulC_32s_Sfs), 62);
  expect_definition_const<Olk32s, Olk32s, Olk32s>(by_const_in_place(olksMulC_32s_ISfs), 62);
  expect_definition_all<Olk32s, Olk32sc, Olk32sc>(out_of_place(olksMul_32s32sc_Sfs), 62);
  expect_definition_all<Olk32s, Olk32sc, Olk32sc>(in_place(olksMul_32s32sc_ISfs), 62);
}

// The imaginary part adds two products, which doubles the largest magnitude: 2^63 for 32-bit parts
// and 2^31 for 16-bit parts. Each bound is therefore one above that of the real form, 63 against
// 62 and 31 against 30.
TEST(Mul, DefinitionComplex) {
  expect_definition_all<Olk32sc, Olk32sc, Olk32sc>(out_of_place(olksMul_32sc_Sfs), 63);
  expect_definition_all<Olk32sc, Olk32sc, Olk32sc>(in_place(olksMul_32sc_ISfs), 63);
  expect_definition_const<Olk32sc, Olk32sc, Olk32sc>(by_const(olksMulC_32sc_Sfs), 63);
  expect_definition_const<Olk32sc, Olk32sc, Olk32sc>(by_const_in_place(olksMulC_32sc_ISfs), 63);
  expect_definition_all<Olk16sc, Olk16sc, Olk16sc>(out_of_place(olksMul_16sc_Sfs), 31);
  expect_definition_all<Olk16sc, Olk16sc, Olk16sc>(in_place(olksMul_16sc_ISfs), 31);
  expect_definition_const<Olk16sc, Olk16sc, Olk16sc>(by_const(olksMulC_16sc_Sfs), 31);
  expect_definition_const<Olk16sc, Olk16sc, Olk16sc>(by_const_in_place(olksMulC_16sc_ISfs), 31);
}

// The split arithmetic of the unsigned-by-signed product: extremes and seeded data at a scalar length,
// a block length and a length whose blocks exceed 2048 elements.
TEST(Mul, Split16u16sAtEveryLength) {
  // The length is passed a second time as the seed, so the three lengths run on different seeded
  // data.
  for (std::size_t n : {std::size_t{6}, std::size_t{1000}, std::size_t{5000}})
    expect_definition<Olk16u, Olk16s, Olk16s>(out_of_place(olksMul_16u16s_Sfs), 31, scale_sweep(31), n, n);
}

// ---- named cases: one value for a vector of 1 (scalar) and of 37 (blocks) copies ---------------------

template <class D, class A, class B, class F>
D one(F f, A a, B b, int s) {
  // EXPECT is used throughout because ASSERT cannot stand in a function that returns a value. Each
  // result must equal the first of its vector bit for bit, and the two lengths must agree, so the
  // single returned value, taken from length 1, stands for both when the caller compares it.
  D first{};
  for (int n : {1, 37}) {
    std::vector<A> va(n, a);
    std::vector<B> vb(n, b);
    std::vector<D> vd(n);
    EXPECT_EQ(f(va.data(), vb.data(), vd.data(), n, s), olkStatusNoError);
    for (const D& x : vd) EXPECT_TRUE(same_bits(x, vd[0])) << "n=" << n;
    if (n == 1) first = vd[0];
    else EXPECT_TRUE(same_bits(first, vd[0])) << "scalar and block lengths differ";
  }
  return first;
}

// Only got decides T. The expected parts have the part type of T, so a caller can write plain
// integer literals, and a mismatch prints both parts instead of an unreadable struct.
template <class T>
::testing::AssertionResult is(T got, decltype(T{}.re) re, decltype(T{}.re) im) {
  if (got.re == re && got.im == im) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << +got.re << ", " << +got.im << ")";
}

constexpr Olk32s kMin32 = INT32_MIN, kMax32 = INT32_MAX;

// Both ends of the range are hit exactly and one step beyond. The square of -32768 is 2^30: scale
// factor 16 leaves 2^14 = 16384, 30 leaves 1, and 31 leaves a tie that goes to 0.
TEST(Mul, ExtremeProducts16) {
  const auto m16 = out_of_place(olksMul_16s_Sfs);
  EXPECT_EQ(one<Olk16s>(unscaled(olksMul_16s), Olk16s(-32768), Olk16s(-32768), 0), 32767);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-32768), Olk16s(-32768), 16), 16384);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-32768), Olk16s(-32768), 30), 1);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-32768), Olk16s(-32768), 31), 0);
  const auto m32 = out_of_place(olksMul_16s32s_Sfs);
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(-32768), Olk16s(-32768), 0), 1 << 30);
  // 2^30 doubled is 2^31, one more than a 32-bit destination holds, so the result is the maximum.
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(-32768), Olk16s(-32768), -1), kMax32);
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(-32768), Olk16s(-32768), 30), 1);
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(-32768), Olk16s(-32768), 31), 0);
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(1), Olk16s(1), -30), 1 << 30);
  // -2 * 2^30 is exactly the minimum and needs no saturation; the positive counterpart below is
  // 2^31 and does.
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(-1), Olk16s(2), -30), kMin32);
  EXPECT_EQ(one<Olk32s>(m32, Olk16s(1), Olk16s(2), -30), kMax32);
  const auto mu = out_of_place(olksMul_16u16s_Sfs);
  // The product is -2147450880, just short of -2^31. Over 2^31 it rounds to -1, and over 2^32 it
  // is slightly less than a half in magnitude and rounds to 0, which places the bound at 31
  // without a tie.
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(65535), Olk16s(-32768), 0), -32768);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(65535), Olk16s(-32768), 31), -1);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(65535), Olk16s(-32768), 32), 0);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(65535), Olk16s(32767), 2), 32767);
  // 65535 * 32767 = 2147385345, and over 2^17 that is about 16383.25, so the quotient rounds down.
  // At scale factor 2 the same product is still far above 32767.
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(65535), Olk16s(32767), 17), 16383);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(1), Olk16s(1), -14), 16384);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(2), Olk16s(1), -14), 32767);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(1), Olk16s(-1), -15), -32768);
  EXPECT_EQ(one<Olk16s>(mu, Olk16u(0), Olk16s(-5), -15), 0);
}

// The square of the minimum is 2^62. At scale factor 31 it is still 2^31 and saturates, at 32 it
// first fits as 2^30, at 62 it is 1, and at 63 it is a tie that goes to 0.
TEST(Mul, ExtremeProducts32) {
  const auto m = out_of_place(olksMul_32s_Sfs);
  for (int s : {0, 1, 31}) EXPECT_EQ(one<Olk32s>(m, kMin32, kMin32, s), kMax32) << s;
  EXPECT_EQ(one<Olk32s>(m, kMin32, kMin32, 32), 1 << 30);
  EXPECT_EQ(one<Olk32s>(m, kMin32, kMin32, 62), 1);
  EXPECT_EQ(one<Olk32s>(m, kMin32, kMin32, 63), 0);
  EXPECT_EQ(one<Olk32s>(m, 1, 1, -31), kMax32);
  EXPECT_EQ(one<Olk32s>(m, -1, 1, -31), kMin32);
  EXPECT_EQ(one<Olk32s>(m, 0, 7, -32), 0);
  const auto rc = out_of_place(olksMul_32s32sc_Sfs);
  // Re is 2^62 and saturates, while Im is -2^31 * 1, exactly the minimum. One element thus shows
  // that the parts are limited independently.
  EXPECT_TRUE(is(one<Olk32sc>(rc, kMin32, Olk32sc{kMin32, 1}, 0), kMax32, kMin32));
  // Im is -(2^62 - 2^31), a little less than 2^62 in magnitude, and rounds to -1.
  EXPECT_TRUE(is(one<Olk32sc>(rc, kMin32, Olk32sc{kMin32, kMax32}, 62), 1, -1));
  EXPECT_TRUE(is(one<Olk32sc>(rc, kMin32, Olk32sc{kMin32, kMin32}, 63), 0, 0));
}

// Im = 2^63 (all parts -2^31) and Im = 2^31 (all parts -32768): the one value a part cannot hold.
TEST(Mul, ComplexImaginaryAtTheLimit) {
  // Re cancels to 0 at every scale factor, while Im is 2^63. Scale factor 32 leaves 2^31, which
  // still saturates; 33 leaves 2^30, 63 leaves 1, and 64 leaves a tie that goes to 0. A sum kept
  // in signed 64 bits would wrap to a negative value and show up as the minimum.
  const Olk32sc m32{kMin32, kMin32};
  const auto limit32 = [&](auto f) {
    EXPECT_TRUE(is(one<Olk32sc>(f, m32, m32, 0), 0, kMax32));
    EXPECT_TRUE(is(one<Olk32sc>(f, m32, m32, 32), 0, kMax32));
    EXPECT_TRUE(is(one<Olk32sc>(f, m32, m32, 33), 0, 1 << 30));
    EXPECT_TRUE(is(one<Olk32sc>(f, m32, m32, 63), 0, 1));
    EXPECT_TRUE(is(one<Olk32sc>(f, m32, m32, 64), 0, 0));
  };
  // Both operands are the same element, so one set of expected values serves the in-place and
  // constant forms too.
  limit32(out_of_place(olksMul_32sc_Sfs));
  limit32(in_place(olksMul_32sc_ISfs));
  limit32(by_const(olksMulC_32sc_Sfs));
  limit32(by_const_in_place(olksMulC_32sc_ISfs));
  // Re is max * (max - min) and saturates. In Im two products near 2^62 cancel: max * (max + min)
  // = max * -1, so the small result must come out exactly.
  EXPECT_TRUE(is(one<Olk32sc>(out_of_place(olksMul_32sc_Sfs), Olk32sc{kMax32, kMin32}, Olk32sc{kMax32, kMax32}, 0),
                 kMax32, -kMax32));
  const Olk16sc m16{-32768, -32768};
  // The same ladder with 16-bit parts: Im = 2^31, one more than a signed 32-bit lane holds. Scale
  // factor 16 leaves 32768 and saturates, 17 leaves 16384, 31 leaves 1, and 32 leaves 0.
  const auto limit16 = [&](auto f) {
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 0), 0, 32767));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 16), 0, 32767));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 17), 0, 16384));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 31), 0, 1));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 32), 0, 0));
  };
  limit16(out_of_place(olksMul_16sc_Sfs));
  limit16(in_place(olksMul_16sc_ISfs));
  limit16(by_const(olksMulC_16sc_Sfs));
  limit16(by_const_in_place(olksMulC_16sc_ISfs));
  // With c = {0, -32768}, Re is a.im * 32768, and 32768 itself does not fit a signed 16-bit part,
  // so the constant cannot simply be negated in place. {0, -32768} squared gives Re = -2^30, which
  // must saturate to the minimum and not to the maximum.
  const auto by_min_im = [&](auto f) {
    const Olk16sc c{0, -32768};
    EXPECT_TRUE(is(one<Olk16sc>(f, Olk16sc{1, 0}, c, 0), 0, -32768));
    EXPECT_TRUE(is(one<Olk16sc>(f, Olk16sc{-32768, 0}, c, 0), 0, 32767));
    EXPECT_TRUE(is(one<Olk16sc>(f, Olk16sc{0, -32768}, c, 0), -32768, 0));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 0), 0, 32767));
    EXPECT_TRUE(is(one<Olk16sc>(f, m16, m16, 31), 0, 1));
  };
  by_min_im(by_const(olksMulC_16sc_Sfs));
  by_min_im(by_const_in_place(olksMulC_16sc_ISfs));
}

// Ties go to the even neighbour on both sides of zero: 1.5 and 2.5 both give 2, -1.5 and -2.5 both
// give -2. Rounding half away from zero would give 3 for 2.5.
TEST(Mul, TiesAndBounds) {
  const auto m16 = out_of_place(olksMul_16s_Sfs);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(3), Olk16s(1), 1), 2);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(5), Olk16s(1), 1), 2);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-3), Olk16s(1), 1), -2);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-5), Olk16s(1), 1), -2);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(1), Olk16s(1), -15), 32767);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-1), Olk16s(1), -15), -32768);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(0), Olk16s(9), -16), 0);
  // Beyond the saturating scale factors only the sign of the product counts; zero stays zero.
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(2), Olk16s(-3), -16), -32768);
  // INT_MIN has no positive counterpart in int, so the scale factor cannot be negated into a shift
  // count before it is limited.
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(2), Olk16s(-3), INT_MIN), -32768);
  EXPECT_EQ(one<Olk16s>(m16, Olk16s(-32768), Olk16s(-32768), INT_MAX), 0);
  const auto m8 = out_of_place(olksMul_8u_Sfs);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(255), Olk8u(255), 0), 255);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(255), Olk8u(255), 8), 254);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(255), Olk8u(255), 16), 1);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(255), Olk8u(255), 17), 0);
  // These cases lie close around one half: 128 * 128 over 2^15 is exactly 0.5 and goes to 0, while
  // 129 * 128 = 16512 is just above and gives 1. At scale factor 16, 255 * 129 = 32895 is above
  // 32768 and 181 * 181 = 32761 is below.
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(128), Olk8u(128), 15), 0);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(129), Olk8u(128), 15), 1);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(255), Olk8u(129), 16), 1);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(181), Olk8u(181), 16), 0);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(1), Olk8u(1), -7), 128);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(1), Olk8u(2), -7), 255);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(1), Olk8u(1), -8), 255);
  EXPECT_EQ(one<Olk8u>(m8, Olk8u(0), Olk8u(255), -8), 0);
  EXPECT_EQ(one<Olk16u>(unscaled(olksMul_8u16u), Olk8u(255), Olk8u(255), 0), 65025);
  const auto m16c = out_of_place(olksMul_16sc_Sfs);
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{1, 1}, Olk16sc{1, 1}, 1), 0, 1));
  // (1 + i)(1 + 2i) = -1 + 3i. Halved, -0.5 goes to 0 and 1.5 goes to 2, each part finding its own
  // even neighbour.
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{1, 1}, Olk16sc{1, 2}, 1), 0, 2));
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{1, -1}, Olk16sc{1, 0}, -15), 32767, -32768));
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{1, -1}, Olk16sc{1, 0}, -16), 32767, -32768));
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{0, 0}, Olk16sc{-32768, 5}, INT_MIN), 0, 0));
  EXPECT_TRUE(is(one<Olk16sc>(m16c, Olk16sc{200, 3}, Olk16sc{200, 0}, 0), 32767, 600));  // Re saturates, Im exact
}

// A zero constant fills zeros at every scale factor; a constant of one at scale factor 0 leaves the
// vector untouched (in place) or copies it bit for bit.
TEST(MulC, ZeroAndOneConstants) {
  const auto src16 = random_vec<Olk16s>(100, 4);
  const auto src8 = random_vec<Olk8u>(100, 5);
  const auto src32 = random_vec<Olk32s>(100, 6);
  for (int s : {INT_MIN, -40, -20, -1, 0, 1, 16, 40, INT_MAX}) {
    // The destinations start as 7, so a call that returns success without storing anything is
    // noticed.
    std::vector<Olk16s> d16(100, 7);
    std::vector<Olk8u> d8(100, 7);
    std::vector<Olk32s> d32(100, 7);
    ASSERT_EQ(olksMulC_16s_Sfs(src16.data(), 0, d16.data(), 100, s), 0);
    ASSERT_EQ(olksMulC_8u_Sfs(src8.data(), 0, d8.data(), 100, s), 0);
    ASSERT_EQ(olksMulC_32s_Sfs(src32.data(), 0, d32.data(), 100, s), 0);
    EXPECT_TRUE(vectors_match(std::vector<Olk16s>(100), d16)) << s;
    EXPECT_TRUE(vectors_match(std::vector<Olk8u>(100), d8)) << s;
    EXPECT_TRUE(vectors_match(std::vector<Olk32s>(100), d32)) << s;
    // The in-place calls overwrite their vector, and the sources are needed again for the next
    // scale factor and for the constant of one, so copies are used.
    auto i16 = src16; auto i8 = src8; auto i32 = src32;
    ASSERT_EQ(olksMulC_16s_ISfs(0, i16.data(), 100, s), 0);
    ASSERT_EQ(olksMulC_8u_ISfs(0, i8.data(), 100, s), 0);
    ASSERT_EQ(olksMulC_32s_ISfs(0, i32.data(), 100, s), 0);
    EXPECT_TRUE(vectors_match(std::vector<Olk16s>(100), i16)) << s;
    EXPECT_TRUE(vectors_match(std::vector<Olk8u>(100), i8)) << s;
    EXPECT_TRUE(vectors_match(std::vector<Olk32s>(100), i32)) << s;
    std::vector<Olk16sc> c(100, Olk16sc{3, -3}), cd(100, Olk16sc{7, 7});
    ASSERT_EQ(olksMulC_16sc_Sfs(c.data(), Olk16sc{0, 0}, cd.data(), 100, s), 0);
    for (const auto& x : cd) EXPECT_TRUE(is(x, 0, 0));
    std::vector<Olk32sc> c32(100, Olk32sc{kMin32, kMax32}), cd32(100, Olk32sc{7, 7});
    ASSERT_EQ(olksMulC_32sc_Sfs(c32.data(), Olk32sc{0, 0}, cd32.data(), 100, s), 0);
    for (const auto& x : cd32) EXPECT_TRUE(is(x, 0, 0));
  }
  std::vector<Olk16s> d16(100);
  std::vector<Olk8u> d8(100);
  std::vector<Olk32s> d32(100);
  ASSERT_EQ(olksMulC_16s_Sfs(src16.data(), 1, d16.data(), 100, 0), 0);
  ASSERT_EQ(olksMulC_8u_Sfs(src8.data(), 1, d8.data(), 100, 0), 0);
  ASSERT_EQ(olksMulC_32s_Sfs(src32.data(), 1, d32.data(), 100, 0), 0);
  EXPECT_TRUE(vectors_match(src16, d16));
  EXPECT_TRUE(vectors_match(src8, d8));
  EXPECT_TRUE(vectors_match(src32, d32));
  auto i16 = src16; auto j16 = src16; auto i8 = src8; auto i32 = src32;
  ASSERT_EQ(olksMulC_16s_ISfs(1, i16.data(), 100, 0), 0);
  ASSERT_EQ(olksMulC_16s_I(1, j16.data(), 100), 0);
  ASSERT_EQ(olksMulC_8u_ISfs(1, i8.data(), 100, 0), 0);
  ASSERT_EQ(olksMulC_32s_ISfs(1, i32.data(), 100, 0), 0);
  EXPECT_TRUE(vectors_match(src16, i16));
  EXPECT_TRUE(vectors_match(src16, j16));
  EXPECT_TRUE(vectors_match(src8, i8));
  EXPECT_TRUE(vectors_match(src32, i32));
  // j16 still holds the source after the multiplication by one, so the zeros found next come from
  // this call.
  ASSERT_EQ(olksMulC_16s_I(0, j16.data(), 100), 0);
  EXPECT_TRUE(vectors_match(std::vector<Olk16s>(100), j16));
  // One with another scale factor computes: halving with ties to even.
  std::vector<Olk8u> h{3, 5, 7, 255};
  // The halves are 1.5, 2.5, 3.5 and 127.5, giving 2, 2, 4 and 128. A shortcut that looked at the
  // constant alone would leave 3, 5, 7 and 255.
  ASSERT_EQ(olksMulC_8u_ISfs(1, h.data(), 4, 1), 0);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>{2, 2, 4, 128}, h));
  std::vector<Olk32sc> c(3, Olk32sc{kMin32, 5}), cd(3);
  ASSERT_EQ(olksMulC_32sc_Sfs(c.data(), Olk32sc{1, 0}, cd.data(), 3, 0), 0);
  EXPECT_TRUE(vectors_match(c, cd));
  EXPECT_EQ(one<Olk16s>(by_const(olksMulC_16s_Sfs), Olk16s(-32768), Olk16s(-32768), 0), 32767);
}

// Above each zero bound, and for a zero constant at any scale factor, no source is read (the sources
// lie on a page that may not be read); a constant of one at scale factor 0 in place writes nothing
// (the vector lies on a read-only page) and out of place copies.
TEST(Mul, ShortcutsReadOrWriteNothing) {
  // A read from the first page or a store to the second faults, so a shortcut that touches them
  // ends the test program instead of failing one comparison. The second page is filled with the
  // byte 3, which the last comparison relies on.
  const ProtectedPage none(PROT_NONE), ro(PROT_READ, 3);
  ASSERT_TRUE(none.ok() && ro.ok());
  const auto zeros = [](const auto& v) {
    for (const auto& x : v)
      if (!same_bits(x, std::remove_cvref_t<decltype(x)>{})) return false;
    return true;
  };
  const auto* n8 = none.as<const Olk8u>();
  const auto* n16 = none.as<const Olk16s>();
  const auto* n16u = none.as<const Olk16u>();
  const auto* n32 = none.as<const Olk32s>();
  const auto* n16c = none.as<const Olk16sc>();
  const auto* n32c = none.as<const Olk32sc>();
  // Each destination takes 4096 bytes, and the counts below follow from the element sizes: 4096,
  // 2048, 1024 or 512.
  std::vector<Olk8u> d8(4096, 9);
  std::vector<Olk16s> d16(2048, 9);
  std::vector<Olk32s> d32(1024, 9);
  std::vector<Olk16sc> d16c(1024, Olk16sc{9, 9});
  std::vector<Olk32sc> d32c(512, Olk32sc{9, 9});
  // Runs after each check for zeros; without it the next call could pass on the zeros left by the
  // one before.
  const auto refill = [&] {
    std::fill(d8.begin(), d8.end(), Olk8u(9));
    std::fill(d16.begin(), d16.end(), Olk16s(9));
    std::fill(d32.begin(), d32.end(), Olk32s(9));
    std::fill(d16c.begin(), d16c.end(), Olk16sc{9, 9});
    std::fill(d32c.begin(), d32c.end(), Olk32sc{9, 9});
  };
  // One above each zero bound, and the largest scale factor.
  for (int up : {1, INT_MAX - 63}) {
    // With the second value, 63 + up is exactly INT_MAX. The smaller bounds end a little below it,
    // so no sum overflows int.
    SCOPED_TRACE(up);
    EXPECT_EQ(olksMul_8u_Sfs(n8, n8, d8.data(), 4096, 16 + up), 0);
    EXPECT_TRUE(zeros(d8)); refill();
    // Only the source lies on the unreadable page here; the destination of an in-place form must
    // be writable for the zero fill.
    EXPECT_EQ(olksMul_8u_ISfs(n8, d8.data(), 4096, 16 + up), 0);
    EXPECT_TRUE(zeros(d8)); refill();
    EXPECT_EQ(olksMulC_8u_Sfs(n8, 3, d8.data(), 4096, 16 + up), 0);
    EXPECT_TRUE(zeros(d8)); refill();
    EXPECT_EQ(olksMul_16s_Sfs(n16, n16, d16.data(), 2048, 30 + up), 0);
    EXPECT_TRUE(zeros(d16)); refill();
    EXPECT_EQ(olksMul_16s_ISfs(n16, d16.data(), 2048, 30 + up), 0);
    EXPECT_TRUE(zeros(d16)); refill();
    EXPECT_EQ(olksMulC_16s_Sfs(n16, -3, d16.data(), 2048, 30 + up), 0);
    EXPECT_TRUE(zeros(d16)); refill();
    EXPECT_EQ(olksMul_16s32s_Sfs(n16, n16, d32.data(), 1024, 30 + up), 0);
    EXPECT_TRUE(zeros(d32)); refill();
    EXPECT_EQ(olksMul_16u16s_Sfs(n16u, n16, d16.data(), 2048, 31 + up), 0);
    EXPECT_TRUE(zeros(d16)); refill();
    EXPECT_EQ(olksMul_32s_Sfs(n32, n32, d32.data(), 1024, 62 + up), 0);
    EXPECT_TRUE(zeros(d32)); refill();
    EXPECT_EQ(olksMul_32s_ISfs(n32, d32.data(), 1024, 62 + up), 0);
    EXPECT_TRUE(zeros(d32)); refill();
    EXPECT_EQ(olksMulC_32s_Sfs(n32, 5, d32.data(), 1024, 62 + up), 0);
    EXPECT_TRUE(zeros(d32)); refill();
    EXPECT_EQ(olksMul_32s32sc_Sfs(n32, n32c, d32c.data(), 512, 62 + up), 0);
    EXPECT_TRUE(zeros(d32c)); refill();
    EXPECT_EQ(olksMul_32s32sc_ISfs(n32, d32c.data(), 512, 62 + up), 0);
    EXPECT_TRUE(zeros(d32c)); refill();
    EXPECT_EQ(olksMul_32sc_Sfs(n32c, n32c, d32c.data(), 512, 63 + up), 0);
    EXPECT_TRUE(zeros(d32c)); refill();
    EXPECT_EQ(olksMul_32sc_ISfs(n32c, d32c.data(), 512, 63 + up), 0);
    EXPECT_TRUE(zeros(d32c)); refill();
    EXPECT_EQ(olksMulC_32sc_Sfs(n32c, Olk32sc{kMin32, kMin32}, d32c.data(), 512, 63 + up), 0);
    EXPECT_TRUE(zeros(d32c)); refill();
    EXPECT_EQ(olksMul_16sc_Sfs(n16c, n16c, d16c.data(), 1024, 31 + up), 0);
    EXPECT_TRUE(zeros(d16c)); refill();
    EXPECT_EQ(olksMul_16sc_ISfs(n16c, d16c.data(), 1024, 31 + up), 0);
    EXPECT_TRUE(zeros(d16c)); refill();
    EXPECT_EQ(olksMulC_16sc_Sfs(n16c, Olk16sc{-32768, -32768}, d16c.data(), 1024, 31 + up), 0);
    EXPECT_TRUE(zeros(d16c)); refill();
  }
  for (int s : {INT_MIN, -20, 0, 1, 5}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(olksMulC_8u_Sfs(n8, 0, d8.data(), 4096, s), 0);
    EXPECT_TRUE(zeros(d8)); refill();
    EXPECT_EQ(olksMulC_16s_Sfs(n16, 0, d16.data(), 2048, s), 0);
    EXPECT_TRUE(zeros(d16)); refill();
    EXPECT_EQ(olksMulC_32s_Sfs(n32, 0, d32.data(), 1024, s), 0);
    EXPECT_TRUE(zeros(d32)); refill();
  }
  EXPECT_EQ(olksMulC_8u_ISfs(1, ro.as<Olk8u>(), 4096, 0), 0);
  EXPECT_EQ(olksMulC_16s_ISfs(1, ro.as<Olk16s>(), 2048, 0), 0);
  EXPECT_EQ(olksMulC_16s_I(1, ro.as<Olk16s>(), 2048), 0);
  EXPECT_EQ(olksMulC_32s_ISfs(1, ro.as<Olk32s>(), 1024, 0), 0);
  // Source and destination are the same read-only page, so copying the vector onto itself would
  // fault as well; the out-of-place form must skip the copy when the two addresses are equal.
  EXPECT_EQ(olksMulC_16s_Sfs(ro.as<Olk16s>(), 1, ro.as<Olk16s>(), 2048, 0), 0);
  EXPECT_EQ(olksMulC_8u_Sfs(ro.as<Olk8u>(), 1, d8.data(), 4096, 0), 0);
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>(4096, 3), d8));
}

// An odd address is no 16-bit element address in C, but the 16-bit forms accept one: the results are
// those of the same data at an aligned address, and the sanitizer build sees no misaligned access.
TEST(Mul, OddAddresses16) {
  for (std::size_t n : {std::size_t{6}, std::size_t{1000}}) {
    const auto a = random_vec<Olk16s>(n, 21), b = random_vec<Olk16s>(n, 22);
    // One spare byte lets the data start at byte 1. The contents go in and out through memcpy, so
    // the test itself makes no misaligned 16-bit access.
    std::vector<unsigned char> ra(2 * n + 1), rb(2 * n + 1), rd(2 * n + 1);
    std::memcpy(ra.data() + 1, a.data(), 2 * n);
    std::memcpy(rb.data() + 1, b.data(), 2 * n);
    auto* pa = reinterpret_cast<Olk16s*>(ra.data() + 1);
    auto* pb = reinterpret_cast<Olk16s*>(rb.data() + 1);
    auto* pd = reinterpret_cast<Olk16s*>(rd.data() + 1);
    const auto odd_result = [&] {
      std::vector<Olk16s> v(n);
      std::memcpy(v.data(), rd.data() + 1, 2 * n);
      return v;
    };
    for (int s : {-16, -3, 0, 1, 5, 30}) {
      std::vector<Olk16s> want(n);
      ASSERT_EQ(olksMul_16s_Sfs(a.data(), b.data(), want.data(), static_cast<int>(n), s), 0);
      ASSERT_EQ(olksMul_16s_Sfs(pa, pb, pd, static_cast<int>(n), s), 0);
      EXPECT_TRUE(vectors_match(want, odd_result())) << "n=" << n << " s=" << s;
      // -7 is neither 0 nor 1, so no constant shortcut stands in for the multiplication.
      ASSERT_EQ(olksMulC_16s_Sfs(a.data(), -7, want.data(), static_cast<int>(n), s), 0);
      ASSERT_EQ(olksMulC_16s_Sfs(pa, -7, pd, static_cast<int>(n), s), 0);
      EXPECT_TRUE(vectors_match(want, odd_result())) << "n=" << n << " s=" << s;
      // The same bits are read as unsigned words: -1 becomes 65535. The aligned and the odd call
      // see identical bytes, so their results are comparable.
      const auto* ua = reinterpret_cast<const Olk16u*>(a.data());
      ASSERT_EQ(olksMul_16u16s_Sfs(ua, b.data(), want.data(), static_cast<int>(n), s), 0);
      ASSERT_EQ(olksMul_16u16s_Sfs(reinterpret_cast<const Olk16u*>(pa), pb, pd, static_cast<int>(n), s), 0);
      EXPECT_TRUE(vectors_match(want, odd_result())) << "n=" << n << " s=" << s;
    }
  }
}

// The expected codes fix an order: a null pointer is reported before a bad length, and both before
// any shortcut. Scale factors above the bound (99, 64) and the constants 0 and 1 would otherwise
// return success early.
TEST(Mul, ArgumentChecks) {
  Olk16s v16[4] = {1, 2, 3, 4};
  Olk8u v8[4] = {1, 2, 3, 4};
  Olk32sc c32[2] = {{1, 2}, {3, 4}};
  Olk16sc c16[2] = {{1, 2}, {3, 4}};
  EXPECT_EQ(olksMul_16s_Sfs(v16, nullptr, v16, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMul_16s_Sfs(v16, v16, v16, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMul_8u_Sfs(v8, v8, nullptr, 4, 99), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_8u_ISfs(0, nullptr, 4, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_8u_ISfs(0, v8, -1, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMulC_16s_I(1, v16, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksMul_8u16u(v8, nullptr, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMul_32sc_Sfs(c32, c32, nullptr, 2, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMulC_32s_Sfs(nullptr, 0, nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksMul_16sc_ISfs(c16, c16, 0, 64), olkStatusBadDataSize);
  EXPECT_EQ(olksMul_16u16s_Sfs(nullptr, v16, v16, 4, 0), olkStatusNullPointer);
  // Nothing written on a failed check.
  EXPECT_TRUE(vectors_match(std::vector<Olk16s>{1, 2, 3, 4}, std::vector<Olk16s>(v16, v16 + 4)));
  EXPECT_TRUE(vectors_match(std::vector<Olk8u>{1, 2, 3, 4}, std::vector<Olk8u>(v8, v8 + 4)));
  EXPECT_TRUE(is(c16[0], 1, 2));
  EXPECT_EQ(c32[1].im, 4);
}

}  // namespace
}  // namespace olks::test
