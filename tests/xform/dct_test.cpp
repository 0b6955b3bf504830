// DCT through the exported functions: the plan and buffer-size table, the scales, worked values
// ((1, 2, 3), ones, impulses), every plan against a long-double reference and round trips, the real FFT
// against the recursion, in place == out of place and a caller's buffer == the call's own buffer bit
// for bit, the check order, Free and GetBufSize across kinds, and the 16-bit forms (length 1 half up,
// nearest even otherwise, saturation). Tolerances: the transforms give rounded results (sums of N
// terms, FFTs of log2 N passes), not exact ones, so values are compared to a relative bound.
#include "xform/dct_api.hpp"

namespace olks::test {
namespace {

using xform::DCTSpec;
using xform::DCTSpec16s;

// The test's own names for the mutually exclusive ways a record can compute its transform. The
// record stores no such value, so plan_of derives it from the flags. Direct stands for a record
// with none of them set.
enum class Plan { Codelet, Rec, RealFFT, Chirp, Direct };

// The order of the tests matters if a record carries more than one flag: useRealFFT is looked at
// before isPow2, so a power-of-two length that was given the real FFT reads as RealFFT and not as
// Rec.
template <class P> Plan plan_of(const DCTSpec<P>* s) {
  if (s->useCodelet) return Plan::Codelet;
  if (s->useRealFFT) return Plan::RealFFT;
  if (s->isPow2) return Plan::Rec;
  if (s->useChirp) return Plan::Chirp;
  return Plan::Direct;
}

// The work bytes of an inner FFT record of the given order (flag 8, hint 0).
template <class Spec, class Init, class Buf, class Free>
int fft_buf(int order, Init init, Buf buf, Free release) {
  // Spec is named explicitly by the caller and the three function types are deduced, so one body
  // serves all four FFT kinds. The status is checked with EXPECT because the ASSERT macros only
  // compile in functions that return void.
  Spec* s = nullptr;
  int b = -1;
  EXPECT_EQ(init(&s, order, 8, 0), 0);
  buf(s, &b);
  release(s);
  return b;
}
// The order is the base-2 logarithm of the FFT length. check_plans passes ceil_log2(N) + 1, so a
// DCT of 1024 points is charged for a real FFT of order 11, which is 2048 points.
int fft_r_buf(int order, bool single) {
  return single ? fft_buf<OlksFFTSpec_R_32f>(order, olksFFTInitAlloc_R_32f, olksFFTGetBufSize_R_32f, olksFFTFree_R_32f)
                : fft_buf<OlksFFTSpec_R_64f>(order, olksFFTInitAlloc_R_64f, olksFFTGetBufSize_R_64f, olksFFTFree_R_64f);
}
// Here the length is the chirp length itself, with no doubling: a chirpLen of 256 asks for order
// 8.
int fft_c_buf(int order, bool single) {
  return single ? fft_buf<OlksFFTSpec_C_32fc>(order, olksFFTInitAlloc_C_32fc, olksFFTGetBufSize_C_32fc, olksFFTFree_C_32fc)
                : fft_buf<OlksFFTSpec_C_64fc>(order, olksFFTInitAlloc_C_64fc, olksFFTGetBufSize_C_64fc, olksFFTFree_C_64fc);
}

// One expected choice: the length and hint given to the constructor, the plan they must lead to
// and the padded convolution length, which is 0 for plans other than Chirp.
struct PlanRow {
  int N, hint;
  Plan plan;
  int chirpLen;
};

// Builds each row's specification, then reads the internal record behind the public handle to
// compare plan, sizes and tables. It returns void because ASSERT_EQ needs that; a failed ASSERT
// leaves this instantiation only, and the calling test goes on with the next.
template <class P, bool Fwd> void check_plans() {
  using A = DctApi<P, Fwd>;
  // Element size is what tells the two precisions apart here; it selects which FFT family is asked
  // for its buffer size.
  const bool single = sizeof(P) == 4;
  // The rows sit on both sides of each switch. Hint 2 gives the real FFT at 1024 but still the
  // recursion at 512, and hints 0, 1 and 7 keep the recursion at 1024. Length 100 is the last
  // direct one and 101 the first chirp. The chirp lengths are the smallest power of two not below
  // 2N - 1: 201 gives 256, 257 gives 512, 1999 gives 2048.
  const std::vector<PlanRow> rows = {
      {1, 0, Plan::Codelet, 0},  {2, 2, Plan::Codelet, 0},  {4, 0, Plan::Codelet, 0},  {8, 2, Plan::Codelet, 0},
      {16, 0, Plan::Rec, 0},     {16, 2, Plan::Rec, 0},     {512, 2, Plan::Rec, 0},    {1024, 2, Plan::RealFFT, 0},
      {1024, 0, Plan::Rec, 0},   {1024, 1, Plan::Rec, 0},   {1024, 7, Plan::Rec, 0},   {2048, 2, Plan::RealFFT, 0},
      {3, 2, Plan::Direct, 0},   {5, 0, Plan::Direct, 0},   {6, 0, Plan::Direct, 0},   {7, 0, Plan::Direct, 0},
      {100, 2, Plan::Direct, 0}, {101, 0, Plan::Chirp, 256}, {129, 2, Plan::Chirp, 512}, {1000, 0, Plan::Chirp, 2048},
  };
  for (const auto& r : rows) {
    typename A::Spec* s = nullptr;
    ASSERT_EQ(A::init(&s, r.N, r.hint), 0) << r.N;
    const auto* d = reinterpret_cast<const DCTSpec<P>*>(s);
    EXPECT_EQ(plan_of(d), r.plan) << r.N << " hint " << r.hint;
    EXPECT_EQ(d->len, r.N);
    // The hint is stored as given, even a value such as 7 that leads to the same plan as 0.
    EXPECT_EQ(d->hint, r.hint);
    EXPECT_EQ(d->chirpLen, r.chirpLen) << r.N;
    int b = -1;
    ASSERT_EQ(A::buf(s, &b), 0);
    const int e = static_cast<int>(sizeof(P));
    // Expected work bytes by plan. Rec and Direct need one array of N elements plus 16, so 16
    // doubles take 8 * 16 + 16 = 144. RealFFT needs 2N elements and Chirp needs chirpLen complex
    // values, two elements each, and both add the inner FFT's own buffer. For 101 doubles that is
    // 2 * 8 * 256 + 16 = 4112 bytes before the FFT's share.
    int want = 0;
    switch (r.plan) {
      case Plan::Codelet: want = 0; break;
      case Plan::Rec: case Plan::Direct: want = e * r.N + 16; break;
      case Plan::RealFFT: want = 2 * e * r.N + 16 + fft_r_buf(detail::ceil_log2(r.N) + 1, single); break;
      case Plan::Chirp: want = 2 * e * r.chirpLen + 16 + fft_c_buf(detail::ceil_log2(r.chirpLen), single); break;
    }
    EXPECT_EQ(b, want) << r.N;
    // The tables the plan holds, and no others.
    EXPECT_EQ(d->recTable != nullptr, r.plan == Plan::Rec);
    EXPECT_EQ(d->cosTable != nullptr, r.plan == Plan::Direct);
    EXPECT_EQ(d->fftSpecR != nullptr, r.plan == Plan::RealFFT);
    // Both FFT-based plans hold this table, so it alone doesn't tell them apart; fftSpecR and the
    // chirp tables do.
    EXPECT_EQ(d->postTwiddle != nullptr, r.plan == Plan::RealFFT || r.plan == Plan::Chirp);
    EXPECT_EQ(d->chirp != nullptr && d->chirpKernel != nullptr && d->recombWeights != nullptr && d->fftSpecC != nullptr,
              r.plan == Plan::Chirp);
    EXPECT_EQ(A::free(s), 0);
  }
}

TEST(DctSpec, PlanAndBufferSizeTable) {
  check_plans<double, true>();
  check_plans<double, false>();
  check_plans<float, true>();
  check_plans<float, false>();
}

TEST(DctSpec, WorkedBufferSizes) {
  // Literal sizes, so that an error shared by the library and the formula in check_plans would
  // still show. With 8-byte elements 100 gives 8 * 100 + 16 = 816, with 4-byte ones 4 * 100 + 16 =
  // 416. The double rows go through the forward functions and the float rows through the inverse
  // ones.
  const std::vector<std::pair<int, int>> rows64 = {{1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 144}, {100, 816}};
  const std::vector<std::pair<int, int>> rows32 = {{1, 0}, {2, 0}, {4, 0}, {8, 0}, {16, 80}, {100, 416}};
  for (const auto& [n, b] : rows64) {
    OlksDCTFwdSpec_64f* s = nullptr;
    int got = -1;
    ASSERT_EQ(olksDCTFwdInitAlloc_64f(&s, n, 0), 0);
    EXPECT_EQ(olksDCTFwdGetBufSize_64f(s, &got), 0);
    EXPECT_EQ(got, b) << n;
    olksDCTFwdFree_64f(s);
  }
  for (const auto& [n, b] : rows32) {
    OlksDCTInvSpec_32f* s = nullptr;
    int got = -1;
    ASSERT_EQ(olksDCTInvInitAlloc_32f(&s, n, 0), 0);
    EXPECT_EQ(olksDCTInvGetBufSize_32f(s, &got), 0);
    EXPECT_EQ(got, b) << n;
    olksDCTInvFree_32f(s);
  }
}

// The scales: 1/sqrt(N) and its product with the constants one unit below sqrt(2) (double), or with the
// single-precision sqrt(2) widened (single, each rounded once).
TEST(DctSpec, Scales) {
  // With hint 2 these four lengths take the recursion, the direct sum, the chirp and the real FFT
  // in turn, so the scales are checked on each plan that uses them.
  for (const int N : {16, 100, 101, 1024}) {
    OlksDCTFwdSpec_64f* d = nullptr;
    OlksDCTFwdSpec_32f* f = nullptr;
    ASSERT_EQ(olksDCTFwdInitAlloc_64f(&d, N, 2), 0);
    ASSERT_EQ(olksDCTFwdInitAlloc_32f(&f, N, 2), 0);
    // The comparisons below are exact, so this has to follow the same steps in double: root first,
    // then the reciprocal, then the product.
    const double s = 1.0 / std::sqrt(static_cast<double>(N));
    EXPECT_EQ(reinterpret_cast<DCTSpec<double>*>(d)->scaleDC, s);
    EXPECT_EQ(reinterpret_cast<DCTSpec<double>*>(d)->scaleAC, s * 1.414213562373095);
    EXPECT_EQ(reinterpret_cast<DCTSpec<float>*>(f)->scaleDC, static_cast<float>(s));
    // The product is formed in double and narrowed once. Multiplying two values already narrowed
    // to float would round a second time and could differ in the last bit.
    EXPECT_EQ(reinterpret_cast<DCTSpec<float>*>(f)->scaleAC, static_cast<float>(s * 1.4142135381698608));
    olksDCTFwdFree_64f(d);
    olksDCTFwdFree_32f(f);
  }
  // Shows that the shorter literal really is a different double from the nearest one to sqrt(2).
  // Without that, the exact check of scaleAC couldn't tell which constant was used.
  EXPECT_NE(1.414213562373095, 1.4142135623730951);
  OlksDCTFwdSpec_64f* d = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&d, 8, 0), 0);
  EXPECT_EQ(reinterpret_cast<DCTSpec<double>*>(d)->scaleDC, 0.0);  // fixed kernels need none
  olksDCTFwdFree_64f(d);
}

