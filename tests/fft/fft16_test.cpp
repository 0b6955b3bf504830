// 16-bit FFT: the Q14 tables and products, the fixed-point kernels, path choice and buffer sizes,
// normalisation fields, order 0, the worked impulses and layouts, check order, failed allocations,
// both paths against a long-double reference, full-scale data and extreme scale factors, in place,
// and the caller's buffer used from its first 16-byte boundary.
#include "fft/fft16_kernels.hpp"
#include "fft/fft16_spec.hpp"
#include "fft/ref16.hpp"
#include "failing_mem.hpp"

namespace olks::test {
namespace {

using fft::C64;
using fft::FFTSpec16s;

// ---- tables and kernels ----------------------------------------------------------------------------

TEST(Fft16Tables, SineTablesAndQuads) {
  // An order 5 table covers a quarter turn in 32 / 4 + 1 = 9 entries of sin(2 pi k/32) scaled by
  // 16384. Entry 4 is 16384 * sin(45 degrees), rounded to 11585.
  Olk16s* s5 = fft::ownsInitSinTable_16s(5);
  ASSERT_NE(s5, nullptr);
  const std::vector<Olk16s> want5 = {0, 3196, 6270, 9102, 11585, 13623, 15137, 16069, 16384};
  EXPECT_EQ(std::vector<Olk16s>(s5, s5 + 9), want5);
  Olk16s* s2 = fft::ownsInitSinTable_16s(2);
  EXPECT_EQ(std::vector<Olk16s>(s2, s2 + 2), (std::vector<Olk16s>{0, 16384}));
  // The last argument is the order of the sine table, which may be larger than the order of the
  // quads being built.
  Olk16s* q5 = fft::ownsInitTwiddleQuads_16s(5, s5, 5);
  // Quad k is the four values cos, sin, -sin, cos of the angle 2 pi k/N. The first two form the
  // real part of a product and the last two the imaginary part.
  const auto quad = [](const Olk16s* q, int k) { return std::vector<Olk16s>(q + 4 * k, q + 4 * k + 4); };
  EXPECT_EQ(quad(q5, 0), (std::vector<Olk16s>{16384, 0, 0, 16384}));
  EXPECT_EQ(quad(q5, 4), (std::vector<Olk16s>{11585, 11585, -11585, 11585}));
  EXPECT_EQ(quad(q5, 8), (std::vector<Olk16s>{0, 16384, -16384, 0}));
  // The table stops at a quarter turn, so the quads past k = 8 have to come from it by symmetry.
  // This one, at half a turn, checks the signs.
  EXPECT_EQ(quad(q5, 16), (std::vector<Olk16s>{-16384, 0, 0, -16384}));
  // every quad rotates by -2 pi k/32 within the table's rounding
  for (int k = 0; k < 32; ++k) {
    const double a = 2 * 3.14159265358979323846 * k / 32;
    EXPECT_NEAR(q5[4 * k], 16384 * std::cos(a), 0.5) << k;
    EXPECT_NEAR(q5[4 * k + 1], 16384 * std::sin(a), 0.5) << k;
    EXPECT_EQ(q5[4 * k + 2], -q5[4 * k + 1]);
    EXPECT_EQ(q5[4 * k + 3], q5[4 * k]);
  }
  // A 16-point quad set taken from the 32-point table uses every second angle, so quad 2 here
  // equals quad 4 of q5, both at 45 degrees.
  Olk16s* q4 = fft::ownsInitTwiddleQuads_16s(4, s5, 5);  // stride 2
  EXPECT_EQ(quad(q4, 2), (std::vector<Olk16s>{11585, 11585, -11585, 11585}));
  for (auto* p : {s5, s2, q5, q4}) olksFree(p);
}

// The split-halves rule in 32-bit arithmetic, for operands where nothing wraps.
std::int32_t q14_split(std::int32_t a, std::int32_t b, int w0, int w1, int r) {
  // Each operand is cut into a signed high half and an unsigned low half. The low half is halved
  // before multiplying, so the sum of two products, at most 2 * 32767 * 16384 plus r, stays below
  // 2^31. The price is the lowest bit of each operand.
  const std::int32_t ha = a >> 16, hb = b >> 16, la = a & 0xFFFF, lb = b & 0xFFFF;
  const std::int32_t lo = (la >> 1) * w0 + (lb >> 1) * w1 + r;
  // The high half weighs 65536 and the product is divided by 16384, hence the factor 4. The low
  // half has already lost one bit, so it is shifted by 13 instead of 14.
  return 4 * (ha * w0 + hb * w1) + (lo >> 13);
}

TEST(Fft16Tables, Q14Products) {
  const Olk16s rot[4] = {0, 16384, -16384, 0}, one[4] = {16384, 0, 0, 16384};
  // The quad for a quarter turn takes (1, 0) to (0, -1) in Q14, which fixes the direction of
  // rotation: clockwise for a positive angle.
  C64 v = fft::q14_mul({16384, 0}, rot);
  EXPECT_EQ(v.re, 0);
  EXPECT_EQ(v.im, -16384);
  v = fft::q14_mul({3, 0}, one);
  // Here 3 >> 1 is 1, and 1 * 16384 >> 13 gives 2, so even a product by one is not exact for odd
  // values.
  EXPECT_EQ(v.re, 2);  // the lowest bit of 3 is dropped
  EXPECT_EQ(v.im, 0);
  std::mt19937_64 g(5);
  for (int i = 0; i < 20000; ++i) {
    // Shifting by 36 leaves 28 random bits, so the operands run from -2^27 to 2^27 - 1. That keeps
    // the high-half sum within 2^28, and the 32-bit model cannot overflow.
    const auto a = static_cast<std::int32_t>(g() >> 36) - (1 << 27), b = static_cast<std::int32_t>(g() >> 36) - (1 << 27);
    // The remainder by 32769 makes both ends, -16384 and 16384, possible weights.
    const int w0 = static_cast<int>(g() % 32769) - 16384, w1 = static_cast<int>(g() % 32769) - 16384;
    // 4096 is half of 2^13, so it rounds the low part to nearest; 0 leaves it rounded down.
    const int r = g() % 2 ? 4096 : 0;
    ASSERT_EQ(fft::q14(a, b, w0, w1, r), q14_split(a, b, w0, w1, r)) << a << " " << b << " " << w0 << " " << w1;
  }
}

TEST(Fft16Tables, SqrtHalfAndPreShift) {
  // The factor is 23170 / 32768 and the result is rounded down, not towards zero: 1 becomes 0 but
  // -1 stays -1.
  std::int64_t v[4] = {32768, 1, -1, -32768};
  fft::ownsMulSqrtHalf_32s_I(v, 4);
  EXPECT_EQ(v[0], 23170);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[2], -1);
  EXPECT_EQ(v[3], -23170);
  const Olk16s x[3] = {-32768, 32767, -1};
  std::int64_t y[3];
  // The shift count of 11 multiplies by 2048 and the results are 64-bit, so both ends of the
  // 16-bit range and the sign must survive the widening.
  fft::ownsPreShift_16s32s(x, y, 3, 11);
  EXPECT_EQ(y[0], -32768 * 2048);
  EXPECT_EQ(y[1], 32767 * 2048);
  EXPECT_EQ(y[2], -2048);
}

// Bin m of a kernel's output is found at rev_bits(m, n); with 3 bits, 1 maps to 4 and 3 maps to 6.
int rev_bits(int v, int bits) {
  int r = 0;
  for (int i = 0; i < bits; ++i) r |= ((v >> i) & 1) << (bits - 1 - i);
  return r;
}

TEST(Fft16Kernels, RadixImpulseAndBitReversedOrder) {
  for (int n = 1; n <= 5; ++n) {
    const int N = 1 << n;
    Olk16s* S = fft::ownsInitSinTable_16s(n);
    Olk16s* Q = fft::ownsInitTwiddleQuads_16s(n, S, n);
    std::vector<C64> x(N, C64{0, 0});
    // The real part is odd on purpose. A Q14 product by one would drop its lowest bit, so the
    // exact comparison below also demands that the impulse reaches every output without such a
    // product.
    x[0] = {123456789, -987654};
    for (int dir : {1, -1}) {
      auto y = x;
      fft::ownsFFTRadix4_32sc(y.data(), N, dir, Q);
      for (const C64& c : y) { EXPECT_EQ(c.re, 123456789); EXPECT_EQ(c.im, -987654); }
    }
    // random data against the exact sums, within the Q14 roundings; output in bit-reversed order
    std::mt19937_64 g(n);
    std::vector<Olk32sc> in(N);
    std::vector<C64> y(N);
    for (int i = 0; i < N; ++i) {
      // Values stay within 100000 so that the 32-bit copy used for the reference and the 64-bit
      // copy given to the kernel hold the same integers.
      in[i] = {static_cast<Olk32s>(g() % 200001) - 100000, static_cast<Olk32s>(g() % 200001) - 100000};
      y[i] = {in[i].re, in[i].im};
    }
    for (int dir : {1, -1}) {
      auto z = y;
      fft::ownsFFTRadix4_32sc(z.data(), N, dir, Q);
      // The kernel's dir and the exponent sign of the reference are opposite: dir 1 is compared
      // with the sum that uses a negative exponent.
      const auto X = ref_dft(in, -dir);
      for (int m = 0; m < N; ++m) {
        // The kernel leaves its output unpermuted, so the reference bin m is compared with the
        // slot at the reversed index. The tolerance of 40 covers products rounded at several
        // stages.
        EXPECT_NEAR(static_cast<double>(z[rev_bits(m, n)].re), static_cast<double>(X[m].re), 40.0) << n << " " << m;
        EXPECT_NEAR(static_cast<double>(z[rev_bits(m, n)].im), static_cast<double>(X[m].im), 40.0) << n << " " << m;
      }
    }
    olksFree(S);
    olksFree(Q);
  }
}

// ---- specifications ----------------------------------------------------------------------------------

const FFTSpec16s* inner_spec(const void* p) { return static_cast<const FFTSpec16s*>(p); }

// Runs one specification through create, size query and release, checking the status of each, so
// that a size lookup cannot leak. The start value of -1 shows up in the result if the query writes
// nothing.
template <class Opaque, class Init, class Size, class Free>
int bufsize_of(Init init, Size size, Free fr, int order, int hint, int flag = 8) {
  Opaque* p = nullptr;
  EXPECT_EQ(init(&p, order, flag, hint), 0);
  int n = -1;
  EXPECT_EQ(size(p, &n), 0);
  EXPECT_EQ(fr(p), 0);
  return n;
}

// Interleaved and split complex data must need the same buffer, so both are built and compared and
// a single number is returned.
int cplx_size(int order, int hint) {
  const int a = bufsize_of<OlksFFTSpec_C_16sc>(olksFFTInitAlloc_C_16sc, olksFFTGetBufSize_C_16sc, olksFFTFree_C_16sc, order, hint);
  EXPECT_EQ(a, (bufsize_of<OlksFFTSpec_C_16s>(olksFFTInitAlloc_C_16s, olksFFTGetBufSize_C_16s, olksFFTFree_C_16s, order, hint)));
  return a;
}
int real_size(int order, int hint) {
  return bufsize_of<OlksFFTSpec_R_16s>(olksFFTInitAlloc_R_16s, olksFFTGetBufSize_R_16s, olksFFTFree_R_16s, order, hint);
}

TEST(Fft16Spec, PathChoiceAndBufferSizes) {
  // Indexed by order. From order 1 the complex sizes are 12N + 16 and the real ones 4N + 24: at
  // order 3, 12 * 8 + 16 = 112 and 4 * 8 + 24 = 56. Order 0 needs no buffer.
  const int cplx[6] = {0, 40, 64, 112, 208, 400}, real[6] = {0, 32, 40, 56, 88, 152};
  for (int order = 0; order <= 5; ++order) {
    for (int hint : {0, 1}) {
      EXPECT_EQ(cplx_size(order, hint), cplx[order]) << order;
      EXPECT_EQ(real_size(order, hint), real[order]) << order;
    }
  }
  // Hint 2 selects the float path at an order where hint 0 would stay in fixed point. The inner
  // single-precision transform adds nothing to the size here.
  EXPECT_EQ(cplx_size(3, 2), 8 * 8 + 16);
  EXPECT_EQ(real_size(3, 2), 4 * 8 + 24);
  // From order 6 the float path is used even with hint 0. The last term is the inner transform's
  // own buffer, so the complex total is 528 + 528 = 1056.
  EXPECT_EQ(cplx_size(6, 0), 8 * 64 + 16 + 528);
  EXPECT_EQ(real_size(6, 0), 4 * 64 + 24 + 272);
  EXPECT_EQ(cplx_size(0, 2), 0);
  for (int order = 0; order <= 8; ++order) {
    for (int hint : {0, 1, 2, 3, -1}) {
      OlksFFTSpec_C_16sc* p = nullptr;
      ASSERT_EQ(olksFFTInitAlloc_C_16sc(&p, order, 2, hint), 0);
      const FFTSpec16s* s = inner_spec(p);
      // Order 0 belongs to neither path: it has no fixed-point tables and no inner float
      // specification.
      const bool fixed = order >= 1 && order <= 5 && (hint == 0 || hint == 1);
      EXPECT_EQ(s->fixedPoint, fixed ? 1 : 0) << order << " " << hint;
      EXPECT_EQ(s->floatSpec != nullptr, order > 0 && !fixed);
      EXPECT_EQ(s->bitRev != nullptr && s->twiddles != nullptr, fixed);
      // The hint is stored as the caller gave it, including values such as -1 that only lead to
      // the float path.
      EXPECT_EQ(s->hint, hint);
      olksFFTFree_C_16sc(p);
    }
  }
}

TEST(Fft16Spec, NormalisationFields) {
  struct Row { int flag, order, fwd, inv, half; };
  // Flag 1 puts the whole division by N in the forward shift and flag 2 in the inverse. Flag 4
  // splits it as 1/sqrt(N) each way: the shift is order / 2, and an odd order leaves a factor
  // 1/sqrt(2) for sqrtHalf. Order 3 gives shift 1 and half 1, as 1/2 * 1/sqrt(2) = 1/sqrt(8).
  const Row rows[] = {{1, 5, 5, 0, 0}, {2, 4, 0, 4, 0}, {4, 3, 1, 1, 1}, {4, 4, 2, 2, 0},
                      {4, 5, 2, 2, 1}, {8, 5, 0, 0, 0}, {4, 9, 4, 4, 1}, {1, 0, 0, 0, 0}};
  for (const Row& r : rows) {
    OlksFFTSpec_R_16s* p = nullptr;
    ASSERT_EQ(olksFFTInitAlloc_R_16s(&p, r.order, r.flag, 0), 0);
    const FFTSpec16s* s = inner_spec(p);
    EXPECT_EQ(s->fwdShift, r.fwd) << r.flag << " " << r.order;
    EXPECT_EQ(s->invShift, r.inv) << r.flag << " " << r.order;
    EXPECT_EQ(s->sqrtHalf, r.half) << r.flag << " " << r.order;
    EXPECT_EQ(s->id, 3);
    olksFFTFree_R_16s(p);
  }
}

TEST(Fft16Spec, ConstructorAndReleaseChecks) {
  OlksFFTSpec_C_16sc* c = nullptr;
  OlksFFTSpec_C_16s* s = nullptr;
  // Each call here breaks several rules at once, so the status shows which check comes first: the
  // null pointer, then the order, then the flag.
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(nullptr, 31, 3, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(&c, 31, 3, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(&c, -1, 8, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(&c, 3, 3, 0), olkStatusBadFFTFlag);
  // Order 0 does no real transform, yet its flag is still checked.
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(&c, 0, 3, 0), olkStatusBadFFTFlag);
  EXPECT_EQ(olksFFTInitAlloc_C_16sc(&c, 7, 0, 0), olkStatusBadFFTFlag);
  // None of the rejected calls may have stored anything through the pointer.
  EXPECT_EQ(c, nullptr);
  ASSERT_EQ(olksFFTInitAlloc_C_16sc(&c, 3, 8, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_C_16s(&s, 3, 8, 0), 0);
  int n = 0;
  EXPECT_EQ(olksFFTGetBufSize_C_16sc(nullptr, &n), olkStatusNullPointer);
  EXPECT_EQ(olksFFTGetBufSize_C_16sc(c, nullptr), olkStatusNullPointer);
  // The casts hand over a valid specification of another kind. The stored id must tell them apart,
  // since the pointer type no longer does.
  EXPECT_EQ(olksFFTGetBufSize_C_16sc(reinterpret_cast<OlksFFTSpec_C_16sc*>(s), &n), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTFree_C_16sc(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTFree_C_16sc(reinterpret_cast<OlksFFTSpec_C_16sc*>(s)), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTFree_R_16s(reinterpret_cast<OlksFFTSpec_R_16s*>(c)), olkStatusContextMismatch);
  // The mismatched release above must have left c intact, or this one would fail.
  EXPECT_EQ(olksFFTFree_C_16sc(c), 0);
  EXPECT_EQ(olksFFTFree_C_16s(s), 0);
}

TEST(Fft16Spec, EveryFailedAllocationReleasesAll) {
  for (std::int32_t id : {fft::kIdC_16sc, fft::kIdR_16s}) {
    FailingMem m;
    FFTSpec16s* s = nullptr;
    // The order is rejected before any allocation, while a bad flag is only noticed once the main
    // block exists. That block then has to be released on the error path, which the live count
    // verifies.
    EXPECT_EQ(fft::fft_init(&s, 31, 8, 0, id, m), olkStatusBadFFTOrder);
    EXPECT_EQ(m.calls, 0);  // nothing allocated
    EXPECT_EQ(fft::fft_init(&s, 3, 3, 0, id, m), olkStatusBadFFTFlag);
    EXPECT_EQ(fft::fft_init(&s, 9, 0, 2, id, m), olkStatusBadFFTFlag);
    EXPECT_EQ(m.calls, 2);  // the block each time, released again
    EXPECT_EQ(m.live, 0);
    EXPECT_EQ(s, nullptr);
  }
  for (std::int32_t id : {fft::kIdC_16sc, fft::kIdC_16s, fft::kIdR_16s}) {
    for (int order = 0; order <= 12; ++order) {
      // Up to order 5 hint 0 builds the fixed-point tables and hint 2 the inner float
      // specification, so the failing request passes through the allocations of both paths.
      for (int hint : {0, 2}) {
        check_every_failure<FFTSpec16s>(
            [&](FFTSpec16s** s, const FailingMem& m) { return fft::fft_init(s, order, 4, hint, id, m); },
            [&](FFTSpec16s* s, const FailingMem& m) { return fft::fft_free(s, id, m); }, order);
      }
    }
  }
}

// ---- transforms --------------------------------------------------------------------------------------

using Form = Form16;

// For valid arguments only: a failed construction is reported at once. Tests of rejected arguments
// call the constructors directly.
struct Spec16 : Spec16T<OlksFFTSpec_C_16sc, OlksFFTSpec_C_16s, OlksFFTSpec_R_16s> {
  Spec16(Form f, int order, int flag, int hint) : Spec16T(kFftApi16, f, order, std::size_t{1} << order, flag, hint) {
    EXPECT_EQ(status, 0);
  }
};

TEST(Fft16, OrderZeroRoundsHalfUp) {
  // With one point the transform reduces to scaling by 2^-sf. At sf = 1, 5 becomes 2.5 and rounds
  // to 3, and -5 becomes -2.5 and rounds up to -2.
  for (Form f : kForms16) {
    for (int flag : {1, 2, 4, 8}) {
      const Spec16 s(f, 0, flag, 0);
      for (bool inv : {false, true}) {
        // The comparison relies on the order of the form values, with the two complex forms first.
        // Those carry two numbers per point and the real forms one.
        std::vector<Olk16s> x = f <= kSplit ? std::vector<Olk16s>{5, -5} : std::vector<Olk16s>{5};
        // CCS stores the single bin as a real and imaginary pair. The inverse must ignore the 99,
        // and the forward transform must write a 0 there.
        if (f == kCcs && inv) x = {5, 99};
        std::vector<Olk16s> want = f <= kSplit ? std::vector<Olk16s>{3, -2} : std::vector<Olk16s>{3};
        if (f == kCcs && !inv) want = {3, 0};
        EXPECT_EQ(s.run(inv, x, 1), want) << f << " " << flag << " " << inv;
        if (f > kSplit) {
          x[0] = -5;
          EXPECT_EQ(s.run(inv, x, 1)[0], -2);
        }
        // A negative scale factor multiplies: -32768 * 8 and, below, 1 * 32768 both leave the
        // 16-bit range and must saturate. The second misses it by just one.
        x[0] = -32768;
        EXPECT_EQ(s.run(inv, x, -3)[0], -32768);
        x[0] = 1;
        EXPECT_EQ(s.run(inv, x, -15)[0], 32767);
      }
      int n = -1;
      EXPECT_EQ(inner_spec(s.p)->bufSize, 0);
      (void)n;
    }
  }
}

TEST(Fft16, WorkedImpulses) {
  {
    const Spec16 s(kCplx, 5, 1, 0);
    std::vector<Olk16s> x(64, 0);
    // The impulse spreads evenly over all bins: 32767 / 32 = 1023.97, which rounds to 1024.
    x[0] = 32767;
    const auto y = s.run(false, x, 0);
    for (int k = 0; k < 32; ++k) { EXPECT_EQ(y[2 * k], 1024) << k; EXPECT_EQ(y[2 * k + 1], 0) << k; }
  }
  {
    const Spec16 s(kPerm, 3, 1, 0);
    std::vector<Olk16s> x(8, 0);
    x[0] = 32767;
    // 32767 / 8 = 4095.9 rounds to 4096. Perm order puts the two purely real bins, 0 and N/2,
    // first and then the real and imaginary parts of bins 1 to 3, hence the zeros at 3, 5 and 7.
    EXPECT_EQ(s.run(false, x, 0), (std::vector<Olk16s>{4096, 4096, 4096, 0, 4096, 0, 4096, 0}));
  }
  for (int hint : {0, 2}) {  // order 1: Perm and Pack agree, CCS is R0, 0, R1, 0
    // The two bins are the sum and the difference, 1000 - 300 = 700 and 1000 + 300 = 1300.
    const std::vector<Olk16s> x = {1000, -300};
    EXPECT_EQ(Spec16(kPerm, 1, 8, hint).run(false, x, 0), (std::vector<Olk16s>{700, 1300}));
    EXPECT_EQ(Spec16(kPack, 1, 8, hint).run(false, x, 0), (std::vector<Olk16s>{700, 1300}));
    EXPECT_EQ(Spec16(kCcs, 1, 8, hint).run(false, x, 0), (std::vector<Olk16s>{700, 0, 1300, 0}));
  }
}

TEST(Fft16, CcsInverseIgnoresImaginarySlots) {
  for (int order : {1, 3, 5, 7}) {
    for (int hint : {0, 2}) {
      const Spec16 s(kCcs, order, 2, hint);
      const std::size_t N = s.N();
      auto x = random_vec<Olk16s>(N + 2, 40 + order, false);
      // Quarter-range values with the inverse divided by N keep the results clear of saturation,
      // which could otherwise hide a difference between the two runs.
      for (auto& v : x) v = static_cast<Olk16s>(v / 4);
      x[1] = 0;
      x[N + 1] = 0;
      const auto want = s.run(true, x, 0);
      // Slots 1 and N + 1 are the imaginary parts of bins 0 and N/2, which are zero for any real
      // signal. Large values there must not change a single output bit.
      x[1] = 12345;
      x[N + 1] = -32768;
      EXPECT_EQ(s.run(true, x, 0), want) << order << " " << hint;
    }
  }
}

TEST(Fft16, CheckOrderWritesNothing) {
  // At order 3 the two hints take different paths, so the checks are made on both.
  for (int hint : {0, 2}) check_order16(Spec16(kCplx, 3, 8, hint), Spec16(kSplit, 3, 8, hint), Spec16(kPerm, 3, 8, hint));
}

std::vector<double> reference(const Spec16& s, bool inv, int flag, const std::vector<Olk16s>& x, int sf) {
  return reference16(s.form, s.N(), inv, flag, x, sf);
}
std::vector<Olk16s> random_input(const Spec16& s, bool inv, std::uint64_t seed, int amp) {
  return random16(s.in_len(inv), seed, amp);
}
double max_err(const std::vector<Olk16s>& y, const std::vector<double>& want) { return max_err16(y, want); }

TEST(Fft16, BothPathsAgainstReference) {
  for (Form f : kForms16) {
    for (int order : {1, 2, 3, 4, 5, 6, 8}) {
      for (int hint : {0, 2}) {
        for (int flag : {1, 2, 4, 8}) {
          const Spec16 s(f, order, flag, hint);
          // Orders 6 and 8 take the float path even with hint 0, so they are held to the tighter
          // tolerance.
          const bool fixed = order <= 5 && hint == 0;
          for (bool inv : {false, true}) {
            for (int sf : {-2, 0, 3}) {
              // amplitudes that keep unnormalised results inside 16 bits
              const bool norm = flag == (inv ? 2 : 1) || flag == 4;
              // Without normalisation a bin can grow by N, so the amplitude shrinks with the
              // order: 8000 >> 5 = 250 at order 5.
              const int amp = norm || sf > 0 ? 20000 : std::max(1, 8000 >> order);
              const auto x = random_input(s, inv, 1000 * order + 10 * flag + sf + inv, amp);
              const auto y = s.run(inv, x, sf);
              const auto want = reference(s, inv, flag, x, sf);
              // the float path rounds once at the end (+ single-precision sums); the fixed path adds
              // the Q14 roundings of each stage and of its twiddles (about 3 output units), which a
              // negative scale factor multiplies, and 23170/32768 for 1/sqrt(2) (under one unit)
              const double tol = fixed ? 3.0 * (sf < 0 ? 1 << -sf : 1) + 1.0 : 1.0;
              // With sf = -2 the fixed-point path may differ by 3 * 4 + 1 = 13 units, the float
              // path by 1.
              EXPECT_LE(max_err(y, want), tol) << "form " << f << " order " << order << " hint " << hint << " flag " << flag
                                               << " inv " << inv << " sf " << sf;
              // Running in place is compared with the earlier output, not with the reference, and
              // must match exactly.
              EXPECT_EQ(s.run_in_place(inv, x, sf), y) << "in place, form " << f << " order " << order;
            }
          }
        }
      }
    }
  }
}

TEST(Fft16, FullScaleDataSaturatesInsteadOfWrapping) {
  // x = 32767 (sign of cos, sign of sin) of bin 3: |Re X[3]| ~ 1.27 * 32 * 32767, beyond 2^31 after the
  // pre-shift of 11 bits.
  const Spec16 fixed(kCplx, 5, 8, 0), flt(kCplx, 5, 8, 2);
  std::vector<Olk16s> x(64);
  for (int n = 0; n < 32; ++n) {
    const double a = 2 * 3.14159265358979323846 * 3 * n / 32;
    x[2 * n] = std::cos(a) >= 0 ? 32767 : -32768;
    x[2 * n + 1] = std::sin(a) >= 0 ? 32767 : -32768;
  }
  // Dividing by 32 leaves bin 3 at about 1.27 * 32767, still too large, while dividing by 64
  // brings it to about 20800. The two cases therefore cover a saturated and an unsaturated peak.
  for (int sf : {5, 6}) {
    const auto a = fixed.run(false, x, sf), b = flt.run(false, x, sf);
    EXPECT_LE(max_err(a, std::vector<double>(b.begin(), b.end())), 2.0) << sf;
    EXPECT_LE(max_err(a, reference(fixed, false, 8, x, sf)), 2.0) << sf;
  }
  // Index 6 is the real part of bin 3. Before scaling it is about 1.27 * 32 * 32767 * 2048 =
  // 2.7e9, which a signed 32-bit intermediate would turn negative.
  EXPECT_EQ(fixed.run(false, x, 5)[6], 32767);  // 1.27 * 32767 saturates
  // Without scaling every bin beyond the range saturates to its own sign; the others keep the Q14
  // twiddle precision relative to intermediates of 2^20 (about 2^20 / 2^14 units at most).
  const auto a = fixed.run(false, x, 0);
  const auto want = reference(fixed, false, 8, x, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A wrapped sum would come out with the wrong sign, so bins out of range are checked exactly
    // and only those in range get a tolerance.
    if (want[i] >= 32767) EXPECT_EQ(a[i], 32767) << i;
    else if (want[i] <= -32768) EXPECT_EQ(a[i], -32768) << i;
    else EXPECT_NEAR(a[i], want[i], 64.0) << i;
  }
  // packed spectra at full scale through the inverse real path
  const Spec16 rf(kPerm, 5, 2, 0), rr(kPerm, 5, 2, 2);
  std::vector<Olk16s> p(32);
  // Every third slot takes the negative limit, so the packed bins are at full scale with mixed
  // signs.
  for (int i = 0; i < 32; ++i) p[i] = i % 3 ? 32767 : -32768;
  EXPECT_LE(max_err(rf.run(true, p, 0), reference(rf, true, 2, p, 0)), 2.0);
  const auto pr = rr.run(true, p, 0);
  // The fixed-point result is also compared with the float path, which has separate arithmetic.
  EXPECT_LE(max_err(rf.run(true, p, 0), std::vector<double>(pr.begin(), pr.end())), 2.0);
}

TEST(Fft16, ExtremeScaleFactors) {
  for (Form f : kForms16) {
    for (int order : {0, 3, 5, 6}) {
      for (int hint : {0, 2}) {
        const Spec16 s(f, order, 1, hint);
        for (bool inv : {false, true}) {
          auto x = random_input(s, inv, 77 + order, 30000);
          // One input is set to a large value so that a wrongly reduced shift has something to
          // show: at order 0, shifting 30000 by 40 - 32 = 8 would give 117 instead of 0.
          x[0] = 30000;
          // Adding the normalisation shift to INT32_MAX does not fit in 32 bits, and 40 exceeds
          // the width of a 32-bit shift.
          for (int sf : {INT32_MAX, INT32_MAX - 20, 40}) {
            const auto y = s.run(inv, x, sf);
            // Tiny negative results must also round to 0; a plain arithmetic right shift would
            // leave -1.
            for (Olk16s v : y) ASSERT_EQ(v, 0) << f << " order " << order << " hint " << hint << " sf " << sf;
          }
        }
      }
    }
  }
}

TEST(Fft16, CallerBufferFromItsFirst16ByteBoundary) {
  for (Form f : kForms16)
    for (int hint : {0, 2})
      for (bool inv : {false, true}) {
        // Order 4 with hint 0 is fixed point and with hint 2 float, so the caller's buffer is
        // tried with both layouts, in both directions.
        const Spec16 s(f, 4, 4, hint);
        s.check_caller_buffer(inv, random_input(s, inv, 9, 5000));
      }
}

}  // namespace
}  // namespace olks::test
