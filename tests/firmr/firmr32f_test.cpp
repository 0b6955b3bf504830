// Multi-rate FIR states with single-precision taps: strategy choice, derived quantities and sizes,
// construction checks, tables, taps setting, delay lines, filtering against the multi-rate definition
// (exact with small integers; within single-precision rounding otherwise), splits, threads, in place.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace {

using olks::fir::FirHeader;
using namespace olks::firmr;

// Checks multi-rate states from construction to release, mostly by comparing filter output with a
// plain double-precision evaluation of the definition. State builds a state in its own buffer,
// reference computes the expected outputs, and check_exact joins the two over whole and split
// calls and several thread counts. Integer data allows equality whatever the summation order,
// while real data is compared within a rounding bound or bit for bit between two code paths. Other
// tests read the header and tables directly, so they depend on the state's memory layout. Each
// filter call advances the delay line, hence comparisons start from separate, equally built
// states.
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// Field order is L, U, D, up, down, unlike the constructors, which take up before D. State does
// the reordering.
struct Cfg {
  int L, U, D, up, down;
};

// Init state in a vector-owned buffer.
struct State {
  // Holds the state s points to, so it must not be resized or freed while s is in use. An empty
  // dly is passed on as null.
  std::vector<Olk8u> buf;
  OlksFIRState_32f* s = nullptr;
  State(const std::vector<float>& h, Cfg c, const std::vector<float>& dly = {}) {
    int size = 0;
    EXPECT_EQ(olksFIRMRGetStateSize_32f(c.L, c.U, c.D, &size), 0);
    buf.resize(size);
    EXPECT_EQ(olksFIRMRInit_32f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, dly.empty() ? nullptr : dly.data(), buf.data()), 0);
  }
};

// The definition in double: stream x (call inputs) after a delay line dly (newest first).
std::vector<double> reference(const std::vector<float>& h, Cfg c, const std::vector<float>& dly,
                              const std::vector<float>& x, std::int64_t outputs) {
  // Each output sums the taps that meet an input sample in the stream up-sampled by U. Samples
  // before x come from dly, newest first, and anything beyond it counts as zero, so an empty dly
  // stands for a cleared line.
  std::vector<double> y(outputs);
  for (std::int64_t m = 0; m < outputs; ++m) {
    double s = 0;
    for (int i = 0; i < c.L; ++i) {
      // Moving one output forward advances D steps in the up-sampled stream, and one tap back goes
      // one step back. With U 2, D 7, up 1 and down 3, output 1 starts at 7 + 3 - 1 = 9, an odd
      // position without a sample, so tap 1 is the first to meet one, x[4].
      const std::int64_t idx = m * c.D + c.down - i - c.up;
      if (((idx % c.U) + c.U) % c.U != 0) continue;
      // idx is a multiple of U here, so the division is exact on both sides of zero: -6 with U 2
      // gives n = -3, which is dly[2].
      const std::int64_t n = idx >= 0 ? idx / c.U : -((-idx) / c.U);
      double v = 0;
      if (n >= 0) v = x[n];
      else if (-n - 1 < static_cast<std::int64_t>(dly.size())) v = dly[-n - 1];
      s += static_cast<double>(h[i]) * v;
    }
    y[m] = s;
  }
  return y;
}

// Whole numbers stored as floats, so that products and short sums have no rounding error.
std::vector<float> ints(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<float> v(n);
  for (auto& e : v) e = static_cast<float>(d(g));
  return v;
}
std::vector<float> reals(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> d(-1, 1);
  std::vector<float> v(n);
  for (auto& e : v) e = d(g);
  return v;
}

