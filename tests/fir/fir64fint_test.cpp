// Double-precision taps on 16-bit and 32-bit integer data through the public header: the output rules
// (16-bit half away from zero after saturation, 32-bit blocks ties to even, single samples half away),
// multipliers from the exponent bits, the direct chunks against a sequential double reference, single
// samples against blocks, regions and thread counts, overlap-save against the direct form, in-place
// forms, delay lines, kinds and check order, and the block rule's SSE2 body against its scalar rule.
#include <omp.h>

#include <climits>
#include <iterator>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "fir/fir64fint_state.hpp"
#include "harness/harness.hpp"
#include "harness/threads.hpp"

namespace {

using olks::fir::FirHeader;
using olks::fir::FirLib64;
using olks::detail::Path;

using olks::test::Threads;

FirHeader* hd(void* s) { return static_cast<FirHeader*>(s); }

// ---- the four families behind one interface ---------------------------------------------------------

using S64 = OlksFIRState_64f;
using S64c = OlksFIRState_64fc;
OlkStatus make(void** s, const double* t, int n, const Olk16s* d) { return olksFIRInitAlloc64f_16s(reinterpret_cast<S64**>(s), t, n, d); }
OlkStatus make(void** s, const Olk64fc* t, int n, const Olk16sc* d) { return olksFIRInitAlloc64fc_16sc(reinterpret_cast<S64c**>(s), t, n, d); }
OlkStatus make(void** s, const double* t, int n, const Olk32s* d) { return olksFIRInitAlloc64f_32s(reinterpret_cast<S64**>(s), t, n, d); }
OlkStatus make(void** s, const Olk64fc* t, int n, const Olk32sc* d) { return olksFIRInitAlloc64fc_32sc(reinterpret_cast<S64c**>(s), t, n, d); }
OlkStatus make_in(void** s, const double* t, int n, const Olk16s* d, Olk8u* b) { return olksFIRInit64f_16s(reinterpret_cast<S64**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const Olk64fc* t, int n, const Olk16sc* d, Olk8u* b) { return olksFIRInit64fc_16sc(reinterpret_cast<S64c**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const double* t, int n, const Olk32s* d, Olk8u* b) { return olksFIRInit64f_32s(reinterpret_cast<S64**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const Olk64fc* t, int n, const Olk32sc* d, Olk8u* b) { return olksFIRInit64fc_32sc(reinterpret_cast<S64c**>(s), t, n, d, b); }
int size_of(const Olk16s*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize64f_16s(n, &z), 0); return z; }
int size_of(const Olk16sc*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize64fc_16sc(n, &z), 0); return z; }
int size_of(const Olk32s*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize64f_32s(n, &z), 0); return z; }
int size_of(const Olk32sc*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize64fc_32sc(n, &z), 0); return z; }
OlkStatus run(const Olk16s* x, Olk16s* y, int n, void* s, int sf) { return olksFIR64f_16s_Sfs(x, y, n, static_cast<S64*>(s), sf); }
OlkStatus run(const Olk16sc* x, Olk16sc* y, int n, void* s, int sf) { return olksFIR64fc_16sc_Sfs(x, y, n, static_cast<S64c*>(s), sf); }
OlkStatus run(const Olk32s* x, Olk32s* y, int n, void* s, int sf) { return olksFIR64f_32s_Sfs(x, y, n, static_cast<S64*>(s), sf); }
OlkStatus run(const Olk32sc* x, Olk32sc* y, int n, void* s, int sf) { return olksFIR64fc_32sc_Sfs(x, y, n, static_cast<S64c*>(s), sf); }
OlkStatus run_i(Olk16s* x, int n, void* s, int sf) { return olksFIR64f_16s_ISfs(x, n, static_cast<S64*>(s), sf); }
OlkStatus run_i(Olk16sc* x, int n, void* s, int sf) { return olksFIR64fc_16sc_ISfs(x, n, static_cast<S64c*>(s), sf); }
OlkStatus run_i(Olk32s* x, int n, void* s, int sf) { return olksFIR64f_32s_ISfs(x, n, static_cast<S64*>(s), sf); }
OlkStatus run_i(Olk32sc* x, int n, void* s, int sf) { return olksFIR64fc_32sc_ISfs(x, n, static_cast<S64c*>(s), sf); }
OlkStatus one(Olk16s x, Olk16s* y, void* s, int sf) { return olksFIROne64f_16s_Sfs(x, y, static_cast<S64*>(s), sf); }
OlkStatus one(Olk16sc x, Olk16sc* y, void* s, int sf) { return olksFIROne64fc_16sc_Sfs(x, y, static_cast<S64c*>(s), sf); }
OlkStatus one(Olk32s x, Olk32s* y, void* s, int sf) { return olksFIROne64f_32s_Sfs(x, y, static_cast<S64*>(s), sf); }
OlkStatus one(Olk32sc x, Olk32sc* y, void* s, int sf) { return olksFIROne64fc_32sc_Sfs(x, y, static_cast<S64c*>(s), sf); }
OlkStatus get_dly(void* s, Olk16s* d) { return olksFIRGetDlyLine64f_16s(static_cast<S64*>(s), d); }
OlkStatus get_dly(void* s, Olk16sc* d) { return olksFIRGetDlyLine64fc_16sc(static_cast<S64c*>(s), d); }
OlkStatus get_dly(void* s, Olk32s* d) { return olksFIRGetDlyLine64f_32s(static_cast<S64*>(s), d); }
OlkStatus get_dly(void* s, Olk32sc* d) { return olksFIRGetDlyLine64fc_32sc(static_cast<S64c*>(s), d); }
OlkStatus set_dly(void* s, const Olk16s* d) { return olksFIRSetDlyLine64f_16s(static_cast<S64*>(s), d); }
OlkStatus set_dly(void* s, const Olk16sc* d) { return olksFIRSetDlyLine64fc_16sc(static_cast<S64c*>(s), d); }
OlkStatus set_dly(void* s, const Olk32s* d) { return olksFIRSetDlyLine64f_32s(static_cast<S64*>(s), d); }
OlkStatus set_dly(void* s, const Olk32sc* d) { return olksFIRSetDlyLine64fc_32sc(static_cast<S64c*>(s), d); }
OlkStatus get_taps(void* s, double* t, const Olk16s*) { return olksFIRGetTaps64f_16s(static_cast<S64*>(s), t); }
OlkStatus get_taps(void* s, Olk64fc* t, const Olk16sc*) { return olksFIRGetTaps64fc_16sc(static_cast<S64c*>(s), t); }
OlkStatus get_taps(void* s, double* t, const Olk32s*) { return olksFIRGetTaps64f_32s(static_cast<S64*>(s), t); }
OlkStatus get_taps(void* s, Olk64fc* t, const Olk32sc*) { return olksFIRGetTaps64fc_32sc(static_cast<S64c*>(s), t); }
OlkStatus set_taps(void* s, const double* t, const Olk16s*) { return olksFIRSetTaps64f_16s(t, static_cast<S64*>(s)); }
OlkStatus set_taps(void* s, const Olk64fc* t, const Olk16sc*) { return olksFIRSetTaps64fc_16sc(t, static_cast<S64c*>(s)); }
OlkStatus set_taps(void* s, const double* t, const Olk32s*) { return olksFIRSetTaps64f_32s(t, static_cast<S64*>(s)); }
OlkStatus set_taps(void* s, const Olk64fc* t, const Olk32sc*) { return olksFIRSetTaps64fc_32sc(t, static_cast<S64c*>(s)); }
OlkStatus release(void* s, const Olk16s*) { return olksFIRFree64f_16s(static_cast<S64*>(s)); }
OlkStatus release(void* s, const Olk16sc*) { return olksFIRFree64fc_16sc(static_cast<S64c*>(s)); }
OlkStatus release(void* s, const Olk32s*) { return olksFIRFree64f_32s(static_cast<S64*>(s)); }
OlkStatus release(void* s, const Olk32sc*) { return olksFIRFree64fc_32sc(static_cast<S64c*>(s)); }

