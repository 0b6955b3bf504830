// Multi-rate FIR states with double-precision taps on 64f, 32f, 32s and 16s data: strategy rule (double
// quotient), sizes, construction, tables, taps setting, delay lines, filtering against the multi-rate
// definition (exact with small integers), bit-identical results across splits and thread counts, the
// SIMD kernels against their scalar twins, conversions, dispatch and in place.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_impl.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::area;
using namespace olks::firmr;

// Views a state pointer, typed or void, as its header, so the tests can read and alter fields that
// the public calls do not expose.
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// Taps, up factor, down factor, then the two phases. The Init calls take U, up, D, down instead,
// so {10, 3, 2, 1, 1} here is (10, 3, 1, 2, 1) there. Valid phases satisfy 0 <= up < U and 0 <=
// down < D.
struct Cfg {
  int L, U, D, up, down;
};

// Maps the data type to the id that mr_init writes for a multi-rate state with double taps.
// Whatever is not 64f, 32f or 32s falls through to the 16s id.
template <class X> constexpr std::uint32_t kind() {
  if constexpr (std::is_same_v<X, Olk64f>) return olks::fir::kFI15;
  else if constexpr (std::is_same_v<X, Olk32f>) return olks::fir::kFI19;
  else if constexpr (std::is_same_v<X, Olk32s>) return olks::fir::kFI23;
  else return olks::fir::kFI27;
}

// An Init state in a vector-owned buffer, data type X.
template <class X>
struct State {
  // Owns the memory that s points into. A copied State would keep pointing at the source's buffer,
  // so the tests build each one in place.
  std::vector<Olk8u> buf;
  FirHeader* s = nullptr;
  // Sizes the buffer with the 64f query whatever X is, because the four size functions report the
  // same number. An empty dly is passed to mr_init as null. EXPECT is used because a constructor
  // cannot contain the returning ASSERT macros.
  State(const std::vector<double>& h, Cfg c, const std::vector<X>& dly = {}) {
    int size = 0;
    EXPECT_EQ(olksFIRMRGetStateSize_64f(c.L, c.U, c.D, &size), 0);
    buf.resize(size);
    void* p = nullptr;
    EXPECT_EQ(mr_init(&p, h.data(), c.L, c.U, c.up, c.D, c.down, dly.empty() ? nullptr : dly.data(), buf.data(), kind<X>()), 0);
    s = hd(p);
  }
  // Reads the stored samples straight from the state. The order is the reverse of the public
  // GetDlyLine calls, whose element 0 is the newest sample, so index dlyLen - 1 here matches index
  // 0 there.
  std::vector<X> dly() const {
    const X* d = area<X>(s, s->dly);
    return std::vector<X>(d, d + s->dlyLen);  // oldest first
  }
};

// The definition in double: stream x after a delay line dly (newest first).
template <class X>
std::vector<double> reference(const std::vector<double>& h, Cfg c, const std::vector<X>& dly, const std::vector<X>& x,
                              std::int64_t outputs) {
  // Needs D input samples for each U outputs. With down < D the largest index for n * U outputs
  // stays below n * D, so x is not read past its end.
  std::vector<double> y(outputs);
  for (std::int64_t m = 0; m < outputs; ++m) {
    double s = 0;
    for (int i = 0; i < c.L; ++i) {
      // idx is a position in the stream after zero stuffing by U, where only multiples of U carry
      // a sample. For L 10, U 3, D 2, up 2, down 1 and m = 0 it is -1 - i, so taps 2, 5 and 8 meet
      // positions -3, -6 and -9, which are dly[0], dly[1] and dly[2]. For m = 1, tap 1 meets
      // position 0, which is x[0].
      const std::int64_t idx = m * c.D + c.down - i - c.up;
      // The remainder of a negative number is zero or negative in C++, so U is added and the
      // remainder taken again to bring it into 0..U-1.
      if (((idx % c.U) + c.U) % c.U != 0) continue;
      const std::int64_t n = idx >= 0 ? idx / c.U : -((-idx) / c.U);
      double v = 0;
      // n = -1 is the newest sample of the delay line, hence the index -n - 1. History beyond the
      // end of dly, or an empty dly, counts as zero.
      if (n >= 0) v = static_cast<double>(x[n]);
      else if (-n - 1 < static_cast<std::int64_t>(dly.size())) v = static_cast<double>(dly[-n - 1]);
      s += h[i] * v;
    }
    y[m] = s;
  }
  return y;
}

// Fixed seeds make a failure repeatable. The engine's sequence is set by the standard, but the
// distributions may give other values with another standard library, so no test relies on
// particular numbers.
template <class X>
std::vector<X> ints(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<X> v(n);
  for (auto& e : v) e = static_cast<X>(d(g));
  return v;
}
std::vector<double> reals(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> d(-1, 1);
  std::vector<double> v(n);
  for (auto& e : v) e = d(g);
  return v;
}

// Calls the multi-rate filter directly, past the public entry points, so that a test can choose
// the SIMD or the scalar path. n counts iterations: D * n samples are read and U * n are written.
template <class X, Path P = Path::Simd>
OlkStatus run(FirHeader* h, const X* x, X* y, std::int64_t n, int sf = 0) {
  return mr_filter<Olk64f, P>(h, x, y, static_cast<int>(n), sf);
}

// Mixes the three strategies, filters shorter than U, factors where D exceeds L, and phases at
// zero and at their upper limit. The last row has U = D = 1, which the loops over this table skip.
const Cfg kCases[] = {{9, 2, 7, 1, 3}, {9, 2, 7, 0, 0}, {6, 1, 2, 0, 1}, {7, 1, 2, 0, 1}, {1, 3, 1, 2, 0},
                      {2, 3, 1, 1, 0}, {10, 3, 2, 2, 1}, {100, 1, 2, 0, 1}, {2, 5, 2, 3, 1},
                      {5, 1, 2, 0, 0}, {10, 4, 1, 3, 0}, {40, 7, 3, 6, 2}, {33, 5, 4, 0, 3}, {3, 1, 4, 0, 3},
                      {64, 1, 4, 0, 0}, {64, 4, 1, 0, 0}, {17, 1, 5, 0, 4}, {3, 1, 1, 0, 0}};

