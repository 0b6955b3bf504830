// Multi-rate integer LMS: a worked example (two taps, delay 3), the hi(tap) and step rules, the conjugate update,
// wrap-around against a model in exact integers reduced modulo 2^32, check orders with nothing changed,
// allocation failure at each of the three blocks (no leak under ASan), and both paths of the kernels.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "adaptive/lmsmr_kernels.hpp"
#include "adaptive/lmsmr_state.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

// Exact integer arithmetic, then the low 32 bits as a signed value.
std::int32_t low32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v & 0xFFFFFFFFll)); }
// Floor of t / 65536, which is the signed high half of a 32-bit tap. Plain division rounds toward
// zero, so a negative t is negated, rounded up and negated back: t = -1 gives -((1 + 65535) /
// 65536) = -1, not 0. The widening to 64 bits has to come before the negation, because -INT32_MIN
// does not fit in 32 bits.
std::int64_t hi(std::int32_t t) { return t >= 0 ? t / 65536 : -((-static_cast<std::int64_t>(t) + 65535) / 65536); }

// The filter in the caller's terms: a history x(n), x(n-1), ... and taps h(0 ... L-1).
struct MrModel {
  int l, s, u;
  std::int32_t mu;
  std::vector<std::int32_t> h, hi_im;   // real kind uses h; complex keeps imaginary parts in hi_im
  std::vector<std::int64_t> xr, xi;     // newest first, D samples
  // mu * err / 2^15 with a half added for rounding, wrapped to 32 bits after the product and again
  // after the addition. An overflow therefore changes the result before the shift: mu = INT32_MIN
  // with err = -1 gives 2^31, which wraps to -2^31 and ends as -65536. The shift rounds negative
  // values down.
  std::int64_t step(std::int32_t err) const { return low32(low32(static_cast<std::int64_t>(mu) * err) + 16384ll) >> 15; }
};

// Two taps spaced S = 3 samples apart with an update delay U = 1 need a history of D = 2 * 3 + 1 =
// 7 samples. The output reads lags 0 and 3, while the update reads lags 1 and 4, so each tap
// learns from a sample one step older than the one it weighs.
TEST(LmsMrValues, DocumentedExample) {
  // Only the high half of a tap weighs a sample, so 3 << 16 stands for a weight of exactly 3; the
  // low half collects the small update steps.
  const Olk32s taps[2] = {3 << 16, -2 << 16};  // h0, h1
  OlksFIRLMSMRState32s_16s* st = nullptr;
  ASSERT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, taps, 2, nullptr, 0, 3, 1, 16384), 0);
  Olk16s x[11];
  // Eleven samples go through a line of seven, so the write index wraps and the oldest four are
  // overwritten before the first output.
  for (int n = 0; n < 11; ++n) {
    x[n] = static_cast<Olk16s>(100 + n * n);
    ASSERT_EQ(olksFIRLMSMRPutVal32s_16s(x[n], st), 0);
  }
  Olk32s y = 0;
  ASSERT_EQ(olksFIRLMSMROne32s_16s(&y, st), 0);
  // With x[n] = 100 + n * n this is 3 * 200 - 2 * 149 = 302.
  EXPECT_EQ(y, 3 * x[10] - 2 * x[7]);
  ASSERT_EQ(olksFIRLMSMRUpdateTaps32s_16s(1, st), 0);  // s = (16384 + 16384) >> 15 = 1
  Olk32s back[2];
  ASSERT_EQ(olksFIRLMSMRGetTaps32s_16s(st, back), 0);
  // The step s is 1, so each tap grows by exactly its delayed sample: x[9] = 181 for h0 and x[6] =
  // 136 for h1.
  EXPECT_EQ(back[0], (3 << 16) + x[9]);
  EXPECT_EQ(back[1], (-2 << 16) + x[6]);
  Olk32s* stored = nullptr;
  ASSERT_EQ(olksFIRLMSMRGetTapsPointer32s_16s(st, &stored), 0);
  // The pointer gives the taps in their stored order, which is the reverse of the order in which
  // they are set and read back. A caller that works through the pointer has to index from the
  // other end.
  EXPECT_EQ(stored[0], back[1]);
  EXPECT_EQ(stored[1], back[0]);
  // D = 7: offsets 0 ... 7 read (I + U + S - 1 + index) mod D; 8 and -1 are refused.
  int idx = -1;
  Olk16s line[7], v = 0;
  ASSERT_EQ(olksFIRLMSMRGetDlyLine32s_16s(st, line, &idx), 0);
  // The index started at 0 and moves up by one for each sample, modulo D, so eleven puts leave it
  // at 11 mod 7 = 4.
  EXPECT_EQ(idx, 4);
  // The accepted offsets include D itself. Here the base 4 + 1 + 3 - 1 is 7, so offset 0 and
  // offset 7 both read line[0].
  for (int k = 0; k <= 7; ++k) {
    ASSERT_EQ(olksFIRLMSMRGetDlyVal32s_16s(st, &v, k), 0);
    EXPECT_EQ(v, line[(4 + 1 + 3 - 1 + k) % 7]) << k;
  }
  // A recognisable value in the output shows that a refused offset writes nothing.
  v = 77;
  EXPECT_EQ(olksFIRLMSMRGetDlyVal32s_16s(st, &v, 8), olkStatusBadArgument);
  EXPECT_EQ(olksFIRLMSMRGetDlyVal32s_16s(st, &v, -1), olkStatusBadArgument);
  EXPECT_EQ(v, 77);
  EXPECT_EQ(olksFIRLMSMRFree32s_16s(st), 0);
}