// ---- references ------------------------------------------------------------------------------------

// The 16-bit rule written out: saturation tests first, then +-0.5 and truncation.
Olk16s rule16(double v) {
  if (std::isnan(v) || v < -32768.0) return -32768;
  if (v > 32767.0) return 32767;
  if (v == 0) return 0;
  return static_cast<Olk16s>(std::trunc(v > 0 ? v + 0.5 : v - 0.5));
}
double pow2(int e) { return std::ldexp(1.0, e); }
// Effective exponent: the low seven bits of the magnitude with the factor's sign.
int low7(int sf) { return sf >= 0 ? (sf & 127) : -((-sf) & 127); }
double block_mult(int sf) { return pow2(-low7(sf)); }

template <class X> constexpr bool kReal = std::is_same_v<X, Olk16s> || std::is_same_v<X, Olk32s>;
template <class X> constexpr bool k16 = std::is_same_v<X, Olk16s> || std::is_same_v<X, Olk16sc>;
template <class X> using Tap = std::conditional_t<kReal<X>, double, Olk64fc>;
template <class X> using Part = std::conditional_t<k16<X>, Olk16s, Olk32s>;

double re_of(Olk16s v) { return v; }
double re_of(Olk32s v) { return v; }
template <class C> Olk64fc cw(C v) { return Olk64fc{static_cast<double>(v.re), static_cast<double>(v.im)}; }

// Sequential sums of the block kernels: oldest sample first, one running sum from 0.0 per output.
template <class X>
std::vector<Tap<X>> ref_sums(const std::vector<Tap<X>>& h, const std::vector<X>& dly, const std::vector<X>& x) {
  const std::size_t n = h.size();
  std::vector<X> seq(dly.rbegin(), dly.rend());
  if (seq.empty()) seq.assign(n, X{});
  seq.insert(seq.end(), x.begin(), x.end());
  std::vector<Tap<X>> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if constexpr (kReal<X>) {
      double s = 0.0;
      for (std::size_t k = 0; k < n; ++k) s = s + h[n - 1 - k] * re_of(seq[i + 1 + k]);
      y[i] = s;
    } else {
      double re = 0.0, im = 0.0;
      for (std::size_t k = 0; k < n; ++k) {
        const Olk64fc t = h[n - 1 - k], w = cw(seq[i + 1 + k]);
        re = (re + t.re * w.re) - t.im * w.im;
        im = (im + t.im * w.re) + t.re * w.im;
      }
      y[i] = Olk64fc{re, im};
    }
  }
  return y;
}
// Block rounding of reference sums: the 16-bit rule, or the 64f-to-32s conversion (times 2^-sf, half to
// even, saturated).
template <class X>
std::vector<X> block_out(const std::vector<Tap<X>>& r, int sf) {
  std::vector<X> y(r.size());
  const auto* v = reinterpret_cast<const double*>(r.data());
  const int parts = kReal<X> ? 1 : 2;
  auto* o = reinterpret_cast<Part<X>*>(y.data());
  if constexpr (k16<X>) {
    for (std::size_t k = 0; k < parts * r.size(); ++k) o[k] = rule16(v[k] * block_mult(sf));
  } else {
    EXPECT_EQ(olksConvert_64f32s_Sfs(v, o, static_cast<int>(parts * r.size()), olkRoundNearestEven, sf), 0);
  }
  return y;
}

template <class X>
bool same(const std::vector<X>& a, const std::vector<X>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(X) * a.size()) == 0;
}

