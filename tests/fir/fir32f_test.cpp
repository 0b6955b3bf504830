// FIR states with single-precision taps through the public header: check orders, sizes and layout,
// construction and release, taps, delay lines, the direct path and single samples.
#include <omp.h>

#include "fir/fir32f_state.hpp"
#include "harness/harness.hpp"

namespace {

using namespace olks::test;
using olks::fir::FirHeader;

// Every state handle points at its header, so the tests can read the words of any kind through
// this cast, even where the public type is opaque.
const FirHeader* hdr(const void* s) { return static_cast<const FirHeader*>(s); }

// Small integers: every sum is exact in single precision, whatever the order.
std::vector<float> ints(std::size_t n, std::uint64_t seed, int range = 8) {
  // The remainder is made an int before range is subtracted, otherwise the unsigned value would
  // wrap below zero. With range 8 the remainder runs over 0 to 16 and the result over -8 to 8.
  std::mt19937_64 g(seed);
  std::vector<float> v(n);
  for (auto& x : v) x = static_cast<float>(static_cast<int>(g() % (2 * range + 1)) - range);
  return v;
}
// Takes 2n integers and pairs them as real and imaginary part, so complex sums stay exact for the
// same reason as the real ones.
std::vector<Olk32fc> cints(std::size_t n, std::uint64_t seed) {
  const auto p = ints(2 * n, seed);
  std::vector<Olk32fc> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = Olk32fc{p[2 * k], p[2 * k + 1]};
  return v;
}

// Reference: y[n] = sum_k h[k] x[n-k], history (most recent first) before x.
std::vector<float> reference(const std::vector<float>& h, const std::vector<float>& dly, const std::vector<float>& x) {
  // The history is reversed to run oldest first and x is appended, so x[i] sits at seq[n + i] and
  // dly[0] at seq[n - 1]. With dly {7, 11, 13}, y[0] = h[0]x[0] + h[1]*7 + h[2]*11; the 13 is held
  // but not used. dly must have n entries.
  const std::size_t n = h.size();
  std::vector<double> seq(dly.rbegin(), dly.rend());
  seq.insert(seq.end(), x.begin(), x.end());
  std::vector<float> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double a = 0;
    for (std::size_t k = 0; k < n; ++k) a += h[k] * seq[n + i - k];
    y[i] = static_cast<float>(a);
  }
  return y;
}
// Same indexing as the real overload. The parts are widened before they are multiplied, so
// products and sums are formed in double and rounded once at the end.
std::vector<Olk32fc> reference(const std::vector<Olk32fc>& h, const std::vector<Olk32fc>& dly, const std::vector<Olk32fc>& x) {
  const std::size_t n = h.size();
  std::vector<Olk32fc> seq(dly.rbegin(), dly.rend());
  seq.insert(seq.end(), x.begin(), x.end());
  std::vector<Olk32fc> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double re = 0, im = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const Olk32fc a = h[k], b = seq[n + i - k];
      re += double(a.re) * b.re - double(a.im) * b.im;
      im += double(a.re) * b.im + double(a.im) * b.re;
    }
    y[i] = Olk32fc{static_cast<float>(re), static_cast<float>(im)};
  }
  return y;
}

// Equal values (the reference sums from +0, so a zero result may differ in its sign only).
bool eq(float a, float b) { return a == b; }
// Both parts must compare equal. As with floats, a NaN never matches, so this comparison suits the
// integer data and not the random edge values.
bool eq(Olk32fc a, Olk32fc b) { return a.re == b.re && a.im == b.im; }
template <class T>
::testing::AssertionResult values_match(const std::vector<T>& want, const std::vector<T>& got) {
  // The sizes are compared first, so the loop can index both vectors by want's size.
  if (want.size() != got.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < want.size(); ++i)
    if (!eq(want[i], got[i])) return ::testing::AssertionFailure() << "element " << i;
  return ::testing::AssertionSuccess();
}

// An Init state in a vector buffer.
template <class T>
struct InitState {
  // Backing store of the state. s points into it, so this object must outlive each use of s, and a
  // copy would still point into the original's buffer. Nothing is released in a destructor,
  // because an Init state does not own its memory.
  std::vector<Olk8u> buf;
  void* s = nullptr;
  // A null dly gives a zero history. The checks are EXPECT since an ASSERT returns from the
  // function, which a constructor does not allow; after a failed Init, s stays null.
  InitState(const std::vector<T>& h, const T* dly) {
    int size = 0;
    if constexpr (std::is_same_v<T, float>) {
      EXPECT_EQ(olksFIRGetStateSize_32f(static_cast<int>(h.size()), &size), 0);
      buf.resize(size);
      EXPECT_EQ(olksFIRInit_32f(reinterpret_cast<OlksFIRState_32f**>(&s), h.data(), static_cast<int>(h.size()), dly, buf.data()), 0);
    } else {
      EXPECT_EQ(olksFIRGetStateSize_32fc(static_cast<int>(h.size()), &size), 0);
      buf.resize(size);
      EXPECT_EQ(olksFIRInit_32fc(reinterpret_cast<OlksFIRState_32fc**>(&s), h.data(), static_cast<int>(h.size()), dly, buf.data()), 0);
    }
  }
};

