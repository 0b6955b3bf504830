// Specifications: check order of InitAlloc, Free and GetBufSize; the normalisation fields; the
// work-buffer table; construction that fails at any allocation releases everything; the count rule;
// and the tables against the sine and quadrant rules.
#include <cmath>
#include <map>

#include "fft/fft_entry.hpp"
#include "fft/fft_spec.hpp"
#include "fft/failing_mem.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

const FFTSpec32f* raw(const void* p) { return static_cast<const FFTSpec32f*>(p); }

TEST(FftSpec, InitAllocCheckOrder) {
  OlksFFTSpec_C_32fc* s = reinterpret_cast<OlksFFTSpec_C_32fc*>(0x1);  // must stay untouched
  EXPECT_EQ(olksFFTInitAlloc_C_32fc(nullptr, 31, 0, 0), olkStatusNullPointer);
  EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, -1, 0, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, 31, 1, 0), olkStatusBadFFTOrder);
  for (int flag : {0, 3, 16, -1}) {
    EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, 5, flag, 0), olkStatusBadFFTFlag);  // leak checked by ASan
    EXPECT_EQ(s, reinterpret_cast<OlksFFTSpec_C_32fc*>(0x1));
  }
  OlksFFTSpec_C_32f* s2 = nullptr;
  OlksFFTSpec_R_32f* s3 = nullptr;
  EXPECT_EQ(olksFFTInitAlloc_C_32f(&s2, 31, 1, 0), olkStatusBadFFTOrder);
  EXPECT_EQ(olksFFTInitAlloc_R_32f(&s3, 4, 7, 0), olkStatusBadFFTFlag);
  EXPECT_EQ(s2, nullptr);
  EXPECT_EQ(s3, nullptr);
}

TEST(FftSpec, NormalisationFields) {
  struct Row { int order, flag, fwd, inv; Olk32f factor; };
  const Row rows[] = {
      {3, 1, 1, 0, 0.125f}, {3, 2, 0, 1, 0.125f}, {3, 4, 1, 1, static_cast<Olk32f>(1.0 / std::sqrt(8.0))},
      {3, 8, 0, 0, 0.0f},   {0, 4, 1, 1, 1.0f},   {0, 1, 1, 0, 1.0f},
      {10, 4, 1, 1, 0.03125f}, {9, 4, 1, 1, static_cast<Olk32f>(1.0 / std::sqrt(512.0))}, {12, 2, 0, 1, 1.0f / 4096}};
  for (const Row& r : rows) {
    OlksFFTSpec_C_32fc* s = nullptr;
    ASSERT_EQ(olksFFTInitAlloc_C_32fc(&s, r.order, r.flag, 2), 0);
    const FFTSpec32f* f = raw(s);
    EXPECT_EQ(f->id, 4);
    EXPECT_EQ(f->order, r.order);
    EXPECT_EQ(f->hint, 2);
    EXPECT_EQ(f->fwdNorm, r.fwd) << r.order << "/" << r.flag;
    EXPECT_EQ(f->invNorm, r.inv) << r.order << "/" << r.flag;
    EXPECT_TRUE(same_bits(f->normFactor, r.factor)) << r.order << "/" << r.flag;
    // the machine's level, at most the highest level with FFT kernels
    EXPECT_EQ(f->level, static_cast<std::int32_t>(std::min(olks::detail::cpu_level(), kFFTTopLevel)));
    EXPECT_EQ(olksFFTFree_C_32fc(s), 0);
  }
  OlksFFTSpec_R_32f* rs = nullptr;
  ASSERT_EQ(olksFFTInitAlloc_R_32f(&rs, 4, 1, 0), 0);
  EXPECT_EQ(raw(rs)->normFactor, 1.0f / 16);  // the full length, not the complex core's
  EXPECT_EQ(olksFFTFree_R_32f(rs), 0);
}

