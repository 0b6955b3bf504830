// Exponential through the public header: check order, the double patterns and thresholds in block and
// tail positions, the single-precision bounds, the integer tables against their rule, and the general
// integer paths, also for scale factors beyond the double range.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/exp_kernels.hpp"

namespace olks::test {
namespace {

// Building values from bit patterns lets a row name NaN payloads and neighbouring values exactly,
// which a decimal literal could not do reliably.
double d_of(std::uint64_t b) { return std::bit_cast<double>(b); }
float f_of(std::uint32_t b) { return std::bit_cast<float>(b); }
// The overload follows the argument's type, so bits(0.0) is a 64-bit pattern and bits(87.5f) a
// 32-bit one. A missing f suffix in a table would pick the wrong width.
std::uint64_t bits(double x) { return db(x); }
std::uint32_t bits(float x) { return fb(x); }

TEST(ExpChecks, PointersThenLengthNothingWritten) {
  expect_checks("Exp_32f", olksExp_32f);
  expect_checks("Exp_32f_I", olksExp_32f_I);
  expect_checks("Exp_64f", olksExp_64f);
  expect_checks("Exp_64f_I", olksExp_64f_I);
  expect_checks("Exp_32f64f", olksExp_32f64f);
  expect_checks("Exp_16s_Sfs", olksExp_16s_Sfs);
  expect_checks("Exp_16s_ISfs", olksExp_16s_ISfs);
  expect_checks("Exp_32s_Sfs", olksExp_32s_Sfs);
  expect_checks("Exp_32s_ISfs", olksExp_32s_ISfs);
  expect_checks("Exp_64s_Sfs", olksExp_64s_Sfs);
  expect_checks("Exp_64s_ISfs", olksExp_64s_ISfs);
}

// ---- double -----------------------------------------------------------------------------------------

struct Row64 { const char* name; std::uint64_t x, want; };

// The rows pin exact bits. Zero is already expected at -709.7822265625, while -709 still gives a
// subnormal. A NaN keeps its sign but loses its payload: 0xFFF8000012345678 becomes
// 0xFFF8000000000000, and a signalling one comes back quiet. The last finite and first overflowing
// arguments are adjacent doubles, so the threshold cannot move by even one bit without a failure.
TEST(Exp64f, PatternsInEveryPosition) {
  const Row64 rows[] = {
      {"zero", bits(0.0), bits(1.0)},
      {"one", bits(1.0), 0x4005BF0A8B14576Aull},
      {"709.5", bits(709.5), 0x7FE81E9B4B52D0C9ull},
      {"-709 subnormal", bits(-709.0), 0x0008BFE55DE02338ull},
      {"-709.7822265625", bits(-709.7822265625), 0},
      {"-Inf", bits(-HUGE_VAL), 0},
      {"+Inf", bits(HUGE_VAL), 0x7FF0000000000000ull},
      {"negative NaN", 0xFFF8000012345678ull, 0xFFF8000000000000ull},
      {"positive NaN", 0x7FF4000000000001ull, 0x7FF8000000000000ull},
      // mended: finite wherever e^x is, with n = 1024
      {"709.7822265625 finite", bits(709.7822265625), 0x7FEFFC045693009Dull},
      {"last finite", 0x40862E42FEFA39EFull, 0x7FEFFFFFFFFFFF2Aull},
      {"first overflow", 0x40862E42FEFA39F0ull, 0x7FF0000000000000ull},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The vector is taken by value because the in-place call below overwrites it. The filler 0.25
    // has an ordinary result, so the neighbours do not take a special case themselves.
    at_every_position(d_of(r.x), 0.25, 5, [&](std::vector<double> x, int at) {
      std::vector<double> d(x.size());
      ASSERT_EQ(olksExp_64f(x.data(), d.data(), static_cast<int>(x.size())), 0);
      EXPECT_EQ(bits(d[at]), r.want) << show(d[at]);
      // The in-place call has to come second: it destroys the input that the first call reads.
      ASSERT_EQ(olksExp_64f_I(x.data(), static_cast<int>(x.size())), 0);
      EXPECT_EQ(bits(x[at]), r.want);
    });
  }
}

// The mended overflow threshold agrees with the true e^x: the last finite argument's e^x is below the
// largest double, the next one's above (values from a 300-bit evaluation).
TEST(Exp64f, WithinOneUlpOfLongDoubleExp) {
  std::mt19937_64 g(7);
  // The range stays inside the normal results. e^x drops below 2^-1022 near -708.396 and overflows
  // near 709.783, so neither subnormals nor infinities enter this comparison.
  std::uniform_real_distribution<double> u(-708.3, 709.7);
  std::vector<double> x(10000), d(x.size());
  for (auto& v : x) v = u(g);
  // The first 200 arguments are scaled by 2^-30 to magnitudes below about 7e-7, where e^x is close
  // to 1. A uniform draw over the whole range would hardly ever land there.
  for (int i = 0; i < 200; ++i) x[i] = std::ldexp(u(g), -30);
  ASSERT_EQ(olksExp_64f(x.data(), d.data(), static_cast<int>(x.size())), 0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    // The reference is computed in long double and then rounded to double. That second rounding
    // can itself miss the correctly rounded value in rare cases, which is one reason for allowing
    // one unit in the last place.
    const double ref = static_cast<double>(expl(static_cast<long double>(x[i])));
    ASSERT_LE(ulp_distance(d[i], ref), 1u) << x[i];
  }
}

TEST(Exp64f, SubnormalRoundedOnceAndCallerModeKept) {
  // Results below 2^-1022 for every k <= -1023: against the correctly rounded value from expl.
  std::vector<double> x;
  // The walk starts just above the argument that gives zero, -709.7822265625, and ends past
  // -708.396, where results become normal again. The step of 0.0137 yields a little over a hundred
  // points on both sides of that border.
  for (double v = -709.78; v < -708.3; v += 0.0137) x.push_back(v);
  std::vector<double> d(x.size());
  // The call runs under a control word that rounds toward zero. A kernel that calculated in the
  // caller's mode instead of its own could miss the one-ulp bound checked below.
  with_mxcsr(kMxcsrTowardZero | 0x8040, [&] { ASSERT_EQ(olksExp_64f(x.data(), d.data(), static_cast<int>(x.size())), 0); });
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double ref = static_cast<double>(expl(static_cast<long double>(x[i])));
    EXPECT_LE(ulp_distance(d[i], ref), 1u) << x[i];
  }
}

// on_path turns the run-time path into a type, and decltype(P)::value hands it to the kernel as a
// template argument. One lambda thereby instantiates and runs both bodies on the same input.
TEST(Exp64f, SimdEqualsScalar) {
  check_paths_unary<double, double>([](Path p, const double* a, double* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsExp_64f<decltype(P)::value>(a, d, n); });
  });
  PathsOptions o;
  // In place is switched off here because a double is twice as wide as the float it comes from.
  // ThresholdsAndInPlaceWidening covers that overlap with buffers laid out for it.
  o.in_place = false;
  check_paths_unary<float, double>([](Path p, const float* a, double* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsExp_64f<decltype(P)::value>(a, d, n); });
  }, o);
}