std::vector<double> rnd(std::size_t n, std::uint64_t seed, double lo = -1.0, double hi = 1.0) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<double> v(n);
  for (auto& x : v) x = u(g);
  return v;
}
template <class X>
std::vector<Tap<X>> taps_for(std::size_t n, std::uint64_t seed, bool integer = false) {
  auto a = rnd(n, seed), b = rnd(n, seed + 1);
  if (integer)
    for (std::size_t k = 0; k < n; ++k) a[k] = std::round(a[k] * 8), b[k] = std::round(b[k] * 8);
  if constexpr (kReal<X>) return a;
  else {
    std::vector<Olk64fc> t(n);
    for (std::size_t k = 0; k < n; ++k) t[k] = Olk64fc{a[k], b[k]};
    return t;
  }
}
template <class X>
std::vector<X> data_for(std::size_t n, std::uint64_t seed, double amp = 0) {
  const double a = amp > 0 ? amp : (k16<X> ? 32767.0 : 2147483647.0);
  const auto p = rnd(2 * n, seed, -a, a);
  std::vector<X> v(n);
  for (std::size_t k = 0; k < n; ++k) {
    if constexpr (kReal<X>) v[k] = static_cast<X>(p[k]);
    else v[k] = X{static_cast<Part<X>>(p[2 * k]), static_cast<Part<X>>(p[2 * k + 1])};
  }
  return v;
}

// A state in library memory, or in a caller's buffer of exactly GetStateSize bytes sized under
// `threads` threads (the sanitizer build checks every byte touched).
template <class X>
struct State {
  void* s = nullptr;
  std::vector<Olk8u> buf;
  State(const std::vector<Tap<X>>& h, const std::vector<X>& dly, bool in_caller = false, int threads = 0) {
    const int n = static_cast<int>(h.size());
    if (!in_caller) {
      EXPECT_EQ(make(&s, h.data(), n, dly.empty() ? nullptr : dly.data()), 0);
      return;
    }
    int size = 0;
    {
      Threads pin(threads > 0 ? threads : omp_get_max_threads());
      size = size_of(static_cast<const X*>(nullptr), n);
    }
    buf.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(make_in(&s, h.data(), n, dly.empty() ? nullptr : dly.data(), buf.data()), 0);
  }
  ~State() { EXPECT_EQ(release(s, static_cast<const X*>(nullptr)), 0); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
};

template <class X>
struct Fir64Int : ::testing::Test {};
using Families = ::testing::Types<Olk16s, Olk16sc, Olk32s, Olk32sc>;
TYPED_TEST_SUITE(Fir64Int, Families);

// ---- rule tables -----------------------------------------------------------------------------------

// One tap v and the input 1 make the sum v: blocks and single samples on the 16-bit rule, sf 0.
TEST(Fir64Int16Rule, Table) {
  struct Row { const char* name; double v; Olk16s want; };
  const Row rows[] = {
      {"tie_pos", 2.5, 3},           {"tie_neg", -2.5, -3},          {"below_top_half", 32766.5, 32767},
      {"above_top", 32767.4, 32767}, {"top_tie", 32767.5, 32767},    {"below_bottom", -32768.3, -32768},
      {"bottom_tie", -32768.5, -32768}, {"half", 0.5, 1},            {"neg_half", -0.5, -1},
      {"under_half", 0.49, 0},       {"last_below_half", 0.49999999999999994, 1},
      {"nan", std::numeric_limits<double>::quiet_NaN(), -32768}, {"inf", INFINITY, 32767},
      {"neg_inf", -INFINITY, -32768}, {"zero", 0.0, 0},              {"neg_zero", -0.0, 0},
      {"huge", 1e300, 32767},
  };
  for (const Row& r : rows) {
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_16s(&s, &r.v, 1, nullptr), 0);
    const Olk16s x[1] = {1};
    Olk16s y[1] = {7}, o = 7;
    ASSERT_EQ(olksFIR64f_16s_Sfs(x, y, 1, s, 0), 0);
    EXPECT_EQ(y[0], r.want) << r.name << " block";
    ASSERT_EQ(olksFIROne64f_16s_Sfs(1, &o, s, 0), 0);
    EXPECT_EQ(o, r.want) << r.name << " one";
    EXPECT_EQ(olksFIRFree64f_16s(s), 0);
  }
}

// Scale factors: -1 doubles (saturating above 16383), 1 halves, 128 acts as 0, 129 as 1, -130 as -2;
// 127 is 2^-127 for blocks and 0 for single samples.
TEST(Fir64Int16Rule, ScaleFactors) {
  struct Row { int sf; double tap; Olk16s x, block, single; };
  const Row rows[] = {
      {-1, 1.0, 16383, 32766, 32766}, {-1, 1.0, 16384, 32767, 32767}, {-1, 1.0, -16385, -32768, -32768},
      {1, 1.0, 7, 4, 4},              {1, 1.0, -7, -4, -4},           {128, 1.0, 1234, 1234, 1234},
      {129, 1.0, 1234, 617, 617},     {-130, 1.0, 1234, 4936, 4936},  {0, 1.0, -32768, -32768, -32768},
      {127, pow2(127), 3, 3, 0},      {-127, pow2(-127), 5, 5, 5},    {126, pow2(126), 9, 9, 9},
      // only the low seven bits of the magnitude: 255 is 127, 383 is 127, -255 is -127, -257 is -1
      {255, pow2(127), 3, 3, 0},      {383, pow2(127), -7, -7, 0},    {-255, pow2(-127), 5, 5, 5},
      {256, 1.0, -1234, -1234, -1234}, {-257, 1.0, 1000, 2000, 2000}, {INT_MIN, 1.0, 99, 99, 99},
  };
  for (const Row& r : rows) {
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_16s(&s, &r.tap, 1, nullptr), 0);
    Olk16s y = 0, o = 0;
    ASSERT_EQ(olksFIR64f_16s_Sfs(&r.x, &y, 1, s, r.sf), 0);
    ASSERT_EQ(olksFIROne64f_16s_Sfs(r.x, &o, s, r.sf), 0);
    EXPECT_EQ(y, r.block) << "sf " << r.sf << " x " << r.x;
    EXPECT_EQ(o, r.single) << "sf " << r.sf << " x " << r.x;
    EXPECT_EQ(olksFIRFree64f_16s(s), 0);
  }
  // Complex: each part by itself, real part first; scaleFactor 127 gives 0 for both parts of a single
  // sample.
  const Olk64fc t{0.5, 0.0};
  OlksFIRState_64fc* c = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64fc_16sc(&c, &t, 1, nullptr), 0);
  const Olk16sc x{5, -5};
  Olk16sc y{}, o{};
  ASSERT_EQ(olksFIR64fc_16sc_Sfs(&x, &y, 1, c, 0), 0);
  EXPECT_EQ(y.re, 3);
  EXPECT_EQ(y.im, -3);
  ASSERT_EQ(olksFIROne64fc_16sc_Sfs(Olk16sc{32767, -32768}, &o, c, 127), 0);
  EXPECT_EQ(o.re, 0);
  EXPECT_EQ(o.im, 0);
  ASSERT_EQ(olksFIROne64fc_16sc_Sfs(x, &o, c, 0), 0);
  EXPECT_EQ(o.re, 3);
  EXPECT_EQ(o.im, -3);
  EXPECT_EQ(olksFIRFree64fc_16sc(c), 0);
}

