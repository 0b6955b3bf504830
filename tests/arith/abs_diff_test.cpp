// Scalar against SIMD for every absolute-value kernel.
#include "arith/abs_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

template <class T>
void paths() {
  check_paths_unary<T, T>([](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { detail::drive_unary<decltype(P)::value>(arith::Abs<T>{}, a, d, n); });
  });
}

TEST(AbsDiff, EveryType) {
  paths<Olk16s>();
  paths<Olk32s>();
  paths<Olk32f>();
  paths<Olk64f>();
}

// The in-place forms with a loop of their own give the out-of-place results.
TEST(AbsDiff, InPlaceLoops) {
  for (std::size_t n : standard_lengths()) {
    auto a = random_vec<Olk32s>(n, n), b = a;
    arith::abs_inplace<Path::Simd>(a.data(), static_cast<std::ptrdiff_t>(n));
    detail::drive_unary<Path::Scalar>(arith::Abs<Olk32s>{}, b.data(), b.data(), static_cast<std::ptrdiff_t>(n));
    ASSERT_TRUE(vectors_match(b, a));
    auto c = random_vec<Olk64f>(n, n), e = c;
    arith::abs_inplace<Path::Simd>(c.data(), static_cast<std::ptrdiff_t>(n));
    detail::drive_unary<Path::Scalar>(arith::Abs<Olk64f>{}, e.data(), e.data(), static_cast<std::ptrdiff_t>(n));
    ASSERT_TRUE(vectors_match(e, c));
  }
}

}  // namespace
}  // namespace olks::test
