// LMS states and one-sample direct forms: check orders with nothing changed, allocation failure and size
// limits, round trips of taps and delay lines, the closed forms of L = 1 and mu = 0, block splits, the
// 16-bit clamp, bit-exact agreement with the float model in its summation order, closeness to a double
// LMS, both paths of each kernel, and the one-sample forms against the block form.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "adaptive/lms_kernels.hpp"
#include "adaptive/lms_state.hpp"
#include "adaptive/lms_model.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using lms::Model;
using lms::Order;

// The seed fixes the whole sequence, so a failing length can be rerun with the same data. Values
// lie from -range up to, but not including, range.
std::vector<float> rnd(std::size_t n, std::uint64_t seed, float range = 1.0f) {
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<float> u(-range, range);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}
// The closed range reaches both ends. The default of 3000 keeps short sums well inside 16 bits for
// taps of modest size, so tests that are not about clamping mostly stay clear of it.
std::vector<Olk16s> rnd16(std::size_t n, std::uint64_t seed, int range = 3000) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> u(-range, range);
  std::vector<Olk16s> v(n);
  for (auto& x : v) x = static_cast<Olk16s>(u(g));
  return v;
}
// Unrolls a ring whose oldest sample sits at index p into the oldest-first history that Model
// takes. With d = {a, b, c} and p = 1 the result is {b, c, a}. It returns float for both sample
// kinds because the model computes in float.
template <class X>
std::vector<float> rotated(const std::vector<X>& d, int p) {
  std::vector<float> h;
  for (std::size_t i = 0; i < d.size(); ++i) h.push_back(static_cast<float>(d[(i + p) % d.size()]));
  return h;
}

// The two kinds behind one interface for the table-driven tests.
struct Kind32f {
  using T = Olk32f;
  using State = OlksFIRLMSState_32f;
  // Read at compile time by the shared tests to pick the step size, the tolerance, the model's
  // clamp and the kind passed to the allocator.
  static constexpr bool kInt16 = false;
  static OlkStatus init(State** pp, const float* t, int l, const T* d, int i) { return olksFIRLMSInitAlloc_32f(pp, t, l, d, i); }
  static OlkStatus filter(const T* s, const T* r, T* d, int n, float mu, State* st) { return olksFIRLMS_32f(s, r, d, n, mu, st); }
  static OlkStatus taps(const State* st, float* t) { return olksFIRLMSGetTaps_32f(st, t); }
  static OlkStatus set_line(State* st, const T* d, int i) { return olksFIRLMSSetDlyLine_32f(st, d, i); }
  static OlkStatus get_line(const State* st, T* d, int* i) { return olksFIRLMSGetDlyLine_32f(st, d, i); }
  static OlkStatus release(State* st) { return olksFIRLMSFree_32f(st); }
  static std::vector<T> data(std::size_t n, std::uint64_t seed) { return rnd(n, seed); }
};
struct Kind16s {
  using T = Olk16s;
  using State = OlksFIRLMSState32f_16s;
  static constexpr bool kInt16 = true;
  static OlkStatus init(State** pp, const float* t, int l, const T* d, int i) { return olksFIRLMSInitAlloc32f_16s(pp, t, l, d, i); }
  static OlkStatus filter(const T* s, const T* r, T* d, int n, float mu, State* st) { return olksFIRLMS32f_16s(s, r, d, n, mu, st); }
  static OlkStatus taps(const State* st, float* t) { return olksFIRLMSGetTaps32f_16s(st, t); }
  static OlkStatus set_line(State* st, const T* d, int i) { return olksFIRLMSSetDlyLine32f_16s(st, d, i); }
  static OlkStatus get_line(const State* st, T* d, int* i) { return olksFIRLMSGetDlyLine32f_16s(st, d, i); }
  static OlkStatus release(State* st) { return olksFIRLMSFree32f_16s(st); }
  static std::vector<T> data(std::size_t n, std::uint64_t seed) { return rnd16(n, seed); }
};

// Copies everything the getters expose of a state: taps, delay line and index. Two snapshots can
// then show that a call changed nothing, or that two call sequences ended alike. The length l must
// be that of the state, since the getters write into buffers of that size.
template <class K>
struct Snapshot {
  std::vector<float> taps;
  std::vector<typename K::T> line;
  int index = -1;
  Snapshot(const typename K::State* st, int l) : taps(l), line(l) {
    EXPECT_EQ(K::taps(st, taps.data()), 0);
    EXPECT_EQ(K::get_line(st, line.data(), &index), 0);
  }
  // Taps are compared by their bytes, so 0 and -0 differ and a NaN equals itself when its bits
  // agree. The byte count comes from the left side, so both snapshots must have the same length.
  bool operator==(const Snapshot& o) const {
    return std::memcmp(taps.data(), o.taps.data(), taps.size() * 4) == 0 && line == o.line && index == o.index;
  }
};

template <class K>
class LmsKinds : public ::testing::Test {};
using Kinds = ::testing::Types<Kind32f, Kind16s>;
TYPED_TEST_SUITE(LmsKinds, Kinds);

// A policy whose allocations all fail.
struct NoMemory {
  // Takes the place of the normal allocator as a template argument, which reaches the
  // out-of-memory branch without exhausting memory. Release has nothing to do because no block was
  // ever handed out.
  static void* take_8s(int) noexcept { return nullptr; }
  static void release(void*) noexcept {}
};