TEST(FirMR64fStrategy, DoubleQuotientRule) {
  struct Row {
    int L, U, D;
    Strategy s32, s64;
  };
  // 9 / 30 is 0.3 exactly in double (idx) but above it in single precision (dir).
  const Row rows[] = {{9, 2, 7, kDir, kIdx}, {18, 3, 14, kDir, kIdx}, {6, 1, 2, kDec, kDec}, {7, 1, 2, kDir, kDir},
                      {1, 3, 1, kIdx, kIdx}, {2, 3, 1, kDir, kDir},   {2, 5, 2, kIdx, kIdx}};
  // The first two rows must change strategy with the tap type and the others must not, which pins
  // the rule for both precisions.
  for (const auto& r : rows) {
    EXPECT_EQ(strategy_rule<Olk32f>(r.L, r.U, r.D), r.s32) << r.L << " " << r.U << " " << r.D;
    EXPECT_EQ(strategy_rule<Olk64f>(r.L, r.U, r.D), r.s64) << r.L << " " << r.U << " " << r.D;
  }
  // Locks the derived lengths, since they decide buffer layout and the switch between short and
  // long calls. dlyLen is L / U rounded up, here ceil(10 / 3) = 4.
  const Derived a = derive<Olk64f>(10, 3, 2);
  EXPECT_EQ(a.strategy, kDir);
  EXPECT_EQ(a.dlyLen, 4);
  EXPECT_EQ(a.N, 18);
  EXPECT_EQ(a.headOutLen, 12);
  EXPECT_EQ(a.headInLen, 13);
  const Derived b = derive<Olk64f>(100, 1, 2);
  EXPECT_EQ(b.headOutLen, 52);
  EXPECT_EQ(b.headInLen, 117);
  // Idx: X = dlyLen = 5, B = 28, K 4 (ceil(5/7) = 1): headInLen 28 + 1 + 7 * 3.
  const Derived c = derive<Olk64f>(9, 2, 7);
  EXPECT_EQ(c.strategy, kIdx);
  EXPECT_EQ(c.headInLen, 50);
  EXPECT_EQ(c.phaseTapsLen, 5);
}

TEST(FirMR64fSize, ReportedSizesShortcutAndLimits) {
  using Fn = OlkStatus (*)(int, int, int, int*);
  // One set of expected numbers serves the four functions, so the reported size must not depend on
  // the data type.
  for (Fn f : {Fn{olksFIRMRGetStateSize_64f}, Fn{olksFIRMRGetStateSize64f_32f}, Fn{olksFIRMRGetStateSize64f_32s},
               Fn{olksFIRMRGetStateSize64f_16s}}) {
    int size = 0;
    EXPECT_EQ(f(10, 3, 2, &size), 0);
    EXPECT_EQ(size, 33711);
    EXPECT_EQ(f(9, 2, 7, &size), 0);
    EXPECT_EQ(size, 34431);
    // The marker 7 shows that a refused query leaves the output alone. The large factors must be
    // reported as too big, not wrapped into a small positive size.
    size = 7;
    EXPECT_EQ(f(9, 1 << 28, 7, &size), olkStatusNotEnoughMemory);
    EXPECT_EQ(f(INT32_MAX, 2, INT32_MAX, &size), olkStatusNotEnoughMemory);
    EXPECT_EQ(size, 7);
    // These calls combine several bad arguments to fix the order of the checks: the null pointer
    // comes before the length, and the length before the factors.
    EXPECT_EQ(f(0, 0, 1, nullptr), olkStatusNullPointer);
    EXPECT_EQ(f(0, 0, 1, &size), olkStatusBadFIRLength);
    EXPECT_EQ(f(1, 1, 0, &size), olkStatusBadMRFIRFactor);
    EXPECT_EQ(size, 7);
    const int keep = omp_get_max_threads();
    // With U = D = 1 the query must agree with the single-rate one, whatever the thread count. The
    // caller's setting is saved above and put back afterwards because it outlives the test.
    for (int t : {1, 3}) {
      omp_set_num_threads(t);
      int mr = 0, sr = 0;
      EXPECT_EQ(f(20, 1, 1, &mr), 0);
      EXPECT_EQ(olksFIRGetStateSize_64f(20, &sr), 0);
      EXPECT_EQ(mr, sr);
    }
    omp_set_num_threads(keep);
  }
}

