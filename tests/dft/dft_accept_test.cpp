// Stated values of the DFT through the exported functions, as tables over both precisions and every
// form: buffer sizes of every plan and worked length, constructor statuses with the pointer left alone,
// the normalisation fields, which out-of-order specifications keep the digit-reversed order, the small
// lengths and the three-point vectors exactly, chirp-z inverse = forward reversed, and constant and
// alternating real inputs, and the 16-bit DFT giving exactly the bits of the single-precision DFT
// (hint 1) between the conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>
#include <olks.h>

#include "dft/dft_spec.hpp"
#include "dft_api.hpp"
#include "fft/float16_ref.hpp"

namespace {

using namespace olks::test;
using olks::dft::Form;
using olks::dft::spec_cast;

// One specification of any form of precision P behind a void pointer.
template <class P> struct AnySpec {
  using A = Api<P>;
  // Kept because p is untyped: buf and the destructor choose the exported function and the handle
  // type from it.
  Form form;
  // Must stay declared before status. Members are initialised in declaration order, and the call
  // that sets status writes p; the other way round, this null initialiser would wipe the new
  // handle.
  void* p = nullptr;
  OlkStatus status;
  // A failed construction is not reported here. The caller reads status, and p keeps its null when
  // init leaves the pointer alone, as check_init_rows demands.
  AnySpec(Form f, int N, int flag, int hint = 0) : form(f), status(init(f, &p, N, flag, hint)) {}
  // Static, so that a test can pass its own pointer, or a null pp, and look at the status with no
  // object involved. The hint is cast unchecked, so values outside the enumeration reach the
  // library as they are.
  static OlkStatus init(Form f, void** pp, int N, int flag, int hint) {
    switch (f) {
      case Form::C: return A::initC(reinterpret_cast<typename A::SC**>(pp), N, flag, static_cast<OlkAlgorithmHint>(hint));
      case Form::S: return A::initS(reinterpret_cast<typename A::SS**>(pp), N, flag, static_cast<OlkAlgorithmHint>(hint));
      case Form::R: return A::initR(reinterpret_cast<typename A::SR**>(pp), N, flag, static_cast<OlkAlgorithmHint>(hint));
      default: return A::initO(reinterpret_cast<typename A::SO**>(pp), N, flag, static_cast<OlkAlgorithmHint>(hint));
    }
  }
  // Returns the library's status unfiltered and passes a null p or a null n straight on, which
  // check_init_rows uses to provoke -8.
  OlkStatus buf(int* n) const {
    switch (form) {
      case Form::C: return A::bufC(static_cast<const typename A::SC*>(p), n);
      case Form::S: return A::bufS(static_cast<const typename A::SS*>(p), n);
      case Form::R: return A::bufR(static_cast<const typename A::SR*>(p), n);
      default: return A::bufO(static_cast<const typename A::SO*>(p), n);
    }
  }
  // For specifications known to be good: a failing status is recorded as a test failure, and the
  // -1 then shows that no size was written.
  int buf() const {
    int n = -1;
    EXPECT_EQ(buf(&n), 0);
    return n;
  }
  // Reads the internal record through the interleaved handle type whatever the form is, so it
  // relies on all four forms keeping the same DFTSpec<P> behind their handles.
  const olks::dft::DFTSpec<P>* raw() const { return spec_cast<P>(static_cast<const typename A::SC*>(p)); }
  ~AnySpec() {
    // A specification whose constructor failed has nothing to free, and the free functions answer
    // null with -8.
    if (!p) return;
    switch (form) {
      case Form::C: A::freeC(static_cast<typename A::SC*>(p)); break;
      case Form::S: A::freeS(static_cast<typename A::SS*>(p)); break;
      case Form::R: A::freeR(static_cast<typename A::SR*>(p)); break;
      default: A::freeO(static_cast<typename A::SO*>(p)); break;
    }
  }
};

// The buffer size of a power-of-two FFT specification of the same form (out-of-order: interleaved).
template <class P> int fft_buf(Form f, int order, int flag) {
  // Builds a temporary FFT specification with the same flag and hint 0, asks for its buffer size
  // and frees it again. OutOrd has no branch of its own and falls to the interleaved one together
  // with C.
  int n = -1;
  if constexpr (std::is_same_v<P, Olk32f>) {
    if (f == Form::S) { OlksFFTSpec_C_32f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_32f(&s, order, flag, 0), 0); olksFFTGetBufSize_C_32f(s, &n); olksFFTFree_C_32f(s); }
    else if (f == Form::R) { OlksFFTSpec_R_32f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_R_32f(&s, order, flag, 0), 0); olksFFTGetBufSize_R_32f(s, &n); olksFFTFree_R_32f(s); }
    else { OlksFFTSpec_C_32fc* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, order, flag, 0), 0); olksFFTGetBufSize_C_32fc(s, &n); olksFFTFree_C_32fc(s); }
  } else {
    if (f == Form::S) { OlksFFTSpec_C_64f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_64f(&s, order, flag, 0), 0); olksFFTGetBufSize_C_64f(s, &n); olksFFTFree_C_64f(s); }
    else if (f == Form::R) { OlksFFTSpec_R_64f* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_R_64f(&s, order, flag, 0), 0); olksFFTGetBufSize_R_64f(s, &n); olksFFTFree_R_64f(s); }
    else { OlksFFTSpec_C_64fc* s = nullptr; EXPECT_EQ(olksFFTInitAlloc_C_64fc(&s, order, flag, 0), 0); olksFFTGetBufSize_C_64fc(s, &n); olksFFTFree_C_64fc(s); }
  }
  return n;
}

