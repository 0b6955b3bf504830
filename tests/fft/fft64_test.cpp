// Complex double-precision transforms: specification checks and fields, the work-buffer table, every
// failed allocation released (order 27 refused), every order against a long-double (to order 10) or
// double-precision FFT reference, separate arrays = interleaved, places and buffers the same bits,
// the worked cases, round trips. Default runs go to order 20; the buffer table above 20 and the
// order-27 refusal (a 256 MB sine table and a 128 MB pairs list first) are in Heavy*.
#include "fft/failing_mem.hpp"
#include "fft/fft64_spec.hpp"
#include "fft/fft_ref.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

// Builds transform specifications through the exported init calls, runs them on seeded random or
// hand-picked vectors, and compares the output with a reference, with another call of the same
// transform, or with known numbers. A Spec64 holds an interleaved and a separate-array handle of
// one order and flag, frees both in its destructor, and is passed by reference to run_c and run_s,
// which hand back interleaved results so the two forms can be compared bit for bit. The real half
// follows the same plan with RSpec64 and rcall, where a form number picks the spectrum layout. The
// vectors sit in Guarded storage, and each run also checks that nothing outside them was written.
struct Spec64 {
  OlksFFTSpec_C_64fc* c = nullptr;
  OlksFFTSpec_C_64f* s = nullptr;
  int order, flag, buf = 0;
  Spec64(int o, int f) : order(o), flag(f) {
    EXPECT_EQ(olksFFTInitAlloc_C_64fc(&c, o, f, 0), 0);
    EXPECT_EQ(olksFFTInitAlloc_C_64f(&s, o, f, 0), 0);
    int b2 = -1;
    olksFFTGetBufSize_C_64fc(c, &buf);
    olksFFTGetBufSize_C_64f(s, &b2);
    EXPECT_EQ(buf, b2);
  }
  ~Spec64() {
    olksFFTFree_C_64fc(c);
    olksFFTFree_C_64f(s);
  }
  std::size_t n() const { return std::size_t{1} << order; }
  // The scale a direction should apply, in long double so that it adds no error of its own to the
  // comparison. Flag 4 scales both directions, flag 1 only the forward and flag 2 only the
  // inverse; flag 8 matches neither and yields 1. With order 3 and flag 1 the forward factor is
  // 1/8 and the inverse factor 1.
  long double factor(bool inv) const {
    if (flag == 4) return 1.0L / std::sqrt(static_cast<long double>(n()));
    return flag == (inv ? 2 : 1) ? 1.0L / n() : 1.0L;
  }
};

std::vector<Olk64fc> random64(std::size_t n, std::uint64_t seed) {
  const auto a = random_cplx(n, seed), b = random_cplx(n, seed + 1000);
  std::vector<Olk64fc> v(n);
  // The second stream, scaled by 2^-24, fills bits below single precision. Without it the inputs
  // would be plain floats, and a kernel that lost the low half of a double could go unnoticed.
  for (std::size_t k = 0; k < n; ++k) v[k] = {a[k].re + 0x1p-24 * b[k].re, a[k].im + 0x1p-24 * b[k].im};
  return v;
}

std::vector<Olk64fc> run_c(const Spec64& sp, bool inv, const std::vector<Olk64fc>& x, std::size_t os = 0,
                           std::size_t od = 0, bool in_place = false, Olk8u* buf = nullptr) {
  // The offsets are bytes past an aligned address. In place, dst is still created and must stay
  // intact, while src serves as both input and output.
  Guarded<Olk64fc> src(x, os), dst(x.size(), od);
  Olk64fc* d = in_place ? src.data() : dst.data();
  EXPECT_EQ((inv ? olksFFTInv_CToC_64fc : olksFFTFwd_CToC_64fc)(src.data(), d, sp.c, buf), 0);
  EXPECT_TRUE(src.intact() && dst.intact()) << "write outside";
  // Only an out-of-place call must leave its source alone; in place the source has become the
  // result.
  if (!in_place) { EXPECT_TRUE(vectors_match(x, src.vec())) << "source changed"; }
  return in_place ? src.vec() : dst.vec();
}

