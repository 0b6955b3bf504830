// Integer multiplication blocks against the scalar rule: every SIMD shape, a spread of scale factors
// from the sign region to the zero bound, element-wise and by constant, in place and out of place.
#include <climits>
#include <type_traits>

#include "arith/imul_kernels.hpp"
#include "core/detail/drive.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using olks::arith::MulCSfs;
using olks::arith::MulSfs;
using olks::detail::drive_binary;

// The shapes below have blocks; without them the runs would compare the scalar rule with itself.
static_assert(olks::detail::BinarySimd<MulSfs<Olk8u, Olk8u, Olk8u>, Olk8u, Olk8u, Olk8u>);
static_assert(olks::detail::BinarySimd<MulSfs<Olk16u, Olk16s, Olk16s>, Olk16u, Olk16s, Olk16s>);
static_assert(olks::detail::UnarySimd<MulCSfs<Olk16s, Olk16s, Olk16s>, Olk16s, Olk16s>);
static_assert(olks::detail::UnarySimd<MulCSfs<Olk16sc, Olk16sc, Olk16sc>, Olk16sc, Olk16sc>);

std::vector<int> scales_up_to(int zero_bound) {
  std::vector<int> v{INT_MIN, -40, -17, -16, -15, -14, -8, -7, -1, 0, 1, 2, 3, 7, 8, 15, 16};
  for (int s : {17, 29, 30, 31}) if (s <= zero_bound) v.push_back(s);
  return v;
}

template <class A, class B, class D>
void check_mul(int zero_bound) {
  for (int s : scales_up_to(zero_bound)) {
    SCOPED_TRACE(s);
    const MulSfs<A, B, D> op{s};
    check_paths_binary<A, B, D>(binary_rule(op));
    auto consts = random_vec<B>(2, 1000 + s);
    // The one constant with which a 16-bit complex product can reach 2^31.
    if constexpr (std::is_same_v<B, Olk16sc>) consts.insert(consts.end(), {Olk16sc{0, -32768}, Olk16sc{-32768, -32768}});
    for (const B& v : consts) {
      const MulCSfs<A, B, D> opc{v, s};
      check_paths_unary<A, D>(unary_rule(opc));
    }
  }
}

TEST(MulPaths, U8) { check_mul<Olk8u, Olk8u, Olk8u>(16); }
TEST(MulPaths, S16) { check_mul<Olk16s, Olk16s, Olk16s>(30); }
TEST(MulPaths, U16TimesS16) {
  for (int s : scales_up_to(31)) {
    SCOPED_TRACE(s);
    const MulSfs<Olk16u, Olk16s, Olk16s> op{s};
    check_paths_binary<Olk16u, Olk16s, Olk16s>(binary_rule(op));
  }
}
TEST(MulPaths, S16Complex) { check_mul<Olk16sc, Olk16sc, Olk16sc>(31); }

// All four parts -32768 (the one product the lanes substitute), mixed into seeded data.
TEST(MulPaths, S16ComplexSubstitutedProduct) {
  auto a = random_vec<Olk16sc>(64, 3), b = random_vec<Olk16sc>(64, 4);
  for (std::size_t k = 0; k < a.size(); k += 3) a[k] = b[k] = Olk16sc{-32768, -32768};
  for (int s : scales_up_to(31)) {
    const MulSfs<Olk16sc, Olk16sc, Olk16sc> op{s};
    std::vector<Olk16sc> ds(64), dv(64);
    drive_binary<Path::Scalar>(op, a.data(), b.data(), ds.data(), 64);
    drive_binary<Path::Simd>(op, a.data(), b.data(), dv.data(), 64);
    EXPECT_TRUE(vectors_match(ds, dv)) << s;
  }
}

}  // namespace
}  // namespace olks::test