const Form kForms[] = {Form::C, Form::S, Form::R, Form::OutOrd};

// ---- buffer sizes ------------------------------------------------------------------------------------

// The stated byte count; for chirp-z plans (chirpOrder > 0) plus the buffer of the complex FFT of that
// order.
struct BufRow { bool dbl; Form form; int N; int want; int chirpOrder; };

template <class P> void check_buf_rows(const std::vector<BufRow>& rows) {
  for (const BufRow& r : rows) {
    // Both precisions share one table, so each instantiation passes over the rows of the other.
    if (r.dbl != std::is_same_v<P, Olk64f>) continue;
    const AnySpec<P> s(r.form, r.N, 8);
    ASSERT_EQ(s.status, 0) << r.N;
    // Only the FFT's share is asked of the library; the rest is a fixed number. For
    // single-precision C 151 that is 4096 + 16 plus whatever the 512-point FFT (order 9) reports.
    // 512 is the first power of two not below 2 * 151 - 1 = 301, and for 1009 the bound 2017 gives
    // 2048, order 11.
    const int want = r.want + (r.chirpOrder ? fft_buf<P>(Form::C, r.chirpOrder, 8) : 0);
    EXPECT_EQ(s.buf(), want) << "N " << r.N << " form " << static_cast<int>(r.form) << " dbl " << r.dbl;
  }
}

TEST(DftAccept, StatedBufferSizes) {
  const Form C = Form::C, S = Form::S, R = Form::R, O = Form::OutOrd;
  // L is the length of the complex transform: N itself, but N/2 for a real transform of even
  // length. So R 12 counts as L = 6 with m = 3, while R 9 keeps L = 9. Single-precision C 6 gives
  // 8 * 6 + 8 * 3 + 16 = 88 and double-precision C 6 gives 16 * 6 + 16 * 3 + 16 = 160. Direct sums
  // drop the m term, and odd real lengths count real values: 4 * 7 + 16 = 44.
  const std::vector<BufRow> rows = {
      // single precision, mixed radix 8L + 8m + 16
      {false, C, 6, 88, 0}, {false, O, 6, 88, 0}, {false, S, 6, 88, 0},
      {false, C, 1800, 21616, 0}, {false, C, 894, 8 * 894 + 8 * 447 + 16, 0},
      {false, C, 196, 8 * 196 + 8 * 49 + 16, 0}, {false, C, 2400, 8 * 2400 + 8 * 1200 + 16, 0},
      {false, C, 150, 8 * 150 + 8 * 75 + 16, 0}, {false, O, 2001, 8 * 2001 + 8 * 667 + 16, 0},
      {false, R, 12, 8 * 6 + 8 * 3 + 16, 0}, {false, R, 9, 8 * 9 + 8 * 3 + 16, 0},
      // single precision, direct and chirp-z
      {false, C, 7, 8 * 7 + 16, 0}, {false, S, 11, 8 * 11 + 16, 0}, {false, C, 149, 8 * 149 + 16, 0},
      {false, R, 7, 44, 0}, {false, R, 179, 4 * 179 + 16, 0}, {false, R, 10, 8 * 5 + 16, 0},
      {false, R, 298, 8 * 149 + 16, 0},
      {false, C, 151, 4096 + 16, 9}, {false, S, 151, 4096 + 16, 9}, {false, O, 151, 4096 + 16, 9},
      {false, R, 181, 4096 + 16, 9}, {false, R, 302, 4096 + 16, 9}, {false, C, 1009, 8 * 2048 + 16, 11},
      // double precision, mixed radix 16L + 16m + 16
      {true, C, 6, 160, 0}, {true, C, 24, 592, 0}, {true, C, 360, 8656, 0}, {true, C, 504, 12112, 0},
      {true, S, 360, 8656, 0}, {true, C, 343, 16 * 343 + 16 * 49 + 16, 0},
      {true, O, 5040, 16 * 5040 + 16 * 1260 + 16, 0}, {true, R, 12, 16 * 6 + 16 * 3 + 16, 0},
      {true, R, 15, 16 * 15 + 16 * 5 + 16, 0},
      // double precision, direct and chirp-z
      {true, C, 7, 16 * 7 + 16, 0}, {true, S, 149, 16 * 149 + 16, 0}, {true, R, 7, 8 * 7 + 16, 0},
      {true, R, 179, 8 * 179 + 16, 0}, {true, R, 298, 16 * 149 + 16, 0},
      {true, C, 151, 16 * 512 + 16, 9}, {true, R, 181, 16 * 512 + 16, 9}, {true, R, 302, 16 * 512 + 16, 9},
  };
  // Each call runs only the rows of its own precision, so both are needed to cover the table.
  check_buf_rows<Olk32f>(rows);
  check_buf_rows<Olk64f>(rows);
}

