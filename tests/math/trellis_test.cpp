// Trellis-decoding steps through the public header: the grid rules, entries written per state count,
// tie rules, add-compare-select against a plain reference, the update, and the rejected arguments.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "harness/harness.hpp"

namespace olks::test {
namespace {

// 8-subset labels with equal labels two grid steps apart along both axes: (c - r, c + r) mod 4.
std::vector<Olk8u> labels8() {
  // The pairs are the eight combinations of equal parity. Since c - r and c + r differ by 2r, they
  // always share parity, so each cell matches exactly one row. For r = 1, c = 0 the pair is (3,
  // 1), which gives label 3.
  const int pq[8][2] = {{0, 0}, {1, 1}, {0, 2}, {3, 1}, {2, 2}, {3, 3}, {1, 3}, {2, 0}};
  std::vector<Olk8u> l(16);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 8; ++k)
        if (pq[k][0] == ((c - r) & 3) && pq[k][1] == ((c + r) & 3)) l[4 * r + c] = static_cast<Olk8u>(k);
  return l;
}

std::uint32_t dist_of(int x, int y, int gx, int gy) {
  // Each square is shifted before the sum, so the two fractions are dropped separately: offsets of
  // 3 and 3 give 0 + 0, where shifting the sum 18 would give 1. One grid step of 256 costs 65536
  // >> 4 = 4096.
  return ((static_cast<std::uint32_t>((x - gx) * (x - gx)) >> 4) + (static_cast<std::uint32_t>((y - gy) * (y - gy)) >> 4)) & 0xFFFF;
}

TEST(Trellis, GridPoints) {
  const auto l8 = labels8();
  std::vector<Olk8u> l16(16);
  // Moving down a row adds 2 to the label, so any 2x2 cell holds c, c + 1, c + 2 and c + 3 mod 4.
  // All four subsets are therefore found among the corners of one cell.
  for (int r = 0; r < 4; ++r) for (int c = 0; c < 4; ++c) l16[4 * r + c] = static_cast<Olk8u>((c + 2 * r) & 3);
  // On a grid point: its own subset at distance 0, the axis neighbours at 4096.
  Olk16sc p{128, 128}, corner{};
  // One entry more than the eight that the larger state counts write, filled with a marker that
  // shows any write past the end.
  std::vector<Olk32u> d(9, 0xDEADBEEF);
  ASSERT_EQ(olksGetVarPointDV_16sc(&p, &corner, d.data(), l16.data(), 16), 0);
  EXPECT_EQ(corner.re, 128);
  EXPECT_EQ(corner.im, 128);
  std::vector<std::uint32_t> dists;
  for (int k = 0; k < 4; ++k) dists.push_back(d[k] & 0xFFFF);
  // The labels decide which entry holds which distance, so the values are sorted and compared as a
  // set.
  std::sort(dists.begin(), dists.end());
  EXPECT_EQ(dists, (std::vector<std::uint32_t>{0, 4096, 4096, 8192}));
  for (int k = 4; k < 9; ++k) EXPECT_EQ(d[k], 0xDEADBEEF) << "16 states write 4 entries";
  // At (0, 0): the cell from (-128, -128), all four corners at 2048, tags 0..3.
  p = {0, 0};
  ASSERT_EQ(olksGetVarPointDV_16sc(&p, &corner, d.data(), l16.data(), 16), 0);
  EXPECT_EQ(corner.re, -128);
  EXPECT_EQ(corner.im, -128);
  std::vector<std::uint32_t> tags;
  // The low half of an entry is the distance and the high half is the tag. Each corner is 128 away
  // on both axes: 1024 + 1024 = 2048.
  for (int k = 0; k < 4; ++k) { EXPECT_EQ(d[k] & 0xFFFF, 2048u); tags.push_back(d[k] >> 16); }
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  // Eight subsets: the cell centre ties every candidate pair, and the second candidate (8..11) wins.
  for (int states : {32, 64}) {
    std::vector<Olk32u> e(9, 0xDEADBEEF);
    ASSERT_EQ(olksGetVarPointDV_16sc(&p, &corner, e.data(), l8.data(), states), 0);
    std::vector<std::uint32_t> t;
    for (int k = 0; k < 8; ++k) t.push_back(e[k] >> 16);
    std::sort(t.begin(), t.end());
    // Tags 0..3 are the cell corners, and each remaining subset has two candidates, tag t in 4..7
    // and t + 4. At the centre both lie 128 away on one axis and 384 on the other, 1024 + 9216 =
    // 10240.
    EXPECT_EQ(t, (std::vector<std::uint32_t>{0, 1, 2, 3, 8, 9, 10, 11}));
    EXPECT_EQ(e[8], 0xDEADBEEF);
  }
  // Off centre: each entry holds the nearer candidate and its distance.
  p = {-50, 20};
  std::vector<Olk32u> e(8);
  ASSERT_EQ(olksGetVarPointDV_16sc(&p, &corner, e.data(), l8.data(), 32), 0);
  const int x0 = corner.re, y0 = corner.im;
  // Offsets in grid steps from the returned corner, x first, indexed by tag. Rows t and t + 4 for
  // t in 4..7 are two steps apart on both axes, as equal labels are in labels8: (0, 2) pairs with
  // (2, 0).
  const int steps[12][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 1}, {1, -1}, {2, 0}, {-1, 0}, {0, -1}, {-1, 1}};
  for (int k = 0; k < 8; ++k) {
    const std::uint32_t tag = e[k] >> 16;
    // The tag indexes steps below, so a bad one has to stop the test here.
    ASSERT_LT(tag, 12u);
    EXPECT_EQ(e[k] & 0xFFFF, dist_of(-50, 20, x0 + 256 * steps[tag][0], y0 + 256 * steps[tag][1])) << k;
    if (tag >= 4) {  // the other candidate of its row is not nearer
      const std::uint32_t other = tag < 8 ? tag + 4 : tag - 4;
      EXPECT_LE(e[k] & 0xFFFF, dist_of(-50, 20, x0 + 256 * steps[other][0], y0 + 256 * steps[other][1]));
    }
  }
}

