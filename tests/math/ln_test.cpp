// Logarithms through the public header: check order, the special patterns and the status of the
// lowest-indexed non-positive element in block and one-by-one positions, accuracy of each path, the
// integer rules per scale factor and the sums' blocks and early stop.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/ln_kernels.hpp"

namespace olks::test {
namespace {

// The entry points differ in shape (separate or in-place destination, a scale factor, a single
// result for the sums), so each is handed to expect_checks as its own function pointer, with its
// name as text beside it.
TEST(LnChecks, PointersThenLengthNothingWritten) {
  expect_checks("Ln_32f", olksLn_32f);
  expect_checks("Ln_32f_I", olksLn_32f_I);
  expect_checks("Ln_64f", olksLn_64f);
  expect_checks("Ln_64f_I", olksLn_64f_I);
  expect_checks("Ln_64f32f", olksLn_64f32f);
  expect_checks("Ln_32s_Sfs", olksLn_32s_Sfs);
  expect_checks("Ln_32s_ISfs", olksLn_32s_ISfs);
  expect_checks("Ln_32s16s_Sfs", olksLn_32s16s_Sfs);
  expect_checks("Ln_16s_Sfs", olksLn_16s_Sfs);
  expect_checks("Ln_16s_ISfs", olksLn_16s_ISfs);
  expect_checks("10Log10_32s_Sfs", olks10Log10_32s_Sfs);
  expect_checks("10Log10_32s_ISfs", olks10Log10_32s_ISfs);
  expect_checks("SumLn_32f", olksSumLn_32f);
  expect_checks("SumLn_64f", olksSumLn_64f);
  expect_checks("SumLn_32f64f", olksSumLn_32f64f);
  expect_checks("SumLn_16s32f", olksSumLn_16s32f);
}

// A zero or negative argument is reported but does not end the call: the status comes from index
// 1, yet index 2 is still written. Results are compared as bit patterns because a NaN is unequal
// even to itself, and a value comparison would miss its sign and payload.
TEST(LnFloat, WorkedExamples) {
  std::vector<float> a{1, 0, -1}, d(3);
  EXPECT_EQ(olksLn_32f(a.data(), d.data(), 3), olkStatusLnZeroArgument);
  EXPECT_EQ(d[0], 0.0f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(d[1]), 0xFF800000u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(d[2]), 0xFFC00000u);
  std::vector<float> b{-1, 0};
  EXPECT_EQ(olksLn_32f(b.data(), d.data(), 2), olkStatusLnNegativeArgument);
  // Negative zero compares equal to 0.0f, yet it must count as negative and give the NaN rather
  // than -Inf, so the classification has to look at the sign bit.
  const float mz = -0.0f;
  EXPECT_EQ(olksLn_32f(&mz, d.data(), 1), olkStatusLnNegativeArgument);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(d[0]), 0xFFC00000u);
}

// value, expected pattern in a block / one by one (0 = compare with the log), status
// x is the source pattern (fb/db give the pattern of a value).
struct SpecialRow { const char* name; std::uint64_t x; std::uint64_t block, single; OlkStatus st; };
using olks::math::bits_t;

// Puts each row's value among 3s, which are positive and raise no status of their own, so the
// returned status can only come from the value under test. The first n % 4 elements are computed
// one by one and the rest in blocks of four: with n = 6, indices 0 and 1 are held to the single
// pattern and 2 to 5 to the block pattern.
template <class S, class D, class F>
void special_rows(F fn, const std::vector<SpecialRow>& rows) {
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The row stores a 64-bit pattern for both source types. It is narrowed to the width of S
    // first, as bit_cast needs equal sizes, and going through bits keeps NaN payloads.
    const S v = std::bit_cast<S>(static_cast<bits_t<S>>(r.x));
    at_every_position<S>(v, S(3), 9, [&](std::vector<S> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<D> d(n);
      EXPECT_EQ(fn(x.data(), d.data(), n), r.st);
      const bool single = at < n % 4;
      const std::uint64_t want = single ? r.single : r.block;
      const auto got = static_cast<std::uint64_t>(std::bit_cast<bits_t<D>>(d[at]));
      // Zero is also the pattern of +0.0, so a row cannot demand exactly that result. The row for
      // 1, whose logarithm is 0, therefore goes through the tolerance of 1 ulp as well.
      if (want == 0) {
        const auto ref = static_cast<D>(std::log(static_cast<double>(v)));
        EXPECT_LE(ulp_distance(d[at], ref), 1u) << show(d[at]);
      } else {
        EXPECT_EQ(got, want) << show(d[at]);
      }
    });
  }
}