TYPED_TEST(LmsKinds, CreationChecks) {
  using K = TypeParam;
  // An address that is not null and is never followed. If a failing creation wrote null or a
  // partial state to the caller's pointer, the comparisons with the sentinel below would show it.
  typename K::State* sentinel = reinterpret_cast<typename K::State*>(this);
  typename K::State* st = sentinel;
  const std::vector<float> t{1, 2, 3};
  // Each call breaks several rules at once to pin the order of the checks: the null pointer wins
  // over length 0 and index 9, and on the next line the length wins over the index.
  EXPECT_EQ(K::init(nullptr, t.data(), 0, nullptr, 9), olkStatusNullPointer);
  EXPECT_EQ(K::init(&st, t.data(), 0, nullptr, 9), olkStatusBadDataSize);
  EXPECT_EQ(K::init(&st, t.data(), -5, nullptr, 0), olkStatusBadDataSize);
  // Valid indices run from 0 to L - 1, so 3 is the first one refused for three taps, and 2 is
  // accepted further down.
  EXPECT_EQ(K::init(&st, t.data(), 3, nullptr, 3), olkStatusBadDelayLineIndex);
  EXPECT_EQ(K::init(&st, t.data(), 3, nullptr, -1), olkStatusBadDelayLineIndex);
  // About 12 bytes per tap: beyond a 32-bit block size it is a memory shortage, not a wrapped size.
  EXPECT_EQ(K::init(&st, nullptr, 1 << 28, nullptr, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(K::init(&st, nullptr, INT32_MAX, nullptr, 0), olkStatusNotEnoughMemory);
  void* raw = sentinel;
  EXPECT_EQ((adaptive::lms_init_alloc<NoMemory>(&raw, t.data(), 3, static_cast<const typename K::T*>(nullptr), 0,
                                                 K::kInt16 ? adaptive::kLms16s : adaptive::kLms32f)),
            olkStatusNotEnoughMemory);
  EXPECT_EQ(raw, static_cast<void*>(sentinel));
  EXPECT_EQ(st, sentinel);
  ASSERT_EQ(K::init(&st, t.data(), 3, nullptr, 2), olkStatusNoError);
  Snapshot<K> s(st, 3);
  EXPECT_EQ(s.taps, t);
  EXPECT_EQ(s.index, 2);
  // A null delay line stands for L zero samples, yet the index passed with it is still stored.
  EXPECT_EQ(s.line, std::vector<typename K::T>(3));
  EXPECT_EQ(K::release(st), 0);
}

TYPED_TEST(LmsKinds, CallChecksChangeNothing) {
  using K = TypeParam;
  using T = typename K::T;
  typename K::State* st = nullptr;
  const auto d0 = K::data(4, 3);
  // The temporary holding the taps is destroyed at the end of this statement, so the snapshots
  // below read what the state holds for itself and not the caller's buffer.
  ASSERT_EQ(K::init(&st, rnd(4, 1).data(), 4, d0.data(), 1), 0);
  const Snapshot<K> before(st, 4);
  // The output is filled with 7 beforehand so that a refused call that still wrote a sample would
  // be noticed at the end.
  std::vector<T> x = K::data(5, 4), r = K::data(5, 5), out(5, T{7});
  // The length is 0 here as well, which shows that pointers are checked before the length.
  EXPECT_EQ(K::filter(nullptr, r.data(), out.data(), 0, 0.1f, st), olkStatusNullPointer);
  EXPECT_EQ(K::filter(x.data(), nullptr, out.data(), 5, 0.1f, st), olkStatusNullPointer);
  EXPECT_EQ(K::filter(x.data(), r.data(), nullptr, 5, 0.1f, st), olkStatusNullPointer);
  EXPECT_EQ(K::filter(x.data(), r.data(), out.data(), 5, 0.1f, nullptr), olkStatusNullPointer);
  EXPECT_EQ(K::filter(x.data(), r.data(), out.data(), 0, 0.1f, st), olkStatusBadDataSize);
  EXPECT_EQ(K::filter(x.data(), r.data(), out.data(), -1, 0.1f, st), olkStatusBadDataSize);
  EXPECT_EQ(K::set_line(st, d0.data(), 4), olkStatusBadDelayLineIndex);
  EXPECT_EQ(K::set_line(st, d0.data(), -1), olkStatusBadDelayLineIndex);
  // Index 9 is also out of range for four taps, so a null state has to be reported before the
  // index is looked at.
  EXPECT_EQ(K::set_line(nullptr, d0.data(), 9), olkStatusNullPointer);
  std::vector<float> t(4);
  std::vector<T> l(4);
  int idx = 0;
  EXPECT_EQ(K::taps(st, nullptr), olkStatusNullPointer);
  EXPECT_EQ(K::taps(nullptr, t.data()), olkStatusNullPointer);
  EXPECT_EQ(K::get_line(st, l.data(), nullptr), olkStatusNullPointer);
  EXPECT_EQ(K::get_line(st, nullptr, &idx), olkStatusNullPointer);
  EXPECT_EQ(K::get_line(nullptr, l.data(), &idx), olkStatusNullPointer);
  EXPECT_EQ(out, std::vector<T>(5, T{7}));
  // Covers the rejected setter calls too: a bad index must be found before any part of the line is
  // overwritten.
  EXPECT_TRUE(before == Snapshot<K>(st, 4));
  EXPECT_EQ(K::release(st), 0);
}

TEST(LmsChecks, KindsAndFree) {
  OlksFIRLMSState_32f* a = nullptr;
  OlksFIRLMSState32f_16s* b = nullptr;
  ASSERT_EQ(olksFIRLMSInitAlloc_32f(&a, nullptr, 4, nullptr, 0), 0);
  ASSERT_EQ(olksFIRLMSInitAlloc32f_16s(&b, nullptr, 4, nullptr, 0), 0);
  // The casts present each state under the other kind's type. The calls below must therefore tell
  // the kinds apart from the contents of the object, since the static type is now wrong on
  // purpose.
  auto* a16 = reinterpret_cast<OlksFIRLMSState32f_16s*>(a);
  auto* b32 = reinterpret_cast<OlksFIRLMSState_32f*>(b);
  std::vector<float> f(8), t(4);
  std::vector<Olk16s> s(8);
  int i = 0;
  EXPECT_EQ(olksFIRLMS_32f(f.data(), f.data(), f.data(), 0, 0.1f, b32), olkStatusBadDataSize);  // length first
  EXPECT_EQ(olksFIRLMS_32f(f.data(), f.data(), f.data(), 8, 0.1f, b32), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMS32f_16s(s.data(), s.data(), s.data(), 8, 0.1f, a16), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSGetTaps_32f(b32, t.data()), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSGetTaps32f_16s(a16, t.data()), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSSetDlyLine_32f(b32, nullptr, 99), olkStatusContextMismatch);  // kind before index
  EXPECT_EQ(olksFIRLMSSetDlyLine32f_16s(a16, nullptr, 0), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSGetDlyLine_32f(b32, f.data(), &i), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSGetDlyLine32f_16s(a16, s.data(), &i), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRLMSFree_32f(nullptr), 0);
  EXPECT_EQ(olksFIRLMSFree32f_16s(nullptr), 0);
  // Any other object is refused rather than released.
  auto* other = olksMalloc_8s(64);
  // Gives the block a known content that does not mark it as either kind of state, instead of
  // leaving whatever the allocator returned.
  std::memset(other, 0x11, 64);
  EXPECT_EQ(olksFIRLMSFree_32f(reinterpret_cast<OlksFIRLMSState_32f*>(other)), olkStatusContextMismatch);
  olksFree(other);
  // Either name releases either kind.
  EXPECT_EQ(olksFIRLMSFree_32f(b32), 0);
  EXPECT_EQ(olksFIRLMSFree32f_16s(a16), 0);
}

// Filtering 10 samples in one call equals 3 + 7, and the model, for every L; taps, line and index too.
TYPED_TEST(LmsKinds, SplitsAndModel) {
  using K = TypeParam;
  using T = typename K::T;
  MxcsrGuard fp;
  // The lengths cover the double-precision path of the model (L up to 3), exact multiples of 4,
  // and every remainder of 1 to 3 after the groups of four.
  for (int l : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 31, 64, 65}) {
    const auto taps = rnd(l, 10 + l, 0.5f);
    const auto line = K::data(l, 20 + l);
    const auto x = K::data(40, 30 + l), r = K::data(40, 40 + l);
    // Starting in the middle of the ring makes the write position wrap during the run and proves
    // that the index given at creation is honoured. For L = 1 it is 0, the one valid value.
    const int p = l / 2;
    // The step must shrink with the signal power. Samples up to 3000 have a mean square near
    // 3,000,000, so 2 mu L times that is about 0.39 for L = 65 and mu = 1e-9. With 0.01 the
    // recursion would blow up. Float samples have a mean square near 1/3, and 0.01 gives about
    // 0.43.
    const float mu = K::kInt16 ? 1e-9f : 0.01f;
    typename K::State *one = nullptr, *two = nullptr;
    ASSERT_EQ(K::init(&one, taps.data(), l, line.data(), p), 0);
    ASSERT_EQ(K::init(&two, taps.data(), l, line.data(), p), 0);
    std::vector<T> y1(40), y2(40);
    ASSERT_EQ(K::filter(x.data(), r.data(), y1.data(), 10, mu, one), 0);
    ASSERT_EQ(K::filter(x.data(), r.data(), y2.data(), 3, mu, two), 0);
    ASSERT_EQ(K::filter(x.data() + 3, r.data() + 3, y2.data() + 3, 7, mu, two), 0);
    // Both states continue for 30 more samples, so anything the split at 3 left wrong in taps,
    // line or index has time to show in the outputs.
    ASSERT_EQ(K::filter(x.data() + 10, r.data() + 10, y1.data() + 10, 30, mu, one), 0);
    ASSERT_EQ(K::filter(x.data() + 10, r.data() + 10, y2.data() + 10, 30, mu, two), 0);
    EXPECT_TRUE(vectors_match(y1, y2)) << l;
    EXPECT_TRUE(Snapshot<K>(one, l) == Snapshot<K>(two, l)) << l;

    // The model wants its history oldest first, while the library takes the ring as stored plus
    // the index of its oldest sample, hence the rotation. The taps go to both in the caller's
    // order.
    Model m(taps, rotated(line, p), K::kInt16);
    std::vector<T> want(40);
    for (int i = 0; i < 40; ++i) {
      const float y = m.step(static_cast<float>(x[i]), static_cast<float>(r[i]), mu);
      // The model has already clamped y to the 16-bit range, so the conversion cannot overflow. It
      // rounds in the current MXCSR mode, as the filter is expected to.
      if constexpr (K::kInt16) want[i] = lms::round16(y);
      else want[i] = y;
    }
    EXPECT_TRUE(vectors_match(want, y1)) << "L=" << l;
    const Snapshot<K> s(one, l);
    EXPECT_TRUE(vectors_match(m.h, s.taps)) << "L=" << l;
    // The index moves by one per sample and wraps at L. For L = 7 it starts at 3 and ends at 43 %
    // 7 = 1.
    EXPECT_EQ(s.index, static_cast<int>((p + 40) % l));
    // Reading L entries from the returned index, with wrap, must give the history from oldest to
    // newest. This ties the index to the contents, which comparing either alone would not do.
    for (int k = 0; k < l; ++k) EXPECT_EQ(static_cast<float>(s.line[(s.index + k) % l]), m.hist[k]) << l << " " << k;
    EXPECT_EQ(K::release(one), 0);
    EXPECT_EQ(K::release(two), 0);
  }
}

// Each sample is read before its output is written: the output may overwrite the source.
TYPED_TEST(LmsKinds, OutputOverSource) {
  using K = TypeParam;
  using T = typename K::T;
  const auto taps = rnd(6, 3, 0.5f);
  const auto x = K::data(30, 4), r = K::data(30, 5);
  typename K::State *a = nullptr, *b = nullptr;
  ASSERT_EQ(K::init(&a, taps.data(), 6, nullptr, 0), 0);
  ASSERT_EQ(K::init(&b, taps.data(), 6, nullptr, 0), 0);
  // io starts as a copy of the source and is then passed as both source and output. The first
  // state filters into a separate buffer and supplies the expected values.
  std::vector<T> y(30), io = x;
  ASSERT_EQ(K::filter(x.data(), r.data(), y.data(), 30, 1e-6f, a), 0);
  ASSERT_EQ(K::filter(io.data(), r.data(), io.data(), 30, 1e-6f, b), 0);
  EXPECT_TRUE(vectors_match(y, io));
  EXPECT_EQ(K::release(a), 0);
  EXPECT_EQ(K::release(b), 0);
}

TYPED_TEST(LmsKinds, LineRoundTrip) {
  using K = TypeParam;
  using T = typename K::T;
  typename K::State* st = nullptr;
  ASSERT_EQ(K::init(&st, nullptr, 6, nullptr, 0), 0);
  const auto d = K::data(6, 8);
  // The line comes back in the order it was given, not rotated so that the oldest sample is first.
  // The index alone tells where the window starts.
  ASSERT_EQ(K::set_line(st, d.data(), 4), 0);
  std::vector<T> back(6);
  int idx = -1;
  ASSERT_EQ(K::get_line(st, back.data(), &idx), 0);
  EXPECT_EQ(back, d);
  EXPECT_EQ(idx, 4);
  // A null line clears the samples but still sets the index. The non-zero data stored just before
  // makes the clearing visible.
  ASSERT_EQ(K::set_line(st, nullptr, 5), 0);
  ASSERT_EQ(K::get_line(st, back.data(), &idx), 0);
  EXPECT_EQ(back, std::vector<T>(6));
  EXPECT_EQ(idx, 5);
  EXPECT_EQ(K::release(st), 0);
}

TYPED_TEST(LmsKinds, ZeroStepIsFixedFir) {
  using K = TypeParam;
  using T = typename K::T;
  const int l = 5;
  const std::vector<float> taps{0.5f, -0.25f, 0.125f, 1.0f, 2.0f};
  typename K::State* st = nullptr;
  ASSERT_EQ(K::init(&st, taps.data(), l, nullptr, 0), 0);
  const auto x = K::data(20, 3);
  std::vector<T> y(20);
  // The source doubles as the reference. With mu = 0 the error is multiplied by zero, so its size
  // does not matter and the taps must come back exactly as given.
  ASSERT_EQ(K::filter(x.data(), x.data(), y.data(), 20, 0.0f, st), 0);
  for (int n = 0; n < 20; ++n) {
    double want = 0;
    // The line starts as zeros, so terms with j > n drop out: y(0) = 0.5 x(0) and y(1) = 0.5 x(1)
    // - 0.25 x(0). The tap magnitudes add up to 3.875, so samples up to 3000 stay below 11625 and
    // the 16-bit kind never clamps here.
    for (int j = 0; j < l && j <= n; ++j) want += taps[j] * static_cast<double>(x[n - j]);
    // single-precision sums (bits: the model test) against the double sum; 16-bit outputs are rounded
    EXPECT_NEAR(static_cast<double>(y[n]), want, K::kInt16 ? 0.5 : 1e-6) << n;
  }
  std::vector<float> back(l);
  ASSERT_EQ(K::taps(st, back.data()), 0);
  EXPECT_EQ(back, taps);
  EXPECT_EQ(K::release(st), 0);
}

// L = 1: h <- h + 2 mu (r - h x) x, the double-intermediate path of single-precision data.
TEST(LmsValues, SingleTapClosedForm) {
  OlksFIRLMSState_32f* st = nullptr;
  const float h0 = 0.75f;
  ASSERT_EQ(olksFIRLMSInitAlloc_32f(&st, &h0, 1, nullptr, 0), 0);
  const auto x = rnd(12, 4), r = rnd(12, 5);
  std::vector<float> y(12);
  const float mu = 0.125f;
  ASSERT_EQ(olksFIRLMS_32f(x.data(), r.data(), y.data(), 12, mu, st), 0);
  float h = h0;
  for (int n = 0; n < 12; ++n) {
    const double yd = static_cast<double>(h) * x[n];
    EXPECT_EQ(y[n], static_cast<float>(yd)) << n;
    // The error uses the unrounded double yd, not the float that was written out, and the tap is
    // rounded to float once per sample. Using y[n] here would give different last bits.
    h = static_cast<float>(h + x[n] * (2.0 * (r[n] - yd) * mu));
  }
  float back;
  ASSERT_EQ(olksFIRLMSGetTaps_32f(st, &back), 0);
  EXPECT_EQ(back, h);
  EXPECT_EQ(olksFIRLMSFree_32f(st), 0);
}

// Null taps and line: outputs start at 0 and the first update is 2 mu r(0) x(0 - j).
TEST(LmsValues, NullTapsAndLine) {
  OlksFIRLMSState_32f* st = nullptr;
  ASSERT_EQ(olksFIRLMSInitAlloc_32f(&st, nullptr, 4, nullptr, 0), 0);
  const float x = 0.5f, r = 0.25f, mu = 0.5f;
  // Starts at 1 so that an output of 0 proves the sample was written.
  float y = 1;
  ASSERT_EQ(olksFIRLMS_32f(&x, &r, &y, 1, mu, st), 0);
  EXPECT_EQ(y, 0.0f);
  std::vector<float> t(4);
  ASSERT_EQ(olksFIRLMSGetTaps_32f(st, t.data()), 0);
  // With e = 0.25 the step is 2 * 0.5 * 0.25 = 0.25, and h(0) becomes 0.25 * 0.5 = 0.125. The
  // other taps meet zero samples and stay 0. All factors are powers of two, so exact equality is
  // fair.
  EXPECT_EQ(t, (std::vector<float>{2 * mu * r * x, 0, 0, 0}));
  EXPECT_EQ(olksFIRLMSFree_32f(st), 0);
}

// 16-bit outputs saturate; the error is taken from the clamped y (y = 40000, r = 32767: e = 0).
TEST(LmsValues, Int16Clamp) {
  OlksFIRLMSState32f_16s* st = nullptr;
  const float taps[] = {2.0f};
  ASSERT_EQ(olksFIRLMSInitAlloc32f_16s(&st, taps, 1, nullptr, 0), 0);
  // With the tap at 2 the first two outputs are 40000 and -40000, which clamp to exactly their
  // references. An error taken before the clamp would be 32767 - 40000 = -7233, and the first
  // update would move the tap by about -289000.
  const Olk16s x[] = {20000, -20000, 20000}, r[] = {32767, -32768, 0};
  Olk16s y[3];
  ASSERT_EQ(olksFIRLMS32f_16s(x, r, y, 2, 0.001f, st), 0);
  EXPECT_EQ(y[0], 32767);
  EXPECT_EQ(y[1], -32768);
  float back;
  ASSERT_EQ(olksFIRLMSGetTaps32f_16s(st, &back), 0);
  EXPECT_EQ(back, 2.0f);  // both errors were 0
  // Ordered comparisons with NaN are false, so the result depends on how the clamp is arranged.
  // This pins it to the lower bound, as in the model.
  const float nan_tap = NAN;
  OlksFIRLMSState32f_16s* sn = nullptr;
  ASSERT_EQ(olksFIRLMSInitAlloc32f_16s(&sn, &nan_tap, 1, nullptr, 0), 0);
  ASSERT_EQ(olksFIRLMS32f_16s(x, r, y, 1, 0.0f, sn), 0);
  EXPECT_EQ(y[0], -32768);
  // Rounding in the caller's mode: y = 2.5 * 3 = 7.5.
  const float t25 = 2.5f;
  OlksFIRLMSState32f_16s* sr = nullptr;
  ASSERT_EQ(olksFIRLMSInitAlloc32f_16s(&sr, &t25, 1, nullptr, 0), 0);
  const Olk16s three = 3;
  // 7.5 is a tie: round to nearest even gives 8, and truncation gives 7. The zero step leaves the
  // tap at 2.5, so the second call on the same state computes the same 7.5.
  ASSERT_EQ(olksFIRLMS32f_16s(&three, &three, y, 1, 0.0f, sr), 0);
  EXPECT_EQ(y[0], 8);
  with_mxcsr(kMxcsrTowardZero, [&] { ASSERT_EQ(olksFIRLMS32f_16s(&three, &three, y, 1, 0.0f, sr), 0); });
  EXPECT_EQ(y[0], 7);
  EXPECT_EQ(olksFIRLMSFree32f_16s(st), 0);
  EXPECT_EQ(olksFIRLMSFree32f_16s(sn), 0);
  EXPECT_EQ(olksFIRLMSFree32f_16s(sr), 0);
}

// A system-identification run against the same recursion in double: the single-precision filter stays
// within 1e-5 of it (measured worst case below 1e-6 on these signals).
TEST(LmsValues, CloseToDoubleLms) {
  // One length for each way of summing in the model: 3 uses double intermediates, 16 has groups of
  // four alone, and 33 leaves one tap over.
  for (int l : {3, 16, 33}) {
    const int n = 4000;
    const auto x = rnd(n, 50 + l);
    // The reference signal is the noiseless output of this fixed filter. The LMS filter starts
    // from zero taps, so the run covers the large early errors as well as the small ones near
    // convergence.
    const auto plant = rnd(l, 60 + l, 0.5f);
    std::vector<float> r(n);
    for (int i = 0; i < n; ++i) {
      double s = 0;
      for (int j = 0; j < l && j <= i; ++j) s += plant[j] * static_cast<double>(x[i - j]);
      r[i] = static_cast<float>(s);
    }
    OlksFIRLMSState_32f* st = nullptr;
    ASSERT_EQ(olksFIRLMSInitAlloc_32f(&st, nullptr, l, nullptr, 0), 0);
    std::vector<float> y(n);
    const float mu = 0.01f;
    ASSERT_EQ(olksFIRLMS_32f(x.data(), r.data(), y.data(), n, mu, st), 0);
    std::vector<double> h(l, 0.0), hist(l, 0.0);
    double worst = 0;
    for (int i = 0; i < n; ++i) {
      // This history is newest first, the opposite of Model, so hist[j] pairs directly with h[j]
      // in the caller's order. Inserting before popping keeps the length at L.
      hist.insert(hist.begin(), x[i]);
      hist.pop_back();
      double yd = 0;
      for (int j = 0; j < l; ++j) yd += h[j] * hist[j];
      const double e = r[i] - yd;
      // mu is the same float promoted to double, so both recursions use an identical step and the
      // difference comes from rounding in the sums and updates.
      for (int j = 0; j < l; ++j) h[j] += 2.0 * mu * e * hist[j];
      worst = std::max(worst, std::fabs(yd - y[i]));
    }
    EXPECT_LT(worst, 1e-5) << l;
    EXPECT_EQ(olksFIRLMSFree_32f(st), 0);
  }
}

// ---- both paths of each kernel -------------------------------------------------------------------------------

TEST(LmsPaths, BlockKernels) {
  // The lengths sit just below, at and just above 4, 8, 16 and 64, where a vector loop hands over
  // to its remainder. Naming the path as a template argument runs both, whichever one the public
  // functions would take.
  for (std::int64_t l : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 63, 64, 65, 257}) {
    const auto x = rnd(50, 70 + l), r = rnd(50, 80 + l), t0 = rnd(l, 90 + l, 0.3f);
    const auto x16 = rnd16(50, 71 + l), r16 = rnd16(50, 81 + l);
    // The kernels take a line of 2 L entries. A constant fill makes both halves agree from the
    // start, and each path gets its own copy of taps and line because both are modified.
    std::vector<float> ts = t0, tv = t0, ls(2 * l, 0.25f), lv = ls, ys(50), yv(50);
    const auto ps = adaptive::ownsFIRLMS_32f<Path::Scalar>(x.data(), r.data(), ys.data(), 50, 0.02f, ts.data(), ls.data(), l, 0);
    const auto pv = adaptive::ownsFIRLMS_32f<Path::Simd>(x.data(), r.data(), yv.data(), 50, 0.02f, tv.data(), lv.data(), l, 0);
    // The return value has to agree as well as the buffers, since both paths start from position
    // 0.
    EXPECT_EQ(ps, pv);
    EXPECT_TRUE(vectors_match(ys, yv) && vectors_match(ts, tv) && vectors_match(ls, lv)) << l;
    // The 16-bit block kernel keeps its delay line in float, unlike the one-sample kernel below,
    // whose line holds 16-bit samples.
    std::vector<float> t16s = t0, t16v = t0, l16s(2 * l, 0.0f), l16v = l16s;
    std::vector<Olk16s> y16s(50), y16v(50);
    adaptive::ownsFIRLMS32f_16s<Path::Scalar>(x16.data(), r16.data(), y16s.data(), 50, 1e-8f, t16s.data(), l16s.data(), l, 0);
    adaptive::ownsFIRLMS32f_16s<Path::Simd>(x16.data(), r16.data(), y16v.data(), 50, 1e-8f, t16v.data(), l16v.data(), l, 0);
    EXPECT_TRUE(vectors_match(y16s, y16v) && vectors_match(t16s, t16v)) << l;
  }
}