// Pairs of length and hint shared by the reference, round-trip, ones, in-place and impulse tests.
// Together they reach all five plans: 1024 appears with hint 0 for the recursion and hint 2 for
// the real FFT, 100 and 101 straddle the change from direct to chirp, and 129 and 4097 lie just
// above a power of two, where the chirp length doubles.
const std::vector<std::pair<int, int>> kPlanLengths = {
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {16, 0}, {32, 1}, {64, 0}, {99, 0}, {100, 0},
    {101, 0}, {128, 2}, {129, 0}, {200, 0}, {255, 0}, {1000, 0}, {1024, 0}, {1024, 2}, {2048, 2}, {4096, 0}, {4097, 0}};

template <class P, bool Fwd> void check_reference() {
  using A = DctApi<P, Fwd>;
  for (const auto& [N, hint] : kPlanLengths) {
    typename A::Spec* s = nullptr;
    ASSERT_EQ(A::init(&s, N, hint), 0);
    // The seed depends on N, so each length gets its own input and a failure can be repeated.
    const auto x = seeded<P>(N, 17 + N);
    std::vector<P> y(N);
    ASSERT_EQ(A::run(x.data(), y.data(), s, nullptr), 0);
    EXPECT_LE(max_err(y, dct_ref(x, Fwd)), dct_tol<P>(N, hint)) << N << " hint " << hint;
    A::free(s);
  }
}