int bufsize(int kind, int order) {
  int size = -1;
  OlkStatus st;
  if (kind == 0) {
    OlksFFTSpec_C_32fc* s = nullptr;
    if ((st = olksFFTInitAlloc_C_32fc(&s, order, 8, 0)) != 0) return st;
    EXPECT_EQ(olksFFTGetBufSize_C_32fc(s, &size), 0);
    olksFFTFree_C_32fc(s);
  } else if (kind == 1) {
    OlksFFTSpec_C_32f* s = nullptr;
    if ((st = olksFFTInitAlloc_C_32f(&s, order, 8, 0)) != 0) return st;
    EXPECT_EQ(olksFFTGetBufSize_C_32f(s, &size), 0);
    olksFFTFree_C_32f(s);
  } else {
    OlksFFTSpec_R_32f* s = nullptr;
    if ((st = olksFFTInitAlloc_R_32f(&s, order, 8, 0)) != 0) return st;
    EXPECT_EQ(olksFFTGetBufSize_R_32f(s, &size), 0);
    olksFFTFree_R_32f(s);
  }
  return size;
}

// Work-buffer bytes by order: complex forms, real form.
const std::map<int, std::pair<int, int>> kBufTable = {
    {0, {0, 0}},          {1, {0, 0}},          {2, {0, 0}},          {3, {0, 0}},
    {4, {144, 80}},       {5, {272, 144}},      {6, {528, 272}},      {7, {1040, 528}},
    {8, {2064, 1040}},    {9, {4112, 2064}},    {10, {8208, 4112}},   {11, {8208, 8208}},
    {12, {8208, 8208}},   {13, {9232, 8208}},   {14, {10256, 9232}},  {15, {12304, 10256}},
    {16, {16400, 12304}}, {17, {16400, 16400}}, {18, {16400, 16400}}, {19, {40976, 16400}},
    {20, {40976, 40976}}, {21, {40976, 40976}}, {22, {40976, 40976}}, {23, {16400, 40976}},
    {24, {16400, 16400}}};

TEST(FftSpec, BufSizeTable) {
  for (const auto& [order, sizes] : kBufTable) {
    if (order > 20) continue;  // HeavyFftSpec covers the rest
    EXPECT_EQ(bufsize(0, order), sizes.first) << "C_32fc order " << order;
    EXPECT_EQ(bufsize(1, order), sizes.first) << "C_32f order " << order;
    EXPECT_EQ(bufsize(2, order), sizes.second) << "R_32f order " << order;
  }
}

TEST(HeavyFftSpec, BufSizeTableLargeOrders) {
  for (const auto& [order, sizes] : kBufTable) {
    if (order <= 20) continue;
    EXPECT_EQ(bufsize(0, order), sizes.first) << "C_32fc order " << order;
    EXPECT_EQ(bufsize(2, order), sizes.second) << "R_32f order " << order;
  }
}

// Order 28: the four-step table of 2^31 bytes is refused by the count rule, and construction
// releases what it built.
TEST(HeavyFftSpec, Order28RefusedByTheCountRule) {
  OlksFFTSpec_C_32fc* s = nullptr;
  EXPECT_EQ(olksFFTInitAlloc_C_32fc(&s, 28, 1, 0), olkStatusNotEnoughMemory);
  EXPECT_EQ(s, nullptr);
}

TEST(FftSpec, EveryFailedAllocationReleasesEverything) {
  for (std::int32_t id : {kIdC_32fc, kIdC_32f, kIdR_32f}) {
    for (int order : {0, 4, 5, 9, 10, 11, 12, 13, 14}) {
      check_every_failure<FFTSpec32f>([&](FFTSpec32f** s, const FailingMem& m) { return fft_init(s, order, 2, 0, id, m); },
                                      [&](FFTSpec32f* s, const FailingMem& m) { return fft_free(s, id, m); }, order);
      // A bad flag is found after the block was taken, and the block goes back.
      FailingMem m;
      FFTSpec32f* s = nullptr;
      EXPECT_EQ(fft_init(&s, order, 5, 0, id, m), olkStatusBadFFTFlag);
      EXPECT_EQ(m.calls, 1);
      EXPECT_EQ(m.live, 0);
      m.fail_at = 0;
      m.calls = 0;
      EXPECT_EQ(fft_init(&s, order, 5, 0, id, m), olkStatusNotEnoughMemory);  // memory before flag
    }
  }
}

TEST(FftSpec, CountRuleRefusesWithoutTheHeap) {
  FailingMem m;
  EXPECT_EQ(alloc_array<Olk32fc>(m, std::int64_t{1} << 28), nullptr);  // 2^31 bytes
  EXPECT_EQ(m.largest_to_heap, 0);
  EXPECT_EQ(m.live, 0);
  EXPECT_EQ(LibMem{}.alloc(std::int64_t{1} << 31), nullptr);
  EXPECT_EQ(LibMem{}.alloc(0), nullptr);
}