TEST(FirMR32fStrategy, RuleAndDerivedQuantities) {
  // Pairs on either side of a choice: at U 1, D 2 six taps give kDec and seven kDir; at U 3, D 1
  // one tap gives kIdx and two give kDir.
  struct Row { int L, U, D; Strategy s; } rows[] = {
      {9, 2, 7, kDir}, {6, 1, 2, kDec}, {7, 1, 2, kDir}, {1, 3, 1, kIdx}, {2, 3, 1, kDir}, {2, 5, 2, kIdx}, {9, 1, 3, kDec}};
  for (const auto& r : rows) EXPECT_EQ(strategy32f(r.L, r.U, r.D), r.s) << r.L << " " << r.U << " " << r.D;
  const Derived a = derive32f(10, 3, 2);
  EXPECT_EQ(a.strategy, kDir);
  EXPECT_EQ(a.dlyLen, 4);
  EXPECT_EQ(a.N, 18);
  EXPECT_EQ(a.headOutLen, 12);
  EXPECT_EQ(a.headInLen, 13);
  EXPECT_EQ(a.phaseTapsLen, 6);
  const Derived b = derive32f(100, 1, 2);
  EXPECT_EQ(b.strategy, kDir);
  EXPECT_EQ(b.dlyLen, 100);
  EXPECT_EQ(b.N, 106);
  EXPECT_EQ(b.headOutLen, 52);
  EXPECT_EQ(b.headInLen, 117);
  // The line length rounds up: 10 taps at U 4 need 3 samples, not 2.
  EXPECT_EQ(derive32f(10, 4, 1).dlyLen, 3);
}

TEST(FirMR32fSize, ReportedSizesAndLimits) {
  int size = 0;
  EXPECT_EQ(olksFIRMRGetStateSize_32f(9, 2, 7, &size), 0);
  EXPECT_EQ(size, 17280);
  EXPECT_EQ(olksFIRMRGetStateSize_32f(2, 5, 2, &size), 0);
  EXPECT_EQ(size, 16864);
  // A marker: a size query that fails must leave the output untouched, which the checks for 7
  // confirm.
  size = 7;
  EXPECT_EQ(olksFIRMRGetStateSize_32f(9, 1 << 28, 7, &size), olkStatusNotEnoughMemory);
  EXPECT_EQ(size, 7);
  EXPECT_EQ(olksFIRMRGetStateSize_32f(INT32_MAX, 2, INT32_MAX, &size), olkStatusNotEnoughMemory);
  // Both queries ask for more than an int can report, once through a huge U and once through huge
  // L and D.
  EXPECT_EQ(size, 7);
  // U = D = 1: the single-rate size, which follows the thread count.
  const int keep = omp_get_max_threads();
  for (int t : {1, 3}) {
    omp_set_num_threads(t);
    int mr = 0, sr = 0;
    EXPECT_EQ(olksFIRMRGetStateSize_32f(20, 1, 1, &mr), 0);
    EXPECT_EQ(olksFIRGetStateSize_32f(20, &sr), 0);
    EXPECT_EQ(mr, sr);
  }
  // The thread count is process state that later tests would otherwise inherit.
  omp_set_num_threads(keep);
}

