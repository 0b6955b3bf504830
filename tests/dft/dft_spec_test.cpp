// DFT specifications: the plan rule and the factor records, the constructor's check order (-16 after
// the block is taken, nothing stored), the normalisation fields, the buffer sizes, -17 between every
// pair of forms (out-of-order and in-order included), every failed allocation releasing everything,
// and byte counts above INT32_MAX refused as memory short without reaching the heap.
#include "dft/dft_api.hpp"
#include "dft/dft_init.hpp"
#include "fft/failing_mem.hpp"

namespace olks::test {
namespace {

using namespace olks::dft;

// Checks DFT specifications from the inside outwards: the plan choice and factor records on zeroed
// stack specifications, then construction through dft_init with an injected allocator, then the
// public init, size, transform and free calls. Rows of this struct pair a form and a length with
// the plan that must come out. Where allocation matters, FailingMem stands in for the library's
// allocator and its counters show what was requested and what is still held. NoEngines builds
// cover the small, power-of-two, direct and chirp-z plans; the plans that need an engine are
// tested there for refusal. Each test builds its own specifications and shares no state with the
// others.
struct PlanRow {
  Form form;
  int N;
  Plan plan;
  // Points the chosen plan itself transforms: N, or N/2 when recomb is set.
  int length;
  bool recomb;
  std::vector<int> radices;  // mixed radix: the records' radices
  // Points left after the last radix; 0 in rows of other plans, where it is not compared.
  int innermost;
};

// For mixed rows the records must chain. With N = 2000 and radices 4, 4, 5, 5, before runs 1, 4,
// 16, 80 and remain runs 500, 125, 25, 5, so the innermost length is 5.
TEST(DftPlan, ChoiceTable) {
  // Rows sit on both sides of each limit: 4 and 8 for small against power of two, 149 and 151 for
  // complex direct against chirp-z, 179 and 181 for the real form. The same N can differ by form:
  // 302 is a 302-point chirp-z when complex, but 151 points behind the recombination when real.
  const std::vector<PlanRow> rows = {
      {Form::C, 1, Plan::Small, 1, false, {}, 0},      {Form::C, 2, Plan::Small, 2, false, {}, 0},
      {Form::C, 3, Plan::Small, 3, false, {}, 0},      {Form::C, 4, Plan::Small, 4, false, {}, 0},
      {Form::C, 8, Plan::Pow2, 8, false, {}, 0},       {Form::C, 1024, Plan::Pow2, 1024, false, {}, 0},
      {Form::C, 6, Plan::Mixed, 6, false, {2}, 3},     {Form::C, 12, Plan::Mixed, 12, false, {4}, 3},
      {Form::C, 9, Plan::Mixed, 9, false, {3}, 3},     {Form::C, 18, Plan::Mixed, 18, false, {2, 3}, 3},
      {Form::C, 24, Plan::Mixed, 24, false, {2, 4}, 3},
      {Form::C, 2000, Plan::Mixed, 2000, false, {4, 4, 5, 5}, 5},
      {Form::C, 2001, Plan::Mixed, 2001, false, {3, 23}, 29},
      {Form::C, 150, Plan::Mixed, 150, false, {2, 3, 5}, 5},
      {Form::C, 7, Plan::Direct, 7, false, {}, 0},     {Form::C, 11, Plan::Direct, 11, false, {}, 0},
      {Form::C, 149, Plan::Direct, 149, false, {}, 0}, {Form::C, 151, Plan::Chirp, 151, false, {}, 0},
      {Form::C, 302, Plan::Chirp, 302, false, {}, 0},  {Form::S, 149, Plan::Direct, 149, false, {}, 0},
      {Form::OutOrd, 151, Plan::Chirp, 151, false, {}, 0},
      {Form::OutOrd, 2001, Plan::Mixed, 2001, false, {3, 23}, 29},
      {Form::R, 3, Plan::Small, 3, false, {}, 0},      {Form::R, 16, Plan::Pow2, 16, false, {}, 0},
      {Form::R, 151, Plan::Direct, 151, false, {}, 0}, {Form::R, 179, Plan::Direct, 179, false, {}, 0},
      {Form::R, 181, Plan::Chirp, 181, false, {}, 0},  {Form::R, 191, Plan::Chirp, 191, false, {}, 0},
      {Form::R, 302, Plan::Chirp, 151, true, {}, 0},   {Form::R, 298, Plan::Direct, 149, true, {}, 0},
      {Form::R, 6, Plan::Direct, 3, true, {}, 0},      {Form::R, 10, Plan::Direct, 5, true, {}, 0},
      {Form::R, 12, Plan::Mixed, 6, true, {2}, 3},     {Form::R, 15, Plan::Mixed, 15, false, {3}, 5},
      {Form::R, 2025, Plan::Mixed, 2025, false, {3, 3, 3, 3, 5}, 5},
  };
  for (const auto& r : rows) {
    DFTSpec64f s{};
    const PlanChoice pc = choose_plan(r.form, r.N, &s);
    EXPECT_EQ(pc.plan, r.plan) << r.N;
    EXPECT_EQ(pc.length, r.length) << r.N;
    EXPECT_EQ(pc.recomb, r.recomb) << r.N;
    // Only mixed plans have factor records to compare.
    if (r.plan != Plan::Mixed) continue;
    // lastFactor is an index, hence the + 1. The assertion has to stop the test here, because the
    // loop below indexes r.radices by record number and would run past its end on a longer chain.
    ASSERT_EQ(s.lastFactor + 1, static_cast<int>(r.radices.size())) << r.N;
    // Running product of the radices of earlier records; it is multiplied up between the two
    // checks because before excludes the record's own radix while remain is what is left after it.
    int before = 1;
    for (int i = 0; i <= s.lastFactor; ++i) {
      EXPECT_EQ(s.factors[i].radix, r.radices[i]) << r.N << " record " << i;
      EXPECT_EQ(s.factors[i].before, before) << r.N;
      before *= r.radices[i];
      EXPECT_EQ(s.factors[i].remain, r.length / before) << r.N;
    }
    EXPECT_EQ(s.factors[s.lastFactor].remain, r.innermost) << r.N;
  }
}

// Real lengths 151 to 181: odd lengths that do not factor are direct up to 180 and chirp-z above; even
// lengths plan N/2 points behind the recombination.
TEST(DftPlan, RealLengths151To181) {
  // The halves of the even lengths run from 76 to 90, so no power of two turns up among them and
  // only mixed or direct is possible. N = 158 halves to the prime 79 and is direct; N = 160 halves
  // to 80 and is mixed.
  for (int N = 151; N <= 181; ++N) {
    DFTSpec64f s{};
    const PlanChoice pc = choose_plan(Form::R, N, &s);
    DFTSpec64f f{};
    if (N % 2 != 0) {
      EXPECT_FALSE(pc.recomb);
      EXPECT_EQ(pc.length, N);
      // The factorisation runs on a second specification, f, so its answer is independent of
      // whatever choose_plan left in s.
      if (!ownsDFTFactorize(&f, N)) { EXPECT_EQ(pc.plan, N <= 180 ? Plan::Direct : Plan::Chirp) << N; }
      else { EXPECT_EQ(pc.plan, Plan::Mixed) << N; }
    } else {
      EXPECT_TRUE(pc.recomb);
      EXPECT_EQ(pc.length, N / 2);
      EXPECT_EQ(pc.plan, ownsDFTFactorize(&f, N / 2) ? Plan::Mixed : Plan::Direct) << N;
    }
  }
  // The primes between the two limits: above 150, where the complex form turns to chirp-z, and not
  // above 180, where the real form still goes direct.
  for (const int N : {151, 157, 163, 167, 173, 179}) {
    DFTSpec64f s{};
    EXPECT_EQ(choose_plan(Form::R, N, &s).plan, Plan::Direct) << N;
    EXPECT_EQ(choose_plan(Form::C, N, &s).plan, Plan::Chirp) << N;
  }
}

// Every length to 5000 of the complex rule: mixed exactly when not prime with all prime factors at
// most 150; the innermost length is then the largest prime factor.
TEST(DftPlan, FactorableExactlyWhenSmoothAndComposite) {
  // Starts at 5 because lengths 1 to 4 are small plans, and skips powers of two because from 8 on
  // they have a plan of their own.
  for (int N = 5; N <= 5000; ++N) {
    if (is_pow2(N)) continue;
    // Trial division with rising d, so the last divisor found is the largest prime factor, and
    // count includes repeats. 2001 = 3 * 23 * 29 gives count 3 and largest 29, so it is mixed; 302
    // = 2 * 151 gives count 2 but largest 151, so it is not.
    int n = N, largest = 1, count = 0;
    for (int d = 2; d <= n; ++d)
      while (n % d == 0) { n /= d; largest = d; ++count; }
    DFTSpec64f s{};
    const bool want = count > 1 && largest <= 150;
    ASSERT_EQ(ownsDFTFactorize(&s, N), want) << N;
    if (want) { EXPECT_EQ(s.factors[s.lastFactor].remain, largest) << N; }
    const PlanChoice pc = choose_plan(Form::C, N, &s);
    // A length of at most 150 that does not factor must be a prime, which goes direct; above 150
    // both primes and composites with a prime factor over 150 go to chirp-z.
    EXPECT_EQ(pc.plan, want ? Plan::Mixed : N > 150 ? Plan::Chirp : Plan::Direct) << N;
  }
}

// Each call carries more than one bad argument where the order matters, so the status shows which
// check came first: null pointer before size, size before flag.
TEST(DftSpec, InitAllocCheckOrder) {
  // An arbitrary non-null value that is never dereferenced. Finding it unchanged proves a failed
  // call stored nothing, not even a null.
  OlksDFTSpec_C_64fc* const sentinel = reinterpret_cast<OlksDFTSpec_C_64fc*>(std::uintptr_t{0x1230});
  OlksDFTSpec_C_64fc* p = sentinel;
  EXPECT_EQ(olksDFTInitAlloc_C_64fc(nullptr, 0, 3, 0), olkStatusNullPointer);
  EXPECT_EQ(olksDFTInitAlloc_C_64fc(&p, 0, 3, 0), olkStatusBadDataSize);
  EXPECT_EQ(olksDFTInitAlloc_C_64fc(&p, -5, 8, 0), olkStatusBadDataSize);
  // The accepted flags are the single values 1, 2, 4 and 8; sums of them such as 3 and 5 are
  // refused like 0, 16 and -1.
  for (const int flag : {0, 3, 5, 16, -1}) {
    EXPECT_EQ(olksDFTInitAlloc_C_64fc(&p, 8, flag, 0), olkStatusBadFFTFlag);
    OlksDFTSpec_R_32f* r = reinterpret_cast<OlksDFTSpec_R_32f*>(sentinel);
    EXPECT_EQ(olksDFTInitAlloc_R_32f(&r, 7, flag, 0), olkStatusBadFFTFlag);
    EXPECT_EQ(r, reinterpret_cast<OlksDFTSpec_R_32f*>(sentinel));
  }
  EXPECT_EQ(p, sentinel);
  // The flag is judged after the block is taken: with that allocation failing the status is -9; with
  // it succeeding -16, and the block is released again.
  FailingMem m;
  // The very first allocation fails, so the bad flag 3 is never reached.
  m.fail_at = 0;
  DFTSpec64f* s = nullptr;
  // The extra parentheses keep the commas of the template argument list from splitting the macro's
  // arguments.
  EXPECT_EQ((dft_init<Olk64f, FailingMem, NoEngines>(&s, 8, 3, 0, kIdC_64fc, m)), olkStatusNotEnoughMemory);
  FailingMem ok;
  EXPECT_EQ((dft_init<Olk64f, FailingMem, NoEngines>(&s, 8, 3, 0, kIdC_64fc, ok)), olkStatusBadFFTFlag);
  // One call means that only the specification block was taken before the flag was refused, and no
  // table was built.
  EXPECT_EQ(ok.calls, 1);
  EXPECT_EQ(ok.live, 0);
  EXPECT_EQ(s, nullptr);
}

template <class P>
void check_norm_fields() {
  // The lengths take in small (1, 3), direct (7), power-of-two (8) and chirp-z (151) plans, so the
  // fields must be filled whatever the plan.
  for (const int N : {1, 3, 7, 8, 151}) {
    for (const int flag : {1, 2, 4, 8}) {
      DFTSpec<P>* s = nullptr;
      ASSERT_EQ((dft_init<P, LibMem, NoEngines>(&s, N, flag, 2, sizeof(P) == 4 ? kIdC_32fc : kIdC_64fc)), 0) << N;
      if constexpr (sizeof(P) == 4) {
        const float want = flag == 8 ? 0.0f : flag == 4 ? static_cast<float>(1.0L / std::sqrt(static_cast<long double>(N))) : 1.0f / N;
        EXPECT_EQ(s->normFactor, want);
      } else {
        // Computed in long double and rounded once, so that exact equality can be demanded. For N
        // = 8 this is 0.125 with flags 1 and 2, about 0.35355 with flag 4, and 0 with flag 8.
        const double want = flag == 8 ? 0.0 : flag == 4 ? static_cast<double>(1.0L / std::sqrt(static_cast<long double>(N))) : static_cast<double>(1.0L / N);
        EXPECT_EQ(s->normFactor, want);
      }
      // Flag 1 scales the forward transform, 2 the inverse, 4 both and 8 neither.
      EXPECT_EQ(s->fwdNorm, flag == 1 || flag == 4);
      EXPECT_EQ(s->invNorm, flag == 2 || flag == 4);
      EXPECT_EQ(s->hint, 2);
      EXPECT_EQ(s->len, N);
      ownsDFTFreeSpec(s);
      if constexpr (sizeof(P) == 4) break;  // single precision: the small and power-of-two plans only
    }
  }
}

TEST(DftSpec, NormalisationFields) { check_norm_fields<Olk64f>(); }

// Buffer sizes: none up to 4 points; a power of two what its FFT needs; direct 16N + 16 (complex),
// 8N + 16 (real odd N); chirp-z 16M + 16 + the M-point FFT's buffer.
TEST(DftSpec, BufSizeExamples) {
  // Returns the buffer size of a complex plan of N points. b starts at -1 so that a size never
  // written cannot pass for 0. The checks are EXPECT because ASSERT returns void and cannot be
  // used in a lambda that returns a value.
  auto cbuf = [](int N) {
    OlksDFTSpec_C_64fc* s = nullptr;
    int b = -1;
    EXPECT_EQ(olksDFTInitAlloc_C_64fc(&s, N, 8, 0), 0) << N;
    EXPECT_EQ(olksDFTGetBufSize_C_64fc(s, &b), 0);
    olksDFTFree_C_64fc(s);
    return b;
  };
  auto rbuf = [](int N) {
    OlksDFTSpec_R_64f* s = nullptr;
    int b = -1;
    EXPECT_EQ(olksDFTInitAlloc_R_64f(&s, N, 2, 0), 0) << N;
    EXPECT_EQ(olksDFTGetBufSize_R_64f(s, &b), 0);
    olksDFTFree_R_64f(s);
    return b;
  };
  // Takes the order, not the length: 9 means 512 points. Asking the FFT for its own size keeps the
  // expected values below right if its buffer rule changes.
  auto fftbuf = [](int order) {
    OlksFFTSpec_C_64fc* f = nullptr;
    int b = -1;
    EXPECT_EQ(olksFFTInitAlloc_C_64fc(&f, order, 8, 0), 0);
    olksFFTGetBufSize_C_64fc(f, &b);
    olksFFTFree_C_64fc(f);
    return b;
  };
  for (const int N : {1, 2, 3, 4}) {
    EXPECT_EQ(cbuf(N), 0);
    EXPECT_EQ(rbuf(N), 0);
  }
  EXPECT_EQ(cbuf(8), fftbuf(3));
  EXPECT_EQ(cbuf(1024), fftbuf(10));
  EXPECT_EQ(cbuf(1 << 14), fftbuf(14));
  OlksFFTSpec_R_64f* fr = nullptr;
  int rb = -1;
  ASSERT_EQ(olksFFTInitAlloc_R_64f(&fr, 12, 2, 0), 0);
  olksFFTGetBufSize_R_64f(fr, &rb);
  olksFFTFree_R_64f(fr);
  EXPECT_EQ(rbuf(4096), rb);
  EXPECT_EQ(cbuf(7), 16 * 7 + 16);
  EXPECT_EQ(cbuf(11), 16 * 11 + 16);
  EXPECT_EQ(cbuf(149), 16 * 149 + 16);
  EXPECT_EQ(rbuf(7), 8 * 7 + 16);
  EXPECT_EQ(rbuf(179), 8 * 179 + 16);
  // 2 * 151 - 1 = 301 rounds up to 512 = 2^9 points, so the expected size is 8192 + 16 bytes plus
  // the order 9 buffer. For 4099 the bound is 8197, just over 8192, which forces 16384 points and
  // order 14.
  EXPECT_EQ(cbuf(151), 16 * 512 + 16 + fftbuf(9));
  EXPECT_EQ(cbuf(1009), 16 * 2048 + 16 + fftbuf(11));
  EXPECT_EQ(cbuf(4099), 16 * 16384 + 16 + fftbuf(14));
  // A real odd length in chirp-z still works on complex points, so it costs 16 bytes each, unlike
  // the 8 of the real direct plan.
  EXPECT_EQ(rbuf(181), 16 * 512 + 16 + fftbuf(9));
  // Single precision: the power-of-two plans.
  OlksDFTSpec_C_32f* s = nullptr;
  OlksFFTSpec_C_32f* f = nullptr;
  // Different starting values, so two size queries that both wrote nothing would not compare
  // equal.
  int a = -1, b = -2;
  ASSERT_EQ(olksDFTInitAlloc_C_32f(&s, 2048, 1, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_C_32f(&f, 11, 1, 0), 0);
  olksDFTGetBufSize_C_32f(s, &a);
  olksFFTGetBufSize_C_32f(f, &b);
  EXPECT_EQ(a, b);
  olksDFTFree_C_32f(s);
  olksFFTFree_C_32f(f);
}

// Single precision direct plans: 8N + 16 complex,
// 4N + 16 real odd N, 8(N/2) + 16 real even N.
TEST(DftSpec, BufSizeSingleDirect) {
  for (const int N : {7, 11, 149}) {
    OlksDFTSpec_C_32fc* c = nullptr;
    const OlkStatus st = olksDFTInitAlloc_C_32fc(&c, N, 2, 0);
    ASSERT_EQ(st, 0);
    int b = -1;
    olksDFTGetBufSize_C_32fc(c, &b);
    EXPECT_EQ(b, 8 * N + 16) << N;
    olksDFTFree_C_32fc(c);
  }
  for (const int N : {7, 179, 10, 298}) {
    OlksDFTSpec_R_32f* r = nullptr;
    const OlkStatus st = olksDFTInitAlloc_R_32f(&r, N, 2, 0);
    ASSERT_EQ(st, 0);
    int b = -1;
    olksDFTGetBufSize_R_32f(r, &b);
    // An odd length holds N floats; an even one holds N/2 complex values of 8 bytes. N = 7 gives
    // 44, N = 10 gives 8 * 5 + 16 = 56.
    EXPECT_EQ(b, N % 2 ? 4 * N + 16 : 8 * (N / 2) + 16) << N;
    olksDFTFree_R_32f(r);
  }
  for (const int N : {10, 298}) {  // double, even real: 16(N/2) + 16 behind the recombination
    OlksDFTSpec_R_64f* r = nullptr;
    const OlkStatus st = olksDFTInitAlloc_R_64f(&r, N, 2, 0);
    ASSERT_EQ(st, 0);
    int b = -1;
    olksDFTGetBufSize_R_64f(r, &b);
    EXPECT_EQ(b, 16 * (N / 2) + 16) << N;
    olksDFTFree_R_64f(r);
  }
}

// Chirp-z convolution lengths: the smallest power of two at least 2L - 1.
TEST(DftSpec, ChirpLengths) {
  // 256 and 257 straddle a step: 2 * 256 - 1 = 511 fits in 512, while 2 * 257 - 1 = 513 needs
  // 1024. L = 1 is the lower end, with a convolution of one point.
  for (const auto& [L, M] : std::vector<std::pair<int, int>>{{1, 1}, {151, 512}, {257, 1024}, {256, 512}, {1009, 2048}}) {
    DFTSpec64f s{};
    Olk64fc* T = ownsInitTwiddle_64fc(L);
    ASSERT_EQ(ownsDFTInitChirp(&s, L, T, L), 0) << L;
    EXPECT_EQ(s.chirpLen, M) << L;
    EXPECT_EQ(s.chirp[0].re, 1.0);
    EXPECT_EQ(s.chirp[0].im, 0.0);
    if (L > 1) {
      // Element 1 of the chirp is exp(-i pi/L), half the angle of the twiddle step 2 pi/L. With L
      // = 1 there is no such element, hence the guard.
      const long double a = 3.14159265358979323846264338327950288L / L;
      EXPECT_NEAR(s.chirp[1].re, static_cast<double>(std::cos(a)), 1e-16);
      EXPECT_NEAR(s.chirp[1].im, static_cast<double>(-std::sin(a)), 1e-16);
    }
    // The twiddle table stays the test's own after ownsDFTInitChirp and is freed before the
    // specification is.
    olksFree(T);
    s.id = kIdC_64fc;
    // ownsDFTFreeSpec releases the specification block along with its tables, so the stack object
    // is first copied into a block from the library's allocator. The copy is shallow: from then on
    // the tables belong to h, and s must not be released as well.
    DFTSpec64f* h = static_cast<DFTSpec64f*>(static_cast<void*>(olksMalloc_8s(sizeof s)));
    *h = s;
    ownsDFTFreeSpec(h);
  }
}

// -17 for a specification of any other form, out-of-order and in-order ones included, for Free,
// GetBufSize and the transforms; nothing is written or released then.
TEST(DftSpec, ContextMismatchAcrossForms) {
  OlksDFTSpec_C_32fc* c32 = nullptr; OlksDFTSpec_C_32f* s32 = nullptr; OlksDFTSpec_R_32f* r32 = nullptr; OlksDFTOutOrdSpec_C_32fc* o32 = nullptr;
  OlksDFTSpec_C_64fc* c64 = nullptr; OlksDFTSpec_C_64f* s64 = nullptr; OlksDFTSpec_R_64f* r64 = nullptr; OlksDFTOutOrdSpec_C_64fc* o64 = nullptr;
  ASSERT_EQ(olksDFTInitAlloc_C_32fc(&c32, 8, 2, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_C_32f(&s32, 8, 2, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_R_32f(&r32, 8, 2, 0), 0);
  ASSERT_EQ(olksDFTOutOrdInitAlloc_C_32fc(&o32, 8, 2, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_C_64fc(&c64, 7, 2, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_C_64f(&s64, 7, 2, 0), 0);
  ASSERT_EQ(olksDFTInitAlloc_R_64f(&r64, 7, 2, 0), 0);
  ASSERT_EQ(olksDFTOutOrdInitAlloc_C_64fc(&o64, 7, 2, 0), 0);
  // The order is tied to the switch below: entry k is the specification that case k's functions
  // accept.
  void* const all[8] = {c32, s32, r32, o32, c64, s64, r64, o64};
  // Source and destination hold different values, so any transform that ran despite the mismatch
  // would show up in dst.
  std::vector<Olk64f> src(32, 1.0), dst(32, 7.0);
  const std::vector<Olk64f> untouched = dst;
  int size = -3;
  auto* S = reinterpret_cast<Olk8u*>(src.data());
  auto* D = reinterpret_cast<Olk8u*>(dst.data());
  for (int k = 0; k < 8; ++k) {
    for (int j = 0; j < 8; ++j) {
      if (j == k) continue;
      // Going through void* lets a specification of one form be passed to the functions of another
      // without the compiler objecting. Over the two loops this gives 8 * 7 = 56 wrong pairs.
      void* p = all[j];
      const OlkStatus want = olkStatusContextMismatch;
      switch (k) {
        case 0:
          EXPECT_EQ(olksDFTFree_C_32fc(static_cast<OlksDFTSpec_C_32fc*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_C_32fc(static_cast<OlksDFTSpec_C_32fc*>(p), &size), want);
          EXPECT_EQ(olksDFTFwd_CToC_32fc(reinterpret_cast<Olk32fc*>(S), reinterpret_cast<Olk32fc*>(D), static_cast<OlksDFTSpec_C_32fc*>(p), nullptr), want);
          // Null data pointers together with a wrong specification must still report the mismatch,
          // which fixes that the kind is judged before the data.
          EXPECT_EQ(olksDFTInv_CToC_32fc(nullptr, nullptr, static_cast<OlksDFTSpec_C_32fc*>(p), nullptr), want);
          break;
        case 1:
          EXPECT_EQ(olksDFTFree_C_32f(static_cast<OlksDFTSpec_C_32f*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_C_32f(static_cast<OlksDFTSpec_C_32f*>(p), &size), want);
          EXPECT_EQ(olksDFTFwd_CToC_32f(reinterpret_cast<Olk32f*>(S), reinterpret_cast<Olk32f*>(S), reinterpret_cast<Olk32f*>(D), reinterpret_cast<Olk32f*>(D) + 8, static_cast<OlksDFTSpec_C_32f*>(p), nullptr), want);
          break;
        case 2:
          EXPECT_EQ(olksDFTFree_R_32f(static_cast<OlksDFTSpec_R_32f*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_R_32f(static_cast<OlksDFTSpec_R_32f*>(p), &size), want);
          EXPECT_EQ(olksDFTFwd_RToCCS_32f(reinterpret_cast<Olk32f*>(S), reinterpret_cast<Olk32f*>(D), static_cast<OlksDFTSpec_R_32f*>(p), nullptr), want);
          EXPECT_EQ(olksDFTInv_PackToR_32f(reinterpret_cast<Olk32f*>(S), reinterpret_cast<Olk32f*>(D), static_cast<OlksDFTSpec_R_32f*>(p), nullptr), want);
          break;
        case 3:
          EXPECT_EQ(olksDFTOutOrdFree_C_32fc(static_cast<OlksDFTOutOrdSpec_C_32fc*>(p)), want);
          EXPECT_EQ(olksDFTOutOrdGetBufSize_C_32fc(static_cast<OlksDFTOutOrdSpec_C_32fc*>(p), &size), want);
          EXPECT_EQ(olksDFTOutOrdFwd_CToC_32fc(reinterpret_cast<Olk32fc*>(S), reinterpret_cast<Olk32fc*>(D), static_cast<OlksDFTOutOrdSpec_C_32fc*>(p), nullptr), want);
          break;
        case 4:
          EXPECT_EQ(olksDFTFree_C_64fc(static_cast<OlksDFTSpec_C_64fc*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_C_64fc(static_cast<OlksDFTSpec_C_64fc*>(p), &size), want);
          EXPECT_EQ(olksDFTFwd_CToC_64fc(reinterpret_cast<Olk64fc*>(S), reinterpret_cast<Olk64fc*>(D), static_cast<OlksDFTSpec_C_64fc*>(p), nullptr), want);
          break;
        case 5:
          EXPECT_EQ(olksDFTFree_C_64f(static_cast<OlksDFTSpec_C_64f*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_C_64f(static_cast<OlksDFTSpec_C_64f*>(p), &size), want);
          EXPECT_EQ(olksDFTInv_CToC_64f(src.data(), src.data(), dst.data(), dst.data() + 8, static_cast<OlksDFTSpec_C_64f*>(p), nullptr), want);
          break;
        case 6:
          EXPECT_EQ(olksDFTFree_R_64f(static_cast<OlksDFTSpec_R_64f*>(p)), want);
          EXPECT_EQ(olksDFTGetBufSize_R_64f(static_cast<OlksDFTSpec_R_64f*>(p), &size), want);
          EXPECT_EQ(olksDFTFwd_RToPerm_64f(src.data(), dst.data(), static_cast<OlksDFTSpec_R_64f*>(p), nullptr), want);
          EXPECT_EQ(olksDFTInv_CCSToR_64f(src.data(), dst.data(), static_cast<OlksDFTSpec_R_64f*>(p), nullptr), want);
          break;
        default:
          EXPECT_EQ(olksDFTOutOrdFree_C_64fc(static_cast<OlksDFTOutOrdSpec_C_64fc*>(p)), want);
          EXPECT_EQ(olksDFTOutOrdGetBufSize_C_64fc(static_cast<OlksDFTOutOrdSpec_C_64fc*>(p), &size), want);
          EXPECT_EQ(olksDFTOutOrdInv_CToC_64fc(reinterpret_cast<Olk64fc*>(S), reinterpret_cast<Olk64fc*>(D), static_cast<OlksDFTOutOrdSpec_C_64fc*>(p), nullptr), want);
          break;
      }
    }
  }
  EXPECT_EQ(size, -3);
  EXPECT_EQ(dst, untouched);
  // The transforms: specification first, then its kind, then the data pointers.
  EXPECT_EQ(olksDFTFwd_CToC_64fc(nullptr, nullptr, nullptr, nullptr), olkStatusNullPointer);
  // Here the specification is the right one, so the null data pointer is what gets reported.
  EXPECT_EQ(olksDFTFwd_CToC_64fc(nullptr, reinterpret_cast<Olk64fc*>(D), c64, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDFTFwd_CToC_64f(src.data(), nullptr, dst.data(), dst.data(), s64, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDFTFwd_RToPack_64f(src.data(), nullptr, r64, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDFTGetBufSize_C_64fc(c64, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksDFTGetBufSize_C_64fc(nullptr, &size), olkStatusNullPointer);
  EXPECT_EQ(olksDFTFree_R_64f(nullptr), olkStatusNullPointer);
  EXPECT_EQ(dst, untouched);
  // Every specification has by now been offered to the seven wrong Free functions. Each still
  // being accepted by its own shows that the refused calls left it intact.
  EXPECT_EQ(olksDFTFree_C_32fc(c32), 0); EXPECT_EQ(olksDFTFree_C_32f(s32), 0);
  EXPECT_EQ(olksDFTFree_R_32f(r32), 0); EXPECT_EQ(olksDFTOutOrdFree_C_32fc(o32), 0);
  EXPECT_EQ(olksDFTFree_C_64fc(c64), 0); EXPECT_EQ(olksDFTFree_C_64f(s64), 0);
  EXPECT_EQ(olksDFTFree_R_64f(r64), 0); EXPECT_EQ(olksDFTOutOrdFree_C_64fc(o64), 0);
}

// Each allocation of a construction failing in turn gives -9, stores nothing and leaves nothing
// allocated; a successful one is released completely by Free.
TEST(DftSpec, EveryFailedAllocationReleasesEverything) {
  // Small, power-of-two, direct and chirp-z lengths, each of which builds a different set of
  // tables. Note that 151 is chirp-z for the complex forms but direct for the real one, where 1009
  // covers chirp-z.
  for (const int N : {3, 8, 7, 149, 151, 1009})
    for (const std::int32_t id : {kIdC_64fc, kIdC_64f, kIdR_64f, kIdOutOrd_64fc})
      check_every_failure<DFTSpec64f>(
          [&](DFTSpec64f** s, const FailingMem& m) { return dft_init<Olk64f, FailingMem, NoEngines>(s, N, 2, 0, id, m); },
          [&](DFTSpec64f* s, const FailingMem& m) { return dft_free(s, id, m); }, N);
  for (const int N : {2, 16, 4096})
    check_every_failure<DFTSpec32f>(
        [&](DFTSpec32f** s, const FailingMem& m) { return dft_init<Olk32f, FailingMem, NoEngines>(s, N, 1, 0, kIdR_32f, m); },
        [&](DFTSpec32f* s, const FailingMem& m) { return dft_free(s, kIdR_32f, m); }, N);
}

// A plan whose engine is absent is refused with its own status, and nothing is left allocated.
TEST(DftSpec, AbsentEngineRefusesThePlan) {
  // In the real form these are the plans that are mixed, recombined or both: 2001 is mixed, 6, 10
  // and 302 are recombined, and 12 is a mixed 6-point plan behind the recombination.
  for (const int N : {6, 12, 2001, 302, 10}) {
    FailingMem m;
    DFTSpec64f* s = nullptr;
    EXPECT_EQ((dft_init<Olk64f, FailingMem, NoEngines>(&s, N, 8, 0, kIdR_64f, m)), kNoEngine) << N;
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(m.live, 0);
  }
}

// Byte counts are formed in 64 bits: a table or buffer of 2^31 bytes or more is memory short, and no
// such request reaches the heap.
TEST(DftSpec, CountsAboveInt32MaxAreMemoryShort) {
  // 16 * (2^27 + 1) = 2^31 + 16 bytes; formed in 32 bits, the product would overflow.
  const int big64 = (1 << 27) + 1;  // 16N > INT32_MAX: the twiddle table
  const int big32 = (1 << 28) + 1;  // 8N > INT32_MAX
  FailingMem m;
  DFTSpec64f* s = nullptr;
  EXPECT_EQ((dft_init<Olk64f, FailingMem, NoEngines>(&s, big64, 2, 0, kIdC_64fc, m)), olkStatusNotEnoughMemory);
  DFTSpec32f* t = nullptr;
  EXPECT_EQ((dft_init<Olk32f, FailingMem, NoEngines>(&t, big32, 2, 0, kIdC_32fc, m)), olkStatusNotEnoughMemory);
  // An upper bound instead of a call count, because the specification block itself is a legitimate
  // request made before the table is sized.
  EXPECT_LE(m.largest_to_heap, INT32_MAX);
  EXPECT_EQ(m.live, 0);
  // The chirp-z kernel spectrum of M complex doubles: L = 2^26 + 3 needs M = 2^28 (2^32 bytes).
  DFTSpec64f c{};
  FailingMem m2;
  // A single entry stands for the whole table. That is enough only because the length is refused
  // before the table is read; a later check would read past it.
  const Olk64fc dummy{1.0, 0.0};
  EXPECT_EQ(ownsDFTInitChirp(&c, (1 << 26) + 3, &dummy, 2 * ((1 << 26) + 3), m2), olkStatusNotEnoughMemory);
  // The chirp array alone, about 2^30 bytes, would still fit, so zero calls shows that the larger
  // spectrum is sized before anything is requested.
  EXPECT_EQ(m2.calls, 0);
  EXPECT_EQ(c.chirp, nullptr);
  OlksDFTSpec_C_64fc* p = nullptr;
  EXPECT_EQ(olksDFTInitAlloc_C_64fc(&p, big64, 2, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(p, nullptr);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// The common release walks the records 0 .. lastFactor + 1 of a mixed-radix plan: every pass table,
// and a radix table shared by consecutive records (and the innermost length) once.
TEST(DftSpec, ReleaseFreesSharedRadixTableOnce) {
  FailingMem m;
  auto* s = static_cast<DFTSpec64f*>(m.alloc(sizeof(DFTSpec64f)));
  ASSERT_NE(s, nullptr);
  // The block comes back with unspecified contents, and the release follows the pointers it finds,
  // so every field not set below has to be null.
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->id = kIdC_64fc;
  s->isMixed = 1;
  // An index: records 0 to 2 are passes and record 3 describes the innermost length.
  s->lastFactor = 2;
  auto* shared = static_cast<Olk64fc*>(m.alloc(7 * sizeof(Olk64fc)));
  auto* other = static_cast<Olk64fc*>(m.alloc(11 * sizeof(Olk64fc)));
  s->factors[0].radixTable = nullptr;
  // Records 1 and 2 point to the same block, as two consecutive passes of equal radix would, so
  // releasing record by record without comparing neighbours would free it twice.
  s->factors[1].radixTable = shared;
  s->factors[2].radixTable = shared;
  s->factors[3].radixTable = other;
  // Pass tables exist for the passes only; record 3 has a radix table but no pass table.
  for (int i = 0; i <= 2; ++i) s->factors[i].passTwiddles = static_cast<Olk64fc*>(m.alloc(64));
  s->permTable = static_cast<std::int32_t*>(m.alloc(16));
  s->directTable = static_cast<Olk64fc*>(m.alloc(16));
  // The specification, two radix tables, three pass tables, the permutation and the direct table:
  // 1 + 2 + 3 + 2 = 8.
  EXPECT_EQ(m.live, 8);
  EXPECT_EQ(dft_free(s, kIdC_64fc, m), 0);
  EXPECT_EQ(m.live, 0);
}

}  // namespace
}  // namespace olks::test