// Status 7 is the zero argument and 8 the negative one. Blocks replace a NaN by the plain quiet
// pattern, while the one-by-one code keeps the payload and only sets the quiet bit: 0x7F801234
// becomes 0x7FC01234. A NaN with its sign bit set counts as negative, so it yields 0xFFC00000 and
// status 8 in both positions.
TEST(LnFloat, SpecialsSingle) {
  special_rows<float, float>(olksLn_32f, {
      {"+0", fb(0.0f), 0xFF800000u, 0xFF800000u, 7}, {"-0", fb(-0.0f), 0xFFC00000u, 0xFFC00000u, 8},
      {"-1", fb(-1.0f), 0xFFC00000u, 0xFFC00000u, 8}, {"-Inf", fb(-HUGE_VALF), 0xFFC00000u, 0xFFC00000u, 8},
      {"+Inf", fb(HUGE_VALF), 0x7F800000u, 0x7F800000u, 0},
      {"quiet NaN", 0x7FC01234u, 0x7FC00000u, 0x7FC01234u, 0},
      {"signalling NaN", 0x7F801234u, 0x7FC00000u, 0x7FC01234u, 0},
      {"negative NaN", 0xFFC01234u, 0xFFC00000u, 0xFFC00000u, 8},
      {"2^-149", 1, 0, 0, 0}, {"largest subnormal", 0x7FFFFFu, 0, 0, 0}, {"1", fb(1.0f), 0, 0, 0},
      {"2", fb(2.0f), 0, 0, 0}});
}

TEST(LnFloat, SpecialsDouble) {
  const std::vector<SpecialRow> rows = {
      {"+0", db(0.0), 0xFFF0000000000000ull, 0xFFF0000000000000ull, 7},
      {"-0", db(-0.0), 0xFFF8000000000000ull, 0xFFF8000000000000ull, 8},
      {"-1", db(-1.0), 0xFFF8000000000000ull, 0xFFF8000000000000ull, 8},
      {"+Inf", db(HUGE_VAL), 0x7FF0000000000000ull, 0x7FF0000000000000ull, 0},
      {"quiet NaN", 0x7FF8000000001234ull, 0x7FF8000000000000ull, 0x7FF8000000001234ull, 0},
      {"negative NaN", 0xFFF8000000001234ull, 0xFFF8000000000000ull, 0xFFF8000000000000ull, 8},
      {"2^-1074", 1, 0, 0, 0}, {"1", db(1.0), 0, 0, 0}, {"huge", db(DBL_MAX), 0, 0, 0}};
  special_rows<double, double>(olksLn_64f, rows);
  // Both positions expect the plain NaN here, because narrowing to float drops the low 29 bits of
  // the payload and 0x1234 lies wholly within them. The rows 2^-1074 and DBL_MAX need the
  // logarithm taken in double first: narrowing the source would turn them into 0 and Inf, though
  // their logarithms, about -744.4 and 709.8, fit a float easily.
  special_rows<double, float>(olksLn_64f32f, {
      {"+0", db(0.0), 0xFF800000u, 0xFF800000u, 7}, {"-0", db(-0.0), 0xFFC00000u, 0xFFC00000u, 8},
      {"+Inf", db(HUGE_VAL), 0x7F800000u, 0x7F800000u, 0},
      {"quiet NaN", 0x7FF8000000001234ull, 0x7FC00000u, 0x7FC00000u, 0},
      {"2^-1074", 1, 0, 0, 0}, {"huge", db(DBL_MAX), 0, 0, 0}});
}