TEST(FirMR64fInit, CheckOrderKindsAndShortcut) {
  const double h[4] = {1, 2, 3, 4};
  // 64 bytes are far less than a real state needs. They suffice because the calls on this buffer
  // are expected to be refused before a state is built.
  Olk8u buf[64];
  auto* s = reinterpret_cast<OlksFIRState_64f*>(buf);
  // The arguments are wrong in more than one way in several calls, so the status shows which check
  // runs first: pointers, then length, then factors, then phases. A phase equal to its factor,
  // such as up 2 with U 2 or down 3 with D 3, is already out of range.
  EXPECT_EQ(olksFIRMRInit_64f(nullptr, h, 0, 1, 0, 1, 0, nullptr, buf), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInit64f_32f(&s, h, 4, 1, 0, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInit64f_32s(&s, h, 0, 0, 0, 1, 0, nullptr, buf), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInit64f_16s(&s, h, 4, 0, -1, 1, 0, nullptr, buf), olkStatusBadMRFIRFactor);
  EXPECT_EQ(olksFIRMRInit_64f(&s, h, 4, 2, 2, 1, 0, nullptr, buf), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInit_64f(&s, h, 4, 2, 0, 3, 3, nullptr, buf), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInitAlloc_64f(&s, nullptr, 4, 2, 0, 3, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc64f_32f(&s, h, -1, 2, 0, 3, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInitAlloc64f_32s(&s, h, 4, 2, 0, -3, 0, nullptr), olkStatusBadMRFIRFactor);
  EXPECT_EQ(olksFIRMRInitAlloc64f_16s(&s, h, 4, 2, -1, 3, 0, nullptr), olkStatusBadMRFIRPhase);
  // Bad arguments leave the caller's pointer as it was. This differs from a failed allocation,
  // which stores null.
  EXPECT_EQ(s, reinterpret_cast<OlksFIRState_64f*>(buf));
  // Multi-rate kinds, and the single-rate kinds for U = D = 1.
  struct K {
    OlkStatus (*make)(OlksFIRState_64f**, const Olk64f*, int, int, int, int, int);
    std::uint32_t multi, single;
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in K. They also fix
  // the typed delay-line argument to null, which gives the four data types one signature.
  auto m64 = [](OlksFIRState_64f** p, const Olk64f* t, int L, int U, int up, int D, int dn) { return olksFIRMRInitAlloc_64f(p, t, L, U, up, D, dn, nullptr); };
  auto m32 = [](OlksFIRState_64f** p, const Olk64f* t, int L, int U, int up, int D, int dn) { return olksFIRMRInitAlloc64f_32f(p, t, L, U, up, D, dn, nullptr); };
  auto m32s = [](OlksFIRState_64f** p, const Olk64f* t, int L, int U, int up, int D, int dn) { return olksFIRMRInitAlloc64f_32s(p, t, L, U, up, D, dn, nullptr); };
  auto m16 = [](OlksFIRState_64f** p, const Olk64f* t, int L, int U, int up, int D, int dn) { return olksFIRMRInitAlloc64f_16s(p, t, L, U, up, D, dn, nullptr); };
  const K ks[] = {{m64, olks::fir::kFI15, olks::fir::kFI13}, {m32, olks::fir::kFI19, olks::fir::kFI17},
                  {m32s, olks::fir::kFI23, olks::fir::kFI21}, {m16, olks::fir::kFI27, olks::fir::kFI25}};
  for (const K& k : ks) {
    OlksFIRState_64f* a = nullptr;
    ASSERT_EQ(k.make(&a, h, 4, 2, 1, 3, 2), 0);
    EXPECT_EQ(hd(a)->id, k.multi);
    EXPECT_EQ(hd(a)->owned, 1);
    EXPECT_EQ(hd(a)->upPhase, 1);
    EXPECT_EQ(hd(a)->downPhase, 2);
    olksFree(a);
    // The same four taps with U = D = 1 must come out as a single-rate state. That is why the
    // filter tests, which call the multi-rate filter directly, leave this case out.
    ASSERT_EQ(k.make(&a, h, 4, 1, 0, 1, 0), 0);
    EXPECT_EQ(hd(a)->id, k.single);
    olksFree(a);
  }
  // 9, 2, 7 with double taps: the idx/dec layout, 4U + 1 phase entries ending with 4D.
  State<Olk64f> ix(reals(9, 2), {9, 2, 7, 1, 3});
  EXPECT_EQ(ix.s->strategy, kIdx);
  EXPECT_EQ(ix.s->phaseTapsLen, 5u);
  EXPECT_EQ(area<std::int32_t>(ix.s, ix.s->phaseTable)[8], 28);
}

TEST(FirMR64fInit, UnalignedBufferOfExactSizeAndRoundTrips) {
  for (Cfg c : {Cfg{10, 3, 2, 0, 0}, Cfg{9, 2, 7, 1, 0}, Cfg{6, 1, 2, 0, 1}, Cfg{10, 4, 1, 2, 0}}) {
    int size = 0;
    ASSERT_EQ(olksFIRMRGetStateSize_64f(c.L, c.U, c.D, &size), 0);
    std::vector<Olk8u> mem(size + 64, 0xA5);
    // Moves to a 16-byte boundary and one byte on, an offset of 2 to 17 from the start of mem. At
    // least 47 of the 64 extra bytes therefore remain behind the state as a guard zone.
    Olk8u* buf = mem.data() + (16 - reinterpret_cast<std::uintptr_t>(mem.data()) % 16) + 1;  // 16k + 1
    const auto h = reals(c.L, 3);
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto dly = reals(dl, 4);
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRMRInit_64f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, dly.data(), buf), 0);
    // Init may write up to the reported size and no further, even when the buffer start forces it
    // to align the state inside.
    for (Olk8u* p = buf + size; p < mem.data() + mem.size(); ++p) ASSERT_EQ(*p, 0xA5);
    // One extra element holding 99 catches a getter that copies more samples than the delay line
    // has.
    std::vector<double> t(c.L), d(dl + 1, 99.0);
    EXPECT_EQ(olksFIRGetTaps_64f(s, t.data()), 0);
    EXPECT_EQ(t, h);
    EXPECT_EQ(olksFIRGetDlyLine_64f(s, d.data()), 0);
    EXPECT_EQ(0, std::memcmp(d.data(), dly.data(), 8 * dl));
    EXPECT_EQ(d[dl], 99.0);  // exactly dlyLen samples (3 for L 10, U 4)
    // The memory belongs to the vector, so Free has to accept a state in a caller's buffer without
    // releasing that buffer.
    EXPECT_EQ(olksFIRFree_64f(s), 0);
  }
  // 32f data: the delay line is kept in single precision.
  OlksFIRState_64f* s = nullptr;
  const double h[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const float dly[3] = {0.1f, 0.2f, 0.3f};
  ASSERT_EQ(olksFIRMRInitAlloc64f_32f(&s, h, 10, 4, 0, 1, 0, dly), 0);
  float back[4] = {9, 9, 9, 9};
  EXPECT_EQ(olksFIRGetDlyLine64f_32f(s, back), 0);
  EXPECT_EQ(0, std::memcmp(back, dly, sizeof dly));
  EXPECT_EQ(back[3], 9.0f);
  EXPECT_EQ(olksFIRFree64f_32f(s), 0);
}

TEST(FirMR64fSetTaps, SameTapsSameBytesKeepsDelayLineStaysInState) {
  // Covers the three strategies, a filter shorter than U, and a long filter whose expanded taps
  // need much work space.
  for (Cfg c : {Cfg{9, 2, 7, 1, 2}, Cfg{2, 5, 2, 0, 0}, Cfg{6, 1, 2, 0, 1}, Cfg{10, 3, 2, 1, 1}, Cfg{2000, 1, 2, 0, 1}}) {
    const auto h = reals(c.L, 5);
    int size = 0;
    ASSERT_EQ(olksFIRMRGetStateSize_64f(c.L, c.U, c.D, &size), 0);
    std::vector<Olk8u> mem(size + 64, 0x5A);
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRMRInit_64f(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr, mem.data()), 0);
    const FirHeader* f = hd(s);
    const std::int64_t dl = f->dlyLen;
    // Filters 40 iterations first so that the delay line holds real history. With a freshly
    // cleared line, a SetTaps that wiped it would go unnoticed.
    const auto x = reals(40 * c.D, 6);
    std::vector<double> y(40 * c.U);
    ASSERT_EQ(olksFIR_64f(x.data(), y.data(), 40, s), 0);
    std::vector<double> d0(dl), d1(dl);
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, d0.data()), 0);
    const auto* base = reinterpret_cast<const Olk8u*>(s);
    // The copy stops where the delay line starts, because everything before it must come out of
    // SetTaps byte for byte the same when the taps are the same.
    const std::vector<Olk8u> before(base, base + f->dly);  // header, taps and tables
    EXPECT_EQ(olksFIRSetTaps_64f(h.data(), s), 0);
    EXPECT_EQ(0, std::memcmp(before.data(), base, before.size())) << c.L;
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, d1.data()), 0);
    EXPECT_EQ(d0, d1);
    // Everything SetTaps builds stays inside the state (L 2000 dir: 4 * 2006 doubles in the work area).
    const std::int64_t off = reinterpret_cast<const Olk8u*>(s) - mem.data();
    // The reported size includes up to 15 bytes for aligning the state, for example 33711 = 33696
    // + 15. Counted from the aligned start, the state may use size - 15 bytes, and what follows
    // must still hold the fill pattern.
    for (std::size_t i = off + size - 15; i < mem.size(); ++i) ASSERT_EQ(mem[i], 0x5A);
    EXPECT_EQ(olksFIRSetTaps_64f(nullptr, s), olkStatusNullPointer);
    EXPECT_EQ(0, std::memcmp(before.data(), base, before.size()));
    const std::vector<double> z(c.L, 0.0);
    // Zero taps reveal any expanded coefficient that SetTaps fails to rewrite, since the random
    // values from before would remain.
    EXPECT_EQ(olksFIRSetTaps_64f(z.data(), s), 0);
    const Derived dv = derive<Olk64f>(c.L, c.U, c.D);
    const double* poly = area<double>(f, f->tapsExp);
    // Length of the expanded taps in doubles. The dir layout uses 4 * N, which is 72 for L 10, U
    // 3, D 2. The other two use 4 * U * dlyLen, which is 40 for L 9, U 2, D 7.
    const std::int64_t used = dv.strategy == kDir ? 4 * dv.N : 4 * dv.U * dv.dlyLen;
    for (std::int64_t i = 0; i < used; ++i) ASSERT_EQ(poly[i], 0.0);
    // The phase tables depend on the factors and phases, not on tap values, so they must survive a
    // change of taps.
    EXPECT_EQ(0, std::memcmp(before.data() + f->phaseTable, base + f->phaseTable, f->dly - f->phaseTable));
    std::vector<double> t(c.L);
    EXPECT_EQ(olksFIRGetTaps_64f(s, t.data()), 0);
    EXPECT_EQ(t, z);
  }
}

