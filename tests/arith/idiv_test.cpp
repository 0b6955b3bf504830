// Integer division through the public header: rounding rules (ties to even; the 32-bit tie rule),
// saturation, zero divisors and the warning at scalar and block lengths, the -10 rules, the
// reversed form's zero fill, extreme scale factors, and equal results at every length and alignment.
#include <climits>
#include <cstdint>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// The lengths sit on both sides of 32 and include 100 = 3 * 32 + 4, so whole blocks, leftovers and
// very short vectors should all give one answer.
constexpr int kLengths[] = {1, 7, 31, 32, 33, 64, 100};

// Runs an element-wise division on n copies of (divisor, dividend) at several lengths and
// destination offsets; expects one value everywhere and the status st.
template <class T, class F>
T div_one(F f, T divisor, T dividend, int s, OlkStatus st = olkStatusNoError) {
  // The first element of the first run becomes the reference for all later elements, lengths and
  // offsets. The caller checks only that one returned value, yet it stands for all the runs.
  T first{};
  bool have = false;
  for (int n : kLengths)
    for (std::size_t off : element_offsets<T>()) {
      Guarded<T> v(std::vector<T>(n, divisor), off), x(std::vector<T>(n, dividend), off), d(n, off);
      // The divisor is passed first, so div_one(f, 2, 3, 0) computes 3 / 2. The status st must
      // hold at every length.
      EXPECT_EQ(f(v.data(), x.data(), d.data(), n, s), st) << "n=" << n;
      for (const T& e : d.vec()) {
        if (!have) { first = e; have = true; }
        EXPECT_TRUE(same_bits(e, first)) << "n=" << n << " off=" << off;
      }
      EXPECT_TRUE(d.intact());
    }
  return first;
}

// The same for a by-constant form f(x, val, d, n, s).
template <class T, class F>
T divc_one(F f, T x, T val, int s) {
  // The order here is dividend, then constant, the reverse of div_one: divc_one(f, 7, 2, 0)
  // computes 7 / 2. Success is expected throughout, so a zero constant has to be tested by calling
  // the function directly.
  T first{};
  bool have = false;
  for (int n : kLengths)
    for (std::size_t off : element_offsets<T>()) {
      Guarded<T> a(std::vector<T>(n, x), off), d(n, off);
      EXPECT_EQ(f(a.data(), val, d.data(), n, s), olkStatusNoError) << "n=" << n;
      for (const T& e : d.vec()) {
        if (!have) { first = e; have = true; }
        EXPECT_TRUE(same_bits(e, first)) << "n=" << n << " off=" << off;
      }
    }
  return first;
}

::testing::AssertionResult is(Olk16sc got, Olk16s re, Olk16s im) {
  // Returning an AssertionResult lets a failed EXPECT_TRUE print both parts of the value it got.
  if (got.re == re && got.im == im) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.re << ", " << got.im << ")";
}

TEST(Div, RoundingRules) {
  // The quotient is scaled by 2^-s before rounding. 1.5 to 2 rules out truncation, and 2.5 to 2 on
  // the next line rules out rounding halves away from zero.
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 2, 3, 0), 2);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 2, 5, 0), 2);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 2, 7, 0), 4);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 2, -3, 0), -2);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 3, 5, 0), 2);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 4, 3, 1), 0);   // 3/8
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 4, 6, 1), 1);   // 3/4
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 4, 3, -1), 2);  // 3/2
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 2, 5, 0), 2);
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 2, 7, 0), 4);
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 3, 255, 2), 21);  // 21.25
  // 255 / 255 scaled by 2^8 is 256, one past the byte range.
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 255, 255, -8), 255);
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 255, 1, -7), 1);  // 128/255
  // 32 bits: ties toward zero for s >= 0, to even for s < 0, and only where the away-from-zero
  // neighbour is a single-precision value.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, 3, 0), 1);
  // 2.5 gives 2 under either tie rule; it is the 1.5 cases, giving 1 and -1, that tell toward zero
  // from to even.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, 5, 0), 2);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, -3, 0), -1);
  // A negative scale factor switches the tie rule: 3 / 4 * 2 = 1.5 now goes to the even 2, where s
  // = 0 gave 1 for the same 1.5.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 4, 3, -1), 2);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 4, 5, -1), 2);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 4, -3, -1), -2);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 8, 12, 2), 0);  // 0.375
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, 3, 1), 1);   // 0.75
  // The quotient is 2^24 + 0.5. Its upper neighbour 2^24 + 1 needs 25 significant bits and is no
  // single-precision value, so the tie goes away from zero.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, (1 << 25) + 1, 0), (1 << 24) + 1);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 2, (1 << 26) + 7, 0), (1 << 25) + 3);  // 2^25 + 4 is a single
  // Quotients that are not ties go to the nearest integer: 3.33 to 3 and 3.67 to 4.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 3, 10, 0), 3);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 3, 11, 0), 4);
}

