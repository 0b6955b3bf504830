// The double-precision mixed-radix plan: the worked tables (records, blocks, index table, buffer size,
// shared radix tables), every pass-twiddle row against the twiddle table, the out-of-order rows and
// blocks, and every failed allocation leaving a record that the common release frees completely.
#include <cstring>

#include "dft/dft64_real.hpp"
#include "dft/dft64_support.hpp"
#include "dft/dft_init.hpp"

namespace olks::test {
namespace {

struct PlanRow {
  int n;
  std::vector<int> radix, block;
  int q;
  std::vector<int> perm;
  int buf;
};

TEST(Dft64Plan, WorkedTables) {
  const std::vector<PlanRow> rows = {
      {6, {2}, {1}, 3, {0}, 160},
      {24, {2, 4}, {1, 2}, 3, {0, 1}, 592},
      {360, {2, 4, 3, 3}, {1, 2, 8, 24}, 5,
       {0, 8, 16, 2, 10, 18, 4, 12, 20, 6, 14, 22, 1, 9, 17, 3, 11, 19, 5, 13, 21, 7, 15, 23}, 8656},
      {504, {2, 4, 3, 3}, {1, 1, 4, 12}, 7, {0, 8, 16, 2, 10, 18, 4, 12, 20, 6, 14, 22}, 12112},
  };
  for (const auto& row : rows) {
    Plan64 p(row.n);
    const auto& s = p.s;
    ASSERT_EQ(s.lastFactor + 1, static_cast<int>(row.radix.size())) << row.n;
    for (int i = 0; i <= s.lastFactor; ++i) {
      EXPECT_EQ(s.factors[i].radix, row.radix[i]) << row.n << " record " << i;
      EXPECT_EQ(s.factors[i].block, row.block[i]) << row.n << " record " << i;
      EXPECT_EQ(s.factors[i].radixTable, nullptr);
    }
    EXPECT_EQ(s.factors[s.lastFactor].remain, row.q);
    EXPECT_EQ(s.bufSize, row.buf) << row.n;
    EXPECT_EQ(s.outOrd, 0);
    ASSERT_NE(s.permTable, nullptr);
    EXPECT_EQ(std::vector<int>(s.permTable, s.permTable + row.perm.size()), row.perm) << row.n;
    const Olk64fc* qt = s.factors[s.lastFactor + 1].radixTable;
    if (row.q > 5) {
      ASSERT_NE(qt, nullptr);
      const auto tw = twiddles(row.n);  // entry k*N/q of the N-point table
      for (int k = 0; k < row.q; ++k) {
        const Olk64fc e = tw[k * (row.n / row.q)];
        EXPECT_TRUE(qt[k].re == e.re && qt[k].im == e.im) << k;
      }
    } else {
      EXPECT_EQ(qt, nullptr);
    }
  }
}

TEST(Dft64Plan, SharedSevenPointTable) {
  Plan64 p(343);
  const auto& s = p.s;
  ASSERT_EQ(s.lastFactor, 1);
  EXPECT_EQ(s.factors[0].radix, 7);
  EXPECT_EQ(s.factors[1].radix, 7);
  EXPECT_EQ(s.factors[1].remain, 7);
  EXPECT_NE(s.factors[0].radixTable, nullptr);
  EXPECT_EQ(s.factors[1].radixTable, s.factors[0].radixTable);
  EXPECT_EQ(s.factors[2].radixTable, s.factors[0].radixTable);
  // One table, counted once by the release: the live blocks after the build.
  FailingMem m;
  Spec64m* t = new_record(343, false, m);
  const auto tw = twiddles(343);
  ASSERT_EQ(dft::ownsDFTInitMixed(t, 343, tw.data(), 343, m), 0);
  EXPECT_EQ(m.live, 5);  // the record, one table, two twiddle blocks, the index table
  dft::ownsDFTFreeSpec(t, m);
  EXPECT_EQ(m.live, 0);
}

// Row j of record i holds table entries j*k*P*stride, k from 1 (radix <= 5) or 0; out-of-order rows
// use the digit reversal of j over q, r_m, ..., r_(i+1).
void check_rows(const Spec64m& s, int n, int mult, bool ord) {
  const auto tw = twiddles(n * mult);
  std::vector<std::int64_t> A{};
  const int m = s.lastFactor;
  for (std::int64_t j = 0; j < s.factors[m].remain; ++j) A.push_back(j);
  for (int c = m; c >= 0; --c) {
    const auto& f = s.factors[c];
    const int k0 = f.radix > 5 ? 0 : 1, w = f.radix - k0;
    for (std::int64_t j = 0; j < f.remain; ++j) {
      const std::int64_t g = ord ? A[j] : j;
      for (int k = k0; k < f.radix; ++k) {
        const Olk64fc e = tw[g * k * f.before * mult], got = f.passTwiddles[j * w + k - k0];
        ASSERT_TRUE(e.re == got.re && e.im == got.im) << n << " record " << c << " row " << j << " k " << k;
      }
    }
    std::vector<std::int64_t> B(A.size() * f.radix);
    for (std::size_t j = 0; j < A.size(); ++j)
      for (int k = 0; k < f.radix; ++k) B[j * f.radix + k] = A[j] + k * f.remain;
    A = B;
  }
}

TEST(Dft64Plan, PassTwiddleRows) {
  for (int n : {6, 24, 360, 504, 343, 1043, 1000, 2000, 4620}) {
    Plan64 p(n);
    check_rows(p.s, n, 1, false);
  }
  Plan64 half(149 * 3, false, 2);  // the half-length plan of an even real length: every second entry
  check_rows(half.s, 149 * 3, 2, false);
  EXPECT_EQ(half.s.bufSize, 16 * 447 + 16 * 149 + 16);
}

// One plan builder serves both precisions: up to 500 points (both precisions' pass-by-pass limit)
// the records, groups and digit table agree, each buffer is its complex size times (L + the largest
// radix or remain) plus 16, and the slots the twiddle rows of radix 2..5 leave are zero.
TEST(DftPlan, BothPrecisionsShareTheRecordsUpTo500Points) {
  const Olk32fc zero32{0.0f, 0.0f};  // +0 in both parts
  const Olk64fc zero64{0.0, 0.0};
  for (const int n : {6, 12, 45, 90, 105, 343, 360, 486, 500}) {
    dft::DFTSpec32f* a = nullptr;
    dft::DFTSpec64f* b = nullptr;
    ASSERT_EQ(dft::dft_init<Olk32f>(&a, n, 8, 0, dft::kIdC_32fc), 0) << n;
    ASSERT_EQ(dft::dft_init<Olk64f>(&b, n, 8, 0, dft::kIdC_64fc), 0) << n;
    ASSERT_TRUE(a->isMixed && b->isMixed) << n;
    ASSERT_EQ(a->lastFactor, b->lastFactor) << n;
    std::int64_t mx = 0;
    for (int k = 0; k <= a->lastFactor; ++k) {
      const auto& fa = a->factors[k];
      const auto& fb = b->factors[k];
      EXPECT_EQ(fa.radix, fb.radix) << n << " record " << k;
      EXPECT_EQ(fa.remain, fb.remain) << n << " record " << k;
      EXPECT_EQ(fa.before, fb.before) << n << " record " << k;
      EXPECT_EQ(fa.block, fb.block) << n << " record " << k;
      mx = std::max<std::int64_t>({mx, fa.radix, fa.remain});
      if (fa.radix <= 5)
        for (int j = (fa.radix - 1) * fa.remain; j < fa.radix * fa.remain; ++j) {
          EXPECT_EQ(std::memcmp(&fa.passTwiddles[j], &zero32, sizeof(Olk32fc)), 0) << n << " record " << k;
          EXPECT_EQ(std::memcmp(&fb.passTwiddles[j], &zero64, sizeof(Olk64fc)), 0) << n << " record " << k;
        }
    }
    const int groups = a->factors[a->lastFactor].block;
    for (int g = 0; g < groups; ++g) EXPECT_EQ(a->permTable[g], b->permTable[g]) << n << " group " << g;
    EXPECT_EQ(a->bufSize, 8 * (n + mx) + 16) << n;
    EXPECT_EQ(b->bufSize, 16 * (n + mx) + 16) << n;
    dft::ownsDFTFreeSpec(a);
    dft::ownsDFTFreeSpec(b);
  }
}

TEST(Dft64Plan, OutOfOrderBlocksAndRows) {
  Plan64 p(5040, true);
  const auto& s = p.s;
  EXPECT_EQ(s.outOrd, 1);
  EXPECT_EQ(s.permTable, nullptr);
  const std::vector<int> radix = {4, 4, 3, 3, 5}, block = {36, 9, 3, 1, 1};
  ASSERT_EQ(s.lastFactor, 4);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.factors[i].radix, radix[i]);
    EXPECT_EQ(s.factors[i].block, block[i]);
  }
  check_rows(s, 5040, 1, true);
  for (int n : {4620, 5000, 360}) {  // at most 5000 points: natural order
    Plan64 q(n, true);
    EXPECT_EQ(q.s.outOrd, 0) << n;
    EXPECT_NE(q.s.permTable, nullptr) << n;
    check_rows(q.s, n, 1, false);
  }
  for (int n : {6006, 10240, 8748}) {
    Plan64 q(n, true);
    EXPECT_EQ(q.s.outOrd, 1);
    check_rows(q.s, n, 1, true);
  }
}

