// IIR states for 16-bit data from 32-bit integer taps with a taps factor ("II09"-"II12"), and from
// float taps for the same kinds: conversion, equivalence of proportional taps, the temporary block,
// checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"
#include "iir/iir_state_kernels.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

using iir::Header;

// The header stores its areas as offsets, and area() turns h->taps into a float pointer inside the
// state block. Taking void* lets one helper read real and complex states, complex taps appearing
// as re, im pairs. The pointer is valid only as long as the state is.
const float* taps_of(const void* s) { const auto* h = static_cast<const Header*>(s); return iir::area(h, h->taps); }

// Repeatable samples within -2000..2000: i = 0 gives -2000 and i = 1 gives 7919 % 4001 - 2000 =
// 1918. The arithmetic is unsigned, so a negative result first wraps and the narrowing to 16 bits
// brings back the intended value.
std::vector<Olk16s> x16(std::size_t n) {
  std::vector<Olk16s> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<Olk16s>((i * 7919) % 4001 - 2000);
  return v;
}

// b = (2, 2), a = (4, 2) with taps factor 0 and 10: b0' = b1' = 0.5, a1' = 0.5 either way.
TEST(IIRIntTaps, TapsFactorCancels) {
  // Order 1 takes 2(n + 1) = 4 taps, laid out b0, b1, a0, a1.
  const Olk32s t[4] = {2, 2, 4, 2};
  OlksIIRState_32f *a = nullptr, *b = nullptr, *c = nullptr;
  ASSERT_EQ(olksIIRInitAlloc32s_16s(&a, t, 1, 0, nullptr), 0);
  // The factor scales b and a by the same power of two. For integers this small that is exact in
  // float, so it drops out of each quotient and the stored taps match those of a bit for bit.
  ASSERT_EQ(olksIIRInitAlloc32s_16s(&b, t, 1, 10, nullptr), 0);
  const Olk32f tf[4] = {0.5f, 0.5f, 1.0f, 0.5f};
  ASSERT_EQ(olksIIRInitAlloc32s_16s32f(&c, tf, 1, nullptr), 0);
  for (auto* s : {a, b, c}) {
    // Order 1 stores three floats, b0', b1' and a1'. After normalisation a0' is 1 and has no slot.
    const float* q = taps_of(s);
    EXPECT_EQ(q[0], 0.5f);
    EXPECT_EQ(q[1], 0.5f);
    EXPECT_EQ(q[2], 0.5f);
    std::uint32_t id;
    // The kind id is the first four bytes of the state, copied out because the state type is
    // opaque. The float constructor must give the same id as the integer ones, or the 32s_16s
    // calls below would refuse c with a context mismatch.
    std::memcpy(&id, s, 4);
    EXPECT_EQ(id, 0x49493039u);
  }
  const auto x = x16(300);
  std::vector<Olk16s> ya(300), yb(300), yc(300);
  ASSERT_EQ(olksIIR32s_16s_Sfs(x.data(), ya.data(), 300, a, 1), 0);
  ASSERT_EQ(olksIIR32s_16s_Sfs(x.data(), yb.data(), 300, b, 1), 0);
  ASSERT_EQ(olksIIR32s_16s_Sfs(x.data(), yc.data(), 300, c, 1), 0);
  EXPECT_TRUE(vectors_match(ya, yb));
  EXPECT_TRUE(vectors_match(ya, yc));
  // SetTaps with another factor and proportional integers leaves the same taps.
  const Olk32s t3[4] = {6, 6, 12, 6};
  // A negative factor cancels against a0 just as a positive one does, leaving 6/12 = 0.5 for all
  // three taps.
  ASSERT_EQ(olksIIRSetTaps32s_16s(t3, a, -3), 0);
  EXPECT_EQ(std::memcmp(taps_of(a), taps_of(b), 3 * 4), 0);
  for (auto* s : {a, b, c}) EXPECT_EQ(olksIIRFree32s_16s(s), 0);
}