TEST(FirMR32fInit, CheckOrder) {
  const float h[4] = {1, 2, 3, 4};
  Olk8u buf[64];
  // A recognisable pointer value. Every constructor call below fails, and the last check shows
  // that none of them changed s.
  OlksFIRState_32f* s = reinterpret_cast<OlksFIRState_32f*>(buf);
  int size = 5;
  EXPECT_EQ(olksFIRMRGetStateSize_32f(0, 0, 0, nullptr), olkStatusNullPointer);
  // Several calls break more than one rule at once, so the status tells which check runs first:
  // null pointers, then the taps length, then the factors, then the phases. Here both L and U are
  // 0, and the length is reported.
  EXPECT_EQ(olksFIRMRGetStateSize_32f(0, 0, 1, &size), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRGetStateSize_32f(1, 1, 0, &size), olkStatusBadMRFIRFactor);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(olksFIRMRInit_32f(nullptr, h, 0, 1, 0, 1, 0, nullptr, buf), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 4, 1, 0, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 0, 0, 0, 1, 0, nullptr, buf), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 4, 0, -1, 1, 0, nullptr, buf), olkStatusBadMRFIRFactor);
  // Phases run from 0 to the factor minus 1, so an up phase of 2 at U 2 and a down phase of 3 at D
  // 3 are both refused.
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 4, 2, 2, 1, 0, nullptr, buf), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 4, 2, 0, 3, 3, nullptr, buf), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInit_32f(&s, h, 4, 2, 0, 3, -1, nullptr, buf), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInitAlloc_32f(&s, nullptr, 4, 2, 0, 3, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc_32f(&s, h, -1, 2, 0, 3, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInitAlloc_32f(&s, h, 4, 2, 0, -3, 0, nullptr), olkStatusBadMRFIRFactor);
  EXPECT_EQ(olksFIRMRInitAlloc_32f(&s, h, 4, 2, -1, 3, 0, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(s, reinterpret_cast<OlksFIRState_32f*>(buf));
}

TEST(FirMR32fInit, HeaderFieldsAndSingleRateShortcut) {
  const auto h = reals(9, 1);
  State st(h, {9, 2, 7, 1, 3});
  const FirHeader* s = hd(st.s);
  EXPECT_EQ(s->id, olks::fir::kFI03);
  EXPECT_EQ(s->strategy, kDir);
  EXPECT_EQ(s->tapsLen, 9);
  EXPECT_EQ(s->upFactor, 2);
  EXPECT_EQ(s->downFactor, 7);
  EXPECT_EQ(s->headLen, 50);
  EXPECT_EQ(s->swapTapsOffset, 8);
  EXPECT_EQ(s->phaseTapsLen, 15u);
  EXPECT_EQ(s->dlyLen, 5);
  // A direct strategy uses no FFT, which the header shows as length -1 and a null spec.
  EXPECT_EQ(s->fftLen, -1);
  EXPECT_EQ(s->fftSpec, nullptr);
  // Zero because the caller supplied the memory; states from InitAlloc carry 1.
  EXPECT_EQ(s->owned, 0);
  EXPECT_EQ(s->upPhase, 1);
  EXPECT_EQ(s->downPhase, 3);
  // The U + 1 dir phase entries add up to 4D.
  const auto* ph = olks::fir::area<std::int32_t>(s, s->phaseTable);
  // One pass over the U = 2 outputs advances 7 inputs, and the kernel's four passes make 28.
  EXPECT_EQ(ph[0] + ph[1] + ph[2], 28);
  OlksFIRState_32f* a = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc_32f(&a, h.data(), 9, 1, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(hd(a)->id, olks::fir::kFI01);
  EXPECT_EQ(olksFIRFree_32f(a), 0);
  // Idx: the last of the 4U + 1 phase entries is 4D.
  State ix(reals(2, 2), {2, 5, 2, 3, 1});
  EXPECT_EQ(hd(ix.s)->strategy, kIdx);
  const auto* pi = olks::fir::area<std::int32_t>(hd(ix.s), hd(ix.s)->phaseTable);
  // With U 5 there are 21 entries, so the last has index 20, and 4 * 2 = 8.
  EXPECT_EQ(pi[20], 8);
}

TEST(FirMR32fInit, UnalignedBufferOfExactSizeAndRoundTrips) {
  for (Cfg c : {Cfg{9, 2, 7, 0, 0}, Cfg{2, 5, 2, 4, 1}, Cfg{6, 1, 2, 0, 1}, Cfg{10, 4, 1, 2, 0}}) {
    int size = 0;
    ASSERT_EQ(olksFIRMRGetStateSize_32f(c.L, c.U, c.D, &size), 0);
    // The 64 extra bytes are filled with a pattern so that a write past the reported size shows.
    // The start below shifts by 2 to 17 bytes, which leaves at least 47 of them behind the state.
    std::vector<Olk8u> mem(size + 64, 0xA5);
    Olk8u* buf = mem.data() + (16 - reinterpret_cast<std::uintptr_t>(mem.data()) % 16) + 1;  // 16k + 1
    const auto h = reals(c.L, 3);
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto dly = reals(dl, 4);
    OlksFIRState_32f* s = nullptr;
    ASSERT_EQ(olksFIRMRInit_32f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, dly.data(), buf), 0);
    // The reported size must already include whatever padding the state needs inside an unaligned
    // buffer.
    for (Olk8u* p = buf + size; p < mem.data() + mem.size(); ++p) ASSERT_EQ(*p, 0xA5);
    std::vector<float> t(c.L), d(dl + 1, 99.0f);
    EXPECT_EQ(olksFIRGetTaps_32f(s, t.data()), 0);
    EXPECT_EQ(0, std::memcmp(t.data(), h.data(), 4 * c.L));
    EXPECT_EQ(olksFIRGetDlyLine_32f(s, d.data()), 0);
    EXPECT_EQ(0, std::memcmp(d.data(), dly.data(), 4 * dl));
    EXPECT_EQ(d[dl], 99.0f);  // exactly dlyLen samples (3 for L 10, U 4)
    // Succeeds on a caller-owned buffer too; the memory stays with mem.
    EXPECT_EQ(olksFIRFree_32f(s), 0);
  }
}

TEST(FirMR32fSetTaps, SameTapsSameBytesKeepsDelayLine) {
  for (Cfg c : {Cfg{9, 2, 7, 1, 2}, Cfg{2, 5, 2, 0, 0}, Cfg{6, 1, 2, 0, 1}, Cfg{2000, 1, 2, 0, 1}}) {
    const auto h = reals(c.L, 5);
    OlksFIRState_32f* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc_32f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr), 0);
    const FirHeader* f = hd(s);
    EXPECT_EQ(f->owned, 1);
    // The offsets in the header count bytes from the start of the state. The copy below thus
    // covers everything before the delay line: header, taps and tables.
    const std::size_t tables = f->dly - f->taps;
    std::vector<Olk8u> before(reinterpret_cast<Olk8u*>(s), reinterpret_cast<Olk8u*>(s) + f->taps + tables);
    const auto x = reals(200 * c.D, 6);
    std::vector<float> y(200 * c.U);
    // Fills the delay line with real samples first; otherwise a setter that cleared it would go
    // unnoticed.
    ASSERT_EQ(olksFIR_32f(x.data(), y.data(), 200, s), 0);
    const std::int64_t dl = f->dlyLen;
    std::vector<float> d0(dl), d1(dl);
    olksFIRGetDlyLine_32f(s, d0.data());
    EXPECT_EQ(olksFIRSetTaps_32f(h.data(), s), 0);
    // Setting equal taps must rebuild identical tables, and neither filtering nor the setter may
    // change anything else ahead of the line.
    EXPECT_EQ(0, std::memcmp(before.data(), s, before.size()));
    olksFIRGetDlyLine_32f(s, d1.data());
    EXPECT_EQ(d0, d1);
    // A refused call leaves the state as it was.
    EXPECT_EQ(olksFIRSetTaps_32f(nullptr, s), olkStatusNullPointer);
    EXPECT_EQ(0, std::memcmp(before.data(), s, before.size()));
    // New taps: GetTaps returns them; all zeros give an all-zero polyphase table.
    std::vector<float> z(c.L, 0.0f), got(c.L);
    EXPECT_EQ(olksFIRSetTaps_32f(z.data(), s), 0);
    olksFIRGetTaps_32f(s, got.data());
    EXPECT_EQ(got, z);
    const float* poly = olks::fir::area<float>(f, f->tapsExp);
    const Derived dv = derive32f(c.L, c.U, c.D);
    // Number of floats in use in the polyphase table, which depends on the strategy. For L 2, U 5
    // the line holds one sample, so the kIdx table has 4 * 5 * 1 = 20 floats.
    const std::int64_t used = dv.strategy == kDir ? 4 * dv.N : 4 * dv.U * dv.dlyLen;
    for (std::int64_t i = 0; i < used; ++i) ASSERT_EQ(poly[i], 0.0f);
    // Phase entries depend on the factors and phases but not on the tap values, so new taps must
    // leave them alone.
    EXPECT_EQ(0, std::memcmp(before.data() + f->phaseTable, reinterpret_cast<Olk8u*>(s) + f->phaseTable, f->dly - f->phaseTable));
    olksFIRFree_32f(s);
  }
}

