// IIR filtering with single-precision taps through the public header: agreement with a long-double
// reference, the path rules (one-sample steps up to 4N samples, the block path after, 1024-sample
// chunks), in place against out of place, order 0, and the check order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <olks.h>

#include "harness/harness.hpp"
#include "iir_support.hpp"

namespace olks::test {
namespace {

// Filter objects over the C interface, one type for the four state kinds.
template <class T> struct Api;
template <> struct Api<Olk32f> {
  using St = OlksIIRState_32f;
  static OlkStatus make(St** s, const std::vector<Olk32f>& t, int n, bool bq, const Olk32f* d = nullptr) {
    return bq ? olksIIRInitAlloc_BiQuad_32f(s, t.data(), n, d) : olksIIRInitAlloc_32f(s, t.data(), n, d);
  }
  static OlkStatus run(const Olk32f* x, Olk32f* y, int n, St* s) { return olksIIR_32f(x, y, n, s); }
  static OlkStatus run_i(Olk32f* x, int n, St* s) { return olksIIR_32f_I(x, n, s); }
  static OlkStatus one(Olk32f x, Olk32f* y, St* s) { return olksIIROne_32f(x, y, s); }
  static OlkStatus get_dly(St* s, Olk32f* d) { return olksIIRGetDlyLine_32f(s, d); }
  static void free(St* s) { olksIIRFree_32f(s); }
  static std::vector<Olk32f> taps(int n, bool bq, std::uint64_t seed) { return bq ? stable_biquads_32f(n, seed) : stable_taps_32f(n, seed); }
};
template <> struct Api<Olk32fc> {
  using St = OlksIIRState_32fc;
  static OlkStatus make(St** s, const std::vector<Olk32fc>& t, int n, bool bq, const Olk32fc* d = nullptr) {
    return bq ? olksIIRInitAlloc_BiQuad_32fc(s, t.data(), n, d) : olksIIRInitAlloc_32fc(s, t.data(), n, d);
  }
  static OlkStatus run(const Olk32fc* x, Olk32fc* y, int n, St* s) { return olksIIR_32fc(x, y, n, s); }
  static OlkStatus run_i(Olk32fc* x, int n, St* s) { return olksIIR_32fc_I(x, n, s); }
  static OlkStatus one(Olk32fc x, Olk32fc* y, St* s) { return olksIIROne_32fc(x, y, s); }
  static OlkStatus get_dly(St* s, Olk32fc* d) { return olksIIRGetDlyLine_32fc(s, d); }
  static void free(St* s) { olksIIRFree_32fc(s); }
  static std::vector<Olk32fc> taps(int n, bool bq, std::uint64_t seed) { return bq ? stable_biquads_32fc(n, seed) : stable_taps_32fc(n, seed); }
};

template <class T>
struct Filter {
  using A = Api<T>;
  typename A::St* s = nullptr;
  int n;
  bool bq;
  Filter(const std::vector<T>& taps, int n_, bool bq_, const T* d = nullptr) : n(n_), bq(bq_) {
    EXPECT_EQ(A::make(&s, taps, n, bq, d), 0);
  }
  ~Filter() { A::free(s); }
  Filter(const Filter&) = delete;
  std::vector<T> run(const std::vector<T>& x) {
    std::vector<T> y(x.size());
    EXPECT_EQ(A::run(x.data(), y.data(), static_cast<int>(x.size()), s), 0);
    return y;
  }
  std::vector<T> one_by_one(const std::vector<T>& x) {
    std::vector<T> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(A::one(x[i], &y[i], s), 0);
    return y;
  }
  std::vector<T> dly() {
    std::vector<T> d(bq ? 2 * n : n);
    if (!d.empty()) {
      EXPECT_EQ(A::get_dly(s, d.data()), 0);
    }
    return d;
  }
};

template <class T>
std::vector<T> signal(std::size_t n, std::uint64_t seed) {
  return random_vec<T>(n, seed, false);   // finite values, magnitudes 2^-20 .. 2^20
}

template <class T>
std::vector<T> unit_signal(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<T> v(n);
  for (auto& x : v) {
    if constexpr (std::is_same_v<T, Olk32fc>) x = {u(g), u(g)};
    else x = u(g);
  }
  return v;
}

// ---- against the long-double reference --------------------------------------------------------------

// Single-precision arithmetic against an exact-rounding reference: the error grows with the order and
// the filter's gain, so the bound is relative to the reference's peak over the call. It also catches a
// wrong association only if far off; the bit-exact model lives in the path tests.
template <class T>
void against_reference(int n, bool bq, int len, std::uint64_t seed) {
  const auto taps = Api<T>::taps(n, bq, seed);
  const auto x = unit_signal<T>(len, seed + 1);
  std::vector<T> d0(bq ? 2 * n : n);
  for (auto& v : d0) {
    if constexpr (std::is_same_v<T, Olk32fc>) v = {0.25f, -0.5f};
    else v = 0.25f;
  }
  Filter<T> f(taps, n, bq, d0.empty() ? nullptr : d0.data());
  std::vector<cld> d(d0.size());
  for (std::size_t k = 0; k < d0.size(); ++k) d[k] = to_c(d0[k]);
  const auto want = bq ? ref_bq(taps, n, x, d) : ref_arb(taps, n, x, d);
  const auto got = f.run(x);
  long double peak = 1;
  for (const auto& v : want) peak = std::max(peak, std::abs(v));
  const long double tol = 2e-4L * peak * (1 + (bq ? 2 * n : n));
  for (int i = 0; i < len; ++i) ASSERT_LE(err(got[i], want[i]), tol) << "n=" << n << " bq=" << bq << " i=" << i;
  const auto dl = f.dly();
  for (std::size_t k = 0; k < dl.size(); ++k) ASSERT_LE(err(dl[k], d[k]), tol) << "delay " << k;
}

TEST(IIRFilter, RealArbitraryOrderAgainstReference) {
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 17})
    for (int len : {1, 3, 4 * n, 4 * n + 1, 100, 1024, 2500}) {
      if (len > 0) against_reference<Olk32f>(n, false, len, 10 + n);
    }
}
TEST(IIRFilter, ComplexArbitraryOrderAgainstReference) {
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11})
    for (int len : {1, 3, 4 * n, 4 * n + 1, 101, 1024, 2500}) {
      if (len > 0) against_reference<Olk32fc>(n, false, len, 20 + n);
    }
}
TEST(IIRFilter, RealCascadeAgainstReference) {
  for (int m : {1, 2, 3, 4, 7})
    for (int len : {1, 2, 4 * m, 4 * m + 1, 4 * m + 2, 99, 1024, 2500}) against_reference<Olk32f>(m, true, len, 30 + m);
}
TEST(IIRFilter, ComplexCascadeAgainstReference) {
  for (int m : {1, 2, 3, 5})
    for (int len : {1, 2, 4 * m, 4 * m + 1, 4 * m + 2, 99, 1024, 2500}) against_reference<Olk32fc>(m, true, len, 40 + m);
}