TEST(LmsPaths, OneSampleKernels) {
  for (std::int64_t l : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 33}) {
    const auto x = rnd(30, 170 + l), r = rnd(30, 180 + l), t0 = rnd(l, 190 + l, 0.3f);
    const auto x16 = rnd16(30, 171 + l), r16 = rnd16(30, 181 + l);
    std::vector<float> ts = t0, tv = t0, ls(2 * l, 0.5f), lv = ls, t16s = t0, t16v = t0;
    std::vector<Olk16s> l16s(2 * l, 7), l16v = l16s;
    // Each of the four runs owns an index, because the kernels advance it through the pointer.
    // Sharing one would make the paths write to different slots.
    std::int32_t is = 0, iv = 0, js = 0, jv = 0;
    for (int i = 0; i < 30; ++i) {
      const float ys = adaptive::ownsFIRLMSOne_32f<Path::Scalar>(x[i], r[i], ts.data(), l, 0.03f, ls.data(), &is);
      const float yv = adaptive::ownsFIRLMSOne_32f<Path::Simd>(x[i], r[i], tv.data(), l, 0.03f, lv.data(), &iv);
      // Stops at the first differing sample, since a wrong output also means a wrong error and
      // would spread through the taps into all later samples.
      ASSERT_TRUE(same_bits(ys, yv)) << l << " " << i;
      const Olk16s zs = adaptive::ownsFIRLMSOne32f_16s<Path::Scalar>(x16[i], r16[i], t16s.data(), l, 1e-8f, l16s.data(), &js);
      const Olk16s zv = adaptive::ownsFIRLMSOne32f_16s<Path::Simd>(x16[i], r16[i], t16v.data(), l, 1e-8f, l16v.data(), &jv);
      ASSERT_EQ(zs, zv) << l << " " << i;
    }
    EXPECT_TRUE(vectors_match(ts, tv) && vectors_match(t16s, t16v) && is == iv && js == jv) << l;
  }
}