// These overloads let the templates below use one name for both sample types. The argument type
// picks the function, not the state's kind, so a null sample pointer has to be cast to a type
// first.
OlkStatus fir(const float* x, float* y, int n, void* s) { return olksFIR_32f(x, y, n, static_cast<OlksFIRState_32f*>(s)); }
OlkStatus fir(const Olk32fc* x, Olk32fc* y, int n, void* s) { return olksFIR_32fc(x, y, n, static_cast<OlksFIRState_32fc*>(s)); }
OlkStatus fir_i(float* x, int n, void* s) { return olksFIR_32f_I(x, n, static_cast<OlksFIRState_32f*>(s)); }
OlkStatus fir_i(Olk32fc* x, int n, void* s) { return olksFIR_32fc_I(x, n, static_cast<OlksFIRState_32fc*>(s)); }
OlkStatus one(float x, float* y, void* s) { return olksFIROne_32f(x, y, static_cast<OlksFIRState_32f*>(s)); }
OlkStatus one(Olk32fc x, Olk32fc* y, void* s) { return olksFIROne_32fc(x, y, static_cast<OlksFIRState_32fc*>(s)); }
OlkStatus get_dly(const void* s, float* d) { return olksFIRGetDlyLine_32f(static_cast<const OlksFIRState_32f*>(s), d); }
OlkStatus get_dly(const void* s, Olk32fc* d) { return olksFIRGetDlyLine_32fc(static_cast<const OlksFIRState_32fc*>(s), d); }

// ---- checks ----------------------------------------------------------------------------------------

