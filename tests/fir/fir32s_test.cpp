// Integer-tap FIR states: normalisation, quantisation, sizes, delay lines, and the integer filtering rule
// (modulo-2^32 sums, exact left shifts, half-to-even right shifts, saturation), through the public header;
// the dot product's SSE2 body against the scalar rule.
#include "fir/fir32s_state.hpp"
#include "harness/harness.hpp"

namespace {

using namespace olks::test;
using olks::fir::FirIntHeader;

// Builds FIR states with 32-bit integer taps on 16-bit samples, drives them through the public
// calls, and compares stored words, status codes and outputs with worked values or a scalar
// reference. A case makes its state with IntState in a caller buffer, or with an InitAlloc call
// paired with a Free, and looks inside through the header cast here. Taps are normalised on entry,
// so int_reference needs the taps and factor read back from the state. Filter calls advance the
// history kept in the state, so comparing two call forms takes two states built alike.
const FirIntHeader* ih(const void* s) { return static_cast<const FirIntHeader*>(s); }

// Owns the buffer that s points into: s is valid while this object lives, and a copy would still
// point into the first object's buffer. There is no release call, because an Init state holds no
// memory of its own.
struct IntState {
  std::vector<Olk8u> buf;
  OlksFIRState32s_16s* s = nullptr;
  // The size call comes first because Init builds the state inside buf. An empty dly becomes a
  // null pointer, which starts the history at zero; otherwise dly must hold as many samples as
  // there are taps, most recent first. EXPECT is used because the ASSERT macros return a void
  // expression, which a constructor does not allow.
  IntState(const std::vector<Olk32s>& h, int factor, const std::vector<Olk16s>& dly = {}) {
    int size = 0;
    EXPECT_EQ(olksFIRGetStateSize32s_16s(static_cast<int>(h.size()), &size), 0);
    buf.resize(size);
    EXPECT_EQ(olksFIRInit32s_16s(&s, h.data(), static_cast<int>(h.size()), factor, dly.empty() ? nullptr : dly.data(), buf.data()), 0);
  }
};

// Copies the 32-bit tap area in storage order, where the caller's last tap comes first. The id
// word is not consulted, so this still works while a test has changed the kind.
std::vector<Olk32s> stored_reversed(const void* s) {
  const auto* h = ih(s);
  const auto* t = olks::fir::area<Olk32s>(h, h->taps);
  return std::vector<Olk32s>(t, t + h->tapsLen);
}

// ---- taps ----------------------------------------------------------------------------------------

TEST(Fir32sTaps, Normalisation) {
  struct Row { std::vector<Olk32s> taps; int factor; std::vector<Olk32s> stored; int want_factor; };
  // Taps are shifted right together until the largest magnitude is at most 32766, and the shift is
  // added to the factor. The shift rounds down: 32767 >> 1 = 16383 and -3 >> 1 = -2. For 65536 one
  // step leaves 32768, still too large, so the shift is 2 and 16384 is stored. INT32_MIN needs 17,
  // since 16 would leave -32768.
  const Row rows[] = {
      {{32766, 1}, 0, {1, 32766}, 0},
      {{32767, 1}, 0, {0, 16383}, 1},
      {{65536}, 0, {16384}, 2},
      {{100000, 3}, 0, {0, 25000}, 2},
      {{-3, 40000}, 0, {20000, -2}, 1},
      {{INT32_MIN}, 0, {-16384}, 17},
      {{100000, 3}, 5, {0, 25000}, 7},
      {{1}, INT32_MAX, {1}, INT32_MAX},  // shift + factor in 64 bits, clamped
      {{65536}, INT32_MAX, {16384}, INT32_MAX},
  };
  for (const Row& r : rows) {
    IntState st(r.taps, r.factor);
    EXPECT_EQ(stored_reversed(st.s), r.stored);
    EXPECT_EQ(ih(st.s)->tapsFactor, r.want_factor);
    // GetTaps undoes the storage order but not the shift: {100000, 3} comes back as {25000, 0}
    // with factor 2, so small taps can be lost for good.
    std::vector<Olk32s> back(r.taps.size());
    int f = 0;
    ASSERT_EQ(olksFIRGetTaps32s_16s(st.s, back.data(), &f), 0);
    EXPECT_EQ(std::vector<Olk32s>(r.stored.rbegin(), r.stored.rend()), back);
    EXPECT_EQ(f, r.want_factor);
  }
}

TEST(Fir32sTaps, ComplexTable) {
  const Olk32sc h[2] = {{1, 2}, {3, 4}};
  int size = 0;
  ASSERT_EQ(olksFIRGetStateSize32sc_16sc(2, &size), 0);
  std::vector<Olk8u> buf(size);
  OlksFIRState32sc_16sc* s = nullptr;
  ASSERT_EQ(olksFIRInit32sc_16sc(&s, h, 2, 0, nullptr, buf.data()), 0);
  const auto* t16 = olks::fir::area<Olk16s>(ih(s), ih(s)->taps16);
  // The table holds two runs for a plain dot product over interleaved re, im samples, last tap
  // first. The run (re, -im) gives the real part and the run (im, re) the imaginary part: tap 3+4i
  // becomes 3, -4 in the first run and 4, 3 in the second.
  EXPECT_EQ(std::vector<Olk16s>(t16, t16 + 8), (std::vector<Olk16s>{3, -4, 1, -2, 4, 3, 2, 1}));
  EXPECT_EQ(ih(s)->headLen, 10);
}

TEST(Fir32sTaps, Quantiser) {
  struct Row { std::vector<float> v; int factor; std::vector<Olk32s> q; };
  // The factor is the smallest exponent that keeps the largest rounded magnitude within 32767, and
  // v is about q * 2^factor. For 1.0 the scale 2^14 gives 16384, while 2^15 would give 32768.
  // Halves round away from zero, so 0.5 gives 1 and 2.5 gives 3, unlike the half-to-even rule of
  // the filter output. 32767.5 does not fit at factor 0, and at factor 1 it is 16383.75, stored as
  // 16384.
  const Row rows[] = {
      {{1.0f, -0.5f, 0.25f}, -14, {16384, -8192, 4096}},
      {{100000.0f}, 2, {25000}},
      {{32767.0f, 0.5f, -0.5f, 2.5f}, 0, {32767, 1, -1, 3}},
      {{1.5f}, -14, {24576}},
      {{-1.5f}, -14, {-24576}},
      {{65534.0f, 1.0f}, 1, {32767, 1}},
      {{65534.0f, -1.0f}, 1, {32767, -1}},
      {{32767.5f}, 1, {16384}},
      {{0.0f, -0.0f}, 0, {0, 0}},
      {{-0.0f}, 0, {0}},
      {{1e-40f}, -147, {17841}},  // 71362 * 2^-149: the scale 2^147 stays exact in double, 17840.5 -> 17841
      {{0x1p-149f, 0.0f}, -163, {16384, 0}},
  };
  for (const Row& r : rows) {
    std::vector<Olk32s> q(r.v.size());
    EXPECT_EQ(olks::fir::ownsFIRQuantTaps_32f32s(r.v.data(), q.data(), static_cast<int>(r.v.size())), r.factor) << r.v[0];
    EXPECT_EQ(q, r.q) << r.v[0];
  }
}

TEST(Fir32sTaps, SingleTapsRoundTripAndRefusals) {
  OlksFIRState32s_16s* s = nullptr;
  const float h[3] = {1.0f, -0.5f, 0.25f};
  ASSERT_EQ(olksFIRInitAlloc32s_16s32f(&s, h, 3, nullptr), 0);
  EXPECT_EQ(ih(s)->tapsFactor, -14);
  float back[3];
  ASSERT_EQ(olksFIRGetTaps32s_16s32f(s, back), 0);
  EXPECT_EQ(std::vector<float>(back, back + 3), std::vector<float>(h, h + 3));
  // The new taps need another factor: 100 * 2^8 = 25600 fits and 2^9 would not, so 3 is held as
  // 768 and every value still returns exactly.
  const float h2[3] = {3.0f, 0.0f, -100.0f};
  ASSERT_EQ(olksFIRSetTaps32s_16s32f(h2, s), 0);
  ASSERT_EQ(olksFIRGetTaps32s_16s32f(s, back), 0);
  EXPECT_EQ(std::vector<float>(back, back + 3), std::vector<float>(h2, h2 + 3));
  // NaN and infinities: -5, the state unchanged; constructors store nothing.
  const std::vector<Olk32s> before = stored_reversed(s);
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    // The bad value sits in the middle, so a check of the first tap alone would miss it.
    const float hb[3] = {1.0f, bad, 2.0f};
    EXPECT_EQ(olksFIRSetTaps32s_16s32f(hb, s), olkStatusBadArgument);
    EXPECT_EQ(stored_reversed(s), before);
    // A non-null marker tells an untouched pointer from one that was set to null. It must never be
    // dereferenced or freed.
    OlksFIRState32s_16s* t = reinterpret_cast<OlksFIRState32s_16s*>(0x1);
    EXPECT_EQ(olksFIRInitAlloc32s_16s32f(&t, hb, 3, nullptr), olkStatusBadArgument);
    EXPECT_EQ(t, reinterpret_cast<OlksFIRState32s_16s*>(0x1));
  }
  EXPECT_EQ(olksFIRFree32s_16s(s), 0);
  // Factors outside -126 ... 127: the stored tap times 2^factor rounded once.
  IntState big({3}, 200), small({3}, -140), tiny({3}, -200), edge({1}, -127);
  // 3 * 2^200 overflows to infinity and 3 * 2^-200 underflows to zero, while 3 * 2^-140 and 2^-127
  // are subnormal floats that are exactly representable. The last two would be lost if subnormal
  // results were flushed.
  float v;
  olksFIRGetTaps32s_16s32f(big.s, &v);
  EXPECT_EQ(v, std::numeric_limits<float>::infinity());
  olksFIRGetTaps32s_16s32f(small.s, &v);
  EXPECT_EQ(v, std::ldexp(3.0f, -140));
  olksFIRGetTaps32s_16s32f(tiny.s, &v);
  EXPECT_EQ(v, 0.0f);
  olksFIRGetTaps32s_16s32f(edge.s, &v);
  EXPECT_EQ(v, 0x1p-127f);
  // Complex quantised taps share one factor from the largest part.
  const Olk32fc hc[2] = {{0.5f, -2.0f}, {1.0f, 0.0f}};
  OlksFIRState32sc_16sc* cs = nullptr;
  ASSERT_EQ(olksFIRInitAlloc32sc_16sc32fc(&cs, hc, 2, nullptr), 0);
  // The largest part is 2.0, and 2.0 * 2^13 = 16384, so the factor is -13 and 0.5 is held as 4096.
  EXPECT_EQ(ih(cs)->tapsFactor, -13);
  Olk32fc cb[2];
  ASSERT_EQ(olksFIRGetTaps32sc_16sc32fc(cs, cb), 0);
  EXPECT_TRUE(same_bits(cb[0], hc[0]) && same_bits(cb[1], hc[1]));
  EXPECT_EQ(olksFIRFree32sc_16sc(cs), 0);
}

