// Multi-rate FIR states with complex taps: sizes, check order, kinds, tables of the single-precision
// layout, filtering against the multi-rate definition (exact with small integers for double taps),
// double taps bit-identical across splits, paths and thread counts, single taps SIMD = scalar,
// conversions, in place and dispatch through the FIR entry points.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <olks.h>

#include "fir/fir_multirate.hpp"
#include "firmr/firmr_cplx.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::area;
using namespace olks::firmr;
using olks::detail::Path;

// A state pointer is the address of its FirHeader, so this cast serves void pointers and the typed
// public handles alike.
FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// The field order is L, U, D, up, down, while cplx_init and the public Init functions take L, U,
// up, D, down. Check which order applies when a literal is copied from one to the other.
struct Cfg {
  int L, U, D, up, down;
};

// Maps a tap type T and a sample type X to the kind tag that cplx_init stores and the entry points
// compare. The two final branches take whatever sample type remains, which is Olk16sc in these
// tests, so a new sample type needs its own branch or it silently gets the 16sc tag.
template <class T, class X> constexpr std::uint32_t kind() {
  if constexpr (std::is_same_v<T, Olk32fc>) return std::is_same_v<X, Olk32fc> ? olks::fir::kFI04 : olks::fir::kFI08;
  else if constexpr (std::is_same_v<X, Olk64fc>) return olks::fir::kFI16;
  else if constexpr (std::is_same_v<X, Olk32fc>) return olks::fir::kFI20;
  else if constexpr (std::is_same_v<X, Olk32sc>) return olks::fir::kFI24;
  else return olks::fir::kFI28;
}

// An Init state in a vector-owned buffer.
template <class T, class X>
struct State {
  // s points into this buffer, so the vector must not be resized after construction, and a copied
  // State would still point at the buffer of its source.
  std::vector<Olk8u> buf;
  FirHeader* s = nullptr;
  // The line dly is passed newest sample first, and an empty vector becomes a null pointer, which
  // stands for zero history. The checks are EXPECT, so the constructor carries on after a failed
  // one.
  State(const std::vector<T>& h, Cfg c, const std::vector<X>& dly = {}) {
    int size = 0;
    EXPECT_EQ(cplx_state_size<T>(c.L, c.U, c.D, &size), 0);
    buf.resize(size);
    void* p = nullptr;
    // p receives the address of the state inside buf, which can lie a few bytes after buf.data()
    // because init aligns it.
    EXPECT_EQ(cplx_init(&p, h.data(), c.L, c.U, c.up, c.D, c.down, dly.empty() ? nullptr : dly.data(), buf.data(),
                        kind<T, X>()),
              0);
    s = hd(p);
  }
  // Copies the line as the state stores it, oldest sample first. That is the reverse of the order
  // taken by the constructor and returned by the public GetDlyLine functions.
  std::vector<X> dly() const {
    const X* d = area<X>(s, s->dly);
    return std::vector<X>(d, d + s->dlyLen);
  }
};

using cd = std::complex<double>;

// The definition in double: stream x after a delay line dly (newest first).
template <class T, class X>
std::vector<cd> reference(const std::vector<T>& h, Cfg c, const std::vector<X>& dly, const std::vector<X>& x,
                          std::int64_t outputs) {
  std::vector<cd> y(outputs);
  // With outputs = n U, phases below their factors make the largest idx n U D - 1, so n D input
  // samples are enough and x[n] stays in range.
  for (std::int64_t m = 0; m < outputs; ++m) {
    cd s = 0;
    for (int i = 0; i < c.L; ++i) {
      // Position of the needed sample on the up-sampled time axis. For L 10, U 3, D 2, up 1, down
      // 1 and m = 1 it is 2 - i: tap 2 meets x[0], tap 5 meets dly[0], tap 8 meets dly[1], and the
      // other taps meet inserted zeros.
      const std::int64_t idx = std::int64_t{m} * c.D + c.down - i - c.up;
      // The second addition and remainder are needed because % keeps the sign of a negative idx.
      // Past this line idx is a multiple of U, so the division below is exact on both sides of
      // zero.
      if (((idx % c.U) + c.U) % c.U != 0) continue;
      const std::int64_t n = idx >= 0 ? idx / c.U : -((-idx) / c.U);
      X v{};
      // A sample older than the given line keeps the zero value of v, so an empty dly means zero
      // history here as it does in State.
      if (n >= 0) v = x[n];
      else if (-n - 1 < static_cast<std::int64_t>(dly.size())) v = dly[-n - 1];
      s += cd(h[i].re, h[i].im) * cd(static_cast<double>(v.re), static_cast<double>(v.im));
    }
    y[m] = s;
  }
  return y;
}

// The fixed seed makes a run repeatable, with re drawn before im. The values of
// uniform_int_distribution can differ between standard libraries, so tests compare with results
// computed from the same data, not with stored numbers.
template <class X>
std::vector<X> ints(std::size_t n, int lo, int hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> d(lo, hi);
  std::vector<X> v(n);
  for (auto& e : v) {
    e.re = static_cast<decltype(e.re)>(d(g));
    e.im = static_cast<decltype(e.im)>(d(g));
  }
  return v;
}