// Small integers: every sum order is exact, so each data type must equal the definition; splits and
// thread counts give the same bits; the delay line is the last inputs.
template <class X>
void check_exact(Cfg c, std::int64_t n, const std::vector<std::int64_t>& pieces, int threads) {
  const auto h = ints<double>(c.L, -4, 4, 7 + c.L);
  const std::int64_t dl = (c.L + c.U - 1) / c.U;
  const auto dly = ints<X>(dl, -8, 8, 8);
  const auto x = ints<X>(n * c.D, -8, 8, 9);
  const auto ref = reference(h, c, dly, x, n * c.U);
  const int keep = omp_get_max_threads();
  omp_set_num_threads(threads);
  State<X> one(h, c, dly);
  std::vector<X> y(n * c.U);
  ASSERT_EQ(run(one.s, x.data(), y.data(), n), 0);
  for (std::int64_t m = 0; m < n * c.U; ++m)
    ASSERT_EQ(static_cast<double>(y[m]), ref[m]) << "L " << c.L << " U " << c.U << " D " << c.D << " n " << n << " m " << m;
  State<X> split(h, c, dly);
  std::vector<X> z(n * c.U);
  std::int64_t at = 0, k = 0;
  while (at < n) {
    // Piece lengths repeat in a cycle and the last is cut to what remains. With {1, 3, 7, 50, 2}
    // and n = 37 the calls take 1, 3, 7 and 26 iterations.
    const std::int64_t len = std::min(pieces[k++ % pieces.size()], n - at);
    // An iteration consumes D inputs and produces U outputs, so the two pointers advance by
    // different amounts. Whole iterations keep the phases unchanged between calls.
    ASSERT_EQ(run(split.s, x.data() + at * c.D, z.data() + at * c.U, len), 0);
    at += len;
  }
  EXPECT_EQ(y, z);
  const auto d1 = one.dly();
  // With fewer than dl new inputs the line still holds part of the initial history, so the direct
  // comparison with x would not apply. The comparison with the split run below covers that case
  // too.
  if (n * c.D >= dl) {
    for (std::int64_t i = 0; i < dl; ++i) ASSERT_EQ(d1[dl - 1 - i], x[n * c.D - 1 - i]);
  }
  EXPECT_EQ(d1, split.dly());
  omp_set_num_threads(keep);
}