// Lengths 1 to 4 need no buffer for any flag; powers of two need what their FFT needs.
template <class P> void check_small_and_pow2_sizes() {
  for (Form f : kForms) {
    for (int flag : {1, 2, 4, 8}) {
      for (int N = 1; N <= 4; ++N) {
        const AnySpec<P> s(f, N, flag);
        ASSERT_EQ(s.status, 0);
        EXPECT_EQ(s.buf(), 0) << N;
        // Length 4 is a power of two and still gets no FFT specification: the small lengths are
        // sorted out before the power-of-two case.
        EXPECT_EQ(s.raw()->directTable, nullptr);
        EXPECT_EQ(s.raw()->fftSpec, nullptr);
      }
      for (int order : {3, 10}) {
        const AnySpec<P> s(f, 1 << order, flag);
        ASSERT_EQ(s.status, 0);
        // The size is compared per form, since the split, real and interleaved FFTs are each asked
        // for their own buffer.
        EXPECT_EQ(s.buf(), fft_buf<P>(f, order, flag)) << order;
        EXPECT_EQ(s.raw()->isPow2, 1);
      }
    }
  }
}
TEST(DftAccept, SmallAndPowerOfTwoSizes) {
  check_small_and_pow2_sizes<Olk32f>();
  check_small_and_pow2_sizes<Olk64f>();
}

// ---- constructor statuses ----------------------------------------------------------------------------

struct InitRow { int len, flag; bool nullPp; OlkStatus want; };
// The rows also fix the order of the checks. With length 0, flag 3 and a null pointer together the
// answer is -8, so the pointer is tested first. Flags are tested for lengths 1 and 1024 too, so
// neither the small kernels nor the powers of two may return before the flag check.
const InitRow kInitRows[] = {
    {0, 2, false, -6},  {-7, 8, false, -6}, {0, 3, true, -8}, {5, 3, false, -16}, {5, 0, false, -16},
    {1, 3, false, -16}, {2000, 16, false, -16}, {151, -1, false, -16}, {1024, 3, false, -16},
};

template <class P> void check_init_rows() {
  using A = Api<P>;
  for (Form f : kForms) {
    for (const InitRow& r : kInitRows) {
      // An arbitrary non-null value that is never dereferenced. Starting from null would hide a
      // constructor that clears the pointer when it fails.
      void* sentinel = reinterpret_cast<void*>(std::uintptr_t{0x1234});
      void* p = sentinel;
      EXPECT_EQ(AnySpec<P>::init(f, r.nullPp ? nullptr : &p, r.len, r.flag, 0), r.want) << r.len << " " << r.flag;
      EXPECT_EQ(p, sentinel);
    }
  }
  EXPECT_EQ(A::freeC(nullptr), -8);
  EXPECT_EQ(A::freeS(nullptr), -8);
  EXPECT_EQ(A::freeR(nullptr), -8);
  EXPECT_EQ(A::freeO(nullptr), -8);
  for (Form f : kForms) {
    // One valid specification and one null, so that each argument of the size query is wrong on
    // its own while the other is good.
    const AnySpec<P> s(f, 6, 2);
    int n = -1;
    AnySpec<P> none(f, 0, 2);  // -6: a null specification
    EXPECT_EQ(none.buf(&n), -8);
    EXPECT_EQ(s.buf(nullptr), -8);
    // Neither failing query may have written a size.
    EXPECT_EQ(n, -1);
  }
}
TEST(DftAccept, ConstructorStatuses) {
  check_init_rows<Olk32f>();
  check_init_rows<Olk64f>();
}

// ---- normalisation fields ----------------------------------------------------------------------------

template <class P> void check_norm_rows() {
  struct Row { int flag, fwd, inv; };
  // The columns are the flag and whether the forward and the inverse scale. For N = 12, flag 2
  // scales only the inverse, with factor 1/12; flag 4 scales both by 1/sqrt(12); flag 8 scales
  // neither and stores the factor 0.
  const Row rows[] = {{1, 1, 0}, {2, 0, 1}, {4, 1, 1}, {8, 0, 0}};
  for (Form f : kForms) {
    for (int N : {1, 3, 7, 12, 151, 1000}) {
      for (const Row& r : rows) {
        // Over these lengths the expression gives 0 for N = 1, 2 for 3, 7 and 151, and -1 for 12
        // and 1000, so a value below zero is covered as well.
        const int hint = N % 4 - 1;  // stored unchanged, whatever its value
        const AnySpec<P> s(f, N, r.flag, hint);
        ASSERT_EQ(s.status, 0);
        EXPECT_EQ(s.raw()->hint, hint);
        EXPECT_EQ(s.raw()->fwdNorm, r.fwd);
        EXPECT_EQ(s.raw()->invNorm, r.inv);
        // 1/N is formed in P itself, one correctly rounded division, and can be compared exactly.
        // The square root is formed in long double and then narrowed, which is why flag 4 needs a
        // tolerance below.
        const P want = r.flag == 8 ? P(0) : r.flag == 4 ? static_cast<P>(1.0L / std::sqrt(static_cast<long double>(N)))
                                                        : P(1) / static_cast<P>(N);
        if (r.flag == 4) EXPECT_NEAR(s.raw()->normFactor, want, want * std::numeric_limits<P>::epsilon()) << N;  // one rounding of the extended quotient
        else EXPECT_EQ(s.raw()->normFactor, want) << N << " flag " << r.flag;
      }
    }
  }
}
TEST(DftAccept, NormalisationFields) {
  check_norm_rows<Olk32f>();
  check_norm_rows<Olk64f>();
}

