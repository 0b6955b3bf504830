// Integer division blocks against the scalar rule: every block shape and a spread of scale factors,
// on seeded data with edge values (zero divisors among them) and on data rich in exact ties
// (small divisors); both paths must also agree on whether a zero divisor was met.
#include <climits>

#include "arith/idiv_kernels.hpp"
#include "core/detail/drive.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using olks::arith::DivCRev16u;
using olks::arith::DivCSfs;
using olks::arith::DivSfs;
using olks::detail::drive_binary;
using olks::detail::drive_unary;

// Comparing two paths means something only if the operation has a vector form, so the build stops
// when one no longer meets the SIMD concept.
static_assert(olks::detail::BinarySimd<DivSfs<Olk8u>, Olk8u, Olk8u, Olk8u>);
static_assert(olks::detail::BinarySimd<DivSfs<Olk16s>, Olk16s, Olk16s, Olk16s>);
static_assert(olks::detail::UnarySimd<DivCSfs<Olk8u>, Olk8u, Olk8u>);
static_assert(olks::detail::UnarySimd<DivCRev16u, Olk16u, Olk16u>);

// The extremes catch arithmetic on s itself: -INT_MIN does not fit an int.
const int kScales[] = {INT_MIN, -65, -31, -16, -15, -8, -1, 0, 1, 2, 8, 15, 16, 17, 65, INT_MAX};

template <class T>
void check_div() {
  for (int s : kScales) {
    SCOPED_TRACE(s);
    bool zs = false, zv = false;
    check_paths_binary<T, T, T>([&](Path p, const T* v, const T* n, T* d, std::ptrdiff_t len) {
      if (p == Path::Scalar) {
        // Both flags are cleared only in the scalar branch, so the comparison below relies on the
        // scalar run coming first for the same input.
        zs = zv = false;
        drive_binary<Path::Scalar>(DivSfs<T>(s, &zs), v, n, d, len);
      } else {
        drive_binary<Path::Simd>(DivSfs<T>(s, &zv), v, n, d, len);
        ASSERT_EQ(zs, zv) << "zero-divisor report differs, n=" << len;
      }
    });
    // Divisors 1..8 and their negatives against every dividend pattern: exact ties abound.
    std::vector<T> v(4096), n(4096), ds(4096), dvv(4096);
    for (std::size_t k = 0; k < v.size(); ++k) {
      const int m = static_cast<int>(k % 8) + 1;
      // Divisors run 1 to 8, and for signed types the sign flips every 8 elements; none is zero.
      v[k] = static_cast<T>(std::is_signed_v<T> && (k / 8) % 2 ? -m : m);
      // The product wraps to the width of T. At k = 1 the words give 7919 / 2 = 3959.5 and the
      // bytes 239 / 2 = 119.5, both ties at scale factor 0.
      n[k] = static_cast<T>(k * 7919);
    }
    drive_binary<Path::Scalar>(DivSfs<T>(s, &zs), v.data(), n.data(), ds.data(), 4096);
    drive_binary<Path::Simd>(DivSfs<T>(s, &zv), v.data(), n.data(), dvv.data(), 4096);
    ASSERT_TRUE(vectors_match(ds, dvv));
  }
}

TEST(DivPaths, U8) { check_div<Olk8u>(); }
TEST(DivPaths, S16) { check_div<Olk16s>(); }

template <class T>
void check_divc() {
  for (int s : kScales) {
    // For bytes T(-1) and T(-6) wrap to 255 and 250; for words they are negative divisors.
    for (T val : {T(3), T(7), std::numeric_limits<T>::max(), T(-1), T(-6)}) {
      if (val == 0) continue;
      // The plus sign promotes a byte so that the trace shows a number, not a character.
      SCOPED_TRACE(::testing::Message() << "s=" << s << " val=" << +val);
      const DivCSfs<T> op(val, s);
      check_paths_unary<T, T>(unary_rule(op));
    }
  }
}

TEST(DivCPaths, U8) { check_divc<Olk8u>(); }
TEST(DivCPaths, S16) { check_divc<Olk16s>(); }

TEST(DivCRevPaths, U16) {
  for (Olk16u val : {Olk16u(1), Olk16u(7), Olk16u(65535), Olk16u(32768), Olk16u(1000)}) {
    bool zs = false, zv = false;
    check_paths_unary<Olk16u, Olk16u>([&](Path p, const Olk16u* x, Olk16u* d, std::ptrdiff_t len) {
      if (p == Path::Scalar) {
        zs = zv = false;
        drive_unary<Path::Scalar>(DivCRev16u{val, &zs}, x, d, len);
      } else {
        drive_unary<Path::Simd>(DivCRev16u{val, &zv}, x, d, len);
        ASSERT_EQ(zs, zv) << "zero-divisor report differs, n=" << len;
      }
    });
    std::vector<Olk16u> x(4096), ds(4096), dv(4096);
    // Divisors cycle through 0 to 63, so a zero turns up every 64 elements among small divisors
    // that give ties, such as 1000 / 16 = 62.5.
    for (std::size_t k = 0; k < x.size(); ++k) x[k] = static_cast<Olk16u>(k % 64);
    drive_unary<Path::Scalar>(DivCRev16u{val, &zs}, x.data(), ds.data(), 4096);
    drive_unary<Path::Simd>(DivCRev16u{val, &zv}, x.data(), dv.data(), 4096);
    ASSERT_TRUE(vectors_match(ds, dv)) << val;
  }
}

}  // namespace
}  // namespace olks::test