TEST(FirMR64fFilter, ExactAgainstDefinitionEveryDataType) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    // headInLen / D is the call length where the filter changes from its short to its long path.
    // For L 9, U 2, D 7 it is 50 / 7 = 7, so calls of 6, 7, 8 and 9 iterations are tried.
    const std::int64_t around = derive<Olk64f>(c.L, c.U, c.D).headInLen / c.D;
    for (std::int64_t n : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, around - 1, around, around + 1, around + 2,
                           std::int64_t{37}, std::int64_t{300}}) {
      // A small headInLen or a large D can make around - 1 zero or negative, which is no valid
      // length here.
      if (n < 1) continue;
      check_exact<Olk64f>(c, n, {1, 3, 7, 50, 2}, 1);
      check_exact<Olk32f>(c, n, {2, 5, 1}, 1);
      check_exact<Olk32s>(c, n, {4, 1, 9}, 1);
      check_exact<Olk16s>(c, n, {3, 8}, 1);
    }
  }
}

// Real data: one call, split calls and 1, 2, 4, 15 threads give the same bits (every output is the same
// ascending double sum in kernel and tail); SIMD = scalar; within rounding of the definition.
TEST(FirMR64fFilter, RealDataBitIdenticalAcrossSplitsThreadsAndPaths) {
  const int keep = omp_get_max_threads();
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    const auto h = reals(c.L, 11);
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const auto dly = reals(dl, 12);
    for (std::int64_t n : {std::int64_t{1600}, std::int64_t{1601}, std::int64_t{2003}}) {
      const auto x = reals(n * c.D, 13);
      omp_set_num_threads(1);
      State<Olk64f> a(h, c, dly), sc(h, c, dly);
      std::vector<double> y(n * c.U), ys(n * c.U);
      ASSERT_EQ(run(a.s, x.data(), y.data(), n), 0);
      // The extra parentheses keep the comma between the template arguments from splitting the
      // macro argument.
      ASSERT_EQ((run<Olk64f, Path::Scalar>(sc.s, x.data(), ys.data(), n)), 0);
      EXPECT_EQ(0, std::memcmp(y.data(), ys.data(), 8 * y.size())) << c.L << " " << c.U << " " << c.D;
      const auto ref = reference(h, c, dly, x, n * c.U);
      // The reference may round its sums differently from the kernels, so real taps allow only a
      // tolerance here. The bit-for-bit demands apply between the library's own paths.
      for (std::int64_t m = 0; m < n * c.U; ++m) ASSERT_NEAR(y[m], ref[m], 1e-12) << m;
      for (int t : {2, 4, 15}) {
        omp_set_num_threads(t);
        State<Olk64f> b(h, c, dly);
        std::vector<double> z(n * c.U);
        std::int64_t at = 0;
        // Takes calls of 1, 2 and n - 3 iterations, so two short calls leave their history for one
        // long call that has enough work to be shared among threads.
        for (std::int64_t len : {std::int64_t{1}, std::int64_t{2}, n}) {
          len = std::min(len, n - at);
          ASSERT_EQ(run(b.s, x.data() + at * c.D, z.data() + at * c.U, len), 0);
          at += len;
        }
        EXPECT_EQ(0, std::memcmp(y.data(), z.data(), 8 * y.size())) << c.L << " " << c.U << " " << c.D << " T " << t;
      }
      // 32f data: SIMD = scalar too.
      std::vector<float> xf(x.begin(), x.end()), yf(n * c.U), yfs(n * c.U);
      State<Olk32f> f1(h, c), f2(h, c);
      ASSERT_EQ(run(f1.s, xf.data(), yf.data(), n), 0);
      ASSERT_EQ((run<Olk32f, Path::Scalar>(f2.s, xf.data(), yfs.data(), n)), 0);
      EXPECT_EQ(0, std::memcmp(yf.data(), yfs.data(), 4 * yf.size()));
      // 16-bit and 32-bit data with a scale factor: SIMD = scalar.
      std::vector<Olk16s> x16(n * c.D), y16(n * c.U), z16(n * c.U);
      std::vector<Olk32s> x32(n * c.D), y32(n * c.U), z32(n * c.U);
      // Samples lie between -1 and 1, so 30000 and 2e9 use most of the 16-bit and 32-bit ranges
      // while the casts stay in range.
      for (std::size_t i = 0; i < x16.size(); ++i) {
        x16[i] = static_cast<Olk16s>(x[i] * 30000);
        x32[i] = static_cast<Olk32s>(x[i] * 2e9);
      }
      State<Olk16s> g1(h, c), g2(h, c);
      // Results may saturate here. Both paths must then saturate and round alike, which is why
      // they are compared with each other and not with the reference.
      ASSERT_EQ(run(g1.s, x16.data(), y16.data(), n, 2), 0);
      ASSERT_EQ((run<Olk16s, Path::Scalar>(g2.s, x16.data(), z16.data(), n, 2)), 0);
      EXPECT_EQ(y16, z16);
      State<Olk32s> i1(h, c), i2(h, c);
      ASSERT_EQ(run(i1.s, x32.data(), y32.data(), n, 3), 0);
      ASSERT_EQ((run<Olk32s, Path::Scalar>(i2.s, x32.data(), z32.data(), n, 3)), 0);
      EXPECT_EQ(y32, z32);
    }
  }
  omp_set_num_threads(keep);
}