// One call, then the same input in pieces, against the definition; small integers make every order exact.
void check_exact(Cfg c, std::int64_t n, const std::vector<std::int64_t>& pieces, int threads) {
  // With at most 100 taps of size 4 and samples of size 8 a sum stays within 3200, far below where
  // floats stop holding every integer.
  const auto h = ints(c.L, -4, 4, 7 + c.L);
  const std::int64_t dl = (c.L + c.U - 1) / c.U;
  const auto dly = ints(dl, -8, 8, 8);
  const auto x = ints(n * c.D, -8, 8, 9);
  const auto ref = reference(h, c, dly, x, n * c.U);
  const int keep = omp_get_max_threads();
  omp_set_num_threads(threads);
  State one(h, c, dly);
  std::vector<float> y(n * c.U);
  ASSERT_EQ(olksFIR_32f(x.data(), y.data(), static_cast<int>(n), one.s), 0);
  for (std::int64_t m = 0; m < n * c.U; ++m)
    ASSERT_EQ(y[m], static_cast<float>(ref[m])) << "L " << c.L << " U " << c.U << " D " << c.D << " m " << m;
  State split(h, c, dly);
  std::vector<float> z(n * c.U);
  std::int64_t at = 0, k = 0;
  while (at < n) {
    // Takes the piece lengths in turn and cuts the last one to what is left: n 37 with pieces 1,
    // 3, 7, 50, 2 runs as 1, 3, 7, 26.
    const std::int64_t len = std::min(pieces[k++ % pieces.size()], n - at);
    // Each iteration consumes D samples and yields U, so the phases are the same at every split
    // and the offsets are plain multiples.
    ASSERT_EQ(olksFIR_32f(x.data() + at * c.D, z.data() + at * c.U, static_cast<int>(len), split.s), 0);
    at += len;
  }
  EXPECT_EQ(y, z);
  std::vector<float> d1(dl), d2(dl), last(dl);
  olksFIRGetDlyLine_32f(one.s, d1.data());
  olksFIRGetDlyLine_32f(split.s, d2.data());
  // Only enough input replaces the whole line. With 100 taps, U 1 and D 2, a call of 37 iterations
  // brings 74 samples and part of the old line remains.
  if (n * c.D >= dl) {
    for (std::int64_t i = 0; i < dl; ++i) last[i] = x[n * c.D - 1 - i];
    EXPECT_EQ(d1, last);
  }
  EXPECT_EQ(d1, d2);
  omp_set_num_threads(keep);
}