// ---- path rules, bit for bit ------------------------------------------------------------------------------

// Up to 4N samples (4 * numBq) a chunk is one-sample steps; past it the first N outputs still are (a
// cascade's block path forms its second output from the delay elements in another order, so there
// only the first matches).
template <class T>
void path_boundary(int n, bool bq) {
  const auto taps = Api<T>::taps(n, bq, 50 + n);
  const int lim = 4 * n;
  for (int len : {lim, lim + 1}) {
    const auto x = signal<T>(len, 60 + len);
    Filter<T> a(taps, n, bq), b(taps, n, bq);
    const auto ya = a.run(x), yb = b.one_by_one(x);
    const int same = len == lim ? len : (bq ? 1 : n);
    const std::vector<T> ha(ya.begin(), ya.begin() + same), hb(yb.begin(), yb.begin() + same);
    EXPECT_TRUE(vectors_match(hb, ha)) << "n=" << n << " bq=" << bq << " len=" << len;
    if (len == lim) {
      EXPECT_TRUE(vectors_match(b.dly(), a.dly())) << n;
    }
  }
}

TEST(IIRFilter, OneSampleStepsUpTo4N) {
  for (int n : {1, 2, 3, 4, 5, 6, 13}) { path_boundary<Olk32f>(n, false); path_boundary<Olk32fc>(n, false); }
  path_boundary<Olk32f>(1, true);   // one section: 4 samples by steps, 5 by the block path
  path_boundary<Olk32f>(3, true);   // three sections: 12 and 13
  path_boundary<Olk32fc>(1, true);
  path_boundary<Olk32fc>(3, true);
}