TEST(FftSpec, FreeAndGetBufSizeChecks) {
  OlksFFTSpec_C_32fc* c = nullptr;
  OlksFFTSpec_R_32f* r = nullptr;
  ASSERT_EQ(olksFFTInitAlloc_C_32fc(&c, 4, 8, 0), 0);
  ASSERT_EQ(olksFFTInitAlloc_R_32f(&r, 4, 8, 0), 0);
  int size = -1;
  EXPECT_EQ(olksFFTGetBufSize_C_32fc(nullptr, &size), olkStatusNullPointer);
  EXPECT_EQ(olksFFTGetBufSize_C_32fc(c, nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTGetBufSize_C_32f(reinterpret_cast<OlksFFTSpec_C_32f*>(c), &size), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTGetBufSize_R_32f(r, &size), 0);
  EXPECT_EQ(size, 80);
  EXPECT_EQ(olksFFTFree_C_32fc(nullptr), olkStatusNullPointer);
  EXPECT_EQ(olksFFTFree_C_32fc(reinterpret_cast<OlksFFTSpec_C_32fc*>(r)), olkStatusContextMismatch);
  EXPECT_EQ(olksFFTFree_R_32f(reinterpret_cast<OlksFFTSpec_R_32f*>(c)), olkStatusContextMismatch);
  EXPECT_EQ(raw(c)->id, 4);  // still alive
  EXPECT_EQ(olksFFTFree_C_32fc(c), 0);
  EXPECT_EQ(olksFFTFree_R_32f(r), 0);
}

// The specification's tables: which bit-reversal list, 16-byte alignment, the real form's core.
TEST(FftSpec, TableChoice) {
  for (int order = 4; order <= 12; ++order) {
    FFTSpec32f *c = nullptr, *s = nullptr, *r = nullptr;
    ASSERT_EQ(fft_init(&c, order, 8, 0, kIdC_32fc), 0);
    ASSERT_EQ(fft_init(&s, order, 8, 0, kIdC_32f), 0);
    ASSERT_EQ(fft_init(&r, order, 8, 0, kIdR_32f), 0);
    // The index list starts with 0, the pairs list (from order 4 on) with 4.
    EXPECT_EQ(c->bitRev[0] != 0, order > 9) << order;
    EXPECT_EQ(s->bitRev[0] != 0, order > 8) << order;
    EXPECT_EQ(r->bitRev[0] != 0, order - 1 > 9) << order;
    for (const FFTSpec32f* f : {c, s, r}) {
      EXPECT_TRUE(aligned16(f->twiddles));
      EXPECT_EQ(f->reserved, nullptr);
    }
    EXPECT_NE(r->realTables[0], nullptr);
    EXPECT_NE(r->realTables[1], nullptr);
    EXPECT_EQ(c->realTables[0], nullptr);
    EXPECT_EQ(c->mergeTwiddles != nullptr, order == 11 || order == 12);
    fft_free(c, kIdC_32fc);
    fft_free(s, kIdC_32f);
    fft_free(r, kIdR_32f);
  }
}

TEST(FftTables, SineTableRule) {
  for (int t : {4, 5, 6, 10, 13}) {
    Olk32f* S = ownsInitSinTable_32f(t);
    const std::int64_t T = std::int64_t{1} << t;
    EXPECT_TRUE(same_bits(S[0], 0.0f));
    EXPECT_EQ(S[T / 4], 1.0f);
    for (std::int64_t i = 0; i <= T / 4; ++i) {
      const double want = std::sin(2 * M_PI * static_cast<double>(i) / static_cast<double>(T));
      // Single-precision arguments of the four-wide groups: within two units of the last place.
      EXPECT_LE(ulp_distance(S[i], static_cast<Olk32f>(want)), 2u) << "t=" << t << " i=" << i;
    }
    olksFree(S);
  }
}

TEST(FftTables, Radix4TableLayoutAndSigns) {
  const int n = 6;
  Olk32f* S = ownsInitSinTable_32f(n);
  const SinView sv{S, n};
  Olk32f* tw = ownsInitRadix4Twiddles_32f(n, sv);
  // Level 16 at 0, level 64 at 24 floats: w^k, w^2k, w^3k of k in blocks of four.
  const Olk32f* l64 = tw + 24;
  for (int k = 0; k < 16; ++k) {
    const Olk32f* b = l64 + 24 * (k / 4);
    const int j = k % 4;
    for (int p = 1; p <= 3; ++p) {
      const double a = -2 * M_PI * p * k / 64;
      EXPECT_NEAR(b[8 * (p - 1) + j], std::cos(a), 1e-7) << k << " " << p;
      EXPECT_NEAR(b[8 * (p - 1) + 4 + j], std::sin(a), 1e-7) << k << " " << p;
    }
  }
  // k = 8: w^2k at m = M/4 takes the first rule, (+0, -1); k = 16/3 has no such value; at level 16,
  // k = 2 gives w^2k with m = 4 = M/4 and k = ... m = M/2 = 8 only via w^2k at k = 4 (absent).
  EXPECT_TRUE(same_bits(l64[24 * 2 + 8 + 0], 0.0f));  // k = 8, w^16: real +0
  EXPECT_EQ(l64[24 * 2 + 12 + 0], -1.0f);
  // Level 64, w^3k at k = 8 is m = 24 (M/4 < m <= M/2, second rule): (-S(8), -S(8)).
  EXPECT_EQ(l64[24 * 2 + 16], -S[8]);
  // The second rule at its lower end gives a real part of -0 (four-step values).
  EXPECT_TRUE(same_bits(sv.any(6, 16).re, -0.0f));
  EXPECT_TRUE(same_bits(sv.radix4(6, 32).re, -1.0f));
  EXPECT_TRUE(same_bits(sv.radix4(6, 32).im, -0.0f));
  olksFree(tw);
  olksFree(S);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// The per-call buffer: the caller's from its first 16-byte boundary, or one of our own (none when
// memory is short, which the transforms report as -9 before writing anything).
TEST(FftSpec, WorkBuffer) {
  Olk8u raw[64];
  const WorkBuffer<> a(32, raw + 1);
  EXPECT_TRUE(a.ok());
  EXPECT_TRUE(aligned16(a.get()));
  EXPECT_LE(a.get() - (raw + 1), 15);
  const WorkBuffer<> none(0, nullptr);  // nothing needed: no buffer, and that is no failure
  EXPECT_TRUE(none.ok());
  EXPECT_EQ(none.get(), nullptr);
  FailingMem m;
  m.fail_at = 0;
  {
    const WorkBuffer<FailingMem> f(144, nullptr, m);
    EXPECT_FALSE(f.ok());
  }
  FailingMem ok;
  {
    const WorkBuffer<FailingMem> g(144, nullptr, ok);
    EXPECT_TRUE(g.ok());
    EXPECT_EQ(ok.live, 1);
  }
  EXPECT_EQ(ok.live, 0);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

// w_M^m from the sine table by the quadrant rules, written out independently of the library's
// helper; radix4 moves the w^2k, w^3k boundaries (m <= M/4 first rule, m <= M/2 second).
Olk32fc rule_w(const Olk32f* S, int t, int L, std::int64_t m, bool radix4) {
  const std::int64_t M = std::int64_t{1} << L;
  const auto s = [&](std::int64_t k) { return S[k << (t - L)]; };
  const bool q1 = radix4 ? m <= M / 4 : m < M / 4;
  const bool q2 = radix4 ? m <= M / 2 : m < M / 2;
  if (q1) return {s(M / 4 - m), -s(m)};
  if (q2) return {-s(m - M / 4), -s(M / 2 - m)};
  if (m < 3 * M / 4) return {-s(3 * M / 4 - m), s(m - M / 2)};
  return {s(m - 3 * M / 4), s(M - m)};
}

std::int64_t rev_low(std::int64_t v, int bits) {
  std::int64_t r = 0;
  for (int b = 0; b < bits; ++b) r |= ((v >> b) & 1) << (bits - 1 - b);
  return r;
}

::testing::AssertionResult same(Olk32f got, Olk32f want, const char* what, std::int64_t i) {
  if (same_bits(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " entry " << i << ": " << show(got) << " want " << show(want);
}

// Every table of a specification, value by value (signs of zero included), at the positions of its
// layout: radix-4 levels, the merge levels of the halving path and the bit-reversed four-step rows.
TEST(FftTables, EveryTableFollowsTheRules) {
  for (int order : {4, 5, 10, 11, 13}) {
    FFTSpec32f* s = nullptr;
    ASSERT_EQ(fft_init(&s, order, 8, 0, kIdC_32fc), 0);
    Olk32f* S = ownsInitSinTable_32f(order);
    // Radix-4 table: of the order itself below 11, of order 10 on the halving path, of k2 on the
    // four-step path.
    const int r4 = order <= 10 ? order : fftSplitOrder[order] == 0 ? 10 : order - fftSplitOrder[order];
    const Olk32f* p = s->twiddles;
    for (int L = 4 + r4 % 2; L <= r4; L += 2) {
      const std::int64_t M = std::int64_t{1} << L;
      for (std::int64_t k = 0; k < M / 4; ++k) {
        const Olk32f* b = p + 24 * (k / 4) + k % 4;
        for (int f = 1; f <= 3; ++f) {
          const Olk32fc w = rule_w(S, order, L, f * k, f > 1);
          ASSERT_TRUE(same(b[8 * (f - 1)], w.re, "radix-4 re", k)) << "order " << order << " level " << L;
          ASSERT_TRUE(same(b[8 * (f - 1) + 4], w.im, "radix-4 im", k)) << "order " << order << " level " << L;
        }
      }
      p += 6 * M / 4;  // a level holds 3M/4 complex values
    }
    if (s->mergeTwiddles != nullptr) {
      const Olk32f* q = s->mergeTwiddles;
      for (int L = order; L >= 11; --L) {
        const std::int64_t M = std::int64_t{1} << L;
        for (std::int64_t k = 0; k < M / 4; ++k) {
          const Olk32fc w = rule_w(S, order, L, k, false);
          ASSERT_TRUE(same(q[8 * (k / 4) + k % 4], w.re, "merge re", k));
          ASSERT_TRUE(same(q[8 * (k / 4) + 4 + k % 4], w.im, "merge im", k));
        }
        q += 2 * (M / 4);
      }
    }
    if (s->stepTwiddles[0] != nullptr) {
      const int k1 = fftSplitOrder[order];
      const std::int64_t K1 = std::int64_t{1} << k1, K2 = std::int64_t{1} << (order - k1);
      const Olk32f* t = s->stepTwiddles[0];
      for (std::int64_t j = 0; j < K2; j += 4)
        for (std::int64_t r = 0; r < K1; ++r)
          for (int c = 0; c < 4; ++c) {
            const Olk32fc w = rule_w(S, order, order, (j + c) * rev_low(r, k1), false);
            const Olk32f* row = t + 2 * j * K1 + 8 * r;
            ASSERT_TRUE(same(row[c], w.re, "four-step re", r)) << "j " << j << " c " << c;
            ASSERT_TRUE(same(row[4 + c], w.im, "four-step im", r)) << "j " << j << " c " << c;
          }
      EXPECT_NE(s->colTwiddles[0], nullptr);
    }
    olksFree(S);
    fft_free(s, kIdC_32fc);
  }
}

// The real form's recombination tables, from the sine table of the full order.
TEST(FftTables, RealRecombinationTables) {
  FFTSpec32f* s = nullptr;
  ASSERT_EQ(fft_init(&s, 6, 8, 0, kIdR_32f), 0);
  Olk32f* S = ownsInitSinTable_32f(6);
  for (int k = 1; k <= 16; ++k) {
    const int g = (k - 1) / 4, j = (k - 1) % 4;
    EXPECT_TRUE(same_bits(s->realTables[0][8 * g + j], 0.5f * S[16 - k])) << k;
    EXPECT_TRUE(same_bits(s->realTables[0][8 * g + 4 + j], static_cast<Olk32f>(0.5 - 0.5 * double(S[k])))) << k;
    EXPECT_TRUE(same_bits(s->realTables[1][8 * g + j], S[16 - k])) << k;
    EXPECT_TRUE(same_bits(s->realTables[1][8 * g + 4 + j], -S[k])) << k;
  }
  olksFree(S);
  fft_free(s, kIdR_32f);
}

}  // namespace
}  // namespace olks::test