// ---- out-of-order: which specifications keep the digit-reversed order ----------------------------------

TEST(DftAccept, OutOfOrderKeptOnlyAboveTheLimit) {
  struct Row { int N; bool kept32, kept64; };
  // The neighbours 2000 and 2001 pin the single-precision limit; for double precision the change
  // lies between 5000 and 5040. The last three lengths show that size alone is not enough: 4096 is
  // a power of two and 4099 and 151 are primes too long for direct sums, so none of them keeps the
  // order.
  const Row rows[] = {{1500, false, false}, {1800, false, false}, {2000, false, false}, {2001, true, false},
                      {2025, true, false},  {4620, true, false},  {5000, true, false},  {5040, true, true},
                      {6006, true, true},   {4096, false, false}, {4099, false, false}, {151, false, false}};
  for (const Row& r : rows) {
    const AnySpec<Olk32f> a(Form::OutOrd, r.N, 8);
    const AnySpec<Olk64f> b(Form::OutOrd, r.N, 8);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(b.status, 0);
    EXPECT_EQ(a.raw()->outOrd, r.kept32) << r.N;
    EXPECT_EQ(b.raw()->outOrd, r.kept64) << r.N;
    // A mixed plan that returns natural order needs the permutation table. It must be absent when
    // the order is kept, and also for plans that are not mixed: 1500 has a table, 2001 and 4096
    // have none in single precision.
    EXPECT_EQ(a.raw()->permTable == nullptr, r.kept32 || !a.raw()->isMixed) << r.N;
    EXPECT_EQ(b.raw()->permTable == nullptr, r.kept64 || !b.raw()->isMixed) << r.N;
  }
}

// With the order cleared the out-of-order entry points give the in-order results bit for bit.
template <class P> void check_outord_cleared_is_natural(int N) {
  using A = Api<P>;
  using C = typename A::C;
  // Flag 2 scales the inverse, so the scaling step is compared along with the transform.
  const AnySpec<P> o(Form::OutOrd, N, 2), c(Form::C, N, 2);
  ASSERT_EQ(o.status, 0);
  // Precondition of the comparison: if the digit-reversed order were kept, the outputs would be
  // permuted against the in-order ones.
  ASSERT_EQ(o.raw()->outOrd, 0);
  const auto x = random_complex<C>(N, 77 + N);
  std::vector<C> y1(N), y2(N), z1(N), z2(N);
  ASSERT_EQ(A::fwdO(x.data(), y1.data(), static_cast<const typename A::SO*>(o.p), nullptr), 0);
  ASSERT_EQ(A::fwdC(x.data(), y2.data(), static_cast<const typename A::SC*>(c.p), nullptr), 0);
  // Both inverses start from y1, so a difference in the forward results cannot show up a second
  // time as an inverse failure.
  ASSERT_EQ(A::invO(y1.data(), z1.data(), static_cast<const typename A::SO*>(o.p), nullptr), 0);
  ASSERT_EQ(A::invC(y1.data(), z2.data(), static_cast<const typename A::SC*>(c.p), nullptr), 0);
  for (int k = 0; k < N; ++k) {
    EXPECT_EQ(y1[k].re, y2[k].re) << N << " " << k;
    EXPECT_EQ(y1[k].im, y2[k].im) << N << " " << k;
    EXPECT_EQ(z1[k].re, z2[k].re) << N << " " << k;
    EXPECT_EQ(z1[k].im, z2[k].im) << N << " " << k;
  }
}
TEST(DftAccept, OutOfOrderClearedIsNaturalOrder) {
  // The lengths take in a direct sum (7), chirp-z (151), mixed radix and a power of two. 4620
  // appears only for double precision, because in single precision that length keeps the
  // digit-reversed order.
  for (int N : {7, 151, 1500, 2000, 1024}) check_outord_cleared_is_natural<Olk32f>(N);
  for (int N : {7, 151, 1500, 4620, 1024}) check_outord_cleared_is_natural<Olk64f>(N);
}

// ---- small lengths and the three-point vectors, exactly ------------------------------------------------

