// Multi-rate FIR acceptance rows: the tables and derived quantities of every layout against their closed
// forms (independent of the table-building walk), the reported sizes against the size formulas, the
// single-rate shortcut of every caller-memory constructor, the split of outputs between block kernel and
// tail routine as seen through the rounding of exact halves (also across thread teams), NaN taps in every
// strategy, the order of the dispatch checks, and the check order of every stateless direct form.
#include <gtest/gtest.h>
#include <omp.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::area;
using namespace olks::firmr;

// Gives white-box access to the state behind an opaque pointer. The tests read layout fields
// through it, and the dispatch test also overwrites the strategy word, so the cast has to stay
// non-const.
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// Member order matters because the tables initialise this by position: {10, 3, 2, 2, 1} is L 10, U
// 3, D 2, up 2, down 1. The library calls take L, U, up, D, down instead, so a Cfg is passed field
// by field and not in its own order.
struct Cfg {
  int L, U, D, up, down;
};

// C++ division truncates toward zero, which is already the ceiling for a negative a, so only the
// non-negative branch adds b - 1. For example, -10 over 3 gives -3 and 10 over 3 gives 4. Negative
// numerators do occur when the Closed constructor computes c_j.
std::int64_t ceil_div(std::int64_t a, std::int64_t b) {  // mathematical ceiling, b > 0
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
// Rounds up to a multiple of 16 and leaves exact multiples alone: 36 becomes 48 and 80 stays 80.
std::int64_t round16(std::int64_t x) { return (x + 15) & ~std::int64_t{15}; }

// The strategy rule in the tap type's arithmetic, written out.
Strategy rule(bool single, std::int64_t L, std::int64_t U, std::int64_t D) {
  // The ratio must be formed in float here. For L 9, D 7 it is 9/30: the float quotient, widened,
  // lies just above the double constant 0.3 and selects kDir, while the double quotient equals 0.3
  // and selects kIdx. Computing both tap types in double would lose that difference.
  if (single) {
    const float r = static_cast<float>(L) / static_cast<float>(L + 3 * D);
    if (U == 1) return r > 0.5f ? kDir : kDec;
    // The comparison is made in double on purpose; against 0.3f the float quotient of 9/30 would
    // compare equal and the choice would flip.
    return static_cast<double>(r) > 0.3 ? kDir : kIdx;
  }
  const double r = static_cast<double>(L) / static_cast<double>(L + 3 * D);
  // Both thresholds are strict. With U 1 and D 2, L 6 gives 6/12, exactly one half, and stays
  // kDec, while L 7 gives 7/13 and becomes kDir.
  if (U == 1) return r > 0.5 ? kDir : kDec;
  return r > 0.3 ? kDir : kIdx;
}

// Closed forms of the layout: derived quantities, per-group c_j and off_j, the tap rows.
struct Closed {
  // Worked case for 10, 3, 2 in double: dlyLen = 4, N = ceil(16/3) * 3 = 18, K = 4, headOutLen =
  // 12. The ratio 10/16 selects kDir, so X = 6, B = 8 and headInLen = 8 + 1 + 2 * (4 - 2) = 13.
  std::int64_t L, U, D, dlyLen, N, K, headOutLen, headInLen, phaseTapsLen;
  Strategy s;
  // Indexed by group j in 0..U-1, where a group is four consecutive outputs. c_j is the first
  // buffer position of the group's window, counted from the oldest delay-line sample, and off_j is
  // the window's offset within the row of N tap slots.
  std::vector<std::int64_t> c, off;
  std::vector<double> h;
  // Tap row of the k-th output in a group: the reversed taps moved right by k * D and zero
  // elsewhere. With L 10 and D 2, R(1, 2) is h[9] and R(1, 11) is h[0].
  double R(int k, std::int64_t p) const {
    return (k * D <= p && p < k * D + L) ? h[L - 1 - p + k * D] : 0.0;
  }
  // Tests membership by position and not by value, so a tap that happens to be 0 still counts as
  // part of an output's list. R alone could not tell such a tap from the padding.
  bool inside(int k, std::int64_t p) const { return k * D <= p && p < k * D + L; }
  Closed(bool single, Cfg g, const std::vector<double>& taps) : L(g.L), U(g.U), D(g.D), h(taps) {
    s = rule(single, L, U, D);
    dlyLen = ceil_div(L, U);
    // One row must hold the taps of four outputs, the last shifted by 3 * D, hence L + 3 * D
    // slots, rounded up to whole phases so that N / U is exact.
    N = ceil_div(L + 3 * D, U) * U;
    // Number of head iterations: those needed to step past the delay line, rounded up to a
    // multiple of four because the kernels work on groups of four outputs.
    K = (ceil_div(dlyLen, D) + 3) / 4 * 4;
    headOutLen = U * K;
    // The window read per group is N / U samples wide for kDir, which multiplies padding zeros as
    // well, but only dlyLen samples for the compacted lists of the other strategies.
    const std::int64_t X = s == kDir ? N / U : dlyLen;
    const std::int64_t B = (X / (4 * D) + 1) * 4 * D;  // smallest multiple of 4D strictly above X
    headInLen = B + 1 + D * (K - ceil_div(dlyLen, D));
    phaseTapsLen = s == kDir ? N / U : dlyLen;
    for (std::int64_t j = 0; j < U; ++j) {
      // Position of the group's first output on the upsampled time axis; consecutive groups are
      // four outputs, so 4 * D steps, apart.
      const std::int64_t sj = g.down + 4 * j * D;
      // For 10, 3, 2 with phases 2 and 1, the positions sj are 1, 9, 17 and cj comes out as 1, 4,
      // 6. The true ceiling matters at j = 0, where the numerator is -10.
      const std::int64_t cj = dlyLen + ceil_div(sj - (L - 1) - g.up, U);
      c.push_back(cj);
      // The remainder left by the ceiling above, so it lies in 0..U-1. In the same example it is
      // 1, 2, 0: for j = 0, (1 - 4) * 3 + 2 + 9 - 1 = 1.
      off.push_back((cj - dlyLen) * U + g.up + (L - 1) - sj);
    }
  }
};

// Left undefined on purpose: only the two tap types specialised below can be used, and any other
// type fails to compile.
template <class T> struct Tap;
template <> struct Tap<Olk64f> {
  using T = Olk64f;
  static OlkStatus size(int L, int U, int D, int* p) { return olksFIRMRGetStateSize_64f(L, U, D, p); }
  // Builds the state in the caller's buffer b with a null delay line. The arguments are reordered
  // from Cfg order to the library's L, U, up, D, down.
  static OlkStatus init(void** s, const T* h, Cfg g, Olk8u* b) {
    return olksFIRMRInit_64f(reinterpret_cast<OlksFIRState_64f**>(s), h, g.L, g.U, g.up, g.D, g.down, nullptr, b);
  }
};
template <> struct Tap<Olk32f> {
  using T = Olk32f;
  static OlkStatus size(int L, int U, int D, int* p) { return olksFIRMRGetStateSize_32f(L, U, D, p); }
  static OlkStatus init(void** s, const T* h, Cfg g, Olk8u* b) {
    return olksFIRMRInit_32f(reinterpret_cast<OlksFIRState_32f**>(s), h, g.L, g.U, g.up, g.D, g.down, nullptr, b);
  }
};

// Chosen so that both tap types reach kDir, kDec and kIdx, with cases on the thresholds (6, 1, 2
// is exactly one half; 9, 2, 7 is 9/30), fewer taps than phases (2, 5, 2 and 1, 3, 1), and nonzero
// up and down phases.
const Cfg kLayouts[] = {{10, 3, 2, 2, 1}, {9, 2, 7, 1, 3}, {9, 2, 7, 0, 0}, {2, 5, 2, 3, 1}, {6, 1, 2, 0, 1},
                        {7, 1, 2, 0, 1},  {1, 3, 1, 2, 0}, {2, 3, 1, 1, 0}, {100, 1, 2, 0, 1}, {40, 7, 3, 6, 2},
                        {33, 5, 4, 0, 3}, {10, 4, 1, 3, 0}, {5, 1, 2, 0, 0}, {3, 1, 1, 0, 0}, {17, 1, 5, 0, 4},
                        {64, 4, 1, 0, 0}};

// Every table, derived quantity and size of a state against the closed forms of its layout.
template <class T>
void check_layout(Cfg g) {
  // Selects the arithmetic of the strategy rule as well as the table layout and the workspace
  // minimum, which all differ between the two tap types.
  const bool single = std::is_same_v<T, Olk32f>;
  // With both factors 1 the Init functions build a single-rate state, which has none of these
  // tables; SingleRateShortcutInCallerMemory covers that case.
  if (g.U == 1 && g.D == 1) return;
  std::vector<T> h(g.L);
  std::vector<double> hd64(g.L);
  // Distinct taps, one of them 0 (it keeps its place in every list).
  for (int i = 0; i < g.L; ++i) hd64[i] = static_cast<double>(h[i] = static_cast<T>(g.L > 2 && i == g.L / 2 ? 0 : i + 1));
  const Closed cf(single, g, hd64);
  const std::int64_t s = sizeof(T);
  const std::int64_t U = cf.U, D = cf.D, P = cf.dlyLen, N = cf.N;
  // Number of 32-bit phase-table entries: one per group for kDir, one per output for the compacted
  // strategies, and in both cases one more for the end of the period.
  const std::int64_t phases = cf.s == kDir ? U + 1 : 4 * U + 1;
  const std::int64_t work = cf.s == kDir ? std::max<std::int64_t>(4 * N * s, single ? 16384 : 32768)
                                         : std::max<std::int64_t>(32 * N, single ? 16384 : 32768);
  // For 10, 3, 2 in double this is 112 + 80 + 576 + 16 + 144 + 32768 + 15 = 33711, the size also
  // stated as a plain number in the rows of the next test. The last term is slack for aligning a
  // caller's buffer and is one byte larger for 32f.
  const std::int64_t want = 112 + round16(s * cf.L) + 4 * N * s + round16(4 * phases) + round16(s * (P + cf.headInLen + 1)) +
                            work + (single ? 16 : 15);
  int size = 0;
  ASSERT_EQ(Tap<T>::size(g.L, g.U, g.D, &size), 0);
  EXPECT_EQ(size, want) << g.L << " " << g.U << " " << g.D;
  std::vector<Olk8u> buf(size);
  void* st = nullptr;
  ASSERT_EQ(Tap<T>::init(&st, h.data(), g, buf.data()), 0);
  const FirHeader* f = hd(st);
  const std::string at = std::to_string(g.L) + " " + std::to_string(g.U) + " " + std::to_string(g.D) +
                         (single ? " 32f" : " 64f");
  EXPECT_EQ(f->strategy, static_cast<std::uint32_t>(cf.s)) << at;
  EXPECT_EQ(f->dlyLen, P) << at;
  // The header is shared with the single-rate kinds, so some field names differ from their
  // multi-rate use: headLen carries headInLen here, and swapTapsOffset on the next line carries
  // headOutLen.
  EXPECT_EQ(f->headLen, cf.headInLen) << at;
  EXPECT_EQ(f->swapTapsOffset, cf.headOutLen) << at;
  EXPECT_EQ(f->phaseTapsLen, static_cast<std::uint32_t>(cf.phaseTapsLen)) << at;
  EXPECT_EQ(f->dlyIdx, 0) << at;
  EXPECT_EQ(f->fftLen, -1) << at;
  // Area fields are byte offsets from the state, resolved by area. This first one holds the taps
  // in reverse order, matching samples stored oldest first.
  const T* rev = area<T>(f, f->taps);
  for (int i = 0; i < g.L; ++i) ASSERT_EQ(rev[i], h[g.L - 1 - i]) << at;
  const auto* ph = area<std::int32_t>(f, f->phaseTable);
  const T* poly = area<T>(f, f->tapsExp);
  // Every area starts 16-byte aligned relative to the state.
  for (std::uint32_t o : {f->taps, f->tapsExp, f->phaseTable, f->dly, f->scratch}) EXPECT_EQ(o % 16, 0u) << at;
  if (cf.s == kDir) {
    // For kDir the table stores steps, not positions. With c = 1, 4, 6 and D 2 it reads 1, 3, 2
    // and finally 8 - 6 = 2; the entries add up to 4 * D, the input consumed by one period of 4 *
    // U outputs.
    EXPECT_EQ(ph[0], cf.c[0]) << at;
    for (std::int64_t j = 1; j < U; ++j) EXPECT_EQ(ph[j], cf.c[j] - cf.c[j - 1]) << at << " j " << j;
    EXPECT_EQ(ph[U], 4 * D - cf.c[U - 1]) << at;
    // Taps per output in the kDir table. The four outputs of a group are interleaved, so entry (j
    // * W + t) * 4 + k is tap t of output k and one sample can be multiplied by four adjacent
    // taps.
    const std::int64_t W = N / U;
    for (std::int64_t j = 0; j < U; ++j)
      for (std::int64_t t = 0; t < W; ++t)
        for (int k = 0; k < 4; ++k)
          ASSERT_EQ(static_cast<double>(poly[(j * W + t) * 4 + k]), cf.R(k, cf.off[j] + t * U))
              << at << " j " << j << " t " << t << " k " << k;
    return;
  }
  // idx/dec: per output its compacted list, its first index, empty lists repeat the previous entry.
  for (std::int64_t j = 0; j < U; ++j) {
    for (int k = 0; k < 4; ++k) {
      // The compacted list for output k of group j: walk the group's window in steps of U and keep
      // just the slots inside that output's row. The index of the first slot kept is what the
      // phase table has to reflect.
      std::vector<double> list;
      std::int64_t first = -1;
      for (std::int64_t t = 0; cf.off[j] + t * U < N; ++t) {
        // Skipping on position keeps the deliberate zero tap in its place in the list.
        if (!cf.inside(k, cf.off[j] + t * U)) continue;
        if (first < 0) first = t;
        list.push_back(cf.R(k, cf.off[j] + t * U));
      }
      // An output can use at most ceil(L / U) taps, which is the fixed length P reserved for its
      // list.
      ASSERT_LE(static_cast<std::int64_t>(list.size()), P) << at;
      const std::int64_t e = 4 * j + k;
      // Entries are absolute positions within the period here, unlike the steps of kDir. Lists are
      // empty when a phase has no tap, as with L 2 and U 5; such an entry must copy its neighbour,
      // and entry 0, having none before it, falls back to c_0.
      if (!list.empty()) EXPECT_EQ(ph[e], cf.c[j] + first) << at << " entry " << e;
      else if (e == 0) EXPECT_EQ(ph[0], cf.c[0]) << at;
      else EXPECT_EQ(ph[e], ph[e - 1]) << at << " entry " << e;
      for (std::int64_t t = 0; t < P; ++t) {
        // Lists shorter than P must be padded with zeros, since a kernel running over P slots
        // would otherwise add stray values.
        const double v = t < static_cast<std::int64_t>(list.size()) ? list[t] : 0.0;
        // The two tap types order the table differently: 32f keeps the P taps of an output
        // contiguous, 64f interleaves the four outputs of a group as kDir does.
        const std::int64_t q = single ? (4 * j + k) * P + t : (j * P + t) * 4 + k;
        ASSERT_EQ(static_cast<double>(poly[q]), v) << at << " j " << j << " k " << k << " t " << t;
      }
    }
  }
  // The closing entry is the whole input advance of one period, 4 * D, because the entries before
  // it are positions and not steps.
  EXPECT_EQ(ph[4 * U], 4 * D) << at;
  if (cf.s == kDec) {
    // With U 1, c_0 reduces to down + 1 and off_0 to 0, so output k starts k * D samples later.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ph[k], g.down + 1 + k * D) << at;
    EXPECT_EQ(P, g.L);
    // kDec requires L <= 3 * D, so ceil(L / D) is at most 3, K is 4 and B is 4 * D. That is why
    // the general formulas collapse to the constants used here.
    EXPECT_EQ(cf.headOutLen, 4);
    EXPECT_EQ(cf.headInLen, (8 - ceil_div(g.L, g.D)) * g.D + 1);
  }
}

TEST(FirMRAccept, TablesAndSizesMatchTheClosedForms) {
  for (Cfg g : kLayouts) {
    check_layout<Olk64f>(g);
    check_layout<Olk32f>(g);
  }
  // The stated values.
  struct Row {
    // A headInLen or size of 0 means that value is not checked for the row; the other fields
    // always are.
    bool single;
    int L, U, D;
    Strategy s;
    std::int64_t dlyLen, headOutLen, headInLen;
    int size;
  };
  const Row rows[] = {{false, 10, 3, 2, kDir, 4, 12, 13, 33711}, {false, 9, 2, 7, kIdx, 5, 8, 50, 34431},
                      {true, 9, 2, 7, kDir, 5, 8, 50, 17280},    {true, 2, 5, 2, kIdx, 1, 20, 15, 16864},
                      {false, 100, 1, 2, kDir, 100, 52, 117, 0}, {false, 5, 1, 2, kDec, 5, 4, 11, 0},
                      {true, 3, 1, 1, kDec, 3, 4, 6, 0},         {false, 6, 1, 2, kDec, 6, 4, 11, 0},
                      {true, 7, 1, 2, kDir, 7, 4, 0, 0},         {false, 1, 3, 1, kIdx, 1, 12, 0, 0},
                      {true, 2, 3, 1, kDir, 1, 12, 0, 0},        {false, 10, 4, 1, kDir, 3, 16, 0, 0}};
  for (const Row& r : rows) {
    // Calls derive directly, so this part does not depend on Closed: an error shared by the closed
    // forms and the library would still disagree with the literal numbers.
    const Derived d = r.single ? derive<Olk32f>(r.L, r.U, r.D) : derive<Olk64f>(r.L, r.U, r.D);
    EXPECT_EQ(d.strategy, r.s) << r.L << " " << r.U << " " << r.D;
    EXPECT_EQ(d.dlyLen, r.dlyLen);
    EXPECT_EQ(d.headOutLen, r.headOutLen) << r.L << " " << r.U << " " << r.D;
    if (r.headInLen) {
      EXPECT_EQ(d.headInLen, r.headInLen) << r.L << " " << r.U << " " << r.D;
    }
    if (r.size) {
      int size = 0;
      EXPECT_EQ(r.single ? olksFIRMRGetStateSize_32f(r.L, r.U, r.D, &size) : olksFIRMRGetStateSize_64f(r.L, r.U, r.D, &size), 0);
      EXPECT_EQ(size, r.size);
    }
  }
}


// The header: kind identifiers as big-endian "FI" + two digits, the multi-rate fields at
// their words (32-bit words from 0; the FFT specification pointer of the single-rate header takes two).
TEST(FirMRAccept, KindsAndHeaderWords) {
  struct K {
    const char* name;
    std::uint32_t value;
    // One signature for both tap types: a row receives both tap arrays and uses the one it needs,
    // which lets captureless lambdas be stored as plain function pointers.
    OlkStatus (*make)(void**, const double*, const float*);
  };
  const K ks[] = {
      {"FI03", 0x46493033u, [](void** p, const double*, const float* t) { return olksFIRMRInitAlloc_32f(reinterpret_cast<OlksFIRState_32f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
      {"FI07", 0x46493037u, [](void** p, const double*, const float* t) { return olksFIRMRInitAlloc32f_16s(reinterpret_cast<OlksFIRState_32f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
      {"FI15", 0x46493135u, [](void** p, const double* t, const float*) { return olksFIRMRInitAlloc_64f(reinterpret_cast<OlksFIRState_64f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
      {"FI19", 0x46493139u, [](void** p, const double* t, const float*) { return olksFIRMRInitAlloc64f_32f(reinterpret_cast<OlksFIRState_64f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
      {"FI23", 0x46493233u, [](void** p, const double* t, const float*) { return olksFIRMRInitAlloc64f_32s(reinterpret_cast<OlksFIRState_64f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
      {"FI27", 0x46493237u, [](void** p, const double* t, const float*) { return olksFIRMRInitAlloc64f_16s(reinterpret_cast<OlksFIRState_64f**>(p), t, 9, 2, 1, 7, 3, nullptr); }},
  };
  const std::vector<double> h(9, 1.0);
  const std::vector<float> hf(9, 1.0f);
  // The configuration 9, 2, 7 is used throughout because its strategy differs between tap types,
  // so word 15 also shows which tap type's arithmetic was applied.
  for (const K& k : ks) {
    void* s = nullptr;
    ASSERT_EQ(k.make(&s, h.data(), hf.data()), 0) << k.name;
    // Reads the state as raw 32-bit words and not through FirHeader, so reordering or resizing a
    // header field fails here even though code using the field names would still compile.
    const auto* w = static_cast<const std::int32_t*>(s);
    const bool single = k.name[2] == '0';  // FI03, FI07
    const Derived d = single ? derive<Olk32f>(9, 2, 7) : derive<Olk64f>(9, 2, 7);
    EXPECT_EQ(static_cast<std::uint32_t>(w[0]), k.value) << k.name;
    EXPECT_EQ(w[3], 9);                // tapsLen
    EXPECT_EQ(w[4], 2);                // upFactor
    EXPECT_EQ(w[5], d.headInLen);      // headInLen
    EXPECT_EQ(w[6], 7);                // downFactor
    EXPECT_EQ(w[7], d.headOutLen);     // headOutLen
    EXPECT_EQ(w[8], 0);                // no FFT specification (two words)
    EXPECT_EQ(w[9], 0);
    EXPECT_EQ(w[10], -1);              // fftLen
    EXPECT_EQ(w[11], 0);               // dlyIdx
    EXPECT_EQ(w[14], d.phaseTapsLen);  // phaseTapsLen
    EXPECT_EQ(w[15], single ? kDir : kIdx) << k.name;  // strategy: 9 / 30 in each tap type's arithmetic
    EXPECT_EQ(w[16], 5);               // dlyLen
    EXPECT_EQ(w[22], 1);               // isOwned
    EXPECT_EQ(w[23], 1);               // upPhase
    EXPECT_EQ(w[24], 3);               // downPhase
    // These words are area offsets. The header takes 112 bytes, so a smaller value would mean an
    // area overlapping it.
    for (int i : {1, 2, 12, 13, 20}) EXPECT_GE(w[i], 112) << k.name << " word " << i;  // areas behind the header
    olksFree(s);
  }
}

// Which outputs of one call the block kernel computes (the rest fall to the tail routine): short path
// (dec strictly below the staging room), head, main part less the held-back block, and in a region the
// part of the main that divides among T threads.
bool from_block(const Derived& d, std::int64_t n, std::int64_t T, std::int64_t m) {
  // Outputs of one block. Example with L 9, U 2, D 7 and n = 37 on one thread: G = 8, X = 74 - 8 =
  // 66, main = 66 - 2 - 8 = 56, so outputs 0 to 63 come from the block kernel and 64 to 73 from
  // the tail.
  const std::int64_t G = 4 * d.U;
  // The comparison decides the boundary case: when D * n equals headInLen, kDec already takes the
  // long path while the other strategies still take the short one.
  const bool isShort = d.strategy == kDec ? d.D * n < d.headInLen : d.D * n <= d.headInLen;
  if (isShort) {
    const std::int64_t X = d.U * n;
    // On the short path nothing is held back: just the remainder modulo G goes to the tail.
    return m < X - X % G;
  }
  const std::int64_t X = d.U * n - d.headOutLen;
  // The last whole block is left to the tail even when X is a multiple of G. Below one block the
  // main part is empty and the tail computes everything after the head.
  std::int64_t main = X >= G ? X - X % G - G : 0;
  // Above 1600 iterations the main part is cut to a multiple of T blocks. For U 2, n = 1601 and T
  // = 3 it shrinks from 3184 to 3168 outputs, and the 16 outputs cut off join the tail.
  if (n > 1600) main = main / (T * G) * (T * G);
  return m < d.headOutLen + main;
}

// Every sample 5 (the delay line too) and one tap of value v per phase: each output is 5v or 0, so the
// rounding of exact halves shows which routine computed it: the 32f-tap block kernel rounds in the
// current mode (ties to even), its tail routine and every 64f-tap routine half away from zero.
TEST(FirMRAccept, HalvesShowTheBlockKernelAndTailSplit) {
  // Block and tail differ where the exact result is a half with an even lower neighbour: 5 / 2 =
  // 2.5 gives 2 or 3. The values 3.5 and 1.5 round alike both ways, the 30000 rows check
  // saturation, and scale factor 129 is expected to act like 1.
  struct Val {
    Olk16s x;
    float tap;
    int sf;
    Olk16s block, tail;
  };
  const Val vals[] = {{5, 1.0f, 1, 2, 3},           {-5, 1.0f, 1, -2, -3},          {7, 0.5f, 0, 4, 4},
                      {3, 0.5f, 0, 2, 2},           {5, 1.0f, 129, 2, 3},           {30000, 1e5f, 0, 32767, 32767},
                      {-30000, 1e5f, 0, -32768, -32768}, {5, 0.25f, -1, 2, 3}};
  const Cfg cfgs[] = {{9, 2, 7, 1, 3}, {2, 5, 2, 3, 1}, {5, 1, 2, 0, 0}, {7, 1, 2, 0, 1}, {1, 3, 1, 2, 0}, {40, 7, 3, 6, 2}};
  // The thread count is process-wide state, so it is saved here and put back after the loops for
  // the tests that follow.
  const int keep = omp_get_max_threads();
  for (Cfg g : cfgs) {
    for (bool single : {true, false}) {
      const Derived d = single ? derive<Olk32f>(g.L, g.U, g.D) : derive<Olk64f>(g.L, g.U, g.D);
      // Iteration count at the edge of the staging room; the runs around it exercise both sides of
      // the switch between short and long path. For 9, 2, 7 it is 50 / 7 = 7, giving runs of 6, 7,
      // 8 and 9.
      const std::int64_t r = d.headInLen / g.D;
      struct Run {
        std::int64_t n;
        int T;
      };
      const Run runs[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {r - 1, 1}, {r, 1}, {r + 1, 1}, {r + 2, 1}, {37, 1}, {1601, 1}, {1601, 3}, {2003, 4}};
      for (const Val& v : vals) {
        std::vector<float> h32(g.L, 0.0f);
        std::vector<double> h64(g.L, 0.0);
        // The first U taps fall on U different phases, so an output sees exactly one nonzero tap.
        // If L is below U, the phases from L upwards have no tap and their outputs must be 0.
        for (int i = 0; i < std::min(g.U, g.L); ++i) h64[i] = h32[i] = v.tap;
        // A delay line filled with the same sample lets even the first outputs, which reach back
        // before the input, give the full product.
        const std::vector<Olk16s> dly(d.dlyLen, v.x);
        for (const Run& run : runs) {
          // The run of r - 1 iterations could reach 0 for a layout with little staging room, and a
          // count of 0 is an error rather than an empty run.
          if (run.n < 1) continue;
          // Must be set before the filter call, because the number of threads moves the block and
          // tail boundary that from_block predicts.
          omp_set_num_threads(run.T);
          const std::vector<Olk16s> x(run.n * g.D, v.x);
          std::vector<Olk16s> y(run.n * g.U, 99);
          if (single) {
            OlksFIRState_32f* s = nullptr;
            ASSERT_EQ(olksFIRMRInitAlloc32f_16s(&s, h32.data(), g.L, g.U, g.up, g.D, g.down, dly.data()), 0);
            ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), static_cast<int>(run.n), s, v.sf), 0);
            olksFIRFree32f_16s(s);
          } else {
            OlksFIRState_64f* s = nullptr;
            ASSERT_EQ(olksFIRMRInitAlloc64f_16s(&s, h64.data(), g.L, g.U, g.up, g.D, g.down, dly.data()), 0);
            ASSERT_EQ(olksFIR64f_16s_Sfs(x.data(), y.data(), static_cast<int>(run.n), s, v.sf), 0);
            olksFIRFree64f_16s(s);
          }
          for (std::int64_t m = 0; m < run.n * g.U; ++m) {
            // Index of the first tap that meets a real sample at output m. The double remainder
            // keeps it in 0..U-1 when down - up is negative: for 2, 5, 2 with phases 3 and 1,
            // output 0 gives -2 and so phase 3.
            const std::int64_t ph = ((m * g.D + g.down - g.up) % g.U + g.U) % g.U;
            // With 64f taps both routines round half away from zero, so the tail value is expected
            // for every output that has a tap.
            const Olk16s want = ph >= g.L ? 0 : (single && from_block(d, run.n, run.T, m)) ? v.block : v.tail;
            ASSERT_EQ(y[m], want) << (single ? "32f " : "64f ") << g.L << " " << g.U << " " << g.D << " x " << v.x
                                  << " sf " << v.sf << " n " << run.n << " T " << run.T << " m " << m;
          }
        }
      }
    }
  }
  omp_set_num_threads(keep);
}

// A call whose input fits the staging room takes the short path even above 1600 iterations: with three
// threads the block kernel still computes every whole output block and the tail only the rest.
TEST(FirMRAccept, ShortCallAboveTheRegionThreshold) {
  // The long filter makes the staging room large: dlyLen is 10000 and headInLen 10004 + 1 = 10005,
  // so 2001 input samples fit although the count is above 1600.
  const Cfg g{20000, 2, 1, 1, 0};
  const Derived d = derive<Olk32f>(g.L, g.U, g.D);
  const int n = 2001;
  // Guards the premise. If the layout changed so that this call no longer fitted, the expected
  // split below would describe a different path.
  ASSERT_LE(std::int64_t{g.D} * n, d.headInLen);
  std::vector<float> h(g.L, 0.0f);
  // One nonzero tap per phase, so each output is 5 and scale factor 1 turns it into the exact half
  // 2.5.
  h[0] = h[1] = 1.0f;
  const std::vector<Olk16s> dly(d.dlyLen, 5), x(n, 5);
  std::vector<Olk16s> y(2 * n);
  const int keep = omp_get_max_threads();
  omp_set_num_threads(3);
  OlksFIRState_32f* s = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32f_16s(&s, h.data(), g.L, g.U, g.up, g.D, g.down, dly.data()), 0);
  ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y.data(), n, s, 1), 0);
  for (int m = 0; m < 2 * n; ++m) ASSERT_EQ(y[m], m < 2 * n - 2 ? 2 : 3) << m;  // 4002 mod 8 = 2 to the tail
  olksFIRFree32f_16s(s);
  omp_set_num_threads(keep);
}

// The caller's SSE rounding mode: the 32f-tap 16-bit block kernel rounds by it, its tail routine and the
// 64f-tap 16-bit forms round half away from zero whatever it is, and the 64f-tap 32f-data outputs are
// the double sums rounded to single precision by it. L 5, U 1, D 2, 9 iterations: outputs 0-3 come from
// the block kernel, 4-8 from the tail routine.
TEST(FirMRAccept, RoundingModeWhereTheRoutinesUseIt) {
  struct Row {
    unsigned mode;
    Olk16s blockPos, blockNeg;
    float pos, neg;  // 64f taps, 32f data: (1 + 2^-30) and its negative
  };
  // The next float above 1. The sum 1 + 2^-30 lies strictly between 1 and this value, so only the
  // rounding mode decides which of the two is returned.
  const float up = 1.0f + 0x1p-23f;
  const Row rows[] = {{_MM_ROUND_NEAREST, 2, -2, 1.0f, -1.0f},
                      {_MM_ROUND_DOWN, 2, -3, 1.0f, -up},
                      {_MM_ROUND_UP, 3, -2, up, -1.0f},
                      {_MM_ROUND_TOWARD_ZERO, 2, -2, 1.0f, -1.0f}};
  const Cfg g{5, 1, 2, 0, 0};
  const int n = 9;
  // Saves the whole control register and not just the rounding bits, so the restore after the
  // filter calls brings back exactly the earlier state.
  const unsigned csr = _mm_getcsr();
  for (const Row& r : rows) {
    for (int sign : {1, -1}) {
      // A single tap at index 0 with U 1 and down 0 means output m is 0.5 times sample 2 * m,
      // which is 2.5 or -2.5; the null delay line never contributes a nonzero term.
      const std::vector<float> h32 = {0.5f, 0, 0, 0, 0};
      const std::vector<double> h64 = {0.5, 0, 0, 0, 0};
      // Needs double taps, since 1 + 2^-30 cannot be held in a float and would collapse to 1
      // before filtering.
      const std::vector<double> hx = {sign * (1.0 + 0x1p-30), 0, 0, 0, 0};
      const std::vector<Olk16s> x(2 * n, static_cast<Olk16s>(5 * sign));
      const std::vector<float> xf(2 * n, 1.0f);
      std::vector<Olk16s> y(n), z(n);
      std::vector<float> yf(n);
      OlksFIRState_32f* a = nullptr;
      OlksFIRState_64f *b = nullptr, *c = nullptr;
      ASSERT_EQ(olksFIRMRInitAlloc32f_16s(&a, h32.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      ASSERT_EQ(olksFIRMRInitAlloc64f_16s(&b, h64.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      ASSERT_EQ(olksFIRMRInitAlloc64f_32f(&c, hx.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      // Set only after the states are built, so the taps and tables are prepared in the normal
      // mode and just the three filter calls run in the tested one.
      _MM_SET_ROUNDING_MODE(r.mode);
      const OlkStatus sa = olksFIR32f_16s_Sfs(x.data(), y.data(), n, a, 0);
      const OlkStatus sb = olksFIR64f_16s_Sfs(x.data(), z.data(), n, b, 0);
      const OlkStatus sc = olksFIR64f_32f(xf.data(), yf.data(), n, c);
      // Restored before any assertion, so a failing check cannot return from the test with a
      // changed rounding mode, and the comparisons themselves run in the normal mode.
      _mm_setcsr(csr);
      ASSERT_EQ(sa, 0);
      ASSERT_EQ(sb, 0);
      ASSERT_EQ(sc, 0);
      for (int m = 0; m < n; ++m) {
        // Here headOutLen is 4 and X = 9 - 4 = 5. After removing the remainder 1 and the held-back
        // block of 4 nothing is left for the main part, so only the head, outputs 0 to 3, follows
        // the rounding mode.
        EXPECT_EQ(y[m], m < 4 ? (sign > 0 ? r.blockPos : r.blockNeg) : 3 * sign) << "mode " << r.mode << " m " << m;
        EXPECT_EQ(z[m], 3 * sign) << "mode " << r.mode << " m " << m;
        EXPECT_EQ(yf[m], sign > 0 ? r.pos : r.neg) << "mode " << r.mode << " m " << m;
      }
      olksFIRFree32f_16s(a);
      olksFIRFree64f_16s(b);
      olksFIRFree64f_32f(c);
    }
  }
}

// The sum orders, output by output, on real data: 64f taps add in ascending window position in double
// (block kernel and tail alike); 32f taps: the tail adds one single-precision product at a time; the
// dec/idx block kernel with lists of 4 or more uses four partial sums, (p0 + p2) + (p1 + p3), and with
// 1 to 3 taps one double sum rounded once. Terms are (sample, tap) in ascending buffer position.
struct Terms {
  std::vector<std::pair<double, double>> t;  // (sample, tap), the list order (zeros of the list kept)
};
// Rebuilds the products behind output m from the closed forms. E is the delay line, oldest sample
// first, followed by the input. The output splits into its group, its place k in the group and its
// period; each full period moves the window on by 4 * D samples.
Terms terms_of(const Closed& cf, const std::vector<double>& E, std::int64_t m) {
  const std::int64_t c = m / 4, k = m % 4, g = c % cf.U, per = c / cf.U;
  const std::int64_t base = 4 * cf.D * per;
  Terms r;
  if (cf.s == kDir) {
    for (std::int64_t t = 0; t < cf.N / cf.U; ++t) {
      const std::int64_t q = base + cf.c[g] + t;
      // The kDir window is wider than one output's taps and can run past the last input sample
      // near the end of a call. The row is zero at those positions, so a 0.0 sample stands in
      // without changing the sum.
      r.t.push_back({q < static_cast<std::int64_t>(E.size()) ? E[q] : 0.0, cf.R(static_cast<int>(k), cf.off[g] + t * cf.U)});
    }
    return r;
  }
  std::int64_t first = -1;
  for (std::int64_t t = 0; cf.off[g] + t * cf.U < cf.N; ++t) {
    if (!cf.inside(static_cast<int>(k), cf.off[g] + t * cf.U)) continue;
    if (first < 0) first = t;
    r.t.push_back({E[base + cf.c[g] + t], cf.R(static_cast<int>(k), cf.off[g] + t * cf.U)});
  }
  while (static_cast<std::int64_t>(r.t.size()) < cf.dlyLen) r.t.push_back({0.0, 0.0});
  // The list has been padded with zero terms to dlyLen, because sum_lanes assigns terms to its
  // partial sums by list length and would otherwise pair the last taps differently.
  return r;
}
double sum_double(const Terms& r) {
  double s = 0;
  for (auto [x, h] : r.t) s += x * h;
  return s;
}
// Product and running sum are both rounded to float at each step. Accumulating in double would
// give different last bits, and the test compares for exact equality.
float sum_single(const Terms& r) {
  float s = 0;
  for (auto [x, h] : r.t) s += static_cast<float>(x) * static_cast<float>(h);
  return s;
}
// Whole groups of four go to four partial sums, a remaining pair to the first two, and a last odd
// term to the first. With 7 terms, 0 to 3 fill the lanes, 4 and 5 go to p0 and p1, and 6 goes to
// p0.
float sum_lanes(const Terms& r) {
  const std::size_t P = r.t.size(), F = P / 4 * 4;
  float p[4] = {0, 0, 0, 0};
  auto prod = [&](std::size_t i) { return static_cast<float>(r.t[i].first) * static_cast<float>(r.t[i].second); };
  for (std::size_t i = 0; i < F; ++i) p[i % 4] += prod(i);
  if (P - F >= 2) {
    p[0] += prod(F);
    p[1] += prod(F + 1);
  }
  if (P % 2 == 1) p[0] += prod(P - 1);
  // The grouping is part of the expected result: float addition is not associative, so adding the
  // lanes from left to right could differ in the last bit.
  return (p[0] + p[2]) + (p[1] + p[3]);
}

TEST(FirMRAccept, SumOrdersOutputByOutput) {
  const Cfg cfgs[] = {{9, 2, 7, 1, 3}, {10, 3, 2, 2, 1}, {2, 5, 2, 3, 1}, {5, 1, 2, 0, 0},  {3, 1, 2, 0, 1},
                      {2, 1, 4, 0, 3}, {5, 2, 4, 1, 2},  {7, 2, 6, 0, 5}, {17, 1, 5, 0, 4}, {33, 5, 4, 0, 3},
                      {40, 7, 3, 6, 2}, {7, 1, 2, 0, 1}};
  std::mt19937 gen(41);
  std::uniform_real_distribution<float> u(-1, 1);
  for (Cfg g : cfgs) {
    for (bool single : {false, true}) {
      std::vector<float> hf(g.L);
      for (auto& v : hf) v = u(gen);
      // Widening float taps to double is exact, so both tap types filter with identical values and
      // differ only in how they add.
      const std::vector<double> h(hf.begin(), hf.end());
      const Closed cf(single, g, h);
      if (single && cf.s == kDir) continue;  // its sub-block kernel is checked against its scalar twin
      const Derived d = single ? derive<Olk32f>(g.L, g.U, g.D) : derive<Olk64f>(g.L, g.U, g.D);
      // Covers a short call, the count at the edge of the staging room and two long calls. None
      // exceeds 1600 iterations, so from_block can be asked with one thread below.
      for (std::int64_t n : {std::int64_t{3}, d.headInLen / g.D, std::int64_t{41}, std::int64_t{230}}) {
        std::vector<float> dly(cf.dlyLen), x(n * g.D);
        for (auto& v : dly) v = u(gen);
        for (auto& v : x) v = u(gen);
        std::vector<double> E;
        // The delay line is handed over newest first, so it is reversed to make buffer positions
        // ascend in time.
        for (std::int64_t i = cf.dlyLen - 1; i >= 0; --i) E.push_back(dly[i]);  // oldest first
        for (float v : x) E.push_back(v);
        std::vector<float> y(n * g.U);
        if (single) {
          OlksFIRState_32f* s = nullptr;
          ASSERT_EQ(olksFIRMRInitAlloc_32f(&s, hf.data(), g.L, g.U, g.up, g.D, g.down, dly.data()), 0);
          ASSERT_EQ(olksFIR_32f(x.data(), y.data(), static_cast<int>(n), s), 0);
          olksFIRFree_32f(s);
        } else {
          OlksFIRState_64f* s = nullptr;
          ASSERT_EQ(olksFIRMRInitAlloc64f_32f(&s, h.data(), g.L, g.U, g.up, g.D, g.down, dly.data()), 0);
          ASSERT_EQ(olksFIR64f_32f(x.data(), y.data(), static_cast<int>(n), s), 0);
          olksFIRFree64f_32f(s);
        }
        for (std::int64_t m = 0; m < n * g.U; ++m) {
          const Terms r = terms_of(cf, E, m);
          // The routine that computed the output decides the reference: 64f sums in double
          // everywhere, the 32f tail in single steps, and the 32f block kernel in lanes from
          // dlyLen 4 upwards or in one double sum below that.
          float want;
          if (!single) want = static_cast<float>(sum_double(r));
          else if (!from_block(d, n, 1, m)) want = sum_single(r);
          else if (cf.dlyLen >= 4) want = sum_lanes(r);
          else want = static_cast<float>(sum_double(r));
          ASSERT_EQ(y[m], want) << (single ? "32f " : "64f ") << g.L << " " << g.U << " " << g.D << " n " << n << " m " << m;
        }
      }
    }
  }
}

// The direct forms add over the taps in ascending index (newest sample first): in double for the real
// floating-point forms (32f data rounded once), in single precision for 32f taps on 16-bit data.
TEST(FirMRAccept, DirectSumOrderOnRealData) {
  const Cfg cfgs[] = {{9, 2, 7, 1, 3}, {10, 3, 2, 2, 1}, {2, 5, 2, 3, 1}, {17, 1, 5, 0, 4}, {40, 7, 3, 6, 2}, {64, 1, 1, 0, 0}};
  std::mt19937 gen(43);
  std::uniform_real_distribution<float> u(-1, 1);
  for (Cfg g : cfgs) {
    // The delay line needs ceil(L / U) samples, the same quantity as dlyLen in the state-based
    // forms.
    const std::int64_t n = 57, dl = (g.L + g.U - 1) / g.U;
    std::vector<float> hf(g.L), x(n * g.D), d0(dl);
    for (auto& v : hf) v = u(gen);
    for (auto& v : x) v = u(gen);
    for (auto& v : d0) v = u(gen);
    const std::vector<double> h(hf.begin(), hf.end()), xd(x.begin(), x.end()), dd(d0.begin(), d0.end());
    std::vector<Olk16s> x16(x.size()), e16(dl);
    // Scaling by 3000 keeps the samples well inside the 16-bit range.
    for (std::size_t i = 0; i < x.size(); ++i) x16[i] = static_cast<Olk16s>(x[i] * 3000);
    for (std::int64_t i = 0; i < dl; ++i) e16[i] = static_cast<Olk16s>(d0[i] * 3000);
    // The direct forms take the delay line through a writable pointer, so each call gets its own
    // copy and the originals stay intact for the reference sums.
    std::vector<float> y32(n * g.U), y3264(n * g.U), la(d0), lb(d0);
    std::vector<double> y64(n * g.U), lc(dd);
    std::vector<Olk16s> y16(n * g.U), le(e16);
    ASSERT_EQ(olksFIRMR_Direct_32f(x.data(), y32.data(), static_cast<int>(n), hf.data(), g.L, g.U, g.up, g.D, g.down, la.data()), 0);
    ASSERT_EQ(olksFIRMR64f_Direct_32f(x.data(), y3264.data(), static_cast<int>(n), h.data(), g.L, g.U, g.up, g.D, g.down, lb.data()), 0);
    ASSERT_EQ(olksFIRMR_Direct_64f(xd.data(), y64.data(), static_cast<int>(n), h.data(), g.L, g.U, g.up, g.D, g.down, lc.data()), 0);
    ASSERT_EQ(olksFIRMR32f_Direct_16s_Sfs(x16.data(), y16.data(), static_cast<int>(n), hf.data(), g.L, g.U, g.up, g.D, g.down, le.data(), 0), 0);
    for (std::int64_t m = 0; m < n * g.U; ++m) {
      double sd = 0;
      float s16 = 0;
      for (int j = 0; j < g.L; ++j) {
        // Position of tap j's partner on the upsampled axis; only multiples of U are real samples.
        // For 9, 2, 7 with phases 1 and 3, output 0 gives 2 - j, so taps 0, 2, 4 meet samples 1,
        // 0, -1.
        const std::int64_t q = m * g.D + g.down - g.up - j;
        if (((q % g.U) + g.U) % g.U != 0) continue;
        // The division is exact at this point, so truncation does no harm. A negative k reaches
        // into the delay line with the newest sample first: k = -1 reads entry 0 and k = -3 reads
        // entry 2.
        const std::int64_t k = q >= 0 ? q / g.U : -((-q) / g.U);
        sd += h[j] * (k >= 0 ? xd[k] : dd[-k - 1]);
        // Accumulated in float on purpose, in ascending tap order; a double sum would not
        // reproduce the 16-bit form at values close to a half.
        s16 += hf[j] * static_cast<float>(k >= 0 ? x16[k] : e16[-k - 1]);
      }
      // Rounds half away from zero. The 0.5 is added in double because a float addition could
      // itself round up a sum lying just below the half.
      const Olk16s w16 = static_cast<Olk16s>(s16 < 0 ? std::trunc(static_cast<double>(s16) - 0.5) : std::trunc(static_cast<double>(s16) + 0.5));
      ASSERT_EQ(y64[m], sd) << g.L << " " << g.U << " " << g.D << " m " << m;
      ASSERT_EQ(y32[m], static_cast<float>(sd)) << g.L << " " << g.U << " " << g.D << " m " << m;
      ASSERT_EQ(y3264[m], static_cast<float>(sd)) << g.L << " " << g.U << " " << g.D << " m " << m;
      ASSERT_EQ(y16[m], w16) << g.L << " " << g.U << " " << g.D << " m " << m;
    }
  }
}

// A NaN tap in any strategy: the outputs of its phase are the type's minimum, the others exact.
TEST(FirMRAccept, NaNTapGivesTheMinimumInItsPhaseOnly) {
  const Cfg cfgs[] = {{9, 2, 7, 1, 3}, {10, 3, 2, 2, 1}, {2, 5, 2, 3, 1}, {5, 1, 2, 0, 0}, {7, 1, 2, 0, 1}, {40, 7, 3, 6, 2}};
  for (Cfg g : cfgs) {
    const int bad = g.L / 2;
    std::vector<double> h(g.L, 1.0);
    h[bad] = std::numeric_limits<double>::quiet_NaN();
    const std::vector<float> hf(h.begin(), h.end());
    // The three counts reach the short path, the long path, and the range above 1600 iterations
    // where threads may share the main part.
    for (std::int64_t n : {std::int64_t{3}, std::int64_t{40}, std::int64_t{1700}}) {
      std::vector<Olk16s> x(n * g.D);
      // Small samples from 0 to 4 keep the sums as exact small integers, so the outputs without
      // the NaN tap can be compared without rounding or saturation.
      for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<Olk16s>(i % 5);
      const std::vector<Olk32s> x32(x.begin(), x.end());
      std::vector<Olk16s> y64(n * g.U), y32f(n * g.U);
      std::vector<Olk32s> y32(n * g.U);
      OlksFIRState_64f *a = nullptr, *b = nullptr;
      OlksFIRState_32f* c = nullptr;
      ASSERT_EQ(olksFIRMRInitAlloc64f_16s(&a, h.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      ASSERT_EQ(olksFIRMRInitAlloc64f_32s(&b, h.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      ASSERT_EQ(olksFIRMRInitAlloc32f_16s(&c, hf.data(), g.L, g.U, g.up, g.D, g.down, nullptr), 0);
      ASSERT_EQ(olksFIR64f_16s_Sfs(x.data(), y64.data(), static_cast<int>(n), a, 0), 0);
      ASSERT_EQ(olksFIR64f_32s_Sfs(x32.data(), y32.data(), static_cast<int>(n), b, 0), 0);
      ASSERT_EQ(olksFIR32f_16s_Sfs(x.data(), y32f.data(), static_cast<int>(n), c, 0), 0);
      for (std::int64_t m = 0; m < n * g.U; ++m) {
        std::int64_t sum = 0;
        bool nan = false;
        for (int i = 0; i < g.L; ++i) {
          const std::int64_t q = m * g.D + g.down - g.up - i;
          if (((q % g.U) + g.U) % g.U != 0) continue;
          // Set whether or not q is negative: a NaN tap multiplied by a zero from the delay line
          // is still NaN. The ordinary taps can skip negative q, as the null delay line adds only
          // zeros.
          if (i == bad) nan = true;
          else if (q >= 0) sum += x[q / g.U];
        }
        const std::string at = std::to_string(g.L) + " " + std::to_string(g.U) + " " + std::to_string(g.D) + " n " +
                               std::to_string(n) + " m " + std::to_string(m);
        // The minimum is -32768 for 16-bit outputs, and INT32_MIN for the 32-bit output below,
        // whatever the other taps of the phase contribute.
        ASSERT_EQ(y64[m], nan ? -32768 : sum) << at;
        ASSERT_EQ(y32f[m], nan ? -32768 : sum) << at;
        ASSERT_EQ(y32[m], nan ? INT32_MIN : sum) << at;
      }
      olksFIRFree64f_16s(a);
      olksFIRFree64f_32s(b);
      olksFIRFree32f_16s(c);
    }
  }
}

// Order of the block-filtering checks on a multi-rate state: entry checks, then the strategy word, then
// the 64-bit rate products (D n or U n above 2^31 - 1); nothing is written on any of them.
TEST(FirMRAccept, DispatchCheckOrder) {
  struct Row {
    Cfg g;
    std::uint32_t strategy;
    int n;
    bool nullSrc;
    OlkStatus want;
  };
  // INT32_MAX / 3 + 1 is 715827883, and three times that is 2147483649, just above 2^31 - 1. With
  // the other factor at 1, a row exceeds the limit through one product alone.
  const Row rows[] = {{{9, 1, 3, 0, 0}, kDec, INT32_MAX / 3 + 1, false, olkStatusBadDataSize},  // D n only
                      {{9, 3, 1, 0, 0}, kDir, INT32_MAX / 3 + 1, false, olkStatusBadDataSize},  // U n only
                      {{9, 1, 3, 0, 0}, 0u, INT32_MAX / 3 + 1, false, olkStatusContextMismatch},
                      {{9, 1, 3, 0, 0}, 4u, 0, false, olkStatusBadDataSize},
                      {{9, 1, 3, 0, 0}, 0u, 5, true, olkStatusNullPointer}};
  for (const Row& r : rows) {
    const std::vector<double> h(r.g.L, 1.0);
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRMRInitAlloc_64f(&s, h.data(), r.g.L, r.g.U, r.g.up, r.g.D, r.g.down, nullptr), 0);
    // Overwrites the strategy after a valid build, so that rows can combine a bad strategy with
    // another error and show which check comes first.
    hd(s)->strategy = r.strategy;
    // The buffers hold 64 values while some rows claim hundreds of millions, so those calls must
    // return before touching any data.
    std::vector<double> x(64, 1.0), y(64, 7.0), io(64, 3.0);
    EXPECT_EQ(olksFIR_64f(r.nullSrc ? nullptr : x.data(), y.data(), r.n, s), r.want);
    EXPECT_EQ(olksFIR_64f_I(r.nullSrc ? nullptr : io.data(), r.n, s), r.want);
    EXPECT_EQ(y, std::vector<double>(64, 7.0));
    EXPECT_EQ(io, std::vector<double>(64, 3.0));
    // Reading the delay line back must succeed despite the altered strategy word, and it must
    // still hold the zeros from the null line given at construction.
    std::vector<double> line(hd(s)->dlyLen, 5.0);
    EXPECT_EQ(olksFIRGetDlyLine_64f(s, line.data()), 0);
    EXPECT_EQ(line, std::vector<double>(line.size(), 0.0));
    olksFIRFree_64f(s);
  }
}

// U = D = 1 in caller memory: every real-tap Init builds the single-rate kind at the buffer rounded up to
// 16 bytes, within the single-rate size that GetStateSize reports (threads pinned).
TEST(FirMRAccept, SingleRateShortcutInCallerMemory) {
  const int keep = omp_get_max_threads();
  // Keeps the thread count the same for the size query and the Init call that relies on it.
  omp_set_num_threads(2);
  const std::vector<double> h = {1, -2, 3, 4, 5};
  const std::vector<float> hf(h.begin(), h.end());
  struct Row {
    const char* name;
    std::uint32_t kind;
    OlkStatus (*size)(int, int, int, int*);
    OlkStatus (*init)(void**, const double*, const float*, Olk8u*);
  };
  const Row rows[] = {
      {"64f", olks::fir::kFI13, olksFIRMRGetStateSize_64f,
       [](void** p, const double* t, const float*, Olk8u* b) { return olksFIRMRInit_64f(reinterpret_cast<OlksFIRState_64f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
      {"64f_32f", olks::fir::kFI17, olksFIRMRGetStateSize64f_32f,
       [](void** p, const double* t, const float*, Olk8u* b) { return olksFIRMRInit64f_32f(reinterpret_cast<OlksFIRState_64f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
      {"64f_32s", olks::fir::kFI21, olksFIRMRGetStateSize64f_32s,
       [](void** p, const double* t, const float*, Olk8u* b) { return olksFIRMRInit64f_32s(reinterpret_cast<OlksFIRState_64f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
      {"64f_16s", olks::fir::kFI25, olksFIRMRGetStateSize64f_16s,
       [](void** p, const double* t, const float*, Olk8u* b) { return olksFIRMRInit64f_16s(reinterpret_cast<OlksFIRState_64f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
      {"32f", olks::fir::kFI01, olksFIRMRGetStateSize_32f,
       [](void** p, const double*, const float* t, Olk8u* b) { return olksFIRMRInit_32f(reinterpret_cast<OlksFIRState_32f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
      {"32f_16s", olks::fir::kFI05, olksFIRMRGetStateSize32f_16s,
       [](void** p, const double*, const float* t, Olk8u* b) { return olksFIRMRInit32f_16s(reinterpret_cast<OlksFIRState_32f**>(p), t, 5, 1, 0, 1, 0, nullptr, b); }},
  };
  for (const Row& r : rows) {
    int size = 0;
    ASSERT_EQ(r.size(5, 1, 1, &size), 0);
    // The 64 extra bytes cover the shift to a misaligned start, at most 17, and leave at least 47
    // pattern bytes behind the reported size to reveal an overrun.
    std::vector<Olk8u> mem(size + 64, 0xC3);
    // Deliberately the worst alignment: from 16k + 1 the next boundary is 15 bytes away, so the
    // state must start at buf + 15 and still end within size.
    Olk8u* buf = mem.data() + (16 - reinterpret_cast<std::uintptr_t>(mem.data()) % 16) + 1;  // 16k + 1
    void* s = nullptr;
    ASSERT_EQ(r.init(&s, h.data(), hf.data(), buf), 0) << r.name;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s), reinterpret_cast<std::uintptr_t>(buf) + 15) << r.name;
    EXPECT_EQ(hd(s)->id, r.kind) << r.name;
    // A state in caller memory must not be marked as owned, unlike the InitAlloc states, whose
    // word 22 is 1.
    EXPECT_EQ(hd(s)->owned, 0) << r.name;
    for (Olk8u* p = buf + size; p < mem.data() + mem.size(); ++p) ASSERT_EQ(*p, 0xC3) << r.name;
  }
  omp_set_num_threads(keep);
}

// Every stateless direct form checks in the stated order: source, destination, count, taps, length,
// factors, phases, delay line; nothing is written on failure.
template <class T, class X>
void direct_checks(const char* name,
                   const std::function<OlkStatus(const X*, X*, int, const T*, int, int, int, int, int, X*)>& f,
                   const std::function<OlkStatus(X*, int, const T*, int, int, int, int, int, X*)>& fi) {
  T h[2] = {};
  X x[8] = {}, y[8], d[2];
  // Distinct byte patterns fill the output and the delay line, and their snapshots are compared
  // after each row, so even a partial write by a failing call is noticed.
  std::memset(y, 0x5C, sizeof y);
  std::memset(d, 0x6D, sizeof d);
  std::vector<Olk8u> y0(reinterpret_cast<Olk8u*>(y), reinterpret_cast<Olk8u*>(y) + sizeof y);
  std::vector<Olk8u> d0(reinterpret_cast<Olk8u*>(d), reinterpret_cast<Olk8u*>(d) + sizeof d);
  struct Row {
    bool src, dst;
    int n;
    bool taps;
    int L, U, up, D, dn;
    bool dly;
    OlkStatus want;
  };
  // Most rows are wrong in several arguments at once, and the expected status belongs to the check
  // that comes first. Swapping two checks therefore changes a result, which rows with a single
  // error would not show.
  const Row rows[] = {
      {false, false, 0, false, 0, 0, 0, 0, 0, false, olkStatusNullPointer},
      {true, false, 0, false, 0, 0, 0, 0, 0, false, olkStatusNullPointer},
      {true, true, 0, false, 0, 0, 0, 0, 0, false, olkStatusBadDataSize},
      {true, true, 1, false, 0, 0, 0, 0, 0, false, olkStatusNullPointer},   // zero factors with null taps
      {true, true, 1, true, 0, 0, 0, 0, 0, false, olkStatusBadFIRLength},
      {true, true, 1, true, 2, 0, 0, 1, 0, false, olkStatusBadMRFIRFactor},
      {true, true, 1, true, 2, 1, 0, 0, 0, false, olkStatusBadMRFIRFactor},
      {true, true, 1, true, 2, 2, 2, 1, 0, false, olkStatusBadMRFIRPhase},  // bad phase with null line
      {true, true, 1, true, 2, 2, -1, 1, 0, true, olkStatusBadMRFIRPhase},
      {true, true, 1, true, 2, 2, 0, 3, 3, true, olkStatusBadMRFIRPhase},
      {true, true, 1, true, 2, 2, 0, 3, -1, true, olkStatusBadMRFIRPhase},
      {true, true, 1, true, 2, 2, 0, 3, 0, false, olkStatusNullPointer},
      {true, true, 1 << 30, true, 2, 2, 0, 1, 0, true, olkStatusBadDataSize},  // U n above 2^31 - 1
      {true, true, 1 << 30, true, 2, 1, 0, 2, 0, true, olkStatusBadDataSize},  // D n above 2^31 - 1
  };
  // In the last two rows n is 2^30 while the arrays hold 8 elements, so the size product has to be
  // rejected before any sample is read: 2 * 2^30 is 2^31, one above the limit.
  for (const Row& r : rows) {
    EXPECT_EQ(f(r.src ? x : nullptr, r.dst ? y : nullptr, r.n, r.taps ? h : nullptr, r.L, r.U, r.up, r.D, r.dn, r.dly ? d : nullptr),
              r.want)
        << name;
    if (r.src == r.dst) {  // the in-place form has one pointer
      // The in-place call works on y, so the comparison below also proves that a failing in-place
      // form left its buffer alone.
      EXPECT_EQ(fi(r.src ? y : nullptr, r.n, r.taps ? h : nullptr, r.L, r.U, r.up, r.D, r.dn, r.dly ? d : nullptr), r.want) << name;
    }
    EXPECT_EQ(0, std::memcmp(y0.data(), y, sizeof y)) << name;
    EXPECT_EQ(0, std::memcmp(d0.data(), d, sizeof d)) << name;
  }
}

TEST(FirMRAccept, EveryDirectFormChecksInOrder) {
#define OUT_F(T, X, O) [](const X* s, X* o, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return O(s, o, n, t, L, U, up, D, dn, dl); }
#define IN_F(T, X, I) [](X* s, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return I(s, n, t, L, U, up, D, dn, dl); }
#define OUT_S(T, X, O) [](const X* s, X* o, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return O(s, o, n, t, L, U, up, D, dn, dl, 1); }
#define IN_S(T, X, I) [](X* s, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return I(s, n, t, L, U, up, D, dn, dl, 1); }
#define OUT_I(T, X, O) [](const X* s, X* o, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return O(s, o, n, t, L, 0, U, up, D, dn, dl, 1); }
#define IN_I(T, X, I) [](X* s, int n, const T* t, int L, int U, int up, int D, int dn, X* dl) { return I(s, n, t, L, 0, U, up, D, dn, dl, 1); }
  direct_checks<Olk64f, Olk16s>("64f_16s", OUT_S(Olk64f, Olk16s, olksFIRMR64f_Direct_16s_Sfs), IN_S(Olk64f, Olk16s, olksFIRMR64f_Direct_16s_ISfs));
  direct_checks<Olk64fc, Olk16sc>("64fc_16sc", OUT_S(Olk64fc, Olk16sc, olksFIRMR64fc_Direct_16sc_Sfs), IN_S(Olk64fc, Olk16sc, olksFIRMR64fc_Direct_16sc_ISfs));
  direct_checks<Olk64f, Olk32f>("64f_32f", OUT_F(Olk64f, Olk32f, olksFIRMR64f_Direct_32f), IN_F(Olk64f, Olk32f, olksFIRMR64f_Direct_32f_I));
  direct_checks<Olk64fc, Olk32fc>("64fc_32fc", OUT_F(Olk64fc, Olk32fc, olksFIRMR64fc_Direct_32fc), IN_F(Olk64fc, Olk32fc, olksFIRMR64fc_Direct_32fc_I));
  direct_checks<Olk64f, Olk32s>("64f_32s", OUT_S(Olk64f, Olk32s, olksFIRMR64f_Direct_32s_Sfs), IN_S(Olk64f, Olk32s, olksFIRMR64f_Direct_32s_ISfs));
  direct_checks<Olk64fc, Olk32sc>("64fc_32sc", OUT_S(Olk64fc, Olk32sc, olksFIRMR64fc_Direct_32sc_Sfs), IN_S(Olk64fc, Olk32sc, olksFIRMR64fc_Direct_32sc_ISfs));
  direct_checks<Olk64f, Olk64f>("64f", OUT_F(Olk64f, Olk64f, olksFIRMR_Direct_64f), IN_F(Olk64f, Olk64f, olksFIRMR_Direct_64f_I));
  direct_checks<Olk64fc, Olk64fc>("64fc", OUT_F(Olk64fc, Olk64fc, olksFIRMR_Direct_64fc), IN_F(Olk64fc, Olk64fc, olksFIRMR_Direct_64fc_I));
  direct_checks<Olk32f, Olk16s>("32f_16s", OUT_S(Olk32f, Olk16s, olksFIRMR32f_Direct_16s_Sfs), IN_S(Olk32f, Olk16s, olksFIRMR32f_Direct_16s_ISfs));
  direct_checks<Olk32fc, Olk16sc>("32fc_16sc", OUT_S(Olk32fc, Olk16sc, olksFIRMR32fc_Direct_16sc_Sfs), IN_S(Olk32fc, Olk16sc, olksFIRMR32fc_Direct_16sc_ISfs));
  direct_checks<Olk32f, Olk32f>("32f", OUT_F(Olk32f, Olk32f, olksFIRMR_Direct_32f), IN_F(Olk32f, Olk32f, olksFIRMR_Direct_32f_I));
  direct_checks<Olk32fc, Olk32fc>("32fc", OUT_F(Olk32fc, Olk32fc, olksFIRMR_Direct_32fc), IN_F(Olk32fc, Olk32fc, olksFIRMR_Direct_32fc_I));
  direct_checks<Olk32s, Olk16s>("32s_16s", OUT_I(Olk32s, Olk16s, olksFIRMR32s_Direct_16s_Sfs), IN_I(Olk32s, Olk16s, olksFIRMR32s_Direct_16s_ISfs));
  direct_checks<Olk32sc, Olk16sc>("32sc_16sc", OUT_I(Olk32sc, Olk16sc, olksFIRMR32sc_Direct_16sc_Sfs), IN_I(Olk32sc, Olk16sc, olksFIRMR32sc_Direct_16sc_ISfs));
#undef OUT_F
#undef IN_F
#undef OUT_S
#undef IN_S
#undef OUT_I
#undef IN_I
}

}  // namespace
