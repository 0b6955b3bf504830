// IIR states and filtering with double-precision taps: sizes and layout, checks, normalisation (with
// the x87's range), the mended cascade SetTaps, the recurrences against long double, the conversions
// of every data type, and the single-precision order-0 gain paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"
#include "iir/iir64_kernels.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

using iir::Header;

// Points into the state itself, so it is valid until the state is freed. The taps are stored
// already divided by a0 and without it: b0, b1, a1 for order 1. Complex taps appear as re, im
// pairs of doubles.
const double* taps64(const void* s) { const auto* h = static_cast<const Header*>(s); return iir::area<double>(h, h->taps); }

TEST(IIR64State, Sizes) {
  // The -1 start value makes a function that returns 0 without storing a size fail the comparison.
  const auto size = [](OlkStatus (*f)(int, int*), int n) { int s = -1; EXPECT_EQ(f(n, &s), 0); return s; };
  EXPECT_EQ(size(olksIIRGetStateSize_64f, 0), 96);
  EXPECT_EQ(size(olksIIRGetStateSize_64f, 1), 112);
  EXPECT_EQ(size(olksIIRGetStateSize_64fc, 0), 96);
  EXPECT_EQ(size(olksIIRGetStateSize_64fc, 2), 192);
  EXPECT_EQ(size(olksIIRGetStateSize_BiQuad_64f, 1), 128);
  EXPECT_EQ(size(olksIIRGetStateSize_BiQuad_64f, 2), 176);
  EXPECT_EQ(size(olksIIRGetStateSize_BiQuad_64fc, 1), 176);
  for (int n : {0, 1, 2, 5, 33}) {
    const int r = size(olksIIRGetStateSize_64f, n), c = size(olksIIRGetStateSize_64fc, n);
    // With double taps the narrower data types need no extra room: their states match the 64-bit
    // data state in size, unlike the 16-bit kinds with float taps, which carry a further work
    // buffer.
    for (auto f : {olksIIRGetStateSize64f_32f, olksIIRGetStateSize64f_32s, olksIIRGetStateSize64f_16s}) EXPECT_EQ(size(f, n), r);
    for (auto f : {olksIIRGetStateSize64fc_32fc, olksIIRGetStateSize64fc_32sc, olksIIRGetStateSize64fc_16sc}) EXPECT_EQ(size(f, n), c);
  }
  for (int m : {1, 2, 7}) {
    const int r = size(olksIIRGetStateSize_BiQuad_64f, m), c = size(olksIIRGetStateSize_BiQuad_64fc, m);
    for (auto f : {olksIIRGetStateSize64f_BiQuad_32f, olksIIRGetStateSize64f_BiQuad_32s, olksIIRGetStateSize64f_BiQuad_16s}) EXPECT_EQ(size(f, m), r);
    for (auto f : {olksIIRGetStateSize64fc_BiQuad_32fc, olksIIRGetStateSize64fc_BiQuad_32sc, olksIIRGetStateSize64fc_BiQuad_16sc}) EXPECT_EQ(size(f, m), c);
  }
  int s = 5;
  EXPECT_EQ(olksIIRGetStateSize_64f(-1, &s), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize_64f(-1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_64fc(0, &s), olkStatusBadIIROrder);
  // The taps alone, about 2 * 10^8 complex doubles of 16 bytes, come to 3.2e9 bytes, more than an
  // int can report. The function must notice this and not return a wrapped size.
  EXPECT_EQ(olksIIRGetStateSize_64fc(100000000, &s), olkStatusNotEnoughMemory);
  // None of the failed calls above may store a size.
  EXPECT_EQ(s, 5);
  for (int n = 0; n <= 2000; ++n)
    for (bool c : {false, true})
      for (bool bq : {false, true}) {
        // A cascade of no sections is refused by the size functions, so it has no layout to check.
        if (bq && n == 0) continue;
        const auto l = iir::layout64(c, bq, n);
        // The caller's buffer may start at any address and the state is moved up to the next
        // multiple of 16. That costs up to 15 bytes, which the reported size has to include on top
        // of the layout's end.
        ASSERT_LE(l.end + 15, l.size) << n << c << bq;
      }
}

// Init at every offset writes only inside a buffer of the reported size, also while filtering.
TEST(IIR64State, InitInsideReportedSize) {
  for (int off = 0; off < 16; ++off) {
    for (int n : {0, 1, 4}) {
      int size = 0;
      ASSERT_EQ(olksIIRGetStateSize64fc_16sc(n, &size), 0);
      // The 96 spare bytes cover 32 of guard in front, up to 15 to reach alignment and up to 15 of
      // offset, which leaves at least 34 behind the buffer. 0x5A marks bytes that nobody may
      // write.
      std::vector<Olk8u> raw(size + 96, 0x5A);
      const auto base = reinterpret_cast<std::uintptr_t>(raw.data());
      // Aligns first and then adds off, so off is the true misalignment whatever address the
      // vector got. For base % 16 = 8 the step is 8; the outer % 16 turns a step of 16 into 0 when
      // the address is aligned already.
      Olk8u* buf = raw.data() + 32 + (16 - base % 16) % 16 + off;
      std::vector<Olk64fc> t(2 * n + 2, Olk64fc{0.1, 0.2});
      // Index n + 1 is a0, after the n + 1 feed-forward taps; with 1 there the normalisation
      // succeeds.
      t[n + 1] = {1, 0};
      OlksIIRState_64fc* st = nullptr;
      ASSERT_EQ(olksIIRInit64fc_16sc(&st, t.data(), n, nullptr, buf), 0);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(st) % 16, 0u);
      // A buffer one byte past a multiple of 16 needs the largest move, 15.
      EXPECT_LE(reinterpret_cast<Olk8u*>(st) - buf, 15);
      std::vector<Olk16sc> x(9, Olk16sc{100, -100});
      // Filtering writes the delay line as well, so the guards are checked after Init and a run
      // together.
      ASSERT_EQ(olksIIR64fc_16sc_ISfs(x.data(), 9, st, 0), 0);
      for (Olk8u* p = raw.data(); p < buf; ++p) ASSERT_EQ(*p, 0x5A);
      for (Olk8u* p = buf + size; p < raw.data() + raw.size(); ++p) ASSERT_EQ(*p, 0x5A) << off << " " << n;
      EXPECT_EQ(olksIIRFree64fc_16sc(st), 0);   // an Init state: nothing released
    }
  }
}