// ---- one-sample direct forms ------------------------------------------------------------------------------------

TEST(LmsOne, Checks) {
  std::vector<float> t(4, 0.5f), line(8, 1.0f);
  std::vector<Olk16s> line16(8, 3);
  std::vector<Olk32s> tq(4, 1000);
  // One past the last valid index for four taps. The calls that expect a null pointer or bad size
  // carry this bad index too, which shows that those checks come before the index check.
  int idx = 4;
  float y = 9;
  Olk16s y16 = 9;
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, &y, nullptr, 4, 0.1f, line.data(), &idx), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, &y, t.data(), 4, 0.1f, nullptr, &idx), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, &y, t.data(), 4, 0.1f, line.data(), nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, nullptr, t.data(), 4, 0.1f, line.data(), &idx), olkStatusNullPointer);
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, &y, t.data(), 0, 0.1f, line.data(), &idx), olkStatusBadDataSize);
  EXPECT_EQ(olksFIRLMSOne_Direct_32f(1, 1, &y, t.data(), 4, 0.1f, line.data(), &idx), olkStatusBadDelayLineIndex);
  EXPECT_EQ(olksFIRLMSOne_Direct32f_16s(1, 1, &y16, t.data(), 4, 0.1f, line16.data(), &idx), olkStatusBadDelayLineIndex);
  EXPECT_EQ(olksFIRLMSOne_DirectQ15_16s(1, 1, &y16, tq.data(), 4, 100, line16.data(), &idx), olkStatusBadDelayLineIndex);
  EXPECT_EQ(olksFIRLMSOne_DirectQ15_16s(1, 1, &y16, tq.data(), -1, 100, line16.data(), &idx), olkStatusBadDataSize);
  EXPECT_EQ(olksFIRLMSOne_DirectQ15_16s(1, 1, nullptr, tq.data(), 4, 100, line16.data(), &idx), olkStatusNullPointer);
  idx = -1;
  EXPECT_EQ(olksFIRLMSOne_Direct32f_16s(1, 1, &y16, t.data(), 4, 0.1f, line16.data(), &idx), olkStatusBadDelayLineIndex);
  // None of the refused calls may have touched the index, the outputs, the taps or the line, all
  // of which belong to the caller in these forms.
  EXPECT_EQ(idx, -1);
  EXPECT_EQ(y, 9.0f);
  EXPECT_EQ(y16, 9);
  EXPECT_EQ(t, std::vector<float>(4, 0.5f));
  EXPECT_EQ(line, std::vector<float>(8, 1.0f));
  EXPECT_EQ(line16, std::vector<Olk16s>(8, 3));
  EXPECT_EQ(tq, std::vector<Olk32s>(4, 1000));
}