TEST(Trellis, SymbolTable) {
  std::vector<Olk32u> d(16);
  std::mt19937 g(1);
  // Tags are k + 1, so a record's index can be recovered from the output. Distances stay below
  // 5000, so the sum of two fits the 16-bit upper half.
  for (int k = 0; k < 16; ++k) d[k] = static_cast<Olk32u>((k + 1) << 16 | (g() % 5000));
  for (int states : {16, 32, 64}) {
    const int J = states == 16 ? 8 : states == 32 ? 16 : 32;
    // The lowest modes and the highest accepted one, J - 1.
    for (int mode : {0, 1, J - 1}) {
      std::vector<Olk32u> out(33, 0xDEADBEEF);
      ASSERT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), out.data(), states, mode), 0);
      for (int j = J; j < 33; ++j) EXPECT_EQ(out[j], 0xDEADBEEF) << states << " writes " << J;
      for (int j = 0; j < J; ++j) {
        // The low byte carries the tag of a record from 0..7 and the next byte that of a record
        // from 8..15. Tag 9, for example, came from record 8, so v = 9 - 1 - 8 = 0.
        const int u = (out[j] & 0xFF) - 1, v = ((out[j] >> 8) & 0xFF) - 1 - 8;
        ASSERT_TRUE(u >= 0 && u < 8 && v >= 0 && v < 8);
        EXPECT_EQ(out[j] >> 16, (d[u] & 0xFFFF) + (d[8 + v] & 0xFFFF));
      }
    }
  }
  // The 16-state table reads records 0..3 and 8..11 only; rows 0 and 4 of the table.
  std::vector<Olk32u> z(16, 0);
  for (int k = 0; k < 16; ++k) z[k] = static_cast<Olk32u>(k << 16 | 100);
  z[2] = 2 << 16 | 40;  // U2 + V2 = 140 < U0 + V0 = 200: the second pair
  std::vector<Olk32u> out(8);
  ASSERT_EQ(olksBuildSymblTableDV4D_16sc(z.data(), out.data(), 16, 0), 0);
  EXPECT_EQ(out[0], 140u << 16 | 10u << 8 | 2u);
  EXPECT_EQ(out[4], 200u << 16 | 9u << 8 | 1u);  // (U1, V1) and (U3, V3) tie: the first
  // Mode: entry j of mode m is entry j ^ m of mode 0.
  std::vector<Olk32u> m0(32), m5(32);
  ASSERT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), m0.data(), 64, 0), 0);
  ASSERT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), m5.data(), 64, 5), 0);
  // With mode 5, entry 0 is entry 5 of mode 0 and entry 5 is entry 0. Both operands are below 32,
  // so the XOR stays inside the table.
  for (int j = 0; j < 32; ++j) EXPECT_EQ(m5[j], m0[j ^ 5]);
}