// The constructors with an allocator that fails each of their requests in turn: -9, nothing stored,
// nothing left allocated (twiddle table, radix tables, pass twiddles, index or digit tables, the
// recombination tables of an even real length).
struct EnginesWithMem {
  template <class Mem>
  static OlkStatus mixed(dft::DFTSpec64f* s, int L, const Olk64fc* t, int T, const Mem& mem) noexcept {
    return dft::ownsDFTInitMixed(s, L, t, T, mem);
  }
  template <class Mem>
  static OlkStatus recomb(dft::DFTSpec64f* s, int N, const Olk64fc* t, const Mem& mem) noexcept {
    return dft::ownsDFTInitRecomb(s, N, t, mem);
  }
};

TEST(Dft64Plan, EveryFailedAllocation) {
  const std::vector<std::pair<int, std::int32_t>> cases = {
      {343, dft::kIdC_64fc}, {504, dft::kIdC_64f},      {1043, dft::kIdC_64fc}, {5040, dft::kIdOutOrd_64fc},
      {6006, dft::kIdOutOrd_64fc}, {24, dft::kIdC_64fc}, {4620, dft::kIdOutOrd_64fc}, {1005, dft::kIdR_64f},
      {12, dft::kIdR_64f},  {298, dft::kIdR_64f},        {2 * 343, dft::kIdR_64f}};
  for (const auto& c : cases) {
    const int n = c.first;  // not bindings: clang 14 cannot capture those
    const std::int32_t id = c.second;
    const auto build = [&](dft::DFTSpec64f** pp, const FailingMem& m) {
      return dft::dft_init<Olk64f, FailingMem, EnginesWithMem>(pp, n, 2, 0, id, m);
    };
    const auto release = [&](dft::DFTSpec64f* s, const FailingMem& m) { return dft::dft_free(s, id, m); };
    check_every_failure<dft::DFTSpec64f>(build, release, n);
  }
}

}  // namespace
}  // namespace olks::test
