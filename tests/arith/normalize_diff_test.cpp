// Scalar against SIMD for every normalisation kernel, under two rounding modes.
#include "arith/normalize_kernels.hpp"
#include "harness/harness.hpp"

namespace olks::test {
namespace {

namespace k = olks::arith;

// Runs one kernel, wrapped in fn, through the scalar/SIMD comparison once per rounding mode.
// on_path turns the run-time Path into a compile-time tag, which the callers read back with
// decltype(p)::value to pick the kernel's template argument.
template <class T, class Fn>
void paths(Fn fn) {
  for (std::uint32_t mode : {kMxcsrDefault, kMxcsrTowardZero}) {
    with_mxcsr(mode, [&] {
      check_paths_unary<T, T>([&](Path p, const T* a, T* d, std::ptrdiff_t n) {
        on_path(p, [&](auto path) { fn(path, a, d, n); });
      });
    });
  }
}

TEST(NormalizeDiff, Float) {
  paths<Olk32f>([](auto p, const Olk32f* a, Olk32f* d, std::ptrdiff_t n) {
    k::normalize_32f<decltype(p)::value>(a, d, n, 0.75f, -3.0f);
  });
  paths<Olk32fc>([](auto p, const Olk32fc* a, Olk32fc* d, std::ptrdiff_t n) {
    k::normalize_32fc<decltype(p)::value>(a, d, n, Olk32fc{0.5f, -1.25f}, 7.0f);
  });
}

TEST(NormalizeDiff, Int16) {
  for (int s : {-200, -3, 0, 2, 17}) {
    SCOPED_TRACE(s);
    for (int div : {1, -3, 7, 100000}) {
      paths<Olk16s>([=](auto p, const Olk16s* a, Olk16s* d, std::ptrdiff_t n) {
        k::normalize_16s<decltype(p)::value>(a, d, n, -1234, div, s);
      });
      // Subtracting opposite 16-bit extremes makes the differences reach -65535 in the real part
      // and 65535 in the imaginary part, so a path that subtracts in 16 bits would wrap and
      // disagree.
      paths<Olk16sc>([=](auto p, const Olk16sc* a, Olk16sc* d, std::ptrdiff_t n) {
        k::normalize_16sc<decltype(p)::value>(a, d, n, Olk16sc{32767, -32768}, div, s);
      });
    }
  }
}

}  // namespace
}  // namespace olks::test
