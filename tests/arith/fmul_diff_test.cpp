// Scalar and SIMD paths of the multiplication rules store the same bits at every length, offset and
// in place. NaN payloads of complex products may differ (a subtracted product against an added
// negated one); real products match bit for bit.
#include "arith/fmul_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

using detail::drive_binary;
using detail::drive_unary;

template <class T>
void mul_paths() {
  PathsOptions o;
  o.nan_any = is_complex<T>;
  check_paths_binary<T, T, T>([](Path p, const T* a, const T* b, T* d, std::ptrdiff_t n) {
    if (p == Path::Simd) drive_binary<Path::Simd>(arith::Mul<T>{}, a, b, d, n);
    else drive_binary<Path::Scalar>(arith::Mul<T>{}, a, b, d, n);
  }, o);
  for (const T c : random_vec<T>(6, 99)) {
    check_paths_unary<T, T>([c](Path p, const T* a, T* d, std::ptrdiff_t n) {
      if (p == Path::Simd) drive_unary<Path::Simd>(arith::MulC<T>{c}, a, d, n);
      else drive_unary<Path::Scalar>(arith::MulC<T>{c}, a, d, n);
    }, o);
  }
}

TEST(FmulPaths, Real32f) { mul_paths<Olk32f>(); }
TEST(FmulPaths, Real64f) { mul_paths<Olk64f>(); }
TEST(FmulPaths, Complex32fc) { mul_paths<Olk32fc>(); }
TEST(FmulPaths, Complex64fc) { mul_paths<Olk64fc>(); }

TEST(FmulPaths, Int16ToFloat) {
  check_paths_binary<Olk16s, Olk16s, Olk32f>([](Path p, const Olk16s* a, const Olk16s* b, Olk32f* d, std::ptrdiff_t n) {
    if (p == Path::Simd) drive_binary<Path::Simd>(arith::Mul16s32f{}, a, b, d, n);
    else drive_binary<Path::Scalar>(arith::Mul16s32f{}, a, b, d, n);
  });
}

// The caller's rounding mode decides the conversion; large constants drive products past the clamp.
TEST(FmulPaths, FloatTimesConstantTo16s) {
  for (const std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero, kMxcsrDown, kMxcsrUp}) {
    for (const Olk32f c : {1.0f, -3.5f, 1e4f, 3e9f, 0.0f}) {
      with_mxcsr(mode, [c] {
        check_paths_unary<Olk32f, Olk16s>([c](Path p, const Olk32f* a, Olk16s* d, std::ptrdiff_t n) {
          if (p == Path::Simd) drive_unary<Path::Simd>(arith::MulCTo16s{c}, a, d, n);
          else drive_unary<Path::Scalar>(arith::MulCTo16s{c}, a, d, n);
        });
      });
    }
  }
}

}  // namespace
}  // namespace olks::test