// 32-bit data: single samples half away from zero, blocks ties to even.
TEST(Fir64Int32Rule, Table) {
  struct Row { const char* name; double tap; std::vector<Olk32s> x, single, block; int sf; };
  const std::vector<Row> rows = {
      {"half_one", 0.5, {1}, {1}, {0}, 0},
      {"three_minus_one", 0.5, {3, -1}, {2, -1}, {2, 0}, 0},
      {"sat_high", 2.0, {1073741824}, {INT_MAX}, {INT_MAX}, 0},
      {"sat_low", 2.0, {-1073741825}, {INT_MIN}, {INT_MIN}, 0},
      {"bottom_exact", 2.0, {-1073741824}, {INT_MIN}, {INT_MIN}, 0},
      {"halves", 1.0, {6, -6, 7}, {3, -3, 4}, {3, -3, 4}, 1},
      {"halves_tie", 1.0, {5, -5}, {3, -3}, {2, -2}, 1},
      {"doubles", 1.0, {6, -6, 1073741824}, {12, -12, INT_MAX}, {12, -12, INT_MAX}, -1},
      // The block conversion takes the whole factor (2^-128); single samples its low seven bits (2^0).
      {"sf128", 1.0, {123456789}, {123456789}, {0}, 128},
      {"sf_minus_129", 1.0, {3}, {6}, {INT_MAX}, -129},
  };
  for (const Row& r : rows) {
    const int len = static_cast<int>(r.x.size());
    OlksFIRState_64f* a = nullptr;
    OlksFIRState_64f* b = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_32s(&a, &r.tap, 1, nullptr), 0);
    ASSERT_EQ(olksFIRInitAlloc64f_32s(&b, &r.tap, 1, nullptr), 0);
    std::vector<Olk32s> y(len), o(len);
    ASSERT_EQ(olksFIR64f_32s_Sfs(r.x.data(), y.data(), len, a, r.sf), 0);
    for (int k = 0; k < len; ++k) ASSERT_EQ(olksFIROne64f_32s_Sfs(r.x[k], &o[k], b, r.sf), 0);
    EXPECT_EQ(y, r.block) << r.name;
    EXPECT_EQ(o, r.single) << r.name;
    EXPECT_EQ(olksFIRFree64f_32s(a), 0);
    EXPECT_EQ(olksFIRFree64f_32s(b), 0);
  }
  // Single samples: scaleFactor 127 gives 0 for every input; 126 the exact 2^-126.
  const double t = 1.0, big = pow2(126);
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_32s(&s, &t, 1, nullptr), 0);
  for (Olk32s x : {INT_MAX, INT_MIN, 1, -1, 0}) {
    Olk32s o = 99;
    ASSERT_EQ(olksFIROne64f_32s_Sfs(x, &o, s, 127), 0);
    EXPECT_EQ(o, 0) << x;
  }
  EXPECT_EQ(olksFIRFree64f_32s(s), 0);
  ASSERT_EQ(olksFIRInitAlloc64f_32s(&s, &big, 1, nullptr), 0);
  Olk32s o = 0;
  ASSERT_EQ(olksFIROne64f_32s_Sfs(-7, &o, s, 126), 0);
  EXPECT_EQ(o, -7);
  EXPECT_EQ(olksFIRFree64f_32s(s), 0);
  // Complex single samples: both parts with the same multiplier.
  const Olk64fc ct{0.5, 0.0};
  OlksFIRState_64fc* c = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64fc_32sc(&c, &ct, 1, nullptr), 0);
  Olk32sc co{};
  ASSERT_EQ(olksFIROne64fc_32sc_Sfs(Olk32sc{3, -1}, &co, c, 0), 0);
  EXPECT_EQ(co.re, 2);
  EXPECT_EQ(co.im, -1);
  ASSERT_EQ(olksFIROne64fc_32sc_Sfs(Olk32sc{INT_MAX, INT_MIN}, &co, c, 127), 0);
  EXPECT_EQ(co.re, 0);
  EXPECT_EQ(co.im, 0);
  const Olk32sc cx{3, -1};
  ASSERT_EQ(olksFIR64fc_32sc_Sfs(&cx, &co, 1, c, 0), 0);
  EXPECT_EQ(co.re, 2);
  EXPECT_EQ(co.im, 0);
  EXPECT_EQ(olksFIRFree64fc_32sc(c), 0);
}

// ---- direct path -----------------------------------------------------------------------------------

// Blocks = the sequential reference through the block rounding, for any split into calls and any thread
// count; the history is the last N inputs.
TYPED_TEST(Fir64Int, DirectEqualsReferenceAnySplitAnyThreads) {
  using X = TypeParam;
  constexpr bool real = kReal<X>;
  for (int n : {1, 2, 3, 5, 10, 15, 31}) {
    if (!real && n >= 16) continue;  // states without an FFT
    const auto h = taps_for<X>(n, 10 + n);
    const auto d = data_for<X>(n, 20 + n);
    const auto x = data_for<X>(5000, 30 + n);
    for (int sf : {0, 3, -2}) {
      const auto want = block_out<X>(ref_sums(h, d, x), sf);
      for (int threads : {1, 3, 4}) {
        Threads pin(threads);
        for (const std::vector<int>& split : {std::vector<int>{5000}, {1, 5, 6, 1600, 1601, 1787}, {2048, 2048, 904}, {800, 801, 3399}}) {
          State<X> s(h, d);
          std::vector<X> y(x.size());
          int at = 0;
          for (int len : split) {
            ASSERT_EQ(run(x.data() + at, y.data() + at, len, s.s, sf), 0);
            at += len;
          }
          EXPECT_TRUE(same(y, want)) << "n " << n << " sf " << sf << " threads " << threads << " first " << split[0];
          std::vector<X> dl(n);
          ASSERT_EQ(get_dly(s.s, dl.data()), 0);
          for (int k = 0; k < n; ++k) ASSERT_EQ(std::memcmp(&dl[k], &x[x.size() - 1 - k], sizeof(X)), 0);
        }
      }
    }
  }
}