// 0x44317217 and 0x44317218 are adjacent floats: the first still has a finite double result, the
// second gives infinity. The negative of the second gives zero. NaNs keep their sign and come back
// quiet without payload, and 1.0f must give the same bits as 1.0 in the double table.
TEST(Exp32f64f, ThresholdsAndInPlaceWidening) {
  struct { std::uint32_t x; std::uint64_t want; } rows[] = {
      {0x44317217u, 0x7FEFFF841808287Full}, {0x44317218u, 0x7FF0000000000000ull},
      {0xC4317218u, 0}, {0xFFC00001u, 0xFFF8000000000000ull}, {0x7F800001u, 0x7FF8000000000000ull},
      {0x3F800000u, 0x4005BF0A8B14576Aull}};
  for (const auto& r : rows) {
    at_every_position(f_of(r.x), 0.5f, 5, [&](std::vector<float> x, int at) {
      std::vector<double> d(x.size());
      ASSERT_EQ(olksExp_32f64f(x.data(), d.data(), static_cast<int>(x.size())), 0);
      EXPECT_EQ(bits(d[at]), r.want) << std::hex << r.x;
    });
  }
  // The destination at the source's address: the same results as with separate buffers.
  for (int n : {1, 2, 3, 7, 64, 257}) {
    const auto src = random_vec<float>(n, 99 + n);
    std::vector<double> want(n), buf(n);
    ASSERT_EQ(olksExp_32f64f(src.data(), want.data(), n), 0);
    // The floats are packed into the first half of the double buffer, so each result is written
    // over source bytes. With n = 3, storing the first double covers the first two floats, and the
    // second float must have been read by then.
    std::memcpy(buf.data(), src.data(), n * sizeof(float));
    ASSERT_EQ(olksExp_32f64f(reinterpret_cast<const float*>(buf.data()), buf.data(), n), 0);
    EXPECT_TRUE(vectors_match(want, buf)) << n;
  }
}