// Lengths up to 11 give as many as three one-by-one elements followed by two blocks of four, so
// the zero and the negative meet within the leading part, within one block, and across either
// boundary.
TEST(LnFloat, LowestIndexedSpecialDecides) {
  for (int n = 1; n <= 11; ++n)
    for (int z = 0; z < n; ++z)
      for (int neg = 0; neg < n; ++neg) {
        // One index cannot hold both values. For n = 1 this skips the only combination, so that
        // length checks nothing.
        if (z == neg) continue;
        std::vector<float> x(n, 2.0f), d(n);
        std::vector<double> xd(n, 2.0), dd(n);
        x[z] = 0; x[neg] = -5;
        xd[z] = 0; xd[neg] = -5;
        const OlkStatus want = z < neg ? olkStatusLnZeroArgument : olkStatusLnNegativeArgument;
        EXPECT_EQ(olksLn_32f(x.data(), d.data(), n), want) << n << " " << z << " " << neg;
        EXPECT_EQ(olksLn_64f(xd.data(), dd.data(), n), want);
        EXPECT_EQ(olksLn_64f32f(xd.data(), d.data(), n), want);
        std::vector<Olk32s> xi(n, 2), di(n);
        // The integer forms follow the same rule, and the scale factor must not affect the status.
        // The in-place call comes last because it overwrites xi.
        xi[z] = 0; xi[neg] = -5;
        EXPECT_EQ(olksLn_32s_Sfs(xi.data(), di.data(), n, 0), want);
        EXPECT_EQ(olksLn_32s_ISfs(xi.data(), n, -3), want);
      }
}

// Single-precision blocks: a reciprocal estimate refined once, about 21 bits: within 4 ulp of the
// correctly rounded logarithm. Double blocks: within 1 ulp (double), and the double-in single-out
// kernel within 1 ulp of the float. The first len mod 4 elements: libm's log rounded once.
TEST(LnFloat, Accuracy) {
  std::mt19937_64 g(11);
  std::uniform_real_distribution<double> u(-40, 40);
  // 4003 % 4 is 3, so indices 0 to 2 take the one-by-one code and the other 4000 elements fill
  // whole blocks.
  const int n = 4003;
  std::vector<float> x(n), d(n);
  std::vector<double> xd(n), dd(n);
  std::vector<float> d32(n);
  for (int i = 0; i < n; ++i) { xd[i] = std::exp2(u(g)); x[i] = static_cast<float>(xd[i]); }
  // Just above 1 the logarithm is close to zero, about i * 2^-20 for the floats, so a small
  // absolute error becomes many ulp. These steps are exact in both types, and i = 0 gives exactly
  // 1. They replace the first 50 random values.
  for (int i = 0; i < 50; ++i) { x[i] = 1.0f + i * 0x1p-20f; xd[i] = 1.0 + i * 0x1p-40; }
  ASSERT_EQ(olksLn_32f(x.data(), d.data(), n), 0);
  ASSERT_EQ(olksLn_64f(xd.data(), dd.data(), n), 0);
  ASSERT_EQ(olksLn_64f32f(xd.data(), d32.data(), n), 0);
  for (int i = 0; i < n; ++i) {
    // The reference is taken from x[i] and not from xd[i], since narrowing to float has already
    // changed the argument.
    const auto rf = static_cast<float>(logl(x[i]));
    const bool single = i < n % 4;
    EXPECT_LE(ulp_distance(d[i], rf), single ? 0u : 4u) << i << " " << x[i];
    EXPECT_LE(ulp_distance(dd[i], static_cast<double>(logl(xd[i]))), 1u) << i << " " << xd[i];
    EXPECT_LE(ulp_distance(d32[i], static_cast<float>(logl(xd[i]))), 1u) << i << " " << xd[i];
  }
}