TEST(Fir32fChecks, ConstructorsAndSizes) {
  // s and size start from marker values that are never used as real ones. Finding them unchanged
  // after the failing calls shows that an error writes no output.
  const float h[3] = {1, 2, 3};
  OlksFIRState_32f* s = reinterpret_cast<OlksFIRState_32f*>(0x1);
  int size = -1;
  Olk8u buf[64];
  EXPECT_EQ(olksFIRInitAlloc_32f(nullptr, h, 3, nullptr), olkStatusNullPointer);
  // Two faults at once fix the order of the checks: null taps with length 0 must report the null
  // pointer, not the length.
  EXPECT_EQ(olksFIRInitAlloc_32f(&s, nullptr, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRInitAlloc_32f(&s, h, 0, nullptr), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRInit_32f(&s, h, 3, nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRInit_32f(&s, h, -1, nullptr, buf), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRGetStateSize_32f(0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRGetStateSize_32f(0, &size), olkStatusBadFIRLength);
  EXPECT_EQ(olksFIRGetStateSize32fc_16sc(0, &size), olkStatusBadFIRLength);
  EXPECT_EQ(size, -1);
  EXPECT_EQ(s, reinterpret_cast<OlksFIRState_32f*>(0x1));
  // Sizes that do not fit in 32 bits: -9, nothing written.
  EXPECT_EQ(olksFIRGetStateSize_32f(200000000, &size), olkStatusNotEnoughMemory);
  // The expanded complex taps alone take eight floats for each tap, so 100000000 taps need 3.2e9
  // bytes, more than an int can hold.
  EXPECT_EQ(olksFIRGetStateSize_32fc(100000000, &size), olkStatusNotEnoughMemory);
  EXPECT_EQ(size, -1);
  // h has three elements, so this call must fail on the size before it reads any taps.
  EXPECT_EQ(olksFIRInitAlloc_32f(&s, h, 1 << 28, nullptr), olkStatusNotEnoughMemory);
  EXPECT_EQ(olksFIRInit_32f(&s, h, 1 << 28, nullptr, buf), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, reinterpret_cast<OlksFIRState_32f*>(0x1));
  // An order above 30 keeps the transform constructor's status.
  EXPECT_EQ(olksFIRInitAlloc_32f(&s, h, 1 << 29, nullptr), olkStatusBadFFTOrder);
}

// Pins the order of the checks: null pointers, then the length, then the kind of state. Each call
// below that breaks two rules must return the status of the earlier one.
TEST(Fir32fChecks, FilteringOrderAndKinds) {
  const auto h = ints(4, 1);
  InitState<float> st(h, nullptr);
  InitState<Olk32fc> cst(cints(4, 2), nullptr);
  Guarded<float> y(8);
  // Copy of the output before any call, compared at the end to prove that none of the rejected
  // calls wrote to y.
  const std::vector<float> before = y.vec();
  const float x[8] = {};
  EXPECT_EQ(fir(x, y.data(), 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(fir(static_cast<const float*>(nullptr), y.data(), 8, st.s), olkStatusNullPointer);
  EXPECT_EQ(fir(x, y.data(), 0, st.s), olkStatusBadDataSize);
  EXPECT_EQ(fir_i(static_cast<float*>(nullptr), 8, st.s), olkStatusNullPointer);
  EXPECT_EQ(fir_i(y.data(), 0, st.s), olkStatusBadDataSize);
  // A state of another kind: "FI05" (16-bit data), the complex kind, and a zero length before the kind.
  auto* raw = static_cast<FirHeader*>(st.s);
  // Only the id word is changed, so a mismatch reported from here on can come from nothing but the
  // kind check.
  raw->id = olks::fir::kFI05;
  EXPECT_EQ(fir(x, y.data(), 8, st.s), olkStatusContextMismatch);
  EXPECT_EQ(fir(x, y.data(), 0, st.s), olkStatusBadDataSize);
  EXPECT_EQ(fir(static_cast<const float*>(nullptr), y.data(), 8, st.s), olkStatusNullPointer);
  EXPECT_EQ(fir_i(y.data(), 8, st.s), olkStatusContextMismatch);
  float v = 5;
  EXPECT_EQ(one(1.0f, &v, st.s), olkStatusContextMismatch);
  EXPECT_EQ(get_dly(st.s, y.data()), olkStatusContextMismatch);
  // A null line is a legal argument here and means a zero history, so the status must come from
  // the kind and not from the pointer.
  EXPECT_EQ(olksFIRSetDlyLine_32f(static_cast<OlksFIRState_32f*>(st.s), nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRGetTaps_32f(static_cast<OlksFIRState_32f*>(st.s), y.data()), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRSetTaps_32f(h.data(), static_cast<OlksFIRState_32f*>(st.s)), olkStatusContextMismatch);
  EXPECT_EQ(olksFIRFree_32f(static_cast<OlksFIRState_32f*>(st.s)), olkStatusContextMismatch);
  // The complex state is intact but is given to the real function, so two valid kinds must still
  // be told apart.
  EXPECT_EQ(olksFIR_32f(x, y.data(), 8, static_cast<OlksFIRState_32f*>(cst.s)), olkStatusContextMismatch);
  EXPECT_EQ(olksFIROne_32fc(Olk32fc{1, 1}, nullptr, static_cast<OlksFIRState_32fc*>(cst.s)), olkStatusNullPointer);
  // The right id is put back so that the calls below are turned down for their null arguments
  // alone.
  raw->id = olks::fir::kFI01;
  EXPECT_EQ(one(1.0f, nullptr, st.s), olkStatusNullPointer);
  EXPECT_EQ(get_dly(st.s, static_cast<float*>(nullptr)), olkStatusNullPointer);
  EXPECT_EQ(olksFIRSetDlyLine_32f(nullptr, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFIRFree_32f(nullptr), olkStatusNullPointer);
  EXPECT_EQ(v, 5.0f);
  EXPECT_TRUE(vectors_match(before, y.vec()));
  EXPECT_TRUE(y.intact());
}

// Single samples take the single-rate kind only; the delay-line functions and release serve the
// multi-rate kind from the common words.
TEST(Fir32fChecks, MultiRateKindAtTheCommonWords) {
  // The state is built as single-rate and only relabelled, which works as long as the functions
  // called here need no more than the words both kinds share.
  InitState<float> st(ints(3, 4), nullptr);
  auto* raw = static_cast<FirHeader*>(st.s);
  raw->id = olks::fir::kFI03;
  float v = 0, d[3];
  EXPECT_EQ(one(1.0f, &v, st.s), olkStatusContextMismatch);
  EXPECT_EQ(get_dly(st.s, d), 0);
  EXPECT_EQ(olksFIRGetTaps_32f(static_cast<OlksFIRState_32f*>(st.s), d), 0);
  EXPECT_EQ(olksFIRFree_32f(static_cast<OlksFIRState_32f*>(st.s)), 0);  // not owned: untouched
}

// ---- sizes and layout ------------------------------------------------------------------------------

TEST(Fir32fState, SizesByThreadCount) {
  // The thread count is a setting that outlives the test, so it is kept here and put back at the
  // end.
  const int saved = omp_get_max_threads();
  int size = 0;
  for (int t : {1, 2, 3, 8}) {
    omp_set_num_threads(t);
    ASSERT_EQ(olksFIRGetStateSize_32f(1, &size), 0);
    // Each thread adds 16 bytes, so with t = 3 the size is 16608 + 48 = 16656.
    EXPECT_EQ(size, 16608 + 16 * t);
    ASSERT_EQ(olksFIRGetStateSize32f_16s(63, &size), 0);
    // The fixed parts add up to 18560 bytes, and two threads make it 18592. The final 16 leaves
    // room to round an arbitrary buffer address up to a 16-byte boundary.
    EXPECT_EQ(size, 784 + 256 + 112 + 1024 + 16 * t + 16368 + 16);
    ASSERT_EQ(olksFIRGetStateSize_32fc(1, &size), 0);
    EXPECT_EQ(size, 64 + 16 + 112 + (12 * 16 + 96) + 16 * t + 32752 + 16);
  }
  // InitAlloc without FFT (N = 63): the statuses area sized for T.
  omp_set_num_threads(3);
  OlksFIRState_32f* s = nullptr;
  const auto h = ints(63, 7);
  ASSERT_EQ(olksFIRInitAlloc_32f(&s, h.data(), 63, nullptr), 0);
  EXPECT_EQ(hdr(s)->fftLen, -1);
  EXPECT_EQ(hdr(s)->fftSpec, nullptr);
  // A byte offset from the header, here 2192: header, taps, delay line and expanded taps come
  // before it, plus 16 for the statuses. Three threads are in force, so the area for them is sized
  // when the state is built.
  EXPECT_EQ(hdr(s)->scratch, 112u + 256 + 784 + 16 + 1024);
  EXPECT_EQ(hdr(s)->fftData, hdr(s)->scratch);
  EXPECT_EQ(hdr(s)->owned, 1);
  EXPECT_EQ(hdr(s)->threads, 3);
  EXPECT_EQ(olksFIRFree_32f(s), 0);
  // Later tests must see the thread count they would have had without this one.
  omp_set_num_threads(saved);
}

// The rows straddle the length at which real taps gain an FFT, between 63 and 64. In them headLen
// is N rounded up to a multiple of 4, plus 1 (5 gives 8 + 1 = 9), and fftLen is twice the next
// power of two above N (64 gives 2 * 128 = 256).
TEST(Fir32fState, HeaderWords) {
  struct Row { int n; int head; int fft; };
  for (const Row r : {Row{1, 5, -1}, Row{5, 9, -1}, Row{63, 65, -1}, Row{64, 65, 256}, Row{200, 201, 512}, Row{1000, 1001, 2048}}) {
    OlksFIRState_32f* s = nullptr;
    const auto h = ints(r.n, r.n);
    ASSERT_EQ(olksFIRInitAlloc_32f(&s, h.data(), r.n, nullptr), 0) << r.n;
    const FirHeader* w = hdr(s);
    EXPECT_EQ(w->id, 0x46493031u);
    EXPECT_EQ(w->tapsLen, r.n);
    EXPECT_EQ(w->dlyLen, r.n);
    EXPECT_EQ(w->headLen, r.head);
    EXPECT_EQ(w->fftLen, r.fft);
    EXPECT_EQ(w->dlyIdx, 0);
    EXPECT_EQ(w->taps, 112u);
    // The offsets must be multiples of 16; with the header itself on a 16-byte boundary, the areas
    // are then aligned too.
    EXPECT_EQ(w->tapsExp % 16, 0u);
    EXPECT_EQ(w->dly % 16, 0u);
    EXPECT_EQ(w->fftSpec != nullptr, r.fft > 0);
    if (r.fft > 0) {
      // The spectrum: the forward transform of the zero-padded taps (Perm), frequency 0 first.
      const float* sp = olks::fir::area<float>(w, w->tapsSpectrum);
      // Frequency 0 of a transform is the plain sum of its input. With integer taps that sum is
      // exact, so equality can be asked for.
      double dc = 0;
      for (float t : h) dc += t;
      EXPECT_EQ(sp[0], static_cast<float>(dc));
      // With an FFT the transform data has an area of its own, while without one its offset equals
      // scratch, as the N = 63 state above shows.
      EXPECT_NE(w->fftData, w->scratch);
    }
    EXPECT_EQ(olksFIRFree_32f(s), 0);
  }
  // For complex taps the FFT starts at N = 16. headLen is N rounded up to a multiple of 4 with
  // nothing added, and swap is twice that, as it counts floats and a complex value has two.
  struct CRow { int n; int head; int swap; int fft; };
  for (const CRow r : {CRow{1, 4, 8, -1}, CRow{15, 16, 32, -1}, CRow{16, 16, 32, 64}}) {
    OlksFIRState_32fc* s = nullptr;
    const auto h = cints(r.n, r.n);
    ASSERT_EQ(olksFIRInitAlloc_32fc(&s, h.data(), r.n, nullptr), 0);
    EXPECT_EQ(hdr(s)->id, 0x46493032u);
    EXPECT_EQ(hdr(s)->headLen, r.head);
    EXPECT_EQ(hdr(s)->swapTapsOffset, r.swap);
    EXPECT_EQ(hdr(s)->fftLen, r.fft);
    EXPECT_EQ(olksFIRFree_32fc(s), 0);
  }
}

// Checks the tables on three taps small enough to follow by hand. The first holds eight floats for
// each tap, in tap order; the other two hold the taps reversed, for sums over a window stored
// oldest first.
TEST(Fir32fState, ComplexExpandedTaps) {
  const std::vector<Olk32fc> h{{1, 2}, {3, 4}, {5, 6}};
  InitState<Olk32fc> st(h, nullptr);
  const FirHeader* w = hdr(st.s);
  const float* e = olks::fir::area<float>(w, w->tapsExp);
  // For the tap 1+2i, a sample (re, im) needs 1*re - 2*im and 1*im + 2*re. The four equal values
  // multiply the sample as it lies, and the signed ones multiply it with its parts exchanged.
  const std::vector<float> a(e, e + 8);
  EXPECT_EQ(a, (std::vector<float>{1, 1, 1, 1, -2, 2, -2, 2}));
  // Skips 3 taps of 8 floats. Pairs (re, -im) multiplied with (re, im) and summed give the real
  // part of the product, and the pairs (im, re) at c give the imaginary part.
  const float* b = e + 24;
  EXPECT_EQ(std::vector<float>(b, b + 6), (std::vector<float>{5, -6, 3, -4, 1, -2}));
  const float* c = b + w->swapTapsOffset;
  EXPECT_EQ(std::vector<float>(c, c + 6), (std::vector<float>{6, 5, 4, 3, 2, 1}));
  // These two floats lie past the third tap and must be zero, so that a full group of four read
  // there adds nothing.
  EXPECT_EQ(b[6], 0.0f);
  EXPECT_EQ(b[7], 0.0f);
}

// A 16-bit initial delay line (the 16-bit data kinds) is converted exactly.
TEST(Fir32fState, SixteenBitHistoryConvertedExactly) {
  const std::vector<Olk16s> line{-32768, 32767, -1, 0, 12345};
  const auto h = ints(5, 1);
  void* s = nullptr;
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // arguments.
  ASSERT_EQ((olks::fir::ownsFIRInitAlloc<float, olks::fir::FirLib, Olk16s>(&s, h.data(), 5, line.data(), olks::fir::kFI05)), 0);
  EXPECT_EQ(hdr(s)->id, 0x46493035u);
  const float* d = olks::fir::area<float>(hdr(s), hdr(s)->dly);
  // The line comes most recent first and is stored oldest first, so line[0] = -32768 must be found
  // at d[4].
  for (int k = 0; k < 5; ++k) EXPECT_EQ(d[4 - k], static_cast<float>(line[k]));
  // Released through the internal function, because olksFIRFree_32f turns down this kind. The spec
  // type named must be the one that matches the taps: real here, complex below.
  olks::fir::release_state<OlksFFTSpec_R_32f>(static_cast<FirHeader*>(s));
  const std::vector<Olk16sc> cline{{-32768, 32767}, {1, -1}};
  const auto ch = cints(2, 3);
  ASSERT_EQ((olks::fir::ownsFIRInitAlloc<Olk32fc, olks::fir::FirLib, Olk16sc>(&s, ch.data(), 2, cline.data(), olks::fir::kFI06)), 0);
  const auto* cd = olks::fir::area<Olk32fc>(hdr(s), hdr(s)->dly);
  EXPECT_EQ(cd[1].re, -32768.0f);
  EXPECT_EQ(cd[1].im, 32767.0f);
  EXPECT_EQ(cd[0].im, -1.0f);
  olks::fir::release_state<OlksFFTSpec_C_32fc>(static_cast<FirHeader*>(s));
}

// The size asked for must cover the worst alignment, so the state is built at each of the 16
// possible offsets and the guards around the buffer are checked after use.
TEST(Fir32fState, InitInsideAGuardedBufferOfExactlyTheSize) {
  const auto h = ints(7, 3);
  int size = 0;
  ASSERT_EQ(olksFIRGetStateSize_32f(7, &size), 0);
  for (std::size_t off = 0; off < 16; ++off) {
    Guarded<Olk8u> buf(static_cast<std::size_t>(size), off);
    OlksFIRState_32f* s = nullptr;
    ASSERT_EQ(olksFIRInit_32f(&s, h.data(), 7, nullptr, buf.data()), 0);
    const auto a = reinterpret_cast<std::uintptr_t>(buf.data());
    // Init rounds the address up to a multiple of 16: 35 becomes 48, and 32 stays. The caller must
    // therefore use the returned pointer, not the buffer's.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s), (a + 15) & ~std::uintptr_t{15});
    EXPECT_EQ(hdr(s)->owned, 0);
    EXPECT_EQ(hdr(s)->status, 0u);
    // Filter through every area: a long in-place block uses the scratch.
    auto x = ints(5000, off);
    float y = 0;
    ASSERT_EQ(olksFIR_32f_I(x.data(), 5000, s), 0);
    ASSERT_EQ(olksFIROne_32f(1.0f, &y, s), 0);
    ASSERT_EQ(olksFIRSetTaps_32f(h.data(), s), 0);
    // Free succeeds on a state that is not owned and leaves the buffer with the caller, which
    // still reads its guards afterwards.
    EXPECT_EQ(olksFIRFree_32f(s), 0);
    EXPECT_TRUE(buf.intact()) << off;
  }
  ASSERT_EQ(olksFIRGetStateSize_32fc(7, &size), 0);
  Guarded<Olk8u> cbuf(static_cast<std::size_t>(size), 5);
  OlksFIRState_32fc* cs = nullptr;
  const auto ch = cints(7, 3);
  ASSERT_EQ(olksFIRInit_32fc(&cs, ch.data(), 7, nullptr, cbuf.data()), 0);
  auto cx = cints(5000, 9);
  ASSERT_EQ(olksFIR_32fc_I(cx.data(), 5000, cs), 0);
  EXPECT_TRUE(cbuf.intact());
}

TEST(Fir32fState, TapsRoundTripBitForBit) {
  auto h = random_vec<float>(70, 5);  // edge values, NaN payloads and -0 included
  OlksFIRState_32f* s = nullptr;
  // Built with other taps first, so the values read back can only have come from SetTaps.
  ASSERT_EQ(olksFIRInitAlloc_32f(&s, ints(70, 1).data(), 70, nullptr), 0);
  ASSERT_EQ(olksFIRSetTaps_32f(h.data(), s), 0);
  std::vector<float> got(70);
  ASSERT_EQ(olksFIRGetTaps_32f(s, got.data()), 0);
  // values_match would not do here, since a NaN is not equal to itself.
  EXPECT_TRUE(vectors_match(h, got));
  // SetTaps must leave the FFT in place: 70 taps lie above the limit of 64, and the next power of
  // two is 128.
  EXPECT_EQ(hdr(s)->fftLen, 128 * 2);
  olksFIRFree_32f(s);
  auto ch = random_vec<Olk32fc>(20, 6);
  OlksFIRState_32fc* cs = nullptr;
  ASSERT_EQ(olksFIRInitAlloc_32fc(&cs, ch.data(), 20, nullptr), 0);
  std::vector<Olk32fc> cg(20);
  ASSERT_EQ(olksFIRGetTaps_32fc(cs, cg.data()), 0);
  EXPECT_TRUE(vectors_match(ch, cg));
  olksFIRFree_32fc(cs);
}

// ---- failure policies ------------------------------------------------------------------------------

int g_fail_step = 0;  // 1 block, 2 transform constructor, 3 taps transform
// Stands in for FirLib as the policy argument. Its static functions hide the base ones when called
// through Failing, and what it does not redefine is inherited. With g_fail_step at 0 each call
// goes on to the real one.
struct Failing : olks::fir::FirLib {
  static void* take(std::int64_t n) noexcept { return g_fail_step == 1 ? nullptr : FirLib::take(n); }
  static OlkStatus fft_init(OlksFFTSpec_R_32f** pp, int order) noexcept {
    return g_fail_step == 2 ? olkStatusNotEnoughMemory : FirLib::fft_init(pp, order);
  }
  static OlkStatus fft_fwd(const float* x, float* p, const OlksFFTSpec_R_32f* s, Olk8u* b) noexcept {
    return g_fail_step == 3 ? olkStatusNotEnoughMemory : FirLib::fft_fwd(x, p, s, b);
  }
};

TEST(Fir32fState, FailuresReleaseEverything) {
  // 64 is the shortest real length in these tests that gets an FFT. With fewer taps, steps 2 and 3
  // might never be reached.
  const auto h = ints(64, 2);
  for (int step : {1, 2, 3}) {
    g_fail_step = step;
    void* s = reinterpret_cast<void*>(0x1);
    EXPECT_EQ((olks::fir::ownsFIRInitAlloc<float, Failing, float>(&s, h.data(), 64, nullptr, olks::fir::kFI01)),
              olkStatusNotEnoughMemory);
    EXPECT_EQ(s, reinterpret_cast<void*>(0x1));  // leaks are caught by the sanitizer build
  }
  // SetTaps whose transform fails: new taps kept, the FFT path dropped.
  g_fail_step = 0;
  void* s = nullptr;
  ASSERT_EQ((olks::fir::ownsFIRInitAlloc<float, Failing, float>(&s, h.data(), 64, nullptr, olks::fir::kFI01)), 0);
  // Set only after the construction has succeeded, so the failure falls on SetTaps and nothing
  // earlier.
  g_fail_step = 3;
  const auto h2 = ints(64, 3);
  EXPECT_EQ((olks::fir::ownsFIRSetTaps<float, Failing>(h2.data(), static_cast<FirHeader*>(s))), olkStatusNotEnoughMemory);
  // A null spec, spectrum offset 0 and length -1 must go together. If one were left behind, later
  // filtering could still pick a spectrum made from the old taps.
  EXPECT_EQ(hdr(s)->fftSpec, nullptr);
  EXPECT_EQ(hdr(s)->tapsSpectrum, 0u);
  EXPECT_EQ(hdr(s)->fftLen, -1);
  std::vector<float> got(64);
  ASSERT_EQ(olksFIRGetTaps_32f(static_cast<OlksFIRState_32f*>(s), got.data()), 0);
  EXPECT_EQ(got, h2);
  auto x = ints(1000, 4);
  std::vector<float> y(1000);
  // The state must stay usable after the error, now giving the output of the new taps without a
  // transform.
  ASSERT_EQ(olksFIR_32f(x.data(), y.data(), 1000, static_cast<OlksFIRState_32f*>(s)), 0);
  EXPECT_TRUE(values_match(reference(h2, std::vector<float>(64, 0.0f), x), y));
  EXPECT_EQ(olksFIRFree_32f(static_cast<OlksFIRState_32f*>(s)), 0);
  // The step is a global, so it is cleared for whatever uses Failing next.
  g_fail_step = 0;
}

// ---- filtering -------------------------------------------------------------------------------------

template <class T>
std::vector<T> data(std::size_t n, std::uint64_t seed) {
  // The branch not taken is discarded for each T, so the two return types do not clash.
  if constexpr (std::is_same_v<T, float>) return ints(n, seed);
  else return cints(n, seed);
}

// Blocks of the lengths given, through Init and InitAlloc states, against the reference, history after.
template <class T>
void blocks_match_reference(int n, const std::vector<int>& lens, std::uint64_t seed) {
  // Taps, history and input use three different seeds; equal sequences could hide a mix-up between
  // them.
  const auto h = data<T>(n, seed), dly = data<T>(n, seed + 1);
  std::size_t total = 0;
  for (int l : lens) total += l;
  const auto x = data<T>(total, seed + 2);
  // Computed over the whole input at once. The calls below see only their own block, so they match
  // it only if the state carries the history across.
  const auto want = reference(h, dly, x);
  InitState<T> st(h, dly.data());
  std::vector<T> got(total);
  std::size_t at = 0;
  for (int l : lens) {
    ASSERT_EQ(fir(x.data() + at, got.data() + at, l, st.s), 0);
    at += l;
  }
  ASSERT_TRUE(values_match(want, got)) << "N " << n;
  std::vector<T> hist(n), want_hist(n);
  ASSERT_EQ(get_dly(st.s, hist.data()), 0);
  // Most recent first, with the old line filling up what the input does not cover. For n = 5 and
  // two samples this is x[1], x[0], dly[0], dly[1], dly[2].
  for (int k = 0; k < n; ++k) want_hist[k] = static_cast<std::size_t>(k) < total ? x[total - 1 - k] : dly[k - total];
  EXPECT_TRUE(vectors_match(want_hist, hist));
  EXPECT_EQ(hdr(st.s)->dlyIdx, 0);
}

// The lengths lie just below, at and above headLen: 5 and 9 for real N = 1 and 5, 4 and 8 for
// complex. For 1600 taps it is 1601, tried exactly and with two samples more.
TEST(Fir32fFilter, DirectPathAroundTheHeadLength) {
  for (int len : {1, 2, 4, 5, 6, 7, 20}) blocks_match_reference<float>(1, {len}, 10 + len);
  for (int len : {8, 9, 10, 11, 33}) blocks_match_reference<float>(5, {len}, 20 + len);
  for (int len : {3, 4, 5, 9}) blocks_match_reference<Olk32fc>(1, {len}, 30 + len);
  for (int len : {7, 8, 9, 30}) blocks_match_reference<Olk32fc>(5, {len}, 40 + len);
  blocks_match_reference<float>(1600, {1603}, 1);
  blocks_match_reference<float>(1600, {1601}, 2);
  blocks_match_reference<Olk32fc>(400, {803}, 3);
}

TEST(Fir32fFilter, SplitBlocksEqualOneCall) {
  // Blocks of 1, 3, 7 and 2 samples are shorter than the 13 taps, so the history after them must
  // keep some older samples and shift them along.
  blocks_match_reference<float>(13, {1, 3, 1000, 7, 2, 300}, 5);
  blocks_match_reference<float>(64, {5000, 1, 257}, 6);
  blocks_match_reference<Olk32fc>(9, {1, 3, 1000, 2}, 7);
  // N = 1: any split gives the same bits as one call, also for random data.
  const std::vector<float> h{0.3f};
  const auto x = random_vec<float>(600, 8, false);
  // With one tap each output holds a single product, so there is no order of adding that could
  // change the rounding. With more taps, bit equality is not asked for.
  InitState<float> a(h, nullptr), b(h, nullptr);
  std::vector<float> one_call(600), split(600);
  ASSERT_EQ(fir(x.data(), one_call.data(), 600, a.s), 0);
  // Block lengths grow by 7 (1, 8, 15 and so on). Thirteen of them cover 559 samples, and the last
  // is cut to the 41 that remain.
  for (int at = 0, l = 1; at < 600; at += l, l = std::min(l + 7, 600 - at - 0)) {
    l = std::min(l, 600 - at);
    ASSERT_EQ(fir(x.data() + at, split.data() + at, l, b.s), 0);
  }
  EXPECT_TRUE(vectors_match(one_call, split));
}

// Runs the same input through two equal states, one in place, and asks for the same bits in output
// and history. The history matters because the in-place call overwrites its input, so the last
// samples must be saved before they are lost.
template <class T>
void in_place_matches(int n, int len) {
  const auto h = data<T>(n, 1);
  const auto x = data<T>(len, 2);
  InitState<T> a(h, nullptr), b(h, nullptr);
  std::vector<T> out(len), io = x;
  ASSERT_EQ(fir(x.data(), out.data(), len, a.s), 0);
  ASSERT_EQ(fir_i(io.data(), len, b.s), 0);
  EXPECT_TRUE(vectors_match(out, io));
  std::vector<T> ha(n), hb(n);
  get_dly(a.s, ha.data());
  get_dly(b.s, hb.data());
  EXPECT_TRUE(vectors_match(ha, hb));
}

TEST(Fir32fFilter, InPlaceEqualsOutOfPlace) {
  for (int len : {1, 4096, 4097, 10000}) in_place_matches<float>(17, len);
  for (int len : {1, 4097, 9000}) in_place_matches<Olk32fc>(6, len);
}

TEST(Fir32fFilter, BlockAfterSingleSamples) {
  const auto h = ints(6, 1), x = ints(40, 2);
  InitState<float> st(h, nullptr);
  std::vector<float> y(40);
  for (int k = 0; k < 3; ++k) ASSERT_EQ(one(x[k], &y[k], st.s), 0);
  // Three single samples leave the write position in the middle of the ring. The block call must
  // start its history from there and bring the index back to 0.
  EXPECT_EQ(hdr(st.s)->dlyIdx, 3);
  ASSERT_EQ(fir(x.data() + 3, y.data() + 3, 37, st.s), 0);
  EXPECT_EQ(hdr(st.s)->dlyIdx, 0);
  EXPECT_TRUE(values_match(reference(h, std::vector<float>(6, 0.0f), x), y));
}

// ---- delay lines and single samples -----------------------------------------------------------------

TEST(Fir32fOne, ThreeTapExample) {
  const std::vector<float> h{2, 3, 5};
  InitState<float> st(h, nullptr);
  const float line[3] = {7, 11, 13};  // a most recent
  ASSERT_EQ(olksFIRSetDlyLine_32f(static_cast<OlksFIRState_32f*>(st.s), line), 0);
  const float* d = olks::fir::area<float>(hdr(st.s), hdr(st.s)->dly);
  // Stored oldest first, with index 0 pointing at the oldest value, the one the next sample
  // replaces.
  EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{13, 11, 7}));
  float back[3];
  ASSERT_EQ(get_dly(st.s, back), 0);
  EXPECT_EQ(std::vector<float>(back, back + 3), (std::vector<float>{7, 11, 13}));
  float y = 0;
  ASSERT_EQ(one(17.0f, &y, st.s), 0);
  // The new 17 takes the place of 13, so the sum is 34 + 21 + 55 = 110.
  EXPECT_EQ(y, 2 * 17 + 3 * 7 + 5 * 11);
  ASSERT_EQ(get_dly(st.s, back), 0);
  EXPECT_EQ(std::vector<float>(back, back + 3), (std::vector<float>{17, 7, 11}));
  // A null line zeroes the history and resets the index.
  ASSERT_EQ(olksFIRSetDlyLine_32f(static_cast<OlksFIRState_32f*>(st.s), nullptr), 0);
  EXPECT_EQ(hdr(st.s)->dlyIdx, 0);
  ASSERT_EQ(get_dly(st.s, back), 0);
  EXPECT_EQ(std::vector<float>(back, back + 3), (std::vector<float>{0, 0, 0}));
}

TEST(Fir32fOne, OneTapAndWrap) {
  InitState<float> st(std::vector<float>{0.5f}, nullptr);
  float y = 0;
  ASSERT_EQ(one(3.0f, &y, st.s), 0);
  EXPECT_EQ(y, 1.5f);
  // With one tap the index wraps after each sample and so stays at 0.
  EXPECT_EQ(hdr(st.s)->dlyIdx, 0);
  const auto h = ints(5, 9), x = ints(6, 10);
  InitState<float> w(h, nullptr);
  std::vector<float> ys(6);
  for (int k = 0; k < 6; ++k) ASSERT_EQ(one(x[k], &ys[k], w.s), 0);
  // Six samples through a ring of five wrap once, leaving the index at 6 - 5 = 1.
  EXPECT_EQ(hdr(w.s)->dlyIdx, 1);
  EXPECT_TRUE(values_match(reference(h, std::vector<float>(5, 0.0f), x), ys));
}

// The lane orders of the single-sample sums, emulated in single precision.
float emulate_one(const std::vector<float>& h, const std::vector<float>& w) {
  // w is the window oldest first, so w[k] pairs with the reversed tap t(k). The additions must
  // keep this order, because single-precision sums round differently when regrouped and the result
  // is compared bit for bit.
  const int n = static_cast<int>(h.size());
  auto t = [&](int k) { return h[n - 1 - k]; };  // reversed taps
  // Below four taps the sum is formed in double and rounded once at the end, unlike the lane sums
  // that follow.
  if (n < 4) {
    double a = double(w[0]) * t(0);
    for (int k = 1; k < n; ++k) a += double(w[k]) * t(k);
    return static_cast<float>(a);
  }
  float l[4];
  // From eight taps on the lanes start at +0 and take two groups of four per pass, then one more
  // group if n has a 4 in it. For n = 15 that covers 0 to 7, then 8 to 11.
  if (n >= 8) {
    for (float& v : l) v = 0.0f;
    int k = 0;
    for (; k < (n & ~7); k += 8) {
      for (int j = 0; j < 4; ++j) l[j] = l[j] + w[k + j] * t(k + j);
      for (int j = 0; j < 4; ++j) l[j] = l[j] + w[k + 4 + j] * t(k + 4 + j);
    }
    if (n & 4) for (int j = 0; j < 4; ++j) l[j] = l[j] + w[k + j] * t(k + j);
  } else {
    // With 4 to 7 taps the lanes start as the products themselves. Adding them to +0 would turn a
    // -0 into +0 and change the bits.
    for (int j = 0; j < 4; ++j) l[j] = w[j] * t(j);
  }
  // First index after the full groups of four. For n = 7 it is 4: elements 4 and 5 go to lanes 0
  // and 1, then element 6 to lane 0.
  const int g = n & ~3;
  if (n & 2) { l[0] = l[0] + w[g] * t(g); l[1] = l[1] + w[g + 1] * t(g + 1); }
  if (n & 1) l[0] = l[0] + w[n - 1] * t(n - 1);
  // Lanes 0 and 2 are joined, then 1 and 3, then the two sums. Another pairing could round
  // differently.
  return (l[0] + l[2]) + (l[1] + l[3]);
}

// Lays the window and the reversed taps out as floats, as the state's tables do, and runs two sets
// of four lanes: w times b for the real part, w times c for the imaginary one.
Olk32fc emulate_one(const std::vector<Olk32fc>& h, const std::vector<Olk32fc>& win) {
  const int n = static_cast<int>(h.size());
  std::vector<float> w, b, c;
  for (int j = 0; j < n; ++j) {
    const Olk32fc t = h[n - 1 - j];
    w.push_back(win[j].re); w.push_back(win[j].im);
    b.push_back(t.re); b.push_back(-t.im);
    c.push_back(t.im); c.push_back(t.re);
  }
  float r[4] = {0, 0, 0, 0}, m[4] = {0, 0, 0, 0};
  const int groups = n / 2;
  int g = 0;
  // Below eight taps the first group is stored and not added to +0, which keeps the sign of a
  // zero. With n = 1 there is no full group, so the lanes stay at +0 and the single tap is added
  // to them.
  if (2 * n < 16 && groups > 0) {
    for (int j = 0; j < 4; ++j) { r[j] = w[j] * b[j]; m[j] = w[j] * c[j]; }
    g = 1;
  }
  for (; g < groups; ++g)
    for (int j = 0; j < 4; ++j) { r[j] = r[j] + w[4 * g + j] * b[4 * g + j]; m[j] = m[j] + w[4 * g + j] * c[4 * g + j]; }
  // An odd tap count leaves one complex value, which goes to lanes 0 and 1. For n = 5 the groups
  // cover floats 0 to 7, and f = 8.
  if (n & 1) {
    const int f = 2 * n - 2;
    r[0] = r[0] + w[f] * b[f]; r[1] = r[1] + w[f + 1] * b[f + 1];
    m[0] = m[0] + w[f] * c[f]; m[1] = m[1] + w[f + 1] * c[f + 1];
  }
  return Olk32fc{(r[0] + r[2]) + (r[1] + r[3]), (m[0] + m[2]) + (m[1] + m[3])};
}

template <class T>
void lanes_match(int n) {
  const auto h = random_vec<T>(n, 3 * n, false);
  // 3n + 5 samples take the ring round at least three times, so the sum is tried with the index at
  // each position.
  const auto x = random_vec<T>(3 * n + 5, 5 * n, false);
  InitState<T> st(h, nullptr);
  std::vector<T> win(n);  // oldest first
  for (std::size_t k = 0; k < x.size(); ++k) {
    T y;
    ASSERT_EQ(one(x[k], &y, st.s), 0);
    // The model window drops its oldest value and appends the new sample, so it already includes
    // x[k] when the result is compared. It starts as zeros, like the state built without a line.
    win.erase(win.begin());
    win.push_back(x[k]);
    ASSERT_TRUE(same_bits(y, emulate_one(h, win))) << "N " << n << " sample " << k;
  }
}

// The ranges take in the separate cases for short lengths and each kind of remainder on both sides
// of eight taps, where the starting value of the lanes changes.
TEST(Fir32fOne, LaneOrdersBitExact) {
  for (int n = 1; n <= 40; ++n) lanes_match<float>(n);
  for (int n = 1; n <= 24; ++n) lanes_match<Olk32fc>(n);
}

// Thirty samples wrap the seven-entry ring four times. The data are small integers, so the result
// must equal the reference whatever the order of the lanes.
TEST(Fir32fOne, ComplexEqualsBlockOverTheSameSamples) {
  const auto h = cints(7, 1), x = cints(30, 2);
  InitState<Olk32fc> st(h, nullptr);
  std::vector<Olk32fc> y(30);
  for (int k = 0; k < 30; ++k) ASSERT_EQ(one(x[k], &y[k], st.s), 0);
  EXPECT_TRUE(values_match(reference(h, std::vector<Olk32fc>(7, Olk32fc{0, 0}), x), y));
}

}  // namespace
