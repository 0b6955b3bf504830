// IIR states with single-precision taps: reported sizes, layout inside the size, Init placement,
// check order, taps rejection, delay-line access, ownership and failed allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <olks.h>

#include "iir/iir_state_kernels.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

using iir::Header;
using iir::Shape;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// s starts at -1, so a query that returns 0 without storing a size shows up as a wrong size in the
// caller's comparison.
int size_of(OlkStatus (*f)(int, int*), int n) {
  int s = -1;
  EXPECT_EQ(f(n, &s), 0) << n;
  return s;
}

TEST(IIRStateSize, WorkedExamples) {
  // From the formula below with n = 0: both tap and delay terms are 19 rounded down to 16. With n
  // = 2 they are 35 down to 32 and 27 down to 16, and the linear term is 32 * 2 + 168 = 232.
  EXPECT_EQ(size_of(olksIIRGetStateSize_32f, 0), 168 + 16 + 16 + 4096);
  EXPECT_EQ(size_of(olksIIRGetStateSize_32f, 0), 4296);
  EXPECT_EQ(size_of(olksIIRGetStateSize_32f, 2), 232 + 32 + 16 + 4096);
  EXPECT_EQ(size_of(olksIIRGetStateSize_32f, 2), 4376);
}

// One row per formula, at a few orders and section counts.
TEST(IIRStateSize, Formulas) {
  // Rounds n down to a multiple of m, which must be a power of two: a(35, 16) = 32. The formulas
  // add 15 beforehand, which turns this into rounding up; 8n + 19 is the 8n + 4 bytes of 2n + 1
  // float taps plus 15.
  const auto a = [](long n, long m) { return n & ~(m - 1); };
  for (int n : {0, 1, 2, 3, 7, 100}) {
    EXPECT_EQ(size_of(olksIIRGetStateSize_32f, n), 32 * n + 168 + a(8 * n + 19, 16) + a(4 * n + 19, 16) + 4096) << n;
    EXPECT_EQ(size_of(olksIIRGetStateSize_32fc, n), 128 * n + 432 + a(16 * n + 23, 16) + a(8 * n + 23, 16) + 8192) << n;
  }
  for (int m : {1, 2, 3, 5, 100}) {
    // For m = 1 this is 264 + 32 + 16 + 4096 = 4408: five float taps take 20 bytes and two delay
    // values 8, each rounded up to a multiple of 16.
    EXPECT_EQ(size_of(olksIIRGetStateSize_BiQuad_32f, m), 160 * m + 104 + a(20 * m + 15, 16) + a(8 * m + 15, 16) + 4096) << m;
    EXPECT_EQ(size_of(olksIIRGetStateSize_BiQuad_32fc, m), 736 * m + 64 + a(40 * m + 15, 16) + a(16 * m + 15, 16) + 8192) << m;
  }
  // The 16-bit kinds carry a second work buffer.
  EXPECT_EQ(iir::state_size(Shape::RealArb, 0, 5), 4296 + 4096);
  // Kinds 4 and 8 share one shape and differ by the second buffer alone, which is 8192 bytes for
  // complex data against 4096 for real.
  EXPECT_EQ(iir::state_size(Shape::CplxBq, 1, 8) - iir::state_size(Shape::CplxBq, 1, 4), 8192);
}

// Every area, 16-byte aligned, lies inside the reported size less the 15 bytes of alignment slack.
TEST(IIRStateSize, AreasInsideReportedSize) {
  // Odd kinds are the arbitrary-order states, and kind + 1 is the cascade of the same data type.
  // Kinds 1 and 5 are real, 3 and 7 complex.
  for (int kind : {1, 3, 5, 7}) {
    const Shape arb = kind == 1 || kind == 5 ? Shape::RealArb : Shape::CplxArb;
    const Shape bq = arb == Shape::RealArb ? Shape::RealBq : Shape::CplxBq;
    for (int n = 0; n <= 2000; ++n) {
      const auto l = iir::layout(arb, n, kind);
      // Init may have to move the state up by as much as 15 bytes to align it, so the layout must
      // still fit after the largest shift.
      ASSERT_LE(l.end + 15, l.size) << kind << " " << n;
      // Offsets count from the aligned start of the state, so a multiple of 16 here means an
      // aligned address. A second work buffer recorded as offset 0 for kinds without one passes as
      // well.
      for (auto off : {l.taps, l.dly, l.rep, l.block, l.one, l.work, l.work2}) ASSERT_EQ(off % 16, 0u);
    }
    for (int m = 1; m <= 500; ++m) {
      const auto l = iir::layout(bq, m, kind + 1);
      ASSERT_LE(l.end + 15, l.size) << kind + 1 << " " << m;
      for (auto off : {l.taps, l.dly, l.rep, l.block, l.one, l.work, l.work2}) ASSERT_EQ(off % 16, 0u);
    }
  }
}

