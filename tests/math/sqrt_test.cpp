// Square roots through the public header: check order, the sign rules of each type in block and tail
// positions, correct rounding, and the caller's MXCSR.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "elementwise_checks.hpp"
#include "harness/harness.hpp"
#include "math/sqrt_kernels.hpp"

namespace olks::test {
namespace {

TEST(SqrtChecks, PointersThenLengthNothingWritten) {
  expect_checks("Sqrt_32f", olksSqrt_32f);
  expect_checks("Sqrt_32f_I", olksSqrt_32f_I);
  expect_checks("Sqrt_64f", olksSqrt_64f);
  expect_checks("Sqrt_64f_I", olksSqrt_64f_I);
}

TEST(Sqrt64f, WorkedExample) {
  std::vector<double> v{4, -1, 9};
  EXPECT_EQ(olksSqrt_64f_I(v.data(), 3), olkStatusSqrtNegativeArgument);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(v[1]), 0x7FF8000000000000ull);
  EXPECT_EQ(v[2], 3.0);
}

template <class U> struct Row { const char* name; U x, want; OlkStatus st; };

// Each row's value at every index of vectors up to max_len, the other elements 2: the status, the
// pattern at its index and the correctly rounded sqrt(2) elsewhere, out of place and in place.
template <class F, class U>
void sign_rows(std::initializer_list<Row<U>> rows, OlkStatus (*fn)(const F*, F*, int),
               OlkStatus (*fni)(F*, int), int max_len) {
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    at_every_position(std::bit_cast<F>(r.x), F(2), max_len, [&](std::vector<F> x, int at) {
      const int n = static_cast<int>(x.size());
      std::vector<F> d(n);
      MxcsrGuard guard;
      EXPECT_EQ(fn(x.data(), d.data(), n), r.st);
      EXPECT_EQ(std::bit_cast<U>(d[at]), r.want);
      EXPECT_EQ(fni(x.data(), n), r.st);
      EXPECT_EQ(std::bit_cast<U>(x[at]), r.want);
      for (int i = 0; i < n; ++i) {
        if (i != at) { EXPECT_EQ(d[i], std::sqrt(F(2))); }
      }
    });
  }
}

TEST(Sqrt64f, SignRulesInEveryPosition) {
  sign_rows<double, std::uint64_t>({
      {"-0", 0x8000000000000000ull, 0x8000000000000000ull, 0},
      {"-1", std::bit_cast<std::uint64_t>(-1.0), 0x7FF8000000000000ull, 3},
      {"-Inf", 0xFFF0000000000000ull, 0x7FF8000000000000ull, 3},
      {"negative NaN", 0xFFF8000000000001ull, 0x7FF8000000000000ull, 3},
      {"negative subnormal", 0x8000000000000001ull, 0x7FF8000000000000ull, 3},
      {"+Inf", 0x7FF0000000000000ull, 0x7FF0000000000000ull, 0},
      {"positive quiet NaN", 0x7FF8000012345678ull, 0x7FF8000012345678ull, 0},
      {"positive signalling NaN", 0x7FF0000000000001ull, 0x7FF0000000000001ull, 0},
      {"+0", 0, 0, 0},
      {"smallest subnormal", 1, std::bit_cast<std::uint64_t>(0x1p-537), 0},
      {"4", std::bit_cast<std::uint64_t>(4.0), std::bit_cast<std::uint64_t>(2.0), 0},
  }, olksSqrt_64f, olksSqrt_64f_I, 6);
}

TEST(Sqrt32f, SignRulesInEveryPosition) {
  sign_rows<float, std::uint32_t>({
      {"-0", 0x80000000u, 0x80000000u, 3},
      {"-1", 0xBF800000u, 0xFFC00000u, 3},
      {"-Inf", 0xFF800000u, 0xFFC00000u, 3},
      {"+Inf", 0x7F800000u, 0x7F800000u, 0},
      {"+0", 0, 0, 0},
      {"NaN quieted", 0x7F800001u, 0x7FC00001u, 0},
      {"smallest subnormal", 1, std::bit_cast<std::uint32_t>(std::sqrt(0x1p-149f)), 0},
      {"16", std::bit_cast<std::uint32_t>(16.0f), std::bit_cast<std::uint32_t>(4.0f), 0},
  }, olksSqrt_32f, olksSqrt_32f_I, 9);
}

// The caller's MXCSR comes back exactly, flags included (an invalid operation inside is masked).
TEST(Sqrt32f, CallerMxcsrExactlyRestored) {
  std::vector<float> x{-1, 4, 9, 16, -2, 0};
  for (std::uint32_t mode : {0x1F80u, 0x1F00u | 0x6000u, 0x1F81u, 0x1F80u | 0x8040u}) {
    const std::uint32_t saved = _mm_getcsr();
    _mm_setcsr(mode);
    std::vector<float> d(x.size());
    const OlkStatus st = olksSqrt_32f(x.data(), d.data(), static_cast<int>(x.size()));
    const std::uint32_t after = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(after, mode);
  }
}

TEST(Sqrt, SimdEqualsScalar) {
  check_paths_unary<double, double>([](Path p, const double* a, double* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_64f<decltype(P)::value>(a, d, n); });
  });
  check_paths_unary<float, float>([](Path p, const float* a, float* d, std::ptrdiff_t n) {
    on_path(p, [&](auto P) { (void)olks::math::ownsSqrt_32f<decltype(P)::value>(a, d, n); });
  });
}

}  // namespace
}  // namespace olks::test