// n one-sample calls against one block call on the same samples: equal bits for L <= 3 and multiples of 4,
// and the model's one-sample order for every L (which differs from the block order in the last bits).
TEST(LmsOne, AgainstBlockAndModel) {
  for (int l : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 16, 30}) {
    const auto taps = rnd(l, 200 + l, 0.5f);  // caller's order
    const auto line0 = rnd(l, 300 + l);
    const auto x = rnd(25, 400 + l), r = rnd(25, 500 + l);
    // The oldest sample is in the last slot, so the index wraps to 0 right after the first sample.
    const int p = l - 1;
    OlksFIRLMSState_32f* st = nullptr;
    ASSERT_EQ(olksFIRLMSInitAlloc_32f(&st, taps.data(), l, line0.data(), p), 0);
    std::vector<float> yb(25);
    ASSERT_EQ(olksFIRLMS_32f(x.data(), r.data(), yb.data(), 25, 0.01f, st), 0);
    // The direct form works on the caller's own buffers: taps reversed, with h(L-1) first, and a
    // line of 2 L entries.
    std::vector<float> rev(taps.rbegin(), taps.rend()), line(2 * l);
    // Every sample is stored at k and k + L, so L consecutive entries from any index below L hold
    // the whole window without wrapping. Filling one half alone would leave part of the starting
    // window at zero.
    for (int k = 0; k < l; ++k) line[k] = line[k + l] = line0[k];
    int idx = p;
    Model m(taps, rotated(line0, p), false);
    std::vector<float> yo(25), want(25);
    for (int i = 0; i < 25; ++i) {
      ASSERT_EQ(olksFIRLMSOne_Direct_32f(x[i], r[i], &yo[i], rev.data(), l, 0.01f, line.data(), &idx), 0);
      want[i] = m.step(x[i], r[i], 0.01f, Order::One);
    }
    EXPECT_TRUE(vectors_match(want, yo)) << l;
    EXPECT_TRUE(vectors_match(std::vector<float>(m.h.rbegin(), m.h.rend()), rev)) << l;
    // These lengths have no remainder that is summed differently. For L = 6 the one-sample order
    // adds the last two products into lanes 0 and 1 before the lanes are combined, while the block
    // order adds them to the finished total, so rounding may differ.
    if (l <= 3 || l % 4 == 0) { EXPECT_TRUE(vectors_match(yb, yo)) << l; }
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(yb[i], yo[i], 1e-5) << l;
    EXPECT_EQ(olksFIRLMSFree_32f(st), 0);
  }
}