// Factors and lengths for all three strategies, with several phases. The 3-tap entry with U = D =
// 1 would build a single-rate state, so the loops skip it.
const Cfg kCases[] = {{9, 2, 7, 1, 3}, {9, 2, 7, 0, 0}, {6, 1, 2, 0, 1}, {7, 1, 2, 0, 1}, {1, 3, 1, 2, 0},
                      {2, 3, 1, 1, 0}, {10, 3, 2, 2, 1}, {100, 1, 2, 0, 1}, {2, 5, 2, 3, 1}, {3, 1, 1, 0, 0},
                      {5, 1, 2, 0, 0}, {10, 4, 1, 3, 0}, {40, 7, 3, 6, 2}, {33, 5, 4, 0, 3}, {3, 1, 4, 0, 3},
                      {64, 1, 4, 0, 0}, {64, 4, 1, 0, 0}, {17, 1, 5, 0, 4}};

TEST(FirMR32fFilter, ExactAgainstDefinitionAcrossSplits) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    const std::int64_t headIn = derive32f(c.L, c.U, c.D).headInLen;
    // Iterations covered by the inputs of the head. For L 10, U 3, D 2 it is 13 / 2 = 6, so the
    // lengths 5 to 8 cross the point where the work is divided differently. Small cases can give a
    // length below 1, which is skipped.
    const std::int64_t around = headIn / c.D;
    for (std::int64_t n : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, around - 1, around, around + 1, around + 2,
                           std::int64_t{37}, std::int64_t{300}}) {
      if (n < 1) continue;
      check_exact(c, n, {1, 3, 7, 50, 2}, 1);
    }
  }
}

TEST(FirMR32fFilter, RegionThresholdAndThreads) {
  for (Cfg c : {Cfg{9, 2, 7, 1, 3}, Cfg{6, 1, 2, 0, 1}, Cfg{2, 5, 2, 3, 1}, Cfg{64, 4, 1, 0, 0}}) {
    // Lengths on both sides of 1600, each with more and fewer threads. With n 2000 the split run
    // takes 1601, 5 and 394 iterations, so one state goes through long and short calls.
    for (std::int64_t n : {1600, 1601, 1603, 2000}) {
      for (int t : {1, 2, 4, 15}) check_exact(c, n, {1601, 5}, t);
    }
  }
}