// Conversions: a one-tap filter makes each output a known sum.
TEST(FirMR64fConvert, HalfAwayFromZeroSaturationNaNAndScale) {
  struct Row {
    double tap, x;
    int sf;
    Olk16s want16;
    Olk32s want32;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The stored value is tap * x / 2^sf, rounded with halves away from zero and then clamped. 5 / 2
  // = 2.5 gives 3, and -65537 / 2 = -32768.5 gives -32769 in 32 bits. Scale factors 128 and 129
  // behave like 0 and 1, while 127 reduces 9 to zero. NaN becomes the smallest integer of the
  // type.
  const Row rows[] = {{1, 5, 1, 3, 3},           {1, -5, 1, -3, -3},      {1, 65536, 1, 32767, 32768},
                      {1, 65535, 1, 32767, 32768}, {-1, 65537, 1, -32768, -32769}, {0.5, 5, 0, 3, 3},
                      {0.5, -5, 0, -3, -3},       {1, 5, 129, 3, 3},       {nan, 1, 0, -32768, INT32_MIN},
                      {1, 7, -1, 14, 14},         {1, 9, 127, 0, 0},       {1, 9, 128, 9, 9},
                      {2.5e5, 1e4, -1, 32767, INT32_MAX}, {-1e300, 1, 0, -32768, INT32_MIN},
                      {40000.7, 1, 0, 32767, 40001}};
  // L 1, U 1, D 2 (dec): y[m] = tap * x[2m].
  for (const Row& r : rows) {
    const std::vector<double> h = {r.tap};
    const Cfg c{1, 1, 2, 0, 0};
    for (int n : {2, 9}) {  // short path (tail only) and long path (block kernel)
      // The clamp keeps the cast defined for rows whose x does not fit 16 bits. Those rows skip
      // the 16-bit run below, since a clamped sample would give another product.
      std::vector<Olk16s> x16(2 * n, static_cast<Olk16s>(std::max(-32768.0, std::min(32767.0, r.x))));
      std::vector<Olk32s> x32(2 * n, static_cast<Olk32s>(r.x));
      State<Olk32s> s32(h, c);
      std::vector<Olk32s> y32(n);
      ASSERT_EQ(run(s32.s, x32.data(), y32.data(), n, r.sf), 0);
      for (int m = 0; m < n; ++m) ASSERT_EQ(y32[m], r.want32) << r.tap << " " << r.x << " sf " << r.sf << " m " << m;
      if (std::fabs(r.x) <= 32767) {
        State<Olk16s> s16(h, c);
        std::vector<Olk16s> y16(n);
        ASSERT_EQ(run(s16.s, x16.data(), y16.data(), n, r.sf), 0);
        for (int m = 0; m < n; ++m) ASSERT_EQ(y16[m], r.want16) << r.tap << " " << r.x << " sf " << r.sf << " m " << m;
      }
    }
  }
  // 64f/32s with sf -1 and a sum of 1.25e9 stores 2^31 - 1.
  const std::vector<double> h = {1.25};
  State<Olk32s> s(h, {1, 1, 2, 0, 0});
  std::vector<Olk32s> x(16, 1000000000), y(8);
  ASSERT_EQ(run(s.s, x.data(), y.data(), 8, -1), 0);
  for (Olk32s v : y) EXPECT_EQ(v, INT32_MAX);
}

TEST(FirMR64fDispatch, StrategyWordAndRateProducts) {
  State<Olk64f> st(reals(9, 1), {9, 2, 7, 0, 0});
  std::vector<double> x(70, 1.0), y(20, 7.0);
  // 0 and 4 are strategy words that no path serves. Both the ordinary and the in-place call must
  // refuse them before touching the output.
  for (std::uint32_t bad : {0u, 4u}) {
    st.s->strategy = bad;
    EXPECT_EQ(olksFIR_64f(x.data(), y.data(), 10, reinterpret_cast<OlksFIRState_64f*>(st.s)), olkStatusContextMismatch);
    EXPECT_EQ(olksFIR_64f_I(x.data(), 10, reinterpret_cast<OlksFIRState_64f*>(st.s)), olkStatusContextMismatch);
  }
  for (double v : y) EXPECT_EQ(v, 7.0);
  // The valid strategy is put back so that the next refusal can come only from the size check.
  st.s->strategy = kIdx;
  // U * n above 2^31 - 1: -6, nothing read or written.
  EXPECT_EQ(olksFIR_64f(x.data(), y.data(), INT32_MAX / 2 + 1, reinterpret_cast<OlksFIRState_64f*>(st.s)), olkStatusBadDataSize);
  for (double v : y) EXPECT_EQ(v, 7.0);
}

// Stands in for the library policy and hides the inherited take, so that code templated on the
// policy sees every allocation fail.
struct Failing : olks::fir::FirLib64 {
  static void* take(std::int64_t) noexcept { return nullptr; }
};
// Lets the first allocation through and refuses the second, which exercises the failure after a
// block has already been obtained. The counter is shared by all uses of the type and must be reset
// before each scenario.
struct FailSecond : olks::fir::FirLib64 {
  static inline int calls = 0;
  static void* take(std::int64_t n) noexcept { return ++calls == 2 ? nullptr : olks::fir::FirLib64::take(n); }
};

TEST(FirMR64fInPlace, EqualsOutOfPlaceAndFailures) {
  for (Cfg c : {Cfg{7, 1, 3, 0, 2}, Cfg{5, 1, 3, 0, 1}, Cfg{9, 3, 2, 1, 1}, Cfg{2, 5, 2, 0, 0}}) {
    // A value of the data type is passed just to select X. The lambda returns void, which the
    // ASSERT macros require, so a failure ends that type's run and the others still go ahead.
    auto one = [&](auto tag) {
      using X = decltype(tag);
      // For U = 1 the length goes 123 iterations past two chunks, so work done in chunk-sized
      // pieces crosses two boundaries and ends with a partial piece.
      const std::int64_t n = c.U == 1 ? 2 * chunk_of<Olk64f, X>() + 123 : 3000;
      const auto h = ints<double>(c.L, -3, 3, 21);
      const auto x = ints<X>(n * c.D, -5, 5, 22);
      State<X> a(h, c), b(h, c);
      std::vector<X> y(n * c.U);
      ASSERT_EQ(run(a.s, x.data(), y.data(), n, 0), 0);
      // One buffer serves as input and output, so it must hold the larger of the two. With U 5, D
      // 2 and 3000 iterations that is 15000 outputs against 6000 inputs.
      std::vector<X> io(n * std::max(c.U, c.D));
      std::copy(x.begin(), x.end(), io.begin());
      ASSERT_EQ(mr_filter_inplace<Olk64f>(b.s, io.data(), static_cast<int>(n), 0), 0);
      // Only the first n * U elements are results. When D exceeds U, the rest of the buffer holds
      // no output and is not compared.
      EXPECT_EQ(0, std::memcmp(io.data(), y.data(), sizeof(X) * n * c.U));
      EXPECT_EQ(a.dly(), b.dly());
    };
    one(Olk64f{});
    one(Olk32f{});
    one(Olk32s{});
    one(Olk16s{});
  }
  // Through the public in-place entry points.
  State<Olk64f> a(reals(9, 3), {9, 3, 2, 1, 1}), b(reals(9, 3), {9, 3, 2, 1, 1});
  const auto x = reals(200, 4);
  std::vector<double> y(300), io(300);
  std::copy(x.begin(), x.end(), io.begin());
  ASSERT_EQ(olksFIR_64f(x.data(), y.data(), 100, reinterpret_cast<OlksFIRState_64f*>(a.s)), 0);
  ASSERT_EQ(olksFIR_64f_I(io.data(), 100, reinterpret_cast<OlksFIRState_64f*>(b.s)), 0);
  EXPECT_EQ(y, io);
  // An injected -9 in the in-place temporary writes nothing and leaves the state unchanged.
  State<Olk16s> st(reals(9, 1), {9, 3, 2, 0, 0});
  // A snapshot of the whole buffer, so a failed call that altered the delay line or any table
  // would show up.
  const std::vector<Olk8u> before(st.buf);
  std::vector<Olk16s> sd(300, 5);
  EXPECT_EQ((mr_filter_inplace<Olk64f, Failing>)(st.s, sd.data(), 100, 0), olkStatusNotEnoughMemory);
  for (Olk16s v : sd) EXPECT_EQ(v, 5);
  EXPECT_EQ(before, st.buf);
  // A failing InitAlloc (block or temporary) stores null.
  const std::vector<double> h(9, 1.0);
  // Starting from a non-null pointer makes the stored null visible.
  void* pp = &sd;
  EXPECT_EQ((mr_init_alloc<Olk64f, Failing>)(&pp, h.data(), 9, 2, 0, 7, 0, static_cast<const Olk64f*>(nullptr), olks::fir::kFI15),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(pp, nullptr);
  pp = &sd;
  // The counter is static, so an earlier use would shift which allocation fails.
  FailSecond::calls = 0;
  EXPECT_EQ((mr_init_alloc<Olk64f, FailSecond>)(&pp, h.data(), 10, 3, 0, 2, 0, static_cast<const Olk16s*>(nullptr), olks::fir::kFI27),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(pp, nullptr);
}

TEST(FirMR64fEntry, SingleRateEntryPointsServeTheMultiRateKinds) {
  const auto h = reals(10, 8);
  OlksFIRState_64f* s = nullptr;
  // The public call takes up before D, and the State below takes D before the phases. Both
  // describe U 3, up 2, D 2, down 1.
  ASSERT_EQ(olksFIRMRInitAlloc64f_32f(&s, h.data(), 10, 3, 2, 2, 1, nullptr), 0);
  State<Olk32f> ref(h, {10, 3, 2, 2, 1});
  std::vector<float> x(2 * 50), y(3 * 50), z(3 * 50);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i % 7) - 3.0f;
  ASSERT_EQ(olksFIR64f_32f(x.data(), y.data(), 50, s), 0);
  ASSERT_EQ(run(ref.s, x.data(), z.data(), 50), 0);
  EXPECT_EQ(y, z);
  std::vector<float> io(x);
  // The 100 input samples grow to room for 150 outputs, because the in-place call writes U / D =
  // 1.5 times what it reads.
  io.resize(150);
  State<Olk32f> b(h, {10, 3, 2, 2, 1});
  ASSERT_EQ(olksFIR64f_32f_I(io.data(), 50, reinterpret_cast<OlksFIRState_64f*>(b.s)), 0);
  EXPECT_EQ(io, y);
  EXPECT_EQ(olksFIRSetTaps64f_32f(h.data(), s), 0);
  EXPECT_EQ(olksFIRFree64f_32f(s), 0);
  OlksFIRState_64f* d = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc_64f(&d, h.data(), 10, 3, 2, 2, 1, nullptr), 0);
  float f[4];
  // The data type is part of the state's id, so a 64f state is refused by the 32f entry point even
  // though both use double taps.
  EXPECT_EQ(olksFIR64f_32f(f, f, 1, d), olkStatusContextMismatch);  // a "FI15" state is not "FI19"
  EXPECT_EQ(olksFIRFree_64f(d), 0);
}

}  // namespace