// ---- single -----------------------------------------------------------------------------------------

// Blocks: a reciprocal estimate refined once (about 21 bits) on a rational form: within 4 ulp of e^x
// rounded. Tail: e^x in double rounded once: within 1 ulp.
TEST(Exp32f, BoundsBlockAndTail) {
  std::mt19937_64 g(5);
  std::uniform_real_distribution<float> u(-87.3f, 88.72f);
  // Both lengths leave a tail after the groups of four: 6 gives one block and two tail elements,
  // 1003 gives 250 blocks and three.
  for (int n : {6, 1003}) {
    std::vector<float> x(n), d(n);
    for (auto& v : x) v = u(g);
    ASSERT_EQ(olksExp_32f(x.data(), d.data(), n), 0);
    for (int i = 0; i < n; ++i) {
      const auto ref = static_cast<float>(std::exp(static_cast<double>(x[i])));
      // Integer division rounds n down to a multiple of four, so for n = 6 the indices 4 and 5
      // count as tail and get the tighter bound.
      const bool tail = i >= n / 4 * 4;
      if (ref < FLT_MIN) continue;  // subnormal results: fewer bits
      ASSERT_LE(ulp_distance(d[i], ref), tail ? 1u : 4u) << "i=" << i << " x=" << x[i];
    }
  }
}

TEST(Exp32f, SpecialsInEveryPosition) {
  // A zero in the block and tail columns has two meanings. For a negative argument it is the
  // expected result; for a positive one it stands for a finite result checked against the bound.
  // The negative NaN is the row where block and tail differ: the block gives the positive quiet
  // NaN, the tail keeps the sign.
  struct { const char* name; std::uint32_t x; std::uint32_t block, tail; } rows[] = {
      {"+Inf", 0x7F800000u, 0x7F800000u, 0x7F800000u},
      {"first overflow", 0x42B17218u, 0x7F800000u, 0x7F800000u},
      {"87.5 finite (mended)", bits(87.5f), 0, 0},
      {"87.0999985 finite (mended)", 0x42AE3333u, 0, 0},
      {"last finite", 0x42B17217u, 0, 0},
      {"low threshold", 0xC2AEAC4Au, 0, 0},
      {"-Inf", 0xFF800000u, 0, 0},
      {"NaN", 0x7FC01234u, 0x7FC00000u, 0x7FC00000u},
      {"negative NaN", 0xFFC01234u, 0x7FC00000u, 0xFFC00000u},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    at_every_position(f_of(r.x), 1.0f, 7, [&](std::vector<float> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<float> d(n);
      ASSERT_EQ(olksExp_32f(x.data(), d.data(), n), 0);
      const bool tail = at >= n / 4 * 4;
      const std::uint32_t want = tail ? r.tail : r.block;
      // The sign bit of the argument separates the two meanings of a zero entry. 87.5f goes to the
      // bound check, whereas -Inf must really give zero bits.
      if (want == 0 && (r.x & 0x80000000u) == 0) {
        const auto ref = static_cast<float>(std::exp(static_cast<double>(f_of(r.x))));
        EXPECT_TRUE(std::isfinite(d[at]));
        EXPECT_LE(ulp_distance(d[at], ref), tail ? 1u : 4u);
      } else {
        EXPECT_EQ(bits(d[at]), want) << show(d[at]);
      }
      ASSERT_EQ(olksExp_32f_I(x.data(), n), 0);
      // The in-place result is compared with the separate-buffer one rather than with the table,
      // so rows that have only a bound are still checked bit for bit.
      EXPECT_TRUE(same_bits(x[at], d[at]));
    });
  }
}