// Real-valued data: single-precision rounding of each output's sum, so the comparison allows
// L * 2^-22 of the sum of |products|.
TEST(FirMR32fFilter, RealDataWithinRounding) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    const std::int64_t n = 2500;
    const auto h = reals(c.L, 11);
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto dly = reals(dl, 12);
    const auto x = reals(n * c.D, 13);
    const auto ref = reference(h, c, dly, x, n * c.U);
    std::vector<float> ha(c.L);
    // The definition applied to absolute values gives the sum of |products| for each output. The
    // error bound has to scale with that and not with the result, which may be small through
    // cancellation.
    for (int i = 0; i < c.L; ++i) ha[i] = std::fabs(h[i]);
    std::vector<float> xa(x.size()), da(dly.size());
    for (std::size_t i = 0; i < x.size(); ++i) xa[i] = std::fabs(x[i]);
    for (std::size_t i = 0; i < dly.size(); ++i) da[i] = std::fabs(dly[i]);
    const auto mag = reference(ha, c, da, xa, n * c.U);
    State st(h, c, dly);
    std::vector<float> y(n * c.U);
    ASSERT_EQ(olksFIR_32f(x.data(), y.data(), static_cast<int>(n), st.s), 0);
    for (std::int64_t m = 0; m < n * c.U; ++m)
      ASSERT_NEAR(y[m], ref[m], mag[m] * c.L * 0x1p-22 + 1e-30) << c.L << " " << c.U << " " << c.D << " m " << m;
  }
}

// The SSE2 kernels against their scalar twins: the same bits for every strategy, both data types, block
// kernel and tail (real data, lists of 1 to 3 taps and longer, 16-bit ties in the current mode).
TEST(FirMR32fFilter, SimdEqualsScalar) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    for (std::int64_t n : {std::int64_t{3}, std::int64_t{37}, std::int64_t{1601}}) {
      const auto h = reals(c.L, 31);
      const auto x = reals(n * c.D, 32);
      State a(h, c), b(h, c);
      std::vector<float> y(n * c.U), z(n * c.U);
      // The parentheses around the template name keep its comma from splitting the macro's
      // arguments.
      ASSERT_EQ((filter<Olk32f, Path::Simd>)(hd(a.s), x.data(), y.data(), n), 0);
      ASSERT_EQ((filter<Olk32f, Path::Scalar>)(hd(b.s), x.data(), z.data(), n), 0);
      EXPECT_EQ(0, std::memcmp(y.data(), z.data(), 4 * y.size())) << c.L << " " << c.U << " " << c.D << " n " << n;
      std::vector<float> h16(h);
      // Larger taps make the 16-bit run meet both rounding and saturation: a product can come near
      // 1000 * 30000 = 3e7, and scale factor 9 divides by 512, leaving about 58600.
      for (auto& v : h16) v *= 1000.0f;
      std::vector<Olk16s> x16(n * c.D), y16(n * c.U), z16(n * c.U);
      for (std::size_t i = 0; i < x16.size(); ++i) x16[i] = static_cast<Olk16s>(x[i] * 30000.0f);
      std::vector<Olk8u> ba, bb;
      int size = 0;
      ASSERT_EQ(olksFIRMRGetStateSize32f_16s(c.L, c.U, c.D, &size), 0);
      ba.resize(size);
      bb.resize(size);
      OlksFIRState_32f *sa = nullptr, *sb = nullptr;
      ASSERT_EQ(olksFIRMRInit32f_16s(&sa, h16.data(), c.L, c.U, c.up, c.D, c.down, nullptr, ba.data()), 0);
      ASSERT_EQ(olksFIRMRInit32f_16s(&sb, h16.data(), c.L, c.U, c.up, c.D, c.down, nullptr, bb.data()), 0);
      ASSERT_EQ((filter<Olk32f, Path::Simd>)(hd(sa), x16.data(), y16.data(), n, 9), 0);
      ASSERT_EQ((filter<Olk32f, Path::Scalar>)(hd(sb), x16.data(), z16.data(), n, 9), 0);
      EXPECT_EQ(y16, z16) << c.L << " " << c.U << " " << c.D << " n " << n;
    }
  }
}