// 5000 samples are the chunks 2048, 2048 and 904 (the first two with a region each): the chunk routine
// over those pieces gives the call's bits; N = 1 (real H = 5: chunks of 5 and 6; complex H = 4), a chunk
// of 3 with N = 10 (7 old samples, then the 3 new ones), N = 3000 with 2048 samples (short path).
TYPED_TEST(Fir64Int, ChunksAndHeadLengths) {
  using X = TypeParam;
  using T = Tap<X>;
  Threads pin(4);
  {
    const auto h = taps_for<X>(7, 1);
    const auto x = data_for<X>(5000, 2);
    State<X> a(h, {}), b(h, {});
    std::vector<X> ya(5000), yb(5000);
    ASSERT_EQ(run(x.data(), ya.data(), 5000, a.s, 1), 0);
    auto* S = olks::fir::area<T>(hd(b.s), hd(b.s)->scratch);
    int at = 0;
    for (int c : {2048, 2048, 904}) {
      olks::fir::ownsFIRSR64i<T>(hd(b.s), x.data() + at, S, yb.data() + at, c, 1);
      at += c;
    }
    EXPECT_TRUE(same(ya, yb));
  }
  for (int len : {4, 5, 6}) {
    const auto h = taps_for<X>(1, 3);
    const auto d = data_for<X>(1, 4);
    const auto x = data_for<X>(len, 5);
    State<X> s(h, d);
    EXPECT_EQ(hd(s.s)->headLen, kReal<X> ? 5 : 4);
    std::vector<X> y(len);
    ASSERT_EQ(run(x.data(), y.data(), len, s.s, 0), 0);
    EXPECT_TRUE(same(y, block_out<X>(ref_sums(h, d, x), 0))) << len;
  }
  {
    const auto h = taps_for<X>(10, 6);
    const auto d = data_for<X>(10, 7);
    const auto x = data_for<X>(3, 8);
    State<X> s(h, d);
    std::vector<X> y(3), dl(10);
    ASSERT_EQ(run(x.data(), y.data(), 3, s.s, 0), 0);
    ASSERT_EQ(get_dly(s.s, dl.data()), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(std::memcmp(&dl[k], &x[2 - k], sizeof(X)), 0);
    for (int k = 3; k < 10; ++k) EXPECT_EQ(std::memcmp(&dl[k], &d[k - 3], sizeof(X)), 0);
    EXPECT_TRUE(same(y, block_out<X>(ref_sums(h, d, x), 0)));
  }
  {
    const auto h = taps_for<X>(3000, 9);
    const auto d = data_for<X>(3000, 10, 100);
    const auto x = data_for<X>(2048, 11, 100);
    State<X> s(h, d, true);  // no FFT: every chunk of 2048 is shorter than the head
    std::vector<X> y(2048);
    ASSERT_EQ(run(x.data(), y.data(), 2048, s.s, 0), 0);
    EXPECT_TRUE(same(y, block_out<X>(ref_sums(h, d, x), 0)));
  }
  // The rest of a chunk widened in pieces (up to 1024 taps) or as the kernel loads (above).
  for (int n : {1024, 1025}) {
    const auto h = taps_for<X>(n, 12);
    const auto d = data_for<X>(n, 13, 100);
    const auto x = data_for<X>(4000, 14, 100);
    State<X> s(h, d, true);
    std::vector<X> y(4000);
    ASSERT_EQ(run(x.data(), y.data(), 4000, s.s, 0), 0);
    EXPECT_TRUE(same(y, block_out<X>(ref_sums(h, d, x), 0))) << n;
  }
}

// Real 16-bit data: single samples give the direct block's bits (sf 127 aside); 32-bit data agree
// except at ties (blocks to even, single samples away); complex single samples sum the imaginary
// products in the other order, so exact sums agree.
TYPED_TEST(Fir64Int, SingleSamplesAgainstBlocks) {
  using X = TypeParam;
  for (int n : {1, 4, 9, 13}) {
    const bool exact = !kReal<X> || !k16<X>;
    const auto h = taps_for<X>(n, 40 + n, exact);
    const auto x = data_for<X>(300, 41 + n, k16<X> ? 0 : 1e6);
    for (int sf : {0, 2, -1}) {
      State<X> a(h, {}), b(h, {});
      std::vector<X> ya(x.size()), yb(x.size());
      std::size_t at = 0;
      for (int len : {7, 1, 100, 2, 190}) {
        ASSERT_EQ(run(x.data() + at, ya.data() + at, len, a.s, sf), 0);
        at += len;
      }
      for (std::size_t k = 0; k < x.size(); ++k) ASSERT_EQ(one(x[k], &yb[k], b.s, sf), 0);
      if (sf <= 0 || k16<X>) {
        EXPECT_TRUE(same(ya, yb)) << n << " sf " << sf;  // no ties
      }
      // Mixed: single samples between blocks continue the same convolution.
      State<X> c(h, {});
      std::vector<X> yc(x.size());
      at = 0;
      for (int len : {7, 1, 100, 2, 190}) {
        if (len <= 2) {
          for (int k = 0; k < len; ++k) ASSERT_EQ(one(x[at + k], &yc[at + k], c.s, sf), 0);
        } else {
          ASSERT_EQ(run(x.data() + at, yc.data() + at, len, c.s, sf), 0);
        }
        at += len;
      }
      if (sf <= 0 || k16<X>) {
        EXPECT_TRUE(same(ya, yc)) << n << " sf " << sf;
      }
    }
  }
}

// ---- overlap-save ----------------------------------------------------------------------------------

// N = 64 real (F = 256, L = 193) and 16 complex (F = 64, L = 49): n = L is one transform, L + 1 two
// blocks; blocks of F take the direct form and F + 1 overlap-save; 1600/1601 (complex 800/801) around
// the region. Within 1 of the direct form, equal for integer-exact sums, equal at 1 and 4 threads.
TYPED_TEST(Fir64Int, OverlapSaveAgainstDirect) {
  using X = TypeParam;
  const int n = kReal<X> ? 64 : 16;
  const int f = kReal<X> ? 256 : 64, L = f - n + 1;
  const int region = kReal<X> ? 1600 : 800;
  for (bool integer : {false, true}) {
    const auto h = taps_for<X>(n, 50, integer);
    const double amp = integer ? (k16<X> ? 200 : 1e5) : 0;
    for (int len : {L, L + 1, f, f + 1, region, region + 1, 3000}) {
      const auto x = data_for<X>(len, 51 + len, amp);
      const auto d = data_for<X>(n, 52, amp);
      const int sf = integer ? 0 : 1;  // integer sums: no ties for the transforms' rounding to tip over
      const auto want = block_out<X>(ref_sums(h, d, x), sf);
      std::vector<X> y1(len);
      for (int threads : {1, 4, 15}) {  // 15 threads: more than the blocks of 1601 samples
        Threads pin(threads);
        State<X> s(h, d);
        ASSERT_EQ(hd(s.s)->fftLen, f);
        std::vector<X> yt(len);
        std::vector<X>& y = threads == 1 ? y1 : yt;
        if (len <= L + 1) ASSERT_EQ(olks::fir::fft_block<Tap<X>>(hd(s.s), x.data(), y.data(), len, sf), 0);
        else ASSERT_EQ(run(x.data(), y.data(), len, s.s, sf), 0);
        if (threads > 1) {
          EXPECT_TRUE(same(y1, yt)) << len << " threads " << threads;
        }
        std::vector<X> dl(n);
        ASSERT_EQ(get_dly(s.s, dl.data()), 0);
        for (int k = 0; k < n; ++k) ASSERT_EQ(std::memcmp(&dl[k], &x[len - 1 - k], sizeof(X)), 0);
      }
      if (integer || len == f) {
        EXPECT_TRUE(same(y1, want)) << len << (integer ? " integer sums" : " direct form");
        continue;
      }
      const auto* a = reinterpret_cast<const Part<X>*>(y1.data());
      const auto* b = reinterpret_cast<const Part<X>*>(want.data());
      for (int k = 0; k < (kReal<X> ? 1 : 2) * len; ++k) ASSERT_LE(std::abs(double(a[k]) - double(b[k])), 1.0) << len << " " << k;
    }
  }
}

// A transform that fails: block 0 in the calling thread keeps history and index (nothing written); in a
// region every block runs, the most negative status returns and the history is renewed.
struct FailFwd : FirLib64 {
  static OlkStatus fft_fwd(const Olk64f*, Olk64f*, const OlksFFTSpec_R_64f*, Olk8u*) noexcept { return -17; }
  static OlkStatus fft_fwd(const Olk64fc*, Olk64fc*, const OlksFFTSpec_C_64fc*, Olk8u*) noexcept { return -17; }
};
TYPED_TEST(Fir64Int, FailingTransforms) {
  using X = TypeParam;
  const int n = kReal<X> ? 64 : 16;
  const auto h = taps_for<X>(n, 60);
  State<X> s(h, data_for<X>(n, 61));
  X o;
  for (int k = 0; k < 3; ++k) ASSERT_EQ(one(data_for<X>(1, 62 + k)[0], &o, s.s, 0), 0);
  std::vector<X> before(n), after(n);
  ASSERT_EQ(get_dly(s.s, before.data()), 0);
  const auto x = data_for<X>(700, 63);
  std::vector<X> y(700, X{}), untouched(700, X{});
  EXPECT_EQ((olks::fir::fft_block<Tap<X>, FailFwd>(hd(s.s), x.data(), y.data(), 700, 0)), -17);
  EXPECT_EQ(hd(s.s)->dlyIdx, 3);
  ASSERT_EQ(get_dly(s.s, after.data()), 0);
  EXPECT_TRUE(same(before, after));
  EXPECT_TRUE(same(y, untouched));
  Threads pin(4);
  const auto z = data_for<X>(5000, 64);
  std::vector<X> w(5000);
  EXPECT_EQ((olks::fir::fft_block<Tap<X>, FailFwd>(hd(s.s), z.data(), w.data(), 5000, 0)), -17);
  EXPECT_EQ(hd(s.s)->dlyIdx, 0);
  ASSERT_EQ(get_dly(s.s, after.data()), 0);
  for (int k = 0; k < n; ++k) ASSERT_EQ(std::memcmp(&after[k], &z[4999 - k], sizeof(X)), 0);
}

// ---- in place --------------------------------------------------------------------------------------

// In place = out of place. Without an FFT (Init states sized under one thread, run at 1, 2 and 4
// threads): 10000 samples in pieces of 4096, 4096, 1808 (complex 2048 ...), 2048, 4096 complex. With an
// FFT: 10000 in pieces of 8192 and 1808 by overlap-save = the same pieces out of place.
TYPED_TEST(Fir64Int, InPlaceEqualsOutOfPlace) {
  using X = TypeParam;
  for (int n : {3, 40}) {
    const auto h = taps_for<X>(n, 70 + n);
    const auto d = data_for<X>(n, 71 + n);
    for (int len : {2048, 4096, 10000}) {
      const auto x = data_for<X>(len, 72 + len);
      for (int threads : {1, 2, 4}) {
        Threads pin(threads);
        State<X> a(h, d, true, 1), b(h, d, true, 1);
        std::vector<X> y(len), z = x;
        ASSERT_EQ(run(x.data(), y.data(), len, a.s, 2), 0);
        ASSERT_EQ(run_i(z.data(), len, b.s, 2), 0);
        EXPECT_TRUE(same(y, z)) << n << " " << len << " threads " << threads;
        std::vector<X> da(n), db(n);
        ASSERT_EQ(get_dly(a.s, da.data()), 0);
        ASSERT_EQ(get_dly(b.s, db.data()), 0);
        EXPECT_TRUE(same(da, db));
      }
    }
  }
  const int n = kReal<X> ? 64 : 16;
  const auto h = taps_for<X>(n, 80);
  const auto x = data_for<X>(10000, 81);
  Threads pin(4);
  State<X> a(h, {}), b(h, {});
  std::vector<X> y(10000), z = x;
  ASSERT_EQ(run(x.data(), y.data(), 8192, a.s, 0), 0);
  ASSERT_EQ(run(x.data() + 8192, y.data() + 8192, 1808, a.s, 0), 0);
  ASSERT_EQ(run_i(z.data(), 10000, b.s, 0), 0);
  EXPECT_TRUE(same(y, z));
  // A short last piece (one block of fewer than L outputs) through the in-place form.
  const int L = (kReal<X> ? 256 : 64) - n + 1;
  std::vector<X> y2(8192 + L - 5), z2(x.begin(), x.begin() + 8192 + L - 5);
  State<X> c(h, {}), e(h, {});
  ASSERT_EQ(run(x.data(), y2.data(), 8192, c.s, 0), 0);
  ASSERT_EQ(olks::fir::fft_block<Tap<X>>(hd(c.s), x.data() + 8192, y2.data() + 8192, L - 5, 0), 0);
  ASSERT_EQ(run_i(z2.data(), 8192 + L - 5, e.s, 0), 0);
  EXPECT_TRUE(same(y2, z2));
}

// ---- delay lines, taps, kinds ------------------------------------------------------------------------

// Any values round-trip; the next output uses the N-1 most recent (the oldest does not enter); a null
// line is zeros with index 0.
TYPED_TEST(Fir64Int, DelayLineRoundTripAndNextOutput) {
  using X = TypeParam;
  using P = Part<X>;
  const int n = 3;
  const auto h = taps_for<X>(n, 90, true);
  std::vector<X> dl(n);
  const P lo = std::numeric_limits<P>::min(), hi = std::numeric_limits<P>::max();
  const P vals[6] = {lo, hi, static_cast<P>(-1), static_cast<P>(1), static_cast<P>(lo + 1), 0};
  std::memcpy(static_cast<void*>(dl.data()), vals, sizeof(X) * n);
  State<X> s(h, {});
  X o;
  ASSERT_EQ(one(dl[0], &o, s.s, 0), 0);  // index 1
  ASSERT_EQ(set_dly(s.s, dl.data()), 0);
  EXPECT_EQ(hd(s.s)->dlyIdx, 0);
  std::vector<X> got(n);
  ASSERT_EQ(get_dly(s.s, got.data()), 0);
  EXPECT_TRUE(same(got, dl));
  const auto x = data_for<X>(1, 91, 1000);
  const auto want = block_out<X>(ref_sums(h, dl, x), 0);
  std::vector<X> y(1);
  ASSERT_EQ(run(x.data(), y.data(), 1, s.s, 0), 0);
  EXPECT_TRUE(same(y, want));
  // The oldest element does not enter.
  auto dl2 = dl;
  dl2[n - 1] = dl[0];
  ASSERT_EQ(set_dly(s.s, dl2.data()), 0);
  ASSERT_EQ(one(x[0], &y[0], s.s, 0), 0);
  EXPECT_TRUE(same(y, want));
  ASSERT_EQ(set_dly(s.s, static_cast<const X*>(nullptr)), 0);
  ASSERT_EQ(get_dly(s.s, got.data()), 0);
  EXPECT_TRUE(same(got, std::vector<X>(n, X{})));
  // Taps: read back in the caller's order; new taps keep the history.
  std::vector<Tap<X>> t(n);
  ASSERT_EQ(get_taps(s.s, t.data(), static_cast<const X*>(nullptr)), 0);
  EXPECT_EQ(std::memcmp(t.data(), h.data(), sizeof(Tap<X>) * n), 0);
  const auto h2 = taps_for<X>(n, 92, true);
  ASSERT_EQ(set_taps(s.s, h2.data(), static_cast<const X*>(nullptr)), 0);
  ASSERT_EQ(get_taps(s.s, t.data(), static_cast<const X*>(nullptr)), 0);
  EXPECT_EQ(std::memcmp(t.data(), h2.data(), sizeof(Tap<X>) * n), 0);
}

// Check order and kinds: -8 before -6 before -17; a state of the other tap type or data type is refused;
// the multi-rate kind is refused by single samples but served by taps reading, delay lines and release;
// nothing is written on a failure; Free on an Init state releases nothing.
TYPED_TEST(Fir64Int, CheckOrderAndKinds) {
  using X = TypeParam;
  const int n = 4;
  const auto h = taps_for<X>(n, 100);
  std::vector<X> x = data_for<X>(8, 101), y(8, X{}), keep = y;
  EXPECT_EQ(run(x.data(), y.data(), 0, nullptr, 0), -8);
  State<X> s(h, {});
  EXPECT_EQ(run(nullptr, y.data(), 8, s.s, 0), -8);
  EXPECT_EQ(run(x.data(), nullptr, 8, s.s, 0), -8);
  EXPECT_EQ(run(x.data(), y.data(), 0, s.s, 0), -6);
  EXPECT_EQ(run_i(static_cast<X*>(nullptr), 8, s.s, 0), -8);
  EXPECT_EQ(run_i(x.data(), -1, s.s, 0), -6);
  EXPECT_EQ(one(x[0], nullptr, s.s, 0), -8);
  EXPECT_EQ(get_dly(s.s, static_cast<X*>(nullptr)), -8);
  EXPECT_EQ(set_dly(nullptr, x.data()), -8);
  EXPECT_EQ(make(nullptr, h.data(), n, static_cast<const X*>(nullptr)), -8);
  void* bad = nullptr;
  EXPECT_EQ(make(&bad, h.data(), 0, static_cast<const X*>(nullptr)), -26);
  EXPECT_EQ(bad, nullptr);
  // Another kind: the neighbouring data type of the same taps, and the other tap type.
  auto* hh = hd(s.s);
  const std::uint32_t own = hh->id;
  const std::uint32_t other = (own == olks::fir::kFI21 || own == olks::fir::kFI22) ? olks::fir::fir_kind(own == olks::fir::kFI21 ? 22 : 21)
                                                                                    : olks::fir::fir_kind(own == olks::fir::kFI25 ? 26 : 25);
  for (std::uint32_t k : {other, olks::fir::kFI13, olks::fir::kFI17, olks::fir::multi_rate_kind(other)}) {
    hh->id = k;
    EXPECT_EQ(run(x.data(), y.data(), 0, s.s, 0), -6);  // the length before the kind
    EXPECT_EQ(run(x.data(), y.data(), 8, s.s, 0), -17);
    EXPECT_EQ(run_i(x.data(), 8, s.s, 0), -17);
    X o{};
    EXPECT_EQ(one(x[0], &o, s.s, 0), -17);
    std::vector<X> dl(n);
    EXPECT_EQ(get_dly(s.s, dl.data()), -17);
    EXPECT_EQ(set_dly(s.s, dl.data()), -17);
    std::vector<Tap<X>> t(n);
    EXPECT_EQ(get_taps(s.s, t.data(), static_cast<const X*>(nullptr)), -17);
    EXPECT_EQ(release(s.s, static_cast<const X*>(nullptr)), -17);
  }
  // The multi-rate kind of these types: single samples -17, taps and delay lines served.
  hh->id = olks::fir::multi_rate_kind(own);
  X o{};
  EXPECT_EQ(one(x[0], &o, s.s, 0), -17);
  std::vector<Tap<X>> t(n);
  EXPECT_EQ(get_taps(s.s, t.data(), static_cast<const X*>(nullptr)), 0);
  EXPECT_EQ(std::memcmp(t.data(), h.data(), sizeof(Tap<X>) * n), 0);
  std::vector<X> dl(n);
  EXPECT_EQ(get_dly(s.s, dl.data()), 0);
  hh->id = own;
  EXPECT_TRUE(same(y, keep));
  // Init state: Free returns 0 and the buffer stays usable.
  State<X> in(h, {}, true);
  EXPECT_EQ(release(in.s, static_cast<const X*>(nullptr)), 0);
  EXPECT_EQ(run(x.data(), y.data(), 8, in.s, 0), 0);
  EXPECT_EQ(hd(in.s)->fftLen, -1);
}

// The 32-bit and 16-bit kinds named by the interface: FI22 refused by the real 32-bit block form, the
// single sample on FI23 refused while the block form hands it on.
TEST(Fir64IntKinds, NamedRows) {
  const double t[2] = {0.25, 0.5};
  OlksFIRState_64fc* c = nullptr;
  const Olk64fc ct[1] = {{1.0, 0.0}};
  ASSERT_EQ(olksFIRInitAlloc64fc_32sc(&c, ct, 1, nullptr), 0);
  EXPECT_EQ(hd(c)->id, olks::fir::kFI22);
  Olk32s x[2] = {1, 2}, y[2] = {5, 6};
  EXPECT_EQ(olksFIR64f_32s_Sfs(x, y, 2, reinterpret_cast<OlksFIRState_64f*>(c), 0), -17);
  EXPECT_EQ(y[0], 5);
  EXPECT_EQ(olksFIRFree64fc_32sc(c), 0);
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_32s(&s, t, 2, nullptr), 0);
  EXPECT_EQ(hd(s)->id, olks::fir::kFI21);
  hd(s)->id = olks::fir::kFI23;
  Olk32s o = 9;
  EXPECT_EQ(olksFIROne64f_32s_Sfs(1, &o, s, 0), -17);
  EXPECT_EQ(o, 9);
  Olk32s dl[2];
  EXPECT_EQ(olksFIRGetDlyLine64f_32s(s, dl), 0);
  hd(s)->id = olks::fir::kFI21;
  EXPECT_EQ(olksFIRFree64f_32s(s), 0);
  OlksFIRState_64f* r = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_16s(&r, t, 2, nullptr), 0);
  EXPECT_EQ(hd(r)->id, olks::fir::kFI25);
  EXPECT_EQ(olksFIRFree64fc_16sc(reinterpret_cast<OlksFIRState_64fc*>(r)), -17);
  EXPECT_EQ(olksFIRFree64f_16s(r), 0);
}