template <class P> void check_small_values() {
  using A = Api<P>;
  using C = typename A::C;
  // -sin(2 pi / 3) = -sqrt(3)/2, written as the value nearest to it in P, because the forward
  // results below are compared with EXPECT_EQ.
  const P s = std::is_same_v<P, Olk32f> ? P(-0.8660253882408142) : P(-0.8660254037844386);
  struct CRow { std::vector<C> x; std::vector<C> fwd; };
  // An impulse at position 1 gives exp(-2 pi i k / 3) itself: 1, then -0.5 + i s, then -0.5 - i s,
  // with s negative. This fixes the sign of the forward exponent.
  const CRow crows[] = {
      {{{1, 0}, {0, 0}, {0, 0}}, {{1, 0}, {1, 0}, {1, 0}}},
      {{{0, 0}, {1, 0}, {0, 0}}, {{1, 0}, {-0.5, s}, {-0.5, -s}}},
      {{{2.5, -1}}, {{2.5, -1}}},
  };
  for (const CRow& r : crows) {
    const int N = static_cast<int>(r.x.size());
    const AnySpec<P> sp(Form::C, N, 8);
    std::vector<C> y(N), z(N);
    ASSERT_EQ(A::fwdC(r.x.data(), y.data(), static_cast<const typename A::SC*>(sp.p), nullptr), 0);
    for (int k = 0; k < N; ++k) { EXPECT_EQ(y[k].re, r.fwd[k].re) << N << k; EXPECT_EQ(y[k].im, r.fwd[k].im) << N << k; }
    const AnySpec<P> sc(Form::C, N, 2);  // inverse scaled by 1/3: back to the input
    ASSERT_EQ(A::invC(y.data(), z.data(), static_cast<const typename A::SC*>(sc.p), nullptr), 0);
    for (int k = 0; k < N; ++k) { EXPECT_NEAR(z[k].re, r.x[k].re, 1e-6); EXPECT_NEAR(z[k].im, r.x[k].im, 1e-6); }
  }
  // Real forms: layout 0 Perm, 1 Pack, 2 CCS.
  struct RRow { std::vector<P> x; int layout; std::vector<P> want; };
  // {1, 2, 3, 4} has X0 = 10, X1 = (1 - 3) + i(4 - 2) = -2 + 2i and X2 = 1 - 2 + 3 - 4 = -2. Perm
  // puts X2 second, Pack puts it last, and CCS adds the zero imaginary parts of X0 and X2. For {1,
  // 2, 3} the imaginary part of X1 is 2s - 3s = -s.
  const RRow rrows[] = {
      {{1, 2, 3}, 0, {6, -1.5, -s}},        {{1, 2, 3}, 1, {6, -1.5, -s}},
      {{1, 2, 3}, 2, {6, 0, -1.5, -s}},     {{4.5}, 0, {4.5}},
      {{4.5}, 2, {4.5, 0}},                 {{1, 2, 3, 4}, 0, {10, -2, -2, 2}},
      {{1, 2, 3, 4}, 1, {10, -2, 2, -2}},   {{1, 2, 3, 4}, 2, {10, 0, -2, 2, -2, 0}},
  };
  for (const RRow& r : rrows) {
    const int N = static_cast<int>(r.x.size());
    const AnySpec<P> sp(Form::R, N, 8);
    const auto* q = static_cast<const typename A::SR*>(sp.p);
    // Filled with 99, a value found in no wanted row, so that an element left unwritten is
    // noticed, the zeros of CCS included.
    std::vector<P> y(r.want.size(), P(99));
    // The entry points of the three layouts have one signature, so a chosen pointer serves all
    // rows.
    const auto fwd = r.layout == 0 ? A::fwdPerm : r.layout == 1 ? A::fwdPack : A::fwdCCS;
    ASSERT_EQ(fwd(r.x.data(), y.data(), q, nullptr), 0);
    EXPECT_EQ(y, r.want) << N << " layout " << r.layout;
    const auto inv = r.layout == 0 ? A::invPerm : r.layout == 1 ? A::invPack : A::invCCS;
    std::vector<P> z(N);
    ASSERT_EQ(inv(y.data(), z.data(), q, nullptr), 0);
    // Flag 8 scales neither direction, so the round trip returns N times the input: {1, 2, 3}
    // comes back as {3, 6, 9}.
    for (int k = 0; k < N; ++k) EXPECT_NEAR(z[k], N * r.x[k], 1e-5) << N << " layout " << r.layout;
  }
}
TEST(DftAccept, SmallLengthsExactly) {
  check_small_values<Olk32f>();
  check_small_values<Olk64f>();
}

// ---- chirp-z: the inverse is the forward with outputs 1 to N-1 reversed --------------------------------