TEST(FirMR32fFilter, EmptyTapListsGiveZeros) {
  // L 2, U 5: three of every five outputs meet no input sample.
  const std::vector<float> h = {1.5f, -2.0f};
  State st(h, {2, 5, 2, 0, 0});
  const auto x = ints(2 * 40, 1, 9, 3);
  std::vector<float> y(5 * 40);
  ASSERT_EQ(olksFIR_32f(x.data(), y.data(), 40, st.s), 0);
  const auto ref = reference(h, {2, 5, 2, 0, 0}, {}, x, 200);
  int zeros = 0;
  for (int m = 0; m < 200; ++m) {
    EXPECT_EQ(y[m], static_cast<float>(ref[m]));
    zeros += y[m] == 0.0f;
  }
  // Outputs 1, 2 and 4 of each five have no matching sample, which makes 120 zeros in 200. Inputs
  // run from 1 to 9, so none of the zeros come from the data.
  EXPECT_GE(zeros, 100);
}

TEST(FirMR32fFilter, SummationOrderOfBlockKernelAndTail) {
  // Dec, L 5: the block kernel sums (p0 + p2) + (p1 + p3) with term 4 in p0; the tail sums in order.
  const std::vector<float> h = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  State st(h, {5, 1, 2, 0, 1});
  // Outputs 0..3 from the kernel (head), 4..6 from the tail (numIters 7, headInLen 11 < 14).
  std::vector<float> x(14, 0.0f);
  // Window of output m ends at x[2m + 1]; put 1e8, 1, -1e8, 1, 1 in window of output 0 and 4.
  auto put = [&](int m, const float (&v)[5]) {
    for (int t = 0; t < 5; ++t) {
      if (2 * m + 1 - 4 + t >= 0) x[2 * m + 1 - 4 + t] = v[t];
    }
  };
  // Chosen so that the order of additions shows. Floats near 1e8 are 8 apart, so a 3 or 1 added to
  // 1e8 is lost, but survives when added after the large values cancel.
  const float w[5] = {1e8f, 3.0f, -1e8f, 3.0f, 1.0f};
  put(6, w);
  std::vector<float> y(7);
  ASSERT_EQ(olksFIR_32f(x.data(), y.data(), 7, st.s), 0);
  // Tail: (((1e8 + 3) - 1e8) + 3) + 1 = 4 in single precision: 1e8 + 3 rounds to 1e8 + 4 (spacing 8 -> 1e8).
  float seq = 0.0f;
  // Runs through 1e8, 1e8, 0, 3 and 4, so the tail must give 4.
  for (float v : w) seq += v;
  EXPECT_EQ(y[6], seq);
  // The same window through the kernel path: place it where the head computes it (output 3).
  std::fill(x.begin(), x.end(), 0.0f);
  put(3, w);
  // A new state, as the line of the first one still holds samples from the earlier call.
  State st2(h, {5, 1, 2, 0, 1});
  ASSERT_EQ(olksFIR_32f(x.data(), y.data(), 7, st2.s), 0);
  const float p0 = 1e8f + 1.0f, p1 = 3.0f, p2 = -1e8f, p3 = 3.0f;
  // p0 rounds back to 1e8 and cancels against p2, leaving 3 + 3 = 6, where the tail gives 4 for
  // the same window.
  EXPECT_EQ(y[3], (p0 + p2) + (p1 + p3));
  EXPECT_NE(seq, (p0 + p2) + (p1 + p3));
}