TEST(IIR64State, NormalisationAndRejection) {
  OlksIIRState_64f* s = nullptr;
  // b0 = 2, b1 = 1, a0 = 3, a1 = 0.5. Since a0 is not stored, index 2 below holds a1 / a0.
  const double t3[4] = {2, 1, 3, 0.5};
  ASSERT_EQ(olksIIRInitAlloc_64f(&s, t3, 1, nullptr), 0);
  const double r = 1.0 / 3.0;
  EXPECT_EQ(taps64(s)[1], 1.0 * r);   // a product with 1/a0, not 1/3 as a quotient alone
  EXPECT_EQ(taps64(s)[0], 2.0 * r);
  EXPECT_EQ(taps64(s)[2], 0.5 * r);
  olksIIRFree_64f(s);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // -0.0 compares equal to zero and NaN to nothing, so a plain test for equality with zero would
  // let the NaN through; it has to end in the same status.
  for (double a0 : {0.0, -0.0, nan}) {
    const double t[2] = {1, a0};
    EXPECT_EQ(olksIIRInitAlloc64f_32f(&s, t, 0, nullptr), olkStatusDivideByZero) << a0;
    olksIIRFree64f_32f(s);
  }
  // Here a0 is 1 and the zero is b0: a cascade section refuses that as well, with the same status.
  const double bq0[6] = {0, 1, 1, 1, 0, 0};
  EXPECT_EQ(olksIIRInitAlloc64f_BiQuad_32s(&s, bq0, 1, nullptr), olkStatusDivideByZero);
  olksIIRFree64f_32s(s);
  // Complex a0 = (0, 1) is accepted: b0 = 1 becomes -i.
  OlksIIRState_64fc* c = nullptr;
  // 1 / i = -i, stored as the pair 0, -1.
  const Olk64fc tc[2] = {{1, 0}, {0, 1}};
  ASSERT_EQ(olksIIRInitAlloc_64fc(&c, tc, 0, nullptr), 0);
  EXPECT_EQ(taps64(c)[0], 0.0);
  EXPECT_EQ(taps64(c)[1], -1.0);
  olksIIRFree_64fc(c);
  const Olk64fc tz[2] = {{1, 0}, {0, nan}};
  EXPECT_EQ(olksIIRInitAlloc_64fc(&c, tz, 0, nullptr), olkStatusDivideByZero);
  olksIIRFree_64fc(c);
  // Extreme a0: the reciprocal keeps the x87's range, so b0 / a0 comes out near 1, finite.
  const Olk64fc big[2] = {{1e200, 1e200}, {1e200, 1e200}};
  // The squared modulus of a0 is 2e400, beyond the largest double of about 1.8e308. A reciprocal
  // computed through it in double would come out as 0, and so would the tap.
  ASSERT_EQ(olksIIRInitAlloc_64fc(&c, big, 0, nullptr), 0);
  EXPECT_NEAR(taps64(c)[0], 1.0, 1e-15);
  EXPECT_NEAR(taps64(c)[1], 0.0, 1e-15);
  olksIIRFree_64fc(c);
  // The opposite end: the squared modulus 2e-400 would underflow to 0 in double and the division
  // by it would give infinities or NaN.
  const Olk64fc tiny[2] = {{1e-200, -1e-200}, {1e-200, -1e-200}};
  ASSERT_EQ(olksIIRInitAlloc_64fc(&c, tiny, 0, nullptr), 0);
  EXPECT_NEAR(taps64(c)[0], 1.0, 1e-15);
  olksIIRFree_64fc(c);
  // 1e-310 is subnormal and its reciprocal 1e310 does not fit a double, so the product with b0
  // must be formed before the value is rounded to double.
  const double sub[2] = {1e-310, 1e-310};
  ASSERT_EQ(olksIIRInitAlloc_64f(&s, sub, 0, nullptr), 0);
  EXPECT_NEAR(taps64(s)[0], 1.0, 1e-12);
  olksIIRFree_64f(s);
}

