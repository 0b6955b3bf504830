// Double-precision out-of-order transforms on the plan: the digit-reversed positions (the worked 5040
// positions and the whole map against long-double sums), in place = out of place bit for bit, and the
// inverse of the forward result giving N times the input in natural order.
#include "dft/dft64_outord.hpp"
#include "dft/dft64_support.hpp"

namespace olks::test {
namespace {

// Position -> frequency: p = d_q*(N/q) + sum d_c*P_c holds X at k = d_q + sum d_c*L_c.
std::vector<std::int64_t> freq_at(const Spec64m& s) {
  const std::int64_t N = s.len, q = s.factors[s.lastFactor].remain;
  std::vector<std::int64_t> k(N);
  for (std::int64_t p = 0; p < N; ++p) {
    std::int64_t rest = p % (N / q), f = (p / (N / q));
    for (int c = s.lastFactor; c >= 0; --c) {
      const std::int64_t d = rest / s.factors[c].before;
      rest %= s.factors[c].before;
      f += d * s.factors[c].remain;
    }
    k[p] = f;
  }
  return k;
}

std::vector<Olk64fc> run(const Plan64& p, const std::vector<Olk64fc>& x, bool inv, bool in_place,
                         detail::Level lv = detail::Level::Sse2) {
  std::vector<std::uint8_t> buf(p.s.bufSize + 16);
  std::vector<Olk64fc> src = x, dst(x.size(), Olk64fc{-7, -7});
  Olk64fc* d = in_place ? src.data() : dst.data();
  (inv ? dft::outord_inv_64fc<Spec64m> : dft::outord_fwd_64fc<Spec64m>)(p.s, src.data(), d, fft::align16(buf.data()), lv);
  return in_place ? src : dst;
}

TEST(Dft64OutOrd, WorkedPositions5040) {
  Plan64 p(5040, true);
  const auto k = freq_at(p.s);
  const std::vector<std::pair<int, int>> pos = {{0, 0},  {1, 1260}, {2, 2520}, {3, 3780}, {4, 315},
                                                {16, 105}, {48, 35}, {144, 7}, {720, 1}, {721, 1261}, {5039, 5039}};
  for (auto [at, f] : pos) EXPECT_EQ(k[at], f) << at;
}

TEST(Dft64OutOrd, DigitReversedSpectra) {
  for (int n : {5040, 6006, 5005, 9999, 5215, 8748, 10240, 13 * 13 * 31}) {
    Plan64 p(n, true);
    ASSERT_EQ(p.s.outOrd, 1) << n;
    const auto x = random64c(n, n);
    const auto X = dft_ref(x, -1);
    const auto y = run(p, x, false, false);
    const auto k = freq_at(p.s);
    std::vector<LD> want(n);
    for (int at = 0; at < n; ++at) want[at] = X[k[at]];
    EXPECT_LT(rel_error(want, y), 1e-14) << n;
    const auto yi = run(p, x, false, true);
    EXPECT_EQ(std::memcmp(y.data(), yi.data(), n * sizeof(Olk64fc)), 0) << n;
    const auto back = run(p, y, true, false), backi = run(p, y, true, true);
    for (const auto lv : detail::kLevels) {
      if (lv <= dft::kDFT64TopLevel && lv <= detail::machine_level()) {
        for (bool in_place : {false, true}) {
          const auto yl = run(p, x, false, in_place, lv), bl = run(p, y, true, in_place, lv);
          EXPECT_EQ(std::memcmp(y.data(), yl.data(), n * sizeof(Olk64fc)), 0) << n << " level " << static_cast<int>(lv);
          EXPECT_EQ(std::memcmp(back.data(), bl.data(), n * sizeof(Olk64fc)), 0) << n << " level " << static_cast<int>(lv);
        }
      }
    }
    EXPECT_EQ(std::memcmp(back.data(), backi.data(), n * sizeof(Olk64fc)), 0) << n;
    std::vector<LD> nx(n);
    for (int j = 0; j < n; ++j) nx[j] = {static_cast<long double>(x[j].re) * n, static_cast<long double>(x[j].im) * n};
    EXPECT_LT(rel_error(nx, back), 1e-14) << n;
    // The inverse alone against long-double sums of its digit-reversed input.
    std::vector<Olk64fc> Z(n);
    for (int at = 0; at < n; ++at) Z[k[at]] = x[at];
    EXPECT_LT(rel_error(dft_ref(Z, +1), run(p, x, true, false)), 1e-14) << n;
  }
}

}  // namespace
}  // namespace olks::test
