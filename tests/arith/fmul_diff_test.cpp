// Scalar and SIMD paths of the multiplication rules store the same bits at every length, offset and
// in place. The sign and payload of a NaN result are left open (which NaN operand passes on depends on
// the operand order the compiler picks, and a complex part may subtract a product where the block adds
// it negated), so NaN matches NaN; every other result matches bit for bit.
#include "arith/fmul_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using detail::drive_binary;
using detail::drive_unary;

template <class T>
void mul_paths() {
  PathsOptions o;
  o.nan_any = true;
  check_paths_binary<T, T, T>(binary_rule(arith::Mul<T>{}), o);
  for (const T c : random_vec<T>(6, 99)) {
    check_paths_unary<T, T>(unary_rule(arith::MulC<T>{c}), o);
  }
}

TEST(FmulPaths, Real32f) { mul_paths<Olk32f>(); }
TEST(FmulPaths, Real64f) { mul_paths<Olk64f>(); }
TEST(FmulPaths, Complex32fc) { mul_paths<Olk32fc>(); }
TEST(FmulPaths, Complex64fc) { mul_paths<Olk64fc>(); }

TEST(FmulPaths, Int16ToFloat) {
  check_paths_binary<Olk16s, Olk16s, Olk32f>(binary_rule(arith::Mul16s32f{}));
}

// The caller's rounding mode decides the conversion; large constants drive products past the clamp.
// Sources stay 4-byte aligned while the 16-bit destination takes every even offset.
TEST(FmulPaths, FloatTimesConstantTo16s) {
  for (const std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    with_mxcsr(mode, [] {
      for (const Olk32f c : {1.0f, -3.5f, 1e4f, 3e9f, 0.0f}) {
        const arith::MulCTo16s op{c};
        for (std::size_t n : standard_lengths()) {
          const auto src = random_vec<Olk32f>(n, 77 + n);
          for (std::size_t os = 0; os < 16; os += 4)
            for (std::size_t od = 0; od < 16; od += 2) {
              Guarded<Olk32f> a(src, os);
              Guarded<Olk16s> ds(n, od), dv(n, od);
              drive_unary<Path::Scalar>(op, a.data(), ds.data(), static_cast<std::ptrdiff_t>(n));
              drive_unary<Path::Simd>(op, a.data(), dv.data(), static_cast<std::ptrdiff_t>(n));
              ASSERT_TRUE(vectors_match(ds.vec(), dv.vec())) << "n=" << n << " src+" << os << " dst+" << od;
              ASSERT_TRUE(ds.intact() && dv.intact()) << n;
            }
        }
      }
    });
  }
}

}  // namespace
}  // namespace olks::test