// on_path turns the runtime path into a type whose value serves as the template argument. No level
// is passed, so the kernels use their default, and the returned flag is dropped: only the elements
// are compared here.
TEST(LnFloat, SimdEqualsScalarAndInPlace) {
  PathsOptions o;
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsLn_32f<decltype(P)::value>(a, d, n); });
  }, o);
  check_paths_unary<double, double>([](Path p, const double* a, double* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsLn_64f<decltype(P)::value>(a, d, n); });
  }, o);
  // A double source and a float destination differ in element size, so the in-place runs are
  // switched off. The options object is shared, so this has to follow the two same-type checks.
  o.in_place = false;
  check_paths_unary<double, float>([](Path p, const double* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsLn_64f32f<decltype(P)::value>(a, d, n); });
  }, o);
  const auto x = random_vec<double>(1001, 3);
  std::vector<double> out(x.size()), in = x;
  olksLn_64f(x.data(), out.data(), 1001);
  olksLn_64f_I(in.data(), 1001);
  EXPECT_TRUE(vectors_match(out, in));
}

// ---- integers ---------------------------------------------------------------------------------------

TEST(LnInt, ThresholdsHoldTheirRule) {
  // Entry j - 1 is the largest integer whose logarithm still rounds to j. For j = 1, e^1.5 is
  // 4.48, so 4 gives 1 and 5 gives 2. Twenty entries are enough because e^21.5 already exceeds
  // INT_MAX, whose result is 21.
  for (int j = 1; j <= 20; ++j)
    EXPECT_EQ(olks::math::kLnThresholds[j - 1], static_cast<std::int32_t>(floorl(expl(j + 0.5L)))) << j;
  // Small entries repeat: j = 0, 1 and 2 all give 1, and j = 3 gives 2. The source 2 lies above
  // three entries and so maps straight to 3, skipping 1 and 2.
  for (int j = 0; j <= 92; ++j)
    EXPECT_EQ(olks::math::k10Log10Thresholds[j], static_cast<std::int32_t>(floorl(powl(10.0L, (j + 0.5L) / 10)))) << j;
}

template <class S, class D>
struct IntRow { int sf; S x; D want; };

// Callers must name S and D, as they cannot be deduced from nested braces. The status is ignored,
// so the rows for 0 and -7 check only the stored value. The filler 1 has logarithm 0 at any scale.
template <class S, class D, class F>
void int_rows(F fn, std::initializer_list<IntRow<S, D>> rows) {
  for (const auto& r : rows) {
    at_every_position<S>(r.x, S{1}, 3, [&](std::vector<S> x, int at) {
      std::vector<D> d(x.size());
      fn(x.data(), d.data(), static_cast<int>(x.size()), r.sf);
      EXPECT_EQ(d[at], r.want) << "sf " << r.sf << " x " << r.x;
    });
  }
}

TEST(LnInt, ThirtyTwoBitRows) {
  // Positive scale factors here agree with rounding twice. ln 2981 is just over 8 and becomes 8,
  // then 8 / 16 is a tie that goes to the even 0; INT_MAX at factor 1 gives 21 / 2 and so 10, not
  // 11. INT_MIN as a factor cannot be negated in an int, yet it must saturate for 2 and leave ln 1
  // at 0.
  int_rows<Olk32s, Olk32s>(olksLn_32s_Sfs, {
      {0, 1, 0}, {0, 2, 1}, {0, 4, 1}, {0, 5, 2}, {0, INT_MAX, 21}, {0, 0, 0}, {0, -7, 0},
      {4, 2981, 0}, {1, INT_MAX, 10}, {40, INT_MAX, 0}, {40, 5, 0}, {-1, 2, 1}, {-1, 3, 2},
      {-30, INT_MAX, INT_MAX}, {INT_MIN, 2, INT_MAX}, {INT_MIN, 1, 0}, {INT_MAX, INT_MAX, 0}});
  int_rows<Olk32s, Olk16s>(olksLn_32s16s_Sfs, {
      {-15, 2, 22713}, {-15, 3, 32767}, {0, INT_MAX, 21}, {-1, 2, 1}, {2, INT_MAX, 5}});
  int_rows<Olk32s, Olk32s>(olks10Log10_32s_Sfs, {
      {0, 10, 10}, {0, 12, 11}, {0, 22, 13}, {0, INT_MAX, 93}, {1, 10, 5}, {0, 2, 3}, {0, 3, 5},
      {0, 4, 6}, {0, 5, 7}, {0, 6, 8}, {0, 7, 8}, {0, 8, 9}, {0, 9, 10}, {7, INT_MAX, 0}, {6, INT_MAX, 1},
      {-1, 10, 20}, {-24, INT_MAX, 1565638030}, {-25, INT_MAX, INT_MAX}, {INT_MIN, 1, 0}});
}

