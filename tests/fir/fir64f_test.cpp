// FIR states with double-precision taps on double and single-precision data through the public header:
// sizes, checks, layout words, construction at any offset, the direct path against a sequential double
// reference, single samples, delay lines, in-place forms and the rounding rows of single-precision data.
#include <omp.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "fir/fir64f_state.hpp"
#include "harness/harness.hpp"
#include "harness/threads.hpp"

namespace {

using olks::fir::FirHeader;

// Checks FIR states with double-precision taps on four tap and data pairs, by comparing the
// library's outputs with sequential references computed in double precision. Thin overloads map
// the data type to the matching public function, so one typed fixture can run the same cases on
// all four pairs. InitAlloc states get an FFT from a certain tap count on, while the Init states
// here have none, so the choice of constructor also selects which filter path is tested. Direct
// results are compared bit for bit, transform results within a tolerance, and failures are
// injected through a replacement for the transform functions.
const FirHeader* hdr(const void* s) { return static_cast<const FirHeader*>(s); }

using olks::test::Threads;

// Uniform values in [-1, 1) that depend on the seed alone, so a failing case can be repeated.
// Expected results are computed from the same vectors at run time, so no test depends on the
// particular numbers drawn.
std::vector<double> rnd(std::size_t n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> v(n);
  for (auto& x : v) x = u(g);
  return v;
}
// Takes consecutive pairs of one real sequence as re and im, hence 2 * n draws.
std::vector<Olk64fc> crnd(std::size_t n, std::uint64_t seed) {
  const auto p = rnd(2 * n, seed);
  std::vector<Olk64fc> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = Olk64fc{p[2 * k], p[2 * k + 1]};
  return v;
}
std::vector<float> to32(const std::vector<double>& v) { return std::vector<float>(v.begin(), v.end()); }
std::vector<Olk32fc> to32(const std::vector<Olk64fc>& v) {
  std::vector<Olk32fc> o(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) o[k] = Olk32fc{static_cast<float>(v[k].re), static_cast<float>(v[k].im)};
  return o;
}
// Lifts a sample to double precision without rounding, so that the references can be written once
// for both data precisions.
double wide(double x) { return x; }
double wide(float x) { return x; }
Olk64fc wide(Olk64fc x) { return x; }
Olk64fc wide(Olk32fc x) { return Olk64fc{x.re, x.im}; }

// Sequential reference: one sum from 0.0 per output, tap h[N-1] (oldest) first, as the stated order.
template <class X>
std::vector<double> ref_real(const std::vector<double>& h, const std::vector<X>& dly, const std::vector<X>& x) {
  // The sequence is the delay line reversed, oldest first, followed by the inputs, so x[i] is at
  // index n + i. dly must hold n entries. Its oldest one is never read: output i starts at index i
  // + 1, and for n = 3 the first output uses indices 1, 2 and 3.
  const std::size_t n = h.size();
  std::vector<double> seq;
  for (std::size_t k = dly.size(); k-- > 0;) seq.push_back(wide(dly[k]));
  for (const X& v : x) seq.push_back(wide(v));
  std::vector<double> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double s = 0.0;
    // The order of these additions is part of the expected result. Floating-point sums change with
    // the order, and the bit-for-bit checks would fail if this loop were rearranged.
    for (std::size_t k = 0; k < n; ++k) s = s + h[n - 1 - k] * seq[i + 1 + k];
    y[i] = s;
  }
  return y;
}
template <class X>
std::vector<Olk64fc> ref_cplx(const std::vector<Olk64fc>& h, const std::vector<X>& dly, const std::vector<X>& x) {
  const std::size_t n = h.size();
  std::vector<Olk64fc> seq;
  for (std::size_t k = dly.size(); k-- > 0;) seq.push_back(wide(dly[k]));
  for (const X& v : x) seq.push_back(wide(v));
  std::vector<Olk64fc> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double re = 0.0, im = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      const Olk64fc t = h[n - 1 - k], w = seq[i + 1 + k];
      // Both parts add the product with the sample's real part first and the one with its
      // imaginary part second. Swapping the two terms can change the last bits.
      re = (re + t.re * w.re) - t.im * w.im;
      im = (im + t.im * w.re) + t.re * w.im;
    }
    y[i] = Olk64fc{re, im};
  }
  return y;
}
// Rounding of the references to the data type.
float out32(double v) {
  // NaN is tested first, since it would pass through the cast and fail the infinity test. A double
  // beyond the float range becomes an infinity in the cast, which is then replaced by the largest
  // finite float of that sign.
  if (std::isnan(v)) return -FLT_MAX;
  const float f = static_cast<float>(v);
  if (std::isinf(f)) return f > 0 ? FLT_MAX : -FLT_MAX;
  return f;
}
// The unnamed pointer exists to choose the overload by output type and is never read, so callers
// pass a typed null.
std::vector<double> as_out(const std::vector<double>& r, double*) { return r; }
std::vector<float> as_out(const std::vector<double>& r, float*) {
  std::vector<float> o(r.size());
  for (std::size_t k = 0; k < r.size(); ++k) o[k] = out32(r[k]);
  return o;
}
std::vector<Olk64fc> as_out(const std::vector<Olk64fc>& r, Olk64fc*) { return r; }
// Complex results take the plain cast, so infinities and NaN survive here, unlike in the real
// single-precision overload.
std::vector<Olk32fc> as_out(const std::vector<Olk64fc>& r, Olk32fc*) { return to32(r); }

// Compares representations and not values: 0.0 and -0.0 differ, while two NaNs with the same bits
// are equal. Sizes are compared first, which also keeps memcmp inside both vectors.
template <class X>
bool same_bits(const std::vector<X>& a, const std::vector<X>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(X) * a.size()) == 0;
}