// Unlike the float kind, the 16-bit one-sample form must match the block form for every length
// here, including 6 and 9 with their remainders. The model likewise ignores Order::One for 16-bit
// data.
TEST(LmsOne, Int16AgainstBlock) {
  for (int l : {1, 3, 4, 6, 9, 16}) {
    const auto taps = rnd(l, 600 + l, 0.5f);
    const auto line0 = rnd16(l, 700 + l);
    const auto x = rnd16(25, 800 + l), r = rnd16(25, 900 + l);
    OlksFIRLMSState32f_16s* st = nullptr;
    ASSERT_EQ(olksFIRLMSInitAlloc32f_16s(&st, taps.data(), l, line0.data(), 0), 0);
    std::vector<Olk16s> yb(25), yo(25);
    ASSERT_EQ(olksFIRLMS32f_16s(x.data(), r.data(), yb.data(), 25, 1e-8f, st), 0);
    std::vector<float> rev(taps.rbegin(), taps.rend());
    std::vector<Olk16s> line(2 * l);
    for (int k = 0; k < l; ++k) line[k] = line[k + l] = line0[k];
    int idx = 0;
    for (int i = 0; i < 25; ++i)
      ASSERT_EQ(olksFIRLMSOne_Direct32f_16s(x[i], r[i], &yo[i], rev.data(), l, 1e-8f, line.data(), &idx), 0);
    EXPECT_EQ(yb, yo) << l;
    std::vector<float> tb(l);
    ASSERT_EQ(olksFIRLMSGetTaps32f_16s(st, tb.data()), 0);
    // The getter returns the caller's order, so the directly updated taps are reversed back before
    // comparing.
    EXPECT_TRUE(vectors_match(tb, std::vector<float>(rev.rbegin(), rev.rend()))) << l;
    EXPECT_EQ(olksFIRLMSFree32f_16s(st), 0);
  }
  // y = 40000 is written as 32767 and the error is refVal - 32767.
  float t = 2.0f;
  Olk16s line[2] = {0, 0}, y = 0;
  int idx = 0;
  // The reference equals the clamped output, so the error is 0 and the tap stays at 2. The sample
  // must still be stored in both halves of the line, and the index wraps from 0 to 0.
  ASSERT_EQ(olksFIRLMSOne_Direct32f_16s(20000, 32767, &y, &t, 1, 1e-3f, line, &idx), 0);
  EXPECT_EQ(y, 32767);
  EXPECT_EQ(t, 2.0f);
  EXPECT_EQ(idx, 0);
  EXPECT_EQ(line[0], 20000);
  EXPECT_EQ(line[1], 20000);
}