TEST(Div, Saturation) {
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, -1, -32768, 0), 32767);
  // The true quotient 2^31 is one past INT32_MAX; a plain int division of these operands would
  // overflow.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, -1, INT32_MIN, 0), INT32_MAX);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 1, 32767, -1), 32767);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 1, -32768, 16), 0);  // -0.5 to the even 0
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 1, 32767, 15), 1);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 1, INT32_MIN, -1), INT32_MIN);
  // 2^31 - 1 over 2^31 lies just below 1 and rounds up to it, while INT32_MIN at s = 32 is exactly
  // -0.5 and goes to 0.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 1, INT32_MAX, 31), 1);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 1, INT32_MIN, 32), 0);
  for (int s : {40, 1000, INT_MAX}) {
    EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 1, 32767, s), 0) << s;
    EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 1, INT32_MIN, s), 0) << s;
    EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 1, 255, s), 0) << s;
    EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{1, 0}, Olk16sc{-32768, 32767}, s), 0, 0)) << s;
  }
  // 2^40 / -2^31 = -2^9, so a large upscale of a tiny quotient must still come out exact, not
  // saturated.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, INT32_MIN, 1, -40), -512);
  // At -64 the scaled quotient is already -2^33, out of range, and further scaling must not change
  // the saturated result.
  for (int s : {-64, -1000, INT_MIN}) EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, INT32_MIN, 1, s), INT32_MIN) << s;
  for (int s : {-40, -1000, INT_MIN}) {
    EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, -32768, 1, s), -32768) << s;
    // A zero dividend stays 0 however large the upscale; if the scale became infinite, 0 times it
    // would be NaN.
    EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 7, 0, s), 0) << s;
    EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 3, 0, s), 0) << s;
    EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 255, 1, s), 255) << s;
    EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 255, 0, s), 0) << s;
    // 1 / (-32768 - 32768i) is (-1 + i) / 2^16. Scaled by 2^40 the parts are -2^24 and 2^24, which
    // saturate separately to opposite limits.
    EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{-32768, -32768}, Olk16sc{1, 0}, s), -32768, 32767)) << s;
    EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{3, 4}, Olk16sc{0, 0}, s), 0, 0)) << s;
  }
}

TEST(Div, Complex) {
  // (4 + 2i)(1 - i) / 2 = (6 - 2i) / 2 = 3 - i.
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{1, 1}, Olk16sc{4, 2}, 0), 3, -1));
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{2, 0}, Olk16sc{1, 3}, 0), 0, 2));    // 0.5, 1.5
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{2, 0}, Olk16sc{1, 3}, -1), 1, 3));
  // -32768 / i is 32768i, so only the imaginary part saturates.
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{0, 1}, Olk16sc{-32768, 0}, 0), 0, 32767));
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{4, 2}, Olk16sc{1, 1}, 0), 3, -1));
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{5, 0}, Olk16sc{0, 1}, 0), 0, -5));
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{3, -5}, Olk16sc{2, 0}, 0), 2, -2));
  // Dividing by -i multiplies by i: the old real part moves to the imaginary side, where -32768
  // still fits, and 7 becomes -7.
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{-32768, 7}, Olk16sc{0, -1}, 0), -7, -32768));
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{1, -1}, Olk16sc{1, 0}, INT_MIN), 32767, -32768));
  EXPECT_TRUE(is(divc_one<Olk16sc>(olksDivC_16sc_Sfs, Olk16sc{-32768, 32767}, Olk16sc{1, 0}, INT_MAX), 0, 0));
}