TEST(LmsMrValues, TapHighHalfAndStep) {
  // The high half rounds down for negative taps: -1 weighs as -1 although it is almost zero, while
  // 65535 weighs as 0. INT32_MIN gives the lowest weight there is, -32768.
  for (auto [tap, want] : {std::pair<Olk32s, int>{65536, 1}, {65535, 0}, {-1, -1}, {INT32_MIN, -32768}}) {
    OlksFIRLMSMRState32s_16s* st = nullptr;
    ASSERT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, &tap, 1, nullptr, 0, 1, 0, 0), 0);
    Olk32s y = 0;
    ASSERT_EQ(olksFIRLMSMROneVal32s_16s(-1234, &y, st), 0);
    EXPECT_EQ(y, want * -1234) << tap;
    EXPECT_EQ(olksFIRLMSMRFree32s_16s(st), 0);
  }
  struct Row { Olk32s mu, err, s; };
  // The rows cover the half being added (16384 gives 1, but -16384 gives 0), steps outside the
  // 16-bit range (40000), a product just above a whole step (32767 * 32767 gives 32766), and a
  // product of 2^31 that wraps negative and gives -65536.
  for (const Row& r : {Row{16384, 1, 1}, Row{16384, -1, 0}, Row{32768, 40000, 40000}, Row{32768, -32768, -32768},
                       Row{32767, 32767, 32766}, Row{INT32_MIN, -1, -65536}}) {
    const Olk32s zero = 0;
    OlksFIRLMSMRState32s_16s* st = nullptr;
    ASSERT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, &zero, 1, nullptr, 0, 1, 0, r.mu), 0);
    // With U = 0 the update uses the newest sample, and the tap starts at zero, so the tap read
    // back is simply 3 * s.
    ASSERT_EQ(olksFIRLMSMRPutVal32s_16s(3, st), 0);
    ASSERT_EQ(olksFIRLMSMRUpdateTaps32s_16s(r.err, st), 0);
    Olk32s t = 0;
    ASSERT_EQ(olksFIRLMSMRGetTaps32s_16s(st, &t), 0);
    EXPECT_EQ(t, low32(3ll * r.s)) << r.mu << " " << r.err;
    // The helper is checked on its own as well, so a failure can be traced either to the step or
    // to the tap update.
    EXPECT_EQ(adaptive::mr_step(r.mu, r.err), r.s);
    EXPECT_EQ(olksFIRLMSMRFree32s_16s(st), 0);
  }
}

// The output is the plain complex product, (5 - 3i)(7 - 11i) = 2 - 76i. The update instead adds
// conj(x) * s: (7 + 11i)(2 - 9i) = 113 - 41i. Without the conjugate the signs of the two products
// with x.im would be the other way round.
TEST(LmsMrValues, ComplexProductsAndConjugateUpdate) {
  const Olk32sc tap{5 << 16, -3 << 16};
  OlksFIRLMSMRState32sc_16sc* st = nullptr;
  ASSERT_EQ(olksFIRLMSMRInitAlloc32sc_16sc(&st, &tap, 1, nullptr, 0, 1, 0, 32768), 0);
  const Olk16sc x{7, -11};
  Olk32sc y{};
  ASSERT_EQ(olksFIRLMSMROneVal32sc_16sc(x, &y, st), 0);
  EXPECT_EQ(y.re, 5 * 7 - (-3) * (-11));
  EXPECT_EQ(y.im, 5 * (-11) + (-3) * 7);
  ASSERT_EQ(olksFIRLMSMRUpdateTaps32sc_16sc(Olk32sc{2, -9}, st), 0);  // s = (2, -9) with mu = 32768
  Olk32sc t{};
  ASSERT_EQ(olksFIRLMSMRGetTaps32sc_16sc(st, &t), 0);
  EXPECT_EQ(t.re, (5 << 16) + (7 * 2 + (-11) * (-9)));
  EXPECT_EQ(t.im, (-3 << 16) + (7 * (-9) - (-11) * 2));
  EXPECT_EQ(olksFIRLMSMRFree32sc_16sc(st), 0);
}