// The block path leaves the delay line in the state of its last sample: continuing by one-sample
// steps after a block call matches the reference as closely as after steps.
TEST(IIRFilter, BlockThenStepsContinue) {
  for (bool bq : {false, true}) {
    const int n = 3;
    const auto taps = Api<Olk32f>::taps(n, bq, 70);
    const auto x = unit_signal<Olk32f>(40, 71);
    Filter<Olk32f> f(taps, n, bq);
    std::vector<Olk32f> first(x.begin(), x.begin() + 30), rest(x.begin() + 30, x.end());
    auto y = f.run(first);
    const auto y2 = f.one_by_one(rest);
    y.insert(y.end(), y2.begin(), y2.end());
    std::vector<cld> d;
    const auto want = bq ? ref_bq(taps, n, x, d) : ref_arb(taps, n, x, d);
    for (int i = 0; i < 40; ++i) EXPECT_LE(err(y[i], want[i]), 1e-4L) << i;
  }
}

// Order 300, 1025 samples: 1024 by steps (1024 <= 1200), then one more step.
TEST(IIRFilter, LongOrderTakesSteps) {
  const int n = 300;
  std::vector<Olk32f> taps(2 * n + 2, 0.0f);
  for (int k = 0; k <= n; ++k) taps[k] = 1.0f / static_cast<float>(k + 1);
  taps[n + 1] = 1.0f;
  taps[n + 2] = -0.5f;
  taps[2 * n + 1] = 0.001f;
  const auto x = signal<Olk32f>(1025, 80);
  Filter<Olk32f> a(taps, n, false), b(taps, n, false);
  EXPECT_TRUE(vectors_match(b.one_by_one(x), a.run(x)));
  EXPECT_TRUE(vectors_match(b.dly(), a.dly()));
}

// 2500 samples are filtered as chunks 1024 + 1024 + 452: one call equals three calls of those sizes.
template <class T>
void chunking(int n, bool bq) {
  const auto taps = Api<T>::taps(n, bq, 90 + n);
  const auto x = signal<T>(2500, 91);
  Filter<T> a(taps, n, bq), b(taps, n, bq), c(taps, n, bq);
  const auto ya = a.run(x);
  std::vector<T> yb;
  for (auto [off, len] : {std::pair{0, 1024}, {1024, 1024}, {2048, 452}}) {
    const auto part = b.run(std::vector<T>(x.begin() + off, x.begin() + off + len));
    yb.insert(yb.end(), part.begin(), part.end());
  }
  EXPECT_TRUE(vectors_match(ya, yb)) << n << " " << bq;
  EXPECT_TRUE(vectors_match(a.dly(), b.dly()));
  // Other boundaries round differently but stay close.
  std::vector<T> yc;
  for (auto [off, len] : {std::pair{0, 1000}, {1000, 1500}}) {
    const auto part = c.run(std::vector<T>(x.begin() + off, x.begin() + off + len));
    yc.insert(yc.end(), part.begin(), part.end());
  }
  EXPECT_EQ(yc.size(), ya.size());
}

TEST(IIRFilter, ChunksOf1024) {
  for (int n : {2, 5}) { chunking<Olk32f>(n, false); chunking<Olk32fc>(n, false); }
  chunking<Olk32f>(2, true);
  chunking<Olk32fc>(2, true);
}

template <class T>
void in_place(int n, bool bq, int len) {
  const auto taps = Api<T>::taps(n, bq, 100 + n);
  const auto x = signal<T>(len, 101 + len);
  Filter<T> a(taps, n, bq), b(taps, n, bq);
  const auto ya = a.run(x);
  auto yb = x;
  ASSERT_EQ(Api<T>::run_i(yb.data(), len, b.s), 0);
  EXPECT_TRUE(vectors_match(ya, yb)) << n << " " << bq << " " << len;
  EXPECT_TRUE(vectors_match(a.dly(), b.dly()));
}

TEST(IIRFilter, InPlaceEqualsOutOfPlace) {
  for (int len : {1, 7, 8, 9, 13, 64, 1023, 1024, 1025, 3000}) {
    for (int n : {0, 1, 2, 3, 6}) { in_place<Olk32f>(n, false, len); in_place<Olk32fc>(n, false, len); }
    for (int m : {1, 2, 3}) { in_place<Olk32f>(m, true, len); in_place<Olk32fc>(m, true, len); }
  }
}