TEST(Exp32f, SimdEqualsScalar) {
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsExp_32f<decltype(P)::value>(a, d, n); });
  });
  // the overflow threshold's neighbourhood, where n reaches 128
  std::vector<float> x;
  // This covers 512 consecutive floats. 0x42B17217 is the last finite argument, so 280 of them
  // have finite results and 232 overflow.
  for (std::uint32_t b = 0x42B17100u; b < 0x42B17300u; ++b) x.push_back(f_of(b));
  check_paths_input<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { olks::math::ownsExp_32f<decltype(P)::value>(a, d, n); });
  }, x);
}

TEST(Exp32f, ZeroTailExactAndFlagsCleared) {
  std::vector<float> x{0, 0, 0, 0, 0, 0}, d(6);
  // Both flags are set beforehand, so finding them clear afterwards cannot be explained by a clean
  // start.
  _mm_setcsr(_mm_getcsr() | 0x11u);
  {
    MxcsrGuard guard;
    ASSERT_EQ(olksExp_32f(x.data(), d.data(), 6), 0);
  }
  EXPECT_EQ(_mm_getcsr() & 0x11u, 0u) << "invalid and underflow flags stay clear";
  // Elements 4 and 5 form the tail of the six and must be exactly 1, while the block elements may
  // be off by one unit.
  EXPECT_EQ(d[4], 1.0f);
  EXPECT_EQ(d[5], 1.0f);
  EXPECT_LE(ulp_distance(d[0], 1.0f), 1u);
  std::vector<float> low{-87.3f, -87.3f, -87.3f, -87.3f};  // subnormal block results raise underflow
  ASSERT_EQ(olksExp_32f(low.data(), low.data(), 4), 0);
  EXPECT_EQ(_mm_getcsr() & 0x11u, 0u);
}

// ---- integers ---------------------------------------------------------------------------------------