// Long random runs with wrapping sums, every S and U of the table, both kinds, against the model.
TEST(LmsMrValues, WrapAroundModel) {
  // A fixed seed makes each run draw the same taps, samples and errors, so a failure can be
  // repeated. An added or removed draw shifts every later value.
  std::mt19937_64 g(99);
  for (int l : {1, 2, 7, 8, 9, 16, 17, 33}) {
    for (int s : {1, 2, 3}) {
      for (int u : {0, 1, 5}) {
        // The oldest sample the update needs is at lag (L - 1) * S + U, which is below L * S + U
        // because S is at least 1. A history of D samples is therefore enough for both the output
        // and the update.
        const int d = l * s + u;
        std::vector<Olk32s> taps(l);
        std::vector<Olk32sc> ctaps(l);
        for (auto& t : taps) t = static_cast<Olk32s>(g());
        for (auto& t : ctaps) t = {static_cast<Olk32s>(g()), static_cast<Olk32s>(g())};
        const std::int32_t mu = static_cast<std::int32_t>(g());
        OlksFIRLMSMRState32s_16s* st = nullptr;
        OlksFIRLMSMRState32sc_16sc* sc = nullptr;
        // The real filter starts at the last index, so its first sample already wraps the line,
        // while the complex one starts at 0. The output must not depend on where the index begins.
        ASSERT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, taps.data(), l, nullptr, d - 1, s, u, mu), 0);
        ASSERT_EQ(olksFIRLMSMRInitAlloc32sc_16sc(&sc, ctaps.data(), l, nullptr, 0, s, u, mu), 0);
        std::vector<std::int64_t> hist(d, 0), hr(d, 0), hm(d, 0);  // newest first
        // The run is longer than three full turns of the line, so the index wraps several times
        // for each shape.
        for (int n = 0; n < 3 * d + 20; ++n) {
          const auto x = static_cast<Olk16s>(g()), xr = static_cast<Olk16s>(g()), xi = static_cast<Olk16s>(g());
          hist.insert(hist.begin(), x); hist.pop_back();
          hr.insert(hr.begin(), xr); hr.pop_back();
          hm.insert(hm.begin(), xi); hm.pop_back();
          Olk32s y;
          Olk32sc yc;
          ASSERT_EQ(olksFIRLMSMROneVal32s_16s(x, &y, st), 0);
          ASSERT_EQ(olksFIRLMSMROneVal32sc_16sc(Olk16sc{xr, xi}, &yc, sc), 0);
          std::int64_t want = 0, wr = 0, wi = 0;
          for (int j = 0; j < l; ++j) {
            // The sum stays exact in 64 bits: each product is at most 2^30 in size and there are
            // at most 33 of them. Reducing once at the end gives the same low 32 bits as wrapping
            // after each addition.
            want += hi(taps[j]) * hist[j * s];
            wr += hi(ctaps[j].re) * hr[j * s] - hi(ctaps[j].im) * hm[j * s];
            wi += hi(ctaps[j].re) * hm[j * s] + hi(ctaps[j].im) * hr[j * s];
          }
          ASSERT_EQ(y, low32(want)) << l << " " << s << " " << u << " n=" << n;
          ASSERT_EQ(yc.re, low32(wr));
          ASSERT_EQ(yc.im, low32(wi));
          // About half of the errors use the full 32-bit range and the others are below 2000, so
          // both huge and modest errors reach the step rule.
          const auto err = static_cast<std::int32_t>(g() % 2 ? g() : g() % 2000);
          const Olk32sc cerr{static_cast<Olk32s>(g()), static_cast<Olk32s>(g() % 3000)};
          ASSERT_EQ(olksFIRLMSMRUpdateTaps32s_16s(err, st), 0);
          ASSERT_EQ(olksFIRLMSMRUpdateTaps32sc_16sc(cerr, sc), 0);
          MrModel m{l, s, u, mu, {}, {}, {}, {}};
          // The complex error is scaled part by part, each part with its own rounding and wrap,
          // before the complex product is formed.
          const std::int64_t sv = m.step(err), sr = m.step(cerr.re), si = m.step(cerr.im);
          for (int j = 0; j < l; ++j) {
            const std::int64_t a = hist[j * s + u], br = hr[j * s + u], bi = hm[j * s + u];
            // The model's taps are carried forward, and the next output is computed from them. The
            // step is at most 65536 in size after the shift, so a * sv plus the tap cannot
            // overflow 64 bits before the reduction.
            taps[j] = low32(taps[j] + a * sv);
            ctaps[j] = {low32(ctaps[j].re + (br * sr + bi * si)), low32(ctaps[j].im + (br * si - bi * sr))};
          }
          std::vector<Olk32s> back(l);
          std::vector<Olk32sc> cback(l);
          ASSERT_EQ(olksFIRLMSMRGetTaps32s_16s(st, back.data()), 0);
          ASSERT_EQ(olksFIRLMSMRGetTaps32sc_16sc(sc, cback.data()), 0);
          ASSERT_EQ(back, taps);
          // Eight bytes per tap: two 32-bit parts with nothing between them.
          ASSERT_EQ(std::memcmp(cback.data(), ctaps.data(), 8 * static_cast<std::size_t>(l)), 0);
        }
        EXPECT_EQ(olksFIRLMSMRFree32s_16s(st), 0);
        EXPECT_EQ(olksFIRLMSMRFree32sc_16sc(sc), 0);
      }
    }
  }
}