TEST(DctTransform, EveryPlanAgainstReference) {
  check_reference<double, true>();
  check_reference<double, false>();
  check_reference<float, true>();
  check_reference<float, false>();
}

template <class P> void check_round_trip() {
  using F = DctApi<P, true>;
  using I = DctApi<P, false>;
  for (const auto& [N, hint] : kPlanLengths) {
    typename F::Spec* f = nullptr;
    typename I::Spec* i = nullptr;
    ASSERT_EQ(F::init(&f, N, hint), 0);
    ASSERT_EQ(I::init(&i, N, hint), 0);
    // The forward output is fed to the inverse with the same length and hint, so both directions
    // run the same kind of plan.
    const auto x = seeded<P>(N, 99 + N);
    std::vector<P> y(N), z(N);
    ASSERT_EQ(F::run(x.data(), y.data(), f, nullptr), 0);
    ASSERT_EQ(I::run(y.data(), z.data(), i, nullptr), 0);
    std::vector<long double> xl(x.begin(), x.end());
    // Each of the two transforms may add its own error, hence twice the bound for one. The input
    // is widened to long double first because that is the type max_err takes as its reference.
    EXPECT_LE(max_err(z, xl), 2 * dct_tol<P>(N, hint)) << N << " hint " << hint;
    F::free(f);
    I::free(i);
  }
}