TEST(FirMR32fInPlace, EqualsOutOfPlace) {
  for (Cfg c : {Cfg{7, 1, 3, 0, 2}, Cfg{5, 1, 3, 0, 1}, Cfg{9, 3, 2, 1, 1}, Cfg{2, 5, 2, 0, 0}}) {
    // The case with U = 1 gets 8315 iterations, more than two stretches of 4096, so a long
    // in-place run is compared as well.
    const std::int64_t n = c.U == 1 ? 2 * 4096 + 123 : 3000;
    const auto h = ints(c.L, -3, 3, 21);
    const auto x = ints(n * c.D, -5, 5, 22);
    State a(h, c), b(h, c);
    std::vector<float> y(n * c.U);
    ASSERT_EQ(olksFIR_32f(x.data(), y.data(), static_cast<int>(n), a.s), 0);
    // The buffer must hold whichever is larger: at U 5, D 2 the 6000 samples grow to 15000
    // outputs.
    std::vector<float> io(n * std::max(c.U, c.D));
    std::copy(x.begin(), x.end(), io.begin());
    ASSERT_EQ(olksFIR_32f_I(io.data(), static_cast<int>(n), b.s), 0);
    EXPECT_EQ(0, std::memcmp(io.data(), y.data(), 4 * n * c.U));
    const std::int64_t dl = hd(a.s)->dlyLen;
    std::vector<float> d1(dl), d2(dl);
    olksFIRGetDlyLine_32f(a.s, d1.data());
    olksFIRGetDlyLine_32f(b.s, d2.data());
    EXPECT_EQ(d1, d2);
  }
}

// Replaces the allocation hook of FirLib through the template parameter: take hides the inherited
// one, so every request fails.
struct Failing : olks::fir::FirLib {
  static void* take(std::int64_t) noexcept { return nullptr; }
};
// Lets the first allocation through and fails the second. The counter is static, so it has to be
// set to 0 before each use.
struct FailSecond : olks::fir::FirLib {
  static inline int calls = 0;
  static void* take(std::int64_t n) noexcept { return ++calls == 2 ? nullptr : olksMalloc_8s(static_cast<int>(n)); }
};

TEST(FirMR32fFailure, AllocationAndStrategyAndCounts) {
  const auto h = reals(9, 31);
  // A non-null marker, so that the check for null shows the failed constructor really wrote the
  // pointer.
  void* pp = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ((mr_init_alloc<Olk32f, Failing>)(&pp, h.data(), 9, 2, 0, 7, 0, static_cast<const float*>(nullptr), olks::fir::kFI03),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(pp, nullptr);
  pp = reinterpret_cast<void*>(0x1234);
  FailSecond::calls = 0;  // the state block succeeds, the temporary fails: both released (ASan checks)
  EXPECT_EQ((mr_init_alloc<Olk32f, FailSecond>)(&pp, h.data(), 9, 2, 0, 7, 0, static_cast<const float*>(nullptr), olks::fir::kFI03),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(pp, nullptr);
  // In place with U > 1: no temporary, nothing written, state unchanged.
  State st(h, {9, 3, 2, 0, 0});
  // A copy of the whole state, including its delay line, for comparison after the failed call.
  std::vector<Olk8u> before(st.buf);
  std::vector<float> io(300, 2.0f);
  EXPECT_EQ((mr_filter_inplace<Olk32f, Failing>)(hd(st.s), io.data(), 100), olkStatusNotEnoughMemory);
  EXPECT_EQ(io, std::vector<float>(300, 2.0f));
  EXPECT_EQ(before, st.buf);
  // Strategy words 0 and 4: refused, nothing written.
  std::vector<float> x(200, 1.0f), y(300, 7.0f);
  for (std::uint32_t bad : {0u, 4u}) {
    // Overwrites the strategy in the header itself. The value has to be put back below, because
    // the later checks use the same state.
    hd(st.s)->strategy = bad;
    EXPECT_EQ(olksFIR_32f(x.data(), y.data(), 100, st.s), olkStatusContextMismatch);
    EXPECT_EQ(olksFIR_32f_I(io.data(), 100, st.s), olkStatusContextMismatch);
  }
  EXPECT_EQ(y, std::vector<float>(300, 7.0f));
  hd(st.s)->strategy = kDir;
  // U * n beyond 32 bits: -6, nothing written.
  EXPECT_EQ(olksFIR_32f(x.data(), y.data(), INT32_MAX / 2, st.s), olkStatusBadDataSize);
  EXPECT_EQ(olksFIR_32f_I(io.data(), INT32_MAX / 2, st.s), olkStatusBadDataSize);
  EXPECT_EQ(y, std::vector<float>(300, 7.0f));
  // Entry checks come first.
  EXPECT_EQ(olksFIR_32f(x.data(), y.data(), 0, st.s), olkStatusBadDataSize);
  EXPECT_EQ(olksFIR_32f(nullptr, y.data(), 1, st.s), olkStatusNullPointer);
}

}  // namespace