// which: 0 out of place, 1 real parts in place, 2 imaginary parts in place, 3 both.
std::vector<Olk64fc> run_s(const Spec64& sp, bool inv, const std::vector<Olk64fc>& x, std::size_t os = 0,
                           int which = 0, Olk8u* buf = nullptr) {
  const std::size_t N = x.size();
  std::vector<Olk64f> re(N), im(N);
  for (std::size_t k = 0; k < N; ++k) { re[k] = x[k].re; im[k] = x[k].im; }
  // The real and imaginary sources get different 16-byte phases: os = 0 puts them at 0 and 8, os =
  // 8 at 8 and 0. A kernel that tests only one pointer's alignment before using aligned loads on
  // both would fail here.
  Guarded<Olk64f> sre(re, os), sim(im, (os + 8) % 16), dre(N, 8), dim(N, 0);
  // Bit 0 of which redirects the real output to its own source, bit 1 the imaginary output. The
  // two are independent, so a call may be in place for one array only.
  Olk64f* ore = (which & 1) ? sre.data() : dre.data();
  Olk64f* oim = (which & 2) ? sim.data() : dim.data();
  EXPECT_EQ((inv ? olksFFTInv_CToC_64f : olksFFTFwd_CToC_64f)(sre.data(), sim.data(), ore, oim, sp.s, buf), 0);
  EXPECT_TRUE(sre.intact() && sim.intact() && dre.intact() && dim.intact()) << "write outside";
  const auto vre = (which & 1) ? sre.vec() : dre.vec(), vim = (which & 2) ? sim.vec() : dim.vec();
  std::vector<Olk64fc> out(N);
  for (std::size_t k = 0; k < N; ++k) out[k] = {vre[k], vim[k]};
  return out;
}

// Double rounding per stage, relative to the spectrum's size (and the double reference's own).
double tol64(int order) { return 1e-15 * (order + 2); }