TEST(LmsMrChecks, Creation) {
  // An address that is never read through. It only shows whether a call has written to the state
  // pointer.
  OlksFIRLMSMRState32s_16s* const sentinel = reinterpret_cast<OlksFIRLMSMRState32s_16s*>(0x1000);
  OlksFIRLMSMRState32s_16s* st = sentinel;
  // All the other arguments are bad too, so this fixes the null check of the state pointer as the
  // first one.
  EXPECT_EQ(olksFIRLMSMRInitAlloc32s_16s(nullptr, nullptr, 0, nullptr, -1, 0, -1, 0), olkStatusNullPointer);
  struct Row { int l, idx, s, u; };
  // The rows break one rule each: L, S below 1, U below 0, an index outside 0 ... D - 1 (2 when D
  // = 2, and -1), and a D of exactly 2^31, reached once by the product L * S and once by adding U.
  for (const Row& r : {Row{0, 0, 1, 0}, Row{2, 0, 0, 0}, Row{2, 0, 1, -1}, Row{2, 2, 1, 0}, Row{2, -1, 1, 0},
                       Row{65536, 0, 32768, 0}, Row{1, 0, INT32_MAX, 1}}) {
    EXPECT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, nullptr, r.l, nullptr, r.idx, r.s, r.u, 0), olkStatusBadDataSize)
        << r.l << " " << r.idx << " " << r.s << " " << r.u;
  }
  // Refused arguments leave the caller's pointer as it was. A failed allocation, tested next, sets
  // it to null instead.
  EXPECT_EQ(st, sentinel);
  // D = 2^31 - 1 is accepted by the checks; its 2D-sample line cannot be described by a 32-bit count.
  EXPECT_EQ(olksFIRLMSMRInitAlloc32s_16s(&st, nullptr, 1, nullptr, 0, INT32_MAX, 0, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(st, nullptr);
}

// A policy that fails allocation number `fail` (0, 1, 2: record, taps, line) and counts what is live.
struct Counting {
  // The counters are static and shared by every use of the policy, so a test has to reset them
  // before each creation. The default of -1 matches no allocation number, so nothing fails.
  static inline int fail = -1, calls = 0, live = 0;
  static void* count(void* p) noexcept { if (p) ++live; return p; }
  // Allocations are numbered from 0 across all element types together; the counter also advances
  // on the failing call, so only that single allocation fails.
  static bool fails() noexcept { return calls++ == fail; }
  static void* take_8s(int n) noexcept { return fails() ? nullptr : count(olksMalloc_8s(n)); }
  static void* take_16s(int n) noexcept { return fails() ? nullptr : count(olksMalloc_16s(n)); }
  static void* take_32f(int n) noexcept { return fails() ? nullptr : count(olksMalloc_32f(n)); }
  static void* take_64f(int n) noexcept { return fails() ? nullptr : count(olksMalloc_64f(n)); }
  static void release(void* p) noexcept { if (p) { --live; olksFree(p); } }
};

TEST(LmsMrChecks, AllocationFailureAtEachStep) {
  for (bool cplx : {false, true}) {
    for (int k = 0; k < 3; ++k) {
      // Each round fails one block later, so the cleanup has to release zero, one or two blocks
      // that were already handed out.
      Counting::fail = k;
      Counting::calls = Counting::live = 0;
      adaptive::MrState* s = reinterpret_cast<adaptive::MrState*>(0x1000);
      OlkStatus st;
      // The null pointers are cast because their types alone select the real or the complex
      // filter.
      if (cplx) st = adaptive::mr_init_alloc<Counting>(&s, static_cast<const Olk32sc*>(nullptr), 4, static_cast<const Olk16sc*>(nullptr), 0, 2, 1, 0);
      else st = adaptive::mr_init_alloc<Counting>(&s, static_cast<const Olk32s*>(nullptr), 4, static_cast<const Olk16s*>(nullptr), 0, 2, 1, 0);
      EXPECT_EQ(st, olkStatusNotEnoughMemory) << k;
      EXPECT_EQ(s, nullptr);
      EXPECT_EQ(Counting::live, 0) << "blocks kept after failing allocation " << k;
    }
  }
}

// Calls with a null pointer, the wrong kind of state or a bad index have to return the right
// status and leave the filter alone. Filter a is real with D = 3 * 2 + 1 = 7, and b is complex.
TEST(LmsMrChecks, CallsAndKinds) {
  OlksFIRLMSMRState32s_16s* a = nullptr;
  OlksFIRLMSMRState32sc_16sc* b = nullptr;
  const Olk32s t[3] = {1 << 16, 2 << 16, 3 << 16};
  const Olk16s d[7] = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(olksFIRLMSMRInitAlloc32s_16s(&a, t, 3, d, 6, 2, 1, 100), 0);
  ASSERT_EQ(olksFIRLMSMRInitAlloc32sc_16sc(&b, nullptr, 3, nullptr, 0, 1, 0, 100), 0);
  auto* ab = reinterpret_cast<OlksFIRLMSMRState32sc_16sc*>(a);
  auto* ba = reinterpret_cast<OlksFIRLMSMRState32s_16s*>(b);
  // Taps, index and line are joined into a single vector of 3 + 1 + 7 values, so one comparison
  // covers all of the state that can be read back.
  const auto snapshot = [&] {
    std::vector<Olk32s> taps(3);
    std::vector<Olk16s> line(7);
    int i = -1;
    EXPECT_EQ(olksFIRLMSMRGetTaps32s_16s(a, taps.data()), 0);
    EXPECT_EQ(olksFIRLMSMRGetDlyLine32s_16s(a, line.data(), &i), 0);
    taps.push_back(i);
    for (auto v : line) taps.push_back(v);
    return taps;
  };
  const auto before = snapshot();
  EXPECT_EQ(before, (std::vector<Olk32s>{1 << 16, 2 << 16, 3 << 16, 6, 1, 2, 3, 4, 5, 6, 7}));
  Olk32s y = 5;
  Olk32sc yc{5, 5};
  Olk16s v = 5;
  Olk16sc vc{5, 5};
  Olk32s* tp = nullptr;
  int i = 0;
  EXPECT_EQ(olksFIRLMSMROne32s_16s(nullptr, a), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMROne32s_16s(&y, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMROne32s_16s(&y, ba), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMROneVal32s_16s(1, nullptr, a), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMROneVal32s_16s(1, &y, ba), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMROneVal32sc_16sc(vc, &yc, ab), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRPutVal32s_16s(1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRPutVal32s_16s(1, ba), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRUpdateTaps32s_16s(1, ba), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRUpdateTaps32sc_16sc(Olk32sc{1, 1}, ab), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRSetTaps32s_16s(ba, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRSetTaps32s_16s(nullptr, t), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRSetMu32s_16s(ba, 1), olkStatusContextMismatch);
  // The index must lie in 0 ... D - 1, so 7 is the first value refused for D = 7.
  EXPECT_EQ(olksFIRLMSMRSetDlyLine32s_16s(a, d, 7), olkStatusBadDataSize);
  EXPECT_EQ(olksFIRLMSMRSetDlyLine32s_16s(a, d, -1), olkStatusBadDataSize);
  // The index 99 is bad as well; the mismatch status shows that the kind of state is checked
  // before the index.
  EXPECT_EQ(olksFIRLMSMRSetDlyLine32s_16s(ba, d, 99), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRGetDlyLine32s_16s(a, nullptr, &i), olkStatusNullPointer);
  Olk16s buf[7];
  EXPECT_EQ(olksFIRLMSMRGetDlyLine32s_16s(a, buf, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRGetDlyVal32s_16s(a, nullptr, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRGetDlyVal32s_16s(ba, &v, 99), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRGetTaps32s_16s(a, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRGetTapsPointer32s_16s(a, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSMRGetTapsPointer32s_16s(nullptr, &tp), olkStatusNullPointer);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(snapshot(), before);
  // GetTapsPointer and Free take either multi-rate kind, and refuse other objects.
  Olk32sc* tpc = nullptr;
  EXPECT_EQ(olksFIRLMSMRGetTapsPointer32sc_16sc(b, &tpc), 0);
  EXPECT_NE(tpc, nullptr);
  // A zeroed block stands in for an object that is not a multi-rate state at all, and the calls
  // must refuse it by its contents.
  auto* other = olksMalloc_8s(64);
  std::memset(other, 0, 64);
  EXPECT_EQ(olksFIRLMSMRGetTapsPointer32s_16s(reinterpret_cast<OlksFIRLMSMRState32s_16s*>(other), &tp),
            olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSMRFree32s_16s(reinterpret_cast<OlksFIRLMSMRState32s_16s*>(other)), olkStatusContextMismatch);
  // The refused Free did not release the block, so the test still owns it and releases it here.
  olksFree(other);
  EXPECT_EQ(olksFIRLMSMRFree32s_16s(nullptr), 0);
  EXPECT_EQ(olksFIRLMSMRFree32sc_16sc(nullptr), 0);
  // Set and clear the line and taps; the null forms clear.
  ASSERT_EQ(olksFIRLMSMRSetDlyLine32s_16s(a, nullptr, 3), 0);
  ASSERT_EQ(olksFIRLMSMRSetTaps32s_16s(a, nullptr), 0);
  EXPECT_EQ(snapshot(), (std::vector<Olk32s>{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(olksFIRLMSMRSetDlyLine32s_16s(a, d, 2), 0);
  ASSERT_EQ(olksFIRLMSMRSetTaps32s_16s(a, t), 0);
  EXPECT_EQ(snapshot(), (std::vector<Olk32s>{1 << 16, 2 << 16, 3 << 16, 2, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(olksFIRLMSMRFree32sc_16sc(ab), 0);  // either name frees either kind
  EXPECT_EQ(olksFIRLMSMRFree32s_16s(ba), 0);
}

// ---- both paths of the kernels --------------------------------------------------------------------------------

TEST(LmsMrPaths, DotAndUpdate) {
  std::mt19937_64 g(5);
  for (std::int64_t l : {1, 3, 4, 7, 8, 9, 15, 16, 17, 64, 65}) {
    for (std::int64_t s : {1, 2, 3}) {
      std::vector<Olk16s> x(static_cast<std::size_t>(l * s + 16));
      for (auto& v : x) v = static_cast<Olk16s>(g());
      // The lowest sample and the lowest tap both sit at index 0, and hi(INT32_MIN) is -32768, so
      // the inputs include the extremes of both ranges.
      x[0] = -32768;
      std::vector<Olk32s> t(static_cast<std::size_t>(l));
      for (auto& v : t) v = static_cast<Olk32s>(g());
      t[0] = INT32_MIN;
      EXPECT_EQ(adaptive::ownsFIRLMSMRDot_32s16s<Path::Scalar>(t.data(), x.data(), l, s),
                adaptive::ownsFIRLMSMRDot_32s16s<Path::Simd>(t.data(), x.data(), l, s)) << l << " " << s;
      // The steps lie on both sides of the 16-bit limits and at the 32-bit ends, where a path that
      // narrows the step or builds it from halves would go wrong.
      for (std::int32_t sv : {0, 1, -1, 32767, -32767, -32768, 32768, 40000, INT32_MIN, INT32_MAX, 123456789}) {
        // The update works in place, so each path gets its own copy of the same starting taps.
        auto a = t, b = t;
        adaptive::ownsFIRLMSMRUpdate_32s16s<Path::Scalar>(a.data(), x.data(), l, s, sv);
        adaptive::ownsFIRLMSMRUpdate_32s16s<Path::Simd>(b.data(), x.data(), l, s, sv);
        EXPECT_EQ(a, b) << l << " " << s << " " << sv;
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