TEST(LmsOne, SingleTapLine) {
  float t = 0.5f, line[2] = {0, 0}, y = 0;
  int idx = 0;
  // With L = 1 the window is just the newest sample, so the output must use the value that arrived
  // in this call: 0.5, 1 and 1.5. Both slots are rewritten each time.
  for (float x : {1.0f, 2.0f, 3.0f}) {
    ASSERT_EQ(olksFIRLMSOne_Direct_32f(x, 0, &y, &t, 1, 0.0f, line, &idx), 0);
    EXPECT_EQ(line[0], x);
    EXPECT_EQ(line[1], x);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(y, 0.5f * x);
  }
}

// The normalised Q15 form against its steps in double.
TEST(LmsOne, Q15Model) {
  for (int l : {1, 2, 5, 8}) {
    std::vector<Olk32s> taps(l);
    // Gives fixed taps of mixed sign between -16000 and 15984, which is below one half in
    // magnitude at the Q15 scale. The first two are -16000 and 14704.
    for (int k = 0; k < l; ++k) taps[k] = (k * 7919 % 2000 - 1000) * 16;
    std::vector<Olk16s> line(2 * l, 0);
    auto mtaps = taps;
    std::vector<double> hist(l, 0.0);
    int idx = 0;
    const auto x = rnd16(30, 1000 + l, 20000), r = rnd16(30, 1100 + l, 20000);
    for (int i = 0; i < 30; ++i) {
      Olk16s y;
      ASSERT_EQ(olksFIRLMSOne_DirectQ15_16s(x[i], r[i], &y, taps.data(), l, 16384, line.data(), &idx), 0);
      // Oldest first, the same order as the stored taps, so the sums below need no reversed index.
      hist.erase(hist.begin());
      hist.push_back(x[i]);
      double a = 0, e = 0;
      for (int k = 0; k < l; ++k) {
        a += mtaps[k] * hist[k];
        e += hist[k] * hist[k];
      }
      // Products of a Q15 tap and a sample carry a factor of 32768, removed here. The clamped but
      // unrounded value also feeds the error, and rounding applies to the written output alone.
      const double yc = std::clamp(a / 32768, -32768.0, 32767.0);
      EXPECT_EQ(y, static_cast<Olk16s>(std::nearbyint(yc))) << l << " " << i;
      if (e != 0) {
        // Dividing by the window energy normalises the step, and the Q15 factors of mu and of the
        // taps cancel. For L = 1 with tap -16000 and x = r = 1000, y is -488.28, the step is
        // 24.384 and the tap becomes 8384. Its distance to 32768 halves from 48768 to 24384, as mu
        // = 16384 is one half.
        const double st = ((r[i] - yc) * 16384) / e;
        for (int k = 0; k < l; ++k)
          mtaps[k] = static_cast<Olk32s>(std::clamp(std::nearbyint(mtaps[k] + st * hist[k]), -2147483648.0, 2147483647.0));
      }
      // Taps are rounded back to integers after each sample, so they are compared exactly and at
      // once. A later comparison would not tell which sample went wrong first.
      ASSERT_EQ(taps, mtaps) << l << " " << i;
    }
  }
}