TEST(LnInt, SixteenBitRows) {
  // Unlike the 32-bit rows, 2981 at factor 4 gives 1, so the logarithm is rounded only once. Many
  // rows sit on both sides of a step: e^6 is 403.43, so at factor 2 the result changes between 403
  // and 404.
  int_rows<Olk16s, Olk16s>(olksLn_16s_Sfs, {
      {4, 2981, 1}, {4, 2980, 0}, {5, 32767, 0}, {3, 55, 1}, {3, 54, 0},
      {2, 7, 0}, {2, 8, 1}, {2, 403, 1}, {2, 404, 2}, {2, 22026, 2}, {2, 22027, 3},
      {1, 2, 0}, {1, 3, 1}, {1, 21, 2}, {1, 149, 3}, {1, 1097, 4}, {1, 8104, 5}, {1, 8103, 4},
      {0, 2, 1}, {0, 32767, 10}, {0, 1, 0}, {0, -1, 0},
      {-1, 181, 10}, {-1, 182, 10}, {-1, 363, 11}, {-1, 32767, 21}, {-1, 2, 1},
      {-2, 2, 3}, {-13, 2, 5678}, {-13, 32767, 32767},
      {-14, 7, 31882}, {-14, 8, 32767}, {-14, 2, 11357}, {-15, 2, 22713}, {-15, 3, 32767},
      {-16, 2, 32767}, {INT_MIN, 2, 32767}, {INT_MAX, 32767, 0}});
  // the in-place form and the status of the first non-positive element
  std::vector<Olk16s> v{5, 0, -3};
  EXPECT_EQ(olksLn_16s_ISfs(v.data(), 3, 0), olkStatusLnZeroArgument);
  // Integers have no infinity or NaN, so non-positive elements are stored as 0 and only the status
  // tells them from ln 1.
  EXPECT_EQ(v, (std::vector<Olk16s>{2, 0, 0}));
}

// Every 16-bit source at every scale factor from -13 to 5 and -15..-14, 1..4: the nearest integer to
// ln(x) * 2^-sf (saturated); -1 only where its shift method is exact (x <= 181).
TEST(LnInt, SixteenBitAgainstNearest) {
  std::vector<Olk16s> x(32768), d(32768);
  for (int i = 0; i < 32768; ++i) x[i] = static_cast<Olk16s>(i);
  for (int sf = -16; sf <= 6; ++sf) {
    olksLn_16s_Sfs(x.data(), d.data(), 32768, sf);
    // Index and source value are the same number. 0 is not a valid argument and 1 gives 0 at every
    // scale, so the comparison starts at 2.
    for (int i = 2; i < 32768; ++i) {
      if (sf == -1 && i > 181) break;
      const long double v = logl(i) * ldexpl(1.0L, -sf);
      // v is positive, so floor(v + 0.5) rounds to nearest. For x = 8 and factor 2, v is 0.52 and
      // the result 1; for x = 3 and factor -15, v is about 35999 and saturates.
      const long double want = v >= 32767.0L ? 32767.0L : floorl(v + 0.5L);
      ASSERT_EQ(d[i], static_cast<Olk16s>(want)) << "sf " << sf << " x " << i;
    }
  }
}

// ---- sums -------------------------------------------------------------------------------------------