namespace {

// A short call stages its inputs behind the delay line; the block kernel's windows may reach past them
// with zero taps. Samples an earlier call left there (an infinity) must not reach the outputs.
TEST(FirMR64fFilter, StaleStagedSamplesDoNotReachShortCalls) {
  for (Cfg c : kCases) {
    if (c.U == 1 && c.D == 1) continue;
    const std::int64_t dl = (c.L + c.U - 1) / c.U;
    const std::int64_t headIn = derive<Olk64f>(c.L, c.U, c.D).headInLen;
    // For L 9, U 2, D 7 headInLen is 50, so n1 = 7 and the first call stages 49 samples.
    const std::int64_t n1 = headIn / c.D;  // the longest short call (dec: strictly below)
    // Taps from 1 to 4 contain no zero, so a zero factor can come only from the kernel's padding.
    // Zero times infinity is NaN, which equals nothing, so even a padded read of a stale sample
    // fails the comparison.
    const auto h = ints<double>(c.L, 1, 4, 3);
    for (std::int64_t n2 = 1; n2 < n1; ++n2) {
      // Leaves out lengths where the second call overwrites every sample of the first that is not
      // carried over in the delay line, since nothing stale would remain.
      if (c.D * n1 - dl <= c.D * n2) continue;
      std::vector<double> x1(c.D * n1, 1.0);
      // Marks the inputs behind the reach of the second call and before the last dl, which become
      // the new history. With L 9, U 2, D 7 and n2 = 1 these are samples 7 to 43 of 49, so the
      // delay line itself stays finite.
      for (std::int64_t i = c.D * n2; i < c.D * n1 - dl; ++i) x1[i] = HUGE_VAL;
      State<Olk64f> a(h, c), b(h, c);
      std::vector<double> y1(n1 * c.U), y2(n2 * c.U), z2(n2 * c.U);
      // y1 may contain infinities and is not checked. This call serves to fill the staging area of
      // a.
      ASSERT_EQ(run(a.s, x1.data(), y1.data(), c.D * n1 < headIn ? n1 : n1 - 1), 0);
      if (c.D * n1 >= headIn) continue;
      // b: the same delay line, a clean staging area.
      std::memcpy(area<double>(b.s, b.s->dly), area<double>(a.s, a.s->dly), 8 * dl);
      const auto x2 = ints<double>(c.D * n2, -3, 3, 4);
      ASSERT_EQ(run(a.s, x2.data(), y2.data(), n2), 0);
      ASSERT_EQ(run(b.s, x2.data(), z2.data(), n2), 0);
      for (std::int64_t m = 0; m < n2 * c.U; ++m) ASSERT_EQ(y2[m], z2[m]) << c.L << " " << c.U << " " << c.D << " n2 " << n2 << " m " << m;
    }
  }
}

}  // namespace