// Cascades and complex taps: a state from integers equals the state from the proportional float taps.
TEST(IIRIntTaps, ProportionalTapsGiveOneState) {
  // Two sections of six, b0, b1, b2, a0, a1, a2, with a0 = 8 and a0 = 16. Dividing by these powers
  // of two is exact (3/8 = 0.375, -5/16 = -0.3125), so the states can be compared byte by byte.
  const Olk32s bq[12] = {3, 1, 1, 8, -4, 2, 5, 0, -5, 16, 8, 4};
  std::vector<Olk32f> bqf;
  for (Olk32s v : bq) bqf.push_back(static_cast<float>(v) / 64.0f);
  OlksIIRState_32f *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc32s_BiQuad_16s(&a, bq, 2, 6, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32s_BiQuad_16s32f(&b, bqf.data(), 2, nullptr), 0);
  // A section stores five taps, its a0 being divided out, so two sections fill 10 floats.
  EXPECT_EQ(std::memcmp(taps_of(a), taps_of(b), 10 * 4), 0);
  const auto x = x16(500);
  std::vector<Olk16s> ya(500), yb(500);
  olksIIR32s_16s_Sfs(x.data(), ya.data(), 500, a, 0);
  olksIIR32s_16s_Sfs(x.data(), yb.data(), 500, b, 0);
  EXPECT_TRUE(vectors_match(ya, yb));
  // The integer setter on a cascade sets its sections from 6M integers.
  const Olk32s bq2[12] = {1, 0, 0, 2, 0, 0, 1, 0, 0, 4, 0, 0};
  ASSERT_EQ(olksIIRSetTaps32s_16s(bq2, a, 0), 0);
  // Section 0 starts at index 0 and section 1 at index 5, giving 1/2 and 1/4 from bq2.
  EXPECT_EQ(taps_of(a)[0], 0.5f);
  EXPECT_EQ(taps_of(a)[5], 0.25f);
  olksIIRFree32s_16s(a);
  olksIIRFree32s_16s(b);
  // With taps factor 2 the integer parts are divided by 4: (2, 1) becomes (0.5, 0.25) and a0 = (4,
  // 0) becomes (1, 0), which matches tcf entry for entry.
  const Olk32sc tc[4] = {{2, 1}, {0, 4}, {4, 0}, {1, -1}};
  const Olk32fc tcf[4] = {{0.5f, 0.25f}, {0, 1}, {1, 0}, {0.25f, -0.25f}};
  OlksIIRState_32fc *c = nullptr, *d = nullptr;
  ASSERT_EQ(olksIIRInitAlloc32sc_16sc(&c, tc, 1, 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32sc_16sc32fc(&d, tcf, 1, nullptr), 0);
  EXPECT_EQ(std::memcmp(taps_of(c), taps_of(d), 3 * 8), 0);
  std::vector<Olk16sc> xc(200), yc(200), yd(200);
  for (int i = 0; i < 200; ++i) xc[i] = {static_cast<Olk16s>(i * 13 % 300), static_cast<Olk16s>(-i)};
  olksIIR32sc_16sc_Sfs(xc.data(), yc.data(), 200, c, 0);
  olksIIR32sc_16sc_Sfs(xc.data(), yd.data(), 200, d, 0);
  EXPECT_EQ(std::memcmp(yc.data(), yd.data(), 800), 0);
  olksIIRFree32sc_16sc(c);
  olksIIRFree32sc_16sc(d);
}

// Integers beyond 2^24 round to nearest even on conversion: 2^24 + 1 becomes 2^24.
TEST(IIRIntTaps, LargeIntegersRound) {
  // At order 0 the array is just b0, a0. A float has 24 significant bits, so b0 loses its last bit
  // and the quotient is 2^24 / 2^24 = 1.
  const Olk32s t[2] = {(1 << 24) + 1, 1 << 24};
  OlksIIRState_32f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc32s_16s(&s, t, 0, 0, nullptr), 0);
  EXPECT_EQ(taps_of(s)[0], 1.0f);
  const Olk32s t3[2] = {(1 << 24) + 3, 1 << 24};   // 2^24 + 3 -> 2^24 + 4 (tie to even)
  ASSERT_EQ(olksIIRSetTaps32s_16s(t3, s, 0), 0);
  EXPECT_EQ(taps_of(s)[0], 1.0f + 4.0f / 16777216.0f);
  olksIIRFree32s_16s(s);
}

