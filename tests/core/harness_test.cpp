// Checks of the test support itself: a guard that would miss a stray write proves nothing.
#include "harness/harness.hpp"

namespace olks::test {
namespace {

TEST(Harness, GuardsSeeWritesOutsideTheVector) {
  for (std::size_t off : {0u, 1u, 7u, 15u}) {
    Guarded<Olk8u> g(10, off);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(g.data()) % 32, off);
    EXPECT_TRUE(g.intact());
    g.data()[10] = 0;
    EXPECT_FALSE(g.intact());
    Guarded<Olk8u> h(10, off);
    h.data()[-1] = 0;
    EXPECT_FALSE(h.intact());
  }
}

TEST(Harness, NanAwareComparison) {
  const float qn = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(same_value(qn, -qn));
  EXPECT_FALSE(same_bits(qn, -qn));
  EXPECT_FALSE(same_value(0.0f, -0.0f));
  EXPECT_EQ(ulp_distance(1.0f, std::nextafter(1.0f, 2.0f)), 1u);
  EXPECT_EQ(ulp_distance(-0.0f, 0.0f), 0u);
}

}  // namespace
}  // namespace olks::test

namespace olks::test {
namespace {

TEST(Harness, RandomVectorsOfPackedTypesAreSeeded) {
  const auto a = random_vec<Olk24s>(100, 9), b = random_vec<Olk24s>(100, 9), c = random_vec<Olk24s>(100, 10);
  EXPECT_TRUE(vectors_match(a, b));
  EXPECT_FALSE(vectors_match(a, c));
}

}  // namespace
}  // namespace olks::test