TEST(DctTransform, RoundTripOnEveryPlan) {
  check_round_trip<double>();
  check_round_trip<float>();
}

TEST(DctTransform, WorkedValues) {
  // (1, 2, 3) -> (6/sqrt(3), -sqrt(2), 0).
  OlksDCTFwdSpec_64f* d = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&d, 3, 0), 0);
  // By hand: the sum is 6, times 1/sqrt(3). For k = 1 the cosines of 30, 90 and 150 degrees give
  // (1 - 3) * 0.8660 = -1.7321, and times sqrt(2/3) that is -1.4142. For k = 2 the terms are 0.5 -
  // 2 + 1.5 = 0.
  const double x[3] = {1, 2, 3};
  double y[3];
  ASSERT_EQ(olksDCTFwd_64f(x, y, d, nullptr), 0);
  EXPECT_NEAR(y[0], 6 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(y[1], -std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(y[2], 0.0, 1e-15);
  olksDCTFwdFree_64f(d);
  OlksDCTFwdSpec_32f* f = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_32f(&f, 3, 0), 0);
  const float xf[3] = {1, 2, 3};
  float yf[3];
  ASSERT_EQ(olksDCTFwd_32f(xf, yf, f, nullptr), 0);
  EXPECT_NEAR(yf[0], 6 / std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(yf[1], -std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(yf[2], 0.0, 1e-6);
  olksDCTFwdFree_32f(f);
}

// Ones give X[0] = sqrt(N) and zeros elsewhere (to rounding); the inverse of that gives the ones back.
template <class P> void check_ones() {
  using F = DctApi<P, true>;
  using I = DctApi<P, false>;
  for (const auto& [N, hint] : kPlanLengths) {
    typename F::Spec* f = nullptr;
    typename I::Spec* i = nullptr;
    ASSERT_EQ(F::init(&f, N, hint), 0);
    ASSERT_EQ(I::init(&i, N, hint), 0);
    std::vector<P> x(N, P(1)), y(N), z(N);
    ASSERT_EQ(F::run(x.data(), y.data(), f, nullptr), 0);
    std::vector<long double> want(N, 0.0L);
    // The sum of N ones times the DC scale is N / sqrt(N), so 16 ones give 4. For k above 0 the
    // cosines cancel over the full length.
    want[0] = std::sqrt((long double)N);
    EXPECT_LE(max_err(y, want), dct_tol<P>(N, hint)) << N;
    ASSERT_EQ(I::run(y.data(), z.data(), i, nullptr), 0);
    // The inverse starts from the computed y, not from the ideal vector, so it carries the forward
    // error too and gets the doubled bound.
    EXPECT_LE(max_err(z, std::vector<long double>(N, 1.0L)), 2 * dct_tol<P>(N, hint)) << N;
    F::free(f);
    I::free(i);
  }
}

TEST(DctTransform, OnesGiveSqrtN) {
  check_ones<double>();
  check_ones<float>();
}

TEST(DctTransform, RealFftAgreesWithRecursionAt1024) {
  const int N = 1024;
  const auto x = seeded<double>(N, 5);
  OlksDCTFwdSpec_64f *a = nullptr, *b = nullptr;
  // Same length and input, different hints: 2 selects the real FFT and 0 the recursion. The
  // inverse pair further down uses hint 1 for the recursion instead.
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&a, N, 2), 0);
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&b, N, 0), 0);
  std::vector<double> ya(N), yb(N);
  olksDCTFwd_64f(x.data(), ya.data(), a, nullptr);
  olksDCTFwd_64f(x.data(), yb.data(), b, nullptr);
  std::vector<long double> ybl(yb.begin(), yb.end());
  // Neither result is exact. Each may lie one tolerance from the true value, so the two may lie
  // two apart.
  EXPECT_LE(max_err(ya, ybl), 2 * dct_tol<double>(N));
  olksDCTFwdFree_64f(a);
  olksDCTFwdFree_64f(b);
  const auto xf = seeded<float>(N, 6);
  OlksDCTInvSpec_32f *c = nullptr, *d = nullptr;
  ASSERT_EQ(olksDCTInvInitAlloc_32f(&c, N, 2), 0);
  ASSERT_EQ(olksDCTInvInitAlloc_32f(&d, N, 1), 0);
  std::vector<float> yc(N), yd(N);
  olksDCTInv_32f(xf.data(), yc.data(), c, nullptr);
  olksDCTInv_32f(xf.data(), yd.data(), d, nullptr);
  std::vector<long double> ydl(yd.begin(), yd.end());
  EXPECT_LE(max_err(yc, ydl), 2 * dct_tol<float>(N));
  olksDCTInvFree_32f(c);
  olksDCTInvFree_32f(d);
}