// ---- sizes, checks, delay lines -------------------------------------------------------------------

TEST(Fir32sState, SizesAndInitAlignment) {
  struct Row { int n, real, cplx; };
  // Size depends on the tap count and on real or complex taps, not on whether the caller passes
  // integer or floating taps, so each pair of size calls must agree.
  for (const Row r : {Row{1, 16528, 16544}, Row{4, 16560, 16640}, Row{10, 16688, 16864}, Row{100, 18288, 20096}}) {
    int a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(olksFIRGetStateSize32s_16s(r.n, &a), 0);
    ASSERT_EQ(olksFIRGetStateSize32s_16s32f(r.n, &b), 0);
    ASSERT_EQ(olksFIRGetStateSize32sc_16sc(r.n, &c), 0);
    ASSERT_EQ(olksFIRGetStateSize32sc_16sc32fc(r.n, &d), 0);
    EXPECT_EQ(a, r.real); EXPECT_EQ(b, r.real); EXPECT_EQ(c, r.cplx); EXPECT_EQ(d, r.cplx);
  }
  // A marker: none of the refused size calls below may write the output, which is checked once
  // after them. The rows above grow by about 18 bytes per real tap and 36 per complex tap, so
  // 200000000 and 100000000 taps would both need about 3.6e9 bytes, more than an int can report.
  int size = -1;
  EXPECT_EQ(olksFIRGetStateSize32s_16s(0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRGetStateSize32s_16s(0, &size), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRGetStateSize32s_16s(200000000, &size), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRGetStateSize32sc_16sc(100000000, &size), olkStatusNotEnoughMemory);
  EXPECT_EQ(size, -1);
  const Olk32s h[3] = {1, 2, 3};
  OlksFIRState32s_16s* s = nullptr;
  // The taps array has three entries and this buffer 16 bytes, so the refusal of 200000000 taps
  // has to come before any tap is read or any state byte is written.
  Olk8u small[16];
  EXPECT_EQ(olksFIRInitAlloc32s_16s(&s, h, 200000000, 0, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRInit32s_16s(&s, h, 200000000, 0, nullptr, small), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRInitAlloc32s_16s(nullptr, h, 3, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRInitAlloc32s_16s(&s, nullptr, 0, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRInitAlloc32s_16s(&s, h, 0, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRInit32s_16s(&s, h, 3, 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(s, nullptr);
  // Init at an address 1 above a multiple of 16 starts 15 bytes in and stays inside the buffer.
  ASSERT_EQ(olksFIRGetStateSize32s_16s(3, &size), 0);
  Guarded<Olk8u> buf(static_cast<std::size_t>(size), 1);
  ASSERT_EQ(olksFIRInit32s_16s(&s, h, 3, 0, nullptr, buf.data()), 0);
  EXPECT_EQ(reinterpret_cast<Olk8u*>(s), buf.data() + 15);
  std::vector<Olk16s> x(9000, 7);
  // The long in-place call makes the state work in its own memory before the guard bytes are
  // checked, so the intact check has to stay last.
  ASSERT_EQ(olksFIR32s_16s_ISfs(x.data(), 9000, s, 0), 0);
  EXPECT_EQ(olksFIRFree32s_16s(s), 0);
  EXPECT_TRUE(buf.intact());
}

TEST(Fir32sState, KindsAndDelayLine) {
  IntState st({1, 2, 3}, 0, {10, 20, 30});
  Olk16s d[3];
  ASSERT_EQ(olksFIRGetDlyLine32s_16s(st.s, d), 0);
  EXPECT_EQ(std::vector<Olk16s>(d, d + 3), (std::vector<Olk16s>{10, 20, 30}));
  // A null line is a valid argument here and means a history of zeros.
  ASSERT_EQ(olksFIRSetDlyLine32s_16s(st.s, nullptr), 0);
  ASSERT_EQ(olksFIRGetDlyLine32s_16s(st.s, d), 0);
  EXPECT_EQ(std::vector<Olk16s>(d, d + 3), (std::vector<Olk16s>{0, 0, 0}));
  const Olk16s line[3] = {-1, 5, 32767};
  ASSERT_EQ(olksFIRSetDlyLine32s_16s(st.s, line), 0);
  ASSERT_EQ(olksFIRGetDlyLine32s_16s(st.s, d), 0);
  EXPECT_EQ(std::vector<Olk16s>(d, d + 3), std::vector<Olk16s>(line, line + 3));
  // Another kind: -17 everywhere, lengths and pointers first.
  auto* raw = const_cast<FirIntHeader*>(ih(st.s));
  Olk16s y = 99;
  // Overwriting the id in place makes the state look like another kind while its layout stays the
  // same. It must be put back to kFI09 before the final Free, which would otherwise be refused.
  raw->id = olks::fir::kFI01;
  EXPECT_EQ(olksFIR32s_16s_Sfs(d, &y, 1, st.s, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksFIR32s_16s_Sfs(d, &y, 0, st.s, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksFIR32s_16s_Sfs(nullptr, &y, 1, st.s, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFIR32s_16s_ISfs(d, 1, st.s, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksFIROne32s_16s_Sfs(1, &y, st.s, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRFree32s_16s(st.s), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRGetDlyLine32s_16s(st.s, d), olkStatusContextMismatch);
  // The temporary vector lives until the end of the full expression, so its data pointer is valid
  // during the call.
  EXPECT_EQ(olksFIRSetTaps32s_16s(stored_reversed(st.s).data(), st.s, 0), olkStatusContextMismatch);
  raw->id = olks::fir::kFI11;
  EXPECT_EQ(olksFIROne32s_16s_Sfs(1, &y, st.s, 0), olkStatusContextMismatch);
  EXPECT_EQ(y, 99);
  raw->id = olks::fir::kFI09;
  EXPECT_EQ(olksFIROne32s_16s_Sfs(1, nullptr, st.s, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFIRFree32s_16s(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRFree32s_16s(st.s), 0);  // Init state: nothing released
}

// ---- filtering ------------------------------------------------------------------------------------

TEST(Fir32sFilter, WorkedExample) {
  // The first output is 1*1 + 2*10 + 3*20 = 81 and the second 1*2 + 2*1 + 3*10 = 34. The third
  // history sample, 30, takes no part: with three taps the newest input and two older ones fill
  // the window.
  IntState st({1, 2, 3}, 0, {10, 20, 30});
  const Olk16s x[2] = {1, 2};
  Olk16s y[2];
  ASSERT_EQ(olksFIR32s_16s_Sfs(x, y, 2, st.s, 0), 0);
  EXPECT_EQ(y[0], 81);
  EXPECT_EQ(y[1], 34);
  Olk16s d[3];
  ASSERT_EQ(olksFIRGetDlyLine32s_16s(st.s, d), 0);
  EXPECT_EQ(std::vector<Olk16s>(d, d + 3), (std::vector<Olk16s>{2, 1, 10}));
}

// One tap of 1 with factor f: the output is the input scaled by 2^(f - scaleFactor).
Olk16s scaled(Olk16s x, int factor, int sf) {
  // A tap of 1 is far below the normalisation limit, so the state keeps the factor as given.
  IntState st({1}, factor);
  Olk16s y = 0;
  EXPECT_EQ(olksFIR32s_16s_Sfs(&x, &y, 1, st.s, sf), 0);
  return y;
}

TEST(Fir32sFilter, ScalingRows) {
  struct Row { Olk16s x; int factor, sf; Olk16s want; };
  // Halves go to the even neighbour: 3/2 = 1.5 gives 2 and 5/2 = 2.5 also gives 2. In the last row
  // factor - sf is 2^32 - 1, which would wrap to -1 in 32 bits and give 8192 instead of the
  // saturated 32767.
  const Row rows[] = {
      {1, -1, 0, 0}, {3, -1, 0, 2}, {5, -1, 0, 2}, {-1, -1, 0, 0}, {-3, -1, 0, -2}, {-5, -1, 0, -2},
      {5, -2, 0, 1}, {6, -2, 0, 2}, {7, -2, 0, 2}, {-5, -2, 0, -1}, {-7, -2, 0, -2},
      {10000, 2, 0, 32767}, {-10000, 0, -2, -32768}, {123, 4, 4, 123},
      {0, 0, 32, 0}, {0, 0, 40, 0}, {5, 0, 32, 0}, {-5, 0, 40, 0},  // right shifts limited to 31
      {0, 0, -32, 0}, {1, 0, -32, 32767}, {-1, 0, -40, -32768},       // left shifts limited to 31
      {16384, INT32_MAX, INT32_MIN, 32767},                            // n formed in 64 bits
  };
  for (const Row& r : rows) EXPECT_EQ(scaled(r.x, r.factor, r.sf), r.want) << r.x << " " << r.factor << " " << r.sf;
}

TEST(Fir32sFilter, WrapAndNearTopRows) {
  // Three taps 32766 on -32768 throughout: the sum wraps to 1073938432, saturated to 32767.
  IntState wrap({32766, 32766, 32766}, 0, {-32768, -32768, -32768});
  // Input and history are the same value, so each output sees the same window. The true sum is
  // -3221028864; adding 2^32 gives the positive 1073938432, hence the upper limit and not the
  // lower one.
  std::vector<Olk16s> x(5, -32768), y(5);
  ASSERT_EQ(olksFIR32s_16s_Sfs(x.data(), y.data(), 5, wrap.s, 0), 0);
  EXPECT_EQ(y, std::vector<Olk16s>(5, 32767));
  // A sum of 2147287044 shifted right by 31: the rounding offset in 64 bits gives 1.
  IntState top({32766, 32766}, 0, {32767, 32767});
  Olk16s in = 32767, out = 0;
  ASSERT_EQ(olksFIR32s_16s_Sfs(&in, &out, 1, top.s, 31), 0);
  EXPECT_EQ(out, 1);
  // The input equals the history, so the sum stays 2147287044 from call to call: divided by 2^30
  // it is just under 2. Doubled for the next check it would wrap to a negative 32-bit value and
  // saturate at the wrong end.
  ASSERT_EQ(olksFIROne32s_16s_Sfs(in, &out, top.s, 30), 0);
  EXPECT_EQ(out, 2);
  // Left shift of a large sum saturates instead of wrapping.
  ASSERT_EQ(olksFIROne32s_16s_Sfs(in, &out, top.s, -1), 0);
  EXPECT_EQ(out, 32767);
}

TEST(Fir32sFilter, ComplexOneTap) {
  const Olk32sc h[1] = {{1, 1}};
  OlksFIRState32sc_16sc* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc32sc_16sc(&s, h, 1, 0, nullptr), 0);
  // (1+i)(1+i) = 2i, and below (1+i)(3-2i) = 5+i. With one tap the history has no influence.
  const Olk16sc x{1, 1};
  Olk16sc y{9, 9};
  ASSERT_EQ(olksFIR32sc_16sc_Sfs(&x, &y, 1, s, 0), 0);
  EXPECT_EQ(y.re, 0);
  EXPECT_EQ(y.im, 2);
  ASSERT_EQ(olksFIROne32sc_16sc_Sfs(Olk16sc{3, -2}, &y, s, 0), 0);
  EXPECT_EQ(y.re, 5);
  EXPECT_EQ(y.im, 1);
  olksFIRFree32sc_16sc(s);
}

// Reference of the rule for real data: modulo sums, then the scaling.
std::vector<Olk16s> int_reference(const std::vector<Olk32s>& stored_caller_order, int factor, const std::vector<Olk16s>& dly,
                                  const std::vector<Olk16s>& x, int sf) {
  const std::size_t n = stored_caller_order.size();
  // The sequence runs from oldest to newest, so x[j] sits at index n + j. The delay line must have
  // n entries; its oldest one, at index 0, is never reached, because the last tap reads index j +
  // 1.
  std::vector<Olk16s> seq(dly.rbegin(), dly.rend());
  seq.insert(seq.end(), x.begin(), x.end());
  std::vector<Olk16s> y(x.size());
  for (std::size_t j = 0; j < x.size(); ++j) {
    std::uint32_t r = 0;
    // A normalised tap times a 16-bit sample is at most 32766 * 32768 and fits in an int, which
    // raw caller taps would not ensure. The sum is unsigned because its wrap modulo 2^32 is then
    // defined.
    for (std::size_t m = 0; m < n; ++m) r += static_cast<std::uint32_t>(stored_caller_order[m] * seq[n + j - m]);
    y[j] = olks::fir::scale_sum(r, olks::fir::scale_count(factor, sf));
  }
  return y;
}

TEST(Fir32sFilter, BlocksSamplesAndSplitsAgree) {
  for (int n : {1, 3, 5, 8, 17, 40}) {
    const auto taps = random_vec<Olk32s>(n, n, false);
    const auto dly = random_vec<Olk16s>(n, n + 1, false);
    const auto x = random_vec<Olk16s>(2500, n + 2, false);
    IntState whole(taps, 3, dly);
    std::vector<Olk32s> caller(n);
    int f = 0;
    // The factor read back is 3 plus the normalisation shift, so the reference must use f and not
    // 3.
    olksFIRGetTaps32s_16s(whole.s, caller.data(), &f);
    const auto want = int_reference(caller, f, dly, x, 5);
    std::vector<Olk16s> y(x.size());
    ASSERT_EQ(olksFIR32s_16s_Sfs(x.data(), y.data(), 2500, whole.s, 5), 0);
    ASSERT_EQ(y, want) << n;
    // Splits of 1, 3, 1000 and single samples.
    IntState parts(taps, 3, dly);
    std::vector<Olk16s> z(x.size());
    int at = 0;
    const int pattern[] = {1, 3, 1000};
    for (int k = 0; at < 2500; ++k) {
      // The two cycles of 3 and 4 mix the forms: step 3 sends one single sample and step 7 sends
      // three, and step 8 takes the last 488 samples. Each step relies on the history left by the
      // one before.
      const int l = std::min(pattern[k % 3], 2500 - at);
      if (k % 4 == 3) {
        for (int i = 0; i < l; ++i) ASSERT_EQ(olksFIROne32s_16s_Sfs(x[at + i], &z[at + i], parts.s, 5), 0);
      } else {
        ASSERT_EQ(olksFIR32s_16s_Sfs(x.data() + at, z.data() + at, l, parts.s, 5), 0);
      }
      at += l;
    }
    EXPECT_EQ(z, want) << n;
    std::vector<Olk16s> da(n), db(n);
    olksFIRGetDlyLine32s_16s(whole.s, da.data());
    olksFIRGetDlyLine32s_16s(parts.s, db.data());
    EXPECT_EQ(da, db);
    // In place.
    IntState inplace(taps, 3, dly);
    std::vector<Olk16s> io = x;
    ASSERT_EQ(olksFIR32s_16s_ISfs(io.data(), 2500, inplace.s, 5), 0);
    EXPECT_EQ(io, want);
  }
}

TEST(Fir32sFilter, ShortBlocksAndInPlaceTenThousand) {
  // numIters < N: the new delay line is the old one shifted, the inputs newest.
  IntState st({1, 1, 1, 1, 1}, 0, {1, 2, 3, 4, 5});
  const Olk16s x[2] = {7, 8};
  // With taps of 1 an output is the sum of its window, so 17 and 21 show directly which samples
  // were used. The two oldest history entries, 4 and 5, then drop out.
  Olk16s y[2];
  ASSERT_EQ(olksFIR32s_16s_Sfs(x, y, 2, st.s, 0), 0);
  EXPECT_EQ(y[0], 7 + 1 + 2 + 3 + 4);
  EXPECT_EQ(y[1], 8 + 7 + 1 + 2 + 3);
  Olk16s d[5];
  olksFIRGetDlyLine32s_16s(st.s, d);
  EXPECT_EQ(std::vector<Olk16s>(d, d + 5), (std::vector<Olk16s>{8, 7, 1, 2, 3}));
  for (int len : {7, 100}) {
    const auto taps = random_vec<Olk32s>(5, len, false);
    const auto xs = random_vec<Olk16s>(len, 3, false);
    IntState a(taps, 0);
    std::vector<Olk32s> caller(5);
    int f = 0;
    olksFIRGetTaps32s_16s(a.s, caller.data(), &f);
    std::vector<Olk16s> ys(len);
    ASSERT_EQ(olksFIR32s_16s_Sfs(xs.data(), ys.data(), len, a.s, 2), 0);
    EXPECT_EQ(ys, int_reference(caller, f, std::vector<Olk16s>(5, 0), xs, 2));
  }
  const auto taps = random_vec<Olk32s>(9, 1, false);
  const auto xs = random_vec<Olk16s>(10000, 2, false);
  IntState a(taps, 0), b(taps, 0);
  std::vector<Olk16s> out(10000), io = xs;
  ASSERT_EQ(olksFIR32s_16s_Sfs(xs.data(), out.data(), 10000, a.s, 1), 0);
  ASSERT_EQ(olksFIR32s_16s_ISfs(io.data(), 10000, b.s, 1), 0);
  EXPECT_EQ(out, io);
}

TEST(Fir32sFilter, ComplexBlocksAgreeWithSingleSamples) {
  const auto taps = random_vec<Olk32sc>(6, 1, false);
  const auto x = random_vec<Olk16sc>(300, 2, false);
  OlksFIRState32sc_16sc *a = nullptr, *b = nullptr;
  ASSERT_EQ(olksFIRInitAlloc32sc_16sc(&a, taps.data(), 6, 0, nullptr), 0);
  ASSERT_EQ(olksFIRInitAlloc32sc_16sc(&b, taps.data(), 6, 0, nullptr), 0);
  std::vector<Olk16sc> ya(300), yb(300);
  ASSERT_EQ(olksFIR32sc_16sc_Sfs(x.data(), ya.data(), 300, a, -3), 0);
  for (int k = 0; k < 300; ++k) ASSERT_EQ(olksFIROne32sc_16sc_Sfs(x[k], &yb[k], b, -3), 0);
  EXPECT_TRUE(vectors_match(ya, yb));
  std::vector<Olk16sc> io = x;
  ASSERT_EQ(olksFIR32sc_16sc_ISfs(io.data(), 300, a, -3), 0);  // continues from the history
  std::vector<Olk16sc> yc(300);
  // State b got here by single samples and a by a block, so equal outputs also show that both
  // routes left the same history.
  ASSERT_EQ(olksFIR32sc_16sc_Sfs(x.data(), yc.data(), 300, b, -3), 0);
  EXPECT_TRUE(vectors_match(yc, io));
  olksFIRFree32sc_16sc(a);
  olksFIRFree32sc_16sc(b);
}

TEST(Fir32sPaths, DotProductSimdMatchesScalar) {
  for (std::size_t n : standard_lengths()) {
    // One extra element leaves room for the start offset of 1, which moves both pointers by two
    // bytes, so that at most one of the two starts can be 16-byte aligned. Integer sums make exact
    // equality the right check.
    const auto t = random_vec<Olk16s>(n + 1, n, true), w = random_vec<Olk16s>(n + 1, n + 7, true);
    for (std::size_t o : {0u, 1u}) {
      const auto s = olks::fir::dot16<Path::Scalar>(t.data() + o, w.data() + o, static_cast<std::int64_t>(n));
      const auto v = olks::fir::dot16<Path::Simd>(t.data() + o, w.data() + o, static_cast<std::int64_t>(n));
      ASSERT_EQ(s, v) << n;
    }
  }
}

}  // namespace