// The four tap/data pairs behind one interface.
OlkStatus make(void** s, const double* t, int n, const double* d) { return olksFIRInitAlloc_64f(reinterpret_cast<OlksFIRState_64f**>(s), t, n, d); }
// The type of the delay-line pointer decides between double and single-precision data, so a call
// without a delay line must pass a null of the right type. The state comes back as void*, and the
// later calls have to be made with the same pair of types.
OlkStatus make(void** s, const double* t, int n, const float* d) { return olksFIRInitAlloc64f_32f(reinterpret_cast<OlksFIRState_64f**>(s), t, n, d); }
OlkStatus make(void** s, const Olk64fc* t, int n, const Olk64fc* d) { return olksFIRInitAlloc_64fc(reinterpret_cast<OlksFIRState_64fc**>(s), t, n, d); }
OlkStatus make(void** s, const Olk64fc* t, int n, const Olk32fc* d) { return olksFIRInitAlloc64fc_32fc(reinterpret_cast<OlksFIRState_64fc**>(s), t, n, d); }
OlkStatus make_in(void** s, const double* t, int n, const double* d, Olk8u* b) { return olksFIRInit_64f(reinterpret_cast<OlksFIRState_64f**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const double* t, int n, const float* d, Olk8u* b) { return olksFIRInit64f_32f(reinterpret_cast<OlksFIRState_64f**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const Olk64fc* t, int n, const Olk64fc* d, Olk8u* b) { return olksFIRInit_64fc(reinterpret_cast<OlksFIRState_64fc**>(s), t, n, d, b); }
OlkStatus make_in(void** s, const Olk64fc* t, int n, const Olk32fc* d, Olk8u* b) { return olksFIRInit64fc_32fc(reinterpret_cast<OlksFIRState_64fc**>(s), t, n, d, b); }
// The pointer only selects real or complex taps. The data type has no overload here because it
// does not change the size, as the size test below confirms.
int size_of(const double*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize_64f(n, &z), 0); return z; }
int size_of(const Olk64fc*, int n) { int z = 0; EXPECT_EQ(olksFIRGetStateSize_64fc(n, &z), 0); return z; }
OlkStatus run(const double* x, double* y, int n, void* s) { return olksFIR_64f(x, y, n, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus run(const float* x, float* y, int n, void* s) { return olksFIR64f_32f(x, y, n, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus run(const Olk64fc* x, Olk64fc* y, int n, void* s) { return olksFIR_64fc(x, y, n, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus run(const Olk32fc* x, Olk32fc* y, int n, void* s) { return olksFIR64fc_32fc(x, y, n, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus run_i(double* x, int n, void* s) { return olksFIR_64f_I(x, n, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus run_i(float* x, int n, void* s) { return olksFIR64f_32f_I(x, n, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus run_i(Olk64fc* x, int n, void* s) { return olksFIR_64fc_I(x, n, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus run_i(Olk32fc* x, int n, void* s) { return olksFIR64fc_32fc_I(x, n, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus one(double x, double* y, void* s) { return olksFIROne_64f(x, y, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus one(float x, float* y, void* s) { return olksFIROne64f_32f(x, y, static_cast<OlksFIRState_64f*>(s)); }
OlkStatus one(Olk64fc x, Olk64fc* y, void* s) { return olksFIROne_64fc(x, y, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus one(Olk32fc x, Olk32fc* y, void* s) { return olksFIROne64fc_32fc(x, y, static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus get_dly(void* s, double* d) { return olksFIRGetDlyLine_64f(static_cast<OlksFIRState_64f*>(s), d); }
OlkStatus get_dly(void* s, float* d) { return olksFIRGetDlyLine64f_32f(static_cast<OlksFIRState_64f*>(s), d); }
OlkStatus get_dly(void* s, Olk64fc* d) { return olksFIRGetDlyLine_64fc(static_cast<OlksFIRState_64fc*>(s), d); }
OlkStatus get_dly(void* s, Olk32fc* d) { return olksFIRGetDlyLine64fc_32fc(static_cast<OlksFIRState_64fc*>(s), d); }
OlkStatus set_dly(void* s, const double* d) { return olksFIRSetDlyLine_64f(static_cast<OlksFIRState_64f*>(s), d); }
OlkStatus set_dly(void* s, const float* d) { return olksFIRSetDlyLine64f_32f(static_cast<OlksFIRState_64f*>(s), d); }
OlkStatus set_dly(void* s, const Olk64fc* d) { return olksFIRSetDlyLine_64fc(static_cast<OlksFIRState_64fc*>(s), d); }
OlkStatus set_dly(void* s, const Olk32fc* d) { return olksFIRSetDlyLine64fc_32fc(static_cast<OlksFIRState_64fc*>(s), d); }
// The state is untyped, so the second argument, a typed null, picks the release function. This
// matters because a release for the other data type refuses the state and would leave its memory
// allocated.
OlkStatus release(void*, double*, void* s) { return olksFIRFree_64f(static_cast<OlksFIRState_64f*>(s)); }
OlkStatus release(void*, float*, void* s) { return olksFIRFree64f_32f(static_cast<OlksFIRState_64f*>(s)); }
OlkStatus release(void*, Olk64fc*, void* s) { return olksFIRFree_64fc(static_cast<OlksFIRState_64fc*>(s)); }
OlkStatus release(void*, Olk32fc*, void* s) { return olksFIRFree64fc_32fc(static_cast<OlksFIRState_64fc*>(s)); }

// Carries the two types into the typed test suite; no object of it is made.
template <class T, class X>
struct Pair {
  using Tap = T;
  using Data = X;
};
using Pairs = ::testing::Types<Pair<double, double>, Pair<double, float>, Pair<Olk64fc, Olk64fc>, Pair<Olk64fc, Olk32fc>>;

// Gives the typed tests their inputs, expected outputs and states for one tap and data pair. The
// helpers are static, so a test body reaches them through TestFixture, and nothing is shared
// between tests.
template <class P>
struct Fir64 : ::testing::Test {
  using T = typename P::Tap;
  using X = typename P::Data;
  static constexpr bool kReal = std::is_same_v<T, double>;
  static std::vector<T> taps(std::size_t n, std::uint64_t seed) {
    if constexpr (kReal) return rnd(n, seed);
    else return crnd(n, seed);
  }
  // Single-precision data is the double sequence rounded, so the same seed gives nearly the same
  // signal in both precisions.
  static std::vector<X> data(std::size_t n, std::uint64_t seed) {
    if constexpr (std::is_same_v<X, double>) return rnd(n, seed);
    else if constexpr (std::is_same_v<X, float>) return to32(rnd(n, seed));
    else if constexpr (std::is_same_v<X, Olk64fc>) return crnd(n, seed);
    else return to32(crnd(n, seed));
  }
  // Sums in double precision and rounds once at the end to the data type, which is what bit
  // equality with the single-precision forms requires.
  static std::vector<X> expect(const std::vector<T>& h, const std::vector<X>& d, const std::vector<X>& x) {
    if constexpr (kReal) return as_out(ref_real(h, d, x), static_cast<X*>(nullptr));
    else return as_out(ref_cplx(h, d, x), static_cast<X*>(nullptr));
  }
  // A state in library memory (with an FFT where the tap count asks for one).
  static void* state(const std::vector<T>& h, const std::vector<X>& d) {
    // An empty delay line is passed as null, which means zeros. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value, so after a failed construction the result
    // may be null.
    void* s = nullptr;
    EXPECT_EQ(make(&s, h.data(), static_cast<int>(h.size()), d.empty() ? nullptr : d.data()), 0);
    return s;
  }
  static void drop(void* s) { EXPECT_EQ(release(nullptr, static_cast<X*>(nullptr), s), 0); }
};
TYPED_TEST_SUITE(Fir64, Pairs);

// Direct path = the sequential reference bit for bit, for any split into calls and any thread count.
TYPED_TEST(Fir64, DirectEqualsSequentialReferenceAnySplitAnyThreads) {
  using X = typename TestFixture::X;
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 13, 15, 31}) {
    // Complex InitAlloc states have an FFT from 16 taps on and real ones from 32, and 5000 samples
    // would then go through the transform. This leaves 31 to the real pairs.
    if (!TestFixture::kReal && n >= 16) continue;  // InitAlloc states below the FFT thresholds
    const auto h = TestFixture::taps(n, 100 + n);
    const auto d = TestFixture::data(n, 200 + n);
    const auto x = TestFixture::data(5000, 300 + n);
    const auto want = TestFixture::expect(h, d, x);
    for (int threads : {1, 3, 4}) {
      Threads pin(threads);
      // The pieces of every split add up to 5000. Their boundaries fall at odd places, for example
      // after 1, 3, 12 and 22 samples, so history shorter than the taps as well as long history
      // has to be carried over correctly.
      for (const std::vector<int>& split : {std::vector<int>{5000}, {1, 2, 9, 10, 1601, 3377}, {1000, 1000, 1000, 1000, 1000}, {2048, 2048, 904}}) {
        // A new state for each split and thread count, because filtering changes the history from
        // which the next run would start.
        void* s = TestFixture::state(h, d);
        std::vector<X> y(x.size());
        int at = 0;
        for (int len : split) {
          ASSERT_EQ(run(x.data() + at, y.data() + at, len, s), 0);
          at += len;
        }
        EXPECT_TRUE(same_bits(y, want)) << "n " << n << " threads " << threads << " first piece " << split[0];
        std::vector<X> dl(n);
        ASSERT_EQ(get_dly(s, dl.data()), 0);
        // The line is read most recent first: entry 0 is the last input, entry 1 the one before
        // it.
        for (int k = 0; k < n; ++k) EXPECT_EQ(std::memcmp(&dl[k], &x[x.size() - 1 - k], sizeof(X)), 0);
        TestFixture::drop(s);
      }
    }
  }
}

// Single samples continue the block's convolution; real taps give the same bits, complex ones agree
// to rounding (their imaginary sum adds the two products in the other order).
TYPED_TEST(Fir64, SingleSamplesAndBlocksMix) {
  using X = typename TestFixture::X;
  for (int n : {1, 3, 5, 16}) {
    const auto h = TestFixture::taps(n, 7 + n);
    const auto x = TestFixture::data(60, 9 + n);
    const auto want = TestFixture::expect(h, std::vector<X>(n, X{}), x);
    void* s = TestFixture::state(h, {});
    std::vector<X> y(x.size());
    std::size_t at = 0;
    // The pieces add up to 60. Those of up to 3 samples go in one at a time, the others as blocks.
    // The longest block is 33 samples, below the FFT length of 64 that a 16-tap complex state has,
    // so the transform does not come into play.
    for (int len : {1, 2, 9, 10, 3, 1, 1, 33}) {
      if (len <= 3) {
        for (int k = 0; k < len; ++k) ASSERT_EQ(one(x[at + k], &y[at + k], s), 0);
      } else {
        ASSERT_EQ(run(x.data() + at, y.data() + at, len, s), 0);
      }
      at += len;
    }
    ASSERT_EQ(at, x.size());
    if constexpr (TestFixture::kReal) {
      EXPECT_TRUE(same_bits(y, want)) << n;
    } else {
      for (std::size_t k = 0; k < y.size(); ++k) {
        // The tolerance is relative for large values and absolute near zero, where a sum that
        // cancels has no meaningful relative error.
        EXPECT_NEAR(y[k].re, want[k].re, 1e-6 * (1 + std::fabs(want[k].re)));  // rounding of the other order
        EXPECT_NEAR(y[k].im, want[k].im, 1e-6 * (1 + std::fabs(want[k].im)));
      }
    }
    TestFixture::drop(s);
  }
}

// N = 5: blocks of 9 (all from the delay buffer) and 10 (8 from the buffer, 2 from the source) equal
// as many single samples.
TYPED_TEST(Fir64, HeadLengthBlocksEqualSingleSamples) {
  // For the complex pairs the body is empty and the test passes without checking anything.
  if constexpr (TestFixture::kReal) {
    using X = typename TestFixture::X;
    const auto h = TestFixture::taps(5, 1);
    const auto d = TestFixture::data(5, 2);
    // A throwaway state confirms the head length of 9 first; if that changed, blocks of 9 and 10
    // would no longer lie on either side of the boundary.
    void* probe = TestFixture::state(h, d);
    EXPECT_EQ(hdr(probe)->headLen, 9);
    TestFixture::drop(probe);
    for (int len : {9, 10}) {
      const auto x = TestFixture::data(len, 3);
      void* a = TestFixture::state(h, d);
      void* b = TestFixture::state(h, d);
      std::vector<X> ya(len), yb(len);
      ASSERT_EQ(run(x.data(), ya.data(), len, a), 0);
      for (int k = 0; k < len; ++k) ASSERT_EQ(one(x[k], &yb[k], b), 0);
      EXPECT_TRUE(same_bits(ya, yb)) << len;
      TestFixture::drop(a);
      TestFixture::drop(b);
    }
  }
}

// In place = out of place: 4097 samples (a piece of 4096 and one of 1), 8200, and a long call with
// four threads.
TYPED_TEST(Fir64, InPlaceEqualsOutOfPlace) {
  using X = typename TestFixture::X;
  for (int n : {3, 20, 64}) {
    const auto h = TestFixture::taps(n, 40 + n);
    const auto d = TestFixture::data(n, 41 + n);
    for (int len : {4096, 4097, 8200}) {
      // The thread count is fixed before the size is asked for, because the reported size for real
      // taps grows with it. A buffer sized for fewer threads could be too small.
      Threads pin(4);
      const auto x = TestFixture::data(len, 42 + len);
      // Init states: the direct path at every length.
      const int size = size_of(static_cast<const typename TestFixture::T*>(nullptr), n);
      // Two buffers, since both runs must start from the same history. They have to outlive a and
      // b, which point into them; no release is needed for states in caller memory.
      std::vector<Olk8u> ba(static_cast<std::size_t>(size)), bb(static_cast<std::size_t>(size));
      void* a = nullptr;
      void* b = nullptr;
      ASSERT_EQ(make_in(&a, h.data(), n, d.data(), ba.data()), 0);
      ASSERT_EQ(make_in(&b, h.data(), n, d.data(), bb.data()), 0);
      std::vector<X> y(len), z = x;
      ASSERT_EQ(run(x.data(), y.data(), len, a), 0);
      ASSERT_EQ(run_i(z.data(), len, b), 0);
      // The in-place form must not read samples it has already overwritten. Such an error would
      // first show just after a piece boundary, which is why 4097 is among the lengths.
      EXPECT_TRUE(same_bits(y, z)) << n << " " << len;
      std::vector<X> da(n), db(n);
      ASSERT_EQ(get_dly(a, da.data()), 0);
      ASSERT_EQ(get_dly(b, db.data()), 0);
      EXPECT_TRUE(same_bits(da, db));
    }
  }
}

// Init at every offset of a buffer of exactly the reported size (the sanitizer build checks every
// byte touched), with the in-place form using the scratch.
TYPED_TEST(Fir64, InitAtEveryOffsetFitsTheReportedSize) {
  using T = typename TestFixture::T;
  using X = typename TestFixture::X;
  // Fixed before the size call, which depends on the thread count for real taps.
  Threads pin(1);
  for (int n : {1, 6, 40}) {
    const auto h = TestFixture::taps(n, 5);
    const auto x = TestFixture::data(4096, 6);
    const auto want = TestFixture::expect(h, std::vector<X>(n, X{}), x);
    const int size = size_of(static_cast<const T*>(nullptr), n);
    // Offsets 0 to 15 cover every alignment that a buffer can have modulo 16. At offset 1 the
    // state starts 15 bytes into the buffer, the largest loss, and the reported size has to allow
    // for it.
    for (int off = 0; off < 16; ++off) {
      // malloc gives 16-byte alignment: the caller's buffer is [mem + off, mem + off + size), its end
      // the end of the allocation.
      auto* mem = static_cast<Olk8u*>(std::malloc(static_cast<std::size_t>(size + off)));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(mem) % 16, 0u);
      Olk8u* at = mem + off;
      void* s = nullptr;
      ASSERT_EQ(make_in(&s, h.data(), n, static_cast<const X*>(nullptr), at), 0);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s) % 16, 0u);
      EXPECT_GE(static_cast<Olk8u*>(s), at);
      EXPECT_LT(static_cast<Olk8u*>(s), at + 16);
      const FirHeader* hd = hdr(s);
      // States in caller memory carry no transform: the length is -1, and the FFT area has no
      // bytes of its own, so it starts where the scratch starts.
      EXPECT_EQ(hd->fftLen, -1);
      EXPECT_EQ(hd->owned, 0);
      EXPECT_EQ(hd->fftData, hd->scratch);
      // Highest byte the state may use: scratch end inside [at, at + size).
      const std::int64_t scratch_bytes = TestFixture::kReal ? 32752 + 16 : 65536;
      // The scratch is the last area, so its end bounds the whole state. The real size, 32752 + 16
      // = 32768 bytes, equals 4096 doubles, and 65536 bytes equal 4096 complex doubles, the length
      // of the in-place call below.
      EXPECT_LE(static_cast<Olk8u*>(s) + hd->scratch + scratch_bytes, at + size);
      std::vector<X> z = x;
      ASSERT_EQ(run_i(z.data(), 4096, s), 0);
      EXPECT_TRUE(same_bits(z, want)) << off;
      EXPECT_EQ(release(nullptr, static_cast<X*>(nullptr), s), 0);  // Init state: nothing released
      std::free(mem);
    }
  }
}

// Delay lines: write (a, b, c), read back the same; null zeroes and resets the index; after M single
// samples (M not a multiple of N) the reader gives the last N inputs, most recent first.
TYPED_TEST(Fir64, DelayLineRoundTripAndIndex) {
  using X = typename TestFixture::X;
  const int n = 3;
  const auto h = TestFixture::taps(n, 11);
  void* s = TestFixture::state(h, {});
  const auto abc = TestFixture::data(n, 12);
  ASSERT_EQ(set_dly(s, abc.data()), 0);
  std::vector<X> got(n);
  ASSERT_EQ(get_dly(s, got.data()), 0);
  EXPECT_TRUE(same_bits(got, abc));
  const auto x = TestFixture::data(7, 13);
  X y;
  for (const X& v : x) ASSERT_EQ(one(v, &y, s), 0);
  // The index moves on by one per single sample and wraps at the tap count: after 7 samples with 3
  // taps it is 1. The read-back must undo this rotation, giving x[6], x[5], x[4].
  EXPECT_EQ(hdr(s)->dlyIdx, 7 % n);
  ASSERT_EQ(get_dly(s, got.data()), 0);
  for (int k = 0; k < n; ++k) EXPECT_EQ(std::memcmp(&got[k], &x[6 - k], sizeof(X)), 0);
  // The index has just been 1, so reading 0 afterwards proves a reset and not merely an untouched
  // start value.
  ASSERT_EQ(set_dly(s, static_cast<const X*>(nullptr)), 0);
  EXPECT_EQ(hdr(s)->dlyIdx, 0);
  ASSERT_EQ(get_dly(s, got.data()), 0);
  EXPECT_TRUE(same_bits(got, std::vector<X>(n, X{})));
  TestFixture::drop(s);
}

// Check orders: pointers before lengths before the kind; nothing changes on failure.
TYPED_TEST(Fir64, ChecksInOrder) {
  using T = typename TestFixture::T;
  using X = typename TestFixture::X;
  const auto h = TestFixture::taps(4, 1);
  void* s = nullptr;
  EXPECT_EQ(make(nullptr, h.data(), 4, static_cast<const X*>(nullptr)), -8);
  // Two errors at once, null taps and length 0, show which check comes first. The same pairing is
  // used for the other calls below.
  EXPECT_EQ(make(&s, static_cast<const T*>(nullptr), 0, static_cast<const X*>(nullptr)), -8);
  EXPECT_EQ(make(&s, h.data(), 0, static_cast<const X*>(nullptr)), -26);
  EXPECT_EQ(s, nullptr);
  // Far too small for a state, which is harmless because the length check refuses the call before
  // the buffer is used.
  Olk8u buf[16];
  EXPECT_EQ(make_in(&s, h.data(), 0, static_cast<const X*>(nullptr), nullptr), -8);
  EXPECT_EQ(make_in(&s, h.data(), 0, static_cast<const X*>(nullptr), buf), -26);
  s = TestFixture::state(h, {});
  const auto x = TestFixture::data(8, 2);
  // Zeros, so that any output written by a refused call would show in the comparison below.
  std::vector<X> y(8, X{});
  EXPECT_EQ(run(static_cast<const X*>(nullptr), y.data(), 0, s), -8);
  EXPECT_EQ(run(x.data(), y.data(), 0, s), -6);
  EXPECT_EQ(run(x.data(), y.data(), 8, nullptr), -8);
  std::vector<X> z = x;
  EXPECT_EQ(run_i(z.data(), 0, s), -6);
  EXPECT_TRUE(same_bits(z, x));
  EXPECT_TRUE(same_bits(y, std::vector<X>(8, X{})));
  EXPECT_EQ(one(x[0], static_cast<X*>(nullptr), s), -8);
  EXPECT_EQ(get_dly(s, static_cast<X*>(nullptr)), -8);
  EXPECT_EQ(set_dly(nullptr, static_cast<const X*>(nullptr)), -8);
  EXPECT_EQ(hdr(s)->dlyIdx, 0);
  TestFixture::drop(s);
}

// Overlap-save on double data: F samples take the direct path (bit-exact), F + 1 and longer take
// overlap-save, within 1e-12 max|y| of the direct path, the same bits for any thread count, the region
// threshold on the outputs after the first block; in place = out of place when one piece covers the call.
template <class T>
void overlap_save_rows(int n, int f) {
  std::vector<T> h;
  if constexpr (std::is_same_v<T, double>) h = rnd(n, 77);
  else h = crnd(n, 77);
  auto data = [](std::size_t len, std::uint64_t seed) {
    if constexpr (std::is_same_v<T, double>) return rnd(len, seed);
    else return crnd(len, seed);
  };
  const auto d = data(n, 78);
  // A transform of f points gives f - n + 1 outputs that are free of wrap-around, so this is the
  // block length: 32 taps with 128 points give 97.
  const int L = f - n + 1;
  const int region = std::is_same_v<T, double> ? 1600 : 800;
  // The lengths sit on both sides of the two switches: f and f + 1 for direct against
  // overlap-save, L + region and one more for serial against parallel. With n = 32 the second pair
  // is 1697 and 1698.
  for (int len : {f, f + 1, L + region, L + region + 1, 4096}) {
    const auto x = data(len, 79 + len);
    std::vector<T> want;
    if constexpr (std::is_same_v<T, double>) want = ref_real(h, d, x);
    else want = ref_cplx(h, d, x);
    // Transform rounding spreads over a block in proportion to its largest values, so the error is
    // measured against the largest output and not against each single one.
    double mx = 0;
    for (const T& v : want) {
      if constexpr (std::is_same_v<T, double>) mx = std::max(mx, std::fabs(v));
      else mx = std::max(mx, std::max(std::fabs(v.re), std::fabs(v.im)));
    }
    std::vector<T> first;
    for (int threads : {1, 2, 4}) {
      Threads pin(threads);
      void* s = nullptr;
      ASSERT_EQ(make(&s, h.data(), n, d.data()), 0);
      // Confirms that the table row names the transform length the library really chose. With
      // another length the thresholds in the list above would miss their switches.
      ASSERT_EQ(hdr(s)->fftLen, f);
      std::vector<T> y(len);
      ASSERT_EQ(run(x.data(), y.data(), len, s), 0);
      if (len == f) {
        EXPECT_TRUE(same_bits(y, want));  // F samples: the direct path
      }
      for (int k = 0; k < len; ++k) {
        if constexpr (std::is_same_v<T, double>) {
          EXPECT_NEAR(y[k], want[k], 1e-12 * mx) << len << " " << k;  // transform rounding
        } else {
          EXPECT_NEAR(y[k].re, want[k].re, 1e-12 * mx) << len << " " << k;
          EXPECT_NEAR(y[k].im, want[k].im, 1e-12 * mx) << len << " " << k;
        }
      }
      // The result for one thread is kept and later thread counts must match it bit for bit,
      // although overlap-save is only close to the reference.
      if (first.empty()) first = y;
      else EXPECT_TRUE(same_bits(y, first)) << len << " threads " << threads;
      std::vector<T> dl(n);
      // The history must hold the raw inputs exactly, even after a transform call, and the index
      // must be back at 0.
      ASSERT_EQ(get_dly(s, dl.data()), 0);
      for (int k = 0; k < n; ++k) EXPECT_EQ(std::memcmp(&dl[k], &x[len - 1 - k], sizeof(T)), 0);
      EXPECT_EQ(hdr(s)->dlyIdx, 0);
      if (len <= 4096) {
        // A second state built alike, because s has already consumed the input and holds another
        // history.
        void* b = nullptr;
        ASSERT_EQ(make(&b, h.data(), n, d.data()), 0);
        std::vector<T> z = x;
        ASSERT_EQ(run_i(z.data(), len, b), 0);
        EXPECT_TRUE(same_bits(z, y)) << len;
        EXPECT_EQ(release(nullptr, static_cast<T*>(nullptr), b), 0);
      }
      EXPECT_EQ(release(nullptr, static_cast<T*>(nullptr), s), 0);
    }
  }
}
TEST(Fir64OverlapSave, RealAndComplexRows) {
  // The rows give blocks of 97, 193 and 313 outputs for real taps, then 49 and 89 for complex
  // ones.
  overlap_save_rows<double>(32, 128);
  overlap_save_rows<double>(64, 256);
  overlap_save_rows<double>(200, 512);
  overlap_save_rows<Olk64fc>(16, 64);
  overlap_save_rows<Olk64fc>(40, 128);
}

// Single samples after an overlap-save call continue from its history.
TEST(Fir64OverlapSave, SingleSamplesContinue) {
  const int n = 40;
  const auto h = rnd(n, 1);
  const auto x = rnd(3000, 2);
  const auto want = ref_real(h, std::vector<double>(n, 0.0), x);
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_64f(&s, h.data(), n, nullptr), 0);
  std::vector<double> y(x.size());
  // 40 taps give a transform of 128 points, so the calls of 2000 and 995 samples both use
  // overlap-save, with five direct single samples between them.
  ASSERT_EQ(olksFIR_64f(x.data(), y.data(), 2000, s), 0);
  for (int k = 2000; k < 2005; ++k) ASSERT_EQ(olksFIROne_64f(x[k], &y[k], s), 0);
  ASSERT_EQ(olksFIR_64f(x.data() + 2005, y.data() + 2005, 995, s), 0);
  for (int k = 0; k < 3000; ++k) EXPECT_NEAR(y[k], want[k], 1e-12 * 8) << k;  // transform rounding
  // Single samples are plain sums over stored inputs, so they match the reference exactly. Any
  // transform rounding that leaked into the history would show here.
  for (int k = 2000; k < 2005; ++k) EXPECT_EQ(y[k], want[k]);
  EXPECT_EQ(olksFIRFree_64f(s), 0);
}

// Overlap-save on single-precision data: within rounding of the direct reference (one single-precision
// rounding of each output plus the transform's), the same bits for any thread count, the region
// threshold on len, the history widened from the last inputs.
template <class T, class X>
void overlap_save_32_rows(int n, int f) {
  std::vector<T> h;
  if constexpr (std::is_same_v<T, double>) h = rnd(n, 5);
  else h = crnd(n, 5);
  auto data = [](std::size_t len, std::uint64_t seed) {
    if constexpr (std::is_same_v<T, double>) return to32(rnd(len, seed));
    else return to32(crnd(len, seed));
  };
  const auto d = data(n, 6);
  const int region = std::is_same_v<T, double> ? 1600 : 800;
  // Here the parallel switch depends on the whole length and not on what is left after the first
  // block, so the boundary values are region and region + 1 without L.
  for (int len : {f, f + 1, region, region + 1, 5000}) {
    const auto x = data(len, 7 + len);
    std::vector<T> want;
    if constexpr (std::is_same_v<T, double>) want = ref_real(h, d, x);
    else want = ref_cplx(h, d, x);
    std::vector<X> first;
    for (int threads : {1, 3, 4}) {
      Threads pin(threads);
      void* s = nullptr;
      ASSERT_EQ(make(&s, h.data(), n, d.data()), 0);
      ASSERT_EQ(hdr(s)->fftLen, f);
      std::vector<X> y(len);
      ASSERT_EQ(run(x.data(), y.data(), len, s), 0);
      if (len == f) {
        EXPECT_TRUE(same_bits(y, as_out(want, static_cast<X*>(nullptr))));  // the direct path
      }
      for (int k = 0; k < len; ++k) {
        if constexpr (std::is_same_v<T, double>) {
          // One rounding to single precision is an error of about 6e-8 relative to the value, so
          // 1e-6 leaves room for the transform's share and still catches a wrong sample.
          EXPECT_NEAR(y[k], want[k], 1e-6 * (1 + std::fabs(want[k]))) << len << " " << k;  // single rounding
        } else {
          EXPECT_NEAR(y[k].re, want[k].re, 1e-6 * (1 + std::fabs(want[k].re))) << len << " " << k;
          EXPECT_NEAR(y[k].im, want[k].im, 1e-6 * (1 + std::fabs(want[k].im))) << len << " " << k;
        }
      }
      if (first.empty()) first = y;
      else EXPECT_TRUE(same_bits(y, first)) << len << " threads " << threads;
      // Float inputs widened to double for the history narrow back to the same bits, so an exact
      // comparison is right.
      std::vector<X> dl(n);
      ASSERT_EQ(get_dly(s, dl.data()), 0);
      for (int k = 0; k < n; ++k) EXPECT_EQ(std::memcmp(&dl[k], &x[len - 1 - k], sizeof(X)), 0);
      void* b = nullptr;
      ASSERT_EQ(make(&b, h.data(), n, d.data()), 0);
      std::vector<X> z = x;
      ASSERT_EQ(run_i(z.data(), len, b), 0);
      if (len <= 4096) {
        EXPECT_TRUE(same_bits(z, y)) << len;  // one piece: the same call
      }
      EXPECT_EQ(release(nullptr, static_cast<X*>(nullptr), b), 0);
      EXPECT_EQ(release(nullptr, static_cast<X*>(nullptr), s), 0);
    }
  }
}
TEST(Fir64OverlapSave, SinglePrecisionDataRows) {
  overlap_save_32_rows<double, float>(32, 128);
  overlap_save_32_rows<double, float>(100, 256);
  overlap_save_32_rows<Olk64fc, Olk32fc>(16, 64);
  overlap_save_32_rows<Olk64fc, Olk32fc>(33, 128);
}

// Transforms that fail at a chosen forward call (counted per test, serial calls only).
struct FailingFwd : olks::fir::FirLib64 {
  // The counters are shared by both overloads and are not atomic, hence one thread. The default -1
  // never matches a call number. A test must set calls back to 0 before each filter call it
  // counts.
  static inline int calls = 0, fail_at = -1;
  // The old count is compared, so fail_at = 0 makes the very first transform fail. Other calls go
  // on to the real transform, so their outputs stay correct.
  static OlkStatus fft_fwd(const Olk64f* a, Olk64f* b, const OlksFFTSpec_R_64f* s, Olk8u* w) noexcept {
    if (calls++ == fail_at) return -17;
    return olks::fir::FirLib64::fft_fwd(a, b, s, w);
  }
  // Both overloads must be declared here: one fft_fwd in the derived struct hides all those of the
  // base.
  static OlkStatus fft_fwd(const Olk64fc* a, Olk64fc* b, const OlksFFTSpec_C_64fc* s, Olk8u* w) noexcept {
    if (calls++ == fail_at) return -17;
    return olks::fir::FirLib64::fft_fwd(a, b, s, w);
  }
};

// A failing first block leaves history and index as on entry; a later serial failure returns at once
// with the history already renewed; both data types.
TEST(Fir64OverlapSave, SerialFailures) {
  Threads pin(1);
  // 32 taps use 128 points, so 1000 samples make 11 blocks of up to 97. That stays below the
  // parallel threshold, and fail_at = 2 stops in the third block.
  const int n = 32, len = 1000;
  const auto h = rnd(n, 1);
  const auto x = rnd(len, 2);
  const auto x32 = to32(x);
  for (int fail_at : {0, 2}) {
    OlksFIRState_64f* s = nullptr;
    ASSERT_EQ(olksFIRInitAlloc_64f(&s, h.data(), n, nullptr), 0);
    double y1;
    // One sample moves the index to 1 and puts a nonzero value into the history. Without it an
    // entry state that was kept could not be told from one that was reset.
    ASSERT_EQ(olksFIROne_64f(1.5, &y1, s), 0);
    auto* hd = reinterpret_cast<FirHeader*>(s);
    std::vector<double> before(n), after(n);
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, before.data()), 0);
    FailingFwd::calls = 0;
    FailingFwd::fail_at = fail_at;
    std::vector<double> y(len);
    // The block function is called directly so that the failing transforms can be passed as a
    // template argument; the public function offers no such choice.
    EXPECT_EQ((olks::fir::filter_block<double, olks::detail::Path::Simd, FailingFwd>(hd, x.data(), y.data(), len)), -17);
    EXPECT_EQ(FailingFwd::calls, fail_at + 1);  // nothing after the failing transform
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, after.data()), 0);
    if (fail_at == 0) {
      EXPECT_EQ(hd->dlyIdx, 1);
      EXPECT_TRUE(same_bits(after, before));
    } else {
      EXPECT_EQ(hd->dlyIdx, 0);
      for (int k = 0; k < n; ++k) EXPECT_EQ(after[k], x[len - 1 - k]);
    }
    EXPECT_EQ(olksFIRFree_64f(s), 0);

    OlksFIRState_64f* t = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_32f(&t, h.data(), n, nullptr), 0);
    ASSERT_EQ(olksFIROne64f_32f(1.5f, reinterpret_cast<float*>(&y1), t), 0);
    auto* ht = reinterpret_cast<FirHeader*>(t);
    std::vector<float> b32(n), a32(n), y32(len);
    ASSERT_EQ(olksFIRGetDlyLine64f_32f(t, b32.data()), 0);
    // Only the count starts again; fail_at keeps the value set for the double-precision half of
    // this round.
    FailingFwd::calls = 0;
    EXPECT_EQ((olks::fir::filter_block<double, olks::detail::Path::Simd, FailingFwd>(ht, x32.data(), y32.data(), len)), -17);
    ASSERT_EQ(olksFIRGetDlyLine64f_32f(t, a32.data()), 0);
    if (fail_at == 0) {
      EXPECT_EQ(ht->dlyIdx, 1);
      EXPECT_TRUE(same_bits(a32, b32));
    } else {
      for (int k = 0; k < n; ++k) EXPECT_EQ(a32[k], x32[len - 1 - k]);
    }
    EXPECT_EQ(olksFIRFree64f_32f(t), 0);
  }
}

// In a region a failing block gives its status; every other block is still made.
TEST(Fir64OverlapSave, RegionFailureGivesTheStatusAndTheOtherBlocks) {
  Threads pin(1);  // one thread: the blocks are counted in order
  // 64 taps use 256 points and give blocks of 193, so 6000 samples are well above the parallel
  // threshold of 193 + 1600.
  const int n = 64, len = 6000;
  const auto h = rnd(n, 3);
  const auto x = rnd(len, 4);
  OlksFIRState_64f* a = nullptr;
  OlksFIRState_64f* b = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_64f(&a, h.data(), n, nullptr), 0);
  ASSERT_EQ(olksFIRInitAlloc_64f(&b, h.data(), n, nullptr), 0);
  std::vector<double> ya(len), yb(len);
  // The ordinary library call supplies the expected bits for every block that does not fail.
  ASSERT_EQ(olksFIR_64f(x.data(), ya.data(), len, a), 0);
  FailingFwd::calls = 0;
  FailingFwd::fail_at = 5;  // block 5 (the first block is call 0)
  EXPECT_EQ((olks::fir::filter_block<double, olks::detail::Path::Simd, FailingFwd>(reinterpret_cast<FirHeader*>(b), x.data(), yb.data(), len)), -17);
  const int L = 256 - n + 1;
  // The rounded-up division gives (6000 + 192) / 193 = 32 blocks with one forward transform each.
  // A full count shows that the failure did not stop the loop.
  EXPECT_EQ(FailingFwd::calls, (len + L - 1) / L);
  for (int k = 0; k < len; ++k) {
    // Block 5 covers outputs 965 to 1157. They are skipped because their contents are not defined
    // after the failure.
    if (k < 5 * L || k >= 6 * L) {
      ASSERT_EQ(ya[k], yb[k]) << k;
    }
  }
  EXPECT_EQ(olksFIRFree_64f(a), 0);
  EXPECT_EQ(olksFIRFree_64f(b), 0);
}

// In place, single-precision data, FFT state: pieces of 8192 by overlap-save, the last one too (50
// samples, shorter than the FFT and than one block): the same bits as out-of-place overlap-save calls of
// those pieces, the short piece within rounding of the reference, the history its last inputs.
TEST(Fir64OverlapSave, SinglePrecisionInPlacePiecesOf8192) {
  for (int threads : {1, 4}) {
    Threads pin(threads);
    const int n = 32, len = 2 * 8192 + 50;
    const auto h = rnd(n, 1);
    const auto x = to32(rnd(len, 2));
    const auto want = ref_real(h, std::vector<float>(n, 0.0f), x);
    OlksFIRState_64f* a = nullptr;
    OlksFIRState_64f* b = nullptr;
    ASSERT_EQ(olksFIRInitAlloc64f_32f(&a, h.data(), n, nullptr), 0);
    ASSERT_EQ(olksFIRInitAlloc64f_32f(&b, h.data(), n, nullptr), 0);
    std::vector<float> y(len), z = x;
    // State a gets the two full pieces as separate calls, each of them one overlap-save run, which
    // is what the single in-place call on b must reproduce.
    ASSERT_EQ(olksFIR64f_32f(x.data(), y.data(), 8192, a), 0);
    ASSERT_EQ(olksFIR64f_32f(x.data() + 8192, y.data() + 8192, 8192, a), 0);
    ASSERT_EQ(olksFIR64f_32f_I(z.data(), len, b), 0);
    EXPECT_EQ(std::memcmp(y.data(), z.data(), sizeof(float) * 2 * 8192), 0);
    // This loop is the only check of the last 50 outputs, as the comparison above stops after
    // 16384 samples.
    for (int k = 0; k < len; ++k) EXPECT_NEAR(z[k], want[k], 1e-6 * (1 + std::fabs(want[k]))) << k;  // single rounding
    std::vector<float> dl(n);
    ASSERT_EQ(olksFIRGetDlyLine64f_32f(b, dl.data()), 0);
    for (int k = 0; k < n; ++k) EXPECT_EQ(dl[k], x[len - 1 - k]);
    // A piece shorter than the taps: the history keeps the older inputs.
    float tiny[5] = {1, 2, 3, 4, 5};
    // The source is also the destination, and 5 samples are fewer than the 32 taps. The new line
    // must then be 5, 4, 3, 2, 1 followed by the 27 latest earlier inputs; taking the last n
    // inputs from the source alone would read before its start.
    ASSERT_EQ(olks::fir::fft_block<double>(reinterpret_cast<FirHeader*>(b), tiny, tiny, 5), 0);
    ASSERT_EQ(olksFIRGetDlyLine64f_32f(b, dl.data()), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(dl[k], 5.0f - k);
    for (int k = 5; k < n; ++k) EXPECT_EQ(dl[k], x[len - 1 - (k - 5)]);
    EXPECT_EQ(olksFIRFree64f_32f(a), 0);
    EXPECT_EQ(olksFIRFree64f_32f(b), 0);
  }
}

TEST(Fir64Sizes, ReportedBytes) {
  int z = 0;
  {
    // The real size contains 16 bytes per thread, so a fixed number can be expected only with a
    // fixed thread count.
    Threads pin(1);
    ASSERT_EQ(olksFIRGetStateSize_64f(1, &z), 0);
    EXPECT_EQ(z, 32975);
    ASSERT_EQ(olksFIRGetStateSize64f_32f(1, &z), 0);
    EXPECT_EQ(z, 32975);
    ASSERT_EQ(olksFIRGetStateSize_64fc(1, &z), 0);
    EXPECT_EQ(z, 65791);
  }
  for (int t : {2, 3, 8}) {
    Threads pin(t);
    for (int n : {1, 7, 100}) {
      // The masks round each area to a multiple of 16, and the final 15 is the room for aligning
      // the start. For n = 7 and t = 2 the areas are 208 and 64, and the total is 208 + 64 + 112 +
      // 32 + 32752 + 15 = 33183.
      const std::int64_t want = ((24 * n + 47) & ~15) + ((8 * n + 15) & ~15) + 112 + 16 * t + 32752 + 15;
      for (auto f : {olksFIRGetStateSize_64f, olksFIRGetStateSize64f_16s, olksFIRGetStateSize64f_32f, olksFIRGetStateSize64f_32s}) {
        ASSERT_EQ(f(n, &z), 0);
        EXPECT_EQ(z, want);
      }
      // Complex sizes have no term in t, so the same value is expected for each thread count. With
      // n = 1 the formula gives 16 + 112 + 112 + 65536 + 15 = 65791, the number checked above.
      const std::int64_t wc = 16 * n + ((48 * n + 79) & ~15) + 112 + 65536 + 15;
      for (auto f : {olksFIRGetStateSize_64fc, olksFIRGetStateSize64fc_16sc, olksFIRGetStateSize64fc_32fc, olksFIRGetStateSize64fc_32sc}) {
        ASSERT_EQ(f(n, &z), 0);
        EXPECT_EQ(z, wc);
      }
    }
  }
  // A marker that the refused calls must leave alone. Real taps take about 32 bytes each and
  // complex ones 64, so both of the large counts would need about 3.2e9 bytes.
  z = 7;
  EXPECT_EQ(olksFIRGetStateSize_64f(1, nullptr), -8);
  EXPECT_EQ(olksFIRGetStateSize_64f(0, &z), -26);
  EXPECT_EQ(olksFIRGetStateSize_64fc(0, &z), -26);
  EXPECT_EQ(olksFIRGetStateSize_64f(100000000, &z), -9);  // above 2^31 - 1 bytes
  EXPECT_EQ(olksFIRGetStateSize_64fc(50000000, &z), -9);
  EXPECT_EQ(z, 7);
}

// FFT thresholds and header words of InitAlloc states.
TEST(Fir64Header, FftThresholdsAndWords) {
  // Rows sit next to the thresholds: real taps get a transform at 32 and a longer one at 64,
  // complex taps at 16. The head values are n rounded up to a multiple of 4, plus 1 for real taps,
  // so 31 gives 33 and a complex 15 gives 16.
  struct Row { int n; bool real; int fft; int head; };
  for (const Row& r : {Row{31, true, -1, 33}, Row{32, true, 128, 33}, Row{63, true, 128, 65}, Row{64, true, 256, 65},
                       Row{15, false, -1, 16}, Row{16, false, 64, 16}, Row{1, true, -1, 5}, Row{1, false, -1, 4}}) {
    void* s = nullptr;
    if (r.real) {
      const auto h = rnd(r.n, 1);
      ASSERT_EQ(olksFIRInitAlloc_64f(reinterpret_cast<OlksFIRState_64f**>(&s), h.data(), r.n, nullptr), 0);
    } else {
      const auto h = crnd(r.n, 1);
      ASSERT_EQ(olksFIRInitAlloc64fc_32fc(reinterpret_cast<OlksFIRState_64fc**>(&s), h.data(), r.n, nullptr), 0);
    }
    const FirHeader* hd = hdr(s);
    EXPECT_EQ(hd->fftLen, r.fft) << r.n;
    EXPECT_EQ(hd->headLen, r.head) << r.n;
    // The plan pointer, the spectrum offset and the length must agree, since a state without a
    // transform has neither a plan nor a spectrum.
    EXPECT_EQ(hd->fftSpec != nullptr, r.fft > 0);
    EXPECT_EQ(hd->tapsSpectrum != 0, r.fft > 0);
    // States from InitAlloc are marked as owning their memory, which Init states are not; this is
    // how the release can tell them apart.
    EXPECT_EQ(hd->owned, 1);
    EXPECT_EQ(hd->tapsLen, r.n);
    EXPECT_EQ(hd->dlyLen, r.n);
    EXPECT_EQ(hd->tapsExp, 0u);
    EXPECT_EQ(hd->id, r.real ? olks::fir::kFI13 : olks::fir::kFI18);
    if (r.fft > 0 && !r.real) {
      EXPECT_EQ(hd->fftWorkSize % 16, 0);
    }
    if (r.real) EXPECT_EQ(olksFIRFree_64f(static_cast<OlksFIRState_64f*>(s)), 0);
    else EXPECT_EQ(olksFIRFree64fc_32fc(static_cast<OlksFIRState_64fc*>(s)), 0);
  }
}

// The three-tap example: delay line (a, b, c) reads back as (a, b, c) and the first output is
// t0*x0 + t1*a + t2*b.
TEST(Fir64Example, ThreeTaps) {
  // The taps and samples are sums of small powers of two, so every product and sum is exact and
  // equality is allowed. The outputs are 6.875, 9.625 and 5.125. The history entry 7.0 is stored
  // and read back but does not reach the first output.
  const double t[3] = {0.5, 0.25, 0.125}, dly[3] = {3.0, 5.0, 7.0};
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_64f(&s, t, 3, dly), 0);
  double got[3];
  ASSERT_EQ(olksFIRGetDlyLine_64f(s, got), 0);
  EXPECT_EQ(got[0], 3.0);
  EXPECT_EQ(got[1], 5.0);
  EXPECT_EQ(got[2], 7.0);
  const double x[2] = {11.0, 13.0};
  double y[2];
  ASSERT_EQ(olksFIR_64f(x, y, 2, s), 0);
  EXPECT_EQ(y[0], 0.5 * 11.0 + 0.25 * 3.0 + 0.125 * 5.0);
  EXPECT_EQ(y[1], 0.5 * 13.0 + 0.25 * 11.0 + 0.125 * 3.0);
  double one_y;
  ASSERT_EQ(olksFIROne_64f(1.0, &one_y, s), 0);
  EXPECT_EQ(one_y, 0.5 + 0.25 * 13.0 + 0.125 * 11.0);
  EXPECT_EQ(olksFIRFree_64f(s), 0);
  // N = 1: each output is taps[0]*x and the index stays 0.
  const double t1 = 3.0;
  ASSERT_EQ(olksFIRInitAlloc_64f(&s, &t1, 1, nullptr), 0);
  // With one tap the index has a single position, so every step wraps straight back to 0.
  for (double v : {1.0, -2.0, 0.5}) {
    ASSERT_EQ(olksFIROne_64f(v, &one_y, s), 0);
    EXPECT_EQ(one_y, 3.0 * v);
    EXPECT_EQ(hdr(s)->dlyIdx, 0);
  }
  EXPECT_EQ(olksFIRFree_64f(s), 0);
}

// Kinds: an "FI17" state to the double-data block form, an "FI14" state to the real release, a
// multi-rate kind to single samples -> -17; the delay-line functions accept the multi-rate kind.
TEST(Fir64Kinds, WrongKindsRefused) {
  const auto h = rnd(4, 1);
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_32f(&s, h.data(), 4, nullptr), 0);
  const double x[4] = {1, 2, 3, 4};
  double y[4] = {};
  // Pointers and length are valid, so the kind alone can cause the refusal.
  EXPECT_EQ(olksFIR_64f(x, y, 4, s), -17);
  EXPECT_EQ(olksFIR_64f_I(y, 4, s), -17);
  EXPECT_EQ(olksFIROne_64f(1.0, y, s), -17);
  EXPECT_EQ(olksFIRFree_64f(s), -17);
  EXPECT_EQ(y[0], 0.0);
  // The refused release above must not have touched the memory, since this matching one still has
  // to free it.
  EXPECT_EQ(olksFIRFree64f_32f(s), 0);
  const auto hc = crnd(4, 2);
  OlksFIRState_64fc* c = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_64fc(&c, hc.data(), 4, nullptr), 0);
  EXPECT_EQ(olksFIRFree_64f(reinterpret_cast<OlksFIRState_64f*>(c)), -17);
  EXPECT_EQ(olksFIRFree64fc_32fc(c), -17);
  EXPECT_EQ(olksFIRFree_64fc(c), 0);
  ASSERT_EQ(olksFIRInitAlloc_64f(&s, h.data(), 4, nullptr), 0);
  auto* hd = reinterpret_cast<FirHeader*>(s);
  // Changes the kind in place while the memory layout stays the same, so the delay line can still
  // be read. The real id has to return before the release, or the state would be refused and its
  // memory kept.
  hd->id = olks::fir::kFI15;
  double v = 0;
  EXPECT_EQ(olksFIROne_64f(1.0, &v, s), -17);
  double dl[4];
  EXPECT_EQ(olksFIRGetDlyLine_64f(s, dl), 0);
  hd->id = olks::fir::kFI13;
  EXPECT_EQ(olksFIRFree_64f(s), 0);
}

// Taps read back in the caller's order bit for bit after SetTaps; the history is kept.
TEST(Fir64Taps, SetAndGet) {
  // 5 taps give a direct state and 40 one with a transform, so the tap order is checked for both
  // layouts.
  for (int n : {5, 40}) {
    auto h = rnd(n, 3);
    h[0] = -0.0;
    OlksFIRState_64f* s = nullptr;
    const auto d = rnd(n, 4);
    ASSERT_EQ(olksFIRInitAlloc_64f(&s, h.data(), n, d.data()), 0);
    const auto h2 = rnd(n, 5);
    ASSERT_EQ(olksFIRSetTaps_64f(h2.data(), s), 0);
    std::vector<double> got(n);
    ASSERT_EQ(olksFIRGetTaps_64f(s, got.data()), 0);
    EXPECT_TRUE(same_bits(got, h2));
    // The buffer is used again for the history, which must still be the line given at
    // construction: new taps do not restart the filter.
    ASSERT_EQ(olksFIRGetDlyLine_64f(s, got.data()), 0);
    EXPECT_TRUE(same_bits(got, d));
    EXPECT_EQ(olksFIRSetTaps64f_32f(h2.data(), s), -17);
    EXPECT_EQ(olksFIRGetTaps64f_32f(s, got.data()), -17);
    EXPECT_EQ(olksFIRFree_64f(s), 0);
  }
  const auto hc = crnd(20, 6);
  OlksFIRState_64fc* c = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64fc_32fc(&c, hc.data(), 20, nullptr), 0);
  std::vector<Olk64fc> got(20);
  ASSERT_EQ(olksFIRSetTaps64fc_32fc(hc.data(), c), 0);
  ASSERT_EQ(olksFIRGetTaps64fc_32fc(c, got.data()), 0);
  EXPECT_TRUE(same_bits(got, hc));
  EXPECT_EQ(olksFIRFree64fc_32fc(c), 0);
}

// Rounding rows of single-precision data: overflow and NaN, real (+-FLT_MAX, NaN -> -FLT_MAX) against
// complex (+-inf, NaN kept).
TEST(Fir64Rounding, OverflowAndNanRealVersusComplex) {
  // 1e30 * 1e10 = 1e40 is far above FLT_MAX, about 3.4e38, but well inside double, so the overflow
  // arises in the final rounding and not in the sum. With one tap the NaN cannot spread to the
  // next output.
  const double t = 1e10;
  const float x[4] = {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(), 2.0f};
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_32f(&s, &t, 1, nullptr), 0);
  float y[4];
  ASSERT_EQ(olksFIR64f_32f(x, y, 4, s), 0);
  EXPECT_EQ(y[0], FLT_MAX);
  EXPECT_EQ(y[1], -FLT_MAX);
  EXPECT_EQ(y[2], -FLT_MAX);
  EXPECT_EQ(y[3], 2e10f);
  EXPECT_EQ(olksFIRFree64f_32f(s), 0);
  // The same scale as a complex tap with zero imaginary part, so differences from the real case
  // come from the rounding rule alone.
  const Olk64fc tc{1e10, 0.0};
  OlksFIRState_64fc* c = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64fc_32fc(&c, &tc, 1, nullptr), 0);
  const Olk32fc xc[3] = {{1e30f, -1e30f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {2.0f, 0.0f}};
  Olk32fc yc[3];
  ASSERT_EQ(olksFIR64fc_32fc(xc, yc, 3, c), 0);
  EXPECT_EQ(yc[0].re, std::numeric_limits<float>::infinity());
  EXPECT_EQ(yc[0].im, -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(yc[1].re));
  EXPECT_EQ(yc[2].re, 2e10f);
  Olk32fc o;
  ASSERT_EQ(olksFIROne64fc_32fc(Olk32fc{1e30f, 0.0f}, &o, c), 0);
  EXPECT_EQ(o.re, std::numeric_limits<float>::infinity());
  EXPECT_EQ(olksFIRFree64fc_32fc(c), 0);
}

// Single-precision delay lines of finite values round-trip bit for bit.
TEST(Fir64Delay, SinglePrecisionRoundTrip) {
  // Includes a subnormal, the largest float, negative zero and the smallest normal value. Each
  // widens to double exactly, so a change in the bits would mean flushing or clamping on the way
  // in or out.
  std::vector<float> d = {1e-40f, -3.5f, FLT_MAX, -0.0f, 1.17549435e-38f, 123456.789f};
  const auto h = rnd(6, 1);
  OlksFIRState_64f* s = nullptr;
  ASSERT_EQ(olksFIRInitAlloc64f_32f(&s, h.data(), 6, d.data()), 0);
  std::vector<float> got(6);
  ASSERT_EQ(olksFIRGetDlyLine64f_32f(s, got.data()), 0);
  EXPECT_TRUE(same_bits(got, d));
  // The line is written a second time through the setter, so that construction and SetDlyLine are
  // both covered.
  ASSERT_EQ(olksFIRSetDlyLine64f_32f(s, d.data()), 0);
  ASSERT_EQ(olksFIRGetDlyLine64f_32f(s, got.data()), 0);
  EXPECT_TRUE(same_bits(got, d));
  EXPECT_EQ(olksFIRFree64f_32f(s), 0);
}

}  // namespace