// An integer a0 of 0: -10 from every integer-tap constructor and setter; the temporary block is
// released in every case (the sanitizer build reports a leak otherwise).
TEST(IIRIntTaps, ZeroA0) {
  // The zero a0 sits at index 2 for order 1 but at index 3 in a six-tap section, hence the
  // different positions in t and tb.
  const Olk32s t[4] = {1, 1, 0, 1};
  const Olk32s tb[6] = {1, 1, 1, 0, 1, 1};
  const Olk32sc tc[4] = {{1, 0}, {1, 0}, {0, 0}, {1, 0}};
  const Olk32sc tcb[6] = {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  OlksIIRState_32f* s = nullptr;
  OlksIIRState_32fc* c = nullptr;
  EXPECT_EQ(olksIIRInitAlloc32s_16s(&s, t, 1, 0, nullptr), olkStatusDivideByZero);
  // Released before s is reused: a state stored in spite of the -10 would lose its last pointer at
  // the next constructor.
  olksIIRFree32s_16s(s);
  EXPECT_EQ(olksIIRInitAlloc32s_BiQuad_16s(&s, tb, 1, 0, nullptr), olkStatusDivideByZero);
  olksIIRFree32s_16s(s);
  EXPECT_EQ(olksIIRInitAlloc32sc_16sc(&c, tc, 1, 0, nullptr), olkStatusDivideByZero);
  olksIIRFree32sc_16sc(c);
  EXPECT_EQ(olksIIRInitAlloc32sc_BiQuad_16sc(&c, tcb, 1, 0, nullptr), olkStatusDivideByZero);
  olksIIRFree32sc_16sc(c);
  int size = 0;
  ASSERT_EQ(olksIIRGetStateSize32s_16s(1, &size), 0);
  std::vector<Olk8u> buf(size);
  EXPECT_EQ(olksIIRInit32s_16s(&s, t, 1, 0, nullptr, buf.data()), olkStatusDivideByZero);
  ASSERT_EQ(olksIIRGetStateSize32sc_BiQuad_16sc(1, &size), 0);
  buf.assign(size, 0);
  EXPECT_EQ(olksIIRInit32sc_BiQuad_16sc(&c, tcb, 1, 0, nullptr, buf.data()), olkStatusDivideByZero);
  const Olk32s good[4] = {1, 1, 2, 1};
  ASSERT_EQ(olksIIRInitAlloc32s_16s(&s, good, 1, 0, nullptr), 0);
  // t differs from good in a0 alone. The setter has to find the zero before it stores any tap, so
  // b0' stays good's 1/2.
  EXPECT_EQ(olksIIRSetTaps32s_16s(t, s, 0), olkStatusDivideByZero);
  EXPECT_EQ(taps_of(s)[0], 0.5f);   // unchanged
  olksIIRFree32s_16s(s);
}

// Passed as a template argument in place of the allocator, so the out-of-memory path runs without
// using up memory.
struct FailingAlloc {
  static void* allocate(std::int64_t) noexcept { return nullptr; }
};

TEST(IIRIntTaps, TemporaryBlockFailure) {
  const Olk32s t[4] = {1, 1, 2, 1};
  bool ran = false;
  // with_float_taps hands the callback a temporary float copy of the integers and returns the
  // callback's status. This callback would report success, so the error status and ran together
  // show that a failed allocation skips it.
  EXPECT_EQ(iir::with_float_taps<FailingAlloc>(t, 4, 0, [&](const Olk32f*) { ran = true; return olkStatusNoError; }),
            olkStatusNotEnoughMemory);
  EXPECT_FALSE(ran);
  // Counts whose block cannot be represented are refused before any allocation.
  EXPECT_EQ(iir::with_float_taps(t, std::int64_t{1} << 31, 0, [&](const Olk32f*) { ran = true; return olkStatusNoError; }),
            olkStatusNotEnoughMemory);
  // t holds four integers, so a count of 2^31 has to be refused before the conversion reads past
  // them. As floats it would need 2^33 bytes.
  EXPECT_FALSE(ran);
}

TEST(IIRIntTaps, SizesAndChecks) {
  for (int n : {0, 1, 7}) {
    int a = 0, b = 0, c = 0;
    olksIIRGetStateSize32s_16s(n, &a);
    olksIIRGetStateSize32s_16s32f(n, &b);
    olksIIRGetStateSize32f_16s(n, &c);
    // The state holds float taps whatever type they were given in, so the integer and float size
    // queries must agree.
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, c);
    olksIIRGetStateSize32sc_16sc(n, &a);
    olksIIRGetStateSize32sc_16sc32fc(n, &b);
    olksIIRGetStateSize32fc_16sc(n, &c);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, c);
  }
  int a = 0, b = 0;
  olksIIRGetStateSize32s_BiQuad_16s32f(3, &a);
  olksIIRGetStateSize32f_BiQuad_16s(3, &b);
  EXPECT_EQ(a, b);
  olksIIRGetStateSize32sc_BiQuad_16sc(3, &a);
  olksIIRGetStateSize32fc_BiQuad_16sc(3, &b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(olksIIRGetStateSize32sc_BiQuad_16sc32fc(0, &a), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize32s_16s(0, nullptr), olkStatusNullPointer);

  const Olk32s t[4] = {1, 1, 2, 1};
  // One array serves both layouts: order 1 reads the first four entries with a0 = tc[2] = (2, 0),
  // while a section reads all six with a0 = tc[3] = (1, 0).
  const Olk32sc tc[6] = {{1, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 0}};
  const Olk32fc tcf[6] = {{1, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 0}};
  OlksIIRState_32f* s = nullptr;
  OlksIIRState_32fc* c = nullptr;
  // Too small for any state, so the Init calls given buf must fail their checks before writing to
  // it.
  Olk8u buf[16];
  // Null taps are reported ahead of the bad order; the next call, with taps present, gets the
  // order error.
  EXPECT_EQ(olksIIRInitAlloc32s_16s(&s, nullptr, -1, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc32s_16s(&s, t, -1, 0, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit32s_16s(&s, t, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInit32s_BiQuad_16s(&s, t, 0, 0, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInitAlloc32sc_BiQuad_16sc(&c, tc, 0, 0, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit32sc_16sc32fc(&c, nullptr, 1, nullptr, buf), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInit32s_16s32f(&s, nullptr, 1, nullptr, buf), olkStatusNullPointer);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(c, nullptr);
  // The complex setters accept "II11"/"II12" only: "II03", "II04" and "II07" are refused.
  OlksIIRState_32fc *c3 = nullptr, *c4 = nullptr, *c7 = nullptr, *c11 = nullptr, *c12 = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_32fc(&c3, tcf, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32fc(&c4, tcf, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32fc_16sc(&c7, tcf, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32sc_16sc(&c11, tc, 1, 0, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32sc_BiQuad_16sc32fc(&c12, tcf, 1, nullptr), 0);
  for (auto* other : {c3, c4, c7}) {
    EXPECT_EQ(olksIIRSetTaps32sc_16sc(tc, other, 0), olkStatusContextMismatch);
    EXPECT_EQ(olksIIRSetTaps32sc_16sc32fc(tcf, other), olkStatusContextMismatch);
  }
  EXPECT_EQ(olksIIRSetTaps32sc_16sc(tc, c11, 0), 0);
  // c12 was built from float taps and still takes integers: the setter goes by the kind id, not by
  // the type the taps came in.
  EXPECT_EQ(olksIIRSetTaps32sc_16sc(tc, c12, 0), 0);
  EXPECT_EQ(olksIIRSetTaps32sc_16sc32fc(tcf, c12), 0);
  EXPECT_EQ(olksIIRSetTaps32sc_16sc(nullptr, c11, 0), olkStatusNullPointer);
  Olk16sc xc[3] = {{1, 1}, {2, 2}, {3, 3}}, yc[3];
  EXPECT_EQ(olksIIR32sc_16sc_Sfs(xc, yc, 3, c7, 0), olkStatusContextMismatch);
  // The length is checked before the kind, so the mismatched c7 now yields the size error.
  EXPECT_EQ(olksIIR32sc_16sc_Sfs(xc, yc, 0, c7, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR32sc_16sc_ISfs(xc, 3, c11, 0), 0);
  EXPECT_EQ(olksIIROne32sc_16sc_Sfs(xc[0], yc, c12, 0), 0);
  Olk32fc dc[2];
  EXPECT_EQ(olksIIRGetDlyLine32sc_16sc(c7, dc), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRGetDlyLine32sc_16sc(c12, dc), 0);
  EXPECT_EQ(olksIIRSetDlyLine32sc_16sc(c12, nullptr), 0);
  // A refused Free must leave the state intact, since c7 is released below by the function for its
  // own kind.
  EXPECT_EQ(olksIIRFree32sc_16sc(c7), olkStatusContextMismatch);
  olksIIRFree_32fc(c3);
  olksIIRFree_32fc(c4);
  olksIIRFree32fc_16sc(c7);
  EXPECT_EQ(olksIIRFree32sc_16sc(c11), 0);
  EXPECT_EQ(olksIIRFree32sc_16sc(c12), 0);
  // Real: "II05" refused by the integer-tap functions.
  OlksIIRState_32f *s5 = nullptr, *s9 = nullptr;
  const Olk32f tf[4] = {1, 1, 2, 1};
  ASSERT_EQ(olksIIRInitAlloc32f_16s(&s5, tf, 1, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc32s_16s32f(&s9, tf, 1, nullptr), 0);
  EXPECT_EQ(olksIIRSetTaps32s_16s(t, s5, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps32s_16s32f(tf, s5), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps32s_16s32f(tf, s9), 0);
  Olk16s x[2] = {1, 2}, y[2];
  EXPECT_EQ(olksIIR32s_16s_Sfs(x, y, 2, s5, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR32s_16s_ISfs(x, 2, s5, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIROne32s_16s_Sfs(1, y, s5, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksIIROne32s_16s_Sfs(1, y, s9, 0), 0);
  Olk32f d[1] = {7};
  EXPECT_EQ(olksIIRSetDlyLine32s_16s(s9, d), 0);
  EXPECT_EQ(olksIIRGetDlyLine32s_16s(s5, d), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree32s_16s(s5), olkStatusContextMismatch);
  olksIIRFree32f_16s(s5);
  EXPECT_EQ(olksIIRFree32s_16s(s9), 0);
}

}  // namespace
}  // namespace olks::test