// In place equals out of place, and a caller's buffer at any offset equals the call's own buffer, bit
// for bit; nothing outside the destination is written.
template <class P, bool Fwd> void check_in_place() {
  using A = DctApi<P, Fwd>;
  for (const auto& [N, hint] : kPlanLengths) {
    typename A::Spec* s = nullptr;
    ASSERT_EQ(A::init(&s, N, hint), 0);
    int b = 0;
    A::buf(s, &b);
    const auto x = seeded<P>(N, 3 * N + 1);
    std::vector<P> want(N);
    // The reference run uses a separate destination and the call's own buffer. Comparing the run
    // below with it covers both the in-place case and the caller's buffer at once.
    ASSERT_EQ(A::run(x.data(), want.data(), s, nullptr), 0);
    // Offsets in bytes, whole elements apart, so the data stays usable as P while its position
    // relative to wider alignments changes. The result must not depend on that, or the last bits
    // would differ.
    for (const std::size_t off : {std::size_t{0}, sizeof(P), 3 * sizeof(P)}) {
      Guarded<P> io(x, off);
      // The buffer holds the reported size after the offset. The extra byte keeps the vector
      // non-empty when b and the offset are both 0; plans that report 0 are passed null instead.
      std::vector<Olk8u> buf(static_cast<std::size_t>(b) + off + 1);
      ASSERT_EQ(A::run(io.data(), io.data(), s, b ? buf.data() + off : nullptr), 0);
      EXPECT_TRUE(io.intact());
      EXPECT_TRUE(vectors_match(want, io.vec())) << N << " offset " << off;
    }
    A::free(s);
  }
}

TEST(DctTransform, InPlaceAndCallerBufferSameBits) {
  check_in_place<double, true>();
  check_in_place<double, false>();
  check_in_place<float, true>();
  check_in_place<float, false>();
}

TEST(DctTransform, ImpulseThroughEveryPlan) {
  for (const auto& [N, hint] : kPlanLengths) {
    OlksDCTFwdSpec_64f* s = nullptr;
    ASSERT_EQ(olksDCTFwdInitAlloc_64f(&s, N, hint), 0);
    std::vector<double> x(N, 0.0), y(N);
    // A single 1 at index 0 picks out the first column of the transform matrix, so each output is
    // one known coefficient. It exposes a wrong scale or twiddle at a given k that a sum over many
    // inputs could blur.
    x[0] = 1;
    olksDCTFwd_64f(x.data(), y.data(), s, nullptr);
    for (int k = 0; k < N; ++k) {
      // The DC term has its own scale. For N = 2 the values are 1/sqrt(2) = 0.7071 and sqrt(1) *
      // cos(pi/4) = 0.7071. The 2.0 keeps the division out of integer arithmetic.
      const double c = k == 0 ? 1 / std::sqrt((double)N) : std::sqrt(2.0 / N) * std::cos(M_PI * k / (2.0 * N));
      EXPECT_NEAR(y[k], c, 1e-14) << N << " " << k;
    }
    olksDCTFwdFree_64f(s);
  }
}