TEST(LmsOne, Q15ZeroWindowAndSaturation) {
  std::vector<Olk32s> taps{123, -456};
  std::vector<Olk16s> line(4, 0);
  int idx = 1;
  Olk16s y = 5;
  // The window is all zero, so its energy is 0 and dividing by it would be undefined for the
  // update. The taps are kept although the error is 1000, while the index still advances and wraps
  // from 1 to 0.
  ASSERT_EQ(olksFIRLMSOne_DirectQ15_16s(0, 1000, &y, taps.data(), 2, 32767, line.data(), &idx), 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(taps, (std::vector<Olk32s>{123, -456}));
  EXPECT_EQ(idx, 0);
  // A large step each way: the new taps saturate.
  Olk32s hi = 1000, lo = -1000;
  Olk16s l1[2] = {0, 0}, l2[2] = {0, 0};
  int i1 = 0, i2 = 0;
  // With x = 1 the energy is 1 and the error is close to 32767, so the change is about 32767 *
  // 2^30, far beyond 32 bits. The result must stop at the limit instead of wrapping to the other
  // sign.
  ASSERT_EQ(olksFIRLMSOne_DirectQ15_16s(1, 32767, &y, &hi, 1, 1 << 30, l1, &i1), 0);
  EXPECT_EQ(hi, INT32_MAX);
  ASSERT_EQ(olksFIRLMSOne_DirectQ15_16s(1, -32768, &y, &lo, 1, 1 << 30, l2, &i2), 0);
  EXPECT_EQ(lo, INT32_MIN);
}

}  // namespace
}  // namespace olks::test