TEST(Div, ZeroDivisorsAtEveryLength) {
  const OlkStatus w = olkStatusDivZeroDivisor;
  // With a zero divisor the sign of the dividend decides: positive gives the type's maximum,
  // negative its minimum, and 0 / 0 gives 0. The call still completes and reports the warning.
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 0, 5, 0, w), 255);
  EXPECT_EQ(div_one<Olk8u>(olksDiv_8u_Sfs, 0, 0, 3, w), 0);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 0, 5, -20, w), 32767);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 0, -5, 20, w), -32768);
  EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 0, 0, 0, w), 0);
  // The scale factor plays no part here: at s = 40 a nonzero divisor would give 0, but the result
  // stays at the maximum.
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 0, 5, 40, w), INT32_MAX);
  EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 0, -5, 0, w), INT32_MIN);
  // The parts of a complex dividend are treated separately, so 5 and -3 go to opposite limits and
  // a zero part stays 0.
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{0, 0}, Olk16sc{5, -3}, 0, w), 32767, -32768));
  EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{0, 0}, Olk16sc{0, 9}, 7, w), 0, 32767));
  // One zero divisor anywhere in a long vector: the warning, and the other elements computed.
  for (int n : {1, 31, 32, 33, 100})
    for (int at : {0, n / 2, n - 1}) {
      std::vector<Olk16s> v(n, 2), x(n, 9), d(n);
      v[at] = 0;
      ASSERT_EQ(olksDiv_16s_Sfs(v.data(), x.data(), d.data(), n, 0), w) << n << " " << at;
      // The neighbours of the zero divisor must keep their own quotient, 9 / 2 = 4.5 to the even
      // 4.
      for (int k = 0; k < n; ++k) ASSERT_EQ(d[k], k == at ? 32767 : 4) << n << " " << at;
      std::vector<Olk8u> v8(n, 2), x8(n, 9);
      v8[at] = 0;
      ASSERT_EQ(olksDiv_8u_ISfs(v8.data(), x8.data(), n, 0), w);
      std::vector<Olk16u> r(n, 2);
      r[at] = 0;
      ASSERT_EQ(olksDivCRev_16u_I(7, r.data(), n), w);
      // The reversed form divides the constant by the element: 7 / 2 = 3.5 gives 4, and the zero
      // element gives the unsigned maximum.
      for (int k = 0; k < n; ++k) ASSERT_EQ(r[k], k == at ? 65535 : 4);
    }
  // Without a zero divisor the status is plain success again, so the warning must not carry over
  // from earlier calls.
  std::vector<Olk16s> v(64, 3), x(64, 9), d(64);
  EXPECT_EQ(olksDiv_16s_Sfs(v.data(), x.data(), d.data(), 64, 0), olkStatusNoError);
}

TEST(DivC, ConstantRules) {
  EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, -32768, -1, 0), 32767);
  EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, 7, 2, 0), 4);
  EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, 5, 2, 0), 2);
  EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, 5, 3, 0), 2);  // 5 * 0.33333334
  EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, -3, 1, -20), -32768);
  EXPECT_EQ(divc_one<Olk8u>(olksDivC_8u_Sfs, 255, 1, -30), 255);
  EXPECT_EQ(divc_one<Olk8u>(olksDivC_8u_Sfs, 0, 1, INT_MIN), 0);
  // 255 / 2 / 256 is about 0.498 and goes to 0, while 255 / 256 on the next line is about 0.996
  // and goes to 1.
  EXPECT_EQ(divc_one<Olk8u>(olksDivC_8u_Sfs, 255, 2, 8), 0);
  EXPECT_EQ(divc_one<Olk8u>(olksDivC_8u_Sfs, 255, 1, 8), 1);
  std::vector<Olk16s> a(40, 9);
  ASSERT_EQ(olksDivC_16s_ISfs(3, a.data(), 40, 1), 0);
  for (Olk16s e : a) EXPECT_EQ(e, 2);  // 1.5 to 2
}