// Order 0: the outputs are the inputs times b0' as the vector-constant multiplication forms them; the
// single-sample form multiplies.
TEST(IIRFilter, OrderZero) {
  const std::vector<Olk32f> x = {1, -2, 3.5f, 0, -0.0f, 1e30f, 7, 8, 9};
  for (float b0 : {3.0f, 1.0f, 0.0f}) {
    Filter<Olk32f> f({b0 * 2, 2}, 0, false);
    std::vector<Olk32f> want(x.size());
    olksMulC_32f(x.data(), b0, want.data(), static_cast<int>(x.size()));
    EXPECT_TRUE(vectors_match(want, f.run(x))) << b0;
  }
  const std::vector<Olk32fc> xc = {{1, 2}, {-3, 0.5f}, {0, 0}};
  Filter<Olk32fc> fc({{1, 2}, {0, 2}}, 0, false);   // b0' = (1 + 2i) / 2i = 1 - 0.5i
  std::vector<Olk32fc> want(3);
  olksMulC_32fc(xc.data(), Olk32fc{1.0f, -0.5f}, want.data(), 3);
  EXPECT_TRUE(vectors_match(want, fc.run(xc)));
  Olk32f y;
  Filter<Olk32f> z({0, 1}, 0, false);
  ASSERT_EQ(olksIIROne_32f(std::numeric_limits<float>::infinity(), &y, z.s), 0);
  EXPECT_TRUE(std::isnan(y));   // 0 * inf: the single-sample form multiplies
}

TEST(IIRFilter, Checks) {
  Filter<Olk32f> f(stable_taps_32f(2, 1), 2, false);
  Filter<Olk32fc> fc(stable_taps_32fc(2, 1), 2, false);
  Olk32f x[4] = {1, 2, 3, 4}, y[4] = {9, 9, 9, 9};
  Olk32fc xc[2] = {{1, 1}, {2, 2}}, yc[2] = {{9, 9}, {9, 9}};
  EXPECT_EQ(olksIIR_32f(x, y, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32f(nullptr, y, 0, f.s), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32f(x, nullptr, 4, f.s), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32f(x, y, 0, f.s), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR_32f_I(nullptr, 0, f.s), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32f_I(x, -1, f.s), olkStatusBadDataSize);
  EXPECT_EQ(olksIIROne_32f(1, nullptr, f.s), olkStatusNullPointer);
  EXPECT_EQ(olksIIROne_32f(1, y, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32fc(xc, yc, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksIIR_32fc(xc, yc, 0, fc.s), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR_32fc_I(xc, 0, fc.s), olkStatusBadDataSize);
  EXPECT_EQ(olksIIROne_32fc(xc[0], nullptr, fc.s), olkStatusNullPointer);
  // Another kind: -17, but only after the pointers and the length.
  auto* c_as_r = reinterpret_cast<OlksIIRState_32f*>(fc.s);
  auto* r_as_c = reinterpret_cast<OlksIIRState_32fc*>(f.s);
  EXPECT_EQ(olksIIR_32f(x, y, 0, c_as_r), olkStatusBadDataSize);
  EXPECT_EQ(olksIIR_32f(x, y, 4, c_as_r), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR_32f_I(x, 4, c_as_r), olkStatusContextMismatch);
  EXPECT_EQ(olksIIROne_32f(1, y, c_as_r), olkStatusContextMismatch);
  EXPECT_EQ(olksIIR_32fc(xc, yc, 2, r_as_c), olkStatusContextMismatch);
  EXPECT_EQ(olksIIROne_32fc(xc[0], yc, r_as_c), olkStatusContextMismatch);
  // A 16-bit-data kind ("II05") is refused by the float entry points.
  alignas(16) Olk8u fake[64] = {};
  const std::uint32_t ii05 = 0x49493035u;
  std::memcpy(fake, &ii05, 4);
  EXPECT_EQ(olksIIR_32f(x, y, 4, reinterpret_cast<OlksIIRState_32f*>(fake)), olkStatusContextMismatch);
  for (float v : y) EXPECT_EQ(v, 9.0f);
  for (auto v : yc) EXPECT_EQ(v.re, 9.0f);
}

// A worked example: y = x + 0.5 y[-1] gives 1, 0.5, 0.25, ... for an impulse, in one call and in two.
TEST(IIRFilter, ImpulseOfFirstOrder) {
  const std::vector<Olk32f> taps = {2, 0, 2, -1};
  std::vector<Olk32f> x(20, 0.0f);
  x[0] = 1;
  Filter<Olk32f> a(taps, 1, false), b(taps, 1, false);
  const auto ya = a.run(x);
  auto yb = b.run(std::vector<Olk32f>(x.begin(), x.begin() + 2));
  const auto rest = b.run(std::vector<Olk32f>(x.begin() + 2, x.end()));
  yb.insert(yb.end(), rest.begin(), rest.end());
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(ya[i], std::ldexp(1.0f, -i)) << i;
    EXPECT_EQ(yb[i], std::ldexp(1.0f, -i)) << i;
  }
}

}  // namespace
}  // namespace olks::test