TEST(SumLn, RowsAndEarlyStop) {
  float s = 0;
  std::vector<float> a{1, 2, 4};
  EXPECT_EQ(olksSumLn_32f(a.data(), 3, &s), 0);
  EXPECT_LE(ulp_distance(s, static_cast<float>(std::log(8.0))), 1u);
  std::vector<float> b{2, 0, -1};
  // The sum ends at the first deciding element: the -1 after the zero must turn neither the -Inf
  // into a NaN nor the status into the negative one.
  EXPECT_EQ(olksSumLn_32f(b.data(), 3, &s), olkStatusLnZeroArgument);
  EXPECT_EQ(s, -HUGE_VALF);
  std::vector<float> c{-1, 0};
  EXPECT_EQ(olksSumLn_32f(c.data(), 2, &s), olkStatusLnNegativeArgument);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(s), 0xFFC00000u);
  // A NaN also settles the result. The -1 behind it is not reported, and the signalling pattern
  // comes out as the plain quiet one.
  std::vector<float> q{2, std::bit_cast<float>(0x7F800001u), -1};
  EXPECT_EQ(olksSumLn_32f(q.data(), 3, &s), 0);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(s), 0x7FC00000u);
  std::vector<Olk16s> e{3, -2};
  // Preset to a nonzero value so that the 0 below proves a write. With a 16-bit source the sum
  // becomes 0 on a bad element, not -Inf, NaN or the partial ln 3.
  s = 5;
  EXPECT_EQ(olksSumLn_16s32f(e.data(), 2, &s), olkStatusLnNegativeArgument);
  EXPECT_EQ(s, 0.0f);
  std::vector<Olk16s> z{3, 0, -2};
  EXPECT_EQ(olksSumLn_16s32f(z.data(), 3, &s), olkStatusLnZeroArgument);
  double sd = 0;
  std::vector<double> nd{-0.0};
  EXPECT_EQ(olksSumLn_64f(nd.data(), 1, &sd), olkStatusLnNegativeArgument);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(sd), 0xFFF8000000000000ull);
  std::vector<float> zf{0};
  EXPECT_EQ(olksSumLn_32f64f(zf.data(), 1, &sd), olkStatusLnZeroArgument);
  EXPECT_EQ(sd, -HUGE_VAL);
}

// Blocks of 1024: ones through a full block and a remainder; long random vectors against the plain
// sum of logarithms (the block products round once per element: a relative tolerance).
TEST(SumLn, Blocks) {
  std::vector<float> ones(1025, 1.0f);
  float s = 1;
  EXPECT_EQ(olksSumLn_32f(ones.data(), 1025, &s), 0);
  EXPECT_EQ(s, 0.0f);
  std::mt19937_64 g(4);
  std::uniform_real_distribution<double> u(0.001, 1000);
  // Just below, at and just above one block, then four blocks with 904 left over. The product of
  // 1024 such values is far beyond the range of a double, so a result within tolerance also shows
  // that the range is kept under control.
  for (int n : {1023, 1024, 1025, 5000}) {
    std::vector<double> x(n);
    std::vector<Olk16s> xi(n);
    long double ref = 0, refi = 0;
    for (int i = 0; i < n; ++i) {
      x[i] = u(g); ref += logl(x[i]);
      // The remainder is at most 32766, so the value stays within 1 to 32767 and never triggers
      // the early stop.
      xi[i] = static_cast<Olk16s>(1 + g() % 32767); refi += logl(xi[i]);
    }
    double sd = 0;
    float sf = 0;
    EXPECT_EQ(olksSumLn_64f(x.data(), n, &sd), 0);
    EXPECT_NEAR(sd, static_cast<double>(ref), 1e-11 * n);
    EXPECT_EQ(olksSumLn_16s32f(xi.data(), n, &sf), 0);
    // The result is a float, so the tolerance is relative to the sum, about eight times the float
    // epsilon, instead of growing with n as above.
    EXPECT_NEAR(sf, static_cast<double>(refi), 1e-6 * std::fabs(static_cast<double>(refi)));
  }
}

}  // namespace
}  // namespace olks::test