TEST(DivC, ZeroConstantAndChecks) {
  std::vector<Olk16s> s16(8, 5);
  std::vector<Olk8u> s8(8, 5);
  std::vector<Olk16sc> c(8, Olk16sc{5, 5});
  // A zero constant refuses the whole call, unlike a zero element in a divisor vector, which gives
  // a warning and a full result.
  EXPECT_EQ(olksDivC_16s_Sfs(s16.data(), 0, s16.data(), 8, 0), olkStatusDivideByZero);
  EXPECT_EQ(olksDivC_16s_ISfs(0, s16.data(), 8, 3), olkStatusDivideByZero);
  EXPECT_EQ(olksDivC_8u_Sfs(s8.data(), 0, s8.data(), 8, 0), olkStatusDivideByZero);
  EXPECT_EQ(olksDivC_8u_ISfs(0, s8.data(), 8, 0), olkStatusDivideByZero);
  EXPECT_EQ(olksDivC_16sc_Sfs(c.data(), Olk16sc{0, 0}, c.data(), 8, 0), olkStatusDivideByZero);
  EXPECT_EQ(olksDivC_16sc_ISfs(Olk16sc{0, 0}, c.data(), 8, 0), olkStatusDivideByZero);
  // A complex constant is refused only when both parts are zero; i is a valid divisor.
  EXPECT_EQ(olksDivC_16sc_ISfs(Olk16sc{0, 1}, c.data(), 8, 0), olkStatusNoError);
  // Pointers and length are checked before the constant.
  EXPECT_EQ(olksDivC_16s_Sfs(nullptr, 0, s16.data(), 8, 0), olkStatusNullPointer);
  // The constant is zero too, so this status shows that the length is checked ahead of it.
  EXPECT_EQ(olksDivC_8u_ISfs(0, s8.data(), 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDivC_16sc_Sfs(c.data(), Olk16sc{0, 0}, nullptr, 8, 0), olkStatusNullPointer);
  // With a null pointer and a zero length together, the pointer is reported first.
  EXPECT_EQ(olksDiv_16s_Sfs(s16.data(), nullptr, s16.data(), 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDiv_32s_ISfs(nullptr, nullptr, -1, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDiv_16sc_ISfs(c.data(), c.data(), 0, 0), olkStatusBadDataSize);
  // The refused calls were given these vectors as destinations, so the untouched fives show that
  // nothing was written.
  for (Olk16s e : s16) EXPECT_EQ(e, 5);
  for (Olk8u e : s8) EXPECT_EQ(e, 5);
}

TEST(DivCRev, RulesAndZeroConstant) {
  std::vector<Olk16u> x{2, 2, 0, 1, 3, 65535, 7, 14};
  std::vector<Olk16u> d(8, 1);
  // One zero among the elements sets the status for the call, while the other seven quotients are
  // still computed.
  EXPECT_EQ(olksDivCRev_16u(x.data(), 7, d.data(), 8), olkStatusDivZeroDivisor);
  EXPECT_TRUE(vectors_match(std::vector<Olk16u>{4, 4, 65535, 7, 2, 0, 1, 0}, d));  // 3.5, 7/14 = 0.5
  std::vector<Olk16u> y{2, 4};
  EXPECT_EQ(olksDivCRev_16u(y.data(), 5, d.data(), 2), olkStatusNoError);
  EXPECT_EQ(d[0], 2);
  EXPECT_EQ(d[1], 1);
  // The result lies above 32767, so it must be handled as unsigned to the end.
  EXPECT_EQ(olksDivCRev_16u(y.data(), 65535, d.data(), 1), olkStatusNoError);
  EXPECT_EQ(d[0], 32768);  // 32767.5 to the even 32768
  // A zero constant: the destination is filled without the source being tested or read.
  Guarded<Olk16u> g(std::vector<Olk16u>(50, 9), 2);
  EXPECT_EQ(olksDivCRev_16u(nullptr, 0, g.data(), 50), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk16u>(50, 0), g.vec()));
  EXPECT_TRUE(g.intact());
  // The zero constant excuses only the source: the length and the destination pointer are still
  // checked, and a nonzero constant makes a null source an error again.
  EXPECT_EQ(olksDivCRev_16u(nullptr, 0, g.data(), 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDivCRev_16u(y.data(), 0, nullptr, 2), olkStatusNullPointer);
  EXPECT_EQ(olksDivCRev_16u(nullptr, 3, g.data(), 2), olkStatusNullPointer);
  std::vector<Olk16u> z(40, 123);
  // The in-place form also fills with zeros, and reports success.
  EXPECT_EQ(olksDivCRev_16u_I(0, z.data(), 40), olkStatusNoError);
  EXPECT_TRUE(vectors_match(std::vector<Olk16u>(40, 0), z));
}

// The quotients are computed under the caller's MXCSR, but the rounding to an integer is always to
// nearest with ties to even, on short and long vectors alike.
TEST(Div, RoundingDoesNotFollowTheCallersMode) {
  // The three modes fail on different values: 1.5 would become 1 toward zero or down, and 2.5
  // would become 3 upward. The quotients used are exact in binary, so the division itself gives
  // the same value in each mode.
  for (std::uint32_t mode : {kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    with_mxcsr(mode, [] {
      EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 2, 3, 0), 2);
      EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 4, -7, 0), -2);
      EXPECT_EQ(div_one<Olk16s>(olksDiv_16s_Sfs, 4, 7, 0), 2);
      EXPECT_EQ(div_one<Olk32s>(olksDiv_32s_Sfs, 4, 7, 0), 2);
      EXPECT_EQ(divc_one<Olk8u>(olksDivC_8u_Sfs, 5, 2, 0), 2);
      EXPECT_EQ(divc_one<Olk16s>(olksDivC_16s_Sfs, 7, 2, 0), 4);
      EXPECT_TRUE(is(div_one<Olk16sc>(olksDiv_16sc_Sfs, Olk16sc{2, 0}, Olk16sc{1, 3}, 0), 0, 2));
    });
  }
}

}  // namespace
}  // namespace olks::test
