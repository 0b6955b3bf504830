// Scalar against SIMD for every square kernel.
#include "arith/sqr_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

namespace k = olks::arith;

// One list serves all four integer types, so it brackets the limits of each: 255 squared still
// rounds to 1 at scale 16 and to 0 at 17, while 65535 squared does so at 32 and 33. INT32_MIN
// cannot be negated in 32 bits, which catches a kernel that computes -s directly.
const int kScales[] = {INT32_MIN, -33, -17, -16, -15, -14, -8, -7, -3, -1, 0, 1, 2, 3, 4, 9, 10, 15, 16,
                       17, 18, 19, 29, 30, 31, 32, 33, INT32_MAX};

template <class T>
void integer_paths() {
  for (int s : kScales) {
    SCOPED_TRACE(s);
    check_paths_unary<T, T>([s](Path p, const T* a, T* d, std::ptrdiff_t n) {
      on_path(p, [&](auto P) { k::sqr_sfs<decltype(P)::value>(a, d, n, s); });
    });
  }
}

TEST(SqrDiff, Integer8u) { integer_paths<Olk8u>(); }
TEST(SqrDiff, Integer16u) { integer_paths<Olk16u>(); }
TEST(SqrDiff, Integer16s) { integer_paths<Olk16s>(); }
TEST(SqrDiff, Integer16sc) { integer_paths<Olk16sc>(); }

template <class T, class Op>
void float_paths(Op op) {
  PathsOptions o;
  o.nan_any = true;  // which input's NaN payload a result carries is not fixed
  check_paths_unary<T, T>([op](Path p, const T* a, T* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { detail::drive_unary<decltype(P)::value>(op, a, d, n); });
  }, o);
}

// The two complex formulas run as separate operations because they can give different results for
// the same input; each is compared with itself across paths.
TEST(SqrDiff, Float) {
  float_paths<Olk32f>(k::SqrF<Olk32f>{});
  float_paths<Olk64f>(k::SqrF<Olk64f>{});
  float_paths<Olk32fc>(k::Sqr32fcFactored{});
  float_paths<Olk32fc>(k::Sqr32fcDirect{});
}

// The in-place routine picks its formula from the element's address, so both buffers must have the
// same offset; otherwise the two paths could differ for a legitimate reason.
TEST(SqrDiff, ComplexInPlaceByAddress) {
  for (std::size_t n : standard_lengths())
    for (std::size_t off : element_offsets<Olk32fc>()) {
      const auto v = random_vec<Olk32fc>(n, n + 99);
      Guarded<Olk32fc> s(v, off), d(v, off);
      k::sqr_32fc_inplace<Path::Scalar>(s.data(), static_cast<std::ptrdiff_t>(n));
      k::sqr_32fc_inplace<Path::Simd>(d.data(), static_cast<std::ptrdiff_t>(n));
      ASSERT_TRUE(vectors_match(s.vec(), d.vec(), true)) << n << " +" << off;
      ASSERT_TRUE(d.intact());
    }
}

}  // namespace
}  // namespace olks::test
