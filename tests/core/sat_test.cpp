// The library's scalar scaled-integer rule against the definition, for every result type and working
// width, at every scale factor that can matter and at both ends of the int range.
#include <climits>
#include <cstdint>
#include <vector>

#include "core/detail/sat.hpp"
#include "harness/scaled_ref.hpp"

namespace olks::test {
namespace {

template <class W>
std::vector<W> wide_operands() {
  using L = std::numeric_limits<W>;
  std::vector<W> v{L::min(), W(L::min() + 1), L::max(), W(L::max() - 1), 0, 1, -1};
  for (int k = 1; k < detail::bits_of<W> - 1; ++k)
    for (W d : {W(-1), W(0), W(1)}) {
      v.push_back(W((W{1} << k) + d));
      v.push_back(W(-(W{1} << k) + d));
      v.push_back(W(3 * (W{1} << (k - 1)) + d));  // ties of odd and even quotients
      v.push_back(W(-3 * (W{1} << (k - 1)) + d));
    }
  return v;
}

template <class T, class W>
void check_width() {
  std::vector<int> factors{INT_MIN, INT_MAX, -64, 64};
  for (int s = -detail::bits_of<W> - 2; s <= detail::bits_of<W> + 2; ++s) factors.push_back(s);
  for (W r : wide_operands<W>())
    for (int s : factors)
      ASSERT_EQ(+detail::scaled<T>(r, s), +ref_scaled<T>(r, s)) << "r=" << static_cast<long long>(r) << " s=" << s;
}

TEST(ScaledRule, EveryTypeAndWidth) {
  check_width<Olk8u, std::int32_t>();
  check_width<Olk16s, std::int32_t>();
  check_width<Olk16u, std::int32_t>();
  check_width<Olk32s, std::int32_t>();  // the top bit of the working width as shift count
  check_width<Olk32s, std::int64_t>();
  check_width<Olk32u, std::int64_t>();
  check_width<Olk64s, std::int64_t>();
}

}  // namespace
}  // namespace olks::test