// A cascade SetTaps that fails at its second section changes nothing.
TEST(IIR64State, FailedCascadeSetTapsKeepsTheState) {
  const double good[12] = {1, 0.5, 0.25, 2, 0.1, 0.2, 3, 0, 0, 4, 0, 0};
  // The first section is valid and differs from the stored one; the second has a0 = 0. Storing
  // section by section would therefore overwrite the first five taps before the error is found.
  const double bad[12] = {5, 5, 5, 1, 0, 0, 1, 0, 0, 0, 0, 0};
  OlksIIRState_64f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64f(&s, good, 2, nullptr), 0);
  // Five stored taps per section, since a0 is divided out; the copy is needed because taps64
  // points at live memory.
  const std::vector<double> before(taps64(s), taps64(s) + 10);
  // No count is passed: SetTaps takes the number of sections from the state, so bad must hold six
  // taps for each.
  EXPECT_EQ(olksIIRSetTaps_64f(bad, s), olkStatusDivideByZero);
  EXPECT_EQ(std::vector<double>(taps64(s), taps64(s) + 10), before);
  EXPECT_EQ(olksIIRFree_64f(s), 0);
}

TEST(IIR64State, Checks) {
  const double t[4] = {1, 0, 1, -0.5};
  const Olk64fc tc[4] = {{1, 0}, {0, 0}, {1, 0}, {-0.5, 0}};
  OlksIIRState_64f *s13 = nullptr, *s17 = nullptr;
  OlksIIRState_64fc* c15 = nullptr;
  // Too small for a state; the call that gets it must fail on the order before writing.
  Olk8u buf[8];
  // The order is bad too, so this shows that the null pointer is reported first.
  EXPECT_EQ(olksIIRInitAlloc_64f(nullptr, t, -1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc_64f(&s13, t, -1, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit64f_16s(&s13, t, 1, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInit64fc_BiQuad_32sc(&c15, tc, 0, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInitAlloc64fc_BiQuad_32fc(&c15, nullptr, 1, nullptr), olkStatusNullPointer);
  ASSERT_EQ(olksIIRInitAlloc_64f(&s13, t, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc64f_32f(&s17, t, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_64fc(&c15, tc, 1, nullptr), 0);
  // s13 was built for double data and s17 for float data. Their C type is the same, so these
  // mismatches are found through the kind kept in the state.
  EXPECT_EQ(olksIIRSetTaps64f_32f(t, s13), olkStatusContextMismatch);
  // The state is also of the wrong kind; the null taps win.
  EXPECT_EQ(olksIIRSetTaps64f_32f(nullptr, s13), olkStatusNullPointer);
  EXPECT_EQ(olksIIRSetTaps_64f(t, s17), olkStatusContextMismatch);
  double d[2] = {9, 9};
  EXPECT_EQ(olksIIRGetDlyLine_64f(s13, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRGetDlyLine64f_32f(s13, d), olkStatusContextMismatch);
  // Null is a valid argument for setting the delay line, so the kind is the error that remains.
  EXPECT_EQ(olksIIRSetDlyLine64f_16s(s13, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree64f_32s(s13), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree_64f(nullptr), olkStatusNullPointer);
  double x[3] = {1, 2, 3}, y[3];
  float xf[3] = {1, 2, 3}, yf[3];
  EXPECT_EQ(olksIIR_64f(x, y, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_64f(x, y, 0, s17), olkStatusBadDataSize);   // the length before the kind
  EXPECT_EQ(olksIIR_64f(x, y, 3, s17), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR64f_32f(xf, yf, 3, s13), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR64f_32f_I(xf, 0, s13), olkStatusBadDataSize);
  Olk16s v16;
  EXPECT_EQ(olksIIROne64f_16s_Sfs(1, nullptr, s13, 0), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne64f_16s_Sfs(1, &v16, s13, 0), olkStatusContextMismatch);
  // The cast gets a real state past the type system, and the stored kind still has to stop it,
  // because the state is used again below.
  EXPECT_EQ(olksIIRFree_64fc(reinterpret_cast<OlksIIRState_64fc*>(s13)), olkStatusContextMismatch);
  // Delay line: set, read back, cleared by null; the trailing zero element is never transferred.
  const double dl[1] = {0.75};
  ASSERT_EQ(olksIIRSetDlyLine_64f(s13, dl), 0);
  // Order 1 has one delay element. d[1] keeps its marker 9, which shows that the copy stops after
  // n elements.
  ASSERT_EQ(olksIIRGetDlyLine_64f(s13, d), 0);
  EXPECT_EQ(d[0], 0.75);
  EXPECT_EQ(d[1], 9.0);
  ASSERT_EQ(olksIIRSetDlyLine_64f(s13, nullptr), 0);
  ASSERT_EQ(olksIIRGetDlyLine_64f(s13, d), 0);
  EXPECT_EQ(d[0], 0.0);
  olksIIRFree_64f(s13);
  olksIIRFree64f_32f(s17);
  olksIIRFree_64fc(c15);
}

// A failing allocation policy: -9 and nothing stored.
struct FailingAlloc {
  static void* allocate(std::int64_t) noexcept { return nullptr; }
};
TEST(IIR64State, FailedAllocation) {
  const double t[2] = {1, 1};
  void* st = nullptr;
  // The parentheses around the call are needed: the macro would otherwise split its arguments at
  // the commas of the template list. The cast gives the null delay line a pointer type that
  // template deduction can work with.
  EXPECT_EQ((iir::init_alloc<iir::Shape::RealArb, FailingAlloc>(&st, t, 0, static_cast<const double*>(nullptr), 13)), olkStatusNotEnoughMemory);
  EXPECT_EQ(st, nullptr);
}

// ---- filtering --------------------------------------------------------------------------------------

// Taps (3, 2): y = 1.5 x. 16-bit, sf 1: 2 -> 1.5 -> 2, 1 -> 0.75 -> 1, 5 -> 3.75 -> 4; sf 0: -3 -> -4.
TEST(IIR64Filter, GainAndRounding) {
  // Order 0, so the state is a plain gain of b0 / a0. It holds no past samples, and the calls
  // below do not affect one another.
  const double t[2] = {3, 2};
  OlksIIRState_64f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64f_16s(&s, t, 0, nullptr), 0);
  const Olk16s x[3] = {2, 1, 5};
  Olk16s y[3];
  ASSERT_EQ(olksIIR64f_16s_Sfs(x, y, 3, s, 1), 0);
  EXPECT_EQ(y[0], 2);
  EXPECT_EQ(y[1], 1);
  EXPECT_EQ(y[2], 4);
  Olk16s v;
  ASSERT_EQ(olksIIROne64f_16s_Sfs(-3, &v, s, 0), 0);
  EXPECT_EQ(v, -4);
  ASSERT_EQ(olksIIROne64f_16s_Sfs(-3, &v, s, -1), 0);   // -1 doubles before rounding
  // -3 * 1.5 = -4.5, doubled to -9. Rounding first would have given -4 and then -8.
  EXPECT_EQ(v, -9);
  olksIIRFree64f_16s(s);
}

// y = x + 0.5 y[-1]: an impulse gives 1, 0.5, 0.25, 0.125 in one call and in two calls of two.
TEST(IIR64Filter, ImpulseInOneCallAndInTwo) {
  // The recursion subtracts a1, so -0.5 here feeds back +0.5 of the previous output.
  const double t[4] = {1, 0, 1, -0.5};
  const double x[4] = {1, 0, 0, 0};
  OlksIIRState_64f *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_64f(&a, t, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_64f(&b, t, 1, nullptr), 0);
  double ya[4], yb[4];
  olksIIR_64f(x, ya, 4, a);
  olksIIR_64f(x, yb, 2, b);
  // The second call starts at x + 2 with the state the first one left: its inputs are both zero,
  // so 0.25 and 0.125 can come from the delay line alone.
  olksIIR_64f(x + 2, yb + 2, 2, b);
  for (int i = 0; i < 4; ++i) {
    // Powers of two are exact in double, hence equality and no tolerance.
    EXPECT_EQ(ya[i], std::ldexp(1.0, -i));
    EXPECT_EQ(yb[i], std::ldexp(1.0, -i));
  }
  olksIIRFree_64f(a);
  olksIIRFree_64f(b);
}

// Integer outputs saturate before rounding: just past MAX or MIN (by 0.4 or 0.6) gives MAX or MIN; NaN
// gives MIN. Both widths, real and complex parts alike.
TEST(IIR64Filter, IntegerSaturation) {
  const double t[2] = {1, 1};
  OlksIIRState_64f *s16 = nullptr, *s32 = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64f_16s(&s16, t, 0, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc64f_32s(&s32, t, 0, nullptr), 0);
  // Inputs are integers, so reach fractions through the scale factor: x 2^-1 with x odd is k + 0.5.
  struct Row { Olk32s x; int sf; Olk16s w16; Olk32s w32; };
  // 65535 at sf 1 is 32767.5 and goes to the even 32768; -65537 gives -32768.5 and goes to -32768.
  // With sf -1 the largest and smallest inputs double to values outside 32 bits and clip. The
  // minimum is written as -2147483647 - 1 because 2147483648 is no int literal.
  for (const Row& r : {Row{65535, 1, 32767, 32768}, Row{-65537, 1, -32768, -32768}, Row{32767, 0, 32767, 32767},
                       Row{2147483647, -1, 32767, 2147483647}, Row{-2147483647 - 1, -1, -32768, -2147483647 - 1}}) {
    Olk32s v32;
    ASSERT_EQ(olksIIROne64f_32s_Sfs(r.x, &v32, s32, r.sf), 0);
    EXPECT_EQ(v32, r.w32) << r.x;
  }
  // 32767.4, 32767.6 and -32768.4, -32768.6 through a gain of 1.0000x.
  const double g[2] = {32767.6 / 32767.0, 1};
  // The gain takes 32767 to 32767.6, which would round to 32768 and has to stay at 32767.
  OlksIIRState_64f* sg = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64f_16s(&sg, g, 0, nullptr), 0);
  Olk16s v;
  olksIIROne64f_16s_Sfs(32767, &v, sg, 0);
  EXPECT_EQ(v, 32767);
  olksIIROne64f_16s_Sfs(-32767, &v, sg, 0);   // -32767.6 rounds to -32768, in range
  EXPECT_EQ(v, -32768);
  const double g2[2] = {-32768.4 / 32767.0, 1};
  // New taps replace the gain in the existing state; a0 is 1, so the value arrives undivided.
  ASSERT_EQ(olksIIRSetTaps64f_16s(g2, sg), 0);
  olksIIROne64f_16s_Sfs(32767, &v, sg, 0);   // -32768.4: below MIN, MIN without rounding
  EXPECT_EQ(v, -32768);
  // An excess of 0.4 over 2^31 - 1 exists in double but not in float, where the nearest value is
  // 2^31 itself.
  const double g3[2] = {2147483647.4 / 2147483647.0, 1};
  ASSERT_EQ(olksIIRSetTaps64f_32s(g3, s32), 0);
  Olk32s v32;
  olksIIROne64f_32s_Sfs(2147483647, &v32, s32, 0);
  EXPECT_EQ(v32, 2147483647);
  const double gn[2] = {std::numeric_limits<double>::infinity(), 1};
  ASSERT_EQ(olksIIRSetTaps64f_32s(gn, s32), 0);
  olksIIROne64f_32s_Sfs(0, &v32, s32, 0);   // inf * 0: NaN
  EXPECT_EQ(v32, -2147483647 - 1);
  ASSERT_EQ(olksIIRSetTaps64f_16s(gn, s16), 0);
  olksIIROne64f_16s_Sfs(0, &v, s16, 0);
  EXPECT_EQ(v, -32768);
  // Complex parts are scaled, rounded and saturated independently.
  const Olk64fc tc[2] = {{1, 0}, {1, 0}};
  OlksIIRState_64fc* c = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64fc_16sc(&c, tc, 0, nullptr), 0);
  Olk16sc vc;
  // Scale factor -1 doubles both parts: 5 becomes 10, while -32768 becomes -65536 and clips
  // without touching the real part.
  ASSERT_EQ(olksIIROne64fc_16sc_Sfs(Olk16sc{5, -32768}, &vc, c, -1), 0);
  EXPECT_EQ(vc.re, 10);
  EXPECT_EQ(vc.im, -32768);
  olksIIRFree64fc_16sc(c);
  olksIIRFree64f_16s(s16);
  olksIIRFree64f_32s(s32);
  olksIIRFree64f_16s(sg);
}

// The scale factor acts on the outputs only: changing it between calls continues the same recursion.
TEST(IIR64Filter, ScaleFactorBetweenCalls) {
  const double t[6] = {0.5, 0.25, 0.125, 1, -0.5, 0.25};
  OlksIIRState_64f *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64f_16s(&a, t, 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc64f_16s(&b, t, 2, nullptr), 0);
  std::vector<Olk16s> x(20);
  // Spreads the values over [-1000, 1000] without a random source: i = 0 gives -1000, i = 1 gives
  // -689, i = 7 wraps round to -824.
  for (int i = 0; i < 20; ++i) x[i] = static_cast<Olk16s>(i * 311 % 2001 - 1000);
  std::vector<Olk16s> ya(20), yb(20);
  olksIIR64f_16s_Sfs(x.data(), ya.data(), 10, a, 0);
  // From here a divides its outputs by 8, while b goes on at scale factor 0. If the scaled outputs
  // were fed back, the second halves would drift apart.
  olksIIR64f_16s_Sfs(x.data() + 10, ya.data() + 10, 10, a, 3);
  olksIIR64f_16s_Sfs(x.data(), yb.data(), 10, b, 0);
  double da[2], db[2];
  olksIIRGetDlyLine64f_16s(a, da);
  olksIIRGetDlyLine64f_16s(b, db);
  std::vector<Olk16s> yb2(10);
  olksIIR64f_16s_Sfs(x.data() + 10, yb2.data(), 10, b, 0);
  // yb2 was rounded once already and is rounded again after the division, so the two ways may
  // differ by one without the recursions differing.
  for (int i = 0; i < 10; ++i) EXPECT_LE(std::abs(ya[10 + i] - std::nearbyint(yb2[i] / 8.0)), 1) << i;
  olksIIRFree64f_16s(a);
  olksIIRFree64f_16s(b);
}

// Against long double, all four data widths of real taps and complex taps, both shapes, odd lengths,
// in place = out of place.
template <class D>
std::vector<D> convert_in(const std::vector<double>& v) {
  // A complex D takes two doubles per element, re then im, so 666 inputs give 333 samples.
  std::vector<D> r(v.size() / (detail::is_complex_v<D> ? 2 : 1));
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The branch must be if constexpr: neither assignment compiles for the other family of types.
    // The cast to an integer part drops the fraction, 2.9 to 2 and -2.9 to -2, so the result is a
    // valid sample but not the exact input.
    if constexpr (detail::is_complex_v<D>) r[i] = {static_cast<detail::part_t<D>>(v[2 * i]), static_cast<detail::part_t<D>>(v[2 * i + 1])};
    else r[i] = static_cast<D>(v[i]);
  }
  return r;
}

TEST(IIR64Filter, AgainstReference) {
  for (int n : {0, 1, 2, 3, 4, 7, 8, 12}) {
    for (int len : {1, 2, 3, 101, 1000}) {
      // The taps start as floats so that the reference, which takes float taps, works from exactly
      // the values given to the filter.
      const auto t32 = stable_taps_32f(n, 500 + n);
      std::vector<double> t(t32.begin(), t32.end());
      std::vector<double> xin(len);
      // Passing through float makes the later copy into xf lossless; otherwise the reference would
      // filter a slightly different signal.
      for (int i = 0; i < len; ++i) xin[i] = static_cast<float>(std::sin(0.37 * i) * 1000.0);   // exact in float too
      const auto x = convert_in<Olk64f>(xin);
      OlksIIRState_64f *s = nullptr, *si = nullptr;
      ASSERT_EQ(olksIIRInitAlloc_64f(&s, t.data(), n, nullptr), 0);
      ASSERT_EQ(olksIIRInitAlloc_64f(&si, t.data(), n, nullptr), 0);
      // yi starts as the input and is overwritten in place by its own state si, so both runs begin
      // with a zero delay line.
      std::vector<double> y(len), yi = x;
      ASSERT_EQ(olksIIR_64f(x.data(), y.data(), len, s), 0);
      ASSERT_EQ(olksIIR_64f_I(yi.data(), len, si), 0);
      EXPECT_TRUE(vectors_match(y, yi));
      std::vector<Olk32f> tf(t.begin(), t.end()), xf(x.begin(), x.end());
      std::vector<cld> d;
      const auto want = ref_arb(tf, n, xf, d);   // the float taps are exact doubles here
      // Scales the tolerance to the largest output, as errors in a recursion follow the size of
      // past values; the start at 1 keeps the bound from vanishing for a tiny response.
      long double peak = 1;
      for (auto w : want) peak = std::max(peak, std::abs(w));
      for (int i = 0; i < len; ++i) ASSERT_LE(std::abs(y[i] - want[i].real()), 1e-12L * peak) << n << " " << i;
      // One sample at a time: equal up to rounding, and the same values to 1e-12.
      OlksIIRState_64f* so = nullptr;
      // A third fresh state, because s has already advanced by len samples.
      ASSERT_EQ(olksIIRInitAlloc_64f(&so, t.data(), n, nullptr), 0);
      for (int i = 0; i < len; ++i) {
        double v;
        olksIIROne_64f(x[i], &v, so);
        ASSERT_LE(std::abs(v - y[i]), 1e-12 * static_cast<double>(peak));
      }
      olksIIRFree_64f(s);
      olksIIRFree_64f(si);
      olksIIRFree_64f(so);
    }
  }
  for (int m : {1, 2, 3, 5, 9}) {
    const auto t32 = stable_biquads_32fc(m, 600 + m);
    std::vector<Olk64fc> t(t32.size());
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = {t32[i].re, t32[i].im};
    // 333 complex samples, an odd number, so the tail is covered for cascades too.
    std::vector<double> xin(2 * 333);
    for (std::size_t i = 0; i < xin.size(); ++i) xin[i] = std::cos(0.11 * i) * 3000.0;
    const auto x = convert_in<Olk32sc>(xin);
    OlksIIRState_64fc* s = nullptr;
    ASSERT_EQ(olksIIRInitAlloc64fc_BiQuad_32sc(&s, t.data(), m, nullptr), 0);
    std::vector<Olk32sc> y(x.size());
    ASSERT_EQ(olksIIR64fc_32sc_Sfs(x.data(), y.data(), static_cast<int>(x.size()), s, 0), 0);
    std::vector<Olk32fc> xf(x.size());
    // The samples are integers of at most 3000 in size, which float holds exactly.
    for (std::size_t i = 0; i < x.size(); ++i) xf[i] = {float(x[i].re), float(x[i].im)};
    std::vector<cld> d;
    const auto want = ref_bq(t32, m, xf, d);
    for (std::size_t i = 0; i < x.size(); ++i) {
      // A single rounding costs at most half a unit, so the margin left for the arithmetic is
      // 1e-9. Working in float or rounding between sections would break it.
      ASSERT_LE(std::abs(y[i].re - want[i].real()), 0.5L + 1e-9L) << i;
      ASSERT_LE(std::abs(y[i].im - want[i].imag()), 0.5L + 1e-9L) << i;
    }
    olksIIRFree64fc_32sc(s);
  }
}

// One section b = (1, 0, 0), a = (1, 0, 0) passes the input; two sections equal the second fed with
// the first's output.
TEST(IIR64Filter, Cascades) {
  const double pass[6] = {1, 0, 0, 1, 0, 0};
  OlksIIRState_64f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc64f_BiQuad_32f(&s, pass, 1, nullptr), 0);
  // Includes 3e30, far outside the integer ranges, to show that float data is not clipped on the
  // way through double.
  const float x[5] = {1.5f, -2, 3e30f, 0, 7};
  float y[5];
  ASSERT_EQ(olksIIR64f_32f(x, y, 5, s), 0);
  EXPECT_EQ(std::memcmp(x, y, sizeof x), 0);
  olksIIRFree64f_32f(s);
  // The second section has a0 = 2, so its taps must be normalised by their own a0 and not by that
  // of the first.
  const double two[12] = {0.5, 0.2, 0.1, 1, -0.3, 0.1, 1, -1, 0.5, 2, 0.4, 0.2};
  OlksIIRState_64f *c = nullptr, *s1 = nullptr, *s2 = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64f(&c, two, 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64f(&s1, two, 1, nullptr), 0);
  // Six taps per section, so two + 6 is where the second one starts.
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64f(&s2, two + 6, 1, nullptr), 0);
  std::vector<double> xs(50), yc(50), y1(50), y2(50);
  for (int i = 0; i < 50; ++i) xs[i] = (i % 5) - 2.0;
  olksIIR_64f(xs.data(), yc.data(), 50, c);
  olksIIR_64f(xs.data(), y1.data(), 50, s1);
  // Takes the output of the first section as its input, so it has to run after the call above.
  olksIIR_64f(y1.data(), y2.data(), 50, s2);
  EXPECT_TRUE(vectors_match(y2, yc));
  for (auto* p : {c, s1, s2}) olksIIRFree_64f(p);
  // Complex double data through five sections (two passes), in place and out of place, against long double.
  const auto t32 = stable_biquads_32fc(5, 77);
  std::vector<Olk64fc> t(t32.size());
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = {t32[i].re, t32[i].im};
  std::vector<Olk64fc> xc(300), yo(300);
  std::vector<Olk32fc> xf(300);
  // Small multiples of 0.5 are exact in both types, so the double filter and the float-fed
  // reference get the same input.
  for (int i = 0; i < 300; ++i) { xf[i] = {float(i % 7) - 3.0f, float(i % 5) * 0.5f}; xc[i] = {xf[i].re, xf[i].im}; }
  OlksIIRState_64fc *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64fc(&a, t.data(), 5, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_64fc(&b, t.data(), 5, nullptr), 0);
  auto yc2 = xc;
  ASSERT_EQ(olksIIR_64fc(xc.data(), yo.data(), 300, a), 0);
  ASSERT_EQ(olksIIR_64fc_I(yc2.data(), 300, b), 0);
  EXPECT_EQ(std::memcmp(yo.data(), yc2.data(), sizeof(Olk64fc) * 300), 0);
  std::vector<cld> d;
  const auto want = ref_bq(t32, 5, xf, d);
  for (int i = 0; i < 300; ++i) {
    EXPECT_LE(std::abs(yo[i].re - want[i].real()), 1e-12L * (1 + std::abs(want[i]))) << i;
    EXPECT_LE(std::abs(yo[i].im - want[i].imag()), 1e-12L * (1 + std::abs(want[i]))) << i;
  }
  olksIIRFree_64fc(a);
  olksIIRFree_64fc(b);
}

// Order 0 with float data: b0 = 1/3 in double for heads, tails, overlaps and in place; as a float
// product with b0 rounded to single on the aligned middle of non-overlapping vectors. Both paths.
TEST(IIR64Filter, OrderZeroFloatGain) {
  const double b0 = 1.0 / 3.0;
  const float bf = static_cast<float>(b0);
  std::vector<float> src(40);
  for (int i = 0; i < 40; ++i) src[i] = 1.0f + 0.37f * static_cast<float>(i);
  for (Path p : {Path::Scalar, Path::Simd}) {
    for (std::size_t od = 0; od < 16; od += 4) {
      for (int len : {7, 8, 11, 12, 40}) {
        Guarded<float> a(src, 0), d(len, od);
        // on_path hands the path over as a type, so P's value can serve as a template argument and
        // one body covers both variants.
        on_path(p, [&](auto P) { iir::gain_32f<decltype(P)::value>(a.data(), d.data(), len, b0); });
        const auto y = d.vec();
        // Floats before d reaches a multiple of 16 bytes: an offset of 4 leaves 12 bytes, so 3
        // floats.
        const int head = static_cast<int>((16 - od) % 16 / 4);
        const bool mid = len - head >= 8;
        // The single-precision middle comes in groups of 8 and needs at least one. With offset 4
        // and length 12, head is 3, 9 remain and the middle is indices 3 to 10, leaving 11 to the
        // double tail. With length 8 there are 5 left after the head and no middle.
        const int mid_end = mid ? head + (len - head) / 8 * 8 : 0;
        for (int i = 0; i < len; ++i) {
          const bool single = mid && i >= head && i < mid_end;
          // The two products can differ in the last bit, since bf has been rounded before the
          // multiplication. Equality therefore pins down which formula served each index.
          const float want = single ? src[i] * bf : static_cast<float>(b0 * src[i]);
          ASSERT_EQ(y[i], want) << "od=" << od << " len=" << len << " i=" << i;
        }
        // Guards around the destination: aligned groups must not run past its ends.
        ASSERT_TRUE(d.intact());
      }
    }
  }
  // In place always takes the double b0.
  std::vector<float> io = src;
  // Source and destination are the same, so the state of alignment does not matter here: the
  // expected value is the double product for every index.
  iir::gain_32f<Path::Simd>(io.data(), io.data(), 40, b0);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(io[i], static_cast<float>(b0 * src[i])) << i;
  // Through the entry point: an "II17" state of order 0.
  const double t[2] = {1, 3};
  OlksIIRState_64f* s = nullptr;
  // b0 = 1 over a0 = 3 is normalised to the same double as b0 above. At order 0 there is no delay
  // line, so one state can serve both the out-of-place and the in-place call.
  ASSERT_EQ(olksIIRInitAlloc64f_32f(&s, t, 0, nullptr), 0);
  std::vector<float> y(40), yi = src;
  ASSERT_EQ(olksIIR64f_32f(src.data(), y.data(), 40, s), 0);
  ASSERT_EQ(olksIIR64f_32f_I(yi.data(), 40, s), 0);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(yi[i], static_cast<float>(b0 * src[i])) << i;
  olksIIRFree64f_32f(s);
}

// An odd length with order 2: the last sample by the one-sample step, the delay line after it as after
// the samples one by one (to rounding).
TEST(IIR64Filter, OddTail) {
  const double t[6] = {0.3, 0.2, 0.1, 1, -0.5, 0.2};
  OlksIIRState_64f *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_64f(&a, t, 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_64f(&b, t, 2, nullptr), 0);
  const double x[5] = {1, -2, 3, 0.5, 4};
  double ya[5], yb[5];
  // Five samples leave one over after the pairs, so the tail step has to pick up the delay line
  // the pairs left.
  olksIIR_64f(x, ya, 5, a);
  for (int i = 0; i < 5; ++i) olksIIROne_64f(x[i], &yb[i], b);
  // A tolerance and not equality, because the paired arithmetic may round differently from the
  // single steps.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(ya[i], yb[i], 1e-15);
  double da[2], db[2];
  olksIIRGetDlyLine_64f(a, da);
  olksIIRGetDlyLine_64f(b, db);
  // A right last output does not prove this: the delay line feeds the next call, so a tail step
  // that failed to update it would show up here.
  EXPECT_NEAR(da[0], db[0], 1e-15);
  EXPECT_NEAR(da[1], db[1], 1e-15);
  olksIIRFree_64f(a);
  olksIIRFree_64f(b);
}

}  // namespace
}  // namespace olks::test