// Plain add-compare-select written from the rules.
void acs_reference(int states, const std::vector<Olk16u>& old, const std::vector<Olk8u>& next, std::vector<Olk16u>& acc,
                   const std::vector<Olk32u>& br, std::vector<Olk32u>& path, int offset) {
  // Transitions leaving each state. The branch table holds twice as many entries, interleaved by
  // the parity of the state: state 3 with transition 2 reads br[5].
  const int per = states == 16 ? 4 : states == 32 ? 8 : 16;
  // The sum is kept in 32 bits, so the caller chooses whether it wraps.
  const auto cand = [&](int s, int k) { return std::uint32_t{old[s]} + (br[2 * k + s % 2] >> 16); };
  // A path record keeps the symbol word of the branch in its low half and the state it came from
  // in its high half.
  const auto rec = [&](int s, int k) { return (br[2 * k + s % 2] & 0xFFFF) | static_cast<Olk32u>(s) << 16; };
  int first = 0;
  if (states == 32) {
    // Fixed targets of states 0..3. The four rows cover all 32 states once, so these plain
    // assignments replace whatever acc held and later states compete against them.
    const int t[4][8] = {{0, 2, 4, 6, 9, 11, 13, 15}, {16, 18, 20, 22, 25, 27, 29, 31}, {1, 3, 5, 7, 8, 10, 12, 14}, {17, 19, 21, 23, 24, 26, 28, 30}};
    // Slot i of a row takes transition order[i], not i: state 2, slot 1 goes to target 3 with
    // transition 4, which is br[8].
    const int order[8] = {0, 4, 1, 5, 2, 6, 3, 7};
    for (int s = 0; s < 4; ++s)
      for (int i = 0; i < 8; ++i) { acc[t[s][i]] = static_cast<Olk16u>(cand(s, order[i])); path[offset + t[s][i]] = rec(s, order[i]); }
    first = 4;
  }
  for (int s = first; s < states; ++s) {
    std::vector<std::uint32_t> before(per);
    // With 16 states, all four candidates of a state are compared with the metrics as they stood
    // before that state. If two share a target holding 100 and cost 50 then 70, the later 70 is
    // kept. The larger codes compare with the live value and keep 50.
    for (int k = 0; k < per; ++k) before[k] = acc[next[per * s + k]];
    for (int k = 0; k < per; ++k) {
      const int n = next[per * s + k];
      // Only the 16-state sum wraps: 65535 + 7 becomes 6 and can win. For 32 and 64 states it
      // stays 65542, which is never below a 16-bit metric.
      const std::uint32_t c = states == 16 ? cand(s, k) & 0xFFFF : cand(s, k);
      // The strict comparison leaves an equal earlier metric, and its path record, in place.
      if (c < (states == 16 ? before[k] : std::uint32_t{acc[n]})) { acc[n] = static_cast<Olk16u>(c); path[offset + n] = rec(s, k); }
    }
  }
}

TEST(Trellis, AddCompareSelect) {
  std::mt19937 g(7);
  for (int states : {16, 32, 64}) {
    const int per = states == 16 ? 4 : states == 32 ? 8 : 16, J = 2 * per;
    for (int trial = 0; trial < 20; ++trial) {
      // The run uses offset 10, so the first ten path entries must keep their marker, as must
      // targets that no candidate improves.
      std::vector<Olk16u> old(states), acc(states, 0xFFFF);
      std::vector<Olk8u> next(per * states);
      std::vector<Olk32u> br(J), path(states + 10, 0x12345678);
      for (auto& v : old) v = static_cast<Olk16u>(g() % (trial < 10 ? 8 : 30000));  // few values: ties
      // Random targets repeat, also within one state, which exercises the difference between the
      // snapshot and the live comparison.
      for (auto& v : next) v = static_cast<Olk8u>(g() % states);
      for (auto& v : br) v = static_cast<Olk32u>((g() % (trial < 10 ? 4 : 30000)) << 16 | (g() & 0xFFFF));
      // Starting metrics below 65535 let some targets beat every candidate, so the case where
      // nothing is written is covered too.
      if (trial % 3 == 0) for (auto& v : acc) v = static_cast<Olk16u>(g() % 40000);
      // Both runs update acc and path in place, so the reference needs copies taken before either
      // starts.
      auto acc_ref = acc;
      auto path_ref = path;
      acs_reference(states, old, next, acc_ref, br, path_ref, 10);
      ASSERT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), br.data(), path.data(), states, 10), 0);
      EXPECT_EQ(acc, acc_ref) << states;
      EXPECT_EQ(path, path_ref) << states;
    }
  }
  // Two states with the same candidate for one target: the lower state stays.
  std::vector<Olk16u> old(16, 5), acc(16, 0xFFFF);
  std::vector<Olk8u> next(64, 3);
  std::vector<Olk32u> br(8, 7u << 16 | 0xAB);
  std::vector<Olk32u> path(16, 0);
  ASSERT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), br.data(), path.data(), 16, 0), 0);
  // 5 + 7 = 12 for every transition, all aimed at target 3. State 0 writes it first and later
  // states only tie, so the upper half of path[3] stays 0.
  EXPECT_EQ(acc[3], 12);
  EXPECT_EQ(path[3], 0xABu);
  EXPECT_EQ(acc[0], 0xFFFF);
}