// Checks: -8 null specification, -17 another kind, -8 null source or destination; nothing written.
TEST(DctErrors, CheckOrderAndKinds) {
  OlksDCTFwdSpec_32f* f = nullptr;
  OlksDCTInvSpec_32f* i = nullptr;
  OlksDCTFwdSpec_64f* d = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_32f(&f, 16, 0), 0);
  ASSERT_EQ(olksDCTInvInitAlloc_32f(&i, 16, 0), 0);
  ASSERT_EQ(olksDCTFwdInitAlloc_64f(&d, 16, 0), 0);
  std::vector<float> x(16, 1.0f), y(16, 7.0f);
  const auto untouched = y;
  // A forward record seen through the inverse handle type. The pointer is valid and only the kind
  // stored in the record is wrong, which is what the mismatch checks must notice.
  auto as_inv = reinterpret_cast<const OlksDCTInvSpec_32f*>(f);
  EXPECT_EQ(olksDCTFwd_32f(x.data(), y.data(), nullptr, nullptr), olkStatusNullPointer);
  // Source and destination are null as well, yet the mismatch is reported, so the kind is checked
  // before the data pointers.
  EXPECT_EQ(olksDCTInv_32f(nullptr, nullptr, as_inv, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTFwd_32f(nullptr, y.data(), f, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTFwd_32f(x.data(), nullptr, f, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTFwd_32f(x.data(), y.data(), reinterpret_cast<const OlksDCTFwdSpec_32f*>(d), nullptr),
            olkStatusContextMismatch);
  EXPECT_EQ(y, untouched);
  // GetBufSize and Free: -8, -17, nothing changed.
  int b = -5;
  EXPECT_EQ(olksDCTFwdGetBufSize_32f(f, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTFwdGetBufSize_32f(nullptr, &b), olkStatusNullPointer);
  EXPECT_EQ(olksDCTInvGetBufSize_32f(as_inv, &b), olkStatusContextMismatch);
  // The marker -5 is still there, so the refused calls didn't write a size.
  EXPECT_EQ(b, -5);
  EXPECT_EQ(olksDCTInvFree_32f(reinterpret_cast<OlksDCTInvSpec_32f*>(f)), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTFwdFree_64f(nullptr), olkStatusNullPointer);
  // This record differs in both precision and direction. It must survive the refusal, since it is
  // released through its proper function below.
  EXPECT_EQ(olksDCTFwdFree_64f(reinterpret_cast<OlksDCTFwdSpec_64f*>(i)), olkStatusContextMismatch);
  // The forward specification still works after the refused Free.
  EXPECT_EQ(olksDCTFwdGetBufSize_32f(f, &b), 0);
  EXPECT_EQ(b, 80);
  EXPECT_EQ(olksDCTFwd_32f(x.data(), y.data(), f, nullptr), 0);
  EXPECT_EQ(olksDCTFwdFree_32f(f), 0);
  EXPECT_EQ(olksDCTInvFree_32f(i), 0);
  EXPECT_EQ(olksDCTFwdFree_64f(d), 0);
  // Constructors: -8, then -6; nothing stored.
  OlksDCTFwdSpec_64f* keep = reinterpret_cast<OlksDCTFwdSpec_64f*>(&b);
  // Both arguments are bad here; the null slot must be reported ahead of the length 0. In the
  // calls after it, keep holds a non-null marker address, so storing even a null pointer on
  // failure would be seen.
  EXPECT_EQ(olksDCTFwdInitAlloc_64f(nullptr, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDCTFwdInitAlloc_64f(&keep, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDCTFwdInitAlloc_64f(&keep, -3, 0), olkStatusBadDataSize);
  EXPECT_EQ(keep, reinterpret_cast<OlksDCTFwdSpec_64f*>(&b));
  OlksDCTInvSpec_16s* k16 = nullptr;
  EXPECT_EQ(olksDCTInvInitAlloc_16s(nullptr, 4, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDCTInvInitAlloc_16s(&k16, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(k16, nullptr);
  // Lengths above the sizes a 32-bit byte count holds: -9, nothing stored.
  EXPECT_EQ(olksDCTFwdInitAlloc_64f(&keep, 1 << 28, 0), olkStatusNotEnoughMemory);
  // By the size formulas above, 2^28 doubles already take 2^31 bytes, one more than an int holds.
  // This second length isn't a power of two and goes to the chirp: 2N - 1 = 134217733 is just over
  // 2^27, so chirpLen would be 2^28 and its complex array 2^32 bytes, although 8N + 16 alone would
  // still fit.
  EXPECT_EQ(olksDCTFwdInitAlloc_64f(&keep, (1 << 26) + 3, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(keep, reinterpret_cast<OlksDCTFwdSpec_64f*>(&b));
}

// Lengths with no work buffer never allocate, so a null buffer cannot fail.
TEST(DctTransform, FixedLengthsNeedNoBuffer) {
  for (const int N : {1, 2, 4, 8}) {
    OlksDCTInvSpec_64f* s = nullptr;
    ASSERT_EQ(olksDCTInvInitAlloc_64f(&s, N, 0), 0);
    std::vector<double> x = seeded<double>(N, 1), y(N);
    EXPECT_EQ(olksDCTInv_64f(x.data(), y.data(), s, nullptr), 0);
    if (N == 1) {
      // A one-point transform has scale 1/sqrt(1) = 1, so the value must come back exactly,
      // without a tolerance.
      EXPECT_EQ(y[0], x[0]);
    }
    olksDCTInvFree_64f(s);
  }
}

// ---- 16-bit forms -------------------------------------------------------------------------------------

TEST(Dct16s, SpecificationOwnsSinglePrecision) {
  OlksDCTFwdSpec_16s* s = nullptr;
  int b = -1;
  // A single sample needs no real transform, only scaling, so the record holds no inner
  // single-precision specification and reports no work bytes.
  ASSERT_EQ(olksDCTFwdInitAlloc_16s(&s, 1, 2), 0);
  EXPECT_EQ(olksDCTFwdGetBufSize_16s(s, &b), 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(reinterpret_cast<DCTSpec16s*>(s)->spec32f, nullptr);
  EXPECT_EQ(reinterpret_cast<DCTSpec16s*>(s)->id, 19);
  EXPECT_EQ(olksDCTFwdFree_16s(s), 0);
  // 1024 with hint 2: the inner record takes hint 1, the recursion.
  OlksDCTInvSpec_16s* t = nullptr;
  ASSERT_EQ(olksDCTInvInitAlloc_16s(&t, 1024, 2), 0);
  const auto* r = reinterpret_cast<DCTSpec16s*>(t);
  EXPECT_EQ(r->id, 20);
  // The outer record keeps the caller's hint while the inner one gets its own. Without that
  // change, 1024 with hint 2 would select the real FFT.
  EXPECT_EQ(r->hint, 2);
  ASSERT_NE(r->spec32f, nullptr);
  EXPECT_EQ(r->spec32f->id, 22);
  EXPECT_EQ(r->spec32f->hint, 1);
  EXPECT_EQ(r->spec32f->useRealFFT, 0);
  EXPECT_EQ(r->spec32f->isPow2, 1);
  EXPECT_EQ(olksDCTInvGetBufSize_16s(t, &b), 0);
  // The first 4N + 16 bytes belong to the 16-bit layer and the second to the inner recursion,
  // together 8224. An inner plan that needs no buffer leaves only the first part, as with length 4
  // below.
  EXPECT_EQ(b, 4 * 1024 + 16 + 4 * 1024 + 16);
  EXPECT_EQ(olksDCTFwdFree_16s(reinterpret_cast<OlksDCTFwdSpec_16s*>(t)), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTInvFree_16s(t), 0);
  // Fixed lengths: 4N + 16 and an inner record that needs nothing.
  OlksDCTFwdSpec_16s* u = nullptr;
  ASSERT_EQ(olksDCTFwdInitAlloc_16s(&u, 4, 0), 0);
  EXPECT_EQ(olksDCTFwdGetBufSize_16s(u, &b), 0);
  EXPECT_EQ(b, 32);
  olksDCTFwdFree_16s(u);
}

// One case: direction, input, scale factor and expected output. The result is divided by 2^sf, so
// a negative sf multiplies; the length is taken from x.
struct Row16 {
  const char* name;
  bool fwd;
  std::vector<Olk16s> x;
  int sf;
  std::vector<Olk16s> want;
};

TEST(Dct16s, RuleTable) {
  // Length 1 rounds halves upward: 3/2 = 1.5 gives 2, -3/2 = -1.5 gives -1, and 5/2 = 2.5 gives 3,
  // where nearest even would give 2. 300 * 2^7 = 38400 saturates. At length 4 the DC scale is 1/2:
  // four twos give 4, four fives give 10 and then 2.5 with sf 2. Four times 32767 gives 65534 and
  // saturates, and four hundreds give 200 * 256 = 51200, which does too.
  const std::vector<Row16> rows = {
      {"len1_half_up", true, {3}, 1, {2}},
      {"len1_half_up_neg", true, {-3}, 1, {-1}},
      {"len1_inv_half_up", false, {5}, 1, {3}},
      {"len1_sf0", true, {-32768}, 0, {-32768}},
      {"len1_scale_up_sat", true, {300}, -7, {32767}},
      {"len1_scale_up", true, {-3}, -2, {-12}},
      {"len1_sf_large", true, {-32768}, 40, {0}},
      {"twos", true, {2, 2, 2, 2}, 0, {4, 0, 0, 0}},
      {"twos_inv", false, {4, 0, 0, 0}, 0, {2, 2, 2, 2}},
      {"nearest_even", true, {1, 1, 1, 1}, 0, {2, 0, 0, 0}},
      {"tie_to_even", true, {5, 5, 5, 5}, 2, {2, 0, 0, 0}},  // 10 / 4 = 2.5 -> 2
      {"saturate", true, {32767, 32767, 32767, 32767}, 0, {32767, 0, 0, 0}},
      {"saturate_neg", true, {-32768, -32768, -32768, -32768}, 0, {-32768, 0, 0, 0}},
      {"scale_up_sat", true, {100, 100, 100, 100}, -8, {32767, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    const int N = static_cast<int>(r.x.size());
    // No row expects 123, so an element the call left unwritten makes the comparison fail.
    std::vector<Olk16s> y(N, 123);
    if (r.fwd) {
      OlksDCTFwdSpec_16s* s = nullptr;
      ASSERT_EQ(olksDCTFwdInitAlloc_16s(&s, N, 0), 0);
      EXPECT_EQ(olksDCTFwd_16s_Sfs(r.x.data(), y.data(), s, r.sf, nullptr), 0) << r.name;
      olksDCTFwdFree_16s(s);
    } else {
      OlksDCTInvSpec_16s* s = nullptr;
      ASSERT_EQ(olksDCTInvInitAlloc_16s(&s, N, 0), 0);
      EXPECT_EQ(olksDCTInv_16s_Sfs(r.x.data(), y.data(), s, r.sf, nullptr), 0) << r.name;
      olksDCTInvFree_16s(s);
    }
    EXPECT_EQ(y, r.want) << r.name;
  }
}

// Longer 16-bit transforms equal the single-precision transform of the converted input, converted to
// nearest even with the scale factor; in place too; the check order as for the other forms.
TEST(Dct16s, EqualsSinglePrecisionConverted) {
  // Length 1 is left out because it follows the half-up rule. The others cover the fixed kernels,
  // the direct sum, the recursion and the chirp.
  for (const int N : {2, 3, 8, 16, 100, 101, 1024}) {
    for (const int sf : {-2, 0, 3}) {
      std::mt19937 g(N + sf);
      std::vector<Olk16s> x(N);
      // The remainder is 0 to 2000 and is cast to int before the subtraction; in unsigned
      // arithmetic a small remainder minus 1000 would wrap. The samples lie in -1000 to 1000.
      for (auto& v : x) v = static_cast<Olk16s>(static_cast<int>(g() % 2001) - 1000);
      OlksDCTFwdSpec_16s* s = nullptr;
      OlksDCTFwdSpec_32f* f = nullptr;
      ASSERT_EQ(olksDCTFwdInitAlloc_16s(&s, N, 2), 0);
      // Hint 1, not 2, because that is what the 16-bit record passes to its inner specification.
      // With hint 2 the reference at 1024 would run the real FFT, and a value near a rounding tie
      // could then convert differently.
      ASSERT_EQ(olksDCTFwdInitAlloc_32f(&f, N, 1), 0);
      std::vector<float> xf(N), yf(N);
      olksConvert_16s32f(x.data(), xf.data(), N);
      olksDCTFwd_32f(xf.data(), yf.data(), f, nullptr);
      std::vector<Olk16s> want(N), got(N), inplace = x;
      olksConvert_32f16s_Sfs(yf.data(), want.data(), N, olkRoundNearestEven, sf);
      EXPECT_EQ(olksDCTFwd_16s_Sfs(x.data(), got.data(), s, sf, nullptr), 0);
      EXPECT_EQ(got, want) << N << " sf " << sf;
      int b = 0;
      olksDCTFwdGetBufSize_16s(s, &b);
      std::vector<Olk8u> buf(static_cast<std::size_t>(b) + 3);
      // The buffer starts 3 bytes into the vector, an odd distance, so the call can't count on the
      // caller having aligned it for floats. Input and output are the same array here.
      EXPECT_EQ(olksDCTFwd_16s_Sfs(inplace.data(), inplace.data(), s, sf, buf.data() + 3), 0);
      EXPECT_EQ(inplace, want) << N;
      olksDCTFwdFree_16s(s);
      olksDCTFwdFree_32f(f);
    }
  }
  OlksDCTInvSpec_16s* s = nullptr;
  ASSERT_EQ(olksDCTInvInitAlloc_16s(&s, 8, 0), 0);
  Olk16s x[8] = {}, y[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(olksDCTInv_16s_Sfs(x, y, nullptr, 0, nullptr), olkStatusNullPointer);
  // The source is null too, but the record is an inverse one, so the mismatch has to win. The next
  // two calls use the right kind and reach the pointer checks.
  EXPECT_EQ(olksDCTFwd_16s_Sfs(nullptr, y, reinterpret_cast<OlksDCTFwdSpec_16s*>(s), 0, nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksDCTInv_16s_Sfs(nullptr, y, s, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDCTInv_16s_Sfs(x, nullptr, s, 0, nullptr), olkStatusNullPointer);
  EXPECT_EQ(y[0], 9);
  olksDCTInvFree_16s(s);
}

}  // namespace
}  // namespace olks::test