TEST(IIRStateSize, Checks) {
  // A sentinel: the failing queries must leave it alone, which is checked twice below.
  int s = 7;
  EXPECT_EQ(olksIIRGetStateSize_32f(0, nullptr), olkStatusNullPointer);
  // The null pointer is reported ahead of the bad order.
  EXPECT_EQ(olksIIRGetStateSize_32f(-1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRGetStateSize_32f(-1, &s), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize_32fc(-1, &s), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32f(0, &s), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32fc(0, &s), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32fc(1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(s, 7);
  // Sizes past 2^31-1 bytes are refused, never wrapped; the boundary order fits exactly.
  EXPECT_EQ(olksIIRGetStateSize_32f(0x7FFFFFFF, &s), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksIIRGetStateSize_32fc(20000000, &s), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32f(20000000, &s), olkStatusNotEnoughMemory);
  // About 792 bytes a section: 3000000 sections need some 2.38e9 bytes, above 2^31 - 1 =
  // 2147483647, while the 2000000 accepted below need about 1.58e9.
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32fc(3000000, &s), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(olksIIRGetStateSize_BiQuad_32fc(2000000, &s), 0);
  EXPECT_GT(s, 0);
  std::vector<Olk32f> t(6, 1.0f);
  OlksIIRState_32f* st = nullptr;
  Olk8u buf[64];
  // t holds a single section and buf 64 bytes, so the size has to be refused before any tap is
  // read or any byte of the state written.
  EXPECT_EQ(olksIIRInit_BiQuad_32f(&st, t.data(), 20000000, nullptr, buf), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksIIRInitAlloc_32f(&st, t.data(), 0x7FFFFFFF, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(st, nullptr);
}

TEST(IIRState, InitPlacesStateOnNext16ByteBoundary) {
  const auto taps = stable_taps_32f(2, 1);
  std::vector<Olk8u> raw(4376 + 64);
  auto base = reinterpret_cast<std::uintptr_t>(raw.data());
  // The next boundary is then 12 bytes further on, which is where the state must appear. The 64
  // spare bytes of raw cover this shift of at most 19.
  Olk8u* pBuf = raw.data() + ((16 - base % 16) % 16) + 4;   // 4 above a multiple of 16
  OlksIIRState_32f* st = nullptr;
  ASSERT_EQ(olksIIRInit_32f(&st, taps.data(), 2, nullptr, pBuf), 0);
  EXPECT_EQ(reinterpret_cast<Olk8u*>(st), pBuf + 12);
  std::uint32_t id;
  std::memcpy(&id, st, 4);
  EXPECT_EQ(id, 0x49493031u);
  EXPECT_EQ(olksIIRFree_32f(st), 0);   // Init states own nothing: the buffer stays the caller's
}

// Init at every offset mod 16 writes only inside a buffer of the reported size, and filtering stays there.
TEST(IIRState, InitStaysInsideReportedSize) {
  for (int off = 0; off < 16; ++off) {
    for (int n : {0, 1, 5}) {
      int size = 0;
      ASSERT_EQ(olksIIRGetStateSize_32fc(n, &size), 0);
      // The fill byte marks memory Init and the filter must not touch. pBuf starts at most 32 + 15
      // + 15 = 62 bytes in, so of the 128 spare bytes at least 66 remain behind the buffer as a
      // guard.
      std::vector<Olk8u> raw(size + 128, 0xA5);
      auto base = reinterpret_cast<std::uintptr_t>(raw.data());
      Olk8u* pBuf = raw.data() + 32 + ((16 - base % 16) % 16) + off;
      const auto taps = stable_taps_32fc(n, 3);
      OlksIIRState_32fc* st = nullptr;
      ASSERT_EQ(olksIIRInit_32fc(&st, taps.data(), n, nullptr, pBuf), 0);
      // 1024 complex samples are 8192 bytes, as much as the work-buffer term of the size, so the
      // run puts load on the buffer space as well as on the tables.
      std::vector<Olk32fc> x(1024, Olk32fc{1.0f, -1.0f});
      ASSERT_EQ(olksIIR_32fc_I(x.data(), 1024, st), 0);
      for (Olk8u* p = raw.data(); p < pBuf; ++p) ASSERT_EQ(*p, 0xA5);
      for (Olk8u* p = pBuf + size; p < raw.data() + raw.size(); ++p) ASSERT_EQ(*p, 0xA5) << off << " " << n;
    }
  }
}

TEST(IIRState, ConstructorChecks) {
  const std::vector<Olk32f> t(12, 1.0f);
  const std::vector<Olk32fc> tc(12, Olk32fc{1.0f, 0.0f});
  // Far too small for a state: the Init calls given buf must return their error before writing.
  Olk8u buf[8];
  OlksIIRState_32f* s = nullptr;
  OlksIIRState_32fc* sc = nullptr;
  EXPECT_EQ(olksIIRInitAlloc_32f(nullptr, t.data(), -1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc_32f(&s, nullptr, -1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc_32f(&s, t.data(), -1, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInitAlloc_32fc(&sc, tc.data(), -1, nullptr), olkStatusBadIIROrder);
  // With both a bad order and a null buffer the pointer error comes first; the next call supplies
  // buf and gets the order error.
  EXPECT_EQ(olksIIRInit_32f(&s, t.data(), -1, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInit_32f(&s, t.data(), -1, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit_32fc(&sc, tc.data(), -5, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInitAlloc_BiQuad_32f(&s, nullptr, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInitAlloc_BiQuad_32f(&s, t.data(), 0, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInitAlloc_BiQuad_32fc(&sc, tc.data(), 0, nullptr), olkStatusBadIIROrder);
  EXPECT_EQ(olksIIRInit_BiQuad_32f(&s, t.data(), 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRInit_BiQuad_32fc(&sc, tc.data(), 0, nullptr, buf), olkStatusBadIIROrder);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(sc, nullptr);
}

// Leading feedback tap 0 or NaN, or a section's b0 0 or NaN: -10, the state still stored (and owned).
TEST(IIRState, RejectedTaps) {
  // n is the order when bq is false and the section count when it is true, so taps holds 2(n + 1)
  // or 6n values.
  struct Row { const char* name; std::vector<Olk32f> taps; int n; bool bq; };
  // Each row has one bad tap and is otherwise acceptable. -0.0f compares equal to zero and is
  // rejected like it, and the last row puts its NaN in the second section, so checking the first
  // section alone would miss it.
  const std::vector<Row> rows = {
      {"a0_zero", {1, 2, 0, 1}, 1, false},
      {"a0_nan", {1, 2, kNaN, 1}, 1, false},
      {"a0_minus_zero_order0", {1, -0.0f}, 0, false},
      {"bq_a0_zero", {1, 0, 0, 0, 0, 0}, 1, true},
      {"bq_b0_zero", {0, 1, 0, 1, 0, 0}, 1, true},
      {"bq_b0_nan_second", {1, 0, 0, 1, 0, 0, kNaN, 0, 0, 1, 0, 0}, 2, true},
  };
  for (const auto& r : rows) {
    OlksIIRState_32f* s = nullptr;
    const OlkStatus st = r.bq ? olksIIRInitAlloc_BiQuad_32f(&s, r.taps.data(), r.n, nullptr)
                              : olksIIRInitAlloc_32f(&s, r.taps.data(), r.n, nullptr);
    EXPECT_EQ(st, olkStatusDivideByZero) << r.name;
    // Callers must free the state even after -10, because the constructor has already stored it.
    ASSERT_NE(s, nullptr) << r.name;
    EXPECT_EQ(olksIIRFree_32f(s), 0) << r.name;   // owned: released (ASan reports a leak otherwise)
  }
  // Complex: both parts of a0 must be zero (or NaN) to be rejected.
  struct CRow { const char* name; Olk32fc a0; OlkStatus want; };
  // A NaN part counts as zero here, so (NaN, 0) is rejected, whereas (0, 1) is an ordinary
  // divisor. The -10 is olkStatusDivideByZero.
  for (const CRow& r : {CRow{"zero", {0, 0}, -10}, CRow{"nan_zero", {kNaN, 0}, -10}, CRow{"nan_nan", {kNaN, kNaN}, -10},
                        CRow{"imag_only", {0, 1}, 0}, CRow{"real_only", {2, 0}, 0}}) {
    const std::vector<Olk32fc> t = {{1, 0}, {0.5f, 0}, r.a0, {0.25f, 0}};
    OlksIIRState_32fc* s = nullptr;
    EXPECT_EQ(olksIIRInitAlloc_32fc(&s, t.data(), 1, nullptr), r.want) << r.name;
    ASSERT_NE(s, nullptr);
    // b0 is (1, 0), so a0 alone decides the result, as in the order 1 case.
    const std::vector<Olk32fc> tb = {{1, 0}, {0, 0}, {0, 0}, r.a0, {0, 0}, {0, 0}};
    OlksIIRState_32fc* sb = nullptr;
    EXPECT_EQ(olksIIRInitAlloc_BiQuad_32fc(&sb, tb.data(), 1, nullptr), r.want) << r.name;
    EXPECT_EQ(olksIIRFree_32fc(s), 0);
    EXPECT_EQ(olksIIRFree_32fc(sb), 0);
  }
  // a0 = (0, 1): the filter y = b0 x / i.
  const std::vector<Olk32fc> t = {{2, 0}, {0, 1}};
  OlksIIRState_32fc* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_32fc(&s, t.data(), 0, nullptr), 0);
  Olk32fc y;
  // 2 * 1 / i = -2i, hence (0, -2).
  ASSERT_EQ(olksIIROne_32fc(Olk32fc{1, 0}, &y, s), 0);
  EXPECT_EQ(y.re, 0.0f);
  EXPECT_EQ(y.im, -2.0f);
  olksIIRFree_32fc(s);
}

// A biquad SetTaps that fails at a later section changes nothing: the old filter runs on bit for bit.
TEST(IIRState, FailedBiquadSetTapsKeepsTheFilter) {
  const auto good = stable_biquads_32f(3, 5);
  auto bad = stable_biquads_32f(3, 6);
  // Six taps a section, a0 fourth. Sections 0 and 1 of bad are valid and differ from good, so a
  // setter that stored taps as it checked them would leave those two changed.
  bad[6 * 2 + 3] = 0.0f;   // a0 of the last section
  const auto x = std::vector<Olk32f>(300, 1.0f);
  OlksIIRState_32f *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32f(&a, good.data(), 3, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32f(&b, good.data(), 3, nullptr), 0);
  std::vector<Olk32f> ya(300), yb(300);
  // Filtering 100 samples first leaves values in the delay lines, so the comparison also catches a
  // failed setter that clears or alters them. State a never sees the bad taps and serves as the
  // reference.
  ASSERT_EQ(olksIIR_32f(x.data(), ya.data(), 100, a), 0);
  ASSERT_EQ(olksIIR_32f(x.data(), yb.data(), 100, b), 0);
  EXPECT_EQ(olksIIRSetTaps_32f(bad.data(), b), olkStatusDivideByZero);
  ASSERT_EQ(olksIIR_32f(x.data() + 100, ya.data() + 100, 200, a), 0);
  ASSERT_EQ(olksIIR_32f(x.data() + 100, yb.data() + 100, 200, b), 0);
  EXPECT_EQ(std::memcmp(ya.data(), yb.data(), 300 * sizeof(float)), 0);
  auto badc = stable_biquads_32fc(2, 6);
  badc[6 + 0] = {0, 0};   // b0 of the second section
  const auto goodc = stable_biquads_32fc(2, 5);
  OlksIIRState_32fc *c = nullptr, *e = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32fc(&c, goodc.data(), 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32fc(&e, goodc.data(), 2, nullptr), 0);
  EXPECT_EQ(olksIIRSetTaps_32fc(badc.data(), e), olkStatusDivideByZero);
  std::vector<Olk32fc> xc(50, Olk32fc{1, 2}), yc(50), ye(50);
  olksIIR_32fc(xc.data(), yc.data(), 50, c);
  olksIIR_32fc(xc.data(), ye.data(), 50, e);
  EXPECT_EQ(std::memcmp(yc.data(), ye.data(), sizeof(Olk32fc) * 50), 0);
  // An arbitrary-order SetTaps with a0 = 0 changes nothing either.
  const auto t4 = stable_taps_32f(4, 2);
  auto t4bad = t4;
  // For order 4 the five b taps fill indices 0 to 4, so a0 is at 5.
  t4bad[5] = 0.0f;
  OlksIIRState_32f *f = nullptr, *g = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_32f(&f, t4.data(), 4, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_32f(&g, t4.data(), 4, nullptr), 0);
  EXPECT_EQ(olksIIRSetTaps_32f(t4bad.data(), g), olkStatusDivideByZero);
  olksIIR_32f(x.data(), ya.data(), 300, f);
  olksIIR_32f(x.data(), yb.data(), 300, g);
  EXPECT_EQ(std::memcmp(ya.data(), yb.data(), 300 * sizeof(float)), 0);
  for (auto* p : {a, b, f, g}) olksIIRFree_32f(p);
  olksIIRFree_32fc(c);
  olksIIRFree_32fc(e);
}

TEST(IIRState, AccessorChecks) {
  const auto t = stable_taps_32f(2, 1);
  const auto tc = stable_taps_32fc(2, 1);
  OlksIIRState_32f* s = nullptr;
  OlksIIRState_32fc* sc = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_32f(&s, t.data(), 2, nullptr), 0);
  ASSERT_EQ(olksIIRInitAlloc_32fc(&sc, tc.data(), 2, nullptr), 0);
  // Handles of the wrong kind. The calls must recognise them by the id in the header before they
  // use the rest of the state as their own type.
  auto* s_as_c = reinterpret_cast<OlksIIRState_32fc*>(s);
  auto* sc_as_r = reinterpret_cast<OlksIIRState_32f*>(sc);
  Olk32f d[2];
  Olk32fc dc[2];
  EXPECT_EQ(olksIIRSetTaps_32f(nullptr, s), olkStatusNullPointer);
  EXPECT_EQ(olksIIRSetTaps_32f(t.data(), nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRSetTaps_32f(t.data(), sc_as_r), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetTaps_32fc(tc.data(), s_as_c), olkStatusContextMismatch);
  // Reading needs a destination, so null is an error here; for SetDlyLine a null array is valid
  // and means zeros.
  EXPECT_EQ(olksIIRGetDlyLine_32f(s, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIRGetDlyLine_32f(nullptr, d), olkStatusNullPointer);
  EXPECT_EQ(olksIIRGetDlyLine_32f(sc_as_r, d), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRGetDlyLine_32fc(s_as_c, dc), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetDlyLine_32f(nullptr, d), olkStatusNullPointer);
  // The null array is allowed, so the mismatched kind is what gets reported.
  EXPECT_EQ(olksIIRSetDlyLine_32f(sc_as_r, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRSetDlyLine_32fc(s_as_c, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree_32f(nullptr), olkStatusNullPointer);
  // The refused calls must release nothing: both states are freed by their own functions right
  // after.
  EXPECT_EQ(olksIIRFree_32f(sc_as_r), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree_32fc(s_as_c), olkStatusContextMismatch);
  EXPECT_EQ(olksIIRFree_32f(s), 0);
  EXPECT_EQ(olksIIRFree_32fc(sc), 0);
}

TEST(IIRState, DelayLine) {
  // Given, read back, replaced by zeros with a null pointer; SetTaps keeps it.
  const auto t = stable_taps_32f(3, 4);
  const Olk32f d0[3] = {0.5f, -0.25f, 2.0f};
  OlksIIRState_32f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_32f(&s, t.data(), 3, d0), 0);
  Olk32f d[4] = {9, 9, 9, 9};
  ASSERT_EQ(olksIIRGetDlyLine_32f(s, d), 0);
  EXPECT_EQ(std::memcmp(d, d0, sizeof d0), 0);
  EXPECT_EQ(d[3], 9.0f);   // d[N] is never copied
  // The temporary vector lives until the end of the full expression, so its data outlasts the
  // call.
  ASSERT_EQ(olksIIRSetTaps_32f(stable_taps_32f(3, 8).data(), s), 0);
  ASSERT_EQ(olksIIRGetDlyLine_32f(s, d), 0);
  EXPECT_EQ(std::memcmp(d, d0, sizeof d0), 0);
  ASSERT_EQ(olksIIRSetDlyLine_32f(s, nullptr), 0);
  ASSERT_EQ(olksIIRGetDlyLine_32f(s, d), 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d[k], 0.0f);
  olksIIRFree_32f(s);
  // A null delay line in the constructor is zero: the impulse response starts with b0'.
  OlksIIRState_32fc* sc = nullptr;
  const auto tc = stable_taps_32fc(2, 4);
  ASSERT_EQ(olksIIRInitAlloc_32fc(&sc, tc.data(), 2, nullptr), 0);
  // Filled with ones so that the zeros checked below must have been written by GetDlyLine.
  Olk32fc dc[2] = {{1, 1}, {1, 1}};
  ASSERT_EQ(olksIIRGetDlyLine_32fc(sc, dc), 0);
  for (auto v : dc) { EXPECT_EQ(v.re, 0.0f); EXPECT_EQ(v.im, 0.0f); }
  const Olk32fc dset[2] = {{1, 2}, {3, 4}};
  ASSERT_EQ(olksIIRSetDlyLine_32fc(sc, dset), 0);
  ASSERT_EQ(olksIIRGetDlyLine_32fc(sc, dc), 0);
  EXPECT_EQ(std::memcmp(dc, dset, sizeof dset), 0);
  olksIIRFree_32fc(sc);
  // Order 0: the delay-line functions write nothing.
  const Olk32f t0[2] = {2, 1};
  ASSERT_EQ(olksIIRInitAlloc_32f(&s, t0, 0, nullptr), 0);
  // A sentinel rather than a delay value: order 0 has none, so g must come back as 7.
  Olk32f g[1] = {7};
  EXPECT_EQ(olksIIRGetDlyLine_32f(s, g), 0);
  EXPECT_EQ(g[0], 7.0f);
  EXPECT_EQ(olksIIRSetDlyLine_32f(s, g), 0);
  olksIIRFree_32f(s);
  // A cascade keeps 2 per section.
  const auto tb = stable_biquads_32f(2, 9);
  const Olk32f db[4] = {1, 2, 3, 4};
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32f(&s, tb.data(), 2, db), 0);
  // Two sections give four values; the fifth element shows that nothing is copied past them.
  Olk32f gb[5] = {0, 0, 0, 0, 5};
  ASSERT_EQ(olksIIRGetDlyLine_32f(s, gb), 0);
  EXPECT_EQ(std::memcmp(gb, db, sizeof db), 0);
  EXPECT_EQ(gb[4], 5.0f);
  olksIIRFree_32f(s);
}

// After a null SetDlyLine the cascade's impulse response starts with the product of the sections' b0'.
TEST(IIRState, CascadeImpulseStartsWithProductOfB0) {
  // The sections' b0' are 3/2 and 5/4, so the first output is 1.875. All of these are exact in
  // binary, which allows an equality check.
  const std::vector<Olk32f> t = {3, 1, 0, 2, 0.5f, 0, 5, 0, 1, 4, 0, 0.25f};
  OlksIIRState_32f* s = nullptr;
  ASSERT_EQ(olksIIRInitAlloc_BiQuad_32f(&s, t.data(), 2, nullptr), 0);
  Olk32f y;
  // This sample exists to fill the delay lines; without the reset that follows, its leftovers
  // would add to the next output.
  olksIIROne_32f(1.0f, &y, s);
  ASSERT_EQ(olksIIRSetDlyLine_32f(s, nullptr), 0);
  ASSERT_EQ(olksIIROne_32f(1.0f, &y, s), 0);
  EXPECT_EQ(y, (3.0f / 2.0f) * (5.0f / 4.0f));
  olksIIRFree_32f(s);
}

// Allocation reached through a policy: a failing one gives -9 and stores nothing.
struct FailingAlloc {
  static void* allocate(std::int64_t) noexcept { return nullptr; }
};

TEST(IIRState, FailedAllocation) {
  const auto t = stable_taps_32f(2, 1);
  const auto tc = stable_taps_32fc(2, 1);
  OlksIIRState_32f* s = nullptr;
  OlksIIRState_32fc* sc = nullptr;
  // init_alloc stores the new state through a void**, whatever the state type, so the typed
  // handles are cast once here.
  void** ps = reinterpret_cast<void**>(&s);
  void** psc = reinterpret_cast<void**>(&sc);
  // Typed null delay lines, because a bare nullptr carries no element type for the template.
  const Olk32f* none = nullptr;
  const Olk32fc* none_c = nullptr;
  // The last argument is the kind and has to go with the shape: 1 and 2 are the real forms, 3 and
  // 4 the complex ones.
  EXPECT_EQ((iir::init_alloc<Shape::RealArb, FailingAlloc>(ps, t.data(), 2, none, 1)), olkStatusNotEnoughMemory);
  EXPECT_EQ((iir::init_alloc<Shape::RealBq, FailingAlloc>(ps, t.data(), 1, none, 2)), olkStatusNotEnoughMemory);
  EXPECT_EQ((iir::init_alloc<Shape::CplxArb, FailingAlloc>(psc, tc.data(), 2, none_c, 3)), olkStatusNotEnoughMemory);
  EXPECT_EQ((iir::init_alloc<Shape::CplxBq, FailingAlloc>(psc, tc.data(), 1, none_c, 4)), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(sc, nullptr);
}

// Normalisation and tables: a0 = 4 divides exactly; the block table of order 1 is alpha powers.
TEST(IIRState, NormalisedTapsAndTables) {
  const Olk32f t[4] = {2, 1, 4, -2};   // (2 + z^-1) / (4 - 2 z^-1): b' = 0.5, 0.25, a1' = -0.5
  // Order 1 needs 200 + 16 + 16 + 4096 = 4328 bytes, and the aligned start means no slack is used
  // up.
  alignas(16) Olk8u buf[4400];
  OlksIIRState_32f* s = nullptr;
  ASSERT_EQ(olksIIRInit_32f(&s, t, 1, nullptr, buf), 0);
  auto* h = reinterpret_cast<Header*>(s);
  const float* taps = iir::area(h, h->taps);
  EXPECT_EQ(taps[0], 0.5f);
  EXPECT_EQ(taps[1], 0.25f);
  EXPECT_EQ(taps[2], -0.5f);
  const float* rep = iir::area(h, h->rep);
  // Each feed-forward tap is repeated across four floats: b0' four times, then b1' four times.
  for (int j = 0; j < 4; ++j) { EXPECT_EQ(rep[j], 0.5f); EXPECT_EQ(rep[4 + j], 0.25f); }
  const float* tab = iir::area(h, h->block);
  // With alpha = -a1' = 0.5, the first row holds alpha to alpha^4, the weight of the previous
  // output in the next four. The rows after it weigh the four new feed-forward sums: an input
  // counts 1 in its own output, 0 in earlier ones, and a further factor alpha in each later one.
  const float want[16] = {0.5f, 0.25f, 0.125f, 0.0625f, 1, 0.5f, 0.25f, 0.125f, 0, 1, 0.5f, 0.25f, 0, 0, 1, 0.5f};
  EXPECT_EQ(std::memcmp(tab, want, sizeof want), 0);
  EXPECT_EQ(h->dly_len, 1u);
  // num_bq is 0 because this is not a cascade, work2 is 0 because kind 1 has no second work
  // buffer, and owned is 0 because the memory is the caller's buf.
  EXPECT_EQ(h->num_bq, 0u);
  EXPECT_EQ(h->work2, 0u);
  EXPECT_EQ(h->owned, 0u);
}

}  // namespace
}  // namespace olks::test