TEST(Trellis, UpdatePathMetrics) {
  for (int states : {16, 32, 64}) {
    std::vector<Olk16u> acc(states), path(states, 1);
    for (int s = 0; s < states; ++s) acc[s] = static_cast<Olk16u>(1000 + (s * 37) % 50);
    // The minimum is planted twice, and the lower index must be reported.
    acc[states / 2] = acc[states - 1] = 900;
    Olk16u m = 0;
    Olk8u idx = 99;
    ASSERT_EQ(olksUpdatePathMetricsDV_16u(acc.data(), &m, &idx, path.data(), states), 0);
    EXPECT_EQ(m, 900);
    EXPECT_EQ(idx, states / 2);
    EXPECT_EQ(path[states / 2], 0);
    // Metrics are stored relative to the minimum: 1000 - 900 = 100.
    EXPECT_EQ(path[0], 100);
    for (auto v : acc) EXPECT_EQ(v, 0xFFFF);
    // The first call left every accumulator at 65535, so now all states tie: the minimum is 65535,
    // the index 0 and each difference 0.
    ASSERT_EQ(olksUpdatePathMetricsDV_16u(acc.data(), &m, &idx, path.data(), states), 0);
    EXPECT_EQ(m, 0xFFFF);
    EXPECT_EQ(idx, 0);
    for (auto v : path) EXPECT_EQ(v, 0);
    // One array as both: 16 states leave the renormalised metrics, 32 and 64 leave 65535.
    std::vector<Olk16u> both(states, 50);
    both[1] = 20;
    ASSERT_EQ(olksUpdatePathMetricsDV_16u(both.data(), &m, &idx, both.data(), states), 0);
    EXPECT_EQ(both[0], states == 16 ? 30 : 0xFFFF);
  }
}

TEST(Trellis, RejectedArguments) {
  const auto l8 = labels8();
  Olk16sc p{0, 0}, c{7, 7};
  std::vector<Olk32u> d(16, 1), out(32, 0xDEADBEEF), path(64, 5);
  std::vector<Olk16u> old(64, 0), acc(64, 0xFFFF);
  std::vector<Olk8u> next(1024, 0);
  Olk16u m = 3;
  Olk8u i = 3;
  EXPECT_EQ(olksGetVarPointDV_16sc(nullptr, &c, d.data(), l8.data(), 16), olkStatusNullPointer);
  EXPECT_EQ(olksGetVarPointDV_16sc(&p, &c, d.data(), nullptr, 16), olkStatusNullPointer);
  for (int bad : {0, 8, 17, 128, -16}) {
    EXPECT_EQ(olksGetVarPointDV_16sc(&p, &c, d.data(), l8.data(), bad), olkStatusBadArgument);
    EXPECT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), out.data(), bad, 0), olkStatusBadArgument);
    EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), bad, 0), olkStatusBadArgument);
    EXPECT_EQ(olksUpdatePathMetricsDV_16u(acc.data(), &m, &i, old.data(), bad), olkStatusBadArgument);
  }
  // The mode must be below the number of entries written, so 8 is the first value refused for 16
  // states and 32 the first for 64.
  EXPECT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), out.data(), 16, 8), olkStatusBadArgument);
  EXPECT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), out.data(), 32, -1), olkStatusBadArgument);
  EXPECT_EQ(olksBuildSymblTableDV4D_16sc(d.data(), out.data(), 64, 32), olkStatusBadArgument);
  // The states and mode are bad as well, so this fixes the precedence: a null pointer is reported
  // first.
  EXPECT_EQ(olksBuildSymblTableDV4D_16sc(nullptr, out.data(), 99, 99), olkStatusNullPointer);
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), 16, -1), olkStatusBadArgument);
  // Entry 63 is the last of the 16 x 4 table and 16 is the first invalid target there. The same
  // value is a valid target for 32 states, so the next call but one succeeds.
  next[63] = 16;
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), 16, 0), olkStatusBadArgument);
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), 32, 0), olkStatusNoError);
  // With eight transitions per state, entry 40 is the first of state 5, which does use the table.
  next[40] = 32;
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), 32, 0), olkStatusBadArgument);
  next[40] = 0;
  next[5] = 200;  // states 0..3 of the 32-state code take fixed transitions: not read
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), next.data(), acc.data(), d.data(), path.data(), 32, 0), olkStatusNoError);
  EXPECT_EQ(olksCalcStatesDV_16sc(old.data(), nullptr, acc.data(), d.data(), path.data(), 16, 0), olkStatusNullPointer);
  EXPECT_EQ(olksUpdatePathMetricsDV_16u(acc.data(), nullptr, &i, old.data(), 16), olkStatusNullPointer);
  // The corner, the symbol table and the minimum still hold their starting values, so the refused
  // calls wrote nothing to them.
  EXPECT_EQ(c.re, 7);
  for (auto v : out) EXPECT_EQ(v, 0xDEADBEEF);
  EXPECT_EQ(m, 3);
}

}  // namespace
}  // namespace olks::test
