// Single-precision add-product blocks against the scalar rule: lengths, offsets of all three vectors,
// seeded data with edge values (NaN payloads included: both paths use the same operand order).
#include "arith/addprod_kernels.hpp"
#include "core/detail/drive_accumulate.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using olks::arith::AddProduct32f;
using olks::detail::drive_accumulate;

TEST(AddProductPaths, Single) {
  static_assert(olks::detail::BinarySimd<AddProduct32f, float, float, float>);
  for (std::size_t n : standard_lengths()) {
    const auto va = random_vec<float>(n, 3 * n), vb = random_vec<float>(n, 3 * n + 1), vd = random_vec<float>(n, 3 * n + 2);
    for (std::size_t od : element_offsets<float>())
      for (std::size_t os : element_offsets<float>()) {
        Guarded<float> a(va, os), b(vb, (os + od) % 16), ds(vd, od), dv(vd, od);
        drive_accumulate<Path::Scalar>(AddProduct32f{}, a.data(), b.data(), ds.data(), static_cast<std::ptrdiff_t>(n));
        drive_accumulate<Path::Simd>(AddProduct32f{}, a.data(), b.data(), dv.data(), static_cast<std::ptrdiff_t>(n));
        ASSERT_TRUE(vectors_match(ds.vec(), dv.vec())) << "n=" << n << " d+" << od << " a+" << os;
        ASSERT_TRUE(ds.intact() && dv.intact());
      }
  }
}

}  // namespace
}  // namespace olks::test