TEST(Fft64Spec, ChecksAndFields) {
  // A marker address that is never dereferenced. The refused calls below must leave it as it is,
  // which the comparison after them confirms.
  OlksFFTSpec_C_64fc* c = reinterpret_cast<OlksFFTSpec_C_64fc*>(0x1);
  // The order and the flag are bad too, so this also fixes the precedence: the null pointer is
  // reported first.
  EXPECT_EQ(olksFFTInitAlloc_C_64fc(nullptr, 31, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFFTInitAlloc_C_64fc(&c, -1, 1, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_C_64fc(&c, 31, 1, 0), olkStatusBadFFTOrder);
  // Only the single values 1, 2, 4 and 8 are accepted; 3 shows that flags 1 and 2 can't be
  // combined.
  for (int flag : {0, 3, 16}) EXPECT_EQ(olksFFTInitAlloc_C_64fc(&c, 5, flag, 0), olkStatusBadFFTFlag);
  EXPECT_EQ(c, reinterpret_cast<OlksFFTSpec_C_64fc*>(0x1));
  OlksFFTSpec_C_32fc* other = nullptr;
  ASSERT_EQ(olksFFTInitAlloc_C_32fc(&other, 4, 1, 0), 0);
  // A refused free must release nothing: the same handle is freed properly later in this test and
  // has to return 0 there.
  EXPECT_EQ(olksFFTFree_C_64fc(reinterpret_cast<OlksFFTSpec_C_64fc*>(other)), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTFree_C_64fc(nullptr), olkStatusNullPointer);
  int size = 0;
  EXPECT_EQ(olksFFTGetBufSize_C_64f(reinterpret_cast<OlksFFTSpec_C_64f*>(other), &size), olkStatusContextMismatch);
  const Spec64 sp(4, 1);
  EXPECT_EQ(olksFFTGetBufSize_C_64fc(sp.c, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTGetBufSize_C_64fc(nullptr, &size), olkStatusNullPointer);
  Olk64fc x[16] = {}, d[16] = {};
  Olk64f a[16] = {}, b[16] = {};
  EXPECT_EQ(olksFFTFwd_CToC_64fc(x, d, nullptr, nullptr), olkStatusNullPointer);
  // Both double-precision handles are read as FFTSpec64f in these tests, so the stored id is what
  // tells an interleaved specification from a separate-array one.
  EXPECT_EQ(olksFFTFwd_CToC_64fc(x, d, reinterpret_cast<OlksFFTSpec_C_64fc*>(sp.s), nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTInv_CToC_64fc(nullptr, d, sp.c, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTInv_CToC_64f(a, a, b, nullptr, sp.s, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTFwd_CToC_64f(a, a, b, b, reinterpret_cast<OlksFFTSpec_C_64f*>(sp.c), nullptr), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTFree_C_32fc(other), 0);
  // The factor in extended precision, rounded once: odd orders give an irrational 1/sqrt(N).
  for (int order = 0; order <= 21; ++order) {
    for (int flag : {1, 2, 4, 8}) {
      OlksFFTSpec_C_64f* s = nullptr;
      ASSERT_EQ(olksFFTInitAlloc_C_64f(&s, order, flag, 3), 0);
      const auto* f = reinterpret_cast<const FFTSpec64f*>(s);
      const long double N = std::ldexp(1.0L, order);
      // With flag 8 the stored factor is 0, not 1, so code that multiplies by it must look at
      // fwdNorm or invNorm first. For order 4 the wanted value is 1/16 with flags 1 and 2, and 1/4
      // with flag 4.
      const Olk64f want = flag == 8 ? 0.0 : static_cast<Olk64f>(flag == 4 ? 1.0L / std::sqrt(N) : 1.0L / N);
      EXPECT_TRUE(same_bits(f->normFactor, want)) << order << "/" << flag;
      EXPECT_EQ(f->fwdNorm, flag == 1 || flag == 4);
      EXPECT_EQ(f->invNorm, flag == 2 || flag == 4);
      EXPECT_EQ(f->id, 8);
      EXPECT_EQ(f->hint, 3);
      EXPECT_EQ(olksFFTFree_C_64f(s), 0);
    }
  }
}

// Pairs of order and work-buffer bytes. The size does not simply grow with the order: it falls
// from 32784 at order 20 to 16400 at order 21, so callers have to ask for it rather than
// extrapolate.
const std::pair<int, int> kBuf64[] = {{0, 0},      {3, 0},      {4, 0},      {9, 0},      {10, 16},    {11, 16},
                                      {12, 1040},  {13, 2064},  {14, 4112},  {15, 8208},  {16, 8208},  {17, 16400},
                                      {18, 32784}, {19, 32784}, {20, 32784}, {21, 16400}, {22, 16400}, {23, 32784},
                                      {24, 32784}, {25, 32784}, {26, 32784}};

void check_buf_table(int lo, int hi) {
  for (const auto& [order, bytes] : kBuf64) {
    // Entries outside the range are skipped before a specification is built, which keeps the large
    // tables out of the default run.
    if (order < lo || order > hi) continue;
    const Spec64 sp(order, 8);
    EXPECT_EQ(sp.buf, bytes) << "order " << order;
  }
}

TEST(Fft64Spec, BufSizeTable) { check_buf_table(0, 20); }
TEST(HeavyFft64Spec, BufSizeTableLargeOrders) { check_buf_table(21, 26); }

TEST(Fft64Spec, EveryFailedAllocationReleasesEverything) {
  for (std::int32_t id : {kIdC_64fc, kIdC_64f}) {
    for (int order : {0, 4, 9, 10, 12, 19, 21}) {
      // Init and free receive the same FailingMem and the same id, so each block is returned to
      // the allocator that counted it and the id check in free passes.
      check_every_failure<FFTSpec64f>([&](FFTSpec64f** s, const FailingMem& m) { return fft_init(s, order, 4, 0, id, m); },
                                      [&](FFTSpec64f* s, const FailingMem& m) { return fft_free(s, id, m); }, order);
    }
  }
}

// Order 27: the four-step table of 16 * 2^27 = 2^31 bytes is refused; nothing stays allocated.
TEST(HeavyFft64Spec, Order27Refused) {
  FailingMem m;
  FFTSpec64f* s = nullptr;
  EXPECT_EQ(fft_init(&s, 27, 1, 0, kIdC_64fc, m), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, nullptr);
  // Blocks obtained before the refused one have to be given back, so the live count must return to
  // zero although init failed.
  EXPECT_EQ(m.live, 0);
  OlksFFTSpec_C_64fc* c = nullptr;
  // The exported call must give the same refusal and leave the handle null.
  EXPECT_EQ(olksFFTInitAlloc_C_64fc(&c, 27, 1, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(c, nullptr);
}

TEST(Fft64, EveryOrderAgainstReference) {
  for (int order = 0; order <= 20; ++order) {
    for (int flag : {1, 2, 4, 8}) {
      // Up to order 12 each flag is run. Above that one flag per order is enough: 16 and 20 take
      // flag 4, the other orders flag 8.
      if (order > 12 && flag != (order % 4 == 0 ? 4 : 8)) continue;
      const Spec64 sp(order, flag);
      for (bool inv : {false, true}) {
        const auto x = random64(sp.n(), 10 * order + flag + inv);
        const auto got = run_c(sp, inv, x);
        // The reference is unnormalised, with exponent sign -1 forward and +1 inverse, so the
        // expected factor is passed separately. The slower direct sum is used only up to order 10.
        const double err = order <= 10 ? rel_error(ref_dft(x, inv ? 1 : -1), got, sp.factor(inv))
                                       : rel_error(ref_fft(x, inv ? 1 : -1), got, sp.factor(inv));
        EXPECT_LT(err, tol64(order)) << "order " << order << " flag " << flag << " inv " << inv;
        // Equal bits extend the accuracy result to the separate-array form without a second
        // reference run.
        EXPECT_TRUE(vectors_match(got, run_s(sp, inv, x))) << "separate arrays, order " << order;
      }
    }
  }
}

TEST(Fft64, PlacesAndBuffersGiveTheSameBits) {
  for (int order : {4, 5, 9, 10, 11, 12, 13, 19}) {
    const Spec64 sp(order, 2);
    // The 64 spare bytes leave room for the shifted starts used below, up to 9 bytes in, and for
    // rounding up to a 16-byte boundary. The 0xAB fill makes a write visible.
    std::vector<Olk8u> buf(static_cast<std::size_t>(sp.buf) + 64, 0xAB);
    for (bool inv : {false, true}) {
      const auto x = random64(sp.n(), 3 * order + inv);
      const auto want = run_c(sp, inv, x);
      for (std::size_t os : {0, 8}) {
        for (std::size_t od : {0, 8}) EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, od))) << order;
        EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, os, true))) << "in place " << order;
        for (int which = 0; which <= 3; ++which)
          EXPECT_TRUE(vectors_match(want, run_s(sp, inv, x, os, which))) << "split " << which << " order " << order;
        // Starts 1 or 9 bytes into the vector, so the transform has to find its own alignment
        // inside the caller's buffer.
        EXPECT_TRUE(vectors_match(want, run_c(sp, inv, x, os, 0, false, buf.data() + 1 + os)));
        EXPECT_TRUE(vectors_match(want, run_s(sp, inv, x, os, 0, buf.data() + 3)));
      }
    }
    // Orders 4..9 ignore the buffer; 10 and 11 obtain 16 bytes and never touch them.
    if (order <= 11) {
      for (std::size_t i = 0; i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xAB) << order;
    }
  }
}

TEST(Fft64, WorkedCases) {
  const Spec64 s2(2, 1);
  const std::vector<Olk64fc> ones(4, {1, 0});
  EXPECT_EQ(reinterpret_cast<const FFTSpec64f*>(s2.c)->normFactor, 0.25);
  // Four ones sum to 4 at position 0 and cancel elsewhere. Flag 1 scales only the forward result,
  // so that gives 4 * 0.25 = 1 while the inverse gives 4. All steps are exact, hence the plain
  // equality.
  const auto f = run_c(s2, false, ones), b = run_c(s2, true, ones);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(f[k].re == (k == 0 ? 1 : 0) && f[k].im == 0) << k;
    EXPECT_TRUE(b[k].re == (k == 0 ? 4 : 0) && b[k].im == 0) << k;
  }
  const Spec64 s0(0, 4);
  // One point with factor 1/sqrt(1) = 1 is a plain copy, so even 0.1 must come back with the same
  // bits.
  EXPECT_TRUE(vectors_match(std::vector<Olk64fc>{{0.1, -7.25}}, run_c(s0, false, {{0.1, -7.25}})));
  // An impulse at position 1 gives exp(-2 pi i k/N) (N = 8, 16, and a large order).
  for (int order : {3, 4, 11, 13}) {
    const Spec64 sp(order, 8);
    std::vector<Olk64fc> imp(sp.n(), {0, 0});
    imp[1] = {1, 0};
    const auto y = run_c(sp, false, imp);
    for (std::size_t k = 0; k < sp.n(); ++k) {
      // k multiplies a long double before the division, so k/N is not an integer division. For N =
      // 8 and k = 2 the angle is -pi/2 and the output close to (0, -1).
      const long double a = -2.0L * 3.14159265358979323846264338327950288L * k / sp.n();
      EXPECT_NEAR(y[k].re, std::cos(a), 4e-16) << order << " " << k;
      EXPECT_NEAR(y[k].im, std::sin(a), 4e-16) << order << " " << k;
    }
  }
  // Flag 4 at order 13: each output is the unnormalised value times 1/sqrt(8192).
  const Spec64 s13(13, 4), u13(13, 8);
  const auto x = random64(8192, 5);
  const auto scaled = run_c(s13, false, x), plain = run_c(u13, false, x);
  const double r = 1.0 / std::sqrt(8192.0);
  // Scaling after the transform may round differently from scaling inside it, so the values need
  // only be close, not identical.
  for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(scaled[k].re, plain[k].re * r, 1e-13) << k;
}

// Forward then inverse with flag 2 returns the input, every order 0..20.
TEST(Fft64, RoundTrips) {
  for (int order = 0; order <= 20; ++order) {
    const Spec64 sp(order, 2);
    const auto x = random64(sp.n(), 77 + order);
    // With flag 2 the forward pass is unscaled and the inverse divides by N, so the pair is the
    // identity up to rounding. Two transforms contribute error, hence twice the usual bound.
    const auto back = run_c(sp, true, run_c(sp, false, x));
    std::vector<D2> want(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) want[k] = {x[k].re, x[k].im};
    EXPECT_LT(rel_error(want, back), 2 * tol64(order)) << order;
  }
}

// ---- real form ----

using RFn = OlkStatus (*)(const Olk64f*, Olk64f*, const OlksFFTSpec_R_64f*, Olk8u*);
// The index is the form number used throughout the real tests: 0 Perm, 1 Pack, 2 CCS. kRInv,
// len_of and perm_as64 rely on the same order, so change them together.
constexpr RFn kRFwd[3] = {olksFFTFwd_RToPerm_64f, olksFFTFwd_RToPack_64f, olksFFTFwd_RToCCS_64f};
constexpr RFn kRInv[3] = {olksFFTInv_PermToR_64f, olksFFTInv_PackToR_64f, olksFFTInv_CCSToR_64f};

// One handle serves all three layouts in both directions, unlike the complex case with its two
// handles.
struct RSpec64 {
  OlksFFTSpec_R_64f* p = nullptr;
  int order;
  RSpec64(int o, int flag) : order(o) { EXPECT_EQ(olksFFTInitAlloc_R_64f(&p, o, flag, 0), 0); }
  ~RSpec64() { olksFFTFree_R_64f(p); }
  std::size_t n() const { return std::size_t{1} << order; }
};

// CCS stores N/2 + 1 complex values, that is N + 2 reals: 10 for N = 8. A single point has only
// X[0], hence 2. Perm and Pack fit in N.
std::size_t len_of(int form, std::size_t N) { return form == 2 ? (N == 1 ? 2 : N + 2) : N; }

std::vector<Olk64f> rcall(RFn f, const RSpec64& s, const std::vector<Olk64f>& x, std::size_t out, bool in_place = false,
                          std::size_t off = 0) {
  std::vector<Olk64f> v = x;
  // In place the vector must hold the longer of input and output. A forward CCS call of order 2
  // reads 4 values and writes 6; the inverse reads 6 and writes 4, and the surplus is cut off at
  // the end.
  v.resize(std::max(x.size(), out), 0.0);
  // The destination gets the opposite 8-byte phase to the source. off is unsigned and must not
  // exceed 8, or the subtraction wraps.
  Guarded<Olk64f> io(v, off), src(x, off), dst(out, 8 - off);
  EXPECT_EQ(in_place ? f(io.data(), io.data(), s.p, nullptr) : f(src.data(), dst.data(), s.p, nullptr), 0);
  EXPECT_TRUE(io.intact() && src.intact() && dst.intact());
  if (!in_place) {
    EXPECT_TRUE(vectors_match(x, src.vec())) << "source changed";
    return dst.vec();
  }
  auto r = io.vec();
  r.resize(out);
  return r;
}

// Perm as Pack or CCS.
std::vector<Olk64f> perm_as64(int form, const std::vector<Olk64f>& perm) {
  const std::size_t N = perm.size();
  if (form == 0) return perm;
  std::vector<Olk64f> v(len_of(form, N), 0.0);
  v[0] = perm[0];
  if (form == 1) {
    for (std::size_t i = 2; i < N; ++i) v[i - 1] = perm[i];
    if (N > 1) v[N - 1] = perm[1];
  } else {
    for (std::size_t i = 2; i < N; ++i) v[i] = perm[i];
    if (N > 1) v[N] = perm[1];
  }
  return v;
}

TEST(Fft64Real, ChecksAndBufSizes) {
  OlksFFTSpec_R_64f* r = nullptr;
  EXPECT_EQ(olksFFTInitAlloc_R_64f(&r, 31, 1, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_R_64f(&r, 5, 9, 0), olkStatusBadFFTFlag);
  EXPECT_EQ(r, nullptr);
  const Spec64 c(4, 1);
  Olk64f x[18] = {1, 2}, d[18] = {};
  for (int form = 0; form < 3; ++form) {
    for (RFn f : {kRFwd[form], kRInv[form]}) {
      EXPECT_EQ(f(x, d, nullptr, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(x, d, reinterpret_cast<const OlksFFTSpec_R_64f*>(c.c), nullptr), olkStatusContextMismatch);
      const RSpec64 s(4, 1);
      EXPECT_EQ(f(nullptr, d, s.p, nullptr), olkStatusNullPointer);
      EXPECT_EQ(f(x, nullptr, s.p, nullptr), olkStatusNullPointer);
    }
  }
  // None of the refused calls above may have written to the destination.
  for (Olk64f v : d) EXPECT_EQ(v, 0.0);
  // The complex forms' size at order n - 1.
  for (const auto& [order, bytes] : {std::pair{4, 0}, {10, 0}, {11, 16}, {12, 16}, {13, 1040}, {19, 32784}, {20, 32784}}) {
    const RSpec64 s(order, 8);
    int b = -1;
    EXPECT_EQ(olksFFTGetBufSize_R_64f(s.p, &b), 0);
    EXPECT_EQ(b, bytes) << order;
    EXPECT_EQ(reinterpret_cast<const FFTSpec64f*>(s.p)->normFactor, 0.0);
  }
  const RSpec64 s4(4, 1);
  EXPECT_EQ(reinterpret_cast<const FFTSpec64f*>(s4.p)->normFactor, 1.0 / 16);  // the full length
  int b = 0;
  EXPECT_EQ(olksFFTGetBufSize_R_64f(reinterpret_cast<const OlksFFTSpec_R_64f*>(c.s), &b), olkStatusContextMismatch);
  for (int order : {0, 4, 11, 13})
    check_every_failure<FFTSpec64f>([&](FFTSpec64f** s, const FailingMem& m) { return fft_init(s, order, 2, 0, kIdR_64f, m); },
                                    [&](FFTSpec64f* s, const FailingMem& m) { return fft_free(s, kIdR_64f, m); }, order);
}

TEST(Fft64Real, WorkedLayouts) {
  const RSpec64 s2(2, 8);
  const std::vector<Olk64f> imp = {1, 0, 0, 0};
  EXPECT_EQ(rcall(kRFwd[0], s2, imp, 4), (std::vector<Olk64f>{1, 1, 1, 0}));
  EXPECT_EQ(rcall(kRFwd[1], s2, imp, 4), (std::vector<Olk64f>{1, 1, 0, 1}));
  EXPECT_EQ(rcall(kRFwd[2], s2, imp, 6), (std::vector<Olk64f>{1, 0, 1, 0, 1, 0}));
  // The 7 and -7 sit in the imaginary slots of X[0] and X[2] and must not affect the result. Flag
  // 8 leaves the inverse unscaled, so the impulse returns as 4.
  EXPECT_EQ(rcall(kRInv[2], s2, {1, 7, 1, 0, 1, -7}, 4), (std::vector<Olk64f>{4, 0, 0, 0}));
  const RSpec64 s0(0, 4);
  EXPECT_EQ(rcall(kRFwd[2], s0, {-3.25}, 2), (std::vector<Olk64f>{-3.25, 0}));
}

TEST(Fft64Real, EveryLayoutAgainstReference) {
  for (int order = 0; order <= 16; ++order) {
    const std::size_t N = std::size_t{1} << order;
    // Each complex value supplies two real samples. Rounding up gives order 0 one value, of which
    // only the real part is used.
    const auto c = random64((N + 1) / 2, 600 + order);
    std::vector<Olk64f> x(N);
    for (std::size_t i = 0; i < N; ++i) x[i] = i % 2 ? c[i / 2].im : c[i / 2].re;
    std::vector<Olk64fc> xc(N);
    for (std::size_t i = 0; i < N; ++i) xc[i] = {x[i], 0};
    const auto want = order <= 10 ? perm_of(ref_dft(xc, -1)) : perm_of(ref_fft(xc, -1));
    for (int flag : {1, 2, 4, 8}) {
      if (order > 12 && flag != 4 && flag != 8) continue;
      const RSpec64 s(order, flag);
      const auto perm = rcall(kRFwd[0], s, x, N);
      const long double f = flag == 1 ? 1.0L / N : flag == 4 ? 1.0L / std::sqrt(static_cast<long double>(N)) : 1.0L;
      long double err = 0, rms = 0;
      for (std::size_t i = 0; i < N; ++i) {
        // The largest single error is later divided by the root mean square of the expected
        // spectrum, so the bound does not depend on the size of the data or the flag.
        err = std::max(err, std::fabs(want[i] * f - perm[i]));
        rms += want[i] * want[i] * f * f;
      }
      EXPECT_LT(static_cast<double>(err / std::sqrt(rms / N)), tol64(order)) << order << " flag " << flag;
      // Flags 1, 2 and 4 apply 1/N in total over both directions. Flag 8 applies none, so the
      // round trip returns N times the input and the tolerance below grows with it.
      const double back = flag == 8 ? static_cast<double>(N) : 1.0;
      for (int form = 0; form < 3; ++form) {
        const std::size_t L = len_of(form, N);
        const auto spec = perm_as64(form, perm);
        if (form > 0) { EXPECT_TRUE(vectors_match(spec, rcall(kRFwd[form], s, x, L))) << form << " order " << order; }
        EXPECT_TRUE(vectors_match(spec, rcall(kRFwd[form], s, x, L, true, 8))) << "in place " << form;
        const auto y = rcall(kRInv[form], s, spec, N);
        for (std::size_t i = 0; i < N; ++i) ASSERT_NEAR(y[i], x[i] * back, tol64(order) * 4 * back) << form << " " << i;
        EXPECT_TRUE(vectors_match(y, rcall(kRInv[form], s, spec, N, true, 8))) << "in place inverse " << form;
        if (form == 2 && N > 1) {  // the imaginary slots of X[0] and X[N/2] are never read
          auto junk = spec;
          junk[1] = 5.0;
          // If this slot were read, the NaN would spread into the output and break the bit
          // comparison.
          junk[N + 1] = std::numeric_limits<Olk64f>::quiet_NaN();
          EXPECT_TRUE(vectors_match(y, rcall(kRInv[2], s, junk, N))) << order;
        }
      }
    }
  }
}

}  // namespace
}  // namespace olks::test