// Every table entry holds its rule: within 0.5 of e^x * 2^-s (long double), or saturated.
TEST(ExpInt, TablesHoldTheirRule) {
  // A value at or above the type's maximum must be stored as exactly that maximum. Otherwise the
  // entry may differ by half a unit from rounding, plus a small relative slack for the error of
  // the reference itself.
  const auto check = [](long double v, long double entry, long double top) {
    if (v >= top) return entry == top;
    return std::fabs(entry - v) <= 0.5L + 1e-9L * v;
  };
  for (int s = -16; s <= 16; ++s)
    for (int i = 0; i < 25; ++i) {
      // The columns mean different arguments by the sign of s. For s >= 0 they hold x = 0 to 24;
      // for negative s they are shifted to -12 to 12, because scaling up makes negative arguments
      // matter. With s = -16, e^-11 * 65536 is about 1.09 and stored as 1.
      const int x = s >= 0 ? i : i - 12;
      const long double v = ldexpl(expl(x), -s);
      EXPECT_TRUE(check(v, olks::math::kExpTable16s[s + 16][i], 32767)) << s << " " << x;
    }
  for (int s = -31; s <= 31; ++s)
    for (int i = 0; i < 45; ++i) {
      // The same layout with 45 columns: x = 0 to 44, or -22 to 22 for negative s. At s = -31 the
      // first column is e^-22 * 2^31, about 0.6, which rounds to 1.
      const int x = s >= 0 ? i : i - 22;
      const long double v = ldexpl(expl(x), -s);
      EXPECT_TRUE(check(v, olks::math::kExpTable32s[s + 31][i], 2147483647.0L)) << s << " " << x;
    }
  // The 64-bit table has no scale dimension and ends at 43, since e^43 is about 4.7e18 and e^44
  // exceeds the signed 64-bit range.
  for (int k = 0; k < 44; ++k)
    EXPECT_LE(std::fabs(static_cast<long double>(olks::math::kExpTable64s[k]) - expl(k)), 0.5L + 1e-18L * expl(k)) << k;
}

// A row expects want = e^x * 2^-sf, rounded and saturated to T. For example {1, 11, 29937} is
// 59874.14 / 2.
template <class T>
struct IntRow { int sf; T x, want; };

// T is named at the call because the braced rows cannot supply it; the two function types are
// deduced. The separate-buffer function runs first, since the in-place one overwrites x.
template <class T, class F, class FI>
void int_rows(F fn, FI fni, std::initializer_list<IntRow<T>> rows) {
  for (const auto& r : rows) {
    at_every_position<T>(r.x, T{0}, 5, [&](std::vector<T> x, int at) {
      std::vector<T> d(x.size());
      ASSERT_EQ(fn(x.data(), d.data(), static_cast<int>(x.size()), r.sf), 0);
      EXPECT_EQ(d[at], r.want) << "sf " << r.sf << " x " << +r.x;
      ASSERT_EQ(fni(x.data(), static_cast<int>(x.size()), r.sf), 0);
      EXPECT_EQ(x[at], r.want);
    });
  }
}

TEST(ExpInt, SixteenBitRows) {
  int_rows<Olk16s>(olksExp_16s_Sfs, olksExp_16s_ISfs, {
      {0, 10, 22026}, {0, 11, 32767}, {0, -1, 0}, {0, -32768, 0}, {0, 24, 32767}, {0, 25, 32767},
      {1, 0, 1}, {1, 11, 29937}, {1, 12, 32767},
      {-16, -11, 1}, {-16, -12, 0}, {-16, -13, 0}, {-16, 12, 32767}, {-16, -1, 24109},
      {17, 0, 0}, {17, 20, 3702}, {17, 22, 27351}, {17, 24, 32767},
      {-17, -13, 0}, {-17, -12, 1}, {-17, -11, 2},
      {2000, 1390, 41}, {2000, 1395, 6037}, {INT_MAX, 32767, 0}, {INT_MIN, -32768, 32767}, {-1100, -700, 32767}});
}

// When both inputs are extreme the argument wins, because one step of the scale factor weighs only
// ln 2, about 0.693, against one step of x. Hence INT_MIN with INT_MIN gives 0 and INT_MAX with
// INT_MAX saturates.
TEST(ExpInt, ThirtyTwoBitRows) {
  int_rows<Olk32s>(olksExp_32s_Sfs, olksExp_32s_ISfs, {
      {0, 21, 1318815734}, {0, 22, INT_MAX}, {0, -1, 0}, {-31, -22, 1}, {-31, -23, 0}, {-31, 0, INT_MAX},
      {31, 21, 1}, {31, 20, 0}, {31, 42, 809913008}, {31, 43, INT_MAX}, {31, 45, INT_MAX},
      {-31, -1, 790015084}, {32, 22, 1}, {-1040, -700, 1161604159}, {INT_MIN, INT_MIN, 0}, {INT_MIN, 0, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, 0, 0}});
}

