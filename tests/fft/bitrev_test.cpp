// Bit-reversal tables and permutations: the worked lists, the shape of every list, involution, copy
// equal to in place, the short cases, and every element size.
#include "fft/bitrev.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::fft;

// Takes ownership of p: the entries are copied into a vector and the list is freed, so a call can
// sit inside an expectation without leaking. The list carries no length, so n must not exceed what
// was allocated.
std::vector<std::int32_t> list_of(std::int32_t* p, std::size_t n) {
  std::vector<std::int32_t> v(p, p + n);
  olksFree(p);
  return v;
}

TEST(FftBitRev, WorkedLists) {
  EXPECT_EQ(list_of(ownsInitBitRevPairs(2), 2), (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(list_of(ownsInitBitRevPairs(3), 3), (std::vector<std::int32_t>{0, 4, 0}));
  EXPECT_EQ(list_of(ownsInitBitRevPairs(4), 5), (std::vector<std::int32_t>{4, 8, 0, 12, 0}));
  // For n = 5 the middle index has 3 bits and entries are 4 * i. The pairs (1,4) and (3,6) give 4,
  // 16, 12, 24, then a 0, then the self-reversed 7, 5, 2 as 28, 20, 8, and a closing 0.
  EXPECT_EQ(list_of(ownsInitBitRevPairs(5), 9), (std::vector<std::int32_t>{4, 16, 12, 24, 0, 28, 20, 8, 0}));
  EXPECT_EQ(list_of(ownsInitBitRevIndex(4), 5), (std::vector<std::int32_t>{0, 4, 2, 6, 0}));
}

std::int64_t rev_bits(std::int64_t v, int bits) {
  std::int64_t r = 0;
  for (int b = 0; b < bits; ++b) r |= ((v >> b) & 1) << (bits - 1 - b);
  return r;
}

// Every middle index once, pairs ascending with i < rev(i), self-reversed ones descending after the 0.
TEST(FftBitRev, ListShapes) {
  for (int n = 2; n <= 16; ++n) {
    const std::int64_t m = std::int64_t{1} << (n - 2);
    const auto pairs = list_of(ownsInitBitRevPairs(n), m + 1);
    const auto index = list_of(ownsInitBitRevIndex(n), m + 1);
    std::vector<int> seen(m, 0);
    std::size_t e = 0;
    std::int64_t last = 0;
    // Zero can end the pairs because index 0 reverses to itself and is never stored as an entry.
    for (; pairs[e] != 0; e += 2) {
      const std::int64_t i = pairs[e] / 4, j = pairs[e + 1] / 4;
      ASSERT_EQ(j, rev_bits(i, n - 2));
      ASSERT_LT(i, j);
      ASSERT_GT(i, last);
      last = i;
      ++seen[i];
      ++seen[j];
    }
    // Starting at m, one above the largest index, lets the first self-reversed entry pass the
    // descending check.
    std::int64_t prev = m;
    // The increment steps over the 0 that separates the two parts. The slot at m is left out here,
    // as it holds the closing 0.
    for (++e; e < static_cast<std::size_t>(m); ++e) {
      const std::int64_t i = pairs[e] / 4;
      ASSERT_EQ(i, rev_bits(i, n - 2));
      ASSERT_LT(i, prev);
      prev = i;
      ++seen[i];
    }
    ASSERT_EQ(pairs[m], 0);
    for (std::int64_t i = 1; i < m; ++i) ASSERT_EQ(seen[i], 1) << "n=" << n << " i=" << i;
    ASSERT_EQ(index[0], 0);
    ASSERT_EQ(index[m], 0);
    for (std::int64_t k = 1; k < m; ++k) ASSERT_EQ(index[k], 2 * rev_bits(k, n - 2));
  }
}

template <class E>
void permutations(std::uint64_t seed) {
  for (int n = 0; n <= 16; ++n) {  // from n = 11 by tiles
    const std::int64_t N = std::int64_t{1} << n;
    std::int32_t* list = ownsInitBitRevPairs(n);
    const auto src = random_vec<E>(static_cast<std::size_t>(N), seed + n);
    auto io = src;
    bitrev_inplace(io.data(), N, list);
    std::vector<E> cp(static_cast<std::size_t>(N));
    bitrev_copy(src.data(), cp.data(), N, list);
    // The position is reversed over all n bits, not the n - 2 of the list: with n = 3, src[1] must
    // land in io[4].
    for (std::int64_t p = 0; p < N; ++p)
      ASSERT_TRUE(same_bits(io[rev_bits(p, n)], src[p])) << "n=" << n << " p=" << p;
    ASSERT_TRUE(vectors_match(io, cp)) << "copy != in place, n=" << n;
    // Bit reversal is its own inverse, so a second pass must restore the source.
    bitrev_inplace(io.data(), N, list);
    ASSERT_TRUE(vectors_match(src, io)) << "twice, n=" << n;
    olksFree(list);
  }
}

TEST(FftBitRev, PermutationsOfEveryElementSize) {
  permutations<Olk32f>(1);
  permutations<Olk32s>(2);
  permutations<Olk32fc>(3);
  permutations<Olk32sc>(4);
  permutations<Olk64f>(5);
  permutations<Olk64fc>(6);
}

TEST(FftBitRev, ShortCases) {
  std::int32_t* l2 = ownsInitBitRevPairs(2);
  Olk32f a[4] = {0, 1, 2, 3}, d[4];
  ownsBitRev_32f_I(a, 4, l2);
  EXPECT_EQ(std::vector<Olk32f>(a, a + 4), (std::vector<Olk32f>{0, 2, 1, 3}));
  const Olk32f s[4] = {0, 1, 2, 3};
  ownsBitRev_32f(s, d, 4, nullptr);  // the list is not read below 8 points
  EXPECT_EQ(std::vector<Olk32f>(d, d + 4), (std::vector<Olk32f>{0, 2, 1, 3}));
  Olk64fc z2[2] = {{1, 2}, {3, 4}}, y2[2];
  // With two points nothing moves, so y2[1] is still z2[1].
  ownsBitRev_64fc(z2, y2, 2, nullptr);
  EXPECT_EQ(y2[1].re, 3);
  olksFree(l2);
  // A signalling NaN moves with its bits.
  std::int32_t* l3 = ownsInitBitRevPairs(3);
  Olk32f nan[8] = {0, std::numeric_limits<Olk32f>::signaling_NaN(), 2, 3, 4, 5, 6, 7}, out[8];
  ownsBitRev_32f(nan, out, 8, l3);
  // Bits are compared because a NaN never equals itself. Index 1 (001) reverses to 4 (100).
  EXPECT_TRUE(same_bits(out[4], nan[1]));
  olksFree(l3);
}

}  // namespace
}  // namespace olks::test