// ---- the block rule's SSE2 body --------------------------------------------------------------------

TEST(Fir64IntRuleDiff, SimdEqualsScalar) {
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-40000.0, 40000.0);
  const double specials[] = {0.5, -0.5, 2.5, -2.5, 32767.5, -32768.5, 32766.5, -32767.5, 0.0, -0.0,
                             0.49999999999999994, -0.49999999999999994, INFINITY, -INFINITY,
                             std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                             1e300, -1e300, 4.9e-324, 32767.0, -32768.0, 32767.49, -32768.49};
  for (int len : [] { std::vector<int> v; for (int k = 0; k <= 70; ++k) v.push_back(k); for (int k : {255, 256, 257, 4099}) v.push_back(k); return v; }()) {
    for (int off = 0; off < 4; ++off) {
      std::vector<double> r(len + off);
      for (std::size_t k = 0; k < r.size(); ++k) r[k] = (k % 3 == 0) ? specials[k % std::size(specials)] : u(g);
      for (double m : {1.0, 0.5, 2.0, pow2(-127), pow2(127)}) {
        std::vector<Olk16s> a(len + 8, 0x5A5A), b(len + 8, 0x5A5A);
        olks::fir::ownsOut16_64f<Path::Scalar>(r.data() + off, a.data() + off % 2, len, m);
        olks::fir::ownsOut16_64f<Path::Simd>(r.data() + off, b.data() + off % 2, len, m);
        ASSERT_EQ(a, b) << len << " " << off << " " << m;
        for (int k = 0; k < len; ++k) ASSERT_EQ(a[off % 2 + k], rule16(r[off + k] * m)) << k;
      }
    }
  }
}

}  // namespace
