/*
 * Feeds the 24-bit widening and narrowing kernels to the harness's path check. Each test builds
 * its own source, since packed elements have to be made from raw bytes, and check_rule wraps the
 * kernel object as a unary rule for that check. The narrowing test also plants values at the
 * saturation bounds and at exact ties, which random words would rarely hit.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/conv24_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using namespace olks::core;

template <class Op, class S, class D>
void check_rule(const Op& op, const std::vector<S>& in) {
  check_paths_input<S, D>(unary_rule(op), in);
}

// Packed elements from random bytes (the harness draws no values of a three-byte type).
template <class T>
std::vector<T> packed(std::size_t n, std::uint64_t seed) {
  const auto bytes = random_vec<Olk8u>(3 * n, seed);
  std::vector<T> v(n);
  // The copy needs sizeof(T) to be 3 with no padding; n of 0 skips it, as data() may then be null.
  if (n) std::memcpy(static_cast<void*>(v.data()), bytes.data(), 3 * n);
  return v;
}

TEST(Conv24Paths, Widening) {
  for (std::size_t n : standard_lengths()) {
    check_rule<Widen24<Olk24s, Olk32s>, Olk24s, Olk32s>({}, packed<Olk24s>(n, n));
    check_rule<Widen24<Olk24u, Olk32u>, Olk24u, Olk32u>({}, packed<Olk24u>(n, n + 1));
    check_rule<Widen24<Olk24s, Olk32f>, Olk24s, Olk32f>({}, packed<Olk24s>(n, n + 2));
    check_rule<Widen24<Olk24u, Olk32f>, Olk24u, Olk32f>({}, packed<Olk24u>(n, n + 3));
  }
}

TEST(Conv24Paths, IntegerNarrowing) {
  for (int sf : {-99, -31, -30, -24, -23, -8, -1, 0, 1, 2, 7, 8, 9, 23, 24, 30, 31, 99}) {
    for (std::size_t n : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{9}, std::size_t{33},
                          std::size_t{257}, std::size_t{4099}}) {
      auto xs = random_vec<Olk32s>(n, 100 + n);
      auto xu = random_vec<Olk32u>(n, 200 + n);
      // Values near the bounds after scaling, and exact ties.
      for (std::size_t i = 0; i + 4 <= n; i += 8) {
        const int k = sf > 31 ? 31 : sf < -31 ? -31 : sf;
        // The largest source that still fits after scaling: sf 1 gives 16777214, sf -1 gives
        // 4194303.
        const std::int64_t top = k >= 0 ? (std::int64_t{8388607} << k) : (8388607 >> -k);
        xs[i] = Olk32s(std::clamp<std::int64_t>(top, INT32_MIN, INT32_MAX));
        xs[i + 1] = Olk32s(std::clamp<std::int64_t>(-top - 1, INT32_MIN, INT32_MAX));
        // 1.5 times 2^k, a tie that goes to 2. At k = 31 the mask leaves 2^30, the tie at one
        // half.
        xs[i + 2] = k > 0 ? Olk32s((std::int64_t{3} << (k - 1)) & 0x7FFFFFFF) : -1;
        xu[i] = Olk32u(std::clamp<std::int64_t>(2 * top + 1, 0, UINT32_MAX));
        xu[i + 1] = k > 0 ? Olk32u(std::uint64_t{5} << (k - 1)) : 16777215u;
      }
      const auto ops = Narrow24<Olk24s>::clamped(sf);
      const auto opu = Narrow24<Olk24u>::clamped(sf);
      check_rule<Narrow24<Olk24s>, Olk32s, Olk24s>(ops, xs);
      check_rule<Narrow24<Olk24u>, Olk32u, Olk24u>(opu, xu);
    }
  }
}

}  // namespace
}  // namespace olks::test