template <class P> void check_chirp_reversal(int N) {
  using A = Api<P>;
  using C = typename A::C;
  // Flag 8, because any other flag would scale at least one direction and the outputs could not be
  // compared bit for bit.
  const AnySpec<P> sp(Form::C, N, 8), ss(Form::S, N, 8);
  // The bitwise claim is made for chirp-z plans, so the length must really have produced one.
  ASSERT_EQ(sp.raw()->chirpLen > 0, true) << N;
  const auto x = random_complex<C>(N, 5 + N);
  std::vector<C> f(N), i(N);
  ASSERT_EQ(A::fwdC(x.data(), f.data(), static_cast<const typename A::SC*>(sp.p), nullptr), 0);
  ASSERT_EQ(A::invC(x.data(), i.data(), static_cast<const typename A::SC*>(sp.p), nullptr), 0);
  std::vector<P> re(N), im(N), fr(N), fi(N), ir(N), ii(N);
  for (int k = 0; k < N; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
  ASSERT_EQ(A::fwdS(re.data(), im.data(), fr.data(), fi.data(), static_cast<const typename A::SS*>(ss.p), nullptr), 0);
  ASSERT_EQ(A::invS(re.data(), im.data(), ir.data(), ii.data(), static_cast<const typename A::SS*>(ss.p), nullptr), 0);
  for (int k = 0; k < N; ++k) {
    // exp(+2 pi i nk/N) = exp(-2 pi i n(N-k)/N), so inverse output k is forward output N-k. The
    // remainder keeps k = 0 at 0; for N = 151, k = 1 reads 150.
    const int m = (N - k) % N;
    EXPECT_EQ(i[k].re, f[m].re) << N << " " << k;
    EXPECT_EQ(i[k].im, f[m].im) << N << " " << k;
    // The separate form is held against its own forward result, not against the interleaved one,
    // so the two forms need not agree in their last bits.
    EXPECT_EQ(ir[k], fr[m]) << N << " " << k;
    EXPECT_EQ(ii[k], fi[m]) << N << " " << k;
  }
}
TEST(DftAccept, ChirpInverseIsReversedForward) {
  for (int N : {151, 1009}) {
    check_chirp_reversal<Olk32f>(N);
    check_chirp_reversal<Olk64f>(N);
  }
}

// ---- real constant and alternating inputs ----------------------------------------------------------------

template <class P> void check_constant_and_alternating(int N) {
  using A = Api<P>;
  const AnySpec<P> sp(Form::R, N, 8);
  ASSERT_EQ(sp.status, 0);
  const auto* q = static_cast<const typename A::SR*>(sp.p);
  // Absolute and growing with N, as the hot output itself is N: for N = 181 it is 0.00362 in
  // single and 1.81e-10 in double precision.
  const double tol = std::is_same_v<P, Olk32f> ? 2e-5 * N : 1e-12 * N;  // rounding of the sums
  for (bool alt : {false, true}) {
    // An odd length has no output N/2 for the alternating signal to fall on.
    if (alt && N % 2) continue;
    std::vector<P> x(N), y(N);
    // Parsed as (alt && n % 2) ? -1 : 1, so the constant input is 1 throughout.
    for (int n = 0; n < N; ++n) x[n] = alt && n % 2 ? P(-1) : P(1);
    ASSERT_EQ(A::fwdPerm(x.data(), y.data(), q, nullptr), 0);
    // Perm: X0 at 0; for even N, X(N/2) at 1.
    const int hot = alt ? 1 : 0;
    for (int k = 0; k < N; ++k) EXPECT_NEAR(y[k], k == hot ? N : 0, tol) << N << " " << alt << " " << k;
  }
}
TEST(DftAccept, RealConstantAndAlternating) {
  // The limits of the direct sums are met from both sides: 179 is direct and 181 chirp-z, while
  // the even lengths 298 and 302 work on 149 and 151 complex points, again direct and chirp-z.
  for (int N : {6, 10, 12, 15, 45, 105, 179, 181, 298, 302, 2025}) {
    check_constant_and_alternating<Olk32f>(N);
    check_constant_and_alternating<Olk64f>(N);
  }
}

// ---- 16-bit constructor statuses ---------------------------------------------------------------------------

TEST(DftAccept, SixteenBitConstructorStatuses) {
  struct Row { int len, flag; OlkStatus want; };
  // Unlike the floating-point constructors, length 1 accepts any of these flags, 3 and 0 included.
  // From length 2 on a bad flag gives -16, and length -1 with flag 3 gives -6, so the length is
  // tested before the flag.
  const Row rows[] = {{1, 3, 0}, {1, 0, 0}, {1, 8, 0}, {2, 3, -16}, {2, 0, -16}, {0, 2, -6}, {-1, 3, -6}, {6, 9, -16}};
  for (const Row& r : rows) {
    OlksDFTSpec_C_16sc* c = nullptr;
    OlksDFTSpec_C_16s* s = nullptr;
    OlksDFTSpec_R_16s* q = nullptr;
    EXPECT_EQ(olksDFTInitAlloc_C_16sc(&c, r.len, r.flag, 0), r.want) << r.len << " " << r.flag;
    EXPECT_EQ(olksDFTInitAlloc_C_16s(&s, r.len, r.flag, 0), r.want) << r.len << " " << r.flag;
    EXPECT_EQ(olksDFTInitAlloc_R_16s(&q, r.len, r.flag, 0), r.want) << r.len << " " << r.flag;
    // A handle must appear exactly when the status is 0; after an error the pointer stays null.
    EXPECT_EQ(c != nullptr, r.want == 0);
    EXPECT_EQ(s != nullptr, r.want == 0);
    EXPECT_EQ(q != nullptr, r.want == 0);
    int n = -1;
    // Only the rows of length 1 get this far, and that length needs no buffer.
    if (c) { EXPECT_EQ(olksDFTGetBufSize_C_16sc(c, &n), 0); EXPECT_EQ(n, 0); olksDFTFree_C_16sc(c); }
    if (s) { EXPECT_EQ(olksDFTGetBufSize_C_16s(s, &n), 0); EXPECT_EQ(n, 0); olksDFTFree_C_16s(s); }
    if (q) { EXPECT_EQ(olksDFTGetBufSize_R_16s(q, &n), 0); EXPECT_EQ(n, 0); olksDFTFree_R_16s(q); }
  }
  // Length and flag are wrong here as well, so -8 shows that the null pointer is tested first.
  EXPECT_EQ(olksDFTInitAlloc_C_16sc(nullptr, 0, 3, 0), -8);
}

// ---- 16-bit DFT: the single-precision DFT between the conversions ---------------------------------------

const ApiF<OlksDFTSpec_C_32fc, OlksDFTSpec_C_32f, OlksDFTSpec_R_32f> kDftF = {
    {olksDFTFwd_CToC_32fc, olksDFTInv_CToC_32fc}, {olksDFTFwd_CToC_32f, olksDFTInv_CToC_32f},
    {{olksDFTFwd_RToPerm_32f, olksDFTFwd_RToPack_32f, olksDFTFwd_RToCCS_32f},
     {olksDFTInv_PermToR_32f, olksDFTInv_PackToR_32f, olksDFTInv_CCSToR_32f}}};

// The base supplies status, N, in_len, run and run_in_place, so the tests below treat the three
// 16-bit forms alike.
struct Dft16 : Spec16T<OlksDFTSpec_C_16sc, OlksDFTSpec_C_16s, OlksDFTSpec_R_16s> {
  Dft16(Form16 f, int len, int flag, int hint) : Spec16T(kDftApi16, f, len, static_cast<std::size_t>(len), flag, hint) {}
};

TEST(DftAccept, SixteenBitIsTheSinglePrecisionDft) {
  for (int N : {2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 64, 100, 149, 151, 181, 302, 2025}) {
    for (int flag : {1, 2, 4, 8}) {
      OlksDFTSpec_C_32fc* c = nullptr;
      OlksDFTSpec_C_32f* sp = nullptr;
      OlksDFTSpec_R_32f* rs = nullptr;
      // One float specification of each kind serves all forms, directions and scale factors of
      // this length and flag, and is freed only after those loops.
      ASSERT_EQ(olksDFTInitAlloc_C_32fc(&c, N, flag, 1), 0);
      ASSERT_EQ(olksDFTInitAlloc_C_32f(&sp, N, flag, 1), 0);
      ASSERT_EQ(olksDFTInitAlloc_R_32f(&rs, N, flag, 1), 0);
      for (Form16 f : kForms16) {
        // Built with hint 0 while the float specifications use hint 1: equal bits are expected
        // although the hints differ.
        const Dft16 s(f, N, flag, 0);
        ASSERT_EQ(s.status, 0);
        for (bool inv : {false, true}) {
          for (int sf : {0, 1, -2}) {
            auto x = random16(s.in_len(inv), 17 * N + 5 * flag + sf + inv, flag == 8 ? 200 : 3000);
            if (f == kCcs && inv) {  // the imaginary parts of X0 and, for even N, X(N/2)
              x[1] = 0;
              // In CCS the pair of X(N/2) starts at index 2 * (N/2) = N, so its imaginary part is
              // at N + 1; for N = 4 that is the last of six values.
              if (N % 2 == 0) x[N + 1] = 0;
            }
            const auto want = via_float(kDftF, c, sp, rs, f, s.N(), inv, x, sf);
            EXPECT_EQ(s.run(inv, x, sf), want) << f << " N " << N << " flag " << flag << " inv " << inv;
            // The same wanted vector is used again, so running in place may not change a single
            // value.
            EXPECT_EQ(s.run_in_place(inv, x, sf), want) << f << " N " << N << " in place";
          }
        }
      }
      olksDFTFree_C_32fc(c);
      olksDFTFree_C_32f(sp);
      olksDFTFree_R_32f(rs);
    }
  }
}

// Extreme scale factors: the shift is formed without wrapping, so a huge right shift gives 0 and a huge
// left shift saturates (length 1 narrows the value directly; longer lengths convert the float result).
TEST(DftAccept, SixteenBitExtremeScaleFactors) {
  struct Row { int len, sf; Olk16s x, want; };
  // Positive factors shift right, negative ones left. At length 1, factor -20 turns 1 into
  // 1048576, which saturates to 32767. Factor INT32_MAX takes -32768 to 0 and not to the -1 of an
  // arithmetic right shift, and 0 stays 0 under the largest left shift. INT32_MIN has no negation
  // in 32 bits, so a plain change of sign would overflow.
  const Row rows[] = {{1, INT32_MAX, 5, 0},          {1, INT32_MAX, -32768, 0}, {1, INT32_MIN, 5, 32767},
                      {1, INT32_MIN, -5, -32768},    {1, INT32_MIN, 0, 0},      {1, -20, 1, 32767},
                      {7, INT32_MAX, 32767, 0},      {7, INT32_MAX - 20, -32768, 0}, {7, 40, 32767, 0},
                      {12, INT32_MAX, 32767, 0},     {12, -40, 1000, 32767}};
  for (const Row& r : rows) {
    for (Form16 f : kForms16) {
      // With flag 2 only the inverse is scaled, so for length 12 and factor -40 the inverse sees
      // 1000/12 * 2^40, still far beyond the 16-bit range.
      const Dft16 s(f, r.len, 2, 0);
      ASSERT_EQ(s.status, 0);
      for (bool inv : {false, true}) {
        // The input length depends on the direction, since a CCS spectrum is longer than the
        // samples it stands for.
        std::vector<Olk16s> x(s.in_len(inv), 0);
        x[0] = r.x;  // an impulse, or the spectrum of one: element 0 is x0 (forward) or x0/N (inverse)
        const auto y = s.run(inv, x, r.sf);
        EXPECT_EQ(y[0], r.want) << f << " len " << r.len << " sf " << r.sf;
      }
    }
  }
}

// ---- real layouts: Pack and CCS are Perm moved, both directions, bit for bit, in place too ------------------

// Perm -> Pack / CCS of N values as the entry points move them.
template <class P> std::vector<P> from_perm(const std::vector<P>& perm, int layout) {
  // Needs at least one value, because the CCS branch reads perm[0].
  const std::size_t N = perm.size();
  std::vector<P> v = perm;
  // Perm and Pack differ only for even N, where X(N/2) moves from index 1 to the end: {10, -2, -2,
  // 2} becomes {10, -2, 2, -2}. Odd lengths return the copy unchanged.
  if (layout == 1 && N % 2 == 0 && N >= 2) {
    v.erase(v.begin() + 1);
    v.push_back(perm[1]);
  } else if (layout == 2) {
    v = {perm[0], P(0)};
    if (N % 2) {
      // For N = 1 the range is empty and the result is just {X0, 0}.
      v.insert(v.end(), perm.begin() + 1, perm.end());
    } else if (N >= 2) {  // X(N/2) moves to the end with a zero imaginary part
      v.insert(v.end(), perm.begin() + 2, perm.end());
      v.push_back(perm[1]);
      v.push_back(P(0));
    }
  }
  return v;
}

template <class P> void check_layouts(int N, int flag) {
  using A = Api<P>;
  const AnySpec<P> sp(Form::R, N, flag);
  ASSERT_EQ(sp.status, 0) << N;
  const auto* q = static_cast<const typename A::SR*>(sp.p);
  const auto x = random_real<P>(N, 900 + N);
  std::vector<P> perm(N);
  ASSERT_EQ(A::fwdPerm(x.data(), perm.data(), q, nullptr), 0);
  std::vector<P> back(N);
  // The Perm results in both directions are the reference for the other two layouts, so this test
  // shows agreement between layouts, not that the values are right.
  ASSERT_EQ(A::invPerm(perm.data(), back.data(), q, nullptr), 0);
  for (int layout : {1, 2}) {
    const auto want = from_perm(perm, layout);
    ASSERT_EQ(want.size(), packed_len(N, layout == 2 ? 2 : 1)) << N;
    // The guard sits directly behind the spectrum and is removed before the comparison; the 7 must
    // survive the call.
    std::vector<P> y(want.size() + 1, P(7));  // one guard value past the spectrum
    ASSERT_EQ((layout == 1 ? A::fwdPack : A::fwdCCS)(x.data(), y.data(), q, nullptr), 0);
    EXPECT_EQ(y.back(), P(7)) << N << " written past the spectrum";
    y.pop_back();
    EXPECT_EQ(y, want) << N << " layout " << layout;
    const auto inv = layout == 1 ? A::invPack : A::invCCS;
    std::vector<P> z(N);
    // Takes the rearranged reference and not y, so a forward error does not spoil the inverse
    // check.
    ASSERT_EQ(inv(want.data(), z.data(), q, nullptr), 0);
    EXPECT_EQ(z, back) << N << " layout " << layout;
    auto io = want;  // in place: the spectrum's own array receives the samples
    ASSERT_EQ(inv(io.data(), io.data(), q, nullptr), 0);
    // A CCS array is longer than N (six values for N = 4), and what the inverse leaves behind the
    // samples is not specified here.
    EXPECT_EQ(std::vector<P>(io.begin(), io.begin() + N), back) << N << " layout " << layout << " in place";
    io = x;
    // The array must be grown to the spectrum's length before the call, or a CCS result would run
    // past its end: for N = 4 from four values to six.
    io.resize(want.size());
    ASSERT_EQ((layout == 1 ? A::fwdPack : A::fwdCCS)(io.data(), io.data(), q, nullptr), 0);
    EXPECT_EQ(io, want) << N << " layout " << layout << " forward in place";
  }
}
TEST(DftAccept, PackAndCcsArePermMoved) {
  // Holds both parities of every plan kind that splits on them, among them 1 and 2, where a layout
  // has no complex pairs at all, and the pairs 179/181 and 298/302 around the direct limit.
  for (int N : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 15, 16, 151, 179, 181, 298, 302, 1024, 2025}) {
    for (int flag : {1, 2, 8}) {
      check_layouts<Olk32f>(N, flag);
      check_layouts<Olk64f>(N, flag);
    }
  }
}

}  // namespace