namespace {

// The 16-bit and 32-bit entry points hand "FI27" and "FI23" states to the multi-rate filters: block and
// in place equal the dispatcher, the delay line is read and set as stored, taps setting and release.
TEST(FirMR64fEntry, IntegerDataEntryPointsServeTheMultiRateKinds) {
  // The magnitudes add up to 14.5 and samples stay within 50, so no output exceeds 725 even before
  // scaling. The 16-bit results are therefore not clamped and can be compared with the 32-bit ones
  // further down.
  const std::vector<double> h = {1, -2, 3, 1, 2, 0.5, 1, 1, -1, 2};
  const Olk16s dly[4] = {1, 2, 3, 4};
  OlksFIRState_64f *a = nullptr, *c = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc64f_16s(&a, h.data(), 10, 3, 1, 2, 1, dly), 0);
  // A twin of a with the same history, kept for the in-place run so that both start from equal
  // states.
  ASSERT_EQ(olksFIRMRInitAlloc64f_16s(&c, h.data(), 10, 3, 1, 2, 1, dly), 0);
  State<Olk16s> b(h, {10, 3, 2, 1, 1}, std::vector<Olk16s>(dly, dly + 4));
  std::vector<Olk16s> x(2 * 500), y(3 * 500), z(3 * 500);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<Olk16s>(static_cast<int>(i * 37 % 101) - 50);
  ASSERT_EQ(olksFIR64f_16s_Sfs(x.data(), y.data(), 500, a, 1), 0);
  ASSERT_EQ(run(b.s, x.data(), z.data(), 500, 1), 0);
  EXPECT_EQ(y, z);
  Olk16s d1[5] = {0, 0, 0, 0, 99};
  ASSERT_EQ(olksFIRGetDlyLine64f_16s(a, d1), 0);
  // 500 iterations consume 1000 samples, so the newest is x[999] and comes first. The marker 99
  // behind the four samples must survive.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d1[i], x[999 - i]);
  EXPECT_EQ(d1[4], 99);
  std::vector<Olk16s> io(x);
  io.resize(1500);
  ASSERT_EQ(olksFIR64f_16s_ISfs(io.data(), 500, c, 1), 0);
  EXPECT_EQ(io, y);
  // The in-place run has replaced the history by now, so reading back dly proves that the setter
  // really stores it.
  ASSERT_EQ(olksFIRSetDlyLine64f_16s(c, dly), 0);
  ASSERT_EQ(olksFIRGetDlyLine64f_16s(c, d1), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d1[i], dly[i]);
  EXPECT_EQ(olksFIRSetTaps64f_16s(h.data(), a), 0);
  EXPECT_EQ(olksFIRFree64f_16s(a), 0);
  EXPECT_EQ(olksFIRFree64f_16s(c), 0);
  OlksFIRState_64f* s = nullptr;
  // The same history values as in the 16-bit case, so the 32-bit outputs must equal y element by
  // element.
  const Olk32s d32[4] = {1, 2, 3, 4};
  ASSERT_EQ(olksFIRMRInitAlloc64f_32s(&s, h.data(), 10, 3, 1, 2, 1, d32), 0);
  std::vector<Olk32s> x32(x.begin(), x.end()), y32(1500);
  ASSERT_EQ(olksFIR64f_32s_Sfs(x32.data(), y32.data(), 500, s, 1), 0);
  for (int i = 0; i < 1500; ++i) ASSERT_EQ(y32[i], y[i]) << i;
  Olk32s g[4];
  ASSERT_EQ(olksFIRGetDlyLine64f_32s(s, g), 0);
  EXPECT_EQ(g[0], x32[999]);
  std::vector<Olk32s> io32(x32);
  io32.resize(1500);
  // The block call left the end of x32 in the delay line. Restoring the initial history lets the
  // same state repeat the run in place and reach the same outputs.
  ASSERT_EQ(olksFIRSetDlyLine64f_32s(s, d32), 0);
  ASSERT_EQ(olksFIR64f_32s_ISfs(io32.data(), 500, s, 1), 0);
  EXPECT_EQ(io32, y32);
  EXPECT_EQ(olksFIRSetTaps64f_32s(h.data(), s), 0);
  EXPECT_EQ(olksFIRFree64f_32s(s), 0);
}

}  // namespace