// For scale factors 1 and -1 the rows with x = 1 expect the integer power scaled after rounding: e
// becomes 3, then 1.5 goes up to 2, and doubling gives 6. Scaling e directly would give 1.36 and
// 5.44. The argument -4294967296 has 32 zero low bits, so narrowing it to int would turn it into 0
// and yield 1 instead of 0.
TEST(ExpInt, SixtyFourBitRows) {
  int_rows<Olk64s>(olksExp_64s_Sfs, olksExp_64s_ISfs, {
      {0, 43, 4727839468229346561LL}, {0, 44, INT64_MAX}, {0, -1, 0}, {0, -4294967296LL, 0},
      {1, 1, 2}, {1, 0, 1}, {1, 2, 4}, {1, 44, 6425800057179654138LL}, {1, 45, INT64_MAX},
      {-1, -1, 1}, {-1, -2, 0}, {-1, 43, INT64_MAX}, {-1, 1, 6}, {-1, 42, 3478549883041002094LL},
      {2, 0, 0}, {2, 1, 1}, {2, 3, 5}, {2, 1000, INT64_MAX}, {2, -1000, 0},
      {2, INT64_MAX, INT64_MAX}, {2, INT64_MIN, 0}, {INT_MIN, 0, INT64_MAX}, {INT_MAX, 40, 0},
      {-2000, -1350, 5786830457204309LL}});
}

// The general 64-bit path above 2^53: the 80-bit steps at 64-bit precision, written out here, give the
// stored value bit for bit, and it lies within 2^-57 relative of e^x * 2^-s (300-bit value).
TEST(ExpInt, SixtyFourBitGeneralPathSteps) {
  // e^40 * 8 is about 1.88e18, which lies above 2^53 and still fits a signed 64-bit integer, so
  // the low digits show whether extended precision was kept throughout.
  const Olk64s x = 40;
  Olk64s got = 0;
  ASSERT_EQ(olksExp_64s_Sfs(&x, &got, 1, -3), 0);
  const long double exact = 1883082134696159883.263199285992278L;
  EXPECT_LE(std::fabs(static_cast<long double>(got) - exact), exact * 0x1p-57L + 0.5L);
  // The control word must be set before the first step and stay until llrintl has rounded in that
  // mode. It is restored before the comparison.
  const std::uint32_t saved = olks::detail::ownsSetCtrlWordX87(0x033F, 0x0F3F);
  // volatile keeps the compiler from evaluating the steps at build time, where the control word
  // would have no effect.
  volatile long double X = 40.0L;
  // Adding and subtracting 1.5 * 2^63 rounds to an integer, because neighbouring 64-bit
  // significands are one unit apart at that size. Here 40 * log2(e) is about 57.71, so n is 58.
  const long double n = (X * 0xB8AA3B295C17F0BBp-63L + 0x1.8p63L) - 0x1.8p63L;
  // The remainder is 40 - 58 ln 2, about -0.2025, small enough for the short polynomials in z that
  // follow.
  const long double r = X - n * 0xB17217F7D1CF79ABp-64L, z = r * r;
  const long double p = r * ((0x844E6EAF225F424Ep-76L * z + 0xF83688665163F39Ep-69L) * z + 0xFFFFFFFFFFFFFFFEp-64L);
  const long double Q = ((0xC975B5E1B2FCFF1Ep-82L * z + 0xA571CDA845B5FF3Ep-72L) * z + 0xE8B84CC43F039EE1p-66L) * z + 2.0L;
  const long double e = 1.0L + 2.0L * p / (Q - p);
  // The factor 8 is the scale for sf = -3. It is applied before the single rounding to an integer.
  const long long want = llrintl(e * ldexpl(1.0L, static_cast<int>(n)) * 8.0L);
  olks::detail::ownsRestoreCtrlWordX87(saved);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace olks::test