// Compares bits, not values: 0.0 and -0.0 differ, and a NaN equals a NaN with the same bits.
template <class X> bool same(const X& a, const X& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each row keeps up < U and down < D, as init demands. Rows with L < U, such as {2, 5, 3, 4, 2},
// have output phases that no tap reaches, so those outputs must be zero. The longest filter has 64
// taps, which the error bound in single_taps relies on.
const Cfg kCfgs[] = {{10, 3, 2, 1, 1}, {2, 5, 3, 4, 2}, {1, 1, 1, 0, 0}, {7, 1, 1, 0, 0}, {31, 1, 4, 0, 3},
                     {64, 4, 1, 3, 0}, {5, 1, 3, 0, 2},  {17, 3, 7, 2, 6}, {3, 4, 4, 0, 0}, {64, 1, 4, 0, 0}};

// ---- sizes, checks, kinds --------------------------------------------------------------------------

TEST(FirmrCplxState, SizesOfBothLayoutsAndEverySizeFunction) {
  using SizeFn = OlkStatus (*)(int, int, int, int*);
  // The four functions must agree on one number: the size depends on the tap type and the factors,
  // not on the sample type.
  const SizeFn f64[] = {olksFIRMRGetStateSize_64fc, olksFIRMRGetStateSize64fc_16sc, olksFIRMRGetStateSize64fc_32fc,
                        olksFIRMRGetStateSize64fc_32sc};
  const SizeFn f32[] = {olksFIRMRGetStateSize_32fc, olksFIRMRGetStateSize32fc_16sc};
  for (SizeFn f : f64) {
    int s = 0;
    ASSERT_EQ(f(10, 3, 2, &s), 0);
    EXPECT_EQ(s, 67327);
  }
  for (SizeFn f : f32) {
    int s = 0;
    ASSERT_EQ(f(10, 3, 2, &s), 0);
    EXPECT_EQ(s, 34336);
  }
  // Both factors 1: still the multi-rate size (formula with U = D = 1).
  int s = 0;
  ASSERT_EQ(olksFIRMRGetStateSize_64fc(4, 1, 1, &s), 0);
  // L 4: dlyLen 4, N = L + 3D = 7, headInLen 8 + 1 = 9: 112 + 16L + 64N + 32 + 16 (4 + 9 + 1) + 65536 + 15.
  EXPECT_EQ(s, 112 + 64 + 448 + 32 + 16 * 14 + 65536 + 15);
  // Pins the derived length used as the 9 in the sum above, so a change in the derivation is told
  // apart from a change in the layout. The whole sum is 66431.
  EXPECT_EQ(derive_cplx<Olk64fc>(4, 1, 1).headInLen, 9);
}

// Most failing calls carry several bad arguments at once, so the status shows which check runs
// first: pointers, then length, then factors, then phases.
TEST(FirmrCplxState, CheckOrderAndKinds) {
  const Olk64fc t[3] = {{1, 0}, {0, 1}, {1, 1}};
  OlksFIRState_64fc* p = nullptr;
  int s = 0;
  EXPECT_EQ(olksFIRMRGetStateSize_64fc(1, 1, 1, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRGetStateSize_64fc(0, 0, 1, &s), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRGetStateSize_64fc(1, 0, 1, &s), olkStatusBadMRFIRFactor);
  // Length, factors and phases are wrong too, yet the null state pointer decides.
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(nullptr, t, 0, 0, 5, 0, 5, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p, nullptr, 3, 1, 0, 1, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p, t, 0, 0, 5, 1, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p, t, 3, 1, 5, 0, 0, nullptr), olkStatusBadMRFIRFactor);
  // A phase equal to its factor is already out of range: with U = 2 only 0 and 1 are valid. The
  // next call does the same for the down phase with D = 3.
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p, t, 3, 2, 2, 1, 0, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInitAlloc_64fc(&p, t, 3, 2, 0, 3, 3, nullptr), olkStatusBadMRFIRPhase);
  EXPECT_EQ(olksFIRMRInit_64fc(&p, t, 3, 1, 0, 1, 0, nullptr, nullptr), olkStatusNullPointer);
  // None of the failed calls that were given &p may have stored anything in it.
  EXPECT_EQ(p, nullptr);
  // U is 268435455 here. The call must end in a status, not in a size wrapped into the int.
  EXPECT_EQ(olksFIRMRGetStateSize_64fc(1, INT32_MAX / 8, 1, &s), olkStatusNotEnoughMemory);
  // U = D = 1 gives the multi-rate kinds.
  ASSERT_EQ(olksFIRMRInitAlloc_64fc(&p, t, 3, 1, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(olks::fir::kind_of(p), olks::fir::kFI16);
  EXPECT_EQ(olksFIRFree_64fc(p), 0);
  OlksFIRState_64fc* q = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc64fc_16sc(&q, t, 3, 1, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(olks::fir::kind_of(q), olks::fir::kFI28);
  // Both kinds share one handle type, so only the stored kind can reject this call. The rejected
  // free must leave the state intact, because the next line releases it.
  EXPECT_EQ(olksFIRFree_64fc(q), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRFree64fc_16sc(q), 0);
  const Olk32fc t32[2] = {{1, 0}, {0, 1}};
  OlksFIRState_32fc* r = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32fc_16sc(&r, t32, 2, 1, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(olks::fir::kind_of(r), olks::fir::kFI08);
  EXPECT_EQ(olksFIRFree32fc_16sc(r), 0);
  ASSERT_EQ(olksFIRMRInitAlloc_32fc(&r, t32, 2, 1, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(olks::fir::kind_of(r), olks::fir::kFI04);
  EXPECT_EQ(olksFIRFree_32fc(r), 0);
}

// Allocator policy for cplx_init_alloc whose first request already fails.
struct NoMemory {
  static void* take(std::int64_t) noexcept { return nullptr; }
  static void release(void* p) noexcept { olksFree(p); }
};
// Lets the first request succeed and the second fail, which reaches the path where one block is
// already held. The counter is static and shared, so a test must reset it before use.
struct SecondFails {
  static inline int calls = 0;
  static void* take(std::int64_t n) noexcept { return ++calls == 2 ? nullptr : olksMalloc_8s(static_cast<int>(n)); }
  static void release(void* p) noexcept { olksFree(p); }
};

TEST(FirmrCplxState, AllocationFailureKeepsThePointer) {
  const Olk64fc t[2] = {{1, 0}, {2, 0}};
  // An arbitrary non-null marker that is never dereferenced; it only shows whether a failed call
  // wrote to p.
  void* p = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ((cplx_init_alloc<Olk64fc, NoMemory>(&p, t, 2, 2, 0, 1, 0, static_cast<const Olk64fc*>(nullptr), olks::fir::kFI16)),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(p, reinterpret_cast<void*>(0x1234));
  SecondFails::calls = 0;
  // The typed null selects the sample type by deduction, and the outer parentheses keep the
  // template comma from splitting the macro argument.
  EXPECT_EQ((cplx_init_alloc<Olk64fc, SecondFails>(&p, t, 2, 2, 0, 1, 0, static_cast<const Olk32sc*>(nullptr), olks::fir::kFI24)),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(p, reinterpret_cast<void*>(0x1234));
}

TEST(FirmrCplxState, InitInAnUnalignedBufferStaysInside) {
  const std::vector<Olk32fc> t = ints<Olk32fc>(37, -3, 3, 1);
  for (int variant = 0; variant < 2; ++variant) {
    int size = 0;
    if (variant == 0) ASSERT_EQ(olksFIRMRGetStateSize_32fc(37, 3, 5, &size), 0);
    else ASSERT_EQ(olksFIRMRGetStateSize_64fc(37, 3, 5, &size), 0);
    // Reaching an address of the form 16k + 1 takes at most 16 bytes, so 32 spare bytes leave room
    // for the full size behind it.
    std::vector<Olk8u> raw(size + 32);
    // If raw starts at 16k + 8, the offset is 8 + 1 = 9 and buf lands one byte past a multiple of
    // 16. This is the worst case for init: it must skip 15 bytes to align the state.
    Olk8u* buf = raw.data() + (16 - reinterpret_cast<std::uintptr_t>(raw.data()) % 16) % 16 + 1;  // 16k + 1
    void* p = nullptr;
    if (variant == 0) {
      ASSERT_EQ(olksFIRMRInit_32fc(reinterpret_cast<OlksFIRState_32fc**>(&p), t.data(), 37, 3, 1, 5, 4, nullptr, buf), 0);
      const CLayout l = clayout<Olk32fc>(derive_cplx<Olk32fc>(37, 3, 5));
      // With 15 bytes lost to alignment, this holds only if the reported size is at least l.total
      // + 15.
      EXPECT_LE(static_cast<Olk8u*>(p) + l.total, buf + size);
    } else {
      std::vector<Olk64fc> t64(37);
      for (int i = 0; i < 37; ++i) t64[i] = {t[i].re, t[i].im};
      ASSERT_EQ(olksFIRMRInit_64fc(reinterpret_cast<OlksFIRState_64fc**>(&p), t64.data(), 37, 3, 1, 5, 4, nullptr, buf), 0);
      const CLayout l = clayout<Olk64fc>(derive_cplx<Olk64fc>(37, 3, 5));
      EXPECT_LE(static_cast<Olk8u*>(p) + l.total, buf + size);
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
    // The memory belongs to the caller, so the state must not be marked as owning it.
    EXPECT_EQ(hd(p)->owned, 0);
  }
}

// ---- single-precision tables ---------------------------------------------------------------------------

TEST(FirmrCplxState, SingleTapTables) {
  // Tap 1 + 2i: first table (1, -2), second (2, 1).
  {
    const std::vector<Olk32fc> t = {{1, 2}};
    State<Olk32fc, Olk32fc> st(t, {1, 1, 1, 0, 0});
    // The two tables turn a complex product into two plain dot products with (re, im). For the
    // sample 3 + 4i the first gives 1*3 - 2*4 = -5 and the second 2*3 + 1*4 = 10, which is (1 +
    // 2i)(3 + 4i) = -5 + 10i.
    const Olk32fc* t1 = area<Olk32fc>(st.s, st.s->tapsExp);
    // The list length is rounded up to an even count: 1 tap gives 2, 5 give 6, and 4 stay 4. Each
    // table holds four rows of E entries, so the second one starts at entry 4 * E.
    const std::int64_t E = st.s->phaseTapsLen;
    EXPECT_EQ(E, 2);
    EXPECT_EQ(t1[0].re, 1.0f);
    EXPECT_EQ(t1[0].im, -2.0f);
    EXPECT_EQ(t1[4 * E].re, 2.0f);
    EXPECT_EQ(t1[4 * E].im, 1.0f);
  }
  // L 5, U 1: phaseTapsLen 6, each list ends with a zero tap; L 4: no zero entry.
  {
    const std::vector<Olk32fc> t = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    State<Olk32fc, Olk32fc> st(t, {5, 1, 1, 0, 0});
    EXPECT_EQ(st.s->phaseTapsLen, 6u);
    const Olk32fc* t1 = area<Olk32fc>(st.s, st.s->tapsExp);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(t1[r * 6 + 0].re, 5.0f);  // oldest input first: reversed taps
      EXPECT_EQ(t1[r * 6 + 5].re, 0.0f);
    }
    State<Olk32fc, Olk32fc> st4(std::vector<Olk32fc>(t.begin(), t.begin() + 4), {4, 1, 1, 0, 0});
    EXPECT_EQ(st4.s->phaseTapsLen, 4u);
  }
  // Byte steps: multiples of S, entries 0 .. 4U summing to 4D*S.
  for (const Cfg c : kCfgs) {
    const std::vector<Olk32fc> t = ints<Olk32fc>(c.L, -4, 4, 3);
    State<Olk32fc, Olk32fc> a(t, c);
    State<Olk32fc, Olk16sc> b(t, c);
    // The steps are in bytes of the sample type, so the same taps and factors give different
    // tables: S is 8 for 32fc and 4 for 16sc.
    const auto* pa = area<std::int32_t>(a.s, a.s->phaseTable);
    const auto* pb = area<std::int32_t>(b.s, b.s->phaseTable);
    std::int64_t sa = 0, sb = 0;
    // 4U outputs use up 4D inputs. With U 3 and D 2 the 13 entries must add up to 64 bytes for
    // 32fc and 32 bytes for 16sc, or the input pointer would drift from one pass to the next.
    for (int i = 0; i <= 4 * c.U; ++i) {
      EXPECT_EQ(pa[i] % 8, 0);
      EXPECT_EQ(pb[i] % 4, 0);
      sa += pa[i];
      sb += pb[i];
    }
    EXPECT_EQ(sa, 4 * c.D * 8);
    EXPECT_EQ(sb, 4 * c.D * 4);
  }
}

// ---- filtering -----------------------------------------------------------------------------------------

template <class T>
std::vector<T> taps_of(int L, unsigned seed) {
  return ints<T>(L, -5, 5, seed);
}

// Double taps, every data type: exact against the definition with small integers, in calls of mixed
// lengths, with a delay line; the final delay line.
template <class X>
void exact_double(const Cfg c) {
  const auto h = taps_of<Olk64fc>(c.L, 11);
  // ceil(L / U) samples of history, the number of inputs the L taps can span: 10 taps with U 3
  // need 4.
  const std::int64_t P = (c.L + c.U - 1) / c.U;
  const auto dly = ints<X>(P, -9, 9, 5);
  // 73 iterations in all, mixing calls of a single iteration with longer ones, so that history
  // comes from the delay line as well as from the current block.
  const int calls[] = {1, 3, 17, 2, 40, 1, 9};
  std::int64_t total = 0;
  for (int n : calls) total += n;
  const auto x = ints<X>(total * c.D, -100, 100, 7);
  const auto ref = reference(h, c, dly, x, total * c.U);
  State<Olk64fc, X> st(h, c, dly);
  std::vector<X> y(total * c.U);
  std::int64_t in = 0, out = 0;
  for (int n : calls) {
    // The state carries the delay line from call to call, while the caller moves on by n D inputs
    // and n U outputs.
    ASSERT_EQ(cplx_filter<Olk64fc>(st.s, x.data() + in, y.data() + out, n), 0);
    in += n * c.D;
    out += n * c.U;
  }
  for (std::int64_t m = 0; m < total * c.U; ++m) {
    // No component can exceed 64 * 2 * 5 * 100 = 64000 in magnitude, which double, float and
    // 32-bit integers hold exactly. The order of the additions therefore cannot matter and
    // equality is the right test.
    ASSERT_EQ(static_cast<double>(y[m].re), ref[m].real()) << m;
    ASSERT_EQ(static_cast<double>(y[m].im), ref[m].imag()) << m;
  }
  const auto d = st.dly();
  // At least 73 inputs went through and P is at most 64, so nothing of the initial line may be
  // left; the stored order matches the order of x.
  for (std::int64_t i = 0; i < P; ++i) EXPECT_TRUE(same(d[i], x[x.size() - P + i]));
}

TEST(FirmrCplxFilter, DoubleTapsMatchTheDefinition) {
  for (const Cfg c : kCfgs) {
    SCOPED_TRACE(testing::Message() << c.L << " " << c.U << " " << c.D);
    exact_double<Olk64fc>(c);
    exact_double<Olk32fc>(c);
    exact_double<Olk32sc>(c);
    exact_double<Olk16sc>(c);
  }
}

// Single taps: within single-precision rounding of the definition; SIMD = scalar.
template <class X>
void single_taps(const Cfg c) {
  const auto h = taps_of<Olk32fc>(c.L, 13);
  const std::int64_t P = (c.L + c.U - 1) / c.U;
  const auto dly = ints<X>(P, -9, 9, 5);
  const int n = 300;
  std::vector<X> x = ints<X>(n * c.D, -100, 100, 8);
  // Float samples become fractions so that sums really round. With integers alone, two paths that
  // add in different orders would still agree bit for bit. The 16sc samples stay integers.
  if constexpr (std::is_same_v<X, Olk32fc>)
    for (auto& v : x) v = {v.re * 0.37f, v.im * -1.13f};
  const auto ref = reference(h, c, dly, x, std::int64_t{n} * c.U);
  // Filtering advances the delay line, so each path needs a state of its own.
  State<Olk32fc, X> a(h, c, dly), b(h, c, dly);
  std::vector<X> ya(n * c.U), yb(n * c.U);
  ASSERT_EQ(cplx_filter<Olk32fc>(a.s, x.data(), ya.data(), n), 0);
  ASSERT_EQ((cplx_filter<Olk32fc, Path::Scalar>(b.s, x.data(), yb.data(), n)), 0);
  for (std::int64_t m = 0; m < n * c.U; ++m) {
    ASSERT_TRUE(same(ya[m], yb[m])) << m;
    // Sums of at most 64 products of magnitude below 600: single-precision rounding stays below 0.02
    // (integer data is exact, the 16sc outputs are the exact integers).
    ASSERT_NEAR(static_cast<double>(ya[m].re), ref[m].real(), 0.02) << m;
    ASSERT_NEAR(static_cast<double>(ya[m].im), ref[m].imag(), 0.02) << m;
  }
}

TEST(FirmrCplxFilter, SingleTapsMatchTheDefinitionAndTheScalarTwin) {
  for (const Cfg c : kCfgs) {
    SCOPED_TRACE(testing::Message() << c.L << " " << c.U << " " << c.D);
    single_taps<Olk32fc>(c);
    single_taps<Olk16sc>(c);
  }
}

TEST(FirmrCplxFilter, DoubleTapsSimdEqualsScalar) {
  for (const Cfg c : kCfgs) {
    const auto h = taps_of<Olk64fc>(c.L, 17);
    std::vector<Olk64fc> x(500 * c.D);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-1, 1);
    for (auto& v : x) v = {u(g), u(g)};
    State<Olk64fc, Olk64fc> a(h, c), b(h, c);
    for (auto& t : const_cast<std::vector<Olk64fc>&>(h)) t = {t.re * 0.1, t.im * 0.3};
    // Both states receive the scaled taps after init, so this also covers replacing the taps of an
    // existing state. The fractions make rounding depend on the order of operations, which has to
    // be the same in both paths.
    ASSERT_EQ(cplx_set_taps(h.data(), a.s), 0);
    ASSERT_EQ(cplx_set_taps(h.data(), b.s), 0);
    std::vector<Olk64fc> ya(500 * c.U), yb(500 * c.U);
    ASSERT_EQ(cplx_filter<Olk64fc>(a.s, x.data(), ya.data(), 500), 0);
    ASSERT_EQ((cplx_filter<Olk64fc, Path::Scalar>(b.s, x.data(), yb.data(), 500)), 0);
    for (std::size_t m = 0; m < ya.size(); ++m) ASSERT_TRUE(same(ya[m], yb[m])) << m;
  }
}

// Double taps: one call = any split, the short/long boundary, the region boundary and the thread count,
// bit for bit (random doubles, not small integers).
TEST(FirmrCplxFilter, DoubleTapsBitIdenticalAcrossSplitsPathsAndThreads) {
  for (const Cfg c : {Cfg{23, 3, 2, 1, 1}, Cfg{23, 2, 1, 1, 0}}) {
  std::vector<Olk64fc> h(c.L);
  std::mt19937 g(9);
  std::uniform_real_distribution<double> u(-1, 1);
  for (auto& t : h) t = {u(g), u(g)};
  State<Olk64fc, Olk64fc> probe(h, c);
  // The probe state exists only to read this length, from which the split sizes below are
  // computed.
  const std::int64_t headIn = probe.s->headLen;
  const int n = 2000;
  std::vector<Olk64fc> x(n * c.D);
  for (auto& v : x) v = {u(g), u(g)};
  // Each run starts from a fresh state with zero history. The checks inside are EXPECT because the
  // lambda returns a value, which the ASSERT macros do not allow.
  auto run = [&](const std::vector<int>& calls, int threads) {
    State<Olk64fc, Olk64fc> st(h, c);
    std::vector<Olk64fc> y(n * c.U);
    // The OpenMP thread setting outlives the lambda, so it is put back for the tests that follow.
    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads);
    std::int64_t in = 0, out = 0;
    for (int k : calls) {
      EXPECT_EQ(cplx_filter<Olk64fc>(st.s, x.data() + in, y.data() + out, k), 0);
      in += k * c.D;
      out += k * c.U;
    }
    omp_set_num_threads(saved);
    return y;
  };
  const auto one = run({n}, 1);
  // D*hi <= headInLen < D*(hi+1): the last short call and the first long one (D = 1: D*hi = headInLen).
  const int hi = static_cast<int>(headIn / c.D);
  // Each list must add up to n = 2000, because run places its calls in x and y by running totals.
  const std::vector<std::vector<int>> splits = {
      {n}, {1, n - 1}, {hi, n - hi}, {hi + 1, n - hi - 1}, {800, 800, 400}, {801, 801, 398}, {7, 13, 1980}};
  for (const auto& s : splits)
    for (int threads : {1, 4}) {
      const auto y = run(s, threads);
      for (int m = 0; m < n * c.U; ++m) ASSERT_TRUE(same(y[m], one[m])) << m << " threads " << threads;
    }
  }
}

// Single taps across the region boundary and thread counts: within rounding of one call.
TEST(FirmrCplxFilter, SingleTapsRegionAndThreads) {
  const Cfg c{64, 1, 4, 0, 0};
  const auto h = taps_of<Olk32fc>(c.L, 21);
  const int n = 3000;
  const auto x = ints<Olk32fc>(n * c.D, -50, 50, 22);
  // The empty line matches the State built without one: both start from zero history.
  const auto ref = reference(h, c, std::vector<Olk32fc>{}, x, n);
  for (int threads : {1, 3}) {
    State<Olk32fc, Olk32fc> st(h, c);
    std::vector<Olk32fc> y(n);
    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads);
    ASSERT_EQ(cplx_filter<Olk32fc>(st.s, x.data(), y.data(), n), 0);
    omp_set_num_threads(saved);
    for (int m = 0; m < n; ++m) {
      ASSERT_EQ(static_cast<double>(y[m].re), ref[m].real()) << m;  // integer sums below 2^24: exact
      ASSERT_EQ(static_cast<double>(y[m].im), ref[m].imag()) << m;
    }
  }
}

// ---- conversions -------------------------------------------------------------------------------------

// One tap v, unit samples, U = D = 1: five outputs, the first four from the block kernel, the last from
// the tail.
template <class T, class X>
std::vector<X> unit_response(T v, int sf, int n = 5) {
  const std::vector<T> h = {v};
  State<T, X> st(h, {1, 1, 1, 0, 0});
  std::vector<X> x(n), y(n);
  // With tap (v, 0) and sample (1, 1) both output components are v, so the value under test
  // reaches the conversion without any rounding before it.
  for (auto& e : x) e = {1, 1};
  EXPECT_EQ(cplx_filter<T>(st.s, x.data(), y.data(), n, sf), 0);
  return y;
}

TEST(FirmrCplxConvert, DoubleTapsHalfAwayFromZeroAndSaturation) {
  struct Row { double v; int re16; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Sample (1, 1), tap (v, 0): output (v, v).
  const Row rows16[] = {{2.5, 3}, {-2.5, -3}, {32767.5, 32767}, {-32768.4, -32768}, {nan, -32768}};
  for (const Row r : rows16) {
    const auto y = unit_response<Olk64fc, Olk16sc>({r.v, 0.0}, 0);
    for (const auto& e : y) {
      EXPECT_EQ(e.re, r.re16) << r.v;
      EXPECT_EQ(e.im, r.re16) << r.v;
    }
  }
  struct Row32 { double v; Olk32s out; };
  // 2147483647.4 rounds down to the largest value, while -2147483648.6 rounds to one below the
  // range and must saturate.
  const Row32 rows32[] = {{2147483647.4, 2147483647}, {-2147483648.6, INT32_MIN}, {nan, INT32_MIN}, {-2.5, -3}};
  for (const Row32 r : rows32) {
    const auto y = unit_response<Olk64fc, Olk32sc>({r.v, 0.0}, 0);
    for (const auto& e : y) EXPECT_EQ(e.re, r.out) << r.v;
  }
  // Scale factor: 1 halves, -1 doubles, 128 as 0, 127 gives zero.
  EXPECT_EQ((unit_response<Olk64fc, Olk16sc>({6.0, 0.0}, 1)[0].re), 3);
  EXPECT_EQ((unit_response<Olk64fc, Olk16sc>({6.0, 0.0}, -1)[0].re), 12);
  EXPECT_EQ((unit_response<Olk64fc, Olk16sc>({6.0, 0.0}, 128)[0].re), 6);
  // Index 4 reads the tail output and index 0 a block output, so the scale factor is checked in
  // both.
  EXPECT_EQ((unit_response<Olk64fc, Olk32sc>({6.0, 0.0}, 127)[4].re), 0);
}

TEST(FirmrCplxConvert, SingleTapsBlockToNearestTailHalfAway) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row { float v; int block, tail; };
  // The same value can convert differently by position: 2.5 gives 2, 2, 2, 2 from the block and 3
  // from the tail, while 3.5 gives 4 in both. Ties in 16sc output can thus depend on how a stream
  // is split. 1e10 also exceeds 32 bits, so clamping only after a conversion to int would be too
  // late.
  const Row rows[] = {{2.5f, 2, 3}, {3.5f, 4, 4}, {-2.5f, -2, -3}, {1e10f, 32767, 32767}, {-1e10f, -32768, -32768},
                      {nan, -32768, -32768}};
  for (const Row r : rows) {
    const auto y = unit_response<Olk32fc, Olk16sc>({r.v, 0.0f}, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(y[i].re, r.block) << r.v;
    EXPECT_EQ(y[4].re, r.tail) << r.v;
  }
  EXPECT_EQ((unit_response<Olk32fc, Olk16sc>({10.0f, 0.0f}, 1)[0].re), 5);
  EXPECT_EQ((unit_response<Olk32fc, Olk16sc>({10.0f, 0.0f}, -1)[4].re), 20);
  EXPECT_EQ((unit_response<Olk32fc, Olk16sc>({10.0f, 0.0f}, 128)[4].re), 10);
}

// ---- in place and the FIR entry points ---------------------------------------------------------------

TEST(FirmrCplxInPlace, MatchesOutOfPlace) {
  const Cfg cfgs[] = {{9, 1, 3, 0, 1}, {9, 2, 3, 1, 2}};
  for (const Cfg c : cfgs) {
    const int n = c.U == 1 ? 4097 : 300;
    const auto h = taps_of<Olk64fc>(c.L, 31);
    const auto x = ints<Olk64fc>(n * c.D, -50, 50, 32);
    State<Olk64fc, Olk64fc> a(h, c), b(h, c);
    std::vector<Olk64fc> y(n * c.U);
    ASSERT_EQ(cplx_filter<Olk64fc>(a.s, x.data(), y.data(), n), 0);
    // The buffer has to hold the larger of input and output: with U 2, D 3 and n 300 that is 900
    // inputs against 600 outputs.
    std::vector<Olk64fc> io(std::max(c.U, c.D) * n);
    std::copy(x.begin(), x.end(), io.begin());
    ASSERT_EQ(olksFIR_64fc_I(io.data(), n, reinterpret_cast<OlksFIRState_64fc*>(b.s)), 0);
    for (int m = 0; m < n * c.U; ++m) ASSERT_TRUE(same(io[m], y[m])) << m;
    // 16sc with single taps: chunks of 8192 iterations.
    const auto h32 = taps_of<Olk32fc>(c.L, 33);
    // 8193 is one iteration more than a chunk, so the last chunk has a single iteration and needs
    // history that the in-place output may already have overwritten.
    const int n2 = c.U == 1 ? 8193 : 300;
    const auto x2 = ints<Olk16sc>(n2 * c.D, -50, 50, 34);
    State<Olk32fc, Olk16sc> e(h32, c), f(h32, c);
    std::vector<Olk16sc> y2(n2 * c.U), io2(std::max(c.U, c.D) * n2);
    ASSERT_EQ(cplx_filter<Olk32fc>(e.s, x2.data(), y2.data(), n2, 1), 0);
    std::copy(x2.begin(), x2.end(), io2.begin());
    ASSERT_EQ(olksFIR32fc_16sc_ISfs(io2.data(), n2, reinterpret_cast<OlksFIRState_32fc*>(f.s), 1), 0);
    for (int m = 0; m < n2 * c.U; ++m) ASSERT_TRUE(same(io2[m], y2[m])) << m;
  }
}

TEST(FirmrCplxEntry, FilterTapsAndDelayLineThroughTheFirFunctions) {
  const Cfg c{10, 3, 2, 1, 1};
  const auto h = taps_of<Olk64fc>(c.L, 41);
  const auto x = ints<Olk32sc>(40 * c.D, -60, 60, 42);
  OlksFIRState_64fc* s = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc64fc_32sc(&s, h.data(), c.L, c.U, c.up, c.D, c.down, nullptr), 0);
  std::vector<Olk32sc> y(40 * c.U);
  ASSERT_EQ(olksFIR64fc_32sc_Sfs(x.data(), y.data(), 40, s, 0), 0);
  const auto ref = reference(h, c, std::vector<Olk32sc>{}, x, 40 * c.U);
  for (int m = 0; m < 40 * c.U; ++m) ASSERT_EQ(static_cast<double>(y[m].re), ref[m].real());
  // The null pointers win over both the zero length and the wrong kind of state.
  EXPECT_EQ(olksFIR64fc_16sc_Sfs(nullptr, nullptr, 0, s, 0), olkStatusNullPointer);
  std::vector<Olk16sc> z(8);
  // A 32sc state handed to the 16sc function compiles, since the handle type is the same; the kind
  // stored in the state must stop it.
  EXPECT_EQ(olksFIR64fc_16sc_Sfs(z.data(), z.data(), 1, s, 0), olkStatusContextMismatch);
  std::vector<Olk64fc> got(c.L);
  ASSERT_EQ(olksFIRGetTaps64fc_32sc(s, got.data()), 0);
  for (int i = 0; i < c.L; ++i) EXPECT_TRUE(same(got[i], h[i]));
  std::vector<Olk32sc> dl(4);
  ASSERT_EQ(olksFIRGetDlyLine64fc_32sc(s, dl.data()), 0);
  // The public getter returns the newest sample first, so entry 0 is the last input. The length 4
  // is ceil(10 / 3).
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(same(dl[i], x[x.size() - 1 - i]));
  // New taps through SetTaps: the next call uses them.
  std::vector<Olk64fc> h2 = taps_of<Olk64fc>(c.L, 43);
  ASSERT_EQ(olksFIRSetTaps64fc_32sc(h2.data(), s), 0);
  // A null line clears the history. Without this the second run would start from the last inputs
  // of the first one and miss ref2, which assumes zeros.
  ASSERT_EQ(olksFIRSetDlyLine64fc_32sc(s, nullptr), 0);
  ASSERT_EQ(olksFIR64fc_32sc_Sfs(x.data(), y.data(), 40, s, 0), 0);
  const auto ref2 = reference(h2, c, std::vector<Olk32sc>{}, x, 40 * c.U);
  for (int m = 0; m < 40 * c.U; ++m) ASSERT_EQ(static_cast<double>(y[m].im), ref2[m].imag());
  EXPECT_EQ(olksFIRFree64fc_32sc(s), 0);

  // Single taps through olksFIR_32fc, SetTaps rebuilding both tables and the byte steps.
  const auto t = taps_of<Olk32fc>(7, 44);
  OlksFIRState_32fc* r = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc_32fc(&r, t.data(), 7, 2, 1, 3, 2, nullptr), 0);
  // Snapshot of the state up to its scratch area, taken before any filtering so that only the tap
  // changes can alter it.
  std::vector<Olk8u> before(reinterpret_cast<Olk8u*>(r), reinterpret_cast<Olk8u*>(r) + hd(r)->scratch);
  const auto t2 = taps_of<Olk32fc>(7, 45);
  ASSERT_EQ(olksFIRSetTaps_32fc(t2.data(), r), 0);
  ASSERT_EQ(olksFIRSetTaps_32fc(t.data(), r), 0);
  // Going to other taps and back must restore every byte, which shows that SetTaps rebuilds what
  // depends on the taps and disturbs nothing else before the scratch area.
  EXPECT_EQ(std::memcmp(before.data(), r, before.size()), 0);
  const auto x3 = ints<Olk32fc>(30 * 3, -9, 9, 46);
  std::vector<Olk32fc> y3(60);
  ASSERT_EQ(olksFIR_32fc(x3.data(), y3.data(), 30, r), 0);
  // The same filter as in the init call, in Cfg order: init took 7, 2, 1, 3, 2 with up before D.
  const auto ref3 = reference(t, {7, 2, 3, 1, 2}, std::vector<Olk32fc>{}, x3, 60);
  for (int m = 0; m < 60; ++m) ASSERT_EQ(static_cast<double>(y3[m].re), ref3[m].real());
  Olk32fc dl3[4], tg[7];
  ASSERT_EQ(olksFIRGetDlyLine_32fc(r, dl3), 0);  // ceil(7 / 2) samples, newest first
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(same(dl3[i], x3[x3.size() - 1 - i]));
  ASSERT_EQ(olksFIRGetTaps_32fc(r, tg), 0);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(same(tg[i], t[i]));
  EXPECT_EQ(olksFIRFree_32fc(r), 0);

  // 16sc data with single taps through olksFIR32fc_16sc_Sfs; the delay line set and read back.
  OlksFIRState_32fc* q = nullptr;
  ASSERT_EQ(olksFIRMRInitAlloc32fc_16sc(&q, t.data(), 7, 1, 0, 2, 1, nullptr), 0);
  const auto x4 = ints<Olk16sc>(50 * 2, -30, 30, 47), d4 = ints<Olk16sc>(7, -30, 30, 48);
  ASSERT_EQ(olksFIRSetDlyLine32fc_16sc(q, d4.data()), 0);
  std::vector<Olk16sc> y4(50);
  ASSERT_EQ(olksFIR32fc_16sc_Sfs(x4.data(), y4.data(), 50, q, 0), 0);
  const auto ref4 = reference(t, {7, 1, 2, 0, 1}, d4, x4, 50);
  // Seven taps give at most 7 * 2 * 5 * 30 = 2100, so neither saturation nor float rounding can
  // occur and the outputs are the exact integers.
  for (int m = 0; m < 50; ++m) ASSERT_EQ(static_cast<double>(y4[m].im), ref4[m].imag()) << m;
  Olk16sc dl4[7];
  ASSERT_EQ(olksFIRGetDlyLine32fc_16sc(q, dl4), 0);
  // The 100 inputs have pushed out all of d4, so the line read back comes from x4 alone.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(same(dl4[i], x4[x4.size() - 1 - i]));
  EXPECT_EQ(olksFIRFree32fc_16sc(q), 0);
}

}  // namespace
