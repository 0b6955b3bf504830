// Hilbert transform: the worked rows (N = 1, 2 without a DFT, N = 4 with the Nyquist bin kept, a
// constant N = 3), every form against a long-double analytic signal, the 16-bit forms against the
// single-precision one bit for bit, the N <= 2 truncation and saturation rows, the check order, the
// frame area up to 16384 bytes and a block above, and every failed construction step releasing
// everything. Tolerances: the result goes through two single-precision DFTs, rounded at each
// pass, so it is compared with a relative bound.
#include <complex>

#include "fft/failing_mem.hpp"
#include "harness/harness.hpp"
#include "xform/hilbert.hpp"

namespace olks::test {
namespace {

using namespace olks::xform;
using cld = std::complex<long double>;

std::vector<cld> analytic_ref(const std::vector<float>& x) {
  const std::size_t N = x.size();
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<cld> X(N), z(N), tw(N);
  for (std::size_t k = 0; k < N; ++k) tw[k] = std::polar(1.0L, -2 * pi * (long double)k / N);
  for (std::size_t k = 0; k < N; ++k)
    for (std::size_t n = 0; n < N; ++n) X[k] += (long double)x[n] * tw[(n * k) % N];
  for (std::size_t k = 1; k < N; ++k) {
    if (2 * k < N) X[k] *= 2;
    else if (2 * k > N) X[k] = 0;
  }
  for (std::size_t n = 0; n < N; ++n) {
    for (std::size_t k = 0; k < N; ++k) z[n] += X[k] * std::conj(tw[(n * k) % N]);
    z[n] /= (long double)N;
  }
  return z;
}

std::vector<Olk32fc> run32(const std::vector<float>& x, int hint = 0) {
  OlksHilbertSpec_32f32fc* s = nullptr;
  EXPECT_EQ(olksHilbertInitAlloc_32f32fc(&s, static_cast<int>(x.size()), hint), 0);
  std::vector<Olk32fc> z(x.size(), Olk32fc{9, 9});
  EXPECT_EQ(olksHilbert_32f32fc(x.data(), z.data(), s), 0);
  EXPECT_EQ(olksHilbertFree_32f32fc(s), 0);
  return z;
}

long double rel_err(const std::vector<Olk32fc>& z, const std::vector<cld>& want) {
  long double e = 0, m = 1;
  for (std::size_t i = 0; i < z.size(); ++i) {
    e = std::max(e, std::abs(cld(z[i].re, z[i].im) - want[i]));
    m = std::max(m, std::abs(want[i]));
  }
  return e / m;
}

TEST(Hilbert, WorkedRows) {
  struct Row {
    std::vector<float> x;
    std::vector<Olk32fc> want;
  };
  const std::vector<Row> rows = {
      {{1, 0, -1, 0}, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
      {{1, -1, 1, -1}, {{1, 0}, {-1, 0}, {1, 0}, {-1, 0}}},  // the Nyquist bin keeps weight 1
      {{1, 1, 1}, {{1, 0}, {1, 0}, {1, 0}}},
  };
  for (const auto& r : rows) {
    const auto z = run32(r.x);
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_NEAR(z[i].re, r.want[i].re, 1e-6) << i;
      EXPECT_NEAR(z[i].im, r.want[i].im, 1e-6) << i;
    }
  }
}

// N = 1 and 2 copy the samples with zero imaginary parts and call no DFT (the record's DFT
// specifications taken away, the result is the same).
TEST(Hilbert, ShortLengthsReachNoDft) {
  for (const int N : {1, 2}) {
    OlksHilbertSpec_32f32fc* s = nullptr;
    OlksHilbertSpec_16s32fc* t = nullptr;
    OlksHilbertSpec_16s16sc* u = nullptr;
    ASSERT_EQ(olksHilbertInitAlloc_32f32fc(&s, N, 0), 0);
    ASSERT_EQ(olksHilbertInitAlloc_16s32fc(&t, N, 0), 0);
    ASSERT_EQ(olksHilbertInitAlloc_16s16sc(&u, N, 0), 0);
    HilbertSpec saved[3] = {*reinterpret_cast<HilbertSpec*>(s), *reinterpret_cast<HilbertSpec*>(t),
                            *reinterpret_cast<HilbertSpec*>(u)};
    for (auto* r : {reinterpret_cast<HilbertSpec*>(s), reinterpret_cast<HilbertSpec*>(t), reinterpret_cast<HilbertSpec*>(u)})
      r->dftSpecC = nullptr, r->dftSpecR = nullptr;
    const float x[2] = {-2.5f, 7.0f};
    const Olk16s xs[2] = {-3, 300};
    Olk32fc z[2] = {{9, 9}, {9, 9}};
    Olk16sc zs[2] = {{9, 9}, {9, 9}};
    EXPECT_EQ(olksHilbert_32f32fc(x, z, s), 0);
    for (int i = 0; i < N; ++i) {
      EXPECT_EQ(z[i].re, x[i]);
      EXPECT_TRUE(same_bits(z[i].im, 0.0f));
    }
    EXPECT_EQ(olksHilbert_16s32fc(xs, z, t), 0);
    for (int i = 0; i < N; ++i) EXPECT_EQ(z[i].re, float(xs[i]));
    EXPECT_EQ(olksHilbert_16s16sc_Sfs(xs, zs, u, 0), 0);
    for (int i = 0; i < N; ++i) EXPECT_EQ(zs[i].re, xs[i]);
    if (N == 1) {
      EXPECT_EQ(z[1].re, 9.0f);  // nothing past N
    }
    *reinterpret_cast<HilbertSpec*>(s) = saved[0];
    *reinterpret_cast<HilbertSpec*>(t) = saved[1];
    *reinterpret_cast<HilbertSpec*>(u) = saved[2];
    EXPECT_EQ(olksHilbertFree_32f32fc(s), 0);
    EXPECT_EQ(olksHilbertFree_16s32fc(t), 0);
    EXPECT_EQ(olksHilbertFree_16s16sc(u), 0);
  }
}

// 16s16sc with N <= 2: x * 2^-sf in single precision, truncated toward zero, saturated.
TEST(Hilbert, Short16BitTruncatesAndSaturates) {
  struct Row { Olk16s x; int sf; Olk16s want; };
  const Row rows[] = {{3, 1, 1}, {-3, 1, -1}, {5, 2, 1}, {-5, 2, -1}, {300, -7, 32767}, {-300, -7, -32768},
                      {-32768, 0, -32768}, {32767, -1, 32767}, {7, 200, 0}, {7, -200, 32767}, {-7, -200, -32768}};
  for (const int N : {1, 2}) {
    OlksHilbertSpec_16s16sc* u = nullptr;
    ASSERT_EQ(olksHilbertInitAlloc_16s16sc(&u, N, 0), 0);
    for (const auto& r : rows) {
      const Olk16s x[2] = {r.x, r.x};
      Olk16sc z[2] = {{9, 9}, {9, 9}};
      EXPECT_EQ(olksHilbert_16s16sc_Sfs(x, z, u, r.sf), 0);
      EXPECT_EQ(z[0].re, r.want) << r.x << " sf " << r.sf;
      EXPECT_EQ(z[0].im, 0);
      EXPECT_EQ(z[1].re, N == 2 ? r.want : 9);
    }
    olksHilbertFree_16s16sc(u);
  }
  // Longer lengths round to nearest even: 3 at sf 1 is 1.5 -> 2.
  OlksHilbertSpec_16s16sc* u = nullptr;
  ASSERT_EQ(olksHilbertInitAlloc_16s16sc(&u, 4, 0), 0);
  const Olk16s x[4] = {3, 3, 3, 3};
  Olk16sc z[4];
  EXPECT_EQ(olksHilbert_16s16sc_Sfs(x, z, u, 1), 0);
  for (const auto& v : z) {
    EXPECT_EQ(v.re, 2);
    EXPECT_EQ(v.im, 0);
  }
  olksHilbertFree_16s16sc(u);
}

const std::vector<int> kLengths = {3, 4, 5, 6, 7, 8, 9, 15, 16, 100, 101, 127, 1000, 1024, 1031, 4096};

TEST(Hilbert, AgainstAnalyticSignal) {
  for (const int N : kLengths) {
    std::mt19937 g(N);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<float> x(N);
    for (auto& v : x) v = u(g);
    const auto z = run32(x, N % 3);
    EXPECT_LE(rel_err(z, analytic_ref(x)), 1e-5L) << N;
    for (int i = 0; i < N; ++i) EXPECT_NEAR(z[i].re, x[i], 2e-6) << N;
  }
}

// The 16-bit input forms equal the single-precision form on the converted samples bit for bit; the
// 16-bit output is that result converted to nearest even with the scale factor.
TEST(Hilbert, SixteenBitFormsFollowSinglePrecision) {
  for (const int N : {3, 4, 7, 16, 100, 1000, 1024, 2500}) {
    std::mt19937 g(N);
    std::vector<Olk16s> x(N);
    for (auto& v : x) v = static_cast<Olk16s>(static_cast<int>(g() % 65536) - 32768);
    std::vector<float> xf(N);
    olksConvert_16s32f(x.data(), xf.data(), N);
    const auto want = run32(xf);
    OlksHilbertSpec_16s32fc* t = nullptr;
    OlksHilbertSpec_16s16sc* u = nullptr;
    ASSERT_EQ(olksHilbertInitAlloc_16s32fc(&t, N, 0), 0);
    ASSERT_EQ(olksHilbertInitAlloc_16s16sc(&u, N, 0), 0);
    std::vector<Olk32fc> z(N);
    EXPECT_EQ(olksHilbert_16s32fc(x.data(), z.data(), t), 0);
    EXPECT_TRUE(vectors_match(std::vector<float>(&want[0].re, &want[0].re + 2 * N), std::vector<float>(&z[0].re, &z[0].re + 2 * N))) << N;
    for (const int sf : {-1, 0, 4}) {
      std::vector<Olk16sc> zs(N), ws(N);
      EXPECT_EQ(olksHilbert_16s16sc_Sfs(x.data(), zs.data(), u, sf), 0);
      olksConvert_32f16s_Sfs(&want[0].re, &ws[0].re, 2 * N, olkRoundNearestEven, sf);
      for (int i = 0; i < N; ++i) {
        EXPECT_EQ(zs[i].re, ws[i].re) << N << " " << i;
        EXPECT_EQ(zs[i].im, ws[i].im) << N << " " << i;
      }
    }
    olksHilbertFree_16s32fc(t);
    olksHilbertFree_16s16sc(u);
  }
}

TEST(Hilbert, ChecksAndKinds) {
  OlksHilbertSpec_32f32fc* s = nullptr;
  OlksHilbertSpec_16s16sc* u = nullptr;
  ASSERT_EQ(olksHilbertInitAlloc_32f32fc(&s, 8, 0), 0);
  ASSERT_EQ(olksHilbertInitAlloc_16s16sc(&u, 8, 0), 0);
  const auto* r = reinterpret_cast<const HilbertSpec*>(s);
  EXPECT_EQ(r->id, 0x4C4D5357);
  EXPECT_EQ(reinterpret_cast<const HilbertSpec*>(u)->id, 0x4C4D5359);
  EXPECT_EQ(r->len, 8);
  int bc = -1, br = -1;
  olksDFTGetBufSize_C_32fc(r->dftSpecC, &bc);
  olksDFTGetBufSize_R_32f(r->dftSpecR, &br);
  EXPECT_EQ(r->bufSize, std::max(bc, br));
  float x[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  Olk16s xs[8] = {};
  Olk32fc z[8] = {};
  Olk16sc zs[8] = {};
  const auto* wrong = reinterpret_cast<const OlksHilbertSpec_32f32fc*>(u);
  // Every pointer before the kind.
  EXPECT_EQ(olksHilbert_32f32fc(nullptr, z, wrong), olkStatusNullPointer);
  EXPECT_EQ(olksHilbert_32f32fc(x, nullptr, wrong), olkStatusNullPointer);
  EXPECT_EQ(olksHilbert_32f32fc(x, z, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksHilbert_32f32fc(x, z, wrong), olkStatusContextMismatch);
  EXPECT_EQ(olksHilbert_16s16sc_Sfs(xs, zs, reinterpret_cast<const OlksHilbertSpec_16s16sc*>(s), 0), olkStatusContextMismatch);
  EXPECT_EQ(olksHilbert_16s32fc(xs, z, reinterpret_cast<const OlksHilbertSpec_16s32fc*>(s)), olkStatusContextMismatch);
  EXPECT_EQ(z[0].re, 0.0f);
  EXPECT_EQ(olksHilbertFree_16s16sc(reinterpret_cast<OlksHilbertSpec_16s16sc*>(s)), olkStatusContextMismatch);
  EXPECT_EQ(olksHilbertFree_32f32fc(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksHilbert_32f32fc(x, z, s), 0);  // still whole after the refused Free
  EXPECT_EQ(olksHilbertFree_32f32fc(s), 0);
  EXPECT_EQ(olksHilbertFree_16s16sc(u), 0);
  OlksHilbertSpec_16s32fc* keep = nullptr;
  EXPECT_EQ(olksHilbertInitAlloc_16s32fc(nullptr, 4, 0), olkStatusNullPointer);
  EXPECT_EQ(olksHilbertInitAlloc_16s32fc(&keep, 0, 0), olkStatusBadDataSize);
  EXPECT_EQ(keep, nullptr);
}

// Work areas of up to 16384 bytes live in the frame; 16385 takes a block for the call (and -9, with
// nothing written, when it cannot be had).
TEST(Hilbert, FrameAreaUpTo16384Bytes) {
  {
    FailingMem m;
    const HilbertWork<FailingMem> w(16384, m);
    EXPECT_NE(w.get(), nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(w.get()) % 16, 0u);
    EXPECT_FALSE(w.on_heap());
    EXPECT_EQ(m.calls, 0);
  }
  {
    FailingMem m;
    {
      const HilbertWork<FailingMem> w(16385, m);
      EXPECT_TRUE(w.on_heap());
      EXPECT_EQ(m.live, 1);
    }
    EXPECT_EQ(m.calls, 1);
    EXPECT_EQ(m.live, 0);
  }
  // Through the transform: a record whose DFT work is 16385 bytes, with the block refused.
  OlksHilbertSpec_32f32fc* s = nullptr;
  ASSERT_EQ(olksHilbertInitAlloc_32f32fc(&s, 16, 0), 0);
  auto* r = reinterpret_cast<HilbertSpec*>(s);
  const std::int32_t keep = r->bufSize;
  std::vector<float> x(16, 1.0f);
  std::vector<Olk32fc> z(16, Olk32fc{3, 3});
  for (const std::int32_t b : {16384, 16385}) {
    r->bufSize = b;
    FailingMem m;
    m.fail_at = 0;
    const auto before = z;
    const OlkStatus st = hilbert_32f(x.data(), z.data(), r, m);
    EXPECT_EQ(st, b == 16384 ? olkStatusNoError : olkStatusNotEnoughMemory) << b;
    EXPECT_EQ(m.calls, b == 16384 ? 0 : 1);
    if (b == 16385) {
      EXPECT_EQ(z[0].re, before[0].re);  // untouched
      EXPECT_EQ(z[0].im, before[0].im);
    }
    FailingMem ok;
    EXPECT_EQ(hilbert_32f(x.data(), z.data(), r, ok), 0);
    EXPECT_EQ(ok.live, 0);
  }
  // The 16-bit forms add their copies to S: 16384 - 4N - 15 stays in the frame, one more does not.
  const int N = 16;
  for (const std::int64_t extra : {0, 1}) {
    r->id = kIdHilbert16s32fc;
    r->bufSize = static_cast<std::int32_t>(16384 - 4 * N - 15 + extra);
    FailingMem m;
    m.fail_at = 0;
    const std::vector<Olk16s> xs(N, 2);
    EXPECT_EQ(hilbert_16s(xs.data(), z.data(), r, 0, m), extra ? olkStatusNotEnoughMemory : olkStatusNoError);
    r->id = kIdHilbert16s16sc;
    r->bufSize = static_cast<std::int32_t>(16384 - 12 * N - 30 + extra);
    std::vector<Olk16sc> zs(N, Olk16sc{5, 5});
    FailingMem m2;
    m2.fail_at = 0;
    EXPECT_EQ(hilbert_16s(xs.data(), zs.data(), r, 0, m2), extra ? olkStatusNotEnoughMemory : olkStatusNoError);
    EXPECT_EQ(zs[0].re, extra ? 5 : 2);
  }
  r->id = kIdHilbert32f32fc;
  r->bufSize = keep;
  olksHilbertFree_32f32fc(s);
}

// Construction through a library whose allocation or DFT constructions fail in turn: the failing
// status, nothing stored, nothing left allocated.
struct FailingHilbertLib : FailingMem {
  template <class S> OlkStatus dft_init(S** pp, int n, int hint) const noexcept {
    const int k = calls++;
    if (k == fail_at) return olkStatusNotEnoughMemory;
    const OlkStatus st = HilbertLib{}.dft_init(pp, n, hint);
    if (st == 0) ++live;
    return st;
  }
  template <class S> OlkStatus dft_bufsize(const S* s, int* b) const noexcept { return HilbertLib{}.dft_bufsize(s, b); }
  template <class S> OlkStatus dft_free(S* s) const noexcept {
    --live;
    return HilbertLib{}.dft_free(s);
  }
};

TEST(Hilbert, EveryFailedConstructionStepReleasesEverything) {
  for (const int N : {1, 5, 1000, 1024}) {
    FailingHilbertLib ok;
    HilbertSpec* s = nullptr;
    ASSERT_EQ(hilbert_init(&s, N, 0, kIdHilbert32f32fc, ok), 0);
    const int total = ok.calls;
    EXPECT_EQ(total, 3);  // the block and the two DFT specifications
    EXPECT_EQ(hilbert_free(s, kIdHilbert32f32fc, ok), 0);
    EXPECT_EQ(ok.live, 0);
    for (int k = 0; k < total; ++k) {
      FailingHilbertLib m;
      m.fail_at = k;
      HilbertSpec* t = nullptr;
      EXPECT_EQ(hilbert_init(&t, N, 0, kIdHilbert16s16sc, m), olkStatusNotEnoughMemory) << k;
      EXPECT_EQ(t, nullptr);
      EXPECT_EQ(m.live, 0) << N << " step " << k;
    }
  }
}

}  // namespace
}  // namespace olks::test
